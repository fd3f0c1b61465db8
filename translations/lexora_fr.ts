<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</context>
<context>
    <name>PackageBuilder</name>
    <message>
        <source>Building the package</source>
        <translation>Création du paquet</translation>
    </message>
</context>
<context>
    <name>PackageInstallation</name>
    <message>
        <source>MM package &quot;%1&quot; is encrypted. Enter its passphrase:</source>
        <translation>Le paquet MM «&#xa0;%1&#xa0;» est chiffré. Saisissez sa phrase secrète&#xa0;:</translation>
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
    <name>SourceReaders</name>
    <message>
        <source>text</source>
        <translation>texte</translation>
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
    <name>TKeyStore</name>
    <message>
        <source>Key file &quot;%1&quot; can be read or changed by other users; only its owner should have access to it (chmod 600).</source>
        <translation>Le fichier de clés «&#xa0;%1&#xa0;» peut être lu ou modifié par d&apos;autres utilisateurs&#xa0;; seul son propriétaire devrait y avoir accès (chmod 600).</translation>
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
</context>
<context>
    <name>TPackageIndexer</name>
    <message>
        <source>MM package indexing progress</source>
        <translation>Progression de l&apos;indexation du paquet MM</translation>
    </message>
</context>
<context>
    <name>TPackageMaintenance</name>
    <message>
        <source>MM package (*.db3)</source>
        <translation>Paquet MM (*.db3)</translation>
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
Voulez-vous poursuivre la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Synonyms file appears to be up to date.</source>
        <translation>Le fichier des synonymes semble être à jour.</translation>
    </message>
    <message>
        <source>Synonyms file successfully updated.</source>
        <translation>Le fichier des synonymes a été mis à jour avec succès.</translation>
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
</TS>
