"""What Orca says, read from its debug output as it is written, for the tests
that listen to the game through the real screen reader."""

import os
import pty
import subprocess
import threading
import time
import tty

STEP_TIMEOUT = 20.0
# Orca and the accessibility bus start slowly on a busy machine.
START_TIMEOUT = 60.0
# The exit code that tells CTest a test was skipped.
SKIPPED = 77


class OrcaLog:
    """Orca's debug output, read as it is written: Orca writes its debug file
    line by line when that file is a terminal."""

    def __init__(self):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self.slave = slave
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def speech(self, start=0):
        """The texts Orca spoke, from its start-th line on."""
        with self.lock:
            lines = self.lines[start:]
        return [line.split("SPEECH OUTPUT: ", 1)[1] for line in lines if "SPEECH OUTPUT: " in line]

    def mark(self):
        with self.lock:
            return len(self.lines)

    def wait_for(self, wanted, start, what, timeout=STEP_TIMEOUT):
        """Waits for a line of Orca's output."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                written = self.lines[start:]
            if any(wanted in line for line in written):
                return
            time.sleep(0.05)
        raise AssertionError("Orca did not say %s within %.0f s" % (what, timeout))

    def wait_for_speech(self, wanted, start, after):
        """Waits until Orca has said wanted since its start-th line, after
        the after-th thing it said then; gives the place of what it said.
        Everything said since start counts, so that words spoken before the
        test begins to wait are found too."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            heard = self.speech(start)
            for place in range(after, len(heard)):
                if wanted in heard[place]:
                    return place + 1
            time.sleep(0.05)
        raise AssertionError("Orca did not say %r within %.0f s" % (wanted, STEP_TIMEOUT))

    def follow(self, session, road, start, pace, settle=0.0):
        """Presses each step's keys in session, a pace apart, and waits for
        the step's words, each after the last step's, in the road's order,
        then until Orca has been silent for settle seconds; gives the place
        after the last words."""
        said = 0
        for keys, spoken in road:
            for key in keys:
                session.press(key)
                time.sleep(pace)
            for words in spoken:
                said = self.wait_for_speech(words, start, said)
            if settle:
                self.wait_until_quiet(settle)
        return said

    def wait_until_quiet(self, seconds):
        """Waits until Orca has spoken nothing new for seconds."""
        deadline = time.monotonic() + STEP_TIMEOUT
        spoken, since = len(self.speech()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.speech())
            if now != spoken:
                spoken, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise AssertionError("Orca did not fall silent within %.0f s" % STEP_TIMEOUT)


def orca_running():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL)
    return found.returncode == 0
