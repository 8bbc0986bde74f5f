// The program: the application, the one window, and its message loop.
#include <QIcon>
#include <exception>

#include "application.h"
#include "texts.h"
#include "zarvel_form.h"

int main(int argc, char** argv) {
    zarvel::ui::ZarvelApplication app(argc, argv);
    try {
        const QString title = QString::fromUtf8(zarvel::texts().title.data(), static_cast<qsizetype>(zarvel::texts().title.size()));
        QApplication::setApplicationName(title);
        QApplication::setApplicationDisplayName(title);
        zarvel::ui::TFZarvel form;  // registers the pictures, the icon among them
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/zarvel.xpm")));
        form.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        zarvel::ui::ZarvelApplication::showException(QString::fromUtf8(e.what()));
    } catch (...) {
        zarvel::ui::ZarvelApplication::showException(QString());
    }
    return 1;
}
