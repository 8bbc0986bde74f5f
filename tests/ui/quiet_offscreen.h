// SPDX-License-Identifier: GPL-3.0-or-later
// Drops the offscreen platform's warnings that every dialog and popup repeats, so test output shows what matters.
#pragma once

#include <QtGlobal>
#include <cstdio>

namespace zarvel::ui {

namespace detail {
inline QtMessageHandler previousHandler = nullptr;

inline void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (const char* unsupported :
         {"does not support propagateSizeHints", "does not support raise()", "does not support grabbing the keyboard"})
        if (message.contains(QLatin1String(unsupported))) return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
}  // namespace detail

inline void quietOffscreenWarnings() { detail::previousHandler = qInstallMessageHandler(detail::quietHandler); }

}  // namespace zarvel::ui
