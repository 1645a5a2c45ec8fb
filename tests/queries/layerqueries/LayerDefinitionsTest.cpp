// The definitions of a layer query: layer classifications, packets and sequences, their ids,
// checks, deletion guards, result formulas and stored form.
#include "TextTestPrinters.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerDefinitionsTest {

// The text number a check refuses with, its message in message; 0 when it passes.
int32_t DefinitionRefusal(TW_Borlex& item, QString* message = nullptr)
{
    TTW_ValidInfo info;
    const bool valid = item.ClassIsValid(info);
    // A check has to agree with itself: success goes with error number 0 and refusal with another
    // number. Every test that uses this helper verifies this along the way.
    EXPECT_EQ(valid, info.ErrorNumber == 0);
    if (message)
        *message = info.ErrorMessage;
    return valid ? 0 : info.ErrorNumber;
}

// The message boxes shown while the object lives.
class TShownMessages
{
public:
    TShownMessages()
    {
        // The previous hook is kept for the destructor. The new one captures this object, so it
        // has to be taken down before the object goes; its return value 0 answers the box without
        // showing it.
        FPrevious = SetMessageBoxTextHook([this](const QString& text, const QString& caption, int) {
            Shown.append(caption + u": "_s + text);
            return 0;
        });
    }
    // The destructor body runs before the members are destroyed, so no message can reach the list
    // of texts after it is gone.
    ~TShownMessages() { SetMessageBoxTextHook(FPrevious); }
    QStringList Shown;

private:
    TMessageBoxTextHook FPrevious;
};

class LayerDefinitions : public ::testing::Test
{
protected:
    // The id is assigned when the item joins the collection. The tests therefore count on the
    // order of their calls: the first layer added gets 1, the next 2.
    TWClass_SVQ_Layer* AddLayer(const QString& name, const QString& condition)
    {
        auto* layer = Definitions->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(name);
        layer->SetLayerDef(condition);
        return layer;
    }
    TWClass_SVQ_Paket* AddPaket(const QString& name, const QString& layers)
    {
        auto* paket = Definitions->Pakete()->AddClassToCollection<TWClass_SVQ_Paket>();
        paket->SetPaketName(name);
        // The ids are entered without a check that they exist. A packet can thus name
        // classifications that are added later, or never; its own check reports the latter.
        paket->LayerList()->SetSeparatedIDs(layers, u',', false, false);
        return paket;
    }
    TWClass_SVQ_Folge* AddFolge(const QString& name, const QString& pakete)
    {
        auto* folge = Definitions->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
        folge->SetFolgeName(name);
        // The order of the ids matters here, and repeated ids as well as 0 are kept: "1,0,1" stays
        // three entries.
        folge->PaketList()->SetSeparatedIDs(pakete, u',', false, false);
        return folge;
    }

    // Must stay declared before Definitions, because members are initialized in declaration order
    // and the next one is read from the query. The query owns the definitions.
    std::unique_ptr<TWClass_SVQ_LayerQuery> Query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    TWClass_SVQ_Definitions* Definitions = Query->Definitions();
};

} // namespace LayerDefinitionsTest

using namespace LayerDefinitionsTest;

TEST_F(LayerDefinitions, NewItemsTakeTheSmallestFreeId)
{
    AddLayer(u"A"_s, u"$0:"_s);
    // B is created with id 2 and then moved to 3, which opens a gap.
    AddLayer(u"B"_s, u"$0:"_s)->SetLayerID(3);
    // C fills the gap at 2. D then takes 4, because 1, 2 and 3 are in use.
    EXPECT_EQ(AddLayer(u"C"_s, u"$0:"_s)->LayerID(), 2);
    EXPECT_EQ(AddLayer(u"D"_s, u"$0:"_s)->LayerID(), 4);
    // Packets and sequences count separately from the classifications, so both start at 1 although
    // layer ids up to 4 are taken.
    EXPECT_EQ(AddPaket(u"P"_s, u"1"_s)->PaketID(), 1);
    EXPECT_EQ(AddFolge(u"F"_s, u"1,1"_s)->FolgeID(), 1);
    EXPECT_EQ(Definitions->Layers()->FindLayer(3)->LayerName(), u"B"_s);
    EXPECT_EQ(Definitions->Layers()->FindLayer(5), nullptr);
}

TEST_F(LayerDefinitions, TheResultFormulaTakesItsParameters)
{
    TWClass_SVQ_Layer* layer = AddLayer(u"Sand"_s, u"$0:"_s);
    // Each line holds one parameter as name=value, and the value may use a decimal comma. Names
    // are matched without regard to case: "Lf" serves both $LF$ and $lf$.
    layer->LayerResult()->SetResultParams(u"Lf=1,5\r\nK=2"_s);
    bool calcError = false;
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(u"$LF$ * 2"_s, calcError), 3.0);
    EXPECT_FALSE(calcError);
    // 1.5 + 2 = 3.5, so both lines of the parameter text are read.
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(u"$lf$ + $K$"_s, calcError), 3.5);
    EXPECT_FALSE(calcError);
    // An unknown parameter yields 0, which could be a proper result; the error flag tells the two
    // apart.
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(u"$X$ * 2"_s, calcError), 0.0);
    EXPECT_TRUE(calcError) << "a parameter without a line";
}

TEST_F(LayerDefinitions, ThicknessGeneralisationAndDepthChecks)
{
    TWClass_SVQ_Paket* paket = AddPaket(u"Sands"_s, u"1"_s);
    AddLayer(u"Sand"_s, u"$0:"_s);
    TWClass_SVQ_PaketThickness& thickness = *paket->PaketThickness();
    EXPECT_TRUE(thickness.MaechtIncZw()) << "counted with the enclosed packets by default";
    // The limits do not apply until LegeMaechtFest is set, so both a very thin and a very thick
    // packet pass.
    EXPECT_TRUE(paket->IsPaketMinMaechtOK(0.1));
    EXPECT_TRUE(paket->IsPaketMaxMaechtOK(1000.0)) << "no interval set";
    thickness.SetLegeMaechtFest(true);
    thickness.SetMinMaecht(5.0);
    // Equal limits are a valid interval that holds one thickness. Both ends are inclusive: 5.0
    // passes both tests, 4.9 fails the minimum and 5.1 the maximum.
    thickness.SetMaxMaecht(5.0);
    EXPECT_EQ(DefinitionRefusal(thickness), 0) << "5 to 5";
    EXPECT_TRUE(paket->IsPaketMinMaechtOK(5.0));
    EXPECT_TRUE(paket->IsPaketMaxMaechtOK(5.0));
    EXPECT_FALSE(paket->IsPaketMinMaechtOK(4.9));
    EXPECT_FALSE(paket->IsPaketMaxMaechtOK(5.1));
    // A maximum of 4 below the minimum of 5 is an empty interval and is refused.
    thickness.SetMaxMaecht(4.0);
    EXPECT_EQ(DefinitionRefusal(thickness), 4492);

    TWClass_SVQ_PaketGeneral& general = *paket->PaketGeneral();
    EXPECT_FALSE(paket->AllowEinSchalt());
    // The switch alone makes AllowEinSchalt true, even while the count is still 0. That state is
    // caught by the check, not by the getter.
    general.SetUseAnzahlEinzel(true);
    EXPECT_TRUE(paket->AllowEinSchalt());
    EXPECT_EQ(DefinitionRefusal(general), 4498) << "a count of 0";
    general.SetAnzahlEinzel(2);
    EXPECT_EQ(DefinitionRefusal(general), 0);

    TWClass_SVQ_FolgeDepth& depth = *AddFolge(u"F"_s, u"1,1"_s)->FolgeDepth();
    EXPECT_EQ(depth.TiefenBereich(), TSVQ_FolgenTiefe::qlf_full);
    depth.SetTiefenCheck(true);
    depth.SetTiefeMin(10.0);
    // 10 to 2 is reversed and refused, while 10 to 10 below passes: as with the thickness, equal
    // limits are allowed.
    depth.SetTiefeMax(2.0);
    EXPECT_EQ(DefinitionRefusal(depth), 4511);
    depth.SetTiefeMax(10.0);
    EXPECT_EQ(DefinitionRefusal(depth), 0);
}

TEST_F(LayerDefinitions, ClassificationsPacketsAndSequencesNameTheirFaults)
{
    TWClass_SVQ_Layer* layer = AddLayer(QString(), QString());
    // Name and condition are both missing, but one refusal is reported at a time, and the name
    // comes first. Filling it in brings up the missing condition.
    EXPECT_EQ(DefinitionRefusal(*layer), 1643);
    layer->SetLayerName(u"Sand"_s);
    EXPECT_EQ(DefinitionRefusal(*layer), 4109);
    layer->SetLayerDef(u"$0:"_s);
    EXPECT_EQ(DefinitionRefusal(*layer), 0) << "clause 0 always holds";

    TWClass_SVQ_Paket* paket = AddPaket(u"Sands"_s, QString());
    // A packet without any classification is refused differently from one that names an unknown
    // id, as the next check shows.
    EXPECT_EQ(DefinitionRefusal(*paket), 4463);
    paket->LayerList()->SetSeparatedIDs(u"1,7"_s, u',', false, false);
    EXPECT_EQ(DefinitionRefusal(*paket), 4395) << "no classification 7";
    paket->LayerList()->DeleteID(7);
    EXPECT_EQ(DefinitionRefusal(*paket), 0);
    // With these two, packets 1 to 3 exist, so every nonzero id in the cases below is known except
    // 9.
    AddPaket(u"More"_s, u"1"_s);
    AddPaket(u"Other"_s, u"1"_s);

    struct Case
    {
        const char16_t* Pakete;
        int32_t Refusal;
    };
    // A sequence needs at least two entries, and 0 may stand between packets but not at either
    // end. "3,0" has two entries and is refused for its end, "3" for its length, and "1,9" for the
    // unknown packet.
    for (const Case& c : {Case{u"3,0,2", 0}, Case{u"0,3", 4514}, Case{u"3,0", 4514}, Case{u"3", 4513},
                          Case{u"", 4513}, Case{u"1,9", 4515}}) {
        TWClass_SVQ_Folge* folge = AddFolge(u"F"_s, QString::fromUtf16(c.Pakete));
        QString message;
        EXPECT_EQ(DefinitionRefusal(*folge, &message), c.Refusal) << QString::fromUtf16(c.Pakete).toStdString();
        // This refusal carries the offending id in its text, so the message is compared too.
        if (c.Refusal == 4515)
            EXPECT_EQ(message, LocalizedStringFmt(4515, {9LL}));
        // The sequence is removed again so that each case is checked without those of the earlier
        // ones in the collection.
        Definitions->Folgen()->Delete(folge);
    }
}

TEST_F(LayerDefinitions, SubLayerRestrictionsNameTheClassification)
{
    TWClass_SVQ_Layer* sand = AddLayer(u"Sand"_s, u"$0:"_s);
    TWClass_SVQ_Layer* clay = AddLayer(u"Clay"_s, u"$0:"_s);
    TWClass_SVQ_LayerSearch& search = *sand->LayerSearch();
    search.SetLayerSub(TSVQ_LayerSub::qsu_can);
    // Id 2 is the clay and 5 does not exist. The unknown id is refused until it is taken out.
    search.LayerSubMust()->SetSeparatedIDs(u"2,5"_s, u',', false, false);
    EXPECT_EQ(DefinitionRefusal(search), 4395);
    search.LayerSubMust()->DeleteID(5);
    EXPECT_EQ(DefinitionRefusal(search), 0);

    // The clay, searched in main layers only, cannot confine the sand's sub-layers ...
    clay->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_mainonly);
    QString message;
    // The same list passed just before. It is refused now because of an option changed on the
    // other classification, so a change to one item can make another invalid.
    EXPECT_EQ(DefinitionRefusal(search, &message), 4410);
    EXPECT_EQ(message, LocalizedStringFmt(4410, {u"ID: 2 - Clay"_s}));
    // ... and its own option is refused while the sand lists it.
    EXPECT_EQ(DefinitionRefusal(*clay->LayerSearch(), &message), 4409);
    EXPECT_EQ(message, LocalizedStringFmt(4409, {u"ID: 1 - Sand"_s}));
    // Removing the reference resolves the conflict for the clay without touching its search
    // option.
    search.LayerSubMust()->DeleteID(2);
    EXPECT_EQ(DefinitionRefusal(*clay->LayerSearch()), 0);
}

TEST_F(LayerDefinitions, UsedItemsAreKeptWithAMessage)
{
    auto* clausel = Definitions->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    Definitions->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    Definitions->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    // The condition refers to clauses 3 and 1, one of them inside brackets, and leaves clause 2
    // unused. $%MAECHT$ is a parameter and names no clause.
    AddLayer(u"Sand"_s, u"not $3: and ($1: or $%MAECHT$ > 2)"_s);
    TWClass_SVQ_Layer* clay = AddLayer(u"Clay"_s, u"$0:"_s);
    TWClass_SVQ_Layer* silt = AddLayer(u"Silt"_s, u"$0:"_s);
    // The silt, id 3, is referred to by this sub-layer list alone, while the clay, id 2, is used
    // by a packet alone. Each way of using a classification is thus tested by itself.
    AddLayer(u"Loam"_s, u"$0:"_s)->LayerSearch()->LayerSubOEDef()->AddID(silt->LayerID());
    TWClass_SVQ_Paket* paket = AddPaket(u"Clays"_s, u"2"_s);
    AddPaket(u"Other"_s, u"1"_s);
    // Both packets are used, at the start and at the end of the sequence. The 0 between them
    // refers to no packet.
    AddFolge(u"F"_s, u"2,0,1"_s);

    // Has to exist before the deletions are tried, so that their messages are collected instead of
    // being shown as boxes.
    TShownMessages messages;
    EXPECT_FALSE(Definitions->Clausels()->BeforeUserDeleteCollectionItem(Definitions->Clausels()->FindClausel(3)));
    EXPECT_TRUE(Definitions->Clausels()->BeforeUserDeleteCollectionItem(Definitions->Clausels()->FindClausel(2)));
    EXPECT_FALSE(Definitions->Clausels()->BeforeUserDeleteCollectionItem(clausel));
    EXPECT_FALSE(Definitions->Layers()->BeforeUserDeleteCollectionItem(silt));
    EXPECT_FALSE(Definitions->Layers()->BeforeUserDeleteCollectionItem(clay));
    // Layer 4 is the loam. It refers to the silt, but nothing refers to it, so it may go: using
    // others does not protect an item.
    EXPECT_TRUE(Definitions->Layers()->BeforeUserDeleteCollectionItem(Definitions->Layers()->FindLayer(4)));
    EXPECT_FALSE(Definitions->Pakete()->BeforeUserDeleteCollectionItem(paket));
    EXPECT_FALSE(Definitions->Pakete()->BeforeUserDeleteCollectionItem(Definitions->Pakete()->FindPaket(2)));
    const QString caption = LocalizedString(1086) + u": "_s;
    // Eight attempts give six messages, in the order of the calls; the two permitted ones stay
    // silent. Each kind of use has its own text: clauses in a condition, the silt in a sub-layer
    // list, the clay in a packet, packets in a sequence.
    EXPECT_EQ(messages.Shown, (QStringList{caption + LocalizedString(4120), caption + LocalizedString(4120),
                                           caption + LocalizedString(4399), caption + LocalizedString(4465),
                                           caption + LocalizedString(4512), caption + LocalizedString(4512)}));
}

TEST_F(LayerDefinitions, TheConditionsParametersAndTheirSyntax)
{
    QStringList params;
    TWClass_SVQ_LayerQuery::AddLayerParamsToList(u"$1: and not $2: or $1: and $%MAECHT$ > 2 and $x:"_s, params,
                                                  false);
    // Parameters are listed in the order of their first appearance, and the repeated $1: appears
    // once. "$x:" is taken up as well, since its number is not checked at this stage.
    EXPECT_EQ(params, (QStringList{u"$1:"_s, u"$2:"_s, u"$%MAECHT$"_s, u"$x:"_s}));
    params.clear();
    TWClass_SVQ_LayerQuery::AddLayerParamsToList(u"$%MAECHT$ > 2 and $4:"_s, params, true);
    // With true as the last argument, the list is confined to clause references and $%MAECHT$ is
    // left out.
    EXPECT_EQ(params, (QStringList{u"$4:"_s}));
    EXPECT_EQ(TWClass_SVQ_LayerQuery::GetClauselID(u"$12:"_s), 12);
    // -1 marks a reference without a number. 0 could not serve for that, because clause 0 is the
    // one that always holds.
    EXPECT_EQ(TWClass_SVQ_LayerQuery::GetClauselID(u"$x:"_s), -1);

    // Clause 1 is now the sole defined one, which makes $1: known and $2: unknown in the
    // conditions below.
    Definitions->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    // Starts at -1 so that the 0 checked after the first call is known to have been written by it.
    int32_t textNumber = -1;
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"$0:"_s, textNumber), QString());
    EXPECT_EQ(textNumber, 0);
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"not $1: and $0:"_s, textNumber), QString());
    // A reference without a number is refused with another text than a well-formed one to a clause
    // that does not exist, such as $2: below. Both messages name the reference.
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"$x: and $1:"_s, textNumber), LocalizedStringFmt(4378, {u"$x:"_s}));
    EXPECT_EQ(textNumber, 4378);
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"$1: or $2:"_s, textNumber), LocalizedStringFmt(4379, {u"$2:"_s}));
    // Both clauses are known here, so the unclosed bracket is what remains to be refused.
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"($1: and $0:"_s, textNumber), LocalizedString(4381));
    EXPECT_EQ(textNumber, 4381);

    // The check runs when a classification is checked.
    TWClass_SVQ_Layer* layer = AddLayer(u"Sand"_s, u"$1: and ($0:"_s);
    EXPECT_EQ(DefinitionRefusal(*layer), 4381);
}

TEST_F(LayerDefinitions, TheDefinitionsReadBackUnchanged)
{
    auto* clausel = Definitions->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    clausel->SetClauselName(u"Sand"_s);
    TWClass_SVQ_Layer* layer = AddLayer(u"Sand"_s, u"$1:"_s);
    layer->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_subonly);
    layer->LayerResult()->SetResultExpression(u"$%MAECHT$ * 0.1234"_s);
    layer->LayerResult()->SetResultParams(u"Lf=1.23"_s);
    TWClass_SVQ_Paket* paket = AddPaket(u"Sands"_s, u"1"_s);
    paket->PaketThickness()->SetMaxMaecht(12.5);
    paket->PaketGeneral()->SetAnzahlEinzel(3);
    AddFolge(u"F"_s, u"1,0,1"_s)->FolgeDepth()->SetTiefenBereich(TSVQ_FolgenTiefe::qlf_end);
    // The test never sets a sign, so the classification has to bring its own when created.
    ASSERT_NE(layer->LayerSign(), nullptr);
    EXPECT_EQ(layer->LayerSign()->ClassName(), u"TWClass_GraphicSign"_s);

    const QByteArray bytes = Query->SaveToBytes();
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->LoadFromBytes(bytes);
    // Equal bytes show that reading and writing match, but a value dropped by the first save would
    // be missing from both. The single values are therefore checked as well.
    EXPECT_EQ(query->SaveToBytes(), bytes);
    const TWClass_SVQ_Definitions* copy = query->Definitions();
    const TWClass_SVQ_Layer* read = copy->Layers()->FindLayer(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->LayerDef(), u"$1:"_s);
    EXPECT_EQ(read->LayerSearch()->LayerSearch(), TSVQ_LayerSearch::qls_subonly);
    EXPECT_EQ(read->LayerResult()->ResultParams(), u"Lf=1.23"_s);
    EXPECT_EQ(copy->Pakete()->FindPaket(1)->PaketThickness()->MaxMaecht(), 12.5);
    EXPECT_EQ(copy->Pakete()->FindPaket(1)->PaketGeneral()->AnzahlEinzel(), 3);
    // Order, the repeated packet and the 0 between them survive storing; a sorted or
    // duplicate-free list would change the sequence.
    EXPECT_EQ(copy->Folgen()->FindFolge(1)->PaketList()->GetSeparatedIDs(u','), u"1,0,1"_s);
    EXPECT_EQ(copy->Folgen()->FindFolge(1)->FolgeDepth()->TiefenBereich(), TSVQ_FolgenTiefe::qlf_end);
    EXPECT_EQ(copy->Clausels()->FindClausel(1)->ClauselName(), u"Sand"_s);
}
