#!/usr/bin/env python3
"""How soon the game's first frame (the help screen) reaches the terminal,
with and without the coach, taking turns: the game in a pseudo-terminal of
80 x 25, timed from the start of the process to the first output that
holds the help screen's last line, then ended with Ctrl-C. Prints the median
of RUNS (21) runs of each; on one core with taskset -c N in front.

    python3 bench/first_frame.py [build/drawpoker]
"""
import os
import pty
import select
import signal
import statistics
import struct
import sys
import time
import fcntl
import termios

game = sys.argv[1] if len(sys.argv) > 1 else "build/drawpoker"
runs = int(os.environ.get("RUNS", "21"))
mark = "Get Hand".encode()


def first_frame(arguments):
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.environ["LANG"] = "C.UTF-8"
        os.execv(game, [game] + arguments)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = b""
    took = None
    deadline = start + 10
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            continue
        try:
            seen += os.read(fd, 65536)
        except OSError:
            break
        if mark in seen:
            took = time.perf_counter() - start
            break
    os.kill(pid, signal.SIGINT)
    os.waitpid(pid, 0)
    os.close(fd)
    return took


def main():
    cases = [("plain", []), ("--coach", ["--coach"])]
    times = {name: [] for name, _ in cases}
    for _ in range(runs):
        for name, arguments in cases:
            took = first_frame(arguments)
            if took is not None:
                times[name].append(took)
    print(f"{runs} runs each, taking turns; cpus {sorted(os.sched_getaffinity(0))}; load {os.getloadavg()[0]:.1f}")
    for name, _ in cases:
        print(f"first frame, {name:8} {statistics.median(times[name]) * 1000:6.1f} ms")


if __name__ == "__main__":
    main()
