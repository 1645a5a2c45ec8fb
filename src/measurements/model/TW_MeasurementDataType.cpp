// The data type itself: items, options, names, capabilities, tree and checks. The record layout,
// the parameters and the complex are in the other TW_MeasurementDataType*.cpp files.
#include "measurements/model/TW_MeasurementDataType.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TComplexDataTypeJoin.h"
#include "measurements/model/TWFrame_MeasurementDataTypeDB.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_ShortCut.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MeasurementDataType, TW_Borlex)

namespace TWMeasurementDataTypeDetail {

// Puts the descriptor back when the duplicate search ends, whatever the search does.
class TDescriptorAside
{
public:
    // The initialiser saves the real descriptor before the body overwrites it with the
    // placeholder.
    explicit TDescriptorAside(TWClass_MeasurementDataType& dataType)
        : FDataType(dataType), FDescriptor(dataType.Descriptor())
    {
        FDataType.SetDescriptor(u"***"_s);
    }
    ~TDescriptorAside() { FDataType.SetDescriptor(FDescriptor); }
    // Copying is ruled out because each copy would write the descriptor back at its own end,
    // possibly while another still needs the placeholder.
    TDescriptorAside(const TDescriptorAside&) = delete;
    TDescriptorAside& operator=(const TDescriptorAside&) = delete;

private:
    // Held by reference, so the data type must outlive this object.
    TWClass_MeasurementDataType& FDataType;
    QString FDescriptor;
};

} // namespace TWMeasurementDataTypeDetail

TWClass_MeasurementDataType::TWClass_MeasurementDataType() = default;

// Defined here because the unique_ptr member needs the complete TComplexDataTypeJoin to delete it,
// and the header only declares that class.
TWClass_MeasurementDataType::~TWClass_MeasurementDataType() = default;

// --- Object-model hooks ---------------------------------------------------------------------------

void TWClass_MeasurementDataType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayNameCLDefault);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitBorlexClass<TWClass_MeasurementParameterGroups>(PropMeasurementParameterGroups);
    InitBorlexClass<TWClass_CalcFormulas>(PropCalcFormulas);
    InitBorlexClass<TWClass_Plausibilities>(PropPlausibilities);
    InitBorlexClass<TWClass_MesPrograms>(PropMesPrograms);
    InitBorlexClass<TWClass_ShortCut>(PropShortCut);
    InitBorlexClass<TWClass_CompListGroups>(PropCompareLists);
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitBorlexClass<TWClass_MeasurementDataTypeGroups>(PropMeasurementDataTypeGroups);
    InitProperty<TW_PropertyString>(PropSortField);
    InitProperty<TW_PropertyString>(PropSortFieldDown);
    InitProperty<TW_PropertyByte>(PropCanChangeSystemDT);
    InitBorlexClass<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
    InitBorlexClass<TWClass_MeasurementDataTypeLoadOptions>(PropLoadOptions);
}

void TWClass_MeasurementDataType::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // -1 is needed as the mark for "not counted", since 0 is a valid count.
    RecordCount = -1;
    DicsLoaded = false;
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
    LastUserRulerMaxDateSet = false;
    FComplexDataTypeJoin = std::make_unique<TComplexDataTypeJoin>();
}

void TWClass_MeasurementDataType::DoneRuntimeFields()
{
    // Released in the reverse order of InitRuntimeFields: the data type's own object first, then
    // the base class's fields.
    FComplexDataTypeJoin.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_MeasurementDataType::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Set after the base class has finished, so its step cannot replace the value. GetHelpClassID
    // bypasses it for a data type in a database description.
    FHelpClassID = 8083;
}

QString TWClass_MeasurementDataType::GetUserClassName() const
{
    return TextOrLocalized(DisplayNameUILocalized(), 6420);
}

int32_t TWClass_MeasurementDataType::GetLanguageID() const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    return description ? description->DATATYPE_COMPLEX_Language(Descriptor(), nullptr) : -1;
}

void TWClass_MeasurementDataType::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                   TTW_ClipboardInfo& info) const
{
    // Assigning a fresh object also wipes whatever the caller had already put into info.
    info = TTW_ClipboardInfo();
}

bool TWClass_MeasurementDataType::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Descriptor());
    return true;
}

void TWClass_MeasurementDataType::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Unlike in InitProperties there is no condition here: a GUID the item brought along is
    // replaced, so that two items of a collection don't share one.
    SetGUID(Ext_NewGUIDString());
}

void TWClass_MeasurementDataType::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(MeasurementParameterGroups());
    // Outside the system description these nodes are left out, although the children themselves
    // exist in every data type.
    if (DescriptionType() == mesdest_System) {
        if (INFO_IsRootDataType() && Option_WithDateTime())
            TreeViewUI_AddChildClass(LoadOptions());
        TreeViewUI_AddChildClass(MesPrograms());
        if (Option_ListCompare())
            TreeViewUI_AddChildClass(CompareLists());
        TreeViewUI_AddChildClass(CalcFormulas());
        TreeViewUI_AddChildClass(Plausibilities());
    }
    TWClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    // With neither a parent database nor compare information the groups node appears even when
    // empty. Otherwise it appears only if it has content: in a database description 0 groups hide
    // it and 1 group shows it.
    if ((!INFO_HasParentDatabase() && !Compare_HasCompareInfo()) || groups->Count() > 0)
        TreeViewUI_AddChildClass(groups);
}

const TW_MetaClass& TWClass_MeasurementDataType::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (INFO_HasParentDatabase())
        return TWFrame_MeasurementDataTypeDB::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

int32_t TWClass_MeasurementDataType::GetHelpClassID(int referenceType) const
{
    return INFO_HasParentDatabase() ? 8627 : TW_Borlex::GetHelpClassID(referenceType);
}

// Stops at the first broken rule, so only one refusal is reported per call. It is more than a
// test: for a root data type it also changes the investigation types of the description, so a call
// can alter data outside this object, even if the shortcut is refused afterwards.
bool TWClass_MeasurementDataType::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (DisplayNameCLDefault().isEmpty())
        return validInfo.Refuse(this, 1643, true);
    if (Descriptor().size() != 3)
        return validInfo.Refuse(this, 7049);
    // Without a description there is nothing to compare with, so only the name, the descriptor's
    // length and the shortcut are checked.
    if (TWClass_MeasurementDescription* description = HoldingDescription()) {
        bool duplicate = false;
        {
            // Without the substitution the search would find the data type itself.
            const QString descriptor = Descriptor();
            // The search text must be copied before this line, because Descriptor() returns the
            // placeholder afterwards. The block ends before the refusal below, so the real
            // descriptor is back by then.
            TWMeasurementDataTypeDetail::TDescriptorAside aside(*this);
            duplicate = description->DATATYPE_COMPLEX_FindDataType(descriptor) != nullptr;
        }
        if (duplicate)
            return validInfo.Refuse(this, 5687);
        // Only a root has to be listed by an investigation type itself; its sub data types are
        // added to the lists through it.
        if (INFO_IsRootDataType()) {
            TWClass_MeasurementInvTypes* invTypes = description->InvTypes();
            if (!invTypes->HasDataType(Descriptor()))
                return validInfo.Refuse(this, 5699);
            // Reached only once the root is known to be listed.
            description->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(this);
            invTypes->RemoveUselessDataTypes();
        }
    }
    if (!ShortCut()->IsValidCombination())
        return validInfo.Refuse(this, 8629);
    return true;
}

bool TWClass_MeasurementDataType::CheckClassWarning(QString& caption, QString& message)
{
    const QString list = MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
    // True means there is nothing to warn about; caption and message are then left untouched.
    if (list.isEmpty())
        return true;
    caption = LocalizedString(6291);
    message = list + u'\n' + LocalizedString(5223) + u"\n\n"_s + LocalizedString(5226);
    return false;
}

bool TWClass_MeasurementDataType::ParameterTreeWithCAS() const
{
    return MESPARAM_DATTYPE_HasProperty(u"CAS"_s);
}

void TWClass_MeasurementDataType::GroupClipboardInfo(const TW_Borlex& group,
                                                     const TW_MetaClass* clipboardClass,
                                                     TTW_ClipboardInfo& info)
{
    // Climbs from the group to the data type around it; a group outside any data type gives null
    // and ends up without commands.
    const auto* dataType =
        static_cast<const TWClass_MeasurementDataType*>(group.GetParentClass(StaticClass()));
    if (dataType && dataType->DescriptionType() == mesdest_System)
        group.TW_Borlex::GetClipboardInfo(clipboardClass, info);
    else
        info = TTW_ClipboardInfo();
}

// --- Stored items -------------------------------------------------------------------------------

bool TWClass_MeasurementDataType::SortFieldDown() const
{
    const QString text = GetPVString(PropSortFieldDown).trimmed();
    if (text.isEmpty())
        return false;
    // A text that cannot be converted raises an exception, which is turned into false here so that
    // a badly stored value does not stop the caller.
    try {
        return TWVariant(text).ToBool();
    } catch (const std::exception&) {
        return false;
    }
}

void TWClass_MeasurementDataType::SetSortFieldDown(bool value)
{
    // Written through TWVariant because SortFieldDown reads the text back through the same type.
    SetPVString(PropSortFieldDown, TWVariant::FromBool(value).ToString());
}

bool TWClass_MeasurementDataType::CanChangeSystemDT() const
{
    if (DescriptionType() == mesdest_System)
        return GetPVBoolean(PropCanChangeSystemDT);
    const TWClass_MeasurementDataType* system = SystemCounterpart();
    return system && system->GetPVBoolean(PropCanChangeSystemDT);
}

TWClass_MeasurementParameterGroups* TWClass_MeasurementDataType::MeasurementParameterGroups() const
{
    return ChildAs<TWClass_MeasurementParameterGroups>(PropMeasurementParameterGroups);
}

TWClass_CalcFormulas* TWClass_MeasurementDataType::CalcFormulas() const
{
    return ChildAs<TWClass_CalcFormulas>(PropCalcFormulas);
}

TWClass_Plausibilities* TWClass_MeasurementDataType::Plausibilities() const
{
    return ChildAs<TWClass_Plausibilities>(PropPlausibilities);
}

TWClass_MesPrograms* TWClass_MeasurementDataType::MesPrograms() const
{
    return ChildAs<TWClass_MesPrograms>(PropMesPrograms);
}

TWClass_ShortCut* TWClass_MeasurementDataType::ShortCut() const
{
    return ChildAs<TWClass_ShortCut>(PropShortCut);
}

TWClass_CompListGroups* TWClass_MeasurementDataType::CompareLists() const
{
    return ChildAs<TWClass_CompListGroups>(PropCompareLists);
}

TWClass_MeasurementDataTypeGroups* TWClass_MeasurementDataType::MeasurementDataTypeGroups() const
{
    return ChildAs<TWClass_MeasurementDataTypeGroups>(PropMeasurementDataTypeGroups);
}

TWClass_LocalizeStrings* TWClass_MeasurementDataType::DisplayName_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropDisplayName_LocalizeStrings);
}

TWClass_MeasurementDataTypeLoadOptions* TWClass_MeasurementDataType::LoadOptions() const
{
    return ChildAs<TWClass_MeasurementDataTypeLoadOptions>(PropLoadOptions);
}

// --- Options ------------------------------------------------------------------------------------

void TWClass_MeasurementDataType::OPTIONS_Update(const TWClass_MeasurementDataType* source, int bit)
{
    // Copies the bit in both directions: a bit that is clear in the source is cleared here too. A
    // null source leaves the option word alone.
    if (source)
        SetItemOption(PropOptions, bit, source->GetItemOption(PropOptions, bit));
}

void TWClass_MeasurementDataType::OPTIONS_AssignSystemOptionsToDatabase(
    const TWClass_MeasurementDataType* source)
{
    // Only these two bits are taken over; the rest of the database's option word stays. With a
    // source word of 0x01 and an own word of 0x30, bit 0 is set and bit 4 cleared, which gives
    // 0x21.
    OPTIONS_Update(source, dtopt_ListCompare);
    OPTIONS_Update(source, dtopt_ShowIonBalance);
}

// --- Names --------------------------------------------------------------------------------------

QString TWClass_MeasurementDataType::DisplayNameUILocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    // Without a translation child the stored default name is used as it is.
    return strings ? strings->BuildUIString(INFO_Language(), DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_MeasurementDataType::DisplayNameIPLocalized() const
{
    const TWClass_LocalizeStrings* strings = DisplayName_LocalizeStrings();
    return strings ? strings->BuildIPString(INFO_Language(), DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TWClass_MeasurementDataType::DisplayNameUIWithDescriptor() const
{
    // Two spaces separate the name from the bracket: the name "Levels" with the descriptor "G78"
    // gives "Levels  [G78]".
    return DisplayNameUILocalized() + u"  ["_s + Descriptor() + u']';
}

TResourceLanguage TWClass_MeasurementDataType::INFO_Language() const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    return description ? description->DATATYPE_COMPLEX_ResourceLanguage(Descriptor(), nullptr) : gstr_german;
}

QString TWClass_MeasurementDataType::INFO_GetModelName() const
{
    return LocalizedString(Option_LDM() ? 5213 : 5212);
}

void TWClass_MeasurementDataType::PrepareLocalizeStrings(const TWClass_MeasurementDataType* source)
{
    if (!source)
        return;
    DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
    const TWClass_MeasurementParameterGroups* sourceGroups = source->MeasurementParameterGroups();
    TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    // Runs over this data type's own groups, so a group that only the source has is not created.
    // Matching by descriptor makes the order of the groups irrelevant.
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = groups->Group(i);
        const TWClass_MeasurementParameterGroup* sourceGroup =
            group ? sourceGroups->GROUPS_FindGroup(group->Descriptor()) : nullptr;
        if (sourceGroup)
            group->DisplayName_LocalizeStrings()->AssignClass(sourceGroup->DisplayName_LocalizeStrings());
    }
}

// --- Kind and capabilities ----------------------------------------------------------------------

TWClass_MeasurementDescription* TWClass_MeasurementDataType::HoldingDescription() const
{
    // Looked up through the parents on each call and not stored, so the answer follows the data
    // type when it is moved. A sub data type finds the description beyond the data types above it.
    // Null outside a description, which callers have to test.
    return static_cast<TWClass_MeasurementDescription*>(
        GetParentClass(TWClass_MeasurementDescription::StaticClass()));
}

TMESDescriptionType TWClass_MeasurementDataType::DescriptionType() const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    // mesdest_NotDefined differs from mesdest_System, so a data type without a description is not
    // treated as part of the system's.
    return description ? description->DescriptionType : mesdest_NotDefined;
}

bool TWClass_MeasurementDataType::INFO_HasParentDatabase() const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    return description && description->ParentDatabase;
}

bool TWClass_MeasurementDataType::INFO_CanChangeDataModell() const
{
    // Only data types marked as system are locked, and CanChangeSystemDT can release them; for
    // others that flag has no effect.
    return !Option_System() || CanChangeSystemDT();
}

bool TWClass_MeasurementDataType::INFO_CanImportData() const
{
    return !Option_BorlexClass() && !Option_Hidden() && !Option_ReadOnly();
}

bool TWClass_MeasurementDataType::INFO_UseTimeStamp() const
{
    // Bit 18 alone is not enough: bits 5 and 10, which switch off date and time, must be clear. An
    // option word of 0x40000 gives true, 0x40400 gives false because bit 10 is set.
    return Option_UseTimpStamp() && Option_WithDateTime() && Option_WithTime();
}

bool TWClass_MeasurementDataType::INFO_SupportsTimeLineRuler() const
{
    if (!INFO_IsRootDataType() || !Option_WithDateTime())
        return false;
    const TWClass_MeasurementDataType* system = SystemCounterpart();
    // The system's load options decide, not those of this data type, which fits the tree offering
    // them only in the system description. Without a counterpart the ruler is allowed.
    return !system || system->LoadOptions()->UseTimeLineRuler();
}

bool TWClass_MeasurementDataType::INFO_HasTimeStampParameter() const
{
    // Covers the sub data types as well, so a root answers true even if only one of its subs has
    // such a parameter.
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        if (member->MeasurementParameterGroups()->MESPARAM_HasTimeStampParameter())
            return true;
    }
    return false;
}

QString TWClass_MeasurementDataType::INFO_FindFirstInvTypeDescriptor() const
{
    TBorlexStringList list;
    INVTYPES_GetList(list);
    // The list starts empty, so a data type without a description also ends with an empty string
    // here.
    return list.IsEmpty() ? QString() : list[0];
}

void TWClass_MeasurementDataType::INVTYPES_GetList(TBorlexStringList& list) const
{
    const TWClass_MeasurementDescription* description = HoldingDescription();
    // Returns before the list is cleared, so without a description the caller's list keeps its
    // content.
    if (!description)
        return;
    list.Clear();
    description->InvTypes()->INVTYPES_GetDescListForDatTyp(Descriptor(), list);
}

bool TWClass_MeasurementDataType::DICT_Need(const QString& dictionaryDescriptor) const
{
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(i);
        // Only the parameters of this data type's own groups are searched; those of its sub data
        // types must be asked separately.
        if (group && group->ParamDefs()->HasDictionaryDesc(dictionaryDescriptor))
            return true;
    }
    return false;
}

bool TWClass_MeasurementDataType::INFO_IsGeotechnical() const
{
    return IsGeotechnicalDescriptor(Descriptor());
}

bool TWClass_MeasurementDataType::IsGeotechnicalDescriptor(const QString& descriptor)
{
    if (descriptor.size() != 3 || descriptor.at(0) != u'L')
        return false;
    // Two characters that are no number read as 0.
    qint64 number = 0;
    // "L07" leaves "07", which reads as 7 and gives true. "L00" fails because 0 is not above 0,
    // and "LAB" because "AB" is no number.
    return Ext_TryStrToInt64(descriptor.mid(1), number) && number > 0;
}

bool TWClass_MeasurementDataType::INFO_IsGrainSize() const
{
    return Descriptor() == TWClass_MeasurementDescription::SystemDataTypeDescriptor;
}

QString TWClass_MeasurementDataType::INFO_TableTab01() const
{
    // This and the other table names start with the descriptor, so "G78" gives "G78TAB01", and
    // changing the descriptor changes all of them.
    return Descriptor() + u"TAB01"_s;
}

QString TWClass_MeasurementDataType::INFO_TableTab02() const
{
    return Descriptor() + u"TAB02"_s;
}

QString TWClass_MeasurementDataType::INFO_TableTabVal() const
{
    return Descriptor() + u"VAL01"_s;
}

QString TWClass_MeasurementDataType::INFO_TableTabTxt() const
{
    return Descriptor() + u"TXT01"_s;
}

QString TWClass_MeasurementDataType::INFO_TableTabDat() const
{
    return Descriptor() + u"DAT01"_s;
}

const TWClass_MeasurementDataType* TWClass_MeasurementDataType::SystemCounterpart() const
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    // Null when there is no system description or it lacks the descriptor. The callers read that
    // differently: CanChangeSystemDT answers false, INFO_SupportsTimeLineRuler true.
    return system ? system->DATATYPE_COMPLEX_FindDataType(Descriptor()) : nullptr;
}
