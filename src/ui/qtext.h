// SPDX-License-Identifier: GPL-3.0-or-later
// The text table's entries as Qt strings, and the ones with places filled in.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "texts.h"

namespace zarvel::ui {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString qstr(const std::string& s) { return QString::fromStdString(s); }

}  // namespace zarvel::ui
