<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Command line</name>
    <message>
        <source>Store a race&apos;s release and bird count, then compute every clocking of it</source>
        <translation>Enregistrer le lâcher et le nombre de pigeons d&apos;un concours, puis calculer toutes ses constatations</translation>
    </message>
    <message>
        <source>Race ID</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Date du lâcher</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Heure du lâcher</translation>
    </message>
    <message>
        <source>Number of birds basketed in the category</source>
        <translation>Nombre de pigeons enlogés dans la catégorie</translation>
    </message>
    <message>
        <source>1 old, 2 yearlings, 3 young, 5 all birds, 8 none (counts as all birds)</source>
        <translation>1 vieux, 2 yearlings, 3 jeunes, 5 tous, 8 aucune (compte comme tous)</translation>
    </message>
    <message>
        <source>Compute every clocking of a race again from its stored release data</source>
        <translation>Recalculer toutes les constatations d&apos;un concours à partir des données de lâcher enregistrées</translation>
    </message>
    <message>
        <source>List a race&apos;s clockings fastest first, as on screen</source>
        <translation>Lister les constatations d&apos;un concours, la plus rapide en premier, comme à l&apos;écran</translation>
    </message>
    <message>
        <source>Only this fancier&apos;s clockings (the category does not narrow them)</source>
        <translation>Uniquement les constatations de cet amateur (la catégorie ne les restreint pas)</translation>
    </message>
    <message>
        <source>Whole race: 3 young birds only, 2 rings ending in F, others every bird</source>
        <translation>Tout le concours&#xa0;: 3 seulement les jeunes, 2 les bagues finissant par F, autres codes tous les pigeons</translation>
    </message>
    <message>
        <source>Label every row FE</source>
        <translation>Marquer chaque ligne FE</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 est un nombre trop grand</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>SOUS-COMMANDE</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>SOUS-COMMANDES</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Arguments positionnels</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Env</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Requiert</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Exclut</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>ENTIER</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>NATUREL</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>DÉCIMAL</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Sous-commandes</translation>
    </message>
    <message>
        <source>--lang needs a language: en, nl, fr or de.</source>
        <translation>--lang demande une langue&#xa0;: en, nl, fr ou de.</translation>
    </message>
    <message>
        <source>The language %1 is not available; choose en, nl, fr or de.</source>
        <translation>La langue %1 n&apos;est pas disponible&#xa0;; choisissez en, nl, fr ou de.</translation>
    </message>
    <message>
        <source>Zephra race calculator: the race operations for scripts and batch use.</source>
        <translation>Zephra, calcul des concours&#xa0;: les opérations sur les concours pour les scripts et le traitement par lots.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation>Afficher la version et quitter</translation>
    </message>
    <message>
        <source>Language of the messages and help: en, nl, fr or de (default: from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)</source>
        <translation>Langue des messages et de l&apos;aide&#xa0;: en, nl, fr ou de (par défaut&#xa0;: d&apos;après LANGUAGE, LC_ALL, LC_MESSAGES et LANG)</translation>
    </message>
    <message>
        <source>Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra); a named file must exist, except for init</source>
        <translation>Fichier de base de données (par défaut&#xa0;: $ZEPHRA_DB, sinon zephra.mdb à côté du programme si son dossier est accessible en écriture, sinon dans ~/.local/share/Zephra)&#xa0;; un fichier nommé doit exister, sauf pour init</translation>
    </message>
    <message>
        <source>A command is required.</source>
        <translation>Une commande est requise.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print a race&apos;s result, fastest first, as a PDF or as text lines</source>
        <translation>Imprimer le résultat d&apos;un concours, le plus rapide en premier, en PDF ou en lignes de texte</translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Only this fancier&apos;s birds (without it: the whole race)</source>
        <translation>Uniquement les pigeons de cet amateur (sans cette option&#xa0;: tout le concours)</translation>
    </message>
    <message>
        <source>Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none</source>
        <translation>Code de catégorie&#xa0;: 3 jeunes, 2 femelles, 1 vieux, 5 tous, 8 aucune</translation>
    </message>
    <message>
        <source>Female list: titled (Females), every entered pigeon counted</source>
        <translation>Liste des femelles&#xa0;: intitulée (Femelles), chaque pigeon enlogé compté</translation>
    </message>
    <message>
        <source>Only clubs starting with this text</source>
        <translation>Uniquement les sociétés commençant par ce texte</translation>
    </message>
    <message>
        <source>Only provinces starting with this text</source>
        <translation>Uniquement les provinces commençant par ce texte</translation>
    </message>
    <message>
        <source>Write the printed result to this PDF file</source>
        <translation>Écrire le résultat imprimé dans ce fichier PDF</translation>
    </message>
    <message>
        <source>text: print the body lines, cells separated by a tab</source>
        <translation>text&#xa0;: afficher les lignes du corps, cellules séparées par une tabulation</translation>
    </message>
    <message>
        <source>Clockings of a race</source>
        <translation>Constatations d&apos;un concours</translation>
    </message>
    <message>
        <source>Add a clocking and recompute the race, as &quot;Add Pigeon&quot; does; prints its id</source>
        <translation>Ajouter une constatation et recalculer le concours, comme le fait «&#xa0;Ajouter un pigeon&#xa0;»&#xa0;; affiche son identifiant</translation>
    </message>
    <message>
        <source>Id of the fancier</source>
        <translation>Identifiant de l&apos;amateur</translation>
    </message>
    <message>
        <source>Ring number of the pigeon</source>
        <translation>Numéro de bague du pigeon</translation>
    </message>
    <message>
        <source>Arrival time HHMMSS</source>
        <translation>Heure d&apos;arrivée HHMMSS</translation>
    </message>
    <message>
        <source>Arrival date DDMMYY (default: the release date)</source>
        <translation>Date d&apos;arrivée DDMMYY (par défaut&#xa0;: la date du lâcher)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>Marquer le pigeon comme femelle</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Date de la mise à l&apos;heure du constateur, DDMMYY</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Heure de la mise à l&apos;heure du constateur, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Date du contrôle, DDMMYY</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Heure exacte au contrôle, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control</source>
        <translation>Heure indiquée par le constateur au contrôle</translation>
    </message>
    <message>
        <source>Identification of the clock</source>
        <translation>Identification du constateur</translation>
    </message>
    <message>
        <source>Create or upgrade the database and print its path</source>
        <translation>Créer ou mettre à niveau la base de données et afficher son chemin</translation>
    </message>
    <message>
        <source>Convert a Jet (Access) database into a new database of this program</source>
        <translation>Convertir une base de données Jet (Access) en une nouvelle base de données de ce programme</translation>
    </message>
    <message>
        <source>The Jet database (.mdb) to convert</source>
        <translation>La base de données Jet (.mdb) à convertir</translation>
    </message>
    <message>
        <source>The new database to write; it must not exist yet</source>
        <translation>La nouvelle base de données à écrire&#xa0;; elle ne doit pas encore exister</translation>
    </message>
    <message>
        <source>Write the entered pigeons and clockings of a race to its race data file (.rdt); prints the path written</source>
        <translation>Écrire les pigeons enlogés et les constatations d&apos;un concours dans son fichier de concours (.rdt)&#xa0;; affiche le chemin écrit</translation>
    </message>
    <message>
        <source>Folder to write the file in (default: here)</source>
        <translation>Dossier où écrire le fichier (par défaut&#xa0;: le dossier courant)</translation>
    </message>
    <message>
        <source>Read the password (8 characters or more) from the first line of standard input</source>
        <translation>Lire le mot de passe (8 caractères ou plus) sur la première ligne de l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Print the header characters and the record counts of a race data file</source>
        <translation>Afficher les caractères d&apos;en-tête et le nombre d&apos;enregistrements d&apos;un fichier de concours</translation>
    </message>
    <message>
        <source>Race data file</source>
        <translation>Fichier de concours</translation>
    </message>
    <message>
        <source>Add the entered pigeons and clockings of a race data file to a race</source>
        <translation>Ajouter à un concours les pigeons enlogés et les constatations d&apos;un fichier de concours</translation>
    </message>
    <message>
        <source>ID of the race that receives the data</source>
        <translation>Identifiant du concours qui reçoit les données</translation>
    </message>
    <message>
        <source>Read the password given at export from the first line of standard input</source>
        <translation>Lire le mot de passe donné à l&apos;exportation sur la première ligne de l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Write the result of a race as an HTML page</source>
        <translation>Écrire le résultat d&apos;un concours dans une page HTML</translation>
    </message>
    <message>
        <source>The list: young, yearling, old or all</source>
        <translation>La liste&#xa0;: young (jeunes), yearling (yearlings), old (vieux) ou all (tous)</translation>
    </message>
    <message>
        <source>The page file to write</source>
        <translation>Le fichier de la page à écrire</translation>
    </message>
    <message>
        <source>Serve the live results read-only on the network until Ctrl+C</source>
        <translation>Publier les résultats en direct, en lecture seule, sur le réseau jusqu&apos;à Ctrl+C</translation>
    </message>
    <message>
        <source>Address to listen on; 0.0.0.0 publishes on every network of this machine</source>
        <translation>Adresse d&apos;écoute&#xa0;; 0.0.0.0 publie sur tous les réseaux de cette machine</translation>
    </message>
    <message>
        <source>Port to listen on</source>
        <translation>Port d&apos;écoute</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Federation</source>
        <translation>Fédération</translation>
    </message>
    <message>
        <source>National code</source>
        <translation>Code national</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Latitude of the loft: decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Latitude du colombier&#xa0;: degrés décimaux, ou degrés, minutes et secondes avec N ou S&#xa0;; vide l&apos;efface</translation>
    </message>
    <message>
        <source>Longitude of the loft: decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Longitude du colombier&#xa0;: degrés décimaux, ou degrés, minutes et secondes avec E ou W&#xa0;; vide l&apos;efface</translation>
    </message>
    <message>
        <source>The register of fanciers</source>
        <translation>Le registre des amateurs</translation>
    </message>
    <message>
        <source>Every fancier in name order, tab-separated</source>
        <translation>Tous les amateurs par ordre de nom, champs séparés par des tabulations</translation>
    </message>
    <message>
        <source>Add a fancier; prints the registration</source>
        <translation>Ajouter un amateur&#xa0;; affiche son numéro d&apos;inscription</translation>
    </message>
    <message>
        <source>Licence number (unique)</source>
        <translation>Numéro de licence (unique)</translation>
    </message>
    <message>
        <source>Change the given fields of a fancier</source>
        <translation>Modifier les champs donnés d&apos;un amateur</translation>
    </message>
    <message>
        <source>Registration of the fancier</source>
        <translation>Numéro d&apos;inscription de l&apos;amateur</translation>
    </message>
    <message>
        <source>The CSV file</source>
        <translation>Le fichier CSV</translation>
    </message>
    <message>
        <source>The racepoints (release sites)</source>
        <translation>Les lieux de lâcher</translation>
    </message>
    <message>
        <source>Every racepoint by name, tab-separated</source>
        <translation>Tous les lieux de lâcher par nom, champs séparés par des tabulations</translation>
    </message>
    <message>
        <source>Add a racepoint; prints its id</source>
        <translation>Ajouter un lieu de lâcher&#xa0;; affiche son identifiant</translation>
    </message>
    <message>
        <source>Rename a racepoint, keeping its id</source>
        <translation>Renommer un lieu de lâcher en gardant son identifiant</translation>
    </message>
    <message>
        <source>Racepoint id</source>
        <translation>Identifiant du lieu de lâcher</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Set the position of a racepoint</source>
        <translation>Fixer la position d&apos;un lieu de lâcher</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec N ou S&#xa0;; vide l&apos;efface</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec E ou W&#xa0;; vide l&apos;efface</translation>
    </message>
    <message>
        <source>Remove a racepoint no race uses, together with its distances</source>
        <translation>Supprimer un lieu de lâcher qu&apos;aucun concours n&apos;utilise, avec ses distances</translation>
    </message>
    <message>
        <source>Confirm the removal</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Loft distances in metres</source>
        <translation>Distances des colombiers en mètres</translation>
    </message>
    <message>
        <source>Stored distances; with --fancier every racepoint with that fancier&apos;s distance</source>
        <translation>Distances enregistrées&#xa0;; avec --fancier, chaque lieu de lâcher avec la distance de cet amateur</translation>
    </message>
    <message>
        <source>Store one distance; 0 removes it</source>
        <translation>Enregistrer une distance&#xa0;; 0 la supprime</translation>
    </message>
    <message>
        <source>Distance in whole metres</source>
        <translation>Distance en mètres entiers</translation>
    </message>
    <message>
        <source>Compute distances from the coordinates of lofts and racepoints: adds the missing ones, lists the stored ones that differ by more than 1 m</source>
        <translation>Calculer les distances à partir des coordonnées des colombiers et des lieux de lâcher&#xa0;: ajoute celles qui manquent, liste les distances enregistrées qui diffèrent de plus de 1 m</translation>
    </message>
    <message>
        <source>Only this fancier (registration)</source>
        <translation>Uniquement cet amateur (numéro d&apos;inscription)</translation>
    </message>
    <message>
        <source>Only this racepoint (id or name)</source>
        <translation>Uniquement ce lieu de lâcher (identifiant ou nom)</translation>
    </message>
    <message>
        <source>Replace stored distances that differ from the computed ones</source>
        <translation>Remplacer les distances enregistrées qui diffèrent des distances calculées</translation>
    </message>
    <message>
        <source>Racepoint id or name</source>
        <translation>Identifiant ou nom du lieu de lâcher</translation>
    </message>
    <message>
        <source>Basketing date DDMMYY</source>
        <translation>Date d&apos;enlogement DDMMYY</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Date du concours DDMMYY</translation>
    </message>
    <message>
        <source>Release time HHMM</source>
        <translation>Heure du lâcher HHMM</translation>
    </message>
    <message>
        <source>Start of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Début de la neutralisation de nuit HHMMSS (000000&#xa0;: aucune)</translation>
    </message>
    <message>
        <source>End of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Fin de la neutralisation de nuit HHMMSS (000000&#xa0;: aucune)</translation>
    </message>
    <message>
        <source>The races</source>
        <translation>Les concours</translation>
    </message>
    <message>
        <source>Every race, the latest first, tab-separated</source>
        <translation>Tous les concours, le plus récent en premier, champs séparés par des tabulations</translation>
    </message>
    <message>
        <source>Add a race; prints its id</source>
        <translation>Ajouter un concours&#xa0;; affiche son identifiant</translation>
    </message>
    <message>
        <source>Change the given fields of a race</source>
        <translation>Modifier les champs donnés d&apos;un concours</translation>
    </message>
    <message>
        <source>Race id</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Remove a race with its entered pigeons, clockings, archive and results</source>
        <translation>Supprimer un concours avec ses pigeons enlogés, ses constatations, son archive et ses résultats</translation>
    </message>
    <message>
        <source>The settings row of the installation</source>
        <translation>La ligne de paramètres de l&apos;installation</translation>
    </message>
    <message>
        <source>Print the settings, one name=value a line</source>
        <translation>Afficher les paramètres, un nom=valeur par ligne</translation>
    </message>
    <message>
        <source>Change the given settings; the first change creates the settings row</source>
        <translation>Modifier les paramètres donnés&#xa0;; la première modification crée la ligne de paramètres</translation>
    </message>
    <message>
        <source>First title line of reports (30 characters)</source>
        <translation>Première ligne de titre des rapports (30 caractères)</translation>
    </message>
    <message>
        <source>Second title line (30 characters)</source>
        <translation>Deuxième ligne de titre (30 caractères)</translation>
    </message>
    <message>
        <source>Prize percentage: its first two characters (10 characters)</source>
        <translation>Pourcentage de prix&#xa0;: ses deux premiers caractères (10 caractères)</translation>
    </message>
    <message>
        <source>Club code (4 characters)</source>
        <translation>Code de la société (4 caractères)</translation>
    </message>
    <message>
        <source>Province code (4 characters)</source>
        <translation>Code de la province (4 caractères)</translation>
    </message>
    <message>
        <source>Serial port of the clock driver</source>
        <translation>Port série du pilote du constateur</translation>
    </message>
    <message>
        <source>How many of the newest automatic snapshots are kept (default 20)</source>
        <translation>Nombre d&apos;instantanés automatiques les plus récents qui sont conservés (par défaut 20)</translation>
    </message>
    <message>
        <source>Besides those, the last snapshot of each of the last N days with any (default 7)</source>
        <translation>En plus de ceux-ci, le dernier instantané de chacun des N derniers jours qui en ont (par défaut 7)</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; &apos;auto&apos; for twice the database&apos;s size (the default)</source>
        <translation>Nombre de mégaoctets que les instantanés peuvent occuper ensemble, le plus récent étant toujours conservé&#xa0;; &apos;auto&apos; pour deux fois la taille de la base de données (par défaut)</translation>
    </message>
    <message>
        <source>old, yearling, young or female</source>
        <translation>old (vieux), yearling (yearlings), young (jeunes) ou female (femelles)</translation>
    </message>
    <message>
        <source>Write the standing as a PDF file</source>
        <translation>Écrire le classement dans un fichier PDF</translation>
    </message>
    <message>
        <source>text: aligned columns; csv: for a spreadsheet</source>
        <translation>text&#xa0;: colonnes alignées&#xa0;; csv&#xa0;: pour un tableur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Start HHMMSS, 000000 for none</source>
        <translation>Début HHMMSS, 000000 pour aucune</translation>
    </message>
    <message>
        <source>End HHMMSS, 000000 for none</source>
        <translation>Fin HHMMSS, 000000 pour aucune</translation>
    </message>
    <message>
        <source>Club code of the clockings</source>
        <translation>Code de la société des constatations</translation>
    </message>
    <message>
        <source>Write a consistent copy of the database to a file</source>
        <translation>Écrire une copie cohérente de la base de données dans un fichier</translation>
    </message>
    <message>
        <source>The copy to write</source>
        <translation>La copie à écrire</translation>
    </message>
    <message>
        <source>Read a clock file (*.clk) for a race: list its clock races, or add the pigeons of one of them as entered pigeons and clockings</source>
        <translation>Lire un fichier de constateur (*.clk) pour un concours&#xa0;: lister ses concours, ou ajouter les pigeons de l&apos;un d&apos;eux comme pigeons enlogés et constatations</translation>
    </message>
    <message>
        <source>The clock file</source>
        <translation>Le fichier du constateur</translation>
    </message>
    <message>
        <source>The race&apos;s ID</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation>Ajouter les pigeons de ce concours du constateur (1 pour la première ligne de la liste)</translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race&apos;s birds</source>
        <translation>clocking&#xa0;: enloger et constater les pigeons&#xa0;; basketting&#xa0;: les enloger et compter les pigeons du concours</translation>
    </message>
    <message>
        <source>The owner&apos;s loft distance in metres, stored when none is known</source>
        <translation>La distance du colombier du propriétaire en mètres, enregistrée quand aucune n&apos;est connue</translation>
    </message>
    <message>
        <source>List the automatic snapshots of the database, oldest first, tab-separated, with their size in bytes and the total against their size budget</source>
        <translation>Lister les instantanés automatiques de la base de données, le plus ancien en premier, champs séparés par des tabulations, avec leur taille en octets et le total par rapport à l&apos;espace qui leur est alloué</translation>
    </message>
    <message>
        <source>Put the database back to a snapshot; the present state is kept as a snapshot first</source>
        <translation>Remettre la base de données dans l&apos;état d&apos;un instantané&#xa0;; l&apos;état actuel est d&apos;abord conservé comme instantané</translation>
    </message>
    <message>
        <source>The snapshot&apos;s name as listed by &apos;snapshots&apos;</source>
        <translation>Le nom de l&apos;instantané tel que listé par &apos;snapshots&apos;</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Date du concours non valable (6 chiffres requis)&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Heure du lâcher non valable (4 chiffres requis)&#xa0;!</translation>
    </message>
    <message>
        <source>No clockings to print: no PDF written.</source>
        <translation>Aucune constatation à imprimer&#xa0;: aucun PDF écrit.</translation>
    </message>
    <message>
        <source>There is no race with id %1.</source>
        <translation>Il n&apos;y a pas de concours avec l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>No distance is stored for this fancier from the race&apos;s racepoint: store it with &apos;distance set&apos; first.</source>
        <translation>Aucune distance n&apos;est enregistrée pour cet amateur depuis le lieu de lâcher du concours&#xa0;: enregistrez-la d&apos;abord avec &apos;distance set&apos;.</translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation>La constatation n&apos;est pas complète&#xa0;: les dates s&apos;écrivent DDMMYY, les heures HHMMSS, et une bague est nécessaire.</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Date/heure de constatation non valable, vérifiez-la&#xa0;!</translation>
    </message>
    <message>
        <source>--pdf FILE or --format text is required</source>
        <translation>--pdf FILE ou --format text est requis</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avertissement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>En-tête&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entered pigeons: %1</source>
        <translation>Pigeons enlogés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clockings: %1</source>
        <translation>Constatations&#xa0;: %1</translation>
    </message>
    <message>
        <source>Imported from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings added</source>
        <translation>Importé de %1&#xa0;: %2 amateurs, %3 distances, %4 pigeons enlogés et %5 constatations ajoutés</translation>
    </message>
    <message>
        <source>Serving live results on %1</source>
        <translation>Résultats en direct publiés sur %1</translation>
    </message>
    <message>
        <source>Press Ctrl+C to stop.</source>
        <translation>Appuyez sur Ctrl+C pour arrêter.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>%1 Confirm with --yes.</source>
        <translation>%1 Confirmez avec --yes.</translation>
    </message>
    <message>
        <source>There is no fancier with the registration %1 !</source>
        <translation>Il n&apos;y a pas d&apos;amateur avec le numéro d&apos;inscription %1&#xa0;!</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Il n&apos;y a pas de lieu de lâcher avec l&apos;identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <source>There is no racepoint named [%1] !</source>
        <translation>Il n&apos;y a pas de lieu de lâcher nommé [%1]&#xa0;!</translation>
    </message>
    <message>
        <source>Set loft coordinates from a CSV file with the header %1, fanciers found by licence; lists the licences not found</source>
        <translation>Fixer les coordonnées des colombiers à partir d&apos;un fichier CSV avec l&apos;en-tête %1, les amateurs étant retrouvés par leur licence&#xa0;; liste les licences introuvables</translation>
    </message>
    <message>
        <source>Coordinates set for %1 fanciers.</source>
        <translation>Coordonnées fixées pour %1 amateurs.</translation>
    </message>
    <message>
        <source>Licence not found: %1</source>
        <translation>Licence introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>give --latitude, --longitude or both</source>
        <translation>donnez --latitude, --longitude ou les deux</translation>
    </message>
    <message>
        <source>There is no race with the id %1 !</source>
        <translation>Il n&apos;y a pas de concours avec l&apos;identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ? (All pigeons entered will be removed as well !)</source>
        <translation>Voulez-vous supprimer le concours sélectionné de la base de données&#xa0;? (Tous les pigeons enlogés seront également supprimés&#xa0;!)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters !</source>
        <translation>%1 compte au maximum %2 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Ligne 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Ligne 2</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Société - ID</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Le fichier %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Nombre de pigeons non introduit&#xa0;!</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1    Total Birds : %2</source>
        <translation>Calcul as-pigeon&#xa0;: %1    Total pigeons&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Breeder</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>ID-Fancier</source>
        <translation>ID-Amateur</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pigeon</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Coëfficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1    Total Fanciers : %2</source>
        <translation>Calcul du championnat&#xa0;: %1    Total amateurs&#xa0;: %2</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Pigeons</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Count only each pigeon&apos;s N best results</source>
        <translation>Ne compter que les N meilleurs résultats de chaque pigeon</translation>
    </message>
    <message>
        <source>Count only each fancier&apos;s N best birds</source>
        <translation>Ne compter que les N meilleurs pigeons de chaque amateur</translation>
    </message>
    <message>
        <source>Calculate points, coefficients and places of a race</source>
        <translation>Calculer les points, les coefficients et les places d&apos;un concours</translation>
    </message>
    <message>
        <source>Points calculated for %1 clockings of race %2.</source>
        <translation>Points calculés pour %1 constatations du concours %2.</translation>
    </message>
    <message>
        <source>Register a race&apos;s scoring pigeons and their results in the season</source>
        <translation>Inscrire dans la saison les pigeons classés d&apos;un concours et leurs résultats</translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation>Concours %1 traité&#xa0;: %2 résultats.</translation>
    </message>
    <message>
        <source>Move a race&apos;s clockings and entered pigeons into the archive</source>
        <translation>Déplacer les constatations et les pigeons enlogés d&apos;un concours vers l&apos;archive</translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation>Concours %1 archivé&#xa0;: %2 constatations, %3 pigeons enlogés.</translation>
    </message>
    <message>
        <source>Move a race&apos;s archived clockings back</source>
        <translation>Remettre en place les constatations archivées d&apos;un concours</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Voulez-vous restaurer le concours&#xa0;?</translation>
    </message>
    <message>
        <source>Race %1 restored: %2 clockings.</source>
        <translation>Concours %1 restauré&#xa0;: %2 constatations.</translation>
    </message>
    <message>
        <source>Remove a race&apos;s results and mark it unprocessed</source>
        <translation>Supprimer les résultats d&apos;un concours et le marquer comme non traité</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Voulez-vous annuler le traitement du résultat du concours sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Race %1 unprocessed.</source>
        <translation>Traitement du concours %1 annulé.</translation>
    </message>
    <message>
        <source>Delete a race with its clockings, archive, results and entered pigeons</source>
        <translation>Supprimer un concours avec ses constatations, son archive, ses résultats et ses pigeons enlogés</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Voulez-vous supprimer le concours sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Race %1 deleted.</source>
        <translation>Concours %1 supprimé.</translation>
    </message>
    <message>
        <source>Delete every result; the races stay marked processed</source>
        <translation>Supprimer tous les résultats&#xa0;; les concours restent marqués comme traités</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Voulez-vous supprimer tous les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>All results deleted.</source>
        <translation>Tous les résultats ont été supprimés.</translation>
    </message>
    <message>
        <source>Delete the season&apos;s pigeon register and every result</source>
        <translation>Supprimer le registre des pigeons de la saison et tous les résultats</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Voulez-vous supprimer tous les pigeons de la table des pigeons et de la liste des résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Pigeon register and results deleted.</source>
        <translation>Registre des pigeons et résultats supprimés.</translation>
    </message>
    <message>
        <source>Delete every race with all its data, the results and the register</source>
        <translation>Supprimer tous les concours avec toutes leurs données, les résultats et le registre</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Voulez-vous supprimer toutes les données des concours&#xa0;?</translation>
    </message>
    <message>
        <source>All race files removed.</source>
        <translation>Toutes les données des concours ont été supprimées.</translation>
    </message>
    <message>
        <source>Print the ace-pigeon standing of a category</source>
        <translation>Imprimer le classement as-pigeon d&apos;une catégorie</translation>
    </message>
    <message>
        <source>Print the fanciers&apos; championship of a category</source>
        <translation>Imprimer le championnat des amateurs d&apos;une catégorie</translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club&apos;s clockings in a race</source>
        <translation>Fixer la neutralisation de nuit des constatations d&apos;une société dans un concours</translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation>Neutralisation de nuit fixée sur %1 constatations de la société %2 dans le concours %3.</translation>
    </message>
    <message>
        <source>Count a race&apos;s entered pigeons into its participant numbers</source>
        <translation>Compter les pigeons enlogés d&apos;un concours dans ses nombres d&apos;engagés</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Sauvegarde écrite dans %1</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Société - Province</translation>
    </message>
    <message>
        <source>Clock id: %1</source>
        <translation>Identifiant du constateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>Propriétaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Distance&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Pigeons of clock race %1: %2; entered pigeons added: %3; clockings added: %4</source>
        <translation>Pigeons du concours %1 du constateur&#xa0;: %2&#xa0;; pigeons enlogés ajoutés&#xa0;: %3&#xa0;; constatations ajoutées&#xa0;: %4</translation>
    </message>
    <message>
        <source>Warning: no distance is known from the race&apos;s racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or &quot;distance set&quot;.</source>
        <translation>Avertissement&#xa0;: aucune distance n&apos;est connue entre le lieu de lâcher du concours et le colombier de %1 (licence %2)&#xa0;: les constatations reçoivent la distance 0 et la vitesse 0. Enregistrez-en une avec --distance ou &quot;distance set&quot;.</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot &quot;%1&quot;? Confirm with --yes.</source>
        <translation>Voulez-vous remettre la base de données dans l&apos;état de l&apos;instantané «&#xa0;%1&#xa0;»&#xa0;? Confirmez avec --yes.</translation>
    </message>
    <message>
        <source>Database restored to the snapshot &quot;%1&quot;; the state before is kept as &quot;%2&quot;.</source>
        <translation>Base de données restaurée à l&apos;instantané «&#xa0;%1&#xa0;»&#xa0;; l&apos;état précédent est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogs</name>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Choisir le fichier</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Window command line</name>
    <message>
        <source>The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra). A named file that does not exist is created only when the operator agrees.</source>
        <translation>Le fichier de base de données à utiliser (par défaut&#xa0;: $ZEPHRA_DB, sinon zephra.mdb à côté du programme si son dossier est accessible en écriture, sinon dans ~/.local/share/Zephra). Un fichier nommé qui n&apos;existe pas n&apos;est créé qu&apos;avec l&apos;accord de l&apos;opérateur.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>Zephra race calculator</source>
        <translation>Zephra, calcul des concours</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A database file to open (the same as --database).</source>
        <translation>Un fichier de base de données à ouvrir (comme --database).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>zephra: give one database file, either as FILE or with --database</source>
        <translation>zephra&#xa0;: donnez un seul fichier de base de données, soit comme FILE, soit avec --database</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockReadoutScreen</name>
    <message>
        <source>Race key B</source>
        <translation>Clé concours B</translation>
    </message>
    <message>
        <source>Race key A</source>
        <translation>Clé concours A</translation>
    </message>
    <message>
        <source>Set date</source>
        <translation>Date de mise à l&apos;heure</translation>
    </message>
    <message>
        <source>Read-out date</source>
        <translation>Date de lecture</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>%1 is not a clock file that can be read.</source>
        <translation>%1 n&apos;est pas un fichier de constateur lisible.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ClockingScreen</name>
    <message>
        <source>Search ring or name</source>
        <translation>Rechercher une bague ou un nom</translation>
    </message>
    <message>
        <source>Search ring, name, licence or club</source>
        <translation>Rechercher une bague, un nom, une licence ou une société</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Fichiers de concours (*.rdt)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::FancierScreen</name>
    <message>
        <source>Search licence, name, city or club</source>
        <translation>Rechercher une licence, un nom, une localité ou une société</translation>
    </message>
    <message>
        <source>Double-click or press Enter to show the fancier</source>
        <translation>Double-cliquez ou appuyez sur Entrée pour afficher l&apos;amateur</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ImportDialog</name>
    <message>
        <source>Race data files (*.rdt);;All files (*)</source>
        <translation>Fichiers de concours (*.rdt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(aucun choisi)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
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
        <translation>HHMMSS&#xa0;; vide ou 000000 pour aucune</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Rechercher un lieu de lâcher ou une date</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Pages web (*.htm)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The new language applies when Zephra is started again.</source>
        <translation>La nouvelle langue s&apos;appliquera au prochain démarrage de Zephra.</translation>
    </message>
</context>
</TS>
