/*
 * Builds small sets of object types and tables in memory and checks the lookups that run over
 * them: tables by type, descriptor or alias, object types by table, user rights, name lists, grid
 * field order and parameter trees. The helpers add to collections held by the definitions, so the
 * pointers they return are valid while the definitions live. An object type has to be added before
 * a table can be listed under it. Tables are marked as checked by the helper, which spares the
 * tests a real structure check.
 */
#include "BorlexTestSupport.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypeDefLookupsTest {

using Definitions = TWClass_ObjectTypeDefinitions;

// The new object type is held by the collection, and the caller gets a pointer for further
// settings. The display name is derived from the descriptor, so "BH" becomes "BH name", which the
// list tests rely on. Options is a bit mask.
TWClass_ObjectType* AddObjectType(Definitions& definitions, const QString& descriptor, uint32_t options = 0)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(descriptor);
    objectType->SetDisplayNameCLDefault(descriptor + u" name"_s);
    objectType->SetOptions(options);
    return objectType;
}

// A checked structure with the fields of the system structure (when named) and further text
// fields, listed by the object type when one is given.
TWClass_TableStructure* AddTable(Definitions& definitions, const QString& objectType,
                                 const QString& descriptor, uint16_t tableType, bool mainTable = false,
                                 const QString& systemName = QString(), int extraFields = 0)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" name"_s);
    description->SetTab_Type(tableType);
    description->SetIsMainTab(mainTable);
    // The system name has to be one that SystemStructures knows, since the result is dereferenced
    // at once. Its fields go in first, so the extra text fields follow them.
    if (!systemName.isEmpty())
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(),
                                             {});
    // Field names count from 1 while indexes count from 0: without system fields, FIELD1 is at
    // index 0.
    for (int i = 0; i < extraFields; ++i)
        structure->FieldDefs()->AddTextFieldDef(u"FIELD%1"_s.arg(i + 1), 10, QString());
    // Set by hand because these tables need not match a system structure. Name lists and table
    // counts leave out tables without this mark.
    structure->ObjectTypeStructureChecked = true;
    // The object type must already exist, because the found pointer is used directly. Tables are
    // listed in the order of the AddTable calls, and several results depend on that order.
    if (!objectType.isEmpty())
        definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
    return structure;
}

QString DescriptorOf(const TWClass_TableStructure* structure)
{
    // A null result becomes readable text, so a failed lookup can be compared like a descriptor
    // and shows up plainly in the test output.
    return structure ? structure->Description()->Tab_Desc() : u"(none)"_s;
}

QStringList LinesOf(const TBorlexStringList& list)
{
    return list.ToQStringList();
}

QStringList ChildTexts(const TWClass_BorlexTreeNode* node)
{
    QStringList texts;
    // Walks the direct children in sibling order. Deeper levels are not visited, so an empty list
    // means that the node has no children.
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child;
         child = node->GetNextChild(child))
        texts.append(child->Text());
    return texts;
}

TEST(ObjectTypeDefLookups, TableByTypeTakesTheLastMainTable)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"BH"_s);
    AddTable(*definitions, u"BH"_s, u"PLAIN"_s, 1);
    AddTable(*definitions, u"BH"_s, u"MAIN1"_s, 1, true);
    AddTable(*definitions, u"BH"_s, u"MAIN2"_s, 1, true);
    AddTable(*definitions, QString(), u"OTHER"_s, 2)->Description()->SetUnVisible(true);
    // Index -1 asks for the main table. Two tables of type 1 are main tables, and the later one,
    // MAIN2, wins over MAIN1. The object type is found although it is written in lower case.
    EXPECT_EQ(DescriptorOf(definitions->TableStructureByType(1, false, -1, u"bh"_s)), u"MAIN2"_s);
    // Index 0 counts through the tables of the type in list order without regard to the main mark,
    // so PLAIN comes first.
    EXPECT_EQ(DescriptorOf(definitions->TableStructureByType(1, false, 0, u"BH"_s)), u"PLAIN"_s);
    // With true as second argument the invisible table is passed over, which leaves nothing of
    // type 2. The next call passes false and finds it, although it is neither a main table nor
    // listed by an object type.
    EXPECT_EQ(definitions->TableStructureByType(2, true, -1), nullptr);
    EXPECT_EQ(DescriptorOf(definitions->TableStructureByType(2, false, -1)), u"OTHER"_s);
    // With an object type given, only the tables it lists.
    EXPECT_EQ(definitions->TableStructureByDescriptor(u"OTHER"_s, u"BH"_s), nullptr);
    EXPECT_EQ(DescriptorOf(definitions->TableStructureByDescriptor(u"other"_s)), u"OTHER"_s);
}

TEST(ObjectTypeDefLookups, ExtendedDescriptors)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddTable(*definitions, QString(), u"SNDDATA1"_s, 11);
    AddTable(*definitions, QString(), u"VERSLAYER"_s, 19);
    AddTable(*definitions, QString(), u"HNMTAB"_s, 23);
    AddTable(*definitions, QString(), u"PIPES"_s, 6);
    AddTable(*definitions, QString(), u"->SMPSNDX"_s, 4);
    // Aliases lead to a table by its type: text beginning with SV_V finds the table of type 19,
    // whatever follows. The prefix is case-sensitive, so "sv_v1" finds nothing. A table's own
    // descriptor still works: "->SMPSNDX" gives the type 4 table of that name and not SNDDATA1,
    // although it begins like the alias "->SMPSND".
    const std::pair<QString, QString> cases[] = {
        {u"->SMPSND"_s, u"SNDDATA1"_s}, {u"->MESSND"_s, u"SNDDATA1"_s}, {u"SV_VANYTHING"_s, u"VERSLAYER"_s},
        {u"HNMT"_s, u"HNMTAB"_s},       {u"ABRT_X"_s, u"PIPES"_s},      {u"->SMPSNDX"_s, u"->SMPSNDX"_s},
        {u"sv_v1"_s, u"(none)"_s},      {u"PIPES"_s, u"PIPES"_s},
    };
    for (const auto& [extended, expected] : cases)
        EXPECT_EQ(DescriptorOf(definitions->TableStructureByDescriptorExt(extended)), expected)
            << qPrintable(extended);
    // The type is told from the text alone, here from the bare prefix. Text that is neither an
    // alias nor a descriptor gives 0.
    EXPECT_EQ(definitions->TableStructureTypeByDescriptorExt(u"SV_V"_s), 19);
    EXPECT_EQ(definitions->TableStructureTypeByDescriptorExt(u"NONE"_s), 0);
}

TEST(ObjectTypeDefLookups, RegistersAndWellDesign)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddTable(*definitions, QString(), u"LAYERS"_s, 2)->Description()->SetTab_InvestigationType(u"LAY"_s);
    AddTable(*definitions, QString(), u"SAMPLES"_s, 9)->Description()->SetTab_InvestigationType(u"PRB"_s);
    AddTable(*definitions, QString(), u"FILTERS"_s, 31)->Description()->SetTab_InvestigationType(u"FIL"_s);
    AddTable(*definitions, QString(), u"STAMM"_s, 3);
    // The investigation type is matched without regard to case, as "prb" shows. An unknown one
    // such as "XYZ" falls back to rt_LOCREG.
    const std::pair<QString, LTPRegType> registers[] = {
        {u"LAY"_s, rt_LOCREG}, {u"prb"_s, rt_PRBREG}, {u"FIL"_s, rt_FILREG}, {u"XYZ"_s, rt_LOCREG}};
    for (const auto& [type, expected] : registers)
        EXPECT_EQ(definitions->GetRegisterType(type), expected) << qPrintable(type);
    // The order of these steps matters. While there is no table of type 5, the search falls back
    // to STAMM of type 3. Once FILLING exists it takes precedence, unless the argument is true,
    // which still gives STAMM.
    EXPECT_EQ(definitions->FindWellDesignTableDesc(false), u"STAMM"_s);
    AddTable(*definitions, QString(), u"FILLING"_s, 5);
    EXPECT_EQ(definitions->FindWellDesignTableDesc(false), u"FILLING"_s);
    EXPECT_EQ(definitions->FindWellDesignTableDesc(true), u"STAMM"_s);
    EXPECT_EQ(definitions->GetHExtHint(), LocalizedString(2299));
}

TEST(ObjectTypeDefLookups, ObjectTypesByTableList)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"A"_s)->TableNames()->AddString(u"T1"_s);
    AddObjectType(*definitions, u"B"_s)->TableNames()->AddString(u"T2"_s);
    // FirstIndex is the position in Tables from which names are looked at. The names before it are
    // ignored.
    struct Case
    {
        QStringList Tables;
        bool MustHaveAll;
        qsizetype FirstIndex;
        QStringList Expected;
    };
    // Index 2 lies behind the last of two names, so no name is left to test. Requiring all of them
    // is then met by both object types, while requiring at least one is met by neither. In the
    // last case the unknown X does no harm, because one hit on T1 is enough for A.
    const Case cases[] = {
        {{u"T1"_s, u"T2"_s}, true, 2, {u"A"_s, u"B"_s}}, // nothing left to require: all
        {{u"T1"_s, u"T2"_s}, false, 2, {}},
        {{u"t2"_s}, true, 0, {u"B"_s}},
        {{u"X"_s, u"T1"_s}, false, 0, {u"A"_s}},
    };
    for (const Case& c : cases) {
        // The old entry shows that the call clears the list before filling it. Without that,
        // "stale" would turn up in the result.
        QStringList found{u"stale"_s};
        definitions->GetObjectTypesByTabList(c.Tables, &found, c.MustHaveAll, c.FirstIndex);
        EXPECT_EQ(found, c.Expected) << qPrintable(c.Tables.join(u','));
    }
    EXPECT_EQ(definitions->FindObjectTypeDescByTable(u"T2"_s), u"B"_s);
}

TEST(ObjectTypeDefLookups, FieldsConvertUnitsOnlyForDoubleFieldsWithAUnit)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"BH"_s);
    TWClass_TableStructure* layers = AddTable(*definitions, u"BH"_s, u"LAYERS"_s, 2, false, QString(), 1);
    // A double field with a unit that would count, but its table is not listed by BH. The first
    // check stays false only if the search keeps to the object type's own tables.
    AddTable(*definitions, QString(), u"OTHER"_s, 2)
        ->FieldDefs()
        ->AddDoubleFieldDef(u"D"_s, QString())
        ->SetField_Unit(u"m"_s);
    // A text field's unit is only a label: nothing to convert.
    layers->FieldDefs()->FieldDef(0)->SetField_Unit(u"m"_s);
    EXPECT_FALSE(definitions->ObjectTypeHasFieldsConvertUnits(u"BH"_s));
    layers->FieldDefs()->AddDoubleFieldDef(u"DEPTH"_s, QString())->SetField_Unit(u"m"_s);
    EXPECT_TRUE(definitions->ObjectTypeHasFieldsConvertUnits(u"bh"_s));
    // An object type that does not exist gives false and no error.
    EXPECT_FALSE(definitions->ObjectTypeHasFieldsConvertUnits(u"NONE"_s));
}

TEST(ObjectTypeDefLookups, UserRightsSetThePermissionBitsOfTables)
{
    // Key is the selector of a right, empty for one that applies in general, and Value has the
    // form table=number.
    struct Case
    {
        const char16_t* Key;
        const char16_t* Value;
        uint32_t Expected; // Tab_Opt of LAYERS, which starts as 0x121 (bits 0, 5 and 8)
    };
    // Worked through for 208, which is 0xD0: 0x121 loses bit 5 and becomes 0x101, and adding 0xD0
    // gives 0x1D1. With 16 the same steps give 0x111, and with 0 they stop at 0x101. Table names
    // are matched without regard to case.
    const Case cases[] = {
        {u"", u"layers=208", 0x1D1}, // bits 4, 6, 7 set, bit 5 cleared, the others kept
        {u"", u"LAYERS=0", 0x101},
        {u"", u"=208", 0x121},            // no table
        {u"", u"LAYERS=abc", 0x121},      // no number
        {u"Other", u"LAYERS=208", 0x121}, // another selector
        {u"Group=Wells", u"LAYERS=16", 0x111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Value).toStdString());
        // Built anew for each case, because applying the rights changes the options and would
        // spoil the starting value of the next one.
        auto definitions = TW_Borlex::CreateRoot<Definitions>();
        TWClass_TableDescription* layers = AddTable(*definitions, QString(), u"LAYERS"_s, 2)->Description();
        layers->SetTab_Opt(0x121);
        auto rights = TW_Borlex::CreateRoot<TWClass_UserRights>();
        rights->AddRight(1, QString::fromUtf16(c.Key), QString::fromUtf16(c.Value));
        // This right has another type number. If it were taken for a table right, its 255 would
        // replace the permission bits and every expected value would be wrong.
        rights->AddRight(2, QString(), u"LAYERS=255"_s); // not a table right
        const bool group = QString::fromUtf16(c.Key).startsWith(u"Group"_s);
        const QString parent = group ? u"Wells"_s : QString();
        // The question asked first tells whether the rights change the options.
        EXPECT_EQ(definitions->UserRightTableOptionsChange(rights.get(), QString(), group, parent), c.Expected != 0x121);
        definitions->SetUserRightTableOptions(rights.get(), QString(), group, parent);
        EXPECT_EQ(layers->Tab_Opt(), c.Expected);
        // Applying rights is repeatable: once the bits are set, the same rights no longer change
        // anything, so the question has to be answered with no.
        EXPECT_FALSE(definitions->UserRightTableOptionsChange(rights.get(), QString(), group, parent));
    }
}

TEST(ObjectTypeDefLookups, UserRightsKeepWhatTheyWereLoadedWith)
{
    auto rights = TW_Borlex::CreateRoot<TWClass_UserRights>();
    TWClass_UserRight* right = rights->AddRight(1, u"Query=Q1"_s, u"T=16"_s);
    right->SetDescription(u"description"_s); // a value the schema does not read
    const QByteArray bytes = rights->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_UserRights>();
    loaded->LoadFromBytes(bytes);
    ASSERT_NE(loaded->Right(0), nullptr);
    EXPECT_EQ(loaded->Right(0)->Selector(), u"Query=Q1"_s);
    EXPECT_EQ(loaded->Right(0)->Value(), u"T=16"_s);
    EXPECT_EQ(loaded->Right(0)->Description(), u"description"_s);
    // The bytes must match exactly, so the description has to survive a load and a save even
    // though the lookups make no use of it.
    EXPECT_EQ(loaded->SaveToBytes(), bytes);

    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"T"_s);
    // Works on a single structure without any definitions around it. The name Q1 selects the right
    // with the selector "Query=Q1", and its 16 sets bit 4 in options that were 0.
    Definitions::SetUserRightStructureOptions(*structure, loaded.get(), false, u"Q1"_s, QString());
    EXPECT_EQ(structure->Description()->Tab_Opt(), 16u);
}

TEST(ObjectTypeDefLookups, ObjectTypeNames)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"W1BORLOG"_s, 1u << 2);
    AddObjectType(*definitions, u"WELL"_s);
    AddObjectType(*definitions, u"DOCS"_s, 1u << 7);
    struct Case
    {
        QString Only;
        int32_t Bit;
        QStringList Expected;
    };
    // A bit of -1 means no filter by option, while 2 keeps the types whose options contain 1 << 2.
    // The name filter is either the keyword $wlqtypes or a comma-separated list, in which blanks,
    // empty parts, unknown names and differences in case do no harm.
    const Case cases[] = {
        {QString(), -1, {u"W1BORLOG name [W1BORLOG]"_s, u"WELL name [WELL]"_s, u"DOCS name [DOCS]"_s}},
        {u"$wlqtypes"_s, -1, {u"W1BORLOG name [W1BORLOG]"_s}},
        {u" NOSUCH , w1borlog,,"_s, -1, {u"W1BORLOG name [W1BORLOG]"_s}},
        {QString(), 2, {u"W1BORLOG name [W1BORLOG]"_s}},
    };
    for (const Case& c : cases) {
        TBorlexStringList list;
        definitions->GetObjectTypeNames(list, c.Bit, c.Only);
        EXPECT_EQ(LinesOf(list), c.Expected) << qPrintable(c.Only);
    }
    EXPECT_TRUE(definitions->HasADCTypes());
    EXPECT_TRUE(definitions->HasWLQTypes());
}

TEST(ObjectTypeDefLookups, TableLists)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"BH"_s);
    AddTable(*definitions, u"BH"_s, u"LAYERS"_s, 2);
    AddTable(*definitions, u"BH"_s, u"HEAD"_s, 1, true);
    AddTable(*definitions, u"BH"_s, u"SOUNDING"_s, 11);
    AddTable(*definitions, u"BH"_s, u"UNCHECKED"_s, 2)->ObjectTypeStructureChecked = false;

    TBorlexStringList names;
    definitions->AddTableNames(names, MakeTableTypeSet({1, 2, 11}), u"BH"_s, {});
    EXPECT_EQ(LinesOf(names),
              (QStringList{u"LAYERS name [LAYERS]"_s, u"HEAD name [HEAD]"_s, u"SOUNDING name [SOUNDING]"_s}));
    // Two tables have type 2, but UNCHECKED lost its mark above, so LAYERS alone is counted.
    EXPECT_EQ(definitions->CountTables(MakeTableTypeSet({2}), {}), 1);

    TBorlexStringList query{QStringList{u"stale"_s}};
    // The list is replaced, as the lost "stale" shows. The main table comes first although LAYERS
    // was listed before it, followed by the register entry. UNCHECKED is included here, unlike in
    // the name list, and SOUNDING is left out although its type 11 is in the set.
    definitions->AddQueryObjectTypeTables(u"BH"_s, query, u"Q"_s, MakeTableTypeSet({1, 2, 11}));
    EXPECT_EQ(LinesOf(query),
              (QStringList{u"Q_LOC_HEAD"_s, u"Q_LOC_LOCREG"_s, u"Q_LOC_LAYERS"_s, u"Q_LOC_UNCHECKED"_s}));
}

TEST(ObjectTypeDefLookups, GridFieldOrder)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"BH"_s);
    TWClass_TableStructure* layers = AddTable(*definitions, u"BH"_s, u"LAYERS"_s, 2, false, QString(), 30);
    TWClass_TableStructure* samples = AddTable(*definitions, u"BH"_s, u"SAMPLES"_s, 9, false, QString(), 6);
    samples->FieldDefs()->FieldDef(4)->SetField_Name(u"BORLEXGUID"_s);

    QList<int32_t> indexes;
    // Without a stored order the first three fields are skipped, and so is BORLEXGUID at index 4.
    // Of the indexes 0 to 5 that leaves 3 and 5.
    definitions->PrepareGridFldIndexes(u"BH"_s, *samples, indexes);
    EXPECT_EQ(indexes, (QList<int32_t>{3, 5}));

    // A stored order is a variable of type 16 whose display name is the table, in any case, and
    // whose value lists field numbers counted from 1.
    auto* order = definitions->FindObjectTypeVars(u"BH"_s)->AddClassToCollection<TWClass_ObjectTypeVar>();
    order->SetVarType(16);
    order->SetDisplayNameCLDefault(u"layers"_s);
    order->SetVarValue(u"5, 1, a,40"_s);
    // Number 5 becomes index 4. The 1 would be index 0, one of the leading fields, "a" is no
    // number and 40 exceeds the 30 fields, so these three are dropped. The indexes left from the
    // call before are replaced.
    definitions->PrepareGridFldIndexes(u"BH"_s, *layers, indexes);
    EXPECT_EQ(indexes, QList<int32_t>{4});
}

TEST(ObjectTypeDefLookups, ParameterTrees)
{
    auto definitions = TW_Borlex::CreateRoot<Definitions>();
    AddObjectType(*definitions, u"BH"_s);
    AddTable(*definitions, u"BH"_s, u"HEAD"_s, 1, true, u"LOCHEAD"_s, 2);

    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    using O = TLTO_BuildFieldListOption;
    definitions->BuildObjectTypeParameters(*tree, nullptr, QString(), O::lbtvo_locvars, -1, -1, QString(),
                                           u"BH"_s);
    ASSERT_EQ(tree->Items()->Count(), 1);
    EXPECT_EQ(tree->RootNode()->Text(), LocalizedString(3308) + u"   [CALCPARS]"_s);
    EXPECT_TRUE(ChildTexts(tree->RootNode()).isEmpty());

    auto head = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // A null parent node makes the table's node the root of the tree. The options are flags and
    // can be combined.
    definitions->BuildObjectTypeParameters(*head, nullptr, u"X:"_s,
                                           O::lbtvo_addallheadtables | O::lbtvo_AppendTabDesc, -1, -1,
                                           QString(), u"BH"_s);
    ASSERT_NE(head->RootNode(), nullptr);
    EXPECT_EQ(head->RootNode()->Text(), u"HEAD name   [HEAD]"_s);
    // Fields from the third on; the descriptor carries the prefix and the table.
    EXPECT_EQ(ChildTexts(head->RootNode()).size(), 2);
    EXPECT_TRUE(ChildTexts(head->RootNode()).constFirst().contains(u"X:HEAD"_s));

    auto investigation = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // BH lists no table of type 9, so there is nothing to build: the returned text is empty and
    // the tree gets no node.
    EXPECT_EQ(definitions->BuildInvTypeParameters(*investigation, u"BH"_s, O::lbtvo_AddInvTables, 9),
              QString());
    EXPECT_EQ(investigation->Items()->Count(), 0);
}

} // namespace ObjectTypeDefLookupsTest
