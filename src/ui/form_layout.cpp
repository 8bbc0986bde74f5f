// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls: where each one sits, how it looks, and what its clicks and mouse moves call.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTimer>

#include "controls.h"
#include "languages.h"
#include "picture_widgets.h"
#include "qtext.h"
#include "texts.h"
#include "ui_style.h"
#include "zarvel_form.h"

// The pictures live in the static UI library; their registration must be pulled in by hand.
static void initPictures() { Q_INIT_RESOURCE(zarvel); }

namespace zarvel::ui {

namespace {

// The cell pictures in kind order; the building buttons and tools show the same ones.
constexpr std::array<const char*, kCellKinds> kCellPictureNames = {
    "imPusto",   "imGory",    "imLes",       "imOzero",       "imMogila",   "imLachuga",    "imHoom",
    "imPol",     "imZakroma", "imLesopilka", "imKamenolomny", "imStorojka", "imMasterskay", "imSchkola",
    "imBolnica", "imSchahta", "imRabpos",    "imRybackay",    "imGorcentr",
};

// The right column: each kind's button over its counter.
struct ButtonRow {
    // The label that shows this kind's number; buildRight sets it beside the kind's picture.
    Widget counter;
    // Picks the picture through cellPixmaps_ and the click through buildButton, so one value ties
    // together what a row shows and what it selects.
    TCellKind kind;
};
// The order here is the order on screen: buildRight puts row k at 40 * k pixels down. Its loop
// counts to 12 by itself, so a row added here needs that bound changed too.
constexpr std::array<ButtonRow, 12> kBuildingButtons = {{
    {Widget::HouseCount, ckHoom},
    {Widget::FieldCount, ckPol},
    {Widget::GranaryCount, ckZakroma},
    {Widget::SawmillCount, ckLesopilka},
    {Widget::QuarryCount, ckKamenolomny},
    {Widget::LodgeCount, ckStorojka},
    {Widget::WorkshopCount, ckMasterskay},
    {Widget::SchoolCount, ckSchkola},
    {Widget::HospitalCount, ckBolnica},
    {Widget::MineCount, ckSchahta},
    {Widget::SettlementCount, ckRabpos},
    {Widget::FisheryCount, ckRybackay},
}};
// The name is looked up from the action, so the button built under it is the same control that the
// click table binds to selecting that kind.
constexpr const char* buildButton(TCellKind kind) { return controlFor({Act::SelectKind, kind}); }

// The form's own captions and tooltips, each control's from its field of the text table.
struct Caption {
    // The name the control was given in add(), which is its key in controls_.
    const char* control;
    // A pointer to a field, not a text: applyTexts reads it from the table of the language now
    // spoken, so one list serves every language.
    std::string_view Texts::*text;
};
// Most of these controls are built with an empty caption and get their words from here. Each name
// must match one passed to add(), since the lookup in controls_ gives a null pointer for a name it
// does not hold.
constexpr std::array kCaptions = {
    Caption{controlFor(Act::OpenCensus), &Texts::censusButton},
    Caption{nameOf(Widget::MemoBox), &Texts::memoCaption},
    Caption{controlFor(Act::EndYear), &Texts::endYearButton},
    Caption{nameOf(Widget::WorkingCaption), &Texts::workingCaption},
    Caption{nameOf(Widget::IncomeCaption), &Texts::incomeCaption},
    Caption{controlFor({Act::FilterCensus, kFilterAll}), &Texts::showEveryone},
    Caption{controlFor(Act::Retrain), &Texts::retrainButton},
    Caption{controlFor(Act::Dismiss), &Texts::dismissButton},
    Caption{"StaticText3", &Texts::chooseTrade},
    Caption{controlFor(Act::CloseHelp), &Texts::understood},
    Caption{"Memo1", &Texts::help},
    Caption{"N1", &Texts::gameMenu},
    Caption{controlFor(Command::Continue), &Texts::continueGame},
    Caption{controlFor(Act::NewGame), &Texts::newGame},
    Caption{controlFor(Act::Open), &Texts::openGame},
    Caption{controlFor(Act::Save), &Texts::saveGame},
    Caption{"MRecent", &Texts::recentGames},
    Caption{controlFor(Command::Exit), &Texts::exit},
    Caption{kEditMenuName, &Texts::editMenu},
    Caption{kViewMenuName, &Texts::viewMenu},
    Caption{"MBuildCues", &Texts::buildCues},
    Caption{kColonyMenuName, &Texts::colonyMenu},
    Caption{controlFor(Command::ShowBestTen), &Texts::bestColonies},
    Caption{kLanguageMenuName, &Texts::languageMenu},
    Caption{controlFor(Command::SpeakRussian), &Texts::russian},
    Caption{controlFor(Command::SpeakEnglish), &Texts::english},
    Caption{controlFor(Act::ShowHelp), &Texts::helpMenu},
};
// Only widgets may stand here: applyTexts casts each control to QWidget and uses the result at
// once, so a menu item, which is a QAction, would give a null pointer.
constexpr std::array kTooltips = {
    Caption{controlFor(Act::Retrain), &Texts::retrainTip},
    Caption{controlFor(Act::PreviousColonist), &Texts::previousTip},
    Caption{controlFor(Act::NextColonist), &Texts::nextTip},
    Caption{controlFor(Act::Dismiss), &Texts::dismissTip},
    Caption{controlFor(Act::CloseCensus), &Texts::closeTip},
};

// One resource in the top strip, measured in pixels from the strip's left edge. Food's icon covers
// 16 to 46, its counter 48 to 161, and the next icon starts at 168; a wider counter has to leave
// that gap.
struct ResourceRow {
    // Its name is also the name of the picture file, as buildTop uses it for both.
    Widget icon;
    int iconLeft;
    Widget counter;
    int counterLeft, counterWidth;
};
constexpr std::array<ResourceRow, 5> kResources = {{
    {Widget::FoodIcon, 16, Widget::Food, 48, 113},
    {Widget::WoodIcon, 168, Widget::Wood, 200, 121},
    {Widget::StoneIcon, 328, Widget::Stone, 360, 129},
    {Widget::HidesIcon, 496, Widget::Hides, 528, 113},
    {Widget::IronIcon, 648, Widget::Iron, 680, 97},
}};

// Reads from the pictures built into the program, so initPictures() must have run. A name with no
// picture gives an empty pixmap and not an error.
QPixmap picturePixmap(const QString& name) { return QPixmap(QStringLiteral(":/pictures/%1.xpm").arg(name)); }

// The colour alone would not show: a plain child widget leaves its background unpainted until
// autoFillBackground is on. The palette is changed as a copy, so its other colours stay.
void fillBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Labels and group box titles draw with WindowText, text fields with Text; setting both lets one
// function serve either sort.
void colourText(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// panel() hands its BevelPanel back as a QFrame, hence the cast; a frame of another class is left
// as it is.
void edges(QFrame* f, const PanelEdges& e) {
    if (auto* panel = qobject_cast<BevelPanel*>(f)) panel->setEdges(e);
}

// The edges the panels share.
constexpr PanelEdges kSunkenColumn{Bevel::Lowered, Bevel::None, 3};           // the left and right columns
constexpr PanelEdges kPopup{Bevel::Raised, Bevel::Lowered, 4, 0, true};       // census and trade choice over the map
constexpr PanelEdges kDialogPart{Bevel::Raised, Bevel::Lowered, 2, 1, true};  // the two halves of the building dialog

// A button's glyph with its greyed twin (or itself again, for a button that never looks disabled), drawn pixel
// for pixel on a scaled screen.
QIcon glyphIcon(const QString& glyph, bool greyedWhenDisabled) {
    // The greyed twin is found by name: glyph_sun goes with glyph_sun_disabled. The QIcon takes
    // ownership of the engine made for it, so nothing here deletes it.
    const QPixmap normal = picturePixmap(glyph);
    return QIcon(
        new CrispIconEngine(normal, greyedWhenDisabled ? picturePixmap(glyph + QStringLiteral("_disabled")) : normal));
}

// A line lower than its face stands on its foot: descenders and brackets stay inside, and the room lost above
// is the accents' that these texts never carry.
Qt::Alignment lineAlignment(const QLabel* l) {
    // Compares the label's present font with its present height, so both must be set before the
    // call. A face 15 pixels high in a 13-pixel line gives AlignBottom; in a 20-pixel line it
    // gives AlignTop.
    return l->fontMetrics().height() > l->height() ? Qt::AlignBottom : Qt::AlignTop;
}

// Shared by the message box and the help text. With the vertical bar always present the text width
// stays the same, so lines do not wrap anew when the text outgrows the box.
void setupMemo(QPlainTextEdit* memo, const QColor& back, int px) {
    memo->setReadOnly(true);
    memo->setFont(uiFont(px));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user cannot type here, so a history of the text the program puts in would only take up
    // memory.
    memo->setUndoRedoEnabled(false);
    memo->document()->setDocumentMargin(2);
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, clBlack);
    p.setColor(QPalette::Window, clSilver);  // the scroll bar's groove, not the panel behind
    memo->setPalette(p);
}

}  // namespace

// Gives a control its name and enters it in controls_, where captions and widgets are later looked
// up. The table does not own the control; its Qt parent does. A second control under the same name
// would replace the first in the table. Returning the caller's own type lets calls be chained, as
// buildMenu does with setShortcut.
template <class W>
W* TFZarvel::add(W* widget, const char* name) {
    // The characters are copied, so the caller's name may be a temporary buffer, as it is in
    // buildPictureStore.
    widget->setObjectName(QString::fromLatin1(name));
    controls_.insert(widget->objectName(), widget);
    return widget;
}

// The rectangle counts from the parent's corner, as in all the helpers below. Edges are set
// separately with edges() after this returns.
QFrame* TFZarvel::panel(QWidget* parent, const char* name, QRect r, QColor colour) {
    auto* f = add(new BevelPanel(parent), name);
    f->setGeometry(r);
    fillBack(f, colour);
    return f;
}

QLabel* TFZarvel::label(QWidget* parent, const char* name, QRect r, QColor text, int px, bool bold,
                        Qt::Alignment align) {
    auto* l = add(new QLabel(parent), name);
    l->setGeometry(r);
    // Without this Qt guesses the format, and a text that looks like markup would be drawn as
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(px, bold));
    // Must follow setGeometry and setFont, because lineAlignment measures both. The caller gives
    // the horizontal part, and the vertical part is chosen here.
    l->setAlignment(align | lineAlignment(l));
    colourText(l, text);
    return l;
}

// A label with a filled background and centred text. Those built with an empty caption are filled
// later, for instance by applyTexts.
QLabel* TFZarvel::staticText(QWidget* parent, const char* name, QRect r, QColor back, QColor text, int px, bool bold,
                             const QString& caption) {
    QLabel* l = label(parent, name, r, text, px, bold, Qt::AlignHCenter);
    fillBack(l, back);
    l->setText(caption);
    return l;
}

PictureBox* TFZarvel::picture(QWidget* parent, const char* name, QRect r, const QPixmap& pixmap) {
    auto* p = add(new PictureBox(parent), name);
    p->setGeometry(r);
    p->setPixmap(pixmap);
    return p;
}

// A px of 0 leaves the font alone, so the button takes its parent's: the dialog's Ok button gets
// the 13-pixel bold face set on the dialog.
QPushButton* TFZarvel::button(QWidget* parent, const char* name, QRect r, const QString& caption, int px, bool bold,
                              const char* glyph) {
    auto* b = add(new QPushButton(caption, parent), name);
    b->setGeometry(r);
    if (px > 0) b->setFont(uiFont(px, bold));
    if (glyph) {
        // From here name means the glyph and no longer the control, which add() has already
        // registered above.
        const QString name = QString::fromLatin1(glyph);
        b->setIcon(glyphIcon(name, true));
        // The icon area is set to the picture's own size, so a style's default icon size does not
        // shrink it.
        b->setIconSize(picturePixmap(name).size());
    }
    return b;
}

// Has to run before buildForm, which takes its cell pictures and sun frames from the arrays filled
// here.
void TFZarvel::loadPictures() {
    // Must come first: until the resource is registered, every path under :/pictures gives an
    // empty pixmap.
    initPictures();
    for (size_t k = 0; k < kCellPictureNames.size(); ++k) {
        // The position in the name list is the cell kind, so cellPixmaps_[ckPol] is right only
        // while the list follows the order of the enum. Each picture is kept both as a pixmap and
        // as an image.
        cellPixmaps_[k] = picturePixmap(QString::fromLatin1(kCellPictureNames[k]));
        cellImages_[k] = cellPixmaps_[k].toImage();
    }
    // The files are numbered from 1 and the array from 0, so frame 0 is imsol1.
    for (size_t i = 0; i < sunFrames_.size(); ++i) sunFrames_[i] = picturePixmap(QStringLiteral("imsol%1").arg(i + 1));
}

// Builds the whole form at fixed pixel positions. Captions from the text table are still missing
// afterwards: applyTexts fills them in, and findWidgets and bindEvents then work on the controls
// registered here.
void TFZarvel::buildForm() {
    auto* main = add(new BevelPanel, nameOf(Widget::Main));
    // All positions below are absolute and nothing is laid out again, so the area must not change
    // size.
    main->setFixedSize(792, 554);
    main->setFont(uiFont(11));
    fillBack(main, clTeal);
    edges(main, {Bevel::None, Bevel::Raised, 1, 3, true});
    setCentralWidget(main);

    // Among siblings, the widget created later lies on top. The help panel comes after the columns
    // and the map it has to cover.
    buildTop(main);
    buildLeft(main);
    buildMap(main);
    buildRight(main);
    buildPictureStore(main);
    buildHelp(main);
    buildMenu();
    applyClassicLook(this);
    // The census stays readable while a trade is chosen for the colonist it shows; it only takes no input.
    keepLookWhenDisabled(widget(Widget::Census));
}

void TFZarvel::buildTop(QWidget* parent) {
    QFrame* info = panel(parent, "PInfo", {4, 4, 780, 34}, clNavy);
    edges(info, {Bevel::None, Bevel::None, 1, 0, true});
    for (const ResourceRow& r : kResources) {
        // One name serves twice, as the control's name and as the picture's file name, so renaming
        // the icon means renaming the file as well.
        picture(info, nameOf(r.icon), {r.iconLeft, 0, 30, 30}, picturePixmap(QString::fromLatin1(nameOf(r.icon))));
        label(info, nameOf(r.counter), {r.counterLeft, 8, r.counterWidth, 13}, clAqua, 11);
    }
}

void TFZarvel::buildLeft(QWidget* parent) {
    QFrame* p1 = panel(parent, nameOf(Widget::LeftTop), {8, 40, 228, 132}, clTeal);
    edges(p1, kSunkenColumn);
    // Both suns start on the same frame; the two timers in startTimers then turn them at different
    // speeds.
    picture(p1, nameOf(Widget::Sun), {6, 6, 32, 32}, sunFrames_[0]);
    label(p1, nameOf(Widget::Year), {46, 11, 137, 20}, clWhite, 16, true, Qt::AlignHCenter);
    picture(p1, nameOf(Widget::SecondSun), {190, 6, 32, 32}, sunFrames_[0]);
    // The order here is the order of the lines, 16 pixels apart: Idle, at k = 2, stands at 48 + 32
    // = 80. The fifth line ends at 128, just inside the panel's 132.
    const Widget people[] = {Widget::Population, Widget::Workers, Widget::Idle, Widget::Children, Widget::Homeless};
    for (int k = 0; k < 5; ++k) label(p1, nameOf(people[k]), {8, 48 + 16 * k, 209, 16}, clAqua, 11);

    QFrame* p3 = panel(parent, nameOf(Widget::LeftMiddle), {8, 175, 228, 60}, clTeal);
    edges(p3, kSunkenColumn);
    const Widget years[] = {Widget::Born, Widget::Died, Widget::Life};
    for (int k = 0; k < 3; ++k) label(p3, nameOf(years[k]), {8, 8 + 16 * k, 209, 16}, clAqua, 11);

    QFrame* p4 = panel(parent, nameOf(Widget::Tools), {8, 239, 225, 82}, clTeal);
    edges(p4, kSunkenColumn);
    // This kind has no row in kBuildingButtons; its button sits with the tools, but selects a kind
    // just as those in the right column do.
    picture(p4, buildButton(ckGorcentr), {16, 8, 30, 30}, cellPixmaps_[ckGorcentr]);
    picture(p4, controlFor(Act::ArmFortify), {66, 8, 30, 30}, picturePixmap(QStringLiteral("imUkrepit")));
    // Demolishing borrows the picture of the ckPusto cell.
    picture(p4, controlFor(Act::ArmDemolish), {125, 8, 30, 30}, cellPixmaps_[ckPusto]);
    picture(p4, controlFor(Act::Cancel), {176, 8, 30, 30}, picturePixmap(QStringLiteral("imOtmena")));
    button(p4, controlFor(Act::OpenCensus), {64, 48, 89, 25}, {}, 0, false, "glyph_camera");

    staticText(parent, nameOf(Widget::Score), {8, 328, 225, 20}, clBlack, clRed, 13, true);

    auto* box = add(new QGroupBox(parent), nameOf(Widget::MemoBox));
    box->setGeometry(8, 352, 228, 165);
    box->setFlat(true);
    box->setFont(uiFont(11, true));
    colourText(box, clYellow);  // the caption alone is yellow; the memo keeps its own colours
    memo_ = add(new QPlainTextEdit(box), nameOf(Widget::Memo));
    memo_->setGeometry(3, 16, 222, 145);
    memo_->setFrameShape(QFrame::NoFrame);
    setupMemo(memo_, clGray, 11);
    // Every message line is centred.
    QTextOption centred = memo_->document()->defaultTextOption();
    // defaultTextOption() returned a copy, so the change counts only once it is set back on the
    // document; the copy keeps the other settings, such as wrapping.
    centred.setAlignment(Qt::AlignHCenter);
    memo_->document()->setDefaultTextOption(centred);

    QPushButton* turn = button(parent, controlFor(Act::EndYear), {58, 521, 121, 25}, {}, 13, true, "glyph_hourglass");
    // A disabled button emits no clicks, so no year can be ended with it until it is enabled.
    turn->setEnabled(false);
}

void TFZarvel::buildMap(QWidget* parent) {
    QFrame* image = panel(parent, nameOf(Widget::MapPanel), {240, 40, 468, 505}, clTeal);
    map_ = add(new MapView(image), controlFor(Act::ChooseCell));
    // One pixel in from the corner, so the map does not cover the panel's outermost line.
    map_->move(1, 1);
    label(image, nameOf(Widget::HintLine), {1, 471, 464, 16}, clWhite, 11);
    label(image, nameOf(Widget::SecondHintLine), {4, 487, 464, 16}, clWhite, 11);
    // The three popups are children of the map's panel, made after the map so that they lie over
    // it. Their positions count from this panel, not from the window.
    buildDialog(image);
    buildCensus(image);
    buildRetraining(image);
}

void TFZarvel::buildDialog(QWidget* parent) {
    auto* gb = add(new QGroupBox(parent), nameOf(Widget::Dialog));
    gb->setGeometry(72, 80, 329, 281);
    gb->setFont(uiFont(13, true));
    fillBack(gb, clOlive);
    // An explicit hide is remembered: showing the window later does not bring the dialog up with
    // it. The other popups rely on the same rule.
    gb->hide();

    // A centred label with a thin frame. The rows made with it in the dialog are 18 high and start
    // at 18, 36 and 54, so they meet without a gap and the next part begins at 72.
    auto bordered = [this](QWidget* p, const char* name, QRect r, const QString& caption = {}) {
        QLabel* l = label(p, name, r, clBlack, 11, true, Qt::AlignHCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setText(caption);
        return l;
    };
    bordered(gb, nameOf(Widget::DialogLifetime), {2, 18, 325, 18});
    bordered(gb, nameOf(Widget::DialogPlaces), {2, 36, 325, 18});
    bordered(gb, nameOf(Widget::DialogMaxWorkers), {2, 54, 325, 18});

    QFrame* p5 = panel(gb, nameOf(Widget::DialogWorkersPart), {2, 72, 325, 73}, clOlive);
    edges(p5, kDialogPart);
    // A font set on the part is inherited by the children that set none of their own.
    p5->setFont(uiFont(11, true));
    bordered(p5, nameOf(Widget::WorkingCaption), {5, 5, 311, 18});
    button(p5, controlFor(Act::Fire), {32, 34, 75, 19}, QStringLiteral("<<<<<<"));
    staticText(p5, nameOf(Widget::DialogWorking), {126, 32, 73, 24}, clBlack, clBlue, 16, true);
    button(p5, controlFor(Act::Hire), {216, 34, 75, 19}, QStringLiteral(">>>>>>"));

    QFrame* p6 = panel(gb, "Panel6", {2, 145, 325, 96}, clOlive);
    edges(p6, kDialogPart);
    p6->setFont(uiFont(11, true));
    bordered(p6, nameOf(Widget::IncomeCaption), {5, 5, 311, 18});
    // The five lines take consecutive widgets from DialogFood on, so those names must stay
    // together and in order. The last one starts at 23 + 52 = 75 and ends at 88, inside the part's
    // 96.
    for (int k = 0; k < 5; ++k)
        label(p6, nameOf(nthOf(Widget::DialogFood, k)), {5, 23 + 13 * k, 311, 13}, clBlack, 11, true);

    button(gb, controlFor(Act::CloseDialog), {128, 248, 75, 25}, QStringLiteral(" Ok"), 0, false, "glyph_sun");
}

void TFZarvel::buildCensus(QWidget* parent) {
    QFrame* p7 = panel(parent, nameOf(Widget::Census), {64, 56, 345, 162}, clTeal);
    edges(p7, kPopup);
    p7->hide();

    QFrame* p8 = panel(p7, "Panel8", {8, 8, 97, 142}, clOlive);
    edges(p8, {Bevel::Raised, Bevel::None, 1, 0, true});
    // The number k is also the filter that a click on the row asks for. Rows 0 to 8 start at 1, 14
    // and so on to 105; row 9 follows at 118 and is told apart by its silver back. These labels
    // are not made by label(), so format and alignment are set here, the alignment after the
    // geometry that lineAlignment measures.
    for (int k = 0; k < 10; ++k) {
        auto* l = add(new ClickLabel(p8), controlFor({Act::FilterCensus, k}));
        l->setGeometry(1, k < 9 ? 1 + 13 * k : 118, 91, 13);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | lineAlignment(l));
        l->setContentsMargins(2, 0, 0, 0);  // clear of the panel's border line
        fillBack(l, k < 9 ? clOlive : clSilver);
    }

    QLabel* name = staticText(p7, nameOf(Widget::ColonistName), {105, 8, 228, 20}, clBlack, clWhite, 13, true);
    name->setFont(uiFont(13, true, true));
    // The three lines are 16 high but 15 apart, so each overlaps the next by a pixel; label()
    // fills no background that could cut into the neighbour's text.
    label(p7, nameOf(Widget::ColonistAge), {105, 28, 228, 16}, clBlack, 13, false, Qt::AlignHCenter);
    label(p7, nameOf(Widget::ColonistTrade), {105, 43, 228, 16}, clBlack, 13, false, Qt::AlignHCenter);
    label(p7, nameOf(Widget::ColonistWork), {105, 58, 228, 16}, clBlack, 13, false, Qt::AlignHCenter);

    button(p7, controlFor(Act::Retrain), {128, 80, 177, 20}, {}, 11);
    button(p7, controlFor(Act::PreviousColonist), {112, 104, 75, 19}, QStringLiteral("<<<<<<"));
    staticText(p7, nameOf(Widget::ColonistNumber), {192, 104, 49, 20}, clBlack, clWhite, 13, true);
    button(p7, controlFor(Act::NextColonist), {248, 104, 75, 19}, QStringLiteral(">>>>>>"));
    button(p7, controlFor(Act::Dismiss), {128, 127, 75, 20}, {});
    // button() gives every glyph a greyed twin, so its icon is replaced straight after. The icon
    // size it took from the same picture remains.
    QPushButton* ok =
        button(p7, controlFor(Act::CloseCensus), {233, 127, 75, 20}, QStringLiteral(" Ok"), 0, false, "glyph_sun");
    ok->setIcon(glyphIcon(QStringLiteral("glyph_sun"), false));  // the census keeps its look while locked
}

void TFZarvel::buildRetraining(QWidget* parent) {
    QFrame* p9 = panel(parent, nameOf(Widget::TradeChoice), {69, 224, 337, 153}, clOlive);
    edges(p9, kPopup);
    p9->hide();
    staticText(p9, "StaticText3", {8, 8, 317, 20}, clBlack, clBlue, 13, true);
    // Three buttons to a row: trade 4 falls in column 1 of row 1, at x = 32 + 96 = 128 and y = 40
    // + 32 = 72. Their captions are the profession names, set by applyTexts.
    for (int32_t t = 0; t < kTrades; ++t)
        button(p9, controlFor({Act::ChooseTrade, t}), {32 + 96 * (t % 3), 40 + 32 * (t / 3), 75, 25}, {});
}

void TFZarvel::buildRight(QWidget* parent) {
    QFrame* p2 = panel(parent, nameOf(Widget::Right), {710, 40, 74, 505}, clTeal);
    edges(p2, kSunkenColumn);
    for (int k = 0; k < 12; ++k) {
        const ButtonRow& row = kBuildingButtons[static_cast<size_t>(k)];
        // Picture and counter share a row of 40 pixels, the counter to the right and 8 lower. The
        // last row, k = 11, starts at 456 and ends at 486, inside the column's 505.
        picture(p2, buildButton(row.kind), {8, 16 + 40 * k, 30, 30}, cellPixmaps_[row.kind]);
        label(p2, nameOf(row.counter), {40, 24 + 40 * k, 28, 16}, clWhite, 13, true, Qt::AlignHCenter);
    }
}

// A hidden panel of pictures. They are not seen, but each is registered under its picture's name
// and can be found by it.
void TFZarvel::buildPictureStore(QWidget* parent) {
    QFrame* store = panel(parent, "PanImage", {368, 456, 225, 89}, clTeal);
    store->hide();
    for (int i = 0; i < 4; ++i) {
        // Held in a variable because constData() points into it and must stay valid until
        // picture() has copied the name.
        const QByteArray name = QStringLiteral("imsol%1").arg(i + 1).toLatin1();
        picture(store, name.constData(), {8 + 40 * i, 8, 32, 32}, sunFrames_[static_cast<size_t>(i)]);
    }
    const TCellKind terrain[] = {ckGory, ckLes, ckOzero, ckMogila, ckLachuga};
    for (int i = 0; i < 5; ++i)
        picture(store, kCellPictureNames[terrain[i]], {8 + 40 * i, 48, 30, 30}, cellPixmaps_[terrain[i]]);
}

void TFZarvel::buildHelp(QWidget* parent) {
    QFrame* help = panel(parent, nameOf(Widget::Help), {200, 70, 387, 411}, clGray);
    edges(help, {Bevel::Raised, Bevel::Lowered, 5, 5});
    help->hide();
    auto* memo = add(new QPlainTextEdit(help), "Memo1");
    memo->setGeometry(15, 15, 357, 346);
    setupMemo(memo, clSilver, 11);
    button(help, controlFor(Act::CloseHelp), {135, 369, 117, 20}, {}, 13, true);
    // Puts the panel above every sibling in the main area, whatever order they were built in.
    help->raise();
}

// A menu and the action that opens it go by one name.
QMenu* TFZarvel::menu(QMenu* m, const char* name) {
    // This entry lasts only until the next line, which puts the menu's action under the same name.
    // Looking the name up therefore gives the QAction, the object that carries the caption.
    add(m, name);
    controls_.insert(m->objectName(), m->menuAction());
    m->menuAction()->setObjectName(m->objectName());
    m->setFont(uiFont(12));
    return m;
}

// The menus with their items and keys; their captions come with the others from kCaptions.
void TFZarvel::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MMenu1"));
    // Keeps the bar inside the window, even on desktops that would move it to a shared bar at the
    // top of the screen.
    bar->setNativeMenuBar(false);
    bar->setFont(uiFont(12));
    QMenu* game = menu(bar->addMenu(QString()), "N1");

    // A menu entry's control name with its key. What the entry does is not set here: onClick
    // connects it later through its triggered signal, which the key and the mouse both raise.
    struct Item {
        const char* name;
        QKeySequence keys;
    };
    const Item items[] = {
        {controlFor(Command::Continue), QKeySequence(Qt::CTRL | Qt::Key_R)},
        {controlFor(Act::NewGame), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {controlFor(Act::Open), QKeySequence(Qt::CTRL | Qt::Key_O)},
        {controlFor(Act::Save), QKeySequence(Qt::CTRL | Qt::Key_S)},
    };
    for (const Item& i : items) add(game->addAction(QString()), i.name)->setShortcut(i.keys);
    // Kept in a member because the menu is still empty here, and its entries have to be added
    // later.
    recentMenu_ = menu(game->addMenu(QString()), "MRecent");
    add(game->addSeparator(), "N4")->setText(QStringLiteral("-"));
    add(game->addAction(QString()), controlFor(Command::Exit))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    buildEditMenu(bar);
    add(menu(bar->addMenu(QString()), kViewMenuName)->addAction(QString()), "MBuildCues")->setCheckable(true);

    QMenu* colony = menu(bar->addMenu(QString()), kColonyMenuName);
    // The chronicle's item is named by the chronicle's own texts, which the caption table does not reach.
    add(colony->addAction(QString()), controlFor(Command::ShowChronicle))->setShortcut(QKeySequence(Qt::Key_F2));
    add(colony->addAction(QString()), controlFor(Command::ShowBestTen));

    QMenu* language = menu(bar->addMenu(QString()), kLanguageMenuName);
    // An action group is exclusive by default, so checking one entry clears the others. The menu
    // owns the group.
    auto* spoken = new QActionGroup(language);  // one language at a time
    for (const LanguageItem& item : kLanguageItems) {
        QAction* a = add(language->addAction(QString()), controlFor(item.command));
        a->setCheckable(true);
        spoken->addAction(a);
    }
    // Placed on the bar itself with no menu beneath, so a click on it acts at once.
    add(bar->addAction(QString()), controlFor(Act::ShowHelp))->setShortcut(QKeySequence(Qt::Key_F1));
}

// "Правка": taking moves back and doing them again; the rules name and enable the two items after every move.
void TFZarvel::buildEditMenu(QMenuBar* bar) {
    QMenu* edit = menu(bar->addMenu(QString()), kEditMenuName);
    add(edit->addAction(QString()), controlFor(Act::Undo))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Two key combinations for one action; setShortcuts takes the whole list, where a second
    // setShortcut would replace the first.
    add(edit->addAction(QString()), controlFor(Act::Redo))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

// Every caption and tooltip of the form in the language now spoken: at start-up, and again when it changes.
void TFZarvel::applyTexts() {
    // Fetched anew on each call, so after a change of language the same code reads the other
    // table.
    const Texts& t = texts();
    setWindowTitle(qstr(t.title));
    QGuiApplication::setApplicationDisplayName(qstr(t.title));
    // For the end-of-year button, c.text is &Texts::endYearButton, so t.*(c.text) reads
    // t.endYearButton.
    for (const Caption& c : kCaptions) showCaption(controls_.value(QString::fromLatin1(c.control)), qstr(t.*(c.text)));
    // This text sits inside t.chronicle, and a pointer to a member of Texts cannot name a field
    // nested one level down, so it is set by hand.
    showCaption(find(Widget::MenuChronicle), qstr(t.chronicle.menuItem));
    showCaption(find(Widget::MenuUndo), qstr(t.undoItem));
    showCaption(find(Widget::MenuRedo), qstr(t.redoItem));
    // One offset drives both sides: trade 0 is the TradePloughman button and the name at prPahar,
    // and trade 1 is the next of each. The two orders must stay in step with the numbers that
    // buildRetraining gives to ChooseTrade.
    for (int32_t trade = 0; trade < kTrades; ++trade)
        showCaption(find(nthOf(Widget::TradePloughman, trade)),
                    qstr(t.professionNames[static_cast<size_t>(prPahar + trade)]));
    for (const Caption& c : kTooltips)
        qobject_cast<QWidget*>(controls_.value(QString::fromLatin1(c.control)))->setToolTip(qstr(t.*(c.text)));
    // setChecked raises toggled but not triggered, and onClick listens to triggered, so marking
    // the current language does not send its command again.
    for (const LanguageItem& item : kLanguageItems)
        qobject_cast<QAction*>(controls_.value(QString::fromLatin1(controlFor(item.command))))
            ->setChecked(item.language == language());
    // Comes last, so whoever listens finds the form already in the new language.
    emit textsApplied();
}

// Carries out a click by the first rule that fits: a window command, then a click on the map, then
// the control's Shift action, then its ordinary one. With Shift held, a control that has no Shift
// action still does its ordinary one. A control with none of these does nothing.
void TFZarvel::send(const Control& control, bool batch) {
    if (control.command != Command::None)
        command(control.command);
    else if (control.pointing == Pointing::Map)
        clickMap(map_->clickPos());
    else if (batch && control.shiftClick)
        play(*control.shiftClick);
    // A year the player ends is kept for continuing; the window benchmark measures the turn alone.
    else if (control.click && play(*control.click).yearEnded)
        keepAutosave(false);
}

// A control the table names but the form lacks is a misspelling: the window refuses to start.
void TFZarvel::onClick(const Control& control) {
    // Reads the array that findWidgets fills, so that must have run first. An empty slot fails
    // every cast below and ends in qFatal too.
    QObject* o = widgets_[static_cast<size_t>(control.widget)];
    // Holds the control by reference, so the entry must outlive the connection. The Shift key is
    // read when the click arrives, not when the handler is made.
    auto handler = [this, &control] { send(control, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); };
    if (auto* p = qobject_cast<PictureBox*>(o))
        connect(p, &PictureBox::clicked, this, handler);
    else if (auto* b = qobject_cast<QPushButton*>(o))
        connect(b, &QPushButton::clicked, this, handler);
    else if (auto* l = qobject_cast<ClickLabel*>(o))
        connect(l, &ClickLabel::clicked, this, handler);
    else if (auto* a = qobject_cast<QAction*>(o))
        connect(a, &QAction::triggered, this, handler);
    else
        qFatal("no clickable control %s", nameOf(control.widget));
}

// A widget the table names but the form lacks is a misspelling: the window refuses to start.
void TFZarvel::findWidgets() {
    // Turns names into slots numbered by the Widget value, so later access needs no search by
    // text. It has to follow buildForm; for a menu the slot holds its action.
    for (const WidgetName& w : kWidgetNames) {
        QObject* o = controls_.value(QString::fromLatin1(w.name));
        if (!o) qFatal("no control named %s", w.name);
        widgets_[static_cast<size_t>(w.widget)] = o;
    }
}

void TFZarvel::bindEvents() {
    // The loop variable must stay a reference into kControls: onClick's handlers keep the address,
    // and a copy would be gone after each round.
    for (const Control& control : kControls) onClick(control);
}

void TFZarvel::bindHovers() {
    // Every control hears its own moves; none is passed on to the panel behind it.
    QWidget* root = centralWidget();
    // Searches at every depth and includes hidden popups and inner parts such as scroll bars, but
    // not the root itself, which is added next. Widgets created after this call are not covered,
    // so the form must be complete.
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        // Without tracking, Qt reports moves only while a mouse button is held down. The setting
        // is not passed on to children, so each widget needs its own.
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        // The form sees each widget's events before the widget does, so one eventFilter can serve
        // them all.
        w->installEventFilter(this);
    }
}

void TFZarvel::startTimers() {
    // Makes a repeating timer owned by the form, which calls one of its methods at each tick.
    // Ticks are delivered by the event loop, so none arrives while this function is still running.
    auto timer = [this](const char* name, int ms, void (TFZarvel::*tick)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, tick);
        t->start();
    };
    // Five ticks a second here against two and a half for the second sun, which therefore turns at
    // half the pace.
    timer("TimerSol", 200, &TFZarvel::turnSun);
    timer("TimerSol_2", 400, &TFZarvel::turnSecondSun);
}

}  // namespace zarvel::ui
