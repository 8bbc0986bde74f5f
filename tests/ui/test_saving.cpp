// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening in the real window: the dialogs SD1 and OD1, the boxes, failed saves, damaged files, busy states.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "file_size_limit.h"
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

// Exercises the save and open commands of the real form against files in a temporary folder,
// comparing bytes on disk, the tables in memory and the look of the window. The byte helpers read
// and forge files, Opened loads a save into a separate game to compare with, and Saving runs the
// menu commands while a ModalAnswerer replies to their dialogs. Most checks take a snapshot first,
// run a command that must fail or be cancelled, and then require the game to equal the snapshot.
std::vector<uint8_t> bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return {all.begin(), all.end()};
}

// True only if the file opened and all the bytes were accepted; an empty vector counts as success
// and leaves an empty file. The file is closed on return, so its contents can be read by the next
// step.
bool writeBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// The tables of a saved file, opened in a game of their own.
struct Opened {
    // Declared before game, which takes it in its constructor; members are initialised in this
    // order.
    FakeWindow win;
    Game game{win, 1};
    explicit Opened(const std::vector<uint8_t>& bytes) {
        game.start();
        win.files["f"] = bytes;
        // The open command asks the fake window for a file name, so the answer has to be waiting
        // before the command is applied.
        win.dialogAnswers = {std::string("f")};
        game.apply({Act::Open});
    }
};

struct Saving : FormTest {
    QTemporaryDir dir;
    Pointer pointer{*form};

    Game& g() { return form->game(); }
    std::string text(const char* name) { return FormTest::text(name).toStdString(); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Runs a menu command with its dialog answered by `file` (cancelled when empty); returns what the boxes said.
    std::string run(const char* item, const QString& file, std::string* dialogs = nullptr) {
        // Has to exist before the trigger, since the dialog and the boxes open and close inside
        // that call.
        ModalAnswerer answers;
        answers.file = file;
        action(item)->trigger();
        // Overwrites the caller's string on each run, so the same variable can be used for several
        // commands in a row.
        if (dialogs) *dialogs = answers.dialogs.join('|').toStdString();
        return answers.messages.join('|').toStdString();
    }
    std::string save(const QString& file) { return run("MSave", file); }
    std::string open(const QString& file) { return run("MOpen", file); }

    // A colony a few years old, with buildings and workers, put together through the window.
    void playAWhile() {
        g().seed(3);
        newGame();
        // Two fields at 20000 food each and a school are more than the starting 40000 can pay for.
        g().colony.gs.stock = {90000, 9000, 9000, 9000, 9000};
        int placed = 0;
        // Looks along the top row for bare ground, since the land comes from the seed. The three
        // finds become a field, a school and a field, in that order, so buildings[0] is a field
        // that can take ploughmen.
        for (int x = 0; x < kMapSize && placed < 3; ++x)
            if (g().colony.map[x][0].kind == ckPusto) {
                pointer.click(w(placed == 1 ? "imSchkola" : "imPol"));
                pointer.click(w("imPole"), QPoint(kCellPitch * x + 16, 16));
                ++placed;
            }
        pointer.click(w("imPole"),
                      QPoint(16 + kCellPitch * g().colony.buildings[0].x, 16));  // the first field's dialog
        pointer.click(w("BPlus"));
        pointer.click(w("BPlus"));
        pointer.click(w("BOk"));
        for (int i = 0; i < 3; ++i) pointer.click(w("BHod"));
        ASSERT_GE(g().colony.buildingCount, 3);
        ASSERT_EQ(g().colony.gs.year, 3);
    }

    // What a player sees: every label's text, the memo, which controls are enabled and shown, and the map.
    struct Looks {
        QStringList texts;
        QImage map;
        bool operator==(const Looks&) const = default;
    };
    Looks looks() {
        Looks l;
        // Each text is stored with its label's name. Both snapshots walk the same form, so the
        // lists line up entry by entry.
        for (QLabel* label : form->findChildren<QLabel*>()) l.texts << label->objectName() + "=" + label->text();
        l.texts << w<QPlainTextEdit>("MText")->toPlainText();
        for (const char* c : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod", "GB1", "Panel7"})
            l.texts << QStringLiteral("%1 %2 %3").arg(c).arg(w(c)->isEnabled()).arg(w(c)->isVisible());
        l.map = w("imPole")->grab().toImage();
        return l;
    }
};

TEST_F(Saving, ARoundTripGivesTheSameTablesAndTheSameBytesAgain) {
    ASSERT_TRUE(dir.isValid());
    playAWhile();
    // Encoded before the save, to show that the file holds exactly these bytes and that saving did
    // not alter the colony first.
    const std::vector<uint8_t> tables = encodeColony(g().colony);
    const QImage map = w("imPole")->grab().toImage();

    std::string dialogs;
    EXPECT_EQ(run("MSave", path("колония"), &dialogs), "Игра удачно сохранена! :)");
    EXPECT_EQ(dialogs, "SD1");
    const std::vector<uint8_t> saved = bytesOf(path("колония.zrv"));  // the dialog adds the extension
    // A fixed part of 2000 bytes, then 52 for each building and 21 for each person. Three
    // buildings and 30 people would make 2000 + 156 + 630 = 2786.
    EXPECT_EQ(saved.size(), 2000u + 52u * static_cast<size_t>(g().colony.buildingCount) +
                                21u * static_cast<size_t>(g().colony.gs.population));
    EXPECT_EQ(saved, tables);
    const Opened before(saved);

    pointer.click(w("BHod"));  // the game moves on, then the save brings it back
    pointer.click(w("BHod"));
    // A successful open shows no box, hence the empty string.
    EXPECT_EQ(run("MOpen", path("колония.zrv"), &dialogs), "");
    EXPECT_EQ(dialogs, "OD1");
    EXPECT_TRUE(sameSave(g(), before.game));
    EXPECT_EQ(w("imPole")->grab().toImage(), map);
    EXPECT_EQ(text("LGod"), "ГОД: 3");

    // Saving again, onto the first file, asks nothing and writes the same bytes.
    EXPECT_EQ(save(path("колония.zrv")), "Игра удачно сохранена! :)");
    EXPECT_EQ(bytesOf(path("колония.zrv")), saved);
    // Hidden files are listed too, so that a leftover temporary file would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"колония.zrv", "колония.zrv.csv"}));  // the save and its chronicle, no leftovers
}

// Tries several ways for a write to fail: a full device, a missing folder and a limit on file
// size. In each case the player must see the same message, and the file that was there before must
// keep its bytes.
TEST_F(Saving, ASaveThatCannotBeWrittenSaysSoAndKeepsTheEarlierFile) {
    ASSERT_TRUE(dir.isValid());
    playAWhile();
    // The dialog adds ".zrv" to a bare name, so the full device is reached through a link.
    const bool full = QFileInfo::exists("/dev/full");
    // Where the system has no such device this case is skipped and the other two still run.
    if (full) {
        ASSERT_TRUE(QFile::link("/dev/full", path("полный.zrv")));
    }
    // Only a recognisable pattern to compare with afterwards; it is never opened as a game.
    const std::vector<uint8_t> earlier(2000, 7);
    ASSERT_TRUE(writeBytes(path("прежняя.zrv"), earlier));
    const std::vector<uint8_t> tables = encodeColony(g().colony);

    if (full) {
        EXPECT_EQ(save(path("полный.zrv")), "Файл не удается создать! :(");
    }
    EXPECT_EQ(save(path("нет такой папки/игра.zrv")), "Файл не удается создать! :(");
    {
        // The block confines the limit to this one save. Even a save without buildings or people
        // takes 2000 bytes, so writing must break off midway.
        FileSizeLimit limit(1000);  // smaller than any save
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(save(path("прежняя.zrv")), "Файл не удается создать! :(");
    }
    EXPECT_EQ(bytesOf(path("прежняя.zrv")), earlier);
    EXPECT_EQ(encodeColony(g().colony), tables) << "a failed save changes nothing";
    // System entries are included because the link leads to a device and would not count as a
    // plain file. It is then taken off the list, which has no effect if it was never made.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll("полный.zrv");
    EXPECT_EQ(files, QStringList{"прежняя.zrv"}) << "no half-written file is left behind";
}

TEST_F(Saving, ADamagedFileIsRefusedAndTheGameStaysExactlyAsItWas) {
    ASSERT_TRUE(dir.isValid());
    playAWhile();
    ASSERT_EQ(save(path("целая.zrv")), "Игра удачно сохранена! :)");
    const std::vector<uint8_t> whole = bytesOf(path("целая.zrv"));
    // The length follows from the counts inside the file, so a single missing byte is enough to
    // make it invalid.
    std::vector<uint8_t> shortFile(whole.begin(), whole.end() - 1);
    std::vector<uint8_t> badKind = whole;
    // The building records start right after the fixed 2000 bytes. The length stays correct here,
    // so the file can only be refused for its content.
    badKind[2000] = 99;  // the first building's kind
    ASSERT_TRUE(writeBytes(path("короткая.zrv"), shortFile));
    ASSERT_TRUE(writeBytes(path("чужая.zrv"), badKind));
    ASSERT_TRUE(writeBytes(path("пустая.zrv"), {}));

    pointer.click(w("BHod"));  // the running game is no longer the saved one
    const Opened running(encodeColony(g().colony));
    // Taken once, before the loop, so a small change left by one file would still be seen after
    // the next.
    const Looks before = looks();
    for (const char* name : {"короткая.zrv", "чужая.zrv", "пустая.zrv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(open(path(name)), "Файл не удается открыть! :(");
        EXPECT_TRUE(sameSave(g(), running.game));
        EXPECT_TRUE(looks() == before);
    }

    // Before any game, a refused file leaves the panels disabled.
    form = std::make_unique<TFZarvel>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(open(path("чужая.zrv")), "Файл не удается открыть! :(");
    for (const char* off : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
        EXPECT_FALSE(w(off)->isEnabled()) << off;
}

// Each state is entered and left by the clicks a player would use. While it lasts, opening must be
// turned down before any dialog appears, whereas saving must write the current tables.
TEST_F(Saving, OpeningIsRefusedWhileAnActionIsUnderWayButSavingWorks) {
    ASSERT_TRUE(dir.isValid());
    playAWhile();
    ASSERT_EQ(save(path("игра.zrv")), "Игра удачно сохранена! :)");
    const int fieldX = g().colony.buildings[0].x;
    struct Busy {
        const char* what;
        std::function<void()> start, end;
    } const states[] = {
        {"a kind selected", [&] { pointer.click(w("imHoom")); }, [&] { pointer.click(w("imOtmena")); }},
        {"demolition armed", [&] { pointer.click(w("imPusto")); }, [&] { pointer.click(w("imOtmena")); }},
        {"fortification armed", [&] { pointer.click(w("imUkrepit")); }, [&] { pointer.click(w("imOtmena")); }},
        {"the dialog open", [&] { pointer.click(w("imPole"), QPoint(kCellPitch * fieldX + 16, 16)); },
         [&] { pointer.click(w("BOk")); }},
        {"the census open", [&] { pointer.click(w("BPerepis")); }, [&] { pointer.click(w("BitBtn1")); }},
    };
    for (const Busy& busy : states) {
        SCOPED_TRACE(busy.what);
        // Refilled on each round, because choosing a tool can be refused for lack of resources and
        // the state would then never become busy.
        g().colony.gs.stock = {90000, 9000, 9000, 9000, 9000};
        busy.start();
        ASSERT_TRUE(g().session.busy());
        // Taken after the state has been entered, so it holds exactly what the refused open has to
        // leave alone.
        const Opened running(encodeColony(g().colony));
        std::string dialogs;
        EXPECT_EQ(run("MOpen", path("игра.zrv"), &dialogs), "Сейчас Вы не можете открыть игру!");
        EXPECT_EQ(dialogs, "") << "no dialog is shown";
        EXPECT_TRUE(sameSave(g(), running.game));
        EXPECT_EQ(save(path("занят.zrv")), "Игра удачно сохранена! :)");
        EXPECT_EQ(bytesOf(path("занят.zrv")), encodeColony(g().colony));
        // Leaves the state again, so that the next one starts from an idle session and is tested
        // by itself.
        busy.end();
        EXPECT_FALSE(g().session.busy());
    }
}

TEST_F(Saving, CancellingEitherDialogChangesAndShowsNothing) {
    ASSERT_TRUE(dir.isValid());
    playAWhile();
    const Opened running(encodeColony(g().colony));
    const Looks before = looks();
    std::string dialogs;
    // The dialog does appear, as its recorded name shows, but after a cancel there is no box,
    // neither of success nor of failure.
    EXPECT_EQ(run("MSave", QString(), &dialogs), "");
    EXPECT_EQ(dialogs, "SD1");
    EXPECT_EQ(run("MOpen", QString(), &dialogs), "");
    EXPECT_EQ(dialogs, "OD1");
    EXPECT_TRUE(sameSave(g(), running.game));
    EXPECT_TRUE(looks() == before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Saving, BeforeAnyGameASaveIsTheResetStateAndOpeningItStartsPlay) {
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(save(path("пусто.zrv")), "Игра удачно сохранена! :)");
    const std::vector<uint8_t> saved = bytesOf(path("пусто.zrv"));
    // The fixed part alone: no buildings and no people yet, so nothing follows the first 2000
    // bytes.
    ASSERT_EQ(saved.size(), 2000u);
    EXPECT_EQ(saved[56], 1);  // curX
    EXPECT_EQ(saved[60], 1);  // curY
    // Saving must not start play; the controls are still disabled here, so it is the open below
    // that enables them.
    for (const char* off : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
        ASSERT_FALSE(w(off)->isEnabled());

    EXPECT_EQ(open(path("пусто.zrv")), "");
    for (const char* on : {"Panel1", "Panel2", "Panel3", "Panel4", "imPole", "BHod"})
        EXPECT_TRUE(w(on)->isEnabled()) << on;
    EXPECT_EQ(text("LGod"), "ГОД: 0");
    // Opening brings back the empty reset state and does not create the 25 colonists that a new
    // game would.
    EXPECT_EQ(text("LChel"), "Численность колонии    0");
}

}  // namespace
}  // namespace zarvel::ui
