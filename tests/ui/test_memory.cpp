// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave and "Продолжить", the recent games and the last folder, and a file from the command line.
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "command_line.h"
#include "file_size_limit.h"
#include "memory_fixture.h"
#include "recent_games.h"

namespace zarvel::ui {
namespace {

// Plays through the window and checks what outlasts a session: the autosave, the recent games, the
// folder of the file dialogs and a game file given at the start. Saved bytes are compared with
// encodeColony of the running colony, so the two must match exactly. restart() gives the window of
// the next session, and boxesOf runs an action and returns the messages it raised, an empty list
// meaning it went through silently. The command line is tested twice, first by calling its reader
// directly and then by running the built program.
const QString kOpenFailed = QStringLiteral("Файл не удается открыть! :(");

// ---- the autosave ----

using Autosave = MemoryTest;

TEST_F(Autosave, NothingIsKeptBeforeTheFirstGame) {
    EXPECT_FALSE(action("MContinue")->isEnabled());
    // Closing without a game must not create the file, or the next session would have something to
    // continue that was never played.
    form->close();
    EXPECT_FALSE(QFile::exists(autosavePath()));
}

TEST_F(Autosave, AfterEachYearAndAtCloseTheGameIsKeptAsSaveWouldWriteIt) {
    // Seeding before newGame() makes the colony and its turns the same on each run.
    g().seed(5);
    newGame();
    EXPECT_FALSE(QFile::exists(autosavePath()));  // a new game alone is not a year's end
    turn();
    EXPECT_EQ(bytesOf(autosavePath()), encodeColony(g().colony));
    EXPECT_TRUE(action("MContinue")->isEnabled());
    turn();
    // The second year replaces the first in the same file, so the autosave holds the latest state.
    EXPECT_EQ(bytesOf(autosavePath()), encodeColony(g().colony));

    // Kept to show that the save at close adds no line to the memo.
    const QString memo = w<QPlainTextEdit>("MText")->toPlainText();
    // The colony now differs from the file written at the year's end, so the check after close()
    // can pass only if closing writes again.
    g().colony.gs.stock[0] = 12345;  // something changed since the year's end
    const std::vector<uint8_t> atClose = encodeColony(g().colony);
    form->close();
    EXPECT_EQ(bytesOf(autosavePath()), atClose);
    EXPECT_EQ(w<QPlainTextEdit>("MText")->toPlainText(), memo);
}

TEST_F(Autosave, ContinueOpensTheKeptGameByteForByteInTheNextSession) {
    g().seed(6);
    newGame();
    turn();
    turn();
    // Read before the restart, so the comparison is with what the first session left after its
    // second turn.
    const std::vector<uint8_t> kept = bytesOf(autosavePath());
    auto next = restart();
    QAction* proceed = next->findChild<QAction*>("MContinue");
    ASSERT_TRUE(proceed->isEnabled());
    EXPECT_EQ(proceed->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(next->findChild<QMenu*>("N1")->actions().constFirst(), proceed);
    EXPECT_EQ(boxesOf([&] { proceed->trigger(); }), QStringList());
    EXPECT_EQ(encodeColony(next->game().colony), kept);
    EXPECT_TRUE(next->findChild<QWidget*>("BHod")->isEnabled());
    // The fixture's helpers look at form, so the new window is used directly up to here and handed
    // over at the end.
    form = std::move(next);
}

// Two different failures: an open census refuses the request outright, and a damaged file is
// turned down on reading.
TEST_F(Autosave, ContinueRefusesAndFailsAsOpenDoes) {
    g().seed(9);
    newGame();
    turn();
    click("BPerepis");  // the census open: no game may be opened now
    EXPECT_EQ(boxesOf([&] { action("MContinue")->trigger(); }), QStringList{"Сейчас Вы не можете открыть игру!"});
    // With the census closed the next attempt gets past the refusal and reaches the file.
    click("BitBtn1");

    writeText(autosavePath(), "not a game");
    const std::vector<uint8_t> before = encodeColony(g().colony);
    EXPECT_EQ(boxesOf([&] { action("MContinue")->trigger(); }), QStringList{kOpenFailed});
    // A failed open must leave the running game as it was, down to the byte.
    EXPECT_EQ(encodeColony(g().colony), before);
}

TEST_F(Autosave, AFailedAutosaveIsReportedOnceAndTheGoodOneStays) {
    g().seed(8);
    newGame();
    turn();
    const std::vector<uint8_t> good = bytesOf(autosavePath());
    ASSERT_EQ(good, encodeColony(g().colony));
    {
        // The limit lasts as long as this object. The block ends it, so the turn further down can
        // write the file again.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        turn();
        // A second failing year is needed to show that the report is not repeated.
        turn();
    }
    const auto reports = form->findChildren<QMessageBox*>("autosaveFailed");
    // The list is indexed next, so a wrong count has to stop the test.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0]->isModal());
    EXPECT_EQ(reports[0]->text(), QStringLiteral("Не удалось сохранить игру для продолжения в файл «%1». "
                                                 "Прежнее сохранение осталось как было. Игра идет дальше.")
                                      .arg(QDir::toNativeSeparators(autosavePath())));
    // The file still holds year 1 after two failed writes, so a failure does not cost the player
    // the earlier save.
    EXPECT_EQ(bytesOf(autosavePath()), good);
    // One turn before the limit and two under it: 1 + 2 = 3.
    EXPECT_EQ(g().colony.gs.year, 3);  // play went on
    turn();
    EXPECT_EQ(bytesOf(autosavePath()), encodeColony(g().colony));
}

TEST_F(Autosave, AFailureAtCloseIsSaidBeforeTheWindowGoes) {
    g().seed(10);
    newGame();
    turn();
    const std::vector<uint8_t> good = bytesOf(autosavePath());
    g().colony.gs.stock[0] = 777;  // worth keeping, but the disk is full
    // Declared outside the block so that the messages can be checked once the limit is lifted.
    QStringList boxes;
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        boxes = boxesOf([&] { form->close(); });
    }
    // Unlike the report during play, this text does not say that the game goes on, and it comes in
    // a box that boxesOf catches.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Не удалось сохранить игру для продолжения в файл «%1». "
                                                "Прежнее сохранение осталось как было.")
                                     .arg(QDir::toNativeSeparators(autosavePath()))});
    // The failed save is reported but does not keep the window open.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bytesOf(autosavePath()), good);
}

// ---- recent games and the last folder ----

struct Recent : MemoryTest {
    // The folder and the games saved in it are deleted when the test ends.
    QTemporaryDir saves;
    QString path(const char* name) const { return saves.filePath(QString::fromUtf8(name)); }
    // Entry texts in menu order, which is how the tests check both the wording and the
    // newest-first rule.
    QStringList captions() {
        QStringList out;
        for (QAction* a : w<QMenu>("MRecent")->actions()) out << a->text();
        return out;
    }
};

TEST_F(Recent, TheListKeepsTheLastEightNewestFirstWithoutRepeats) {
    struct Case {
        QStringList remembered;
        QStringList expected;
    };
    // In the second case /a is remembered again and moves to the front instead of appearing twice.
    // In the third, nine paths go in and /1, the oldest, drops out. The paths need not exist to be
    // listed.
    const Case cases[] = {
        {{"/a", "/b"}, {"/b", "/a"}},
        {{"/a", "/b", "/a"}, {"/a", "/b"}},
        {{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}, {"/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
    };
    for (const Case& c : cases) {
        // The list is kept in the user settings, so without this each case would start with the
        // paths of the one before.
        userSettings()->clear();
        for (const QString& p : c.remembered) rememberGame(p);
        EXPECT_EQ(recentGames(), c.expected) << c.remembered.join(' ').toStdString();
    }
}

TEST_F(Recent, SavedAndOpenedGamesAreListedAndAVanishedOneIsRemoved) {
    EXPECT_FALSE(w<QMenu>("MRecent")->menuAction()->isEnabled());
    g().seed(142);
    newGame();
    EXPECT_EQ(boxesOf([&] { action("MSave")->trigger(); }, path("a.zrv")), QStringList{"Игра удачно сохранена! :)"});
    EXPECT_EQ(boxesOf([&] { action("MSave")->trigger(); }, path("b.zrv")), QStringList{"Игра удачно сохранена! :)"});
    // Opening counts as use: b was saved last, yet a now comes first.
    EXPECT_EQ(boxesOf([&] { action("MOpen")->trigger(); }, path("a.zrv")), QStringList());
    const QString folder = QDir::toNativeSeparators(saves.path());
    EXPECT_EQ(captions(), (QStringList{"a.zrv — " + folder, "b.zrv — " + folder}));
    EXPECT_TRUE(w<QMenu>("MRecent")->menuAction()->isEnabled());

    turn();  // the autosave is not a recent game
    EXPECT_EQ(recentGames(), (QStringList{path("a.zrv"), path("b.zrv")}));

    const std::vector<uint8_t> b = bytesOf(path("b.zrv"));
    // The second entry is b. Opening it moves it to the front, which makes a the second entry, so
    // the same action stands for a further down.
    EXPECT_EQ(boxesOf([&] { action("MRecent2")->trigger(); }), QStringList());
    EXPECT_EQ(encodeColony(g().colony), b);
    EXPECT_EQ(recentGames().constFirst(), path("b.zrv"));

    QFile::remove(path("a.zrv"));
    // The file is found missing when the entry is chosen; the message names it and the entry goes,
    // leaving b alone.
    EXPECT_EQ(boxesOf([&] { action("MRecent2")->trigger(); }),
              QStringList{"Файл «" + QDir::toNativeSeparators(path("a.zrv")) +
                          "» не найден. Он убран из списка недавних игр."});
    EXPECT_EQ(recentGames(), QStringList{path("b.zrv")});
    EXPECT_EQ(captions(), QStringList{"b.zrv — " + folder});
}

TEST_F(Recent, TheFileDialogsStartInTheFolderLastUsed) {
    // A subfolder, so that the expected folder differs from the one the fixture made.
    QDir(saves.path()).mkdir("deeper");
    EXPECT_EQ(boxesOf([&] { action("MSave")->trigger(); }, path("deeper/x.zrv")),
              QStringList{"Игра удачно сохранена! :)"});
    for (const char* item : {"MOpen", "MSave"}) {
        QString started;
        // Set anew for each item, before its trigger. Closing the dialog cancels it, so nothing is
        // opened or saved.
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Another kind of modal window gives a text that fails the comparison, not a null
            // pointer to follow.
            started = dialog ? dialog->directory().absolutePath() : QString("no dialog");
            modal->close();
        });
        action(item)->trigger();
        EXPECT_EQ(started, path("deeper")) << item;
    }
    // A session later too.
    form = restart();
    QString started;
    whenModal([&](QWidget* modal) {
        started = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
        modal->close();
    });
    action("MOpen")->trigger();
    EXPECT_EQ(started, path("deeper"));
}

// ---- the command line ----

TEST(CommandLineReading, AFileHelpVersionAndMistakes) {
    using Ask = CommandLine::Ask;
    struct Case {
        QStringList args;
        Ask ask;
        QString file;
        QString answer;
    };
    const QString here = QDir::currentPath();
    // The first argument is the program's name. A relative file is joined to the current folder,
    // so "колония.zrv" becomes here + "/колония.zrv", while "/tmp/a.zrv" stays as given. A mistake
    // leaves the file empty even when one was named, as in "-x a.zrv".
    const Case cases[] = {
        {{"zarvel"}, Ask::Play, "", ""},
        {{"zarvel", "колония.zrv"}, Ask::Play, here + "/колония.zrv", ""},
        {{"zarvel", "/tmp/a.zrv"}, Ask::Play, "/tmp/a.zrv", ""},
        {{"zarvel", "--version"}, Ask::Version, "", "zarvel 2.2\n"},
        {{"zarvel", "--bogus"}, Ask::Error, "", "zarvel: неизвестный параметр «--bogus»\nСм. zarvel --help\n"},
        {{"zarvel", "-x", "a.zrv"}, Ask::Error, "", "zarvel: неизвестный параметр «-x»\nСм. zarvel --help\n"},
        {{"zarvel", "a.zrv", "b.zrv"}, Ask::Error, "", "zarvel: можно открыть только один файл\nСм. zarvel --help\n"},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(line.ask, c.ask) << what;
        EXPECT_EQ(line.file, c.file) << what;
        EXPECT_EQ(line.answer, c.answer) << what;
    }
    // Both spellings must give the same kind of answer; just its first line is compared.
    for (const char* ask : {"--help", "-h"}) {
        const CommandLine help = readCommandLine({"zarvel", ask});
        EXPECT_EQ(help.ask, Ask::Help);
        EXPECT_TRUE(help.answer.startsWith("Использование: zarvel [ФАЙЛ.zrv]\n")) << help.answer.toStdString();
    }
}

// What one run of the program left behind: its exit code, or -1 if it crashed, and its two output
// streams kept apart.
struct GameRun {
    int code;
    QString out, err;
};
// Starts the built program with the offscreen platform, so no display is needed, and waits up to
// 60 seconds for it to end. The exit code has a meaning only after a normal exit, hence the -1
// otherwise.
GameRun runGame(const QStringList& args) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(ZARVEL_BINARY), args);
    game.waitForFinished(60000);
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromLocal8Bit(game.readAllStandardOutput()), QString::fromLocal8Bit(game.readAllStandardError())};
}

// Answers that were asked for go to standard output with code 0; a mistake goes to standard error
// with code 1 and leaves standard output empty.
TEST(CommandLineOfTheGame, AnswersOnTheTerminal) {
    const GameRun version = runGame({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "zarvel 2.2\n");
    const GameRun help = runGame({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("  -v, --version  показать версию\n")) << help.out.toStdString();
    const GameRun wrong = runGame({"--bogus"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.out, "");
    // The end is compared, which leaves room for other lines printed to standard error before the
    // answer.
    EXPECT_TRUE(wrong.err.endsWith("zarvel: неизвестный параметр «--bogus»\nСм. zarvel --help\n"))
        << wrong.err.toStdString();
}

using FileFromCommandLine = Recent;

TEST_F(FileFromCommandLine, AGoodFileOpensABadOneLeavesTheStartState) {
    g().seed(253);
    newGame();
    turn();
    ASSERT_EQ(boxesOf([&] { action("MSave")->trigger(); }, path("good.zrv")), QStringList{"Игра удачно сохранена! :)"});
    const std::vector<uint8_t> good = bytesOf(path("good.zrv"));
    writeText(path("bad.zrv"), QByteArray(2001, '\x7f'));

    // A new window, so the failed opens below are tried before any game has begun in it.
    form = restart();
    EXPECT_EQ(boxesOf([&] { form->openGameFile(path("bad.zrv")); }), QStringList{kOpenFailed});
    EXPECT_EQ(boxesOf([&] { form->openGameFile(path("missing.zrv")); }), QStringList{kOpenFailed});
    // Two failed opens leave the controls disabled and the title in LGod, just as before a first
    // game.
    for (const char* c : {"Panel1", "Panel2", "imPole", "BHod"}) EXPECT_FALSE(w(c)->isEnabled()) << c;
    EXPECT_EQ(text("LGod"), "Зарвель 2");

    EXPECT_EQ(boxesOf([&] { form->openGameFile(path("good.zrv")); }), QStringList());
    EXPECT_EQ(encodeColony(g().colony), good);
    EXPECT_TRUE(w("BHod")->isEnabled());
    // A game opened by its path joins the recent list like one chosen in the dialog.
    EXPECT_EQ(recentGames().constFirst(), path("good.zrv"));
}

}  // namespace
}  // namespace zarvel::ui
