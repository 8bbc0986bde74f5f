// What the two lines under the map say: the cell under the pointer and the control under the mouse.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

namespace {


enum class SecondLine { Empty, Income, Fixed };

struct CellDescription {
    std::string_view sentence;
    SecondLine second;
    std::string_view fixed;  // the second line when it is Fixed
};

// Indexed by TCellKind.
constexpr std::array<CellDescription, kCellKinds> kCellDescriptions = {{
    {"Здесь пока нет ничего, что имело бы значение!", SecondLine::Empty, ""},
    {"ГОРЫ.", SecondLine::Empty, ""},
    {"ЛЕС.", SecondLine::Empty, ""},
    {"ОЗЕРО. Здесь можно ловить рыбу.", SecondLine::Empty, ""},
    {"КЛАДБИЩЕ. Мертвым ведь тоже надо где-то жить! :)", SecondLine::Fixed, " Какой нафиг доход?! :0"},
    {"ЛАЧУГА. А-а-а! Ну, тут у нас БОМЖики поселились...", SecondLine::Empty, ""},
    {"ДОМ. Тут живут жители нашей колонии.", SecondLine::Empty, ""},
    {"ПОЛЕ. А здесь мы выращиваем зерно!", SecondLine::Income, ""},
    {"ЗАКРОМА. Где-то же надо хранить наш урожай...", SecondLine::Empty, ""},
    {"ЛЕСОПИЛКА. Без кола не построишь и двора! :)", SecondLine::Income, ""},
    {"КАМЕНОЛОМНЯ. Тоже нужный ресурс...", SecondLine::Income, ""},
    {"СТОРОЖКА. Здесь тебе и еды и шкур добудем.", SecondLine::Income, ""},
    {"МАСТЕРСКАЯ. До чего дошел прогресс!!!", SecondLine::Fixed, "увеличивает срок службы строения"},
    {"ШКОЛА. Думаю тут комментарии излишни.", SecondLine::Fixed, "позволяет переучивать колонистов"},
    {"БОЛЬНИЦА. Это просто превосходно! :)", SecondLine::Fixed,
     "чем больше врачей работает в больнице - тем больше продожительность жизни!"},
    {"ШАХТА. А вот и железо подоспело.", SecondLine::Income, ""},
    {"РАБОЧИЙ ПОСЕЛОК. И камень тебе и железо!", SecondLine::Income, ""},
    {"РЫБАЦКАЯ. Рыба тоже вкусная... :)", SecondLine::Income, ""},
    {"ГОРОДСКОЙ ЦЕНТР. Ну что, просто круто! :)", SecondLine::Fixed,
     "увеличивает вместимость наших домов на 10 мест и + 40 мест в нем самом"},
}};

using Hint = std::pair<std::string_view, std::string_view>;  // control name, text

constexpr std::string_view kCounterHint = " Количество соответствующих построек в нашей колонии.";

// The main window's controls other than the building buttons.
constexpr std::array<Hint, 46> kMainHints = {{
    {"LSchet", " Ваш счет игры! Оценка Ваших способностей, как старосты."},
    {"imPusto", " Снести постройку. Ресурсов не требуется, ломать - не строить! :)"},
    {"imUkrepit", " Укрепить постройку на 30 лет (10000-3000-2000-500-250)"},
    {"imFood", " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год]."},
    {"LFood", " Это кол.еды в нашей колонии, + [кол.еды которое мы получим за год]."},
    {"imDerevo", " Это кол.древесины в нашей колонии, + [кол.древесины которое мы получим за год]."},
    {"LDerevo", " Это кол.древесины в нашей колонии, + [кол.древесины которое мы получим за год]."},
    {"imKamen", " Это кол.камней в нашей колонии, + [кол.камней которое мы получим за год]."},
    {"LKamen", " Это кол.камней в нашей колонии, + [кол.камней которое мы получим за год]."},
    {"imSchkura", " Это кол.шкур в нашей колонии, + [кол.шкур которое мы получим за год]."},
    {"LSchkura", " Это кол.шкур в нашей колонии, + [кол.шкур которое мы получим за год]."},
    {"imJelezo", " Это кол.железа в нашей колонии, + [кол.железа которое мы получим за год]."},
    {"LJelezo", " Это кол.железа в нашей колонии, + [кол.железа которое мы получим за год]."},
    {"imSol", " Ну-у-у, это же солнышко! :) ишь как светит!!! :)))"},
    {"imSol_2", " Ну-у-у, это же солнышко! :) ишь как светит!!! :)))"},
    {"LGod", " Столько лет прошло со дня основания!"},
    {"LChel", " Здесь Вы можете видеть общую численность нашей колонии"},
    {"LRab", " Количество работающих(занятых) людей в колонии"},
    {"LSvob", " Вот столько у нас нахлебников. Сэр, заставьте их работать!"},
    {"LKinder", " Количество детей в колонии."},
    {"LBomj", " Количество БОМЖей в колонии. Лучше бы их не было, а то, знаете ли, какие они...угу-гу-у-у"},
    {"LRodilos", " Количество новорожденных за год! Дети - цветы жизни! :) Господа, дарите их женщинам! :)"},
    {"LKill", " Количество умерших за год. :(  Неприятная статистика, когда больше нуля."},
    {"LLife", " Средняя продолжительность жизни людей в колонии."},
    {"Panel1", ""},
    {"PImage", ""},
    {"LText", ""},
    {"Panel3", ""},
    {"Panel4", ""},
    {"Panel2", ""},
    {"PGlavnay", ""},
    {"BHod", " Щелкни на эту кнопочку, если все указания на следующий год даны..."},
    {"GroupBox1", " Окно информации"},
    {"MText", " Окно информации"},
    {"LHoom", kCounterHint},
    {"LPole", kCounterHint},
    {"LZakroma", kCounterHint},
    {"LLesopilka", kCounterHint},
    {"LKamenolomny", kCounterHint},
    {"LStorojka", kCounterHint},
    {"LMasterskay", kCounterHint},
    {"LSchkola", kCounterHint},
    {"LBolnica", kCounterHint},
    {"LSchahta", kCounterHint},
    {"LRabpos", kCounterHint},
    {"LRybackay", kCounterHint},
}};

// The building dialog's controls.
constexpr std::array<Hint, 16> kDialogHints = {{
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
}};

constexpr std::string_view kCensusHint = " Щелкайте на профессии, которые Вы хотите просматривать в переписи!";
constexpr std::string_view kCancelHint = " Щёлкни сюда, если хочешь отменить действие...";

template <size_t N>
const std::string_view* findHint(const std::array<Hint, N>& table, std::string_view control) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Hint& h) { return h.first == control; });
    return it == table.end() ? nullptr : &it->second;
}

// The main window's hints, then the building dialog's; nullptr for a control without one.
const std::string_view* hintOf(std::string_view control) {
    if (const std::string_view* hint = findHint(kMainHints, control)) return hint;
    return findHint(kDialogHints, control);
}

// Five numbers in resource order, joined by "-".
std::string joined(const Resources& r) {
    std::string s;
    for (int i = 0; i < kResources; ++i) {
        if (i > 0) s += '-';
        s += std::to_string(r[i]);
    }
    return s;
}

std::string buildingHint(const CatalogueRow& row) {
    return std::string(kindTexts(row).buttonVerb) + std::string(texts().cellKindNames[static_cast<size_t>(row.kind)]) + " (" +
           joined(row.cost) + ")";
}

int32_t cellUnder(int pixel) { return std::clamp((pixel - 1) / kCellPitch, 0, kMapSize - 1); }

}  // namespace

void Game::pointAtMap(int x, int y) {
    colony.gs.hoverX = cellUnder(x);
    colony.gs.hoverY = cellUnder(y);
    const TCell& cell = colony.map[colony.gs.hoverX][colony.gs.hoverY];

    std::string line = " (" + std::to_string(colony.gs.hoverX + 1) + ":" + std::to_string(colony.gs.hoverY + 1) + ")  ";
    std::string second;
    if (cell.kind >= 0 && cell.kind < kCellKinds) {
        const CellDescription& d = kCellDescriptions[static_cast<size_t>(cell.kind)];
        // A cell pointing past the used buildings (only an opened file can do that) shows no building numbers.
        const bool hasRecord = cell.building >= 0 && cell.building < colony.buildingCount;
        const TBuilding* b = hasRecord ? &colony.buildings[static_cast<size_t>(cell.building)] : nullptr;
        line += d.sentence;
        if (d.second == SecondLine::Fixed) second = d.fixed;
        if (d.second == SecondLine::Income && b) second = " доход: (" + joined(b->income) + ")";
        if (cell.kind > ckLachuga && b) line += " (прослужит: " + std::to_string(sub(b->lifetime, b->age)) + " лет)";
    }
    win_.setText("LText2", second);
    win_.setText("LText", line);
}

void Game::pointAtBuildButton(int32_t kind) {
    win_.setText("LText2", "");
    if (const CatalogueRow* row = catalogueByKind(kind)) win_.setText("LText", buildingHint(*row));
}

void Game::pointAt(std::string_view control) {
    win_.setText("LText2", "");
    if (const std::string_view* hint = hintOf(control)) win_.setText("LText", *hint);
}

bool Game::hasHint(std::string_view control) { return hintOf(control) != nullptr; }

void Game::pointAtCensusFilter() { win_.setText("LText", kCensusHint); }

void Game::pointAtCancel() { win_.setText("LText", kCancelHint); }

}  // namespace zarvel
