// A clause matched against the coded field of a layer: masks, code-tree entries, quantifiers and
// certainty marks, and the restrictions of position, transitions and attributes.
#include "TextTestPrinters.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ClauselMatchingTest {

// The default system library's code lists: DIN 4022 soils (with a code tree) and the SEP 3
// petrography (degrees behind the codes).
class ClauselMatching : public ::testing::Test
{
protected:
    // A failed assertion in here keeps the test body from running, so the tests may rely on all
    // three dictionaries being loaded.
    void SetUp() override
    {
        // Only the folder of this file counts; the definitions and dictionaries are read from
        // there.
        const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadSystemObjectTypeDefinitions(folder);
        LoadDictionaryRegistration(folder);
        ASSERT_NE(DictionaryRegistration(), nullptr);
        for (const QString& descriptor : {u"DINBODEN"_s, u"S3PETRO"_s, u"S3SART"_s})
            ASSERT_NE(DictionaryRegistration()->LoadDictionary(descriptor, nullptr), nullptr);
    }
    // Runs even when SetUp stopped at an assertion. The registration and the definitions are
    // shared state outside the fixture, so each test has to release them before the next one loads
    // its own; they go in reverse order of loading.
    void TearDown() override
    {
        FreeDictionaryRegistration();
        FreeSystemObjectTypeDefinitions();
    }

    // Evaluates the fixture's clause against one field value. The tree is rebuilt from the value
    // on every call; codes, when given, carries what was kept from earlier calls on the same tree.
    bool Holds(const QString& dictionary, const QString& value, TSVQ_ClauselCodes* codes = nullptr)
    {
        // The match works on lists made from the definition texts, so a definition changed since
        // the last call takes effect only through Prepare.
        Clausel->Prepare();
        return Clausel->ClauselTrue(*Tree, dictionary, value, true, codes);
    }

    // GoogleTest creates a new fixture for each test, so no restriction leaks between tests.
    // Within a test the clause keeps its settings until it is replaced.
    std::unique_ptr<TWClass_SVQ_Clausel> Clausel = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    // Belongs to the caller of ClauselTrue and stays filled between calls, which is what lets a
    // later call skip the rebuild.
    std::unique_ptr<TBorlexTreeSEP3> Tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
};

// The texts are plain UTF-16 literals, which keeps the table short; the loop converts them to
// QString.
struct TCase
{
    const char16_t* Dictionary;
    const char16_t* Value;
    const char16_t* Definition;
    // Applied to a fresh clause after its definition is set and before Holds prepares it.
    std::function<void(TWClass_SVQ_Clausel&)> Restrict;
    bool Holds;
};

// Takes a comma list of degrees, any of which will do: "1,2" accepts s2 but not a plain s, which
// counts as 3.
void Quantifiers(TWClass_SVQ_Clausel& clausel, const QString& quantifiers)
{
    clausel.ClauselDef()->SetSingleQuant(quantifiers);
}

void Position(TWClass_SVQ_Clausel& clausel, TSVQ_CodePosTree position)
{
    clausel.ClauselTreePos()->SetClauselTreePosition(position);
}

// Sets the whole transition rule, so a case states only what differs from the defaults. An empty
// must or list puts no condition on the partners, and onlyOrExcl then has no effect. With a list,
// qcp_only confines the partners to it and qcp_excl forbids them: for "G-U" and the list "S" the
// first fails and the second holds.
void Transition(TWClass_SVQ_Clausel& clausel, TSVQ_CodePosMain mode, bool transitions, bool sequences,
                const QString& must = QString(), TSVQ_CodePosOnlyExcl onlyOrExcl = TSVQ_CodePosOnlyExcl::qcp_only,
                const QString& list = QString())
{
    TWClass_SVQ_ClauselTransition& rule = *clausel.ClauselTransition();
    rule.SetClauselTransition(mode);
    rule.SetAllowTransition(transitions);
    rule.SetAllowSequence(sequences);
    rule.ClauselMainMust()->SetSingleDef(must);
    rule.SetClauselMainOE(onlyOrExcl);
    rule.ClauselMainOEDef()->SetSingleDef(list);
}

// The counterpart for the attributes in brackets. For "G(s,u)" a must of "u" holds since one
// attribute fits, whereas qcp_only with "s" fails because u is not on the list.
void Attributes(TWClass_SVQ_Clausel& clausel, TSVQ_CodePosAttr mode, const QString& must = QString(),
                TSVQ_CodePosOnlyExcl onlyOrExcl = TSVQ_CodePosOnlyExcl::qcp_only, const QString& list = QString())
{
    TWClass_SVQ_ClauselAttributes& rule = *clausel.ClauselAttributes();
    rule.SetClauselAttributes(mode);
    rule.ClauselAttrMust()->SetSingleDef(must);
    rule.SetClauselAttrOE(onlyOrExcl);
    rule.ClauselAttrOEDef()->SetSingleDef(list);
}

} // namespace ClauselMatchingTest

using namespace ClauselMatchingTest;

TEST_F(ClauselMatching, TheCodesMatchAsTheRestrictionsAllow)
{
    using M = TSVQ_CodePosMain;
    using A = TSVQ_CodePosAttr;
    using P = TSVQ_CodePosTree;
    using O = TSVQ_CodePosOnlyExcl;
    // For cases in which the definition alone decides.
    const auto none = [](TWClass_SVQ_Clausel&) {};
    // In the values a hyphen joins the codes of a transition, a comma separates the codes of an
    // enumeration, and brackets hold attributes. One matching code is enough: "U,fS" holds for "G,
    // fS" through fS. The transition cases set the mode first: qcpm_allein wants no partner,
    // qcpm_must wants a partner of an allowed kind, and qcpm_can accepts a code alone but still
    // refuses a partner of a kind not allowed, so "G,S" fails when only transitions are.
    const TCase cases[] = {
        // An empty definition holds only for an empty field.
        {u"DINBODEN", u"", u"", none, true},
        {u"DINBODEN", u"S", u"", none, false},
        {u"DINBODEN", u"", u"S", none, false},
        // Masks over the whole code, letter case compared.
        {u"DINBODEN", u"S", u"S%", none, true},
        {u"DINBODEN", u"Sst", u"S%", none, true},
        {u"DINBODEN", u"fS", u"S%", none, false},
        {u"DINBODEN", u"fS", u"_S", none, true},
        {u"DINBODEN", u"S", u"_S", none, false},
        {u"DINBODEN", u"s", u"S", none, false},
        {u"DINBODEN", u"S", u"s", none, false},
        {u"DINBODEN", u"U,fS", u"G, fS", none, true},
        // A code and everything below it in the code tree, the operator in any case.
        {u"DINBODEN", u"mS", u"INTREE(S)", none, true},
        {u"DINBODEN", u"S", u"intree(S)", none, true},
        {u"DINBODEN", u"fG", u"INTREE(S)", none, false},
        // Without a code tree an "INTREE" entry never matches, a mask still does.
        {u"S3PETRO", u"S", u"INTREE(S)", none, false},
        {u"S3PETRO", u"S", u"INTREE(S),S", none, true},
        // Quantifiers: a code without a degree counts as 3.
        {u"S3PETRO", u"G(s2)", u"s", [](auto& c) { Quantifiers(c, u"1,2"_s); }, true},
        {u"S3PETRO", u"G(s)", u"s", [](auto& c) { Quantifiers(c, u"1,2"_s); }, false},
        {u"S3PETRO", u"G(s)", u"s", [](auto& c) { Quantifiers(c, u"3"_s); }, true},
        {u"S3PETRO", u"G(s)", u"s", none, true},
        // Certainty marks.
        {u"S3PETRO", u"G(u!)", u"u", [](auto& c) { c.ClauselDef()->SetSingleFZ(u"!"_s); }, true},
        {u"S3PETRO", u"G(u!)", u"u", [](auto& c) { c.ClauselDef()->SetSingleFZ(u"?"_s); }, false},
        // Position in the code tree.
        {u"S3PETRO", u"G(s)", u"s", [](auto& c) { Position(c, P::qcpt_attr); }, true},
        {u"S3PETRO", u"G(s)", u"s", [](auto& c) { Position(c, P::qcpt_main); }, false},
        {u"S3PETRO", u"G(s)", u"G", [](auto& c) { Position(c, P::qcpt_main); }, true},
        {u"S3PETRO", u"G(s)", u"G", [](auto& c) { Position(c, P::qcpt_attr); }, false},
        {u"S3PETRO", u"G(u)(s)", u"s", [](auto& c) { Position(c, P::qcpt_attr); }, false},
        // Transitions and enumerations.
        {u"S3PETRO", u"G", u"G", [](auto& c) { Transition(c, M::qcpm_allein, false, false); }, true},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_allein, false, false); }, false},
        {u"S3PETRO", u"G,S", u"G", [](auto& c) { Transition(c, M::qcpm_allein, false, false); }, false},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_must, false, true); }, false},
        {u"S3PETRO", u"G,S", u"G", [](auto& c) { Transition(c, M::qcpm_must, false, true); }, true},
        {u"S3PETRO", u"G", u"G", [](auto& c) { Transition(c, M::qcpm_must, true, true); }, false},
        {u"S3PETRO", u"G", u"G", [](auto& c) { Transition(c, M::qcpm_can, false, false); }, true},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_can, false, false); }, false},
        {u"S3PETRO", u"G,S", u"G", [](auto& c) { Transition(c, M::qcpm_can, true, false); }, false},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_can, true, false); }, true},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_must, true, false, u"S"_s); }, true},
        {u"S3PETRO", u"G-S", u"G", [](auto& c) { Transition(c, M::qcpm_must, true, false, u"U"_s); }, false},
        {u"S3PETRO", u"G-S", u"G",
         [](auto& c) { Transition(c, M::qcpm_must, true, false, {}, O::qcp_only, u"S"_s); }, true},
        {u"S3PETRO", u"G-U", u"G",
         [](auto& c) { Transition(c, M::qcpm_must, true, false, {}, O::qcp_only, u"S"_s); }, false},
        {u"S3PETRO", u"G-U", u"G",
         [](auto& c) { Transition(c, M::qcpm_must, true, false, {}, O::qcp_excl, u"U"_s); }, false},
        {u"S3PETRO", u"G-U", u"G",
         [](auto& c) { Transition(c, M::qcpm_must, true, false, {}, O::qcp_excl, u"S"_s); }, true},
        // A code standing alone has no partners to confine.
        {u"S3PETRO", u"G", u"G",
         [](auto& c) { Transition(c, M::qcpm_can, true, false, {}, O::qcp_only, u"S"_s); }, true},
        // Attributes.
        {u"S3PETRO", u"G(s)", u"G", [](auto& c) { Attributes(c, A::qcpa_ohne); }, false},
        {u"S3PETRO", u"G", u"G", [](auto& c) { Attributes(c, A::qcpa_ohne); }, true},
        {u"S3PETRO", u"G", u"G", [](auto& c) { Attributes(c, A::qcpa_must); }, false},
        {u"S3PETRO", u"G(s)", u"G", [](auto& c) { Attributes(c, A::qcpa_must); }, true},
        {u"S3PETRO", u"G", u"G", [](auto& c) { Attributes(c, A::qcpa_can, u"s"_s); }, true},
        {u"S3PETRO", u"G(s,u)", u"G", [](auto& c) { Attributes(c, A::qcpa_must, u"u"_s); }, true},
        {u"S3PETRO", u"G(s,u)", u"G", [](auto& c) { Attributes(c, A::qcpa_must, u"t"_s); }, false},
        {u"S3PETRO", u"G(s,u)", u"G", [](auto& c) { Attributes(c, A::qcpa_must, {}, O::qcp_only, u"s"_s); }, false},
        {u"S3PETRO", u"G(s,u)", u"G", [](auto& c) { Attributes(c, A::qcpa_must, {}, O::qcp_excl, u"t"_s); }, true},
    };
    // Each case alone, then all on one tree whose codes are kept from case to case, as an
    // evaluation keeps them from layer to layer: the same code texts in other places, under
    // other restrictions and in the other dictionary.
    TSVQ_ClauselCodes codes;
    // The cast gives both entries one type, without which the list in the loop could not be
    // deduced. The first pass hands over no codes; the second shares one set over all cases, and
    // both must give the same results.
    for (TSVQ_ClauselCodes* kept : {static_cast<TSVQ_ClauselCodes*>(nullptr), &codes}) {
        for (const TCase& c : cases) {
            // A new clause for each case, because the restrictions of the case before would
            // otherwise still apply. The tree is deliberately not replaced.
            Clausel = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
            Clausel->ClauselDef()->SetSingleDef(QString::fromUtf16(c.Definition));
            c.Restrict(*Clausel);
            // Value and definition identify the case in a failure, as the check itself sits in a
            // loop.
            SCOPED_TRACE(QString::fromUtf16(c.Value).toStdString() + " ~ " +
                         QString::fromUtf16(c.Definition).toStdString() + (kept ? " (codes kept)" : ""));
            // Both passes expect the same answer, so a result kept from an earlier case with the
            // same code text, such as "G" under another rule, shows up as a failure.
            EXPECT_EQ(Holds(QString::fromUtf16(c.Dictionary), QString::fromUtf16(c.Value), kept), c.Holds);
        }
    }
}

TEST_F(ClauselMatching, TheCallersTreeIsReusedUntilItIsRebuilt)
{
    Clausel->ClauselDef()->SetSingleDef(u"U"_s);
    EXPECT_TRUE(Holds(u"S3PETRO"_s, u"U(s)  "_s)) << "trailing blanks dropped";
    Clausel->ClauselDef()->SetSingleDef(u"s"_s);
    // Prepare renews the search lists only and leaves the tree as the last call built it.
    Clausel->Prepare();
    // With false the value passed in is not looked at: "G" has no s, yet the clause holds through
    // the s of "U(s)".
    EXPECT_TRUE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"G"_s, false)) << "the tree of U(s) still stands";
    // With true the tree is rebuilt from "G", and the s is gone.
    EXPECT_FALSE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"G"_s, true));
    // With kept codes the nodes of a tree are found again only once it is rebuilt.
    TSVQ_ClauselCodes codes;
    // The same steps with kept codes, which here also outlive a change of the definition from "U"
    // to "s".
    Clausel->ClauselDef()->SetSingleDef(u"U"_s);
    Clausel->Prepare();
    EXPECT_TRUE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"U(s)"_s, true, &codes));
    Clausel->ClauselDef()->SetSingleDef(u"s"_s);
    Clausel->Prepare();
    EXPECT_TRUE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"G"_s, false, &codes)) << "the tree of U(s) still stands";
    // The rebuild has to drop the nodes found for "U(s)", or the s would still be reported.
    EXPECT_FALSE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"G"_s, true, &codes));
    // The same code is found again after another rebuild, so the miss just before is not kept
    // either.
    EXPECT_TRUE(Clausel->ClauselTrue(*Tree, u"S3PETRO"_s, u"G(s)"_s, true, &codes));
}

TEST_F(ClauselMatching, OneRecordFieldAgainstSeveralCodeLists)
{
    // The order of these calls fixes the index under which the record holds each value: 0 INVID, 1
    // ROCKNAME, 2 PETRO.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddTextFieldDef(u"INVID"_s, 20, u"Object"_s);
    fields->AddTextFieldDef(u"ROCKNAME"_s, 80, u"Rock"_s)->SetField_Dic(u"DINBODEN"_s);
    fields->AddTextFieldDef(u"PETRO"_s, 80, u"Petrography"_s)->SetField_Dic(u"S3PETRO"_s);
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->AddValue(0, u"B1"_s);
    record->AddValue(1, u"U(s2),G"_s);
    record->AddValue(2, u"G,S"_s);
    // The result is the index of the first list that holds, not the position of a code in the
    // field. "G,S" would satisfy both lists, and the first one wins.
    EXPECT_EQ(Clausel->ExecuteSingleClausel(*record, *fields, u"PETRO"_s, {u"G%"_s, u"S%"_s}), 0)
        << "the lists are tried in order";
    // The call leaves the name of the searched field in the clause.
    EXPECT_EQ(Clausel->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(Clausel->ExecuteSingleClausel(*record, *fields, u"PETRO"_s, {u"T"_s, u"S"_s}), 1);
    // No list holds, which is -1 and not 0, since 0 is the first list.
    EXPECT_EQ(Clausel->ExecuteSingleClausel(*record, *fields, u"PETRO"_s, {u"T"_s, u"U"_s}), -1);
    // A rock name is a SEP 3 petrography whatever its field says: "s2" carries a degree there.
    Clausel->ClauselDef()->SetSingleQuant(u"2"_s);
    EXPECT_EQ(Clausel->ExecuteSingleClausel(*record, *fields, u"ROCKNAME"_s, {u"G"_s, u"s"_s}), 1);
    // Reset because the quantifier would otherwise stay in force for the next call.
    Clausel->ClauselDef()->SetSingleQuant(QString());
    // A field the table lacks is empty: only an empty list holds.
    EXPECT_EQ(Clausel->ExecuteSingleClausel(*record, *fields, u"NONE"_s, {u"G"_s, QString()}), 1);
}

TEST_F(ClauselMatching, TheBoreholesSyntaxClassNamesALayerWithoutMainSoilType)
{
    const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    TSVQ_LayerQueries registry(folder);
    registry.LoadSyntaxClasses(*definitions, folder);
    // Found under a lower-case name too, so the lookup ignores case.
    ASSERT_NE(registry.GetSyntaxClass(u"borehole"_s), nullptr) << "BOREHOLE.WLS of the system library";
    EXPECT_TRUE(registry.GetSyntaxClass(u"BOREHOLE"_s)->IsSyntax);
    // The operation belongs to a pair of syntax class and table. An unknown table and an unknown
    // class both give -1.
    EXPECT_EQ(registry.GetSyntaxOperationID(u"BOREHOLE"_s, u"BHSEP3"_s), 1);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"BOREHOLE"_s, u"BHLAYER"_s), -1);
    EXPECT_EQ(registry.GetSyntaxOperationID(u"ABDBSEP3"_s, u"BHSEP3"_s), -1) << "no syntax class";

    const TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(u"BHSEP3"_s);
    ASSERT_NE(structure, nullptr);
    // A reference into the loaded definitions, valid only until TearDown frees them.
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    // Records are addressed by index, so the position of PETRO is looked up and not assumed.
    const qsizetype petro = fields.FindFieldIndex(u"PETRO"_s);
    ASSERT_GE(petro, 0);
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    // An empty message means that the layer passes. A code such as "fS" does not count as a main
    // soil type although it contains a capital, and in "t(T)" the T is only an attribute, so it
    // does not help. In "G-S" the codes of the transition are main types.
    const std::pair<QString, QString> cases[] = {
        {u"u"_s, u"No main soil type given [PETRO]"_s},
        {u"s,u"_s, u"No main soil type given [PETRO]"_s},
        {u"fS"_s, u"No main soil type given [PETRO]"_s},
        {u"T"_s, QString()},
        {u"U(t)"_s, QString()},
        {u"G-S"_s, QString()},
        {u"t(T)"_s, u"No main soil type given [PETRO]"_s},
    };
    for (const auto& [value, message] : cases) {
        // Only PETRO changes from case to case; the record is reused.
        record->SetValue(petro, value);
        EXPECT_EQ(registry.CheckSchichtSyntaxWLS(u"BOREHOLE"_s, u"BHSEP3"_s, fields, *record), message)
            << value.toStdString();
    }
    // "u" was refused under BOREHOLE. Without a syntax class for the object type nothing is
    // checked and the message stays empty.
    record->SetValue(petro, u"u"_s);
    EXPECT_EQ(registry.CheckSchichtSyntaxWLS(u"ABDBSEP3"_s, u"BHSEP3"_s, fields, *record), QString());
}

TEST_F(ClauselMatching, TheSyntaxCheckReadsTheValuesOfTheLayerTable)
{
    // A layer-query object type, the library's own SEP 3 borehole made from the default borehole:
    // its first layer table ("Borehole layers") is the layer table of its queries.
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->FindObjectType(u"BOREHOLE"_s), nullptr);
    TWClass_ObjectType* type = system->FindObjectType(u"ABDBSEP3"_s);
    ASSERT_NE(type, nullptr);
    // Fills the library's type from the default borehole. This alters the loaded definitions
    // themselves and not a copy, hence the removal at the end.
    type->AssignClass(system->FindObjectType(u"BOREHOLE"_s));
    // Set after AssignClass so that the type answers to the name the query is given below,
    // whatever the assignment brought along.
    type->SetDescriptor(u"ABDBSEP3"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    // The query finds its layer table through the object type; no table was set on it.
    EXPECT_EQ(query->LayerTabDesc(), u"BHLAYER"_s);
    // The first clause of an empty collection gets the id 1, which is what "$1:" in the conditions
    // refers to.
    query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>()->SetClauselField(u"SOIL"_s);
    // Text number 0 means accepted. 4380 names a field the layer table does not have, and that
    // includes PETRO, which BHSEP3 has but BHLAYER has not. 4381 is an expression that breaks off,
    // as after "$DEPTH$ >".
    const struct
    {
        const char16_t* Condition;
        int32_t TextNumber;
        const char16_t* Named;
    } cases[] = {
        {u"$1: and $GEOLOGY$ = 'Till'", 0, u""},
        {u"$PETRO$ = 'G'", 4380, u"$PETRO$"},
        {u"$1: or $DEPTH$ > 2", 0, u""},
        {u"$%MAECHT$ > 1 and $0:", 0, u""},
        {u"$NOFIELD$ > 1", 4380, u"$NOFIELD$"},
        {u"$1: and $DEPTH$ >", 4381, u""},
    };
    for (const auto& c : cases) {
        const QString condition = QString::fromUtf16(c.Condition);
        // Starts at a value no case expects, so a call that leaves it unset is noticed.
        int32_t textNumber = -1;
        const QString message = query->GetLayerDefSyntaxMsg(condition, textNumber);
        EXPECT_EQ(textNumber, c.TextNumber) << condition.toStdString() << ": " << message.toStdString();
        // Only 4380 carries the field name and is compared in full. For the others it is enough
        // that a message appears exactly when the condition is refused.
        if (c.TextNumber == 4380)
            EXPECT_EQ(message, LocalizedStringFmt(4380, {QString::fromUtf16(c.Named)}));
        else
            EXPECT_EQ(message.isEmpty(), c.TextNumber == 0) << condition.toStdString();
    }
    // Takes the altered type out of the definitions; the pointer must not be used after this.
    system->ObjectTypes()->FreeCollectionItem(type);
}
