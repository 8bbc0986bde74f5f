// SPDX-License-Identifier: GPL-3.0-or-later
// The best ten colonies: what is kept of a colony that ended, the table's order, and its file.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

#include "game.h"

namespace zarvel::ui {

struct ColonySummary {
    int32_t bestScore = 0;
    int32_t bestScoreYear = 0;
    int32_t yearsLasted = 0;
    int32_t largestPopulation = 0;
    QDateTime ended;
    Ending ending = Ending::DiedOut;

    bool operator==(const ColonySummary&) const = default;
};

// Follows one colony from its start (a new game, or the state a file opened to) through its years.
class ColonyRecord {
public:
    void start(int32_t year, int32_t score, int32_t population);
    void follow(int32_t year, int32_t score, int32_t population);  // after each year; starts an empty record
    void clear() { started_ = false; }
    bool started() const { return started_; }
    ColonySummary end(Ending how, const QDateTime& when) const;

private:
    bool started_ = false;
    ColonySummary summary_;
};

constexpr int kBestColonies = 10;

// Best score first; a colony equal to one already there goes below it. Returns the place from 1, or 0 when
// the colony did not make the table.
int enterBestTen(QList<ColonySummary>& table, const ColonySummary& colony);

QString bestTenPath();  // best.tsv in the data folder

struct BestTenFile {
    QList<ColonySummary> table;
    bool damaged = false;
    QString setAside;  // where the damaged file was moved; empty if it could not be
};

// A damaged file is renamed beside itself, never deleted, and the table starts empty.
BestTenFile readBestTen();
bool writeBestTen(const QList<ColonySummary>& table);

QString endingText(Ending how);  // as the table shows it

}  // namespace zarvel::ui
