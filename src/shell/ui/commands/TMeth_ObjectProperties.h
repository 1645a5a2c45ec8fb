#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>

class TBorlexButton;
class TBorlexLabel;
class TBorlexRadioButton;
class TWOMDB_Object;

// "Define view properties" of an object: whether the object shows its values in SI or US
// customary units, where its type allows a choice and its project lets each object show its own.
// An unchanged choice closes the window as Cancel does and writes nothing.
class TMeth_ObjectProperties : public TBorlexMethodForm
{
public:
    explicit TMeth_ObjectProperties(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexLabel* LabObjectName() const { return FLabObjectName; }
    TBorlexLabel* LabCreated() const { return FLabCreated; }
    TBorlexLabel* LabInfo() const { return FLabInfo; }
    TBorlexRadioButton* RBMetric() const { return FRBMetric; }
    TBorlexRadioButton* RBImperial() const { return FRBImperial; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

private:
    void OKClick();

    TWOMDB_Object* FObject = nullptr;
    QString FProjectID;
    int32_t FObjectID = 0;
    bool FShownImperial = false;

    TBorlexLabel* FLabObjectName = nullptr;
    TBorlexLabel* FLabCreated = nullptr;
    TBorlexLabel* FLabInfo = nullptr;
    TBorlexRadioButton* FRBMetric = nullptr;
    TBorlexRadioButton* FRBImperial = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
