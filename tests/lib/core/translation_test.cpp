/*
 * Tests translate with and without a translator. A TranslatedText holds the text, translated or
 * not, and arg fills its numbered markers, so a translation may put the values in another order.
 */
#include "lib/core/translation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zephra {
namespace {

class TranslationTest : public ::testing::Test {
protected:
    // Resets to an empty translator after each test, so a translator set in one test doesn't reach
    // the next.
    void TearDown() override { setTranslator({}); }
};

// With no translator the text is used as written, and arg still fills %1.
TEST_F(TranslationTest, WithoutCatalogueTheTextStandsAsWritten) {
    EXPECT_EQ(translate("Races", "Race %1 is not in the database").arg(12).str(),
              "Race 12 is not in the database");
}

TEST_F(TranslationTest, TheTranslatorSeesContextAndText) {
    setTranslator([](const char* context, const char* text) {
        return std::string(context) == "Races" && std::string(text) == "Race %1 of %2"
                   ? std::string("%2: wedvlucht %1")
                   : std::string(text);
    });
    // A translation may put the values in its own order.
    EXPECT_EQ(translate("Races", "Race %1 of %2").arg(3, "Noyon").str(), "Noyon: wedvlucht 3");
    // The same text under another context gets no translation.
    EXPECT_EQ(translate("Other", "Race %1 of %2").arg(3, "Noyon").str(), "Race 3 of Noyon");
}

// Markers are filled from the lowest number present: in "%3 over %1" the first value goes to %1
// and the second to %3.
TEST_F(TranslationTest, ArgumentsFillTheLowestNumberLeft) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* expected;
    };
    const Case cases[] = {
        {"%1 and %1", {"a"}, "a and a"},
        {"%3 over %1", {"low", "high"}, "high over low"},
        // Markers beyond the values stay for a later arg().
        {"%1, %2 and %3", {"a", "b"}, "a, b and %3"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value holding a marker is not read again.
        {"%1 then %2", {"%2", "b"}, "%2 then b"},
        {"100% sure, %1", {"yes"}, "100% sure, yes"},
        {"no markers", {"x"}, "no markers"},
        {"trailing %", {"x"}, "trailing %"},
    };
    for (const auto& c : cases) {
        const TranslatedText text = translate("Test", c.text);
        // A case with two values passes both to a single arg call.
        const std::string filled = c.values.size() == 1 ? text.arg(c.values[0]).str()
                                                        : text.arg(c.values[0], c.values[1]).str();
        EXPECT_EQ(filled, c.expected) << c.text;
    }
}

} // namespace
} // namespace zephra
