/*
 * Writes one race's entered pigeons and clockings to a race data file, and works out beforehand
 * what the operator must be told. checkExportPassword, the file-name helpers, and exportTextLosses
 * with textLossesText let a caller refuse or warn before anything is written. exportRaceToFile
 * then reads the counts and rows inside one read transaction and builds the file in a memory
 * buffer: header, pigeon count, pigeon records, clocking count, clocking records. Progress is
 * reported per list and starts again at 0 for the clockings.
 */
#include "lib/exchange/race_export.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/exchange/rdt_file.h"
#include "lib/masterdata/race_row.h"
#include "lib/masterdata/settings_row.h"

#include <algorithm>
#include <ostream>

namespace zephra::exchange {

namespace {

// The file name and the export both need the settings club, so a missing settings row stops them
// with the operator's message.
masterdata::SettingsRow requireSettings(Database& db) {
    auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Exchange", "No Settings available !"),
                        translate("Exchange", "Club - Province"));
    }
    return *settings;
}

// A column as the file holds it: null or blank becomes one space, and characters are converted to
// Windows-1252.
std::string text(SQLite::Statement& st, int column) {
    return fileText(optText(st.getColumn(column)));
}

// Writes the buffer out once it has grown, so a large race never sits whole in memory.
void flushIfFull(std::string& buffer, std::ostream& out, bool always = false) {
    // 1 << 16 is 65536 bytes. A call with always set writes whatever remains, which the end of the
    // export needs.
    if (always || buffer.size() >= (1u << 16)) {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    }
}

int32_t countRows(Database& db, std::string_view sql, int64_t raceId) {
    // A query that gives no value yields 0; the count is narrowed to the 32 bits ExportResult
    // holds.
    return static_cast<int32_t>(db.queryInt(sql, raceId).value_or(0));
}

} // namespace

std::string passwordTooLong(std::size_t characters) {
    return translate("Exchange", "The password has %1 characters, and a race data file keeps "
                                 "only %2: the import asks for exactly those. Type a password of "
                                 "%2 characters.")
        .arg(characters, rdtPasswordSize);
}

std::string exportFileName(std::string_view club, std::string_view raceDate) {
    // Only the first four characters of the race date are taken, or all of a shorter one. With
    // club "K:1" and date "1234" the name becomes "K_11234.rdt".
    std::string name = std::string(club) + std::string(raceDate.substr(0, 4)) + ".rdt";
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Control bytes, DEL, slash, backslash and the signs Windows refuses in names become "_",
        // so a club name cannot place the file in another folder. Bytes from 0x80 up are kept.
        if (b < 0x20 || b == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string::npos) {
            c = '_';
        }
    }
    return name;
}

std::string exportFileName(Database& db, int64_t raceId) {
    // Settings are read before the race, so without a settings row that error is the one reported.
    // A race without a date gives the club followed by ".rdt".
    const auto settings = requireSettings(db);
    const auto race = masterdata::readRace(db, raceId);
    if (!race) {
        throw UserError(translate("Exchange", "No Race selected"));
    }
    return exportFileName(settings.club, race->racedate.value_or(""));
}

void checkExportPassword(std::string_view password) {
    // The checks run in this order: too short, then not storable in Windows-1252, then longer than
    // the file's password field.
    if (characterCount(password) < minimumPasswordLength) {
        throw UserError(translate("Exchange", "No password or not enough caracters entered"));
    }
    // The file holds single-byte characters: a character without one would be stored as
    // "?", and any other such character would then open the file.
    if (!windows1252Exactly(password)) {
        throw UserError(translate("Exchange", passwordNotStorable.data()));
    }
    if (characterCount(password) > rdtPasswordSize) {
        throw UserError(passwordTooLong(characterCount(password)));
    }
}

std::vector<TextLoss> exportTextLosses(Database& db, int64_t raceId) {
    std::vector<std::pair<std::string, std::string>> texts; // field, text
    // A missing race or settings row just leaves its entries out instead of refusing.
    if (const auto race = masterdata::readRace(db, raceId)) {
        // Field names are marked for translation but kept in English; textLossesText translates
        // them when it builds the lines.
        texts.emplace_back(ZEPHRA_TRANSLATE_NOOP("Exchange", "Race"), race->label());
    }
    if (const auto settings = masterdata::loadSettings(db)) {
        texts.emplace_back(ZEPHRA_TRANSLATE_NOOP("Exchange", "Club"), textOr(settings->club, " "));
        texts.emplace_back(ZEPHRA_TRANSLATE_NOOP("Exchange", "Province"),
                           textOr(settings->province, " "));
    }
    // Every text of the records, each distinct one once; the values are bound.
    constexpr const char* fields[][2] = {
        {ZEPHRA_TRANSLATE_NOOP("Exchange", "Name"),
         "SELECT DISTINCT Fancier.name FROM Fancier INNER JOIN Pigeons ON Fancier.ID = "
         "Pigeons.Liefhebber WHERE Pigeons.vlucht = ?1 UNION SELECT Fancier.name FROM "
         "Fancier INNER JOIN Clocks ON Fancier.ID = Clocks.Liefhebber WHERE "
         "Clocks.vlucht = ?1"},
        {ZEPHRA_TRANSLATE_NOOP("Exchange", "Licence"),
         "SELECT DISTINCT Fancier.Licence FROM Fancier INNER JOIN Pigeons ON "
         "Fancier.ID = Pigeons.Liefhebber WHERE Pigeons.vlucht = ?1 UNION SELECT "
         "Fancier.Licence FROM Fancier INNER JOIN Clocks ON Fancier.ID = "
         "Clocks.Liefhebber WHERE Clocks.vlucht = ?1"},
        {ZEPHRA_TRANSLATE_NOOP("Exchange", "Ring"),
         "SELECT DISTINCT Pigeons.ring FROM Fancier INNER JOIN Pigeons ON Fancier.ID = "
         "Pigeons.Liefhebber WHERE Pigeons.vlucht = ?1 UNION SELECT Clocks.ring FROM "
         "Fancier INNER JOIN Clocks ON Fancier.ID = Clocks.Liefhebber WHERE "
         "Clocks.vlucht = ?1"},
        {ZEPHRA_TRANSLATE_NOOP("Exchange", "Club"),
         "SELECT DISTINCT Clocks.club FROM Fancier INNER JOIN Clocks ON Fancier.ID = "
         "Clocks.Liefhebber WHERE Clocks.vlucht = ?1"},
        {ZEPHRA_TRANSLATE_NOOP("Exchange", "Province"),
         "SELECT DISTINCT Clocks.province FROM Fancier INNER JOIN Clocks ON "
         "Fancier.ID = Clocks.Liefhebber WHERE Clocks.vlucht = ?1"},
    };
    // Each query binds the race id once as ?1, and both halves of its UNION use it.
    for (const auto& [field, sql] : fields) {
        auto st = db.prepare(sql);
        bindAll(st, raceId);
        std::vector<std::string> values;
        while (st.executeStep()) {
            if (auto value = optText(st.getColumn(0))) {
                values.push_back(std::move(*value));
            }
        }
        // Null values were skipped; each field's texts are sorted by byte value, so the list reads
        // in a stable order.
        std::sort(values.begin(), values.end());
        for (auto& value : values) {
            texts.emplace_back(field, std::move(value));
        }
    }
    std::vector<TextLoss> losses;
    for (const auto& entry : texts) {
        const auto& field = entry.first;
        const auto& text = entry.second;
        if (windows1252Exactly(text)) {
            continue;
        }
        // The same text can arrive twice under one field, such as the settings club and a
        // clocking's club, both under "Club". Only the first one is listed.
        const bool listed = std::any_of(losses.begin(), losses.end(), [&](const TextLoss& l) {
            return l.field == field && l.typed == text;
        });
        if (!listed) {
            // Converting to Windows-1252 and back gives the text with its replacement characters
            // in place, in UTF-8 for display.
            losses.push_back({field, text, windows1252ToUtf8(utf8ToWindows1252(text))});
        }
    }
    return losses;
}

std::string textLossesText(const std::vector<TextLoss>& losses) {
    if (losses.empty()) {
        return {};
    }
    // The count picks the singular or the plural sentence; each is one whole translatable string.
    std::string text =
        losses.size() == 1
            ? translate("Exchange", "%1 text cannot be written as typed: a race data file holds "
                                    "only the characters of Western European languages, and each "
                                    "other character becomes \"?\".\n")
                  .arg(losses.size())
            : translate("Exchange", "%1 texts cannot be written as typed: a race data file holds "
                                    "only the characters of Western European languages, and each "
                                    "other character becomes \"?\".\n")
                  .arg(losses.size());
    for (const auto& loss : losses) {
        // loss.field is the English name kept in TextLoss. It is translated here in the "Exchange"
        // context where it was marked.
        text += translate("Exchange", "%1: %2 -> %3\n")
                    .arg(translate("Exchange", loss.field.c_str()).str(), loss.typed, loss.written)
                    .str();
    }
    return text;
}

ExportResult exportRace(Database& db, int64_t raceId, const std::filesystem::path& folder,
                        std::string_view password, const Progress& progress) {
    // The password is checked before the file name is built, so a bad password is refused without
    // reading settings or the race. exportRaceToFile repeats the check for callers that reach it
    // directly.
    checkExportPassword(password);
    return exportRaceToFile(db, raceId, folder / exportFileName(db, raceId), password, progress);
}

ExportResult exportRaceToFile(Database& db, int64_t raceId, const std::filesystem::path& file,
                              std::string_view password, const Progress& progress) {
    checkExportPassword(password);
    // The dereference relies on checkExportPassword having thrown for any password that
    // windows1252Exactly cannot convert.
    const std::string typed = *windows1252Exactly(password);
    const auto settings = requireSettings(db);
    const auto race = masterdata::readRace(db, raceId);
    if (!race) {
        throw UserError(translate("Exchange", "No Race selected"));
    }

    ExportResult result;
    result.file = file;

    // One read transaction: the counts and the rows come from the same state.
    Transaction tx(db.sql());
    constexpr std::string_view pigeonJoin =
        " FROM Fancier INNER JOIN Pigeons ON Fancier.ID = Pigeons.Liefhebber"
        " WHERE Pigeons.vlucht = ?";
    constexpr std::string_view clockJoin =
        " FROM Fancier INNER JOIN Clocks ON Fancier.ID = Clocks.Liefhebber"
        " WHERE Clocks.vlucht = ?";
    // The counts use the same inner joins as the row queries below, so a pigeon or clocking
    // without a fancier row is neither counted nor written.
    result.pigeons = countRows(db, std::string("SELECT count(*)").append(pigeonJoin), raceId);
    result.clockings = countRows(db, std::string("SELECT count(*)").append(clockJoin), raceId);

    // Converted once, because every pigeon record takes the club and province of the settings, not
    // of its own row.
    const std::string club = utf8ToWindows1252(textOr(settings.club, " "));
    const std::string province = utf8ToWindows1252(textOr(settings.province, " "));

    writeOutputFile(result.file, db.path(), [&](std::ostream& out) {
        std::string buffer;
        appendHeader(buffer, typed, utf8ToWindows1252(race->label()), club);

        appendCount(buffer, result.pigeons);
        auto pigeons = db.prepare(std::string("SELECT Fancier.name, Fancier.Licence, "
                                              "Pigeons.kategorie, Pigeons.duivin, Pigeons.ring")
                                      .append(pigeonJoin)
                                      .append(" ORDER BY Pigeons.rowid"));
        bindAll(pigeons, raceId);
        ProgressSteps pigeonSteps(progress, result.pigeons);
        int32_t written = 0;
        // Each record goes to the buffer, which is written out once it has grown.
        auto emit = [&](const auto& record, ProgressSteps& steps) {
            appendRecord(buffer, record);
            flushIfFull(buffer, out);
            steps.at(++written);
        };
        // One record is reused for every row: the loop overwrites its five text fields, while club
        // and province keep the settings values set here.
        RdtPigeonRecord p;
        p.club = club;
        p.province = province;
        while (pigeons.executeStep()) {
            int column = 0;
            // Fields are filled in the order of SELECT columns 0 to 4, so a column added to the
            // query must take its place in this list.
            for (auto* field : {&p.name, &p.licence, &p.kategorie, &p.duivin, &p.ring}) {
                *field = text(pigeons, column++);
            }
            emit(p, pigeonSteps);
        }

        appendCount(buffer, result.clockings);
        // "const" is quoted because it is an SQL keyword; its value fills the record's arrival
        // field.
        auto clocks = db.prepare(
            std::string("SELECT Fancier.name, Fancier.Licence, Clocks.afstand, Clocks.Lossing, "
                        "Clocks.ldatum, Clocks.neutral, Clocks.regeling, Clocks.rdatum, "
                        "Clocks.aftrek, Clocks.adatum, Clocks.klok, Clocks.\"const\", "
                        "Clocks.cdatum, Clocks.wuur, Clocks.snelheid, Clocks.ring, "
                        "Clocks.kategorie, Clocks.duivin, Clocks.club, Clocks.province, "
                        "Clocks.neutre")
                .append(clockJoin)
                .append(" ORDER BY Clocks.ID"));
        bindAll(clocks, raceId);
        ProgressSteps clockSteps(progress, result.clockings);
        written = 0;
        RdtClockRecord c;
        while (clocks.executeStep()) {
            c.name = text(clocks, 0);
            c.licence = text(clocks, 1);
            c.afstand = wholeNumber(clocks.getColumn(2));
            // Columns 3 to 13 are the eleven time and date texts, in SELECT order. Columns 14 to
            // 20 follow by number below.
            int column = 3;
            for (auto* time : {&c.lossing, &c.ldatum, &c.neutral, &c.regeling, &c.rdatum, &c.aftrek,
                               &c.adatum, &c.klok, &c.arrival, &c.cdatum, &c.wuur}) {
                *time = text(clocks, column++);
            }
            c.snelheid = realNumber(clocks.getColumn(14));
            c.ring = text(clocks, 15);
            c.kategorie = text(clocks, 16);
            c.duivin = text(clocks, 17);
            c.club = text(clocks, 18);
            c.province = text(clocks, 19);
            c.neutre = text(clocks, 20);
            emit(c, clockSteps);
        }
        // Writes the last, partly filled buffer. Without it a race under 64 KiB would leave the
        // stream with nothing.
        flushIfFull(buffer, out, true);
    });
    // Reached only after the file was written.
    tx.commit();
    return result;
}

} // namespace zephra::exchange
