// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the chronicle: its window, a row for every year, and the file kept beside a save.
#include <QMessageBox>
#include <cstring>
#include <type_traits>

#include "chronicle_window.h"
#include "file_io.h"
#include "qtext.h"
#include "ui_style.h"
#include "zarvel_form.h"

namespace zarvel::ui {

void TFZarvel::showChronicle() {
    if (!chronicleWindow_) {
        chronicleWindow_ = new ChronicleWindow(this);
        applyClassicLook(chronicleWindow_);
    }
    chronicleWindow_->show();
    chronicleWindow_->raise();
    chronicleWindow_->activateWindow();
    followMove();
}

// Every handler ends here: an open chronicle shows the colony the move has left.
void TFZarvel::followMove() {
    if (chronicleWindow_ && chronicleWindow_->isVisible())
        chronicleWindow_->follow(game_->colony, chronicle_, hasLastYear_ ? &lastYear_ : nullptr);
}

// A year's row, a new colony's empty chronicle, or the one beside an opened file. A colony that died out leaves its
// last report on view; the new colony the turn started has no years yet.
void TFZarvel::followChronicle(const Outcome& outcome, const YearReport& year) {
    if (outcome.yearEnded) {
        lastYear_ = year;
        hasLastYear_ = true;
        if (year.extinct)
            chronicle_.clear();
        else
            chronicle_.push_back(year.record);
    } else if (outcome.newColony) {
        chronicle_.clear();
        hasLastYear_ = false;
    }
    if (!outcome.opened.empty()) openChronicleBeside(outcome.opened);
}

// An undo takes a year's row back with the year, and a new game or an open gives the earlier chronicle back.
void TFZarvel::keepChronicleWithMoves() {
    static_assert(std::is_trivially_copyable_v<YearRecord>);
    game_->attach({
        .keep =
            [this] {
                const auto* first = reinterpret_cast<const uint8_t*>(chronicle_.data());
                return std::vector<uint8_t>(first, first + chronicle_.size() * sizeof(YearRecord));
            },
        .restore =
            [this](std::span<const uint8_t> bytes) {
                chronicle_.resize(bytes.size() / sizeof(YearRecord));
                if (!chronicle_.empty())
                    std::memcpy(chronicle_.data(), bytes.data(), chronicle_.size() * sizeof(YearRecord));
                // The last report stays only while it is still the report of the chronicle's last year.
                if (hasLastYear_ && (chronicle_.empty() || !(chronicle_.back() == lastYear_.record)))
                    hasLastYear_ = false;
            },
    });
}

// The save has been written; the chronicle goes beside it, and failing that the player hears of it.
void TFZarvel::saveChronicleBeside(const std::string& savePath, bool sayWhenFailed) {
    const std::string file = chronicleFileFor(savePath);
    const std::string text = encodeCsv(chronicle_);
    if (writeFileSafely(QString::fromStdString(file), {reinterpret_cast<const uint8_t*>(text.data()), text.size()}))
        return;
    if (sayWhenFailed)
        QMessageBox::warning(this, windowTitle(),
                             qstr(texts().chronicle.besideSaveFailed).arg(QString::fromStdString(file)));
}

void TFZarvel::openChronicleBeside(const std::string& openedPath) {
    const auto bytes = readFileLimited(QString::fromStdString(chronicleFileFor(openedPath)), kMaxChronicleBytes);
    std::optional<Chronicle> file;
    if (bytes && bytes->size() <= kMaxChronicleBytes)
        file = decodeCsv({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    chronicle_ = chronicleForOpened(file, game_->colony);
    hasLastYear_ = false;
}

}  // namespace zarvel::ui
