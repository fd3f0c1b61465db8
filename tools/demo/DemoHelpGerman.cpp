// The German help pages (Help/de/). Menu items and dialog texts are quoted as the German
// window shows them.
#include "DemoHelpPages.h"

namespace {

// Umlauts and the German quotation marks are stored directly as UTF-8, so one visible character
// can take several bytes; WriteFile compares byte counts and is not affected. The capital-letter
// rule is explained with one word in four spellings, and the spelling is the point: Head matches
// beginnings, HEAD whole words, head any position, heaD endings. Tidying the case of these
// examples would make the text false. The distance example "/3" is worded as "höchstens 3", so 3
// itself still counts, and /&gt;3 and /&lt;3 add the order of the two words. These statements must
// agree with the English and French pages.
constexpr const char* GermanMainPage = R"html(<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><title>Lexora-Hilfe</title></head>
<body>
<h1>Lexora</h1>
<p>Lexora zeigt und durchsucht Materia medica: Arzneibeschreibungen vieler Autoren, in Büchern
zusammengefasst und in Paketen geliefert.</p>

<h2>Lesen</h2>
<p>Der Baum links listet jeden Text jedes aktivierten Buches auf. Wählen Sie
<b>Datei &gt; MM nach Arzneien anzeigen</b>, um jede Arznei mit den Büchern zu sehen, die sie
beschreiben, oder <b>MM nach Titeln anzeigen</b>, um jedes Buch mit seinen Texten zu sehen.
Wählen Sie einen Text aus, um ihn rechts zu lesen. Das Zoomfeld in der Werkzeugleiste
vergrößert oder verkleinert den Text; die Schriften wählen Sie unter
<b>Datei &gt; Programmeinstellungen</b>.</p>

<h2>Suchen</h2>
<p>Geben Sie Wörter in das Suchfeld ein und drücken Sie Enter. Jede Suche öffnet neben dem
Baum eine Ergebnisseite; ihre Treffer sind nach Arznei oder nach Titel gruppiert und nach Namen
oder nach Zahl der Treffer geordnet (Werkzeugleiste und Menü <b>Suche</b>).</p>
<ul>
<li>Durch Leerzeichen getrennte Wörter müssen alle in demselben Satz (Schaltfläche S), Absatz
(Schaltfläche P) oder ganzen Text (Schaltfläche R) vorkommen.</li>
<li><code>fear + anxiety</code>: Es genügt, wenn eine der beiden Seiten passt.</li>
<li><code>-night</code>: Die Einheit darf das Wort nicht enthalten.</li>
<li><code>thirst /3 cold</code>: Die beiden Wörter nahe beieinander, im Abstand von höchstens 3
(<code>thirst /&gt;3 cold</code>: <i>cold</i> nach <i>thirst</i>; <code>/&lt;3</code>
davor).</li>
<li>Die Großbuchstaben eines Wortes bestimmen, wie es passt: <code>Head</code> findet Wörter,
die damit beginnen, <code>HEAD</code> nur das ganze Wort, <code>head</code> die Zeichenfolge an
beliebiger Stelle in einem Wort, <code>heaD</code> Wörter, die damit enden. Die Schaltfläche Tt
gibt jedem Wort einen großen Anfangsbuchstaben, die Schaltfläche TT schreibt jedes Wort in
Großbuchstaben; ist keine der beiden gedrückt, entscheiden Sie selbst.</li>
<li><code>[13]thirst</code> oder <code>1:thirst</code> verwendet für dieses Wort nur die
genannten Synonymstufen.</li>
<li>Die Schaltfläche &ocirc; sucht mit diakritischen Zeichen; ohne sie findet <i>cafe</i> auch
<i>caf&eacute;</i>.</li>
<li>Die Schaltflächen S1 bis S6 fügen Synonyme aus sechs Stufen hinzu, von echten Synonymen bis
zu im weiteren Sinn verwandten Begriffen, entnommen der Datei mmsynonyms.cfg.</li>
</ul>
<p>Zu einem Wort, das nichts findet, erscheint ein Vorschlag („Meinten Sie...“); ist in den
Programmeinstellungen „Suchwörter automatisch korrigieren“ eingeschaltet, läuft die Suche
damit erneut.</p>

<h2>Ergebnisse</h2>
<p>Wählen Sie einen Treffer aus, um nur die passenden Sätze oder Absätze zu lesen, mit
hervorgehobenen Suchwörtern. <b>Datei &gt; MM-Suchergebnisse speichern</b> bewahrt
Ergebnisseiten in einer .mms-Datei auf, die <b>MM-Suchergebnisse öffnen</b> wieder anzeigt.
Alt+E exportiert den Treffer als HTML in den Ordner ExportSR.</p>

<h2>Pakete</h2>
<p><b>Datei &gt; Materia-medica-Einstellungen</b> fügt Pakete hinzu, ordnet und aktiviert ihre
Bücher und indiziert ein Paket. Nur indizierte Pakete werden durchsucht. Bei einer Paketdatei,
deren Schlüssel noch nicht bekannt ist, werden Sie nach ihrer Passphrase gefragt; sie wird dann
in mmkeys.cfg aufbewahrt.</p>

<h2>Eigene Bücher</h2>
<p><b>Datei &gt; Neues Paket aus Dateien</b> macht aus Ihren eigenen Texten ein Buch: Geben Sie
Titel, Autor und Jahr an sowie die Dateien oder Ordner, aus denen die Texte stammen; das Paket
wird erstellt, installiert und indiziert. Eine Datei ist ein Text:</p>
<ul>
<li>HTML (.html, .htm): unverändert; als Titel dient der &lt;title&gt; oder die erste
Überschrift;</li>
<li>Markdown (.md): Überschriften, Absätze, Listen, Links und Tabellen;</li>
<li>reiner UTF-8-Text (.txt): Absätze sind durch Leerzeilen getrennt.</li>
</ul>
<p>Ein Text ohne Titel oder Überschrift erhält seine erste Zeile als Titel, sonst seinen
Dateinamen. Ordner werden mit ihren Unterordnern in der Reihenfolge der Namen gelesen. Ein Text,
dessen Titel oder Dateiname eine Arznei nennt (ihren Namen oder ihre Abkürzung, in beliebiger
Groß- und Kleinschreibung, mit oder ohne diakritische Zeichen und abschließenden Punkt:
<i>acon.md</i>, <i>Aconitum napellus</i>, <i>ACONITUM NAPELLUS</i>), wird zum Text dieser Arznei
und steht im Baum unter der Arznei; die übrigen sind Kapitel des Buches. Kreuzen Sie „Texte, die
keine bekannte Arznei nennen, als neue Arzneien hinzufügen“ an, um sie stattdessen der
Arzneiliste hinzuzufügen. Die Befehlszeile macht dasselbe:
<code>lexora-cli packages build notes.db3 --title "My notes" --install notes/</code>.</p>

<p>Ein erster Rundgang durch das Programm: <a href="mmexp1b/mmexp1b.html">Einführung in Lexora</a>.</p>
</body>
</html>
)html";

// The case of the sample words follows the rule on the main page: Headache in the third step finds
// words that begin with it, while headache in the fourth also matches inside a word. The fourth
// step then goes from sentence to paragraph with P, so two words in neighbouring sentences of one
// paragraph, which the first search misses, are found by the second. Changing the case or the
// order of these steps changes what the reader sees. The link back climbs one folder, from
// Help/de/mmexp1b/ to Help/de/, and relies on CreateHelp writing both German pages under the same
// language folder.
constexpr const char* GermanIntroPage = R"html(<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><title>Einführung in Lexora</title></head>
<body>
<h1>Einführung in Lexora</h1>
<ol>
<li>Starten Sie Lexora. Der Baum zeigt die Arzneien; öffnen Sie eine und wählen Sie ein Buch
aus, um seinen Text zu lesen.</li>
<li>Wechseln Sie mit der zweiten Schaltfläche der Anzeige-Werkzeugleiste zu
<b>MM nach Titeln anzeigen</b>, um stattdessen die Bücher zu durchblättern.</li>
<li>Geben Sie <code>Headache</code> in das Suchfeld ein und drücken Sie Enter. Eine
Ergebnisseite öffnet sich mit den Arzneien, deren Texte in einem Satz Kopfschmerzen
erwähnen.</li>
<li>Geben Sie <code>headache cold</code> ein: Beide Wörter müssen jetzt im selben Satz stehen.
Drücken Sie P und suchen Sie erneut, um die Einheit auf einen Absatz zu erweitern.</li>
<li>Wählen Sie einen Treffer aus. Die Textansicht zeigt die passenden Sätze mit hervorgehobenen
Wörtern; drücken Sie H, um die Absatzüberschriften aus- oder einzublenden.</li>
<li>Drücken Sie Ctrl+S, um die Ergebnisseiten zu speichern, und Ctrl+O, um sie an einem anderen
Tag wieder zu öffnen.</li>
</ol>
<p>Zurück zur <a href="../mmbrowser.html">Hilfeseite</a>.</p>
</body>
</html>
)html";

} // namespace

// CreateHelp appends the folder to "Help/", so "de" gives Help/de/mmbrowser.html and
// Help/de/mmexp1b/mmexp1b.html. The name has to be non-empty and unique: the German pages are
// written after the English ones, and an empty folder would resolve to Help/ and replace them.
// Keep it plain ASCII, since it is converted with fromLatin1 while the pages themselves are UTF-8.
// Neither page pointer may be null, because QByteArray turns a null pointer into empty data and
// WriteFile would then store an empty page without an error. A new language needs a matching
// object, its extern declaration and an entry in CreateHelp's loop.
const TDemoHelpPages GermanHelpPages = {"de", GermanMainPage, GermanIntroPage};
