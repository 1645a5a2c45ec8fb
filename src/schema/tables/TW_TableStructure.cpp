/*
 * Describes one table: its description, field definitions, checks and formulas as child objects,
 * plus run-time state such as check flags and cached field lists. Most answers are derived from
 * the table type and descriptor held by the description, which decide pictures, depth columns and
 * dictionary selectors. Without a description the type reads as 0 and the descriptor as empty, so
 * the lookups fall back to their defaults. InitProperties sets up the child slots that the
 * accessors read, while InitRuntimeFields, AssignRuntime and DoneRuntimeFields manage the state
 * beside them.
 */
#include "schema/tables/TW_TableStructure.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/tables/TWFrame_TableStructureUnits.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructures.h"

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableStructure, TW_Borlex)

namespace TWTableStructureDetail {

// Class number of the ancestor a structure must have before TreeViewUI_CreateChildNodes shows its
// children.
constexpr uint16_t ObjectTypeDefinitionsHolderClassNumber = 1256;

// Pairs a table type with its display text. The numbers have gaps, 17 for instance, so
// GetTabTypeAsString searches for the type instead of using it as an index.
struct TabTypeName
{
    int32_t Type;
    const char16_t* Name;
};

// Shown as they stand, whatever the user language.
constexpr std::array<TabTypeName, 31> TabTypeNames{{
    {1, u"Stammdatentabelle"},
    {2, u"Schichtdatentabelle"},
    {3, u"Ausbau Stammdaten"},
    {4, u"Ausbau Bohrloch"},
    {5, u"Ausbau Verfüllung"},
    {6, u"Ausbau Rohre und Einbau"},
    {7, u"Ausbau Sondereinbauten"},
    {8, u"Ausbau Filterangaben"},
    {9, u"Sedimentproben"},
    {10, u"Sondierungsregistratur"},
    {11, u"Sondierungsdaten"},
    {12, u"Link von LOC"},
    {13, u"Link von FIL"},
    {14, u"Link von PRB"},
    {15, u"Ausbau Spülung"},
    {16, u"undifferenzierte Datentabelle 1:n zu Objekt"},
    {18, u"Titeldaten versionierter Schichtdaten"},
    {19, u"Schichtdaten versionierter Schichtdaten"},
    {22, u"Datentabelle 1:n zu Objekt mit SUBID"},
    {23, u"Datentabelle 1:n zu Objekt mit SUBID zu CLTO_HNMTab"},
    {25, u"Grafikattribute (nur Objektarttyp Attribute)"},
    {26, u"Ausbau Titeldaten Versionen (nur KUBRAN)"},
    {27, u"Ausbau Bohrloch Versionen (nur KUBRAN)"},
    {28, u"Ausbau Verfüllung Versionen (nur KUBRAN)"},
    {29, u"Ausbau Rohre und Einbau Versionen (nur KUBRAN)"},
    {30, u"Ausbau Sondereinbauten Versionen (nur KUBRAN)"},
    {31, u"Ausbau Filterangaben Versionen (nur KUBRAN)"},
    {32, u"Ausbau Spülung Versionen (nur KUBRAN)"},
    {33, u"Dokumentbeschreibung Stammdaten -  Objektart (nur Objektarttyp Dokumente)"},
    {34, u"VEZO-Geometrien"},
    {37, u"Borlex-Klasse an Objektart"},
}};

// Pairs a descriptor with a picture. GetImageIndex consults this list after the table type has
// given no answer.
struct DescriptorImage
{
    const char16_t* Descriptor;
    int32_t ImageIndex;
};

// Tables of other types that still have a well-known picture.
constexpr std::array<DescriptorImage, 11> DescriptorImages{{
    {u"LOCREG", 34},
    {u"FILREG", 34},
    {u"PRBREG", 34},
    {u"WLQLAYER", 23},
    {u"WLQEXEC", 23},
    {u"WLQDESC", 23},
    {u"ADCALIAS", 157},
    {u"ADCDATA", 157},
    {u"ADCDESC", 157},
    {u"ADCLINK", 157},
    {u"ADCSTRUC", 157},
}};

// The picture for a table that neither its type nor its descriptor identifies.
constexpr int32_t DefaultImageIndex = 132;

bool TypeIn(uint16_t type, std::initializer_list<uint16_t> types)
{
    for (uint16_t t : types) {
        if (t == type)
            return true;
    }
    return false;
}

// The index inside [first, last], counted from base; -1 outside.
int32_t Selector(int32_t index, int32_t first, int32_t last, int32_t base)
{
    // With first 9, last 12 and base 6, index 10 gives 10 - 9 + 6 = 7 and index 13 gives -1. The
    // base must not be negative, or a hit could be taken for a miss.
    return index >= first && index <= last ? index - first + base : -1;
}

// Copies a field list so that the caller owns the result; a null source gives null. CreateCopy
// hands back the base type, so ownership is released and wrapped again as the derived type. The
// static cast relies on the copy having the class of its source.
std::unique_ptr<TWClass_FieldDefs> CopyOfFields(const TWClass_FieldDefs* source)
{
    if (!source)
        return nullptr;
    std::unique_ptr<TW_Borlex> copy = source->CreateCopy();
    return std::unique_ptr<TWClass_FieldDefs>(static_cast<TWClass_FieldDefs*>(copy.release()));
}

} // namespace TWTableStructureDetail

TWClass_TableStructure::TWClass_TableStructure() = default;
// Defined here, where the field list and input mask classes are complete types and can be
// destroyed.
TWClass_TableStructure::~TWClass_TableStructure() = default;

// --- Object-model hooks -------------------------------------------------------------------------

void TWClass_TableStructure::InitProperties()
{
    // The base class goes first, then each slot gets its class. Slot and class must match the
    // ChildAs call of the accessor further down, as PropFieldDefs does with FieldDefs().
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TableDescription>(PropDescription);
    InitBorlexClass<TWClass_FieldDefs>(PropFieldDefs);
    InitBorlexClass<TWClass_Plausibilities>(PropPlausibilities);
    InitBorlexClass<TWClass_CalcFormulas>(PropCalcFormulas);
    InitBorlexClass<TWClass_FieldDependencyDefs>(PropFieldDependencyDefs);
}

// Puts the run-time state back to nothing checked and nothing cached, and gives the structure a
// new input mask object created with this structure as argument. Anything owned from an earlier
// run is destroyed by the resets.
void TWClass_TableStructure::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ObjectTypeStructureChecked = false;
    StructurePhysicalChecked = false;
    DefaultTableChecked = false;
    HistoryTableChecked = false;
    FHistoryTableFieldDefs.reset();
    HistoryLastID = 0;
    ClassTableChecked = false;
    FClassTableFieldDefs.reset();
    FInputMasksRef.reset(static_cast<TWClass_InputMasksRef*>(
        CreateRuntime(TWClass_InputMasksRef::StaticClass(), this).release()));
}

// Releases the owned run-time objects before the base class takes down its own part, the reverse
// of InitRuntimeFields.
void TWClass_TableStructure::DoneRuntimeFields()
{
    FInputMasksRef.reset();
    FHistoryTableFieldDefs.reset();
    FClassTableFieldDefs.reset();
    TW_Borlex::DoneRuntimeFields();
}

// Takes over flags, history counter and cached field lists from another structure. The lists are
// copied, not shared, so each structure can drop its own. FInputMasksRef is left out and stays the
// object made for this structure.
void TWClass_TableStructure::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class still passes its base part on through the call above; the rest is
    // left unchanged.
    const auto* structure = dynamic_cast<const TWClass_TableStructure*>(source);
    if (!structure)
        return;
    ObjectTypeStructureChecked = structure->ObjectTypeStructureChecked;
    StructurePhysicalChecked = structure->StructurePhysicalChecked;
    DefaultTableChecked = structure->DefaultTableChecked;
    HistoryTableChecked = structure->HistoryTableChecked;
    HistoryLastID = structure->HistoryLastID;
    ClassTableChecked = structure->ClassTableChecked;
    FHistoryTableFieldDefs = TWTableStructureDetail::CopyOfFields(structure->FHistoryTableFieldDefs.get());
    FClassTableFieldDefs = TWTableStructureDetail::CopyOfFields(structure->FClassTableFieldDefs.get());
}

QString TWClass_TableStructure::GetUserClassName() const
{
    const TWClass_TableDescription* description = Description();
    return description ? description->DisplayNameCLDefault() : QString();
}

int32_t TWClass_TableStructure::GetLanguageID() const
{
    const TWClass_TableDescription* description = Description();
    return description ? description->Tab_Language() : 0;
}

QString TWClass_TableStructure::ObjectPathCollectionItemIdentifier() const
{
    return Descriptor();
}

// Sorts by the display name shown to the user, not by the descriptor.
TWVariant TWClass_TableStructure::GetSortValue() const
{
    return TWVariant(GetUserClassName());
}

void TWClass_TableStructure::TreeViewUI_CreateChildNodes()
{
    // Both conditions are needed: a connected tree view and the object type definitions holder
    // among the ancestors. Elsewhere the structure shows no children.
    if (!TreeViewUI_HasConnection() ||
        !HasAsParent(TWTableStructureDetail::ObjectTypeDefinitionsHolderClassNumber))
        return;
    if (const TWClass_TableDescription* description = Description()) {
        if (TWClass_LocalizeStrings* strings = description->DisplayName_LocalizeStrings())
            TreeViewUI_AddChildNode(strings);
    }
    if (TWClass_FieldDefs* fields = FieldDefs())
        TreeViewUI_AddChildNode(fields);
    if (TWClass_InputMasksRef* masks = InputMasksRef())
        TreeViewUI_AddChildNode(masks);
    if (TWClass_Plausibilities* plausibilities = Plausibilities())
        TreeViewUI_AddChildClass(plausibilities);
    if (TWClass_CalcFormulas* formulas = CalcFormulas())
        TreeViewUI_AddChildClass(formulas);
    if (TWClass_FieldDependencyDefs* dependencies = FieldDependencyDefs())
        TreeViewUI_AddChildClass(dependencies);
}

const TW_MetaClass& TWClass_TableStructure::GetFrameClass(const TW_Borlex* referenceType) const
{
    // A structure with a grandparent uses the inherited frame. One that stands alone, or whose
    // parent has no parent, gets the frame for table structure units.
    if (ParentBorlex() && ParentBorlex()->ParentBorlex())
        return TW_Borlex::GetFrameClass(referenceType);
    return TWFrame_TableStructureUnits::StaticClass();
}

// --- Children -----------------------------------------------------------------------------------

TWClass_TableDescription* TWClass_TableStructure::Description() const
{
    // Callers here test the result for null and answer 0, false or an empty string instead, so a
    // structure without a description stays usable.
    return ChildAs<TWClass_TableDescription>(PropDescription);
}

TWClass_FieldDefs* TWClass_TableStructure::FieldDefs() const
{
    return ChildAs<TWClass_FieldDefs>(PropFieldDefs);
}

TWClass_Plausibilities* TWClass_TableStructure::Plausibilities() const
{
    return ChildAs<TWClass_Plausibilities>(PropPlausibilities);
}

TWClass_CalcFormulas* TWClass_TableStructure::CalcFormulas() const
{
    return ChildAs<TWClass_CalcFormulas>(PropCalcFormulas);
}

TWClass_FieldDependencyDefs* TWClass_TableStructure::FieldDependencyDefs() const
{
    return ChildAs<TWClass_FieldDependencyDefs>(PropFieldDependencyDefs);
}

// --- Run-time fields ----------------------------------------------------------------------------

void TWClass_TableStructure::SetHistoryTableFieldDefs(std::unique_ptr<TWClass_FieldDefs> fields)
{
    // Takes ownership and destroys the previous list, so pointers into that list must not be kept
    // across this call. The same holds for the class table list below.
    FHistoryTableFieldDefs = std::move(fields);
}

void TWClass_TableStructure::SetClassTableFieldDefs(std::unique_ptr<TWClass_FieldDefs> fields)
{
    FClassTableFieldDefs = std::move(fields);
}

// --- Description values -------------------------------------------------------------------------

uint16_t TWClass_TableStructure::TabType() const
{
    const TWClass_TableDescription* description = Description();
    return description ? description->Tab_Type() : 0;
}

bool TWClass_TableStructure::LayerHasComponents() const
{
    const TWClass_TableDescription* description = Description();
    return description && description->LayerHasComponents();
}

QString TWClass_TableStructure::Descriptor() const
{
    const TWClass_TableDescription* description = Description();
    return description ? description->Tab_Desc() : QString();
}

bool TWClass_TableStructure::HasDescriptor(const QString& descriptor) const
{
    // Compares through Ext_SameTextAZ, while DescriptorDuplicate uses plain equality.
    return Ext_SameTextAZ(Descriptor(), descriptor);
}

// --- Table type ---------------------------------------------------------------------------------

int32_t TWClass_TableStructure::GetImageIndex() const
{
    using TWTableStructureDetail::TypeIn;
    // The type wins over the descriptor: a table of type 1 gets 34 even if its descriptor is
    // ADCDATA, which would give 157 for a type not handled here.
    const uint16_t type = TabType();
    if (TypeIn(type, {1, 16, 18}))
        return 34;
    if (TypeIn(type, {2, 19}))
        return 23;
    if (TypeIn(type, {3, 4, 5, 6, 7, 15, 26, 27, 28, 29, 30, 32}))
        return 83;
    if (TypeIn(type, {8, 31}))
        return 41;
    switch (type) {
    case 9:
        return 77;
    case 10:
        return 8;
    case 11:
        return 9;
    case 12:
    case 13:
    case 14:
        return 112;
    case 22:
        return 43;
    case 23:
        return 44;
    case 33:
        return 157;
    case 36:
        return 111;
    default:
        break;
    }
    const QString descriptor = Descriptor();
    for (const auto& entry : TWTableStructureDetail::DescriptorImages) {
        if (Ext_SameTextAZ(descriptor, QString::fromUtf16(entry.Descriptor)))
            return entry.ImageIndex;
    }
    return TWTableStructureDetail::DefaultImageIndex;
}

// On false, name keeps what the caller put in, so the result must be tested before name is used.
bool TWClass_TableStructure::GetTabTypeAsString(int32_t type, QString& name)
{
    for (const auto& entry : TWTableStructureDetail::TabTypeNames) {
        if (entry.Type == type) {
            name = QString::fromUtf16(entry.Name);
            return true;
        }
    }
    return false;
}

bool TWClass_TableStructure::ObjectTypeStructureOK(uint16_t type) const
{
    // A matching type is not enough; the structure must also have been marked as checked.
    return ObjectTypeStructureChecked && TabType() == type;
}

bool TWClass_TableStructure::HasTableOption(int bit) const
{
    // The groundwater-level table is write-locked whatever its options say.
    if (bit == TWClass_TableDescription::OptEditLocked && HasDescriptor(u"W1GRWAER"_s))
        return true;
    const TWClass_TableDescription* description = Description();
    return description && description->GetItemOption(TWClass_TableDescription::PropTab_Opt, bit);
}

bool TWClass_TableStructure::IsMainGeneralDataTable() const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    // Type 1 alone does not make the main table; it must also have a LONGNAME column.
    return TabType() == 1 && fields && fields->FindFieldIndex(u"LONGNAME"_s) >= 0;
}

int32_t TWClass_TableStructure::ShouldCreateINVID() const
{
    // The result is a number despite the method's name. As a truth value, the 0 of type 1 would
    // read as false and the -1 of the other types as true.
    switch (TabType()) {
    case 1:
        return 0;
    case 6:
    case 8:
    case 9:
        return 2;
    default:
        return -1;
    }
}

bool TWClass_TableStructure::DescriptorDuplicate() const
{
    const TW_Borlex* parent = ParentBorlex();
    // The class test makes the static cast below valid. A structure outside such a list has no
    // siblings to compare with and is no duplicate.
    if (!parent || !parent->InheritsFrom(TWClass_TableStructures::StaticClass()))
        return false;
    const auto* list = static_cast<const TWClass_TableStructures*>(parent);
    const QString descriptor = Descriptor();
    for (qsizetype i = 0; i < list->Count(); ++i) {
        const TWClass_TableStructure* other = list->Structure(i);
        // The list holds this structure too, so it has to be skipped. Two structures with empty
        // descriptors count as duplicates of each other.
        if (other && other != this && other->Descriptor() == descriptor)
            return true;
    }
    return false;
}

// --- Depth and layer columns --------------------------------------------------------------------

int32_t TWClass_TableStructure::GetDepthFromFldNr() const
{
    switch (TabType()) {
    case 2:
    case 40:
        return LayerHasComponents() ? 4 : -1;
    case 19:
        return LayerHasComponents() ? 5 : -1;
    case 4:
    case 15:
        return 2;
    case 5:
    case 7:
    case 8:
    case 9:
        return 3;
    case 6:
        return 5;
    default:
        return -1;
    }
}

// Column index of the lower depth, or -1. Some tables have this column without an upper depth:
// layers without components, type 11, and type 16 with descriptor ONGRUNDW. Callers must therefore
// not infer the one from the other.
int32_t TWClass_TableStructure::GetDepthToFldNr() const
{
    switch (TabType()) {
    case 2:
    case 40:
        return LayerHasComponents() ? 5 : 2;
    case 19:
        return LayerHasComponents() ? 6 : 3;
    case 4:
    case 11:
    case 15:
        return 3;
    case 5:
    case 7:
    case 8:
    case 9:
        return 4;
    case 6:
        return 6;
    case 16:
        return HasDescriptor(u"ONGRUNDW"_s) ? 3 : -1;
    default:
        return -1;
    }
}

int32_t TWClass_TableStructure::GetDepthLayerIDFld() const
{
    // Components put layer id and counter in front of the depths. Type 2 then has id 2, counter 3,
    // from 4 and to 5; type 19 has each of these one column later. Without components, column 2 or
    // 3 holds the lower depth instead, hence the early -1.
    if (!LayerHasComponents())
        return -1;
    switch (TabType()) {
    case 2:
        return 2;
    case 19:
        return 3;
    default:
        return -1;
    }
}

int32_t TWClass_TableStructure::GetDepthLayerCntFld() const
{
    // The layer counter is the column after the layer id.
    const int32_t layerID = GetDepthLayerIDFld();
    // The miss is tested first, because -1 + 1 would otherwise name column 0.
    return layerID < 0 ? -1 : layerID + 1;
}

int32_t TWClass_TableStructure::GetPlotLayerFld() const
{
    const QString descriptor = Descriptor();
    // These four tables are recognised by descriptor, and the column is then found by name, so its
    // position may vary. A missing field list gives -1, as does any other table.
    for (const QString& signTable : {u"W1SRCLAS"_s, u"W3SRCLAS"_s, u"R1SRCLAS"_s, u"MESRCLAS"_s}) {
        if (Ext_SameTextAZ(descriptor, signTable)) {
            const TWClass_FieldDefs* fields = FieldDefs();
            return fields ? static_cast<int32_t>(fields->FindFieldIndex(u"PLOTLAYER"_s)) : -1;
        }
    }
    return -1;
}

bool TWClass_TableStructure::IsSEPCompatible(int32_t fieldIndex) const
{
    const TWClass_TableDescription* description = Description();
    if (!description)
        return false;
    const uint16_t type = description->Tab_Type();
    // Index -1 asks about the table as a whole; other values ask about one column, and then the
    // type decides which range qualifies.
    if (fieldIndex == -1)
        return description->IsLayerDataTable() && description->IsSEP1Compatible();
    // Type 2 qualifies up to column 12, type 19 from column 8 to 17. The description must still
    // confirm compatibility at the end.
    if (type == 2) {
        if (fieldIndex >= 13)
            return false;
    } else if (type == 19) {
        if (fieldIndex <= 7 || fieldIndex >= 18)
            return false;
    } else {
        return false;
    }
    return description->IsSEP1Compatible();
}

// Maps a column to a selector. In type 2, columns 3 to 7 give 1 to 5 and 9 to 12 give 6 to 9;
// column 8 lies between the runs and gets the default. The default 2 is also a regular result, for
// column 4 for example, so it does not tell a caller that the column was unknown.
int32_t TWClass_TableStructure::GetSEPDefWB(int32_t fieldIndex) const
{
    using TWTableStructureDetail::Selector;
    constexpr int32_t DefaultSelector = 2;
    int32_t selector = -1;
    switch (TabType()) {
    case 2:
        selector = Selector(fieldIndex, 3, 7, 1);
        if (selector < 0)
            selector = Selector(fieldIndex, 9, 12, 6);
        break;
    case 19:
        // Components move the columns of type 19 four places on: selector 7 belongs to column 15
        // with them and to column 11 without.
        if (LayerHasComponents()) {
            selector = Selector(fieldIndex, 8, 12, 1);
            if (selector < 0)
                selector = Selector(fieldIndex, 14, 17, 6);
        } else {
            selector = Selector(fieldIndex, 4, 8, 1);
            if (selector < 0)
                selector = Selector(fieldIndex, 10, 13, 6);
        }
        break;
    default:
        break;
    }
    return selector < 0 ? DefaultSelector : selector;
}

// --- Dictionaries and input checks --------------------------------------------------------------

IBorlexDictionary* TWClass_TableStructure::GetFieldDictionary(qsizetype fieldIndex) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    // Leaves it to FieldDef to answer null for an index without a field. The overload by name
    // depends on this too, since it passes on the result of FindFieldIndex untested.
    const TWClass_FieldDef* field = fields ? fields->FieldDef(fieldIndex) : nullptr;
    return field ? field->DICT_GetDictionary() : nullptr;
}

IBorlexDictionary* TWClass_TableStructure::GetFieldDictionary(const QString& fieldName) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    return fields ? GetFieldDictionary(fields->FindFieldIndex(fieldName)) : nullptr;
}

bool TWClass_TableStructure::HasDictionarySEP3(qsizetype fieldIndex) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    const TWClass_FieldDef* field = fields ? fields->FieldDef(fieldIndex) : nullptr;
    // A field without a dictionary name is settled here, so the registration is asked about real
    // names.
    if (!field || field->Field_Dic().isEmpty())
        return false;
    return IBorlexDictionaryRegistration::Current().IsSEP3Dictionary(field->Field_Dic());
}

bool TWClass_TableStructure::HasDictionarySEP3(const QString& fieldName) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    return fields && HasDictionarySEP3(fields->FindFieldIndex(fieldName));
}

void TWClass_TableStructure::PrepareValidationInfo(int32_t fieldIndex, TTW_ValidInfo& validInfo) const
{
    // The index is set even when no field is found; the other members then keep what the caller
    // had in them. A validInfo that is used again can therefore still carry values of an earlier
    // field.
    validInfo.InFieldIndex = fieldIndex;
    const TWClass_FieldDefs* fields = FieldDefs();
    const TWClass_FieldDef* field = fields ? fields->FieldDef(fieldIndex) : nullptr;
    if (!field)
        return;
    validInfo.InFieldLongName = field->Field_LocalizedLong();
    validInfo.InFieldMaxLen = field->Field_Len();
    validInfo.InFieldDictionary = field->Field_Dic();
    validInfo.InFieldLayerSEP1 = IsSEPCompatible(fieldIndex);
    // Filled in whether or not the column is compatible, so InFieldLayerSEP1 has to be read along
    // with it.
    validInfo.InFieldLayerSEP1Dict = GetSEPDefWB(fieldIndex);
}

void TWClass_TableStructure::SNDDATA_SetUnit(const QString& unitSymbol)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    // A table without an SNDVALUE column is left unchanged, with no error.
    if (TWClass_FieldDef* field = fields ? fields->FindFieldDef(u"SNDVALUE"_s) : nullptr)
        field->SetField_Unit(unitSymbol);
}
