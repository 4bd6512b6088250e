#pragma once

#include <QString>

// A text of one or two lines; the second starts after one carriage return.
inline QString joinLines(const char16_t *first, const char16_t *second)
{
    QString text = QString::fromUtf16(first);
    if (second)
        text += QLatin1Char('\r') + QString::fromUtf16(second);
    return text;
}
