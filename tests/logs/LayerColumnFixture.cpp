/*
 * Builds the test data of the layer column tests by sending a borehole through a SQLite project
 * database and back. The constructor prepares the soil codes and the sign libraries, Store defines
 * the object type, writes the object and loads it again, and BuildLog puts the loaded object into
 * a fake graphic together with a drawing log. Store has to come before BuildLog, or the frame
 * stays without an object. The loaded object leaves the fixture once, either through TakeLoaded or
 * through BuildLog.
 */
#include "LayerColumnFixture.h"

#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"
#include "TestDictionaries.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerColumnFixture {

// Store defines the table under this name and BuildLog sets it as the data source of the log, so
// both use the one constant.
const QString TStoredBorehole::LayerTable = u"BHLAYER"_s;

namespace {

const QString Project = u"PRJ001"_s;
const QString Dictionary = u"B1SOIL"_s;

} // namespace

TStoredBorehole::TStoredBorehole(const QString& objectType) : FObjectType(objectType)
{
    // The soil codes of the fixtures with the signs of the default library: main parts of
    // intensity 10, secondary parts of 5 (30 %).
    using LayerTestSupport::TLayerDictionaries;
    FDictionaries.Add(Dictionary, u","_s, [](TWClass_Dictionary& d) {
        TLayerDictionaries::AddSignCode(d, u"Mu"_s, u"Mudde"_s, u"Mu"_s, 10, 12);
        TLayerDictionaries::AddSignCode(d, u"fS"_s, u"Feinsand"_s, u"fS"_s, 10, 6);
        TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 1);
        TLayerDictionaries::AddSignCode(d, u"U"_s, u"Schluff"_s, u"U"_s, 10, 9);
        TLayerDictionaries::AddSignCode(d, u"T"_s, u"Ton"_s, u"T"_s, 10, 10);
        TLayerDictionaries::AddSignCode(d, u"u"_s, u"schluffig"_s, u"u"_s, 5, 9);
        TLayerDictionaries::AddSignCode(d, u"s"_s, u"sandig"_s, u"s"_s, 5, 5);
        TLayerDictionaries::AddSignCode(d, u"t"_s, u"tonig"_s, u"t"_s, 5, 16);
        TLayerDictionaries::AddNumber(d, 5, 30);
    });
    // The DIN translation type draws with the libraries "DIN4023" and "SLAYSYMB": here those of the
    // default library, whose sign numbers the dictionary uses.
    for (const auto& [source, target] : {std::pair{u"BRLXDEF.SGN"_s, u"DIN4023.SGN"_s},
                                         std::pair{u"BRLXDEF.SYM"_s, u"SLAYSYMB.SYM"_s}}) {
        // QFile::copy does not overwrite an existing file, so a target of that name has to go
        // first. Removing a file that does not exist only returns false, which is ignored here.
        QFile::remove(FSigns.Folder() + target);
        EXPECT_TRUE(QFile::copy(FSigns.Folder() + source, FSigns.Folder() + target));
    }
}

// Defined here and not in the header, because the header only forward-declares the classes held by
// unique_ptr and deleting them needs their complete types.
TStoredBorehole::~TStoredBorehole()
{
    // The frame's object goes before the database it came from.
    FGraphic.reset();
    FLoaded.reset();
}

bool TStoredBorehole::Store(const TFixtureBorehole& borehole, QString& whyNot)
{
    FDatabase = std::make_unique<TPJO_Database>(FDC_DataBase, QString::fromUtf8(TestBackendName(TTestBackend::SQLite)));
    // On this early return FLoaded keeps its state, which is null in a new fixture.
    if (!OpenTestConnection(*FDatabase, TTestBackend::SQLite, FDir.path(), whyNot))
        return false;
    TPJO_Database& database = *FDatabase;
    DropTestTables(database, database.OneTableSetPrefix());
    database.TABLES_UniquePrepareDatabase();
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(FObjectType);
    AddObjectTestTable(*definitions, FObjectType, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"ZCOORDB"_s});
    TWClass_TableStructure* layers =
        AddObjectTestTable(*definitions, FObjectType, LayerTable, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    // NullBased is read here, so a test has to set it before it calls Store.
    layers->Description()->SetNullBasedLayers(NullBased);
    TWClass_FieldDef* petro = layers->FieldDefs()->FindFieldDef(u"PETRO"_s);
    petro->SetField_Dic(Dictionary);
    // Sign level 1.
    petro->SetField_Opt(petro->Field_Opt() | (1u << 2));
    TObjectDatabaseAccess access(database);
    access.OBJECT_PrepareObjectType(FObjectType, definitions.get(), Project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Project and the number 1 identify the object; the load at the end asks for the same pair.
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 1, *database.DatabaseOTD(), FObjectType);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, borehole.Name, true);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole "_s + borehole.Name, true);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, Ext_FloatToStrFixed(borehole.Elevation, 2), true);
    TWClass_Table& table = *object->TABLES_TableNeeded(LayerTable);
    for (const TFixtureLayer& layer : borehole.Layers) {
        TWClass_Record& record = *table.AppendObjectRecord(false);
        // Value 2 is the bottom depth and value 3 the soil code. The depth goes in as text with
        // two decimals, so 4.8 becomes 4.80 and finer digits do not survive.
        record.SetValue(2, Ext_FloatToStrFixed(layer.Bottom, 2));
        record.SetValue(3, layer.Petro);
    }
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    // A second, empty object receives the data, so the tests see what the database returned and
    // not what was set in memory above.
    FLoaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*FLoaded, Project, 1);
    return true;
}

// Gives up ownership: a second call returns null, and so does a call after a BuildLog that has
// used the object.
std::unique_ptr<TWClass_BorlexObject> TStoredBorehole::TakeLoaded()
{
    return std::move(FLoaded);
}

// Each call replaces the graphic, so the frame and log pointers handed out before become invalid.
TWClass_DrawLog* TStoredBorehole::BuildLog(int32_t x, int32_t y, int32_t xWide, int32_t yWide)
{
    FGraphic = TW_FakeGraphic::Create();
    FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    FFrame->SetElementPosition(x, y, xWide, yWide);
    TWClass_ScaleParams* scale = FFrame->Scale();
    // The automatic scale and range are switched off so that the fixed values hold. At 1:100 the
    // 10 m take 100 mm, which is 1000 units of 0.1 mm.
    scale->SetAutoScale(false);
    scale->SetScale(100);
    scale->SetAutoRange(false);
    scale->SetRangeFrom(0);
    scale->SetRangeTo(10);
    if (FLoaded) {
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // release() leaves FLoaded null, so another BuildLog without a new Store makes a frame
        // without an object.
        loaded->Initialize(FLoaded.release(), false, QString());
        FFrame->SetFirstObject(std::move(loaded));
        FFrame->ObjectCount = 1;
    }
    TWClass_DrawLog* log = FFrame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    log->SetElementPosition(x, y, xWide, yWide);
    log->LogParams()->LogDataSource()->SetDataSource(LayerTable);
    TWClass_LogTextMacro* macro = log->LogParams()->LogText()->LogTextMacro();
    macro->SetTextType(TWB_WhatText::UserDef);
    // The macro names the table field, so the column's texts come from the soil codes through the
    // dictionary: "Mu" is written as "Mudde".
    macro->SetTextMacro(u"$PETRO$"_s);
    return log;
}

} // namespace LayerColumnFixture
