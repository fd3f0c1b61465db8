#pragma once
// The item model behind the materia medica tree and the result trees: a tree of nodes, each
// carrying one TMMTreeNodeData record. The model knows nothing about packages or searches;
// its owner installs the rules for images, bold captions and ordering as functions.
//
// Roles: Qt::DisplayRole = Caption; StaticTextRole = "(n)" for a node with n > 0 children;
// BoldRole = true where the bold rule holds (the view draws the caption bold); ImageIndexRole = the image of the
// node drawn neither focused nor expanded (ImageIndex() gives it for any state).
//
// Filling many nodes: call BeginUpdate(), add and sort freely, then EndUpdate(); views are
// told once, with a model reset. Outside an update every change is signalled row by row.
//
// Deferred children: a node may hold children known only by their ids (Deferred). They
// count as rows (ChildCount, rowCount, "(n)") and are made, all of a node's at once, by the
// child maker when first needed: by the views through index(), and by MakeChildren or
// MakeAllChildren before code walks Children.
#include "core/IntLists.h"

#include <QAbstractItemModel>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The record of one tree node.
struct TMMTreeNodeData {
    int32_t MMId = -1;       // package number; -1 for a top-level remedy node
    int32_t RemId = -1;      // fragment id (a RemId for remedy texts and remedy nodes); -1 for a library node
    int32_t LibId = -1;      // library id; -1 for a top-level remedy node
    QString Caption;         // the shown text
    int32_t FragOrder = -1;  // sort key: position of a non-remedy fragment in its library; -1 otherwise
    bool IsRemedy = false;   // the caption is a remedy name
    bool HasTitle = false;   // the caption is a fragment title
    std::unique_ptr<TIntList> Owned;  // freed with the node; result trees keep matched units here
};

// A child not made yet: its ids; the model's child maker makes the rest of its record.
struct TDeferredChild {
    int32_t MMId;
    int32_t RemId;
    int32_t LibId;
};

struct TMMTreeNode;
// Nodes live in their model's node store: dropping one runs its destructor, and the store
// gives the memory back when the model is cleared or destroyed.
struct TMMTreeNodeDelete {
    void operator()(TMMTreeNode* ANode) const;
};
using TMMTreeNodePtr = std::unique_ptr<TMMTreeNode, TMMTreeNodeDelete>;

struct TMMTreeNode {
    TMMTreeNodeData Data;
    TMMTreeNode* Parent = nullptr;
    int Row = 0;  // position among the parent's children
    std::vector<TMMTreeNodePtr> Children;
    std::vector<TDeferredChild> Deferred;  // children not made yet (see TMMTreeModel::MakeChildren)

    // The node's children, made or deferred.
    int ChildCount() const { return static_cast<int>(Children.size() + Deferred.size()); }
    // The first made child (make the children first where some may be deferred).
    TMMTreeNode* FirstChild() const { return Children.empty() ? nullptr : Children.front().get(); }
    // True for a node directly below the invisible root.
    bool IsTopLevel() const { return Parent != nullptr && Parent->Parent == nullptr; }
};

// A node matches an incremental search when its caption, lower-cased, begins with the typed
// text, lower-cased (the locale's lower-case mapping).
bool MMTreeIncrementalSearch(const QString& ACaption, const QString& AText);

class TMMTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TRole { StaticTextRole = Qt::UserRole + 1, ImageIndexRole, BoldRole };

    // < 0: A before B; 0: equal; > 0: A after B.
    using TCompareFunction = std::function<int(const TMMTreeNode& A, const TMMTreeNode& B)>;
    // The image of a node (-1: none) for the given focus and expansion state.
    using TImageFunction = std::function<int(const TMMTreeNode& ANode, bool AFocused, bool AExpanded)>;
    using TBoldFunction = std::function<bool(const TMMTreeNode& ANode)>;

    explicit TMMTreeModel(QObject* AParent = nullptr);
    ~TMMTreeModel() override;

    void SetImageFunction(TImageFunction AFunction) { FImageFunction = std::move(AFunction); }
    void SetBoldFunction(TBoldFunction AFunction) { FBoldFunction = std::move(AFunction); }
    // Fills AChildren with the records of ANode's deferred children, in the order they take
    // among ANode's children.
    using TChildMaker = std::function<void(const TMMTreeNode& ANode, std::vector<TMMTreeNodeData>& AChildren)>;
    void SetChildMaker(TChildMaker AMaker) { FChildMaker = std::move(AMaker); }
    // Makes ANode's deferred children (after its made ones); their rows were counted
    // already, so views are not told. MakeAllChildren does it for every node.
    void MakeChildren(TMMTreeNode* ANode) const;
    void MakeAllChildren() const;

    // Nested; the outermost EndUpdate resets the views.
    void BeginUpdate();
    void EndUpdate();

    // The invisible root; its children are the top-level nodes.
    TMMTreeNode* Root() { return &FRoot; }
    const TMMTreeNode* Root() const { return &FRoot; }
    int TopLevelCount() const { return FRoot.ChildCount(); }
    TMMTreeNode* TopLevelNode(int ARow) const;

    void Clear();
    // Appends a child of AParent (nullptr: a top-level node) and returns it.
    TMMTreeNode* AddChild(TMMTreeNode* AParent, TMMTreeNodeData&& AData);
    // Deletes ANode with its children.
    void DeleteNode(TMMTreeNode* ANode);
    // Stable ascending sort of AParent's children (nullptr: the top level) by ACompare.
    void SortChildren(TMMTreeNode* AParent, const TCompareFunction& ACompare);
    // Sorts every level.
    void SortTree(const TCompareFunction& ACompare);
    // Sorts every level stably by a key computed once per node (ascending); a level already
    // in order is left as it is. Same order as SortTree with a compare of the keys.
    using TSortKeyFunction = std::function<int64_t(const TMMTreeNode& ANode)>;
    void SortTreeByKey(const TSortKeyFunction& AKey);
    // The same for AParent's children only (nullptr: the top level).
    void SortChildrenByKey(TMMTreeNode* AParent, const TSortKeyFunction& AKey);

    // The node of AIndex (nullptr for an invalid index) and the index of ANode.
    TMMTreeNode* NodeFromIndex(const QModelIndex& AIndex) const;
    QModelIndex IndexFromNode(const TMMTreeNode* ANode) const;
    int ImageIndex(const QModelIndex& AIndex, bool AFocused, bool AExpanded) const;
    // "(n)" for a node with children, else empty.
    static QString StaticText(const TMMTreeNode& ANode);

    // QAbstractItemModel
    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& AIndex) const override;
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

private:
    bool Updating() const { return FUpdateDepth > 0; }
    void SortNodes(TMMTreeNode& AParent, const TCompareFunction& ACompare, bool ARecursive);
    void SortSignalled(TMMTreeNode* AParent, const TCompareFunction& ACompare, bool ARecursive);
    // Buffers reused for every level of one key sort.
    struct TKeySortScratch {
        std::vector<std::pair<int64_t, uint32_t>> Keys;
        std::vector<TMMTreeNodePtr> Sorted;
    };
    static void SortNodesByKey(TMMTreeNode& AParent, const TSortKeyFunction& AKey, TKeySortScratch& AScratch,
                               bool ARecursive);
    // Runs ASort on the tree, keeping persistent indexes on their nodes outside an update.
    void SignalLayout(const std::function<void()>& ASort);

    // Node memory in blocks, so that large result trees are built and dropped without a heap
    // call per node. Declared before the root, whose children are destroyed first.
    class TNodeStore {
    public:
        TMMTreeNode* New(TMMTreeNodeData&& AData, TMMTreeNode* AParent, int ARow);
        void Release();  // all nodes must be destroyed
    private:
        struct TFree {
            void operator()(void* ABlock) const { ::operator delete(ABlock); }
        };
        std::vector<std::unique_ptr<void, TFree>> FBlocks;
        size_t FUsed = 0;  // nodes handed out from the last block
        size_t FBlockSize = 0;
    };
    mutable TNodeStore FStore;
    TMMTreeNode FRoot;
    int FUpdateDepth = 0;
    TImageFunction FImageFunction;
    TBoldFunction FBoldFunction;
    TChildMaker FChildMaker;
};

// Holds a tree in update mode for a scope, also when filling fails.
class TMMTreeUpdate {
public:
    explicit TMMTreeUpdate(TMMTreeModel& ATree) : FTree(ATree) { FTree.BeginUpdate(); }
    ~TMMTreeUpdate() { FTree.EndUpdate(); }
    TMMTreeUpdate(const TMMTreeUpdate&) = delete;
    TMMTreeUpdate& operator=(const TMMTreeUpdate&) = delete;

private:
    TMMTreeModel& FTree;
};
