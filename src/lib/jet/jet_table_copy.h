#pragma once

// Turning one table of a Jet file into a table of the database: its fields matched to the
// program's by name, its values into the database's kinds, coordinates read as typed ones
// are, the first of two distances for a pair kept, and its counter carried on.

#include "lib/jet/jet_conversion.h"
#include "lib/jet/jet_file.h"
#include "lib/jet/jet_values.h"
#include "lib/masterdata/coordinates.h"

#include <SQLiteCpp/Database.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zephra::jet {

// Copies one table of the Jet file into the database and notes its rows in the summary.
class TableCopy {
public:
    TableCopy(MdbHandle* mdb, MdbCatalogEntry* entry, SQLite::Database& db,
              JetConversionSummary& summary, uintmax_t fileSize);

    void run();

    // The table's name in the database.
    const std::string& target() const { return target_; }

private:
    Value checkedCoordinate(const std::vector<Value>& values, unsigned index,
                            masterdata::Axis axis);
    int64_t storedCounter();
    void keepCounter(int64_t counter);
    void prepareTarget();
    void noteField(unsigned index, const std::string& name);

    MdbHandle* mdb_;
    SQLite::Database& db_;
    JetConversionSummary& summary_;
    uintmax_t fileSize_;
    TableDefinition table_;
    std::string jetName_;
    std::string target_;
    std::vector<std::string> targetFields_;
    bool isDistance_ = false;
    std::optional<unsigned> racepointField_;
    std::optional<unsigned> fancierField_;
    std::optional<unsigned> distanceField_;
    std::optional<unsigned> idField_;
    std::vector<std::pair<unsigned, masterdata::Axis>> coordinateFields_;
};

} // namespace zephra::jet
