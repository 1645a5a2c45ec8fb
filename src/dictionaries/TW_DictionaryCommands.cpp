#include "dictionaries/TW_DictionaryCommands.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryExport.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool DictionaryCommands_Delete(TWClass_DictionaryRegistration& registration, const QString& descriptor)
{
    const QString folder = registration.SyslibFolder();
    registration.RemoveRegistrationItemByDescriptor(descriptor);
    registration.SaveDictionaryRegistration(true, false, folder);
    // A descriptor that is no plain file name could name a file outside the folder.
    if (!Ext_IsPlainFileName(descriptor))
        return false;
    return TryDeleteFile(QDir(folder).filePath(descriptor + u".WSD"_s));
}

TDictionaryExportAllResult DictionaryCommands_ExportAll(TWClass_DictionaryRegistration& registration,
                                                        TWDOBASDatabase& database)
{
    TDictionaryExportAllResult result;
    const TWClass_DictionaryRegistrationItems* items = registration.RegistrationItems();
    TProgressActionScope progress(1883, static_cast<int32_t>(items->Count()) + 1, true);
    TWClass_DictionaryExport exporter;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_DictionaryRegistrationItem* item = items->Item(i);
        ProgressAction_SetActionTxtInc(item->DisplayNameUILocalized());
        if (UserAbortRequested()) {
            result.Cancelled = true;
            break;
        }
        if (item->IsDatabaseDictionary())
            continue;
        const TWClass_Dictionary* dictionary = registration.NeedStreamDictionary(item->Descriptor());
        if (!dictionary)
            continue;
        if (!exporter.ExportDictionaryToDatabase(*dictionary, database)) {
            result.Cancelled = true;
            break;
        }
        ++result.Exported;
    }
    return result;
}

std::unique_ptr<TWDOBASDatabase> DictionaryCommands_CreateExportFile(const QString& fileName)
{
    if (fileName.isEmpty())
        throw EBorlexError::CreateRes(7660);
    // Created exclusively: a file that exists (also one made since the name was chosen) stays.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(fileName))
            throw EBorlexError::CreateStr(
                u"The file '%1' already exists and is not overwritten."_s.arg(fileName));
        throw EBorlexError::CreateStr(file.errorString() + u": "_s + fileName);
    }
    file.close();
    auto database = std::make_unique<TWDOBASDatabase>(FDC_DataBase, u"BORLEX_EXPDIC"_s);
    database->WDO_OpenConnection(u"DriverID=SQLite;Database="_s + fileName, QString(), true);
    return database;
}
