#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// What every part of a portal link shares: its changes are link changes, and its pages ask the
// element that holds the link for their field lists and choices. Not a class of the object
// stream: the parts stay direct descendants of TW_Borlex there.
class TW_WLLinkPart : public TW_Borlex
{
public:
    int32_t ClassChangeMsg() const override { return 203; }
    // The nearest enclosing graphic element; none while the link lies below no element.
    TW_Borlex* GetFrameInfoHandler() override { return GetParentGraphicElementar(); }
};
