#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>
#include <vector>

class TWFRM_TorvidO_ModelNorm;

// The norm choices of all models of an object's analysis, one row each, stacked.
class TWFRM_TorvidO_ModelNorms : public TW3PropertyFrame
{
public:
    explicit TWFRM_TorvidO_ModelNorms(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    int HorAlignInputPropertyValue(int maxLength) override;
    // Frees every row.
    void Clear();

    // Called after the norms of any model were changed.
    std::function<void(TWFRM_TorvidO_ModelNorm*)> FModelsChangeNotify;

    const std::vector<TWFRM_TorvidO_ModelNorm*>& SubFrames() const { return FSubFrames; }

private:
    std::vector<TWFRM_TorvidO_ModelNorm*> FSubFrames;
};
