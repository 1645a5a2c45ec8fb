// A click of the map's digitising of new objects: the point in map units, the map's project and
// system, and the values the digitising fields read from the layers at the point, handed on only
// when the map has a database node.

#include "GisShapeLayerSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/window/TEGIS_Functions.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisShapeLayerSupport;

namespace GisDigitizePointTestDetail {

// A sheet over the square (0, 0) .. (100, 100) in EPSG 25832 with its depth written with a decimal
// comma, and a well at (90, 90); the viewer shows the square on 100 x 100 pixels, north up.
class GisDigitizePoint : public ::testing::Test
{
protected:
    GisDigitizePoint()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        Map->MapSettings()->SetEPSGCode(25832);
        AddShapeLayer(*Map, u"Sheets"_s, {u"SHEET"_s, u"DEPTH"_s},
                      {Square(0, 0, 100, {u"GIS002"_s, u"12,5"_s})});
        AddShapeLayer(*Map, u"Wells"_s, {u"NAME"_s}, {Point(90, 90, {u"W1"_s})});
        Viewer.SetPixelSize(100, 100);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 100, 100));
        Map->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
        Map->DigiMode = TWClass_VEZO_Map::digimode_Point;
        Functions.SetCurrentMap(Map.get());
        Functions.OnCreateObject = [this](TWOM_Elementar* node, const TDigitizeData& data, double x,
                                          double y) {
            Started.push_back({node, data, x, y});
        };
    }

    void MapField(const QString& layer, const QString& field, const QString& target, const QString& macro,
                  TFldTyp type, bool projectID = false)
    {
        TWClass_VEZO_DigitizeField* mapping =
            Map->MapSettings()->DigitizeSettings()->VEZO_DigitizeFields()->AddField();
        mapping->SetGISLayerName(layer);
        mapping->SetGISFieldName(field);
        mapping->SetBorlexFieldName(target);
        mapping->SetBorlexFieldMacro(macro);
        mapping->SetBorlexFieldType(type);
        mapping->SetPrjIDGenerator(projectID);
    }

    void Click(double x, double y)
    {
        Functions.MouseDown(Qt::LeftButton, {}, x, y);
        Functions.MouseUp(Qt::LeftButton, {}, x, y);
    }

    struct TStart
    {
        TWOM_Elementar* Node;
        TDigitizeData Data;
        double X;
        double Y;
    };

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TEGIS_Functions Functions;
    std::vector<TStart> Started;
};

TEST_F(GisDigitizePoint, WithoutADatabaseNodeAClickDoesNothing)
{
    MapField(u"Sheets"_s, u"DEPTH"_s, u"INVZEND"_s, u"$%FieldValue$"_s, fld_num);
    Functions.SetDigitizeTarget(nullptr, u"GIS001"_s);
    Click(40, 60);
    EXPECT_TRUE(Started.empty());
}

TEST_F(GisDigitizePoint, TheClickHandsOnThePointTheProjectTheSystemAndTheMappedValues)
{
    // Each mapping of the table, and what it gives at (40, 40): a numeric field's comma becomes a
    // point, a text field keeps it, the macro's name in any case; a missing layer and a layer
    // without a shape at the point give nothing; a project-id mapping gives the project.
    MapField(u"Sheets"_s, u"DEPTH"_s, u"CONTRACTOR"_s, u"$%FieldValue$ m"_s, fld_num);
    MapField(u"Sheets"_s, u"DEPTH"_s, u"COMMENTS"_s, u"Depth $%fieldvalue$"_s, fld_char);
    MapField(u"Missing"_s, u"DEPTH"_s, u"GWFIRST"_s, u"$%FieldValue$"_s, fld_num);
    MapField(u"Wells"_s, u"NAME"_s, u"LONGNAME"_s, u"$%FieldValue$"_s, fld_char);
    MapField(u"Sheets"_s, u"SHEET"_s, QString(), u"$%FieldValue$"_s, fld_char, true);
    auto node = TW_Borlex::CreateRoot<TWOM_Elementar>();
    Functions.SetDigitizeTarget(node.get(), u"GIS001"_s);
    EXPECT_EQ(Functions.CurrentWOMDB(), node.get());
    Click(40, 60);
    ASSERT_EQ(Started.size(), 1u);
    const TStart& start = Started.front();
    EXPECT_EQ(start.Node, node.get());
    EXPECT_EQ(start.X, 40);
    EXPECT_EQ(start.Y, 60);
    EXPECT_NEAR(start.Data.DigXM, 40, 1e-9);
    EXPECT_NEAR(start.Data.DigYM, 40, 1e-9);
    EXPECT_EQ(start.Data.DigName, u"New object"_s);
    EXPECT_EQ(start.Data.DigPRJID, u"GIS002"_s);
    EXPECT_TRUE(start.Data.ObjectTypeDescriptor.isEmpty());
    EXPECT_EQ(start.Data.FieldValues,
              (QStringList{u"CONTRACTOR=12.5 m"_s, u"COMMENTS=Depth 12,5"_s, u"EPSG=25832"_s}));

    // Next to the well its name is read too; without a project-id mapping the map's project stays.
    Map->MapSettings()->DigitizeSettings()->VEZO_DigitizeFields()->Field(4)->RemoveFromCollection();
    Click(90, 10);
    ASSERT_EQ(Started.size(), 2u);
    EXPECT_EQ(Started.back().Data.DigPRJID, u"GIS001"_s);
    EXPECT_EQ(Started.back().Data.FieldValue(u"LONGNAME"_s), u"W1"_s);
    EXPECT_EQ(Started.back().Data.FieldValue(u"CONTRACTOR"_s), u"12.5 m"_s);

    // Another method, another mode or the right button start nothing.
    Map->DigiMode = TWClass_VEZO_Map::digiMode_SubSeqDigiPoint;
    Click(40, 60);
    Map->DigiMode = TWClass_VEZO_Map::digimode_Point;
    Functions.MouseDown(Qt::RightButton, {}, 40, 60);
    Functions.MouseUp(Qt::RightButton, {}, 40, 60);
    Map->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
    Click(40, 60);
    EXPECT_EQ(Started.size(), 2u);
}

} // namespace GisDigitizePointTestDetail
