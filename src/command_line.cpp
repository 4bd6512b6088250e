#include "command_line.h"

#include <cstdio>

namespace {

constexpr int kFewestScale = 1;
constexpr int kMostScale = 4;
// The exit code GNU programs give for a command line they cannot use.
constexpr int kUsageExitCode = 2;
constexpr int kNoDisplayExitCode = 1;

constexpr char kHelp[] = "Usage: morketta [--scale N] [--speak]\n"
                         "  or:  morketta --text\n"
                         "Play ぴ・こ・ぱ・ろ　モル・ケッタ, a small point-and-click adventure in Japanese.\n"
                         "\n"
                         "      --scale N  open the window N times larger (N is 1, 2, 3 or 4)\n"
                         "      --speak    read every text aloud in the game's own voice (V switches it)\n"
                         "      --text     play in this terminal, line by line, without a window\n"
                         "      --help     display this help and exit\n"
                         "      --version  output version information and exit\n"
                         "\n"
                         "A portable game folder (one with portable.txt) saves in vorn/sp.quenz beside\n"
                         "the program when it may write there; an installed game saves in the user's\n"
                         "data folder. The window and --text share the save. See morketta(6).\n";

constexpr char kNoDisplay[] = "morketta: no display to open the window on; 'morketta --text' plays in this terminal\n";

CommandLine refuse(const QString &why) { return {.action = CommandLine::Action::Refuse, .refusal = why}; }

CommandLine withScale(CommandLine command, const QString &value)
{
    bool isNumber = false;
    const int scale = value.toInt(&isNumber);
    if (!isNumber || scale < kFewestScale || scale > kMostScale)
        return refuse(QStringLiteral("invalid scale '%1' (give 1, 2, 3 or 4)").arg(value));
    command.scale = scale;
    return command;
}

void print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    const QString scaleOption = QStringLiteral("--scale");
    const QString scaleWithValue = scaleOption + u'=';
    CommandLine command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help"))
            return {.action = CommandLine::Action::PrintHelp};
        if (argument == QLatin1String("--version"))
            return {.action = CommandLine::Action::PrintVersion};
        if (argument == QLatin1String("--text")) {
            command.text = true;
        } else if (argument == scaleOption) {
            if (i + 1 == arguments.size())
                return refuse(QStringLiteral("option '--scale' requires an argument"));
            command = withScale(command, arguments.at(++i));
        } else if (argument.startsWith(scaleWithValue)) {
            command = withScale(command, argument.mid(scaleWithValue.size()));
        } else if (argument == QLatin1String("--speak")) {
            command.speak = true;
        } else if (argument.startsWith(u'-') && argument != QLatin1String("-")) {
            return refuse(QStringLiteral("unrecognized option '%1'").arg(argument));
        } else {
            return refuse(QStringLiteral("extra operand '%1'").arg(argument));
        }
        if (command.action == CommandLine::Action::Refuse)
            return command;
    }
    return command;
}

std::optional<int> answerWithoutWindow(const CommandLine &command)
{
    switch (command.action) {
    case CommandLine::Action::Play:
        return std::nullopt;
    case CommandLine::Action::PrintHelp:
        print(stdout, QString::fromUtf8(kHelp));
        return 0;
    case CommandLine::Action::PrintVersion:
        print(stdout, QStringLiteral("morketta " MORKETTA_VERSION "\n"));
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, QStringLiteral("morketta: %1\nTry 'morketta --help' for more information.\n").arg(command.refusal));
        return kUsageExitCode;
    }
    return std::nullopt;
}

int answerWithoutDisplay()
{
    print(stderr, QString::fromUtf8(kNoDisplay));
    return kNoDisplayExitCode;
}
