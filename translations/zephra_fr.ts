<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClockingWidgets</name>
    <message>
        <source>Club - Province</source>
        <translation>Société - Province</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible !</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Init </source>
        <translation>Mise à l'heure </translation>
    </message>
    <message>
        <source>Control </source>
        <translation>Contrôle </translation>
    </message>
    <message>
        <source>Clock </source>
        <translation>Constateur </translation>
    </message>
    <message>
        <source>ID Clock </source>
        <translation>ID constateur </translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pigeon</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Clock set date</source>
        <translation>Date de la mise à l&apos;heure</translation>
    </message>
    <message>
        <source>Clock set time</source>
        <translation>Heure de la mise à l&apos;heure</translation>
    </message>
    <message>
        <source>Control date</source>
        <translation>Date du contrôle</translation>
    </message>
    <message>
        <source>Control time</source>
        <translation>Heure du contrôle</translation>
    </message>
    <message>
        <source>Clock time at the control</source>
        <translation>Heure du constateur au contrôle</translation>
    </message>
    <message>
        <source>Clock ID</source>
        <translation>Identifiant du constateur</translation>
    </message>
    <message>
        <source>Mark every pigeon as female (FE)</source>
        <translation>Marquer chaque pigeon comme femelle (FE)</translation>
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
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
</context>
<context>
    <name>ColumnHeader</name>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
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
        <source>Fancier</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Bask Date</source>
        <translation>Date enlog.</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Date concours</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Heure lâcher</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Store a race's release and bird count, then compute every clocking of it</source>
        <translation>Enregistrer le lâcher et le nombre de pigeons d'un concours, puis calculer toutes ses constatations</translation>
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
        <translation>Recalculer toutes les constatations d'un concours à partir des données de lâcher enregistrées</translation>
    </message>
    <message>
        <source>List a race's clockings fastest first, as on screen</source>
        <translation>Lister les constatations d'un concours, la plus rapide en premier, comme à l'écran</translation>
    </message>
    <message>
        <source>Only this fancier's clockings (the category does not narrow them)</source>
        <translation>Uniquement les constatations de cet amateur (la catégorie ne les restreint pas)</translation>
    </message>
    <message>
        <source>Whole race: 3 young birds only, 2 rings ending in F, others every bird</source>
        <translation>Tout le concours : 3 seulement les jeunes, 2 les bagues finissant par F, autres codes tous les pigeons</translation>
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
        <translation>--lang demande une langue : en, nl, fr ou de.</translation>
    </message>
    <message>
        <source>The language %1 is not available; choose en, nl, fr or de.</source>
        <translation>La langue %1 n'est pas disponible ; choisissez en, nl, fr ou de.</translation>
    </message>
    <message>
        <source>Zephra race calculator: the race operations for scripts and batch use.</source>
        <translation>Zephra, calcul des concours : les opérations sur les concours pour les scripts et le traitement par lots.</translation>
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
        <translation>Langue des messages et de l'aide : en, nl, fr ou de (par défaut : d'après LANGUAGE, LC_ALL, LC_MESSAGES et LANG)</translation>
    </message>
    <message>
        <source>Database file (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra); a named file must exist, except for init</source>
        <translation>Fichier de base de données (par défaut : $ZEPHRA_DB, sinon zephra.mdb à côté du programme si son dossier est accessible en écriture, sinon dans ~/.local/share/Zephra) ; un fichier nommé doit exister, sauf pour init</translation>
    </message>
    <message>
        <source>A command is required.</source>
        <translation>Une commande est requise.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Print a race's result, fastest first, as a PDF or as text lines</source>
        <translation>Imprimer le résultat d'un concours, le plus rapide en premier, en PDF ou en lignes de texte</translation>
    </message>
    <message>
        <source>Id of the race</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Only this fancier's birds (without it: the whole race)</source>
        <translation>Uniquement les pigeons de cet amateur (sans cette option : tout le concours)</translation>
    </message>
    <message>
        <source>Category code: 3 young, 2 females, 1 old, 5 all birds, 8 none</source>
        <translation>Code de catégorie : 3 jeunes, 2 femelles, 1 vieux, 5 tous, 8 aucune</translation>
    </message>
    <message>
        <source>Female list: titled (Females), every entered pigeon counted</source>
        <translation>Liste des femelles : intitulée (Femelles), chaque pigeon enlogé compté</translation>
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
        <translation>text : afficher les lignes du corps, cellules séparées par une tabulation</translation>
    </message>
    <message>
        <source>Clockings of a race</source>
        <translation>Constatations d'un concours</translation>
    </message>
    <message>
        <source>Add a clocking and recompute the race, as "Add Pigeon" does; prints its id</source>
        <translation>Ajouter une constatation et recalculer le concours, comme le fait « Ajouter un pigeon » ; affiche son identifiant</translation>
    </message>
    <message>
        <source>Id of the fancier</source>
        <translation>Identifiant de l'amateur</translation>
    </message>
    <message>
        <source>Ring number of the pigeon</source>
        <translation>Numéro de bague du pigeon</translation>
    </message>
    <message>
        <source>Arrival time HHMMSS</source>
        <translation>Heure d'arrivée HHMMSS</translation>
    </message>
    <message>
        <source>Arrival date DDMMYY (default: the release date)</source>
        <translation>Date d'arrivée JJMMAA (par défaut : la date du lâcher)</translation>
    </message>
    <message>
        <source>Mark the pigeon as a female</source>
        <translation>Marquer le pigeon comme femelle</translation>
    </message>
    <message>
        <source>Date the clock was set, DDMMYY</source>
        <translation>Date de la mise à l'heure du constateur, JJMMAA</translation>
    </message>
    <message>
        <source>Time the clock was set, HHMMSS</source>
        <translation>Heure de la mise à l'heure du constateur, HHMMSS</translation>
    </message>
    <message>
        <source>Date of the control, DDMMYY</source>
        <translation>Date du contrôle, JJMMAA</translation>
    </message>
    <message>
        <source>True time at the control, HHMMSS</source>
        <translation>Heure exacte au contrôle, HHMMSS</translation>
    </message>
    <message>
        <source>Time the clock showed at the control, HHMMSS</source>
        <translation>Heure indiquée par le constateur au contrôle, HHMMSS</translation>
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
        <translation>La nouvelle base de données à écrire ; elle ne doit pas encore exister</translation>
    </message>
    <message>
        <source>Write the entered pigeons and clockings of a race to its race data file (.rdt); prints the path written</source>
        <translation>Écrire les pigeons enlogés et les constatations d'un concours dans son fichier de concours (.rdt) ; affiche le chemin écrit</translation>
    </message>
    <message>
        <source>Folder to write the file in (default: here)</source>
        <translation>Dossier où écrire le fichier (par défaut : le dossier courant)</translation>
    </message>
    <message>
        <source>Read the password (exactly 8 characters) from the first line of standard input</source>
        <translation>Lire le mot de passe (exactement 8 caractères) sur la première ligne de l'entrée standard</translation>
    </message>
    <message>
        <source>Print the header characters and the record counts of a race data file</source>
        <translation>Afficher les caractères d'en-tête et le nombre d'enregistrements d'un fichier de concours</translation>
    </message>
    <message>
        <source>Race data file</source>
        <translation>Fichier de concours</translation>
    </message>
    <message>
        <source>Add the entered pigeons and clockings of a race data file to a race</source>
        <translation>Ajouter à un concours les pigeons enlogés et les constatations d'un fichier de concours</translation>
    </message>
    <message>
        <source>ID of the race that receives the data</source>
        <translation>Identifiant du concours qui reçoit les données</translation>
    </message>
    <message>
        <source>Read the password given at export from the first line of standard input</source>
        <translation>Lire le mot de passe donné à l'exportation sur la première ligne de l'entrée standard</translation>
    </message>
    <message>
        <source>Write the result of a race as an HTML page</source>
        <translation>Écrire le résultat d'un concours dans une page HTML</translation>
    </message>
    <message>
        <source>The list: young, yearling, old or all</source>
        <translation>La liste : young (jeunes), yearling (yearlings), old (vieux) ou all (tous)</translation>
    </message>
    <message>
        <source>The page file to write</source>
        <translation>Le fichier de la page à écrire</translation>
    </message>
    <message>
        <source>Serve the live results read-only on the network until Ctrl+C</source>
        <translation>Publier les résultats en direct, en lecture seule, sur le réseau jusqu'à Ctrl+C</translation>
    </message>
    <message>
        <source>Address to listen on; 0.0.0.0 publishes on every network of this machine</source>
        <translation>Adresse d'écoute ; 0.0.0.0 publie sur tous les réseaux de cette machine</translation>
    </message>
    <message>
        <source>Port to listen on</source>
        <translation>Port d'écoute</translation>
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
        <translation>Latitude du colombier : degrés décimaux, ou degrés, minutes et secondes avec N ou S ; vide l'efface</translation>
    </message>
    <message>
        <source>Longitude of the loft: decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Longitude du colombier : degrés décimaux, ou degrés, minutes et secondes avec E ou W ; vide l'efface</translation>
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
        <translation>Ajouter un amateur ; affiche son numéro d'inscription</translation>
    </message>
    <message>
        <source>Licence number (unique)</source>
        <translation>Numéro de licence (unique)</translation>
    </message>
    <message>
        <source>Change the given fields of a fancier</source>
        <translation>Modifier les champs donnés d'un amateur</translation>
    </message>
    <message>
        <source>Registration of the fancier</source>
        <translation>Numéro d'inscription de l'amateur</translation>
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
        <translation>Ajouter un lieu de lâcher ; affiche son identifiant</translation>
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
        <translation>Fixer la position d'un lieu de lâcher</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with N or S; empty clears it</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec N ou S ; vide l'efface</translation>
    </message>
    <message>
        <source>Decimal degrees or degrees, minutes and seconds with E or W; empty clears it</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec E ou W ; vide l'efface</translation>
    </message>
    <message>
        <source>Remove a racepoint no race uses, together with its distances</source>
        <translation>Supprimer un lieu de lâcher qu'aucun concours n'utilise, avec ses distances</translation>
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
        <source>Stored distances; with --fancier every racepoint with that fancier's distance</source>
        <translation>Distances enregistrées ; avec --fancier, chaque lieu de lâcher avec la distance de cet amateur</translation>
    </message>
    <message>
        <source>Store one distance; 0 removes it</source>
        <translation>Enregistrer une distance ; 0 la supprime</translation>
    </message>
    <message>
        <source>Distance in whole metres</source>
        <translation>Distance en mètres entiers</translation>
    </message>
    <message>
        <source>Compute distances from the coordinates of lofts and racepoints: adds the missing ones, lists the stored ones that differ by more than 1 m</source>
        <translation>Calculer les distances à partir des coordonnées des colombiers et des lieux de lâcher : ajoute celles qui manquent, liste les distances enregistrées qui diffèrent de plus de 1 m</translation>
    </message>
    <message>
        <source>Only this fancier (registration)</source>
        <translation>Uniquement cet amateur (numéro d'inscription)</translation>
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
        <translation>Date d'enlogement JJMMAA</translation>
    </message>
    <message>
        <source>Race date DDMMYY</source>
        <translation>Date du concours JJMMAA</translation>
    </message>
    <message>
        <source>Release time HHMM</source>
        <translation>Heure du lâcher HHMM</translation>
    </message>
    <message>
        <source>Start of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Début de la neutralisation de nuit HHMMSS (000000 : aucune)</translation>
    </message>
    <message>
        <source>End of the overnight neutralisation HHMMSS (000000: none)</source>
        <translation>Fin de la neutralisation de nuit HHMMSS (000000 : aucune)</translation>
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
        <translation>Ajouter un concours ; affiche son identifiant</translation>
    </message>
    <message>
        <source>Change the given fields of a race</source>
        <translation>Modifier les champs donnés d'un concours</translation>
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
        <translation>La ligne de paramètres de l'installation</translation>
    </message>
    <message>
        <source>Print the settings, one name=value a line</source>
        <translation>Afficher les paramètres, un nom=valeur par ligne</translation>
    </message>
    <message>
        <source>Change the given settings; the first change creates the settings row</source>
        <translation>Modifier les paramètres donnés ; la première modification crée la ligne de paramètres</translation>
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
        <translation>Pourcentage de prix : ses deux premiers caractères (10 caractères)</translation>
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
        <translation>Nombre d'instantanés automatiques les plus récents qui sont conservés (par défaut 20)</translation>
    </message>
    <message>
        <source>Besides those, the last snapshot of each of the last N days with any (default 7)</source>
        <translation>En plus de ceux-ci, le dernier instantané de chacun des N derniers jours qui en ont (par défaut 7)</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept: a whole number from 1 to %1, or 'auto' for twice the database's size (the default)</source>
        <translation>Combien de mégaoctets les instantanés peuvent occuper ensemble, le plus récent toujours conservé : un nombre entier de 1 à %1, ou 'auto' pour deux fois la taille de la base de données (par défaut)</translation>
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
        <translation>text : colonnes alignées ; csv : pour un tableur</translation>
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
        <translation>Lire un fichier de constateur (*.clk) pour un concours : lister ses concours, ou ajouter les pigeons de l'un d'eux comme pigeons enlogés et constatations</translation>
    </message>
    <message>
        <source>The clock file</source>
        <translation>Le fichier du constateur</translation>
    </message>
    <message>
        <source>The race's ID</source>
        <translation>Identifiant du concours</translation>
    </message>
    <message>
        <source>Add the pigeons of this clock race (1 for the first line of the list)</source>
        <translation>Ajouter les pigeons de ce concours du constateur (1 pour la première ligne de la liste)</translation>
    </message>
    <message>
        <source>clocking: enter and clock the pigeons; basketting: enter them and count the race's birds</source>
        <translation>clocking : enloger et constater les pigeons ; basketting : les enloger et compter les pigeons du concours</translation>
    </message>
    <message>
        <source>The owner's loft distance in metres, stored when none is known</source>
        <translation>La distance du colombier du propriétaire en mètres, enregistrée quand aucune n'est connue</translation>
    </message>
    <message>
        <source>List the automatic snapshots of the database, oldest first, tab-separated, with their size in bytes and the total against their size budget</source>
        <translation>Lister les instantanés automatiques de la base de données, le plus ancien en premier, champs séparés par des tabulations, avec leur taille en octets et le total par rapport à l'espace qui leur est alloué</translation>
    </message>
    <message>
        <source>Put the database back to a snapshot; the present state is kept as a snapshot first</source>
        <translation>Remettre la base de données dans l'état d'un instantané ; l'état actuel est d'abord conservé comme instantané</translation>
    </message>
    <message>
        <source>The snapshot's name as listed by 'snapshots'</source>
        <translation>Le nom de l'instantané tel que listé par 'snapshots'</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Date du concours non valable (6 chiffres requis) !</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Heure du lâcher non valable (4 chiffres requis) !</translation>
    </message>
    <message>
        <source>No clockings to print: no PDF written.</source>
        <translation>Aucune constatation à imprimer : aucun PDF écrit.</translation>
    </message>
    <message>
        <source>There is no race with id %1.</source>
        <translation>Il n'y a pas de concours avec l'identifiant %1.</translation>
    </message>
    <message>
        <source>No distance is stored for this fancier from the race's racepoint: store it with 'distance set' first.</source>
        <translation>Aucune distance n'est enregistrée pour cet amateur depuis le lieu de lâcher du concours : enregistrez-la d'abord avec 'distance set'.</translation>
    </message>
    <message>
        <source>The clocking is not complete: dates are DDMMYY, times HHMMSS, and a ring is needed.</source>
        <translation>La constatation n'est pas complète : les dates s'écrivent JJMMAA, les heures HHMMSS, et une bague est nécessaire.</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Date/heure de constatation non valable, vérifiez-la !</translation>
    </message>
    <message>
        <source>--pdf FILE or --format text is required</source>
        <translation>--pdf FILE ou --format text est requis</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avertissement : %1.</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>En-tête : %1</translation>
    </message>
    <message>
        <source>Entered pigeons: %1</source>
        <translation>Pigeons enlogés : %1</translation>
    </message>
    <message>
        <source>Clockings: %1</source>
        <translation>Constatations : %1</translation>
    </message>
    <message>
        <source>Imported from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings added</source>
        <translation>Importé de %1 : %2 amateurs, %3 distances, %4 pigeons enlogés et %5 constatations ajoutés</translation>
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
        <translation>Il n'y a pas d'amateur avec le numéro d'inscription %1 !</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Il n'y a pas de lieu de lâcher avec l'identifiant %1 !</translation>
    </message>
    <message>
        <source>There is no racepoint named [%1] !</source>
        <translation>Il n'y a pas de lieu de lâcher nommé [%1] !</translation>
    </message>
    <message>
        <source>Set loft coordinates from a CSV file with the header %1, fanciers found by licence; lists the licences not found</source>
        <translation>Fixer les coordonnées des colombiers à partir d'un fichier CSV avec l'en-tête %1, les amateurs étant retrouvés par leur licence ; liste les licences introuvables</translation>
    </message>
    <message>
        <source>Coordinates set for %1 fanciers.</source>
        <translation>Coordonnées fixées pour %1 amateurs.</translation>
    </message>
    <message>
        <source>Licence not found: %1</source>
        <translation>Licence introuvable : %1</translation>
    </message>
    <message>
        <source>give --latitude, --longitude or both</source>
        <translation>donnez --latitude, --longitude ou les deux</translation>
    </message>
    <message>
        <source>There is no race with the id %1 !</source>
        <translation>Il n'y a pas de concours avec l'identifiant %1 !</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ? (All pigeons entered will be removed as well !)</source>
        <translation>Voulez-vous supprimer le concours sélectionné de la base de données ? (Tous les pigeons enlogés seront également supprimés !)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters !</source>
        <translation>%1 compte au maximum %2 caractères !</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données !</translation>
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
        <translation>Pourcentage de prix</translation>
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
        <translation>Nombre de pigeons non introduit !</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1    Total Birds : %2</source>
        <translation>Calcul as-pigeon : %1    Total pigeons : %2</translation>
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
        <translation>Calcul du championnat : %1    Total amateurs : %2</translation>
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
        <source>Count only each pigeon's N best results</source>
        <translation>Ne compter que les N meilleurs résultats de chaque pigeon</translation>
    </message>
    <message>
        <source>Count only each fancier's N best birds</source>
        <translation>Ne compter que les N meilleurs pigeons de chaque amateur</translation>
    </message>
    <message>
        <source>Calculate points, coefficients and places of a race</source>
        <translation>Calculer les points, les coefficients et les places d'un concours</translation>
    </message>
    <message>
        <source>Points calculated for %1 clockings of race %2.</source>
        <translation>Points calculés pour %1 constatations du concours %2.</translation>
    </message>
    <message>
        <source>Register a race's scoring pigeons and their results in the season</source>
        <translation>Inscrire dans la saison les pigeons classés d'un concours et leurs résultats</translation>
    </message>
    <message>
        <source>Race %1 processed: %2 results.</source>
        <translation>Concours %1 traité : %2 résultats.</translation>
    </message>
    <message>
        <source>Move a race's clockings and entered pigeons into the archive</source>
        <translation>Déplacer les constatations et les pigeons enlogés d'un concours vers l'archive</translation>
    </message>
    <message>
        <source>Race %1 archived: %2 clockings, %3 entered pigeons.</source>
        <translation>Concours %1 archivé : %2 constatations, %3 pigeons enlogés.</translation>
    </message>
    <message>
        <source>Move a race's archived clockings back</source>
        <translation>Remettre en place les constatations archivées d'un concours</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Voulez-vous restaurer le concours ?</translation>
    </message>
    <message>
        <source>Race %1 restored: %2 clockings.</source>
        <translation>Concours %1 restauré : %2 constatations.</translation>
    </message>
    <message>
        <source>Remove a race's results and mark it unprocessed</source>
        <translation>Supprimer les résultats d'un concours et le marquer comme non traité</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Voulez-vous annuler le traitement du résultat du concours sélectionné ?</translation>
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
        <translation>Voulez-vous supprimer le concours sélectionné ?</translation>
    </message>
    <message>
        <source>Race %1 deleted.</source>
        <translation>Concours %1 supprimé.</translation>
    </message>
    <message>
        <source>Delete every result; the races stay marked processed</source>
        <translation>Supprimer tous les résultats ; les concours restent marqués comme traités</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Voulez-vous supprimer tous les résultats ?</translation>
    </message>
    <message>
        <source>All results deleted.</source>
        <translation>Tous les résultats ont été supprimés.</translation>
    </message>
    <message>
        <source>Delete the season's pigeon register and every result</source>
        <translation>Supprimer le registre des pigeons de la saison et tous les résultats</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Voulez-vous supprimer tous les pigeons de la table des pigeons et de la liste des résultats ?</translation>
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
        <translation>Voulez-vous supprimer toutes les données des concours ?</translation>
    </message>
    <message>
        <source>All race files removed.</source>
        <translation>Toutes les données des concours ont été supprimées.</translation>
    </message>
    <message>
        <source>Print the ace-pigeon standing of a category</source>
        <translation>Imprimer le classement as-pigeon d'une catégorie</translation>
    </message>
    <message>
        <source>Print the fanciers' championship of a category</source>
        <translation>Imprimer le championnat des amateurs d'une catégorie</translation>
    </message>
    <message>
        <source>Set the overnight neutralisation of one club's clockings in a race</source>
        <translation>Fixer la neutralisation de nuit des constatations d'une société dans un concours</translation>
    </message>
    <message>
        <source>Overnight neutralisation set on %1 clockings of club %2 in race %3.</source>
        <translation>Neutralisation de nuit fixée sur %1 constatations de la société %2 dans le concours %3.</translation>
    </message>
    <message>
        <source>Count a race's entered pigeons into its participant numbers</source>
        <translation>Compter les pigeons enlogés d'un concours dans ses nombres d'engagés</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Sauvegarde écrite dans %1</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible !</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Société - Province</translation>
    </message>
    <message>
        <source>Clock id: %1</source>
        <translation>Identifiant du constateur : %1</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>Propriétaire : %1</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Distance : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Pigeons of clock race %1: %2; entered pigeons added: %3; clockings added: %4</source>
        <translation>Pigeons du concours %1 du constateur : %2 ; pigeons enlogés ajoutés : %3 ; constatations ajoutées : %4</translation>
    </message>
    <message>
        <source>Warning: no distance is known from the race's racepoint to the loft of %1 (licence %2): the clockings get distance 0 and velocity 0. Store one with --distance or "distance set".</source>
        <translation>Avertissement : aucune distance n'est connue entre le lieu de lâcher du concours et le colombier de %1 (licence %2) : les constatations reçoivent la distance 0 et la vitesse 0. Enregistrez-en une avec --distance ou "distance set".</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot "%1"? Confirm with --yes.</source>
        <translation>Voulez-vous remettre la base de données dans l'état de l'instantané « %1 » ? Confirmez avec --yes.</translation>
    </message>
    <message>
        <source>Database restored to the snapshot "%1"; the state before is kept as "%2".</source>
        <translation>Base de données restaurée à l'instantané « %1 » ; l'état précédent est conservé sous « %2 ».</translation>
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
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>A</source>
        <translation>H</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 "%2": a time is six digits, HHMMSS.</source>
        <translation>%1 « %2 » : une heure s'écrit en six chiffres, HHMMSS.</translation>
    </message>
    <message>
        <source>%1 "%2": a date is six digits, DDMMYY.</source>
        <translation>%1 « %2 » : une date s'écrit en six chiffres, JJMMAA.</translation>
    </message>
    <message>
        <source>"%1" is not a whole number: write it in decimal digits, without leading zeros</source>
        <translation>« %1 » n'est pas un nombre entier : écrivez-le en chiffres décimaux, sans zéros en tête</translation>
    </message>
    <message>
        <source>Line 1 of standard input holds a NUL byte: it is refused.</source>
        <translation>La ligne 1 de l'entrée standard contient un octet NUL : elle est refusée.</translation>
    </message>
    <message>
        <source>The argument "%1" holds a NUL byte: it is refused.</source>
        <translation>L'argument « %1 » contient un octet NUL : il est refusé.</translation>
    </message>
    <message>
        <source>Undo the last destructive action (the snapshot taken before it is restored), while the database is unchanged since</source>
        <translation>Annuler la dernière action destructrice (l&apos;instantané pris avant elle est restauré), tant que la base de données n&apos;a pas changé depuis</translation>
    </message>
    <message>
        <source>Redo the action the last undo undid, while the database is unchanged since the undo</source>
        <translation>Rétablir l&apos;action que la dernière annulation a annulée, tant que la base de données n&apos;a pas changé depuis</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annulé : %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rétabli : %1.</translation>
    </message>
    <message>
        <source>%1: the site at %2 is up to date.</source>
        <translation>%1 : le site sur %2 est à jour.</translation>
    </message>
    <message>
        <source>%1: published %2 of %3 files (%4 bytes) to %5.</source>
        <translation>%1 : %2 fichiers sur %3 (%4 octets) publiés sur %5.</translation>
    </message>
    <message>
        <source>Publishing the live results to %1 after each change. Press Ctrl+C to stop.</source>
        <translation>Les résultats en direct sont publiés sur %1 après chaque changement. Appuyez sur Ctrl+C pour arrêter.</translation>
    </message>
    <message>
        <source>%1: the host answers again.</source>
        <translation>%1 : l'hébergeur répond de nouveau.</translation>
    </message>
    <message>
        <source>%1: publishing failed: %2 (trying again; told once)</source>
        <translation>%1 : la publication a échoué : %2 (nouvel essai ; signalé une seule fois)</translation>
    </message>
    <message>
        <source>Name either --to ADDRESS or --folder FOLDER.</source>
        <translation>Indiquez soit --to ADRESSE, soit --folder DOSSIER.</translation>
    </message>
    <message>
        <source>--watch publishes to --to only.</source>
        <translation>--watch ne publie que vers --to.</translation>
    </message>
    <message>
        <source>Wrote %1 files of the live site to %2.</source>
        <translation>%1 fichiers du site en direct écrits dans %2.</translation>
    </message>
    <message>
        <source>Publish the live results as a static site to the club's web host, sending only what changed</source>
        <translation>Publier les résultats en direct comme site statique chez l'hébergeur du club, en n'envoyant que ce qui a changé</translation>
    </message>
    <message>
        <source>Address of the published folder: sftp://host[:port]/path, ftps://..., ftp://... (with --insecure-ftp) or https://... (WebDAV)</source>
        <translation>Adresse du dossier publié : sftp://hôte[:port]/chemin, ftps://..., ftp://... (avec --insecure-ftp) ou https://... (WebDAV)</translation>
    </message>
    <message>
        <source>Write the site into this local folder instead of a host</source>
        <translation>Écrire le site dans ce dossier local au lieu d'un hébergeur</translation>
    </message>
    <message>
        <source>User name on the host</source>
        <translation>Nom d'utilisateur chez l'hébergeur</translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input; without it the password is read from the environment variable ZEPHRA_PUBLISH_PASSWORD</source>
        <translation>Lire le mot de passe sur la première ligne de l'entrée standard ; sans cette option, il est lu dans la variable d'environnement ZEPHRA_PUBLISH_PASSWORD</translation>
    </message>
    <message>
        <source>OpenSSH known-hosts file the SFTP host's key must be in (default ~/.ssh/known_hosts)</source>
        <translation>Fichier des hôtes connus d'OpenSSH qui doit contenir la clé de l'hôte SFTP (par défaut ~/.ssh/known_hosts)</translation>
    </message>
    <message>
        <source>Accept the unknown SFTP host key with this fingerprint (SHA256:...) once, adding it to the known-hosts file</source>
        <translation>Accepter une fois la clé inconnue de l'hôte SFTP ayant cette empreinte (SHA256:...), en l'ajoutant au fichier des hôtes connus</translation>
    </message>
    <message>
        <source>Certificate authority (PEM) to trust besides the system's</source>
        <translation>Autorité de certification (PEM) à approuver en plus de celles du système</translation>
    </message>
    <message>
        <source>Keep publishing after each change of results, at most once every 10 s, until Ctrl+C or SIGTERM</source>
        <translation>Continuer à publier après chaque changement des résultats, au plus une fois toutes les 10 s, jusqu'à Ctrl+C ou SIGTERM</translation>
    </message>
    <message>
        <source>Allow ftp://, which sends the password unencrypted</source>
        <translation>Autoriser ftp://, qui envoie le mot de passe en clair</translation>
    </message>
    <message>
        <source>--resend publishes once; run it without --watch.</source>
        <translation>--resend publie une seule fois ; utilisez-le sans --watch.</translation>
    </message>
    <message>
        <source>Send every file again, whatever the host is known to hold (for a folder emptied or changed by other hands)</source>
        <translation>Renvoyer chaque fichier, quel que soit le contenu connu de l'hébergeur (pour un dossier vidé ou modifié par d'autres)</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (fifo)</source>
        <translation>un tube nommé (fifo)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: permission denied.</source>
        <translation>Le fichier %1 ne peut pas être lu : permission refusée.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: it is %2, not a file.</source>
        <translation>Le fichier %1 ne peut pas être lu : c'est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: at %2 bytes it is longer than the %3 bytes such a file can hold.</source>
        <translation>Le fichier %1 ne peut pas être lu : avec %2 octets, il dépasse les %3 octets qu'un tel fichier peut contenir.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: %2.</source>
        <translation>Le dossier %1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder: it is %2.</source>
        <translation>%1 n'est pas un dossier : c'est %2.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk: nothing can be written there.</source>
        <translation>Le dossier %1 se trouve sur un disque en lecture seule : rien ne peut y être écrit.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only: permission to write there is denied.</source>
        <translation>Le dossier %1 est en lecture seule : l'autorisation d'y écrire est refusée.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation>Rien ne peut être écrit dans le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder is on a read-only disk.</source>
        <translation>Le fichier %1 ne peut pas être écrit : le dossier se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (permission denied).</source>
        <translation>Le fichier %1 ne peut pas être écrit : impossible d'écrire dans le dossier (permission refusée).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to (%2).</source>
        <translation>Le fichier %1 ne peut pas être écrit : impossible d'écrire dans le dossier (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no temporary file could be made beside it.</source>
        <translation>Le fichier %1 ne peut pas être écrit : aucun fichier temporaire n'a pu être créé à côté de lui.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic links lead round in a circle.</source>
        <translation>Le fichier %1 ne peut pas être écrit : ses liens symboliques tournent en boucle.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: its symbolic link cannot be read.</source>
        <translation>Le fichier %1 ne peut pas être écrit : son lien symbolique ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is a folder.</source>
        <translation>Le fichier %1 ne peut pas être écrit : c'est un dossier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is %2, not a regular file.</source>
        <translation>Le fichier %1 ne peut pas être écrit : c'est %2, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: it is the open database.</source>
        <translation>Le fichier %1 ne peut pas être écrit : c'est la base de données ouverte.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2 is not a folder.</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2 n'est pas un dossier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder %2 does not exist.</source>
        <translation>Le fichier %1 ne peut pas être écrit : le dossier %2 n'existe pas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder cannot be written to.</source>
        <translation>Le fichier %1 ne peut pas être écrit : impossible d'écrire dans le dossier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the disk refused the data.</source>
        <translation>Le fichier %1 ne peut pas être écrit : le disque a refusé les données.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database %1 cannot be opened: it is %2, not a file.</source>
        <translation>La base de données %1 ne peut pas être ouverte : c'est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: it lies on a read-only disk.</source>
        <translation>La base de données %1 ne peut pas être ouverte : elle se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: there is no such file.</source>
        <translation>La base de données %1 ne peut pas être ouverte : ce fichier n'existe pas.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: its log %1-wal holds changes, but the index beside it (%1-shm) is missing, and a command that only reads does not make one. Open the database once in the window or with a command that changes it, as a user who may write it.</source>
        <translation>La base de données %1 ne peut pas être lue : son journal %1-wal contient des modifications, mais l'index à côté (%1-shm) manque, et une commande qui ne fait que lire n'en crée pas. Ouvrez la base de données une fois dans la fenêtre ou avec une commande qui la modifie, en tant qu'utilisateur autorisé à l'écrire.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only, as a file alone without its log: %2</source>
        <translation>La base de données %1 ne peut pas être ouverte en lecture seule, comme fichier seul sans son journal : %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened read-only: %2</source>
        <translation>La base de données %1 ne peut pas être ouverte en lecture seule : %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: another program holds it locked.</source>
        <translation>La base de données %1 ne peut pas être ouverte : un autre programme la tient verrouillée.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: permission to read and write it is denied.</source>
        <translation>La base de données %1 ne peut pas être ouverte : l'autorisation de la lire et de l'écrire est refusée.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>La base de données %1 ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: %2</source>
        <translation>La base de données %1 ne peut pas être créée : %2</translation>
    </message>
    <message>
        <source>The file %1 is a Jet database; this program keeps its data in SQLite and cannot open it. Convert it first with: zephra-cli convert-jet %1 --out NEWFILE</source>
        <translation>Le fichier %1 est une base de données Jet ; ce programme garde ses données dans SQLite et ne peut pas l'ouvrir. Convertissez-le d'abord avec : zephra-cli convert-jet %1 --out NEWFILE</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: it has no table '%2'.</source>
        <translation>La base de données %1 ne peut pas être utilisée : elle n'a pas de table '%2'.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>La base de données %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>--database: %1</source>
        <translation>--database : %1</translation>
    </message>
    <message>
        <source>No database at %1; create one with zephra-cli init</source>
        <translation>Aucune base de données à l'emplacement %1 ; créez-en une avec zephra-cli init</translation>
    </message>
    <message>
        <source>The folder %1 for the database cannot be made: %2</source>
        <translation>Le dossier %1 de la base de données ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>an empty path names no database file</source>
        <translation>un chemin vide ne désigne aucun fichier de base de données</translation>
    </message>
    <message>
        <source>The database %1 cannot be changed: the file or its folder is read-only. Allow writing to it and try again.</source>
        <translation>La base de données %1 ne peut pas être modifiée : le fichier ou son dossier est en lecture seule. Autorisez l'écriture et réessayez.</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program and cannot be changed now. Try again when that program has finished.</source>
        <translation>La base de données %1 est utilisée par un autre programme et ne peut pas être modifiée maintenant. Réessayez quand ce programme aura terminé.</translation>
    </message>
    <message>
        <source>The database %1 cannot grow: the disk is full.</source>
        <translation>La base de données %1 ne peut pas s'agrandir : le disque est plein.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read or written: the system reported an error (%2).</source>
        <translation>La base de données %1 ne peut être ni lue ni écrite : le système a signalé une erreur (%2).</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2). Restore a backup of it.</source>
        <translation>La base de données %1 est endommagée (%2). Restaurez-en une sauvegarde.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>La base de données %1 ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2</source>
        <translation>La base de données %1 a signalé une erreur : %2</translation>
    </message>
    <message>
        <source>The table '%1' does not exist.</source>
        <translation>La table '%1' n'existe pas.</translation>
    </message>
</context>
<context>
    <name>DatabaseStartup</name>
    <message>
        <source>There is no database at %1.

Create a new, empty database there?</source>
        <translation>Il n'y a pas de base de données à l'emplacement %1.

Y créer une nouvelle base de données vide ?</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la modification</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible !</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Société - Province</translation>
    </message>
    <message>
        <source>The password has %1 characters, and a race data file keeps only %2: the import asks for exactly those. Type a password of %2 characters.</source>
        <translation>Le mot de passe compte %1 caractères, et un fichier de concours n'en garde que %2 : l'importation demande exactement ceux-là. Tapez un mot de passe de %2 caractères.</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>No password or not enough caracters entered</source>
        <translation>Aucun mot de passe ou pas assez de caractères introduits</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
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
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Bague</translation>
    </message>
    <message>
        <source>%1 text cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 texte ne peut pas être écrit tel qu'il a été tapé : un fichier de concours ne contient que les caractères des langues d'Europe occidentale, et tout autre caractère devient « ? ».
</translation>
    </message>
    <message>
        <source>%1 texts cannot be written as typed: a race data file holds only the characters of Western European languages, and each other character becomes "?".
</source>
        <translation>%1 textes ne peuvent pas être écrits tels qu'ils ont été tapés : un fichier de concours ne contient que les caractères des langues d'Europe occidentale, et tout autre caractère devient « ? ».
</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3
</source>
        <translation>%1 : %2 -&gt; %3
</translation>
    </message>
    <message>
        <source>The password cannot be stored as typed: a race data file holds only the letters, digits and signs of Western European languages. Choose a password made of those.</source>
        <translation>Le mot de passe ne peut pas être enregistré tel qu'il a été tapé : un fichier de concours ne contient que les lettres, les chiffres et les signes des langues d'Europe occidentale. Choisissez un mot de passe composé de ceux-ci.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the distance %4 m. Nothing was imported.</source>
        <translation>%1 est endommagé : la constatation %2 (bague %3) indique la distance %4 m. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>%1 is damaged: clocking %2 (ring %3) gives the velocity %4. Nothing was imported.</source>
        <translation>%1 est endommagé : la constatation %2 (bague %3) indique la vitesse %4. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>No valid paswoord in the file from %1</source>
        <translation>Pas de mot de passe valable dans le fichier de %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Le fichier %1</translation>
    </message>
    <message>
        <source>%1 is not a race data file: it holds %2 bytes, fewer than the %3 of its header.</source>
        <translation>%1 n'est pas un fichier de concours : il contient %2 octets, moins que les %3 de son en-tête.</translation>
    </message>
    <message>
        <source>%1 is incomplete: it holds %2 bytes where its counts of entered pigeons and clockings call for at least %3. Nothing was read from it.</source>
        <translation>%1 est incomplet : il contient %2 octets alors que ses nombres de pigeons enlogés et de constatations en demandent au moins %3. Rien n'y a été lu.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of entered pigeons.</source>
        <translation>%1 est endommagé : il indique %2 comme nombre de pigeons enlogés.</translation>
    </message>
    <message>
        <source>%1 is damaged: it gives %2 as its number of clockings.</source>
        <translation>%1 est endommagé : il indique %2 comme nombre de constatations.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Le fichier %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: the system reported an error reading it.</source>
        <translation>Le fichier %1 ne peut pas être lu : le système a signalé une erreur de lecture.</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données !</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>No pigeons in the result !</source>
        <translation>Aucun pigeon dans le résultat !</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Le nombre de participants n'est pas introduit !</translation>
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
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible !</translation>
    </message>
    <message>
        <source>Club - Province</source>
        <translation>Société - Province</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Aucun concours dans la base de données</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Jet</name>
    <message>
        <source>a data page cannot be read</source>
        <translation>une page de données ne peut pas être lue</translation>
    </message>
    <message>
        <source>a data page claims more rows than it can hold</source>
        <translation>une page de données annonce plus de lignes qu'elle ne peut en contenir</translation>
    </message>
    <message>
        <source>a moved row has no place it points to</source>
        <translation>une ligne déplacée ne pointe vers aucun emplacement</translation>
    </message>
    <message>
        <source>a moved row points outside its table</source>
        <translation>une ligne déplacée pointe hors de sa table</translation>
    </message>
    <message>
        <source>a moved row cannot be found where it points</source>
        <translation>une ligne déplacée est introuvable à l'endroit indiqué</translation>
    </message>
    <message>
        <source>a moved row points round in a circle</source>
        <translation>une ligne déplacée pointe en boucle</translation>
    </message>
    <message>
        <source>a row cannot be split into its fields</source>
        <translation>une ligne ne peut pas être découpée en ses champs</translation>
    </message>
    <message>
        <source>a row lacks one of its fields</source>
        <translation>il manque à une ligne l'un de ses champs</translation>
    </message>
    <message>
        <source>a value lies outside its page</source>
        <translation>une valeur se trouve hors de sa page</translation>
    </message>
    <message>
        <source>a long value lies on a page that cannot be read</source>
        <translation>une valeur longue se trouve sur une page illisible</translation>
    </message>
    <message>
        <source>a long value points to a row that is not there</source>
        <translation>une valeur longue pointe vers une ligne qui n'existe pas</translation>
    </message>
    <message>
        <source>a long value has an empty part</source>
        <translation>une valeur longue a une partie vide</translation>
    </message>
    <message>
        <source>a long value is shorter than its head says</source>
        <translation>une valeur longue est plus courte que ne l'indique son en-tête</translation>
    </message>
    <message>
        <source>a long binary value cannot be read whole</source>
        <translation>une valeur binaire longue ne peut pas être lue en entier</translation>
    </message>
    <message>
        <source>a memo value claims to be longer than the whole file</source>
        <translation>une valeur mémo se dit plus longue que le fichier entier</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>its definition claims %1 fields</source>
        <translation>sa définition annonce %1 champs</translation>
    </message>
    <message>
        <source>its fields cannot be read</source>
        <translation>ses champs ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>a field has no name</source>
        <translation>un champ n'a pas de nom</translation>
    </message>
    <message>
        <source>two fields are named %1</source>
        <translation>deux champs s'appellent %1</translation>
    </message>
    <message>
        <source>its list of pages cannot be read</source>
        <translation>sa liste de pages ne peut pas être lue</translation>
    </message>
    <message>
        <source>its list of pages is of no known kind</source>
        <translation>sa liste de pages est d'un type inconnu</translation>
    </message>
    <message>
        <source>its list of pages names a page that holds none</source>
        <translation>sa liste de pages désigne une page qui n'en contient aucune</translation>
    </message>
    <message>
        <source>its definition cannot be read</source>
        <translation>sa définition ne peut pas être lue</translation>
    </message>
    <message>
        <source>it has no field %1</source>
        <translation>le champ %1 y manque</translation>
    </message>
    <message>
        <source>its fields are not of the kinds a catalogue has</source>
        <translation>ses champs ne sont pas des types que possède un catalogue</translation>
    </message>
    <message>
        <source>an entry is of no known kind</source>
        <translation>une entrée est d'un type inconnu</translation>
    </message>
    <message>
        <source>an entry has no valid name or place</source>
        <translation>une entrée n'a pas de nom ou d'emplacement valable</translation>
    </message>
    <message>
        <source>its definition counts %1 but %2 could be read</source>
        <translation>sa définition compte %1, mais la lecture en a donné %2</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>the table %1 shares its definition with another</source>
        <translation>la table %1 partage sa définition avec une autre</translation>
    </message>
    <message>
        <source>%1: racepoint %2, fancier %3: a second distance %4 was left out; the first, %5, is kept.</source>
        <translation>%1 : lieu de lâcher %2, amateur %3 : une deuxième distance %4 a été écartée ; la première, %5, est conservée.</translation>
    </message>
    <message>
        <source>its definition counts %1 but only %2 could be read</source>
        <translation>sa définition compte %1, mais la lecture n'en a donné que %2</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>its definition counts %1 but its pages show %2</source>
        <translation>sa définition compte %1, mais ses pages en montrent %2</translation>
    </message>
    <message>
        <source>%1 ID %2</source>
        <translation>%1 ID %2</translation>
    </message>
    <message>
        <source>%1: the latitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1 : la latitude %2 n'est pas une coordonnée ; elle a été laissée vide.</translation>
    </message>
    <message>
        <source>%1: the longitude %2 is not a coordinate; it was left empty.</source>
        <translation>%1 : la longitude %2 n'est pas une coordonnée ; elle a été laissée vide.</translation>
    </message>
    <message>
        <source>%1: the field %2 is not one of this program's; it is kept with its values.</source>
        <translation>%1 : le champ %2 n'appartient pas à ce programme ; il est conservé avec ses valeurs.</translation>
    </message>
    <message>
        <source>%1: the fields %2 are not this program's; they are kept with their values.</source>
        <translation>%1 : les champs %2 n'appartiennent pas à ce programme ; ils sont conservés avec leurs valeurs.</translation>
    </message>
    <message>
        <source>%1: the file has no field %2; it was added empty.</source>
        <translation>%1 : le fichier n'a pas de champ %2 ; il a été ajouté vide.</translation>
    </message>
    <message>
        <source>%1: the file has no fields %2; they were added empty.</source>
        <translation>%1 : le fichier n'a pas les champs %2 ; ils ont été ajoutés vides.</translation>
    </message>
    <message>
        <source>The table %1 is not one of this program's; it is kept as it is.</source>
        <translation>La table %1 n'appartient pas à ce programme ; elle est conservée telle quelle.</translation>
    </message>
    <message>
        <source>its list of tables: %1</source>
        <translation>sa liste de tables : %1</translation>
    </message>
    <message>
        <source>The table %1 is linked to another file, which holds its rows; it was not converted.</source>
        <translation>La table %1 est liée à un autre fichier, qui contient ses lignes ; elle n'a pas été convertie.</translation>
    </message>
    <message>
        <source>the catalogue lists a table of that name twice</source>
        <translation>le catalogue mentionne deux fois une table de ce nom</translation>
    </message>
    <message>
        <source>the table %1: %2</source>
        <translation>la table %1 : %2</translation>
    </message>
    <message>
        <source>The file has no table %1; it was created empty.</source>
        <translation>Le fichier n'a pas de table %1 ; elle a été créée vide.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: %2. Nothing was written and the file is unchanged.</source>
        <translation>Le fichier Jet %1 ne peut pas être converti : %2. Rien n'a été écrit et le fichier est inchangé.</translation>
    </message>
    <message>
        <source>The file %1 is not a Jet database.</source>
        <translation>Le fichier %1 n'est pas une base de données Jet.</translation>
    </message>
    <message>
        <source>The file %1 already exists; the converted database is only written to a new file.</source>
        <translation>Le fichier %1 existe déjà ; la base de données convertie n'est écrite que dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>The converted database cannot be written as %1: %2</source>
        <translation>La base de données convertie ne peut pas être écrite sous %1 : %2</translation>
    </message>
    <message>
        <source>it is not whole (its length is not a number of pages; the file was cut off)</source>
        <translation>il est incomplet (sa longueur n'est pas un nombre entier de pages ; le fichier a été tronqué)</translation>
    </message>
    <message>
        <source>it is in the later ACE format and the Jet reader cannot open it; save it from Access as an .mdb file and convert that</source>
        <translation>il est au format ACE plus récent, que le lecteur Jet ne peut pas ouvrir ; enregistrez-le depuis Access comme fichier .mdb et convertissez celui-ci</translation>
    </message>
    <message>
        <source>the Jet reader cannot open it</source>
        <translation>le lecteur Jet ne peut pas l'ouvrir</translation>
    </message>
    <message>
        <source>%1 (the file is damaged, or it is in a later ACE format the Jet reader does not know; saved from Access as an .mdb file it can be converted)</source>
        <translation>%1 (le fichier est endommagé, ou il est dans un format ACE plus récent que le lecteur Jet ne connaît pas ; enregistré depuis Access comme fichier .mdb, il peut être converti)</translation>
    </message>
    <message>
        <source>%1 (the file is damaged)</source>
        <translation>%1 (le fichier est endommagé)</translation>
    </message>
    <message>
        <source>reading it took longer than %1 seconds, which a sound file of its size never does</source>
        <translation>sa lecture a duré plus de %1 secondes, ce qui n'arrive jamais avec un fichier sain de cette taille</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it (%1), or it needed more than %2 of memory</source>
        <translation>le lecteur Jet a échoué sur ce fichier (%1), ou il lui a fallu plus de %2 de mémoire</translation>
    </message>
    <message>
        <source>the Jet reader broke down on it, or it needed more than %1 of memory</source>
        <translation>le lecteur Jet a échoué sur ce fichier, ou il lui a fallu plus de %1 de mémoire</translation>
    </message>
    <message>
        <source>reading it needed more than %1 of memory</source>
        <translation>sa lecture a demandé plus de %1 de mémoire</translation>
    </message>
    <message>
        <source>the conversion gave no account of what it did</source>
        <translation>la conversion n'a pas rendu compte de ce qu'elle a fait</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be converted: it would be kept as %2, and that file already exists. Nothing was changed.</source>
        <translation>Le fichier Jet %1 ne peut pas être converti : il serait conservé sous %2, et ce fichier existe déjà. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The Jet file %1 cannot be renamed to %2: %3. Nothing was changed.</source>
        <translation>Le fichier Jet %1 ne peut pas être renommé en %2 : %3. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The converted database cannot take the name %1: %2. Nothing was changed.</source>
        <translation>La base de données convertie ne peut pas prendre le nom %1 : %2. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1 : %2
</translation>
    </message>
    <message>
        <source>Nothing was changed on the way.
</source>
        <translation>Rien n'a été modifié en cours de route.
</translation>
    </message>
    <message>
        <source>This file holds none of the club tables (Fancier, Racepoints, Races, Clocks)</source>
        <translation>Ce fichier ne contient aucune des tables de la société (Fancier, Racepoints, Races, Clocks)</translation>
    </message>
    <message>
        <source>its list of pages names pages that are not in the file</source>
        <translation>sa liste de pages désigne des pages qui ne sont pas dans le fichier</translation>
    </message>
    <message>
        <source>its list of pages names one map page twice</source>
        <translation>sa liste de pages désigne deux fois la même page de liste</translation>
    </message>
    <message>
        <source>its page %1 cannot be read</source>
        <translation>sa page %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named %3 by an entry of kind %4, which is not a table of this file</source>
        <translation>la définition de table de la page %1 (%2) est nommée %3 par une entrée de type %4, qui n'est pas une table de ce fichier</translation>
    </message>
    <message>
        <source>the table definition on page %1 (%2) is named by no entry as a table</source>
        <translation>la définition de table de la page %1 (%2) n'est désignée comme table par aucune entrée</translation>
    </message>
    <message>
        <source>the name of the table %1 is damaged (it is no valid name in the file's character set)</source>
        <translation>le nom de la table %1 est endommagé (ce n'est pas un nom valide dans le jeu de caractères du fichier)</translation>
    </message>
    <message>
        <source>the table %1 is marked as one of the file's own system tables, but not named as one (MSys...)</source>
        <translation>la table %1 est marquée comme table système du fichier, mais n'en porte pas le nom (MSys...)</translation>
    </message>
    <message>
        <source>the table %1 is named as one of the file's own system tables, but not marked as one</source>
        <translation>la table %1 porte le nom d'une table système du fichier, mais n'est pas marquée comme telle</translation>
    </message>
    <message>
        <source>the table %1 is linked to another file, but marked or named as one of the file's own system tables</source>
        <translation>la table %1 est liée à un autre fichier, mais marquée ou nommée comme table système du fichier</translation>
    </message>
    <message>
        <source>the table %1 is not one of this program's, but its name is so near that of the table %2, which the file lacks, that it may be damaged (if the name is meant, give the table another one in Access first)</source>
        <translation>la table %1 n'est pas une table de ce programme, mais son nom est si proche de celui de la table %2, absente du fichier, qu'il est peut-être endommagé (si ce nom est voulu, donnez d'abord un autre nom à la table dans Access)</translation>
    </message>
</context>
<context>
    <name>JetConversion</name>
    <message>
        <source>Convert Jet Database</source>
        <translation>Convertir une base de données Jet</translation>
    </message>
    <message>
        <source>The database was converted from %1. The Jet file is kept as %2.

%3</source>
        <translation>La base de données a été convertie à partir de %1. Le fichier Jet est conservé sous %2.

%3</translation>
    </message>
    <message>
        <source>The file %1 is a Jet (Access) database. This program keeps its data in a database of its own.

Convert it now? The Jet file is kept unchanged as %2.</source>
        <translation>Le fichier %1 est une base de données Jet (Access). Ce programme garde ses données dans une base de données qui lui est propre.

La convertir maintenant ? Le fichier Jet est conservé sans modification sous %2.</translation>
    </message>
    <message>
        <source>%1.

Convert %2 all the same?</source>
        <translation>%1.

Convertir %2 malgré tout ?</translation>
    </message>
    <message>
        <source>The file %1 was not converted and is unchanged. This program cannot work with a Jet database; it closes now.</source>
        <translation>Le fichier %1 n'a pas été converti et reste inchangé. Ce programme ne peut pas travailler avec une base de données Jet ; il se ferme maintenant.</translation>
    </message>
    <message>
        <source>The file %1 could not be converted and is unchanged: %2</source>
        <translation>Le fichier %1 n'a pas pu être converti et reste inchangé : %2</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Live</name>
    <message>
        <source>No races yet.</source>
        <translation>Pas encore de concours.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Enlogés</translation>
    </message>
    <message>
        <source>Clocked</source>
        <translation>Constatés</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traité</translation>
    </message>
    <message>
        <source>Race %1</source>
        <translation>Concours %1</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Résultats en direct</translation>
    </message>
    <message>
        <source>The season's races, the latest first.</source>
        <translation>Les concours de la saison, le plus récent en premier.</translation>
    </message>
    <message>
        <source>The club's live race results: places and velocities as the clockings come in.</source>
        <translation>Résultats en direct du club : places et vitesses, mis à jour à chaque constatation.</translation>
    </message>
    <message>
        <source>Live result of %1 on %2: places and velocities as the clockings come in.</source>
        <translation>Résultat en direct de %1 du %2 : places et vitesses, mis à jour à chaque constatation.</translation>
    </message>
    <message>
        <source>%1 entered</source>
        <translation>%1 enlogés</translation>
    </message>
    <message>
        <source>%1 clocked</source>
        <translation>%1 constatés</translation>
    </message>
    <message>
        <source>Fancier or ring</source>
        <translation>Amateur ou bague</translation>
    </message>
    <message>
        <source>processed</source>
        <translation>traité</translation>
    </message>
    <message>
        <source>All races</source>
        <translation>Tous les concours</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Flying time</source>
        <translation>Temps de vol</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>No clockings yet.</source>
        <translation>Pas encore de constatations.</translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>C'est moi</translation>
    </message>
    <message>
        <source>This is not me</source>
        <translation>Ce n'est pas moi</translation>
    </message>
    <message>
        <source>No clocking matches the search.</source>
        <translation>Aucune constatation ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Top places</source>
        <translation>Premières places</translation>
    </message>
    <message>
        <source>Latest arrivals</source>
        <translation>Dernières arrivées</translation>
    </message>
    <message>
        <source>The first %1 of %2 clockings. The search finds the others.</source>
        <translation>Les %1 premières constatations sur %2. La recherche trouve les autres.</translation>
    </message>
    <message>
        <source>%1 of %2 clockings shown; scroll down for more.</source>
        <translation>%1 constatations affichées sur %2 ; faites défiler vers le bas pour en voir plus.</translation>
    </message>
    <message>
        <source>Live: updates as the clockings come in</source>
        <translation>En direct : mis à jour à chaque constatation</translation>
    </message>
    <message>
        <source>Connection lost — retrying</source>
        <translation>Connexion perdue — nouvelle tentative</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>mis à jour à %1</translation>
    </message>
    <message>
        <source>%1 - Live results</source>
        <translation>%1 - Résultats en direct</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Il n'y a rien à cette adresse.</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>Yearlings</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Cannot serve on %1:%2: the address is in use or not one of this machine's.</source>
        <translation>Impossible de publier sur %1:%2 : l'adresse est occupée ou n'appartient pas à cette machine.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The two-letter code of this translation's language (nl, fr, de), as a web page names it.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>Masterdata</name>
    <message>
        <source>Invalid Race Date entered (6 digits required) !</source>
        <translation>Date du concours non valable (6 chiffres requis) !</translation>
    </message>
    <message>
        <source>Race Date</source>
        <translation>Date du concours</translation>
    </message>
    <message>
        <source>Invalid racetime entered (4 digits required) !</source>
        <translation>Heure du lâcher non valable (4 chiffres requis) !</translation>
    </message>
    <message>
        <source>Race Time</source>
        <translation>Heure du lâcher</translation>
    </message>
    <message>
        <source>Invalid Over Night entered (6 digits required or '000000') !</source>
        <translation>Neutralisation de nuit non valable (6 chiffres requis ou '000000') !</translation>
    </message>
    <message>
        <source> (Old Birds)</source>
        <translation> (Vieux)</translation>
    </message>
    <message>
        <source>Old Birds</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source> (Yearlings)</source>
        <translation> (Yearlings)</translation>
    </message>
    <message>
        <source> (Females)</source>
        <translation> (Femelles)</translation>
    </message>
    <message>
        <source>Yearling birds</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source> (Young Birds)</source>
        <translation> (Jeunes)</translation>
    </message>
    <message>
        <source>Youngsters</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Female Birds</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source> (All Birds)</source>
        <translation> (Tous)</translation>
    </message>
    <message>
        <source>%1: the stored latitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1 : la latitude enregistrée %2 n'est pas une coordonnée ; elle compte comme inconnue.</translation>
    </message>
    <message>
        <source>%1: the stored longitude %2 is not a coordinate; it counts as unknown.</source>
        <translation>%1 : la longitude enregistrée %2 n'est pas une coordonnée ; elle compte comme inconnue.</translation>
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
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Racepoint</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>%1 typed distance differs from the computed one by more than 1 m:
</source>
        <translation>%1 distance introduite diffère de la distance calculée de plus de 1 m :
</translation>
    </message>
    <message>
        <source>%1 typed distances differ from the computed ones by more than 1 m:
</source>
        <translation>%1 distances introduites diffèrent des distances calculées de plus de 1 m :
</translation>
    </message>
    <message>
        <source>... and %1 more
</source>
        <translation>... et %1 autres
</translation>
    </message>
    <message>
        <source>
Replace it with the computed distance?</source>
        <translation>
La remplacer par la distance calculée ?</translation>
    </message>
    <message>
        <source>
Replace them with the computed distances?</source>
        <translation>
Les remplacer par les distances calculées ?</translation>
    </message>
    <message>
        <source>Distances computed from coordinates
Added: %1
Kept: %2
Replaced: %3
Unchanged: %4
Skipped (no coordinates): %5
</source>
        <translation>Distances calculées à partir des coordonnées
Ajoutées : %1
Conservées : %2
Remplacées : %3
Inchangées : %4
Ignorées (sans coordonnées) : %5
</translation>
    </message>
    <message>
        <source>Replaced, the stored distance differed by more than 1 m:
</source>
        <translation>Remplacées, la distance enregistrée différait de plus de 1 m :
</translation>
    </message>
    <message>
        <source>Kept, the stored distance differs by more than 1 m:
</source>
        <translation>Conservées, la distance enregistrée diffère de plus de 1 m :
</translation>
    </message>
    <message>
        <source>%1 [%2] - %3: stored %4 m, computed %5 m</source>
        <translation>%1 [%2] - %3 : enregistrée %4 m, calculée %5 m</translation>
    </message>
    <message>
        <source>Fancier: %1 (%2)</source>
        <translation>Amateur : %1 (%2)</translation>
    </message>
    <message>
        <source>Fancier: %1</source>
        <translation>Amateur : %1</translation>
    </message>
    <message>
        <source>Racepoint: %1</source>
        <translation>Lieu de lâcher : %1</translation>
    </message>
    <message>
        <source>%1, racepoint: %2</source>
        <translation>%1, lieu de lâcher : %2</translation>
    </message>
    <message>
        <source>No distace entered !</source>
        <translation>Aucune distance introduite !</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>No Licence number entered !</source>
        <translation>Aucun numéro de licence introduit !</translation>
    </message>
    <message>
        <source>The licence already exists in the database !</source>
        <translation>Cette licence existe déjà dans la base de données !</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Settings: club, province and the report titles</source>
        <translation>Paramètres : société, province et titres des rapports</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>Les paramètres se trouvent sous Outils</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Amateurs</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lieux de lâcher</translation>
    </message>
    <message>
        <source>Distances from the lofts to the racepoints</source>
        <translation>Distances des colombiers aux lieux de lâcher</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>There is no racepoint with the id %1 !</source>
        <translation>Il n'y a pas de lieu de lâcher avec l'identifiant %1 !</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed !</source>
        <translation>Le lieu de lâcher [%1] ne peut pas être supprimé !</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
No loft distances go with it.</source>
        <translation>Supprimer le lieu de lâcher [%1] de la base de données ?
Aucune distance de colombier n'est supprimée avec lui.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distance goes with it.</source>
        <translation>Supprimer le lieu de lâcher [%1] de la base de données ?
%2 distance de colombier est supprimée avec lui.</translation>
    </message>
    <message>
        <source>Remove the racepoint [%1] from the database ?
%2 loft distances go with it.</source>
        <translation>Supprimer le lieu de lâcher [%1] de la base de données ?
%2 distances de colombier sont supprimées avec lui.</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 race is released from it, and its clockings would lose their distances.%3</source>
        <translation>Le lieu de lâcher [%1] ne peut pas être supprimé : %2 concours y est lâché, et ses constatations perdraient leur distance.%3</translation>
    </message>
    <message>
        <source>The racepoint [%1] cannot be removed: %2 races are released from it, and their clockings would lose their distances.%3</source>
        <translation>Le lieu de lâcher [%1] ne peut pas être supprimé : %2 concours y sont lâchés, et leurs constatations perdraient leur distance.%3</translation>
    </message>
    <message>
        <source>No racepoint name entered !</source>
        <translation>Aucun nom de lieu de lâcher introduit !</translation>
    </message>
    <message>
        <source>Basketing Date</source>
        <translation>Date d'enlogement</translation>
    </message>
    <message>
        <source>Invalid basketing date entered (6 digits required) !</source>
        <translation>Date d'enlogement non valable (6 chiffres requis) !</translation>
    </message>
    <message>
        <source>The racepoint %1 does not exist in the database !</source>
        <translation>Le lieu de lâcher %1 n'existe pas dans la base de données !</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race from the database ?

(All pigeons entered will be removed as well !)</source>
        <translation>Voulez-vous supprimer le concours sélectionné de la base de données ?

(Tous les pigeons enlogés seront également supprimés !)</translation>
    </message>
    <message>
        <source>Line %1 of the coordinate file: %2</source>
        <translation>Ligne %1 du fichier de coordonnées : %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>un champ entre guillemets n'est pas fermé.</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field.</source>
        <translation>du texte suit le guillemet fermant d'un champ.</translation>
    </message>
    <message>
        <source>a quote stands inside an unquoted field; quote the whole field and double the quote inside it.</source>
        <translation>un guillemet se trouve dans un champ sans guillemets ; mettez tout le champ entre guillemets et doublez le guillemet qu'il contient.</translation>
    </message>
    <message>
        <source>The coordinate file is empty: its first line must be %1.</source>
        <translation>Le fichier de coordonnées est vide : sa première ligne doit être %1.</translation>
    </message>
    <message>
        <source>the first line must be %1.</source>
        <translation>la première ligne doit être %1.</translation>
    </message>
    <message>
        <source>three fields are needed (Licence, Latitude, Longitude), the line has %1.</source>
        <translation>trois champs sont nécessaires (Licence, Latitude, Longitude), la ligne en a %1.</translation>
    </message>
    <message>
        <source>no licence.</source>
        <translation>pas de licence.</translation>
    </message>
    <message>
        <source>the licence %1 is given on line %2 already.</source>
        <translation>la licence %1 figure déjà à la ligne %2.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>The latitude [%1] is not a coordinate: write decimal degrees (50.856512) or degrees, minutes and seconds with N or S (50°51'23.4"N) !</source>
        <translation>La latitude [%1] n'est pas une coordonnée : écrivez des degrés décimaux (50.856512) ou des degrés, minutes et secondes avec N ou S (50°51'23.4"N) !</translation>
    </message>
    <message>
        <source>The latitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>La latitude [%1] a à la fois un signe et une lettre d'hémisphère : donnez l'un des deux !</translation>
    </message>
    <message>
        <source>The latitude [%1] carries a hemisphere letter of the other axis; a latitude takes N or S !</source>
        <translation>La latitude [%1] porte une lettre d'hémisphère de l'autre axe ; une latitude prend N ou S !</translation>
    </message>
    <message>
        <source>The latitude [%1] lies outside -90 to 90 degrees !</source>
        <translation>La latitude [%1] est en dehors de -90 à 90 degrés !</translation>
    </message>
    <message>
        <source>The longitude [%1] is not a coordinate: write decimal degrees (4.352000) or degrees, minutes and seconds with E or W (4°21'7.2"E) !</source>
        <translation>La longitude [%1] n'est pas une coordonnée : écrivez des degrés décimaux (4.352000) ou des degrés, minutes et secondes avec E ou W (4°21'7.2"E) !</translation>
    </message>
    <message>
        <source>The longitude [%1] has both a sign and a hemisphere letter: give one of them !</source>
        <translation>La longitude [%1] a à la fois un signe et une lettre d'hémisphère : donnez l'un des deux !</translation>
    </message>
    <message>
        <source>The longitude [%1] carries a hemisphere letter of the other axis; a longitude takes E or W !</source>
        <translation>La longitude [%1] porte une lettre d'hémisphère de l'autre axe ; une longitude prend E ou W !</translation>
    </message>
    <message>
        <source>The longitude [%1] lies outside -180 to 180 degrees !</source>
        <translation>La longitude [%1] est en dehors de -180 à 180 degrés !</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>the line holds a NUL byte, which no text holds.</source>
        <translation>la ligne contient un octet NUL, qu'aucun texte ne contient.</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters: "%2"</source>
        <translation>un champ compte plus de %1 caractères : « %2 »</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Check Arrival Date or Date of Departure</source>
        <translation>Vérifiez la date d'arrivée ou la date du lâcher</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>%1 birds cannot be stored as the number basketed: it must lie between 0 and %2.</source>
        <translation>%1 pigeons ne peuvent pas être enregistrés comme nombre d'enlogés : ce nombre doit être compris entre 0 et %2.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1 clocking could not be computed (ID %2): a date or time is not valid or lies before the release. Its velocity is set to 0.</source>
        <translation>%1 constatation n'a pas pu être calculée (ID %2) : une date ou une heure n'est pas valable ou précède le lâcher. Sa vitesse est mise à 0.</translation>
    </message>
    <message>
        <source>%1 clockings could not be computed (IDs %2): a date or time is not valid or lies before the release. Their velocity is set to 0.</source>
        <translation>%1 constatations n'ont pas pu être calculées (ID %2) : une date ou une heure n'est pas valable ou précède le lâcher. Leur vitesse est mise à 0.</translation>
    </message>
    <message>
        <source>%1, ring %2</source>
        <translation>%1, bague %2</translation>
    </message>
    <message>
        <source>%1 clocking has no distance: its fancier has no distance from the race's racepoint (%2). Its distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 constatation n'a pas de distance : son amateur n'a pas de distance depuis le lieu de lâcher du concours (%2). Sa distance et sa vitesse restent à 0 jusqu'à ce que la distance soit introduite et le concours recalculé.</translation>
    </message>
    <message>
        <source>%1 clockings have no distance: their fanciers have no distance from the race's racepoint (%2). Their distance and velocity are 0 until the distance is entered and the race recalculated.</source>
        <translation>%1 constatations n'ont pas de distance : leurs amateurs n'ont pas de distance depuis le lieu de lâcher du concours (%2). Leur distance et leur vitesse restent à 0 jusqu'à ce que la distance soit introduite et le concours recalculé.</translation>
    </message>
    <message>
        <source>%1 failed and nothing was changed.
%2</source>
        <translation>L'action « %1 » a échoué et rien n'a été modifié.
%2</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Annuler le traitement du résultat</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Restaurer le concours</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Supprimer la table des pigeons</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Annuler tous les traitements</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Supprimer tous les concours</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>la copie n'a pas abouti (%1)</translation>
    </message>
    <message>
        <source>The backup could not be written to %1.
%2</source>
        <translation>La sauvegarde n'a pas pu être écrite dans %1.
%2</translation>
    </message>
    <message>
        <source>No Settings available !</source>
        <translation>Aucun paramètre disponible !</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>No communication port chosen in the settings (COM 1 to COM 4) !</source>
        <translation>Aucun port de communication choisi dans les paramètres (COM 1 à COM 4) !</translation>
    </message>
    <message>
        <source>No Driver Found !</source>
        <translation>Aucun pilote trouvé !</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Corrections de nuit</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données !</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>No points can be calculated: the prize percentage (the first two characters of "Validation" in the settings, now "%1") must be a number above 0.</source>
        <translation>Aucun point ne peut être calculé : le pourcentage de prix (les deux premiers caractères de « Validation » dans les paramètres, actuellement « %1 ») doit être un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>There is no race %1 in the database.</source>
        <translation>Il n'y a pas de concours %1 dans la base de données.</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Calculer les points</translation>
    </message>
    <message>
        <source>Race already processed</source>
        <translation>Concours déjà traité</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Traiter le résultat</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Archiver le concours</translation>
    </message>
    <message>
        <source>The race could not be archived: not every row was copied. Nothing was changed.</source>
        <translation>Le concours n'a pas pu être archivé : toutes les lignes n'ont pas été copiées. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>No Pigeons for this category !</source>
        <translation>Aucun pigeon pour cette catégorie !</translation>
    </message>
    <message>
        <source>General error in the Pigeon-Table !!</source>
        <translation>Erreur générale dans la table des pigeons !!</translation>
    </message>
</context>
<context>
    <name>ProcessingDialogs</name>
    <message>
        <source>No Races in the database</source>
        <translation>Aucun concours dans la base de données</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>No Race entered</source>
        <translation>Aucun concours indiqué</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>No valid set date in this clock race: "%1"</source>
        <translation>Pas de date de mise à l'heure valable dans ce concours du constateur : « %1 »</translation>
    </message>
    <message>
        <source>No valid set time in this clock race: "%1"</source>
        <translation>Pas d'heure de mise à l'heure valable dans ce concours du constateur : « %1 »</translation>
    </message>
    <message>
        <source>No valid READOUT date in this clock race: "%1"</source>
        <translation>Pas de date de LECTURE valable dans ce concours du constateur : « %1 »</translation>
    </message>
    <message>
        <source>No valid READOUT time in this clock race: "%1"</source>
        <translation>Pas d'heure de LECTURE valable dans ce concours du constateur : « %1 »</translation>
    </message>
    <message>
        <source>No valid clock time at the READOUT in this clock race: "%1"</source>
        <translation>Pas d'heure du constateur valable à la LECTURE dans ce concours du constateur : « %1 »</translation>
    </message>
    <message>
        <source>No READOUT for this clock !</source>
        <translation>Pas de LECTURE pour ce constateur !</translation>
    </message>
    <message>
        <source>READOUT before Departure time</source>
        <translation>LECTURE avant l'heure du lâcher</translation>
    </message>
    <message>
        <source>No READOUT for this race found, make one first</source>
        <translation>Aucune LECTURE trouvée pour ce concours, faites-en d'abord une</translation>
    </message>
    <message>
        <source>Clocking time before Departure time for pigeon %1</source>
        <translation>Heure de constatation avant l'heure du lâcher pour le pigeon %1</translation>
    </message>
    <message>
        <source>No valid (clock) data in this clock !</source>
        <translation>Pas de données (constateur) valables dans ce constateur !</translation>
    </message>
    <message>
        <source>No valid (fancier) data in this clock !</source>
        <translation>Pas de données (amateur) valables dans ce constateur !</translation>
    </message>
    <message>
        <source>No valid (timer)data in this clock !</source>
        <translation>Pas de données (horloge) valables dans ce constateur !</translation>
    </message>
    <message>
        <source>No valid (pigeon)data in this clock !</source>
        <translation>Pas de données (pigeon) valables dans ce constateur !</translation>
    </message>
    <message>
        <source>Clock already loaded</source>
        <translation>Constateur déjà chargé</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>%1 %2 %3 pigeons entered in the race, last update : %4</source>
        <translation>%1 %2 %3 pigeons enlogés dans le concours, dernière mise à jour : %4</translation>
    </message>
    <message>
        <source>Freed at : %1:%2</source>
        <translation>Lâcher à : %1:%2</translation>
    </message>
    <message>
        <source>Pl. Fancier              Fan.ID   Club Prov Ring            Distance Brd Coef.Day A. F. T.    Speed</source>
        <extracomment>The captions over the page's fixed-width columns: each keeps its column's width.</extracomment>
        <translation>Pl. Amateur              Licence  Soc. Prov Bague           Distance Eng Coef. Jr Temps vol Vitesse</translation>
    </message>
    <message>
        <source>Ace - Pigeon Calculation : %1</source>
        <translation>Calcul as-pigeon : %1</translation>
    </message>
    <message>
        <source>Total Birds : %1</source>
        <translation>Total pigeons : %1</translation>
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
        <translation>Licence</translation>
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
        <source>Ace Pigeons</source>
        <translation>As-pigeons</translation>
    </message>
    <message>
        <source>Championship - Calculation : %1</source>
        <translation>Calcul du championnat : %1</translation>
    </message>
    <message>
        <source>Total Fanciers : %1</source>
        <translation>Total amateurs : %1</translation>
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
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Page : %1</source>
        <translation>Page : %1</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données !</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Prov</source>
        <translation>Prov</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Soc.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Eng</translation>
    </message>
    <message>
        <source>Coef.</source>
        <translation>Coef.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jr</translation>
    </message>
    <message>
        <source>A.F.T.</source>
        <translation>T. vol</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>The number of participants isn't entered !</source>
        <translation>Le nombre de participants n'est pas introduit !</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Résultat du concours</translation>
    </message>
    <message>
        <source>No category chosen: the number of participants is kept per category. Choose Old Birds, Yearlings, Young Birds or All Birds !</source>
        <translation>Aucune catégorie choisie : le nombre de participants est tenu par catégorie. Choisissez Vieux, Yearlings, Jeunes ou Tous !</translation>
    </message>
</context>
<context>
    <name>SnapshotListModel</name>
    <message>
        <source>What the snapshot takes on the disk beyond the newer ones: snapshots share the parts of the database that did not change</source>
        <translation>Ce que l'instantané occupe sur le disque en plus des plus récents : les instantanés partagent les parties de la base de données qui n'ont pas changé</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erreur de lecture : %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d'écriture : %1</translation>
    </message>
    <message>
        <source>compression failed: %1</source>
        <translation>la compression a échoué : %1</translation>
    </message>
    <message>
        <source>compression failed: out of memory</source>
        <translation>la compression a échoué : mémoire insuffisante</translation>
    </message>
    <message>
        <source>the copy changed while it was compressed</source>
        <translation>la copie a changé pendant sa compression</translation>
    </message>
    <message>
        <source>it does not start as a snapshot of this program does.</source>
        <translation>il ne commence pas comme le fait un instantané de ce programme.</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, and there is room for %2.</source>
        <translation>il se décompresse en %1 octets, et la place disponible est de %2.</translation>
    </message>
    <message>
        <source>unpacking failed: out of memory</source>
        <translation>la décompression a échoué : mémoire insuffisante</translation>
    </message>
    <message>
        <source>it carries data after its end.</source>
        <translation>il contient des données après sa fin.</translation>
    </message>
    <message>
        <source>its compressed data are damaged (%1).</source>
        <translation>ses données compressées sont endommagées (%1).</translation>
    </message>
    <message>
        <source>it unpacks to more than it recorded.</source>
        <translation>il se décompresse en plus de données qu'il n'en a enregistré.</translation>
    </message>
    <message>
        <source>the file ends early: it was cut short.</source>
        <translation>le fichier se termine trop tôt : il a été tronqué.</translation>
    </message>
    <message>
        <source>Nothing was changed: the snapshot that keeps a way back could not be written to %1, and without it the action does not run.
%2</source>
        <translation>Rien n'a été modifié : l'instantané qui permet de revenir en arrière n'a pas pu être écrit dans %1, et sans lui l'action ne s'exécute pas.
%2</translation>
    </message>
    <message>
        <source>the copy did not complete (%1)</source>
        <translation>la copie n'a pas abouti (%1)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The snapshot of %1 (%2, %3) was dropped to keep the snapshots within their budget of %4.</source>
        <translation>L'instantané du %1 (%2, %3) a été supprimé pour que les instantanés restent dans l'espace de %4 qui leur est alloué.</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored; the database was left as it is.
%2</source>
        <translation>L'instantané « %1 » est endommagé et ne peut pas être restauré ; la base de données a été laissée telle quelle.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it has no table '%2'.</source>
        <translation>L'instantané « %1 » ne peut pas être restauré : il n'a pas de table '%2'.</translation>
    </message>
    <message>
        <source>The number of snapshots kept must be 1 to %1 !</source>
        <translation>Le nombre d'instantanés conservés doit être compris entre 1 et %1 !</translation>
    </message>
    <message>
        <source>The number of days with snapshots kept must be 0 to %1 !</source>
        <translation>Le nombre de jours dont les instantanés sont conservés doit être compris entre 0 et %1 !</translation>
    </message>
    <message>
        <source>The size budget of the snapshots must be 1 to %1 MB, or automatic !</source>
        <translation>L'espace alloué aux instantanés doit être compris entre 1 et %1 Mo, ou automatique !</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget</source>
        <translation>%1 instantané, %2 sur les %3 alloués</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget</source>
        <translation>%1 instantanés, %2 sur les %3 alloués</translation>
    </message>
    <message>
        <source>%1 snapshot, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 instantané, %2 sur les %3 alloués (deux fois la taille de la base de données)</translation>
    </message>
    <message>
        <source>%1 snapshots, %2 of the %3 budget (twice the database's size)</source>
        <translation>%1 instantanés, %2 sur les %3 alloués (deux fois la taille de la base de données)</translation>
    </message>
    <message>
        <source>The snapshot "%1" was taken of the database %2, not of %3: it is not restored.</source>
        <translation>L'instantané « %1 » a été pris de la base de données %2, et non de %3 : il n'est pas restauré.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be told to be of this database (%2): it is not restored.</source>
        <translation>Rien n'indique que l'instantané « %1 » provient de cette base de données (%2) : il n'est pas restauré.</translation>
    </message>
    <message>
        <source>There is no snapshot named "%1".</source>
        <translation>Il n'y a pas d'instantané nommé « %1 ».</translation>
    </message>
    <message>
        <source>The snapshot "%1" is damaged and cannot be restored: %2 The database was left as it is.</source>
        <translation>L'instantané « %1 » est endommagé et ne peut pas être restauré : %2 La base de données a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored: it could not be unpacked to be checked. The database was left as it is.
%2</source>
        <translation>L'instantané « %1 » ne peut pas être restauré : il n'a pas pu être décompressé pour être vérifié. La base de données a été laissée telle quelle.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" could not be restored; the database was kept as it was.
%2</source>
        <translation>L'instantané « %1 » n'a pas pu être restauré ; la base de données est restée telle qu'elle était.
%2</translation>
    </message>
    <message>
        <source>its block %1 is missing from the snapshots' folder.</source>
        <translation>son bloc %1 manque dans le dossier des instantanés.</translation>
    </message>
    <message>
        <source>its block %1 does not hold what the snapshot lists.</source>
        <translation>son bloc %1 ne contient pas ce que l'instantané indique.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>le processus %1</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <translation>le processus %1 (%2)</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>un autre processus</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots is not a regular file (it is a folder, a link or a device): the snapshots cannot be kept from other runs of the program. Remove it, and it is made anew.</source>
        <translation>Le fichier de verrou %1 des instantanés n'est pas un fichier ordinaire (c'est un dossier, un lien ou un périphérique) : les instantanés ne peuvent pas être protégés des autres exécutions du programme. Supprimez-le ; il sera créé à nouveau.</translation>
    </message>
    <message>
        <source>The lock file %1 of the snapshots cannot be opened: %2</source>
        <translation>Le fichier de verrou %1 des instantanés ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The snapshots' folder %1 was still in use by %2 after %3 s of waiting, and the waiting was given up.</source>
        <translation>Le dossier des instantanés %1 était encore utilisé par %2 après %3 s d'attente ; l'attente a été abandonnée.</translation>
    </message>
    <message>
        <source>Waiting for the snapshots' folder %1, which %2 is using; giving up after %3 s.</source>
        <translation>Attente du dossier des instantanés %1, utilisé par %2 ; abandon après %3 s.</translation>
    </message>
    <message>
        <source>The snapshot "%1" cannot be restored now; the database was left as it is.
%2</source>
        <translation>L'instantané « %1 » ne peut pas être restauré maintenant ; la base de données a été laissée telle quelle.
%2</translation>
    </message>
    <message>
        <source>The snapshot "%1" records that it was taken at %2 before %3, not as its name says: it belongs to another snapshot and is not restored. The database was left as it is.</source>
        <translation>L'instantané « %1 » indique qu'il a été pris le %2 avant %3, et non comme le dit son nom : il appartient à un autre instantané et n'est pas restauré. La base de données a été laissée telle quelle.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Delete race %1</source>
        <translation>Supprimer le concours %1</translation>
    </message>
    <message>
        <source>Delete race</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Delete racepoint %1</source>
        <translation>Supprimer le lieu de lâcher %1</translation>
    </message>
    <message>
        <source>Delete racepoint</source>
        <translation>Supprimer le lieu de lâcher</translation>
    </message>
    <message>
        <source>Delete result %1</source>
        <translation>Supprimer le résultat %1</translation>
    </message>
    <message>
        <source>Delete result</source>
        <translation>Supprimer le résultat</translation>
    </message>
    <message>
        <source>Undo result processing of %1</source>
        <translation>Annuler le traitement du résultat de %1</translation>
    </message>
    <message>
        <source>Undo result processing</source>
        <translation>Annuler le traitement du résultat</translation>
    </message>
    <message>
        <source>Restore race %1</source>
        <translation>Restaurer le concours %1</translation>
    </message>
    <message>
        <source>Restore race</source>
        <translation>Restaurer le concours</translation>
    </message>
    <message>
        <source>Archive race %1</source>
        <translation>Archiver le concours %1</translation>
    </message>
    <message>
        <source>Archive race</source>
        <translation>Archiver le concours</translation>
    </message>
    <message>
        <source>Import race data of %1</source>
        <translation>Importer les données du concours %1</translation>
    </message>
    <message>
        <source>Import race data</source>
        <translation>Importer des données de concours</translation>
    </message>
    <message>
        <source>Restore the snapshot of %1</source>
        <translation>Restaurer l&apos;instantané du %1</translation>
    </message>
    <message>
        <source>Restore a snapshot</source>
        <translation>Restaurer un instantané</translation>
    </message>
    <message>
        <source>Delete pigeon table</source>
        <translation>Supprimer la table des pigeons</translation>
    </message>
    <message>
        <source>Undo all result processing</source>
        <translation>Annuler tous les traitements</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Supprimer tous les concours</translation>
    </message>
    <message>
        <source>Compute distances</source>
        <translation>Calculer les distances</translation>
    </message>
    <message>
        <source>Import coordinates</source>
        <translation>Importer des coordonnées</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Il n&apos;y a rien à rétablir.</translation>
    </message>
    <message>
        <source>Redo is not possible: the database changed since the undo of &quot;%1&quot;.</source>
        <translation>Impossible de rétablir : la base de données a changé depuis l&apos;annulation de « %1 ».</translation>
    </message>
    <message>
        <source>Undo is not possible: the database changed since &quot;%1&quot;.</source>
        <translation>Impossible d&apos;annuler : la base de données a changé depuis « %1 ».</translation>
    </message>
    <message>
        <source>Redo is not possible: the snapshot it restores is gone.</source>
        <translation>Impossible de rétablir : l&apos;instantané à restaurer n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Undo is not possible: the snapshot taken before &quot;%1&quot; is gone.</source>
        <translation>Impossible d&apos;annuler : l&apos;instantané pris avant « %1 » n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>Window command line</name>
    <message>
        <source>The database file to use (default: $ZEPHRA_DB, else zephra.mdb beside the program when its folder is writable, else in ~/.local/share/Zephra). A named file that does not exist is created only when the operator agrees.</source>
        <translation>Le fichier de base de données à utiliser (par défaut : $ZEPHRA_DB, sinon zephra.mdb à côté du programme si son dossier est accessible en écriture, sinon dans ~/.local/share/Zephra). Un fichier nommé qui n'existe pas n'est créé qu'avec l'accord de l'opérateur.</translation>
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
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>zephra: give one database file, either as FILE or with --database</source>
        <translation>zephra : donnez un seul fichier de base de données, soit comme FILE, soit avec --database</translation>
    </message>
    <message>
        <source>A database file to open (the same as --database), or a race data file (.rdt) to import into the database in use.</source>
        <translation>Un fichier de base de données à ouvrir (comme --database), ou un fichier de concours (.rdt) à importer dans la base de données utilisée.</translation>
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
        <translation>Date de mise à l'heure</translation>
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
        <translation>%1 n'est pas un fichier de constateur lisible.</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Concours </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Date/heure </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Participants </translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Distance </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Clocking or Basketting</source>
        <translation>Constatation ou enlogement</translation>
    </message>
    <message>
        <source>Clocking or</source>
        <translation>Constatation ou</translation>
    </message>
    <message>
        <source>Basketting</source>
        <translation>Enlogement</translation>
    </message>
    <message>
        <source>View Clock</source>
        <translation>Lire le constateur</translation>
    </message>
    <message>
        <source>View Races in Clock</source>
        <translation>Afficher les concours du constateur</translation>
    </message>
    <message>
        <source>Add Pigeons</source>
        <translation>Ajouter les pigeons</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Ajouter les pigeons à la liste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Clocking from current clock</source>
        <translation>Supprimer les constatations du constateur actuel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>No Race entered</source>
        <translation>Aucun concours indiqué</translation>
    </message>
    <message>
        <source>No Clocking - File selected</source>
        <translation>Aucun fichier de constatations sélectionné</translation>
    </message>
    <message>
        <source>No race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Supprimer le résultat du concours</translation>
    </message>
    <message>
        <source>Do you want to delete the current clockings ?</source>
        <translation>Voulez-vous supprimer les constatations actuelles ?</translation>
    </message>
    <message>
        <source>Added from the clock: %1 entered pigeons and %2 clockings</source>
        <translation>Ajoutés depuis le constateur : %1 pigeons enlogés et %2 constatations</translation>
    </message>
    <message>
        <source>%1 clockings of clock %2 deleted</source>
        <translation>%1 constatations du constateur %2 supprimées</translation>
    </message>
    <message>
        <source>Clock &amp;file:</source>
        <translation>&amp;Fichier de constateur :</translation>
    </message>
    <message>
        <source>No clock file chosen</source>
        <translation>Aucun fichier de constateur choisi</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose a clock file (*.clk)</source>
        <translation>Choisir un fichier de constateur (*.clk)</translation>
    </message>
    <message>
        <source>Clock file</source>
        <translation>Fichier de constateur</translation>
    </message>
    <message>
        <source>Clock files (*.clk);;All files (*)</source>
        <translation>Fichiers de constateur (*.clk);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Races in the clock</source>
        <translation>Concours du constateur</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Liste des constatations</translation>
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
    <message>
        <source>Clocking</source>
        <translation>Constatation</translation>
    </message>
    <message>
        <source>Race </source>
        <translation>Concours </translation>
    </message>
    <message>
        <source>Date/Time </source>
        <translation>Date/heure </translation>
    </message>
    <message>
        <source>Particpants </source>
        <translation>Participants </translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Distance </source>
        <translation>Distance </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Date/heure du constateur </translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>+/- Sec</source>
        <translation>+/- sec</translation>
    </message>
    <message>
        <source>Speed m/min</source>
        <translation>Vitesse m/min</translation>
    </message>
    <message>
        <source>Add Pigeon</source>
        <translation>Ajouter un pigeon</translation>
    </message>
    <message>
        <source>Add Pigeon to List</source>
        <translation>Ajouter le pigeon à la liste</translation>
    </message>
    <message>
        <source>Edit Result</source>
        <translation>Modifier le résultat</translation>
    </message>
    <message>
        <source>Edit Selected Pigeon data</source>
        <translation>Modifier les données du pigeon sélectionné</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete Result</source>
        <translation>Supprimer le résultat</translation>
    </message>
    <message>
        <source>Delete Selected Pigeon</source>
        <translation>Supprimer le pigeon sélectionné</translation>
    </message>
    <message>
        <source>Fancier Birds</source>
        <translation>Pigeons de l&apos;amateur</translation>
    </message>
    <message>
        <source>Switch between fancier birds and complete race result</source>
        <translation>Basculer entre les pigeons de l'amateur et le résultat complet du concours</translation>
    </message>
    <message>
        <source>Print Fancier</source>
        <translation>Imprimer amateur</translation>
    </message>
    <message>
        <source>Print the race result</source>
        <translation>Imprimer le résultat du concours</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit Clocking</source>
        <translation>Fermer les constatations</translation>
    </message>
    <message>
        <source>Club-ID</source>
        <translation>ID société</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Race Result</source>
        <translation>Résultat du concours</translation>
    </message>
    <message>
        <source>Print Result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Date/heure de constatation non valable, vérifiez-la !</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Supprimer le résultat du concours</translation>
    </message>
    <message>
        <source>Do you want to delete the selected result ?</source>
        <translation>Voulez-vous supprimer le résultat sélectionné ?</translation>
    </message>
    <message>
        <source>You have to fill in the number of participants first</source>
        <translation>Vous devez d'abord introduire le nombre de participants</translation>
    </message>
    <message>
        <source>Clocking added: %1, %2</source>
        <translation>Constatation ajoutée : %1, %2</translation>
    </message>
    <message>
        <source>Race %1 updated</source>
        <translation>Concours %1 mis à jour</translation>
    </message>
    <message>
        <source>Result saved: %1</source>
        <translation>Résultat enregistré : %1</translation>
    </message>
    <message>
        <source>Result deleted: %1</source>
        <translation>Résultat supprimé : %1</translation>
    </message>
    <message>
        <source>List of clockings</source>
        <translation>Liste des constatations</translation>
    </message>
</context>
<context>
    <name>zephra::gui::DistanceScreen</name>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Type the distance in metres; Enter moves to the next racepoint</source>
        <translation>Tapez la distance en mètres ; Entrée passe au lieu de lâcher suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Distances</source>
        <translation>Fermer l'écran des distances</translation>
    </message>
    <message>
        <source>Compute from coordinates</source>
        <translation>Calculer à partir des coordonnées</translation>
    </message>
    <message>
        <source>Compute the distances of the selected fancier, or of all, from the coordinates of the lofts and racepoints</source>
        <translation>Calculer les distances de l'amateur sélectionné, ou de tous, à partir des coordonnées des colombiers et des lieux de lâcher</translation>
    </message>
    <message>
        <source>Distance saved: %1 m from %2</source>
        <translation>Distance enregistrée : %1 m depuis %2</translation>
    </message>
    <message>
        <source>Distance from %1 removed</source>
        <translation>Distance depuis %1 supprimée</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Liste des amateurs</translation>
    </message>
    <message>
        <source>Distances of the chosen fancier</source>
        <translation>Distances de l&apos;amateur choisi</translation>
    </message>
    <message>
        <source>Compute the distances of %1 only, or of every fancier?</source>
        <translation>Calculer les distances de %1 seulement, ou celles de chaque amateur ?</translation>
    </message>
    <message>
        <source>&amp;This fancier</source>
        <translation>C&amp;et amateur</translation>
    </message>
    <message>
        <source>&amp;Every fancier</source>
        <translation>&amp;Chaque amateur</translation>
    </message>
</context>
<context>
    <name>zephra::gui::EditClockingDialog</name>
    <message>
        <source>Edit Clocking Data</source>
        <translation>Modifier les données de constatation</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>All Birds</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source> Clock Date/Time </source>
        <translation> Date/heure du constateur </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>No valid clocking Date/Time, check it !</source>
        <translation>Date/heure de constatation non valable, vérifiez-la !</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ExportDialog</name>
    <message>
        <source>Race data files (*.rdt)</source>
        <translation>Fichiers de concours (*.rdt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Exporter les données du concours</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>%1
Write the file all the same?</source>
        <translation>%1
Écrire le fichier malgré tout ?</translation>
    </message>
    <message>
        <source>%1 entered pigeons and %2 clockings written to %3</source>
        <translation>%1 pigeons enlogés et %2 constatations écrits dans %3</translation>
    </message>
    <message>
        <source>Race data written to %1</source>
        <translation>Données du concours écrites dans %1</translation>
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
        <translation>Double-cliquez ou appuyez sur Entrée pour afficher l'amateur</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>N° d'inscription</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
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
        <source>National Code</source>
        <translation>Code national</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Fanciers</source>
        <translation>Amateurs</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec la lettre de l'hémisphère ; vide si inconnue</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Fanciers</source>
        <translation>Fermer l'écran des amateurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Fancier</source>
        <translation>Rechercher un amateur</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>Fiche précédente</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>Fiche suivante</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Fancier %1 saved</source>
        <translation>Amateur %1 enregistré</translation>
    </message>
    <message>
        <source>Save over %1 (%2), or add %3 as a new fancier?</source>
        <translation>Remplacer %1 (%2), ou ajouter %3 comme nouvel amateur ?</translation>
    </message>
    <message>
        <source>&amp;Add as new</source>
        <translation>&amp;Ajouter comme nouveau</translation>
    </message>
    <message>
        <source>&amp;Save over</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>List of fanciers</source>
        <translation>Liste des amateurs</translation>
    </message>
</context>
<context>
    <name>zephra::gui::Help</name>
    <message>
        <source>The manual is not installed: it comes with the package zephra, in /usr/share/doc/zephra/manual.</source>
        <translation>Le manuel n&apos;est pas installé : il est fourni avec le paquet zephra, dans /usr/share/doc/zephra/manual.</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>Go to the field or press the button of that letter</source>
        <translation>Aller au champ ou appuyer sur le bouton de cette lettre</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Next field, previous field</source>
        <translation>Champ suivant, champ précédent</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Save the fancier, add the pigeon, open the row</source>
        <translation>Enregistrer l&apos;amateur, ajouter le pigeon, ouvrir la ligne</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Empty the search box; in a form, put back what is stored</source>
        <translation>Vider le champ de recherche ; dans un formulaire, remettre ce qui est enregistré</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>From a search box to the rows it found</source>
        <translation>D&apos;un champ de recherche aux lignes trouvées</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu&apos;elles font</translation>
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
    <message>
        <source>Add Pigeons</source>
        <translation>Ajouter les pigeons</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Ajouter les pigeons à la liste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Importer des données de concours</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Added from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings</source>
        <translation>Ajoutés depuis %1 : %2 amateurs, %3 distances, %4 pigeons enlogés et %5 constatations</translation>
    </message>
    <message>
        <source>Race data added from %1</source>
        <translation>Données du concours ajoutées depuis %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::LiveResultsDialog</name>
    <message>
        <source>Live results on the network</source>
        <translation>Résultats en direct sur le réseau</translation>
    </message>
    <message>
        <source>The club's network (every phone on it)</source>
        <translation>Le réseau de la société (tous les téléphones qui y sont connectés)</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Cet ordinateur uniquement</translation>
    </message>
    <message>
        <source>Publish on</source>
        <translation>Publier sur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>The live results are off.</source>
        <translation>Les résultats en direct sont arrêtés.</translation>
    </message>
    <message>
        <source>Serving live results on:</source>
        <translation>Résultats en direct publiés sur :</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MainWindow</name>
    <message>
        <source>Open Database</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>Databases (*.mdb *.db);;All files (*)</source>
        <translation>Bases de données (*.mdb *.db);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>Convert Jet Database</source>
        <translation>Convertir une base de données Jet</translation>
    </message>
    <message>
        <source>Jet databases (*.mdb);;All files (*)</source>
        <translation>Bases de données Jet (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New database…</source>
        <translation>&amp;Nouvelle base de données…</translation>
    </message>
    <message>
        <source>&amp;Open database…</source>
        <translation>&amp;Ouvrir une base de données…</translation>
    </message>
    <message>
        <source>&amp;Recent databases</source>
        <translation>Bases de données &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Convert Jet database…</source>
        <translation>&amp;Convertir une base de données Jet…</translation>
    </message>
    <message>
        <source>Make a &amp;backup…</source>
        <translation>Faire une &amp;sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Snapshots…</source>
        <translation>&amp;Instantanés…</translation>
    </message>
    <message>
        <source>&amp;Print result…</source>
        <translation>Im&amp;primer le résultat…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Concours</translation>
    </message>
    <message>
        <source>&amp;Clocking</source>
        <translation>&amp;Constatation</translation>
    </message>
    <message>
        <source>Clock &amp;read-out</source>
        <translation>&amp;Lecture du constateur</translation>
    </message>
    <message>
        <source>&amp;Export race data…</source>
        <translation>&amp;Exporter les données du concours…</translation>
    </message>
    <message>
        <source>&amp;Import race data…</source>
        <translation>&amp;Importer des données de concours…</translation>
    </message>
    <message>
        <source>&amp;HTML page…</source>
        <translation>Page &amp;HTML…</translation>
    </message>
    <message>
        <source>&amp;Live results on the network…</source>
        <translation>Résultats en direct sur le &amp;réseau…</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;Fanciers</source>
        <translation>&amp;Amateurs</translation>
    </message>
    <message>
        <source>Race&amp;points</source>
        <translation>&amp;Lieux de lâcher</translation>
    </message>
    <message>
        <source>&amp;Distances</source>
        <translation>&amp;Distances</translation>
    </message>
    <message>
        <source>&amp;Races</source>
        <translation>&amp;Concours</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Tools screen</source>
        <translation>Écran des &amp;outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Zephra</source>
        <translation>À &amp;propos de Zephra</translation>
    </message>
    <message>
        <source>Race: %1</source>
        <translation>Concours : %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Database: %1</source>
        <translation>Base de données : %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Ouvert : %1</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Il n'y a pas de base de données à l'emplacement %1.</translation>
    </message>
    <message>
        <source>%1 is no Jet database; it needs no conversion.</source>
        <translation>%1 n'est pas une base de données Jet ; aucune conversion n'est nécessaire.</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Instantané restauré</translation>
    </message>
    <message>
        <source>Zephra %1

Race calculator for pigeon-racing clubs and federations.

Licence: GPL-3.0-or-later
Database: %2

Qt %3, SQLite %4</source>
        <translation>Zephra %1

Calcul des concours pour les sociétés et fédérations colombophiles.

Licence : GPL-3.0-or-later
Base de données : %2

Qt %3, SQLite %4</translation>
    </message>
    <message>
        <source>About Zephra</source>
        <translation>À propos de Zephra</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Fancier</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lieux de lâcher</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Distance to the racepoint</source>
        <translation>Distance jusqu'au lieu de lâcher</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Clocking</source>
        <translation>Constatation</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>First steps on a new database:
%1</source>
        <translation>Premiers pas sur une nouvelle base de données :
%1</translation>
    </message>
    <message>
        <source>No Racepoints entered</source>
        <translation>Aucun lieu de lâcher introduit</translation>
    </message>
    <message>
        <source>No Races entered</source>
        <translation>Aucun concours introduit</translation>
    </message>
    <message>
        <source>No proper settings entered</source>
        <translation>Paramètres incorrects ou absents</translation>
    </message>
    <message>
        <source>Zephran Fedration Race Calculator</source>
        <translation>Zephra, calcul des concours de la fédération</translation>
    </message>
    <message>
        <source>Settings are under Tools</source>
        <translation>Les paramètres se trouvent sous Outils</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Put the database back as it was before &quot;%1&quot;</source>
        <translation>Remettre la base de données dans l&apos;état d&apos;avant « %1 »</translation>
    </message>
    <message>
        <source>Do &quot;%1&quot; again</source>
        <translation>Refaire « %1 »</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>&amp;Publish to website…</source>
        <translation>&amp;Publier sur le site web…</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>zephra::gui::MissingDistanceDialog</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Unknown distance for this fancier enter now</source>
        <translation>Distance inconnue pour cet amateur, introduisez-la maintenant</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la modification</translation>
    </message>
</context>
<context>
    <name>zephra::gui::OvernightDialog</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Corrections de nuit</translation>
    </message>
    <message>
        <source>Race Point</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Overnight Start</source>
        <translation>Début de la neutralisation</translation>
    </message>
    <message>
        <source>Overnight End </source>
        <translation>Fin de la neutralisation </translation>
    </message>
    <message>
        <source>Club ID</source>
        <translation>ID société</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Overnight correction applied to %1</source>
        <translation>Correction de nuit appliquée au concours %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PigeonCountDialog</name>
    <message>
        <source>Counting Pigeons</source>
        <translation>Comptage des pigeons</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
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
        <source>Count Pigeons</source>
        <translation>Compter les pigeons</translation>
    </message>
    <message>
        <source>Add Pigeons to List</source>
        <translation>Ajouter les pigeons à la liste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pigeons counted for %1</source>
        <translation>Pigeons comptés pour le concours %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceDialog</name>
    <message>
        <source>DDMMYY</source>
        <translation>JJMMAA</translation>
    </message>
    <message>
        <source>HHMM</source>
        <translation>HHMM</translation>
    </message>
    <message>
        <source>HHMMSS; empty or 000000 for none</source>
        <translation>HHMMSS ; vide ou 000000 pour aucune</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>New / Edit Race</source>
        <translation>Nouveau concours / modifier le concours</translation>
    </message>
    <message>
        <source>Race Point </source>
        <translation>Lieu de lâcher </translation>
    </message>
    <message>
        <source>Basket. Date </source>
        <translation>Date d'enlog. </translation>
    </message>
    <message>
        <source>Race Date </source>
        <translation>Date du concours </translation>
    </message>
    <message>
        <source>Race Time </source>
        <translation>Heure du lâcher </translation>
    </message>
    <message>
        <source>Over Night Start</source>
        <translation>Début neutralisation de nuit</translation>
    </message>
    <message>
        <source>Over Night End</source>
        <translation>Fin neutralisation de nuit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Race %1 (%2) saved</source>
        <translation>Concours %1 (%2) enregistré</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RaceListScreen</name>
    <message>
        <source>Search racepoint or date</source>
        <translation>Rechercher un lieu de lâcher ou une date</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Cancel Races</source>
        <translation>Fermer l'écran des concours</translation>
    </message>
    <message>
        <source>New Race</source>
        <translation>Nouveau concours</translation>
    </message>
    <message>
        <source>Edit Race</source>
        <translation>Modifier le concours</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Race %1 (%2) deleted</source>
        <translation>Concours %1 (%2) supprimé</translation>
    </message>
    <message>
        <source>List of races</source>
        <translation>Liste des concours</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointDialog</name>
    <message>
        <source>Racepoint</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Name of the racepoint; Enter saves, Escape cancels</source>
        <translation>Nom du lieu de lâcher ; Entrée enregistre, Échap annule</translation>
    </message>
    <message>
        <source>Name of the racepoint:</source>
        <translation>Nom du lieu de lâcher :</translation>
    </message>
    <message>
        <source>Racepoints</source>
        <translation>Lieux de lâcher</translation>
    </message>
    <message>
        <source>Decimal degrees, or degrees, minutes and seconds with the hemisphere letter; empty when unknown. Enter saves, Escape cancels</source>
        <translation>Degrés décimaux, ou degrés, minutes et secondes avec la lettre de l'hémisphère ; vide si inconnue. Entrée enregistre, Échap annule</translation>
    </message>
    <message>
        <source>Racepoint %1 saved</source>
        <translation>Lieu de lâcher %1 enregistré</translation>
    </message>
</context>
<context>
    <name>zephra::gui::RacepointScreen</name>
    <message>
        <source>Racepoints</source>
        <translation>Lieux de lâcher</translation>
    </message>
    <message>
        <source>Cancel Racepoints</source>
        <translation>Fermer l'écran des lieux de lâcher</translation>
    </message>
    <message>
        <source>New Racepoint</source>
        <translation>Nouveau lieu de lâcher</translation>
    </message>
    <message>
        <source>Edit Racepoint</source>
        <translation>Modifier le lieu de lâcher</translation>
    </message>
    <message>
        <source>Delete Racepoint</source>
        <translation>Supprimer le lieu de lâcher</translation>
    </message>
    <message>
        <source>Racepoint %1 deleted</source>
        <translation>Lieu de lâcher %1 supprimé</translation>
    </message>
    <message>
        <source>List of racepoints</source>
        <translation>Liste des lieux de lâcher</translation>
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
        <translation>Amateur</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Soc.</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pigeon</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>A</source>
        <translation>H</translation>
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
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ResultPageDialog</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Pages web (*.htm)</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Record</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Internet File Generator</source>
        <translation>Générateur de fichier Internet</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>All birds</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>No Filename entered !</source>
        <translation>Aucun nom de fichier introduit !</translation>
    </message>
    <message>
        <source>Internet Generator</source>
        <translation>Générateur Internet</translation>
    </message>
    <message>
        <source>No Race selected</source>
        <translation>Aucun concours sélectionné</translation>
    </message>
    <message>
        <source>HTML page written to %1</source>
        <translation>Page HTML écrite dans %1</translation>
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
        <translation>La nouvelle langue s'appliquera au prochain démarrage de Zephra.</translation>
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
        <translation>Pourcentage de prix</translation>
    </message>
    <message>
        <source>Club - ID</source>
        <translation>Société - ID</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>No Settings in the database !</source>
        <translation>Aucun paramètre dans la base de données !</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>How many megabytes the snapshots may take together, the newest always kept; empty for twice the database's size</source>
        <translation>Nombre de mégaoctets que les instantanés peuvent occuper ensemble, le plus récent étant toujours conservé ; vide pour deux fois la taille de la base de données</translation>
    </message>
    <message>
        <source>Snapshot budget (MB)</source>
        <translation>Espace des instantanés (Mo)</translation>
    </message>
    <message>
        <source>The prize percentage: the share of the basketed pigeons that wins a prize (its first two characters, &quot;25&quot; for 25 %)</source>
        <translation>Le pourcentage de prix : la part des pigeons enlogés qui gagne un prix (ses deux premiers caractères, « 25 » pour 25 %)</translation>
    </message>
</context>
<context>
    <name>zephra::gui::SnapshotDialog</name>
    <message>
        <source>Restore Snapshot</source>
        <translation>Restaurer un instantané</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Taken before every action that removes data, in %1</source>
        <translation>Pris avant chaque action qui supprime des données, dans %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Put the database back to the chosen snapshot</source>
        <translation>Remettre la base de données dans l'état de l'instantané choisi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the snapshots</source>
        <translation>Fermer les instantanés</translation>
    </message>
    <message>
        <source>Do you want to put the database back to the snapshot of %1 (%2) ?

(The data as they are now are kept as a snapshot first.)</source>
        <translation>Voulez-vous remettre la base de données dans l'état de l'instantané du %1 (%2) ?

(Les données actuelles sont d'abord conservées dans un instantané.)</translation>
    </message>
    <message>
        <source>The database has been put back to the snapshot of %1.</source>
        <translation>La base de données a été remise dans l'état de l'instantané du %1.</translation>
    </message>
</context>
<context>
    <name>zephra::gui::StartScreen</name>
    <message>
        <source>Database: %1</source>
        <translation>Base de données : %1</translation>
    </message>
    <message>
        <source>Race calculator for clubs and federations</source>
        <translation>Calcul des concours pour sociétés et fédérations</translation>
    </message>
    <message>
        <source>Made by the Zephra team</source>
        <translation>Réalisé par l'équipe Zephra</translation>
    </message>
    <message>
        <source>Exact to the second, from basket to result</source>
        <translation>À la seconde près, de l'enlogement au résultat</translation>
    </message>
</context>
<context>
    <name>zephra::gui::TextInputDialog</name>
    <message>
        <source>Search Fancier</source>
        <translation>Rechercher un amateur</translation>
    </message>
    <message>
        <source>First letters of the name; Enter searches, Escape cancels</source>
        <translation>Premières lettres du nom ; Entrée recherche, Échap annule</translation>
    </message>
    <message>
        <source>Name of the fancier (its first letters will do):</source>
        <translation>Nom de l'amateur (les premières lettres suffisent) :</translation>
    </message>
</context>
<context>
    <name>zephra::gui::ToolsScreen</name>
    <message>
        <source>%1: done for %2</source>
        <translation>%1 : fait pour %2</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1 : terminé</translation>
    </message>
    <message>
        <source>Backup written to %1</source>
        <translation>Sauvegarde écrite dans %1</translation>
    </message>
    <message>
        <source>Snapshot restored</source>
        <translation>Instantané restauré</translation>
    </message>
    <message>
        <source>Delete Race Result</source>
        <translation>Supprimer le résultat du concours</translation>
    </message>
    <message>
        <source>Make a Backup</source>
        <translation>Faire une sauvegarde</translation>
    </message>
    <message>
        <source>Database (*.mdb);;All files (*)</source>
        <translation>Base de données (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Delete Race</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Delete the race from the database</source>
        <translation>Supprimer le concours de la base de données</translation>
    </message>
    <message>
        <source>Process Result</source>
        <translation>Traiter le résultat</translation>
    </message>
    <message>
        <source>Process the selected file in to the results database</source>
        <translation>Traiter le concours sélectionné dans la base des résultats</translation>
    </message>
    <message>
        <source>Archive Race</source>
        <translation>Archiver le concours</translation>
    </message>
    <message>
        <source>Archive the selected race</source>
        <translation>Archiver le concours sélectionné</translation>
    </message>
    <message>
        <source>Count Pigeons</source>
        <translation>Compter les pigeons</translation>
    </message>
    <message>
        <source>Write the pigeons in the pigeon table</source>
        <translation>Inscrire les pigeons dans la table des pigeons</translation>
    </message>
    <message>
        <source>Undo Result Processing</source>
        <translation>Annuler le traitement du résultat</translation>
    </message>
    <message>
        <source>Remove the data of the selected race</source>
        <translation>Supprimer les données du concours sélectionné</translation>
    </message>
    <message>
        <source>Restore Race</source>
        <translation>Restaurer le concours</translation>
    </message>
    <message>
        <source>Restore the race</source>
        <translation>Restaurer le concours</translation>
    </message>
    <message>
        <source>Delete Pigeon Table</source>
        <translation>Supprimer la table des pigeons</translation>
    </message>
    <message>
        <source>Delete the entire Pigeon table</source>
        <translation>Supprimer toute la table des pigeons</translation>
    </message>
    <message>
        <source>Undo all Result Processing</source>
        <translation>Annuler tous les traitements</translation>
    </message>
    <message>
        <source>Print Ace Pigeons</source>
        <translation>Imprimer les as-pigeons</translation>
    </message>
    <message>
        <source>Print the Ace Pigeons list</source>
        <translation>Imprimer la liste des as-pigeons</translation>
    </message>
    <message>
        <source>Remove all race files</source>
        <translation>Supprimer tous les concours</translation>
    </message>
    <message>
        <source>Deleting all race files from the database</source>
        <translation>Supprime toutes les données des concours de la base de données</translation>
    </message>
    <message>
        <source>Calculate points</source>
        <translation>Calculer les points</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start Corvex Driver</source>
        <translation>Démarrer le pilote Corvex</translation>
    </message>
    <message>
        <source>Export Race Data</source>
        <translation>Exporter les données du concours</translation>
    </message>
    <message>
        <source>Import Race Data</source>
        <translation>Importer des données de concours</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Create Internet File</source>
        <translation>Créer le fichier Internet</translation>
    </message>
    <message>
        <source>Overnight Corrections</source>
        <translation>Corrections de nuit</translation>
    </message>
    <message>
        <source>Vuzovurivadora - Tools</source>
        <translation>Vuzovurivadora - Outils</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Snapshots…</source>
        <translation>Instantanés…</translation>
    </message>
    <message>
        <source>The snapshots taken before destructive actions; restore one</source>
        <translation>Les instantanés pris avant les actions destructrices ; en restaurer un</translation>
    </message>
    <message>
        <source>Live results on the network…</source>
        <translation>Résultats en direct sur le réseau…</translation>
    </message>
    <message>
        <source>Publish the results on the club's network while the clocks come in</source>
        <translation>Publier les résultats sur le réseau de la société pendant l'arrivée des constateurs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel Tools</source>
        <translation>Fermer les outils</translation>
    </message>
    <message>
        <source>Ace pigeon - Calculation</source>
        <translation>Calcul as-pigeon</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vieux</translation>
    </message>
    <message>
        <source>Yearling</source>
        <translation>Yearlings</translation>
    </message>
    <message>
        <source>Young</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femelles</translation>
    </message>
    <message>
        <source>Ace Pigeon</source>
        <translation>As-pigeon</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Best out of</source>
        <translation>Meilleurs parmi</translation>
    </message>
    <message>
        <source>Number of Pigeons</source>
        <translation>Nombre de pigeons</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>No Races in the database</source>
        <translation>Aucun concours dans la base de données</translation>
    </message>
    <message>
        <source>Do you want to delete the selected race ?</source>
        <translation>Voulez-vous supprimer le concours sélectionné ?</translation>
    </message>
    <message>
        <source>Do you want to Unprocess the selected race result?</source>
        <translation>Voulez-vous annuler le traitement du résultat du concours sélectionné ?</translation>
    </message>
    <message>
        <source>Do you want to Restore the race?</source>
        <translation>Voulez-vous restaurer le concours ?</translation>
    </message>
    <message>
        <source>Do you want to remove all pigeons from the Pigeon Table and resultslist ?</source>
        <translation>Voulez-vous supprimer tous les pigeons de la table des pigeons et de la liste des résultats ?</translation>
    </message>
    <message>
        <source>Do you want to delete all results?</source>
        <translation>Voulez-vous supprimer tous les résultats ?</translation>
    </message>
    <message>
        <source>Do you want to remove all race files?</source>
        <translation>Voulez-vous supprimer toutes les données des concours ?</translation>
    </message>
    <message>
        <source>RS 485</source>
        <translation>RS 485</translation>
    </message>
    <message>
        <source>Driver not found !</source>
        <translation>Pilote introuvable !</translation>
    </message>
    <message>
        <source>The backup has been written to %1</source>
        <translation>La sauvegarde a été écrite dans %1</translation>
    </message>
    <message>
        <source>Number of pigeons not entered !</source>
        <translation>Nombre de pigeons non introduit !</translation>
    </message>
    <message>
        <source>Close the standings</source>
        <translation>Fermer le classement</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>%1 is no address to publish to: %2</source>
        <translation>%1 n'est pas une adresse de publication : %2</translation>
    </message>
    <message>
        <source>it cannot be read as an address</source>
        <translation>elle ne peut pas être lue comme une adresse</translation>
    </message>
    <message>
        <source>FTP sends the password unencrypted; use sftp:// or ftps://, or allow it with --insecure-ftp</source>
        <translation>FTP envoie le mot de passe en clair ; utilisez sftp:// ou ftps://, ou autorisez-le avec --insecure-ftp</translation>
    </message>
    <message>
        <source>it must start with sftp://, ftps://, ftp:// or https:// (WebDAV)</source>
        <translation>elle doit commencer par sftp://, ftps://, ftp:// ou https:// (WebDAV)</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>elle ne nomme aucun hôte</translation>
    </message>
    <message>
        <source>it has a query or a fragment</source>
        <translation>elle contient une requête ou un fragment</translation>
    </message>
    <message>
        <source>its folder climbs out with &quot;..&quot;</source>
        <translation>son dossier remonte avec &quot;..&quot;</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The network library cannot start.</source>
        <translation>La bibliothèque réseau ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>The host key of %1 has changed (it now shows %2); this may be an attack, so nothing was sent. If the host's key was really changed, remove its old key from %3.</source>
        <translation>La clé de l'hôte %1 a changé (elle est maintenant %2) ; il peut s'agir d'une attaque, rien n'a donc été envoyé. Si la clé de l'hôte a réellement changé, supprimez l'ancienne clé de %3.</translation>
    </message>
    <message>
        <source>The host %1 is not known: its key has the fingerprint %2. If this is your host's key, accept it once with --accept-host-key %2 (it is added to %3).</source>
        <translation>L'hôte %1 n'est pas connu : sa clé a l'empreinte %2. S'il s'agit de la clé de votre hébergeur, acceptez-la une fois avec --accept-host-key %2 (elle est ajoutée à %3).</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1 is no file of the site</source>
        <translation>%1 n'est pas un fichier du site</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>Renaming %1 into place</source>
        <translation>Renommage de %1 à sa place</translation>
    </message>
    <message>
        <source>%1 failed: the host answered %2</source>
        <translation>%1 a échoué : l'hébergeur a répondu %2</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connexion à %1</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PublishDialog</name>
    <message>
        <source>sftp://example.org</source>
        <translation>sftp://exemple.fr</translation>
    </message>
    <message>
        <source>/var/www/live</source>
        <translation>/var/www/live</translation>
    </message>
    <message>
        <source>Publish to website</source>
        <translation>Publier sur le site web</translation>
    </message>
    <message>
        <source>sftp://host[:port], ftps://host[:port] or https://host (WebDAV)</source>
        <translation>sftp://hôte[:port], ftps://hôte[:port] ou https://hôte (WebDAV)</translation>
    </message>
    <message>
        <source>The folder on the host that the live results go into; nothing outside it is touched</source>
        <translation>Le dossier de l'hébergeur qui reçoit les résultats en direct ; rien en dehors n'est modifié</translation>
    </message>
    <message>
        <source>kept in the desktop's password store</source>
        <translation>conservé dans le trousseau de mots de passe du bureau</translation>
    </message>
    <message>
        <source>&amp;Keep the password in the desktop's password store</source>
        <translation>&amp;Conserver le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>This desktop has no password store: the password is asked for at each start and never written to disk.</source>
        <translation>Ce bureau n'a pas de trousseau de mots de passe : le mot de passe est demandé à chaque démarrage et jamais écrit sur le disque.</translation>
    </message>
    <message>
        <source>Publish the live results to this &amp;website</source>
        <translation>Publier les résultats en direct sur ce &amp;site web</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>Remote &amp;folder:</source>
        <translation>&amp;Dossier distant :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The website answers: the live results can be published.</source>
        <translation>Le site web répond : les résultats en direct peuvent être publiés.</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <translation>Hôte inconnu</translation>
    </message>
    <message>
        <source>This is the first connection to %1. Its key has the fingerprint

%2

Trust this host only when the fingerprint is the one your hosting company gives. Trust it?</source>
        <translation>C'est la première connexion à %1. Sa clé a l'empreinte

%2

Ne faites confiance à cet hôte que si l'empreinte est celle que donne votre hébergeur. Lui faire confiance ?</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
</context>
<context>
    <name>zephra::gui::PublishingService</name>
    <message>
        <source>Publishing to %1…</source>
        <translation>Publication sur %1…</translation>
    </message>
    <message>
        <source>Published to the website at %1</source>
        <translation>Publié sur le site web à %1</translation>
    </message>
    <message>
        <source>Publishing to the website failed at %1: %2</source>
        <translation>La publication sur le site web a échoué à %1 : %2</translation>
    </message>
    <message>
        <source>Publishing to the website failed: %1</source>
        <translation>La publication sur le site web a échoué : %1</translation>
    </message>
    <message>
        <source>Publishing to the website waits for its password: Race → Publish to website…</source>
        <translation>La publication sur le site web attend son mot de passe : Concours → Publier sur le site web…</translation>
    </message>
</context>
</TS>
