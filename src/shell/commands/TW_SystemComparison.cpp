/*
 * Brings the configuration, object types and layouts of another installation into the running one
 * and reports what was done. A caller checks the folder with IsComparisonSource first, as
 * RunSystemComparison does not repeat that check. The source library is found through the SysPath
 * of the installation's INI file, else as its SYSLIB folder. One TReport passes through the steps
 * and collects their lines: a failed file copy is noted there and the run goes on, while an error
 * raised by the object-type step outside those copies ends it.
 */
#include "shell/commands/TW_SystemComparison.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWSystemComparisonDetail {

constexpr uint16_t TextSystemComparison = 2567;

// Folder paths are joined by plain concatenation here, so they need forward slashes and one at the
// end: "D:\Old" becomes "D:/Old/". An empty path stays empty and does not become the root.
QString WithSlash(const QString& folder)
{
    QString path = QString(folder).replace(u'\\', u'/');
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

bool SameFolder(const QString& a, const QString& b)
{
    // The canonical path resolves links and "..", so two spellings of one folder compare equal. It
    // is empty for a folder that does not exist, and then the cleaned absolute path has to do.
    const auto normal = [](const QString& folder) {
        const QFileInfo info(folder);
        const QString canonical = info.canonicalFilePath();
        return WithSlash(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
    };
    return normal(a).compare(normal(b), Qt::CaseInsensitive) == 0;
}

// The sub-folder of that name, found whatever its case; the name as given when there is none.
QString SubFolder(const QString& folder, const QString& name)
{
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& candidate : folders) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return WithSlash(folder) + candidate + u'/';
    }
    return WithSlash(folder) + name + u'/';
}

// Collects the lines of one run in the order of the work. Its copy methods turn exceptions into
// error lines, so one unwritable file does not stop the others.
class TReport
{
public:
    QStringList Lines;

    // Copies when the target is missing or older than the source, and says so.
    void CopyFile(const QString& source, const QString& target)
    {
        try {
            if (CopyFileIfNewer(source, target, 1))
                Lines.append(u"Update File: "_s + target);
        } catch (const std::exception&) {
            Lines.append(u"Error: Write "_s + target);
        }
    }
    // Every file of the folder matching the masks (ignoring case), into the target folder.
    void CopyFiles(const QString& sourceFolder, const QString& masks, const QString& targetFolder)
    {
        QStringList files;
        // Sub-folders are not searched, and each file lands directly in the target folder under
        // its own name.
        FindFilesInFolders(sourceFolder, masks, files, false);
        for (const QString& file : files)
            CopyFile(file, WithSlash(targetFolder) + QFileInfo(file).fileName());
    }
};

void TakeOverIniFile(const QString& sourceIni, const TWClass_BorlexConfig& config, TReport& report)
{
    const QString target = config.BorlexIniFileName();
    const TWClass_BorlexConfigSystem& system = *config.ConfigSystem();
    // The copy and both changes share one try block: a failure in either gives a single error
    // line, and the following parts of the comparison still run.
    try {
        CopyFileOrFail(sourceIni, target);
        // The installation keeps its own system library and help folder.
        TExtIniFile ini(target);
        ini.WriteString(u"System"_s, u"SysPath"_s, system.SyslibFolder());
        ini.WriteString(u"Help"_s, u"LocalRTF"_s, config.LocalRTFFolder());
        report.Lines.append(u"1) IniFile: "_s + target);
    } catch (const std::exception&) {
        report.Lines.append(u"Error: Write "_s + target);
    }
}

void TakeOverObjectTypes(const QString& sourceFolder, const QString& sourceLibrary, const QString& library,
                         const TWClass_BorlexConfigSystem& system, TReport& report)
{
    // All four registrations of the running library are needed further down, so they are checked
    // before anything is deleted or copied.
    TWClass_ObjectTypeDefinitions* current = SystemObjectTypeDefinitions();
    TWClass_DictionaryRegistration* dictionaries = DictionaryRegistration();
    TWClass_InputMaskRegistration* masks = InputMaskRegistration();
    TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    if (!current || !dictionaries || !masks || !description)
        throw EBorlexError::CreateStr(u"The system library is not loaded."_s);
    report.Lines.append(u"2) Loctype-Defs:"_s);
    // The source library is read into separate root objects, so the running definitions stay
    // untouched while it loads.
    auto sourceTypes = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    sourceTypes->LoadBorlexClassFromFile(
        Ext_SystemLibraryFilePath(sourceLibrary, QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName)),
        true);
    auto sourceMasks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    // The mask and dictionary registrations are optional in the source: where the file is not
    // found, the new root simply stays as created.
    if (!Ext_FindSystemLibraryFile(sourceLibrary, QString::fromUtf16(TWClass_InputMaskRegistration::FileName))
             .isEmpty())
        sourceMasks->LoadRegistrationFile(sourceLibrary);
    auto sourceDictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    if (!Ext_FindSystemLibraryFile(sourceLibrary,
                                   QString::fromUtf16(TWClass_DictionaryRegistration::FileName))
             .isEmpty())
        sourceDictionaries->LoadRegistrationFile(sourceLibrary);

    // The descriptors are collected first because deleting inside the loop would shift the indexes
    // it runs over. With A and B here and B and C in the source, A is deleted, B is replaced and C
    // is added.
    QStringList gone;
    const TWClass_ObjectTypes* types = current->ObjectTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        if (const TWClass_ObjectType* type = types->ObjectType(i);
            type && !sourceTypes->HasObjectType(type->Descriptor()))
            gone.append(type->Descriptor());
    }
    for (const QString& descriptor : gone) {
        report.Lines.append(u"Delete LocType: "_s + current->ObjectTypeDisplayNameUILocalized(descriptor));
        current->DeleteObjectType(descriptor, false, library);
    }
    const TWClass_ObjectTypes* incoming = sourceTypes->ObjectTypes();
    for (qsizetype i = 0; incoming && i < incoming->Count(); ++i) {
        const TWClass_ObjectType* type = incoming->ObjectType(i);
        const QString descriptor = type ? type->Descriptor() : QString();
        // The descriptor is used for copies between the two libraries, so one that is no plain
        // file name is skipped before the current object type is removed.
        if (!Ext_IsPlainFileName(descriptor))
            continue;
        // An object type that exists here is taken out before its new version is added below; in
        // between, its dictionaries, masks and sign are brought over from the source library.
        current->RemoveObjectType(descriptor);
        sourceTypes->CopyObjectTypeDictionaries(descriptor, *sourceDictionaries, library, sourceLibrary,
                                                *dictionaries);
        sourceMasks->CopyObjectTypeMasks(*sourceTypes, descriptor, library, sourceLibrary, *masks);
        sourceTypes->CopyObjectTypeSign(descriptor, sourceLibrary, library);
        current->AddObjectType(*sourceTypes, descriptor, false, true);
        report.Lines.append(u"Update LocType: "_s + type->DisplayNameUILocalized());
    }
    // The definitions are saved once, after the whole exchange; a raise in the loops above skips
    // this save.
    current->SaveUpdates(library);
    // The sign and symbol lists are read again where their loader is built in.
    const TSystemLibraryLoaderSlot& signs = SystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns);
    // The loader slot may be empty, and then nothing is read again. Where it has a Free function,
    // the old lists are released before the new load.
    if (signs.Load) {
        if (signs.Free)
            signs.Free();
        signs.Load(library);
    }
    const QString sourceDescription = Ext_FindSystemLibraryFile(
        sourceLibrary, QString::fromUtf16(TWClass_MeasurementDescription::FileName));
    // The measurement description is optional in the source. The update is merged into the running
    // description and then saved, with the source dictionaries at hand for what it refers to.
    if (!sourceDescription.isEmpty()) {
        auto incomingDescription = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        incomingDescription->DESCRIPTION_LoadFromFolder(sourceLibrary);
        description->DESCRIPTION_SYSTEM_Update(*incomingDescription, sourceDictionaries.get(), library,
                                               sourceLibrary, *dictionaries);
        description->DESCRIPTION_SaveToFolder(library);
        report.Lines.append(u"Update InvType: "_s + sourceDescription);
    }
    report.CopyFiles(sourceLibrary, u"METHODEN.SYS;*.sgn;*.sym"_s, library);
    report.CopyFiles(SubFolder(sourceFolder, u"SOURCE"_s), u"*.sga;*.sya"_s, system.SourceFolder());
}

} // namespace TWSystemComparisonDetail

QString InstallationIniFile(const QString& installationFolder)
{
    // The order of the names is the order of preference: with both BORLEX.INI and BORLEX20.INI in
    // the folder, BORLEX.INI is used.
    for (const QString& name : {u"BORLEX.INI"_s, u"BORLEX30.INI"_s, u"BORLEX20.INI"_s}) {
        const QString file =
            Ext_FindSystemLibraryFile(TWSystemComparisonDetail::WithSlash(installationFolder), name);
        if (!file.isEmpty())
            return file;
    }
    return QString();
}

QString InstallationSyslibFolder(const QString& installationFolder)
{
    using namespace TWSystemComparisonDetail;
    const QString folder = WithSlash(installationFolder);
    const QString iniFile = InstallationIniFile(folder);
    if (!iniFile.isEmpty()) {
        const TExtIniFile ini(iniFile);
        QString path = ini.ReadString(u"System"_s, u"SysPath"_s, QString()).trimmed();
        // The placeholder stands for the root of the installation being read, not of the running
        // one: with "D:/Old/", "$%BORLEXROOT$SYS\" gives "D:/Old/SYS/". A relative "SYS" leads to
        // the same folder through the join below.
        path.replace(u"$%BORLEXROOT$"_s, folder, Qt::CaseInsensitive);
        path.replace(u'\\', u'/');
        if (!path.isEmpty())
            return WithSlash(QDir::isAbsolutePath(path) ? path : QDir::cleanPath(folder + path));
    }
    return SubFolder(folder, u"SYSLIB"_s);
}

bool IsComparisonSource(const QString& installationFolder, const QString& currentSyslibFolder)
{
    using namespace TWSystemComparisonDetail;
    if (installationFolder.trimmed().isEmpty() || !QFileInfo(installationFolder).isDir())
        return false;
    const QString library = InstallationSyslibFolder(installationFolder);
    // The running library is no source for itself. Both the SYSLIB sub-folder and the folder from
    // the INI file are compared, because SysPath may point elsewhere, even into the running
    // library.
    if (SameFolder(SubFolder(installationFolder, u"SYSLIB"_s), currentSyslibFolder) ||
        SameFolder(library, currentSyslibFolder))
        return false;
    // The object-type definitions are the one file a source must have, since the take-over loads
    // them without looking for them first.
    return !Ext_FindSystemLibraryFile(library, QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName))
                .isEmpty();
}

QStringList RunSystemComparison(const QString& installationFolder, const TSystemComparisonParts& parts)
{
    using namespace TWSystemComparisonDetail;
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        throw EBorlexError::CreateStr(u"The configuration is not loaded."_s);
    const TWClass_BorlexConfigSystem& system = *config->ConfigSystem();
    const QString sourceFolder = WithSlash(installationFolder);
    const QString sourceLibrary = InstallationSyslibFolder(sourceFolder);
    const QString library = system.SyslibFolder();
    TReport report;
    {
        // The block ends the progress display before the report is written.
        TProgressActionScope progress(TextSystemComparison, 5, false);
        ProgressAction_SetActionTxtInc(QString());
        // A chosen part without an INI file in the source is no error; it only leaves the blank
        // line in the report.
        if (parts.IniFile) {
            const QString sourceIni = InstallationIniFile(sourceFolder);
            if (!sourceIni.isEmpty())
                TakeOverIniFile(sourceIni, *config, report);
            report.Lines.append(QString());
        }
        ProgressAction_SetActionTxtInc(QString());
        if (parts.ObjectTypes) {
            TakeOverObjectTypes(sourceFolder, sourceLibrary, library, system, report);
            report.Lines.append(QString());
        }
        ProgressAction_SetActionTxtInc(QString());
        if (parts.Layouts) {
            report.Lines.append(u"3) Layoutlist, Layouts:"_s);
            report.CopyFiles(sourceLibrary, u"*.wll"_s, library);
            report.CopyFiles(SubFolder(sourceFolder, u"LAYOUTS"_s), u"*.wlo;*.wgf"_s, system.LayoutFolder());
            report.Lines.append(QString());
        }
    }
    // The report is written after all parts are through, so a run ended by an exception writes
    // none. The text is UTF-8 with CR LF between the lines, and the same lines go back to the
    // caller.
    TSafeFileWriter::WriteFile(system.ProgramDataFolder() + u"UPDREP.TXT"_s,
                               report.Lines.join(u"\r\n"_s).toUtf8());
    return report.Lines;
}
