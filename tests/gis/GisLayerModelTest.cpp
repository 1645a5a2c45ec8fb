/*
 * Checks how map layers are typed, named, built, configured and stored, and how the viewer works
 * out its scale and finds shapes under a click. The layer tests share a fixture that registers the
 * classes and binds one viewer to one layer list; a test adds layers, changes their settings and,
 * where it needs kernel layers, calls BuildLayer, which reaches the test layer's DoBuildLayer.
 * That method takes a kernel layer from a file or from a lambda, or collects error lines, so a
 * test chooses success or failure by the file it names. The remaining tests need no fixture.
 */
#include "GisTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/util/TW_RootFolder.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TEGISLayerType.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

// A file layer of the tests: property 2 names the file it builds from; without one the layer is
// built by Make.
class TWClass_GisTestFileLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_GisTestFileLayer)

    void InitProperties() override
    {
        // The base class sets up its own properties first. The number 2 added here is the one
        // DoBuildLayer reads and the fixture's AddLayer writes, so the three must change together.
        TWClass_VEZO_LayerElementarVector::InitProperties();
        InitProperty<TW_PropertyString>(2);
    }
    void DoBuildLayer(TVEZOLoadMode /*mode*/) override
    {
        // Drops the errors of an earlier build, so that the stack describes only this run.
        ErrorStack().clear();
        // When opening throws, TakeKernelLayer is skipped and no kernel layer is handed over. The
        // exception's own lines go onto the stack before the one from MsgLoadError.
        try {
            std::unique_ptr<TW_GisLayer> layer = GetPVString(2).isEmpty() ? Make() : TW_GisFiles::Open(GetPVString(2));
            TakeKernelLayer(std::move(layer));
        } catch (const EBorlexError& e) {
            ErrorStack().append(e.Errors());
            ErrorStack().append(MsgLoadError());
        }
        // Stands behind the catch block so that it runs after a success and after a caught error
        // alike; the end of the build is reported even when no kernel layer was made.
        DoLayerLoaded(this);
    }
    // Called during the build, so a test has to replace it before BuildLayer. The default gives a
    // vector layer without shapes named x; the tests still expect the caption to be the display
    // name, not x.
    std::function<std::unique_ptr<TW_GisLayer>()> Make = [] { return std::make_unique<TW_GisLayerVector>(u"x"_s); };
};

BORLEX_CLASS_IMPL(TWClass_GisTestFileLayer, TWClass_VEZO_LayerElementarVector)

namespace GisLayerModelTest {

constexpr uint16_t TestLayerNumber = 65001;

// A registry of the program's classes and the test layer, a viewer and a layer list bound to it.
class GisLayerModel : public ::testing::Test
{
protected:
    // The members exist before this body runs, so Scope already covers Registry while the classes
    // are registered. Registration also comes before SetUp, where the first object is created.
    GisLayerModel()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Registry.RegisterBorlexClass(TWClass_GisTestFileLayer::StaticClass(), TestLayerNumber);
    }
    void SetUp() override
    {
        Layers = TW_Borlex::CreateRoot<TWClass_VEZO_Layers>();
        Layers->SetGISView(&Viewer);
    }
    // Adds a layer without building it. With no file given property 2 stays empty, and a later
    // build goes through Make. The caller gets a plain pointer for use and does not delete it.
    TWClass_GisTestFileLayer* AddLayer(const QString& name, const QString& file = QString())
    {
        auto* layer = Layers->AddClassToCollection<TWClass_GisTestFileLayer>();
        layer->SetDisplayName(name);
        layer->SetPVString(2, file);
        return layer;
    }

    // The order of these members matters. Scope is built on Registry, and destruction runs
    // backwards: Layers goes first, then the Viewer whose address it was given, and the registry
    // last.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Layers> Layers;
};

TEST(GisLayerTypes, ByDocumentTypeAndShortDescription)
{
    // The type text is matched without regard to case, as Mdb here and PNG further down show.
    EXPECT_EQ(LayerTypeByADCType(u"tif"_s), lt_TIFF);
    EXPECT_EQ(LayerTypeByADCType(u"url"_s), lt_WMS);
    // Drawing and point files have no type of their own in this mapping: dxf and xyz both come out
    // as the shapefile type.
    EXPECT_EQ(LayerTypeByADCType(u"dxf"_s), lt_SHP);
    EXPECT_EQ(LayerTypeByADCType(u"xyz"_s), lt_SHP);
    EXPECT_EQ(LayerTypeByADCType(u"Mdb"_s), lt_MDB);
    // Some types have no short description and give an empty string, so a caller has to cope with
    // empty text.
    EXPECT_EQ(LayerTypeShortDescription(lt_CSV), QString());
    EXPECT_EQ(LayerTypeShortDescription(lt_KML), QString());
    EXPECT_EQ(LayerTypeShortDescription(lt_BorlexWGF), u"(Cross Section)"_s);
    EXPECT_EQ(LayerTypeShortDescription(lt_SHP), u"(SHP)"_s);
    EXPECT_EQ(LayerTypeShortDescription(lt_BorlexQuery), u"(Query)"_s);
    // The kind predicates are tried with types inside and outside the kind: CSV is vector and TIFF
    // is not, KML is a file type and WMS is not.
    EXPECT_TRUE(IsVectorLayerType(lt_CSV));
    EXPECT_FALSE(IsVectorLayerType(lt_TIFF));
    EXPECT_TRUE(IsWebLayerType(lt_TMS));
    EXPECT_TRUE(IsFileLayerType(lt_KML));
    EXPECT_FALSE(IsFileLayerType(lt_WMS));
    auto basic = TW_Borlex::CreateRoot<TWClass_VEZO_LayerBasic>();
    basic->SetLayerTypeByADCType(u"PNG"_s);
    EXPECT_EQ(basic->LayerType(), lt_PNG);
}

TEST_F(GisLayerModel, RepeatedDisplayNamesAreNumberedAtTheBuild)
{
    TWClass_GisTestFileLayer* first = AddLayer(u"Wells"_s);
    TWClass_GisTestFileLayer* second = AddLayer(u"Wells"_s);
    // Differs from the others only in case and still counts as a repetition, but keeps its own
    // spelling when it is numbered: wells becomes wells (2).
    TWClass_GisTestFileLayer* third = AddLayer(u"wells"_s);
    // Building the first layer alone is enough to number the two later ones; their names are
    // checked before either has been built.
    first->BuildLayer(elm_Map);
    EXPECT_EQ(first->DisplayName(), u"Wells"_s);
    EXPECT_EQ(second->DisplayName(), u"Wells (1)"_s);
    EXPECT_EQ(third->DisplayName(), u"wells (2)"_s);
    ASSERT_NE(first->TatukLayer(), nullptr);
    EXPECT_EQ(first->TatukLayer()->Caption(), u"Wells"_s);
    // The kernel layer is registered in the viewer under the numbered name, which keeps the two
    // Wells layers apart there.
    second->BuildLayer(elm_Map);
    EXPECT_EQ(Viewer.FindLayer(u"Wells (1)"_s), second->TatukLayer());
}

TEST_F(GisLayerModel, FieldValuesUpToAMaximumWithoutDuplicates)
{
    TWClass_GisTestFileLayer* layer = AddLayer(u"Values"_s);
    layer->Make = [] {
        auto vector = std::make_unique<TW_GisLayerVector>(u"Values"_s);
        const qsizetype field = vector->AddField(u"CODE"_s, TGisFieldType::String, 5);
        // Six points are made in this order, and their uids count from 1: A is 1, the second A is
        // 2, the empty value 3, B 4, C 5 and D 6.
        for (const QString& value : {u"A"_s, u"A"_s, QString(), u"B"_s, u"C"_s, u"D"_s}) {
            TW_GisShape* shape = vector->CreateShape(TGisShapeType::Point);
            shape->AddPoint(0, 0);
            shape->SetAttribute(field, value);
        }
        return vector;
    };
    layer->BuildLayer(elm_Map);
    QStringList values;
    std::vector<TW_GisShape*> shapes;
    // With both flags set and a maximum of 3, the repeated A and the empty value do not count
    // towards the limit, so the result is A, B, C and D is left out. The field is found although
    // it is written in lower case.
    layer->GetFieldValues(u"code"_s, QString(), true, 3, true, values, &shapes);
    EXPECT_EQ(values, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    ASSERT_EQ(shapes.size(), 3u);
    // The shapes run parallel to the values: index 1 is B, whose uid is 4 because the skipped
    // second A and the empty value used up 2 and 3.
    EXPECT_EQ(shapes[1]->Uid(), 4);
    EXPECT_TRUE(shapes[1]->Editable);
    // A maximum of -1 means no limit. With the flags off both A values return, but the empty one
    // is still left out. The list is refilled, not extended; otherwise A, B, C from the first call
    // would stand in front.
    layer->GetFieldValues(u"CODE"_s, QString(), false, -1, false, values, nullptr);
    EXPECT_EQ(values, (QStringList{u"A"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    layer->GetFieldValues(u"CODE"_s, u"CODE <> 'A'"_s, false, -1, false, values, nullptr);
    EXPECT_EQ(values, (QStringList{u"B"_s, u"C"_s, u"D"_s}));
    // An unknown field gives an empty list and does not leave the values of the call before.
    layer->GetFieldValues(u"NOPE"_s, QString(), false, -1, false, values, nullptr);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(layer->GetFieldNameList(), QStringList{u"CODE"_s});
}

TEST_F(GisLayerModel, ParametersAreAppliedAgainOnlyWhenTheTextChanged)
{
    TWClass_GisTestFileLayer* layer = AddLayer(u"Params"_s);
    layer->LayerBasic()->SetLayerConfigString(u"[TatukGIS Layer]\nVisible=YES\n"_s);
    layer->BuildLayer(elm_Map);
    TW_GisLayer* kernel = layer->TatukLayer();
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(kernel->ParamsText(), u"[TatukGIS Layer]\nVisible=YES\n"_s);
    EXPECT_EQ(kernel->Transparency, 100);
    // Serves as a marker. Applying the parameters puts the transparency back to 100, so a 40 that
    // survives a reload proves that nothing was applied.
    kernel->Transparency = 40;
    // The same settings in another case count as unchanged, so the reload leaves the kernel layer
    // alone and it keeps the text applied before.
    layer->LayerBasic()->SetLayerConfigString(u"[TATUKGIS LAYER]\nVISIBLE=yes\n"_s);
    layer->ReloadLayerParams();
    EXPECT_EQ(kernel->Transparency, 40);
    EXPECT_EQ(kernel->ParamsText(), u"[TatukGIS Layer]\nVisible=YES\n"_s);
    // A real change of a value: the whole text is applied again, which resets the marker from 40
    // to 100 and hides the layer. A hidden layer can no longer be selected from.
    layer->LayerBasic()->SetLayerConfigString(u"[TatukGIS Layer]\nVisible=NO\n"_s);
    layer->ReloadLayerParams();
    EXPECT_EQ(kernel->Transparency, 100);
    EXPECT_FALSE(kernel->IsVisible());
    EXPECT_FALSE(layer->CanSelect());
    // The kernel's settings go back into the stored ones.
    kernel->Collapsed = true;
    kernel->SetCaption(u"Renamed"_s);
    layer->GetLayerParamsFromGIS();
    // Collapsed in the kernel is the opposite of LegendExpanded in the stored settings, so true
    // there arrives as false here.
    EXPECT_FALSE(layer->LayerBasic()->LegendExpanded());
    EXPECT_EQ(layer->DisplayName(), u"Renamed"_s);
}

// A stored layer whose file is gone keeps an inactive, empty kernel layer with its caption.
TEST_F(GisLayerModel, AStoredLayerWhoseBuildFailsKeepsAnInactiveEmptyLayer)
{
    AddLayer(u"Gone"_s, Fixture(u"missing.shp"_s));
    AddLayer(u"Hexagon"_s, Fixture(u"hexagon.shp"_s));
    // Neither layer has been built at this point. What is written is the stored description with
    // the file name, from which the loaded list must build its layers itself.
    const QByteArray bytes = Layers->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_VEZO_Layers>();
    loaded->LoadFromBytes(bytes);
    loaded->SetGISView(&Viewer);
    ASSERT_EQ(loaded->AllLayers().size(), 2u);
    // The loop also confirms the flag that decides the outcome of a failed build: only a layer
    // that came from a stream gets an empty kernel layer in place of its content.
    for (TWClass_VEZO_LayerElementar* layer : loaded->AllLayers()) {
        EXPECT_TRUE(layer->LoadedFromStream());
        layer->BuildLayer(elm_Map);
    }
    TWClass_VEZO_LayerElementar* gone = loaded->Layer(0);
    EXPECT_TRUE(gone->HasLoadErrors());
    EXPECT_TRUE(gone->ErrorText().contains(u"The layer Gone could not be created."_s));
    ASSERT_NE(gone->TatukLayer(), nullptr);
    EXPECT_FALSE(gone->TatukLayer()->Active);
    EXPECT_EQ(gone->TatukLayer()->Caption(), u"Gone"_s);
    ASSERT_NE(gone->AsVectorLayer(), nullptr);
    EXPECT_EQ(gone->AsVectorLayer()->ShapeCount(), 0);
    TWClass_VEZO_LayerElementar* hexagon = loaded->Layer(1);
    EXPECT_FALSE(hexagon->HasLoadErrors());
    ASSERT_NE(hexagon->AsVectorLayer(), nullptr);
    EXPECT_EQ(hexagon->AsVectorLayer()->ShapeCount(), 1);
    EXPECT_TRUE(hexagon->TatukLayer()->Active);
    // The inactive empty layer counts as well. The list that was saved never built its layers, so
    // it adds none to the shared viewer.
    EXPECT_EQ(Viewer.LayerCount(), 2);
    // A layer made now (not from a stream) gets no stand-in.
    TWClass_GisTestFileLayer* fresh = AddLayer(u"Fresh"_s, Fixture(u"missing.shp"_s));
    fresh->BuildLayer(elm_Map);
    EXPECT_TRUE(fresh->HasLoadErrors());
    EXPECT_EQ(fresh->TatukLayer(), nullptr);
    // An inactive layer of a layout is not built at all.
    TWClass_GisTestFileLayer* off = AddLayer(u"Off"_s, Fixture(u"hexagon.shp"_s));
    // The file exists, so the missing kernel layer comes from the inactive state and not from a
    // failed open; the empty error stack confirms that.
    off->SetActive(false);
    off->BuildLayer(elm_Layout);
    EXPECT_EQ(off->TatukLayer(), nullptr);
    EXPECT_FALSE(off->HasLoadErrors());
}

TEST_F(GisLayerModel, TheConfigurationTextStoresTheProgramFolderAsTheRootMacro)
{
    // Sets the program folder while it is in scope. Storing and reading the text both depend on
    // it, so it has to outlive the calls below.
    const TProgramDataFolderScope folder(u"/tmp/borlexroot/"_s);
    auto basic = TW_Borlex::CreateRoot<TWClass_VEZO_LayerBasic>();
    basic->SetLayerConfigString(u"[TatukGIS Layer]\r\nArea.Bitmap=/tmp/borlexroot/pictures/a.bmp\r\n"_s);
    // The macro replaces the folder without its closing slash: /tmp/borlexroot/pictures/a.bmp is
    // stored as $%BORLEXROOT$/pictures/a.bmp. Reading puts the current folder back, and the line
    // ends are kept.
    EXPECT_EQ(basic->StoredLayerConfigString(), u"[TatukGIS Layer]\r\nArea.Bitmap=$%BORLEXROOT$/pictures/a.bmp\r\n"_s);
    EXPECT_EQ(basic->LayerConfigString(), u"[TatukGIS Layer]\r\nArea.Bitmap=/tmp/borlexroot/pictures/a.bmp\r\n"_s);
    // A text written on Windows carries the symbol folder with every backslash quadrupled; other
    // backslashes stay as they are.
    basic->SetLayerConfigString(
        uR"(Marker.Symbol=\\\\tmp\\\\borlexroot\\\\CGMLIB\\\\wells.sgn?12)"_s + u"\r\n"_s +
        uR"(Area.Bitmap=D:\maps\x.bmp)"_s);
    // In the path under the root folder the remaining quadrupled backslashes turn into slashes
    // too, up to wells.sgn. The path on D: lies outside the folder and keeps its single
    // backslashes.
    EXPECT_EQ(basic->StoredLayerConfigString(),
              uR"(Marker.Symbol=$%BORLEXROOT$/CGMLIB/wells.sgn?12)"_s + u"\r\n"_s + uR"(Area.Bitmap=D:\maps\x.bmp)"_s);
    // Reading does not restore the text as it was set: the symbol path now has forward slashes.
    EXPECT_EQ(basic->LayerConfigString(),
              uR"(Marker.Symbol=/tmp/borlexroot/CGMLIB/wells.sgn?12)"_s + u"\r\n"_s + uR"(Area.Bitmap=D:\maps\x.bmp)"_s);
}

TEST_F(GisLayerModel, ListsByKindAndTheTopVectorLayer)
{
    TWClass_GisTestFileLayer* a = AddLayer(u"A"_s);
    TWClass_GisTestFileLayer* b = AddLayer(u"B"_s);
    b->LayerBasic()->SetLayerType(lt_BorlexQuery);
    TWClass_GisTestFileLayer* c = AddLayer(u"C"_s);
    c->LayerBasic()->SetLayerType(lt_TIFF);
    // Nothing is built in this test, so the lists go by the stored layer type alone. A and the
    // query layer B count as vector layers, the TIFF layer C does not.
    EXPECT_EQ(Layers->VectorLayers().size(), 2u);
    // The top layer is the one added last. C lies highest but is no vector layer, so the search
    // goes on to B.
    EXPECT_EQ(Layers->TopVectorLayer(), b);
    EXPECT_EQ(Layers->BorlexQueryLayers().size(), 1u);
    EXPECT_TRUE(Layers->CrossSectionLayers().empty());
    EXPECT_EQ(Layers->FindLayer(u"a"_s), a);
}

} // namespace GisLayerModelTest

namespace GisLayerModelTest {

// The scale of the visible extent: N = width in metres / (pixel width / DPI x 0.0254). python3 gives
// 94488.19 for 25 km over 1000 pixels at 96 dpi (188976.38 at 192 dpi); in a geographic system a
// degree of longitude at 52 degrees is 6371008.8 x pi / 180 x cos 52 metres, so one degree over 1000
// pixels at 96 dpi is 1:258741.
TEST(GisViewer, ScaleTextOfProjectedAndGeographicSystems)
{
    TW_GisViewer viewer;
    // Without a coordinate system, a pixel size and an extent there is no scale, and the text is
    // empty instead of a made-up number.
    EXPECT_EQ(viewer.ScaleText(), QString());
    viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    viewer.SetPixelSize(1000, 500);
    viewer.SetDPI(96);
    // 25000 m by 12500 m has the same 2 : 1 shape as 1000 by 500 pixels, so the extent fits the
    // window exactly and the width alone fixes the scale.
    viewer.SetVisibleExtent(TGisExtent::Of(500000, 5760000, 525000, 5772500));
    EXPECT_EQ(viewer.ScaleText(), u"1:94488"_s);
    // Twice the DPI halves the width of the same pixels on the screen, so the scale number
    // doubles.
    viewer.SetDPI(192);
    EXPECT_EQ(viewer.ScaleText(), u"1:188976"_s);
    viewer.SetDPI(96);
    viewer.SetCRS(TW_GisCRS::FromEPSG(4326));
    // One degree wide and centred on latitude 52, the mean of 51.75 and 52.25, where the length of
    // a degree of longitude is taken.
    viewer.SetVisibleExtent(TGisExtent::Of(8.5, 51.75, 9.5, 52.25));
    EXPECT_EQ(viewer.ScaleText(), u"1:258741"_s);
}

// A click finds the topmost shape within its tolerance in pixels: at 2 pixels per metre, 5 pixels
// are 2.5 m.
TEST(GisViewer, LocateWithinAToleranceInPixels)
{
    TW_GisViewer viewer;
    viewer.SetPixelSize(1000, 1000);
    for (const QString& name : {u"Lower"_s, u"Upper"_s}) {
        auto layer = std::make_unique<TW_GisLayerVector>(name);
        TW_GisShape* shape = layer->CreateShape(TGisShapeType::Point);
        shape->AddPoint(100, 100);
        layer->ShapesChanged();
        viewer.Add(std::move(layer));
    }
    // 500 map units across 1000 pixels give the zoom of 2. The pixel size has to be set before, as
    // the zoom depends on both.
    viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 500, 500));
    ASSERT_DOUBLE_EQ(viewer.Zoom(), 2);
    TW_GisLayer* found = nullptr;
    // The point lies 2 m away, which is 4 pixels and within the tolerance of 5. Both layers have a
    // shape there; the one added last is on top and wins.
    EXPECT_NE(viewer.Locate(102, 100, 5, &found), nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Caption(), u"Upper"_s);
    // 3 m are 6 pixels at this zoom, just outside the tolerance.
    EXPECT_EQ(viewer.Locate(103, 100, 5), nullptr);
    // At 1 pixel per metre the tolerance covers 5 m, so a click 4 m away hits.
    viewer.SetZoom(1);
    EXPECT_NE(viewer.Locate(104, 100, 5), nullptr);
}

// Qualified field names of a query's rows keep only the part after the last dot.
TEST(GisLayerFields, TruncatedNamesKeepThePartAfterTheLastDot)
{
    TW_GisLayerVector layer(u"Names"_s);
    layer.AddField(u"BORLEX_LOC_S3ASBFI.INVHYAS"_s, TGisFieldType::String, 16);
    layer.AddField(u"PLAIN"_s, TGisFieldType::Number);
    // With two dots only the last one counts, so A.B.DEPTH becomes DEPTH and not B.DEPTH. A name
    // without a dot stays whole.
    layer.AddField(u"A.B.DEPTH"_s, TGisFieldType::Float);
    TruncateGISFieldNames(layer);
    EXPECT_EQ(layer.Field(0).Name, u"INVHYAS"_s);
    EXPECT_EQ(layer.Field(1).Name, u"PLAIN"_s);
    EXPECT_EQ(layer.Field(2).Name, u"DEPTH"_s);
}

} // namespace GisLayerModelTest
