#include "graphicswindow/hooks/IBorlexQVNode.h"

void IBorlexQVNode::AddQVObjects(TWClass_WQResult& /*objects*/) const {}

const IBorlexQVNode& IBorlexQVNode::Quiet()
{
    static const IBorlexQVNode quiet;
    return quiet;
}
