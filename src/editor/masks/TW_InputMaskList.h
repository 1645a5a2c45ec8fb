#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_StringList;

// The masks offered for one object type or table, in offering order.
class TWClass_InputMaskList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputMaskList)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropMaskDescriptors = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Descriptor(); }

    // The object type or table the masks are offered for.
    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    TWClass_StringList* MaskDescriptors() const;
};
