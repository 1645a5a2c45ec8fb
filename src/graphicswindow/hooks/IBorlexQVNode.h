#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class TWOM_Elementar;
class TW_Borlex;
class TWClass_FavouredLayouts;
class TWClass_WQResult;

// What the quick view asks of the object-manager node selected in the tree: its objects, how
// many there are, the favoured layouts configured for it and whether its quick-view command is
// hidden. The shell's object nodes implement it; the quiet default is a node without objects,
// without favoured layouts and with the command shown.
class IBorlexQVNode
{
public:
    IBorlexQVNode() = default;
    virtual ~IBorlexQVNode() = default;
    IBorlexQVNode(const IBorlexQVNode&) = delete;
    IBorlexQVNode& operator=(const IBorlexQVNode&) = delete;

    // Appends the node's objects (and their projects) to the result.
    virtual void AddQVObjects(TWClass_WQResult& objects) const;
    virtual int32_t QVObjectCount() const { return 0; }
    // None when the node has none.
    virtual TWClass_FavouredLayouts* QVFavouredLayouts() const { return nullptr; }
    virtual bool QVCommandHidden() const { return false; }
    // Adds the node's objects to a cross section or site plan of a graphic (through the sections
    // hook, which shows the progress of a query's objects); how many came.
    int32_t AddObjectsTo(TW_Borlex& sectionOrSitePlan) const;

    static const IBorlexQVNode& Quiet();

    // The quick-view side of an object-manager node: none when the node is no data node (an
    // object, measuring point, executed object or measurement query, project or database). The
    // shell installs the resolver; without one no node is a data node.
    using TResolver = std::function<const IBorlexQVNode*(const TWOM_Elementar* node)>;
    static const IBorlexQVNode* OfNode(const TWOM_Elementar* node);
    // Returns the resolver installed before.
    static TResolver InstallResolver(TResolver resolver);
};
