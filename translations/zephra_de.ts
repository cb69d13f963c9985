<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Command line</name>
    <message>
        <source>Store a race&apos;s release and bird count, then compute every clocking of it</source>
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
        <source>List a race&apos;s clockings fastest first, as on screen</source>
        <translation>Die Konstatierungen eines Preisflugs auflisten, die schnellste zuerst, wie am Bildschirm</translation>
    </message>
    <message>
        <source>Only this fancier&apos;s clockings (the category does not narrow them)</source>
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
        <source>Print a race&apos;s result, fastest first, as a PDF or as text lines</source>
        <translation>Die Preisliste eines Preisflugs ausgeben, die schnellste Taube zuerst, als PDF oder als Textzeilen</translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation>ID des Preisflugs</translation>
    </message>
    <message>
        <source>Only this fancier&apos;s birds (without it: the whole race)</source>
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
        <source>Add a clocking and recompute the race, as &quot;Add Pigeon&quot; does; prints its id</source>
        <translation>Eine Konstatierung hinzufügen und den Preisflug neu berechnen, wie &quot;Add Pigeon&quot;; gibt ihre ID aus</translation>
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
        <translation>Ankunftsdatum DDMMYY (Standard: das Auflassdatum)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>Die Taube als Weibchen kennzeichnen</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Datum, an dem die Uhr gestellt wurde, DDMMYY</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Uhrzeit, zu der die Uhr gestellt wurde, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Datum der Uhrenkontrolle, DDMMYY</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Tatsächliche Uhrzeit bei der Kontrolle, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control</source>
        <translation>Von der Uhr bei der Kontrolle angezeigte Zeit</translation>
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
        <source>Read the password (8 characters or more) from the first line of standard input</source>
        <translation>Das Passwort (mindestens 8 Zeichen) aus der ersten Zeile der Standardeingabe lesen</translation>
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
        <source>Stored distances; with --fancier every racepoint with that fancier&apos;s distance</source>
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
        <translation>Einsetzdatum DDMMYY</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Flugdatum DDMMYY</translation>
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
        <source>How many megabytes the snapshots may take together, the newest always kept; &apos;auto&apos; for twice the database&apos;s size (the default)</source>
        <translation>Wie viele Megabyte die Momentaufnahmen zusammen belegen dürfen, die neueste bleibt immer erhalten; &apos;auto&apos; für die doppelte Größe der Datenbank (Standard)</translation>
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
        <source>The race&apos;s ID</source>
        <translation>Die ID des Preisflugs</translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation>Die Tauben dieses Uhrflugs hinzufügen (1 für die erste Zeile der Liste)</translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race&apos;s birds</source>
        <translation>clocking: die Tauben einsetzen und konstatieren; basketting: sie einsetzen und die Tauben des Preisflugs zählen</translation>
    </message>
    <message>
        <source>The owner&apos;s loft distance in metres, stored when none is known</source>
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
        <source>The snapshot&apos;s name as listed by &apos;snapshots&apos;</source>
        <translation>Der Name der Momentaufnahme, wie &apos;snapshots&apos; ihn auflistet</translation>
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
        <source>No distance is stored for this fancier from the race&apos;s racepoint: store it with &apos;distance set&apos; first.</source>
        <translation>Für diesen Züchter ist keine Entfernung vom Auflassort des Preisflugs gespeichert: speichern Sie sie zuerst mit &apos;distance set&apos;.</translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation>Die Konstatierung ist unvollständig: Daten als DDMMYY, Zeiten als HHMMSS, und ein Ring ist erforderlich.</translation>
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
        <translation>Validierung</translation>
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
        <source>Count only each pigeon&apos;s N best results</source>
        <translation>Nur die N besten Ergebnisse jeder Taube zählen</translation>
    </message>
    <message>
        <source>Count only each fancier&apos;s N best birds</source>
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
        <source>Register a race&apos;s scoring pigeons and their results in the season</source>
        <translation>Die Preistauben eines Preisflugs und ihre Ergebnisse in der Saison erfassen</translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation>Preisflug %1 ausgewertet: %2 Ergebnisse.</translation>
    </message>
    <message>
        <source>Move a race&apos;s clockings and entered pigeons into the archive</source>
        <translation>Die Konstatierungen und eingesetzten Tauben eines Preisflugs ins Archiv verschieben</translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation>Preisflug %1 archiviert: %2 Konstatierungen, %3 eingesetzte Tauben.</translation>
    </message>
    <message>
        <source>Move a race&apos;s archived clockings back</source>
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
        <source>Remove a race&apos;s results and mark it unprocessed</source>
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
        <source>Delete the season&apos;s pigeon register and every result</source>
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
        <source>Print the fanciers&apos; championship of a category</source>
        <translation>Die Züchtermeisterschaft einer Kategorie ausgeben</translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club&apos;s clockings in a race</source>
        <translation>Die Nachtneutralisation der Konstatierungen eines Vereins in einem Preisflug setzen</translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation>Nachtneutralisation für %1 Konstatierungen des Vereins %2 im Preisflug %3 gesetzt.</translation>
    </message>
    <message>
        <source>Count a race&apos;s entered pigeons into its participant numbers</source>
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
        <source>Warning: no distance is known from the race&apos;s racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or &quot;distance set&quot;.</source>
        <translation>Warnung: Vom Auflassort des Preisflugs zum Schlag von %1 (Mitgliedsnummer %2) ist keine Entfernung bekannt: die Konstatierungen erhalten Entfernung 0 und Geschwindigkeit 0. Speichern Sie eine mit --distance oder &quot;distance set&quot;.</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot &quot;%1&quot;? Confirm with --yes.</source>
        <translation>Möchten Sie die Datenbank auf die Momentaufnahme „%1“ zurücksetzen? Bestätigen Sie mit --yes.</translation>
    </message>
    <message>
        <source>Database restored to the snapshot &quot;%1&quot;; the state before is kept as &quot;%2&quot;.</source>
        <translation>Datenbank auf die Momentaufnahme „%1“ zurückgesetzt; der vorherige Stand ist als „%2“ gesichert.</translation>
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
        <source>A database file to open (the same as --database).</source>
        <translation>Eine zu öffnende Datenbankdatei (wie --database).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>zephra: give one database file, either as FILE or with --database</source>
        <translation>zephra: Geben Sie eine Datenbankdatei an, entweder als FILE oder mit --database</translation>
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
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Flugdateien (*.rdt)</translation>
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
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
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
        <translation>HHMMSS; leer oder 000000 für keine</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Auflassort oder Datum suchen</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webseiten (*.htm)</translation>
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
</context>
</TS>
