#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of a portal link offered for a tree node: the address template, written in the macro
// editor over the calculated parameters, and the command's name in every user language.
class TWFRM_FavouredURL : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_FavouredURL(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TW3PropertyFrame* MethodNameFrame() const { return FMethodNameFrame; }

private:
    TW3PropertyFrame* FMethodNameFrame = nullptr;
};
