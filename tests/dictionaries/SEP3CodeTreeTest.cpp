/*
 * Parses coded layer texts into trees and checks their shape, the codes behind the nodes,
 * navigation, query matching, translation and the components drawn from them. Most tests call
 * Built, which parses a text into the fixture's one Tree, then fetch nodes with NodeWithText and
 * question the tree about them. As the next Built replaces the content, nodes have to be fetched
 * again after it. The translation and component tests mainly use free functions that take the text
 * directly. Shapes are compared as strings from Dump and DumpTree.
 */
#include "CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "logdata/TWBO_GAnteile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace SEP3CodeTreeTest {

// The tree as "text[child,child]", with the markers as letters: R root, E enumeration, T
// transition, A attribute group, _ blank.
QString Dump(const TWClass_BorlexTreeNode* node)
{
    // The markers are replaced inside longer texts too, so the blank in "a b" comes out as "a_b".
    QString text = node->Text();
    text.replace(QChar(TBorlexTreeSEP3::RootChar), u'R')
        .replace(QChar(TBorlexTreeSEP3::EnumerationChar), u'E')
        .replace(QChar(TBorlexTreeSEP3::AttributeChar), u'A')
        .replace(QChar(TBorlexTreeSEP3::BlankChar), u'_');
    // A transition is a node whose whole text is a hyphen. Replacing hyphens like the other
    // markers would spoil codes that contain one, such as "a(b)-c" in DINKONS.
    if (node->Text() == u"-"_s)
        text = u"T"_s;
    // A leaf is written without brackets, so "x" and "x[...]" show whether something hangs below a
    // code.
    if (!node->HasChildren())
        return text;
    QStringList children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.append(Dump(child));
    return text + u'[' + children.join(u',') + u']';
}

// The drawable components of a coded layer text, each as "<fields>" the function writes.
QStringList Components(const QString& dictionary, const QString& text,
                       const std::function<QString(const TWBO_GA&)>& fields)
{
    TWBO_GAnteile components;
    TConsistencyRefs consistency;
    InitConsistencyRefs(consistency);
    SEP3ComponentShares(dictionary, text, 1, consistency, components);
    QStringList lines;
    // The lines follow the order in which the components are stored, which need not be that of the
    // text.
    for (const TWBO_GA& component : components.Anteile())
        lines.append(fields(component));
    return lines;
}

// Walks the top level by siblings and leaves the levels below to Dump. An empty tree gives an
// empty string, and a second top node would show up after a space.
QString DumpTree(const TBorlexTreeSEP3& tree)
{
    QStringList tops;
    for (const TWClass_BorlexTreeNode* node = tree.Items()->GetFirstNode(); node;
         node = node->GetNextSibling())
        tops.append(Dump(node));
    return tops.join(u' ');
}

class SEP3CodeTree : public DefaultCodeLists
{
protected:
    // Builds into the same Tree on each call, so type, expression and dictionary read afterwards
    // belong to the latest text.
    QString Built(const QString& dictionary, const QString& text)
    {
        Tree->CreateTree(dictionary, text, 0.0, 0.0, false, 0);
        return DumpTree(*Tree);
    }
    TWClass_BorlexTreeNode* NodeWithText(const QString& text) const
    {
        // GetNext goes through the whole tree, children included, unlike the sibling walk in
        // DumpTree. Where a text occurs twice, the first node met is returned.
        for (TWClass_BorlexTreeNode* node = Tree->Items()->GetFirstNode(); node; node = node->GetNext()) {
            if (node->Text() == text)
                return node;
        }
        // The failure is recorded but does not stop the test, which goes on with a null pointer.
        ADD_FAILURE() << "no node " << text.toStdString();
        return nullptr;
    }

    std::unique_ptr<TBorlexTreeSEP3> Tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
};

TEST_F(SEP3CodeTree, EnumerationsTransitionsAndAttributes)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Tree;
    };
    // The comma binds weaker than the hyphen, and a bracket belongs to the code just before it: in
    // "fS,u-t(gr)" the group hangs on t, inside the transition. After a bracketed enumeration the
    // group joins the enumeration itself, as in "(fS,mS)(u)". In "fS(u)(t)" the second bracket
    // describes u, not fS. A bracket with nothing before it, as in "(gr)", leaves no group, and an
    // empty one holds a blank.
    for (const Case& c : {
             Case{u"fS,u-t(gr)", u"R[E[fS,T[u,t[A[gr]]]]]"},
             Case{u"fS,u,t", u"R[E[fS,u,t]]"},
             Case{u"a-b-c", u"R[T[a,b,c]]"},
             Case{u"(gr)", u"R[gr]"},
             Case{u"fS(u,t)", u"R[fS[A[E[u,t]]]]"},
             Case{u"(fS,mS)(u)", u"R[E[fS,mS,A[u]]]"},
             Case{u"fS(u)(t)", u"R[fS[A[u,A[t]]]]"},
             Case{u"a b,c", u"R[E[a_b,c]]"},
             Case{u"fS((u))", u"R[fS[A[[A[u]]]]]"},
             Case{u"x()", u"R[x[A[_]]]"},
             Case{u"  fS  ", u"R[fS]"},
         })
        EXPECT_EQ(Built(u"DINBODEN"_s, QString::fromUtf16(c.Text)), QString::fromUtf16(c.Tree))
            << QString::fromUtf16(c.Text).toStdString();
    // These lines read what the last case of the loop left in the tree, so a case added at the end
    // changes them. The expression is kept without its outer blanks.
    EXPECT_EQ(Tree->BorlexType, BorlexFormulaType::SEP3Syntax);
    EXPECT_EQ(Tree->OriExpression, u"fS"_s);
    EXPECT_EQ(Tree->Dictionary(), u"DINBODEN"_s);

    // Characters that are no delimiters of the dictionary stay in the codes.
    EXPECT_EQ(Built(u"DINKONS"_s, u"a(b)-c,d"_s), u"R[E[a(b)-c,d]]"_s);
    // An empty text or a dictionary that is not loaded gives no tree.
    EXPECT_EQ(Built(u"DINBODEN"_s, u"   "_s), QString());
    EXPECT_EQ(Built(u"NOTLOADED"_s, u"a,b"_s), QString());
    // A text that could not be built must not keep the type of an earlier one.
    EXPECT_EQ(Tree->BorlexType, BorlexFormulaType::Empty);
}

TEST_F(SEP3CodeTree, CodeNodesResolveAgainstTheirDictionaries)
{
    // One text with several situations: codes with a quantifier or a mark, a prefix with a code, a
    // prefix without one, and a code that gives an error.
    Built(u"S3PETRO"_s, u"G(u3,t!),P:Ms,P:,Q"_s);
    TSEP3_NodeCodeInfo info;
    // The digit is split off the code: "u3" becomes u with the number 3, and the long text is that
    // of u.
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"u3"_s), info));
    EXPECT_EQ(info.TheCode, u"u"_s);
    EXPECT_EQ(info.Zahl, 3);
    EXPECT_EQ(info.TheType, TSEP3_CodeType::sct_Code);
    EXPECT_EQ(info.Err, 0);
    EXPECT_EQ(info.CodeLong, u"schluffig"_s);
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"t!"_s), info));
    EXPECT_EQ(info.TheCode, u"t"_s);
    // The mark is split off as well, yet it comes back at the end of the readable text.
    EXPECT_EQ(info.FZ, u'!');
    EXPECT_EQ(info.Klar, u"tonig!"_s);
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"P:Ms"_s), info));
    // The prefix P leads to S3PETRO, the dictionary the text is already written in, so the code is
    // found as if it had no prefix.
    EXPECT_TRUE(info.HasSZ);
    EXPECT_EQ(info.DicDesc, u"S3PETRO"_s);
    EXPECT_TRUE(info.CodeFound);
    EXPECT_TRUE(info.NormTypeInCodeTypeList(2));
    // A prefix with no code behind it has an error of its own, different from the one for Q below.
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"P:"_s), info));
    EXPECT_EQ(info.Err, 4016);
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"Q"_s), info));
    EXPECT_EQ(info.Err, 1857);
    EXPECT_FALSE(Tree->GetNodeCodeInfo(Tree->Items()->GetFirstNode(), info)) << "the root is no code";

    // Prefixes name their dictionaries; one that is not loaded is 1861.
    Built(u"S3PETRO"_s, u"G,S:q"_s);
    // The dictionary's name is filled in although the lookup failed, so a filled DicDesc does not
    // mean the code was resolved; Err has to be checked.
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"S:q"_s), info));
    EXPECT_EQ(info.DicDesc, u"S3STRAT"_s);
    EXPECT_EQ(info.Err, 1861);
    // A code written with a quantifier its number type does not take.
    Built(u"S3PETRO"_s, u"G3"_s);
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"G3"_s), info));
    EXPECT_EQ(info.Err, 4022);
    // A refused quantifier is not split off: the code stays "G3", whereas u3 above became u.
    EXPECT_EQ(info.TheCode, u"G3"_s);
    // A code that may only describe another one.
    Built(u"S3PETRO"_s, u"kal,G(kal)"_s);
    // The text occurs twice and NodeWithText returns the first, the kal standing as a component,
    // which is the use that is refused. The one in brackets is not looked at.
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"kal"_s), info));
    EXPECT_EQ(info.Err, 4055);
}

TEST_F(SEP3CodeTree, NumbersStandOnlyInAttributes)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Number;
        int32_t Err;
        TSEP3_CodeType Type;
    };
    // Five decimals pass and a sixth gives 4015. A percentage takes whole numbers, so "10.5%"
    // gives 4014 and loses its type as well. A number outside brackets, as in "G,5", is still
    // recognised as a number but refused with 4080.
    for (const Case& c : {Case{u"G(5.12345)", u"5.12345", 0, TSEP3_CodeType::sct_Zahl},
                          Case{u"G(5.123456)", u"5.123456", 4015, TSEP3_CodeType::sct_Zahl},
                          Case{u"G(10%)", u"10%", 0, TSEP3_CodeType::sct_ProzentZahl},
                          Case{u"G(10.5%)", u"10.5%", 4014, TSEP3_CodeType::sct_Unknown},
                          Case{u"G,5", u"5", 4080, TSEP3_CodeType::sct_Zahl},
                          Case{u"G(<2)", u"<2", 0, TSEP3_CodeType::sct_Zahl},
                          Case{u"G(12)", u"12", 0, TSEP3_CodeType::sct_Zahl}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        Built(u"S3PETRO"_s, QString::fromUtf16(c.Text));
        TSEP3_NodeCodeInfo info;
        ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(QString::fromUtf16(c.Number)), info));
        EXPECT_EQ(info.Err, c.Err);
        EXPECT_EQ(info.TheType, c.Type);
        // The code type is asked for just where no error is expected: 7 for the percentage, 72 for
        // the other numbers.
        if (c.Err == 0) {
            EXPECT_TRUE(info.HasType(c.Type == TSEP3_CodeType::sct_ProzentZahl ? 7 : 72));
        }
    }
    TSEP3_NodeCodeInfo info;
    Built(u"S3PETRO"_s, u"G(<2)"_s);
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"<2"_s), info));
    // The comparison sign is kept apart from the number, and the readable text gains an "m".
    EXPECT_EQ(info.GGZ, u'<');
    EXPECT_EQ(info.Klar, u"<2m"_s);
}

TEST_F(SEP3CodeTree, NavigationOverTheStructure)
{
    // Gives R[E[fS,T[u,t[A[E[gr,S[A[x]]]]]]]], in the notation of Dump: one attribute group below
    // t and a second, deeper one below S.
    Built(u"DINBODEN"_s, u"fS,u-t(gr,S(x))"_s);
    TWClass_BorlexTreeNode* t = NodeWithText(u"t"_s);
    TWClass_BorlexTreeNode* gr = NodeWithText(u"gr"_s);
    TWClass_BorlexTreeNode* x = NodeWithText(u"x"_s);
    TWClass_BorlexTreeNode* u = NodeWithText(u"u"_s);
    TWClass_BorlexTreeNode* group = nullptr;
    // The call also hands back the group node through its second argument, which the next line
    // needs.
    EXPECT_TRUE(TBorlexTreeSEP3::HasDirectAttribut(t, group));
    EXPECT_TRUE(TBorlexTreeSEP3::NodeIsAttributChar(group));
    EXPECT_FALSE(TBorlexTreeSEP3::HasDirectAttribut(u, group));
    EXPECT_FALSE(TBorlexTreeSEP3::HasAttribut(u, group)) << "the transition has no group of its own";
    EXPECT_TRUE(TBorlexTreeSEP3::IsAttribut(gr));
    EXPECT_FALSE(TBorlexTreeSEP3::IsAttribut(t));
    // The groups of S and of t both lie above x.
    EXPECT_EQ(TBorlexTreeSEP3::CountParentAtt(x), 2);
    EXPECT_EQ(TBorlexTreeSEP3::DoNextSkipAtt(t), nullptr) << "past the group at the end";
    EXPECT_EQ(TBorlexTreeSEP3::DoNextSkipAtt(u), t);
    EXPECT_TRUE(Tree->CheckTyp(Tree->Items()->GetFirstNode(), QString(QChar(TBorlexTreeSEP3::RootChar))));
    EXPECT_TRUE(Tree->CheckTyp(t, u"2"_s)) << "a secondary component";
    EXPECT_FALSE(Tree->CheckTyp(t, u"1"_s));

    std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> codes;
    // The second argument names a node to leave out. With u left out and the attributes gr, S and
    // x skipped, fS and t remain.
    Tree->GetSubCodeList(Tree->Items()->GetFirstNode(), u, codes);
    QStringList found;
    for (const auto& info : codes)
        found.append(info->TheCode);
    EXPECT_EQ(found, (QStringList{u"fS"_s, u"t"_s}));

    Tree->GenerateDelimiterInfo();
    EXPECT_EQ(Tree->DelimiterStateIndex(NodeWithText(u"fS"_s)), 4);
    EXPECT_EQ(Tree->DelimiterStateIndex(u), 1);
    EXPECT_EQ(Tree->DelimiterStateIndex(t), 2);

    // Writes words over the markers in the nodes themselves without rebuilding the tree, so gr
    // stays usable. A comparison of the root's text with RootChar no longer holds after this,
    // which is why it comes last.
    Tree->ReplaceNodeChars(false);
    EXPECT_EQ(Tree->Items()->GetFirstNode()->Text(), LocalizedString(4041));
    EXPECT_TRUE(TBorlexTreeSEP3::IsAttribut(gr)) << "the group's word still counts";
}

TEST_F(SEP3CodeTree, LayerQueriesMatchCodes)
{
    Built(u"S3PETRO"_s, u"G(s2,u!),la3"_s);
    const TWClass_Dictionary& petro = *Dic(u"S3PETRO"_s);
    TSEP3_NodeCodeInfo s2;
    TSEP3_NodeCodeInfo u;
    // Both infos have to be filled before the table below, which points to them.
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"s2"_s), s2));
    ASSERT_TRUE(Tree->GetNodeCodeInfo(NodeWithText(u"u!"_s), u));
    struct Case
    {
        const TSEP3_NodeCodeInfo* Info;
        const char16_t* Search;
        const char16_t* Quantifiers;
        const char16_t* Marks;
        bool Matches;
    };
    // The mask is compared with the code after its digit is split off and without regard to case,
    // so "s_" does not find s2 but "S" does. The quantifiers are a set of digits: "12" admits s2
    // and "3" does not, while a code without a digit passes. The marks are a set too, in which a
    // blank admits a code without a mark: " ?" refuses "u!", and " " lets s2 through.
    for (const Case& c :
         {Case{&s2, u"s", u"", u"", true}, Case{&s2, u"S", u"", u"", true}, Case{&s2, u"%", u"", u"", true},
          Case{&s2, u"_", u"", u"", true}, Case{&s2, u"s_", u"", u"", false},
          Case{&s2, u"G%", u"", u"", false}, Case{&s2, u"s", u"12", u"", true},
          Case{&s2, u"s", u"3", u"", false}, Case{&u, u"u", u"3", u"", true}, Case{&u, u"u", u"", u"!", true},
          Case{&u, u"u", u"", u" ?", false}, Case{&s2, u"s", u"", u" ", true}}) {
        SCOPED_TRACE(c.Info->TheCode.toStdString() + " ~ " + QString::fromUtf16(c.Search).toStdString());
        EXPECT_EQ(Tree->CodeMatching(*c.Info, petro, QString::fromUtf16(c.Search),
                                     QString::fromUtf16(c.Quantifiers), QString::fromUtf16(c.Marks)),
                  c.Matches);
    }
    std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> codes;
    // Null leaves no node out, but attributes are still skipped, so the list holds G and la
    // without s2 and u!.
    Tree->GetSubCodeList(Tree->Items()->GetFirstNode(), nullptr, codes);
    EXPECT_TRUE(Tree->CodeMatchingInList(codes, petro, u"l%"_s, QString(), QString()));
    EXPECT_FALSE(Tree->CodeMatchingInList(codes, petro, u"s"_s, QString(), QString()))
        << "attributes skipped";
    // One fitting mask is enough: "x" fails and "s%" matches.
    EXPECT_TRUE(Tree->NodeCodeMatchingInList(s2, petro, {u"x"_s, u"s%"_s}, QString(), QString()));

    // A layer kind written in the petrography describes a sub-layer.
    EXPECT_TRUE(Tree->IsSubLayerNode(NodeWithText(u"la3"_s)));
    EXPECT_FALSE(Tree->IsSubLayerNode(NodeWithText(u"G"_s)));
    EXPECT_FALSE(Tree->IsSubLayerNode(NodeWithText(u"s2"_s)));
    Built(u"S3PETRO"_s, u"G,S:la"_s);
    EXPECT_FALSE(Tree->IsSubLayerNode(NodeWithText(u"S:la"_s))) << "a code of another dictionary";
}

TEST_F(SEP3CodeTree, TranslationOfLayerTexts)
{
    // The last argument picks the language: 5 gives English words here and 1 German ones below.
    // The degree turns into a word before the code's own, so s2 reads "slightly sandy" and u4
    // "very silty".
    EXPECT_EQ(
        SEP3TranslateLayerText(u"S3PETRO"_s, false, u"G,s2,u4"_s, true, false, TWB_WhatText::Klartext, 5),
        u"gravel, slightly sandy, very silty"_s);
    EXPECT_EQ(
        SEP3TranslateLayerText(u"DINBODEN"_s, false, u"fS-mS,G"_s, false, false, TWB_WhatText::Klartext, 1),
        u"Feinsand bis Mittelsand,Kies"_s);
    // A bracketed transition of two codes at the start loses its brackets, wherever it occurs.
    EXPECT_EQ(SEP3TranslateLayerText(u"DINBODEN"_s, false, u"(fS-mS),G(fs-ms)"_s, false, false,
                                     TWB_WhatText::Klartext, 1),
              u"Feinsand bis Mittelsand,Kies (fs bis ms)"_s);
    // The DIN form keeps the codes and just sets a blank before the bracket.
    EXPECT_EQ(SEP3TranslateLayerText(u"DINBODEN"_s, false, u"G(u)"_s, false, false, TWB_WhatText::DIN, 1),
              u"G (u)"_s);
    // The marker words of the tree.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    // Translate builds the tree itself, so no CreateTree comes before it. With these flags the
    // root and enumeration markers become words while the codes G and S stay as written.
    tree->Translate(u"DINBODEN"_s, false, u"G,S"_s, 1, TWB_WhatText::Klartext, true, false);
    EXPECT_EQ(DumpTree(*tree), LocalizedString(4041) + u'[' + LocalizedString(4042) + u"[G,S]]"_s);
}

// The intensities are written into the loaded dictionary, so this has to happen before Components
// reads it, and the three codes have to exist there.
TEST_F(SEP3CodeTree, ComponentsOfALayer)
{
    // Components without intensity are no components: the main component has 10, the minor 5.
    for (const auto& [code, intensity] : {std::pair{u"fS"_s, 10}, std::pair{u"u"_s, 5}, std::pair{u"t"_s, 5}})
        Dic(u"DINBODEN"_s)
            ->Codes()
            ->SEARCH_SearchCode(code, false)
            ->DefaultCodeDef()
            ->Sign()
            ->SetIntensity(uint8_t(intensity));
    const QStringList codes =
        Components(u"DINBODEN"_s, u"fS,u(t)"_s, [](const TWBO_GA& component) -> QString {
            return component.SignCode + u'/' + component.SignLong + u'/' + QString::number(component.SignNo1);
        });
    // The attribute t is listed as a component of its own, although it stands in brackets behind
    // u.
    EXPECT_EQ(codes, (QStringList{u"fS/Feinsand/6"_s, u"u/schluffig/9"_s, u"t/tonig/16"_s}));
}

// The SEP 3 code list writes its degrees as words: a secondary component with a degree ("s2",
// slightly sandy) keeps the share of its code, so that a log draws it as one without a degree.
TEST_F(SEP3CodeTree, ASecondaryComponentOfADegreeKeepsItsCodesShare)
{
    const QStringList parts = Components(u"S3PETRO"_s, u"G,s2,u"_s, [](const TWBO_GA& component) -> QString {
        return component.SignCode + u'/' + QString::number(component.SignNo1) + u'/' +
               QString::number(component.SignProz);
    });
    // The degree is gone from the code: s2 is listed as s, with the same share of 30 as the plain
    // u. It comes after u although the text names it first.
    EXPECT_EQ(parts, (QStringList{u"G/1/100"_s, u"u/9/30"_s, u"s/5/30"_s}));
}

TEST_F(SEP3CodeTree, KA4SoilTypesCoverWithBrackets)
{
    // Built passes on a name alone, so the dictionary has to be added before the first text is
    // parsed.
    TTestDictionaries dictionaries;
    // The options are bit numbers, each shifted into its place in the mask.
    dictionaries.Add(u"KABBOTYP"_s,
                     (1u << dicopt_IsSEP3) | (1u << dicopt_IsKA4) | (1u << dicopt_UseExtIntCodes), u",-()"_s,
                     [](TWClass_Dictionary& d) {
                         TTestDictionaries::AddCode(d, u"A"_s, u"Braunerde"_s);
                         TTestDictionaries::AddCode(d, u"B"_s, u"Podsol"_s);
                     });
    // A single slash, or a backslash, makes everything behind it an attribute of the code before,
    // so "A/B-A" puts the whole transition into the group. A double slash makes an enumeration.
    // The code A looks like the group marker in the dump: in "R[A[A[B]]]" the first A is the code
    // and the second the marker.
    for (const auto& [text, tree] :
         {std::pair{u"A/B"_s, u"R[A[A[B]]]"_s}, std::pair{u"A//B"_s, u"R[E[A,B]]"_s},
          std::pair{u"A\\B"_s, u"R[A[A[B]]]"_s}, std::pair{u"A/B-A"_s, u"R[A[A[T[B,A]]]]"_s}})
        EXPECT_EQ(Built(u"KABBOTYP"_s, text), tree) << text.toStdString();
}

TEST_F(SEP3CodeTree, KA4DescriptionsAreInverted)
{
    TTestDictionaries dictionaries;
    // No codes are added, since the shape of the tree comes from the options and delimiters alone.
    dictionaries.Add(u"KABHUMUS"_s, (1u << dicopt_IsSEP3) | (1u << dicopt_IsKA4), u",-()"_s, {});
    // A code followed by another in brackets: the one in brackets described by the first.
    EXPECT_EQ(Built(u"KABHUMUS"_s, u"a(b),c"_s), u"R[E[b[A[a]],c]]"_s);
    // The part from the colon up to the bracket is dropped, and what remains, "a dsm", becomes the
    // attribute of b.
    EXPECT_EQ(Built(u"KABHUMUS"_s, u"a dsm:xyz(b)"_s), u"R[b[A[a_dsm]]]"_s);
}

} // namespace SEP3CodeTreeTest
