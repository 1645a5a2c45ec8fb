/*
 * Loads the bytes into a tree that already holds one node, then checks the outcome. After a
 * refusal the error number must be the expected one and the earlier node still in place; after a
 * load the nesting is measured against the tree's own limit.
 */
#include "NameTreeFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace NameTreeFuzzCheckDetail {

// The deepest nesting of the nodes, walked without recursion.
int Depth(const TWClass_BorlexTreeNodes* top)
{
    int deepest = 0;
    // Each entry pairs a node list with the level of its nodes. The explicit stack keeps a very
    // deep tree from exhausting the call stack.
    std::vector<std::pair<const TWClass_BorlexTreeNodes*, int>> pending{{top, 1}};
    while (!pending.empty()) {
        const auto [nodes, depth] = pending.back();
        pending.pop_back();
        for (qsizetype i = 0; i < nodes->Count(); ++i) {
            // Counted per node, so an empty list adds no level: an empty tree gives 0, a single
            // childless node 1.
            deepest = std::max(deepest, depth);
            pending.emplace_back(nodes->Node(i)->Items(), depth + 1);
        }
    }
    return deepest;
}

} // namespace NameTreeFuzzCheckDetail

void CheckNameTreeInput(const uint8_t* data, size_t size)
{
    using namespace NameTreeFuzzCheckDetail;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    tree->Items()->AddChild(nullptr, u"kept"_s);
    try {
        tree->LoadXMLBytes(FuzzInputBytes(data, size));
    } catch (const EBorlexError& e) {
        if (e.WDError() != 1631)
            FuzzCheckFailed("name tree", QString::number(e.WDError()) + u' ' + e.Message());
        if (tree->Items()->Count() != 1 || tree->Items()->Node(0)->Text() != u"kept"_s)
            FuzzCheckFailed("name tree", u"a refused document changed the tree"_s);
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("name tree", QString::fromLocal8Bit(e.what()));
    }
    if (Depth(tree->Items()) > TWClass_BorlexTree::MaxXMLDepth)
        FuzzCheckFailed("name tree", u"nodes nested deeper than the limit"_s);
}
