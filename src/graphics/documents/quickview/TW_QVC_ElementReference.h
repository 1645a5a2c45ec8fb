#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// A named reference to the element a selector acts on, and to a part of it (one curve series, for
// example; may be none). The links are run-time only.
class TWClass_QVC_ElementReference : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_ElementReference)

    static constexpr uint16_t ClassNumber = 1049;

    enum : uint8_t
    {
        PropReferenceName = 1,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;

    QString ReferenceName() const { return GetPVString(PropReferenceName); }
    void SetReferenceName(const QString& value) { SetPVString(PropReferenceName, value); }

    // Not owned.
    TW_Borlex* ElementarReference = nullptr;
    TW_Borlex* DetailReference = nullptr;
};
