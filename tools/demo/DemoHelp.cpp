// The help pages opened from the Help menu, in English and in the window's other languages,
// and the picture of the match view.
#include "DemoHelpPages.h"
#include "DemoParts.h"

#include "core/Errors.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

namespace {

// The raw string ends at the first closing parenthesis directly followed by a double quote, so the
// page text must not contain that pair. The text reaches the file byte for byte: angle brackets
// meant to be seen have to be entities, as in &lt;title&gt;, or the browser takes them for tags.
// Accented letters are entities too, which keeps this page plain ASCII. The German and French main
// pages describe the same search syntax, file types and command line, so a change to one of those
// facts belongs in all three.
constexpr const char* EnglishMainPage = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Lexora help</title></head>
<body>
<h1>Lexora</h1>
<p>Lexora shows and searches materia medica: remedy descriptions by many authors, grouped
into books and delivered in packages.</p>

<h2>Reading</h2>
<p>The tree on the left lists every text of every enabled book. Choose
<b>File &gt; MM display by remedy</b> to see each remedy with the books that describe it, or
<b>MM display by title</b> to see each book with its texts. Select a text to read it on the
right. The zoom box on the tool bar enlarges or reduces the text; the fonts are chosen in
<b>File &gt; Program settings</b>.</p>

<h2>Searching</h2>
<p>Type words into the search box and press Enter. Every search opens a result page next to
the tree; its hits are grouped by remedy or by title and ordered by name or by number of
hits (tool bar and <b>Search</b> menu).</p>
<ul>
<li>Words separated by blanks must all occur in the same sentence (button S), paragraph
(button P) or whole text (button R).</li>
<li><code>fear + anxiety</code>: either side may match.</li>
<li><code>-night</code>: the unit must not contain the word.</li>
<li><code>thirst /3 cold</code>: the two words near each other, within a distance of 3
(<code>thirst /&gt;3 cold</code>: <i>cold</i> after <i>thirst</i>; <code>/&lt;3</code>
before it).</li>
<li>The capital letters of a word choose how it matches: <code>Head</code> finds words
that begin with it, <code>HEAD</code> the whole word only, <code>head</code> the text anywhere
inside a word, <code>heaD</code> words that end with it. Button Tt gives every word a capital
first letter, button TT writes every word in capitals; with neither you choose yourself.</li>
<li><code>[13]thirst</code> or <code>1:thirst</code> uses only the synonym levels named for
that word.</li>
<li>Button &ocirc; searches with diacritics; without it <i>cafe</i> also finds
<i>caf&eacute;</i>.</li>
<li>Buttons S1 to S6 add synonyms of six levels, from true synonyms to broadly related
terms, taken from the file mmsynonyms.cfg.</li>
</ul>
<p>A word that matches nothing gets a suggestion ("Did you mean..."); with automatic
corrections switched on in the program settings the search runs again with it.</p>

<h2>Results</h2>
<p>Select a hit to read only the matching sentences or paragraphs, with the search words
highlighted. <b>File &gt; Save MM search results</b> keeps result pages in a .mms file that
<b>Open MM search results</b> shows again. Alt+E exports the hit as HTML into the folder
ExportSR.</p>

<h2>Packages</h2>
<p><b>File &gt; Materia Medica options</b> adds packages, orders and enables their books, and
indexes a package. Only indexed packages are searched. A package file whose key is not known
yet asks for its passphrase, which is then kept in mmkeys.cfg.</p>

<h2>Your own books</h2>
<p><b>File &gt; New package from files</b> makes a book of your own texts: give its title,
author and year and the files or folders the texts come from; the package is built, installed
and indexed. One file is one text:</p>
<ul>
<li>HTML (.html, .htm): as it is; its title is the &lt;title&gt; or the first heading;</li>
<li>Markdown (.md): headings, paragraphs, lists, links and tables;</li>
<li>plain UTF-8 text (.txt): paragraphs are separated by blank lines.</li>
</ul>
<p>A text without a title or heading is titled by its first line, else by its file name. Folders
are read with their sub-folders, in name order. A text whose title or file name names a remedy
(its name or abbreviation, in any letter case, with or without diacritics and a final period:
<i>acon.md</i>, <i>Aconitum napellus</i>, <i>ACONITUM NAPELLUS</i>) becomes that remedy's text
under the remedy in the tree; the others are chapters of the book. Tick "Add texts that name no
known remedy as new remedies" to add them to the remedy list instead. The command line does the
same: <code>lexora-cli packages build notes.db3 --title "My notes" --install notes/</code>.</p>

<p>A first walk through the program: <a href="mmexp1b/mmexp1b.html">Lexora Intro</a>.</p>
</body>
</html>
)";

// The links between the two pages are relative and fix the folder layout: the main page points
// down to mmexp1b/mmexp1b.html, and this page points up to ../mmbrowser.html. CreateHelp has to
// write the pair at exactly these places. The button and key names in the steps repeat those of
// the main page, for example P for the paragraph unit, so both pages change together.
constexpr const char* EnglishIntroPage = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Lexora Intro</title></head>
<body>
<h1>Lexora Intro</h1>
<ol>
<li>Start Lexora. The tree shows the remedies; open one and select a book to read its
text.</li>
<li>Switch to <b>MM display by title</b> with the second button of the display tool bar to
browse the books instead.</li>
<li>Type <code>Headache</code> into the search box and press Enter. A result page opens with
the remedies whose texts mention a headache in one sentence.</li>
<li>Type <code>headache cold</code>: both words must now stand in the same sentence. Press P
and search again to widen the unit to a paragraph.</li>
<li>Select a hit. The text view shows the matching sentences with the words highlighted;
press H to hide or show the paragraph headings.</li>
<li>Press Ctrl+S to save the result pages, and Ctrl+O to open them another day.</li>
</ol>
<p>Back to the <a href="../mmbrowser.html">help page</a>.</p>
</body>
</html>
)";

// Writes the bytes unchanged, creating the parent folders first and replacing a file already at
// that path. QSaveFile collects the data in a temporary file that takes the final name at commit,
// so a failure raises EFileError and leaves no half-written page under APath.
void WriteFile(const QString& APath, const QByteArray& AData)
{
    // QSaveFile does not create folders. mkpath also succeeds when the folder exists; if the
    // folder cannot be made, the open below fails and reports it.
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QSaveFile File(APath);
    // The order matters: commit runs only after a complete write. A short or failed write (-1)
    // differs from the size in bytes and raises, and the destructor then discards the uncommitted
    // temporary file.
    if (!File.open(QIODevice::WriteOnly) || File.write(AData) != AData.size() || !File.commit())
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(APath, File.errorString()));
}

// A small red cross on white, the "remove" picture of the match view.
void WriteDeletePicture(const QString& APath)
{
    QImage Image(16, 16, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before the cross is
    // drawn.
    Image.fill(Qt::white);
    const QRgb Red = QColor(200, 30, 30).rgb();
    // Each i sets a point on both diagonals, and w repeats it one row lower to make the strokes
    // two pixels high. For i = 3 the pixels are (3,3), (3,4), (12,3) and (12,4); for i = 12 they
    // are (12,12), (12,13), (3,12) and (3,13). The cross so covers columns 3 to 12 and rows 3 to
    // 13. The qMin keeps y inside the 16 rows if the range is widened to i = 15.
    for (int i = 3; i <= 12; ++i) {
        for (int w = 0; w < 2; ++w) {
            Image.setPixel(i, qMin(15, i + w), Red);
            Image.setPixel(15 - i, qMin(15, i + w), Red);
        }
    }
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QSaveFile File(APath);
    // Qt writes JPEG through an image format handler, so save also returns false when that handler
    // is not available, not just on a disk error. Quality 95 of 100 limits the smearing that lossy
    // compression causes on thin red lines.
    if (!File.open(QIODevice::WriteOnly) || !Image.save(&File, "JPG", 95) || !File.commit())
        throw EFileError(QStringLiteral("Cannot write the picture \"%1\".").arg(APath));
}

} // namespace

// Writes a main page and an intro page for each language through WriteFile, then the picture, and
// adds a single report entry naming the files. An exception from any write ends the run before
// that entry is added.
void CreateHelp(TDemoContext& AContext)
{
    const TDemoHelpPages English = {"", EnglishMainPage, EnglishIntroPage};
    QStringList Written;
    // The sets are handled by pointer, so adding a language takes one more entry here. Each needs
    // its own Folder, because a later set with the same folder would replace the earlier pages.
    for (const TDemoHelpPages* Pages : {&English, &GermanHelpPages, &FrenchHelpPages}) {
        const QString Folder = QStringLiteral("Help/") + QString::fromLatin1(Pages->Folder);
        // cleanPath removes the double slash that the empty English folder leaves: "Help/" + "" +
        // "/mmbrowser.html" becomes Help/mmbrowser.html, while "de" gives Help/de/mmbrowser.html.
        // The cleaned relative path also goes into the report.
        const QString Main = QDir::cleanPath(Folder + QStringLiteral("/mmbrowser.html"));
        const QString Intro = QDir::cleanPath(Folder + QStringLiteral("/mmexp1b/mmexp1b.html"));
        // QByteArray copies up to the terminating zero, so the page text must not contain a zero
        // byte.
        WriteFile(AContext.FilePath(Main), QByteArray(Pages->MainPage));
        WriteFile(AContext.FilePath(Intro), QByteArray(Pages->IntroPage));
        Written << Main << Intro;
    }
    WriteDeletePicture(AContext.FilePath(QStringLiteral("pic/delete.jpg")));
    AContext.Report << Written.join(QStringLiteral(", ")) + QStringLiteral(", pic/delete.jpg");
}
