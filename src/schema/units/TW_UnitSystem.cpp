/*
 * Models a unit system with a GUID, a translated name and a creator. The GUID is its identity: the
 * predefined check and the unit assignments are both looked up by it. Duplicating therefore has to
 * give the copy a new GUID and carry the assignments over to it.
 */
#include "schema/units/TW_UnitSystem.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Identifiers.h"
#include "schema/units/TW_UnitSystemAssignments.h"
#include "schema/units/TW_UnitSystems.h"

BORLEX_CLASS_IMPL(TWClass_UnitSystem, TW_Borlex)

namespace TWUnitSystemDetail {

// "Copy of" in the language; where the text table has no text for it, in English, else German.
QString CopyOfText(TResourceLanguage language)
{
    // The first text that is not empty wins. If all three are empty the result is empty too, and
    // the caller leaves the name unchanged.
    for (const TResourceLanguage candidate : {language, gstr_english, gstr_german}) {
        const QString text = ResourceStringInLanguage(2362, candidate);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

} // namespace TWUnitSystemDetail

void TWClass_UnitSystem::InitProperties()
{
    TW_Borlex::InitProperties();
    // A GUID is generated only when InitProperty returns true for the property.
    if (InitProperty<TW_PropertyString>(GUIDIdent))
        SetGUID(Ext_NewGUIDString());
    InitBorlexClass<TWClass_LocalizeStrings>(NameIdent);
    InitProperty<TW_PropertyString>(CreatedByIdent);
}

QString TWClass_UnitSystem::GetUserClassName() const
{
    return TextOrLocalized(CurrentName(), 8621);
}

void TWClass_UnitSystem::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    // The caller gets a default-constructed info whatever clipboard class is asked for, so nothing
    // left in it from before survives.
    info = TTW_ClipboardInfo();
}

bool TWClass_UnitSystem::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // Only the creator is checked, not the name. On success validInfo is left untouched.
    if (!CreatedBy().isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidEmpty = true;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = 7993;
    validInfo.ErrorMessage = LocalizedString(7993);
    return false;
}

void TWClass_UnitSystem::AfterUserDuplicateCollectionItem()
{
    TW_Borlex::AfterUserDuplicateCollectionItem();
    const QString newGuid = Ext_NewGUIDString();
    if (TWClass_LocalizeStrings* names = Name()) {
        for (qsizetype i = 0; i < names->Count(); ++i) {
            TW_Borlex* item = names->CollectionItemClass(i);
            if (!item || !item->InheritsFrom(TWClass_LocalizeString::StaticClass()))
                continue;
            auto* name = static_cast<TWClass_LocalizeString*>(item);
            const QString copyOf = TWUnitSystemDetail::CopyOfText(name->GetLanguage());
            // An empty translation stays empty instead of becoming a bare prefix. With the English
            // text "Copy of", the name "SI" becomes "Copy of SI".
            if (!name->GetContent().isEmpty() && !copyOf.isEmpty())
                name->SetContent(copyOf + u' ' + name->GetContent());
        }
    }
    // The order matters: GetGUID() must still return the old GUID here, as it is the source of the
    // assignments. After SetGUID both arguments would be the same.
    CopyUnitSystemAssignments(GetGUID(), newGuid);
    SetGUID(newGuid);
}

TWClass_LocalizeStrings* TWClass_UnitSystem::Name() const
{
    return ChildAs<TWClass_LocalizeStrings>(NameIdent);
}

QString TWClass_UnitSystem::CurrentName() const
{
    const TWClass_LocalizeStrings* names = Name();
    return names ? names->GetUIString(gstr_automatic) : QString();
}

bool TWClass_UnitSystem::IsPredefinedUnitSystem() const
{
    const TW_Borlex* parent = ParentBorlex();
    // Only a parent collection of unit systems can tell which GUIDs are predefined, so an object
    // standing elsewhere counts as not predefined.
    if (!parent || !parent->InheritsFrom(TWClass_UnitSystems::StaticClass()))
        return false;
    return static_cast<const TWClass_UnitSystems*>(parent)->IsPredefinedUnitSystem(GetGUID());
}

bool TWClass_UnitSystem::IsMapped() const
{
    // The answer depends on the GUID alone, so a copy counts as mapped only through assignments
    // stored under its own GUID.
    return UnitSystemHasAssignments(GetGUID());
}
