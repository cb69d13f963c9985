/*
 * Registers the snapshot subcommands on the command line app: "snapshots" lists the database's
 * snapshots with a size total and budget line, "restore-snapshot" puts the database back to a
 * named snapshot, and "undo" and "redo" step the last destructive action. Each callback is wrapped
 * by afterParsing or afterParsingReader with the shared context and runs once the command line is
 * parsed. All output goes to context.out. The restore option and flag write into heap values that
 * the restore callback shares.
 */
#include "cli/cli_context.h"
#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/snapshots/snapshots.h"
#include "lib/snapshots/undo.h"

#include <fmt/format.h>
#include <memory>
#include <ostream>

namespace zephra::cli {

void addSnapshotCommands(CLI::App& app, Context& context) {
    app.add_subcommand(
           "snapshots",
           translate("Command line",
                     "List the automatic snapshots of the database, oldest first, tab-separated, "
                     "with their size in bytes and the total against their size budget"))
        ->callback(afterParsingReader(context, [&context] {
            const auto path = context.databasePath();
            const auto snapshots = listSnapshots(path);
            context.out << "Time\tAction\tSize\tName\n";
            // Sizes are summed as they are printed; the sum fills the "Total" row and the fallback
            // budget text. For example, snapshots of 100 and 250 bytes give a total of 350.
            std::uintmax_t total = 0;
            for (const auto& s : snapshots) {
                context.out << fmt::format("{}\t{}\t{}\t{}\n", s.shownTime(), s.shownAction(),
                                           s.size, s.name);
                total += s.size;
            }
            // The budget comes from the settings; snapshots are listed even when the
            // database itself cannot be opened.
            std::string budget;
            // loadSnapshotLimits reads through context.readDb(), which can throw when the database
            // cannot be opened. The listing above has already been written by then, so only the
            // budget column falls back to the count, the total size and the error text.
            try {
                budget = snapshotTotalText(snapshots, loadSnapshotLimits(context.readDb()),
                                           databaseBytes(path));
            } catch (const std::exception& e) {
                budget = fmt::format("{} snapshots, {}; the budget cannot be read: {}",
                                     snapshots.size(), sizeText(total), e.what());
            }
            context.out << fmt::format("Total\t\t{}\t{}\n", total, budget);
        }));

    // CLI11 binds the option and the flag by reference to these values. The callback captures the
    // shared_ptrs by value, so the values outlive this function and the callback reads what the
    // parser stored.
    auto name = std::make_shared<std::string>();
    auto yes = std::make_shared<bool>(false);
    auto* restore = app.add_subcommand(
        "restore-snapshot",
        translate(
            "Command line",
            "Put the database back to a snapshot; the present state is kept as a snapshot first"));
    restore
        ->add_option("NAME", *name,
                     translate("Command line", "The snapshot's name as listed by 'snapshots'"))
        ->required();
    restore->add_flag("--yes", *yes, translate("Command line", "Confirm"));
    restore->callback(afterParsing(context, [&context, name, yes] {
        // Without --yes, nothing is touched: the UserError carries the question and the snapshot's
        // name back to the user.
        if (!*yes) {
            throw UserError(translate("Command line", "Do you want to put the database back to the "
                                                      "snapshot \"%1\"? Confirm with --yes.")
                                .arg(*name));
        }
        // The returned path names the snapshot taken of the state before the restore; only its
        // file name is printed.
        const auto before = restoreSnapshotUndoably(context.db(), *name);
        context.out << translate("Command line",
                                 "Database restored to the snapshot \"%1\"; the state "
                                 "before is kept as \"%2\".")
                           .arg(*name, before.filename().string())
                           .str()
                    << '\n';
    }));

    // The last destructive action of the database, undone and redone as Edit → Undo and
    // Redo do it, with the same checks: refused, with the reason, once the database
    // changed since.
    app.add_subcommand("undo", translate("Command line",
                                         "Undo the last destructive action (the snapshot taken "
                                         "before it is restored), while the database is "
                                         "unchanged since"))
        ->callback(afterParsing(context, [&context] {
            // undoLastAction returns the caption of the action it undid, or throws when the
            // database changed since, as the comment above describes.
            const auto caption = undoLastAction(context.db(), UndoStep::Undo);
            context.out << translate("Command line", "Undone: %1.").arg(caption).str() << '\n';
        }));
    app.add_subcommand("redo",
                       translate("Command line", "Redo the action the last undo undid, while the "
                                                 "database is unchanged since the undo"))
        ->callback(afterParsing(context, [&context] {
            // Same call as undo with UndoStep::Redo; the caption names the action that was redone.
            const auto caption = undoLastAction(context.db(), UndoStep::Redo);
            context.out << translate("Command line", "Redone: %1.").arg(caption).str() << '\n';
        }));
}

} // namespace zephra::cli
