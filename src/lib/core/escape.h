#pragma once

// Texts made safe for the place they are written to: an HTML page, a JSON string, a CSV
// field or an SQL identifier.
// Bytes that are not valid UTF-8 become U+FFFD, so a damaged name can never break the
// output's encoding.

#include <string>
#include <string_view>

namespace zephra {

// Which characters an HTML text escapes besides & < and >.
enum class HtmlQuotes {
    Escaped, // " and ' too: for an element's content and for a quoted attribute value
    Kept,    // for an element's content only
};

std::string htmlText(std::string_view text, HtmlQuotes quotes = HtmlQuotes::Escaped);

// Where a JSON string literal is written.
enum class JsonPlace {
    // Anywhere, a page too: < > & and DEL are escaped as well (as \u003c ...).
    Page,
    // A JSON document of its own: only control characters, quotes and backslashes.
    Document,
};

// A JSON string literal, quotes included.
std::string jsonString(std::string_view text, JsonPlace place = JsonPlace::Page);

// The text in double quotes, each quote inside doubled: an SQL identifier, a CSV field.
std::string doubleQuoted(std::string_view text);

// A field of a CSV line: the text as it stands, or double-quoted when it holds a comma, a
// quote or a line break.
std::string csvField(std::string_view text);

} // namespace zephra
