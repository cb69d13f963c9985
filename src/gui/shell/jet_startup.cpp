#include "gui/shell/jet_startup.h"

#include "gui/shell/messages.h"
#include "lib/core/errors.h"
#include "lib/jet/jet_conversion.h"

#include <QStringList>
#include <system_error>

namespace zephra::gui {

namespace {

const QString title = "Convert Jet Database";

// The dialog shows the rows of every table in one paragraph and the first changes; a
// long list of changes is cut short.
QString summaryText(const JetConversionSummary& summary) {
    constexpr std::size_t shownChanges = 8;
    QString text = QString("The database was converted from %1. The Jet file is kept as %2.\n\n")
                       .arg(QString::fromStdString(summary.format),
                            QString::fromStdString(summary.keptJetFile.string()));
    QStringList rows;
    for (const auto& t : summary.tables) {
        rows << QString("%1 %2").arg(QString::fromStdString(t.table)).arg(t.rows);
    }
    text += "Rows: " + rows.join(", ") + ".\n";
    for (std::size_t i = 0; i < summary.changes.size() && i < shownChanges; ++i) {
        text += "\n" + QString::fromStdString(summary.changes[i]);
    }
    if (summary.changes.size() > shownChanges) {
        text += QString("\n... and %1 more changes.").arg(summary.changes.size() - shownChanges);
    }
    return text;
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
    if (!askYesNo(parent, title,
                  QString("The file %1 is a Jet (Access) database. This program keeps its data "
                          "in a database of its own.\n\nConvert it now? The Jet file is kept "
                          "unchanged as %2.")
                      .arg(file, kept))) {
        showMessageBox(parent, title,
                       QString("The file %1 was not converted and is unchanged. This program "
                               "cannot work with a Jet database; it closes now.")
                           .arg(file),
                       MessageIcon::Information);
        return false;
    }
    try {
        const auto summary = convertJetInPlace(path);
        showMessage(parent, summaryText(summary));
        return true;
    } catch (const UserError& e) {
        showMessageBox(parent, title, QString::fromStdString(e.what()), MessageIcon::Critical);
    } catch (const std::exception& e) {
        showMessageBox(parent, title,
                       QString("The file %1 could not be converted and is unchanged: %2")
                           .arg(file, QString::fromStdString(e.what())),
                       MessageIcon::Critical);
    }
    return false;
}

} // namespace zephra::gui
