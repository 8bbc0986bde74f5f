// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the best colonies: the table, and above it the summary of a colony that has just ended.
#pragma once

#include <QDialog>
#include <QList>

#include "best_ten.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zarvel::ui {

class BestTenWindow : public QDialog {
    Q_OBJECT
public:
    explicit BestTenWindow(QWidget* parent);

    void showTable(const QList<ColonySummary>& table);
    // `place` from 1, or 0 when the colony did not make the table.
    void showEnded(const QList<ColonySummary>& table, const ColonySummary& colony, int place);

    static QString summaryText(const ColonySummary& colony, int place);

    void applyTexts();  // every caption and cell again, in the language now spoken

private:
    void bringUp();
    void fill(const QList<ColonySummary>& table, int marked);
    QLabel* ended_;
    QTableWidget* table_;
    QPushButton* close_;
    QList<ColonySummary> shown_;
    int marked_ = 0;
    ColonySummary endedColony_{};
    int endedPlace_ = 0;
};

}  // namespace zarvel::ui
