#include "gui/clocking/result_list_model.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

clocking::ResultListRow row(int64_t id, int position) {
    clocking::ResultListRow r;
    r.clockingId = id;
    r.position = position;
    r.category = "YO";
    r.competitor = "PEETERS J";
    r.licence = "1001";
    r.club = "1234";
    r.bird = "B-123456-25";
    r.distance = 412345;
    r.distanceText = "412,345";
    r.hours = "05";
    r.minutes = "12";
    r.seconds = "03";
    r.velocity = 1596007.5;
    r.velocityText = "1596.008";
    return r;
}

} // namespace

TEST(ResultListModel, ColumnsAsTheGridShowsThem) {
    ResultListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTableView grid;
    setupResultGrid(grid, model);
    model.setRows({row(41, 1), row(42, 2)});

    struct Column {
        const char* header;
        int pixels; // twips / 15
        Qt::Alignment alignment;
        const char* text;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Column columns[] = {
        {"", 0, Qt::AlignLeft | Qt::AlignTop, "42"},
        {"Pos", 33, right, "2"},
        {"Cat", 33, Qt::AlignCenter, "YO"},
        {"Competitor", 160, left, "PEETERS J"},
        {"ID", 56, left, "1001"},
        {"Club", 56, right, "1234"},
        {"Bird", 113, left, "B-123456-25"},
        {"Distance", 60, left, "412,345"},
        {"A", 24, left, "05"},
        {"F", 24, left, "12"},
        {"T", 24, left, "03"},
        {"Velocity", 71, right, "1596.008"},
    };
    ASSERT_EQ(model.columnCount(), 12);
    for (int c = 0; c < 12; ++c) {
        const auto& e = columns[c];
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), e.header) << c;
        const auto index = model.index(1, c);
        EXPECT_EQ(model.data(index).toString(), e.text) << c;
        EXPECT_EQ(model.data(index, Qt::TextAlignmentRole).value<Qt::Alignment>(), e.alignment)
            << c;
        EXPECT_EQ(model.data(index, ResultListModel::clockingIdRole).toLongLong(), 42);
        if (c > 0) {
            EXPECT_EQ(grid.columnWidth(c), e.pixels) << c;
        }
    }
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(model.clockingId(0), 41);
    EXPECT_EQ(model.clockingId(2), 0);

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ResultListModel, EmptyCellsStayEmpty) {
    ResultListModel model;
    clocking::ResultListRow r;
    r.clockingId = 5;
    r.position = 1;
    model.setRows({r});
    for (int c = ResultListModel::Cat; c < ResultListModel::ColumnCount; ++c) {
        EXPECT_EQ(model.data(model.index(0, c)).toString(), "") << c;
    }
}
