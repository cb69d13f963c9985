/*
 * Reads a race data file into one race of the database. importRace first checks the race, the
 * password against the file header, and every clocking's distance and velocity. Then, inside an
 * undoable action and one transaction, an Importer adds the pigeon records and after them the
 * clocking records. ExistingRows is built once from the database; with it each record finds its
 * fancier by licence and skips a pigeon, clocking or distance the race already has, so a second
 * import of the same file adds nothing. Fanciers with unknown licences are created as records name
 * them and join the lookup at once.
 */
#include "lib/exchange/race_import.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/exchange/rdt_file.h"
#include "lib/masterdata/race_row.h"
#include "lib/masterdata/races.h"
#include "lib/snapshots/undo.h"

#include <cmath>
#include <fmt/format.h>
#include <unordered_map>
#include <unordered_set>

namespace zephra::exchange {

namespace {

// The rows of one race that an import must not add twice, kept in memory so each
// record costs a lookup instead of a query.
class ExistingRows {
public:
    // Licences are compared through keyOf, so " ab12" and "AB12" name the same fancier. Rows with
    // a null licence never match.
    ExistingRows(Database& db, int64_t raceId, std::optional<int64_t> racepoint) {
        auto fanciers = db.prepare("SELECT ID, Licence FROM Fancier ORDER BY ID");
        while (fanciers.executeStep()) {
            if (!fanciers.getColumn(1).isNull()) {
                // The first fancier of a licence wins, as a search from the start would.
                fanciers_.emplace(keyOf(fanciers.getColumn(1).getString()),
                                  fanciers.getColumn(0).getInt64());
            }
        }
        // Only this race's pigeons and clockings are loaded, so the same ring in another race is
        // not a duplicate.
        loadRings(db, "SELECT Liefhebber, ring FROM Pigeons WHERE vlucht = ?", raceId, pigeons_);
        loadRings(db, "SELECT Liefhebber, ring FROM Clocks WHERE vlucht = ?", raceId, clocks_);
        // Distances belong to a racepoint, so without one no distance is looked up or added.
        if (racepoint) {
            auto distances = db.prepare("SELECT Fancier FROM Distance WHERE Racepoint = ?");
            bindAll(distances, *racepoint);
            while (distances.executeStep()) {
                distances_.insert(distances.getColumn(0).getInt64());
            }
        }
    }

    std::optional<int64_t> fancier(const std::string& licenceKey) const {
        const auto it = fanciers_.find(licenceKey);
        return it == fanciers_.end() ? std::nullopt : std::optional(it->second);
    }
    // emplace leaves a key already present untouched. fancierOf calls this only for a key that
    // fancier() did not find.
    void addFancier(const std::string& licenceKey, int64_t id) {
        fanciers_.emplace(licenceKey, id);
    }

    // True when the ring was not yet there for the fancier (and now is).
    bool addPigeon(int64_t fancier, std::string_view ring) {
        return pigeons_.insert(ringKey(fancier, ring)).second;
    }
    bool addClocking(int64_t fancier, std::string_view ring) {
        return clocks_.insert(ringKey(fancier, ring)).second;
    }
    bool addDistance(int64_t fancier) { return distances_.insert(fancier).second; }

private:
    static std::string ringKey(int64_t fancier, std::string_view ring) {
        // The newline keeps id and ring apart: fancier 1 with ring "23" differs from fancier 12
        // with ring "3". Rings compare by keyOf, so " ab1" and "AB1" collide.
        return std::to_string(fancier) + '\n' + keyOf(ring);
    }
    static void loadRings(Database& db, std::string_view sql, int64_t raceId,
                          std::unordered_set<std::string>& into) {
        auto st = db.prepare(sql);
        bindAll(st, raceId);
        while (st.executeStep()) {
            into.insert(ringKey(st.getColumn(0).getInt64(), st.getColumn(1).getString()));
        }
    }

    std::unordered_map<std::string, int64_t> fanciers_;
    std::unordered_set<std::string> pigeons_;
    std::unordered_set<std::string> clocks_;
    std::unordered_set<int64_t> distances_;
};

class Importer {
public:
    // existing_ is built before the statements, in member order. Each statement is prepared once
    // and bound again for every record.
    Importer(Database& db, int64_t raceId, std::optional<int64_t> racepoint)
        : db_(db), raceId_(raceId), racepoint_(racepoint), existing_(db, raceId, racepoint),
          addFancier_(db.prepare("INSERT INTO Fancier (name, Licence) VALUES (?, ?)")),
          addPigeon_(db.prepare("INSERT INTO Pigeons (Liefhebber, vlucht, kategorie, duivin, "
                                "ring, club, Province) VALUES (?, ?, ?, ?, ?, ?, ?)")),
          addDistance_(
              db.prepare("INSERT INTO Distance (Fancier, Racepoint, Distance) VALUES (?, ?, ?)")),
          addClocking_(db.prepare(
              "INSERT INTO Clocks (vlucht, Liefhebber, afstand, Lossing, ldatum, neutral, "
              "regeling, rdatum, aftrek, adatum, klok, \"const\", cdatum, wuur, snelheid, ring, "
              "kategorie, duivin, club, province, neutre) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) {}

    // Counts of the rows added, filled by add and fancierOf; importRace sets the header and
    // returns it.
    ImportResult result;

    void add(const RdtPigeonRecord& r) {
        const int64_t fancier = fancierOf(r.name, r.licence);
        const std::string ring = storedKey(r.ring);
        // The set grows as records arrive, so a ring repeated within the file is also added only
        // once per fancier.
        if (!existing_.addPigeon(fancier, ring)) {
            return;
        }
        run(addPigeon_, fancier, raceId_, storedText(r.kategorie), storedText(r.duivin), ring,
            storedText(r.club), storedText(r.province));
        ++result.pigeons;
    }

    void add(const RdtClockRecord& r) {
        const int64_t fancier = fancierOf(r.name, r.licence);
        // A fancier's first clocking gives the distance to the racepoint, even when that clocking
        // is itself a duplicate; later clockings do not change it.
        if (racepoint_ && existing_.addDistance(fancier)) {
            run(addDistance_, fancier, *racepoint_, r.afstand);
            ++result.distances;
        }
        const std::string ring = storedKey(r.ring);
        if (!existing_.addClocking(fancier, ring)) {
            return;
        }
        run(addClocking_, raceId_, fancier, r.afstand, storedText(r.lossing), storedText(r.ldatum),
            storedText(r.neutral), storedText(r.regeling), storedText(r.rdatum),
            storedText(r.aftrek), storedText(r.adatum), storedText(r.klok), storedText(r.arrival),
            storedText(r.cdatum), storedText(r.wuur), r.snelheid, ring, storedText(r.kategorie),
            storedText(r.duivin), storedText(r.club), storedText(r.province), storedText(r.neutre));
        ++result.clockings;
    }

private:
    // reset returns the statement to its start, so it can run again with the newly bound values.
    template <class... Args> static void run(SQLite::Statement& st, const Args&... args) {
        st.reset();
        bindAll(st, args...);
        st.exec();
    }

    int64_t fancierOf(std::string_view name, std::string_view licenceField) {
        // The licence is stored trimmed and looked up in its keyOf form, matching how ExistingRows
        // keyed the licences already stored.
        const std::string licence = storedKey(licenceField);
        const std::string key = keyOf(licence);
        if (const auto id = existing_.fancier(key)) {
            return *id;
        }
        run(addFancier_, storedText(name), licence);
        // lastInsertId is read straight after the insert, before any other insert can change it.
        const int64_t id = db_.lastInsertId();
        existing_.addFancier(key, id);
        ++result.fanciers;
        return id;
    }

    Database& db_;
    int64_t raceId_;
    std::optional<int64_t> racepoint_;
    ExistingRows existing_;
    SQLite::Statement addFancier_;
    SQLite::Statement addPigeon_;
    SQLite::Statement addDistance_;
    SQLite::Statement addClocking_;
};

// The 24 header characters as the operator sees them, padding bytes shown as blanks.
std::string shownHeader(const RdtHeader& header) {
    return windows1252ToUtf8(blankControlCharacters(header.text()));
}

// A distance or velocity that no computation gives (negative, infinite or not a number)
// refuses the whole file: stored, it would rank above every true velocity or break the
// lists that show it.
void checkNumbers(const RdtFile& data, const std::string& source) {
    // Clockings are numbered from 1 in the message, and the first bad one ends the check.
    for (std::size_t i = 0; i < data.clockings.size(); ++i) {
        const auto& c = data.clockings[i];
        if (c.afstand < 0) {
            throw UserError(
                translate("Exchange", "%1 is damaged: clocking %2 (ring %3) gives the "
                                      "distance %4 m. Nothing was imported.")
                    .arg(source, i + 1, storedKey(c.ring), fmt::format("{}", c.afstand)));
        }
        // isfinite rules out infinity and NaN; the comparison alone would let NaN pass, since NaN
        // < 0 is false.
        if (!std::isfinite(c.snelheid) || c.snelheid < 0) {
            throw UserError(
                translate("Exchange", "%1 is damaged: clocking %2 (ring %3) gives the "
                                      "velocity %4. Nothing was imported.")
                    .arg(source, i + 1, storedKey(c.ring), fmt::format("{}", c.snelheid)));
        }
    }
}

} // namespace

std::string rdtHeaderText(const std::filesystem::path& file) {
    // Reads only the header; no password is needed.
    return shownHeader(readRdtHeader(file));
}

ImportResult importRace(Database& db, const std::filesystem::path& file, int64_t raceId,
                        std::string_view password, const Progress& progress) {
    const auto race = masterdata::readRace(db, raceId);
    if (!race) {
        throw UserError(translate("Exchange", "No Race selected"));
    }
    const std::optional<int64_t> racepoint = race->Racepoint;

    const RdtHeader header = readRdtHeader(file);
    const std::string headerText = shownHeader(header);
    // A typed character the file cannot hold matches nothing in it, not even a "?".
    const auto typed = windows1252Exactly(password);
    if (!typed || !passwordMatches(*typed, header.password)) {
        throw UserError(
            translate("Exchange", "No valid paswoord in the file from %1").arg(headerText));
    }
    // Every count is checked against the length before the first row is written.
    const RdtFile data = readRdtFile(file);
    // checkNumbers runs before the undo action is created and the transaction begun.
    checkNumbers(data, translate("Exchange", "The file %1").arg(file.string()));

    // Many rows arrive at once: keep the way back to the race as it was.
    UndoableAction undoable(db, "import-rdt", masterdata::raceSnapshotSubject(db, raceId),
                            masterdata::raceShownSubject(db, raceId));
    // The transaction opens after the undo action, and every insert of the import is committed
    // together at tx.commit().
    Transaction tx(db.sql());
    Importer importer(db, raceId, racepoint);
    importer.result.header = headerText;
    // Each list reports its own 0 to 100: pigeons first, then clockings.
    ProgressSteps pigeonSteps(progress, static_cast<int64_t>(data.pigeons.size()));
    int64_t done = 0;
    for (const auto& record : data.pigeons) {
        importer.add(record);
        pigeonSteps.at(++done);
    }
    ProgressSteps clockSteps(progress, static_cast<int64_t>(data.clockings.size()));
    done = 0;
    for (const auto& record : data.clockings) {
        importer.add(record);
        clockSteps.at(++done);
    }
    tx.commit();
    // done is reached only after the commit succeeded; an exception before it skips it.
    undoable.done();
    return importer.result;
}

} // namespace zephra::exchange
