#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexCheckBox;
class TBorlexRadioButton;

// The page of a change-page link: the page it leads to (first, previous, next, last) and whether
// only the image is given back.
class TWFRM_WLGoToPage : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLGoToPage(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* PageButton(size_t index) const { return FPageButtons.at(index); }
    TBorlexCheckBox* CbxImageOnly() const { return FCbxImageOnly; }

private:
    std::array<TBorlexRadioButton*, 4> FPageButtons{};
    QButtonGroup* FPages = nullptr;
    TBorlexCheckBox* FCbxImageOnly = nullptr;
};
