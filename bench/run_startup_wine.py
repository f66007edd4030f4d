#!/usr/bin/env python3
"""Start-up time and peak memory of the Windows program (jiagu.exe) against
its floor (startup_floor_win32.exe: the menu's captions as plain statics in
the same faces, sizes and places), under Wine on one Xvfb, medians of N
interleaved runs.

Each program is started by xwatch as `wine jiagu.exe` and timed from launch
to the last drawing of its first window (the last screen damage before it
has drawn nothing for --quiet milliseconds); xwatch then reads its peak
resident memory and ends it. The Wine server of the benchmark's own prefix
(in the build folder) is kept running for the whole series, so every run,
of either program, pays the same warm Wine start.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import run_startup  # noqa: E402  (series, report)

DEFAULT_BUILD = os.path.join(os.path.dirname(HERE), "build", "mingw")
WATCH = re.compile(r"xwatch first_ms=[-0-9.]+ shown_ms=([-0-9.]+) peak_kb=(\d+) anon_kb=-?\d+ cpu_ms=([0-9.]+)")


def cached(build, name):
    """A path from the build folder's CMake cache, or None."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            match = re.match(rf"{name}:\w+=(.*)", line.strip())
            if match and os.access(match.group(1), os.X_OK):
                return match.group(1)
    return None


def watched(xwatch, command, env, quiet_ms):
    """One run under xwatch: launch to the last drawing (ms), peak resident
    memory (KiB), and the processor time the program used (ms)."""
    done = subprocess.run([xwatch, str(quiet_ms), "60000"] + command, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=120, text=True)
    match = WATCH.search(done.stdout)
    if done.returncode != 0 or not match:
        sys.exit(f"{command[-1]}: xwatch exit {done.returncode}, output {done.stdout!r}")
    return float(match.group(1)), int(match.group(2)), float(match.group(3))


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def prepare_prefix(wine, env, dpi):
    """The benchmark's prefix: made on first use, then set as the window
    tests set theirs (cmake/wine-window-test.sh): Noto Sans CJK SC for 宋体,
    新宋体, 黑体 and 隶书, text smoothing, and the DPI."""
    prefix = env["WINEPREFIX"]
    os.makedirs(prefix, exist_ok=True)
    log = open(os.path.join(prefix, "bench.log"), "w")
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        subprocess.run([wine, "wineboot", "-i"], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                       check=True)
    faces = ("宋体", "新宋体", "黑体", "隶书", "SimSun", "NSimSun", "SimHei")
    text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"
    text += "".join(f'"{face}"="Noto Sans CJK SC"\r\n' for face in faces)
    text += f'\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:{dpi:08x}\r\n'
    text += '"FontSmoothing"="2"\r\n"FontSmoothingType"=dword:00000001\r\n'
    with open(os.path.join(prefix, "jiagu-bench.reg"), "w", encoding="utf-16") as reg:
        reg.write(text)
    subprocess.run([wine, "regedit", "/S", "jiagu-bench.reg"], cwd=prefix, env=env, stdin=subprocess.DEVNULL,
                   stdout=log, stderr=log, check=True)
    return log


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=20, help="runs of each program (default 20)")
    parser.add_argument("--warmup", type=int, default=2, help="rounds run first and not counted (default 2)")
    parser.add_argument("--build", default=DEFAULT_BUILD, help="the mingw build folder (default %(default)s)")
    parser.add_argument("--quiet", type=int, default=400,
                        help="milliseconds without drawing that end a start-up (default 400)")
    parser.add_argument("--dpi", type=int, default=96, help="the screen's dots per inch in Wine (default 96)")
    parser.add_argument("--under-x", action="store_true", help=argparse.SUPPRESS)  # the series run by xvfb-run
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    programs = {"program": os.path.join(build, "win32", "jiagu.exe"),
                "floor": os.path.join(build, "bench", "win32", "startup_floor_win32.exe")}
    xwatch = os.path.join(build, "bench", "win32", "xwatch")
    for path in list(programs.values()) + [xwatch]:
        if not os.path.exists(path):
            sys.exit(f"{path} not found; build the mingw preset (xwatch needs libx11-dev and libxdamage-dev)")
    wine, server = cached(build, "JIAGU_WINE"), cached(build, "JIAGU_WINESERVER")
    strip = cached(build, "CMAKE_STRIP")
    if not wine or not server or not strip:
        sys.exit("Wine or the MinGW strip was not found when the build folder was configured (scripts/setup.sh "
                 "windows)")

    if not args.under_x:
        # One X server for the whole series: its own start is not measured.
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 2560x1600x24", sys.executable,
                               os.path.abspath(__file__), "--under-x", "--runs", str(args.runs), "--warmup",
                               str(args.warmup), "--build", build, "--quiet", str(args.quiet), "--dpi",
                               str(args.dpi)])

    env = dict(os.environ, WINEPREFIX=os.path.join(build, "wine-bench"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d", LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="jiagu-runtime-"))
    # A server left from an earlier series may belong to another display.
    subprocess.run([server, "-k"], env=env, stderr=subprocess.DEVNULL)
    subprocess.run([server, "-w"], env=env, stderr=subprocess.DEVNULL)
    log = prepare_prefix(wine, env, args.dpi)
    # The server the set-up started ends within seconds of its last program;
    # the series' own one stays until it is told to end.
    subprocess.run([server, "-w"], env=env, stderr=subprocess.DEVNULL)
    try:
        subprocess.run([server, "-p"], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log, check=True)
        subprocess.run([wine, "wineboot"], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log, check=True)
        # Both as the setup program ships jiagu.exe: stripped.
        shipped = os.path.join(env["WINEPREFIX"], "programs")
        os.makedirs(shipped, exist_ok=True)
        commands = {}
        for name, path in programs.items():
            copy = os.path.join(shipped, os.path.basename(path))
            subprocess.run([strip, "-o", copy, path], check=True)
            print(f"  {name}: {os.path.basename(path)}, {os.path.getsize(copy) / 1024:.0f} KiB stripped")
            commands[name] = [wine, windows_path(copy)]
        results = run_startup.series(commands, args.runs, args.warmup,
                                     lambda cmd: watched(xwatch, cmd, env, args.quiet))
        run_startup.report(f"Wine under Xvfb, {args.dpi} dpi", {name: [s[:2] for s in samples]
                                                                for name, samples in results.items()},
                           f"launch to the last drawing ({args.quiet} ms quiet), watched by xwatch, "
                           "Wine's server kept running")
        # Processor time is steadier than the clock on a busy machine.
        cpu = {name: statistics.median(s[2] for s in samples) for name, samples in results.items()}
        print("  processor time (ms), medians: " + ", ".join(f"{name} {ms:.1f}" for name, ms in cpu.items()) +
              f"; program ÷ floor {cpu['program'] / cpu['floor']:.2f}x")
    finally:
        subprocess.run([server, "-k"], env=env, stderr=subprocess.DEVNULL)
        subprocess.run([server, "-w"], env=env, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
