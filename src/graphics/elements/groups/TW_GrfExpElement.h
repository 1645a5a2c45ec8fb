#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TGrfDxfStream;
class TWO_System;
class TWClass_GrfExpBaseInfo;

// The base of the DXF export items: the geometry (child 1) and the entity each item writes.
class TWClass_GrfExpElement : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpElement)

    enum : uint8_t
    {
        PropGrfExpBaseInfo = 1,
    };

    void InitProperties() override;

    TWClass_GrfExpBaseInfo* GrfExpBaseInfo() const;
    // The entity type and its subclass marker.
    virtual QString DXF_PropName() const { return QString(); }
    virtual QString DXF_EntityName() const { return QString(); }
    // The colour of the entity, 0x00BBGGRR.
    virtual uint32_t DXF_GetColor() const { return 0; }
    // The common header: type, handle (the counter then goes up), layer, colour index, subclass.
    virtual void DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                           TGrfDxfStream& f) const;

    // The coordinate at idx, 0 out of range; halfway between two coordinates (halves to even).
    int32_t PointValue(qsizetype idx) const;
    int32_t MiddlePointValue(qsizetype idx1, qsizetype idx2) const;
    qsizetype XYPointsCount() const;
};
