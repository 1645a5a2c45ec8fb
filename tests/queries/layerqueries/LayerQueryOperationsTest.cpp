// The operations of a layer query (classifications, generalisations, profile types, calculations),
// their checks and lists, and the query's cross-references between operations and definitions.
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerQueryOperationsTest {

// Gives 0 for a valid item and otherwise the error number of its refusal, so a test can state the
// expected outcome as one number. The EXPECT_EQ ties the two answers of ClassIsValid together:
// true must come with ErrorNumber 0, false with another number. A refusal without a number would
// also return 0 here, but that expectation has then already failed the test.
int32_t OperationRefusal(TW_Borlex& item, QString* message = nullptr)
{
    TTW_ValidInfo info;
    const bool valid = item.ClassIsValid(info);
    EXPECT_EQ(valid, info.ErrorNumber == 0);
    // Copied before the result is known, so the caller's text is overwritten for a valid item too.
    if (message)
        *message = info.ErrorMessage;
    return valid ? 0 : info.ErrorNumber;
}

// GoogleTest builds a new fixture object for each test, so each test starts with its own Query.
// The helpers set no ids; the literal ids in the tests, such as "1,5", rely on items being
// numbered from 1 in the order in which they are added.
class LayerQueryOperations : public ::testing::Test
{
protected:
    // Repeated names are accepted here, and the tests tell such layers apart by their ids.
    TWClass_SVQ_Layer* AddLayer(const QString& name)
    {
        auto* layer = Query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(name);
        layer->SetLayerDef(u"$0:"_s);
        return layer;
    }
    // The layers are given as comma-separated ids, and nothing here checks that they exist.
    TWClass_SVQ_Paket* AddPaket(const QString& name, const QString& layers)
    {
        auto* paket = Query->Definitions()->Pakete()->AddClassToCollection<TWClass_SVQ_Paket>();
        paket->SetPaketName(name);
        paket->LayerList()->SetSeparatedIDs(layers, u',', false, false);
        return paket;
    }
    // A template because classifications, generalisations and profile types are separate
    // collection types that hold the same operation class. What the ids refer to depends on the
    // collection: layers for a classification, packets for a generalisation, layer sequences
    // (Folgen) for a profile type.
    template <class TCollection> TWClass_SVQ_Operation* AddOperation(TCollection* collection, const QString& name,
                                                                    const QString& ids)
    {
        auto* operation = collection->template AddClassToCollection<TWClass_SVQ_Operation>();
        operation->SetOperationName(name);
        operation->IDs()->SetSeparatedIDs(ids, u',', false, false);
        return operation;
    }
    // Leaves the basis id, general id and expression unset, so a calculation from this helper is
    // not yet valid; a test that needs a valid one fills them in itself.
    TWClass_SVQ_Calculation* AddCalculation(const QString& name, TSVQ_CalcBasis basis)
    {
        auto* calculation = Execute()->Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
        calculation->SetCalculationName(name);
        calculation->SetCalculationBasis(basis);
        return calculation;
    }
    TWClass_SVQ_Execute* Execute() const { return Query->Execute(); }

    std::unique_ptr<TWClass_SVQ_LayerQuery> Query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
};

} // namespace LayerQueryOperationsTest

using namespace LayerQueryOperationsTest;

TEST_F(LayerQueryOperations, AnOperationsKindFollowsItsCollection)
{
    TWClass_SVQ_Operation* general = AddOperation(Execute()->Generalisations(), u"Sands"_s, u"1"_s);
    EXPECT_EQ(general->OperationType(), TSVQ_Operation::wlqo_general);
    EXPECT_EQ(general->ClassImageIndex(), 327);
    EXPECT_EQ(general->GetHelpClassID(0), 6665);
    // Loading the bytes of a generalisation into an item of the classifications brings over the
    // name but not the kind. The kind must therefore come from the owning collection, and an
    // operation copied between collections changes its kind.
    auto* copy = Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    copy->LoadFromBytes(general->SaveToBytes());
    EXPECT_EQ(copy->OperationName(), u"Sands"_s);
    EXPECT_EQ(copy->OperationType(), TSVQ_Operation::wlqo_class);
    EXPECT_EQ(copy->ClassImageIndex(), 329);
    // Without a name the item falls back to a localized text as its user class name.
    TWClass_SVQ_Operation* profile = AddOperation(Execute()->ProfileTypes(), QString(), u"1"_s);
    EXPECT_EQ(profile->OperationType(), TSVQ_Operation::wlqo_abfolge);
    EXPECT_EQ(profile->ClassImageIndex(), 252);
    EXPECT_EQ(profile->GetUserClassName(), LocalizedString(3321));
    // This is the second profile type, so it gets id 2; the generalisation and the classification
    // added above do not count, because each collection numbers its own items.
    EXPECT_EQ(AddOperation(Execute()->ProfileTypes(), u"P"_s, u"1"_s)->OperationID(), 2);
}

// Follows one classification through its checks by changing one thing at a time, then shows that
// the other two kinds report the same faults with their own numbers.
TEST_F(LayerQueryOperations, OperationsNameMissingAndUnknownItems)
{
    TWClass_SVQ_Operation* classification = AddOperation(Execute()->Classifications(), u"All"_s, u"0"_s);
    EXPECT_TRUE(classification->OperationID0());
    EXPECT_EQ(OperationRefusal(*classification), 0) << "the single id 0 needs no classification";
    // No layer exists yet, so id 1 is unknown. The same list becomes valid as soon as the first
    // layer is added and receives id 1.
    classification->IDs()->SetSeparatedIDs(u"1"_s, u',', false, false);
    EXPECT_EQ(OperationRefusal(*classification), 4395);
    AddLayer(u"Sand"_s);
    EXPECT_EQ(OperationRefusal(*classification), 0);
    classification->IDs()->SetSeparatedIDs(QString(), u',', false, false);
    EXPECT_EQ(OperationRefusal(*classification), 4397);
    // The id list is still empty from the step before, so getting 1643 instead of 4397 shows that
    // the name is checked before the ids.
    classification->SetOperationName(QString());
    EXPECT_EQ(OperationRefusal(*classification), 1643);

    // For generalisations and profile types too, an empty list and an unknown id are told apart.
    // Id 3 is unknown in both because this query has neither packets nor sequences.
    EXPECT_EQ(OperationRefusal(*AddOperation(Execute()->Generalisations(), u"G"_s, QString())), 4474);
    EXPECT_EQ(OperationRefusal(*AddOperation(Execute()->Generalisations(), u"G"_s, u"3"_s)), 4475);
    EXPECT_EQ(OperationRefusal(*AddOperation(Execute()->ProfileTypes(), u"F"_s, QString())), 4510);
    EXPECT_EQ(OperationRefusal(*AddOperation(Execute()->ProfileTypes(), u"F"_s, u"3"_s)), 4518);
}

TEST_F(LayerQueryOperations, PacketsOfAGeneralisationShareNoClassification)
{
    // The five layers share a name but receive the ids 1 to 5, which the packets below use.
    for (int i = 0; i < 5; ++i)
        AddLayer(u"L"_s);
    AddPaket(u"Upper"_s, u"1,5"_s);
    AddPaket(u"Lower"_s, u"2,5"_s);
    AddPaket(u"Other"_s, u"3"_s);
    // Packets 1 and 2 hold the layers {1,5} and {2,5}, so layer 5 would belong to both. The
    // message names Lower, the later packet, where the repetition is noticed. Packets 1 and 3 hold
    // {1,5} and {3}, share nothing and pass.
    TWClass_SVQ_Operation* general = AddOperation(Execute()->Generalisations(), u"G"_s, u"1,2"_s);
    QString message;
    EXPECT_EQ(OperationRefusal(*general, &message), 4495);
    EXPECT_EQ(message, LocalizedStringFmt(4495, {u"Lower"_s}));
    general->IDs()->SetSeparatedIDs(u"1,3"_s, u',', false, false);
    EXPECT_EQ(OperationRefusal(*general), 0);
    QString paketName;
    // The blank entry and the unknown packet 9 are passed over, which leaves the disjoint packets
    // 1 and 3. An entry that is not a number is no such gap: "x" raises an exception.
    EXPECT_TRUE(Query->CheckGeneralSchichtIDs(u"1, ,9,3"_s, paketName)) << "missing packets are skipped";
    EXPECT_THROW(Query->CheckGeneralSchichtIDs(u"1,x"_s, paketName), EBorlexError);
}

// The first half runs a table of settings against the expected refusal, the second half lists
// calculations through the basis filter.
TEST_F(LayerQueryOperations, CalculationsNameTheirFaultsAndFilter)
{
    struct Case
    {
        TSVQ_CalcBasis Basis;
        uint16_t BasisID;
        uint16_t GeneralID;
        const char16_t* Expression;
        const char16_t* Multi;
        int32_t Refusal;
    };
    using B = TSVQ_CalcBasis;
    // The basis decides which settings are needed. A layer calculation needs a BasisID other than
    // 0 and then an expression; BasisID 1 passes although the query has no layer, so existence is
    // not checked here. A packet calculation with GeneralID 0 gives 4565 even when BasisID is 1. A
    // multi-classification needs its id list, but neither a BasisID nor an expression.
    for (const Case& c : {Case{B::qlc_layer, 0, 0, u"1", u"", 4564}, Case{B::qlc_paket, 1, 0, u"1", u"", 4565},
                          Case{B::qlc_paket, 0, 1, u"1", u"", 4540}, Case{B::qlc_geothermic, 0, 0, u"1", u"", 4540},
                          Case{B::qlc_layer, 1, 0, u"", u"", 4541}, Case{B::qlc_layer, 1, 0, u"$%MAECHT@SUM$", u"", 0},
                          Case{B::qlc_MultiClassification, 0, 0, u"", u"", 8383},
                          Case{B::qlc_MultiClassification, 0, 0, u"", u"1,2", 0}}) {
        TWClass_SVQ_Calculation* calculation = AddCalculation(u"C"_s, c.Basis);
        calculation->SetBasisID(c.BasisID);
        calculation->SetGeneralID(c.GeneralID);
        calculation->SetExpression(QString::fromUtf16(c.Expression));
        calculation->MultiClassification()->SetSeparatedIDs(QString::fromUtf16(c.Multi), u',', false, false);
        EXPECT_EQ(OperationRefusal(*calculation), c.Refusal) << static_cast<int>(c.Basis) << " " << c.BasisID;
    }
    // Basis id and expression are missing as well, so the name is again the first check.
    EXPECT_EQ(OperationRefusal(*AddCalculation(QString(), B::qlc_layer)), 1643);

    // Removes the calculations of the table above, after which numbering starts again at 1; the
    // ids in the expected texts depend on it.
    Execute()->Calculations()->Clear();
    AddCalculation(u"Thickness"_s, B::qlc_layer);
    AddCalculation(u"Several"_s, B::qlc_MultiClassification);
    AddCalculation(u"Packets"_s, B::qlc_paket);
    QStringList list;
    // The normal filter keeps layer and packet calculations and drops the multi-classification,
    // while ids stay as they are: the second entry is [3], not [2].
    Query->GetOperations(TSVQ_Operation::wlqo_calculation, list, TSVQ_CalculationBasis::qlcb_normal);
    EXPECT_EQ(list, (QStringList{u"Thickness [1]"_s, u"Packets [3]"_s}));
    // The list still holds two entries from the call before. A size of 3 instead of 5 shows that
    // GetOperations replaces the content.
    Query->GetOperations(TSVQ_Operation::wlqo_calculation, list, TSVQ_CalculationBasis::qlcb_all);
    EXPECT_EQ(list.size(), 3);
    Query->GetOperations(TSVQ_Operation::wlqo_calculation, list, TSVQ_CalculationBasis::qlcb_MultiClassifications);
    EXPECT_EQ(list, (QStringList{u"Several [2]"_s}));
}

TEST_F(LayerQueryOperations, OperationsFoundByName)
{
    AddOperation(Execute()->Classifications(), u"Gravel"_s, u"0"_s);
    // The id is changed by hand so that it differs from the position in the list, which lets the
    // lookups below tell the two apart.
    AddOperation(Execute()->Classifications(), u"sand"_s, u"0"_s)->SetOperationID(7);
    QStringList list;
    Query->GetOperations(TSVQ_Operation::wlqo_class, list);
    EXPECT_EQ(list, (QStringList{u"Gravel [1]"_s, u"sand [7]"_s}));
    // The search ignores case: "Sand" finds "sand". A name that is unknown, empty or belongs to
    // another kind of operation gives -1.
    EXPECT_EQ(Query->GetOperationID(TSVQ_Operation::wlqo_class, u"Sand"_s), 7);
    EXPECT_EQ(Query->GetOperationID(TSVQ_Operation::wlqo_class, u"Clay"_s), -1);
    EXPECT_EQ(Query->GetOperationID(TSVQ_Operation::wlqo_class, QString()), -1);
    EXPECT_EQ(Query->GetOperationID(TSVQ_Operation::wlqo_general, u"Sand"_s), -1);
    EXPECT_EQ(Query->GetOperationName(TSVQ_Operation::wlqo_class, 7), u"sand"_s);
    // The second classification has id 7, so id 2 belongs to none and the name comes back empty.
    EXPECT_EQ(Query->GetOperationName(TSVQ_Operation::wlqo_class, 2), QString());
}

// The CanDelete calls give 0 for an unused item and otherwise a number for the first use found.
// The BeforeUserDelete calls turn such a use into a message and a refusal.
TEST_F(LayerQueryOperations, UsedItemsGiveTheirFirstReason)
{
    AddLayer(u"Sand"_s);
    AddLayer(u"Clay"_s);
    AddPaket(u"Sands"_s, u"1"_s);
    AddOperation(Execute()->Classifications(), u"K"_s, u"1"_s);
    EXPECT_EQ(Query->CanDeleteThisLayerID(1), 2) << "the classification before the packet";
    EXPECT_EQ(Query->CanDeleteThisLayerID(2), 0);
    // With a layer basis, BasisID names a layer, so this calculation alone is what makes layer 2
    // count as used.
    AddCalculation(u"C"_s, TSVQ_CalcBasis::qlc_layer)->SetBasisID(2);
    EXPECT_EQ(Query->CanDeleteThisLayerID(2), 4);

    // Both generalisations hold packet 1, but the calculation refers only to the first through
    // GeneralID. That separates the use of a generalisation from the use of its packets.
    TWClass_SVQ_Operation* used = AddOperation(Execute()->Generalisations(), u"G"_s, u"1"_s);
    TWClass_SVQ_Operation* unused = AddOperation(Execute()->Generalisations(), u"H"_s, u"1"_s);
    TWClass_SVQ_Calculation* packets = AddCalculation(u"P"_s, TSVQ_CalcBasis::qlc_paket);
    packets->SetGeneralID(used->OperationID());
    EXPECT_EQ(Query->CanDeleteThisPaketID(1), 1);

    QStringList shown;
    // The hook collects the message texts instead of leaving them to a message box. It refers to
    // the local list, so the previous hook has to be put back before that list goes out of scope;
    // the checks in between are EXPECTs, which do not leave the test early.
    const TMessageBoxTextHook previous =
        SetMessageBoxTextHook([&shown](const QString& text, const QString& caption, int) {
            shown.append(caption + u": "_s + text);
            return 0;
        });
    EXPECT_FALSE(Execute()->Generalisations()->BeforeUserDeleteCollectionItem(used));
    EXPECT_TRUE(Execute()->Generalisations()->BeforeUserDeleteCollectionItem(unused))
        << "its packets are used elsewhere, the generalisation is not";
    EXPECT_FALSE(Query->Definitions()->Layers()->BeforeUserDeleteCollectionItem(Query->FindLayer(1)));
    // The first sequence gets id 1, and the profile type added next refers to it by that id.
    auto* folge = Query->Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
    AddOperation(Execute()->ProfileTypes(), u"T"_s, u"1"_s);
    EXPECT_FALSE(Query->Definitions()->Folgen()->BeforeUserDeleteCollectionItem(folge));
    SetMessageBoxTextHook(previous);
    const QString caption = LocalizedString(1086) + u": "_s;
    // Three refusals give three messages, in the order of the calls. The permitted deletion of the
    // unused generalisation adds none.
    EXPECT_EQ(shown, (QStringList{caption + LocalizedString(4566), caption + LocalizedString(4464),
                                  caption + LocalizedString(4516)}));
}

// Saving, loading into a fresh query and saving again must give identical bytes, which also covers
// stored values that are not checked one by one below.
TEST_F(LayerQueryOperations, TheQueryReadsBackUnchanged)
{
    Query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    Query->SetSignDesc(u"BRLXDEF"_s);
    AddLayer(u"Sand"_s);
    AddOperation(Execute()->Classifications(), u"K"_s, u"1"_s);
    AddOperation(Execute()->Generalisations(), u"G"_s, u"0"_s);
    AddCalculation(u"C"_s, TSVQ_CalcBasis::qlc_MultiClassification)->MultiClassification()->AddID(1);
    const QByteArray bytes = Query->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    read->LoadFromBytes(bytes);
    EXPECT_EQ(read->SaveToBytes(), bytes);
    EXPECT_EQ(read->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(read->FindClassification(1)->OperationName(), u"K"_s);
    // The kind is right after loading as well, since the item is read into the generalisations.
    EXPECT_EQ(read->FindGeneralisation(1)->OperationType(), TSVQ_Operation::wlqo_general);
    EXPECT_EQ(read->FindCalculation(1)->CalculationBasis(), TSVQ_CalcBasis::qlc_MultiClassification);
    EXPECT_TRUE(Query->QueryKWEP() == false && Query->QueryOBA() == false);
    // Changed after the comparison with the bytes, so the round trip is not affected. The answer
    // of QueryOBA follows the object type descriptor at the time of the call.
    Query->SetObjectTypeDesc(u"tavroag"_s);
    EXPECT_TRUE(Query->QueryOBA());
}
