#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zephra {

// Text laid out in the columns of a fixed-width font: every text table of the command
// line and every text line of a report is aligned by what the reader sees, not by bytes.

// The columns a UTF-8 text takes: a combining mark or other zero-width character none,
// a wide (East Asian) character two, any other character one. A byte that does not
// start a well-formed character counts as one.
std::size_t displayWidth(std::string_view text);

enum class ColumnAlign { Left, Right };

// The text filled with spaces to `width` columns: after it (Left) or before it (Right).
// A wider text stays whole.
std::string padded(std::string_view text, std::size_t width, ColumnAlign align);

// The text made exactly `width` columns wide: filled with spaces as padded does, or cut
// to its first (Left) or last (Right) characters that fit; a wide character that would
// straddle the edge gives way to a space.
std::string fitted(std::string_view text, std::size_t width, ColumnAlign align);

// Rows as lines of aligned columns: each column as wide as its widest cell, aligned as
// `aligns` says (Left for a column it does not name), columns parted by `gap`, blanks at
// the end of a line removed, every line ended by '\n'. Rows may differ in length.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<ColumnAlign>& aligns, std::string_view gap = "  ");

} // namespace zephra
