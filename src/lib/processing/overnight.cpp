/*
 * Checks and applies an overnight neutralisation for one club's clockings in a race.
 * invalidOvernightField finds the first of start and end that is not an exact six-digit time.
 * applyOvernightCorrection refuses to write unless both pass, then sets both columns in a single
 * UPDATE.
 */
#include "lib/processing/overnight.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

namespace zephra::processing {

const char* const invalidOvernightMessage = ZEPHRA_TRANSLATE_NOOP(
    "Masterdata", "Invalid Over Night entered (6 digits required or '000000') !");
const char* const overnightTitle = ZEPHRA_TRANSLATE_NOOP("Processing", "Overnight Corrections");

namespace {
// Six digits as typed, no blanks around them.
bool isTime(const std::string& text) {
    // The size test demands exactly six characters, so " 93000" with a leading blank fails here
    // before the time itself is checked.
    return text.size() == 6 && isValidHhmmss(text);
}
} // namespace

OvernightField invalidOvernightField(const OvernightCorrection& correction) {
    if (!isTime(correction.start)) {
        return OvernightField::Start;
    }
    if (!isTime(correction.end)) {
        return OvernightField::End;
    }
    return OvernightField::None;
}

int applyOvernightCorrection(Database& db, int64_t raceId, const OvernightCorrection& correction) {
    if (invalidOvernightField(correction) != OvernightField::None) {
        throw UserError(translate("Masterdata", invalidOvernightMessage),
                        translate("Processing", overnightTitle));
    }
    return db.execute("UPDATE Clocks SET neutral = ?, Neutre = ? WHERE club = ? AND Vlucht = ?",
                      correction.start, correction.end, correction.club, raceId);
}

} // namespace zephra::processing
