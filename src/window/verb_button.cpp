#include "window/verb_button.h"

#include <QPainter>

namespace {

// The classic desktop's 3D colours; only the face takes the button's own colour.
constexpr QColor kHighlight{255, 255, 255};
constexpr QColor kShadow{128, 128, 128};
constexpr QColor kDarkShadow{0, 0, 0};

// One-pixel lines along the edges of a rectangle.
void drawTopLeft(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
}

void drawBottomRight(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void drawFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    drawTopLeft(painter, rect, colour);
    drawBottomRight(painter, rect, colour);
}

// Every other pixel, as the desktop draws a focus rectangle.
void drawFocusRect(QPainter &painter, const QRect &rect)
{
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(QRect(x, rect.top(), 1, 1), kDarkShadow);
        painter.fillRect(QRect(x, rect.bottom(), 1, 1), kDarkShadow);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(QRect(rect.left(), y, 1, 1), kDarkShadow);
        painter.fillRect(QRect(rect.right(), y, 1, 1), kDarkShadow);
    }
}

} // namespace

VerbButton::VerbButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // A focused command button answers Return and Enter; Qt's push buttons
    // do that only when they are auto-default.
    setAutoDefault(true);
}

void VerbButton::paintEvent(QPaintEvent *)
{
    // Lines are whole logical pixels, so at any scale they cover whole device
    // pixels and stay sharp; the caption is drawn at the device's resolution.
    QPainter painter(this);
    QRect rect = this->rect();
    const bool pressed = isDown();
    const bool focused = hasFocus();

    // The focused (default) button and a pressed one carry a black outer line.
    if (focused || pressed) {
        drawFrame(painter, rect, kDarkShadow);
        rect.adjust(1, 1, -1, -1);
    }
    if (pressed) {
        drawFrame(painter, rect, kShadow);
        rect.adjust(1, 1, -1, -1);
    } else {
        drawTopLeft(painter, rect, kHighlight);
        drawBottomRight(painter, rect, kDarkShadow);
        rect.adjust(1, 1, -1, -1);
        drawBottomRight(painter, rect, kShadow);
        rect.adjust(0, 0, -1, -1);
    }
    painter.fillRect(rect, palette().color(QPalette::Button));

    // A pressed caption moves one pixel down and to the right.
    QRect captionRect = rect;
    if (pressed)
        captionRect.translate(1, 1);
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(captionRect, Qt::AlignCenter, text());
    } else {
        painter.setPen(kHighlight);
        painter.drawText(captionRect.translated(1, 1), Qt::AlignCenter, text());
        painter.setPen(kShadow);
        painter.drawText(captionRect, Qt::AlignCenter, text());
    }

    if (focused)
        drawFocusRect(painter, captionRoom().adjusted(-1, -1, 1, 1));
}
