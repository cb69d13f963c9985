#include "lib/core/language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zephra {
namespace {

// An environment of the given variables only.
EnvironmentReader environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(LanguageTest, TheEnvironmentChoosesAsGettextReadsIt) {
    struct Case {
        std::map<std::string, std::string> environment;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::English},
        {{{"LANG", "nl_BE.UTF-8"}}, Language::Dutch},
        {{{"LANG", "fr_BE.UTF-8"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        // Order: LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_BE"}, {"LANG", "nl_BE"}},
         Language::German},
        {{{"LC_MESSAGES", "fr_BE"}, {"LANG", "nl_BE"}}, Language::French},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "nl_BE"}}, Language::Dutch},
        // LANGUAGE comes first, a list tried in order, passing over what is not spoken.
        {{{"LANGUAGE", "de"}, {"LANG", "nl_BE.UTF-8"}}, Language::German},
        {{{"LANGUAGE", "nl:fr"}, {"LANG", "de_DE.UTF-8"}}, Language::Dutch},
        {{{"LANGUAGE", "es:it:fr_BE:nl"}, {"LANG", "de_DE.UTF-8"}}, Language::French},
        {{{"LANGUAGE", "en_US:nl"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "es"}, {"LANG", "nl_BE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LANG", "nl_BE.UTF-8"}}, Language::Dutch},
        {{{"LANGUAGE", "nl"}}, Language::Dutch},
        // C and POSIX mean English, and set LANGUAGE aside.
        {{{"LANG", "C"}}, Language::English},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "nl_BE.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "nl"}, {"LC_ALL", "POSIX"}}, Language::English},
        {{{"LANGUAGE", "nl"}, {"LANG", "C"}}, Language::English},
        // The C locale in UTF-8 (a container's usual) leaves LANGUAGE to decide.
        {{{"LANGUAGE", "nl"}, {"LANG", "C.UTF-8"}}, Language::Dutch},
        {{{"LANG", "C.UTF-8"}}, Language::English},
        // Unknown languages are English.
        {{{"LANG", "es_ES.UTF-8"}}, Language::English},
        {{{"LC_ALL", "garbage"}}, Language::English},
    };
    for (const auto& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.environment) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(languageFromEnvironment(environmentOf(c.environment)), c.expected) << described;
    }
}

TEST(LanguageTest, LocaleNamesAreReadByTheirLanguageOnly) {
    EXPECT_EQ(languageOfLocale("nl"), Language::Dutch);
    EXPECT_EQ(languageOfLocale("NL_be"), Language::Dutch);
    EXPECT_EQ(languageOfLocale("de-AT"), Language::German);
    EXPECT_EQ(languageOfLocale("fr_BE@euro"), Language::French);
    EXPECT_EQ(languageOfLocale("POSIX"), Language::English);
    EXPECT_EQ(languageOfLocale(""), std::nullopt);
    EXPECT_EQ(languageOfLocale("nld"), std::nullopt);
    EXPECT_EQ(languageOfLocale("xx"), std::nullopt);
    for (Language language : allLanguages) {
        EXPECT_EQ(languageOfLocale(languageCode(language)), language);
    }
}

TEST(LanguageTest, AnExplicitChoiceOverridesTheEnvironment) {
    const auto environment = environmentOf({{"LANGUAGE", "nl"}, {"LANG", "nl_BE.UTF-8"}});
    EXPECT_EQ(chooseLanguage(std::nullopt, environment), Language::Dutch);
    EXPECT_EQ(chooseLanguage("de", environment), Language::German);
    EXPECT_EQ(chooseLanguage("en", environment), Language::English);
    EXPECT_EQ(chooseLanguage("C", environment), Language::English);
    // A choice the program does not speak is not quietly replaced by another.
    EXPECT_EQ(chooseLanguage("xx", environment), std::nullopt);
    EXPECT_EQ(chooseLanguage("", environment), std::nullopt);
}

} // namespace
} // namespace zephra
