/*
 * Settles the language by early returns: the command line's choice, then the C locale's, with the
 * system's own list read only when neither decided.
 */
#include "language_choice.h"

#include <string>
#include <vector>

const story::Language &chooseLanguage(const CommandLine &command, const QLocale &system)
{
    if (command.language)
        return *command.language;
    if (system.language() == QLocale::C)
        return story::japanese();
    std::vector<std::string> preferences;
    for (const QString &name : system.uiLanguages())
        preferences.push_back(name.toStdString());
    return story::preferredLanguage(preferences);
}
