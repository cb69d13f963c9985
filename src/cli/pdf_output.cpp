#include "cli/pdf_output.h"

#include "gui/report/page_painter.h"
#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/translation.h"

#include <QBuffer>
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

void writeReportPdf(const report::Report& report, const std::string& fileName,
                    const std::filesystem::path& database) {
    ensurePaintingApplication();
    // Drawn in memory first: the file is only touched once the PDF is whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!gui::writePdf(report, buffer)) {
        throw UserError(translate("Command line", "The file %1 cannot be written.").arg(fileName));
    }
    buffer.close();
    const QByteArray& bytes = buffer.data();
    writeOutputFile(fileName, database, [&](std::ostream& out) {
        out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    });
}

} // namespace zephra::cli
