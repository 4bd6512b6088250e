#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one seam between the session's UTF-8 words and the window's strings.
inline QString fromStory(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string toStory(const QString &text) { return text.toStdString(); }

// A story text for a widget that starts a new line at a line feed, where the
// story starts one at a carriage return.
inline QString fromStoryLines(std::string_view text) { return fromStory(text).replace(u'\r', u'\n'); }
