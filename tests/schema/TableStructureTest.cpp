/*
 * Builds table structures in memory and checks what they derive from their type number,
 * descriptor, option word and field list. Free-standing structures come from NewStructure and list
 * items from AddStructure; both pass through Describe, so the basic description is filled the same
 * way. The rule-like lookups are driven by local case tables, with a new object for each row so
 * that no state carries over. Later tests follow state across calls: storing and loading, copying,
 * setting a parent, registering dictionaries and editing a list. Column results are zero-based
 * positions in the field list, with -1 where a table has no such column.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/tables/TWFrame_TableStructureUnits.h"
#include "schema/tables/TWFrame_TableStructuresCollection.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_StructureDefinition.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TableStructureTest {

// The Opt constants are bit positions, while SetTab_Opt takes the whole option word, so they are
// shifted into masks here and can be combined with |.
constexpr uint32_t ComponentsBit = 1u << TWClass_TableDescription::OptLayerHasComponents;
constexpr uint32_t SEP1Bit = 1u << TWClass_TableDescription::OptIsSEP1Compatible;

// Replaces the entire option word instead of adding to it, so a test that needs several options
// must pass them together in one mask.
void Describe(TWClass_TableStructure& structure, uint16_t type, const QString& descriptor, uint32_t options)
{
    TWClass_TableDescription* description = structure.Description();
    description->SetTab_Type(type);
    description->SetTab_Desc(descriptor);
    description->SetTab_Opt(options);
}

// The caller owns the result. In a one-line check such as NewStructure(1)->GetFrameClass(nullptr)
// the temporary lives until the end of the full expression, so a pointer into it must not be kept
// for a later statement.
std::unique_ptr<TWClass_TableStructure> NewStructure(uint16_t type, const QString& descriptor = u"T"_s,
                                                     uint32_t options = 0, const QStringList& fields = {})
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    Describe(*structure, type, descriptor, options);
    // The order of the names fixes the column indexes the tests rely on: with ID, CLASS, PLOTLAYER
    // the last one is column 2. Each field is text of length 20 and uses its name as long name
    // too.
    for (const QString& name : fields)
        structure->FieldDefs()->AddField(name, u"C"_s, name, 0, 0, 0, 20);
    return structure;
}

// Returns a borrowed pointer to an item held by the list, so it is usable only while the list
// lives and still contains that item. The type is fixed at 1, and an empty name suits tests that
// look at the descriptor alone.
TWClass_TableStructure* AddStructure(TWClass_TableStructures& list, const QString& descriptor,
                                     const QString& name = QString())
{
    auto* structure = list.AddClassToCollection<TWClass_TableStructure>();
    Describe(*structure, 1, descriptor, 0);
    structure->Description()->SetDisplayNameCLDefault(name);
    return structure;
}

// --- Depth and layer columns ----------------------------------------------------------------------

struct DepthCase
{
    uint16_t Type;
    bool Components;
    const char16_t* Descriptor;
    // Column indexes expected from the structure; -1 means that the table has no such column.
    int32_t From, To, LayerID, LayerCnt;
};

// The type decides first, then the components bit moves the columns: type 2 goes from no start
// column and end column 2 to columns 4 and 5, with layer columns 2 and 3. Type 19 lies one column
// further right in each of these places. For type 16 the descriptor decides, ignoring case, so
// "ongrundw" gives 3 and "OTHER" gives -1. Type 1 has none of these columns even with the bit set.
TEST(TableStructure, DepthAndLayerColumnsFollowTypeAndComponents)
{
    const DepthCase cases[] = {
        {2, false, u"LOCDEPTH", -1, 2, -1, -1}, {2, true, u"LOCDEPTH", 4, 5, 2, 3},
        {19, false, u"V", -1, 3, -1, -1},       {19, true, u"V", 5, 6, 3, 4},
        {40, true, u"L", 4, 5, -1, -1},         {4, true, u"B", 2, 3, -1, -1},
        {6, false, u"R", 5, 6, -1, -1},         {9, false, u"P", 3, 4, -1, -1},
        {11, false, u"S", -1, 3, -1, -1},       {16, false, u"ongrundw", -1, 3, -1, -1},
        {16, false, u"OTHER", -1, -1, -1, -1},  {1, true, u"LOC", -1, -1, -1, -1},
    };
    for (const DepthCase& c : cases) {
        const auto s =
            NewStructure(c.Type, QString::fromUtf16(c.Descriptor), c.Components ? ComponentsBit : 0);
        // Every row runs through the same four checks, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " components " << c.Components);
        EXPECT_EQ(s->GetDepthFromFldNr(), c.From);
        EXPECT_EQ(s->GetDepthToFldNr(), c.To);
        EXPECT_EQ(s->GetDepthLayerIDFld(), c.LayerID);
        EXPECT_EQ(s->GetDepthLayerCntFld(), c.LayerCnt);
    }
}

struct SEPCase
{
    uint16_t Type;
    uint32_t Options;
    // -1 asks about the table without naming a column.
    int32_t Field;
    bool Compatible;
    // Expected even where Compatible is false, because the two methods answer separately: column 3
    // of type 2 gives selector 1 with or without the SEP1 bit.
    int32_t Selector;
};

// In type 2 the first code group ends at column 7 and the second starts at 9, so selector = column
// - 2 for 3 and 7 (1 and 5), and column - 3 for 9 and 12 (6 and 9). Column 8 between them and
// columns outside fall back to 2. In type 19 components push the columns four places right:
// selector 6 sits at column 14 instead of 10, and selector 9 at 17 instead of 13.
TEST(TableStructure, SEPCompatibilityAndSelectorPerField)
{
    const SEPCase cases[] = {
        {2, SEP1Bit, -1, true, 2},
        {2, SEP1Bit, 3, true, 1},
        {2, SEP1Bit, 7, true, 5},
        {2, SEP1Bit, 8, true, 2}, // the gap between the two code groups
        {2, SEP1Bit, 9, true, 6},
        {2, SEP1Bit, 12, true, 9},
        {2, SEP1Bit, 13, false, 2},
        {2, 0, 3, false, 1},
        {19, SEP1Bit | ComponentsBit, 7, false, 2},
        {19, SEP1Bit | ComponentsBit, 8, true, 1},
        {19, SEP1Bit | ComponentsBit, 14, true, 6},
        {19, SEP1Bit | ComponentsBit, 17, true, 9},
        {19, SEP1Bit | ComponentsBit, 18, false, 2},
        {19, SEP1Bit, -1, true, 2},
        {19, SEP1Bit, 4, false, 1},
        {19, SEP1Bit, 10, true, 6},
        {19, SEP1Bit, 13, true, 9},
        {1, SEP1Bit, -1, false, 2},
        {1, SEP1Bit, 5, false, 2},
    };
    for (const SEPCase& c : cases) {
        const auto s = NewStructure(c.Type, u"L"_s, c.Options);
        SCOPED_TRACE(testing::Message()
                     << "type " << c.Type << " options " << c.Options << " field " << c.Field);
        EXPECT_EQ(s->IsSEPCompatible(c.Field), c.Compatible);
        EXPECT_EQ(s->GetSEPDefWB(c.Field), c.Selector);
    }
}

// Two conditions must hold: a matching descriptor, compared without regard to case, and a
// PLOTLAYER column. The second check has the descriptor but no column, the third has the column
// but another descriptor, and both give -1.
TEST(TableStructure, PlotLayerFieldOnlyInSignClassTables)
{
    const QStringList fields{u"ID"_s, u"CLASS"_s, u"PLOTLAYER"_s};
    EXPECT_EQ(NewStructure(16, u"w3srclas"_s, 0, fields)->GetPlotLayerFld(), 2);
    EXPECT_EQ(NewStructure(16, u"MESRCLAS"_s, 0, {u"ID"_s})->GetPlotLayerFld(), -1);
    EXPECT_EQ(NewStructure(16, u"W2SRCLAS"_s, 0, fields)->GetPlotLayerFld(), -1);
}

// --- Table type ---------------------------------------------------------------------------------

struct ImageCase
{
    uint16_t Type;
    const char16_t* Descriptor;
    int32_t Image;
};

// The descriptor "X" matches nothing, so those rows show the image chosen by type alone. The rows
// with real descriptors use types without an image of their own and show that case is ignored and
// the whole name must match: "ADCSTRUC" gives 157, but "ADCSTRUCT" drops to the default 132, as
// does an empty descriptor.
TEST(TableStructure, ImageByTypeThenByDescriptor)
{
    const ImageCase cases[] = {
        {1, u"X", 34},          {18, u"X", 34},          {19, u"X", 23},     {26, u"X", 83},
        {32, u"X", 83},         {31, u"X", 41},          {9, u"X", 77},      {10, u"X", 8},
        {11, u"X", 9},          {13, u"X", 112},         {22, u"X", 43},     {23, u"X", 44},
        {33, u"X", 157},        {36, u"X", 111},         {0, u"filreg", 34}, {17, u"WlqExec", 23},
        {40, u"ADCSTRUC", 157}, {17, u"ADCSTRUCT", 132}, {24, u"", 132},
    };
    for (const ImageCase& c : cases) {
        const auto s = NewStructure(c.Type, QString::fromUtf16(c.Descriptor));
        EXPECT_EQ(s->ClassImageIndex(), c.Image)
            << c.Type << " " << QString::fromUtf16(c.Descriptor).toStdString();
    }
}

// The result reports whether the type has a name, and the output argument is written only in that
// case. The texts are compared exactly, including the double space after the dash in the name of
// type 33, so tidying the spelling breaks this test.
TEST(TableStructure, TableTypeNamesAsTheyStand)
{
    QString name = u"unchanged"_s;
    EXPECT_TRUE(TWClass_TableStructure::GetTabTypeAsString(28, name));
    EXPECT_EQ(name, u"Ausbau Verfüllung Versionen (nur KUBRAN)"_s);
    EXPECT_TRUE(TWClass_TableStructure::GetTabTypeAsString(33, name));
    EXPECT_EQ(name, u"Dokumentbeschreibung Stammdaten -  Objektart (nur Objektarttyp Dokumente)"_s);
    for (int32_t type : {0, 17, 20, 21, 24, 35, 36, 38, 40}) {
        // Reset on each pass so that a write made for one type cannot hide behind the value left
        // by the type before it.
        name = u"unchanged"_s;
        EXPECT_FALSE(TWClass_TableStructure::GetTabTypeAsString(type, name)) << type;
        EXPECT_EQ(name, u"unchanged"_s);
    }
}

struct KindCase
{
    uint16_t Type;
    int32_t INVID;
    int32_t RegType;
    bool CanHaveUnits;
};

// The three answers do not follow from one another: types 6, 8 and 9 share the INVID value 2 but
// have the register types 0, 2 and 3, and types 10 and 11 differ only in whether they can have
// units.
TEST(TableStructure, KindsOfTables)
{
    const KindCase cases[] = {
        {1, 0, 1, true},    {2, -1, 0, true},  {6, 2, 0, true},   {8, 2, 2, true},   {9, 2, 3, true},
        {10, -1, 0, false}, {11, -1, 0, true}, {23, -1, 0, true}, {33, -1, 0, true}, {34, -1, 0, false},
    };
    for (const KindCase& c : cases) {
        const auto s = NewStructure(c.Type);
        EXPECT_EQ(s->ShouldCreateINVID(), c.INVID) << c.Type;
        EXPECT_EQ(s->Description()->GetInvTypeRegType(), c.RegType) << c.Type;
        EXPECT_EQ(s->Description()->CanHaveUnits(), c.CanHaveUnits) << c.Type;
    }
    // Type 1 and a LONGNAME column are both required; each of the two negative checks drops one of
    // them while keeping the descriptor LOC.
    EXPECT_TRUE(NewStructure(1, u"LOC"_s, 0, {u"ID"_s, u"LONGNAME"_s})->IsMainGeneralDataTable());
    EXPECT_FALSE(NewStructure(1, u"LOC"_s, 0, {u"ID"_s})->IsMainGeneralDataTable());
    EXPECT_FALSE(NewStructure(16, u"LOC"_s, 0, {u"LONGNAME"_s})->IsMainGeneralDataTable());
}

// For this descriptor, in any case, option 4 reads as set although the stored word is 0. Option 5
// stays unset, so only that one bit is forced. For other tables the stored bit decides, as the
// last check shows with 1u << 4. HasTableOption takes the bit position, not a mask.
TEST(TableStructure, GroundwaterLevelTableIsAlwaysWriteLocked)
{
    EXPECT_TRUE(NewStructure(16, u"w1grwaer"_s)->HasTableOption(4));
    EXPECT_FALSE(NewStructure(16, u"W1GRWAER"_s)->HasTableOption(5));
    EXPECT_FALSE(NewStructure(16, u"W1GRUND"_s)->HasTableOption(4));
    EXPECT_TRUE(NewStructure(16, u"W1GRUND"_s, 1u << 4)->HasTableOption(4));
}

// The flag starts as false and blocks even the matching type. Once it is set, the type asked for
// must still equal the structure's own, so 2 passes and 19 does not.
TEST(TableStructure, ObjectTypeStructureNeedsTheCheckAndTheType)
{
    const auto s = NewStructure(2);
    EXPECT_FALSE(s->ObjectTypeStructureOK(2));
    s->ObjectTypeStructureChecked = true;
    EXPECT_TRUE(s->ObjectTypeStructureOK(2));
    EXPECT_FALSE(s->ObjectTypeStructureOK(19));
}

// --- Description --------------------------------------------------------------------------------

TEST(TableDescription, DisplayNameWithDescriptor)
{
    // The description is used as a root of its own here, so the combined name cannot depend on a
    // surrounding structure.
    auto description = TW_Borlex::CreateRoot<TWClass_TableDescription>();
    description->SetDisplayNameCLDefault(u"Layers"_s);
    description->SetTab_Desc(u"LOCDEPTH"_s);
    EXPECT_EQ(description->DisplayNameDesc(), u"Layers [LOCDEPTH]"_s);
}

struct InvTypeCase
{
    const char16_t* Stored;
    // What GetInvTypeDesc returns while the stored value is still uncorrected.
    const char16_t* Desc;
    const char16_t* Corrected;
};

TEST(TableDescription, InvestigationTypeIsThreeCharacters)
{
    const InvTypeCase cases[] = {
        {u"AB", u"???", u"AB?"},
        {u"", u"???", u"???"},
        {u"ABC", u"ABC", u"ABC"},
        {u"ABCD", u"ABC", u"ABCD"},
    };
    for (const InvTypeCase& c : cases) {
        auto description = TW_Borlex::CreateRoot<TWClass_TableDescription>();
        description->SetTab_InvestigationType(QString::fromUtf16(c.Stored));
        EXPECT_EQ(description->GetInvTypeDesc(), QString::fromUtf16(c.Desc));
        // Must follow the GetInvTypeDesc check, because it rewrites the stored value; after it
        // "AB" would no longer be the short input the row is about.
        description->CorrectInvType();
        EXPECT_EQ(description->Tab_InvestigationType(), QString::fromUtf16(c.Corrected));
    }
}

// A set bit means forbidden, so a new description with no bits set allows editing, deleting and
// inserting. Code that works on Tab_Opt directly has to invert the meaning.
TEST(TableDescription, AllowPropertiesStoreTheNegatedBit)
{
    using Setter = void (TWClass_TableDescription::*)(bool);
    using Getter = bool (TWClass_TableDescription::*)() const;
    // Member pointers let one loop body check each setter and getter pair against its bit.
    struct AllowCase
    {
        Setter Set;
        Getter Get;
        int Bit;
    };
    const AllowCase cases[] = {
        {&TWClass_TableDescription::SetAllowEdit, &TWClass_TableDescription::AllowEdit, 4},
        {&TWClass_TableDescription::SetAllowDeleteRecord, &TWClass_TableDescription::AllowDeleteRecord, 6},
        {&TWClass_TableDescription::SetAllowInsertRecord, &TWClass_TableDescription::AllowInsertRecord, 7},
    };
    for (const AllowCase& c : cases) {
        auto description = TW_Borlex::CreateRoot<TWClass_TableDescription>();
        EXPECT_TRUE((description.get()->*c.Get)());
        // Starting from all ones shows that a setter touches its own bit alone: allowing edit
        // clears bit 4 and leaves 0xFFFFFFEF, and forbidding it again restores 0xFFFFFFFF.
        description->SetTab_Opt(0xFFFFFFFFu);
        EXPECT_FALSE((description.get()->*c.Get)());
        (description.get()->*c.Set)(true);
        EXPECT_EQ(description->Tab_Opt(), 0xFFFFFFFFu & ~(1u << c.Bit));
        (description.get()->*c.Set)(false);
        EXPECT_EQ(description->Tab_Opt(), 0xFFFFFFFFu);
    }
}

// The option bit has no effect by itself. The second check takes away the components and the third
// changes the type from 19 to 16, and either one turns the result to false.
TEST(TableDescription, LayersCalculatedFromDepthNeedLayerTableComponentsAndOption)
{
    const uint32_t calc = 1u << TWClass_TableDescription::OptCalcLayerFromDepth;
    EXPECT_TRUE(NewStructure(19, u"L"_s, calc | ComponentsBit)->Description()->CalculateLayerFromDepth());
    EXPECT_FALSE(NewStructure(19, u"L"_s, calc)->Description()->CalculateLayerFromDepth());
    EXPECT_FALSE(NewStructure(16, u"L"_s, calc | ComponentsBit)->Description()->CalculateLayerFromDepth());
}

// --- Persistence and run-time fields ------------------------------------------------------------

// The object's record as its owner stores it (no stream header).
QByteArray RecordOf(TW_Borlex& object)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    // Store is called directly instead of SaveToBytes, which lets the result be searched for as a
    // run of bytes inside the stream of the whole structure.
    object.Store(writer);
    return stream.Data();
}

// A field dependency chain as stored: a definition with its name and one field.
QByteArray FieldDependencyRecord(uint8_t ident)
{
    // Built from the inside out, since each record wraps the finished bytes of its children: 1324
    // in 1325, in 1326, in 1327. The ident goes on the outermost record and must equal the one the
    // structure uses for its dependency definitions, or the search in the saved bytes finds
    // nothing.
    const QByteArray field = StreamRecord(1324, 0, {StreamStringItem(1, u"STATE"_s)});
    const QByteArray definition =
        StreamRecord(1326, 0, {StreamStringItem(1, u"Region"_s), StreamRecord(1325, 2, {field})});
    return StreamRecord(1327, ident, {definition});
}

// Fills each part of a structure, saves it, and compares both single values and whole byte streams
// after loading and after copying.
TEST(TableStructure, StoredAndLoadedKeepsEverything)
{
    const auto source = NewStructure(2, u"LOCDEPTH"_s, ComponentsBit | SEP1Bit, {u"ID"_s, u"DEPTH"_s});
    source->Description()->SetDisplayNameCLDefault(u"Layers"_s);
    source->Description()->SetTab_InvestigationType(u"BK?"_s);
    source->Plausibilities()->AddPlausibility(u"rule"_s, u"$DEPTH$>7"_s);
    source->CalcFormulas()->AddFormula(u"formula"_s, u"$DEPTH$*2"_s, u"ID"_s)->SetActive(true);
    // The dependency definitions are filled from a hand-built record, so the later search for the
    // same bytes also proves that reading and writing them loses nothing.
    source->FieldDependencyDefs()->LoadFromBytes(FieldDependencyRecord(5));
    // Taken from the source before it is saved, as the expected contents of the full stream.
    const QByteArray rules = RecordOf(*source->Plausibilities());
    const QByteArray formulas = RecordOf(*source->CalcFormulas());
    const QByteArray bytes = source->SaveToBytes();
    EXPECT_TRUE(bytes.contains(rules));
    EXPECT_TRUE(bytes.contains(formulas));
    EXPECT_TRUE(bytes.contains(FieldDependencyRecord(5)));

    auto loaded = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->Description()->DisplayNameDesc(), u"Layers [LOCDEPTH]"_s);
    EXPECT_EQ(loaded->Description()->Tab_Type(), 2);
    EXPECT_EQ(loaded->Description()->Tab_InvestigationType(), u"BK?"_s);
    // Column 3 comes out only for type 2 with the components bit, so this confirms that both the
    // type and the options were restored.
    EXPECT_EQ(loaded->GetDepthLayerCntFld(), 3);
    ASSERT_EQ(loaded->FieldDefs()->Count(), 2);
    EXPECT_EQ(loaded->FieldDefs()->FieldDef(1)->Field_Name(), u"DEPTH"_s);
    EXPECT_EQ(loaded->Plausibilities()->Count(), 1);
    EXPECT_EQ(loaded->Plausibilities()->Plausibility(0)->Formula(), u"$DEPTH$>7"_s);
    EXPECT_TRUE(loaded->CalcFormulas()->Formula(0)->Active());
    // Equal bytes also cover stored values that have no check of their own above, such as the
    // second option bit or the long names of the fields.
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    EXPECT_EQ(loaded->CreateCopy()->SaveToBytes(), bytes);
}

// These members are checked through AssignClass: the flags, the last ID and the decimals setting
// are taken over by value, and the history field list is duplicated.
TEST(TableStructure, CopiesTakeRunTimeFieldsWithOwnFieldLists)
{
    auto source = NewStructure(1);
    source->StructurePhysicalChecked = true;
    source->HistoryTableChecked = true;
    source->HistoryLastID = 41;
    source->Description()->AllwaysShowContentDecimals = true;
    auto history = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    history->AddField(u"HISTID"_s, u"N"_s, u"History"_s, 0, 0, 0, 10);
    // Ownership passes to the source here, so the local pointer must not be used afterwards.
    source->SetHistoryTableFieldDefs(std::move(history));

    auto copy = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // Gives the copy a list that the source does not have. The assignment has to remove it, which
    // the nullptr check further down confirms; an empty target would not show the difference.
    copy->SetClassTableFieldDefs(TW_Borlex::CreateRoot<TWClass_FieldDefs>());
    copy->AssignClass(source.get());
    EXPECT_TRUE(copy->StructurePhysicalChecked);
    EXPECT_TRUE(copy->HistoryTableChecked);
    EXPECT_FALSE(copy->ObjectTypeStructureChecked);
    EXPECT_EQ(copy->HistoryLastID, 41u);
    EXPECT_TRUE(copy->Description()->AllwaysShowContentDecimals);
    ASSERT_NE(copy->HistoryTableFieldDefs(), nullptr);
    // Different pointers with the same contents: sharing the list would tie the copy to the
    // lifetime of the source.
    EXPECT_NE(copy->HistoryTableFieldDefs(), source->HistoryTableFieldDefs());
    EXPECT_EQ(copy->HistoryTableFieldDefs()->FieldDef(0)->Field_Name(), u"HISTID"_s);
    EXPECT_EQ(copy->ClassTableFieldDefs(), nullptr);

    // A new object starts with these members unset, so the values seen in the copy can only have
    // come from the assignment.
    auto fresh = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    EXPECT_FALSE(fresh->StructurePhysicalChecked);
    EXPECT_EQ(fresh->HistoryTableFieldDefs(), nullptr);
    EXPECT_FALSE(fresh->Description()->AllwaysShowContentDecimals);
}

// --- Object-model hooks -------------------------------------------------------------------------

TEST(TableStructure, ObjectModelHooksUseTheDescription)
{
    // Name and sort value come from the display name, while the path identifier uses the
    // descriptor. The language is set on the description alone and must be reported by the
    // structure as well.
    const auto s = NewStructure(2, u"LOCDEPTH"_s);
    s->Description()->SetDisplayNameCLDefault(u"Layers"_s);
    s->Description()->SetTab_Language(3);
    EXPECT_EQ(s->GetUserClassName(), u"Layers"_s);
    EXPECT_EQ(s->GetSortValue(), TWVariant(u"Layers"_s));
    EXPECT_EQ(s->ObjectPathCollectionItemIdentifier(), u"LOCDEPTH"_s);
    EXPECT_EQ(s->GetLanguageID(), 3);
    EXPECT_EQ(s->Description()->GetLanguageID(), 3);
}

// A list without a parent answers with its own class and its items with the units frame. Below a
// table structure this turns round: the list gets the collection frame and the item answers with
// its own class. The item's answer thus depends on the parent of its list, not just on being in
// one.
TEST(TableStructure, FrameClassesDependOnTheParents)
{
    // Declared before the list because locals are destroyed in reverse order, so the parent
    // outlives the list attached to it.
    auto owner = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    auto list = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* inList = AddStructure(*list, u"LOC"_s);
    EXPECT_EQ(&list->GetFrameClass(nullptr), &TWClass_TableStructures::StaticClass());
    EXPECT_EQ(&inList->GetFrameClass(nullptr), &TWFrame_TableStructureUnits::StaticClass());
    EXPECT_EQ(&NewStructure(1)->GetFrameClass(nullptr), &TWFrame_TableStructureUnits::StaticClass());

    list->SetParentBorlex(owner.get());
    EXPECT_EQ(&list->GetFrameClass(nullptr), &TWFrame_TableStructuresCollection::StaticClass());
    EXPECT_EQ(&inList->GetFrameClass(nullptr), &TWClass_TableStructure::StaticClass());
}

// Returns the objects behind the first root's child nodes in display order. The pointers are
// borrowed from the structure, so they are valid only as long as it is.
std::vector<TW_Borlex*> ShownChildren(TWClass_TableStructure& structure)
{
    TW_FakeTreeViewHandler handler;
    structure.TreeViewUI_AddRootClassTree(&handler);
    std::vector<TW_Borlex*> shown;
    for (const auto& node : handler.Roots.at(0)->Children)
        shown.push_back(node->Data);
    // The handler is local to this function, so the structure is disconnected from its tree before
    // the handler is destroyed.
    structure.TreeViewUI_ClearConnection();
    return shown;
}

// The same structure is shown twice and just its parent changes: without one it has no child
// nodes, below an object of class number 1256 it has six. Comparing the vectors checks the
// identity of the objects and their order.
TEST(TableStructure, TreeNodesOnlyBelowTheObjectTypeDefinitions)
{
    // Created before the structure so that it is destroyed after it and stays valid as its parent.
    const auto holder = TW_ClassRegistry::Current().CreateClassByNumber(1256);
    auto s = NewStructure(2);
    EXPECT_TRUE(ShownChildren(*s).empty());

    s->SetParentBorlex(holder.get());
    const std::vector<TW_Borlex*> expected{s->Description()->DisplayName_LocalizeStrings(),
                                           s->FieldDefs(),
                                           s->InputMasksRef(),
                                           s->Plausibilities(),
                                           s->CalcFormulas(),
                                           s->FieldDependencyDefs()};
    EXPECT_EQ(ShownChildren(*s), expected);
}

// --- Dictionaries and input checks --------------------------------------------------------------

TEST(TableStructure, FieldDictionariesThroughTheRegistration)
{
    // Must outlive the registration scope below, which refers to it; the order of the two
    // declarations ensures that.
    TW_FakeDictionaries dictionaries;
    TBorlexDictionaryRegistrationScope scope(dictionaries);
    // SOIL is added with both flags and COLOR with the defaults, and HasDictionarySEP3 is then
    // true for the first and false for the second.
    dictionaries.AddDictionary(u"SOIL"_s, true, true);
    dictionaries.AddDictionary(u"COLOR"_s);
    const auto s = NewStructure(2, u"LOCDEPTH"_s, SEP1Bit, {u"ID"_s, u"PETRO"_s, u"COLOR"_s, u"FREE"_s});
    s->FieldDefs()->FieldDef(1)->SetField_Dic(u"SOIL"_s);
    s->FieldDefs()->FieldDef(2)->SetField_Dic(u"COLOR"_s);
    // This name is never added above, so the field names a dictionary but the lookup still returns
    // nullptr.
    s->FieldDefs()->FieldDef(3)->SetField_Dic(u"NOTLOADED"_s);

    ASSERT_NE(s->GetFieldDictionary(1), nullptr);
    EXPECT_EQ(s->GetFieldDictionary(u"petro"_s)->Descriptor(), u"SOIL"_s);
    // Three ways to get nullptr: a field without a dictionary name, a name that is not registered,
    // and index 9, which lies beyond the four fields.
    EXPECT_EQ(s->GetFieldDictionary(0), nullptr);
    EXPECT_EQ(s->GetFieldDictionary(u"FREE"_s), nullptr);
    EXPECT_EQ(s->GetFieldDictionary(9), nullptr);
    EXPECT_TRUE(s->HasDictionarySEP3(u"PETRO"_s));
    EXPECT_FALSE(s->HasDictionarySEP3(2));
    EXPECT_FALSE(s->HasDictionarySEP3(u"MISSING"_s));
}

TEST(TableStructure, ValidationInfoOfAFieldAndOfNone)
{
    // The fields A and B are there to put PETRO at index 3, the first column of the type 2 code
    // group, which is why selector 1 is expected below.
    const auto s = NewStructure(2, u"LOCDEPTH"_s, SEP1Bit, {u"ID"_s, u"A"_s, u"B"_s, u"PETRO"_s});
    TWClass_FieldDef* petro = s->FieldDefs()->FieldDef(3);
    petro->SetField_Long(u"Petrography"_s);
    petro->SetField_Len(80);
    petro->SetField_Dic(u"SOIL"_s);

    TTW_ValidInfo info;
    s->PrepareValidationInfo(3, info);
    EXPECT_EQ(info.InFieldIndex, 3);
    EXPECT_EQ(info.InFieldLongName, u"Petrography"_s);
    EXPECT_EQ(info.InFieldMaxLen, 80);
    EXPECT_EQ(info.InFieldDictionary, u"SOIL"_s);
    EXPECT_TRUE(info.InFieldLayerSEP1);
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 1);

    // Index 7 lies beyond the four fields. It is still passed through to InFieldIndex, but the
    // rest stays empty. IsSEPCompatible alone would accept column 7 for this type and option, so
    // the false flag shows that the field must exist too.
    TTW_ValidInfo none;
    s->PrepareValidationInfo(7, none);
    EXPECT_EQ(none.InFieldIndex, 7);
    EXPECT_TRUE(none.InFieldLongName.isEmpty());
    EXPECT_FALSE(none.InFieldLayerSEP1);
}

TEST(TableStructure, SoundingValueTakesTheUnit)
{
    // The target column is found by its name SNDVALUE; the check on ID makes sure the unit is not
    // written to every field.
    const auto s = NewStructure(11, u"SND"_s, 0, {u"ID"_s, u"SNDVALUE"_s});
    s->SNDDATA_SetUnit(u"MPa"_s);
    EXPECT_EQ(s->FieldDefs()->FieldDef(1)->Field_Unit(), u"MPa"_s);
    EXPECT_TRUE(s->FieldDefs()->FieldDef(0)->Field_Unit().isEmpty());
}

// --- Lists of structures ------------------------------------------------------------------------

TEST(TableStructures, LookUpsIgnoreCaseAndDuplicatesAreExact)
{
    // Two descriptors differ only in case, and a lookup returns the first match in list order, so
    // "LocDepth" finds depth and not lower.
    auto list = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* loc = AddStructure(*list, u"LOC"_s, u"Locations"_s);
    TWClass_TableStructure* depth = AddStructure(*list, u"LOCDEPTH"_s, u"Layers"_s);
    TWClass_TableStructure* lower = AddStructure(*list, u"locdepth"_s, u"More layers"_s);
    EXPECT_EQ(list->TableStructureByDescriptor(u"LocDepth"_s), depth);
    EXPECT_EQ(list->TableStructureByName(u"LAYERS"_s), depth);
    EXPECT_EQ(list->TableStructureByDescriptor(u"NONE"_s), nullptr);
    EXPECT_EQ(list->TableStructureByName(u"None"_s), nullptr);

    // Unlike the lookups, the duplicate test respects case: LOCDEPTH and locdepth may stand side
    // by side, but a second LOC makes the first one a duplicate. A structure outside any list has
    // nothing to collide with.
    EXPECT_FALSE(depth->DescriptorDuplicate());
    AddStructure(*list, u"LOC"_s);
    EXPECT_TRUE(loc->DescriptorDuplicate());
    EXPECT_FALSE(NewStructure(1, u"LOC"_s)->DescriptorDuplicate());

    EXPECT_FALSE(list->StructureChecked(u"LOCDEPTH"_s));
    // Marks the first match and leaves lower unset even though its descriptor matches too. The
    // result is false when no structure is found.
    EXPECT_TRUE(list->SetStructureFlag(u"locdepth"_s));
    EXPECT_TRUE(list->StructureChecked(u"LOCDEPTH"_s));
    EXPECT_FALSE(lower->StructurePhysicalChecked);
    EXPECT_FALSE(list->SetStructureFlag(u"NONE"_s));

    // Removes every match ignoring case, here two of the four items, so depth and lower must not
    // be used after this call. The two LOC entries remain.
    list->DeleteTableStructure(u"LocDepth"_s);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->TableStructureByDescriptor(u"LOCDEPTH"_s), nullptr);
    EXPECT_EQ(list->Structure(0), loc);
}

// Both structures and fields are matched ignoring case, and a match takes over the incoming
// definition: the long name becomes "Object name" and the length goes from 20 to 60. EXTRA and the
// table OTHER have no counterpart and are not added, so both counts stay at 1.
TEST(TableStructures, InsertStructuresCopiesOnlyExistingFields)
{
    auto here = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* target = AddStructure(*here, u"LOC"_s);
    target->FieldDefs()->AddField(u"NAME"_s, u"C"_s, u"Name"_s, 0, 0, 0, 20);

    auto other = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* source = AddStructure(*other, u"loc"_s);
    source->FieldDefs()->AddField(u"name"_s, u"C"_s, u"Object name"_s, 0, 0, 0, 60);
    source->FieldDefs()->AddField(u"EXTRA"_s, u"C"_s, u"Extra"_s, 0, 0, 0, 10);
    AddStructure(*other, u"OTHER"_s)->FieldDefs()->AddField(u"X"_s, u"C"_s, u"X"_s, 0, 0, 0, 1);

    here->InsertStructures(other.get());
    ASSERT_EQ(here->Count(), 1);
    ASSERT_EQ(target->FieldDefs()->Count(), 1);
    EXPECT_EQ(target->FieldDefs()->FieldDef(0)->Field_Long(), u"Object name"_s);
    EXPECT_EQ(target->FieldDefs()->FieldDef(0)->Field_Len(), 60);
}

TEST(TableStructures, ListHooks)
{
    auto list = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* item = AddStructure(*list, u"LOC"_s);
    EXPECT_EQ(list->GetUserClassName(), u"Tables"_s);
    EXPECT_EQ(list->ClassImageIndex(), 461);
    TTW_ClipboardInfo info;
    list->GetClipboardInfo(&TWClass_TableStructures::StaticClass(), info);
    // A default-constructed option value means that the list offers no clipboard insertion for its
    // own class.
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
    TCollectionOptions options;
    list->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TWClass_TableStructure::StaticClass());
    EXPECT_TRUE(list->BeforeUserDeleteCollectionItem(item));
}

// --- Structure definition -----------------------------------------------------------------------

struct ColumnCase
{
    const char16_t* Name;
    const char16_t* Type;
    int Length;
    uint32_t Options;
    const char16_t* LongName;
};

// No column is added by the test, so a new definition must already hold all thirteen in this
// order. The copy is checked against the same table because it starts with its own columns:
// appending the source's to them would give 26.
TEST(StructureDefinition, ThirteenColumnsOfTheStructureTable)
{
    const ColumnCase expected[] = {
        {u"TAB_DESC", u"C", 8, 1, u"Descriptor"},
        {u"FIELD_NAME", u"C", 10, 0, u"Database field name"},
        {u"FIELD_TYPE", u"C", 1, 0, u"Field format"},
        {u"FIELD_LEN", u"N", 4, 0, u"Field length"},
        {u"FIELD_DEC", u"N", 1, 0, u"Decimal places"},
        {u"FIELD_CNT", u"N", 4, 0, u"Counter"},
        {u"FIELD_OPT", u"N", 10, 0, u"Field options"},
        {u"FIELD_LONG", u"C", 140, 0, u"Name"},
        {u"FIELD_DIC", u"C", 8, 0, u"Dictionary"},
        {u"FIELD_GRP", u"C", 3, 0, u"Group"},
        {u"FIELD_UNIT", u"C", 40, 0, u"Measurement unit"},
        {u"FIELD_FMT", u"C", 40, 0, u"Output format"},
        {u"FIELD_DEF", u"C", 120, 0, u"Default value"},
    };
    auto definition = TW_Borlex::CreateRoot<TWClass_StructureDefinition>();
    const auto copy = definition->CreateCopy();
    // CreateCopy returns a base class pointer; the cast relies on the copy having the same class
    // as its source.
    const auto* copied = static_cast<const TWClass_StructureDefinition*>(copy.get());
    for (const TWClass_StructureDefinition* object :
         {static_cast<const TWClass_StructureDefinition*>(definition.get()), copied}) {
        const TWClass_FieldDefs* fields = object->FieldDefs();
        // Has to stop the test on a mismatch, since the loop below uses the field count to index
        // the thirteen expected rows.
        ASSERT_EQ(fields->Count(), 13);
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            const ColumnCase& c = expected[i];
            EXPECT_EQ(field->Field_Name(), QString::fromUtf16(c.Name));
            EXPECT_EQ(field->Field_Type(), QString::fromUtf16(c.Type));
            EXPECT_EQ(field->Field_Len(), c.Length);
            EXPECT_EQ(field->Field_Dec(), 0);
            EXPECT_EQ(field->Field_Cnt(), 0);
            EXPECT_EQ(field->Field_Opt(), c.Options);
            EXPECT_EQ(field->Field_Long(), QString::fromUtf16(c.LongName));
        }
    }
}

} // namespace TableStructureTest
