#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers the modal message boxes that open while it lives: records what each
// showed and presses its OK button, so that a test never blocks on one.
class MessageBoxAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QPixmap iconPixmap;
        QFont font;
    };

    // What is kept of each box: a long run keeps its words alone, since
    // every warning draws an icon of its own.
    enum class Keep { Everything, Words };

    explicit MessageBoxAnswerer(Keep keep = Keep::Everything);

    const QList<Seen> &seen() const { return boxes; }

private:
    void answer();

    Keep keep;
    QTimer poll;
    QList<Seen> boxes;
};
