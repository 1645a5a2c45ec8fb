#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexSpeedButton;

// The frame of one data-sequence type: its name and its GUID, which a button generates.
class TWFRM_DataSequenceType : public TW3PropertyFrame
{
public:
    explicit TWFRM_DataSequenceType(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexEdit* TbxGUID() const { return FTbxGUID; }
    TBorlexSpeedButton* SBGenerateGUID() const { return FSBGenerateGUID; }

private:
    TBorlexEdit* FTbxName = nullptr;
    TBorlexEdit* FTbxGUID = nullptr;
    TBorlexSpeedButton* FSBGenerateGUID = nullptr;
};
