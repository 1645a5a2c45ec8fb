/*
 * Sets up the object-model classes that describe one model class: its own data, a collection of
 * numbered properties and a collection of references to child classes. Each InitProperties creates
 * the members under the idents from the header, after the base class has set up its own. The two
 * collection classes name the same item class when they load and when they report their options. A
 * child class is held as a reference with its names, not as a nested description.
 */
#include "shell/frames/TW_BorlexClassDescription.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_BorlexClassDescription, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_BorlexPropertyDescription, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_BorlexPropertyDescriptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_BorlexClassDescriptionRef, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_BorlexSubClassDescriptions, TW_Borlex)

namespace TWBorlexClassDescriptionDetail {

// Shared by both collections, which differ only in their item class. The options keep a pointer to
// itemClass, so the class object passed in has to outlive them.
void SetCollectionOptions(TCollectionOptions& options, const TW_MetaClass& itemClass)
{
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &itemClass;
    options.HintRes = 0;
    options.MinItemCount = 0;
}

} // namespace TWBorlexClassDescriptionDetail

void TWClass_BorlexClassDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropClassID);
    InitProperty<TW_PropertyString>(PropBorlexClassName);
    InitProperty<TW_PropertyString>(PropClassDescription);
    InitBorlexClass<TWClass_BorlexPropertyDescriptions>(PropBorlexPropertyDescriptions);
    InitBorlexClass<TWClass_BorlexSubClassDescriptions>(PropBorlexSubClassDescriptions);
}

TWClass_BorlexPropertyDescriptions* TWClass_BorlexClassDescription::BorlexPropertyDescriptions() const
{
    // The cast is unchecked and relies on InitProperties having created this ident with exactly
    // this class, so the two must change together.
    return static_cast<TWClass_BorlexPropertyDescriptions*>(GetChildObject(PropBorlexPropertyDescriptions));
}

TWClass_BorlexSubClassDescriptions* TWClass_BorlexClassDescription::BorlexSubClassDescriptions() const
{
    return static_cast<TWClass_BorlexSubClassDescriptions*>(GetChildObject(PropBorlexSubClassDescriptions));
}

void TWClass_BorlexPropertyDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropPropertyIndex);
    InitProperty<TW_PropertyString>(PropPropertyXMLID);
    InitProperty<TW_PropertyString>(PropPropertyStreamType);
    InitProperty<TW_PropertyString>(PropPropertyName);
    InitProperty<TW_PropertyString>(PropPropertyDescription);
    InitProperty<TW_PropertyString>(PropPropertyDefaultValue);
    InitProperty<TW_PropertyReal>(PropPropertyMin);
    InitProperty<TW_PropertyReal>(PropPropertyMax);
}

void TWClass_BorlexPropertyDescriptions::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class must stay the one that GetCollectionClassInfo reports below.
    LoadClassCollection(TWClass_BorlexPropertyDescription::StaticClass());
}

void TWClass_BorlexPropertyDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, and the call after it overwrites the four fields
    // that matter here.
    TW_Borlex::GetCollectionClassInfo(options);
    TWBorlexClassDescriptionDetail::SetCollectionOptions(options,
                                                         TWClass_BorlexPropertyDescription::StaticClass());
}

void TWClass_BorlexClassDescriptionRef::InitProperties()
{
    TW_Borlex::InitProperties();
    // The child's ident is a byte, like the property idents above, while PropClassID is an Int32.
    InitProperty<TW_PropertyByte>(PropClassIndex);
    InitProperty<TW_PropertyString>(PropWClassName);
    InitProperty<TW_PropertyString>(PropDisplayName);
}

void TWClass_BorlexSubClassDescriptions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexClassDescriptionRef::StaticClass());
}

void TWClass_BorlexSubClassDescriptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TWBorlexClassDescriptionDetail::SetCollectionOptions(options,
                                                         TWClass_BorlexClassDescriptionRef::StaticClass());
}
