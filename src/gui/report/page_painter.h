#pragma once

#include "lib/report/page.h"

#include <QString>

class QIODevice;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace zephra::gui {

// Paints one report page with the painter's origin at the top left of the printable
// area; dotsPerMm converts the page's millimetres into the device's units.
void paintPage(QPainter& painter, const report::Page& page, double dotsPerMm);

// Paints every page of a report on a printer (or a preview's printer), a new page
// between pages.
void paintReport(QPrinter& printer, const report::Report& report);

// The printable width and height of a printer in millimetres, for building a report
// that fits it.
struct PrintableArea {
    double width;
    double height;
};
PrintableArea printableArea(QPagedPaintDevice& device);

// Writes a report as a PDF on A4 paper to an open device (a buffer, or a file the caller
// saves safely); false when it cannot be written.
bool writePdf(const report::Report& report, QIODevice& device);

// The printable area of the A4 PDF that writePdf produces.
PrintableArea pdfPrintableArea();

} // namespace zephra::gui
