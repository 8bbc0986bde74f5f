// The catalogue rows and the trade of every workplace.
#include "catalogue.h"

namespace zarvel {

namespace {
constexpr std::string_view kBuildPrefix = " Щелкни, чтобы построить: ";
constexpr std::string_view kShowWhere = "Покажите место, где построить";
}  // namespace

const std::array<CatalogueRow, 13> Catalogue = {{
    {ckHoom, {5000, 300, 80, 80, 3}, 20, 23, 0, {0, 0, 0, 0, 0}, "Куда прикажете поставить дом?",
     PlaceRule::Neighbour, ckPol, ckGorcentr, 0,
     "Дом надо строить возле поля или городского центра! Наши жители очень любят такие места! :)",
     "Дом построен, а значит наши колонисты не станут БОМЖами! :)", "ДОМ: (квадрат ", "ДОМ.", kBuildPrefix},
    {ckPol, {20000, 300, 80, 60, 0}, 0, 96, 80, {0, 0, 0, 0, 0}, "Где распахать поле?", PlaceRule::None, -1,
     -1, 0, "", "Поле распахано! Теперь отправьте на него работать свободных пахарей!", "ПОЛЕ: (квадрат ", "ПОЛЕ.",
     "Щелкни, чтобы распахать: "},
    {ckZakroma, {200, 500, 500, 130, 0}, 0, 52, 0, {0, 0, 0, 0, 0},
     "Для закромов выбирайте место получше, чтоб не пропало ничего!", PlaceRule::Neighbour, ckHoom, -1, 0,
     "Сооружайте закрома возле домов, так надежней!", "Закрома построены! Будет где хранить урожай! :)",
     "ЗАКРОМА: (квадрат ", "ЗАКРОМА.", kBuildPrefix},
    {ckLesopilka, {5000, 80, 0, 60, 0}, 0, 12, 12, {0, 0, 0, 0, 0},
     "Выберите место для лесопилки возле леса!", PlaceRule::Neighbour, ckLes, -1, 0,
     "В этом месте нет леса для заготовки... постройте поближе к лесу!",
     "Лесопилка сооружена! Отправьте лесорубов на заготовку древесины, нам еще так много предстоит построить!",
     "ЛЕСОПИЛКА: (квадрат ", "ЛЕСОПИЛКА.", kBuildPrefix},
    {ckKamenolomny, {2000, 200, 20, 40, 1}, 0, 21, 12, {0, 0, 0, 0, 0},
     "Выберите место в горах для каменоломни", PlaceRule::Neighbour, ckGory, -1, 0,
     "Каменоломню нужно строить в горном районе.", "У нас есть каменоломня, отправьте туда работать камнетесов.",
     "КАМЕНОЛОМНЯ: (квадрат ", "КАМЕНОЛОМНЯ.", kBuildPrefix},
    {ckStorojka, {3000, 300, 100, 20, 1}, 0, 17, 12, {1000, 0, 0, 0, 0},
     "Сторожку лучше строить ближе к лесу!", PlaceRule::Neighbour, ckLes, -1, 0,
     "Зверья в лесу больше! Так что лучше строить сторожку возле леса.",
     "Теперь наши охотники могут приносить нам добычу и шкуры! :)", "СТОРОЖКА: (квадрат ", "СТОРОЖКА.",
     kBuildPrefix},
    {ckMasterskay, {10000, 600, 600, 600, 400}, 0, 45, 15, {0, 0, 0, 0, 0}, kShowWhere,
     PlaceRule::PopulationOver, -1, -1, 60,
     "Надо строить на свободном месте и наше население должно быть более 60 человек!!!",
     "Вот это да-а-а! Мастерская! Теперь наши здания будут дольше служить, вот только туда бы работать послать "
     "мастеров?! ;)",
     "МАСТЕРСКАЯ: (квадрат ", "МАСТЕРСКАЯ.", kBuildPrefix},
    {ckSchkola, {6000, 400, 700, 150, 0}, 0, 86, 0, {0, 0, 0, 0, 0}, kShowWhere, PlaceRule::None, -1,
     -1, 0, "", "У нас есть школа! Теперь наши колонисты смогут переучиваться на другие специальности.",
     "ШКОЛА: (квадрат ", "ШКОЛА.", kBuildPrefix},
    {ckBolnica, {2000, 800, 1000, 500, 200}, 0, 72, 30, {0, 0, 0, 0, 0},
     "Отметьте на карте место под больницу.", PlaceRule::Neighbour, ckGorcentr, -1, 0,
     "Больници могут быть только рядом с городским центром! Нет городского центра, нет и больниц! Вот! :)",
     "У нас появилась больница! Очень хорошо для общества! :)", "БОЛЬНИЦА: (квадрат ", "БОЛЬНИЦА.", kBuildPrefix},
    {ckSchahta, {8000, 600, 300, 0, 50}, 0, 28, 12, {0, 0, 0, 0, 0}, kShowWhere, PlaceRule::LeftOrRight,
     ckGory, -1, 0, "Шахту можно построить только слева или справа от гор!", "Шахта построена!", "ШАХТА: (квадрат ",
     "ШАХТА.", kBuildPrefix},
    {ckRabpos, {10000, 1000, 800, 800, 160}, 15, 38, 17, {0, 0, 0, 0, 0}, kShowWhere,
     PlaceRule::Neighbour, ckGory, -1, 0, "Рабочий поселок нужно строить в горном районе.",
     "Рабочий поселок готов! Часть наших колонистов могут жить теперь там!", "РАБОЧИЙ ПОСЕЛОК: (квадрат ",
     "РАБОЧИЙ ПОСЕЛОК.", kBuildPrefix},
    {ckRybackay, {0, 30, 5, 10, 0}, 5, 5, 10, {100, 5, 5, 3, 1}, kShowWhere, PlaceRule::Neighbour,
     ckOzero, -1, 0, "Чтобы ловить рыбу, поблизости должно быть озеро!", "Рыбацкая построена!",
     "РЫБАЦКАЯ: (квадрат ", "РЫБАЦКАЯ.", kBuildPrefix},
    {ckGorcentr, {50000, 1500, 3000, 1000, 1500}, 40, 150, 0, {0, 0, 0, 0, 0}, kShowWhere,
     PlaceRule::TownCentre, -1, -1, 200,
     "Надо строить на свободном месте и наше население должно быть более двухсот человек!!!",
     "Ну-у-у! Теперь у нас есть город! Вместимость наших домов возрасла на 10 мест", "ГОРОДСКОЙ ЦЕНТР: (квадрат ",
     "ГОРОДСКОЙ ЦЕНТР.", kBuildPrefix},
}};

const CatalogueRow* catalogueByKind(int32_t kind) {
    if (kind < ckHoom || kind > ckGorcentr) return nullptr;
    return &Catalogue[static_cast<size_t>(kind - ckHoom)];
}

namespace {
struct Workplace {
    int32_t kind;
    int32_t profession;
    std::string_view noIdle;
};
constexpr std::array<Workplace, kTrades> kWorkplaces = {{
    {ckPol, prPahar, "В нашей колонии больше нет не занятых пахарей!"},
    {ckLesopilka, prLesorub, "В нашей колонии больше нет не занятых лесорубов!"},
    {ckKamenolomny, prKamnetes, "В нашей колонии больше нет не занятых камнетесов!"},
    {ckStorojka, prOhotnik, "В нашей колонии больше нет не занятых охотников!"},
    {ckMasterskay, prMaster, "В нашей колонии больше нет не занятых мастеров!"},
    {ckBolnica, prVrach, "В нашей колонии больше нет не занятых врачей!"},
    {ckSchahta, prSchahter, "В нашей колонии больше нет не занятых шахтеров!"},
    {ckRabpos, prRaboch, "В нашей колонии больше нет не занятых рабочих!"},
    {ckRybackay, prRybak, "В нашей колонии больше нет не занятых рыбаков!"},
}};
}  // namespace

int32_t tradeOfWorkplace(int32_t kind) {
    for (const auto& w : kWorkplaces)
        if (w.kind == kind) return w.profession;
    return -1;
}

int32_t workplaceOfTrade(int32_t profession) {
    for (const auto& w : kWorkplaces)
        if (w.profession == profession) return w.kind;
    return -1;
}

std::string_view noIdleMessage(int32_t profession) {
    for (const auto& w : kWorkplaces)
        if (w.profession == profession) return w.noIdle;
    return {};
}

std::string_view removalName(int32_t kind) {
    if (kind == ckLachuga) return "ЛАЧУГА. Это хорошо! :)";
    const CatalogueRow* row = catalogueByKind(kind);
    return row ? row->removalName : std::string_view{};
}

}  // namespace zarvel
