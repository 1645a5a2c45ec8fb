#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Database;
class TWClass_DocImportDepths;
class TWClass_DocumentImportRegExStandard;
class TWClass_DocumentsOfObject;
class TWClass_WQQuery;
class TWClass_WQResultObject;

// Bits of the options of a document import run.
enum TDocumentImportOption : uint32_t
{
    dio_Compress = 1,          // the content is packed into a one-entry archive
    dio_Overwrite = 2,         // a document of the same name in the folder is replaced
    dio_StoreInDatabase = 4,   // the file's content is stored (else a link to the file)
    dio_CorePhotos = 8,        // the depth interval comes from the file name (with dio_Multiple)
    dio_MultipleDocuments = 16 // the object (and depths) come from the names through a standard
};

// What one run imports.
struct TDocumentImportSettings
{
    // The typed document name; empty: each file's base name (or the standard's object name).
    QString DocumentName;
    uint32_t Options = dio_StoreInDatabase;
    // Bytes after packing; 0 accepts every size.
    int64_t MaxSize = 0;
    // The files to import (see ScanFiles).
    QStringList Files;
    // The object type of the document descriptions.
    QString DescriptionType;
    // The folders below the root the documents go into; "\" and "/" both separate levels.
    QString FolderPath;
    // The general-data field whose content names a location's files; empty: the display name.
    QString FieldName;
    // The typed file type: one or more extensions separated by ";" ("jpg;png").
    QString FileType;
    // The standard applied with dio_MultipleDocuments; not owned.
    const TWClass_DocumentImportRegExStandard* Standard = nullptr;
};

// The counters of a run.
struct TDocumentImportCounts
{
    int32_t Imported = 0;
    int32_t Replaced = 0;
    int32_t Skipped = 0;
    int32_t TooLarge = 0;
};

// Imports the files of a folder into the archive of the objects of an executed query result:
// each file is given to the object its name names, as a document of the description type, in the
// folder path, one transaction per document (the new document is stored, the one it replaces
// deleted and the folder tree written together). Headless: the progress window and the user's
// cancel come through the progress hooks.
class TDocumentImportRun
{
public:
    TDocumentImportRun(TWClass_Database& database, const TWClass_WQQuery& query,
                       const TDocumentImportSettings& settings);
    ~TDocumentImportRun();
    TDocumentImportRun(const TDocumentImportRun&) = delete;
    TDocumentImportRun& operator=(const TDocumentImportRun&) = delete;

    // Runs the import and appends its protocol to the list: the summary of the counters first
    // (each line only when its number is above 0, then an empty line), then one line per object or
    // file. A description type the database does not have raises 2849 before anything is stored.
    // A cancel ends the run between objects and answers false; an error ends it and is raised
    // again. In both cases what was stored stays and the protocol is written.
    bool Run(QStringList& protocol);
    const TDocumentImportCounts& Counts() const { return FCounts; }

    // The files of the folder (and its sub-folders) whose extension is one of the file type's
    // parts, sorted ignoring case, without duplicates.
    static QStringList ScanFiles(const QString& folder, const QString& fileType, bool subFolders);
    // The parts of the file type, each without a leading "*." or ".", empty ones left out.
    static QStringList FileTypeParts(const QString& fileType);

private:
    struct TObjectKey
    {
        QString Key;
        QString ID;
        QString DisplayName;
        QString ProjectID;
        bool IsLocation = true;
    };

    bool ObjectKey(const TWClass_WQResultObject& object, TObjectKey& key);
    void ImportObject(const TObjectKey& key);
    void ImportFile(const TObjectKey& key, const QString& documentName, const QString& source,
                    const QString& depthFrom, const QString& depthTo);
    void ImportOneDocument(const TObjectKey& key, TWClass_DocumentsOfObject& documents,
                           const QString& documentName, const QString& source, const QString& depthFrom,
                           const QString& depthTo, bool replace);
    QString ObjectLine(const TObjectKey& key, const QString& message) const;
    QString DocumentLine(const TObjectKey& key, const QString& documentName, const QString& result) const;
    QStringList Summary() const;

    TWClass_Database& FDatabase;
    const TWClass_WQQuery& FQuery;
    TDocumentImportSettings FSettings;
    QString FFolderPath;
    QStringList FFileTypeParts;
    QStringList FFileNames;
    std::unique_ptr<TWClass_DocImportDepths> FMatches;
    QStringList FLines;
    TDocumentImportCounts FCounts;
};
