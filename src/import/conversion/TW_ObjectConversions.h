#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_ObjectConversion;

// The object conversions of a configuration, in stored order.
class TWClass_ObjectConversions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectConversions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Object conversions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 128; }

    TWClass_ObjectConversion* Conversion(qsizetype index) const;
    TWClass_ObjectConversion* AddConversion();
    // The first conversion that lists the object type; none when no conversion does.
    TWClass_ObjectConversion* GetObjectConversion(const QString& objectType) const;
};
