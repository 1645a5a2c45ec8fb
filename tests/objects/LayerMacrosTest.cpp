/*
 * Checks how the records of layer tables become texts by means of macros, strings in which $...$
 * encloses a field or a %variable, square brackets hold a separator and § encloses a segment for
 * components. The fixture builds an object with one dictionary and three tables; the tests add
 * records and type variables, then ask for a default macro, for the texts of a whole table or for
 * the text of one record. Results are compared as flat strings. A PLAIN record holds just its
 * bottom depth, and its top is the bottom of the layer above.
 */
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerMacrosTest {

// A plain layer table "PLAIN" (DEPTH, PETRO, FARBE) and a component table "COMP" (layer id, counter,
// DEPTHFROM, DEPTHTO, PETRO).
class LayerMacros : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a renamed field, an added variable or a
    // record of one test cannot reach another. The dictionary comes first, then the tables, then
    // the links between them by name.
    void SetUp() override
    {
        // The comma separates codes within one value, so "S,S" is two codes. S is the sole entry
        // and reads "Sand" in texts; a value such as "X" has no translation.
        Dictionaries.Add(u"PETRO"_s, u","_s, [](TWClass_Dictionary& d) {
            TLayerDictionaries::AddSignCode(d, u"S"_s, u"Sand"_s, u"S"_s, 10, 1);
        });
        // Records start with two more values and the depth before the fields named here: {"", "",
        // "2", "S", "rot"} is depth 2, PETRO S and FARBE rot, with BORLEXGUID left off the end.
        Object.AddTable(u"PLAIN"_s, 2, {u"PETRO"_s, u"FARBE"_s, u"BORLEXGUID"_s});
        Object.SetDictionary(u"PLAIN"_s, u"PETRO"_s, u"PETRO"_s);
        // The true argument gives this table its component columns. PETRO gets no dictionary here,
        // so its values come out as entered.
        Object.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
        Object.AddTable(u"OTHER"_s, 16, {u"NAME"_s, u"KIND"_s});
        Object.SetDictionary(u"OTHER"_s, u"KIND"_s, u"PETRO"_s);
        Object.Check();
    }
    // A text " Sand, rot" of the layer ending at 2 becomes "2: Sand, rot". A space after the colon
    // thus belongs to the macro's output, not to this helper.
    static QStringList Texts(const TSVO_LayerTexts& texts)
    {
        QStringList lines;
        for (const TSVO_LayerText* text : texts)
            lines.append(QString::number(text->LG) + u':' + text->TheText);
        return lines;
    }
    static QStringList SubTexts(const TSVO_SubLayerTexts& texts)
    {
        QStringList lines;
        for (const TSVO_SubLayerText* text : texts)
            lines.append(QString::number(text->HG) + u".."_s + QString::number(text->LG) + u'@' +
                         QString::number(text->BeiTiefe) + u':' + text->TheText);
        return lines;
    }

    // Members are constructed in the order of declaration and destroyed in reverse, so the
    // dictionaries exist before Object and outlive it.
    TLayerDictionaries Dictionaries;
    TLayerObject Object;
};

TEST_F(LayerMacros, DefaultMacros)
{
    // The depth field of the layer table is named TIEFE here.
    Object->TABLES_FindStructure(u"PLAIN"_s)->FieldDefs()->FieldDef(2)->SetField_Name(u"TIEFE"_s);
    // The kind of text shows only in the suffix of the field with a dictionary: @R for DIN, @C for
    // SEP, @T for UserDef. FARBE has no dictionary and gets no suffix, and BORLEXGUID is left out
    // altogether. The depth token follows the field's current name.
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"PLAIN"_s, QString(), 0, TWB_WhatText::DIN),
              u"$TIEFE[ ]$$[ ]PETRO@R$$[, ]FARBE$"_s);
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"PLAIN"_s, QString(), 0, TWB_WhatText::SEP),
              u"$TIEFE[ ]$$[ ]PETRO@C$$[, ]FARBE$"_s);
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"PLAIN"_s, QString(), 0, TWB_WhatText::UserDef),
              u"$TIEFE[ ]$$[ ]PETRO@T$$[, ]FARBE$"_s);
    // OTHER gets no depth token, so its first field starts without a separator. KIND has a
    // dictionary and carries @T for Klartext as well.
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"OTHER"_s, QString(), 0, TWB_WhatText::Klartext),
              u"$NAME$$[, ]KIND@T$"_s);
    // The same table has no default macro for DIN. An unknown table name also gives an empty
    // string.
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"OTHER"_s, QString(), 0, TWB_WhatText::DIN), QString());
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"NOSUCH"_s, QString(), 0, TWB_WhatText::DIN), QString());

    // A stored default macro, and the depth with a type variable of value "1".
    TWClass_ObjectTypeVars* vars = Object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
    // A variable of type 5 whose descriptor is the table name supplies the macro word for word;
    // nothing is built from the fields.
    auto* stored = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    stored->SetDescriptor(u"PLAIN"_s);
    stored->SetVarType(5);
    stored->SetVarValue(u"$PETRO$ stored"_s);
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"PLAIN"_s, QString(), 0, TWB_WhatText::Klartext),
              u"$PETRO$ stored"_s);
    // NORMTEXT with the value "1" replaces the PETRO and FARBE tokens by the single token
    // %NORMTEXT, while the depth token stays. The macro stored for PLAIN is still present at this
    // point, yet it answers Klartext and not DIN.
    auto* normText = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    normText->SetDescriptor(u"NORMTEXT"_s);
    normText->SetVarType(1);
    normText->SetVarValue(u"1"_s);
    EXPECT_EQ(Object->LAYERS_GetDefaultMacro(u"PLAIN"_s, QString(), 0, TWB_WhatText::DIN),
              u"$TIEFE[ ]$$[ ]%NORMTEXT$"_s);
}

TEST_F(LayerMacros, TextsOfTheLayers)
{
    // The layers reach from 0 to 2, 2 to 5 and 5 to 9. The second has no PETRO and the third no
    // FARBE, which puts the separators to the test.
    Object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"S"_s, u"rot"_s});
    Object.Add(u"PLAIN"_s, {u""_s, u""_s, u"5"_s, u""_s, u"grau"_s});
    Object.Add(u"PLAIN"_s, {u""_s, u""_s, u"9"_s, u"S"_s, u""_s});
    const TSVO_TransOpts options = TSVO_TransOpt::to_WithOutReformat;
    TSVO_LayerTexts texts;
    // A bracketed separator is written only when its field has a value, whether or not text stands
    // before it. Layer 5 therefore starts with ", grau", and layer 9 ends after "Sand" without a
    // comma.
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 1, 0, 0, true, options, u"$[ ]PETRO$$[, ]FARBE$"_s,
                                  1.0, texts, nullptr);
    EXPECT_EQ(Texts(texts), (QStringList{u"2: Sand, rot"_s, u"5:, grau"_s, u"9: Sand"_s}));
    // Only the layers that reach into the range; an unmatched "§" stays with the rest of the text.
    TSVO_LayerTexts ranged;
    // With the flag false, 3 and 4 limit the calculation. The layer from 2 to 5 keeps its own
    // bottom 5 instead of being cut to 4. Its PETRO is empty, hence the trailing space.
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 1, 3, 4, false, options, u"$FARBE$ \u00A7 $PETRO$"_s,
                                  1.0, ranged, nullptr);
    EXPECT_EQ(Texts(ranged), QStringList{u"5:grau \u00A7 "_s});
    // The calculated depths of each layer.
    TWClass_ObjectTypeVars* vars = Object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
    // A variable of type 1 with the value "15" yields the top of the current layer, here under the
    // name VON. It comes out with four decimals, whereas $DEPTH$ gives the field as entered:
    // "2.0000-5" for the second layer.
    auto* top = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    top->SetDescriptor(u"VON"_s);
    top->SetVarType(1);
    top->SetVarValue(u"15"_s);
    TSVO_LayerTexts depths;
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 1, 0, 0, true, options, u"$%VON$-$DEPTH$"_s, 1.0,
                                  depths, nullptr);
    EXPECT_EQ(Texts(depths), (QStringList{u"2:0.0000-2"_s, u"5:2.0000-5"_s, u"9:5.0000-9"_s}));
    // One record to a string.
    EXPECT_EQ(Object->LAYERS_CalculateRecordMacro(Object.Table(u"PLAIN"_s),
                                                  *Object.Table(u"PLAIN"_s).GetRecord(1), u"$%VON$ $FARBE$"_s,
                                                  1, options),
              u"2.0000 grau"_s);
}

// The layers of a calculation share their parsed tokens and code translations: each text is still
// the text its record gives on its own, also for repeated codes, a token naming nothing and a
// record whose code differs from the one before.
TEST_F(LayerMacros, EachLayerTextIsTheTextOfItsRecordAlone)
{
    // The order matters: S twice in a row, an empty value, a double code, S again and X, which the
    // dictionary lacks. A translation wrongly carried over from the layer before would show where
    // the code changes. FARBE is filled for odd indexes only, so its separator comes and goes as
    // well.
    const QStringList codes{u"S"_s, u"S"_s, u""_s, u"S,S"_s, u"S"_s, u"X"_s};
    for (qsizetype i = 0; i < codes.size(); ++i)
        Object.Add(u"PLAIN"_s, {u""_s, u""_s, QString::number(i + 1), codes[i], i % 2 ? u"rot"_s : u""_s});
    // PETRO stands here both plain and with @R, so a translation shared by field alone, without
    // regard to the suffix, could give a wrong text.
    const QString macro = u"$DEPTH[ ]$$[ ]PETRO$$[, ]FARBE$ ($PETRO@R$) $$ $NOSUCH$"_s;
    const TSVO_TransOpts options = TSVO_TransOpt::to_UseChar13;
    TSVO_LayerTexts texts;
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 1, 0, 0, true, options, macro, 1.0, texts, nullptr);
    const TWClass_Table& table = Object.Table(u"PLAIN"_s);
    // A fatal assertion, because the loop below would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(texts.Count(), codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i)
        EXPECT_EQ(texts.At(i)->TheText,
                  Object->LAYERS_CalculateRecordMacro(table, *table.GetRecord(int32_t(i)), macro, 1, options))
            << "layer " << i;
    // The comparison above would also hold if both ways left the code untranslated; this shows
    // that the dictionary was used.
    EXPECT_TRUE(texts.At(0)->TheText.contains(u"Sand"_s)) << texts.At(0)->TheText.toStdString();
}

// A layer column's decimals format the layer's own depths and depth values in its texts; a token
// with a format of its own keeps it, and without column decimals the depth field's hold.
TEST_F(LayerMacros, TheColumnsDecimalsFormatTheLayersDepths)
{
    Object.Add(u"PLAIN"_s, {u""_s, u""_s, u"0.3"_s, u"S"_s, u"braun"_s});
    Object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2.126"_s, u""_s, u"grau"_s});
    TWClass_ObjectTypeVars* vars = Object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
    auto* top = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    top->SetDescriptor(u"VON"_s);
    top->SetVarType(1);
    top->SetVarValue(u"15"_s);
    // Four decimals on the field make the fallback visible: 0.3 turns into 0.3000 only where
    // neither the column nor the token sets a count.
    Object->TABLES_FindStructure(u"PLAIN"_s)->FieldDefs()->FindFieldDef(u"DEPTH"_s)->SetField_Dec(4);
    // -1 stands for no column decimals, while 0 is a real setting that rounds 2.126 to 2. With 2,
    // the same depth gives 2.13 and the top of the second layer 0.30. In @8.1 the token's one
    // decimal wins over the column's two, giving 2.1. The number before the colon comes from the
    // helper and stays 2.126 throughout.
    const struct
    {
        const char* Name;
        QString Macro;
        int Decimals;
        QStringList Expected;
    } cases[] = {
        {"the field's decimals", u"$DEPTH[ ]$$FARBE$"_s, -1, {u"0.3:0.3000 braun"_s, u"2.126:2.1260 grau"_s}},
        {"the column's decimals", u"$DEPTH[ ]$$FARBE$"_s, 2, {u"0.3:0.30 braun"_s, u"2.126:2.13 grau"_s}},
        {"no decimals", u"$DEPTH$"_s, 0, {u"0.3:0"_s, u"2.126:2"_s}},
        {"a depth value", u"$%VON$-$DEPTH$"_s, 2, {u"0.3:0.00-0.30"_s, u"2.126:0.30-2.13"_s}},
        {"a format of its own", u"$DEPTH@8.1$"_s, 2, {u"0.3:0.3"_s, u"2.126:2.1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSVO_LayerTexts texts;
        Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 1, 0, 0, true, TSVO_TransOpts(), c.Macro, 1.0,
                                      texts, nullptr, c.Decimals);
        EXPECT_EQ(Texts(texts), c.Expected);
    }
}

TEST_F(LayerMacros, SubLayerSegments)
{
    // Counter 0 is the layer itself, reaching down to 4; counters 1 to 4 are its components. They
    // have both depths, none, only a bottom, and only a top with an empty PETRO.
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"4"_s, u"main"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"both"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"2"_s, u""_s, u""_s, u"none"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"3"_s, u""_s, u"4"_s, u"bottom"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"4"_s, u"3"_s, u""_s, u""_s});
    const QString macro = u"$PETRO$:\u00A7 [$PETRO$]\u00A7."_s;
    const TSVO_TransOpts options = TSVO_TransOpt::to_WithOutReformat;
    // Without sub-layer texts the components stand inside the layer's text, in table order.
    TSVO_LayerTexts inline_;
    // The segment between the two § is repeated for each component, the text around it is written
    // once. The last component has an empty PETRO but still leaves its brackets.
    Object->LAYERS_CalculateMacro(nullptr, u"COMP"_s, 1, 0, 0, true, options, macro, 1.0, inline_, nullptr);
    EXPECT_EQ(Texts(inline_), QStringList{u"4:main: [both] [none] [bottom] []."_s});
    // With them every component gets a text of its own at its depth.
    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subTexts;
    // The given depths decide the place: with both, the middle (1 + 2) / 2 = 1.5; with none, the
    // layer's top 0; with only the bottom 4, just above it at 3.999. Missing limits are taken from
    // the layer, so the latter two span 0 to 4. The result runs by text depth, not by counter, and
    // the component with an empty PETRO gets no text.
    Object->LAYERS_CalculateMacro(nullptr, u"COMP"_s, 1, 0, 0, true, options,
                                  u"$PETRO$\u00A7\r$PETRO$\u00A7"_s, 1.0, texts, &subTexts);
    EXPECT_EQ(Texts(texts), QStringList{u"4:main"_s});
    EXPECT_EQ(SubTexts(subTexts),
              (QStringList{u"0..4@0:none"_s, u"1..2@1.5:both"_s, u"0..4@3.999:bottom"_s}));
}

} // namespace LayerMacrosTest
