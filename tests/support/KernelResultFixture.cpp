#include "KernelResultFixture.h"

#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace KernelResultFixture {

const QStringList& ObjectTypes()
{
    static const QStringList types{u"W1GRANLY"_s, u"W1GRGRM"_s, u"W1GRACTN"_s, u"W1GRPANL"_s};
    return types;
}

void BuildSchema(TPJO_Database& setup)
{
    setup.TABLES_CheckSystemTables(true);
    for (const QString& type : ObjectTypes()) {
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
        AddObjectTestTable(*source, type, u"W1GROOPT"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"RESOBJNAME"_s, u"PARENTGUID"_s, u"ANTYPEGUID"_s});
        if (type == u"W1GRANLY") {
            AddObjectTestTable(*source, type, u"W1GRWAER"_s, 16, u"LOCHEADN"_s, QString(),
                               {u"MSGTYPE"_s, u"CATEGORY"_s, u"MESSAGE"_s, u"MSGID"_s, u"ANGUID"_s});
            AddObjectTestTable(*source, type, u"W1GRSREG"_s, 10, u"SNDREG"_s, QString(), {u"PARDESC"_s});
            AddObjectTestTable(*source, type, u"W1GRSDAT"_s, 11, u"SNDDATA"_s, QString());
            // The point tables, the class data of their table.
            AddObjectTestTable(*source, type, u"W1GRDYDA"_s, 37, u"LOCHEADN"_s, QString())
                ->Description()
                ->SetIsClassData(true);
        }
        if (type == u"W1GRPANL")
            AddObjectTestTable(*source, type, u"W1PCAREL"_s, 16, u"LOCHEADN"_s, QString(),
                               {u"CONSANGUID"_s, u"ANTYPEGUID"_s});
        TWClass_TableStructure* head =
            AddObjectTestTable(*source, type, type, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"SHORTNAME"_s});
        head->Description()->SetIsClassData(true);
        setup.LOCTYPE_AddToDatabase(type, *source);
    }
}

void LoadConfiguration(const QString& kernel)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    loaded->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><Torvid_Config P07ST="5.2">
  <InputProperties ID="1"><InputProperty P01ST="{P-SU}" P02ST="SU" P03ST="SU" P04BY="0" P07ST="su">
    <InputPropertyNumeric ID="5" P02BY="0" P04FL="100" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>
  <InputProperty P01ST="{C5B57EBD-231F-436F-B986-F24601D41B18}" P02ST="GMM_ZBOT" P03ST="Bottom" P04BY="0" P07ST="gmm_zbot">
    <InputPropertyNumeric ID="5" P02BY="1" P04FL="100" P11BY="1" P12BY="1" P13BY="1"/></InputProperty></InputProperties>
  <Torvid_Analyses ID="3">
  <Torvid_Analyse P01ST="{A-1}" P02ST="Bearing"><Torvid_Analyse_Models ID="5">
    <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Undrained" P05ST="undrained"><Torvid_Analyse_Norms ID="3">
      <Torvid_Analyse_Norm P01ST="{N-1}" P02ST="EC7" P04ST="ec7" P07BY="1"/>
      <Torvid_Analyse_Norm P01ST="{N-2}" P02ST="DIN" P04ST="din"/>
    </Torvid_Analyse_Norms></Torvid_Analyse_Model>
  </Torvid_Analyse_Models>
  <InputPropertyRefs ID="6"><InputPropertyRef P01ST="{P-SU}"/></InputPropertyRefs></Torvid_Analyse>
  <Torvid_Analyse P01ST="{A-2}" P02ST="Settlement"/>
  <Torvid_Analyse P01ST="{A-3}" P02ST="Review" P14ST="1"><Torvid_Analyse_ExeResultTypes ID="15">
    <Torvid_Analyse_ExeResultType P01ST="{A-1}" P02IL="1" P03IL="2"/>
    <Torvid_Analyse_ExeResultType P01ST="{A-2}" P02IL="0" P03IL="5"/>
  </Torvid_Analyse_ExeResultTypes></Torvid_Analyse>
</Torvid_Analyses>
<Torvid_FoundationClasses ID="5"><Torvid_FoundationClass P01ST="{C-1}" P02ST="Piles"><Torvid_FoundationTypes ID="3">
  <Torvid_FoundationType P01ST="{T-1}" P02ST="Pile" P06BY="0"/>
</Torvid_FoundationTypes></Torvid_FoundationClass></Torvid_FoundationClasses>
</Torvid_Config></BorlexClass>)"_s);
    AnalysisConfiguration().AssignClass(loaded.get());
    if (kernel.isEmpty())
        return;
    for (const QString& type : {u"{A-1}"_s, u"{A-2}"_s})
        AnalysisConfiguration().Torvid_Analyses()->FindAnalysis(type)->SetExecuteApplication(
            kernel);
}

std::unique_ptr<TWClass_BorlexObject> StoreRun(TObjectDatabaseAccess& access, const QString& project,
                                               TWClass_TorvidO_AnalyseExecute*& run, bool withSettlement)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, project, 1, *access.Database().DatabaseOTD(), u"W1GRANLY"_s);
    object->TABLES_TableNeeded(u"W1GROOPT"_s);
    TWClass_Table* table = object->TABLES_TableNeeded(u"W1GRANLY"_s);
    run = table ? dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(table->TableClassData()) : nullptr;
    if (!run)
        return object;
    run->WObjectClassData_AfterCreate(false);
    run->SetName(u"Site run"_s);
    auto* analysis = run->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(u"{A-1}"_s);
    analysis->PrepareModelNorms(false);
    analysis->ModelNorms()->Item(0)->SetNormGUIDs(u"{N-1},{N-2}"_s);
    if (withSettlement)
        run->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>()->SetGUID(u"{A-2}"_s);
    auto foundation = TW_Borlex::CreateRoot<TWClass_TorvidO_Foundation>();
    foundation->SetGUID(u"{F-1}"_s);
    foundation->SetName(u"Pile A"_s);
    foundation->SetFoundationTypeGUID(u"{T-1}"_s);
    run->DBActions.push_back(std::move(foundation));
    run->DBActionsRead = true;
    auto mass = TW_Borlex::CreateRoot<TWClass_TorvidO_GroundMass>();
    mass->SetGUID(u"{G-1}"_s);
    mass->SetName(u"North"_s);
    run->DBGroundMasses.push_back(std::move(mass));
    run->DBGroundMassesRead = true;
    run->SetActionGUIDs(u"{F-1}"_s);
    run->SetGroundMassGUIDs(u"{G-1}"_s);
    run->PrepareProperties();
    TWClass_InputPropertyValue* su = run->InputPropertiesValues()->GetPropertyValueByGUID(u"{P-SU}"_s);
    su->SetVariationType(TInputPropertyVariationType::ipnt_list);
    su->SetInputValueList(u"10,20,30"_s);
    run->RefreshFieldContentOnSVObject();
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    return object;
}

TApplicationScope::TApplicationScope(const QString& folder, const QString& databaseFile)
{
    QFile ini(folder + u"/BORLEX.INI"_s);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EBorlexError::CreateStr(u"cannot write "_s + ini.fileName());
    ini.write("[SystemDataBases]\n1=Kernel\n\n[Kernel]\nFireDACConnection=DriverID=SQLite;Database=" +
              databaseFile.toUtf8() + "\n");
    ini.close();
    CreateConfiguration({QString(), folder, false, QString()});
    RefreshConfigDatabase();
    CreateBorlexApplication().Databases()->InitConfigDataBases();
}

TApplicationScope::~TApplicationScope()
{
    FreeBorlexApplication();
    FreeConfiguration();
    RefreshConfigDatabase();
}

} // namespace KernelResultFixture
