#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One label of the distance ruler: the paper x of its object and the text written for it.
class TWClass_SectionObjectText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectText)

    enum : uint8_t
    {
        PropObjectPosition = 1,
        PropObjectText = 2,
    };

    void InitProperties() override;

    int32_t ObjectPosition() const { return GetPVInt32(PropObjectPosition); }
    void SetObjectPosition(int32_t value) { SetPVInt32(PropObjectPosition, value); }
    QString ObjectText() const { return GetPVString(PropObjectText); }
    void SetObjectText(const QString& value) { SetPVString(PropObjectText, value); }
};
