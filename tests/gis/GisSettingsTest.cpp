/*
 * Checks the settings objects of a map without showing a window: the map's own settings, the
 * user's preferences, the field mappings for digitising and the methods offered for an object.
 * Most tests create a root object, look at its defaults, change it through its setters and then
 * ask it whether it is valid, reading the error number from a result object that is cleared
 * between checks. The preference tests share a fixture that redirects the registry to a temporary
 * file and frees the configuration afterwards. A small layer class stands in for a section layer,
 * to show that the methods offered depend on the layer's type.
 */
#include "GisTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

// A layer carrying its object methods as a section layer does (child 4).
class TWClass_GisTestSectionLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_GisTestSectionLayer)

    void InitProperties() override
    {
        TWClass_VEZO_LayerElementarVector::InitProperties();
        // The child number has to be the one Methods() asks for, and the base class must have set
        // up its own properties first.
        InitBorlexClass<TWClass_VEZO_SingleObjectMethods>(4);
    }
    TWClass_VEZO_SingleObjectMethods* Methods() const { return ChildAs<TWClass_VEZO_SingleObjectMethods>(4); }
    // Nothing is built, because the test needs only the layer's type and its methods.
    void DoBuildLayer(TVEZOLoadMode /*mode*/) override {}
};

BORLEX_CLASS_IMPL(TWClass_GisTestSectionLayer, TWClass_VEZO_LayerElementarVector)

namespace GisSettingsTest {

TEST(GisMapSettings, ANewMapAndItsWebOffer)
{
    auto settings = TW_Borlex::CreateRoot<TWClass_VEZO_MapSettings>();
    EXPECT_EQ(settings->MapStartView()->StartViewType(), svt_FullExtent);
    EXPECT_EQ(settings->MapStartView()->ScaleValue(), 25000);
    EXPECT_EQ(settings->CoordDisplayDecimals(), 8);
    // Zero means that no coordinate system is set. That is allowed for an ordinary map and becomes
    // an error only when the map is offered in the portal.
    EXPECT_EQ(settings->EPSGCode(), 0u);
    EXPECT_FALSE(settings->UseMapInPortalServer());
    // The caption of the web settings is used to look for their node in the dumped tree, so an
    // empty caption would make the search meaningless and stops the test.
    const QString webNode = settings->WebMapSettings()->GetUserClassName();
    ASSERT_FALSE(webNode.isEmpty());
    {
        // The handler lives only in this block, so the settings are taken out of the tree before
        // it is destroyed.
        TW_FakeTreeViewHandler tree;
        settings->TreeViewUI_AddRootClassTree(&tree);
        EXPECT_FALSE(tree.Dump().contains(webNode)) << tree.Dump().toStdString();
        settings->TreeViewUI_RemoveClass();
    }
    TTW_ValidInfo valid;
    EXPECT_TRUE(settings->ClassIsValid(valid));
    settings->SetUseMapInPortalServer(true);
    // The result object is used again, so it is emptied before each further check; otherwise an
    // old error number could be taken for a new one.
    valid.Clear();
    // The portal is on while the code is still 0. The error names the map settings themselves as
    // the invalid object, and setting 3857 is enough to clear it.
    EXPECT_FALSE(settings->ClassIsValid(valid));
    EXPECT_EQ(valid.ErrorNumber, 10147);
    EXPECT_EQ(valid.InvalidClass, settings.get());
    settings->SetEPSGCode(3857);
    valid.Clear();
    EXPECT_TRUE(settings->ClassIsValid(valid));
    TW_FakeTreeViewHandler tree;
    settings->TreeViewUI_AddRootClassTree(&tree);
    // The same tree now contains the web node, so whether it appears depends on the portal switch.
    EXPECT_TRUE(tree.Dump().contains(webNode)) << tree.Dump().toStdString();
    settings->TreeViewUI_RemoveClass();
}

// The user's preferences live in the registry file of the test.
class GisPreferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
    }
    // Runs after a failed ASSERT as well, so neither the redirected registry nor a loaded
    // configuration reaches the next test.
    void TearDown() override
    {
        ExtReg_SetRegistryFileName(FPrevious);
        FreeConfiguration();
    }

    QTemporaryDir FDir;
    QString FPrevious;
};

TEST_F(GisPreferences, AFirstStartDamagedSettingsAndASave)
{
    auto behavior = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    // The settings file is new and has no entry, so the values checked next are the defaults.
    behavior->LoadFromUserRegistry();
    EXPECT_TRUE(behavior->ShowScalebar());
    EXPECT_FALSE(behavior->AntiAliasing());
    EXPECT_TRUE(behavior->FlashOnWOMHit());
    EXPECT_EQ(behavior->VEZO_BehaviorSelection()->TargetMode(), tm_AllLayers);
    EXPECT_EQ(behavior->VEZO_BehaviorSelection()->Color(), 0x50A7FF);
    EXPECT_EQ(behavior->VEZO_BehaviorSeachMarker()->CrossColor(), 255);
    const TWClass_VEZO_BehaviorQuickSearch* quick = behavior->VEZO_BehaviorQuickSearch();
    EXPECT_TRUE(quick->UseFlash());
    EXPECT_FALSE(quick->UseSelect());
    EXPECT_TRUE(quick->UseZoom());
    EXPECT_EQ(quick->ZoomPercent(), 75);

    // The whole name is needed: the part "Active" alone and an empty name both fall back to all
    // layers.
    EXPECT_EQ(TWClass_VEZO_BehaviorSelection::GetTargetModeEnumByName(u"ACTIVE LAYER"_s), tm_ActiveOnly);
    EXPECT_EQ(TWClass_VEZO_BehaviorSelection::GetTargetModeEnumByName(u"Active"_s), tm_AllLayers);
    EXPECT_EQ(TWClass_VEZO_BehaviorSelection::GetTargetModeEnumByName(QString()), tm_AllLayers);

    // A save reads back.
    behavior->SetAntiAliasing(true);
    behavior->VEZO_BehaviorSelection()->SetTargetMode(tm_TopMost);
    behavior->VEZO_BehaviorQuickSearch()->SetZoomPercent(40);
    behavior->SaveToUserRegistry();
    // Read into a fresh object, so the values can only come from what was saved.
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    read->LoadFromUserRegistry();
    EXPECT_TRUE(read->AntiAliasing());
    // The index follows the order of the list, in which the topmost layer is the third entry.
    EXPECT_EQ(read->VEZO_BehaviorSelection()->GetCurrentTargetModeIndex(), 2);
    EXPECT_EQ(read->VEZO_BehaviorQuickSearch()->ZoomPercent(), 40);

    // A stored target mode outside the three is no entry of the list.
    read->VEZO_BehaviorSelection()->SetTargetMode(static_cast<TTargetModeEnum>(5));
    EXPECT_EQ(read->VEZO_BehaviorSelection()->GetCurrentTargetModeIndex(), -1);

    // Damaged settings leave the defaults.
    ExtReg_WriteString(u"ChildWindows\\VEZO"_s, QString(), u"UserSettings"_s, u"<Borlex><broken"_s);
    // The broken text replaced the entry saved above, which had anti-aliasing on and a zoom of 40.
    // Finding false and 75 shows that nothing of the old values survives and that loading does not
    // fail.
    auto damaged = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    damaged->LoadFromUserRegistry();
    EXPECT_FALSE(damaged->AntiAliasing());
    EXPECT_EQ(damaged->VEZO_BehaviorQuickSearch()->ZoomPercent(), 75);
}

TEST_F(GisPreferences, ObjectMapSettingsAreCheckedOnlyWithTheirSpecialFunction)
{
    auto submap = TW_Borlex::CreateRoot<TWClass_VEZO_BehaviorPleSubMap>();
    ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\n"_s));
    TTW_ValidInfo valid;
    // Without the special function even a completely empty object is valid; its folder, shape file
    // and field are not looked at.
    EXPECT_TRUE(submap->ClassIsValid(valid));
    FreeConfiguration();
    ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[SpecialFunctions]\nNetworkPlenk=1\n"_s));
    // Clears the result, expects the check to fail and returns the number, so each call reports
    // the first problem still left.
    const auto errorOf = [&] {
        valid.Clear();
        EXPECT_FALSE(submap->ClassIsValid(valid));
        return valid.ErrorNumber;
    };
    // Both the folder and the shape file are missing, and the folder is reported. Then each
    // problem is solved in turn: the folder (8212), the shape file (3692), the field (8213), until
    // nothing is left to report.
    submap->SetSourceFolder(FDir.filePath(u"maps"_s));
    submap->SetMappingShape(Fixture(u"missing.shp"_s));
    EXPECT_EQ(errorOf(), 8212);
    EXPECT_TRUE(valid.ErrorMessage.contains(FDir.filePath(u"maps"_s))) << valid.ErrorMessage.toStdString();
    ASSERT_TRUE(QDir().mkpath(FDir.filePath(u"maps"_s)));
    EXPECT_EQ(errorOf(), 3692);
    submap->SetMappingShape(Fixture(u"areas.shp"_s));
    EXPECT_EQ(errorOf(), 8213);
    submap->SetMappingField(u"DISTRICT"_s);
    valid.Clear();
    EXPECT_TRUE(submap->ClassIsValid(valid));
}

TEST(GisDigitising, FieldMappings)
{
    auto settings = TW_Borlex::CreateRoot<TWClass_VEZO_MapSettings>();
    TWClass_VEZO_DigitizeFields* fields = settings->DigitizeSettings()->VEZO_DigitizeFields();
    TWClass_VEZO_DigitizeField* first = fields->AddField();
    TWClass_VEZO_DigitizeField* second = fields->AddField();
    // No target field: the caption is the class's own.
    EXPECT_EQ(first->GetUserClassName(), LocalizedString(6513));
    first->SetGISLayerName(u"Wells"_s);
    first->SetGISFieldName(u"NAME"_s);
    first->SetBorlexFieldName(u"SHORTNAME"_s);
    // The caption is put together from layer, source field and target field; it replaces the
    // general caption once these are set.
    EXPECT_EQ(first->GetUserClassName(), u"Wells.NAME --> SHORTNAME"_s);
    TTW_ValidInfo valid;
    first->SetPrjIDGenerator(true);
    EXPECT_TRUE(first->ClassIsValid(valid));
    // One field may generate the project ID, two may not. The check looks at the other fields of
    // the collection, so the first one, valid a moment ago, now fails together with the second.
    second->SetPrjIDGenerator(true);
    for (TWClass_VEZO_DigitizeField* field : {first, second}) {
        valid.Clear();
        EXPECT_FALSE(field->ClassIsValid(valid));
        EXPECT_EQ(valid.ErrorNumber, 5054);
    }
    // A typed "12,5" of a numeric field becomes a number of the database.
    second->SetBorlexFieldType(fld_num);
    // The value is converted before it is put into the macro: "12,5" becomes "12.5" and the macro
    // adds the unit. The character field below keeps the comma.
    second->SetBorlexFieldMacro(u"$%FieldValue$ m"_s);
    EXPECT_EQ(second->FieldValue(u"12,5"_s), u"12.5 m"_s);
    second->SetBorlexFieldType(fld_char);
    // The placeholder is written in small letters here and is still replaced, so its case does not
    // matter.
    second->SetBorlexFieldMacro(u"[$%fieldvalue$]"_s);
    EXPECT_EQ(second->FieldValue(u"12,5"_s), u"[12,5]"_s);
}

TEST(GisObjectMethods, TheTableAndWhereItIsOffered)
{
    auto method = TW_Borlex::CreateRoot<TWClass_VEZO_ObjectMethod>();
    // There is no entry for 7 in the table of methods, and the getters answer with an empty name
    // and -1 instead of failing.
    method->SetMethodID(7);
    EXPECT_EQ(method->GetUserClassName(), QString());
    EXPECT_EQ(method->SmallMethodIcon(), -1);
    EXPECT_EQ(method->Tag(), -1);
    EXPECT_EQ(method->CursorID(), -1);
    method->SetMethodID(2);
    EXPECT_EQ(method->GetUserClassName(), LocalizedString(2315));

    // Collects the IDs in the order of the list, so the comparisons below check the order of the
    // methods as well as which ones there are.
    const auto ids = [](const TWClass_VEZO_SingleObjectMethods& methods) {
        QList<int> list;
        for (qsizetype i = 0; i < methods.Count(); ++i)
            list.append(methods.Method(i)->MethodID());
        return list;
    };
    // With no layer above it the list gets the full set of five methods.
    auto alone = TW_Borlex::CreateRoot<TWClass_VEZO_SingleObjectMethods>();
    alone->PrepareMethodes();
    EXPECT_EQ(ids(*alone), (QList<int>{18, 1, 2, 3, 8}));
    // A new layer configuration of a query prepares its methods itself.
    auto config = TW_Borlex::CreateRoot<TWClass_VEZO_LayerConfig>();
    EXPECT_EQ(ids(*config->SingleObjectMethods()), (QList<int>{18, 1, 2, 3, 8}));

    auto layers = TW_Borlex::CreateRoot<TWClass_VEZO_Layers>();
    auto* section = layers->AddClassToCollection<TWClass_GisTestSectionLayer>();
    // The type is set before the methods are prepared, because it decides which of them are
    // offered: for this type only number 2 remains.
    section->LayerBasic()->SetLayerType(lt_BorlexWGF);
    section->Methods()->PrepareMethodes();
    EXPECT_EQ(ids(*section->Methods()), QList<int>{2});
}

} // namespace GisSettingsTest
