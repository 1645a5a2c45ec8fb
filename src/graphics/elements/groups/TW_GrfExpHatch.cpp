/*
 * Keeps the fill of an export polygon and writes it as a solid DXF hatch. The shared entity header
 * comes first, then one boundary path of straight edges between neighbouring points, then the
 * closing hatch codes; DXF readers depend on this order.
 */
#include "graphics/elements/groups/TW_GrfExpHatch.h"

#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrfExpHatch, TWClass_GrfExpElement)

void TWClass_GrfExpHatch::InitProperties()
{
    TWClass_GrfExpElement::InitProperties();
    InitBorlexClass<TWClass_GraphicSign>(PropGraphicSign);
}

TWClass_GraphicSign* TWClass_GrfExpHatch::GraphicSign() const
{
    return ChildAs<TWClass_GraphicSign>(PropGraphicSign);
}

uint32_t TWClass_GrfExpHatch::DXF_GetColor() const
{
    const TWClass_GraphicSign* sign = GraphicSign();
    // The colour falls back to 0 if the sign lacks its definition or its colours.
    if (!sign || !sign->SignDefs() || !sign->Colors())
        return 0;
    return sign->SignDefs()->SignType() == FTWL_Vector ? sign->Colors()->BackColor()
                                                       : sign->Colors()->SignColor();
}

void TWClass_GrfExpHatch::DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                                    TGrfDxfStream& f) const
{
    const TWClass_GraphicSign* sign = GraphicSign();
    // Tested before the header is written, so a skipped hatch leaves no partial entity and uses no
    // handle.
    if (!sign || !sign->Colors() || sign->Colors()->Transparent() || f.RemoveSolids)
        return;
    TWClass_GrfExpElement::DXF_Write(layerName, world, handle, f);
    f.WritePoint3D(10, 0, 0, 0);
    f.WritePoint3D(210, 0, 0, 1);
    f.WriteString(2, u"SOLID"_s);
    f.WriteInt(70, 1);
    f.WriteInt(71, 0);
    f.WriteInt(91, 1);
    f.WriteInt(92, 1);
    const qsizetype n = XYPointsCount();
    // The edge count equals the point count, because each point starts one edge.
    f.WriteInt(93, n);
    for (qsizetype i = 0; i < n; ++i) {
        // The index wraps, so 4 points give the edges 0-1, 1-2, 2-3 and 3-0 without a repeated
        // first point. With n = 0 the loop does not run and the modulo is never evaluated.
        const qsizetype next = (i + 1) % n;
        f.WriteInt(72, 1);
        f.WritePoint2DScaled(10, TWO_System::ConWXDXF(PointValue(2 * i)),
                             TWO_System::ConWYDXF(PointValue(2 * i + 1)));
        f.WritePoint2DScaled(11, TWO_System::ConWXDXF(PointValue(2 * next)),
                             TWO_System::ConWYDXF(PointValue(2 * next + 1)));
    }
    f.WriteInt(97, 0);
    f.WriteInt(75, 0);
    f.WriteInt(76, 1);
    // One seed point is announced here, so exactly one point has to follow.
    f.WriteInt(98, 1);
    f.WritePoint2D(10, 0, 0);
}
