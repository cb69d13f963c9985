/*
 * Checks that saveSettings keeps a single Settings row: loadSettings gives nothing before any
 * save, the first save inserts the row and a later save overwrites its fields.
 */
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::masterdata;

TEST(SettingsRow, CreatedOnceThenUpdated) {
    test::TempDatabase t;
    EXPECT_FALSE(loadSettings(t.db()).has_value());
    saveSettings(t.db(), {"Club Title", " ", "25", "1234", "5678", "3"});
    saveSettings(t.db(), {"Club Title", "Second", "20", "1234", "5678", "1"});
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Settings"), 1);
    const auto row = loadSettings(t.db());
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->line2, "Second");
    EXPECT_EQ(row->validatie, "20");
    EXPECT_EQ(row->com, "1");
}
