#!/usr/bin/env python3
"""Start-up time and peak memory of the program against its floor and other
windows, medians of N interleaved runs.

- program: the program itself (jiagu), opening its main menu;
- floor: one window with the menu's visible captions as plain labels in the
  same faces and sizes, and nothing else (startup_floor): the least any
  window showing these captions pays;
- bare: an empty window of the menu's size (startup_bare);
- label: the bare window with one line of text in Qt's default face
  (startup_label);
- the desktop calculators users have on Debian, when installed:
  galculator, speedcrunch, kcalc.

Offscreen (Qt's offscreen platform) the Qt programs time themselves, from
launch to the end of their first window's first paint (startup_probe.h).

Under one X server (xvfb-run, --xvfb auto when installed) every program,
the calculators included, is timed the same way from outside by xwatch:
from launch to the last drawing of its first window (the last screen damage
before it has drawn nothing for --quiet milliseconds), and its peak resident
memory then. The programs run in turn, the order rotating every round.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BUILD = os.path.join(os.path.dirname(HERE), "build", "bench")
OWN = ("program", "floor", "bare", "label")
CALCULATORS = ("galculator", "speedcrunch", "kcalc")
PROBE = re.compile(r"startup main_ms=([-0-9.]+) shown_ms=([-0-9.]+) peak_kb=(\d+) anon_kb=(-?\d+)")
WATCH = re.compile(r"xwatch first_ms=([-0-9.]+) shown_ms=([-0-9.]+) peak_kb=(\d+) anon_kb=(-?\d+)")


def own_path(build, name, probed):
    if name == "program":
        return os.path.join(build, "bench", "startup_app") if probed else os.path.join(build, "app", "jiagu")
    return os.path.join(build, "bench", "startup_" + name)


def run_probed(path, env):
    env = dict(env, QT_QPA_PLATFORM="offscreen", JIAGU_LAUNCH_NS=str(time.monotonic_ns()))
    done = subprocess.run([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120, text=True)
    match = PROBE.search(done.stdout)
    if done.returncode != 0 or not match:
        sys.exit(f"{path}: exit {done.returncode}, output {done.stdout!r}")
    return float(match.group(2)), int(match.group(3))


def run_watched(xwatch, command, env, quiet_ms):
    done = subprocess.run([xwatch, str(quiet_ms), "60000"] + command, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=120, text=True)
    match = WATCH.search(done.stdout)
    if done.returncode != 0 or not match:
        sys.exit(f"{command[0]}: xwatch exit {done.returncode}, output {done.stdout!r}")
    return float(match.group(2)), int(match.group(3))


def series(programs, runs, warmup, run):
    """programs: name -> argument for run; returns name -> [(ms, peak_kb)]."""
    names = list(programs)
    results = {name: [] for name in names}
    for round_no in range(warmup + runs):
        # Rotate which goes first, so none always starts right after another
        # has left its files in the page cache.
        shift = round_no % len(names)
        for name in names[shift:] + names[:shift]:
            sample = run(programs[name])
            if round_no >= warmup:
                results[name].append(sample)
    return results


def report(title, results, what):
    print(f"{title}: {len(next(iter(results.values())))} runs each, medians; {what}")
    med = {name: (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))
           for name, samples in results.items()}
    floor_ms, floor_kb = med["floor"]
    print(f"  {'':13}{'start-up (ms)':>14}{'÷ floor':>9}{'peak RSS (MiB)':>16}{'÷ floor':>9}   start-up min–max")
    for name, (ms, kb) in med.items():
        spread = [s[0] for s in results[name]]
        print(f"  {name:13}{ms:14.1f}{ms / floor_ms:8.2f}x{kb / 1024:16.1f}{kb / floor_kb:8.2f}x"
              f"   {min(spread):.1f}–{max(spread):.1f}")
    program_ms, program_kb = med["program"]
    print(f"  program against its floor: start-up {program_ms / floor_ms:.2f}x, peak memory "
          f"{program_kb / floor_kb:.2f}x (goal 1.10x each)")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=20, help="runs of each program (default 20)")
    parser.add_argument("--warmup", type=int, default=1, help="rounds run first and not counted (default 1)")
    parser.add_argument("--build", default=DEFAULT_BUILD, help="the bench build folder (default %(default)s)")
    parser.add_argument("--quiet", type=int, default=400,
                        help="milliseconds without drawing that end a start-up under X (default 400)")
    parser.add_argument("--xvfb", choices=("auto", "yes", "no"), default="auto",
                        help="also run under xvfb-run: auto (when installed), yes, no")
    parser.add_argument("--under-x", action="store_true", help=argparse.SUPPRESS)  # the series run by xvfb-run
    args = parser.parse_args()

    for name in OWN:
        for probed in (True, False):
            if not os.access(own_path(args.build, name, probed), os.X_OK):
                sys.exit(f"{own_path(args.build, name, probed)} not found; build with: cmake --preset bench && "
                         "cmake --build --preset bench")

    env = dict(os.environ)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="jiagu-runtime-"))
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)

    if args.under_x:
        xwatch = os.path.join(args.build, "bench", "xwatch")
        if not os.access(xwatch, os.X_OK):
            sys.exit("xwatch was not built: install libx11-dev and libxdamage-dev, then build the bench preset")
        env.update(QT_QPA_PLATFORM="xcb", JIAGU_STARTUP_STAY="1")
        # The calculators keep their settings in a home of their own, made
        # in the warm-up round.
        env["HOME"] = tempfile.mkdtemp(prefix="jiagu-home-")
        programs = {name: [own_path(args.build, name, False)] for name in OWN}
        for calculator in CALCULATORS:
            if shutil.which(calculator):
                programs[calculator] = [shutil.which(calculator)]
        results = series(programs, args.runs, args.warmup, lambda cmd: run_watched(xwatch, cmd, env, args.quiet))
        report("Xvfb (xcb)", results, f"launch to the last drawing ({args.quiet} ms quiet), watched by xwatch")
        return

    programs = {name: own_path(args.build, name, True) for name in OWN}
    results = series(programs, args.runs, args.warmup, lambda path: run_probed(path, env))
    report("offscreen", results, "launch to the end of the first paint, timed inside")

    xvfb_run = shutil.which("xvfb-run")
    if args.xvfb == "no" or (args.xvfb == "auto" and not (xvfb_run and shutil.which("Xvfb"))):
        return
    if not xvfb_run:
        sys.exit("xvfb-run is not installed (Debian package xvfb)")
    print()
    # One X server for the whole series: its own start-up is not measured.
    subprocess.run([xvfb_run, "-a", "-s", "-screen 0 1280x1024x24", sys.executable, os.path.abspath(__file__),
                    "--under-x", "--runs", str(args.runs), "--warmup", str(args.warmup), "--build", args.build,
                    "--quiet", str(args.quiet)], env=env, check=True)


if __name__ == "__main__":
    main()
