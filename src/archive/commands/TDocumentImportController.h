#pragma once

#include "archive/bulkimport/TDocumentImportRun.h"
#include "documents/TADC_Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_DocImportDepths;
class TWClass_DocumentImportRegExStandard;
class TWClass_DocumentImportRegExStandards;

// What the import window's switches may do at a moment.
struct TDocumentImportEnabling
{
    bool OK = false;
    bool CorePhotos = false;
    bool ShowResults = false;
    bool EditStandards = false;
    bool StandardsList = false;
    bool Overwrite = false;
    bool Compress = false;
    bool FieldList = false;
};

// The standards the drop-down list offers.
struct TDocumentImportStandardsList
{
    bool FileFound = false;
    QStringList Names;
    // The index of the standard marked as default; -1 when none of those listed is.
    int32_t Selected = -1;
};

// The rules of the bulk document import window without its widgets: which switches are enabled,
// which description types are offered, which standards are loaded, and the settings the import run
// gets from the choices.
class TDocumentImportController
{
public:
    // The choices of the window.
    bool IsTargetObject = true; // an object query (else a measuring-point query)
    bool MultipleDocuments = false;
    bool CorePhotos = false;
    bool UserDefinedFields = true;
    QString Field; // the chosen general-data field
    QStringList Files;
    QString DescriptionType; // the chosen description type
    QString Standard;        // the chosen standard's name
    QString DocumentName;
    QString FolderPath;
    QString FileType;
    bool StoreInDatabase = true;
    bool Compress = false;
    bool Overwrite = false;
    TADCAddObjectInfo TypeInfo;

    // The files of the folder (and its sub-folders) for the typed file type; none until both the
    // folder and the file type are set.
    void FindFiles(const QString& folder, bool subFolders);
    // "Number of files: n".
    QString FileCountText() const;
    // The type mask of the standards to load: 0 all, 1 depth standards, 2 general standards.
    int32_t StandardTypes() const;
    TDocumentImportEnabling Enabling() const;
    // Core photographs count only together with several documents per object.
    bool UsesCorePhotos() const { return IsTargetObject && MultipleDocuments && CorePhotos; }
    uint32_t OptionBits() const;
    // The type information's limit in bytes; 0 accepts every size.
    int64_t MaxSize() const { return int64_t(TypeInfo.MaxDBSize) * 1024; }
    // The description types offered out of the database's document descriptions: for core
    // photographs only the depth descriptions, else those the type allows (all when it names
    // none); none when the type cannot be stored in the database.
    QStringList OfferedDescriptionTypes(const QStringList& databaseTypes) const;
    // Loads the standards of the choices' type mask from the file (forced) and lists them with the
    // default one selected, which also becomes the chosen standard (none when there is none). A
    // missing file lists nothing and leaves the collection as it was.
    TDocumentImportStandardsList LoadStandards(TWClass_DocumentImportRegExStandards& standards,
                                               const QString& fileName);
    // The chosen standard out of the collection; none without several documents per object.
    const TWClass_DocumentImportRegExStandard*
    ChosenStandard(const TWClass_DocumentImportRegExStandards& standards) const;
    // The assignment the chosen standard makes of the files, into the results; answers the text
    // number of the information to show instead (5582 without files), else 0.
    uint16_t Preview(const TWClass_DocumentImportRegExStandards& standards,
                     TWClass_DocImportDepths& results) const;
    // The settings of the import run; the standard is handed in by the window.
    TDocumentImportSettings Settings() const;
};
