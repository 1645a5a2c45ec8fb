/*
 * Checks a list of field definitions through its public calls: lookup, numbering, inserting and
 * removing, history columns, comparison, loading from database records, unit systems and name
 * lists. Each test builds its own lists with NewList, so no state passes from one test to another
 * and their order doesn't matter. Expected positions are zero-based list indexes, while the field
 * counters start at 1. Tests with many variants walk a local table of cases and stream the case
 * into the failure text. Failures of the tested calls arrive as EBorlexError, checked by number or
 * by message text.
 */
#include "BorlexTestSupport.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_TreeNodeData.h"
#include "schema/fields/TW_TreeNodeDatas.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_DF_TabDef.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace FieldDefsTest {

// Gives the caller sole ownership of a new list without fields, so the first field added gets
// index 0.
std::unique_ptr<TWClass_FieldDefs> NewList()
{
    return TW_Borlex::CreateRoot<TWClass_FieldDefs>();
}

// Keeps the list order, so comparing the result checks the position of the fields as well as their
// names.
QStringList NamesOf(const TWClass_FieldDefs& list)
{
    QStringList names;
    for (qsizetype i = 0; i < list.Count(); ++i)
        names.append(list.GetFieldName(i));
    return names;
}

// --- Lookup --------------------------------------------------------------------------------------

TEST(FieldDefs, AnyFieldIndexFallsBackToTheNameAfterTheDot)
{
    auto list = NewList();
    list->AddField(u"LOCID"_s, u"N"_s, 0, 10);
    list->AddField(u"LOCDEPTH.DEPTH"_s, u"N"_s, 2, 10);
    list->AddField(u"XDEPTH"_s, u"N"_s, 2, 10);
    // No field is called DEPTH yet, so the part after the dot in LOCDEPTH.DEPTH matches, at index
    // 1. Case is ignored, and the part in front of the dot doesn't count as a name.
    EXPECT_EQ(list->FindAnyFieldIndex(u"DEPTH"_s), 1);
    EXPECT_EQ(list->FindAnyFieldIndex(u"depth"_s), 1);
    EXPECT_EQ(list->FindAnyFieldIndex(u"LOCDEPTH"_s), -1);

    // A field with the full name wins even though it stands behind the dotted one: the result
    // moves from 1 to 3. Stopping at the first match of either kind would still give 1.
    list->AddField(u"DEPTH"_s, u"N"_s, 2, 10);
    EXPECT_EQ(list->FindAnyFieldIndex(u"DEPTH"_s), 3);
}

TEST(FieldDefs, JoinedMemoLengthAddsTheNumberedParts)
{
    // Only a name ending in 1 starts a sum: REMARK1 gives 100 + 50 = 150, and the missing REMARK2
    // doesn't end it. REMARK and REMARK3 return just their own lengths, 80 and 50. Unknown and
    // empty names give 0.
    auto list = NewList();
    list->AddField(u"REMARK"_s, u"C"_s, 0, 80);
    list->AddField(u"REMARK1"_s, u"C"_s, 0, 100);
    list->AddField(u"REMARK3"_s, u"C"_s, 0, 50);
    const struct
    {
        const char16_t* Name;
        int32_t Length;
    } cases[] = {
        {u"REMARK1", 150}, {u"remark1", 150}, {u"REMARK", 80}, {u"REMARK3", 50},
        {u"OTHER", 0},     {u"OTHER1", 0},    {u"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list->JoinedMemoLength(QString::fromUtf16(c.Name)), c.Length)
            << QString::fromUtf16(c.Name).toStdString();
}

TEST(FieldDefs, LongNamesOfFieldsWithoutValidationMatchBeforeTheirUnit)
{
    auto list = NewList();
    // In this longer form of AddField the fourth argument holds the option bits, and the last two
    // are decimals and length. Bit 19 is set for DEPTH but not for LEVEL, which is the only
    // difference that matters to the lookup below.
    list->AddField(u"DEPTH"_s, u"N"_s, u"Depth [m]"_s, 1u << 19, 0, 2, 10);
    list->AddField(u"LEVEL"_s, u"N"_s, u"Level [m]"_s, 0, 0, 2, 10);
    const struct
    {
        const char16_t* LongName;
        // With bit 19 the text before the bracket decides, ignoring case and extra spaces, so
        // "Depth  [ft]" still finds index 0. Without the bit the unit must match too, so "Level
        // [cm]" finds nothing.
        qsizetype Index; // -1: none
    } cases[] = {
        {u"Depth [m]", 0}, {u"depth [cm]", 0},  {u"Depth", 0},  {u"Depth  [ft]", 0},
        {u"Level [m]", 1}, {u"Level [cm]", -1}, {u"Level", -1},
    };
    for (const auto& c : cases) {
        const QString longName = QString::fromUtf16(c.LongName);
        EXPECT_EQ(list->FindFieldLongDynUnits(longName), list->FieldDef(c.Index)) << longName.toStdString();
    }
}

TEST(FieldDefs, TheTreeListsAllFieldsSorted)
{
    auto list = NewList();
    // Added out of order and in mixed case on purpose: a sort by character code would put the
    // lower-case beta after Gamma.
    list->AddField(u"B"_s, u"C"_s, u"beta"_s, 0, 0, 0, 10);
    list->AddField(u"A"_s, u"C"_s, u"Alpha"_s, 0, 0, 0, 10);
    list->AddField(u"C"_s, u"C"_s, u"Gamma"_s, 0, 0, 0, 10);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TWClass_BorlexTreeNode* parent = tree->AddNameNode(nullptr, u"Fields"_s, nullptr, 0);
    list->AddFieldNamesToTree(tree.get(), parent, u"T"_s, {});
    QStringList texts;
    for (auto* node = parent->GetFirstChild(); node; node = parent->GetNextChild(node))
        texts.append(node->Text());
    EXPECT_EQ(texts, (QStringList{u"Alpha   [T.A]"_s, u"beta   [T.B]"_s, u"Gamma   [T.C]"_s}));
    EXPECT_EQ(parent->GetFirstChild()->NodeImage(), 110);
    // The node carries the field definition itself. Alpha was added second, so its node points to
    // index 1: sorting affects the nodes and leaves the list order alone.
    EXPECT_EQ(parent->GetFirstChild()->Data(), list->FieldDef(1));
}

// --- Counters ------------------------------------------------------------------------------------

TEST(FieldDefs, StructureGroupCountersRestartAtEveryChange)
{
    auto list = NewList();
    // The fields may share the name F, since only the group matters here. The last A is separated
    // from the first two by B.
    for (const char16_t* group : {u"A", u"A", u"B", u"A"})
        list->AddField(u"F"_s, u"C"_s, 0, 10)->SetField_Grp(QString::fromUtf16(group));
    list->RenumberFldCntStructureGroups();
    std::vector<int> counters;
    for (qsizetype i = 0; i < list->Count(); ++i)
        counters.push_back(list->FieldDef(i)->Field_Cnt());
    // Counting restarts whenever the group differs from the previous field, so the last A gets 1
    // and doesn't continue with 3.
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 1, 1}));
    // Group counters repeat values, so they fail the check for one continuous numbering.
    // SetFieldCnt replaces them with 1 to 4 over the whole list.
    EXPECT_FALSE(list->FldCntOK());
    list->SetFieldCnt();
    EXPECT_TRUE(list->FldCntOK());
    EXPECT_EQ(list->GetHighestFieldCnt(), 4);
}

TEST(FieldDefs, CheckMaxFieldLimitsToTheLastIndex)
{
    auto list = NewList();
    for (int i = 0; i < 10; ++i)
        list->AddField(u"F"_s + QString::number(i), u"C"_s, 0, 10);
    // Ten fields make 9 the last index. A negative limit means no limit and gives 9, as does one
    // that is too large, whereas 0 is a real limit and stays 0.
    const struct
    {
        int32_t Max;
        int32_t Expected;
    } cases[] = {{-1, 9}, {99, 9}, {9, 9}, {3, 3}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(list->CheckMaxField(c.Max), c.Expected) << c.Max;
}

// --- Adding and removing -------------------------------------------------------------------------

TEST(FieldDefs, TheProjectIdComesAndGoesInFront)
{
    auto list = NewList();
    list->AddField(u"LOCID"_s, u"N"_s, 0, 10);
    // Removing the project field when there is none must leave the first field alone.
    list->RemoveFieldPrjID();
    EXPECT_EQ(NamesOf(*list), (QStringList{u"LOCID"_s}));

    list->AddFieldPrjID();
    EXPECT_EQ(NamesOf(*list), (QStringList{u"PRJ_ID"_s, u"LOCID"_s}));
    EXPECT_TRUE(list->FieldDef(0)->HasIndex());
    EXPECT_EQ(list->FieldDef(0)->Field_Long(), u"Borlex Project ID"_s);
    // Inserting in front shifts the other fields, so the counters have to be renumbered as well.
    // After the removal below, LOCID is back at 1.
    EXPECT_TRUE(list->FldCntOK());

    list->RemoveFieldPrjID();
    EXPECT_EQ(NamesOf(*list), (QStringList{u"LOCID"_s}));
    EXPECT_EQ(list->FieldDef(0)->Field_Cnt(), 1);
}

// --- History tables ------------------------------------------------------------------------------

TEST(FieldDefs, HistoryColumnsGoInFrontAndUniqueIndexesGo)
{
    auto source = NewList();
    // Option value 3 gives LOCID an index that is also unique, which is what the history list has
    // to change.
    source->AddField(u"LOCID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    source->AddField(u"NAME"_s, u"C"_s, u"Name"_s, 0, 2, 0, 50);
    auto history = NewList();
    history->PrepareForHistory(*source);

    EXPECT_EQ(NamesOf(*history),
              (QStringList{u"HISID"_s, u"HISDATE"_s, u"HISTIME"_s, u"DB_USER"_s, u"LOCID"_s, u"NAME"_s}));
    EXPECT_EQ(history->FieldDef(0)->Field_Long(), u"History: ID"_s);
    EXPECT_EQ(history->FieldDef(3)->Field_Long(), u"History: Username"_s);
    EXPECT_TRUE(history->FieldDef(0)->HasUniqueIndex());
    EXPECT_EQ(history->FieldDef(1)->FieldTypeType(), brlxft_Date);
    EXPECT_EQ(history->FieldDef(3)->Field_Len(), 30);
    const TWClass_FieldDef* locId = history->FieldDef(4);
    // The index stays but loses its uniqueness, because a history table can hold several rows for
    // the same LOCID. HISID carries the unique index instead.
    EXPECT_TRUE(locId->HasIndex());
    EXPECT_FALSE(locId->HasUniqueIndex());
    EXPECT_TRUE(history->FldCntOK());
    // The source keeps its unique index, so the history list must work on its own copies of the
    // fields.
    EXPECT_TRUE(source->FieldDef(0)->HasUniqueIndex());
}

// --- Comparison with the columns of a table ------------------------------------------------------

TEST(FieldDefs, CompareFieldDefsChecksColumnByColumn)
{
    auto expected = NewList();
    expected->AddField(u"LOCID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    expected->AddField(u"NAME"_s, u"C"_s, u"Name"_s, 0, 2, 0, 50);
    expected->AddField(u"DEPTH"_s, u"N"_s, u"Depth"_s, 0, 3, 2, 10);

    struct Column
    {
        const char16_t* Name;
        const char16_t* Type;
        int32_t Length;
        uint8_t Decimals;
        uint32_t Options;
    };
    const struct
    {
        const char* What;
        std::vector<Column> Found;
        // 0 compares all expected columns. A positive number limits the check to that many from
        // the front: with 2, a table without DEPTH is accepted, but one with only LOCID still
        // gives 1887.
        int32_t ColumnCount;
        uint16_t Error; // 0: accepted
    } cases[] = {
        {"same", {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"C", 50, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}}, 0, 0},
        {"wider", {{u"locid", u"N", 12, 0, 3}, {u"NAME", u"C", 80, 0, 0}, {u"DEPTH", u"N", 12, 3, 0}}, 0, 0},
        {"narrower",
         {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"C", 30, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}},
         0,
         1917},
        {"fewer decimals",
         {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"C", 50, 0, 0}, {u"DEPTH", u"N", 10, 1, 0}},
         0,
         1917},
        {"too few", {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"C", 50, 0, 0}}, 0, 1887},
        {"too few for the count", {{u"LOCID", u"N", 10, 0, 3}}, 2, 1887},
        {"only the counted", {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"C", 50, 0, 0}}, 2, 0},
        {"other name",
         {{u"LOCID", u"N", 10, 0, 3}, {u"TITLE", u"C", 50, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}},
         0,
         1888},
        {"other type",
         {{u"LOCID", u"N", 10, 0, 3}, {u"NAME", u"M", 50, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}},
         0,
         1916},
        {"not unique",
         {{u"LOCID", u"N", 10, 0, 1}, {u"NAME", u"C", 50, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}},
         0,
         1918},
        {"other bits",
         {{u"LOCID", u"N", 10, 0, 3 | 1u << 14}, {u"NAME", u"C", 50, 0, 0}, {u"DEPTH", u"N", 10, 2, 0}},
         0,
         0},
    };
    // Found columns may be larger than expected but not smaller: length 12 passes for 10, while 30
    // for 50 or 1 decimal for 2 gives 1917. Names are compared without regard to case. Of the
    // options, losing uniqueness (1 instead of 3) gives 1918, while an extra bit 14 is ignored.
    for (const auto& c : cases) {
        auto found = NewList();
        // AddField takes decimals before length, the reverse of the order in Column. The long name
        // "x" and the 0 as fifth argument differ from the expected fields, which shows that
        // neither is compared.
        for (const Column& column : c.Found)
            found->AddField(QString::fromUtf16(column.Name), QString::fromUtf16(column.Type), u"x"_s,
                            column.Options, 0, column.Decimals, column.Length);
        // Wrapped in a lambda so that the same call can be run by either check below.
        const auto compare = [&] { found->CompareFieldDefs(*expected, c.ColumnCount); };
        if (c.Error == 0)
            EXPECT_NO_THROW(compare()) << c.What;
        else
            EXPECT_EQ(ErrorNumberOf(compare), c.Error) << c.What;
    }
}

TEST(FieldDefs, CompareFieldDefsNamesTheColumnInItsMessage)
{
    auto expected = NewList();
    expected->AddField(u"NAME"_s, u"C"_s, 0, 50);
    auto found = NewList();
    found->AddField(u"TITLE"_s, u"C"_s, 0, 50);
    try {
        found->CompareFieldDefs(*expected, 0);
        // Reached only if nothing was thrown; without it the test would pass when the comparison
        // wrongly succeeds.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The message counts columns from 1, so list index 0 appears as column 1.
        EXPECT_EQ(e.Errors().value(0), u"Column 1 with the name NAME not found. (found: TITLE)"_s);
    }
}

// --- Database layer ------------------------------------------------------------------------------

TEST(FieldDefs, FieldsFromATableDefinitionAreOnlyAppendedBeyondTheList)
{
    TWDO_DF_TabDef tabDef;
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"LOCID"_s, brlxft_Long, 10, 1, 3, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 80, 0, 10, 1));

    auto full = NewList();
    full->AddField(u"LOCID"_s, u"N"_s, 0, 10);
    full->AddField(u"TITLE"_s, u"C"_s, 0, 30);
    // Entries are matched by position, not by name: the list already has two fields, so NAME isn't
    // added although the second field is called TITLE.
    full->AppendFieldsFromDFTabDef(tabDef);
    EXPECT_EQ(NamesOf(*full), (QStringList{u"LOCID"_s, u"TITLE"_s}));

    auto shorter = NewList();
    shorter->AddField(u"LOCID"_s, u"N"_s, 0, 10);
    shorter->AppendFieldsFromDFTabDef(tabDef);
    // Stops the test here if the field wasn't appended, since the lines below dereference the
    // field at index 1.
    ASSERT_EQ(NamesOf(*shorter), (QStringList{u"LOCID"_s, u"NAME"_s}));
    const TWClass_FieldDef* name = shorter->FieldDef(1);
    EXPECT_EQ(name->FieldTypeType(), brlxft_Text);
    EXPECT_EQ(name->Field_Len(), 80);
    // The appended field continues the numbering of the list, while its data type and index in the
    // database come from the last two values of the entry.
    EXPECT_EQ(name->Field_Cnt(), 2);
    EXPECT_EQ(name->PhysicalDataType, 10);
    EXPECT_EQ(name->PhysicalIndex, 1);
}

TEST(FieldDefs, ABadStructureRowIsReportedWithTheStructure)
{
    TWDO_DF_ReadCommand command;
    // Fills the record positions that the loader reads: 0 holds the structure a row belongs to, 1
    // the field name, 2 the type and 3 the length.
    const auto addRow = [&](const QString& descriptor, const QString& name, const QString& type, int length) {
        auto* record = command.DataRecords.Insert(std::make_unique<TWDO_DF_DataRecord>());
        record->SetStringValue(0, descriptor);
        record->SetStringValue(1, name);
        record->SetStringValue(2, type);
        record->SetIntValue(3, length);
        record->SetStringValue(7, name);
    };
    addRow(u"LOCREG"_s, u"LOCID"_s, u"N"_s, 10);
    addRow(u"OTHER"_s, u"X"_s, u"C"_s, 10);
    addRow(u"locreg"_s, u"NAME"_s, u"C"_s, 50);

    auto list = NewList();
    // Only rows of the requested structure are taken, ignoring case: the locreg row counts, the
    // OTHER row is skipped.
    list->AssignFromReadCommand(command, u"LOCSTRS"_s, u"LOCREG"_s);
    EXPECT_EQ(NamesOf(*list), (QStringList{u"LOCID"_s, u"NAME"_s}));

    // A numeric field of length 0 is invalid. Only this row is new, so the error can't come from
    // the rows loaded before.
    addRow(u"LOCREG"_s, u"BAD"_s, u"N"_s, 0);
    try {
        list->AssignFromReadCommand(command, u"LOCSTRS"_s, u"LOCREG"_s);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1898);
        // The messages run from cause to context: the last names the structure and its table, the
        // one before it says what was wrong.
        EXPECT_EQ(e.Errors().value(e.Errors().size() - 2), u"The structure definition is incorrect."_s);
        EXPECT_EQ(e.Errors().last(),
                  u"The structure definition LOCREG from the table LOCSTRS could not be loaded."_s);
    }
}

// --- Unit systems --------------------------------------------------------------------------------

TEST(FieldDefs, ACopiedUnitSystemShowsWhatItsSourceShows)
{
    auto list = NewList();
    TWClass_FieldDef* field = list->AddDoubleFieldDef(u"DEPTH"_s, QString());
    TWClass_ParameterViews* views = field->Field_ParameterViews();
    auto* cm = views->AddClassToCollection<TWClass_ParameterView>();
    cm->SetUnitSymbol(u"cm"_s);
    auto* mm = views->AddClassToCollection<TWClass_ParameterView>();
    mm->SetUnitSymbol(u"mm"_s);
    cm->UnitSystems()->AddString(u"{A}"_s);
    mm->UnitSystems()->AddString(u"{B}"_s);

    list->CopyUnitSystem(u"{A}"_s, u"{B}"_s);
    // The target {B} was on mm and has moved to cm, where {A} is. It must leave mm, or one unit
    // system would point to two views of the same field.
    EXPECT_EQ(views->GetByUnitSystemGUID(u"{B}"_s), cm);
    EXPECT_EQ(mm->UnitSystems()->Count(), 0);
    EXPECT_TRUE(list->HasUnitSystem(u"{B}"_s));

    // The copy doesn't depend on its source: {B} stays after {A} is removed.
    list->RemoveUnitSystem(u"{A}"_s);
    EXPECT_FALSE(list->HasUnitSystem(u"{A}"_s));
    EXPECT_TRUE(list->HasUnitSystem(u"{B}"_s));
}

// --- Name lists ----------------------------------------------------------------------------------

TEST(FieldDefs, FieldNameListsFilterAndPrefix)
{
    auto list = NewList();
    // Each field differs in what the filters look at: NAME has a dictionary, NOTE has bit 14 and
    // so counts as read-only, STYLE belongs to the style sheet group, and LOCID and DEPTH are
    // numeric.
    list->AddField(u"LOCID"_s, u"N"_s, u"Id"_s, 0, 0, 0, 10);
    list->AddField(u"NAME"_s, u"C"_s, u"Name"_s, 0, 0, 0, 50)->SetField_Dic(u"NAMES"_s);
    list->AddField(u"NOTE"_s, u"C"_s, u"Note"_s, 1u << 14, 0, 0, 50);
    list->AddField(u"STYLE"_s, u"C"_s, u"Style"_s, 0, 0, 0, 50)->SetField_Grp(u"%UGLStyleSheet"_s);
    list->AddField(u"DEPTH"_s, u"N"_s, u"Depth"_s, 0, 0, 2, 10);

    using O = TLTO_BuildFieldListOption;
    const struct
    {
        const char* What;
        TLTO_BuildFieldListOptions Options;
        // Index of the first field considered; -1 starts at the beginning. Starting at 2 drops
        // NAME from the text fields and leaves NOTE and STYLE.
        qsizetype Start;
        const char16_t* Prefix;
        QStringList Lines;
    } cases[] = {
        {"numbers", O::lbtvo_NumberFieldsOnly | O::lbtvo_FieldNames, -1, u"", {u"LOCID"_s, u"DEPTH"_s}},
        {"texts from 2", O::lbtvo_TextFieldsOnly | O::lbtvo_FieldNames, 2, u"", {u"NOTE"_s, u"STYLE"_s}},
        {"writable dictionaries",
         O::lbtvo_DictionaryFieldsOnly | O::lbtvo_WithoutReadOnlyField,
         -1,
         u"T",
         {u"Name[T.NAME]"_s}},
        {"no read-only, no style",
         O::lbtvo_WithoutReadOnlyField | O::lbtvo_RemoveUGLStyleSheetFields | O::lbtvo_FieldLongOnly,
         -1,
         u"",
         {u"Id"_s, u"Name"_s, u"Depth"_s}},
        {"dollars with colon",
         O::lbtvo_NumberFieldsOnly | O::lbtvo_FieldNames | O::lbtvo_FieldNamesDollar |
             O::lbtvo_PrefixDelCharDD,
         3,
         u"T",
         {u"$T:DEPTH$"_s}},
    };
    for (const auto& c : cases) {
        TBorlexStringList lines;
        list->GetFieldNamesExt(lines, c.Options, -1, c.Start, QString::fromUtf16(c.Prefix));
        EXPECT_EQ(lines.ToQStringList(), c.Lines) << c.What;
        // Every line must also carry an object, not just its text.
        for (int i = 0; i < lines.Count(); ++i)
            EXPECT_NE(lines.Objects(i), nullptr) << c.What;
    }
}

TEST(FieldDefs, TreeItemsCarryTextCaptionAndUnit)
{
    auto list = NewList();
    list->AddField(u"LOCID"_s, u"N"_s, u"Id"_s, 0, 0, 0, 10);
    list->AddField(u"DEPTH"_s, u"N"_s, u"Depth"_s, 0, 0, 2, 10)->SetField_Unit(u"m"_s);

    using O = TLTO_BuildFieldListOption;
    // Caption and descriptor are built separately: without lbtvo_FieldNames the caption stays the
    // long name, while the descriptor holds the prefixed field name, as in $T:DEPTH$.
    const struct
    {
        TLTO_BuildFieldListOptions Options;
        const char16_t* Caption;
        const char16_t* Descriptor;
    } cases[] = {
        {{}, u"Depth", u"T.DEPTH"},
        {O::lbtvo_FieldNames | O::lbtvo_PrefixDelCharNone, u"-> DEPTH", u"-> DEPTH"},
        {O::lbtvo_FieldNamesDollar | O::lbtvo_PrefixDelCharDD, u"Depth", u"$T:DEPTH$"},
    };
    for (const auto& c : cases) {
        // Without a separator the prefix is put directly in front of the name, so this case passes
        // one that brings its own space.
        const bool none = c.Options.testFlag(O::lbtvo_PrefixDelCharNone);
        auto items = TW_Borlex::CreateRoot<TWClass_TreeNodeDatas>();
        // Starting at index 1 skips LOCID, which leaves exactly one item. The 110 comes back as
        // its image index.
        list->GetFieldNamesExt(*items, c.Options, 110, -1, 1, none ? u"-> "_s : u"T"_s);
        ASSERT_EQ(items->Count(), 1);
        const TWClass_TreeNodeData* item = items->Item(0);
        EXPECT_EQ(item->Name(), QString::fromUtf16(c.Caption));
        EXPECT_EQ(item->Descriptor(), QString::fromUtf16(c.Descriptor));
        EXPECT_EQ(item->MesUnit(), u"m"_s);
        EXPECT_EQ(item->ImageIndex(), 110);
        EXPECT_EQ(item->FieldDef(), list->FieldDef(1));
    }
}

} // namespace FieldDefsTest
