// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle through the real window: its menu item, a window that follows the game, the file beside a save.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "chronicle_window.h"
#include "played_colony.h"
#include "savefile.h"
#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// A file that cannot be opened gives empty bytes, so a missing file and an empty one look the same
// to the caller.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing alone empties an existing file first. The result is true only when the whole
// of `bytes` was accepted.
bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct ChronicleUi : FormTest {
    QTemporaryDir dir;
    // Members are built after the base class and before SetUp, so `form` must already exist when
    // the constructor of FormTest is done.
    Pointer pointer{*form};

    Game& g() { return form->game(); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Triggers a menu item while an answerer stands by to give `file` to the dialogs. The messages
    // come back in the order shown, joined by '|', so an empty result means that no message was
    // raised.
    std::string run(const char* item, const QString& file) {
        ModalAnswerer answers;
        answers.file = file;
        action(item)->trigger();
        return answers.messages.join('|').toStdString();
    }
    // Null until the chronicle has been opened for the first time; the helpers below that use it
    // do not check for that.
    ChronicleWindow* window() { return form->findChild<ChronicleWindow*>(QStringLiteral("WChronicle")); }
    // A list that is not found gives the same empty result as a list with no lines, so a wrong
    // name shows up only in a test that expects text.
    QStringList lines(const char* list) {
        QStringList out;
        auto* l = window()->findChild<QListWidget*>(QString::fromLatin1(list));
        for (int i = 0; l && i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    QList<QAbstractSeries*> series() { return window()->findChild<QChartView*>("ChartView")->chart()->series(); }
    // The expected file is encoded from the chronicle the form holds now, so call this before a
    // further move changes it.
    QByteArray csv() const {
        const std::string text = encodeCsv(form->chronicle());
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
};

TEST_F(ChronicleUi, F2OpensAWindowBesideTheGameThatFollowsEveryMove) {
    EXPECT_EQ(action("MChronicle")->text(), "Летопись");
    EXPECT_EQ(action("MChronicle")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(form->findChild<QMenu*>("MColony")->actions().constFirst(), action("MChronicle"));
    newGame();
    // Starting a game does not create the window; the key press below does.
    ASSERT_EQ(window(), nullptr);
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    EXPECT_EQ(window()->windowTitle(), "Летопись колонии");
    // Being non-modal is what lets the clicks and the building below reach the main window while
    // this one is open.
    EXPECT_FALSE(window()->isModal());
    EXPECT_EQ(lines("LWReport"), QStringList{"Ни одного года ещё не прошло."});
    EXPECT_TRUE(lines("LWOutlook")
                    .contains("(!) Мест в домах 0, взрослых с ремеслом 25: каждый новорождённый станет "
                              "БОМЖем и поставит лачугу."));

    // Building goes on in the main window while the chronicle stays open.
    ASSERT_TRUE(putUp(*form, "imPol"));
    // The house raises the places from 0 to 20. That is still fewer than the 25 adults, so the
    // warning stays and only its number changes, which shows that the open window was refreshed by
    // building alone.
    ASSERT_TRUE(putUp(*form, "imHoom"));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(lines("LWOutlook")
                    .contains("(!) Мест в домах 20, взрослых с ремеслом 25: каждый новорождённый "
                              "станет БОМЖем и поставит лачугу."));

    pointer.click(w("BHod"));
    EXPECT_EQ(lines("LWReport").constFirst(), "Год 1.");
    pointer.click(w("BHod"));
    EXPECT_EQ(lines("LWReport").constFirst(), "Год 2.");
    ASSERT_EQ(form->chronicle().size(), 2u);
    EXPECT_EQ(form->chronicle().back().year, 2);
    ASSERT_EQ(series().size(), 4);  // working, idle, children, homeless
    // The idle are the second line of the chart. Each point has the year as x and that year's
    // value from the chronicle as y.
    EXPECT_EQ(static_cast<QLineSeries*>(series()[1])->points(),
              (QList<QPointF>{{1, double(form->chronicle()[0].idle)}, {2, double(form->chronicle()[1].idle)}}));
    window()->findChild<QComboBox*>("CBChart")->setCurrentIndex(1);
    EXPECT_EQ(series().size(), 5);  // the five stocks

    // The window is still open here, so its report must clear itself without being opened again.
    newGame();
    EXPECT_TRUE(form->chronicle().empty());
    EXPECT_EQ(lines("LWReport"), QStringList{"Ни одного года ещё не прошло."});
}

TEST_F(ChronicleUi, UndoTakesAYearsRowBackWithTheYearAndANewGameGivesTheEarlierChronicleBack) {
    newGame();
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_NE(window(), nullptr);
    pointer.click(w("BHod"));
    pointer.click(w("BHod"));
    // A copy, because the form's own chronicle shrinks and grows with the undo and redo below.
    const Chronicle two = form->chronicle();
    ASSERT_EQ(two.size(), 2u);

    action("MUndo")->trigger();
    ASSERT_EQ(form->chronicle().size(), 1u);
    EXPECT_EQ(form->chronicle()[0], two[0]);
    // Year 1 keeps its row in the chronicle after the undo, but its report is not brought back:
    // the list reads as if no year had passed.
    EXPECT_EQ(lines("LWReport"), QStringList{"Ни одного года ещё не прошло."}) << "the second year's report went back";
    action("MRedo")->trigger();
    EXPECT_EQ(form->chronicle(), two);

    // A new game is a single undo step. One undo restores both rows of the chronicle together with
    // the colony in its year 2.
    newGame();
    EXPECT_TRUE(form->chronicle().empty());
    action("MUndo")->trigger();
    EXPECT_EQ(form->chronicle(), two);
    EXPECT_EQ(g().colony.gs.year, 2);
}

TEST_F(ChronicleUi, TheChronicleIsKeptBesideTheSaveAndReadWhenItFits) {
    ASSERT_TRUE(dir.isValid());
    g().seed(5);
    newGame();
    for (int i = 0; i < 3; ++i) pointer.click(w("BHod"));
    ASSERT_EQ(run("MSave", path("летопись.zrv")), "Игра удачно сохранена! :)");
    // The chronicle's file is named by adding .csv to the save's full name, so летопись.zrv gets
    // летопись.zrv.csv.
    const QByteArray saved = contents(path("летопись.zrv.csv"));
    EXPECT_EQ(saved, csv());
    // Four line ends: the heading and one row for each of the three years.
    EXPECT_EQ(saved.count('\n'), 4);
    const Chronicle three = form->chronicle();

    // A fourth year is played after the save, so that opening it has to bring the chronicle back
    // to three rows and cannot pass by leaving it alone.
    pointer.click(w("BHod"));
    EXPECT_EQ(run("MOpen", path("летопись.zrv")), "");
    EXPECT_EQ(form->chronicle(), three);

    struct Case {
        const char* what;
        QByteArray file;  // empty: none beside the save
    };
    // Rows for years 1 and 2 only. The file itself is well formed, but the save stands at year 3,
    // so the two do not fit together.
    const Chronicle two(three.begin(), three.begin() + 2);
    const std::string older = encodeCsv(two);
    for (const Case& k : {Case{"damaged", "year,population\n\x01\xff,,\n"},
                          Case{"older", QByteArray::fromStdString(older)}, Case{"missing", {}}}) {
        // The file of the previous case is removed first, since the missing case writes none and
        // would otherwise read the older one.
        QFile::remove(path("летопись.zrv.csv"));
        if (!k.file.isEmpty()) {
            ASSERT_TRUE(put(path("летопись.zrv.csv"), k.file));
        }
        // A chronicle that cannot be used raises no message and does not stop the game from
        // opening. It is replaced by a single row for year 3, made from the colony as opened.
        EXPECT_EQ(run("MOpen", path("летопись.zrv")), "") << k.what;
        ASSERT_EQ(form->chronicle().size(), 1u) << k.what;
        EXPECT_EQ(form->chronicle()[0].year, 3) << k.what;
        EXPECT_EQ(form->chronicle()[0].population, g().colony.gs.population) << k.what;
    }
}

TEST_F(ChronicleUi, AChronicleThatCannotBeWrittenIsReportedAndTheSaveStands) {
    ASSERT_TRUE(dir.isValid());
    newGame();
    pointer.click(w("BHod"));
    // A folder that already bears the chronicle's name makes that write fail, while the save
    // beside it can still be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("занято.zrv.csv")));
    const std::vector<uint8_t> tables = encodeColony(g().colony);
    // Two messages in this order: first the chronicle that was not written, then the save that
    // succeeded.
    EXPECT_EQ(run("MSave", path("занято.zrv")), "Летопись колонии не удалось записать в файл " +
                                                    path("занято.zrv.csv").toStdString() +
                                                    ". Игра сохранена без неё.|Игра удачно сохранена! :)");
    const QByteArray game = contents(path("занято.zrv"));
    EXPECT_EQ(std::vector<uint8_t>(game.begin(), game.end()), tables);
}

TEST_F(ChronicleUi, ExportsTheChronicleAsCsvAndTheChartAsPng) {
    ASSERT_TRUE(dir.isValid());
    newGame();
    for (int i = 0; i < 4; ++i) pointer.click(w("BHod"));
    action("MChronicle")->trigger();
    // The picture is compared with the view's size, so the window has to be on screen and laid out
    // before the export.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    {
        ModalAnswerer answers;
        // The answer has no extension, yet the file is looked for as годы.csv below: the export
        // adds the ending itself, as it does with .png for the chart.
        answers.file = path("годы");
        QTest::mouseClick(window()->findChild<QPushButton*>("BExportCsv"), Qt::LeftButton);
        EXPECT_EQ(answers.dialogs, QStringList{"SDChronicleCsv"});
    }
    EXPECT_EQ(contents(path("годы.csv")), csv());
    {
        ModalAnswerer answers;
        answers.file = path("график");
        QTest::mouseClick(window()->findChild<QPushButton*>("BExportPng"), Qt::LeftButton);
        EXPECT_EQ(answers.dialogs, QStringList{"SDChroniclePng"});
    }
    const QImage chart(path("график.png"));
    auto* view = window()->findChild<QChartView*>("ChartView");
    // The picture is measured in device pixels. A view of 600 by 400 on a screen with a ratio of 2
    // would give 1200 by 800.
    EXPECT_EQ(chart.size(), view->size() * view->devicePixelRatio());
}

// Ten thousand years are drawn with about one point for each pixel of the chart's width.
TEST_F(ChronicleUi, TenThousandYearsAreThinnedToTheChartsWidth) {
    newGame();
    Chronicle years;
    for (int32_t y = 1; y <= 10000; ++y) {
        YearRecord r;
        r.year = y;
        r.working = y % 97;
        // A peak one year wide, with zeros on both sides. Thinning that took only every n-th year
        // could step over it, so its survival shows that extremes are kept.
        r.homeless = y == 6543 ? 5000 : 0;
        years.push_back(r);
    }
    // This window stands apart from the form and is fed by hand through follow(), which spares
    // playing ten thousand years.
    ChronicleWindow chronicle;
    chronicle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chronicle));
    chronicle.findChild<QComboBox*>("CBSpan")->setCurrentIndex(1);  // every year
    chronicle.follow(g().colony, years, nullptr);
    const int width = chronicle.findChild<QChartView*>("ChartView")->width();
    const auto all = chronicle.findChild<QChartView*>("ChartView")->chart()->series();
    ASSERT_EQ(all.size(), 4);
    for (QAbstractSeries* s : all) EXPECT_LE(static_cast<QLineSeries*>(s)->count(), width);
    EXPECT_TRUE(static_cast<QLineSeries*>(all[3])->points().contains(QPointF(6543, 5000)));  // the peak stays

    // A wider window, once settled, draws more of the years.
    const int drawn = static_cast<QLineSeries*>(all[0])->count();
    chronicle.resize(chronicle.width() + 400, chronicle.height());
    // The chart is drawn anew only some time after the resize, so the event loop must run for a
    // while before the points are counted.
    QTest::qWait(300);
    auto* wider = static_cast<QLineSeries*>(chronicle.findChild<QChartView*>("ChartView")->chart()->series()[0]);
    // The window grew by 400 pixels, and at least half of that must turn into further points.
    EXPECT_GT(wider->count(), drawn + 200);
    EXPECT_LE(wider->count(), chronicle.findChild<QChartView*>("ChartView")->width());

    chronicle.findChild<QComboBox*>("CBSpan")->setCurrentIndex(0);  // the last 50
    // The last 50 of 10000 years begin at 9951, where the working count is 9951 % 97 = 57. With so
    // few years the first point is the first year itself.
    EXPECT_EQ(static_cast<QLineSeries*>(chronicle.findChild<QChartView*>("ChartView")->chart()->series()[0])
                  ->points()
                  .constFirst(),
              QPointF(9951, 9951 % 97));
}

// A game of sixty years through the window: a row for each year, the last report the last year's.
TEST_F(ChronicleUi, SixtyYearsPlayedGiveSixtyRows) {
    // The window is opened before the play starts, so it has to follow all sixty turns and not
    // just read the result at the end.
    action("MChronicle")->trigger();
    playColony(*form, 60);
    ASSERT_EQ(form->chronicle().size(), 60u);
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ(form->chronicle()[i].year, static_cast<int32_t>(i + 1));
    const YearRecord last = form->chronicle().back(), now = recordOf(g().colony);  // the colony as it stands
    EXPECT_EQ(last.population, now.population);
    EXPECT_EQ(last.homeless, now.homeless);
    EXPECT_EQ(last.food, now.food);
    EXPECT_EQ(last.score, now.score);
    EXPECT_EQ(lines("LWReport").constFirst(), "Год 60.");
}

}  // namespace
}  // namespace zarvel::ui
