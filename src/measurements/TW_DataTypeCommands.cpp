/*
 * Packs data types and their dictionaries into an archive, installs them from one and uninstalls
 * them. Export and Install trim copies, so the description exported and the package read stay
 * whole. Install and Uninstall change the given description in memory first, then save it, and put
 * a copy taken beforehand back when the save fails. Dictionary files are deleted only after a
 * successful save.
 */
#include "measurements/TW_DataTypeCommands.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TW_DataTypeCommandsDetail {

std::unique_ptr<TWClass_MeasurementDescription> CopyOf(const TWClass_MeasurementDescription& description)
{
    // CreateCopy hands over ownership through the base type. The release and the cast move it to
    // the concrete type without a second copy.
    return std::unique_ptr<TWClass_MeasurementDescription>(
        static_cast<TWClass_MeasurementDescription*>(description.CreateCopy().release()));
}

std::vector<TDataTypeListEntry> RootsByName(const TWClass_MeasurementDescription& description,
                                            bool listableOnly)
{
    std::vector<TDataTypeListEntry> entries;
    const TWClass_MeasurementDataTypes* roots = description.DataTypes();
    // A description without a root list gives an empty result, as the null test is part of the
    // loop condition.
    for (qsizetype i = 0; roots && i < roots->Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = roots->DataType(i);
        if (!dataType || dataType->Descriptor() ==
                             QString::fromUtf16(TWClass_MeasurementDescription::SystemDataTypeDescriptor))
            continue;
        // Uninstall and export lists hide protected system data types, while a package shows all
        // its roots but the system one.
        if (listableOnly && dataType->Option_System() && !dataType->CanChangeSystemDT())
            continue;
        entries.push_back({dataType->Descriptor(), dataType->DisplayNameUILocalized()});
    }
    // Names are compared without case, and entries whose names compare equal keep the order of the
    // description.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TDataTypeListEntry& a, const TDataTypeListEntry& b) {
                         return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
                     });
    return entries;
}

void RemoveDataTypes(TWClass_MeasurementDescription& description, const QStringList& descriptors)
{
    for (const QString& descriptor : descriptors)
        description.DATATYPE_COMPLEX_DeleteDataType(descriptor);
}

} // namespace TW_DataTypeCommandsDetail

std::vector<TDataTypeListEntry>
DataTypeCommands_ListableDataTypes(const TWClass_MeasurementDescription& description)
{
    return TW_DataTypeCommandsDetail::RootsByName(description, true);
}

void DataTypeCommands_Export(const TWClass_MeasurementDescription& description,
                             const TWClass_DictionaryRegistration& registration, const QString& syslibFolder,
                             const QStringList& leftOut, const QString& archiveName, uint8_t zipOptions)
{
    using namespace TW_DataTypeCommandsDetail;
    // All removals work on the copy, as the description passed in is the one in use.
    const auto copy = CopyOf(description);
    copy->DESCRIPTION_DeleteSystemDataTypes();
    RemoveDataTypes(*copy, leftOut);

    TBorlexStringList dictionaries;
    dictionaries.SetSorted(true);
    // Asked only after the removals, so that dictionaries used solely by data types left out do
    // not get into the archive.
    copy->DICT_COMPLEX_GetList(dictionaries);
    const auto reduced = std::unique_ptr<TWClass_DictionaryRegistration>(
        static_cast<TWClass_DictionaryRegistration*>(registration.CreateCopy().release()));
    // The descriptors are gathered first and removed afterwards, because removing an item during
    // the loop would shift the indexes still to be visited.
    QStringList unused;
    const TWClass_DictionaryRegistrationItems* items = reduced->RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const QString descriptor = items->Item(i)->Descriptor();
        if (dictionaries.IndexOf(descriptor) < 0)
            unused.append(descriptor);
    }
    for (const QString& descriptor : unused)
        reduced->RemoveRegistrationItemByDescriptor(descriptor);

    // Everything is gathered in a folder of its own, which goes with all it holds.
    QTemporaryDir work;
    if (!work.isValid())
        throw EBorlexError::CreateResFmt(2759, {work.errorString()});
    const QString folder = work.path() + u'/';
    QStringList files;
    for (int i = 0; i < dictionaries.Count(); ++i) {
        const QString descriptor = dictionaries[i];
        // A descriptor that is no plain file name counts as a missing file.
        if (!Ext_IsPlainFileName(descriptor))
            continue;
        // The file is found whatever its case, but is copied under the descriptor's own spelling.
        // A dictionary without a file is left out quietly, while its registration stays in the
        // archive.
        const QString source = Ext_FindSystemLibraryFile(syslibFolder, descriptor + u".WSD"_s);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            continue;
        const QString target = folder + descriptor + u".WSD"_s;
        // QFile::copy does not overwrite and reports failure by its result only, so it is turned
        // into an error here.
        if (!QFile::copy(source, target))
            throw EBorlexError::CreateResFmt(1709, {target});
        files.append(target);
    }
    copy->DESCRIPTION_SaveToFolder(folder);
    files.prepend(folder + QString::fromUtf16(TWClass_MeasurementDescription::FileName));
    reduced->SaveDictionaryRegistration(folder);
    // The description was put in front, so index 1 places the registration second: description,
    // registration, then the dictionaries in sorted order.
    files.insert(1, folder + QString::fromUtf16(TWClass_DictionaryRegistration::FileName));
    // Must come last, as it reads the files from the working folder, which is deleted when this
    // function ends.
    ZipFileList(files, folder, archiveName, zipOptions);
}

// The folder is kept with a closing slash, so that the later searches and loads get it in one
// form.
TDataTypePackage::TDataTypePackage(const QString& archiveName, const QString& workFolder)
    : FWorkFolder(workFolder.endsWith(u'/') ? workFolder : workFolder + u'/')
{
    UnzipFileToFolder(archiveName, FWorkFolder, 0);
    FDescription = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    // When the archive holds this file it takes precedence. The name is passed on as found on
    // disk, since its case may differ from the one searched for.
    const QString older = Ext_FindSystemLibraryFile(FWorkFolder, u"DTs.sys"_s);
    if (!older.isEmpty())
        FDescription->DESCRIPTION_LoadFromFolder(FWorkFolder, QFileInfo(older).fileName());
    else
        FDescription->DESCRIPTION_LoadFromFolder(FWorkFolder);
    FDescription->DESCRIPTION_DeleteSystemDataTypes();
    FDescription->DataTypes()->SortUp(true);
}

// Defined here, where the description class is complete, which deleting it through the unique_ptr
// needs.
TDataTypePackage::~TDataTypePackage() = default;

std::vector<TDataTypeListEntry> TDataTypePackage::DataTypes() const
{
    return TW_DataTypeCommandsDetail::RootsByName(*FDescription, false);
}

int TDataTypePackage::Install(TWClass_MeasurementDescription& description,
                              TWClass_DictionaryRegistration& registration, const QString& syslibFolder,
                              const QStringList& leftOut)
{
    using namespace TW_DataTypeCommandsDetail;
    // The package stays as read, so that a second try starts from the same data types.
    const auto source = CopyOf(*FDescription);
    RemoveDataTypes(*source, leftOut);
    // Counts the root data types that remain: five in the package with two left out give 3. With
    // none left, nothing is touched or saved.
    const int count = static_cast<int>(source->DataTypes()->Count());
    if (count == 0)
        return 0;
    std::unique_ptr<TWClass_DictionaryRegistration> packageRegistration;
    // An archive without a registration file is accepted, and the update then gets a null
    // registration. One that is there but fails to load stops the installation before the
    // description is changed.
    if (!Ext_FindSystemLibraryFile(FWorkFolder, QString::fromUtf16(TWClass_DictionaryRegistration::FileName))
             .isEmpty()) {
        packageRegistration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        packageRegistration->SetSyslibFolder(FWorkFolder);
        packageRegistration->LoadRegistrationFile(FWorkFolder);
        if (packageRegistration->LoadFailed())
            throw EBorlexError::CreateRes(2916);
    }
    // Must be taken before the update, since it is what a failed save is undone with.
    const auto before = CopyOf(description);
    description.DESCRIPTION_SYSTEM_Update(*source, packageRegistration.get(), syslibFolder, FWorkFolder,
                                          registration);
    try {
        description.DESCRIPTION_SaveToFolder(syslibFolder);
    } catch (...) {
        description.AssignClass(before.get());
        throw;
    }
    return count;
}

void DataTypeCommands_Uninstall(TWClass_MeasurementDescription& description,
                                TWClass_DictionaryRegistration& registration, const QString& syslibFolder,
                                const QStringList& descriptors, bool deleteDictionaries)
{
    using namespace TW_DataTypeCommandsDetail;
    TBorlexStringList dictionaries;
    if (deleteDictionaries) {
        dictionaries.SetSorted(true);
        // The list has to be taken before the data types are removed, because afterwards the
        // description no longer names their dictionaries.
        description.DICT_COMPLEX_GetList(dictionaries);
    }
    const auto before = CopyOf(description);
    RemoveDataTypes(description, descriptors);
    try {
        description.DESCRIPTION_SaveToFolder(syslibFolder);
    } catch (...) {
        // The caller's object is refilled, not replaced, so references to it stay valid. The error
        // still reaches the caller.
        description.AssignClass(before.get());
        throw;
    }
    // The files go only once the description no longer names them.
    if (deleteDictionaries &&
        description.DICT_COMPLEX_RemoveUnusedDictionaries(syslibFolder, dictionaries) > 0)
        registration.SaveDictionaryRegistration(syslibFolder);
}
