/*
 * Turns coordinate text into decimal degrees and back, and measures distances between locations.
 * parseCoordinate swaps pasted signs for plain ones, takes off a hemisphere letter, joins
 * blank-separated numbers with colons and hands the result to GeographicLib's DMS decoder, then
 * checks the axis and the range; parseLocation runs it for both halves. formatCoordinate chooses
 * between six-decimal degrees and degrees, minutes and seconds to the hundredth, and
 * parseEditedCoordinate compares entry text with that display so that an unchanged field keeps its
 * stored value. Every refusal draws its words from one AxisWords table per axis, whose limit also
 * serves validCoordinate and so geodesicDistance.
 */
#include "lib/masterdata/coordinates.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace zephra::masterdata {

namespace {

// What the messages of one axis say: each a whole sentence of its own, so that a
// translation gives the axis its own words.
struct AxisWords {
    const char* title;
    const char* notACoordinate; // %1 the text
    const char* signAndLetter;  // %1 the text
    const char* otherAxis;      // %1 the text
    const char* outside;        // %1 the text
    // The largest absolute value in degrees the axis takes, checked inclusively, so exactly 90 or
    // 180 is accepted.
    double limit;
};

constexpr AxisWords latitudeWords{
    latitudeTitle,
    ZEPHRA_TRANSLATE_NOOP("Masterdata",
                          "The latitude [%1] is not a coordinate: write decimal degrees "
                          "(50.856512) or degrees, minutes and seconds with N or S "
                          "(50°51'23.4\"N) !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The latitude [%1] has both a sign and a hemisphere "
                                        "letter: give one of them !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The latitude [%1] carries a hemisphere letter of the "
                                        "other axis; a latitude takes N or S !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The latitude [%1] lies outside -90 to 90 degrees !"),
    90.0};
constexpr AxisWords longitudeWords{
    longitudeTitle,
    ZEPHRA_TRANSLATE_NOOP("Masterdata",
                          "The longitude [%1] is not a coordinate: write decimal degrees "
                          "(4.352000) or degrees, minutes and seconds with E or W "
                          "(4°21'7.2\"E) !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The longitude [%1] has both a sign and a hemisphere "
                                        "letter: give one of them !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The longitude [%1] carries a hemisphere letter of the "
                                        "other axis; a longitude takes E or W !"),
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The longitude [%1] lies outside -180 to 180 degrees !"),
    180.0};

// The message quotes the text as the user gave it (trimmed, signs unchanged), and the title is the
// axis name.
[[noreturn]] void refuse(const AxisWords& w, const char* sentence, std::string_view text) {
    throw UserError(translate("Masterdata", sentence).arg(quotedValue(text)),
                    translate("Masterdata", w.title));
}

const AxisWords& wordsFor(Axis axis) {
    return axis == Axis::Latitude ? latitudeWords : longitudeWords;
}

[[noreturn]] void notACoordinate(const AxisWords& w, std::string_view text) {
    refuse(w, w.notACoordinate, text);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Folds either case of N, S, E or W to the capital; 0 for any other character, which callers use
// as false.
char hemisphereLetter(char c) {
    switch (c) {
    case 'N':
    case 'n':
        return 'N';
    case 'S':
    case 's':
        return 'S';
    case 'E':
    case 'e':
        return 'E';
    case 'W':
    case 'w':
        return 'W';
    default:
        return 0;
    }
}

// The typographic signs and the no-break space that pasted text brings, as the plain
// characters; the sign checks below then see every sign.
std::string plainSigns(std::string_view text) {
    struct Swap {
        std::string_view from;
        char to;
    };
    static constexpr Swap swaps[] = {
        {"\u2010", '-'}, {"\u2011", '-'}, {"\u2013", '-'}, {"\u2014", '-'}, {"\u2212", '-'},
        {"\u2796", '-'}, {"\u2795", '+'}, {"\u2064", '+'}, {"\u00a0", ' '},
    };
    std::string out;
    out.reserve(text.size());
    // A whole table entry is replaced where it starts; any other byte is copied unchanged, so
    // multi-byte characters not in the table pass through intact.
    for (std::size_t i = 0; i < text.size();) {
        bool swapped = false;
        for (const auto& s : swaps) {
            if (text.substr(i, s.from.size()) == s.from) {
                out += s.to;
                i += s.from.size();
                swapped = true;
                break;
            }
        }
        if (!swapped) {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

std::optional<double> parseCoordinate(std::string_view text, Axis axis) {
    const AxisWords& w = wordsFor(axis);
    // shown is only for messages; body is what gets parsed.
    const std::string shown(trim(text));
    std::string body(trim(plainSigns(shown)));
    // Text that is empty after trimming, even text of no-break spaces alone, clears the coordinate
    // instead of being refused.
    if (body.empty()) {
        return std::nullopt;
    }

    // A hemisphere letter stands at the front or at the end, apart from any word.
    char letter = 0;
    // The character beside the letter must not be a letter, so the first or last letter of a word
    // is never taken as a hemisphere, and a single character is never taken as one either.
    if (body.size() > 1 && hemisphereLetter(body.front()) && !isAsciiLetter(body[1])) {
        letter = hemisphereLetter(body.front());
        body = std::string(trim(std::string_view(body).substr(1)));
    } else if (body.size() > 1 && hemisphereLetter(body.back()) &&
               !isAsciiLetter(body[body.size() - 2])) {
        letter = hemisphereLetter(body.back());
        body = std::string(trim(std::string_view(body).substr(0, body.size() - 1)));
    }
    if (body.empty()) {
        notACoordinate(w, shown);
    }

    // One sign, in front. The parser would add up the pieces of "50-3", which is
    // never what a person means by a coordinate.
    for (std::size_t i = 1; i < body.size(); ++i) {
        if (body[i] == '+' || body[i] == '-') {
            notACoordinate(w, shown);
        }
    }
    // Example: "-50 N" is refused here instead of being read as either hemisphere.
    if (letter && (body.front() == '+' || body.front() == '-')) {
        refuse(w, w.signAndLetter, shown);
    }

    // Blanks between numbers part degrees, minutes and seconds ("50 51 23.4"); blanks
    // beside a unit sign or a sign carry nothing.
    std::string compact;
    // Example: "N 50 51 23,4" has become body "50 51 23,4"; each blank sits between digits, so
    // compact is "50:51:23,4", the letter and the comma swap make it "50:51:23.4N", which decodes
    // to 50 + 51/60 + 23.4/3600 = 50.8565. In "50° 51'" the blank follows '°' and is dropped.
    for (std::size_t i = 0; i < body.size();) {
        if (!isBlank(body[i])) {
            compact += body[i++];
            continue;
        }
        std::size_t end = i;
        while (end < body.size() && isBlank(body[end])) {
            ++end;
        }
        if (!compact.empty() && isNumberChar(compact.back()) && end < body.size() &&
            isNumberChar(body[end])) {
            compact += ':';
        }
        i = end;
    }
    // The letter is always put at the end, so a letter written in front reaches the decoder the
    // same way as one written behind.
    if (letter) {
        compact += letter;
    }
    // A comma is a decimal mark as the point is; a coordinate groups no thousands.
    std::replace(compact.begin(), compact.end(), ',', '.');

    double degrees = 0;
    GeographicLib::DMS::flag found = GeographicLib::DMS::NONE;
    try {
        // Decode reports through found which kind of letter it saw, LATITUDE for N or S, LONGITUDE
        // for E or W, NONE for neither, and throws on text it cannot read.
        degrees = GeographicLib::DMS::Decode(compact, found);
    } catch (const std::exception&) {
        notACoordinate(w, shown);
    }
    if (!std::isfinite(degrees)) {
        notACoordinate(w, shown);
    }
    const auto wrongAxis =
        axis == Axis::Latitude ? GeographicLib::DMS::LONGITUDE : GeographicLib::DMS::LATITUDE;
    // Example: "4E" given as a latitude is refused here, while a bare "4" is accepted for either
    // axis.
    if (found == wrongAxis) {
        refuse(w, w.otherAxis, shown);
    }
    // Stored as read, at full precision; +0.0 turns -0 into 0.
    degrees += 0.0;
    if (std::abs(degrees) > w.limit) {
        refuse(w, w.outside, shown);
    }
    return degrees;
}

// NaN and infinities fail isfinite, so such a stored value never counts as a coordinate.
bool validCoordinate(double degrees, Axis axis) {
    return std::isfinite(degrees) && std::abs(degrees) <= wordsFor(axis).limit;
}

// The latitude is parsed first, so when both halves are bad it is the latitude's error that is
// thrown.
Location parseLocation(std::string_view latitude, std::string_view longitude) {
    Location location;
    location.latitude = parseCoordinate(latitude, Axis::Latitude);
    location.longitude = parseCoordinate(longitude, Axis::Longitude);
    return location;
}

namespace {

// True when the value lies within a rounding error of a multiple of 1/scale.
bool wholeIn(double value, double scale) {
    // The tolerance is a millionth of one 1/scale step, enough to absorb the binary rounding of a
    // typed value.
    const double scaled = std::abs(value) * scale;
    return std::abs(scaled - std::round(scaled)) < 1e-6;
}

} // namespace

std::string formatCoordinate(const std::optional<double>& degrees, Axis axis) {
    return formatCoordinate(degrees, axis, displayNumberStyle());
}

std::string formatCoordinate(const std::optional<double>& degrees, Axis axis,
                             const NumberStyle& style) {
    if (!degrees) {
        return {};
    }
    const double value = *degrees + 0.0;
    constexpr double hundredthsPerDegree = 360000.0;
    // Example: 50.856512 × 1e6 is whole, so it shows as "50.856512"; 50°51'23.45" is
    // 50.8565138..., which × 360000 is exactly 18308345 but × 1e6 is not whole, so it goes on to
    // the degrees, minutes and seconds form below.
    if (wholeIn(value, 1e6) || !wholeIn(value, hundredthsPerDegree)) {
        return withDecimalMark(fmt::format("{:.6f}", value), style);
    }
    // Splitting that count: 18308345 / 360000 = 50 degrees, / 6000 % 60 = 51 minutes, / 100 % 60 =
    // 23 seconds, % 100 = 45 hundredths, giving 50°51'23.45"N; the sign survives only as the
    // letter.
    const auto hundredths = static_cast<long long>(std::llround(std::abs(value) * 360000.0));
    const char letter = axis == Axis::Latitude ? (value < 0 ? 'S' : 'N') : (value < 0 ? 'W' : 'E');
    return fmt::format("{}°{:02}'{:02}{}{:02}\"{}", hundredths / 360000, hundredths / 6000 % 60,
                       hundredths / 100 % 60, style.decimalMark, hundredths % 100, letter);
}

std::optional<double> parseEditedCoordinate(std::string_view text, Axis axis,
                                            const std::optional<double>& shown) {
    // Example: a stored 50.8565123456 shows as "50.856512"; saving that text unchanged keeps
    // 50.8565123456 instead of storing the rounded 50.856512. The comparison uses the display
    // style, so text in another style's form is parsed anew.
    if (trim(text) == formatCoordinate(shown, axis)) {
        return shown;
    }
    return parseCoordinate(text, axis);
}

int64_t geodesicDistance(const Location& from, const Location& to) {
    // A missing or out-of-range half throws std::invalid_argument, not UserError, so callers check
    // the locations before asking.
    if (!from.known() || !to.known() || !validCoordinate(*from.latitude, Axis::Latitude) ||
        !validCoordinate(*to.latitude, Axis::Latitude) ||
        !validCoordinate(*from.longitude, Axis::Longitude) ||
        !validCoordinate(*to.longitude, Axis::Longitude)) {
        throw std::invalid_argument("a distance needs both coordinates of both places");
    }
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(*from.latitude, *from.longitude, *to.latitude,
                                             *to.longitude, metres);
    // Adding a half before flooring rounds a half up: 1234.5 metres gives 1235.
    return static_cast<int64_t>(std::floor(metres + 0.5));
}

} // namespace zephra::masterdata
