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
    Seen seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    if (keep == Keep::Everything) {
        seen.iconPixmap = box->iconPixmap();
        seen.font = box->font();
    }
    boxes.append(seen);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
