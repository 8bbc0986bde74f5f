// Catching what the handlers throw, so that one failed action does not end the program.
#include "application.h"

#include <QMessageBox>
#include <QStyleFactory>
#include <exception>

namespace zarvel::ui {

ZarvelApplication::ZarvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The window's classic look for the message boxes and file dialogs too.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) setStyle(classic);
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
