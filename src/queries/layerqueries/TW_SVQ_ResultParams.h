#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_InputPropertiesValues;

// The result formula of a layer classification, a packet or a sequence, with the parameter lines
// ("name=value") put in wherever "$name$" stands.
class TWClass_SVQ_ResultParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_ResultParams)

    enum : uint8_t
    {
        PropResultGUID = 1,
        PropResultExpression = 2,
        PropResultParams = 3,
    };

    void InitProperties() override;
    // "Calculations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }

    // The result's identifier taken over from a query of the older generation; no editor sets it.
    uint32_t ResultGUID() const { return GetPVWord32(PropResultGUID); }
    void SetResultGUID(uint32_t value) { SetPVWord32(PropResultGUID, value); }
    QString ResultExpression() const { return GetPVString(PropResultExpression); }
    void SetResultExpression(const QString& value) { SetPVString(PropResultExpression, value); }
    QString ResultParams() const { return GetPVString(PropResultParams); }
    void SetResultParams(const QString& value) { SetPVString(PropResultParams, value); }

    // The formula with every "$name$" of a parameter line (name found ignoring case) replaced by
    // its value, a decimal comma read as a point.
    QString SubstituteParams(const QString& formula) const;
};
