/*
 * Writes one outline of the export as a DXF entity. The stored type decides how the flat
 * coordinate list is read: as X/Y pairs, as a box, or as a centre with a radius. The child line
 * supplies the pen: colour, line type and weight, and whether anything is written at all.
 * DXF_PropName, DXF_EntityName and the switch in DXF_Write must agree on the entity, so they share
 * the same border of three points between a line and a polyline.
 */
#include "graphics/elements/groups/TW_GrfExpOutLine.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/lines/TW_Line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrfExpOutLine, TWClass_GrfExpElement)

namespace TWGrfExpOutLineDetail {

// Must stay in rising order, because the tie rule in DXF_NearestLineWeight depends on it. The
// leading 0 is skipped by that search.
constexpr int32_t LineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                   53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Styles 0 and 5 both give a continuous line. For an unlisted style the result is null, and
// DXF_Write then leaves out group 6.
const char16_t* LineTypeName(uint32_t winStyle)
{
    switch (winStyle) {
    case 0:
    case 5:
        return u"CONTINUOUS";
    case 1:
        return u"DASH";
    case 2:
        return u"DOT";
    case 3:
        return u"DASHDOT";
    case 4:
        return u"DASHDOTDOT";
    default:
        return nullptr;
    }
}

} // namespace TWGrfExpOutLineDetail

void TWClass_GrfExpOutLine::InitProperties()
{
    TWClass_GrfExpElement::InitProperties();
    InitProperty<TW_PropertyByte>(PropOutLineType);
    InitBorlexClass<TWClass_Line>(PropLine);
}

TWClass_Line* TWClass_GrfExpOutLine::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

QString TWClass_GrfExpOutLine::DXF_PropName() const
{
    switch (OutLineType()) {
    case exolt_ellipse:
        return u"ELLIPSE"_s;
    case exolt_circle:
        return u"CIRCLE"_s;
    case exolt_arc:
        return u"ARC"_s;
    case exolt_linepoly:
        break;
    }
    return XYPointsCount() < 3 ? u"LINE"_s : u"LWPOLYLINE"_s;
}

QString TWClass_GrfExpOutLine::DXF_EntityName() const
{
    switch (OutLineType()) {
    case exolt_ellipse:
        return u"AcDbEllipse"_s;
    case exolt_circle:
    // An arc shares the circle's subclass for centre and radius; DXF_Write adds the AcDbArc marker
    // later, before the angles.
    case exolt_arc:
        return u"AcDbCircle"_s;
    case exolt_linepoly:
        break;
    }
    return XYPointsCount() < 3 ? u"AcDbLine"_s : u"AcDbPolyline"_s;
}

uint32_t TWClass_GrfExpOutLine::DXF_GetColor() const
{
    return Line() ? uint32_t(Line()->Color()) : 0;
}

int32_t TWClass_GrfExpOutLine::DXF_NearestLineWeight(int32_t widthHMM)
{
    using namespace TWGrfExpOutLineDetail;
    const int32_t smallest = 5;
    const int32_t largest = 211;
    // Zero and negative widths end here too, so the result is never 0 and DXF_PenWidth can use 0
    // to mean that no weight is written.
    if (widthHMM <= smallest)
        return smallest;
    if (widthHMM >= largest)
        return largest;
    // For a width of 11, 9 and 13 are both 2 away and 13 wins; for 55, 53 is 2 away and 60 is 5
    // away, so 53 stays.
    int32_t best = smallest;
    for (int32_t weight : LineWeights) {
        if (weight < smallest)
            continue;
        // The list rises, so a later weight at the same distance is the larger one.
        if (std::abs(weight - widthHMM) <= std::abs(best - widthHMM))
            best = weight;
    }
    return best;
}

int32_t TWClass_GrfExpOutLine::DXF_PenWidth() const
{
    const TWClass_Line* line = Line();
    if (!line || !line->ExtendedPen())
        return 0;
    return DXF_NearestLineWeight(line->WidthHMM());
}

void TWClass_GrfExpOutLine::DXF_Write(const QString& layerName, const TWO_System& world, uint32_t& handle,
                                      TGrfDxfStream& f) const
{
    const TWClass_Line* line = Line();
    // Leaves before the base class writes, so a skipped outline puts nothing in the stream and
    // does not change the handle.
    if (!line || line->Style() == 0)
        return;
    TWClass_GrfExpElement::DXF_Write(layerName, world, handle, f);
    if (const char16_t* lineType = TWGrfExpOutLineDetail::LineTypeName(line->WinStyle()))
        f.WriteString(6, QString::fromUtf16(lineType));
    if (const int32_t weight = DXF_PenWidth(); weight != 0)
        f.WriteInt(370, weight);
    // Both helpers take an index into the flat list, not a point number: even indexes are X, odd
    // ones Y.
    auto x = [this](qsizetype idx) { return TWO_System::ConWXDXF(PointValue(idx)); };
    auto y = [this](qsizetype idx) { return TWO_System::ConWYDXF(PointValue(idx)); };
    switch (OutLineType()) {
    case exolt_linepoly: {
        const qsizetype n = XYPointsCount();
        if (n < 3) {
            f.WritePoint2DScaled(10, x(0), y(1));
            f.WritePoint2DScaled(11, x(2), y(3));
            break;
        }
        // Group 90 is the vertex count and has to match the number of 10 groups that follow; 1 in
        // group 70 marks the polyline as closed.
        f.WriteInt(90, n);
        f.WriteInt(70, Closed ? 1 : 0);
        for (qsizetype i = 0; i < n; ++i)
            f.WritePoint2DScaled(10, x(2 * i), y(2 * i + 1));
        break;
    }
    case exolt_ellipse: {
        const int32_t cx = MiddlePointValue(2, 0);
        const int32_t cy = MiddlePointValue(3, 1);
        f.WritePoint2DScaled(10, TWO_System::ConWXDXF(cx), TWO_System::ConWYDXF(cy));
        // A box given from its right or bottom edge is the same ellipse.
        const double hw = std::fabs((double(PointValue(2)) - PointValue(0)) / 2.0);
        const double hh = std::fabs((double(PointValue(3)) - PointValue(1)) / 2.0);
        // DXF wants the end of the major axis relative to the centre, and then the ratio of minor
        // to major, which may not exceed 1. A box from 0,0 to 100,40 has half sides 50 and 20, so
        // the axis is horizontal and the ratio is 0.4.
        if (hw > hh)
            f.WritePoint2DScaled(11, world.ConWS(hw), 0);
        else
            f.WritePoint2DScaled(11, 0, world.ConWS(hh));
        const double longer = std::max(hw, hh);
        // A box without any extent would divide 0 by 0, so it gets the ratio 1.
        f.WriteReal(40, longer > 0 ? std::min(hw, hh) / longer : 1.0);
        break;
    }
    case exolt_circle:
        f.WritePoint2DScaled(10, x(0), y(1));
        // The third value is the radius here, not a coordinate. The result is kept at 1 or more,
        // so a tiny circle does not end up with radius 0.
        f.WriteRealScaled(40, std::max(world.ConWS(PointValue(2)), 1));
        break;
    case exolt_arc: {
        const int32_t cx = MiddlePointValue(2, 0);
        const int32_t cy = MiddlePointValue(3, 1);
        f.WritePoint2DScaled(10, TWO_System::ConWXDXF(cx), TWO_System::ConWYDXF(cy));
        f.WriteRealScaled(40, std::max(world.ConWS((double(PointValue(2)) - PointValue(0)) / 2.0), 1));
        // The angles belong to the AcDbArc subclass, so its marker has to stand between the radius
        // and groups 50 and 51.
        f.WriteString(100, u"AcDbArc"_s);
        // Values 4 and 5 are the start point and 6 and 7 the end point; only their direction from
        // the centre matters, not their distance.
        f.WriteReal(50, Ext_DirectionDeg(cx, cy, PointValue(4), PointValue(5)));
        f.WriteReal(51, Ext_DirectionDeg(cx, cy, PointValue(6), PointValue(7)));
        break;
    }
    }
}
