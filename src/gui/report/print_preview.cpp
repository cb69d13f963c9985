#include "gui/report/print_preview.h"

#include "gui/widgets/window_fit.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>
#include <memory>

namespace zephra::gui {

QPrintPreviewDialog* openPrintPreview(QWidget* parent, ReportBuilder build) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(false);
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName("printPreview");
    // The printer lives as long as the dialog's connection to it.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printer, build = std::move(build)](QPrinter* target) {
                         // A report that can no longer be built (its data gone meanwhile)
                         // leaves the preview empty rather than ending the program.
                         try {
                             paintReport(*target, build(printableArea(*target)));
                         } catch (const std::exception&) {
                         }
                     });
    // Room for a whole page where the screen has it; a lower screen gets what it has.
    fitWindowToScreen(dialog, previewSize);
    dialog->open();
    return dialog;
}

} // namespace zephra::gui
