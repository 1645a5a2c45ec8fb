#pragma once

// The default borehole-log layout built out with the log elements, for the log-elements page test
// and bench_log_elements.

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"

#include <memory>
#include <stdexcept>

namespace LogElementsLayout {

struct TElementsLayoutOptions
{
    // The height of the log columns in page units (1500: 15 m at 1:100).
    int32_t ColumnHeight = 1500;
    // A legend of the layer column alone under the frame's legend.
    bool LayerLegend = true;
};

// The default log layout built out with the log elements: the log columns of the given height, a
// symbol column of the consistency marks between the layer column and the groundwater, the
// frame's legend below the log and under it a legend of the layer column alone. Loaded for the
// query result and calculated.
inline std::unique_ptr<TWClass_Graphic> ElementsLayout(const QString& layoutFile, TW_Borlex* result,
                                                       const TElementsLayoutOptions& options = {})
{
    std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(layoutFile, nullptr);
    TWClass_MObjectFrame* frame = nullptr;
    TWClass_GraphicObjects::ForEachDeep(layout->GraphicObjects(),
                                        [&frame](TWClass_GraphicElementar& element) {
                                            if (!frame)
                                                frame = dynamic_cast<TWClass_MObjectFrame*>(&element);
                                        });
    if (!frame)
        throw std::runtime_error("the layout has no multi-object frame");
    TWClass_DrawGraphicLegend* frameLegend = nullptr;
    for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
        TWClass_GraphicElementar* child = frame->ChildAt(i);
        const TWClass_GraphicBasic* basic = child ? child->Basic() : nullptr;
        if (!basic)
            continue;
        if (auto* legend = dynamic_cast<TWClass_DrawGraphicLegend*>(child))
            frameLegend = legend;
        else if (basic->YPos() == 500)
            child->SetElementPosition(
                basic->XPos(), 500, basic->ElementName() == QStringLiteral("BHLAYER") ? 880 : basic->XWide(),
                options.ColumnHeight);
    }
    if (!frameLegend)
        throw std::runtime_error("the layout has no legend");
    const int32_t legendY = 500 + options.ColumnHeight + 40;
    frameLegend->SetElementPosition(150, legendY, 1800, 200);
    if (options.LayerLegend) {
        auto* layerLegend = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGraphicLegend>());
        layerLegend->LoadFromBytes(frameLegend->SaveToBytes());
        layerLegend->SetElementPosition(150, legendY + 440, 1800, 200);
        layerLegend->GraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("BHLAYER"));
    }
    auto* symbols = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
    symbols->SetElementPosition(1170, 500, 90, options.ColumnHeight);
    symbols->Basic()->SetLayer(2);
    symbols->DataSource()->SetDataSource(QStringLiteral("BHLAYER"));
    // The consistency codes of the default code list are of symbol group 1: group code 16.
    symbols->DataSource()->SetGroupCode(16);
    symbols->DataSource()->SetMFrameObjIndex(1);
    layout->SetQueryResultToLayout(result);
    layout->SetGRLPagesC();
    return layout;
}

} // namespace LogElementsLayout
