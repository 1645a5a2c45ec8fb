// The layer texts of the text column: the default macro of a layer table and the expansion of a
// macro over the layers, with the sub-layer segments between two "§" expanded once per component.
#include "objects/TW_BorlexObject.h"

#include "foundation/text/Ext_Strings.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/TMacroExpansionMemo.h"
#include "objects/BorlexObjectLayers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace BorlexObjectLayers;

namespace TWBorlexObjectLayerMacrosDetail {

constexpr QChar SegmentMark = QChar(0x00A7);

QChar SourceLetter(TWB_WhatText whatText)
{
    switch (whatText) {
    case TWB_WhatText::DIN:
        return u'R';
    case TWB_WhatText::SEP:
        return u'C';
    default:
        return u'T';
    }
}

// One token per field from the depth-to field on: the depth without prefix, the next field after
// a blank, the others after a comma.
QString GeneratedLayerMacro(const TWClass_TableStructure& structure, TWB_WhatText whatText)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    const int32_t depthTo = structure.GetDepthToFldNr();
    if (!fields || depthTo < 0)
        return QString();
    QString macro;
    for (qsizetype i = depthTo; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || Ext_SameTextAZ(field->Field_Name(), u"BORLEXGUID"_s))
            continue;
        const QString prefix = i == depthTo ? QString() : (i == depthTo + 1 ? u"[ ]"_s : u"[, ]"_s);
        QString suffix = field->IsDicField() ? QString(u'@') + SourceLetter(whatText) : QString();
        if (i == depthTo)
            suffix += u"[ ]"_s;
        macro += u'$' + prefix + field->Field_Name() + suffix + u'$';
    }
    return macro;
}

QString GeneratedTableMacro(const TWClass_TableStructure& structure, TWB_WhatText whatText)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    QString macro;
    bool first = true;
    for (qsizetype i = 2; fields && i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || Ext_SameTextAZ(field->Field_Name(), u"BORLEXGUID"_s))
            continue;
        macro += u'$' + (first ? QString() : u"[, ]"_s) + field->Field_Name() +
                 (field->IsDicField() ? QString(u'@') + SourceLetter(whatText) : QString()) + u'$';
        first = false;
    }
    return macro;
}

QString RemoveLeadingReturns(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\r')
        ++i;
    return text.mid(i);
}

int DepthDecimals(const TWClass_TableStructure& structure)
{
    const int32_t depthTo = structure.GetDepthToFldNr();
    const TWClass_FieldDef* field =
        depthTo >= 0 && structure.FieldDefs() && depthTo < structure.FieldDefs()->Count()
            ? structure.FieldDefs()->FieldDef(depthTo)
            : nullptr;
    if (!field)
        return 2;
    int32_t length = 0;
    int32_t decimals = 2;
    field->GetDisplayUnits(length, decimals);
    return decimals;
}

} // namespace TWBorlexObjectLayerMacrosDetail

using namespace TWBorlexObjectLayerMacrosDetail;

QString TWClass_BorlexObject::LAYERS_GetDefaultMacro(const QString& tableDesc, const QString& dataSourceDesc,
                                                     int32_t translateLanguage, TWB_WhatText whatText) const
{
    // The default macros of ground-description boreholes come with the ground descriptions.
    Q_UNUSED(dataSourceDesc);
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tableDesc);
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!structure || !structure->Description() || !vars)
        return QString();
    const int16_t language =
        static_cast<int16_t>(translateLanguage == TRC_GetDrvNumb(tableDesc) ? 0 : translateLanguage);
    const TWClass_TableDescription& description = *structure->Description();
    const QString table = description.Tab_Desc();
    QString macro;
    if (!IsLayerTableType(description.Tab_Type()))
        return whatText == TWB_WhatText::DIN ? QString() : GeneratedTableMacro(*structure, whatText);
    switch (whatText) {
    case TWB_WhatText::DIN: {
        if (vars->FindDefaultMacro(table, description.IsMainTab(), macro, language, 6))
            return macro;
        QString name;
        QString descriptor;
        const int32_t depthTo = structure->GetDepthToFldNr();
        if (vars->GetObjectTypeVarInfoByTypeAndValue(1, name, descriptor, u"1"_s) && depthTo >= 0 &&
            depthTo < structure->FieldDefs()->Count())
            return u'$' + structure->FieldDefs()->FieldDef(depthTo)->Field_Name() + u"[ ]$$[ ]%"_s +
                   descriptor + u'$';
        break;
    }
    case TWB_WhatText::SEP:
        if (vars->FindDefaultMacro(table, description.IsMainTab(), macro, language, 14))
            return macro;
        break;
    case TWB_WhatText::Klartext:
        if (Ext_SameTextAZ(table, u"KLESCHS3"_s))
            return u"$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, "
                   u"]BESCHBG$$[, "
                   "]BESCHBV$$[, ]GRUPPE$\u00A7\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, "
                   "]$$PETRO$$["
                   ", ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$\u00A7"_s;
        if (Ext_SameTextAZ(table, u"IBBSGRND"_s))
            return u"$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$$[, "
                   u"]"
                   "STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$"_s;
        if (vars->FindDefaultMacro(table, description.IsMainTab(), macro, language, 5))
            return macro;
        break;
    default:
        break;
    }
    return GeneratedLayerMacro(*structure, whatText);
}

void TWClass_BorlexObject::LAYERS_CalculateRecordMacro(const TWClass_Table& table, TWClass_Record& gRecord,
                                                       double hg, double lg, const QString& macro,
                                                       int32_t translationID,
                                                       const TLTO_CalculatedLocTypeVars* calcVars,
                                                       TSVO_TransOpts transOpts, TSVO_LayerTexts& resTxte,
                                                       TSVO_SubLayerTexts* resSubs)
{
    const TWClass_TableStructure* structure = table.TableStructure();
    const bool components = HasComponents(table);
    const int32_t fromField = structure ? structure->GetDepthFromFldNr() : -1;
    const int32_t toField = structure ? structure->GetDepthToFldNr() : -1;
    const auto expand = [&](const QString& text, const TWClass_Record& record) {
        return TRANSLATE_RecordData(text, translationID, &record, structure, calcVars, QString(), transOpts);
    };

    // The segments between two "§", each replaced once; what is inserted is not searched again.
    QString working;
    qsizetype position = 0;
    qsizetype open = macro.indexOf(SegmentMark);
    while (open >= 0) {
        const qsizetype close = macro.indexOf(SegmentMark, open + 1);
        if (close < 0)
            break;
        working += QStringView(macro).mid(position, open - position);
        const QString inner = macro.mid(open + 1, close - open - 1);
        if (!inner.isEmpty() && components) {
            const int32_t layerID = gRecord.GetValueInt(structure->GetDepthLayerIDFld());
            for (TWClass_Record* component : ComponentRecords(table, layerID)) {
                const QString text = expand(inner, *component);
                if (text.isEmpty())
                    continue;
                if (!resSubs) {
                    working += text;
                    continue;
                }
                const QString subText = RemoveLeadingReturns(text);
                if (subText.isEmpty())
                    continue;
                const bool hasFrom = fromField >= 0 && !component->GetValueEmpty(fromField);
                const bool hasTo = toField >= 0 && !component->GetValueEmpty(toField);
                const double from = hasFrom ? DepthValue(*component, fromField) : hg;
                const double to = hasTo ? DepthValue(*component, toField) : lg;
                double at = hg;
                double sortAt = hg;
                if (hasFrom && hasTo) {
                    at = (from + to) / 2.0;
                    sortAt = from;
                } else if (hasFrom || hasTo) {
                    at = hasFrom ? from : to;
                    if (at == lg)
                        at -= 0.001;
                    sortAt = at;
                }
                auto* subLayer = new TSVO_SubLayerText(from, to, at, sortAt);
                subLayer->TheText = subText;
                resSubs->Insert(subLayer);
            }
        } else if (!inner.isEmpty()) {
            working += expand(inner, gRecord);
        }
        position = close + 1;
        open = macro.indexOf(SegmentMark, position);
    }
    working += QStringView(macro).mid(position);

    auto* layerText = new TSVO_LayerText(&gRecord, lg);
    layerText->TheText = expand(working, gRecord);
    resTxte.Insert(layerText);
}

QString TWClass_BorlexObject::LAYERS_CalculateRecordMacro(const TWClass_Table& table, TWClass_Record& gRecord,
                                                          const QString& macro, int32_t translationID,
                                                          TSVO_TransOpts transOpts)
{
    double hg = 0.0;
    double lg = 0.0;
    LAYERS_GetLayerBegEnd(table, &gRecord, hg, lg);
    TLTO_CalculatedLocTypeVars calcVars;
    if (const TWClass_TableStructure* structure = table.TableStructure())
        calcVars.SetLAYERInfo(hg, lg, GENDATA_GetElevation(), 1.0, DepthDecimals(*structure));
    TSVO_LayerTexts texts;
    LAYERS_CalculateRecordMacro(table, gRecord, hg, lg, macro, translationID, &calcVars, transOpts, texts,
                                nullptr);
    return texts.Count() > 0 ? texts.At(0)->TheText : QString();
}

void TWClass_BorlexObject::LAYERS_CalculateMacro(const TWClass_Table* dataTable, const QString& tabDesc,
                                                 int32_t aTRCDrv, double von, double bis, bool autoRange,
                                                 TSVO_TransOpts transOpts, const QString& macro,
                                                 double angleFactor, TSVO_LayerTexts& resTxte,
                                                 TSVO_SubLayerTexts* resSubs, int depthDecimals)
{
    // Ground-description boreholes are not layer tables: their texts come with the ground
    // descriptions.
    const TWClass_Table* table =
        dataTable ? dataTable : dynamic_cast<const TWClass_Table*>(TABLES_FindLayerDataClass(tabDesc));
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || !structure->Description())
        return;
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    // Without depths the layers cannot be told apart.
    if (toField < 0)
        return;
    const bool components = HasComponents(*table);
    const bool nullBased = structure->Description()->NullBasedLayers();
    const double elevation = GENDATA_GetElevation();
    const int decimals = depthDecimals >= 0 ? std::min(depthDecimals, 15) : DepthDecimals(*structure);
    TLTO_CalculatedLocTypeVars calcVars;
    if (depthDecimals >= 0)
        calcVars.DepthFieldDecimals = decimals;
    const QList<TWClass_Record*> mains = MainRecords(*table);
    struct TDatumScope
    {
        std::optional<double>& Datum;
        std::shared_ptr<TMacroExpansionMemo>& Memo;
        // A calculation inside another one gives the outer one its memo back.
        std::shared_ptr<TMacroExpansionMemo> OuterMemo;
        ~TDatumScope()
        {
            Datum.reset();
            Memo = std::move(OuterMemo);
        }
    } datumScope{FMacroDatum, FMacroMemo, FMacroMemo};
    FMacroDatum = elevation;
    FMacroMemo = std::make_shared<TMacroExpansionMemo>();
    double hg = 0.0;
    double lg = 0.0;
    for (int32_t i = 0; i < mains.size(); ++i) {
        // A null-based table's last record gets a text of no height at its depth.
        LAYERS_CheckRecordRange(*table, *mains[i], i, nullBased, components, fromField, toField, hg, lg);
        if (autoRange || RangeOverlaps(hg, lg, von, bis)) {
            calcVars.SetLAYERInfo(hg, lg, elevation, angleFactor, decimals);
            LAYERS_CalculateRecordMacro(*table, *mains[i], hg, lg, macro, aTRCDrv, &calcVars, transOpts,
                                        resTxte, resSubs);
        }
        hg = lg;
    }
    if (!IsLayerTableType(structure->Description()->Tab_Type()))
        resTxte.SortUp();
}
