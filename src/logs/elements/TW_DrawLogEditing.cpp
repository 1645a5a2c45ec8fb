// The layer column in layout editing: a width change keeps the column centred, its position point
// and world position lie at the column centre, the layer under the mouse, the layer selection of
// the cross-section tool and the set-up as a layer preview.
#include "logs/elements/TW_DrawLog.h"

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "logdata/TSVO_LayerPics.h"
#include "logs/elements/TLogSectionRange.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersAreaParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"

#include <cmath>
#include <vector>

namespace TWDrawLogEditingDetail {

// The levels a KWEP preview merges its signs with.
void MergeLevels(TWClass_LayerSignLevel* levels)
{
    // The callers hand over what LayerSignLevel() returns without testing it, so a missing level
    // object is passed over here.
    if (!levels)
        return;
    levels->SetLevelType(TSignLevelType::dlogsl_merge);
    levels->SetBackColorLevel(2);
    levels->SetSignLevel(1);
}

} // namespace TWDrawLogEditingDetail

// Null as soon as one parent is missing. The result can be changed even though the method is
// const; LayerPreview_Init sets the column width mode through it.
TWClass_LogLayers* TWClass_DrawLog::LogLayersParams() const
{
    const TWClass_Log* parameters = LogParams();
    const TWClass_LogGraphic* graphic = parameters ? parameters->LogGraphic() : nullptr;
    return graphic && graphic->LogBorhole() ? graphic->LogBorhole()->LogLayers() : nullptr;
}

// Takes the configured width over into the geometry and tells whether anything changed. The right
// edge of the element stays where it is: XPos moves left by the growth and XWide increases by the
// same amount.
bool TWClass_DrawLog::SetNewBSWide()
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_LogLayers* layers = LogLayersParams();
    if (!basic || !layers)
        return false;
    const int32_t wide = layers->LogWidth();
    // Positive when the column grows. From 30 to 40 it is 10: with XPos 100 and BasePX 20 the
    // column ran from 120 to 150, afterwards XPos is 90 and BasePX 25 and it runs from 115 to 155,
    // still centred on 135. An odd growth of 5 puts 2 on the left and 3 on the right.
    const int32_t d = wide - TRCBSWide;
    if (d == 0)
        return false;
    // The area must be registered before the geometry changes and again after SetExtention has
    // renewed the extent, or parts of the old drawing would remain on the screen.
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    // The column grows to both sides of its centre (the division truncates towards zero).
    basic->SetBasePX(basic->BasePX() + d - d / 2);
    // Needs the new BasePX, so it has to follow the line above.
    InnerRight = wide + basic->BasePX();
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Stored last, as it is the width the next call compares with; a second call with an unchanged
    // setting then returns false at once.
    TRCBSWide = wide;
    FrameCALC_ChildUpdated(WLPU_Move);
    return true;
}

void TWClass_DrawLog::SwitchDrawType()
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // Moves the left edge by the change of the base offset and takes the same amount off the
    // width, so the right edge holds. From a base of 20 to 50, XPos 100 and XWide 200 become 130
    // and 170, which both end at 300.
    const int32_t newBase = CalculateBasePX(TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY()));
    basic->SetXPos(basic->XPos() + newBase - basic->BasePX());
    basic->SetXWide(basic->XWide() + basic->BasePX() - newBase);
}

bool TWClass_DrawLog::PropertyChangeSignColumnWidth(TWO_DeviceContext& /*calcDC*/)
{
    return SetNewBSWide();
}

bool TWClass_DrawLog::PropertyChangeDrawingType()
{
    SwitchDrawType();
    return true;
}

void TWClass_DrawLog::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!basic || IsTableType())
        return;
    // Without a page or projection there are no world coordinates, and zero replaces whatever the
    // base class set.
    if (!page || !page->GetProjectionParams()) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    // The world origin of the column is where its position point lies: the column centre at the
    // depth zero line.
    basic->SetRXPos(page->GetWX(basic->BeginPX() + TRCBSWide / 2));
    basic->SetRYPos(page->GetWY(basic->YPos() + basic->BasePY()));
}

// The base class sets the point to the element itself; this moves it to the column centre at the
// depth zero line. ColumnOriginPoint takes the same offsets off again, so the two must be changed
// together.
void TWClass_DrawLog::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_GraphicBasic* basic = Basic();
    if (!page || !basic || IsTableType())
        return;
    TWL_ObjPKoord& point = page->ObjPosPoint;
    point.ObjPointX1 += basic->BasePX() + TRCBSWide / 2;
    point.ObjPointY1 += basic->BasePY();
    // The world coordinates are read after the shift, because they must belong to the moved point.
    point.ObjPointWX1 = page->GetWX(point.ObjPointX1);
    point.ObjPointWY1 = page->GetWY(point.ObjPointY1);
}

// The y result comes before the x result, the reverse of the inputs. Both are plain integers, so
// exchanged arguments would compile without a word. Table types have no column offset and get the
// point back unchanged.
void TWClass_DrawLog::ColumnOriginPoint(int32_t x, int32_t y, int32_t& outY, int32_t& outX) const
{
    const TWClass_GraphicBasic* basic = Basic();
    outX = x;
    outY = y;
    if (!basic || IsTableType())
        return;
    outX = x - (basic->BasePX() + TRCBSWide / 2);
    outY = y - basic->BasePY();
}

void TWClass_DrawLog::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    const bool plain = IsTableType() || IsImageLog();
    // Takes a position point with a size, goes back to the element's top left corner and draws the
    // frame there. Tables and image logs get a plain rectangle, the others marked corners and the
    // column inside.
    const auto figure = [&](int32_t x, int32_t y, int32_t xWide, int32_t yWide) {
        int32_t left = x;
        int32_t top = y;
        ColumnOriginPoint(x, y, top, left);
        if (plain) {
            world.Rectangle(faksDC, TWRect{left, top, left + xWide, top + yWide});
            return;
        }
        world.RectangleEdges(faksDC, left, top, left + xWide, top + yWide, 5);
        world.Rectangle(faksDC, TWRect{left + basic->BasePX(), top, left + basic->BasePX() + TRCBSWide, top + yWide});
    };
    // Status 0 draws only the new position, 1 the old and then the new one, 2 only the old one.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        figure(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus < 2)
        figure(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

// The base class fills the information first; it is replaced only if the mouse lies on a visible
// layer, and the first match ends the search. The positions follow the same two page modes as in
// SnapPoint.
void TWClass_DrawLog::GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt, TWL_RightInfo& rightInfo)
{
    TWClass_GraphicElementar::GetRightInfo(thePage, mousePnt, rightInfo);
    const TWClass_GraphicBasic* basic = Basic();
    if (!CalcOK || !FLayerPics || !basic)
        return;
    const int32_t page = GetGraphActPage();
    const double outScale = GetOutScaleFromFrame();
    const int32_t left = IsTableType() ? basic->XPos() : basic->BeginPX();
    const int32_t right = IsTableType() ? basic->XPos() + basic->XWide() : basic->XPos() + InnerRight;
    const std::vector<int32_t> visible = VisibleLayers(page);
    const bool byPictures = PagesByPictures();
    // Zero serves as a filler when nothing is visible, as the loop then does not run.
    const double first = byPictures && !visible.empty() ? FLayerPics->At(visible.front())->HG : 0;
    const double pageBeg = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    for (const int32_t i : visible) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        int32_t top = 0;
        int32_t bottom = 0;
        if (byPictures) {
            top = basic->YPos() + static_cast<int32_t>(std::lround((picture.HG - first) / outScale));
            bottom = basic->YPos() + static_cast<int32_t>(std::lround((picture.LG - first) / outScale));
        } else if (!CalculateLayerY(pageBeg, pageEnd, picture.HG, picture.LG, outScale, top, bottom, false)) {
            continue;
        }
        // Right and bottom edges are excluded, so a point on a common boundary belongs to the
        // lower layer only: with layers from 100 to 300 and 300 to 600, y = 300 finds the second.
        if (mousePnt.x() >= left && mousePnt.x() < right && mousePnt.y() >= top && mousePnt.y() < bottom) {
            // Counted from 1. FindSectionToolLayer takes values below 1 as no hit and subtracts 1
            // again to reach the picture.
            rightInfo.RightIParam = i + 1;
            rightInfo.RightRect = TWRect{left, top, right, bottom};
            rightInfo.RightDParam = DataSourceDesc();
            rightInfo.RightElement = this;
            return;
        }
    }
}

// Handles a click for the cross-section tool and returns whether it was used. An element not yet
// in the tool is added with the hit layer; one already there changes its range, and only with
// shift held.
bool TWClass_DrawLog::FindSectionToolLayer(TGO_SectionTool& sectionTool, TWClass_GraphicPage* thePage,
                                           bool shiftPress, const QPoint& mousePnt)
{
    TWL_RightInfo hit;
    GetRightInfo(thePage, mousePnt, hit);
    if (hit.RightIParam < 1 || !FLayerPics || hit.RightIParam > FLayerPics->Count())
        return false;
    for (qsizetype i = 0; i < sectionTool.Count(); ++i) {
        TGO_SectionToolItem* item = sectionTool.Item(i);
        if (!item || item->GraphicElement != this)
            continue;
        if (!shiftPress)
            return false;
        // A reference into the tool's item: ShiftClick changes the stored range in place. It is
        // registered for repainting before and after, so that both the old and the new area are
        // refreshed.
        TWRect& range = item->RightInfo.RightRect;
        AddRectToUpdNew(range);
        const TLogSectionRange::TResult result =
            TLogSectionRange::ShiftClick(range.Top, range.Bottom, hit.RightRect.Top, hit.RightRect.Bottom);
        AddRectToUpdNew(range);
        if (result == TLogSectionRange::logsr_removed) {
            // The tool keeps its items sorted; it is filled again without this one.
            std::vector<TGO_SectionToolItem> kept;
            // Copies are taken, not pointers, because Reset empties the tool that owns the items.
            // The two flags are kept aside for the same reason and are restored before the items
            // return.
            for (qsizetype k = 0; k < sectionTool.Count(); ++k)
                if (k != i && sectionTool.Item(k))
                    kept.push_back(*sectionTool.Item(k));
            const bool started = sectionTool.ToolStarted;
            const bool autoFill = sectionTool.AutoFillOK;
            sectionTool.Reset();
            sectionTool.ToolStarted = started;
            sectionTool.AutoFillOK = autoFill;
            for (const TGO_SectionToolItem& other : kept)
                sectionTool.AddItem(other);
        }
        return true;
    }
    TGO_SectionToolItem item;
    item.GraphicElement = this;
    item.RightInfo = hit;
    item.LayerSign = FLayerPics->At(hit.RightIParam - 1)->FillSign;
    QString symbolTable;
    GetSignSymbolTables(item.SignTab, symbolTable);
    item.SignMergeTRC = FSignMergeTRC;
    item.BreakProz = FLayerPics->BreakProz;
    sectionTool.AddItem(item);
    AddRectToUpdNew(hit.RightRect);
    return true;
}

// The steps build on each other: reset, copy from the template if there is one, then the settings
// every preview needs. Placed before the copy, those settings would be overwritten by the
// template.
void TWClass_DrawLog::LayerPreview_Init(const QString& ltpDesc, const QString& svDesc,
                                        const TWClass_DrawLog* templateDrawLog, uint8_t translationID)
{
    TWClass_Log* parameters = LogParams();
    if (!parameters)
        return;
    parameters->ResetProperties();
    const TWClass_Log* source = templateDrawLog ? templateDrawLog->LogParams() : nullptr;
    if (source) {
        parameters->LogDataSource()->AssignClass(source->LogDataSource());
        parameters->LogGraphic()->AssignClass(source->LogGraphic());
        parameters->LogText()->AssignClass(source->LogText());
    }
    parameters->LogDataSource()->SetDataSource(svDesc);
    parameters->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_Borhole);
    TWClass_LogLayers* layers = LogLayersParams();
    if (layers) {
        layers->SetLogWidthAuto(false);
        if (!source && layers->SubLayers())
            layers->SubLayers()->SetDrawSubLayers(true);
    }
    TWClass_LogTextOptions* options = parameters->LogText()->LogTextOptions();
    options->SetDrawDepth(false);
    options->SetDrawData(false);
    options->SetTextTRC(translationID);
    TWClass_LogTextMacro* macro = parameters->LogText()->LogTextMacro();
    macro->SetIgnoreUnknownFields(true);
    // With a template, its own text type and sign levels stay in force; what follows supplies
    // defaults chosen by the layer type description.
    if (source)
        return;
    macro->SetTextType(TWB_WhatText::Klartext);
    if (ltpDesc.compare(u"ABDBKWEP", Qt::CaseInsensitive) == 0 ||
        ltpDesc.compare(u"ADANOMS", Qt::CaseInsensitive) == 0) {
        if (layers && layers->MainLayers())
            TWDrawLogEditingDetail::MergeLevels(layers->MainLayers()->LayerSignLevel());
        const TWClass_SubLayers* sub = layers ? layers->SubLayers() : nullptr;
        if (sub && sub->SubLayersKWEP() && sub->SubLayersKWEP()->SubLayersKWEPLayers())
            TWDrawLogEditingDetail::MergeLevels(sub->SubLayersKWEP()->SubLayersKWEPLayers()->LayerSignLevel());
    } else if (ltpDesc.compare(u"W1BORLOG", Qt::CaseInsensitive) == 0) {
        macro->SetTextType(TWB_WhatText::DIN);
    }
}

void TWClass_DrawLog::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    const TWClass_Log* parameters = LogParams();
    // Only the data source property of this log's own LogDataSource gets the list of tables; every
    // other request goes on to the base class.
    if (!parameters || source != parameters->LogDataSource() || propId != TWClass_LogDataSource::PropDataSource) {
        TWClass_GraphicElementar::TabList_AddListItems(source, propId, list);
        return;
    }
    TDataTableList tables;
    SetLogDataTabName(tables, QString());
    list.append(tables.Items);
}

QString TWClass_DrawLog::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(2715);
}
