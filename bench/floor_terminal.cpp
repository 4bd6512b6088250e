// The floor program that the terminal game's piped road is measured against:
// bare Qt Core that answers each line it reads with the bytes the game
// printed for it, and writes the save where the game writes it, at the first
// line (Start over) and at the end (the save as the game ends).
// Usage: bench_floor_terminal <game's output>
// The game's output is cut after each prompt: the piece before the first
// prompt's end is printed at start, then one piece for each line read.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr QByteArrayView kPrompt = "> ";
// The fresh save of Start over, as the game writes it.
constexpr QByteArrayView kFreshSave = " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

bool save(const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kFreshSave.data(), kFreshSave.size()) == kFreshSave.size()
           && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bench_floor_terminal <game's output>\n", stderr);
        return 2;
    }
    QFile recorded(QString::fromLocal8Bit(argv[1]));
    if (!recorded.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray output = recorded.readAll();
    const QString savePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vorn/sp.quenz"));

    QFile in, out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    qsizetype from = 0;
    const auto printNextPiece = [&] {
        const qsizetype prompt = output.indexOf(kPrompt, from);
        const qsizetype to = prompt < 0 ? output.size() : prompt + kPrompt.size();
        out.write(output.constData() + from, to - from);
        from = to;
    };
    printNextPiece();
    for (bool first = true; !in.readLine().isEmpty(); first = false) {
        if (first && !save(savePath))
            return 1;
        printNextPiece();
    }
    out.write(output.constData() + from, output.size() - from);
    return save(savePath) ? 0 : 1;
}
