#pragma once
// The materia medica tree: every text of every enabled library, by remedy (remedy, then the
// libraries with a text on it) or by title (library, then its texts). This object fills the
// model, orders and finds its nodes and keeps the tree selection ids; the window shows the
// model and calls back here.
#include "packages/MMTreeModel.h"

#include <QString>
#include <cstdint>

class TPackageCatalog;

// View modes of the tree.
constexpr int32_t MMViewByRemedy = 0;
constexpr int32_t MMViewByTitle = 1;

// Image indexes of the tree's image list (shared with result trees).
namespace MMTreeImage {
constexpr int Polychrest = 0;     // remedy, polychrest
constexpr int Remedy = 1;         // remedy
constexpr int Library = 2;        // library, closed
constexpr int LibraryOpen = 3;    // library, focused (by remedy) or expanded (by title)
constexpr int NonRemedyText = 4;  // non-remedy fragment
constexpr int Count = 5;
}  // namespace MMTreeImage

class TMMTree {
public:
    explicit TMMTree(TPackageCatalog& ACatalog);
    TMMTree(const TMMTree&) = delete;
    TMMTree& operator=(const TMMTree&) = delete;

    TMMTreeModel& Model() { return FModel; }
    const TMMTreeModel& Model() const { return FModel; }

    // Empties the tree and installs the image and bold rules (once, at start-up).
    void SetupMMTree();
    // Rebuilds the tree for AMode over every connected package, skipping disabled
    // libraries; children and top level sorted by MMTreeCompareNodes. The selection ids
    // become -1. A mode other than 0 and 1 raises "Undefined state (1)" (the tree is then
    // empty). Database errors propagate; the model is consistent in every case. Selecting
    // the first node is the window's part.
    void FillMMTree(int32_t AMode);

    // Order of two nodes: remedies by name rank, libraries by their sort index, non-remedy
    // fragments before the rest in FragOrder order.
    int MMTreeCompareNodes(const TMMTreeNodeData& ANode1, const TMMTreeNodeData& ANode2) const;
    int MMTreeGetImageIndex(const TMMTreeNode& ANode, bool AFocused, bool AExpanded) const;
    bool IsPolychrestNode(const TMMTreeNodeData& AData) const;

    // Sets GlobalRemId, GlobalLibId and GlobalMMId from ANode and its parent (all -1 for none).
    void UpdateCurrentIds(const TMMTreeNode* ANode);
    // The header text of a node: remedy (or fragment title) and library caption, joined by
    // " - " when both are given. The text is meant for a plain-text label: an "&" in it is
    // an ampersand, not an accelerator mark.
    QString BuildSourceCaption(int32_t AMMId, int32_t ALibId, int32_t ARemId) const;
    // The node SelectMMTreeNode selects, or nullptr when nothing matches (see the .cpp).
    TMMTreeNode* FindMMTreeNode(int32_t AMMId, int32_t ALibId, bool ASelectFirst, int32_t ARemId) const;

    // Captions looked up by id; empty when the id has no entry.
    QString RemedyName(int32_t ARemId) const;

    int32_t GlobalMMViewMode = MMViewByRemedy;  // 0 = by remedy, 1 = by title
    int32_t GlobalRemId = -1;                   // tree selection: remedy, library, package
    int32_t GlobalLibId = -1;
    int32_t GlobalMMId = -1;

private:
    int RemedyRank(int32_t ARemId) const;
    void ReadRows(int32_t AMode);

    TPackageCatalog& FCatalog;
    TMMTreeModel FModel;
};
