#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// A single text as an object, for collections that hold texts among other objects.
class TWClass_String : public TW_Borlex
{
    BORLEX_CLASS(TWClass_String)

    enum : uint8_t
    {
        StringValue = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return GetStringValue(); }

    QString GetStringValue() const { return GetPVString(StringValue); }
    void SetStringValue(const QString& value) { SetPVString(StringValue, value); }
};
