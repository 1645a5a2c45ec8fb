/*
 * Builds an object type from stored properties and child lists and adds what exists only at run
 * time: the mask reference, the data-sequence holder, the calculated variables and the input
 * category in force. InitProperties creates the children under their property numbers; the getters
 * fetch them by the same numbers, and their callers check for null. The language of the texts
 * comes from the parent definitions through GetLanguageID. Adding and deleting the calculated
 * variables work from one shared table, so both sides agree on type and value.
 */
#include "schema/objecttypes/TW_ObjectType.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectType, TW_Borlex)

namespace TWObjectTypeDetail {

constexpr uint16_t ObjectTypeDefinitionsClassNumber = 951;
constexpr uint16_t ObjectTypeDefinitionsHolderClassNumber = 1256;

// How the display name of a run-time variable is built from its texts.
enum RuntimeVarName : uint8_t
{
    rvn_Joined,     // the texts joined by " - "
    rvn_Bracketed,  // first text + " (" + second text + ")"
    rvn_Descriptor, // the descriptor itself
};

// One calculated variable. Type and Value together are its key: DeleteRuntimeObjectTypeVars
// removes it by this pair alone. If a pair is changed or dropped here, variables already added
// under the old pair are no longer found by the table.
struct RuntimeVar
{
    int32_t Type;
    int32_t Value;
    const char16_t* Descriptor;
    RuntimeVarName Name;
    // Text numbers for the display name. Slots left out of an entry are zero, which DisplayNameOf
    // takes as no text when it joins them.
    std::array<uint16_t, 4> Texts;
    // Added only to layer-description standard object types, and only where the object type has
    // no variable of its own with this type and value.
    bool LayerQuery = false;
};

// In the order they are added. The last one, the portal's time-axis tag, follows separately.
constexpr RuntimeVar RuntimeVars[] = {
    {3, 40, u"CLISTGRP", rvn_Joined, {6955}},
    {3, 41, u"CLIST", rvn_Joined, {6954}},
    {1, 46, u"LBEGA", rvn_Bracketed, {5822, 5819}},
    {1, 47, u"LENDA", rvn_Bracketed, {5824, 5819}},
    {1, 48, u"LBEGAABS", rvn_Bracketed, {5825, 5819}},
    {1, 49, u"LENDAABS", rvn_Bracketed, {5826, 5819}},
    {4, 42, u"IBEGA", rvn_Bracketed, {5822, 5819}},
    {4, 43, u"IENDA", rvn_Bracketed, {5824, 5819}},
    {4, 44, u"IBEGAABS", rvn_Bracketed, {5825, 5819}},
    {4, 45, u"IENDAABS", rvn_Bracketed, {5826, 5819}},
    {12, 50, u"WBEGA", rvn_Bracketed, {5822, 5819}},
    {12, 51, u"WENDA", rvn_Bracketed, {5824, 5819}},
    {12, 52, u"WBEGAABS", rvn_Bracketed, {5825, 5819}},
    {12, 53, u"WENDAABS", rvn_Bracketed, {5826, 5819}},
    {1, 36, u"WLQ_LID", rvn_Joined, {4560}, true},
    {1, 37, u"WLQ_LNAM", rvn_Joined, {4561}, true},
    {1, 38, u"WLQ_CRES", rvn_Joined, {4562}, true},
    {3, 54, u"INVID", rvn_Joined, {5899}},
    {3, 62, u"PRJ_ID", rvn_Descriptor, {}},
    {3, 63, u"LOCID", rvn_Descriptor, {}},
    {3, 64, u"SelectedWOMObject", rvn_Joined, {1786}},
    {3, 69, u"OBJECTCOUNT", rvn_Joined, {4133}},
    {3, 70, u"GenerateGUID", rvn_Joined, {8435}},
    {3, 71, u"SiteplanScale", rvn_Joined, {2397, 1120}},
    {3, 72, u"SectionHorizontalScale", rvn_Joined, {2382, 3239}},
    {3, 73, u"SectionVerticalScale", rvn_Joined, {2382, 3573}},
    {3, 74, u"Distance", rvn_Joined, {2382, 8838}},
    {3, 78, u"ObjectDistance", rvn_Joined, {2382, 3202}},
    {3, 75, u"ObjectType", rvn_Joined, {2516}},
    {3, 76, u"BoreholeVersion", rvn_Joined, {1422}},
    {3, 77, u"WellVersion", rvn_Joined, {1437}},
    {3, 55, u"QS_TIMELINE_START", rvn_Joined, {5940, 3397, 3393}},
    {3, 56, u"QS_TIMELINE_END", rvn_Joined, {5940, 3397, 3396}},
    {3, 65, u"QS_TIMELINE_STARTWEEK", rvn_Joined, {5940, 3397, 3393, 2229}},
    {3, 66, u"QS_TIMELINE_ENDWEEK", rvn_Joined, {5940, 3397, 3396, 2229}},
    {3, 57, u"QS_TIMELINE_STARTMONTH", rvn_Joined, {5940, 3397, 3393, 6585}},
    {3, 58, u"QS_TIMELINE_ENDMONTH", rvn_Joined, {5940, 3397, 3396, 6585}},
    {3, 59, u"QS_TIMELINE_STARTYEAR", rvn_Joined, {5940, 3397, 3393, 3496}},
    {3, 60, u"QS_TIMELINE_ENDYEAR", rvn_Joined, {5940, 3397, 3396, 3496}},
};

// Its value 61 lies outside the type 26 values 54 to 56 that AddRuntimeObjectTypeVars deletes just
// before adding it.
constexpr RuntimeVar PortalTimeAxisVar = {26, 61, u"PORTAL_TIMEAXIS_TICKDATETIME", rvn_Joined, {5947, 1034}};

// Earlier versions added these; they go with the others.
constexpr std::pair<int32_t, int32_t> ObsoleteRuntimeVars[] = {
    {3, 67}, {3, 68}, {26, 54}, {26, 55}, {26, 56}};

QString DisplayNameOf(const RuntimeVar& var)
{
    // PRJ_ID and LOCID have no texts, so joining them would give an empty name.
    if (var.Name == rvn_Descriptor)
        return QString::fromUtf16(var.Descriptor);
    // Both texts are read without a test for zero, so a bracketed entry must fill the first two
    // slots. LBEGA gives text 5822 followed by text 5819 in brackets.
    if (var.Name == rvn_Bracketed)
        return LocalizedString(var.Texts[0]) + u" ("_s + LocalizedString(var.Texts[1]) + u')';
    QStringList parts;
    for (const uint16_t text : var.Texts) {
        // QS_TIMELINE_START fills three slots, {5940, 3397, 3393, 0}. Skipping the zero gives
        // three parts and no trailing separator.
        if (text != 0)
            parts.append(LocalizedString(text));
    }
    return parts.join(u" - "_s);
}

// The position of a caption is the bit number in TObjectTypeOption: index 2 belongs to
// otopt_CanCreate. A new option needs its caption at the matching place, or the captions after it
// name the wrong bits.
constexpr const char16_t* OptionCaptions[] = {
    u"Borlex-Systemobjektart (kann nicht verändert werden)",
    u"SEP-kompatible Objektart, darf importiert werden",
    u"Objektart wird beim 'Anlegen' angezeigt",
    u"Objektart verlangt Verknüpfung zu anderen",
    u"Objektart erlaubt Erstellung von Standardmessprogrammen",
    u"Attributierung von Grafikelementen",
    u"Dynamische Einheiten",
    u"Dokumentbeschreibung",
};

// Walks the links depth first, with the list serving both as the result and as the record of what
// was visited. The starting object type is not entered by itself: if A links to B and B links back
// to A, an empty list becomes B, A, and the walk ends because B is already listed.
void AddLinkedObjectTypes(const TWClass_ObjectType& objectType, const TWClass_ObjectTypes& objectTypes,
                          QStringList& list)
{
    const TWClass_StringList* links = objectType.LinkedObjectTypes();
    if (!links)
        return;
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const QString descriptor = links->GetString(i);
        // Ignoring case, as object types are found: a link spelt otherwise must not start a cycle.
        if (std::any_of(list.cbegin(), list.cend(),
                        [&descriptor](const QString& listed) { return Ext_SameTextAZ(listed, descriptor); }))
            continue;
        const TWClass_ObjectType* linked = objectTypes.ObjectTypeByDescriptor(descriptor);
        // A link to an object type that is not in objectTypes is left out, and the walk goes on
        // with the next link.
        if (!linked)
            continue;
        // Must come before the recursion, since a cycle is stopped only by finding the descriptor
        // in the list. The object type's own spelling is listed, not that of the link.
        list.append(linked->Descriptor());
        AddLinkedObjectTypes(*linked, objectTypes, list);
    }
}

} // namespace TWObjectTypeDetail

TWClass_ObjectType::TWClass_ObjectType() = default;

// Defined here, where the classes held by the unique_ptr members are complete; the header only
// declares them, and deleting them there would not compile.
TWClass_ObjectType::~TWClass_ObjectType() = default;

void TWClass_ObjectType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitBorlexClass<TWClass_StringList>(PropTableNames);
    InitBorlexClass<TWClass_ObjectTypeVars>(PropObjectTypeVars);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
    InitBorlexClass<TWClass_ObjectTypeInputCategories>(PropInputCategories);
    InitBorlexClass<TWClass_StringList>(PropObjectTypeDictionaries);
    InitBorlexClass<TWClass_StringList>(PropLinkedObjectTypes);
    // The default is set only when InitProperty returns true, so a version already present is not
    // overwritten.
    if (InitProperty<TW_PropertyString>(PropVersionStr))
        SetVersionStr(u"1.0.0"_s);
    InitBorlexClass<TWClass_ObjectTypeVersionOptionSets>(PropObjectTypeVersionOptionSets);
}

void TWClass_ObjectType::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FDICSIGNLoaded = false;
    FCurrentInputCategory.clear();
    FSystemInputCategory = false;
    // CreateRuntime returns a pointer to the base class, so ownership is released, cast and taken
    // over by the member. Passing this object as parent is what lets the mask reference find its
    // owner through ParentBorlex.
    FInputMasksRef.reset(static_cast<TWClass_InputMasksRef*>(
        CreateRuntime(TWClass_InputMasksRef::StaticClass(), this).release()));
    FDataSequenceTypesHolder.reset(static_cast<TWClass_DataSequenceTypesHolder*>(
        CreateRuntime(TWClass_DataSequenceTypesHolder::StaticClass(), this).release()));
}

void TWClass_ObjectType::DoneRuntimeFields()
{
    // Both objects have this one as their parent, so they are destroyed in reverse order of
    // creation before the base class clears its own run-time state.
    FDataSequenceTypesHolder.reset();
    FInputMasksRef.reset();
    TW_Borlex::DoneRuntimeFields();
}

int32_t TWClass_ObjectType::GetLanguageID() const
{
    const TW_Borlex* parent = GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass());
    // The translation type is looked up by descriptor, so an object type needs its descriptor and
    // its place below the definitions before its language can be determined.
    return parent ? static_cast<const TWClass_ObjectTypeDefinitions*>(parent)->FindObjectTypeTranslationID(
                        Descriptor())
                  : -1;
}

void TWClass_ObjectType::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    // The class asked for is ignored and the caller's info is overwritten with a default one, so
    // nothing set in it beforehand survives.
    info = TTW_ClipboardInfo();
}

void TWClass_ObjectType::TreeViewUI_CreateChildNodes()
{
    if (!HasAsParent(TWObjectTypeDetail::ObjectTypeDefinitionsHolderClassNumber))
        return;
    // The casts give the list one common element type, as the children are of different classes.
    // The order here is the order of the nodes, and missing children are skipped.
    for (TW_Borlex* child :
         {static_cast<TW_Borlex*>(DisplayName_LocalizeStrings()), static_cast<TW_Borlex*>(ObjectTypeVars()),
          static_cast<TW_Borlex*>(TableNames()), static_cast<TW_Borlex*>(InputMasksRef())}) {
        if (child)
            TreeViewUI_AddChildNode(child);
    }
    for (TW_Borlex* child : {static_cast<TW_Borlex*>(InputCategories()),
                             static_cast<TW_Borlex*>(ObjectTypeVersionOptionSets())}) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}

TWClass_StringList* TWClass_ObjectType::TableNames() const
{
    return ChildAs<TWClass_StringList>(PropTableNames);
}

TWClass_ObjectTypeVars* TWClass_ObjectType::ObjectTypeVars() const
{
    return ChildAs<TWClass_ObjectTypeVars>(PropObjectTypeVars);
}

TWClass_LocalizeStrings* TWClass_ObjectType::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TWClass_ObjectTypeInputCategories* TWClass_ObjectType::InputCategories() const
{
    return ChildAs<TWClass_ObjectTypeInputCategories>(PropInputCategories);
}

TWClass_StringList* TWClass_ObjectType::ObjectTypeDictionaries() const
{
    return ChildAs<TWClass_StringList>(PropObjectTypeDictionaries);
}

TWClass_StringList* TWClass_ObjectType::LinkedObjectTypes() const
{
    return ChildAs<TWClass_StringList>(PropLinkedObjectTypes);
}

TWClass_ObjectTypeVersionOptionSets* TWClass_ObjectType::ObjectTypeVersionOptionSets() const
{
    return ChildAs<TWClass_ObjectTypeVersionOptionSets>(PropObjectTypeVersionOptionSets);
}

TResourceLanguage TWClass_ObjectType::ResourceLanguage() const
{
    // Without parent definitions this passes on the -1 of GetLanguageID, so
    // TranslationTypeResourceLanguage has to cope with that value.
    return TranslationTypeResourceLanguage(GetLanguageID());
}

QString TWClass_ObjectType::DisplayNameIPLocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    // The default name is handed over as the text to fall back on; without a translation list it
    // is returned directly.
    return strings ? strings->BuildIPString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_ObjectType::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildUIString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_ObjectType::CurrentInputCategoryName() const
{
    const TWClass_ObjectTypeInputCategories* categories = InputCategories();
    const TWClass_ObjectTypeInputCategory* category =
        categories ? categories->CategoryByCode(FCurrentInputCategory) : nullptr;
    return category ? category->CategoryName() : QString();
}

void TWClass_ObjectType::GetOptionList(QStringList& list)
{
    list.clear();
    for (const char16_t* caption : TWObjectTypeDetail::OptionCaptions)
        list.append(QString::fromUtf16(caption));
}

// Adds the table entries in order, then the portal's time axis. Names are built from
// LocalizedString at the time of the call, so they stay in the language then in force until the
// variables are added again.
void TWClass_ObjectType::AddRuntimeObjectTypeVars()
{
    using namespace TWObjectTypeDetail;
    TWClass_ObjectTypeVars* vars = ObjectTypeVars();
    if (!vars)
        return;
    const bool layerStandard = IsLayerStandardObjectType(Descriptor());
    for (const RuntimeVar& var : RuntimeVars) {
        // The object type's own variable wins over the calculated layer query with the same type
        // and value. The search is made only for layer-description standard types; the other
        // entries are added without it.
        if (var.LayerQuery && (!layerStandard || vars->FindObjectTypeVar(var.Type, var.Value)))
            continue;
        vars->AddRuntimeObjectTypeVar(var.Type, var.Value, DisplayNameOf(var),
                                      QString::fromUtf16(var.Descriptor));
    }
    // Clears type 26 only. The type 3 variables with the values 54 to 56, INVID and the first two
    // QS_TIMELINE entries, were added just above and stay, because deletion goes by type and value
    // together.
    for (const int32_t value : {54, 55, 56})
        vars->DeleteObjectTypeVar(26, value);
    vars->AddRuntimeObjectTypeVar(PortalTimeAxisVar.Type, PortalTimeAxisVar.Value,
                                  DisplayNameOf(PortalTimeAxisVar),
                                  QString::fromUtf16(PortalTimeAxisVar.Descriptor));
}

void TWClass_ObjectType::DeleteRuntimeObjectTypeVars()
{
    using namespace TWObjectTypeDetail;
    TWClass_ObjectTypeVars* vars = ObjectTypeVars();
    if (!vars)
        return;
    // Goes through the whole table, including layer queries that may not have been added to this
    // object type, so deleting must accept a pair that is not there.
    for (const RuntimeVar& var : RuntimeVars)
        vars->DeleteObjectTypeVar(var.Type, var.Value);
    vars->DeleteObjectTypeVar(PortalTimeAxisVar.Type, PortalTimeAxisVar.Value);
    for (const auto& [type, value] : ObsoleteRuntimeVars)
        vars->DeleteObjectTypeVar(type, value);
}

void TWClass_ObjectType::LoadDataSequenceTypes()
{
    // The holder exists only between InitRuntimeFields and DoneRuntimeFields; outside that span
    // the call does nothing.
    if (FDataSequenceTypesHolder)
        FDataSequenceTypesHolder->LoadByObjecttypeDesc(Descriptor());
}

void TWClass_ObjectType::GetLinkedObjectTypesRecursive(const TWClass_ObjectTypes* objectTypes,
                                                       QStringList& list) const
{
    // The list is not cleared. Descriptors already in it count as visited, so neither they nor
    // their links are followed again, and one list can collect the links of several object types.
    if (objectTypes)
        TWObjectTypeDetail::AddLinkedObjectTypes(*this, *objectTypes, list);
}

void TWClass_ObjectType::GetLinkedObjectTypesRecursive(QStringList& list) const
{
    // The object types are read as child 1 of the parent definitions. Without such a parent the
    // null pointer makes the other overload leave the list as it is.
    const TW_Borlex* definitions = GetParentClass(TWObjectTypeDetail::ObjectTypeDefinitionsClassNumber);
    GetLinkedObjectTypesRecursive(definitions ? definitions->ChildAs<TWClass_ObjectTypes>(1) : nullptr, list);
}

bool TWClass_ObjectType::VersionIsLower(const QString& version) const
{
    // The own version is the first operand, so cv_lower means that this object type is older than
    // the given version; equal versions give false.
    return TWClass_ObjectTypeVersionOptionSets::CompareVersionStr(VersionStr(), version) == cv_lower;
}

void TWClass_ObjectType::InitalizeInputCategory(
    const TWClass_BorlexConfigInputCategories* configInputCategories)
{
    const TWClass_ObjectTypeInputCategories* categories = InputCategories();
    // Returns before the reset below, so a category set earlier stays in force on an object type
    // without categories.
    if (!categories || categories->Count() == 0)
        return;
    // Both fields are reset first, so a repeated call leaves nothing of an earlier choice when
    // neither source names a usable code.
    FCurrentInputCategory.clear();
    FSystemInputCategory = false;
    const QString descriptor = Descriptor();
    if (configInputCategories) {
        const QString code = configInputCategories->ObjectTypeInputCategory(descriptor);
        // A code the object type does not have is ignored rather than taken over: if the INI file
        // names "X" and only "A" and "B" exist, the registry is asked next.
        if (!code.isEmpty() && categories->HasCategoryCode(code)) {
            FCurrentInputCategory = code;
            // Marks the choice as fixed. The registry path below leaves the flag false, which is
            // how the user's own choice can be told apart.
            FSystemInputCategory = true;
            return;
        }
    }
    const QString code = ExtReg_ReadString(QString(), u"InputCategories"_s, descriptor, QString());
    // An unknown code, for example of a category that has since been removed, leaves the current
    // category empty.
    if (!code.isEmpty() && categories->HasCategoryCode(code))
        FCurrentInputCategory = code;
}
