#pragma once

#include "lib/report/page.h"

#include <filesystem>
#include <string>

namespace zephra::cli {

// The printable width and height of the PDF page the command line writes.
struct PdfArea {
    double width;
    double height;
};
PdfArea pdfArea();

// Writes report pages as a PDF file, saved as every output file is (writeOutputFile:
// never over the open database `database` or what is not a regular file); UserError
// when it is refused or cannot be written. Painting needs a GUI application object,
// which a script has none of: one is made for the command alone, drawing off screen
// unless a platform is named.
void writeReportPdf(const report::Report& report, const std::string& fileName,
                    const std::filesystem::path& database);

} // namespace zephra::cli
