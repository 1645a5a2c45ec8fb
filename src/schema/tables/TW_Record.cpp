/*
 * Keeps a table record's values in the compact store FValues and builds child objects for them
 * only while the record is stored, compared or loaded. The Before hooks create that stored form
 * from FValues, the After hooks remove it, and AfterTGLoad turns a loaded value list back into
 * FValues. Store and ReadOwnRecord take a shortcut that writes and reads the same layout without
 * the child objects, and give way to the general path when a record does not fit. A missing state
 * property means trst_read. Table, structure and fields are found through the parent chain, so a
 * detached record has none.
 */
#include "schema/tables/TW_Record.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TInsertDatabaseObjectScope.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TRecordValueEnumerator.h"
#include "schema/tables/TWFrame_SingleRecordView.h"
#include "schema/tables/TW_RecordValue.h"
#include "schema/tables/TW_RecordValues.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL_READING_OWN_RECORD(TWClass_Record, TW_Borlex)

namespace TWRecordIDDetail {

// One counter serves the whole process, not a single record or table.
std::atomic<uint64_t> Changes{0};

} // namespace TWRecordIDDetail

uint64_t TRecordIDField::ChangeCount()
{
    // Relaxed order keeps the count itself exact but orders no other memory: seeing a new count
    // does not guarantee that data written by another thread is visible yet.
    return TWRecordIDDetail::Changes.load(std::memory_order_relaxed);
}

void TRecordIDField::NoteChange()
{
    TWRecordIDDetail::Changes.fetch_add(1, std::memory_order_relaxed);
}

namespace TWRecordDetail {

// Identifying and displayed fields per table type; types without a row name nothing.
struct CompareDefaults
{
    int32_t TabType;
    const char16_t* IDFields;
    const char16_t* DisplayFields;
};

// The names are split at the commas and looked up as they are, so a blank after a comma would
// become part of a name. Display fields may differ from the identifying ones, as for type 11.
// Their order matters too, because GenerateDisplayName picks values by position.
constexpr std::array<CompareDefaults, 19> CompareDefaultsTable{{
    {1, u"SHORTNAME,LONGNAME", u"SHORTNAME,LONGNAME,XCOORD,YCOORD"},
    {2, u"DEPTH", u"DEPTH"},
    {3, u"RECID", u"RECID"},
    {4, u"BLBEG,BLEND", u"BLBEG,BLEND,BLWIDE"},
    {5, u"VFBEG,VFEND", u"VFBEG,VFEND"},
    {6, u"ELBEG,ELEND", u"ELBEG,ELEND"},
    {7, u"ELBEG,ELEND", u"ELBEG,ELEND"},
    {8, u"INVZBEG,INVZEND", u"INVZBEG,INVZEND"},
    {9, u"INVZBEG,INVZEND", u"INVZBEG,INVZEND"},
    {10, u"SNDNAME", u"SNDNAME"},
    {11, u"SNDID,DEPTH", u"DEPTH,SNDVALUE"},
    {12, u"", u""},
    {13, u"", u""},
    {14, u"", u""},
    {15, u"SPBEG,SPEND", u"SPBEG,SPEND"},
    {16, u"RECID", u"RECID"},
    {17, u"SMPID", u"SMPID"},
    {18, u"INTV", u"INTV"},
    {19, u"INTV,DEPTHTO", u"DEPTHTO"},
}};
constexpr CompareDefaults SampleTableDefaults{36, u"SMPID", u"SMPID"};

const CompareDefaults* FindCompareDefaults(int32_t tabType)
{
    // Type 36 has its own entry outside the table. Null for an unknown type has the same effect on
    // the caller as a row with empty names.
    if (tabType == SampleTableDefaults.TabType)
        return &SampleTableDefaults;
    for (const CompareDefaults& row : CompareDefaultsTable) {
        if (row.TabType == tabType)
            return &row;
    }
    return nullptr;
}

// Classes whose records are shown by a fixed caption.
constexpr uint16_t TablesClassNumber = 342;
constexpr uint16_t GroundDescriptionClassNumber = 1270;
constexpr uint16_t GeometryClassNumber = 1011;
constexpr std::array<uint16_t, 4> TorvidClassNumbers{804, 810, 811, 897};

// Unregistered classes (stand-ins of tests, placeholders) have no number and match nothing.
uint16_t ClassNumberOrZero(const TW_Borlex& object)
{
    try {
        return object.BorlexClassRegGUID();
    } catch (const EBorlexError&) {
        return 0;
    }
}

// Accepts null and returns null for it, so callers can pass the result of a lookup unchecked.
TWClass_Table* AsTable(TW_Borlex* object)
{
    return object && object->InheritsFrom(TWClass_Table::StaticClass()) ? static_cast<TWClass_Table*>(object)
                                                                        : nullptr;
}

// The stored values without extensions (the usual case) go straight into the compact form, as
// AssignClass2MEMItems and AssignEntries would put them: empty values are left out and the first
// value of a field counts. False, with the values cleared, when a value has an extension.
bool AppendStoredValues(const TWClass_RecordValues& stored, TRecordValueStore& values)
{
    QVarLengthArray<uint16_t, 64> fields;
    for (qsizetype i = 0; i < stored.Count(); ++i) {
        const TWClass_RecordValue* item = stored.RecordValue(i);
        if (!item)
            continue;
        if (item->MesValExt()) {
            // Values appended by earlier rounds must go as well, because AfterTGLoad then takes
            // the whole list again by way of TMEMClass_RecordValues.
            values.Clear();
            return false;
        }
        const QString text = item->Value();
        // Empty values are skipped before their field is noted. For the items 3="", 3="a", 3="b"
        // the store therefore receives 3="a": the empty one does not block the field, the first
        // text does.
        if (text.isEmpty())
            continue;
        const uint16_t field = item->FieldIndex();
        if (std::find(fields.begin(), fields.end(), field) != fields.end())
            continue;
        fields.push_back(field);
        values.Append(field, text);
    }
    return true;
}

} // namespace TWRecordDetail

TWClass_Record::TWClass_Record() = default;
TWClass_Record::~TWClass_Record() = default;

// --- Object-model hooks ----------------------------------------------------------------------------

void TWClass_Record::InitProperties()
{
    TW_Borlex::InitProperties();
    // The stored form of the values exists only while the record is stored, compared or loaded,
    // and the state only while it is not trst_read (CheckPropertyValues frees both): a new record
    // does without them.
    if (LoadedBorlex()) {
        InitBorlexClass<TWClass_RecordValues>(PropRecordValues);
        InitProperty<TW_PropertyByte>(PropRecordState);
    }
    // Class data is a run-time attachment; only database objects carry it in their stored text.
    if (InsertDatabaseObjectRunning() && LoaderHasClass(PropRecordClassData))
        InitVariantBorlexClass(PropRecordClassData);
}

// Clears FValues, so ReadOwnRecord has to call this before it commits the values it has read. The
// record state is a property and is not reset here.
void TWClass_Record::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    RecordID = 0;
    RecordSelected = false;
    RecordLockType = rlockt_None;
    RecordReadOnlyType = rroyt_NotCalculated;
    BorlexTag = nullptr;
    FValues.Clear();
}

void TWClass_Record::DoneRuntimeFields()
{
    FValues.Clear();
    TW_Borlex::DoneRuntimeFields();
}

// Removes the value list, so AfterTGLoad must have taken the values out of it before this runs. A
// state other than trst_read stays and is reported to the table data.
void TWClass_Record::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    FreeStoredValues();
    if (FreeDefaultState())
        NoteStateLeftRead();
}

void TWClass_Record::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (!source || !source->InheritsFrom(TWClass_Record::StaticClass()))
        return;
    const auto* record = static_cast<const TWClass_Record*>(source);
    RecordID = record->RecordID;
    // The state came along with the items.
    RecordSelected = record->RecordSelected;
    RecordLockType = record->RecordLockType;
    RecordReadOnlyType = record->RecordReadOnlyType;
    AssignValues(*record);
    // The state was copied as a property, past SetRecordState, so the table data of this record
    // has to be told here.
    if (const TW_Property* state = GetProperty(PropRecordState); state && !state->GetIsEmptyValue())
        NoteStateLeftRead();
}

// Brings the child value list in line with FValues, reusing a list that exists already. FValues
// stays the master copy and is not changed.
void TWClass_Record::PrepareStoredValues()
{
    auto* stored = ChildAs<TWClass_RecordValues>(PropRecordValues);
    if (!stored) {
        // Removes a child of another class under this ident, so that the new list does not stand
        // beside it.
        FreeObject(PropRecordValues);
        std::unique_ptr<TWClass_RecordValues> created = CreateChild<TWClass_RecordValues>(this);
        created->SetIdent(PropRecordValues);
        // The plain pointer is taken before the move below hands the ownership to this record;
        // afterwards created is null.
        stored = created.get();
        // In front, where the declaration puts it, so that stored records keep the ident order.
        AtInsert(0, std::move(created));
    }
    // Expanded values are already in the form the list takes; compact ones are first copied into
    // temporary entries.
    if (FValues.IsExpanded()) {
        stored->AssignMEM2ClassItems(FValues.Expanded());
        return;
    }
    TMEMClass_RecordValues entries;
    FValues.CopyTo(entries);
    stored->AssignMEM2ClassItems(entries);
}

void TWClass_Record::FreeStoredValues()
{
    FreeObject(PropRecordValues);
}

qsizetype TWClass_Record::StatePosition() const
{
    // Behind the stored form of the values, before the class data: the order of the declaration.
    return Count() > 0 && At(0)->Ident() == PropRecordValues ? 1 : 0;
}

// Adds the property without choosing a state: a new one reads as trst_read, an existing one keeps
// its value. The stored form needs the item even for the default.
void TWClass_Record::PrepareStoredState()
{
    if (!GetProperty(PropRecordState)) {
        std::unique_ptr<TW_Property> state =
            TW_Property::CreateValue(TW_PropertyByte::StaticClass(), PropRecordState);
        AtInsert(StatePosition(), std::move(state));
    }
}

// Drops a state property that only says trst_read. The result is true when a state other than
// trst_read remains, which the hooks use to decide whether the table data must be notified.
bool TWClass_Record::FreeDefaultState()
{
    const TW_Property* state = GetProperty(PropRecordState);
    if (!state)
        return false;
    if (!state->GetIsEmptyValue())
        return true;
    FreeObject(state);
    return false;
}

// Only a record directly below table data reports its state; a detached record or one under
// another parent does nothing.
void TWClass_Record::NoteStateLeftRead()
{
    TW_Borlex* parent = ParentBorlex();
    if (parent && parent->InheritsFrom(TWClass_TableData::StaticClass()))
        static_cast<TWClass_TableData*>(parent)->NoteRecordStateLeftRead(this);
}

TRecordState TWClass_Record::RecordState() const
{
    // Without the property the state reads as the byte 0, trst_read.
    return static_cast<TRecordState>(GetPVByte(PropRecordState));
}

// Keeps the rule that trst_read is normally expressed by the absence of the property. The table
// data is notified only on the step away from trst_read: going from trst_read to another state
// reports once, going on to a third state does not report again.
void TWClass_Record::SetRecordState(TRecordState state)
{
    if (state == trst_read) {
        // Without the property the record reads as trst_read already.
        if (!GetProperty(PropRecordState))
            return;
        // A record being stored or compared keeps the property until it is done.
        if (ChildAs<TW_Borlex>(PropRecordValues))
            SetPVByte(PropRecordState, state);
        else
            FreeObject(PropRecordState);
        return;
    }
    const TW_Property* before = GetProperty(PropRecordState);
    // Must be worked out before the next two lines, which create the property and overwrite the
    // old value.
    const bool leavesRead = !before || before->GetIsEmptyValue();
    PrepareStoredState();
    SetPVByte(PropRecordState, state);
    if (leavesRead)
        NoteStateLeftRead();
}

void TWClass_Record::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    PrepareStoredValues();
    PrepareStoredState();
}

void TWClass_Record::AfterTGStore()
{
    FreeStoredValues();
    if (FreeDefaultState())
        NoteStateLeftRead();
    TW_Borlex::AfterTGStore();
}

void TWClass_Record::AfterTGLoad()
{
    TW_Borlex::AfterTGLoad();
    // A load into an existing record replaces its values.
    FValues.Clear();
    const auto* stored = ChildAs<TWClass_RecordValues>(PropRecordValues);
    // Without a list the values stay empty. If AppendStoredValues meets an extension it leaves
    // FValues cleared, and the slower way below, which carries whole entries, fills it instead.
    if (!stored || TWRecordDetail::AppendStoredValues(*stored, FValues))
        return;
    TMEMClass_RecordValues entries;
    stored->AssignClass2MEMItems(entries);
    FValues.AssignEntries(entries);
}

// --- The plain stored form --------------------------------------------------------------------------
// A record as its stored form writes it: the record (ident, class number, count), child 1 the value
// list (class TWClass_RecordValues) with one item per value (class TWClass_RecordValue: Word16 1
// the field index, String 2 the text), then byte 2 the state, then any further items.

namespace TWRecordDetail {

struct TStoredFormNumbers
{
    uint16_t Values = 0;
    uint16_t Value = 0;
};

// The class numbers of the stored form; raises as the stored form's own store would.
TStoredFormNumbers StoredFormNumbers()
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    return {registry.GetBorlexClassGUID(TWClass_RecordValues::StaticClass()),
            registry.GetBorlexClassGUID(TWClass_RecordValue::StaticClass())};
}

// Nesting of one record, as a loaded record enters it.
class TNestedRecord
{
public:
    // Entering in the constructor and leaving in the destructor keeps the reader's nesting
    // balanced on each early return of ReadOwnRecord and when a read raises.
    explicit TNestedRecord(TSReader& reader) : FReader(reader) { FReader.EnterNested(); }
    ~TNestedRecord() { FReader.LeaveNested(); }
    // A copy would leave the same nesting level twice.
    TNestedRecord(const TNestedRecord&) = delete;
    TNestedRecord& operator=(const TNestedRecord&) = delete;

private:
    TSReader& FReader;
};

} // namespace TWRecordDetail

void TWClass_Record::Store(TSWriter& writer)
{
    // Exactly this class takes the shortcut; a derived class may have more to store and goes
    // through the base class.
    if (&ClassType() == &TWClass_Record::StaticClass() && StorePlainForm(writer))
        return;
    TW_Borlex::Store(writer);
}

// Writes the record byte for byte from FValues. Each false is returned before the first write, so
// Store can start over with the general form on an untouched writer. A change to the layout must
// be made in ReadOwnRecord as well.
bool TWClass_Record::StorePlainForm(TSWriter& writer)
{
    // A stored form made elsewhere (a comparison) is written as it stands.
    if (GetObject(PropRecordValues))
        return false;
    if (FValues.IsExpanded()) {
        // An item written below has room for the field index and the text only, so a single value
        // with an extension sends the whole record to the general form.
        for (const TMEMClass_RecordValue* entry : FValues.Expanded())
            if (entry->MesValExt())
                return false;
    }
    // Both lookups can raise for an unregistered class, so they come before anything is written.
    const uint16_t number = BorlexClassRegGUID();
    const TWRecordDetail::TStoredFormNumbers numbers = TWRecordDetail::StoredFormNumbers();
    const bool hasState = GetProperty(PropRecordState) != nullptr;
    TSWriter::Batch batch(writer);
    writer.WriteByte(1);
    writer.WriteByte(Ident());
    writer.WriteWord16(number);
    // The value list is not among the items and always adds one; a missing state adds another
    // because it is written all the same. A record without items gives 0 + 2 = 2, one with just a
    // state 1 + 1 = 2, and class data raises either to 3.
    writer.WriteInt32(static_cast<int32_t>(Count() + (hasState ? 1 : 2)));
    writer.WriteByte(1);
    writer.WriteByte(PropRecordValues);
    writer.WriteWord16(numbers.Values);
    // The count goes ahead of the items, so it must equal the number of values ForEach visits;
    // otherwise a reader loses its place in the stream.
    writer.WriteInt32(static_cast<int32_t>(FValues.Count()));
    FValues.ForEach([&](uint16_t field, const TRecordValueView& view) {
        writer.WriteByte(1);
        writer.WriteByte(0);
        writer.WriteWord16(numbers.Value);
        writer.WriteInt32(2);
        writer.WriteItemHeader(TW_PropertyWord16::StreamTag, TWClass_RecordValue::PropFieldIndex);
        writer.WriteWord16(field);
        writer.WriteItemHeader(TW_PropertyString::StreamTag, TWClass_RecordValue::PropValue);
        switch (view.Kind) {
        case TRecordValueKind::None:
            // The item is written even without a text, because it has been counted. ReadOwnRecord
            // declines a record with an empty text and leaves it to the general load.
            writer.WriteString(QString());
            break;
        case TRecordValueKind::Text:
            writer.WriteString(*view.Text);
            break;
        case TRecordValueKind::Utf16:
            writer.WriteUtf16AsString(view.Bytes, view.Size);
            break;
        case TRecordValueKind::Latin1:
            writer.WriteLatin1AsString(view.Bytes, view.Size);
            break;
        default: {
            // The remaining kinds are turned into characters in this local buffer and written
            // straight from it, with no string object in between.
            char chars[48];
            writer.WriteLatin1AsString(chars, view.Latin1Chars(chars));
            break;
        }
        }
    });
    // The state goes behind the values, where the declaration puts it.
    if (!hasState) {
        writer.WriteItemHeader(TW_PropertyByte::StreamTag, PropRecordState);
        writer.WriteByte(trst_read);
    }
    // Writes an existing state and then the class data. The state comes first because
    // StatePosition puts it at 0 when there is no value list.
    for (const auto& item : Items())
        item->Store(writer);
    // As after the store of the stored form, a state at its default goes.
    FreeDefaultState();
    return true;
}

// Reads the layout of StorePlainForm directly into the compact store. False means that the record
// does not match it exactly; the reader has then already moved on, while ident, run-time fields
// and state of this record are still untouched.
bool TWClass_Record::ReadOwnRecord(TSReader& reader)
{
    using TWRecordDetail::TNestedRecord;
    if (&ClassType() != &TWClass_Record::StaticClass() || reader.StringFormat() != sfUnicode)
        return false;
    TWRecordDetail::TStoredFormNumbers numbers;
    // An unregistered class is no error here; the record is just not read by the shortcut.
    try {
        numbers = TWRecordDetail::StoredFormNumbers();
    } catch (const EBorlexError&) {
        return false;
    }
    const TNestedRecord record(reader);
    const uint8_t ident = reader.ReadByte();
    reader.ReadWord16(); // the class number, which named this class
    // Exactly two items are accepted, the value list and the state, so a record with class data
    // (count 3) is declined. The operands of || run from left to right, which keeps the reads in
    // stream order here and in the tests below.
    if (reader.ReadInt32() != 2 || reader.ReadByte() != 1)
        return false;
    // The value list.
    {
        const TNestedRecord list(reader);
        if (reader.ReadByte() != PropRecordValues || reader.ReadWord16() != numbers.Values)
            return false;
        // Every item takes its tag and its ident at least, as a loaded record counts.
        const int32_t count = reader.CheckedCount(reader.ReadInt32(), 2);
        TRecordValueStore::TAppender values(FValues);
        QVarLengthArray<uint16_t, 64> fields;
        for (int32_t i = 0; i < count; ++i) {
            if (reader.ReadByte() != 1)
                return false;
            const TNestedRecord value(reader);
            if (reader.ReadByte() != 0 || reader.ReadWord16() != numbers.Value || reader.ReadInt32() != 2 ||
                reader.ReadByte() != TW_PropertyWord16::StreamTag ||
                reader.ReadByte() != TWClass_RecordValue::PropFieldIndex)
                return false;
            const uint16_t field = reader.ReadWord16();
            if (reader.ReadByte() != TW_PropertyString::StreamTag ||
                reader.ReadByte() != TWClass_RecordValue::PropValue)
                return false;
            const uint32_t byteCount = reader.ReadWord32();
            // The text is UTF-16 with two bytes per unit: 6 bytes are 3 units, whereas an odd
            // count cannot be valid and is treated as a damaged block rather than as another
            // layout.
            if (byteCount % 2 != 0)
                TSReader::BadBlock();
            const char* text = reader.ReadRaw(byteCount);
            // An empty value or a field's second value is left out by the declaration: such a
            // record is declared from its loaded tree.
            if (byteCount == 0 || std::find(fields.begin(), fields.end(), field) != fields.end())
                return false;
            fields.push_back(field);
            values.AppendUtf16LE(field, text, byteCount / 2);
        }
        if (reader.ReadByte() != TW_PropertyByte::StreamTag || reader.ReadByte() != PropRecordState)
            return false;
        // This is the last read; from here on the record itself is changed and false is no longer
        // returned.
        const uint8_t state = reader.ReadByte();
        // As the declaration: the run-time fields first, then the values and the state.
        SetIdent(ident);
        InitRuntimeFields();
        values.Commit();
        // For trst_read no property is created. Another state is inserted directly, without
        // SetRecordState, and is reported to the table data by the CheckPropertyValues call below.
        if (state != trst_read) {
            std::unique_ptr<TW_Property> item =
                TW_Property::CreateValue(TW_PropertyByte::StaticClass(), PropRecordState);
            static_cast<TW_PropertyByte*>(item.get())->SetValue(state);
            Insert(std::move(item));
        }
    }
    CheckPropertyValues();
    AfterComplete();
    return true;
}

// A comparison works on child objects, so the values and the state must exist as such until
// AfterCompareClass removes them.
void TWClass_Record::BeforeCompareClass()
{
    TW_Borlex::BeforeCompareClass();
    PrepareStoredValues();
    PrepareStoredState();
}

void TWClass_Record::AfterCompareClass()
{
    FreeStoredValues();
    if (FreeDefaultState())
        NoteStateLeftRead();
    TW_Borlex::AfterCompareClass();
}

QString TWClass_Record::GetUserClassName() const
{
    QStringList values;
    TWClass_TableStructure* structure = TableStructure();
    // Copes with a null structure by leaving the list empty. That is why structure can be used
    // without a test in the branch below: values are present only if there was a structure.
    GetValuesByCompareDefaults(structure, trec_comb_Display, values);
    if (!values.isEmpty())
        return GenerateDisplayName(structure->Description()->Tab_Type(), values);

    // Without displayable values the name comes from the class data: first the default name of an
    // attached table's structure, which a fixed caption for certain class numbers then replaces.
    TW_Borlex* classData = RecordClassData();
    if (!classData)
        return QString();
    QString name;
    if (TWClass_Table* table = TWRecordDetail::AsTable(classData)) {
        if (TWClass_TableStructure* tableStructure = table->TableStructure())
            name = tableStructure->Description()->DisplayNameCLDefault();
    }
    const uint16_t number = TWRecordDetail::ClassNumberOrZero(*classData);
    if (number == 0)
        return name;
    if (number == TWRecordDetail::GroundDescriptionClassNumber ||
        std::find(TWRecordDetail::TorvidClassNumbers.begin(), TWRecordDetail::TorvidClassNumbers.end(),
                  number) != TWRecordDetail::TorvidClassNumbers.end())
        name = u"TorvidObject"_s;
    if (number == TWRecordDetail::GeometryClassNumber)
        name = u"Geometrie"_s;
    return name;
}

int32_t TWClass_Record::ClassImageIndex() const
{
    return TWRecordDetail::AsTable(RecordClassData()) ? 129 : 506;
}

// Joins the identifying values without a separator. A record without a structure, or of a table
// type that names no fields, gets an empty id.
bool TWClass_Record::CollectionCompareItemID(TWVariant& id) const
{
    QStringList values;
    GetValuesByCompareDefaults(TableStructure(), trec_comb_ID, values);
    id = TWVariant(values.join(QString()));
    return true;
}

// Shows tables only: the class data itself if it is one, or the tables directly below it if it is
// of class 342. Other class data produces no child nodes.
void TWClass_Record::TreeViewUI_CreateChildNodes()
{
    TW_Borlex* classData = RecordClassData();
    if (!classData)
        return;
    if (TWClass_Table* table = TWRecordDetail::AsTable(classData)) {
        TreeViewUI_AddChildNode(table);
        return;
    }
    if (TWRecordDetail::ClassNumberOrZero(*classData) != TWRecordDetail::TablesClassNumber)
        return;
    for (qsizetype i = 0; i < classData->Count(); ++i) {
        if (TWClass_Table* table = TWRecordDetail::AsTable(classData->At(i)->AsBorlex()))
            TreeViewUI_AddChildNode(table);
    }
}

const TW_MetaClass& TWClass_Record::GetFrameClass(const TW_Borlex* /*referenceType*/) const
{
    return TWFrame_SingleRecordView::StaticClass();
}

// Takes over the ownership of the object; null removes the present class data.
void TWClass_Record::SetRecordClassData(std::unique_ptr<TW_Borlex> classData)
{
    if (classData)
        SetObject(PropRecordClassData, std::move(classData));
    else
        FreeObject(PropRecordClassData);
}

// --- Owner and structure -----------------------------------------------------------------------------

TWClass_Table* TWClass_Record::OwningTable() const
{
    // Starts above the record and stops at the nearest table. A record of a table that is itself
    // class data of another record therefore finds the inner table, not the outer one.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (TWClass_Table* table = TWRecordDetail::AsTable(parent))
            return table;
    }
    return nullptr;
}

TWClass_TableStructure* TWClass_Record::TableStructure() const
{
    TWClass_Table* table = OwningTable();
    return table ? table->TableStructure() : nullptr;
}

TWClass_FieldDefs* TWClass_Record::FieldDefs() const
{
    TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

QString TWClass_Record::TableDescriptor() const
{
    TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->Description()->Tab_Desc() : QString();
}

qsizetype TWClass_Record::RecordIndex() const
{
    TWClass_Table* table = OwningTable();
    TWClass_TableData* data = table ? table->TableData() : nullptr;
    // The position is looked up anew on each call and is -1 without a table or its data, so it
    // should not be kept across insertions or deletions.
    return data ? data->IndexOf(this) : -1;
}

int32_t TWClass_Record::MainLayerRecordIndex() const
{
    const TWClass_Table* table = OwningTable();
    // Stays -1 when there is no table to ask.
    int32_t mainIndex = -1;
    if (table)
        table->FindMainRecord(this, mainIndex);
    return mainIndex;
}

qsizetype TWClass_Record::FindFieldIndex(const QString& name) const
{
    TWClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldIndex(name) : -1;
}

TWClass_FieldDef* TWClass_Record::FindFieldDef(const QString& name) const
{
    TWClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldDef(name) : nullptr;
}

// Despite its name it returns the field definition, not a yes or no; null without field
// definitions.
TWClass_FieldDef* TWClass_Record::HasFieldDef(qsizetype index) const
{
    TWClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FieldDef(index) : nullptr;
}

QString TWClass_Record::CalcStatisticValue(qsizetype index, const QString& statisticName,
                                           const TWClass_Record* excludeRecord) const
{
    const TWClass_Table* table = OwningTable();
    const TWClass_FieldDef* fieldDef = HasFieldDef(index);
    // The table does the calculation, so a detached record or a missing field gives an empty text
    // instead of a call.
    if (!table || !fieldDef)
        return QString();
    return table->CalculateStatisticMacro(fieldDef, index, statisticName, QString(), excludeRecord);
}

TRecordValueEnumerator TWClass_Record::GetEnumerator() const
{
    return TRecordValueEnumerator(*this);
}

// --- Display names ---------------------------------------------------------------------------------

void TWClass_Record::GetValuesByCompareDefaults(const TWClass_TableStructure* structure,
                                                TRecordCompareMethod method, QStringList& list) const
{
    if (!structure)
        return;
    const TWRecordDetail::CompareDefaults* row =
        TWRecordDetail::FindCompareDefaults(structure->Description()->Tab_Type());
    if (!row)
        return;
    const QString fields = QString::fromUtf16(method == trec_comb_ID ? row->IDFields : row->DisplayFields);
    const TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
    if (fields.isEmpty() || !fieldDefs)
        return;
    for (const QString& name : fields.split(u',')) {
        const qsizetype index = fieldDefs->FindFieldIndex(name);
        // A field the structure lacks is skipped without a gap, so later values move up. For type
        // 1 without XCOORD the list has three values, and YCOORD stands where XCOORD would.
        if (index >= 0)
            list.append(GetValue(index));
    }
}

// Builds the caption from the display values in the order of CompareDefaultsTable. The positions
// are meaningful only if no field was skipped, hence the size checks before a value is taken by
// index.
QString TWClass_Record::GenerateDisplayName(int32_t tabType, const QStringList& fieldValues)
{
    // Returns an empty text for an empty list, whereas an access by index would be out of range.
    const QString first = fieldValues.value(0);
    switch (tabType) {
    case 1:
        // The coordinates are shown only when names and both coordinates are there; with fewer
        // values the first one stands alone.
        if (fieldValues.size() >= 4)
            return first +
                   Ext_Format(u" - %s (x:%s | y:%s)"_s, {fieldValues[1], fieldValues[2], fieldValues[3]});
        return first;
    case 2:
    case 19:
        return LocalizedString(2791) + u' ' + first;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 15:
        // Only the first two values are used, although type 4 supplies three: "1.0", "2.5", "0.3"
        // becomes "1.0 - 2.5". With fewer than two the caption is empty.
        return fieldValues.size() >= 2 ? Ext_Format(u"%s - %s"_s, {first, fieldValues[1]}) : QString();
    case 11:
        return Ext_Format(u"%s : %s"_s, {first, fieldValues.value(1)});
    case 18: {
        bool isInteger = false;
        const int number = first.trimmed().toInt(&isInteger);
        // The number is shown one higher: "0" gives text 10110 with 1. The largest int is excluded
        // because adding 1 would overflow; it gets text 3957, as does a value that is not a whole
        // number.
        if (isInteger && number < std::numeric_limits<int>::max())
            return LocalizedStringFmt(10110, {TWVariant::FromInt32(number + 1)});
        return LocalizedString(3957);
    }
    default:
        return first;
    }
}
