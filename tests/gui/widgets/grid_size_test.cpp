/*
 * Checks fitColumnWidths, which fits wanted column widths into the available room. Spare room goes
 * to the stretch column, with -1 meaning none, and the widest columns give way first when room is
 * short. The total never exceeds the room, counted as zero when negative.
 */
#include "gui/widgets/grid_size.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using namespace zephra::gui;

TEST(GridSize, ColumnsShareTheRoomTheWidestGivingWay) {
    using Widths = std::vector<int>;
    struct Case {
        const char* name;
        Widths wanted;
        int available;
        int stretch;
        Widths expected;
    } cases[] = {
        {"room to spare, none stretched", {40, 200, 60}, 400, -1, {40, 200, 60}},
        {"room to spare goes to the stretched", {40, 200, 60}, 400, 1, {40, 300, 60}},
        {"exactly the room", {40, 200, 60}, 300, 1, {40, 200, 60}},
        {"the widest gives way alone", {40, 200, 60}, 250, 1, {40, 150, 60}},
        {"two wide ones give way to a common width",
         {40, 300, 200, 60},
         400,
         -1,
         {40, 150, 150, 60}},
        {"a hidden column stays at nothing", {0, 300, 60}, 200, -1, {0, 140, 60}},
        {"no room at all", {40, 60}, 0, -1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Worked traces: with 250 for 300 wanted, the widest loses 50 and drops from 200 to 150.
        // With 400 for 600 wanted, 300 and 200 meet at 150 each. The hidden 0 stays 0 while 300
        // drops to 140.
        const auto widths = fitColumnWidths(c.wanted, c.available, c.stretch);
        EXPECT_EQ(widths, c.expected);
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), std::max(c.available, 0));
    }
}
