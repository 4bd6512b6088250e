/*
 * Defines the English menu captions, box texts and page name as inline constants, one shared
 * object each however many sources include them.
 */
#pragma once

#include <QString>

// The window's own words in English, typed once; the story's English is the
// terminal's transcript transcripts/happy_end.en.txt.
namespace golden::english {

inline const QString kTitle = QStringLiteral("Pi-Ko-Pa-Ro Mor-Ketta");
inline const QString kFileMenu = QStringLiteral("File");
inline const QString kSaveItem = QStringLiteral("Save");
inline const QString kLoadItem = QStringLiteral("Load");
inline const QString kStartOverItem = QStringLiteral("Start over");
inline const QString kExitItem = QStringLiteral("Exit");
inline const QString kHelpMenu = QStringLiteral("Help");
inline const QString kReadmeItem = QStringLiteral("README (requires IE3 or later)");
inline const QString kVersionItem = QStringLiteral("Version");
// The line breaks and the spaces that indent the second and third lines belong to the value, so an
// exact comparison needs them.
inline const QString kVersionBox = QStringLiteral("Pi-Ko-Pa-Ro Mor-Ketta\n         Ver.1.10\n 1998.9.27");
inline const QString kPage = QStringLiteral("readme.en.html");
// Repeats the file name in kPage; change both together.
inline const QString kPageMissing = QStringLiteral("readme.en.html was not found.");
inline const QString kNoSaveBox = QStringLiteral("There is no saved game.");

} // namespace golden::english
