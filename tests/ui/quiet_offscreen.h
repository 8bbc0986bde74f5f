// Drops the offscreen platform's one warning that every dialog repeats, so test output shows what matters.
#pragma once

#include <QtGlobal>
#include <cstdio>

namespace zarvel::ui {

namespace detail {
inline QtMessageHandler previousHandler = nullptr;

inline void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
}  // namespace detail

inline void quietOffscreenWarnings() { detail::previousHandler = qInstallMessageHandler(detail::quietHandler); }

}  // namespace zarvel::ui
