/*
 * Reads the visible game screen out of the real window and can write one back. Widgets are found
 * by their object names, so renaming one in the window breaks these lookups. of() and put() share
 * one layout, with button number n at index n - 1, so a screen that was put can be read back and
 * compared. The small helpers act on the same window and expect the widget or action they name to
 * exist.
 */
#include "screen_probe.h"

#include "window/form1.h"
#include "window/picture_view.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QPushButton *verbButton(const Form1 &form, int number)
{
    return form.findChild<QPushButton *>(QStringLiteral("Command%1").arg(number));
}

void clickText(Form1 &form) { QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton); }

void trigger(Form1 &form, const char *action) { form.findChild<QAction *>(QString::fromLatin1(action))->trigger(); }

QTimer *creditsTimer(const Form1 &form) { return form.findChild<QTimer *>(QStringLiteral("Timer1")); }

ScreenProbe ScreenProbe::of(const Form1 &form)
{
    ScreenProbe screen;
    for (int number = 1; number <= 4; ++number) {
        const QPushButton *button = verbButton(form, number);
        screen.captions << button->text();
        // isEnabled() is also false while a parent widget is disabled, so a disabled window reads
        // as "----".
        screen.enabled += button->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    }
    screen.picture = form.findChild<PictureView *>(QStringLiteral("Image1"))->pictureName();
    screen.text = form.findChild<QLabel *>(QStringLiteral("Label1"))->text();
    return screen;
}

void ScreenProbe::put(Form1 &form, const ScreenProbe &screen)
{
    for (int number = 1; number <= 4; ++number) {
        // value() gives an empty caption where the list is short, but at() on the next line needs
        // four characters in enabled.
        verbButton(form, number)->setText(screen.captions.value(number - 1));
        verbButton(form, number)->setEnabled(screen.enabled.at(number - 1) == QLatin1Char('+'));
    }
    form.SetPicture(screen.picture);
    form.findChild<QLabel *>(QStringLiteral("Label1"))->setText(screen.text);
}

char *toString(const ScreenProbe &screen)
{
    QString text = screen.text;
    text.replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
    return QTest::toString(QStringLiteral("[%1] %2 %3 \"%4\"")
                               .arg(screen.captions.join(QLatin1Char('|')), screen.enabled, screen.picture, text));
}
