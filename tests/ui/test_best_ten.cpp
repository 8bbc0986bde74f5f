// SPDX-License-Identifier: GPL-3.0-or-later
// The best ten: the table's order and limit, a colony entered when it dies out or a new game replaces it, and
// a damaged table file set aside.
#include <QMenuBar>
#include <QTableWidget>

#include "best_ten.h"
#include "best_ten_window.h"
#include "memory_fixture.h"

namespace zarvel::ui {
namespace {

// The time has whole seconds, as the table's file does, so a summary written and read back
// compares equal to the one it came from.
const QDateTime kWhen(QDate(2026, 3, 1), QTime(12, 30, 0));

// Scores decide the order under test. The years lasted serve as a mark that tells two colonies of
// the same score apart, and all the other fields are the same for every entry.
ColonySummary scored(int32_t score, int32_t years = 5) { return {score, 2, years, 40, kWhen, Ending::NewGame}; }

QList<int32_t> scoresOf(const QList<ColonySummary>& table) {
    QList<int32_t> out;
    for (const ColonySummary& c : table) out << c.bestScore;
    return out;
}

TEST(BestTenTable, BestScoreFirstEqualsBelowAndTenAtMost) {
    QList<ColonySummary> table;
    // The result is the place taken, counted from 1, or 0 when the colony does not enter. A
    // negative score is no bar while there is room: -20 takes place 3 here.
    EXPECT_EQ(enterBestTen(table, scored(50)), 1);
    EXPECT_EQ(enterBestTen(table, scored(80)), 1);
    EXPECT_EQ(enterBestTen(table, scored(-20)), 3);
    EXPECT_EQ(enterBestTen(table, scored(50, 9)), 3);  // below the earlier colony of the same score
    EXPECT_EQ(scoresOf(table), (QList<int32_t>{80, 50, 50, -20}));
    EXPECT_EQ(table[1].yearsLasted, 5);
    EXPECT_EQ(table[2].yearsLasted, 9);

    // Six more join the four already there and make exactly ten, with -20 still last. Nothing has
    // been pushed out yet, so the calls below are the first to meet a full table.
    for (int32_t s : {90, 70, 60, 40, 30, 20}) enterBestTen(table, scored(s));
    ASSERT_EQ(table.size(), 10);
    EXPECT_EQ(enterBestTen(table, scored(-20)), 0);  // equal to the last: does not push it out
    EXPECT_EQ(enterBestTen(table, scored(-100)), 0);
    // 55 goes below 90, 80, 70 and 60, which makes it fifth, and the -20 at the end drops out to
    // keep the table at ten.
    EXPECT_EQ(enterBestTen(table, scored(55)), 5);
    EXPECT_EQ(scoresOf(table), (QList<int32_t>{90, 80, 70, 60, 55, 50, 50, 40, 30, 20}));
}

TEST(ColonyRecordTest, KeepsTheBestScoreWithItsYearAndTheLargestPopulation) {
    ColonyRecord record;
    record.start(0, 0, 25);
    record.follow(1, 120, 27);
    // The two peaks are followed apart. The best score, 300, comes from year 2, while the largest
    // population, 40, comes from year 3, when the score was only 250.
    record.follow(2, 300, 31);
    record.follow(3, 250, 40);
    record.follow(4, 300, 22);  // an equal score later keeps the earlier year
    const ColonySummary s = record.end(Ending::DiedOut, kWhen);
    EXPECT_EQ(s, (ColonySummary{300, 2, 4, 40, kWhen, Ending::DiedOut}));

    ColonyRecord opened;  // a game opened in its year 7 starts from there
    // The opening state counts as the first candidate, so the best stays at -40 in year 7 and does
    // not rise to 0. The years lasted are the game's own year, 8, and not the single year followed
    // since the opening.
    opened.start(7, -40, 60);
    opened.follow(8, -50, 58);
    EXPECT_EQ(opened.end(Ending::NewGame, kWhen), (ColonySummary{-40, 7, 8, 60, kWhen, Ending::NewGame}));
}

using BestTenFiles = MemoryTest;

TEST_F(BestTenFiles, TheTableSurvivesItsFile) {
    const QList<ColonySummary> table = {{900, 12, 30, 85, kWhen, Ending::DiedOut},
                                        {-15, 1, 1, 25, kWhen, Ending::NewGame}};
    ASSERT_TRUE(writeBestTen(table));
    const BestTenFile read = readBestTen();
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.table, table);
    // A round trip alone would still pass if writer and reader changed together. Comparing the
    // text pins the format itself: one line for each colony, tabs between fields, and the ending
    // as a word.
    EXPECT_EQ(QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(bytesOf(bestTenPath()).data()),
                                           static_cast<qsizetype>(bytesOf(bestTenPath()).size()))),
              "900\t12\t30\t85\t2026-03-01T12:30:00\tdied\n-15\t1\t1\t25\t2026-03-01T12:30:00\tnew\n");
    EXPECT_TRUE(readBestTen().table.size() == 2 && !QFile::exists(bestTenPath() + ".damaged"));
}

TEST_F(BestTenFiles, ADamagedFileIsSetAsideAndTheTableStartsEmpty) {
    const QByteArray line = "900\t12\t30\t85\t2026-03-01T12:30:00\tdied\n";
    // Each text breaks one rule: no fields at all, the ending missing, a word for a number, a word
    // for the date, an unknown ending. The last one has eleven lines that are good on their own,
    // one more than the table holds.
    const QByteArray damaged[] = {
        "garbage\n",
        "900\t12\t30\t85\t2026-03-01T12:30:00\n",
        "900\t12\tthirty\t85\t2026-03-01T12:30:00\tdied\n",
        "900\t12\t30\t85\tyesterday\tdied\n",
        "900\t12\t30\t85\t2026-03-01T12:30:00\tburnt\n",
        line.repeated(11),
    };
    for (const QByteArray& text : damaged) {
        // The folder is emptied for each text, or the file set aside by the previous one would
        // still be there and the count of one below would fail.
        QDir(dataFolder()).removeRecursively();
        writeText(bestTenPath(), text);
        const BestTenFile read = readBestTen();
        EXPECT_TRUE(read.damaged) << text.toStdString();
        EXPECT_TRUE(read.table.isEmpty());
        EXPECT_FALSE(QFile::exists(bestTenPath()));
        const QStringList aside = QDir(dataFolder()).entryList({"best.tsv.damaged-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << text.toStdString();
        EXPECT_EQ(dataFolder() + "/" + aside[0], read.setAside);
        // The damaged file must keep its bytes under the new name, so that nothing the player had
        // is lost when the table starts again.
        const std::vector<uint8_t> kept = bytesOf(read.setAside);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(kept.data()), static_cast<qsizetype>(kept.size())), text);
    }
}

TEST_F(BestTenFiles, TheWindowSaysSoAndShowsAnEmptyTable) {
    writeText(bestTenPath(), "garbage\n");
    const QStringList boxes = boxesOf([&] { action("MBest")->trigger(); });
    // The end of the name varies, so it is looked up on disk after the box has been shown, and the
    // expected message is built from what was found.
    const QStringList aside = QDir(dataFolder()).entryList({"best.tsv.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(boxes,
              QStringList{"Таблица лучших колоний повреждена. Она отложена в файл «" +
                          QDir::toNativeSeparators(dataFolder() + "/" + aside[0]) + "», а таблица начата заново."});
    auto* table = w<QTableWidget>("TBest");
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->rowCount(), 0);
    // This label speaks of a colony that has just ended. Opening the table from the menu ends
    // none, so it stays hidden.
    EXPECT_FALSE(w("LEnded")->isVisible());
}

// ---- colonies entering the table through the window ----

struct ColonyEnds : MemoryTest {
    // A colony that has lived through `years` years and whose every colonist dies in the next one.
    void doomColony() {
        // With a lifespan equal to the present age, each living colonist is due to die in the next
        // turn. The first `population` entries of the array are taken as the living ones.
        for (int32_t i = 0; i < g().colony.gs.population; ++i)
            g().colony.colonists[i].lifespan = g().colony.colonists[i].age;
        g().colony.gs.stock = {};  // the last year scores nothing, with no income but the food the adults eat
    }
    // The table window must be open and `r` must be one of its rows: neither the table nor its
    // items are checked for null.
    QStringList row(int r) {
        auto* table = w<QTableWidget>("TBest");
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        return cells;
    }
};

TEST_F(ColonyEnds, TheMenuSitsBetweenGameAndHelp) {
    QStringList bar;
    for (QAction* a : form->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"N1", "NEdit", "NVid", "MColony", "MLanguage", "NHelp"}));
    EXPECT_EQ(action("MBest")->text(), "Лучшие колонии");
    EXPECT_EQ(w<QMenu>("MColony")->title(), "Колония");
}

TEST_F(ColonyEnds, AColonyThatDiesOutIsShownWithItsPlaceAfterTheMessageAndTheNewColony) {
    struct Case {
        int earlierColonies;  // in the table already, each better than this one
        QString verdict;
    };
    // With no earlier colonies this one must come first. Ten earlier ones fill the table, and
    // their scores, from 100000 up, are far beyond what three years bring.
    const Case cases[] = {{0, "Она заняла 1-е место в лучшей десятке."}, {10, "В лучшую десятку она не вошла."}};
    for (const Case& c : cases) {
        QList<ColonySummary> earlier;
        for (int k = 0; k < c.earlierColonies; ++k) earlier << scored(100000 + k);
        // The scores were added in rising order, but the table is kept from the best down, and the
        // last check compares the stored list with this one entry by entry.
        std::sort(earlier.begin(), earlier.end(), [](auto& a, auto& b) { return a.bestScore > b.bestScore; });
        ASSERT_TRUE(writeBestTen(earlier));
        form = restart();  // reads the table afresh

        // The same seed before each new game makes both cases play the same colony, so they differ
        // only in the table it meets.
        g().seed(11);
        newGame();
        // The test follows the colony by the record's own rules: it starts from score 0 in year 0
        // with 25 people, and a later equal score does not move the year.
        int32_t best = 0, bestYear = 0, largest = 25;
        for (int year = 1; year <= 2; ++year) {
            turn();
            if (g().colony.gs.score > best) best = g().colony.gs.score, bestYear = year;
            largest = std::max(largest, g().colony.gs.population);
        }
        doomColony();
        // This is the third turn, hence the 3 years in the text below. The death message must be
        // the only box; the place is told in the table's window instead.
        EXPECT_EQ(boxesOf([&] { turn(); }), QStringList{"Ваша колония ВЫМЕРЛА! :("});
        EXPECT_EQ(g().colony.gs.year, 0);  // the new colony is already there
        EXPECT_EQ(g().colony.gs.population, 25);

        ASSERT_TRUE(w("FBest")->isVisible());
        EXPECT_EQ(w<QLabel>("LEnded")->text(),
                  QStringLiteral("Колония прожила лет: 3. Лучший счет: %1 (год %2). Наибольшее население: %3.\n")
                          .arg(best)
                          .arg(bestYear)
                          .arg(largest) +
                      c.verdict);
        const QList<ColonySummary> stored = readBestTen().table;
        // The size is 1 when the table was empty and stays 10 when it was full.
        ASSERT_EQ(stored.size(), 10 * (c.earlierColonies > 0) + (c.earlierColonies == 0));
        if (c.earlierColonies == 0) {
            EXPECT_EQ(stored[0].bestScore, best);
            EXPECT_EQ(stored[0].ending, Ending::DiedOut);
            const QString today = QDate::currentDate().toString("dd.MM.yyyy");
            EXPECT_EQ(row(0), (QStringList{"1", QString::number(best), QString::number(bestYear), "3",
                                           QString::number(largest), today, "вымерла"}));
            EXPECT_TRUE(w<QTableWidget>("TBest")->item(0, 0)->font().bold());
        } else {
            EXPECT_EQ(stored, earlier);
        }
    }
}

TEST_F(ColonyEnds, ANewGameOverAColonyOfAYearOrMoreEntersIt) {
    g().seed(189);
    newGame();
    newGame();  // a colony of year 0 is no colony yet
    EXPECT_FALSE(QFile::exists(bestTenPath()));
    turn();
    const int32_t score = g().colony.gs.score, people = g().colony.gs.population;
    newGame();
    const QList<ColonySummary> stored = readBestTen().table;
    ASSERT_EQ(stored.size(), 1);
    // The colony began with score 0 and 25 people, and both count. After a first year that ends
    // at, say, -30 with 22 people, the entry still holds 0 and 25.
    EXPECT_EQ(stored[0].bestScore, std::max(score, 0));
    EXPECT_EQ(stored[0].yearsLasted, 1);
    EXPECT_EQ(stored[0].largestPopulation, std::max(people, 25));
    EXPECT_EQ(stored[0].ending, Ending::NewGame);
    EXPECT_EQ(form->findChild<QWidget*>("FBest"), nullptr);  // entered quietly

    action("MBest")->trigger();
    EXPECT_EQ(row(0).last(), "новая игра");
    EXPECT_FALSE(w("LEnded")->isVisible());
}

}  // namespace
}  // namespace zarvel::ui
