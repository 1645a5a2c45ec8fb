// Operations around a location object's layer tables that concern no single layer: the DIN 4022
// sheet test, the one-layer preview of the layout editor, the AGS lines of ground descriptions and
// search and replace in a table field.
#include "objects/TW_BorlexObject.h"

#include "objects/IBorlexObjectGroundDescriptions.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

namespace TWBorlexObjectLayerListsDetail {

// The longest line of the AGS 3.1 form.
constexpr qsizetype AGS31LineLimit = 240;
// The longest piece of a sub-layer description on one DETL line of the 3.1 form.
constexpr qsizetype AGS31DetailPiece = 190;

QString Quoted(const QString& value)
{
    QString text = value;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

QString Line(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(Quoted(field));
    return quoted.join(u',');
}

QString Number(double value)
{
    return Ext_FloatToStrFixedDot(value, 2);
}

// Adds one value to the last line of the 3.1 form: as much as fits while `following` fields still
// fit behind it; the rest on "<CONT>" lines after `preceding` empty fields.
void AppendAGS31Value(QStringList& lines, const QString& value, int preceding, int following)
{
    if (value.isEmpty()) {
        lines.last() += u",\"\""_s;
        return;
    }
    QString rest = value;
    for (;;) {
        QString& line = lines.last();
        const qsizetype budget = AGS31LineLimit - 3 - line.size() - 3 * following;
        qsizetype take = std::max<qsizetype>(1, std::min(rest.size(), budget));
        // A doubled quote counts twice.
        while (take > 1 && Quoted(rest.left(take)).size() - 2 > budget)
            --take;
        // The pieces keep their blanks, so that a reader joins the text back unchanged.
        line += u',' + Quoted(rest.left(take));
        rest = rest.mid(take);
        if (rest.isEmpty())
            return;
        for (int i = 0; i < following; ++i)
            line += u",\"\""_s;
        QStringList continuation{u"<CONT>"_s};
        for (int i = 0; i < preceding; ++i)
            continuation.append(QString());
        lines.append(Line(continuation));
    }
}

} // namespace TWBorlexObjectLayerListsDetail

bool TWClass_BorlexObject::LAYERS_IsDINFormularTabDesc(const QString& desc) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(desc);
    return structure && structure->Description() && structure->Description()->CanPrintDIN4022();
}

void TWClass_BorlexObject::LAYERS_LayerPreview_Change(const TWClass_BorlexObject& sourceObject,
                                                      const QString& dataTableDescriptor,
                                                      const QString& drawTableDescriptor, int32_t recordIndex,
                                                      double layerHeight)
{
    DataTables()->FreeAll();
    const TWClass_Table* source = sourceObject.TABLES_FindTable(dataTableDescriptor);
    const TWClass_TableStructure* structure = TABLES_ReadStructure(dataTableDescriptor);
    TWClass_Table* draw = TABLES_TableNeeded(drawTableDescriptor);
    if (!source || !structure || !draw || !source->TableStructure())
        return;
    while (draw->RecordCount() > 0)
        draw->DeleteRecord(draw->RecordCount() - 1);
    // Ground descriptions are class data, which the preview does not carry yet.
    if (structure->Description() && structure->Description()->IsClassData())
        return;
    const TWClass_TableStructure& sourceStructure = *source->TableStructure();
    const TWClass_Record* layer = source->FindTypeDependedRecord(recordIndex);
    const int32_t toField = sourceStructure.GetDepthToFldNr();
    if (!layer || toField < 0)
        return;
    TWClass_Record* copy = draw->AddRecord(layer);
    copy->SetValue(toField, Ext_FloatToStrFixedDot(layerHeight, 2));
    copy->SetRecordState(trst_update);

    const int32_t idField = sourceStructure.GetDepthLayerIDFld();
    const int32_t counterField = sourceStructure.GetDepthLayerCntFld();
    const int32_t fromField = sourceStructure.GetDepthFromFldNr();
    if (!sourceStructure.Description() || !sourceStructure.Description()->LayerHasComponents() ||
        idField < 0 || counterField < 0)
        return;
    double top = 0.0;
    double bottom = 0.0;
    const int32_t layerID = layer->GetValueInt(idField);
    sourceObject.LAYERS_GetMainFromTo(*source, layerID, QString(), top, bottom);
    QList<TWClass_Record*> components;
    if (!(bottom > top) ||
        LAYERS_GetLayerComponents(*source, idField, layerID, counterField, components) == 0)
        return;
    const auto scaled = [&](const QString& depth) {
        return Ext_FloatToStrDot((Ext_StrToFloatOrZero(depth) - top) * layerHeight / (bottom - top));
    };
    for (const TWClass_Record* component : components) {
        TWClass_Record* part = draw->AddRecord(component);
        for (const int32_t field : {fromField, toField}) {
            if (field >= 0 && !part->GetValueEmpty(field))
                part->SetValue(field, scaled(part->GetValue(field)));
        }
        part->SetRecordState(trst_update);
    }
}

QString TWClass_BorlexObject::LAYERS_ToAGS(QStringList& geolList, QStringList& detlList, QStringList& abbrList,
                                           bool ags31, const QString& descriptionTypeDesc)
{
    // The descriptor of the ground-description table, optionally followed by ":" and the
    // description type.
    const QString descriptor = descriptionTypeDesc.section(u':', 0, 0);
    const QString macro = descriptionTypeDesc.contains(u':') ? descriptionTypeDesc.section(u':', 1) : QString();
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    const TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    if (!classData)
        return QString();
    std::vector<TAGSLayer> layers;
    IBorlexObjectGroundDescriptions::Current().Layers(*classData, macro, layers);
    if (layers.empty())
        return QString();
    // The legend numbers come from the legend classification; its failure is reported and the
    // layers are written without them.
    QString legendError;
    try {
        SVQ_GroundDescriptionCreateAGSLegend(descriptionTypeDesc, legendError);
    } catch (const EBorlexError& error) {
        legendError = error.Message();
    }
    LAYERS_AGSLines(GENDATA_GetLongName(), layers, ags31, geolList, detlList, abbrList);
    return legendError;
}

void TWClass_BorlexObject::LAYERS_AGSLines(const QString& holeKey, const std::vector<TAGSLayer>& layers,
                                           bool ags31, QStringList& geolList, QStringList& detlList,
                                           QStringList& abbrList)
{
    using namespace TWBorlexObjectLayerListsDetail;
    for (const TAGSLayer& layer : layers) {
        const QString rawCode = layer.BGSCode.toUpper();
        // The code text keeps its case in the layer's line; the abbreviation entries write it in
        // capitals.
        const QString codeText = layer.BGSText;
        const QString plainCode = layer.BGSText.toUpper();
        if (ags31) {
            geolList.append(Line({holeKey, Number(layer.Top), Number(layer.Bottom)}));
            AppendAGS31Value(geolList, layer.Description, 2, 4);
            AppendAGS31Value(geolList, layer.LegendNumber, 3, 3);
            AppendAGS31Value(geolList, rawCode, 4, 2);
            AppendAGS31Value(geolList, QString(), 5, 1);
            AppendAGS31Value(geolList, layer.GroundUnit, 6, 0);
            if (!layer.LegendNumber.isEmpty()) {
                abbrList.append(Line({u"GEOL_LEG"_s, layer.LegendNumber, layer.LegendName}));
                abbrList.append(Line({u"GEOL_GEOL"_s, rawCode, plainCode}));
            }
        } else {
            geolList.append(
                Line({u"DATA"_s, holeKey, Number(layer.Top), Number(layer.Bottom), layer.Description,
                      layer.LegendNumber, QString(), QString(), layer.GroundUnit, rawCode, codeText}));
            if (!layer.LegendNumber.isEmpty()) {
                abbrList.append(Line({u"DATA"_s, u"GEOL_LEG"_s, layer.LegendNumber, layer.LegendName}));
                abbrList.append(Line({u"DATA"_s, u"GEOL_BGS"_s, rawCode, plainCode}));
            }
        }
        for (const TAGSLayer::TSub& sub : layer.SubLayers) {
            const QString top = sub.TopDefined ? Number(sub.Top) : QString();
            const QString bottom = sub.BottomDefined ? Number(sub.Bottom) : QString();
            if (!ags31) {
                detlList.append(Line({u"DATA"_s, holeKey, top, bottom, sub.Description}));
                continue;
            }
            detlList.append(Line({holeKey, top, bottom, sub.Description.left(AGS31DetailPiece)}));
            for (qsizetype at = AGS31DetailPiece; at < sub.Description.size(); at += AGS31DetailPiece)
                detlList.append(
                    Line({u"<CONT>"_s, QString(), QString(), sub.Description.mid(at, AGS31DetailPiece)}));
        }
    }
}

int32_t TWClass_BorlexObject::TABLES_SearchAndReplace(const QString& tabDesc, const QString& fieldName,
                                                      const QString& toSearch, const QString& toReplace,
                                                      bool& wasReadOnly, bool withWildCard)
{
    wasReadOnly = false;
    TWClass_Table* table = TABLES_FindTable(tabDesc);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || !structure->Description())
        return 0;
    const qsizetype field = structure->FieldDefs()->FindFieldIndex(fieldName);
    const TWClass_FieldDef* definition = field >= 0 ? structure->FieldDefs()->FieldDef(field) : nullptr;
    if (!structure->Description()->AllowEdit() || (definition && definition->IsReadOnly())) {
        wasReadOnly = true;
        return 0;
    }
    // Ground descriptions replace in their boreholes.
    if (structure->Description()->IsClassData()) {
        TW_Borlex* classData = table->TableClassData();
        return classData ? IBorlexObjectGroundDescriptions::Current().SearchAndReplace(*classData, fieldName,
                                                                                      toSearch, toReplace)
                         : 0;
    }
    if (!definition)
        return 0;
    const bool generalData = structure->Description()->Tab_Type() == 1;
    int32_t count = 0;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        TWClass_Record* record = table->GetRecord(i);
        const QString stored = record->GetValue(field);
        QString value = stored;
        if (withWildCard && value.isEmpty() && (toSearch == u"*"_s || toSearch == u"* *"_s))
            value = toSearch;
        if (value.isEmpty())
            continue;
        if (generalData)
            TABLES_CheckSetLocRegUpdate(fieldName);
        QString replaced;
        if (withWildCard && Ext_MatchesWildcard(value, toSearch, false))
            replaced = toReplace;
        else if (!TABLES_ReplaceCodes(*structure, field, value, toSearch, toReplace, replaced))
            continue;
        if (replaced == stored)
            continue;
        record->SetValue(field, replaced);
        record->SetRecordState(trst_update);
        ++count;
    }
    return count;
}
