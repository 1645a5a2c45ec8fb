/*
 * Holds the configured description standards as one object tree, loaded from and saved to a file,
 * and derives from it what other code needs. Most queries walk the standards in list order and let
 * each one contribute, so that order decides which entry wins where the first match counts. The
 * layer table structure is built anew for each request from a copy of a system structure, and the
 * field queries read from such a temporary structure. Dictionaries are registered from the
 * standards' descriptors, and a new dictionary file is followed by unloading the list held in
 * memory. The user's style choices are kept apart from the standards, as text lines.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_HeaderedFileLoad.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf, TW_Borlex)

namespace TWUGLConfDetail {

// The unit and the unit systems' conversions of the source field.
void AssignUnitDefinitions(TWClass_FieldDef& field, const TWClass_FieldDef& source)
{
    field.SetField_Unit(source.Field_Unit());
    // The views are copied because the target field gets an object of its own. If the source has
    // none, the target keeps those it already had, while its unit is replaced in any case.
    if (const TW_Borlex* views = source.GetChildObject(TWClass_FieldDef::PropField_ParameterViews))
        field.SetObject(TWClass_FieldDef::PropField_ParameterViews, views->CreateCopy());
}

} // namespace TWUGLConfDetail

// Used for loading and for saving, so both sides agree on the header. It is built once, on the
// first call.
const TSTMIdf& TWClass_UGL_Conf::StreamIdentifier()
{
    static const TSTMIdf identifier = TSTMIdf::Make(u"BORLEX-UGLCONFIG"_s, 1, 0);
    return identifier;
}

void TWClass_UGL_Conf::InitProperties()
{
    TW_Borlex::InitProperties();
    // The other methods use the standards list without testing for null, so it has to be set up
    // here.
    InitBorlexClass<TWClass_UGL_Conf_Standards>(PropStandards, 1);
}

QString TWClass_UGL_Conf::GetUserClassName() const
{
    return LocalizedString(3954);
}

// Answers an empty identifier once if the flag for a file without header is set, and the normal
// one after that. Reading the flag clears it, even though the method is const, so a second call
// gives a different answer.
TSTMIdf TWClass_UGL_Conf::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = 0;
    const bool withoutHeader = FWithOutStreamVersion;
    FWithOutStreamVersion = false;
    return withoutHeader ? TSTMIdf() : StreamIdentifier();
}

// A missing file gives error 3692 before any loading starts. Other failures are chained to error
// 1629, which names the file, except 1627, which passes unchanged so that callers can still
// recognise it.
void TWClass_UGL_Conf::LoadConfigFile(const QString& fileName)
{
    if (!QFile::exists(fileName))
        throw EBorlexError::CreateResFmt(3692, {fileName});
    try {
        // The flag goes to the loader together with the identifier; GetStmIdf reads the same flag
        // when it is asked for the header.
        LoadHeaderedOrOlderFile(*this, fileName, StreamIdentifier(), FWithOutStreamVersion);
    } catch (const EBorlexError& e) {
        if (e.WDError() == 1627)
            throw;
        RaiseChainedErrorRes(e, 2, 1629, -1, {fileName});
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1629, -1, {fileName});
    }
}

void TWClass_UGL_Conf::SaveConfigFile(const QString& fileName)
{
    // A flag left over from loading would make GetStmIdf answer an empty identifier, and the saved
    // file would lack its header.
    FWithOutStreamVersion = false;
    SaveBorlexClassToFile(fileName);
}

TWClass_UGL_Conf_Standards* TWClass_UGL_Conf::UGL_Conf_Standards() const
{
    return ChildAs<TWClass_UGL_Conf_Standards>(PropStandards);
}

TWClass_UGL_Conf_Standard* TWClass_UGL_Conf::FindStandard(uint16_t guid) const
{
    return UGL_Conf_Standards()->FindByGUID(guid);
}

// Null for a configuration without standards; CreateLayerTableStructure relies on this test for
// its default language.
TWClass_UGL_Conf_Standard* TWClass_UGL_Conf::FirstStandard() const
{
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    return standards->Count() > 0 ? standards->Item(0) : nullptr;
}

// Goes through the standards in order and through each one's types in order. The callback can't
// end the walk, so searches must remember their first hit themselves.
void TWClass_UGL_Conf::ForEachDescriptionType(
    const std::function<void(const TWClass_UGL_Conf_DescriptionType&)>& visit) const
{
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TWClass_UGL_Conf_DescriptionTypes* types = standards->Item(s)->UGL_Conf_DescriptionTypes();
        for (qsizetype t = 0; t < types->Count(); ++t)
            visit(*types->Item(t));
    }
}

qsizetype TWClass_UGL_Conf::CountDescriptionTypes() const
{
    qsizetype count = 0;
    ForEachDescriptionType([&count](const TWClass_UGL_Conf_DescriptionType&) { ++count; });
    return count;
}

TWClass_UGL_Conf_DescriptionType* TWClass_UGL_Conf::FindDescriptionType(const QString& macro) const
{
    const TWClass_UGL_Conf_DescriptionType* found = nullptr;
    ForEachDescriptionType([&](const TWClass_UGL_Conf_DescriptionType& type) {
        // Keeps the first match, as later types with the same macro are still visited. The
        // comparison is case-sensitive.
        if (!found && type.DescriptionTypeDataSourceMacro() == macro)
            found = &type;
    });
    // The walk hands out const references, while callers of this method get an object they may
    // change.
    return const_cast<TWClass_UGL_Conf_DescriptionType*>(found);
}

// Empties the list first, unlike GetDictionaryList and GetWLQVarNames, which append to what is
// there. Equal macros of different standards appear more than once.
void TWClass_UGL_Conf::GetDescriptionTypeList(QStringList& list) const
{
    list.clear();
    ForEachDescriptionType(
        [&list](const TWClass_UGL_Conf_DescriptionType& type) { list.append(type.DescriptionTypeDataSourceMacro()); });
}

std::unique_ptr<TWClass_TableStructure> TWClass_UGL_Conf::LayerStructureBase() const
{
    const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"LOCDEPTN"_s);
    if (!system)
        return nullptr;
    // Works on a copy, so the changes below don't reach the shared system structure. The cast
    // needs the raw pointer, which is why ownership is released and taken up again at once.
    std::unique_ptr<TWClass_TableStructure> structure(
        static_cast<TWClass_TableStructure*>(system->CreateCopy().release()));
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(ConfDescriptor);
    description->SetDisplayNameCLDefault(ConfDescriptor);
    description->SetTab_Opt(1280);
    description->SetTab_Type(2);
    return structure;
}

// Returns a new structure owned by the caller, or null if the system structure is missing. The
// depth fields come from the base, then the three text fields are added, and last, on request, the
// properties of all standards.
std::unique_ptr<TWClass_TableStructure>
TWClass_UGL_Conf::CreateLayerTableStructure(bool addStandardProperties, const TWClass_FieldDef* depthUnitFieldDef) const
{
    std::unique_ptr<TWClass_TableStructure> structure = LayerStructureBase();
    if (!structure)
        return nullptr;
    TWClass_FieldDefs* fields = structure->FieldDefs();
    // Gives both depth fields the unit and conversions of the caller's field. With null they keep
    // those of the system structure.
    if (depthUnitFieldDef) {
        for (const QString& name : {u"DEPTHFROM"_s, u"DEPTHTO"_s}) {
            if (TWClass_FieldDef* field = fields->FindFieldDef(name))
                TWUGLConfDetail::AssignUnitDefinitions(*field, *depthUnitFieldDef);
        }
    }
    fields->AddTextFieldDef(u"GEOLDESC"_s, 254, QString());
    fields->AddTextFieldDef(u"GROUNDUNIT"_s, 254, QString());
    fields->AddTextFieldDef(u"UNITSYMBOL"_s, 254, QString());
    const TWClass_UGL_Conf_Standard* first = FirstStandard();
    // The first standard sets the language for the whole table, even if later standards use
    // another; without standards it is 9.
    structure->Description()->SetTab_Language(static_cast<uint16_t>(first ? first->ClassLanguage() : 9));
    if (addStandardProperties) {
        const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
        for (qsizetype s = 0; s < standards->Count(); ++s)
            standards->Item(s)->AddPropertiesToFieldDefs(*fields);
    }
    return structure;
}

// Appends the names of the dictionary fields, taken from a full layer structure, so they match the
// fields such a table really gets.
void TWClass_UGL_Conf::GetWLQVarNames(QStringList& list) const
{
    const std::unique_ptr<TWClass_TableStructure> structure = CreateLayerTableStructure(true, nullptr);
    if (!structure)
        return;
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        if (fields->FieldDef(i)->IsDicField())
            list.append(fields->FieldDef(i)->Field_Name());
    }
}

QString TWClass_UGL_Conf::GetDictionaryDescriptor(const QString& fieldName) const
{
    // Builds a whole structure for one lookup, so calling this in a loop is costly. The field
    // belongs to that structure, and the descriptor is copied out before it is destroyed. An
    // unknown field gives an empty text.
    const std::unique_ptr<TWClass_TableStructure> structure = CreateLayerTableStructure(true, nullptr);
    const TWClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(fieldName) : nullptr;
    return field ? field->Field_Dic() : QString();
}

// Appends without removing duplicates: a dictionary shared by two properties is listed twice.
void TWClass_UGL_Conf::GetDictionaryList(QStringList& list) const
{
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TWClass_UGL_Conf_Standard* standard = standards->Item(s);
        if (!standard->InterbeddedDictionary().isEmpty())
            list.append(standard->InterbeddedDictionary());
        if (!standard->UnitSymbolDictionary().isEmpty())
            list.append(standard->UnitSymbolDictionary());
        const TWClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
        for (qsizetype p = 0; p < properties->Count(); ++p) {
            if (!properties->Item(p)->Dictionary().isEmpty())
                list.append(properties->Item(p)->Dictionary());
        }
    }
}

void TWClass_UGL_Conf::AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const
{
    const auto add = [&](const QString& descriptor, const QString& displayName, int32_t language,
                         uint32_t options, const QString& delimiters) {
        // The first registration of a descriptor wins. If two properties share a dictionary, the
        // name, language and delimiters of the first one apply, and a second call of the method
        // adds nothing new.
        if (descriptor.isEmpty() || registration.HasRegistrationItem(descriptor))
            return;
        registration.AddRegistrationItem(descriptor, displayName, ConfDescriptor, static_cast<uint16_t>(language),
                                         options, delimiters);
    };
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TWClass_UGL_Conf_Standard* standard = standards->Item(s);
        const int32_t language = standard->ClassLanguage();
        add(standard->InterbeddedDictionary(), u'(' + standard->Name() + u") "_s + LocalizedString(5833), language,
            0, u"-"_s);
        add(standard->UnitSymbolDictionary(), u"(W1) "_s + LocalizedString(2073), language, 0, QString());
        const TWClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
        for (qsizetype p = 0; p < properties->Count(); ++p) {
            const TWClass_UGL_Conf_Property* property = properties->Item(p);
            // The options value 560 and the property's delimiters match what CreateUGLDictionary
            // gives a dictionary that isn't of kind ugldk_Codes; keep both places in step.
            add(property->Dictionary(), u'(' + standard->Name() + u") "_s + property->Name(), language, 560,
                property->Delimiters());
        }
    }
}

// Empty when there is no application configuration, since the folder is taken from there.
QString TWClass_UGL_Conf::UGLDictionaryFileName(const QString& descriptor)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!config)
        return QString();
    // The file the dictionaries' loader finds, an existing one in any letter case included.
    return TWClass_DictionaryRegistration::DictionaryFileName(config->ConfigSystem()->SyslibFolder(), descriptor);
}

void TWClass_UGL_Conf::CreateUGLDictionary(TUGLDictionaryKind kind, const QString& descriptor, int32_t language,
                                           const QString& delimiters, const QString& displayName)
{
    const QString fileName = UGLDictionaryFileName(descriptor);
    std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    // For the kind ugldk_Codes the delimiters passed in are ignored and the options are 0.
    if (kind == ugldk_Codes)
        dictionary->PrepareEmptyDictionary(descriptor, displayName, static_cast<uint16_t>(language), 0, QString());
    else
        dictionary->PrepareEmptyDictionary(descriptor, displayName, static_cast<uint16_t>(language), 560,
                                           delimiters);
    // Saved before the loaded list is dropped; the other way round, a use in between could load
    // the old content again.
    dictionary->SaveBorlexClassToFile(fileName);
    // The next use reads the new file, not the list loaded before.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->UnLoadDictionary(descriptor);
    MessageBoxResFmt(5854, {TWVariant(QDir::toNativeSeparators(fileName))}, 5855, mtInformation);
}

void TWClass_UGL_Conf::AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const
{
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s)
        standards->Item(s)->AddSpecialTranslationStyleFields(fieldDefs);
}

void TWClass_UGL_Conf::AddSpecialTranslationStyleFieldNames(QStringList& list) const
{
    const TWClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    for (qsizetype s = 0; s < standards->Count(); ++s)
        standards->Item(s)->AddSpecialTranslationStyleFieldNames(list);
}

// The lines have the form "GUID=style". The equals sign is part of the prefix, so standard 1
// doesn't match the line "12=Short", while 12 gives "Short". No line gives an empty text, the same
// as a line with an empty style.
QString TWClass_UGL_Conf::UserTranslationStyle(uint16_t standardGUID) const
{
    const QString name = QString::number(standardGUID) + u'=';
    for (const QString& line : UserTranslationStyles) {
        if (line.startsWith(name))
            return line.mid(name.size());
    }
    return QString();
}

// Replaces the standard's line in place or appends a new one, so repeated calls don't pile up
// lines for one standard. An empty style keeps the line, for example "12=".
void TWClass_UGL_Conf::SetUserTranslationStyle(uint16_t standardGUID, const QString& style)
{
    const QString name = QString::number(standardGUID) + u'=';
    for (QString& line : UserTranslationStyles) {
        if (line.startsWith(name)) {
            line = name + style;
            return;
        }
    }
    UserTranslationStyles.append(name + style);
}
