/*
 * Checks the dictionary answers that objects rely on, against one small dictionary built in
 * memory. The fixture adds PETRO before each test; the first three tests question Services
 * directly and also name a dictionary that was not added, to fix the answer for that case. The
 * last test goes through an object's text field instead, with the services put in scope for its
 * duration.
 */
#include "CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace ObjectDictionaryServicesTest {

// Writes a piece as "cut code:text|separator", so a whole cut compares as one list. A null
// separator becomes an empty string, which is why the last piece of a content ends in "|".
QStringList Pieces(const std::vector<TObjectCodePiece>& pieces)
{
    QStringList lines;
    for (const TObjectCodePiece& piece : pieces)
        lines.append(QString::number(piece.CutCode) + u':' + piece.Text + u'|' +
                     (piece.Separator.isNull() ? QString() : QString(piece.Separator)));
    return lines;
}

class ObjectDictionaryServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The third argument holds the delimiters by which contents of this dictionary are cut.
        Dictionaries.Add(u"PETRO"_s, 0, u",;()"_s, [](TWClass_Dictionary& d) {
            for (const QString& code : {u"G"_s, u"S"_s, u"fS"_s, u"U"_s, u"T"_s})
                TTestDictionaries::AddCode(d, code, code + u" long"_s);
            // The one code with an option, a symbol and a draw order; the others keep the
            // defaults, which the site plan test expects to read as 0.
            TWClass_DictionaryCode* filter = TTestDictionaries::AddCode(d, u"fir"_s, u"Filter"_s);
            filter->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
            filter->DefaultCodeDef()->Graphic()->SetSymbolNumber(412);
            filter->DefaultCodeDef()->Graphic()->SetDrawOrder(3);
        });
    }

    // Declared before Services, so it is built first and destroyed last.
    TTestDictionaries Dictionaries;
    TDictionaryObjectServices Services;
};

TEST_F(ObjectDictionaryServices, ContentsAreCutByTheirDictionary)
{
    // Shared by all calls, so a call must replace what the one before left. The failing call at
    // the end has to empty it as well.
    std::vector<TObjectCodePiece> pieces;
    // The cut code is 3 for a plain code, 2 for a quoted text and 1 for a quote left open. The
    // quotes themselves are dropped from the text.
    const std::pair<QString, QStringList> cases[] = {
        {u"G,S;fS"_s, {u"3:G|,"_s, u"3:S|;"_s, u"3:fS|"_s}},
        {u"U,'very sandy',T"_s, {u"3:U|,"_s, u"2:very sandy|,"_s, u"3:T|"_s}},
        {u"G,'open"_s, {u"3:G|,"_s, u"1:open|"_s}},
    };
    for (const auto& [content, expected] : cases) {
        EXPECT_TRUE(Services.CutContent(u"PETRO"_s, false, 0, content, pieces));
        EXPECT_EQ(Pieces(pieces), expected) << content.toStdString();
    }
    EXPECT_FALSE(Services.CutContent(u"NOTLOADED"_s, false, 0, u"G,S"_s, pieces));
    EXPECT_TRUE(pieces.empty());
}

TEST_F(ObjectDictionaryServices, MeasuringPointCodes)
{
    // Tells two kinds of false apart: G is known but no measuring point, while for a dictionary
    // that is not loaded nothing is known.
    bool known = false;
    EXPECT_TRUE(Services.IsMeasurementPointCode(u"PETRO"_s, u"fir"_s, known));
    EXPECT_TRUE(known);
    EXPECT_FALSE(Services.IsMeasurementPointCode(u"PETRO"_s, u"G"_s, known));
    EXPECT_TRUE(known);
    EXPECT_FALSE(Services.IsMeasurementPointCode(u"NOTLOADED"_s, u"fir"_s, known));
    EXPECT_FALSE(known);
}

TEST_F(ObjectDictionaryServices, SitePlanSymbolsOfCodes)
{
    struct TCase
    {
        QString Dictionary;
        QString Code;
        bool Found;
        int32_t Symbol;
        QString Description;
        int32_t Order;
    };
    // A known code without a symbol also answers 0, so the symbol alone does not show that a code
    // is missing; here the empty description does.
    const TCase cases[] = {
        {u"PETRO"_s, u"fir"_s, true, 412, u"Filter"_s, 3},
        {u"PETRO"_s, u"G"_s, true, 0, u"G long"_s, 0},
        {u"PETRO"_s, u"nosuch"_s, false, 0, QString(), 0},
        {u"NOTLOADED"_s, u"fir"_s, false, 0, QString(), 0},
    };
    for (const TCase& c : cases) {
        // Start values that no case expects, so an output left unwritten is noticed even where
        // nothing is found.
        int32_t symbol = -1;
        int32_t order = -1;
        QString description = u"old"_s;
        Services.SitePlanSymbol(c.Dictionary, c.Code, symbol, description, order);
        EXPECT_EQ(symbol, c.Symbol) << c.Code.toStdString();
        EXPECT_EQ(description, c.Description) << c.Code.toStdString();
        EXPECT_EQ(order, c.Order) << c.Code.toStdString();
    }
}

TEST_F(ObjectDictionaryServices, CodesAreReplacedInAnObjectField)
{
    // The object is handed no services itself, so the scope has to be open before
    // TABLES_ReplaceCodes is called.
    const TObjectDictionaryServicesScope scope(Services);
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->FieldDefs()->AddTextFieldDef(u"PETRO"_s, 80, QString())->SetField_Dic(u"PETRO"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    QString result;
    // The quoted 'S' is free text and fS is another code, so a single S changes.
    EXPECT_TRUE(object->TABLES_ReplaceCodes(*structure, 0, u"G,S,'S',fS"_s, u"S"_s, u"U"_s, result));
    EXPECT_EQ(result, u"G,U,'S',fS"_s);
    // An empty replacement takes a separator away with the code, leaving no ",," behind.
    EXPECT_TRUE(object->TABLES_ReplaceCodes(*structure, 0, u"G,S,fS"_s, u"S"_s, QString(), result));
    EXPECT_EQ(result, u"G,fS"_s);
    // No S stands as a code of its own, so the answer is false and the text reads as before.
    EXPECT_FALSE(object->TABLES_ReplaceCodes(*structure, 0, u"G,fS"_s, u"S"_s, u"U"_s, result));
    EXPECT_EQ(result, u"G,fS"_s);
}

} // namespace ObjectDictionaryServicesTest
