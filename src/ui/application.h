// The application object: an exception escaping an event handler is shown and the game goes on.
#pragma once

#include <QApplication>
#include <QString>

namespace zarvel::ui {

class ZarvelApplication : public QApplication {
    Q_OBJECT
public:
    ZarvelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // A modal error box; an empty message for a thrown object that is no exception.
    static void showException(const QString& message);
};

}  // namespace zarvel::ui
