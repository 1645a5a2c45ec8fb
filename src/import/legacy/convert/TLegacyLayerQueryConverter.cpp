#include "import/legacy/convert/TLegacyLayerQueryConverter.h"

#include "foundation/model/TW_IDList.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyQueries.h"
#include "import/legacy/TLegacyRead.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <functional>

namespace TLegacyLayerQueryConverterDetail {

// Every entry of class T of a legacy collection, in order.
template <class T> void ForEach(const TSVQ_ObjColl* collection, const std::function<void(const T&)>& work)
{
    for (int i = 0; collection && collection->Objekte && i < collection->Objekte->Count(); ++i)
        if (const T* item = collection->Objekte->AtAs<T>(i))
            work(*item);
}

void SetIDs(TWClass_IDList* list, const QString& text)
{
    // "3, 5": the parts are trimmed; what is no id is left out, as the old program read it.
    if (list)
        list->SetSeparatedIDs(text, u',', false, true);
}

void SetSearchDef(TWClass_SVQ_SearchDef* target, const TSVQ_SearchDef* legacy)
{
    if (!target || !legacy)
        return;
    target->SetSingleDef(legacy->SingleDef);
    target->SetSingleQuant(legacy->SingleQuant);
    target->SetSingleFZ(legacy->SingleFZ);
    target->Prepare();
}

void SetSign(TW_Borlex* sign, const QString& signDesc, int16_t index, uint32_t color, uint32_t backColor)
{
    if (sign)
        IBorlexSignLibraries::Current().SetVectorSign(*sign, signDesc, static_cast<uint16_t>(index), color,
                                                      backColor);
}

void SetResult(TWClass_SVQ_ResultParams* result, uint32_t guid, const QString& expression)
{
    if (!result)
        return;
    result->SetResultGUID(guid);
    result->SetResultExpression(expression);
}

void AddOperations(const TSVQ_ObjColl* legacy, TW_Borlex& collection)
{
    ForEach<TSVQ_IDSammlung>(legacy, [&collection](const TSVQ_IDSammlung& item) {
        auto* operation = collection.AddClassToCollection<TWClass_SVQ_Operation>();
        operation->SetOperationID(item.ObjID);
        operation->SetOperationName(item.ObjName);
        SetIDs(operation->IDs(), item.IDList);
    });
}

void Convert(const TSVQ_Classification& legacy, TWClass_SVQ_LayerQuery& query)
{
    query.SetObjectTypeDesc(legacy.Descriptor);
    query.SetSignDesc(legacy.SignDesc);
    query.SetModifyTimeStamp(legacy.ModiTimeStamp);
    TWClass_SVQ_Definitions& definitions = *query.Definitions();
    const QString signDesc = legacy.SignDesc;

    ForEach<TSVQ_Clausel>(legacy.CLClausels.get(), [&definitions](const TSVQ_Clausel& item) {
        auto* clausel = definitions.Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselID(item.ObjID);
        clausel->SetClauselName(item.ObjName);
        clausel->SetClauselField(item.ClauselField);
        SetSearchDef(clausel->ClauselDef(), item.ClauselDef.get());
        clausel->ClauselTreePos()->SetClauselTreePosition(static_cast<TSVQ_CodePosTree>(item.ClauselTree));
        TWClass_SVQ_ClauselTransition& transition = *clausel->ClauselTransition();
        transition.SetClauselTransition(static_cast<TSVQ_CodePosMain>(item.ClauselMain));
        transition.SetAllowTransition(item.ClauselMainUeb);
        transition.SetAllowSequence(item.ClauselMainAuf);
        SetSearchDef(transition.ClauselMainMust(), item.ClauselMainMust.get());
        transition.SetClauselMainOE(static_cast<TSVQ_CodePosOnlyExcl>(item.ClauselMainOE));
        SetSearchDef(transition.ClauselMainOEDef(), item.ClauselMainOEDef.get());
        TWClass_SVQ_ClauselAttributes& attributes = *clausel->ClauselAttributes();
        attributes.SetClauselAttributes(static_cast<TSVQ_CodePosAttr>(item.ClauselAttr));
        SetSearchDef(attributes.ClauselAttrMust(), item.ClauselAttrMust.get());
        attributes.SetClauselAttrOE(static_cast<TSVQ_CodePosOnlyExcl>(item.ClauselAttrOE));
        SetSearchDef(attributes.ClauselAttrOEDef(), item.ClauselAttrOEDef.get());
    });

    ForEach<TSVQ_Layer>(legacy.CLLayers.get(), [&definitions, &signDesc](const TSVQ_Layer& item) {
        auto* layer = definitions.Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerID(item.ObjID);
        layer->SetLayerName(item.ObjName);
        layer->SetLayerDef(item.LayerDef);
        TWClass_SVQ_LayerSearch& search = *layer->LayerSearch();
        search.SetLayerSearch(static_cast<TSVQ_LayerSearch>(item.LayerSearch));
        search.SetLayerSub(static_cast<TSVQ_LayerSub>(item.LayerSub));
        SetIDs(search.LayerSubMust(), item.LayerSubMust);
        search.SetLayerSubOE(static_cast<TSVQ_LayerSubOnlyExcl>(item.LayerSubOE));
        SetIDs(search.LayerSubOEDef(), item.LayerSubOEDef);
        layer->LayerGroundWater()->SetGroundWater(static_cast<TSVQ_GrundWasser>(item.LayerWasser));
        SetSign(layer->LayerSign(), signDesc, item.LayerSignIdx, item.LayerSignCol, item.LayerSignBCol);
        SetResult(layer->LayerResult(), item.LayerGUID, item.LayerExpr);
    });

    ForEach<TSVQ_Paket>(legacy.CLPakete.get(), [&definitions, &signDesc](const TSVQ_Paket& item) {
        auto* paket = definitions.Pakete()->AddClassToCollection<TWClass_SVQ_Paket>();
        paket->SetPaketID(item.ObjID);
        paket->SetPaketName(item.ObjName);
        SetIDs(paket->LayerList(), item.LayerList);
        TWClass_SVQ_PaketThickness& thickness = *paket->PaketThickness();
        thickness.SetLegeMaechtFest(item.LegeMaechtFest);
        thickness.SetMaechtIncZw(item.MaechtIncZw);
        thickness.SetMinMaecht(item.MinMaecht);
        thickness.SetMaxMaecht(item.MaxMaecht);
        TWClass_SVQ_PaketGeneral& general = *paket->PaketGeneral();
        general.SetUseMaechtEinzel(item.UseMaechtEinzel);
        general.SetMaechtEinzel(item.MaechtEinzel);
        general.SetUseMaechtSumme(item.UseMaechtSumme);
        general.SetMaechtSumme(item.MaechtSumme);
        general.SetUseAnzahlEinzel(item.UseAnzahlEinzel);
        general.SetAnzahlEinzel(item.AnzahlEinzel);
        SetIDs(paket->PaketStockwerk()->StockwerkList(), item.StockNrList);
        SetSign(paket->PaketSign(), signDesc, item.PaketSignIdx, item.PaketSignCol, item.PaketSignBCol);
        SetResult(paket->PaketResult(), item.PaketGUID, item.PaketExpr);
    });

    ForEach<TSVQ_Folge>(legacy.CLFolgen.get(), [&definitions, &signDesc](const TSVQ_Folge& item) {
        auto* folge = definitions.Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
        folge->SetFolgeID(item.ObjID);
        folge->SetFolgeName(item.ObjName);
        SetIDs(folge->PaketList(), item.FolgeDef);
        TWClass_SVQ_FolgeDepth& depth = *folge->FolgeDepth();
        depth.SetTiefenCheck(item.TiefenCheck);
        depth.SetTiefeMin(item.TiefeMin);
        depth.SetTiefeMax(item.TiefeMax);
        depth.SetTiefenBereich(static_cast<TSVQ_FolgenTiefe>(item.TiefenBereich));
        folge->FolgeGroundWater()->SetGroundWater(static_cast<TSVQ_GrundWasser>(item.FolgeWasser));
        SetIDs(folge->FolgeStockwerk()->StockwerkList(), item.StockNrList);
        SetSign(folge->FolgeSign(), signDesc, item.FolgeSignIdx, item.FolgeSignCol, item.FolgeSignBCol);
        SetResult(folge->FolgeResult(), item.FolgeGUID, QString());
    });

    TWClass_SVQ_Execute& execute = *query.Execute();
    AddOperations(legacy.CLKlassen.get(), *execute.Classifications());
    AddOperations(legacy.CLGenerals.get(), *execute.Generalisations());
    AddOperations(legacy.CLAbfolgen.get(), *execute.ProfileTypes());
    ForEach<TSVQ_Calculation>(legacy.CLCalculations.get(), [&execute](const TSVQ_Calculation& item) {
        auto* calculation = execute.Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
        calculation->SetCalculationID(item.ObjID);
        calculation->SetCalculationName(item.ObjName);
        calculation->SetCalculationBasis(static_cast<TSVQ_CalcBasis>(item.CalcBasis));
        calculation->SetBasisID(item.BasisID);
        calculation->SetGeneralID(item.GeneralID);
        calculation->SetExpression(item.Formel);
    });
}

} // namespace TLegacyLayerQueryConverterDetail

void ConvertLegacyLayerQuery(TSObject& root, TW_Borlex& target)
{
    const auto* legacy = LegacyCastOrBad<TSVQ_Classification>(root);
    auto* query = LegacyCastOrBad<TWClass_SVQ_LayerQuery>(target);
    auto built = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    TLegacyLayerQueryConverterDetail::Convert(*legacy, *built);
    query->AssignClass(built.get());
}
