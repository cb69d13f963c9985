<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Command line</name>
    <message>
        <source>Store a race's release and bird count, then compute every clocking of it</source>
        <translation>De lossing en het aantal duiven van een wedvlucht opslaan en daarna elke constatatie ervan berekenen</translation>
    </message>
    <message>
        <source>Race ID</source>
        <translation>ID van de wedvlucht</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Lossingsdatum</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Lossingsuur</translation>
    </message>
    <message>
        <source>Number of birds basketed in the category</source>
        <translation>Aantal ingekorfde duiven in de categorie</translation>
    </message>
    <message>
        <source>1 old, 2 yearlings, 3 young, 5 all birds, 8 none (counts as all birds)</source>
        <translation>1 oude, 2 jaarlingen, 3 jonge, 5 alle duiven, 8 geen (telt als alle duiven)</translation>
    </message>
    <message>
        <source>Compute every clocking of a race again from its stored release data</source>
        <translation>Elke constatatie van een wedvlucht opnieuw berekenen uit de opgeslagen lossingsgegevens</translation>
    </message>
    <message>
        <source>List a race's clockings fastest first, as on screen</source>
        <translation>De constataties van een wedvlucht tonen, de snelste eerst, zoals op het scherm</translation>
    </message>
    <message>
        <source>Only this fancier's clockings (the category does not narrow them)</source>
        <translation>Alleen de constataties van deze liefhebber (de categorie beperkt ze niet)</translation>
    </message>
    <message>
        <source>Whole race: 3 young birds only, 2 rings ending in F, others every bird</source>
        <translation>Hele wedvlucht: 3 alleen jonge duiven, 2 ringen die op F eindigen, andere elke duif</translation>
    </message>
    <message>
        <source>Label every row FE</source>
        <translation>Elke regel als FE markeren</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 is een te groot getal</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>SUBCOMMANDO</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>SUBCOMMANDO'S</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumenten</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>VERPLICHT</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Vereist</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Sluit uit</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>GETAL</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>GETAL≥0</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>DECIMAAL</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Subcommando's</translation>
    </message>
    <message>
        <source>--lang needs a language: en, nl, fr or de.</source>
        <translation>--lang vereist een taal: en, nl, fr of de.</translation>
    </message>
    <message>
        <source>The language %1 is not available; choose en, nl, fr or de.</source>
        <translation>De taal %1 is niet beschikbaar; kies en, nl, fr of de.</translation>
    </message>
    <message>
        <source>Zephra race calculator: the race operations for scripts and batch use.</source>
        <translation>Zephra, rekenprogramma voor wedvluchten: de bewerkingen op wedvluchten voor scripts en batchverwerking.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Deze hulptekst tonen en afsluiten</translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation>De versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Language of the messages and help: en, nl, fr or de (default: from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)</source>
        <translation>Taal van de meldingen en de hulp: en, nl, fr of de (standaard: uit LANGUAGE, LC_ALL, LC_MESSAGES en LANG)</translation>
    </message>
    <message>
        <source>Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra); a named file must exist, except for init</source>
        <translation>Databankbestand (standaard: $ZEPHRA_DB, anders zephra.mdb naast het programma als die map beschrijfbaar is, anders in ~/.local/share/Zephra); een opgegeven bestand moet bestaan, behalve bij init</translation>
    </message>
    <message>
        <source>A command is required.</source>
        <translation>Een commando is vereist.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Opmerking: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Print a race's result, fastest first, as a PDF or as text lines</source>
        <translation>De uitslag van een wedvlucht uitvoeren, de snelste eerst, als PDF of als tekstregels</translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation>ID van de wedvlucht</translation>
    </message>
    <message>
        <source>Only this fancier's birds (without it: the whole race)</source>
        <translation>Alleen de duiven van deze liefhebber (zonder: de hele wedvlucht)</translation>
    </message>
    <message>
        <source>Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none</source>
        <translation>Categoriecode: 3 jonge, 2 duivinnen, 1 oude, 5 alle duiven, 8 geen</translation>
    </message>
    <message>
        <source>Female list: titled (Females), every entered pigeon counted</source>
        <translation>Lijst van de duivinnen: met de titel voor duivinnen, elke ingekorfde duif geteld</translation>
    </message>
    <message>
        <source>Only clubs starting with this text</source>
        <translation>Alleen verenigingen die met deze tekst beginnen</translation>
    </message>
    <message>
        <source>Only provinces starting with this text</source>
        <translation>Alleen provincies die met deze tekst beginnen</translation>
    </message>
    <message>
        <source>Write the printed result to this PDF file</source>
        <translation>De afgedrukte uitslag naar dit PDF-bestand schrijven</translation>
    </message>
    <message>
        <source>text: print the body lines, cells separated by a tab</source>
        <translation>text: de regels van de uitslag tonen, de cellen gescheiden door een tab</translation>
    </message>
    <message>
        <source>Clockings of a race</source>
        <translation>Constataties van een wedvlucht</translation>
    </message>
    <message>
        <source>Add a clocking and recompute the race, as "Add Pigeon" does; prints its id</source>
        <translation>Een constatatie toevoegen en de wedvlucht opnieuw berekenen, zoals "Duif toevoegen" doet; toont het ID ervan</translation>
    </message>
    <message>
        <source>Id of the fancier</source>
        <translation>ID van de liefhebber</translation>
    </message>
    <message>
        <source>Ring number of the pigeon</source>
        <translation>Ringnummer van de duif</translation>
    </message>
    <message>
        <source>Arrival time HHMMSS</source>
        <translation>Aankomstuur HHMMSS</translation>
    </message>
    <message>
        <source>Arrival date DDMMYY (default: the release date)</source>
        <translation>Aankomstdatum DDMMYY (standaard: de lossingsdatum)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>De duif als duivin markeren</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Datum waarop de klok gezet werd, DDMMYY</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Uur waarop de klok gezet werd, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Datum van het afslaan, DDMMYY</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Juist uur bij het afslaan, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control</source>
        <translation>Uur dat de klok aangaf bij het afslaan</translation>
    </message>
    <message>
        <source>Identification of the clock</source>
        <translation>Identificatie van de klok</translation>
    </message>
    <message>
        <source>Create or upgrade the database and print its path</source>
        <translation>De databank aanmaken of bijwerken en het pad ervan tonen</translation>
    </message>
    <message>
        <source>Convert a Jet (Access) database into a new database of this program</source>
        <translation>Een Jet-databank (Access) omzetten naar een nieuwe databank van dit programma</translation>
    </message>
    <message>
        <source>The Jet database (.mdb) to convert</source>
        <translation>De Jet-databank (.mdb) die omgezet wordt</translation>
    </message>
    <message>
        <source>The new database to write; it must not exist yet</source>
        <translation>De nieuwe databank die geschreven wordt; ze mag nog niet bestaan</translation>
    </message>
    <message>
        <source>Write the entered pigeons and clockings of a race to its race data file (.rdt); prints the path written</source>
        <translation>De ingekorfde duiven en constataties van een wedvlucht naar haar vluchtbestand (.rdt) schrijven; toont het geschreven pad</translation>
    </message>
    <message>
        <source>Folder to write the file in (default: here)</source>
        <translation>Map waarin het bestand geschreven wordt (standaard: de huidige map)</translation>
    </message>
    <message>
        <source>Read the password (8 characters or more) from the first line of standard input</source>
        <translation>Het wachtwoord (8 tekens of meer) lezen van de eerste regel van de standaardinvoer</translation>
    </message>
    <message>
        <source>Print the header characters and the record counts of a race data file</source>
        <translation>De koptekens en het aantal records van een vluchtbestand tonen</translation>
    </message>
    <message>
        <source>Race data file</source>
        <translation>Vluchtbestand</translation>
    </message>
    <message>
        <source>Add the entered pigeons and clockings of a race data file to a race</source>
        <translation>De ingekorfde duiven en constataties van een vluchtbestand aan een wedvlucht toevoegen</translation>
    </message>
    <message>
        <source>ID of the race that receives the data</source>
        <translation>ID van de wedvlucht die de gegevens ontvangt</translation>
    </message>
    <message>
        <source>Read the password given at export from the first line of standard input</source>
        <translation>Het bij de export opgegeven wachtwoord lezen van de eerste regel van de standaardinvoer</translation>
    </message>
    <message>
        <source>Write the result of a race as an HTML page</source>
        <translation>De uitslag van een wedvlucht als HTML-pagina schrijven</translation>
    </message>
    <message>
        <source>The list: young, yearling, old or all</source>
        <translation>De lijst: young, yearling, old of all</translation>
    </message>
    <message>
        <source>The page file to write</source>
        <translation>Het paginabestand dat geschreven wordt</translation>
    </message>
    <message>
        <source>Serve the live results read-only on the network until Ctrl+C</source>
        <translation>De live-uitslagen alleen-lezen op het netwerk aanbieden tot Ctrl+C</translation>
    </message>
    <message>
        <source>Address to listen on; 0.0.0.0 publishes on every network of this machine</source>
        <translation>Adres om op te luisteren; 0.0.0.0 publiceert op elk netwerk van deze computer</translation>
    </message>
    <message>
        <source>Port to listen on</source>
        <translation>Poort om op te luisteren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Gemeente</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Vereniging</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Federation</source>
        <translation>Federatie</translation>
    </message>
    <message>
        <source>National code</source>
        <translation>Nationale code</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Latitude of the loft: decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Breedtegraad van het hok: decimale graden of graden, minuten en seconden met N of S; leeg wist ze</translation>
    </message>
    <message>
        <source>Longitude of the loft: decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Lengtegraad van het hok: decimale graden of graden, minuten en seconden met E of W; leeg wist ze</translation>
    </message>
    <message>
        <source>The register of fanciers</source>
        <translation>Het register van de liefhebbers</translation>
    </message>
    <message>
        <source>Every fancier in name order, tab-separated</source>
        <translation>Alle liefhebbers in volgorde van naam, gescheiden door tabs</translation>
    </message>
    <message>
        <source>Add a fancier; prints the registration</source>
        <translation>Een liefhebber toevoegen; toont het registratienummer</translation>
    </message>
    <message>
        <source>Licence number (unique)</source>
        <translation>Lidnummer (uniek)</translation>
    </message>
    <message>
        <source>Change the given fields of a fancier</source>
        <translation>De opgegeven velden van een liefhebber wijzigen</translation>
    </message>
    <message>
        <source>Registration of the fancier</source>
        <translation>Registratienummer van de liefhebber</translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation>Het CSV-bestand</translation>
    </message>
    <message>
        <source>The racepoints (release sites)</source>
        <translation>De lossingsplaatsen</translation>
    </message>
    <message>
        <source>Every racepoint by name, tab-separated</source>
        <translation>Alle lossingsplaatsen op naam, gescheiden door tabs</translation>
    </message>
    <message>
        <source>Add a racepoint; prints its id</source>
        <translation>Een lossingsplaats toevoegen; toont het ID ervan</translation>
    </message>
    <message>
        <source>Rename a racepoint, keeping its id</source>
        <translation>Een lossingsplaats hernoemen; het ID blijft behouden</translation>
    </message>
    <message>
        <source>Racepoint id</source>
        <translation>ID van de lossingsplaats</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>Set the position of a racepoint</source>
        <translation>De ligging van een lossingsplaats instellen</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Decimale graden of graden, minuten en seconden met N of S; leeg wist ze</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Decimale graden of graden, minuten en seconden met E of W; leeg wist ze</translation>
    </message>
    <message>
        <source>Remove a racepoint no race uses, together with its distances</source>
        <translation>Een lossingsplaats die geen enkele wedvlucht gebruikt verwijderen, samen met haar afstanden</translation>
    </message>
    <message>
        <source>Confirm the removal</source>
        <translation>De verwijdering bevestigen</translation>
    </message>
    <message>
        <source>Loft distances in metres</source>
        <translation>Hokafstanden in meter</translation>
    </message>
    <message>
        <source>Stored distances; with --fancier every racepoint with that fancier's distance</source>
        <translation>Opgeslagen afstanden; met --fancier elke lossingsplaats met de afstand van die liefhebber</translation>
    </message>
    <message>
        <source>Store one distance; 0 removes it</source>
        <translation>Eén afstand opslaan; 0 verwijdert ze</translation>
    </message>
    <message>
        <source>Distance in whole metres</source>
        <translation>Afstand in hele meter</translation>
    </message>
    <message>
        <source>Compute distances from the coordinates of lofts and racepoints: adds the missing ones, lists the stored ones that differ by more than 1 m</source>
        <translation>Afstanden berekenen uit de coördinaten van hokken en lossingsplaatsen: voegt de ontbrekende toe en toont de opgeslagen afstanden die meer dan 1 m afwijken</translation>
    </message>
    <message>
        <source>Only this fancier (registration)</source>
        <translation>Alleen deze liefhebber (registratienummer)</translation>
    </message>
    <message>
        <source>Only this racepoint (id or name)</source>
        <translation>Alleen deze lossingsplaats (ID of naam)</translation>
    </message>
    <message>
        <source>Replace stored distances that differ from the computed ones</source>
        <translation>Opgeslagen afstanden vervangen die van de berekende afwijken</translation>
    </message>
    <message>
        <source>Racepoint id or name</source>
        <translation>ID of naam van de lossingsplaats</translation>
    </message>
    <message>
        <source>Basketing date DDMMYY</source>
        <translation>Inkorvingsdatum DDMMYY</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Vluchtdatum DDMMYY</translation>
    </message>
    <message>
        <source>Release time HHMM</source>
        <translation>Lossingsuur HHMM</translation>
    </message>
    <message>
        <source>Start of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Begin van de nachtneutralisatie HHMMSS (000000: geen)</translation>
    </message>
    <message>
        <source>End of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Einde van de nachtneutralisatie HHMMSS (000000: geen)</translation>
    </message>
    <message>
        <source>The races</source>
        <translation>De wedvluchten</translation>
    </message>
    <message>
        <source>Every race, the latest first, tab-separated</source>
        <translation>Alle wedvluchten, de recentste eerst, gescheiden door tabs</translation>
    </message>
    <message>
        <source>Add a race; prints its id</source>
        <translation>Een wedvlucht toevoegen; toont het ID ervan</translation>
    </message>
    <message>
        <source>Change the given fields of a race</source>
        <translation>De opgegeven velden van een wedvlucht wijzigen</translation>
    </message>
    <message>
        <source>Race id</source>
        <translation>ID van de wedvlucht</translation>
    </message>
    <message>
        <source>Remove a race with its entered pigeons, clockings, archive and results</source>
        <translation>Een wedvlucht verwijderen met haar ingekorfde duiven, constataties, archief en uitslagen</translation>
    </message>
    <message>
        <source>The settings row of the installation</source>
        <translation>De rij met instellingen van de installatie</translation>
    </message>
    <message>
        <source>Print the settings, one name=value a line</source>
        <translation>De instellingen tonen, één naam=waarde per regel</translation>
    </message>
    <message>
        <source>Change the given settings; the first change creates the settings row</source>
        <translation>De opgegeven instellingen wijzigen; de eerste wijziging maakt de rij met instellingen aan</translation>
    </message>
    <message>
        <source>First title line of reports (30 characters)</source>
        <translation>Eerste titelregel van de rapporten (30 tekens)</translation>
    </message>
    <message>
        <source>Second title line (30 characters)</source>
        <translation>Tweede titelregel (30 tekens)</translation>
    </message>
    <message>
        <source>Prize percentage: its first two characters (10 characters)</source>
        <translation>Prijspercentage: de eerste twee tekens ervan (10 tekens)</translation>
    </message>
    <message>
        <source>Club code (4 characters)</source>
        <translation>Verenigingscode (4 tekens)</translation>
    </message>
    <message>
        <source>Province code (4 characters)</source>
        <translation>Provinciecode (4 tekens)</translation>
    </message>
    <message>
        <source>Serial port of the clock driver</source>
        <translation>Seriële poort van het klokstuurprogramma</translation>
    </message>
    <message>
        <source>How many of the newest automatic snapshots are kept (default 20)</source>
        <translation>Hoeveel van de nieuwste automatische momentopnamen bewaard blijven (standaard 20)</translation>
    </message>
    <message>
        <source>Besides those, the last snapshot of each of the last N days with any (default 7)</source>
        <translation>Daarnaast de laatste momentopname van elk van de laatste N dagen met momentopnamen (standaard 7)</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; 'auto' for twice the database's size (the default)</source>
        <translation>Hoeveel megabyte de momentopnamen samen mogen innemen, de nieuwste altijd bewaard; 'auto' voor tweemaal de grootte van de databank (de standaard)</translation>
    </message>
    <message>
        <source>old, yearling, young or female</source>
        <translation>old, yearling, young of female</translation>
    </message>
    <message>
        <source>Write the standing as a PDF file</source>
        <translation>De stand als PDF-bestand schrijven</translation>
    </message>
    <message>
        <source>text: aligned columns; csv: for a spreadsheet</source>
        <translation>text: uitgelijnde kolommen; csv: voor een rekenblad</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Start HHMMSS, 000000 for none</source>
        <translation>Begin HHMMSS, 000000 voor geen</translation>
    </message>
    <message>
        <source>End HHMMSS, 000000 for none</source>
        <translation>Einde HHMMSS, 000000 voor geen</translation>
    </message>
    <message>
        <source>Club code of the clockings</source>
        <translation>Verenigingscode van de constataties</translation>
    </message>
    <message>
        <source>Write a consistent copy of the database to a file</source>
        <translation>Een consistente kopie van de databank naar een bestand schrijven</translation>
    </message>
    <message>
        <source>The copy to write</source>
        <translation>De kopie die geschreven wordt</translation>
    </message>
    <message>
        <source>Read a clock file (*.clk) for a race: list its clock races, or add the pigeons of one of them as entered pigeons and clockings</source>
        <translation>Een klokbestand (*.clk) lezen voor een wedvlucht: de klokvluchten ervan tonen, of de duiven van een ervan toevoegen als ingekorfde duiven en constataties</translation>
    </message>
    <message>
        <source>The clock file</source>
        <translation>Het klokbestand</translation>
    </message>
    <message>
        <source>The race's ID</source>
        <translation>Het ID van de wedvlucht</translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation>De duiven van deze klokvlucht toevoegen (1 voor de eerste regel van de lijst)</translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race's birds</source>
        <translation>clocking: de duiven inkorven en constateren; basketting: ze inkorven en de duiven van de wedvlucht tellen</translation>
    </message>
    <message>
        <source>The owner's loft distance in metres, stored when none is known</source>
        <translation>De hokafstand van de eigenaar in meter, opgeslagen als er nog geen bekend is</translation>
    </message>
    <message>
        <source>List the automatic snapshots of the database, oldest first, tab-separated, with their size in bytes and the total against their size budget</source>
        <translation>De automatische momentopnamen van de databank tonen, de oudste eerst, gescheiden door tabs, met hun grootte in bytes en het totaal tegenover de toegestane ruimte</translation>
    </message>
    <message>
        <source>Put the database back to a snapshot; the present state is kept as a snapshot first</source>
        <translation>De databank terugzetten naar een momentopname; de huidige toestand wordt eerst als momentopname bewaard</translation>
    </message>
    <message>
        <source>The snapshot's name as listed by 'snapshots'</source>
        <translation>De naam van de momentopname zoals 'snapshots' ze toont</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Ongeldige vluchtdatum ingevoerd (6 cijfers vereist)!</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Ongeldig lossingsuur ingevoerd (4 cijfers vereist)!</translation>
    </message>
    <message>
        <source>No clockings to print: no PDF written.</source>
        <translation>Geen constataties om af te drukken: geen PDF geschreven.</translation>
    </message>
    <message>
        <source>There is no race with id %1.</source>
        <translation>Er is geen wedvlucht met ID %1.</translation>
    </message>
    <message>
        <source>No distance is stored for this fancier from the race's racepoint: store it with 'distance set' first.</source>
        <translation>Voor deze liefhebber is geen afstand opgeslagen vanaf de lossingsplaats van de wedvlucht: sla die eerst op met 'distance set'.</translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation>De constatatie is onvolledig: datums zijn DDMMYY, uren HHMMSS, en een ringnummer is vereist.</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Geen geldige datum/uur van constatatie, controleer ze!</translation>
    </message>
    <message>
        <source>--pdf FILE or --format text is required</source>
        <translation>--pdf FILE of --format text is vereist</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Waarschuwing: %1.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>Kop: %1</translation>
    </message>
    <message>
        <source>Entered pigeons: %1</source>
        <translation>Ingekorfde duiven: %1</translation>
    </message>
    <message>
        <source>Clockings: %1</source>
        <translation>Constataties: %1</translation>
    </message>
    <message>
        <source>Imported from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings added</source>
        <translation>Geïmporteerd uit %1: %2 liefhebbers, %3 afstanden, %4 ingekorfde duiven en %5 constataties toegevoegd</translation>
    </message>
    <message>
        <source>Serving live results on %1</source>
        <translation>Live-uitslagen beschikbaar op %1</translation>
    </message>
    <message>
        <source>Press Ctrl+C to stop.</source>
        <translation>Druk op Ctrl+C om te stoppen.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestopt.</translation>
    </message>
    <message>
        <source>%1 Confirm with --yes.</source>
        <translation>%1 Bevestig met --yes.</translation>
    </message>
    <message>
        <source>There is no fancier with the registration %1 !</source>
        <translation>Er is geen liefhebber met registratienummer %1!</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Er is geen lossingsplaats met ID %1!</translation>
    </message>
    <message>
        <source>There is no racepoint named [%1] !</source>
        <translation>Er is geen lossingsplaats met de naam [%1]!</translation>
    </message>
    <message>
        <source>Set loft coordinates from a CSV file with the header %1, fanciers found by licence; lists the licences not found</source>
        <translation>Hokcoördinaten instellen uit een CSV-bestand met de kopregel %1, liefhebbers gezocht op lidnummer; toont de lidnummers die niet gevonden zijn</translation>
    </message>
    <message>
        <source>Coordinates set for %1 fanciers.</source>
        <translation>Coördinaten ingesteld voor %1 liefhebbers.</translation>
    </message>
    <message>
        <source>Licence not found: %1</source>
        <translation>Lidnummer niet gevonden: %1</translation>
    </message>
    <message>
        <source>give --latitude, --longitude or both</source>
        <translation>geef --latitude, --longitude of beide op</translation>
    </message>
    <message>
        <source>There is no race with the id %1 !</source>
        <translation>Er is geen wedvlucht met ID %1!</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ? (All pigeons entered will be removed as well !)</source>
        <translation>Wilt u de geselecteerde wedvlucht uit de databank verwijderen? (Alle ingekorfde duiven worden eveneens verwijderd!)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters !</source>
        <translation>%1 mag hoogstens %2 tekens bevatten!</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Geen instellingen in de databank!</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Regel 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Regel 2</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validatie</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Vereniging - ID</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Het bestand %1 kan niet geschreven worden.</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Aantal duiven niet ingevuld!</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1    Total Birds : %2</source>
        <translation>Berekening asduiven : %1    Aantal duiven : %2</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Breeder</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>ID-Fancier</source>
        <translation>Lidnummer</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Duif</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijzen</translation>
    </message>
    <message>
        <source>Coëfficient</source>
        <translation>Coëfficiënt</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1    Total Fanciers : %2</source>
        <translation>Berekening kampioenschap : %1    Aantal liefhebbers : %2</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Duiven</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Count only each pigeon's N best results</source>
        <translation>Per duif alleen haar N beste resultaten tellen</translation>
    </message>
    <message>
        <source>Count only each fancier's N best birds</source>
        <translation>Per liefhebber alleen de N beste duiven tellen</translation>
    </message>
    <message>
        <source>Calculate points, coefficients and places of a race</source>
        <translation>Punten, coëfficiënten en plaatsen van een wedvlucht berekenen</translation>
    </message>
    <message>
        <source>Points calculated for %1 clockings of race %2.</source>
        <translation>Punten berekend voor %1 constataties van wedvlucht %2.</translation>
    </message>
    <message>
        <source>Register a race's scoring pigeons and their results in the season</source>
        <translation>De prijsduiven van een wedvlucht en hun resultaten in het seizoen registreren</translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation>Wedvlucht %1 verwerkt: %2 resultaten.</translation>
    </message>
    <message>
        <source>Move a race's clockings and entered pigeons into the archive</source>
        <translation>De constataties en ingekorfde duiven van een wedvlucht naar het archief verplaatsen</translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation>Wedvlucht %1 gearchiveerd: %2 constataties, %3 ingekorfde duiven.</translation>
    </message>
    <message>
        <source>Move a race's archived clockings back</source>
        <translation>De gearchiveerde constataties van een wedvlucht terugzetten</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Wilt u de wedvlucht terugzetten?</translation>
    </message>
    <message>
        <source>Race %1 restored: %2 clockings.</source>
        <translation>Wedvlucht %1 teruggezet: %2 constataties.</translation>
    </message>
    <message>
        <source>Remove a race's results and mark it unprocessed</source>
        <translation>De resultaten van een wedvlucht verwijderen en haar als niet verwerkt markeren</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Wilt u de verwerking van de geselecteerde uitslag ongedaan maken?</translation>
    </message>
    <message>
        <source>Race %1 unprocessed.</source>
        <translation>Verwerking van wedvlucht %1 ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Delete a race with its clockings, archive, results and entered pigeons</source>
        <translation>Een wedvlucht verwijderen met haar constataties, archief, resultaten en ingekorfde duiven</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Wilt u de geselecteerde wedvlucht verwijderen?</translation>
    </message>
    <message>
        <source>Race %1 deleted.</source>
        <translation>Wedvlucht %1 verwijderd.</translation>
    </message>
    <message>
        <source>Delete every result; the races stay marked processed</source>
        <translation>Alle resultaten verwijderen; de wedvluchten blijven als verwerkt gemarkeerd</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Wilt u alle resultaten verwijderen?</translation>
    </message>
    <message>
        <source>All results deleted.</source>
        <translation>Alle resultaten verwijderd.</translation>
    </message>
    <message>
        <source>Delete the season's pigeon register and every result</source>
        <translation>Het duivenregister van het seizoen en alle resultaten verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Wilt u alle duiven uit het duivenregister en de resultatenlijst verwijderen?</translation>
    </message>
    <message>
        <source>Pigeon register and results deleted.</source>
        <translation>Duivenregister en resultaten verwijderd.</translation>
    </message>
    <message>
        <source>Delete every race with all its data, the results and the register</source>
        <translation>Alle wedvluchten met al hun gegevens, de resultaten en het register verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Wilt u alle wedvluchten met al hun gegevens verwijderen?</translation>
    </message>
    <message>
        <source>All race files removed.</source>
        <translation>Alle wedvluchten verwijderd.</translation>
    </message>
    <message>
        <source>Print the ace-pigeon standing of a category</source>
        <translation>De asduivenstand van een categorie afdrukken</translation>
    </message>
    <message>
        <source>Print the fanciers' championship of a category</source>
        <translation>Het kampioenschap van de liefhebbers in een categorie afdrukken</translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club's clockings in a race</source>
        <translation>De nachtneutralisatie van de constataties van één vereniging in een wedvlucht instellen</translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation>Nachtneutralisatie ingesteld op %1 constataties van vereniging %2 in wedvlucht %3.</translation>
    </message>
    <message>
        <source>Count a race's entered pigeons into its participant numbers</source>
        <translation>De ingekorfde duiven van een wedvlucht meetellen in haar aantallen deelnemers</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Reservekopie geschreven naar %1</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Geen instellingen beschikbaar!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Vereniging - Provincie</translation>
    </message>
    <message>
        <source>Clock id: %1</source>
        <translation>Klok-ID: %1</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>Eigenaar: %1</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Afstand: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Pigeons of clock race %1: %2; entered pigeons added: %3; clockings added: %4</source>
        <translation>Duiven van klokvlucht %1: %2; ingekorfde duiven toegevoegd: %3; constataties toegevoegd: %4</translation>
    </message>
    <message>
        <source>Warning: no distance is known from the race's racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or "distance set".</source>
        <translation>Waarschuwing: er is geen afstand bekend van de lossingsplaats van de wedvlucht tot het hok van %1 (lidnummer %2): de constataties krijgen afstand 0 en snelheid 0. Sla er een op met --distance of "distance set".</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot "%1"? Confirm with --yes.</source>
        <translation>Wilt u de databank terugzetten naar de momentopname "%1"? Bevestig met --yes.</translation>
    </message>
    <message>
        <source>Database restored to the snapshot "%1"; the state before is kept as "%2".</source>
        <translation>Databank teruggezet naar de momentopname "%1"; de toestand ervoor is bewaard als "%2".</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogs</name>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Kiezen…</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Kies het bestand</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Het bestand %1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>Window command line</name>
    <message>
        <source>The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra). A named file that does not exist is created only when the operator agrees.</source>
        <translation>Het databankbestand dat gebruikt wordt (standaard: $ZEPHRA_DB, anders zephra.mdb naast het programma als die map beschrijfbaar is, anders in ~/.local/share/Zephra). Een opgegeven bestand dat niet bestaat, wordt alleen aangemaakt als de gebruiker ermee instemt.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>Zephra race calculator</source>
        <translation>Zephra, rekenprogramma voor wedvluchten</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>zephra: give one database file, either as FILE or with --database</source>
        <translation>zephra: geef één databankbestand op, als FILE of met --database</translation>
    </message>
    <message>
        <source>A database file to open (the same as --database), or a race data file (.rdt) to import into the database in use.</source>
        <translation>Een databankbestand om te openen (hetzelfde als --database), of een vluchtbestand (.rdt) om in de gebruikte databank te importeren.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockReadoutScreen</name>
    <message>
        <source>Race key B</source>
        <translation>Vluchtsleutel B</translation>
    </message>
    <message>
        <source>Race key A</source>
        <translation>Vluchtsleutel A</translation>
    </message>
    <message>
        <source>Set date</source>
        <translation>Gezet op</translation>
    </message>
    <message>
        <source>Read-out date</source>
        <translation>Uitgelezen op</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>%1 is not a clock file that can be read.</source>
        <translation>%1 is geen klokbestand dat gelezen kan worden.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockingScreen</name>
    <message>
        <source>Search ring or name</source>
        <translation>Zoek op ring of naam</translation>
    </message>
    <message>
        <source>Search ring, name, licence or club</source>
        <translation>Zoek op ring, naam, lidnummer of vereniging</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Vluchtbestanden (*.rdt)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::FancierScreen</name>
    <message>
        <source>Search licence, name, city or club</source>
        <translation>Zoek op lidnummer, naam, gemeente of vereniging</translation>
    </message>
    <message>
        <source>Double-click or press Enter to show the fancier</source>
        <translation>Dubbelklik of druk op Enter om de liefhebber te tonen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ImportDialog</name>
    <message>
        <source>Race data files (*.rdt);;All files (*)</source>
        <translation>Vluchtbestanden (*.rdt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(geen gekozen)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MainWindow</name>
    <message>
        <source>Open Database</source>
        <translation>Databank openen</translation>
    </message>
    <message>
        <source>Databases (*.mdb *.db);;All files (*)</source>
        <translation>Databanken (*.mdb *.db);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nieuwe databank</translation>
    </message>
    <message>
        <source>Convert Jet Database</source>
        <translation>Jet-databank omzetten</translation>
    </message>
    <message>
        <source>Jet databases (*.mdb);;All files (*)</source>
        <translation>Jet-databanken (*.mdb);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New database…</source>
        <translation>&amp;Nieuwe databank…</translation>
    </message>
    <message>
        <source>&amp;Open database…</source>
        <translation>Databank &amp;openen…</translation>
    </message>
    <message>
        <source>&amp;Recent databases</source>
        <translation>&amp;Recente databanken</translation>
    </message>
    <message>
        <source>&amp;Convert Jet database…</source>
        <translation>Jet-databank om&amp;zetten…</translation>
    </message>
    <message>
        <source>Make a &amp;backup…</source>
        <translation>Reserve&amp;kopie maken…</translation>
    </message>
    <message>
        <source>&amp;Snapshots…</source>
        <translation>&amp;Momentopnamen…</translation>
    </message>
    <message>
        <source>&amp;Print result…</source>
        <translation>Uitslag af&amp;drukken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Wedvlucht</translation>
    </message>
    <message>
        <source>&amp;Clocking</source>
        <translation>&amp;Constataties</translation>
    </message>
    <message>
        <source>Clock &amp;read-out</source>
        <translation>Klok &amp;uitlezen</translation>
    </message>
    <message>
        <source>&amp;Export race data…</source>
        <translation>Vluchtgegevens &amp;exporteren…</translation>
    </message>
    <message>
        <source>&amp;Import race data…</source>
        <translation>Vluchtgegevens &amp;importeren…</translation>
    </message>
    <message>
        <source>&amp;HTML page…</source>
        <translation>&amp;HTML-pagina…</translation>
    </message>
    <message>
        <source>&amp;Live results on the network…</source>
        <translation>&amp;Live-uitslagen op het netwerk…</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Gegevens</translation>
    </message>
    <message>
        <source>&amp;Fanciers</source>
        <translation>&amp;Liefhebbers</translation>
    </message>
    <message>
        <source>Race&amp;points</source>
        <translation>L&amp;ossingsplaatsen</translation>
    </message>
    <message>
        <source>&amp;Distances</source>
        <translation>&amp;Afstanden</translation>
    </message>
    <message>
        <source>&amp;Races</source>
        <translation>&amp;Wedvluchten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Tools screen</source>
        <translation>&amp;Hulpmiddelen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Zephra</source>
        <translation>&amp;Over Zephra</translation>
    </message>
    <message>
        <source>Race: %1</source>
        <translation>Wedvlucht: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Database: %1</source>
        <translation>Databank: %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Er staat geen databank op %1.</translation>
    </message>
    <message>
        <source>%1 is no Jet database; it needs no conversion.</source>
        <translation>%1 is geen Jet-databank; omzetten is niet nodig.</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Momentopname teruggezet</translation>
    </message>
    <message>
        <source>Zephra %1

Race calculator for pigeon-racing clubs and federations.

Licence: GPL-3.0-or-later
Database: %2

Qt %3, SQLite %4</source>
        <translation>Zephra %1

Rekenprogramma voor wedvluchten van duivenverenigingen en federaties.

Licentie: GPL-3.0-or-later
Databank: %2

Qt %3, SQLite %4</translation>
    </message>
    <message>
        <source>About Zephra</source>
        <translation>Over Zephra</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceDialog</name>
    <message>
        <source>DDMMYY</source>
        <translation>DDMMYY</translation>
    </message>
    <message>
        <source>HHMM</source>
        <translation>HHMM</translation>
    </message>
    <message>
        <source>HHMMSS; empty or 000000 for none</source>
        <translation>HHMMSS; leeg of 000000 voor geen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Zoek op lossingsplaats of datum</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webpagina's (*.htm)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The new language applies when Zephra is started again.</source>
        <translation>De nieuwe taal geldt vanaf de volgende start van Zephra.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ToolsScreen</name>
    <message>
        <source>%1: done for %2</source>
        <translation>%1: uitgevoerd voor %2</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1: uitgevoerd</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Reservekopie geschreven naar %1</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Momentopname teruggezet</translation>
    </message>
</context>
</TS>
