/*
 * Gives the export items their shared access to coordinates and writes the group codes that open a
 * DXF entity. A derived item supplies type, subclass marker and colour through virtual methods
 * and, as the hatch does, calls DXF_Write before adding its own codes.
 */
#include "graphics/elements/groups/TW_GrfExpElement.h"

#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpPoints.h"

BORLEX_CLASS_IMPL(TWClass_GrfExpElement, TW_Borlex)

void TWClass_GrfExpElement::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrfExpBaseInfo>(PropGrfExpBaseInfo);
}

TWClass_GrfExpBaseInfo* TWClass_GrfExpElement::GrfExpBaseInfo() const
{
    return ChildAs<TWClass_GrfExpBaseInfo>(PropGrfExpBaseInfo);
}

void TWClass_GrfExpElement::DXF_Write(const QString& layerName, const TWO_System& /*world*/, uint32_t& handle,
                                      TGrfDxfStream& f) const
{
    f.WriteString(0, DXF_PropName());
    // The old value is written and the caller's counter moves on, so the next entity gets a
    // different handle.
    f.WriteHandle(5, handle++);
    f.WriteString(100, QStringLiteral("AcDbEntity"));
    f.WriteString(8, layerName);
    f.WriteInt(62, f.Colors().GetDXFColor(DXF_GetColor()));
    f.WriteString(100, DXF_EntityName());
}

int32_t TWClass_GrfExpElement::PointValue(qsizetype idx) const
{
    const TWClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    const TWClass_GrfExpPoints* points = info ? info->GetPoints() : nullptr;
    return points ? points->GetPointValue(idx) : 0;
}

int32_t TWClass_GrfExpElement::MiddlePointValue(qsizetype idx1, qsizetype idx2) const
{
    const double first = PointValue(idx1);
    // The half distance is rounded before it is added: from 10 to 15 it is 2.5, rounded to 2,
    // which gives 12. The subtraction is done in double, so two distant int32 values cannot
    // overflow it.
    return Ext_RoundEven32(first + Ext_RoundEven32((double(PointValue(idx2)) - first) / 2.0));
}

qsizetype TWClass_GrfExpElement::XYPointsCount() const
{
    const TWClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    return info ? info->XYPointsCount() : 0;
}
