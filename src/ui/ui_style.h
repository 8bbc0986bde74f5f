// SPDX-License-Identifier: GPL-3.0-or-later
// The form's colours, font and classic look, in one place so that the look is tuned without touching the layout.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace zarvel::ui {

inline const QColor clOlive{0x80, 0x80, 0x00};
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor clSilver{0xC0, 0xC0, 0xC0};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clYellow{0xFF, 0xFF, 0x00};

// The face every text of the form is set in: the first installed of a narrow-enough sans with Cyrillic.
QString uiFontFamily();

// That face at a height in pixels.
QFont uiFont(int px, bool bold = false, bool italic = false);

// Silver faces, white highlights, grey shadows and black outlines; a disabled control's captions grey.
QPalette classicPalette();

// Gives root and every widget under it the classic style and palette; popups made later keep the application's.
void applyClassicLook(QWidget* root);

// Root and every widget under it look the same disabled as enabled: colours, captions and all. Call it after
// applyClassicLook, whose style it replaces there.
void keepLookWhenDisabled(QWidget* root);

}  // namespace zarvel::ui
