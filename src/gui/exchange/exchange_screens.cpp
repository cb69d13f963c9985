#include "gui/exchange/exchange_screens.h"

#include "gui/exchange/export_dialog.h"
#include "gui/exchange/import_dialog.h"
#include "gui/exchange/result_page_dialog.h"

namespace zephra::gui {

namespace {
template <class Dialog> bool openDialog(Database& db, QWidget* parent) {
    Dialog dialog(db, parent);
    if (dialog.load()) {
        dialog.exec();
    }
    return true;
}
} // namespace

bool openExportDialog(Database& db, QWidget* parent) {
    return openDialog<ExportDialog>(db, parent);
}
bool openImportDialog(Database& db, QWidget* parent, const QString& file) {
    ImportDialog dialog(db, parent);
    if (dialog.load()) {
        if (!file.isEmpty()) {
            dialog.setFile(file);
        }
        dialog.exec();
    }
    return true;
}
bool openResultPageDialog(Database& db, QWidget* parent) {
    return openDialog<ResultPageDialog>(db, parent);
}

} // namespace zephra::gui
