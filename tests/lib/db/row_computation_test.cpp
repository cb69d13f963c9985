#include "lib/db/row_computation.h"
#include "support/test_database.h"

#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zephra;

namespace {

// Upper-cases each fancier's name into its licence, keeping the rows whose name is
// "keep" as they are; a name "fail" throws.
class UpperNames : public RowComputation {
public:
    UpperNames() : RowComputation(1) {}
    std::vector<int64_t> seen;

protected:
    bool compute(int64_t key, const StoredValues& stored) override {
        seen.push_back(key);
        const auto name = stored.text(0);
        if (!name) {
            set(0, {});
            return true;
        }
        if (*name == "fail") {
            throw std::runtime_error("cannot compute " + std::to_string(key));
        }
        if (*name == "keep") {
            return false;
        }
        std::string upper(*name);
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        set(0, upper);
        return true;
    }
};

std::string licences(Database& db) {
    auto st = db.prepare("SELECT ifnull(Licence, 'NULL') FROM Fancier ORDER BY ID");
    std::string out;
    while (st.executeStep()) {
        out += st.getColumn(0).getString() + ";";
    }
    return out;
}

void addFanciers(Database& db, const std::vector<const char*>& names) {
    int id = 1;
    for (const char* name : names) {
        if (name) {
            db.execute("INSERT INTO Fancier (ID, name, Licence) VALUES (?, ?, 'old')", id, name);
        } else {
            db.execute("INSERT INTO Fancier (ID, Licence) VALUES (?, 'old')", id);
        }
        ++id;
    }
}

constexpr const char* upperNames = "UPDATE Fancier SET Licence = computed_value(ID, 0) WHERE ID "
                                   ">= ? AND computed_row(ID, name)";

} // namespace

// Each row is computed once, in key order, and written right after with its own values;
// a row the computation keeps is left as it was.
TEST(RowComputation, WritesEachRowFromItsOwnValues) {
    test::TempDatabase temp;
    auto& db = temp.db();
    addFanciers(db, {"anna", "keep", nullptr, "bert"});
    UpperNames upper;
    EXPECT_EQ(upper.run(db, upperNames, {int64_t{1}}), 3);
    EXPECT_EQ(licences(db), "ANNA;old;NULL;BERT;");
    EXPECT_EQ(upper.seen, (std::vector<int64_t>{1, 2, 3, 4}));
}

// What the computation throws stops the statement and comes out as it was thrown; the
// functions answer nothing outside a run.
TEST(RowComputation, PassesOnWhatTheComputationThrows) {
    test::TempDatabase temp;
    auto& db = temp.db();
    addFanciers(db, {"anna", "fail", "bert"});
    UpperNames upper;
    try {
        upper.run(db, upperNames, {int64_t{1}});
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot compute 2");
    }
    EXPECT_EQ(upper.seen, (std::vector<int64_t>{1, 2}));
    EXPECT_THROW(db.execute("UPDATE Fancier SET Licence = computed_value(ID, 0)"),
                 SQLite::Exception);
    EXPECT_THROW(db.execute("UPDATE Fancier SET Licence = 'x' WHERE computed_row(ID, name)"),
                 SQLite::Exception);
}

// A statement that visits the rows out of key order is refused rather than computed
// wrongly.
TEST(RowComputation, RefusesRowsOutOfKeyOrder) {
    test::TempDatabase temp;
    auto& db = temp.db();
    addFanciers(db, {"anna", "bert"});
    UpperNames upper;
    EXPECT_THROW(upper.run(db, "UPDATE Fancier SET Licence = computed_value(3 - ID, 0) WHERE "
                               "computed_row(3 - ID, name)"),
                 std::logic_error);
}
