/*
 * Checks how the window language is chosen. A language saved in QSettings wins, and with none
 * saved, or with a code no Language matches, the language follows the environment. The fixture
 * pins the environment to Belgian Dutch, so the fallback is always Dutch.
 */
#include "gui/i18n/language_setting.h"

#include <QSettings>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zephra::i18n {
namespace {

// The environment's language variables, put back afterwards.
class LanguageSettingTest : public ::testing::Test {
protected:
    // Saves and clears every locale variable that could outrank LANG, then sets LANG alone, so the
    // system language is Dutch whatever the machine's own settings are.
    void SetUp() override {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", "nl_BE.UTF-8", 1);
    }
    void TearDown() override {
        // Clears the saved choice so no test leaves a language behind for the next one.
        saveLanguage(std::nullopt);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (saved_[i]) {
                setenv(names[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(names[i]);
            }
        }
    }

private:
    // saved_ is filled in this order, so TearDown restores each variable by the same index.
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LanguageSettingTest, TheSavedChoiceGoesBeforeTheEnvironment) {
    saveLanguage(std::nullopt);
    EXPECT_EQ(savedLanguage(), std::nullopt);
    EXPECT_EQ(windowLanguage(), Language::Dutch);

    saveLanguage(Language::German);
    EXPECT_EQ(savedLanguage(), Language::German);
    EXPECT_EQ(windowLanguage(), Language::German);
    saveLanguage(Language::English);
    EXPECT_EQ(windowLanguage(), Language::English);

    // A code this version does not speak follows the system.
    QSettings().setValue("language", "xx");
    EXPECT_EQ(savedLanguage(), std::nullopt);
    EXPECT_EQ(windowLanguage(), Language::Dutch);
}

} // namespace
} // namespace zephra::i18n
