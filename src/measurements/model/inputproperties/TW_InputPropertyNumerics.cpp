/*
 * Keeps a collection of numeric definitions, tells the collection frame which buttons to offer and
 * builds the tree nodes. Typed access to the items goes through Definition, which the tree code
 * uses as well. The tree code also looks at the direct parent, because the main definition is held
 * by the input property and not by this collection.
 */
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyNumerics, TW_Borlex)

void TWClass_InputPropertyNumerics::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertyNumeric::StaticClass());
}

void TWClass_InputPropertyNumerics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertyNumeric::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet |
                                    TCollectionFrameOption::tcfb_DisableMultiSelect |
                                    TCollectionFrameOption::tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_InputPropertyNumerics::GetUserClassName() const
{
    return LocalizedString(3444);
}

void TWClass_InputPropertyNumerics::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // Replaces whatever the caller passed in with a default-constructed info, for every clipboard
    // class and without asking the base class.
    info = TTW_ClipboardInfo();
}

void TWClass_InputPropertyNumerics::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    const TW_Borlex* parent = ParentBorlex();
    // The type test must come before the static cast. With another parent, or none, the main
    // definition is left out and the loop below still adds the items.
    if (parent && parent->InheritsFrom(TWClass_InputProperty::StaticClass()))
        TreeViewUI_AddChildClass(static_cast<const TWClass_InputProperty*>(parent)->NumericDefinitions());
    for (qsizetype i = 0; i < Count(); ++i)
        TreeViewUI_AddChildClass(Definition(i));
}

TWClass_InputPropertyNumeric* TWClass_InputPropertyNumerics::Definition(qsizetype index) const
{
    // The range is tested before the access: with 3 items, index -1 or 3 gives null. An item of
    // another class gives null too, so callers have to test the result.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertyNumeric::StaticClass())
               ? static_cast<TWClass_InputPropertyNumeric*>(item)
               : nullptr;
}
