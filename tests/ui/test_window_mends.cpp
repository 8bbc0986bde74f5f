// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets around the file dialogs and the census: Russian dialogs, a typed name answered in the game's
// words, and a census that stays readable while a trade is being chosen.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

struct WindowMends : FormTest {
    Pointer pointer{*form};
    Game& g() { return form->game(); }
};

TEST_F(WindowMends, TheFileDialogsSpeakRussian) {
    struct Case {
        const char* item;
        const char* expected;  // title, labels, buttons
    } const cases[] = {
        {"MSave", "Сохранить как|Перейти к:|&Имя файла:|Типы файлов:|&Сохранить|Отмена"},
        {"MOpen", "Открыть|Перейти к:|&Имя файла:|Типы файлов:|&Открыть|Отмена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QStringList seen;
        whenModal([&](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(d, nullptr);
            seen << d->windowTitle();
            for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                seen << d->findChild<QLabel*>(label)->text();
            for (QAbstractButton* b : d->findChild<QDialogButtonBox*>("buttonBox")->buttons()) seen << b->text();
            d->reject();
        });
        action(c.item)->trigger();
        EXPECT_EQ(seen.join('|').toStdString(), c.expected);
    }
}

// Types a name into the file dialog as a player does and presses Enter; keeps every box's text, and gives up on a
// dialog that is still open after the Enter.
class TypedName {
public:
    explicit TypedName(const QString& name) : name_(name) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    QStringList seen;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == busy_) return;
        busy_ = modal;
        if (auto* d = qobject_cast<QFileDialog*>(modal)) {
            if (typed_.contains(d)) {
                seen << QStringLiteral("(the dialog stayed open)");
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                return;
            }
            typed_ << d;
            // Queued, so that a box the Enter opens is answered by this timer in its turn.
            QMetaObject::invokeMethod(
                d,
                [this, d] {
                    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    for (QChar ch : name_) {  // keyClicks takes Latin letters only
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                        QApplication::sendEvent(edit, &press);
                        QApplication::sendEvent(edit, &release);
                    }
                    QTest::keyClick(edit, Qt::Key_Return);
                    busy_ = nullptr;
                },
                Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
    }

    QString name_;
    QTimer timer_;
    QPointer<QWidget> busy_;
    QList<QPointer<QFileDialog>> typed_;
};

TEST_F(WindowMends, ATypedNameThatOpensNothingGetsTheGamesMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::link(dir.filePath("петля.zrv"), dir.filePath("петля.zrv")));
    newGame();
    const std::vector<uint8_t> tables = encodeColony(g().colony);
    for (const char* name : {"нет такой.zrv", "петля.zrv"}) {
        SCOPED_TRACE(name);
        TypedName typing(dir.filePath(QString::fromUtf8(name)));
        action("MOpen")->trigger();
        EXPECT_EQ(typing.seen.join('|').toStdString(), "Файл не удается открыть! :(");
        EXPECT_EQ(encodeColony(g().colony), tables);
    }
}

TEST_F(WindowMends, TheCensusKeepsItsLookWhileATradeIsChosenButTakesNoInput) {
    g().seed(5);
    newGame();
    g().colony.gs.stock = {90000, 9000, 9000, 9000, 9000};
    int x = 0;
    while (g().colony.map[x][0].kind != ckPusto) ++x;
    pointer.click(w("imSchkola"));
    pointer.click(w("imPole"), QPoint(31 * x + 16, 16));
    ASSERT_EQ(g().colony.gs.nSchkola, 1);
    pointer.click(w("BPerepis"));
    QWidget* census = w("Panel7");
    ASSERT_TRUE(census->isVisible());
    const QImage open = census->grab().toImage();

    pointer.click(w("BPereuchit"));
    ASSERT_TRUE(w("Panel9")->isVisible());
    EXPECT_FALSE(census->isEnabled());
    EXPECT_EQ(census->grab().toImage(), open) << "the locked census looks as it did";

    pointer.click(w("Button2"));
    pointer.click(w("LPybak"));
    EXPECT_EQ(text("STNum"), "1");
    EXPECT_EQ(g().session.censusFilter[kFilterAll], true);
    pointer.click(w("Button4"));
    EXPECT_TRUE(census->isEnabled());
    EXPECT_EQ(text("LProf"), "Профессия: Лесоруб");
}

}  // namespace
}  // namespace zarvel::ui
