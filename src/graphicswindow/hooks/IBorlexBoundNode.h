#pragma once

#include <functional>

class TWOM_Elementar;
class TW_Borlex;

// The object-manager node the graphics window is bound to, as the object frames of its documents
// take it (a report printed for the node, a layout shown with the node's objects). The node types
// live in the shell above the window: the shell installs the resolver; without one no node is
// handed on.
class IBorlexBoundNode
{
public:
    using TResolver = std::function<TW_Borlex*(TWOM_Elementar* node)>;
    // The data object of the node; none without a node or a resolver.
    static TW_Borlex* ObjectOfNode(TWOM_Elementar* node);
    // Returns the resolver installed before.
    static TResolver InstallResolver(TResolver resolver);
};
