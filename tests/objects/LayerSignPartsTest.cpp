/*
 * Checks how the coded text of a layer record becomes sign parts, consistency references, norm
 * texts and special texts. The fixture registers two dictionaries and binds the fields of one
 * layer table to them; the tests add records through Layer and mostly read results through Parts
 * and Norm, which call the layer object and return strings that are easy to compare. The
 * intensities, sign numbers and number entries set up in the fixture are the source of the
 * expected values, so a change there shifts expectations in several tests.
 */
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "logdata/TWBO_GAnteile.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerSignPartsTest {

// A layer table "LAYERS" with the coded fields PETRO (sign level 1, dictionary PETRO), NEBEN (level 2)
// and FARBE (no sign level, dictionary FARBE).
class LayerSignParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dictionaries.Add(
            u"PETRO"_s, u",()+-"_s,
            [](TWClass_Dictionary& d) {
                // The last two arguments are the intensity and the sign number. S therefore shows
                // up as S/10/100 in the part lists and with sign number 1 in the percent formula
                // test.
                TLayerDictionaries::AddSignCode(d, u"S"_s, u"Sand"_s, u"S"_s, 10, 1);
                TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 2);
                TLayerDictionaries::AddSignCode(d, u"fS"_s, u"Feinsand"_s, u"fS"_s, 10, 4);
                TLayerDictionaries::AddSignCode(d, u"u"_s, u"schluffig"_s, u"u"_s, 5, 3);
                TLayerDictionaries::AddSignCode(d, u"X"_s, u"Block"_s, u"X"_s, 15, 5);
                // Intensity 10 makes Y a main code, but sign number 0 leaves it nothing to draw.
                // The tests use it for a field that has a code and still gives no parts.
                TLayerDictionaries::AddSignCode(d, u"Y"_s, u"ohne Zeichen"_s, u"Y"_s, 10, 0);
                // A code drawn as the codes its percent formula lists, each part its own share.
                TLayerDictionaries::AddSignCode(d, u"GS"_s, u"Kies und Sand"_s, u"GS"_s, 10, 7)
                    ->DefaultCodeDef()
                    ->Sign()
                    ->SetPercentFormula(u"G=60,S=40"_s);
                // No sign and intensity 0, so this code adds no part. What it carries is graphic
                // type 3 and symbol 77, which ConsistencyReferences expects back as DrType and
                // SymbolNr.
                TWClass_DictionaryCode* stiff =
                    TLayerDictionaries::AddSignCode(d, u"st"_s, u"steif"_s, u""_s, 0, 0);
                stiff->SetSymbolLogGroup(1);
                stiff->DefaultCodeDef()->Graphic()->SetGraphicType(3);
                stiff->DefaultCodeDef()->Graphic()->SetSymbolNumber(77);
                // Number 3 stands for 15 percent and puts a macron on the norm text, so G3 becomes
                // G with U+0304. Number 5 stands for 30 percent, which is why a bare u, whose
                // intensity is 5, gives u/5/30.
                TLayerDictionaries::AddNumber(d, 3, 15, u"%MACRON"_s);
                TLayerDictionaries::AddNumber(d, 5, 30);
            },
            1u << dicopt_UseExtIntCodes);
        Dictionaries.Add(u"FARBE"_s, u",-+"_s, [](TWClass_Dictionary& d) {
            for (const auto& [code, text] : {std::pair{u"br"_s, u"braun"_s}, std::pair{u"gr"_s, u"grau"_s},
                                             std::pair{u"ro"_s, u"rot"_s}}) {
                TWClass_DictionaryCode* item = TTestDictionaries::AddCode(d, code, text);
                item->DefaultCodeDef()->SetNorm(code.toUpper());
                // Bit 2 puts the colour codes into code group 2, the default group of the special
                // text test. Asking for group 3 finds none of them.
                item->SetCodeGroupOptions(1u << 2);
            }
            // The wording for a minus between two codes: br-gr reads "braun bis grau" in plain
            // text.
            TTestDictionaries::AddParam(d, u"$TRMINUS"_s, u" bis "_s);
        });
        // The named fields start at index 3, after three leading ones, so PETRO is 3, NEBEN 4 and
        // FARBE 5. Layer fills records by these positions.
        Object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s, u"NEBEN"_s, u"FARBE"_s});
        Object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"PETRO"_s, {1});
        Object.SetDictionary(u"LAYERS"_s, u"NEBEN"_s, u"PETRO"_s, {2});
        Object.SetDictionary(u"LAYERS"_s, u"FARBE"_s, u"FARBE"_s);
        Object.Check();
    }

    // Appends a further record to LAYERS on each call and returns a reference to it. The omitted
    // fields stay empty strings.
    const TWClass_Record& Layer(const QString& petro, const QString& neben = {}, const QString& farbe = {})
    {
        return *Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, petro, neben, farbe});
    }
    // Writes each part as code/number/percentage, in the order the object delivers them, so the
    // tests check the sorting too. The references are copied out only if the caller passes a
    // target.
    QStringList Parts(const TWClass_Record& record, uint8_t level, TConsistencyRefs* konsistenz = nullptr)
    {
        TWBO_GAnteile parts;
        TConsistencyRefs refs;
        InitConsistencyRefs(refs);
        Object->LAYERS_CalulateRecordSignParts(record, *record.TableStructure(), 1, level, parts, refs);
        if (konsistenz)
            *konsistenz = refs;
        QStringList lines;
        for (const TWBO_GA& part : parts.Anteile())
            lines.append(part.SignCode + u'/' + QString::number(part.OriZahl) + u'/' +
                         QString::number(part.SignProz));
        return lines;
    }
    QString Norm(const TWClass_Record& record, bool mainOnly = false, bool longText = false)
    {
        return Object->LAYERS_CalculateRecordNormText(record, *record.TableStructure(), 1, 0, mainOnly,
                                                      longText);
    }

    // Declared before Object, so the dictionaries are destroyed after the object whose fields
    // refer to them.
    TLayerDictionaries Dictionaries;
    TLayerObject Object;
};

TEST_F(LayerSignParts, CodesBecomeParts)
{
    const std::pair<QString, QStringList> cases[] = {
        // No number: the sign's intensity; 10 to 25 give ten times the number.
        {u"S"_s, {u"S/10/100"_s}},
        {u"X"_s, {u"X/15/150"_s}},
        // Below 10: the dictionary's percentage.
        {u"u"_s, {u"u/5/30"_s}},
        // Highest number first; a part given twice is kept once with the larger number.
        {u"u3,S,u5"_s, {u"S/10/100"_s, u"u/5/30"_s}},
        // A main part without any sign is left out.
        {u"Y,S"_s, {u"S/10/100"_s}},
        // Codes in brackets give nothing, the code that opens the bracket does.
        {u"G(u,fS),S"_s, {u"G/10/100"_s, u"S/10/100"_s}},
        {u"nosuch,G"_s, {u"G/10/100"_s}},
    };
    // In "u3,S,u5" the two u entries stand for 15 and 30 percent. The one with 5 survives, and it
    // follows S because 10 is the higher number.
    for (const auto& [petro, parts] : cases)
        EXPECT_EQ(Parts(Layer(petro), 1), parts) << petro.toStdString();
}

// A percent formula that lists codes gives each listed code its own part: its sign and the width
// the formula gives it, not the sign of the code that names the formula.
TEST_F(LayerSignParts, APercentFormulaGivesEachListedCodeItsOwnSign)
{
    // Calls the object directly because Parts does not show the sign number or the relative width.
    // The formula G=60,S=40 must yield signs 2 and 1 with widths 60 and 40, and nothing of sign 7,
    // which belongs to GS itself.
    const TWClass_Record& record = Layer(u"GS"_s);
    TWBO_GAnteile parts;
    TConsistencyRefs refs;
    InitConsistencyRefs(refs);
    Object->LAYERS_CalulateRecordSignParts(record, *record.TableStructure(), 1, 1, parts, refs);
    QStringList lines;
    for (const TWBO_GA& part : parts.Anteile())
        lines.append(part.SignCode + u'/' + QString::number(part.SignNo1) + u'/' +
                     QString::number(part.RelWide));
    EXPECT_EQ(lines, (QStringList{u"G/2/60"_s, u"S/1/40"_s}));
}

TEST_F(LayerSignParts, SignLevels)
{
    // Level 0 takes the first level that gives parts.
    const TWClass_Record& record = Layer(u"Y"_s, u"G,u"_s);
    // PETRO holds only Y, which has no sign, so level 1 is empty and level 0 moves on to NEBEN.
    EXPECT_EQ(Parts(record, 0), (QStringList{u"G/10/100"_s, u"u/5/30"_s}));
    EXPECT_TRUE(Parts(record, 1).isEmpty());
    // PETRO already gives S here, so the G in NEBEN is not added: level 0 takes one level and does
    // not merge them.
    EXPECT_EQ(Parts(Layer(u"S"_s, u"G"_s), 0), QStringList{u"S/10/100"_s});
    // Level 0 lists the fields of both sign levels, separated by a carriage return. FARBE is
    // missing because it was bound without a level.
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"LAYERS"_s, 0), u"PETRO\rNEBEN"_s);
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"LAYERS"_s, 2), u"NEBEN"_s);
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"NOSUCH"_s, 0), QString());
}

TEST_F(LayerSignParts, ConsistencyReferences)
{
    TConsistencyRefs konsistenz;
    // The code st adds no part beside S but fills the first reference with its graphic and its
    // text. The second reference keeps type 0, which marks it as unused.
    EXPECT_EQ(Parts(Layer(u"S,st"_s), 1, &konsistenz), QStringList{u"S/10/100"_s});
    EXPECT_EQ(konsistenz[0].DrType, 3);
    EXPECT_EQ(konsistenz[0].SymbolNr, 77);
    EXPECT_EQ(konsistenz[0].LegendText, u"steif"_s);
    EXPECT_EQ(konsistenz[1].DrType, 0);
}

TEST_F(LayerSignParts, NormTexts)
{
    // Main codes are joined by a plus, while the side code u follows after a comma. For the two
    // letters of fS the mark is U+035E, placed between them because that combining character spans
    // both neighbours. In "S,S3" the first form wins, so no macron appears.
    const std::pair<QString, QString> cases[] = {
        {u"S,G,u"_s, u"S+G, u"_s},
        {u"G3"_s, u"G\u0304"_s},
        {u"fS3"_s, u"f\u035ES"_s},
        // A text is written once.
        {u"S,S3"_s, u"S"_s},
    };
    for (const auto& [petro, text] : cases)
        EXPECT_EQ(Norm(Layer(petro)), text) << petro.toStdString();
    // With mainOnly set, u is dropped because its intensity of 5 makes it a side code.
    EXPECT_EQ(Norm(Layer(u"S,G,u"_s), true), u"S+G"_s);
    EXPECT_EQ(Norm(Layer(u"S,u"_s), false, true), u"Sand, schluffig"_s);
}

TEST_F(LayerSignParts, SpecialTextsOfACodeGroup)
{
    // One field value is read in four forms. The minus and the comma survive in the DIN and SEP
    // forms, while the plain text replaces the minus by the $TRMINUS wording.
    const TWClass_Record& record = Layer(u"S"_s, QString(), u"br-gr,ro"_s);
    const auto text = [&](TWB_WhatText what, int32_t group = 2) {
        return Object->LAYERS_CalculateRecordSpecialText(record, *record.TableStructure(), 1, group, what);
    };
    EXPECT_EQ(text(TWB_WhatText::Klartext), u"braun bis grau,rot"_s);
    EXPECT_EQ(text(TWB_WhatText::DIN), u"BR-GR,RO"_s);
    EXPECT_EQ(text(TWB_WhatText::SEP), u"br-gr,ro"_s);
    // The codes were given no user-defined text, so this form is empty and does not fall back to
    // another one.
    EXPECT_EQ(text(TWB_WhatText::UserDef), QString());
    EXPECT_EQ(text(TWB_WhatText::Klartext, 3), QString());
}

TEST_F(LayerSignParts, MissingDictionariesGiveNothing)
{
    // Binds FARBE to a dictionary name that was not registered and gives it sign level 1, so that
    // the part calculation has a reason to look at the field. PETRO and NEBEN are empty and cannot
    // supply a result.
    Object.SetDictionary(u"LAYERS"_s, u"FARBE"_s, u"NOTLOADED"_s, {1});
    const TWClass_Record& record = Layer(QString(), QString(), u"br"_s);
    const QString before = record.GetValue(5);
    EXPECT_TRUE(Parts(record, 1).isEmpty());
    EXPECT_EQ(Norm(record), QString());
    // The calculations must leave the stored code alone, even when they cannot interpret it.
    EXPECT_EQ(record.GetValue(5), before);
}

} // namespace LayerSignPartsTest
