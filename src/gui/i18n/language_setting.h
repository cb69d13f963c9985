#pragma once

#include "lib/core/language.h"

#include <optional>

namespace zephra::i18n {

// The operator's choice of language in the user's settings: a language, or none to follow
// the system. It takes effect at the next start.
std::optional<Language> savedLanguage();
void saveLanguage(std::optional<Language> language);

// The language the window starts in: the saved choice, else the environment's.
Language windowLanguage();

} // namespace zephra::i18n
