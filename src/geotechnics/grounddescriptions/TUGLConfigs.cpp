#include "geotechnics/grounddescriptions/TUGLConfigs.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/grounddescriptions/TUGLObjectServices.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

using namespace Qt::StringLiterals;

namespace TUGLConfigsDetail {

TUGLConfigs* Installed = nullptr;

void AssertMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

QString UserSettingsKey()
{
    return u"ChildWindows\\LOCEDIT"_s;
}

} // namespace TUGLConfigsDetail

TUGLConfigs::TUGLConfigs() = default;
TUGLConfigs::~TUGLConfigs() = default;

TUGLConfigs* TUGLConfigs::Current()
{
    return TUGLConfigsDetail::Installed;
}

QString TUGLConfigs::GetUGLFileName(const QString& folder, const QString& descriptor)
{
    if (!Ext_IsPlainFileName(descriptor))
        return QString();
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    return base + descriptor + u".UGL"_s;
}

TWClass_UGL_Conf* TUGLConfigs::FindUGL(const QString& descriptor) const
{
    TUGLConfigsDetail::AssertMainThread();
    for (const TUGLFile& file : FFiles) {
        if (file.UGL_Descriptor.compare(descriptor, Qt::CaseInsensitive) == 0)
            return file.UGL_Conf.get();
    }
    return nullptr;
}

TWClass_UGL_Conf* TUGLConfigs::FindUGLErrorMessage(const QString& descriptor) const
{
    TWClass_UGL_Conf* configuration = FindUGL(descriptor);
    if (!configuration) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
        QString fileName = GetUGLFileName(folder, descriptor);
        if (fileName.isEmpty())
            fileName = descriptor;
        MessageBoxResFmt(5811, {TWVariant(QDir::toNativeSeparators(fileName))}, 2787, mtError);
    }
    return configuration;
}

TWClass_UGL_Conf* TUGLConfigs::AddUGL(const QString& descriptor, std::unique_ptr<TWClass_UGL_Conf> configuration)
{
    TUGLConfigsDetail::AssertMainThread();
    if (TWClass_UGL_Conf* existing = FindUGL(descriptor))
        return existing;
    configuration->ConfDescriptor = descriptor;
    FFiles.push_back(TUGLFile{descriptor, std::move(configuration)});
    return FFiles.back().UGL_Conf.get();
}

void TUGLConfigs::AddSpecialTranslationStyleFields(const QString& descriptor, TWClass_FieldDefs& fieldDefs) const
{
    if (const TWClass_UGL_Conf* configuration = FindUGL(descriptor))
        configuration->AddSpecialTranslationStyleFields(fieldDefs);
}

void TUGLConfigs::UpdateConfigs(const QString& sourceFolder, const QString& destinationFolder)
{
    const QDir source(sourceFolder);
    const QStringList names = source.entryList({u"*.UGL"_s, u"*.ugl"_s}, QDir::Files);
    for (const QString& name : names)
        CopyFileIfNewer(source.filePath(name), QDir(destinationFolder).filePath(name), 1);
}

void TUGLConfigs::SaveUserSettings(const QString& descriptor) const
{
    if (const TWClass_UGL_Conf* configuration = FindUGL(descriptor))
        WriteRegistrySection(TUGLConfigsDetail::UserSettingsKey(), u"UGL_"_s + descriptor,
                             configuration->UserTranslationStyles);
}

void TUGLConfigs::RestoreUserSettings(const QString& descriptor)
{
    TWClass_UGL_Conf* configuration = FindUGL(descriptor);
    if (!configuration)
        return;
    QStringList lines;
    ReadRegistrySection(TUGLConfigsDetail::UserSettingsKey(), u"UGL_"_s + descriptor, lines);
    configuration->UserTranslationStyles = lines;
}

void TUGLConfigs::ClearUGLConfigs()
{
    TUGLConfigsDetail::AssertMainThread();
    FFiles.clear();
}

void TUGLConfigs::CheckLoadUGL(const QString& folder, const QString& descriptor)
{
    if (FindUGL(descriptor))
        return;
    const QString fileName = GetUGLFileName(folder, descriptor);
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    try {
        auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
        configuration->ConfDescriptor = descriptor;
        configuration->LoadConfigFile(fileName);
        FFiles.push_back(TUGLFile{descriptor, std::move(configuration)});
    } catch (const std::exception&) {
        // A damaged, foreign or newer file leaves the descriptor unloaded; its users meet the
        // missing configuration (5811) where they look it up.
    }
}

bool TUGLConfigs::AddItemDescriptionTypes(const QString& descriptor, QStringList& list) const
{
    const TWClass_UGL_Conf* configuration = FindUGL(descriptor);
    if (!configuration)
        return false;
    configuration->UGL_Conf_Standards()->AddItemDescriptionTypes(list, true);
    return true;
}

void TUGLConfigs::AddSpecialTranslationStyleFieldNames(const QString& descriptor, QStringList& list) const
{
    if (const TWClass_UGL_Conf* configuration = FindUGL(descriptor))
        configuration->AddSpecialTranslationStyleFieldNames(list);
}

bool TUGLConfigs::GetWLQVarNames(const QString& descriptor, QStringList& list) const
{
    const TWClass_UGL_Conf* configuration = FindUGLErrorMessage(descriptor);
    if (!configuration)
        return false;
    configuration->GetWLQVarNames(list);
    return true;
}

void TUGLConfigs::DeleteUGL(const QString& descriptor)
{
    TUGLConfigsDetail::AssertMainThread();
    for (auto it = FFiles.begin(); it != FFiles.end(); ++it) {
        if (it->UGL_Descriptor.compare(descriptor, Qt::CaseInsensitive) == 0) {
            FFiles.erase(it);
            return;
        }
    }
}

void TUGLConfigs::GetDictionaryList(const QString& descriptor, QStringList& list) const
{
    if (const TWClass_UGL_Conf* configuration = FindUGL(descriptor))
        configuration->GetDictionaryList(list);
}

void TUGLConfigs::RestoreUserSettings()
{
    for (const TUGLFile& file : FFiles)
        RestoreUserSettings(file.UGL_Descriptor);
}

bool TUGLConfigs::GroundUnitAtDepth(const TW_Borlex& classData, const QString& descriptionTypeMacro, double depth,
                                    QString& groundUnit) const
{
    const TWClass_UGL_Borehole* borehole = TUGLObjectServices::FindBorehole(classData, descriptionTypeMacro);
    const TWClass_UGL_Layer* layer = borehole ? borehole->LayerData()->FindMainLayerByDepth(depth) : nullptr;
    if (!layer)
        return false;
    groundUnit = layer->GroundUnit();
    return true;
}

bool TUGLConfigs::SampleLayerAtDepth(TW_Borlex& classData, const QString& descriptionTypeMacro, const QString& invid,
                                     double depth, bool topOnly, bool specialStyles, TUGLSampleLayerText& result) const
{
    TWClass_UGL_Borehole* borehole = TUGLObjectServices::FindBorehole(classData, descriptionTypeMacro);
    TWClass_UGL_Layer* layer = borehole ? borehole->SampleData()->FindLayerByFromDepth(invid, topOnly, depth) : nullptr;
    if (!layer)
        return false;
    result.Description = layer->Description();
    result.Top = layer->TopSampleLayer();
    result.Bottom = layer->BottomSampleLayer();
    result.SpecialStyleTexts.clear();
    if (specialStyles) {
        if (const TWClass_UGL_Conf_Standard* standard = borehole->UGL_Config_Standard()) {
            const TWClass_UGL_Conf_ExtendedTransStyleSheets* sets = standard->UGL_Conf_ExtendedTransStyleSheets();
            for (qsizetype i = 0; i < sets->Count(); ++i) {
                const TWClass_UGL_Conf_TransStyleSheets* set = sets->Item(i);
                result.SpecialStyleTexts.append(
                    set->MacroName() + u'=' +
                    borehole->XSLGenerateDescription(*layer, *set->MainLayerXSL(), set->TranslateTRC()));
            }
        }
    }
    layer->WasAddedToReport = true;
    return true;
}

void TUGLConfigs::AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const
{
    for (const TUGLFile& file : FFiles)
        file.UGL_Conf->AddUGLDictionaries(registration);
}

bool TUGLConfigs::GetDictionaryDescriptor(const QString& uglDescriptor, const QString& fieldName,
                                          QString& dictionaryDescriptor) const
{
    const TWClass_UGL_Conf* configuration = FindUGLErrorMessage(uglDescriptor);
    if (!configuration)
        return false;
    dictionaryDescriptor = configuration->GetDictionaryDescriptor(fieldName);
    return !dictionaryDescriptor.isEmpty();
}

void InstallGroundDescriptions()
{
    static TUGLConfigs registry;
    static const TUGLObjectServices objectServices;
    if (TUGLConfigsDetail::Installed)
        return;
    TUGLConfigsDetail::Installed = &registry;
    IBorlexGroundDescriptions::Install(&registry);
    IBorlexDictionaryGroundDescriptions::Install(&registry);
    IBorlexObjectGroundDescriptions::Install(&objectServices);
}

void TUGLConfigs::PrepareAnalysisDictionaries()
{
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        AnalysisConfiguration().PrepareDictionaries(*registration);
}
