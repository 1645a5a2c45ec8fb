#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TWOMDB_Object;

// "Duplicate object": a copy of the object in its project, named "Copy of" and the object's name,
// with its measurement values and documents when they are there and the user asks for them; the
// copy is selected and its data editor opened.
class TMethLocationDuplicate : public TBorlexMethodForm
{
public:
    explicit TMethLocationDuplicate(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    int32_t GetHelpID() const override { return 185; }

    TBorlexCheckBox* CBMeasurements() const { return FCBMeasurements; }
    TBorlexCheckBox* CBDocuments() const { return FCBDocuments; }
    TBorlexLabel* LabMeasurements() const { return FLabMeasurements; }
    TBorlexLabel* LabDocuments() const { return FLabDocuments; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

private:
    TWOMDB_Object* FObject = nullptr;
    QString FProjectID;
    int32_t FObjectID = 0;
    bool FHasINV = false;
    bool FHasADC = false;

    TBorlexCheckBox* FCBMeasurements = nullptr;
    TBorlexCheckBox* FCBDocuments = nullptr;
    TBorlexLabel* FLabMeasurements = nullptr;
    TBorlexLabel* FLabDocuments = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
