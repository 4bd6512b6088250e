/*
 * Reads a tab-separated table from the program's resources on the first lookup and answers later
 * lookups from the same hash.
 */
#include "window/picture_descriptions.h"

#include <QFile>
#include <QHash>

namespace {

QHash<QString, QString> loadDescriptions()
{
    QHash<QString, QString> descriptions;
    QFile table(QStringLiteral(":/art/descriptions.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return descriptions;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line with no tab is skipped; of two lines with one name, the later wins.
        if (tab > 0)
            descriptions.insert(line.left(tab), line.mid(tab + 1));
    }
    return descriptions;
}

} // namespace

QString pictureDescription(const QString &name)
{
    static const QHash<QString, QString> descriptions = loadDescriptions();
    return descriptions.value(name);
}
