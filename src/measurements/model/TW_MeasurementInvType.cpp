/*
 * Holds the list of data type descriptors allowed for one investigation type and checks it against
 * the measurement description found among its parents. The list stores plain strings, so language,
 * existence and the complex set of a data type are looked up in that description by descriptor on
 * each call. Without a description the lookups give a default and the editing methods leave the
 * list as it is. Adding and deleting go through ComplexDescriptors, so the description must still
 * find the data type when they run.
 */
#include "measurements/model/TW_MeasurementInvType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementInvType, TW_Borlex)

void TWClass_MeasurementInvType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropOptions);
    // The class given for an id has to be the one its getter passes to ChildAs, here in
    // DataTypes() and in DisplayName_LocalizeStrings().
    InitBorlexClass<TWClass_StringList>(PropDataTypes);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

QString TWClass_MeasurementInvType::GetUserClassName() const
{
    return TextOrLocalized(DisplayNameCLDefault(), 3982);
}

int32_t TWClass_MeasurementInvType::ClassImageIndex() const
{
    // Goes through GetRegTyp() rather than Options(), so a stored value out of range, such as 7,
    // gets the default image.
    switch (GetRegTyp()) {
    case mprt_LocReg:
        return 97;
    case mprt_FilReg:
        return 41;
    case mprt_PrbReg:
        return 77;
    default:
        return 420;
    }
}

int32_t TWClass_MeasurementInvType::GetLanguageID() const
{
    const TWClass_StringList* dataTypes = DataTypes();
    const TWClass_MeasurementDescription* description = HoldingDescription();
    // The count is tested before GetString(0). The first entry alone decides the language, so the
    // order of the list matters.
    if (!description || !dataTypes || dataTypes->Count() == 0)
        return -1;
    return description->DATATYPE_COMPLEX_Language(dataTypes->GetString(0), nullptr);
}

TWClass_StringList* TWClass_MeasurementInvType::DataTypes() const
{
    return ChildAs<TWClass_StringList>(PropDataTypes);
}

TWClass_LocalizeStrings* TWClass_MeasurementInvType::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TMesPointRegType TWClass_MeasurementInvType::GetRegTyp() const
{
    const uint32_t options = Options();
    // The stored number is checked before the cast, so 0 or 4 gives mprt_Unknown and not an enum
    // value without a name. The test relies on the valid registrations lying side by side.
    return options >= mprt_LocReg && options <= mprt_PrbReg ? static_cast<TMesPointRegType>(options)
                                                            : mprt_Unknown;
}

TResourceLanguage TWClass_MeasurementInvType::ResourceLanguage() const
{
    const TWClass_StringList* dataTypes = DataTypes();
    const TWClass_MeasurementDescription* description = HoldingDescription();
    // Same conditions as in GetLanguageID(), but the fallback is a real language, so the name
    // builders below get a usable value even for an empty list.
    if (!description || !dataTypes || dataTypes->Count() == 0)
        return gstr_german;
    return description->DATATYPE_COMPLEX_ResourceLanguage(dataTypes->GetString(0), nullptr);
}

QString TWClass_MeasurementInvType::DisplayNameIPLocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildIPString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

QString TWClass_MeasurementInvType::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildUIString(ResourceLanguage(), DisplayNameCLDefault())
                   : DisplayNameCLDefault();
}

bool TWClass_MeasurementInvType::HasDataType(const QString& dataTypeDescriptor) const
{
    const TWClass_StringList* dataTypes = DataTypes();
    return !dataTypeDescriptor.isEmpty() && dataTypes && dataTypes->HasString(dataTypeDescriptor, false);
}

void TWClass_MeasurementInvType::RemoveUselessDataTypes()
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    TWClass_StringList* dataTypes = DataTypes();
    // An investigation type that is not below a description keeps its list, as there is nothing to
    // check it against.
    if (!description || !dataTypes)
        return;
    // Runs from the end because freeing an entry moves the later ones down: with A, B, C and B
    // unknown, C slides to index 1, which is already done. An empty list starts at -1 and skips
    // the loop.
    for (qsizetype i = dataTypes->Count() - 1; i >= 0; --i) {
        if (!description->DATATYPE_COMPLEX_FindDataType(dataTypes->GetString(i)))
            dataTypes->AtFree(i);
    }
}

void TWClass_MeasurementInvType::COMPLEX_AddDataType(const QString& dataTypeDescriptor)
{
    TBorlexStringList descriptors;
    if (!ComplexDescriptors(dataTypeDescriptor, descriptors))
        return;
    TWClass_StringList* dataTypes = DataTypes();
    for (int i = 0; i < descriptors.Count(); ++i) {
        // Tested anew for each descriptor, so a repeated one is added once: a list with A and the
        // set A, B, B ends as A, B.
        if (!dataTypes->HasString(descriptors[i], false))
            dataTypes->AddString(descriptors[i]);
    }
}

void TWClass_MeasurementInvType::COMPLEX_DeleteDataType(const QString& dataTypeDescriptor)
{
    TBorlexStringList descriptors;
    // Has to run while the description still finds the data type. Afterwards this returns early
    // and the descriptors stay listed until RemoveUselessDataTypes() drops them.
    if (!ComplexDescriptors(dataTypeDescriptor, descriptors))
        return;
    for (int i = 0; i < descriptors.Count(); ++i)
        DataTypes()->DeleteString(descriptors[i], true);
}

bool TWClass_MeasurementInvType::ComplexDescriptors(const QString& dataTypeDescriptor,
                                                    TBorlexStringList& descriptors) const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(dataTypeDescriptor) : nullptr;
    // On false the caller's list is untouched, and both callers stop there.
    if (!dataType)
        return false;
    dataType->INFO_COMPLEX_GetDescriptors(descriptors);
    return true;
}

void TWClass_MeasurementInvType::ChangesToTableStructure(const QString& oldDescriptor)
{
    // Descriptor() is read as the new name, so the setter must have run before, and the caller has
    // to keep the old name itself.
    if (TWClass_MeasurementDescription* description = HoldingDescription())
        description->INVTYPES_ChangesToTableStructures(oldDescriptor, Descriptor());
}

TWClass_MeasurementDescription* TWClass_MeasurementInvType::HoldingDescription() const
{
    // The cast relies on the search asking for exactly this class; a null result stays null.
    return static_cast<TWClass_MeasurementDescription*>(
        GetParentClass(TWClass_MeasurementDescription::StaticClass()));
}
