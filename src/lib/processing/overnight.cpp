#include "lib/processing/overnight.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

#include <algorithm>
#include <cctype>

namespace zephra::processing {

const char* const invalidOvernightMessage = ZEPHRA_TRANSLATE_NOOP(
    "Masterdata", "Invalid Over Night entered (6 digits required or '000000') !");
const char* const overnightTitle = ZEPHRA_TRANSLATE_NOOP("Processing", "Overnight Corrections");

namespace {
bool isTime(const std::string& text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
           isValidHhmmss(text);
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
