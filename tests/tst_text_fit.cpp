// Every caption and every text the game shows, in every language, measured
// with the game's font against the control that shows it at 1x: nothing may
// be cut off.
#include "every_answer.h"
#include "story/language.h"
#include "window/form1.h"
#include "window/verb_button.h"
#include "window_driver.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace {

// What a language shows on its buttons and in its text area, each once.
std::pair<std::set<std::string>, std::set<std::string>> shownIn(const story::Language &language)
{
    std::set<std::string> captions;
    std::set<std::string> texts;
    forEveryAnswer(language, [&](const story::Answer &answer) {
        for (const story::ButtonUpdate &button : answer.update.buttons) {
            if (button.caption && !button.caption->empty())
                captions.insert(*button.caption);
        }
        if (answer.update.text)
            texts.insert(*answer.update.text);
    });
    return {captions, texts};
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void theGameFont();
    void fits_data();
    void fits();
    void cleanupTestCase() { windows.clear(); }

private:
    // One window a language, for all its measures.
    const Form1 &windowIn(const QString &code);

    ProgramFolder folder;
    std::map<QString, std::unique_ptr<Form1>> windows;
};

const Form1 &TextFitTest::windowIn(const QString &code)
{
    std::unique_ptr<Form1> &window = windows[code];
    if (!window)
        window = std::make_unique<Form1>(folder.path(), *story::languageOf(code.toStdString()));
    return *window;
}

void TextFitTest::theGameFont()
{
    // Measured with another font, the figures would say nothing.
    ProgramFolder folder;
    Form1 form(folder.path());
    const QString family = QFontInfo(child<QLabel>(form, "Label1")->font()).family();
    QVERIFY2(family == QStringLiteral("IPAPGothic") || family == QStringLiteral("ＭＳ Ｐゴシック"), qPrintable(family));
}

void TextFitTest::fits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("caption"); // else a text
    QTest::addColumn<QString>("shown");
    for (const story::Language &language : story::languages()) {
        const QString code = QString::fromUtf8(language.code());
        const auto [captions, texts] = shownIn(language);
        for (const std::string &caption : captions) {
            const QString name = QString::fromStdString(caption);
            QTest::newRow(qPrintable(code + QStringLiteral(" caption ") + name)) << code << true << name;
        }
        for (const std::string &text : texts) {
            const QString name = QString::fromStdString(text);
            QTest::newRow(qPrintable(code + QStringLiteral(" text ") + name.left(32).replace(u'\r', u' ')))
                << code << false << name;
        }
    }
}

void TextFitTest::fits()
{
    QFETCH(QString, code);
    QFETCH(bool, caption);
    QFETCH(QString, shown);
    const Form1 &form = windowIn(code);
    if (caption) {
        const auto *button = child<VerbButton>(form, "Command1");
        const QRect room = button->captionRoom();
        const QSizeF size = QFontMetricsF(button->font()).size(Qt::TextSingleLine, shown);
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(room.width())
                                .arg(room.height())));
    } else {
        // Laid out as the label paints it: wrapped at its width, a new line at
        // each carriage return.
        const auto *label = child<QLabel>(form, "Label1");
        const QRect area = label->contentsRect();
        QString text = shown;
        text.replace(u'\r', u'\n');
        const QRect needed =
            label->fontMetrics().boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(area.width())
                                .arg(area.height())));
    }
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
