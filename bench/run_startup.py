#!/usr/bin/env python3
"""Start-up time and peak memory of the program (startup_app) against a bare
Qt window (startup_bare), and of the bare window with one line of text
(startup_label), the least any window showing text pays.

They are started in turn, N times each, and each prints one line once
its first window has been painted (see startup_probe.h). The launch time is
taken just before the process is started and handed over in JIAGU_LAUNCH_NS.
Runs on Qt's offscreen platform, and also on an X server from xvfb-run when
one is available (--xvfb auto, the default).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BUILD = os.path.join(os.path.dirname(HERE), "build", "bench", "bench")
PROGRAMS = ("startup_app", "startup_bare", "startup_label")
LINE = re.compile(r"startup main_ms=([-0-9.]+) shown_ms=([-0-9.]+) peak_kb=(\d+) anon_kb=(-?\d+)")


def run_once(path, platform):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = platform
    env["JIAGU_LAUNCH_NS"] = str(time.monotonic_ns())
    done = subprocess.run([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120, text=True)
    match = LINE.search(done.stdout)
    if done.returncode != 0 or not match:
        sys.exit(f"{path} on {platform}: exit {done.returncode}, output {done.stdout!r}")
    return float(match.group(1)), float(match.group(2)), int(match.group(3)), int(match.group(4))


def series(build, platform, runs, warmup):
    paths = {name: os.path.join(build, name) for name in PROGRAMS}
    results = {name: [] for name in PROGRAMS}
    for round_no in range(warmup + runs):
        # Rotate which goes first, so none always starts right after another
        # has left its files in the page cache.
        shift = round_no % len(PROGRAMS)
        order = PROGRAMS[shift:] + PROGRAMS[:shift]
        for name in order:
            sample = run_once(paths[name], platform)
            if round_no >= warmup:
                results[name].append(sample)
    return results


def report(platform, results):
    med = {}
    for name, samples in results.items():
        med[name] = tuple(statistics.median(s[i] for s in samples) for i in range(4))
    app, bare, label = med["startup_app"], med["startup_bare"], med["startup_label"]
    runs = len(results["startup_app"])
    print(f"platform {platform}, {runs} runs each, medians")
    print(f"  {'':14}{'to main (ms)':>14}{'shown (ms)':>12}{'peak RSS (KiB)':>16}{'anon RSS (KiB)':>16}")
    for name in PROGRAMS:
        m = med[name]
        spread = [s[1] for s in results[name]]
        print(f"  {name:14}{m[0]:14.1f}{m[1]:12.1f}{m[2]:16.0f}{m[3]:16.0f}"
              f"   shown min {min(spread):.1f} max {max(spread):.1f}")
    print(f"  ratio app/bare: start-up {app[1] / bare[1]:.2f}x (target 1.15x), "
          f"peak memory {app[2] / bare[2]:.2f}x (target 1.20x), anonymous memory {app[3] / bare[3]:.2f}x")
    print(f"  ratio label/bare: start-up {label[1] / bare[1]:.2f}x, "
          f"peak memory {label[2] / bare[2]:.2f}x, anonymous memory {label[3] / bare[3]:.2f}x")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=20, help="runs of each program (default 20)")
    parser.add_argument("--warmup", type=int, default=1, help="rounds run first and not counted (default 1)")
    parser.add_argument("--build", default=DEFAULT_BUILD, help="folder of the executables (default %(default)s)")
    parser.add_argument("--xvfb", choices=("auto", "yes", "no"), default="auto",
                        help="also run under xvfb-run: auto (when installed), yes, no")
    parser.add_argument("--platform", help=argparse.SUPPRESS)  # one platform only, used under xvfb-run
    args = parser.parse_args()

    for name in PROGRAMS:
        if not os.access(os.path.join(args.build, name), os.X_OK):
            sys.exit(f"{name} not found in {args.build}; build with: cmake --preset bench && "
                     "cmake --build --preset bench -j1")

    if args.platform:
        report(args.platform, series(args.build, args.platform, args.runs, args.warmup))
        return

    report("offscreen", series(args.build, "offscreen", args.runs, args.warmup))

    xvfb_run = shutil.which("xvfb-run")
    if args.xvfb == "no" or (args.xvfb == "auto" and not (xvfb_run and shutil.which("Xvfb"))):
        return
    if not xvfb_run:
        sys.exit("xvfb-run is not installed (Debian package xvfb)")
    print()
    # One X server for the whole series: its own start-up is not measured.
    subprocess.run([xvfb_run, "-a", "-s", "-screen 0 1280x1024x24", sys.executable, os.path.abspath(__file__),
                    "--platform", "xcb", "--runs", str(args.runs), "--warmup", str(args.warmup),
                    "--build", args.build], check=True)


if __name__ == "__main__":
    main()
