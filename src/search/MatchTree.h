#pragma once
// The evaluation tree of a parsed query: an ordered tree whose nodes carry TMatchNodeData,
// with parent links. The parser builds it; the evaluation keeps each node's state for the
// unit it looks at in the node (Remaining, Positions, Touched).
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct TMatchNode;
using TMatchNodeList = std::vector<TMatchNode*>;
// Word positions of a node's hits in the current unit.
using TPositionList = std::vector<int32_t>;

struct TMatchNodeData {
    int32_t WordID = -1;      // word ID of a word leaf, else -1
    int32_t Remaining = 0;    // children still to satisfy in the current unit; -1 blocks
    int32_t Required = 0;     // satisfied children that satisfy the node
    bool Negated = false;
    QString Text;
    int32_t NearValue = -1;   // NEAR distance + 1 towards the next NEAR node; -1 none
    int32_t NearIndex = 0;    // insertion index of a NEAR node inside a multi-word synonym
    bool NearForward = false;
    bool NearBackward = false;
    bool NearRegistered = false;
    std::unique_ptr<TPositionList> Positions;  // created on demand (capacity 1000)
    bool CollectPositions = false;
    bool HasPhrase = false;
    TPositionList* LinkPositions = nullptr;    // Positions of the enclosing phrase group; not owned
    std::unique_ptr<TMatchNodeList> LinkedNodes;  // term nodes satisfied together with this node
    int32_t LevelMask = -1;   // synonym levels of the term's prefix, -1 without prefix
};

struct TMatchNode {
    TMatchNodeData Data;
    TMatchNode* Parent = nullptr;
    TMatchNodeList Children;  // in insertion order
    bool Touched = false;     // evaluation: Remaining changed since the last reset
};

class TMatchTree {
public:
    // A new node as the last child of AParent (null: a top-level node).
    TMatchNode* AddChild(TMatchNode* AParent);
    void Clear();
    int Count() const { return static_cast<int>(FNodes.size()); }
    // Top-level nodes in insertion order.
    const TMatchNodeList& Roots() const { return FRoots; }

private:
    std::vector<std::unique_ptr<TMatchNode>> FNodes;
    TMatchNodeList FRoots;
};
