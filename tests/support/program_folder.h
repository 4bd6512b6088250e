#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary portable program folder, as the game finds it beside its
// program: the portable marker, and the asset folder "vorn" with one small
// picture for each name the game uses.
class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir.path(); }
    QString assetFolder() const;
    QString saveFilePath() const;

    bool saveFileExists() const;
    QByteArray saveFileBytes() const;
    void writeSaveFile(const QByteArray &bytes) const;

    // A small README page beside the program, for the README command to open.
    void writePage(const QString &name = QStringLiteral("readme.html")) const;

    void removeAssetFolder() const;
    // Makes it an installed game's folder, which the game never writes to.
    void removePortableMarker() const;
    void removePicture(const QString &name) const;

private:
    QTemporaryDir dir;
};
