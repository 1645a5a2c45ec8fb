#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexButton;

// The page of a node whose work is done in a tool window (the objects or the line of a cross
// section, the objects of a site plan): one button, "Cross-section: Objects" and the like, which
// asks the graphics window to look at the node again, so that it shows the node's tool.
class TWFRM_SectionToolNode : public TW3PropertyFrame
{
public:
    TBorlexButton* Button() const { return FButton; }

protected:
    TWFRM_SectionToolNode(QWidget* owner, uint16_t ownerText, uint16_t nodeText);

private:
    TBorlexButton* FButton = nullptr;
};
