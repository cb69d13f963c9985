/*
 * Measures and lays out UTF-8 text by the columns of a fixed-width font rather than by bytes.
 * glyphAt decodes one character with utf8proc into its byte length and column width, and every
 * other function walks the text glyph by glyph through it. alignedTable measures every cell first
 * and only then pads each one through padded.
 */
#include "lib/core/text_table.h"

#include <algorithm>
#include <utf8proc.h>

namespace zephra {

namespace {

// One character of a UTF-8 text: its bytes and its columns.
struct Glyph {
    std::size_t bytes;
    std::size_t columns;
};

Glyph glyphAt(std::string_view text, std::size_t at) {
    utf8proc_int32_t codepoint = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                         static_cast<utf8proc_ssize_t>(text.size() - at), &codepoint);
    // A malformed or cut-short sequence counts as one byte of one column, so each loop here still
    // advances by at least one byte.
    if (length < 1) {
        return {1, 1};
    }
    const int width = utf8proc_charwidth(codepoint);
    // A negative width from utf8proc is taken as zero.
    return {static_cast<std::size_t>(length), static_cast<std::size_t>(std::max(width, 0))};
}

std::vector<Glyph> glyphsOf(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (std::size_t at = 0; at < text.size();) {
        glyphs.push_back(glyphAt(text, at));
        at += glyphs.back().bytes;
    }
    return glyphs;
}

} // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph g = glyphAt(text, at);
        columns += g.columns;
        at += g.bytes;
    }
    return columns;
}

std::string padded(std::string_view text, std::size_t width, ColumnAlign align) {
    const std::size_t columns = displayWidth(text);
    if (columns >= width) {
        return std::string(text);
    }
    const std::string fill(width - columns, ' ');
    return align == ColumnAlign::Left ? std::string(text) + fill : fill + std::string(text);
}

std::string fitted(std::string_view text, std::size_t width, ColumnAlign align) {
    if (displayWidth(text) <= width) {
        return padded(text, width, align);
    }
    const auto glyphs = glyphsOf(text);
    std::size_t columns = 0;
    std::size_t bytes = 0;
    if (align == ColumnAlign::Left) {
        // The first characters that fit, and the marks that sit on the last of them.
        for (const Glyph& g : glyphs) {
            // Zero-width marks after the last letter that fits still pass this test, so they are
            // kept. With width 3, "ab漢c" keeps "ab" (2 columns), since 漢 would make 4, and then
            // adds one space.
            if (columns + g.columns > width) {
                break;
            }
            columns += g.columns;
            bytes += g.bytes;
        }
        return std::string(text.substr(0, bytes)) + std::string(width - columns, ' ');
    }
    // The last characters that fit, marks with their letter.
    std::size_t start = text.size();
    // Walking backwards, zero-width marks come before their letter; their bytes wait here and are
    // taken only together with it, so a letter that does not fit drops its marks too.
    std::size_t pendingBytes = 0;
    for (auto g = glyphs.rbegin(); g != glyphs.rend(); ++g) {
        if (g->columns == 0) {
            pendingBytes += g->bytes;
            continue;
        }
        if (columns + g->columns > width) {
            break;
        }
        columns += g->columns;
        start -= pendingBytes + g->bytes;
        pendingBytes = 0;
    }
    return std::string(width - columns, ' ') + std::string(text.substr(start));
}

std::string alignedTable(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<ColumnAlign>& aligns, std::string_view gap) {
    // The first pass grows widths to the longest row, so a column that only some rows have is
    // still sized by its widest cell.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) {
            widths.resize(row.size(), 0);
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += gap;
            }
            // Any column beyond the end of aligns is left-aligned.
            const ColumnAlign align = i < aligns.size() ? aligns[i] : ColumnAlign::Left;
            line += padded(row[i], widths[i], align);
        }
        // This also strips blanks that end a cell's own text in the last column, not only the
        // padding.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line;
        out += '\n';
    }
    return out;
}

} // namespace zephra
