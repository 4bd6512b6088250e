// Times what the player waits for after each action in the real, shown game
// window with the real pictures, from the click to the painted frame, each
// in turn with its floor: the least that action must cost.
// Usage: bench_actions <asset-folder> [runs [words of the actions to time]]
#include "figures.h"
#include "floor_window.h"
#include "savefile/portable_folder.h"
#include "window/form1.h"
#include "window/picture_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
const QByteArray kLoadedSave = " 30 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n";

enum class Floor { Picture, Text, Save, Load, SaveAndPicture };

struct Action {
    const char *label;
    Floor floor;
    story::GameState before;          // what the screen shows before the action
    std::function<void(Form1 &)> act;
};

template <typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("bench_actions: no %s", name);
    return found;
}

std::function<void(Form1 &)> click(const char *widget)
{
    return [widget](Form1 &form) {
        QWidget *target = child<QWidget>(form, widget);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    };
}

std::function<void(Form1 &)> trigger(const char *action)
{
    return [action](Form1 &form) { child<QAction>(form, action)->trigger(); };
}

story::GameState at(quint8 scene)
{
    story::GameState state;
    state.Scene = scene;
    state.PicExt = ".vorn";
    return state;
}

class ActionBench {
public:
    explicit ActionBench(const QString &assetSource)
    {
        const QString assets = QDir(folder.path()).filePath(QStringLiteral("vorn"));
        QDir().mkpath(assets);
        // A portable folder, so that the game saves in it and nowhere else.
        QFile marker(QDir(folder.path()).filePath(QLatin1String(savefile::kPortableMarker)));
        if (!marker.open(QIODevice::WriteOnly))
            qFatal("bench_actions: cannot mark the program folder as portable");
        for (const QFileInfo &picture : QDir(assetSource).entryInfoList({QStringLiteral("*.vorn")}, QDir::Files))
            QFile::copy(picture.filePath(), QDir(assets).filePath(picture.fileName()));
        form = std::make_unique<Form1>(folder.path());
        floorWindow = std::make_unique<FloorWindow>(assets);
        qApp->installEventFilter(&paints);
        for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(floorWindow.get())}) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                qFatal("bench_actions: the window is not shown");
        }
        // A game in progress, so that Save writes and Load finds a file.
        trigger("idstr")(*form);
        settle();
        for (QPushButton *button : floorWindow->buttons())
            QObject::connect(button, &QPushButton::clicked, [this] { floorText(); });
    }

    Comparison measure(const Action &action, int runs)
    {
        // The first run finds what the action shows, for its floor.
        prepare(action);
        action.act(*form);
        settle();
        floorPicture = QDir(folder.path()).filePath(
            QStringLiteral("vorn/") + child<PictureView>(*form, "Image1")->pictureName() + ".vorn");
        floorPixels = child<PictureView>(*form, "Image1")->size() * form->devicePixelRatio();
        shownText = child<QLabel>(*form, "Label1")->text();
        allDisabled = !child<QWidget>(*form, "Command1")->isEnabled();

        Comparison comparison;
        for (int i = 0; i < runs; ++i) {
            // Each comes first in every other pair, and each right after the
            // same setting of the scene, which leaves the caches alike.
            double gameMs = 0, floorMs = 0;
            for (const bool gameTurn : {i % 2 == 0, i % 2 != 0}) {
                prepare(action);
                if (gameTurn)
                    // Save changes nothing on the screen: it ends when its file is written.
                    gameMs = untilPainted([&] { action.act(*form); }, action.floor != Floor::Save);
                else
                    floorMs = timedFloor(action.floor);
            }
            comparison.add(gameMs, floorMs);
        }
        return comparison;
    }

private:
    void prepare(const Action &action)
    {
        form->gameState() = action.before;
        form->ShowScene();
        // A credits roll started by a scene must not tick inside a timing.
        child<QTimer>(*form, "Timer1")->stop();
        if (action.floor == Floor::Load)
            writeSave(QDir(folder.path()).filePath(QStringLiteral("vorn/sp.quenz")), kLoadedSave);
        settle();
    }

    double timedFloor(Floor floor)
    {
        const QString saveFile = QDir(folder.path()).filePath(QStringLiteral("vorn/floor.quenz"));
        QElapsedTimer clock;
        switch (floor) {
        case Floor::Text:
            floorWindow->text()->setText(QString());
            for (QPushButton *button : floorWindow->buttons())
                button->setEnabled(true);
            settle();
            return untilPainted([&] {
                QPushButton *button = floorWindow->buttons().front();
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            });
        case Floor::Picture:
            clock.start();
            FloorWindow::readScaled(floorPicture, floorPixels);
            return elapsedMs(clock);
        case Floor::Save:
            clock.start();
            writeSave(saveFile, kSaveOfTheGameSize);
            return elapsedMs(clock);
        case Floor::Load:
            clock.start();
            readFile(QDir(folder.path()).filePath(QStringLiteral("vorn/sp.quenz")));
            FloorWindow::readScaled(floorPicture, floorPixels);
            return elapsedMs(clock);
        case Floor::SaveAndPicture:
            clock.start();
            writeSave(saveFile, kSaveOfTheGameSize);
            FloorWindow::readScaled(floorPicture, floorPixels);
            return elapsedMs(clock);
        }
        return 0;
    }

    void floorText()
    {
        floorWindow->text()->setText(shownText);
        if (allDisabled) {
            for (QPushButton *button : floorWindow->buttons())
                button->setEnabled(false);
        }
    }

    static void writeSave(const QString &path, const QByteArray &bytes)
    {
        if (!FloorWindow::writeSave(path, bytes))
            qFatal("bench_actions: cannot write %s", qPrintable(path));
    }

    static void readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            qFatal("bench_actions: cannot read %s", qPrintable(path));
    }

    static double elapsedMs(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

    // Out of line, so that a profiler can count just the timed steps.
    Q_NEVER_INLINE double untilPainted(const std::function<void()> &step, bool mustPaint = true)
    {
        const int before = paints.count;
        QElapsedTimer clock;
        clock.start();
        step();
        QCoreApplication::processEvents();
        const double ms = elapsedMs(clock);
        if (mustPaint && paints.count == before)
            qFatal("bench_actions: the step painted nothing");
        return ms;
    }

    void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
    PaintCounter paints;
    std::unique_ptr<Form1> form;
    std::unique_ptr<FloorWindow> floorWindow;
    QString floorPicture;
    QSize floorPixels;
    QString shownText;
    bool allDisabled = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_actions <asset-folder> [runs [words of the actions to time]]\n");
        return 2;
    }
    const int runs = args.size() >= 3 ? args.at(2).toInt() : 201;
    const QStringList only = args.mid(3);

    const auto creditsTick = [](Form1 &form) { form.Timer1_Timer(); };
    story::GameState credits = at(46);
    credits.CreditStep = 3;
    const Action actions[] = {
        {"見る at the house (text)", Floor::Text, at(2), click("Command1")},
        {"聞く KaQ (text)", Floor::Text, at(10), click("Command2")},
        {"聞く Kanbar (picture)", Floor::Picture, at(20), click("Command2")},
        {"戦う Naccho (picture)", Floor::Picture, at(30), click("Command3")},
        {"移動 from the house (picture)", Floor::Picture, at(2), click("Command4")},
        {"ケイス港 on the map (picture)", Floor::Picture, at(9), click("Command2")},
        {"continue click (picture)", Floor::Picture, at(0), click("Label1")},
        {"credits tick (picture)", Floor::Picture, credits, creditsTick},
        {"Save", Floor::Save, at(2), trigger("idsave")},
        {"Load (picture)", Floor::Load, at(2), trigger("idload")},
        {"Start over (picture)", Floor::SaveAndPicture, at(10), trigger("idstr")},
    };

    ActionBench bench(args.at(1));
    std::printf("Actions in the shown window, %d runs each, game and floor in turn:\n\n", runs);
    printTableHead(QStringLiteral("action, click to painted frame"), QStringLiteral("ms"));
    for (const Action &action : actions) {
        const QString label = QString::fromUtf8(action.label);
        if (!only.isEmpty() && std::none_of(only.begin(), only.end(), [&](const QString &word) { return label.contains(word); }))
            continue;
        printTableRow(label, bench.measure(action, runs), 3);
    }
    return 0;
}
