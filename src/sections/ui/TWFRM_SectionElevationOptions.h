#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexSpinEdit;
class TWClass_Section;
class TWClass_SectionParams;

// The elevation settings of a cross section (its parameters, shown through their elevation node):
// the general-data field whose number corrects every object's elevation, the field of the
// inclination and whether the drawing shows it, and the cut-off by reduced level or by depth.
class TWFRM_SectionElevationOptions : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeScenes = 225;

    explicit TWFRM_SectionElevationOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexComboBox* NNFields() const { return FNNFields; }
    TBorlexComboBox* CBAngle() const { return FCBAngle; }
    TBorlexCheckBox* UseAngle() const { return FUseAngle; }
    TBorlexCheckBox* CBCut() const { return FCBCut; }
    TBorlexSpinEdit* EDCut() const { return FEDCut; }
    TBorlexCheckBox* CBCutGOK() const { return FCBCutGOK; }
    TBorlexSpinEdit* EDCutGOK() const { return FEDCutGOK; }

private:
    // The parameters the page edits (the parent of its node); none while it shows none.
    TWClass_SectionParams* Params() const;
    TWClass_Section* Section() const;
    void Changed();
    void AngleFieldLeft();

    TBorlexComboBox* FNNFields = nullptr;
    TBorlexComboBox* FCBAngle = nullptr;
    TBorlexCheckBox* FUseAngle = nullptr;
    TBorlexCheckBox* FCBCut = nullptr;
    TBorlexSpinEdit* FEDCut = nullptr;
    TBorlexCheckBox* FCBCutGOK = nullptr;
    TBorlexSpinEdit* FEDCutGOK = nullptr;
    // The field lines the lists were filled with.
    QStringList FFieldLines;
};
