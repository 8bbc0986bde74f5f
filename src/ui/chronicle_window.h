// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle window: the last year's report, next year's outlook and the charts of every year.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "chronicle.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zarvel::ui {

class ChronicleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChronicleWindow(QWidget* parent = nullptr);

    // Shows the colony as it is now; the charts are redrawn only when the chronicle has changed.
    void follow(const Colony& colony, const Chronicle& chronicle, const YearReport* lastYear);

    void applyTexts();  // every caption again, in the language now spoken

    bool exportCsv(const QString& path) const;
    bool exportPng(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void redrawCharts();
    void askAndExportCsv();
    void askAndExportPng();

private:
    void showLines(QListWidget* list, const QStringList& lines, const std::vector<bool>& warnings);

    QLabel* reportTitle_ = nullptr;
    QLabel* outlookTitle_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* png_ = nullptr;
    QListWidget* report_ = nullptr;
    QListWidget* outlook_ = nullptr;
    QComboBox* chartChoice_ = nullptr;
    QComboBox* spanChoice_ = nullptr;
    QChartView* view_ = nullptr;
    const Chronicle* chronicle_ = nullptr;
    size_t chartedRows_ = 0;
    YearRecord chartedLast_{};
    QStringList shownReport_, shownOutlook_;
    QTimer redrawSoon_;
};

}  // namespace zarvel::ui
