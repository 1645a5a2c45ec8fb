// The services a graphic document offers its elements and other subsystems: its macro variables,
// the element look-ups, whole-document data operations, maps, table reports and data-sequence
// series for one object.

#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexChartSeries.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicServicesDetail {

// The identifiers of the document's macro variables.
constexpr int32_t VarPage = 7;
constexpr int32_t VarPageCount = 8;
constexpr int32_t VarPrintPage = 33;
constexpr int32_t VarDate = 11;
constexpr int32_t VarTime = 12;
constexpr int32_t VarFileName = 13;
constexpr int32_t VarFolder = 14;
constexpr int32_t VarDescription = 39;
constexpr int32_t VarSectionHorizontalScale = 72;
constexpr int32_t VarSectionVerticalScale = 73;
constexpr int32_t VarSitePlanScale = 71;
constexpr int32_t VarBoreholeVersion = 76;
constexpr int32_t VarWellVersion = 77;

constexpr uint16_t TextSeriesCalculation = 1600;

// Day numbers count from 30 December 1899, as the stored dates do.
const QDate DayZero(1899, 12, 30);

// Creates one variable with the given identifier and text and inserts it into the list; the object
// is allocated here and not deleted here after the insert.
void AddVar(TLTO_CalculatedLocTypeVars& calcVars, int32_t id, const QString& value)
{
    auto* var = new TLTO_CalculatedLocTypeVar(id);
    var->Value = value;
    calcVars.Insert(var);
}

// Yields 0 both for a null element and for one without basic data. Callers therefore compare the
// result directly with a kind and need no null test of their own: once a non-zero kind has
// matched, the element exists and can be used.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : 0;
}

// The first top-level element of the kind that is a group (an object frame); none.
TWClass_GraphicGroup* FirstFrame(const TWClass_Graphic& graphic, TWL_OType kind)
{
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return nullptr;
    // An element that has the right kind but fails the cast to a group does not end the search;
    // the loop goes on to the next one. Only the top level is looked at, so a frame nested inside
    // a group is not found.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) == kind)
            if (auto* frame = dynamic_cast<TWClass_GraphicGroup*>(element))
                return frame;
    }
    return nullptr;
}

// The top-level object frames of both kinds, in order.
std::vector<TWClass_GraphicGroup*> Frames(const TWClass_Graphic& graphic)
{
    // The vector holds plain pointers to elements of the collection and owns none of them. It is a
    // snapshot: frames added after the call are not in it, and a frame removed meanwhile would
    // leave a dangling entry.
    std::vector<TWClass_GraphicGroup*> frames;
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        const uint16_t kind = KindOf(element);
        if (kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame)
            if (auto* frame = dynamic_cast<TWClass_GraphicGroup*>(element))
                frames.push_back(frame);
    }
    return frames;
}

// The first element at any depth that the test accepts; none.
TWClass_GraphicElementar* FindAtAnyDepth(const TWClass_GraphicObjects* objects,
                                         const std::function<bool(TWClass_GraphicElementar&)>& accept)
{
    // This test also ends the recursion, for an element whose GroupChildren gives null.
    if (!objects)
        return nullptr;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        // The element itself is tested before its children, and its whole subtree before its next
        // sibling. With several matches the result is thus the first in document order, not the
        // one nearest to the top level.
        if (accept(*element))
            return element;
        if (TWClass_GraphicElementar* found =
                FindAtAnyDepth(TWClass_GraphicObjects::GroupChildren(element), accept))
            return found;
    }
    return nullptr;
}

// A number as a report shows it: digits with one decimal comma or point, an optional sign and
// exponent, blanks around.
bool IsNumberCell(const QString& cell)
{
    // Compiled once and reused for each cell. It accepts " -3,5 ", ".5", "7." and "1e5", but not
    // an empty cell or "1,234.5", because at most one separator may occur. A text such as "1,234"
    // counts as a number with a decimal comma.
    static const QRegularExpression number(uR"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*$)"_s);
    return number.match(cell).hasMatch();
}

// The object frame's report is built in a frame of its own; without a report the frame goes
// again, so the document stays as it was.
TWClass_GraphicElementar* PrepareReport(TWClass_Graphic& graphic, TW_Borlex* node,
                                        const QString& dataSourceDescriptor, const QStringList& columnMacros)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return nullptr;
    // The frame has to be in the document before the report element can be added to it, so a
    // failed attempt must take it out again below.
    auto* frame = objects->AddClassToCollection<TWClass_MObjectFrame>();
    TWClass_GraphicElementar* report =
        IBorlexTableReports::Current().AddReportElement(*frame, dataSourceDescriptor, columnMacros);
    if (!report) {
        objects->FreeI(frame);
        return nullptr;
    }
    // Reached only when the report element exists, so a failed attempt does not touch the object
    // assigned to the document's first frame.
    graphic.SetObjectToFirstFrame(node);
    return report;
}

} // namespace TWGraphicServicesDetail

// --- Macro variables ------------------------------------------------------------------------------

void TWClass_Graphic::AddCalculatedVars(TLTO_CalculatedLocTypeVars& calcVars)
{
    using namespace TWGraphicServicesDetail;
    // Without a page, both the current page and the page count are reported as 1.
    const TWClass_GraphicPage* page = Page();
    // Negative values are raised to 0 before the cast; otherwise -1 would appear in the text as
    // 4294967295.
    const uint32_t current = page ? uint32_t(std::max(0, page->PageInformation.CurrentPage)) : 1;
    const uint32_t count = page ? uint32_t(std::max(0, page->PageInformation.PageCount)) : 1;
    AddVar(calcVars, VarPage, QString::number(current));
    AddVar(calcVars, VarPageCount, QString::number(count));
    AddVar(calcVars, VarPrintPage, QString::number(uint32_t(std::max(0, W4_ActPrnPage))));
    // Whole days as plain digits, independent of the locale: 31 December 1899 gives 1 and 1
    // January 1900 gives 2.
    AddVar(calcVars, VarDate, QString::number(DayZero.daysTo(QDate::currentDate())));
    // The time of day as a fraction of 24 hours: 18:00 is 64800000 ms after midnight, divided by
    // 86400000 ms this gives 0.75.
    const double dayFraction = QTime(0, 0).msecsTo(QTime::currentTime()) / 86400000.0;
    // Unlike the date, the fraction is written in the default locale, so 0.75 becomes "0,75" where
    // the decimal separator is a comma.
    AddVar(calcVars, VarTime, QLocale().toString(dayFraction, 'g', 15));
    // The name is split into two variables: "a/b.x" gives the file name "b.x" and the folder "a/".
    // A document without a file name leaves both empty; the test for it also keeps the folder from
    // becoming a lone slash.
    const QString fileName = ClassFileName();
    AddVar(calcVars, VarFileName, fileName.isEmpty() ? QString() : QFileInfo(fileName).fileName());
    AddVar(calcVars, VarFolder, fileName.isEmpty() ? QString() : QFileInfo(fileName).path() + u'/');
    AddVar(calcVars, VarDescription, Description());
    if (TWClass_GraphicQVClasses* selectors = QVClasses())
        selectors->AddCalculatedLocTypeVars(calcVars);
    // The sections and site plans give their scales once they are built; until then they show none.
    AddVar(calcVars, VarSectionHorizontalScale, u"0"_s);
    AddVar(calcVars, VarSectionVerticalScale, u"0"_s);
    AddVar(calcVars, VarSitePlanScale, u"0"_s);
    AddVar(calcVars, VarBoreholeVersion, BoreholeVersionName());
    AddVar(calcVars, VarWellVersion, WellVersionName());
}

// Feeds the borehole version variable. The log is looked up in the first single-object frame only;
// if that frame is missing or holds no log, the name is empty, even if a later frame has one.
QString TWClass_Graphic::BoreholeVersionName() const
{
    // The automation's choice, else the version the first log of the first single-object frame
    // shows.
    if (const QString automation = COMSVVersionName(); !automation.isEmpty())
        return automation;
    const TWClass_GraphicElementar* log = FIND_SFrameElementByIdent(WLOT_DrawLog, QString());
    return log ? log->GetBoreholeVersionName() : QString();
}

// Follows the same order as BoreholeVersionName: a name set by automation wins, then the first
// well in the first single-object frame, else an empty string.
QString TWClass_Graphic::WellVersionName() const
{
    if (const QString automation = COMASBVersionName(); !automation.isEmpty())
        return automation;
    const TWClass_GraphicElementar* well = FIND_SFrameElementByIdent(WLOT_DrawWell, QString());
    return well ? well->GetWellVersionName() : QString();
}

// --- Element look-ups -----------------------------------------------------------------------------

void TWClass_Graphic::RenumberElements()
{
    if (TWClass_GraphicObjects* objects = GraphicObjects())
        objects->SetSortIDsByOrder();
}

// Goes from the first single-object frame to its first loaded entry and on to the object in it,
// and returns null as soon as one link is missing. Later frames are not tried when the first one
// has nothing loaded.
TWClass_BorlexObject* TWClass_Graphic::GetFirstLoadedObject() const
{
    const TWClass_GraphicGroup* frame = TWGraphicServicesDetail::FirstFrame(*this, WLOT_SObjectFrame);
    const TWClass_LoadedBorlexObject* loaded = frame ? frame->DATA_FirstObject() : nullptr;
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Searches the first single-object frame only and leaves the match by kind and layer name to the
// frame. Null means either that there is no such frame or that the frame found nothing.
TWClass_GraphicElementar* TWClass_Graphic::FIND_SFrameElementByIdent(uint16_t ident,
                                                                     const QString& layerName) const
{
    TWClass_GraphicGroup* frame = TWGraphicServicesDetail::FirstFrame(*this, WLOT_SObjectFrame);
    return frame ? frame->FIND_ElementByIdent(ident, layerName) : nullptr;
}

TWClass_GraphicElementar*
TWClass_Graphic::FindLinkedLegendElement(const TWClass_GraphicElementar* element) const
{
    using namespace TWGraphicServicesDetail;
    // Without this test a null argument would match a legend whose own link is null, and an
    // unlinked legend would be returned as the linked one.
    if (!element)
        return nullptr;
    // Compares the address of the linked element, so only a link to this very element counts. The
    // search covers nested groups as well, so the legend may lie in another frame than its
    // element.
    return FindAtAnyDepth(GraphicObjects(), [element](TWClass_GraphicElementar& candidate) {
        return KindOf(&candidate) == WLOT_DrawGraphicLegend && candidate.Link_GetLinkTo() == element;
    });
}

TWClass_GraphicElementar* TWClass_Graphic::FindLinkedLegend(const QString& sitePlanName) const
{
    using namespace TWGraphicServicesDetail;
    // An empty name identifies no site plan, so the search is not started.
    if (sitePlanName.isEmpty())
        return nullptr;
    // The name is captured by reference, which is sound because the search finishes within this
    // call and does not keep the test.
    return FindAtAnyDepth(GraphicObjects(), [&sitePlanName](TWClass_GraphicElementar& candidate) {
        return KindOf(&candidate) == WLOT_DrawGraphicLegend && candidate.Link_IsLinkedTo(sitePlanName);
    });
}

// --- Whole-document operations --------------------------------------------------------------------

void TWClass_Graphic::FullReCalculation(bool clearFrameQueryParams)
{
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            // The cast skips null entries and elements that are not groups. Groups of any kind are
            // refreshed here, not just the object frames.
            if (auto* group = dynamic_cast<TWClass_GraphicGroup*>(objects->ElementAt(i)))
                group->DATA_Refresh(clearFrameQueryParams);
        }
    }
    // Runs after the groups have been refreshed, so it works on their new state; it is also called
    // when the document has no elements.
    SetGRLPagesC();
}

// Passes the same list to each top-level element in turn, so whatever the elements enter there
// accumulates over the document. The list is not cleared first, and entries the caller already had
// stay in it.
void TWClass_Graphic::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                 QStringList& list)
{
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->DATA_HandleFrameQueryNames(oldName, newName, list);
    }
}

void TWClass_Graphic::ATTRIBUTES_ChangeLTPDescriptor(const QString& descriptor)
{
    // The elements' own attributes are cleared before the document's attributes get the new
    // descriptor.
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->ATTRIBUTES_Clear();
        }
    }
    if (TWClass_GraphicAttributes* attributes = Attributes())
        attributes->SetNewLTPDescriptor(descriptor);
    // Set in every case, even if the document had neither elements nor attributes to change.
    IsBadGraph = true;
}

// Passes the change on in three rounds: to the object frames, to the two single master documents,
// and to the entries of the two sub-document lists. A child object that does not exist is skipped.
void TWClass_Graphic::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    for (TWClass_GraphicGroup* frame : TWGraphicServicesDetail::Frames(*this))
        frame->ChangeInternalDocumentLinks(changeInfo);
    for (uint8_t ident : {PropMasterCross, PropMasterSitePlan}) {
        if (TW_Borlex* child = GetChildObject(ident))
            child->ChangeInternalDocumentLinks(changeInfo);
    }
    for (uint8_t ident : {PropSubSections, PropSubSiteplans}) {
        TW_Borlex* list = GetChildObject(ident);
        // The null test sits in the loop condition, so a missing list simply gives no passes.
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            if (TW_Borlex* item = list->At(i)->AsBorlex())
                item->ChangeInternalDocumentLinks(changeInfo);
        }
    }
}

// --- Maps -----------------------------------------------------------------------------------------

bool TWClass_Graphic::VEZO_AssignMap(TW_Borlex* mapOwner, TW_Borlex* mapDocument, int32_t linkType)
{
    using namespace TWGraphicServicesDetail;
    bool taken = false;
    for (TWClass_GraphicGroup* frame : Frames(*this)) {
        // There is no early exit: each variable picture directly inside the frame is offered the
        // map, so several pictures can take the same one. Pictures nested deeper in a frame are
        // not reached.
        for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
            TWClass_GraphicElementar* member = frame->ChildAt(i);
            if (KindOf(member) == WLOT_DrawVarPicture && member->VEZO_AssignMap(mapDocument, linkType))
                taken = true;
        }
        if (taken) {
            frame->DATA_AllowAllLinkTypes();
            frame->DATA_ConnectDataClassCalc(mapOwner, nullptr, 0);
        }
    }
    return taken;
}

// Visits the same pictures as VEZO_AssignMap but leaves the frames' data connections alone. The
// result is true if at least one picture was refreshed; the others are still visited after the
// first success.
bool TWClass_Graphic::VEZO_RefreshMap(TW_Borlex* map, const QString& mapDocumentID, bool useMapInstance)
{
    using namespace TWGraphicServicesDetail;
    bool refreshed = false;
    for (TWClass_GraphicGroup* frame : Frames(*this)) {
        for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
            TWClass_GraphicElementar* member = frame->ChildAt(i);
            if (KindOf(member) == WLOT_DrawVarPicture &&
                member->VEZO_RefreshMap(map, mapDocumentID, useMapInstance))
                refreshed = true;
        }
    }
    return refreshed;
}

namespace TWGraphicServicesFormatDetail {

// The variable picture and the map layout belong to subsystems above this one: they come from the
// class registry by their stream numbers; the idents are those of their streams.
constexpr uint16_t ClassDrawVarPicture = 212;
constexpr uint16_t ClassVEZOMapLayout = 884;
constexpr uint8_t VarPictureMapLayout = 4;
constexpr uint8_t MapLayoutExtent = 1;
constexpr uint8_t ExtentUseCurrentMapView = 9;
// The map keeps 20 mm from every edge of the page.
constexpr int32_t MapMargin = 200;

// Sets layer, position and size in one go. The element must already have its basic data, since it
// is used without a test. The coordinates are in tenths of a millimetre, as the margin of 200 for
// 20 mm shows.
void PlaceElement(TWClass_GraphicElementar& element, uint8_t layer, int32_t x, int32_t y, int32_t width,
                  int32_t height)
{
    TWClass_GraphicBasic* basic = element.Basic();
    basic->SetLayer(layer);
    basic->SetXPos(x);
    basic->SetYPos(y);
    basic->SetXWide(width);
    basic->SetYWide(height);
}

} // namespace TWGraphicServicesFormatDetail

// Builds a page with one single-object frame over its full area and, inside it, a variable picture
// for the map. If the document has no element collection, the page size and description are still
// set and nothing else happens.
void TWClass_Graphic::VEZO_PrepareFormatLayout(int32_t width, int32_t height, bool useCurrentMapView,
                                               const QString& name)
{
    using namespace TWGraphicServicesFormatDetail;
    SetNewPage(width, height);
    SetDescription(name);
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const uint8_t layer = ActLayer();
    auto* frame = objects->AddClassToCollection<TWClass_SObjectFrame>();
    PlaceElement(*frame, layer, 0, 0, width, height);
    const TW_MetaClass* pictureClass = TW_ClassRegistry::Current().GetBorlexClass(ClassDrawVarPicture);
    // The registry returns just a class description. This check is what makes the static cast
    // below valid; if the class is absent or of another family, the page keeps an empty frame.
    if (pictureClass && pictureClass->InheritsFrom(TWClass_DrawPicture::StaticClass())) {
        // The picture is held by the unique pointer until it is inserted, so an exception during
        // the set-up does not leak it.
        std::unique_ptr<TW_Borlex> made = TW_Borlex::CreateChild(*pictureClass, frame->Children());
        auto* picture = static_cast<TWClass_DrawPicture*>(made.get());
        // The margin is taken off on both sides: a page of 2100 by 2970 gives a picture at 200,
        // 200 with a size of 1700 by 2570. Width and height must exceed 400 for the size to stay
        // positive.
        PlaceElement(*picture, layer, MapMargin, MapMargin, width - 2 * MapMargin, height - 2 * MapMargin);
        if (TWClass_PictureDataSource* source = picture->PictureDataSource()) {
            source->SetPictureType(gpt_adc);
            source->SetVarPictureSource(gvps_adc);
            source->SetPictureSourceMacro(u"Map"_s);
        }
        // The map layout is optional: if its class is not registered, the picture is inserted
        // without one and the useCurrentMapView choice has no effect.
        if (const TW_MetaClass* layoutClass = TW_ClassRegistry::Current().GetBorlexClass(ClassVEZOMapLayout)) {
            TW_Borlex* mapLayout =
                picture->SetObject(VarPictureMapLayout, TW_Borlex::CreateChild(*layoutClass, picture));
            if (TW_Borlex* extent = mapLayout ? mapLayout->GetChildObject(MapLayoutExtent) : nullptr)
                extent->SetPVBoolean(ExtentUseCurrentMapView, useCurrentMapView);
        }
        // Moving the pointer hands over ownership but leaves the object where it is, so the raw
        // picture pointer is still used on the next line.
        frame->Children()->Insert(std::move(made));
        picture->SetExtention();
    }
    // The extents are worked out from the inside out: the picture first, then the frame that now
    // contains it, then the frame's world coordinates, and the drawing of the whole document last.
    frame->SetExtention();
    frame->CalcWorldCoord();
    CalcAllDraw();
}

// --- Table reports --------------------------------------------------------------------------------

QString TWClass_Graphic::REPORT_CellsToLine(const QStringList& cells)
{
    // Makes one comma-separated line. The cells "3,5", "a,b", "abc" become 3.5,"a,b",abc with
    // quotes only around the second.
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells) {
        // Numbers are tested first, because a decimal comma would otherwise send them to the
        // quoting branch. The pattern allows only one separator, so the replacement cannot turn a
        // thousands comma into a second point.
        if (TWGraphicServicesDetail::IsNumberCell(cell)) {
            QString number = cell.trimmed();
            out.append(number.replace(u',', u'.'));
        } else if (cell.contains(u',') || cell.contains(u'"')) {
            // Works on a copy, since replace changes the string in place. Inner quotes are doubled
            // before the outer ones are added, so they cannot be mistaken for the end of the
            // field.
            QString quoted = cell;
            out.append(u'"' + quoted.replace(u"\""_s, u"\"\""_s) + u'"');
        } else {
            // Other text goes in unchanged, blanks included. An empty cell still adds an empty
            // field, so the columns keep their places: "1", "", "x" gives 1,,x.
            out.append(cell);
        }
    }
    return out.join(u',');
}

TWClass_GraphicElementar* TWClass_Graphic::REPORT_CalculateResults(TW_Borlex* node,
                                                                   const QString& dataSourceDescriptor,
                                                                   QStringList& lines,
                                                                   const QStringList& columnMacros)
{
    // Cleared before the report is attempted, so a null result comes with an empty list and not
    // with the lines of an earlier call.
    lines.clear();
    TWClass_GraphicElementar* report =
        TWGraphicServicesDetail::PrepareReport(*this, node, dataSourceDescriptor, columnMacros);
    if (!report)
        return nullptr;
    for (const QStringList& row : IBorlexTableReports::Current().ReportRows(*report))
        lines.append(REPORT_CellsToLine(row));
    // The report element stays in the document, in the frame made for it; the caller gets a
    // pointer to it, not a copy.
    return report;
}

TWClass_GraphicElementar* TWClass_Graphic::REPORT_CalculateResults(TW_Borlex* node,
                                                                   const QString& dataSourceDescriptor,
                                                                   TWClass_Table& table,
                                                                   const QStringList& columnMacros)
{
    // Same preparation as in the overload for text lines, but the table is filled directly from
    // the report, without number conversion or quoting here. If no report comes about, the table
    // is left as the caller passed it.
    TWClass_GraphicElementar* report =
        TWGraphicServicesDetail::PrepareReport(*this, node, dataSourceDescriptor, columnMacros);
    if (report)
        IBorlexTableReports::Current().ReportTable(*report, table);
    return report;
}

// --- Data-sequence series -------------------------------------------------------------------------

bool TWClass_Graphic::DataSeq_CalculateSeries(const QString& databaseName, TW_Borlex* object)
{
    using namespace TWGraphicServicesDetail;
    TWClass_GraphicGroup* frame = FirstFrame(*this, WLOT_SObjectFrame);
    if (!frame || !object)
        return false;
    // Frees the frame's loaded objects on each way out once it has been set up: a failed
    // connection, normal completion or an exception. It is declared before the progress scope, so
    // it is destroyed after it.
    struct TReleaseObjects
    {
        TWClass_GraphicGroup& Frame;
        ~TReleaseObjects()
        {
            // The list is asked for at the end, not when the guard is created, so it includes
            // objects loaded in between.
            if (TWClass_LoadedBorlexObjects* loaded = Frame.LoadedSVs())
                loaded->FreeAll();
        }
    } release{*frame};
    const IBorlexChartSeries& series = IBorlexChartSeries::Current();
    TProgressActionScope progress(TextSeriesCalculation, 0, true);
    // The object must be connected to the frame before the charts are calculated, since their
    // series depend on its data.
    if (!series.ConnectSeriesObject(*frame, databaseName, *object))
        return false;
    // The charts are collected first because the progress maximum needs their number before the
    // first one is calculated.
    std::vector<TWClass_GraphicElementar*> charts;
    for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
        TWClass_GraphicElementar* member = frame->ChildAt(i);
        if (KindOf(member) == WLOT_DrawWDChart)
            charts.push_back(member);
    }
    // One more than the number of charts: three charts give a maximum of 4.
    ProgressAction_SetMax(int32_t(charts.size()) + 1);
    bool calculated = false;
    for (TWClass_GraphicElementar* chart : charts) {
        // Checked before each chart, so a cancel request takes effect between two charts and not
        // in the middle of one.
        if (UserAbortRequested())
            RaiseUserCancelled();
        ProgressAction_SetActionTxtInc(chart->GetUserClassName());
        // A chart that yields no series does not stop the others; one success is enough for the
        // result to be true. With no charts in the frame the result is false.
        if (series.CalculateSeries(*chart))
            calculated = true;
    }
    return calculated;
}
