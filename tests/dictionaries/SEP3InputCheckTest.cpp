/*
 * Feeds short code texts to the SEP3 syntax check and compares the number, the second number and
 * the node it reports with fixed expectations. The fixture holds one tree and one info record.
 * Check resets the record, enters the dictionary and the layer depths, runs the tree and condenses
 * the outcome to a TFinding. The record stays filled afterwards, so the lists of allowed codes,
 * the messages and the related node read from it belong to the latest Check call, and the order of
 * calls inside a test matters.
 */
#include "CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace SEP3InputCheckTest {

// What a check found: the text numbers and the text of the faulty node ("" when valid).
struct TFinding
{
    // Stays 0 for a valid text, so a default TFinding is the expectation "no finding".
    uint32_t Number = 0;
    uint32_t Number2 = 0;
    QString Node;

    // EXPECT_EQ needs this operator; it compares both numbers and the node text, so a right number
    // at the wrong node still fails.
    bool operator==(const TFinding&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of TFinding. A finding at Ms prints as 4018/4019 at "Ms".
void PrintTo(const TFinding& f, std::ostream* out)
{
    *out << f.Number << '/' << f.Number2 << " at \"" << f.Node.toStdString() << '"';
}

class SEP3InputCheck : public DefaultCodeLists
{
protected:
    // Uses EXPECT only, because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    TFinding Check(const QString& dictionary, bool ka4, const QString& text, double top = 0.0,
                   double bottom = 0.0)
    {
        // A new record for each call keeps numbers and nodes of an earlier text out of this
        // result.
        Info = TTW_ValidInfo();
        Info.InFieldDictionary = dictionary;
        Info.InLayerTop = top;
        Info.InLayerBottom = bottom;
        const TWClass_BorlexTreeNode* faulty = Tree->CheckSyntax(dictionary, ka4, text, Info);
        // A null node means a valid text; the error number must then be 0 as well, so the two
        // signals cannot drift apart.
        if (!faulty) {
            EXPECT_EQ(Info.ErrorNumber, 0u) << text.toStdString();
            return {};
        }
        EXPECT_FALSE(Info.IsValid);
        return {static_cast<uint32_t>(Info.ErrorNumber), Info.ErrorNumber2, faulty->Text()};
    }
    // Call it right after a Check that reported a finding with alternatives: it reads Info and
    // expects the tree to fill the list.
    QStringList AllowedInstead()
    {
        TBorlexStringList list;
        EXPECT_TRUE(Tree->FillErrorShowList(Info, list));
        QStringList codes;
        for (int i = 0; i < list.Count(); ++i)
            codes.append(list[i]);
        // Sorted, so the expectations do not depend on the order in the tree's list. They must be
        // written in sorted order themselves: "Sand (S)" precedes "Sandstein (Sst)" because a
        // space sorts before "s".
        codes.sort();
        return codes;
    }

    // GoogleTest builds a new fixture for each test, so a tree is reused by the checks within one
    // test but not across tests.
    std::unique_ptr<TBorlexTreeSEP3> Tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TTW_ValidInfo Info;
};

TEST_F(SEP3InputCheck, DelimitersAndBrackets)
{
    // Delimiter and bracket findings are reported at the root, whose text is this single
    // character, and not at a code.
    const QString root(QChar(TBorlexTreeSEP3::RootChar));
    struct Case
    {
        const char16_t* Text;
        TFinding Finding;
    };
    // Second numbers tell variants of one finding apart: 1853 comes with 4010 for a doubled comma
    // and with 4009 for a leading one. 4008 accompanies both "G,u," and "G(", the two texts that
    // stop right after a delimiter.
    for (const Case& c : {
             Case{u"G,S(u)", {}},
             Case{u"G,u)", {4011, 0, root}},
             Case{u"G,,u", {1853, 4010, root}},
             Case{u"G,u,", {1853, 4008, root}},
             Case{u",G", {1853, 4009, root}},
             Case{u"G,-u", {1853, 4012, root}},
             Case{u"G-,u", {1853, 4013, root}},
             Case{u"G(u", {2650, 0, root}},
             Case{u"G(", {2650, 4008, root}},
             Case{u"G((u))", {4002, 0, u""_s}},
             Case{u"G,Q", {1857, 0, u"Q"_s}},
             Case{u"P:", {4016, 0, u"P:"_s}},
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(Check(u"S3PETRO"_s, false, QString::fromUtf16(c.Text)), c.Finding);
    }
    // The two-part message of a delimiter finding.
    Check(u"S3PETRO"_s, false, u"G,,u"_s);
    EXPECT_EQ(Tree->GetErrorMsg(Info), LocalizedString(1853) + u"\r\r"_s + LocalizedString(4010));
    // A delimiter finding has no codes to offer instead, so the list is refused.
    EXPECT_FALSE(Tree->FillErrorShowList(Info, *std::make_unique<TBorlexStringList>()));
}

TEST_F(SEP3InputCheck, PetrographyStartsWithMainComponents)
{
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(s2,u4),S"_s), TFinding{});
    // The same code gets 4031 in first place and 4027 behind "G,"; the second number and the codes
    // offered instead are equal in both cases.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"u,G"_s), (TFinding{4031, 4032, u"u"_s}));
    const QStringList mainComponents{u"Kies (G)"_s,        u"Mergelstein (Ms)"_s, u"Sand (S)"_s,
                                     u"Sandstein (Sst)"_s, u"Schluff (U)"_s,      u"Ton (T)"_s};
    EXPECT_EQ(AllowedInstead(), mainComponents);
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G,u"_s), (TFinding{4027, 4032, u"u"_s}));
    EXPECT_EQ(AllowedInstead(), mainComponents);
    // The related node is held under another type, so the cast must succeed before its text is
    // read.
    const auto* related = dynamic_cast<const TWClass_BorlexTreeNode*>(Info.ErrorRelNode);
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->Text(), u"u"_s);
}

TEST_F(SEP3InputCheck, TransitionsNeedASharedType)
{
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G-S"_s), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"Ms-Sst"_s), TFinding{});
    // The second code is the faulty node and the first one the related node, which is why the
    // message below is formatted with "G".
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G-Ms"_s), (TFinding{4018, 4019, u"Ms"_s}));
    const auto* previous = dynamic_cast<const TWClass_BorlexTreeNode*>(Info.ErrorRelNode);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->Text(), u"G"_s);
    EXPECT_EQ(Info.ErrorExtInfo, u"2"_s);
    EXPECT_EQ(Tree->GetErrorMsg(Info),
              LocalizedStringFmt(4018, {u"G"_s}) + u"\r\r"_s + LocalizedString(4019));
    // This message leaves out the second part that GetErrorMsg appends after two carriage returns.
    EXPECT_EQ(Tree->GetErrorMsgKAB(Info), LocalizedStringFmt(4018, {u"G"_s}));
    // The codes of the first code's transition types.
    EXPECT_EQ(AllowedInstead().join(u'|'),
              u"Kies (G)|Mergelstein (Ms)|Sand (S)|Sandstein (Sst)|Schluff (U)|Ton (T)"_s);
    // A code that has no transition type at all.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(z-5)"_s).Number, 4036u);
}

TEST_F(SEP3InputCheck, AttributesAndDepths)
{
    // Depths within the layer, or any depth while the layer has none.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(2.5)"_s, 1.0, 3.0), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(5)"_s), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(5)"_s, 1.0, 3.0), (TFinding{4038, 0, u"5"_s}));
    // The depth lies between 1.0 and 3.0, so its three decimals are what is refused; 2.5 above and
    // 2.01 below pass.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(2.125)"_s, 1.0, 3.0), (TFinding{4039, 0, u"2.125"_s}));
    // Intervals run upwards and have two ends.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(1-2)"_s, 0.0, 0.0), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(2-1)"_s).Number, 4052u);
    // An interval of no length does not run upwards either.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(2-2)"_s).Number, 4052u);
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(2-2.01)"_s, 0.0, 0.0), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(1-2-3)"_s).Number, 4050u);
    // Secondary components describe main components, not the other way round.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(s,kal)"_s), TFinding{});
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"s(G)"_s).Number, 4025u);
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G(10%)"_s), TFinding{});
    // A bare number is accepted only as an attribute: "G(5)" passes above, while the same 5 beside
    // G is a finding.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G,5"_s), (TFinding{4080, 0, u"5"_s}));
}

// "KABBOTYP" soil types: a quantifier digit marks the share of the covering, "/" and "\" cover,
// "//" lies below.
TEST_F(SEP3InputCheck, SoilTypesCarryOneQuantifier)
{
    TTestDictionaries dictionaries;
    // The options are bit positions, so each one is shifted into the mask.
    dictionaries.Add(u"KABBOTYP"_s,
                     (1u << dicopt_IsSEP3) | (1u << dicopt_IsKA4) | (1u << dicopt_UseExtIntCodes), u",-()"_s,
                     [](TWClass_Dictionary& d) {
                         TTestDictionaries::AddType(d, 2, u"Bodentyp"_s, 2);
                         for (const QString& code : {u"A"_s, u"B"_s}) {
                             TWClass_DictionaryCode* item = TTestDictionaries::AddCode(d, code, code);
                             // Both codes list type 2 as their own type, as transition and as
                             // attribute. They can therefore be combined freely, and the findings
                             // below come from the quantifier alone.
                             item->CodeTypes()->Types()->AddID(2);
                             item->CodeTypes()->Transitions()->AddID(2);
                             item->CodeTypes()->Attributes()->AddID(2);
                             item->SetTranslateNumberType(dctnu_Anteil1);
                         }
                     });
    struct Case
    {
        const char16_t* Text;
        uint32_t Number;
        const char16_t* Node;
    };
    // One digit is needed for the part before "//", and it may stand on either side of "/". "A/B2"
    // has one, "A/B" has none and is reported at B, and "A3/B2" has two and is reported at A3. In
    // "A3//B" the B needs no digit.
    for (const Case& c : {Case{u"A3", 0, u""}, Case{u"A", 9260, u"A"}, Case{u"A/B2", 0, u""},
                          Case{u"A/B", 9260, u"B"}, Case{u"A3/B2", 9261, u"A3"}, Case{u"A-B3", 0, u""},
                          Case{u"A3//B", 0, u""}, Case{u"A//B", 9260, u"A"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        const TFinding finding = Check(u"KABBOTYP"_s, true, QString::fromUtf16(c.Text));
        EXPECT_EQ(finding.Number, c.Number);
        EXPECT_EQ(finding.Node, QString::fromUtf16(c.Node));
    }
}

// Texts that cannot be built are refused with a finding, never by a crash or an exhausted stack.
TEST_F(SEP3InputCheck, TextsBeyondTheInputLimits)
{
    EXPECT_EQ(Check(u"S3PETRO"_s, false, QString(10000, u'(')).Number, 8894u);
    // 4000 characters pass the length limit and fail on the missing closing brackets instead.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, QString(4000, u'(')).Number, 2650u);
    // Balanced brackets, yet 70 levels are refused, while the 60 levels at the end of this test
    // reach the ordinary syntax check.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, QString(70, u'(') + u'G' + QString(70, u')')).Number, 2650u);
    QString flat = u"G"_s;
    // Grows by two characters from 1, so it ends at 4001.
    while (flat.size() < 4000)
        flat += u",G"_s;
    EXPECT_EQ(Check(u"S3PETRO"_s, false, flat), TFinding{}) << "a long flat text builds";
    // Long chains of transitions and attributes, each item moved once while the tree is built.
    for (const QString& unit : {u"-G"_s, u"(u)"_s, u",G(u-t)"_s}) {
        QString text = u"G"_s;
        // The units are 2, 3 and 7 characters long, so the texts end at 4001, 4000 and 4005
        // characters.
        while (text.size() < 4000)
            text += unit;
        EXPECT_EQ(Check(u"S3PETRO"_s, false, text), TFinding{}) << unit.toStdString();
    }
    EXPECT_EQ(Check(u"S3PETRO"_s, false, flat + flat).Number, 8894u);
    // The info reports the full length of the refused text, here 2 * 4001 = 8002.
    EXPECT_EQ(Info.ErrorLength, 2 * flat.size());
    // Deep but allowed nesting builds.
    EXPECT_EQ(Check(u"S3PETRO"_s, false, u"G"_s + QString(60, u'(') + u's' + QString(60, u')')).Number,
              4002u);
}

} // namespace SEP3InputCheckTest
