// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the best ten in a table the player can leave open beside the game.
#include "best_ten_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qtext.h"

namespace zarvel::ui {

// Builds a non-modal dialog with a summary label above a read-only table, and refills both on
// request. showTable hides the label and marks no row; showEnded writes the summary and has the
// ended colony's row set in bold. Both go through fill, which keeps a copy of the rows and the
// mark, so applyTexts can draw everything again in another language without the caller. The
// constructor calls applyTexts last, because it needs the label, the table and the Close button to
// exist.
BestTenWindow::BestTenWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FBest"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    ended_ = new QLabel(this);
    ended_->setObjectName(QStringLiteral("LEnded"));
    ended_->setWordWrap(true);
    layout->addWidget(ended_);
    // One column more than bestColumns has, for the year heading applyTexts inserts. fill writes
    // seven cells a row, so bestColumns has to hold six texts.
    table_ = new QTableWidget(0, static_cast<int>(texts().bestColumns.size()) + 1, this);
    table_->setObjectName(QStringLiteral("TBest"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    applyTexts();
}

// The title, the headers, the button and what the table shows, in the language now spoken.
void BestTenWindow::applyTexts() {
    const Texts& t = texts();
    setWindowTitle(qstr(t.bestColonies));
    QStringList headers;
    for (std::string_view c : t.bestColumns) headers << qstr(c);
    headers.insert(2, qstr(t.yearHeading));  // the year of the best score
    table_->setHorizontalHeaderLabels(headers);
    close_->setText(qstr(t.closeWindow));
    if (!ended_->isHidden()) ended_->setText(summaryText(endedColony_, endedPlace_));
    fill(shown_, marked_);
}

void BestTenWindow::showTable(const QList<ColonySummary>& table) {
    ended_->hide();
    // Places count from 1, so a mark of 0 matches no row.
    fill(table, 0);
    bringUp();
}

void BestTenWindow::showEnded(const QList<ColonySummary>& table, const ColonySummary& colony, int place) {
    endedColony_ = colony;
    endedPlace_ = place;
    ended_->setText(summaryText(colony, place));
    ended_->show();
    fill(table, place);
    bringUp();
}

// A window left open behind the game comes to the front; a new one is there already.
void BestTenWindow::bringUp() {
    if (isVisible()) raise();
    show();
}

QString BestTenWindow::summaryText(const ColonySummary& c, int place) {
    const Texts& t = texts();
    // Each arg fills the lowest-numbered marker left, so the order of these calls is tied to the
    // numbering in endedSummary.
    QString text =
        qstr(t.endedSummary).arg(c.yearsLasted).arg(c.bestScore).arg(c.bestScoreYear).arg(c.largestPopulation);
    text += place > 0 ? qstr(t.madeBestTen).arg(place) : qstr(t.missedBestTen);
    return text;
}

void BestTenWindow::fill(const QList<ColonySummary>& table, int marked) {
    // applyTexts passes shown_ itself; the assignment then leaves the rows as they were.
    shown_ = table;
    marked_ = marked;
    table_->setRowCount(static_cast<int>(table.size()));
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (int row = 0; row < table.size(); ++row) {
        const ColonySummary& c = table[row];
        const QString cells[] = {QString::number(row + 1),
                                 QString::number(c.bestScore),
                                 QString::number(c.bestScoreYear),
                                 QString::number(c.yearsLasted),
                                 QString::number(c.largestPopulation),
                                 russian.toString(c.ended.date(), QStringLiteral("dd.MM.yyyy")),
                                 endingText(c.ending)};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            QFont font = item->font();
            font.setBold(row + 1 == marked);  // the colony that has just ended
            item->setFont(font);
            // The table owns the item and deletes the one that stood in this cell before.
            table_->setItem(row, col, item);
        }
    }
    table_->resizeColumnsToContents();
    // The header's length is the sum of the column widths, so this has to follow
    // resizeColumnsToContents. The height below leaves room for ten rows of 24 pixels.
    table_->setMinimumWidth(table_->horizontalHeader()->length() + 4);
    table_->setMinimumHeight(table_->horizontalHeader()->height() + 10 * 24);
    adjustSize();
}

}  // namespace zarvel::ui
