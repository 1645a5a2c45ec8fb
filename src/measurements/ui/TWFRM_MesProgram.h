#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexListBox;
class TBorlexSpeedButton;
class TWClass_MeasurementDataType;
class TWClass_MesProgram;

// The frame of one measurement programme: its name, whether it is the data type's standard
// programme, and its parameters in their order (deleted and moved one by one). Without the right
// to edit the system configuration nothing can be changed.
class TWFRM_MesProgram : public TW3PropertyFrame
{
public:
    explicit TWFRM_MesProgram(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexCheckBox* CbxStandard() const { return FCbxStandard; }
    TBorlexListBox* LVFields() const { return FLVFields; }
    TBorlexSpeedButton* SBWork() const { return FSBWork; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }

    // The parameter selection of the data type on the programme's parameters.
    void WorkClick();
    void DeleteClick();
    void MoveClick(int step);

private:
    TWClass_MesProgram* Programme() const;
    TWClass_MeasurementDataType* DataType() const;
    bool Editable() const;
    void FillFields();
    void ApplyEnabling();

    TBorlexEdit* FTbxName = nullptr;
    TBorlexCheckBox* FCbxStandard = nullptr;
    TBorlexListBox* FLVFields = nullptr;
    TBorlexSpeedButton* FSBWork = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
};
