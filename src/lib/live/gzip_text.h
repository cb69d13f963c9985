#pragma once

// A text compressed once with gzip, to be sent as it is to every browser that accepts
// it: the large pages of a race are compressed when they change, not for each request.

#include <string>
#include <string_view>

namespace zephra::live {

std::string gzipText(std::string_view text);

} // namespace zephra::live
