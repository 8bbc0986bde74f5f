// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle window at work: the two lists of lines, the charts drawn from the rows, and the two exports.
#include "chronicle_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "file_io.h"
#include "qtext.h"
#include "ui_style.h"

namespace zarvel::ui {

namespace {

// Turns a colony and its yearly rows into two text lists and one line chart, and exports the rows
// as CSV and the chart view as PNG. follow brings in new data: it rewrites a list only when its
// lines differ, and calls redrawCharts only when the row count or the last row does. redrawCharts
// also runs after a combo box change, a settled resize and applyTexts, and records what it drew in
// chartedRows_ and chartedLast_. The window keeps a pointer to the caller's chronicle, not a copy,
// so that object must stay alive while the window may draw or export.
const ChronicleTexts& words() { return texts().chronicle; }

// The charts and their lines, each named by its field of the chronicle's texts, read in the language spoken.
using Words = std::string_view ChronicleTexts::*;
// Two pointers to members describe a line: one picks its caption from the texts, the other its
// number from a YearRecord. One loop in redrawCharts can so draw every chart in the table.
struct Line {
    Words name;  // or, where null, the resource's own name as the rest of the game gives it
    int32_t YearRecord::*field;
    bool ownAxis;  // food runs in tens of thousands, the other stocks in hundreds
    // Read only when name is null, as an index into resourceNames; a line without a name must
    // therefore set it.
    int resource = -1;
};
struct ChartRow {
    Words title;
    std::array<Line, 5> lines;
    // How many entries of lines are in use. The rest have null pointers, so a loop must stop here
    // and not at the array's five.
    int count;
};
using T = ChronicleTexts;
// A chart's place here is also its index in the chart combo box, which the constructor and
// applyTexts fill in this order.
constexpr std::array<ChartRow, 4> kCharts = {{
    {&T::population,
     {{{&T::working, &YearRecord::working, false},
       {&T::idle, &YearRecord::idle, false},
       {&T::children, &YearRecord::children, false},
       {&T::homeless, &YearRecord::homeless, false}}},
     4},
    {&T::stocks,
     {{{&T::foodOwnAxis, &YearRecord::food, true},
       {nullptr, &YearRecord::wood, false, rsDerevo},
       {nullptr, &YearRecord::stone, false, rsKamen},
       {nullptr, &YearRecord::hides, false, rsSchkura},
       {nullptr, &YearRecord::iron, false, rsJelezo}}},
     5},
    {&T::scoreChart, {{{&T::scoreChart, &YearRecord::score, false}}}, 1},
    {&T::birthsAndDeaths, {{{&T::bornLine, &YearRecord::born, false}, {&T::diedLine, &YearRecord::died, false}}}, 2},
}};
QString said(Words w) { return qstr(words().*w); }
QString said(const Line& l) {
    return l.name ? said(l.name) : qstr(texts().resourceNames[static_cast<size_t>(l.resource)]);
}
constexpr int kRecentYears = 50;

// Returns an empty string when the player cancels, which the callers take as nothing to do. The
// suffix is added only to a name typed without one.
QString askSavePath(QWidget* parent, const char* name, const QString& filter, const QString& suffix) {
    QFileDialog d(parent);
    d.setObjectName(QString::fromLatin1(name));
    d.setNameFilter(filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(suffix);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

QValueAxis* yearAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(qstr(texts().yearHeading));
    return axis;
}

// Whole years between the ticks, 1, 2 or 5 times a power of ten, for about ten ticks.
double yearStep(double span) {
    // Tries 1, 2, 5, 10, 20, 50 and so on until ten steps cover the span. A span of 49 passes 10
    // and 20 and stops at 50, giving 5; a span of 120 gives 20.
    for (double power = 1;; power *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (span <= 10 * m * power) return m * power;
}

}  // namespace

ChronicleWindow::ChronicleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("WChronicle"));
    setFont(uiFont(12));

    auto* lists = new QVBoxLayout;
    // The title is taken as a reference to the pointer, so the call fills in the member itself.
    // The label and list have no parent yet; they get one when the layout is set on the left pane.
    auto list = [&](const char* name, QLabel*& title) {
        title = new QLabel;
        title->setFont(uiFont(12, true));
        lists->addWidget(title);
        auto* l = new QListWidget;
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setResizeMode(QListView::Adjust);
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
        lists->addWidget(l, 1);
        return l;
    };
    report_ = list("LWReport", reportTitle_);
    outlook_ = list("LWOutlook", outlookTitle_);

    chartChoice_ = new QComboBox;
    chartChoice_->setObjectName(QStringLiteral("CBChart"));
    // Empty entries only fix the number and order of the choices; applyTexts writes their captions
    // by index, which keeps the player's selection when the language changes.
    for (size_t c = 0; c < kCharts.size(); ++c) chartChoice_->addItem(QString());
    spanChoice_ = new QComboBox;
    spanChoice_->setObjectName(QStringLiteral("CBSpan"));
    // Entry 0 is the recent years and entry 1 all of them; redrawCharts tests for index 0.
    spanChoice_->addItems({QString(), QString()});
    auto* csv = csv_ = new QPushButton;
    csv->setObjectName(QStringLiteral("BExportCsv"));
    auto* png = png_ = new QPushButton;
    png->setObjectName(QStringLiteral("BExportPng"));
    auto* controls = new QHBoxLayout;
    controls->addWidget(chartChoice_);
    controls->addWidget(spanChoice_);
    controls->addStretch(1);
    controls->addWidget(csv);
    controls->addWidget(png);

    view_ = new QChartView;
    view_->setObjectName(QStringLiteral("ChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(420, 300);
    auto* charts = new QVBoxLayout;
    charts->addLayout(controls);
    charts->addWidget(view_, 1);

    auto* top = new QHBoxLayout(this);
    auto* left = new QWidget;
    left->setLayout(lists);
    left->setMinimumWidth(280);
    top->addWidget(left, 2);
    top->addLayout(charts, 3);
    resize(1040, 600);
    if (const QScreen* s = parent ? parent->screen() : screen())
        resize(size().boundedTo(s->availableGeometry().size()));

    // A wider window gets as many more points as it has pixels, once the resizing has settled.
    redrawSoon_.setSingleShot(true);
    redrawSoon_.setInterval(100);
    connect(&redrawSoon_, &QTimer::timeout, this, &ChronicleWindow::redrawCharts);
    // Connected only now because adding the first entry moves a combo box from index -1 to 0. An
    // earlier connection would call redrawCharts before view_ exists.
    connect(chartChoice_, &QComboBox::currentIndexChanged, this, &ChronicleWindow::redrawCharts);
    connect(spanChoice_, &QComboBox::currentIndexChanged, this, &ChronicleWindow::redrawCharts);
    connect(csv, &QPushButton::clicked, this, &ChronicleWindow::askAndExportCsv);
    connect(png, &QPushButton::clicked, this, &ChronicleWindow::askAndExportPng);
    applyTexts();
}

// The captions and the chart in the language now spoken; the lists take it at the next follow.
void ChronicleWindow::applyTexts() {
    setWindowTitle(qstr(words().windowTitle));
    reportTitle_->setText(qstr(words().lastYear));
    outlookTitle_->setText(qstr(words().nextYear));
    for (size_t c = 0; c < kCharts.size(); ++c) chartChoice_->setItemText(static_cast<int>(c), said(kCharts[c].title));
    spanChoice_->setItemText(0, qstr(words().lastYears));
    spanChoice_->setItemText(1, qstr(words().allYears));
    csv_->setText(qstr(words().exportCsv));
    png_->setText(qstr(words().exportPng));
    // Forgetting the shown lines makes the next follow write the lists again. The warning mark is
    // added in showLines and is no part of the compared text, so a change in it alone would
    // otherwise go unnoticed.
    shownReport_.clear();
    shownOutlook_.clear();
    redrawCharts();
}

void ChronicleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Starting a running timer restarts it, so dragging the window's edge leads to one redraw, 100
    // ms after the last resize. Before there are rows there is nothing to refine.
    if (chartedRows_ > 0) redrawSoon_.start();
}

void ChronicleWindow::showLines(QListWidget* list, const QStringList& lines, const std::vector<bool>& warnings) {
    list->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The warnings may be fewer than the lines: the report passes none, and the line for no
        // colony has no entry. A line without one is plain.
        const bool warning = static_cast<size_t>(i) < warnings.size() && warnings[static_cast<size_t>(i)];
        auto* item = new QListWidgetItem(warning ? qstr(words().warningMark) + lines[i] : lines[i], list);
        if (warning) {
            item->setForeground(QColor(0xA0, 0x00, 0x00));
            QFont f = list->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
}

void ChronicleWindow::follow(const Colony& colony, const Chronicle& chronicle, const YearReport* lastYear) {
    QStringList report;
    if (lastYear)
        for (const std::string& l : reportLines(*lastYear)) report << qstr(l);
    else
        report << qstr(words().noYearYet);
    if (report != shownReport_) {
        showLines(report_, report, {});
        shownReport_ = report;
    }

    QStringList outlook;
    std::vector<bool> warnings;
    // The namespace is needed because the local list named outlook hides the function.
    for (const OutlookLine& l : zarvel::outlook(colony)) {
        outlook << qstr(l.text);
        warnings.push_back(l.warning);
    }
    if (outlook.isEmpty()) outlook << qstr(words().noColony);
    if (outlook != shownOutlook_) {
        showLines(outlook_, outlook, warnings);
        shownOutlook_ = outlook;
    }

    // Set before the comparison below, since redrawCharts reads the rows through this pointer.
    chronicle_ = &chronicle;
    const YearRecord last = chronicle.empty() ? YearRecord{} : chronicle.back();
    // The count alone would miss a chronicle of the same length that ends in a different year's
    // record.
    if (chronicle.size() != chartedRows_ || !(last == chartedLast_)) redrawCharts();
}

void ChronicleWindow::redrawCharts() {
    // Stands in for the rows until the first follow; the constructor already gets here through
    // applyTexts.
    const Chronicle empty;
    const Chronicle& rows = chronicle_ ? *chronicle_ : empty;
    chartedRows_ = rows.size();
    chartedLast_ = rows.empty() ? YearRecord{} : rows.back();

    const ChartRow& kind = kCharts[static_cast<size_t>(std::max(0, chartChoice_->currentIndex()))];
    // With 70 rows the recent span starts at index 20 and keeps 50. With 50 or fewer it starts at
    // 0, which also keeps the unsigned subtraction from wrapping.
    const size_t from = spanChoice_->currentIndex() == 0 && rows.size() > kRecentYears ? rows.size() - kRecentYears : 0;
    // About a point for each pixel across the plot, as wide as the last chart laid it out.
    const double plotWidth = view_->chart() && view_->chart()->plotArea().width() > 0
                                 ? view_->chart()->plotArea().width()
                                 : view_->width() - 140;
    const size_t maxPoints = static_cast<size_t>(std::max(100.0, plotWidth));

    auto* chart = new QChart;
    chart->setTitle(said(kind.title));
    chart->setTitleFont(uiFont(13, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(uiFont(11));
    QValueAxis* x = yearAxis();
    chart->addAxis(x, Qt::AlignBottom);
    auto* left = new QValueAxis;
    left->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(left, Qt::AlignLeft);
    QValueAxis* right = nullptr;
    // Index 0 is the left axis and 1 the right. Starting from 0 and 1 keeps zero in view and gives
    // a chart of zeros a range with some height.
    std::array<double, 2> low{0, 0}, high{1, 1};

    for (int i = 0; i < kind.count; ++i) {
        const Line& line = kind.lines[static_cast<size_t>(i)];
        std::vector<Point> points;
        points.reserve(rows.size() - from);
        for (size_t r = from; r < rows.size(); ++r) points.push_back({rows[r].year, rows[r].*line.field});
        QList<QPointF> drawn;
        const size_t side = line.ownAxis ? 1 : 0;
        for (const Point& p : decimate(points, maxPoints)) {
            drawn.append(QPointF(p.x, p.y));
            low[side] = std::min(low[side], static_cast<double>(p.y));
            high[side] = std::max(high[side], static_cast<double>(p.y));
        }
        auto* series = new QLineSeries;
        series->setName(said(line));
        series->replace(drawn);
        chart->addSeries(series);
        // Read after addSeries, when the chart's theme has given the line its colour; only the
        // width is changed. Attaching an axis also needs the series to be on the chart first.
        QPen pen = series->pen();
        pen.setWidthF(1.5);
        series->setPen(pen);
        series->attachAxis(x);
        if (line.ownAxis) {
            // Made for the first line that asks for it, so charts without such a line show no
            // right axis.
            if (!right) {
                right = new QValueAxis;
                right->setLabelFormat(QStringLiteral("%d"));
                chart->addAxis(right, Qt::AlignRight);
            }
            series->attachAxis(right);
        } else {
            series->attachAxis(left);
        }
    }
    const double firstYear = from < rows.size() ? rows[from].year : 0;
    // The range is at least one year wide: a single row for year 7 gives 7 to 8, and no rows give
    // 0 to 1.
    const double lastYear = rows.empty() ? 1 : std::max<double>(rows.back().year, firstYear + 1);
    x->setRange(firstYear, lastYear);
    x->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from the first year shown: years 21 to 70 get a step of 5 and ticks at 21,
    // 26, 31 and on.
    x->setTickAnchor(firstYear);
    x->setTickInterval(yearStep(lastYear - firstYear));
    left->setRange(low[0], high[0] * 1.05);
    left->applyNiceNumbers();
    if (right) {
        right->setRange(low[1], high[1] * 1.05);
        right->applyNiceNumbers();
    }

    QChart* old = view_->chart();
    view_->setChart(chart);
    // setChart hands the previous chart back to the caller, so it is deleted here, and only once
    // the view has let go of it. Its axes and series go with it.
    delete old;
}

bool ChronicleWindow::exportCsv(const QString& path) const {
    const std::string text = encodeCsv(chronicle_ ? *chronicle_ : Chronicle{});
    return writeFileSafely(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool ChronicleWindow::exportPng(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!view_->grab().save(&file, "PNG")) {
        // The image goes to a temporary file that replaces the target only on commit, so a failed
        // save leaves an existing file as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ChronicleWindow::askAndExportCsv() {
    const QString path = askSavePath(this, "SDChronicleCsv", qstr(words().csvFilter), QStringLiteral("csv"));
    if (!path.isEmpty() && !exportCsv(path)) QMessageBox::warning(this, windowTitle(), qstr(words().csvFailed));
}

void ChronicleWindow::askAndExportPng() {
    const QString path = askSavePath(this, "SDChroniclePng", qstr(words().pngFilter), QStringLiteral("png"));
    if (!path.isEmpty() && !exportPng(path)) QMessageBox::warning(this, windowTitle(), qstr(words().pngFailed));
}

}  // namespace zarvel::ui
