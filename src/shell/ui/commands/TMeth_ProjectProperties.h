#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TBorlexRadioButton;

// "Define view properties" of a project: whether every object shows its values in its own
// display units or all objects of the project in the project's unit system, SI or US customary.
// The choice is a per-user setting of the project ("Projects\<id>").
class TMeth_ProjectProperties : public TBorlexMethodForm
{
public:
    explicit TMeth_ProjectProperties(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    // The settings of the project: "ObjectUnitsType" (0 each object, 1 the project's system) and
    // "ObjectUnits" (0 SI, 1 US customary).
    static int32_t ObjectUnitsType(const QString& projectID);
    static int32_t ObjectUnits(const QString& projectID);

    // Parts of the project's and the object's view properties forms: the bold name below the
    // heading, the choice between SI and US customary (one below the other) and OK and Cancel
    // at the bottom (Cancel closes the form; what OK does is the form's own).
    static TBorlexLabel* PlaceBoldName(QWidget* parent, const QString& name);
    static void PlaceUnitSystemChoice(QWidget* parent, int x, int y, int width, TBorlexRadioButton*& metric,
                                      TBorlexRadioButton*& imperial);
    static void PlaceOKCancel(TBorlexMethodForm* form, int y, TBorlexButton*& ok, TBorlexButton*& cancel);

    TBorlexLabel* LabProjectName() const { return FLabProjectName; }
    TBorlexRadioButton* RBIndividual() const { return FRBIndividual; }
    TBorlexRadioButton* RBProject() const { return FRBProject; }
    TBorlexRadioButton* RBMetric() const { return FRBMetric; }
    TBorlexRadioButton* RBImperial() const { return FRBImperial; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

private:
    void UpdateUnitChoice();

    QString FProjectID;
    TBorlexLabel* FLabProjectName = nullptr;
    TBorlexRadioButton* FRBIndividual = nullptr;
    TBorlexRadioButton* FRBProject = nullptr;
    TBorlexRadioButton* FRBMetric = nullptr;
    TBorlexRadioButton* FRBImperial = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
