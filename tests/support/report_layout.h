#pragma once

#include "lib/report/page.h"
#include "lib/report/text_width.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace zephra::test {

// Where a placed text starts and ends on its line, in millimetres, as the report font
// measures it.
struct TextSpan {
    double left;
    double right;
};

inline TextSpan spanOf(const report::TextItem& item) {
    const double width = report::textWidth(item.text, item.font);
    switch (item.align) {
    case report::Align::Right:
        return {item.x - width, item.x};
    case report::Align::Center:
        return {item.x - width / 2, item.x + width / 2};
    default:
        return {item.x, item.x + width};
    }
}

// Every place where a text of the table (the column titles and the body, from y = from)
// runs into its neighbour on the same line, past its own column or off the page: one
// description each, none when the table is clean.
inline std::vector<std::string> tableCollisions(const report::Report& report, double from = 35) {
    std::vector<std::string> found;
    for (size_t p = 0; p < report.pages.size(); ++p) {
        std::vector<const report::TextItem*> items;
        for (const auto& item : report.pages[p].texts) {
            if (item.y >= from && item.y < report.height - 10 && !item.text.empty()) {
                items.push_back(&item);
            }
        }
        // A text set smaller stands a little lower on its line: lines lie whole
        // millimetres apart, the shift stays below one.
        const auto line = [](const report::TextItem* item) { return std::floor(item->y + 1e-9); };
        std::sort(items.begin(), items.end(), [&](const auto* a, const auto* b) {
            return line(a) != line(b) ? line(a) < line(b) : spanOf(*a).left < spanOf(*b).left;
        });
        const auto describe = [&](const report::TextItem& item, const std::string& what) {
            std::ostringstream s;
            s << "page " << p + 1 << " y " << item.y << ": \"" << item.text << "\" " << what;
            found.push_back(s.str());
        };
        for (size_t i = 0; i < items.size(); ++i) {
            const auto span = spanOf(*items[i]);
            if (span.left < 0 || span.right > report.width) {
                describe(*items[i], "leaves the page");
            }
            const double room = items[i]->width;
            if (room > 0 && span.right - span.left > room + 1e-9) {
                describe(*items[i], "is wider than its column");
            }
            if (i + 1 < items.size() && line(items[i + 1]) == line(items[i]) &&
                span.right > spanOf(*items[i + 1]).left + 1e-9) {
                describe(*items[i], "runs into \"" + items[i + 1]->text + "\"");
            }
        }
    }
    return found;
}

} // namespace zephra::test
