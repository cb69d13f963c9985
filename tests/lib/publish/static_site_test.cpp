#include "lib/core/errors.h"
#include "lib/live/live_assets.h"
#include "lib/publish/site_manifest.h"
#include "lib/publish/static_site.h"
#include "published_race.h"
#include "support/test_database.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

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

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StaticSiteTest : public testing::Test {
protected:
    test::PublishedRace race;
};

} // namespace

// The site lies at the addresses the live server answers, and its pages are the server's.
TEST_F(StaticSiteTest, HoldsThePagesJsonAndWebFilesAtTheServersAddresses) {
    race.addClocking(0, "R1", "110000");
    const auto files = liveSiteFiles(race.db());
    EXPECT_EQ(
        pathsOf(files),
        (std::set<std::string>{"index.html", "static/live.css", "static/live.js", "static/icon.svg",
                               "api/races.json", race.raceFolder() + "index.html",
                               race.apiFolder() + "results.json", race.apiFolder() + "rows.json"}));
    EXPECT_EQ(fileAt(files, "static/live.js").content, live::liveScript());
    const auto& page = fileAt(files, race.raceFolder() + "index.html").content;
    EXPECT_NE(page.find("Orléans &lt;1&gt;"), std::string::npos);
    EXPECT_NE(page.find("Jan &quot;Bull&quot; &lt;b&gt;"), std::string::npos);
    EXPECT_NE(fileAt(files, "index.html").content.find("href=\"/race/" + std::to_string(race.race)),
              std::string::npos);
    // The page's version is the one its rows carry, so that its script takes them as current.
    const auto& rows = fileAt(files, race.apiFolder() + "rows.json").content;
    const auto version =
        std::to_string(contentVersion(fileAt(files, race.apiFolder() + "results.json").content));
    EXPECT_NE(page.find(version), std::string::npos);
    EXPECT_EQ(rows.rfind("{\"version\":" + version + ",", 0), 0u) << rows;
    EXPECT_NE(rows.find("\"ring\":\"R1\""), std::string::npos);
}

// A clocking changes its race's page and JSON and the race list (its count), nothing
// else; a database that did not change gives the same bytes.
TEST_F(StaticSiteTest, AClockingChangesOnlyItsRacesFilesAndTheRaceList) {
    race.addClocking(0, "R1", "110000");
    const auto before = liveSiteFiles(race.db());
    EXPECT_EQ(liveSiteFiles(race.db()), before);

    race.addClocking(1, "R2", "113000");
    SiteManifest manifest;
    for (const auto& file : before) {
        manifest.sent(file);
    }
    const auto after = liveSiteFiles(race.db());
    std::set<std::string> changed;
    for (const SiteFile* file : manifest.changedFiles(after)) {
        changed.insert(file->path);
    }
    EXPECT_EQ(changed, (std::set<std::string>{
                           "index.html", "api/races.json", race.raceFolder() + "index.html",
                           race.apiFolder() + "results.json", race.apiFolder() + "rows.json"}));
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
                               race.raceFolder() + "index.html", race.apiFolder() + "results.json",
                               race.apiFolder() + "rows.json"}));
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
