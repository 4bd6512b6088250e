/*
 * Reads the arguments from left to right into a CommandLine, then answers those that start no
 * game. readCommandLine hands an option's value to withScale or withLanguage, which return the
 * command with the value set, or a refusal. The first --help, --version or refusal ends the
 * reading, so order matters. answerWithoutWindow prints the result and gives the exit code;
 * answerWithoutDisplay points to play in the terminal instead.
 */
#include "command_line.h"

#include "files/printable.h"
#include "scale_factor.h"
#include "story/texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

// The exit code GNU programs give for a command line they cannot use.
constexpr int kUsageExitCode = 2;
constexpr int kNoDisplayExitCode = 1;


// Starts from a fresh CommandLine, so options read before, the language included, are gone.
CommandLine refuse(const QString &why) { return {.action = CommandLine::Action::Refuse, .refusal = why}; }

CommandLine withScale(CommandLine command, const QString &value)
{
    // Needed beside the number because toInt gives 0 for what it cannot read, such as 2x, an empty
    // value or one too large for int.
    bool isNumber = false;
    const int scale = value.toInt(&isNumber);
    if (!isNumber || scale < kFewestScale || scale > kMostScale)
        return refuse(QStringLiteral("invalid scale '%1' (give a whole number from %2 to %3)")
                          .arg(files::printable(value))
                          .arg(kFewestScale)
                          .arg(kMostScale));
    command.scale = scale;
    return command;
}

CommandLine withLanguage(CommandLine command, const QString &code)
{
    command.language = story::languageOf(code.toStdString());
    if (!command.language)
        return refuse(QStringLiteral("unknown language '%1' (give %2)")
                          .arg(files::printable(code), QString::fromStdString(story::languageCodes())));
    return command;
}

// An option that takes a value, as "--name value" or "--name=value".
struct ValuedOption {
    QString name;
    CommandLine (*take)(CommandLine, const QString &);
};

void print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// A word as a POSIX shell reads it back: quoted unless it is plainly one word.
QString shellWord(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:=@%-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    // Nothing can be escaped inside single quotes, so a quote closes them, stands escaped and
    // opens them again: it's becomes 'it'\''s'. An empty word comes here too and becomes ''.
    return u'\'' + QString(word).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    const ValuedOption valued[] = {{QStringLiteral("--scale"), withScale}, {QStringLiteral("--lang"), withLanguage}};
    CommandLine command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A --lang before this chooses the language of the help; one after it is not read.
        if (argument == QLatin1String("--help"))
            return {.action = CommandLine::Action::PrintHelp, .language = command.language};
        if (argument == QLatin1String("--version"))
            return {.action = CommandLine::Action::PrintVersion};
        if (argument == QLatin1String("--text")) {
            command.text = true;
            continue;
        }
        if (argument == QLatin1String("--speak")) {
            command.speak = true;
            continue;
        }
        // The = is part of the test, so --scaled is not taken for --scale and is refused as
        // unrecognized.
        const auto option = std::find_if(std::begin(valued), std::end(valued), [&](const ValuedOption &o) {
            return argument == o.name || argument.startsWith(o.name + u'=');
        });
        if (option != std::end(valued)) {
            // In --scale=3 the name has 7 characters, so the value starts at index 8. With
            // --scale= the value is empty, and withScale refuses it.
            if (argument != option->name) {
                command = option->take(command, argument.mid(option->name.size() + 1));
            } else if (i + 1 == arguments.size()) {
                return refuse(QStringLiteral("option '%1' requires an argument").arg(option->name));
            } else {
                // The next argument is the value whatever it looks like: --scale --text gives
                // withScale the word --text, which it refuses.
                command = option->take(command, arguments.at(++i));
            }
        } else if (argument.startsWith(u'-') && argument != QLatin1String("-")) {
            return refuse(QStringLiteral("unrecognized option '%1'").arg(files::printable(argument)));
        } else {
            return refuse(QStringLiteral("extra operand '%1'").arg(files::printable(argument)));
        }
        // Returned at once, or a later --help would replace the refusal.
        if (command.action == CommandLine::Action::Refuse)
            return command;
    }
    return command;
}

std::optional<int> answerWithoutWindow(const CommandLine &command, const story::Language &language)
{
    switch (command.action) {
    case CommandLine::Action::Play:
        return std::nullopt;
    case CommandLine::Action::PrintHelp:
        print(stdout, QString::fromStdString(language.say(story::texts::kHelp, story::languageCodes())));
        return 0;
    case CommandLine::Action::PrintVersion:
        print(stdout, QStringLiteral("morketta " MORKETTA_VERSION "\n"));
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, QStringLiteral("morketta: %1\nTry 'morketta --help' for more information.\n").arg(command.refusal));
        return kUsageExitCode;
    }
    // Each Action returns above; this is for a value outside the enumeration.
    return std::nullopt;
}

int answerWithoutDisplay(const QString &program)
{
    // Started by its name, the shell found it on PATH; by a path, that path
    // starts it again from the same folder.
    const QString command = shellWord(program.isEmpty() ? QStringLiteral("morketta") : program);
    print(stderr, QStringLiteral("morketta: no display to open the window on; play in this terminal with: %1 --text\n")
                      .arg(command));
    return kNoDisplayExitCode;
}
