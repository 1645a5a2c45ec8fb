#pragma once

#include "graphics/elements/groups/TW_GrfExpElement.h"

#include <cstdint>

class TWClass_Line;

enum TGrfExpOutLineType : uint8_t
{
    exolt_linepoly,
    exolt_ellipse,
    exolt_circle,
    exolt_arc,
};

// An outline of the export: a line or polyline, an ellipse (bounding box), a circle (centre and
// radius) or an arc (box of the full ellipse, start and end point), with the pen it was drawn
// with.
class TWClass_GrfExpOutLine : public TWClass_GrfExpElement
{
    BORLEX_CLASS(TWClass_GrfExpOutLine)

    enum : uint8_t
    {
        PropOutLineType = 2,
        PropLine = 3,
    };

    void InitProperties() override;

    TGrfExpOutLineType OutLineType() const { return TGrfExpOutLineType(GetPVByte(PropOutLineType)); }
    void SetOutLineType(TGrfExpOutLineType type) { SetPVByte(PropOutLineType, type); }
    TWClass_Line* Line() const;
    // The polyline is closed (not stored).
    bool Closed = false;

    QString DXF_PropName() const override;
    QString DXF_EntityName() const override;
    uint32_t DXF_GetColor() const override;
    // Nothing for a pen of Style 0.
    void DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                   TGrfDxfStream& f) const override;
    // The lineweight of a millimetre pen (hundredths of a millimetre, the nearest standard one);
    // 0 for a pixel pen.
    int32_t DXF_PenWidth() const;

    // The nearest of the standard lineweights 5 .. 211; a tie takes the larger.
    static int32_t DXF_NearestLineWeight(int32_t widthHMM);
};
