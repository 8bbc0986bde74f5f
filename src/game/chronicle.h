// SPDX-License-Identifier: GPL-3.0-or-later
// The colony's chronicle: what a year did, a row for every year, the outlook for the next one, and its CSV.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state.h"

namespace zarvel {

// One year as the chronicle keeps it: a row of its CSV.
struct YearRecord {
    int32_t year = 0;
    int32_t population = 0, working = 0, idle = 0, children = 0, homeless = 0;
    int32_t food = 0, wood = 0, stone = 0, hides = 0, iron = 0;
    int32_t score = 0, born = 0, died = 0, bornHomeless = 0, hovels = 0, collapsed = 0, famine = 0;
    int32_t stolenFood = 0, stolenWood = 0, stolenStone = 0, stolenHides = 0, stolenIron = 0, foodLost = 0;

    bool operator==(const YearRecord&) const = default;
};

// The rows in year order; a value, so it can be copied and cut back with the years it keeps.
using Chronicle = std::vector<YearRecord>;

// Keeps the rows up to and including `year`.
void truncateTo(Chronicle& chronicle, int32_t year);

struct Collapse {
    int32_t kind = 0, x = 0, y = 0;
};

// What the year turn wrote while it ran; the turn fills it only when given one, and changes nothing for it.
struct YearReport {
    int32_t year = 0;
    int32_t populationBefore = 0;
    std::array<Resources, kCellKinds> produced{};  // the year's income by building kind
    Resources income{};                            // what the year added to the stock
    int32_t eatenAdults = 0, eatenHomeless = 0, eatenChildren = 0;
    std::vector<Collapse> collapses;
    std::vector<int32_t> deathAges;
    int32_t famineYearsLost = 0;  // from every life together; 0 when no famine
    bool famine = false;
    std::array<int32_t, 4> newTrades{};  // ploughmen, woodcutters, stonecutters, hunters
    int32_t thefts = 0;
    Resources stolen{};  // what actually left the stock
    int32_t bornHoused = 0, bornHomeless = 0, hovels = 0;
    int32_t foodLost = 0;                 // above what the granaries keep
    std::array<int32_t, 7> scoreParts{};  // food, people, homeless, wood, stone, hides, iron
    bool extinct = false;
    YearRecord record;  // the colony at the year's end
};

// The turn's notes, each where the year does the thing it tells of.
void beginReport(YearReport& r, const Colony& g);
void noteTheft(YearReport& r, const Resources& before, const Resources& after, int32_t thefts);
void noteScore(YearReport& r, const GameState& gs);
void closeReport(YearReport& r, const Colony& g);

// The row a colony shows on its own, without a report: an opened game's first year.
YearRecord recordOf(const Colony& g);

// The report in the player's words, one line each.
std::vector<std::string> reportLines(const YearReport& r);

struct OutlookLine {
    std::string text;
    bool warning = false;
};

// What the next turn will do, read from the colony alone: no draw, no change.
std::vector<OutlookLine> outlook(const Colony& g);

// The chronicle file beside a save: a header row, then one row a year, UTF-8, commas, '\n'.
std::string encodeCsv(const Chronicle& chronicle);
// Nothing for anything this game would not have written: another header, a short or long row, a word, a number
// out of range, years not rising.
std::optional<Chronicle> decodeCsv(std::string_view text);
constexpr size_t kMaxChronicleBytes = 64u << 20;

// The chronicle an opened game starts with: the file's when its last year is the game's year, else the year alone.
Chronicle chronicleForOpened(const std::optional<Chronicle>& file, const Colony& g);

// The file beside a save: FILE.zrv gives FILE.zrv.csv.
inline std::string chronicleFileFor(const std::string& savePath) { return savePath + ".csv"; }

// At most `maxPoints` (x, y) points of a line, keeping each stretch's lowest and highest in their order.
struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
std::vector<Point> decimate(const std::vector<Point>& line, size_t maxPoints);

}  // namespace zarvel
