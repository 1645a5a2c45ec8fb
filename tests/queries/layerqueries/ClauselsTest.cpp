// The clauses of a layer query: their search lists, ids, checks and stored form.
#include "TextTestPrinters.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ClauselsTest {

// Checks how a definition text is split into the entries a clause is matched with. One object
// serves all the cases, so each Prepare also has to replace the entries of the case before.
TEST(Clausels, TheDefinitionPreparesIntoSearchEntries)
{
    auto search = TW_Borlex::CreateRoot<TWClass_SVQ_SearchDef>();
    // "INTREE(G, S ), fS" gives one entry per code in the brackets, each with the operator joined
    // to it: INTREEG, INTREES, then fS. The operator is written in capitals whatever was typed,
    // the code keeps its case, and tree entries come first even if they stood later in the text.
    // Without a complete pair of brackets the text is an ordinary entry. Blanks around entries are
    // trimmed and empty entries dropped.
    const std::pair<QString, QStringList> cases[] = {
        {u"INTREE(G, S ), fS"_s, {u"INTREEG"_s, u"INTREES"_s, u"fS"_s}},
        {u"fS, intree(Ms),u"_s, {u"INTREEMs"_s, u"fS"_s, u"u"_s}},
        {u"INTREE G"_s, {u"INTREE G"_s}},
        {u"INTREE(G"_s, {u"INTREE(G"_s}},
        {u" G ,, S%, _S "_s, {u"G"_s, u"S%"_s, u"_S"_s}},
        {QString(), {}},
    };
    for (const auto& [definition, expected] : cases) {
        search->SetSingleDef(definition);
        search->Prepare();
        EXPECT_EQ(search->ListDef, expected) << definition.toStdString();
        // Only the case with no text at all counts as empty.
        EXPECT_EQ(search->DefIsEmpty(), definition.isEmpty());
    }
    // Quantifiers and certainty marks are split by the same comma rule, so the trailing commas
    // leave no empty entries.
    search->SetSingleQuant(u" 1, 2,,"_s);
    search->SetSingleFZ(u"!,?"_s);
    search->Prepare();
    // The extra brackets keep the macro from taking the comma in the braces as the end of its
    // argument.
    EXPECT_EQ(search->ListQuant, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(search->ListFZ, (QStringList{u"!"_s, u"?"_s}));
    // Preparing again starts afresh.
    search->SetSingleQuant(QString());
    search->Prepare();
    EXPECT_TRUE(search->ListQuant.isEmpty());
}

TEST(Clausels, ANewClauseTakesTheSmallestFreeId)
{
    auto clausels = TW_Borlex::CreateRoot<TWClass_SVQ_Clausels>();
    EXPECT_EQ(clausels->AddClassToCollection<TWClass_SVQ_Clausel>()->ClauselID(), 1);
    EXPECT_EQ(clausels->AddClassToCollection<TWClass_SVQ_Clausel>()->ClauselID(), 2);
    // The new clause first gets 3 and is then moved to 4, which leaves a gap. The next one fills
    // the gap with 3, and the one after skips the taken 4 and gets 5.
    clausels->AddClassToCollection<TWClass_SVQ_Clausel>()->SetClauselID(4);
    EXPECT_EQ(clausels->AddClassToCollection<TWClass_SVQ_Clausel>()->ClauselID(), 3);
    EXPECT_EQ(clausels->AddClassToCollection<TWClass_SVQ_Clausel>()->ClauselID(), 5);
    ASSERT_NE(clausels->FindClausel(4), nullptr);
    // Position and id are independent: the clause with id 4 is the third one added, at index 2.
    EXPECT_EQ(clausels->FindClausel(4), clausels->Clausel(2));
    EXPECT_EQ(clausels->FindClausel(6), nullptr);
}

// The text number a check refuses with; 0 when it passes.
int32_t Refusal(TW_Borlex& item)
{
    // Fresh for each check, so an error number from an earlier check cannot remain.
    TTW_ValidInfo info;
    const bool valid = item.ClassIsValid(info);
    // The return value and the error number have to agree, whichever of them a caller looks at.
    EXPECT_EQ(valid, info.ErrorNumber == 0);
    if (!valid) {
        EXPECT_EQ(info.ErrorMessage, LocalizedString(uint16_t(info.ErrorNumber)));
        // The object reported is the one checked, even when the fault lies in a search definition
        // it owns, as with the colon in "S:mS".
        EXPECT_EQ(info.InvalidClass, &item);
    }
    return valid ? 0 : info.ErrorNumber;
}

TEST(Clausels, TheChecksNameTheirText)
{
    // A new clause lacks its name, its field and its definition, but only the first fault is
    // reported. The steps below repair one at a time, which fixes the order of the checks: name,
    // field, then the text of the definition.
    auto clausel = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    EXPECT_EQ(Refusal(*clausel), 1643);
    clausel->SetClauselName(u"Sand"_s);
    EXPECT_EQ(Refusal(*clausel), 4090);
    clausel->SetClauselField(u"PETRO"_s);
    // A colon is not allowed in a definition.
    clausel->ClauselDef()->SetSingleDef(u"S:mS"_s);
    EXPECT_EQ(Refusal(*clausel), 4449);
    clausel->ClauselDef()->SetSingleDef(u"mS,fS"_s);
    EXPECT_EQ(Refusal(*clausel), 0);

    using Transition = TWClass_SVQ_ClauselTransition;
    // A rule that can or must have partners needs at least one allowed kind, otherwise 4118. With
    // qcpm_can, both kinds allowed and no list, nothing would be restricted, which is refused with
    // 4447; one list is enough to make it valid. qcpm_must is fine without a list because it
    // already demands a partner. The colon is refused in the lists even in the mode qcpm_egal.
    const struct
    {
        TSVQ_CodePosMain Mode;
        bool Transitions;
        bool Sequences;
        QString Must;
        QString OnlyOrExcluded;
        int32_t Text;
    } transitions[] = {
        {TSVQ_CodePosMain::qcpm_egal, false, false, {}, {}, 0},
        {TSVQ_CodePosMain::qcpm_allein, false, false, {}, {}, 0},
        {TSVQ_CodePosMain::qcpm_can, false, false, {}, {}, 4118},
        {TSVQ_CodePosMain::qcpm_must, false, false, {}, {}, 4118},
        {TSVQ_CodePosMain::qcpm_must, true, false, {}, {}, 0},
        {TSVQ_CodePosMain::qcpm_can, true, false, {}, {}, 0},
        {TSVQ_CodePosMain::qcpm_can, true, true, {}, {}, 4447},
        {TSVQ_CodePosMain::qcpm_can, true, true, u"G"_s, {}, 0},
        {TSVQ_CodePosMain::qcpm_can, true, true, {}, u"U"_s, 0},
        {TSVQ_CodePosMain::qcpm_must, true, true, {}, {}, 0},
        {TSVQ_CodePosMain::qcpm_egal, false, false, u"P:G"_s, {}, 4449},
        {TSVQ_CodePosMain::qcpm_egal, false, false, {}, u"S:U"_s, 4449},
    };
    for (const auto& c : transitions) {
        // A new rule for each row, so every setting not named in the row is the default.
        auto transition = TW_Borlex::CreateRoot<Transition>();
        transition->SetClauselTransition(c.Mode);
        transition->SetAllowTransition(c.Transitions);
        transition->SetAllowSequence(c.Sequences);
        transition->ClauselMainMust()->SetSingleDef(c.Must);
        transition->ClauselMainOEDef()->SetSingleDef(c.OnlyOrExcluded);
        // The row has no name, so a failure prints its settings.
        EXPECT_EQ(Refusal(*transition), c.Text)
            << int(c.Mode) << c.Transitions << c.Sequences << c.Must.toStdString() << c.OnlyOrExcluded.toStdString();
    }

    // The same idea for attributes: qcpa_can without a list restricts nothing and gives 4448,
    // while "fs" or "ms" in either list makes it valid. A colon is refused at the end of a text
    // too, as in "x:".
    const struct
    {
        TSVQ_CodePosAttr Mode;
        QString Must;
        QString OnlyOrExcluded;
        int32_t Text;
    } attributes[] = {
        {TSVQ_CodePosAttr::qcpa_egal, {}, {}, 0},
        {TSVQ_CodePosAttr::qcpa_ohne, {}, {}, 0},
        {TSVQ_CodePosAttr::qcpa_must, {}, {}, 0},
        {TSVQ_CodePosAttr::qcpa_can, {}, {}, 4448},
        {TSVQ_CodePosAttr::qcpa_can, u"fs"_s, {}, 0},
        {TSVQ_CodePosAttr::qcpa_can, {}, u"ms"_s, 0},
        {TSVQ_CodePosAttr::qcpa_must, u"P:fs"_s, {}, 4449},
        {TSVQ_CodePosAttr::qcpa_must, {}, u"x:"_s, 4449},
    };
    for (const auto& c : attributes) {
        auto restriction = TW_Borlex::CreateRoot<TWClass_SVQ_ClauselAttributes>();
        // Whether the second list is exclusive or forbidden stays at its default; the check does
        // not need it set.
        restriction->SetClauselAttributes(c.Mode);
        restriction->ClauselAttrMust()->SetSingleDef(c.Must);
        restriction->ClauselAttrOEDef()->SetSingleDef(c.OnlyOrExcluded);
        EXPECT_EQ(Refusal(*restriction), c.Text) << int(c.Mode) << c.Must.toStdString() << c.OnlyOrExcluded.toStdString();
    }
}

TEST(Clausels, TheTreeShowsNamesImagesAndHelp)
{
    auto clausel = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    // Without a name the clause shows the text that also marks an undefined condition in a where
    // tree.
    EXPECT_EQ(clausel->GetUserClassName(), LocalizedString(3469));
    clausel->SetClauselName(u"Gravel"_s);
    EXPECT_EQ(clausel->GetUserClassName(), u"Gravel"_s);
    EXPECT_EQ(clausel->ClassImageIndex(), 322);
    EXPECT_EQ(clausel->GetHelpClassID(0), 6364);
    // The three restrictions are nodes of their own, each with a fixed caption and its own help
    // number.
    EXPECT_EQ(clausel->ClauselTreePos()->GetUserClassName(), LocalizedString(2040));
    EXPECT_EQ(clausel->ClauselTreePos()->GetHelpClassID(0), 6371);
    EXPECT_EQ(clausel->ClauselTransition()->GetUserClassName(), LocalizedString(2813));
    EXPECT_EQ(clausel->ClauselTransition()->GetHelpClassID(0), 6375);
    EXPECT_EQ(clausel->ClauselAttributes()->GetUserClassName(), LocalizedString(2814));
    EXPECT_EQ(clausel->ClauselAttributes()->GetHelpClassID(0), 6379);
    // The temporary collection lives until the end of the statement, long enough for the
    // comparison.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_SVQ_Clausels>()->GetUserClassName(), LocalizedString(4085));
}

// Fills a clause with values that mostly differ from the defaults, stores the collection, loads it
// into an empty one and compares field by field. A property that is not stored would come back as
// its default and be noticed.
TEST(Clausels, AStoredClauseReadsBackUnchanged)
{
    auto clausels = TW_Borlex::CreateRoot<TWClass_SVQ_Clausels>();
    auto* clausel = clausels->AddClassToCollection<TWClass_SVQ_Clausel>();
    // Not the id a first clause would get, so finding 7 after loading proves that the id was read
    // and not assigned anew.
    clausel->SetClauselID(7);
    // The comma is part of the name and must not split it.
    clausel->SetClauselName(u"Sand, pure"_s);
    clausel->SetClauselField(u"PETRO"_s);
    clausel->ClauselDef()->SetSingleDef(u"INTREE(S),mS"_s);
    clausel->ClauselDef()->SetSingleQuant(u"1,2"_s);
    clausel->ClauselDef()->SetSingleFZ(u"?"_s);
    clausel->ClauselTreePos()->SetClauselTreePosition(TSVQ_CodePosTree::qcpt_main);
    TWClass_SVQ_ClauselTransition* transition = clausel->ClauselTransition();
    transition->SetClauselTransition(TSVQ_CodePosMain::qcpm_must);
    // AllowTransition is left alone, so the two flags differ and a mix-up between them would show.
    transition->SetAllowSequence(true);
    transition->ClauselMainMust()->SetSingleDef(u"G"_s);
    transition->SetClauselMainOE(TSVQ_CodePosOnlyExcl::qcp_excl);
    transition->ClauselMainOEDef()->SetSingleDef(u"U,T"_s);
    TWClass_SVQ_ClauselAttributes* attributes = clausel->ClauselAttributes();
    attributes->SetClauselAttributes(TSVQ_CodePosAttr::qcpa_can);
    attributes->ClauselAttrMust()->SetSingleDef(u"fs"_s);
    attributes->SetClauselAttrOE(TSVQ_CodePosOnlyExcl::qcp_excl);
    attributes->ClauselAttrOEDef()->SetSingleDef(u"ms"_s);
    // A second clause with nothing set, which checks that reading the first one ends where the
    // next begins.
    clausels->AddClassToCollection<TWClass_SVQ_Clausel>();

    const QByteArray stored = clausels->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_SVQ_Clausels>();
    loaded->LoadFromBytes(stored);
    // Stops here on a wrong count, before the clause is looked up and read.
    ASSERT_EQ(loaded->Count(), 2);
    const TWClass_SVQ_Clausel* read = loaded->FindClausel(7);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ClauselName(), u"Sand, pure"_s);
    EXPECT_EQ(read->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(read->ClauselDef()->SingleDef(), u"INTREE(S),mS"_s);
    EXPECT_EQ(read->ClauselDef()->SingleQuant(), u"1,2"_s);
    EXPECT_EQ(read->ClauselDef()->SingleFZ(), u"?"_s);
    EXPECT_EQ(read->ClauselTreePos()->ClauselTreePosition(), TSVQ_CodePosTree::qcpt_main);
    EXPECT_EQ(read->ClauselTransition()->ClauselTransition(), TSVQ_CodePosMain::qcpm_must);
    EXPECT_FALSE(read->ClauselTransition()->AllowTransition());
    EXPECT_TRUE(read->ClauselTransition()->AllowSequence());
    EXPECT_EQ(read->ClauselTransition()->ClauselMainMust()->SingleDef(), u"G"_s);
    EXPECT_EQ(read->ClauselTransition()->ClauselMainOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(read->ClauselTransition()->ClauselMainOEDef()->SingleDef(), u"U,T"_s);
    EXPECT_EQ(read->ClauselAttributes()->ClauselAttributes(), TSVQ_CodePosAttr::qcpa_can);
    EXPECT_EQ(read->ClauselAttributes()->ClauselAttrMust()->SingleDef(), u"fs"_s);
    EXPECT_EQ(read->ClauselAttributes()->ClauselAttrOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(read->ClauselAttributes()->ClauselAttrOEDef()->SingleDef(), u"ms"_s);
    // Saving the loaded collection must give the same bytes, which also covers the second clause
    // and whatever is not compared above.
    EXPECT_EQ(loaded->SaveToBytes(), stored);
    // The run-time fields start unset.
    EXPECT_EQ(read->FieldNr, -1);
    EXPECT_EQ(read->ParamIdx, -1);
    EXPECT_TRUE(read->FieldDict.isEmpty());
}

// Loading must cope with stored bytes that match no choice of the enumeration: each comes back as
// 0.
TEST(Clausels, StoredChoicesOutOfRangeBecomeTheDefaults)
{
    auto clausel = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    // The typed setters take enumeration values, so the raw byte is written through the property
    // number instead.
    clausel->ClauselTreePos()->SetPVByte(TWClass_SVQ_ClauselTreePos::PropClauselTreePosition, 3);
    clausel->ClauselTransition()->SetPVByte(TWClass_SVQ_ClauselTransition::PropClauselTransition, 4);
    clausel->ClauselTransition()->SetPVByte(TWClass_SVQ_ClauselTransition::PropClauselMainOE, 2);
    clausel->ClauselAttributes()->SetPVByte(TWClass_SVQ_ClauselAttributes::PropClauselAttributes, 9);
    clausel->ClauselAttributes()->SetPVByte(TWClass_SVQ_ClauselAttributes::PropClauselAttrOE, 5);
    auto loaded = TW_Borlex::CreateRoot<TWClass_SVQ_Clausel>();
    // The replacement is checked on the loaded copy; the clause that was saved still holds the odd
    // bytes.
    loaded->LoadFromBytes(clausel->SaveToBytes());
    // Read as a raw byte too, so the stored property itself is seen and not what a typed getter
    // makes of it.
    EXPECT_EQ(loaded->ClauselTreePos()->GetPVByte(TWClass_SVQ_ClauselTreePos::PropClauselTreePosition), 0);
    EXPECT_EQ(loaded->ClauselTransition()->GetPVByte(TWClass_SVQ_ClauselTransition::PropClauselTransition), 0);
    EXPECT_EQ(loaded->ClauselTransition()->GetPVByte(TWClass_SVQ_ClauselTransition::PropClauselMainOE), 0);
    EXPECT_EQ(loaded->ClauselAttributes()->GetPVByte(TWClass_SVQ_ClauselAttributes::PropClauselAttributes), 0);
    EXPECT_EQ(loaded->ClauselAttributes()->GetPVByte(TWClass_SVQ_ClauselAttributes::PropClauselAttrOE), 0);
}

} // namespace ClauselsTest
