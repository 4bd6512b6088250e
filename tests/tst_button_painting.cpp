// The verb buttons drawn as classic command buttons: raised, pressed, focused
// and disabled, sharp at every scale.
#include "window_driver.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {


constexpr QRgb kFace = qRgb(128, 128, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// The button as the screen shows it at a device pixel ratio.
QImage renderAt(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// The device pixel in the middle of a logical pixel.
QRgb at(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
}

// The device pixels within a logical rectangle that pass a test.
template <typename Test> int countPixels(const QImage &image, const QRect &logical, Test test)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect device(logical.topLeft() * ratio, logical.size() * ratio);
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

// Whether every device pixel of a logical pixel has one colour: a line drawn
// as a scaled bitmap or with smoothing would blend into its neighbours.
bool solid(const QImage &image, int x, int y)
{
    const int ratio = qRound(image.devicePixelRatio());
    const QRgb first = image.pixel(x * ratio, y * ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(x * ratio + dx, y * ratio + dy) != first)
                return false;
    return true;
}

int countColour(const QImage &image, const QRect &logical, QRgb colour)
{
    return countPixels(image, logical, [colour](QRgb pixel) { return pixel == colour; });
}

} // namespace

class ButtonPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void buttonPainting_data();
    void buttonPainting();
};

void ButtonPaintingTest::buttonPainting_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("focused");
    for (const qreal ratio : {1.0, 3.0}) {
        const QByteArray scale = ratio == 1.0 ? "1x" : "3x";
        QTest::newRow(scale + "-raised") << ratio << true << false << false;
        QTest::newRow(scale + "-disabled") << ratio << false << false << false;
        QTest::newRow(scale + "-pressed") << ratio << true << true << false;
        QTest::newRow(scale + "-focused") << ratio << true << false << true;
        QTest::newRow(scale + "-focused-pressed") << ratio << true << true << true;
    }
}

void ButtonPaintingTest::buttonPainting()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, focused);
    StartedGame game(StartedGame::Until::Active);
    QPushButton *verb = verbButton(game.form, story::Button::Command4);
    verb->setText(QStringLiteral("移動"));
    verb->setEnabled(enabled);
    if (focused)
        verb->setFocus(Qt::TabFocusReason);
    QCOMPARE(verb->hasFocus(), focused);
    if (pressed)
        QTest::mousePress(verb, Qt::LeftButton);
    QCOMPARE(verb->isDown(), pressed);

    const QImage image = renderAt(verb, ratio);
    if (pressed) // let go outside, so that no click reaches the story
        QTest::mouseRelease(verb, Qt::LeftButton, {}, QPoint(-10, -10));
    const int right = verb->width() - 1;
    const int bottom = verb->height() - 1;

    // The face is flat in the button's own colour, right across and down.
    for (int y = 3; y <= bottom - 3; ++y)
        QCOMPARE(at(image, 3, y), kFace);
    for (int x = 3; x <= right - 3; x += 6)
        QCOMPARE(at(image, x, 2), kFace);

    // The edge: a black outer line on the focused and the pressed button;
    // light top-left and dark bottom-right when raised; grey when sunken.
    const bool outerLine = focused || pressed;
    QCOMPARE(at(image, 0, 0), outerLine ? kBlack : kWhite);
    QCOMPARE(at(image, 0, bottom / 2), outerLine ? kBlack : kWhite);
    QCOMPARE(at(image, right / 2, 0), outerLine ? kBlack : kWhite);
    QCOMPARE(at(image, right, bottom), kBlack);
    QCOMPARE(at(image, right / 2, bottom), kBlack);
    QCOMPARE(at(image, 1, bottom / 2), pressed ? kGrey : (focused ? kWhite : kFace));
    QCOMPARE(at(image, right - 1, bottom / 2), pressed ? kGrey : (focused ? kBlack : kGrey));
    for (const QPoint &edge : {QPoint(0, 12), QPoint(1, 12), QPoint(right, 12), QPoint(right - 1, 12), QPoint(30, 0),
                               QPoint(30, bottom)})
        QVERIFY2(solid(image, edge.x(), edge.y()), "an edge pixel is blurred");

    // The dotted focus rectangle lies inside the face, clear of the caption.
    const int dots = countColour(image, QRect(4, 4, right - 7, 1), kBlack);
    if (focused)
        QVERIFY2(dots > 20 * ratio * ratio && dots < 40 * ratio * ratio, qPrintable(QString::number(dots)));
    else
        QCOMPARE(dots, 0);

    // The caption: black when enabled; engraved when not, grey (which keeps
    // red and green at 128 where it blends into the face) over white.
    const QRect caption(10, 5, right - 19, bottom - 9);
    const int dark = countPixels(image, caption, [](QRgb pixel) { return qGray(pixel) < 40; });
    const int grey = countPixels(image, caption, [](QRgb pixel) {
        return qRed(pixel) == 128 && qGreen(pixel) == 128 && qBlue(pixel) < 200;
    });
    const int light = countPixels(image, caption, [](QRgb pixel) { return qRed(pixel) > 200; });
    const int enough = int(10 * ratio * ratio);
    if (enabled) {
        QVERIFY(dark > enough);
    } else {
        QCOMPARE(dark, 0);
        QVERIFY2(grey > enough && light > enough, qPrintable(QStringLiteral("%1 %2").arg(grey).arg(light)));
    }
}

QTEST_MAIN(ButtonPaintingTest)
#include "tst_button_painting.moc"
