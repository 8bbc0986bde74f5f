// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: what a handler throws is shown in a box, and the program carries on.
#include <QMessageBox>
#include <stdexcept>

#include "ui_fixture.h"

namespace zarvel::ui {
namespace {

// Throws from its event handler, as a failing rule would.
struct Thrower : QObject {
    std::function<void()> act;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) act();
        return QObject::event(e);
    }
};

TEST(Application, ShowsWhatAHandlerThrowsAndGoesOn) {
    struct Case {
        std::function<void()> act;
        QString message;
    };
    const Case cases[] = {
        {[] { throw std::runtime_error("Сбой при чтении"); }, "Сбой при чтении"},
        {[] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        Thrower t;
        t.act = c.act;
        QString shown = "(no box)";
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            icon = box->icon();
            box->accept();
        });
        QEvent e(QEvent::User);
        EXPECT_FALSE(QApplication::sendEvent(&t, &e));
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(icon, QMessageBox::Critical);
    }
    // The loop still runs events afterwards.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QTest::qWait(20);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace zarvel::ui
