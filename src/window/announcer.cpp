#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A notice draws nothing and lets every click through to what lies under it.
class Notice : public QWidget {
    Q_OBJECT

public:
    explicit Notice(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("notice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

QAccessibleInterface *noticeInterface(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *stage) : QObject(stage), stage(stage)
{
    static const bool installed = (QAccessible::installFactory(noticeInterface), true);
    Q_UNUSED(installed);
}

bool Announcer::heard() { return QAccessible::isActive(); }

void Announcer::announce(const QString &message)
{
    if (message.isEmpty() || !heard())
        return;
    QWidget *&notice = notices[next];
    next = (next + 1) % notices.size();
    if (!notice) {
        notice = new Notice(stage);
        notice->setAccessibleName(message);
        notice->lower();
        notice->show();
        return;
    }
    notice->setAccessibleName(message);
    // The notice shows already: showing it again, as far as the screen reader
    // can tell, costs no widget and no painting.
    QAccessibleEvent appears(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appears);
}

#include "announcer.moc"
