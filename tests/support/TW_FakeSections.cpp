/*
 * Answers the document's section, site plan and layer column queries from values the test sets.
 * The section half looks up a record per object through Find; where there is no record the answer
 * is empty or false, except that Finish accepts. BreakOff changes the record, so later queries see
 * the work as gone. The column half is a separate hook with its own call list and one translation
 * shared by the logs. Both install themselves on construction and put the earlier hook back on
 * destruction.
 */
#include "TW_FakeSections.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"

#include <cmath>

using namespace Qt::StringLiterals;

TW_FakeSections::TW_FakeSections() : FPrevious(IBorlexSections::Install(this)) {}

TW_FakeSections::~TW_FakeSections()
{
    IBorlexSections::Install(FPrevious);
}

// Looks up by address and does not insert, unlike Item. The pointer leads into FItems, so it must
// not be kept across a call of Item, which may add an entry and move the others.
const TW_FakeSections::TItem* TW_FakeSections::Find(const TW_Borlex& item) const
{
    const auto it = FItems.constFind(&item);
    return it == FItems.constEnd() ? nullptr : &it.value();
}

std::vector<uint8_t> TW_FakeSections::LayerNumbers(const TW_Borlex& item) const
{
    const TItem* found = Find(item);
    return found ? found->Layers : std::vector<uint8_t>();
}

bool TW_FakeSections::HasObjects(const TW_Borlex& item) const
{
    const TItem* found = Find(item);
    return found && found->HasObjects;
}

bool TW_FakeSections::WorkStarted(const TW_Borlex& item) const
{
    const TItem* found = Find(item);
    return found && found->WorkStarted;
}

void TW_FakeSections::BreakOff(TW_Borlex& item, TWClass_Graphic&) const
{
    Calls.append(u"BreakOff"_s);
    // Just the progress and the layers are cleared; name, page requests and section points stay.
    // An object without a record is noted but not added.
    if (auto it = FItems.find(&item); it != FItems.end()) {
        it->HasObjects = false;
        it->WorkStarted = false;
        it->Layers.clear();
    }
}

bool TW_FakeSections::MustShowFinishDialog(const TW_Borlex& section) const
{
    const TItem* found = Find(section);
    return found && found->MustFinish;
}

bool TW_FakeSections::Finish(TW_Borlex& section, const TSectionFinishDialog&) const
{
    const TItem* found = Find(section);
    Calls.append(u"Finish "_s + (found ? found->Name : QString()));
    // A section without a record counts as accepted, and its entry in Calls has no name.
    return !found || found->FinishAccepted;
}

bool TW_FakeSections::UsesLayer(const TW_Borlex& section, uint8_t layer) const
{
    const TItem* found = Find(section);
    return found && std::find(found->Layers.begin(), found->Layers.end(), layer) != found->Layers.end();
}

bool TW_FakeSections::HasSectionPoints(const TW_Borlex& section) const
{
    const TItem* found = Find(section);
    return found && found->HasSectionPoints;
}

bool TW_FakeSections::CalculatePaperX(const TW_Borlex& section, double worldX, double, int32_t& paperX) const
{
    const TItem* found = Find(section);
    // A negative PaperXFrom, the default, means that nothing lies on the section. With PaperXFrom
    // 100, world x 130.7 gives paper x 30, as the cast cuts off the fraction; 99 is refused and
    // leaves paperX alone.
    if (!found || found->PaperXFrom < 0 || worldX < found->PaperXFrom)
        return false;
    paperX = int32_t(worldX - found->PaperXFrom);
    return true;
}

bool TW_FakeSections::LoadTin(TW_Borlex& section, const TWClass_WorldPoints3D& points,
                              const TWClass_ProjectionParams&, TWClass_DrawPolyLine& polyLine) const
{
    const TItem* found = Find(section);
    if (!found || points.Count() == 0)
        return false;
    TWClass_PolyPoints* target = polyLine.PolyPoints();
    for (qsizetype i = 0; i < points.Count(); ++i) {
        const TWClass_WorldPoint3D* point = points.Point(i);
        // The comparison is exact, and the default FailingZ refuses a z of -1. Points added before
        // the refused one stay in the polyline.
        if (point->Z() == found->FailingZ)
            return false;
        // With BaseY 1000, x 10.4 and z 20.6 become the page point (10, 979), so a greater z gets
        // a smaller page y; the unrounded x and z go along.
        target->AddPoint(int32_t(std::lround(point->X())), found->BaseY - int32_t(std::lround(point->Z())),
                         point->X(), point->Z(), false);
    }
    return true;
}

bool TW_FakeSections::PageRequest(const TW_Borlex& section, TSectionPageRequest& request) const
{
    const TItem* found = Find(section);
    // The request is overwritten even when the answer is false, so no earlier content is left in
    // it.
    request = found ? found->Page : TSectionPageRequest();
    return found && found->HasPageRequest;
}

void TW_FakeSections::PrepareProjection(const TW_Borlex&, TWClass_ProjectionParams& projection) const
{
    projection.SetPaperPosX(1);
    projection.SetPaperPosY(2);
}

QString TW_FakeSections::SitePlanName(const TW_Borlex& plan) const
{
    const TItem* found = Find(plan);
    return found ? found->Name : QString();
}

bool TW_FakeSections::SitePlanPageRequest(const TW_Borlex& plan, TSitePlanPageRequest& request) const
{
    const TItem* found = Find(plan);
    request = found ? found->SitePlan : TSitePlanPageRequest();
    // Shares HasPageRequest with PageRequest, so one record answers both kinds of request alike.
    return found && found->HasPageRequest;
}

bool TW_FakeSections::AssignScaleSelector(TWClass_Graphic&, const TSitePlanPageRequest& plan) const
{
    // A refused plan leaves no entry in Calls.
    if (!HasScaleSelector)
        return false;
    Calls.append(u"Selector "_s + QString::number(plan.MapScale));
    return true;
}

// --- Layer columns -----------------------------------------------------------------------------------

TW_FakeLogColumns::TW_FakeLogColumns() : FPrevious(IBorlexLogColumns::Install(this)) {}

TW_FakeLogColumns::~TW_FakeLogColumns()
{
    IBorlexLogColumns::Install(FPrevious);
}

bool TW_FakeLogColumns::FindSectionToolLayer(TWClass_GraphicElementar& log, TGO_SectionTool& tool,
                                             TWClass_GraphicPage*, const QPoint& point, bool) const
{
    const TWClass_GraphicBasic* basic = log.Basic();
    const TWRect rect{basic->XPos(), basic->YPos(), basic->XPos() + basic->XWide(),
                      basic->YPos() + basic->YWide()};
    // Noted before the hit test, so a miss shows up in Calls too.
    Calls.append(u"Pick "_s + basic->ElementName());
    // The edges count as inside: XPos 10 and XWide 20 take x from 10 to 30, both included.
    if (point.x() < rect.Left || point.x() > rect.Right || point.y() < rect.Top || point.y() > rect.Bottom)
        return false;
    TGO_SectionToolItem item;
    item.GraphicElement = &log;
    item.RightInfo.RightRect = rect;
    tool.AddItem(item);
    return true;
}

void TW_FakeLogColumns::LayerPreviewInit(TWClass_GraphicElementar&, const QString& objectTypeDescriptor,
                                         const QString& drawTableDescriptor,
                                         const TWClass_GraphicElementar* templateLog,
                                         int32_t translationId) const
{
    // A "-" keeps the template's place in the entry when there is none.
    Calls.append(u"Init %1 %2 %3 %4"_s
                     .arg(objectTypeDescriptor, drawTableDescriptor,
                          templateLog ? templateLog->Basic()->ElementName() : u"-"_s)
                     .arg(translationId));
}

void TW_FakeLogColumns::SetLogTextTranslation(TWClass_GraphicElementar&, int32_t translationId) const
{
    Translation = translationId;
}

QString TW_FakeLogColumns::LogTextMacro(TWClass_GraphicElementar&) const
{
    // After SetLogTextTranslation with 3 this gives %LAYER_TEXT(3), whichever log is passed.
    return u"%LAYER_TEXT("_s + QString::number(Translation) + u')';
}

void TW_FakeLogColumns::LayerPreviewChange(TWClass_BorlexObject&, TWClass_BorlexObject*,
                                           const QString& dataTableDescriptor, double pageDepth,
                                           int32_t recordIndex, TW_Borlex*,
                                           const QString& drawTableDescriptor) const
{
    // State and call are recorded before the possible throw, so a test can check them after the
    // error.
    RunningDuringChange = TWClass_Graphic::LayerPreviewRunning();
    Calls.append(u"Change %1 %2 %3 %4"_s.arg(dataTableDescriptor)
                     .arg(pageDepth)
                     .arg(recordIndex)
                     .arg(drawTableDescriptor));
    if (ThrowOnChange)
        throw EBorlexError::CreateRes(1631);
}
