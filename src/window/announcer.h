#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>

class QWidget;

// Tells a screen reader each new step of the story, in the session's words.
// Screen readers do not speak
// a changed label that has no focus, but they do speak a notification that
// appears; so each step shows a fresh notice, invisible and without focus.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The notices live on stage, which must be on screen for them to be seen.
    explicit Announcer(QWidget *stage);

    void announce(const QString &message);

private:
    QWidget *stage;
    // A notice that vanished before the screen reader asked for its text
    // would be lost, so the last few stay.
    std::deque<QPointer<QWidget>> notices;
};
