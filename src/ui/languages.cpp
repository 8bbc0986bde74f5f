// SPDX-License-Identifier: GPL-3.0-or-later
// The language the player chose, kept among the settings apart from any saved
// game.
#include "languages.h"

#include <QSettings>

namespace zarvel::ui {

Language rememberedLanguage() {
    const QString code =
        QSettings(QStringLiteral("zarvel"), QStringLiteral("zarvel")).value(languageSettingsKey()).toString();
    for (const LanguageItem& item : kLanguageItems)
        if (code == QLatin1String(item.code.data(), static_cast<qsizetype>(item.code.size()))) return item.language;
    return Language::Russian;
}

void rememberLanguage(Language language) {
    const std::string_view code = itemOf(language).code;
    QSettings(QStringLiteral("zarvel"), QStringLiteral("zarvel"))
        .setValue(languageSettingsKey(), QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

}  // namespace zarvel::ui
