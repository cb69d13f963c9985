// Writes the club fixture as a Jet file, for trying the conversion by hand:
//   make_jet_fixture OUT.mdb jet3|jet4 [--with-deleted-rows|--small]
//   make_jet_fixture OUT.mdb jet3|jet4 --large FANCIERS RACEPOINTS DISTANCES CLOCKINGS
#include "support/jet_writer.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

// Picks one of four fixture shapes by argument count (three for the plain club, four with a shape
// flag, eight for --large with its four sizes) and writes it; returns 0 on success, 2 on bad
// arguments, 1 when building or writing throws.
int main(int argc, char** argv) {
    using namespace zephra::test;
    const auto usage = [] {
        std::cerr << "usage: make_jet_fixture OUT.mdb jet3|jet4 [--with-deleted-rows|--small]\n"
                     "       make_jet_fixture OUT.mdb jet3|jet4 --large FANCIERS RACEPOINTS "
                     "DISTANCES CLOCKINGS\n";
        return 2;
    };
    // Any other count, such as five or seven, cannot match a form, so usage is printed before
    // anything is parsed.
    if (argc != 3 && argc != 4 && argc != 8) {
        return usage();
    }
    const std::string versionText = argv[2];
    if (versionText != "jet3" && versionText != "jet4") {
        return usage();
    }
    const JetVersion version = versionText == "jet3" ? JetVersion::Jet3 : JetVersion::Jet4;
    try {
        JetDatabase database;
        if (argc == 8) {
            if (std::string(argv[3]) != "--large") {
                return usage();
            }
            // std::stoi throws on a non-number such as "ten", so the catch below turns that into
            // exit code 1.
            database = largeClubDatabase(version, std::stoi(argv[4]), std::stoi(argv[5]),
                                         std::stoi(argv[6]), std::stoi(argv[7]));
        } else if (argc == 4) {
            const std::string shape = argv[3];
            if (shape == "--with-deleted-rows") {
                database = olderShapeClubDatabaseWithDeletedRows(version);
            } else if (shape == "--small") {
                database = smallClubDatabase(version);
            } else {
                return usage();
            }
        } else {
            database = olderShapeClubDatabase(version);
        }
        // writeJet reports failure by throwing std::runtime_error, which ends here with its
        // message and code 1.
        writeJet(argv[1], database);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
