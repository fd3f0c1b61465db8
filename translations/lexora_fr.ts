<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppFolder</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;.</source>
        <translation>Impossible de créer « %1 ».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created or written.</source>
        <translation>Impossible de créer le dossier « %1 » ou d&apos;y écrire.</translation>
    </message>
</context>
<context>
    <name>BookSources</name>
    <message>
        <source>%1 Skipped.</source>
        <translation>%1 Ignoré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: read as %2.</source>
        <translation>« %1 » : lu comme %2.</translation>
    </message>
</context>
<context>
    <name>EpubReader</name>
    <message>
        <source>is damaged (%1 has no spine).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 a part of the EPUB</extracomment>
        <translation>est endommagé (%1 ne contient aucun élément spine).</translation>
    </message>
    <message>
        <source>is damaged (%1 names no package document).</source>
        <translation>est endommagé (%1 ne désigne aucun document de paquet).</translation>
    </message>
    <message>
        <source>is damaged (the spine names &quot;%1&quot;, which the manifest lacks).</source>
        <translation>est endommagé (l&apos;élément spine désigne « %1 », absent du manifeste).</translation>
    </message>
    <message>
        <source>is damaged (its spine holds no XHTML document).</source>
        <translation>est endommagé (son élément spine ne contient aucun document XHTML).</translation>
    </message>
</context>
<context>
    <name>ExcludedWordsWarning</name>
    <message>
        <source>Your search query contains the following words marked as excluded from the search: %1
<byte value="xd"/>Your search query will be processed but it is generally recommended to remove such words from your query.</source>
        <translation>Votre requête contient les mots suivants, exclus de la recherche&#xa0;: %1
Votre requête sera traitée, mais il est généralement recommandé d&apos;en retirer ces mots.</translation>
    </message>
</context>
<context>
    <name>HostLink</name>
    <message>
        <source>Vantrel is not running, please run it and try again.</source>
        <translation>Vantrel n&apos;est pas en cours d&apos;exécution. Veuillez le lancer, puis réessayer.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; did not answer within %2 ms.</source>
        <translation>La fenêtre « %1 » n&apos;a pas répondu dans les %2 ms.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; did not take the message: %2.</source>
        <translation>La fenêtre « %1 » n&apos;a pas accepté le message : %2.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; refused the message.</source>
        <translation>La fenêtre « %1 » a refusé le message.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; gave a wrong answer.</source>
        <translation>La fenêtre « %1 » a donné une réponse erronée.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; cannot be reached: %2</source>
        <translation>La fenêtre « %1 » est injoignable : %2</translation>
    </message>
    <message>
        <source>The message for the window &quot;%1&quot; is %2 bytes long; at most %3 bytes can be sent.</source>
        <translation>Le message destiné à la fenêtre « %1 » fait %2 octets ; %3 octets au plus peuvent être envoyés.</translation>
    </message>
</context>
<context>
    <name>HostLinkRegistry</name>
    <message>
        <source>The window registry folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Le dossier d&apos;enregistrement des fenêtres « %1 » ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; cannot be examined: %2.</source>
        <translation>Le dossier d&apos;enregistrement des fenêtres « %1 » ne peut pas être examiné : %2.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; is not a folder.</source>
        <translation>Le dossier d&apos;enregistrement des fenêtres « %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; belongs to another user.</source>
        <translation>Le dossier d&apos;enregistrement des fenêtres « %1 » appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; is open to other users (mode %2); it must have mode 0700.</source>
        <translation>Le dossier d&apos;enregistrement des fenêtres « %1 » est accessible à d&apos;autres utilisateurs (mode %2) ; il doit avoir le mode 0700.</translation>
    </message>
</context>
<context>
    <name>HtmlReader</name>
    <message>
        <source>is nested too deeply to be read (more than %1 elements open at once).</source>
        <translation>est trop profondément imbriqué pour être lu (plus de %1 éléments ouverts à la fois).</translation>
    </message>
    <message>
        <source>cannot be parsed as HTML.</source>
        <translation>ne peut pas être analysé comme du HTML.</translation>
    </message>
    <message>
        <source>is nested too deeply to be read (more than %1 levels).</source>
        <translation>est trop profondément imbriqué pour être lu (plus de %1 niveaux).</translation>
    </message>
</context>
<context>
    <name>IndexPipeline</name>
    <message>
        <source>%1 %2 of a fragment is out of range.</source>
        <extracomment>%1 a column name (&quot;LibId&quot;, &quot;FragId&quot;), %2 its value</extracomment>
        <translation>%1 %2 d&apos;un fragment est hors limites.</translation>
    </message>
</context>
<context>
    <name>IndexSideTable</name>
    <message>
        <source>The checksum library could not be started.</source>
        <translation>La bibliothèque de sommes de contrôle n&apos;a pas pu être démarrée.</translation>
    </message>
</context>
<context>
    <name>MaintenanceTools</name>
    <message>
        <source>The main MM package is not connected.</source>
        <translation>Le paquet MM principal n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>The import file name &quot;%1&quot; does not end with &quot;_&lt;LibId&gt;_&lt;FragId&gt;&quot;.</source>
        <translation>Le nom du fichier d&apos;importation « %1 » ne se termine pas par « _&lt;LibId&gt;_&lt;FragId&gt; ».</translation>
    </message>
    <message>
        <source>The word counters do not match the word list (word &quot;%1&quot;, ID %2); index the packages again.</source>
        <translation>Les compteurs de mots ne correspondent pas à la liste de mots (mot « %1 », ID %2) ; indexez à nouveau les paquets.</translation>
    </message>
</context>
<context>
    <name>MatchView</name>
    <message>
        <source>(sentence matching)</source>
        <translation>(recherche dans la phrase)</translation>
    </message>
    <message>
        <source>(paragraph matching)</source>
        <translation>(recherche dans le paragraphe)</translation>
    </message>
    <message>
        <source>(whole text matching)</source>
        <translation>(recherche dans le texte entier)</translation>
    </message>
    <message>
        <source>Search results for &quot;%1&quot;</source>
        <extracomment>the heading of a hit&apos;s text; %1 is the search</extracomment>
        <translation>Résultats de la recherche pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Error locating matching ID:  %1</source>
        <translation>Erreur de localisation de la correspondance n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Missing &lt;body&gt; tag</source>
        <translation>Balise &lt;body&gt; manquante</translation>
    </message>
    <message>
        <source>Missing &lt;/body&gt; tag</source>
        <translation>Balise &lt;/body&gt; manquante</translation>
    </message>
</context>
<context>
    <name>OfficeReader</name>
    <message>
        <source>is damaged (%1: XML error on line %2: %3).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 a part of the archive, %3 the XML reader&apos;s reason</extracomment>
        <translation>est endommagé (%1 : erreur XML à la ligne %2 : %3).</translation>
    </message>
    <message>
        <source>is damaged (it has no %1).</source>
        <translation>est endommagé (%1 est absent).</translation>
    </message>
    <message>
        <source>is damaged (%1 cannot be read).</source>
        <translation>est endommagé (%1 ne peut pas être lu).</translation>
    </message>
</context>
<context>
    <name>PackageBuilder</name>
    <message>
        <source>Building the package</source>
        <translation>Création du paquet</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The package needs a title.</source>
        <translation>Le paquet doit avoir un titre.</translation>
    </message>
    <message>
        <source>The package file &quot;%1&quot; exists already.</source>
        <translation>Le fichier de paquet « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No source file was given.</source>
        <translation>Aucun fichier source n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Building the package was cancelled; nothing was written.</source>
        <translation>La création du paquet a été annulée ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Too many chapters for one package (at most %1).</source>
        <translation>Trop de chapitres pour un paquet (%1 au maximum).</translation>
    </message>
    <message>
        <source>No usable text file was found; nothing was written.</source>
        <translation>Aucun fichier texte utilisable n&apos;a été trouvé ; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>PackageInstallation</name>
    <message>
        <source>MM package &quot;%1&quot; is encrypted. Enter its passphrase:</source>
        <translation>Le paquet MM « %1 » est chiffré. Saisissez sa phrase secrète :</translation>
    </message>
    <message>
        <source>Cannot open MM package &quot;%1&quot;: wrong passphrase.</source>
        <translation>Impossible d&apos;ouvrir le paquet MM « %1 » : phrase secrète incorrecte.</translation>
    </message>
</context>
<context>
    <name>PackageRemedies</name>
    <message>
        <source>The remedy table %1 of &quot;%2&quot; is damaged (%3); its texts keep the remedy ids they have, as in a publisher&apos;s package.</source>
        <translation>La table des remèdes %1 de «&#xa0;%2&#xa0;» est endommagée (%3)&#xa0;; ses textes gardent leurs identifiants de remède actuels, comme dans un paquet d&apos;éditeur.</translation>
    </message>
    <message>
        <source>Remedy &quot;%1&quot; (%2) of &quot;%3&quot; was added to base.db3 as remedy %4.</source>
        <translation>Le remède «&#xa0;%1&#xa0;» (%2) de «&#xa0;%3&#xa0;» a été ajouté à base.db3 comme remède %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; of &quot;%3&quot; are one remedy here (%4); the text of &quot;%2&quot; is kept as a chapter.</source>
        <translation>«&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» de «&#xa0;%3&#xa0;» sont ici un seul remède (%4)&#xa0;; le texte de «&#xa0;%2&#xa0;» est conservé comme chapitre.</translation>
    </message>
    <message>
        <source>a remedy without a name</source>
        <translation>un remède sans nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed twice</source>
        <translation>« %1 » figure deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no remedy text in the package</source>
        <translation>« %1 » n&apos;a aucun texte de remède dans le paquet</translation>
    </message>
    <message>
        <source>Cannot read MM package &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le paquet MM « %1 » : %2</translation>
    </message>
    <message>
        <source>No remedy id is left in &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Il ne reste aucun identifiant de remède libre dans « %1 » pour « %2 ».</translation>
    </message>
    <message>
        <source>Cannot read or write &quot;%1&quot; or &quot;%2&quot;: %3</source>
        <translation>Impossible de lire ou d&apos;écrire « %1 » ou « %2 » : %3</translation>
    </message>
    <message>
        <source>Cannot read or write &quot;%1&quot;: %2</source>
        <translation>Impossible de lire ou d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>PackageRemedyUpkeep</name>
    <message numerus="yes">
        <source>%n remedy text(s) of &quot;%1&quot; were filed under this installation&apos;s remedy ids.</source>
        <translation>
            <numerusform>%n texte de remède de «&#xa0;%1&#xa0;» a été classé sous les identifiants de remède de cette installation.</numerusform>
            <numerusform>%n textes de remède de «&#xa0;%1&#xa0;» ont été classés sous les identifiants de remède de cette installation.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remedy(ies) that only deleted packages used were removed from base.db3: %1</source>
        <translation>
            <numerusform>%n remède utilisé uniquement par des paquets supprimés a été retiré de base.db3&#xa0;: %1</numerusform>
            <numerusform>%n remèdes utilisés uniquement par des paquets supprimés ont été retirés de base.db3&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfReader</name>
    <message>
        <source>is not a readable PDF.</source>
        <extracomment>the rest of a sentence that begins with the file name</extracomment>
        <translation>n&apos;est pas un PDF lisible.</translation>
    </message>
    <message>
        <source>is locked with a password.</source>
        <translation>est verrouillé par un mot de passe.</translation>
    </message>
    <message>
        <source>has no text layer (a scanned book?)</source>
        <translation>n&apos;a pas de couche de texte (un livre numérisé ?)</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value %2</source>
        <extracomment>%2 tells where the value comes from, e.g. &quot;for the option &quot;MaxSRHistoryCount&quot;&quot;</extracomment>
        <translation>« %1 » n&apos;est pas un nombre entier valide %2</translation>
    </message>
    <message>
        <source>for the option &quot;%1&quot;</source>
        <extracomment>Inserted after &quot;&apos;...&apos; is not a valid integer value&quot;; %1 is the option&apos;s key</extracomment>
        <translation>pour l&apos;option « %1 »</translation>
    </message>
</context>
<context>
    <name>QueryParser</name>
    <message>
        <source>The query has %1 terms; a query may have at most %2.</source>
        <translation>La requête comporte %1 termes ; une requête peut en comporter au plus %2.</translation>
    </message>
</context>
<context>
    <name>RemedyCatalogue</name>
    <message>
        <source>The remedy catalogue &quot;%1&quot; is damaged at line %2.</source>
        <translation>Le catalogue des remèdes « %1 » est endommagé à la ligne %2.</translation>
    </message>
    <message>
        <source>The built-in remedy catalogue cannot be read.</source>
        <translation>Le catalogue des remèdes intégré ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>RemedyTexts</name>
    <message>
        <source>Remedy %1 does not exist.</source>
        <translation>Le remède %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Library %1:%2 does not exist.</source>
        <translation>La bibliothèque %1:%2 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>MM search results (*.mms)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.mms)&quot; stays as it is</extracomment>
        <translation>Résultats de recherche MM (*.mms)</translation>
    </message>
    <message>
        <source>Save current MM search result</source>
        <translation>Enregistrer le résultat de recherche MM actuel</translation>
    </message>
    <message>
        <source>Save MM search results</source>
        <translation>Enregistrer les résultats de recherche MM</translation>
    </message>
    <message>
        <source>Open MM search results</source>
        <translation>Ouvrir des résultats de recherche MM</translation>
    </message>
    <message>
        <source>Cannot open result file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de résultats « %1 » : %2</translation>
    </message>
    <message>
        <source>Result file &quot;%1&quot; is not a valid result file: %2 (line %3, column %4)</source>
        <extracomment>%2 the XML reader&apos;s reason</extracomment>
        <translation>Le fichier de résultats « %1 » n&apos;est pas un fichier de résultats valide : %2 (ligne %3, colonne %4)</translation>
    </message>
    <message>
        <source>the unit number %1 lies outside -%2 to %2</source>
        <translation>le numéro d&apos;unité %1 est en dehors de -%2 à %2</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of %2 is not a whole number</source>
        <translation>la valeur « %1 » de %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Result file &quot;%1&quot;, tab %2: %3</source>
        <extracomment>%3 what is wrong, a clause translated where it is found (&quot;fid is missing&quot;)</extracomment>
        <translation>Fichier de résultats « %1 », onglet %2 : %3</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of %2 is not a Boolean</source>
        <translation>la valeur « %1 » de %2 n&apos;est pas un booléen</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 the name of an attribute of the result file</extracomment>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>the results cannot be written as XML</source>
        <translation>les résultats ne peuvent pas être écrits en XML</translation>
    </message>
    <message>
        <source>triggerlevels %1 is not a synonym level mask (0 to 63)</source>
        <translation>triggerlevels %1 n&apos;est pas un masque de niveaux de synonymes (0 à 63)</translation>
    </message>
</context>
<context>
    <name>SearchSuggestions</name>
    <message>
        <source>Replaced words</source>
        <translation>Mots remplacés</translation>
    </message>
    <message>
        <source>Did you mean...</source>
        <translation>Vouliez-vous dire...</translation>
    </message>
</context>
<context>
    <name>SourceFolders</name>
    <message>
        <source>a symbolic link loop (a folder that holds itself)</source>
        <translation>une boucle de liens symboliques (un dossier qui se contient lui-même)</translation>
    </message>
    <message>
        <source>a folder read already through another link</source>
        <translation>un dossier déjà lu par un autre lien</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>le dossier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>le nom n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>why a file found in a folder is left out</extracomment>
        <translation>caché</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>a broken symbolic link</source>
        <translation>un lien symbolique rompu</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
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
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation>pas un format pris en charge</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2, left out.</source>
        <extracomment>a note of the package build: %1 a file or folder, %2 why it is left out (&quot;a device&quot;)</extracomment>
        <translation>« %1 » : %2, ignoré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>« %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in a supported format (%2).</source>
        <translation>« %1 » n&apos;est pas dans un format pris en charge (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no file of a supported format (%2).</source>
        <translation>Le dossier « %1 » ne contient aucun fichier dans un format pris en charge (%2).</translation>
    </message>
</context>
<context>
    <name>SourceReaders</name>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>is not a valid EPUB (not a zip archive: %1).</source>
        <translation>n&apos;est pas un EPUB valide (pas une archive zip : %1).</translation>
    </message>
    <message>
        <source>is not a valid ODT document (not a zip archive: %1).</source>
        <translation>n&apos;est pas un document ODT valide (pas une archive zip : %1).</translation>
    </message>
    <message>
        <source>is not a valid DOCX document (not a zip archive: %1).</source>
        <translation>n&apos;est pas un document DOCX valide (pas une archive zip : %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 a file name, %2 the rest of the sentence about it, which begins with its verb (&quot;is empty.&quot;)</extracomment>
        <translation>« %1 » %2</translation>
    </message>
    <message>
        <source>The Markdown converter failed.</source>
        <translation>Le convertisseur Markdown a échoué.</translation>
    </message>
    <message>
        <source>is not in a supported format (%1).</source>
        <translation>n&apos;est pas dans un format pris en charge (%1).</translation>
    </message>
    <message>
        <source>is empty.</source>
        <translation>est vide.</translation>
    </message>
    <message>
        <source>holds no text.</source>
        <translation>ne contient aucun texte.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file.</source>
        <translation>est un tube nommé (FIFO), pas un fichier.</translation>
    </message>
    <message>
        <source>is a device, not a file.</source>
        <translation>est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>is not a regular file.</source>
        <translation>n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>is larger (%1) than the limit of %2.</source>
        <translation>est plus volumineux (%1) que la limite de %2.</translation>
    </message>
    <message>
        <source>is larger than the limit of %1.</source>
        <translation>est plus volumineux que la limite de %1.</translation>
    </message>
</context>
<context>
    <name>SymptomTable</name>
    <message>
        <source>The query holds no word to search for.</source>
        <translation>La requête ne contient aucun mot à rechercher.</translation>
    </message>
</context>
<context>
    <name>SynonymFileParser</name>
    <message>
        <source>003: Undefined follow trigger text for bullet: %1</source>
        <translation>003 : déclencheur de suite non défini pour l&apos;entrée : %1</translation>
    </message>
    <message>
        <source>003b: Undefined follow trigger: %1</source>
        <translation>003b : déclencheur de suite non défini : %1</translation>
    </message>
    <message>
        <source>003a: Undefined follow trigger: %1</source>
        <translation>003a : déclencheur de suite non défini : %1</translation>
    </message>
    <message>
        <source>003c: Undefined follow trigger: %1 (%2)</source>
        <translation>003c : déclencheur de suite non défini : %1 (%2)</translation>
    </message>
    <message>
        <source>Line %1 of the synonym file has %2 bullets; a line may have at most %3.</source>
        <translation>La ligne %1 du fichier des synonymes compte %2 entrées ; une ligne peut en avoir au plus %3.</translation>
    </message>
    <message>
        <source>The synonym file has more than %1 bullets (line %2); it is not loaded.</source>
        <translation>Le fichier des synonymes compte plus de %1 entrées (ligne %2) ; il n&apos;est pas chargé.</translation>
    </message>
    <message>
        <source>Cannot read the synonym file %1: %2</source>
        <translation>Impossible de lire le fichier des synonymes %1 : %2</translation>
    </message>
    <message>
        <source>The synonym file %1 has %2 bytes; a synonym file may have at most %3.</source>
        <translation>Le fichier des synonymes %1 fait %2 octets ; un fichier des synonymes peut en faire au plus %3.</translation>
    </message>
</context>
<context>
    <name>SynonymText</name>
    <message>
        <source>Error loading fragment: %1</source>
        <translation>Erreur lors du chargement du fragment : %1</translation>
    </message>
    <message>
        <source>Unclosed level bracket</source>
        <translation>Crochet de niveau non fermé</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Lexora</source>
        <translation>À propos de Lexora</translation>
    </message>
    <message>
        <source>Materia medica reader and search</source>
        <translation>Lecture et recherche dans la matière médicale</translation>
    </message>
</context>
<context>
    <name>TAdvMMSRData</name>
    <message>
        <source> %1 records</source>
        <extracomment>the status bar of a result page: the number of hits (the leading space stays)</extracomment>
        <translation> %1 occurrences</translation>
    </message>
    <message>
        <source> %1 sec.</source>
        <extracomment>the status bar of a result page: the seconds the search took (the leading space stays)</extracomment>
        <translation> %1 s</translation>
    </message>
</context>
<context>
    <name>TComparePane</name>
    <message>
        <source>Compare this remedy across books</source>
        <translation>Comparer ce remède entre les livres</translation>
    </message>
    <message>
        <source>Compare remedies section by section...</source>
        <translation>Comparer des remèdes section par section...</translation>
    </message>
    <message>
        <source>Symptom-by-remedy table of the open pages</source>
        <translation>Tableau symptômes × remèdes des pages ouvertes</translation>
    </message>
    <message>
        <source>Select a remedy in the tree, or a result group or hit of a remedy, to compare it across books.</source>
        <translation>Sélectionnez un remède dans l&apos;arborescence, ou un groupe de résultats ou une occurrence d&apos;un remède, pour le comparer entre les livres.</translation>
    </message>
</context>
<context>
    <name>TConfigStore</name>
    <message>
        <source>Configuration database &quot;%1&quot; does not exist.</source>
        <translation>La base de données de configuration « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot;: %2</source>
        <translation>Base de données de configuration « %1 » : %2</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>La base de données de configuration « %1 » ne contient pas de table « %2 ».</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot; is not open.</source>
        <translation>La base de données de configuration « %1 » n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>TExcludeWordsForm</name>
    <message>
        <source>Edit excluded words for MM package</source>
        <translation>Modifier les mots exclus du paquet MM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFileStreamBuffer</name>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TFileWriter</name>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find the next match (Enter)</source>
        <translation>Rechercher la correspondance suivante (Entrée)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+Enter)</source>
        <translation>Rechercher la correspondance précédente (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>TFirstRunPage</name>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;» vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>No materia medica is installed</source>
        <translation>Aucune matière médicale n&apos;est installée</translation>
    </message>
    <message>
        <source>The application folder &lt;b&gt;%1&lt;/b&gt; holds no materia medica package yet, so there is nothing to show or search.</source>
        <translation>Le dossier de l&apos;application &lt;b&gt;%1&lt;/b&gt; ne contient encore aucun paquet de matière médicale&#xa0;: il n&apos;y a donc rien à afficher ni à rechercher.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;New package from your own files...&lt;/a&gt; &amp;mdash; a book made from your HTML, Markdown or text files (one file per text), installed and indexed.</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Nouveau paquet à partir de vos fichiers...&lt;/a&gt; &amp;mdash; un livre créé à partir de vos fichiers HTML, Markdown ou texte (un fichier par texte), installé et indexé.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Add a package...&lt;/a&gt; &amp;mdash; install a package file you have (you are asked for its passphrase).</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Ajouter un paquet...&lt;/a&gt; &amp;mdash; installer un fichier de paquet que vous possédez (sa phrase secrète vous sera demandée).</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Create the demo collection&lt;/a&gt; &amp;mdash; a small synthetic collection of books to try reading and searching.</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Créer la collection de démonstration&lt;/a&gt; &amp;mdash; une petite collection synthétique de livres pour essayer la lecture et la recherche.</translation>
    </message>
    <message>
        <source>Creating the demo collection...</source>
        <translation>Création de la collection de démonstration...</translation>
    </message>
    <message>
        <source>Create the demo collection</source>
        <translation>Créer la collection de démonstration</translation>
    </message>
</context>
<context>
    <name>TFontNameCombo</name>
    <message>
        <source>%1 (not installed)</source>
        <extracomment>a stored font family that this machine does not have</extracomment>
        <translation>%1 (non installée)</translation>
    </message>
</context>
<context>
    <name>TFragmentScanner</name>
    <message>
        <source>Library %1, fragment %2</source>
        <translation>Bibliothèque %1, fragment %2</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; has no valid number</source>
        <translation>Le marqueur « %1 » n&apos;a pas de numéro valide</translation>
    </message>
    <message>
        <source>Unexpected error evaluating parsing data</source>
        <translation>Erreur inattendue lors de l&apos;évaluation des données d&apos;analyse</translation>
    </message>
    <message>
        <source>Index record too large (more than 2 GB)</source>
        <translation>Enregistrement d&apos;index trop volumineux (plus de 2 Go)</translation>
    </message>
</context>
<context>
    <name>TFragmentView</name>
    <message>
        <source>Hyperlink not found</source>
        <translation>Lien introuvable</translation>
    </message>
    <message>
        <source>Open this address in your web browser?</source>
        <translation>Ouvrir cette adresse dans votre navigateur web&#xa0;?</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is not installed.</source>
        <translation>La page d&apos;aide «&#xa0;%1&#xa0;» n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>THostLinkReceiver</name>
    <message>
        <source>Cannot open the window endpoint &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le point d&apos;accès de la fenêtre « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>THostLinkWindow</name>
    <message>
        <source>No materia medica information on &quot;%1&quot; is available.</source>
        <translation>Aucune information de matière médicale n&apos;est disponible pour «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TIndexImage</name>
    <message>
        <source>Index file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier d&apos;index «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is too large to be loaded.</source>
        <translation>Le fichier d&apos;index «&#xa0;%1&#xa0;» est trop volumineux pour être chargé.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is damaged: %2.</source>
        <extracomment>%2 what is wrong, a clause translated where it is found (&quot;its checksum differs ...&quot;)</extracomment>
        <translation>Le fichier d&apos;index « %1 » est endommagé : %2.</translation>
    </message>
    <message>
        <source>Cannot open index file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;index « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read index file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier d&apos;index « %1 ». %2</translation>
    </message>
    <message>
        <source>its size of %1 bytes is not a multiple of 4</source>
        <translation>sa taille de %1 octets n&apos;est pas un multiple de 4</translation>
    </message>
    <message>
        <source>the record at byte %1 is cut off</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 est tronqué</translation>
    </message>
    <message>
        <source>the record at byte %1 has the length %2</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 a la longueur %2</translation>
    </message>
    <message>
        <source>the record at byte %1 runs past the end of the file</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the record at byte %1 names the unknown library %2</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 désigne la bibliothèque inconnue %2</translation>
    </message>
    <message>
        <source>the record at byte %1 has the fragment number %2</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 a le numéro de fragment %2</translation>
    </message>
    <message>
        <source>the unit at byte %1 is cut off</source>
        <translation>l&apos;unité à l&apos;octet %1 est tronquée</translation>
    </message>
    <message>
        <source>the unit at byte %1 has %2 pairs, more than its record holds</source>
        <translation>l&apos;unité à l&apos;octet %1 a %2 paires, plus que n&apos;en contient son enregistrement</translation>
    </message>
    <message>
        <source>the unit at byte %1 holds the word ID %2, which the word list does not have</source>
        <translation>l&apos;unité à l&apos;octet %1 contient l&apos;identifiant de mot %2, absent de la liste de mots</translation>
    </message>
    <message>
        <source>the unit at byte %1 holds the position %2</source>
        <translation>l&apos;unité à l&apos;octet %1 contient la position %2</translation>
    </message>
    <message>
        <source>Cannot open checksum file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de somme de contrôle « %1 ». %2</translation>
    </message>
    <message>
        <source>its checksum file &quot;%1&quot; is not one</source>
        <translation>son fichier de somme de contrôle « %1 » n&apos;en est pas un</translation>
    </message>
    <message>
        <source>it has %1 bytes, %2 when it was written</source>
        <translation>il fait %1 octets, contre %2 lors de son écriture</translation>
    </message>
    <message>
        <source>its checksum differs from the one stored when it was written</source>
        <translation>sa somme de contrôle diffère de celle enregistrée lors de son écriture</translation>
    </message>
</context>
<context>
    <name>TIndexImages</name>
    <message>
        <source>Please wait while loading indexes...</source>
        <translation>Veuillez patienter pendant le chargement des index...</translation>
    </message>
    <message>
        <source>%1 Until the tables beside the index files can be saved, every program start builds them again, and its first search takes longer.</source>
        <translation>%1 Tant que les tables situées à côté des fichiers d&apos;index ne peuvent pas être enregistrées, elles sont reconstruites à chaque démarrage du programme et la première recherche prend plus de temps.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is damaged: it was cut while it was in use.</source>
        <translation>Le fichier d&apos;index «&#xa0;%1&#xa0;» est endommagé&#xa0;: il a été tronqué pendant son utilisation.</translation>
    </message>
</context>
<context>
    <name>TIndexerLock</name>
    <message>
        <source>the lock file cannot be created</source>
        <translation>le fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>Indexing is already running (process %1).</source>
        <translation>L&apos;indexation est déjà en cours (processus %1).</translation>
    </message>
</context>
<context>
    <name>TInterfaceTexts</name>
    <message>
        <source>Level 1 - &quot;true&quot; synonyms</source>
        <translation>Niveau 1 - synonymes «&#xa0;vrais&#xa0;»</translation>
    </message>
    <message>
        <source>Level 2 - part of/kind of relationships</source>
        <translation>Niveau 2 - relations partie de/sorte de</translation>
    </message>
    <message>
        <source>Level 3 - pathology</source>
        <translation>Niveau 3 - pathologie</translation>
    </message>
    <message>
        <source>Level 4 - related terms</source>
        <translation>Niveau 4 - termes apparentés</translation>
    </message>
    <message>
        <source>Level 5 - broadly related terms</source>
        <translation>Niveau 5 - termes apparentés au sens large</translation>
    </message>
    <message>
        <source>Level 6 - bottom-up relationships (specific to general)</source>
        <translation>Niveau 6 - relations ascendantes (du spécifique au général)</translation>
    </message>
    <message>
        <source>Materia medica display options</source>
        <translation>Options d&apos;affichage de la matière médicale</translation>
    </message>
    <message>
        <source>MM search options</source>
        <translation>Options de recherche MM</translation>
    </message>
    <message>
        <source>Materia medica</source>
        <translation>Matière médicale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>MM display by remedy</source>
        <translation>Afficher la MM par remède</translation>
    </message>
    <message>
        <source>MM display by title</source>
        <translation>Afficher la MM par titre</translation>
    </message>
    <message>
        <source>Search text...</source>
        <extracomment>finds a word in the text shown on the right (not a search of the books)</extracomment>
        <translation>Rechercher dans le texte...</translation>
    </message>
    <message>
        <source>Open MM search results...</source>
        <translation>Ouvrir des résultats de recherche MM...</translation>
    </message>
    <message>
        <source>Save MM search results...</source>
        <translation>Enregistrer les résultats de recherche MM...</translation>
    </message>
    <message>
        <source>Save current MM search result...</source>
        <translation>Enregistrer le résultat de recherche MM actuel...</translation>
    </message>
    <message>
        <source>New package from files...</source>
        <translation>Nouveau paquet à partir de fichiers...</translation>
    </message>
    <message>
        <source>Materia Medica options...</source>
        <translation>Options de la matière médicale...</translation>
    </message>
    <message>
        <source>Program settings...</source>
        <translation>Paramètres du programme...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Use diacritics during search</source>
        <translation>Tenir compte des diacritiques lors de la recherche</translation>
    </message>
    <message>
        <source>First letter uppercase during search</source>
        <translation>Première lettre en majuscule lors de la recherche</translation>
    </message>
    <message>
        <source>All letters uppercase during search</source>
        <translation>Toutes les lettres en majuscules lors de la recherche</translation>
    </message>
    <message>
        <source>Search in sentences</source>
        <translation>Rechercher dans les phrases</translation>
    </message>
    <message>
        <source>Search in paragraphs</source>
        <translation>Rechercher dans les paragraphes</translation>
    </message>
    <message>
        <source>Search in whole remedy/fragment text</source>
        <translation>Rechercher dans le texte entier du remède/fragment</translation>
    </message>
    <message>
        <source>Show paragraph headers in search results</source>
        <translation>Afficher les titres de section dans les résultats de recherche</translation>
    </message>
    <message>
        <source>Sort search results by remedy names</source>
        <translation>Trier les résultats de recherche par nom de remède</translation>
    </message>
    <message>
        <source>Sort search results by title names</source>
        <translation>Trier les résultats de recherche par titre</translation>
    </message>
    <message>
        <source>Sort search results alphabetically</source>
        <translation>Trier les résultats de recherche par ordre alphabétique</translation>
    </message>
    <message>
        <source>Sort search results by count</source>
        <translation>Trier les résultats de recherche par nombre d&apos;occurrences</translation>
    </message>
    <message>
        <source>Close all search results pages</source>
        <translation>Fermer toutes les pages de résultats</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Effacer l&apos;historique de recherche</translation>
    </message>
    <message>
        <source>Show searchable words list...</source>
        <translation>Afficher la liste des mots recherchables...</translation>
    </message>
    <message>
        <source>&amp;Synonyms</source>
        <translation>S&amp;ynonymes</translation>
    </message>
    <message>
        <source>Refresh synonyms</source>
        <translation>Recharger les synonymes</translation>
    </message>
    <message>
        <source>Download the latest synonyms file...</source>
        <translation>Télécharger le dernier fichier de synonymes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>Lexora Intro</source>
        <extracomment>the introductory tutorial page</extracomment>
        <translation>Introduction à Lexora</translation>
    </message>
    <message>
        <source>About application...</source>
        <translation>À propos de l&apos;application...</translation>
    </message>
    <message>
        <source>Search text</source>
        <extracomment>tool button: finds a word in the text shown on the right (not a search of the books)</extracomment>
        <translation>Rechercher dans le texte</translation>
    </message>
    <message>
        <source>Enter search words here (Ctrl+K)</source>
        <extracomment>keep the key name Ctrl+K as it is</extracomment>
        <translation>Saisissez ici les mots à rechercher (Ctrl+K)</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Show searchable words list</source>
        <translation>Afficher la liste des mots recherchables</translation>
    </message>
</context>
<context>
    <name>TKeyFileLock</name>
    <message>
        <source>Cannot lock the key file &quot;%1&quot;: %2</source>
        <translation>Impossible de verrouiller le fichier de clés « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TKeyStore</name>
    <message>
        <source>Key file &quot;%1&quot; can be read or changed by other users; only its owner should have access to it (chmod 600).</source>
        <translation>Le fichier de clés « %1 » peut être lu ou modifié par d&apos;autres utilisateurs ; seul son propriétaire devrait y avoir accès (chmod 600).</translation>
    </message>
    <message>
        <source>Key file &quot;%1&quot; is missing or unreadable; the %2 is not available.</source>
        <translation>Le fichier de clés « %1 » est absent ou illisible ; non disponible : %2.</translation>
    </message>
    <message>
        <source>Key file &quot;%1&quot; holds no %2.</source>
        <translation>Le fichier de clés « %1 » ne contient pas : %2.</translation>
    </message>
    <message>
        <source>word-list password</source>
        <extracomment>Inserted into &quot;Key file ... holds no %2.&quot; and &quot;... the %2 is not available.&quot;</extracomment>
        <translation>mot de passe de la liste de mots</translation>
    </message>
    <message>
        <source>key for package &quot;%1&quot;</source>
        <extracomment>Inserted into &quot;Key file ... holds no %2.&quot; and &quot;... the %2 is not available.&quot;</extracomment>
        <translation>clé du paquet « %1 »</translation>
    </message>
    <message>
        <source>Cannot store a key for &quot;%1&quot;: it is not an encrypted package.</source>
        <translation>Impossible d&apos;enregistrer une clé pour « %1 » : ce n&apos;est pas un paquet chiffré.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The passphrase is empty.</source>
        <translation>La phrase secrète est vide.</translation>
    </message>
    <message>
        <source>The passphrase holds a line break or a NUL character.</source>
        <translation>La phrase secrète contient un saut de ligne ou un caractère NUL.</translation>
    </message>
    <message>
        <source>The passphrase begins or ends with a blank.</source>
        <translation>La phrase secrète commence ou se termine par un espace.</translation>
    </message>
</context>
<context>
    <name>TLibraryListModel</name>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Package name</source>
        <translation>Nom du paquet</translation>
    </message>
</context>
<context>
    <name>TLiveCountLabel</name>
    <message>
        <source>≈ %1 record</source>
        <extracomment>the live count under the search box when the search would find exactly one record</extracomment>
        <translation>≈ %1 occurrence</translation>
    </message>
    <message>
        <source>≈ %1 records</source>
        <extracomment>the live count under the search box for any other number of records (also 0)</extracomment>
        <translation>≈ %1 occurrences</translation>
    </message>
</context>
<context>
    <name>TMMBrowserForm</name>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
</context>
<context>
    <name>TMMBrowserFormPackages</name>
    <message>
        <source>The package &quot;%1&quot; was built from %2 text(s): %3 remedy text(s), %4 chapter(s), and indexed.</source>
        <translation>Le paquet «&#xa0;%1&#xa0;» a été créé à partir de %2 texte(s)&#xa0;: %3 texte(s) de remède, %4 chapitre(s), et indexé.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; was built from %2 text(s): %3 remedy text(s), %4 chapter(s); it is not indexed yet.</source>
        <translation>Le paquet «&#xa0;%1&#xa0;» a été créé à partir de %2 texte(s)&#xa0;: %3 texte(s) de remède, %4 chapitre(s)&#xa0;; il n&apos;est pas encore indexé.</translation>
    </message>
    <message>
        <source>%1 new remedy(ies) added.</source>
        <translation>%1 nouveau(x) remède(s) ajouté(s).</translation>
    </message>
    <message>
        <source>(%1 more notes)</source>
        <translation>(%1 autres remarques)</translation>
    </message>
    <message>
        <source>Add MM package</source>
        <translation>Ajouter un paquet MM</translation>
    </message>
</context>
<context>
    <name>TMMOptionsForm</name>
    <message>
        <source>Materia medica options</source>
        <translation>Options de la matière médicale</translation>
    </message>
    <message>
        <source>Move to the top (Ctrl+Shift+Up arrow)</source>
        <translation>Placer en premier (Ctrl+Maj+flèche haut)</translation>
    </message>
    <message>
        <source>Move up (Ctrl+Up Arrow)</source>
        <translation>Monter (Ctrl+flèche haut)</translation>
    </message>
    <message>
        <source>Move down (Ctrl+Down arrow)</source>
        <translation>Descendre (Ctrl+flèche bas)</translation>
    </message>
    <message>
        <source>Move to the bottom (Ctrl+Shift+Down arrow)</source>
        <translation>Placer en dernier (Ctrl+Maj+flèche bas)</translation>
    </message>
    <message>
        <source>Sort by author</source>
        <translation>Trier par auteur</translation>
    </message>
    <message>
        <source>Sort by year</source>
        <translation>Trier par année</translation>
    </message>
    <message>
        <source>Select all MM titles</source>
        <translation>Sélectionner tous les titres MM</translation>
    </message>
    <message>
        <source>MM package name</source>
        <translation>Nom du paquet MM</translation>
    </message>
    <message>
        <source>MM package path</source>
        <translation>Chemin du paquet MM</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexé</translation>
    </message>
    <message>
        <source>MM packages options</source>
        <translation>Options des paquets MM</translation>
    </message>
    <message>
        <source>Add MM package</source>
        <translation>Ajouter un paquet MM</translation>
    </message>
    <message>
        <source>Delete MM package</source>
        <translation>Supprimer le paquet MM</translation>
    </message>
    <message>
        <source>Edit excluded word list</source>
        <translation>Modifier la liste des mots exclus</translation>
    </message>
    <message>
        <source>Index MM package</source>
        <translation>Indexer le paquet MM</translation>
    </message>
    <message>
        <source>MM Options</source>
        <translation>Options MM</translation>
    </message>
    <message>
        <source>Materia medica display</source>
        <translation>Affichage de la matière médicale</translation>
    </message>
    <message>
        <source>MM packages</source>
        <translation>Paquets MM</translation>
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
        <source>Yes</source>
        <comment>indexed</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>indexed</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please select a MM package to index.</source>
        <translation>Veuillez sélectionner un paquet MM à indexer.</translation>
    </message>
    <message>
        <source>Do you wish to start indexing the MM package now? This may take a few minutes.</source>
        <translation>Voulez-vous indexer le paquet MM maintenant&#xa0;? Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>MM package file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de paquet MM «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Please select a MM package first.</source>
        <translation>Veuillez d&apos;abord sélectionner un paquet MM.</translation>
    </message>
</context>
<context>
    <name>TMappedFile</name>
    <message>
        <source>Cannot open index file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;index « %1 ». %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is too large to be loaded.</source>
        <translation>Le fichier d&apos;index « %1 » est trop volumineux pour être chargé.</translation>
    </message>
    <message>
        <source>Cannot map index file &quot;%1&quot;. %2</source>
        <translation>Impossible de projeter en mémoire le fichier d&apos;index « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>TNewPackageDialog</name>
    <message>
        <source>New package from files</source>
        <translation>Nouveau paquet à partir de fichiers</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;nnée&#xa0;:</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Ajouter des &amp;fichiers...</translation>
    </message>
    <message>
        <source>Add f&amp;older...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Formats: %1. Folders are read with their sub-folders, in name order; a book in one file is split at its remedy or chapter headings. A text whose heading, title, first line or file name names a remedy becomes that remedy&apos;s text, the others chapters; the preview below shows where each text goes.</source>
        <translation>Formats&#xa0;: %1. Les dossiers sont lus avec leurs sous-dossiers, dans l&apos;ordre des noms&#xa0;; un livre en un seul fichier est découpé à ses titres de section de remède ou de chapitre. Un texte dont le titre de section, le titre, la première ligne ou le nom de fichier nomme un remède devient le texte de ce remède, les autres deviennent des chapitres&#xa0;; l&apos;aperçu ci-dessous montre où va chaque texte.</translation>
    </message>
    <message>
        <source>Add texts that name no known remedy as new &amp;remedies</source>
        <translation>Ajouter comme nouveaux re&amp;mèdes les textes qui ne nomment aucun remède connu</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Remedy</source>
        <translation>Remède</translation>
    </message>
    <message>
        <source>Found by</source>
        <translation>Trouvé par</translation>
    </message>
    <message>
        <source>Fi&amp;le under this remedy</source>
        <translation>C&amp;lasser sous ce remède</translation>
    </message>
    <message>
        <source>Make a &amp;chapter</source>
        <translation>En faire un &amp;chapitre</translation>
    </message>
    <message>
        <source>&amp;Skip the bad files of a folder (they are listed) instead of stopping</source>
        <translation>&amp;Ignorer les fichiers défectueux d&apos;un dossier (ils sont listés) au lieu de s&apos;arrêter</translation>
    </message>
    <message>
        <source>&amp;Build and install</source>
        <translation>&amp;Générer et installer</translation>
    </message>
    <message>
        <source>Files and folders:</source>
        <translation>Fichiers et dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Where the texts go:</source>
        <translation>Destination des textes&#xa0;:</translation>
    </message>
    <message>
        <source>chapter</source>
        <extracomment>the preview&apos;s remedy column for a text that becomes a chapter of the book</extracomment>
        <translation>chapitre</translation>
    </message>
    <message>
        <source>Add text files</source>
        <translation>Ajouter des fichiers texte</translation>
    </message>
    <message>
        <source>Texts (%1);;All files (*)</source>
        <translation>Textes (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a folder of text files</source>
        <translation>Ajouter un dossier de fichiers texte</translation>
    </message>
</context>
<context>
    <name>TPackageCatalog</name>
    <message>
        <source>MM package file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de paquet MM «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>MM package &quot;%1&quot; is left out: %2</source>
        <translation>Le paquet MM «&#xa0;%1&#xa0;» est ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>MM package file &quot;%1&quot; is not indexed. You won&apos;t be able to search within this MM package until you index it.
<byte value="xd"/>Do you wish to start indexing the MM package now? This may take a few minutes.</source>
        <translation>Le fichier de paquet MM «&#xa0;%1&#xa0;» n&apos;est pas indexé. Vous ne pourrez pas effectuer de recherche dans ce paquet MM tant que vous ne l&apos;aurez pas indexé.
Voulez-vous indexer le paquet MM maintenant&#xa0;? Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Package &quot;%1&quot; cannot be opened: wrong key or not a package.</source>
        <translation>Impossible d&apos;ouvrir le paquet « %1 » : clé incorrecte ou fichier qui n&apos;est pas un paquet.</translation>
    </message>
    <message>
        <source>No materia medica package is installed yet.</source>
        <translation>Aucun paquet de matière médicale n&apos;est encore installé.</translation>
    </message>
    <message>
        <source>Unexpected error #15411</source>
        <translation>Erreur inattendue #15411</translation>
    </message>
    <message>
        <source>MMID %1 in MMPacks is out of range (1 to %2).</source>
        <translation>Le MMID %1 de MMPacks est hors limites (1 à %2).</translation>
    </message>
    <message>
        <source>MMID %1 appears more than once in MMPacks.</source>
        <translation>Le MMID %1 apparaît plusieurs fois dans MMPacks.</translation>
    </message>
    <message>
        <source>The main MM package (MMID 1) is not available; no MM package can be opened.</source>
        <translation>Le paquet MM principal (MMID 1) n&apos;est pas disponible ; aucun paquet MM ne peut être ouvert.</translation>
    </message>
    <message>
        <source>Base data file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de données de base « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Remedy id %1 (&quot;%2&quot;) in the base data is out of range.</source>
        <translation>L&apos;identifiant de remède %1 (« %2 ») des données de base est hors limites.</translation>
    </message>
    <message>
        <source>Library id %1 of MM package %2 is negative.</source>
        <translation>L&apos;identifiant de bibliothèque %1 du paquet MM %2 est négatif.</translation>
    </message>
    <message>
        <source>Fragment id %1 of MM package %2 (&quot;%3&quot;) is out of range for a non-remedy text.</source>
        <translation>L&apos;identifiant de fragment %1 du paquet MM %2 (« %3 ») est hors limites pour un texte qui n&apos;est pas un remède.</translation>
    </message>
    <message>
        <source>MM package %1 has no library %2.</source>
        <translation>Le paquet MM %1 n&apos;a pas de bibliothèque %2.</translation>
    </message>
</context>
<context>
    <name>TPackageIndexer</name>
    <message>
        <source>MM package indexing progress</source>
        <translation>Progression de l&apos;indexation du paquet MM</translation>
    </message>
    <message>
        <source>MM package %1 is not connected; it cannot be indexed.</source>
        <translation>Le paquet MM %1 n&apos;est pas connecté ; il ne peut pas être indexé.</translation>
    </message>
    <message>
        <source>Non-critical error #124</source>
        <translation>Erreur non critique #124</translation>
    </message>
</context>
<context>
    <name>TPackageMaintenance</name>
    <message>
        <source>MM package (*.db3)</source>
        <translation>Paquet MM (*.db3)</translation>
    </message>
    <message>
        <source>%1 is not a valid MM package.</source>
        <translation>%1 n&apos;est pas un paquet MM valide.</translation>
    </message>
    <message>
        <source>MM package %1 is already in use.</source>
        <translation>Le paquet MM %1 est déjà utilisé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the file of the installed MM package &quot;%2&quot;; an installed package is not replaced.</source>
        <translation>« %1 » est le fichier du paquet MM installé « %2 » ; un paquet installé n&apos;est pas remplacé.</translation>
    </message>
    <message>
        <source>Main MM package cannot be deleted.</source>
        <translation>Le paquet MM principal ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>TPackageTextPlanner</name>
    <message>
        <source>chapter: chosen</source>
        <translation>chapitre : choisi</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choisi</translation>
    </message>
    <message>
        <source>new remedy</source>
        <translation>nouveau remède</translation>
    </message>
    <message>
        <source>chapter: names no remedy</source>
        <translation>chapitre : ne nomme aucun remède</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the same remedy as &quot;%2&quot; (%3, by %4); stored as a chapter.</source>
        <translation>« %1 » nomme le même remède que « %2 » (%3, par %4) ; enregistré comme chapitre.</translation>
    </message>
    <message>
        <source>chapter: %1 has a text already</source>
        <translation>chapitre : %1 a déjà un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a remedy of base.db3 (chosen for &quot;%2&quot;).</source>
        <translation>« %1 » n&apos;est pas un remède de base.db3 (choisi pour « %2 »).</translation>
    </message>
    <message>
        <source>No remedy id is left below %1 for &quot;%2&quot;.</source>
        <translation>Il ne reste aucun identifiant de remède libre inférieur à %1 pour « %2 ».</translation>
    </message>
</context>
<context>
    <name>TProgramOptionsForm</name>
    <message>
        <source>Program options</source>
        <translation>Options du programme</translation>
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
        <source> General </source>
        <translation> Général </translation>
    </message>
    <message>
        <source>run maximized</source>
        <translation>démarrer en fenêtre agrandie</translation>
    </message>
    <message>
        <source>automatic search word corrections</source>
        <translation>correction automatique des mots recherchés</translation>
    </message>
    <message>
        <source>log synonyms performance (debug)</source>
        <translation>journaliser les performances des synonymes (débogage)</translation>
    </message>
    <message>
        <source>simulate remedy grades on export</source>
        <translation>simuler les degrés des remèdes à l&apos;export</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the first entry of the language list: the language of the system</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
    <message>
        <source> MM fonts - standard text </source>
        <translation> Polices MM - texte courant </translation>
    </message>
    <message>
        <source>  MM fonts - headings</source>
        <translation>  Polices MM - titres de section</translation>
    </message>
    <message>
        <source> Lists font </source>
        <translation> Police des listes </translation>
    </message>
    <message>
        <source> Tab sheet font </source>
        <translation> Police des onglets </translation>
    </message>
    <message>
        <source>fixed-width fonts only</source>
        <translation>polices à chasse fixe uniquement</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> Searching </source>
        <translation> Recherche </translation>
    </message>
    <message>
        <source>Maximum search results tab sheet count</source>
        <translation>Nombre maximal d&apos;onglets de pages de résultats</translation>
    </message>
    <message>
        <source>Maximum history count</source>
        <translation>Nombre maximal d&apos;entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Default NEAR search distance</source>
        <translation>Distance par défaut de la recherche NEAR</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Would to like to terminate the current process?</source>
        <translation>Voulez-vous interrompre le traitement en cours&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TRemedyComparisonView</name>
    <message>
        <source>Books shown</source>
        <translation>Livres affichés</translation>
    </message>
    <message>
        <source>Compare %1 across books</source>
        <translation>Comparer %1 entre les livres</translation>
    </message>
    <message>
        <source>%1 has no text in any enabled book.</source>
        <translation>%1 n&apos;a de texte dans aucun livre activé.</translation>
    </message>
    <message>
        <source>The columns scroll together by section (Mind, Head, ... Modalities).</source>
        <translation>Les colonnes défilent ensemble, section par section (Mind, Head, ... Modalities).</translation>
    </message>
    <message>
        <source>These texts have no section headings: they are shown whole, side by side, and scroll on their own.</source>
        <translation>Ces textes n&apos;ont pas de titres de section&#xa0;: ils sont affichés en entier, côte à côte, et défilent séparément.</translation>
    </message>
    <message>
        <source>No text of %1 in this book.</source>
        <translation>Aucun texte de %1 dans ce livre.</translation>
    </message>
    <message>
        <source> (no text)</source>
        <translation> (aucun texte)</translation>
    </message>
</context>
<context>
    <name>TRemedyMatch</name>
    <message>
        <source>heading</source>
        <translation>titre de section</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>first line</source>
        <translation>première ligne</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom de fichier</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>alias</source>
        <translation>alias</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>abréviation</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>how a text was matched to a remedy: where the name was found, then what it matched</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The remedies of &quot;%1&quot; cannot be read: %2</source>
        <translation>Les remèdes de « %1 » ne peuvent pas être lus : %2</translation>
    </message>
</context>
<context>
    <name>TRemedyPairView</name>
    <message>
        <source>Introduction</source>
        <extracomment>the row of a remedy&apos;s text before its first section heading</extracomment>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Compare remedies section by section</source>
        <translation>Comparer des remèdes section par section</translation>
    </message>
    <message>
        <source>(no third remedy)</source>
        <translation>(pas de troisième remède)</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>All books, stacked by book</source>
        <translation>Tous les livres, empilés par livre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>&lt;p&gt;No remedy is named &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucun remède ne s&apos;appelle «&#xa0;%1&#xa0;».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose two different remedies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez deux remèdes différents.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No text of these remedies in this choice of books.</source>
        <translation>Aucun texte de ces remèdes dans ce choix de livres.</translation>
    </message>
</context>
<context>
    <name>TResultPageWidget</name>
    <message>
        <source>Switch full/partial results view</source>
        <translation>Basculer entre vue complète et partielle des résultats</translation>
    </message>
    <message>
        <source>Sort search results by remedy names</source>
        <translation>Trier les résultats de recherche par nom de remède</translation>
    </message>
    <message>
        <source>Sort search results by title names</source>
        <translation>Trier les résultats de recherche par titre</translation>
    </message>
    <message>
        <source>Sort search results alphabetically</source>
        <translation>Trier les résultats de recherche par ordre alphabétique</translation>
    </message>
    <message>
        <source>Sort search results by count</source>
        <translation>Trier les résultats de recherche par nombre</translation>
    </message>
    <message>
        <source>Delete search result record</source>
        <translation>Supprimer l&apos;occurrence des résultats de recherche</translation>
    </message>
    <message>
        <source>Export remedies to Vantrel repertorization rubric</source>
        <translation>Exporter les remèdes vers une rubrique de répertorisation Vantrel</translation>
    </message>
</context>
<context>
    <name>TResultPagesPane</name>
    <message>
        <source>The search result was saved as &quot;%1&quot;.</source>
        <translation>Le résultat de recherche a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TSearchResultTree</name>
    <message>
        <source>Non-remedy text</source>
        <translation>Textes hors remèdes</translation>
    </message>
    <message>
        <source>Library title not present in current MM pack</source>
        <translation>Titre de bibliothèque absent du paquet MM actuel</translation>
    </message>
</context>
<context>
    <name>TSymptomTableView</name>
    <message>
        <source>Symptom-by-remedy table</source>
        <translation>Tableau symptômes × remèdes</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export HTML...</source>
        <translation>Exporter en HTML...</translation>
    </message>
    <message>
        <source>Send top remedies to host</source>
        <translation>Envoyer les premiers remèdes au logiciel hôte</translation>
    </message>
    <message>
        <source>How many of the first columns go to the host</source>
        <translation>Nombre de premières colonnes envoyées au logiciel hôte</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Premiers&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 symptoms, %4 hits</source>
        <translation>%1&#xa0;: %2 symptômes sur %3, %4 occurrences</translation>
    </message>
    <message>
        <source>No remedy text matches any of the open pages.</source>
        <translation>Aucun texte de remède ne correspond aux pages ouvertes.</translation>
    </message>
    <message>
        <source>%1 has no hit for &quot;%2&quot;.</source>
        <translation>%1 n&apos;a aucune occurrence pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.csv)&quot; stays as it is</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Exporter le tableau en CSV</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>Fichiers HTML (*.html)</translation>
    </message>
    <message>
        <source>Export the table as HTML</source>
        <translation>Exporter le tableau en HTML</translation>
    </message>
</context>
<context>
    <name>TSynonymStore</name>
    <message>
        <source>Please wait while loading synonyms...</source>
        <translation>Veuillez patienter pendant le chargement des synonymes...</translation>
    </message>
</context>
<context>
    <name>TSynonymUpdate</name>
    <message>
        <source>The program will now go online and download the latest MM synonyms definition file.
<byte value="xd"/>If you have made any changes to the mmsynonyms.cfg file, these will be lost.
<byte value="xd"/>Would you like to continue with the update?</source>
        <translation>Le programme va maintenant se connecter à Internet et télécharger le dernier fichier de définition des synonymes MM.
Si vous avez modifié le fichier mmsynonyms.cfg, ces modifications seront perdues.
Voulez-vous poursuivre la mise à jour ?</translation>
    </message>
    <message>
        <source>Synonyms file appears to be up to date.</source>
        <translation>Le fichier des synonymes semble être à jour.</translation>
    </message>
    <message>
        <source>Synonyms file successfully updated.</source>
        <translation>Le fichier des synonymes a été mis à jour avec succès.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The file has %1 bytes; a synonym file may have at most %2.</source>
        <translation>Le fichier fait %1 octets ; un fichier des synonymes peut en faire au plus %2.</translation>
    </message>
    <message>
        <source>the archive holds no file named %1</source>
        <translation>l&apos;archive ne contient aucun fichier nommé %1</translation>
    </message>
    <message>
        <source>the downloaded file is no readable zip archive (%1)</source>
        <translation>le fichier téléchargé n&apos;est pas une archive zip lisible (%1)</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is refused: its name leads out of the folder</source>
        <translation>l&apos;entrée « %1 » de l&apos;archive est refusée : son nom sort du dossier</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is larger than %2 MB</source>
        <translation>l&apos;entrée « %1 » de l&apos;archive dépasse %2 Mo</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is no regular file (a link or a folder)</source>
        <translation>l&apos;entrée « %1 » de l&apos;archive n&apos;est pas un fichier ordinaire (un lien ou un dossier)</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; cannot be read: the archive is damaged</source>
        <translation>l&apos;entrée « %1 » de l&apos;archive est illisible : l&apos;archive est endommagée</translation>
    </message>
    <message>
        <source>Could not download the latest synonyms file.
<byte value="xd"/>Please check your firewall software or Internet connection.</source>
        <translation>Impossible de télécharger le dernier fichier des synonymes.
Veuillez vérifier votre pare-feu ou votre connexion Internet.</translation>
    </message>
    <message>
        <source>Could not extract the latest synonyms file.</source>
        <translation>Impossible d&apos;extraire le dernier fichier des synonymes.</translation>
    </message>
    <message>
        <source>The downloaded synonyms file cannot be used; the current mmsynonyms.cfg is kept.</source>
        <translation>Le fichier des synonymes téléchargé est inutilisable ; le fichier mmsynonyms.cfg actuel est conservé.</translation>
    </message>
</context>
<context>
    <name>TTextLists</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>TTextToolActions</name>
    <message>
        <source>Start remedies import?</source>
        <translation>Lancer l&apos;import des remèdes&#xa0;?</translation>
    </message>
    <message>
        <source>Process MM texts?</source>
        <translation>Traiter les textes MM&#xa0;?</translation>
    </message>
    <message>
        <source>Reprocess MM texts</source>
        <translation>Retraiter les textes MM</translation>
    </message>
    <message>
        <source>Library (LibId):</source>
        <translation>Bibliothèque (LibId)&#xa0;:</translation>
    </message>
    <message>
        <source>Import remedies from HTML</source>
        <translation>Importer des remèdes depuis du HTML</translation>
    </message>
    <message>
        <source>Write suspected misspellings</source>
        <translation>Écrire les fautes de frappe présumées</translation>
    </message>
</context>
<context>
    <name>TWordIndex</name>
    <message>
        <source>Please wait while loading word list...</source>
        <translation>Veuillez patienter pendant le chargement de la liste de mots...</translation>
    </message>
    <message>
        <source>Word list file &quot;%1&quot; is damaged or was written with another password: %2.</source>
        <extracomment>%2 what is wrong, a clause translated where it is found (&quot;the text ends inside an entry&quot;)</extracomment>
        <translation>Le fichier de liste de mots « %1 » est endommagé ou a été écrit avec un autre mot de passe : %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>no word count at its start</source>
        <translation>il ne commence pas par le nombre de mots</translation>
    </message>
    <message>
        <source>the text ends inside an entry</source>
        <translation>le texte se termine au milieu d&apos;une entrée</translation>
    </message>
    <message>
        <source>entry %1 has no valid word ID</source>
        <translation>l&apos;entrée %1 n&apos;a pas d&apos;identifiant de mot valide</translation>
    </message>
    <message>
        <source>entry %1 has no word</source>
        <translation>l&apos;entrée %1 ne contient aucun mot</translation>
    </message>
    <message>
        <source>entry %1 holds a character that is no word character</source>
        <translation>l&apos;entrée %1 contient un caractère qui n&apos;est pas un caractère de mot</translation>
    </message>
    <message>
        <source>word ID %1 exceeds the number of words</source>
        <translation>l&apos;identifiant de mot %1 dépasse le nombre de mots</translation>
    </message>
    <message>
        <source>it cannot be deciphered</source>
        <translation>il ne peut pas être déchiffré</translation>
    </message>
    <message>
        <source>the deciphered text is not UTF-8</source>
        <translation>le texte déchiffré n&apos;est pas en UTF-8</translation>
    </message>
</context>
<context>
    <name>TWordListForm</name>
    <message>
        <source>MM word list</source>
        <translation>Liste de mots MM</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Add the term to the search box</source>
        <translation>Ajouter le terme à la zone de recherche</translation>
    </message>
</context>
<context>
    <name>TWordTable</name>
    <message>
        <source>Too many words for the word table</source>
        <translation>Trop de mots pour la table des mots</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>is cut off (%1 with an odd number of bytes).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 an encoding (&quot;UTF-16LE&quot;)</extracomment>
        <translation>est tronqué (%1 avec un nombre impair d&apos;octets).</translation>
    </message>
    <message>
        <source>is not valid %1 text.</source>
        <translation>n&apos;est pas un texte %1 valide.</translation>
    </message>
    <message>
        <source>is not a text file (a NUL byte on line %1).</source>
        <translation>n&apos;est pas un fichier texte (un octet NUL à la ligne %1).</translation>
    </message>
    <message>
        <source>is neither UTF-8 (an invalid byte on line %1) nor in an encoding that can be recognised.</source>
        <translation>n&apos;est ni en UTF-8 (un octet invalide à la ligne %1) ni dans un encodage reconnaissable.</translation>
    </message>
</context>
<context>
    <name>WebDownload</name>
    <message>
        <source>Invalid web address &quot;%1&quot;</source>
        <translation>Adresse web non valide « %1 »</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>Inserted into &quot;... the answer is larger than %2&quot;</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Inserted into &quot;... the answer is larger than %2&quot;</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: the answer is larger than %2</source>
        <translation>Impossible de télécharger « %1 » : la réponse dépasse %2</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: no complete answer within %2 seconds</source>
        <translation>Impossible de télécharger « %1 » : aucune réponse complète en %2 secondes</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: HTTP status %2</source>
        <translation>Impossible de télécharger « %1 » : statut HTTP %2</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: %2</source>
        <translation>Impossible de télécharger « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>WordListCipher</name>
    <message>
        <source>String cipher failed: %1</source>
        <translation>Échec du chiffrement du texte : %1</translation>
    </message>
</context>
<context>
    <name>WordListTerms</name>
    <message>
        <source>The search term &quot;%1&quot; is already present.</source>
        <translation>Le terme de recherche « %1 » est déjà présent.</translation>
    </message>
</context>
</TS>
