/*
 * Checks the text helpers for the web stream: the repair of broken UTF-8, the framing of a stream
 * event, and the encoding of a query value.
 */
#include "lib/core/text.h"
#include "lib/live/web_text.h"

#include <gtest/gtest.h>
#include <string>

using namespace zephra::live;

TEST(WebTextTest, ReplacesEveryBrokenUtf8Sequence) {
    const struct {
        std::string text;
        std::string valid;
    } cases[] = {
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                         // a whole euro sign
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong slash
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF4\x90\x80\x80", std::string(4 * 3, ' ')},            // past U+10FFFF
    };
    for (const auto& c : cases) {
        std::string expected = c.valid;
        // Twelve spaces are turned into four replacement characters, one for each byte of the code
        // point past U+10FFFF.
        if (expected == std::string(12, ' ')) {
            expected.clear();
            for (int i = 0; i < 4; ++i) {
                expected += "\xEF\xBF\xBD";
            }
        }
        EXPECT_EQ(zephra::validUtf8(c.text), expected);
    }
}

TEST(WebTextTest, AnEventCannotBeEndedOrSplitByItsData) {
    EXPECT_EQ(streamEvent("results", R"({"a":1})"), "event: results\ndata: {\"a\":1}\n\n");
    // Each of \n, \r\n and \r breaks a line, and every line gets its own data: prefix, the empty
    // one too. No blank line can then end the event early.
    EXPECT_EQ(streamEvent("results", "one\n\nevent: evil\r\ntwo\rthree"),
              "event: results\ndata: one\ndata: \ndata: event: evil\ndata: two\ndata: "
              "three\n\n");
    // A newline inside the event name is dropped.
    EXPECT_EQ(streamEvent("re\nsults", "x"), "event: results\ndata: x\n\n");
}

TEST(WebTextTest, EncodesQueryValues) {
    EXPECT_EQ(queryValue("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(queryValue("Az09-._~"), "Az09-._~");
}
