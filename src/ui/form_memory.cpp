// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps between sessions: the autosave and continuing it, recent games, the last folder, and the
// best ten filled as colonies end.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSessionManager>

#include "autosave.h"
#include "best_ten_window.h"
#include "controls.h"
#include "qtext.h"
#include "recent_games.h"
#include "zarvel_form.h"

namespace zarvel::ui {

void TFZarvel::setUpMemory() {
    // Opening from memory is opening: it waits whenever the open item does.
    connect(qobject_cast<QAction*>(find(Widget::MenuOpen)), &QAction::enabledChanged, this,
            &TFZarvel::refreshMemoryMenu);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { keepAutosave(false); });
    refreshMemoryMenu();
}

void TFZarvel::refreshMemoryMenu() {
    const bool canOpen = qobject_cast<QAction*>(find(Widget::MenuOpen))->isEnabled();
    qobject_cast<QAction*>(find(Widget::MenuContinue))->setEnabled(canOpen && hasAutosave());
    // The chosen item may be the one emitting its signal now: let it go once that is over.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    const QStringList games = recentGames();
    for (int k = 0; k < games.size(); ++k) {
        const QFileInfo file(games[k]);
        auto* item = new QAction(
            qstr(texts().recentItem).arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())), recentMenu_);
        item->setObjectName(recentMenu_->objectName() + QString::number(k + 1));
        recentMenu_->addAction(item);
        const QString path = games[k];
        connect(item, &QAction::triggered, this, [this, path] { recentGameChosen(path); });
    }
    recentMenu_->menuAction()->setEnabled(canOpen && !games.isEmpty());
}

bool TFZarvel::gameInProgress() const { return widget(Widget::EndYear)->isEnabled(); }

// ---- what each move did ----

void TFZarvel::remember(const Outcome& outcome) {
    const GameState& gs = game_->colony.gs;
    if (outcome.ended && colony_.started()) endColony(*outcome.ended);
    if (outcome.newColony || !outcome.opened.empty())
        colony_.start(gs.year, gs.score, gs.population);
    else if (outcome.yearEnded)
        colony_.follow(gs.year, gs.score, gs.population);
    // The autosave is not a game the player chose.
    if (!outcome.opened.empty() && QFileInfo(QString::fromStdString(outcome.opened)) != QFileInfo(autosavePath()))
        rememberGame(QString::fromStdString(outcome.opened));
    if (!outcome.saved.empty()) rememberGame(QString::fromStdString(outcome.saved));
    if (!outcome.opened.empty() || !outcome.saved.empty()) refreshMemoryMenu();
}

// ---- the autosave ----

bool TFZarvel::keepAutosave(bool atClose) {
    if (!gameInProgress()) return false;  // nothing to continue before the first game
    // A retraining paid for but without its trade cannot be kept in a file: the earlier autosave stands.
    if (game_->session.choosingTrade) return false;
    if (writeAutosave(game_->colony)) {
        saveChronicleBeside(autosavePath().toStdString(), false);  // continuing reads it as an open does
        autosaveFailureShown_ = false;
        refreshMemoryMenu();
        return true;
    }
    if (autosaveFailureShown_) return false;
    autosaveFailureShown_ = true;
    const QString text = qstr(texts().autosaveFailed).arg(QDir::toNativeSeparators(autosavePath()));
    if (atClose) {
        QMessageBox::warning(this, windowTitle(), text);
    } else {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text + qstr(texts().playGoesOn),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("autosaveFailed"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    }
    return false;
}

void TFZarvel::closeEvent(QCloseEvent* event) {
    keepAutosave(true);
    QMainWindow::closeEvent(event);
}

void TFZarvel::continueGame() { openGameFile(autosavePath()); }

// ---- opening a chosen file, recent games ----

// The rules' own open, with the file already chosen: its checks, its messages, its outcome.
void TFZarvel::openGameFile(const QString& path) {
    presetOpen_ = path;
    play({Act::Open});
    presetOpen_.clear();
}

void TFZarvel::recentGameChosen(const QString& path) {
    if (QFileInfo(path).isFile()) return openGameFile(path);
    forgetGame(path);
    refreshMemoryMenu();
    QMessageBox::information(this, windowTitle(), qstr(texts().recentGone).arg(QDir::toNativeSeparators(path)));
}

std::optional<QString> TFZarvel::presetFileFor(FileDialog dialog) const {
    if (dialog != FileDialog::OD1 || presetOpen_.isEmpty()) return std::nullopt;
    return presetOpen_;
}

void TFZarvel::startInLastFolder(QFileDialog& dialog) {
    const QString folder = lastFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}

// ---- the end of a colony and the best ten ----

// A colony that died out, or one of at least a year that a new game replaces, is entered in the table; the one that
// died out is shown with its place.
void TFZarvel::endColony(const EndedColony& ended) {
    if (ended.how == Ending::NewGame && ended.year < 1) return;
    colony_.follow(ended.year, ended.score, ended.population);
    const ColonySummary summary = colony_.end(ended.how, QDateTime::currentDateTime());
    colony_.clear();
    QList<ColonySummary>& table = bestTen();
    const int place = enterBestTen(table, summary);
    if (place > 0 && bestTenWritable_) writeBestTen(table);
    if (ended.how == Ending::DiedOut) bestTenWindow()->showEnded(table, summary, place);
}

QList<ColonySummary>& TFZarvel::bestTen() {
    if (bestTen_) return *bestTen_;
    const BestTenFile file = readBestTen();
    bestTen_ = file.table;
    if (file.damaged) {
        bestTenWritable_ = !file.setAside.isEmpty();
        QMessageBox::warning(this, windowTitle(),
                             bestTenWritable_
                                 ? qstr(texts().bestTenSetAside).arg(QDir::toNativeSeparators(file.setAside))
                                 : qstr(texts().bestTenLost));
    }
    return *bestTen_;
}

BestTenWindow* TFZarvel::bestTenWindow() {
    if (!bestWindow_) bestWindow_ = new BestTenWindow(this);
    return bestWindow_;
}

void TFZarvel::showBestTen() { bestTenWindow()->showTable(bestTen()); }

}  // namespace zarvel::ui
