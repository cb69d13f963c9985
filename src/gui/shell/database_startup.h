#pragma once

#include "lib/db/database.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

class QWidget;

namespace zephra::gui {

// The program's folder among the user's data, as Qt places it on this desktop: the
// generic data location followed by "Zephra" (~/.local/share/Zephra). The command
// line finds the same folder without Qt (userDataFolder in the library).
std::filesystem::path windowUserDataFolder();

// The database the window works on, or why it does not open.
struct StartupDatabase {
    std::unique_ptr<Database> db; // null: the program ends with exitCode
    int exitCode = 0;
};

// Opens the window's database: the --database value when given, else ZEPHRA_DB, else
// the default file (created on first start). An empty --database value is a usage
// error (exit code 2). A named file that does not exist is created only when the
// operator says so; a Jet file is converted only when the operator says so. Otherwise,
// and when the file cannot be opened, the program ends with exit code 1. Every refusal
// is shown in a message box, and on standard error where no question said it already.
StartupDatabase openStartupDatabase(QWidget* parent, const std::optional<QString>& option,
                                    const char* environmentValue,
                                    const std::filesystem::path& defaultPath);

} // namespace zephra::gui
