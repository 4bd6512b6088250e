#!/usr/bin/python3
"""Plays a short road by keyboard with the Orca screen reader running and
checks that Orca spoke every text of it, once, with each new picture's
description.

Everything runs privately: a virtual display, a window manager, a session bus
and the accessibility bus it starts, speech-dispatcher with a silent sound
device, Orca, and the game in a copy of its folder.

Usage: tst_screen_reader.py GAME_FOLDER

Orca runs once for each user, so the test is skipped (exit code 77) while the
user's own Orca runs: starting another would replace it.
"""

import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

STEP_TIMEOUT = 20.0
SKIPPED = 77

# X keysyms of the keys the road uses.
KEYSYMS = {"F10": 0xFFC7, "Down": 0xFF54, "Return": 0xFF0D, "KP_Enter": 0xFF8D,
           "space": 0x20, "Tab": 0xFF09, "Escape": 0xFF1B}

# The road: the keys of one step, then what Orca must say for it, the
# picture's description first where the picture changes.
ROAD = [
    (["F10", "Down", "Down", "Down", "Return"],
     "なにもない暗やみ。　人は何故生きているのだろう。 　生きる意味とは何だろう。 ▼"),
    # A menu opened and closed again while the text waits.
    (["F10", "Return", "Escape", "Escape", "space"], "夜明けの道を旅立つviza。　生きる意味を探しに行こう。 　vizaは人に聞くために出かけました。 ▼"),
    (["Return"], "バボン谷のvizaの家。　vizaの家の前だ。"),
    (["space"], "地図：バボン谷・ケイス港・チヨ山・パケ草原。　どこに行きますか？"),
    (["Tab", "Tab", "space"], "ケイス港の詩人カＱ。　カＱがいる。"),
    (["space"], "viza「人はどうして生きているんだい？」 カＱ「人は愛するために生きているんだよ」▼"),
    (["KP_Enter"], "涙を流し別の世界にひたるカＱ。カＱ「生物の存続は子孫の繁栄にある。"
                   "その子孫の繁栄の根本は、そう、愛なんだよ。神の愛と人の愛は大きく違う。"
                   "だけど、人の愛は・・・」▼"),
    (["space"], "　自分の言葉に感動して泣いてしまいました。"),
]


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

    def wait_for(self, wanted, start, what):
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            with self.lock:
                if any(wanted in line for line in self.lines[start:]):
                    return
            time.sleep(0.05)
        raise AssertionError("Orca did not say %s within %.0f s" % (what, STEP_TIMEOUT))


class Session:
    """The private desktop; everything it started ends with it."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="morketta-orca-")
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                   "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM")}
        for name in ("home", "runtime", "config", "data", "cache"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        self.env.update(HOME=self.path("home"), XDG_RUNTIME_DIR=self.path("runtime"),
                        XDG_CONFIG_HOME=self.path("config"), XDG_DATA_HOME=self.path("data"),
                        XDG_CACHE_HOME=self.path("cache"), LANG="C.UTF-8")
        self.processes = []

    def path(self, name):
        return os.path.join(self.root, name)

    def start(self, args, extra_env=None, pass_fds=()):
        log = open(self.path(os.path.basename(args[0]) + ".log"), "w")
        process = subprocess.Popen(args, env=dict(self.env, **(extra_env or {})), stdout=log,
                                   stderr=subprocess.STDOUT, pass_fds=pass_fds, start_new_session=True)
        self.processes.append(process)
        return process

    def start_reporting(self, args, *options):
        """Starts a program that writes where to reach it to a pipe."""
        read_end, write_end = os.pipe()
        self.start(args + [option.replace("%d", str(write_end)) for option in options], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            reported = pipe.readline().strip()
        if not reported:
            raise AssertionError("%s did not start" % args[0])
        return reported

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
        # The buses start helpers of their own (the accessibility bus and
        # registry, speech-dispatcher); they share this session's runtime folder.
        marker = ("XDG_RUNTIME_DIR=" + self.path("runtime")).encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as environ:
                    if marker in environ.read().split(b"\0"):
                        os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)


def silent_speech(session):
    folder = os.path.join(session.path("config"), "speech-dispatcher")
    os.makedirs(folder)
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')


def press(Atspi, key):
    Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)


def orca_running():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL)
    return found.returncode == 0


def main():
    game_folder = sys.argv[1]
    if orca_running():
        print("SKIP: Orca already runs for this user, and only one may")
        return SKIPPED
    session = Session()
    try:
        display = session.start_reporting(
            ["Xvfb", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], "-displayfd", "%d")
        session.env["DISPLAY"] = ":" + display
        session.env["DBUS_SESSION_BUS_ADDRESS"] = session.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile"], "--print-address=%d")
        session.start(["openbox", "--sm-disable"])
        silent_speech(session)

        log = OrcaLog()
        session.start(["orca", "--debug-file=" + log.path])
        log.wait_for("ATSPI registry initialized", 0, "that it is ready")

        shutil.copytree(game_folder, session.path("game"))
        session.start([os.path.join(session.path("game"), "morketta")],
                      {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        log.wait_for("ぴ・こ・ぱ・ろ　モル・ケッタ frame", 0, "the game's window")

        # Keys go in through the accessibility bus, as a player's would.
        os.environ.clear()
        os.environ.update(session.env)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        start = log.mark()
        for keys, spoken in ROAD:
            before = log.mark()
            for key in keys:
                press(Atspi, key)
                time.sleep(0.3)
            log.wait_for("notification " + spoken, before, repr(spoken))
        time.sleep(1.0)

        heard = log.speech(start)
        print("Orca said:")
        for line in heard:
            print("  " + line)
        for _, spoken in ROAD:
            times = sum(spoken in line for line in heard)
            if times != 1:
                raise AssertionError("Orca said %r %d times" % (spoken, times))
        print("PASS: every text of the road spoken once")
        return 0
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        for name in ("orca.log", "morketta.log"):
            try:
                with open(session.path(name)) as output:
                    print("--- %s\n%s" % (name, output.read()[-3000:]))
            except OSError:
                pass
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
