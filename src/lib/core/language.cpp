#include "lib/core/language.h"

#include <cctype>

namespace zephra {

std::string_view languageCode(Language language) {
    switch (language) {
    case Language::Dutch:
        return "nl";
    case Language::French:
        return "fr";
    case Language::German:
        return "de";
    case Language::English:
        break;
    }
    return "en";
}

std::string_view languageName(Language language) {
    switch (language) {
    case Language::Dutch:
        return "Nederlands";
    case Language::French:
        return "Fran\xC3\xA7"
               "ais";
    case Language::German:
        return "Deutsch";
    case Language::English:
        break;
    }
    return "English";
}

namespace {

bool namesPlainLocale(std::string_view locale) {
    // "C", "POSIX" and their encoded forms ("C.UTF-8").
    const auto base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<Language> languageOfLocale(std::string_view locale) {
    if (namesPlainLocale(locale)) {
        return Language::English;
    }
    const std::string code = lowerCase(locale.substr(0, locale.find_first_of("_-.@")));
    for (Language language : allLanguages) {
        if (code == languageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language languageFromEnvironment(const EnvironmentReader& environment) {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (isSet(environment(name))) {
            locale = environment(name);
            break;
        }
    }
    // Only the plain "C" and "POSIX" set LANGUAGE aside; "C.UTF-8" does not (as with glibc).
    const bool plainLocale = locale != nullptr && (std::string_view(locale) == "C" ||
                                                   std::string_view(locale) == "POSIX");
    if (const char* list = environment("LANGUAGE"); isSet(list) && !plainLocale) {
        // The first entry the program speaks; an entry it does not is passed over.
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto end = rest.find(':');
            if (const auto language = languageOfLocale(rest.substr(0, end))) {
                return *language;
            }
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        return Language::English;
    }
    if (locale != nullptr) {
        return languageOfLocale(locale).value_or(Language::English);
    }
    return Language::English;
}

std::optional<Language> chooseLanguage(const std::optional<std::string>& choice,
                                       const EnvironmentReader& environment) {
    if (choice) {
        return languageOfLocale(*choice);
    }
    return languageFromEnvironment(environment);
}

} // namespace zephra
