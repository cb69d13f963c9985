#include "gui/shell/database_startup.h"

#include "gui/shell/jet_startup.h"
#include "gui/shell/messages.h"
#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/db/database_error.h"
#include "lib/db/database_location.h"
#include "lib/jet/jet_conversion.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <iostream>

namespace zephra::gui {

namespace {

constexpr const char* title = "Zephra";

StartupDatabase refuse(QWidget* parent, const std::string& message, int exitCode) {
    std::cerr << message << '\n';
    showMessageBox(parent, title, QString::fromStdString(message), MessageIcon::Critical);
    return {nullptr, exitCode};
}

} // namespace

std::filesystem::path windowUserDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (std::filesystem::path(data.toStdString()) / "Zephra").lexically_normal();
}

StartupDatabase openStartupDatabase(QWidget* parent, const std::optional<QString>& option,
                                    const char* environmentValue,
                                    const std::filesystem::path& defaultPath) {
    if (option && option->isEmpty()) {
        return refuse(parent,
                      std::string("--database: ") +
                          translate("Database", emptyDatabaseOptionMessage).str(),
                      2);
    }
    std::optional<std::string> path;
    if (option) {
        path = option->toStdString();
    }
    const DatabaseLocation location = locateDatabase(path, environmentValue, defaultPath);
    bool create = false;
    std::error_code ec;
    if (location.named() && !std::filesystem::exists(location.path, ec) && !ec) {
        const QString file = QString::fromStdString(location.path.string());
        create = askYesNo(parent, title,
                          QCoreApplication::translate("DatabaseStartup",
                                                      "There is no database at %1.\n\nCreate a "
                                                      "new, empty database there?")
                              .arg(file));
        if (!create) {
            std::cerr << missingDatabaseMessage(location.path) << '\n';
            return {nullptr, 1};
        }
    }
    // A conversion killed with the program left its temporaries beside the database.
    removeStaleConversionTemporaries(location.path.parent_path());
    if (!create && !offerJetConversion(parent, location.path)) {
        return {nullptr, 1};
    }
    try {
        return {openDatabase(location, create), 0};
    } catch (const UserError& e) {
        return refuse(parent, e.what(), 1);
    } catch (const DatabaseError& e) {
        return refuse(parent, e.what(), 1);
    }
}

} // namespace zephra::gui
