// The game in another language than its own, without a window: every answer
// translated, the saves the same, the language changed during a play, and
// the catalogues the languages are read from. The road in English is the
// terminal's transcript happy_end.en.txt.
#include "every_answer.h"
#include "golden_texts.h"
#include "road.h"
#include "story/embedded_catalogues.h"
#include "story/game.h"
#include "story/language.h"
#include "story/message_catalogue.h"
#include "story/pictures.h"
#include "story/story_rules.h"
#include "story/texts.h"

#include <QTest>

#include <algorithm>

namespace {

// qFatal ends the run when English is missing, so callers can use the reference without a check of
// their own.
const story::Language &english()
{
    const story::Language *language = story::languageOf("en");
    if (!language)
        qFatal("the game has no English");
    return *language;
}

// What only Japanese writes with: kana, kanji and its punctuation, the
// ideographic space and the full-width forms.
bool isJapaneseScript(char32_t c)
{
    // The first range holds the ideographic space, punctuation, hiragana and katakana, the second
    // the kanji, the third the full-width forms. 見 is U+898B and counts; the mark ▼ is U+25BC and
    // does not, so an English text may carry it.
    return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

// The bytes of a catalogue with one 32-bit number replaced, in its own order.
std::string withNumber(std::string bytes, std::size_t offset, std::uint32_t value)
{
    // The lowest byte goes first: 0x12345678 is written as 78 56 34 12. The string comes in by
    // value, so the caller's bytes stay whole, and offset + 4 must not pass their end.
    for (int i = 0; i < 4; ++i)
        bytes[offset + std::size_t(i)] = char(value >> (8 * i) & 0xff);
    return bytes;
}

// The reverse of withNumber, starting from the highest byte: 78 56 34 12 gives 0x12, then 0x1234,
// and at last 0x12345678. The cast matters where char is signed: a byte from 0x80 up would
// otherwise be widened with ones and spoil the bytes above it.
std::uint32_t numberAt(const std::string &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + std::size_t(i)]);
    return value;
}

// The same catalogue with two of its texts, and their translations, in each
// other's place: the texts are no longer in order.
std::string withRowsSwapped(std::string bytes, std::size_t first, std::size_t second)
{
    // The numbers at 12 and 16 say where the tables of texts and of translations begin. A row is 8
    // bytes, a length and a position, so row 1 lies at table + 8. Swapping the rows in both tables
    // keeps every text with its own translation, which leaves the order as the one thing wrong;
    // the strings themselves do not move.
    for (const std::size_t table : {numberAt(bytes, 12), numberAt(bytes, 16)})
        std::swap_ranges(bytes.begin() + std::ptrdiff_t(table + first * 8),
                         bytes.begin() + std::ptrdiff_t(table + first * 8 + 8),
                         bytes.begin() + std::ptrdiff_t(table + second * 8));
    return bytes;
}

// The same catalogue written in the other byte order.
std::string swapped(const std::string &bytes)
{
    // Numbers are read from the untouched bytes and written to the copy, so the count and the
    // table positions stay readable while the copy is being turned round.
    std::string other = bytes;
    const std::uint32_t count = numberAt(bytes, 8);
    const auto swap = [&](std::size_t offset) {
        for (int i = 0; i < 4; ++i)
            other[offset + std::size_t(i)] = bytes[offset + std::size_t(3 - i)];
    };
    // The header is seven 32-bit numbers, 28 bytes.
    for (std::size_t offset = 0; offset < 28; offset += 4)
        swap(offset);
    for (const std::size_t table : {numberAt(bytes, 12), numberAt(bytes, 16)}) {
        // A row holds two numbers, so a table of 3 rows has 6 of them to turn. The strings are
        // plain bytes without a byte order and stay as they are.
        for (std::size_t row = 0; row < count * 2; ++row)
            swap(table + row * 4);
    }
    return other;
}

// Copied once, on the first call. The result is empty when no English catalogue is built in, which
// catalogueRead_data checks before it cuts and alters the bytes.
const std::string &englishBytes()
{
    static const std::string bytes = [] {
        for (const story::EmbeddedCatalogue &catalogue : story::embeddedCatalogues()) {
            if (catalogue.code == "en")
                return std::string(catalogue.bytes);
        }
        return std::string();
    }();
    return bytes;
}

} // namespace

// Most play tests run two games in step and compare them: a Game made without a language speaks
// Japanese, and another is given or changed to English. The remaining tests look up languages and
// words directly, or hand the catalogue reader damaged bytes.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyAnswerInEnglish();
    void sameGameInEveryLanguage_data();
    void sameGameInEveryLanguage();
    void languageChangedDuringPlay_data();
    void languageChangedDuringPlay();
    void languageChangedBeforeAnyGame();
    void languagesOffered();
    void languageByCode_data();
    void languageByCode();
    void preferredLanguage_data();
    void preferredLanguage();
    void wordsWithoutTranslation();
    void catalogueRead_data();
    void catalogueRead();
};

void LanguagesTest::everyAnswerInEnglish()
{
    // Collected and reported together, so one run shows all the texts still to be translated. The
    // same text comes up in many answers, hence the check that it is not yet in the list.
    QStringList untranslated;
    std::size_t answers = 0;
    forEveryAnswer(english(), [&](const story::Answer &answer) {
        ++answers;
        for (const std::string &text : textsOf(answer, english())) {
            const QString shown = QString::fromStdString(text);
            // Whole code points, as isJapaneseScript expects, not the 16-bit units of a QString.
            const std::u32string letters = shown.toStdU32String();
            if (std::ranges::any_of(letters, isJapaneseScript) && !untranslated.contains(shown))
                untranslated << shown;
        }
    });
    // Guards the check below, which would pass just as well if the walk had stopped early and
    // hardly looked at anything.
    QVERIFY(answers > 50000);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

void LanguagesTest::sameGameInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The rows come from the offered languages, so a new one is tested without a change here.
    // Japanese is among them and is compared with itself.
    for (const story::Language &language : story::languages())
        QTest::newRow(language.code().data()) << QString::fromUtf8(language.code());
}

void LanguagesTest::sameGameInEveryLanguage()
{
    // The same play in Japanese and in another language: the same rules, the
    // same screens but for their words, and the same bytes in the save file.
    QFETCH(QString, code);
    const story::Language *language = story::languageOf(code.toStdString());
    QVERIFY(language);
    story::Game own;
    story::Game other(*language);
    // Pictures, timers, saves and states must be equal, while for the words it is enough that both
    // games have a new text or neither has. A failing QCOMPARE leaves just this lambda, not the
    // test.
    const auto compare = [&](const story::Answer &a, const story::Answer &b) {
        QCOMPARE(other.state(), own.state());
        QCOMPARE(b.save, a.save);
        QCOMPARE(b.frame, a.frame);
        QCOMPARE(b.update.picture, a.update.picture);
        QCOMPARE(b.update.timer, a.update.timer);
        QCOMPARE(b.update.text.has_value(), a.update.text.has_value());
        QCOMPARE(other.choices().size(), own.choices().size());
    };
    compare(own.startOver(), other.startOver());
    for (const RoadStep &step : shortestRoad()) {
        const std::optional<story::Button> button = buttonOf(step.action);
        // Both games take the step before compare runs, because it reads their present states and
        // choices besides the two answers.
        const story::Answer a = button ? own.verb(*button) : own.continueClick();
        const story::Answer b = button ? other.verb(*button) : other.continueClick();
        compare(a, b);
        // Needed since a failure inside compare does not end the test: without it the loop would
        // go on and report every later step as well.
        if (QTest::currentTestFailed())
            return;
        // What one language saves, the other loads at the same place.
        const std::optional<std::string> saved = other.save().save;
        QVERIFY(saved);
        // Resumed in Japanese from what the other language saved. The scene expected is the
        // checkpoint belonging to the present scene, which need not be that scene itself.
        story::Game resumed;
        resumed.load(story::SaveRead::of(*saved));
        QCOMPARE(static_cast<const story::Progress &>(resumed.state()).Scene,
                 story::CheckpointScene(other.state().Scene));
    }
}

void LanguagesTest::languageChangedDuringPlay_data()
{
    QTest::addColumn<int>("steps"); // taken on the road before the change
    QTest::addColumn<int>("ticks"); // then credits slides
    const int road = int(shortestRoad().size());
    // The upper end is included: 0 changes the language right after the start, and the last row
    // once the whole road is walked.
    for (int steps = 0; steps <= road; ++steps)
        QTest::addRow("after-%d-steps", steps) << steps << 0;
    // Slides come after the full road, since the credits start at its end; the tenth is the last
    // one.
    for (const int ticks : {1, 8, 10})
        QTest::addRow("after-%d-slides", ticks) << road << ticks;
}

void LanguagesTest::languageChangedDuringPlay()
{
    // The screen said anew is what the game played in English all along shows,
    // and the game goes on in English from there, and back in Japanese.
    QFETCH(int, steps);
    QFETCH(int, ticks);
    // This one starts in Japanese and changes on the way; its partner speaks English from the
    // start and shows what the screen should then be.
    story::Game changed;
    story::Game english_(english());
    const auto play = [](story::Game &game, Action action) {
        const std::optional<story::Button> button = buttonOf(action);
        return button ? game.verb(*button) : game.continueClick();
    };
    changed.startOver();
    english_.startOver();
    for (int i = 0; i < steps; ++i) {
        play(changed, shortestRoad()[std::size_t(i)].action);
        play(english_, shortestRoad()[std::size_t(i)].action);
    }
    for (int i = 0; i < ticks; ++i) {
        changed.creditsTick();
        english_.creditsTick();
    }
    // A copy, taken before the change, to show that a new language alters the words but not the
    // state of the game.
    const story::GameState before = changed.state();
    const story::Answer answer = changed.changeLanguage(english());
    QCOMPARE(changed.shown(), english_.shown());
    QCOMPARE(changed.state(), before);
    // Changing the language writes no save, but it does give a notice, with the picture's
    // description and the text both in the new language.
    QVERIFY(!answer.save);
    QVERIFY(answer.notice);
    QCOMPARE(answer.notice->description, std::string(story::pictureDescription(english_.shown().picture, english())));
    QCOMPARE(answer.notice->text, english_.shown().text);
    // Goes on where the first loop stopped: after 3 steps the next action is the one at index 3.
    // For the rows with slides the road is already used up and nothing runs here.
    for (std::size_t i = std::size_t(steps); i < shortestRoad().size(); ++i) {
        play(changed, shortestRoad()[i].action);
        play(english_, shortestRoad()[i].action);
        QCOMPARE(changed.shown(), english_.shown());
    }
    // At the end of the road, back in the game's own words.
    story::Game japanese;
    // A third game walks the same road and slides in Japanese throughout. The changed game must
    // end on the same screen, although part of its way was in English.
    japanese.startOver();
    for (const RoadStep &step : shortestRoad())
        play(japanese, step.action);
    for (int i = 0; i < ticks; ++i)
        japanese.creditsTick();
    changed.changeLanguage(story::japanese());
    QCOMPARE(changed.shown(), japanese.shown());
}

void LanguagesTest::languageChangedBeforeAnyGame()
{
    // The captions the buttons have before any scene, and the screen of a
    // Load that found no save.
    story::Game game;
    game.start();
    story::Game english_(english());
    english_.start();
    game.changeLanguage(english());
    QCOMPARE(game.shown(), english_.shown());
    game.load(story::SaveRead::missing());
    english_.load(story::SaveRead::missing());
    // The game is in English by now, so it goes to Japanese and back: the words of the failed Load
    // have to survive both changes.
    game.changeLanguage(story::japanese());
    game.changeLanguage(english());
    QCOMPARE(game.shown(), english_.shown());
}

void LanguagesTest::languagesOffered()
{
    QStringList codes;
    QStringList names;
    for (const story::Language &language : story::languages()) {
        codes << QString::fromUtf8(language.code());
        names << QString::fromUtf8(language.name());
    }
    // The order counts, not just the content: the list of codes is put together in it, as the
    // refusal of an unknown --lang shows.
    QCOMPARE(codes, (QStringList{"ja", "en"}));
    QCOMPARE(names, (QStringList{"日本語", "English"}));
    QCOMPARE(QString::fromStdString(story::languageCodes()), QStringLiteral("ja, en"));
    // Addresses are compared: japanese() must be the very entry at the front of the list, not an
    // equal copy.
    QCOMPARE(&story::japanese(), &story::languages().front());
}

void LanguagesTest::languageByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found"); // empty for none
    QTest::newRow("japanese") << "ja"
                              << "ja";
    QTest::newRow("english") << "en"
                             << "en";
    QTest::newRow("upper-case") << "EN"
                                << "en";
    QTest::newRow("unknown") << "xx"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    // The whole code has to match, apart from case. Cutting off a region is left to
    // preferredLanguage, which does find English for en-GB.
    QTest::newRow("region-not-offered") << "en_GB"
                                        << "";
    // Would be found if comparing stopped at the length of the offered code.
    QTest::newRow("longer") << "eng"
                            << "";
}

void LanguagesTest::languageByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, found);
    const story::Language *language = story::languageOf(code.toStdString());
    // Not found is a null pointer; the empty QString made from it equals the row's empty string.
    QCOMPARE(language ? QString::fromUtf8(language->code()) : QString(), found);
}

void LanguagesTest::preferredLanguage_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("desktop-english") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("desktop-japanese") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
    // The order of the preferences decides: German is not offered, then en-GB leads to English
    // before "ja" is reached.
    QTest::newRow("first-offered-wins") << QStringList{"de-DE", "de", "en-GB", "ja"} << "en";
    QTest::newRow("japanese-before-english") << QStringList{"ja", "en"} << "ja";
    // The POSIX spelling, with an underscore and an encoding, has to lead to the same language as
    // en-US.
    QTest::newRow("posix-name") << QStringList{"en_US.UTF-8"} << "en";
    QTest::newRow("none-offered") << QStringList{"fr-FR", "fr"} << "ja";
    QTest::newRow("nothing") << QStringList{} << "ja";
    QTest::newRow("c-locale") << QStringList{"C"} << "ja";
    QTest::newRow("c-utf8") << QStringList{"C.UTF-8"} << "ja";
    QTest::newRow("posix") << QStringList{"POSIX"} << "ja";
    // C stands for the game's own words and stops the search, so the "en" after it does not count.
    QTest::newRow("c-ends-the-list") << QStringList{"C", "en"} << "ja";
}

void LanguagesTest::preferredLanguage()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, chosen);
    std::vector<std::string> names;
    for (const QString &name : preferences)
        names.push_back(name.toStdString());
    QCOMPARE(QString::fromUtf8(story::preferredLanguage(names).code()), chosen);
}

void LanguagesTest::wordsWithoutTranslation()
{
    // A text the catalogue does not have stays in the game's own words.
    QCOMPARE(QString::fromUtf8(english().say(story::words("nowhere", "未訳の文"))), QStringLiteral("未訳の文"));
    // In a gettext catalogue the entry for the empty text is the header, which must not come out
    // as if it were words.
    QCOMPARE(QString::fromUtf8(english().say(story::Words{})), QString());
    // A text with a file name in it, in both languages.
    QCOMPARE(QString::fromStdString(story::japanese().say(story::texts::kReadmeMissing, "readme.html")),
             QStringLiteral("readme.html が見つかりません。"));
    // The file name is put in as given, not translated, so the caller passes the name that suits
    // the language.
    QCOMPARE(QString::fromStdString(english().say(story::texts::kReadmeMissing, "readme.en.html")),
             QStringLiteral("readme.en.html was not found."));
}

void LanguagesTest::catalogueRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    const std::string &good = englishBytes();
    // With no catalogue built in, the cuts and offsets below would have nothing to work on, so no
    // rows are made.
    QVERIFY(!good.empty());
    const auto row = [](const char *name, const std::string &bytes, bool read) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << read;
    };
    // Where the table of texts begins: row 0 has its length at originals and its position at
    // originals + 4, and row 1 starts at originals + 8.
    const std::uint32_t originals = numberAt(good, 12);
    row("as-built", good, true);
    row("other-byte-order", swapped(good), true);
    row("empty", std::string(), false);
    row("header-cut-short", good.substr(0, 20), false);
    row("not-a-catalogue", withNumber(good, 0, 0x12345678), false);
    // The major revision is the upper half of the second number, so 2u << 16 makes it 2, while
    // gettext's known ones are 0 and 1.
    row("later-revision", withNumber(good, 4, 2u << 16), false);
    row("table-beyond-the-end", withNumber(good, 12, std::uint32_t(good.size())), false);
    // The size of so many 8-byte rows does not fit in 32 bits: it wraps to 0xfffffff8.
    row("count-beyond-the-tables", withNumber(good, 8, 0xffffffffu), false);
    // Row 0 now starts right behind the last byte, where not even a closing null byte has room.
    row("string-beyond-the-end", withNumber(good, originals + 4, std::uint32_t(good.size())), false);
    // Aimed at sums that wrap: in 32 bits, a position of 0x100 plus this length gives 0xf0, which
    // looks as if it lay inside the file.
    row("string-longer-than-the-file", withNumber(good, originals, 0xfffffff0u), false);
    row("cut-before-the-strings", good.substr(0, good.size() / 2), false);
    // Looked up by halves as msgfmt orders them, the texts must be in order.
    row("texts-out-of-order", withRowsSwapped(good, 1, 2), false);
    // Counted from row 1, since row 0 holds the empty text and the header.
    row("first-and-last-swapped", withRowsSwapped(good, 1, numberAt(good, 8) - 1), false);
    // Row 2 gets the length and position of row 1, so both name the same string. Equal neighbours
    // are refused too: the order has to be strictly rising.
    row("the-same-text-twice", withNumber(withNumber(good, originals + 16, numberAt(good, originals + 8)),
                                          originals + 20, numberAt(good, originals + 12)), false);
}

void LanguagesTest::catalogueRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    // A named string declared before the catalogue, so the bytes outlast it however it holds them.
    const std::string owned = bytes.toStdString();
    const std::optional<story::MessageCatalogue> catalogue = story::MessageCatalogue::read(owned);
    QCOMPARE(catalogue.has_value(), read);
    if (catalogue) {
        // Run for both byte orders, so a swapped catalogue must give the same words. A lookup
        // needs context and text to match: an unknown text finds nothing, nor does a known one
        // under an empty context.
        QCOMPARE(QString::fromUtf8(catalogue->find("verb button", "見る").value_or("")), QStringLiteral("Look"));
        QVERIFY(!catalogue->find("verb button", "見ない"));
        QVERIFY(!catalogue->find("", "見る"));
        QVERIFY(QString::fromUtf8(catalogue->header()).contains(QStringLiteral("Language: en")));
    }
}

// Nothing here needs an event loop or a display, so no application object is made.
QTEST_APPLESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
