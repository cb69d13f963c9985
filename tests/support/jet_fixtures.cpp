// Club databases in the shape an older release left them: Pigeons and Pigeonsar without club
// and Province, Races, Clocks and Archive without Neutre. Everything here is deterministic.
#include "support/jet_writer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace zephra::test {

namespace {

using T = JetType;

// These wrappers fix which JetValue alternative a literal lands in: a string becomes text, and an
// integer is widened to int64 as a whole number.
JetValue text(const std::string& value) {
    return value;
}
JetValue whole(std::int64_t value) {
    return value;
}
// Used wherever a field is written without a value.
const JetValue null{};

// A moment as Jet stores it: days since 1899-12-30, the time of day as the fraction.
JetDateTime moment(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                   int second = 0) {
    using namespace std::chrono;
    // Counts calendar days between two sys_days, then adds the seconds of the day over 86400. For
    // example, 1900-01-01 gives 2.0, and 1899-12-30 at 18:00 gives 0 + 64800/86400 = 0.75.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    const sys_days epoch{std::chrono::year{1899} / December / 30};
    const double days = static_cast<double>((date - epoch).count());
    return {days + (hour * 3600 + minute * 60 + second) / 86400.0};
}

std::string digits(long value, int width) {
    char buffer[32];
    // The * in the format takes the width from the argument. Shorter values get leading zeros, so
    // digits(7, 2) is "07". Longer values are not cut, so digits(1234567, 5) stays "1234567".
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
    return buffer;
}

// Seconds of the day as HHMMSS (hours may run past 23 for flying times).
std::string hhmmss(long seconds) {
    // For example, 90061 seconds is 25 hours, 1 minute and 1 second, giving "250101"; past 99
    // hours the result grows beyond six digits.
    return digits(seconds / 3600, 2) + digits(seconds / 60 % 60, 2) + digits(seconds % 60, 2);
}

// Clocks and Archive share these columns, and only the counter flag on ID differs. clockingRow
// must list its values in exactly this order.
std::vector<JetColumn> clockColumns(bool counter) {
    return {
        {"ID", T::Long, 0, counter}, {"KlokID", T::Text, 20},  {"vlucht", T::Long},
        {"Liefhebber", T::Long},     {"ring", T::Text, 20},    {"el_code", T::Text, 8},
        {"club", T::Text, 4},        {"province", T::Text, 4}, {"kategorie", T::Text, 1},
        {"duivin", T::Text, 1},      {"afstand", T::Long},     {"ldatum", T::Text, 6},
        {"Lossing", T::Text, 4},     {"rdatum", T::Text, 6},   {"regeling", T::Text, 6},
        {"adatum", T::Text, 6},      {"aftrek", T::Text, 6},   {"klok", T::Text, 6},
        {"cdatum", T::Text, 6},      {"const", T::Text, 6},    {"neutral", T::Text, 6},
        {"snelheid", T::Single},     {"wuur", T::Text, 8},     {"points", T::Single},
        {"pointsduivin", T::Single}, {"coef", T::Double},      {"plaats", T::Long},
    };
}

// Pigeons and Pigeonsar differ only in how the fancier column is spelled, which the caller passes;
// pigeonRow fills the columns in this order.
std::vector<JetColumn> pigeonColumns(const std::string& fancierField) {
    return {
        {"KlokID", T::Text, 20}, {"vlucht", T::Long},     {fancierField, T::Long},
        {"ring", T::Text, 20},   {"el_code", T::Text, 8}, {"kategorie", T::Text, 1},
        {"duivin", T::Text, 1},
    };
}

// The tables of the older shape, without rows, in the order the program's schema lists them.
// Two names differ in letter case from the schema's spelling, as older files do.
JetDatabase olderShapeSchema(JetVersion version) {
    JetDatabase db;
    db.version = version;
    db.tables = {
        {"Settings",
         {{"line1", T::Text, 30},
          {"line2", T::Text, 30},
          {"validatie", T::Text, 10},
          {"club", T::Text, 4},
          {"province", T::Text, 4},
          {"com", T::Text, 1}},
         {}},
        {"Fancier",
         {{"ID", T::Long, 0, true},
          {"Licence", T::Text, 20},
          {"name", T::Text, 50, false, false, true, true},
          {"adress", T::Text, 50, false, false, true, true},
          {"city", T::Text, 50, false, false, true, true},
          {"club", T::Text, 10},
          {"province", T::Text, 10},
          {"Federation", T::Text, 50},
          {"Nationality", T::Text, 30},
          {"Country", T::Text, 30}},
         {}},
        // An extra field beyond the schema: the racepoint's number.
        {"racepoints",
         {{"ID", T::Long, 0, true},
          {"Racepoint", T::Text, 50},
          // Before the upgrade relaxed it, a racepoint needed a code.
          {"race_code", T::Text, 10, false, true, false},
          {"Number", T::Long}},
         {}},
        {"Distance", {{"Racepoint", T::Long}, {"Fancier", T::Long}, {"Distance", T::Long}}, {}},
        {"Races",
         {{"ID", T::Long, 0, true},
          {"Racepoint", T::Long},
          {"flight", T::Text, 50},
          {"Basketingdate", T::Text, 6},
          {"racedate", T::Text, 6},
          {"racetime", T::Text, 4},
          {"neutral", T::Text, 6},
          {"Sort", T::Text, 6},
          {"old", T::Long},
          {"yearling", T::Long},
          {"young", T::Long},
          {"females", T::Long},
          {"proces", T::Boolean}},
         {}},
        {"Clocks", clockColumns(true), {}},
        {"Archive", clockColumns(false), {}},
        {"Pigeons", pigeonColumns("LIEFHEBBER"), {}},
        {"Pigeonsar", pigeonColumns("Liefhebber"), {}},
        {"PigeonTable",
         {{"id", T::Long, 0, true},
          {"fed_band", T::Text, 20},
          {"fancier", T::Long},
          {"el_code", T::Text, 8},
          {"sex", T::Text, 1}},
         {}},
        {"Results",
         {{"Race", T::Long},
          {"pigeon", T::Long},
          {"kat", T::Text, 1},
          {"competitors", T::Long},
          {"place", T::Long},
          {"points", T::Single},
          {"pointsduivin", T::Single},
          {"coef", T::Double}},
         {}},
    };
    return db;
}

// Finds a table by exact, case-sensitive name, so callers must use the schema's spelling, such as
// "racepoints"; an unknown name throws logic_error. The reference points into db.tables and holds
// only while that vector is not resized.
JetTable& table(JetDatabase& db, const std::string& name) {
    for (JetTable& t : db.tables) {
        if (t.name == name) {
            return t;
        }
    }
    throw std::logic_error("no table " + name);
}

// One race as these fixtures build it, with dates and times kept as the text the tables store.
struct Race {
    int id;
    int racepoint;
    std::string name;
    std::string basketing; // DDMMYY
    std::string date;      // DDMMYY
    std::string time;      // HHMM
    std::string sort;      // YYMMDD
    // Chooses where the race's rows go: Pigeonsar, Archive, PigeonTable and Results when true;
    // Pigeons and Clocks, with no places or points, when false.
    bool processed;
};

// One pigeon entered in a race.
struct Entered {
    int fancier;
    std::string ring;
    std::string elCode;
    // "1", "2" or "3" in the older-shape data, counted into the Races columns old, yearling and
    // young.
    std::string category;
    // Written as "4" in duivin or left null, and as F or M in PigeonTable's sex.
    bool female;
};

// One clocking: every field of a Clocks (or Archive) row, computed from the release, the
// distance and a flying time, with the velocity in single precision as the program computes it.
std::vector<JetValue> clockingRow(int id, const Race& race, const Entered& pigeon, long distance,
                                  long flyingSeconds, JetValue place, JetValue points,
                                  JetValue coef) {
    // Release time in seconds of the day from HHMM: "0730" gives 7*3600 + 30*60 = 27000.
    const long release =
        std::stol(race.time.substr(0, 2)) * 3600 + std::stol(race.time.substr(2)) * 60;
    const long arrival = release + flyingSeconds;
    // Computed in float arithmetic as distance over flying minutes, times 1000. For example,
    // 182000 m in 10000 s is 182000 / 166.67 * 1000, about 1092000.
    const float velocity =
        static_cast<float>(distance) / (static_cast<float>(flyingSeconds) / 60.0f) * 1000.0f;
    // Decrements only the day digits of DDMMYY, so "080624" becomes "070624". Every race built
    // here falls on day 02 or later.
    const std::string previousDay =
        digits(std::stol(race.date.substr(0, 2)) - 1, 2) + race.date.substr(2);
    // Values follow clockColumns. Club, province and clock times are fixed text. Place, points and
    // coef come from the caller and are null for open races. The one points value fills both
    // points and pointsduivin.
    return {whole(id),
            text("CLK" + digits(pigeon.fancier, 5)),
            whole(race.id),
            whole(pigeon.fancier),
            text(pigeon.ring),
            text(pigeon.elCode),
            text("0815"),
            text("NH01"),
            text(pigeon.category),
            pigeon.female ? text("4") : null,
            whole(distance),
            text(race.date),
            text(race.time),
            text(previousDay),
            text("193000"),
            text(race.date),
            text("203000"),
            text("203004"),
            text(race.date),
            text(hhmmss(arrival)),
            text("000000"),
            velocity,
            text(hhmmss(flyingSeconds)),
            points,
            points,
            coef,
            place};
}

std::vector<JetValue> pigeonRow(const Race& race, const Entered& pigeon) {
    // The clock ID is derived from the fancier exactly as in clockingRow; fancier 7 gives
    // "CLK00007".
    return {text("CLK" + digits(pigeon.fancier, 5)),
            whole(race.id),
            whole(pigeon.fancier),
            text(pigeon.ring),
            text(pigeon.elCode),
            text(pigeon.category),
            pigeon.female ? text("4") : null};
}

// The bytes depend only on index and seed, so the same blob comes out on every run. Adding i >> 8
// shifts the values for each block of 256, so long blobs do not repeat every 256 bytes.
std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131 + seed * 17 + (i >> 8)) & 0xFF);
    }
    return bytes;
}

} // namespace

// The fancier IDs skip 3. The rows cover a 300-character memo, a 100-byte OLE value, a negative
// double, and nulls in Latitude, Notes and Photo.
JetDatabase smallClubDatabase(JetVersion version) {
    JetDatabase db;
    db.version = version;
    JetTable fancier{"Fancier",
                     {{"ID", T::Long, 0, true},
                      {"Licence", T::Text, 8},
                      {"name", T::Text, 25},
                      {"Latitude", T::Double},
                      {"Notes", T::Memo},
                      {"Photo", T::Ole}},
                     {}};
    const std::string longNote(300, 'n');
    fancier.rows = {
        {whole(1), text("1001"), text("Anna Peeters"), 50.85, text(longNote),
         std::vector<std::uint8_t>(100, 7)},
        {whole(2), text("1002"), text("Bart Claes"), null, text("short"), null},
        {whole(4), text("1004"), text("Chloé Maes"), -0.5, null,
         std::vector<std::uint8_t>{1, 2, 3}},
    };
    JetTable distance{"Distance",
                      {{"Racepoint", T::Long}, {"Fancier", T::Long}, {"Distance", T::Long}},
                      {{whole(1), whole(1), whole(123456)}, {whole(1), whole(2), whole(234567)}}};
    db.tables = {std::move(fancier), std::move(distance)};
    return db;
}

JetDatabase olderShapeClubDatabase(JetVersion version) {
    // With Jet4 the text includes Czech and Cyrillic names; the other version gets Latin-script
    // names only.
    const bool jet4 = version == JetVersion::Jet4;
    JetDatabase db = olderShapeSchema(version);

    // The values fill line1, line2, validatie, club, province and com in schema order.
    table(db, "Settings")
        .rows.push_back({text(jet4 ? "Postduivenclub Zoë & Šťastný" : "Postduivenclub Zoë & Šárka"),
                         text(" "), text("25"), text("0815"), text("NH01"), text("1")});

    // Fancier 6 was deleted: the IDs have a gap.
    struct Person {
        int id;
        std::string licence, name, adress, city;
        // Federation and Country each cover text, empty text and null across the people below.
        JetValue federation, country;
    };
    // The names include an apostrophe with a comma and embedded double quotes.
    const std::vector<Person> people = {
        {1, "L0001", "Jan Peeters", "Kerkstraat 1", "Brugge", text("KBDB"), text("België")},
        {2, "L0002", "Zoë Müller", "Hauptstraße 12", "Köln", text("Verband Deutscher"),
         text("Deutschland")},
        {3, "L0003", jet4 ? "Petr Šťastný" : "Šárka Novák", jet4 ? "Náměstí 3" : "Námestí 3",
         "Brno", null, text("")},
        {4, "L0004", jet4 ? "Дмитрий Иванов" : "François Lefèvre",
         jet4 ? "ул. Ленина 5" : "Rue de Lille 5", jet4 ? "Москва" : "Lille", text("FCF"),
         text(jet4 ? "Россия" : "France")},
        {5, "L0005", "Seán O'Brien, Jr.", "Main Street 9", "Cork", null, null},
        {7, "L0007", "Kees \"De Duif\" Jansen", "Dorpsweg 7", "Zwolle", text("NPO"),
         text("Nederland")},
        {8, "L0008", "Lucía Fernández", "Calle Mayor 8", "Sevilla", text(""), text("España")},
        {9, "L0009", "Björn Åkesson", "Storgatan 9", "Malmö", text("SBF"), text("Sverige")},
    };
    for (const Person& p : people) {
        // Every fancier gets club 0815 and province NH01, the same codes clockingRow writes into
        // clockings.
        table(db, "Fancier")
            .rows.push_back({whole(p.id), text(p.licence), text(p.name), text(p.adress),
                             text(p.city), text("0815"), text("NH01"), p.federation, text("NL"),
                             p.country});
    }

    // Racepoint 3 was deleted: its ID is gone, and nothing refers to it.
    struct Point {
        int id;
        std::string name, code;
        long number;
        // Base distance in metres, to which each fancier adds an offset.
        long base;
    };
    const std::vector<Point> points = {{1, "Quiévrain", "QV", 101, 182000},
                                       {2, "Noyon", "NY", 102, 301500},
                                       {4, "Orléans", "OR", 104, 512250},
                                       {5, "Châteauroux", "CX", 105, 640125}};
    // Keyed by racepoint and fancier, so the arrivals below look up the same metres the Distance
    // table holds.
    std::map<std::pair<int, int>, long> distance;
    for (const Point& p : points) {
        table(db, "racepoints")
            .rows.push_back({whole(p.id), text(p.name), text(p.code), whole(p.number)});
        for (const Person& f : people) {
            // For racepoint 1 and fancier 2: 182000 + 2*1373 + (15838 % 997 = 883) = 185629.
            const long metres = p.base + f.id * 1373 + (f.id * 7919 % 997);
            distance[{p.id, f.id}] = metres;
            table(db, "Distance").rows.push_back({whole(p.id), whole(f.id), whole(metres)});
        }
    }
    // A second row for one pair, with another distance; the first one counts.
    table(db, "Distance").rows.push_back({whole(2), whole(5), whole(distance[{2, 5}] + 2500)});

    // Race 2 was deleted. Race 1 is processed (its clockings archived, its results kept);
    // race 3 is open with its entered pigeons and clockings in the working tables.
    const std::vector<Race> races = {
        {1, 1, "Quiévrain", "050624", "080624", "0730", "240608", true},
        {3, 4, "Orléans", "190624", "220624", "0645", "240622", false},
    };
    // Clocking IDs keep counting across both races and are shared by Clocks and Archive.
    // PigeonTable IDs advance only for archived arrivals.
    int clockingId = 1;
    int pigeonTableId = 1;
    for (const Race& race : races) {
        std::vector<Entered> entered;
        for (const Person& f : people) {
            // Fanciers 3 and 9 enter three pigeons and the other six enter two, so each race has
            // 2*3 + 6*2 = 18 entries.
            const int count = f.id % 3 == 0 ? 3 : 2;
            for (int k = 0; k < count; ++k) {
                const bool female = k == 1;
                // For fancier 4 and k 1, the ring is BE24-1004001F and the el_code is E1004001.
                // Only fancier 4 gets the BE24- prefix, and only k 1 is female.
                const long number = 1000000L + f.id * 1000 + k;
                entered.push_back(
                    {f.id,
                     (f.id == 4 ? "BE24-" : "NL24-") + digits(number, 7) + (female ? "F" : ""),
                     "E" + digits(number % 10000000, 7), k == 0 ? "1" : (k == 1 ? "2" : "3"),
                     female});
            }
        }
        int oldCount = 0, yearlings = 0, young = 0;
        for (const Entered& e : entered) {
            oldCount += e.category == "1";
            yearlings += e.category == "2";
            young += e.category == "3";
            table(db, race.processed ? "Pigeonsar" : "Pigeons").rows.push_back(pigeonRow(race, e));
        }
        // The three category counts fill old, yearling and young in schema order.
        table(db, "Races")
            .rows.push_back({whole(race.id), whole(race.racepoint), text(race.name),
                             text(race.basketing), text(race.date), text(race.time), text("000000"),
                             text(race.sort), whole(oldCount), whole(yearlings), whole(young),
                             whole(static_cast<long>(entered.size())), race.processed});

        // Every third pigeon did not come home on the day.
        struct Arrival {
            const Entered* pigeon;
            long metres;
            long seconds;
        };
        std::vector<Arrival> arrivals;
        for (std::size_t i = 0; i < entered.size(); ++i) {
            // Indices 2, 5, 8, 11, 14 and 17 are skipped, so 12 of the 18 pigeons are clocked.
            if (i % 3 == 2) {
                continue;
            }
            const Entered& e = entered[i];
            const long metres = distance[{race.racepoint, e.fancier}];
            // Speeds run from 1050 to 1309 metres per minute, and i % 59 extra seconds are added.
            // Index 1, for example, flies at 1087 metres per minute plus 1 second.
            const long metresPerMinute = 1050 + static_cast<long>((i * 37) % 260);
            arrivals.push_back(
                {&e, metres, metres * 60 / metresPerMinute + static_cast<long>(i % 59)});
        }
        // Ranks fastest first by metres per second; stable_sort keeps equal speeds in entry order,
        // so the places come out the same on every run.
        std::stable_sort(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) {
            return static_cast<double>(a.metres) / a.seconds >
                   static_cast<double>(b.metres) / b.seconds;
        });
        // Counts every entered pigeon, including those never clocked: 18.
        const long competitors = static_cast<long>(entered.size());
        for (std::size_t place = 0; place < arrivals.size(); ++place) {
            const Arrival& a = arrivals[place];
            if (!race.processed) {
                table(db, "Clocks")
                    .rows.push_back(clockingRow(clockingId++, race, *a.pigeon, a.metres, a.seconds,
                                                null, null, null));
                continue;
            }
            // The winner gets 1234.567. Place index p gets 1000*(1 - p/7), so index 1 gets about
            // 857.14, index 7 gets 0, and later indices go negative.
            const float score =
                place == 0 ? 1234.567f : 1000.0f * (1.0f - static_cast<float>(place) / 7.0f);
            // Equal to (place + 1) * 1000 / competitors; third place gives 3000/18, about 166.67.
            const double coef =
                static_cast<double>(place + 1) * 1000.0 / static_cast<double>(competitors);
            table(db, "Archive")
                .rows.push_back(clockingRow(clockingId++, race, *a.pigeon, a.metres, a.seconds,
                                            whole(static_cast<long>(place + 1)), score, coef));
            table(db, "PigeonTable")
                .rows.push_back({whole(pigeonTableId), text(a.pigeon->ring),
                                 whole(a.pigeon->fancier), text(a.pigeon->elCode),
                                 text(a.pigeon->female ? "F" : "M")});
            // kat is fixed at "5". pointsduivin is half the score for a female and 0 for a male.
            table(db, "Results")
                .rows.push_back({whole(race.id), whole(pigeonTableId), text("5"),
                                 whole(competitors), whole(static_cast<long>(place + 1)), score,
                                 a.pigeon->female ? JetValue{score / 2} : JetValue{0.0f}, coef});
            ++pigeonTableId;
        }
    }

    // A table of the club's own, beyond the schema, with a field of every kind.
    JetTable extra{jetExtraTableName,
                   {{"Nr", T::Long, 0, true},
                    {"Bezeichnung", T::Text, 40, false, false, true, true},
                    {"Beitrag", T::Currency},
                    {"Gründung", T::DateTime},
                    {"Aktiv", T::Boolean},
                    {"Wappen", T::Ole},
                    {"Kennung", T::Binary, 8},
                    {"Notiz", T::Memo, 0, false, false, true, true},
                    {"Mitglieder", T::Integer},
                    {"Stufe", T::Byte},
                    {"Quote", T::Double},
                    {"Höhe", T::Single},
                    {"Geändert am", T::DateTime}},
                   {}};
    // Appends one sentence per year until the string holds at least 9000 bytes; size() counts the
    // UTF-8 bytes of accented letters, not characters.
    std::string chronicle;
    for (int i = 1; chronicle.size() < 9000; ++i) {
        chronicle +=
            "Jahr " + std::to_string(1900 + i) + ": Preisflug nach Orléans, Sieger Zoë Müller. ";
    }
    // ID 3 is missing from the four rows. Row 1 fills every field. Row 2 holds only the key, an
    // empty name, the currency and the Boolean. Row 4 has day zero at 18:00, a 10000-byte OLE
    // value, -32768, 0 and a leap day. Row 5 puts quotes, a comma and a newline in its memo and
    // leaves the last date null.
    extra.rows = {
        {whole(1), text("Vorstand Übersicht"), JetCurrency{123456}, moment(1921, 4, 17), true,
         pattern(40, 1), std::vector<std::uint8_t>{0x5A, 0x45, 0x50, 0xC3, 0xA9},
         text("Kurz notiert."), whole(42), whole(255), 0.1, 1234.567f,
         moment(2024, 6, 8, 7, 30, 15)},
        {whole(2), text(""), JetCurrency{-50}, null, false, null, null, null, null, null, null,
         null, null},
        {whole(4), text(jet4 ? "Секция Восток" : "Sektion Ost"), JetCurrency{9999999999},
         moment(1899, 12, 30, 18), true, pattern(10000, 2),
         std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}, text(chronicle), whole(-32768),
         whole(0), -2.5e-7, -0.1f, moment(2000, 2, 29, 23, 59, 59)},
        {whole(5), text("Jugendgruppe"), JetCurrency{10000}, moment(2026, 12, 12, 12), false,
         pattern(900, 3), std::vector<std::uint8_t>{0xFF},
         text("Notiz mit \"Anführungszeichen\", Komma und\nzweiter Zeile — " +
              std::string(300, 'x')),
         whole(32767), whole(7), 1e15, 3.0e-5f, null},
    };
    // Appended after every schema table, so it comes last.
    db.tables.push_back(std::move(extra));
    return db;
}

// Each deleted row fills the gap its ID leaves in the live data: fancier 6, racepoint 3 and race
// 2.
JetDatabase olderShapeClubDatabaseWithDeletedRows(JetVersion version) {
    JetDatabase db = olderShapeClubDatabase(version);
    // The deleted rows are still on the pages, marked deleted, as until a file is compacted.
    table(db, "Fancier")
        .deletedRows.push_back(
            {5,
             {whole(6), text("L0006"), text("Removed Fancier"), text("Gone 6"), text("Nowhere"),
              text("0815"), text("NH01"), null, text("NL"), null}});
    table(db, "racepoints")
        .deletedRows.push_back({2, {whole(3), text("Removed Racepoint"), text("RM"), whole(103)}});
    table(db, "Races")
        .deletedRows.push_back({1,
                                {whole(2), whole(3), text("Removed Race"), text("120624"),
                                 text("150624"), text("0700"), text("000000"), text("240615"),
                                 whole(0), whole(0), whole(0), whole(0), false}});
    return db;
}

JetDatabase largeClubDatabase(JetVersion version, int fanciers, int racepoints, int distances,
                              int clockings) {
    // At least one fancier and one racepoint are needed because both counts are divisors in the
    // loops below.
    if (fanciers < 1 || racepoints < 1 || distances < 0 || clockings < 0) {
        throw std::invalid_argument("a large club needs at least one fancier and one racepoint");
    }
    JetDatabase db = olderShapeSchema(version);
    table(db, "Settings")
        .rows.push_back(
            {text("Großer Verein"), text(" "), text("25"), text("0815"), text("NH01"), text("1")});
    for (int f = 1; f <= fanciers; ++f) {
        table(db, "Fancier")
            .rows.push_back({whole(f), text("L" + digits(f, 6)),
                             text((f % 2 ? "Zoë Müller " : "Jan Peeters ") + std::to_string(f)),
                             text("Straße " + std::to_string(f)), text("Köln"), text("0815"),
                             text("NH01"), f % 5 ? text("KBDB") : null, text("NL"), text("")});
    }
    for (int r = 1; r <= racepoints; ++r) {
        table(db, "racepoints")
            .rows.push_back({whole(r), text("Auflassort " + std::to_string(r)),
                             text("R" + std::to_string(r)), whole(100 + r)});
    }
    // Distances pair every racepoint with every fancier in turn.
    for (int i = 0; i < distances; ++i) {
        // Fanciers vary fastest, then racepoints, wrapping around. With 3 fanciers and 2
        // racepoints, i 0 to 5 give (1,1), (1,2), (1,3), (2,1), (2,2), (2,3), and i 6 repeats
        // (1,1) as a duplicate pair.
        const int racepoint = i / fanciers % racepoints + 1;
        const int fancier = i % fanciers + 1;
        table(db, "Distance")
            .rows.push_back({whole(racepoint), whole(fancier),
                             whole(100000 + racepoint * 10007L + fancier * 131L)});
    }
    // Clockings are spread over one race per racepoint.
    const int raceCount = std::min(racepoints, 20);
    std::vector<Race> races;
    for (int r = 1; r <= raceCount; ++r) {
        // The day is 2 + (r - 1) % 27; with at most 20 races this gives days 02 to 21, so r 1 has
        // basketing "020524", date "020624" and sort "240602".
        const std::string day = digits(2 + (r - 1) % 27, 2);
        races.push_back({r, r, "Auflassort " + std::to_string(r), day + "0524", day + "0624",
                         "0700", "2406" + day, false});
        table(db, "Races")
            .rows.push_back({whole(r), whole(r), text(races.back().name),
                             text(races.back().basketing), text(races.back().date), text("0700"),
                             text("000000"), text(races.back().sort), whole(0), whole(0), whole(0),
                             whole(0), false});
    }
    for (int c = 0; c < clockings; ++c) {
        // Clocking c goes to race c mod raceCount and to fancier (c / raceCount) mod fanciers + 1.
        // With 20 races and 5 fanciers, c 45 lands in race 6 with fancier 3.
        const Race& race = races[static_cast<std::size_t>(c % raceCount)];
        const int fancier = c / raceCount % fanciers + 1;
        const bool female = c % 2 == 1;
        const Entered pigeon{fancier, "NL24-" + digits(c, 7) + (female ? "F" : ""),
                             "E" + digits(c, 7), female ? "2" : "1", female};
        // Uses the same formula as the Distance rows, whether or not that pair was written there.
        const long metres = 100000 + race.racepoint * 10007L + fancier * 131L;
        // Speed runs from 1000 to 1399 metres per minute, cycling with c.
        const long seconds = metres * 60 / (1000 + c % 400);
        table(db, "Clocks")
            .rows.push_back(clockingRow(c + 1, race, pigeon, metres, seconds, null, null, null));
    }
    return db;
}

} // namespace zephra::test
