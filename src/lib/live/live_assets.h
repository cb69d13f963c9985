#pragma once

// The style sheet and the script of the live pages, built into the program: the pages
// load nothing from the disk or from outside, since the clubhouse may have no internet.

#include <string_view>

namespace zephra::live {

std::string_view liveStyleSheet();
std::string_view liveScript();
std::string_view liveIcon(); // SVG

} // namespace zephra::live
