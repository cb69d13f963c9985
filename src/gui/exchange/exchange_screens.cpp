#include "exchange/exchange_screens.h"

namespace zephra::gui {

bool openExportDialog(Database&, QWidget*) { return false; }
bool openImportDialog(Database&, QWidget*) { return false; }
bool openInternetDialog(Database&, QWidget*) { return false; }

} // namespace zephra::gui
