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

    MessageBoxAnswerer();

    const QList<Seen> &seen() const { return boxes; }

private:
    void answer();

    QTimer poll;
    QList<Seen> boxes;
};
