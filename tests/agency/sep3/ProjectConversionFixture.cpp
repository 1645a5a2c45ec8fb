#include "ProjectConversionFixture.h"

#include "Sep3ConversionObjects.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProjectConversionFixture {

void WriteStandardConfiguration()
{
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    for (const QString& type : {u"TRMSTDV1"_s, u"TRMBENV1"_s}) {
        TWClass_ObjectConversion& conversion = *config->GetObjectConversions()->AddConversion();
        conversion.SetObjectTypes(type);
        conversion.AddDefaultFieldMaps();
        conversion.ObjectConvertOptions()->SetExtractErrata(true);
        conversion.ObjectConvertOptions()->SetExtractSublayers(true);
    }
    const QString file = TWClass_ObjectConvertConfig::StandardFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    config->SaveBorlexClassToFile(file);
}

void PrepareDatabase(TPJO_Database& database, TWClass_ObjectTypeDefinitions* definitions)
{
    database.TABLES_CheckSystemTables(true);
    for (const QString& type : {u"TRMSTDV1"_s, u"ABDBSEP3"_s})
        database.LOCTYPE_AddToDatabase(type, definitions ? *definitions : *SystemObjectTypeDefinitions());
}

void StoreSep1Borehole(TWClass_Database& database, const QString& projectID, int32_t number,
                       const QString& name)
{
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(database.DatabaseName(), projectID, number,
                                               *database.WDODatabase()->DatabaseOTD(), u"TRMSTDV1"_s);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + QString::number(number), true);
    const TSep3Tsv layers = ReadSep3Tsv(u"TRMSVGEO.tsv"_s);
    TWClass_Table& layerTable = *object->TABLES_TableNeeded(u"TRMSVGEO"_s);
    for (const QStringList& row : layers.Rows) {
        TWClass_Record& record = *layerTable.AppendObjectRecord(false);
        for (qsizetype c = 0; c < layers.Columns.size(); ++c)
            record.SetValue(layers.Columns[c], row.value(c));
    }
    object->TABLES_SetAllUpdStatus();
    database.WDODatabase()->WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
    ASSERT_FALSE(access.LastSaveObjectFailed());
}

} // namespace ProjectConversionFixture
