/*
 * Checks how object type variables are stored, searched, replaced and turned into text. VarsOf
 * builds a collection from a table of rows, and the look-up tests then query it by type, value,
 * descriptor or display name. Row order is part of the test data, because some searches let a
 * later row win and a replaced variable moves to the end. Packing of the language, macro kinds and
 * table types are checked on single variables without a collection. The depth values at the end
 * come from a separate holder that is filled group by group.
 */
#include "BorlexTestSupport.h"

#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypeVarsTest {

// What a text column means depends on the type: field macros keep TABLE.FIELD in DisplayName,
// default macros keep the table in Descriptor, and order variables keep the table in DisplayName
// and the field list in Value.
struct VarRow
{
    int32_t Type;
    const char16_t* Value;
    const char16_t* Descriptor;
    const char16_t* DisplayName;
    int16_t Language = 0;
};

// Adds the variables in row order and hands the collection to the caller. The tests rely on that
// order for index access and for searches where the last row wins.
std::unique_ptr<TWClass_ObjectTypeVars> VarsOf(std::initializer_list<VarRow> rows)
{
    auto vars = TW_Borlex::CreateRoot<TWClass_ObjectTypeVars>();
    for (const VarRow& row : rows) {
        auto* var = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
        var->SetVarType(row.Type);
        var->SetVarValue(QString::fromUtf16(row.Value));
        var->SetDescriptor(QString::fromUtf16(row.Descriptor));
        var->SetDisplayNameCLDefault(QString::fromUtf16(row.DisplayName));
        var->SetVarLanguage(row.Language);
    }
    return vars;
}

QStringList DescriptorsOf(const TWClass_ObjectTypeVars& vars)
{
    QStringList descriptors;
    for (qsizetype i = 0; i < vars.Count(); ++i)
        descriptors.append(vars.Var(i)->Descriptor());
    return descriptors;
}

} // namespace ObjectTypeVarsTest

using namespace ObjectTypeVarsTest;

// The standard texts carry their language in the stored type; other types keep it apart.
TEST(ObjectTypeVars, StandardTextsPackTheirLanguageIntoTheStoredType)
{
    struct Case
    {
        int32_t Type;
        int16_t Language;
        int32_t StoredType;
    };
    // For types 7, 14 and 5 the stored number is language * 256 + type: 3 * 256 + 7 = 775 and 1 *
    // 256 + 14 = 270, while language 0 leaves 5 as it is. Types 1 and 12 are stored bare, so their
    // language must come back from elsewhere in the record.
    const Case cases[] = {{7, 3, 775}, {14, 1, 270}, {5, 0, 5}, {1, 3, 1}, {12, 2, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        auto var = TW_Borlex::CreateRoot<TWClass_ObjectTypeVar>();
        var->SetVarType(c.Type);
        var->SetVarLanguage(c.Language);
        const QByteArray bytes = var->SaveToBytes();
        EXPECT_TRUE(bytes.contains(StreamInt32Item(3, c.StoredType)));
        EXPECT_EQ(var->VarType(), c.Type);
        auto loaded = TW_Borlex::CreateRoot<TWClass_ObjectTypeVar>();
        loaded->LoadFromBytes(bytes);
        EXPECT_EQ(loaded->VarType(), c.Type);
        EXPECT_EQ(loaded->VarLanguage(), c.Language);
    }
    // Files that knew the language only inside the type.
    auto old = TW_Borlex::CreateRoot<TWClass_ObjectTypeVar>();
    // 0x208 is 2 * 256 + 8, so loading has to split it into language 2 and type 8 although the
    // record holds no separate language.
    old->LoadFromBytes(StreamRecord(816, 0, {StreamInt32Item(3, 0x208)}));
    EXPECT_EQ(old->VarType(), 8);
    EXPECT_EQ(old->VarLanguage(), 2);
}

TEST(ObjectTypeVars, VariablesMatchByTypeAndIntegerValue)
{
    auto vars = VarsOf({{1, u"46a", u"BAD", u""}, {4, u"46", u"SAMPLE", u""}, {1, u"46", u"LAYER", u""}});
    ASSERT_NE(vars->FindObjectTypeVar(1, 46), nullptr);
    EXPECT_EQ(vars->FindObjectTypeVar(1, 46)->Descriptor(), u"LAYER"_s);
    // "46a" is not a whole number and counts as 0. That is why the BAD row answers to value 0 and
    // does not hide the real 46 further down.
    EXPECT_EQ(vars->FindObjectTypeVar(1, 0)->Descriptor(), u"BAD"_s);
    EXPECT_EQ(vars->FindObjectTypeVar(12, 46), nullptr);

    // Adding a type and value that already exist removes the old row and appends the new one.
    // LAYER and BAD both go, SAMPLE moves up to index 0, and NEW and ZERO follow in the order of
    // the calls.
    vars->AddRuntimeObjectTypeVar(1, 46, u"Depth"_s, u"NEW"_s);
    vars->AddRuntimeObjectTypeVar(1, 0, u"Zero"_s, u"ZERO"_s);
    EXPECT_EQ(DescriptorsOf(*vars), (QStringList{u"SAMPLE"_s, u"NEW"_s, u"ZERO"_s}));
    EXPECT_EQ(vars->Var(1)->VarValue(), u"46"_s);
    EXPECT_EQ(vars->Var(1)->DisplayNameCLDefault(), u"Depth"_s);

    QStringList list;
    vars->AddObjectTypeVarsToList(1, list, 46);
    // The list is extended, not cleared, so %NEW from the call before stays in front. With -1 the
    // value 46 of the SAMPLE row does not keep it out.
    vars->GetSpecialObjectTypeVarList(4, list, -1);
    EXPECT_EQ(list, (QStringList{u"%NEW"_s, u" [%SAMPLE]"_s}));
}

TEST(ObjectTypeVars, LayerQueryVariablesTakeTheirNamesFromTheTextTable)
{
    // Only A and C are renamed. X has a matching kind of number but type 3, and D has type 1 but
    // the value 39, so both keep their own names.
    auto vars = VarsOf(
        {{1, u"36", u"A", u"a"}, {1, u"38", u"C", u"c"}, {3, u"37", u"X", u"x"}, {1, u"39", u"D", u"d"}});
    vars->ChangeLongNames();
    const QStringList expected = {u"Fulfilled layer query ID"_s, u"Calculation value of the layer query"_s,
                                  u"x"_s, u"d"_s};
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(vars->Var(i)->DisplayNameCLDefault(), expected[i]);
}

TEST(ObjectTypeVars, FieldMacros)
{
    // M1 to M4 each miss or meet one condition: M2 is the one real hit, M1 holds another macro, M3
    // has a character after the macro, and M4 names a field without a table. F1 has the right text
    // but type 18, which neither search accepts.
    auto vars = VarsOf({{15, u"$%NOW$", u"M1", u"LAYER.DATE"},
                        {24, u"$%AutoCharID$", u"M2", u"layer.code"},
                        {18, u"$%AUTOCHARID$", u"F1", u"LAYER.NAME"},
                        {15, u"$%AUTOCHARID$x", u"M3", u"LAYER.NAME"},
                        {15, u"$%AUTOCHARID$", u"M4", u"NAME"}});
    struct MacroCase
    {
        const char16_t* Value;
        TLocVarCalcMacroType Type;
    };
    // Known macros match as a whole and without regard to case. One trailing space is enough to
    // make $%NOW$ an ordinary cmt_macro, the same result as for a field reference.
    const MacroCase macros[] = {
        {u"$%autocharid$", cmt_autocharid}, {u"$%DBUSERNAME$", cmt_dbusername}, {u"$%NOW$", cmt_now},
        {u"$%Clear$", cmt_clear},           {u"$%WSUSERNAME$", cmt_WUserName},  {u"$%NOW$ ", cmt_macro},
        {u"$LAYER.DEPTH$", cmt_macro}};
    auto var = TW_Borlex::CreateRoot<TWClass_ObjectTypeVar>();
    for (const MacroCase& c : macros) {
        var->SetVarValue(QString::fromUtf16(c.Value));
        EXPECT_EQ(var->GetCalcMacroType(), c.Type) << QString::fromUtf16(c.Value).toStdString();
    }

    EXPECT_TRUE(vars->IsAutoCharIDField(u"LAYER"_s, u"CODE"_s));
    EXPECT_FALSE(vars->IsAutoCharIDField(u"LAYER"_s, u"NAME"_s));
    EXPECT_FALSE(vars->IsAutoCharIDField(u"LAYER"_s, u"DATE"_s));
    EXPECT_FALSE(vars->IsAutoCharIDField(QString(), u"NAME"_s));
    ASSERT_NE(vars->FindFLDMACROVar(u"layer.name"_s), nullptr);
    // F1 comes first and has the same name, but is passed over for its type. M3 is found even
    // though its value is no exact macro, since this search goes by the name alone.
    EXPECT_EQ(vars->FindFLDMACROVar(u"layer.name"_s)->Descriptor(), u"M3"_s);
    EXPECT_EQ(vars->FindFLDMACROVar(u"X.Y"_s), nullptr);
}

TEST(ObjectTypeVars, DefaultMacroOfATable)
{
    auto vars = VarsOf({{5, u"first", u"W1LAYER", u"", 0},
                        {5, u"german", u"W1MAIN", u"", 1},
                        {5, u"second", u"OTHER", u"", 0},
                        {6, u"norm", u"W1MAIN", u"", 0},
                        {5, u"own", u"w1main", u"", 0},
                        {5, u"after", u"LAST", u"", 0}});
    struct Case
    {
        const char16_t* Table;
        bool MainTable;
        int16_t Language;
        int32_t Type;
        bool Found;
        const char16_t* Value;
    };
    // A row naming the table wins, compared without case: W1MAIN gives "own", not the later
    // "after". Without such a row a main table falls back to the last row of the same type and
    // language, so NOTEXT gives "after", while any other table gets nothing. Language and type
    // must match in both steps, which is why language 2 finds nothing even for a main table.
    const Case cases[] = {
        {u"W1MAIN", true, 0, 5, true, u"own"},    {u"W1MAIN", false, 0, 5, true, u"own"},
        {u"NOTEXT", true, 0, 5, true, u"after"},  {u"NOTEXT", false, 0, 5, false, u""},
        {u"W1MAIN", true, 1, 5, true, u"german"}, {u"W1LAYER", false, 0, 5, true, u"first"},
        {u"W1MAIN", true, 2, 5, false, u""},      {u"W1MAIN", false, 0, 6, true, u"norm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Table).toStdString() + " " + std::to_string(c.MainTable));
        // A failed search must empty the result, so the old text may not survive in it.
        QString value = u"stale"_s;
        EXPECT_EQ(vars->FindDefaultMacro(QString::fromUtf16(c.Table), c.MainTable, value, c.Language, c.Type),
                  c.Found);
        EXPECT_EQ(value, QString::fromUtf16(c.Value));
    }
}

TEST(ObjectTypeVars, LookUps)
{
    auto vars = VarsOf({{19, u"$%NAME$", u"OTHER", u"x"},
                        {19, u"$%LOC$", u"W1BORLOG", u"x"},
                        {20, u"$%FIL$", u"F", u"default"},
                        {3, u"54", u"INVID", u"Object ID"},
                        {3, u"Abc", u"TXT", u"Text"}});
    struct MesCase
    {
        TMesPointRegType Register;
        const char16_t* Descriptor;
    };
    // The type 19 rows are told apart by descriptor, so OTHER is skipped, and mprt_Unknown gives
    // the same row as mprt_LocReg. The type 20 row F is returned although its descriptor is not
    // the name asked for. No row serves mprt_PrbReg, hence the null pointer.
    for (const MesCase& c : {MesCase{mprt_LocReg, u"W1BORLOG"}, MesCase{mprt_Unknown, u"W1BORLOG"},
                             MesCase{mprt_FilReg, u"F"}, MesCase{mprt_PrbReg, nullptr}}) {
        const TWClass_ObjectTypeVar* var = vars->FindMesEditObjectNameVar(u"w1borlog"_s, c.Register);
        EXPECT_EQ(var ? var->Descriptor() : QString(),
                  c.Descriptor ? QString::fromUtf16(c.Descriptor) : QString())
            << int(c.Register);
    }

    QString value;
    int32_t type = 0;
    EXPECT_TRUE(vars->FindObjectTypeVarDefs(u"invid"_s, value, type));
    EXPECT_EQ(value, u"54"_s);
    EXPECT_EQ(type, 3);
    EXPECT_FALSE(vars->FindObjectTypeVarDefs(u"NONE"_s, value, type));
    EXPECT_TRUE(vars->GetObjectTypeVarValueByType(20, value));
    EXPECT_EQ(value, u"$%FIL$"_s);
    QString name;
    QString descriptor;
    // Here the value is compared as text without case, so "abc" finds "Abc"; as integers both
    // would be 0.
    EXPECT_TRUE(vars->GetObjectTypeVarInfoByTypeAndValue(3, name, descriptor, u"abc"_s));
    EXPECT_EQ(name, u"Text"_s);
    EXPECT_EQ(descriptor, u"TXT"_s);
    EXPECT_FALSE(vars->GetObjectTypeVarInfoByTypeAndValue(19, name, descriptor, u"abc"_s));
}

TEST(ObjectTypeVars, TableTypesNamedByTheMacros)
{
    auto var = TW_Borlex::CreateRoot<TWClass_ObjectTypeVar>();
    // Only the first two names lead to a type. $NOTABLE$ has no field part, UNKNOWN gives 0, and
    // HUGE gives 300, which must not end up as a bit in the set.
    var->SetVarValue(u"$W1LAYER.DEPTH$ - $SV_V1.CODE$ $NOTABLE$ $UNKNOWN.X$ $HUGE.Y$"_s);
    const auto tableType = [](const QString& table) -> int32_t {
        if (table == u"W1LAYER"_s)
            return 2;
        if (table.startsWith(u"SV_V"_s))
            return 19;
        return table == u"HUGE"_s ? 300 : 0;
    };
    TTableTypeSet types;
    // Bit 7 is absent from the expected set, so the call has to clear what the caller left there.
    types.set(7);
    var->GetTabSetForObjectTypeVar(tableType, types);
    TTableTypeSet expected;
    expected.set(2);
    expected.set(19);
    EXPECT_EQ(types, expected);
}

// An SQL order reaches the database only as a list of the table's own fields.
TEST(ObjectTypeVars, SQLOrderIsAPlainListOfTheTableFields)
{
    const QStringList fields = {u"LOCID"_s, u"Depth"_s, u"NAME"_s};
    // The result is rebuilt from the field list rather than copied: depth becomes "Depth" in the
    // table's own spelling and quotes, and the direction is written in capitals. Blank text means
    // no order and is not an error.
    const std::pair<const char16_t*, const char16_t*> accepted[] = {
        {u"DEPTH DESC, LOCID", u"\"Depth\" DESC, \"LOCID\""},
        {u" name asc ,\tdepth\r\n", u"\"NAME\" ASC, \"Depth\""},
        {u"LOCID", u"\"LOCID\""},
        {u"", u""},
        {u"   ", u""},
    };
    for (const auto& [text, order] : accepted)
        EXPECT_EQ(TWClass_ObjectTypeVars::SQLOrderFromFieldList(QString::fromUtf16(text), fields, u"T"_s),
                  QString::fromUtf16(order));
    // An item may be one bare field name with at most one ASC or DESC. Empty items, quotes,
    // comments and even the table's own name as a prefix make the whole text fail.
    const char16_t* refused[] = {
        u"DEPTH; DROP TABLE x",
        u"DEPTH DESC; DROP TABLE x",
        u"UNKNOWN",
        u"DEPTH,",
        u",DEPTH",
        u"DEPTH DOWN",
        u"DEPTH ASC DESC",
        u"\"DEPTH\"",
        u"LOCID, (SELECT 1)",
        u"DEPTH -- comment",
        u"T.DEPTH",
    };
    for (const char16_t* text : refused) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_THROW(TWClass_ObjectTypeVars::SQLOrderFromFieldList(QString::fromUtf16(text), fields, u"T"_s),
                     EBorlexError);
    }
}

TEST(ObjectTypeVars, SQLOrderOfATableIsItsLastOrderVariable)
{
    // For W1LAYER the fourth row replaces the first, since table names ignore case and the last
    // one counts. The type 16 row is no order variable. The BAD row does not disturb the other
    // tables, because a text is checked only when its table is asked for.
    auto vars = VarsOf({{27, u"LOCID", u"", u"W1LAYER"},
                        {27, u"NAME", u"", u"OTHER"},
                        {16, u"1,2", u"", u"W1LAYER"},
                        {27, u"DEPTH DESC", u"", u"w1layer"},
                        {27, u"DEPTH; DROP TABLE x", u"", u"BAD"}});
    const QStringList fields = {u"LOCID"_s, u"DEPTH"_s, u"NAME"_s};
    EXPECT_EQ(vars->GetObjectTypeVarsSQLOrder(u"W1LAYER"_s, fields), u"\"DEPTH\" DESC"_s);
    EXPECT_EQ(vars->GetObjectTypeVarsSQLOrder(u"NONE"_s, fields), QString());
    EXPECT_THROW(vars->GetObjectTypeVarsSQLOrder(u"BAD"_s, fields), EBorlexError);
}

TEST(ObjectTypeVars, CalculatedDepthValues)
{
    TLTO_CalculatedLocTypeVars values;
    ASSERT_EQ(values.Count(), 22);
    EXPECT_FALSE(values.HasValue(2));
    values.SetLAYERInfo(1.5, 4, 100, 1, 2);
    values.SetFILInfo(2, 6, 50, 0.5, 1);
    // Layer values have two decimals and pipe values one, as the last arguments say. 2 is the
    // thickness 4 - 1.5, and 17 is the height 100 - 1.5. The fourth argument scales the depth
    // before it is used: 50 is 2 * 0.5 = 1.0, and 53 is 50 - 6 * 0.5 = 47.0. Ids of the unset
    // sample group and the unknown id 99 give an empty text.
    const std::pair<int32_t, const char16_t*> cases[] = {
        {2, u"2.50"},  {15, u"1.50"},  {16, u"4.00"}, {17, u"98.50"}, {18, u"96.00"},
        {46, u"1.50"}, {49, u"96.00"}, {21, u"48.0"}, {22, u"44.0"},  {23, u"4.0"},
        {50, u"1.0"},  {53, u"47.0"},  {19, u""},     {45, u""},      {99, u""},
    };
    for (const auto& [id, value] : cases)
        EXPECT_EQ(values.GetValue(id), QString::fromUtf16(value)) << id;
    EXPECT_TRUE(values.HasValue(2));
    EXPECT_FALSE(values.HasValue(19));

    // The sample group alone: the layer and pipe values stay unset.
    TLTO_CalculatedLocTypeVars samples;
    samples.SetPRBInfo(1, 3, 10, 2, 1);
    // Unscaled heights are 10 - 1 = 9.0 and 10 - 3 = 7.0. With the factor 2 the depths become 2.0
    // and 6.0, and the heights 8.0 and 4.0.
    const std::pair<int32_t, const char16_t*> sampleCases[] = {
        {19, u"9.0"}, {20, u"7.0"}, {42, u"2.0"}, {43, u"6.0"},
        {44, u"8.0"}, {45, u"4.0"}, {2, u""},     {21, u""},
    };
    for (const auto& [id, value] : sampleCases)
        EXPECT_EQ(samples.GetValue(id), QString::fromUtf16(value)) << id;
}
