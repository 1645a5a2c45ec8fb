#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

#include <array>

class QButtonGroup;
class TBorlexRadioButton;

// The page of a go-to-portal-page link: the layout's name and how the page is given out (an HTML
// page, the image only or a PDF file).
class TWFRM_WLGetPortalPage : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLGetPortalPage(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* OutputButton(size_t index) const { return FOutputButtons.at(index); }

private:
    std::array<TBorlexRadioButton*, 3> FOutputButtons{};
    QButtonGroup* FOutputs = nullptr;
};
