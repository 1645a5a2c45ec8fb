#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;

// One field mapping of digitising: the layer and attribute it reads, the object field it fills,
// its type and value pattern, and whether the value decides the project.
class TWFRM_VEZO_DigitizeField : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_DigitizeField(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBLayer() const { return FLayer; }
    TBorlexCBDropDownList* CBField() const { return FField; }
    TBorlexEdit* EDTarget() const { return FTarget; }
    TBorlexCBDropDownList* CBType() const { return FType; }
    TBorlexEdit* EDMacro() const { return FMacro; }
    TBorlexCheckBox* CBProject() const { return FProject; }

private:
    // The attribute names of the named layer of the map the mapping belongs to.
    QStringList FieldNamesOf(const QString& layerName) const;
    void FillFields(const QString& layerName, const QString& selected);

    TBorlexCBDropDownList* FLayer = nullptr;
    TBorlexCBDropDownList* FField = nullptr;
    TBorlexEdit* FTarget = nullptr;
    TBorlexCBDropDownList* FType = nullptr;
    TBorlexEdit* FMacro = nullptr;
    TBorlexCheckBox* FProject = nullptr;
};
