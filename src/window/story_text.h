#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one seam between the session's UTF-8 words and the window's strings.
inline QString fromStory(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string toStory(const QString &text) { return text.toStdString(); }
