/*
 * Converts a Jet or ACE database file into a new SQLite database with the program's schema.
 * checkConversion first makes the checks that need no Jet reader; convertToFile then copies every
 * table the catalogue lists into a temporary file beside the target, removing that file if
 * anything fails. convertJetDatabase runs this in a contained child process with memory and time
 * bounds. The child sends back 'S' plus an encoded summary, 'E' plus a message, or 'M'. Only after
 * the summary decodes is the temporary renamed to the target, never over an existing file.
 * convertJetInPlace also moves the original aside as "<stem>-jet<ext>" and gives the converted
 * database its name.
 */
#include "lib/jet/jet_conversion.h"

#include "lib/core/contained_run.h"
#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/jet/jet_catalogue.h"
#include "lib/jet/jet_file.h"
#include "lib/jet/jet_table_copy.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <new>
#include <optional>
#include <set>
#include <unistd.h>

namespace zephra {

namespace {

using jet::DamagedFile;
using jet::JetHandle;
using jet::ListedTable;
using jet::TableNotWritten;

// The tables that make a file a club's database: without any of them it is a file of
// some other program.
constexpr std::array<const char*, 4> clubTables = {"Fancier", "Racepoints", "Races", "Clocks"};

// Any version that is neither Jet 3 nor Jet 4 is reported as ACE.
std::string formatName(unsigned version) {
    switch (version) {
    case MDB_VER_JET3:
        return "Jet 3";
    case MDB_VER_JET4:
        return "Jet 4";
    default:
        return "ACE";
    }
}

// The conversion's temporary beside `target`: ".<target>.converting-<pid>-<8 hex digits>".
constexpr std::string_view temporaryMarker = ".converting-";
// The name starts with a dot and the target's file name, so conversionTemporaryOwner can recognise
// it later. It lies in the target's own folder, where finishConversion renames it.
ProcessTemporary temporaryBeside(const std::filesystem::path& target) {
    return ProcessTemporary(target.parent_path(),
                            "." + target.filename().string() + std::string(temporaryMarker));
}

// Errors are ignored, so this cleanup never replaces the exception the caller is about to throw.
void removeDatabaseFiles(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path.string() + "-journal", ec);
}

// A file that cannot be opened is skipped silently; the sync only pushes the finished file to disk
// before it is renamed.
void syncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the whole database at `file`, which does not exist yet.
JetConversionSummary writeConverted(MdbHandle* mdb, const std::filesystem::path& file,
                                    uintmax_t jetSize) {
    JetConversionSummary summary;
    summary.format = formatName(mdb->f->jet_version);
    // OPEN_CREATE is needed because the file does not exist yet.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The file is thrown away unless it is finished, so it needs no journal of its own.
    db.exec("PRAGMA journal_mode = OFF");
    // Writes are not synced one by one; convertToFile syncs the whole file once after the commit.
    db.exec("PRAGMA synchronous = OFF");
    // One transaction holds the whole conversion, so nothing is committed until every table is
    // copied and the schema is upgraded.
    SQLite::Transaction tx(db);
    // The program's tables exist before any copy starts; those the Jet file lacks stay empty.
    createTables(db);

    std::vector<ListedTable> listed;
    // Catalogue and name-check errors get the prefix "its list of tables", unlike per-table errors
    // below.
    try {
        listed = jet::readCatalogue(mdb, jetSize);
        jet::checkNamesAgainst(listed, schemaTables());
    } catch (const DamagedFile& e) {
        throw DamagedFile(translate("Jet", "its list of tables: %1").arg(e.what()));
    }
    std::set<std::string> converted;
    for (const auto& table : listed) {
        // Rows of a linked table lie in another file, so it is only noted as a change.
        if (table.linked) {
            summary.changes.push_back(
                translate("Jet", "The table %1 is linked to another file, which holds its rows; "
                                 "it was not converted.")
                    .arg(table.name));
            continue;
        }
        // The entry points the reader at the definition page and flags the catalogue gave for this
        // table.
        MdbCatalogEntry entry{};
        entry.mdb = mdb;
        // snprintf truncates to the buffer; readCatalogue already refused names longer than
        // MDB_MAX_OBJ_NAME.
        std::snprintf(entry.object_name, sizeof entry.object_name, "%s", table.name.c_str());
        entry.object_type = MDB_TABLE;
        entry.table_pg = table.definitionPage;
        entry.flags = table.flags;
        try {
            jet::TableCopy copy(mdb, &entry, db, summary, jetSize);
            copy.run();
            // Targets are compared in upper-case ASCII, so "Races" and "RACES" copying into the
            // same table are refused as damage.
            if (!converted.insert(upperAscii(copy.target())).second) {
                throw DamagedFile(
                    translate("Jet", "the catalogue lists a table of that name twice"));
            }
        } catch (const DamagedFile& e) {
            throw DamagedFile(translate("Jet", "the table %1: %2").arg(table.name, e.what()));
        } catch (const SQLite::Exception& e) {
            // SQLite errors become TableNotWritten, so convertToFile reports them without "(the
            // file is damaged)".
            throw TableNotWritten(translate("Jet", "the table %1: %2").arg(table.name, e.what()));
        }
    }
    // One of the four club tables is enough to count the file as a club's database.
    summary.holdsClubTables =
        std::any_of(clubTables.begin(), clubTables.end(),
                    [&](const char* table) { return converted.count(upperAscii(table)) > 0; });
    if (!summary.holdsClubTables) {
        // This exact sentence, with its full stop, is what decodeSummary looks for to restore
        // holdsClubTables.
        summary.changes.push_back(translate("Jet", noClubTables).str() + ".");
    }
    // Every schema table that was not converted is listed with 0 rows, so the summary names each
    // table of the result.
    for (const auto& table : schemaTables()) {
        if (converted.count(upperAscii(table)) == 0) {
            summary.tables.push_back({table, 0});
            summary.changes.push_back(
                translate("Jet", "The file has no table %1; it was created empty.").arg(table));
        }
    }
    // Tables the Jet file brought keep its shape; the upgrade gives them today's.
    upgradeSchema(db);
    // The commit comes after upgradeSchema, so a failed upgrade leaves no committed file.
    tx.commit();
    return summary;
}

// What the cheap checks before a conversion learnt of the Jet file.
struct JetFileFacts {
    uintmax_t size = 0;
    bool ace = false; // the later ACE format
};

// Every refusal shares this wording, which says the Jet file is unchanged.
UserError cannotConvert(const std::filesystem::path& jetFile, const std::string& why) {
    return UserError(translate("Jet", "The Jet file %1 cannot be converted: %2. Nothing was "
                                      "written and the file is unchanged.")
                         .arg(jetFile.string(), why));
}

// The checks that need no Jet reader: the file is a readable, whole Jet file and the
// target is a new name in a folder that takes it.
JetFileFacts checkConversion(const std::filesystem::path& jetFile,
                             const std::filesystem::path& target) {
    requireReadableFile(jetFile);
    if (!isJetFile(jetFile)) {
        throw UserError(
            translate("Jet", "The file %1 is not a Jet database.").arg(jetFile.string()));
    }
    std::error_code ec;
    // symlink_status counts a dangling symbolic link as existing, so the target is never written
    // through a link.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        throw UserError(translate("Jet", "The file %1 already exists; the converted database is "
                                         "only written to a new file.")
                            .arg(target.string()));
    }
    try {
        requireWritableFolderFor(target);
    } catch (const UserError& e) {
        throw UserError(translate("Jet", "The converted database cannot be written as %1: %2")
                            .arg(target.string(), e.what()));
    }
    // The version byte: 0 for Jet 3 (pages of 2 KiB), 1 for Jet 4, 2 and up for ACE.
    const int version = [&] {
        // A file shorter than 21 bytes leaves head zeroed, and version 0 then means pages of 2048
        // bytes.
        std::ifstream in(jetFile, std::ios::binary);
        std::array<char, 21> head{};
        in.read(head.data(), head.size());
        return static_cast<int>(static_cast<unsigned char>(head[20]));
    }();
    JetFileFacts facts;
    facts.ace = version >= 2;
    const uintmax_t pageSize = version == 0 ? 2048 : 4096;
    // A Jet file is made of whole pages; anything else was cut off.
    facts.size = std::filesystem::file_size(jetFile, ec);
    // For example, a Jet 4 file of 12288 bytes is 3 pages and passes; 12000 bytes is refused as
    // cut off.
    if (ec || facts.size < pageSize || facts.size % pageSize != 0) {
        throw cannotConvert(jetFile, translate("Jet", "it is not whole (its length is not a "
                                                      "number of pages; the file was cut off)"));
    }
    return facts;
}

// Converts the checked Jet file into a new database at `file`. On failure nothing is left
// there and UserError says why.
JetConversionSummary convertToFile(const std::filesystem::path& jetFile,
                                   const std::filesystem::path& file, const JetFileFacts& facts) {
    // A null handle means the reader refused the file. For ACE files the message points to saving
    // it as .mdb.
    JetHandle mdb(mdb_open(jetFile.c_str(), MDB_NOFLAGS));
    if (!mdb) {
        throw cannotConvert(
            jetFile, facts.ace ? translate("Jet", "it is in the later ACE format and the Jet "
                                                  "reader cannot open it; save it from "
                                                  "Access as an .mdb file and convert that")
                               : translate("Jet", "the Jet reader cannot open it"));
    }
    try {
        // The file size is passed on so the reader can bound page numbers by it.
        auto summary = writeConverted(mdb.get(), file, facts.size);
        syncFile(file);
        return summary;
    } catch (const DamagedFile& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(
            jetFile, facts.ace ? translate("Jet", "%1 (the file is damaged, or it is in a later "
                                                  "ACE format the Jet reader does not know; saved "
                                                  "from Access as an .mdb file it can be "
                                                  "converted)")
                                     .arg(e.what())
                               : translate("Jet", "%1 (the file is damaged)").arg(e.what()));
    } catch (const SQLite::Exception& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(jetFile, e.what());
    } catch (const TableNotWritten& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(jetFile, e.what());
    } catch (...) {
        removeDatabaseFiles(file);
        throw;
    }
}

// Gives the finished database its name.
void finishConversion(ProcessTemporary& temporary, const std::filesystem::path& target) {
    if (!renameWithoutReplacing(temporary.path(), target)) {
        // errno is read straight after the failed rename, before other calls can change it.
        const std::string why = std::strerror(errno);
        throw UserError(translate("Jet", "The converted database cannot be written as %1: %2")
                            .arg(target.string(), why));
    }
    // The temporary is kept only after it has the target name.
    temporary.keep();
}

// The summary as one text for the way back from the converting process: each part its
// length, a colon and its bytes.
void appendPart(std::string& out, std::string_view part) {
    // The length prefix lets a part hold colons or newlines; "Jet 4" becomes "5:Jet 4".
    out += std::to_string(part.size());
    out += ':';
    out += part;
}

// Parts are, in order: format, table count, name and rows for each table, change count, then each
// change. A summary of "Jet 4" with table Races of 12 rows and no changes gives "5:Jet
// 41:15:Races2:121:0". holdsClubTables and keptJetFile are not encoded.
std::string encodeSummary(const JetConversionSummary& summary) {
    std::string out;
    appendPart(out, summary.format);
    appendPart(out, std::to_string(summary.tables.size()));
    for (const auto& t : summary.tables) {
        appendPart(out, t.table);
        appendPart(out, std::to_string(t.rows));
    }
    appendPart(out, std::to_string(summary.changes.size()));
    for (const auto& change : summary.changes) {
        appendPart(out, change);
    }
    return out;
}

std::optional<JetConversionSummary> decodeSummary(std::string_view in) {
    // Each call takes one part off the front of `in`. The length has 1 to 12 digits, so it cannot
    // overflow, and it may not run past the remaining bytes.
    const auto part = [&in]() -> std::optional<std::string> {
        const auto colon = in.find(':');
        if (colon == std::string_view::npos || colon == 0 || colon > 12) {
            return std::nullopt;
        }
        std::size_t length = 0;
        for (char c : in.substr(0, colon)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        if (length > in.size() - colon - 1) {
            return std::nullopt;
        }
        std::string text(in.substr(colon + 1, length));
        in.remove_prefix(colon + 1 + length);
        return text;
    };
    // A count is a part of 1 to 18 digits with no sign, so stoll never overflows or sees a
    // negative number.
    const auto count = [&]() -> std::optional<int64_t> {
        const auto text = part();
        if (!text || text->empty() || text->size() > 18 ||
            text->find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return std::stoll(*text);
    };
    JetConversionSummary summary;
    const auto format = part();
    const auto tables = count();
    if (!format || !tables) {
        return std::nullopt;
    }
    summary.format = *format;
    for (int64_t i = 0; i < *tables; ++i) {
        auto name = part();
        const auto rows = count();
        if (!name || !rows) {
            return std::nullopt;
        }
        summary.tables.push_back({std::move(*name), *rows});
    }
    const auto changes = count();
    if (!changes) {
        return std::nullopt;
    }
    for (int64_t i = 0; i < *changes; ++i) {
        auto change = part();
        if (!change) {
            return std::nullopt;
        }
        summary.changes.push_back(std::move(*change));
    }
    // Trailing bytes make the whole summary invalid rather than being ignored.
    if (!in.empty()) {
        return std::nullopt;
    }
    // This works only while translate gives the same sentence in the child and the parent.
    summary.holdsClubTables =
        std::find(summary.changes.begin(), summary.changes.end(),
                  translate("Jet", noClubTables).str() + ".") == summary.changes.end();
    return summary;
}

// The process that writes a temporary of this name, when the name is one of a conversion's
// temporaries (or its journal): ".<target>.converting-<pid>-<8 hex digits>[-journal]".
std::optional<int64_t> conversionTemporaryOwner(std::string_view name) {
    // Only hidden names, starting with a dot, can be conversion temporaries.
    if (name.empty() || name.front() != '.') {
        return std::nullopt;
    }
    // rfind takes the last marker, so a target whose own name contains ".converting-" still
    // parses; a marker at the very start is no temporary.
    const auto at = name.rfind(temporaryMarker);
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    // The suffix is "<pid>-<8 hex digits>", alone or followed by "-journal".
    return temporaryOwner(name.substr(at + temporaryMarker.size()), {"", "-journal"});
}

} // namespace

bool isJetFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 19> head{};
    // A file shorter than 19 bytes is no Jet file.
    if (!in.read(head.data(), head.size())) {
        return false;
    }
    // Bytes 4 to 18 hold the format's signature text.
    const std::string_view text(head.data() + 4, 15);
    return text == "Standard Jet DB" || text == "Standard ACE DB";
}

JetConversionLimits jetConversionLimits(uintmax_t fileSize) {
    constexpr uint64_t mebibyte = 1024 * 1024;
    JetConversionLimits limits;
    // For a 100 MiB file: memory is max(1024 MiB, 2000 MiB) = 2000 MiB and time is 120 + 10·100 =
    // 1120 seconds. The division truncates, so a 1.5 MiB file counts as 1 MiB.
    limits.memoryBytes = std::max<uint64_t>(1024 * mebibyte, 20 * uint64_t{fileSize});
    // A sound file converts at several megabytes a second; a reader that runs far longer
    // is going round in a damaged file.
    limits.time = std::chrono::seconds(120 + 10 * (fileSize / mebibyte));
    return limits;
}

bool jetFileHoldsClubTables(const std::filesystem::path& jetFile) {
    if (!isJetFile(jetFile)) {
        return false;
    }
    // Read as the conversion reads it, in its child process: a damaged file never harms
    // the caller. One that cannot be converted is left for the conversion to report.
    const auto probe =
        temporaryBeside(jetFile.parent_path() / (jetFile.filename().string() + "-probe"));
    // Any failure answers true, so a file that is doubtful is not turned away here but reported by
    // the conversion itself.
    try {
        return convertJetDatabase(jetFile, probe.path()).holdsClubTables;
    } catch (...) {
        return true;
    }
}

// Makes the same steps as convertJetDatabase, in this process and without memory or time bounds.
JetConversionSummary convertJetDatabaseInProcess(const std::filesystem::path& jetFile,
                                                 const std::filesystem::path& target) {
    const auto file = checkConversion(jetFile, target);
    // Leftover temporaries are cleared before a new one is made in the same folder.
    removeStaleConversionTemporaries(target.parent_path());
    auto temporary = temporaryBeside(target);
    auto summary = convertToFile(jetFile, temporary.path(), file);
    finishConversion(temporary, target);
    return summary;
}

JetConversionSummary convertJetDatabase(const std::filesystem::path& jetFile,
                                        const std::filesystem::path& target,
                                        const std::optional<JetConversionLimits>& limits) {
    const auto file = checkConversion(jetFile, target);
    // Without given limits, they follow the file size as jetConversionLimits sets them.
    const auto bounds = limits.value_or(jetConversionLimits(file.size));
    removeStaleConversionTemporaries(target.parent_path());
    auto temporary = temporaryBeside(target);
    // The child's output starts with a tag: 'S' summary, 'E' message, or 'M' out of memory. Other
    // exceptions end the child, and it reports as Failed.
    const auto outcome = runContained(
        [&] {
            try {
                return 'S' + encodeSummary(convertToFile(jetFile, temporary.path(), file));
            } catch (const UserError& e) {
                return 'E' + std::string(e.what());
            } catch (const std::bad_alloc&) {
                return std::string("M");
            }
        },
        {bounds.memoryBytes, bounds.time});
    const auto refuse = [&](const std::string& why) {
        return cannotConvert(jetFile, translate("Jet", "%1 (the file is damaged)").arg(why));
    };
    const auto memory = fmt::format("{} MB", bounds.memoryBytes / (1024 * 1024));
    switch (outcome.end) {
    case ContainedOutcome::End::OutOfTime:
        throw refuse(
            translate("Jet", "reading it took longer than %1 seconds, which a sound file "
                             "of its size never does")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(bounds.time).count()));
    case ContainedOutcome::End::Failed:
        throw refuse(outcome.signal != 0
                         ? translate("Jet", "the Jet reader broke down on it (%1), or it needed "
                                            "more than %2 of memory")
                               .arg(::strsignal(outcome.signal), memory)
                         : translate("Jet", "the Jet reader broke down on it, or it needed more "
                                            "than %1 of memory")
                               .arg(memory));
    case ContainedOutcome::End::Finished:
        break;
    }
    const std::string& output = outcome.output;
    // A child that finished with no output is treated like one that ran out of memory.
    if (output.empty() || output[0] == 'M') {
        throw refuse(translate("Jet", "reading it needed more than %1 of memory").arg(memory));
    }
    // The child's message is already a complete operator message, so it is thrown as it stands.
    if (output[0] == 'E') {
        throw UserError(output.substr(1));
    }
    std::optional<JetConversionSummary> summary;
    if (output[0] == 'S') {
        summary = decodeSummary(std::string_view(output).substr(1));
    }
    if (!summary) {
        throw refuse(translate("Jet", "the conversion gave no account of what it did"));
    }
    // The rename happens only once the summary has decoded, so a garbled account never yields a
    // target file.
    finishConversion(temporary, target);
    return *summary;
}

void removeStaleConversionTemporaries(const std::filesystem::path& folder) {
    removeOrphanedTemporaries(folder, conversionTemporaryOwner);
}

JetConversionSummary convertJetInPlace(const std::filesystem::path& path) {
    // For example, "club.mdb" is kept as "club-jet.mdb" in the same folder.
    const auto kept =
        path.parent_path() / (path.stem().string() + "-jet" + path.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) {
        throw UserError(translate("Jet", "The Jet file %1 cannot be converted: it would be kept "
                                         "as %2, and that file already exists. Nothing was "
                                         "changed.")
                            .arg(path.string(), kept.string()));
    }
    auto temporary = temporaryBeside(path);
    // Until the original is moved aside, a failure leaves the Jet file in place.
    auto summary = convertJetDatabase(path, temporary.path());
    // The original moves aside first, because the converted file is renamed without replacing and
    // needs its name free.
    if (!renameWithoutReplacing(path, kept)) {
        const std::string why = std::strerror(errno);
        throw UserError(
            translate("Jet", "The Jet file %1 cannot be renamed to %2: %3. Nothing was changed.")
                .arg(path.string(), kept.string(), why));
    }
    if (!renameWithoutReplacing(temporary.path(), path)) {
        const std::string why = std::strerror(errno);
        // If the converted file cannot take the name, the original is renamed back; the result of
        // that rename is not checked.
        renameWithoutReplacing(kept, path);
        throw UserError(translate("Jet", "The converted database cannot take the name %1: %2. "
                                         "Nothing was changed.")
                            .arg(path.string(), why));
    }
    temporary.keep();
    summary.keptJetFile = kept;
    return summary;
}

// Gives one line for each table with its row count, then each change, or a single line saying
// nothing changed.
std::string describeConversion(const JetConversionSummary& summary) {
    std::string out;
    for (const auto& t : summary.tables) {
        out += translate("Jet", "%1: %2\n").arg(t.table, jet::rowsOf(t.rows)).str();
    }
    if (summary.changes.empty()) {
        out += translate("Jet", "Nothing was changed on the way.\n").str();
    }
    for (const auto& change : summary.changes) {
        out += change + '\n';
    }
    return out;
}

} // namespace zephra
