#include "floor_window.h"

#include "window/form1_layout.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>

FloorWindow::FloorWindow(const QString &assetFolder) : assetFolder(assetFolder)
{
    auto *client = new QWidget(this);
    client->setFixedSize(layout::kClientArea);
    setCentralWidget(client);

    QMenu *files = menuBar()->addMenu(QStringLiteral("ファイル"));
    for (const char *name : {"idsave", "idload", "idstr", "idend"})
        files->addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("README"));
    help->addAction(QStringLiteral("バージョン"));
    // Entering the game: the save is written, the title picture gives way
    // to a scene's and the text and the buttons show.
    connect(findChild<QAction *>(QStringLiteral("idstr")), &QAction::triggered, this, [this] {
        writeSave(QDir(this->assetFolder).filePath(QStringLiteral("floor.quenz")), kSaveOfTheGameSize);
        showPicture(QStringLiteral("noth"), layout::kImage1);
        textLabel->setText(QStringLiteral("　人は何故生きているのだろう。\n　生きる意味とは何だろう。 ▼"));
        for (QPushButton *button : verbs)
            button->setText(QString());
    });

    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(layout::kFontPoints);
    picture = new QLabel(client);
    textLabel = new QLabel(client);
    textLabel->setGeometry(layout::kLabel1);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setWordWrap(true);
    textLabel->setFont(font);
    const QRect places[] = {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kCommand4};
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        verbs[i] = new QPushButton(QStringLiteral("移動"), client);
        verbs[i]->setGeometry(places[i]);
        verbs[i]->setFont(font);
        // As the game's: a click gives no focus, so none moves when they go off.
        verbs[i]->setFocusPolicy(Qt::TabFocus);
    }
    showPicture(QStringLiteral("open"), layout::kImage2);
}

QImage FloorWindow::readScaled(const QString &path, const QSize &pixels)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool FloorWindow::writeSave(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void FloorWindow::showPicture(const QString &name, const QRect &geometry)
{
    picture->setGeometry(geometry);
    picture->setPixmap(QPixmap::fromImage(
        readScaled(QDir(assetFolder).filePath(name + ".vorn"), geometry.size())));
}
