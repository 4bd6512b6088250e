/*
 * Puts prepared story answers on screen in a window whose title and game frames share one place.
 * setNext stores an answer; a button, the text, the title picture or a File command then reaches
 * takeNext, which reads the save first if asked and hands the answer to perform. perform changes
 * just the parts the answer carries. Pictures go through showPicture to a PictureView, which keeps
 * them decoded and scaled. A missing picture, or a save that cannot be read or written, ends the
 * program through qFatal.
 */
#include "floor_window.h"

#include "files/file_identity.h"
#include "story/pictures.h"
#include "story/texts.h"
#include "window/form1_layout.h"
#include "window/game_font.h"
#include "window/verb_button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QWidget *createFrame(QWidget *parent, const QRect &geometry, const QColor &colour)
{
    auto *frame = new QWidget(parent);
    frame->setGeometry(geometry);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

class FloorWindow::PictureView : public QWidget {
public:
    PictureView(bool bordered, QWidget *parent) : QWidget(parent), bordered(bordered) {}

    // The border takes one pixel on each side: a bordered view of 100 by 80 leaves 98 by 78 for
    // the picture, starting at (1, 1).
    QRect inside() const { return bordered ? rect().adjusted(1, 1, -1, -1) : rect(); }

    // The picture in the file at path, scaled to the view's pixels; a file
    // shown before and unchanged since costs a look at it, as in the game.
    void showFile(const QString &path)
    {
        // Looked up before the decoding: a file replaced meanwhile leaves the older identity
        // beside its picture, so the next call sees a difference and decodes again.
        const std::optional<files::FileIdentity> identity = files::identityOf(path);
        if (!identity)
            qFatal("floor: no picture %s", qPrintable(path));
        // A path not shown before gets an entry with a zeroed identity, which the comparison then
        // sends to the decoder. Entries are keyed by path alone, so the view needs its final size
        // before the first call; a later resize would not rescale what is kept.
        Kept &kept = shown[path];
        if (kept.identity != *identity) {
            QImageReader reader(path);
            // The .vorn ending names no image format to Qt, so the bytes decide.
            reader.setDecideFormatFromContent(true);
            const qreal ratio = devicePixelRatioF();
            // At a ratio of 2, an inside of 200 by 100 keeps a 400 by 200 image, which
            // setDevicePixelRatio makes draw at 200 by 100 again. A file that does not decode
            // leaves a null image, which paintEvent skips.
            kept.picture = reader.read().scaled((QSizeF(inside().size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
            kept.picture.setDevicePixelRatio(ratio);
            kept.identity = *identity;
        }
        picture = kept.picture;
        update();
    }

    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!picture.isNull())
            painter.drawImage(inside().topLeft(), picture);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // hence the shortening: in a view 100 wide the side lines fall on columns 0 and 99.
        if (bordered) {
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // scenePicture is given no handler, and calling an empty std::function would throw.
        if (clicked && event->button() == Qt::LeftButton)
            clicked();
    }

private:
    struct Kept {
        files::FileIdentity identity;
        QImage picture;
    };

    QImage picture;
    QHash<QString, Kept> shown;
    bool bordered;
};

namespace {

// The text area: a plain label that takes clicks.
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (clicked && event->button() == Qt::LeftButton)
            clicked();
    }
};

} // namespace

FloorWindow::FloorWindow(const QString &programFolder)
    : assetFolder(QDir(programFolder).filePath(QStringLiteral("vorn")))
{
    // The game's own words: the floor is measured against the Japanese game.
    setWindowTitle(fromUtf8(story::texts::kGameTitle.japanese));
    setWindowIcon(QIcon(QStringLiteral(":/icon/viza.xpm")));
    const QFont font = gameFont();

    menuBar()->setFont(font);
    QMenu *files = menuBar()->addMenu(fromUtf8(story::texts::kFileMenu.japanese));
    files->setFont(font);
    const std::pair<std::string_view, const char *> commands[] = {
        {story::texts::kSaveItem.japanese, "idsave"}, {story::texts::kLoadItem.japanese, "idload"},
        {story::texts::kStartOverItem.japanese, "idstr"}, {story::texts::kExitItem.japanese, "idend"}};
    for (const auto &[caption, name] : commands) {
        QAction *action = files->addAction(fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, &FloorWindow::takeNext);
    }
    files->actions().at(0)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    files->actions().at(1)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    files->actions().at(3)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Inserted after the shortcuts are set by index, since it moves the exit item from 3 to 4.
    files->insertSeparator(files->actions().at(3));
    QMenu *help = menuBar()->addMenu(fromUtf8(story::texts::kHelpMenu.japanese));
    help->setFont(font);
    help->addAction(fromUtf8(story::texts::kReadmeItem.japanese));
    help->addAction(fromUtf8(story::texts::kVersionItem.japanese));

    auto *client = createFrame(this, QRect(QPoint(), layout::kClientArea), layout::kWindowBackground);
    client->setFixedSize(layout::kClientArea);
    setCentralWidget(client);

    gameScreen = createFrame(client, layout::kFrame, layout::kGameBackground);
    scenePicture = new PictureView(false, gameScreen);
    scenePicture->setGeometry(layout::kImage1);
    auto *label = new ClickableLabel(gameScreen);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(layout::kLabel1);
    // Without this QLabel guesses the format, and story text that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, layout::kTextBackground);
    label->setPalette(labelPalette);
    label->setAutoFillBackground(true);
    label->clicked = [this] { takeNext(); };
    text = label;
    // Above the label where they overlap, as in the game.
    const QRect places[] = {layout::kCommand1, layout::kCommand2, layout::kCommand3, layout::kCommand4};
    // Counts down to 0 without the unsigned index wrapping in the body. Later siblings lie on top,
    // so Command1, made last, is above the other buttons. places has four entries, so verbs may
    // hold no more.
    for (std::size_t i = verbs.size(); i-- > 0;) {
        verbs[i] = new VerbButton(fromUtf8(story::texts::kCreatedCaptions[i].japanese), gameScreen);
        verbs[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        verbs[i]->setGeometry(places[i]);
        verbs[i]->setFont(font);
        QPalette palette = verbs[i]->palette();
        palette.setColor(QPalette::Button, layout::kButtonFace);
        verbs[i]->setPalette(palette);
        verbs[i]->setFocusPolicy(Qt::TabFocus);
        connect(verbs[i], &QPushButton::clicked, this, &FloorWindow::takeNext);
    }

    titleScreen = createFrame(client, layout::kFrame, layout::kTitleBackground);
    titlePicture = new PictureView(true, titleScreen);
    titlePicture->setObjectName(QStringLiteral("Image2"));
    titlePicture->setGeometry(layout::kImage2);
    titlePicture->clicked = [this] { takeNext(); };

    gameScreen->hide();
    showPicture(titlePicture, std::string(story::kTitlePicture));
    // Holds the window to the size that its fixed client area and menu bar ask for, so it cannot
    // be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The answer is copied and stays until the next call, so repeated clicks perform it again.
void FloorWindow::setNext(const story::Answer &answer, bool readsSave)
{
    next = answer;
    nextReadsSave = readsSave;
}

void FloorWindow::takeNext()
{
    // The bytes read are dropped: what appears comes from next, not from the save. An empty save
    // counts as unreadable.
    if (nextReadsSave) {
        QFile file(saveFile());
        if (!file.open(QIODevice::ReadOnly) || file.read(4096).isEmpty())
            qFatal("floor: cannot read %s", qPrintable(saveFile()));
    }
    perform(next);
}

void FloorWindow::perform(const story::Answer &answer)
{
    if (answer.frame) {
        const bool game = *answer.frame == story::Frame::Game;
        gameScreen->setVisible(game);
        titleScreen->setVisible(!game);
    }
    if (answer.save) {
        // QSaveFile writes to a temporary file and puts it in place on commit, which runs only
        // after the whole write succeeded; until then the earlier save stays whole.
        QSaveFile file(saveFile());
        const QByteArray bytes = QByteArray::fromStdString(*answer.save);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            qFatal("floor: cannot write %s", qPrintable(saveFile()));
    }
    const story::ScreenUpdate &update = answer.update;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        if (update.buttons[i].caption)
            verbs[i]->setText(fromUtf8(*update.buttons[i].caption));
        if (update.buttons[i].enabled)
            verbs[i]->setEnabled(*update.buttons[i].enabled);
    }
    if (update.picture)
        showPicture(scenePicture, *update.picture);
    if (update.text) {
        // A carriage return starts the second line.
        QString shown = fromUtf8(*update.text);
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text->setText(shown);
    }
}

void FloorWindow::showPicture(PictureView *view, const std::string &name)
{
    view->showFile(QDir(assetFolder).filePath(QString::fromStdString(name) + QStringLiteral(".vorn")));
}

QString FloorWindow::saveFile() const { return QDir(assetFolder).filePath(QStringLiteral("sp.quenz")); }
