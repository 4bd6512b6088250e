/*
 * Checks QT_SCALE_FACTOR in the environment and unsets it when it cannot be used, so that Qt later
 * finds none; an unset or empty variable is left alone without a warning.
 */
#include "scale_factor.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

void dropUnusableScaleFactor()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (factor.isEmpty())
        return;
    bool isNumber = false;
    // Parsed by the C locale: 1.5 is a number, 1,5 is not.
    const double scale = factor.toDouble(&isNumber);
    // A nan fails both comparisons.
    if (isNumber && scale >= kFewestScale && scale <= kMostScale)
        return;
    qunsetenv("QT_SCALE_FACTOR");
    const QString warning = QStringLiteral("morketta: ignoring QT_SCALE_FACTOR '%1' (give a number from %2 to %3)\n")
                                .arg(QString::fromLocal8Bit(factor))
                                .arg(kFewestScale)
                                .arg(kMostScale);
    std::fputs(warning.toLocal8Bit().constData(), stderr);
}
