// SPDX-License-Identifier: GPL-3.0-or-later
// A player's paths through the real window: building every kind, tools, staffing, the census, years, famine,
// extinction.
#include <QGroupBox>

#include "expected_catalogue.h"
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

// Drives the real form with a simulated pointer and checks what the window shows against the
// game's own tables. Play seeds the game and starts a colony in SetUp; a test may then write
// terrain, stock or people straight into g().colony, tap buttons and map cells, and read back the
// memo, labels, panels, drawn cells and session state. Pointer and g() work on the same form, so
// what a test writes is what the next tap meets. Steps inside a test build on each other: stock
// spent, buildings placed and the census position carry over to later lines.
const QColor kSilver(192, 192, 192);

// Fixture for a started colony. Its helpers either act through the pointer (tap, tapCell,
// glideOverCell), write the tables directly (craftLand, craftPopulation) or read back what is on
// screen (cellOnMap, picture, text, memo).
struct Play : FormTest {
    // Initialised while the fixture is constructed, before SetUp runs, so it relies on form
    // already existing at that point.
    Pointer pointer{*form};

    void SetUp() override {
        FormTest::SetUp();
        // The seed must come before newGame, so that the colony drawn from it is the same on each
        // run.
        form->game().seed(5);
        newGame();
    }
    Game& g() { return form->game(); }

    // The pointer goes onto a control and presses it, as a player's hand would.
    void tap(const char* name) { pointer.click(w(name)); }
    void tapCell(int x, int y) {
        // Sixteen pixels into the cell falls well inside the 30-pixel square that cellOnMap cuts
        // out, so the click cannot land on a neighbour. Cell coordinates count from zero; the
        // window prints them from one, so tapCell(1, 1) is reported as 2:2.
        const QPoint at(kCellPitch * x + 16, kCellPitch * y + 16);
        pointer.move(w("imPole"), at);
        pointer.click(w("imPole"), at);
    }
    // Moves without pressing, for the LText and LText2 lines that describe the cell under the
    // pointer.
    void glideOverCell(int x, int y) { pointer.move(w("imPole"), QPoint(kCellPitch * x + 16, kCellPitch * y + 16)); }

    // Bare ground with the given terrain, drawn as the player sees it.
    void craftLand(std::initializer_list<std::tuple<int, int, TCellKind>> terrain) {
        // Only the kind of a cell is reset, not its building index or the building table, so this
        // belongs right after newGame, before anything is built.
        for (auto& column : g().colony.map)
            for (TCell& cell : column) cell.kind = ckPusto;
        for (auto [x, y, kind] : terrain) g().colony.map[x][y].kind = kind;
        // Writing the table does not draw anything. Without this call the picture would still show
        // the old land, and cellOnMap would compare against it.
        g().RedrawMap();
    }
    // Grows the colony by repeating its first 25 people. For n = 60 the entries 25 to 59 are
    // filled, entry 25 from 0 and entry 59 from 9. The sources are never overwritten because
    // writing starts at 25. A smaller n than before just lowers the count and leaves the later
    // entries in the table.
    void craftPopulation(int32_t n) {
        for (int32_t i = 25; i < n; ++i)
            g().colony.colonists[static_cast<size_t>(i)] = g().colony.colonists[static_cast<size_t>(i % 25)];
        g().colony.gs.population = n;
    }

    // Cuts the inside of a cell out of the map image, leaving out its one-pixel edge. The
    // conversion to RGB32 matches the one in picture(), so that comparing the two does not fail on
    // the pixel format alone.
    QImage cellOnMap(int x, int y) {
        return w<MapView>("imPole")
            ->image()
            .copy(kCellPitch * x + 1, kCellPitch * y + 1, 30, 30)
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage picture(const char* name) {
        return w<PictureBox>(name)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Hides the fixture's QString version, so that a failed comparison prints readable text. A
    // test that needs QString methods calls FormTest::text by its full name.
    std::string text(const char* name) { return FormTest::text(name).toStdString(); }
    // Memo lines are joined with '|', so one comparison checks their text, their order and that
    // there are no others.
    std::string memo() { return memoLines().join('|').toStdString(); }
};

// Takes the first argument by value, so the caller's stock stays as it was while the cost is
// subtracted resource by resource.
Resources minus(Resources a, const Resources& b) {
    for (int r = 0; r < kResources; ++r) a[r] -= b[r];
    return a;
}

// Walks one table of rows through the same cycle: select a kind, have it refused, then build it
// elsewhere or with more people. The rows share one map and lean on each other, so their order
// matters: the house needs the field at (1, 1), the granary needs the house at (2, 1), and the
// hospital needs the town centre at (7, 11).
TEST_F(Play, EveryKindGoesUpWhereItsRuleHoldsAndIsRefusedWhereItDoesNot) {
    craftLand({{5, 5, ckGory}, {9, 5, ckLes}, {12, 5, ckOzero}});
    // Enough for all the rows together, since nothing refills the stock between them and a
    // shortage would hide the rule being tested.
    g().colony.gs.stock = {900000, 90000, 90000, 90000, 90000};
    // One more than the 200 people at which the town centre is still refused, so its population
    // rule holds unless a row lowers the count.
    craftPopulation(201);
    const char* occupied = "Здесь нельзя строить!";
    struct Row {
        const char* button;
        TCellKind kind;
        int refuseX, refuseY;
        int32_t refusedPopulation;  // 0: the rule fails on the cell, not on the population
        const char* refusal;
        int x, y;
        const char* success;
        // Label that counts buildings of this kind, or null where there is none to check, as for
        // the town centre.
        const char* counter;
    } const rows[] = {
        {"imPol", ckPol, 5, 5, 0, occupied, 1, 1,
         "Поле распахано! Теперь отправьте на него работать свободных пахарей!", "LPole"},
        {"imHoom", ckHoom, 2, 2, 0,  // the field is diagonal
         "Дом надо строить возле поля или городского центра! Наши жители очень любят такие места! :)", 2, 1,
         "Дом построен, а значит наши колонисты не станут БОМЖами! :)", "LHoom"},
        {"imZakroma", ckZakroma, 10, 10, 0, "Сооружайте закрома возле домов, так надежней!", 3, 1,
         "Закрома построены! Будет где хранить урожай! :)", "LZakroma"},
        {"imLesopilka", ckLesopilka, 10, 10, 0, "В этом месте нет леса для заготовки... постройте поближе к лесу!", 9,
         4, "Лесопилка сооружена! Отправьте лесорубов на заготовку древесины, нам еще так много предстоит построить!",
         "LLesopilka"},
        {"imKamenolomny", ckKamenolomny, 10, 10, 0, "Каменоломню нужно строить в горном районе.", 5, 4,
         "У нас есть каменоломня, отправьте туда работать камнетесов.", "LKamenolomny"},
        {"imStorojka", ckStorojka, 10, 10, 0, "Зверья в лесу больше! Так что лучше строить сторожку возле леса.", 9, 6,
         "Теперь наши охотники могут приносить нам добычу и шкуры! :)", "LStorojka"},
        {"imMasterskay", ckMasterskay, 7, 7, 60,
         "Надо строить на свободном месте и наше население должно быть более 60 человек!!!", 7, 7,
         "Вот это да-а-а! Мастерская! Теперь наши здания будут дольше служить, вот только туда бы работать послать "
         "мастеров?! ;)",
         "LMasterskay"},
        {"imSchkola", ckSchkola, 1, 1, 0, occupied, 7, 9,
         "У нас есть школа! Теперь наши колонисты смогут переучиваться на другие специальности.", "LSchkola"},
        {"imGorcentr", ckGorcentr, 7, 11, 200,
         "Надо строить на свободном месте и наше население должно быть более двухсот человек!!!", 7, 11,
         "Ну-у-у! Теперь у нас есть город! Вместимость наших домов возрасла на 10 мест", nullptr},
        {"imBolnica", ckBolnica, 10, 10, 0,
         "Больници могут быть только рядом с городским центром! Нет городского центра, нет и больниц! Вот! :)", 8, 11,
         "У нас появилась больница! Очень хорошо для общества! :)", "LBolnica"},
        {"imSchahta", ckSchahta, 5, 6, 0,  // the mountain is above
         "Шахту можно построить только слева или справа от гор!", 4, 5, "Шахта построена!", "LSchahta"},
        {"imRabpos", ckRabpos, 10, 10, 0, "Рабочий поселок нужно строить в горном районе.", 6, 5,
         "Рабочий поселок готов! Часть наших колонистов могут жить теперь там!", "LRabpos"},
        {"imRybackay", ckRybackay, 10, 10, 0, "Чтобы ловить рыбу, поблизости должно быть озеро!", 12, 4,
         "Рыбацкая построена!", "LRybackay"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Taken anew for each row, because the rows before have already paid their costs out of
        // the same stock.
        const Resources before = g().colony.gs.stock;
        const ExpectedKind& kind = expectedKind(row.kind);
        tap(row.button);
        EXPECT_EQ(memo(), kind.prompt);

        // The two population rules are tried exactly at their limit: 60 people for the workshop
        // and 200 for the town centre must still be refused, as the rule asks for more. The cell
        // is the same one that is accepted afterwards, so only the head count decides.
        if (row.refusedPopulation > 0) craftPopulation(row.refusedPopulation);
        tapCell(row.refuseX, row.refuseY);
        // An occupied cell adds its line below the prompt, while a broken placement rule replaces
        // the memo. The test tells them apart by comparing pointers, so a row for an occupied cell
        // must use the variable occupied and not a copy of its text.
        EXPECT_EQ(memo(),
                  row.refusal == occupied ? std::string(kind.prompt) + "|" + occupied : std::string(row.refusal));
        EXPECT_TRUE(g().session.armed == Armed::Build) << "a refusal keeps the kind selected";
        EXPECT_EQ(g().colony.gs.stock, before) << "a refusal costs nothing";
        // Brings the colony back over both limits before the accepted click. For rows that did not
        // lower the population this changes nothing that matters.
        craftPopulation(201);

        // The kind is still selected from before the refusal, so the button is not tapped a second
        // time.
        tapCell(row.x, row.y);
        EXPECT_EQ(memo(), row.success);
        EXPECT_EQ(g().colony.map[row.x][row.y].kind, row.kind);
        // Success ends the selection, unlike the refusal above; the next row can therefore select
        // its own kind.
        EXPECT_FALSE(g().session.armed == Armed::Build);
        EXPECT_EQ(g().colony.gs.stock, minus(before, kind.cost));
        EXPECT_EQ(
            text("LFood"),
            QStringLiteral("%1+[%2]").arg(g().colony.gs.stock[rsFood]).arg(g().colony.gs.income[rsFood]).toStdString());
        // The drawn cell must match the picture on the button that built it, which ties the map
        // image to the table entry checked above.
        EXPECT_EQ(cellOnMap(row.x, row.y), picture(row.button));
        // Each kind is built once in this test, so its counter must read exactly 1.
        if (row.counter) {
            EXPECT_EQ(text(row.counter), "1");
        }
    }

    // The house stood before the town centre and got its ten places.
    tapCell(2, 1);
    EXPECT_EQ(memo(), "ДОМ: (квадрат 3:2)|Могут жить: 30 человек|Прослужит: 23 лет");

    // A second town centre is refused and the selection ends: the next click only reports.
    tap("imGorcentr");
    tapCell(10, 10);
    // Unlike the refusals in the rows, this one also drops the selection, since no other cell
    // could make it succeed. The second click on the same cell proves it by describing the bare
    // ground.
    EXPECT_EQ(memo(), "Городской центр может быть только один!|Действие отменено!");
    tapCell(10, 10);
    EXPECT_EQ(memo(), "Здесть пока ничего нет.");
    EXPECT_EQ(g().colony.map[10][10].kind, ckPusto);
}

// Follows the tools that arm the pointer through their whole life: armed, refused on a wrong
// target, cancelled, and used. Forest at (4, 4) serves as a cell with nothing to demolish or
// fortify, and the field at (1, 1) as the proper target.
TEST_F(Play, DemolitionFortificationAndCancelSayWhatTheyDo) {
    craftLand({{4, 4, ckLes}});
    tap("imPol");
    tapCell(1, 1);
    ASSERT_EQ(g().colony.map[1][1].kind, ckPol);

    // A selection cancelled costs nothing and builds nothing.
    tap("imPol");
    const Resources stock = g().colony.gs.stock;
    tap("imOtmena");
    EXPECT_EQ(memo(), "Действие отменено!");
    tapCell(2, 2);
    EXPECT_EQ(memo(), "Здесть пока ничего нет.");
    EXPECT_EQ(g().colony.gs.stock, stock);

    tap("imPusto");
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите разрушить!");
    // Another tool is refused while demolition is armed, and demolition stays armed: the click on
    // the forest below still gets the demolition answer and not the house's.
    tap("imHoom");
    EXPECT_EQ(memo(), "Сначало закончите начатое действие или отмените его...");
    tapCell(4, 4);
    EXPECT_EQ(memo(), "Здесь мы ничего не можем разрушить!");
    tap("imOtmena");
    EXPECT_EQ(memo(), "Действие отменено!");
    tap("imOtmena");  // nothing armed: no line
    EXPECT_EQ(memo(), "Действие отменено!");
    tapCell(1, 1);  // with nothing armed, the field opens its dialog instead of falling
    EXPECT_EQ(g().colony.map[1][1].kind, ckPol);
    EXPECT_TRUE(w("GB1")->isVisible());
    tap("BOk");

    tap("imPusto");
    tapCell(1, 1);
    // The prompt stays in the memo and the result is added under it, in contrast to the refusal on
    // the forest, which stood alone.
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите разрушить!|Разрушена постройка: ПОЛЕ.");
    EXPECT_EQ(g().colony.map[1][1].kind, ckPusto);
    EXPECT_EQ(text("LPole"), "0");
    EXPECT_EQ(cellOnMap(1, 1), picture("imPusto"));
    EXPECT_FALSE(g().session.armed == Armed::Demolish);

    tap("imPol");
    // The first field took the 40000 food at the start down to 20000, demolishing it returned
    // nothing, and this second field takes the other 20000.
    tapCell(1, 1);  // the stock is now 0 food
    // Resources are checked when the tool is chosen, before any building is clicked, so with an
    // empty stock it never becomes armed.
    tap("imUkrepit");
    EXPECT_EQ(memo(), "У нас недостаточно ресурсов! :(");
    EXPECT_FALSE(g().session.armed == Armed::Fortify);
    g().colony.gs.stock = {10000, 3000, 2000, 500, 250};
    tap("imUkrepit");
    EXPECT_EQ(memo(), "Теперь щелкните по сооружению, которое Вы хотите укрепить!");
    tapCell(4, 4);
    EXPECT_EQ(memo(), "Здесь мы ничего не можем укрепить!");
    tapCell(1, 1);
    EXPECT_EQ(memo(), "Постройка была удачно укреплена! :)");
    // Fortifying costs 10000, 3000, 2000, 500 and 200; the first four were supplied exactly, and
    // the last leaves 250 - 200 = 50. This also shows that having exactly the price is enough.
    EXPECT_EQ(g().colony.gs.stock, (Resources{0, 0, 0, 0, 50}));
    EXPECT_EQ(text("LJelezo"), "50+[0]");
    glideOverCell(2, 2);  // the line changes with the next move over the field
    glideOverCell(1, 1);
    // A new field lasts 96 years, as the dialog in the next test shows, so fortifying has added
    // 30.
    EXPECT_EQ(text("LText"), " (2:2)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 126 лет)");
}

// Ties the dialog of a field to the income label. Each of the 25 colonists eats 100 food a year
// and each ploughman at work brings 500, so the income is 500 times the workers minus 2500.
TEST_F(Play, PloughmenGoToAFieldAndTheFoodIncomeFollowsThem) {
    craftLand({});
    tap("imPol");
    tapCell(1, 1);
    EXPECT_EQ(text("LFood"), "20000+[-2500]");

    tapCell(1, 1);
    ASSERT_TRUE(w("GB1")->isVisible());
    EXPECT_EQ(w<QGroupBox>("GB1")->title(), "ПОЛЕ: (квадрат 2:2)");
    EXPECT_EQ(memo(), "");
    EXPECT_EQ(text("infoSrok"), "Прослужить: 96 лет");
    EXPECT_EQ(text("infoMest"), "Мест для жилья: 0");
    EXPECT_EQ(text("infoMaxrab"), "Максимальное кол.рабочих: 80");
    EXPECT_EQ(text("infoRab"), "0");
    EXPECT_EQ(text("infoFood"), " Еды   0");

    tap("BPlus");
    EXPECT_EQ(text("infoRab"), "1");
    EXPECT_EQ(text("infoFood"), " Еды   500");
    EXPECT_EQ(text("LFood"), "20000+[-2000]");
    EXPECT_EQ(text("LRab"), "Работающих    1");
    EXPECT_EQ(text("LSvob"), "Свободных    24");
    for (int i = 0; i < 5; ++i) tap("BPlus");
    EXPECT_EQ(text("infoRab"), "6");
    // Six workers: 6 * 500 - 2500 = 500, the first point at which the field more than feeds the
    // colony.
    EXPECT_EQ(text("LFood"), "20000+[500]");
    // The limit met here is the number of free ploughmen; the field itself would take 80 workers.
    tap("BPlus");  // the colony has six ploughmen
    EXPECT_EQ(memo(), "В нашей колонии больше нет не занятых пахарей!");
    EXPECT_EQ(text("infoRab"), "6");

    // The dialog leaves the top left corner of the map uncovered; a click there is ignored.
    tapCell(0, 0);
    EXPECT_EQ(memo(), "В нашей колонии больше нет не занятых пахарей!");
    // The cursor must stay on the field, since the open dialog and the BMinus tap below still
    // refer to it.
    EXPECT_EQ(g().colony.gs.curX, 1);
    EXPECT_EQ(g().colony.gs.curY, 1);

    tap("BMinus");
    EXPECT_EQ(text("infoRab"), "5");
    EXPECT_EQ(text("infoFood"), " Еды   2500");
    // Five workers bring 2500, exactly what 25 people eat, so the income is zero.
    EXPECT_EQ(text("LFood"), "20000+[0]");
    tap("BOk");
    EXPECT_FALSE(w("GB1")->isVisible());
    EXPECT_FALSE(g().session.panel == Panel::BuildingDialog);
    glideOverCell(1, 1);
    // This line shows what the building yields before anyone eats: the full 2500, although the
    // colony's income is 0.
    EXPECT_EQ(text("LText2"), " доход: (2500-0-0-0-0)");
}

// One long walk through the census panel. The school is needed for retraining and the field for
// having someone at work; the first colonist is then dismissed, which also makes all 25 idle for
// the counts at the end.
TEST_F(Play, TheCensusPagesUnderAFilterRetrainsAtASchoolAndDismisses) {
    craftLand({});
    tap("imSchkola");
    tapCell(3, 3);
    tap("imPol");
    tapCell(1, 1);
    tapCell(1, 1);
    tap("BPlus");  // the first ploughman, colonist 0, goes to work
    tap("BOk");

    tap("BPerepis");
    ASSERT_TRUE(w("Panel7")->isVisible());
    const TColonist& first = g().colony.colonists[0];
    EXPECT_EQ(text("STNum"), "1");
    EXPECT_EQ(text("LName"), "Имя:  " + std::string(colonistName(first)));
    EXPECT_EQ(text("LLet"), QStringLiteral("Возраст: %1 лет").arg(first.age).toStdString());
    EXPECT_EQ(text("LProf"), "Профессия: Пахарь");
    EXPECT_EQ(text("LTrueRab"), "Трудится! :)");
    // The nine counts add up to the 25 people of a new colony: 6 + 7 + 5 + 4 + 3, with four trades
    // still empty.
    const std::pair<const char*, const char*> counts[] = {
        {"LPahar", "Пахарей 6"},     {"LLesorub", "Лесорубов 7"}, {"LKamnetes", "Камнетесов 5"},
        {"LOhotnik", "Охотников 4"}, {"LMaster", "Мастеров 0"},   {"LVrach", "Врачей 0"},
        {"LSchahter", "Шахтеров 0"}, {"LRaboch", "Рабочих 0"},    {"LPybak", "Рыбаков 3"},
    };
    for (auto [label, count] : counts) EXPECT_EQ(text(label), count) << label;

    // Someone at work cannot be retrained, so the trade panel stays shut until he has been
    // dismissed.
    tap("BPereuchit");
    EXPECT_EQ(memoLines().last().toStdString(), "Этот человек сейчас не может переучиться, он работает!");
    EXPECT_FALSE(w("Panel9")->isVisible());
    tap("BUvolit");
    EXPECT_EQ(text("LTrueRab"), "Нахлебник! :(");
    EXPECT_EQ(text("LRab"), "Работающих    0");
    EXPECT_EQ(text("LFood"), QStringLiteral("%1+[-2500]").arg(g().colony.gs.stock[rsFood]).toStdString());
    // Dismissal must also reach the building he worked in. The map cell holds an index into the
    // building table, and the worker count is read there.
    EXPECT_EQ(g().colony.buildings[static_cast<size_t>(g().colony.map[1][1].building)].workers, 0);

    // Everybody: one step at a time, no step before the first.
    tap("Button1");
    EXPECT_EQ(text("STNum"), "1");
    tap("Button2");
    tap("Button2");
    EXPECT_EQ(text("STNum"), "3");
    EXPECT_EQ(text("LProf"), "Профессия: Рыбак");
    tap("Button1");
    EXPECT_EQ(text("STNum"), "2");

    // Hunters only: the label turns silver, the arrows jump to hunters, and stop when none is further.
    tap("LOhotnik");
    EXPECT_EQ(w("LOhotnik")->palette().color(QPalette::Window), kSilver);
    // Choosing a filter does not move the census by itself: it stays on person 2, a non-hunter,
    // until an arrow is pressed.
    EXPECT_EQ(text("STNum"), "2");
    tap("Button2");
    EXPECT_EQ(text("STNum"), "18");
    EXPECT_EQ(text("LProf"), "Профессия: Охотник");
    tap("Button1");
    EXPECT_EQ(text("STNum"), "18");

    const Resources stock = g().colony.gs.stock;
    tap("BPereuchit");
    ASSERT_TRUE(w("Panel9")->isVisible());
    EXPECT_FALSE(w("Panel7")->isEnabled());
    for (const char* item : {"MNew", "MOpen", "MSave"}) EXPECT_FALSE(action(item)->isEnabled()) << item;
    // The price is taken when the trade panel opens, before a trade has been picked.
    EXPECT_EQ(g().colony.gs.stock, minus(stock, {500, 20, 10, 5, 1}));
    EXPECT_EQ(text("LFood"), QStringLiteral("%1+[-2500]").arg(stock[rsFood] - 500).toStdString());
    tap("Button2");  // the census is out of reach while a trade is chosen
    EXPECT_EQ(text("STNum"), "18");
    tap("imHoom");
    EXPECT_EQ(memo(), "Сначало закончите начатое действие или отмените его...");

    tap("Button9");
    EXPECT_FALSE(w("Panel9")->isVisible());
    EXPECT_TRUE(w("Panel7")->isEnabled());
    for (const char* item : {"MNew", "MOpen", "MSave"}) EXPECT_TRUE(action(item)->isEnabled()) << item;
    // The same person 18 is still shown although he no longer fits the hunters' filter. One hunter
    // fewer and one miner more keep the total at 25.
    EXPECT_EQ(text("LProf"), "Профессия: Шахтер");
    EXPECT_EQ(text("LOhotnik"), "Охотников 3");
    EXPECT_EQ(text("LSchahter"), "Шахтеров 1");
    EXPECT_EQ(text("LSvob"), "Свободных    25");

    tap("BitBtn1");
    EXPECT_FALSE(w("Panel7")->isVisible());
    EXPECT_FALSE(g().session.panel == Panel::Census);
}

// A year taken while the trade is chosen can shift the list: the trade goes to whoever stands there then, and
// every counter and the income follow him.
TEST_F(Play, AYearDuringTheChoiceShiftsTheListAndTheCountersFollow) {
    // Sets up 26 people with a homeless one last, at index 25, and the first due to die. When the
    // first leaves, the others move up by one and the homeless lands on index 24, which the census
    // shows as number 25.
    craftLand({});
    tap("imSchkola");
    tapCell(3, 3);
    // A copy, taken before colonist 0 is aged below; otherwise the homeless one would be due to
    // die in the same year.
    TColonist homeless = g().colony.colonists[0];
    homeless.profession = prBomj;
    g().colony.colonists[25] = homeless;
    g().colony.gs.population = 26;
    g().colony.colonists[0].age = g().colony.colonists[0].lifespan - 1;  // dies this year

    tap("BPerepis");
    // Without a filter each press moves one person on, so 24 presses lead from number 1 to number
    // 25.
    tap("LVce");
    for (int i = 0; i < 24; ++i) tap("Button2");
    ASSERT_EQ(text("STNum"), "25");
    tap("BPereuchit");
    ASSERT_TRUE(w("Panel9")->isVisible());
    // The year button works even while the trade panel is open, which is what makes the shift
    // possible.
    tap("BHod");
    ASSERT_EQ(g().colony.colonists[24].profession, prBomj) << "the homeless now stands where the census points";
    tap("Button3");
    EXPECT_EQ(text("LProf"), "Профессия: Пахарь");

    // Births in that year depend on the seed, so the expected labels are worked out from the table
    // itself rather than written as fixed numbers.
    int32_t idle = 0, homelessLeft = 0, children = 0;
    for (int32_t i = 0; i < g().colony.gs.population; ++i) {
        const TColonist& c = g().colony.colonists[static_cast<size_t>(i)];
        idle += c.working == 0 && c.profession > prBomj;
        homelessLeft += c.profession == prBomj;
        children += c.profession == prRebenok;
    }
    const int32_t adults = g().colony.gs.population - homelessLeft - children;
    EXPECT_EQ(text("LSvob"), "Свободных    " + std::to_string(idle));
    EXPECT_EQ(text("LBomj"), "БОМЖей    " + std::to_string(homelessLeft));
    // No field exists here, so the income is only what people eat: 100 for an adult, 120 for a
    // homeless one and 50 for a child. With 25 adults and two homeless it would read -2740.
    EXPECT_EQ(text("LFood"), std::to_string(g().colony.gs.stock[rsFood]) + "+[" +
                                 std::to_string(-(100 * adults + 120 * homelessLeft + 50 * children)) + "]");
}

// Runs a colony without any buildings to its end: a first year on the starting food, a second in
// famine, a third in which everybody dies.
TEST_F(Play, YearsPassThenTheColonyStarvesAndAtLastDiesOut) {
    EXPECT_EQ(text("LFood"), "40000+[-2500]");
    tap("BHod");
    EXPECT_EQ(text("LGod"), "ГОД: 1");
    // No granary keeps the 37500 food; nobody young dies in a year; with no house every newborn is homeless,
    // but the score counts the homeless of before the births.
    const int32_t born = FormTest::text("LRodilos").section(' ', -1).toInt();
    EXPECT_EQ(text("LRodilos"), QStringLiteral("Родилось    %1").arg(born).toStdString());
    EXPECT_EQ(text("LKill"), "Умерло    0");
    EXPECT_EQ(text("LChel"), QStringLiteral("Численность колонии    %1").arg(25 + born).toStdString());
    EXPECT_GT(born, 0) << "a seed with births shows more";
    EXPECT_EQ(text("LKinder"), "Детей    0");
    EXPECT_EQ(text("LBomj"), QStringLiteral("БОМЖей    %1").arg(born).toStdString());
    // With three births, for example, the label would read 0+[-2860]: 2500 for the first 25 people
    // and 3 * 120 for the homeless newborns.
    EXPECT_EQ(text("LFood"), QStringLiteral("0+[%1]").arg(-2500 - 120 * born).toStdString());
    EXPECT_EQ(text("LDerevo"), "2000+[0]");
    EXPECT_EQ(text("LSchet"), QStringLiteral("Счет: %1").arg(375 + 4 * (25 + born) + 40 + 16 + 13 + 4).toStdString());
    EXPECT_FALSE(memoLines().contains("В колонии ГОЛОД!"));

    int32_t lifespans = 0;
    for (int i = 0; i < 25; ++i) lifespans += g().colony.colonists[static_cast<size_t>(i)].lifespan;
    tap("BHod");
    EXPECT_EQ(text("LGod"), "ГОД: 2");
    // The stock was already 0 when this year began. The line must come once for the colony, not
    // once per person.
    EXPECT_EQ(memoLines().count("В колонии ГОЛОД!"), 1);
    int32_t after = 0;
    // Both sums run over the first 25 entries, which are the same people only as long as none of
    // them died; a death would shift the list and bring a newborn into the sum.
    for (int i = 0; i < 25; ++i) after += g().colony.colonists[static_cast<size_t>(i)].lifespan;
    EXPECT_NEAR(after, lifespans - 4 * 25, 1) << "famine takes four years from everybody (the yearly drift moves one)";

    // Everybody's time has come: the panels show the empty colony, then the box, then a new colony.
    for (int32_t i = 0; i < g().colony.gs.population; ++i)
        g().colony.colonists[static_cast<size_t>(i)].age = g().colony.colonists[static_cast<size_t>(i)].lifespan;
    std::string box, peopleBehindTheBox;
    // Must be set up before the tap, because the box runs its own event loop and the tap returns
    // only after it has been closed. The labels are read from inside that loop, while the empty
    // colony is still on screen.
    whenModal([&](QWidget* modal) {
        auto* b = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(b, nullptr);
        box = b->text().toStdString();
        peopleBehindTheBox = text("LChel");
        b->accept();
    });
    tap("BHod");
    EXPECT_EQ(box, "Ваша колония ВЫМЕРЛА! :(");
    EXPECT_EQ(peopleBehindTheBox, "Численность колонии    0");
    // By now the box is closed and a new game has replaced the dead colony, so the labels show the
    // starting values again.
    EXPECT_EQ(text("LGod"), "ГОД: 0");
    EXPECT_EQ(text("LChel"), "Численность колонии    25");
    EXPECT_EQ(text("LFood"), "40000+[-2500]");
    EXPECT_EQ(g().colony.buildingCount, 0);
    EXPECT_TRUE(w("BHod")->isEnabled());
}

}  // namespace
}  // namespace zarvel::ui
