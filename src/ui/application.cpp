// SPDX-License-Identifier: GPL-3.0-or-later
// Catching what the handlers throw, so that one failed action does not end the program; Qt's translations.
#include "application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <exception>

namespace zarvel::ui {

ZarvelApplication::ZarvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The window's classic look for the message boxes and file dialogs too.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) setStyle(classic);
    useQtLanguage(QStringLiteral("ru"));
}

bool ZarvelApplication::useQtLanguage(const QString& language) {
    removeTranslator(&qtTexts_);
    if (!qtTexts_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return installTranslator(&qtTexts_);
}

// Qt's English is its own; Russian comes from Qt's translations.
void ZarvelApplication::speak(Language language) {
    if (language == Language::Russian)
        useQtLanguage(QStringLiteral("ru"));
    else
        removeTranslator(&qtTexts_);
}

bool ZarvelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
    return false;
}

void ZarvelApplication::showException(const QString& message) {
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
}

}  // namespace zarvel::ui
