#include "database/model/TW_DatabaseProject.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DatabaseProject, TW_Borlex)

TWClass_DatabaseProject::TWClass_DatabaseProject() : FProjectQueries(std::make_unique<TPJO_PrjDefs>()) {}

TWClass_DatabaseProject::~TWClass_DatabaseProject() = default;

void TWClass_DatabaseProject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ProjectParams>(1);
}

QString TWClass_DatabaseProject::ObjectPathCollectionItemIdentifier() const
{
    return ProjectID();
}

TPJO_PrjDefs& TWClass_DatabaseProject::ProjectQueries() const
{
    if (FDefaultQueriesPending) {
        FDefaultQueriesPending = false;
        if (TWClass_Database* database = OwnerDatabase())
            database->PROJECT_InsertDefaultQueries(*FProjectQueries);
    }
    return *FProjectQueries;
}

TWClass_ProjectParams* TWClass_DatabaseProject::ProjectParams() const
{
    return ChildAs<TWClass_ProjectParams>(1);
}

QString TWClass_DatabaseProject::ProjectID() const
{
    return ProjectParams()->PrjID();
}

QString TWClass_DatabaseProject::ProjectName() const
{
    return ProjectParams()->PrjName();
}

TWClass_Database* TWClass_DatabaseProject::OwnerDatabase() const
{
    TW_Borlex* cache = ParentBorlex();
    return cache ? dynamic_cast<TWClass_Database*>(cache->ParentBorlex()) : nullptr;
}

QString TWClass_DatabaseProject::DatabaseName() const
{
    if (const TWClass_Database* database = OwnerDatabase())
        return database->DatabaseName();
    return ProjectParams()->PrjDatabaseName();
}

QString TWClass_DatabaseProject::PROJECT_CreateString(bool& hasName) const
{
    QString text = u"1,"_s + DatabaseName() + u',' + ProjectID() + u',' + ProjectName();
    if (const QString alias = ProjectParams()->PrjAlias(); !alias.isEmpty())
        text += u',' + alias;
    hasName = !ProjectName().isEmpty();
    return text;
}

int32_t TWClass_DatabaseProject::OBJECT_GetFirstFreeID()
{
    TWClass_Database* database = OwnerDatabase();
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    if (!physical)
        return -1;
    return physical->GetFreeID(physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"LOCID"_s,
                               physical->GetSQLPrjID(ProjectID()), FLastLocRegLocID);
}

void TWClass_DatabaseProject::OBJECT_SetLastLocRegLocID(int32_t newLocID)
{
    FLastLocRegLocID = std::max(FLastLocRegLocID, newLocID);
}
