#pragma once

// An object frame of a borehole "S1" (or another object) on a layout of the graphics window, for charts that read its
// water analyses: the frame holds the loaded borehole and a measurement list over the default
// library's measurement description.

#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexFrameHandler.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTreeWidgetItem>

#include <vector>

#include <gtest/gtest.h>

#include <stdexcept>

namespace ChartFrameSupport {

struct TBoreholeFrame
{
    TW_TestObjectFrame* Frame = nullptr;
    // The borehole's location INVID, which its water analyses belong to.
    QString Location;
    uint8_t Layer = 0;
    const TWClass_MeasurementDataType* Water = nullptr;
};

// The frame of the object at 100, 100, 1900 x 2770 on the layer of the layout's first element.
inline TBoreholeFrame AddObjectFrame(TWClass_Graphic& graphic, std::unique_ptr<TWClass_BorlexObject> object)
{
    TBoreholeFrame result;
    result.Layer = graphic.GraphicObjects()->ElementAt(0)->Basic()->Layer();
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    frame->Basic()->SetLayer(result.Layer);
    frame->SetElementPosition(100, 100, 1900, 2770);
    std::unique_ptr<TWClass_BorlexObject> borehole = std::move(object);
    result.Location = borehole->INVID_GetLocationINVID();
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(borehole.release(), false, QString());
    frame->SetFirstObject(std::move(loaded));
    frame->ObjectCount = 1;
    const TWClass_MeasurementDescription& description = *SystemMeasurementDescription();
    frame->DATA_GetMesData()->InitalizeMeasurementDescription(description, QString());
    result.Water = description.DATATYPE_COMPLEX_FindDataType(QStringLiteral("WAN"));
    result.Frame = frame;
    return result;
}

// The frame of a borehole "S1".
inline TBoreholeFrame AddBoreholeFrame(TWClass_Graphic& graphic)
{
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table& head = *borehole->TABLES_TableNeeded(QStringLiteral("BHHEAD"));
    head.AppendRecord()->SetValue(head.TableStructure()->FieldDefs()->FindFieldIndex(QStringLiteral("LONGNAME")),
                                  QStringLiteral("S1"));
    return AddObjectFrame(graphic, std::move(borehole));
}

// The chart into the frame, calculated as a frame is when it has got its object, then the page
// and the window.
inline TWClass_DrawWDChart& AddChartAndCalculate(const TBoreholeFrame& frame,
                                                 std::unique_ptr<TWClass_DrawWDChart> chart,
                                                 TGraphicsWindowSteps& steps, TBorlexWindowDriver& driver)
{
    auto& added = static_cast<TWClass_DrawWDChart&>(*frame.Frame->Add(std::move(chart)));
    frame.Frame->SetGroupElementParams();
    steps.Graphic().CalcAllDraw();
    steps.Surface().Model().FullScreenRedraw();
    driver.Settle();
    return added;
}

// The chart moved to 50, 50 with the size, its margins calculated again, and printed on a raster
// of the size and 100 more each way at 96 dpi.
inline QImage ChartOnRaster(TWClass_DrawWDChart& chart, int32_t width, int32_t height)
{
    chart.SetElementPosition(50, 50, width, height);
    TWO_DeviceContext information(nullptr);
    chart.CalcDraw(information);
    QImage image((width + 100) * 96 / 254, (height + 100) * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System page =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, width + 100, height + 100, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        chart.DrawToDevice(&dc, nullptr, page, options);
    }
    painter.end();
    return image;
}

// The program started with the graphics window open on the installed "WATER_ANALYSIS.WLO".
inline void OpenWaterAnalysisLayout(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps)
{
    driver.Start();
    driver.KeepMainWindowActive(true);
    steps.Open();
    steps.Window().window()->resize(1200, 900);
    driver.Settle();
    steps.OpenInstalledLayout(QStringLiteral("WATER_ANALYSIS.WLO"));
}

// The first chart of the kind on the open layout, set to the kind setTo when one is given (as a
// layout with a chart of that kind holds it) and calculated again; raises without one.
inline TWClass_DrawWDChart& ChartOfKind(TGraphicsWindowSteps& steps, TBorlexWindowDriver& driver,
                                        TCTO_DiagrammTyp kind, TCTO_DiagrammTyp setTo = wdtUnknown)
{
    TWClass_DrawWDChart* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(steps.Graphic().GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element);
        if (!found && chart && chart->WDChart()->ChartType() == kind)
            found = chart;
    });
    if (!found)
        throw std::runtime_error("the layout has no chart of that kind");
    if (setTo != wdtUnknown) {
        found->WDChart()->SetChartType(setTo);
        steps.Graphic().CalcAllDraw();
        steps.Surface().Model().FullScreenRedraw();
        driver.Settle();
    }
    return *found;
}

// The chart double-clicked (clicked while the panel is open), then the node of the object picked
// in the panel's tree.
inline void ShowChartPageOf(TGraphicsWindowSteps& steps, TWClass_DrawWDChart& chart, const TW_Borlex* object)
{
    if (!steps.Window().Props_PageActive())
        steps.ShowProperties(chart);
    else
        steps.ClickAt(chart.ExtR);
    ASSERT_EQ(steps.Panel().PropertyObject(), &chart);
    ASSERT_NE(steps.PickPageOf(object), nullptr) << steps.PageCaptions().join(u" | ").toStdString();
}

// The change codes the property panel's pages send, noted on their way to the window. Declared
// before the driver, it outlives the changes the driver's end still delivers.
struct TNotedCodes
{
    std::vector<uint16_t> Codes;
    bool Noting = false;
};

// The chart's page of the object: the panel opened on the chart with a double click unless it
// shows it already, then a click on the object's node; the codes noted from then on.
inline void ShowChartPage(TGraphicsWindowSteps& steps, TBorlexWindowDriver& driver,
                          TWClass_DrawWDChart& chart, const TW_Borlex* object, TNotedCodes& noted)
{
    if (steps.Panel().PropertyObject() != &chart)
        steps.ShowProperties(chart);
    if (!noted.Noting) {
        TBorlexFrameHandler& handler = steps.Panel().FrameHandler();
        handler.OnNotify = [&noted, next = handler.OnNotify](uint16_t notification, uint16_t code,
                                                             TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                noted.Codes.push_back(code);
            next(notification, code, sender);
        };
        noted.Noting = true;
    }
    ASSERT_NE(steps.PickPageOf(object), nullptr)
        << steps.PageCaptions().join(QStringLiteral(" | ")).toStdString();
    driver.Settle();
    noted.Codes.clear();
}

// The text typed key by key into the field and left with Tab; the message box that refuses it is
// closed with its first button. Its text; empty when none showed.
inline QString RefusalOfTyped(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, QWidget* field,
                              const QString& typed)
{
    QString refusal;
    driver.OnWindow(
        QStringLiteral("the refusal"),
        [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            driver.Click(box.buttons().value(0));
        });
    steps.TypeAndLeave(field, typed);
    driver.ExpectAllWindowsSeen();
    return refusal;
}

} // namespace ChartFrameSupport
