/*
 * Prepares what a conversion of whole projects starts from: the tables and types in a database,
 * boreholes of the older type, and the conversion configuration on disk. PrepareDatabase comes
 * before StoreSep1Borehole, as it creates the tables and registers the types.
 * WriteStandardConfiguration is independent of both.
 */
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
    // Each type gets a conversion of its own with the same options, so a lookup by either type
    // finds one.
    for (const QString& type : {u"TRMSTDV1"_s, u"TRMBENV1"_s}) {
        TWClass_ObjectConversion& conversion = *config->GetObjectConversions()->AddConversion();
        conversion.SetObjectTypes(type);
        conversion.AddDefaultFieldMaps();
        conversion.ObjectConvertOptions()->SetExtractErrata(true);
        conversion.ObjectConvertOptions()->SetExtractSublayers(true);
    }
    const QString file = TWClass_ObjectConvertConfig::StandardFileName();
    // The folder of the standard file need not exist yet, so it is made before saving.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    config->SaveBorlexClassToFile(file);
}

void PrepareDatabase(TPJO_Database& database, TWClass_ObjectTypeDefinitions* definitions)
{
    database.TABLES_CheckSystemTables(true);
    // Without definitions passed in, the system's are dereferenced here and must therefore have
    // been loaded beforehand.
    for (const QString& type : {u"TRMSTDV1"_s, u"ABDBSEP3"_s})
        database.LOCTYPE_AddToDatabase(type, definitions ? *definitions : *SystemObjectTypeDefinitions());
}

void StoreSep1Borehole(TWClass_Database& database, const QString& projectID, int32_t number,
                       const QString& name)
{
    StoreSep1TsvBorehole(database, projectID, number, name);
}

} // namespace ProjectConversionFixture
