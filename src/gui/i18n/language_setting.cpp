#include "gui/i18n/language_setting.h"

#include <QSettings>
#include <cstdlib>

namespace zephra::i18n {

namespace {

// The language's code, or nothing for the system's.
const char* const settingKey = "language";

} // namespace

std::optional<Language> savedLanguage() {
    const QString code = QSettings().value(settingKey).toString();
    if (code.isEmpty()) {
        return std::nullopt;
    }
    // A code this version does not speak (written by a later one) follows the system.
    const auto language = languageOfLocale(code.toStdString());
    return language;
}

void saveLanguage(std::optional<Language> language) {
    QSettings settings;
    if (language) {
        settings.setValue(
            settingKey, QString::fromUtf8(languageCode(*language).data(),
                                          static_cast<qsizetype>(languageCode(*language).size())));
    } else {
        settings.remove(settingKey);
    }
}

Language windowLanguage() {
    return savedLanguage().value_or(languageFromEnvironment(std::getenv));
}

} // namespace zephra::i18n
