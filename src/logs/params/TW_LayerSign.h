#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <QString>

#include <cstdint>

// How the fill signs of one layer are combined.
class TWClass_LayerSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayerSign)

    enum : uint8_t
    {
        PropSignType = 1,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Fill pattern mixer".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 45; }
    int32_t ClassChangeMsg() const override { return 203; }

    TLayerSignType SignType() const;
    void SetSignType(TLayerSignType value) { SetPVByte(PropSignType, static_cast<uint8_t>(value)); }
};
