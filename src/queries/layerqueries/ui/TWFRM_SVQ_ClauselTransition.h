#pragma once

#include "gui/TW3PropertyFrame.h"
#include "queries/layerqueries/ui/SVQPageControls.h"

class QButtonGroup;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_SVQ_Clausel;
class TWClass_SVQ_ClauselTransition;

// The page of how a searched code stands in transitions ("-") and enumerations: anywhere, alone,
// may or must stand in one. For the last two the kinds allowed are chosen, the partner codes that
// must all be there, and those that are the only ones allowed or are excluded.
class TWFRM_SVQ_ClauselTransition : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_ClauselTransition(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB1 to RB4 by the mode they write (0 to 3).
    TBorlexRadioButton* ModeButton(int value) const;
    // The only / excluding choice by its value.
    TBorlexRadioButton* OnlyExclButton(int value) const;
    TBorlexCheckBox* CBAlTrans() const { return FCBAlTrans; }
    TBorlexCheckBox* CBAlSeq() const { return FCBAlSeq; }
    // ED1 to ED6.
    TBorlexEdit* Edit(int number) const;

    static constexpr uint16_t ClauselTransitionChange = 782;

private:
    TWClass_SVQ_ClauselTransition* Transition() const;
    void Enable();

    TWClass_SVQ_Clausel* FParentClausel = nullptr;
    QButtonGroup* FMode = nullptr;
    TBorlexCheckBox* FCBAlTrans = nullptr;
    TBorlexCheckBox* FCBAlSeq = nullptr;
    TBorlexLabel* FLBUO = nullptr;
    TSVQCodeListRows FRows;
};
