#pragma once

#include "lib/core/format.h"
#include "lib/core/translation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephra::masterdata {

// Positions of lofts and release sites: decimal degrees on WGS84, north and east
// positive. A coordinate that is not known is stored as NULL.

enum class Axis { Latitude, Longitude };

// Where a loft or a release site lies; either half may be unknown.
struct Location {
    std::optional<double> latitude;
    std::optional<double> longitude;

    bool known() const { return latitude && longitude; }
};

// Reads a coordinate as people write it: decimal degrees ("50.856512", "-1.25") or
// degrees, minutes and seconds with a hemisphere letter in front or behind
// ("50°51'23.4\"N", "50 51 23.4 N", "N 50 51 23.4", "4°21'7.2\"E"), with a point or a
// comma as decimal mark ("50,856512", "50°51'23,4\"N"). A blank text
// gives nothing (the coordinate is cleared). The value is kept at full precision, so
// "50°51'23.45\"N" is 50.85651388..., not a rounded 50.856514. Throws UserError, titled "Latitude"
// or "Longitude", for text that is not a coordinate, a value out of range (latitude beyond ±90,
// longitude beyond ±180), a hemisphere letter of the other axis, or a sign together with a
// hemisphere letter.
std::optional<double> parseCoordinate(std::string_view text, Axis axis);

// Whether a stored value can be a coordinate of the axis: a finite number within ±90
// (latitude) or ±180 (longitude). Anything else counts as unknown where it is read.
bool validCoordinate(double degrees, Axis axis);

// Both coordinates of a location; the latitude is checked first.
Location parseLocation(std::string_view latitude, std::string_view longitude);

// A stored coordinate as shown, "" when unknown: degrees, minutes and seconds to the
// hundredth with the hemisphere letter ("50°51'23.45\"N") when the value is a whole
// number of hundredths of a second that six decimals cannot hold, as one typed that
// way is; otherwise decimal degrees with six decimals. The decimal mark is the display
// style's ("50,856512" in Dutch) or the given style's.
std::string formatCoordinate(const std::optional<double>& degrees, Axis axis);
std::string formatCoordinate(const std::optional<double>& degrees, Axis axis,
                             const NumberStyle& style);

// The coordinate of an entry field that showed `shown` (as formatCoordinate gives it):
// the stored value itself while the text still reads as it was shown, so showing and
// saving again never changes what is stored; otherwise the text read as
// parseCoordinate reads it.
std::optional<double> parseEditedCoordinate(std::string_view text, Axis axis,
                                            const std::optional<double>& shown);

// The length of the shortest path on the WGS84 ellipsoid between two known
// locations, in whole metres, a half rounded up.
int64_t geodesicDistance(const Location& from, const Location& to);

inline constexpr const char* latitudeTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Latitude");
inline constexpr const char* longitudeTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Longitude");

} // namespace zephra::masterdata
