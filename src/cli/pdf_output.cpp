#include "pdf_output.h"

#include "core/errors.h"
#include "report/page_painter.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace zephra::cli {

namespace {

void ensurePaintingApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "zephra-cli";
    static char* argv[] = {name, nullptr};
    // Lives until the program ends; later commands in the same process reuse it.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

PdfArea pdfArea() {
    const auto area = gui::pdfPrintableArea();
    return {area.width, area.height};
}

void writeReportPdf(const report::Report& report, const std::string& fileName) {
    ensurePaintingApplication();
    if (!gui::writePdf(report, QString::fromStdString(fileName))) {
        throw UserError("The file " + fileName + " cannot be written.");
    }
}

} // namespace zephra::cli
