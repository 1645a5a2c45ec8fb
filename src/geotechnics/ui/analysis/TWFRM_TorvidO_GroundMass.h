#pragma once

#include "geotechnics/ui/analysis/TWFRM_TorvidO_ObjectHeader.h"

class TWClass_TorvidO_GroundMass;

// The page of a ground mass: its name, unit system and comment over the ground model's values.
class TWFRM_TorvidO_GroundMass : public TWFRM_TorvidO_ObjectHeader
{
public:
    explicit TWFRM_TorvidO_GroundMass(QWidget* owner = nullptr);

    TBorlexEdit* EDName() const { return NameEdit(); }

protected:
    TItems Items() const override;
    TWClass_InputPropertiesValues* PropertyValues() const override;
    bool IsGenerator() const override;
    QString VariationText() const override;
    void RefreshGeneralData() override;
    void ConvertToUnitSystem() override;

private:
    TWClass_TorvidO_GroundMass* Edited() const;
};
