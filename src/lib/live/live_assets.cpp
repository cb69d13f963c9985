/*
 * Returns the live pages' style sheet, SVG icon and script as texts compiled into the program.
 */
#include "lib/live/live_assets.h"

#include "lib/live/web_files.h"

namespace zephra::live {

std::string_view liveStyleSheet() {
    return web::liveCss;
}

std::string_view liveIcon() {
    return web::iconSvg;
}

std::string_view liveScript() {
    return web::liveJs;
}

} // namespace zephra::live
