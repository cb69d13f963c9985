<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Command line</name>
    <message>
        <source>Store a race&apos;s release and bird count, then compute every clocking of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of birds basketed in the category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 old, 2 yearlings, 3 young, 5 all birds, 8 none (counts as all birds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute every clocking of a race again from its stored release data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List a race&apos;s clockings fastest first, as on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this fancier&apos;s clockings (the category does not narrow them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole race: 3 young birds only, 2 rings ending in F, others every bird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label every row FE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs a language: en, nl, fr or de.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language %1 is not available; choose en, nl, fr or de.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephra race calculator: the race operations for scripts and batch use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the messages and help: en, nl, fr or de (default: from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra); a named file must exist, except for init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a race&apos;s result, fastest first, as a PDF or as text lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this fancier&apos;s birds (without it: the whole race)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female list: titled (Females), every entered pigeon counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only clubs starting with this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only provinces starting with this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the printed result to this PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text: print the body lines, cells separated by a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockings of a race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a clocking and recompute the race, as &quot;Add Pigeon&quot; does; prints its id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id of the fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring number of the pigeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival time HHMMSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival date DDMMYY (default: the release date)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time the clock showed at the control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification of the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or upgrade the database and print its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert a Jet (Access) database into a new database of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Jet database (.mdb) to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new database to write; it must not exist yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the entered pigeons and clockings of a race to its race data file (.rdt); prints the path written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder to write the file in (default: here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the password (8 characters or more) from the first line of standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the header characters and the record counts of a race data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the entered pigeons and clockings of a race data file to a race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID of the race that receives the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the password given at export from the first line of standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the result of a race as an HTML page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list: young, yearling, old or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serve the live results read-only on the network until Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address to listen on; 0.0.0.0 publishes on every network of this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port to listen on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Federation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>National code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude of the loft: decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude of the loft: decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register of fanciers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every fancier in name order, tab-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a fancier; prints the registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence number (unique)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the given fields of a fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration of the fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The racepoints (release sites)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every racepoint by name, tab-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a racepoint; prints its id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename a racepoint, keeping its id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racepoint id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the position of a racepoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a racepoint no race uses, together with its distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loft distances in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored distances; with --fancier every racepoint with that fancier&apos;s distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store one distance; 0 removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance in whole metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute distances from the coordinates of lofts and racepoints: adds the missing ones, lists the stored ones that differ by more than 1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this fancier (registration)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this racepoint (id or name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace stored distances that differ from the computed ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racepoint id or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basketing date DDMMYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time HHMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every race, the latest first, tab-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a race; prints its id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the given fields of a race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a race with its entered pigeons, clockings, archive and results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings row of the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the settings, one name=value a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the given settings; the first change creates the settings row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First title line of reports (30 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second title line (30 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize percentage: its first two characters (10 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club code (4 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province code (4 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port of the clock driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the newest automatic snapshots are kept (default 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besides those, the last snapshot of each of the last N days with any (default 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; &apos;auto&apos; for twice the database&apos;s size (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old, yearling, young or female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the standing as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text: aligned columns; csv: for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start HHMMSS, 000000 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End HHMMSS, 000000 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club code of the clockings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a consistent copy of the database to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a clock file (*.clk) for a race: list its clock races, or add the pigeons of one of them as entered pigeons and clockings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race&apos;s ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race&apos;s birds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner&apos;s loft distance in metres, stored when none is known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the automatic snapshots of the database, oldest first, tab-separated, with their size in bytes and the total against their size budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the database back to a snapshot; the present state is kept as a snapshot first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot&apos;s name as listed by &apos;snapshots&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clockings to print: no PDF written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no race with id %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No distance is stored for this fancier from the race&apos;s racepoint: store it with &apos;distance set&apos; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf FILE or --format text is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered pigeons: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving live results on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+C to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Confirm with --yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no fancier with the registration %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no racepoint named [%1] !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set loft coordinates from a CSV file with the header %1, fanciers found by licence; lists the licences not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates set for %1 fanciers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --latitude, --longitude or both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no race with the id %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ? (All pigeons entered will be removed as well !)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1    Total Birds : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID-Fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coëfficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Championship - Calculation : %1    Total Fanciers : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count only each pigeon&apos;s N best results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count only each fancier&apos;s N best birds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate points, coefficients and places of a race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points calculated for %1 clockings of race %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register a race&apos;s scoring pigeons and their results in the season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a race&apos;s clockings and entered pigeons into the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a race&apos;s archived clockings back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race %1 restored: %2 clockings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a race&apos;s results and mark it unprocessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race %1 unprocessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a race with its clockings, archive, results and entered pigeons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race %1 deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every result; the races stay marked processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All results deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the season&apos;s pigeon register and every result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigeon register and results deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every race with all its data, the results and the register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All race files removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the ace-pigeon standing of a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the fanciers&apos; championship of a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club&apos;s clockings in a race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count a race&apos;s entered pigeons into its participant numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock id: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigeons of clock race %1: %2; entered pigeons added: %3; clockings added: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: no distance is known from the race&apos;s racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or &quot;distance set&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot &quot;%1&quot;? Confirm with --yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database restored to the snapshot &quot;%1&quot;; the state before is kept as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window command line</name>
    <message>
        <source>The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra). A named file that does not exist is created only when the operator agrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephra race calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database file to open (the same as --database).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zephra: give one database file, either as FILE or with --database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockReadoutScreen</name>
    <message>
        <source>Race key B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race key A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-out date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a clock file that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockingScreen</name>
    <message>
        <source>Search ring or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ring, name, licence or club</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zephra::gui::FancierScreen</name>
    <message>
        <source>Search licence, name, city or club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click or press Enter to show the fancier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zephra::gui::SettingsDialog</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language applies when Zephra is started again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
