// The form's colours and its font, in one place so that the look can be tuned without touching the layout.
#pragma once

#include <QColor>
#include <QFont>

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

// A sans font with Cyrillic at a height in pixels.
QFont uiFont(int px, bool bold = false, bool italic = false);

}  // namespace zarvel::ui
