/*
 * Escapes text for HTML content, JSON string literals, double-quoted SQL identifiers and CSV
 * fields. htmlText and jsonString first pass the text through validUtf8 and then work byte by
 * byte. doubleQuoted and csvField work on the bytes as given.
 */
#include "lib/core/escape.h"

#include "lib/core/text.h"

#include <fmt/format.h>

namespace zephra {

std::string htmlText(std::string_view text, HtmlQuotes quotes) {
    const bool escapeQuotes = quotes == HtmlQuotes::Escaped;
    std::string out;
    out.reserve(text.size() + 16);
    // Bytes of multi-byte characters match no case, so they are copied unchanged.
    for (char c : validUtf8(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += escapeQuotes ? "&quot;" : "\"";
            break;
        case '\'':
            out += escapeQuotes ? "&#39;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string jsonString(std::string_view text, JsonPlace place) {
    const bool forPage = place == JsonPlace::Page;
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (char c : validUtf8(text)) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            const bool markup = c == '<' || c == '>' || c == '&' || u == 0x7F;
            if (u < 0x20 || (forPage && markup)) {
                out += fmt::format("\\u{:04x}", u);
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// For example, a"b becomes "a""b".
std::string doubleQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string csvField(std::string_view text) {
    // Only a comma, a quote, a carriage return or a line feed triggers quoting; leading or
    // trailing blanks stay unquoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    return doubleQuoted(text);
}

} // namespace zephra
