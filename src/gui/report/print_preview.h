#pragma once

#include "gui/report/page_painter.h"
#include "lib/report/page.h"

#include <QSize>
#include <functional>

class QPrintPreviewDialog;
class QWidget;

namespace zephra::gui {

// Builds a report for a printable area (millimetres).
using ReportBuilder = std::function<report::Report(PrintableArea area)>;

// The size the print preview asks for; a smaller screen gets a smaller preview.
constexpr QSize previewSize(820, 880);

// Opens the print preview of a report, laid out anew for the printer's printable area
// whenever the preview paints; the operator prints from there. The dialog is window
// modal, does not block the caller and deletes itself when closed.
QPrintPreviewDialog* openPrintPreview(QWidget* parent, ReportBuilder build);

} // namespace zephra::gui
