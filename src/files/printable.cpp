#include "files/printable.h"

namespace files {

QString printable(const QString &outside)
{
    QString shown;
    shown.reserve(outside.size());
    for (const QChar character : outside) {
        const char16_t code = character.unicode();
        // C0, DEL and C1: the controls that terminals act on.
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            shown += QLatin1String("\\x") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
        else
            shown += character;
    }
    return shown;
}

} // namespace files
