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
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from orca_log import SKIPPED, START_TIMEOUT, OrcaLog, orca_running  # noqa: E402
from private_desktop import Session  # noqa: E402
# The pause between two keys of one step, as a quick player's.
KEY_PACE = 0.3
# How long Orca must have said nothing more before what it said is counted,
# so that a late repetition would be among it.
QUIET = 1.0

TITLE = ("タイトル画面「ぴ・こ・ぱ・ろ　モル・ケッタ」とviza。"
         "スペースキーで保存したゲームを呼び出します。F10キーでメニュー、F1キーでキーの一覧を開きます。")
MAP = ("地図：バボン谷・ケイス港・チヨ山・パケ草原。　どこに行きますか？ "
       "選択肢：バボン谷、ケイス港、チヨ山、パケ草原")

# The road: the keys of one step, then what Orca must say for it, in order:
# the notices, and for a step without one a line that must be among what it
# says. A notice names the picture when it changes, the text, and the
# buttons that can be used; the focused button's new caption follows it.
ROAD = [
    ([], ["notification " + TITLE]),
    (["F10", "Down", "Down", "Down", "Return"],
     ["notification なにもない暗やみ。　人は何故生きているのだろう。 　生きる意味とは何だろう。次へ"]),
    # A menu opened and closed again while the text waits: with nothing to
    # take the focus back, the screen is said again.
    (["F10", "Return", "Escape", "Escape"],
     ["notification なにもない暗やみ。　人は何故生きているのだろう。 　生きる意味とは何だろう。次へ"]),
    (["space"],
     ["notification 夜明けの道を旅立つviza。　生きる意味を探しに行こう。 　vizaは人に聞くために出かけました。次へ"]),
    (["Return"], ["notification バボン谷のvizaの家。　vizaの家の前だ。 選択肢：見る、移動"]),
    (["space"], ["notification " + MAP, "notification 選択中のボタン：パケ草原"]),
    (["r"], ["notification " + MAP]),
    (["2"], ["notification ケイス港の詩人カＱ。　カＱがいる。 選択肢：見る、聞く、移動",
             "notification 選択中のボタン：移動"]),
    (["Tab", "space"], ["notification viza「人はどうして生きているんだい？」 カＱ「人は愛するために生きているんだよ」次へ"]),
    (["KP_Enter"], ["notification 涙を流し別の世界にひたるカＱ。カＱ「生物の存続は子孫の繁栄にある。"
                    "その子孫の繁栄の根本は、そう、愛なんだよ。神の愛と人の愛は大きく違う。"
                    "だけど、人の愛は・・・」次へ"]),
    (["space"], ["notification 　自分の言葉に感動して泣いてしまいました。 選択肢：見る、聞く、移動"]),
    # A menu item is read with its shortcut.
    (["F10", "Down"], ["保存\tCtrl+S"]),
    (["Escape", "Escape"], ["移動 push button"]),
    # The history, newest last: the text that was shown last is read first.
    (["h"], ["これまでの文章 dialog", "　自分の言葉に感動して泣いてしまいました。"]),
    (["Escape"], ["移動 push button"]),
]


def notices(heard):
    """The words of every notification Orca spoke."""
    found = []
    for line in heard:
        # Orca ends what it says with a stop, for a pause.
        match = re.match(r"'notification (.*?)\.?'\{", line)
        if match:
            found.append(match.group(1))
    return found


def main():
    game_folder = sys.argv[1]
    if orca_running():
        print("SKIP: Orca already runs for this user, and only one may")
        return SKIPPED
    session = Session()
    try:
        session.start_desktop()
        log = OrcaLog()
        session.start(["orca", "--debug-file=" + log.path])
        log.wait_for("ATSPI registry initialized", 0, "that it is ready", START_TIMEOUT)

        start = log.mark()
        session.start_game(game_folder)
        log.wait_for("ぴ・こ・ぱ・ろ　モル・ケッタ frame", 0, "the game's window")

        log.follow(session, ROAD, start, KEY_PACE)
        log.wait_until_quiet(QUIET)

        heard = log.speech(start)
        print("Orca said:")
        for line in heard:
            print("  " + line)
        # Every notice once, in order, and nothing else: a notice that is
        # shown again would be read with the words it had before.
        wanted = [words[len("notification "):] for _, spoken in ROAD for words in spoken
                  if words.startswith("notification ")]
        if notices(heard) != wanted:
            raise AssertionError("Orca's notices were not the road's, once each, in order")
        cued = [line for line in heard if "▼" in line]
        if cued:
            raise AssertionError("Orca said the waiting mark: %r" % cued)
        print("PASS: every notice of the road spoken once, in order, in words")
        return 0
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        if "heard" not in locals():
            for line in log.speech(0):
                print("  " + line)
        for name in ("orca.log", "game.log"):
            print("--- %s\n%s" % (name, session.log(name)[-3000:]))
        return 1
    finally:
        if os.environ.get("ORCA_DUMP"):
            with open(os.environ["ORCA_DUMP"], "w") as dump:
                dump.write("\n".join(log.lines))
        session.close()


if __name__ == "__main__":
    sys.exit(main())
