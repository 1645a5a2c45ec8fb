/*
 * Builds the configuration tree of analysis types: an analysis holds models, a model holds
 * standards, and a standard holds its parameters, ground model and foundation types. Nodes set up
 * their numbered properties and children in InitProperties, and the typed getters fetch them by
 * the same numbers, so code that walks down the tree relies on InitProperties having run. Links
 * across the tree are kept as GUID strings and resolved on every call, by climbing to the
 * enclosing configuration or analysis list and searching there. Searches are linear and return the
 * first match; a miss gives null, false or empty text.
 */
#include "geotechnics/analysis/TW_Torvid_Analyse.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"

#include <QCoreApplication>
#include <QDir>

// A new node class needs an entry here beside the BORLEX_CLASS line in its declaration, with its
// direct base as second argument.
BORLEX_CLASS_IMPL(TWClass_Torvid_ParameterTranslation, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_ParameterTranslations, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_GM_GBehaviour, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_GM_GBehaviours, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_GM, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_FD_Type, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_FD, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_Norm, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_Norms, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_Model, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_Models, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_ExeResultType, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse_ExeResultTypes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyse, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Analyses, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_AnalyseRef, TW_Borlex)

namespace TWTorvidAnalyseDetail {

// The program folder with its trailing delimiter.
QString ProgramFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    // The configured folder comes first. A missing configuration or system section gives an empty
    // string instead of a null access, and the next test then falls back to the folder of the
    // running executable.
    QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->ApplicationFolder() : QString();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    // Separators are unified before the ending is tested, because the test looks only for a
    // forward slash. On Windows "C:\Borlex\" becomes "C:/Borlex/" and gets no second slash, while
    // "C:\Borlex" ends up as "C:/Borlex/".
    folder = QDir::fromNativeSeparators(folder);
    // An empty folder stays empty: adding the slash regardless would turn it into "/", the root of
    // the file system.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Every button but the work button; without a minimum count.
void Options(TCollectionOptions& options, const TW_MetaClass& itemClass, uint8_t uniqueProperty)
{
    TorvidCollectionOptions(options, itemClass, uniqueProperty);
}

} // namespace TWTorvidAnalyseDetail

using namespace TWTorvidAnalyseDetail;

// Climbs the parents of the object until it meets the configuration. The static_cast is valid
// because the search asks for exactly that class, and null passes through it unchanged. Callers
// must expect null for a node that hangs outside a configuration.
TWClass_Torvid_Config* TorvidConfigOf(const TW_Borlex* object)
{
    TW_Borlex* config = object ? object->GetParentClass(TWClass_Torvid_Config::StaticClass()) : nullptr;
    return static_cast<TWClass_Torvid_Config*>(config);
}

// Works like TorvidConfigOf but stops at the analysis list, so a node inside an analysis can look
// up its sibling analyses.
TWClass_Torvid_Analyses* TorvidAnalysesOf(const TW_Borlex* object)
{
    TW_Borlex* analyses = object ? object->GetParentClass(TWClass_Torvid_Analyses::StaticClass()) : nullptr;
    return static_cast<TWClass_Torvid_Analyses*>(analyses);
}

// --- Parameter translations ---------------------------------------------------------------------

void TWClass_Torvid_ParameterTranslation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropXMLName);
    InitProperty<TW_PropertyString>(PropDisplayName);
}

// The label is the kernel's series name, not DisplayName; the localized text stands in only when
// XMLName is empty.
QString TWClass_Torvid_ParameterTranslation::GetUserClassName() const
{
    return TextOrLocalized(XMLName(), 1042);
}

// The requested clipboard class is ignored. The nodes of the analysis tree all answer through this
// same helper; only TWClass_Torvid_AnalyseRef keeps the inherited behaviour.
void TWClass_Torvid_ParameterTranslation::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_Torvid_ParameterTranslations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_ParameterTranslation::StaticClass());
}

QString TWClass_Torvid_ParameterTranslations::GetUserClassName() const
{
    return LocalizedString(4245);
}

void TWClass_Torvid_ParameterTranslations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The 0 names no unique property, since the item's property numbers start at 1. Options must
    // run before the frame option is set below, as it fills in its own choice of buttons, which
    // would otherwise replace this one.
    Options(options, TWClass_Torvid_ParameterTranslation::StaticClass(), 0);
    // Every button, the work button too.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

void TWClass_Torvid_ParameterTranslations::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// --- Ground model --------------------------------------------------------------------------------

void TWClass_Torvid_Analyse_GM_GBehaviour::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default code is written only when InitProperty returns true, so a code that is already
    // there is kept.
    if (InitProperty<TW_PropertyString>(PropGBehaviourCode))
        SetGBehaviourCode(QStringLiteral("f"));
    InitBorlexClass<TWClass_InputPropertyRefs>(PropInputPropertyRefs);
    InitProperty<TW_PropertyInt16>(PropDisplayOrder);
}

// The node stores only the code; the readable name is looked up in the configuration's dictionary
// on each call, so a changed dictionary text shows without touching this node.
QString TWClass_Torvid_Analyse_GM_GBehaviour::GetUserClassName() const
{
    const TWClass_Torvid_Config* config = TorvidConfigOf(this);
    const TWClass_Dictionary* behaviours = config ? config->DictionaryGroundBehaviour() : nullptr;
    QString name;
    // A hit with an empty text counts as a miss, so the label is never blank: it is either the
    // long text or "?".
    if (behaviours && behaviours->SEARCH_DefaultLong(GBehaviourCode(), name, false) && !name.isEmpty())
        return name;
    return QStringLiteral("?");
}

void TWClass_Torvid_Analyse_GM_GBehaviour::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// The type given to ChildAs must be the one InitProperties used for this property number. Changing
// a child's class means changing both places.
TWClass_InputPropertyRefs* TWClass_Torvid_Analyse_GM_GBehaviour::InputPropertyRefs() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropInputPropertyRefs);
}

void TWClass_Torvid_Analyse_GM_GBehaviours::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse_GM_GBehaviour::StaticClass());
}

QString TWClass_Torvid_Analyse_GM_GBehaviours::GetUserClassName() const
{
    return LocalizedString(4859);
}

void TWClass_Torvid_Analyse_GM_GBehaviours::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // No unique property is named here either, unlike the foundation types, standards and models,
    // which pass their GUID or name property.
    Options(options, TWClass_Torvid_Analyse_GM_GBehaviour::StaticClass(), 0);
}

void TWClass_Torvid_Analyse_GM_GBehaviours::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// The result can be null, and the loops in this code test for that before using an item.
TWClass_Torvid_Analyse_GM_GBehaviour* TWClass_Torvid_Analyse_GM_GBehaviours::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Analyse_GM_GBehaviour>(this, index);
}

void TWClass_Torvid_Analyse_GM::InitProperties()
{
    TW_Borlex::InitProperties();
    // The parameters of the ground model, then its ground behaviours, are nodes below it.
    InitBorlexClass<TWClass_InputPropertyRefs>(PropGMInputPropertyRefs, 1);
    // The last argument is the position among the sibling nodes, independent of the property
    // number: parameters are 1 and behaviours 2.
    InitBorlexClass<TWClass_Torvid_Analyse_GM_GBehaviours>(PropGroundBehaviours, 2);
}

QString TWClass_Torvid_Analyse_GM::GetUserClassName() const
{
    return LocalizedString(5065);
}

void TWClass_Torvid_Analyse_GM::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_InputPropertyRefs* TWClass_Torvid_Analyse_GM::GMInputPropertyRefs() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropGMInputPropertyRefs);
}

TWClass_Torvid_Analyse_GM_GBehaviours* TWClass_Torvid_Analyse_GM::GroundBehaviours() const
{
    return ChildAs<TWClass_Torvid_Analyse_GM_GBehaviours>(PropGroundBehaviours);
}

// --- Foundation types of a standard --------------------------------------------------------------

void TWClass_Torvid_Analyse_FD_Type::InitProperties()
{
    TW_Borlex::InitProperties();
    // Only the GUID of the foundation type is stored. The type itself lives in the foundation
    // classes of the configuration and is found through GetFoundationType.
    InitProperty<TW_PropertyString>(PropFoundationTypeGUID);
    InitBorlexClass<TWClass_InputPropertyRefs>(PropFoundationPropertyRefs);
    InitBorlexClass<TWClass_InputPropertyRefs>(PropFoundationSectionPropertyRefs);
}

QString TWClass_Torvid_Analyse_FD_Type::GetUserClassName() const
{
    return TextOrLocalized(TWClass_Torvid_FoundationTypes::FoundationTypeName(GetFoundationType()), 3469);
}

void TWClass_Torvid_Analyse_FD_Type::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_InputPropertyRefs* TWClass_Torvid_Analyse_FD_Type::FoundationPropertyRefs() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropFoundationPropertyRefs);
}

TWClass_InputPropertyRefs* TWClass_Torvid_Analyse_FD_Type::FoundationSectionPropertyRefs() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropFoundationSectionPropertyRefs);
}

// Nothing is cached, so the result follows changes in the foundation classes. A node outside a
// configuration gives null, as there are no classes to search.
TW_Borlex* TWClass_Torvid_Analyse_FD_Type::GetFoundationType() const
{
    const TWClass_Torvid_Config* config = TorvidConfigOf(this);
    return config ? config->Torvid_FoundationClasses()->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

void TWClass_Torvid_Analyse_FD::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse_FD_Type::StaticClass());
}

QString TWClass_Torvid_Analyse_FD::GetUserClassName() const
{
    return LocalizedString(4975);
}

void TWClass_Torvid_Analyse_FD::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The referenced type's GUID is handed over as the unique property, because an entry is
    // identified by the type it points to and has no name or GUID of its own.
    Options(options, TWClass_Torvid_Analyse_FD_Type::StaticClass(), TWClass_Torvid_Analyse_FD_Type::PropFoundationTypeGUID);
}

void TWClass_Torvid_Analyse_FD::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Analyse_FD_Type* TWClass_Torvid_Analyse_FD::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Analyse_FD_Type>(this, index);
}

// --- Standards -------------------------------------------------------------------------------------

void TWClass_Torvid_Analyse_Norm::InitProperties()
{
    TW_Borlex::InitProperties();
    // A GUID is drawn only when InitProperty returns true. Renewing it on every load would break
    // references that hold the stored GUID, such as the arguments of FindNorm.
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    // Must come before PropXMLName, whose fallback reads Name(). The fallback copies the name
    // once, so renaming the standard later leaves XMLName as it was.
    InitProperty<TW_PropertyString>(PropName);
    // A file without the kernel name gives the standard its name.
    if (InitProperty<TW_PropertyString>(PropXMLName))
        SetXMLName(Name());
    // The trailing numbers give the order of the nodes, not of the calls: AnalysisParameters is 1,
    // the ground model 2 and the foundations 3. TreeViewUI_CreateChildNodes adds them in the same
    // order, so keep the two in step.
    InitBorlexClass<TWClass_Torvid_Analyse_GM>(PropGroundModel, 2);
    InitBorlexClass<TWClass_Torvid_Analyse_FD>(PropFoundations, 3);
    InitProperty<TW_PropertyByte>(PropUseAsDefault);
    InitBorlexClass<TWClass_InputPropertyRefs>(PropAnalysisParameters, 1);
    InitProperty<TW_PropertyByte>(PropUseForExclusiveAnalysis);
    // Standards start active. GetDefaultNorms skips inactive ones, so without this a standard
    // whose flag is not stored would drop out of the defaults.
    if (InitProperty<TW_PropertyByte>(PropIsActive))
        SetIsActive(true);
    InitProperty<TW_PropertyByte>(PropUseForExclusiveGroundModel);
    InitProperty<TW_PropertyByte>(PropUseForExclusiveFoundation);
}

// Replaces any GUID the item already has, so a newly added standard gets an identity of its own.
// FindNorm returns the first match, so two standards sharing a GUID would leave the second
// unreachable.
void TWClass_Torvid_Analyse_Norm::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_Analyse_Norm::GetUserClassName() const
{
    return TextOrLocalized(Name(), 3898);
}

void TWClass_Torvid_Analyse_Norm::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_Torvid_Analyse_Norm::TreeViewUI_CreateChildNodes()
{
    // Without a tree view connection there is nothing to attach nodes to, so the method leaves
    // before touching the children.
    if (!TreeViewUI_HasConnection())
        return;
    TreeViewUI_AddChildClass(AnalysisParameters());
    TreeViewUI_AddChildClass(GroundModel());
    TreeViewUI_AddChildClass(Foundations());
}

TWClass_Torvid_Analyse_GM* TWClass_Torvid_Analyse_Norm::GroundModel() const
{
    return ChildAs<TWClass_Torvid_Analyse_GM>(PropGroundModel);
}

TWClass_Torvid_Analyse_FD* TWClass_Torvid_Analyse_Norm::Foundations() const
{
    return ChildAs<TWClass_Torvid_Analyse_FD>(PropFoundations);
}

TWClass_InputPropertyRefs* TWClass_Torvid_Analyse_Norm::AnalysisParameters() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropAnalysisParameters);
}

// Compares GUID text exactly, including case, and stops at the first match. A missing foundation
// collection counts as empty and gives false.
bool TWClass_Torvid_Analyse_Norm::HasFoundationType(const QString& foundationTypeGUID) const
{
    const TWClass_Torvid_Analyse_FD* types = Foundations();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_Torvid_Analyse_FD_Type* type = types->Item(i);
        if (type && type->FoundationTypeGUID() == foundationTypeGUID)
            return true;
    }
    return false;
}

void TWClass_Torvid_Analyse_Norms::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse_Norm::StaticClass());
}

QString TWClass_Torvid_Analyse_Norms::GetUserClassName() const
{
    return LocalizedString(4983);
}

void TWClass_Torvid_Analyse_Norms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    Options(options, TWClass_Torvid_Analyse_Norm::StaticClass(), TWClass_Torvid_Analyse_Norm::PropName);
}

void TWClass_Torvid_Analyse_Norms::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Analyse_Norm* TWClass_Torvid_Analyse_Norms::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Analyse_Norm>(this, index);
}

// The comparison is case-sensitive, in contrast to ModelByXMLTagName. Null means no standard of
// this list has the GUID.
TWClass_Torvid_Analyse_Norm* TWClass_Torvid_Analyse_Norms::FindNorm(const QString& normGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_Analyse_Norm* norm = Item(i);
        if (norm && norm->GUID() == normGUID)
            return norm;
    }
    return nullptr;
}

// Adds to the list without clearing it, which lets TWClass_Torvid_Analyse_Models collect the
// behaviours of several models in one list. Equal names are not filtered here: two standards that
// both know a behaviour add it twice, and the attached object tells the entries apart.
void TWClass_Torvid_Analyse_Norms::AddBehaviours(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = Item(i);
        // Relies on the ground model existing, as InitProperties creates it for every standard.
        // Only the standard itself and the behaviour collection are tested for null.
        const TWClass_Torvid_Analyse_GM_GBehaviours* behaviours = norm ? norm->GroundModel()->GroundBehaviours() : nullptr;
        for (qsizetype j = 0; behaviours && j < behaviours->Count(); ++j) {
            if (TWClass_Torvid_Analyse_GM_GBehaviour* behaviour = behaviours->Item(j))
                list.AddObject(behaviour->GetUserClassName(), behaviour);
        }
    }
}

// A standard must be both active and marked as default. With A active and default, B default but
// inactive, and C active and default, the result is "A,C" in terms of their GUIDs; with no match
// it is an empty string.
QString TWClass_Torvid_Analyse_Norms::GetDefaultNorms() const
{
    QStringList guids;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = Item(i);
        if (norm && norm->IsActive() && norm->UseAsDefault())
            guids.append(norm->GUID());
    }
    return guids.join(u',');
}

// --- Models -----------------------------------------------------------------------------------------

void TWClass_Torvid_Analyse_Model::InitProperties()
{
    TW_Borlex::InitProperties();
    // The GUID is the key FindModel searches by, so one that is already stored must survive
    // loading.
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    // The standards are a node below their model.
    InitBorlexClass<TWClass_Torvid_Analyse_Norms>(PropTorvid_Norms, 1);
    InitProperty<TW_PropertyString>(PropModelName);
    InitProperty<TW_PropertyString>(PropModelXMLTagName);
}

// Gives an added model a fresh GUID for the same reason as with standards: FindModel would only
// ever return the first of two equal ones.
void TWClass_Torvid_Analyse_Model::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_Analyse_Model::GetUserClassName() const
{
    return TextOrLocalized(ModelName(), 3771);
}

void TWClass_Torvid_Analyse_Model::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Analyse_Norms* TWClass_Torvid_Analyse_Model::Torvid_Norms() const
{
    return ChildAs<TWClass_Torvid_Analyse_Norms>(PropTorvid_Norms);
}

void TWClass_Torvid_Analyse_Models::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse_Model::StaticClass());
}

QString TWClass_Torvid_Analyse_Models::GetUserClassName() const
{
    return LocalizedString(4349);
}

void TWClass_Torvid_Analyse_Models::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The model name is the unique property here, although lookups go through the GUID or the XML
    // tag name.
    Options(options, TWClass_Torvid_Analyse_Model::StaticClass(), TWClass_Torvid_Analyse_Model::PropModelName);
}

void TWClass_Torvid_Analyse_Models::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Analyse_Model* TWClass_Torvid_Analyse_Models::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Analyse_Model>(this, index);
}

TWClass_Torvid_Analyse_Model* TWClass_Torvid_Analyse_Models::FindModel(const QString& modelGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_Analyse_Model* model = Item(i);
        if (model && model->GUID() == modelGUID)
            return model;
    }
    return nullptr;
}

// Ignoring case lets "Bearing" and "BEARING" find the same model. When several models share a tag
// name, the first in the list wins.
TWClass_Torvid_Analyse_Model* TWClass_Torvid_Analyse_Models::ModelByXMLTagName(const QString& tagName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_Analyse_Model* model = Item(i);
        if (model && model->ModelXMLTagName().compare(tagName, Qt::CaseInsensitive) == 0)
            return model;
    }
    return nullptr;
}

// Walks the models in list order and lets each one's standards append to the same list, so the
// entries come out grouped by model, then by standard.
void TWClass_Torvid_Analyse_Models::AddBehaviours(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Torvid_Analyse_Model* model = Item(i))
            model->Torvid_Norms()->AddBehaviours(list);
    }
}

// True as soon as any standard of any model covers the type. Active flags are not considered, so
// an inactive standard counts too.
bool TWClass_Torvid_Analyse_Models::HasFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse_Norms* norms = Item(i) ? Item(i)->Torvid_Norms() : nullptr;
        for (qsizetype j = 0; norms && j < norms->Count(); ++j) {
            if (norms->Item(j) && norms->Item(j)->HasFoundationType(foundationTypeGUID))
                return true;
        }
    }
    return false;
}

// Walks models, standards and foundation types in list order. The foundation classes come from the
// configuration, so a node outside one has nothing to check against and returns an empty string.
QString TWClass_Torvid_Analyse_Models::GetFirstFoundationClassGUID() const
{
    const TWClass_Torvid_Config* config = TorvidConfigOf(this);
    if (!config)
        return QString();
    const TWClass_Torvid_FoundationClasses* classes = config->Torvid_FoundationClasses();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse_Norms* norms = Item(i) ? Item(i)->Torvid_Norms() : nullptr;
        for (qsizetype j = 0; norms && j < norms->Count(); ++j) {
            const TWClass_Torvid_Analyse_FD* types = norms->Item(j) ? norms->Item(j)->Foundations() : nullptr;
            for (qsizetype k = 0; types && k < types->Count(); ++k) {
                const TWClass_Torvid_Analyse_FD_Type* type = types->Item(k);
                // A type whose GUID the configuration does not know is skipped rather than ending
                // the search. If the standards name X, Y and Z and only Y and Z are known, the
                // class of Y is returned.
                if (type && classes->FoundFoundationType(type->FoundationTypeGUID()))
                    return classes->FoundFoundationClassGUID(type->FoundationTypeGUID());
            }
        }
    }
    return QString();
}

// The standard is searched only within the given model, so a standard that exists under another
// model gives false.
bool TWClass_Torvid_Analyse_Models::IsValidModelNorm(const QString& modelGUID, const QString& normGUID) const
{
    const TWClass_Torvid_Analyse_Model* model = FindModel(modelGUID);
    return model && model->Torvid_Norms()->FindNorm(normGUID);
}

bool TWClass_Torvid_Analyse_Models::IsValidForNormAndFoundation(const QString& modelGUID, const QString& normGUID,
                                                                QString& normName,
                                                                const QString& foundationTypeGUID) const
{
    // Set first so that the caller has something to show even when the lookup fails. With GUID
    // "g1" unknown, normName is "g1" and the result false; with "g1" found as "Norm A" but lacking
    // the foundation type, normName is "Norm A" and the result is still false.
    normName = normGUID;
    const TWClass_Torvid_Analyse_Model* model = FindModel(modelGUID);
    const TWClass_Torvid_Analyse_Norm* norm = model ? model->Torvid_Norms()->FindNorm(normGUID) : nullptr;
    if (!norm)
        return false;
    normName = norm->Name();
    return norm->HasFoundationType(foundationTypeGUID);
}

// --- Result types of a post-processing type ---------------------------------------------------------

void TWClass_Torvid_Analyse_ExeResultType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropResultAnalysisTypeGUID);
    InitProperty<TW_PropertyInt32>(PropMinSelectedResults);
    InitProperty<TW_PropertyInt32>(PropMaxSelectedResults);
}

// Takes the name from the referenced analysis in the enclosing list, so a renamed analysis shows
// at once. No list above, an empty or unknown GUID and an analysis without a name all lead to the
// localized text.
QString TWClass_Torvid_Analyse_ExeResultType::GetUserClassName() const
{
    const TWClass_Torvid_Analyses* list = TorvidAnalysesOf(this);
    const TWClass_Torvid_Analyse* analysis = list ? list->FindAnalysis(ResultAnalysisTypeGUID()) : nullptr;
    return TextOrLocalized(analysis ? analysis->Name() : QString(), 3469);
}

void TWClass_Torvid_Analyse_ExeResultType::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_Torvid_Analyse_ExeResultTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse_ExeResultType::StaticClass());
}

QString TWClass_Torvid_Analyse_ExeResultTypes::GetUserClassName() const
{
    return LocalizedString(5278);
}

void TWClass_Torvid_Analyse_ExeResultTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    Options(options, TWClass_Torvid_Analyse_ExeResultType::StaticClass(),
            TWClass_Torvid_Analyse_ExeResultType::PropResultAnalysisTypeGUID);
}

void TWClass_Torvid_Analyse_ExeResultTypes::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// --- Analysis types --------------------------------------------------------------------------------

void TWClass_Torvid_Analyse::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropExecuteApplication);
    // Models and ExeResultTypes are both created whatever the process type, so switching the type
    // needs no new children. The numbers 1 to 4 are the node positions: parameters, models, result
    // types, translations.
    InitBorlexClass<TWClass_Torvid_Analyse_Models>(PropModels, 2);
    InitBorlexClass<TWClass_InputPropertyRefs>(PropPropertyRefs, 1);
    InitProperty<TW_PropertyString>(PropExecuteApplicationVersion);
    InitBorlexClass<TWClass_Torvid_ParameterTranslations>(PropParameterTranslations, 4);
    if (InitProperty<TW_PropertyByte>(PropIsActive))
        SetIsActive(true);
    InitProperty<TW_PropertyString>(PropDefaultUserName);
    InitProperty<TW_PropertyString>(PropDependOnAnalysisGUID);
    InitProperty<TW_PropertyString>(PropXMLName);
    // The process type is kept as text, and the default is written through its setter so that it
    // is stored as the digit the getter reads.
    if (InitProperty<TW_PropertyString>(PropAnalysisProcessType))
        SetAnalysisProcessType(TAnalysisProcessType::ganltp_basic);
    InitBorlexClass<TWClass_Torvid_Analyse_ExeResultTypes>(PropExeResultTypes, 3);
}

// An added analysis gets a new GUID because result types, dependencies and references point to
// analyses by GUID, and FindAnalysis stops at the first match.
void TWClass_Torvid_Analyse::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_Analyse::GetUserClassName() const
{
    return TextOrLocalized(Name(), 3768);
}

void TWClass_Torvid_Analyse::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_Torvid_Analyse::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TreeViewUI_AddChildClass(PropertyRefs());
    // Only the branch that fits the process type is shown. The other child keeps its content and
    // reappears when the type is switched back.
    if (AnalysisProcessType() == TAnalysisProcessType::ganltp_basic)
        TreeViewUI_AddChildClass(Models());
    else
        TreeViewUI_AddChildClass(ExeResultTypes());
    TreeViewUI_AddChildClass(ParameterTranslations());
}

// The fallback is evaluated on each call, so without an XMLName the kernel name follows every
// rename. Standards differ here: they copy the name once in InitProperties.
QString TWClass_Torvid_Analyse::KernelName() const
{
    return XMLName().isEmpty() ? Name() : XMLName();
}

// Only "1", with or without surrounding blanks, means post-processing. Empty text, "0", "2" and
// "01" all read as basic, so an unknown value does not lead to an undefined enum value.
TAnalysisProcessType TWClass_Torvid_Analyse::AnalysisProcessType() const
{
    return GetPVString(PropAnalysisProcessType).trimmed() == u"1" ? TAnalysisProcessType::ganltp_postprocessing
                                                                  : TAnalysisProcessType::ganltp_basic;
}

void TWClass_Torvid_Analyse::SetAnalysisProcessType(TAnalysisProcessType value)
{
    // Stores the numeric enum value as text, "0" or "1". The enum numbers are therefore part of
    // the stored data and must not be renumbered.
    SetPVString(PropAnalysisProcessType, QString::number(static_cast<int>(value)));
}

TWClass_Torvid_Analyse_Models* TWClass_Torvid_Analyse::Models() const
{
    return ChildAs<TWClass_Torvid_Analyse_Models>(PropModels);
}

TWClass_InputPropertyRefs* TWClass_Torvid_Analyse::PropertyRefs() const
{
    return ChildAs<TWClass_InputPropertyRefs>(PropPropertyRefs);
}

TWClass_Torvid_ParameterTranslations* TWClass_Torvid_Analyse::ParameterTranslations() const
{
    return ChildAs<TWClass_Torvid_ParameterTranslations>(PropParameterTranslations);
}

TWClass_Torvid_Analyse_ExeResultTypes* TWClass_Torvid_Analyse::ExeResultTypes() const
{
    return ChildAs<TWClass_Torvid_Analyse_ExeResultTypes>(PropExeResultTypes);
}

QString TWClass_Torvid_Analyse::FinalExecuteApplication() const
{
    // Works on a local copy because replace changes the string in place; the stored path keeps its
    // placeholder and so stays valid when the program folder moves.
    QString path = ExecuteApplication();
    // The program folder brings its own trailing slash, so the placeholder is followed directly by
    // the next folder. With the folder "C:/Borlex/", "$%BorlexRoot$kernel/run.exe" becomes
    // "C:/Borlex/kernel/run.exe". A path without the placeholder comes back unchanged.
    return path.replace(QStringLiteral("$%BORLEXROOT$"), ProgramFolder(), Qt::CaseInsensitive);
}

void TWClass_Torvid_Analyses::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Analyse::StaticClass());
}

QString TWClass_Torvid_Analyses::GetUserClassName() const
{
    return LocalizedString(8567);
}

void TWClass_Torvid_Analyses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    Options(options, TWClass_Torvid_Analyse::StaticClass(), TWClass_Torvid_Analyse::PropName);
    // These two settings come after Options so that they replace what it filled in. The minimum of
    // 0 states that the list of analyses may be empty.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

void TWClass_Torvid_Analyses::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Analyse* TWClass_Torvid_Analyses::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Analyse>(this, index);
}

TWClass_Torvid_Analyse* TWClass_Torvid_Analyses::FindAnalysis(const QString& analysisGUID) const
{
    // An empty GUID ends the loop before the first item. Without that test, a reference that was
    // never set would match an analysis whose own GUID is empty.
    for (qsizetype i = 0; !analysisGUID.isEmpty() && i < Count(); ++i) {
        TWClass_Torvid_Analyse* analysis = Item(i);
        if (analysis && analysis->GUID() == analysisGUID)
            return analysis;
    }
    return nullptr;
}

void TWClass_Torvid_Analyses::GetActiveAnalysis(TBorlexStringList& list, TAnalysisProcessType processType) const
{
    // A named local, so that it lives until the method returns and spans all additions; an unnamed
    // temporary would be gone before the loop starts.
    TBorlexStringListUpdate update(list);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_Analyse* analysis = Item(i);
        // Both conditions must hold. The label comes from GetUserClassName, so an analysis without
        // a name still appears under the localized text.
        if (analysis && analysis->IsActive() && analysis->AnalysisProcessType() == processType)
            list.AddObject(analysis->GetUserClassName(), analysis);
    }
}

// Looks for the reverse of DependOnAnalysisGUID and finds direct dependants only: if B depends on
// A and C on B, asking for A gives B. Pass separate strings for the outputs, since they are
// cleared before analysisGUID is compared.
bool TWClass_Torvid_Analyses::IsDependedAnalysis(const QString& analysisGUID, QString& dependedGUID,
                                                 QString& dependedName) const
{
    dependedGUID.clear();
    dependedName.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse* analysis = Item(i);
        if (analysis && analysis->DependOnAnalysisGUID() == analysisGUID) {
            dependedGUID = analysis->GUID();
            dependedName = analysis->Name();
            return true;
        }
    }
    return false;
}

// --- Analysis references --------------------------------------------------------------------------

void TWClass_Torvid_AnalyseRef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropGUID);
    // Sequential is stored as 1 and written explicitly, because a value of 0 reads as
    // simultaneous.
    if (InitProperty<TW_PropertyByte>(PropModuleExecutionType))
        SetModuleExecutionType(TModuleExecutionType::met_Sequential);
}

// The fallback hangs on the lookup, not on the text: once the analysis is found, its name is
// returned as it stands. TempDisplayName is a plain member and not a property set up in
// InitProperties, so it shows only if some code has filled it.
QString TWClass_Torvid_AnalyseRef::GetUserClassName() const
{
    if (const TWClass_Torvid_Analyse* analysis = ReferencedAnalysis())
        return analysis->Name();
    return TextOrLocalized(TempDisplayName, 8953);
}

TModuleExecutionType TWClass_Torvid_AnalyseRef::ModuleExecutionType() const
{
    // Only 0 means simultaneous; any other byte, such as 1 or 7, reads as sequential, so the
    // result is always one of the two enum values.
    return GetPVByte(PropModuleExecutionType) == 0 ? TModuleExecutionType::met_Simultan
                                                   : TModuleExecutionType::met_Sequential;
}

void TWClass_Torvid_AnalyseRef::SetModuleExecutionType(TModuleExecutionType value)
{
    SetPVByte(PropModuleExecutionType, static_cast<uint8_t>(value));
}

// Resolved anew on each call, so callers see the current state of the list and must handle null:
// the reference may sit outside an analysis list, have no GUID, or name an analysis that is not in
// the list.
TWClass_Torvid_Analyse* TWClass_Torvid_AnalyseRef::ReferencedAnalysis() const
{
    const TWClass_Torvid_Analyses* list = TorvidAnalysesOf(this);
    return list ? list->FindAnalysis(GUID()) : nullptr;
}
