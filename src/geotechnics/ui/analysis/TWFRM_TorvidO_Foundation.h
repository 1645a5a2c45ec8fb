#pragma once

#include "geotechnics/ui/analysis/TWFRM_TorvidO_ObjectHeader.h"

class TBorlexCheckBox;
class TWClass_TorvidO_Foundation;

// The page of a foundation: its name, unit system and comment over its values; a pre-defined
// foundation of the analysis configuration also says whether objects made from it take the
// configuration's default unit system.
class TWFRM_TorvidO_Foundation : public TWFRM_TorvidO_ObjectHeader
{
public:
    explicit TWFRM_TorvidO_Foundation(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* Edit_Name() const { return NameEdit(); }
    TBorlexCheckBox* CBCustom() const { return FCBCustom; }

protected:
    TItems Items() const override;
    TWClass_InputPropertiesValues* PropertyValues() const override;
    bool IsGenerator() const override;
    QString VariationText() const override;
    void RefreshGeneralData() override;
    void ConvertToUnitSystem() override;

private:
    TWClass_TorvidO_Foundation* Edited() const;
    // Inside the analysis configuration, not in a location object.
    bool InConfiguration() const;

    TBorlexCheckBox* FCBCustom = nullptr;
};
