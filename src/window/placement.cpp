#include "window/placement.h"

#include "window/form1_layout.h"

QPoint windowPosition(const QRect &available, const QSize &windowSize, int menuBarHeight)
{
    // The design position is that of the client area, below the menu bar.
    const QRect designed(layout::kDesignPosition - QPoint(0, menuBarHeight), windowSize);
    if (available.contains(designed))
        return designed.topLeft();
    return available.center() - QPoint(windowSize.width() / 2, windowSize.height() / 2);
}
