// The "%WLQ" object-type variable of a layer table in a registered database: the layer query, its
// operation kind and id come from the database's own section of the main INI file.
#include "TextTestPrinters.h"

#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_LayerQueryStepScope.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "foundation/model/TW_IDList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerQueryVariableTest {

const QString Type = u"ABDBSEP3"_s;

// A geothermal evaluation over the definition A (SAND 1: dry 1.5, wet 2.25, unknown 2) written to
// the file; its id.
uint16_t WriteGeothermalQuery(const QString& file)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(Type);
    auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
    layer->SetLayerName(u"A"_s);
    layer->SetLayerDef(u"$SAND$ = 1"_s);
    layer->LayerResult()->SetResultParams(u"DRY=1,5\r\nWET=2,25\r\nUNK=2"_s);
    auto* all = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    all->SetOperationName(u"All"_s);
    all->IDs()->AddID(0);
    auto* heat = query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
    heat->SetGeothermicName(u"Heat"_s);
    heat->SetBasisID(all->OperationID());
    heat->SetExpressionWithoutWater(u"$DRY$"_s);
    heat->SetExpressionWithWater(u"$WET$"_s);
    heat->SetExpressionUnknownWater(u"$UNK$"_s);
    query->SaveToWLQFile(file);
    return heat->GeothermicID();
}

// A SEP 3 borehole of the database "Site" in memory: layers S3LAYERS (SAND, and HEAT filled by
// the variable of the macro) and groundwater S3GRUNDW at 5 m.
std::unique_ptr<TWClass_BorlexObject> MakeBorehole(const QString& macro)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(Type);
    auto* var = type->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
    var->SetDescriptor(u"S3LAYERS.HEAT"_s);
    var->SetVarType(28);
    var->SetVarValue(macro);
    AddObjectTestTable(*definitions, Type, u"S3HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    TWClass_TableStructure* layerStructure =
        AddObjectTestTable(*definitions, Type, u"S3LAYERS"_s, 2, u"LOCDEPTN"_s, QString(), {});
    layerStructure->Description()->SetLayerHasComponents(true);
    layerStructure->FieldDefs()->AddDoubleFieldDef(u"SAND"_s, u"Sand"_s);
    layerStructure->FieldDefs()->AddTextFieldDef(u"HEAT"_s, 40, u"Heat"_s);
    layerStructure->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, Type, u"S3GRUNDW"_s, 2, u"LOCDEPTH"_s, QString(), {u"GW"_s});
    definitions->CheckObjectTypeStructures();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Site"_s, u"PRJ001"_s, 7, *definitions, Type);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"S3LAYERS"_s);
    const QStringList rows[] = {{u"1"_s, u"0"_s, u"0"_s, u"2"_s, u"1"_s},
                                {u"2"_s, u"0"_s, u"2"_s, u"8"_s, u"1"_s},
                                {u"3"_s, u"0"_s, u"8"_s, u"9"_s, u"9"_s}};
    for (const QStringList& values : rows) {
        TWClass_Record& record = *layers.AppendObjectRecord(false);
        for (qsizetype f = 0; f < values.size(); ++f)
            record.SetValue(2 + f, values[f]);
    }
    object->TABLES_TableNeeded(u"S3GRUNDW"_s)->AppendObjectRecord(false)->SetValue(u"GW"_s, u"5"_s);
    object->TABLES_SetAllUpdStatus();
    return object;
}

QStringList Heats(const TWClass_BorlexObject& object)
{
    QStringList values;
    const TWClass_Table& layers = *object.TABLES_FindTable(u"S3LAYERS"_s);
    for (int32_t r = 0; r < layers.RecordCount(); ++r)
        values.append(layers.GetRecord(r)->GetValue(u"HEAT"_s));
    return values;
}

class LayerQueryVariable : public RegisteredDatabaseTest
{
protected:
    // The database "Site" opened from a main INI file whose section of it has the lines.
    bool OpenSite(const QString& lines)
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        setup->TABLES_CheckSystemTables(true);
        setup.reset();
        FSite = Start(IniOf(u"Site"_s, BackendConnection(), lines)).OpenDB(u"Site"_s, QString(), QString(), true);
        return true;
    }
    TWClass_Database* FSite = nullptr;
    QString FWhyNot;
};

TEST_P(LayerQueryVariable, TheDatabaseSectionNamesTheQueryOfTheVariable)
{
    const QString file = FDir.filePath(u"GEOTHERMAL.WLQ"_s);
    const uint16_t heat = WriteGeothermalQuery(file);
    if (!OpenSite(u"GEO=%1\nGEOOPERATION=5\nGEOOPERATIONID=%2\nOTHER=%3\nOTHEROPERATION=5\nOTHEROPERATIONID=%2\n"_s
                      .arg(file)
                      .arg(heat)
                      .arg(FDir.filePath(u"NONE.WLQ"_s))))
        BORLEX_END_UNREACHABLE(GetParam(), FWhyNot);
    ASSERT_NE(FSite, nullptr);
    const TW_LayerQueryStepScope layerQueries;

    // 0-2 m is dry (1.5); 2-8 m is half dry, half wet ((3 * 1.5 + 3 * 2.25) / 6); no definition
    // holds at 8-9 m.
    std::unique_ptr<TWClass_BorlexObject> object = MakeBorehole(u"$%WLQ=GEO$"_s);
    ASSERT_EQ(object->ParentDatabase(), FSite);
    object->TABLES_SpecialCalcBeforeSave(0);
    EXPECT_EQ(Heats(*object), (QStringList{u"1.5"_s, u"1.875"_s, QString()}));

    // A parameter the section lacks (no file), and a file that is not there, leave the field alone.
    for (const QString& macro : {u"$%WLQ=NONE$"_s, u"$%WLQ=OTHER$"_s}) {
        std::unique_ptr<TWClass_BorlexObject> other = MakeBorehole(macro);
        other->TABLES_FindTable(u"S3LAYERS"_s)->GetRecord(0)->SetValue(u"HEAT"_s, u"kept"_s);
        other->TABLES_SpecialCalcBeforeSave(0);
        EXPECT_EQ(Heats(*other), (QStringList{u"kept"_s, QString(), QString()})) << macro.toStdString();
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(LayerQueryVariable);

} // namespace LayerQueryVariableTest
