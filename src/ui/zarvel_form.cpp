// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at work: the drawing and dialogs the rules ask for, and the events it hands to them.
#include "zarvel_form.h"

#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <ctime>

#include "application.h"
#include "assists.h"
#include "best_ten_window.h"
#include "chronicle_window.h"
#include "file_io.h"
#include "languages.h"
#include "picture_widgets.h"
#include "qtext.h"
#include "recent_games.h"
#include "texts.h"
#include "ui_style.h"
#include "window_placement.h"

namespace zarvel::ui {

// Turns clicks and pointer moves into calls on the game and shows the game's answers on Qt
// widgets. The game is given this window as its Window, so calls run both ways: play, clickMap and
// the hover path call the game, which calls back setText, memoAdd or drawCell while its handler
// still runs. Those entries go through act, which counts nesting: memo lines gather until the
// outermost handler ends, then they are flushed, followMove runs and acted is emitted. The widgets
// have to exist before the game draws on them, so starting it is the constructor's last step.
TFZarvel::TFZarvel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      game_(std::make_unique<Game>(*this, static_cast<uint32_t>(time(nullptr)))) {
    setObjectName(QStringLiteral("FZarvel"));
    setLanguage(rememberedLanguage());
    if (auto* app = qobject_cast<ZarvelApplication*>(QCoreApplication::instance())) app->speak(language());
    loadPictures();
    buildForm();
    findWidgets();
    bindEvents();
    setUpMemory();
    keepChronicleWithMoves();
    bindHovers();
    new Assists(*this);
    applyTexts();
    // The fixed-size constraint ties the window to its layout's size hint, and adjustSize applies
    // that before placeOnScreen measures the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    placeOnScreen(*this);
    startTimers();
    act([&] { game_->start(); });
}

// The widgets outlive the game by a moment; no event may reach it then.
TFZarvel::~TFZarvel() { game_.reset(); }

// ---- Window ----

void TFZarvel::setText(Widget control, std::string_view text) { showCaption(find(control), qstr(text)); }

// Tries each kind of object that has a caption in turn; a null pointer or another type matches
// none, and nothing changes.
void TFZarvel::showCaption(QObject* o, const QString& t) {
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(t);
    else if (auto* b = qobject_cast<QPushButton*>(o))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(t);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(t);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
        p->setPlainText(t);
}

void TFZarvel::setVisible(Widget control, bool visible) {
    QObject* o = find(control);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(visible);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(visible);
}

void TFZarvel::setEnabled(Widget control, bool enabled) {
    QObject* o = find(control);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(enabled);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(enabled);
}

// Every colour except Silver gives olive. Only the Window role of the palette changes, and
// autofill is switched on because a plain child widget does not paint that role by itself.
void TFZarvel::setBackground(Widget control, Colour colour) {
    auto* w = qobject_cast<QWidget*>(find(control));
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour == Colour::Silver ? clSilver : clOlive);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Also drops lines added earlier in the same handler and not yet flushed: add A, clear, add B
// shows only B.
void TFZarvel::memoClear() {
    memoPending_.clear();
    memoCleared_ = true;
    if (handlerDepth_ == 0) flushMemo();
}

void TFZarvel::memoAdd(std::string_view line) {
    memoPending_.append(qstr(line));
    if (handlerDepth_ == 0) flushMemo();
}

// One paragraph per line, appended at the end and kept in view.
void TFZarvel::flushMemo() {
    // An empty pending list still empties the memo here, because inserting an empty text removes
    // the selection. memoLines_ then becomes 0.
    if (memoCleared_) {
        // Replacing the text through a cursor costs a third of setPlainText, which rebuilds the whole document.
        QTextCursor cursor(memo_->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(memoPending_.join(QLatin1Char('\n')));
        memoLines_ = static_cast<int>(memoPending_.size());
    } else if (!memoPending_.isEmpty()) {
        QTextCursor cursor(memo_->document());
        cursor.movePosition(QTextCursor::End);
        // A new paragraph is opened only after existing lines, so the first line in an emptied
        // memo has no blank one above it. With 2 lines shown and 3 pending, one break is inserted,
        // the join supplies the other two, and the count becomes 5.
        if (memoLines_ > 0) cursor.insertBlock();
        cursor.insertText(memoPending_.join(QLatin1Char('\n')));
        memoLines_ += static_cast<int>(memoPending_.size());
    } else {
        return;
    }
    memoPending_.clear();
    memoCleared_ = false;
    QScrollBar* bar = memo_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// Runs a handler with the memo held back. The work at the end sits in a destructor, so it happens
// on every way out of the handler, and only at the outermost level: clickMap calling pointAtMap
// reaches depth 2 but flushes and emits once.
template <class F>
void TFZarvel::act(F&& handler) {
    struct Depth {
        TFZarvel* form;
        explicit Depth(TFZarvel* f) : form(f) { ++form->handlerDepth_; }
        ~Depth() {
            // The depth is already 0 when followMove runs, so a memo line added from there is
            // flushed at once.
            if (--form->handlerDepth_ > 0) return;
            form->flushMemo();
            form->followMove();
            emit form->acted();
        }
    } depth(this);
    handler();
}

// Wipes every cell picture drawn so far, since the whole image is refilled before the one-pixel
// lines go in at 0, kCellPitch, 2 * kCellPitch and so on below kSide.
void TFZarvel::drawGrid() {
    QImage& image = map_->image();
    image.fill(clGreen);
    QPainter p(&image);
    for (int a = 0; a < MapView::kSide; a += kCellPitch) {
        p.fillRect(a, 0, 1, MapView::kSide, clSilver);
        p.fillRect(0, a, MapView::kSide, 1, clSilver);
    }
    map_->update();
}

// px and py are pixels in the map image, not cell numbers. A kind outside 0 to kCellKinds - 1 is
// ignored, and only the rectangle the picture covers is repainted.
void TFZarvel::drawCell(int32_t px, int32_t py, int32_t kind) {
    if (kind < 0 || kind >= kCellKinds) return;
    {
        QPainter p(&map_->image());
        p.drawImage(px, py, cellImages_[static_cast<size_t>(kind)]);
    }
    map_->update(px, py, cellImages_[static_cast<size_t>(kind)].width(),
                 cellImages_[static_cast<size_t>(kind)].height());
}

// There are four frames, so 0 to 3 are accepted; any other number keeps the picture already shown.
void TFZarvel::showSunFrame(Widget sun, int frame) {
    auto* box = qobject_cast<PictureBox*>(find(sun));
    if (box && frame >= 0 && frame < static_cast<int>(sunFrames_.size()))
        box->setPixmap(sunFrames_[static_cast<size_t>(frame)]);
}

// The box runs its own event loop. When it is opened inside a handler, an act begun meanwhile is
// nested, and its memo lines wait for the outer handler to end.
void TFZarvel::showMessage(std::string_view text) {
    flushMemo();  // the player reads the memo behind the box
    QMessageBox::information(this, windowTitle(), qstr(text));
}

// A preset file answers at once, with no dialog. Otherwise a cancelled dialog gives nullopt and
// leaves the remembered folder as it was.
std::optional<std::string> TFZarvel::runFileDialog(FileDialog dialog) {
    if (const auto preset = presetFileFor(dialog)) return preset->toStdString();
    flushMemo();
    const bool save = dialog == FileDialog::SD1;
    QFileDialog d(this);
    d.setObjectName(save ? QStringLiteral("SD1") : QStringLiteral("OD1"));
    d.setNameFilter(qstr(texts().fileFilter));
    if (save) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // A name typed without a suffix gets this one: "colony" comes back as "colony.zrv".
        d.setDefaultSuffix(QStringLiteral("zrv"));
        d.setOption(QFileDialog::DontConfirmOverwrite);  // the game replaces an earlier save without asking
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name that is not there reaches the game, which answers it in its own words.
        d.setFileMode(QFileDialog::AnyFile);
    }
    startInLastFolder(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = d.selectedFiles().constFirst();
    rememberFolderOf(chosen);
    return chosen.toStdString();
}

// The rules write only the player's saves; the chronicle goes beside each, before the rules say it is saved.
bool TFZarvel::writeFile(const std::string& path, std::span<const uint8_t> bytes) {
    // A failed save returns before the chronicle is touched, so no chronicle is written for a save
    // that did not succeed.
    if (!writeFileSafely(QString::fromStdString(path), bytes)) return false;
    saveChronicleBeside(path, true);
    return true;
}

std::optional<std::vector<uint8_t>> TFZarvel::readFile(const std::string& path, size_t maxBytes) {
    return readFileLimited(QString::fromStdString(path), maxBytes);
}

// ---- what the player's clicks and pointing hand to the rules ----

Outcome TFZarvel::play(Move move) {
    Outcome outcome;
    act([&] {
        YearReport year;
        // The game writes its report into a local variable, so the pointer is cleared again before
        // that variable goes out of scope. follow runs inside the same act, so the lines it adds
        // reach the memo together with the move's own.
        game_->session.report = &year;
        outcome = game_->apply(move);
        game_->session.report = nullptr;
        follow(outcome, year);
    });
    return outcome;
}

void TFZarvel::follow(const Outcome& outcome, const YearReport& year) {
    followChronicle(outcome, year);
    remember(outcome);
}

void TFZarvel::command(Command command) {
    switch (command) {
        case Command::None: break;
        case Command::Exit: close(); break;
        case Command::Continue: continueGame(); break;
        case Command::ShowChronicle: showChronicle(); break;
        case Command::ShowBestTen: showBestTen(); break;
        case Command::SpeakRussian:
        case Command::SpeakEnglish:
            if (const LanguageItem* item = itemFor(command)) speak(item->language);
            break;
    }
}

// The language is switched before any text is rewritten. The chronicle and best-ten windows are
// null until made, hence the checks; retell goes through act because it calls the game.
void TFZarvel::speak(Language language) {
    setLanguage(language);
    rememberLanguage(language);
    if (auto* app = qobject_cast<ZarvelApplication*>(QCoreApplication::instance())) app->speak(language);
    applyTexts();
    if (chronicleWindow_) chronicleWindow_->applyTexts();
    if (bestWindow_) bestWindow_->applyTexts();
    act([&] { game_->retell(); });
}

// A click without a move before it (a keyboard-driven pointer, a test) still names the cell under it.
void TFZarvel::clickMap(QPoint at) {
    act([&] {
        // lastMapMove_ starts at (-1, -1), so a first click at (40, 25) points there before
        // choosing, while a click where the pointer already rests only chooses. The choice goes
        // straight to apply, so follow does not run for it.
        if (at != lastMapMove_) pointAtMap(at);
        game_->apply({Act::ChooseCell});
    });
}

void TFZarvel::pointAtMap(QPoint at) {
    lastMapMove_ = at;
    act([&] { game_->pointAtMap(at.x(), at.y()); });
}

void TFZarvel::pointAtHinted(Widget widget) {
    act([&] { game_->pointAt(widget); });
}

void TFZarvel::pointAt(const Control& control) {
    act([&] {
        switch (control.pointing) {
            // A control with this kind of pointing must have a click, because its arg is read
            // unchecked.
            case Pointing::BuildButton: game_->pointAtBuildButton(control.click->arg); break;
            case Pointing::CensusFilter: game_->pointAtCensusFilter(); break;
            case Pointing::Cancel: game_->pointAtCancel(); break;
            case Pointing::Hint: game_->pointAt(control.widget); break;
            // The map needs a position, which this method does not get; hoverOver sends such moves
            // to pointAtMap instead.
            case Pointing::Map: break;
        }
    });
}

void TFZarvel::turnSun() {
    act([&] { game_->turnSun(); });
}
void TFZarvel::turnSecondSun() {
    act([&] { game_->turnSecondSun(); });
}

// ---- mouse moves ----

// The named control a widget belongs to: itself, or the memo that owns a viewport or scroll bar.
QWidget* TFZarvel::controlOf(QWidget* w) const {
    while (w && controls_.value(w->objectName()) != w) w = w->parentWidget();
    // Null when no ancestor is registered. The climb compares the object as well as the name, so
    // an inner widget that merely shares a registered name is passed over.
    return w;
}

// A disabled control passes the move to the nearest enabled one around it.
void TFZarvel::hoverOver(QWidget* w, const QMouseEvent* e) {
    // isEnabled is also false inside a disabled parent, so the climb leaves a disabled panel
    // altogether and ends at null if nothing around it is enabled.
    QWidget* control = controlOf(w);
    while (control && !control->isEnabled()) control = controlOf(control->parentWidget());
    if (!control) return;
    const std::optional<Widget> widget = widgetNamed(control->objectName().toStdString());
    if (!widget) return;
    // A control may have no row; it can still show a hint if the game has one for it.
    const Control* row = controlRow(*widget);
    if (row && row->pointing == Pointing::Map)
        pointAtMap(w == control ? e->position().toPoint() : control->mapFrom(w, e->position().toPoint()));
    else if (row && row->pointing != Pointing::Hint)
        pointAt(*row);
    else if (Game::hasHint(*widget))
        pointAtHinted(*widget);
}

bool TFZarvel::eventFilter(QObject* watched, QEvent* event) {
    // The game_ check covers the time after the destructor has released the game. The move is only
    // observed here, and the base class decides whether it travels on to the widget.
    if (event->type() == QEvent::MouseMove && game_) {
        if (auto* w = qobject_cast<QWidget*>(watched)) hoverOver(w, static_cast<QMouseEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zarvel::ui
