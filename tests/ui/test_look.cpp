// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the window: the longest texts fit their controls, the pictures tell the cells apart, and a doubled
// screen enlarges pictures and glyphs by whole pixels.
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "crafted_colony.h"
#include "ui_fixture.h"
#include "ui_style.h"

namespace zarvel::ui {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);

// The controls that show each cell kind's picture, in kind order.
constexpr std::array<const char*, kCellKinds> kPictureOfKind = {
    "imPusto",   "imGory",    "imLes",       "imOzero",       "imMogila",   "imLachuga",    "imHoom",
    "imPol",     "imZakroma", "imLesopilka", "imKamenolomny", "imStorojka", "imMasterskay", "imSchkola",
    "imBolnica", "imSchahta", "imRabpos",    "imRybackay",    "imGorcentr",
};

QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }
// A grab at its size in the layout's pixels, whatever the screen's scale.
QImage rgb(const QPixmap& p) {
    return rgb(p.toImage().scaled(p.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

struct LookTest : FormTest {
    Game& g() { return form->game(); }

    // A label's text lies whole inside it: as wide as its contents at most, its ink between its top and bottom.
    static void expectFits(const QLabel* l) {
        const QString t = l->text();
        if (t.isEmpty()) return;
        const QFontMetrics fm(l->font());
        const QRect cr = l->contentsRect();
        const int top = l->alignment() & Qt::AlignBottom ? cr.bottom() + 1 - fm.height() : cr.top();
        const QRect ink = fm.tightBoundingRect(t).translated(0, top + fm.ascent());
        const std::string what = (l->objectName() + ": " + t).toStdString();
        EXPECT_LE(fm.horizontalAdvance(t), cr.width()) << what;
        EXPECT_GE(ink.top(), cr.top()) << what;
        EXPECT_LE(ink.bottom(), cr.bottom()) << what;
    }

    // A button's caption and glyph fit the part of it that its edges leave.
    static void expectFits(const QPushButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(fm.horizontalAdvance(b->text()) + glyph, room.width()) << b->objectName().toStdString();
        EXPECT_LE(fm.tightBoundingRect(b->text()).height(), room.height()) << b->objectName().toStdString();
    }

    // A group box's caption lies inside its frame.
    static void expectFits(const QGroupBox* box) {
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.textAlignment = box->alignment();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        EXPECT_TRUE(box->rect().contains(title)) << (box->objectName() + ": " + box->title()).toStdString();
    }

    // Every text under root, whether or not its panel is open.
    void expectAllFit(QWidget* root) {
        for (const QLabel* l : root->findChildren<QLabel*>()) expectFits(l);
        for (const QPushButton* b : root->findChildren<QPushButton*>()) expectFits(b);
        for (const QGroupBox* box : root->findChildren<QGroupBox*>()) expectFits(box);
    }
    void expectHintFits() {
        expectFits(w<QLabel>("LText"));
        expectFits(w<QLabel>("LText2"));
    }
};

// What the longest texts read in each language, so the test knows the table it measures is the one shown.
struct Longest {
    Language language;
    const char* population;
    const char* homelessHint;
    const char* lastDialog;
    const char* masons;
};
const Longest kLongest[] = {
    {Language::Russian, "Численность колонии    10000",
     " Количество БОМЖей в колонии. Лучше бы их не было, а то, знаете ли, какие они...угу-гу-у-у",
     "РЫБАЦКАЯ: (квадрат 15:15)", "Камнетесов 10000"},
    {Language::English, "Population    10000",
     " Hobos in the colony. Better off without them, you know what they're like...uh-huh-hu-u-u",
     "FISHERY: (cell 15:15)", "Masons 10000"},
};

struct LongestTexts : LookTest, ::testing::WithParamInterface<Longest> {
    void SetUp() override {
        LookTest::SetUp();
        form->speak(GetParam().language);
    }
    void TearDown() override { form->speak(Language::Russian); }
};
INSTANTIATE_TEST_SUITE_P(Languages, LongestTexts, ::testing::ValuesIn(kLongest), [](const auto& info) {
    return info.param.language == Language::Russian ? std::string("Russian") : std::string("English");
});

TEST_P(LongestTexts, FitTheirControls) {
    const Longest& expected = GetParam();
    ASSERT_EQ(QFontInfo(uiFont(11)).family(), "PT Sans") << "tools/install-deps installs fonts-paratype";
    newGame();
    craftEveryKind(g());

    // A colony at the end of its tables: five-digit debts, six-digit losses, ten thousand colonists.
    for (int32_t b = 0; b < g().colony.buildingCount; ++b) {
        TBuilding& building = g().colony.buildings[static_cast<size_t>(b)];
        building.income.fill(b == 0 ? -123456 : 0);
        building.lifetime = 0;
        building.age = 123456;
        building.workers = building.maxWorkers = 80;
        building.places = 1000;
    }
    GameState& s = g().colony.gs;
    s.stock.fill(-12345);
    s.year = 123456;
    s.score = -123456;
    s.population = s.workers = s.idle = s.children = s.homeless = s.born = s.died = 10000;
    s.averageLife = -123;
    for (int32_t* n : {&s.nHoom, &s.nPol, &s.nZakroma, &s.nLesopilka, &s.nKamenolomny, &s.nStorojka, &s.nMasterskay,
                       &s.nSchkola, &s.nBolnica, &s.nSchahta, &s.nRabpos, &s.nRybackay})
        *n = 225;
    s.nByProfession.fill(10000);
    g().ShowStatus();
    EXPECT_EQ(text("LJelezo"), "-12345+[-123456]");
    EXPECT_EQ(text("LChel"), expected.population);
    expectAllFit(form->centralWidget());

    // Every hint, and every cell under the pointer.
    for (QWidget* c : form->centralWidget()->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName() == "imPole") continue;
        hover(c);
        expectHintFits();
    }
    hover("LBomj");
    EXPECT_EQ(text("LText"), expected.homelessHint);
    for (int32_t kind = 0; kind < kCellKinds; ++kind) {
        hover("imPole", mapPoint(cellOfKind(kind)));
        expectHintFits();
    }

    // The dialog of every building that takes workers, from the far corner of the map.
    for (const CatalogueRow& row : Catalogue) {
        if (tradeOfWorkplace(row.kind) < 0) continue;
        const QPoint from = cellOfKind(row.kind);
        TCell& corner = g().colony.map[14][14];
        corner = g().colony.map[from.x()][from.y()];
        g().colony.map[from.x()][from.y()] = TCell{ckPusto, 0};
        click("imPole", mapPoint({14, 14}));
        ASSERT_TRUE(w("GB1")->isVisible()) << kindTexts(row).header;
        expectAllFit(w("GB1"));
        click("BOk");
    }
    EXPECT_EQ(w<QGroupBox>("GB1")->title(), expected.lastDialog);

    // The census on its last colonist, under every name and trade.
    s.censusIndex = 9999;
    TColonist& c = g().colony.colonists[9999];
    c.age = 123;
    for (uint8_t male : {uint8_t{0}, uint8_t{1}}) {
        c.male = male;
        const size_t names = male ? texts().maleNames.size() : texts().femaleNames.size();
        for (size_t name = 0; name < names; ++name) {
            c.name = static_cast<int32_t>(name);
            for (int32_t trade = 0; trade < kProfessions; ++trade) {
                c.profession = trade;
                g().ShowCensus();
                expectAllFit(w("Panel7"));
                if (HasFailure()) return;  // one report, not one for each name
            }
        }
    }
    EXPECT_EQ(text("STNum"), "10000");
    EXPECT_EQ(text("LKamnetes"), expected.masons);
}

// Panels in their colours with their edges: black single borders, white highlights and grey shadows of bevels.
TEST_F(LookTest, PanelsShowTheirColoursAndBevels) {
    const QColor black(0, 0, 0), white(255, 255, 255);
    struct Pixel {
        const char* panel;
        QPoint at;
        QColor colour;
    };
    const Pixel pixels[] = {
        {"PGlavnay", {0, 300}, black},    {"PGlavnay", {2, 300}, clTeal}, {"PGlavnay", {3, 300}, white},
        {"PGlavnay", {788, 300}, clGray}, {"PInfo", {0, 20}, black},      {"PInfo", {2, 20}, clNavy},
        {"Panel1", {0, 100}, clGray},     {"Panel1", {2, 100}, clGray},   {"Panel1", {227, 100}, white},
        {"Panel1", {4, 100}, clTeal},     {"Panel2", {73, 500}, white},   {"PImage", {0, 480}, white},
        {"PImage", {467, 480}, clGray},   {"Panel5", {0, 30}, black},     {"Panel5", {1, 30}, white},
        {"Panel5", {2, 30}, clOlive},     {"Panel5", {3, 30}, clGray},    {"Panel5", {5, 30}, clOlive},
        {"Panel7", {0, 100}, black},      {"Panel7", {3, 100}, white},    {"Panel7", {4, 100}, clGray},
        {"Panel7", {340, 100}, white},    {"Panel7", {336, 80}, clTeal},  {"Panel9", {336, 100}, black},
        {"Panel9", {20, 140}, clOlive},   {"PHelp", {4, 200}, white},     {"PHelp", {7, 200}, clGray},
        {"GB1", {2, 265}, clOlive},       {"LSchet", {2, 2}, black},      {"infoRab", {2, 2}, black},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(rgb(w(p.panel)->grab()).pixelColor(p.at), p.colour)
            << p.panel << " at " << p.at.x() << "," << p.at.y();
}

TEST_F(LookTest, EveryCellKindHasItsOwnPictureAndItsButtonShowsIt) {
    newGame();
    craftEveryKind(g());
    const QImage map = rgb(w("imPole")->grab());
    std::array<QImage, kCellKinds> cells;
    for (int32_t kind = 0; kind < kCellKinds; ++kind) {
        const QPoint at = cellOfKind(kind);
        cells[kind] = map.copy(kCellPitch * at.x() + 1, kCellPitch * at.y() + 1, 30, 30);
        EXPECT_EQ(rgb(w(kPictureOfKind[kind])->grab()), cells[kind]) << kPictureOfKind[kind];
        for (int32_t other = 0; other < kind; ++other)
            EXPECT_NE(cells[kind], cells[other]) << kPictureOfKind[kind] << " looks like " << kPictureOfKind[other];
    }

    // The pictures stay inside their squares: the grid is whole, the ground its own green.
    for (int a = 0; a < 466; a += kCellPitch)
        for (int i = 0; i < 466; ++i) {
            ASSERT_EQ(map.pixelColor(a, i), kSilver) << a << "," << i;
            ASSERT_EQ(map.pixelColor(i, a), kSilver) << i << "," << a;
        }
    int ground = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ground += cells[ckPusto].pixelColor(x, y) == kGreen;
    EXPECT_GE(ground, 30 * 30 * 3 / 4) << "empty ground is mostly the map's green";
}

TEST_F(LookTest, TheFourSunFramesDiffer) {
    std::array<QImage, 4> frames;
    for (int i = 0; i < 4; ++i) {
        frames[i] = rgb(w(QStringLiteral("imsol%1").arg(i + 1).toLatin1().constData())->grab());
        EXPECT_EQ(frames[i].size(), QSize(32, 32));
        for (int j = 0; j < i; ++j) EXPECT_NE(frames[i], frames[j]) << i << " and " << j;
    }
}

TEST_F(LookTest, ADoubledScreenRepeatsPixelsOfPicturesAndGlyphs) {
    newGame();
    craftEveryKind(g());
    auto twice = [](QWidget* c) {
        QImage image(c->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::black);
        c->render(&image);
        image.setDevicePixelRatio(1);
        return image;
    };
    for (const char* name : {"imPole", "imHoom", "imGorcentr", "imPusto", "imUkrepit", "imOtmena", "imFood", "imSol"}) {
        const QImage once = rgb(w(name)->grab());
        EXPECT_EQ(twice(w(name)), once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)) << name;
    }
    // The census's " Ok" keeps its glyph while the census is locked.
    const struct {
        const char* name;
        bool greysOut;
    } buttons[] = {{"BHod", true}, {"BPerepis", true}, {"BOk", true}, {"BitBtn1", false}};
    for (const auto [name, greysOut] : buttons) {
        auto* b = w<QPushButton>(name);
        const QImage glyph = b->icon().pixmap(b->iconSize(), 1.0).toImage();
        const QPixmap doubled = b->icon().pixmap(b->iconSize(), 2.0);
        EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(b->iconSize())) << name;
        const QImage big = glyph.scaled(glyph.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(doubled.toImage().convertToFormat(QImage::Format_ARGB32), big.convertToFormat(QImage::Format_ARGB32))
            << name;
        EXPECT_EQ(b->icon().pixmap(b->iconSize(), 1.0, QIcon::Disabled).toImage() != glyph, greysOut) << name;
    }
}

}  // namespace
}  // namespace zarvel::ui
