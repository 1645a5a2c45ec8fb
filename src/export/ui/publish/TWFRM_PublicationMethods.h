#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;

// The page of the method list itself: one line saying that the node offers no method, or that one
// is to be chosen.
class TWFRM_PublicationMethods : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethods(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LabHint() const { return FLabHint; }

private:
    TBorlexLabel* FLabHint = nullptr;
};
