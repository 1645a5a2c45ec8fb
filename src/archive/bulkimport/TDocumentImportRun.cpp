/*
 * Matches files to the objects of a query result and stores each match as an archive document. Run
 * checks the description type, prepares the tables and the file names, then leads the objects one
 * by one through ObjectKey, ImportObject, ImportFile and ImportOneDocument. Results gather in
 * FLines and FCounts, which a scope guard in Run copies to the caller's protocol. FFileNames runs
 * parallel to FSettings.Files, so an index found in one is valid in the other.
 */
#include "archive/bulkimport/TDocumentImportRun.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCInfoRecords.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TDocumentImportRunDetail {

// The folder path with "\" between its levels and none around them.
QString NormalizedFolderPath(const QString& path)
{
    // For example "/Wells// Photos /2" becomes "Wells\Photos\2": the split drops the leading and
    // doubled separators, the trim the blanks. A path of separators and blanks alone gives an
    // empty string, which the import takes as "no folder".
    QStringList levels;
    for (const QString& level : QString(path).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts)) {
        const QString trimmed = level.trimmed();
        if (!trimmed.isEmpty())
            levels.append(trimmed);
    }
    return levels.join(u'\\');
}

QString FileNameOnly(const QString& fileName)
{
    return QFileInfo(fileName).fileName();
}

// Cuts at the last dot, so "B1.core.jpg" gives "B1.core".
QString CompleteBaseName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

} // namespace TDocumentImportRunDetail

// The settings are copied, but the database and the query are held by reference and must outlive
// the run.
TDocumentImportRun::TDocumentImportRun(TWClass_Database& database, const TWClass_WQQuery& query,
                                       const TDocumentImportSettings& settings)
    : FDatabase(database), FQuery(query), FSettings(settings)
{
    // The normalized path is the one compared and stored; the typed one remains in FSettings for
    // the message about a missing folder.
    FFolderPath = TDocumentImportRunDetail::NormalizedFolderPath(settings.FolderPath);
    FFileTypeParts = FileTypeParts(settings.FileType);
}

TDocumentImportRun::~TDocumentImportRun() = default;

// "*.jpg; .PNG;tif" gives jpg, PNG and tif; the trim comes first, else the blank before ".PNG"
// would hide its dot. The order is kept because ImportObject prefers the earlier extension.
QStringList TDocumentImportRun::FileTypeParts(const QString& fileType)
{
    QStringList parts;
    for (const QString& part : fileType.split(u';', Qt::SkipEmptyParts)) {
        QString extension = part.trimmed();
        if (extension.startsWith(u"*."_s))
            extension.remove(0, 2);
        else if (extension.startsWith(u'.'))
            extension.remove(0, 1);
        if (!extension.isEmpty())
            parts.append(extension);
    }
    return parts;
}

QStringList TDocumentImportRun::ScanFiles(const QString& folder, const QString& fileType, bool subFolders)
{
    QStringList masks;
    for (const QString& part : FileTypeParts(fileType))
        masks.append(u"*."_s + part);
    QStringList files;
    // Without a folder or a usable extension the answer is an empty list, and no search is
    // started.
    if (folder.isEmpty() || masks.isEmpty())
        return files;
    FindFilesInFolders(folder, masks.join(u';'), files, subFolders);
    return files;
}

QString TDocumentImportRun::ObjectLine(const TObjectKey& key, const QString& message) const
{
    return key.ID + u":--  "_s + key.DisplayName + u"  ----"_s + message;
}

QString TDocumentImportRun::DocumentLine(const TObjectKey& key, const QString& documentName,
                                         const QString& result) const
{
    return key.ID + u":--  "_s + key.DisplayName + u"("_s + documentName + u")  ----"_s + result;
}

QStringList TDocumentImportRun::Summary() const
{
    QStringList lines;
    const auto add = [&lines](uint16_t textNumber, int32_t count) {
        if (count > 0)
            lines.append(LocalizedString(textNumber) + u": "_s + QString::number(count));
    };
    // A replacing document raises Replaced and not Imported, so the total needs both: 3 new and 2
    // replacing ones give 5 here and 2 in the next line.
    add(8337, FCounts.Imported + FCounts.Replaced);
    add(8338, FCounts.Replaced);
    add(8339, FCounts.Skipped);
    add(8340, FCounts.TooLarge);
    if (!lines.isEmpty())
        lines.append(QString());
    return lines;
}

bool TDocumentImportRun::Run(QStringList& protocol)
{
    // These checks and the table preparation stand before the guard below, so an error raised here
    // leaves the caller's protocol as it was.
    TWClass_ObjectTypeDefinitions* definitions = FDatabase.WDODatabase()->DatabaseOTD();
    if (FSettings.DescriptionType.isEmpty() || !definitions ||
        !definitions->FindObjectType(FSettings.DescriptionType))
        throw EBorlexError::CreateRes(2849);
    // The tables of the documents and of their description type, made once for the run and outside
    // any transaction: one rolled back would leave them counted.
    FDatabase.DOCUMENTS_PrepareTablesForAdding(FSettings.DescriptionType);

    FLines.clear();
    FCounts = {};
    // The protocol is written however the run ends.
    struct TWriteProtocol
    {
        TDocumentImportRun& Run;
        QStringList& Protocol;
        // Runs on a normal end, a cancel and an exception alike, and forms the summary only then,
        // when the counters are final. As a local class of a member function it may read the
        // private FLines.
        ~TWriteProtocol()
        {
            Protocol.append(Run.Summary());
            Protocol.append(Run.FLines);
        }
    } writeProtocol{*this, protocol};

    const qsizetype objectCount = FQuery.ObjectCount();
    TProgressActionScope progress(8324, static_cast<int32_t>(objectCount + 1), true);
    // The standard is applied to all files once, before the loop; each object then just picks its
    // own matches from FMatches.
    if (FSettings.Options & dio_MultipleDocuments) {
        FMatches = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
        FMatches->ProcessExpression(FSettings.Files, FSettings.Standard);
    }
    // The folders are cut off for the comparison with the object keys. Files of the same name from
    // two sub-folders both stay in the list, and ImportObject takes the earlier one.
    FFileNames.clear();
    for (const QString& file : FSettings.Files)
        FFileNames.append(TDocumentImportRunDetail::FileNameOnly(file));

    for (qsizetype i = 0; i < objectCount; ++i) {
        ProgressAction_SetActionTxtInc(QString::number(i + 1) + u" / "_s + QString::number(objectCount));
        if (UserAbortRequested())
            return false;
        const TWClass_WQResultObject* object = FQuery.ObjectAt(i);
        if (!object)
            continue;
        TObjectKey key;
        if (!ObjectKey(*object, key))
            continue;
        ImportObject(key);
    }
    return true;
}

// Fills the key that file names are compared with and the identity the documents are linked by.
// False means a blank key; Run then passes over the object without a protocol line.
bool TDocumentImportRun::ObjectKey(const TWClass_WQResultObject& object, TObjectKey& key)
{
    key.ProjectID = object.PRJID();
    key.DisplayName = object.VisName();
    key.IsLocation = object.ObjectType() == tmofot_location;
    if (key.IsLocation) {
        // A location is loaded for two things: the INVID its documents are linked by and, when
        // FieldName is set, the content of that field. Other objects bring their INVID in the
        // query result and use their display name.
        auto location = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess access(*FDatabase.WDODatabase(), &FDatabase);
        access.OBJECT_LoadData(*location, key.ProjectID, object.LocationID(), MakeTableTypeSet({1}), {});
        key.ID = location->INVID_GetLocationINVID();
        key.Key = FSettings.FieldName.isEmpty() ? object.VisName()
                                                : location->GENDATA_GetFieldContent(FSettings.FieldName);
    } else {
        key.ID = object.INVID();
        key.Key = object.VisName();
    }
    // Blanks around a field's content would keep it from equalling a file name, and an empty key
    // would look for a file called just ".jpg".
    key.Key = key.Key.trimmed();
    return !key.Key.isEmpty();
}

void TDocumentImportRun::ImportObject(const TObjectKey& key)
{
    // Once the standard has found matches, they alone decide: an object without one gets a
    // protocol line and is not sought by plain file name. With no match list, or an empty one, the
    // search by key and extension below is used.
    if (FMatches && FMatches->ResultCount() > 0) {
        auto found = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();
        FMatches->GetCollectionByObjectName(key.Key, *found);
        if (found->ResultCount() == 0) {
            FLines.append(ObjectLine(key, LocalizedStringFmt(2956, {key.Key})));
            return;
        }
        // Without dio_CorePhotos both depths are passed as empty strings, and ImportOneDocument
        // makes no depth interval.
        const bool depths = (FSettings.Options & dio_CorePhotos) != 0;
        for (qsizetype i = 0; i < found->ResultCount(); ++i) {
            const TWClass_DocImportDepth* match = found->Result(i);
            ImportFile(key, match->GetDocumentName(FSettings.DocumentName), match->FileName(),
                       depths ? match->Param(QString::fromUtf16(DocImportGroupDepthFrom)) : QString(),
                       depths ? match->Param(QString::fromUtf16(DocImportGroupDepthTo)) : QString());
        }
        return;
    }
    // One file per object: the key with one of the file type's extensions, the first in the list.
    qsizetype index = -1;
    // The order of the extensions goes before the order of the files. With key "B1", types
    // "jpg;png" and the files "B1.png", "b1.JPG", the first round looks for "B1.jpg", ignores case
    // and takes the second file.
    for (const QString& part : FFileTypeParts) {
        const QString wanted = key.Key + u'.' + part;
        for (qsizetype i = 0; i < FFileNames.size() && index < 0; ++i) {
            if (FFileNames[i].compare(wanted, Qt::CaseInsensitive) == 0)
                index = i;
        }
        if (index >= 0)
            break;
    }
    if (index < 0) {
        FLines.append(ObjectLine(key, LocalizedStringFmt(2956, {key.Key})));
        return;
    }
    const QString source = FSettings.Files[index];
    const QString documentName = FSettings.DocumentName.isEmpty()
                                     ? TDocumentImportRunDetail::CompleteBaseName(source)
                                     : FSettings.DocumentName;
    ImportFile(key, documentName, source, QString(), QString());
}

void TDocumentImportRun::ImportFile(const TObjectKey& key, const QString& documentName, const QString& source,
                                    const QString& depthFrom, const QString& depthTo)
{
    // The object's documents are read anew for each file, so a document stored a moment earlier in
    // the same run already counts as present and is skipped or replaced.
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = key.IsLocation ? AdcTet_Location : AdcTet_InvId;
    documents->PRJID = key.ProjectID;
    documents->INVID = key.ID;
    FDatabase.DOCUMENTS_ReadDocumentsOfObject(*documents);
    const QString path = FFolderPath.isEmpty() ? documentName : FFolderPath + u'\\' + documentName;
    bool replace = false;
    if (documents->HasDocumentFullPath(path)) {
        if (!(FSettings.Options & dio_Overwrite)) {
            FLines.append(ObjectLine(key, LocalizedStringFmt(3539, {documentName})));
            ++FCounts.Skipped;
            return;
        }
        replace = true;
    }
    ImportOneDocument(key, *documents, documentName, source, depthFrom, depthTo, replace);
}

// Builds the item in the set, finds the document to replace, reads and checks the content, and
// only then opens the transaction. A file that is refused on the way frees its item again, writes
// its line and raises its counter; the run goes on. An unreadable file raises an error and ends
// the run.
void TDocumentImportRun::ImportOneDocument(const TObjectKey& key, TWClass_DocumentsOfObject& documents,
                                           const QString& documentName, const QString& source,
                                           const QString& depthFrom, const QString& depthTo, bool replace)
{
    const bool inDatabase = (FSettings.Options & dio_StoreInDatabase) != 0;
    TWClass_DocumentItems& items = *documents.DocumentItems();
    TWClass_DocumentItem* item = items.AddItem();
    // The file's own extension is its type, so that "jpg;png" stores pictures of both types.
    item->SetADC_TYPE(QFileInfo(source).suffix().toUpper());
    // The path is kept for a link; a stored document carries its content instead.
    item->SetADC_FILE(inDatabase ? QString() : source);
    item->SetADC_NAME(documentName);
    item->SetADCLink_DatabaseName(FDatabase.DatabaseName());
    item->SetADC_DATETIME(GetFileDate(source));
    item->SetADCLink_PRJID(documents.PRJID);
    item->SetADCLink_INVID(documents.INVID);
    item->SetADC_DESC(FSettings.DescriptionType);
    if (FSettings.Options & dio_CorePhotos) {
        if (!item->ADC_DepthInfo)
            item->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>();
        item->ADC_DepthInfo->DepthTop = Ext_StrToFloatOrZero(depthFrom);
        item->ADC_DepthInfo->DepthBottom = Ext_StrToFloatOrZero(depthTo);
    }

    // The one it replaces: the same name and type in the folder.
    TWClass_DocumentItem* replaced = nullptr;
    // ImportFile tested the path alone; this search yields the document itself. If it finds none,
    // replaced stays null and the transaction deletes nothing.
    if (replace) {
        bool updated = false;
        int32_t presentID = -1;
        if (documents.HasDocument(FFolderPath, *item, true, updated, presentID))
            replaced = documents.FindADCObjectByID(presentID);
    }

    // Concerns stored content only, as a link is made without reading the file's bytes.
    if (inDatabase && !OpenDatabaseFileOf(source).isEmpty()) {
        // Reading a database file the program has open would drop its connection's locks.
        FLines.append(ObjectLine(key, OpenDatabaseFileMessage(source)));
        ++FCounts.Skipped;
        items.FreeCollectionItem(item);
        return;
    }
    if (inDatabase) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw EBorlexError::CreateResFmt(3692, {source});
        item->ADC_DATA = std::make_unique<TBorlexStream>(file.readAll());
        item->SetADC_SIZE(static_cast<int32_t>(item->ADC_DATA->Size()));
        if (FSettings.Options & dio_Compress)
            item->ZipData();
        // The limit is compared after packing: with MaxSize 1000000 a file of 3000000 bytes that
        // packs to 800000 is accepted with dio_Compress and refused without it.
        if (FSettings.MaxSize > 0 && item->ADC_SIZE() > FSettings.MaxSize) {
            FLines.append(
                ObjectLine(key, LocalizedStringFmt(8329, {Ext_FormatByteSize(true, FSettings.MaxSize)})));
            ++FCounts.TooLarge;
            items.FreeCollectionItem(item);
            return;
        }
    }

    // One transaction: the new document, the removal of the one it replaces and the folder tree.
    bool folderMissing = false;
    FDatabase.WDODatabase()->WDO_RunInTransaction([&] {
        // The document is added first, because the folder entry below is made with its ADC_ID.
        FDatabase.DOCUMENTS_AddDocument(*item, inDatabase);
        if (replaced) {
            // The database call still takes the replaced item by reference, so the set gives it up
            // afterwards.
            FDatabase.DOCUMENTS_DeleteDocument(*replaced);
            documents.DeleteADCObject(replaced);
        }
        if (!FFolderPath.isEmpty()) {
            TWClass_DocumentStructure& structure = *documents.DocumentStructure();
            // A folder that cannot be made does not undo the import: the document stays, the
            // structure check below finds it a place, and a protocol line after the transaction
            // tells of it.
            if (TWClass_DocumentStructureNode* folder =
                    structure.AddPath(FFolderPath, AdcTet_Unknown, false, &FDatabase.DOCUMENTS_AliasNames()))
                structure.AddDocument(folder, item->ADC_ID());
            else
                folderMissing = true;
        }
        // A document without a folder goes to the root (or its automatic folder).
        const TADCObjectTypeDefs& settings = FDatabase.DOCUMENTS_GetObjectTypeDefs();
        documents.CheckDocumentStructure(settings.RootFolderName, settings.AutoFolderStructure,
                                         &FDatabase.DOCUMENTS_AliasNames(), nullptr);
        FDatabase.DOCUMENTS_HandleStructure(tecmd_update, documents);
    });
    // Counters and protocol lines follow the transaction, so a document whose writing failed is
    // neither counted nor reported as imported.
    QString result = LocalizedString(1043);
    if (replace) {
        result += u' ' + LocalizedString(8326);
        ++FCounts.Replaced;
    } else {
        ++FCounts.Imported;
    }
    FLines.append(DocumentLine(key, documentName, result));
    if (folderMissing)
        FLines.append(ObjectLine(key, LocalizedStringFmt(10988, {FSettings.FolderPath, documentName})));
}
