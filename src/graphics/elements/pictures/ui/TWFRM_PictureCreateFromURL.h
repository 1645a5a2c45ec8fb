#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;

// Whether a picture is made from the address its data source gives.
class TWFRM_PictureCreateFromURL : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureCreateFromURL(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBCreate() const { return FCBCreate; }

private:
    void CreateChanged();

    TBorlexCheckBox* FCBCreate = nullptr;
};
