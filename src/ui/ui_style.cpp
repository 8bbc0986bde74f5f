// SPDX-License-Identifier: GPL-3.0-or-later
// The form's font, palette and style: PT Sans on the silver and grey of a classic desktop window.
#include "ui_style.h"

#include <QFontDatabase>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace zarvel::ui {

// The longest hints and counters were measured against these in order: PT Sans fits them all at the
// layout's sizes, the others are what a machine without it most likely has.
QString uiFontFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* f : {"PT Sans", "Liberation Sans", "DejaVu Sans"})
            if (installed.contains(QLatin1String(f))) return QString::fromLatin1(f);
        return QString();
    }();
    return family;
}

QFont uiFont(int px, bool bold, bool italic) {
    QFont font(uiFontFamily());
    font.setPixelSize(px);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QPalette classicPalette() {
    QPalette p;
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, clSilver},
        {QPalette::WindowText, clBlack},
        {QPalette::Base, clWhite},
        {QPalette::AlternateBase, clSilver},
        {QPalette::Text, clBlack},
        {QPalette::Button, clSilver},
        {QPalette::ButtonText, clBlack},
        {QPalette::BrightText, clWhite},
        {QPalette::Light, clWhite},
        {QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF)},
        {QPalette::Mid, clGray},
        {QPalette::Dark, clGray},
        {QPalette::Shadow, clBlack},
        {QPalette::Highlight, clNavy},
        {QPalette::HighlightedText, clWhite},
        {QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1)},
        {QPalette::ToolTipText, clBlack},
    };
    for (const auto& r : roles) p.setColor(r.role, r.colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, clGray);
    return p;
}

namespace {

// The classic style with a disabled control's captions drawn plain, as an enabled one's, not etched.
class PlainDisabledStyle : public QProxyStyle {
public:
    PlainDisabledStyle() : QProxyStyle(QStringLiteral("Windows")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

void lookTheSameDisabled(QWidget* w, QStyle* style) {
    QPalette p = w->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setBrush(QPalette::Disabled, r, p.brush(QPalette::Active, r));
    }
    w->setPalette(p);
    w->setStyle(style);
}

}  // namespace

void applyClassicLook(QWidget* root) {
    // One style object for the life of the program: widgets only borrow it.
    static QStyle* const classic = QStyleFactory::create(QStringLiteral("Windows"));
    root->setPalette(classicPalette());
    if (!classic) return;
    root->setStyle(classic);
    for (QWidget* w : root->findChildren<QWidget*>()) w->setStyle(classic);
}

void keepLookWhenDisabled(QWidget* root) {
    static QStyle* const plain = new PlainDisabledStyle;  // lives as long as the program, like the classic one
    lookTheSameDisabled(root, plain);
    for (QWidget* w : root->findChildren<QWidget*>()) lookTheSameDisabled(w, plain);
}

}  // namespace zarvel::ui
