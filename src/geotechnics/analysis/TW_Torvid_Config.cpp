/*
 * Builds the configuration tree, reads and writes it as a file, and hands its contents to the
 * dictionary registry and to result objects. InitProperties creates the children under property
 * ids, and the accessors at the end fetch them by the same ids. LoadConfigFile reads through
 * LoadBorlexClassFromStream, which checks the header before the content, and then chooses the
 * default unit system. PrepareDictionaries registers the code lists under the descriptors that
 * CheckPropertyValues writes into them.
 */
#include "geotechnics/analysis/TW_Torvid_Config.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"

#include <QFile>

BORLEX_CLASS_IMPL(TWClass_Torvid_Config, TW_Borlex)

namespace TWTorvidConfigDetail {

// The foundation every new foundation copies.
constexpr uint16_t FoundationClass = 810;
// The language of the configuration's code lists.
constexpr uint16_t ConfigurationLanguage = 9;

TSTMIdf StreamIdentifier()
{
    // A registered row takes precedence; the built-in identifier with version 3.0 serves when the
    // registry has none. Loading and GetStmIdf both come here, so the header expected and the
    // header reported are the same.
    const TWStreamIdentifier* row = FindStreamIdentifier(QStringLiteral("BORLEX-TORVIDCONFIG"));
    return row ? row->Idf : TSTMIdf::Make(QStringLiteral("BORLEX-TORVIDCONFIG"), 3, 0);
}

void Describe(TWClass_Dictionary* dictionary, const QString& descriptor, const QString& name)
{
    // A missing dictionary, or one without a description, is passed over silently, so callers can
    // hand in an accessor's result unchecked.
    TWClass_DictionaryDescription* description = dictionary ? dictionary->Description() : nullptr;
    if (!description)
        return;
    description->SetDescriptor(descriptor);
    description->SetDisplayName(name);
    description->SetClassLanguage(ConfigurationLanguage);
}

} // namespace TWTorvidConfigDetail

void TWClass_Torvid_Config::InitProperties()
{
    TW_Borlex::InitProperties();
    // The tree shows units first, then the input properties, the two code lists, the foundation
    // classes and the analysis types.
    InitBorlexClass<TWClass_InputProperties>(PropInputProperties, 2);
    // The second argument is the place in the tree and is independent of the property id: the
    // analyses have id 3 but place 6, the unit configuration id 6 but place 1. Reordering the tree
    // therefore means changing this argument and not the enum.
    InitBorlexClass<TWClass_Torvid_Analyses>(PropTorvid_Analyses, 6);
    InitBorlexClass<TWClass_Dictionary>(PropDictionaryGroundType, 3);
    InitBorlexClass<TWClass_Torvid_FoundationClasses>(PropTorvid_FoundationClasses, 5);
    InitBorlexClass<TWClass_Torvid_UnitConfig>(PropTorvid_UnitConfig, 1);
    InitProperty<TW_PropertyString>(PropConfigFileVersion);
    InitBorlexClass<TWClass_Dictionary>(PropDictionaryGroundBehaviour, 4);
}

void TWClass_Torvid_Config::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Filled only when empty, so a unit system that is already chosen survives another call.
    if (DefaultUnitSystemGUID.isEmpty())
        DefaultUnitSystemGUID = QString::fromLatin1(TorvidDefaultUnitSystemGUID);
    // Created once and then kept, so pointers handed out by FoundationTemplate() stay valid if
    // this runs again.
    if (!FFoundationTemplate)
        FFoundationTemplate = TW_Borlex::CreateRoot(TW_ClassRegistry::Current().BorlexClassOrBase(TWTorvidConfigDetail::FoundationClass));
}

void TWClass_Torvid_Config::PrepareResultInputPropertiesValues(TWClass_InputPropertiesValues& values) const
{
    values.PrepareFromConfig(InputProperties(), nullptr, tipvpo_UnvisibleNotUsed | tipvpo_PrepareExisting, QString());
    values.DisableShowUseInAnalysisName();
    values.DisableShowVariations();
    values.DisableAllowEdit();
}

void TWClass_Torvid_Config::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The same fallback as in InitRuntimeFields, repeated here for a GUID that has become empty
    // since.
    if (DefaultUnitSystemGUID.isEmpty())
        DefaultUnitSystemGUID = QString::fromLatin1(TorvidDefaultUnitSystemGUID);
    // The ground-type list keeps its English name in every language.
    TWTorvidConfigDetail::Describe(DictionaryGroundType(), QStringLiteral("$GEGTYPE"), QStringLiteral("Ground unit name"));
    // Unlike the ground-type name above, this display name comes from the resources and follows
    // the language, while the descriptor stays fixed because PrepareDictionaries passes it on as
    // the key of the list.
    TWTorvidConfigDetail::Describe(DictionaryGroundBehaviour(), QStringLiteral("$GEGBEHA"), LocalizedString(4985));
    if (TWClass_Torvid_FoundationClasses* classes = Torvid_FoundationClasses())
        classes->PreparePreDefinedFoundations();
}

TSTMIdf TWClass_Torvid_Config::GetStmIdf(int16_t& oldStreamClassId) const
{
    // The output parameter is set to 0 on every call, so a caller never sees a leftover value.
    oldStreamClassId = 0;
    return TWTorvidConfigDetail::StreamIdentifier();
}

void TWClass_Torvid_Config::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // Fetched once, so the header test and the version check below work with the same identifier.
    const TSTMIdf identifier = TWTorvidConfigDetail::StreamIdentifier();
    // "The Torvid configuration file is outdated. Please contact your administrator."
    if (!stream.HasCorrectHeader(identifier))
        throw EBorlexError::CreateRes(4356);
    // Comes after the header test so that a stream without a header ends in error 4356 first. The
    // major version returned picks the text format: 2.x is read as sfAnsiSystem, 3.0 as sfUnicode.
    const TSTMVersion version = stream.CheckStream(identifier);
    // The scope sets the string format back also when the read fails.
    TWStringFormatScope format(version.VHi < 3 ? sfAnsiSystem : sfUnicode);
    // Has to run while the format scope is alive, since the texts are read in here.
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

void TWClass_Torvid_Config::LoadConfigFile(const QString& fileName, const QString& defaultUnitSystemName)
{
    // Set before the early return, so a missing file or an empty name still leaves a usable
    // default unit system.
    DefaultUnitSystemGUID = QString::fromLatin1(TorvidDefaultUnitSystemGUID);
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    LoadBorlexClassFromStream(stream);
    // Set again after reading, so the search below starts from the built-in default. If no unit
    // system has the wanted name, this value remains.
    DefaultUnitSystemGUID = QString::fromLatin1(TorvidDefaultUnitSystemGUID);
    const TWClass_Torvid_UnitSystems* systems = Torvid_UnitConfig()->TorvidUnitSystems();
    // An empty name stops the loop before its first pass and keeps the built-in default.
    for (qsizetype i = 0; !defaultUnitSystemName.isEmpty() && i < systems->Count(); ++i) {
        const TWClass_Torvid_UnitSystem* system = systems->Item(i);
        // Case is ignored, so "metric" finds "Metric". With several matches the first in the list
        // wins, because the loop ends there.
        if (system && system->Name().compare(defaultUnitSystemName, Qt::CaseInsensitive) == 0) {
            DefaultUnitSystemGUID = system->GUID();
            break;
        }
    }
}

void TWClass_Torvid_Config::SaveConfigFile(const QString& fileName)
{
    SaveBorlexClassToFile(fileName);
}

void TWClass_Torvid_Config::PrepareUnitFieldDef()
{
    if (TWClass_InputProperties* properties = InputProperties())
        properties->PrepareUnitFieldDef();
}

void TWClass_Torvid_Config::PrepareDictionaries(TWClass_DictionaryRegistration& registration) const
{
    // Both lists take the same path, and one that is missing or has no description is skipped
    // without holding up the other. The descriptors must be in place by now, which is the work of
    // CheckPropertyValues.
    for (const TWClass_Dictionary* list : {DictionaryGroundType(), DictionaryGroundBehaviour()}) {
        const TWClass_DictionaryDescription* description = list ? list->Description() : nullptr;
        if (!description)
            continue;
        // The new dictionary takes descriptor, name and language from the configuration's own
        // description, for example "$GEGTYPE" with language 9. The content follows separately
        // through AssignClass.
        TWClass_Dictionary* loaded = registration.CreateInMemDic(description->Descriptor(), description->DisplayName(),
                                                                 nullptr, description->ClassLanguage());
        if (loaded)
            loaded->AssignClass(list);
    }
}

QString TWClass_Torvid_Config::GetUserClassName() const
{
    return LocalizedString(4959);
}

void TWClass_Torvid_Config::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // The clipboard class is ignored, so the answer is the same whichever class is asked about.
    TorvidNoClipboard(info);
}

TWClass_InputProperties* TWClass_Torvid_Config::InputProperties() const
{
    return ChildAs<TWClass_InputProperties>(PropInputProperties);
}

TWClass_Torvid_Analyses* TWClass_Torvid_Config::Torvid_Analyses() const
{
    return ChildAs<TWClass_Torvid_Analyses>(PropTorvid_Analyses);
}

TWClass_Dictionary* TWClass_Torvid_Config::DictionaryGroundType() const
{
    return ChildAs<TWClass_Dictionary>(PropDictionaryGroundType);
}

TWClass_Dictionary* TWClass_Torvid_Config::DictionaryGroundBehaviour() const
{
    return ChildAs<TWClass_Dictionary>(PropDictionaryGroundBehaviour);
}

TWClass_Torvid_FoundationClasses* TWClass_Torvid_Config::Torvid_FoundationClasses() const
{
    return ChildAs<TWClass_Torvid_FoundationClasses>(PropTorvid_FoundationClasses);
}

TWClass_Torvid_UnitConfig* TWClass_Torvid_Config::Torvid_UnitConfig() const
{
    return ChildAs<TWClass_Torvid_UnitConfig>(PropTorvid_UnitConfig);
}
