#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;
class TWClass_FieldDef;

// The unit and display format of one field. The unit is checked against the unit conversion
// system as it is typed; display units the new unit cannot be converted into are removed when
// the user leaves the unit edit.
class TWFRM_FieldDef_FieldUnit : public TW3PropertyFrame
{
public:
    explicit TWFRM_FieldDef_FieldUnit(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    // The image and hint of the unit edit for the text; the unit panel's height follows.
    void OnValidateField_Unit(const QString& text, QString& hint, int32_t& imageIndex);
    void UnitButtonClick();

    TBorlexButtonEdit* EdUnit() const { return FEdUnit; }
    TBorlexEdit* EdFieldFmt() const { return FEdFieldFmt; }
    TBorlexLabel* LblFieldFmt() const { return FLblFieldFmt; }
    TBorlexPanel* PanUnits() const { return FPanUnits; }

private:
    TWClass_FieldDef* Field() const;
    void UnitEditFinished();

    TBorlexLabel* FLblUnit = nullptr;
    TBorlexLabel* FLblFieldFmt = nullptr;
    TBorlexButtonEdit* FEdUnit = nullptr;
    TBorlexEdit* FEdFieldFmt = nullptr;
    TBorlexPanel* FPanUnits = nullptr;
    TBorlexPanel* FPanParameterViews = nullptr;
};
