/*
 * Legacy layer and object query streams are built in memory, read into the old object tree with
 * ReadLegacyTree and checked field by field for several major versions. The later tests put
 * version 7 bytes into a .WLQ file in a temporary folder, load it through the layer query registry
 * or CreateFromWLQFile, and check the converted TWClass_SVQ_LayerQuery. The expected names, ids
 * and numbers are those the stream builders put in, so a change to a builder has to be followed
 * here. Counts and pointers are mostly checked with ASSERT before an element is used, so a wrong
 * tree ends the test before it is dereferenced.
 */
#include "TLegacyLayerQueryStreams.h"
#include "TLegacyStreamComposer.h"

#include "foundation/model/TSObject.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StreamFormat.h"
#include "import/legacy/TLegacyQueries.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace LegacyLayerQueryStreams;

TEST(LegacyLayerQueries, MajorOneTakesItsClassesFromAPlainCollection)
{
    // The reader returns the base class. The cast gives null both for a missing tree and for a
    // root of another class, so the one assertion below covers both.
    std::unique_ptr<TSObject> root = ReadLegacyTree(LayerQuery(1));
    auto* query = dynamic_cast<TSVQ_Classification*>(root.get());
    ASSERT_TRUE(query);
    ASSERT_EQ(query->CLKlassen->Objekte->Count(), 1);
    EXPECT_EQ(query->CLKlassen->Objekte->AtAs<TSVQ_Klass>(0)->IDList, u"1,2"_s);
    EXPECT_EQ(query->CLPakete->Objekte->Count(), 0);
    EXPECT_EQ(query->CLFolgen->Objekte->Count(), 0);
    // Fields that major 1 does not deliver are expected at zero or empty. The same fields come
    // back as 77 and "GUDIC" from the major 3 stream in the next test.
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
    // Two different thickness values are used, 2.5 and 10.0, so that two doubles read in the wrong
    // order would be noticed.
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
    // The three majors cover two steps in the format: stock numbers appear from 6 on, the general
    // id of a calculation from 7 on. Major 6 is the one that has the first without the second.
    for (const int major : {5, 6, 7}) {
        SCOPED_TRACE(major);
        std::unique_ptr<TSObject> root = ReadLegacyTree(SequenceQuery(major));
        auto* query = dynamic_cast<TSVQ_Classification*>(root.get());
        ASSERT_TRUE(query);
        ASSERT_EQ(query->CLFolgen->Objekte->Count(), 2);
        const auto* first = query->CLFolgen->Objekte->AtAs<TSVQ_Folge>(0);
        // The second sequence and the calculation are the real proof of the layout. If the reader
        // skipped the stock numbers of the first sequence, or looked for them in major 5, the
        // fields read afterwards would be shifted.
        const auto* second = query->CLFolgen->Objekte->AtAs<TSVQ_Folge>(1);
        ASSERT_TRUE(first && second);
        // QString compares a null string equal to an empty one, so either passes for major 5.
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
    // The chain of calls is the byte order of the stream. A Coll(n) is followed by n objects, and
    // Obj opens one with its class number, so the nesting here is query, one part, one OR group,
    // one AND clause, then one visual field. The second of the three bytes after the name is 0,
    // and no project or member lists follow it, which is why both lists are expected empty below.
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
    // The sort byte written above is 7, yet 2 is expected: a value out of range must not reach
    // SortOrder unchanged.
    EXPECT_EQ(part->VisFields->AtAs<TWQ_VisualField>(0)->SortOrder, 2);
    EXPECT_EQ(part->Where->AtAs<TWQ_OrClausel>(0)->AndClausels->AtAs<TWQ_AndClausel>(0)->Clausel, u"> 10"_s);
    EXPECT_EQ(query->TeilQuerySortO, 1);
    EXPECT_EQ(query->Selections->Count(), 0);
}

namespace LegacyQueriesTestDetail {

// ASSERT_TRUE needs a void function and returns only from this helper. A caller goes on after a
// failed open, with the failure recorded. WriteOnly truncates a file that already exists.
void WriteFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing with
// bytes known to be non-empty still fails in that case.
QByteArray ReadFile(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A null list gives "none", so a missing list shows up as a readable mismatch and not as a crash.
QString IDs(const TWClass_IDList* list)
{
    return list ? list->GetSeparatedIDs(u',') : u"none"_s;
}

} // namespace LegacyQueriesTestDetail

using namespace LegacyQueriesTestDetail;

// A layer-query file of version 7.0 is listed and loaded by the program's layer queries: every
// definition and operation of the older generation comes over ("3, 5" is the id list 3, 5), and
// the file stays as it was.
TEST(LegacyLayerQueries, AQueryOfVersionSevenIsConvertedOnLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"Old.WLQ"_s);
    // The id list is passed with a blank after the comma. The converted query is later expected to
    // print it as "3,5", which shows that it was parsed into ids and not carried over as text.
    const QByteArray bytes = SequenceQuery(7, u"3, 5"_s);
    WriteFile(file, bytes);
    TSVQ_LayerQueries registry(folder.path());
    QStringList lines;
    registry.GetLayerQueriesList(lines);
    EXPECT_EQ(lines, QStringList{u"Old [0]"_s});
    // The displayed line "Old [0]" is itself the key that leads back to the file name. value(0)
    // returns an empty string for an empty list, so a failed listing causes no access out of range
    // here.
    const TWClass_SVQ_LayerQuery* query = registry.LoadLayerQuery(registry.GetIndexFileName(lines.value(0)));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(ReadFile(file), bytes) << "the file is not written";

    EXPECT_EQ(query->ObjectTypeDesc(), u"Q1"_s);
    EXPECT_EQ(query->SignDesc(), u"SIGNS"_s);
    EXPECT_DOUBLE_EQ(query->ModifyTimeStamp(), 45000.0);
    const TWClass_SVQ_Definitions& definitions = *query->Definitions();
    ASSERT_EQ(definitions.Clausels()->Count(), 1);
    const auto* clausel = query->FindClausel(1);
    ASSERT_NE(clausel, nullptr);
    EXPECT_EQ(clausel->ClauselID(), 1);
    EXPECT_EQ(clausel->ClauselName(), u"Gravel"_s);
    EXPECT_EQ(clausel->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(clausel->ClauselDef()->SingleDef(), u"G%"_s);
    // The enum results are cast to uint8_t so that they can be compared with plain integers.
    EXPECT_EQ(uint8_t(clausel->ClauselTreePos()->ClauselTreePosition()), 1);
    EXPECT_EQ(uint8_t(clausel->ClauselTransition()->ClauselTransition()), 2);
    EXPECT_TRUE(clausel->ClauselTransition()->AllowTransition());
    EXPECT_FALSE(clausel->ClauselTransition()->AllowSequence());
    EXPECT_EQ(uint8_t(clausel->ClauselTransition()->ClauselMainOE()), 1);
    EXPECT_EQ(clausel->ClauselTransition()->ClauselMainOEDef()->SingleDef(), u"s"_s);

    ASSERT_EQ(definitions.Layers()->Count(), 1);
    const auto* layer = query->FindLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerID(), 1);
    EXPECT_EQ(layer->LayerName(), u"Sand"_s);
    EXPECT_EQ(layer->LayerDef(), u"S"_s);
    EXPECT_EQ(IDs(layer->LayerSearch()->LayerSubMust()), u"3,5"_s);
    EXPECT_EQ(layer->LayerResult()->ResultGUID(), 77u);
    EXPECT_EQ(layer->LayerResult()->ResultExpression(), u"expr"_s);

    ASSERT_EQ(definitions.Pakete()->Count(), 1);
    // The only package has id 9, not 1, so this look-up shows that ids come over from the file and
    // are not renumbered by position.
    const auto* paket = query->FindPaket(9);
    ASSERT_NE(paket, nullptr);
    EXPECT_EQ(paket->PaketID(), 9);
    EXPECT_EQ(paket->PaketName(), u"Package"_s);
    EXPECT_EQ(IDs(paket->LayerList()), u"1"_s);
    EXPECT_TRUE(paket->PaketGeneral()->UseMaechtEinzel());
    EXPECT_DOUBLE_EQ(paket->PaketGeneral()->MaechtEinzel(), 2.5);
    EXPECT_DOUBLE_EQ(paket->PaketThickness()->MaxMaecht(), 10.0);
    EXPECT_EQ(paket->PaketResult()->ResultGUID(), 3u);

    ASSERT_EQ(definitions.Folgen()->Count(), 2);
    // The second sequence is checked because its values differ from a first or default element: id
    // 2, two packages, and depths 1.5 to 12.0.
    const auto* second = query->FindFolge(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FolgeID(), 2);
    EXPECT_EQ(second->FolgeName(), u"Second"_s);
    EXPECT_EQ(IDs(second->PaketList()), u"1,2"_s);
    EXPECT_TRUE(second->FolgeDepth()->TiefenCheck());
    EXPECT_DOUBLE_EQ(second->FolgeDepth()->TiefeMin(), 1.5);
    EXPECT_DOUBLE_EQ(second->FolgeDepth()->TiefeMax(), 12.0);
    EXPECT_EQ(second->FolgeResult()->ResultGUID(), 20u);

    const TWClass_SVQ_Execute& execute = *query->Execute();
    ASSERT_EQ(execute.Classifications()->Count(), 1);
    const auto* classification = query->FindClassification(5);
    ASSERT_NE(classification, nullptr);
    EXPECT_EQ(classification->OperationID(), 5);
    EXPECT_EQ(classification->OperationName(), u"Class"_s);
    EXPECT_EQ(IDs(classification->IDs()), u"1,2"_s);
    ASSERT_EQ(execute.Calculations()->Count(), 1);
    const auto* calculation = query->FindCalculation(4);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(calculation->CalculationID(), 4);
    EXPECT_EQ(calculation->CalculationName(), u"Sum"_s);
    EXPECT_EQ(uint8_t(calculation->CalculationBasis()), 1);
    EXPECT_EQ(calculation->BasisID(), 2);
    EXPECT_EQ(calculation->GeneralID(), 9);
    EXPECT_EQ(calculation->Expression(), u"A+B"_s);
}

// Saved, the converted query is a file of the current version 9.0, and read back it is identical
// to the converted one.
TEST(LegacyLayerQueries, AConvertedQuerySavesAsTheCurrentVersion)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString old = folder.filePath(u"Old.WLQ"_s);
    WriteFile(old, SequenceQuery(7, u"3, 5"_s));
    // Here the caller owns the query and no registry is involved; the conversion happens inside
    // the load.
    std::unique_ptr<TWClass_SVQ_LayerQuery> converted = TWClass_SVQ_LayerQuery::CreateFromWLQFile(old);
    const QString saved = folder.filePath(u"New.WLQ"_s);
    converted->SaveToWLQFile(saved);
    QFile in(saved);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    TBorlexStream stream(in.readAll());
    int16_t oldStreamClassId = 0;
    // The version is read from the header of the saved bytes, so it is what the file really holds
    // and not what a loaded object reports.
    const TSTMVersion version = stream.CheckStream(converted->GetStmIdf(oldStreamClassId));
    EXPECT_EQ(version.VHi, 9);
    EXPECT_EQ(version.VLo, 0);
    std::unique_ptr<TWClass_SVQ_LayerQuery> again = TWClass_SVQ_LayerQuery::CreateFromWLQFile(saved);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(converted.get()));
    // The comparison above would also pass if the conversion had lost the id list, since both
    // queries would then lack it. Checking the list by its value closes that gap.
    EXPECT_EQ(IDs(again->FindLayer(1)->LayerSearch()->LayerSubMust()),
              u"3,5"_s);
}
