#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// A frame of one text property: a label (its text number with a colon) over an edit. The text is
// stored without trailing blanks and the object's tree caption follows it.
class TW3SingleTextFrame : public TW3PropertyFrame
{
public:
    TW3SingleTextFrame(QWidget* owner, uint16_t labelTextId, uint8_t ident);

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
};
