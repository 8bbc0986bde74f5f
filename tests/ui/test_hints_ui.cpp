// The two lines under the map as the mouse moves over the real window: cells, every control's hint, before a game.
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

struct Hints : FormTest {
    Pointer pointer{*form};

    Game& g() { return form->game(); }
    std::string text(const char* name) { return FormTest::text(name).toStdString(); }
    std::string lines() { return text("LText") + "|" + text("LText2"); }
    void glide(const char* name, QPoint at) { pointer.move(w(name), at); }
    void glideOverCell(int x, int y) { glide("imPole", QPoint(kCellPitch * x + 16, kCellPitch * y + 16)); }

    // A spot of the control that none of its named children covers.
    QPoint bareSpot(const char* name) {
        QWidget* c = w(name);
        for (int y = 1; y < c->height(); y += 2)
            for (int x = 1; x < c->width(); x += 2) {
                const QWidget* child = c->childAt(x, y);
                if (!child || child->objectName().startsWith(QLatin1String("qt_"))) return {x, y};
            }
        ADD_FAILURE() << name << " has no bare spot";
        return {};
    }
    void glideOver(const char* name) { glide(name, bareSpot(name)); }

    void put(int x, int y, TBuilding b) { putRecord(g().colony, x, y, b); }
    // A field in the map's top left corner, which no panel covers, shows a second line to be kept or emptied.
    void craftField() {
        for (auto& column : g().colony.map)
            for (TCell& cell : column) cell.kind = ckPusto;
        put(0, 0, {ckPol, 0, 96, 0, 0, 0, 80, 0, {0, 0, 0, 0, 0}});
        g().RedrawMap();
    }
    static constexpr const char* kFieldSecond = " доход: (0-0-0-0-0)";
};

TEST_F(Hints, TheMapDescribesTheCellUnderThePointer) {
    newGame();
    craftField();
    put(5, 1, {ckHoom, 20, 23, 3});
    put(6, 1, {ckLachuga, 0, 10, 2});
    put(8, 1, {ckLesopilka, 0, 12, 12, 0, 0, 12, 0, {0, 0, 0, 0, 0}});  // its time has come

    struct Pixel {
        int at, cell;
        const char* coords;
    } const pixels[] = {{0, 0, " (1:1)  "}, {31, 0, " (1:1)  "}, {32, 1, " (2:2)  "}, {465, 14, " (15:15)  "}};
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.at);
        glide("imPole", QPoint(p.at, p.at));
        EXPECT_EQ(g().colony.gs.hoverX, p.cell);
        EXPECT_EQ(g().colony.gs.hoverY, p.cell);
        EXPECT_EQ(text("LText").substr(0, std::string(p.coords).size()), p.coords);
    }

    struct Cell {
        int x, y;
        const char* first;
        const char* second;
    } const cells[] = {
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {3, 7, " (4:8)  Здесь пока нет ничего, что имело бы значение!", ""},
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {5, 1, " (6:2)  ДОМ. Тут живут жители нашей колонии. (прослужит: 20 лет)", ""},
        {0, 0, " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)", kFieldSecond},
        {6, 1, " (7:2)  ЛАЧУГА. А-а-а! Ну, тут у нас БОМЖики поселились...", ""},
        {8, 1, " (9:2)  ЛЕСОПИЛКА. Без кола не построишь и двора! :) (прослужит: 0 лет)", kFieldSecond},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.first);
        glideOverCell(c.x, c.y);
        EXPECT_EQ(text("LText"), c.first);
        EXPECT_EQ(text("LText2"), c.second);
    }

    // Off the map the cell stays the one last under the pointer.
    glide("LFood", {5, 5});
    EXPECT_EQ(g().colony.gs.hoverX, 8);
    EXPECT_EQ(g().colony.gs.hoverY, 1);
    EXPECT_EQ(text("LText"), " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год].");
}

TEST_F(Hints, EveryControlTellsWhatItIs) {
    newGame();
    craftField();
    const char* counter = " Количество соответствующих построек в нашей колонии.";
    const char* food = " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год].";
    const char* wood = " Это кол.древесины в нашей колонии, + [кол.древесины которое мы получим за год].";
    const char* stone = " Это кол.камней в нашей колонии, + [кол.камней которое мы получим за год].";
    const char* hides = " Это кол.шкур в нашей колонии, + [кол.шкур которое мы получим за год].";
    const char* iron = " Это кол.железа в нашей колонии, + [кол.железа которое мы получим за год].";
    const char* sun = " Ну-у-у, это же солнышко! :) ишь как светит!!! :)))";
    const std::pair<const char*, const char*> main[] = {
        {"imHoom", " Щелкни, чтобы построить: Дом (5000-300-80-80-3)"},
        {"imPol", "Щелкни, чтобы распахать: Поле (20000-300-80-60-0)"},
        {"imZakroma", " Щелкни, чтобы построить: Закрома (200-500-500-130-0)"},
        {"imLesopilka", " Щелкни, чтобы построить: Лесопилка (5000-80-0-60-0)"},
        {"imKamenolomny", " Щелкни, чтобы построить: Каменоломня (2000-200-20-40-1)"},
        {"imStorojka", " Щелкни, чтобы построить: Сторожка (3000-300-100-20-1)"},
        {"imMasterskay", " Щелкни, чтобы построить: Мастерская (10000-600-600-600-400)"},
        {"imSchkola", " Щелкни, чтобы построить: Школа (6000-400-700-150-0)"},
        {"imBolnica", " Щелкни, чтобы построить: Больница (2000-800-1000-500-200)"},
        {"imSchahta", " Щелкни, чтобы построить: Шахта (8000-600-300-0-50)"},
        {"imRabpos", " Щелкни, чтобы построить: Рабочий поселок (10000-1000-800-800-160)"},
        {"imRybackay", " Щелкни, чтобы построить: Рыбацкая (0-30-5-10-0)"},
        {"imGorcentr", " Щелкни, чтобы построить: Городской центр (50000-1500-3000-1000-1500)"},
        {"LSchet", " Ваш счет игры! Оценка Ваших способностей, как старосты."},
        {"imPusto", " Снести постройку. Ресурсов не требуется, ломать - не строить! :)"},
        {"imUkrepit", " Укрепить постройку на 30 лет (10000-3000-2000-500-250)"},
        {"imFood", food}, {"LFood", food}, {"imDerevo", wood}, {"LDerevo", wood}, {"imKamen", stone},
        {"LKamen", stone}, {"imSchkura", hides}, {"LSchkura", hides}, {"imJelezo", iron}, {"LJelezo", iron},
        {"imSol", sun}, {"imSol_2", sun},
        {"LGod", " Столько лет прошло со дня основания!"},
        {"LChel", " Здесь Вы можете видеть общую численность нашей колонии"},
        {"LRab", " Количество работающих(занятых) людей в колонии"},
        {"LSvob", " Вот столько у нас нахлебников. Сэр, заставьте их работать!"},
        {"LKinder", " Количество детей в колонии."},
        {"LBomj", " Количество БОМЖей в колонии. Лучше бы их не было, а то, знаете ли, какие они...угу-гу-у-у"},
        {"LRodilos", " Количество новорожденных за год! Дети - цветы жизни! :) Господа, дарите их женщинам! :)"},
        {"LKill", " Количество умерших за год. :(  Неприятная статистика, когда больше нуля."},
        {"LLife", " Средняя продолжительность жизни людей в колонии."},
        {"Panel1", ""}, {"PImage", ""}, {"LText", ""}, {"Panel3", ""}, {"Panel4", ""}, {"Panel2", ""}, {"PGlavnay", ""},
        {"BHod", " Щелкни на эту кнопочку, если все указания на следующий год даны..."},
        {"GroupBox1", " Окно информации"}, {"MText", " Окно информации"},
        {"LHoom", counter}, {"LPole", counter}, {"LZakroma", counter}, {"LLesopilka", counter},
        {"LKamenolomny", counter}, {"LStorojka", counter}, {"LMasterskay", counter}, {"LSchkola", counter},
        {"LBolnica", counter}, {"LSchahta", counter}, {"LRabpos", counter}, {"LRybackay", counter},
    };
    for (auto [control, hint] : main) {
        SCOPED_TRACE(control);
        glideOverCell(0, 0);
        ASSERT_EQ(text("LText2"), kFieldSecond);
        glideOver(control);
        EXPECT_EQ(lines(), std::string(hint) + "|");
    }

    // The building dialog, open over the map.
    glideOverCell(0, 0);
    pointer.click(w("imPole"), QPoint(16, 16));
    ASSERT_TRUE(w("GB1")->isVisible());
    const std::pair<const char*, const char*> dialog[] = {
        {"BMinus", " Нажмите сюда, чтобы уволить работника."},
        {"BPlus", " Нажмите сюда, чтобы принять на работу работника."},
        {"BOk", " Нажмите сюда, чтобы закрыть это окно."},
        {"GB1", ""},
        {"infoSrok", " Показывает, сколько простоит выбранное строение лет."},
        {"infoMest", " Показывает, могут ли жители нашей колонии селиться в выбранном строении."},
        {"infoMaxrab", " Показывает, сколько в выбранном строении может работать колонистов."},
        {"StaticText1", ""},
        {"Panel5", ""},
        {"infoRab", " Количество работающих колонистов в выбранном строении."},
        {"StaticText2", ""},
        {"infoFood", " Показывает, доход еды."},
        {"infoDerevo", " Показывает, доход древесины."},
        {"infoKamen", " Показывает, доход камня."},
        {"infoSchkura", " Показывает, доход шкурок."},
        {"infoJelezo", " Показывает, доход железа."},
    };
    for (auto [control, hint] : dialog) {
        SCOPED_TRACE(control);
        glideOverCell(0, 0);
        glideOver(control);
        EXPECT_EQ(lines(), std::string(hint) + "|");
    }
    glideOverCell(0, 0);
    glideOver("Panel6");  // the income frame has no hint of its own
    EXPECT_EQ(lines(), " (1:1)  ПОЛЕ. А здесь мы выращиваем зерно! (прослужит: 96 лет)|" + std::string(kFieldSecond));
    pointer.click(w("BOk"));

    // The census labels and the cancel button change the first line only.
    pointer.click(w("BPerepis"));
    ASSERT_TRUE(w("Panel7")->isVisible());
    for (const char* label :
         {"LPahar", "LLesorub", "LKamnetes", "LOhotnik", "LMaster", "LVrach", "LSchahter", "LRaboch", "LPybak", "LVce"}) {
        SCOPED_TRACE(label);
        glideOverCell(0, 0);
        glideOver(label);
        EXPECT_EQ(lines(), " Щелкайте на профессии, которые Вы хотите просматривать в переписи!|" + std::string(kFieldSecond));
    }
    glideOverCell(0, 0);
    glideOver("imOtmena");
    EXPECT_EQ(lines(), " Щёлкни сюда, если хочешь отменить действие...|" + std::string(kFieldSecond));
}

// Before a game the play panels are disabled, and a move over a disabled control counts as a move over the
// nearest enabled panel around it: the plain panels empty both lines, the controls outside them keep their hints.
TEST_F(Hints, BeforeAGameTheDisabledPanelsEmptyTheLines) {
    const std::pair<const char*, const char*> moves[] = {
        {"imHoom", ""},    // Panel2, disabled: the main panel
        {"LGod", ""},      // Panel1
        {"LRodilos", ""},  // Panel3
        {"imOtmena", ""},  // Panel4: not even the cancel hint
        {"BHod", ""},      // disabled itself
        {"imPole", ""},    // the map: its panel, and the cell is not taken
        {"LSchet", " Ваш счет игры! Оценка Ваших способностей, как старосты."},
        {"MText", " Окно информации"},
    };
    for (auto [control, hint] : moves) {
        SCOPED_TRACE(control);
        glide("LFood", {5, 5});
        ASSERT_EQ(text("LText"), " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год].");
        glide(control, {10, 10});
        EXPECT_EQ(lines(), std::string(hint) + "|");
    }
    EXPECT_EQ(g().colony.gs.hoverX, 0);
    EXPECT_EQ(g().colony.gs.hoverY, 0);
}

}  // namespace
}  // namespace zarvel::ui
