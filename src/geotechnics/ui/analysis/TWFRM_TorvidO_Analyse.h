#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexLabel;
class TWClass_TorvidO_Analyse;
class TWFRM_TorvidO_ModelNorms;

// The page of one analysis of an object: its type and the norms chosen for the type's models; in
// an input object two buttons choose all norms or the defaults of every model.
class TWFRM_TorvidO_Analyse : public TW3PropertyFrame
{
public:
    explicit TWFRM_TorvidO_Analyse(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void SetFrameEditMode(bool editMode) override;

    TBorlexLabel* LBTyp() const { return FLBTyp; }
    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexPanel* PNButtons() const { return FPNButtons; }
    TBorlexButton* BTAll() const { return FBTAll; }
    TBorlexButton* BTReset() const { return FBTReset; }
    TWFRM_TorvidO_ModelNorms* SubFrameNorms() const { return FSubFrameNorms; }

private:
    TWClass_TorvidO_Analyse* Edited() const;
    void RebuildNorms();
    void ChooseNorms(bool defaults);
    void EnableButtons();

    TBorlexLabel* FLBTyp = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexPanel* FPNButtons = nullptr;
    TBorlexButton* FBTAll = nullptr;
    TBorlexButton* FBTReset = nullptr;
    TBorlexPanel* FPNNorms = nullptr;
    TWFRM_TorvidO_ModelNorms* FSubFrameNorms = nullptr;
};
