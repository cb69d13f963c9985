/*
 * Checks KeyedValues, which collects rows under strictly increasing keys, with a fixed number of
 * values each, set by column index on the row added last. run executes one statement in which the
 * functions keyed_row and keyed_value answer from those rows, and returns the number of rows
 * changed. insert adds one row for each key, with the values as its columns, and needs the keys to
 * run 0, 1, 2 and so on. fancierRows prints the Fancier table as ID:name,Licence; with NULL
 * spelled out, so one string comparison covers every row.
 */
#include "lib/db/keyed_values.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zephra;

namespace {

std::string fancierRows(Database& db) {
    auto st = db.prepare("SELECT ID, ifnull(name, 'NULL'), ifnull(Licence, 'NULL') FROM Fancier "
                         "ORDER BY ID");
    std::string out;
    while (st.executeStep()) {
        out += st.getColumn(0).getString() + ":" + st.getColumn(1).getString() + "," +
               st.getColumn(2).getString() + ";";
    }
    return out;
}

} // namespace

// One statement writes the rows that have values, each with its own, and leaves the
// others as they were; a NULL value is written as NULL.
TEST(KeyedValues, UpdatesTheRowsWithValuesOnly) {
    test::TempDatabase temp;
    auto& db = temp.db();
    for (int id = 1; id <= 5; ++id) {
        db.execute("INSERT INTO Fancier (ID, name, Licence) VALUES (?, 'old', 'L')", id);
    }
    // Two values for each row.
    KeyedValues values(2);
    values.addRow(2);
    // set writes to the row added last, here key 2; its second value is never set and is written
    // as NULL.
    values.set(0, std::string("two"));
    values.addRow(4);
    values.set(0, std::string("four"));
    values.set(1, int64_t{44});
    // No Fancier row has ID 9, so it changes nothing and run counts 2.
    values.addRow(9); // no such row
    values.set(0, std::string("nine"));
    EXPECT_EQ(values.run(db, "UPDATE Fancier SET name = keyed_value(ID, 0), Licence = "
                             "keyed_value(ID, 1) WHERE keyed_row(ID)"),
              2);
    EXPECT_EQ(fancierRows(db), "1:old,L;2:two,NULL;3:old,L;4:four,44;5:old,L;");
    // Between statements the functions answer nothing.
    EXPECT_EQ(db.queryInt("SELECT count(*) FROM Fancier WHERE keyed_row(ID)"), 0);
}

TEST(KeyedValues, InsertsRowsInKeyOrder) {
    test::TempDatabase temp;
    auto& db = temp.db();
    KeyedValues values(2);
    for (int64_t i = 0; i < 3; ++i) {
        values.addRow(i);
        values.set(0, 10 + i);
        values.set(1, "F" + std::to_string(i));
    }
    // Keys 0 to 2 carry the values 10 to 12 as the first column, which becomes ID, as the expected
    // rows 10, 11 and 12 show.
    EXPECT_EQ(values.insert(db, "INSERT INTO Fancier (ID, name)"), 3);
    EXPECT_EQ(fancierRows(db), "10:F0,NULL;11:F1,NULL;12:F2,NULL;");
    // With no rows, insert writes nothing and returns 0.
    EXPECT_EQ(KeyedValues(1).insert(db, "INSERT INTO Fancier (ID)"), 0);
}

TEST(KeyedValues, RefusesKeysOutOfOrder) {
    test::TempDatabase temp;
    KeyedValues values(1);
    values.addRow(3);
    // A repeated key and a smaller key both break the increasing order.
    EXPECT_THROW(values.addRow(3), std::logic_error);
    EXPECT_THROW(values.addRow(1), std::logic_error);
    // An insert needs the keys 0, 1, 2, ...
    EXPECT_THROW(values.insert(temp.db(), "INSERT INTO Fancier (ID)"), std::logic_error);
}
