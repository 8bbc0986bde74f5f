// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts in English, for players who do not read Russian.
#include "texts.h"

namespace zarvel {

namespace {
// Shared by every building kind below except the field, which says "Click to plough: " instead.
// The view points at a string literal, which lives as long as the program, so copying it into
// several entries shares one text without any ownership to manage. It must stay constexpr and
// stand above the table, because the table is itself a constant expression that reads it. The
// spaces at both ends are part of the text.
constexpr std::string_view kBuildVerb = " Click to build: ";
// The prompt for the six kinds that have no wording of their own: workshop, school, mine, workers'
// camp, fishery and town centre. Changing it here changes all six; to reword just one, put a
// literal in that entry's .prompt. Like the verb above, it has to be a constant defined before the
// table that uses it.
constexpr std::string_view kShowWhere = "Show us where to build";

// Fields must keep the order in which Texts declares them; a field left out is not necessarily an
// error, it just takes its default. Lists go by position, so a swap compiles but shows the wrong
// text. Cell names, sentences and remarks share one order, with "" holding the place of a missing
// remark. The .kinds entries follow the same order without the first six cells: kinds[0] is the
// house, cellKindNames[6]. Trade lists skip child, sponger and hobo: tradeCounts[0] is the
// farmers, professionNames[3]. Resources run food, wood, stone, hides, iron. Neighbouring literals
// without a comma merge into one entry.
constexpr Texts kEnglish = {
    .maleNames =
        {
            "Bandobras", "Isengrim",   "Frodo",   "Marcho",  "Blanco",    "Thain",   "Boromir", "Denethor", "Legolas",
            "Gimli",     "Ham",        "Rory",    "Gandalf", "Adelard",   "Sancho",  "Yomen",   "Isildur",  "Saruman",
            "Sam",       "Ted",        "Elrond",  "Ugluk",   "Grishnakh", "Lembas",  "Pippin",  "Meriadoc", "Celeborn",
            "Fangorn",   "Mithrandir", "Theoden", "Aragorn", "Beorn",     "Dunadan", "Thrain",  "Murugan",  "Thranduil",
        },
    .femaleNames =
        {
            "Emina",
            "Evina",
            "Esmeralda",
            "Fatty",
            "Merry",
            "Dolna",
            "Zlatenika",
            "Luthien",
            "Elwing",
            "Loriena",
            "Galadriel",
            "Feanora",
            "Alvin",
            "Lorna",
            "Fenareta",
            "Adelaide",
            "Celestina",
        },
    .cellKindNames =
        {
            "Empty",    "Mountains", "Forest",        "Lake",    "Cemetery",    "Hovel",    "House",
            "Field",    "Granary",   "Sawmill",       "Quarry",  "Lodge",       "Workshop", "School",
            "Hospital", "Mine",      "Workers' camp", "Fishery", "Town centre",
        },
    .professionNames =
        {
            "Child",
            "Sponger",
            "Hobo",
            "Farmer",
            "Logger",
            "Mason",
            "Hunter",
            "Mender",
            "Medic",
            "Miner",
            "Worker",
            "Fisher",
        },
    .kinds = {{
        {.prompt = "Where shall we put the house, sir?",
         .refusal = "Build houses next to a field or the town centre! Our folk "
                    "just love such spots! :)",
         .success = "The house is up, so our colonists won't end up as hobos! :)",
         .header = "HOUSE: (cell ",
         .removalName = "HOUSE.",
         .buttonVerb = kBuildVerb},
        {.prompt = "Where shall we plough the field?",
         .refusal = "",
         .success = "The field is ploughed! Now send idle farmers to work on it!",
         .header = "FIELD: (cell ",
         .removalName = "FIELD.",
         .buttonVerb = "Click to plough: "},
        {.prompt = "Pick a good spot for the granary, so that nothing goes to waste!",
         .refusal = "Put the granary next to houses, it's safer that way!",
         .success = "The granary is built! The harvest has a home now! :)",
         .header = "GRANARY: (cell ",
         .removalName = "GRANARY.",
         .buttonVerb = kBuildVerb},
        {.prompt = "Choose a spot for the sawmill next to a forest!",
         .refusal = "There's no timber to fell here... build closer to a forest!",
         .success = "The sawmill is up! Send loggers to fell timber, we still "
                    "have so much to build!",
         .header = "SAWMILL: (cell ",
         .removalName = "SAWMILL.",
         .buttonVerb = kBuildVerb},
        {.prompt = "Choose a spot in the mountains for the quarry",
         .refusal = "A quarry has to be built in the mountains.",
         .success = "We have a quarry; send masons there to work.",
         .header = "QUARRY: (cell ",
         .removalName = "QUARRY.",
         .buttonVerb = kBuildVerb},
        {.prompt = "A lodge is best built near the forest!",
         .refusal = "There's more game in the forest! So the lodge had better "
                    "stand next to one.",
         .success = "Now our hunters can bring us game and hides! :)",
         .header = "LODGE: (cell ",
         .removalName = "LODGE.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "It must stand on free ground, and our population must be "
                    "over 60!!!",
         .success = "Wo-o-ow! A workshop! Now our buildings will last longer, "
                    "if only we sent some menders to work there?! ;)",
         .header = "WORKSHOP: (cell ",
         .removalName = "WORKSHOP.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "",
         .success = "We have a school! Now our colonists can retrain for other "
                    "trades.",
         .header = "SCHOOL: (cell ",
         .removalName = "SCHOOL.",
         .buttonVerb = kBuildVerb},
        {.prompt = "Mark a spot on the map for the hospital.",
         .refusal = "Hospitals can only stand next to the town centre! No town "
                    "centre, no hospitals! So there! :)",
         .success = "We have a hospital! A fine thing for society! :)",
         .header = "HOSPITAL: (cell ",
         .removalName = "HOSPITAL.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "A mine can only be built to the left or right of mountains!",
         .success = "The mine is built!",
         .header = "MINE: (cell ",
         .removalName = "MINE.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "A workers' camp has to be built in the mountains.",
         .success = "The workers' camp is ready! Some of our colonists can "
                    "live there now!",
         .header = "WORKERS' CAMP: (cell ",
         .removalName = "WORKERS' CAMP.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "To catch fish, you need a lake nearby!",
         .success = "The fishery is built!",
         .header = "FISHERY: (cell ",
         .removalName = "FISHERY.",
         .buttonVerb = kBuildVerb},
        {.prompt = kShowWhere,
         .refusal = "It must stand on free ground, and our population must be "
                    "over two hundred!!!",
         .success = "We-e-ell! Now we have a town! Our houses hold 10 more "
                    "people each",
         .header = "TOWN CENTRE: (cell ",
         .removalName = "TOWN CENTRE.",
         .buttonVerb = kBuildVerb},
    }},

    .busy = "First finish what you have started, or cancel it...",
    .noResources = "Not enough resources for this building :(",
    .cancelled = "Action cancelled!",
    .cannotBuild = "You can't build here!",
    .onlyOneCentre = "There can be only one town centre!",
    .demolishPrompt = "Now click the building you want to pull down!",
    .cannotDemolish = "There's nothing here for us to pull down!",
    .fortifyPrompt = "Now click the building you want to fortify!",
    .cannotFortify = "There's nothing here for us to fortify!",
    .fortified = "The building has been fortified! :)",
    .notEnough = "We haven't enough resources! :(",
    .removed = "Building destroyed: ",
    .hovelRemoved = "HOVEL. Good riddance! :)",
    .groundReports = {"There's nothing here yet.", "These are mountains, a source of stone and iron.",
                      "The forest gives us wood, hides and food!",
                      "A lake is a lovely place to rest... and to catch a fish or two!",
                      "The cemetery is the last home of the dead! Can't do without one, "
                      "alas.",
                      "Hobos knock up hovels without asking anyone's leave! And no hope of "
                      "ever throwing them out... :("},
    .granaryNote = "Stores the harvest.",
    .schoolNote =
        "Once a school is built, you can retrain colonists for other "
        "trades, for a 'modest fee', na-a-aturally :)",
    .centreNote = "Gives 40 more places to live! and adds places in the HOUSES!",
    .hospitalNote = "A hospital makes our colonists live longer!",
    .hospitalNote2 = "Every working medic adds one year to everyone's life!!! :)",
    .housePlaces = "Can house: ",
    .people = " people",
    .serves = "Will last: ",
    .years = " years",

    .dialogPlaces = "Places to live: ",
    .dialogServes = "Lasts: ",
    .dialogMaxWorkers = "Most workers: ",
    .dialogIncome = {" Food  ", " Wood   ", " Stone   ", " Hides  ", " Iron   "},
    .nobodyIdle = "Our colony has nobody left whom you could send to work! :(",
    .allPlacesTaken = "Every job here is taken!",
    .nobodyToFire = "There's nobody left to dismiss...",
    .hiredCount = "Colonists hired: ",
    .firedCount = "Colonists dismissed: ",
    .noIdleOfTrade = {"Our colony has no idle farmers left!", "Our colony has no idle loggers left!",
                      "Our colony has no idle masons left!", "Our colony has no idle hunters left!",
                      "Our colony has no idle menders left!", "Our colony has no idle medics left!",
                      "Our colony has no idle miners left!", "Our colony has no idle workers left!",
                      "Our colony has no idle fishers left!"},

    .censusNotNow = "You can't look at the census right now...",
    .tradeCounts = {"Farmers ", "Loggers ", "Masons ", "Hunters ", "Menders ", "Medics ", "Miners ", "Workers ",
                    "Fishers "},
    .name = "Name: ",
    .age = "Age: ",
    .profession = "Trade: ",
    .stillChild = "too young",
    .working = "Working! :)",
    .idleAdult = "Sponger! :(",
    .retrainNotEnough = "Not enough resources!",
    .noSchool = "We have no school for the colonist to retrain in! :(",
    .retrainWorking = "This person can't retrain now, they're at work!",
    .retrainHomeless = "That's a hobo! How do you teach a hobo anything?!",
    .retrainChild = "You can't teach a child! Still too small...",

    .famine = "FAMINE in the colony!",
    .diedOut = "Your colony has DIED OUT! :(",
    .newTrade = "We have a new ",

    .cannotCreate = "The file can't be created! :(",
    .saved = "Game saved! :)",
    .cannotOpenNow = "You can't open a game right now!",
    .cannotOpen = "The file can't be opened! :(",

    .cellSentences = {"Nothing here worth mentioning yet!", "MOUNTAINS.", "FOREST.", "LAKE. You can fish here.",
                      "CEMETERY. The dead need a place to live too! :)",
                      "HOVEL. Oh no! Some hobos have settled in here...", "HOUSE. Our colonists live here.",
                      "FIELD. And here we grow grain!", "GRANARY. The harvest has to go somewhere...",
                      "SAWMILL. Where there's wood there's a way :)", "QUARRY. Another thing we need...",
                      "LODGE. Here we'll hunt you food and hides.", "WORKSHOP. Whatever next!!!",
                      "SCHOOL. I think it speaks for itself.", "HOSPITAL. Simply splendid! :)",
                      "MINE. And here comes the iron.", "WORKERS' CAMP. Both stone and iron!",
                      "FISHERY. Fish is tasty too... :)", "TOWN CENTRE. Now that's just cool! :)"},
    .cellRemarks = {"", "", "", "", " Yield? Get real! :0", "", "", "", "", "", "", "", "makes buildings last longer",
                    "lets colonists retrain", "the more medics work in the hospital, the longer everyone lives!", "",
                    "", "", "gives our houses 10 more places each, and + 40 places in itself"},
    .incomeLine = " yield: (",
    .servesLine = " (lasts: ",
    .yearsLine = " years)",
    .hints =
        {
            "",
            " Your score! A measure of your skill as headman.",
            " Pull down a building. Free: easier to break than to make! :)",
            " Fortify for 30 more years (10000-3000-2000-500-250)",
            " The colony's food, + [the food we will get this year].",
            " The colony's wood, + [the wood we will get this year].",
            " The colony's stone, + [the stone we will get this year].",
            " The colony's hides, + [the hides we will get this year].",
            " The colony's iron, + [the iron we will get this year].",
            " We-e-ell, it's the sun! :) See it shine!!! :)))",
            " So many years since the founding!",
            " Here you see how many live in our colony",
            " How many people work (have jobs) in the colony",
            " That's how many spongers we feed. Sir, put them to work!",
            " Children in the colony.",
            " Hobos in the colony. Better off without them, you know what "
            "they're like...uh-huh-hu-u-u",
            " Born this year! Kids are the flowers of life! :) Gentlemen, give "
            "them to the ladies! :)",
            " Deaths this year. :(  Not a pleasant figure when it's above "
            "zero.",
            " How long, on average, our colonists live.",
            " Click this little button once all orders for the year are "
            "given...",
            " Info window",
            " The number of such buildings in our colony.",
            " Click here to dismiss a worker.",
            " Click here to hire a worker.",
            " Click here to close this window.",
            " Shows how many years the chosen building will stand.",
            " Shows whether our colonists can settle in the chosen building.",
            " Shows how many colonists can work in the chosen building.",
            " The colonists working in the chosen building.",
            " Shows the food yield.",
            " Shows the wood yield.",
            " Shows the stone yield.",
            " Shows the hide yield.",
            " Shows the iron yield.",
        },
    .censusHint = " Click the trades you want to browse in the census!",
    .cancelHint = " Click here if you want to cancel an action...",

    .startTitle = "Zarvel 2",
    .year = "YEAR: ",
    .population = "Population    ",
    .workers = "Working    ",
    .idle = "Idle    ",
    .children = "Kids    ",
    .homeless = "Hobos    ",
    .born = "Born    ",
    .died = "Died    ",
    .averageLife = "Avg. life    ",
    .score = "Score: ",

    .title = "Zarvel v2.2",
    .fileFilter = "Zarvel (*.zrv)",
    .memoCaption = "Information:",
    .censusButton = "Census",
    .endYearButton = "=TURN=",
    .workingCaption = "Workers:",
    .incomeCaption = "Yield:",
    .showEveryone = "Show everyone",
    .retrainButton = "Retrain (500-20-10-5-1)",
    .retrainTip = "retrain",
    .previousTip = "previous",
    .nextTip = "next",
    .dismissButton = "Dismiss",
    .dismissTip = "take off work",
    .closeTip = "close the window",
    .chooseTrade = "Choose the colonist's trade:",
    .understood = "Got it!",
    .gameMenu = "Game",
    .newGame = "New",
    .openGame = "Open",
    .saveGame = "Save",
    .exit = "Exit",
    .helpMenu = "Help",
    .help = R"(What is new in versions 2.1 and 2.2:
- To choose another building you no longer
  have to cancel the action you started.
- The famine message now appears
  only once.
- The census has a new "Dismiss" button.
- The rule of births has changed.
- Every colonist now brings four times
  as many points.
- When a building falls, the message
  says which building it was.
====================================================
*** What the game is about ***

You are the headman of a small band of
colonists who set out to seek their fortune
in new lands. You give the orders: build,
hire and dismiss, and much else besides.
Nothing lasts for ever: buildings wear out
with time, and the stocks of resources need
constant watching.
This is a turn-based economic strategy game.
The aim of the game is to enjoy it, to score
as many points as you can (the mark of your
rule) and to make the top ten.
====================================================
*** A tour of the game ***

The top panel shows the stocks of resources
and, in brackets, what they grow by a year.
The right panel holds the buildings. Point
the mouse at a building and its price shows
below: five numbers joined by "-" in the
order food, wood, stone, hides, iron, for
example (2900-300-100-35-100).
The left panel holds more buttons,
each with a hint of its own.

Colonists are:
- working;
- idle, or spongers: they have a useful
  trade but no job;
- children, younger than 16;
- hobos: they put up hovels on empty
  cells, steal resources and never work.

Births: women older than 18 must not
work. The fewer women out of work, the
smaller the chance that a child is
born.
At 16 a colonist may go to work; the first
trade is the colonist's own choice.
Retraining needs a school and costs some
resources.

Many buildings may stand only in certain
places, and the workshop and the town
centre only once the colony is large
enough.

What the buildings give:
House - 20 places to live.
Field - food.
Granary - keeps the harvest.
Sawmill - wood.
Quarry - stone.
Lodge - 1000 food on its own, and hides
  when hunters work in it.
Workshop - every working mender
  adds a year to the buildings' life.
School - retraining of colonists.
Hospital - every working medic
  adds a year to the colonists' lives.
Mine - iron.
Workers' camp - 15 places to live,
  iron and stone.
Fishery - 5 places to live, a little of
  every resource, and with fishers - lots
  of food.

Good luck!)",

    .viewMenu = "View",
    .buildCues = "Building hints",
    .keyTip = "Key: ",
    .mapName = "Colony map",
    .mapDescription =
        "The arrows move a frame over the cells; Enter or Space "
        "clicks the cell under the frame.",
    .demolishName = "Pull down a building",
    .fortifyName = "Fortify a building",
    .cancelName = "Cancel the action",
    .sunName = "The sun",
    .resourceNames = {"Food", "Wood", "Stone", "Hides", "Iron"},

    .continueGame = "Continue",
    .recentGames = "Recent games",
    .colonyMenu = "Colony",
    .bestColonies = "Best colonies",
    .closeWindow = "Close",
    .recentItem = "%1 — %2",
    .autosaveFailed = "The game could not be saved for continuing to the file “%1”. The earlier save is as it was.",
    .playGoesOn = " The game goes on.",
    .recentGone = "The file “%1” was not found. It has been taken off the recent games.",
    .bestTenSetAside = "The table of best colonies was damaged. It has been set aside as “%1”, and a new one begun.",
    .bestTenLost = "The table of best colonies is damaged and could not be set aside. New colonies will not enter it.",
    .endings = {"died out", "new game"},
    .yearHeading = "Year",
    .bestColumns = {"Place", "Best score", "Years lived", "Largest population", "Date", "End"},
    .endedSummary = "The colony lived %1 years. Best score: %2 (year %3). Largest population: %4.",
    .madeBestTen = "\nIt took place %1 in the top ten.",
    .missedBestTen = "\nIt did not make the top ten.",
    .commandLineHelp =
        "Usage: zarvel [FILE.zrv]\n"
        "Zarvel: a turn-based colony economy game.\n"
        "\n"
        "  FILE.zrv       a saved game to open at start\n"
        "  -h, --help     show this help\n"
        "  -v, --version  show the version\n",
    .commandLineError = "zarvel: %1\nSee zarvel --help\n",
    .unknownOption = "unknown option “%1”",
    .oneFileOnly = "only one file can be opened",

    .chronicle =
        {
            .resources = {"food", "wood", "stone", "hides", "iron"},
            .newTrades = {"farmers", "loggers", "masons", "hunters"},
            .people = "people",
            .homeless = "Hobos",
            .year = "Year %1.",
            .colonists = "Colonists: %1 before, %2 after.",
            .produced = "Produced %1: %2.",
            .nothingProduced = "Nothing was produced.",
            .eaten = "Food eaten: %1 (adults %2, hobos %3, children %4).",
            .stockChange = "Added to the stocks this year: %1.",
            .stolen = "Hobos stole (%1 times): %2.",
            .foodLost = "The granaries could not hold it all; food lost: %1.",
            .nobodyBorn = "Nobody was born.",
            .born = "Born: %1 (%2 in houses%3).",
            .bornHomeless = ", %1 with no room became hobos, hovels put up: %2",
            .nobodyDied = "Nobody died.",
            .died = "Died: %1 (aged %2%3).",
            .moreAges = "…",
            .famine = "FAMINE: everyone lost %1 years of life, %2 in all.",
            .collapsed = "Fell from old age: %1.",
            .newTradesAt16 = "Took up a trade at 16: %1.",
            .score = "Score: %1 = %2.",
            .diedOut = "The colony died out.",
            .nothingFalls = "Nothing will fall next year.",
            .willFall = "Will fall from old age: %1.",
            .noPlaces =
                "Places in houses %1, adults with a trade %2: every newborn will become a hobo and put up a hovel.",
            .placesLeft = "Places in houses %1, adults with a trade %2: there is room for %3 more newborns.",
            .foodRunsOut = "Food will run out: FAMINE in the colony, everyone will lose %1 years of life.",
            .foodNext = "Food will be %1; the granaries hold %2.",
            .foodLostNext = "Food will be %1; the granaries hold %2: %3 will be lost.",
            .eatsMore = "More food is eaten than produced: %1 a year.",
            .nobodyProduces = "Nobody produces %1%2.",
            .missingForNew = "; a new %1 is short of: %2",
            .women = "Women who can give birth (not working, over 18): %1; children to come: 0 to %2.",
            .oldAge = "May die of old age: %1.",
            .homelessSteal = "Hobos: %1; each of them may rob the colony.",
            .menuItem = "Chronicle",
            .windowTitle = "Colony chronicle",
            .lastYear = "Last year",
            .nextYear = "What next year holds",
            .noYearYet = "Not a year has passed yet.",
            .noColony = "There is no colony.",
            .warningMark = "(!) ",
            .population = "Population",
            .stocks = "Stocks",
            .scoreChart = "Score",
            .birthsAndDeaths = "Births and deaths",
            .working = "Working",
            .idle = "Idle",
            .children = "Children",
            .foodOwnAxis = "Food (right scale)",
            .bornLine = "Born",
            .diedLine = "Died",
            .lastYears = "Last 50 years",
            .allYears = "All years",
            .exportCsv = "Chronicle as CSV…",
            .exportPng = "Chart as PNG…",
            .csvFilter = "Chronicle (*.csv)",
            .pngFilter = "PNG picture (*.png)",
            .csvFailed = "The chronicle could not be written to the file.",
            .pngFailed = "The chart could not be written to the file.",
            .besideSaveFailed =
                "The colony's chronicle could not be written to the file %1. The game was saved without it.",
        },

    .editMenu = "Edit",
    .undoItem = "Undo",
    .redoItem = "Redo",
    .itemLabel = ": ",
    .undone = "Undone: ",
    .redone = "Redone: ",
    .movedBuild = "build ",
    .movedDemolish = "demolish ",
    .movedFortify = "fortify ",
    .movedYear = "turn (year ",
    .movedYearEnd = ")",
    .movedHire = "hiring",
    .movedFire = "firing",
    .movedDismiss = "dismissing a colonist",
    .movedRetrain = "retraining",
    .movedNewGame = "new game",
    .movedOpen = "opening a game",

    .languageMenu = "Language",
    .russian = "Русский",
    .english = "English",
};

}  // namespace

// The one way out of the unnamed namespace, whose table has internal linkage and can't be named
// from other source files. It hands back a reference to that single constant, so nothing is built
// or copied per call and each call yields the same address. The table is constexpr with static
// storage, so it is ready before any dynamic initialisation runs, and the reference and the string
// views in it stay valid until the program ends. Callers can keep the reference but can't change
// the texts through it.
const Texts& englishTexts() { return kEnglish; }

}  // namespace zarvel
