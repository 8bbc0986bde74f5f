// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu: Russian on a first start, English at once and back, every caption and hint following, the
// memo keeping its lines, the colony untouched, and the choice kept for the next start.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "chronicle_window.h"
#include "languages.h"
#include "savefile.h"
#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// Drives the game window through its language menu and checks what follows the switch and what
// must stay as it was. The tests act on the fixture's form; where the next start matters, they
// build a second TFZarvel, which takes its language from the stored settings. Those settings are
// state that outlives a window, so the first-start test removes the key before it builds one.
// Expected captions are written out in full, so a reworded translation has to be reworded here
// too.
QSettings settings() { return QSettings(QStringLiteral("zarvel"), QStringLiteral("zarvel")); }

struct LanguageTest : FormTest {
    // Runs after a failed ASSERT as well, so a test that stops halfway in English still leaves the
    // form in Russian.
    void TearDown() override { form->speak(Language::Russian); }
    Game& g() { return form->game(); }
    // Memo1 holds the help, which is translated on a switch, unlike the lines from memoLines(),
    // which must stay as they were said.
    QString help() { return w<QPlainTextEdit>("Memo1")->toPlainText(); }
};

// With no stored choice and an English default locale, a Russian window shows that the locale does
// not decide the language.
TEST_F(LanguageTest, AFirstStartSpeaksRussianWhateverTheLocale) {
    settings().remove(languageSettingsKey());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TFZarvel fresh;
    // The default locale belongs to the whole process, so it is put back as soon as the window is
    // built and before anything is checked.
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(fresh.windowTitle(), "Зарвель v2.2");
    EXPECT_EQ(fresh.findChild<QAction*>("MLanguage")->text(), "Язык");
    EXPECT_TRUE(fresh.findChild<QAction*>("MLanguageRu")->isChecked());
    EXPECT_FALSE(fresh.findChild<QAction*>("MLanguageEn")->isChecked());
    // No game has begun in this window, so LGod shows the title; during a game it shows the year.
    EXPECT_EQ(fresh.findChild<QLabel*>("LGod")->text(), "Зарвель 2");
}

// Opens the census and a hint first, so that the switch has some state it could lose, then
// compares the snapshots before looking at the texts.
TEST_F(LanguageTest, EnglishMidGameChangesEveryCaptionAndHintAndNothingOfTheGame) {
    newGame();
    click("BPerepis");
    hover("LBomj");
    const QStringList memo = memoLines();
    // Encoding the colony to bytes lets one comparison cover everything a save holds.
    const std::vector<uint8_t> colony = encodeColony(g().colony);
    const Session session = g().session;

    action("MLanguageEn")->trigger();
    EXPECT_EQ(encodeColony(g().colony), colony);
    EXPECT_TRUE(g().session == session) << "the census still open on its colonist";
    EXPECT_EQ(memoLines(), memo) << "what was said stays as it was said";

    EXPECT_EQ(form->windowTitle(), "Zarvel v2.2");
    EXPECT_TRUE(action("MLanguageEn")->isChecked());
    EXPECT_FALSE(action("MLanguageRu")->isChecked());
    // Pairs a control's object name with its English text. There are three tables because actions,
    // labels and buttons are each read in a different way.
    struct Caption {
        const char* control;
        const char* text;
    } const menus[] = {{"N1", "Game"},
                       {"MNew", "New"},
                       {"MOpen", "Open"},
                       {"MSave", "Save"},
                       {"MExit", "Exit"},
                       {"NVid", "View"},
                       {"MBuildCues", "Building hints"},
                       {"MLanguage", "Language"},
                       {"MLanguageRu", "Русский"},
                       {"MLanguageEn", "English"},
                       {"NHelp", "Help"}};
    // MLanguageRu still reads "Русский" here: each language is listed under its own name,
    // whichever one is shown.
    for (const Caption& c : menus) EXPECT_EQ(action(c.control)->text(), c.text) << c.control;
    // The figures are those of a new game with no turn played, hence year 0 and score 0.
    const Caption labels[] = {{"LGod", "YEAR: 0"},
                              {"LChel", "Population    25"},
                              {"LSchet", "Score: 0"},
                              {"LVce", "Show everyone"},
                              {"StaticText1", "Workers:"},
                              {"StaticText2", "Yield:"},
                              {"StaticText3", "Choose the colonist's trade:"}};
    for (const Caption& c : labels) EXPECT_EQ(text(c.control), c.text) << c.control;
    const Caption buttons[] = {{"BPerepis", "Census"},
                               {"BHod", "=TURN="},
                               {"BUvolit", "Dismiss"},
                               {"BitBtn2", "Got it!"},
                               {"Button3", "Farmer"},
                               {"Button11", "Fisher"},
                               {"BPereuchit", "Retrain (500-20-10-5-1)"}};
    for (const Caption& c : buttons) EXPECT_EQ(w<QPushButton>(c.control)->text(), c.text) << c.control;
    EXPECT_EQ(w<QGroupBox>("GroupBox1")->title(), "Information:");
    // Only the beginning is compared, because the colonist's own name follows it.
    EXPECT_TRUE(text("LName").startsWith("Name: ")) << text("LName").toStdString();
    EXPECT_TRUE(help().startsWith("What is new in versions 2.1 and 2.2:")) << help().left(40).toStdString();

    // The tooltips, the names a screen reader speaks, and the lines under the map.
    EXPECT_EQ(w("BUvolit")->toolTip(), "take off work");
    EXPECT_EQ(w("imHoom")->toolTip(), "Click to build: House (5000-300-80-80-3)\nKey: 1");
    // The accessible name is the bare building name, while the tooltip adds the cost and the key.
    EXPECT_EQ(w("imHoom")->accessibleName(), "House");
    EXPECT_EQ(w("BPerepis")->accessibleDescription(), "Census");
    // The switch empties the hint line instead of translating it; the English hint comes with the
    // next hover.
    EXPECT_EQ(text("LText"), "") << "the Russian hint is gone";
    hover("LBomj");
    EXPECT_EQ(text("LText"),
              " Hobos in the colony. Better off without them, you know what they're like...uh-huh-hu-u-u");

    // New lines come in English.
    click("BitBtn1");
    // BitBtn1 has just closed the census. This click adds a line at the memo's end, so last()
    // finds the English one.
    click("imPusto");
    EXPECT_EQ(memoLines().last(), "Now click the building you want to pull down!");
    EXPECT_EQ(settings().value(languageSettingsKey()).toString(), "en");
}

TEST_F(LanguageTest, TheChoiceIsKeptAndRussianComesBackWhole) {
    // The Russian texts are taken before the first switch, so the end of the test can ask for
    // exactly the same ones after the round trip.
    const QString russianHelp = help();
    const QString russianTip = w("imHoom")->toolTip();
    action("MLanguageEn")->trigger();
    {
        // A second window stands in for the next start while form stays open. Its block ends
        // before the switch back, so it is gone by then.
        TFZarvel next;
        EXPECT_EQ(next.windowTitle(), "Zarvel v2.2");
        EXPECT_EQ(next.findChild<QLabel*>("LGod")->text(), "Zarvel 2");
        EXPECT_TRUE(next.findChild<QAction*>("MLanguageEn")->isChecked());
    }
    EXPECT_EQ(text("LGod"), "Zarvel 2");
    action("MLanguageRu")->trigger();
    // Going back to Russian stores "ru" in place of "en"; the key is not removed.
    EXPECT_EQ(settings().value(languageSettingsKey()).toString(), "ru");
    EXPECT_EQ(form->windowTitle(), "Зарвель v2.2");
    EXPECT_EQ(text("LGod"), "Зарвель 2");
    EXPECT_EQ(action("N1")->text(), "Игра");
    EXPECT_EQ(w<QPushButton>("BHod")->text(), "=ХОД=");
    EXPECT_EQ(help(), russianHelp);
    EXPECT_EQ(w("imHoom")->toolTip(), russianTip);
    EXPECT_EQ(w("BPerepis")->accessibleDescription(), "Перепись");
}

// The windows beside the game, the edit menu's labels and Qt's own dialogs follow the switch too.
TEST_F(LanguageTest, TheChronicleTheBestTenTheEditMenuAndQtsDialogsFollow) {
    newGame();
    // One turn gives the undo entry a move to name and the chronicle a first year to report.
    click("BHod");
    // Both windows are opened before the switch, so their texts have to change while they are on
    // show.
    action("MChronicle")->trigger();
    action("MBest")->trigger();
    EXPECT_EQ(action("MUndo")->text(), "Отменить: ход (год 1)");

    action("MLanguageEn")->trigger();
    EXPECT_EQ(action("MUndo")->text(), "Undo: turn (year 1)") << "the kept move named anew";
    EXPECT_EQ(action("MChronicle")->text(), "Chronicle");
    auto* chronicle = w("WChronicle");
    EXPECT_EQ(chronicle->windowTitle(), "Colony chronicle");
    EXPECT_EQ(w<QComboBox>("CBChart")->itemText(0), "Population");
    EXPECT_EQ(w<QComboBox>("CBSpan")->itemText(1), "All years");
    EXPECT_EQ(w<QPushButton>("BExportCsv")->text(), "Chronicle as CSV…");
    auto* report = w<QListWidget>("LWReport");
    // An empty list has no item 0 to read, so the test stops here instead of following a null
    // pointer.
    ASSERT_GT(report->count(), 0);
    EXPECT_EQ(report->item(0)->text(), "Year 1.");
    auto* best = w("FBest");
    EXPECT_EQ(best->windowTitle(), "Best colonies");
    EXPECT_EQ(w<QTableWidget>("TBest")->horizontalHeaderItem(1)->text(), "Best score");

    click("imOtmena");  // a new move is named in English
    click("BHod");
    // Year 2 means the first turn still stands: had imOtmena taken it back, this turn would be
    // year 1 again.
    EXPECT_EQ(action("MUndo")->text(), "Undo: turn (year 2)");

    QStringList seen;
    // The handler has to be set before the trigger, which does not return while the dialog is
    // open; reject() then ends it with nothing saved.
    whenModal([&](QWidget* modal) {
        auto* d = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(d, nullptr);
        seen << d->windowTitle();
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>("buttonBox")->buttons()) seen << b->text();
        d->reject();
    });
    action("MSave")->trigger();
    // One joined string checks the title, the number of buttons and their order together.
    EXPECT_EQ(seen.join('|'), "Save As|Save|Cancel");
}

}  // namespace
}  // namespace zarvel::ui
