#!/usr/bin/env python3
"""Breaks one rule of the game at a time and reports which tests notice.

Each mutation below changes one line of the session or the save format; the
script builds the tree with it, runs the tests, and prints the tests that
failed. A mutation that no test catches is a gap in the tests.

Usage: tools/mutate.py [ctest label regex]   (default: model|window|robustness)

It works on a copy of the checkout's committed tree in build-mutate/, so the
checkout itself is never touched.
"""

import pathlib
import shutil
import subprocess
import sys

# (name, file, the exact text, its replacement)
MUTATIONS = [
    ("checkpoint-map-to-zero", "src/story/story_rules.h",
     "    if (scene == 9)\n        return 9;\n", ""),
    ("checkpoint-house-range", "src/story/story_rules.h",
     "scene >= 2 && scene <= 8", "scene >= 2 && scene <= 7"),
    ("save-writes-live-scene", "src/story/game.cpp",
     "progress.Scene = CheckpointScene(current.Scene);", ""),
    ("start-over-writes-nothing", "src/story/game.cpp",
     "    answer.save = encodeProgress(current);\n", ""),
    ("title-screen-saves", "src/story/game.cpp",
     "if (!started || ended)", "if (ended)"),
    ("close-after-exit-saves", "src/story/game.cpp",
     "if (!started || ended)", "if (!started)"),
    ("failed-load-mid-game-shows-screen", "src/story/game.cpp",
     "    if (started) {\n        // The game on screen", "    if (false) {\n        // The game on screen"),
    ("failed-load-messages-swapped", "src/story/game.cpp",
     "missing ? texts::kNoSave : texts::kUnreadableSave", "missing ? texts::kUnreadableSave : texts::kNoSave"),
    ("load-keeps-waiting-click", "src/story/story.cpp",
     "    state.WaitClick = 0;\n    state.CreditStep = 0;\n", "    state.CreditStep = 0;\n"),
    ("continue-without-wait", "src/story/story.cpp",
     "if (state.WaitClick != 1)\n        return {};", "if (false)\n        return {};"),
    ("flute-ready-without-kaq", "src/story/story_rules.h",
     "kFluteReady{{&Progress::GotFlute, 1}, {&Progress::KaqMoved, 1}}", "kFluteReady{{&Progress::GotFlute, 1}}"),
    ("flute-not-given", "src/story/story.cpp",
     "        state.GotFlute = 1;\n", ""),
    ("sword-fight-keeps-command3", "src/story/verb_table.cpp",
     "     .disablesCommand3 = true,\n", ""),
    ("credits-stop-early", "src/story/credits.cpp",
     "if (state.CreditStep == kLastSlide)", "if (state.CreditStep + 1 == kLastSlide)"),
    ("credits-restart-keeps-step", "src/story/story.cpp",
     "        state.CreditStep = 0;\n        update.timer = TimerChange::Start;", "        update.timer = TimerChange::Start;"),
    ("notice-always-describes", "src/story/game.cpp",
     "if (screen.picture != lastNoticedPicture)", "if (true)"),
    ("disabled-button-pressable", "src/story/game.cpp",
     "return shown.enabled && !shown.caption.empty();", "return !shown.caption.empty();"),
    ("save-line-without-trailing-blank", "src/story/progress_format.cpp",
     'bytes += " \\r\\n";', 'bytes += "\\r\\n";'),
    ("reader-rounds", "src/story/progress_format.cpp",
     "const double whole = std::floor(*value);", "const double whole = std::round(*value);"),
    ("reader-takes-256", "src/story/progress_format.cpp",
     "whole <= 255", "whole <= 256"),
    ("reader-no-size-limit", "src/story/progress_format.cpp",
     "    if (bytes.size() > kMostProgressBytes)\n        return std::nullopt;\n", ""),
    ("text-title-button-pressed", "src/story/text_play.cpp",
     "session.onTitle() || !session.canPress(button)", "!session.canPress(button)"),
    ("text-long-line-taken", "src/story/text_play.cpp",
     "if (typed.size() > kMostLineBytes)", "if (typed.size() > kMostLineBytes + 1)"),
    ("text-exit-saves", "src/story/text_play.cpp",
     "        session.exit();\n", "        saved(session.close());\n"),
    ("text-title-enter-reads-on", "src/story/text_play.cpp",
     "    if (session.onTitle())\n        return perform(session.titleClick(file.read()));\n", ""),
]


def run(command, cwd, quiet=True):
    return subprocess.run(command, cwd=cwd, text=True,
                          stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None)


def failing_tests(tree, labels):
    result = run(["ctest", "--test-dir", "build", "-L", labels, "-j", "4", "--timeout", "300"], tree)
    failed = []
    for line in result.stdout.splitlines():
        # "  12 - tst_scenes (Failed)"
        parts = line.split(" - ", 1)
        if len(parts) == 2 and "(" in parts[1] and parts[0].strip().isdigit():
            failed.append(parts[1].split(" (")[0].strip())
    return failed


def main():
    labels = sys.argv[1] if len(sys.argv) > 1 else "model|window|robustness"
    top = pathlib.Path(__file__).resolve().parent.parent
    tree = top / "build-mutate" / "tree"
    if tree.exists():
        shutil.rmtree(tree)
    tree.parent.mkdir(exist_ok=True)
    subprocess.run(f"git -C '{top}' archive HEAD | tar -x -C '{tree.parent}' --one-top-level=tree",
                   shell=True, check=True)
    if run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DBUILD_TESTING=ON"], tree).returncode or run(["cmake", "--build", "build"], tree).returncode:
        sys.exit("build-mutate: the unmutated tree does not build")
    if failing_tests(tree, labels):
        sys.exit("build-mutate: tests fail before any mutation")

    missed = 0
    for name, file, text, replacement in MUTATIONS:
        path = tree / file
        original = path.read_text(encoding="utf-8")
        if text not in original:
            print(f"{name}: its text is no longer in {file}; update the mutation")
            missed += 1
            continue
        path.write_text(original.replace(text, replacement, 1), encoding="utf-8")
        built = run(["cmake", "--build", "build"], tree).returncode == 0
        failed = failing_tests(tree, labels) if built else ["(does not build)"]
        path.write_text(original, encoding="utf-8")
        print(f"{name}: {', '.join(failed) if failed else 'NOT CAUGHT'}", flush=True)
        missed += not failed
    run(["cmake", "--build", "build"], tree)
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
