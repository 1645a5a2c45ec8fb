#pragma once

// The archive of the document benchmarks: a SQLite file opened as a database with the archive's
// tables and the document-description type "DOC_GEN".

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "foundation/model/TW_StringList.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QFile>
#include <QString>

#include <memory>

inline std::unique_ptr<TWClass_Database> BorlexBenchOpenArchive(const QString& file)
{
    using namespace Qt::StringLiterals;
    {
        QFile create(file);
        create.open(QIODevice::WriteOnly);
    }
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"Bench"_s);
    TPJO_Database& physical = *database->WDODatabase();
    physical.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
    physical.TABLES_UniquePrepareDatabase();
    database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    TWClass_ObjectTypeDefinitions& definitions = *physical.DatabaseOTD();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"DOC_GEN"_s);
    type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_DocumentDescription, true);
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"DOC_GEN"_s);
    structure->Description()->SetTab_Type(33);
    structure->FieldDefs()->AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    structure->FieldDefs()->AddField(u"TITLE"_s, u"C"_s, u"Title"_s, 0, 2, 0, 40);
    type->TableNames()->AddString(u"DOC_GEN"_s);
    return database;
}
