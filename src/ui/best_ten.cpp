// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping score of ended colonies: one tab-separated line per colony, written through the safe write.
#include "best_ten.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <span>

#include "autosave.h"
#include "file_io.h"
#include "qtext.h"

namespace zarvel::ui {

namespace {

// Ties an ending to its word in the file. Each ending that can be saved needs a row: writeBestTen
// uses the row it finds without a check, and parseLine refuses an unknown word.
struct EndingName {
    Ending ending;
    const char* key;  // in the file
};
constexpr EndingName kEndings[] = {
    {Ending::DiedOut, "died"},
    {Ending::NewGame, "new"},
};

// Must match the columns that writeBestTen puts out; a line with more or fewer is refused.
constexpr int kFields = 6;
constexpr qint64 kMaxFileBytes = 64 * 1024;  // ten short lines; anything longer is not ours

// Nothing comes back for an empty field, for text that is no whole number, or for one too large
// for an int.
std::optional<int32_t> number(const QString& field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? std::optional<int32_t>(value) : std::nullopt;
}

std::optional<ColonySummary> parseLine(const QString& line) {
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != kFields) return std::nullopt;
    const auto score = number(f[0]), year = number(f[1]), years = number(f[2]), people = number(f[3]);
    const QDateTime when = QDateTime::fromString(f[4], Qt::ISODate);
    const auto ending = std::find_if(std::begin(kEndings), std::end(kEndings),
                                     [&](const EndingName& e) { return f[5] == QLatin1String(e.key); });
    // One bad field refuses the whole line, so no summary is ever half filled.
    if (!score || !year || !years || !people || !when.isValid() || ending == std::end(kEndings)) return std::nullopt;
    return ColonySummary{*score, *year, *years, *people, when, ending->ending};
}

std::optional<QList<ColonySummary>> parseTable(const QByteArray& bytes) {
    QList<ColonySummary> table;
    // Each line ends in a newline, so the split leaves an empty last part, which is skipped. An
    // empty file is thus a valid, empty table.
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto colony = parseLine(line);
        // One unreadable line, or one line beyond kBestColonies, rejects the whole table instead
        // of dropping entries silently.
        if (!colony || table.size() == kBestColonies) return std::nullopt;
        table.append(*colony);
    }
    return table;
}

QString setAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    // Two files set aside within the same second would get the same name, so the later one gets
    // -2, then -3, until the name is free.
    for (int n = 2; QFileInfo::exists(target); ++n) target = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // An empty result means that the rename failed and the file is still under its old name.
    return QFile::rename(path, target) ? target : QString();
}

}  // namespace

// The first year counts as the best so far, and DiedOut only fills the place until end sets the
// real ending.
void ColonyRecord::start(int32_t year, int32_t score, int32_t population) {
    started_ = true;
    summary_ = ColonySummary{score, year, year, population, {}, Ending::DiedOut};
}

void ColonyRecord::follow(int32_t year, int32_t score, int32_t population) {
    if (!started_) return start(year, score, population);
    // Only a higher score moves the year, so a tie keeps the earlier one: 40 in year 3 and again
    // in year 7 stays at year 3.
    if (score > summary_.bestScore) {
        summary_.bestScore = score;
        summary_.bestScoreYear = year;
    }
    summary_.yearsLasted = year;
    summary_.largestPopulation = std::max(summary_.largestPopulation, population);
}

// Works on a copy, so the record itself is unchanged and can still be followed.
ColonySummary ColonyRecord::end(Ending how, const QDateTime& when) const {
    ColonySummary s = summary_;
    s.ended = when;
    s.ending = how;
    return s;
}

int enterBestTen(QList<ColonySummary>& table, const ColonySummary& colony) {
    // The table must already run from the highest score down. A tie goes below the older entries:
    // 40 entered into 50, 40, 30 gets index 2 and returns place 3.
    const auto at =
        std::upper_bound(table.begin(), table.end(), colony,
                         [](const ColonySummary& a, const ColonySummary& b) { return a.bestScore > b.bestScore; });
    const auto place = static_cast<int>(at - table.begin());
    // Zero means the colony did not make the table, which is then left as it was; real places
    // count from 1.
    if (place >= kBestColonies) return 0;
    table.insert(place, colony);
    if (table.size() > kBestColonies) table.resize(kBestColonies);
    return place + 1;
}

QString bestTenPath() { return dataFolder() + QStringLiteral("/best.tsv"); }

BestTenFile readBestTen() {
    const QString path = bestTenPath();
    QFile file(path);
    // A missing file is simply an empty table, not a damaged one.
    if (!file.exists()) return {};
    std::optional<QList<ColonySummary>> table;
    if (file.open(QIODevice::ReadOnly)) {
        // Reading one byte past the limit shows that a file is too long without loading all of it.
        const QByteArray bytes = file.read(kMaxFileBytes + 1);
        if (bytes.size() <= kMaxFileBytes) table = parseTable(bytes);
        // Closed before setAside, because some systems won't rename an open file.
        file.close();
    }
    if (table) return {*table, false, {}};
    // A file that can't be opened, is too long or doesn't parse ends up here, and is moved away so
    // that the next write doesn't replace it.
    return {{}, true, setAside(path)};
}

bool writeBestTen(const QList<ColonySummary>& table) {
    QByteArray text;
    for (const ColonySummary& c : table) {
        const auto ending = std::find_if(std::begin(kEndings), std::end(kEndings),
                                         [&](const EndingName& e) { return e.ending == c.ending; });
        // The fields are numbers, an ISO time and a fixed word, none of which holds a tab or a
        // newline, so nothing needs escaping.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                    .arg(c.bestScore)
                    .arg(c.bestScoreYear)
                    .arg(c.yearsLasted)
                    .arg(c.largestPopulation)
                    .arg(c.ended.toString(Qt::ISODate), QLatin1String(ending->key))
                    .toUtf8();
    }
    const auto* data = reinterpret_cast<const uint8_t*>(text.constData());
    // The folder must exist before the write, and if it can't be made no write is tried. The span
    // only borrows the bytes of text, which live until the return.
    return makeDataFolder() &&
           writeFileSafely(bestTenPath(), std::span<const uint8_t>(data, static_cast<size_t>(text.size())));
}

// The enum's value is the index, so the texts must stand in the order of Ending in each language.
QString endingText(Ending how) { return qstr(texts().endings[static_cast<size_t>(how)]); }

}  // namespace zarvel::ui
