#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The languages the program speaks, and which one the operator has chosen.
//
// The choice follows the environment as command-line tools usually read it: LANGUAGE
// (a list such as "nl:fr", tried in order), then the first set of LC_ALL, LC_MESSAGES
// and LANG. "C" and "POSIX" mean English. As with gettext, a locale of exactly "C" or
// "POSIX" in LC_ALL, LC_MESSAGES or LANG sets LANGUAGE aside ("C.UTF-8" does not); with
// none of them set, LANGUAGE alone decides.

namespace zephra {

enum class Language { English, Dutch, French, German };

// Every language, English first.
inline constexpr Language allLanguages[] = {Language::English, Language::Dutch, Language::French,
                                            Language::German};

// The two-letter code: "en", "nl", "fr", "de".
std::string_view languageCode(Language language);

// The language's name in itself, as a choice shows it: "Nederlands".
std::string_view languageName(Language language);

// The language of a code or locale name ("nl", "nl_BE.UTF-8", "de-DE", "fr_BE@euro",
// "C"); nothing when the program does not speak it.
std::optional<Language> languageOfLocale(std::string_view locale);

// Reads one environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The language the environment asks for; English when it names none the program speaks.
Language languageFromEnvironment(const EnvironmentReader& environment);

// The language an explicit choice names ("de"), else the environment's. A choice the
// program does not speak gives nothing, for the caller to refuse.
std::optional<Language> chooseLanguage(const std::optional<std::string>& choice,
                                       const EnvironmentReader& environment);

} // namespace zephra
