/*
 * Tests the result list model behind the clocking and read-out grids: its twelve columns with
 * their texts, alignment and widths, the hidden clocking id, how the competitor column grows,
 * sorting by value through header clicks, searching through a ListSearch, and the sortkey helpers
 * for texts, dates and times. row() builds a fully filled sample row. unevenRows() gives three
 * rows whose texts sort otherwise than their values, and SortedResultGrid puts them in a shown
 * grid with sorting and a search. Each test sets the grid up with setupResultGrid or
 * setupClockResultGrid before it fills the model.
 */
#include "gui/clocking/result_list_model.h"
#include "gui/widgets/list_search.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Fills every cell so a test can read each column; only the id and the position differ between
// rows.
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
    // The tester checks the model's consistency on every change and fails the test at once on any
    // breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTableView grid;
    setupResultGrid(grid, model);
    // Two rows, so that row 1 (id 42, position 2) is read and cannot be mistaken for the first.
    model.setRows({row(41, 1), row(42, 2)});

    struct Column {
        const char* header;
        int pixels; // twips / 15
        Qt::Alignment alignment;
        const char* text;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Column 0 holds the clocking id and is hidden in the grid, so its width is left unchecked
    // below.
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
        // Every cell of a row gives the row's clocking id through clockingIdRole, whichever column
        // it is in.
        EXPECT_EQ(model.data(index, ResultListModel::clockingIdRole).toLongLong(), 42);
        if (c > 0) {
            EXPECT_EQ(grid.columnWidth(c), e.pixels) << c;
        }
    }
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(model.clockingId(0), 41);
    // Only rows 0 and 1 exist, so row 2 gives id 0.
    EXPECT_EQ(model.clockingId(2), 0);

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The competitor column widens for a long name, on the clocking screen and on the read-out
// screen alike, up to two and a half times its own width; it never narrows.
TEST(ResultListModel, TheCompetitorColumnWidensForLongNames) {
    const int base = ResultListModel::widthInTwips(ResultListModel::Competitor) / 15;
    struct Case {
        const char* name;
        void (*setup)(QTableView&, ResultListModel&);
    };
    const Case cases[] = {{"clocking screen", setupResultGrid},
                          {"read-out screen", setupClockResultGrid}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultListModel model;
        QTableView grid;
        c.setup(grid, model);
        // Each call replaces the rows with a single row and reads the width back on the same grid,
        // so a width set by one call carries into the next.
        const auto widthFor = [&](const std::string& competitor) {
            auto r = row(1, 1);
            r.competitor = competitor;
            model.setRows({r});
            return grid.columnWidth(ResultListModel::Competitor);
        };
        EXPECT_EQ(widthFor("PEETERS J"), base);
        const std::string longName = "VAN DEN BOSSCHE-DE WINTER GEBR. & ZONEN";
        const int longWidth = widthFor(longName);
        EXPECT_GE(longWidth,
                  grid.fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
        // The cap is two and a half times base in integer arithmetic: a base of 160 gives 400.
        EXPECT_LE(longWidth, base * 5 / 2);
        EXPECT_EQ(widthFor("PEETERS J"), longWidth) << "a shorter name leaves the width";
        // Two hundred W's are wider than the cap, so the column stops exactly at it.
        EXPECT_EQ(widthFor(std::string(200, 'W')), base * 5 / 2);
    }
}

// A row with only id and position set: from Cat on, every column shows no text, the unset numeric
// fields included.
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

namespace {

// Three clockings in the list's order, fastest first; the last one has no velocity,
// distance or flying time. Their texts sort otherwise than their values.
std::vector<clocking::ResultListRow> unevenRows() {
    // Row a's texts sort before b's as text but after them by value where it counts: "99,500"
    // against "100,000", "99" hours against "100", licence "999" against "1000", velocity
    // "1000.100" against "999.900".
    auto a = row(1, 1);
    a.competitor = "adams";
    a.licence = "999";
    a.club = "12";
    a.bird = "B-10";
    a.distance = 99500;
    a.distanceText = "99,500";
    a.hours = "99";
    a.minutes = "59";
    a.seconds = "59";
    a.velocity = 1000100;
    a.velocityText = "1000.100";
    auto b = row(2, 2);
    b.competitor = "Baker";
    b.licence = "1000";
    b.club = "9";
    b.bird = "b-9";
    b.distance = 100000;
    b.distanceText = "100,000";
    b.hours = "100";
    b.minutes = "00";
    b.seconds = "00";
    b.velocity = 999900;
    b.velocityText = "999.900";
    // Built from a bare row, so club, distance, velocity and flying time stay empty; only
    // competitor, licence and bird are set.
    clocking::ResultListRow c;
    c.clockingId = 3;
    c.position = 3;
    c.competitor = "ADAMS B";
    c.licence = "L-5";
    c.bird = "C-1";
    return {a, b, c};
}

// A shown result grid with sorting and searching, as the clocking screen has it.
struct SortedResultGrid {
    SortedResultGrid()
        : search(&grid, &model,
                 {ResultListModel::Competitor, ResultListModel::Licence, ResultListModel::Club,
                  ResultListModel::Bird},
                 &grid, "resultSearch", "search") {
        setupResultGrid(grid, model);
        model.setRows(unevenRows());
        grid.resize(1200, 300);
        // The header needs a shown and exposed window for the mouse clicks to land; 1200 pixels
        // hold all twelve columns.
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Clicks a column's header, as the operator sorts.
    void clickHeader(int column) {
        auto* header = grid.horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    }
    // The clocking ids in the order the grid shows them.
    std::vector<int64_t> shownIds() const {
        std::vector<int64_t> ids;
        // Reads through the grid's own model, not the ResultListModel, so the ids come in the
        // order shown after sorting and searching.
        const auto* shown = grid.model();
        for (int r = 0; r < shown->rowCount(); ++r) {
            ids.push_back(shown->index(r, 0).data(ResultListModel::clockingIdRole).toLongLong());
        }
        return ids;
    }

    // Declared before search, so model and grid exist when search's initializer receives their
    // addresses.
    ResultListModel model;
    QTableView grid;
    ListSearch search;
};

} // namespace

// A click on a header sorts by the column's values, not by the texts shown: 999.900
// before 1000.100, 99,500 metres before 100,000, 99 hours before 100, licence 999 before
// 1000 and before a licence of letters; names without regard to case; empty cells last.
TEST(ResultListModel, SortsByTheValueOfTheColumnClicked) {
    struct Case {
        int column;
        std::vector<int64_t> ascending;
    };
    // Velocity: 999.900 (id 2) before 1000.100 (id 1), id 3 empty and last, hence {2, 1, 3}; Club:
    // 9 (id 2) before 12 (id 1), id 3 without club last.
    const Case cases[] = {
        {ResultListModel::Pos, {1, 2, 3}},      {ResultListModel::Velocity, {2, 1, 3}},
        {ResultListModel::Distance, {1, 2, 3}}, {ResultListModel::Hours, {1, 2, 3}},
        {ResultListModel::Seconds, {1, 2, 3}},  {ResultListModel::Licence, {1, 2, 3}},
        {ResultListModel::Club, {2, 1, 3}},     {ResultListModel::Competitor, {1, 3, 2}},
        {ResultListModel::Bird, {1, 2, 3}},
    };
    SortedResultGrid g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(g.shownIds(), (std::vector<int64_t>{1, 2, 3})) << "the list's own order first";
        g.clickHeader(c.column);
        EXPECT_EQ(g.shownIds(), c.ascending);
        g.clickHeader(c.column);
        // Descending: the values the other way, the empty cells still last.
        auto descending = c.ascending;
        // Row 3 has no value in these columns and stays last; under Pos, Competitor, Licence and
        // Bird it has one, so the whole list turns round.
        const bool emptyLast =
            c.column != ResultListModel::Pos && c.column != ResultListModel::Competitor &&
            c.column != ResultListModel::Licence && c.column != ResultListModel::Bird;
        // Velocity {2, 1, 3} becomes {1, 2, 3}; Licence {1, 2, 3} becomes {3, 2, 1}.
        std::reverse(descending.begin(), descending.end() - (emptyLast ? 1 : 0));
        EXPECT_EQ(g.shownIds(), descending);
        g.clickHeader(c.column);
        EXPECT_EQ(g.shownIds(), (std::vector<int64_t>{1, 2, 3})) << "a third click: unsorted";
    }
}

// The search keeps the rows where a name, licence, club or ring holds the text, case
// aside; the velocity and the hidden id are not searched; "Pos" keeps the place.
TEST(ResultListModel, SearchKeepsTheRowsThatHoldTheText) {
    struct Case {
        const char* text;
        std::vector<int64_t> shown;
    };
    // "9" matches licence 999 and club 9 but not velocity 999.900; "  c-1 " is trimmed and matched
    // to bird C-1 regardless of case; an empty text shows every row.
    const Case cases[] = {
        {"adams", {1, 3}}, {"ADAMS B", {3}}, {"999", {1}}, {"b-", {1, 2}},
        {"9", {1, 2}},     {"  c-1 ", {3}},  {"xyz", {}},  {"", {1, 2, 3}},
    };
    SortedResultGrid g;
    for (const auto& c : cases) {
        g.search.searchBox()->setText(c.text);
        EXPECT_EQ(g.shownIds(), c.shown) << c.text;
    }
    // Only row 3 remains, and its Pos cell still says 3 though it is the grid's first row.
    g.search.searchBox()->setText("adams b");
    EXPECT_EQ(g.grid.model()->index(0, ResultListModel::Pos).data().toString(), "3");
    // 2 is the row's place in the model, while the filtered grid shows it at row 0.
    EXPECT_EQ(g.search.currentRow(), 2) << "the row found is the current one";
}

TEST(ResultListModel, SortKeysOfTexts) {
    // A text of digits with spaces around becomes a number, so it sorts with other numbers; a
    // blank text gives no key at all.
    EXPECT_EQ(sortkey::text(std::string_view("  0123 ")), QVariant(123LL));
    EXPECT_EQ(sortkey::text(std::string_view("B-12")), QVariant(QString("B-12")));
    EXPECT_FALSE(sortkey::text(std::string_view(" ")).isValid());
    // Dates are read day, month, year, so 31-12-23 sorts before 01-01-24, and a 31st of February
    // gives no key.
    EXPECT_LT(sortkey::date("311223").toLongLong(), sortkey::date("010124").toLongLong());
    EXPECT_LT(sortkey::date("150624").toLongLong(), sortkey::date("010724").toLongLong());
    EXPECT_FALSE(sortkey::date("310224").isValid());
    // Seven thirty gives 7 × 3600 + 30 × 60 = 27000 seconds; a seven-digit text reads 102 hours, 3
    // minutes, 4 seconds.
    EXPECT_EQ(sortkey::time("0730"), QVariant(27000LL));
    EXPECT_EQ(sortkey::time("1020304"), QVariant(102LL * 3600 + 3 * 60 + 4));
    EXPECT_FALSE(sortkey::time("07:30").isValid());
    EXPECT_FALSE(sortkey::time("").isValid());
}
