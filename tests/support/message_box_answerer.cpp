/*
 * Polls on a 5 ms timer for a visible modal message box, notes what it shows, then closes it,
 * which ends the box's own event loop and lets the blocked caller go on.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(Keep keep) : keep(keep)
{
    // A box runs its own event loop, in which this timer keeps firing.
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    poll.start();
}

void MessageBoxAnswerer::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    const bool everything = keep == Keep::Everything;
    boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                  everything ? box->iconPixmap() : QPixmap(), everything ? box->font() : QFont()});
    // Recorded before this point because the click closes the box.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
