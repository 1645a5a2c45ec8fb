/*
 * Builds the tree of export items and subgroups and writes a group as a DXF block reference. A
 * builder appends a new item to the group's elements, sets its layer, copies the given pen, fill
 * or font and then fills the item's flat point list. Outline and hatch builders of the same shape
 * share one corner routine, so both get the same polygon. The returned pointer refers to the item
 * inside the collection, and the order of the calls is the drawing order. DXFBlockName has to be
 * set before DXF_Write, which refers to the block by that name.
 */
#include "graphics/elements/groups/TW_GrfExpGroup.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpHatch.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/groups/TW_GrfExpPoints.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrfExpGroup, TW_Borlex)

namespace TWGrfExpGroupDetail {

// Both child pointers are dereferenced directly, so they must exist; InitProperties of the item
// and of its base info sets them up.
TWClass_GrfExpPoints& PointsOf(const TWClass_GrfExpElement& item)
{
    return *item.GrfExpBaseInfo()->GetPoints();
}

// The list is flat, so x has to go in before y: readers take x of point i at index 2 * i and y at
// 2 * i + 1.
void AddXY(TWClass_GrfExpPoints& points, int32_t x, int32_t y)
{
    points.AddPoint(x);
    points.AddPoint(y);
}

} // namespace TWGrfExpGroupDetail

void TWClass_GrfExpGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrfExpBaseInfo>(PropGrfExpBaseInfo);
    InitBorlexClass<TWClass_GrfExpElements>(PropElements);
}

TWClass_GrfExpBaseInfo* TWClass_GrfExpGroup::GrfExpBaseInfo() const
{
    return ChildAs<TWClass_GrfExpBaseInfo>(PropGrfExpBaseInfo);
}

TWClass_GrfExpElements* TWClass_GrfExpGroup::Elements() const
{
    return ChildAs<TWClass_GrfExpElements>(PropElements);
}

void TWClass_GrfExpGroup::SetBaseInfo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t layer,
                                      const QString& name)
{
    TWClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    TWClass_GrfExpPoints* points = info->GetPoints();
    // The old coordinates go first, so a repeated call replaces the extent instead of adding a
    // second one behind it.
    points->FreeAll();
    TWGrfExpGroupDetail::AddXY(*points, x1, y1);
    TWGrfExpGroupDetail::AddXY(*points, x2, y2);
    info->SetLayer(layer);
    info->SetName(name);
}

TWClass_GrfExpGroup* TWClass_GrfExpGroup::AddGroup()
{
    // The subgroup enters the same collection as the drawn items, so its place among them follows
    // from when this is called.
    return Elements()->AddClassToCollection<TWClass_GrfExpGroup>();
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::NewOutLine(const TWClass_Line* lineDefs, uint8_t layer)
{
    auto* item = Elements()->AddClassToCollection<TWClass_GrfExpOutLine>();
    item->GrfExpBaseInfo()->SetLayer(layer);
    // Without a pen the item keeps the line that its own initialisation gave it.
    if (lineDefs)
        item->Line()->AssignClass(lineDefs);
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::NewHatch(const TWClass_GraphicSign* signDefs, uint8_t layer)
{
    auto* item = Elements()->AddClassToCollection<TWClass_GrfExpHatch>();
    item->GrfExpBaseInfo()->SetLayer(layer);
    // The hatch later takes its DXF colour and its transparency from this copy; without a fill
    // definition the initial sign decides both.
    if (signDefs)
        item->GraphicSign()->AssignClass(signDefs);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddLine(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1,
                                                    int32_t y1, int32_t x2, int32_t y2)
{
    using namespace TWGrfExpGroupDetail;
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    // A line is stored as a polyline of two points, so it needs no outline type of its own.
    item->SetOutLineType(exolt_linepoly);
    AddXY(PointsOf(*item), x1, y1);
    AddXY(PointsOf(*item), x2, y2);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddRectangle(const TWClass_Line* lineDefs, uint8_t layer,
                                                         int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_linepoly);
    AddRectangleConture(TWGrfExpGroupDetail::PointsOf(*item), x1, y1, x2, y2);
    // The list holds each corner once; this flag stands for the side from the last corner back to
    // the first.
    item->Closed = true;
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::AddRectangleHatch(const TWClass_GraphicSign* signDefs,
                                                            uint8_t layer, int32_t x1, int32_t y1, int32_t x2,
                                                            int32_t y2)
{
    TWClass_GrfExpHatch* item = NewHatch(signDefs, layer);
    // No closed flag is set here, because the hatch joins its last corner to the first when it is
    // written.
    AddRectangleConture(TWGrfExpGroupDetail::PointsOf(*item), x1, y1, x2, y2);
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::AddRectangleHatch(const TWClass_GraphicSign* signDefs,
                                                            uint8_t layer, const TWRect& rect)
{
    // The edges are passed on unchanged, so Right and Bottom are themselves corner coordinates.
    return AddRectangleHatch(signDefs, layer, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddDreieck(const TWClass_Line* lineDefs, uint8_t layer, int32_t x,
                                                       int32_t y, int32_t a, int32_t b, int orient)
{
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_linepoly);
    AddDreieckConture(TWGrfExpGroupDetail::PointsOf(*item), x, y, a, b, orient);
    // Three corners are stored, and the flag adds the third side, which runs back to the apex.
    item->Closed = true;
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::AddDreieckHatch(const TWClass_GraphicSign* signDefs, uint8_t layer,
                                                          int32_t x, int32_t y, int32_t a, int32_t b,
                                                          int orient)
{
    TWClass_GrfExpHatch* item = NewHatch(signDefs, layer);
    AddDreieckConture(TWGrfExpGroupDetail::PointsOf(*item), x, y, a, b, orient);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddHalfDreieck(const TWClass_Line* lineDefs, uint8_t layer,
                                                           int32_t x, int32_t y, int32_t a, int32_t b)
{
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_linepoly);
    // This shape has no orientation parameter; the signs of a and b decide to which side and in
    // which direction it extends.
    AddHalfDreieckConture(TWGrfExpGroupDetail::PointsOf(*item), x, y, a, b);
    item->Closed = true;
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::AddHalfDreieckHatch(const TWClass_GraphicSign* signDefs,
                                                              uint8_t layer, int32_t x, int32_t y, int32_t a,
                                                              int32_t b)
{
    TWClass_GrfExpHatch* item = NewHatch(signDefs, layer);
    AddHalfDreieckConture(TWGrfExpGroupDetail::PointsOf(*item), x, y, a, b);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddPolyline(const TWClass_Line* lineDefs, uint8_t layer,
                                                        const TWClass_PolyPoints& polyPoints, bool closed)
{
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_linepoly);
    TWClass_GrfExpPoints& points = TWGrfExpGroupDetail::PointsOf(*item);
    // Null entries are passed over, so the item can end up with fewer points than polyPoints
    // counts, and with none for an empty list.
    for (qsizetype i = 0; i < polyPoints.Count(); ++i)
        if (const TWClass_PolyPoint* point = polyPoints.PointAt(i))
            TWGrfExpGroupDetail::AddXY(points, point->X(), point->Y());
    // The caller decides this; the points are not examined for a first point repeated at the end.
    item->Closed = closed;
    return item;
}

TWClass_GrfExpHatch* TWClass_GrfExpGroup::AddPolylineHatch(const TWClass_GraphicSign* signDefs, uint8_t layer,
                                                           const TWClass_PolyPoints& polyPoints)
{
    // Tested before NewHatch, so a refused polygon leaves no empty item in the group. Callers must
    // expect the null result, which they do not have to do with AddPolyline.
    if (polyPoints.Count() < 3)
        return nullptr;
    TWClass_GrfExpHatch* item = NewHatch(signDefs, layer);
    TWClass_GrfExpPoints& points = TWGrfExpGroupDetail::PointsOf(*item);
    for (qsizetype i = 0; i < polyPoints.Count(); ++i)
        if (const TWClass_PolyPoint* point = polyPoints.PointAt(i))
            TWGrfExpGroupDetail::AddXY(points, point->X(), point->Y());
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddEllipse(const TWClass_Line* lineDefs, uint8_t layer,
                                                       int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    using namespace TWGrfExpGroupDetail;
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    // An ellipse stores two points just as a line does, so only this type tells the two apart.
    item->SetOutLineType(exolt_ellipse);
    AddXY(PointsOf(*item), x1, y1);
    AddXY(PointsOf(*item), x2, y2);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddArc(const TWClass_Line* lineDefs, uint8_t layer, int32_t x1,
                                                   int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                                   int32_t x4, int32_t y4)
{
    using namespace TWGrfExpGroupDetail;
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_arc);
    // The four points keep the order of the parameters, at indexes 0 to 7. Their meaning depends
    // on position alone, so they must not be reordered.
    AddXY(PointsOf(*item), x1, y1);
    AddXY(PointsOf(*item), x2, y2);
    AddXY(PointsOf(*item), x3, y3);
    AddXY(PointsOf(*item), x4, y4);
    return item;
}

TWClass_GrfExpOutLine* TWClass_GrfExpGroup::AddCircle(const TWClass_Line* lineDefs, uint8_t layer, int32_t x,
                                                      int32_t y, int32_t r)
{
    TWClass_GrfExpOutLine* item = NewOutLine(lineDefs, layer);
    item->SetOutLineType(exolt_circle);
    TWGrfExpGroupDetail::AddXY(TWGrfExpGroupDetail::PointsOf(*item), x, y);
    // The radius follows the centre as a single third entry: PointValue(2) reads it, while
    // XYPointsCount answers 1.
    TWGrfExpGroupDetail::PointsOf(*item).AddPoint(r);
    return item;
}

TWClass_GrfExpText* TWClass_GrfExpGroup::AddText(const TWClass_Font* fontDefs, uint8_t layer, int32_t x,
                                                 int32_t y, const QString& theText)
{
    auto* item = Elements()->AddClassToCollection<TWClass_GrfExpText>();
    item->GrfExpBaseInfo()->SetLayer(layer);
    if (fontDefs)
        item->Font()->AssignClass(fontDefs);
    // A text has one point only; its extent is not stored in the list.
    TWGrfExpGroupDetail::AddXY(TWGrfExpGroupDetail::PointsOf(*item), x, y);
    item->SetText(theText);
    return item;
}

void TWClass_GrfExpGroup::AddRectangleConture(TWClass_GrfExpPoints& destPoints, int32_t x1, int32_t y1,
                                              int32_t x2, int32_t y2)
{
    using TWGrfExpGroupDetail::AddXY;
    // The corners run round the outline, so neighbours in the list share a side: 0, 0, 10, 5 gives
    // (0, 0), (10, 0), (10, 5), (0, 5). Swapping the last two would make the sides cross. The
    // points are appended, so the list should be empty before.
    AddXY(destPoints, x1, y1);
    AddXY(destPoints, x2, y1);
    AddXY(destPoints, x2, y2);
    AddXY(destPoints, x1, y2);
}

void TWClass_GrfExpGroup::AddDreieckConture(TWClass_GrfExpPoints& destPoints, int32_t x, int32_t y, int32_t a,
                                            int32_t b, int orient)
{
    using TWGrfExpGroupDetail::AddXY;
    AddXY(destPoints, x, y);
    // With x = 100, y = 50, a = 10 and b = 20, orient 1 gives (110, 30) and (90, 30), which lie
    // above the apex because y runs downward. Any other value gives (80, 40) and (80, 60), to its
    // left.
    if (orient == 1) {
        AddXY(destPoints, x + a, y - b);
        AddXY(destPoints, x - a, y - b);
    } else {
        AddXY(destPoints, x - b, y - a);
        AddXY(destPoints, x - b, y + a);
    }
}

void TWClass_GrfExpGroup::AddHalfDreieckConture(TWClass_GrfExpPoints& destPoints, int32_t x, int32_t y,
                                                int32_t a, int32_t b)
{
    using TWGrfExpGroupDetail::AddXY;
    AddXY(destPoints, x, y);
    // With x = 100, y = 50, a = 10 and b = 20 the corners are (100, 50), (110, 30) and (100, 30),
    // the right angle being at the last.
    AddXY(destPoints, x + a, y - b);
    AddXY(destPoints, x, y - b);
}

void TWClass_GrfExpGroup::DXF_Write(const QString& layerName, TGrfDxfStream& f, uint32_t& handle) const
{
    f.WriteString(0, u"INSERT"_s);
    // The reference uses up a handle from the same kind of running counter as the entities do.
    f.WriteHandle(5, handle++);
    f.WriteString(100, u"AcDbEntity"_s);
    f.WriteString(8, layerName);
    // The marker opens the block reference's own data, so name and insertion point must follow it,
    // while the layer belongs to the entity part before it.
    f.WriteString(100, u"AcDbBlockReference"_s);
    f.WriteString(2, DXFBlockName);
    // The items already carry page positions, so the block is inserted at the origin and the
    // reference adds no shift.
    f.WriteInt(10, 0);
    f.WriteInt(20, 0);
    f.WriteInt(30, 0);
}

// Searches depth first and stops at the first hit. An item counts by its class alone, so a
// transparent hatch that writes nothing still makes the answer true. A group that is empty or
// holds only empty subgroups answers false.
bool TWClass_GrfExpGroup::HasExportItems() const
{
    const TWClass_GrfExpElements* elements = Elements();
    if (!elements)
        return false;
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        const TW_Borlex* item = elements->CollectionItemClass(i);
        if (!item)
            continue;
        if (item->InheritsFrom(TWClass_GrfExpElement::StaticClass()))
            return true;
        // The class test has to come before the cast, since the collection can hold other
        // TW_Borlex classes.
        if (item->InheritsFrom(TWClass_GrfExpGroup::StaticClass()) &&
            static_cast<const TWClass_GrfExpGroup*>(item)->HasExportItems())
            return true;
    }
    return false;
}
