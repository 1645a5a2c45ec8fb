/*
 * Turns mouse input and table edits into changes of a section's line and of the objects assigned
 * to it. Press carries out the current tool's action at once, but a changed object is only noted
 * in FMustCheckObjects and FCheckFlag; Release then reports it to the section. Table edits note
 * changes in the same way and report before they return, as an object change or else as a changed
 * dimension. The two scroll positions are shared by painting, panning, zooming and the conversion
 * of mouse positions to map points.
 */
#include "sections/tools/TSectionLineToolController.h"

#include "foundation/text/Ext_Numbers.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSectionLineToolDetail {

// The map's margin around the drawing.
constexpr int LineMapMargin = 20;
// How near (pixels) a press must be to an object's map point.
constexpr int LineHitDistance = 3;

// Always five decimals, so 12.5 is shown as 12.50000.
QString LineCoordinate(double value)
{
    return Ext_FloatToStrFixed(value, 5);
}

} // namespace TSectionLineToolDetail

using namespace TSectionLineToolDetail;

// Drops a half-finished press or pending report, so that it cannot reach the new section. Null is
// allowed and leaves the tool idle, as the public actions test for it.
void TSectionLineToolController::SetCurrentSection(TWClass_Section* section)
{
    FSection = section;
    FButtonDown = false;
    FMustCheckObjects = false;
    if (!FSection)
        return;
    // The map is calculated before its scroll values are taken over.
    FSection->CalcMap();
    Horizontal.Position = FSection->MapScrollX;
    Vertical.Position = FSection->MapScrollY;
}

QPoint TSectionLineToolController::MapPosition(const QPoint& control) const
{
    return TWClass_Section::ClientMousePosToMap(control, Horizontal, Vertical);
}

void TSectionLineToolController::Paint(QPainter& painter, const QSize& map)
{
    if (!FSection)
        return;
    // Cleared before the test for objects, so a section without any shows an empty map and not the
    // previous picture.
    FSection->ClearMap(painter, map);
    if (FSection->SectionObjects()->Count() == 0)
        return;
    // Scrolling moves the drawing the opposite way: with the scroll at 50 the origin lies at 20 -
    // 50 = -30.
    const int vx = LineMapMargin - Horizontal.Position;
    const int vy = LineMapMargin - Vertical.Position;
    FSection->DrawMapFrame(vx, vy, painter, map);
    FSection->DrawMapObjectsLine(vx, vy, painter, map);
}

void TSectionLineToolController::Press(const QPoint& control)
{
    // Control coordinates, not map ones, because Move measures the pan distance in the control.
    FPressControl = control;
    if (!FSection)
        return;
    FButtonDown = true;
    const QPoint m = MapPosition(control);
    TWClass_SectionObjects* objects = FSection->SectionObjects();
    switch (FTool) {
    case TSectionMapToolType::ZoomIn:
    case TSectionMapToolType::ZoomOut:
        FSection->MapZoom(FTool, m, Horizontal, Vertical);
        break;
    case TSectionMapToolType::Pan:
        FPanStart = {Horizontal.Position, Vertical.Position};
        break;
    case TSectionMapToolType::DrawLine: {
        TWClass_SectionObject* object = objects->FirstInRect(m, LineHitDistance);
        // An object already in use, directly or by projection, swallows the press: it is not added
        // twice, and no free vertex is placed there either.
        if (object && object->PositionType() != TSectionPositionType::spt_none)
            break;
        if (object) {
            // The object becomes part of the line now; the section hears of it in Release.
            object->SetPositionType(TSectionPositionType::spt_direct);
            FMustCheckObjects = true;
            FCheckFlag = TSectionObjectsChangeFlag::socfl_NewObject;
            FSection->SectionPoints()->AddPoint(object->XCalcCoord(), object->YCalcCoord(), m.x(), m.y(),
                                                object->ProjectID(), object->LocationID());
            break;
        }
        // Converts map pixels to coordinates. With scale 2, MinSectionXCoord 1000 and
        // MaxSectionYCoord 5000, the point (50, 30) gives x = 1100 and y = 4940. Map y grows
        // downwards, so y is taken off the maximum; in the southern hemisphere it is added to the
        // minimum instead.
        const double scale = FSection->MapScreenScale;
        const double x = m.x() * scale + FSection->MinSectionXCoord;
        const double y = FSection->SectionParams()->SouthernHemisphere() ? m.y() * scale + FSection->MinSectionYCoord
                                                                         : FSection->MaxSectionYCoord - m.y() * scale;
        // Location -1 marks a vertex without an object; Rows and ReleaseObjectOf test for it.
        FSection->SectionPoints()->AddPoint(x, y, m.x(), m.y(), QString(), -1);
        break;
    }
    case TSectionMapToolType::DrawPrj: {
        TWClass_SectionObject* object = objects->FirstInRect(m, LineHitDistance);
        if (!object)
            break;
        // A press that neither takes a projection away nor gives one reports nothing.
        if (object->PositionType() == TSectionPositionType::spt_projection) {
            object->SetPositionType(TSectionPositionType::spt_none);
            FCheckFlag = TSectionObjectsChangeFlag::socfl_DeleteObject;
            FMustCheckObjects = true;
        } else if (object->PositionType() == TSectionPositionType::spt_none &&
                   FSection->CheckVerticalIntersection(*object)) {
            FCheckFlag = TSectionObjectsChangeFlag::socfl_NewObject;
            FMustCheckObjects = true;
        }
        break;
    }
    case TSectionMapToolType::Zeiger:
        break;
    }
}

void TSectionLineToolController::Move(const QPoint& control)
{
    if (!FSection || !FButtonDown || FTool != TSectionMapToolType::Pan)
        return;
    // The distance is taken from the press, not from the last move, so rounding or clamping does
    // not add up. From scroll 100, a press at x 300 dragged to 260 gives 140.
    Horizontal.Position = std::clamp(FPanStart.x() + FPressControl.x() - control.x(), 0, Horizontal.Maximum);
    Vertical.Position = std::clamp(FPanStart.y() + FPressControl.y() - control.y(), 0, Vertical.Maximum);
}

void TSectionLineToolController::Release()
{
    // Cleared before the early return, so panning ends even when there is nothing to report.
    FButtonDown = false;
    if (!FMustCheckObjects || !FSection)
        return;
    FMustCheckObjects = false;
    ReportObjects(FCheckFlag);
}

// The rectangle starts at 0, so on a map 400 wide x 399 still zooms and 400 does not. Outside it
// nothing changes and the result is false.
bool TSectionLineToolController::Wheel(bool zoomIn, const QPoint& control, const QSize& map)
{
    if (!FSection || !QRect(QPoint(0, 0), map).contains(control))
        return false;
    FSection->MapZoom(zoomIn ? TSectionMapToolType::ZoomIn : TSectionMapToolType::ZoomOut, MapPosition(control),
                      Horizontal, Vertical);
    return true;
}

void TSectionLineToolController::ShowAll()
{
    if (!FSection)
        return;
    FSection->MapScaleFactor = 1;
    Horizontal.Position = 0;
    Vertical.Position = 0;
}

// Tries every unused object without stopping at the first success, then sends one report for all
// of them. Without a success there is no report.
bool TSectionLineToolController::ProjectAll()
{
    if (!FSection)
        return false;
    bool any = false;
    TWClass_SectionObjects* objects = FSection->SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (object && object->PositionType() == TSectionPositionType::spt_none &&
            FSection->CheckVerticalIntersection(*object))
            any = true;
    }
    if (any)
        ReportObjects(TSectionObjectsChangeFlag::socfl_NewObject);
    return any;
}

std::vector<TSectionLineToolController::TRow> TSectionLineToolController::Rows() const
{
    std::vector<TRow> rows;
    if (FSection) {
        const TWClass_SectionPoints* points = FSection->SectionPoints();
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TWClass_SectionPoint* point = points->Point(i);
            if (!point)
                continue;
            TRow row{QString(), LineCoordinate(point->XCoord()), LineCoordinate(point->YCoord())};
            if (point->LocationID() != -1)
                if (const TWClass_SectionObject* object =
                        FSection->SectionObjects()->ReturnBrg(point->ProjectID(), point->LocationID()))
                    row.Borehole = object->LongName().isEmpty() ? u"???"_s : object->LongName();
            rows.push_back(row);
        }
    }
    // The table gets at least one row, blank if there is no section or no vertex.
    if (rows.empty())
        rows.push_back({});
    return rows;
}

// Detaches the vertex's object from the line and leaves the report to the caller. FSection must be
// set. The vertex keeps its own reference to the object, so a caller that keeps the vertex has to
// clear it.
bool TSectionLineToolController::ReleaseObjectOf(int vertex)
{
    TWClass_SectionPoint* point = FSection->SectionPoints()->Point(vertex);
    if (!point || point->LocationID() == -1)
        return false;
    TWClass_SectionObject* object = FSection->SectionObjects()->ReturnBrg(point->ProjectID(), point->LocationID());
    if (!object)
        return false;
    // Called while the object still has its old position type.
    FSection->CheckRemoveGraphicObjects(*object);
    object->SetPositionType(TSectionPositionType::spt_none);
    FCheckFlag = TSectionObjectsChangeFlag::socfl_DeleteObject;
    FMustCheckObjects = true;
    return true;
}

void TSectionLineToolController::EditCoordinate(int vertex, int column, const QString& text)
{
    // Columns 1 and 2 are the coordinates as laid out by Rows; column 0, the borehole name, cannot
    // be edited here.
    if (!FSection || (column != 1 && column != 2))
        return;
    FMustCheckObjects = false;
    TWClass_SectionPoint* point = vertex >= 0 && vertex < FSection->SectionPoints()->Count()
                                      ? FSection->SectionPoints()->Point(vertex)
                                      : nullptr;
    if (point) {
        double value = 0;
        const double stored = column == 1 ? point->XCoord() : point->YCoord();
        if (!Ext_TryStrToFloat(text, value)) {
            if (FBeep)
                FBeep();
        } else if (Ext_SameFloat(value, stored)) {
            // The same value again: nothing at all happens.
            return;
        } else if (column == 1) {
            point->SetXCoord(value);
        } else {
            point->SetYCoord(value);
        }
        if (ReleaseObjectOf(vertex)) {
            // Without this the moved vertex would still name the object that was just released.
            point->SetProjectID(QString());
            point->SetLocationID(-1);
        }
        // A vertex that now lies on an object takes it over. The flag becomes socfl_NewObject even
        // if another object was released a moment ago, so a single report covers both changes.
        if (TWClass_SectionObject* object = FSection->SectionObjects()->FirstOnPnt(point->XCoord(), point->YCoord())) {
            object->SetPositionType(TSectionPositionType::spt_direct);
            point->SetProjectID(object->ProjectID());
            point->SetLocationID(object->LocationID());
            FCheckFlag = TSectionObjectsChangeFlag::socfl_NewObject;
            FMustCheckObjects = true;
        }
        // Checked last, as the projections depend on the line in its new shape.
        if (FSection->CheckProjectedObjects())
            FMustCheckObjects = true;
    }
    ReportPendingOrDimension();
}

void TSectionLineToolController::RemovePoint(int vertex)
{
    if (!FSection || vertex < 0 || vertex >= FSection->SectionPoints()->Count())
        return;
    FMustCheckObjects = false;
    // Must come before FreeI, since it reads the object's identity from the vertex.
    ReleaseObjectOf(vertex);
    FSection->SectionPoints()->FreeI(FSection->SectionPoints()->Point(vertex));
    if (FSection->CheckProjectedObjects())
        FMustCheckObjects = true;
    // Projecting needs a line, thus two vertices. Removing one of two leaves the count at 1, and
    // the tool falls back to Zeiger.
    if (FSection->SectionPoints()->Count() < 2 && FTool == TSectionMapToolType::DrawPrj)
        FTool = TSectionMapToolType::Zeiger;
    ReportPendingOrDimension();
}

void TSectionLineToolController::RemoveLine()
{
    if (!FSection)
        return;
    FSection->ClearSchnittLine();
    ReportObjects(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

void TSectionLineToolController::LoadLine(const QString& fileName)
{
    if (!FSection)
        return;
    FSection->LoadSectionLine(fileName);
    // Returns to full view before the report, because the old zoom and scroll belonged to the
    // previous line.
    ShowAll();
    ReportObjects(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

void TSectionLineToolController::SaveLine(const QString& fileName) const
{
    if (FSection)
        FSection->SectionPoints()->SaveAsUngenerateLin(fileName);
}

TSectionLineToolController::TControlStates TSectionLineToolController::ControlStates() const
{
    const qsizetype n = FSection ? FSection->SectionPoints()->Count() : 0;
    // Two of the states need a complete line and two need just one vertex: a count of 1 gives
    // false, false, true, true.
    return {n >= 2, n >= 2, n >= 1, n >= 1};
}

// Callers make sure that FSection is set. The pending mark is cleared before the section is told,
// so a later Release does not report the same change again.
void TSectionLineToolController::ReportObjects(TSectionObjectsChangeFlag flag)
{
    FMustCheckObjects = false;
    ++FObjectReports;
    FSection->SectionObjectsChanged(flag);
}

// Sends exactly one report: a pending object change takes precedence, and the dimension report is
// left out then.
void TSectionLineToolController::ReportPendingOrDimension()
{
    if (FMustCheckObjects) {
        ReportObjects(FCheckFlag);
        return;
    }
    ++FDimensionReports;
    FSection->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
}
