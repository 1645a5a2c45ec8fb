#include "GisTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A vector layer of points at (10, 10), (50, 50) and (90, 90), each with its INVID ("P1" ...), or
// without that field when the id is the kernel's.
class TWClass_GisTestPointLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_GisTestPointLayer)

    void DoBuildLayer(TVEZOLoadMode /*mode*/) override
    {
        auto vector = std::make_unique<TW_GisLayerVector>(DisplayName());
        const qsizetype field = WithInvid ? vector->AddField(u"INVID"_s, TGisFieldType::String, 10) : -1;
        for (int i = 1; i <= 3; ++i) {
            TW_GisShape* shape = vector->CreateShape(TGisShapeType::Point);
            shape->AddPoint(i * 40 - 30, i * 40 - 30);
            if (field >= 0)
                shape->SetAttribute(field, QString(u"P"_s + QString::number(i)));
        }
        TakeKernelLayer(std::move(vector));
        DoLayerLoaded(this);
    }
    QString GetObjIDFieldname() const override { return WithInvid ? u"INVID"_s : u"GIS_UID"_s; }
    bool WithInvid = true;
};

BORLEX_CLASS_IMPL(TWClass_GisTestPointLayer, TWClass_VEZO_LayerElementarVector)

namespace GisMapSelectionTest {

constexpr uint16_t TestPointLayerNumber = 65002;

// A map of a 100 x 100 pixel viewer over the map square (0, 0) .. (100, 100): client pixel (x, y)
// is map point (x, 100 - y).
class GisMapSelection : public ::testing::Test
{
protected:
    GisMapSelection()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Registry.RegisterBorlexClass(TWClass_GisTestPointLayer::StaticClass(), TestPointLayerNumber);
    }
    TWClass_GisTestPointLayer* AddPoints(const QString& name)
    {
        auto* layer = Map->VEZO_Layers()->AddClassToCollection<TWClass_GisTestPointLayer>();
        layer->SetDisplayName(name);
        layer->LayerBasic()->SetObjectsSelectable(true);
        return layer;
    }
    void Load()
    {
        Viewer.SetPixelSize(100, 100);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 100, 100));
        Map->OnMapSelectionChanged = [this] { ++Fired; };
    }
    void UseTargetMode(TTargetModeEnum mode)
    {
        Settings->VEZO_BehaviorSelection()->SetTargetMode(mode);
        Map->InitUserSettings(Settings.get());
    }
    static QStringList Selected(TWClass_GisTestPointLayer& layer)
    {
        QStringList ids;
        TW_GisLayerVector* vector = layer.TatukVectorLayer();
        for (qsizetype i = 0; vector && i < vector->ShapeCount(); ++i)
            if (vector->Shape(i)->Selected)
                ids.append(vector->ValueText(*vector->Shape(i), 0));
        return ids;
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    std::unique_ptr<TWClass_VEZO_Behavior> Settings = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    int Fired = 0;
};

TEST_F(GisMapSelection, ClicksByModeAndShift)
{
    TWClass_GisTestPointLayer* points = AddPoints(u"Points"_s);
    Load();
    // Client (10, 90) is map (10, 10), the first point; (50, 50) the second.
    const struct
    {
        TWClass_VEZO_Map::TEGIS_SelectionMode Mode;
        bool Shift;
        double X, Y;
        QStringList Expected;
    } steps[] = {
        {TWClass_VEZO_Map::selModeNew, false, 10, 90, {u"P1"_s}},
        {TWClass_VEZO_Map::selModeNew, true, 50, 50, {u"P1"_s, u"P2"_s}},
        {TWClass_VEZO_Map::selModeNew, true, 10, 90, {u"P2"_s}},        // shift toggles the hit shape
        {TWClass_VEZO_Map::selModeAdd, false, 90, 10, {u"P2"_s, u"P3"_s}}, // adding keeps the rest
        {TWClass_VEZO_Map::selModeRem, false, 50, 50, {u"P3"_s}},          // removes the hit shape only
        {TWClass_VEZO_Map::selModeNew, false, 30, 30, {}},                 // nothing hit: a new selection is empty
    };
    int fired = 0;
    for (const auto& step : steps) {
        Map->SelectionMode = step.Mode;
        Map->DoSelect(step.Shift, step.X, step.Y);
        EXPECT_EQ(Selected(*points), step.Expected) << step.X << "," << step.Y;
        EXPECT_EQ(Fired, ++fired);
    }
}

TEST_F(GisMapSelection, ToolsRectanglesAndTargetModes)
{
    TWClass_GisTestPointLayer* lower = AddPoints(u"Lower"_s);
    TWClass_GisTestPointLayer* upper = AddPoints(u"Upper"_s);
    Load();

    // The zoom tool asks no layer but tells the listeners.
    Map->SetCurrentMethod(TWClass_VEZO_Map::methZoom);
    Map->DoSelect(false, 10, 90);
    EXPECT_EQ(Fired, 1);
    EXPECT_TRUE(Selected(*lower).isEmpty());
    Map->SetCurrentMethod(99);
    EXPECT_EQ(Map->CurrentMethod(), TWClass_VEZO_Map::methZoom);
    Map->SetCurrentMethod(TWClass_VEZO_Map::methSelect);

    // A rectangle of one point does nothing at all.
    Map->DoSelectRect(false, QRectF(QPointF(20, 20), QPointF(20, 20)));
    EXPECT_EQ(Fired, 1);

    // All layers: both select in the client rectangle (40, 0) .. (100, 60), map (40, 40) .. (100, 100).
    Map->DoSelectRect(false, QRectF(QPointF(40, 0), QPointF(100, 60)));
    EXPECT_EQ(Fired, 2);
    EXPECT_EQ(Selected(*lower), (QStringList{u"P2"_s, u"P3"_s}));
    EXPECT_EQ(Selected(*upper), (QStringList{u"P2"_s, u"P3"_s}));

    // Top-most with a click: only the last vector layer.
    UseTargetMode(tm_TopMost);
    Map->DoSelect(false, 10, 90);
    EXPECT_TRUE(Selected(*lower).isEmpty());
    EXPECT_EQ(Selected(*upper), QStringList{u"P1"_s});
    EXPECT_EQ(upper->SelectedObjectIDs(), QStringList{u"P1"_s});

    // Active only: the active layer alone.
    UseTargetMode(tm_ActiveOnly);
    Map->SetActiveLayer(lower->TatukLayer());
    Map->DoSelect(false, 90, 10);
    EXPECT_EQ(Selected(*lower), QStringList{u"P3"_s});
    EXPECT_TRUE(Selected(*upper).isEmpty());
}

TEST_F(GisMapSelection, TopMostRectangleOverANonVectorLastLayerSelectsNothing)
{
    TWClass_GisTestPointLayer* points = AddPoints(u"Points"_s);
    TWClass_GisTestPointLayer* picture = AddPoints(u"Picture"_s);
    picture->LayerBasic()->SetLayerType(lt_TIFF);
    Load();
    UseTargetMode(tm_TopMost);
    Map->DoSelectRect(false, QRectF(QPointF(0, 0), QPointF(100, 100)));
    EXPECT_EQ(Fired, 1);
    EXPECT_TRUE(Selected(*points).isEmpty());
    EXPECT_TRUE(Selected(*picture).isEmpty());
    // A click takes the last vector layer.
    Map->DoSelect(false, 50, 50);
    EXPECT_EQ(Selected(*points), QStringList{u"P2"_s});
}

TEST_F(GisMapSelection, IdsOfTheKernelGoNowhereAndCoordinatesAreFormatted)
{
    TWClass_GisTestPointLayer* points = AddPoints(u"Points"_s);
    points->WithInvid = false;
    Load();
    Map->DoSelect(false, 10, 90);
    EXPECT_EQ(points->SelectedObjectIDs().size(), 1);
    QStringList objects{u"x"_s};
    QStringList measuringPoints{u"x"_s};
    QStringList documents{u"x"_s};
    Map->GetSelectedObjectIDs(objects, measuringPoints, documents);
    EXPECT_TRUE(objects.isEmpty());
    EXPECT_TRUE(measuringPoints.isEmpty());
    EXPECT_TRUE(documents.isEmpty());

    Map->MapSettings()->SetCoordDisplayDecimals(3);
    // Client x 12.3456 is map x 12.3456 in this viewer.
    const TWClass_VEZO_Map::TCoordString mouse = Map->GetMouse(12.3456, 50);
    EXPECT_EQ(mouse.X, u"12.346"_s);
    EXPECT_EQ(mouse.Y, u"50.000"_s);
    EXPECT_EQ(Map->GetCenter().X, u"50.000"_s);
}

TEST_F(GisMapSelection, ScaleViewsWheelAndRemoval)
{
    EXPECT_EQ(Map->CurrentScale(), -1);
    TWClass_GisTestPointLayer* points = AddPoints(u"Points"_s);
    AddPoints(u"Others"_s);
    Load();
    // 100 pixels at 96 dpi are 0.026458 m of screen: 100 map metres make 1:3780.
    EXPECT_EQ(Map->CurrentScale(), 3780);
    Viewer.SetScaleNumber(5000);
    EXPECT_EQ(Viewer.ScaleText(), u"1:5000"_s);
    EXPECT_EQ(Map->CurrentScale(), 5000);

    Map->MapSettings()->MapStartView()->SetStartViewType(svt_Userdefined);
    Map->MapSettings()->MapStartView()->SetCenterX(20);
    Map->MapSettings()->MapStartView()->SetCenterY(30);
    Map->MapSettings()->MapStartView()->SetPVInt32(TWClass_VEZO_MapStartView::PropScaleValue, 2500);
    Map->ShowStartExtent();
    EXPECT_EQ(Map->CurrentScale(), 2500);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().CenterX(), 20);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().CenterY(), 30);
    Map->MapSettings()->MapStartView()->SetStartViewType(svt_FullExtent);
    Map->ShowStartExtent();
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().XMin, 10);
    EXPECT_DOUBLE_EQ(Viewer.VisibleExtent().XMax, 90);

    // The wheel keeps the map point under the mouse: client (20, 80) is map (26, 26) here.
    bool handled = false;
    double x = 0;
    double y = 0;
    Viewer.ClientToMap(20, 80, x, y);
    Map->Zoom(true, 20, 80, handled);
    EXPECT_TRUE(handled);
    double after = 0;
    double afterY = 0;
    Viewer.MapToClient(x, y, after, afterY);
    EXPECT_NEAR(after, 20, 1e-9);
    EXPECT_NEAR(afterY, 80, 1e-9);
    EXPECT_NEAR(Viewer.VisibleExtent().Width(), 80 / 1.25, 1e-9);

    Map->SetActiveLayer(points->TatukLayer());
    Map->RemoveVEZOLayer(0);
    EXPECT_EQ(Map->ActiveLayer(), nullptr);
    EXPECT_EQ(Viewer.LayerCount(), 1);
    EXPECT_EQ(Map->VEZO_Layers()->AllLayers().size(), 1u);
    EXPECT_EQ(Map->GetBorlexLayer(u"Points"_s), nullptr);

    auto empty = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TW_GisViewer emptyViewer;
    empty->LoadMapSettings(&emptyViewer, UseCompleteLoading);
    bool untouched = false;
    empty->Zoom(true, 10, 10, untouched);
    EXPECT_FALSE(untouched);
}

} // namespace GisMapSelectionTest
