/*
 * Holds an ordered list of input-property definitions and finds them by position or GUID. Lookups
 * go through Property, which checks both range and class, so callers get null instead of a wrongly
 * cast item. The position from IndexOfGUID also serves as the position that
 * TWClass_InputPropertiesValues hands to its values.
 */
#include "measurements/model/inputproperties/TW_InputProperties.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"

BORLEX_CLASS_IMPL(TWClass_InputProperties, TW_Borlex)

void TWClass_InputProperties::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputProperty::StaticClass());
}

void TWClass_InputProperties::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so that the settings below override its defaults.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputProperty::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons |
                                    TCollectionFrameOption::tcfb_hideworkbutton | TCollectionFrameOption::tcfb_SearchPanel;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
    // The short name is the formula token and the table field of the value: two may not share it.
    options.CheckUniqueProperty = TWClass_InputProperty::PropMacroName;
}

void TWClass_InputProperties::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // The base class is not called: the caller's info is reset to its default state, whatever it
    // held before.
    info = TTW_ClipboardInfo();
}

void TWClass_InputProperties::PrepareUnitFieldDef()
{
    // TWClass_InputPropertiesValues copies the unit of these field definitions into its table
    // fields, so the units should be prepared before a table is built.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_InputProperty* property = Property(i))
            property->InitializeFieldDefUnit();
    }
}

QString TWClass_InputProperties::GetUserClassName() const
{
    return LocalizedString(2235);
}

TWClass_InputProperty* TWClass_InputProperties::Property(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputProperty::StaticClass())
               ? static_cast<TWClass_InputProperty*>(item)
               : nullptr;
}

TWClass_InputProperty* TWClass_InputProperties::FindPropertyByGUID(const QString& guid) const
{
    const qsizetype index = IndexOfGUID(guid);
    return index < 0 ? nullptr : Property(index);
}

qsizetype TWClass_InputProperties::IndexOfGUID(const QString& guid) const
{
    // Without this test an empty GUID would match the first property that has no GUID itself.
    if (guid.isEmpty())
        return -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputProperty* property = Property(i);
        // The position counts all items, including those for which Property gives null, so it can
        // be passed straight back to Property.
        if (property && property->PropertyGUID().compare(guid, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
