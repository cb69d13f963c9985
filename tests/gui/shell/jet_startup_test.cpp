#include "gui/shell/jet_startup.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/db/database.h"
#include "lib/jet/jet_conversion.h"
#include "support/jet_writer.h"
#include "support/test_database.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(JetStartup, TheQuestionConvertsOnYesAndLeavesTheFileOnNoOrFailure) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::optional<MessageAnswer> answer; // nullopt: no question expected
        bool opens;
        bool converted;
        const char* lastMessageSays;
    };
    const auto jetClub = [](const std::filesystem::path& file) {
        test::writeJet(file, test::olderShapeClubDatabase(test::JetVersion::Jet4));
    };
    const Case cases[] = {
        {"yes", jetClub, MessageAnswer::Yes, true, true, "Fancier 8"},
        {"no", jetClub, MessageAnswer::No, false, false, "was not converted"},
        {"yes on a damaged file",
         [&](const std::filesystem::path& file) {
             jetClub(file);
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
         },
         MessageAnswer::Yes, false, false, "cannot be converted"},
        {"a database of this program", [](const auto& file) { Database db(file); }, std::nullopt,
         true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder / "zephra.mdb";
        c.make(file);
        const auto original = readFile(file);
        ScriptedMessenger messages;
        if (c.answer) {
            messages.queue(*c.answer);
        }
        EXPECT_EQ(offerJetConversion(nullptr, file), c.opens);
        if (!c.answer) {
            EXPECT_TRUE(messages.requests().empty());
            continue;
        }
        ASSERT_EQ(messages.requests().size(), 2u);
        EXPECT_EQ(messages.requests().front().buttons, MessageButtons::YesNo);
        EXPECT_NE(messages.lastText().indexOf(c.lastMessageSays), -1)
            << messages.lastText().toStdString();
        const auto kept = folder / "zephra-jet.mdb";
        if (c.converted) {
            EXPECT_TRUE(readFile(kept) == original);
            Database db(file);
            EXPECT_EQ(db.queryInt("SELECT count(*) FROM Fancier"), 8);
        } else {
            EXPECT_TRUE(readFile(file) == original) << "the Jet file changed";
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
    }
}
