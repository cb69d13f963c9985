/*
 * Copies one Jet table into the database: the constructor reads and checks the definition, then
 * run() prepares the target table, walks the live rows with LiveRows, splits each with RowReader
 * and inserts it through one prepared statement. prepareTarget() decides the target's name and
 * field order, and noteField() records which Jet column indexes hold the ID, the coordinates and
 * the distance pair; run() relies on all of these. After the rows, the number read is checked
 * against the definition's count, and the file's counter is carried into the database. Each change
 * made to the data is appended to the summary's changes.
 */
#include "lib/jet/jet_table_copy.h"

#include "lib/core/errors.h"
#include "lib/db/schema.h"
#include "lib/jet/jet_rows.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <map>
#include <sqlite3.h>

namespace zephra::jet {

namespace {

// The target's field names in their declared order (cid), which prepareTarget matches against the
// Jet fields; a table the database lacks gives an empty list.
std::vector<std::string> fieldNames(SQLite::Database& db, const std::string& table) {
    SQLite::Statement st(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    st.bind(1, table);
    std::vector<std::string> names;
    while (st.executeStep()) {
        names.push_back(st.getColumn(0).getString());
    }
    return names;
}

// Joins names for a message: {"A", "B", "C"} gives "A, B and C" with the translated " and " before
// the last, one name gives it alone, and none gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += (i == 0                  ? std::string()
                : i + 1 == names.size() ? translate("Jet", " and ").str()
                                        : std::string(", ")) +
               names[i];
    }
    return out;
}

} // namespace

TableCopy::TableCopy(MdbHandle* mdb, MdbCatalogEntry* entry, SQLite::Database& db,
                     JetConversionSummary& summary, uintmax_t fileSize)
    : mdb_(mdb), db_(db), summary_(summary), fileSize_(fileSize) {
    table_.reset(mdb_read_table(entry));
    // A definition the library cannot read refuses the table as damaged before anything else is
    // looked at.
    if (!table_) {
        throw DamagedFile(translate("Jet", "its definition cannot be read"));
    }
    jetName_ = entry->object_name;
    // The usage map and the columns are checked here in the constructor, before run() creates or
    // alters anything in the database.
    checkUsageMap(mdb_, table_.get(), fileSize_);
    readColumns(table_.get());
}

void TableCopy::run() {
    // prepareTarget must come first: it fills targetFields_ in Jet column order, which the
    // INSERT's field list and the binding by column index below both rely on.
    prepareTarget();
    RowReader reader(mdb_, table_.get(), fileSize_);
    // For a target Race with fields ID and Name this builds INSERT INTO Race (ID, Name) VALUES (?,
    // ?), with the names quoted.
    std::string insert = fmt::format("INSERT INTO {} (", quoteIdentifier(target_));
    std::string marks;
    for (std::size_t i = 0; i < targetFields_.size(); ++i) {
        insert += (i == 0 ? "" : ", ") + quoteIdentifier(targetFields_[i]);
        marks += i == 0 ? "?" : ", ?";
    }
    SQLite::Statement st(db_, insert + ") VALUES (" + marks + ")");

    // The duplicate-distance rule applies only to the Distance table and only when both a
    // Racepoint and a Fancier field were found; without a Distance field an empty value is kept
    // for each pair.
    const bool distances = isDistance_ && racepointField_ && fancierField_;
    // The first distance seen for each (racepoint, fancier) pair, kept only to name it in the note
    // about a later one.
    std::map<std::pair<int64_t, int64_t>, Value> kept;
    int64_t rows = 0;
    // read counts every live row and rows only those inserted; they differ by the distances left
    // out.
    int64_t read = 0;
    std::vector<Value> values(table_->num_cols);
    // storedCounter loads the definition page into the shared page buffer, so it runs here, before
    // the walk loads data pages there.
    const int64_t counter = storedCounter();
    LiveRows live(mdb_, table_.get());
    int start = 0;
    std::size_t length = 0;
    // Each pass gives the offset and length of one live row on the page next() has just loaded.
    while (live.next(start, length)) {
        ++read;
        reader.crack(start, length);
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            values[i] = reader.value(i);
        }
        if (distances) {
            const auto* racepoint = std::get_if<int64_t>(&values[*racepointField_]);
            const auto* fancier = std::get_if<int64_t>(&values[*fancierField_]);
            // Only rows whose Racepoint and Fancier are both whole numbers take part; a null or
            // another kind in either lets the row through unchecked.
            if (racepoint != nullptr && fancier != nullptr) {
                const Value distance = distanceField_ ? values[*distanceField_] : Value{};
                // emplace leaves an existing entry alone, so the first distance wins: rows (3, 7,
                // 120.5) then (3, 7, 121) keep 120.5 and drop the second row with a note.
                auto [at, added] = kept.emplace(std::pair{*racepoint, *fancier}, distance);
                if (!added) {
                    summary_.changes.push_back(
                        translate("Jet", "%1: racepoint %2, fancier %3: a second distance %4 "
                                         "was left out; the first, %5, is kept.")
                            .arg(target_, *racepoint, *fancier, valueText(distance),
                                 valueText(at->second)));
                    // The dropped row was already counted in read, so the count check below still
                    // matches the definition.
                    continue;
                }
            }
        }
        // Coordinates are replaced in place before binding, so one that is no coordinate goes in
        // as NULL.
        for (const auto& [index, axis] : coordinateFields_) {
            values[index] = checkedCoordinate(values, index, axis);
        }
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            // Parameters count from 1: Jet column i binds to parameter i + 1, which names
            // targetFields_[i].
            bindValue(st, static_cast<int>(i) + 1, values[i]);
        }
        st.exec();
        // reset() lets the same prepared statement run again for the next row.
        st.reset();
        ++rows;
    }
    // The table definition counts the rows the file holds; fewer means pages are lost,
    // more that a page claims rows it does not hold.
    if (read < static_cast<int64_t>(table_->num_rows)) {
        throw DamagedFile(translate("Jet", "its definition counts %1 but only %2 could be read")
                              .arg(rowsOf(table_->num_rows), read));
    }
    if (read > static_cast<int64_t>(table_->num_rows)) {
        throw DamagedFile(translate("Jet", "its definition counts %1 but its pages show %2")
                              .arg(rowsOf(table_->num_rows), read));
    }
    // A throw above skips this, so the counter is carried on only when the row count matched.
    keepCounter(counter);
    // rows, not read, is reported: only the rows inserted.
    summary_.tables.push_back({target_, rows});
}

// A coordinate as this program keeps it: decimal degrees in range, or NULL. A text is
// read as typed input is; what is no coordinate is left empty and listed.
Value TableCopy::checkedCoordinate(const std::vector<Value>& values, unsigned index,
                                   masterdata::Axis axis) {
    const Value& value = values[index];
    const bool latitude = axis == masterdata::Axis::Latitude;
    std::optional<double> degrees;
    if (const auto* text = std::get_if<std::string>(&value)) {
        try {
            // A text goes through the parser of typed input: a value is returned at once, no
            // result becomes NULL without a note, and a parse error falls through with degrees
            // unset and is noted below.
            degrees = masterdata::parseCoordinate(*text, axis);
            return degrees ? Value{*degrees} : Value{};
        } catch (const UserError&) {
        }
    } else if (const auto* number = std::get_if<double>(&value)) {
        degrees = *number;
    } else if (const auto* whole = std::get_if<int64_t>(&value)) {
        // A whole number counts as degrees too: a stored 52 becomes 52.0.
        degrees = static_cast<double>(*whole);
    } else if (std::holds_alternative<std::monostate>(value)) {
        // A null stays null without a note; a blob leaves degrees unset and is noted below.
        return value;
    }
    // A number outside the axis's range, such as a latitude of 95, is noted and cleared.
    if (degrees && masterdata::validCoordinate(*degrees, axis)) {
        return *degrees;
    }
    // The note names the row by its ID field when the table has one, else gives only the table.
    const std::string place =
        idField_ ? translate("Jet", "%1 ID %2").arg(target_, valueText(values[*idField_])).str()
                 : target_;
    summary_.changes.push_back(
        latitude ? translate("Jet", "%1: the latitude %2 is not a coordinate; it was left empty.")
                       .arg(place, valueText(value))
                 : translate("Jet", "%1: the longitude %2 is not a coordinate; it was left empty.")
                       .arg(place, valueText(value)));
    return std::monostate{};
}

// The table's counter as the file keeps it: the last number given out, so it stands
// above the ids of rows deleted since. 0 when there is none.
int64_t TableCopy::storedCounter() {
    // A short read of the definition page refuses the table.
    if (mdb_read_pg(mdb_, table_->entry->table_pg) != mdb_->fmt->pg_size) {
        throw DamagedFile(translate("Jet", "its definition cannot be read"));
    }
    // The counter is the 32-bit word just after the definition's row count.
    const auto stored =
        static_cast<uint32_t>(mdb_get_int32(mdb_->pg_buf, mdb_->fmt->tab_num_rows_offset + 4));
    // Read unsigned, a word above INT32_MAX, which would be negative as signed, is taken as no
    // counter: 0.
    return stored <= static_cast<uint32_t>(INT32_MAX) ? int64_t{stored} : 0;
}

// Inserting the ids moved the new counter to the highest id kept; an id given out to a
// row deleted since may be higher, and old notes may still name it, so it is never
// given out again.
void TableCopy::keepCounter(int64_t counter) {
    // 0 is no stored counter, so no sequence is touched.
    if (counter <= 0) {
        return;
    }
    // Only the first long autonumber column is looked at; the function returns after it either
    // way.
    for (unsigned i = 0; i < table_->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
        if (!column->is_long_auto) {
            continue;
        }
        int autoIncrement = 0;
        // The matching database field must be declared AUTOINCREMENT; a failed lookup or a field
        // without it keeps no sequence.
        if (sqlite3_table_column_metadata(db_.getHandle(), "main", target_.c_str(),
                                          targetFields_[i].c_str(), nullptr, nullptr, nullptr,
                                          nullptr, &autoIncrement) != SQLITE_OK ||
            autoIncrement == 0) {
            return;
        }
        keepSequenceAtLeast(db_, target_, counter);
        return;
    }
}

// A schema table whose name matches the Jet table's is reused and its fields matched one by one,
// adding the Jet fields it lacks; any other table is created from the Jet definition. Either way
// noteField runs for each Jet column in order, so targetFields_[i] names column i's field.
void TableCopy::prepareTarget() {
    std::optional<std::string> schemaName;
    // The loop does not stop at a match, so when several schema names match, the last is used.
    for (const auto& name : schemaTables()) {
        if (sameName(name, jetName_)) {
            schemaName = name;
        }
    }
    if (schemaName) {
        target_ = *schemaName;
        // isDistance_ must be set before noteField runs, as it gates the Racepoint, Fancier and
        // Distance indexes.
        isDistance_ = target_ == "Distance";
        const auto existing = fieldNames(db_, target_);
        std::vector<std::string> extra;
        // present marks schema fields already claimed, so two Jet fields are never matched to the
        // same database field.
        std::vector<bool> present(existing.size(), false);
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
            std::optional<std::string> match;
            for (std::size_t f = 0; f < existing.size(); ++f) {
                if (!present[f] && sameName(existing[f], column->name)) {
                    match = existing[f];
                    present[f] = true;
                    break;
                }
            }
            if (!match) {
                // A Jet field with no schema counterpart is added under its Jet name with the type
                // sqlTypeOf gives.
                db_.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", quoteIdentifier(target_),
                                     quoteIdentifier(column->name), sqlTypeOf(column->col_type)));
                extra.push_back(column->name);
                match = column->name;
            }
            noteField(i, *match);
        }
        // Schema fields no Jet field claimed are left out of the INSERT and stay empty.
        std::vector<std::string> missing;
        for (std::size_t f = 0; f < existing.size(); ++f) {
            if (!present[f]) {
                missing.push_back(existing[f]);
            }
        }
        if (!extra.empty()) {
            summary_.changes.push_back(
                extra.size() == 1
                    ? translate("Jet", "%1: the field %2 is not one of this program's; it is "
                                       "kept with its values.")
                          .arg(target_, extra.front())
                    : translate("Jet", "%1: the fields %2 are not this program's; they are "
                                       "kept with their values.")
                          .arg(target_, joined(extra)));
        }
        if (!missing.empty()) {
            summary_.changes.push_back(
                missing.size() == 1
                    ? translate("Jet", "%1: the file has no field %2; it was added empty.")
                          .arg(target_, missing.front())
                    : translate("Jet", "%1: the file has no fields %2; they were added empty.")
                          .arg(target_, joined(missing)));
        }
        return;
    }

    // A table the schema does not know keeps its Jet name and field types.
    target_ = jetName_;
    std::string create = "CREATE TABLE " + quoteIdentifier(target_) + " (";
    for (unsigned i = 0; i < table_->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
        create += (i == 0 ? "" : ", ") + quoteIdentifier(column->name) + ' ';
        // A long autonumber becomes the row id with AUTOINCREMENT, which keepCounter later looks
        // for; any other column gets the type sqlTypeOf gives.
        if (column->is_long_auto && column->col_type == MDB_LONGINT) {
            create += "INTEGER PRIMARY KEY AUTOINCREMENT";
        } else {
            create += sqlTypeOf(column->col_type);
        }
        noteField(i, column->name);
    }
    db_.exec(create + ")");
    summary_.changes.push_back(
        translate("Jet", "The table %1 is not one of this program's; it is kept as it is.")
            .arg(target_));
}

// Records the database field of Jet column index in call order, and which indexes hold the ID, the
// coordinates and, in the Distance table only, the racepoint, fancier and distance.
void TableCopy::noteField(unsigned index, const std::string& name) {
    targetFields_.push_back(name);
    // The first field named ID is the one kept.
    if (sameName(name, "ID") && !idField_) {
        idField_ = index;
    }
    // A field matching one of the listed table and field pairs is checked as a coordinate in
    // run().
    for (const auto& coordinate : coordinateFields()) {
        if (sameName(target_, coordinate.table) && sameName(name, coordinate.field)) {
            coordinateFields_.emplace_back(index, coordinate.latitude
                                                      ? masterdata::Axis::Latitude
                                                      : masterdata::Axis::Longitude);
        }
    }
    if (!isDistance_) {
        return;
    }
    if (sameName(name, "Racepoint")) {
        racepointField_ = index;
    } else if (sameName(name, "Fancier")) {
        fancierField_ = index;
    } else if (sameName(name, "Distance")) {
        distanceField_ = index;
    }
}

} // namespace zephra::jet
