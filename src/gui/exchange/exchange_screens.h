#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The data exchange dialogs opened from the Tools screen, modal. Each returns false
// while it is not part of the program.
bool openExportDialog(Database& db, QWidget* parent);   // frmupload
bool openImportDialog(Database& db, QWidget* parent);   // frminport
bool openInternetDialog(Database& db, QWidget* parent); // Frminternet

} // namespace zephra::gui
