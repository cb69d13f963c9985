/*
 * Helpers that declare options several commands share, and a pass that fences whole-number
 * options. addCommandGroup, addRaceArgument and addCategoryOption each add one item to a CLI11
 * command and return it so that callers can add more checks. refuseOtherThanWholeNumbers walks the
 * whole command tree after the options are declared. It attaches a validator to every option whose
 * type name is INT or UINT, so it must run after all commands are added.
 */
#include "cli/command_options.h"

#include "lib/core/text.h"
#include "lib/core/translation.h"

#include <charconv>
#include <string_view>

namespace zephra::cli {

CLI::App* addCommandGroup(CLI::App& app, const std::string& name, const std::string& description) {
    auto* group = app.add_subcommand(name, description);
    // require_subcommand(1) sets both the least and the most to one, so exactly one subcommand
    // must follow the group's name.
    group->require_subcommand(1);
    return group;
}

CLI::Option* addRaceArgument(CLI::App& command, int64_t& race) {
    return command.add_option("RACE", race, translate("Command line", "Id of the race"))
        ->required();
}

// IsMember limits the value to the five listed codes, and capture_default_str shows the bound
// default in the help.
CLI::Option* addCategoryOption(CLI::App& command, int& category) {
    return command
        .add_option("--category", category,
                    translate("Command line",
                              "Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none"))
        ->check(CLI::IsMember({1, 2, 3, 5, 8}))
        ->capture_default_str();
}

namespace {

// A whole number as an option takes it: decimal digits, a sign in front at most, no
// leading zero ("010" would be read as octal 8), within 64 bits. Anything else is none:
// "", "0x10", "1e3", "12abc", " 5".
enum class WholeNumberText { Number, NotANumber, TooLarge };
WholeNumberText judgeWholeNumber(std::string_view text) {
    std::string_view digits = text;
    // Strips one sign only for the character checks; "+-5" leaves "-5", which fails the digit
    // test.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    // A lone "0" is accepted; "00" and "07" are refused by the leading-zero rule.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (digits.size() > 1 && digits.front() == '0')) {
        return WholeNumberText::NotANumber;
    }
    int64_t number = 0;
    // std::from_chars takes a '-' but not a '+', so the plus is skipped and the minus is kept. The
    // text is not empty here, because an empty digits view already returned above.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto result = std::from_chars(first, text.data() + text.size(), number);
    // Only the range can fail now, e.g. "9223372036854775808" is out of range for int64_t and
    // becomes TooLarge.
    return result.ec == std::errc::result_out_of_range ? WholeNumberText::TooLarge
                                                       : WholeNumberText::Number;
}

// A CLI11 validator accepts when it returns an empty string; any other string is its refusal
// message.
const CLI::Validator wholeNumberOnly(
    [](std::string& value) -> std::string {
        switch (judgeWholeNumber(value)) {
        case WholeNumberText::Number:
            return {};
        case WholeNumberText::TooLarge:
            return translate("Command line", "%1 is too large a number").arg(quotedValue(value));
        case WholeNumberText::NotANumber:
            break;
        }
        return translate("Command line",
                         "\"%1\" is not a whole number: write it in decimal digits, without "
                         "leading zeros")
            .arg(quotedValue(value));
    },
    "", "whole number");

} // namespace

void refuseOtherThanWholeNumbers(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        // The type's name is followed by the descriptions of the option's checks, if any:
        // "INT", "INT:{1,2,3,5,8}".
        const std::string type = option->get_type_name();
        // Cuts at the first ':' to drop the appended check descriptions, e.g. "INT:{1,2,3,5,8}"
        // gives "INT".
        const std::string_view base = std::string_view(type).substr(0, type.find(':'));
        if (base == "INT" || base == "UINT") {
            option->check(wholeNumberOnly);
        }
    }
    // Called with a filter, get_subcommands returns every subcommand and not only those that were
    // parsed, so the recursion reaches the whole tree.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        refuseOtherThanWholeNumbers(*command);
    }
}

} // namespace zephra::cli
