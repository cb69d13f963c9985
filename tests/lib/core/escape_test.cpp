/*
 * Checks escaping for HTML text, JSON strings and CSV fields, and the double-quoting of names.
 * Each table row gives one input with its expected output for every place.
 */
#include "lib/core/escape.h"

#include <gtest/gtest.h>
#include <string>

using namespace zephra;

// htmlText escapes quotes and apostrophes unless given HtmlQuotes::Kept. jsonString also escapes
// <, >, & and U+007F, which JsonPlace::Document leaves as they are. A lone lead byte that starts
// no valid UTF-8 sequence is replaced by the same three bytes in every output.
TEST(EscapeTest, EscapesForEachPlace) {
    const struct {
        std::string text;
        std::string html;
        std::string htmlContent;
        std::string json;
        std::string jsonDocument;
    } cases[] = {
        {"plain", "plain", "plain", R"("plain")", R"("plain")"},
        {R"(Jan "de" <b>&'x')", "Jan &quot;de&quot; &lt;b&gt;&amp;&#39;x&#39;",
         R"(Jan "de" &lt;b&gt;&amp;'x')", R"("Jan \"de\" \u003cb\u003e\u0026'x'")",
         R"("Jan \"de\" <b>&'x'")"},
        {"Zoë Пётр 王", "Zoë Пётр 王", "Zoë Пётр 王", "\"Zoë Пётр 王\"", "\"Zoë Пётр 王\""},
        {"a\\b\nc\td\x01", "a\\b\nc\td\x01", "a\\b\nc\td\x01", R"("a\\b\nc\td\u0001")",
         R"("a\\b\nc\td\u0001")"},
        {"\r\x1F\x7F", "\r\x1F\x7F", "\r\x1F\x7F", R"("\r\u001f\u007f")", "\"\\r\\u001f\x7F\""},
        {"</script>", "&lt;/script&gt;", "&lt;/script&gt;", R"("\u003c/script\u003e")",
         R"("</script>")"},
        {"bad \xC3 byte", "bad \xEF\xBF\xBD byte", "bad \xEF\xBF\xBD byte",
         "\"bad \xEF\xBF\xBD byte\"", "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(htmlText(c.text), c.html);
        EXPECT_EQ(htmlText(c.text, HtmlQuotes::Kept), c.htmlContent);
        EXPECT_EQ(jsonString(c.text), c.json);
        EXPECT_EQ(jsonString(c.text, JsonPlace::Document), c.jsonDocument);
    }
}

// csvField adds quotes only for a comma, quote, CR or LF, and doubles any inner quotes.
// doubleQuoted always adds quotes, even around empty text.
TEST(EscapeTest, QuotesCsvFieldsOnlyWhenNeeded) {
    const struct {
        std::string text;
        std::string field;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a,b", R"("a,b")"},
        {R"(say "hi")", R"("say ""hi""")"},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(csvField(c.text), c.field);
    }
    EXPECT_EQ(doubleQuoted("Clocks"), R"("Clocks")");
    EXPECT_EQ(doubleQuoted(R"(a"b)"), R"("a""b")");
    EXPECT_EQ(doubleQuoted(""), R"("")");
}
