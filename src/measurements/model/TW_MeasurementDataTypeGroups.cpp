/*
 * Describes the collection of groups below a data type: which class its items have, how the list
 * may be edited and how an item is reached by index. InitProperties loads the collection for the
 * same class that GetCollectionClassInfo reports as CollectionClass, and the two have to stay in
 * step. OwningDataType supplies the data type whose description type, together with the
 * system-edit state of the configuration, decides which buttons the list shows.
 */
#include "measurements/model/TW_MeasurementDataTypeGroups.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypeGroups, TW_Borlex)

void TWClass_MeasurementDataTypeGroups::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MeasurementDataTypeGroup::StaticClass());
}

void TWClass_MeasurementDataTypeGroups::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8892;
}

QString TWClass_MeasurementDataTypeGroups::GetUserClassName() const
{
    return LocalizedString(8316);
}

void TWClass_MeasurementDataTypeGroups::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                         TTW_ClipboardInfo& info) const
{
    TWClass_MeasurementDataType::GroupClipboardInfo(*this, clipboardClass, info);
}

void TWClass_MeasurementDataTypeGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MeasurementDataTypeGroup::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TWClass_MeasurementDataTypeGroup::PropName;
    const TWClass_MeasurementDataType* dataType = OwningDataType();
    const TWClass_BorlexConfig* config = BorlexConfig();
    // The configuration and its system part can both be null; either case counts as not being in
    // system-edit mode, so the buttons stay hidden.
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    if (dataType && dataType->DescriptionType() == mesdest_System && systemEdit)
        options.CollectionFrameOption =
            TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    else
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
}

TWClass_MeasurementDataTypeGroup* TWClass_MeasurementDataTypeGroups::Group(qsizetype index) const
{
    // The bounds test comes before the access and the class test before the static_cast, so an
    // item of another class also gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MeasurementDataTypeGroup::StaticClass())
               ? static_cast<TWClass_MeasurementDataTypeGroup*>(item)
               : nullptr;
}

TWClass_MeasurementDataType* TWClass_MeasurementDataTypeGroups::OwningDataType() const
{
    // Looks at the direct parent alone; a parent of another class, or none, yields null.
    return dynamic_cast<TWClass_MeasurementDataType*>(ParentBorlex());
}
