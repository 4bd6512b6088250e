/*
 * Draws a plain wrapped text and reports left clicks on it, a double click counting as one.
 */
#include "window/text_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <utility>

TextLabel::TextLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // QLabel's own margin and indent play no part here: the text fills contentsRect() from its top
    // left corner.
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(),
                          isEnabled(), text(), foregroundRole());
}

void TextLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends press, release, double click, release; the first release has already clicked.
    if (event->button() == Qt::LeftButton)
        releaseEndsDoubleClick = true;
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Otherwise the second release would step the story again and could skip
    // a whole waiting text.
    if (std::exchange(releaseEndsDoubleClick, false))
        return;
    // The label holds the mouse from the press on, so a release can come from outside it.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
