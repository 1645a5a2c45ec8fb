/*
 * Registers the stored properties of the settings objects used by the different kinds of transform
 * item, and supplies the code lists and the dictionary that some of them need at run time. The
 * Simple, Coord, ColorSEP3, GeneseSEP3 and TreeMatch settings hold a run-time code list beside
 * their properties; it comes into being on first request and AssignRuntime carries it over to a
 * copy. The Simple settings fill theirs in InitRuntimeTransformNodes from the configuration of the
 * template above them. The TreeMatch settings also resolve a dictionary in PrepareDictionary,
 * which has to succeed before FDictionary can be used; GetSameParent then searches such a
 * dictionary's tree for a node common to two codes.
 */
#include "export/xml/TW_XMLTransformSettings.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_Simple, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_Table, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_SingleLayerQuery, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_Macro, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_Coord, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_ColorSEP3, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_GeneseSEP3, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_WKTCoords, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_TreeMatch, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_SingleLayerQuerys, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TransformItem_SLQ, TW_Borlex)

namespace TWXMLTransformSettingsDetail {

// The first text takes the bare descriptor as its argument, the second the dictionary's name
// followed by the descriptor in brackets.
constexpr uint16_t TextDictionaryNotLoaded = 8506;
constexpr uint16_t TextDictionaryWithoutTree = 8507;

// One caption serves the settings objects of the different kinds; only the single layer conditions
// and their collection have captions of their own.
constexpr uint16_t TextTransformationSettings = 8492;
constexpr uint16_t TextSingleCondition = 5761;
constexpr uint16_t TextSingleConditions = 5762;

// The run-time code list of a settings object, made when first asked.
TWClass_XML_TransformNodes* RuntimeList(std::unique_ptr<TWClass_XML_TransformNodes>& list)
{
    // The accessors that call this are const, yet the list may have to be created here, so the
    // member passed in must be mutable. The settings object keeps ownership; callers get a
    // borrowed pointer.
    if (!list)
        list = TW_Borlex::CreateRoot<TWClass_XML_TransformNodes>();
    return list.get();
}

// The run-time code list below its settings in the editor's tree, when it has entries.
void ShowFilledList(TW_Borlex& settings, const std::unique_ptr<TWClass_XML_TransformNodes>& list)
{
    // Looks at the pointer itself instead of asking RuntimeNodes, because that call would create
    // an empty list merely by showing the tree.
    if (list && list->Count() > 0)
        settings.TreeViewUI_AddChildClass(list.get());
}

// A copy takes over the run-time code list of its source, when the source has one.
void CopyRuntimeList(std::unique_ptr<TWClass_XML_TransformNodes>& target,
                     const std::unique_ptr<TWClass_XML_TransformNodes>& source)
{
    // A source that never had a list leaves the target's list as it is, whereas a source with an
    // empty list still empties the target below.
    if (!source)
        return;
    // The old entries go first because the next call adds to the list: with 3 old entries and 5 in
    // the source the copy ends with 5, not 8.
    RuntimeList(target)->FreeAll();
    target->AddCollectionClassItems(source.get());
}

} // namespace TWXMLTransformSettingsDetail

void TWClass_XML_TransformItem_Simple::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceTable);
    InitProperty<TW_PropertyString>(PropMacroText);
    InitBorlexClass<TWClass_XML_TransformNodes>(PropInternalTransformNodes, 0);
    InitProperty<TW_PropertyByte>(PropItemListType);
    InitProperty<TW_PropertyString>(PropKeyListDescriptor);
    InitProperty<TW_PropertyString>(PropMacroCondition);
}

QString TWClass_XML_TransformItem_Simple::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_Table::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceTable);
    // Generator type 1 is the starting value. It is set only when InitProperty returns true;
    // otherwise the present value stays untouched.
    if (InitProperty<TW_PropertyByte>(PropGeneratorType))
        SetGeneratorType(1);
    InitProperty<TW_PropertyString>(PropGeneratorCondition);
    InitProperty<TW_PropertyByte>(PropSourceTableType);
}

QString TWClass_XML_TransformItem_Table::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_SingleLayerQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSingleCondition);
    InitProperty<TW_PropertyString>(PropDestKey);
}

QString TWClass_XML_TransformItem_SingleLayerQuery::GetUserClassName() const
{
    // The destination key, once entered, tells the conditions apart in the tree; until then the
    // general caption stands in for it.
    return DestKey().isEmpty() ? LocalizedString(TWXMLTransformSettingsDetail::TextSingleCondition)
                               : DestKey();
}

void TWClass_XML_TransformItem_SingleLayerQuerys::InitProperties()
{
    TW_Borlex::InitProperties();
    // Fixes the element class of the collection, so its items are single layer conditions.
    LoadClassCollection(TWClass_XML_TransformItem_SingleLayerQuery::StaticClass());
}

QString TWClass_XML_TransformItem_SingleLayerQuerys::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextSingleConditions);
}

void TWClass_XML_TransformItem_SLQ::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceField);
    InitBorlexClass<TWClass_XML_TransformItem_SingleLayerQuerys>(PropXML_TransformItem_SingleLayerQuerys, 1);
}

QString TWClass_XML_TransformItem_SLQ::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_Macro::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacroText);
    InitProperty<TW_PropertyString>(PropMacroCondition);
}

QString TWClass_XML_TransformItem_Macro::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_Coord::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacro_SourceEPSG);
    InitProperty<TW_PropertyString>(PropMacro_SourceCoordX);
    InitProperty<TW_PropertyString>(PropMacro_SourceCoordY);
    InitProperty<TW_PropertyString>(PropMacro_SourceCoordZ);
    InitProperty<TW_PropertyString>(PropMacro_DestEPSG);
    InitProperty<TW_PropertyString>(PropKeyListDescriptor);
    InitProperty<TW_PropertyByte>(PropZCoordOption);
}

QString TWClass_XML_TransformItem_Coord::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_ColorSEP3::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTarget);
    InitProperty<TW_PropertyString>(PropKeyListDescriptor);
}

QString TWClass_XML_TransformItem_ColorSEP3::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_GeneseSEP3::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropKeyListDescriptor);
}

QString TWClass_XML_TransformItem_GeneseSEP3::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_WKTCoords::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacroText);
}

QString TWClass_XML_TransformItem_WKTCoords::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

void TWClass_XML_TransformItem_TreeMatch::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacroText);
    // A comma is the starting separator, set under the same condition as the generator type of the
    // Table settings, so a separator already chosen is not overwritten.
    if (InitProperty<TW_PropertyString>(PropSeparator))
        SetSeparator(u","_s);
    InitProperty<TW_PropertyString>(PropDicDescriptor);
    InitProperty<TW_PropertyString>(PropKeyListDescriptor);
}

QString TWClass_XML_TransformItem_TreeMatch::GetUserClassName() const
{
    return LocalizedString(TWXMLTransformSettingsDetail::TextTransformationSettings);
}

TWClass_XML_TransformNodes* TWClass_XML_TransformItem_Simple::RuntimeNodes() const
{
    return TWXMLTransformSettingsDetail::RuntimeList(FRuntimeNodes);
}

void TWClass_XML_TransformItem_Simple::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The cast yields null for a null source or one of another class, and then only the base class
    // part has been carried over.
    if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_Simple*>(source))
        TWXMLTransformSettingsDetail::CopyRuntimeList(FRuntimeNodes, settings->FRuntimeNodes);
}

void TWClass_XML_TransformItem_Simple::TreeViewUI_CreateChildNodes()
{
    // List type 1 shows the run-time list, even while it is empty, and creates it if needed; every
    // other type shows the list stored in the properties.
    TreeViewUI_AddChildClass(ItemListType() == 1 ? RuntimeNodes() : InternalTransformNodes());
}

void TWClass_XML_TransformItem_Simple::InitRuntimeTransformNodes(bool raiseErrors)
{
    // Other list types use the entries stored with the settings, so there is nothing to fetch for
    // them.
    if (ItemListType() != 1)
        return;
    // Climbs the owners to the nearest template, since the code lists are configured there.
    // Settings that stand outside a template keep their run-time list unchanged and raise nothing
    // here.
    for (const TW_Borlex* up = ParentBorlex(); up; up = up->ParentBorlex()) {
        if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(up)) {
            if (const TWClass_XML_KeyListConfig* keys = document->KeyListConfig())
                keys->PrepareRuntimeNodes(*RuntimeNodes(), KeyListDescriptor(), raiseErrors);
            // The search ends at the first template found, even when it has no code-list
            // configuration.
            return;
        }
    }
}

void TWClass_XML_TransformItem_Coord::TreeViewUI_CreateChildNodes()
{
    TWXMLTransformSettingsDetail::ShowFilledList(*this, FRuntimeNodes);
}

TWClass_XML_TransformNodes* TWClass_XML_TransformItem_Coord::RuntimeNodes() const
{
    return TWXMLTransformSettingsDetail::RuntimeList(FRuntimeNodes);
}

void TWClass_XML_TransformItem_Coord::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_Coord*>(source))
        TWXMLTransformSettingsDetail::CopyRuntimeList(FRuntimeNodes, settings->FRuntimeNodes);
}

void TWClass_XML_TransformItem_ColorSEP3::TreeViewUI_CreateChildNodes()
{
    TWXMLTransformSettingsDetail::ShowFilledList(*this, FRuntimeNodes);
}

TWClass_XML_TransformNodes* TWClass_XML_TransformItem_ColorSEP3::RuntimeNodes() const
{
    return TWXMLTransformSettingsDetail::RuntimeList(FRuntimeNodes);
}

void TWClass_XML_TransformItem_ColorSEP3::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_ColorSEP3*>(source))
        TWXMLTransformSettingsDetail::CopyRuntimeList(FRuntimeNodes, settings->FRuntimeNodes);
}

void TWClass_XML_TransformItem_GeneseSEP3::TreeViewUI_CreateChildNodes()
{
    TWXMLTransformSettingsDetail::ShowFilledList(*this, FRuntimeNodes);
}

TWClass_XML_TransformNodes* TWClass_XML_TransformItem_GeneseSEP3::RuntimeNodes() const
{
    return TWXMLTransformSettingsDetail::RuntimeList(FRuntimeNodes);
}

void TWClass_XML_TransformItem_GeneseSEP3::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_GeneseSEP3*>(source))
        TWXMLTransformSettingsDetail::CopyRuntimeList(FRuntimeNodes, settings->FRuntimeNodes);
}

void TWClass_XML_TransformItem_TreeMatch::TreeViewUI_CreateChildNodes()
{
    TWXMLTransformSettingsDetail::ShowFilledList(*this, FRuntimeNodes);
}

TWClass_XML_TransformNodes* TWClass_XML_TransformItem_TreeMatch::RuntimeNodes() const
{
    return TWXMLTransformSettingsDetail::RuntimeList(FRuntimeNodes);
}

void TWClass_XML_TransformItem_TreeMatch::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_TreeMatch*>(source)) {
        // The copy refers to the same dictionary object as its source, so it need not be prepared
        // again; the entries of the code list, in contrast, go into a list of its own.
        FDictionary = settings->FDictionary;
        TWXMLTransformSettingsDetail::CopyRuntimeList(FRuntimeNodes, settings->FRuntimeNodes);
    }
}

// Finds the dictionary by its descriptor and remembers it. It never returns null: a dictionary
// that is missing or has no tree ends in an EBorlexError.
const TWClass_Dictionary* TWClass_XML_TransformItem_TreeMatch::PrepareDictionary() const
{
    using namespace TWXMLTransformSettingsDetail;
    // Cleared before anything can throw, so a failed attempt does not leave the dictionary of an
    // earlier call in place.
    FDictionary = nullptr;
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    TWClass_Dictionary* dictionary = nullptr;
    // Without a registration or a descriptor the pointer stays null and the error for a dictionary
    // that is not loaded follows.
    if (registration && !DicDescriptor().isEmpty()) {
        dictionary = registration->GetDictionaryByDescriptor(DicDescriptor());
        // Loads only what the registration does not hold yet. The dictionary is not unloaded here,
        // because FDictionary goes on pointing to it.
        if (!dictionary)
            dictionary = registration->TryLoadDictionary(DicDescriptor(), nullptr);
    }
    if (!dictionary)
        throw EBorlexError::CreateResFmt(TextDictionaryNotLoaded, {DicDescriptor()});
    // The comparison of codes needs their parent nodes, so a flat dictionary is refused here with
    // a message instead of giving empty results later.
    if (!dictionary->TREE_HasTree())
        throw EBorlexError::CreateResFmt(
            TextDictionaryWithoutTree,
            {QString(dictionary->GetUserClassName() + u" ["_s + DicDescriptor() + u"]"_s)});
    // Stored only after both checks, so a dictionary set by this method has a tree.
    FDictionary = dictionary;
    return dictionary;
}

// Appends the complete entry line of every dictionary that has a tree; what the list held before
// stays in it. Testing a dictionary may mean loading it for a moment.
void TWClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(QStringList& list)
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration)
        return;
    TBorlexStringList entries;
    registration->GetDictionaryNameDescList(entries);
    for (int i = 0; i < entries.Count(); ++i) {
        const QString& line = entries[i];
        // The last pair of brackets holds the descriptor, so a name may contain brackets too:
        // "Rocks [old] [ROCK]" has open at 12 and close at 17, which gives the 4 characters
        // "ROCK".
        const qsizetype open = line.lastIndexOf(u'[');
        const qsizetype close = line.lastIndexOf(u']');
        // Skips lines without a "[" and those whose last "]" is missing or stands before the last
        // "[".
        if (open < 0 || close < open)
            continue;
        const QString descriptor = line.mid(open + 1, close - open - 1);
        // A dictionary that is already loaded is tested in place and must stay loaded, as other
        // code may be using it; the continue keeps it away from the unloading below.
        if (const TWClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(descriptor)) {
            if (loaded->TREE_HasTree())
                list.append(line);
            continue;
        }
        // A dictionary that cannot be read is not offered.
        const TWClass_Dictionary* tested = registration->TryLoadDictionary(descriptor, nullptr);
        if (tested && tested->TREE_HasTree())
            list.append(line);
        // Undoes the load made for the test, with or without a tree. It has to follow the tree
        // test, which still needs the loaded object.
        if (tested)
            registration->UnLoadDictionary(descriptor);
    }
}

// Collects the names above each of the first two codes and returns the first name of the first
// code's list that the second list also contains. With "A1, A, Root" and "A2, A, Root" the result
// is "A". Further codes in the list have no influence.
QString TWClass_XML_TransformItem_TreeMatch::GetSameParent(const TWClass_Dictionary& dictionary,
                                                           const QStringList& codes)
{
    if (codes.size() < 2)
        return QString();
    const TWClass_DictionaryTreeNode* first = dictionary.TREE_GetTreeNodeByCodeNode(codes.at(0));
    const TWClass_DictionaryTreeNode* second = dictionary.TREE_GetTreeNodeByCodeNode(codes.at(1));
    // A code that the tree does not know gives an empty result, not an error.
    if (!first || !second)
        return QString();
    QStringList above;
    first->GetParentNodeNameList(above);
    QStringList otherAbove;
    second->GetParentNodeNameList(otherAbove);
    // The order of the first code's list decides which common name wins, so this relies on
    // GetParentNodeNameList running from the nearest parent upwards. Names are compared exactly,
    // including upper and lower case.
    for (const QString& name : above)
        if (otherAbove.contains(name))
            return name;
    return QString();
}
