/*
 * Collects notifications as Qt reports them to assistive technology. The handler must be installed
 * and accessibility active before a notice appears. The list is shared by the whole process, so
 * earlier notices stay in it until a caller clears it.
 */
#include "heard_notices.h"

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

void recordNotice(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    if (QAccessibleInterface *shown = event->accessibleInterface(); shown && shown->role() == QAccessible::Notification)
        heardNotices() << shown->text(QAccessible::Name);
}

} // namespace

QStringList &heardNotices()
{
    static QStringList heard;
    return heard;
}

void listenAsAScreenReader()
{
    QAccessible::installUpdateHandler(recordNotice);
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
}
