// The form's font: Liberation Sans where installed, DejaVu Sans otherwise.
#include "ui_style.h"

#include <QFontDatabase>
#include <QString>

namespace zarvel::ui {

QFont uiFont(int px, bool bold, bool italic) {
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))
                                      ? QStringLiteral("Liberation Sans")
                                      : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(px);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace zarvel::ui
