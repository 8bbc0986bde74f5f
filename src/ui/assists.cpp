// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, the map's frame and cue, tooltips, screen-reader names and the view menu, all through the form's moves.
#include "assists.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "controls.h"
#include "keys.h"
#include "map_layer.h"
#include "qtext.h"
#include "texts.h"
#include "zarvel_form.h"

namespace zarvel::ui {

namespace {
// The form takes map points in pixels, as a mouse would give them, so the keyboard aims at a cell
// by its middle: the cell's first pixel plus half a pitch on both axes.
QPoint middleOf(QPoint cell) { return {cellPixel(cell.x()) + kCellPitch / 2, cellPixel(cell.y()) + kCellPitch / 2}; }

// The player's choices of the view, kept apart from any saved game.
std::unique_ptr<QSettings> viewSettings() {
    // Each call opens a new settings object, and whatever was set on it is written out at the
    // latest when the caller's pointer lets it go.
    return std::make_unique<QSettings>(QStringLiteral("zarvel"), QStringLiteral("zarvel"));
}

// What pointing at a control says under the map, as a sentence of its own.
QString hoverText(const Control& c) {
    // A BuildButton row must have a click, because its arg picks the hint and is read unchecked.
    // Hint leaves the switch and takes the game's own hint for the widget.
    switch (c.pointing) {
        case Pointing::BuildButton: return qstr(Game::buildButtonHint(c.click->arg)).trimmed();
        case Pointing::CensusFilter: return qstr(texts().censusHint).trimmed();
        case Pointing::Cancel: return qstr(texts().cancelHint).trimmed();
        case Pointing::Map: return qstr(texts().mapDescription);
        case Pointing::Hint: break;
    }
    return qstr(Game::hintText(c.widget)).trimmed();
}

// The name of a control that shows a picture in place of words.
QString pictureName(Widget widget) {
    const Texts& t = texts();
    // A build button is named after the cell kind in its click's arg, so these buttons need no row
    // in the list below.
    if (const Control* c = controlRow(widget); c && c->pointing == Pointing::BuildButton)
        return qstr(t.cellKindNames[static_cast<size_t>(c->click->arg)]);
    const std::pair<Widget, std::string_view> named[] = {
        {Widget::DemolishTool, t.demolishName},
        {Widget::FortifyTool, t.fortifyName},
        {Widget::CancelTool, t.cancelName},
        {Widget::Map, t.mapName},
        {Widget::Sun, t.sunName},
        {Widget::SecondSun, t.sunName},
        {Widget::FoodIcon, t.resourceNames[rsFood]},
        {Widget::WoodIcon, t.resourceNames[rsDerevo]},
        {Widget::StoneIcon, t.resourceNames[rsKamen]},
        {Widget::HidesIcon, t.resourceNames[rsSchkura]},
        {Widget::IronIcon, t.resourceNames[rsJelezo]},
    };
    for (const auto& [control, text] : named)
        if (control == widget) return qstr(text);
    // Empty means that the control has no picture name; nameForReaders then leaves the accessible
    // name as it was.
    return {};
}

// A control with a single key has it in both places of the pair, and the text then shows it once.
QString keysText(const ControlKeys& k) {
    QString s = QKeySequence(k.keys[0]).toString(QKeySequence::NativeText);
    if (k.keys[1] != k.keys[0]) s += QStringLiteral(", ") + QKeySequence(k.keys[1]).toString(QKeySequence::NativeText);
    return s;
}
}  // namespace

// The order matters: layer_ is built on map_, so map_ is initialised first, and buildViewMenu must
// run before acted is connected, since refreshCue reads the cues_ action made there.
Assists::Assists(TFZarvel& form)
    : QObject(&form), form_(form), map_(qobject_cast<QWidget*>(form.find(Widget::Map))), layer_(new MapLayer(map_)) {
    // Keeps the frame and the cue from being drawn over the building dialog.
    layer_->stackUnder(qobject_cast<QWidget*>(form.find(Widget::Dialog)));
    // The event filter gets Enter and Space only while the map has the focus, so the map must be
    // able to take it.
    map_->setFocusPolicy(Qt::StrongFocus);
    map_->installEventFilter(this);
    bindKeys();
    nameForReaders();
    buildViewMenu();
    connect(&form, &TFZarvel::acted, this, &Assists::refreshCue);
}

// ---- keys ----

bool Assists::press(Widget widget) {
    const Control* c = controlRow(widget);
    auto* w = qobject_cast<QWidget*>(form_.find(widget));
    // isVisible is also false when a parent is hidden, so the keys of a closed panel do nothing.
    // The result tells whether the click was sent, and escape relies on that.
    if (!c || !c->click || !w || !w->isVisible() || !w->isEnabled()) return false;
    form_.send(*c, false);
    return true;
}

void Assists::bindKeys() {
    // The shortcuts belong to the form, so they work wherever the focus is in its window, and a
    // held key repeats.
    auto shortcut = [this](QKeyCombination key, auto handler) {
        auto* s = new QShortcut(QKeySequence(key), &form_);
        s->setAutoRepeat(true);
        connect(s, &QShortcut::activated, this, handler);
    };
    // The handler keeps a reference to the row, not a copy, so the table must outlive the
    // shortcuts.
    for (const ControlKeys& k : kControlKeys) {
        // A second key equal to the first is skipped: two shortcuts on one key are ambiguous to
        // Qt, and activated would not be sent for either.
        for (size_t i = 0; i < k.keys.size(); ++i)
            if (i == 0 || k.keys[i] != k.keys[0]) shortcut(k.keys[i], [this, &k] { press(k.control); });
    }
    shortcut(Qt::Key_Left, [this] { moveCursor({-1, 0}); });
    shortcut(Qt::Key_Right, [this] { moveCursor({1, 0}); });
    shortcut(Qt::Key_Up, [this] { moveCursor({0, -1}); });
    shortcut(Qt::Key_Down, [this] { moveCursor({0, 1}); });
    shortcut(Qt::Key_Escape, [this] { escape(); });
}

// With the census open the arrows leaf through it; otherwise they move the frame over the map.
void Assists::moveCursor(QPoint step) {
    const Game& g = form_.game();
    if (g.session.panel == Panel::Census) {
        // Left and Right turn the pages; Up and Down are swallowed, so the frame stays where it is
        // behind the census.
        if (step.x() != 0) press(step.x() < 0 ? Widget::PreviousColonist : Widget::NextColonist);
        return;
    }
    if (!map_->isEnabled()) return;
    // With no frame on the map yet, the first step starts from the cell last pointed at.
    const QPoint from = layer_->cursor().value_or(QPoint(g.colony.gs.hoverX, g.colony.gs.hoverY));
    // The frame stops at the edge and does not wrap: Left from cell (0, 5) gives x = -1, which is
    // clamped back to 0.
    const QPoint to(std::clamp(from.x() + step.x(), 0, kMapSize - 1), std::clamp(from.y() + step.y(), 0, kMapSize - 1));
    // The frame goes up before the form hears of the move, because refreshCue accepts a shown
    // frame in place of the pointer.
    layer_->showCursor(to);
    // Gives the map the focus, so that Enter or Space pressed next reaches eventFilter and clicks
    // this cell.
    map_->setFocus(Qt::ShortcutFocusReason);
    form_.pointAtMap(middleOf(to));
    // The tooltip holds text only when the cell is refused. It is placed under the framed cell,
    // because the mouse may be resting anywhere.
    if (!map_->toolTip().isEmpty())
        QToolTip::showText(map_->mapToGlobal(MapLayer::outlineOf(to).bottomLeft()), map_->toolTip(), map_);
    else
        QToolTip::hideText();
}

// Uses the same fallback as moveCursor: without a frame, the cell last pointed at is clicked.
void Assists::clickUnderCursor() {
    const Game& g = form_.game();
    form_.clickMap(middleOf(layer_->cursor().value_or(QPoint(g.colony.gs.hoverX, g.colony.gs.hoverY))));
}

// The topmost thing open closes first: the help, the census, the building dialog; else what is armed is cancelled.
void Assists::escape() {
    // press fails for a button that can't be seen, so each line falls through until something is
    // open, and one Escape closes one thing at most.
    if (press(Widget::CloseHelp)) return;
    if (press(Widget::CloseCensus)) return;
    if (press(Widget::CloseDialog)) return;
    press(Widget::CancelTool);
}

bool Assists::eventFilter(QObject* watched, QEvent* event) {
    if (watched != map_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Other keys go on to the map; the three that click are consumed here.
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
            clickUnderCursor();
            return true;
        }
        case QEvent::MouseMove:  // the hand takes over from the keys
            // Hiding the frame leaves one pointer at a time. The event is not consumed, so the map
            // still handles the move itself.
            pointerOnMap_ = true;
            layer_->showCursor(std::nullopt);
            return false;
        case QEvent::Leave:
            pointerOnMap_ = false;
            // With the pointer gone, the cue disappears unless the keyboard's frame is still
            // shown.
            refreshCue();
            return false;
        default: return false;
    }
}

// ---- where the selected kind may stand ----

bool Assists::cuesShown() const { return cues_->isChecked(); }

void Assists::refreshCue() {
    const Game& g = form_.game();
    // A cue needs the menu choice, a building armed, an enabled map, and either the pointer or the
    // keyboard's frame on it.
    const bool asked =
        cuesShown() && g.session.armed == Armed::Build && map_->isEnabled() && (pointerOnMap_ || layer_->cursor());
    if (!asked) {
        layer_->showCue(std::nullopt, false);
        // The old reason is cleared along with the cue, or it would still pop up over the map.
        map_->setToolTip({});
        return;
    }
    // The cell comes from the game's hover state, which serves mouse and keyboard alike, and not
    // from the pointer's position.
    const QPoint cell(g.colony.gs.hoverX, g.colony.gs.hoverY);
    const PlaceCue cue = g.mayStand(g.session.pendingKind, cell.x(), cell.y());
    layer_->showCue(cell, cue.fits);
    map_->setToolTip(cue.fits ? QString() : qstr(cue.reason));
    // A tooltip already up follows the pointer from cell to cell.
    if (pointerOnMap_ && QToolTip::isVisible()) {
        if (cue.fits)
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), map_->toolTip(), map_);
    }
}

void Assists::buildViewMenu() {
    QMenuBar* bar = form_.menuBar();
    // Between the game's menus and the colony's, before the help.
    QAction* next = qobject_cast<QAction*>(form_.find(Widget::MenuHelp));
    // The colony's menu may be absent; the view menu then goes right before the help.
    if (auto* colony = bar->findChild<QMenu*>(QString::fromLatin1(kColonyMenuName))) next = colony->menuAction();
    auto* view = new QMenu(qstr(texts().viewMenu), bar);
    view->setObjectName(QString::fromLatin1(kViewMenuName));
    view->menuAction()->setObjectName(view->objectName());
    view->setFont(bar->font());
    bar->insertMenu(next, view);
    cues_ = view->addAction(qstr(texts().buildCues));
    cues_->setObjectName(QStringLiteral("MBuildCues"));
    cues_->setCheckable(true);
    // Cues are on until the player has chosen. The stored value is set before toggled is
    // connected, so loading it neither writes the setting back nor calls refreshCue too early.
    cues_->setChecked(viewSettings()->value(settingsKey(), true).toBool());
    connect(cues_, &QAction::toggled, this, [this](bool on) {
        viewSettings()->setValue(settingsKey(), on);
        refreshCue();
    });
}

// ---- tooltips and what a screen reader says ----

void Assists::nameForReaders() {
    for (const Control& c : kControls) {
        QObject* o = form_.find(c.widget);
        const QString description = hoverText(c);
        // A menu action has no accessible description, so its text goes into the status tip and
        // the rest is skipped.
        if (auto* a = qobject_cast<QAction*>(o)) {
            a->setStatusTip(description);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (const QString name = pictureName(c.widget); !name.isEmpty()) w->setAccessibleName(name);
        // The hint comes first, then the trade text, and last a button's own caption if it has no
        // tooltip.
        if (!description.isEmpty())
            w->setAccessibleDescription(description);
        else if (c.click && c.click->act == Act::ChooseTrade)
            w->setAccessibleDescription(qstr(texts().chooseTrade));
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && w->toolTip().isEmpty())
            w->setAccessibleDescription(b->text().trimmed());
    }
    // Pictures and labels that only explain themselves when pointed at.
    for (QWidget* w : form_.centralWidget()->findChildren<QWidget*>()) {
        const std::optional<Widget> widget = widgetNamed(w->objectName().toStdString());
        // Widgets with a row in kControls were described by the loop above.
        if (!widget || controlRow(*widget)) continue;
        if (const QString picture = pictureName(*widget); !picture.isEmpty()) w->setAccessibleName(picture);
        if (const QString hint = qstr(Game::hintText(*widget)).trimmed(); !hint.isEmpty())
            w->setAccessibleDescription(hint);
    }
    // This comes after the loop over kControls, which checks for an empty tooltip before using a
    // button's caption.
    for (const ControlKeys& k : kControlKeys) {
        auto* w = qobject_cast<QWidget*>(form_.find(k.control));
        if (!w) continue;
        const Control* c = controlRow(k.control);
        const QString about = c ? hoverText(*c) : QString();
        // The description takes the first line and the keys the second; without a description only
        // the keys are shown.
        w->setToolTip((about.isEmpty() ? QString() : about + QLatin1Char('\n')) + qstr(texts().keyTip) + keysText(k));
    }
}

}  // namespace zarvel::ui
