// Times what the player waits for after each action in the real, shown game
// window with the real pictures, from the click to the painted frame, each
// in turn with its floor: the same click on the same control of a bare-Qt
// window that shows the same step (FloorWindow). An action that shows a
// picture is timed twice: shown again unchanged, and with its file just
// changed on disk, which any program must read and decode again.
// Usage: bench_actions <asset-folder> [runs [words of the rows to time]]
#include "figures.h"
#include "files/file_identity.h"
#include "floor_window.h"
#include "savefile/portable_folder.h"
#include "savefile/progress_file.h"
#include "savefile/save_slot.h"
#include "story/pictures.h"
#include "window/form1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Counts painted widgets, so that a step that painted nothing is caught
// instead of timed.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The save that Load finds: Naccho's place with the sword won.
const std::string kLoadedSave = " 30 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n";

// How the player asks for an action: a click on a control, a File command,
// or a tick of the credits timer; controls and commands are found by the
// names that the game and its floor share.
struct Input {
    enum class Kind { Click, Command, Tick } kind;
    const char *name = nullptr;
};

struct Action {
    const char *label;
    story::GameState before; // what the screen shows before the action
    Input input;
    // What the session answers, which the floor shows.
    std::function<story::Answer(story::Game &)> answer;
    bool readsSave = false;
};

template <typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("bench_actions: no %s", name);
    return found;
}

story::GameState at(quint8 scene)
{
    story::GameState state;
    state.Scene = scene;
    state.PicExt = ".vorn";
    return state;
}

story::Answer verb(story::Game &session, story::Button button) { return session.verb(button); }

// What the session shows at the place of the action, and then for the action.
struct Steps {
    story::Answer before;
    story::Answer step;
};

Steps stepsOf(const Action &action)
{
    story::Game session;
    session.start();
    session.startOver();
    session.state() = action.before;
    story::Answer before = session.showScene();
    return {std::move(before), action.answer(session)};
}

class ActionBench {
public:
    explicit ActionBench(const QString &assetSource)
    {
        const QString assets = savefile::assetFolderOf(folder.path());
        QDir().mkpath(assets);
        // A portable folder, so that the game saves in it and nowhere else.
        QFile marker(QDir(folder.path()).filePath(QLatin1String(savefile::kPortableMarker)));
        if (!marker.open(QIODevice::WriteOnly))
            qFatal("bench_actions: cannot mark the program folder as portable");
        for (const QFileInfo &picture : QDir(assetSource).entryInfoList({QStringLiteral("*.vorn")}, QDir::Files)) {
            const QString copy = QDir(assets).filePath(picture.fileName());
            QFile::copy(picture.filePath(), copy);
            lastChange[copy].start();
        }
        form = std::make_unique<Form1>(folder.path());
        floorWindow = std::make_unique<FloorWindow>(folder.path());
        qApp->installEventFilter(&paints);
        for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(floorWindow.get())}) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                qFatal("bench_actions: the window is not shown");
        }
        // A game in progress in both, so that Save writes and Load finds a file.
        story::Game session;
        session.start();
        floorWindow->setNext(session.startOver());
        for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(floorWindow.get())})
            child<QAction>(*window, "idstr")->trigger();
        settle();
    }

    // newPicture: the file of the picture it shows changes before each run.
    // Out of line, so that a profiler can write out its counts after each row.
    Q_NEVER_INLINE Comparison measure(const Action &action, int runs, bool newPicture)
    {
        // The floor shows the session's answers.
        const auto [before, step] = stepsOf(action);
        const QString picture = step.update.picture ? pictureFile(*step.update.picture) : QString();
        const QString changed = newPicture ? picture : QString();
        const bool paintsSomething = step.frame || step.update.picture || step.update.text;
        // A picture is kept for showing again only once its file has settled.
        if (step.update.picture && !newPicture)
            waitUntilSettled(picture);

        Comparison comparison;
        // The first pair is not counted: it loads the glyphs of new texts into
        // the font cache that both windows share.
        for (int i = -1; i < runs; ++i) {
            // Each comes first in every other pair, and each right after the
            // same setting of the scene, which leaves the caches alike.
            double gameMs = 0, floorMs = 0;
            for (const bool gameTurn : {i % 2 != 0, i % 2 == 0}) {
                if (action.readsSave)
                    writeSave(kLoadedSave);
                if (gameTurn) {
                    form->gameState() = action.before;
                    form->ShowScene();
                    // A credits roll started by a scene must not tick inside a timing.
                    child<QTimer>(*form, "Timer1")->stop();
                } else {
                    floorWindow->perform(before);
                    floorWindow->setNext(step, action.readsSave);
                }
                QWidget &window = gameTurn ? static_cast<QWidget &>(*form) : *floorWindow;
                // The player's window is the active one, with what that costs it.
                activate(window);
                settle();
                if (!changed.isEmpty())
                    touch(changed);
                if (i < 0)
                    untilPainted([&] { act(window, action.input); }, paintsSomething);
                else if (gameTurn)
                    gameMs = gameStep(action.input, paintsSomething);
                else
                    floorMs = floorStep(action.input, paintsSomething);
            }
            if (i >= 0)
                comparison.add(gameMs, floorMs);
        }
        return comparison;
    }

private:
    static void act(QWidget &window, const Input &input)
    {
        switch (input.kind) {
        case Input::Kind::Click: {
            QWidget *target = child<QWidget>(window, input.name);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            break;
        }
        case Input::Kind::Command:
            child<QAction>(window, input.name)->trigger();
            break;
        case Input::Kind::Tick:
            if (auto *form = dynamic_cast<Form1 *>(&window))
                form->Timer1_Timer();
            else
                static_cast<FloorWindow &>(window).takeNext();
            break;
        }
    }

    static void activate(QWidget &window)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("bench_actions: the window cannot be made the active one");
    }

    QString pictureFile(const std::string &name) const
    {
        return QDir(savefile::assetFolderOf(folder.path()))
            .filePath(QString::fromStdString(name + std::string(story::kPictureExtension)));
    }

    void writeSave(const std::string &bytes) const
    {
        QFile file(savefile::progressFilePath(savefile::assetFolderOf(folder.path())));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            qFatal("bench_actions: cannot write the save");
    }

    // A new modification time, as when the file is replaced.
    void touch(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime))
            qFatal("bench_actions: cannot touch %s", qPrintable(path));
        lastChange[path].start();
    }

    void waitUntilSettled(const QString &path) const
    {
        const qint64 settledMs = files::kTimeStepNs / 1'000'000 + 100;
        const auto changed = lastChange.constFind(path);
        if (changed != lastChange.constEnd() && changed->elapsed() < settledMs)
            QThread::msleep(settledMs - changed->elapsed());
    }

    // Out of line, so that a profiler can count each side's timed steps.
    Q_NEVER_INLINE double gameStep(const Input &input, bool mustPaint)
    {
        return untilPainted([&] { act(*form, input); }, mustPaint);
    }
    Q_NEVER_INLINE double floorStep(const Input &input, bool mustPaint)
    {
        return untilPainted([&] { act(*floorWindow, input); }, mustPaint);
    }

    double untilPainted(const std::function<void()> &step, bool mustPaint)
    {
        const int before = paints.count;
        QElapsedTimer clock;
        clock.start();
        step();
        QCoreApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (mustPaint && paints.count == before)
            qFatal("bench_actions: the step painted nothing");
        return ms;
    }

    void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
    QHash<QString, QElapsedTimer> lastChange;
    PaintCounter paints;
    std::unique_ptr<Form1> form;
    std::unique_ptr<FloorWindow> floorWindow;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_actions <asset-folder> [runs [words of the rows to time]]\n");
        return 2;
    }
    const int runs = args.size() >= 3 ? args.at(2).toInt() : 201;
    const QStringList only = args.mid(3);

    using story::Button;
    const auto click = [](const char *name) { return Input{Input::Kind::Click, name}; };
    const auto command = [](const char *name) { return Input{Input::Kind::Command, name}; };
    // The credits' first scene starts the timer, which the tick needs.
    const story::GameState credits = at(47);
    const Action actions[] = {
        {"見る at the house (text)", at(2), click("Command1"), [](story::Game &s) { return verb(s, Button::Command1); }},
        {"聞く KaQ (text)", at(10), click("Command2"), [](story::Game &s) { return verb(s, Button::Command2); }},
        {"聞く Kanbar", at(20), click("Command2"), [](story::Game &s) { return verb(s, Button::Command2); }},
        {"戦う Naccho", at(30), click("Command3"), [](story::Game &s) { return verb(s, Button::Command3); }},
        {"移動 from the house", at(2), click("Command4"), [](story::Game &s) { return verb(s, Button::Command4); }},
        {"ケイス港 on the map", at(9), click("Command2"), [](story::Game &s) { return verb(s, Button::Command2); }},
        {"continue click", at(0), click("Label1"), [](story::Game &s) { return s.continueClick(); }},
        {"credits tick", credits, Input{Input::Kind::Tick}, [](story::Game &s) { return s.creditsTick(); }},
        {"Save", at(2), command("idsave"), [](story::Game &s) { return s.save(); }},
        {"Load", at(2), command("idload"), [](story::Game &s) { return s.load(story::SaveRead::of(kLoadedSave)); },
         true},
        {"Start over", at(10), command("idstr"), [](story::Game &s) { return s.startOver(); }},
    };

    ActionBench bench(args.at(1));
    std::printf("Actions in the shown window, %d runs each, game and floor in turn:\n\n", runs);
    printTableHead(QStringLiteral("action, click to painted frame"), QStringLiteral("ms"));
    for (const Action &action : actions) {
        const QString label = QString::fromUtf8(action.label);
        std::vector<std::pair<QString, bool>> rows; // label, with a new picture
        if (stepsOf(action).step.update.picture)
            rows = {{label + QStringLiteral(" (picture shown again)"), false}, {label + QStringLiteral(" (new picture)"), true}};
        else
            rows = {{label, false}};
        for (const auto &[row, newPicture] : rows) {
            if (only.isEmpty() || std::any_of(only.begin(), only.end(), [&](const QString &word) { return row.contains(word); }))
                printTableRow(row, bench.measure(action, runs, newPicture), 3);
        }
    }
    return 0;
}
