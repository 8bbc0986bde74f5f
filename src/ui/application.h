// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: an exception escaping an event handler is shown and the game goes on; Qt's own
// dialogs speak the game's language.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "texts.h"

namespace zarvel::ui {

class ZarvelApplication : public QApplication {
    Q_OBJECT
public:
    ZarvelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // A modal error box; an empty message for a thrown object that is no exception.
    static void showException(const QString& message);

    // Qt's own texts (the file dialogs, the memo's menu) in a language such as "ru"; false when it has none.
    bool useQtLanguage(const QString& language);
    void speak(Language language);  // Qt's own texts in the game's language

private:
    QTranslator qtTexts_;
};

}  // namespace zarvel::ui
