// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle's rules side: the turn's notes, the report and the outlook in words, the CSV and the thinned lines.
#include "chronicle.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "catalogue.h"
#include "num.h"
#include "texts.h"

namespace zarvel {

namespace {

// Limits only the ages listed, not the number of dead: with 15 deaths the line says 15, lists 12
// ages and adds the text for more.
constexpr size_t kAgesShown = 12;

// Who can bring each of the four building resources, and what the colony needs to build it.
struct Producer {
    TResource resource;
    // Either kind counts as a standing producer, but only the first is priced when none stands. A
    // resource with one producer repeats it.
    std::array<TCellKind, 2> kinds;
};
// Food has no row, because outlook judges it separately by stock, income and granaries.
constexpr std::array<Producer, 4> kProducers = {{
    {rsDerevo, {ckLesopilka, ckLesopilka}},
    {rsKamen, {ckKamenolomny, ckRabpos}},
    {rsSchkura, {ckStorojka, ckStorojka}},
    {rsJelezo, {ckSchahta, ckRabpos}},
}};

struct Column {
    std::string_view name;
    // A pointer to the member lets encodeCsv and decodeCsv walk the same table, so writing and
    // reading cannot drift apart.
    int32_t YearRecord::*field;
};
// Names and order are the file format: decodeCsv compares the header exactly, so renaming, moving
// or adding a column makes files written earlier unreadable.
constexpr std::array<Column, 24> kColumns = {{
    {"year", &YearRecord::year},
    {"population", &YearRecord::population},
    {"working", &YearRecord::working},
    {"idle", &YearRecord::idle},
    {"children", &YearRecord::children},
    {"homeless", &YearRecord::homeless},
    {"food", &YearRecord::food},
    {"wood", &YearRecord::wood},
    {"stone", &YearRecord::stone},
    {"hides", &YearRecord::hides},
    {"iron", &YearRecord::iron},
    {"score", &YearRecord::score},
    {"born", &YearRecord::born},
    {"died", &YearRecord::died},
    {"born_homeless", &YearRecord::bornHomeless},
    {"hovels", &YearRecord::hovels},
    {"collapsed", &YearRecord::collapsed},
    {"famine", &YearRecord::famine},
    {"stolen_food", &YearRecord::stolenFood},
    {"stolen_wood", &YearRecord::stolenWood},
    {"stolen_stone", &YearRecord::stolenStone},
    {"stolen_hides", &YearRecord::stolenHides},
    {"stolen_iron", &YearRecord::stolenIron},
    {"food_lost", &YearRecord::foodLost},
}};

std::string num(int32_t v) { return std::to_string(v); }
std::string where(int32_t x, int32_t y) { return "(" + num(x + 1) + ":" + num(y + 1) + ")"; }
std::string kindName(int32_t kind) {
    // A kind outside the table gives a question mark instead of an index past the names.
    return kind >= 0 && kind < kCellKinds ? std::string(texts().cellKindNames[static_cast<size_t>(kind)]) : "?";
}

const ChronicleTexts& words() { return texts().chronicle; }
std::string_view resourceName(int k) { return words().resources[static_cast<size_t>(k)]; }

// The score's parts in their order: food, people, homeless, wood, stone, hides, iron.
std::string_view scorePartName(size_t part) {
    switch (part) {
        case 1: return words().people;
        case 2: return words().homeless;
        // Parts 3 to 6 are resources 1 to 4, hence the 2 taken off: part 3 is wood, part 6 iron.
        // Must match the order in which noteScore fills the parts.
        default: return resourceName(part == 0 ? rsFood : static_cast<int>(part) - 2);
    }
}

std::string joined(const std::vector<std::string>& parts, std::string_view sep = ", ") {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

}  // namespace

void truncateTo(Chronicle& chronicle, int32_t year) {
    // The given year itself stays; only later ones are dropped.
    std::erase_if(chronicle, [year](const YearRecord& r) { return r.year > year; });
}

void beginReport(YearReport& r, const Colony& g) {
    // Wipes the whole report, so this has to come before the other notes of the turn, and before
    // the turn changes the population and income copied below.
    r = YearReport{};
    r.year = g.gs.year;
    r.populationBefore = g.gs.population;
    r.income = g.gs.income;
    for (int32_t b = 0; b < g.buildingCount; ++b) {
        const TBuilding& bd = g.buildings[b];
        // The kind is used as an index into the totals, so a value outside the table is passed
        // over.
        if (bd.kind < 0 || bd.kind >= kCellKinds) continue;
        for (int k = 0; k < kResources; ++k) r.produced[bd.kind][k] = add(r.produced[bd.kind][k], bd.income[k]);
    }
    const GameState& s = g.gs;
    // Each colonist falls in one group with its own ration. With 50 colonists, 5 homeless and 10
    // children, the adults are 35 and eat 3500, the homeless 600 and the children 500, together
    // 4600.
    r.eatenAdults = mul(sub(sub(s.population, s.homeless), s.children), 100);
    r.eatenHomeless = mul(s.homeless, 120);
    r.eatenChildren = mul(s.children, 50);
}

void noteTheft(YearReport& r, const Resources& before, const Resources& after, int32_t thefts) {
    r.thefts = thefts;
    // Debt is not loot: a stock going from 30 to -5 counts as 30 stolen, and one already below
    // zero as nothing.
    for (int k = 0; k < kResources; ++k) r.stolen[k] = std::max(before[k], 0) - std::max(after[k], 0);
}

void noteScore(YearReport& r, const GameState& gs) {
    const Resources& s = gs.stock;
    // The divisions drop the remainder: 5250 food give 52 points, 120 wood give 2. The homeless
    // part is stored as a negative number, 5 of them as -75, so the parts can simply be added.
    r.scoreParts = {s[rsFood] / 100, mul(gs.population, 4), -mul(gs.homeless, 15), s[rsDerevo] / 50,
                    s[rsKamen] / 50, s[rsSchkura] / 30,     s[rsJelezo] / 15};
}

YearRecord recordOf(const Colony& g) {
    const GameState& s = g.gs;
    // Fills only what the colony itself can tell. Thefts, famine, collapses and the other events
    // of the turn keep their starting values until closeReport adds them.
    YearRecord y;
    y.year = s.year;
    y.population = s.population;
    y.working = s.workers;
    y.idle = s.idle;
    y.children = s.children;
    y.homeless = s.homeless;
    y.food = s.stock[rsFood];
    y.wood = s.stock[rsDerevo];
    y.stone = s.stock[rsKamen];
    y.hides = s.stock[rsSchkura];
    y.iron = s.stock[rsJelezo];
    y.score = s.score;
    y.born = s.born;
    y.died = s.died;
    return y;
}

void closeReport(YearReport& r, const Colony& g) {
    YearRecord& y = r.record;
    // Replaces the whole record, so it must precede the event fields below. Those are copied from
    // the report, which is why the thefts and other events have to be noted before closing.
    y = recordOf(g);
    y.bornHomeless = r.bornHomeless;
    y.hovels = r.hovels;
    y.collapsed = static_cast<int32_t>(r.collapses.size());
    y.famine = r.famine ? 1 : 0;
    y.stolenFood = r.stolen[rsFood];
    y.stolenWood = r.stolen[rsDerevo];
    y.stolenStone = r.stolen[rsKamen];
    y.stolenHides = r.stolen[rsSchkura];
    y.stolenIron = r.stolen[rsJelezo];
    y.foodLost = r.foodLost;
    r.extinct = g.gs.population <= 0;
}

// Works from the report alone, so the lines can be told again later in another language. It reads
// r.record for the new population, so closeReport must have run.
std::vector<std::string> reportLines(const YearReport& r) {
    const ChronicleTexts& t = words();
    std::vector<std::string> lines;
    lines.push_back(fill(t.year, {num(r.year)}));
    lines.push_back(fill(t.colonists, {num(r.populationBefore), num(r.record.population)}));

    bool produced = false;
    for (int k = 0; k < kResources; ++k) {
        std::vector<std::string> by;
        for (int32_t kind = 0; kind < kCellKinds; ++kind)
            if (r.produced[kind][k] != 0) by.push_back(kindName(kind) + " " + num(r.produced[kind][k]));
        if (by.empty()) continue;
        produced = true;
        lines.push_back(fill(t.produced, {resourceName(k), joined(by)}));
    }
    if (!produced) lines.push_back(std::string(t.nothingProduced));
    lines.push_back(fill(t.eaten, {num(add(add(r.eatenAdults, r.eatenHomeless), r.eatenChildren)), num(r.eatenAdults),
                                   num(r.eatenHomeless), num(r.eatenChildren)}));
    std::vector<std::string> change;
    for (int k = 0; k < kResources; ++k)
        change.push_back(std::string(resourceName(k)) + " " + (r.income[k] > 0 ? "+" : "") + num(r.income[k]));
    lines.push_back(fill(t.stockChange, {joined(change)}));

    // Once there was a theft, all resources are listed, including those with 0 stolen.
    if (r.thefts > 0) {
        std::vector<std::string> stolen;
        for (int k = 0; k < kResources; ++k) stolen.push_back(std::string(resourceName(k)) + " " + num(r.stolen[k]));
        lines.push_back(fill(t.stolen, {num(r.thefts), joined(stolen)}));
    }
    if (r.foodLost > 0) lines.push_back(fill(t.foodLost, {num(r.foodLost)}));

    const int32_t born = r.bornHoused + r.bornHomeless;
    if (born == 0) {
        lines.push_back(std::string(t.nobodyBorn));
    } else {
        // An empty text when every child was born housed, so the sentence about births closes
        // without the homeless part.
        const std::string homeless =
            r.bornHomeless > 0 ? fill(t.bornHomeless, {num(r.bornHomeless), num(r.hovels)}) : "";
        lines.push_back(fill(t.born, {num(born), num(r.bornHoused), homeless}));
    }
    if (r.deathAges.empty()) {
        lines.push_back(std::string(t.nobodyDied));
    } else {
        std::vector<std::string> ages;
        for (size_t i = 0; i < r.deathAges.size() && i < kAgesShown; ++i) ages.push_back(num(r.deathAges[i]));
        lines.push_back(fill(t.died, {num(static_cast<int32_t>(r.deathAges.size())), joined(ages),
                                      r.deathAges.size() > kAgesShown ? t.moreAges : std::string_view()}));
    }
    if (r.famine) lines.push_back(fill(t.famine, {num(kFamineLoss), num(r.famineYearsLost)}));
    if (!r.collapses.empty()) {
        std::vector<std::string> fallen;
        for (const Collapse& c : r.collapses) fallen.push_back(kindName(c.kind) + " " + where(c.x, c.y));
        lines.push_back(fill(t.collapsed, {joined(fallen)}));
    }
    std::vector<std::string> trades;
    for (size_t k = 0; k < r.newTrades.size(); ++k)
        if (r.newTrades[k] > 0) trades.push_back(std::string(t.newTrades[k]) + " " + num(r.newTrades[k]));
    if (!trades.empty()) lines.push_back(fill(t.newTradesAt16, {joined(trades)}));

    int32_t score = 0;
    std::string parts;
    for (size_t p = 0; p < r.scoreParts.size(); ++p) {
        // The total is added up from the parts shown, so the sum in the line matches its terms: 52
        // + 200 − 75 gives 177.
        score = add(score, r.scoreParts[p]);
        const int32_t v = r.scoreParts[p];
        // From the second part on, the sign becomes the operator and the number is printed without
        // it: -75 reads as " − 75". The first part has no operator and keeps its own sign.
        parts += (p == 0 ? "" : (v < 0 ? " − " : " + ")) + num(v < 0 && p > 0 ? -v : v) + " " +
                 std::string(scorePartName(p));
    }
    lines.push_back(fill(t.score, {num(score), parts}));
    if (r.extinct) lines.push_back(std::string(t.diedOut));
    return lines;
}

// A forecast that only reads the colony. The flag in each line is true for bad news and false for
// plain information.
std::vector<OutlookLine> outlook(const Colony& g) {
    const ChronicleTexts& t = words();
    std::vector<OutlookLine> out;
    const GameState& s = g.gs;
    // A colony without people gets an empty list instead of warnings.
    if (s.population <= 0) return out;

    // Buildings that reach their service life, round by round: a falling workshop's masters shorten the others'.
    std::vector<bool> falls(static_cast<size_t>(g.buildingCount), false);
    std::vector<std::string> fallen;
    // A repeat is needed because a fallen workshop takes its masters' years from the rest. Take a
    // workshop aged 44 of 45 with 5 masters and a house aged 18 of 23. In round one the workshop
    // falls and the house stands, 19 against 23. In round two the house has only 18 and falls too.
    // Here round counts the falls of one pass, and a pass without any ends the loop.
    for (int32_t lost = 0, round = 1; round > 0;) {
        round = 0;
        // Years lost in this pass are held back until the next, so the result does not depend on
        // the order of the list.
        int32_t lostNow = lost;
        for (int32_t b = 0; b < g.buildingCount; ++b) {
            const TBuilding& bd = g.buildings[b];
            // Compares next year's age, as the question is what the coming turn brings. Cemeteries
            // never fall, and the mark keeps a building from being counted twice.
            if (bd.kind == ckMogila || falls[static_cast<size_t>(b)] || add(bd.age, 1) < sub(bd.lifetime, lost))
                continue;
            falls[static_cast<size_t>(b)] = true;
            fallen.push_back(kindName(bd.kind) + " " + where(bd.x, bd.y));
            if (bd.kind == ckMasterskay) lostNow = add(lostNow, bd.workers);
            ++round;
        }
        lost = lostNow;
    }
    if (fallen.empty())
        out.push_back({std::string(t.nothingFalls), false});
    else
        out.push_back({fill(t.willFall, {joined(fallen)}), true});

    int32_t places = 0;
    for (int32_t b = 0; b < g.buildingCount; ++b) places = add(places, g.buildings[b].places);
    const int32_t housed = add(s.workers, s.idle);
    // Full is already bad news: 20 places for 20 people leave none free.
    if (housed >= places)
        out.push_back({fill(t.noPlaces, {num(places), num(housed)}), true});
    else
        out.push_back({fill(t.placesLeft, {num(places), num(housed), num(places - housed)}), false});

    const int32_t food = add(s.stock[rsFood], s.income[rsFood]);
    const int32_t keeps = mul(s.nZakroma, kGranaryKeeps);
    // The order matters: running out is tested before the granaries. Exactly as much food as they
    // keep is no loss, while without granaries any food above 0 is reported as lost.
    if (food <= 0) {
        out.push_back({fill(t.foodRunsOut, {num(kFamineLoss)}), true});
    } else if (food > keeps) {
        out.push_back({fill(t.foodLostNext, {num(food), num(keeps), num(food - keeps)}), true});
    } else {
        out.push_back({fill(t.foodNext, {num(food), num(keeps)}), false});
    }
    // Independent of the line before it, so a large stock that shrinks is mentioned as well.
    if (s.income[rsFood] < 0) out.push_back({fill(t.eatsMore, {num(s.income[rsFood])}), true});

    for (const Producer& p : kProducers) {
        // Zero income counts as nobody producing, even if a suitable building stands without
        // bringing anything.
        if (s.income[p.resource] > 0) continue;
        std::string missingNote;
        const CatalogueRow* row = catalogueByKind(p.kinds[0]);
        bool standing = false;
        for (int32_t b = 0; b < g.buildingCount; ++b)
            standing |= g.buildings[b].kind == p.kinds[0] || g.buildings[b].kind == p.kinds[1];
        if (!standing && row) {
            std::vector<std::string> missing;
            for (int k = 0; k < kResources; ++k)
                if (s.stock[k] < row->cost[k])
                    missing.push_back(std::string(resourceName(k)) + " " + num(row->cost[k]));
            if (!missing.empty()) missingNote = fill(t.missingForNew, {kindName(p.kinds[0]), joined(missing)});
        }
        out.push_back({fill(t.nobodyProduces, {resourceName(p.resource), missingNote}), true});
    }

    int32_t women = 0, due = 0;
    for (int32_t i = 0; i < s.population; ++i) {
        const TColonist& c = g.colonists[i];
        // Counts women who will be over 18 next year, so 18 is already enough today, and who are
        // not working.
        women += c.male == 0 && add(c.age, 1) > 18 && c.working == 0;
        due += add(c.age, 1) >= c.lifespan;
    }
    // Two are taken off, and never below zero: 5 women give 3, and 1 gives 0.
    out.push_back({fill(t.women, {num(women), num(std::max(0, women - 2))}), false});
    if (due > 0) out.push_back({fill(t.oldAge, {num(due)}), true});
    if (s.homeless > 0) out.push_back({fill(t.homelessSteal, {num(s.homeless)}), true});
    return out;
}

std::string encodeCsv(const Chronicle& chronicle) {
    std::string out;
    for (const Column& c : kColumns) {
        // Comparing addresses finds the first column, which works because c is a reference into
        // the table. It keeps a comma from opening the line.
        if (&c != kColumns.data()) out += ',';
        out += c.name;
    }
    out += '\n';
    for (const YearRecord& y : chronicle) {
        for (const Column& c : kColumns) {
            if (&c != kColumns.data()) out += ',';
            out += num(y.*c.field);
        }
        out += '\n';
    }
    return out;
}

// All or nothing: one bad field, line or year rejects the whole file, so a caller never receives
// half a chronicle.
std::optional<Chronicle> decodeCsv(std::string_view text) {
    if (text.size() > kMaxChronicleBytes) return std::nullopt;
    // Each call cuts one line off the front of text. An empty optional means the end, which
    // differs from an empty line; a carriage return before the newline is dropped.
    auto nextLine = [&text]() -> std::optional<std::string_view> {
        if (text.empty()) return std::nullopt;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    const auto header = nextLine();
    if (!header) return std::nullopt;
    std::string_view h = *header;
    if (h.starts_with("\xEF\xBB\xBF")) h.remove_prefix(3);  // a spreadsheet's byte-order mark
    // An empty chronicle encodes to the header and its newline. With that removed it is exactly
    // the line to expect, so the names need no second list.
    std::string expected = encodeCsv({});
    expected.pop_back();
    if (h != expected) return std::nullopt;

    Chronicle chronicle;
    while (const auto line = nextLine()) {
        // A usual final newline ends the loop by itself. An empty line gets here only if another
        // newline follows, and it is accepted only with nothing behind it.
        if (line->empty()) {
            if (text.empty()) break;  // one final newline
            return std::nullopt;
        }
        YearRecord y;
        std::string_view rest = *line;
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const size_t comma = rest.find(',');
            const std::string_view field = rest.substr(0, comma);
            // A comma must follow every field but the last, so a line with too few columns and one
            // with too many both fail here.
            if ((comma == std::string_view::npos) != (c + 1 == kColumns.size())) return std::nullopt;
            int32_t v = 0;
            const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
            // The number must fill the whole field: "12a", a leading space or plus sign, an empty
            // field and a value too large for 32 bits are all refused.
            if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
            y.*kColumns[c].field = v;
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
        // Years must strictly rise, so there are no duplicates and the last record is the newest,
        // which chronicleForOpened relies on.
        if (!chronicle.empty() && y.year <= chronicle.back().year) return std::nullopt;
        chronicle.push_back(y);
    }
    return chronicle;
}

Chronicle chronicleForOpened(const std::optional<Chronicle>& file, const Colony& g) {
    // The saved chronicle is used only if it ends in the colony's own year. Otherwise it belongs
    // to another state of the game, and a new one starts from a single record of today.
    if (file && !file->empty() && file->back().year == g.gs.year) return *file;
    return {recordOf(g)};
}

std::vector<Point> decimate(const std::vector<Point>& line, size_t maxPoints) {
    // Below 2 points there is no room for a lowest and a highest value, so the line is returned
    // whole.
    if (line.size() <= maxPoints || maxPoints < 2) return line;
    const size_t stretches = maxPoints / 2;
    // Rounded up, so the stretches never exceed their number: 101 points with a limit of 10 make 5
    // stretches of 21, the last with 17, and at most 10 points remain.
    const size_t per = (line.size() + stretches - 1) / stretches;
    std::vector<Point> out;
    out.reserve(maxPoints);
    for (size_t from = 0; from < line.size(); from += per) {
        const auto begin = line.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = line.begin() + static_cast<std::ptrdiff_t>(std::min(from + per, line.size()));
        // Keeping the lowest and the highest of each stretch preserves the peaks and dips that
        // taking every n-th point could miss.
        const auto [lo, hi] = std::minmax_element(begin, end, [](const Point& a, const Point& b) { return a.y < b.y; });
        if (lo == hi) {
            // Happens for a stretch of one point. In a flat one the search returns the first
            // lowest and the last highest, so both ends are kept.
            out.push_back(*lo);
        } else if (lo < hi) {
            out.push_back(*lo);
            out.push_back(*hi);
        } else {
            // The high came first here. The points must stay in their original order, or the drawn
            // line would run backwards.
            out.push_back(*hi);
            out.push_back(*lo);
        }
    }
    return out;
}

}  // namespace zarvel
