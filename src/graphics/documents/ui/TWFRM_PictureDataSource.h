#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexComboBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_PictureDataSource;

// Where a fixed picture comes from: a file loaded into the layout (load, remove, save again) or a
// picture of the layout list by name (change 202). Switching a loaded picture to the layout list
// asks first.
class TWFRM_PictureDataSource : public TW3PropertyFrame
{
public:
    static constexpr uint16_t PictureChange = 202;

    explicit TWFRM_PictureDataSource(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The buttons' work, as a click starts it.
    void LoadPicture();
    void DeletePicture();
    void SavePicture();

    TBorlexRadioButton* RBFile() const { return FRBFile; }
    TBorlexRadioButton* RBLayoutList() const { return FRBLayoutList; }
    TBorlexButton* BtLoad() const { return FBtLoad; }
    TBorlexButton* BtDelete() const { return FBtDelete; }
    TBorlexButton* BTSave() const { return FBTSave; }
    TBorlexComboBox* CBLLImages() const { return FCBLLImages; }

private:
    TWClass_PictureDataSource* Source() const;
    void EnableControls();
    void SourceClicked();

    TBorlexRadioButton* FRBFile = nullptr;
    TBorlexRadioButton* FRBLayoutList = nullptr;
    TBorlexButton* FBtLoad = nullptr;
    TBorlexButton* FBtDelete = nullptr;
    TBorlexButton* FBTSave = nullptr;
    TBorlexComboBox* FCBLLImages = nullptr;
    TBorlexLabel* FLBLL = nullptr;
};
