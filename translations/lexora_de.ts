<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppFolder</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created or written.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt oder beschrieben werden.</translation>
    </message>
</context>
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
    <name>EpubReader</name>
    <message>
        <source>is damaged (%1 has no spine).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 a part of the EPUB</extracomment>
        <translation>ist beschädigt (%1 enthält kein spine-Element).</translation>
    </message>
    <message>
        <source>is damaged (%1 names no package document).</source>
        <translation>ist beschädigt (%1 nennt kein Paketdokument).</translation>
    </message>
    <message>
        <source>is damaged (the spine names &quot;%1&quot;, which the manifest lacks).</source>
        <translation>ist beschädigt (das spine-Element nennt „%1“, das im Manifest fehlt).</translation>
    </message>
    <message>
        <source>is damaged (its spine holds no XHTML document).</source>
        <translation>ist beschädigt (sein spine-Element enthält kein XHTML-Dokument).</translation>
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
    <message>
        <source>The window &quot;%1&quot; did not answer within %2 ms.</source>
        <translation>Das Fenster „%1“ hat nicht innerhalb von %2 ms geantwortet.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; did not take the message: %2.</source>
        <translation>Das Fenster „%1“ hat die Nachricht nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; refused the message.</source>
        <translation>Das Fenster „%1“ hat die Nachricht abgelehnt.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; gave a wrong answer.</source>
        <translation>Das Fenster „%1“ hat eine falsche Antwort gegeben.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; cannot be reached: %2</source>
        <translation>Das Fenster „%1“ ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The message for the window &quot;%1&quot; is %2 bytes long; at most %3 bytes can be sent.</source>
        <translation>Die Nachricht für das Fenster „%1“ ist %2 Byte lang; es können höchstens %3 Byte gesendet werden.</translation>
    </message>
</context>
<context>
    <name>HostLinkRegistry</name>
    <message>
        <source>The window registry folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Der Registrierungsordner der Fenster „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; cannot be examined: %2.</source>
        <translation>Der Registrierungsordner der Fenster „%1“ kann nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; is not a folder.</source>
        <translation>Der Registrierungsordner der Fenster „%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; belongs to another user.</source>
        <translation>Der Registrierungsordner der Fenster „%1“ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The window registry folder &quot;%1&quot; is open to other users (mode %2); it must have mode 0700.</source>
        <translation>Der Registrierungsordner der Fenster „%1“ ist für andere Benutzer zugänglich (Modus %2); er muss den Modus 0700 haben.</translation>
    </message>
</context>
<context>
    <name>HtmlReader</name>
    <message>
        <source>is nested too deeply to be read (more than %1 elements open at once).</source>
        <translation>ist zu tief verschachtelt, um gelesen zu werden (mehr als %1 gleichzeitig offene Elemente).</translation>
    </message>
    <message>
        <source>cannot be parsed as HTML.</source>
        <translation>kann nicht als HTML verarbeitet werden.</translation>
    </message>
    <message>
        <source>is nested too deeply to be read (more than %1 levels).</source>
        <translation>ist zu tief verschachtelt, um gelesen zu werden (mehr als %1 Ebenen).</translation>
    </message>
</context>
<context>
    <name>IndexPipeline</name>
    <message>
        <source>%1 %2 of a fragment is out of range.</source>
        <extracomment>%1 a column name (&quot;LibId&quot;, &quot;FragId&quot;), %2 its value</extracomment>
        <translation>%1 %2 eines Fragments liegt außerhalb des gültigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>IndexSideTable</name>
    <message>
        <source>The checksum library could not be started.</source>
        <translation>Die Prüfsummenbibliothek konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>MaintenanceTools</name>
    <message>
        <source>The main MM package is not connected.</source>
        <translation>Das Haupt-MM-Paket ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The import file name &quot;%1&quot; does not end with &quot;_&lt;LibId&gt;_&lt;FragId&gt;&quot;.</source>
        <translation>Der Name der Importdatei „%1“ endet nicht auf „_&lt;LibId&gt;_&lt;FragId&gt;“.</translation>
    </message>
    <message>
        <source>The word counters do not match the word list (word &quot;%1&quot;, ID %2); index the packages again.</source>
        <translation>Die Wortzähler passen nicht zur Wortliste (Wort „%1“, ID %2); indizieren Sie die Pakete erneut.</translation>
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
    <message>
        <source>Missing &lt;body&gt; tag</source>
        <translation>&lt;body&gt;-Tag fehlt</translation>
    </message>
    <message>
        <source>Missing &lt;/body&gt; tag</source>
        <translation>&lt;/body&gt;-Tag fehlt</translation>
    </message>
</context>
<context>
    <name>OfficeReader</name>
    <message>
        <source>is damaged (%1: XML error on line %2: %3).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 a part of the archive, %3 the XML reader&apos;s reason</extracomment>
        <translation>ist beschädigt (%1: XML-Fehler in Zeile %2: %3).</translation>
    </message>
    <message>
        <source>is damaged (it has no %1).</source>
        <translation>ist beschädigt (%1 fehlt).</translation>
    </message>
    <message>
        <source>is damaged (%1 cannot be read).</source>
        <translation>ist beschädigt (%1 kann nicht gelesen werden).</translation>
    </message>
</context>
<context>
    <name>PackageBuilder</name>
    <message>
        <source>Building the package</source>
        <translation>Paket wird erstellt</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The package needs a title.</source>
        <translation>Das Paket braucht einen Titel.</translation>
    </message>
    <message>
        <source>The package file &quot;%1&quot; exists already.</source>
        <translation>Die Paketdatei „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner von „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>No source file was given.</source>
        <translation>Es wurde keine Quelldatei angegeben.</translation>
    </message>
    <message>
        <source>Building the package was cancelled; nothing was written.</source>
        <translation>Das Erstellen des Pakets wurde abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Too many chapters for one package (at most %1).</source>
        <translation>Zu viele Kapitel für ein Paket (höchstens %1).</translation>
    </message>
    <message>
        <source>No usable text file was found; nothing was written.</source>
        <translation>Es wurde keine verwendbare Textdatei gefunden; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>PackageInstallation</name>
    <message>
        <source>MM package &quot;%1&quot; is encrypted. Enter its passphrase:</source>
        <translation>Das MM-Paket „%1“ ist verschlüsselt. Geben Sie seine Passphrase ein:</translation>
    </message>
    <message>
        <source>Cannot open MM package &quot;%1&quot;: wrong passphrase.</source>
        <translation>Das MM-Paket „%1“ kann nicht geöffnet werden: falsche Passphrase.</translation>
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
    <message>
        <source>a remedy without a name</source>
        <translation>eine Arznei ohne Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed twice</source>
        <translation>„%1“ ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no remedy text in the package</source>
        <translation>„%1“ hat keinen Arzneitext im Paket</translation>
    </message>
    <message>
        <source>Cannot read MM package &quot;%1&quot;: %2</source>
        <translation>Das MM-Paket „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No remedy id is left in &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>In „%1“ ist keine Arznei-ID für „%2“ mehr frei.</translation>
    </message>
    <message>
        <source>Cannot read or write &quot;%1&quot; or &quot;%2&quot;: %3</source>
        <translation>„%1“ oder „%2“ kann nicht gelesen oder geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Cannot read or write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen oder geschrieben werden: %2</translation>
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
    <name>PdfReader</name>
    <message>
        <source>is not a readable PDF.</source>
        <extracomment>the rest of a sentence that begins with the file name</extracomment>
        <translation>ist keine lesbare PDF-Datei.</translation>
    </message>
    <message>
        <source>is locked with a password.</source>
        <translation>ist mit einem Passwort gesperrt.</translation>
    </message>
    <message>
        <source>has no text layer (a scanned book?)</source>
        <translation>hat keine Textebene (ein eingescanntes Buch?)</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value %2</source>
        <extracomment>%2 tells where the value comes from, e.g. &quot;for the option &quot;MaxSRHistoryCount&quot;&quot;</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl %2</translation>
    </message>
    <message>
        <source>for the option &quot;%1&quot;</source>
        <extracomment>Inserted after &quot;&apos;...&apos; is not a valid integer value&quot;; %1 is the option&apos;s key</extracomment>
        <translation>für die Einstellung „%1“</translation>
    </message>
</context>
<context>
    <name>QueryParser</name>
    <message>
        <source>The query has %1 terms; a query may have at most %2.</source>
        <translation>Die Suchanfrage hat %1 Begriffe; eine Suchanfrage darf höchstens %2 haben.</translation>
    </message>
</context>
<context>
    <name>RemedyCatalogue</name>
    <message>
        <source>The remedy catalogue &quot;%1&quot; is damaged at line %2.</source>
        <translation>Der Arzneikatalog „%1“ ist in Zeile %2 beschädigt.</translation>
    </message>
    <message>
        <source>The built-in remedy catalogue cannot be read.</source>
        <translation>Der eingebaute Arzneikatalog kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RemedyTexts</name>
    <message>
        <source>Remedy %1 does not exist.</source>
        <translation>Die Arznei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Library %1:%2 does not exist.</source>
        <translation>Die Bibliothek %1:%2 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden.</translation>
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
    <message>
        <source>Cannot open result file &quot;%1&quot;: %2</source>
        <translation>Die Ergebnisdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Result file &quot;%1&quot; is not a valid result file: %2 (line %3, column %4)</source>
        <extracomment>%2 the XML reader&apos;s reason</extracomment>
        <translation>Die Ergebnisdatei „%1“ ist keine gültige Ergebnisdatei: %2 (Zeile %3, Spalte %4)</translation>
    </message>
    <message>
        <source>the unit number %1 lies outside -%2 to %2</source>
        <translation>die Einheitennummer %1 liegt außerhalb von -%2 bis %2</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of %2 is not a whole number</source>
        <translation>der Wert „%1“ von %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Result file &quot;%1&quot;, tab %2: %3</source>
        <extracomment>%3 what is wrong, a clause translated where it is found (&quot;fid is missing&quot;)</extracomment>
        <translation>Ergebnisdatei „%1“, Registerkarte %2: %3</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of %2 is not a Boolean</source>
        <translation>der Wert „%1“ von %2 ist kein boolescher Wert</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 the name of an attribute of the result file</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>the results cannot be written as XML</source>
        <translation>die Ergebnisse können nicht als XML geschrieben werden</translation>
    </message>
    <message>
        <source>triggerlevels %1 is not a synonym level mask (0 to 63)</source>
        <translation>triggerlevels %1 ist keine Maske von Synonymstufen (0 bis 63)</translation>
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
    <name>SourceFolders</name>
    <message>
        <source>a symbolic link loop (a folder that holds itself)</source>
        <translation>eine Schleife symbolischer Links (ein Ordner, der sich selbst enthält)</translation>
    </message>
    <message>
        <source>a folder read already through another link</source>
        <translation>ein bereits über einen anderen Link gelesener Ordner</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>der Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>why a file found in a folder is left out</extracomment>
        <translation>versteckt</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>a broken symbolic link</source>
        <translation>ein defekter symbolischer Link</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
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
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation>kein unterstütztes Format</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2, left out.</source>
        <extracomment>a note of the package build: %1 a file or folder, %2 why it is left out (&quot;a device&quot;)</extracomment>
        <translation>„%1“: %2, ausgelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in a supported format (%2).</source>
        <translation>„%1“ liegt in keinem unterstützten Format vor (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no file of a supported format (%2).</source>
        <translation>Der Ordner „%1“ enthält keine Datei in einem unterstützten Format (%2).</translation>
    </message>
</context>
<context>
    <name>SourceReaders</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>is not a valid EPUB (not a zip archive: %1).</source>
        <translation>ist keine gültige EPUB-Datei (kein ZIP-Archiv: %1).</translation>
    </message>
    <message>
        <source>is not a valid ODT document (not a zip archive: %1).</source>
        <translation>ist kein gültiges ODT-Dokument (kein ZIP-Archiv: %1).</translation>
    </message>
    <message>
        <source>is not a valid DOCX document (not a zip archive: %1).</source>
        <translation>ist kein gültiges DOCX-Dokument (kein ZIP-Archiv: %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 a file name, %2 the rest of the sentence about it, which begins with its verb (&quot;is empty.&quot;)</extracomment>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>The Markdown converter failed.</source>
        <translation>Der Markdown-Konverter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>is not in a supported format (%1).</source>
        <translation>liegt in keinem unterstützten Format vor (%1).</translation>
    </message>
    <message>
        <source>is empty.</source>
        <translation>ist leer.</translation>
    </message>
    <message>
        <source>holds no text.</source>
        <translation>enthält keinen Text.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file.</source>
        <translation>ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>is a device, not a file.</source>
        <translation>ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>is not a regular file.</source>
        <translation>ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>is larger (%1) than the limit of %2.</source>
        <translation>ist größer (%1) als die Grenze von %2.</translation>
    </message>
    <message>
        <source>is larger than the limit of %1.</source>
        <translation>ist größer als die Grenze von %1.</translation>
    </message>
</context>
<context>
    <name>SymptomTable</name>
    <message>
        <source>The query holds no word to search for.</source>
        <translation>Die Suchanfrage enthält kein Wort, nach dem gesucht werden kann.</translation>
    </message>
</context>
<context>
    <name>SynonymFileParser</name>
    <message>
        <source>003: Undefined follow trigger text for bullet: %1</source>
        <translation>003: Nicht definierter Folgeauslöser für den Eintrag: %1</translation>
    </message>
    <message>
        <source>003b: Undefined follow trigger: %1</source>
        <translation>003b: Nicht definierter Folgeauslöser: %1</translation>
    </message>
    <message>
        <source>003a: Undefined follow trigger: %1</source>
        <translation>003a: Nicht definierter Folgeauslöser: %1</translation>
    </message>
    <message>
        <source>003c: Undefined follow trigger: %1 (%2)</source>
        <translation>003c: Nicht definierter Folgeauslöser: %1 (%2)</translation>
    </message>
    <message>
        <source>Line %1 of the synonym file has %2 bullets; a line may have at most %3.</source>
        <translation>Zeile %1 der Synonymdatei hat %2 Einträge; eine Zeile darf höchstens %3 haben.</translation>
    </message>
    <message>
        <source>The synonym file has more than %1 bullets (line %2); it is not loaded.</source>
        <translation>Die Synonymdatei hat mehr als %1 Einträge (Zeile %2); sie wird nicht geladen.</translation>
    </message>
    <message>
        <source>Cannot read the synonym file %1: %2</source>
        <translation>Die Synonymdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The synonym file %1 has %2 bytes; a synonym file may have at most %3.</source>
        <translation>Die Synonymdatei %1 hat %2 Byte; eine Synonymdatei darf höchstens %3 Byte groß sein.</translation>
    </message>
</context>
<context>
    <name>SynonymText</name>
    <message>
        <source>Error loading fragment: %1</source>
        <translation>Fehler beim Laden des Fragments: %1</translation>
    </message>
    <message>
        <source>Unclosed level bracket</source>
        <translation>Nicht geschlossene Stufenklammer</translation>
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
    <name>TConfigStore</name>
    <message>
        <source>Configuration database &quot;%1&quot; does not exist.</source>
        <translation>Die Konfigurationsdatenbank „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot;: %2</source>
        <translation>Konfigurationsdatenbank „%1“: %2</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>Die Konfigurationsdatenbank „%1“ enthält keine Tabelle „%2“.</translation>
    </message>
    <message>
        <source>Configuration database &quot;%1&quot; is not open.</source>
        <translation>Die Konfigurationsdatenbank „%1“ ist nicht geöffnet.</translation>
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
    <name>TFileStreamBuffer</name>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TFileWriter</name>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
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
    <name>TFragmentScanner</name>
    <message>
        <source>Library %1, fragment %2</source>
        <translation>Bibliothek %1, Fragment %2</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; has no valid number</source>
        <translation>Die Markierung „%1“ hat keine gültige Nummer</translation>
    </message>
    <message>
        <source>Unexpected error evaluating parsing data</source>
        <translation>Unerwarteter Fehler beim Auswerten der Analysedaten</translation>
    </message>
    <message>
        <source>Index record too large (more than 2 GB)</source>
        <translation>Indexeintrag zu groß (mehr als 2 GB)</translation>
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
    <name>THostLinkReceiver</name>
    <message>
        <source>Cannot open the window endpoint &quot;%1&quot;: %2</source>
        <translation>Der Fensterendpunkt „%1“ kann nicht geöffnet werden: %2</translation>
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
    <message>
        <source>Index file &quot;%1&quot; is damaged: %2.</source>
        <extracomment>%2 what is wrong, a clause translated where it is found (&quot;its checksum differs ...&quot;)</extracomment>
        <translation>Die Indexdatei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>Cannot open index file &quot;%1&quot;. %2</source>
        <translation>Die Indexdatei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read index file &quot;%1&quot;. %2</source>
        <translation>Die Indexdatei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>its size of %1 bytes is not a multiple of 4</source>
        <translation>ihre Größe von %1 Bytes ist kein Vielfaches von 4</translation>
    </message>
    <message>
        <source>the record at byte %1 is cut off</source>
        <translation>der Eintrag bei Byte %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>the record at byte %1 has the length %2</source>
        <translation>der Eintrag bei Byte %1 hat die Länge %2</translation>
    </message>
    <message>
        <source>the record at byte %1 runs past the end of the file</source>
        <translation>der Eintrag bei Byte %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the record at byte %1 names the unknown library %2</source>
        <translation>der Eintrag bei Byte %1 nennt die unbekannte Bibliothek %2</translation>
    </message>
    <message>
        <source>the record at byte %1 has the fragment number %2</source>
        <translation>der Eintrag bei Byte %1 hat die Fragmentnummer %2</translation>
    </message>
    <message>
        <source>the unit at byte %1 is cut off</source>
        <translation>die Einheit bei Byte %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>the unit at byte %1 has %2 pairs, more than its record holds</source>
        <translation>die Einheit bei Byte %1 hat %2 Paare, mehr als ihr Eintrag fasst</translation>
    </message>
    <message>
        <source>the unit at byte %1 holds the word ID %2, which the word list does not have</source>
        <translation>die Einheit bei Byte %1 enthält die Wort-ID %2, die es in der Wortliste nicht gibt</translation>
    </message>
    <message>
        <source>the unit at byte %1 holds the position %2</source>
        <translation>die Einheit bei Byte %1 enthält die Position %2</translation>
    </message>
    <message>
        <source>Cannot open checksum file &quot;%1&quot;. %2</source>
        <translation>Die Prüfsummendatei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>its checksum file &quot;%1&quot; is not one</source>
        <translation>ihre Prüfsummendatei „%1“ ist keine</translation>
    </message>
    <message>
        <source>it has %1 bytes, %2 when it was written</source>
        <translation>sie hat %1 Bytes, beim Schreiben waren es %2</translation>
    </message>
    <message>
        <source>its checksum differs from the one stored when it was written</source>
        <translation>ihre Prüfsumme weicht von der beim Schreiben gespeicherten ab</translation>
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
    <name>TIndexerLock</name>
    <message>
        <source>the lock file cannot be created</source>
        <translation>die Sperrdatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Indexing is already running (process %1).</source>
        <translation>Die Indizierung läuft bereits (Prozess %1).</translation>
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
    <name>TKeyFileLock</name>
    <message>
        <source>Cannot lock the key file &quot;%1&quot;: %2</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>TKeyStore</name>
    <message>
        <source>Key file &quot;%1&quot; can be read or changed by other users; only its owner should have access to it (chmod 600).</source>
        <translation>Die Schlüsseldatei „%1“ kann von anderen Benutzern gelesen oder geändert werden; nur ihr Eigentümer sollte Zugriff darauf haben (chmod 600).</translation>
    </message>
    <message>
        <source>Key file &quot;%1&quot; is missing or unreadable; the %2 is not available.</source>
        <translation>Die Schlüsseldatei „%1“ fehlt oder ist nicht lesbar; nicht verfügbar: %2.</translation>
    </message>
    <message>
        <source>Key file &quot;%1&quot; holds no %2.</source>
        <translation>Die Schlüsseldatei „%1“ enthält nicht: %2.</translation>
    </message>
    <message>
        <source>word-list password</source>
        <extracomment>Inserted into &quot;Key file ... holds no %2.&quot; and &quot;... the %2 is not available.&quot;</extracomment>
        <translation>Passwort der Wortliste</translation>
    </message>
    <message>
        <source>key for package &quot;%1&quot;</source>
        <extracomment>Inserted into &quot;Key file ... holds no %2.&quot; and &quot;... the %2 is not available.&quot;</extracomment>
        <translation>Schlüssel für das Paket „%1“</translation>
    </message>
    <message>
        <source>Cannot store a key for &quot;%1&quot;: it is not an encrypted package.</source>
        <translation>Für „%1“ kann kein Schlüssel gespeichert werden: Es ist kein verschlüsseltes Paket.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The passphrase is empty.</source>
        <translation>Die Passphrase ist leer.</translation>
    </message>
    <message>
        <source>The passphrase holds a line break or a NUL character.</source>
        <translation>Die Passphrase enthält einen Zeilenumbruch oder ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>The passphrase begins or ends with a blank.</source>
        <translation>Die Passphrase beginnt oder endet mit einem Leerzeichen.</translation>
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
    <name>TMappedFile</name>
    <message>
        <source>Cannot open index file &quot;%1&quot;. %2</source>
        <translation>Die Indexdatei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Index file &quot;%1&quot; is too large to be loaded.</source>
        <translation>Die Indexdatei „%1“ ist zu groß, um geladen zu werden.</translation>
    </message>
    <message>
        <source>Cannot map index file &quot;%1&quot;. %2</source>
        <translation>Die Indexdatei „%1“ kann nicht in den Speicher abgebildet werden. %2</translation>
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
    <message>
        <source>Package &quot;%1&quot; cannot be opened: wrong key or not a package.</source>
        <translation>Das Paket „%1“ kann nicht geöffnet werden: falscher Schlüssel oder kein Paket.</translation>
    </message>
    <message>
        <source>No materia medica package is installed yet.</source>
        <translation>Es ist noch kein Materia-medica-Paket installiert.</translation>
    </message>
    <message>
        <source>Unexpected error #15411</source>
        <translation>Unerwarteter Fehler #15411</translation>
    </message>
    <message>
        <source>MMID %1 in MMPacks is out of range (1 to %2).</source>
        <translation>MMID %1 in MMPacks liegt außerhalb des gültigen Bereichs (1 bis %2).</translation>
    </message>
    <message>
        <source>MMID %1 appears more than once in MMPacks.</source>
        <translation>MMID %1 kommt in MMPacks mehrfach vor.</translation>
    </message>
    <message>
        <source>The main MM package (MMID 1) is not available; no MM package can be opened.</source>
        <translation>Das Haupt-MM-Paket (MMID 1) ist nicht verfügbar; es kann kein MM-Paket geöffnet werden.</translation>
    </message>
    <message>
        <source>Base data file &quot;%1&quot; does not exist.</source>
        <translation>Die Basisdatendatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Remedy id %1 (&quot;%2&quot;) in the base data is out of range.</source>
        <translation>Die Arznei-ID %1 („%2“) in den Basisdaten liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Library id %1 of MM package %2 is negative.</source>
        <translation>Die Bibliotheks-ID %1 des MM-Pakets %2 ist negativ.</translation>
    </message>
    <message>
        <source>Fragment id %1 of MM package %2 (&quot;%3&quot;) is out of range for a non-remedy text.</source>
        <translation>Die Fragment-ID %1 des MM-Pakets %2 („%3“) liegt für einen Text ohne Arznei außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>MM package %1 has no library %2.</source>
        <translation>Das MM-Paket %1 hat keine Bibliothek %2.</translation>
    </message>
</context>
<context>
    <name>TPackageIndexer</name>
    <message>
        <source>MM package indexing progress</source>
        <translation>Fortschritt der MM-Paket-Indizierung</translation>
    </message>
    <message>
        <source>MM package %1 is not connected; it cannot be indexed.</source>
        <translation>Das MM-Paket %1 ist nicht verbunden und kann nicht indiziert werden.</translation>
    </message>
    <message>
        <source>Non-critical error #124</source>
        <translation>Nicht kritischer Fehler #124</translation>
    </message>
</context>
<context>
    <name>TPackageMaintenance</name>
    <message>
        <source>MM package (*.db3)</source>
        <translation>MM-Paket (*.db3)</translation>
    </message>
    <message>
        <source>%1 is not a valid MM package.</source>
        <translation>%1 ist kein gültiges MM-Paket.</translation>
    </message>
    <message>
        <source>MM package %1 is already in use.</source>
        <translation>Das MM-Paket %1 wird bereits verwendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the file of the installed MM package &quot;%2&quot;; an installed package is not replaced.</source>
        <translation>„%1“ ist die Datei des installierten MM-Pakets „%2“; ein installiertes Paket wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>Main MM package cannot be deleted.</source>
        <translation>Das Haupt-MM-Paket kann nicht gelöscht werden.</translation>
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
    <message>
        <source>&quot;%1&quot; is not a remedy of base.db3 (chosen for &quot;%2&quot;).</source>
        <translation>„%1“ ist keine Arznei aus base.db3 (gewählt für „%2“).</translation>
    </message>
    <message>
        <source>No remedy id is left below %1 for &quot;%2&quot;.</source>
        <translation>Unter %1 ist keine Arznei-ID für „%2“ mehr frei.</translation>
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
    <message>
        <source>The remedies of &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Arzneien von „%1“ können nicht gelesen werden: %2</translation>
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
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file has %1 bytes; a synonym file may have at most %2.</source>
        <translation>Die Datei hat %1 Byte; eine Synonymdatei darf höchstens %2 Byte groß sein.</translation>
    </message>
    <message>
        <source>the archive holds no file named %1</source>
        <translation>das Archiv enthält keine Datei namens %1</translation>
    </message>
    <message>
        <source>the downloaded file is no readable zip archive (%1)</source>
        <translation>die heruntergeladene Datei ist kein lesbares ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is refused: its name leads out of the folder</source>
        <translation>der Archiveintrag „%1“ wird abgelehnt: sein Name führt aus dem Ordner heraus</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is larger than %2 MB</source>
        <translation>der Archiveintrag „%1“ ist größer als %2 MB</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; is no regular file (a link or a folder)</source>
        <translation>der Archiveintrag „%1“ ist keine reguläre Datei (eine Verknüpfung oder ein Ordner)</translation>
    </message>
    <message>
        <source>the archive&apos;s entry &quot;%1&quot; cannot be read: the archive is damaged</source>
        <translation>der Archiveintrag „%1“ kann nicht gelesen werden: das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>Could not download the latest synonyms file.
<byte value="xd"/>Please check your firewall software or Internet connection.</source>
        <translation>Die neueste Synonymdatei konnte nicht heruntergeladen werden.
Bitte prüfen Sie Ihre Firewall-Software oder Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Could not extract the latest synonyms file.</source>
        <translation>Die neueste Synonymdatei konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The downloaded synonyms file cannot be used; the current mmsynonyms.cfg is kept.</source>
        <translation>Die heruntergeladene Synonymdatei ist nicht verwendbar; die aktuelle mmsynonyms.cfg bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>TTextLists</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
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
    <message>
        <source>Word list file &quot;%1&quot; is damaged or was written with another password: %2.</source>
        <extracomment>%2 what is wrong, a clause translated where it is found (&quot;the text ends inside an entry&quot;)</extracomment>
        <translation>Die Wortlistendatei „%1“ ist beschädigt oder wurde mit einem anderen Passwort geschrieben: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>no word count at its start</source>
        <translation>am Anfang steht keine Wortanzahl</translation>
    </message>
    <message>
        <source>the text ends inside an entry</source>
        <translation>der Text endet innerhalb eines Eintrags</translation>
    </message>
    <message>
        <source>entry %1 has no valid word ID</source>
        <translation>Eintrag %1 hat keine gültige Wort-ID</translation>
    </message>
    <message>
        <source>entry %1 has no word</source>
        <translation>Eintrag %1 enthält kein Wort</translation>
    </message>
    <message>
        <source>entry %1 holds a character that is no word character</source>
        <translation>Eintrag %1 enthält ein Zeichen, das kein Wortzeichen ist</translation>
    </message>
    <message>
        <source>word ID %1 exceeds the number of words</source>
        <translation>die Wort-ID %1 übersteigt die Anzahl der Wörter</translation>
    </message>
    <message>
        <source>it cannot be deciphered</source>
        <translation>sie kann nicht entschlüsselt werden</translation>
    </message>
    <message>
        <source>the deciphered text is not UTF-8</source>
        <translation>der entschlüsselte Text ist kein UTF-8</translation>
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
<context>
    <name>TWordTable</name>
    <message>
        <source>Too many words for the word table</source>
        <translation>Zu viele Wörter für die Worttabelle</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>is cut off (%1 with an odd number of bytes).</source>
        <extracomment>the rest of a sentence that begins with the file name; %1 an encoding (&quot;UTF-16LE&quot;)</extracomment>
        <translation>ist abgeschnitten (%1 mit einer ungeraden Anzahl von Bytes).</translation>
    </message>
    <message>
        <source>is not valid %1 text.</source>
        <translation>ist kein gültiger %1-Text.</translation>
    </message>
    <message>
        <source>is not a text file (a NUL byte on line %1).</source>
        <translation>ist keine Textdatei (ein NUL-Byte in Zeile %1).</translation>
    </message>
    <message>
        <source>is neither UTF-8 (an invalid byte on line %1) nor in an encoding that can be recognised.</source>
        <translation>ist weder UTF-8 (ein ungültiges Byte in Zeile %1) noch in einer erkennbaren Kodierung.</translation>
    </message>
</context>
<context>
    <name>WebDownload</name>
    <message>
        <source>Invalid web address &quot;%1&quot;</source>
        <translation>Ungültige Webadresse „%1“</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>Inserted into &quot;... the answer is larger than %2&quot;</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Inserted into &quot;... the answer is larger than %2&quot;</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: the answer is larger than %2</source>
        <translation>„%1“ kann nicht heruntergeladen werden: Die Antwort ist größer als %2</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: no complete answer within %2 seconds</source>
        <translation>„%1“ kann nicht heruntergeladen werden: keine vollständige Antwort innerhalb von %2 Sekunden</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: HTTP status %2</source>
        <translation>„%1“ kann nicht heruntergeladen werden: HTTP-Status %2</translation>
    </message>
    <message>
        <source>Cannot download &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht heruntergeladen werden: %2</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>WordListCipher</name>
    <message>
        <source>String cipher failed: %1</source>
        <translation>Verschlüsselung des Textes fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>WordListTerms</name>
    <message>
        <source>The search term &quot;%1&quot; is already present.</source>
        <translation>Der Suchbegriff „%1“ ist bereits vorhanden.</translation>
    </message>
</context>
</TS>
