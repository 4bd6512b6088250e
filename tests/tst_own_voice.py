#!/usr/bin/python3
"""Plays a short road by keyboard with the game's own voice and no screen
reader, and reads what the game sent to speech-dispatcher: the server's log
at its most detailed level records each text it receives as a DATA: line.
With --speak the house's text is among them, a key stops what is being said,
after V the next text is not, and after V again the voice speaks once more.

Where no speech engine can be found, --speak says so once on standard error
and the game plays on.

Usage: tst_own_voice.py GAME_FOLDER QT_PLATFORM_PLUGIN_FOLDER
"""

import glob
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from private_desktop import Session  # noqa: E402

STEP_TIMEOUT = 20.0
# The pause between two keys, as a quick player's.
KEY_PACE = 0.3
# How long a text the game should not say is given to reach the server.
UNHEARD = 1.0
TITLE = "スペースキーで保存したゲームを呼び出します。"
HOUSE = "バボン谷のvizaの家。　vizaの家の前だ。 選択肢：見る、移動"
MAP = "どこに行きますか？"
NO_ENGINE = "morketta: no speech engine is available; playing without the game's voice"


class SpeechLog:
    """What speech-dispatcher was told, from its log."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "speech-dispatcher.log")

    def wait_for_server(self):
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            try:
                with open(self.path, errors="replace") as log:
                    if "waiting for clients" in log.read():
                        return
            except OSError:
                pass
            time.sleep(0.05)
        raise AssertionError("speech-dispatcher did not start within %.0f s" % STEP_TIMEOUT)

    def received(self):
        """Every line of data that a client sent, in order."""
        try:
            with open(self.path, errors="replace") as log:
                return [line.split(":DATA:|", 1)[1].rstrip("\n") for line in log if ":DATA:|" in line]
        except OSError:
            return []

    def wait_for(self, wanted, start=0):
        """Waits for a line from the start-th on."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            if any(wanted in line for line in self.received()[start:]):
                return
            time.sleep(0.05)
        raise AssertionError("the game did not say %r within %.0f s" % (wanted, STEP_TIMEOUT))


def espeak_without_variants(session):
    """espeak-ng's data without its voice variants, for the speech server's
    modules: the game reads the server's list of voices when its voice starts,
    and with every variant of every language that list is thousands of lines
    long, slow to read in a build with sanitizers."""
    installed = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True)
    espeak_data = installed.stdout.split("Data at:", 1)[1].strip()
    data = os.path.join(session.path("espeak"), "espeak-ng-data")
    os.makedirs(os.path.join(data, "voices"))
    for entry in os.listdir(espeak_data):
        if entry != "voices":
            os.symlink(os.path.join(espeak_data, entry), os.path.join(data, entry))
    for entry in os.listdir(os.path.join(espeak_data, "voices")):
        if entry != "!v":
            os.symlink(os.path.join(espeak_data, "voices", entry), os.path.join(data, "voices", entry))
    return session.path("espeak")


def main():
    game_folder = sys.argv[1]
    session = Session()
    try:
        session.start_desktop()
        # Slow speech, so that a key comes while the voice still talks.
        with open(os.path.join(session.path("config"), "speech-dispatcher", "speechd.conf"), "a") as conf:
            conf.write("DefaultRate -100\n")
        folder = session.path("speech-log")
        os.makedirs(folder)
        session.env["ESPEAK_DATA_PATH"] = espeak_without_variants(session)
        session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--log-level", "5",
                       "--log-dir", folder, "--communication-method", "unix_socket", "--socket-path", "default"])
        log = SpeechLog(folder)
        log.wait_for_server()
        session.start_game(game_folder, "--speak")
        # The title's line, once the window is there to take keys.
        log.wait_for(TITLE)

        for key in ["F10", "Down", "Down", "Down", "Return", "space", "space"]:
            session.press(key)
            time.sleep(KEY_PACE)
        log.wait_for(HOUSE)
        said = len(log.received())
        # Any key stops the voice, here before it has read the house out.
        session.press("Tab")
        log.wait_for("CANCEL ALL", said)

        # V switches the voice off: the map's text goes to nobody. Switched
        # on again, the voice says so, and R has it read the map after all.
        for key in ["v", "4"]:
            session.press(key)
            time.sleep(KEY_PACE)
        # Time for the map's text to reach the server, were the voice still on.
        time.sleep(UNHEARD)
        silent = len(log.received())
        for key in ["v", "r"]:
            session.press(key)
            time.sleep(KEY_PACE)
        log.wait_for(MAP, silent)
        received = log.received()
        print("The game said:")
        for line in received:
            if not line.isascii():
                print("  " + line)
        if any(MAP in line for line in received[:silent]):
            raise AssertionError("the game spoke the map's text with its voice switched off")
        if not any("ゲームの声で読み上げます" in line for line in received[silent:]):
            raise AssertionError("the game did not say that its voice is on again")

        # Where the toolkit finds no speech engine at all, --speak says so
        # once and the game plays on without a voice.
        silent_game = session.copy_game(game_folder, "silent")
        plugins = os.path.join(silent_game, "plugins")
        os.makedirs(plugins)
        os.symlink(sys.argv[2], os.path.join(plugins, "platforms"))
        with open(os.path.join(silent_game, "qt.conf"), "w") as conf:
            conf.write("[Paths]\nPlugins = plugins\n")
        silent = session.start_game(game_folder, "--speak", name="silent")
        deadline = time.monotonic() + STEP_TIMEOUT
        while NO_ENGINE not in session.log("silent.log") and time.monotonic() < deadline:
            time.sleep(0.05)
        if silent.poll() is not None:
            raise AssertionError("the game without a speech engine ended: %r" % session.log("silent.log"))
        printed = session.log("silent.log").splitlines()
        if printed.count(NO_ENGINE) != 1:
            raise AssertionError("the game without a speech engine printed %r" % printed)

        print("PASS: the game's voice spoke the house, stopped at a key, and was silent between two V;"
              " without an engine it said so once")
        return 0
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        print("--- game.log\n%s" % session.log("game.log")[-3000:])
        for name in glob.glob(os.path.join(session.path("speech-log"), "*.log")):
            print("--- %s\n%s" % (os.path.basename(name), open(name, errors="replace").read()[-3000:]))
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
