// Classified layers grouped into packet occurrences and packet occurrences into sequences.
#include "TextTestPrinters.h"

#include "LayerQueryFixture.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"

#include "logdata/TSVO_LayerPics.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace LayerPacketsTest {

// Definitions A (SAND 1), B (SAND 2) and C (SAND 3), each the only one of packets 1, 2 and 3; a
// layer with SAND 9 has none.
class LayerPackets : public LayerQueryFixture
{
protected:
    void SetUp() override
    {
        LayerQueryFixture::SetUp();
        for (int i = 1; i <= 3; ++i) {
            AddDefinition(QString(QChar(u'A' + i - 1)), u"$SAND$ = "_s + QString::number(i));
            auto* paket = Query->Definitions()->Pakete()->AddClassToCollection<TWClass_SVQ_Paket>();
            paket->SetPaketName(u"Packet "_s + QString::number(i));
            paket->LayerList()->AddID(static_cast<uint32_t>(i));
        }
    }
    TWClass_SVQ_Paket* Paket(uint16_t id) const { return Query->FindPaket(id); }
    // A layer of the SAND value over the depths.
    static TLayerRow Row(int id, const char16_t* from, const char16_t* to, const char16_t* sand)
    {
        return {id, 0, from, to, u"S", sand};
    }
    uint16_t AddGeneralisation(std::initializer_list<uint32_t> ids)
    {
        auto* operation = Query->Execute()->Generalisations()->AddClassToCollection<TWClass_SVQ_Operation>();
        operation->SetOperationName(u"Packets"_s);
        for (const uint32_t id : ids)
            operation->IDs()->AddID(id);
        return operation->OperationID();
    }
    TSVQ_ClassError Generalise(uint16_t generalID, TSVO_QSchichten& layers)
    {
        return Query->SVQ_INT_CalcGeneralSchichten(*Object, generalID, *Object->TABLES_FindTable(u"S3LAYERS"_s), false,
                                                   false, 0.0, 0.0, layers);
    }
    // "packet/storey top-bottom" per layer.
    static QStringList Occurrences(const TSVO_QSchichten& layers)
    {
        QStringList out;
        for (qsizetype i = 0; i < layers.Count(); ++i) {
            const TSVO_QSSchicht& layer = *layers.Item(i)->MSchicht;
            out.append(QString::number(layer.PaketID) + u'/' + QString::number(layer.StockNr) + u' ' +
                       QString::number(layer.HG) + u'-' + QString::number(layer.LG));
        }
        return out;
    }
};

TEST_F(LayerPackets, InterbedsWithinTheLimitsJoinOneOccurrence)
{
    AddLayers({Row(1, u"0", u"2", u"1"), Row(2, u"2", u"3", u"2"), Row(3, u"3", u"5", u"1")});
    const uint16_t general = AddGeneralisation({1, 2});
    {
        TSVO_QSchichten layers;
        ASSERT_EQ(Generalise(general, layers), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Occurrences(layers), (QStringList{u"1/1 0-2"_s, u"2/1 2-3"_s, u"1/2 3-5"_s})) << "no interbeds";
    }
    Paket(1)->PaketGeneral()->SetUseMaechtEinzel(true);
    Paket(1)->PaketGeneral()->SetMaechtEinzel(1.5);
    Paket(1)->PaketResult()->SetResultExpression(u"$%COUNT$ * 10 + $SAND@SUM$"_s);
    {
        TSVO_QSchichten layers;
        ASSERT_EQ(Generalise(general, layers), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Occurrences(layers), (QStringList{u"1/1 0-5"_s}));
        const TSVO_QSSchicht& occurrence = *layers.Item(0)->MSchicht;
        EXPECT_EQ(occurrence.GenDetails.size(), 3u) << "the interbed's detail moved in";
        // Two layers of A (the interbed not counted), their sand 1 + 1.
        EXPECT_FALSE(occurrence.PaketExprError);
        EXPECT_DOUBLE_EQ(occurrence.PaketExprValue, 22.0);
        const TSVO_WLQExecuteResult result = occurrence.GetGeneralResult();
        EXPECT_EQ(result.MainID, 1);
        EXPECT_TRUE(result.Unique);
    }
    // An interbed thicker than the limit parts them again.
    Paket(1)->PaketGeneral()->SetMaechtEinzel(0.5);
    TSVO_QSchichten layers;
    ASSERT_EQ(Generalise(general, layers), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Occurrences(layers), (QStringList{u"1/1 0-2"_s, u"2/1 2-3"_s, u"1/2 3-5"_s}));
}

TEST_F(LayerPackets, AThinOccurrenceLosesItsPacketAndJoinsItsNeighbours)
{
    AddLayers({Row(1, u"0", u"1", u"9"), Row(2, u"1", u"2", u"1"), Row(3, u"2", u"4", u"9"), Row(4, u"4", u"8", u"1")});
    TWClass_SVQ_PaketThickness& thickness = *Paket(1)->PaketThickness();
    thickness.SetLegeMaechtFest(true);
    thickness.SetMinMaecht(3.0);
    thickness.SetMaxMaecht(100.0);
    TSVO_QSchichten layers;
    ASSERT_EQ(Generalise(AddGeneralisation({1}), layers), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Occurrences(layers), (QStringList{u"0/0 0-4"_s, u"1/1 4-8"_s}));
}

TEST_F(LayerPackets, AStoreyListKeepsOnlyTheListedOccurrences)
{
    AddLayers({Row(1, u"0", u"1", u"1"), Row(2, u"1", u"2", u"2"), Row(3, u"2", u"3", u"1")});
    Paket(1)->PaketStockwerk()->StockwerkList()->AddID(2);
    TSVO_QSchichten layers;
    ASSERT_EQ(Generalise(AddGeneralisation({1, 2}), layers), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Occurrences(layers), (QStringList{u"0/1 0-1"_s, u"2/1 1-2"_s, u"1/2 2-3"_s}));
}

TEST_F(LayerPackets, ASequenceTakesForeignPacketsButNoUnassignedLayer)
{
    // Sequence 1: A, any other packets, B; sequence 2: C, B.
    auto* first = Query->Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
    first->SetFolgeName(u"A to B"_s);
    for (const uint32_t id : {1u, 0u, 2u})
        first->PaketList()->AddID(id);
    auto* second = Query->Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
    second->SetFolgeName(u"C to B"_s);
    for (const uint32_t id : {3u, 2u})
        second->PaketList()->AddID(id);
    auto* profile = Query->Execute()->ProfileTypes()->AddClassToCollection<TWClass_SVQ_Operation>();
    profile->SetOperationName(u"Profile"_s);
    profile->IDs()->AddID(0);
    const qsizetype generalisations = Query->Execute()->Generalisations()->Count();
    const auto run = [&](TSVO_QSchichten& layers) {
        return Query->SVQ_INT_CalcAbfolgeSchichten(*Object, profile->OperationID(),
                                                   *Object->TABLES_FindTable(u"S3LAYERS"_s), false, false, 0.0, 0.0,
                                                   layers);
    };
    AddLayers({Row(1, u"0", u"1", u"1"), Row(2, u"1", u"2", u"3"), Row(3, u"2", u"3", u"2")});
    {
        TSVO_QSchichten layers;
        ASSERT_EQ(run(layers), TSVQ_ClassError::wlqce_OK);
        ASSERT_EQ(layers.Count(), 1);
        const TSVO_QSSchicht& sequence = *layers.Item(0)->MSchicht;
        EXPECT_EQ(sequence.FolgeID, first->FolgeID());
        EXPECT_EQ(sequence.StockNr, 1);
        EXPECT_DOUBLE_EQ(sequence.HG, 0.0);
        EXPECT_DOUBLE_EQ(sequence.LG, 3.0);
        EXPECT_EQ(sequence.GetFolgeResult().MainID, first->FolgeID());
    }
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), generalisations) << "the temporary one went again";
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);

    // The layer of SAND 9 stands between A and B.
    Object->TABLES_FindTable(u"S3LAYERS"_s)->GetRecord(1)->SetValue(7, u"9"_s);
    TSVO_QSchichten layers;
    ASSERT_EQ(run(layers), TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(layers.Count(), 1) << "the unmatched layers are one stretch";
    EXPECT_EQ(layers.Item(0)->MSchicht->FolgeID, 0);
    EXPECT_DOUBLE_EQ(layers.Item(0)->MSchicht->LG, 3.0);
}

TEST_F(LayerPackets, AMissingGeneralisationOrProfileTypeIsAnUnknownOperation)
{
    AddLayers({Row(1, u"0", u"1", u"1")});
    TSVO_QSchichten layers;
    EXPECT_EQ(Generalise(5, layers), TSVQ_ClassError::wlqce_opid);
    EXPECT_EQ(Query->SVQ_INT_CalcAbfolgeSchichten(*Object, 5, *Object->TABLES_FindTable(u"S3LAYERS"_s), false, false,
                                                  0.0, 0.0, layers),
              TSVQ_ClassError::wlqce_opid);
    EXPECT_EQ(layers.Count(), 0);
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);
}

// A profile type that names a sequence without its definition stops with the internal error
// "IGECLFLGID" as soon as a layer with a packet is scanned, also in front of a sequence that would
// pass; the temporary operations go with it and the query evaluates again afterwards. A
// generalisation naming a packet without its definition only assigns no layer to it: the packet
// check of the occurrence scan ("IGECLPAKID") never sees an undefined packet.
TEST_F(LayerPackets, AnUndefinedSequenceStopsTheProfileTypeWithItsInternalError)
{
    auto* sequence = Query->Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
    sequence->SetFolgeName(u"A to B"_s);
    for (const uint32_t id : {1u, 2u})
        sequence->PaketList()->AddID(id);
    auto* profile = Query->Execute()->ProfileTypes()->AddClassToCollection<TWClass_SVQ_Operation>();
    profile->SetOperationName(u"Profile"_s);
    for (const uint32_t id : {7u, static_cast<uint32_t>(sequence->FolgeID())})
        profile->IDs()->AddID(id);
    AddLayers({Row(1, u"0", u"1", u"1"), Row(2, u"1", u"2", u"2"), Row(3, u"2", u"3", u"9")});
    const TWClass_Table& table = *Object->TABLES_FindTable(u"S3LAYERS"_s);
    const qsizetype generalisations = Query->Execute()->Generalisations()->Count();
    const auto internalError = [](const std::function<void()>& evaluation) {
        try {
            evaluation();
        } catch (const EBorlexError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(internalError([&] {
                  TSVO_QSchichten layers;
                  Query->SVQ_INT_CalcAbfolgeSchichten(*Object, profile->OperationID(), table, false, false, 0.0, 0.0,
                                                      layers);
              }),
              u"IGECLFLGID"_s);
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), generalisations);
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);
    // The pictures of a layer column ask the same evaluation.
    EXPECT_EQ(internalError([&] {
                  TSVO_LayerPics pictures;
                  Query->SVQ_CalcClassificationSign(*Object, TSVQ_Operation::wlqo_abfolge, table, true, 0.0, 0.0,
                                                    profile->OperationID(), nullptr, nullptr, pictures);
              }),
              u"IGECLFLGID"_s);

    // Without the undefined sequence the same layers make their sequence.
    ASSERT_TRUE(profile->IDs()->DeleteID(7));
    TSVO_QSchichten layers;
    ASSERT_EQ(Query->SVQ_INT_CalcAbfolgeSchichten(*Object, profile->OperationID(), table, false, false, 0.0, 0.0,
                                                  layers),
              TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(layers.Count(), 2);
    EXPECT_EQ(layers.Item(0)->MSchicht->FolgeID, sequence->FolgeID());
    EXPECT_DOUBLE_EQ(layers.Item(0)->MSchicht->LG, 2.0);

    // Packet 8 has no definition: the generalisation assigns packets 1 and 2 only.
    const uint16_t general = AddGeneralisation({8, 1, 2});
    TSVO_QSchichten packets;
    ASSERT_EQ(Generalise(general, packets), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Occurrences(packets), (QStringList{u"1/1 0-1"_s, u"2/1 1-2"_s, u"0/0 2-3"_s}));
}

} // namespace LayerPacketsTest
