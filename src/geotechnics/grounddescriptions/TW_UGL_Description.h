#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_GroundType;
class TWClass_UGL_GroundTypes;

// The structured description of a layer or sub-layer: the interbedding code and the ground types;
// the first ground type is the main one.
class TWClass_UGL_Description : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Description)

    enum : uint8_t
    {
        PropInterbeddedCode = 1,
        PropUGL_GroundTypes = 2,
    };

    void InitProperties() override;

    QString InterbeddedCode() const { return GetPVString(PropInterbeddedCode); }
    void SetInterbeddedCode(const QString& value) { SetPVString(PropInterbeddedCode, value); }
    TWClass_UGL_GroundTypes* UGL_GroundTypes() const;
    // Interbedded unless the code is exactly "no".
    bool IsInterbedded() const { return InterbeddedCode() != QStringLiteral("no"); }
    TWClass_UGL_GroundType* MainGroundType() const;
    // Not empty and, while the standard's interbedding code list is loaded, a valid code string of
    // it.
    bool HasValidInterbeddedCode() const;
    // An interbedded description holds at least two ground types, another exactly one.
    void EnsureGroundTypeCount();
    // The part of the layer-query result before its first "."; empty without ".".
    QString AGSLegendNumber() const;

    // Filled by the layer queries.
    QString WLQ_ID;
    QString WLQ_NAME;
    QString WLQ_RESULT;
};
