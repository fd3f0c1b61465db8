/*
 * Builds the view of one search result: a tool bar, a tree view and two status labels over a
 * record that the widget refers to but does not own. The constructor makes the buttons and gives
 * the record's tree model two callbacks, for a node's image and its bold state, both answered from
 * the package catalogue. Button states and status texts are copied out of the record when
 * ShowSortButtons and ShowStatus run, so code that changes the record must call them afterwards.
 */
#include "windows/resultpages/ResultPageWidget.h"

#include "windows/shared/LexoraIcons.h"
#include "packages/MMTree.h"
#include "packages/PackageCatalog.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "results/SearchResultPage.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int RecordsPanelWidth = 130;

// The bar becomes the action's parent, so the action is deleted with it. One hint serves as text,
// tool tip and status tip.
QAction* PageButton(QToolBar* ABar, const char* AName, TLexoraIcon AIcon, const QString& AHint, bool ACheckable)
{
    auto* Action = new QAction(LexoraIcon(AIcon), AHint, ABar);
    Action->setObjectName(QLatin1String(AName));
    Action->setToolTip(AHint);
    Action->setStatusTip(AHint);
    Action->setCheckable(ACheckable);
    ABar->addAction(Action);
    return Action;
}

// Checking one action unchecks the other, and a click on the checked one leaves it checked.
// AParent owns the group, so the constructor can ignore the returned pointer.
QActionGroup* ExclusiveGroup(QObject* AParent, QAction* A, QAction* B)
{
    auto* Group = new QActionGroup(AParent);
    Group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    Group->addAction(A);
    Group->addAction(B);
    return Group;
}

// The range test comes before the lookup: with a list of 3 entries, RemId 3 or -1 gives false
// instead of an index outside the list.
bool IsPolychrest(const TPackageCatalog& ACatalog, const TMMTreeNodeData& AData)
{
    const QList<bool>& Poly = ACatalog.GlobalPolychrestList;
    return AData.IsRemedy && AData.RemId >= 0 && AData.RemId < Poly.size() && Poly[AData.RemId];
}

}  // namespace

int OldSRTreeGetImageIndex(const TPackageCatalog& ACatalog, const TAdvMMSRData&, const TMMTreeNode& ANode,
                           bool AExpanded)
{
    const TMMTreeNodeData& Data = ANode.Data;
    if (Data.IsRemedy)
        return IsPolychrest(ACatalog, Data) ? MMTreeImage::Polychrest : MMTreeImage::Remedy;
    // Remedies have returned by now. A node with RemId -1, or one without a title, falls through
    // to the book images.
    if (Data.RemId != -1 && Data.HasTitle)
        return MMTreeImage::NonRemedyText;
    return AExpanded ? MMTreeImage::LibraryOpen : MMTreeImage::Library;
}

// The record must already hold its tree, which is dereferenced here. ACatalog must live as long as
// the model can call the callbacks set below, since they keep a pointer to it.
TResultPageWidget::TResultPageWidget(TAdvMMSRData& ARecord, const TPackageCatalog& ACatalog, QWidget* AParent)
    : QWidget(AParent), FRecord(ARecord)
{
    setObjectName(QStringLiteral("ResultPage"));
    PageToolBar = new QToolBar(this);
    PageToolBar->setObjectName(QStringLiteral("ResultPageToolBar"));
    PageToolBar->setIconSize(QSize(16, 16));
    if (!FRecord.FullView) {
        SwitchViewButton = PageButton(PageToolBar, "SwitchViewButton", TLexoraIcon::SwitchView,
                                      tr("Switch full/partial results view"), true);
        PageToolBar->addSeparator();
    }
    SortRemedyButton = PageButton(PageToolBar, "SortRemedyButton", TLexoraIcon::ByRemedy,
                                  tr("Sort search results by remedy names"), true);
    SortAuthorButton = PageButton(PageToolBar, "SortAuthorButton", TLexoraIcon::ByTitle,
                                  tr("Sort search results by title names"), true);
    // Two separate groups, so either grouping can be combined with either order.
    ExclusiveGroup(this, SortRemedyButton, SortAuthorButton);
    PageToolBar->addSeparator();
    SRAlphaButton = PageButton(PageToolBar, "SRAlphaButton", TLexoraIcon::SortAlpha,
                               tr("Sort search results alphabetically"), true);
    SRCountButton = PageButton(PageToolBar, "SRCountButton", TLexoraIcon::SortCount, tr("Sort search results by count"), true);
    ExclusiveGroup(this, SRAlphaButton, SRCountButton);
    PageToolBar->addSeparator();
    DelSRButton = PageButton(PageToolBar, "DelSRButton", TLexoraIcon::DeleteRecord, tr("Delete search result record"), false);
    PageToolBar->addSeparator();
    ExportButton = PageButton(PageToolBar, "ExportButton", TLexoraIcon::ExportHost,
                              tr("Export remedies to Vantrel repertorization rubric"), false);

    SRTree = new QTreeView(this);
    SRTree->setObjectName(QStringLiteral("SRTree"));
    TMMTreeModel& Model = *FRecord.SRTree;
    const TPackageCatalog* Catalog = &ACatalog;
    TAdvMMSRData* Record = &FRecord;
    // The callbacks capture the catalogue and the record, not the widget, so they do not dangle
    // when the widget is deleted before the model.
    Model.SetImageFunction([Catalog, Record](const TMMTreeNode& ANode, bool, bool AExpanded) {
        return OldSRTreeGetImageIndex(*Catalog, *Record, ANode, AExpanded);
    });
    Model.SetBoldFunction([Catalog](const TMMTreeNode& ANode) { return IsPolychrest(*Catalog, ANode.Data); });

    auto* StatusBar = new QWidget(this);
    StatusBar->setObjectName(QStringLiteral("ResultStatusBar"));
    auto* StatusLayout = new QHBoxLayout(StatusBar);
    StatusLayout->setContentsMargins(4, 1, 4, 1);
    StatusLayout->setSpacing(0);
    StatusRecords = new QLabel(StatusBar);
    StatusRecords->setObjectName(QStringLiteral("StatusRecords"));
    StatusRecords->setFixedWidth(RecordsPanelWidth);
    StatusTime = new QLabel(StatusBar);
    StatusTime->setObjectName(QStringLiteral("StatusTime"));
    for (QLabel* Panel : {StatusRecords, StatusTime})
        Panel->setFrameShape(QFrame::StyledPanel);
    StatusLayout->addWidget(StatusRecords);
    StatusLayout->addWidget(StatusTime, 1);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(PageToolBar);
    Layout->addWidget(SRTree, 1);
    Layout->addWidget(StatusBar);
    ShowSortButtons();
    ShowStatus();
}

TResultPageWidget::~TResultPageWidget()
{
    // The record's tree outlives this view only briefly; detach it so no signal reaches a
    // view that is going away.
    SRTree->setModel(nullptr);
}

// Starts from the tree's present font, so a skipped value keeps what was set last, not a default:
// 10 points followed by a call with an empty name and size 12 changes the size alone.
void TResultPageWidget::SetTreeFont(const QString& AName, int ASize)
{
    QFont Font = SRTree->font();
    if (!AName.isEmpty())
        Font.setFamily(AName);
    if (ASize > 0)
        Font.setPointSize(ASize);
    SRTree->setFont(Font);
}

void TResultPageWidget::ShowStatus()
{
    StatusRecords->setText(FRecord.StatusRecords);
    StatusTime->setText(FRecord.StatusTime);
}

// setChecked does not emit triggered, the signal the pane listens to, so showing the state starts
// no sorting. Each pair gets opposite values: SortByRemedy true with SortByRecordCount false
// checks SortRemedyButton and SRAlphaButton.
void TResultPageWidget::ShowSortButtons()
{
    const TSearchSettings& Data = FRecord.Settings;
    SortRemedyButton->setChecked(Data.SortByRemedy);
    SortAuthorButton->setChecked(!Data.SortByRemedy);
    SRAlphaButton->setChecked(!Data.SortByRecordCount);
    SRCountButton->setChecked(Data.SortByRecordCount);
}
