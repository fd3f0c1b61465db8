/*
 * Saves result pages as XML and rebuilds pages from such a file. Saving ends in
 * WriteSearchResults, which completes the trees and unit lists first and then has WritePage emit
 * one element per page. Loading has two stages: TResultFileReader turns the whole file into plain
 * TFileTab values, then LoadSearchResults creates a page per tab while TPageFiller looks up
 * captions, sort keys and packages in the loaded catalog. Malformed XML is therefore reported
 * before any page exists. A bad node value is kept in its tab and raised after that tab's page has
 * been filled as far as it was read.
 */
#include "results/ResultFile.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"
#include "results/ResultDisplay.h"
#include "results/ResultPageList.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"
#include "results/SearchResultTree.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdint>

namespace {

// The file dialogs' filter, in the window's language.
QString FileFilter()
{
    //: the file dialog's filter: "(*.mms)" stays as it is
    return QCoreApplication::translate("ResultFile", "MM search results (*.mms)");
}

// TPageFiller::Boolean reads these two words back in any letter case, and whole numbers as well.
QString XmlBoolText(bool AValue)
{
    return AValue ? QStringLiteral("true") : QStringLiteral("false");
}

// ---- Writing ---------------------------------------------------------------------------

void WriteNodeAttributes(QXmlStreamWriter& AXml, const TMMTreeNodeData& AData)
{
    // An id of -1 means "none" and is left out; ReadNode starts from -1, so an absent attribute
    // gives the same value back.
    if (AData.RemId != -1)
        AXml.writeAttribute(QStringLiteral("fid"), QString::number(AData.RemId));
    if (AData.LibId != -1)
        AXml.writeAttribute(QStringLiteral("lid"), QString::number(AData.LibId));
    // The two flags are written just when set. ReadNode takes a missing attribute, or a text other
    // than "1", as false.
    if (AData.IsRemedy)
        AXml.writeAttribute(QStringLiteral("isr"), QStringLiteral("1"));
    if (AData.HasTitle)
        AXml.writeAttribute(QStringLiteral("isf"), QStringLiteral("1"));
    // Library ids repeat across packages: the package of a library node or hit is kept so
    // that it opens in the same package again.
    if (AData.LibId != -1 && AData.MMId >= 1)
        AXml.writeAttribute(QStringLiteral("mmid"), QString::number(AData.MMId));
}

// Writes the tree as it stands: the children and unit lists must have been made before, which
// WriteSearchResults does for each page. Nothing here computes them.
void WritePage(const TSearchParts& AParts, QXmlStreamWriter& AXml, const TAdvMMSRData& APage)
{
    const TSearchSettings& Settings = APage.Settings;
    const TParsedQuery& Data = APage.Query;
    AXml.writeStartElement(QStringLiteral("mmstab"));
    AXml.writeAttribute(QStringLiteral("searchstr"), APage.SearchStr);
    AXml.writeAttribute(QStringLiteral("fullview"), APage.FullView ? QStringLiteral("1") : QStringLiteral("0"));
    AXml.writeAttribute(QStringLiteral("triggerlevels"), QString::number(APage.TriggerLevels));
    AXml.writeAttribute(QStringLiteral("searchmatchtype"), QString::number(Settings.SearchMatchType));
    AXml.writeAttribute(QStringLiteral("nodc"), XmlBoolText(Settings.NODC));
    AXml.writeAttribute(QStringLiteral("sortbyremedy"), XmlBoolText(Settings.SortByRemedy));
    AXml.writeAttribute(QStringLiteral("sortbyrcount"), XmlBoolText(Settings.SortByRecordCount));
    // The time of the search, for the status bar of the page opened again.
    if (APage.ElapsedMs >= 0)
        AXml.writeAttribute(QStringLiteral("elapsedms"), QString::number(APage.ElapsedMs));

    if (Data.HighlightWIDList.Count() > 0) {
        TWordIndex& Words = AParts.WordIndex;
        // Highlighted words are saved as text, because loading looks each one up again in the word
        // list. A word ID leads through the table to an entry, and the entry to the text: with
        // Table.Items(7) equal to 3, word ID 7 is written as List.Strings(3). Table and list must
        // belong to the same diacritics mode, or the entry would name a different word.
        const TIntList& Table = Settings.NODC ? Words.WordListNODC_ID_Table() : Words.WordListDC_ID_Table();
        const TSimpleSortStringList& List = Settings.NODC ? Words.GlobalWordListNODC : Words.GlobalWordListDC;
        for (int I = 0; I < Data.HighlightWIDList.Count(); ++I) {
            const int32_t WordID = Data.HighlightWIDList.Values(I);
            // A word ID outside the table gets entry -1, so one test below covers both a bad ID
            // and a bad entry.
            const int Entry = WordID >= 0 && WordID < Table.Count() ? Table.Items(WordID) : -1;
            if (Entry < 0 || Entry >= List.Count())
                continue;  // a word ID without a word cannot be written
            AXml.writeEmptyElement(QStringLiteral("hword"));
            AXml.writeAttribute(QStringLiteral("text"), List.Strings(Entry));
        }
    }

    for (const auto& Group : APage.SRTree->Root()->Children) {
        AXml.writeStartElement(QStringLiteral("it"));
        WriteNodeAttributes(AXml, Group->Data);
        for (const auto& Hit : Group->Children) {
            AXml.writeStartElement(QStringLiteral("ib"));
            WriteNodeAttributes(AXml, Hit->Data);
            // A hit without a unit list is written without "ix" elements; after loading it has an
            // empty list, since HitData creates one for each hit.
            if (Hit->Data.Owned) {
                const TIntList& Units = *Hit->Data.Owned;
                for (int I = 0; I < Units.Count(); ++I) {
                    AXml.writeEmptyElement(QStringLiteral("ix"));
                    AXml.writeAttribute(QStringLiteral("xd"), QString::number(Units.Items(I)));
                }
            }
            AXml.writeEndElement();
        }
        AXml.writeEndElement();
    }
    AXml.writeEndElement();
}

// ---- Reading ---------------------------------------------------------------------------

// Unit numbers a result file may hold: a sentence or paragraph number (hidden units as their
// negative). No fragment has nearly this many units; a larger value (or the smallest int32,
// whose negative does not exist) is a damaged file.
constexpr int32_t MaxUnitNumber = 1000000;

// The attributes of one node as they stand in the file, not yet compared with the loaded packages.
// The defaults are what an element without attributes means.
struct TFileNode {
    int32_t RemId = -1;
    int32_t LibId = -1;
    int32_t MMId = -1;     // the package written with the node
    bool HasMMId = false;  // the node names its package (mmid): no other package stands in
    bool IsRemedy = false;
    bool HasTitle = false;
};

// One hit as read. Units keeps the file's order and signs, so hidden units are still negative
// here.
struct TFileHit {
    TFileNode Node;
    std::vector<int32_t> Units;
};

// A top-level node with its hits in file order. Whether it is a remedy, a library or "Non-remedy
// text" is decided later, in TPageFiller::GroupData.
struct TFileGroup {
    TFileNode Node;
    std::vector<TFileHit> Hits;
};

// One tab as read: the page attributes as written (read when the page is made, so that a
// bad value fails at the same step as it would while the page is filled), the words, and
// the nodes up to the first bad node value.
struct TFileTab {
    QXmlStreamAttributes Attributes;
    QStringList Words;
    std::vector<TFileGroup> Groups;
    // The first bad node value, empty while there is none. Once set, ReadTab takes no more nodes
    // for this tab, and LoadSearchResults raises the text after filling the page.
    QString NodeError;
};

// Parses a result file into plain values without touching pages or packages. XML errors and an
// unreadable file are thrown from Read; a bad node value is recorded in its tab instead, so that
// reading can go on to the end of the file.
class TResultFileReader {
public:
    explicit TResultFileReader(const QString& AFileName) : FFileName(AFileName) {}

    // The whole file, or EFileError naming it.
    std::vector<TFileTab> Read()
    {
        QFile File(FFileName);
        if (!File.open(QIODevice::ReadOnly))
            throw EFileError(QCoreApplication::translate("ResultFile", "Cannot open result file \"%1\": %2")
                                 .arg(FFileName, File.errorString()));
        QXmlStreamReader Xml(&File);
        std::vector<TFileTab> Tabs;
        // The first start element is the root; each element directly below it is read as one tab.
        // An empty file gives no root, and the XML reader then reports an error that is thrown
        // below.
        if (Xml.readNextStartElement()) {
            while (Xml.readNextStartElement())
                Tabs.push_back(ReadTab(Xml));
        }
        // The loops above stop at the end of the root element. Reading on to the end of the
        // document also brings up errors that come after it.
        while (!Xml.atEnd() && !Xml.hasError())
            Xml.readNext();
        if (Xml.hasError())
            //: %2 the XML reader's reason
            throw EFileError(QCoreApplication::translate(
                                 "ResultFile", "Result file \"%1\" is not a valid result file: %2 (line %3, column %4)")
                                 .arg(FFileName, Xml.errorString())
                                 .arg(Xml.lineNumber())
                                 .arg(Xml.columnNumber()));
        return Tabs;
    }

private:
    // Reads one tab with the reader standing on its start element and leaves it at the matching
    // end. Each nested loop must consume its child elements completely, through an inner loop or
    // skipCurrentElement; otherwise the next readNextStartElement would descend into a child
    // instead of moving to its sibling.
    TFileTab ReadTab(QXmlStreamReader& AXml)
    {
        TFileTab Tab;
        Tab.Attributes = AXml.attributes();
        while (AXml.readNextStartElement()) {
            // Words are tested before NodeError, so words that follow a bad node are still
            // collected.
            if (AXml.name() == QLatin1String("hword")) {
                if (AXml.attributes().hasAttribute(QLatin1String("text")))
                    Tab.Words << AXml.attributes().value(QLatin1String("text")).toString();
                AXml.skipCurrentElement();
                continue;
            }
            // After the first bad node value the remaining groups are passed over but still
            // parsed, so an XML error further on is still found.
            if (!Tab.NodeError.isEmpty()) {
                AXml.skipCurrentElement();
                continue;
            }
            TFileGroup Group;
            Group.Node = ReadNode(AXml, Tab.NodeError);
            // Remembers whether the group's own attributes were good. A later error in one of its
            // hits also sets NodeError, but must not drop the group and the hits already read.
            const bool GroupRead = Tab.NodeError.isEmpty();
            while (AXml.readNextStartElement()) {
                if (!Tab.NodeError.isEmpty()) {
                    AXml.skipCurrentElement();
                    continue;
                }
                TFileHit Hit;
                Hit.Node = ReadNode(AXml, Tab.NodeError);
                // Same distinction one level down: with the units 3, "x", 5 the hit is kept with
                // unit 3 alone, "x" becomes the tab's error, and 5 is no longer read. A hit whose
                // own attributes are bad is left out.
                const bool HitRead = Tab.NodeError.isEmpty();
                while (AXml.readNextStartElement()) {
                    if (Tab.NodeError.isEmpty()) {
                        int32_t Unit = 0;
                        if (Number(AXml.attributes(), QStringLiteral("xd"), Unit, Tab.NodeError)) {
                            // Both bounds are compared directly, without taking the absolute
                            // value, which would overflow for the smallest int32. The bounds
                            // themselves are accepted.
                            if (Unit < -MaxUnitNumber || Unit > MaxUnitNumber)
                                Tab.NodeError = QCoreApplication::translate("ResultFile",
                                                                            "the unit number %1 lies outside -%2 to %2")
                                                    .arg(Unit)
                                                    .arg(MaxUnitNumber);
                            else
                                Hit.Units.push_back(Unit);
                        }
                    }
                    AXml.skipCurrentElement();
                }
                if (HitRead)
                    Group.Hits.push_back(std::move(Hit));
            }
            if (GroupRead)
                Tab.Groups.push_back(std::move(Group));
        }
        return Tab;
    }

    // An element's node attributes; an absent fid or lid is -1.
    static TFileNode ReadNode(QXmlStreamReader& AXml, QString& AError)
    {
        const QXmlStreamAttributes Attributes = AXml.attributes();
        TFileNode Node;
        if (Attributes.hasAttribute(QLatin1String("fid")))
            Number(Attributes, QStringLiteral("fid"), Node.RemId, AError);
        if (Attributes.hasAttribute(QLatin1String("lid")))
            Number(Attributes, QStringLiteral("lid"), Node.LibId, AError);
        // HasMMId becomes true when the attribute is present and a number, even one that fits no
        // loaded package. That keeps the package search of PackageOfTitle and PackageOfFragment
        // from replacing a package that the file names.
        if (Attributes.hasAttribute(QLatin1String("mmid")))
            Node.HasMMId = Number(Attributes, QStringLiteral("mmid"), Node.MMId, AError);
        Node.IsRemedy = Attributes.value(QLatin1String("isr")).trimmed() == QLatin1String("1");
        Node.HasTitle = Attributes.value(QLatin1String("isf")).trimmed() == QLatin1String("1");
        return Node;
    }

    // Parses one attribute as a whole number. On failure AValue keeps what it had, and AError is
    // set just when it is still empty, so the first error of a tab is the one reported. Numbers
    // beyond the int range, such as 3000000000, fail in toInt like any other bad text.
    static bool Number(const QXmlStreamAttributes& AAttributes, const QString& AName, int32_t& AValue, QString& AError)
    {
        bool Ok = false;
        const QStringView Text = AAttributes.value(AName);
        const int Value = Text.trimmed().toInt(&Ok);
        if (!Ok) {
            if (AError.isEmpty())
                AError = QCoreApplication::translate("ResultFile", "the value \"%1\" of %2 is not a whole number")
                             .arg(Text.toString(), AName);
            return false;
        }
        AValue = Value;
        return true;
    }

    QString FFileName;
};

// Makes the nodes of one loaded page: captions and package numbers from the loaded packages.
class TPageFiller {
public:
    // Keeps a reference to the catalog, which must outlive the filler. The tab number counts from
    // 1 and serves the error texts.
    TPageFiller(const TPackageCatalog& ACatalog, const QString& AFileName, int ATabNumber)
        : FCatalog(ACatalog), FFileName(AFileName), FTabNumber(ATabNumber)
    {
    }

    // Does not return, so Boolean and Integer can go on after a call to it as if the value were
    // good.
    [[noreturn]] void Fail(const QString& AWhat) const
    {
        //: %3 what is wrong, a clause translated where it is found ("fid is missing")
        throw EFileError(QCoreApplication::translate("ResultFile", "Result file \"%1\", tab %2: %3")
                             .arg(FFileName)
                             .arg(FTabNumber)
                             .arg(AWhat));
    }

    // An absent attribute gives the default, but a present one must be readable: "TRUE" and "2"
    // are true, "0" is false, and an empty text raises the error.
    bool Boolean(const QXmlStreamAttributes& AAttributes, const QString& AName, bool ADefault) const
    {
        if (!AAttributes.hasAttribute(AName))
            return ADefault;
        const QString Text = AAttributes.value(AName).trimmed().toString();
        if (Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool Ok = false;
        const int Value = Text.toInt(&Ok);
        if (!Ok)
            Fail(QCoreApplication::translate("ResultFile", "the value \"%1\" of %2 is not a Boolean").arg(Text, AName));
        return Value != 0;
    }

    // Has no default: a missing attribute is an error. Callers with an optional value test
    // hasAttribute first.
    int Integer(const QXmlStreamAttributes& AAttributes, const QString& AName) const
    {
        if (!AAttributes.hasAttribute(AName))
            //: %1 the name of an attribute of the result file
            Fail(QCoreApplication::translate("ResultFile", "%1 is missing").arg(AName));
        bool Ok = false;
        const QString Text = AAttributes.value(AName).trimmed().toString();
        const int Value = Text.toInt(&Ok);
        if (!Ok)
            Fail(QCoreApplication::translate("ResultFile", "the value \"%1\" of %2 is not a whole number")
                     .arg(Text, AName));
        return Value;
    }

    // Remedy ids are indexes into the long name list, so the range test tells remedies from other
    // fragments and also guards the list access in RemedyNode.
    bool IsRemedy(int ARemId) const { return ARemId >= 0 && ARemId < FCatalog.GlobalRemedyLongNameList.size(); }

    // Chooses the kind of a top-level node from its ids. No id at all is "Non-remedy text", a
    // library id alone is a library, and a fragment id is a remedy if the catalog has it. A
    // fragment id that is not a remedy falls back to "Non-remedy text" and loses both ids, so the
    // node looks like one saved without them.
    TMMTreeNodeData GroupData(const TFileNode& ANode) const
    {
        TMMTreeNodeData Data = NodeData(ANode);
        if (Data.RemId == -1 && Data.LibId == -1) {
            Data.Caption = TSearchResultTree::NonRemedyCaption();
        } else if (Data.RemId == -1) {
            LibraryNode(Data, ANode);
        } else if (!IsRemedy(Data.RemId)) {
            Data.Caption = TSearchResultTree::NonRemedyCaption();
            Data.RemId = -1;
            Data.LibId = -1;
        } else {
            RemedyNode(Data);
        }
        return Data;
    }

    // Builds a hit from its ids, and the page's grouping decides what names it. Under remedies the
    // hit is captioned by its library; under libraries it is captioned by its remedy or, for other
    // text, by the fragment's title. ASortByRemedy must therefore be the value the page was
    // created with.
    TMMTreeNodeData HitData(const TFileHit& AHit, bool ASortByRemedy) const
    {
        TMMTreeNodeData Data = NodeData(AHit.Node);
        Data.MMId = 1;
        // The list is created even for a hit without units, so a loaded hit has a list of its own.
        // The units keep the file's order.
        Data.Owned = std::make_unique<TIntList>();
        for (const int32_t Unit : AHit.Units)
            Data.Owned->Add(Unit);
        if (ASortByRemedy) {
            // LibraryNode sets LibId to -1 when the library is not found. The test below relies on
            // that to avoid asking for a fragment title with package -1.
            LibraryNode(Data, AHit.Node);
            // A chapter under "Non-remedy text" is named as the search named it: its library,
            // then its title.
            if (Data.LibId != -1 && !IsRemedy(Data.RemId) && Data.RemId >= 0)
                Data.Caption += QStringLiteral(" - ") + FCatalog.GetFragmentTitle(Data.MMId, Data.RemId);
        } else if (IsRemedy(Data.RemId)) {
            // The package is searched by library here, because a remedy's name does not depend on
            // a package. The remedy caption is set even when the library is gone.
            Data.MMId = PackageOfTitle(Data.LibId, AHit.Node);
            // Without its library the hit cannot be shown; it is left without one.
            if (Data.MMId == -1)
                Data.LibId = -1;
            RemedyNode(Data);
        } else {
            Data.MMId = PackageOfFragment(Data.RemId, AHit.Node);
            // Without a package the fragment has no title, so its id is cleared along with the
            // caption lookup; LibId stays as read.
            if (Data.MMId == -1) {
                Data.RemId = -1;
                Data.Caption = TSearchResultTree::MissingTitleCaption();
            } else {
                Data.Caption = FCatalog.GetFragmentTitle(Data.MMId, Data.RemId);
            }
        }
        return Data;
    }

private:
    // Copies what the file states. Caption, sort key and package are left to the callers.
    static TMMTreeNodeData NodeData(const TFileNode& ANode)
    {
        TMMTreeNodeData Data;
        Data.RemId = ANode.RemId;
        Data.LibId = ANode.LibId;
        Data.IsRemedy = ANode.IsRemedy;
        Data.HasTitle = ANode.HasTitle;
        return Data;
    }

    // The package written with the node when it still has that library (or fragment); -1
    // when the node names a package that does not (another package's library of the same
    // number is another book). Only a node without a package (a file written before mmid was
    // kept) takes the first (last) package that has one.
    int PackageOfTitle(int ALibId, const TFileNode& ANode) const
    {
        if (!ANode.HasMMId)
            return FindPackageOfTitle(FCatalog, ALibId);
        const int MMId = ANode.MMId;
        // Package numbers start at 1 while the list starts at 0, so package 3 is entry 2. The
        // range tests come first because MMId and ALibId come straight from the file; an empty
        // slot or an empty caption counts as "not there".
        if (MMId >= 1 && static_cast<size_t>(MMId) <= FCatalog.GlobalLibrariesList.size() && ALibId >= 0) {
            const TSimpleSortStringList* Libraries = FCatalog.GlobalLibrariesList[static_cast<size_t>(MMId) - 1].get();
            if (Libraries && ALibId < Libraries->Count() && !Libraries->Strings(ALibId).isEmpty())
                return MMId;
        }
        return -1;
    }

    int PackageOfFragment(int AFragId, const TFileNode& ANode) const
    {
        if (!ANode.HasMMId)
            return FindPackageOfFragment(FCatalog, AFragId);
        const int MMId = ANode.MMId;
        // A fragment id at or above FragKeyFactor would spill into the package part of the key and
        // match a fragment of another package.
        if (MMId >= 1 && MMId <= FCatalog.PackageSlotCount() && AFragId >= 0 && AFragId < TPackageCatalog::FragKeyFactor) {
            // The key is computed in 64 bits and compared with INT32_MAX before narrowing, since
            // the list holds 32-bit keys and a wrapped key could match a wrong entry.
            const int64_t Key = int64_t(AFragId) + int64_t(MMId) * TPackageCatalog::FragKeyFactor;
            int Index = 0;
            if (Key <= INT32_MAX && FCatalog.GlobalLibFragIDList.Find(static_cast<int32_t>(Key), Index))
                return MMId;
        }
        return -1;
    }

    // Names a node by its library. When the library is not found, package and library are both -1
    // and the caption says so; callers test LibId to tell the two outcomes apart.
    void LibraryNode(TMMTreeNodeData& AData, const TFileNode& ANode) const
    {
        AData.MMId = PackageOfTitle(AData.LibId, ANode);
        if (AData.MMId == -1) {
            AData.LibId = -1;
            AData.Caption = TSearchResultTree::MissingTitleCaption();
        } else {
            AData.Caption = FCatalog.GetLibraryCaption(AData.MMId, AData.LibId);
        }
    }

    // RemId must have passed IsRemedy, as it indexes the name list unchecked. The sort key list
    // may be shorter than the name list; a remedy beyond its end gets key 0.
    void RemedyNode(TMMTreeNodeData& AData) const
    {
        AData.Caption = FCatalog.GlobalRemedyLongNameList[AData.RemId];
        AData.FragOrder = AData.RemId < FCatalog.GlobalRemedyLongNameSortList.Count()
                              ? FCatalog.GlobalRemedyLongNameSortList.Items(AData.RemId)
                              : 0;
    }

    const TPackageCatalog& FCatalog;
    QString FFileName;
    int FTabNumber;
};

}  // namespace

int FindPackageOfTitle(const TPackageCatalog& ACatalog, int ALibId)
{
    if (ALibId < 0)
        return -1;
    // An empty caption does not count as a library, so a package with a gap at this id is passed
    // over for a later one.
    for (size_t I = 0; I < ACatalog.GlobalLibrariesList.size(); ++I) {
        const TSimpleSortStringList* Libraries = ACatalog.GlobalLibrariesList[I].get();
        if (Libraries && ALibId < Libraries->Count() && !Libraries->Strings(ALibId).isEmpty())
            return static_cast<int>(I) + 1;
    }
    return -1;
}

int FindPackageOfFragment(const TPackageCatalog& ACatalog, int AFragId)
{
    if (AFragId < 0 || AFragId >= TPackageCatalog::FragKeyFactor)
        return -1;
    // Counts down, so the highest package number that has the fragment wins. With a factor of
    // 2^20, fragment 5 of package 2 has the key 5 + 2 * 1048576 = 2097157.
    for (int N = ACatalog.PackageSlotCount(); N >= 1; --N) {
        const int64_t Key = int64_t(AFragId) + int64_t(N) * TPackageCatalog::FragKeyFactor;
        // Skips the number instead of ending the loop, because lower package numbers give smaller
        // keys that can still fit. Package 2047 with the largest fragment id gives exactly
        // INT32_MAX; from 2048 on no key fits.
        if (Key > INT32_MAX)
            continue;
        int Index = 0;
        if (ACatalog.GlobalLibFragIDList.Find(static_cast<int32_t>(Key), Index))
            return N;
    }
    return -1;
}

void WriteSearchResults(const TSearchParts& AParts, const std::vector<TAdvMMSRData*>& APages, const QString& AFileName)
{
    // This runs before the file is opened, so a failure while computing units comes before any
    // writing. MakeAllChildren must come first, or hits not yet created would be missed by the
    // loops and by WritePage.
    for (TAdvMMSRData* Page : APages) {
        Page->SRTree->MakeAllChildren();
        for (const auto& Group : Page->SRTree->Root()->Children)
            for (const auto& Hit : Group->Children)
                EnsureHitUnits(AParts, *Page, *Hit);
    }

    TFileWriter File(AFileName);
    File.Open();
    QXmlStreamWriter Xml(&File);
    Xml.setAutoFormatting(true);
    Xml.writeStartDocument();
    Xml.writeStartElement(QStringLiteral("mmsearchresults"));
    for (const TAdvMMSRData* Page : APages)
        WritePage(AParts, Xml, *Page);
    Xml.writeEndElement();
    Xml.writeEndDocument();
    // The XML writer does not throw but remembers an error, so one check after the last element
    // covers the whole document. It stands before Commit so that a failed document is not
    // committed. When the file itself has no reason to give, the general XML text is used.
    if (Xml.hasError()) {
        const QString Reason = File.FailureReason();
        throw EFileError(TFileWriter::FailureText(
            AFileName, Reason.isEmpty()
                           ? QCoreApplication::translate("ResultFile", "the results cannot be written as XML")
                           : Reason));
    }
    File.Commit();
}

bool SaveSearchResults(const TSearchParts& AParts, const TSearchResultPages& APages, TAdvMMSRData* APage)
{
    const QString Caption = APage ? QCoreApplication::translate("ResultFile", "Save current MM search result")
                                  : QCoreApplication::translate("ResultFile", "Save MM search results");
    QString FileName = AParts.UI.ChooseSaveFile(Caption, FileFilter());
    if (FileName.isEmpty())
        return false;
    // "skin" becomes "skin.mms", while a name that already has another extension, such as
    // "skin.xml", keeps it.
    if (QFileInfo(FileName).suffix().isEmpty())
        FileName += QStringLiteral(".mms");
    const std::vector<TAdvMMSRData*> Pages = APage ? std::vector<TAdvMMSRData*>{APage} : APages.Pages();
    if (Pages.empty())
        return false;
    WriteSearchResults(AParts, Pages, FileName);
    return true;
}

int LoadSearchResults(const TSearchParts& AParts, TSearchResultPages& APages, const QString& AFileName)
{
    // The file is read completely before the first page is created, so an unreadable or malformed
    // file leaves APages as it was.
    const std::vector<TFileTab> Tabs = TResultFileReader(AFileName).Read();
    const TPackageCatalog& Catalog = AParts.Packages;
    TWordIndex& Words = AParts.WordIndex;
    const int MaxPages = AParts.Config.GlobalProgramOptionsItem.MaxSRTabSheetCount;
    // Both values live outside the loop on purpose: a tab that lacks one of the attributes takes
    // the value of the tab before it, and the first tab takes false.
    bool SortByRemedy = false;
    bool SortByCount = false;
    int Created = 0;
    for (size_t T = 0; T < Tabs.size(); ++T) {
        const TFileTab& Tab = Tabs[T];
        const QXmlStreamAttributes& Attributes = Tab.Attributes;
        const TPageFiller Filler(Catalog, AFileName, static_cast<int>(T) + 1);
        SortByRemedy = Filler.Boolean(Attributes, QStringLiteral("sortbyremedy"), SortByRemedy);
        SortByCount = Filler.Boolean(Attributes, QStringLiteral("sortbyrcount"), SortByCount);

        TAdvMMSRData& Page = APages.CreateSearchResultPage(
            Attributes.value(QLatin1String("searchstr")).toString(), SortByRemedy, false, SortByCount, MaxPages);
        // The page now exists in APages. A bad value found from here on raises an error but leaves
        // the page in place.
        ++Created;
        const int Levels = Filler.Integer(Attributes, QStringLiteral("triggerlevels"));
        if (Levels < 0 || Levels > 63)
            Filler.Fail(
                QCoreApplication::translate("ResultFile", "triggerlevels %1 is not a synonym level mask (0 to 63)")
                    .arg(Levels));
        Page.TriggerLevels = static_cast<uint8_t>(Levels);
        TSearchSettings& Settings = Page.Settings;
        TParsedQuery& Data = Page.Query;
        Settings.NODC = Filler.Boolean(Attributes, QStringLiteral("nodc"), true);
        // The list must be loaded before the words are looked up below; with an empty list no word
        // would be found and nothing highlighted.
        TSearchCommand(AParts).EnsureWordList(Settings.NODC);
        const TSimpleSortStringList& WordList = Settings.NODC ? Words.GlobalWordListNODC : Words.GlobalWordListDC;
        Data.CurrentWordList = &WordList;
        Data.HighlightWIDList.Clear();
        // Sorting is off while IDs are added in the order of the file's words, and is switched on
        // again after the tree is filled.
        Data.HighlightWIDList.SetSorted(false);
        Settings.SearchMatchType = Attributes.hasAttribute(QLatin1String("searchmatchtype"))
                                       ? Filler.Integer(Attributes, QStringLiteral("searchmatchtype"))
                                       : SearchInSentences;

        {
            // Holds the tree's update open while words and nodes are added. The block ends it
            // before the status is shown and before Fail can throw.
            TMMTreeUpdate Update(*Page.SRTree);
            for (const QString& Word : Tab.Words) {
                // A word that the current word list does not have is dropped without an error.
                const int Index = WordList.IndexOf(Word);
                if (Index >= 0)
                    Data.HighlightWIDList.Add(static_cast<int32_t>(WordList.IntObject(Index)));
            }
            for (const TFileGroup& Group : Tab.Groups) {
                // A null parent makes a top-level node. Its hits are added under the returned
                // node, in file order.
                TMMTreeNode* Node = Page.SRTree->AddChild(nullptr, Filler.GroupData(Group.Node));
                for (const TFileHit& Hit : Group.Hits)
                    Page.SRTree->AddChild(Node, Filler.HitData(Hit, SortByRemedy));
            }
        }
        Data.HighlightWIDList.SetSorted(true);
        // A negative time in the file becomes 0. Without the attribute the page keeps the value it
        // was created with.
        if (Attributes.hasAttribute(QLatin1String("elapsedms")))
            Page.ElapsedMs = std::max(0, Filler.Integer(Attributes, QStringLiteral("elapsedms")));
        ShowPageStatus(Page);
        // Comes last so that the nodes read before the bad value can be seen in the page. The
        // error ends the load, and the tabs after this one get no page.
        if (!Tab.NodeError.isEmpty())
            Filler.Fail(Tab.NodeError);
    }
    return Created;
}

bool OpenSearchResults(const TSearchParts& AParts, TSearchResultPages& APages)
{
    const QString FileName =
        AParts.UI.ChooseOpenFile(QCoreApplication::translate("ResultFile", "Open MM search results"), FileFilter());
    if (FileName.isEmpty())
        return false;
    // The number of pages is not passed on, so a file without tabs also gives true. Load errors go
    // through to the caller.
    LoadSearchResults(AParts, APages, FileName);
    return true;
}
