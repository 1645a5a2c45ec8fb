/*
 * Keeps one mask entry as stored properties and derives its kind and localized names from them.
 * The language id is not stored here: it is looked up through the enclosing registration by
 * descriptor, turned into a resource language, and passed to the per-language strings. The
 * localized names therefore depend on where the item sits in the object tree. Without strings, the
 * default name stands in.
 */
#include "editor/masks/TW_InputMaskRegistrationItem.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"

#include <array>

BORLEX_CLASS_IMPL(TWClass_InputMaskRegistrationItem, TW_Borlex)

namespace TWInputMaskRegistrationItemDetail {

// The names of the kinds in ordinal order; the search-and-replace kind has none.
constexpr std::array<uint16_t, 11> MaskTypeTexts{2142, 2164, 2656, 2171, 2762, 2155,
                                                 2298, 1136, 1980, 1981, 2857};

} // namespace TWInputMaskRegistrationItemDetail

void TWClass_InputMaskRegistrationItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    // The general-data kind is written only when InitProperty returns true; otherwise the
    // property's value is left alone.
    if (InitProperty<TW_PropertyByte>(PropMaskType))
        SetMaskType(gmaskt_GeneralData);
    InitProperty<TW_PropertyByte>(PropIsPrimaryMask);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

// Sorting uses the default name, so the order does not change with the user's language.
TWVariant TWClass_InputMaskRegistrationItem::GetSortValue() const
{
    return TWVariant(DisplayNameCLDefault());
}

// Resets info to its default state whatever class is asked about, so nothing the caller had put in
// it survives.
void TWClass_InputMaskRegistrationItem::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                         TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// The lookup runs anew on each call, so a changed descriptor is honoured the next time. The cast
// relies on GetParentClass having been asked for exactly that class.
int32_t TWClass_InputMaskRegistrationItem::GetLanguageID() const
{
    const TW_Borlex* parent = GetParentClass(TWClass_InputMaskRegistration::StaticClass());
    return parent ? static_cast<const TWClass_InputMaskRegistration*>(parent)->FindMaskTranslationID(
                        Descriptor())
                  : -1;
}

int32_t TWClass_InputMaskRegistrationItem::HiddenResourceLanguage() const
{
    return TranslationTypeResourceLanguage(GetLanguageID());
}

void TWClass_InputMaskRegistrationItem::TreeViewUI_CreateChildNodes()
{
    if (TreeViewUI_HasConnection() && DisplayName_LocalizeStrings())
        TreeViewUI_AddChildNode(DisplayName_LocalizeStrings());
}

TBorlexMaskType TWClass_InputMaskRegistrationItem::MaskType() const
{
    const uint8_t value = GetPVByte(PropMaskType);
    // Checks the raw byte before the cast: a stored 255 lies past the last kind and reads as
    // general data, while the stored byte itself stays unchanged.
    return value <= gmaskt_SearchAndReplace ? static_cast<TBorlexMaskType>(value) : gmaskt_GeneralData;
}

TWClass_LocalizeStrings* TWClass_InputMaskRegistrationItem::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

QString TWClass_InputMaskRegistrationItem::DisplayNameIPLocalized() const
{
    // The strings child may be null, so it is tested before use.
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    const auto language = static_cast<TResourceLanguage>(HiddenResourceLanguage());
    return strings ? strings->BuildIPString(language, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_InputMaskRegistrationItem::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    const auto language = static_cast<TResourceLanguage>(HiddenResourceLanguage());
    return strings ? strings->BuildUIString(language, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_InputMaskRegistrationItem::MaskTypeDisplayName(TBorlexMaskType type)
{
    using TWInputMaskRegistrationItemDetail::MaskTypeTexts;
    // The table has 11 texts, so kinds 0 to 10 have a name and 11 or above gives an empty string
    // instead of reading past the end.
    return type < MaskTypeTexts.size() ? LocalizedString(MaskTypeTexts[type]) : QString();
}
