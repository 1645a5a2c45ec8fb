#pragma once

#include "graphics/elements/groups/TW_GrfExpElement.h"

class TWClass_GraphicSign;

// A solid fill of the export: the outline polygon and the fill it was drawn with.
class TWClass_GrfExpHatch : public TWClass_GrfExpElement
{
    BORLEX_CLASS(TWClass_GrfExpHatch)

    enum : uint8_t
    {
        PropGraphicSign = 2,
    };

    void InitProperties() override;

    TWClass_GraphicSign* GraphicSign() const;

    QString DXF_PropName() const override { return QStringLiteral("HATCH"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbHatch"); }
    // The colour of a brush, the background of vector signs.
    uint32_t DXF_GetColor() const override;
    // Nothing for a transparent fill or while solids are left out.
    void DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                   TGrfDxfStream& f) const override;
};
