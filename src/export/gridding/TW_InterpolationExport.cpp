/*
 * Loads, converts and saves the set of gridding script templates, and builds the one a first start
 * installs. The set is a property tree: the export object holds a script container, which holds
 * the host path, the execute switch and the collection of scripts. Prepare tests for the file and
 * then loads it through the file and stream overrides, which both check for versions below 3. The
 * file load sets FFileName before the stream load runs, because the stream's error text uses it.
 */
#include "export/gridding/TW_InterpolationExport.h"

#include "commands/TW_MessageDialogs.h"
#include "export/gridding/TW_CommandScript.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SurferScriptContainer, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_InterpolationExport, TW_Borlex)

namespace {

// The row is looked up on the first call and kept by reference after that. It must be registered
// under exactly this name, since the result is dereferenced directly.
const TWStreamIdentifier& InterpolationStreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex20-InterpolationExport"_s);
    return row;
}

} // namespace

void TWClass_SurferScriptContainer::InitProperties()
{
    TW_Borlex::InitProperties();
    // The defaults are set only where InitProperty answers true; otherwise the value already there
    // is left alone.
    if (InitProperty<TW_PropertyString>(PropScripterPath))
        SetScripterPath(QString::fromUtf16(DefaultScripterPath));
    if (InitProperty<TW_PropertyString>(PropScripterExecuteParam))
        SetScripterExecuteParam(QString::fromUtf16(DefaultScripterExecuteParam));
    // A node in the property tree, so that its scripts are reached from the template editor.
    InitBorlexClass<TWClass_CommandScripts>(PropScripts, 1);
}

void TWClass_SurferScriptContainer::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7280;
}

QString TWClass_SurferScriptContainer::GetUserClassName() const
{
    return LocalizedString(3489);
}

void TWClass_SurferScriptContainer::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // These settings come after the base call so that they have the last word. A minimum of 0 lets
    // the script list be empty.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_CommandScripts::StaticClass();
    options.HintRes = 5739;
    options.MinItemCount = 0;
}

TWClass_CommandScripts* TWClass_SurferScriptContainer::Scripts() const
{
    return ChildAs<TWClass_CommandScripts>(PropScripts);
}

void TWClass_InterpolationExport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SurferScriptContainer>(PropScriptContainer, 1);
}

QString TWClass_InterpolationExport::GetUserClassName() const
{
    return LocalizedString(4951);
}

TSTMIdf TWClass_InterpolationExport::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = InterpolationStreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

// The error text takes its file name from FFileName, which only the file load sets; a stream
// loaded without a preceding file load gives the text an empty name.
void TWClass_InterpolationExport::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(InterpolationStreamIdentifier().Idf);
    if (version.VHi < 3)
        throw EBorlexError::CreateResFmt(1044, {FFileName});
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

void TWClass_InterpolationExport::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    FFileName = fileName;
    if (QFile::exists(fileName)) {
        // The file is read once: its header decides about an older file, its bytes are then loaded.
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        const TSTMVersion version = stream.CheckStream(InterpolationStreamIdentifier().Idf);
        if (version.VHi < 3) {
            // Only the extension changes, so "Interpolation.set" is moved to "Interpolation.bak"
            // in the same folder.
            const QString backup = ChangeFileExtension(fileName, u".bak"_s);
            const int answer = MessageDialogResFmt(10127, {fileName, backup}, 1732, {mbYes, mbNo}, mbYes,
                                                   mtConfirmation);
            // Any answer other than Yes counts as a refusal.
            if (answer != mrYes)
                throw EBorlexError::CreateResFmt(1044, {fileName});
            // The old file is kept unless the backup really takes its place.
            if (QFile::exists(backup) && !QFile::remove(backup))
                throw EBorlexError::CreateResFmt(1044, {fileName});
            // QFile::rename does not overwrite an existing file, which is why an earlier backup is
            // removed first.
            if (!QFile::rename(fileName, backup))
                throw EBorlexError::CreateResFmt(1044, {fileName});
            // Nothing has been loaded here and no file is left under fileName. Prepare still
            // answers true in this case, because it tested for the file before the load.
            return;
        }
        LoadBorlexClassFromFileStream(stream, fileName, checkHeader);
        return;
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

TWClass_SurferScriptContainer* TWClass_InterpolationExport::ScriptContainer() const
{
    return ChildAs<TWClass_SurferScriptContainer>(PropScriptContainer);
}

QString TWClass_InterpolationExport::TemplateFile()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SurferTemplateFile() : QString();
}

bool TWClass_InterpolationExport::Prepare()
{
    return Prepare(TemplateFile());
}

// FScriptsOK is set before the load, so it tells that the file was there, not that its content was
// read. An empty name, as TemplateFile gives without a configuration, counts as a missing file.
bool TWClass_InterpolationExport::Prepare(const QString& fileName)
{
    FScriptsOK = QFile::exists(fileName);
    if (FScriptsOK)
        LoadBorlexClassFromFile(fileName, true);
    return FScriptsOK;
}

void TWClass_InterpolationExport::UpdateToFile()
{
    UpdateToFile(TemplateFile());
}

void TWClass_InterpolationExport::UpdateToFile(const QString& fileName)
{
    // The folder has to exist before the save can create a file in it.
    ForceFileFolder(fileName);
    SaveBorlexClassToFile(fileName);
}

// The $%...$ marks for the data, grid and DXF files are returned unfilled. The script grids the
// data file into OutGrid, draws a contour map from that grid, exports its contours and quits
// without saving the document.
QString DefaultInverseDistanceScript()
{
    return u"Sub Main()\r\n"
           " InFile=$%CSVFileName$\r\n"
           " OutGrid=$%GRDFileName$\r\n"
           " DxfFile=$%DXFFileName$\r\n"
           " Set SurferApp = CreateObject(\"Surfer.Application\")\r\n"
           " Set Doc = SurferApp.Documents.Add\r\n"
           " SurferApp.GridData(DataFile:=InFile,Algorithm:=srfInverseDistance,ShowReport:=False,OutGrid:=OutGrid)\r\n"
           " Set MapFrame = Doc.Shapes.AddContourMap(OutGrid)\r\n"
           " Set ContourMap = MapFrame.Overlays(1)\r\n"
           " ContourMap.ExportContours(FileName:=DxfFile, Format:=srfConFormatDefault)\r\n"
           " Doc.Close(srfSaveChangesNo,\"\")\r\n"
           " SurferApp.Quit\r\n"
           "End Sub\r\n"_s;
}

bool InstallDefaultInterpolationTemplates(const QString& fileName, const QString& hostPath)
{
    if (QFileInfo::exists(fileName))
        return false;
    // A new root already carries the default path and switch from InitProperties, so only a given
    // host path has to be set.
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    if (!hostPath.isEmpty())
        set->ScriptContainer()->SetScripterPath(hostPath);
    TWClass_CommandScript* script = set->ScriptContainer()->Scripts()->AddScript();
    script->SetDisplayName(LocalizedString(11520));
    script->SetDescriptionText(LocalizedString(11521));
    script->SetScript(DefaultInverseDistanceScript());
    set->UpdateToFile(fileName);
    return true;
}

// The result suits the hostPath of InstallDefaultInterpolationTemplates, where an empty path keeps
// the default host.
QString InstalledGridHost()
{
    const QString host = QDir(QCoreApplication::applicationDirPath()).filePath(u"borlex-gridhost"_s);
    return QFileInfo(host).isExecutable() ? host : QString();
}
