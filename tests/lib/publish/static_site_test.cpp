#include "lib/core/errors.h"
#include "lib/live/live_assets.h"
#include "lib/publish/site_manifest.h"
#include "lib/publish/static_site.h"
#include "published_race.h"
#include "support/file_servers.h"
#include "support/test_database.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using zephra::test::readText;
using namespace zephra;
using namespace zephra::publish;

namespace {

std::set<std::string> pathsOf(const std::vector<SiteFile>& files) {
    std::set<std::string> paths;
    for (const auto& file : files) {
        paths.insert(file.path);
    }
    return paths;
}

const SiteFile& fileAt(const std::vector<SiteFile>& files, const std::string& path) {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const SiteFile& file) { return file.path == path; });
    if (found == files.end()) {
        throw std::runtime_error("no " + path);
    }
    return *found;
}

class StaticSiteTest : public testing::Test {
protected:
    test::PublishedRace race;
};

} // namespace

// The site holds the server's pages with links relative to each page, so that it works in
// any folder of its host; the race page carries its first rows and where its data lies.
TEST_F(StaticSiteTest, HoldsThePagesWithRelativeLinksAndTheRacesDataFiles) {
    const auto id = race.addClocking(0, "R1", "110000");
    const auto files = liveSiteFiles(race.db());
    const auto rowsFile =
        race.apiFolder() + "rows/" + std::to_string(id / siteRowsFileIds) + ".json";
    EXPECT_EQ(
        pathsOf(files),
        (std::set<std::string>{"index.html", "static/live.css", "static/live.js", "static/icon.svg",
                               "api/races.json", race.raceFolder() + "index.html",
                               race.apiFolder() + "order.json", rowsFile}));
    EXPECT_EQ(fileAt(files, "static/live.js").content, live::liveScript());
    const auto& index = fileAt(files, "index.html").content;
    EXPECT_NE(index.find(R"(href="race/)" + std::to_string(race.race) + R"(/index.html")"),
              std::string::npos);
    EXPECT_NE(index.find(R"(href="static/live.css")"), std::string::npos);
    EXPECT_EQ(index.find("href=\"/"), std::string::npos) << index;

    const auto& page = fileAt(files, race.raceFolder() + "index.html").content;
    EXPECT_NE(page.find("Orléans &lt;1&gt;"), std::string::npos);
    EXPECT_NE(page.find("Jan &quot;Bull&quot; &lt;b&gt;"), std::string::npos);
    EXPECT_NE(page.find(R"(src="../../static/live.js")"), std::string::npos);
    EXPECT_NE(page.find(R"(<a href="../../index.html">)"), std::string::npos);
    EXPECT_NE(page.find(R"(data-site="../../)" + race.apiFolder() + R"(order.json")"),
              std::string::npos);
    EXPECT_EQ(page.find("href=\"/"), std::string::npos) << page;
    EXPECT_EQ(page.find("?category="), std::string::npos); // the server's lists alone
    EXPECT_NE(page.find(R"(<script type="application/json" id="race-data"></script>)"),
              std::string::npos);

    // The order names the rows file with the version that file carries; a row's place is
    // its position in the order, so the rows file does not hold it.
    const auto& order = fileAt(files, race.apiFolder() + "order.json").content;
    const auto& rows = fileAt(files, rowsFile).content;
    EXPECT_NE(order.find(R"("order":[)" + std::to_string(id) + "]"), std::string::npos) << order;
    const auto rowsVersion = rows.substr(0, rows.find(','));
    ASSERT_EQ(rowsVersion.rfind(R"({"version":)", 0), 0u) << rows;
    EXPECT_NE(order.find(R"({"file":"rows/)" + std::to_string(id / siteRowsFileIds) +
                         R"(.json","version":)" + rowsVersion.substr(11) + "}"),
              std::string::npos)
        << order;
    EXPECT_NE(rows.find(R"("ring":"R1")"), std::string::npos);
    EXPECT_EQ(rows.find(R"("place")"), std::string::npos) << rows;
}

// What a change sends: a new clocking its race's rows file, order and page and the race
// list (its count); a clocking whose velocity moves it its own rows file, the order and
// the page, not the rows files of the clockings it passes. An unchanged database gives
// the same bytes.
TEST_F(StaticSiteTest, AChangeTouchesOnlyTheRowsFileOfItsClocking) {
    const auto first = race.addClocking(0, "R1", "110000");
    const auto second = race.addClocking(1, "R2", "113000");
    // The second clocking in the next rows file, as a season's later clockings are.
    race.db().execute("UPDATE Clocks SET ID = ? WHERE ID = ?", second + siteRowsFileIds, second);
    const auto rowsFile = [&](int64_t id) {
        return race.apiFolder() + "rows/" + std::to_string(id / siteRowsFileIds) + ".json";
    };
    const auto changedBy = [&](const std::function<void()>& change) {
        const auto before = liveSiteFiles(race.db());
        EXPECT_EQ(liveSiteFiles(race.db()), before);
        SiteManifest manifest;
        for (const auto& file : before) {
            manifest.sent(file);
        }
        change();
        const auto after = liveSiteFiles(race.db());
        std::set<std::string> changed;
        for (const SiteFile* file : manifest.changedFiles(after)) {
            changed.insert(file->path);
        }
        return changed;
    };

    int64_t third = 0;
    const auto added = changedBy([&] { third = race.addClocking(2, "R3", "120000"); });
    EXPECT_EQ(added, (std::set<std::string>{"index.html", "api/races.json",
                                            race.raceFolder() + "index.html",
                                            race.apiFolder() + "order.json", rowsFile(third)}));
    ASSERT_NE(rowsFile(third), rowsFile(first));
    // The fastest clocking corrected to the slowest: it passes the others.
    EXPECT_EQ(changedBy([&] {
                  race.db().execute("UPDATE Clocks SET snelheid = snelheid / 10 WHERE ID = ?",
                                    first);
              }),
              (std::set<std::string>{race.raceFolder() + "index.html",
                                     race.apiFolder() + "order.json", rowsFile(first)}));
}

TEST_F(StaticSiteTest, WritesAFileOnlyWhenItsContentChanged) {
    test::TempFolder folder;
    race.addClocking(0, "R1", "110000");
    const auto files = liveSiteFiles(race.db());
    EXPECT_EQ(writeSiteFolder(files, folder.path()).size(), files.size());
    for (const auto& file : files) {
        EXPECT_EQ(readText(folder.path() / file.path), file.content) << file.path;
    }
    EXPECT_TRUE(writeSiteFolder(files, folder.path()).empty());

    // A file changed or removed behind its back is written again.
    std::ofstream(folder.path() / "static/live.css") << "changed";
    std::filesystem::remove(folder.path() / "index.html");
    race.addClocking(1, "R2", "113000");
    const auto written = writeSiteFolder(liveSiteFiles(race.db()), folder.path());
    EXPECT_EQ(
        std::set<std::string>(written.begin(), written.end()),
        (std::set<std::string>{"static/live.css", "index.html", "api/races.json",
                               race.raceFolder() + "index.html", race.apiFolder() + "order.json",
                               race.apiFolder() + "rows/0.json"}));
    EXPECT_EQ(readText(folder.path() / "static/live.css"), live::liveStyleSheet());
    // Nothing is left beside the files.
    EXPECT_EQ(test::filesIn(folder.path() / "static"),
              (std::set<std::string>{"live.css", "live.js", "icon.svg"}));
}

TEST(SitePathTest, TakesOnlyPlainPathsInsideTheSite) {
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"index.html", true},
        {"race/12/index.html", true},
        {"", false},
        {"/etc/passwd", false},
        {"../index.html", false},
        {"race/../../x", false},
        {"race//index.html", false},
        {"race/", false},
        {"./index.html", false},
        {"race\\x", false},
        {"a\nb", false},
        {"..", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSitePath(c.path), c.inside) << c.path;
    }
}

TEST(SitePathTest, AFileOutsideTheSiteIsNotWritten) {
    test::TempFolder folder;
    EXPECT_THROW(writeSiteFolder({{"../outside.html", "x"}}, folder.path() / "site"), UserError);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside.html"));
}

TEST(SiteManifestTest, KeepsWhatWasSentAndSendsAgainWhatItCannotRead) {
    test::TempFolder folder;
    const std::vector<SiteFile> files{{"index.html", "<p>1</p>"}, {"api/races.json", "[]"}};
    SiteManifest manifest;
    EXPECT_EQ(manifest.changedFiles(files).size(), 2u);
    manifest.sent(files[0]);
    manifest.sent(files[1]);
    manifest.save(folder / "state/manifest");
    const auto loaded = SiteManifest::load(folder / "state/manifest");
    EXPECT_EQ(loaded, manifest);
    EXPECT_TRUE(loaded.changedFiles(files).empty());

    // A damaged line or one naming a path outside the site is left out: its file is sent.
    std::ofstream(folder / "state/manifest")
        << SiteManifest::contentHash("[]") << "  api/races.json\n"
        << "0123  index.html\n"
        << SiteManifest::contentHash("x") << "  ../x\n";
    const auto damaged = SiteManifest::load(folder / "state/manifest");
    EXPECT_EQ(damaged.hashes().size(), 1u);
    const auto changed = damaged.changedFiles(files);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->path, "index.html");
    EXPECT_TRUE(SiteManifest::load(folder / "missing").hashes().empty());
}
