#pragma once

#include "story/screen_update.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// The one seam between the session's UTF-8 words and the window's strings.
inline QString fromStory(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string toStory(const QString &text) { return text.toStdString(); }

// The lines of a text or a box for a widget, which starts a new line at a line feed.
inline QString fromStory(const story::Lines &lines)
{
    QStringList text;
    for (const std::string &line : lines)
        text << fromStory(line);
    return text.join(u'\n');
}
