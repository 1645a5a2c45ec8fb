#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

class TBorlexButtonEdit;
class TBorlexComboBox;
class TBorlexCxMaskEdit;
class TBorlexListBox;
class TWClass_MeasurementInvType;

// The frame of a measuring-point type: its three-character short name, its name (with its
// translations), its kind (object, filter, sample) and the data types the system library records
// at it. A short name used by another type of the list makes the frame invalid; a validated rename
// reaches the table structure of the object type that carried the old short name.
class TWFRM_MeasurementInvType : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementInvType(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexCxMaskEdit* TbxDescriptor() const { return FTbxDescriptor; }
    TBorlexButtonEdit* TbxName() const { return FTbxName; }
    TBorlexComboBox* DdlType() const { return FDdlType; }
    TBorlexListBox* LVUsed() const { return FLVUsed; }

private:
    TWClass_MeasurementInvType* InvType() const;
    bool Editable() const;

    QString FOldDescriptor;
    TBorlexCxMaskEdit* FTbxDescriptor = nullptr;
    TBorlexButtonEdit* FTbxName = nullptr;
    TBorlexComboBox* FDdlType = nullptr;
    TBorlexListBox* FLVUsed = nullptr;
};
