/*
 * Checks table structures through their public calls: formatting of field values, SQL commands,
 * input rules, tree nodes and units. Small helpers build a structure from a type and a descriptor
 * and then append fields, and the order of those calls fixes the field indexes that the
 * expectations use. Fake dictionaries record or supply what the structure asks of them, and a fake
 * tree handler records the nodes it is given. The command tests compare the SQL text first and
 * then run the same kind of commands on an SQLite database in memory.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TSQLDialect.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TableStructureDataTest {

using TO = TSVO_TransOpt;

// The caller owns the root, and fields added later are reached through raw pointers, so it must
// outlive them. Type and descriptor are set before any field exists; several tests depend on this
// pair to select the table's rules.
std::unique_ptr<TWClass_TableStructure> NewStructure(uint16_t type, const QString& descriptor)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->Description()->SetTab_Type(type);
    structure->Description()->SetTab_Desc(descriptor);
    return structure;
}

// The field is appended, so the order of calls decides its index, which tests use in FieldDef(n)
// and in placeholders such as :P2.
TWClass_FieldDef* AddText(TWClass_TableStructure& structure, const QString& name)
{
    return structure.FieldDefs()->AddField(name, u"C"_s, name, 0, 0, 0, 20);
}

// The default of 2 decimals shows up in expected values: 3.14159 without a format becomes 3,14.
TWClass_FieldDef* AddDouble(TWClass_TableStructure& structure, const QString& name, uint8_t decimals = 2)
{
    return structure.FieldDefs()->AddField(name, u"N"_s, name, decimals, 10);
}

// --- Output of values ---------------------------------------------------------------------------

struct FormatCase
{
    // Printed when a case fails, because the loop gives no other hint which row it was.
    const char* Label;
    QString Field;
    QString Value;
    TSVO_TransOpts Options;
    // An empty format leaves the output to the field's own settings, such as its display decimals.
    QString Format;
    QString Expected;
};

// A layer table in SEP form: PETRO (index 3) is a coded field with selector 1.
class FormatFieldDataTest : public ::testing::Test
{
protected:
    // Member initialisers run before this body, so the structure and the dictionaries already
    // exist here.
    FormatFieldDataTest()
    {
        TWFormatSettings settings;
        // A comma differs from the dot in the input values, so the expected texts show whether a
        // number was really formatted or passed through.
        settings.DecimalSeparator = u',';
        FSettings = std::make_unique<TWFormatSettingsScope>(settings);
        FStructure->Description()->SetIsSEP1Compatible(true);
        // These three come first so that PETRO gets index 3, the place for which the translation
        // test expects selector 1.
        for (const QString& name : {u"ID"_s, u"NOTE"_s, u"DEPTH"_s})
            AddText(*FStructure, name);
        AddText(*FStructure, u"PETRO"_s)->SetField_Dic(u"SOIL"_s);
        AddDouble(*FStructure, u"LEAD"_s);
        // This flag is what separates TEMP from LEAD: with B(0.5), -2 is a detection limit for
        // LEAD and gives 1,00, but stays -2,00 for TEMP.
        AddDouble(*FStructure, u"TEMP"_s)->SetMesParamNegativeAllowed(true);
        FStructure->FieldDefs()->AddField(u"DAY"_s, u"D"_s, u"DAY"_s, 0, 10);
        FStructure->FieldDefs()->AddField(u"STAMP"_s, u"S"_s, u"STAMP"_s, 0, 20);
    }

    QString Format(const FormatCase& c) const
    {
        // The 100.0 is the datum for elevation formats: depth 2.5 with 0.1a gives 100 - 2.5 =
        // 97,5. The 0 after it is the translation language.
        return FStructure->FormatFieldData(c.Field, c.Value, c.Options, 100.0, 0, c.Format);
    }

    // Held by pointer because the scope can be built only after the separator is set in the
    // constructor body. Declared first, it is destroyed last.
    std::unique_ptr<TWFormatSettingsScope> FSettings;
    // Declared before the structure, so the dictionaries are still there while the structure is
    // being destroyed.
    TW_ThreeCodeDictionaries FDictionaries;
    std::unique_ptr<TWClass_TableStructure> FStructure = NewStructure(2, u"LOCDEPTH"_s);
};

TEST_F(FormatFieldDataTest, ValuesByFieldType)
{
    // The factor in B(...) applies to values marked with < or, where negatives are not allowed,
    // with a minus: 2 * 0.5 = 1,00. A factor that is no number, as in B(x), leaves the text as it
    // is. Dates as numbers count days from 30.12.1899, so 01.02.2019 is 43497 and noon adds .5;
    // that result keeps the dot despite the comma setting. Values that cannot be read as dates
    // come back unchanged.
    const FormatCase cases[] = {
        // Below the detection limit: the limit times the factor, with the display decimals.
        {"half of <2", u"LEAD"_s, u"<2"_s, {}, u"B(0.5)"_s, u"1,00"_s},
        {"half of -2", u"LEAD"_s, u"-2"_s, {}, u"b(0.5)"_s, u"1,00"_s},
        {"bound needs a factor", u"LEAD"_s, u"<2"_s, {}, u"B(x)"_s, u"<2"_s},
        {"negatives are values", u"TEMP"_s, u"-2"_s, {}, u"B(0.5)"_s, u"-2,00"_s},
        {"plain value under B(", u"LEAD"_s, u"3"_s, {}, u"B(0.5)"_s, u"3,00"_s},
        {"display decimals", u"LEAD"_s, u"3.14159"_s, {}, QString(), u"3,14"_s},
        {"format decimals", u"LEAD"_s, u"3.14159"_s, {}, u"10.3"_s, u"3,142"_s},
        {"elevation from the datum", u"LEAD"_s, u"2.5"_s, {}, u"0.1a"_s, u"97,5"_s},
        {"raw number", u"LEAD"_s, u"3.14159"_s, TO::to_WithOutReformat, u"10.3"_s, u"3.14159"_s},
        {"text in apostrophes", u"NOTE"_s, u"abc"_s, TO::to_StringInApostroph, QString(), u"'abc'"_s},
        {"text as number", u"NOTE"_s, u"2.5"_s, {}, u"0.2"_s, u"2,50"_s},
        {"raw text in apostrophes", u"NOTE"_s, u"2.5"_s, TO::to_WithOutReformat | TO::to_StringInApostroph,
         u"0.2"_s, u"'2.5'"_s},
        {"codes with blanks", u"PETRO"_s, u"S,G;fS"_s, {}, u"C"_s, u"S, G; fS"_s},
        {"format separators removed", u"PETRO"_s, u"S;G"_s, {}, u"c;"_s, u"S G"_s},
        {"plain text", u"PETRO"_s, u"S,G"_s, {}, u"K"_s, u"Sand, Gravel"_s},
        {"date normalised", u"DAY"_s, u"01.02.2019 13:00"_s, {}, QString(), u"01.02.2019"_s},
        {"date as number", u"DAY"_s, u"01.02.2019"_s, TO::to_DateToFloat, QString(), u"43497"_s},
        {"date by picture", u"DAY"_s, u"01.02.2019"_s, {}, u"yyyymmdd"_s, u"20190201"_s},
        {"no date stays", u"DAY"_s, u"soon"_s, {}, u"yyyymmdd"_s, u"soon"_s},
        {"time stamp as number", u"STAMP"_s, u"01.02.2019 12:00:00:000"_s, TO::to_DateToFloat, QString(),
         u"43497.5"_s},
        {"no time stamp stays", u"STAMP"_s, u"soon"_s, TO::to_DateToFloat, QString(), u"soon"_s},
        {"unknown field", u"NONE"_s, u"3.14159"_s, {}, u"0.1"_s, u"3.14159"_s},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure.
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c), c.Expected) << c.Label;
}

TEST_F(FormatFieldDataTest, TranslationsUseTheFieldsSEPSettings)
{
    struct Case
    {
        QString Format;
        TWB_WhatText What;
        TSVO_TransOpts Options;
    };
    // The call passes just to_UseUILanguage, so the other options are added by the structure.
    // Lower-case k asks for plain text and nothing else, R switches to the DIN text, and an empty
    // format gives plain text without to_OnlyKlarTexte.
    const Case cases[] = {
        {u"k"_s, TWB_WhatText::Klartext, TO::to_UseUILanguage | TO::to_AppendBlanks | TO::to_OnlyKlarTexte},
        {u"R"_s, TWB_WhatText::DIN, TO::to_UseUILanguage | TO::to_AppendBlanks},
        {QString(), TWB_WhatText::Klartext, TO::to_UseUILanguage | TO::to_AppendBlanks},
    };
    for (const Case& c : cases) {
        // Cleared for each case, as otherwise a call recorded for the previous format could
        // satisfy the checks.
        FDictionaries.Soil().LastTranslate = {};
        // The returned text is ignored; what matters is the call that reaches the fake dictionary.
        // The 7 is an arbitrary language that must arrive there unchanged.
        FStructure->FormatFieldData(u"PETRO"_s, u"S"_s, TO::to_UseUILanguage, 0.0, 7, c.Format);
        const auto& call = FDictionaries.Soil().LastTranslate;
        EXPECT_EQ(call.What, c.What) << c.Format.toStdString();
        EXPECT_EQ(call.Options, c.Options) << c.Format.toStdString();
        EXPECT_EQ(call.TranslateLanguage, 7);
        EXPECT_TRUE(call.UseTheSEP);
        EXPECT_EQ(call.SEPDefWB, 1);
    }
}

// --- Commands of the object tables --------------------------------------------------------------

std::unique_ptr<TWClass_TableStructure> ObjectTable()
{
    // The order gives LOCID index 0, RECID 1, NAME 2 and NOTE 3. The commands turn these indexes
    // into :P0 to :P3.
    auto structure = NewStructure(1, u"LOC"_s);
    for (const QString& name : {u"LOCID"_s, u"RECID"_s, u"NAME"_s, u"NOTE"_s})
        AddText(*structure, name);
    return structure;
}

TEST(TableStructureCommands, UpdateSetsTheFieldsBehindTheRecordID)
{
    const auto structure = ObjectTable();
    // The caller's condition brings its own :P0; the command appends the RECID condition with :P1
    // to it.
    const QString where = u"\"LOCID\" = :P0"_s;
    // A maxField of -1 sets no upper limit, so the fields up to NOTE are written. LOCID and RECID
    // identify the row and therefore do not appear in the SET list.
    const auto all = structure->LOCATION_CreateUpdateCmd(u"LOC_1"_s, where, -1);
    EXPECT_EQ(all->SQLCmd.SQLCmd, u"UPDATE \"LOC_1\" SET\n"
                                  u"\"NAME\" = :P2,\n"
                                  u"\"NOTE\" = :P3\n"
                                  u" WHERE \"LOCID\" = :P0 AND (\"RECID\" = :P1)"_s);
    // The table definition also counts the two key fields, although SET assigns just NAME and
    // NOTE.
    EXPECT_EQ(all->TabDef.Count(), 4);
    // An update has no fixed values; whoever runs it binds the placeholders from the row.
    EXPECT_TRUE(all->FixedParams.isEmpty());

    const auto keyOnly = structure->LOCATION_CreateUpdateCmd(u"LOC_1"_s, where, 1);
    EXPECT_EQ(keyOnly->SQLCmd.SQLCmd.split(u'\n'),
              QStringList({u"UPDATE \"LOC_1\" SET"_s, u" WHERE \"LOCID\" = :P0 AND (\"RECID\" = :P1)"_s}));
}

TEST(TableStructureCommands, InsertBindsProjectAndObjectID)
{
    const auto structure = ObjectTable();
    // The flag true adds the PRJ_ID column. Project and object ID get named placeholders, so LOCID
    // uses :POBJID and no :P0 occurs in the text.
    const auto oneTable =
        structure->LOCATION_CreateInsertCmd(u"LOC_1"_s, u"O'Neil"_s, -1, 42, true, TSQLDialect::PostgreSQL);
    // PostgreSQL gets the names in lower case, as it folds the unquoted names of other SQL texts.
    EXPECT_EQ(oneTable->SQLCmd.SQLCmd, u"INSERT INTO \"loc_1\" (\n"
                                       u"\"prj_id\",\n\"locid\",\n\"recid\",\n\"name\",\n\"note\"\n"
                                       u") VALUES (\n"
                                       u":PPRJID,\n:POBJID,\n:P1,\n:P2,\n:P3\n"
                                       u")"_s);
    // The apostrophe stays single because the value is bound and never becomes part of the SQL
    // text.
    const QList<std::pair<QString, QString>> fixed{{u":PPRJID"_s, u"O'Neil"_s}, {u":POBJID"_s, u"42"_s}};
    EXPECT_EQ(oneTable->FixedParams, fixed);
    // PRJ_ID is not counted here: the definition holds the structure's four fields, while the
    // statement names five columns.
    EXPECT_EQ(oneTable->TabDef.Count(), 4);

    // maxField is inclusive: 1 still writes RECID and stops before NAME. With false, both the
    // PRJ_ID column and its fixed value are left out.
    const auto shared = structure->LOCATION_CreateInsertCmd(u"LOC_1"_s, u"P1"_s, 1, 7, false);
    // SQLCmdText gives the command on one line, with blanks where SQLCmd has line breaks.
    EXPECT_EQ(shared->SQLCmd.SQLCmdText(),
              u"INSERT INTO \"LOC_1\" ( \"LOCID\", \"RECID\" ) VALUES ( :POBJID, :P1 )"_s);
    EXPECT_EQ(shared->FixedParams, (QList<std::pair<QString, QString>>{{u":POBJID"_s, u"7"_s}}));
}

// Runs a command once with the row's values bound as ":P" + field index.
void Execute(QSqlDatabase& db, const TWDO_DF_ExecuteCommand& command, const QStringList& row)
{
    QSqlQuery query(db);
    // A failed ASSERT leaves just this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(query.prepare(command.SQLCmd.SQLCmdText())) << query.lastError().text().toStdString();
    for (const auto& [name, value] : command.FixedParams)
        query.bindValue(name, value);
    // The digits are required, so :PPRJID and :POBJID do not match and keep the values bound from
    // FixedParams.
    static const QRegularExpression placeholder(u":P(\\d+)"_s);
    // Placeholders are looked up in the command itself, so row entries it does not use are
    // skipped. For example :P2 takes row[2]; the insert has no :P0, which is why its row can start
    // with an empty string.
    for (auto it = placeholder.globalMatch(command.SQLCmd.SQLCmd); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        query.bindValue(match.captured(0), row.value(match.captured(1).toInt()));
    }
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

TEST(TableStructureCommands, CommandsRunOnSQLite)
{
    // The inner block ends the life of the database handle and the queries before removeDatabase,
    // since Qt requires that no open use of the connection remains by then.
    const QString connection = u"TableStructureCommands"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        // The database lives in memory and vanishes with its connection, so no file is left
        // behind.
        db.setDatabaseName(u":memory:"_s);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(
            u"CREATE TABLE LOC_1 (PRJ_ID TEXT, LOCID TEXT, RECID TEXT, NAME TEXT, NOTE TEXT)"_s);
        const auto structure = ObjectTable();
        // A quote in the project id is a value like any other.
        Execute(db, *structure->LOCATION_CreateInsertCmd(u"LOC_1"_s, u"P'1"_s, -1, 42, true),
                {QString(), u"1"_s, u"first"_s, u"x"_s});
        Execute(db, *structure->LOCATION_CreateUpdateCmd(u"LOC_1"_s, u"\"LOCID\" = :P0"_s, -1),
                {u"42"_s, u"1"_s, u"second"_s, u"y"_s});
        // LOCID 42 comes from the object ID of the insert and is found again by the update through
        // :P0, while :P1 matches RECID 1.
        QSqlQuery rows(u"SELECT PRJ_ID, LOCID, RECID, NAME, NOTE FROM LOC_1"_s, db);
        ASSERT_TRUE(rows.next());
        QStringList values;
        for (int i = 0; i < 5; ++i)
            values.append(rows.value(i).toString());
        EXPECT_EQ(values, QStringList({u"P'1"_s, u"42"_s, u"1"_s, u"second"_s, u"y"_s}));
        // A single row proves that the update changed the inserted row.
        EXPECT_FALSE(rows.next());
    }
    QSqlDatabase::removeDatabase(connection);
}

TEST(TableStructureCommands, OnlyPlainIdentifiersReachTheStatement)
{
    const auto structure = ObjectTable();
    // The field accepts the name; the refusal comes when a command is built from it.
    structure->FieldDefs()->FieldDef(3)->SetField_Name(u"A;B"_s);
    // Both limits include field 3: -1 means no limit, and 3 is the index of the renamed field
    // itself.
    for (int32_t maxField : {-1, 3}) {
        // A try block instead of EXPECT_THROW, because the error number and the last message are
        // checked too.
        try {
            structure->LOCATION_CreateUpdateCmd(u"LOC_1"_s, u"1 = 1"_s, maxField);
            ADD_FAILURE() << "update accepted A;B";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 1896);
            EXPECT_EQ(e.Errors().last(), LocalizedString(1900));
        }
        EXPECT_THROW(structure->LOCATION_CreateInsertCmd(u"LOC_1"_s, u"P"_s, maxField, 1, true),
                     EBorlexError);
    }
    // Fields behind maxField are not written, so they are not checked either.
    EXPECT_NO_THROW(structure->LOCATION_CreateInsertCmd(u"LOC_1"_s, u"P"_s, 2, 1, true));
    // A fresh structure has valid field names, so the exception can come just from the table name.
    EXPECT_THROW(ObjectTable()->LOCATION_CreateInsertCmd(u"LOC 1"_s, u"P"_s, -1, 1, true), EBorlexError);
    EXPECT_THROW(ObjectTable()->LOCATION_CreateUpdateCmd(u"LOC\"1"_s, u"1 = 1"_s, -1), EBorlexError);

    // The quoting function does not refuse a quote but doubles it, whereas the command builders
    // reject a table name that contains one.
    EXPECT_EQ(QuoteSQLIdentifier(u"LOC"_s, TSQLDialect::SQLite), u"\"LOC\""_s);
    EXPECT_EQ(QuoteSQLIdentifier(u"a\"b"_s, TSQLDialect::PostgreSQL), u"\"a\"\"b\""_s);
}

// --- Input rules --------------------------------------------------------------------------------

struct ValidationCase
{
    const char* Label;
    uint16_t Type;
    QString Descriptor;
    QString Field;
    // An input like the three members before it: the write permission of the whole table. The
    // members after it are the expected results.
    bool AllowEdit;
    bool Required;
    TVAL_VType ValidateType;
    bool ReadOnly;
    bool ImmediateChange;
};

TEST(TableStructureValidation, TableRulesAfterTheFieldRules)
{
    // Descriptors and field names match without regard to case, as lnkinvidt and w1borlog show.
    // The same link field is required and read-only for types 12 and 14 but not for 13. WLR counts
    // as a prefix, so WLRX matches and XWLR does not.
    const ValidationCase cases[] = {
        {"link id of LOC", 12, u"LNK"_s, u"INVIDT"_s, true, true, VLinkV, true, false},
        {"link id of PRB", 14, u"LNK"_s, u"lnkinvidt"_s, true, true, VLinkV, true, false},
        {"no link rules for FIL", 13, u"LNK"_s, u"INVIDT"_s, true, false, VNoV, false, false},
        {"backfill code", 5, u"BF"_s, u"VFCODE"_s, true, false, VNoV, false, true},
        {"other backfill field", 5, u"BF"_s, u"NOTE"_s, true, false, VNoV, false, false},
        {"installation code", 7, u"SI"_s, u"ELCODE"_s, true, false, VNoV, false, true},
        {"log method", 1, u"w1borlog"_s, u"WDMETHOD"_s, true, false, VNoV, false, true},
        {"log prefix", 1, u"W1BORLOG"_s, u"WLRX"_s, true, false, VNoV, false, true},
        {"prefix only at the start", 1, u"W1BORLOG"_s, u"XWLR"_s, true, false, VNoV, false, false},
        {"SEP3 key", 1, u"ABDBSEP3"_s, u"PROJEKTSL"_s, true, false, VNoV, false, true},
        {"sequence family", 1, u"RUPEHYDI"_s, u"ABFOLGE"_s, true, false, VNoV, false, true},
        {"write-locked table", 1, u"LOC"_s, u"NOTE"_s, false, false, VNoV, true, false},
    };
    for (const ValidationCase& c : cases) {
        auto structure = NewStructure(c.Type, c.Descriptor);
        structure->Description()->SetAllowEdit(c.AllowEdit);
        TWClass_FieldDef* field = AddText(*structure, c.Field);
        // Called after the permission and the field are in place, because it derives the field's
        // options from them.
        structure->PrepareValidationOptions(tuc_original);
        const TWClass_FieldValidate* options = field->ValidateOptions();
        // ASSERT is needed here, as the checks below dereference the pointer.
        ASSERT_NE(options, nullptr) << c.Label;
        EXPECT_EQ(field->IsRequired(), c.Required) << c.Label;
        EXPECT_EQ(options->ValidateType(), c.ValidateType) << c.Label;
        EXPECT_EQ(options->ValidateFieldIsReadOnly(), c.ReadOnly) << c.Label;
        EXPECT_EQ(options->ValidateImmediateChangeEvent(), c.ImmediateChange) << c.Label;
    }
}

TEST(TableStructureValidation, BreakPercentageOfTheSignFieldsBehindTheDepth)
{
    // Declared before the scope that registers it, so the registration ends while the dictionaries
    // still exist.
    TW_FakeDictionaries dictionaries;
    TBorlexDictionaryRegistrationScope scope(dictionaries);
    // A layer table without components: the depth column is field 2.
    auto structure = NewStructure(2, u"LAYERS"_s);
    struct SignField
    {
        QString Name;
        // 0 marks a field without sign function, which gets neither a dictionary nor an option.
        int SignKind;
        int32_t BreakProzent;
    };
    // BEFORE has the same kind as MAIN but stands in front of the depth column at index 2. Its 95
    // must not win over the 70 of MAIN.
    const SignField fields[] = {{u"ID"_s, 0, 0},    {u"BEFORE"_s, 1, 95}, {u"DEPTH"_s, 0, 0},
                                {u"MAIN"_s, 1, 70}, {u"SECOND"_s, 2, 80}, {u"LOW"_s, 3, 40}};
    for (const SignField& f : fields) {
        TWClass_FieldDef* field = AddText(*structure, f.Name);
        if (f.SignKind == 0)
            continue;
        dictionaries.AddDictionary(f.Name).BreakProzent = f.BreakProzent;
        // The dictionary carries the field's own name, so each sign field finds its own
        // percentage.
        field->SetField_Dic(f.Name);
        // The option number is one above the kind: kinds 1 to 3 set options 2 to 4.
        field->SetItemOption(TWClass_FieldDef::PropField_Opt, f.SignKind + 1, true);
    }
    EXPECT_EQ(structure->CalcBreakProz(1), 70);
    EXPECT_EQ(structure->CalcBreakProz(2), 80);
    // Kind 3 yields the complement of its percentage: 100 - 40 = 60.
    EXPECT_EQ(structure->CalcBreakProz(3), 60);
    // Argument 0 gives the highest of the three results 70, 80 and 60; argument 4 below gives the
    // lowest.
    EXPECT_EQ(structure->CalcBreakProz(0), 80);
    EXPECT_EQ(structure->CalcBreakProz(4), 60);
}

// --- Parameter trees ----------------------------------------------------------------------------

QStringList ChildTexts(const TWClass_BorlexTreeNode* node)
{
    QStringList texts;
    // Walks the direct children in tree order and does not descend. A node without children gives
    // an empty list, but the node itself must not be null.
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child;
         child = node->GetNextChild(child))
        texts.append(child->Text());
    return texts;
}

TEST(TableStructureTrees, DataFieldsNode)
{
    auto structure = NewStructure(1, u"LOC"_s);
    // NOTE is added before AREA, against the alphabet, so that field order and sorted order can be
    // told apart below.
    AddText(*structure, u"NOTE"_s);
    AddText(*structure, u"AREA"_s);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();

    // The variant with true lists the fields in their own order and puts the macro form [$NOTE$]
    // behind the name.
    const TWClass_BorlexTreeNode* macros = structure->AddFieldDefsParams(tree.get(), true);
    ASSERT_NE(macros, nullptr);
    EXPECT_EQ(macros->Text(), LocalizedString(1119));
    EXPECT_EQ(macros->NodeImage(), 275);
    EXPECT_EQ(ChildTexts(macros), QStringList({u"NOTE   [$NOTE$]"_s, u"AREA   [$AREA$]"_s}));
    EXPECT_EQ(macros->GetFirstChild()->NodeImage(), 274);
    // The node refers to the field definition itself, so the structure must outlive any use of the
    // node's data.
    EXPECT_EQ(macros->GetFirstChild()->Data(), structure->FieldDefs()->FieldDef(0));

    // This variant sorts by name, so AREA comes first although it is field 1; the data pointer
    // must follow the sorting.
    const TWClass_BorlexTreeNode* names =
        structure->AddFieldDefsParams(tree.get(), TLTO_BuildFieldListOption::lbtvo_FieldNames);
    EXPECT_EQ(ChildTexts(names), QStringList({u"AREA   [AREA]"_s, u"NOTE   [NOTE]"_s}));
    EXPECT_EQ(names->GetFirstChild()->NodeImage(), 275);
    EXPECT_EQ(names->GetFirstChild()->Data(), structure->FieldDefs()->FieldDef(1));
    EXPECT_EQ(structure->AddFieldDefsParams(nullptr, true), nullptr);
}

// --- Display units and unit systems ---------------------------------------------------------------

const QString MetricGuid = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}"_s;
const QString ImperialGuid = u"{F412F2A9-8189-475C-A65E-4F7525829927}"_s;

TEST(FieldDefsDisplay, DisplayUnitsOfAnIndex)
{
    auto structure = NewStructure(1, u"LOC"_s);
    TWClass_FieldDef* depth = AddDouble(*structure, u"DEPTH"_s);
    // One format text sets three things: length 10, 3 decimals in place of the field's 2, and the
    // cut option.
    depth->SetField_Fmt(u"10.3cutdec"_s);
    const TWClass_FieldDefs* fields = structure->FieldDefs();

    struct Case
    {
        qsizetype Index;
        int32_t Length;
        int32_t Decimals;
        TFormatNumberOptions Options;
    };
    // With one field, index 1 lies just past the end and -1 before the start. Both give length 0,
    // 2 decimals and no options instead of failing.
    const Case cases[] = {{0, 10, 3, fnop_cutdecimals}, {1, 0, 2, {}}, {-1, 0, 2, {}}};
    for (const Case& c : cases) {
        // The start values match no expected result, which proves that all three outputs are
        // written even for an invalid index.
        int32_t length = -5;
        int32_t decimals = -5;
        TFormatNumberOptions options = fnop_plus;
        fields->GetDisplayUnits(c.Index, length, options, decimals);
        EXPECT_EQ(length, c.Length) << c.Index;
        EXPECT_EQ(decimals, c.Decimals) << c.Index;
        EXPECT_EQ(options, c.Options) << c.Index;
        EXPECT_EQ(fields->GetDisplayDecimals(c.Index), c.Decimals) << c.Index;
    }

    EXPECT_FALSE(fields->HasFieldUnitConvert());
    // A unit on a text field does not count as convertible; the number field DEPTH needs one
    // before the answer becomes true.
    AddText(*structure, u"UNITTEXT"_s)->SetField_Unit(u"m"_s);
    EXPECT_FALSE(fields->HasFieldUnitConvert());
    depth->SetField_Unit(u"m"_s);
    EXPECT_TRUE(fields->HasFieldUnitConvert());
}

TWClass_TableStructure* AddListed(TWClass_TableStructures& list, uint16_t type, const QString& descriptor)
{
    // The list creates the structure as its own element, so the returned pointer is valid only as
    // long as the list keeps it.
    auto* structure = list.AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Type(type);
    structure->Description()->SetTab_Desc(descriptor);
    return structure;
}

TEST(TableStructuresUnits, UnitSystemsOverEveryStructure)
{
    auto list = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    // Two structures make sure that copying and removing go through the whole list and do not stop
    // at the first match.
    for (const QString& descriptor : {u"A"_s, u"B"_s}) {
        TWClass_FieldDef* field = AddDouble(*AddListed(*list, 1, descriptor), u"DEPTH"_s);
        auto* view = field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
        view->UnitSystems()->AddString(MetricGuid);
    }
    EXPECT_FALSE(list->HasUnitSystem(ImperialGuid));
    list->CopyUnitSystem(MetricGuid, ImperialGuid);
    for (qsizetype i = 0; i < list->Count(); ++i) {
        const TWClass_ParameterViews* views =
            list->Structure(i)->FieldDefs()->FieldDef(0)->Field_ParameterViews();
        // Equal pointers mean that the copy adds the second GUID to the same view and does not
        // create another view.
        EXPECT_EQ(views->GetByUnitSystemGUID(ImperialGuid), views->GetByUnitSystemGUID(MetricGuid)) << i;
    }
    // Removing one unit system must leave the view usable under the other GUID it now carries.
    list->RemoveUnitSystem(MetricGuid);
    EXPECT_FALSE(list->HasUnitSystem(MetricGuid));
    EXPECT_TRUE(list->HasUnitSystem(ImperialGuid));
}

TEST(TableStructuresUnits, StructuresForTheUnitSettings)
{
    auto global = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    TWClass_TableStructure* general = AddListed(*global, 1, u"GEN"_s);
    AddText(*general, u"NAME"_s);
    AddDouble(*general, u"DEPTH"_s);
    AddDouble(*AddListed(*global, 12, u"LINK"_s), u"VALUE"_s);

    // LINK has a number field and still does not qualify, and NONE is not in the list. In the next
    // call one suitable name is enough, and gen finds GEN in spite of its case.
    EXPECT_FALSE(TWClass_TableStructures::CanHaveUnits({u"LINK"_s, u"NONE"_s}, *global));
    EXPECT_TRUE(TWClass_TableStructures::CanHaveUnits({u"LINK"_s, u"gen"_s}, *global));

    auto units = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    // Takes over GEN with its number field DEPTH and drops the text field NAME, along with LINK
    // and NONE.
    units->AddTableStructuresForUnits({u"LINK"_s, u"gen"_s, u"NONE"_s}, *global);
    ASSERT_EQ(units->Count(), 1);
    EXPECT_EQ(units->Structure(0)->Description()->Tab_Desc(), u"GEN"_s);
    EXPECT_EQ(units->Structure(0)->FieldDefs()->Count(), 1);
    EXPECT_EQ(units->Structure(0)->FieldDefs()->GetFieldName(0), u"DEPTH"_s);
    // The source keeps both fields, so the reduction happened on a copy.
    EXPECT_EQ(general->FieldDefs()->Count(), 2);

    // A number field alone is not enough here; the answer changes once DEPTH has a unit.
    EXPECT_FALSE(units->HasFieldsConvertUnits({u"GEN"_s}));
    units->Structure(0)->FieldDefs()->FieldDef(0)->SetField_Unit(u"m"_s);
    EXPECT_TRUE(units->HasFieldsConvertUnits({u"NONE"_s, u"gen"_s}));
    EXPECT_FALSE(units->HasFieldsConvertUnits({u"LINK"_s}));

    // On its own the list shows the structures with unit fields and those fields.
    AddText(*AddListed(*units, 1, u"PLAIN"_s), u"NAME"_s);
    // PLAIN has a text field without unit, so one of the two structures is expected under the
    // root.
    TW_FakeTreeViewHandler handler;
    units->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.size(), 1u);
    const auto& shown = handler.Roots.at(0)->Children;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.at(0)->Data, units->Structure(0));
    ASSERT_EQ(shown.at(0)->Children.size(), 1u);
    EXPECT_EQ(shown.at(0)->Children.at(0)->Data, units->Structure(0)->FieldDefs()->FieldDef(0));
    // The handler is declared after the list and is destroyed first, so the connection is ended
    // while both exist.
    units->TreeViewUI_ClearConnection();
}

TEST(TableStructuresUnits, DatabaseStructureTakesThePhysicalColumns)
{
    auto source = NewStructure(1, u"LOC"_s);
    source->FieldDefs()->AddFieldPrjID();
    AddText(*source, u"NAME"_s);
    AddDouble(*source, u"DEPTH"_s);

    // The last argument of an entry is the column position, expected below as PhysicalIndex; the
    // one before it is expected as PhysicalDataType.
    TWDO_DF_TabDef tabDef;
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"PRJ_ID"_s, brlxft_Text, 6, 1, 10, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 255, 0, 10, 1));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"DEPTH"_s, brlxft_Double, 0, 0, 6, 2));
    // EXTRA has no counterpart in the source structure, so its field must be built from the column
    // alone.
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"EXTRA"_s, brlxft_Long, 0, 0, 2, 3));

    auto list = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    const TWClass_TableStructure* added = list->AddDatabaseStructure(*source, tabDef, true);
    ASSERT_NE(added, nullptr);
    const TWClass_FieldDefs* fields = added->FieldDefs();
    // Four columns give three fields, because PRJ_ID is left out although both the source and the
    // table have it.
    ASSERT_EQ(fields->Count(), 3);
    EXPECT_EQ(fields->GetFieldName(0), u"NAME"_s);
    // The length follows the column, whose 255 arrives as 254, and not the source field.
    EXPECT_EQ(fields->FieldDef(0)->Field_Len(), 254);
    EXPECT_EQ(fields->FieldDef(0)->PhysicalIndex, 1);
    EXPECT_EQ(fields->FieldDef(1)->PhysicalDataType, 6);
    EXPECT_EQ(fields->GetFieldName(2), u"EXTRA"_s);
    EXPECT_EQ(fields->FieldDef(2)->FieldTypeType(), brlxft_Long);
    // The physical index still counts PRJ_ID, so the field at index 2 belongs to column 3.
    EXPECT_EQ(fields->FieldDef(2)->PhysicalIndex, 3);
    EXPECT_TRUE(fields->FldCntOK());
    EXPECT_EQ(source->FieldDefs()->Count(), 3);

    // With LOC already listed and false as the last argument, the call returns null and leaves the
    // list as it was.
    EXPECT_EQ(list->AddDatabaseStructure(*source, tabDef, false), nullptr);
    EXPECT_EQ(list->Count(), 1);
}

} // namespace TableStructureDataTest
