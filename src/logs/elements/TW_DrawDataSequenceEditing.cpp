// The measured-curve element in the quick view (a range configuration sets the value range of its
// master axis or of the own axis of one series) and the lists its property pages offer.

#include "logs/elements/TW_DrawDataSequence.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "logs/elements/TLogMoveFeedback.h"
#include "graphics/elements/hooks/IBorlexElementReferences.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_Selector.h"

namespace TWDrawDataSequenceEditingDetail {

constexpr uint16_t TextNone = 1326;
constexpr uint16_t TextNotLinked = 2715;
constexpr uint16_t DataSeqSerieClassNumber = 131;

} // namespace TWDrawDataSequenceEditingDetail

TWClass_BorlexObject* TWClass_DrawDataSequence::EditedParameterObject(const TW_Borlex* source) const
{
    using namespace TWDrawDataSequenceEditingDetail;
    const auto* serie =
        source ? dynamic_cast<const TWClass_DataSeqSerie*>(source->GetParentClass(DataSeqSerieClassNumber)) : nullptr;
    int32_t index = 0;
    if (serie && !serie->ShowAllMFrameObjects() && serie->MFrameObjIndex() > 0)
        index = serie->MFrameObjIndex() - 1;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(index);
    return loaded ? loaded->LoadedObject() : nullptr;
}

void TWClass_DrawDataSequence::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    using namespace TWDrawDataSequenceEditingDetail;
    if (!dynamic_cast<TWClass_DataSeqParam*>(source)) {
        TWClass_GraphicElementar::TabList_AddListItems(source, propId, list);
        return;
    }
    list.append(LocalizedString(TextNone) + QStringLiteral(" [1]"));
    DATA_AddQueryDataSources(list);
}

bool TWClass_DrawDataSequence::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                                  TWClass_BorlexTree* tree)
{
    using namespace TWDrawDataSequenceEditingDetail;
    infoHint = LocalizedString(TextNotLinked);
    const auto* param = dynamic_cast<TWClass_DataSeqParam*>(source);
    const TWClass_BorlexObject* object = EditedParameterObject(source);
    if (!tree || !object)
        return true;
    // A parameter read from a query, and the selectors of its series, offer the structures of the
    // query's template.
    const auto* serie =
        source ? dynamic_cast<const TWClass_DataSeqSerie*>(source->GetParentClass(DataSeqSerieClassNumber)) : nullptr;
    const TWClass_DataSeqParam* queryParam = param ? param : (serie ? serie->ParamDef() : nullptr);
    const bool fromQuery = queryParam && queryParam->DataSequenceSource(queryParam->ParamName()) ==
                                             TSV_DataSequenceSource::dsqsource_Query;
    if (fromQuery && (param || dynamic_cast<const TWClass_Selector*>(source))) {
        AddDataSourceQueryParams(queryParam->QueryName(), *tree);
        return true;
    }
    if (!param || propId == TWClass_DataSeqParam::PropDepthFieldName)
        return true;
    object->DATASEQ_BuildParameters(*tree, nullptr, INFO_UnitSystem(), {});
    QString investigationType;
    object->DATASEQ_BuildSampleParameters(*tree, nullptr, investigationType);
    return true;
}

TWClass_GraphicElementar* TWClass_DrawDataSequence::QView_IAmQVClassHandler(TW_Borlex* config)
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_ValueAxis* axis = parameters ? parameters->ParameterAchse() : nullptr;
    return axis && axis->AllowQuickConfig() && dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config) ? this
                                                                                                        : nullptr;
}

void TWClass_DrawDataSequence::QView_AddElementReferences(TW_Borlex* config, const TWL_OTypes& elementTypes,
                                                          TW_Borlex* references)
{
    auto* list = dynamic_cast<IBorlexElementReferences*>(references);
    const uint16_t kind = Basic() ? Basic()->Ident() : uint16_t(0);
    if (!list || kind >= elementTypes.size() || !elementTypes.test(kind) || !ElementInVisibleLayer() ||
        !QView_IAmQVClassHandler(config))
        return;
    const TWClass_DataSeq* parameters = SOParams();
    if (parameters->ParameterAchse()->UseMasterSkala()) {
        list->AddElementReference(GetUserClassName(), this, nullptr);
        return;
    }
    TWClass_DataSeqSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        TWClass_DataSeqSerie* serie = series->Serie(i);
        if (serie && serie->DrawSeparateParamAxis())
            list->AddElementReference(GetUserClassName() + QStringLiteral(" - ") + serie->GetUserClassName(), this,
                                      serie);
    }
}

TWClass_ValueAxisParams* TWClass_DrawDataSequence::QView_RangeAxisParams(TW_Borlex* config) const
{
    const auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    const TWClass_QVC_ElementReference* reference = range ? range->QVC_ElementReference() : nullptr;
    const TWClass_DataSeq* parameters = SOParams();
    if (!reference || reference->ElementarReference != this || !parameters || !parameters->ParameterAchse())
        return nullptr;
    TWClass_ValueAxisParams* master = parameters->ParameterAchse()->Skala();
    if (!reference->DetailReference)
        return master;
    const TWClass_DataSeqSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i)
        if (series->Serie(i) == reference->DetailReference)
            return series->Serie(i)->ParamAxisSerie();
    return master;
}

bool TWClass_DrawDataSequence::QView_PrepareConfigClass(TW_Borlex* config)
{
    auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    const TWClass_ValueAxisParams* axis = QView_RangeAxisParams(config);
    if (!range || !axis)
        return false;
    range->SetUserFrom(axis->UserVon());
    range->SetUserTo(axis->UserBis());
    return true;
}

void TWClass_DrawDataSequence::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    const auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    TWClass_ValueAxisParams* axis = QView_RangeAxisParams(config);
    if (!range || !axis)
        return;
    axis->SetUserRange(true);
    axis->SetUserVon(range->UserFrom());
    axis->SetUserBis(range->UserTo());
    ParamAxisChange();
    CalcDrawDC();
}

// --- Feedback while the element is moved ----------------------------------------------------------

void TWClass_DrawDataSequence::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    if (TWClass_GraphicPage* page = GetGraphicPage(); page && Basic())
        ShiftLogPositionPoint(*page, Basic()->BasePX(), Basic()->BasePY());
}

void TWClass_DrawDataSequence::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                        int32_t actCorner, int32_t byX, int32_t byY)
{
    // The inner box from the start of the series to the right edge, over the full height.
    if (const TWClass_GraphicBasic* basic = Basic(); basic && actCorner == 0)
        DrawLogMoveFeedback(
            faksDC, faxMode, world, ExtR,
            TWRect{basic->BeginPX(), ExtR.Top, Ext_AddSaturated32(basic->XPos(), basic->XWide()), ExtR.Bottom}, byX,
            byY);
    else
        TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
}

void TWClass_DrawDataSequence::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    // The origin lies BasePX, BasePY before the point (PosPoint2XY); the inner box starts there.
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (const TWClass_GraphicBasic* basic = Basic(); page && basic)
        DrawLogPositionFeedback(faksDC, world, page->ObjPosPoint, basic->BasePX(), basic->BasePY(),
                                [basic](const TWRect& outer) {
                                    return TWRect{Ext_AddSaturated32(outer.Left, basic->BasePX()),
                                                  Ext_AddSaturated32(outer.Top, basic->BasePY()), outer.Right,
                                                  outer.Bottom};
                                });
}
