<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookSources</name>
    <message>
        <source>%1 Skipped.</source>
        <translation>%1 Übersprungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: read as %2.</source>
        <translation>„%1“: als %2 gelesen.</translation>
    </message>
</context>
<context>
    <name>ExcludedWordsWarning</name>
    <message>
        <source>Your search query contains the following words marked as excluded from the search: %1
<byte value="xd"/>Your search query will be processed but it is generally recommended to remove such words from your query.</source>
        <translation>Ihre Suchanfrage enthält folgende Wörter, die von der Suche ausgeschlossen sind: %1
Ihre Suchanfrage wird ausgeführt, es wird jedoch empfohlen, solche Wörter aus der Anfrage zu entfernen.</translation>
    </message>
</context>
<context>
    <name>HostLink</name>
    <message>
        <source>Vantrel is not running, please run it and try again.</source>
        <translation>Vantrel läuft nicht. Bitte starten Sie es und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MatchView</name>
    <message>
        <source>(sentence matching)</source>
        <translation>(Suche im Satz)</translation>
    </message>
    <message>
        <source>(paragraph matching)</source>
        <translation>(Suche im Absatz)</translation>
    </message>
    <message>
        <source>(whole text matching)</source>
        <translation>(Suche im ganzen Text)</translation>
    </message>
    <message>
        <source>Search results for &quot;%1&quot;</source>
        <extracomment>the heading of a hit&apos;s text; %1 is the search</extracomment>
        <translation>Suchergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Error locating matching ID:  %1</source>
        <translation>Fehler beim Auffinden der Fundstelle Nr. %1</translation>
    </message>
</context>
<context>
    <name>PackageBuilder</name>
    <message>
        <source>Building the package</source>
        <translation>Paket wird erstellt</translation>
    </message>
</context>
<context>
    <name>PackageInstallation</name>
    <message>
        <source>MM package &quot;%1&quot; is encrypted. Enter its passphrase:</source>
        <translation>Das MM-Paket „%1“ ist verschlüsselt. Geben Sie seine Passphrase ein:</translation>
    </message>
</context>
<context>
    <name>PackageRemedies</name>
    <message>
        <source>The remedy table %1 of &quot;%2&quot; is damaged (%3); its texts keep the remedy ids they have, as in a publisher&apos;s package.</source>
        <translation>Die Arzneitabelle %1 von „%2“ ist beschädigt (%3); die Texte behalten ihre bisherigen Arznei-IDs wie in einem Paket des Herausgebers.</translation>
    </message>
    <message>
        <source>Remedy &quot;%1&quot; (%2) of &quot;%3&quot; was added to base.db3 as remedy %4.</source>
        <translation>Die Arznei „%1“ (%2) aus „%3“ wurde als Arznei %4 zu base.db3 hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; of &quot;%3&quot; are one remedy here (%4); the text of &quot;%2&quot; is kept as a chapter.</source>
        <translation>„%1“ und „%2“ aus „%3“ sind hier eine einzige Arznei (%4); der Text von „%2“ bleibt als Kapitel erhalten.</translation>
    </message>
</context>
<context>
    <name>PackageRemedyUpkeep</name>
    <message numerus="yes">
        <source>%n remedy text(s) of &quot;%1&quot; were filed under this installation&apos;s remedy ids.</source>
        <translation>
            <numerusform>%n Arzneitext aus „%1“ wurde unter den Arznei-IDs dieser Installation abgelegt.</numerusform>
            <numerusform>%n Arzneitexte aus „%1“ wurden unter den Arznei-IDs dieser Installation abgelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remedy(ies) that only deleted packages used were removed from base.db3: %1</source>
        <translation>
            <numerusform>%n Arznei, die nur gelöschte Pakete verwendeten, wurde aus base.db3 entfernt: %1</numerusform>
            <numerusform>%n Arzneien, die nur gelöschte Pakete verwendeten, wurden aus base.db3 entfernt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>MM search results (*.mms)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.mms)&quot; stays as it is</extracomment>
        <translation>MM-Suchergebnisse (*.mms)</translation>
    </message>
    <message>
        <source>Save current MM search result</source>
        <translation>Aktuelles MM-Suchergebnis speichern</translation>
    </message>
    <message>
        <source>Save MM search results</source>
        <translation>MM-Suchergebnisse speichern</translation>
    </message>
    <message>
        <source>Open MM search results</source>
        <translation>MM-Suchergebnisse öffnen</translation>
    </message>
</context>
<context>
    <name>SearchSuggestions</name>
    <message>
        <source>Replaced words</source>
        <translation>Ersetzte Wörter</translation>
    </message>
    <message>
        <source>Did you mean...</source>
        <translation>Meinten Sie...</translation>
    </message>
</context>
<context>
    <name>SourceReaders</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Lexora</source>
        <translation>Über Lexora</translation>
    </message>
    <message>
        <source>Materia medica reader and search</source>
        <translation>Materia medica lesen und durchsuchen</translation>
    </message>
</context>
<context>
    <name>TAdvMMSRData</name>
    <message>
        <source> %1 records</source>
        <extracomment>the status bar of a result page: the number of hits (the leading space stays)</extracomment>
        <translation> %1 Treffer</translation>
    </message>
    <message>
        <source> %1 sec.</source>
        <extracomment>the status bar of a result page: the seconds the search took (the leading space stays)</extracomment>
        <translation> %1 Sek.</translation>
    </message>
</context>
<context>
    <name>TComparePane</name>
    <message>
        <source>Compare this remedy across books</source>
        <translation>Diese Arznei in allen Büchern vergleichen</translation>
    </message>
    <message>
        <source>Compare remedies section by section...</source>
        <translation>Arzneien abschnittsweise vergleichen...</translation>
    </message>
    <message>
        <source>Symptom-by-remedy table of the open pages</source>
        <translation>Symptom-Arznei-Tabelle der offenen Seiten</translation>
    </message>
    <message>
        <source>Select a remedy in the tree, or a result group or hit of a remedy, to compare it across books.</source>
        <translation>Wählen Sie eine Arznei im Baum oder eine Ergebnisgruppe bzw. einen Treffer einer Arznei, um sie in allen Büchern zu vergleichen.</translation>
    </message>
</context>
<context>
    <name>TExcludeWordsForm</name>
    <message>
        <source>Edit excluded words for MM package</source>
        <translation>Ausgeschlossene Wörter des MM-Pakets bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Find the next match (Enter)</source>
        <translation>Nächste Fundstelle suchen (Enter)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+Enter)</source>
        <translation>Vorherige Fundstelle suchen (Umschalt+Enter)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TFirstRunPage</name>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden.</translation>
    </message>
    <message>
        <source>No materia medica is installed</source>
        <translation>Keine Materia medica installiert</translation>
    </message>
    <message>
        <source>The application folder &lt;b&gt;%1&lt;/b&gt; holds no materia medica package yet, so there is nothing to show or search.</source>
        <translation>Der Programmordner &lt;b&gt;%1&lt;/b&gt; enthält noch kein Materia-medica-Paket; es gibt also nichts anzuzeigen oder zu durchsuchen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;New package from your own files...&lt;/a&gt; &amp;mdash; a book made from your HTML, Markdown or text files (one file per text), installed and indexed.</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Neues Paket aus eigenen Dateien...&lt;/a&gt; &amp;mdash; ein Buch aus Ihren HTML-, Markdown- oder Textdateien (eine Datei pro Text), installiert und indiziert.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Add a package...&lt;/a&gt; &amp;mdash; install a package file you have (you are asked for its passphrase).</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Paket hinzufügen...&lt;/a&gt; &amp;mdash; eine vorhandene Paketdatei installieren (Sie werden nach ihrer Passphrase gefragt).</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;Create the demo collection&lt;/a&gt; &amp;mdash; a small synthetic collection of books to try reading and searching.</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Demo-Sammlung erstellen&lt;/a&gt; &amp;mdash; eine kleine künstlich erzeugte Sammlung von Büchern, um Lesen und Suchen auszuprobieren.</translation>
    </message>
    <message>
        <source>Creating the demo collection...</source>
        <translation>Demo-Sammlung wird erstellt...</translation>
    </message>
    <message>
        <source>Create the demo collection</source>
        <translation>Demo-Sammlung erstellen</translation>
    </message>
</context>
<context>
    <name>TFontNameCombo</name>
    <message>
        <source>%1 (not installed)</source>
        <extracomment>a stored font family that this machine does not have</extracomment>
        <translation>%1 (nicht installiert)</translation>
    </message>
</context>
<context>
    <name>TFragmentView</name>
    <message>
        <source>Hyperlink not found</source>
        <translation>Verweis nicht gefunden</translation>
    </message>
    <message>
        <source>Open this address in your web browser?</source>
        <translation>Diese Adresse in Ihrem Webbrowser öffnen?</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is not installed.</source>
        <translation>Die Hilfeseite „%1“ ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>THostLinkWindow</name>
    <message>
        <source>No materia medica information on &quot;%1&quot; is available.</source>
        <translation>Zu „%1“ sind keine Informationen in der Materia medica vorhanden.</translation>
    </message>
</context>
<context>
    <name>TIndexImage</name>
    <message>
        <source>Index file &quot;%1&quot; does not exist.</source>
        <translation>Die Indexdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is too large to be loaded.</source>
        <translation>Die Indexdatei „%1“ ist zu groß, um geladen zu werden.</translation>
    </message>
</context>
<context>
    <name>TIndexImages</name>
    <message>
        <source>Please wait while loading indexes...</source>
        <translation>Bitte warten, Indizes werden geladen...</translation>
    </message>
    <message>
        <source>%1 Until the tables beside the index files can be saved, every program start builds them again, and its first search takes longer.</source>
        <translation>%1 Solange die Tabellen neben den Indexdateien nicht gespeichert werden können, werden sie bei jedem Programmstart neu erstellt, und die erste Suche dauert länger.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is damaged: it was cut while it was in use.</source>
        <translation>Die Indexdatei „%1“ ist beschädigt: sie wurde während der Verwendung gekürzt.</translation>
    </message>
</context>
<context>
    <name>TInterfaceTexts</name>
    <message>
        <source>Level 1 - &quot;true&quot; synonyms</source>
        <translation>Stufe 1 - „echte“ Synonyme</translation>
    </message>
    <message>
        <source>Level 2 - part of/kind of relationships</source>
        <translation>Stufe 2 - Teil-von-/Art-von-Beziehungen</translation>
    </message>
    <message>
        <source>Level 3 - pathology</source>
        <translation>Stufe 3 - Pathologie</translation>
    </message>
    <message>
        <source>Level 4 - related terms</source>
        <translation>Stufe 4 - verwandte Begriffe</translation>
    </message>
    <message>
        <source>Level 5 - broadly related terms</source>
        <translation>Stufe 5 - im weiteren Sinn verwandte Begriffe</translation>
    </message>
    <message>
        <source>Level 6 - bottom-up relationships (specific to general)</source>
        <translation>Stufe 6 - Beziehungen von unten nach oben (vom Speziellen zum Allgemeinen)</translation>
    </message>
    <message>
        <source>Materia medica display options</source>
        <translation>Anzeigeeinstellungen der Materia medica</translation>
    </message>
    <message>
        <source>MM search options</source>
        <translation>MM-Sucheinstellungen</translation>
    </message>
    <message>
        <source>Materia medica</source>
        <translation>Materia medica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>MM display by remedy</source>
        <translation>MM nach Arzneien anzeigen</translation>
    </message>
    <message>
        <source>MM display by title</source>
        <translation>MM nach Titeln anzeigen</translation>
    </message>
    <message>
        <source>Search text...</source>
        <extracomment>finds a word in the text shown on the right (not a search of the books)</extracomment>
        <translation>Im Text suchen...</translation>
    </message>
    <message>
        <source>Open MM search results...</source>
        <translation>MM-Suchergebnisse öffnen...</translation>
    </message>
    <message>
        <source>Save MM search results...</source>
        <translation>MM-Suchergebnisse speichern...</translation>
    </message>
    <message>
        <source>Save current MM search result...</source>
        <translation>Aktuelles MM-Suchergebnis speichern...</translation>
    </message>
    <message>
        <source>New package from files...</source>
        <translation>Neues Paket aus Dateien...</translation>
    </message>
    <message>
        <source>Materia Medica options...</source>
        <translation>Materia-medica-Einstellungen...</translation>
    </message>
    <message>
        <source>Program settings...</source>
        <translation>Programmeinstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Use diacritics during search</source>
        <translation>Diakritische Zeichen bei der Suche beachten</translation>
    </message>
    <message>
        <source>First letter uppercase during search</source>
        <translation>Suche: erster Buchstabe als Großbuchstabe</translation>
    </message>
    <message>
        <source>All letters uppercase during search</source>
        <translation>Suche: alle Buchstaben als Großbuchstaben</translation>
    </message>
    <message>
        <source>Search in sentences</source>
        <translation>In Sätzen suchen</translation>
    </message>
    <message>
        <source>Search in paragraphs</source>
        <translation>In Absätzen suchen</translation>
    </message>
    <message>
        <source>Search in whole remedy/fragment text</source>
        <translation>Im ganzen Text der Arznei/des Fragments suchen</translation>
    </message>
    <message>
        <source>Show paragraph headers in search results</source>
        <translation>Absatzüberschriften in Suchergebnissen anzeigen</translation>
    </message>
    <message>
        <source>Sort search results by remedy names</source>
        <translation>Suchergebnisse nach Arzneinamen sortieren</translation>
    </message>
    <message>
        <source>Sort search results by title names</source>
        <translation>Suchergebnisse nach Titeln sortieren</translation>
    </message>
    <message>
        <source>Sort search results alphabetically</source>
        <translation>Suchergebnisse alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Sort search results by count</source>
        <translation>Suchergebnisse nach Trefferzahl sortieren</translation>
    </message>
    <message>
        <source>Close all search results pages</source>
        <translation>Alle Ergebnisseiten schließen</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Suchverlauf löschen</translation>
    </message>
    <message>
        <source>Show searchable words list...</source>
        <translation>Wortliste durchsuchbarer Wörter anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Synonyms</source>
        <translation>S&amp;ynonyme</translation>
    </message>
    <message>
        <source>Refresh synonyms</source>
        <translation>Synonyme neu laden</translation>
    </message>
    <message>
        <source>Download the latest synonyms file...</source>
        <translation>Neueste Synonymdatei herunterladen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>Lexora Intro</source>
        <extracomment>the introductory tutorial page</extracomment>
        <translation>Einführung in Lexora</translation>
    </message>
    <message>
        <source>About application...</source>
        <translation>Über das Programm...</translation>
    </message>
    <message>
        <source>Search text</source>
        <extracomment>tool button: finds a word in the text shown on the right (not a search of the books)</extracomment>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <source>Enter search words here (Ctrl+K)</source>
        <extracomment>keep the key name Ctrl+K as it is</extracomment>
        <translation>Suchbegriffe hier eingeben (Strg+K)</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Suche ausführen</translation>
    </message>
    <message>
        <source>Show searchable words list</source>
        <translation>Wortliste durchsuchbarer Wörter anzeigen</translation>
    </message>
</context>
<context>
    <name>TKeyStore</name>
    <message>
        <source>Key file &quot;%1&quot; can be read or changed by other users; only its owner should have access to it (chmod 600).</source>
        <translation>Die Schlüsseldatei „%1“ kann von anderen Benutzern gelesen oder geändert werden; nur ihr Eigentümer sollte Zugriff darauf haben (chmod 600).</translation>
    </message>
</context>
<context>
    <name>TLibraryListModel</name>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Package name</source>
        <translation>Paketname</translation>
    </message>
</context>
<context>
    <name>TLiveCountLabel</name>
    <message>
        <source>≈ %1 record</source>
        <extracomment>the live count under the search box when the search would find exactly one record</extracomment>
        <translation>≈ %1 Treffer</translation>
    </message>
    <message>
        <source>≈ %1 records</source>
        <extracomment>the live count under the search box for any other number of records (also 0)</extracomment>
        <translation>≈ %1 Treffer</translation>
    </message>
</context>
<context>
    <name>TMMBrowserForm</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>TMMBrowserFormPackages</name>
    <message>
        <source>The package &quot;%1&quot; was built from %2 text(s): %3 remedy text(s), %4 chapter(s), and indexed.</source>
        <translation>Das Paket „%1“ wurde aus %2 Text(en) erstellt und indiziert: %3 Arzneitext(e), %4 Kapitel.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; was built from %2 text(s): %3 remedy text(s), %4 chapter(s); it is not indexed yet.</source>
        <translation>Das Paket „%1“ wurde aus %2 Text(en) erstellt: %3 Arzneitext(e), %4 Kapitel; es ist noch nicht indiziert.</translation>
    </message>
    <message>
        <source>%1 new remedy(ies) added.</source>
        <translation>%1 neue Arznei(en) hinzugefügt.</translation>
    </message>
    <message>
        <source>(%1 more notes)</source>
        <translation>(%1 weitere Hinweise)</translation>
    </message>
    <message>
        <source>Add MM package</source>
        <translation>MM-Paket hinzufügen</translation>
    </message>
</context>
<context>
    <name>TMMOptionsForm</name>
    <message>
        <source>Materia medica options</source>
        <translation>Einstellungen der Materia medica</translation>
    </message>
    <message>
        <source>Move to the top (Ctrl+Shift+Up arrow)</source>
        <translation>An den Anfang verschieben (Strg+Umschalt+Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Move up (Ctrl+Up Arrow)</source>
        <translation>Nach oben verschieben (Strg+Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Move down (Ctrl+Down arrow)</source>
        <translation>Nach unten verschieben (Strg+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Move to the bottom (Ctrl+Shift+Down arrow)</source>
        <translation>Ans Ende verschieben (Strg+Umschalt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Sort by author</source>
        <translation>Nach Autor sortieren</translation>
    </message>
    <message>
        <source>Sort by year</source>
        <translation>Nach Jahr sortieren</translation>
    </message>
    <message>
        <source>Select all MM titles</source>
        <translation>Alle MM-Titel auswählen</translation>
    </message>
    <message>
        <source>MM package name</source>
        <translation>MM-Paketname</translation>
    </message>
    <message>
        <source>MM package path</source>
        <translation>MM-Paketpfad</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>MM packages options</source>
        <translation>Einstellungen der MM-Pakete</translation>
    </message>
    <message>
        <source>Add MM package</source>
        <translation>MM-Paket hinzufügen</translation>
    </message>
    <message>
        <source>Delete MM package</source>
        <translation>MM-Paket löschen</translation>
    </message>
    <message>
        <source>Edit excluded word list</source>
        <translation>Liste der ausgeschlossenen Wörter bearbeiten</translation>
    </message>
    <message>
        <source>Index MM package</source>
        <translation>MM-Paket indizieren</translation>
    </message>
    <message>
        <source>MM Options</source>
        <translation>MM-Einstellungen</translation>
    </message>
    <message>
        <source>Materia medica display</source>
        <translation>Anzeige der Materia medica</translation>
    </message>
    <message>
        <source>MM packages</source>
        <translation>MM-Pakete</translation>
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
        <source>Yes</source>
        <comment>indexed</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>indexed</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please select a MM package to index.</source>
        <translation>Bitte wählen Sie ein MM-Paket zum Indizieren aus.</translation>
    </message>
    <message>
        <source>Do you wish to start indexing the MM package now? This may take a few minutes.</source>
        <translation>Möchten Sie das MM-Paket jetzt indizieren? Das kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>MM package file &quot;%1&quot; does not exist.</source>
        <translation>Die MM-Paketdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Please select a MM package first.</source>
        <translation>Bitte wählen Sie zuerst ein MM-Paket aus.</translation>
    </message>
</context>
<context>
    <name>TNewPackageDialog</name>
    <message>
        <source>New package from files</source>
        <translation>Neues Paket aus Dateien</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add f&amp;older...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Formats: %1. Folders are read with their sub-folders, in name order; a book in one file is split at its remedy or chapter headings. A text whose heading, title, first line or file name names a remedy becomes that remedy&apos;s text, the others chapters; the preview below shows where each text goes.</source>
        <translation>Formate: %1. Ordner werden mit ihren Unterordnern in der Reihenfolge der Namen gelesen; ein Buch in einer einzigen Datei wird an seinen Arznei- oder Kapitelüberschriften geteilt. Ein Text, dessen Überschrift, Titel, erste Zeile oder Dateiname eine Arznei nennt, wird zum Text dieser Arznei, die übrigen werden Kapitel; die Vorschau unten zeigt, wohin jeder Text kommt.</translation>
    </message>
    <message>
        <source>Add texts that name no known remedy as new &amp;remedies</source>
        <translation>Texte, die keine bekannte Arznei nennen, als neue Arz&amp;neien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Remedy</source>
        <translation>Arznei</translation>
    </message>
    <message>
        <source>Found by</source>
        <translation>Gefunden durch</translation>
    </message>
    <message>
        <source>Fi&amp;le under this remedy</source>
        <translation>Unter dieser Arznei ab&amp;legen</translation>
    </message>
    <message>
        <source>Make a &amp;chapter</source>
        <translation>Zum &amp;Kapitel machen</translation>
    </message>
    <message>
        <source>&amp;Skip the bad files of a folder (they are listed) instead of stopping</source>
        <translation>Fehlerhafte Dateien eines Ordners &amp;überspringen (sie werden aufgelistet), statt abzubrechen</translation>
    </message>
    <message>
        <source>&amp;Build and install</source>
        <translation>Erstellen und &amp;installieren</translation>
    </message>
    <message>
        <source>Files and folders:</source>
        <translation>Dateien und Ordner:</translation>
    </message>
    <message>
        <source>Where the texts go:</source>
        <translation>Wohin die Texte kommen:</translation>
    </message>
    <message>
        <source>chapter</source>
        <extracomment>the preview&apos;s remedy column for a text that becomes a chapter of the book</extracomment>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Add text files</source>
        <translation>Textdateien hinzufügen</translation>
    </message>
    <message>
        <source>Texts (%1);;All files (*)</source>
        <translation>Texte (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a folder of text files</source>
        <translation>Ordner mit Textdateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>TPackageCatalog</name>
    <message>
        <source>MM package file &quot;%1&quot; does not exist.</source>
        <translation>Die MM-Paketdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>MM package &quot;%1&quot; is left out: %2</source>
        <translation>Das MM-Paket „%1“ wird ausgelassen: %2</translation>
    </message>
    <message>
        <source>MM package file &quot;%1&quot; is not indexed. You won&apos;t be able to search within this MM package until you index it.
<byte value="xd"/>Do you wish to start indexing the MM package now? This may take a few minutes.</source>
        <translation>Die MM-Paketdatei „%1“ ist nicht indiziert. Sie können in diesem MM-Paket erst suchen, wenn Sie es indiziert haben.
Möchten Sie das MM-Paket jetzt indizieren? Dies kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>TPackageIndexer</name>
    <message>
        <source>MM package indexing progress</source>
        <translation>Fortschritt der MM-Paket-Indizierung</translation>
    </message>
</context>
<context>
    <name>TPackageMaintenance</name>
    <message>
        <source>MM package (*.db3)</source>
        <translation>MM-Paket (*.db3)</translation>
    </message>
</context>
<context>
    <name>TPackageTextPlanner</name>
    <message>
        <source>chapter: chosen</source>
        <translation>Kapitel: gewählt</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>new remedy</source>
        <translation>neue Arznei</translation>
    </message>
    <message>
        <source>chapter: names no remedy</source>
        <translation>Kapitel: nennt keine Arznei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the same remedy as &quot;%2&quot; (%3, by %4); stored as a chapter.</source>
        <translation>„%1“ nennt dieselbe Arznei wie „%2“ (%3, über %4); als Kapitel gespeichert.</translation>
    </message>
    <message>
        <source>chapter: %1 has a text already</source>
        <translation>Kapitel: %1 hat schon einen Text</translation>
    </message>
</context>
<context>
    <name>TProgramOptionsForm</name>
    <message>
        <source>Program options</source>
        <translation>Programmeinstellungen</translation>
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
        <source> General </source>
        <translation> Allgemein </translation>
    </message>
    <message>
        <source>run maximized</source>
        <translation>maximiert starten</translation>
    </message>
    <message>
        <source>automatic search word corrections</source>
        <translation>Suchwörter automatisch korrigieren</translation>
    </message>
    <message>
        <source>log synonyms performance (debug)</source>
        <translation>Leistung der Synonyme protokollieren (Debug)</translation>
    </message>
    <message>
        <source>simulate remedy grades on export</source>
        <translation>Wertigkeiten der Arzneien beim Export simulieren</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the first entry of the language list: the language of the system</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache ändert sich beim nächsten Start.</translation>
    </message>
    <message>
        <source> MM fonts - standard text </source>
        <translation> MM-Schriften - Fließtext </translation>
    </message>
    <message>
        <source>  MM fonts - headings</source>
        <translation>  MM-Schriften - Überschriften</translation>
    </message>
    <message>
        <source> Lists font </source>
        <translation> Schrift der Listen </translation>
    </message>
    <message>
        <source> Tab sheet font </source>
        <translation> Schrift der Registerkarten </translation>
    </message>
    <message>
        <source>fixed-width fonts only</source>
        <translation>nur Schriften mit fester Zeichenbreite</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> Searching </source>
        <translation> Suche </translation>
    </message>
    <message>
        <source>Maximum search results tab sheet count</source>
        <translation>Höchstzahl der Registerkarten mit Ergebnisseiten</translation>
    </message>
    <message>
        <source>Maximum history count</source>
        <translation>Höchstzahl der Einträge im Verlauf</translation>
    </message>
    <message>
        <source>Default NEAR search distance</source>
        <translation>Standardabstand der NEAR-Suche</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Would to like to terminate the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>TRemedyComparisonView</name>
    <message>
        <source>Books shown</source>
        <translation>Angezeigte Bücher</translation>
    </message>
    <message>
        <source>Compare %1 across books</source>
        <translation>%1 in allen Büchern vergleichen</translation>
    </message>
    <message>
        <source>%1 has no text in any enabled book.</source>
        <translation>%1 hat in keinem aktivierten Buch einen Text.</translation>
    </message>
    <message>
        <source>The columns scroll together by section (Mind, Head, ... Modalities).</source>
        <translation>Die Spalten scrollen abschnittsweise gemeinsam (Mind, Head, ... Modalities).</translation>
    </message>
    <message>
        <source>These texts have no section headings: they are shown whole, side by side, and scroll on their own.</source>
        <translation>Diese Texte haben keine Abschnittsüberschriften: Sie werden vollständig nebeneinander angezeigt und scrollen einzeln.</translation>
    </message>
    <message>
        <source>No text of %1 in this book.</source>
        <translation>Kein Text von %1 in diesem Buch.</translation>
    </message>
    <message>
        <source> (no text)</source>
        <translation> (kein Text)</translation>
    </message>
</context>
<context>
    <name>TRemedyMatch</name>
    <message>
        <source>heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>first line</source>
        <translation>erste Zeile</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>how a text was matched to a remedy: where the name was found, then what it matched</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TRemedyPairView</name>
    <message>
        <source>Introduction</source>
        <extracomment>the row of a remedy&apos;s text before its first section heading</extracomment>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>Compare remedies section by section</source>
        <translation>Arzneien abschnittsweise vergleichen</translation>
    </message>
    <message>
        <source>(no third remedy)</source>
        <translation>(keine dritte Arznei)</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Aus:</translation>
    </message>
    <message>
        <source>All books, stacked by book</source>
        <translation>Alle Bücher, nach Buch gestapelt</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>&lt;p&gt;No remedy is named &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Arznei heißt „%1“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose two different remedies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie zwei verschiedene Arzneien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No text of these remedies in this choice of books.</source>
        <translation>Kein Text dieser Arzneien in dieser Buchauswahl.</translation>
    </message>
</context>
<context>
    <name>TResultPageWidget</name>
    <message>
        <source>Switch full/partial results view</source>
        <translation>Zwischen voller und gekürzter Ergebnisansicht wechseln</translation>
    </message>
    <message>
        <source>Sort search results by remedy names</source>
        <translation>Suchergebnisse nach Arzneinamen sortieren</translation>
    </message>
    <message>
        <source>Sort search results by title names</source>
        <translation>Suchergebnisse nach Titeln sortieren</translation>
    </message>
    <message>
        <source>Sort search results alphabetically</source>
        <translation>Suchergebnisse alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Sort search results by count</source>
        <translation>Suchergebnisse nach Anzahl sortieren</translation>
    </message>
    <message>
        <source>Delete search result record</source>
        <translation>Treffer aus den Suchergebnissen löschen</translation>
    </message>
    <message>
        <source>Export remedies to Vantrel repertorization rubric</source>
        <translation>Arzneien in eine Vantrel-Repertorisierungsrubrik exportieren</translation>
    </message>
</context>
<context>
    <name>TResultPagesPane</name>
    <message>
        <source>The search result was saved as &quot;%1&quot;.</source>
        <translation>Das Suchergebnis wurde als „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>TSearchResultTree</name>
    <message>
        <source>Non-remedy text</source>
        <translation>Texte ohne Arznei</translation>
    </message>
    <message>
        <source>Library title not present in current MM pack</source>
        <translation>Bibliothekstitel im aktuellen MM-Paket nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>TSymptomTableView</name>
    <message>
        <source>Symptom-by-remedy table</source>
        <translation>Symptom-Arznei-Tabelle</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export HTML...</source>
        <translation>HTML exportieren...</translation>
    </message>
    <message>
        <source>Send top remedies to host</source>
        <translation>Top-Arzneien ans Hostprogramm senden</translation>
    </message>
    <message>
        <source>How many of the first columns go to the host</source>
        <translation>Wie viele der ersten Spalten an das Hostprogramm gehen</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 symptoms, %4 hits</source>
        <translation>%1: %2 von %3 Symptomen, %4 Treffer</translation>
    </message>
    <message>
        <source>No remedy text matches any of the open pages.</source>
        <translation>Kein Arzneitext passt zu einer der offenen Seiten.</translation>
    </message>
    <message>
        <source>%1 has no hit for &quot;%2&quot;.</source>
        <translation>%1 hat keinen Treffer für „%2“.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.csv)&quot; stays as it is</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <extracomment>the file dialog&apos;s filter: &quot;(*.html)&quot; stays as it is</extracomment>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>Export the table as HTML</source>
        <translation>Tabelle als HTML exportieren</translation>
    </message>
</context>
<context>
    <name>TSynonymStore</name>
    <message>
        <source>Please wait while loading synonyms...</source>
        <translation>Bitte warten, Synonyme werden geladen...</translation>
    </message>
</context>
<context>
    <name>TSynonymUpdate</name>
    <message>
        <source>The program will now go online and download the latest MM synonyms definition file.
<byte value="xd"/>If you have made any changes to the mmsynonyms.cfg file, these will be lost.
<byte value="xd"/>Would you like to continue with the update?</source>
        <translation>Das Programm stellt nun eine Internetverbindung her und lädt die neueste MM-Synonymdefinitionsdatei herunter.
Wenn Sie die Datei mmsynonyms.cfg geändert haben, gehen diese Änderungen verloren.
Möchten Sie mit der Aktualisierung fortfahren?</translation>
    </message>
    <message>
        <source>Synonyms file appears to be up to date.</source>
        <translation>Die Synonymdatei scheint aktuell zu sein.</translation>
    </message>
    <message>
        <source>Synonyms file successfully updated.</source>
        <translation>Die Synonymdatei wurde erfolgreich aktualisiert.</translation>
    </message>
</context>
<context>
    <name>TTextToolActions</name>
    <message>
        <source>Start remedies import?</source>
        <translation>Import der Arzneien starten?</translation>
    </message>
    <message>
        <source>Process MM texts?</source>
        <translation>MM-Texte verarbeiten?</translation>
    </message>
    <message>
        <source>Reprocess MM texts</source>
        <translation>MM-Texte neu verarbeiten</translation>
    </message>
    <message>
        <source>Library (LibId):</source>
        <translation>Bibliothek (LibId):</translation>
    </message>
    <message>
        <source>Import remedies from HTML</source>
        <translation>Arzneien aus HTML importieren</translation>
    </message>
    <message>
        <source>Write suspected misspellings</source>
        <translation>Vermutete Schreibfehler ausgeben</translation>
    </message>
</context>
<context>
    <name>TWordIndex</name>
    <message>
        <source>Please wait while loading word list...</source>
        <translation>Bitte warten, Wortliste wird geladen...</translation>
    </message>
</context>
<context>
    <name>TWordListForm</name>
    <message>
        <source>MM word list</source>
        <translation>MM-Wortliste</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add the term to the search box</source>
        <translation>Den Begriff ins Suchfeld übernehmen</translation>
    </message>
</context>
</TS>
