#include "lib/report/page_frame.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/text_width.h"

#include <algorithm>
#include <cmath>

namespace zephra::report {

namespace {

TextItem text(double x, double y, std::string s, double points, Align align, bool bold = false) {
    TextItem item;
    item.x = x;
    item.y = y;
    item.text = std::move(s);
    item.font.points = points;
    item.font.bold = bold;
    item.align = align;
    return item;
}

// A cell placed at y in a table font of `points`: kept to its column.
TextItem cellText(const Cell& cell, double y, double points) {
    TextItem item = text(cell.x, y, cell.text, points, cell.align, cell.bold);
    if (cell.width > 0) {
        item.width = cell.width;
        if (cell.fit == Fit::Shrink || cell.fit == Fit::Title) {
            const double needed = textWidth(cell.text, item.font);
            if (needed > cell.width) {
                const double fitting = std::floor(points * cell.width / needed * 10) / 10;
                item.font.points = std::max(fitting, std::min(points, frame::smallestCellPoints));
                // On the line's baseline: the smaller text starts lower by its smaller ascent.
                item.y += (points - item.font.points) * ascentEm * millimetresPerPoint;
            }
        }
        if (cell.fit != Fit::Whole) {
            item.text = elideText(cell.text, item.font, cell.width);
        }
    }
    return item;
}

void rule(Page& page, double y, double width) {
    page.rules.push_back({10, y, width - 10, y});
}

Page headedPage(const FrameHeader& header, double width, double height, int number, double points) {
    Page page;
    page.texts.push_back(text(width / 2, 3, header.line1, 26, Align::Center, true));
    page.texts.push_back(text(width / 2, 12, header.line2, 26, Align::Center, true));
    rule(page, 23, width);
    page.texts.push_back(text(10, 25, header.subtitleLeft, 12, Align::Left));
    page.texts.push_back(text(100, 25, header.subtitleMiddle, 12, Align::Left));
    page.texts.push_back(text(width - 10, 25, header.subtitleRight, 12, Align::Right));
    rule(page, 31, width);
    rule(page, height - 10, width);
    page.texts.push_back(text(width - 10, height - 9,
                              translate("Reports", "Page : %1").arg(std::to_string(number)), 8,
                              Align::Right));
    for (const auto& column : header.columns) {
        page.texts.push_back(cellText(column, 35, points));
    }
    rule(page, 39, width);
    return page;
}

} // namespace

Report framedReport(std::string title, const FrameHeader& header,
                    const std::vector<BodyLine>& lines, double width, double height) {
    Report report;
    report.title = std::move(title);
    report.width = width;
    report.height = height;
    const double points = tablePoints(header.columns, lines);
    report.pages.push_back(headedPage(header, width, height, 1, points));
    double y = frame::firstBodyLine;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const auto& cell : lines[i]) {
            if (cell.text.empty()) {
                continue; // an empty cell leaves its column blank
            }
            report.pages.back().texts.push_back(cellText(cell, y, points));
        }
        y += frame::linePitch;
        if (i + 1 < lines.size() && y > height - 15) {
            report.pages.push_back(headedPage(header, width, height,
                                              static_cast<int>(report.pages.size()) + 1, points));
            y = frame::firstBodyLine;
        }
    }
    return report;
}

double tablePoints(const std::vector<Cell>& columns, const std::vector<BodyLine>& lines) {
    double points = frame::bodyPoints;
    const auto fit = [&](const Cell& cell) {
        if (cell.fit != Fit::Whole || cell.width <= 0 || cell.text.empty()) {
            return;
        }
        Font font;
        font.points = frame::bodyPoints;
        font.bold = cell.bold;
        const double needed = textWidth(cell.text, font);
        if (needed > cell.width) {
            // Widths grow in proportion to the size; a tenth of a point lower keeps the
            // number clear of its column's edge.
            const double fitting = std::floor(frame::bodyPoints * cell.width / needed * 10) / 10;
            points = std::min(points, std::max(fitting, frame::smallestPoints));
        }
    };
    std::for_each(columns.begin(), columns.end(), fit);
    for (const auto& line : lines) {
        std::for_each(line.begin(), line.end(), fit);
    }
    return points;
}

std::pair<std::string, std::string> reportTitleLines(Database& db) {
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Reports", "No Settings in the database !"),
                        translate("Reports", "Settings"));
    }
    return {textOr(settings->line1, " "), textOr(settings->line2, " ")};
}

} // namespace zephra::report
