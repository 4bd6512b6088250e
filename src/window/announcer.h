#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

class QWidget;

// Tells a screen reader each new step of the story, in the session's words.
// Screen readers do not speak a changed label that has no focus, but they do
// speak a notification that appears; so each step shows a notice, invisible
// and without focus, that carries the words as its name.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The notices live on stage, which must stay on screen for them to be seen.
    explicit Announcer(QWidget *stage);

    void announce(const QString &message);
    // Whether a screen reader is there to hear a notice.
    static bool heard();

private:
    // A screen reader asks for a notice's name some time after it appeared;
    // a notice is taken again only after all the others, by when its last
    // words have long been read. Renaming one tells the screen reader to
    // forget the name it may hold.
    static constexpr std::size_t kNotices = 8;

    QWidget *stage;
    std::array<QWidget *, kNotices> notices{};
    std::size_t next = 0;
};
