#include "TLegacyStreamComposer.h"

#include "foundation/model/TSObject.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyQueries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyQueriesTestDetail {

void Layer(TLegacyStreamComposer& c, int major)
{
    c.Obj(3610).U16(1).Str(u"Sand"_s).I32(0).Str(u"S"_s).U8(0).U8(0).Str({}).U8(0).Str({}).U8(0);
    c.I16(3).U32(0xFF).U32(0xFFFFFF);
    if (major >= 2)
        c.U32(77).Str(u"expr"_s);
}

QByteArray LayerQuery(int major)
{
    TLegacyStreamComposer c;
    c.Obj(3613).Header(u"Borlex-WLQOBJECT"_s, major, 0).D9(u"Q1"_s).D9(u"SIGNS"_s);
    c.Obj(3609).Coll(0);
    c.Obj(3611).Coll(1);
    Layer(c, major);
    if (major >= 4)
        c.Obj(3620).Coll(1);
    else
        c.Coll(1);
    c.Obj(3612).U16(5).Str(u"Class"_s).Str(u"1,2"_s);
    if (major >= 2)
        c.D9(u"GUDIC"_s).F64(45000.0);
    if (major >= 3) {
        c.Obj(3616).Coll(1);
        c.Obj(3615).U16(9).Str(u"Package"_s).Str(u"1"_s).U8(0).Bool(true).R48(2.5).Bool(false).R48(0);
        c.Bool(false).I16(0).Bool(false).Bool(false).R48(0).R48(10).U8(0).U8(0).I16(0).U32(0).U32(0);
        c.Str({}).Str({}).U32(3);
        if (major >= 4)
            c.Obj(3621);
        c.Coll(0);
    }
    return c.Data();
}

// One layer sequence of a query of the major version.
void Sequence(TLegacyStreamComposer& c, int major, uint16_t id, const QString& name, const QString& stocks)
{
    c.Obj(3618).U16(id).Str(name).Str(u"1,2"_s).I16(2).U32(0xFF).U32(0xFFFF).U32(id * 10u);
    c.Bool(true).R48(1.5).R48(12).U8(1).U8(0);
    if (major >= 6)
        c.Str(stocks);
}

// A query of major 5 or later with two layer sequences and one calculation after them.
QByteArray SequenceQuery(int major)
{
    TLegacyStreamComposer c;
    c.Bytes(LayerQuery(major));
    c.Obj(3619).Coll(2);
    Sequence(c, major, 1, u"First"_s, u"S1;S2"_s);
    Sequence(c, major, 2, u"Second"_s, u"S3"_s);
    c.Obj(3622).Coll(0);
    c.Obj(3627).Coll(1).Obj(3626).U16(4).Str(u"Sum"_s).U8(1).U16(2).Str(u"A+B"_s);
    if (major >= 7)
        c.U16(9);
    return c.Data();
}

} // namespace LegacyQueriesTestDetail

using namespace LegacyQueriesTestDetail;

TEST(LegacyLayerQueries, MajorOneTakesItsClassesFromAPlainCollection)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(LayerQuery(1));
    auto* query = dynamic_cast<TSVQ_Classification*>(root.get());
    ASSERT_TRUE(query);
    ASSERT_EQ(query->CLKlassen->Objekte->Count(), 1);
    EXPECT_EQ(query->CLKlassen->Objekte->AtAs<TSVQ_Klass>(0)->IDList, u"1,2"_s);
    EXPECT_EQ(query->CLPakete->Objekte->Count(), 0);
    EXPECT_EQ(query->CLFolgen->Objekte->Count(), 0);
    EXPECT_EQ(query->CLLayers->Objekte->AtAs<TSVQ_Layer>(0)->LayerGUID, 0u);
    EXPECT_TRUE(query->GUDicDesc.isEmpty());
}

TEST(LegacyLayerQueries, MajorThreeReadsPackages)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(LayerQuery(3));
    auto* query = dynamic_cast<TSVQ_Classification*>(root.get());
    ASSERT_TRUE(query);
    ASSERT_EQ(query->CLPakete->Objekte->Count(), 1);
    const auto* package = query->CLPakete->Objekte->AtAs<TSVQ_Paket>(0);
    EXPECT_DOUBLE_EQ(package->MaechtEinzel, 2.5);
    EXPECT_DOUBLE_EQ(package->MaxMaecht, 10.0);
    EXPECT_EQ(package->PaketGUID, 3u);
    EXPECT_EQ(query->CLLayers->Objekte->AtAs<TSVQ_Layer>(0)->LayerGUID, 77u);
    EXPECT_EQ(query->GUDicDesc, u"GUDIC"_s);
    EXPECT_EQ(query->CLGenerals->Objekte->Count(), 0);
}

// From major 6 on a layer sequence ends with its stock numbers; what follows it reads intact.
TEST(LegacyLayerQueries, SequencesOfMajorSixKeepTheirStockNumbers)
{
    for (const int major : {5, 6, 7}) {
        SCOPED_TRACE(major);
        std::unique_ptr<TSObject> root = ReadLegacyTree(SequenceQuery(major));
        auto* query = dynamic_cast<TSVQ_Classification*>(root.get());
        ASSERT_TRUE(query);
        ASSERT_EQ(query->CLFolgen->Objekte->Count(), 2);
        const auto* first = query->CLFolgen->Objekte->AtAs<TSVQ_Folge>(0);
        const auto* second = query->CLFolgen->Objekte->AtAs<TSVQ_Folge>(1);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->StockNrList, major >= 6 ? u"S1;S2"_s : QString());
        EXPECT_EQ(second->ObjID, 2);
        EXPECT_EQ(second->ObjName, u"Second"_s);
        EXPECT_EQ(second->FolgeGUID, 20u);
        EXPECT_DOUBLE_EQ(second->TiefeMax, 12.0);
        EXPECT_EQ(second->StockNrList, major >= 6 ? u"S3"_s : QString());
        ASSERT_EQ(query->CLCalculations->Objekte->Count(), 1);
        const auto* calculation = query->CLCalculations->Objekte->AtAs<TSVQ_Calculation>(0);
        ASSERT_TRUE(calculation);
        EXPECT_EQ(calculation->Formel, u"A+B"_s);
        EXPECT_EQ(calculation->GeneralID, major >= 7 ? 9 : 0);
    }
}

TEST(LegacyObjectQueries, SortOrdersAndListsByQueryType)
{
    TLegacyStreamComposer c;
    c.Obj(3606).Header(u"Borlex30-LOCMESQUERY"_s, 2, 0).Str(u"Query"_s).U8(0).U8(0).U8(0).Bool(true);
    c.Coll(1).Obj(3605).Str(u"Part"_s).Str(u"BHHEAD"_s).Coll(1).Obj(3603).Coll(1).Obj(3602);
    c.Str(u"DEPTH"_s).Str(u"> 10"_s);
    c.Coll(1).Obj(3604).Str(u"NAME"_s).Str(u"Name"_s).U8(7);
    c.Bool(false).Str({});
    c.U8(1).Obj(2132).Header(u"Borlex30-Selection"_s, 1, 0).U32(0);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* query = dynamic_cast<TWQ_ObjQuery*>(root.get());
    ASSERT_TRUE(query);
    EXPECT_EQ(query->QueryPrjList->Count(), 0);
    EXPECT_EQ(query->QueryObjList->Count(), 0);
    const auto* part = query->TeilAbfragen->AtAs<TWQ_Abfrage>(0);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->VisFields->AtAs<TWQ_VisualField>(0)->SortOrder, 2);
    EXPECT_EQ(part->Where->AtAs<TWQ_OrClausel>(0)->AndClausels->AtAs<TWQ_AndClausel>(0)->Clausel, u"> 10"_s);
    EXPECT_EQ(query->TeilQuerySortO, 1);
    EXPECT_EQ(query->Selections->Count(), 0);
}
