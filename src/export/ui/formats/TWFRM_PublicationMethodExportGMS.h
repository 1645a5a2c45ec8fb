#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexLabel;
class TGMSExportFrameController;
class TWClass_PublicationMethodExportGMS;

// The page of the multi-classification export: the layer query, its calculation with several
// classifications, the output file, the GMS layout, the layer table (for versioned layer tables)
// and the unit system of the header.
class TWFRM_PublicationMethodExportGMS : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportGMS(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportGMS() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCBDropDownList* COBGLQ1() const { return FCOBGLQ1; }
    TBorlexCBDropDownList* COBGLQ2() const { return FCOBGLQ2; }
    TBorlexButtonEdit* BtnEditSelFile() const { return FBtnEditSelFile; }
    TBorlexCheckBox* CbxGMSFormat() const { return FCbxGMSFormat; }
    TBorlexCBDropDownList* CmbSchichtenverzeichnis() const { return FCmbSchichtenverzeichnis; }
    TBorlexCBDropDownList* CBUnitSystem() const { return FCBUnitSystem; }

private:
    TWClass_PublicationMethodExportGMS* Method() const;
    void FillLists();
    void ChooseFile();

    std::unique_ptr<TGMSExportFrameController> FController;
    TBorlexCBDropDownList* FCOBGLQ1 = nullptr;
    TBorlexCBDropDownList* FCOBGLQ2 = nullptr;
    TBorlexButtonEdit* FBtnEditSelFile = nullptr;
    TBorlexCheckBox* FCbxGMSFormat = nullptr;
    TBorlexLabel* FLBGLQ5 = nullptr;
    TBorlexCBDropDownList* FCmbSchichtenverzeichnis = nullptr;
    TBorlexLabel* FLBUnitSystem = nullptr;
    TBorlexCBDropDownList* FCBUnitSystem = nullptr;
};
