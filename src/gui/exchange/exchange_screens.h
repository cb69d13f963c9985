#pragma once

#include "lib/db/database_fwd.h"

#include <QString>

class QWidget;

namespace zephra::gui {

// The data exchange dialogs opened from the Tools screen, modal. Each returns true once
// the dialog has been shown, or has told the operator why it cannot open (no settings,
// no races).
bool openExportDialog(Database& db, QWidget* parent);
// The import with `file` (a race data file) already chosen, when one is given.
bool openImportDialog(Database& db, QWidget* parent, const QString& file = {});
bool openResultPageDialog(Database& db, QWidget* parent);

} // namespace zephra::gui
