#include "command_line.h"
#include "files/program_folder.h"
#include "language_choice.h"
#include "open_window.h"
#include "savefile/file_size_signal.h"
#include "scale_factor.h"
#include "system/display.h"
#include "terminal/text_front_end.h"

#include <QCoreApplication>

#include <string>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments);
    const story::Language &language = chooseLanguage(command);
    // Answered before the application exists, so that they need no display.
    if (const std::optional<int> exitCode = answerWithoutWindow(command, language))
        return *exitCode;
    // What both ways to play need: the names that the save's user folder is
    // found by, and a save past the file size limit failing rather than
    // killing the program.
    QCoreApplication::setApplicationName(QStringLiteral("morketta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORKETTA_VERSION));
    savefile::ignoreFileSizeSignal();
    if (command.text) {
        terminal::prepareStandardStreams();
        // No GUI application: no platform plugin is loaded, no display needed.
        QCoreApplication app(argc, argv);
        return TextFrontEnd(files::programFolder(), language).exec();
    }
    if (!displayAvailable())
        return answerWithoutDisplay(QString::fromLocal8Bit(argv[0]));
    // Qt reads its scale when the application starts; a whole factor keeps
    // every pixel of the small window sharp.
    if (command.scale != 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(command.scale));
    else
        dropUnusableScaleFactor();
    const std::string languageCode(language.code());
    return playInWindow(argc, argv, {files::programFolder(), languageCode.c_str(), command.speak});
}
