#pragma once

// The search box of the live pages: one place decides which rows a member's search finds,
// for the page the server writes and for the page's script alike.

#include "lib/clocking/result_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace zephra::live {

// The text folded for comparing: lower case, accents and other marks removed, compatibility
// forms resolved ("Françoise" and "FRANCOISE" both give "francoise"). Invalid UTF-8 is
// compared as it is, lowered in ASCII.
std::string foldedForSearch(std::string_view text);

// A member's search, split into words. A row is found when every word is in its fancier's
// name, ring, licence or club, in any order: "Françoise Vandenbossche" finds
// "Vandenbossche-Vermeulen Marie-Françoise". A ring or licence is also found without its
// spaces, dashes and dots ("BE1001" finds "BE-1001").
class RowSearch {
public:
    explicit RowSearch(std::string_view search);

    bool empty() const { return words_.empty(); }
    bool matches(const clocking::ResultListRow& row) const;

private:
    struct Word {
        std::string text; // folded
        std::string bare; // its letters and digits alone, to find in a ring or licence
    };
    std::vector<Word> words_;
};

// The same, for one row and a search made once.
bool rowMatches(const clocking::ResultListRow& row, std::string_view search);

} // namespace zephra::live
