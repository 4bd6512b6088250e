/*
 * Turns paired timings into rows of a Markdown table. printTableRow reduces the game's values, the
 * floor's and their ratios to a Spread each through spreadOf, and spreadText formats it.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>

Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    // Sorts its own copy, so the caller's values keep the order that pairs them.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

namespace {

QString spreadText(const Spread &spread, int decimals)
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(spread.median, 0, 'f', decimals)
        .arg(spread.min, 0, 'f', decimals)
        .arg(spread.max, 0, 'f', decimals);
}

} // namespace

void printTableHead(const QString &what, const QString &unit)
{
    std::printf("| %s | game, %s: median (min–max) | floor, %s | game ÷ floor |\n", qPrintable(what),
                qPrintable(unit), qPrintable(unit));
    std::printf("|---|---:|---:|---:|\n");
}

void printTableRow(const QString &what, const Comparison &comparison, int decimals)
{
    // The last column is the median of the ratios, not the ratio of the medians: games 10, 30, 20
    // over floors 10, 10, 20 give 1, 3, 1, so 1 and not 2.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < comparison.game.size() && i < comparison.floor.size(); ++i)
        ratios.push_back(comparison.floor[i] > 0 ? comparison.game[i] / comparison.floor[i] : 0);
    std::printf("| %s | %s | %s | %s |\n", qPrintable(what),
                qPrintable(spreadText(spreadOf(comparison.game), decimals)),
                qPrintable(spreadText(spreadOf(comparison.floor), decimals)),
                qPrintable(spreadText(spreadOf(ratios), 3)));
    std::fflush(stdout);
}
