// Generator of the demo texts. Every choice is drawn from the caller's random generator,
// so one seed always gives the same texts. Vocabulary strings are UTF-8.
#include "DemoTexts.h"
#include "DemoVocabulary.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Remedies

struct TNamedRemedy {
    // Plain ASCII; it also serves as the key by which MakeDemoRemedies drops repeated names.
    const char* Name;
    // Must end with a period: AddRemedy cuts off the last character to get the stem it may
    // lengthen.
    const char* Abb;
    // Becomes Poly "1" or "0"; "1" earns the remedy an extra introduction sentence in RemedyText.
    bool Polychrest;
};

// These 100 remedies enter the stock first, whatever count is asked for, and so keep their
// abbreviations as written here. Later entries have to give way when an abbreviation is taken.
const TNamedRemedy NamedRemedies[] = {
    {"Aconitum napellus", "Acon.", true},        {"Aethusa cynapium", "Aeth.", false},
    {"Agaricus muscarius", "Agar.", false},      {"Allium cepa", "All-c.", false},
    {"Aloe socotrina", "Aloe.", false},          {"Anacardium orientale", "Anac.", false},
    {"Antimonium crudum", "Ant-c.", false},      {"Antimonium tartaricum", "Ant-t.", false},
    {"Apis mellifica", "Apis.", false},          {"Arnica montana", "Arn.", true},
    {"Arsenicum album", "Ars.", true},           {"Belladonna", "Bell.", true},
    {"Bellis perennis", "Bell-p.", false},       {"Berberis vulgaris", "Berb.", false},
    {"Borax veneta", "Bor.", false},             {"Bryonia alba", "Bry.", true},
    {"Cactus grandiflorus", "Cact.", false},     {"Calendula officinalis", "Calen.", false},
    {"Camphora officinarum", "Camph.", false},   {"Cantharis vesicatoria", "Canth.", false},
    {"Capsicum annuum", "Caps.", false},         {"Carbo vegetabilis", "Carb-v.", true},
    {"Causticum", "Caust.", true},               {"Chamomilla", "Cham.", true},
    {"Chelidonium majus", "Chel.", false},       {"China officinalis", "Chin.", true},
    {"Cicuta virosa", "Cic.", false},            {"Cimicifuga racemosa", "Cimic.", false},
    {"Cina maritima", "Cina.", false},           {"Cocculus indicus", "Cocc.", false},
    {"Coffea cruda", "Coff.", false},            {"Colchicum autumnale", "Colch.", false},
    {"Colocynthis", "Coloc.", false},            {"Conium maculatum", "Con.", false},
    {"Crotalus horridus", "Crot-h.", false},     {"Digitalis purpurea", "Dig.", false},
    {"Drosera rotundifolia", "Dros.", false},    {"Dulcamara", "Dulc.", false},
    {"Eupatorium perfoliatum", "Eup-per.", false}, {"Euphrasia officinalis", "Euphr.", false},
    {"Gelsemium sempervirens", "Gels.", true},   {"Glonoinum", "Glon.", false},
    {"Graphites", "Graph.", true},               {"Hamamelis virginiana", "Ham.", false},
    {"Hepar sulphuris calcareum", "Hep.", true}, {"Hyoscyamus niger", "Hyos.", false},
    {"Hypericum perforatum", "Hyper.", false},   {"Ignatia amara", "Ign.", true},
    {"Ipecacuanha", "Ip.", false},               {"Iris versicolor", "Iris.", false},
    {"Kalmia latifolia", "Kalm.", false},        {"Kreosotum", "Kreos.", false},
    {"Lac caninum", "Lac-c.", false},            {"Lachesis muta", "Lach.", true},
    {"Ledum palustre", "Led.", false},           {"Lilium tigrinum", "Lil-t.", false},
    {"Lycopodium clavatum", "Lyc.", true},       {"Medorrhinum", "Med.", false},
    {"Mezereum", "Mez.", false},                 {"Millefolium", "Mill.", false},
    {"Moschus", "Mosch.", false},                {"Naja tripudians", "Naja.", false},
    {"Nux moschata", "Nux-m.", false},           {"Nux vomica", "Nux-v.", true},
    {"Opium", "Op.", false},                     {"Petroleum", "Petr.", false},
    {"Phosphorus", "Phos.", true},               {"Phytolacca decandra", "Phyt.", false},
    {"Platinum metallicum", "Plat.", false},     {"Plumbum metallicum", "Plb.", false},
    {"Podophyllum peltatum", "Podo.", false},    {"Psorinum", "Psor.", false},
    {"Pulsatilla pratensis", "Puls.", true},     {"Pyrogenium", "Pyrog.", false},
    {"Ranunculus bulbosus", "Ran-b.", false},    {"Rheum palmatum", "Rheum.", false},
    {"Rhododendron chrysanthum", "Rhod.", false}, {"Rhus toxicodendron", "Rhus-t.", true},
    {"Rumex crispus", "Rumx.", false},           {"Ruta graveolens", "Ruta.", false},
    {"Sabadilla", "Sabad.", false},              {"Sabina", "Sabin.", false},
    {"Sambucus nigra", "Samb.", false},          {"Sanguinaria canadensis", "Sang.", false},
    {"Secale cornutum", "Sec.", false},          {"Selenium", "Sel.", false},
    {"Sepia officinalis", "Sep.", true},         {"Silicea terra", "Sil.", true},
    {"Spigelia anthelmia", "Spig.", false},      {"Spongia tosta", "Spong.", false},
    {"Stannum metallicum", "Stann.", false},     {"Staphysagria", "Staph.", false},
    {"Stramonium", "Stram.", false},             {"Sulphur", "Sulph.", true},
    {"Symphytum officinale", "Symph.", false},   {"Tabacum", "Tab.", false},
    {"Tarentula hispanica", "Tarent.", false},   {"Thuja occidentalis", "Thuj.", true},
    {"Urtica urens", "Urt-u.", false},           {"Veratrum album", "Verat.", false},
};

// Salts: base (feminine bases take the "-a" ending of the acid) x acid.
struct TSaltBase {
    // Written in full before the acid, so "Calcarea" and "carbonic" give "Calcarea carbonica"
    // while "Kali" gives "Kali carbonicum".
    const char* Name;
    // Without a period, unlike the abbreviations above: the hyphen, the acid's letters and the
    // period are added when the salt is built, as in "Calc" + "-" + "c" + "." = "Calc-c.".
    const char* Abb;
    // Chooses the ending put after the acid's stem: "a" when true, "um" when false.
    bool Feminine;
};
// 14 bases with 11 acids make 154 salts. Together with the named remedies that is a fixed stock of
// 254, before the first plant is added.
const TSaltBase SaltBases[] = {
    {"Kali", "Kali", false},      {"Natrum", "Nat", false},       {"Calcarea", "Calc", true},
    {"Magnesia", "Mag", true},    {"Baryta", "Bar", true},        {"Ammonium", "Am", false},
    {"Lithium", "Lith", false},   {"Strontium", "Stront", false}, {"Ferrum", "Ferr", false},
    {"Zincum", "Zinc", false},    {"Cuprum", "Cupr", false},      {"Argentum", "Arg", false},
    {"Aurum", "Aur", false},      {"Mercurius", "Merc", false},
};
struct TSaltAcid {
    // Lacks its ending, which depends on the base.
    const char* Stem;
    // Has to differ between the acids, or two salts of one base would compete for an abbreviation
    // and the later one would get a number.
    const char* Abb;
};
// The order matters: it decides the position of each salt in the unshuffled stock, and through
// that which salts get an empty Poly.
const TSaltAcid SaltAcids[] = {
    {"carbonic", "c"}, {"muriatic", "m"}, {"sulphuric", "s"}, {"phosphoric", "p"},
    {"iodat", "i"},    {"bromat", "br"},  {"acetic", "ac"},   {"arsenic", "ar"},
    {"nitric", "n"},   {"fluoric", "f"},  {"silicat", "sil"},
};

// Plants for the larger stock: genus x epithet.
const char* const Genera[] = {
    "Achillea", "Adonis", "Agrimonia", "Alchemilla", "Anemone", "Angelica", "Artemisia", "Asarum",
    "Betonica", "Bidens", "Caltha", "Carduus", "Centaurea", "Clematis", "Convallaria", "Cornus",
    "Crataegus", "Euphorbia", "Fumaria", "Galium", "Gentiana", "Geranium", "Helleborus", "Hieracium",
    "Lamium", "Linaria", "Lobelia", "Mentha", "Origanum", "Paeonia", "Plantago", "Primula",
    "Salvia", "Saponaria", "Scrophularia", "Senecio", "Solidago", "Teucrium", "Verbascum", "Viola",
};
// The first two letters go into the abbreviation. They differ between all these epithets, as the
// first four letters do between the genera, so a plant's abbreviation needs no number to be
// unique. A new entry that shares them still works, but gets one.
const char* const Epithets[] = {
    "alba", "nigra", "officinalis", "montana", "palustris", "vulgaris", "major", "minor",
    "odorata", "tricolor", "sylvestris", "canadensis", "virginiana", "orientalis", "grandiflora",
    "aquatica", "arvensis", "repens", "lutea", "rubra",
};

// ---------------------------------------------------------------------------------------
// Vocabulary

struct TSectionWords {
    // Also printed as the heading of the section, as HTML and without escaping.
    const char* Heading;
    // Must not be empty, since the symptoms are indexed without a check. The list form in
    // RemedyText prints them without Expand, so a placeholder in a symptom would appear literally.
    std::vector<const char*> Symptoms;
};

// The words of one language. The tables below fill it by position, and neighbouring members often
// share a type, so two swapped lists would still compile and only show in the texts. Strings go
// into the output as HTML, hence "&amp;" and "&ndash;" inside them. RemedyText writes the first
// and last section in each text and draws only among those between.
struct TVocabulary {
    std::vector<TSectionWords> Sections;  // first: Mind; last: Generalities
    const char* ModalitiesHeading;
    const char* WorseLabel;
    const char* BetterLabel;
    // Carries its own trailing space, as BetterPrefix does, because {M} joins prefix and item
    // directly: "worse " + "at night".
    const char* WorsePrefix;   // before a worse-item inside a sentence
    const char* BetterPrefix;
    // Qualifiers may be empty, which Expand checks for; the other lists here are drawn from
    // without a check and need at least one entry. Organs needs two for {O} and {O2} to differ.
    std::vector<const char*> Worse, Better, Times, Similes, Qualifiers, Organs, Doctors;
    // SentenceTemplates and IntroTemplates go through Sentence, which may insert a clause before a
    // final period. PolychrestIntro is appended as it stands, so placeholders do not work there.
    std::vector<const char*> SentenceTemplates, IntroTemplates, PolychrestIntro;
    // Goes through Expand but not through Sentence, so it gets no added clause and no capital
    // letter; it has to start with one.
    const char* Relationship;
    // ChapterSentences should not use {S} or {S2}: ChapterText sets no section, so they would draw
    // from whichever one the previous text left behind.
    std::vector<const char*> ChapterTitles, ChapterSentences;
    // Must equal one of ChapterTitles exactly. That equality is how ChapterText recognises the
    // chapter that lists AbbreviationLines instead of sentences.
    const char* AbbreviationsTitle;
    std::vector<const char*> AbbreviationLines;
};

// Placeholders: {S} {S2} symptom of the current section, {Q} qualifier, {M} modality,
// {T} time, {L} simile, {O} {O2} organ, {D} doctor, {N} number, {R} {R2} {R3} {R4}
// remedy abbreviations, {NAME} {ABB} the remedy of the text, {BOOK} the book title.
const TVocabulary English = {
    {
        {"Mind", {"anxiety", "fear of death", "restlessness", "irritability", "weeping disposition",
                  "aversion to company", "forgetfulness", "sadness", "impatience", "confusion of mind",
                  "dread of being alone", "indifference to everything"}},
        {"Head", {"throbbing headache", "bursting pain in the forehead", "vertigo on rising",
                  "heaviness of the head", "pressing pain in the temples", "congestion of the head"}},
        {"Eyes", {"burning of the eyes", "lachrymation", "photophobia", "swelling of the lids",
                  "dimness of vision", "redness of the conjunctiva"}},
        {"Ears", {"roaring in the ears", "earache", "sensitiveness to noise", "discharge from the ears"}},
        {"Nose", {"fluent coryza", "obstruction of the nose", "epistaxis", "sneezing", "loss of smell"}},
        {"Face", {"redness of the face", "pale, bloated face", "neuralgia of the face", "heat of the face"}},
        {"Mouth", {"dryness of the mouth", "bitter taste", "coated tongue", "offensive breath", "salivation"}},
        {"Throat", {"sore throat", "difficult swallowing", "sensation of a lump in the throat",
                    "burning in the throat"}},
        {"Stomach", {"nausea", "vomiting of bile", "burning pain in the stomach", "thirst for cold water",
                     "loss of appetite", "empty eructations"}},
        {"Abdomen", {"colic", "distension of the abdomen", "cutting pains", "rumbling in the bowels"}},
        {"Rectum", {"constipation", "diarrhoea", "ineffectual urging", "haemorrhoids"}},
        {"Urinary Organs", {"frequent urination", "burning during urination", "scanty urine",
                            "retention of urine"}},
        {"Female", {"profuse menses", "suppressed menses", "bearing-down sensation", "leucorrhoea"}},
        {"Respiration", {"dry cough", "hoarseness", "rattling of mucus", "short breath", "croupy cough"}},
        {"Chest", {"stitching pains in the chest", "oppression of the chest", "palpitation"}},
        {"Back", {"stiffness of the neck", "pain in the small of the back", "coldness between the shoulders"}},
        {"Extremities", {"cramps in the calves", "numbness of the fingers", "rheumatic pains in the joints",
                         "trembling of the limbs", "icy cold feet"}},
        {"Sleep", {"sleeplessness", "anxious dreams", "drowsiness by day", "waking after midnight"}},
        {"Fever", {"chill", "dry heat", "profuse sweat", "thirst during the heat"}},
        {"Skin", {"itching", "vesicular eruptions", "dry, burning skin", "urticaria", "indolent ulcers"}},
        {"Generalities", {"weakness", "sensitiveness to cold", "sudden onset", "emaciation", "congestions"}},
    },
    "Modalities", "Worse", "Better", "worse ", "better ",
    {"at night", "from cold, dry winds", "from motion", "in a warm room", "from touch", "after sleep",
     "in wet weather", "from consolation", "in cold &amp; damp weather"},
    {"in the open air", "from rest", "from pressure", "from warmth", "after eating",
     "lying on the painful side"},
    {"at night", "in the morning", "after midnight", "before menses", "during the chill", "after eating"},
    {"a band were tied around the head", "a splinter were lodged in the part", "the parts were bruised",
     "cold water were poured over the body"},
    {"great", "marked", "sudden", "violent", "constant", "periodical", "intense", "slight"},
    {"the nervous system", "the mucous membranes", "the circulation", "the digestive tract", "the skin",
     "the joints", "the respiratory organs", "the liver"},
    {"Hartwell", "Lindqvist", "Ashworth", "Calloway", "Pemberton"},
    {"{Q} {S}, {M}.", "{S} {T}.", "{S} with {S2}.", "{S}; {M}.", "{S}, as if {L}.", "{Q} {S} {T}, {M}.",
     "Dr. {D} observed {S} in {N} cases.", "{S}, {M}; compare {R}.", "{S} {T}; better after approx. {N} minutes."},
    {"{NAME} ({ABB}) acts chiefly upon {O} and {O2}.", "The proving of {ABB} was conducted by Dr. {D}.",
     "Useful where the symptoms come on {T}."},
    {"One of the great polychrests; its symptoms are met with daily.", "A remedy of the first rank."},
    "Relationship &ndash; Compare: {R}, {R2} and {R3}. Follows well after {R4}.",
    {"Preface", "Introduction", "Preface to the Second Edition", "How to Use This Book", "Abbreviations"},
    {"This work is intended for the student and the practitioner alike.",
     "The symptoms are arranged in the classic schema, from Mind to Modalities.",
     "Remedies are named by their Latin names; abbreviations such as {R} or {R2} follow the usual custom.",
     "The author is indebted to Dr. {D} for many clinical observations.",
     "Symptoms confirmed in practice are printed in italics.",
     "Where the provings disagree, the older observation is given first.",
     "The reader should compare related remedies before prescribing.",
     "The first edition of {BOOK} has been revised &amp; enlarged.",
     "Each remedy is described in the same order, so that remedies may be compared section by section."},
    "Abbreviations",
    {"agg. &ndash; aggravation", "amel. &ndash; amelioration", "comp. &ndash; compare",
     "approx. &ndash; approximately", "Dr. &ndash; Doctor"},
};

// The organs stand in the accusative with their article because they follow "wirkt vor allem auf".
// Qualifiers is an empty list, since a fixed adjective would not agree with the gender of each
// symptom, and no German template uses {Q}. The empty braces must stay, or each later list would
// move up one member.
const TVocabulary German = {
    {
        {"Gemüt", {"Angst mit Todesfurcht", "große Unruhe", "Reizbarkeit", "Traurigkeit", "Weinerlichkeit",
                   "Abneigung gegen Gesellschaft", "Vergesslichkeit", "Ungeduld"}},
        {"Kopf", {"klopfender Kopfschmerz", "Schwindel beim Aufstehen", "Schwere des Kopfes",
                  "drückender Schmerz in den Schläfen", "Blutandrang zum Kopf"}},
        {"Augen", {"Brennen der Augen", "Tränenfluss", "Lichtscheu", "Schwellung der Lider"}},
        {"Ohren", {"Ohrensausen", "Ohrenschmerz", "Empfindlichkeit gegen Geräusche"}},
        {"Nase", {"fließender Schnupfen", "verstopfte Nase", "Nasenbluten", "häufiges Niesen"}},
        {"Gesicht", {"Röte des Gesichts", "blasses, gedunsenes Gesicht", "Gesichtsschmerz"}},
        {"Mund", {"Trockenheit des Mundes", "bitterer Geschmack", "belegte Zunge", "übler Mundgeruch"}},
        {"Hals", {"Halsschmerzen", "erschwertes Schlucken", "Kloßgefühl im Hals"}},
        {"Magen", {"Übelkeit", "Erbrechen von Galle", "brennender Magenschmerz", "Durst auf kaltes Wasser",
                   "Appetitlosigkeit", "leeres Aufstoßen"}},
        {"Bauch", {"Kolik", "Auftreibung des Bauches", "schneidende Schmerzen", "Rumpeln im Bauch"}},
        {"Mastdarm", {"Verstopfung", "Durchfall", "vergeblicher Stuhldrang", "Hämorrhoiden"}},
        {"Harnorgane", {"häufiges Harnen", "Brennen beim Harnen", "spärlicher Harn"}},
        {"Weibliche Organe", {"zu starke Regel", "unterdrückte Regel", "Abwärtsdrängen"}},
        {"Atmung", {"trockener Husten", "Heiserkeit", "Rasseln von Schleim", "Kurzatmigkeit"}},
        {"Brust", {"Stiche in der Brust", "Beklemmung der Brust", "Herzklopfen"}},
        {"Rücken", {"Steifheit des Nackens", "Kreuzschmerzen", "Kälte zwischen den Schultern"}},
        {"Glieder", {"Krämpfe in den Waden", "Taubheit der Finger", "rheumatische Gelenkschmerzen",
                     "Zittern der Glieder", "eiskalte Füße"}},
        {"Schlaf", {"Schlaflosigkeit", "ängstliche Träume", "Schläfrigkeit am Tage"}},
        {"Fieber", {"Frost", "trockene Hitze", "reichlicher Schweiß"}},
        {"Haut", {"Jucken", "bläschenartige Ausschläge", "trockene, brennende Haut", "Nesselsucht"}},
        {"Allgemeines", {"Schwäche", "Empfindlichkeit gegen Kälte", "plötzlicher Beginn", "Abmagerung"}},
    },
    "Modalitäten", "Verschlimmerung", "Besserung", "schlimmer ", "besser ",
    {"nachts", "durch kalten, trockenen Wind", "durch Bewegung", "im warmen Zimmer", "durch Berührung",
     "nach dem Schlaf", "bei nassem Wetter", "durch Trost"},
    {"im Freien", "durch Ruhe", "durch Druck", "durch Wärme", "nach dem Essen",
     "beim Liegen auf der schmerzhaften Seite"},
    {"nachts", "morgens", "nach Mitternacht", "vor der Regel", "während des Frostes", "nach dem Essen"},
    {"ein Band um den Kopf gelegt wäre", "ein Splitter im Teil stäke", "die Teile zerschlagen wären"},
    {},
    {"das Nervensystem", "die Schleimhäute", "den Kreislauf", "die Verdauungsorgane", "die Haut",
     "die Gelenke", "die Atmungsorgane", "die Leber"},
    {"Brenner", "Kößler", "Bäumer", "Wöhler"},
    {"{S}, {M}.", "{S} {T}.", "{S}; dabei {S2}.", "{S}, als ob {L}.", "Dr. {D} beobachtete {S} bei {N} Kranken.",
     "{S} {T}, {M}; vgl. {R}."},
    {"{NAME} ({ABB}) wirkt vor allem auf {O} und {O2}.", "Die Prüfung von {ABB} wurde von Dr. {D} durchgeführt.",
     "Angezeigt, wenn die Beschwerden {T} auftreten."},
    {"Eines der großen Polychreste; seine Symptome begegnen uns täglich.", "Ein Mittel ersten Ranges."},
    "Beziehungen &ndash; Vergleiche: {R}, {R2} und {R3}. Folgt gut auf {R4}.",
    {"Vorwort", "Einleitung", "Vorwort zur zweiten Auflage", "Zum Gebrauch dieses Buches", "Abkürzungen"},
    {"Dieses Werk ist für Studierende und Ärzte gleichermaßen bestimmt.",
     "Die Symptome sind nach dem bewährten Schema geordnet, vom Gemüt bis zu den Modalitäten.",
     "Der Verfasser dankt Dr. {D} für zahlreiche Beobachtungen aus der Praxis.",
     "Bestätigte Symptome sind kursiv gedruckt.",
     "Vor der Verordnung möge der Leser verwandte Mittel vergleichen, etwa {R} und {R2}.",
     "Die erste Auflage von {BOOK} wurde durchgesehen und erweitert.",
     "Jedes Mittel wird in derselben Reihenfolge beschrieben."},
    "Abkürzungen",
    {"agg. &ndash; Verschlimmerung", "amel. &ndash; Besserung", "vgl. &ndash; vergleiche",
     "Dr. &ndash; Doktor"},
};

// As in German, the empty braces hold the place of Qualifiers. The organs carry their article to
// follow "agit surtout sur", and the similes are in the imperfect because they follow "comme si".
const TVocabulary French = {
    {
        {"Psychisme", {"anxiété avec peur de la mort", "grande agitation", "irritabilité", "tristesse",
                       "envie de pleurer", "aversion pour la compagnie", "impatience"}},
        {"Tête", {"céphalée pulsatile", "vertige en se levant", "lourdeur de la tête",
                  "douleur pressive aux tempes"}},
        {"Yeux", {"brûlure des yeux", "larmoiement", "photophobie", "gonflement des paupières"}},
        {"Oreilles", {"bourdonnements d'oreilles", "otalgie", "sensibilité au bruit"}},
        {"Nez", {"coryza fluent", "nez bouché", "épistaxis", "éternuements répétés"}},
        {"Visage", {"rougeur du visage", "visage pâle et bouffi", "névralgie faciale"}},
        {"Bouche", {"sécheresse de la bouche", "goût amer", "langue chargée"}},
        {"Gorge", {"mal de gorge", "déglutition difficile", "sensation de boule dans la gorge"}},
        {"Estomac", {"nausées", "vomissements bilieux", "douleur brûlante à l'estomac", "soif d'eau froide",
                     "perte d'appétit", "éructations"}},
        {"Abdomen", {"coliques", "ballonnement du ventre", "douleurs coupantes"}},
        {"Rectum", {"constipation", "diarrhée", "faux besoins", "hémorroïdes"}},
        {"Organes urinaires", {"mictions fréquentes", "brûlure en urinant", "urines rares"}},
        {"Organes féminins", {"règles abondantes", "règles supprimées"}},
        {"Respiration", {"toux sèche", "enrouement", "râles muqueux", "dyspnée"}},
        {"Poitrine", {"douleurs lancinantes dans la poitrine", "oppression", "palpitations"}},
        {"Dos", {"raideur de la nuque", "douleur lombaire"}},
        {"Membres", {"crampes dans les mollets", "engourdissement des doigts",
                     "douleurs rhumatismales des articulations", "tremblement des membres", "pieds glacés"}},
        {"Sommeil", {"insomnie", "rêves anxieux", "somnolence diurne"}},
        {"Fièvre", {"frissons", "chaleur sèche", "sueurs profuses"}},
        {"Peau", {"démangeaisons", "éruptions vésiculeuses", "peau sèche et brûlante", "urticaire"}},
        {"Généralités", {"faiblesse", "frilosité", "début brutal", "amaigrissement"}},
    },
    "Modalités", "Aggravation", "Amélioration", "pire ", "mieux ",
    {"la nuit", "par le vent froid et sec", "par le mouvement", "dans une chambre chaude", "par le toucher",
     "après le sommeil", "par temps humide", "par la consolation"},
    {"au grand air", "par le repos", "par la pression", "par la chaleur", "après avoir mangé",
     "couché sur le côté douloureux"},
    {"la nuit", "le matin", "après minuit", "avant les règles", "pendant le frisson", "après le repas"},
    {"un bandeau serrait la tête", "une écharde était fichée dans la partie", "les parties étaient meurtries"},
    {},
    {"le système nerveux", "les muqueuses", "la circulation", "le tube digestif", "la peau",
     "les articulations", "les organes respiratoires", "le foie"},
    {"Moreau", "Deschênes", "Fèvre", "Lefébure"},
    {"{S}, {M}.", "{S} {T}.", "{S} avec {S2}.", "{S}, comme si {L}.", "Le Dr. {D} a noté {S} chez {N} malades.",
     "{S} {T}, {M}; comparer {R}."},
    {"{NAME} ({ABB}) agit surtout sur {O} et {O2}.", "La pathogénésie de {ABB} a été établie par le Dr. {D}.",
     "Indiqué quand les troubles surviennent {T}."},
    {"Un des grands polychrestes; ses symptômes se rencontrent chaque jour.", "Un remède de premier ordre."},
    "Rapports &ndash; Comparer : {R}, {R2} et {R3}. Suit bien {R4}.",
    {"Préface", "Introduction", "Avertissement", "Mode d'emploi", "Abréviations"},
    {"Cet ouvrage s'adresse à l'étudiant comme au praticien.",
     "Les symptômes sont classés selon le schéma habituel, du psychisme aux modalités.",
     "L'auteur remercie le Dr. {D} pour ses nombreuses observations cliniques.",
     "Les symptômes confirmés en pratique sont imprimés en italique.",
     "Avant de prescrire, le lecteur comparera les remèdes voisins, par exemple {R} et {R2}.",
     "La première édition de {BOOK} a été revue et augmentée.",
     "Chaque remède est décrit dans le même ordre."},
    "Abréviations",
    {"agg. &ndash; aggravation", "amél. &ndash; amélioration", "comp. &ndash; comparer",
     "Dr. &ndash; docteur"},
};

// Indexed with the numeric value of TDemoLanguage, so the order here has to match the enumeration.
// A new language needs its entry at the matching position.
const TVocabulary* const Vocabularies[] = {&English, &German, &French};

// Draws one entry, each equally likely. The list must not be empty. The result refers into the
// list, which for the vocabularies lives as long as the program.
template <class T>
const T& PickFrom(QRandomGenerator& ARandom, const std::vector<T>& AList)
{
    return AList[ARandom.bounded(static_cast<quint32>(AList.size()))];
}

// Upper-cases the first letter of a UTF-8 text from AStart on: ASCII and the two-byte
// Latin-1 letters (à..þ, except ÷).
void CapitaliseAt(QByteArray& AText, qsizetype AStart)
{
    // An expansion that produced nothing leaves AStart at the end of the text, where there is no
    // letter to change.
    if (AStart >= AText.size())
        return;
    // A reference, so the assignment below changes the text in place.
    char& C = AText[AStart];
    if (C >= 'a' && C <= 'z') {
        C = static_cast<char>(C - 'a' + 'A');
    } else if (static_cast<unsigned char>(C) == 0xC3 && AStart + 1 < AText.size()) {
        // In UTF-8 these letters are 0xC3 plus a second byte, with the capital 0x20 lower: "é" is
        // C3 A9 and "É" is C3 89. The cast to unsigned is needed because char may be signed, and
        // 0xC3 would then compare as a negative number.
        auto Second = static_cast<unsigned char>(AText[AStart + 1]);
        // 0xB7 is the division sign, which would turn into the multiplication sign. The range
        // stops before 0xBF, "ÿ", because 0x20 less is "ß" and not its capital.
        if (Second >= 0xA0 && Second <= 0xBE && Second != 0xB7)
            AText[AStart + 1] = static_cast<char>(Second - 0x20);
    }
}

// Writes some letters of a text as character references, as older documents do.
void UseCharacterReferences(QByteArray& AText, TDemoLanguage ALanguage, int AKind)
{
    // Replaces one letter throughout the document, title and headings included: "é" in French, "ü"
    // in German, by name when AKind is 0 and by number otherwise. It must come after all
    // capitalising, which looks for the UTF-8 bytes, and after all escaping, which would turn the
    // new "&" into "&amp;". English text passes unchanged.
    if (ALanguage == TDemoLanguage::French)
        AText.replace("\xC3\xA9", AKind == 0 ? "&eacute;" : "&#233;");
    else if (ALanguage == TDemoLanguage::German)
        AText.replace("\xC3\xBC", AKind == 0 ? "&uuml;" : "&#252;");
}

}  // namespace

// Builds the stock in a fixed order, named remedies, salts, then plants, and only then shuffles it
// and hands out ids. ACount limits the plants alone: a value below 254 still returns the 254 fixed
// entries, and the tables end at 254 + 800 = 1054. The shuffle and the ids draw from ARandom, so
// changing the number of draws here changes whatever is generated afterwards from the same seed.
QList<TDemoRemedy> MakeDemoRemedies(QRandomGenerator& ARandom, int ACount)
{
    QList<TDemoRemedy> Stock;
    QSet<QString> Names;
    QSet<QString> Abbs;
    // Adds one remedy to the stock, or does nothing if the name is already there. AAbb is taken by
    // value because it may be rewritten below.
    auto AddRemedy = [&](const QString& AName, QString AAbb, const QString& APoly) {
        if (Names.contains(AName))
            return;
        // Abbreviations stay unique: lengthen the stem until it is free.
        const QString Base = AAbb.chopped(1);
        // The number is put after the original stem, not after the previous attempt: a second
        // "Acon." would become "Acon1." and a third "Acon2.".
        for (int Extra = 1; Abbs.contains(AAbb); ++Extra)
            AAbb = Base + QString::number(Extra) + QLatin1Char('.');
        Names.insert(AName);
        Abbs.insert(AAbb);
        // The id stays 0 until the shuffle is done.
        Stock.append({0, AName, AAbb, APoly});
    };
    // First, so that the well-known abbreviations are claimed before anything else can take them.
    for (const TNamedRemedy& R : NamedRemedies)
        AddRemedy(QString::fromUtf8(R.Name), QString::fromUtf8(R.Abb), R.Polychrest ? QStringLiteral("1") : QStringLiteral("0"));
    // A salt gets an empty Poly instead of "0" when the stock size before it is a multiple of 7.
    // With 100 named remedies in place, "Kali carbonicum" is added at size 100 and gets "0", and
    // "Kali bromatum" at size 105 is the first with an empty one. The texts treat both alike,
    // since only "1" is tested there.
    for (const TSaltBase& Base : SaltBases)
        for (const TSaltAcid& Acid : SaltAcids)
            AddRemedy(QStringLiteral("%1 %2%3").arg(QLatin1String(Base.Name), QLatin1String(Acid.Stem),
                                                   QLatin1String(Base.Feminine ? "a" : "um")),
                      QStringLiteral("%1-%2.").arg(QLatin1String(Base.Abb), QLatin1String(Acid.Abb)),
                      Stock.size() % 7 == 0 ? QString() : QStringLiteral("0"));
    // The epithet is the outer loop, so a small stock spreads over many genera instead of
    // exhausting one. With ACount 300 there is room for 46 plants: all 40 genera with "alba", then
    // "Achillea nigra" to "Angelica nigra".
    for (const char* Epithet : Epithets) {
        for (const char* Genus : Genera) {
            // Leaves only the inner loop. The outer one goes on to the next epithet, where the
            // same test ends it at once, so nothing more is added.
            if (Stock.size() >= ACount)
                break;
            // Four letters of the genus and two of the epithet form the abbreviation: "Achillea
            // alba" becomes "Achi-al.".
            const QString G = QString::fromUtf8(Genus);
            const QString E = QString::fromUtf8(Epithet);
            AddRemedy(G + QLatin1Char(' ') + E, G.left(4) + QLatin1Char('-') + E.left(2) + QLatin1Char('.'),
                      QStringLiteral("0"));
        }
    }
    // Ids in random order, so that id order and name order differ; now and then an id is
    // left out.
    for (qsizetype I = Stock.size() - 1; I > 0; --I)
        Stock.swapItemsAt(I, ARandom.bounded(static_cast<quint32>(I + 1)));
    // Ids are given after the shuffle and rise along the list, so the result is in id order while
    // the names are mixed.
    int32_t Id = 0;
    for (TDemoRemedy& R : Stock) {
        // A step of 2, about once in 25, leaves a gap such as 1, 2, 4. Ids stay positive and
        // unique either way.
        Id += ARandom.bounded(25) == 0 ? 2 : 1;
        R.RemId = Id;
    }
    return Stock;
}

// ARemedies must hold at least one remedy, because AnyRemedy indexes it without a check. Texts
// share the one generator, so the order in which they are requested is part of what a seed
// reproduces.
TDemoTextWriter::TDemoTextWriter(QRandomGenerator& ARandom, const QList<TDemoRemedy>& ARemedies, TDemoTextLength ALength)
    : FRandom(ARandom), FRemedies(ARemedies), FLength(ALength)
{
}

// The titles a caller can pass back to ChapterText. They must arrive there unchanged for the
// abbreviations chapter to be recognised.
QList<QString> TDemoTextWriter::ChapterTitles(TDemoLanguage ALanguage)
{
    QList<QString> Titles;
    for (const char* T : Vocabularies[static_cast<int>(ALanguage)]->ChapterTitles)
        Titles << QString::fromUtf8(T);
    return Titles;
}

// Draws are independent of each other and of the remedy being described, so one text can name the
// same remedy more than once.
const TDemoRemedy& TDemoTextWriter::AnyRemedy()
{
    return FRemedies[FRandom.bounded(static_cast<quint32>(FRemedies.size()))];
}

// Draws a symptom of the section and keeps its index in FSymptom, from which {S2} picks a
// different one. FLanguage must be set before.
const char* TDemoTextWriter::SymptomOf(int ASection)
{
    const auto& Symptoms = Vocabularies[FLanguage]->Sections[ASection].Symptoms;
    FSymptom = FRandom.bounded(static_cast<quint32>(Symptoms.size()));
    return Symptoms[FSymptom];
}

// Appends ATemplate to AOut with its placeholders filled in. Language, section and remedy come
// from FLanguage, FSection and FRemedy, which the caller sets first. Values are drawn in the order
// the placeholders stand in the template, so rewording a template can change the rest of a seed's
// output.
void TDemoTextWriter::Expand(QByteArray& AOut, const char* ATemplate, bool ACapitalise)
{
    const TVocabulary& V = *Vocabularies[FLanguage];
    // What was in AOut before belongs to earlier sentences; the period clean-up and the capital
    // below apply only from here on.
    const qsizetype Start = AOut.size();
    for (const char* P = ATemplate; *P; ++P) {
        if (*P != '{') {
            AOut.append(*P);
            continue;
        }
        // Looks for the closing brace, but not past the end of the template.
        const char* End = P + 1;
        while (*End && *End != '}')
            ++End;
        const QByteArray Key(P + 1, End - P - 1);
        // The loop's ++P then steps over the brace. Without a closing brace End is on the
        // terminating zero, and stopping one before it lets ++P land on the zero and end the loop
        // instead of running past it.
        P = *End ? End : End - 1;
        if (Key == "S") {
            AOut.append(SymptomOf(FSection));
        } else if (Key == "S2") {
            // Another symptom than the one just written, when the section has more than one.
            const auto& Symptoms = V.Sections[FSection].Symptoms;
            const auto Size = static_cast<quint32>(Symptoms.size());
            // Moves 1 to Size - 1 places round the list and so cannot return to the same index.
            // With four symptoms and FSymptom 3, the draw 0, 1 or 2 gives index 0, 1 or 2. This
            // needs {S} earlier in the template; with a single symptom that one is repeated.
            FSymptom = Size > 1 ? (FSymptom + 1 + FRandom.bounded(Size - 1)) % Size : 0;
            AOut.append(Symptoms[FSymptom]);
        } else if (Key == "Q") {
            // An empty list adds nothing and takes no draw.
            AOut.append(V.Qualifiers.empty() ? "" : PickFrom(FRandom, V.Qualifiers));
        } else if (Key == "M") {
            // Two modalities in three are aggravations. The prefix belongs to the branch, so an
            // item cannot appear with the wrong one.
            if (FRandom.bounded(3) < 2)
                AOut.append(V.WorsePrefix).append(PickFrom(FRandom, V.Worse));
            else
                AOut.append(V.BetterPrefix).append(PickFrom(FRandom, V.Better));
        } else if (Key == "T") {
            AOut.append(PickFrom(FRandom, V.Times));
        } else if (Key == "L") {
            AOut.append(PickFrom(FRandom, V.Similes));
        } else if (Key == "O") {
            // The index is kept for {O2}, which has to follow {O} in the template.
            FOrgan = FRandom.bounded(static_cast<quint32>(V.Organs.size()));
            AOut.append(V.Organs[FOrgan]);
        } else if (Key == "O2") {
            // The same step round the list as for {S2}: with eight organs and FOrgan 7, the draws
            // 0 to 6 give the indexes 0 to 6.
            FOrgan = (FOrgan + 1 + FRandom.bounded(static_cast<quint32>(V.Organs.size() - 1))) % V.Organs.size();
            AOut.append(V.Organs[FOrgan]);
        } else if (Key == "D") {
            AOut.append(PickFrom(FRandom, V.Doctors));
        } else if (Key == "N") {
            AOut.append(QByteArray::number(Bounded(3, 40)));
        } else if (Key.startsWith('R')) {
            // Takes {R}, {R2}, {R3} and {R4} alike, the digits only keeping the templates
            // readable. A new placeholder starting with R has to be tested before this branch. The
            // abbreviation brings its own period, so "compare {R}." first yields "compare Acon..",
            // which the clean-up below reduces to "compare Acon.".
            AOut.append(AnyRemedy().Abb.toUtf8());
        } else if (Key == "NAME" && FRemedy) {
            // Needs a remedy: in chapter texts FRemedy is null, and {NAME} and {ABB} would fall
            // through to the last branch and stay as written.
            AOut.append(FRemedy->Name.toUtf8());
        } else if (Key == "ABB" && FRemedy) {
            AOut.append(FRemedy->Abb.toUtf8());
        } else {
            // This is how {BOOK} passes through to ChapterText, which knows the title. A misspelt
            // placeholder shows up in the text in the same way.
            AOut.append('{').append(Key).append('}');  // left for the caller
        }
    }
    // An abbreviation at the end of a sentence carries its period only once.
    for (qsizetype I = AOut.indexOf("..", Start); I >= 0; I = AOut.indexOf("..", I))
        AOut.remove(I, 1);
    // Done last, because the first letter often comes from a placeholder. Removing periods
    // happened only from Start on, so Start is still valid.
    if (ACapitalise)
        CapitaliseAt(AOut, Start);
}

// Turns on the extra clause that Sentence appends, or turns it off when AVocabulary is null. Only
// the pointer is stored, so the vocabulary must outlive the texts written with it. The two limits
// set how many words a clause is asked for.
void TDemoTextWriter::UseVocabulary(const TDemoVocabulary* AVocabulary, int AMinWords, int AMaxWords)
{
    FVocabulary = AVocabulary;
    FClauseMin = AMinWords;
    FClauseMax = AMaxWords;
}

// Expands a template as a full sentence and, with a vocabulary set, lengthens it: "Nausea at
// night." becomes "Nausea at night, ... ." with drawn words in the gap. Templates ending in "{R}."
// are left alone because their last period is also the abbreviation's, and chopping it would leave
// "compare Acon, ...".
void TDemoTextWriter::Sentence(QByteArray& AOut, const char* ATemplate)
{
    Expand(AOut, ATemplate, true);
    // The clause goes before the period, except after a remedy abbreviation, which keeps its own.
    if (FVocabulary && AOut.endsWith('.') && !QByteArray(ATemplate).endsWith("{R}.")) {
        // The period is removed first and written again after the words, so the sentence ends with
        // one period.
        AOut.chop(1);
        AOut.append(", ");
        FVocabulary->AppendWords(AOut, FRandom, static_cast<TDemoLanguage>(FLanguage), Bounded(FClauseMin, FClauseMax));
        AOut.append('.');
    }
}

// Writes one complete HTML page for a remedy: introduction, sections, modalities, relationships.
// Expand reads the language, remedy and section from members, so they are set here before any
// sentence is written. Each random decision is taken in page order, and an added or moved draw
// changes the rest of the page and the pages after it.
QByteArray TDemoTextWriter::RemedyText(const TDemoBookStyle& AStyle, const TDemoRemedy& ARemedy)
{
    FLanguage = static_cast<int>(AStyle.Language);
    FRemedy = &ARemedy;
    const TVocabulary& V = *Vocabularies[FLanguage];
    const QByteArray Name = ARemedy.Name.toUtf8();

    QByteArray Out;
    Out.reserve(4096);
    Out.append("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>")
        .append(Name)
        .append("</title>");
    // The introduction has the class "intro" with or without this sheet; the sheet only decides
    // whether the class has a visible effect.
    if (AStyle.StyleSheet)
        Out.append("<style type=\"text/css\">h2 { font-weight: bold; } p.intro { font-style: italic; }</style>");
    Out.append("</head>\n<body>\n<h1>").append(AStyle.RunInHeadings ? Name.toUpper() : Name).append("</h1>\n");

    // Introduction.
    Out.append("<p class=\"intro\">");
    // Makes the section defined for introductions that use {S}, which would then speak of the
    // mind. The present ones do not use it.
    FSection = 0;
    const int IntroCount = Bounded(1, 2);
    // Further introduction sentences take the templates following this one, wrapping at the end,
    // so two sentences do not come from the same template.
    const quint32 FirstIntro = FRandom.bounded(static_cast<quint32>(V.IntroTemplates.size()));
    for (int I = 0; I < IntroCount; ++I) {
        if (I > 0)
            Out.append(' ');
        Sentence(Out, V.IntroTemplates[(FirstIntro + I) % V.IntroTemplates.size()]);
    }
    // Both "0" and an empty Poly fail this test.
    if (ARemedy.Poly == QLatin1String("1"))
        Out.append(' ').append(PickFrom(FRandom, V.PolychrestIntro));
    Out.append("</p>\n");

    // Mind, some of the body-system sections in schema order, Generalities.
    const int Last = static_cast<int>(V.Sections.size()) - 1;
    // The first section is in the list from the start, and the loop below does not consider it
    // again.
    std::vector<int> Sections{0};
    // A target and not an exact number. Each section between the first and the last is drawn on
    // its own with the chance Wanted / (Last - 1); with 21 sections and Wanted 5 that is 5 in 19
    // for each, about five on average. From 19 upwards all of them are taken.
    const int Wanted = Bounded(FLength.MinSections, FLength.MaxSections);
    for (int S = 1; S < Last; ++S)
        if (static_cast<int>(FRandom.bounded(Last - 1)) < Wanted)
            Sections.push_back(S);
    // The loop stops before Last, so this section is added exactly once and ends the list.
    Sections.push_back(Last);

    for (int Section : Sections) {
        // Has to precede the sentences, whose {S} and {S2} draw from this section.
        FSection = Section;
        const char* Heading = V.Sections[Section].Heading;
        const int Count = Bounded(FLength.MinSentences, FLength.MaxSentences);
        // Both forms leave a paragraph open, which the code after the sentences closes. In the
        // run-in form the heading is the paragraph's bold beginning, so the text has to follow on
        // the same line.
        if (AStyle.RunInHeadings)
            Out.append("<p><b>").append(Heading).append(".</b> ");
        else
            Out.append("<h2>").append(Heading).append("</h2>\n<p>");
        // About one section in four becomes a list.
        if (FRandom.bounded(4) == 0) {
            // A list of symptoms, one a line, without sentence ends.
            const auto& Symptoms = V.Sections[Section].Symptoms;
            // Capped at the number of symptoms so that none is repeated: with Count 5 and three
            // symptoms, three lines are written.
            const int Lines = std::min(Count + 1, static_cast<int>(Symptoms.size()));
            // The list starts at a random symptom and wraps round, which keeps neighbours together
            // but varies the beginning.
            const quint32 First = FRandom.bounded(static_cast<quint32>(Symptoms.size()));
            for (int I = 0; I < Lines; ++I) {
                if (I > 0)
                    Out.append("<br>\n");
                // Taken for each line, after the line break, so that the capital falls on this
                // symptom.
                const qsizetype Start = Out.size();
                Out.append(Symptoms[(First + I) % Symptoms.size()]);
                CapitaliseAt(Out, Start);
            }
        } else {
            for (int I = 0; I < Count; ++I) {
                // Outside the run-in form a new paragraph begins before the fourth sentence, the
                // seventh and so on (I = 3, 6). Run-in sections stay in one paragraph because the
                // heading is part of it.
                if (I > 0)
                    Out.append(I % 3 == 0 && !AStyle.RunInHeadings ? "</p>\n<p>" : " ");
                Sentence(Out, PickFrom(FRandom, V.SentenceTemplates));
            }
        }
        Out.append("</p>\n");
    }

    // Modalities as a two-line list, then the relationships.
    auto Items = [this](const std::vector<const char*>& AList, int ACount) {
        QByteArray Text;
        // Items follow one another in the list from this place on, with wrapping. As no more are
        // taken than the list holds, none appears twice.
        const quint32 First = FRandom.bounded(static_cast<quint32>(AList.size()));
        // The second condition is the cap for lists shorter than ACount.
        for (int I = 0; I < ACount && I < static_cast<int>(AList.size()); ++I) {
            if (I > 0)
                Text.append("; ");
            Text.append(AList[(First + I) % AList.size()]);
        }
        return Text;
    };
    // Follows the heading form of the other sections. The run-in form adds a line break, so that
    // the two labelled lines stand below the heading.
    if (AStyle.RunInHeadings)
        Out.append("<p><b>").append(V.ModalitiesHeading).append(".</b><br>\n");
    else
        Out.append("<h2>").append(V.ModalitiesHeading).append("</h2>\n<p>");
    // The items are joined by "; " without prefixes, since the label already says worse or better.
    // The period and line break come from here, not from the items.
    Out.append(V.WorseLabel).append(": ").append(Items(V.Worse, Bounded(1, 3))).append(".<br>\n");
    Out.append(V.BetterLabel).append(": ").append(Items(V.Better, Bounded(1, 2))).append(".</p>\n<p>");
    // Called directly and not through Sentence, so no clause is added to the references. Each
    // abbreviation before a period in this line relies on Expand to merge the two periods.
    Expand(Out, V.Relationship, false);
    Out.append("</p>\n</body>\n</html>\n");

    // English is tested first, so no draw is spent on it. About two in three of the other texts
    // get references, all of one kind within a text.
    if (AStyle.Language != TDemoLanguage::English && FRandom.bounded(3) != 0)
        UseCharacterReferences(Out, AStyle.Language, static_cast<int>(FRandom.bounded(2)));
    // The pointer refers to the caller's remedy and must not be kept beyond this call.
    FRemedy = nullptr;
    return Out;
}

// Writes one chapter page. It has two forms: the abbreviations chapter prints a fixed list, and
// the others are put together from ChapterSentences with random paragraph lengths. Clauses from
// UseVocabulary do not appear here, because sentences go straight through Expand.
QByteArray TDemoTextWriter::ChapterText(const TDemoBookStyle& AStyle, const QString& ATitle, const QString& ABookTitle)
{
    FLanguage = static_cast<int>(AStyle.Language);
    FRemedy = nullptr;
    const TVocabulary& V = *Vocabularies[FLanguage];
    // Titles come from the caller as plain text, unlike the vocabulary, which is already HTML, so
    // only they are escaped.
    const QByteArray Title = DemoHtmlEscape(ATitle);
    const QByteArray Book = DemoHtmlEscape(ABookTitle);

    QByteArray Out;
    Out.append("<html><head><title>").append(Title).append("</title></head>\n<body>\n<h1>").append(Title).append("</h1>\n");
    // Compares the unescaped title, as ChapterTitles returns it.
    if (ATitle == QString::fromUtf8(V.AbbreviationsTitle)) {
        Out.append("<p>");
        // The break goes before each line but the first, so none is left at the end of the
        // paragraph.
        for (size_t I = 0; I < V.AbbreviationLines.size(); ++I)
            Out.append(I ? "<br>\n" : "").append(V.AbbreviationLines[I]);
        Out.append("</p>\n");
    } else {
        // The chapter's sentences run through the stock from a random place, each once.
        const auto Stock = static_cast<quint32>(V.ChapterSentences.size());
        // Next only counts up and is reduced by the stock size at each use: starting at 5 with 7
        // sentences, the order is 5, 6, 0, 1 and so on.
        quint32 Next = FRandom.bounded(Stock);
        // Counts the unused sentences. Both loops stop at 0, which prevents a second round through
        // the stock and also an empty paragraph, since "<p>" is written only while a sentence is
        // left.
        int Left = static_cast<int>(Stock);
        const int Paragraphs = Bounded(2, 4);
        for (int P = 0; P < Paragraphs && Left > 0; ++P) {
            Out.append("<p>");
            const int Sentences = Bounded(1, 3);
            for (int S = 0; S < Sentences && Left > 0; ++S, --Left) {
                if (S > 0)
                    Out.append(' ');
                // A buffer of its own, so that the replacement of {BOOK} searches just this
                // sentence. The title goes in after Expand, which would otherwise shorten double
                // periods or treat braces within it as placeholders.
                QByteArray Text;
                Expand(Text, V.ChapterSentences[Next++ % Stock], true);
                Out.append(Text.replace("{BOOK}", Book));
            }
            Out.append("</p>\n");
        }
    }
    Out.append("</body>\n</html>\n");
    // About half of the chapters in German and French. This also changes the title in the head and
    // the heading, which is why the comparison above uses ATitle and not the output.
    if (AStyle.Language != TDemoLanguage::English && FRandom.bounded(2) == 0)
        UseCharacterReferences(Out, AStyle.Language, static_cast<int>(FRandom.bounded(2)));
    return Out;
}

// Counts runs of letters in the body without building a parsed document: "<body><p>Dry cough at
// 3</p>" gives 3, because digits do not form words. Tags, character references, hyphens and
// apostrophes all end a word, so "Ant-c." counts as two.
qint64 CountDemoWords(const QByteArray& AHtml)
{
    // Starting at the body keeps the title and the style sheet out of the count. The search is
    // case-sensitive, and a text without "<body" counts as 0.
    qsizetype I = AHtml.indexOf("<body");
    if (I < 0)
        return 0;
    const qsizetype End = AHtml.size();
    qint64 Words = 0;
    bool InWord = false;
    while (I < End) {
        const auto C = static_cast<unsigned char>(AHtml[I]);
        if (C == '<') {
            InWord = false;
            // Stops on ">", which the step at the end of the loop passes. An unclosed tag runs to
            // the end of the text and ends the count.
            while (I < End && AHtml[I] != '>')
                ++I;
        } else if (C == '&') {
            InWord = false;
            // A reference is skipped as a whole if its semicolon is at most 10 bytes away:
            // "&eacute;" has it at 7. Otherwise only the "&" is passed and the letters after it
            // count as usual. A reference inside a word splits it, so "fr&eacute;quent" gives two
            // words, while the same word with UTF-8 letters gives one.
            const qsizetype Semi = AHtml.indexOf(';', I);
            if (Semi > I && Semi - I <= 10)
                I = Semi;
        } else if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C >= 0x80) {
            // Counts at the first letter of a run. Bytes from 0x80 up are taken as letters, which
            // keeps a word with UTF-8 accents in one piece.
            if (!InWord)
                ++Words;
            InWord = true;
        } else {
            InWord = false;
        }
        // Shared by all branches: it steps over the letter, the ">" or the ";" on which the branch
        // stopped.
        ++I;
    }
    return Words;
}

// Escapes "&", "<", ">" and the double quote, then encodes as UTF-8 for the byte arrays the pages
// are built in. Apply it once and to plain text only; a second pass would turn "&amp;" into
// "&amp;amp;".
QByteArray DemoHtmlEscape(const QString& AText)
{
    return AText.toHtmlEscaped().toUtf8();
}
