// The French help pages (Help/fr/). Menu items and dialog texts are quoted as the French
// window shows them.
#include "DemoHelpPages.h"

namespace {

// The delimiter "html" lets the text hold a closing parenthesis followed by a double quote; the
// literal ends only at the full )html" sequence. French letters stand here directly, so this
// source has to be read and compiled as UTF-8 for the bytes to match the charset the page
// declares. Menu separators and the operators /&gt;3 and /&lt;3 stay entities, because a bare "<"
// could start a tag. The search examples, file names and the lexora-cli command are the same as on
// the English page and are not translated: they show what the user types, and translating an
// operator or option would make the instruction wrong.
constexpr const char* FrenchMainPage = R"html(<!DOCTYPE html>
<html lang="fr">
<head><meta charset="utf-8"><title>Aide de Lexora</title></head>
<body>
<h1>Lexora</h1>
<p>Lexora affiche la matière médicale et permet d'y faire des recherches : des descriptions
de remèdes par de nombreux auteurs, regroupées en livres et livrées en paquets.</p>

<h2>Lecture</h2>
<p>L'arborescence de gauche liste chaque texte de chaque livre activé. Choisissez
<b>Fichier &gt; Afficher la MM par remède</b> pour voir chaque remède avec les livres qui le
décrivent, ou <b>Afficher la MM par titre</b> pour voir chaque livre avec ses textes.
Sélectionnez un texte pour le lire à droite. La zone de zoom de la barre d'outils agrandit ou
réduit le texte ; les polices se choisissent dans <b>Fichier &gt; Paramètres du programme</b>.</p>

<h2>Recherche</h2>
<p>Saisissez des mots dans la zone de recherche et appuyez sur Entrée. Chaque recherche ouvre
une page de résultats à côté de l'arborescence ; ses occurrences sont regroupées par remède ou
par titre et triées par nom ou par nombre d'occurrences (barre d'outils et menu
<b>Recherche</b>).</p>
<ul>
<li>Les mots séparés par des espaces doivent tous figurer dans la même phrase (bouton S), le
même paragraphe (bouton P) ou le même texte entier (bouton R).</li>
<li><code>fear + anxiety</code> : l'un ou l'autre côté peut correspondre.</li>
<li><code>-night</code> : l'unité ne doit pas contenir le mot.</li>
<li><code>thirst /3 cold</code> : les deux mots proches l'un de l'autre, à une distance de 3 au
plus (<code>thirst /&gt;3 cold</code> : <i>cold</i> après <i>thirst</i> ; <code>/&lt;3</code>
avant).</li>
<li>Les majuscules d'un mot déterminent sa façon de correspondre : <code>Head</code> trouve les
mots qui commencent ainsi, <code>HEAD</code> uniquement le mot entier, <code>head</code> le
texte n'importe où à l'intérieur d'un mot, <code>heaD</code> les mots qui se terminent ainsi.
Le bouton Tt met une majuscule initiale à chaque mot, le bouton TT écrit chaque mot en
majuscules ; sans l'un ni l'autre, vous choisissez vous-même.</li>
<li><code>[13]thirst</code> ou <code>1:thirst</code> n'utilise pour ce mot que les niveaux de
synonymes indiqués.</li>
<li>Le bouton &ocirc; recherche en tenant compte des diacritiques ; sans lui, <i>cafe</i> trouve
aussi <i>caf&eacute;</i>.</li>
<li>Les boutons S1 à S6 ajoutent des synonymes de six niveaux, des synonymes « vrais » aux
termes apparentés au sens large, tirés du fichier mmsynonyms.cfg.</li>
</ul>
<p>Un mot qui ne correspond à rien reçoit une suggestion (« Vouliez-vous dire... ») ; si
« correction automatique des mots recherchés » est activée dans les paramètres du programme, la
recherche est relancée avec cette suggestion.</p>

<h2>Résultats</h2>
<p>Sélectionnez une occurrence pour ne lire que les phrases ou paragraphes correspondants, avec
les mots recherchés mis en évidence. <b>Fichier &gt; Enregistrer les résultats de recherche
MM</b> conserve les pages de résultats dans un fichier .mms que <b>Ouvrir des résultats de
recherche MM</b> affiche à nouveau. Alt+E exporte l'occurrence en HTML dans le dossier
ExportSR.</p>

<h2>Paquets</h2>
<p><b>Fichier &gt; Options de la matière médicale</b> ajoute des paquets, ordonne et active leurs
livres, et indexe un paquet. La recherche ne porte que sur les paquets indexés. Pour un fichier
de paquet dont la clé n'est pas encore connue, sa phrase secrète vous est demandée ; elle est
ensuite conservée dans mmkeys.cfg.</p>

<h2>Vos propres livres</h2>
<p><b>Fichier &gt; Nouveau paquet à partir de fichiers</b> crée un livre à partir de vos propres
textes : indiquez son titre, son auteur et son année, ainsi que les fichiers ou dossiers d'où
proviennent les textes ; le paquet est créé, installé et indexé. Un fichier correspond à un
texte :</p>
<ul>
<li>HTML (.html, .htm) : tel quel ; son titre est le &lt;title&gt; ou le premier titre de
section ;</li>
<li>Markdown (.md) : titres de section, paragraphes, listes, liens et tableaux ;</li>
<li>texte brut UTF-8 (.txt) : les paragraphes sont séparés par des lignes vides.</li>
</ul>
<p>Un texte sans titre ni titre de section prend pour titre sa première ligne, sinon son nom de
fichier. Les dossiers sont lus avec leurs sous-dossiers, dans l'ordre des noms. Un texte dont le
titre ou le nom de fichier nomme un remède (son nom ou son abréviation, quelle que soit la
casse, avec ou sans diacritiques ni point final : <i>acon.md</i>, <i>Aconitum napellus</i>,
<i>ACONITUM NAPELLUS</i>) devient le texte de ce remède, sous le remède dans l'arborescence ;
les autres sont des chapitres du livre. Cochez « Ajouter comme nouveaux remèdes les textes qui
ne nomment aucun remède connu » pour les ajouter plutôt à la liste des remèdes. La ligne de
commande fait de même :
<code>lexora-cli packages build notes.db3 --title "My notes" --install notes/</code>.</p>

<p>Une première visite du programme : <a href="mmexp1b/mmexp1b.html">Introduction à Lexora</a>.</p>
</body>
</html>
)html";

// This page lands in Help/fr/mmexp1b/, so ../mmbrowser.html leads to Help/fr/mmbrowser.html and
// the reader stays in French; one more ".." would lead to the English page. The charset
// declaration comes before the title because the title already has an accented letter, and a
// browser must find the declaration near the start of the file to decode the rest. The second step
// quotes "Afficher la MM par titre" exactly as the main page does, so a renamed menu item has to
// be changed in both literals. The <li> order numbers the steps, and the fourth builds on the word
// searched in the third.
constexpr const char* FrenchIntroPage = R"html(<!DOCTYPE html>
<html lang="fr">
<head><meta charset="utf-8"><title>Introduction à Lexora</title></head>
<body>
<h1>Introduction à Lexora</h1>
<ol>
<li>Démarrez Lexora. L'arborescence affiche les remèdes ; ouvrez-en un et sélectionnez un livre
pour lire son texte.</li>
<li>Passez à <b>Afficher la MM par titre</b> avec le deuxième bouton de la barre d'outils
d'affichage pour parcourir plutôt les livres.</li>
<li>Saisissez <code>Headache</code> dans la zone de recherche et appuyez sur Entrée. Une page de
résultats s'ouvre avec les remèdes dont les textes mentionnent un mal de tête dans une même
phrase.</li>
<li>Saisissez <code>headache cold</code> : les deux mots doivent maintenant figurer dans la même
phrase. Appuyez sur P et relancez la recherche pour étendre l'unité au paragraphe.</li>
<li>Sélectionnez une occurrence. La vue du texte affiche les phrases correspondantes avec les
mots mis en évidence ; appuyez sur H pour masquer ou afficher les titres de section.</li>
<li>Appuyez sur Ctrl+S pour enregistrer les pages de résultats, et sur Ctrl+O pour les rouvrir
un autre jour.</li>
</ol>
<p>Retour à la <a href="../mmbrowser.html">page d'aide</a>.</p>
</body>
</html>
)html";

} // namespace

// A const object at namespace scope is private to its source file by default. The extern
// declaration in DemoHelpPages.h gives this one external linkage, so that include must stay or
// CreateHelp cannot link to it. The three members are all const char*, so the compiler does not
// notice swapped values: the order must be folder, main page, intro page. The values are constant
// expressions, which means the object is ready before any dynamic initialization runs. It holds
// pointers to string literals that last for the whole program, so there is nothing to free. The
// folder "fr" puts the main page at Help/fr/mmbrowser.html.
const TDemoHelpPages FrenchHelpPages = {"fr", FrenchMainPage, FrenchIntroPage};
