#pragma once

#include "graphicswindow/hooks/IBorlexQVNode.h"

class TWOM_Elementar;

// The data nodes of the object manager (objects, measuring points, object and measurement queries,
// projects, databases) as the quick view of the graphics window sees them: their objects and, for
// a query, how many there are.
class TWOM_QVNode final : public IBorlexQVNode
{
public:
    explicit TWOM_QVNode(TWOM_Elementar& node) : FNode(&node) {}

    const TWOM_Elementar* Node() const { return FNode; }
    void AddQVObjects(TWClass_WQResult& objects) const override;
    // The objects of an executed object or measurement query; 0 for any other node.
    int32_t QVObjectCount() const override;

    // The node kinds that carry objects.
    static bool IsDataNode(const TWOM_Elementar& node);
    // Installs the quick view's resolver and the graphics window's bound-node resolver.
    static void Install();
    static void Remove();

private:
    TWOM_Elementar* FNode;
};
