// SPDX-License-Identifier: GPL-3.0-or-later
// The languages of the language menu: the command of each one's item, its code
// for the settings and for Qt's own translations, its name in the text table,
// and the choice kept between sittings.
#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "controls.h"
#include "texts.h"

namespace zarvel::ui {

struct LanguageItem {
    Language language;
    Command command;
    std::string_view code;
    std::string_view Texts::*name;
};

inline constexpr std::array kLanguageItems = {
    LanguageItem{Language::Russian, Command::SpeakRussian, "ru", &Texts::russian},
    LanguageItem{Language::English, Command::SpeakEnglish, "en", &Texts::english},
};

constexpr const LanguageItem& itemOf(Language language) {
    for (const LanguageItem& item : kLanguageItems)
        if (item.language == language) return item;
    throw "a language without its item";
}

constexpr const LanguageItem* itemFor(Command command) {
    for (const LanguageItem& item : kLanguageItems)
        if (item.command == command) return &item;
    return nullptr;
}

inline QString languageSettingsKey() { return QStringLiteral("language"); }

Language rememberedLanguage();  // Russian until the player has chosen, whatever
                                // the system's locale
void rememberLanguage(Language language);

}  // namespace zarvel::ui
