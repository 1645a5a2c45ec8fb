/*
 * Turns the choices of a bulk import into what the import run needs: the list of files, the
 * enabled switches, the option bits and the settings. FindFiles fills Files and LoadStandards
 * fills Standard; the other methods only read the public fields, so their answers follow the
 * choices at the time of the call. LoadStandards has to run before ChosenStandard and Preview,
 * because these look the chosen name up in the collection it loaded.
 */
#include "archive/commands/TDocumentImportController.h"

#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"

#include "foundation/resources/LocalizedString.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void TDocumentImportController::FindFiles(const QString& folder, bool subFolders)
{
    Files = TDocumentImportRun::ScanFiles(folder, FileType, subFolders);
}

QString TDocumentImportController::FileCountText() const
{
    return LocalizedStringFmt(8345, {QString::number(Files.size())});
}

int32_t TDocumentImportController::StandardTypes() const
{
    if (!MultipleDocuments)
        return 0;
    return UsesCorePhotos() ? 1 : 2;
}

TDocumentImportEnabling TDocumentImportController::Enabling() const
{
    TDocumentImportEnabling result;
    result.CorePhotos = IsTargetObject && MultipleDocuments;
    result.ShowResults = MultipleDocuments;
    result.EditStandards = MultipleDocuments;
    result.StandardsList = MultipleDocuments;
    result.Overwrite = TypeInfo.EditDocument;
    result.Compress = TypeInfo.ZipOption == 0 && StoreInDatabase;
    result.FieldList = IsTargetObject && UserDefinedFields;
    // A field is demanded only where the field list itself is enabled; otherwise an empty Field
    // does not hold back OK.
    const bool fieldOK = !(IsTargetObject && UserDefinedFields) || !Field.isEmpty();
    result.OK = !FolderPath.trimmed().isEmpty() && fieldOK && !Files.isEmpty() &&
                !DescriptionType.isEmpty() && (!MultipleDocuments || !Standard.isEmpty());
    return result;
}

uint32_t TDocumentImportController::OptionBits() const
{
    uint32_t bits = 0;
    if (Compress)
        bits |= dio_Compress;
    // A set Overwrite adds its bit only while the type allows editing, so a choice left over from
    // another type has no effect.
    if (Overwrite && TypeInfo.EditDocument)
        bits |= dio_Overwrite;
    if (StoreInDatabase)
        bits |= dio_StoreInDatabase;
    if (MultipleDocuments)
        bits |= dio_MultipleDocuments;
    if (UsesCorePhotos())
        bits |= dio_CorePhotos;
    return bits;
}

QStringList TDocumentImportController::OfferedDescriptionTypes(const QStringList& databaseTypes) const
{
    if (!TypeInfo.CanStoreInDB)
        return {};
    // The comparison runs in upper case, but the result keeps the database's spelling and order.
    // Descriptors such as "abc, Def" become ABC and DEF; empty Descriptors leave this list empty,
    // which lets every database type through.
    QStringList allowed;
    if (UsesCorePhotos())
        allowed = {u"AD_DEPTH"_s, u"ED_DEPTH"_s, u"DOC_DEPT"_s};
    else
        for (const QString& part : TypeInfo.Descriptors.split(u',', Qt::SkipEmptyParts))
            allowed.append(part.trimmed().toUpper());
    QStringList result;
    for (const QString& type : databaseTypes)
        if (allowed.isEmpty() || allowed.contains(type.toUpper()))
            result.append(type);
    return result;
}

TDocumentImportSettings TDocumentImportController::Settings() const
{
    TDocumentImportSettings settings;
    settings.DocumentName = DocumentName;
    settings.Options = OptionBits();
    settings.MaxSize = MaxSize();
    settings.Files = Files;
    settings.DescriptionType = DescriptionType;
    settings.FolderPath = FolderPath;
    if (IsTargetObject && UserDefinedFields)
        settings.FieldName = Field;
    settings.FileType = FileType;
    return settings;
}

TDocumentImportStandardsList
TDocumentImportController::LoadStandards(TWClass_DocumentImportRegExStandards& standards,
                                         const QString& fileName)
{
    TDocumentImportStandardsList result;
    // Cleared before the file is looked for, so a missing file also leaves no standard chosen from
    // an earlier load.
    Standard.clear();
    result.FileFound = QFileInfo(fileName).isFile();
    if (!result.FileFound)
        return result;
    standards.LoadConfigFile(fileName, uint8_t(StandardTypes()), true);
    for (qsizetype i = 0; i < standards.StandardCount(); ++i) {
        const TWClass_DocumentImportRegExStandard* standard = standards.Standard(i);
        // The first standard marked as default wins; later ones are listed but do not change the
        // selection.
        if (result.Selected < 0 && standard->IsDefault())
            result.Selected = int32_t(i);
        result.Names.append(standard->Name());
    }
    if (result.Selected >= 0)
        Standard = result.Names.at(result.Selected);
    return result;
}

const TWClass_DocumentImportRegExStandard*
TDocumentImportController::ChosenStandard(const TWClass_DocumentImportRegExStandards& standards) const
{
    if (!MultipleDocuments || Standard.isEmpty())
        return nullptr;
    // With equal names the first one is taken; a name that is not in the collection gives null.
    for (qsizetype i = 0; i < standards.StandardCount(); ++i)
        if (standards.Standard(i)->Name() == Standard)
            return standards.Standard(i);
    return nullptr;
}

uint16_t TDocumentImportController::Preview(const TWClass_DocumentImportRegExStandards& standards,
                                            TWClass_DocImportDepths& results) const
{
    constexpr uint16_t TextNoFileChosen = 5582;
    if (Files.isEmpty())
        return TextNoFileChosen;
    // The standard may be null here, when none is chosen or several documents per object are off.
    results.ProcessExpression(Files, ChosenStandard(standards));
    return 0;
}
