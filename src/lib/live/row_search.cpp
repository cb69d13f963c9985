/*
 * Decides whether a result row matches a member's typed search. The search and each row's fields
 * are folded alike, the search is split into whitespace-separated words once in the constructor,
 * and matches tests every word against the row. A word that is not found as typed may still be
 * found among the letters and digits of the ring or licence.
 */
#include "lib/live/row_search.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>
#include <utility>

namespace zephra::live {

namespace {

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    return out;
}

// Letters and digits only: how a ring or licence is typed without its separators.
std::string lettersAndDigits(std::string_view folded) {
    std::string out;
    out.reserve(folded.size());
    for (const char c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are kept, so folded non-ASCII letters stay in the bare form;
        // uppercase ASCII is not expected because the input is already folded.
        if (byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string foldedForSearch(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
        static_cast<utf8proc_ssize_t>(text.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK |
                                       UTF8PROC_COMPOSE | UTF8PROC_IGNORE));
    // A negative length is a utf8proc error, such as invalid UTF-8; no buffer is allocated then,
    // so the text is only lowered in ASCII.
    if (length < 0) {
        return lowerAscii(text);
    }
    // utf8proc_map allocates the result with malloc, so it is released with std::free when this
    // returns.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
    return std::string(reinterpret_cast<const char*>(folded), static_cast<size_t>(length));
}

RowSearch::RowSearch(std::string_view search) {
    const auto folded = foldedForSearch(search);
    size_t at = 0;
    while (at < folded.size()) {
        while (at < folded.size() && isSpace(folded[at])) {
            ++at;
        }
        size_t end = at;
        while (end < folded.size() && !isSpace(folded[end])) {
            ++end;
        }
        if (end > at) {
            auto word = folded.substr(at, end - at);
            auto bare = lettersAndDigits(word);
            words_.push_back({std::move(word), std::move(bare)});
        }
        at = end;
    }
}

bool RowSearch::matches(const clocking::ResultListRow& row) const {
    if (words_.empty()) {
        return true;
    }
    const auto bird = foldedForSearch(row.bird);
    const auto licence = foldedForSearch(row.licence);
    // The fields are joined by newlines, and since a word never holds whitespace, it cannot match
    // across two fields.
    const auto text = foldedForSearch(row.competitor) + '\n' + bird + '\n' + licence + '\n' +
                      foldedForSearch(row.club);
    const auto bareRing = lettersAndDigits(bird);
    const auto bareLicence = lettersAndDigits(licence);
    for (const auto& [word, bare] : words_) {
        if (text.find(word) != std::string::npos) {
            continue;
        }
        // An empty bare form, as for the search word "-", must fail here because finding an empty
        // string always succeeds. Example: the search "be1001" is not in the text "be-1001" of
        // ring "BE-1001", but it is in the bare ring "be1001".
        if (bare.empty() || (bareRing.find(bare) == std::string::npos &&
                             bareLicence.find(bare) == std::string::npos)) {
            return false;
        }
    }
    return true;
}

bool rowMatches(const clocking::ResultListRow& row, std::string_view search) {
    return RowSearch(search).matches(row);
}

} // namespace zephra::live
