#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GraphicSign;

// One condition tested against a field of the layer table ("field" or "table.field"); the layers
// that fulfil it get the sign.
class TWClass_LogLayerSingleQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayerSingleQuery)

    enum : uint8_t
    {
        PropQueryField = 1,
        PropQueryDefinition = 2,
        PropQuerySign = 3,
    };

    void InitProperties() override;
    // "Single condition".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 38; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString QueryField() const { return GetPVString(PropQueryField); }
    void SetQueryField(const QString& value) { SetPVString(PropQueryField, value); }
    QString QueryDefinition() const { return GetPVString(PropQueryDefinition); }
    void SetQueryDefinition(const QString& value) { SetPVString(PropQueryDefinition, value); }
    TWClass_GraphicSign* QuerySign() const;
};
