// The ground descriptions of a borehole type whose layer table is kept as class data: the
// configuration of the system library serves the table, and a described layer is stored and read
// back through the project database.

#include "FixtureMasks.h"
#include "TW_OutsideTools.h"
#include "ObjectEditorTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "schema/tables/TW_Record.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/ui/TWFRM_UGL_Borehole.h"
#include "geotechnics/ui/TWFRM_UGL_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Layer.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace {

const QString GroundBorehole = u"GBOREHOLE"_s;

TWClass_UGL_ObjectGroundDescription* GroundDescription(TWClass_BorlexObject& object)
{
    TWClass_Table* table = object.TABLES_TableNeeded(u"W1GROUND"_s);
    return table ? dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(table->TableClassData()) : nullptr;
}

} // namespace

TEST(ObjectEditorGroundDescription, TheShippedConfigurationServesTheTableAndALayerReadsBack)
{
    TEditorSite site;
    ASSERT_NE(site.Physical, nullptr);
    RegisterGroundBoreholeType(site, GroundBorehole);
    const TWClass_UGL_Conf* configuration = TUGLConfigs::Current()->FindUGL(u"W1GROUND"_s);
    ASSERT_NE(configuration, nullptr) << "the system library's W1GROUND.UGL was not loaded";
    ASSERT_GT(configuration->UGL_Conf_Standards()->Count(), 0);

    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(GroundBorehole, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME=BH G"_s});
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    ASSERT_NE(object, nullptr);
    TWClass_UGL_ObjectGroundDescription* description = GroundDescription(*object);
    ASSERT_NE(description, nullptr);
    auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->SetStandardGUID(configuration->UGL_Conf_Standards()->Item(0)->GUID());
    ASSERT_EQ(borehole->UGL_Config(), configuration);
    ASSERT_NE(borehole->UGL_Config_Standard(), nullptr);
    borehole->LayerData()->AddLayer(1.5);
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    ASSERT_NE(stored, nullptr);
    TWClass_UGL_ObjectGroundDescription* read = GroundDescription(*stored);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->UGL_Boreholes()->Count(), 1);
    const TWClass_UGL_Borehole* readBorehole = read->UGL_Boreholes()->Item(0);
    EXPECT_EQ(readBorehole->UGL_Config(), configuration);
    EXPECT_EQ(readBorehole->StandardGUID(), configuration->UGL_Conf_Standards()->Item(0)->GUID());
    ASSERT_EQ(readBorehole->LayerData()->UGL_Layers()->Count(), 1);
    EXPECT_DOUBLE_EQ(readBorehole->LayerData()->UGL_Layers()->Item(0)->Bottom(), 1.5);
}

// ---- The ground description entered from the click --------------------------------------------

namespace ObjectEditorGroundDescriptionDetail {

// A click on the collection page's button that adds an element.
void AddElement(TBorlexWindowDriver& driver, TWFRM_Collection& page)
{
    driver.Click(page.findChild<QAbstractButton*>(u"SB_Add"_s));
    driver.Settle();
}

class ObjectEditorGroundDescriptionWalk : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace ObjectEditorGroundDescriptionDetail

using namespace ObjectEditorGroundDescriptionDetail;

// From the borehole's node: the layer page of the type shows its ground descriptions; a borehole
// description bound to the shipped standard, a layer down to 2,5 m whose refused depth keeps the
// old one, a sub-layer in it and the layer's ground type with its soil are entered key by key and
// saved; the database then holds them.
TEST_P(ObjectEditorGroundDescriptionWalk, ALayerSubLayerAndGroundTypeAreEnteredAndSaved)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TWFormatSettings comma = UserFormatSettings();
    comma.DecimalSeparator = u',';
    TWFormatSettingsScope decimalComma(comma);
    RegisterGroundBoreholeType(site, GroundBorehole);
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(GroundBorehole, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME=BH G"_s});
    // The type's masks, as the system library's registration offers them for its types.
    site.ObjectPath(id);
    const TFixtureMasks masks(site.Driver.Folder() + u"masks/"_s, GroundBorehole, u"BHHEAD"_s, {});
    TBAS_EDITOR* editor = site.OpenEditor(id);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH G"_s);

    ClickButton(site.Driver, *editor, TB_SVZ);
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), u"W1GROUND"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->FrameHandler().ShowDisabled);
    ASSERT_NE(editor->Controller().BorlexObject(), nullptr);
    TWClass_UGL_ObjectGroundDescription* description = GroundDescription(*editor->Controller().BorlexObject());
    ASSERT_NE(description, nullptr);

    // A borehole description, bound to the standard: nothing to lose, nothing asked.
    auto* boreholes = ClickNode<TWFRM_Collection>(site.Driver, *panel, description->UGL_Boreholes());
    ASSERT_NE(boreholes, nullptr);
    AddElement(site.Driver, *boreholes);
    ASSERT_EQ(description->UGL_Boreholes()->Count(), 1);
    TWClass_UGL_Borehole* borehole = description->UGL_Boreholes()->Item(0);
    auto* boreholePage = ClickNode<TWFRM_UGL_Borehole>(site.Driver, *panel, borehole);
    ASSERT_NE(boreholePage, nullptr);
    site.Driver.Choose(boreholePage->CB1(), u"Example (BS 5930 style)"_s);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(borehole->StandardGUID(), 1);

    // A main layer down to 2,5 m; a depth that is no number is refused at its field.
    auto* layers = ClickNode<TWFRM_Collection>(site.Driver, *panel, borehole->LayerData()->UGL_Layers());
    ASSERT_NE(layers, nullptr);
    AddElement(site.Driver, *layers);
    ASSERT_EQ(borehole->LayerData()->UGL_Layers()->Count(), 1);
    TWClass_UGL_Layer* layer = borehole->LayerData()->UGL_Layers()->Item(0);
    auto* layerPage = ClickNode<TWFRM_UGL_Layer>(site.Driver, *panel, layer);
    ASSERT_NE(layerPage, nullptr);
    // "n" is a kind of interbedding already: "no" then asks before the second soil type goes.
    site.Driver.OnMessageBox({}, u"Yes"_s);
    TypeAndTab(site.Driver, layerPage->EDInter(), u"no"_s);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(layer->UGL_Description()->InterbeddedCode(), u"no"_s);
    TypeAndTab(site.Driver, layerPage->EDUK(), u"2,5"_s);
    EXPECT_DOUBLE_EQ(layer->Bottom(), 2.5);
    QString refusal;
    site.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    // A range typed where one depth belongs.
    TypeAndTab(site.Driver, layerPage->EDUK(), u"2-3"_s);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_DOUBLE_EQ(layer->Bottom(), 2.5);
    EXPECT_EQ(layerPage->EDUK()->Text(), u"2,50"_s);
    TypeAndTab(site.Driver, layerPage->EDGroundUnit(), u"Terrace"_s);
    EXPECT_EQ(layer->GroundUnit(), u"Terrace"_s);
    ASSERT_EQ(layer->UGL_Description()->UGL_GroundTypes()->Count(), 1);

    // Its ground type: the coarse soil, the soil typed as its code.
    TWClass_UGL_GroundType* groundType = layer->UGL_Description()->UGL_GroundTypes()->Item(0);
    auto* groundTypePage = ClickNode<TWFRM_UGL_GroundType>(site.Driver, *panel, groundType);
    ASSERT_NE(groundTypePage, nullptr);
    site.Driver.Choose(groundTypePage->CB1(), u"Coarse soil"_s);
    EXPECT_EQ(groundType->GroundTypeGUID(), 1);
    ASSERT_NE(groundTypePage->EditNote(), nullptr);
    TWClass_MaskItem_Edit* soil = FieldItem(groundTypePage->EditNote()->Controller(), u"1"_s);
    ASSERT_NE(soil, nullptr);
    QWidget* soilControl = groundTypePage->EditNote()->ControlOf(soil);
    ASSERT_NE(soilControl, nullptr);
    // A coded field: its code typed into the field's text.
    TypeAndTab(site.Driver, soilControl->findChild<QPlainTextEdit*>(), u"S"_s);
    ASSERT_EQ(groundType->UGL_Properties()->Count(), 3);
    EXPECT_EQ(groundType->UGL_Properties()->Item(0)->PropValue(), u"S"_s);
    // The generated text follows: the shipped stylesheet writes the soil in capitals.
    EXPECT_EQ(layer->Description(), u"SAND."_s);

    // A sub-layer from 0,5 to 1,25 m in the layer.
    auto* subLayers = ClickNode<TWFRM_Collection>(site.Driver, *panel, layer->UGL_SubLayers());
    ASSERT_NE(subLayers, nullptr);
    AddElement(site.Driver, *subLayers);
    ASSERT_EQ(layer->UGL_SubLayers()->Count(), 1);
    TWClass_UGL_SubLayer* subLayer = layer->UGL_SubLayers()->Item(0);
    auto* subLayerPage = ClickNode<TWFRM_UGL_Layer>(site.Driver, *panel, subLayer);
    ASSERT_NE(subLayerPage, nullptr);
    site.Driver.OnMessageBox({}, u"Yes"_s);
    TypeAndTab(site.Driver, subLayerPage->EDInter(), u"no"_s);
    site.Driver.ExpectAllWindowsSeen();
    QTest::mouseClick(subLayerPage->RBFromTo(), Qt::LeftButton, {},
                      QPoint(4, subLayerPage->RBFromTo()->height() / 2));
    TypeAndTab(site.Driver, subLayerPage->EDOK(), u"0,5"_s);
    TypeAndTab(site.Driver, subLayerPage->EDUK(), u"1,25"_s);
    EXPECT_DOUBLE_EQ(subLayer->Top(), 0.5);
    EXPECT_DOUBLE_EQ(subLayer->Bottom(), 1.25);
    // Its ground type must be chosen too: fine soil.
    ASSERT_EQ(subLayer->UGL_Description()->UGL_GroundTypes()->Count(), 1);
    auto* subGroundTypePage = ClickNode<TWFRM_UGL_GroundType>(
        site.Driver, *panel, subLayer->UGL_Description()->UGL_GroundTypes()->Item(0));
    ASSERT_NE(subGroundTypePage, nullptr);
    site.Driver.Choose(subGroundTypePage->CB1(), u"Fine soil"_s);
    EXPECT_EQ(subLayer->UGL_Description()->UGL_GroundTypes()->Item(0)->GroundTypeGUID(), 2);

    ClickButton(site.Driver, *editor, TB_Save);
    site.Driver.ExpectAllWindowsSeen();

    // One row of class data for the object in its layer table (sqlite3 on the SQLite file).
    if (GetParam() == TTestBackend::SQLite) {
        const TOutsideToolRun rows = RunOutsideTool(
            u"sqlite3"_s, {site.DatabaseFile, u"SELECT COUNT(*), MIN(length(WCLASSDATA)) > 0 FROM BORLEX_LOC_W1GROUND "
                                              "WHERE PRJ_ID = 'PIT007' AND LOCID = "_s +
                                                  QString::number(id)});
        ASSERT_TRUE(OutsideToolSucceeded(rows));
        EXPECT_EQ(rows.Output.trimmed(), u"1|1"_s);
    }
    // The database holds the description, read back as the program reads it.
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    ASSERT_NE(stored, nullptr);
    TWClass_UGL_ObjectGroundDescription* read = GroundDescription(*stored);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->UGL_Boreholes()->Count(), 1);
    const TWClass_UGL_Borehole* readBorehole = read->UGL_Boreholes()->Item(0);
    EXPECT_EQ(readBorehole->StandardGUID(), 1);
    ASSERT_EQ(readBorehole->LayerData()->UGL_Layers()->Count(), 1);
    const TWClass_UGL_Layer* readLayer = readBorehole->LayerData()->UGL_Layers()->Item(0);
    EXPECT_DOUBLE_EQ(readLayer->Bottom(), 2.5);
    EXPECT_EQ(readLayer->GroundUnit(), u"Terrace"_s);
    EXPECT_EQ(readLayer->UGL_Description()->InterbeddedCode(), u"no"_s);
    ASSERT_EQ(readLayer->UGL_Description()->UGL_GroundTypes()->Count(), 1);
    const TWClass_UGL_GroundType* readType = readLayer->UGL_Description()->UGL_GroundTypes()->Item(0);
    EXPECT_EQ(readType->GroundTypeGUID(), 1);
    EXPECT_EQ(readType->UGL_Properties()->Item(0)->PropValue(), u"S"_s);
    // The shipped stylesheet writes the principal soil type in capitals.
    EXPECT_EQ(readLayer->Description(), u"SAND."_s);
    ASSERT_EQ(readLayer->UGL_SubLayers()->Count(), 1);
    const TWClass_UGL_SubLayer* readSubLayer = readLayer->UGL_SubLayers()->Item(0);
    EXPECT_TRUE(readSubLayer->TopDefined());
    EXPECT_DOUBLE_EQ(readSubLayer->Top(), 0.5);
    EXPECT_TRUE(readSubLayer->BottomDefined());
    EXPECT_DOUBLE_EQ(readSubLayer->Bottom(), 1.25);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectEditorGroundDescriptionWalk);
