/*
 * Plays the text game in-process through ScriptedPlay, without a program or a terminal, and checks
 * replies, game state, save contents and the credits timer after typed lines. Most tests reach a
 * place with playedTo(), then type one more line or end the input and look at lastReply(). Whole
 * plays are compared with stored transcripts, refused lines with the state before them, and other
 * spellings with a second play that got the plain one. The credits move only when a test calls
 * tick() or rollCredits(), so no test waits for real time.
 */
#include "saves.h"
#include "scripted_play.h"

#include "story/text_play_texts.h"

#include <QFile>
#include <QTest>

namespace {

// Goes by the view's length, not by a closing NUL, so a NUL inside the text is kept.
QByteArray bytesOf(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

QStringList typedLines(const std::vector<std::string> &typed)
{
    QStringList lines;
    for (const std::string &line : typed)
        lines << QString::fromStdString(line);
    return lines;
}

// Starts over and reads the opening to its end. From here "4" leads to the map.
const QStringList kToTheHouse{"n", "", ""};
// Built from the list above, which therefore has to stay above it: objects in one file are
// initialised in the order they are written. The "4" goes to the map and the "3" to Kanbar's,
// scene 20.
const QStringList kToKanbar = kToTheHouse + QStringList{"4", "3"};

// Types the lines and stops there without ending the input, so the caller can go on from that
// place. Without a saved argument the play starts with no save file. Typed lines are echoed into
// the transcript, as on a terminal.
ScriptedPlay playedTo(const QStringList &typed, std::optional<std::string> saved = std::nullopt,
                      const story::Language &language = story::japanese())
{
    ScriptedPlay play(ScriptedPlay::Echo::Typed, std::move(saved), language);
    for (const QString &line : typed)
        play.type(line.toStdString());
    return play;
}

// Keeps "no file" apart from a file with contents, so that a test can expect either.
std::optional<QByteArray> fileOf(const ScriptedPlay &play)
{
    if (!play.saved())
        return std::nullopt;
    return bytesOf(*play.saved());
}

} // namespace

class TextPlayTest : public QObject {
    Q_OBJECT

private slots:
    void goldenTranscripts_data();
    void goldenTranscripts();
    void refusedLines_data();
    void refusedLines();
    void otherSpellings_data();
    void otherSpellings();
    void endings_data();
    void endings();
    void saveFailuresAreTold();
    void creditsTimer();
};

void TextPlayTest::goldenTranscripts_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("rollsCredits");
    QTest::addColumn<QByteArray>("saved"); // what the file holds at the end
    QTest::addColumn<QString>("language");

    // Every step of the road, the ten slides, then the end of input.
    QTest::newRow("happy-end") << "happy_end.txt" << typedLines(typedRoad()) << true
                               << saveOf({40, 1, 1, 1, 1}) << "ja";
    // The same in English: the same save.
    QTest::newRow("happy-end-in-english") << "happy_end.en.txt" << typedLines(typedRoad()) << true
                                          << saveOf({40, 1, 1, 1, 1}) << "en";
    // Saved at Kanbar's, asked him, met every kind of line on the game-over
    // screen, loaded, and left without saving.
    QTest::newRow("game-over-and-load") << "game_over_and_load.txt"
                                        << kToKanbar + QStringList{"s", "2", "1", "", "", "r", "h", "look", "l", "q"}
                                        << false << saveOf({20, 0, 0, 0, 0}) << "ja";
}

void TextPlayTest::goldenTranscripts()
{
    QFETCH(QString, golden);
    QFETCH(QStringList, typed);
    QFETCH(bool, rollsCredits);
    QFETCH(QByteArray, saved);
    QFETCH(QString, language);

    // A row must name a language that languageOf() knows, as its result is dereferenced at once.
    ScriptedPlay play = playedTo(typed, std::nullopt, *story::languageOf(language.toStdString()));
    // The road's last line only starts the roll, so the ten slides and the end of input are added
    // here. The other row ends with its own "q" and needs neither.
    if (rollsCredits) {
        QCOMPARE(play.rollCredits(), 10);
        play.endInput();
    }
    QVERIFY(play.lastReply().ends);

    QFile file(QStringLiteral(TRANSCRIPT_DIR "/") + golden);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray goldenBytes = file.readAll();
    const QStringList expected = transcriptLines(std::string_view(goldenBytes.constData(), std::size_t(goldenBytes.size())));
    const QStringList actual = transcriptLines(play.transcript());
    // Goes line by line first, so that a failure names the first line that differs, counted from
    // 1. If one transcript is merely longer, the loop finds nothing and the size check below fails
    // instead.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("line %1 is \"%2\", not \"%3\"").arg(i + 1).arg(actual.at(i), expected.at(i))));
    }
    QCOMPARE(actual.size(), expected.size());
    // In the game-over row the file still holds scene 20 from the "s", as neither the game over
    // nor the "q" writes it.
    QCOMPARE(fileOf(play), std::optional(saved));
}

void TextPlayTest::refusedLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("answer");

    // The answers are taken in Japanese because playedTo() plays in Japanese unless told
    // otherwise.
    const QByteArray notUnderstood = bytesOf(story::texts::kNotUnderstood.japanese);
    const QByteArray unusable = bytesOf(story::texts::kButtonUnusable.japanese);
    // "4" goes to the map and the second "4" to Naccho's. A "3" there takes the sword, after which
    // the third button keeps its caption but can no longer be pressed.
    const QStringList naccho = kToTheHouse + QStringList{"4", "4"};
    QTest::newRow("word") << kToTheHouse << QByteArray("look") << notUnderstood;
    // Must not be taken as "1" followed by "4": a button is a line with a single digit.
    QTest::newRow("two-digits") << kToTheHouse << QByteArray("14") << notUnderstood;
    QTest::newRow("no-such-button") << kToTheHouse << QByteArray("5") << notUnderstood;
    QTest::newRow("button-zero") << kToTheHouse << QByteArray("0") << notUnderstood;
    QTest::newRow("letter-and-digit") << kToTheHouse << QByteArray("s4") << notUnderstood;
    // Only the length counts: the same line without its blanks would be taken.
    QTest::newRow("too-long") << kToTheHouse << QByteArray("4") + QByteArray(story::kMostLineBytes, ' ')
                              << notUnderstood;
    // The length is given because the constructor would otherwise stop at the NUL and leave a
    // plain "4", which is a good line.
    QTest::newRow("nul-byte") << kToTheHouse << QByteArray("4\0", 2) << notUnderstood;
    QTest::newRow("not-utf8") << kToTheHouse << QByteArray("\xff") << notUnderstood;
    // The first two of the three bytes of a full-width digit; "４" is EF BC 94.
    QTest::newRow("cut-full-width") << kToTheHouse << QByteArray("\xEF\xBC") << notUnderstood;
    // A whole and valid character, U+FF61, but just past the full-width forms, so it stands for no
    // ASCII character.
    QTest::newRow("full-width-out-of-range") << kToTheHouse << QByteArray("\xEF\xBD\xA1") << notUnderstood;
    // "1" to "4" are understood even where they cannot be pressed, so the answer is another one
    // than for "5" or "0".
    QTest::newRow("blank-button") << kToTheHouse << QByteArray("3") << unusable;
    QTest::newRow("disabled-with-caption") << naccho + QStringList{"3"} << QByteArray("3") << unusable;
    QTest::newRow("while-text-waits") << QStringList{"n"} << QByteArray("1") << unusable;
    QTest::newRow("on-title") << QStringList{} << QByteArray("1") << unusable;
    QTest::newRow("on-game-over") << kToKanbar + QStringList{"2", ""} << QByteArray("4") << unusable;
    // With no text waiting, an empty line has an answer of its own; blanks alone count as empty,
    // as the next row shows.
    QTest::newRow("empty-nothing-waits") << kToTheHouse << QByteArray() << bytesOf(story::texts::kNothingToRead.japanese);
    QTest::newRow("blanks-nothing-waits") << kToTheHouse << QByteArray(" \t") << bytesOf(story::texts::kNothingToRead.japanese);
}

void TextPlayTest::refusedLines()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, answer);

    ScriptedPlay play = playedTo(before);
    // Copies taken before the line is typed. References into the play would change along with it,
    // and the checks below would compare the state with itself.
    const story::GameState state = play.play().game().state();
    const story::Shown shown = play.play().game().shown();
    const std::optional<std::string> file = play.saved();
    play.type(std::string_view(typed.constData(), std::size_t(typed.size())));

    const story::TextReply &reply = play.lastReply();
    // The whole reply is the answer and a new prompt; the scene is not shown again.
    QCOMPARE(QByteArray::fromStdString(reply.text), answer + "\n" + bytesOf(story::texts::kPrompt));
    // A refused line must neither start nor stop the credits timer.
    QCOMPARE(reply.timer, story::TimerChange::Kept);
    QVERIFY(!reply.ends);
    QCOMPARE(play.play().game().state(), state);
    QVERIFY(play.play().game().shown() == shown);
    QVERIFY(play.saved() == file);
}

// Each row gives two spellings of one command, typed from the same place, that must have the same
// effect.
void TextPlayTest::otherSpellings_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<QByteArray>("saved"); // the file before, if any

    QTest::newRow("full-width-digit") << kToTheHouse << QByteArray("4") << QByteArray("４") << QByteArray();
    QTest::newRow("blanks-around") << kToTheHouse << QByteArray("4") << QByteArray(" 4\t") << QByteArray();
    QTest::newRow("ideographic-spaces") << kToTheHouse << QByteArray("4") << QByteArray("　４　") << QByteArray();
    // Splitting at the line feed can leave the "\r" of a Windows line end on the line.
    QTest::newRow("windows-line-end") << kToTheHouse << QByteArray("4") << QByteArray("4\r") << QByteArray();
    // One byte and kMostLineBytes - 1 blanks make exactly the limit, which is still taken. The
    // too-long row of refusedLines has one blank more and is refused.
    QTest::newRow("longest-line") << kToTheHouse << QByteArray("4")
                                  << QByteArray("4") + QByteArray(story::kMostLineBytes - 1, ' ') << QByteArray();
    QTest::newRow("upper-case") << kToTheHouse << QByteArray("r") << QByteArray("R") << QByteArray();
    QTest::newRow("full-width-letter") << kToTheHouse << QByteArray("n") << QByteArray("ｎ") << QByteArray();
    QTest::newRow("full-width-capital") << kToTheHouse << QByteArray("n") << QByteArray("Ｎ") << QByteArray();
    QTest::newRow("question-mark") << kToTheHouse << QByteArray("h") << QByteArray("?") << QByteArray();
    QTest::newRow("full-width-question-mark") << kToTheHouse << QByteArray("h") << QByteArray("？") << QByteArray();
    QTest::newRow("blank-line-reads-on") << QStringList{"n"} << QByteArray("") << QByteArray("  ") << QByteArray();
    // On the title screen an empty line is the click on the title picture.
    QTest::newRow("title-empty-line-loads") << QStringList{} << QByteArray("l") << QByteArray("")
                                            << saveOf({30, 1, 1, 0, 0});
    // The two must also agree when there is nothing to load.
    QTest::newRow("title-empty-line-no-save") << QStringList{} << QByteArray("l") << QByteArray("") << QByteArray();
}

void TextPlayTest::otherSpellings()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, variant);
    QFETCH(QByteArray, saved);

    const std::optional<std::string> file = saved.isEmpty() ? std::nullopt : std::optional(saved.toStdString());
    // Two plays of their own, brought to the same place with the same file, so that neither line
    // can affect the other's result.
    ScriptedPlay byPlain = playedTo(before, file);
    ScriptedPlay byVariant = playedTo(before, file);
    byPlain.type(plain.toStdString());
    byVariant.type(std::string_view(variant.constData(), std::size_t(variant.size())));

    // Compares the replies and not the transcripts, which also hold the typed lines and so differ
    // by the spelling itself.
    QCOMPARE(QString::fromStdString(byVariant.lastReply().text), QString::fromStdString(byPlain.lastReply().text));
    QCOMPARE(byVariant.play().game().state(), byPlain.play().game().state());
    QVERIFY(byVariant.play().game().shown() == byPlain.play().game().shown());
    QVERIFY(byVariant.saved() == byPlain.saved());
}

void TextPlayTest::endings_data()
{
    QTest::addColumn<QStringList>("typed"); // the last line ends the play, or the input ends after them
    QTest::addColumn<std::optional<QByteArray>>("saved");

    // To the map, to KaQ, then "2" begins the speech and one empty line reads on without finishing
    // it. The second number saved is therefore still 0.
    const QStringList kaqSpeech = kToTheHouse + QStringList{"4", "2", "2", ""};
    const QStringList credits = typedLines(typedRoad());
    // No game has begun on the title screen, so even the end of input, which otherwise saves,
    // leaves no file.
    QTest::newRow("end-of-input-on-title") << QStringList{} << std::optional<QByteArray>();
    QTest::newRow("exit-on-title") << QStringList{"q"} << std::optional<QByteArray>();
    QTest::newRow("end-of-input-in-speech") << kaqSpeech << std::optional(saveOf({10, 0, 0, 0, 0}));
    // Exit writes nothing: the file keeps what Start over wrote.
    QTest::newRow("exit-in-speech") << kaqSpeech + QStringList{"q"} << std::optional(kFreshSave);
    // The game-over screen has no scene number of its own here: the save still says 20, Kanbar's.
    QTest::newRow("end-of-input-at-game-over") << kToKanbar + QStringList{"2", ""} << std::optional(saveOf({20, 0, 0, 0, 0}));
    QTest::newRow("end-of-input-as-credits-start") << credits << std::optional(saveOf({40, 1, 1, 1, 1}));
    // The "s" wrote this file; the "q" after it adds nothing.
    QTest::newRow("exit-after-save") << credits + QStringList{"s", "q"} << std::optional(saveOf({40, 1, 1, 1, 1}));
}

void TextPlayTest::endings()
{
    QFETCH(QStringList, typed);
    QFETCH(std::optional<QByteArray>, saved);

    ScriptedPlay play = playedTo(typed);
    // Rows ending in "q" are over already, and only the others still need the end of input.
    if (!play.lastReply().ends)
        play.endInput();
    QVERIFY(play.lastReply().ends);
    // Only the prompt's line ends; the shell's prompt starts on the next.
    QCOMPARE(QString::fromStdString(play.lastReply().text), QStringLiteral("\n"));
    QCOMPARE(fileOf(play), saved);
}

void TextPlayTest::saveFailuresAreTold()
{
    // The message and the path each take a line. The same text is expected at all three places
    // where saving fails below.
    const std::string failure = std::string(story::texts::kSaveFailed.japanese) + "\n" + std::string(kScriptedSavePath) + "\n";

    // Start over: the failure first, as its box comes first, then the opening.
    ScriptedPlay saving(ScriptedPlay::Echo::Typed);
    // Gets the same "n" as the play above, whose reply supplies the opening expected here, so only
    // the failure text in front may differ.
    ScriptedPlay failing(ScriptedPlay::Echo::Typed);
    failing.failSaves();
    saving.type("n");
    failing.type("n");
    QCOMPARE(QString::fromStdString(failing.lastReply().text),
             QString::fromStdString(failure + saving.lastReply().text));

    // Save: only the failure.
    failing.type("s");
    // The scene is not shown again, only the failure and a new prompt.
    QCOMPARE(QString::fromStdString(failing.lastReply().text),
             QString::fromStdString(failure + std::string(story::texts::kPrompt)));

    // The end of input: the prompt's line ends, then the failure.
    failing.endInput();
    QVERIFY(failing.lastReply().ends);
    // No prompt follows, since the play is over.
    QCOMPARE(QString::fromStdString(failing.lastReply().text), QString::fromStdString("\n" + failure));
    // Three saves were tried, and none may leave a file.
    QVERIFY(!failing.saved());
}

void TextPlayTest::creditsTimer()
{
    ScriptedPlay play(ScriptedPlay::Echo::Typed);
    for (const std::string &line : typedRoad())
        play.type(line);
    // The click that leaves the hermit starts the roll and shows nothing yet.
    QCOMPARE(play.lastReply().timer, story::TimerChange::Start);
    QCOMPARE(QString::fromStdString(play.lastReply().text), QString::fromUtf8(story::texts::kPrompt.data(), qsizetype(story::texts::kPrompt.size())));

    // Saving while the slides come keeps them coming.
    play.tick();
    play.type("s");
    QCOMPARE(play.lastReply().timer, story::TimerChange::Kept);
    QVERIFY(play.play().game().shown().creditsRunning);
    QCOMPARE(QByteArray::fromStdString(*play.saved()), saveOf({40, 1, 1, 1, 1}));
    // One of the ten slides came with the tick() above, so nine are left.
    QCOMPARE(play.rollCredits(), 9);
    // The last slide must stop the timer, or ticks would go on after the roll.
    QCOMPARE(play.lastReply().timer, story::TimerChange::Stop);

    // Loading during the roll stops it: the slides would cover the game.
    ScriptedPlay loading(ScriptedPlay::Echo::Typed);
    for (const std::string &line : typedRoad())
        loading.type(line);
    // Start over already wrote a file, but this one holds scene 40. Loading it leads back to where
    // the roll began, and still the roll must not start again.
    loading.type("s");
    // One slide is shown first, so that the load meets a roll in progress.
    loading.tick();
    loading.type("l");
    QCOMPARE(loading.lastReply().timer, story::TimerChange::Stop);
    QVERIFY(!loading.play().game().shown().creditsRunning);
}

// No application object is needed: the plays use no window and no event loop, and their ticks are
// plain calls.
QTEST_APPLESS_MAIN(TextPlayTest)
#include "tst_text_play.moc"
