// One list of the session's inputs, played through the session and through
// each front-end's mapping of its own events onto those inputs: the window's
// keys, the window's clicks and menu items, the terminal's lines. Each step
// must show exactly what the session shows, and leave the same save.
#include "keyboard_driver.h"
#include "scripted_play.h"
#include "window_driver.h"
#include "window/key_sequences.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// One entry of the script. Only the first word of its line selects the input.
struct Step {
    story::Input input;
    QString line; // in the list, for messages
};

// Reads the list in file order, skipping blank lines and those starting with #. A missing file or
// an unknown name aborts the whole run, since playing a shortened list would prove less than it
// seems to.
QList<Step> script()
{
    QFile file(QStringLiteral(EVERY_FRONT_END_SCRIPT));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", EVERY_FRONT_END_SCRIPT);
    QList<Step> steps;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Anything after the first space is free text: it is not parsed, but it appears in failure
        // messages because the whole line is kept.
        const QString name = line.section(u' ', 0, 0);
        const std::optional<story::Input> input = story::inputNamed(name.toStdString());
        if (!input)
            qFatal("no input named %s", qPrintable(name));
        steps.append({*input, line});
    }
    return steps;
}

// What the session shows after each step, played by itself.
struct Expected {
    // Entry i of both vectors is the state after step i, not before it, so they are as long as the
    // list of steps.
    std::vector<Screen> screens;
    std::vector<bool> onTitle;
    // The last save made, or empty if no step saved.
    std::optional<std::string> saved;
};

// Produces the reference for the other tests. The session runs with no window, terminal or file,
// and expected.saved plays the part of the save file.
Expected playedBySession(const QList<Step> &steps)
{
    Expected expected;
    story::Game game;
    game.start();
    for (const Step &step : steps) {
        // The callback captures by reference, so a load gets the newest save of the earlier steps,
        // or a missing one before the first save.
        const story::Answer answer = game.take(step.input, [&] {
            return expected.saved ? story::SaveRead::of(*expected.saved) : story::SaveRead::missing();
        });
        // An answer without a save leaves the earlier one in place, as a file would stay.
        if (answer.save)
            expected.saved = answer.save;
        expected.screens.push_back(Screen::of(game.shown()));
        expected.onTitle.push_back(game.onTitle());
    }
    return expected;
}

// The terminal's line for each input it has.
const QHash<story::Input, QByteArray> kLines{
    {story::Input::Command1, "1"}, {story::Input::Command2, "2"}, {story::Input::Command3, "3"},
    {story::Input::Command4, "4"}, {story::Input::ReadOn, ""},    {story::Input::Save, "s"},
    {story::Input::Load, "l"},     {story::Input::StartOver, "n"}, {story::Input::Repeat, "r"},
};

} // namespace

class EveryFrontEndTest : public QObject {
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void terminal();

private:
    // The order of these two members matters: they are initialized as declared, and expected is
    // computed from steps. Both are built once with the test object and shared by its tests.
    const QList<Step> steps = script();
    const Expected expected = playedBySession(steps);
};

void EveryFrontEndTest::window_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("keys") << true;
    QTest::newRow("clicks-and-menus") << false;
}

// Turns each input into one event of the window. The first branch that fits wins: a key if the row
// asks for keys and the input has one, then a verb button, the picture or text, and a menu item.
void EveryFrontEndTest::window()
{
    QFETCH(bool, byKeys);
    ShownWindow shown(ShownWindow::Until::Active);
    Form1 &form = shown.form;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const story::Input input = steps[i].input;
        const QList<QKeySequence> keys = keySequencesOf(input);
        const std::optional<story::Button> button = story::buttonOf(input);
        // In the keys row, an input without a key falls through to the mouse and menu branches, so
        // no step is left out.
        if (byKeys && !keys.isEmpty()) {
            // Only the first key sequence of an input is pressed, and only its first combination.
            const QKeyCombination key = keys.first()[0];
            press(form, key.key(), key.keyboardModifiers());
        } else if (button) {
            QTest::mouseClick(verbButton(form, *button), Qt::LeftButton);
        } else if (input == story::Input::ReadOn && child<QWidget>(form, "Frame2")->isVisible()) {
            // Reading on has two targets: the picture while the title shows, the text afterwards.
            QTest::mouseClick(child<QWidget>(form, "Image2"), Qt::LeftButton);
        } else if (input == story::Input::ReadOn) {
            clickText(form);
        } else if (input == story::Input::TitleClick) {
            // Hidden once the game screen shows: the click reaches nothing.
            if (child<QWidget>(form, "Frame2")->isVisible())
                QTest::mouseClick(child<QWidget>(form, "Image2"), Qt::LeftButton);
        } else if (input == story::Input::Save) {
            trigger(form, "idsave");
        } else if (input == story::Input::Load) {
            trigger(form, "idload");
        } else if (input == story::Input::StartOver) {
            trigger(form, "idstr");
        } else {
            // Reached by inputs with no button, click target or menu item. They are pressed as
            // keys even in the row for clicks, and one without a key fails here.
            QVERIFY2(!keys.isEmpty(), qPrintable(steps[i].line));
            const QKeyCombination key = keys.first()[0];
            press(form, key.key(), key.keyboardModifiers());
        }
        // Counts from 1, so index 0 is reported as step 1.
        const QByteArray where = QStringLiteral("step %1: %2").arg(i + 1).arg(steps[i].line).toUtf8();
        QCOMPARE(child<QWidget>(form, "Frame2")->isVisible(), expected.onTitle[std::size_t(i)]);
        // While the title is up, only its visibility is compared, not the game screen behind it.
        if (!expected.onTitle[std::size_t(i)]) {
            const Screen shownThere = screenOf(form);
            if (shownThere != expected.screens[std::size_t(i)])
                qWarning("%s", where.constData());
            QCOMPARE(shownThere, expected.screens[std::size_t(i)]);
        }
    }
    // Reads the expected save without checking that there is one, so the script must contain a
    // step that saves.
    QCOMPARE(shown.folder.saveFileBytes(), QByteArray::fromStdString(*expected.saved));
}

// Feeds the same steps as typed lines and compares after each one, here on the title screen as
// well.
void EveryFrontEndTest::terminal()
{
    ScriptedPlay play(ScriptedPlay::Echo::None);
    play.play().start();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // The title picture is the terminal's Enter on the title screen; off it, nothing is typed.
        const story::Input input = steps[i].input;
        if (input == story::Input::TitleClick) {
            if (play.play().game().onTitle())
                play.type("");
        } else {
            // Looking up an absent input in kLines would give an empty line, which is the line for
            // reading on. The check keeps such a step from passing as Enter.
            QVERIFY2(kLines.contains(input), qPrintable(steps[i].line));
            play.type(kLines[input].toStdString());
        }
        const QByteArray where = QStringLiteral("step %1: %2").arg(i + 1).arg(steps[i].line).toUtf8();
        QVERIFY2(play.play().game().onTitle() == expected.onTitle[std::size_t(i)], where);
        QVERIFY2(Screen::of(play.play().game().shown()) == expected.screens[std::size_t(i)], where);
    }
    // Compares the optionals themselves, so a run that never saved would have to match too.
    QCOMPARE(play.saved(), expected.saved);
}

// The full application object is needed because one of the tests opens a real window.
QTEST_MAIN(EveryFrontEndTest)
#include "tst_every_front_end.moc"
