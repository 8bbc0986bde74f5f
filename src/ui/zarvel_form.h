// SPDX-License-Identifier: GPL-3.0-or-later
// The main window TFZarvel: every control of the game, the moves it sends, and the window the rules draw on.
#pragma once

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "best_ten.h"
#include "chronicle.h"
#include "controls.h"
#include "game.h"
#include "texts.h"
#include "window.h"

class QCloseEvent;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;

namespace zarvel::ui {

class BestTenWindow;
class ChronicleWindow;
class MapView;
class PictureBox;

class TFZarvel : public QMainWindow, public Window {
    Q_OBJECT
public:
    explicit TFZarvel(QWidget* parent = nullptr);
    ~TFZarvel() override;

    Game& game() { return *game_; }
    QObject* control(const QString& name) const { return controls_.value(name); }
    QObject* find(Widget w) const { return widgets_[static_cast<size_t>(w)]; }
    const Chronicle& chronicle() const { return chronicle_; }

    // ---- Window ----
    void setText(Widget control, std::string_view text) override;
    void setVisible(Widget control, bool visible) override;
    void setEnabled(Widget control, bool enabled) override;
    void setBackground(Widget control, Colour colour) override;
    void memoClear() override;
    void memoAdd(std::string_view line) override;
    void drawGrid() override;
    void drawCell(int32_t px, int32_t py, int32_t kind) override;
    void showSunFrame(Widget sun, int frame) override;
    void showMessage(std::string_view text) override;
    std::optional<std::string> runFileDialog(FileDialog dialog) override;
    bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override;
    std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes) override;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

    // ---- what the player's clicks and pointing hand to the rules ----
    // What a click on the control sends, or with Shift held (`batch`) its batch move where it has one.
    void send(const Control& control, bool batch);
    Outcome play(Move move);  // the move, and everything that follows the game hearing what it did
    void command(Command command);
    void clickMap(QPoint at);
    void pointAtMap(QPoint at);
    void pointAt(const Control& control);
    void pointAtHinted(Widget widget);
    void turnSun();
    void turnSecondSun();

    // ---- what the window keeps and shows beside the game (form_memory.cpp, form_chronicle.cpp) ----
    void continueGame();
    void showBestTen();
    void showChronicle();
    void openGameFile(const QString& path);  // an open with this file chosen: the command line's, a recent one

    // The whole game in another language at once, and at the next start too; the memo keeps its lines.
    void speak(Language language);

signals:
    void acted();         // a click, a key or a move of the pointer has been handed to the rules and shown
    void textsApplied();  // every caption is in the language now spoken

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- building the form (form_layout.cpp) ----
    void loadPictures();
    void buildForm();
    void buildTop(QWidget* parent);
    void buildLeft(QWidget* parent);
    void buildMap(QWidget* parent);
    void buildDialog(QWidget* parent);
    void buildCensus(QWidget* parent);
    void buildRetraining(QWidget* parent);
    void buildRight(QWidget* parent);
    void buildPictureStore(QWidget* parent);
    void buildHelp(QWidget* parent);
    QMenu* menu(QMenu* m, const char* name);
    void buildMenu();
    void buildEditMenu(QMenuBar* bar);
    void applyTexts();
    static void showCaption(QObject* o, const QString& text);  // a label's, a button's, a box's or a menu's
    void findWidgets();
    void bindEvents();
    void bindHovers();
    void startTimers();

    template <class W>
    W* add(W* widget, const char* name);
    QFrame* panel(QWidget* parent, const char* name, QRect r, QColor colour);
    QLabel* label(QWidget* parent, const char* name, QRect r, QColor text, int px, bool bold = false,
                  Qt::Alignment align = Qt::AlignLeft);
    QLabel* staticText(QWidget* parent, const char* name, QRect r, QColor back, QColor text, int px, bool bold,
                       const QString& caption = {});
    PictureBox* picture(QWidget* parent, const char* name, QRect r, const QPixmap& pixmap);
    QPushButton* button(QWidget* parent, const char* name, QRect r, const QString& caption, int px = 0,
                        bool bold = false, const char* glyph = nullptr);
    void onClick(const Control& control);

    // ---- mouse moves ----
    QWidget* controlOf(QWidget* w) const;
    void hoverOver(QWidget* w, const QMouseEvent* e);

    // ---- the memo: lines gathered during a handler reach the widget in one go when it returns ----
    template <class F>
    void act(F&& handler);
    void flushMemo();

    // The one place that hears what each move did: the chronicle, then what the window remembers.
    void follow(const Outcome& outcome, const YearReport& year);

    // ---- what the window remembers (form_memory.cpp) ----
    void setUpMemory();
    void remember(const Outcome& outcome);
    void refreshMemoryMenu();
    bool gameInProgress() const;
    bool keepAutosave(bool atClose);
    void recentGameChosen(const QString& path);
    std::optional<QString> presetFileFor(FileDialog dialog) const;
    void startInLastFolder(QFileDialog& dialog);
    void endColony(const EndedColony& ended);
    QList<ColonySummary>& bestTen();
    BestTenWindow* bestTenWindow();

    // ---- the chronicle (form_chronicle.cpp) ----
    void followMove();
    void followChronicle(const Outcome& outcome, const YearReport& year);
    void keepChronicleWithMoves();
    void saveChronicleBeside(const std::string& savePath, bool sayWhenFailed);
    void openChronicleBeside(const std::string& openedPath);

    // Any time, also while the form is being built.
    QWidget* widget(Widget w) const { return qobject_cast<QWidget*>(controls_.value(QString::fromLatin1(nameOf(w)))); }

    QHash<QString, QObject*> controls_;  // every named widget, while the form is built
    std::array<QObject*, kWidgets> widgets_{};
    std::array<QImage, kCellKinds> cellImages_;
    std::array<QPixmap, kCellKinds> cellPixmaps_;
    std::array<QPixmap, 4> sunFrames_;
    MapView* map_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    int memoLines_ = 0;         // lines in the widget
    QStringList memoPending_;   // lines not yet in it
    bool memoCleared_ = false;  // the widget is to be emptied before they go in
    int handlerDepth_ = 0;
    QPoint lastMapMove_{-1, -1};
    QMenu* recentMenu_ = nullptr;
    QString presetOpen_;  // the file the next open takes without its dialog
    bool autosaveFailureShown_ = false;
    ColonyRecord colony_;
    std::optional<QList<ColonySummary>> bestTen_;  // read when first needed
    bool bestTenWritable_ = true;
    BestTenWindow* bestWindow_ = nullptr;
    Chronicle chronicle_;
    YearReport lastYear_;
    bool hasLastYear_ = false;
    ChronicleWindow* chronicleWindow_ = nullptr;
    std::unique_ptr<Game> game_;
};

}  // namespace zarvel::ui
