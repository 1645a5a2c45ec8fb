#pragma once

#include <QString>

#include <cstdint>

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

    static const IBorlexQVNode& Quiet();
};
