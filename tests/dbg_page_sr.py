#!/usr/bin/python3
"""Plays the browser page by keyboard with the Orca screen reader running, in
a real browser window, and checks what Orca says: the title, a menu item with
its shortcut, each new text once, the focused button after a travel, the
Save confirmation, a box read in full on opening, and nothing old read again
once the box is closed.

Everything runs privately, as for the window's test: a virtual display, a
window manager, a session bus with its accessibility bus, speech-dispatcher
with a silent sound device, Orca, the page served on the loopback and the
browser with a profile of its own.

Usage: tst_page_screen_reader.py chromium|firefox-esr WEB_FOLDER

Orca runs once for each user, so the test is skipped (exit code 77) while the
user's own Orca runs: starting another would replace it.
"""

import json
import os
import socket
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from orca_log import SKIPPED, START_TIMEOUT, OrcaLog, orca_running  # noqa: E402
from private_desktop import Session  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
KEY_PACE = 0.4
# A browser and Orca between them take a moment to settle after each step,
# Orca switching between browse and focus mode, before they take the next keys.
SETTLE = 2.0
QUIET = 1.5

TITLE = ("タイトル画面「ぴ・こ・ぱ・ろ　モル・ケッタ」とviza。"
         "スペースキーで保存したゲームを呼び出します。F10キーでメニュー、F1キーでキーの一覧を開きます。")
TEXTS = [
    "なにもない暗やみ。　人は何故生きているのだろう。 　生きる意味とは何だろう。次へ",
    "夜明けの道を旅立つviza。　生きる意味を探しに行こう。 　vizaは人に聞くために出かけました。次へ",
    "バボン谷のvizaの家。　vizaの家の前だ。 選択肢：見る、移動",
    # Return on 移動: the same button now reads パケ草原, which is said after the map.
    "地図：バボン谷・ケイス港・チヨ山・パケ草原。　どこに行きますか？ "
    "選択肢：バボン谷、ケイス港、チヨ山、パケ草原 選択中のボタン：パケ草原",
]
SAVED = "保存しました"
VERSION = "ぴ・こ・ぱ・ろモル・ケッタ Ver.1.10 1998.9.27"

ROAD = [
    ([], [TITLE]),
    (["F10"], ["ファイル"]),
    (["Down"], ["保存 Ctrl+S"]),
    (["Down", "Down", "Return"], [TEXTS[0]]),
    (["space"], [TEXTS[1]]),
    (["space"], [TEXTS[2]]),
    (["Return"], [TEXTS[3]]),
    (["ctrl+s"], [SAVED]),
    (["F10"], ["ファイル"]),
    (["Right", "Down", "Down", "Return"], [VERSION]),
]

FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": "false",
    "browser.aboutwelcome.enabled": "false",
    "browser.startup.homepage_override.mstone": '"ignore"',
    "browser.translations.enable": "false",
    "datareporting.policy.dataSubmissionEnabled": "false",
    "toolkit.telemetry.reportingpolicy.firstRun": "false",
    "app.update.disabledForTesting": "true",
    "intl.accept_languages": '"ja"',
}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_browser(session, browser, url):
    profile = session.path("profile")
    os.makedirs(profile)
    if browser == "chromium":
        # No offer to translate the page, whose bubble would take keys.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
            json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "ja"}}, preferences)
        args = ["chromium", "--force-renderer-accessibility", "--no-first-run", "--disable-gpu",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-quic", "--enable-logging=stderr", "--v=0", "--disable-features=Translate,TranslateUI", "--lang=ja", "--kiosk",
                "--user-data-dir=" + profile, url]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        session.start(args)
    else:
        with open(os.path.join(profile, "user.js"), "w") as preferences:
            for name, value in FIREFOX_PREFERENCES.items():
                preferences.write('user_pref("%s", %s);\n' % (name, value))
        session.start([browser, "--no-remote", "--kiosk", "--profile", profile, url],
                      extra_env={"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"})


def main():
    browser, web_folder = sys.argv[1], sys.argv[2]
    if orca_running():
        print("SKIP: Orca already runs for this user, and only one may")
        return SKIPPED
    session = Session()
    log = None
    try:
        session.start_desktop()
        log = OrcaLog()
        session.start(["orca", "--debug-file=" + log.path])
        log.wait_for("ATSPI registry initialized", 0, "that it is ready", START_TIMEOUT)
        port = free_port()
        session.start(["node", os.path.join(HERE, "..", "tools", "web_server.mjs"), web_folder, str(port)])

        start = log.mark()
        start_browser(session, browser, "http://127.0.0.1:%d/?lang=ja" % port)
        said = log.follow(session, ROAD, start, KEY_PACE, SETTLE)
        # OK closes the box; the page under it comes back without a word of before.
        closed = len(log.speech(start))
        session.press("Return")
        log.wait_until_quiet(QUIET)

        heard = log.speech(start)
        print("Orca said:")
        for line in heard:
            print("  " + line)
        again = [line for line in heard[closed:] for words in TEXTS + [SAVED, TITLE] if words in line]
        if again:
            raise AssertionError("Orca read old words again after the box: %r" % again)
        # Each text once: a browser that keeps old announcements reads them again.
        for words in TEXTS + [TITLE, SAVED]:
            times = sum(words in line for line in heard[:said])
            if times != 1:
                raise AssertionError("Orca said %r %d times" % (words, times))
        if any("▼" in line for line in heard):
            raise AssertionError("Orca said the waiting mark")
        print("PASS: the page heard in %s as the window is" % browser)
        return 0
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        if log is not None:
            for line in log.speech(0):
                print("  " + line)
        for name in ("orca.log", os.path.basename(browser) + ".log"):
            print("--- %s\n%s" % (name, "\n".join(l for l in session.log(name).splitlines() if "DBG" in l)))
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
