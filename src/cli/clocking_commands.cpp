#include "cli/cli_context.h"
#include "cli/pdf_output.h"
#include "lib/core/errors.h"
#include "lib/report/race_result.h"

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace zephra::cli {

namespace {

struct PrintResultOptions {
    int64_t race = 0;
    std::optional<int64_t> fancier;
    int category = 5;
    bool females = false;
    std::string club;
    std::string province;
    std::optional<std::string> pdf;
    std::string format = "pdf";
};

void printResult(Context& context, const PrintResultOptions& options) {
    report::RaceResultRequest request;
    request.raceId = options.race;
    request.categoryCode = options.category;
    request.fancierId = options.fancier;
    request.females = options.females;
    request.club = options.club;
    request.province = options.province;

    if (options.format == "text") {
        const auto lines = report::raceResultLines(context.db(), request, 190);
        context.out << report::bodyText(lines.lines);
    }
    if (!options.pdf) {
        return;
    }
    const auto area = pdfArea();
    const auto result = report::printRaceResult(context.db(), request, area.width, area.height);
    if (!result) {
        context.err << "No clockings to print: no PDF written.\n";
        return;
    }
    writeReportPdf(*result, *options.pdf, context.db().path());
}

} // namespace

void addClockingCommands(CLI::App& app, Context& context) {
    auto options = std::make_shared<PrintResultOptions>();
    auto* print = app.add_subcommand(
        "print-result", "Print a race's result, fastest first, as a PDF or as text lines");
    print->add_option("RACE", options->race, "Id of the race")->required();
    print->add_option("--fancier", options->fancier,
                      "Only this fancier's birds (without it: the whole race)");
    print
        ->add_option("--category", options->category,
                     "Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none")
        ->check(CLI::IsMember({1, 2, 3, 5, 8}))
        ->capture_default_str();
    print->add_flag("--females", options->females,
                    "Female list: titled (Females), every entered pigeon counted");
    print->add_option("--club", options->club, "Only clubs starting with this text");
    print->add_option("--province", options->province, "Only provinces starting with this text");
    print->add_option("--pdf", options->pdf, "Write the printed result to this PDF file");
    print
        ->add_option("--format", options->format,
                     "text: print the body lines, cells separated by a tab")
        ->check(CLI::IsMember({"pdf", "text"}))
        ->capture_default_str();
    print->callback([&context, options] {
        if (!options->pdf && options->format != "text") {
            throw CLI::ValidationError("print-result", "--pdf FILE or --format text is required");
        }
        context.action = [&context, options] { printResult(context, *options); };
    });
}

} // namespace zephra::cli
