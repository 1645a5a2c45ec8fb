#include "KernelResultFuzzCheck.h"

#include "FuzzCheckSupport.h"
#include "KernelResultFixture.h"
#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "objects/TW_BorlexObjectParams.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace KernelResultFuzzCheckDetail {

const QString Project = u"P00001"_s;

// The stored project, written once; every check reads into a copy of it.
struct TFixture
{
    QTemporaryDir Folder;
    QString Template;
    int32_t RunID = 1;
};

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        FuzzCheckFailed("kernel result", u"cannot write "_s + path);
}

TFixture& Fixture()
{
    static TFixture* fixture = [] {
        auto* made = new TFixture;
        made->Template = made->Folder.filePath(u"template.db"_s);
        WriteFile(made->Template, QByteArray());
        TPJO_Database physical(FDC_DataBase, u"Setup"_s);
        physical.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + made->Template, QString(), true);
        KernelResultFixture::BuildSchema(physical);
        AddTestProject(physical, Project);
        // The object types read back, as opening the database reads them.
        physical.LOCTYPE_LoadSystemDataBorlexDB();
        for (const QString& type : KernelResultFixture::ObjectTypes())
            physical.TABLES_CheckObjectTypeLOCTables(type);
        KernelResultFixture::LoadConfiguration();
        TObjectDatabaseAccess access(physical, nullptr);
        TWClass_TorvidO_AnalyseExecute* run = nullptr;
        std::unique_ptr<TWClass_BorlexObject> object = KernelResultFixture::StoreRun(access, Project, run);
        if (!run)
            FuzzCheckFailed("kernel result", u"the run was not stored"_s);
        made->RunID = object->Params()->LocationID();
        return made;
    }();
    return *fixture;
}

int32_t ObjectCount(TPJO_Database& database)
{
    return database.GetRecordCount(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s, QString(), wod_nodistinct);
}

} // namespace KernelResultFuzzCheckDetail

void CheckKernelResultInput(const uint8_t* data, size_t size)
{
    using namespace KernelResultFuzzCheckDetail;
    TFixture& fixture = Fixture();
    QTemporaryDir folder;
    const QString databaseFile = folder.filePath(u"kernel.db"_s);
    if (!QFile::copy(fixture.Template, databaseFile))
        FuzzCheckFailed("kernel result", u"cannot copy the project"_s);
    const QString output = folder.filePath(u"kernel.xml"_s);
    const QString result = folder.filePath(u"kernel_1.xml"_s);
    const QByteArray bytes = FuzzInputBytes(data, size);
    WriteFile(output, bytes);
    WriteFile(result, bytes);
    KernelResultFixture::TApplicationScope scope(folder.path(), databaseFile);
    TWClass_Database* database = BorlexApplication()->Databases()->OpenDB(u"Kernel"_s, QString(), QString(), true);
    if (!database)
        FuzzCheckFailed("kernel result", u"the project did not open"_s);
    TPJO_Database& connection = *database->WDODatabase();
    KernelResultFixture::LoadConfiguration();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(connection, database).OBJECT_LoadData(*object, Project, fixture.RunID);
    TWClass_Table* head = object->GENDATA_GetBorlexClassTable();
    auto* run = head ? dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(head->TableClassData()) : nullptr;
    if (!run)
        FuzzCheckFailed("kernel result", u"the stored run did not load"_s);
    const int32_t before = ObjectCount(connection);
    bool refused = false;
    try {
        run->ReadExecuteResults(output, false);
    } catch (const EBorlexError&) {
        // Refused with its message: what a broken file must give.
        refused = true;
    } catch (const std::exception& error) {
        FuzzCheckFailed("kernel result", QString::fromUtf8(error.what()));
    }
    const int32_t added = ObjectCount(connection) - before;
    if (refused && added != 0)
        FuzzCheckFailed("kernel result", u"a refused file left objects: "_s + QString::number(added));
    if (!refused && (added < 1 || added > 3))
        FuzzCheckFailed("kernel result", u"a result taken as objects: "_s + QString::number(added));
    if (!refused && QFileInfo::exists(result))
        FuzzCheckFailed("kernel result", u"the result file read stayed"_s);
    const TWClass_Table* messages = object->TABLES_TableNeeded(u"W1GRWAER"_s);
    if (!refused && messages && messages->RecordCount() < run->FCurrentErrors + run->FCurrentWarnings)
        FuzzCheckFailed("kernel result", u"fewer messages than errors and warnings counted"_s);
    FreeAnalysisConfiguration();
}
