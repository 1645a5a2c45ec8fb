// A layer query gives the pictures of a layer column: each evaluated layer with the signs of the
// classes, packet, sequence or geothermal value it was given.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TConsistencyRef.h"
#include "logdata/TSVO_LayerPics.h"
#include "objects/IBorlexObjectGroundDescriptions.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_RangeLegendItems.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWSVQLayerQuerySignsDetail {

// Appends one main sign with the share 1 while fewer than four exist.
void AddOneStyle(TLayerSign& sign, int32_t signIndex, uint32_t signColor, uint32_t backColor)
{
    if (sign.MainSignsC >= 4)
        return;
    TCodeSignRef& ref = sign.MainSigns[static_cast<size_t>(sign.MainSignsC++)];
    ref.Index = signIndex;
    ref.Quantity = 1;
    ref.SignColor = signColor;
    ref.BackColor = backColor;
}

// The first main sign of a fill in its colours.
void AddStyleOf(TLayerSign& sign, const TW_Borlex* fill)
{
    TDrawSign drawSign;
    if (!fill || !IBorlexSignLibraries::Current().GetDrawSign(*fill, drawSign))
        return;
    AddOneStyle(sign, drawSign.MainSign[0].Index, drawSign.SignColor, drawSign.BackColor);
}

// The shares by the number of signs: 2 → 3, 3; 3 → 3, 4, 4; 4 → 4, 4, 4, 4.
void MakeResultSign(TLayerSign& sign)
{
    static constexpr uint8_t shares[5][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {3, 3, 0, 0}, {3, 4, 4, 0}, {4, 4, 4, 4}};
    const int count = std::clamp(sign.MainSignsC, 0, 4);
    for (int i = 0; i < count; ++i)
        sign.MainSigns[static_cast<size_t>(i)].Quantity = shares[count][i];
}

void AppendEntry(TWClass_Record& record, qsizetype index, const QString& text)
{
    const QString old = record.GetValue(index);
    record.SetValue(index, old.isEmpty() ? text : old + u"; "_s + text);
}

// The depths and elevations of a packet, sequence or geothermal picture (fields 3 to 7).
void SetDepths(TWClass_Record& record, const TSVO_QSSchicht& layer, double elevation)
{
    record.SetValue(3, Ext_FloatToStrFixedDot(layer.HG, 2));
    record.SetValue(4, Ext_FloatToStrFixedDot(layer.LG, 2));
    record.SetValue(5, Ext_FloatToStrFixedDot(elevation - layer.HG, 2));
    record.SetValue(6, Ext_FloatToStrFixedDot(elevation - layer.LG, 2));
    record.SetValue(7, Ext_FloatToStrFixedDot(layer.LG - layer.HG, 2));
}

} // namespace TWSVQLayerQuerySignsDetail

void TWClass_SVQ_LayerQuery::ClassSignOf(const TSVO_QSSchicht& layer, TLayerSign& sign, TWClass_Record& record) const
{
    using namespace TWSVQLayerQuerySignsDetail;
    // The ids, names and, for a single class, its value.
    int32_t count = 0;
    double value = 0.0;
    for (const TSVQ_CalculatedSingleLayer& entry : layer.CalcLay.CalculatedLayers) {
        const TWClass_SVQ_Layer* definition = entry.LayerTrue ? FindLayer(entry.LayerID) : nullptr;
        if (!definition)
            continue;
        AddStyleOf(sign, definition->LayerSign());
        AppendEntry(record, 0, QString::number(entry.LayerID));
        AppendEntry(record, 1, definition->LayerName());
        value = entry.ExprValue;
        ++count;
    }
    if (count == 1)
        record.SetValue(2, Ext_FloatToStrFixedDot(value, 4));
    // A layer of a ground description keeps its classes in the description.
    if (layer.PLayerRecord && layer.PLayerRecord->BorlexTag)
        IBorlexObjectGroundDescriptions::Current().SetLayerQueryTexts(*layer.PLayerRecord, record.GetValue(0),
                                                                      record.GetValue(1), record.GetValue(2));
}

TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_CalcClassificationSign(
    TWClass_BorlexObject& object, TSVQ_Operation opType, const TWClass_Table& layerTable, bool autoRange,
    double rangeTop, double rangeBottom, uint16_t operationID, TWClass_LogLayerQueryGeothermic* geothermicOptions,
    const TWClass_InputPropertiesValues* values, TSVO_LayerPics& pictures)
{
    using namespace TWSVQLayerQuerySignsDetail;
    TSVO_QSchichten layers;
    TSVQ_ClassError code = TSVQ_ClassError::wlqce_opid;
    switch (opType) {
    case TSVQ_Operation::wlqo_class:
        code = SVQ_INT_CalcClassificationSchichten(object, operationID, layerTable, nullptr, true, autoRange,
                                                   rangeTop, rangeBottom, layers);
        break;
    case TSVQ_Operation::wlqo_general:
        code = SVQ_INT_CalcGeneralSchichten(object, operationID, layerTable, true, autoRange, rangeTop, rangeBottom,
                                            layers);
        break;
    case TSVQ_Operation::wlqo_abfolge:
        code = SVQ_INT_CalcAbfolgeSchichten(object, operationID, layerTable, true, autoRange, rangeTop, rangeBottom,
                                            layers);
        break;
    case TSVQ_Operation::wlqo_geothermic: {
        std::unique_ptr<TWClass_LogLayerQueryGeothermic> fresh;
        if (!geothermicOptions) {
            fresh = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
            geothermicOptions = fresh.get();
        }
        code = SVQ_INT_CalcGeothermicSchichten(object, operationID, layerTable, nullptr, true, autoRange, rangeTop,
                                               rangeBottom, *geothermicOptions, values, layers);
        break;
    }
    case TSVQ_Operation::wlqo_calculation:
        break;
    }
    if (code != TSVQ_ClassError::wlqce_OK)
        return code;
    const double elevation = object.GENDATA_GetElevation();
    const TWClass_SVQ_Geothermic* geothermic =
        opType == TSVQ_Operation::wlqo_geothermic ? FindGeothermic(operationID) : nullptr;
    for (qsizetype i = 0; i < layers.Count(); ++i) {
        const TSVO_QSSchicht& layer = *layers.Item(i)->MSchicht;
        TLayerSign sign;
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        switch (opType) {
        case TSVQ_Operation::wlqo_class: {
            ClassSignOf(layer, sign, *record);
            // The sub-layers' descriptions get their own classes; they draw no picture.
            for (const std::unique_ptr<TSVO_QSSchicht>& sub : layers.Item(i)->SubSchichten) {
                TLayerSign subSign;
                auto subRecord = TW_Borlex::CreateRoot<TWClass_Record>();
                ClassSignOf(*sub, subSign, *subRecord);
            }
            break;
        }
        case TSVQ_Operation::wlqo_general:
            SetDepths(*record, layer, elevation);
            if (const TWClass_SVQ_Paket* paket = layer.PaketID != 0 ? FindPaket(layer.PaketID) : nullptr) {
                AddStyleOf(sign, paket->PaketSign());
                record->SetValue(0, QString::number(layer.PaketID));
                record->SetValue(1, paket->PaketName());
                record->SetValue(2, Ext_FloatToStrFixedDot(layer.PaketExprValue, 4));
            }
            break;
        case TSVQ_Operation::wlqo_abfolge:
            SetDepths(*record, layer, elevation);
            if (const TWClass_SVQ_Folge* folge = layer.FolgeID != 0 ? FindFolge(layer.FolgeID) : nullptr) {
                AddStyleOf(sign, folge->FolgeSign());
                record->SetValue(0, QString::number(layer.FolgeID));
                record->SetValue(1, folge->FolgeName());
            }
            break;
        default:
            SetDepths(*record, layer, elevation);
            record->SetValue(2, Ext_FloatToStrFixedDot(layer.GeothermicValueText, 4));
            if (!layer.GeothermicValueError && geothermic)
                AddStyleOf(sign, geothermic->Legend()->FindLegendSign(layer.GeothermicValue));
            break;
        }
        MakeResultSign(sign);
        TConsistencyRefs konsistenz;
        InitConsistencyRefs(konsistenz);
        auto* picture = new TSVO_LayerPic(sign, konsistenz, layer.RangeHG, layer.RangeLG);
        picture->LayerRecord = layer.PLayerRecord;
        picture->WLQParams = std::move(record);
        pictures.Insert(picture);
    }
    return code;
}
