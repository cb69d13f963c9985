#include "gui/shell/jet_startup.h"

#include "gui/shell/messages.h"
#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/jet/jet_conversion.h"

#include <QCoreApplication>
#include <QStringList>
#include <system_error>

namespace zephra::gui {

namespace {

QString trText(const char* text) {
    return QCoreApplication::translate("JetConversion", text);
}

constexpr const char* title = QT_TRANSLATE_NOOP("JetConversion", "Convert Jet Database");

// Every line of the summary: the rows of each table and every change. The message
// dialog scrolls a long one.
QString summaryText(const JetConversionSummary& summary) {
    return QCoreApplication::translate(
               "JetConversion",
               "The database was converted from %1. The Jet file is kept as %2.\n\n%3")
        .arg(QString::fromStdString(summary.format),
             QString::fromStdString(summary.keptJetFile.string()),
             QString::fromStdString(describeConversion(summary)).trimmed());
}

} // namespace

bool offerJetConversion(QWidget* parent, const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || !isJetFile(path)) {
        return true;
    }
    const auto file = QString::fromStdString(path.string());
    const auto kept = QString::fromStdString(
        (path.parent_path() / (path.stem().string() + "-jet" + path.extension().string()))
            .string());
    if (!askYesNo(parent, trText(title),
                  QCoreApplication::translate(
                      "JetConversion",
                      "The file %1 is a Jet (Access) database. This program keeps its data "
                      "in a database of its own.\n\nConvert it now? The Jet file is kept "
                      "unchanged as %2.")
                      .arg(file, kept)) ||
        // A file without the club's tables is most likely the wrong file.
        (!jetFileHoldsClubTables(path) &&
         !askYesNo(parent, trText(title),
                   QCoreApplication::translate("JetConversion", "%1.\n\nConvert %2 all the same?")
                       .arg(libraryText("Jet", noClubTables), file),
                   MessageIcon::Exclamation))) {
        showMessageBox(parent, trText(title),
                       QCoreApplication::translate(
                           "JetConversion",
                           "The file %1 was not converted and is unchanged. This program "
                           "cannot work with a Jet database; it closes now.")
                           .arg(file),
                       MessageIcon::Information);
        return false;
    }
    try {
        const auto summary = convertJetInPlace(path);
        showMessage(parent, summaryText(summary), {}, MessageIcon::Information);
        return true;
    } catch (const UserError& e) {
        showMessageBox(parent, trText(title), QString::fromStdString(e.what()),
                       MessageIcon::Critical);
    } catch (const std::exception& e) {
        showMessageBox(
            parent, trText(title),
            QCoreApplication::translate("JetConversion",
                                        "The file %1 could not be converted and is unchanged: %2")
                .arg(file, QString::fromStdString(e.what())),
            MessageIcon::Critical);
    }
    return false;
}

} // namespace zephra::gui
