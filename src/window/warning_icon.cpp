/*
 * Draws the sign from vector shapes on each request, so no stored bitmap is stretched. Direct
 * painting and pixmap requests both end in the same paint method, and the icon takes ownership of
 * the engine it is given.
 */
#include "window/warning_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

class WarningIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // A yellow triangle with a black rim and a black exclamation mark, on
        // a 32-unit grid.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The move comes before the scaling because the corner is in the painter's own units. In a
        // rectangle 64 wide, grid x 16 then lands 32 from its left edge.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);

        QPainterPath triangle;
        triangle.moveTo(16, 2);
        triangle.lineTo(30.5, 29);
        triangle.lineTo(1.5, 29);
        triangle.closeSubpath();
        const bool disabled = mode == QIcon::Disabled;
        painter->setPen(QPen(disabled ? QColor(96, 96, 96) : Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        painter->setBrush(disabled ? QColor(192, 192, 192) : QColor(255, 220, 0));
        painter->drawPath(triangle);

        painter->setPen(Qt::NoPen);
        painter->setBrush(disabled ? QColor(96, 96, 96) : Qt::black);
        QPainterPath bar;
        // The bar narrows from 3.6 units to 1.8, centred on x 16. The dot below spans 22.7 to
        // 26.5, clear of the bar's end at 21.
        bar.moveTo(14.2, 10);
        bar.lineTo(17.8, 10);
        bar.lineTo(16.9, 21);
        bar.lineTo(15.1, 21);
        bar.closeSubpath();
        painter->drawPath(bar);
        painter->drawEllipse(QPointF(16, 24.6), 1.9, 1.9);
        painter->restore();
    }

    // Qt's default leaves the pixmap's ground undefined.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The engine has no fields, so a new one is a full copy.
    QIconEngine *clone() const override { return new WarningIconEngine; }
};

} // namespace

QIcon warningIcon() { return QIcon(new WarningIconEngine); }
