/*
 * Tests importRace. A club database exports a race with exportRace, and a federation database
 * reads that file into one of its own races, matching fanciers by licence and pigeons and
 * clockings by ring. Each test checks what lands and what must not. Wrong passwords, cut or
 * damaged files, refused numbers and a failing insert all leave the four counted tables empty. The
 * last test reads only the header text of a file.
 */
#include "lib/core/errors.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/race_import.h"
#include "lib/exchange/rdt_file.h"
#include "support/test_database.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

using namespace zephra;
using namespace zephra::exchange;
using namespace zephra::test;

namespace {

// A club database that exports, and a federation database that imports into a race of
// its own.
class RaceImport : public testing::Test {
protected:
    // The club holds three entered pigeons: Peeters BE-1 with duivin 4, Peeters BE-2 and Janssens
    // BE-3. Only BE-1 and BE-3 have clockings, so an export carries 2 fanciers, 3 pigeons and 2
    // clockings.
    void SetUp() override {
        addSettings(club.db());
        const auto racepoint = addRacepoint(club.db());
        clubRace = addRace(club.db(), {.racepoint = racepoint});
        peeters = addFancier(club.db(), "Peeters Jan", "L123");
        janssens = addFancier(club.db(), "Janssens & Zn", "L456");
        addPigeon(club.db(), clubRace, peeters, "BE-1", std::string("3"), std::string("4"));
        addPigeon(club.db(), clubRace, peeters, "BE-2", std::string("3"));
        addPigeon(club.db(), clubRace, janssens, "BE-3", std::string("1"));
        addClocking(club.db(), {.race = clubRace,
                                .fancier = peeters,
                                .ring = "BE-1",
                                .afstand = 512345,
                                .snelheid = 1234567.5,
                                .wuur = "065432"});
        addClocking(club.db(), {.race = clubRace,
                                .fancier = janssens,
                                .ring = "BE-3",
                                .afstand = 498000,
                                .snelheid = 1100000.25,
                                .wuur = "071000"});

        // Club 9999 and province 0909 differ from the club's 1234 and 0101, so a test can tell
        // which side a value came from.
        addSettings(federation.db(), "9999", "0909");
        fedRacepoint = addRacepoint(federation.db(), "Orleans");
        // Another date than the club's race: the rows land in the race chosen here.
        fedRace = addRace(federation.db(), {.racepoint = fedRacepoint, .racedate = "160624"});
    }

    // The export password is exactly eight characters, so it is stored whole and import's default
    // matches it.
    std::filesystem::path exportClub() {
        return exportRace(club.db(), clubRace, folder.path(), "secret-p").file;
    }
    ImportResult import(const std::filesystem::path& file, std::string_view password = "secret-p") {
        return importRace(federation.db(), file, fedRace, password);
    }
    Database& fed() { return federation.db(); }

    // Every table an import may touch, counted.
    std::vector<int64_t> counts() {
        // The order is Fancier, Pigeons, Clocks, Distance, which the all-zero checks compare
        // against.
        return {countOf(fed(), "Fancier"), countOf(fed(), "Pigeons"), countOf(fed(), "Clocks"),
                countOf(fed(), "Distance")};
    }

    TempDatabase club;
    TempDatabase federation;
    TempFolder folder;
    int64_t clubRace = 0;
    int64_t fedRace = 0;
    int64_t fedRacepoint = 0;
    int64_t peeters = 0;
    int64_t janssens = 0;
};

using Rows = std::vector<std::vector<std::string>>;

// Reads every row of a query as strings, with NULL shown as <null>, so whole result sets from both
// databases compare with ==.
Rows rows(Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    Rows out;
    while (st.executeStep()) {
        std::vector<std::string> row;
        for (int i = 0; i < st.getColumnCount(); ++i) {
            row.push_back(st.getColumn(i).isNull() ? "<null>" : st.getColumn(i).getString());
        }
        out.push_back(row);
    }
    return out;
}

// The join to Fancier compares rows by name and licence, because row and fancier IDs differ
// between the two databases. vlucht is left out because each side holds its own race id.
const std::string clockColumns =
    "SELECT f.name, f.Licence, c.ring, c.afstand, c.Lossing, c.ldatum, c.neutral, c.regeling, "
    "c.rdatum, c.aftrek, c.adatum, c.klok, c.\"const\", c.cdatum, c.wuur, c.snelheid, "
    "c.kategorie, c.club, c.province, c.neutre FROM Clocks c JOIN Fancier f ON f.ID = "
    "c.Liefhebber ORDER BY c.ID";
const std::string pigeonColumns =
    "SELECT f.name, f.Licence, p.ring, p.kategorie, p.club, p.Province FROM Pigeons p "
    "JOIN Fancier f ON f.ID = p.Liefhebber ORDER BY p.rowid";

} // namespace

TEST_F(RaceImport, ExportedRaceArrivesWithTheSameRows) {
    const auto result = import(exportClub());
    // The header is the 20-character race text plus the 4-character club. Orleans  (150624) has 17
    // characters, so three blanks pad it, then comes 1234 from the club's settings, not the
    // federation's 9999.
    EXPECT_EQ(result.header, "Orleans  (150624)   1234");
    EXPECT_EQ(result.fanciers, 2);
    EXPECT_EQ(result.pigeons, 3);
    EXPECT_EQ(result.clockings, 2);
    // The federation has no distances yet, so each of the two clocking fanciers gets one Distance
    // row.
    EXPECT_EQ(result.distances, 2);

    EXPECT_EQ(rows(fed(), clockColumns), rows(club.db(), clockColumns));
    // The entered pigeons carry the exporting installation's club and province.
    EXPECT_EQ(rows(fed(), pigeonColumns), rows(club.db(), pigeonColumns));
    // Every inserted row points to fedRace, never to the club's race id.
    EXPECT_EQ(rows(fed(), "SELECT DISTINCT vlucht FROM Clocks UNION SELECT DISTINCT vlucht FROM "
                          "Pigeons"),
              Rows{{std::to_string(fedRace)}});
    // The NULL duivin of BE-2 and BE-3 arrives as a single blank, and BE-1 keeps its 4.
    EXPECT_EQ(rows(fed(), "SELECT duivin FROM Pigeons ORDER BY rowid"),
              (Rows{{"4"}, {" "}, {" "}}));
    // Fields an import does not write.
    EXPECT_EQ(rows(fed(), "SELECT count(*) FROM Clocks WHERE KlokID IS NOT NULL OR el_code IS "
                          "NOT NULL"),
              Rows{{"0"}});
}

TEST_F(RaceImport, ImportingTwiceAddsNothing) {
    const auto file = exportClub();
    import(file);
    const auto before = counts();
    // The second import finds every fancier, ring and distance already present, so it reports zero
    // for all four and adds no row.
    const auto again = import(file);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(again.fanciers + again.pigeons + again.clockings + again.distances, 0);
}

TEST_F(RaceImport, KnownFancierAndRingsMatchWithoutPaddingOrCase) {
    // Typed on this side: no trailing blanks, other capitals.
    const auto known = addFancier(fed(), "Peeters J.", "l123");
    addPigeon(fed(), fedRace, known, "be-1");
    addClocking(fed(), {.race = fedRace, .fancier = known, .ring = "be-1", .snelheid = 5.0});

    // Licence l123 matches the file's padded L123, and ring be-1 matches BE-1, regardless of case.
    // So Peeters, BE-1 and its clocking are not added again: 1 of 2 fanciers, 2 of 3 pigeons and 1
    // of 2 clockings are new.
    const auto result = import(exportClub());
    EXPECT_EQ(result.fanciers, 1); // only Janssens is new
    EXPECT_EQ(result.pigeons, 2);
    EXPECT_EQ(result.clockings, 1);
    // The existing rows keep this database's values.
    EXPECT_EQ(rows(fed(), "SELECT name FROM Fancier WHERE ID = " + std::to_string(known)),
              Rows{{"Peeters J."}});
    EXPECT_EQ(rows(fed(), "SELECT snelheid FROM Clocks WHERE ring = 'be-1'"), Rows{{"5.0"}});
    // New keys are stored without the file's padding.
    EXPECT_EQ(rows(fed(), "SELECT Licence, name FROM Fancier WHERE ID <> " + std::to_string(known)),
              (Rows{{"L456", "Janssens & Zn"}}));
    // be-1 is the federation's own row, and BE-2 and BE-3 follow in import order.
    EXPECT_EQ(rows(fed(), "SELECT ring FROM Pigeons ORDER BY rowid"),
              (Rows{{"be-1"}, {"BE-2"}, {"BE-3"}}));
}

// Three pigeons and three clockings of one unknown licence must share the single Fancier row
// created for the first of them.
TEST_F(RaceImport, UnknownFancierIsAddedOnceForAllHisRows) {
    const auto newcomer = addFancier(club.db(), "New Fancier", "L777");
    for (const char* ring : {"N1", "N2", "N3"}) {
        addPigeon(club.db(), clubRace, newcomer, ring);
        addClocking(club.db(), {.race = clubRace, .fancier = newcomer, .ring = ring});
    }
    import(exportClub());
    EXPECT_EQ(rows(fed(), "SELECT count(*) FROM Fancier WHERE Licence = 'L777'"), Rows{{"1"}});
    EXPECT_EQ(rows(fed(), "SELECT count(*) FROM Clocks c JOIN Fancier f ON f.ID = c.Liefhebber "
                          "WHERE f.Licence = 'L777'"),
              Rows{{"3"}});
    EXPECT_EQ(rows(fed(), "SELECT count(*) FROM Pigeons p JOIN Fancier f ON f.ID = p.Liefhebber "
                          "WHERE f.Licence = 'L777'"),
              Rows{{"3"}});
}

// Janssens already has distance 1 to the federation's racepoint, and import keeps it. Peeters gets
// the 512345 from his clocking.
TEST_F(RaceImport, MissingDistanceIsAddedAndAnExistingOneKept) {
    const auto known = addFancier(fed(), "Janssens", "L456");
    fed().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 1)",
                  fedRacepoint, known);
    import(exportClub());
    EXPECT_EQ(rows(fed(), "SELECT f.Licence, d.Racepoint, d.Distance FROM Distance d JOIN Fancier "
                          "f ON f.ID = d.Fancier ORDER BY f.Licence"),
              (Rows{{"L123", std::to_string(fedRacepoint), "512345"},
                    {"L456", std::to_string(fedRacepoint), "1"}}));
}

TEST_F(RaceImport, WrongPasswordWritesNothing) {
    const auto file = exportClub();
    // Each variant differs from the stored secret-p: longer, shorter, other case, empty, and
    // secret-pass. The last one's first eight characters match, but its extra characters still
    // refuse it. The message quotes the file's header text.
    for (const char* typed : {"secret-pa", "secret-", "SECRET-P", "", "secret-pass"}) {
        try {
            import(file, typed);
            ADD_FAILURE() << typed;
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "No valid paswoord in the file from Orleans  (150624)   1234");
        }
    }
    // Five refusals leave all four tables empty.
    EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0}));
}

TEST_F(RaceImport, TypedCharactersTheFileCannotHoldMatchNothing) {
    // A file whose password was stored with every character lost as "?".
    RdtFile data;
    data.header.raceText = "Orleans  (150624)";
    data.header.club = "1234";
    data.pigeons.push_back({"Peeters", "L123", "3", " ", "BE-1", "1234", "0101"});
    // The stored password is eight question marks.
    const std::string bytes = serializeRdt(data, "????????");
    std::ofstream(folder / "q.rdt", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // These characters must not match the stored question marks, although the file's own comment
    // says such characters are lost as ?. Typing the eight literal ? characters does match.
    const std::string eightJapanese = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88"
                                      "\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F";
    EXPECT_THROW(import(folder / "q.rdt", eightJapanese), UserError);
    EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0}));
    // Only the matching password lets the single pigeon record in.
    EXPECT_EQ(import(folder / "q.rdt", "????????").pigeons, 1);
}

TEST_F(RaceImport, PaddingBytesAreCleanedFromEveryField) {
    // Fields padded with NUL bytes, as another writer may leave them.
    const auto padded = [](std::string text, std::size_t width) {
        text.resize(width, '\0');
        return text;
    };
    RdtFile data;
    data.header.raceText = padded("Orleans", 20);
    data.header.club = padded("12", 4);
    data.pigeons.push_back({padded("Peeters Jan", 50), padded("L123", 10), "3",
                            std::string(1, '\0'), padded("BE-1", 20), padded("12", 4),
                            padded("01", 4)});
    RdtClockRecord c;
    c.name = padded("Peeters Jan", 50);
    c.licence = padded("L123", 10);
    c.afstand = 512345;
    for (auto* time : {&c.lossing, &c.ldatum, &c.neutral, &c.regeling, &c.rdatum, &c.aftrek,
                       &c.adatum, &c.klok, &c.arrival, &c.cdatum, &c.wuur, &c.neutre}) {
        *time = padded("0830", 6);
    }
    c.snelheid = 1000.0;
    c.ring = padded("BE-1", 20);
    c.kategorie = "3";
    c.duivin = std::string(1, '\0');
    c.club = padded("12", 4);
    c.province = padded("01", 4);
    data.clockings.push_back(c);
    const std::string bytes = serializeRdt(data, "secret-p");
    std::ofstream(folder / "nul.rdt", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    // A ring typed here before: the file's ring must match it.
    const auto known = addFancier(fed(), "Peeters Jan", "L123");
    addPigeon(fed(), fedRace, known, "BE-1");
    const auto result = import(folder / "nul.rdt");
    // The header still has 24 characters: Orleans with its 13 NUL bytes shown as blanks, then 12
    // and two blanks.
    EXPECT_EQ(result.header, "Orleans" + std::string(13, ' ') + "12  ");
    EXPECT_EQ(result.fanciers, 0);
    EXPECT_EQ(result.pigeons, 0);
    // Stored values lose their NUL padding, and the one-NUL duivin becomes a single blank.
    EXPECT_EQ(rows(fed(), "SELECT ring, Lossing, neutre, duivin, club, province FROM Clocks"),
              (Rows{{"BE-1", "0830", "0830", " ", "12", "01"}}));
    // Joins every text column and searches it for char(0); no row may contain one.
    EXPECT_EQ(rows(fed(), "SELECT count(*) FROM Clocks WHERE instr(ring || Lossing || ldatum || "
                          "neutral || regeling || rdatum || aftrek || adatum || klok || \"const\" "
                          "|| cdatum || wuur || kategorie || duivin || club || province || neutre, "
                          "char(0)) > 0"),
              Rows{{"0"}});
}

// Each case follows a sound clocking with a bad second one. The error names its 1-based position
// and its ring, and even the sound clocking is not imported.
TEST_F(RaceImport, DistancesAndVelocitiesNoComputationGivesAreRefused) {
    const struct {
        int32_t afstand;
        double snelheid;
        const char* what;
    } cases[] = {
        {-1, 1000.0, "the distance -1 m"},
        {512345, std::numeric_limits<double>::infinity(), "the velocity inf"},
        {512345, -std::numeric_limits<double>::infinity(), "the velocity -inf"},
        {512345, std::numeric_limits<double>::quiet_NaN(), "the velocity nan"},
        {512345, -0.5, "the velocity -0.5"},
    };
    for (const auto& c : cases) {
        RdtFile data;
        data.header.raceText = "Orleans";
        RdtClockRecord good;
        good.name = "Peeters";
        good.licence = "L123";
        good.ring = "BE-1";
        good.snelheid = 1000.0;
        RdtClockRecord bad = good;
        bad.ring = "BE-2";
        bad.afstand = c.afstand;
        bad.snelheid = c.snelheid;
        data.clockings = {good, bad};
        const std::string bytes = serializeRdt(data, "secret-p");
        const auto file = folder / "numbers.rdt";
        // trunc makes each case fully replace the previous file.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        try {
            import(file);
            ADD_FAILURE() << c.what;
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), "The file " + file.string() +
                                    " is damaged: clocking 2 (ring BE-2) "
                                    "gives " +
                                    c.what + ". Nothing was imported.");
        }
        EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0})) << c.what;
    }
}

TEST_F(RaceImport, TruncatedFileWritesNothing) {
    // The sizes cut the file at these points: one byte short; 174 bytes short, which is one
    // clocking by the layout test's offsets; two bytes into the clock count that follows the
    // 36-byte header-plus-count and three 90-byte pigeon records; inside the first pigeon record;
    // inside the header.
    const std::string bytes = readFileBytes(exportClub());
    const auto cut = folder / "cut.rdt";
    // Cut inside the clockings: the entered pigeons before the cut are whole, yet none of
    // them may be added.
    for (std::size_t size : {bytes.size() - 1, bytes.size() - 174, std::size_t{36 + 90 * 3 + 2},
                             std::size_t{50}, std::size_t{10}}) {
        {
            // The inner block closes the stream so the cut file is flushed before import reads it.
            std::ofstream out(cut, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(size));
        }
        EXPECT_THROW(import(cut), UserError) << size;
        EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0})) << size;
    }
}

TEST_F(RaceImport, FailureHalfWayRollsEverythingBack) {
    // The trigger aborts the insert of BE-3's clocking, the second in the file. The zero counts
    // show that rows already written by the same import are undone.
    fed().execute("CREATE TRIGGER refuse AFTER INSERT ON Clocks WHEN NEW.ring = 'BE-3' BEGIN "
                  "SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_ANY_THROW(import(exportClub()));
    EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0}));
}

TEST_F(RaceImport, UnknownRaceOrMissingFileIsRefused) {
    const auto file = exportClub();
    try {
        // fedRace + 50 names no race in the federation database.
        importRace(fed(), file, fedRace + 50, "secret-p");
        ADD_FAILURE();
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "No Race selected");
    }
    EXPECT_THROW(import(folder / "none.rdt"), UserError);
    // A folder is refused like a missing file.
    EXPECT_THROW(import(folder.path()), UserError);
}

TEST_F(RaceImport, ProgressRunsToTheEndOfEachList) {
    std::vector<int> seen;
    // The callback gets progress values that must end at 100.
    importRace(fed(), exportClub(), fedRace, "secret-p", [&](int p) { seen.push_back(p); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 100), 2); // pigeons, then clockings
}

TEST(RaceImportHeader, ShowsTheTwentyFourHeaderCharacters) {
    TempFolder folder;
    RdtFile file;
    file.header.raceText = "Orl\xE9"
                           "ans  (150624)";
    file.header.club = "12";
    const std::string bytes = serializeRdt(file, "abcdefgh");
    // Only the first 40 bytes are written, and the header text needs no more than that.
    std::ofstream(folder / "a.rdt", std::ios::binary).write(bytes.data(), 40);
    // The single byte 0xE9 comes back as the UTF-8 pair C3 A9, and club 12 is padded to four
    // characters.
    EXPECT_EQ(rdtHeaderText(folder / "a.rdt"), "Orl\xC3\xA9"
                                               "ans  (150624)   12  ");
}
