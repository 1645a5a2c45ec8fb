// A layer query groups classified layers into packet occurrences (generalisation) and packet
// occurrences into sequences (profile types).
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryPacketsDetail {

// An operation added to a collection of the query for one evaluation; it goes again however the
// evaluation ends.
class TTempOperation
{
public:
    // The operation may be null when its creation failed; callers test Get() before using it, and
    // the destructor then frees nothing.
    TTempOperation(TW_Borlex* collection, TWClass_SVQ_Operation* operation)
        : FCollection(collection), FOperation(operation)
    {
    }
    ~TTempOperation()
    {
        // The operation is gone after this, so its ID may be used only inside the guard's block.
        if (FCollection && FOperation)
            FCollection->FreeCollectionItem(FOperation);
    }
    // Two guards on one operation would free it twice.
    TTempOperation(const TTempOperation&) = delete;
    TTempOperation& operator=(const TTempOperation&) = delete;

    TWClass_SVQ_Operation* Get() const { return FOperation; }

private:
    TW_Borlex* FCollection;
    TWClass_SVQ_Operation* FOperation;
};

using TLayers = std::vector<std::unique_ptr<TSVO_QMSchicht>>;

// Merges the layers from..to (inclusive) into the first: its bottom becomes the last one's; with
// moveDetails the details follow, else they go with the merged layers.
void MergeInto(TLayers& layers, size_t from, size_t to, bool moveDetails)
{
    // The reference stays valid during the erase, because the vector holds pointers and the first
    // layer itself is not removed.
    TSVO_QSSchicht& head = *layers[from]->MSchicht;
    for (size_t i = from + 1; i <= to; ++i) {
        const TSVO_QSSchicht& merged = *layers[i]->MSchicht;
        // Only the bottoms are taken over, so the layers must be in depth order. The first layer
        // keeps its own top, IDs and number.
        head.LG = merged.LG;
        head.RangeLG = merged.RangeLG;
        if (moveDetails)
            head.MoveGenDetails(*layers[i]->MSchicht);
    }
    // The erased range runs from the layer after the head up to and including to; with from equal
    // to to it is empty.
    layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(from + 1), layers.begin() + static_cast<std::ptrdiff_t>(to + 1));
}

// Merges each run of neighbouring layers with the same key into its first layer.
template <class TKey> void RunMerge(TLayers& layers, TKey key, bool moveDetails)
{
    // Afterwards no two neighbours share a key. The key 0 is treated like any other, so
    // neighbouring layers without a packet also become one.
    size_t i = 0;
    while (i < layers.size()) {
        size_t j = i;
        while (j + 1 < layers.size() && key(*layers[j + 1]->MSchicht) == key(*layers[i]->MSchicht))
            ++j;
        if (j > i)
            MergeInto(layers, i, j, moveDetails);
        ++i;
    }
}

QList<uint32_t> IDsOf(const TWClass_IDList& list)
{
    QList<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.append(list.GetID(i));
    return ids;
}

// The aggregate of the values of one macro.
double Aggregate(const QString& name, const std::vector<double>& values)
{
    // The values must not be empty: the mean divides by their count and the last line reads the
    // first element. CalcPaketExpression skips macros without values for this reason.
    if (name.compare(u"MEAN"_s, Qt::CaseInsensitive) == 0) {
        double sum = 0.0;
        for (const double v : values)
            sum += v;
        return sum / static_cast<double>(values.size());
    }
    if (name.compare(u"MIN"_s, Qt::CaseInsensitive) == 0) {
        // The start value lies far above real data, so the first value replaces it.
        double m = 1.7e38;
        for (const double v : values)
            m = std::min(m, v);
        return m;
    }
    if (name.compare(u"MAX"_s, Qt::CaseInsensitive) == 0) {
        double m = -1.7e38;
        for (const double v : values)
            m = std::max(m, v);
        return m;
    }
    if (name.compare(u"SUM"_s, Qt::CaseInsensitive) == 0) {
        double sum = 0.0;
        for (const double v : values)
            sum += v;
        return sum;
    }
    // Any other name, or none at all, yields the first value, which is that of the first detail in
    // the layer.
    return values.front();
}

} // namespace TWSVQLayerQueryPacketsDetail

// Fills the member GeneralPakete with the packet IDs of a generalisation: all defined packets if
// OperationID0 is set, else its listed IDs. An unknown generalisation leaves the list empty.
void TWClass_SVQ_LayerQuery::CreateGeneralPaketeList(uint16_t generalID)
{
    GeneralPakete.clear();
    const TWClass_SVQ_Operation* general = FindGeneralisation(generalID);
    if (!general)
        return;
    const TWClass_SVQ_Pakete& pakete = *Definitions()->Pakete();
    if (general->OperationID0()) {
        for (qsizetype i = 0; i < pakete.Count(); ++i)
            if (const TWClass_SVQ_Paket* paket = pakete.Paket(i))
                GeneralPakete.push_back(paket->PaketID());
    } else {
        // IDs that do not fit into 16 bits are dropped, as the cast would otherwise turn them into
        // the ID of another packet.
        for (const uint32_t id : TWSVQLayerQueryPacketsDetail::IDsOf(*general->IDs()))
            if (id <= UINT16_MAX)
                GeneralPakete.push_back(static_cast<uint16_t>(id));
    }
    // Sorting has to come first, since unique removes only neighbouring duplicates. The ascending
    // order also decides which packet wins when several hold the same layer definition.
    std::sort(GeneralPakete.begin(), GeneralPakete.end());
    GeneralPakete.erase(std::unique(GeneralPakete.begin(), GeneralPakete.end()), GeneralPakete.end());
}

// Builds one classification from the layers of all packets of the generalisation and prepares
// those packets on the way. The result is null for an unknown generalisation; otherwise the caller
// has to free it from the collection.
TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::CreateTempGeneralClass(uint16_t generalID)
{
    const TWClass_SVQ_Operation* general = FindGeneralisation(generalID);
    if (!general)
        return nullptr;
    CreateGeneralPaketeList(generalID);
    std::vector<uint32_t> layerIDs;
    for (const uint16_t id : GeneralPakete) {
        TWClass_SVQ_Paket* paket = FindPaket(id);
        if (!paket)
            continue;
        paket->Prepare();
        const QString expression = paket->PaketResult()->ResultExpression();
        // The macros are stored in the packet now and read later by CalcPaketExpression.
        if (!expression.isEmpty())
            Ext_ListMacros(expression, paket->ExprParams);
        for (const uint32_t layer : TWSVQLayerQueryPacketsDetail::IDsOf(*paket->LayerList()))
            layerIDs.push_back(layer);
    }
    // A layer used by several packets is classified once: packets with the layers 3, 7 and 7, 9
    // give 3, 7, 9.
    std::sort(layerIDs.begin(), layerIDs.end());
    layerIDs.erase(std::unique(layerIDs.begin(), layerIDs.end()), layerIDs.end());
    auto* classification = Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    for (const uint32_t id : layerIDs)
        classification->IDs()->AddID(id);
    return classification;
}

// Builds a generalisation from all packets that the sequences of the profile type mention, and
// returns the sequence IDs in calcFolgenList. These are not sorted, because CalcAbfolgeSchichten
// tries them in this order and takes the first that fits.
TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::CreateTempAbfolgeGeneral(uint16_t abfolgeID,
                                                                       std::vector<uint16_t>& calcFolgenList)
{
    const TWClass_SVQ_Operation* profile = FindProfileType(abfolgeID);
    if (!profile)
        return nullptr;
    calcFolgenList.clear();
    const TWClass_SVQ_Folgen& folgen = *Definitions()->Folgen();
    if (profile->OperationID0()) {
        for (qsizetype i = 0; i < folgen.Count(); ++i)
            if (const TWClass_SVQ_Folge* folge = folgen.Folge(i))
                calcFolgenList.push_back(folge->FolgeID());
    } else {
        for (const uint32_t id : TWSVQLayerQueryPacketsDetail::IDsOf(*profile->IDs()))
            if (id <= UINT16_MAX)
                calcFolgenList.push_back(static_cast<uint16_t>(id));
    }
    std::vector<uint32_t> paketIDs;
    for (const uint16_t id : calcFolgenList) {
        TWClass_SVQ_Folge* folge = FindFolge(id);
        if (!folge)
            continue;
        // The occurrence counter of a sequence lives in its definition, so it is set back here;
        // otherwise numbering would go on from the previous evaluation.
        folge->ActStockNr = 0;
        // A 0 in the packet list is a placeholder for layers in between and not a packet, so it
        // must not enter the generalisation.
        for (const uint32_t paket : TWSVQLayerQueryPacketsDetail::IDsOf(*folge->PaketList()))
            if (paket != 0)
                paketIDs.push_back(paket);
    }
    std::sort(paketIDs.begin(), paketIDs.end());
    paketIDs.erase(std::unique(paketIDs.begin(), paketIDs.end()), paketIDs.end());
    auto* general = Execute()->Generalisations()->AddClassToCollection<TWClass_SVQ_Operation>();
    for (const uint32_t id : paketIDs)
        general->IDs()->AddID(id);
    return general;
}

// Opens the evaluation scope; CalcGeneralSchichten itself opens none, as it is also called from
// within the evaluation of sequences and calculations.
TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_INT_CalcGeneralSchichten(TWClass_BorlexObject& object, uint16_t generalID,
                                                                    const TWClass_Table& layerTable, bool rangeCheck,
                                                                    bool autoRange, double rangeTop,
                                                                    double rangeBottom, TSVO_QSchichten& schichten)
{
    TSVQ_EvaluationScope scope(*this);
    return CalcGeneralSchichten(object, generalID, layerTable, rangeCheck, autoRange, rangeTop, rangeBottom, schichten);
}

// Works in fixed steps: classify, assign packets, merge equal neighbours, form occurrences, filter
// by storey, merge again and calculate the expressions. Each step relies on the list the one
// before it has left.
TSVQ_ClassError TWClass_SVQ_LayerQuery::CalcGeneralSchichten(TWClass_BorlexObject& object, uint16_t generalID,
                                                            const TWClass_Table& layerTable, bool rangeCheck,
                                                            bool autoRange, double rangeTop, double rangeBottom,
                                                            TSVO_QSchichten& schichten)
{
    using namespace TWSVQLayerQueryPacketsDetail;
    TSVQ_ClassError code;
    {
        // The guard's block ends right after the classification, so the temporary class is also
        // removed on the early return or an exception.
        TTempOperation classification(Execute()->Classifications(), CreateTempGeneralClass(generalID));
        if (!classification.Get())
            return TSVQ_ClassError::wlqce_opid;
        code = CalcClassificationSchichten(object, classification.Get()->OperationID(), layerTable, nullptr, rangeCheck,
                                           autoRange, rangeTop, rangeBottom, schichten);
    }
    if ((code != TSVQ_ClassError::wlqce_OK && code != TSVQ_ClassError::wlqce_calc) || schichten.Count() == 0)
        return code;
    // GeneralPakete is a member that other evaluations overwrite too, so it is filled for this
    // generalisation again before use.
    CreateGeneralPaketeList(generalID);
    std::vector<TWClass_SVQ_Paket*> pakete;
    // A packet that is not found stays in as null, because this list and GeneralPakete are read
    // with the same index below.
    for (const uint16_t id : GeneralPakete)
        pakete.push_back(FindPaket(id));

    // Assignment: the first packet that holds the layer's definition.
    TLayers& layers = schichten.Schichten;
    for (const std::unique_ptr<TSVO_QMSchicht>& main : layers) {
        TSVO_QSSchicht& layer = *main->MSchicht;
        const uint16_t mainID = layer.GetExecuteResult().MainID;
        if (mainID == 0)
            continue;
        for (size_t p = 0; p < pakete.size(); ++p) {
            if (pakete[p] && pakete[p]->LayerList()->HasID(mainID)) {
                layer.PaketID = GeneralPakete[p];
                // The layer's own result becomes its first detail. Later merges move these details
                // along, so the expression can still reach each original layer.
                layer.AddExecuteResultToGenDetails(layer);
                break;
            }
        }
    }
    const auto paketOf = [](const TSVO_QSSchicht& layer) { return layer.PaketID; };
    // After this, two layers of the same packet always have something else between them, which the
    // extension of the stretches below builds on.
    RunMerge(layers, paketOf, true);

    // Occurrences, always starting at the first remaining layer.
    TLayers output;
    while (!layers.empty()) {
        TSVO_QSSchicht& head = *layers.front()->MSchicht;
        if (head.PaketID == 0) {
            // Layers without a packet pass through unchanged.
            output.push_back(std::move(layers.front()));
            layers.erase(layers.begin());
            continue;
        }
        TWClass_SVQ_Paket* paket = FindPaket(head.PaketID);
        if (!paket)
            throw EBorlexError::CreateStr(u"IGECLPAKID"_s);
        const TWClass_SVQ_PaketThickness& thickness = *paket->PaketThickness();
        const TWClass_SVQ_PaketGeneral& general = *paket->PaketGeneral();
        const bool interbeds = paket->AllowEinSchalt();
        // The thickness of the stretch from the head to end, and whether it is acceptable.
        const auto measure = [&](size_t end, double& sum) {
            sum = 0.0;
            double thickest = 0.0;
            double interbedSum = 0.0;
            int32_t interbedCount = 0;
            // Measures from the head each time, so each call stands on its own. Own layers of 3
            // and 2 with an interbed of 1 between them give 5, or 6 if MaechtIncZw counts
            // interbeds.
            for (size_t i = 0; i <= end; ++i) {
                const TSVO_QSSchicht& layer = *layers[i]->MSchicht;
                const double t = layer.Thickness();
                const bool own = layer.PaketID == head.PaketID;
                if (own || thickness.MaechtIncZw())
                    sum += t;
                if (!own) {
                    // Each foreign layer counts as one interbed, whether it belongs to another
                    // packet or to none.
                    thickest = std::max(thickest, t);
                    interbedSum += t;
                    ++interbedCount;
                }
            }
            if (!paket->IsPaketMaxMaechtOK(sum))
                return false;
            // Without interbeds only the head alone is acceptable, since adjoining layers of the
            // packet were already merged into it.
            if (!interbeds)
                return end == 0;
            if (general.UseMaechtEinzel() && thickest > general.MaechtEinzel())
                return false;
            if (general.UseMaechtSumme() && interbedSum > general.MaechtSumme())
                return false;
            if (general.UseAnzahlEinzel() && interbedCount > general.AnzahlEinzel())
                return false;
            return true;
        };
        double sum = 0.0;
        bool acceptable = measure(0, sum);
        size_t kept = 0;
        double keptSum = sum;
        if (acceptable) {
            // Tries to extend the stretch to each further layer of the same packet. Foreign layers
            // are skipped as end points, so an occurrence never ends with an interbed.
            for (size_t c = 1; c < layers.size(); ++c) {
                if (layers[c]->MSchicht->PaketID != head.PaketID)
                    continue;
                // No later end is tried after a failure, because a longer stretch would contain
                // the same interbeds. With layers A 3, B 1, A 2, C 5, A 4 and a single interbed
                // limit of 2, the stretch ends at the second A, since C is too thick.
                if (!measure(c, sum))
                    break;
                kept = c;
                // Kept separately, as a failed attempt overwrites sum.
                keptSum = sum;
            }
        }
        if (acceptable && paket->IsPaketMinMaechtOK(keptSum)) {
            // Numbers the occurrence within its packet, then takes the interbeds and their details
            // into the head.
            head.StockNr = ++paket->ActStockNr;
            MergeInto(layers, 0, kept, true);
        } else {
            // Only the head loses its packet. The layers after it remain in the list and are tried
            // as heads of their own in the next passes.
            head.PaketID = 0;
        }
        // Exactly one layer leaves the front in each pass, accepted or not, so the loop comes to
        // an end.
        output.push_back(std::move(layers.front()));
        layers.erase(layers.begin());
    }
    // layers refers to the caller's list, so this assignment hands over the result.
    layers = std::move(output);

    // Storeys: only the listed occurrences keep their packet.
    for (const std::unique_ptr<TSVO_QMSchicht>& main : layers) {
        TSVO_QSSchicht& layer = *main->MSchicht;
        const TWClass_SVQ_Paket* paket = layer.PaketID != 0 ? FindPaket(layer.PaketID) : nullptr;
        const TWClass_IDList* storeys = paket ? paket->PaketStockwerk()->StockwerkList() : nullptr;
        // An empty storey list keeps all occurrences. The numbers were given before this filter
        // and are not renewed: with only 2 listed, the second occurrence stays and keeps its
        // number 2.
        if (storeys && storeys->Count() > 0 && !storeys->HasID(static_cast<uint32_t>(layer.StockNr)))
            layer.PaketID = 0;
    }
    // Occurrences that have just lost their packet join adjoining layers without one.
    RunMerge(layers, paketOf, true);

    const TWClass_TableStructure* structure = layerTable.ReadTableStructure();
    for (const std::unique_ptr<TSVO_QMSchicht>& main : layers) {
        TSVO_QSSchicht& layer = *main->MSchicht;
        const TWClass_SVQ_Paket* paket = layer.PaketID != 0 ? FindPaket(layer.PaketID) : nullptr;
        // Comes last, because only now does each occurrence hold all the details its expression
        // has to cover.
        if (paket && structure && !paket->PaketResult()->ResultExpression().isEmpty())
            CalcPaketExpression(layer, *structure, object, *paket);
    }
    return code;
}

// Opens the evaluation scope for the whole run, including the generalisation that
// CalcAbfolgeSchichten calculates first.
TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_INT_CalcAbfolgeSchichten(TWClass_BorlexObject& object, uint16_t abfolgeID,
                                                                    const TWClass_Table& layerTable, bool rangeCheck,
                                                                    bool autoRange, double rangeTop,
                                                                    double rangeBottom, TSVO_QSchichten& schichten)
{
    TSVQ_EvaluationScope scope(*this);
    return CalcAbfolgeSchichten(object, abfolgeID, layerTable, rangeCheck, autoRange, rangeTop, rangeBottom, schichten);
}

// First obtains the packet occurrences, then walks them from the top and tries the sequences at
// each one. The occurrences of a sequence become one layer with its FolgeID.
TSVQ_ClassError TWClass_SVQ_LayerQuery::CalcAbfolgeSchichten(TWClass_BorlexObject& object, uint16_t abfolgeID,
                                                            const TWClass_Table& layerTable, bool rangeCheck,
                                                            bool autoRange, double rangeTop, double rangeBottom,
                                                            TSVO_QSchichten& schichten)
{
    using namespace TWSVQLayerQueryPacketsDetail;
    if (!FindProfileType(abfolgeID))
        return TSVQ_ClassError::wlqce_opid;
    std::vector<uint16_t> folgenList;
    TSVQ_ClassError code;
    {
        // Also fills folgenList, which is declared outside the block because it is needed after
        // the temporary generalisation has gone.
        TTempOperation general(Execute()->Generalisations(), CreateTempAbfolgeGeneral(abfolgeID, folgenList));
        if (!general.Get())
            return TSVQ_ClassError::wlqce_opid;
        code = CalcGeneralSchichten(object, general.Get()->OperationID(), layerTable, rangeCheck, autoRange, rangeTop,
                                    rangeBottom, schichten);
    }
    if ((code != TSVQ_ClassError::wlqce_OK && code != TSVQ_ClassError::wlqce_calc) || schichten.Count() == 0)
        return code;

    TLayers& layers = schichten.Schichten;
    TLayers output;
    while (!layers.empty()) {
        TSVO_QSSchicht& head = *layers.front()->MSchicht;
        size_t taken = 0;
        if (head.PaketID != 0) {
            // The first sequence that passes all checks takes the head, so the order of the list
            // gives the priority.
            for (const uint16_t folgeID : folgenList) {
                TWClass_SVQ_Folge* folge = FindFolge(folgeID);
                if (!folge)
                    throw EBorlexError::CreateStr(u"IGECLFLGID"_s);
                const QList<uint32_t> entries = IDsOf(*folge->PaketList());
                const auto listed = [&entries](uint16_t paket) { return entries.contains(paket); };
                // Counts the layers matched so far and is at the same time the index of the next
                // one to compare.
                size_t r = 0;
                bool passes = !entries.isEmpty();
                for (qsizetype k = 0; passes && k < entries.size(); ++k) {
                    // An ID other than 0 must match exactly the next layer.
                    if (entries[k] != 0) {
                        if (r >= layers.size() || layers[r]->MSchicht->PaketID != entries[k])
                            passes = false;
                        else
                            ++r;
                        continue;
                    }
                    // A placeholder needs at least one remaining layer to look at, otherwise the
                    // sequence fails.
                    if (r >= layers.size()) {
                        passes = false;
                        continue;
                    }
                    // The placeholder may stand for nothing: entries 5, 0, 7 also match the layers
                    // 5, 7.
                    if (k + 1 < entries.size() && entries[k + 1] == layers[r]->MSchicht->PaketID)
                        continue;
                    // Otherwise it runs over the layers whose packet is not among the entries.
                    // With entries 5, 0, 7 and layers 5, 9, 7 it skips 9, and all three layers are
                    // taken.
                    while (r < layers.size() && !listed(layers[r]->MSchicht->PaketID))
                        ++r;
                }
                if (!passes || r == 0)
                    continue;
                const double top = head.HG;
                const double bottom = layers[r - 1]->MSchicht->LG;
                const TWClass_SVQ_FolgeDepth& depth = *folge->FolgeDepth();
                if (depth.TiefenCheck()) {
                    const auto within = [&depth](double d) { return depth.TiefeMin() <= d && d <= depth.TiefeMax(); };
                    const TSVQ_FolgenTiefe range = depth.TiefenBereich();
                    // qlf_begin tests only the top, qlf_end only the bottom, any other setting
                    // both. The limits themselves still count as inside.
                    if ((range != TSVQ_FolgenTiefe::qlf_end && !within(top)) ||
                        (range != TSVQ_FolgenTiefe::qlf_begin && !within(bottom)))
                        continue;
                }
                const TSVQ_GrundWasser water = folge->FolgeGroundWater()->GroundWater();
                // Touching the level is allowed in each case. With GW at 5, a sequence from 2 to 5
                // passes qlw_oben, one from 5 to 8 passes qlw_unten, and both pass qlw_zwischen.
                if ((water == TSVQ_GrundWasser::qlw_oben && bottom > GW) ||
                    (water == TSVQ_GrundWasser::qlw_unten && top < GW) ||
                    (water == TSVQ_GrundWasser::qlw_zwischen && (top > GW || bottom < GW)))
                    continue;
                head.FolgeID = folgeID;
                // Replaces the occurrence number of the packet with that of the sequence, which
                // the storey filter below compares.
                head.StockNr = ++folge->ActStockNr;
                taken = r;
                break;
            }
        }
        // With 0 or 1 layers taken there is nothing to merge. The details of the merged layers are
        // dropped here; only those of the head remain.
        if (taken > 1)
            MergeInto(layers, 0, taken - 1, false);
        output.push_back(std::move(layers.front()));
        layers.erase(layers.begin());
    }
    layers = std::move(output);
    for (const std::unique_ptr<TSVO_QMSchicht>& main : layers) {
        TSVO_QSSchicht& layer = *main->MSchicht;
        const TWClass_SVQ_Folge* folge = layer.FolgeID != 0 ? FindFolge(layer.FolgeID) : nullptr;
        const TWClass_IDList* storeys = folge ? folge->FolgeStockwerk()->StockwerkList() : nullptr;
        // As with packets, an empty list keeps everything and the numbers are not renewed after
        // the filter.
        if (storeys && storeys->Count() > 0 && !storeys->HasID(static_cast<uint32_t>(layer.StockNr)))
            layer.FolgeID = 0;
    }
    // Neighbouring layers outside any sequence become one.
    size_t i = 0;
    // The index stays in place after a merge, so a run of any length collapses into its first
    // layer. RunMerge would also join two adjoining occurrences of the same sequence, which stay
    // separate here. Writing the bound as i + 1 keeps it valid for an empty list.
    while (i + 1 < layers.size()) {
        if (layers[i]->MSchicht->FolgeID == 0 && layers[i + 1]->MSchicht->FolgeID == 0)
            MergeInto(layers, i, i + 1, false);
        else
            ++i;
    }
    return code;
}

// Replaces each macro of the packet's expression with a number aggregated from the layer's details
// and calculates the resulting formula. The outcome is written to the PaketExpr fields of the
// layer.
void TWClass_SVQ_LayerQuery::CalcPaketExpression(TSVO_QSSchicht& layer, const TWClass_TableStructure& structure,
                                                 TWClass_BorlexObject& object, const TWClass_SVQ_Paket& paket) const
{
    using namespace TWSVQLayerQueryPacketsDetail;
    layer.PaketExprValue = 0.0;
    // Set before the first return, so a packet without an expression reports an error rather than
    // a valid 0.
    layer.PaketExprError = true;
    QString text = paket.PaketResult()->ResultExpression();
    if (text.isEmpty())
        return;
    std::vector<const TSVO_WLQExecuteResult*> details;
    // Merged occurrences also carry the details of their interbeds, so only those with a layer of
    // this packet count. The pointers refer into GenDetails, which must not change while they are
    // in use.
    for (const std::unique_ptr<TSVO_WLQExeResult>& detail : layer.GenDetails)
        if (paket.LayerList()->HasID(detail->Result.MainID))
            details.push_back(&detail->Result);
    // The definitions may be missing; percent macros other than COUNT then find no values.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(ObjectTypeDesc()) : nullptr;
    const TWClass_FieldDefs& fields = *structure.FieldDefs();
    const int32_t toField = structure.GetDepthToFldNr();
    const double elevation = object.GENDATA_GetElevation();
    QStringList macros = paket.ExprParams;
    // Covers packets whose macros were not listed beforehand.
    if (macros.isEmpty())
        Ext_ListMacros(text, macros);
    for (const QString& macro : macros) {
        TMacroTokenParts parts;
        if (!Ext_ParseMacroToken(macro, parts))
            continue;
        const QString name = parts.Name.trimmed();
        std::vector<double> values;
        if (parts.IsPercent) {
            // The count is a single value, so it also stands for 0 details and is always inserted.
            if (name.compare(u"COUNT"_s, Qt::CaseInsensitive) == 0) {
                values.push_back(static_cast<double>(details.size()));
            } else {
                // With -1 no case below applies, so an unknown name leaves the values empty.
                int32_t kind = -1;
                for (qsizetype v = 0; vars && v < vars->Count(); ++v) {
                    const TWClass_ObjectTypeVar* var = vars->Var(v);
                    if (var && var->VarType() == 1 && var->Descriptor().compare(name, Qt::CaseInsensitive) == 0) {
                        kind = var->VarValueAsInteger();
                        break;
                    }
                }
                for (const TSVO_WLQExecuteResult* detail : details) {
                    switch (kind) {
                    case 2: values.push_back(detail->SLG - detail->SHG); break;
                    case 15: values.push_back(detail->SHG); break;
                    case 16: values.push_back(detail->SLG); break;
                    // Depths grow downwards, so subtracting them from the object's elevation gives
                    // heights: elevation 120 and SHG 3 give 117.
                    case 17: values.push_back(elevation - detail->SHG); break;
                    case 18: values.push_back(elevation - detail->SLG); break;
                    case 38: values.push_back(detail->ExprValue); break;
                    default: break;
                    }
                }
            }
        } else {
            const qsizetype field = fields.FindFieldIndex(name.toUpper());
            // Only numeric fields behind the depth-to field can be used in an expression.
            if (field > toField && fields.FieldDef(field)->Field_TypeC() == u'N') {
                // Details without a record are left out, so a mean divides by the number of values
                // really read.
                for (const TSVO_WLQExecuteResult* detail : details)
                    if (detail->PLayerRecord)
                        values.push_back(detail->PLayerRecord->GetValueReal(field));
            }
        }
        // Without values the macro stays in the text as it is, and CalculateFormulaValue decides
        // what becomes of it.
        if (values.empty())
            continue;
        // Replaces every place where the macro occurs, with a dot as the decimal sign. The values
        // 2 and 3 under MEAN insert 2.5.
        text = Ext_ReplaceAllText(text, macro, Ext_FloatToStrDot(Aggregate(parts.Unit, values)));
    }
    double value = 0.0;
    // The error flag is cleared only if the whole formula could be calculated.
    layer.PaketExprError = !CalculateFormulaValue(text, value);
    layer.PaketExprValue = value;
}
