<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClockingWidgets</name>
    <message>
        <source>Club - Province</source>
        <translation>Verein - Provinz</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Keine Einstellungen vorhanden!</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Init </source>
        <translation>Stellen </translation>
    </message>
    <message>
        <source>Control </source>
        <translation>Kontrolle </translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Uhr </translation>
    </message>
    <message>
        <source>ID Clock </source>
        <translation>Uhr-ID </translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Taube</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Clock set date</source>
        <translation>Datum des Stellens der Uhr</translation>
    </message>
    <message>
        <source>Clock set time</source>
        <translation>Uhrzeit des Stellens der Uhr</translation>
    </message>
    <message>
        <source>Control date</source>
        <translation>Datum der Uhrenkontrolle</translation>
    </message>
    <message>
        <source>Control time</source>
        <translation>Uhrzeit der Uhrenkontrolle</translation>
    </message>
    <message>
        <source>Clock time at the control</source>
        <translation>Uhrzeit der Uhr bei der Kontrolle</translation>
    </message>
    <message>
        <source>Clock ID</source>
        <translation>Uhren-ID</translation>
    </message>
    <message>
        <source>Mark every pigeon as female (FE)</source>
        <translation>Jede Taube als Weibchen markieren (FE)</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Auflassdatum</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Auflasszeit</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
</context>
<context>
    <name>ColumnHeader</name>
    <message>
        <source>Licence</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Bask Date</source>
        <translation>Einsetzdatum</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Flugdatum</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Auflasszeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Store a race's release and bird count, then compute every clocking of it</source>
        <translation>Auflass und Taubenzahl eines Preisflugs speichern, dann alle seine Konstatierungen berechnen</translation>
    </message>
    <message>
        <source>Race ID</source>
        <translation>Flug-ID</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Auflassdatum</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Auflasszeit</translation>
    </message>
    <message>
        <source>Number of birds basketed in the category</source>
        <translation>Zahl der in der Kategorie eingesetzten Tauben</translation>
    </message>
    <message>
        <source>1 old, 2 yearlings, 3 young, 5 all birds, 8 none (counts as all birds)</source>
        <translation>1 Alttiere, 2 Jährige, 3 Jungtiere, 5 alle Tauben, 8 keine (zählt als alle Tauben)</translation>
    </message>
    <message>
        <source>Compute every clocking of a race again from its stored release data</source>
        <translation>Alle Konstatierungen eines Preisflugs aus den gespeicherten Auflassdaten neu berechnen</translation>
    </message>
    <message>
        <source>List a race's clockings fastest first, as on screen</source>
        <translation>Die Konstatierungen eines Preisflugs auflisten, die schnellste zuerst, wie am Bildschirm</translation>
    </message>
    <message>
        <source>Only this fancier's clockings (the category does not narrow them)</source>
        <translation>Nur die Konstatierungen dieses Züchters (die Kategorie schränkt sie nicht ein)</translation>
    </message>
    <message>
        <source>Whole race: 3 young birds only, 2 rings ending in F, others every bird</source>
        <translation>Ganzer Preisflug: 3 nur Jungtiere, 2 Ringe mit F am Ende, sonst alle Tauben</translation>
    </message>
    <message>
        <source>Label every row FE</source>
        <translation>Jede Zeile mit FE kennzeichnen</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 ist eine zu große Zahl</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>UNTERBEFEHL</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>UNTERBEFEHLE</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Positionsargumente</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Benötigt</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Schließt aus</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>GANZZAHL</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>GANZZAHL≥0</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>DEZIMALZAHL</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Unterbefehle</translation>
    </message>
    <message>
        <source>--lang needs a language: en, nl, fr or de.</source>
        <translation>--lang erfordert eine Sprache: en, nl, fr oder de.</translation>
    </message>
    <message>
        <source>The language %1 is not available; choose en, nl, fr or de.</source>
        <translation>Die Sprache %1 ist nicht verfügbar; wählen Sie en, nl, fr oder de.</translation>
    </message>
    <message>
        <source>Zephra race calculator: the race operations for scripts and batch use.</source>
        <translation>Zephra Preisflugberechnung: die Preisflugfunktionen für Skripte und Stapelverarbeitung.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation>Die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Language of the messages and help: en, nl, fr or de (default: from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)</source>
        <translation>Sprache der Meldungen und der Hilfe: en, nl, fr oder de (Standard: aus LANGUAGE, LC_ALL, LC_MESSAGES und LANG)</translation>
    </message>
    <message>
        <source>Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra); a named file must exist, except for init</source>
        <translation>Datenbankdatei (Standard: $ZEPHRA_DB, sonst zephra.mdb neben dem Programm, wenn dessen Ordner beschreibbar ist, sonst in ~/.local/share/Zephra); eine angegebene Datei muss existieren, außer bei init</translation>
    </message>
    <message>
        <source>A command is required.</source>
        <translation>Ein Befehl ist erforderlich.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Print a race's result, fastest first, as a PDF or as text lines</source>
        <translation>Die Preisliste eines Preisflugs ausgeben, die schnellste Taube zuerst, als PDF oder als Textzeilen</translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation>ID des Preisflugs</translation>
    </message>
    <message>
        <source>Only this fancier's birds (without it: the whole race)</source>
        <translation>Nur die Tauben dieses Züchters (ohne: der ganze Preisflug)</translation>
    </message>
    <message>
        <source>Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none</source>
        <translation>Kategoriecode: 3 Jungtiere, 2 Weibchen, 1 Alttiere, 5 alle Tauben, 8 keine</translation>
    </message>
    <message>
        <source>Female list: titled (Females), every entered pigeon counted</source>
        <translation>Weibchenliste: Titel (Weibchen), jede eingesetzte Taube wird gezählt</translation>
    </message>
    <message>
        <source>Only clubs starting with this text</source>
        <translation>Nur Vereine, die mit diesem Text beginnen</translation>
    </message>
    <message>
        <source>Only provinces starting with this text</source>
        <translation>Nur Provinzen, die mit diesem Text beginnen</translation>
    </message>
    <message>
        <source>Write the printed result to this PDF file</source>
        <translation>Die gedruckte Preisliste in diese PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>text: print the body lines, cells separated by a tab</source>
        <translation>text: die Tabellenzeilen ausgeben, Zellen durch Tabulator getrennt</translation>
    </message>
    <message>
        <source>Clockings of a race</source>
        <translation>Konstatierungen eines Preisflugs</translation>
    </message>
    <message>
        <source>Add a clocking and recompute the race, as "Add Pigeon" does; prints its id</source>
        <translation>Eine Konstatierung hinzufügen und den Preisflug neu berechnen, wie "Add Pigeon"; gibt ihre ID aus</translation>
    </message>
    <message>
        <source>Id of the fancier</source>
        <translation>ID des Züchters</translation>
    </message>
    <message>
        <source>Ring number of the pigeon</source>
        <translation>Ringnummer der Taube</translation>
    </message>
    <message>
        <source>Arrival time HHMMSS</source>
        <translation>Ankunftszeit HHMMSS</translation>
    </message>
    <message>
        <source>Arrival date DDMMYY (default: the release date)</source>
        <translation>Ankunftsdatum TTMMJJ (Standard: das Auflassdatum)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>Die Taube als Weibchen kennzeichnen</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Datum, an dem die Uhr gestellt wurde, TTMMJJ</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Uhrzeit, zu der die Uhr gestellt wurde, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Datum der Uhrenkontrolle, TTMMJJ</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Tatsächliche Uhrzeit bei der Kontrolle, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control, HHMMSS</source>
        <translation>Von der Uhr bei der Kontrolle angezeigte Zeit, HHMMSS</translation>
    </message>
    <message>
        <source>Identification of the clock</source>
        <translation>Kennung der Uhr</translation>
    </message>
    <message>
        <source>Create or upgrade the database and print its path</source>
        <translation>Die Datenbank anlegen oder aktualisieren und ihren Pfad ausgeben</translation>
    </message>
    <message>
        <source>Convert a Jet (Access) database into a new database of this program</source>
        <translation>Eine Jet-Datenbank (Access) in eine neue Datenbank dieses Programms umwandeln</translation>
    </message>
    <message>
        <source>The Jet database (.mdb) to convert</source>
        <translation>Die umzuwandelnde Jet-Datenbank (.mdb)</translation>
    </message>
    <message>
        <source>The new database to write; it must not exist yet</source>
        <translation>Die neu zu schreibende Datenbank; sie darf noch nicht existieren</translation>
    </message>
    <message>
        <source>Write the entered pigeons and clockings of a race to its race data file (.rdt); prints the path written</source>
        <translation>Die eingesetzten Tauben und Konstatierungen eines Preisflugs in seine Flugdatei (.rdt) schreiben; gibt den geschriebenen Pfad aus</translation>
    </message>
    <message>
        <source>Folder to write the file in (default: here)</source>
        <translation>Ordner, in den die Datei geschrieben wird (Standard: der aktuelle Ordner)</translation>
    </message>
    <message>
        <source>Read the password (exactly 8 characters) from the first line of standard input</source>
        <translation>Das Passwort (genau 8 Zeichen) aus der ersten Zeile der Standardeingabe lesen</translation>
    </message>
    <message>
        <source>Print the header characters and the record counts of a race data file</source>
        <translation>Die Kopfzeichen und die Anzahl der Datensätze einer Flugdatei ausgeben</translation>
    </message>
    <message>
        <source>Race data file</source>
        <translation>Flugdatei</translation>
    </message>
    <message>
        <source>Add the entered pigeons and clockings of a race data file to a race</source>
        <translation>Die eingesetzten Tauben und Konstatierungen einer Flugdatei zu einem Preisflug hinzufügen</translation>
    </message>
    <message>
        <source>ID of the race that receives the data</source>
        <translation>ID des Preisflugs, der die Daten erhält</translation>
    </message>
    <message>
        <source>Read the password given at export from the first line of standard input</source>
        <translation>Das beim Export vergebene Passwort aus der ersten Zeile der Standardeingabe lesen</translation>
    </message>
    <message>
        <source>Write the result of a race as an HTML page</source>
        <translation>Die Preisliste eines Preisflugs als HTML-Seite schreiben</translation>
    </message>
    <message>
        <source>The list: young, yearling, old or all</source>
        <translation>Die Liste: young (Jungtiere), yearling (Jährige), old (Alttiere) oder all (alle)</translation>
    </message>
    <message>
        <source>The page file to write</source>
        <translation>Die zu schreibende Seitendatei</translation>
    </message>
    <message>
        <source>Serve the live results read-only on the network until Ctrl+C</source>
        <translation>Die Live-Ergebnisse bis Strg+C schreibgeschützt im Netzwerk bereitstellen</translation>
    </message>
    <message>
        <source>Address to listen on; 0.0.0.0 publishes on every network of this machine</source>
        <translation>Adresse, auf der gelauscht wird; 0.0.0.0 veröffentlicht in jedem Netzwerk dieses Rechners</translation>
    </message>
    <message>
        <source>Port to listen on</source>
        <translation>Port, auf dem gelauscht wird</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Federation</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>National code</source>
        <translation>Nationalitätscode</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Latitude of the loft: decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Breitengrad des Schlags: Dezimalgrad oder Grad, Minuten und Sekunden mit N oder S; leer löscht ihn</translation>
    </message>
    <message>
        <source>Longitude of the loft: decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Längengrad des Schlags: Dezimalgrad oder Grad, Minuten und Sekunden mit E (Ost) oder W; leer löscht ihn</translation>
    </message>
    <message>
        <source>The register of fanciers</source>
        <translation>Das Züchterverzeichnis</translation>
    </message>
    <message>
        <source>Every fancier in name order, tab-separated</source>
        <translation>Alle Züchter nach Namen geordnet, durch Tabulator getrennt</translation>
    </message>
    <message>
        <source>Add a fancier; prints the registration</source>
        <translation>Einen Züchter hinzufügen; gibt seine Registriernummer aus</translation>
    </message>
    <message>
        <source>Licence number (unique)</source>
        <translation>Mitgliedsnummer (eindeutig)</translation>
    </message>
    <message>
        <source>Change the given fields of a fancier</source>
        <translation>Die angegebenen Felder eines Züchters ändern</translation>
    </message>
    <message>
        <source>Registration of the fancier</source>
        <translation>Registriernummer des Züchters</translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation>Die CSV-Datei</translation>
    </message>
    <message>
        <source>The racepoints (release sites)</source>
        <translation>Die Auflassorte</translation>
    </message>
    <message>
        <source>Every racepoint by name, tab-separated</source>
        <translation>Alle Auflassorte nach Namen, durch Tabulator getrennt</translation>
    </message>
    <message>
        <source>Add a racepoint; prints its id</source>
        <translation>Einen Auflassort hinzufügen; gibt seine ID aus</translation>
    </message>
    <message>
        <source>Rename a racepoint, keeping its id</source>
        <translation>Einen Auflassort umbenennen; seine ID bleibt erhalten</translation>
    </message>
    <message>
        <source>Racepoint id</source>
        <translation>ID des Auflassorts</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Set the position of a racepoint</source>
        <translation>Die Koordinaten eines Auflassorts festlegen</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Dezimalgrad oder Grad, Minuten und Sekunden mit N oder S; leer löscht den Wert</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Dezimalgrad oder Grad, Minuten und Sekunden mit E (Ost) oder W; leer löscht den Wert</translation>
    </message>
    <message>
        <source>Remove a racepoint no race uses, together with its distances</source>
        <translation>Einen von keinem Preisflug genutzten Auflassort samt seinen Entfernungen entfernen</translation>
    </message>
    <message>
        <source>Confirm the removal</source>
        <translation>Das Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Loft distances in metres</source>
        <translation>Schlagentfernungen in Metern</translation>
    </message>
    <message>
        <source>Stored distances; with --fancier every racepoint with that fancier's distance</source>
        <translation>Gespeicherte Entfernungen; mit --fancier jeder Auflassort mit der Entfernung dieses Züchters</translation>
    </message>
    <message>
        <source>Store one distance; 0 removes it</source>
        <translation>Eine Entfernung speichern; 0 entfernt sie</translation>
    </message>
    <message>
        <source>Distance in whole metres</source>
        <translation>Entfernung in ganzen Metern</translation>
    </message>
    <message>
        <source>Compute distances from the coordinates of lofts and racepoints: adds the missing ones, lists the stored ones that differ by more than 1 m</source>
        <translation>Entfernungen aus den Koordinaten der Schläge und Auflassorte berechnen: fügt die fehlenden hinzu, listet die gespeicherten auf, die um mehr als 1 m abweichen</translation>
    </message>
    <message>
        <source>Only this fancier (registration)</source>
        <translation>Nur dieser Züchter (Registriernummer)</translation>
    </message>
    <message>
        <source>Only this racepoint (id or name)</source>
        <translation>Nur dieser Auflassort (ID oder Name)</translation>
    </message>
    <message>
        <source>Replace stored distances that differ from the computed ones</source>
        <translation>Gespeicherte Entfernungen ersetzen, die von den berechneten abweichen</translation>
    </message>
    <message>
        <source>Racepoint id or name</source>
        <translation>ID oder Name des Auflassorts</translation>
    </message>
    <message>
        <source>Basketing date DDMMYY</source>
        <translation>Einsetzdatum TTMMJJ</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Flugdatum TTMMJJ</translation>
    </message>
    <message>
        <source>Release time HHMM</source>
        <translation>Auflasszeit HHMM</translation>
    </message>
    <message>
        <source>Start of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Beginn der Nachtneutralisation HHMMSS (000000: keine)</translation>
    </message>
    <message>
        <source>End of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Ende der Nachtneutralisation HHMMSS (000000: keine)</translation>
    </message>
    <message>
        <source>The races</source>
        <translation>Die Preisflüge</translation>
    </message>
    <message>
        <source>Every race, the latest first, tab-separated</source>
        <translation>Alle Preisflüge, der neueste zuerst, durch Tabulator getrennt</translation>
    </message>
    <message>
        <source>Add a race; prints its id</source>
        <translation>Einen Preisflug hinzufügen; gibt seine ID aus</translation>
    </message>
    <message>
        <source>Change the given fields of a race</source>
        <translation>Die angegebenen Felder eines Preisflugs ändern</translation>
    </message>
    <message>
        <source>Race id</source>
        <translation>ID des Preisflugs</translation>
    </message>
    <message>
        <source>Remove a race with its entered pigeons, clockings, archive and results</source>
        <translation>Einen Preisflug mit seinen eingesetzten Tauben, Konstatierungen, dem Archiv und den Ergebnissen entfernen</translation>
    </message>
    <message>
        <source>The settings row of the installation</source>
        <translation>Der Einstellungsdatensatz der Installation</translation>
    </message>
    <message>
        <source>Print the settings, one name=value a line</source>
        <translation>Die Einstellungen ausgeben, je Zeile ein Name=Wert</translation>
    </message>
    <message>
        <source>Change the given settings; the first change creates the settings row</source>
        <translation>Die angegebenen Einstellungen ändern; die erste Änderung legt den Einstellungsdatensatz an</translation>
    </message>
    <message>
        <source>First title line of reports (30 characters)</source>
        <translation>Erste Titelzeile der Berichte (30 Zeichen)</translation>
    </message>
    <message>
        <source>Second title line (30 characters)</source>
        <translation>Zweite Titelzeile (30 Zeichen)</translation>
    </message>
    <message>
        <source>Prize percentage: its first two characters (10 characters)</source>
        <translation>Preisverhältnis: seine ersten zwei Zeichen (10 Zeichen)</translation>
    </message>
    <message>
        <source>Club code (4 characters)</source>
        <translation>Vereinscode (4 Zeichen)</translation>
    </message>
    <message>
        <source>Province code (4 characters)</source>
        <translation>Provinzcode (4 Zeichen)</translation>
    </message>
    <message>
        <source>Serial port of the clock driver</source>
        <translation>Serielle Schnittstelle des Uhrentreibers</translation>
    </message>
    <message>
        <source>How many of the newest automatic snapshots are kept (default 20)</source>
        <translation>Wie viele der neuesten automatischen Momentaufnahmen behalten werden (Standard 20)</translation>
    </message>
    <message>
        <source>Besides those, the last snapshot of each of the last N days with any (default 7)</source>
        <translation>Zusätzlich die letzte Momentaufnahme jedes der letzten N Tage, an denen es welche gab (Standard 7)</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept: a whole number from 1 to %1, or 'auto' for twice the database's size (the default)</source>
        <translation>Wie viele Megabyte die Schnappschüsse zusammen belegen dürfen, der neueste immer behalten: eine ganze Zahl von 1 bis %1 oder 'auto' für die doppelte Größe der Datenbank (Standard)</translation>
    </message>
    <message>
        <source>old, yearling, young or female</source>
        <translation>old (Alttiere), yearling (Jährige), young (Jungtiere) oder female (Weibchen)</translation>
    </message>
    <message>
        <source>Write the standing as a PDF file</source>
        <translation>Die Wertung als PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>text: aligned columns; csv: for a spreadsheet</source>
        <translation>text: ausgerichtete Spalten; csv: für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Start HHMMSS, 000000 for none</source>
        <translation>Beginn HHMMSS, 000000 für keine</translation>
    </message>
    <message>
        <source>End HHMMSS, 000000 for none</source>
        <translation>Ende HHMMSS, 000000 für keine</translation>
    </message>
    <message>
        <source>Club code of the clockings</source>
        <translation>Vereinscode der Konstatierungen</translation>
    </message>
    <message>
        <source>Write a consistent copy of the database to a file</source>
        <translation>Eine konsistente Kopie der Datenbank in eine Datei schreiben</translation>
    </message>
    <message>
        <source>The copy to write</source>
        <translation>Die zu schreibende Kopie</translation>
    </message>
    <message>
        <source>Read a clock file (*.clk) for a race: list its clock races, or add the pigeons of one of them as entered pigeons and clockings</source>
        <translation>Eine Uhrdatei (*.clk) für einen Preisflug lesen: ihre Uhrflüge auflisten oder die Tauben eines davon als eingesetzte Tauben und Konstatierungen hinzufügen</translation>
    </message>
    <message>
        <source>The clock file</source>
        <translation>Die Uhrdatei</translation>
    </message>
    <message>
        <source>The race's ID</source>
        <translation>Die ID des Preisflugs</translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation>Die Tauben dieses Uhrflugs hinzufügen (1 für die erste Zeile der Liste)</translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race's birds</source>
        <translation>clocking: die Tauben einsetzen und konstatieren; basketting: sie einsetzen und die Tauben des Preisflugs zählen</translation>
    </message>
    <message>
        <source>The owner's loft distance in metres, stored when none is known</source>
        <translation>Die Schlagentfernung des Besitzers in Metern, gespeichert, wenn keine bekannt ist</translation>
    </message>
    <message>
        <source>List the automatic snapshots of the database, oldest first, tab-separated, with their size in bytes and the total against their size budget</source>
        <translation>Die automatischen Momentaufnahmen der Datenbank auflisten, die älteste zuerst, durch Tabulator getrennt, mit ihrer Größe in Bytes und der Summe im Vergleich zum Größenbudget</translation>
    </message>
    <message>
        <source>Put the database back to a snapshot; the present state is kept as a snapshot first</source>
        <translation>Die Datenbank auf eine Momentaufnahme zurücksetzen; der aktuelle Stand wird vorher als Momentaufnahme gesichert</translation>
    </message>
    <message>
        <source>The snapshot's name as listed by 'snapshots'</source>
        <translation>Der Name der Momentaufnahme, wie 'snapshots' ihn auflistet</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Ungültiges Flugdatum eingegeben (6 Ziffern erforderlich)!</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Ungültige Auflasszeit eingegeben (4 Ziffern erforderlich)!</translation>
    </message>
    <message>
        <source>No clockings to print: no PDF written.</source>
        <translation>Keine Konstatierungen zu drucken: kein PDF geschrieben.</translation>
    </message>
    <message>
        <source>There is no race with id %1.</source>
        <translation>Es gibt keinen Preisflug mit der ID %1.</translation>
    </message>
    <message>
        <source>No distance is stored for this fancier from the race's racepoint: store it with 'distance set' first.</source>
        <translation>Für diesen Züchter ist keine Entfernung vom Auflassort des Preisflugs gespeichert: speichern Sie sie zuerst mit 'distance set'.</translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation>Die Konstatierung ist unvollständig: Daten als TTMMJJ, Zeiten als HHMMSS, und ein Ring ist erforderlich.</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Datum/Zeit der Konstatierung ungültig, bitte prüfen!</translation>
    </message>
    <message>
        <source>--pdf FILE or --format text is required</source>
        <translation>--pdf FILE oder --format text ist erforderlich</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Warnung: %1.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>Kopfzeichen: %1</translation>
    </message>
    <message>
        <source>Entered pigeons: %1</source>
        <translation>Eingesetzte Tauben: %1</translation>
    </message>
    <message>
        <source>Clockings: %1</source>
        <translation>Konstatierungen: %1</translation>
    </message>
    <message>
        <source>Imported from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings added</source>
        <translation>Aus %1 importiert: %2 Züchter, %3 Entfernungen, %4 eingesetzte Tauben und %5 Konstatierungen hinzugefügt</translation>
    </message>
    <message>
        <source>Serving live results on %1</source>
        <translation>Live-Ergebnisse werden unter %1 bereitgestellt</translation>
    </message>
    <message>
        <source>Press Ctrl+C to stop.</source>
        <translation>Zum Beenden Strg+C drücken.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Beendet.</translation>
    </message>
    <message>
        <source>%1 Confirm with --yes.</source>
        <translation>%1 Bestätigen Sie mit --yes.</translation>
    </message>
    <message>
        <source>There is no fancier with the registration %1 !</source>
        <translation>Es gibt keinen Züchter mit der Registriernummer %1!</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Es gibt keinen Auflassort mit der ID %1!</translation>
    </message>
    <message>
        <source>There is no racepoint named [%1] !</source>
        <translation>Es gibt keinen Auflassort namens [%1]!</translation>
    </message>
    <message>
        <source>Set loft coordinates from a CSV file with the header %1, fanciers found by licence; lists the licences not found</source>
        <translation>Schlagkoordinaten aus einer CSV-Datei mit der Kopfzeile %1 setzen, Züchter werden über die Mitgliedsnummer gefunden; listet die nicht gefundenen Mitgliedsnummern auf</translation>
    </message>
    <message>
        <source>Coordinates set for %1 fanciers.</source>
        <translation>Koordinaten für %1 Züchter gesetzt.</translation>
    </message>
    <message>
        <source>Licence not found: %1</source>
        <translation>Mitgliedsnummer nicht gefunden: %1</translation>
    </message>
    <message>
        <source>give --latitude, --longitude or both</source>
        <translation>geben Sie --latitude, --longitude oder beide an</translation>
    </message>
    <message>
        <source>There is no race with the id %1 !</source>
        <translation>Es gibt keinen Preisflug mit der ID %1!</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ? (All pigeons entered will be removed as well !)</source>
        <translation>Möchten Sie den ausgewählten Preisflug aus der Datenbank löschen? (Alle eingesetzten Tauben werden ebenfalls entfernt!)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters !</source>
        <translation>%1 darf höchstens %2 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Keine Einstellungen in der Datenbank!</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Preisverhältnis (%)</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Verein - Nr.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Anzahl der Tauben nicht eingegeben!</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1    Total Birds : %2</source>
        <translation>As-Tauben-Berechnung: %1    Tauben gesamt: %2</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Breeder</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>ID-Fancier</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Taube</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Coëfficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1    Total Fanciers : %2</source>
        <translation>Meisterschaftsberechnung: %1    Züchter gesamt: %2</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Tauben</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Count only each pigeon's N best results</source>
        <translation>Nur die N besten Ergebnisse jeder Taube zählen</translation>
    </message>
    <message>
        <source>Count only each fancier's N best birds</source>
        <translation>Nur die N besten Tauben jedes Züchters zählen</translation>
    </message>
    <message>
        <source>Calculate points, coefficients and places of a race</source>
        <translation>Punkte, Koeffizienten und Plätze eines Preisflugs berechnen</translation>
    </message>
    <message>
        <source>Points calculated for %1 clockings of race %2.</source>
        <translation>Punkte für %1 Konstatierungen des Preisflugs %2 berechnet.</translation>
    </message>
    <message>
        <source>Register a race's scoring pigeons and their results in the season</source>
        <translation>Die Preistauben eines Preisflugs und ihre Ergebnisse in der Saison erfassen</translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation>Preisflug %1 ausgewertet: %2 Ergebnisse.</translation>
    </message>
    <message>
        <source>Move a race's clockings and entered pigeons into the archive</source>
        <translation>Die Konstatierungen und eingesetzten Tauben eines Preisflugs ins Archiv verschieben</translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation>Preisflug %1 archiviert: %2 Konstatierungen, %3 eingesetzte Tauben.</translation>
    </message>
    <message>
        <source>Move a race's archived clockings back</source>
        <translation>Die archivierten Konstatierungen eines Preisflugs zurückholen</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Möchten Sie den Preisflug wiederherstellen?</translation>
    </message>
    <message>
        <source>Race %1 restored: %2 clockings.</source>
        <translation>Preisflug %1 wiederhergestellt: %2 Konstatierungen.</translation>
    </message>
    <message>
        <source>Remove a race's results and mark it unprocessed</source>
        <translation>Die Ergebnisse eines Preisflugs entfernen und ihn als nicht ausgewertet markieren</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Möchten Sie die Auswertung des ausgewählten Preisflugs zurücknehmen?</translation>
    </message>
    <message>
        <source>Race %1 unprocessed.</source>
        <translation>Auswertung von Preisflug %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>Delete a race with its clockings, archive, results and entered pigeons</source>
        <translation>Einen Preisflug mit seinen Konstatierungen, dem Archiv, den Ergebnissen und den eingesetzten Tauben löschen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Möchten Sie den ausgewählten Preisflug löschen?</translation>
    </message>
    <message>
        <source>Race %1 deleted.</source>
        <translation>Preisflug %1 gelöscht.</translation>
    </message>
    <message>
        <source>Delete every result; the races stay marked processed</source>
        <translation>Alle Ergebnisse löschen; die Preisflüge bleiben als ausgewertet markiert</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Möchten Sie alle Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>All results deleted.</source>
        <translation>Alle Ergebnisse gelöscht.</translation>
    </message>
    <message>
        <source>Delete the season's pigeon register and every result</source>
        <translation>Das Taubenverzeichnis der Saison und alle Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Möchten Sie alle Tauben aus der Taubentabelle und der Ergebnisliste entfernen?</translation>
    </message>
    <message>
        <source>Pigeon register and results deleted.</source>
        <translation>Taubenverzeichnis und Ergebnisse gelöscht.</translation>
    </message>
    <message>
        <source>Delete every race with all its data, the results and the register</source>
        <translation>Alle Preisflüge mit allen Daten, den Ergebnissen und dem Verzeichnis löschen</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Möchten Sie alle Flugdaten entfernen?</translation>
    </message>
    <message>
        <source>All race files removed.</source>
        <translation>Alle Flugdaten entfernt.</translation>
    </message>
    <message>
        <source>Print the ace-pigeon standing of a category</source>
        <translation>Die As-Tauben-Wertung einer Kategorie ausgeben</translation>
    </message>
    <message>
        <source>Print the fanciers' championship of a category</source>
        <translation>Die Züchtermeisterschaft einer Kategorie ausgeben</translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club's clockings in a race</source>
        <translation>Die Nachtneutralisation der Konstatierungen eines Vereins in einem Preisflug setzen</translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation>Nachtneutralisation für %1 Konstatierungen des Vereins %2 im Preisflug %3 gesetzt.</translation>
    </message>
    <message>
        <source>Count a race's entered pigeons into its participant numbers</source>
        <translation>Die eingesetzten Tauben eines Preisflugs in seine Teilnehmerzahlen übernehmen</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Sicherung nach %1 geschrieben</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Keine Einstellungen vorhanden!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Verein - Provinz</translation>
    </message>
    <message>
        <source>Clock id: %1</source>
        <translation>Uhr-ID: %1</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>Besitzer: %1</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Entfernung: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Pigeons of clock race %1: %2; entered pigeons added: %3; clockings added: %4</source>
        <translation>Tauben des Uhrflugs %1: %2; eingesetzte Tauben hinzugefügt: %3; Konstatierungen hinzugefügt: %4</translation>
    </message>
    <message>
        <source>Warning: no distance is known from the race's racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or "distance set".</source>
        <translation>Warnung: Vom Auflassort des Preisflugs zum Schlag von %1 (Mitgliedsnummer %2) ist keine Entfernung bekannt: die Konstatierungen erhalten Entfernung 0 und Geschwindigkeit 0. Speichern Sie eine mit --distance oder "distance set".</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot "%1"? Confirm with --yes.</source>
        <translation>Möchten Sie die Datenbank auf die Momentaufnahme „%1“ zurücksetzen? Bestätigen Sie mit --yes.</translation>
    </message>
    <message>
        <source>Database restored to the snapshot "%1"; the state before is kept as "%2".</source>
        <translation>Datenbank auf die Momentaufnahme „%1“ zurückgesetzt; der vorherige Stand ist als „%2“ gesichert.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>A</source>
        <translation>h</translation>
    </message>
    <message>
        <source>F</source>
        <translation>m</translation>
    </message>
    <message>
        <source>T</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>%1 "%2": a time is six digits, HHMMSS.</source>
        <translation>%1 „%2“: Eine Uhrzeit besteht aus sechs Ziffern, HHMMSS.</translation>
    </message>
    <message>
        <source>%1 "%2": a date is six digits, DDMMYY.</source>
        <translation>%1 „%2“: Ein Datum besteht aus sechs Ziffern, TTMMJJ.</translation>
    </message>
    <message>
        <source>"%1" is not a whole number: write it in decimal digits, without leading zeros</source>
        <translation>„%1“ ist keine ganze Zahl: Schreiben Sie sie in Dezimalziffern, ohne führende Nullen</translation>
    </message>
    <message>
        <source>Line 1 of standard input holds a NUL byte: it is refused.</source>
        <translation>Zeile 1 der Standardeingabe enthält ein NUL-Byte: Sie wird abgewiesen.</translation>
    </message>
    <message>
        <source>The argument "%1" holds a NUL byte: it is refused.</source>
        <translation>Das Argument „%1“ enthält ein NUL-Byte: Es wird abgewiesen.</translation>
    </message>
    <message>
        <source>Undo the last destructive action (the snapshot taken before it is restored), while the database is unchanged since</source>
        <translation>Die letzte zerstörende Aktion rückgängig machen (die Momentaufnahme davor wird wiederhergestellt), solange die Datenbank seitdem unverändert ist</translation>
    </message>
    <message>
        <source>Redo the action the last undo undid, while the database is unchanged since the undo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen, solange die Datenbank seitdem unverändert ist</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Wiederholt: %1.</translation>
    </message>
    <message>
        <source>%1: the site at %2 is up to date.</source>
        <translation>%1: Die Website unter %2 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>%1: published %2 of %3 files (%4 bytes) to %5.</source>
        <translation>%1: %2 von %3 Dateien (%4 Bytes) auf %5 veröffentlicht.</translation>
    </message>
    <message>
        <source>Publishing the live results to %1 after each change. Press Ctrl+C to stop.</source>
        <translation>Die Live-Ergebnisse werden nach jeder Änderung auf %1 veröffentlicht. Drücken Sie Strg+C zum Beenden.</translation>
    </message>
    <message>
        <source>%1: the host answers again.</source>
        <translation>%1: Der Host antwortet wieder.</translation>
    </message>
    <message>
        <source>%1: publishing failed: %2 (trying again; told once)</source>
        <translation>%1: Veröffentlichen fehlgeschlagen: %2 (wird erneut versucht; nur einmal gemeldet)</translation>
    </message>
    <message>
        <source>Name either --to ADDRESS or --folder FOLDER.</source>
        <translation>Geben Sie entweder --to ADRESSE oder --folder ORDNER an.</translation>
    </message>
    <message>
        <source>--watch publishes to --to only.</source>
        <translation>--watch veröffentlicht nur an --to.</translation>
    </message>
    <message>
        <source>Wrote %1 files of the live site to %2.</source>
        <translation>%1 Dateien der Live-Website nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>Publish the live results as a static site to the club's web host, sending only what changed</source>
        <translation>Die Live-Ergebnisse als statische Website beim Webhost des Vereins veröffentlichen, nur Geändertes wird gesendet</translation>
    </message>
    <message>
        <source>Address of the published folder: sftp://host[:port]/path, ftps://..., ftp://... (with --insecure-ftp) or https://... (WebDAV)</source>
        <translation>Adresse des veröffentlichten Ordners: sftp://host[:port]/pfad, ftps://..., ftp://... (mit --insecure-ftp) oder https://... (WebDAV)</translation>
    </message>
    <message>
        <source>Write the site into this local folder instead of a host</source>
        <translation>Die Website in diesen lokalen Ordner statt auf einen Host schreiben</translation>
    </message>
    <message>
        <source>User name on the host</source>
        <translation>Benutzername auf dem Host</translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input; without it the password is read from the environment variable ZEPHRA_PUBLISH_PASSWORD</source>
        <translation>Das Passwort aus der ersten Zeile der Standardeingabe lesen; ohne diese Option wird es aus der Umgebungsvariablen ZEPHRA_PUBLISH_PASSWORD gelesen</translation>
    </message>
    <message>
        <source>OpenSSH known-hosts file the SFTP host's key must be in (default ~/.ssh/known_hosts)</source>
        <translation>OpenSSH-Datei bekannter Hosts, die den Schlüssel des SFTP-Hosts enthalten muss (Standard ~/.ssh/known_hosts)</translation>
    </message>
    <message>
        <source>Accept the unknown SFTP host key with this fingerprint (SHA256:...) once, adding it to the known-hosts file</source>
        <translation>Den unbekannten SFTP-Hostschlüssel mit diesem Fingerabdruck (SHA256:...) einmalig annehmen und der Datei bekannter Hosts hinzufügen</translation>
    </message>
    <message>
        <source>Certificate authority (PEM) to trust besides the system's</source>
        <translation>Zertifizierungsstelle (PEM), der zusätzlich zu denen des Systems vertraut wird</translation>
    </message>
    <message>
        <source>Keep publishing after each change of results, at most once every 10 s, until Ctrl+C or SIGTERM</source>
        <translation>Nach jeder Änderung der Ergebnisse weiter veröffentlichen, höchstens alle 10 s, bis Strg+C oder SIGTERM</translation>
    </message>
    <message>
        <source>Allow ftp://, which sends the password unencrypted</source>
        <translation>ftp:// erlauben, das das Passwort unverschlüsselt sendet</translation>
    </message>
    <message>
        <source>--resend publishes once; run it without --watch.</source>
        <translation>--resend veröffentlicht einmal; verwenden Sie es ohne --watch.</translation>
    </message>
    <message>
        <source>Send every file again, whatever the host is known to hold (for a folder emptied or changed by other hands)</source>
        <translation>Jede Datei erneut senden, unabhängig davon, was der Host bekanntermaßen enthält (für einen von anderen geleerten oder geänderten Ordner)</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (fifo)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: permission denied.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: it is %2, not a file.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: es ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: at %2 bytes it is longer than the %3 bytes such a file can hold.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: mit %2 Bytes ist sie länger als die %3 Bytes, die eine solche Datei haben kann.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2.</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder: it is %2.</source>
        <translation>%1 ist kein Ordner: es ist %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk: nothing can be written there.</source>
        <translation>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger: dort kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only: permission to write there is denied.</source>
        <translation>Der Ordner %1 ist schreibgeschützt: die Schreibberechtigung fehlt.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation>Im Ordner %1 kann nichts geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder is on a read-only disk.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: der Ordner liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (permission denied).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: in den Ordner kann nicht geschrieben werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (%2).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: in den Ordner kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no temporary file could be made beside it.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: daneben konnte keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic links lead round in a circle.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: ihre symbolischen Links führen im Kreis.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic link cannot be read.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: ihr symbolischer Link kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is a folder.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is %2, not a regular file.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: es ist %2, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is the open database.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: es ist die geöffnete Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2 is not a folder.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder %2 does not exist.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: in den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the disk refused the data.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: der Datenträger hat die Daten nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database %1 cannot be opened: it is %2, not a file.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: es ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: it lies on a read-only disk.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: sie liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: there is no such file.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: its log %1-wal holds changes, but the index beside it (%1-shm) is missing, and a command that only reads does not make one. Open the database once in the window or with a command that changes it, as a user who may write it.</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: Ihr Protokoll %1-wal enthält Änderungen, aber der Index daneben (%1-shm) fehlt, und ein Befehl, der nur liest, legt keinen an. Öffnen Sie die Datenbank einmal im Fenster oder mit einem Befehl, der sie ändert, als Benutzer, der sie schreiben darf.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only, as a file alone without its log: %2</source>
        <translation>Die Datenbank %1 kann nicht schreibgeschützt geöffnet werden, als Datei allein ohne ihr Protokoll: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only: %2</source>
        <translation>Die Datenbank %1 kann nicht schreibgeschützt geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: another program holds it locked.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: Ein anderes Programm hält sie gesperrt.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: permission to read and write it is denied.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: die Berechtigung zum Lesen und Schreiben fehlt.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: %2</source>
        <translation>Die Datenbank %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is a Jet database; this program keeps its data in SQLite and cannot open it. Convert it first with: zephra-cli convert-jet %1 --out NEWFILE</source>
        <translation>Die Datei %1 ist eine Jet-Datenbank; dieses Programm speichert seine Daten in SQLite und kann sie nicht öffnen. Wandeln Sie sie zuerst um mit: zephra-cli convert-jet %1 --out NEWFILE</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: it has no table '%2'.</source>
        <translation>Die Datenbank %1 kann nicht verwendet werden: ihr fehlt die Tabelle '%2'.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>--database: %1</source>
        <translation>--database: %1</translation>
    </message>
    <message>
        <source>No database at %1; create one with zephra-cli init</source>
        <translation>Keine Datenbank unter %1; legen Sie eine mit zephra-cli init an</translation>
    </message>
    <message>
        <source>The folder %1 for the database cannot be made: %2</source>
        <translation>Der Ordner %1 für die Datenbank kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>an empty path names no database file</source>
        <translation>ein leerer Pfad bezeichnet keine Datenbankdatei</translation>
    </message>
    <message>
        <source>The database %1 cannot be changed: the file or its folder is read-only. Allow writing to it and try again.</source>
        <translation>Die Datenbank %1 kann nicht geändert werden: die Datei oder ihr Ordner ist schreibgeschützt. Erlauben Sie das Schreiben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program and cannot be changed now. Try again when that program has finished.</source>
        <translation>Die Datenbank %1 wird von einem anderen Programm verwendet und kann jetzt nicht geändert werden. Versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>The database %1 cannot grow: the disk is full.</source>
        <translation>Die Datenbank %1 kann nicht wachsen: der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read or written: the system reported an error (%2).</source>
        <translation>Die Datenbank %1 kann nicht gelesen oder geschrieben werden: das System meldete einen Fehler (%2).</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2). Restore a backup of it.</source>
        <translation>Die Datenbank %1 ist beschädigt (%2). Stellen Sie eine Sicherung davon wieder her.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2</source>
        <translation>Die Datenbank %1 meldete einen Fehler: %2</translation>
    </message>
    <message>
        <source>The table '%1' does not exist.</source>
        <translation>Die Tabelle '%1' existiert nicht.</translation>
    </message>
</context>
<context>
    <name>DatabaseStartup</name>
    <message>
        <source>There is no database at %1.

Create a new, empty database there?</source>
        <translation>Unter %1 gibt es keine Datenbank.

Dort eine neue, leere Datenbank anlegen?</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Änderung verwerfen</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>No Settings available !</source>
        <translation>Keine Einstellungen vorhanden!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Verein - Provinz</translation>
    </message>
    <message>
        <source>The password has %1 characters, and a race data file keeps only %2: the import asks for exactly those. Type a password of %2 characters.</source>
        <translation>Das Passwort hat %1 Zeichen, eine Flugdatei speichert aber nur %2: der Import verlangt genau diese. Geben Sie ein Passwort mit %2 Zeichen ein.</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>No password or not enough caracters entered</source>
        <translation>Kein Passwort oder zu wenige Zeichen eingegeben</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Mitgliedsnummer</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>%1 text cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 Text kann nicht wie eingegeben geschrieben werden: eine Flugdatei enthält nur die Zeichen westeuropäischer Sprachen, jedes andere Zeichen wird zu "?".
</translation>
    </message>
    <message>
        <source>%1 texts cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 Texte können nicht wie eingegeben geschrieben werden: eine Flugdatei enthält nur die Zeichen westeuropäischer Sprachen, jedes andere Zeichen wird zu "?".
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
        <translation>Das Passwort kann nicht wie eingegeben gespeichert werden: eine Flugdatei enthält nur die Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen. Wählen Sie ein Passwort aus diesen Zeichen.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the distance %4 m. Nothing was imported.</source>
        <translation>%1 ist beschädigt: Konstatierung %2 (Ring %3) nennt die Entfernung %4 m. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the velocity %4. Nothing was imported.</source>
        <translation>%1 ist beschädigt: Konstatierung %2 (Ring %3) nennt die Geschwindigkeit %4. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No valid paswoord in the file from %1</source>
        <translation>Kein gültiges Passwort in der Datei von %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Die Datei %1</translation>
    </message>
    <message>
        <source>%1 is not a race data file: it holds %2 bytes, fewer than the %3 of its header.</source>
        <translation>%1 ist keine Flugdatei: sie enthält %2 Bytes, weniger als die %3 ihres Kopfes.</translation>
    </message>
    <message>
        <source>%1 is incomplete: it holds %2 bytes where its counts of entered pigeons and clockings call for at least %3. Nothing was read from it.</source>
        <translation>%1 ist unvollständig: sie enthält %2 Bytes, ihre Zahlen der eingesetzten Tauben und Konstatierungen verlangen aber mindestens %3. Es wurde nichts daraus gelesen.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of entered pigeons.</source>
        <translation>%1 ist beschädigt: sie nennt %2 als Zahl der eingesetzten Tauben.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of clockings.</source>
        <translation>%1 ist beschädigt: sie nennt %2 als Zahl der Konstatierungen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: the system reported an error reading it.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: das System meldete einen Lesefehler.</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Keine Einstellungen in der Datenbank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No pigeons in the result !</source>
        <translation>Keine Tauben in der Preisliste!</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Die Teilnehmerzahl ist nicht eingegeben!</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogs</name>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Auswählen…</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Keine Einstellungen vorhanden!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Verein - Provinz</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Keine Preisflüge in der Datenbank</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Jet</name>
    <message>
        <source>a data page cannot be read</source>
        <translation>eine Datenseite kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a data page claims more rows than it can hold</source>
        <translation>eine Datenseite gibt mehr Zeilen an, als sie fassen kann</translation>
    </message>
    <message>
        <source>a moved row has no place it points to</source>
        <translation>eine verschobene Zeile hat kein Ziel</translation>
    </message>
    <message>
        <source>a moved row points outside its table</source>
        <translation>eine verschobene Zeile zeigt außerhalb ihrer Tabelle</translation>
    </message>
    <message>
        <source>a moved row cannot be found where it points</source>
        <translation>eine verschobene Zeile ist nicht dort, wohin sie zeigt</translation>
    </message>
    <message>
        <source>a moved row points round in a circle</source>
        <translation>eine verschobene Zeile zeigt im Kreis</translation>
    </message>
    <message>
        <source>a row cannot be split into its fields</source>
        <translation>eine Zeile lässt sich nicht in ihre Felder zerlegen</translation>
    </message>
    <message>
        <source>a row lacks one of its fields</source>
        <translation>einer Zeile fehlt eines ihrer Felder</translation>
    </message>
    <message>
        <source>a value lies outside its page</source>
        <translation>ein Wert liegt außerhalb seiner Seite</translation>
    </message>
    <message>
        <source>a long value lies on a page that cannot be read</source>
        <translation>ein langer Wert liegt auf einer Seite, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>a long value points to a row that is not there</source>
        <translation>ein langer Wert zeigt auf eine Zeile, die es nicht gibt</translation>
    </message>
    <message>
        <source>a long value has an empty part</source>
        <translation>ein langer Wert hat einen leeren Teil</translation>
    </message>
    <message>
        <source>a long value is shorter than its head says</source>
        <translation>ein langer Wert ist kürzer, als sein Kopf angibt</translation>
    </message>
    <message>
        <source>a long binary value cannot be read whole</source>
        <translation>ein langer Binärwert kann nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>a memo value claims to be longer than the whole file</source>
        <translation>ein Memo-Wert gibt an, länger als die ganze Datei zu sein</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>its definition claims %1 fields</source>
        <translation>die Definition nennt %1 Felder</translation>
    </message>
    <message>
        <source>its fields cannot be read</source>
        <translation>die Felder können nicht gelesen werden</translation>
    </message>
    <message>
        <source>a field has no name</source>
        <translation>ein Feld hat keinen Namen</translation>
    </message>
    <message>
        <source>two fields are named %1</source>
        <translation>zwei Felder heißen %1</translation>
    </message>
    <message>
        <source>its list of pages cannot be read</source>
        <translation>die Seitenliste kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its list of pages is of no known kind</source>
        <translation>die Seitenliste ist von unbekannter Art</translation>
    </message>
    <message>
        <source>its list of pages names a page that holds none</source>
        <translation>die Seitenliste nennt eine Seite, die keine Seitenliste ist</translation>
    </message>
    <message>
        <source>its definition cannot be read</source>
        <translation>die Definition kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it has no field %1</source>
        <translation>das Feld %1 fehlt</translation>
    </message>
    <message>
        <source>its fields are not of the kinds a catalogue has</source>
        <translation>die Felder sind nicht von der Art, die ein Katalog hat</translation>
    </message>
    <message>
        <source>an entry is of no known kind</source>
        <translation>ein Eintrag ist von unbekannter Art</translation>
    </message>
    <message>
        <source>an entry has no valid name or place</source>
        <translation>ein Eintrag hat keinen gültigen Namen oder Ort</translation>
    </message>
    <message>
        <source>its definition counts %1 but %2 could be read</source>
        <translation>die Definition zählt %1, aber %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>the table %1 shares its definition with another</source>
        <translation>die Tabelle %1 teilt ihre Definition mit einer anderen</translation>
    </message>
    <message>
        <source>%1: racepoint %2, fancier %3: a second distance %4 was left out; the first, %5, is kept.</source>
        <translation>%1: Auflassort %2, Züchter %3: eine zweite Entfernung %4 wurde ausgelassen; die erste, %5, bleibt erhalten.</translation>
    </message>
    <message>
        <source>its definition counts %1 but only %2 could be read</source>
        <translation>die Definition zählt %1, aber nur %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>its definition counts %1 but its pages show %2</source>
        <translation>die Definition zählt %1, aber die Seiten zeigen %2</translation>
    </message>
    <message>
        <source>%1 ID %2</source>
        <translation>%1 ID %2</translation>
    </message>
    <message>
        <source>%1: the latitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1: der Breitengrad %2 ist keine Koordinate; er wurde leer gelassen.</translation>
    </message>
    <message>
        <source>%1: the longitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1: der Längengrad %2 ist keine Koordinate; er wurde leer gelassen.</translation>
    </message>
    <message>
        <source>%1: the field %2 is not one of this program's; it is kept with its values.</source>
        <translation>%1: das Feld %2 gehört nicht zu diesem Programm; es bleibt mit seinen Werten erhalten.</translation>
    </message>
    <message>
        <source>%1: the fields %2 are not this program's; they are kept with their values.</source>
        <translation>%1: die Felder %2 gehören nicht zu diesem Programm; sie bleiben mit ihren Werten erhalten.</translation>
    </message>
    <message>
        <source>%1: the file has no field %2; it was added empty.</source>
        <translation>%1: der Datei fehlt das Feld %2; es wurde leer hinzugefügt.</translation>
    </message>
    <message>
        <source>%1: the file has no fields %2; they were added empty.</source>
        <translation>%1: der Datei fehlen die Felder %2; sie wurden leer hinzugefügt.</translation>
    </message>
    <message>
        <source>The table %1 is not one of this program's; it is kept as it is.</source>
        <translation>Die Tabelle %1 gehört nicht zu diesem Programm; sie bleibt unverändert erhalten.</translation>
    </message>
    <message>
        <source>its list of tables: %1</source>
        <translation>die Tabellenliste: %1</translation>
    </message>
    <message>
        <source>The table %1 is linked to another file, which holds its rows; it was not converted.</source>
        <translation>Die Tabelle %1 ist mit einer anderen Datei verknüpft, die ihre Zeilen enthält; sie wurde nicht umgewandelt.</translation>
    </message>
    <message>
        <source>the catalogue lists a table of that name twice</source>
        <translation>der Katalog führt eine Tabelle dieses Namens doppelt</translation>
    </message>
    <message>
        <source>the table %1: %2</source>
        <translation>die Tabelle %1: %2</translation>
    </message>
    <message>
        <source>The file has no table %1; it was created empty.</source>
        <translation>Der Datei fehlt die Tabelle %1; sie wurde leer angelegt.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: %2. Nothing was written and the file is unchanged.</source>
        <translation>Die Jet-Datei %1 kann nicht umgewandelt werden: %2. Es wurde nichts geschrieben, und die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The file %1 is not a Jet database.</source>
        <translation>Die Datei %1 ist keine Jet-Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 already exists; the converted database is only written to a new file.</source>
        <translation>Die Datei %1 existiert bereits; die umgewandelte Datenbank wird nur in eine neue Datei geschrieben.</translation>
    </message>
    <message>
        <source>The converted database cannot be written as %1: %2</source>
        <translation>Die umgewandelte Datenbank kann nicht als %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not whole (its length is not a number of pages; the file was cut off)</source>
        <translation>sie ist unvollständig (ihre Länge ist kein Vielfaches der Seitengröße; die Datei wurde abgeschnitten)</translation>
    </message>
    <message>
        <source>it is in the later ACE format and the Jet reader cannot open it; save it from Access as an .mdb file and convert that</source>
        <translation>sie liegt im neueren ACE-Format vor, das der Jet-Leser nicht öffnen kann; speichern Sie sie in Access als .mdb-Datei und wandeln Sie diese um</translation>
    </message>
    <message>
        <source>the Jet reader cannot open it</source>
        <translation>der Jet-Leser kann sie nicht öffnen</translation>
    </message>
    <message>
        <source>%1 (the file is damaged, or it is in a later ACE format the Jet reader does not know; saved from Access as an .mdb file it can be converted)</source>
        <translation>%1 (die Datei ist beschädigt oder liegt in einem neueren ACE-Format vor, das der Jet-Leser nicht kennt; in Access als .mdb-Datei gespeichert, kann sie umgewandelt werden)</translation>
    </message>
    <message>
        <source>%1 (the file is damaged)</source>
        <translation>%1 (die Datei ist beschädigt)</translation>
    </message>
    <message>
        <source>reading it took longer than %1 seconds, which a sound file of its size never does</source>
        <translation>das Lesen dauerte länger als %1 Sekunden, was bei einer intakten Datei dieser Größe nie vorkommt</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it (%1), or it needed more than %2 of memory</source>
        <translation>der Jet-Leser ist an ihr gescheitert (%1), oder er brauchte mehr als %2 Speicher</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it, or it needed more than %1 of memory</source>
        <translation>der Jet-Leser ist an ihr gescheitert, oder er brauchte mehr als %1 Speicher</translation>
    </message>
    <message>
        <source>reading it needed more than %1 of memory</source>
        <translation>das Lesen brauchte mehr als %1 Speicher</translation>
    </message>
    <message>
        <source>the conversion gave no account of what it did</source>
        <translation>die Umwandlung gab keine Auskunft darüber, was sie getan hat</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: it would be kept as %2, and that file already exists. Nothing was changed.</source>
        <translation>Die Jet-Datei %1 kann nicht umgewandelt werden: sie würde als %2 aufbewahrt, und diese Datei existiert bereits. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be renamed to %2: %3. Nothing was changed.</source>
        <translation>Die Jet-Datei %1 kann nicht in %2 umbenannt werden: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The converted database cannot take the name %1: %2. Nothing was changed.</source>
        <translation>Die umgewandelte Datenbank kann den Namen %1 nicht erhalten: %2. Es wurde nichts geändert.</translation>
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
        <translation>Beim Umwandeln wurde nichts verändert.
</translation>
    </message>
    <message>
        <source>This file holds none of the club tables (Fancier, Racepoints, Races, Clocks)</source>
        <translation>Diese Datei enthält keine der Vereinstabellen (Fancier, Racepoints, Races, Clocks)</translation>
    </message>
    <message>
        <source>its list of pages names pages that are not in the file</source>
        <translation>die Seitenliste nennt Seiten, die nicht in der Datei stehen</translation>
    </message>
    <message>
        <source>its list of pages names one map page twice</source>
        <translation>die Seitenliste nennt eine Listenseite zweimal</translation>
    </message>
    <message>
        <source>its page %1 cannot be read</source>
        <translation>ihre Seite %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named %3 by an entry of kind %4, which is not a table of this file</source>
        <translation>die Tabellendefinition auf Seite %1 (%2) wird von einem Eintrag der Art %4 %3 genannt, der keine Tabelle dieser Datei ist</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named by no entry as a table</source>
        <translation>die Tabellendefinition auf Seite %1 (%2) wird von keinem Eintrag als Tabelle genannt</translation>
    </message>
    <message>
        <source>the name of the table %1 is damaged (it is no valid name in the file's character set)</source>
        <translation>der Name der Tabelle %1 ist beschädigt (er ist kein gültiger Name im Zeichensatz der Datei)</translation>
    </message>
    <message>
        <source>the table %1 is marked as one of the file's own system tables, but not named as one (MSys...)</source>
        <translation>die Tabelle %1 ist als Systemtabelle der Datei markiert, trägt aber nicht den Namen einer solchen (MSys...)</translation>
    </message>
    <message>
        <source>the table %1 is named as one of the file's own system tables, but not marked as one</source>
        <translation>die Tabelle %1 trägt den Namen einer Systemtabelle der Datei, ist aber nicht als solche markiert</translation>
    </message>
    <message>
        <source>the table %1 is linked to another file, but marked or named as one of the file's own system tables</source>
        <translation>die Tabelle %1 ist mit einer anderen Datei verknüpft, aber als Systemtabelle der Datei markiert oder benannt</translation>
    </message>
    <message>
        <source>the table %1 is not one of this program's, but its name is so near that of the table %2, which the file lacks, that it may be damaged (if the name is meant, give the table another one in Access first)</source>
        <translation>die Tabelle %1 ist keine Tabelle dieses Programms, aber ihr Name liegt so nahe an dem der Tabelle %2, die in der Datei fehlt, dass er beschädigt sein kann (ist der Name so gewollt, geben Sie der Tabelle zuerst in Access einen anderen)</translation>
    </message>
</context>
<context>
    <name>JetConversion</name>
    <message>
        <source>Convert Jet Database</source>
        <translation>Jet-Datenbank umwandeln</translation>
    </message>
    <message>
        <source>The database was converted from %1. The Jet file is kept as %2.

%3</source>
        <translation>Die Datenbank wurde aus %1 umgewandelt. Die Jet-Datei bleibt als %2 erhalten.

%3</translation>
    </message>
    <message>
        <source>The file %1 is a Jet (Access) database. This program keeps its data in a database of its own.

Convert it now? The Jet file is kept unchanged as %2.</source>
        <translation>Die Datei %1 ist eine Jet-Datenbank (Access). Dieses Programm speichert seine Daten in einer eigenen Datenbank.

Jetzt umwandeln? Die Jet-Datei bleibt unverändert als %2 erhalten.</translation>
    </message>
    <message>
        <source>%1.

Convert %2 all the same?</source>
        <translation>%1.

%2 trotzdem umwandeln?</translation>
    </message>
    <message>
        <source>The file %1 was not converted and is unchanged. This program cannot work with a Jet database; it closes now.</source>
        <translation>Die Datei %1 wurde nicht umgewandelt und ist unverändert. Dieses Programm kann nicht mit einer Jet-Datenbank arbeiten; es wird jetzt beendet.</translation>
    </message>
    <message>
        <source>The file %1 could not be converted and is unchanged: %2</source>
        <translation>Die Datei %1 konnte nicht umgewandelt werden und ist unverändert: %2</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Live</name>
    <message>
        <source>No races yet.</source>
        <translation>Noch keine Preisflüge.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>Clocked</source>
        <translation>Konstatiert</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Ausgewertet</translation>
    </message>
    <message>
        <source>Race %1</source>
        <translation>Preisflug %1</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Live-Ergebnisse</translation>
    </message>
    <message>
        <source>The season's races, the latest first.</source>
        <translation>Die Preisflüge der Saison, der neueste zuerst.</translation>
    </message>
    <message>
        <source>The club's live race results: places and velocities as the clockings come in.</source>
        <translation>Live-Ergebnisse des Vereins: Plätze und Geschwindigkeiten, bei jeder Konstatierung aktualisiert.</translation>
    </message>
    <message>
        <source>Live result of %1 on %2: places and velocities as the clockings come in.</source>
        <translation>Live-Ergebnis von %1 am %2: Plätze und Geschwindigkeiten, bei jeder Konstatierung aktualisiert.</translation>
    </message>
    <message>
        <source>%1 entered</source>
        <translation>%1 eingesetzt</translation>
    </message>
    <message>
        <source>%1 clocked</source>
        <translation>%1 konstatiert</translation>
    </message>
    <message>
        <source>Fancier or ring</source>
        <translation>Züchter oder Ring</translation>
    </message>
    <message>
        <source>processed</source>
        <translation>ausgewertet</translation>
    </message>
    <message>
        <source>All races</source>
        <translation>Alle Preisflüge</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Flying time</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>No clockings yet.</source>
        <translation>Noch keine Konstatierungen.</translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Das bin ich</translation>
    </message>
    <message>
        <source>This is not me</source>
        <translation>Das bin ich nicht</translation>
    </message>
    <message>
        <source>No clocking matches the search.</source>
        <translation>Keine Konstatierung entspricht der Suche.</translation>
    </message>
    <message>
        <source>Top places</source>
        <translation>Erste Plätze</translation>
    </message>
    <message>
        <source>Latest arrivals</source>
        <translation>Letzte Ankünfte</translation>
    </message>
    <message>
        <source>The first %1 of %2 clockings. The search finds the others.</source>
        <translation>Die ersten %1 von %2 Konstatierungen. Die Suche findet die anderen.</translation>
    </message>
    <message>
        <source>%1 of %2 clockings shown; scroll down for more.</source>
        <translation>%1 von %2 Konstatierungen angezeigt; für weitere nach unten scrollen.</translation>
    </message>
    <message>
        <source>Live: updates as the clockings come in</source>
        <translation>Live: bei jeder Konstatierung aktualisiert</translation>
    </message>
    <message>
        <source>Connection lost — retrying</source>
        <translation>Verbindung unterbrochen — neuer Versuch</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>aktualisiert %1</translation>
    </message>
    <message>
        <source>%1 - Live results</source>
        <translation>%1 - Live-Ergebnisse</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Unter dieser Adresse gibt es nichts.</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle Tauben</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>Yearlings</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Cannot serve on %1:%2: the address is in use or not one of this machine's.</source>
        <translation>Bereitstellung auf %1:%2 nicht möglich: die Adresse ist belegt oder gehört nicht zu diesem Rechner.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The two-letter code of this translation's language (nl, fr, de), as a web page names it.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>Masterdata</name>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Ungültiges Flugdatum eingegeben (6 Ziffern erforderlich)!</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Flugdatum</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Ungültige Auflasszeit eingegeben (4 Ziffern erforderlich)!</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Auflasszeit</translation>
    </message>
    <message>
        <source>Invalid Over Night entered (6 digits required or '000000') !</source>
        <translation>Ungültige Nachtneutralisation eingegeben (6 Ziffern oder '000000' erforderlich)!</translation>
    </message>
    <message>
        <source> (Old Birds)</source>
        <translation> (Alttiere)</translation>
    </message>
    <message>
        <source>Old Birds</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source> (Yearlings)</source>
        <translation> (Jährige)</translation>
    </message>
    <message>
        <source> (Females)</source>
        <translation> (Weibchen)</translation>
    </message>
    <message>
        <source>Yearling birds</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source> (Young Birds)</source>
        <translation> (Jungtiere)</translation>
    </message>
    <message>
        <source>Youngsters</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Female Birds</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source> (All Birds)</source>
        <translation> (Alle Tauben)</translation>
    </message>
    <message>
        <source>%1: the stored latitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1: der gespeicherte Breitengrad %2 ist keine Koordinate; er gilt als unbekannt.</translation>
    </message>
    <message>
        <source>%1: the stored longitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1: der gespeicherte Längengrad %2 ist keine Koordinate; er gilt als unbekannt.</translation>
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
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>%1 typed distance differs from the computed one by more than 1 m:
</source>
        <translation>%1 eingegebene Entfernung weicht um mehr als 1 m von der berechneten ab:
</translation>
    </message>
    <message>
        <source>%1 typed distances differ from the computed ones by more than 1 m:
</source>
        <translation>%1 eingegebene Entfernungen weichen um mehr als 1 m von den berechneten ab:
</translation>
    </message>
    <message>
        <source>... and %1 more
</source>
        <translation>... und %1 weitere
</translation>
    </message>
    <message>
        <source>
Replace it with the computed distance?</source>
        <translation>
Möchten Sie sie durch die berechnete Entfernung ersetzen?</translation>
    </message>
    <message>
        <source>
Replace them with the computed distances?</source>
        <translation>
Möchten Sie sie durch die berechneten Entfernungen ersetzen?</translation>
    </message>
    <message>
        <source>Distances computed from coordinates
Added: %1
Kept: %2
Replaced: %3
Unchanged: %4
Skipped (no coordinates): %5
</source>
        <translation>Entfernungen aus Koordinaten berechnet
Hinzugefügt: %1
Behalten: %2
Ersetzt: %3
Unverändert: %4
Übersprungen (keine Koordinaten): %5
</translation>
    </message>
    <message>
        <source>Replaced, the stored distance differed by more than 1 m:
</source>
        <translation>Ersetzt, die gespeicherte Entfernung wich um mehr als 1 m ab:
</translation>
    </message>
    <message>
        <source>Kept, the stored distance differs by more than 1 m:
</source>
        <translation>Behalten, die gespeicherte Entfernung weicht um mehr als 1 m ab:
</translation>
    </message>
    <message>
        <source>%1 [%2] - %3: stored %4 m, computed %5 m</source>
        <translation>%1 [%2] - %3: gespeichert %4 m, berechnet %5 m</translation>
    </message>
    <message>
        <source>Line %1 of the coordinate file: %2</source>
        <translation>Zeile %1 der Koordinatendatei: %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field.</source>
        <translation>nach dem schließenden Anführungszeichen eines Feldes folgt Text.</translation>
    </message>
    <message>
        <source>a quote stands inside an unquoted field; quote the whole field and double the quote inside it.</source>
        <translation>ein Anführungszeichen steht in einem Feld ohne Anführungszeichen; setzen Sie das ganze Feld in Anführungszeichen und verdoppeln Sie das Anführungszeichen darin.</translation>
    </message>
    <message>
        <source>The coordinate file is empty: its first line must be %1.</source>
        <translation>Die Koordinatendatei ist leer: ihre erste Zeile muss %1 lauten.</translation>
    </message>
    <message>
        <source>the first line must be %1.</source>
        <translation>die erste Zeile muss %1 lauten.</translation>
    </message>
    <message>
        <source>three fields are needed (Licence, Latitude, Longitude), the line has %1.</source>
        <translation>drei Felder sind nötig (Licence, Latitude, Longitude), die Zeile hat %1.</translation>
    </message>
    <message>
        <source>no licence.</source>
        <translation>keine Mitgliedsnummer.</translation>
    </message>
    <message>
        <source>the licence %1 is given on line %2 already.</source>
        <translation>die Mitgliedsnummer %1 steht bereits in Zeile %2.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>The latitude [%1] is not a coordinate: write decimal degrees (50.856512) or degrees, minutes and seconds with N or S (50°51'23.4"N) !</source>
        <translation>Der Breitengrad [%1] ist keine Koordinate: schreiben Sie Dezimalgrad (50.856512) oder Grad, Minuten und Sekunden mit N oder S (50°51'23.4"N)!</translation>
    </message>
    <message>
        <source>The latitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>Der Breitengrad [%1] hat sowohl ein Vorzeichen als auch einen Halbkugel-Buchstaben: geben Sie nur eines davon an!</translation>
    </message>
    <message>
        <source>The latitude [%1] carries a hemisphere letter of the other axis; a latitude takes N or S !</source>
        <translation>Der Breitengrad [%1] trägt den Halbkugel-Buchstaben der anderen Achse; für den Breitengrad gilt N oder S!</translation>
    </message>
    <message>
        <source>The latitude [%1] lies outside -90 to 90 degrees !</source>
        <translation>Der Breitengrad [%1] liegt außerhalb von -90 bis 90 Grad!</translation>
    </message>
    <message>
        <source>The longitude [%1] is not a coordinate: write decimal degrees (4.352000) or degrees, minutes and seconds with E or W (4°21'7.2"E) !</source>
        <translation>Der Längengrad [%1] ist keine Koordinate: schreiben Sie Dezimalgrad (4.352000) oder Grad, Minuten und Sekunden mit E (Ost) oder W (4°21'7.2"E)!</translation>
    </message>
    <message>
        <source>The longitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>Der Längengrad [%1] hat sowohl ein Vorzeichen als auch einen Halbkugel-Buchstaben: geben Sie nur eines davon an!</translation>
    </message>
    <message>
        <source>The longitude [%1] carries a hemisphere letter of the other axis; a longitude takes E or W !</source>
        <translation>Der Längengrad [%1] trägt den Halbkugel-Buchstaben der anderen Achse; für den Längengrad gilt E (Ost) oder W!</translation>
    </message>
    <message>
        <source>The longitude [%1] lies outside -180 to 180 degrees !</source>
        <translation>Der Längengrad [%1] liegt außerhalb von -180 bis 180 Grad!</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Fancier: %1 (%2)</source>
        <translation>Züchter: %1 (%2)</translation>
    </message>
    <message>
        <source>Fancier: %1</source>
        <translation>Züchter: %1</translation>
    </message>
    <message>
        <source>Racepoint: %1</source>
        <translation>Auflassort: %1</translation>
    </message>
    <message>
        <source>%1, racepoint: %2</source>
        <translation>%1, Auflassort: %2</translation>
    </message>
    <message>
        <source>No distace entered !</source>
        <translation>Keine Entfernung eingegeben!</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>No Licence number entered !</source>
        <translation>Keine Mitgliedsnummer eingegeben!</translation>
    </message>
    <message>
        <source>The licence already exists in the database !</source>
        <translation>Die Mitgliedsnummer ist bereits in der Datenbank vorhanden!</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Mitgliedsnummer</translation>
    </message>
    <message>
        <source>Settings: club, province and the report titles</source>
        <translation>Einstellungen: Verein, Provinz und die Berichtstitel</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>Die Einstellungen finden Sie unter Extras</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Auflassorte</translation>
    </message>
    <message>
        <source>Distances from the lofts to the racepoints</source>
        <translation>Entfernungen von den Schlägen zu den Auflassorten</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Entfernungen</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Preisflüge</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Es gibt keinen Auflassort mit der ID %1!</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed !</source>
        <translation>Der Auflassort [%1] kann nicht entfernt werden!</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
No loft distances go with it.</source>
        <translation>Den Auflassort [%1] aus der Datenbank entfernen?
Es werden keine Schlagentfernungen mit entfernt.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distance goes with it.</source>
        <translation>Den Auflassort [%1] aus der Datenbank entfernen?
%2 Schlagentfernung wird mit entfernt.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distances go with it.</source>
        <translation>Den Auflassort [%1] aus der Datenbank entfernen?
%2 Schlagentfernungen werden mit entfernt.</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 race is released from it, and its clockings would lose their distances.%3</source>
        <translation>Der Auflassort [%1] kann nicht entfernt werden: %2 Preisflug wird dort aufgelassen, und seine Konstatierungen würden ihre Entfernungen verlieren.%3</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 races are released from it, and their clockings would lose their distances.%3</source>
        <translation>Der Auflassort [%1] kann nicht entfernt werden: %2 Preisflüge werden dort aufgelassen, und ihre Konstatierungen würden ihre Entfernungen verlieren.%3</translation>
    </message>
    <message>
        <source>No racepoint name entered !</source>
        <translation>Kein Name des Auflassorts eingegeben!</translation>
    </message>
    <message>
        <source>Basketing Date</source>
        <translation>Einsetzdatum</translation>
    </message>
    <message>
        <source>Invalid basketing date entered (6 digits required) !</source>
        <translation>Ungültiges Einsetzdatum eingegeben (6 Ziffern erforderlich)!</translation>
    </message>
    <message>
        <source>The racepoint %1 does not exist in the database !</source>
        <translation>Der Auflassort %1 existiert nicht in der Datenbank!</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Preisflug löschen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ?

(All pigeons entered will be removed as well !)</source>
        <translation>Möchten Sie den ausgewählten Preisflug aus der Datenbank löschen?

(Alle eingesetzten Tauben werden ebenfalls entfernt!)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte, which no text holds.</source>
        <translation>die Zeile enthält ein NUL-Byte, das in keinem Text vorkommt.</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters: "%2"</source>
        <translation>ein Feld ist länger als %1 Zeichen: „%2“</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Check Arrival Date or Date of Departure</source>
        <translation>Ankunftsdatum oder Auflassdatum prüfen</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>%1 birds cannot be stored as the number basketed: it must lie between 0 and %2.</source>
        <translation>%1 Tauben können nicht als Zahl der eingesetzten Tauben gespeichert werden: sie muss zwischen 0 und %2 liegen.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 clocking could not be computed (ID %2): a date or time is not valid or lies before the release. Its velocity is set to 0.</source>
        <translation>%1 Konstatierung konnte nicht berechnet werden (ID %2): ein Datum oder eine Uhrzeit ist ungültig oder liegt vor dem Auflass. Die Geschwindigkeit wird auf 0 gesetzt.</translation>
    </message>
    <message>
        <source>%1 clockings could not be computed (IDs %2): a date or time is not valid or lies before the release. Their velocity is set to 0.</source>
        <translation>%1 Konstatierungen konnten nicht berechnet werden (IDs %2): ein Datum oder eine Uhrzeit ist ungültig oder liegt vor dem Auflass. Die Geschwindigkeit wird auf 0 gesetzt.</translation>
    </message>
    <message>
        <source>%1, ring %2</source>
        <translation>%1, Ring %2</translation>
    </message>
    <message>
        <source>%1 clocking has no distance: its fancier has no distance from the race's racepoint (%2). Its distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 Konstatierung hat keine Entfernung: für ihren Züchter ist keine Entfernung vom Auflassort des Preisflugs gespeichert (%2). Entfernung und Geschwindigkeit bleiben 0, bis die Entfernung eingegeben und der Preisflug neu berechnet ist.</translation>
    </message>
    <message>
        <source>%1 clockings have no distance: their fanciers have no distance from the race's racepoint (%2). Their distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 Konstatierungen haben keine Entfernung: für ihre Züchter ist keine Entfernung vom Auflassort des Preisflugs gespeichert (%2). Entfernung und Geschwindigkeit bleiben 0, bis die Entfernung eingegeben und der Preisflug neu berechnet ist.</translation>
    </message>
    <message>
        <source>%1 failed and nothing was changed.
%2</source>
        <translation>„%1“ ist fehlgeschlagen, es wurde nichts geändert.
%2</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Preisflug löschen</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Auswertung zurücknehmen</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Preisflug wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Taubentabelle löschen</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Alle Auswertungen zurücknehmen</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle Flugdaten entfernen</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>die Kopie wurde nicht fertiggestellt (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1.
%2</source>
        <translation>Die Sicherung konnte nicht nach %1 geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Keine Einstellungen vorhanden!</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>No communication port chosen in the settings (COM 1 to COM 4) !</source>
        <translation>Keine Schnittstelle in den Einstellungen gewählt (COM 1 bis COM 4)!</translation>
    </message>
    <message>
        <source>No Driver Found !</source>
        <translation>Kein Treiber gefunden!</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisation</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Keine Einstellungen in der Datenbank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No points can be calculated: the prize percentage (the first two characters of "Validation" in the settings, now "%1") must be a number above 0.</source>
        <translation>Es können keine Punkte berechnet werden: das Preisverhältnis (die ersten zwei Zeichen von „Preisverhältnis (%)“ in den Einstellungen, jetzt „%1“) muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>There is no race %1 in the database.</source>
        <translation>Es gibt keinen Preisflug %1 in der Datenbank.</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Punkte berechnen</translation>
    </message>
    <message>
        <source>Race already processed</source>
        <translation>Preisflug bereits ausgewertet</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Ergebnis auswerten</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Preisflug archivieren</translation>
    </message>
    <message>
        <source>The race could not be archived: not every row was copied. Nothing was changed.</source>
        <translation>Der Preisflug konnte nicht archiviert werden: nicht alle Zeilen wurden kopiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No Pigeons for this category !</source>
        <translation>Keine Tauben für diese Kategorie!</translation>
    </message>
    <message>
        <source>General error in the Pigeon-Table !!</source>
        <translation>Allgemeiner Fehler in der Taubentabelle!!</translation>
    </message>
</context>
<context>
    <name>ProcessingDialogs</name>
    <message>
        <source>No Races in the database</source>
        <translation>Keine Preisflüge in der Datenbank</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>No Race entered</source>
        <translation>Kein Preisflug eingegeben</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>No valid set date in this clock race: "%1"</source>
        <translation>Kein gültiges Stelldatum in diesem Uhrflug: "%1"</translation>
    </message>
    <message>
        <source>No valid set time in this clock race: "%1"</source>
        <translation>Keine gültige Stellzeit in diesem Uhrflug: "%1"</translation>
    </message>
    <message>
        <source>No valid READOUT date in this clock race: "%1"</source>
        <translation>Kein gültiges Datum der Uhrauswertung in diesem Uhrflug: "%1"</translation>
    </message>
    <message>
        <source>No valid READOUT time in this clock race: "%1"</source>
        <translation>Keine gültige Zeit der Uhrauswertung in diesem Uhrflug: "%1"</translation>
    </message>
    <message>
        <source>No valid clock time at the READOUT in this clock race: "%1"</source>
        <translation>Keine gültige Uhrzeit bei der Uhrauswertung in diesem Uhrflug: "%1"</translation>
    </message>
    <message>
        <source>No READOUT for this clock !</source>
        <translation>Keine Uhrauswertung für diese Uhr!</translation>
    </message>
    <message>
        <source>READOUT before Departure time</source>
        <translation>Uhrauswertung vor der Auflasszeit</translation>
    </message>
    <message>
        <source>No READOUT for this race found, make one first</source>
        <translation>Keine Uhrauswertung für diesen Preisflug gefunden, führen Sie zuerst eine durch</translation>
    </message>
    <message>
        <source>Clocking time before Departure time for pigeon %1</source>
        <translation>Konstatierzeit vor der Auflasszeit bei Taube %1</translation>
    </message>
    <message>
        <source>No valid (clock) data in this clock !</source>
        <translation>Keine gültigen (Uhr-)Daten in dieser Uhr!</translation>
    </message>
    <message>
        <source>No valid (fancier) data in this clock !</source>
        <translation>Keine gültigen (Züchter-)Daten in dieser Uhr!</translation>
    </message>
    <message>
        <source>No valid (timer)data in this clock !</source>
        <translation>Keine gültigen (Zeit-)Daten in dieser Uhr!</translation>
    </message>
    <message>
        <source>No valid (pigeon)data in this clock !</source>
        <translation>Keine gültigen (Tauben-)Daten in dieser Uhr!</translation>
    </message>
    <message>
        <source>Clock already loaded</source>
        <translation>Uhr bereits eingelesen</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Result</source>
        <translation>Preisliste</translation>
    </message>
    <message>
        <source>%1 %2 %3 pigeons entered in the race, last update : %4</source>
        <translation>%1 %2 %3 Tauben im Preisflug eingesetzt, letzte Aktualisierung: %4</translation>
    </message>
    <message>
        <source>Freed at : %1:%2</source>
        <translation>Aufgelassen um: %1:%2</translation>
    </message>
    <message>
        <source>Pl. Fancier              Fan.ID   Club Prov Ring            Distance Brd Coef.Day A. F. T.    Speed</source>
        <extracomment>The captions over the page's fixed-width columns: each keeps its column's width.</extracomment>
        <translation>Pl. Züchter              Mitgl.Nr Ver. Prov Ring              Entf. Ein. Koef.Tag Flugzeit  Geschw.</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1</source>
        <translation>As-Tauben-Berechnung: %1</translation>
    </message>
    <message>
        <source>Total Birds : %1</source>
        <translation>Tauben gesamt: %1</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Breeder</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>ID-Fancier</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Taube</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Coëfficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Ace Pigeons</source>
        <translation>As-Tauben</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1</source>
        <translation>Meisterschaftsberechnung: %1</translation>
    </message>
    <message>
        <source>Total Fanciers : %1</source>
        <translation>Züchter gesamt: %1</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Tauben</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Page : %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Keine Einstellungen in der Datenbank!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Ein.</translation>
    </message>
    <message>
        <source>Coef.</source>
        <translation>Koef.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>A.F.T.</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Die Teilnehmerzahl ist nicht eingegeben!</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Preisliste</translation>
    </message>
    <message>
        <source>No category chosen: the number of participants is kept per category. Choose Old Birds, Yearlings, Young Birds or All Birds !</source>
        <translation>Keine Kategorie gewählt: die Teilnehmerzahl wird je Kategorie geführt. Wählen Sie Alttiere, Jährige, Jungtiere oder alle Tauben!</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message>
        <source>What the snapshot takes on the disk beyond the newer ones: snapshots share the parts of the database that did not change</source>
        <translation>Was die Momentaufnahme auf der Festplatte über die neueren hinaus belegt: Momentaufnahmen teilen sich die Teile der Datenbank, die sich nicht geändert haben</translation>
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
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>compression failed: %1</source>
        <translation>Komprimierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>compression failed: out of memory</source>
        <translation>Komprimierung fehlgeschlagen: zu wenig Speicher</translation>
    </message>
    <message>
        <source>the copy changed while it was compressed</source>
        <translation>die Kopie hat sich während der Komprimierung geändert</translation>
    </message>
    <message>
        <source>it does not start as a snapshot of this program does.</source>
        <translation>sie beginnt nicht so, wie eine Momentaufnahme dieses Programms beginnt.</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, and there is room for %2.</source>
        <translation>entpackt ergibt sie %1 Bytes, Platz ist für %2.</translation>
    </message>
    <message>
        <source>unpacking failed: out of memory</source>
        <translation>Entpacken fehlgeschlagen: zu wenig Speicher</translation>
    </message>
    <message>
        <source>it carries data after its end.</source>
        <translation>sie enthält Daten nach ihrem Ende.</translation>
    </message>
    <message>
        <source>its compressed data are damaged (%1).</source>
        <translation>ihre komprimierten Daten sind beschädigt (%1).</translation>
    </message>
    <message>
        <source>it unpacks to more than it recorded.</source>
        <translation>entpackt ergibt sie mehr, als sie verzeichnet.</translation>
    </message>
    <message>
        <source>the file ends early: it was cut short.</source>
        <translation>die Datei endet zu früh: sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>Nothing was changed: the snapshot that keeps a way back could not be written to %1, and without it the action does not run.
%2</source>
        <translation>Es wurde nichts geändert: die Momentaufnahme, die den Weg zurück sichert, konnte nicht nach %1 geschrieben werden, und ohne sie wird die Aktion nicht ausgeführt.
%2</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>die Kopie wurde nicht fertiggestellt (%1)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The snapshot of %1 (%2, %3) was dropped to keep the snapshots within their budget of %4.</source>
        <translation>Die Momentaufnahme von %1 (%2, %3) wurde verworfen, um die Momentaufnahmen innerhalb ihres Budgets von %4 zu halten.</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored; the database was left as it is.
%2</source>
        <translation>Die Momentaufnahme „%1“ ist beschädigt und kann nicht wiederhergestellt werden; die Datenbank bleibt unverändert.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it has no table '%2'.</source>
        <translation>Die Momentaufnahme „%1“ kann nicht wiederhergestellt werden: ihr fehlt die Tabelle '%2'.</translation>
    </message>
    <message>
        <source>The number of snapshots kept must be 1 to %1 !</source>
        <translation>Die Zahl der behaltenen Momentaufnahmen muss zwischen 1 und %1 liegen!</translation>
    </message>
    <message>
        <source>The number of days with snapshots kept must be 0 to %1 !</source>
        <translation>Die Zahl der Tage mit behaltenen Momentaufnahmen muss zwischen 0 und %1 liegen!</translation>
    </message>
    <message>
        <source>The size budget of the snapshots must be 1 to %1 MB, or automatic !</source>
        <translation>Das Größenbudget der Momentaufnahmen muss zwischen 1 und %1 MB liegen oder automatisch sein!</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget</source>
        <translation>%1 Momentaufnahme, %2 des Budgets von %3</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget</source>
        <translation>%1 Momentaufnahmen, %2 des Budgets von %3</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 Momentaufnahme, %2 des Budgets von %3 (doppelte Datenbankgröße)</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 Momentaufnahmen, %2 des Budgets von %3 (doppelte Datenbankgröße)</translation>
    </message>
    <message>
        <source>The snapshot "%1" was taken of the database %2, not of %3: it is not restored.</source>
        <translation>Die Momentaufnahme „%1“ stammt von der Datenbank %2, nicht von %3: sie wird nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be told to be of this database (%2): it is not restored.</source>
        <translation>Es lässt sich nicht feststellen, ob die Momentaufnahme „%1“ von dieser Datenbank (%2) stammt: sie wird nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>There is no snapshot named "%1".</source>
        <translation>Es gibt keine Momentaufnahme namens „%1“.</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored: %2 The database was left as it is.</source>
        <translation>Die Momentaufnahme „%1“ ist beschädigt und kann nicht wiederhergestellt werden: %2 Die Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it could not be unpacked to be checked. The database was left as it is.
%2</source>
        <translation>Die Momentaufnahme „%1“ kann nicht wiederhergestellt werden: sie ließ sich zur Prüfung nicht entpacken. Die Datenbank bleibt unverändert.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" could not be restored; the database was kept as it was.
%2</source>
        <translation>Die Momentaufnahme „%1“ konnte nicht wiederhergestellt werden; die Datenbank blieb unverändert.
%2</translation>
    </message>
    <message>
        <source>its block %1 is missing from the snapshots' folder.</source>
        <translation>ihr Block %1 fehlt im Ordner der Momentaufnahmen.</translation>
    </message>
    <message>
        <source>its block %1 does not hold what the snapshot lists.</source>
        <translation>ihr Block %1 enthält nicht, was die Momentaufnahme aufführt.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <translation>Prozess %1 (%2)</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>ein anderer Prozess</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots is not a regular file (it is a folder, a link or a device): the snapshots cannot be kept from other runs of the program. Remove it, and it is made anew.</source>
        <translation>Die Sperrdatei %1 der Momentaufnahmen ist keine reguläre Datei (sie ist ein Ordner, eine Verknüpfung oder ein Gerät): Die Momentaufnahmen können nicht vor anderen Programmläufen geschützt werden. Entfernen Sie sie; sie wird dann neu angelegt.</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots cannot be opened: %2</source>
        <translation>Die Sperrdatei %1 der Momentaufnahmen kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The snapshots' folder %1 was still in use by %2 after %3 s of waiting, and the waiting was given up.</source>
        <translation>Der Ordner der Momentaufnahmen %1 war nach %3 s Wartezeit noch von %2 belegt; das Warten wurde aufgegeben.</translation>
    </message>
    <message>
        <source>Waiting for the snapshots' folder %1, which %2 is using; giving up after %3 s.</source>
        <translation>Warten auf den Ordner der Momentaufnahmen %1, den %2 belegt; nach %3 s wird aufgegeben.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored now; the database was left as it is.
%2</source>
        <translation>Die Momentaufnahme „%1“ kann jetzt nicht wiederhergestellt werden; die Datenbank bleibt unverändert.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" records that it was taken at %2 before %3, not as its name says: it belongs to another snapshot and is not restored. The database was left as it is.</source>
        <translation>Die Momentaufnahme „%1“ verzeichnet, dass sie am %2 vor %3 aufgenommen wurde, nicht wie ihr Name sagt: Sie gehört zu einer anderen Momentaufnahme und wird nicht wiederhergestellt. Die Datenbank bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Delete race %1</source>
        <translation>Preisflug %1 löschen</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Preisflug löschen</translation>
    </message>
    <message>
        <source>Delete racepoint %1</source>
        <translation>Auflassort %1 löschen</translation>
    </message>
    <message>
        <source>Delete racepoint</source>
        <translation>Auflassort löschen</translation>
    </message>
    <message>
        <source>Delete result %1</source>
        <translation>Ergebnis %1 löschen</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Undo result processing of %1</source>
        <translation>Auswertung von %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Undo result processing</source>
        <translation>Auswertung zurücknehmen</translation>
    </message>
    <message>
        <source>Restore race %1</source>
        <translation>Preisflug %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restore race</source>
        <translation>Preisflug wiederherstellen</translation>
    </message>
    <message>
        <source>Archive race %1</source>
        <translation>Preisflug %1 archivieren</translation>
    </message>
    <message>
        <source>Archive race</source>
        <translation>Preisflug archivieren</translation>
    </message>
    <message>
        <source>Import race data of %1</source>
        <translation>Flugdaten von %1 importieren</translation>
    </message>
    <message>
        <source>Import race data</source>
        <translation>Flugdaten importieren</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1</source>
        <translation>Die Momentaufnahme vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restore a snapshot</source>
        <translation>Eine Momentaufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>Delete pigeon table</source>
        <translation>Taubentabelle löschen</translation>
    </message>
    <message>
        <source>Undo all result processing</source>
        <translation>Alle Auswertungen zurücknehmen</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle Flugdaten entfernen</translation>
    </message>
    <message>
        <source>Compute distances</source>
        <translation>Entfernungen berechnen</translation>
    </message>
    <message>
        <source>Import coordinates</source>
        <translation>Koordinaten importieren</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Es gibt nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>Redo is not possible: the database changed since the undo of &quot;%1&quot;.</source>
        <translation>Wiederholen ist nicht möglich: Die Datenbank hat sich geändert, seit „%1“ rückgängig gemacht wurde.</translation>
    </message>
    <message>
        <source>Undo is not possible: the database changed since &quot;%1&quot;.</source>
        <translation>Rückgängig machen ist nicht möglich: Die Datenbank hat sich seit „%1“ geändert.</translation>
    </message>
    <message>
        <source>Redo is not possible: the snapshot it restores is gone.</source>
        <translation>Wiederholen ist nicht möglich: Die Momentaufnahme, die es wiederherstellt, ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Undo is not possible: the snapshot taken before &quot;%1&quot; is gone.</source>
        <translation>Rückgängig machen ist nicht möglich: Die Momentaufnahme vor „%1“ ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>Window command line</name>
    <message>
        <source>The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra). A named file that does not exist is created only when the operator agrees.</source>
        <translation>Die zu verwendende Datenbankdatei (Standard: $ZEPHRA_DB, sonst zephra.mdb neben dem Programm, wenn dessen Ordner beschreibbar ist, sonst in ~/.local/share/Zephra). Eine angegebene Datei, die nicht existiert, wird nur mit Zustimmung des Benutzers angelegt.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>Zephra race calculator</source>
        <translation>Zephra Preisflugberechnung</translation>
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
        <translation>zephra: Geben Sie eine Datenbankdatei an, entweder als FILE oder mit --database</translation>
    </message>
    <message>
        <source>A database file to open (the same as --database), or a race data file (.rdt) to import into the database in use.</source>
        <translation>Eine zu öffnende Datenbankdatei (wie --database) oder eine Flugdatei (.rdt), die in die verwendete Datenbank importiert wird.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockReadoutScreen</name>
    <message>
        <source>Race key B</source>
        <translation>Flugschlüssel B</translation>
    </message>
    <message>
        <source>Race key A</source>
        <translation>Flugschlüssel A</translation>
    </message>
    <message>
        <source>Set date</source>
        <translation>Stelldatum</translation>
    </message>
    <message>
        <source>Read-out date</source>
        <translation>Auslesedatum</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>%1 is not a clock file that can be read.</source>
        <translation>%1 ist keine lesbare Uhrdatei.</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Preisflug </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Datum/Zeit </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Teilnehmer </translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Entfernung </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Clocking or Basketting</source>
        <translation>Konstatieren oder Einsetzen</translation>
    </message>
    <message>
        <source>Clocking or</source>
        <translation>Konstatieren oder</translation>
    </message>
    <message>
        <source>Basketting</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>View Clock</source>
        <translation>Uhr anzeigen</translation>
    </message>
    <message>
        <source>View Races in Clock</source>
        <translation>Flüge in der Uhr anzeigen</translation>
    </message>
    <message>
        <source>Add Pigeons</source>
        <translation>Tauben hinzufügen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Tauben zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Clocking from current clock</source>
        <translation>Konstatierung aus der aktuellen Uhr löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No Race entered</source>
        <translation>Kein Preisflug eingegeben</translation>
    </message>
    <message>
        <source>No Clocking - File selected</source>
        <translation>Keine Konstatierungsdatei ausgewählt</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Do you want to delete the current clockings ?</source>
        <translation>Möchten Sie die aktuellen Konstatierungen löschen?</translation>
    </message>
    <message>
        <source>Added from the clock: %1 entered pigeons and %2 clockings</source>
        <translation>Aus der Uhr hinzugefügt: %1 eingesetzte Tauben und %2 Konstatierungen</translation>
    </message>
    <message>
        <source>%1 clockings of clock %2 deleted</source>
        <translation>%1 Konstatierungen der Uhr %2 gelöscht</translation>
    </message>
    <message>
        <source>Clock &amp;file:</source>
        <translation>Uhr&amp;datei:</translation>
    </message>
    <message>
        <source>No clock file chosen</source>
        <translation>Keine Uhrdatei gewählt</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Choose a clock file (*.clk)</source>
        <translation>Eine Uhrdatei (*.clk) wählen</translation>
    </message>
    <message>
        <source>Clock file</source>
        <translation>Uhrdatei</translation>
    </message>
    <message>
        <source>Clock files (*.clk);;All files (*)</source>
        <translation>Uhrdateien (*.clk);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Races in the clock</source>
        <translation>Preisflüge in der Uhr</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Liste der Konstatierungen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockingScreen</name>
    <message>
        <source>Search ring or name</source>
        <translation>Ring oder Name suchen</translation>
    </message>
    <message>
        <source>Search ring, name, licence or club</source>
        <translation>Ring, Name, Mitgliedsnr. oder Verein suchen</translation>
    </message>
    <message>
        <source>Clocking</source>
        <translation>Konstatierung</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Preisflug </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Datum/Zeit </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Teilnehmer </translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Entfernung </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Datum/Zeit der Uhr </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle Tauben</translation>
    </message>
    <message>
        <source>+/- Sec</source>
        <translation>+/- Sek.</translation>
    </message>
    <message>
        <source>Speed m/min</source>
        <translation>Geschw. m/min</translation>
    </message>
    <message>
        <source>Add Pigeon</source>
        <translation>Taube hinzufügen</translation>
    </message>
    <message>
        <source>Add Pigeon to List</source>
        <translation>Taube zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Edit Result</source>
        <translation>Ergebnis bearbeiten</translation>
    </message>
    <message>
        <source>Edit Selected Pigeon data</source>
        <translation>Daten der ausgewählten Taube bearbeiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete Result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Delete Selected Pigeon</source>
        <translation>Ausgewählte Taube löschen</translation>
    </message>
    <message>
        <source>Fancier Birds</source>
        <translation>Tauben des Züchters</translation>
    </message>
    <message>
        <source>Switch between fancier birds and complete race result</source>
        <translation>Zwischen den Tauben des Züchters und der ganzen Preisliste wechseln</translation>
    </message>
    <message>
        <source>Print Fancier</source>
        <translation>Züchter drucken</translation>
    </message>
    <message>
        <source>Print the race result</source>
        <translation>Die Preisliste drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit Clocking</source>
        <translation>Konstatierung schließen</translation>
    </message>
    <message>
        <source>Club-ID</source>
        <translation>Vereinsnr.</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Race Result</source>
        <translation>Preisliste</translation>
    </message>
    <message>
        <source>Print Result</source>
        <translation>Preisliste drucken</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Datum/Zeit der Konstatierung ungültig, bitte prüfen!</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Do you want to delete the selected result ?</source>
        <translation>Möchten Sie das ausgewählte Ergebnis löschen?</translation>
    </message>
    <message>
        <source>You have to fill in the number of participants first</source>
        <translation>Sie müssen zuerst die Teilnehmerzahl eingeben</translation>
    </message>
    <message>
        <source>Clocking added: %1, %2</source>
        <translation>Konstatierung hinzugefügt: %1, %2</translation>
    </message>
    <message>
        <source>Race %1 updated</source>
        <translation>Preisflug %1 aktualisiert</translation>
    </message>
    <message>
        <source>Result saved: %1</source>
        <translation>Ergebnis gespeichert: %1</translation>
    </message>
    <message>
        <source>Result deleted: %1</source>
        <translation>Ergebnis gelöscht: %1</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Liste der Konstatierungen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::DistanceScreen</name>
    <message>
        <source>Distances</source>
        <translation>Entfernungen</translation>
    </message>
    <message>
        <source>Type the distance in metres; Enter moves to the next racepoint</source>
        <translation>Geben Sie die Entfernung in Metern ein; Eingabe springt zum nächsten Auflassort</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Distances</source>
        <translation>Entfernungen schließen</translation>
    </message>
    <message>
        <source>Compute from coordinates</source>
        <translation>Aus Koordinaten berechnen</translation>
    </message>
    <message>
        <source>Compute the distances of the selected fancier, or of all, from the coordinates of the lofts and racepoints</source>
        <translation>Die Entfernungen des ausgewählten Züchters oder aller Züchter aus den Koordinaten der Schläge und Auflassorte berechnen</translation>
    </message>
    <message>
        <source>Distance saved: %1 m from %2</source>
        <translation>Entfernung gespeichert: %1 m ab %2</translation>
    </message>
    <message>
        <source>Distance from %1 removed</source>
        <translation>Entfernung ab %1 gelöscht</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Liste der Züchter</translation>
    </message>
    <message>
        <source>Distances of the chosen fancier</source>
        <translation>Entfernungen des gewählten Züchters</translation>
    </message>
    <message>
        <source>Compute the distances of %1 only, or of every fancier?</source>
        <translation>Nur die Entfernungen von %1 berechnen oder die jedes Züchters?</translation>
    </message>
    <message>
        <source>&amp;This fancier</source>
        <translation>&amp;Dieser Züchter</translation>
    </message>
    <message>
        <source>&amp;Every fancier</source>
        <translation>&amp;Jeder Züchter</translation>
    </message>
</context>
<context>
    <name>zephra::gui::EditClockingDialog</name>
    <message>
        <source>Edit Clocking Data</source>
        <translation>Konstatierung bearbeiten</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>All Birds</source>
        <translation>Alle Tauben</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Datum/Zeit der Uhr </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Änderung verwerfen</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Datum/Zeit der Konstatierung ungültig, bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Flugdateien (*.rdt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Änderung verwerfen</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Flugdaten exportieren</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>%1
Write the file all the same?</source>
        <translation>%1
Die Datei trotzdem schreiben?</translation>
    </message>
    <message>
        <source>%1 entered pigeons and %2 clockings written to %3</source>
        <translation>%1 eingesetzte Tauben und %2 Konstatierungen nach %3 geschrieben</translation>
    </message>
    <message>
        <source>Race data written to %1</source>
        <translation>Flugdaten nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>zephra::gui::FancierScreen</name>
    <message>
        <source>Search licence, name, city or club</source>
        <translation>Mitgliedsnr., Name, Ort oder Verein suchen</translation>
    </message>
    <message>
        <source>Double-click or press Enter to show the fancier</source>
        <translation>Doppelklick oder Eingabetaste zeigt den Züchter an</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registriernummer</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Mitgliedsnummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Federation</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>National Code</source>
        <translation>Nationalitätscode</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown</source>
        <translation>Dezimalgrad oder Grad, Minuten und Sekunden mit dem Halbkugel-Buchstaben; leer, wenn unbekannt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Fanciers</source>
        <translation>Züchter schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Fancier</source>
        <translation>Züchter suchen</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Fancier %1 saved</source>
        <translation>Züchter %1 gespeichert</translation>
    </message>
    <message>
        <source>Save over %1 (%2), or add %3 as a new fancier?</source>
        <translation>%1 (%2) überschreiben oder %3 als neuen Züchter hinzufügen?</translation>
    </message>
    <message>
        <source>&amp;Add as new</source>
        <translation>Als &amp;neu hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save over</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Liste der Züchter</translation>
    </message>
</context>
<context>
    <name>zephra::gui::Help</name>
    <message>
        <source>The manual is not installed: it comes with the package zephra, in /usr/share/doc/zephra/manual.</source>
        <translation>Das Handbuch ist nicht installiert: Es gehört zum Paket zephra, in /usr/share/doc/zephra/manual.</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>Go to the field or press the button of that letter</source>
        <translation>Zum Feld oder zur Schaltfläche dieses Buchstabens gehen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next field, previous field</source>
        <translation>Nächstes Feld, vorheriges Feld</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Save the fancier, add the pigeon, open the row</source>
        <translation>Den Züchter speichern, die Taube hinzufügen, die Zeile öffnen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Empty the search box; in a form, put back what is stored</source>
        <translation>Das Suchfeld leeren; in einem Formular das Gespeicherte zurückholen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>From a search box to the rows it found</source>
        <translation>Von einem Suchfeld zu den gefundenen Zeilen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ImportDialog</name>
    <message>
        <source>Race data files (*.rdt);;All files (*)</source>
        <translation>Flugdateien (*.rdt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(keine gewählt)</translation>
    </message>
    <message>
        <source>Add Pigeons</source>
        <translation>Tauben hinzufügen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Tauben zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Flugdaten importieren</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Added from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings</source>
        <translation>Aus %1 hinzugefügt: %2 Züchter, %3 Entfernungen, %4 eingesetzte Tauben und %5 Konstatierungen</translation>
    </message>
    <message>
        <source>Race data added from %1</source>
        <translation>Flugdaten aus %1 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>zephra::gui::LiveResultsDialog</name>
    <message>
        <source>Live results on the network</source>
        <translation>Live-Ergebnisse im Netzwerk</translation>
    </message>
    <message>
        <source>The club's network (every phone on it)</source>
        <translation>Das Vereinsnetzwerk (jedes Telefon darin)</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Nur dieser Computer</translation>
    </message>
    <message>
        <source>Publish on</source>
        <translation>Veröffentlichen in</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Die Live-Ergebnisse sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>Serving live results on:</source>
        <translation>Live-Ergebnisse werden bereitgestellt unter:</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MainWindow</name>
    <message>
        <source>Open Database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Databases (*.mdb *.db);;All files (*)</source>
        <translation>Datenbanken (*.mdb *.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>Convert Jet Database</source>
        <translation>Jet-Datenbank umwandeln</translation>
    </message>
    <message>
        <source>Jet databases (*.mdb);;All files (*)</source>
        <translation>Jet-Datenbanken (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New database…</source>
        <translation>&amp;Neue Datenbank…</translation>
    </message>
    <message>
        <source>&amp;Open database…</source>
        <translation>Datenbank ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Recent databases</source>
        <translation>&amp;Zuletzt verwendete Datenbanken</translation>
    </message>
    <message>
        <source>&amp;Convert Jet database…</source>
        <translation>Jet-Datenbank &amp;umwandeln…</translation>
    </message>
    <message>
        <source>Make a &amp;backup…</source>
        <translation>&amp;Sicherung erstellen…</translation>
    </message>
    <message>
        <source>&amp;Snapshots…</source>
        <translation>&amp;Momentaufnahmen…</translation>
    </message>
    <message>
        <source>&amp;Print result…</source>
        <translation>Preisliste &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Preisflug</translation>
    </message>
    <message>
        <source>&amp;Clocking</source>
        <translation>&amp;Konstatierung</translation>
    </message>
    <message>
        <source>Clock &amp;read-out</source>
        <translation>&amp;Uhrauswertung</translation>
    </message>
    <message>
        <source>&amp;Export race data…</source>
        <translation>Flugdaten &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import race data…</source>
        <translation>Flugdaten &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;HTML page…</source>
        <translation>&amp;HTML-Seite…</translation>
    </message>
    <message>
        <source>&amp;Live results on the network…</source>
        <translation>&amp;Live-Ergebnisse im Netzwerk…</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Stammdaten</translation>
    </message>
    <message>
        <source>&amp;Fanciers</source>
        <translation>&amp;Züchter</translation>
    </message>
    <message>
        <source>Race&amp;points</source>
        <translation>&amp;Auflassorte</translation>
    </message>
    <message>
        <source>&amp;Distances</source>
        <translation>&amp;Entfernungen</translation>
    </message>
    <message>
        <source>&amp;Races</source>
        <translation>&amp;Preisflüge</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Tools screen</source>
        <translation>&amp;Extras-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Zephra</source>
        <translation>Ü&amp;ber Zephra</translation>
    </message>
    <message>
        <source>Race: %1</source>
        <translation>Preisflug: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Unter %1 gibt es keine Datenbank.</translation>
    </message>
    <message>
        <source>%1 is no Jet database; it needs no conversion.</source>
        <translation>%1 ist keine Jet-Datenbank; sie muss nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Momentaufnahme wiederhergestellt</translation>
    </message>
    <message>
        <source>Zephra %1

Race calculator for pigeon-racing clubs and federations.

Licence: GPL-3.0-or-later
Database: %2

Qt %3, SQLite %4</source>
        <translation>Zephra %1

Preisflugberechnung für Brieftaubenvereine und -verbände.

Lizenz: GPL-3.0-or-later
Datenbank: %2

Qt %3, SQLite %4</translation>
    </message>
    <message>
        <source>About Zephra</source>
        <translation>Über Zephra</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Auflassorte</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Entfernungen</translation>
    </message>
    <message>
        <source>Distance to the racepoint</source>
        <translation>Entfernung zum Auflassort</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Preisflüge</translation>
    </message>
    <message>
        <source>Clocking</source>
        <translation>Konstatierung</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>First steps on a new database:
%1</source>
        <translation>Erste Schritte mit einer neuen Datenbank:
%1</translation>
    </message>
    <message>
        <source>No Racepoints entered</source>
        <translation>Keine Auflassorte eingegeben</translation>
    </message>
    <message>
        <source>No Races entered</source>
        <translation>Keine Preisflüge eingegeben</translation>
    </message>
    <message>
        <source>No proper settings entered</source>
        <translation>Keine gültigen Einstellungen eingegeben</translation>
    </message>
    <message>
        <source>Zephran Fedration Race Calculator</source>
        <translation>Zephra Preisflugberechnung für Verbände</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>Die Einstellungen finden Sie unter Extras</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Put the database back as it was before &quot;%1&quot;</source>
        <translation>Die Datenbank in den Zustand vor „%1“ zurückversetzen</translation>
    </message>
    <message>
        <source>Do &quot;%1&quot; again</source>
        <translation>„%1“ erneut ausführen</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>&amp;Publish to website…</source>
        <translation>Auf &amp;Website veröffentlichen…</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MissingDistanceDialog</name>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Unknown distance for this fancier enter now</source>
        <translation>Unbekannte Entfernung für diesen Züchter, bitte jetzt eingeben</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Änderung verwerfen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisation</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Overnight Start</source>
        <translation>Neutralisation ab</translation>
    </message>
    <message>
        <source>Overnight End </source>
        <translation>Neutralisation bis </translation>
    </message>
    <message>
        <source>Club ID</source>
        <translation>Vereinsnr.</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Overnight correction applied to %1</source>
        <translation>Nachtneutralisation auf %1 angewendet</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PigeonCountDialog</name>
    <message>
        <source>Counting Pigeons</source>
        <translation>Tauben zählen</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Count Pigeons</source>
        <translation>Tauben zählen</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Tauben zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pigeons counted for %1</source>
        <translation>Tauben für %1 gezählt</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceDialog</name>
    <message>
        <source>DDMMYY</source>
        <translation>TTMMJJ</translation>
    </message>
    <message>
        <source>HHMM</source>
        <translation>HHMM</translation>
    </message>
    <message>
        <source>HHMMSS; empty or 000000 for none</source>
        <translation>HHMMSS; leer oder 000000 für keine</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>New / Edit Race</source>
        <translation>Preisflug neu / bearbeiten</translation>
    </message>
    <message>
        <source>Race Point </source>
        <translation>Auflassort </translation>
    </message>
    <message>
        <source>Basket. Date </source>
        <translation>Einsetzdatum </translation>
    </message>
    <message>
        <source>Race Date </source>
        <translation>Flugdatum </translation>
    </message>
    <message>
        <source>Race Time </source>
        <translation>Auflasszeit </translation>
    </message>
    <message>
        <source>Over Night Start</source>
        <translation>Neutralisation ab</translation>
    </message>
    <message>
        <source>Over Night End</source>
        <translation>Neutralisation bis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Preisflüge</translation>
    </message>
    <message>
        <source>Race %1 (%2) saved</source>
        <translation>Preisflug %1 (%2) gespeichert</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Auflassort oder Datum suchen</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Preisflüge</translation>
    </message>
    <message>
        <source>Cancel Races</source>
        <translation>Preisflüge schließen</translation>
    </message>
    <message>
        <source>New Race</source>
        <translation>Neuer Preisflug</translation>
    </message>
    <message>
        <source>Edit Race</source>
        <translation>Preisflug bearbeiten</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Preisflug löschen</translation>
    </message>
    <message>
        <source>Race %1 (%2) deleted</source>
        <translation>Preisflug %1 (%2) gelöscht</translation>
    </message>
    <message>
        <source>List of races</source>
        <translation>Liste der Preisflüge</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointDialog</name>
    <message>
        <source>Racepoint</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Name of the racepoint; Enter saves, Escape cancels</source>
        <translation>Name des Auflassorts; Eingabe speichert, Esc bricht ab</translation>
    </message>
    <message>
        <source>Name of the racepoint:</source>
        <translation>Name des Auflassorts:</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Auflassorte</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown. Enter saves, Escape cancels</source>
        <translation>Dezimalgrad oder Grad, Minuten und Sekunden mit dem Halbkugel-Buchstaben; leer, wenn unbekannt. Eingabe speichert, Esc bricht ab</translation>
    </message>
    <message>
        <source>Racepoint %1 saved</source>
        <translation>Auflassort %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointScreen</name>
    <message>
        <source>Racepoints</source>
        <translation>Auflassorte</translation>
    </message>
    <message>
        <source>Cancel Racepoints</source>
        <translation>Auflassorte schließen</translation>
    </message>
    <message>
        <source>New Racepoint</source>
        <translation>Neuer Auflassort</translation>
    </message>
    <message>
        <source>Edit Racepoint</source>
        <translation>Auflassort bearbeiten</translation>
    </message>
    <message>
        <source>Delete Racepoint</source>
        <translation>Auflassort löschen</translation>
    </message>
    <message>
        <source>Racepoint %1 deleted</source>
        <translation>Auflassort %1 gelöscht</translation>
    </message>
    <message>
        <source>List of racepoints</source>
        <translation>Liste der Auflassorte</translation>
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
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Züchter</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Taube</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>h</translation>
    </message>
    <message>
        <source>F</source>
        <translation>m</translation>
    </message>
    <message>
        <source>T</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschw.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webseiten (*.htm)</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Änderung verwerfen</translation>
    </message>
    <message>
        <source>Internet File Generator</source>
        <translation>Internet-Dateigenerator</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Alle Tauben</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File name :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>No Filename entered !</source>
        <translation>Kein Dateiname eingegeben!</translation>
    </message>
    <message>
        <source>Internet Generator</source>
        <translation>Internet-Generator</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Kein Preisflug ausgewählt</translation>
    </message>
    <message>
        <source>HTML page written to %1</source>
        <translation>HTML-Seite nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The new language applies when Zephra is started again.</source>
        <translation>Die neue Sprache gilt nach einem Neustart von Zephra.</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Preisverhältnis (%)</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Verein - Nr.</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Keine Einstellungen in der Datenbank!</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; empty for twice the database's size</source>
        <translation>Wie viele Megabyte die Momentaufnahmen zusammen belegen dürfen, die neueste bleibt immer erhalten; leer für die doppelte Größe der Datenbank</translation>
    </message>
    <message>
        <source>Snapshot budget (MB)</source>
        <translation>Budget Momentaufnahmen (MB)</translation>
    </message>
    <message>
        <source>The prize percentage: the share of the basketed pigeons that wins a prize (its first two characters, &quot;25&quot; for 25 %)</source>
        <translation>Das Preisverhältnis: der Anteil der eingesetzten Tauben, der einen Preis gewinnt (die ersten zwei Zeichen, „25“ für 25 %)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SnapshotDialog</name>
    <message>
        <source>Restore Snapshot</source>
        <translation>Momentaufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Momentaufnahmen</translation>
    </message>
    <message>
        <source>Taken before every action that removes data, in %1</source>
        <translation>Vor jeder Aktion angelegt, die Daten entfernt, in %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the database back to the chosen snapshot</source>
        <translation>Die Datenbank auf die gewählte Momentaufnahme zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the snapshots</source>
        <translation>Momentaufnahmen schließen</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot of %1 (%2) ?

(The data as they are now are kept as a snapshot first.)</source>
        <translation>Möchten Sie die Datenbank auf die Momentaufnahme von %1 (%2) zurücksetzen?

(Die Daten, wie sie jetzt sind, werden vorher als Momentaufnahme gesichert.)</translation>
    </message>
    <message>
        <source>The database has been put back to the snapshot of %1.</source>
        <translation>Die Datenbank wurde auf die Momentaufnahme von %1 zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::StartScreen</name>
    <message>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <source>Race calculator for clubs and federations</source>
        <translation>Preisflugberechnung für Vereine und Verbände</translation>
    </message>
    <message>
        <source>Made by the Zephra team</source>
        <translation>Erstellt vom Zephra-Team</translation>
    </message>
    <message>
        <source>Exact to the second, from basket to result</source>
        <translation>Sekundengenau, vom Einsetzen bis zur Preisliste</translation>
    </message>
</context>
<context>
    <name>zephra::gui::TextInputDialog</name>
    <message>
        <source>Search Fancier</source>
        <translation>Züchter suchen</translation>
    </message>
    <message>
        <source>First letters of the name; Enter searches, Escape cancels</source>
        <translation>Anfangsbuchstaben des Namens; Eingabe sucht, Esc bricht ab</translation>
    </message>
    <message>
        <source>Name of the fancier (its first letters will do):</source>
        <translation>Name des Züchters (die Anfangsbuchstaben genügen):</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ToolsScreen</name>
    <message>
        <source>%1: done for %2</source>
        <translation>%1: erledigt für %2</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1: erledigt</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Sicherung nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Momentaufnahme wiederhergestellt</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Make a Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Database (*.mdb);;All files (*)</source>
        <translation>Datenbank (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Preisflug löschen</translation>
    </message>
    <message>
        <source>Delete the race from the database</source>
        <translation>Den Preisflug aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Ergebnis auswerten</translation>
    </message>
    <message>
        <source>Process the selected file in to the results database</source>
        <translation>Die ausgewählte Datei in die Ergebnisdatenbank übernehmen</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Preisflug archivieren</translation>
    </message>
    <message>
        <source>Archive the selected race</source>
        <translation>Den ausgewählten Preisflug archivieren</translation>
    </message>
    <message>
        <source>Count Pigeons</source>
        <translation>Tauben zählen</translation>
    </message>
    <message>
        <source>Write the pigeons in the pigeon table</source>
        <translation>Die Tauben in die Taubentabelle schreiben</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Auswertung zurücknehmen</translation>
    </message>
    <message>
        <source>Remove the data of the selected race</source>
        <translation>Die Daten des ausgewählten Preisflugs entfernen</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Preisflug wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the race</source>
        <translation>Den Preisflug wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Taubentabelle löschen</translation>
    </message>
    <message>
        <source>Delete the entire Pigeon table</source>
        <translation>Die ganze Taubentabelle löschen</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Alle Auswertungen zurücknehmen</translation>
    </message>
    <message>
        <source>Print Ace Pigeons</source>
        <translation>As-Tauben drucken</translation>
    </message>
    <message>
        <source>Print the Ace Pigeons list</source>
        <translation>Die As-Tauben-Liste drucken</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Alle Flugdaten entfernen</translation>
    </message>
    <message>
        <source>Deleting all race files from the database</source>
        <translation>Alle Flugdaten aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Punkte berechnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start Corvex Driver</source>
        <translation>Corvex-Treiber starten</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Flugdaten exportieren</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Flugdaten importieren</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Create Internet File</source>
        <translation>Internetdatei erstellen</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Nachtneutralisation</translation>
    </message>
    <message>
        <source>Vuzovurivadora - Tools</source>
        <translation>Vuzovurivadora - Extras</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Preisflug</translation>
    </message>
    <message>
        <source>Snapshots…</source>
        <translation>Momentaufnahmen…</translation>
    </message>
    <message>
        <source>The snapshots taken before destructive actions; restore one</source>
        <translation>Die vor löschenden Aktionen angelegten Momentaufnahmen; eine davon wiederherstellen</translation>
    </message>
    <message>
        <source>Live results on the network…</source>
        <translation>Live-Ergebnisse im Netzwerk…</translation>
    </message>
    <message>
        <source>Publish the results on the club's network while the clocks come in</source>
        <translation>Die Ergebnisse im Vereinsnetzwerk veröffentlichen, während die Uhren eintreffen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Tools</source>
        <translation>Extras schließen</translation>
    </message>
    <message>
        <source>Ace pigeon - Calculation</source>
        <translation>As-Tauben-Berechnung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alttiere</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Jährige</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jungtiere</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Ace Pigeon</source>
        <translation>As-Taube</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Best out of</source>
        <translation>Beste aus</translation>
    </message>
    <message>
        <source>Number of Pigeons</source>
        <translation>Anzahl Tauben</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Keine Preisflüge in der Datenbank</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Möchten Sie den ausgewählten Preisflug löschen?</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Möchten Sie die Auswertung des ausgewählten Preisflugs zurücknehmen?</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Möchten Sie den Preisflug wiederherstellen?</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Möchten Sie alle Tauben aus der Taubentabelle und der Ergebnisliste entfernen?</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Möchten Sie alle Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Möchten Sie alle Flugdaten entfernen?</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>Driver not found !</source>
        <translation>Treiber nicht gefunden!</translation>
    </message>
    <message>
        <source>The backup has been written to %1</source>
        <translation>Die Sicherung wurde nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Anzahl der Tauben nicht eingegeben!</translation>
    </message>
    <message>
        <source>Close the standings</source>
        <translation>Die Wertung schließen</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>%1 is no address to publish to: %2</source>
        <translation>%1 ist keine Adresse zum Veröffentlichen: %2</translation>
    </message>
    <message>
        <source>it cannot be read as an address</source>
        <translation>sie kann nicht als Adresse gelesen werden</translation>
    </message>
    <message>
        <source>FTP sends the password unencrypted; use sftp:// or ftps://, or allow it with --insecure-ftp</source>
        <translation>FTP sendet das Passwort unverschlüsselt; verwenden Sie sftp:// oder ftps:// oder erlauben Sie es mit --insecure-ftp</translation>
    </message>
    <message>
        <source>it must start with sftp://, ftps://, ftp:// or https:// (WebDAV)</source>
        <translation>sie muss mit sftp://, ftps://, ftp:// oder https:// (WebDAV) beginnen</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>sie nennt keinen Host</translation>
    </message>
    <message>
        <source>it has a query or a fragment</source>
        <translation>sie enthält eine Abfrage oder ein Fragment</translation>
    </message>
    <message>
        <source>its folder climbs out with &quot;..&quot;</source>
        <translation>ihr Ordner steigt mit &quot;..&quot; nach oben</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The network library cannot start.</source>
        <translation>Die Netzwerkbibliothek kann nicht starten.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (it now shows %2); this may be an attack, so nothing was sent. If the host's key was really changed, remove its old key from %3.</source>
        <translation>Der Hostschlüssel von %1 hat sich geändert (jetzt %2); dies kann ein Angriff sein, daher wurde nichts gesendet. Wenn der Schlüssel des Hosts wirklich geändert wurde, entfernen Sie den alten Schlüssel aus %3.</translation>
    </message>
    <message>
        <source>The host %1 is not known: its key has the fingerprint %2. If this is your host's key, accept it once with --accept-host-key %2 (it is added to %3).</source>
        <translation>Der Host %1 ist nicht bekannt: Sein Schlüssel hat den Fingerabdruck %2. Wenn dies der Schlüssel Ihres Hosts ist, nehmen Sie ihn einmalig mit --accept-host-key %2 an (er wird %3 hinzugefügt).</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 is no file of the site</source>
        <translation>%1 ist keine Datei der Website</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Senden von %1</translation>
    </message>
    <message>
        <source>Renaming %1 into place</source>
        <translation>Umbenennen von %1 an seinen Platz</translation>
    </message>
    <message>
        <source>%1 failed: the host answered %2</source>
        <translation>%1 fehlgeschlagen: Der Host antwortete %2</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinden mit %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PublishDialog</name>
    <message>
        <source>sftp://example.org</source>
        <translation>sftp://beispiel.de</translation>
    </message>
    <message>
        <source>/var/www/live</source>
        <translation>/var/www/live</translation>
    </message>
    <message>
        <source>Publish to website</source>
        <translation>Auf Website veröffentlichen</translation>
    </message>
    <message>
        <source>sftp://host[:port], ftps://host[:port] or https://host (WebDAV)</source>
        <translation>sftp://host[:port], ftps://host[:port] oder https://host (WebDAV)</translation>
    </message>
    <message>
        <source>The folder on the host that the live results go into; nothing outside it is touched</source>
        <translation>Der Ordner auf dem Host, in den die Live-Ergebnisse kommen; außerhalb davon wird nichts verändert</translation>
    </message>
    <message>
        <source>kept in the desktop's password store</source>
        <translation>im Passwortspeicher der Arbeitsumgebung hinterlegt</translation>
    </message>
    <message>
        <source>&amp;Keep the password in the desktop's password store</source>
        <translation>Passwort im Passwortspeicher der Arbeitsumgebung &amp;behalten</translation>
    </message>
    <message>
        <source>This desktop has no password store: the password is asked for at each start and never written to disk.</source>
        <translation>Diese Arbeitsumgebung hat keinen Passwortspeicher: Das Passwort wird bei jedem Start abgefragt und nie auf die Festplatte geschrieben.</translation>
    </message>
    <message>
        <source>Publish the live results to this &amp;website</source>
        <translation>Die Live-Ergebnisse auf dieser &amp;Website veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Remote &amp;folder:</source>
        <translation>Entfernter &amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The website answers: the live results can be published.</source>
        <translation>Die Website antwortet: Die Live-Ergebnisse können veröffentlicht werden.</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <translation>Unbekannter Host</translation>
    </message>
    <message>
        <source>This is the first connection to %1. Its key has the fingerprint

%2

Trust this host only when the fingerprint is the one your hosting company gives. Trust it?</source>
        <translation>Dies ist die erste Verbindung zu %1. Sein Schlüssel hat den Fingerabdruck

%2

Vertrauen Sie diesem Host nur, wenn der Fingerabdruck der ist, den Ihr Hosting-Anbieter angibt. Vertrauen?</translation>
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
        <translation>Veröffentlichen auf %1…</translation>
    </message>
    <message>
        <source>Published to the website at %1</source>
        <translation>Um %1 auf der Website veröffentlicht</translation>
    </message>
    <message>
        <source>Publishing to the website failed at %1: %2</source>
        <translation>Veröffentlichen auf der Website um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Publishing to the website failed: %1</source>
        <translation>Veröffentlichen auf der Website fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Publishing to the website waits for its password: Race → Publish to website…</source>
        <translation>Das Veröffentlichen auf der Website wartet auf das Passwort: Preisflug → Auf Website veröffentlichen…</translation>
    </message>
</context>
</TS>
