#!/usr/bin/env python3
"""A long paste into the game while the cards slide in, in a pseudo-terminal.

Reports the game's peak resident memory during the paste, and how long after
the paste the Enter typed next takes to end the hand ("PLAY AGAIN" shown),
beside the same Enter without a paste.

    python3 bench/type_ahead_paste.py build/drawpoker [megabytes]
"""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time


def start(binary):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        os.execv(binary, [binary])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    os.set_blocking(fd, False)
    return pid, fd


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Game:
    def __init__(self, binary):
        self.pid, self.fd = start(binary)
        self.seen = b""

    def pump(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if ready:
            try:
                while True:
                    chunk = os.read(self.fd, 65536)
                    if not chunk:
                        break
                    self.seen += chunk
            except BlockingIOError:
                pass
            self.seen = self.seen[-200000:]

    def wait_for(self, text, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if text in self.seen:
                return True
            self.pump(0.01)
        return False

    def type(self, data):
        os.write(self.fd, data)

    def paste(self, data):
        peak = 0
        at = 0
        while at < len(data):
            try:
                at += os.write(self.fd, data[at:at + 65536])
            except BlockingIOError:
                self.pump(0.005)
            peak = max(peak, rss_kb(self.pid))
        return peak

    def end(self):
        os.kill(self.pid, 15)
        os.waitpid(self.pid, 0)


def hand(binary, megabytes):
    game = Game(binary)
    assert game.wait_for(b"video draw poker", 10)
    game.type(b"\r")
    assert game.wait_for(b"C=Change", 10)
    game.seen = b""
    before = rss_kb(game.pid)
    game.type(b"\r")  # deal: the paste lands while the cards slide in
    peak = game.paste(b"x" * int(megabytes * 1024 * 1024)) if megabytes else before
    game.pump(0)
    game.seen = b""
    typed = time.monotonic()
    game.type(b"\r")  # draw
    drawn = game.wait_for(b"AGAIN", 60)
    seconds = time.monotonic() - typed
    after = rss_kb(game.pid)
    game.end()
    return before, peak, after, seconds if drawn else None


def main():
    binary = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    _, _, _, plain = hand(binary, 0)
    before, peak, after, pasted = hand(binary, megabytes)
    print(f"RSS before {before} kB, peak during the {megabytes:g} MB paste {peak} kB, after {after} kB")
    print(f"Enter to PLAY AGAIN: {plain:.2f} s without a paste, "
          + (f"{pasted:.2f} s after it" if pasted is not None else "not within 60 s after it"))


if __name__ == "__main__":
    main()
