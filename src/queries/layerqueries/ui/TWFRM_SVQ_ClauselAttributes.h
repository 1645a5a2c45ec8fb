#pragma once

#include "gui/TW3PropertyFrame.h"
#include "queries/layerqueries/ui/SVQPageControls.h"

class QButtonGroup;
class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_SVQ_Clausel;
class TWClass_SVQ_ClauselAttributes;

// The page of a searched code's attributes: anywhere, without, may or must carry attributes; for
// the last two the attribute codes that must all be there, and those that are the only ones
// allowed or are excluded.
class TWFRM_SVQ_ClauselAttributes : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_ClauselAttributes(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB1 to RB4 by the value they write (0 to 3).
    TBorlexRadioButton* ModeButton(int value) const;
    TBorlexRadioButton* OnlyExclButton(int value) const;
    // ED1 to ED6.
    TBorlexEdit* Edit(int number) const;

    static constexpr uint16_t ClauselAttributesChange = 783;

private:
    TWClass_SVQ_ClauselAttributes* Attributes() const;
    void Enable();

    TWClass_SVQ_Clausel* FParentClausel = nullptr;
    QButtonGroup* FMode = nullptr;
    TSVQCodeListRows FRows;
};
