"""A private desktop for the tests that listen to the real game: a virtual
display, a window manager, a session bus and the accessibility bus it starts,
speech-dispatcher with a silent sound device, and the game in a copy of its
folder. Keys go in through the accessibility bus, as a player's would.
Everything it started ends with it."""

import os
import shutil
import signal
import subprocess
import tempfile

# X keysyms of the keys the tests press.
KEYSYMS = {"F1": 0xFFBE, "F10": 0xFFC7, "Down": 0xFF54, "Right": 0xFF53, "Left": 0xFF51, "Return": 0xFF0D,
           "KP_Enter": 0xFF8D, "space": 0x20, "Tab": 0xFF09, "Escape": 0xFF1B,
           "1": 0x31, "2": 0x32, "3": 0x33, "4": 0x34, "h": 0x68, "r": 0x72, "s": 0x73, "v": 0x76}
# X's modifier masks, for keys such as "ctrl+s".
MODIFIERS = {"ctrl": 1 << 2}


class Session:
    """The private desktop; everything it started ends with it."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="morketta-desktop-")
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                   "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS",
                                   "PULSE_SERVER", "PULSE_COOKIE", "PULSE_RUNTIME_PATH")}
        for name in ("home", "runtime", "config", "data", "cache"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        self.env.update(HOME=self.path("home"), XDG_RUNTIME_DIR=self.path("runtime"),
                        XDG_CONFIG_HOME=self.path("config"), XDG_DATA_HOME=self.path("data"),
                        XDG_CACHE_HOME=self.path("cache"), LANG="C.UTF-8")
        self.processes = []
        self._atspi = None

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

    def start_desktop(self):
        """The display, the session bus and the window manager; speech that
        goes to a sound device that swallows it."""
        display = self.start_reporting(
            ["Xvfb", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], "-displayfd", "%d")
        self.env["DISPLAY"] = ":" + display
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile"], "--print-address=%d")
        self.start(["openbox", "--sm-disable"])
        folder = os.path.join(self.path("config"), "speech-dispatcher")
        os.makedirs(folder)
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')

    def copy_game(self, game_folder, name="game"):
        """A copy of the game folder, in the folder name."""
        folder = self.path(name)
        if not os.path.isdir(folder):
            shutil.copytree(game_folder, folder)
        return folder

    def start_game(self, game_folder, *arguments, name="game"):
        """Starts the copy of the game in the folder name; what it prints goes to name.log."""
        folder = self.copy_game(game_folder, name)
        log = open(self.path(name + ".log"), "w")
        process = subprocess.Popen([os.path.join(folder, "morketta"), *arguments],
                                   env=dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                   stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def press(self, key):
        if self._atspi is None:
            os.environ.clear()
            os.environ.update(self.env)
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
            self._atspi = Atspi
        *modifiers, key = key.split("+")
        mask = sum(MODIFIERS[name] for name in modifiers)
        if mask:
            self._atspi.generate_keyboard_event(mask, None, self._atspi.KeySynthType.LOCKMODIFIERS)
        self._atspi.generate_keyboard_event(KEYSYMS[key], None, self._atspi.KeySynthType.SYM)
        if mask:
            self._atspi.generate_keyboard_event(mask, None, self._atspi.KeySynthType.UNLOCKMODIFIERS)

    def log(self, name):
        try:
            with open(self.path(name)) as output:
                return output.read()
        except OSError:
            return ""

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
