// SPDX-License-Identifier: GPL-3.0-or-later
// A shown main window and the few input helpers the UI tests share.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "zarvel_form.h"

namespace zarvel::ui {

struct FormTest : ::testing::Test {
    std::unique_ptr<TFZarvel> form = std::make_unique<TFZarvel>();

    void SetUp() override {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <class T = QWidget>
    T* w(const char* name) {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) { return w<QLabel>(name)->text(); }
    QAction* action(const char* name) { return w<QAction>(name); }
    void newGame() { action("MNew")->trigger(); }

    void click(const char* name, QPoint at = {}) { QTest::mouseClick(w(name), Qt::LeftButton, {}, at); }

    // A move with no button held, as the pointer gliding over a control sends it.
    static void hover(QWidget* target, QPoint at = {5, 5}) {
        QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void hover(const char* name, QPoint at = {5, 5}) { hover(w(name), at); }

    QStringList memoLines() { return w<QPlainTextEdit>("MText")->toPlainText().split('\n'); }
};

// Runs `answer` on the modal window that the next call is about to open, once its loop runs.
inline void whenModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start(10);
}

}  // namespace zarvel::ui
