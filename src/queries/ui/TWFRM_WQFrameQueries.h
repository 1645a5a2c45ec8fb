#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;

// The frame of the frame queries of a graphic frame: the list of its queries and a button that has
// the graphic run all of them again (change code 292, which the graphics window answers).
class TWFRM_WQFrameQueries : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQFrameQueries(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexButton* BTRefresh() const { return FBTRefresh; }

private:
    TW3PropertyFrame* FCollectionFrame = nullptr;
    TBorlexButton* FBTRefresh = nullptr;
};
