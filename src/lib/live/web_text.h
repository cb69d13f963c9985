#pragma once

// Texts made safe for the place they are written to. Every text that comes from the
// database passes through one of these before it reaches a page, a JSON document or an
// event stream. Bytes that are not valid UTF-8 become U+FFFD, so a damaged name can
// never break the page's encoding.

#include <string>
#include <string_view>

namespace zephra::live {

// For an HTML element's content and for a quoted attribute value: & < > " ' escaped.
std::string htmlText(std::string_view text);

// A JSON string literal, quotes included. Control characters, quotes and backslashes
// are escaped, and so are < > & (as \u003c ...), so the literal is safe inside a page too.
std::string jsonString(std::string_view text);

// One event of an event stream: the name line, one data line per line of the data (a
// bare CR or LF can never end the event early), and the blank line that ends it.
std::string streamEvent(std::string_view name, std::string_view data);

// A text for a URL's query: letters, digits and -._~ stay, everything else %XX.
std::string queryValue(std::string_view text);

} // namespace zephra::live
