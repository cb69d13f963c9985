/*
 * Tests offerJetConversion, the startup step that, given the path of the database to open, may ask
 * the operator through the messenger whether to convert an older Jet file, and then reports what
 * happened. Each test builds a file in a fresh temporary folder: a club database written by
 * writeJet, a truncated copy of one, a database of this program, or a Jet file with unrelated
 * tables. It then queues the scripted answers and calls offerJetConversion with no parent. It
 * checks the return value, the requests the ScriptedMessenger recorded, and the files left beside
 * the path. After a conversion the Jet original is expected as zephra-jet.mdb; otherwise the file
 * at the path must be byte-for-byte what it was.
 */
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
#include <sstream>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Returns the file's whole content read in binary, so two snapshots of a file can be compared with
// ==.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

// Each case gives how the file is made, the answer queued (nullopt when no question may be asked),
// the expected return of offerJetConversion, whether a conversion should have happened, and a
// fragment the last message must contain.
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
        {"yes", jetClub, MessageAnswer::Yes, true, true, "Fancier: 8 rows"},
        {"no", jetClub, MessageAnswer::No, false, false, "was not converted"},
        {"yes on a damaged file",
         [&](const std::filesystem::path& file) {
             // Cutting the last 100 bytes off a valid club file leaves a damaged Jet file. The Yes
             // answer must then end in a "cannot be converted" message, with the file unchanged
             // and no copy kept.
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
        // The original bytes are read before the call, so every outcome can be compared with the
        // file as it was.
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
        // Exactly two requests are expected: the Yes/No question first, then the message telling
        // the outcome, which is what lastText returns.
        ASSERT_EQ(messages.requests().size(), 2u);
        EXPECT_EQ(messages.requests().front().buttons, MessageButtons::YesNo);
        EXPECT_NE(messages.lastText().indexOf(c.lastMessageSays), -1)
            << messages.lastText().toStdString();
        // On Yes the original is kept as zephra-jet.mdb with the same bytes, and zephra.mdb now
        // opens as a Database holding the club sample's 8 Fancier rows.
        const auto kept = folder / "zephra-jet.mdb";
        if (c.converted) {
            EXPECT_TRUE(readFile(kept) == original);
            Database db(file);
            EXPECT_EQ(db.queryInt("SELECT count(*) FROM Fancier"), 8);
        } else {
            // On No or on failure the Jet file must be left as it was and no zephra-jet.mdb may
            // appear.
            EXPECT_TRUE(readFile(file) == original) << "the Jet file changed";
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
    }
}

namespace {

// A Jet file of some other program: none of the club's tables.
void otherProgramsFile(const std::filesystem::path& file) {
    // One table, Invoices, with one row (1, "Acme"); none of the club's tables are present.
    test::JetDatabase other;
    other.tables.push_back({"Invoices",
                            {{"Number", test::JetType::Long}, {"Customer", test::JetType::Text}},
                            {{std::int64_t{1}, std::string("Acme")}}});
    test::writeJet(file, other);
}

} // namespace

// First Yes answers the conversion question. Because the file has none of the club tables, a
// second Yes/No question follows, starting with noClubTables and a full stop. Its answer decides
// the return value and whether zephra-jet.mdb exists. The third request is the outcome message.
TEST(JetStartup, AFileWithoutTheClubTablesIsAskedAboutFirst) {
    const struct {
        const char* name;
        MessageAnswer second;
        bool converted;
    } cases[] = {{"no", MessageAnswer::No, false}, {"yes", MessageAnswer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder / "zephra.mdb";
        otherProgramsFile(file);
        ScriptedMessenger messages;
        messages.queue(MessageAnswer::Yes);
        messages.queue(c.second);
        EXPECT_EQ(offerJetConversion(nullptr, file), c.converted);
        ASSERT_EQ(messages.requests().size(), 3u);
        const auto& question = messages.requests()[1];
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.startsWith(QString(noClubTables) + "."))
            << question.text.toStdString();
        EXPECT_EQ(std::filesystem::exists(folder / "zephra-jet.mdb"), c.converted);
        if (c.converted) {
            EXPECT_NE(messages.lastText().indexOf(noClubTables), -1);
        }
    }
}

// Builds the expected summary by converting a copy with convertJetDatabase and describeConversion
// directly. Every line of it must appear in the message offerJetConversion shows. The summary must
// be longer than 20 lines, and no "more changes" text may stand in for the rest.
TEST(JetStartup, TheSummaryShowsEveryLine) {
    test::TempFolder folder;
    const auto file = folder / "zephra.mdb";
    test::writeJet(file, test::olderShapeClubDatabase(test::JetVersion::Jet4));
    const auto copy = folder / "copy.mdb";
    std::filesystem::copy_file(file, copy);
    const auto expected = describeConversion(convertJetDatabase(copy, folder / "copy.db"));
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Yes);
    ASSERT_TRUE(offerJetConversion(nullptr, file));
    const std::string shown = messages.lastText().toStdString();
    std::istringstream lines(expected);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_NE(shown.find(line), std::string::npos) << line;
    }
    EXPECT_GT(count, 20) << "more lines than the dialog once showed";
    EXPECT_EQ(shown.find("more changes"), std::string::npos);
}
