#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr std::size_t kNoticesKept = 8;

// A notice draws nothing and lets every click through to what lies under it.
class Notice : public QWidget {
    Q_OBJECT

public:
    Notice(const QString &message, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("notice"));
        setAccessibleName(message);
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

void Announcer::announce(const QString &message)
{
    if (message.isEmpty())
        return;
    auto *notice = new Notice(message, stage);
    notice->lower();
    notice->show();
    notices.emplace_back(notice);
    while (notices.size() > kNoticesKept) {
        delete notices.front();
        notices.pop_front();
    }
}

#include "announcer.moc"
