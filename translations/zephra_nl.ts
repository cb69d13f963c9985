<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ClockingWidgets</name>
    <message>
        <source>Club - Province</source>
        <translation>Vereniging - Provincie</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Geen instellingen beschikbaar!</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Init </source>
        <translation>Zetten </translation>
    </message>
    <message>
        <source>Control </source>
        <translation>Afslaan </translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Klok </translation>
    </message>
    <message>
        <source>ID Clock </source>
        <translation>Klok-ID </translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Duif</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Clock set date</source>
        <translation>Datum zetten van de klok</translation>
    </message>
    <message>
        <source>Clock set time</source>
        <translation>Uur zetten van de klok</translation>
    </message>
    <message>
        <source>Control date</source>
        <translation>Datum van het afslaan</translation>
    </message>
    <message>
        <source>Control time</source>
        <translation>Uur van het afslaan</translation>
    </message>
    <message>
        <source>Clock time at the control</source>
        <translation>Uur van de klok bij het afslaan</translation>
    </message>
    <message>
        <source>Clock ID</source>
        <translation>Klok-ID</translation>
    </message>
    <message>
        <source>Mark every pigeon as female (FE)</source>
        <translation>Elke duif als duivin markeren (FE)</translation>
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
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
</context>
<context>
    <name>ColumnHeader</name>
    <message>
        <source>Licence</source>
        <translation>Lidnummer</translation>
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
        <source>Fancier</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>Bask Date</source>
        <translation>Inkorvingsdatum</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Vluchtdatum</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Lossingsuur</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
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
        <translation>Aankomstdatum DDMMJJ (standaard: de lossingsdatum)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>De duif als duivin markeren</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Datum waarop de klok gezet werd, DDMMJJ</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Uur waarop de klok gezet werd, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Datum van het afslaan, DDMMJJ</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Juist uur bij het afslaan, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control, HHMMSS</source>
        <translation>Uur dat de klok aangaf bij het afslaan, HHMMSS</translation>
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
        <source>Read the password (exactly 8 characters) from the first line of standard input</source>
        <translation>Het wachtwoord (precies 8 tekens) lezen van de eerste regel van de standaardinvoer</translation>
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
        <translation>Inkorvingsdatum DDMMJJ</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Vluchtdatum DDMMJJ</translation>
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
        <source>How many megabytes the snapshots may take together, the newest always kept: a whole number from 1 to %1, or 'auto' for twice the database's size (the default)</source>
        <translation>Hoeveel megabyte de momentopnamen samen mogen innemen, de nieuwste altijd bewaard: een geheel getal van 1 tot %1, of 'auto' voor tweemaal de grootte van de databank (de standaard)</translation>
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
        <translation>De constatatie is onvolledig: datums zijn DDMMJJ, uren HHMMSS, en een ringnummer is vereist.</translation>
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
        <translation>Prijspercentage</translation>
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
        <translation>Berekening asduiven: %1    Aantal duiven: %2</translation>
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
        <translation>Berekening kampioenschap: %1    Aantal liefhebbers: %2</translation>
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
        <translation>Wilt u alle duiven uit de duiventabel en de uitslagenlijst verwijderen?</translation>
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
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lidnummer</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>A</source>
        <translation>U</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
    <message>
        <source>T</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 "%2": a time is six digits, HHMMSS.</source>
        <translation>%1 "%2": een uur bestaat uit zes cijfers, HHMMSS.</translation>
    </message>
    <message>
        <source>%1 "%2": a date is six digits, DDMMYY.</source>
        <translation>%1 "%2": een datum bestaat uit zes cijfers, DDMMJJ.</translation>
    </message>
    <message>
        <source>"%1" is not a whole number: write it in decimal digits, without leading zeros</source>
        <translation>"%1" is geen geheel getal: schrijf het in decimale cijfers, zonder voorloopnullen</translation>
    </message>
    <message>
        <source>Line 1 of standard input holds a NUL byte: it is refused.</source>
        <translation>Regel 1 van de standaardinvoer bevat een NUL-byte: ze wordt geweigerd.</translation>
    </message>
    <message>
        <source>The argument "%1" holds a NUL byte: it is refused.</source>
        <translation>Het argument "%1" bevat een NUL-byte: het wordt geweigerd.</translation>
    </message>
    <message>
        <source>Undo the last destructive action (the snapshot taken before it is restored), while the database is unchanged since</source>
        <translation>De laatste ingrijpende handeling ongedaan maken (de momentopname van ervoor wordt teruggezet), zolang de databank sindsdien ongewijzigd is</translation>
    </message>
    <message>
        <source>Redo the action the last undo undid, while the database is unchanged since the undo</source>
        <translation>De handeling die het laatst ongedaan werd gemaakt opnieuw uitvoeren, zolang de databank sindsdien ongewijzigd is</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Ongedaan gemaakt: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Opnieuw uitgevoerd: %1.</translation>
    </message>
    <message>
        <source>%1: the site at %2 is up to date.</source>
        <translation>%1: de site op %2 is bijgewerkt.</translation>
    </message>
    <message>
        <source>%1: published %2 of %3 files (%4 bytes) to %5.</source>
        <translation>%1: %2 van %3 bestanden (%4 bytes) gepubliceerd op %5.</translation>
    </message>
    <message>
        <source>Publishing the live results to %1 after each change. Press Ctrl+C to stop.</source>
        <translation>De live-uitslagen worden na elke wijziging gepubliceerd op %1. Druk op Ctrl+C om te stoppen.</translation>
    </message>
    <message>
        <source>%1: the host answers again.</source>
        <translation>%1: de host antwoordt weer.</translation>
    </message>
    <message>
        <source>%1: publishing failed: %2 (trying again; told once)</source>
        <translation>%1: publiceren mislukt: %2 (wordt opnieuw geprobeerd; dit wordt één keer gemeld)</translation>
    </message>
    <message>
        <source>Name either --to ADDRESS or --folder FOLDER.</source>
        <translation>Geef ofwel --to ADRES ofwel --folder MAP op.</translation>
    </message>
    <message>
        <source>--watch publishes to --to only.</source>
        <translation>--watch publiceert alleen naar --to.</translation>
    </message>
    <message>
        <source>Wrote %1 files of the live site to %2.</source>
        <translation>%1 bestanden van de live-site geschreven naar %2.</translation>
    </message>
    <message>
        <source>Publish the live results as a static site to the club's web host, sending only what changed</source>
        <translation>De live-uitslagen als statische site publiceren op de webhost van de club, met alleen wat gewijzigd is</translation>
    </message>
    <message>
        <source>Address of the published folder: sftp://host[:port]/path, ftps://..., ftp://... (with --insecure-ftp) or https://... (WebDAV)</source>
        <translation>Adres van de gepubliceerde map: sftp://host[:poort]/pad, ftps://..., ftp://... (met --insecure-ftp) of https://... (WebDAV)</translation>
    </message>
    <message>
        <source>Write the site into this local folder instead of a host</source>
        <translation>De site naar deze lokale map schrijven in plaats van naar een host</translation>
    </message>
    <message>
        <source>User name on the host</source>
        <translation>Gebruikersnaam op de host</translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input; without it the password is read from the environment variable ZEPHRA_PUBLISH_PASSWORD</source>
        <translation>Het wachtwoord lezen uit de eerste regel van de standaardinvoer; zonder deze optie wordt het gelezen uit de omgevingsvariabele ZEPHRA_PUBLISH_PASSWORD</translation>
    </message>
    <message>
        <source>OpenSSH known-hosts file the SFTP host's key must be in (default ~/.ssh/known_hosts)</source>
        <translation>OpenSSH-bestand met bekende hosts waarin de sleutel van de SFTP-host moet staan (standaard ~/.ssh/known_hosts)</translation>
    </message>
    <message>
        <source>Accept the unknown SFTP host key with this fingerprint (SHA256:...) once, adding it to the known-hosts file</source>
        <translation>De onbekende SFTP-hostsleutel met deze vingerafdruk (SHA256:...) eenmalig aanvaarden en toevoegen aan het bestand met bekende hosts</translation>
    </message>
    <message>
        <source>Certificate authority (PEM) to trust besides the system's</source>
        <translation>Certificaatautoriteit (PEM) die naast die van het systeem vertrouwd wordt</translation>
    </message>
    <message>
        <source>Keep publishing after each change of results, at most once every 10 s, until Ctrl+C or SIGTERM</source>
        <translation>Blijven publiceren na elke wijziging van de uitslagen, hoogstens eens per 10 s, tot Ctrl+C of SIGTERM</translation>
    </message>
    <message>
        <source>Allow ftp://, which sends the password unencrypted</source>
        <translation>ftp:// toestaan, dat het wachtwoord onversleuteld verstuurt</translation>
    </message>
    <message>
        <source>--resend publishes once; run it without --watch.</source>
        <translation>--resend publiceert één keer; gebruik het zonder --watch.</translation>
    </message>
    <message>
        <source>Send every file again, whatever the host is known to hold (for a folder emptied or changed by other hands)</source>
        <translation>Elk bestand opnieuw versturen, wat de host ook zou bevatten (voor een map die door anderen geleegd of gewijzigd is)</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe (fifo)</source>
        <translation>een named pipe (fifo)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: permission denied.</source>
        <translation>Het bestand %1 kan niet gelezen worden: toegang geweigerd.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: it is %2, not a file.</source>
        <translation>Het bestand %1 kan niet gelezen worden: het is %2, geen bestand.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: at %2 bytes it is longer than the %3 bytes such a file can hold.</source>
        <translation>Het bestand %1 kan niet gelezen worden: met %2 bytes is het langer dan de %3 bytes die zo'n bestand kan bevatten.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2.</source>
        <translation>De map %1 kan niet gebruikt worden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder: it is %2.</source>
        <translation>%1 is geen map: het is %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>een bestand</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk: nothing can be written there.</source>
        <translation>De map %1 staat op een alleen-lezen schijf: er kan niets in geschreven worden.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only: permission to write there is denied.</source>
        <translation>De map %1 is alleen-lezen: schrijven is er niet toegestaan.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation>In de map %1 kan niets geschreven worden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder is on a read-only disk.</source>
        <translation>Het bestand %1 kan niet geschreven worden: de map staat op een alleen-lezen schijf.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (permission denied).</source>
        <translation>Het bestand %1 kan niet geschreven worden: in de map kan niet geschreven worden (toegang geweigerd).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (%2).</source>
        <translation>Het bestand %1 kan niet geschreven worden: in de map kan niet geschreven worden (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no temporary file could be made beside it.</source>
        <translation>Het bestand %1 kan niet geschreven worden: er kon geen tijdelijk bestand naast aangemaakt worden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic links lead round in a circle.</source>
        <translation>Het bestand %1 kan niet geschreven worden: de symbolische koppelingen ervan lopen in een kring rond.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic link cannot be read.</source>
        <translation>Het bestand %1 kan niet geschreven worden: de symbolische koppeling ervan kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is a folder.</source>
        <translation>Het bestand %1 kan niet geschreven worden: het is een map.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is %2, not a regular file.</source>
        <translation>Het bestand %1 kan niet geschreven worden: het is %2, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is the open database.</source>
        <translation>Het bestand %1 kan niet geschreven worden: het is de geopende databank.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2 is not a folder.</source>
        <translation>Het bestand %1 kan niet geschreven worden: %2 is geen map.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder %2 does not exist.</source>
        <translation>Het bestand %1 kan niet geschreven worden: de map %2 bestaat niet.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet geschreven worden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to.</source>
        <translation>Het bestand %1 kan niet geschreven worden: in de map kan niet geschreven worden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the disk refused the data.</source>
        <translation>Het bestand %1 kan niet geschreven worden: de schijf weigerde de gegevens.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database %1 cannot be opened: it is %2, not a file.</source>
        <translation>De databank %1 kan niet geopend worden: het is %2, geen bestand.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: it lies on a read-only disk.</source>
        <translation>De databank %1 kan niet geopend worden: ze staat op een alleen-lezen schijf.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: there is no such file.</source>
        <translation>De databank %1 kan niet geopend worden: dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: its log %1-wal holds changes, but the index beside it (%1-shm) is missing, and a command that only reads does not make one. Open the database once in the window or with a command that changes it, as a user who may write it.</source>
        <translation>De databank %1 kan niet gelezen worden: haar logboek %1-wal bevat wijzigingen, maar de index ernaast (%1-shm) ontbreekt, en een opdracht die alleen leest maakt er geen. Open de databank eenmaal in het venster of met een opdracht die ze wijzigt, als een gebruiker die ze mag schrijven.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only, as a file alone without its log: %2</source>
        <translation>De databank %1 kan niet alleen-lezen geopend worden, als bestand alleen zonder haar logboek: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only: %2</source>
        <translation>De databank %1 kan niet alleen-lezen geopend worden: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: another program holds it locked.</source>
        <translation>De databank %1 kan niet geopend worden: een ander programma houdt ze vergrendeld.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: permission to read and write it is denied.</source>
        <translation>De databank %1 kan niet geopend worden: toegang om ze te lezen en te schrijven is geweigerd.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>De databank %1 kan niet geopend worden: %2.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: %2</source>
        <translation>De databank %1 kan niet aangemaakt worden: %2</translation>
    </message>
    <message>
        <source>The file %1 is a Jet database; this program keeps its data in SQLite and cannot open it. Convert it first with: zephra-cli convert-jet %1 --out NEWFILE</source>
        <translation>Het bestand %1 is een Jet-databank; dit programma bewaart zijn gegevens in SQLite en kan het niet openen. Zet het eerst om met: zephra-cli convert-jet %1 --out NEWFILE</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: it has no table '%2'.</source>
        <translation>De databank %1 kan niet gebruikt worden: ze heeft geen tabel '%2'.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>De databank %1 kan niet geopend worden: %2</translation>
    </message>
    <message>
        <source>--database: %1</source>
        <translation>--database: %1</translation>
    </message>
    <message>
        <source>No database at %1; create one with zephra-cli init</source>
        <translation>Geen databank op %1; maak er een aan met zephra-cli init</translation>
    </message>
    <message>
        <source>The folder %1 for the database cannot be made: %2</source>
        <translation>De map %1 voor de databank kan niet aangemaakt worden: %2</translation>
    </message>
    <message>
        <source>an empty path names no database file</source>
        <translation>een leeg pad duidt geen databankbestand aan</translation>
    </message>
    <message>
        <source>The database %1 cannot be changed: the file or its folder is read-only. Allow writing to it and try again.</source>
        <translation>De databank %1 kan niet gewijzigd worden: het bestand of de map ervan is alleen-lezen. Sta schrijven toe en probeer opnieuw.</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program and cannot be changed now. Try again when that program has finished.</source>
        <translation>De databank %1 is in gebruik door een ander programma en kan nu niet gewijzigd worden. Probeer opnieuw wanneer dat programma klaar is.</translation>
    </message>
    <message>
        <source>The database %1 cannot grow: the disk is full.</source>
        <translation>De databank %1 kan niet groeien: de schijf is vol.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read or written: the system reported an error (%2).</source>
        <translation>De databank %1 kan niet gelezen of geschreven worden: het systeem meldde een fout (%2).</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2). Restore a backup of it.</source>
        <translation>De databank %1 is beschadigd (%2). Zet een reservekopie ervan terug.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>De databank %1 kan niet geopend worden.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2</source>
        <translation>De databank %1 meldde een fout: %2</translation>
    </message>
    <message>
        <source>The table '%1' does not exist.</source>
        <translation>De tabel '%1' bestaat niet.</translation>
    </message>
</context>
<context>
    <name>DatabaseStartup</name>
    <message>
        <source>There is no database at %1.

Create a new, empty database there?</source>
        <translation>Er staat geen databank op %1.

Wilt u daar een nieuwe, lege databank aanmaken?</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Wijziging annuleren</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>No Settings available !</source>
        <translation>Geen instellingen beschikbaar!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Vereniging - Provincie</translation>
    </message>
    <message>
        <source>The password has %1 characters, and a race data file keeps only %2: the import asks for exactly those. Type a password of %2 characters.</source>
        <translation>Het wachtwoord heeft %1 tekens, en een vluchtbestand bewaart er maar %2: de import vraagt precies die. Geef een wachtwoord van %2 tekens in.</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>No password or not enough caracters entered</source>
        <translation>Geen wachtwoord of niet genoeg tekens ingevoerd</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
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
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lidnummer</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>%1 text cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 tekst kan niet geschreven worden zoals hij getypt is: een vluchtbestand bevat alleen de tekens van West-Europese talen, en elk ander teken wordt "?".
</translation>
    </message>
    <message>
        <source>%1 texts cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 teksten kunnen niet geschreven worden zoals ze getypt zijn: een vluchtbestand bevat alleen de tekens van West-Europese talen, en elk ander teken wordt "?".
</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3
</source>
        <translation>%1: %2 -&gt; %3
</translation>
    </message>
    <message>
        <source>The password cannot be stored as typed: a race data file holds only the letters, digits and signs of Western European languages. Choose a password made of those.</source>
        <translation>Het wachtwoord kan niet opgeslagen worden zoals het getypt is: een vluchtbestand bevat alleen de letters, cijfers en tekens van West-Europese talen. Kies een wachtwoord dat daaruit bestaat.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the distance %4 m. Nothing was imported.</source>
        <translation>%1 is beschadigd: constatatie %2 (ring %3) geeft de afstand %4 m. Er werd niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the velocity %4. Nothing was imported.</source>
        <translation>%1 is beschadigd: constatatie %2 (ring %3) geeft de snelheid %4. Er werd niets geïmporteerd.</translation>
    </message>
    <message>
        <source>No valid paswoord in the file from %1</source>
        <translation>Geen geldig wachtwoord in het bestand van %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Het bestand %1</translation>
    </message>
    <message>
        <source>%1 is not a race data file: it holds %2 bytes, fewer than the %3 of its header.</source>
        <translation>%1 is geen vluchtbestand: het bevat %2 bytes, minder dan de %3 van de kop.</translation>
    </message>
    <message>
        <source>%1 is incomplete: it holds %2 bytes where its counts of entered pigeons and clockings call for at least %3. Nothing was read from it.</source>
        <translation>%1 is onvolledig: het bevat %2 bytes, terwijl de aantallen ingekorfde duiven en constataties er minstens %3 vragen. Er werd niets uit gelezen.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of entered pigeons.</source>
        <translation>%1 is beschadigd: het geeft %2 als aantal ingekorfde duiven.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of clockings.</source>
        <translation>%1 is beschadigd: het geeft %2 als aantal constataties.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Het bestand %1 kan niet geopend worden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: the system reported an error reading it.</source>
        <translation>Het bestand %1 kan niet gelezen worden: het systeem meldde een leesfout.</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Geen instellingen in de databank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>No pigeons in the result !</source>
        <translation>Geen duiven in de uitslag!</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Het aantal deelnemers is niet ingevuld!</translation>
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
    <message>
        <source>No Settings available !</source>
        <translation>Geen instellingen beschikbaar!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Vereniging - Provincie</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Geen wedvluchten in de databank</translation>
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
    <name>Jet</name>
    <message>
        <source>a data page cannot be read</source>
        <translation>een gegevenspagina kan niet gelezen worden</translation>
    </message>
    <message>
        <source>a data page claims more rows than it can hold</source>
        <translation>een gegevenspagina vermeldt meer rijen dan ze kan bevatten</translation>
    </message>
    <message>
        <source>a moved row has no place it points to</source>
        <translation>een verplaatste rij wijst naar geen enkele plaats</translation>
    </message>
    <message>
        <source>a moved row points outside its table</source>
        <translation>een verplaatste rij wijst buiten haar tabel</translation>
    </message>
    <message>
        <source>a moved row cannot be found where it points</source>
        <translation>een verplaatste rij is niet te vinden waar ze naar wijst</translation>
    </message>
    <message>
        <source>a moved row points round in a circle</source>
        <translation>een verplaatste rij wijst in een kring rond</translation>
    </message>
    <message>
        <source>a row cannot be split into its fields</source>
        <translation>een rij kan niet in haar velden opgesplitst worden</translation>
    </message>
    <message>
        <source>a row lacks one of its fields</source>
        <translation>een rij mist een van haar velden</translation>
    </message>
    <message>
        <source>a value lies outside its page</source>
        <translation>een waarde ligt buiten haar pagina</translation>
    </message>
    <message>
        <source>a long value lies on a page that cannot be read</source>
        <translation>een lange waarde ligt op een pagina die niet gelezen kan worden</translation>
    </message>
    <message>
        <source>a long value points to a row that is not there</source>
        <translation>een lange waarde wijst naar een rij die er niet is</translation>
    </message>
    <message>
        <source>a long value has an empty part</source>
        <translation>een lange waarde heeft een leeg deel</translation>
    </message>
    <message>
        <source>a long value is shorter than its head says</source>
        <translation>een lange waarde is korter dan haar kop aangeeft</translation>
    </message>
    <message>
        <source>a long binary value cannot be read whole</source>
        <translation>een lange binaire waarde kan niet volledig gelezen worden</translation>
    </message>
    <message>
        <source>a memo value claims to be longer than the whole file</source>
        <translation>een memowaarde beweert langer te zijn dan het hele bestand</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>its definition claims %1 fields</source>
        <translation>de definitie ervan vermeldt %1 velden</translation>
    </message>
    <message>
        <source>its fields cannot be read</source>
        <translation>de velden ervan kunnen niet gelezen worden</translation>
    </message>
    <message>
        <source>a field has no name</source>
        <translation>een veld heeft geen naam</translation>
    </message>
    <message>
        <source>two fields are named %1</source>
        <translation>twee velden heten %1</translation>
    </message>
    <message>
        <source>its list of pages cannot be read</source>
        <translation>de paginalijst ervan kan niet gelezen worden</translation>
    </message>
    <message>
        <source>its list of pages is of no known kind</source>
        <translation>de paginalijst ervan is van een onbekende soort</translation>
    </message>
    <message>
        <source>its list of pages names a page that holds none</source>
        <translation>de paginalijst ervan noemt een pagina die er geen bevat</translation>
    </message>
    <message>
        <source>its definition cannot be read</source>
        <translation>de definitie ervan kan niet gelezen worden</translation>
    </message>
    <message>
        <source>it has no field %1</source>
        <translation>er is geen veld %1</translation>
    </message>
    <message>
        <source>its fields are not of the kinds a catalogue has</source>
        <translation>de velden ervan zijn niet van de soort die een catalogus heeft</translation>
    </message>
    <message>
        <source>an entry is of no known kind</source>
        <translation>een item is van een onbekende soort</translation>
    </message>
    <message>
        <source>an entry has no valid name or place</source>
        <translation>een item heeft geen geldige naam of plaats</translation>
    </message>
    <message>
        <source>its definition counts %1 but %2 could be read</source>
        <translation>de definitie ervan telt %1, maar er konden er %2 gelezen worden</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>the table %1 shares its definition with another</source>
        <translation>de tabel %1 deelt haar definitie met een andere</translation>
    </message>
    <message>
        <source>%1: racepoint %2, fancier %3: a second distance %4 was left out; the first, %5, is kept.</source>
        <translation>%1: lossingsplaats %2, liefhebber %3: een tweede afstand %4 werd weggelaten; de eerste, %5, is behouden.</translation>
    </message>
    <message>
        <source>its definition counts %1 but only %2 could be read</source>
        <translation>de definitie ervan telt %1, maar er konden er maar %2 gelezen worden</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 rij</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 rijen</translation>
    </message>
    <message>
        <source>its definition counts %1 but its pages show %2</source>
        <translation>de definitie ervan telt %1, maar de pagina's ervan tonen er %2</translation>
    </message>
    <message>
        <source>%1 ID %2</source>
        <translation>%1 ID %2</translation>
    </message>
    <message>
        <source>%1: the latitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1: de breedtegraad %2 is geen coördinaat; ze werd leeg gelaten.</translation>
    </message>
    <message>
        <source>%1: the longitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1: de lengtegraad %2 is geen coördinaat; ze werd leeg gelaten.</translation>
    </message>
    <message>
        <source>%1: the field %2 is not one of this program's; it is kept with its values.</source>
        <translation>%1: het veld %2 hoort niet bij dit programma; het wordt met zijn waarden behouden.</translation>
    </message>
    <message>
        <source>%1: the fields %2 are not this program's; they are kept with their values.</source>
        <translation>%1: de velden %2 horen niet bij dit programma; ze worden met hun waarden behouden.</translation>
    </message>
    <message>
        <source>%1: the file has no field %2; it was added empty.</source>
        <translation>%1: het bestand heeft geen veld %2; het werd leeg toegevoegd.</translation>
    </message>
    <message>
        <source>%1: the file has no fields %2; they were added empty.</source>
        <translation>%1: het bestand heeft geen velden %2; ze werden leeg toegevoegd.</translation>
    </message>
    <message>
        <source>The table %1 is not one of this program's; it is kept as it is.</source>
        <translation>De tabel %1 hoort niet bij dit programma; ze blijft zoals ze is.</translation>
    </message>
    <message>
        <source>its list of tables: %1</source>
        <translation>de tabellenlijst ervan: %1</translation>
    </message>
    <message>
        <source>The table %1 is linked to another file, which holds its rows; it was not converted.</source>
        <translation>De tabel %1 is gekoppeld aan een ander bestand, dat haar rijen bevat; ze werd niet omgezet.</translation>
    </message>
    <message>
        <source>the catalogue lists a table of that name twice</source>
        <translation>de catalogus vermeldt een tabel met die naam twee keer</translation>
    </message>
    <message>
        <source>the table %1: %2</source>
        <translation>de tabel %1: %2</translation>
    </message>
    <message>
        <source>The file has no table %1; it was created empty.</source>
        <translation>Het bestand heeft geen tabel %1; ze werd leeg aangemaakt.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: %2. Nothing was written and the file is unchanged.</source>
        <translation>Het Jet-bestand %1 kan niet omgezet worden: %2. Er werd niets geschreven en het bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>The file %1 is not a Jet database.</source>
        <translation>Het bestand %1 is geen Jet-databank.</translation>
    </message>
    <message>
        <source>The file %1 already exists; the converted database is only written to a new file.</source>
        <translation>Het bestand %1 bestaat al; de omgezette databank wordt alleen naar een nieuw bestand geschreven.</translation>
    </message>
    <message>
        <source>The converted database cannot be written as %1: %2</source>
        <translation>De omgezette databank kan niet als %1 geschreven worden: %2</translation>
    </message>
    <message>
        <source>it is not whole (its length is not a number of pages; the file was cut off)</source>
        <translation>het is niet volledig (de lengte is geen geheel aantal pagina's; het bestand werd afgekapt)</translation>
    </message>
    <message>
        <source>it is in the later ACE format and the Jet reader cannot open it; save it from Access as an .mdb file and convert that</source>
        <translation>het is in het latere ACE-formaat en de Jet-lezer kan het niet openen; sla het vanuit Access op als .mdb-bestand en zet dat om</translation>
    </message>
    <message>
        <source>the Jet reader cannot open it</source>
        <translation>de Jet-lezer kan het niet openen</translation>
    </message>
    <message>
        <source>%1 (the file is damaged, or it is in a later ACE format the Jet reader does not know; saved from Access as an .mdb file it can be converted)</source>
        <translation>%1 (het bestand is beschadigd, of het is in een later ACE-formaat dat de Jet-lezer niet kent; vanuit Access opgeslagen als .mdb-bestand kan het omgezet worden)</translation>
    </message>
    <message>
        <source>%1 (the file is damaged)</source>
        <translation>%1 (het bestand is beschadigd)</translation>
    </message>
    <message>
        <source>reading it took longer than %1 seconds, which a sound file of its size never does</source>
        <translation>het lezen duurde langer dan %1 seconden, wat bij een gaaf bestand van deze grootte nooit gebeurt</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it (%1), or it needed more than %2 of memory</source>
        <translation>de Jet-lezer liep erop vast (%1), of had meer dan %2 geheugen nodig</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it, or it needed more than %1 of memory</source>
        <translation>de Jet-lezer liep erop vast, of had meer dan %1 geheugen nodig</translation>
    </message>
    <message>
        <source>reading it needed more than %1 of memory</source>
        <translation>het lezen had meer dan %1 geheugen nodig</translation>
    </message>
    <message>
        <source>the conversion gave no account of what it did</source>
        <translation>de omzetting gaf geen verslag van wat ze deed</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: it would be kept as %2, and that file already exists. Nothing was changed.</source>
        <translation>Het Jet-bestand %1 kan niet omgezet worden: het zou als %2 bewaard worden, en dat bestand bestaat al. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be renamed to %2: %3. Nothing was changed.</source>
        <translation>Het Jet-bestand %1 kan niet hernoemd worden naar %2: %3. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>The converted database cannot take the name %1: %2. Nothing was changed.</source>
        <translation>De omgezette databank kan de naam %1 niet krijgen: %2. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>Nothing was changed on the way.
</source>
        <translation>Onderweg werd niets gewijzigd.
</translation>
    </message>
    <message>
        <source>This file holds none of the club tables (Fancier, Racepoints, Races, Clocks)</source>
        <translation>Dit bestand bevat geen enkele van de verenigingstabellen (Fancier, Racepoints, Races, Clocks)</translation>
    </message>
    <message>
        <source>its list of pages names pages that are not in the file</source>
        <translation>de paginalijst ervan noemt pagina's die niet in het bestand staan</translation>
    </message>
    <message>
        <source>its list of pages names one map page twice</source>
        <translation>de paginalijst ervan noemt één lijstpagina twee keer</translation>
    </message>
    <message>
        <source>its page %1 cannot be read</source>
        <translation>pagina %1 ervan kan niet gelezen worden</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named %3 by an entry of kind %4, which is not a table of this file</source>
        <translation>de tabeldefinitie op pagina %1 (%2) wordt %3 genoemd door een item van soort %4, en dat is geen tabel van dit bestand</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named by no entry as a table</source>
        <translation>de tabeldefinitie op pagina %1 (%2) wordt door geen enkel item als tabel genoemd</translation>
    </message>
    <message>
        <source>the name of the table %1 is damaged (it is no valid name in the file's character set)</source>
        <translation>de naam van de tabel %1 is beschadigd (het is geen geldige naam in de tekenset van het bestand)</translation>
    </message>
    <message>
        <source>the table %1 is marked as one of the file's own system tables, but not named as one (MSys...)</source>
        <translation>de tabel %1 is gemarkeerd als een systeemtabel van het bestand zelf, maar heeft niet de naam van een systeemtabel (MSys...)</translation>
    </message>
    <message>
        <source>the table %1 is named as one of the file's own system tables, but not marked as one</source>
        <translation>de tabel %1 heeft de naam van een systeemtabel van het bestand zelf, maar is niet als systeemtabel gemarkeerd</translation>
    </message>
    <message>
        <source>the table %1 is linked to another file, but marked or named as one of the file's own system tables</source>
        <translation>de tabel %1 is gekoppeld aan een ander bestand, maar gemarkeerd of genoemd als een systeemtabel van het bestand zelf</translation>
    </message>
    <message>
        <source>the table %1 is not one of this program's, but its name is so near that of the table %2, which the file lacks, that it may be damaged (if the name is meant, give the table another one in Access first)</source>
        <translation>de tabel %1 is geen tabel van dit programma, maar haar naam ligt zo dicht bij die van de tabel %2, die in het bestand ontbreekt, dat hij beschadigd kan zijn (als de naam zo bedoeld is, geef de tabel dan eerst een andere naam in Access)</translation>
    </message>
</context>
<context>
    <name>JetConversion</name>
    <message>
        <source>Convert Jet Database</source>
        <translation>Jet-databank omzetten</translation>
    </message>
    <message>
        <source>The database was converted from %1. The Jet file is kept as %2.

%3</source>
        <translation>De databank werd omgezet uit %1. Het Jet-bestand is bewaard als %2.

%3</translation>
    </message>
    <message>
        <source>The file %1 is a Jet (Access) database. This program keeps its data in a database of its own.

Convert it now? The Jet file is kept unchanged as %2.</source>
        <translation>Het bestand %1 is een Jet-databank (Access). Dit programma bewaart zijn gegevens in een eigen databank.

Wilt u het nu omzetten? Het Jet-bestand blijft ongewijzigd bewaard als %2.</translation>
    </message>
    <message>
        <source>%1.

Convert %2 all the same?</source>
        <translation>%1.

Wilt u %2 toch omzetten?</translation>
    </message>
    <message>
        <source>The file %1 was not converted and is unchanged. This program cannot work with a Jet database; it closes now.</source>
        <translation>Het bestand %1 werd niet omgezet en is ongewijzigd. Dit programma kan niet met een Jet-databank werken; het sluit nu af.</translation>
    </message>
    <message>
        <source>The file %1 could not be converted and is unchanged: %2</source>
        <translation>Het bestand %1 kon niet omgezet worden en is ongewijzigd: %2</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Live</name>
    <message>
        <source>No races yet.</source>
        <translation>Nog geen wedvluchten.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Ingekorfd</translation>
    </message>
    <message>
        <source>Clocked</source>
        <translation>Geconstateerd</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verwerkt</translation>
    </message>
    <message>
        <source>Race %1</source>
        <translation>Wedvlucht %1</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Live-uitslagen</translation>
    </message>
    <message>
        <source>The season's races, the latest first.</source>
        <translation>De wedvluchten van het seizoen, de recentste eerst.</translation>
    </message>
    <message>
        <source>The club's live race results: places and velocities as the clockings come in.</source>
        <translation>Live-uitslagen van de club: plaatsen en snelheden, bijgewerkt bij elke constatering.</translation>
    </message>
    <message>
        <source>Live result of %1 on %2: places and velocities as the clockings come in.</source>
        <translation>Live-uitslag van %1 op %2: plaatsen en snelheden, bijgewerkt bij elke constatering.</translation>
    </message>
    <message>
        <source>%1 entered</source>
        <translation>%1 ingekorfd</translation>
    </message>
    <message>
        <source>%1 clocked</source>
        <translation>%1 geconstateerd</translation>
    </message>
    <message>
        <source>Fancier or ring</source>
        <translation>Liefhebber of ring</translation>
    </message>
    <message>
        <source>processed</source>
        <translation>verwerkt</translation>
    </message>
    <message>
        <source>All races</source>
        <translation>Alle wedvluchten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Vereniging</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Flying time</source>
        <translation>Vliegtijd</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>No clockings yet.</source>
        <translation>Nog geen constataties.</translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Dit ben ik</translation>
    </message>
    <message>
        <source>This is not me</source>
        <translation>Dit ben ik niet</translation>
    </message>
    <message>
        <source>No clocking matches the search.</source>
        <translation>Geen enkele constatatie voldoet aan de zoekopdracht.</translation>
    </message>
    <message>
        <source>Top places</source>
        <translation>Eerste plaatsen</translation>
    </message>
    <message>
        <source>Latest arrivals</source>
        <translation>Laatste aankomsten</translation>
    </message>
    <message>
        <source>The first %1 of %2 clockings. The search finds the others.</source>
        <translation>De eerste %1 van %2 constataties. De zoekfunctie vindt de andere.</translation>
    </message>
    <message>
        <source>%1 of %2 clockings shown; scroll down for more.</source>
        <translation>%1 van %2 constataties getoond; scrol naar beneden voor meer.</translation>
    </message>
    <message>
        <source>Live: updates as the clockings come in</source>
        <translation>Live: bijgewerkt bij elke constatering</translation>
    </message>
    <message>
        <source>Connection lost — retrying</source>
        <translation>Verbinding verbroken — opnieuw proberen</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>bijgewerkt %1</translation>
    </message>
    <message>
        <source>%1 - Live results</source>
        <translation>%1 - Live-uitslagen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Op dit adres staat niets.</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle duiven</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>Yearlings</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Cannot serve on %1:%2: the address is in use or not one of this machine's.</source>
        <translation>Kan niet aanbieden op %1:%2: het adres is in gebruik of hoort niet bij deze computer.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The two-letter code of this translation's language (nl, fr, de), as a web page names it.</extracomment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>Masterdata</name>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Ongeldige vluchtdatum ingevoerd (6 cijfers vereist)!</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Vluchtdatum</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Ongeldig lossingsuur ingevoerd (4 cijfers vereist)!</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Lossingsuur</translation>
    </message>
    <message>
        <source>Invalid Over Night entered (6 digits required or '000000') !</source>
        <translation>Ongeldige nachtneutralisatie ingevoerd (6 cijfers of '000000' vereist)!</translation>
    </message>
    <message>
        <source> (Old Birds)</source>
        <translation> (Oude duiven)</translation>
    </message>
    <message>
        <source>Old Birds</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source> (Yearlings)</source>
        <translation> (Jaarlingen)</translation>
    </message>
    <message>
        <source> (Females)</source>
        <translation> (Duivinnen)</translation>
    </message>
    <message>
        <source>Yearling birds</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source> (Young Birds)</source>
        <translation> (Jonge duiven)</translation>
    </message>
    <message>
        <source>Youngsters</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Female Birds</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source> (All Birds)</source>
        <translation> (Alle duiven)</translation>
    </message>
    <message>
        <source>%1: the stored latitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1: de opgeslagen breedtegraad %2 is geen coördinaat; ze geldt als onbekend.</translation>
    </message>
    <message>
        <source>%1: the stored longitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1: de opgeslagen lengtegraad %2 is geen coördinaat; ze geldt als onbekend.</translation>
    </message>
    <message>
        <source>%1 %2 (ID %3)</source>
        <translation>%1 %2 (ID %3)</translation>
    </message>
    <message>
        <source>%1 %2 [%3]</source>
        <translation>%1 %2 [%3]</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>%1 typed distance differs from the computed one by more than 1 m:
</source>
        <translation>%1 ingevoerde afstand wijkt meer dan 1 m af van de berekende:
</translation>
    </message>
    <message>
        <source>%1 typed distances differ from the computed ones by more than 1 m:
</source>
        <translation>%1 ingevoerde afstanden wijken meer dan 1 m af van de berekende:
</translation>
    </message>
    <message>
        <source>... and %1 more
</source>
        <translation>... en nog %1
</translation>
    </message>
    <message>
        <source>
Replace it with the computed distance?</source>
        <translation>
Wilt u ze vervangen door de berekende afstand?</translation>
    </message>
    <message>
        <source>
Replace them with the computed distances?</source>
        <translation>
Wilt u ze vervangen door de berekende afstanden?</translation>
    </message>
    <message>
        <source>Distances computed from coordinates
Added: %1
Kept: %2
Replaced: %3
Unchanged: %4
Skipped (no coordinates): %5
</source>
        <translation>Afstanden berekend uit coördinaten
Toegevoegd: %1
Behouden: %2
Vervangen: %3
Ongewijzigd: %4
Overgeslagen (geen coördinaten): %5
</translation>
    </message>
    <message>
        <source>Replaced, the stored distance differed by more than 1 m:
</source>
        <translation>Vervangen, de opgeslagen afstand week meer dan 1 m af:
</translation>
    </message>
    <message>
        <source>Kept, the stored distance differs by more than 1 m:
</source>
        <translation>Behouden, de opgeslagen afstand wijkt meer dan 1 m af:
</translation>
    </message>
    <message>
        <source>%1 [%2] - %3: stored %4 m, computed %5 m</source>
        <translation>%1 [%2] - %3: opgeslagen %4 m, berekend %5 m</translation>
    </message>
    <message>
        <source>Fancier: %1 (%2)</source>
        <translation>Liefhebber: %1 (%2)</translation>
    </message>
    <message>
        <source>Fancier: %1</source>
        <translation>Liefhebber: %1</translation>
    </message>
    <message>
        <source>Racepoint: %1</source>
        <translation>Lossingsplaats: %1</translation>
    </message>
    <message>
        <source>%1, racepoint: %2</source>
        <translation>%1, lossingsplaats: %2</translation>
    </message>
    <message>
        <source>No distace entered !</source>
        <translation>Geen afstand ingevoerd!</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>No Licence number entered !</source>
        <translation>Geen lidnummer ingevoerd!</translation>
    </message>
    <message>
        <source>The licence already exists in the database !</source>
        <translation>Dit lidnummer bestaat al in de databank!</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lidnummer</translation>
    </message>
    <message>
        <source>Settings: club, province and the report titles</source>
        <translation>Instellingen: vereniging, provincie en de titels van de rapporten</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>De instellingen staan onder Extra</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Liefhebbers</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lossingsplaatsen</translation>
    </message>
    <message>
        <source>Distances from the lofts to the racepoints</source>
        <translation>Afstanden van de hokken tot de lossingsplaatsen</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Afstanden</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Wedvluchten</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Er is geen lossingsplaats met ID %1!</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed !</source>
        <translation>De lossingsplaats [%1] kan niet verwijderd worden!</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
No loft distances go with it.</source>
        <translation>De lossingsplaats [%1] uit de databank verwijderen?
Er worden geen hokafstanden mee verwijderd.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distance goes with it.</source>
        <translation>De lossingsplaats [%1] uit de databank verwijderen?
%2 hokafstand wordt mee verwijderd.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distances go with it.</source>
        <translation>De lossingsplaats [%1] uit de databank verwijderen?
%2 hokafstanden worden mee verwijderd.</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 race is released from it, and its clockings would lose their distances.%3</source>
        <translation>De lossingsplaats [%1] kan niet verwijderd worden: %2 wedvlucht wordt er gelost, en de constataties ervan zouden hun afstanden verliezen.%3</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 races are released from it, and their clockings would lose their distances.%3</source>
        <translation>De lossingsplaats [%1] kan niet verwijderd worden: %2 wedvluchten worden er gelost, en hun constataties zouden hun afstanden verliezen.%3</translation>
    </message>
    <message>
        <source>No racepoint name entered !</source>
        <translation>Geen naam van de lossingsplaats ingevoerd!</translation>
    </message>
    <message>
        <source>Basketing Date</source>
        <translation>Inkorvingsdatum</translation>
    </message>
    <message>
        <source>Invalid basketing date entered (6 digits required) !</source>
        <translation>Ongeldige inkorvingsdatum ingevoerd (6 cijfers vereist)!</translation>
    </message>
    <message>
        <source>The racepoint %1 does not exist in the database !</source>
        <translation>De lossingsplaats %1 bestaat niet in de databank!</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ?

(All pigeons entered will be removed as well !)</source>
        <translation>Wilt u de geselecteerde wedvlucht uit de databank verwijderen?

(Alle ingekorfde duiven worden eveneens verwijderd!)</translation>
    </message>
    <message>
        <source>Line %1 of the coordinate file: %2</source>
        <translation>Regel %1 van het coördinatenbestand: %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>een veld tussen aanhalingstekens is niet afgesloten.</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field.</source>
        <translation>er volgt tekst na het afsluitende aanhalingsteken van een veld.</translation>
    </message>
    <message>
        <source>a quote stands inside an unquoted field; quote the whole field and double the quote inside it.</source>
        <translation>er staat een aanhalingsteken in een veld zonder aanhalingstekens; zet het hele veld tussen aanhalingstekens en verdubbel het aanhalingsteken erin.</translation>
    </message>
    <message>
        <source>The coordinate file is empty: its first line must be %1.</source>
        <translation>Het coördinatenbestand is leeg: de eerste regel moet %1 zijn.</translation>
    </message>
    <message>
        <source>the first line must be %1.</source>
        <translation>de eerste regel moet %1 zijn.</translation>
    </message>
    <message>
        <source>three fields are needed (Licence, Latitude, Longitude), the line has %1.</source>
        <translation>er zijn drie velden nodig (Licence, Latitude, Longitude), de regel heeft er %1.</translation>
    </message>
    <message>
        <source>no licence.</source>
        <translation>geen lidnummer.</translation>
    </message>
    <message>
        <source>the licence %1 is given on line %2 already.</source>
        <translation>het lidnummer %1 staat al op regel %2.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coördinaten</translation>
    </message>
    <message>
        <source>The latitude [%1] is not a coordinate: write decimal degrees (50.856512) or degrees, minutes and seconds with N or S (50°51'23.4"N) !</source>
        <translation>De breedtegraad [%1] is geen coördinaat: geef decimale graden (50.856512) of graden, minuten en seconden met N of S (50°51'23.4"N)!</translation>
    </message>
    <message>
        <source>The latitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>De breedtegraad [%1] heeft zowel een teken als een letter voor het halfrond: geef een van beide!</translation>
    </message>
    <message>
        <source>The latitude [%1] carries a hemisphere letter of the other axis; a latitude takes N or S !</source>
        <translation>De breedtegraad [%1] heeft een halfrondletter van de andere as; een breedtegraad krijgt N of S!</translation>
    </message>
    <message>
        <source>The latitude [%1] lies outside -90 to 90 degrees !</source>
        <translation>De breedtegraad [%1] ligt buiten -90 tot 90 graden!</translation>
    </message>
    <message>
        <source>The longitude [%1] is not a coordinate: write decimal degrees (4.352000) or degrees, minutes and seconds with E or W (4°21'7.2"E) !</source>
        <translation>De lengtegraad [%1] is geen coördinaat: geef decimale graden (4.352000) of graden, minuten en seconden met E of W (4°21'7.2"E)!</translation>
    </message>
    <message>
        <source>The longitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>De lengtegraad [%1] heeft zowel een teken als een letter voor het halfrond: geef een van beide!</translation>
    </message>
    <message>
        <source>The longitude [%1] carries a hemisphere letter of the other axis; a longitude takes E or W !</source>
        <translation>De lengtegraad [%1] heeft een halfrondletter van de andere as; een lengtegraad krijgt E of W!</translation>
    </message>
    <message>
        <source>The longitude [%1] lies outside -180 to 180 degrees !</source>
        <translation>De lengtegraad [%1] ligt buiten -180 tot 180 graden!</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breedtegraad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Lengtegraad</translation>
    </message>
    <message>
        <source>the line holds a NUL byte, which no text holds.</source>
        <translation>de regel bevat een NUL-byte, die in geen enkele tekst voorkomt.</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters: "%2"</source>
        <translation>een veld is langer dan %1 tekens: "%2"</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Check Arrival Date or Date of Departure</source>
        <translation>Controleer de aankomstdatum of de lossingsdatum</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>%1 birds cannot be stored as the number basketed: it must lie between 0 and %2.</source>
        <translation>%1 duiven kunnen niet opgeslagen worden als aantal ingekorfde duiven: het aantal moet tussen 0 en %2 liggen.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>%1 clocking could not be computed (ID %2): a date or time is not valid or lies before the release. Its velocity is set to 0.</source>
        <translation>%1 constatatie kon niet berekend worden (ID %2): een datum of uur is ongeldig of ligt vóór de lossing. De snelheid ervan wordt op 0 gezet.</translation>
    </message>
    <message>
        <source>%1 clockings could not be computed (IDs %2): a date or time is not valid or lies before the release. Their velocity is set to 0.</source>
        <translation>%1 constataties konden niet berekend worden (ID's %2): een datum of uur is ongeldig of ligt vóór de lossing. Hun snelheid wordt op 0 gezet.</translation>
    </message>
    <message>
        <source>%1, ring %2</source>
        <translation>%1, ring %2</translation>
    </message>
    <message>
        <source>%1 clocking has no distance: its fancier has no distance from the race's racepoint (%2). Its distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 constatatie heeft geen afstand: de liefhebber ervan heeft geen afstand vanaf de lossingsplaats van de wedvlucht (%2). De afstand en snelheid ervan zijn 0 tot de afstand ingevoerd is en de wedvlucht opnieuw berekend wordt.</translation>
    </message>
    <message>
        <source>%1 clockings have no distance: their fanciers have no distance from the race's racepoint (%2). Their distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 constataties hebben geen afstand: hun liefhebbers hebben geen afstand vanaf de lossingsplaats van de wedvlucht (%2). Hun afstand en snelheid zijn 0 tot de afstand ingevoerd is en de wedvlucht opnieuw berekend wordt.</translation>
    </message>
    <message>
        <source>%1 failed and nothing was changed.
%2</source>
        <translation>%1 is mislukt en er werd niets gewijzigd.
%2</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Verwerking ongedaan maken</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Wedvlucht terugzetten</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Duiventabel verwijderen</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Alle verwerkingen ongedaan maken</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle wedvluchten verwijderen</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>de kopie werd niet voltooid (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1.
%2</source>
        <translation>De reservekopie kon niet naar %1 geschreven worden.
%2</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Geen instellingen beschikbaar!</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>No communication port chosen in the settings (COM 1 to COM 4) !</source>
        <translation>Geen communicatiepoort gekozen in de instellingen (COM 1 tot COM 4)!</translation>
    </message>
    <message>
        <source>No Driver Found !</source>
        <translation>Geen stuurprogramma gevonden!</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisatie</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Geen instellingen in de databank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>No points can be calculated: the prize percentage (the first two characters of "Validation" in the settings, now "%1") must be a number above 0.</source>
        <translation>Er kunnen geen punten berekend worden: het prijspercentage (de eerste twee tekens van "Prijspercentage" in de instellingen, nu "%1") moet een getal boven 0 zijn.</translation>
    </message>
    <message>
        <source>There is no race %1 in the database.</source>
        <translation>Er is geen wedvlucht %1 in de databank.</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Punten berekenen</translation>
    </message>
    <message>
        <source>Race already processed</source>
        <translation>Wedvlucht al verwerkt</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Uitslag verwerken</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Wedvlucht archiveren</translation>
    </message>
    <message>
        <source>The race could not be archived: not every row was copied. Nothing was changed.</source>
        <translation>De wedvlucht kon niet gearchiveerd worden: niet elke rij werd gekopieerd. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>No Pigeons for this category !</source>
        <translation>Geen duiven voor deze categorie!</translation>
    </message>
    <message>
        <source>General error in the Pigeon-Table !!</source>
        <translation>Algemene fout in de duiventabel!!</translation>
    </message>
</context>
<context>
    <name>ProcessingDialogs</name>
    <message>
        <source>No Races in the database</source>
        <translation>Geen wedvluchten in de databank</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>No Race entered</source>
        <translation>Geen wedvlucht ingevoerd</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>No valid set date in this clock race: "%1"</source>
        <translation>Geen geldige datum van het zetten in deze klokvlucht: "%1"</translation>
    </message>
    <message>
        <source>No valid set time in this clock race: "%1"</source>
        <translation>Geen geldig uur van het zetten in deze klokvlucht: "%1"</translation>
    </message>
    <message>
        <source>No valid READOUT date in this clock race: "%1"</source>
        <translation>Geen geldige datum van de UITLEZING in deze klokvlucht: "%1"</translation>
    </message>
    <message>
        <source>No valid READOUT time in this clock race: "%1"</source>
        <translation>Geen geldig uur van de UITLEZING in deze klokvlucht: "%1"</translation>
    </message>
    <message>
        <source>No valid clock time at the READOUT in this clock race: "%1"</source>
        <translation>Geen geldig klokuur bij de UITLEZING in deze klokvlucht: "%1"</translation>
    </message>
    <message>
        <source>No READOUT for this clock !</source>
        <translation>Geen UITLEZING voor deze klok!</translation>
    </message>
    <message>
        <source>READOUT before Departure time</source>
        <translation>UITLEZING vóór het lossingsuur</translation>
    </message>
    <message>
        <source>No READOUT for this race found, make one first</source>
        <translation>Geen UITLEZING voor deze wedvlucht gevonden, voer er eerst een uit</translation>
    </message>
    <message>
        <source>Clocking time before Departure time for pigeon %1</source>
        <translation>Constatatie-uur vóór het lossingsuur voor duif %1</translation>
    </message>
    <message>
        <source>No valid (clock) data in this clock !</source>
        <translation>Geen geldige (klok)gegevens in deze klok!</translation>
    </message>
    <message>
        <source>No valid (fancier) data in this clock !</source>
        <translation>Geen geldige (liefhebbers)gegevens in deze klok!</translation>
    </message>
    <message>
        <source>No valid (timer)data in this clock !</source>
        <translation>Geen geldige (timer)gegevens in deze klok!</translation>
    </message>
    <message>
        <source>No valid (pigeon)data in this clock !</source>
        <translation>Geen geldige (duiven)gegevens in deze klok!</translation>
    </message>
    <message>
        <source>Clock already loaded</source>
        <translation>Klok al ingelezen</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>%1 %2 %3 pigeons entered in the race, last update : %4</source>
        <translation>%1 %2 %3 duiven ingekorfd in de wedvlucht, laatst bijgewerkt: %4</translation>
    </message>
    <message>
        <source>Freed at : %1:%2</source>
        <translation>Gelost om: %1:%2</translation>
    </message>
    <message>
        <source>Pl. Fancier              Fan.ID   Club Prov Ring            Distance Brd Coef.Day A. F. T.    Speed</source>
        <extracomment>The captions over the page's fixed-width columns: each keeps its column's width.</extracomment>
        <translation>Pl. Liefhebber           Lidnr.   Ver. Prov Ring             Afstand Ink Coëf.Dag Vl.tijd  Snelheid</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1</source>
        <translation>Berekening asduiven: %1</translation>
    </message>
    <message>
        <source>Total Birds : %1</source>
        <translation>Aantal duiven: %1</translation>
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
        <translation>Lidnr.</translation>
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
        <source>Ace Pigeons</source>
        <translation>Asduiven</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1</source>
        <translation>Berekening kampioenschap: %1</translation>
    </message>
    <message>
        <source>Total Fanciers : %1</source>
        <translation>Aantal liefhebbers: %1</translation>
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
        <source>Championship</source>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>Page : %1</source>
        <translation>Pagina: %1</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Geen instellingen in de databank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Prov</source>
        <translation>Prov</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Ver.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Ink</translation>
    </message>
    <message>
        <source>Coef.</source>
        <translation>Coëf.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>A.F.T.</source>
        <translation>Vl.tijd</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Het aantal deelnemers is niet ingevuld!</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>No category chosen: the number of participants is kept per category. Choose Old Birds, Yearlings, Young Birds or All Birds !</source>
        <translation>Geen categorie gekozen: het aantal deelnemers wordt per categorie bijgehouden. Kies oude duiven, jaarlingen, jonge duiven of alle duiven!</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message>
        <source>What the snapshot takes on the disk beyond the newer ones: snapshots share the parts of the database that did not change</source>
        <translation>Wat de momentopname op de schijf inneemt bovenop de nieuwere: momentopnamen delen de delen van de databank die niet veranderden</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet geopend worden: %2</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>leesfout: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>schrijffout: %1</translation>
    </message>
    <message>
        <source>compression failed: %1</source>
        <translation>compressie mislukt: %1</translation>
    </message>
    <message>
        <source>compression failed: out of memory</source>
        <translation>compressie mislukt: onvoldoende geheugen</translation>
    </message>
    <message>
        <source>the copy changed while it was compressed</source>
        <translation>de kopie veranderde tijdens de compressie</translation>
    </message>
    <message>
        <source>it does not start as a snapshot of this program does.</source>
        <translation>ze begint niet zoals een momentopname van dit programma.</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, and there is room for %2.</source>
        <translation>uitgepakt is ze %1 bytes, en er is plaats voor %2.</translation>
    </message>
    <message>
        <source>unpacking failed: out of memory</source>
        <translation>uitpakken mislukt: onvoldoende geheugen</translation>
    </message>
    <message>
        <source>it carries data after its end.</source>
        <translation>ze bevat gegevens na haar einde.</translation>
    </message>
    <message>
        <source>its compressed data are damaged (%1).</source>
        <translation>de gecomprimeerde gegevens ervan zijn beschadigd (%1).</translation>
    </message>
    <message>
        <source>it unpacks to more than it recorded.</source>
        <translation>uitgepakt is ze groter dan ze vermeldde.</translation>
    </message>
    <message>
        <source>the file ends early: it was cut short.</source>
        <translation>het bestand eindigt te vroeg: het werd afgekapt.</translation>
    </message>
    <message>
        <source>Nothing was changed: the snapshot that keeps a way back could not be written to %1, and without it the action does not run.
%2</source>
        <translation>Er werd niets gewijzigd: de momentopname die een weg terug bewaart, kon niet naar %1 geschreven worden, en zonder die momentopname wordt de bewerking niet uitgevoerd.
%2</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>de kopie werd niet voltooid (%1)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>The snapshot of %1 (%2, %3) was dropped to keep the snapshots within their budget of %4.</source>
        <translation>De momentopname van %1 (%2, %3) werd verwijderd om de momentopnamen binnen hun budget van %4 te houden.</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored; the database was left as it is.
%2</source>
        <translation>De momentopname "%1" is beschadigd en kan niet teruggezet worden; de databank bleef zoals ze was.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it has no table '%2'.</source>
        <translation>De momentopname "%1" kan niet teruggezet worden: ze heeft geen tabel '%2'.</translation>
    </message>
    <message>
        <source>The number of snapshots kept must be 1 to %1 !</source>
        <translation>Het aantal bewaarde momentopnamen moet tussen 1 en %1 liggen!</translation>
    </message>
    <message>
        <source>The number of days with snapshots kept must be 0 to %1 !</source>
        <translation>Het aantal dagen met bewaarde momentopnamen moet tussen 0 en %1 liggen!</translation>
    </message>
    <message>
        <source>The size budget of the snapshots must be 1 to %1 MB, or automatic !</source>
        <translation>Het budget voor de grootte van de momentopnamen moet tussen 1 en %1 MB liggen, of automatisch zijn!</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget</source>
        <translation>%1 momentopname, %2 van het budget van %3</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget</source>
        <translation>%1 momentopnamen, %2 van het budget van %3</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 momentopname, %2 van het budget van %3 (tweemaal de grootte van de databank)</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 momentopnamen, %2 van het budget van %3 (tweemaal de grootte van de databank)</translation>
    </message>
    <message>
        <source>The snapshot "%1" was taken of the database %2, not of %3: it is not restored.</source>
        <translation>De momentopname "%1" werd genomen van de databank %2, niet van %3: ze wordt niet teruggezet.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be told to be of this database (%2): it is not restored.</source>
        <translation>Van de momentopname "%1" kan niet vastgesteld worden dat ze van deze databank (%2) is: ze wordt niet teruggezet.</translation>
    </message>
    <message>
        <source>There is no snapshot named "%1".</source>
        <translation>Er is geen momentopname met de naam "%1".</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored: %2 The database was left as it is.</source>
        <translation>De momentopname "%1" is beschadigd en kan niet teruggezet worden: %2 De databank bleef zoals ze was.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it could not be unpacked to be checked. The database was left as it is.
%2</source>
        <translation>De momentopname "%1" kan niet teruggezet worden: ze kon niet uitgepakt worden om gecontroleerd te worden. De databank bleef zoals ze was.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" could not be restored; the database was kept as it was.
%2</source>
        <translation>De momentopname "%1" kon niet teruggezet worden; de databank werd bewaard zoals ze was.
%2</translation>
    </message>
    <message>
        <source>its block %1 is missing from the snapshots' folder.</source>
        <translation>haar blok %1 ontbreekt in de map van de momentopnamen.</translation>
    </message>
    <message>
        <source>its block %1 does not hold what the snapshot lists.</source>
        <translation>haar blok %1 bevat niet wat de momentopname vermeldt.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <translation>proces %1 (%2)</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>een ander proces</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots is not a regular file (it is a folder, a link or a device): the snapshots cannot be kept from other runs of the program. Remove it, and it is made anew.</source>
        <translation>Het vergrendelingsbestand %1 van de momentopnamen is geen gewoon bestand (het is een map, een koppeling of een apparaat): de momentopnamen kunnen niet afgeschermd worden van andere uitvoeringen van het programma. Verwijder het; het wordt dan opnieuw aangemaakt.</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots cannot be opened: %2</source>
        <translation>Het vergrendelingsbestand %1 van de momentopnamen kan niet geopend worden: %2</translation>
    </message>
    <message>
        <source>The snapshots' folder %1 was still in use by %2 after %3 s of waiting, and the waiting was given up.</source>
        <translation>De map van de momentopnamen %1 was na %3 s wachten nog steeds in gebruik door %2; het wachten werd opgegeven.</translation>
    </message>
    <message>
        <source>Waiting for the snapshots' folder %1, which %2 is using; giving up after %3 s.</source>
        <translation>Wachten op de map van de momentopnamen %1, die door %2 gebruikt wordt; na %3 s wordt het opgegeven.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored now; the database was left as it is.
%2</source>
        <translation>De momentopname "%1" kan nu niet teruggezet worden; de databank bleef zoals ze was.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" records that it was taken at %2 before %3, not as its name says: it belongs to another snapshot and is not restored. The database was left as it is.</source>
        <translation>De momentopname "%1" vermeldt dat ze genomen werd op %2 vóór %3, en niet zoals haar naam zegt: ze hoort bij een andere momentopname en wordt niet teruggezet. De databank bleef zoals ze was.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Delete race %1</source>
        <translation>Wedvlucht %1 verwijderen</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Delete racepoint %1</source>
        <translation>Lossingsplaats %1 verwijderen</translation>
    </message>
    <message>
        <source>Delete racepoint</source>
        <translation>Lossingsplaats verwijderen</translation>
    </message>
    <message>
        <source>Delete result %1</source>
        <translation>Resultaat %1 verwijderen</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Resultaat verwijderen</translation>
    </message>
    <message>
        <source>Undo result processing of %1</source>
        <translation>Verwerking van %1 ongedaan maken</translation>
    </message>
    <message>
        <source>Undo result processing</source>
        <translation>Verwerking ongedaan maken</translation>
    </message>
    <message>
        <source>Restore race %1</source>
        <translation>Wedvlucht %1 terugzetten</translation>
    </message>
    <message>
        <source>Restore race</source>
        <translation>Wedvlucht terugzetten</translation>
    </message>
    <message>
        <source>Archive race %1</source>
        <translation>Wedvlucht %1 archiveren</translation>
    </message>
    <message>
        <source>Archive race</source>
        <translation>Wedvlucht archiveren</translation>
    </message>
    <message>
        <source>Import race data of %1</source>
        <translation>Vluchtgegevens van %1 importeren</translation>
    </message>
    <message>
        <source>Import race data</source>
        <translation>Vluchtgegevens importeren</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1</source>
        <translation>De momentopname van %1 terugzetten</translation>
    </message>
    <message>
        <source>Restore a snapshot</source>
        <translation>Een momentopname terugzetten</translation>
    </message>
    <message>
        <source>Delete pigeon table</source>
        <translation>Duiventabel verwijderen</translation>
    </message>
    <message>
        <source>Undo all result processing</source>
        <translation>Alle verwerkingen ongedaan maken</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle wedvluchten verwijderen</translation>
    </message>
    <message>
        <source>Compute distances</source>
        <translation>Afstanden berekenen</translation>
    </message>
    <message>
        <source>Import coordinates</source>
        <translation>Coördinaten importeren</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Er is niets om ongedaan te maken.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Er is niets om opnieuw uit te voeren.</translation>
    </message>
    <message>
        <source>Redo is not possible: the database changed since the undo of &quot;%1&quot;.</source>
        <translation>Opnieuw uitvoeren is niet mogelijk: de databank is gewijzigd sinds &quot;%1&quot; ongedaan werd gemaakt.</translation>
    </message>
    <message>
        <source>Undo is not possible: the database changed since &quot;%1&quot;.</source>
        <translation>Ongedaan maken is niet mogelijk: de databank is gewijzigd sinds &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redo is not possible: the snapshot it restores is gone.</source>
        <translation>Opnieuw uitvoeren is niet mogelijk: de momentopname die het terugzet, bestaat niet meer.</translation>
    </message>
    <message>
        <source>Undo is not possible: the snapshot taken before &quot;%1&quot; is gone.</source>
        <translation>Ongedaan maken is niet mogelijk: de momentopname van vóór &quot;%1&quot; bestaat niet meer.</translation>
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
    <message>
        <source>Race </source>
        <translation>Wedvlucht </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Datum/uur </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Deelnemers </translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Afstand </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Clocking or Basketting</source>
        <translation>Constateren of inkorven</translation>
    </message>
    <message>
        <source>Clocking or</source>
        <translation>Constateren of</translation>
    </message>
    <message>
        <source>Basketting</source>
        <translation>Inkorven</translation>
    </message>
    <message>
        <source>View Clock</source>
        <translation>Klok bekijken</translation>
    </message>
    <message>
        <source>View Races in Clock</source>
        <translation>Wedvluchten in de klok bekijken</translation>
    </message>
    <message>
        <source>Add Pigeons</source>
        <translation>Duiven toevoegen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Duiven aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Clocking from current clock</source>
        <translation>Constatatie van de huidige klok verwijderen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>No Race entered</source>
        <translation>Geen wedvlucht ingevoerd</translation>
    </message>
    <message>
        <source>No Clocking - File selected</source>
        <translation>Geen klokbestand gekozen</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Vluchtuitslag verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete the current clockings ?</source>
        <translation>Wilt u de huidige constataties verwijderen?</translation>
    </message>
    <message>
        <source>Added from the clock: %1 entered pigeons and %2 clockings</source>
        <translation>Toegevoegd uit de klok: %1 ingekorfde duiven en %2 constataties</translation>
    </message>
    <message>
        <source>%1 clockings of clock %2 deleted</source>
        <translation>%1 constataties van klok %2 verwijderd</translation>
    </message>
    <message>
        <source>Clock &amp;file:</source>
        <translation>Klok&amp;bestand:</translation>
    </message>
    <message>
        <source>No clock file chosen</source>
        <translation>Geen klokbestand gekozen</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Kiezen…</translation>
    </message>
    <message>
        <source>Choose a clock file (*.clk)</source>
        <translation>Een klokbestand (*.clk) kiezen</translation>
    </message>
    <message>
        <source>Clock file</source>
        <translation>Klokbestand</translation>
    </message>
    <message>
        <source>Clock files (*.clk);;All files (*)</source>
        <translation>Klokbestanden (*.clk);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Races in the clock</source>
        <translation>Wedvluchten in de klok</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Lijst van constataties</translation>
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
    <message>
        <source>Clocking</source>
        <translation>Constataties</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Wedvlucht </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Datum/uur </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Deelnemers </translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Afstand </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Datum/uur klok </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle duiven</translation>
    </message>
    <message>
        <source>+/- Sec</source>
        <translation>+/- sec</translation>
    </message>
    <message>
        <source>Speed m/min</source>
        <translation>Snelheid m/min</translation>
    </message>
    <message>
        <source>Add Pigeon</source>
        <translation>Duif toevoegen</translation>
    </message>
    <message>
        <source>Add Pigeon to List</source>
        <translation>Duif aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Edit Result</source>
        <translation>Resultaat wijzigen</translation>
    </message>
    <message>
        <source>Edit Selected Pigeon data</source>
        <translation>Gegevens van de gekozen duif wijzigen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Delete Result</source>
        <translation>Resultaat verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected Pigeon</source>
        <translation>Gekozen duif verwijderen</translation>
    </message>
    <message>
        <source>Fancier Birds</source>
        <translation>Duiven liefhebber</translation>
    </message>
    <message>
        <source>Switch between fancier birds and complete race result</source>
        <translation>Wisselen tussen de duiven van de liefhebber en de volledige uitslag van de wedvlucht</translation>
    </message>
    <message>
        <source>Print Fancier</source>
        <translation>Liefhebber afdrukken</translation>
    </message>
    <message>
        <source>Print the race result</source>
        <translation>De uitslag van de wedvlucht afdrukken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Exit Clocking</source>
        <translation>Constataties sluiten</translation>
    </message>
    <message>
        <source>Club-ID</source>
        <translation>Verenigings-ID</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Race Result</source>
        <translation>Vluchtuitslag</translation>
    </message>
    <message>
        <source>Print Result</source>
        <translation>Uitslag afdrukken</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Geen geldige datum/uur van constatatie, controleer ze!</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Vluchtuitslag verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected result ?</source>
        <translation>Wilt u het gekozen resultaat verwijderen?</translation>
    </message>
    <message>
        <source>You have to fill in the number of participants first</source>
        <translation>U moet eerst het aantal deelnemers invullen</translation>
    </message>
    <message>
        <source>Clocking added: %1, %2</source>
        <translation>Constatatie toegevoegd: %1, %2</translation>
    </message>
    <message>
        <source>Race %1 updated</source>
        <translation>Wedvlucht %1 bijgewerkt</translation>
    </message>
    <message>
        <source>Result saved: %1</source>
        <translation>Resultaat opgeslagen: %1</translation>
    </message>
    <message>
        <source>Result deleted: %1</source>
        <translation>Resultaat verwijderd: %1</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Lijst van constataties</translation>
    </message>
</context>
<context>
    <name>zephra::gui::DistanceScreen</name>
    <message>
        <source>Distances</source>
        <translation>Afstanden</translation>
    </message>
    <message>
        <source>Type the distance in metres; Enter moves to the next racepoint</source>
        <translation>Typ de afstand in meter; Enter gaat naar de volgende lossingsplaats</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Distances</source>
        <translation>Afstanden sluiten</translation>
    </message>
    <message>
        <source>Compute from coordinates</source>
        <translation>Berekenen uit coördinaten</translation>
    </message>
    <message>
        <source>Compute the distances of the selected fancier, or of all, from the coordinates of the lofts and racepoints</source>
        <translation>De afstanden van de gekozen liefhebber, of van alle liefhebbers, berekenen uit de coördinaten van de hokken en lossingsplaatsen</translation>
    </message>
    <message>
        <source>Distance saved: %1 m from %2</source>
        <translation>Afstand opgeslagen: %1 m vanaf %2</translation>
    </message>
    <message>
        <source>Distance from %1 removed</source>
        <translation>Afstand vanaf %1 verwijderd</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Lijst van liefhebbers</translation>
    </message>
    <message>
        <source>Distances of the chosen fancier</source>
        <translation>Afstanden van de gekozen liefhebber</translation>
    </message>
    <message>
        <source>Compute the distances of %1 only, or of every fancier?</source>
        <translation>Alleen de afstanden van %1 berekenen, of die van elke liefhebber?</translation>
    </message>
    <message>
        <source>&amp;This fancier</source>
        <translation>&amp;Deze liefhebber</translation>
    </message>
    <message>
        <source>&amp;Every fancier</source>
        <translation>&amp;Elke liefhebber</translation>
    </message>
</context>
<context>
    <name>zephra::gui::EditClockingDialog</name>
    <message>
        <source>Edit Clocking Data</source>
        <translation>Constatatie wijzigen</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>All Birds</source>
        <translation>Alle duiven</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Datum/uur klok </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Wijziging annuleren</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Geen geldige datum/uur van constatatie, controleer ze!</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Vluchtbestanden (*.rdt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Wijziging annuleren</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Vluchtgegevens exporteren</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>%1
Write the file all the same?</source>
        <translation>%1
Wilt u het bestand toch schrijven?</translation>
    </message>
    <message>
        <source>%1 entered pigeons and %2 clockings written to %3</source>
        <translation>%1 ingekorfde duiven en %2 constataties geschreven naar %3</translation>
    </message>
    <message>
        <source>Race data written to %1</source>
        <translation>Vluchtgegevens geschreven naar %1</translation>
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
    <message>
        <source>Registration</source>
        <translation>Registratienummer</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lidnummer</translation>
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
        <source>National Code</source>
        <translation>Nationale code</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Liefhebbers</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown</source>
        <translation>Decimale graden, of graden, minuten en seconden met de letter van het halfrond; leeg indien onbekend</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Fanciers</source>
        <translation>Liefhebbers sluiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Nieuwe liefhebber</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Fancier</source>
        <translation>Liefhebber zoeken</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>Vorige liefhebber</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>Volgende liefhebber</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Fancier %1 saved</source>
        <translation>Liefhebber %1 opgeslagen</translation>
    </message>
    <message>
        <source>Save over %1 (%2), or add %3 as a new fancier?</source>
        <translation>%1 (%2) overschrijven, of %3 toevoegen als nieuwe liefhebber?</translation>
    </message>
    <message>
        <source>&amp;Add as new</source>
        <translation>&amp;Toevoegen als nieuwe</translation>
    </message>
    <message>
        <source>&amp;Save over</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Lijst van liefhebbers</translation>
    </message>
</context>
<context>
    <name>zephra::gui::Help</name>
    <message>
        <source>The manual is not installed: it comes with the package zephra, in /usr/share/doc/zephra/manual.</source>
        <translation>De handleiding is niet geïnstalleerd: ze hoort bij het pakket zephra, in /usr/share/doc/zephra/manual.</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+onderstreepte letter</translation>
    </message>
    <message>
        <source>Go to the field or press the button of that letter</source>
        <translation>Naar het veld of de knop van die letter gaan</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Next field, previous field</source>
        <translation>Volgend veld, vorig veld</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Save the fancier, add the pigeon, open the row</source>
        <translation>De liefhebber opslaan, de duif toevoegen, de rij openen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Empty the search box; in a form, put back what is stored</source>
        <translation>Het zoekveld leegmaken; in een formulier terugzetten wat opgeslagen is</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pijl omlaag</translation>
    </message>
    <message>
        <source>From a search box to the rows it found</source>
        <translation>Van een zoekveld naar de gevonden rijen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Wat ze doen</translation>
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
    <message>
        <source>Add Pigeons</source>
        <translation>Duiven toevoegen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Duiven aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Vluchtgegevens importeren</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Added from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings</source>
        <translation>Toegevoegd uit %1: %2 liefhebbers, %3 afstanden, %4 ingekorfde duiven en %5 constataties</translation>
    </message>
    <message>
        <source>Race data added from %1</source>
        <translation>Vluchtgegevens toegevoegd uit %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::LiveResultsDialog</name>
    <message>
        <source>Live results on the network</source>
        <translation>Live-uitslagen op het netwerk</translation>
    </message>
    <message>
        <source>The club's network (every phone on it)</source>
        <translation>Het netwerk van de vereniging (elke telefoon erop)</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Alleen deze computer</translation>
    </message>
    <message>
        <source>Publish on</source>
        <translation>Publiceren op</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>The live results are off.</source>
        <translation>De live-uitslagen staan uit.</translation>
    </message>
    <message>
        <source>Serving live results on:</source>
        <translation>Live-uitslagen beschikbaar op:</translation>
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
        <translation>&amp;Extra-scherm</translation>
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
    <message>
        <source>Fancier</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lossingsplaatsen</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Afstanden</translation>
    </message>
    <message>
        <source>Distance to the racepoint</source>
        <translation>Afstand tot de lossingsplaats</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Wedvluchten</translation>
    </message>
    <message>
        <source>Clocking</source>
        <translation>Constataties</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>First steps on a new database:
%1</source>
        <translation>Eerste stappen in een nieuwe databank:
%1</translation>
    </message>
    <message>
        <source>No Racepoints entered</source>
        <translation>Geen lossingsplaatsen ingevoerd</translation>
    </message>
    <message>
        <source>No Races entered</source>
        <translation>Geen wedvluchten ingevoerd</translation>
    </message>
    <message>
        <source>No proper settings entered</source>
        <translation>Geen correcte instellingen ingevoerd</translation>
    </message>
    <message>
        <source>Zephran Fedration Race Calculator</source>
        <translation>Zephra, vluchtberekening voor federaties</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>De instellingen staan onder Extra</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bew&amp;erken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Op&amp;nieuw: %1</translation>
    </message>
    <message>
        <source>Put the database back as it was before &quot;%1&quot;</source>
        <translation>De databank terugzetten zoals ze was vóór &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Do &quot;%1&quot; again</source>
        <translation>&quot;%1&quot; opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Opnieuw uitgevoerd: %1</translation>
    </message>
    <message>
        <source>&amp;Publish to website…</source>
        <translation>&amp;Publiceren op website…</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MissingDistanceDialog</name>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Unknown distance for this fancier enter now</source>
        <translation>Onbekende afstand voor deze liefhebber, voer ze nu in</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Wijziging annuleren</translation>
    </message>
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisatie</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>Overnight Start</source>
        <translation>Begin neutralisatie</translation>
    </message>
    <message>
        <source>Overnight End </source>
        <translation>Einde neutralisatie </translation>
    </message>
    <message>
        <source>Club ID</source>
        <translation>Verenigings-ID</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Overnight correction applied to %1</source>
        <translation>Nachtneutralisatie toegepast op %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PigeonCountDialog</name>
    <message>
        <source>Counting Pigeons</source>
        <translation>Duiven tellen</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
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
        <source>Count Pigeons</source>
        <translation>Duiven tellen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Duiven aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Pigeons counted for %1</source>
        <translation>Duiven geteld voor %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceDialog</name>
    <message>
        <source>DDMMYY</source>
        <translation>DDMMJJ</translation>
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
    <message>
        <source>New / Edit Race</source>
        <translation>Wedvlucht toevoegen / wijzigen</translation>
    </message>
    <message>
        <source>Race Point </source>
        <translation>Lossingsplaats </translation>
    </message>
    <message>
        <source>Basket. Date </source>
        <translation>Inkorvingsdatum </translation>
    </message>
    <message>
        <source>Race Date </source>
        <translation>Vluchtdatum </translation>
    </message>
    <message>
        <source>Race Time </source>
        <translation>Lossingsuur </translation>
    </message>
    <message>
        <source>Over Night Start</source>
        <translation>Begin neutralisatie</translation>
    </message>
    <message>
        <source>Over Night End</source>
        <translation>Einde neutralisatie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Wedvluchten</translation>
    </message>
    <message>
        <source>Race %1 (%2) saved</source>
        <translation>Wedvlucht %1 (%2) opgeslagen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Zoek op lossingsplaats of datum</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Wedvluchten</translation>
    </message>
    <message>
        <source>Cancel Races</source>
        <translation>Wedvluchten sluiten</translation>
    </message>
    <message>
        <source>New Race</source>
        <translation>Nieuwe wedvlucht</translation>
    </message>
    <message>
        <source>Edit Race</source>
        <translation>Wedvlucht wijzigen</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Race %1 (%2) deleted</source>
        <translation>Wedvlucht %1 (%2) verwijderd</translation>
    </message>
    <message>
        <source>List of races</source>
        <translation>Lijst van wedvluchten</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointDialog</name>
    <message>
        <source>Racepoint</source>
        <translation>Lossingsplaats</translation>
    </message>
    <message>
        <source>Name of the racepoint; Enter saves, Escape cancels</source>
        <translation>Naam van de lossingsplaats; Enter slaat op, Escape annuleert</translation>
    </message>
    <message>
        <source>Name of the racepoint:</source>
        <translation>Naam van de lossingsplaats:</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lossingsplaatsen</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown. Enter saves, Escape cancels</source>
        <translation>Decimale graden, of graden, minuten en seconden met de letter van het halfrond; leeg indien onbekend. Enter slaat op, Escape annuleert</translation>
    </message>
    <message>
        <source>Racepoint %1 saved</source>
        <translation>Lossingsplaats %1 opgeslagen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointScreen</name>
    <message>
        <source>Racepoints</source>
        <translation>Lossingsplaatsen</translation>
    </message>
    <message>
        <source>Cancel Racepoints</source>
        <translation>Lossingsplaatsen sluiten</translation>
    </message>
    <message>
        <source>New Racepoint</source>
        <translation>Nieuwe lossingsplaats</translation>
    </message>
    <message>
        <source>Edit Racepoint</source>
        <translation>Lossingsplaats wijzigen</translation>
    </message>
    <message>
        <source>Delete Racepoint</source>
        <translation>Lossingsplaats verwijderen</translation>
    </message>
    <message>
        <source>Racepoint %1 deleted</source>
        <translation>Lossingsplaats %1 verwijderd</translation>
    </message>
    <message>
        <source>List of racepoints</source>
        <translation>Lijst van lossingsplaatsen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultListModel</name>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Liefhebber</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Lidnr.</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Ver.</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Duif</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>A</source>
        <translation>U</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
    <message>
        <source>T</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webpagina's (*.htm)</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Wijziging annuleren</translation>
    </message>
    <message>
        <source>Internet File Generator</source>
        <translation>Internetbestand maken</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle duiven</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File name :</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>No Filename entered !</source>
        <translation>Geen bestandsnaam ingevoerd!</translation>
    </message>
    <message>
        <source>Internet Generator</source>
        <translation>Internetbestand</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Geen wedvlucht gekozen</translation>
    </message>
    <message>
        <source>HTML page written to %1</source>
        <translation>HTML-pagina geschreven naar %1</translation>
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
        <translation>Prijspercentage</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Vereniging - ID</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provincie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Communicatiepoort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Geen instellingen in de databank!</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Instellingen opgeslagen</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; empty for twice the database's size</source>
        <translation>Hoeveel megabyte de momentopnamen samen mogen innemen, de nieuwste altijd bewaard; leeg voor tweemaal de grootte van de databank</translation>
    </message>
    <message>
        <source>Snapshot budget (MB)</source>
        <translation>Budget momentopnamen (MB)</translation>
    </message>
    <message>
        <source>The prize percentage: the share of the basketed pigeons that wins a prize (its first two characters, &quot;25&quot; for 25 %)</source>
        <translation>Het prijspercentage: het deel van de ingekorfde duiven dat een prijs wint (de eerste twee tekens, &quot;25&quot; voor 25 %)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SnapshotDialog</name>
    <message>
        <source>Restore Snapshot</source>
        <translation>Momentopname terugzetten</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Momentopnamen</translation>
    </message>
    <message>
        <source>Taken before every action that removes data, in %1</source>
        <translation>Genomen vóór elke bewerking die gegevens verwijdert, in %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Put the database back to the chosen snapshot</source>
        <translation>De databank terugzetten naar de gekozen momentopname</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the snapshots</source>
        <translation>De momentopnamen sluiten</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot of %1 (%2) ?

(The data as they are now are kept as a snapshot first.)</source>
        <translation>Wilt u de databank terugzetten naar de momentopname van %1 (%2)?

(De huidige gegevens worden eerst als momentopname bewaard.)</translation>
    </message>
    <message>
        <source>The database has been put back to the snapshot of %1.</source>
        <translation>De databank is teruggezet naar de momentopname van %1.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::StartScreen</name>
    <message>
        <source>Database: %1</source>
        <translation>Databank: %1</translation>
    </message>
    <message>
        <source>Race calculator for clubs and federations</source>
        <translation>Rekenprogramma voor verenigingen en federaties</translation>
    </message>
    <message>
        <source>Made by the Zephra team</source>
        <translation>Gemaakt door het Zephra-team</translation>
    </message>
    <message>
        <source>Exact to the second, from basket to result</source>
        <translation>Tot op de seconde nauwkeurig, van inkorving tot uitslag</translation>
    </message>
</context>
<context>
    <name>zephra::gui::TextInputDialog</name>
    <message>
        <source>Search Fancier</source>
        <translation>Liefhebber zoeken</translation>
    </message>
    <message>
        <source>First letters of the name; Enter searches, Escape cancels</source>
        <translation>Eerste letters van de naam; Enter zoekt, Escape annuleert</translation>
    </message>
    <message>
        <source>Name of the fancier (its first letters will do):</source>
        <translation>Naam van de liefhebber (de eerste letters volstaan):</translation>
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
    <message>
        <source>Delete Race Result</source>
        <translation>Vluchtuitslag verwijderen</translation>
    </message>
    <message>
        <source>Make a Backup</source>
        <translation>Reservekopie maken</translation>
    </message>
    <message>
        <source>Database (*.mdb);;All files (*)</source>
        <translation>Databank (*.mdb);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Delete the race from the database</source>
        <translation>De wedvlucht uit de databank verwijderen</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Uitslag verwerken</translation>
    </message>
    <message>
        <source>Process the selected file in to the results database</source>
        <translation>De gekozen wedvlucht in de uitslagen verwerken</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Wedvlucht archiveren</translation>
    </message>
    <message>
        <source>Archive the selected race</source>
        <translation>De gekozen wedvlucht archiveren</translation>
    </message>
    <message>
        <source>Count Pigeons</source>
        <translation>Duiven tellen</translation>
    </message>
    <message>
        <source>Write the pigeons in the pigeon table</source>
        <translation>De duiven in de duiventabel schrijven</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Verwerking ongedaan maken</translation>
    </message>
    <message>
        <source>Remove the data of the selected race</source>
        <translation>De gegevens van de gekozen wedvlucht verwijderen</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Wedvlucht terugzetten</translation>
    </message>
    <message>
        <source>Restore the race</source>
        <translation>De wedvlucht terugzetten</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Duiventabel verwijderen</translation>
    </message>
    <message>
        <source>Delete the entire Pigeon table</source>
        <translation>De volledige duiventabel verwijderen</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Alle verwerkingen ongedaan maken</translation>
    </message>
    <message>
        <source>Print Ace Pigeons</source>
        <translation>Asduiven afdrukken</translation>
    </message>
    <message>
        <source>Print the Ace Pigeons list</source>
        <translation>De lijst van de asduiven afdrukken</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle wedvluchten verwijderen</translation>
    </message>
    <message>
        <source>Deleting all race files from the database</source>
        <translation>Alle wedvluchten uit de databank verwijderen</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Punten berekenen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Start Corvex Driver</source>
        <translation>Corvex-stuurprogramma starten</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Vluchtgegevens exporteren</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Vluchtgegevens importeren</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Herberekenen</translation>
    </message>
    <message>
        <source>Create Internet File</source>
        <translation>Internetbestand maken</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisatie</translation>
    </message>
    <message>
        <source>Vuzovurivadora - Tools</source>
        <translation>Vuzovurivadora - Extra</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>Snapshots…</source>
        <translation>Momentopnamen…</translation>
    </message>
    <message>
        <source>The snapshots taken before destructive actions; restore one</source>
        <translation>De momentopnamen die vóór ingrijpende bewerkingen genomen zijn; zet er een terug</translation>
    </message>
    <message>
        <source>Live results on the network…</source>
        <translation>Live-uitslagen op het netwerk…</translation>
    </message>
    <message>
        <source>Publish the results on the club's network while the clocks come in</source>
        <translation>De uitslagen op het netwerk van de vereniging publiceren terwijl de klokken binnenkomen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel Tools</source>
        <translation>Extra sluiten</translation>
    </message>
    <message>
        <source>Ace pigeon - Calculation</source>
        <translation>Berekening asduiven</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oude duiven</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jaarlingen</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jonge duiven</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Duivinnen</translation>
    </message>
    <message>
        <source>Ace Pigeon</source>
        <translation>Asduif</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>Best out of</source>
        <translation>Beste uit</translation>
    </message>
    <message>
        <source>Number of Pigeons</source>
        <translation>Aantal duiven</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Geen wedvluchten in de databank</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Wilt u de geselecteerde wedvlucht verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Wilt u de verwerking van de geselecteerde uitslag ongedaan maken?</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Wilt u de wedvlucht terugzetten?</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Wilt u alle duiven uit de duiventabel en de uitslagenlijst verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Wilt u alle resultaten verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Wilt u alle wedvluchten met al hun gegevens verwijderen?</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>Driver not found !</source>
        <translation>Stuurprogramma niet gevonden!</translation>
    </message>
    <message>
        <source>The backup has been written to %1</source>
        <translation>De reservekopie is geschreven naar %1</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Aantal duiven niet ingevuld!</translation>
    </message>
    <message>
        <source>Close the standings</source>
        <translation>Het klassement sluiten</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>%1 is no address to publish to: %2</source>
        <translation>%1 is geen adres om naar te publiceren: %2</translation>
    </message>
    <message>
        <source>it cannot be read as an address</source>
        <translation>het kan niet als adres gelezen worden</translation>
    </message>
    <message>
        <source>FTP sends the password unencrypted; use sftp:// or ftps://, or allow it with --insecure-ftp</source>
        <translation>FTP verstuurt het wachtwoord onversleuteld; gebruik sftp:// of ftps://, of sta het toe met --insecure-ftp</translation>
    </message>
    <message>
        <source>it must start with sftp://, ftps://, ftp:// or https:// (WebDAV)</source>
        <translation>het moet beginnen met sftp://, ftps://, ftp:// of https:// (WebDAV)</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>het noemt geen host</translation>
    </message>
    <message>
        <source>it has a query or a fragment</source>
        <translation>het bevat een zoekopdracht of een fragment</translation>
    </message>
    <message>
        <source>its folder climbs out with &quot;..&quot;</source>
        <translation>de map gaat naar boven met &quot;..&quot;</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Kan de map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>The network library cannot start.</source>
        <translation>De netwerkbibliotheek kan niet starten.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (it now shows %2); this may be an attack, so nothing was sent. If the host's key was really changed, remove its old key from %3.</source>
        <translation>De hostsleutel van %1 is gewijzigd (nu %2); dit kan een aanval zijn, dus er werd niets verstuurd. Als de sleutel van de host echt gewijzigd is, verwijder dan de oude sleutel uit %3.</translation>
    </message>
    <message>
        <source>The host %1 is not known: its key has the fingerprint %2. If this is your host's key, accept it once with --accept-host-key %2 (it is added to %3).</source>
        <translation>De host %1 is niet bekend: zijn sleutel heeft de vingerafdruk %2. Als dit de sleutel van uw host is, aanvaard hem dan eenmalig met --accept-host-key %2 (hij wordt toegevoegd aan %3).</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message>
        <source>%1 is no file of the site</source>
        <translation>%1 is geen bestand van de site</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 versturen</translation>
    </message>
    <message>
        <source>Renaming %1 into place</source>
        <translation>%1 op zijn plaats hernoemen</translation>
    </message>
    <message>
        <source>%1 failed: the host answered %2</source>
        <translation>%1 mislukt: de host antwoordde %2</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinden met %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PublishDialog</name>
    <message>
        <source>sftp://example.org</source>
        <translation>sftp://voorbeeld.nl</translation>
    </message>
    <message>
        <source>/var/www/live</source>
        <translation>/var/www/live</translation>
    </message>
    <message>
        <source>Publish to website</source>
        <translation>Publiceren op website</translation>
    </message>
    <message>
        <source>sftp://host[:port], ftps://host[:port] or https://host (WebDAV)</source>
        <translation>sftp://host[:poort], ftps://host[:poort] of https://host (WebDAV)</translation>
    </message>
    <message>
        <source>The folder on the host that the live results go into; nothing outside it is touched</source>
        <translation>De map op de host waarin de live-uitslagen komen; niets daarbuiten wordt aangeraakt</translation>
    </message>
    <message>
        <source>kept in the desktop's password store</source>
        <translation>bewaard in de wachtwoordkluis van het bureaublad</translation>
    </message>
    <message>
        <source>&amp;Keep the password in the desktop's password store</source>
        <translation>Wachtwoord &amp;bewaren in de wachtwoordkluis van het bureaublad</translation>
    </message>
    <message>
        <source>This desktop has no password store: the password is asked for at each start and never written to disk.</source>
        <translation>Dit bureaublad heeft geen wachtwoordkluis: het wachtwoord wordt bij elke start gevraagd en nooit op schijf geschreven.</translation>
    </message>
    <message>
        <source>Publish the live results to this &amp;website</source>
        <translation>De live-uitslagen op deze &amp;website publiceren</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>Remote &amp;folder:</source>
        <translation>&amp;Map op de host:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The website answers: the live results can be published.</source>
        <translation>De website antwoordt: de live-uitslagen kunnen gepubliceerd worden.</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <translation>Onbekende host</translation>
    </message>
    <message>
        <source>This is the first connection to %1. Its key has the fingerprint

%2

Trust this host only when the fingerprint is the one your hosting company gives. Trust it?</source>
        <translation>Dit is de eerste verbinding met %1. Zijn sleutel heeft de vingerafdruk

%2

Vertrouw deze host alleen als de vingerafdruk dezelfde is als die van uw hostingbedrijf. Deze host vertrouwen?</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PublishingService</name>
    <message>
        <source>Publishing to %1…</source>
        <translation>Publiceren op %1…</translation>
    </message>
    <message>
        <source>Published to the website at %1</source>
        <translation>Gepubliceerd op de website om %1</translation>
    </message>
    <message>
        <source>Publishing to the website failed at %1: %2</source>
        <translation>Publiceren op de website mislukt om %1: %2</translation>
    </message>
    <message>
        <source>Publishing to the website failed: %1</source>
        <translation>Publiceren op de website mislukt: %1</translation>
    </message>
    <message>
        <source>Publishing to the website waits for its password: Race → Publish to website…</source>
        <translation>Publiceren op de website wacht op het wachtwoord: Wedvlucht → Publiceren op website…</translation>
    </message>
</context>
</TS>
