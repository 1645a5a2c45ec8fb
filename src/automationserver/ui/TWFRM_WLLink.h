#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexButton;
class TBorlexEdit;
class TBorlexRadioButton;

// The page of a portal link: the kind of link (each button enabled when the link may use its kind)
// and the optional anchor macro, typed or built in the macro editor.
class TWFRM_WLLink : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLLink(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;

    // In the order of TLinkFrameRules::LinkKindOrder.
    TBorlexRadioButton* KindButton(size_t index) const { return FKindButtons.at(index); }
    TBorlexEdit* EdHREF() const { return FEdHREF; }
    TBorlexButton* BtnBuild() const { return FBtnBuild; }

private:
    void KindChosen(int index);
    void EnableKinds();
    void BuildHREF();

    std::array<TBorlexRadioButton*, 7> FKindButtons{};
    QButtonGroup* FKinds = nullptr;
    TBorlexEdit* FEdHREF = nullptr;
    TBorlexButton* FBtnBuild = nullptr;
    bool FEditMode = true;
};
