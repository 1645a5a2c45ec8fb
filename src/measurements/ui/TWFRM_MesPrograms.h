#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexSpeedButton;
class TWClass_MeasurementDataType;
class TWClass_MesPrograms;

// The frame of a data type's measurement programmes: their list with its buttons, and the export
// and import of the programmes as "[FIELDLISTS]" text (with the right to edit the system
// configuration only).
class TWFRM_MesPrograms : public TW3PropertyFrame
{
public:
    explicit TWFRM_MesPrograms(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexSpeedButton* BtnImport() const { return FBtnImport; }
    TBorlexSpeedButton* BtnExport() const { return FBtnExport; }
    TW3PropertyFrame* CollectionFrame() const { return FCollectionFrame; }

    void ExportClick();
    void ImportClick();

private:
    TWClass_MeasurementDataType* DataType() const;

    TBorlexSpeedButton* FBtnImport = nullptr;
    TBorlexSpeedButton* FBtnExport = nullptr;
    TW3PropertyFrame* FCollectionFrame = nullptr;
};
