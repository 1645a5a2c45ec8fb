#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace ObjectTranslationTest {

// A borehole named "B1" with the layers 0..2 (S, rot, note "a{b}c") and 2..5 (G, no colour, note
// "x\y"), the object-type variable %BIS (the bottom of the layer) and the kind-2 variable %FARBEN
// (the colours of code group 2).
class ObjectTranslation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dictionaries.Add(u"PETRO"_s, u","_s, [](TWClass_Dictionary& d) {
            TLayerDictionaries::AddSignCode(d, u"S"_s, u"Sand"_s, u"S"_s, 10, 1);
            TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 2);
        });
        Object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s, u"FARBE"_s, u"NOTE"_s});
        Object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"PETRO"_s, {1});
        TWClass_ObjectTypeVars* vars = Object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
        ASSERT_NE(vars, nullptr);
        for (const auto& [descriptor, type, value] :
             {std::tuple{u"BIS"_s, 1, u"16"_s}, std::tuple{u"INVID"_s, 1, u"54"_s},
              std::tuple{u"FAR"_s, 1, u"99"_s}, std::tuple{u"NORM"_s, 1, u"1"_s},
              std::tuple{u"TEXT"_s, 7, u"x"_s}}) {
            auto* var = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
            var->SetDescriptor(descriptor);
            var->SetVarType(type);
            var->SetVarValue(value);
        }
        Object.Check();
        Object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B1"_s, true);
        Object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true);
        First = Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"S"_s, u"rot"_s, u"a{b}c"_s});
        Second = Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"5"_s, u"G"_s, u""_s, u"x\\y"_s});
        Structure = Object->TABLES_FindStructure(u"LAYERS"_s);
    }

    QString Expand(const QString& macro, TSVO_TransOpts options = {}, const TWClass_Record* record = nullptr,
                   const TLTO_CalculatedLocTypeVars* calcVars = nullptr)
    {
        return Object->TRANSLATE_RecordData(macro, 1, record ? record : First, Structure, calcVars, QString(),
                                            options);
    }

    TLayerDictionaries Dictionaries;
    TLayerObject Object;
    TWClass_Record* First = nullptr;
    TWClass_Record* Second = nullptr;
    TWClass_TableStructure* Structure = nullptr;
};

TEST_F(ObjectTranslation, FieldReferences)
{
    using O = TSVO_TransOpt;
    struct TCase
    {
        QString Macro;
        TSVO_TransOpts Options;
        QString Result;
    };
    const TCase cases[] = {
        {QString(), {}, QString()},
        {u"Layer $PETRO$ $FARBE$"_s, {}, u"Layer Sand rot"_s},
        {u"$PETRO@R$"_s, {}, u"S"_s},
        // An unknown field stays, unless unknown fields are ignored.
        {u"a $NOSUCH$ b"_s, {}, u"a $NOSUCH$ b"_s},
        {u"a $NOSUCH$ b"_s, O::to_IgnoreUnknownFields, u"a  b"_s},
        // Prefix and postfix only around a value.
        {u"$FARBE[ (]$$[, ]FARBE[)]$"_s, {}, u"rot (, rot)"_s},
        {u"$[Farbe: ]NOSUCH$"_s, O::to_IgnoreUnknownFields, QString()},
        {u"$'constant'$"_s, {}, u"constant"_s},
        {u"$HEAD.LONGNAME$, $LOCREGHD.LONGNAME$"_s, {}, u"B1, B1"_s},
        {u"$LAYERS.COUNT$ layers: $LAYERS(*;).PETRO@R$"_s, {}, u"2 layers: S;G"_s},
        {u"$LAYERS(2).FARBE$|$LAYERS(1).FARBE$"_s, {}, u"|rot"_s},
        // After the depth, the prefix of the next value loses its leading commas.
        {u"$DEPTH$$[, ]FARBE$"_s, O::to_WithOutReformat, u"2 rot"_s},
        // Conditions on the current record.
        {u"$%COND[#FARBE# = 'rot'][x]PETRO$"_s, {}, u"xSand"_s},
        {u"$%COND[#FARBE# = 'blau'][x]PETRO$"_s, {}, QString()},
        // Format functions.
        {u"$FARBE@Copy(2,4)$"_s, {}, u"ot"_s},
        {u"$NOTE~$"_s, {}, u"abc"_s},
        {u"$NOTE~$"_s, O::to_GKtoSymbol | O::to_SymboltoGK, u"a{b}c"_s},
        {u"$NOTE~$"_s, O::to_GKtoSymbol, u"aPemvuGKLbPemvuGKRc"_s},
        {u"$NOTE~$"_s, O::to_WithOutOr, u"a{b}c"_s},
        {u"$FARBE$"_s, O::to_KeepEmptyFieldMacro, u"rot"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Expand(c.Macro, c.Options), c.Result) << c.Macro.toStdString();
    // A token whose value is empty stays when asked.
    EXPECT_EQ(Expand(u"$FARBE$"_s, TSVO_TransOpt::to_KeepEmptyFieldMacro, Second), u"$FARBE$"_s);
    EXPECT_EQ(Expand(u"$FARBE[!]$"_s, {}, Second), QString());
}

TEST_F(ObjectTranslation, FormulasAlternativesAndBackslashes)
{
    using O = TSVO_TransOpt;
    struct TCase
    {
        QString Macro;
        TSVO_TransOpts Options;
        QString Result;
    };
    const TCase cases[] = {
        {u"{$NOSUCH$|$FARBE2$|text}"_s, O::to_IgnoreUnknownFields, u"text"_s},
        {u"[{$NOSUCH$|$FARBE2$}]"_s, O::to_IgnoreUnknownFields, u"[]"_s},
        {u"{|$FARBE$|text}"_s, {}, u"rot"_s},
        // Nested and unclosed braces end without looking back.
        {u"{a{b|c}|d}"_s, {}, u"a{b|d}"_s},
        {u"x {a|b"_s, {}, u"x {a|b"_s},
        {u"= %CALC[1,5*2]"_s, {}, u"= 3"_s},
        {u"= %calc[2+$DEPTH$]!"_s, O::to_WithOutReformat, u"= 4!"_s},
        {u"%CALC[1+1 and the rest"_s, {}, u"%CERR[1+1 and the rest"_s},
        {u"%CALC[1+1]"_s, O::to_WithOutCalc, u"%CALC[1+1]"_s},
        {u"%CALC[nonsense(]"_s, {}, QString()},
        {u"a\\b"_s, O::to_UseChar13, u"a\rb"_s},
        {u"a\\b"_s, {}, u"a\\b"_s},
        {u"a\nb"_s, {}, u"ab"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Expand(c.Macro, c.Options), c.Result) << c.Macro.toStdString();
    // A backslash of a value: a blank, or kept apart from the line breaks of the macro.
    EXPECT_EQ(Expand(u"$NOTE$\\"_s, O::to_DBFieldCharSpace, Second), u"x y\\"_s);
    EXPECT_EQ(Expand(u"$NOTE$\\"_s, O::to_UseChar13 | O::to_DBBackSlashTag, Second), u"x\\y\r"_s);
}

TEST_F(ObjectTranslation, VariablesOfTheObjectType)
{
    TLTO_CalculatedLocTypeVars calcVars;
    calcVars.SetLAYERInfo(0.0, 2.0, 100.0, 1.0, 2);
    EXPECT_EQ(Expand(u"to $%BIS$ m"_s, {}, First, &calcVars), u"to 2.00 m"_s);
    EXPECT_EQ(Expand(u"[$%BIS$]"_s), u"[]"_s);
    EXPECT_EQ(Expand(u"$%INVID$"_s, TSVO_TransOpt::to_StringInApostroph), u"'PRJ0010042BOH000'"_s);
    EXPECT_EQ(Expand(u"[$%FAR$]"_s, {}, First, &calcVars), u"[]"_s);
    EXPECT_EQ(Expand(u"$%NORM$"_s), u"S"_s);
    EXPECT_EQ(Expand(u"[$%TEXT$]"_s), u"[]"_s);
    // No variable of that name: a field of that name, else the token stays.
    EXPECT_EQ(Expand(u"$%NOSUCH$"_s), u"$%NOSUCH$"_s);
    EXPECT_EQ(
        Object->TRANSLATE_GeneralData(u"$LONGNAME$ at $ZCOORDB$"_s, 0, TSVO_TransOpt::to_WithOutReformat),
        u"B1 at 100"_s);
}

TEST_F(ObjectTranslation, GeneratedDescriptions)
{
    TLayerObject object;
    object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s, u"GEOLDESC"_s});
    object.AddTable(u"OTHER"_s, 16, {u"NAME"_s});
    object.Check();
    TWClass_TableStructure* layers = object->TABLES_FindStructure(u"LAYERS"_s);
    QString name;
    EXPECT_EQ(object->TRANSLATE_GenerateDescriptionGetInfo(*layers, name), 4);
    EXPECT_EQ(name, u"GEOLDESC"_s);
    EXPECT_EQ(object->TRANSLATE_GenerateDescriptionGetInfo(*object->TABLES_FindStructure(u"OTHER"_s), name),
              -1);
    TWClass_ObjectTypeVars* vars = object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
    auto* macro = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    macro->SetDescriptor(u"DESCMACRO"_s);
    macro->SetVarType(13);
    macro->SetVarValue(u"$[, ]PETRO$ bis $DEPTH~$"_s);
    TWClass_Record* record = object.Add(u"LAYERS"_s, {u""_s, u""_s, u"3"_s, u"Sand"_s});
    object->TRANSLATE_GenerateDescription(*record, *layers, 4, -1);
    EXPECT_EQ(record->GetValue(4), u"Sand bis 3"_s);
    EXPECT_EQ(record->RecordState(), trst_update);
    object->TRANSLATE_GenerateDescription(*record, *layers, -1, -1);
    EXPECT_EQ(record->GetValue(4), u"Sand bis 3"_s);
}

TEST_F(ObjectTranslation, ParametersOfAMacroEditor)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Object->TRANSLATE_BuildParameters(u"LAYERS"_s, *fields, nullptr, false);
    ASSERT_NE(fields->RootNode(), nullptr);
    EXPECT_TRUE(fields->RootNode()->Text().startsWith(u"LAYERS name"_s));
    const qsizetype fieldNodes = fields->Items()->Count();
    auto withVariables = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Object->TRANSLATE_BuildParameters(u"LAYERS"_s, *withVariables, nullptr, true);
    // The layer variables (types 1 and 2) follow under a node of their own.
    ASSERT_EQ(withVariables->Items()->Count(), fieldNodes + 1);
    const TWClass_BorlexTreeNode* variables = withVariables->RootNode()->GetNextSibling();
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->Text(), LocalizedString(3308) + u"   [CALCPARS]"_s);
    int count = 0;
    for (const TWClass_BorlexTreeNode* child = variables->GetFirstChild(); child;
         child = variables->GetNextChild(child))
        ++count;
    EXPECT_EQ(count, 4);
    auto none = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Object->TRANSLATE_BuildParameters(u"NOSUCH"_s, *none, nullptr, true);
    EXPECT_EQ(none->Items()->Count(), 0);
}

TEST(ObjectTranslationTables, NamesOfTheWorkingTables)
{
    TLayerObject object;
    object.AddTable(u"PUMPTIT"_s, 22, {u"NAME"_s});
    object.AddTable(u"PUMPDAT"_s, 23, {u"VALUE"_s});
    object.Check();
    TBorlexStringList names;
    object->HNM_AddTableNames(names);
    EXPECT_EQ(names.Count(), 0);
    object.Add(u"PUMPTIT"_s, {u""_s, u""_s, u"2"_s});
    object.Add(u"PUMPTIT"_s, {u""_s, u""_s, u"1"_s});
    object->RUNTIME_PrepareTempTables();
    object->HNM_AddTableNames(names);
    EXPECT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Strings(0), u"PUMPDAT name"_s);
    TBorlexStringList listView;
    object->HNM_AddTableNamesLV(listView);
    EXPECT_EQ(listView.Count(), 2);
    EXPECT_EQ(listView.Strings(1), u"44\tPUMPDAT name"_s);
}

} // namespace ObjectTranslationTest
