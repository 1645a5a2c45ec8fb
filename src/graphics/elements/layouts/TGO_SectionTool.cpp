/*
 * Collects picked layers from left to right and turns them into a filled connection polygon.
 * AddItem keeps the items sorted, and both later steps depend on that order: PrepareConnection
 * takes the fill from the outermost two items, and FillPolyPoints walks along the tops to the last
 * item and back along the bottoms. Reset frees the items and ends the tool.
 */
#include "graphics/elements/layouts/TGO_SectionTool.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <algorithm>
#include <utility>

TGO_SectionTool::TGO_SectionTool() = default;
TGO_SectionTool::~TGO_SectionTool() = default;

TGO_SectionToolItem* TGO_SectionTool::Item(qsizetype index) const
{
    return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

// Stores a copy that the tool owns; the returned pointer stays valid while further items are
// added, until Reset.
TGO_SectionToolItem* TGO_SectionTool::AddItem(const TGO_SectionToolItem& item)
{
    auto added = std::make_unique<TGO_SectionToolItem>(item);
    const int32_t key = item.RightInfo.RightRect.Left;
    // Searching for the upper bound puts an equal left after the existing ones: adding 10 to lefts
    // 10 and 20 inserts at index 1.
    const auto at = std::upper_bound(FItems.begin(), FItems.end(), key,
                                     [](int32_t left, const std::unique_ptr<TGO_SectionToolItem>& other) {
                                         return left < other->RightInfo.RightRect.Left;
                                     });
    return FItems.insert(at, std::move(added))->get();
}

void TGO_SectionTool::Reset()
{
    FItems.clear();
    ToolStarted = false;
}

bool TGO_SectionTool::CheckAutoConnect2() const
{
    return GraphicEditorOptions().AutoConnect2 && Count() == 2;
}

bool TGO_SectionTool::PrepareConnection(TWClass_SignOutLine& resSign)
{
    // Cleared first, so that an early return cannot leave the permission of an earlier connection
    // in place.
    AutoFillOK = false;
    if (Count() < 2)
        return false;
    // An exception from building the signs becomes a plain false, but resSign may already be
    // partly changed by then.
    try {
        const TGO_SectionToolItem& first = *FItems.front();
        const TGO_SectionToolItem& last = *FItems.back();
        TDrawSign firstSign;
        TDrawSign lastSign;
        first.LayerSign.CreateMainSign(0, firstSign);
        last.LayerSign.CreateMainSign(0, lastSign);
        TWClass_GraphicSign* fill = resSign.Sign();
        TWClass_MergedSign* signs = fill ? fill->SignDefs() : nullptr;
        if (!signs)
            return false;
        // The fill starts as the first item's sign and stays so unless both items allow a mix
        // below.
        signs->SetSignType(FTWL_Vector);
        signs->SetSignTab(first.SignTab);
        fill->BuildFromDrawSign(firstSign);
        // Sign indices are compared or mixed only when both items name the same library, ignoring
        // case. Only fully equal signs can set AutoFillOK, and then only if the editor option
        // allows it.
        if (first.SignTab.compare(last.SignTab, Qt::CaseInsensitive) == 0) {
            if (firstSign.EqualWith(lastSign)) {
                AutoFillOK = GraphicEditorOptions().AutoFillSign;
            } else if (firstSign.UsedMainSigns() == 1 && lastSign.UsedMainSigns() == 1) {
                // Two plain signs: a mix of both.
                const int32_t indices[] = {firstSign.MainSign[0].Index, lastSign.MainSign[0].Index, 0, 0};
                // The first two slots take one sign from each item and the others are set to index
                // 0. The table has four entries, so MainSignCount must not exceed four.
                for (int i = 0; i < TWClass_MergedSign::MainSignCount; ++i) {
                    if (TWClass_SingleSign* sign = signs->MainSign(i + 1)) {
                        sign->SetIndex(uint16_t(indices[i]));
                        if (i < 2)
                            sign->SetIntensity(3);
                    }
                }
            }
        }
        return true;
    } catch (...) {
        AutoFillOK = false;
        return false;
    }
}

void TGO_SectionTool::FillPolyPoints(const TWClass_GraphicPage* graphicPage,
                                     TWClass_PolyPoints& polyPoints) const
{
    if (FItems.empty())
        return;
    // Without a page the page coordinates also serve as world coordinates.
    const auto add = [&](int32_t x, int32_t y) {
        polyPoints.AddPoint(x, y, graphicPage ? graphicPage->GetWX(x) : x,
                            graphicPage ? graphicPage->GetWY(y) : y, false);
    };
    // The border chooses where the outer items are joined: 1 at their facing edges, 2 at their
    // middles, 3 at their far edges, 4 around their whole rectangles. Values outside this range
    // are clamped.
    const int border = std::clamp<int>(GraphicEditorOptions().ConnectionBorder, 1, 4);
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        const TWRect& r = FItems[size_t(i)]->RightInfo.RightRect;
        // Halving the width instead of the sum avoids overflow with large coordinates; 10 and 25
        // give 17.
        const int32_t m = r.Left + (r.Right - r.Left) / 2;
        const bool firstItem = i == 0;
        // A single item counts as the first, not the last, so it adds only its top points.
        const bool lastItem = i == count - 1 && count > 1;
        // The last item adds its top and bottom together, as the path turns round here. With
        // border 1, rectangles from 0 to 10 and from 30 to 40 are joined from x 10 to x 30.
        if (lastItem) {
            switch (border) {
            case 1:
                add(r.Left, r.Top), add(r.Left, r.Bottom);
                break;
            case 2:
                add(m, r.Top), add(m, r.Bottom);
                break;
            case 3:
                add(r.Right, r.Top), add(r.Right, r.Bottom);
                break;
            default:
                add(r.Left, r.Top), add(r.Right, r.Top), add(r.Right, r.Bottom), add(r.Left, r.Bottom);
                break;
            }
        } else if (firstItem) {
            switch (border) {
            case 1:
                add(r.Right, r.Top);
                break;
            case 2:
                add(m, r.Top);
                break;
            case 3:
                add(r.Left, r.Top);
                break;
            default:
                add(r.Left, r.Top), add(r.Right, r.Top);
                break;
            }
        } else {
            switch (border) {
            case 1:
            case 4:
                add(r.Left, r.Top), add(r.Right, r.Top);
                break;
            default:
                add(m, r.Top);
                break;
            }
        }
    }
    if (count < 2)
        return;
    // The way back starts one before the last item, whose bottom is already in, and runs right to
    // left to keep the outline in one direction.
    for (qsizetype i = count - 2; i >= 0; --i) {
        const TWRect& r = FItems[size_t(i)]->RightInfo.RightRect;
        const int32_t m = r.Left + (r.Right - r.Left) / 2;
        if (i > 0) {
            switch (border) {
            case 1:
            case 4:
                add(r.Right, r.Bottom), add(r.Left, r.Bottom);
                break;
            default:
                add(m, r.Bottom);
                break;
            }
            continue;
        }
        // The first item adds its bottom and then repeats the polygon's very first point, which
        // closes the outline.
        switch (border) {
        case 1:
            add(r.Right, r.Bottom), add(r.Right, r.Top);
            break;
        case 2:
            add(m, r.Bottom), add(m, r.Top);
            break;
        case 3:
            add(r.Left, r.Bottom), add(r.Left, r.Top);
            break;
        default:
            add(r.Right, r.Bottom), add(r.Left, r.Bottom), add(r.Left, r.Top);
            break;
        }
    }
}
