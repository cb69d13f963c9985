/*
 * Tests the fancier store against a temporary database: writing with licence checks and field
 * cleaning, reading back by id, the listed orders, lookup by name prefix and the licence-free
 * check. A fixture gives each test a fresh database, with helpers that add a fancier by licence
 * and name and count the rows. Each test builds its own rows through these helpers before calling
 * the function under test.
 */
#include "lib/core/errors.h"
#include "lib/masterdata/fanciers.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::masterdata;

namespace {

class FancierTest : public ::testing::Test {
protected:
    // Returns the id that writeFancier gives the new row, which later steps use for updates and
    // lookups.
    int64_t add(const std::string& licence, const std::string& name) {
        Fancier f;
        f.licence = licence;
        f.name = name;
        return writeFancier(t.db(), f);
    }
    int64_t count() { return *t.db().queryInt("SELECT count(*) FROM Fancier"); }

    test::TempDatabase t;
};

} // namespace

TEST_F(FancierTest, LicenceRefusals) {
    const int64_t first = add("B-123", "Peeters");
    struct Case {
        const char* name;
        int64_t id; // 0: a new fancier
        const char* licence;
        const char* message; // nullptr: stored
    };
    // Refused cases must throw a UserError with that message and the title Licence. The check
    // trims blanks and ignores case, so " b-123 " clashes with B-123, while a fancier may keep its
    // own licence in any case.
    const Case cases[] = {
        {"empty licence", 0, "", noLicenceMessage},
        {"blank licence", 0, "   ", noLicenceMessage},
        {"same licence", 0, "B-123", licenceExistsMessage},
        {"other case and blanks", 0, " b-123 ", licenceExistsMessage},
        {"own licence on update", first, "B-123", nullptr},
        {"own licence in other case", first, "b-123", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted per case: a refusal must add nothing, and an accepted update of the first
        // fancier must not add a row either.
        const int64_t before = count();
        Fancier f;
        f.id = c.id;
        f.licence = c.licence;
        f.name = "Somebody";
        if (c.message == nullptr) {
            EXPECT_EQ(writeFancier(t.db(), f), c.id);
        } else {
            try {
                writeFancier(t.db(), f);
                // Reached only if writeFancier returned instead of throwing.
                ADD_FAILURE() << "accepted";
            } catch (const UserError& e) {
                EXPECT_STREQ(e.what(), c.message);
                EXPECT_EQ(e.title(), "Licence");
            }
        }
        EXPECT_EQ(count(), before);
    }
}

TEST_F(FancierTest, UpdatingToAnotherFanciersLicenceChangesNothing) {
    add("A1", "Aerts");
    const int64_t second = add("B2", "Bosmans");
    Fancier f = fancierById(t.db(), second);
    f.licence = "a1";
    f.name = "Changed";
    // A1 belongs to the first fancier and the comparison ignores case, so the write is refused;
    // the reads after it show the name change was not stored either.
    EXPECT_THROW(writeFancier(t.db(), f), UserError);
    EXPECT_EQ(fancierById(t.db(), second).name, "Bosmans");
    EXPECT_EQ(fancierById(t.db(), second).licence, "B2");
}

TEST_F(FancierTest, FieldsStoredCleanedAndBlankAsOneSpace) {
    Fancier f;
    // Split into two literals because a hex escape takes every hex digit after it, and 7 would
    // join the escape. The control byte and the tab below each come back as one space, and the
    // licence's outer blanks are trimmed.
    f.licence = "  L\x01"
                "7 ";
    f.name = "Jan\tJanssens"; // a tab (code 9) is a control character
    f.city = "";
    f.club = "   ";
    f.province = " Antwerpen";
    f.federation = "KBDB";
    f.nationality = "BE";
    f.country = "Belgium";
    const int64_t id = writeFancier(t.db(), f);
    const Fancier stored = fancierById(t.db(), id);
    EXPECT_EQ(stored.licence, "L 7");
    EXPECT_EQ(stored.name, "Jan Janssens");
    // Empty and blank fields both come back as one space, while province keeps its leading blank,
    // unlike the licence.
    EXPECT_EQ(stored.city, " ");
    EXPECT_EQ(stored.club, " ");
    EXPECT_EQ(stored.province, " Antwerpen");
    EXPECT_EQ(stored.federation, "KBDB");
    EXPECT_EQ(stored.nationality, "BE");
    EXPECT_EQ(stored.country, "Belgium");
    // The street address is not the screen's: it stays as it was.
    EXPECT_FALSE(t.db().queryText("SELECT adress FROM Fancier WHERE ID = ?", id).has_value());
}

TEST_F(FancierTest, UpdateOfAVanishedFancierAddsIt) {
    const int64_t id = add("X1", "Gone");
    t.db().execute("DELETE FROM Fancier WHERE ID = ?", id);
    Fancier f;
    f.id = id;
    f.licence = "X1";
    f.name = "Back";
    // The row for this id is gone, so the write adds a row; the test asks only for a nonzero id,
    // not the old one.
    const int64_t again = writeFancier(t.db(), f);
    EXPECT_NE(again, 0);
    EXPECT_EQ(fancierById(t.db(), again).name, "Back");
}

TEST_F(FancierTest, OrderAndPosition) {
    const int64_t c = add("3", "Claes");
    const int64_t a = add("1", "aerts");
    const int64_t b = add("2", "Bosmans");
    const auto list = openFanciers(t.db());
    ASSERT_EQ(list.size(), 3u);
    // 'aerts' sorts first though lower case and added second, so the list follows name, not
    // licence or insertion.
    EXPECT_EQ(list[0].id, a); // without regard to case
    EXPECT_EQ(list[1].id, b);
    EXPECT_EQ(list[2].id, c);
    EXPECT_EQ(indexOfFancier(list, c), 2u);
    // An id not in the list gives position 0, the same as the first entry.
    EXPECT_EQ(indexOfFancier(list, 999), 0u);
}

TEST_F(FancierTest, FindByNameIsALiteralPrefixMatch) {
    const int64_t peeters = add("1", "Peeters Jan");
    const int64_t percent = add("2", "50% Hok");
    const int64_t under = add("3", "De_Smet");
    const int64_t quote = add("4", "O'Brien");
    add("5", "Desmet");
    add("6", "500 Hok");
    struct Case {
        const char* text;
        int64_t expected;
    };
    // Matching ignores case and looks only at the start of the name. % and _ are taken literally,
    // so '50%' misses '500 Hok', 'De_' misses 'Desmet', and '%', '_' or an empty text find
    // nothing; no match gives 0.
    const Case cases[] = {
        {"Pee", peeters}, {"pee", peeters}, {"Peeters Jan", peeters},
        {"50%", percent}, {"De_", under},   {"O'", quote},
        {"eeters", 0},    {"Zz", 0},        {"%", 0},
        {"_", 0},         {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(findFancierByName(t.db(), c.text), c.expected);
    }
}

TEST_F(FancierTest, SeveralMatchesGiveTheFirstByName) {
    add("1", "Janssens Piet");
    const int64_t first = add("2", "Janssens Avo");
    // 'Janssens Avo' comes before 'Janssens Piet' by name, so it wins though added later.
    EXPECT_EQ(findFancierByName(t.db(), "Janssens"), first);
}

TEST_F(FancierTest, DistanceScreenOrderIsNameThenLicence) {
    // Both 'Same' fanciers tie on name and are then ordered by licence, A before B; 'Zeta' is last
    // despite licence '0' because name is compared first.
    const int64_t b = add("B", "Same");
    const int64_t a = add("A", "Same");
    const int64_t z = add("0", "Zeta");
    const auto list = fanciersByNameAndLicence(t.db());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, a);
    EXPECT_EQ(list[1].id, b);
    EXPECT_EQ(list[2].id, z);
}

TEST(LicenceIsFree, OwnOtherAndUnknownLicence) {
    test::TempDatabase t;
    auto& db = t.db();
    // Rows go in by raw SQL with bound values, so the quote in AB'12 reaches licenceIsFree
    // unchanged.
    db.execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)", "AB'12", "First");
    const auto first = db.lastInsertId();
    db.execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)", "CD34", "Second");
    const auto second = db.lastInsertId();

    // The third argument is the fancier being edited: its own licence counts as free, another
    // fancier's does not.
    EXPECT_TRUE(licenceIsFree(db, "AB'12", first));
    EXPECT_FALSE(licenceIsFree(db, "AB'12", second));
    EXPECT_FALSE(licenceIsFree(db, "cd34", first)) << "compared without regard to case";
    EXPECT_TRUE(licenceIsFree(db, "ZZ99", first));
}
