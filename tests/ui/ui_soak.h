// SPDX-License-Identifier: GPL-3.0-or-later
// A player's hands on the real window (pointer, modal answers) and the window soak that plays random games with them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <random>
#include <string>

#include "picture_widgets.h"
#include "savefile.h"
#include "soak.h"
#include "zarvel_form.h"

namespace zarvel::ui {

// While alive, answers every modal window that opens: a file dialog chooses `file` (or is cancelled when `file`
// is empty), a message box is closed with OK; what each showed is kept.
class ModalAnswerer {
public:
    // Read when the dialog is noticed, so it has to be set before the action that opens the
    // dialog.
    QString file;
    QStringList dialogs;   // objectNames of the file dialogs run
    QStringList messages;  // texts of the message boxes shown

    // The timer keeps firing inside a modal window's own event loop, which is how an answer
    // arrives while the code that opened the window is still blocked.
    ModalAnswerer() {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

private:
    // Answers are queued, so that a window the answer opens in turn (a warning of the dialog) is answered too.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // Without this test each tick would answer the same window again while its queued answer
        // is still pending.
        if (!modal || modal == waiting_) return;
        waiting_ = modal;
        if (auto* d = qobject_cast<QFileDialog*>(modal)) {
            // If accepting brings up a warning box, waiting_ moves on to that box; once it closes,
            // the same dialog is active again, differs from waiting_ and is found here, so it is
            // rejected and not retried forever.
            const bool again = answered_.contains(d);  // it refused our file: give up on it
            if (!again) {
                dialogs << d->objectName();
                answered_ << d;
            }
            if (file.isEmpty() || again) {
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            } else {
                d->selectFile(file);
                QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        } else {
            // Recorded as a message so that the soak reports it as a failure, and closed so that
            // the blocked caller can go on.
            messages << QStringLiteral("unexpected window ") + modal->metaObject()->className();
            QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
        }
    }

    QTimer timer_;
    // QPointer turns null when the window is destroyed, so a later window created at the same
    // address is not mistaken for one already answered. The list of dialogs below relies on the
    // same thing.
    QPointer<QWidget> waiting_;
    QList<QPointer<QFileDialog>> answered_;
};

// The mouse of a player: presses and moves go to the window and reach whatever widget it shows at that spot.
class Pointer {
public:
    explicit Pointer(QWidget& form) : form_(form) {}
    // Goes through global coordinates, because the widget may be nested at any depth. The form
    // needs its native window by then, so it must have been shown.
    QPoint inWindow(const QWidget* w, QPoint at) const {
        return form_.windowHandle()->mapFromGlobal(w->mapToGlobal(at));
    }
    // The event is given to the window and not to `w`, so a widget that covers the spot gets the
    // click instead, as it would with a real mouse.
    void click(const QWidget* w, QPoint at) const {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, inWindow(w, at));
    }
    void click(const QWidget* w) const { click(w, w->rect().center()); }
    void move(const QWidget* w, QPoint at) const { QTest::mouseMove(form_.windowHandle(), inWindow(w, at)); }

private:
    QWidget& form_;
};

// The cell pictures in kind order, as the form names them.
inline constexpr std::array<const char*, kCellKinds> kCellPictures = {
    "imPusto",   "imGory",    "imLes",       "imOzero",       "imMogila",   "imLachuga",    "imHoom",
    "imPol",     "imZakroma", "imLesopilka", "imKamenolomny", "imStorojka", "imMasterskay", "imSchkola",
    "imBolnica", "imSchahta", "imRabpos",    "imRybackay",    "imGorcentr",
};

// Random player actions through the real form, checked after each one.
class WindowSoak {
public:
    // One seed drives both the game and the choice of actions, which makes a run repeatable. The
    // form must outlive the soak, which keeps a reference to it and plain pointers to its widgets.
    WindowSoak(TFZarvel& form, uint32_t seed, QString saveFile)
        : form_(form), pointer_(form), pick_(seed), saveFile_(std::move(saveFile)) {
        form.game().seed(seed);
        // Targets for random hovering: widgets without a name and those with Qt's internal "qt_"
        // names are left out.
        for (QWidget* w : form.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) controls_ << w;
        // The reference pictures are converted once here, to the same format windowAgrees() uses
        // for the map's cells.
        for (int k = 0; k < kCellKinds; ++k)
            pictures_[static_cast<size_t>(k)] = widget<PictureBox>(kCellPictures[static_cast<size_t>(k)])
                                                    ->pixmap()
                                                    .toImage()
                                                    .convertToFormat(QImage::Format_RGB32);
        map_ = widget<MapView>("imPole");
        item("MNew")->trigger();
    }

    long long turns() const { return turns_; }
    long long saves() const { return saves_; }

    // One random action of a player; returns its name.
    std::string step() {
        Game& g = form_.game();
        // Each step is judged by its own messages, so those of the step before must go first.
        answers_.messages.clear();
        ++actions_;
        // Steps that turn out to do nothing are counted too, so 1000 steps give 20 attempts at
        // saving.
        if (actions_ % 50 == 0) return saveAndOpen();
        static constexpr std::array<const char*, 10> kLabels = {"LPahar",  "LLesorub", "LKamnetes", "LOhotnik",
                                                                "LMaster", "LVrach",   "LSchahter", "LRaboch",
                                                                "LPybak",  "LVce"};
        std::string name;
        // The number of cases sets how often an action comes up. A year takes 29 to 31 and what
        // falls through from 28: with a new game allowed that is 3 + 0.9 * 0.75, or about 3.7
        // draws in 32.
        switch (below(32)) {
            case 0:
            case 1:
            case 2:
            case 3:
                if (below(3) == 0) richYear();
                // Thirteen kinds from ckHoom on, which are the pictures "imHoom" to "imGorcentr"
                // in the table above.
                tap(kCellPictures[static_cast<size_t>(ckHoom + below(13))]);
                name = "building button";
                // The button may not have armed a building, so the session is asked first. When
                // the coin falls the other way, the building stays armed for whatever action comes
                // next.
                if (g.session.armed == Armed::Build && below(2) == 0) {  // and straight on to a free cell
                    std::vector<QPoint> free;
                    for (int x = 0; x < kMapSize; ++x)
                        for (int y = 0; y < kMapSize; ++y)
                            if (g.colony.map[x][y].kind == ckPusto)
                                free.emplace_back(kCellPitch * x + 16, kCellPitch * y + 16);
                    // A full map has to be skipped, since below() needs at least one value to
                    // choose from.
                    if (!free.empty()) clickMap(free[static_cast<size_t>(below(static_cast<int32_t>(free.size())))]);
                    name = "build";
                }
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
                clickMap(QPoint(below(466), below(466)));
                name = "map click";
                break;
            case 9:
            case 10: {
                // Most cells are empty: aim at a building now and then, so that its dialog opens.
                std::vector<int32_t> built;
                // Kinds up to ckLachuga are passed over. The list holds indexes into the buildings
                // table, not kinds.
                for (int32_t i = 0; i < g.colony.buildingCount; ++i)
                    if (g.colony.buildings[static_cast<size_t>(i)].kind > ckLachuga) built.push_back(i);
                if (built.empty()) return "no building";
                const TBuilding& b = g.colony.buildings[static_cast<size_t>(
                    built[static_cast<size_t>(below(static_cast<int32_t>(built.size())))])];
                // Any pixel of the 30-pixel picture may be hit: the offset within the cell runs
                // from 1 to 30.
                clickMap(QPoint(kCellPitch * b.x + 1 + below(30), kCellPitch * b.y + 1 + below(30)));
                name = "building click";
                break;
            }
            case 11:
                tap("imPusto");
                name = "demolish";
                break;
            case 12:
                if (below(3) == 0) richYear();
                tap("imUkrepit");
                name = "fortify";
                break;
            case 13:
            case 14:
                tap("imOtmena");
                name = "cancel";
                break;
            case 15:
            case 16:
            case 17:
                if (!shown("GB1")) return "dialog closed";
                // Works out as one click in four on BOk, one in four on BMinus (a third of the
                // remaining three quarters) and half on BPlus.
                tap(below(4) == 0 ? "BOk" : below(3) == 0 ? "BMinus" : "BPlus");
                name = "dialog";
                break;
            case 18:
                tap("BPerepis");
                name = "census";
                break;
            case 19:
            case 20:
                if (!censusUsable()) return "census closed";
                tap(below(2) ? "Button2" : "Button1");
                name = "census arrows";
                break;
            case 21:
                if (!censusUsable()) return "census closed";
                tap(kLabels[static_cast<size_t>(below(10))]);
                name = "census filter";
                break;
            case 22:
                if (!censusUsable()) return "census closed";
                tap("BitBtn1");
                name = "census ok";
                break;
            case 23:
                if (!censusUsable()) return "census closed";
                if (below(2) == 0) richYear();
                if (below(2) == 0) {  // look for someone with a trade first
                    // Nine and not ten: the last label, "LVce", is left out, because a particular
                    // trade is wanted here.
                    tap(kLabels[static_cast<size_t>(below(9))]);
                    tap("Button2");
                }
                tap("BPereuchit");
                name = "retrain";
                break;
            case 24:
                if (!shown("Panel9")) return "no choice";
                // Gives "Button3" to "Button11". The temporary string lives until the whole
                // statement ends, so the pointer stays valid during the tap.
                tap(("Button" + std::to_string(3 + below(9))).c_str());
                name = "trade";
                break;
            case 25:
                if (!censusUsable()) return "census closed";
                tap("BUvolit");
                name = "dismiss";
                break;
            case 26:
            case 27:
                hoverSomewhere();
                name = "hover";
                break;
            case 28:
                if (below(10) == 0 && item("MNew")->isEnabled()) {
                    item("MNew")->trigger();
                    name = "new game";
                    break;
                }
                if (below(4) == 0) {  // the keys, whether or not the items allow them
                    const bool undo = below(3) != 0;
                    // Sent whatever the state of the menu items, so that refused undo and redo are
                    // exercised as well; two presses in three are undo.
                    QTest::keyClick(&form_, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                    name = undo ? "undo" : "redo";
                    break;
                }
                // Most draws of 28 end up here and play a year.
                [[fallthrough]];
            default:
                tap("BHod");
                ++turns_;
                name = "year";
                break;
        }
        // Lets events still waiting in the queue take effect before the messages and the window
        // are judged.
        QCoreApplication::processEvents();
        // The one message a step may bring. The game must by then have started afresh, at year 0
        // with a population of 25.
        if (answers_.messages == QStringList{QStringLiteral("Ваша колония ВЫМЕРЛА! :(")}) {
            answers_.messages.clear();
            if (g.colony.gs.year != 0 || g.colony.gs.population != 25)
                failure_ += "no new game after the colony died out; ";
        }
        if (!answers_.messages.isEmpty())
            failure_ += "unexpected message " + answers_.messages.join('|').toStdString() + "; ";
        return name;
    }

    // What broke since the last call; empty when the game and the window still agree.
    std::string failure() {
        // Joins what step() noted, the check of the game's own state and the check of the window.
        // windowAgrees() draws random numbers for its cell, so calling this more or less often
        // changes the actions that follow, even with the same seed.
        std::string f = failure_ + wholeness(form_.game()) + windowAgrees();
        failure_.clear();
        return f;
    }

private:
    // Gives null for an unknown name, and the callers use the result unchecked, so the names here
    // must match the form's object names.
    template <class T = QWidget>
    T* widget(const char* name) const {
        return form_.findChild<T*>(QString::fromLatin1(name));
    }
    QAction* item(const char* name) const { return widget<QAction>(name); }
    QWidget* w(const char* name) const { return widget(name); }
    bool shown(const char* name) const { return w(name)->isVisible(); }
    // Being visible is not enough: the census stays on the screen, disabled, while a trade is
    // being chosen.
    bool censusUsable() const { return shown("Panel7") && w("Panel7")->isEnabled(); }
    void tap(const char* name) { pointer_.click(w(name)); }
    void clickMap(QPoint at) {
        pointer_.move(map_, at);
        pointer_.click(map_, at);
    }
    // From 0 to n - 1, so n must be at least 1. The standard leaves the distribution's algorithm
    // to the library, so a seed may play a different game with another standard library.
    int32_t below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(pick_); }

    // Enough of everything for the dearest action, now and then, so that every rule gets its turn.
    void richYear() { form_.game().colony.gs.stock = {90000, 9000, 9000, 9000, 9000}; }

    void hoverSomewhere() {
        QWidget* c = controls_[below(static_cast<int32_t>(controls_.size()))];
        // A hidden control has no place for the pointer, and an empty one would hand below() a
        // zero.
        if (!c->isVisible() || c->width() <= 0 || c->height() <= 0) return;
        pointer_.move(c, QPoint(below(c->width()), below(c->height())));
    }

    std::string windowAgrees() {
        const Game& g = form_.game();
        std::string out;
        // Gathers every mismatch instead of stopping at the first, so one report shows all that
        // went wrong together.
        auto expect = [&](bool ok, const char* what) {
            if (!ok) out += std::string(what) + "; ";
        };
        for (const char* c : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
            expect(w(c)->isEnabled(), "a play panel is disabled during a game");
        // Comparing the two truth values catches both faults: a dialog left open and a dialog that
        // failed to appear.
        expect(shown("GB1") == (g.session.panel == Panel::BuildingDialog), "GB1 shown differs from the open panel");
        expect(shown("Panel7") == (g.session.panel == Panel::Census), "Panel7 shown differs from the open panel");
        expect(shown("Panel9") == g.session.choosingTrade, "Panel9 shown differs from the trade choice");
        const bool choosing = shown("Panel9");
        // `!=` between two booleans demands opposites: the census and the file items must be
        // enabled exactly when no trade is being chosen.
        expect(w("Panel7")->isEnabled() != choosing, "Panel7 enabled while choosing a trade, or disabled otherwise");
        for (const char* m : {"MNew", "MOpen", "MSave"})
            expect(item(m)->isEnabled() != choosing, "menu enabled while choosing a trade, or disabled otherwise");
        expect(item("MUndo")->isEnabled() == g.canUndo(), "Отменить enabled otherwise than the rules allow");
        expect(item("MRedo")->isEnabled() == g.canRedo(), "Повторить enabled otherwise than the rules allow");
        if (shown("Panel7")) {
            const int shownNumber = widget<QLabel>("STNum")->text().toInt();
            // Records are numbered from 1. A label that holds no number reads as 0 and fails as
            // well.
            expect(shownNumber >= 1 && shownNumber <= g.colony.gs.population,
                   "census shows a record beyond the population");
        }
        expect(
            widget<QLabel>("LChel")->text() == QStringLiteral("Численность колонии    %1").arg(g.colony.gs.population),
            "LChel differs from the population");
        expect(widget<QLabel>("LGod")->text() == QStringLiteral("ГОД: %1").arg(g.colony.gs.year),
               "LGod differs from the year");
        // One cell at a time: the map shows the picture of what stands there.
        const int x = below(kMapSize), y = below(kMapSize);
        const int32_t kind = g.colony.map[x][y].kind;
        // The kind is used as an index into the pictures, so a value outside the table must not
        // get past this test.
        if (kind >= 0 && kind < kCellKinds) {
            const QImage cell = map_->image()
                                    .copy(kCellPitch * x + 1, kCellPitch * y + 1, 30, 30)
                                    .convertToFormat(QImage::Format_RGB32);
            if (cell != pictures_[static_cast<size_t>(kind)])
                out += "cell " + std::to_string(x) + ":" + std::to_string(y) + " shows another picture; ";
        }
        return out;
    }

    // A file that cannot be opened comes back as no bytes, which the caller then reports as a
    // difference from the tables.
    static std::vector<uint8_t> bytesOf(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray all = f.readAll();
        return {all.begin(), all.end()};
    }

    // Saves through SD1, checks the file against the tables, opens it through OD1 and checks nothing else moved.
    std::string saveAndOpen() {
        if (!item("MSave")->isEnabled()) return "menu disabled";
        Game& g = form_.game();
        // Encoded before the save, so that the file is compared with the game as it stood when the
        // player asked for it.
        const std::vector<uint8_t> expected = encodeColony(g.colony);
        // Must be in place before the trigger, because the dialog opens and is answered inside
        // that call.
        answers_.file = saveFile_;
        answers_.dialogs.clear();
        item("MSave")->trigger();
        ++saves_;
        // Requires exactly one dialog and one message, so a second warning or a missing
        // confirmation counts as a failure.
        if (answers_.dialogs != QStringList{QStringLiteral("SD1")} ||
            answers_.messages != QStringList{QStringLiteral("Игра удачно сохранена! :)")})
            failure_ += "save said " + answers_.messages.join('|').toStdString() + "; ";
        const std::vector<uint8_t> saved = bytesOf(saveFile_);
        if (saved != expected) failure_ += "the file is not the game's tables; ";

        // A second game without a real window reads the same bytes from memory. It serves as the
        // reference for the real open below.
        FakeWindow other;
        Game copy(other, 1);
        copy.start();
        other.files[saveFile_.toStdString()] = saved;
        other.dialogAnswers = {saveFile_.toStdString()};
        copy.apply({Act::Open});
        if (!sameSave(g, copy)) failure_ += "a save opened again differs; ";

        // Noted before the open, which may itself change the session; the answer decides which
        // outcome is the right one.
        const bool busy = g.session.busy();
        // The save's dialog and message must not be counted as the open's.
        answers_.messages.clear();
        answers_.dialogs.clear();
        item("MOpen")->trigger();
        if (busy) {
            if (answers_.messages != QStringList{QStringLiteral("Сейчас Вы не можете открыть игру!")} ||
                !answers_.dialogs.isEmpty())
                failure_ += "a busy open said " + answers_.messages.join('|').toStdString() + "; ";
        } else {
            if (!answers_.messages.isEmpty() || answers_.dialogs != QStringList{QStringLiteral("OD1")})
                failure_ += "open said " + answers_.messages.join('|').toStdString() + "; ";
            if (g.session.armed != Armed::None) failure_ += "an action is armed after opening; ";
        }
        // Holds in both cases: a refused open leaves the game as it was saved, and a successful
        // one loads that same state.
        if (!sameSave(g, copy)) failure_ += "opening our own save changed the game; ";
        answers_.messages.clear();
        // With no file set, a dialog that opens unexpectedly later is cancelled and does not touch
        // the save.
        answers_.file.clear();
        QCoreApplication::processEvents();
        return busy ? "save, refused open" : "save and open";
    }

    TFZarvel& form_;
    Pointer pointer_;
    std::mt19937 pick_;
    QString saveFile_;
    // Being a member, it answers modal windows from before the constructor's new game until the
    // soak ends.
    ModalAnswerer answers_;
    QList<QWidget*> controls_;
    std::array<QImage, kCellKinds> pictures_;
    MapView* map_ = nullptr;
    // turns_ counts presses of the year button, whether or not a year passed; saves_ counts saves
    // asked for, including those that failed.
    long long actions_ = 0, turns_ = 0, saves_ = 0;
    // Collects faults found during a step until failure() hands them over and empties it, so each
    // is reported once.
    std::string failure_;
};

}  // namespace zarvel::ui
