#include "shell/ui/TGraphicArchiveDocuments.h"

#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/hooks/TBorlexOwnedHook.h"
#include "foundation/text/Ext_Dates.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"

#include <cmath>
#include <limits>
#include <memory>

namespace TGraphicArchiveDocumentsDetail {

TBorlexOwnedHook<IBorlexArchiveDocuments, TGraphicArchiveDocuments>& Owned()
{
    static TBorlexOwnedHook<IBorlexArchiveDocuments, TGraphicArchiveDocuments> owned;
    return owned;
}

} // namespace TGraphicArchiveDocumentsDetail

TWClass_Database* TGraphicArchiveDocuments::OpenDatabase(const QString& databaseName)
{
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Databases* databases = application ? application->Databases() : nullptr;
    TWClass_Database* database = databases && !databaseName.isEmpty() ? databases->FindDataBaseItem(databaseName)
                                                                      : nullptr;
    return database && database->WDODatabase() ? database : nullptr;
}

bool TGraphicArchiveDocuments::DatabaseRegistered(const QString& databaseName) const
{
    return OpenDatabase(databaseName) != nullptr;
}

QString TGraphicArchiveDocuments::DocumentFileName(const QString& databaseName, const QString& storedFileName) const
{
    TWClass_Database* database = OpenDatabase(databaseName);
    return database && !storedFileName.isEmpty() ? database->DOCUMENTS_GetDocumentFileName(storedFileName)
                                                 : storedFileName;
}

bool TGraphicArchiveDocuments::UpdateDocumentData(const QString& databaseName, int32_t adcId, const QByteArray& data)
{
    TWClass_Database* database = OpenDatabase(databaseName);
    if (!database)
        return false;
    // The document as it is stored now: its options (compression) and limits come from there.
    std::unique_ptr<TWClass_DocumentItem> item = database->DOCUMENTS_ReadDocumentItem(adcId);
    const double oldDate = item->ADC_DATETIME();
    double newDate = Ext_NowDateTime();
    if (newDate == oldDate)
        newDate = std::nextafter(newDate, std::numeric_limits<double>::infinity());
    database->DOCUMENTS_UpdateDocumentData(*item, data, newDate);
    // The update lets the caller go on also where it stored nothing (the content too large, the
    // write failed, the user kept it as a file): only the new date says that the content is in.
    return item->ADC_DATETIME() == newDate;
}

void TGraphicArchiveDocuments::DocumentChanged(const QString& databaseName, int32_t adcId)
{
    TWClass_Database* database = OpenDatabase(databaseName);
    auto* root = dynamic_cast<TWOMDB_Databases*>(BorlexMethodHandler().DatabasesRoot());
    TWOMDB_Database* node = root ? root->FindDatabaseByName(databaseName) : nullptr;
    if (!database || !node)
        return;
    const std::unique_ptr<TWClass_DocumentItem> changed = database->DOCUMENTS_ReadDocumentItem(adcId);
    node->ADCObjectOLEChange(*changed);
}

bool TGraphicArchiveDocuments::CanAddDocumentType(const QString& databaseName, const QString& type) const
{
    TWClass_Database* database = OpenDatabase(databaseName);
    if (!database)
        return false;
    TADCAddObjectInfo info;
    database->DOCUMENTS_GetTypeInfo(type, info);
    return info.CanAdd;
}

void TGraphicArchiveDocuments::Install()
{
    TGraphicArchiveDocumentsDetail::Owned().Install();
}

void TGraphicArchiveDocuments::Remove()
{
    // One removed under a test's stays alive for that one to put back.
    TGraphicArchiveDocumentsDetail::Owned().Remove();
}
