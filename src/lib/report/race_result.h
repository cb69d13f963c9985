#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"
#include "lib/report/page_frame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra::report {

// Which clockings of a race the printed result holds, and how it is titled.
struct RaceResultRequest {
    int64_t raceId = 0;
    // The category code of the chosen option: 3 young, 2 females, 1 old, 5 all birds,
    // 8 none.
    int categoryCode = 8;
    // The fancier view prints this fancier's birds; without one the whole race.
    std::optional<int64_t> fancierId;
    // The "Females" box: the title becomes " (Females)" and "Bas" counts every entered
    // pigeon of the fancier.
    bool females = false;
    // Prefix filters on the clocking's club and province; empty prints all.
    std::string club;
    std::string province;
    // The release date (DDMMYY), time (HHMM) and participants as the screen shows them;
    // when not given, the race's own.
    std::optional<std::string> releaseDate;
    std::optional<std::string> releaseTime;
    std::optional<std::string> totalBirds;
};

// The refusal of a result list asked for without a category: the participants are
// counted per category, so there is no number to compute coefficients from.
// Named for translation: translate("Reports", noCategoryChosen) shows it.
inline constexpr const char* noCategoryChosen = ZEPHRA_TRANSLATE_NOOP(
    "Reports", "No category chosen: the number of participants is kept per category. Choose Old "
               "Birds, Yearlings, Young Birds or All Birds !");

// The frame header and the body lines of a race result laid out for a page width W.
struct RaceResultLines {
    FrameHeader header;
    std::vector<BodyLine> lines;
};

// Reads the result. Throws UserError: "No Race selected" when the race does not exist;
// "No Settings in the database !" (titled "Settings") without a settings row; "The
// number of participants isn't entered !" when the race has no participants for the
// category; noCategoryChosen when the code is none of 1, 2, 3 and 5. No clockings in the selection
// give no lines.
RaceResultLines raceResultLines(Database& db, const RaceResultRequest& request, double width);

// The printed race result as pages of the given printable size; nothing when the
// selection holds no clockings. Throws as raceResultLines.
std::optional<Report> printRaceResult(Database& db, const RaceResultRequest& request, double width,
                                      double height);

// The body lines as text for scripts: one line each, cells separated by a tab.
std::string bodyText(const std::vector<BodyLine>& lines);

} // namespace zephra::report
