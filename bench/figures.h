#pragma once

#include <QString>

#include <vector>

// The spread of repeated measurements of one thing.
struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> values);

// One row of a comparison: what the game took, what its floor took, and the
// ratio of the two taken pair by pair, so that a drift of the machine's
// speed during the runs moves both sides of each pair alike.
struct Comparison {
    std::vector<double> game;
    std::vector<double> floor;

    void add(double gameValue, double floorValue)
    {
        game.push_back(gameValue);
        floor.push_back(floorValue);
    }
};

// Prints the head of a Markdown table of comparisons in the given unit.
void printTableHead(const QString &what, const QString &unit);
void printTableRow(const QString &what, const Comparison &comparison, int decimals);
