/*
 * Keeps a tree of nodes and presents it to Qt views as a one-column item model. Each model index
 * carries the address of its node, so nodes stay where they were built: memory comes from blocks
 * that are never moved, and sorting rearranges only the owning pointers. Row repeats a node's
 * position among its siblings and is rewritten after each sort or deletion, since indexes are
 * built from it. Changes are signalled one by one, except between BeginUpdate and EndUpdate, where
 * one model reset covers them all. Deferred children count as rows before they exist and are made
 * on demand.
 */
#include "packages/MMTreeModel.h"

#include <QLocale>
#include <algorithm>
#include <new>

bool MMTreeIncrementalSearch(const QString& ACaption, const QString& AText)
{
    const QLocale Locale;
    // An empty AText matches every caption.
    return Locale.toLower(ACaption).startsWith(Locale.toLower(AText));
}

void TMMTreeNodeDelete::operator()(TMMTreeNode* ANode) const
{
    // Only the destructor runs, because the node sits inside a larger block that is freed as a
    // whole.
    ANode->~TMMTreeNode();
}

TMMTreeNode* TMMTreeModel::TNodeStore::New(TMMTreeNodeData&& AData, TMMTreeNode* AParent, int ARow)
{
    // A full block is left in place and a new one added, so existing node addresses stay valid.
    // The sizes run 64, 128, 256 and so on up to 4096.
    if (FBlocks.empty() || FUsed == FBlockSize) {
        // Blocks grow with the tree: 64 nodes first, at most 4096 per block.
        FBlockSize = std::min<size_t>(4096, FBlocks.empty() ? 64 : FBlockSize * 2);
        FBlocks.emplace_back(::operator new(FBlockSize * sizeof(TMMTreeNode)));
        FUsed = 0;
    }
    void* Place = static_cast<TMMTreeNode*>(FBlocks.back().get()) + FUsed++;
    return new (Place) TMMTreeNode{std::move(AData), AParent, ARow, {}, {}};
}

void TMMTreeModel::TNodeStore::Release()
{
    FBlocks.clear();
    FUsed = 0;
    FBlockSize = 0;
}

TMMTreeModel::TMMTreeModel(QObject* AParent) : QAbstractItemModel(AParent) {}

TMMTreeModel::~TMMTreeModel() = default;

void TMMTreeModel::BeginUpdate()
{
    if (FUpdateDepth++ == 0)
        beginResetModel();
}

void TMMTreeModel::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored, so the depth never drops below zero.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        endResetModel();
}

TMMTreeNode* TMMTreeModel::TopLevelNode(int ARow) const
{
    if (ARow < 0 || ARow >= FRoot.ChildCount())
        return nullptr;
    return FRoot.Children[static_cast<size_t>(ARow)].get();
}

void TMMTreeModel::Clear()
{
    // Even a tree without made top-level nodes may hold blocks, as DeleteNode gives no memory
    // back.
    if (FRoot.Children.empty()) {
        FStore.Release();
        return;
    }
    if (Updating()) {
        FRoot.Children.clear();
        FStore.Release();
        return;
    }
    beginResetModel();
    // The nodes must go before the store is released, because their destructors run inside its
    // blocks.
    FRoot.Children.clear();
    FStore.Release();
    endResetModel();
}

void TMMTreeModel::MakeChildren(TMMTreeNode* ANode) const
{
    // A node with nothing deferred returns at once, so repeated calls cost little and never make
    // children twice.
    if (!ANode || ANode->Deferred.empty())
        return;
    std::vector<TMMTreeNodeData> Records;
    Records.reserve(ANode->Deferred.size());
    if (FChildMaker)
        FChildMaker(*ANode, Records);
    // A maker that gives fewer records leaves the rest as bare ids, so that the rows counted
    // stay rows.
    for (size_t I = Records.size(); I < ANode->Deferred.size(); ++I) {
        TMMTreeNodeData Bare;
        Bare.MMId = ANode->Deferred[I].MMId;
        Bare.RemId = ANode->Deferred[I].RemId;
        Bare.LibId = ANode->Deferred[I].LibId;
        Records.push_back(std::move(Bare));
    }
    // Surplus records from the maker are cut off, because the views have already counted exactly
    // this many rows.
    Records.resize(ANode->Deferred.size());
    ANode->Deferred.clear();
    ANode->Deferred.shrink_to_fit();
    ANode->Children.reserve(ANode->Children.size() + Records.size());
    // Rows continue after the made children: with two made and three deferred, the new ones get
    // rows 2, 3 and 4.
    for (TMMTreeNodeData& Record : Records)
        ANode->Children.emplace_back(FStore.New(std::move(Record), ANode, static_cast<int>(ANode->Children.size())));
}

void TMMTreeModel::MakeAllChildren() const
{
    for (const TMMTreeNodePtr& Top : FRoot.Children) {
        MakeChildren(Top.get());
        for (const TMMTreeNodePtr& Child : Top->Children)
            MakeChildren(Child.get());
    }
}

TMMTreeNode* TMMTreeModel::AddChild(TMMTreeNode* AParent, TMMTreeNodeData&& AData)
{
    TMMTreeNode* Parent = AParent ? AParent : &FRoot;
    // Deferred children come first, so that the new node's row equals its place in Children.
    MakeChildren(Parent);
    TMMTreeNodePtr Node(FStore.New(std::move(AData), Parent, Parent->ChildCount()));
    TMMTreeNode* Added = Node.get();
    if (Updating()) {
        Parent->Children.push_back(std::move(Node));
        return Added;
    }
    // Qt requires the announcement before the row count changes, so the node is created first but
    // attached only after this call.
    beginInsertRows(IndexFromNode(Parent), Added->Row, Added->Row);
    Parent->Children.push_back(std::move(Node));
    endInsertRows();
    return Added;
}

void TMMTreeModel::DeleteNode(TMMTreeNode* ANode)
{
    if (!ANode || !ANode->Parent)
        return;
    // Parent and row are read now because the erase below destroys ANode.
    TMMTreeNode* Parent = ANode->Parent;
    const int Row = ANode->Row;
    if (!Updating())
        beginRemoveRows(IndexFromNode(Parent), Row, Row);
    Parent->Children.erase(Parent->Children.begin() + Row);
    // The later siblings moved up by one, and their stored rows must follow.
    for (int i = Row; i < static_cast<int>(Parent->Children.size()); ++i)
        Parent->Children[static_cast<size_t>(i)]->Row = i;
    if (!Updating())
        endRemoveRows();
}

void TMMTreeModel::SortNodes(TMMTreeNode& AParent, const TCompareFunction& ACompare, bool ARecursive)
{
    std::stable_sort(AParent.Children.begin(), AParent.Children.end(),
                     [&](const TMMTreeNodePtr& A, const TMMTreeNodePtr& B) {
                         return ACompare(*A, *B) < 0;
                     });
    for (int i = 0; i < static_cast<int>(AParent.Children.size()); ++i) {
        TMMTreeNode& Child = *AParent.Children[static_cast<size_t>(i)];
        Child.Row = i;
        if (ARecursive)
            SortNodes(Child, ACompare, true);
    }
}

void TMMTreeModel::SortNodesByKey(TMMTreeNode& AParent, const TSortKeyFunction& AKey, TKeySortScratch& AScratch,
                                  bool ARecursive)
{
    // (key, old row) pairs: sorting them is stable by construction and moves no nodes.
    std::vector<std::pair<int64_t, uint32_t>>& Keys = AScratch.Keys;
    Keys.clear();
    bool Ordered = true;
    for (size_t I = 0; I < AParent.Children.size(); ++I) {
        Keys.emplace_back(AKey(*AParent.Children[I]), static_cast<uint32_t>(I));
        // Equal neighbours count as ordered, so a level without a falling key skips the sort.
        Ordered = Ordered && (I == 0 || Keys[I - 1].first <= Keys[I].first);
    }
    if (!Ordered) {
        // Pairs compare by key and then by old row, which keeps equal keys in their former order.
        // Keys 5, 3, 5 become (3,1), (5,0), (5,2).
        std::sort(Keys.begin(), Keys.end());
        std::vector<TMMTreeNodePtr>& Sorted = AScratch.Sorted;
        Sorted.clear();
        for (const auto& Key : Keys)
            Sorted.push_back(std::move(AParent.Children[Key.second]));
        // The old storage (all empty now) becomes the next level's buffer.
        AParent.Children.swap(Sorted);
    }
    for (int I = 0; I < static_cast<int>(AParent.Children.size()); ++I) {
        TMMTreeNode& Child = *AParent.Children[static_cast<size_t>(I)];
        Child.Row = I;
        // The recursion may overwrite the shared buffers, because this level has finished with
        // them by now.
        if (ARecursive && !Child.Children.empty())
            SortNodesByKey(Child, AKey, AScratch, true);
    }
}

// Outside an update the views keep their selection and expansion: the persistent indexes
// follow their nodes to the new rows.
void TMMTreeModel::SignalLayout(const std::function<void()>& ASort)
{
    // During an update the closing model reset makes the views drop their indexes, so there is
    // nothing to carry over.
    if (Updating()) {
        ASort();
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The list is taken after the signal, since views may create persistent indexes in response to
    // it.
    const QModelIndexList Before = persistentIndexList();
    ASort();
    QModelIndexList After;
    After.reserve(Before.size());
    for (const QModelIndex& Index : Before)
        After << IndexFromNode(NodeFromIndex(Index));
    changePersistentIndexList(Before, After);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TMMTreeModel::SortSignalled(TMMTreeNode* AParent, const TCompareFunction& ACompare, bool ARecursive)
{
    TMMTreeNode& Parent = AParent ? *AParent : FRoot;
    SignalLayout([&] { SortNodes(Parent, ACompare, ARecursive); });
}

void TMMTreeModel::SortChildren(TMMTreeNode* AParent, const TCompareFunction& ACompare)
{
    SortSignalled(AParent, ACompare, false);
}

void TMMTreeModel::SortTree(const TCompareFunction& ACompare)
{
    SortSignalled(nullptr, ACompare, true);
}

void TMMTreeModel::SortTreeByKey(const TSortKeyFunction& AKey)
{
    SignalLayout([&] {
        TKeySortScratch Scratch;
        SortNodesByKey(FRoot, AKey, Scratch, true);
    });
}

void TMMTreeModel::SortChildrenByKey(TMMTreeNode* AParent, const TSortKeyFunction& AKey)
{
    SignalLayout([&] {
        TKeySortScratch Scratch;
        SortNodesByKey(AParent ? *AParent : FRoot, AKey, Scratch, false);
    });
}

TMMTreeNode* TMMTreeModel::NodeFromIndex(const QModelIndex& AIndex) const
{
    // The pointer of another model's index would not be one of these nodes, so such an index
    // counts as invalid.
    if (!AIndex.isValid() || AIndex.model() != this)
        return nullptr;
    return static_cast<TMMTreeNode*>(AIndex.internalPointer());
}

QModelIndex TMMTreeModel::IndexFromNode(const TMMTreeNode* ANode) const
{
    // The root maps to the invalid index, which is how Qt denotes the parent of top-level items.
    if (!ANode || ANode == &FRoot || !ANode->Parent)
        return QModelIndex();
    return createIndex(ANode->Row, 0, const_cast<TMMTreeNode*>(ANode));
}

int TMMTreeModel::ImageIndex(const QModelIndex& AIndex, bool AFocused, bool AExpanded) const
{
    const TMMTreeNode* Node = NodeFromIndex(AIndex);
    if (!Node || !FImageFunction)
        return -1;
    return FImageFunction(*Node, AFocused, AExpanded);
}

QString TMMTreeModel::StaticText(const TMMTreeNode& ANode)
{
    if (ANode.ChildCount() == 0)
        return QString();
    return QStringLiteral("(%1)").arg(ANode.ChildCount());
}

QModelIndex TMMTreeModel::index(int ARow, int AColumn, const QModelIndex& AParent) const
{
    if (AColumn != 0)
        return QModelIndex();
    const TMMTreeNode* Parent = AParent.isValid() ? NodeFromIndex(AParent) : &FRoot;
    if (!Parent || ARow < 0 || ARow >= Parent->ChildCount())
        return QModelIndex();
    // The row passed the check against ChildCount, so if it lies beyond the made children it is a
    // deferred one and must be made before it can be addressed.
    if (static_cast<size_t>(ARow) >= Parent->Children.size())
        MakeChildren(const_cast<TMMTreeNode*>(Parent));
    return createIndex(ARow, 0, Parent->Children[static_cast<size_t>(ARow)].get());
}

QModelIndex TMMTreeModel::parent(const QModelIndex& AIndex) const
{
    const TMMTreeNode* Node = NodeFromIndex(AIndex);
    if (!Node)
        return QModelIndex();
    return IndexFromNode(Node->Parent);
}

int TMMTreeModel::rowCount(const QModelIndex& AParent) const
{
    if (!AParent.isValid())
        return FRoot.ChildCount();
    // By Qt convention only column 0 has children.
    if (AParent.column() != 0)
        return 0;
    const TMMTreeNode* Node = NodeFromIndex(AParent);
    return Node ? Node->ChildCount() : 0;
}

int TMMTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TMMTreeModel::data(const QModelIndex& AIndex, int ARole) const
{
    const TMMTreeNode* Node = NodeFromIndex(AIndex);
    if (!Node)
        return QVariant();
    switch (ARole) {
    case Qt::DisplayRole:
        return Node->Data.Caption;
    case StaticTextRole:
        return StaticText(*Node);
    case ImageIndexRole:
        return FImageFunction ? FImageFunction(*Node, false, false) : -1;
    case BoldRole:
        // Without an installed rule no caption is bold.
        return FBoldFunction && FBoldFunction(*Node);
    default:
        return QVariant();
    }
}

Qt::ItemFlags TMMTreeModel::flags(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
