#include "objects/BorlexObjectLayers.h"

#include "dictionaries/model/TObjectDictionaryServices.h"

#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

namespace BorlexObjectLayers {

bool IsLayerTableType(uint16_t tableType)
{
    return tableType == 2 || tableType == 19 || tableType == 40;
}

bool HasComponents(const TWClass_Table& table)
{
    const TWClass_TableStructure* structure = table.TableStructure();
    return structure && structure->Description() && structure->Description()->LayerHasComponents();
}

QList<TWClass_Record*> MainRecords(const TWClass_Table& table)
{
    QList<TWClass_Record*> records;
    const bool components = HasComponents(table);
    const qsizetype counterField = components ? table.TableStructure()->GetDepthLayerCntFld() : -1;
    records.reserve(table.RecordCount());
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        TWClass_Record* record = table.FindRecord(i);
        if (record && (!components || record->IsMainLayer(counterField)))
            records.append(record);
    }
    return records;
}

namespace Detail {

// Every component record of the table (counter not 0, a layer id given) with its layer id, in
// table order.
void ForEachComponent(const TWClass_Table& table, const std::function<void(int32_t, TWClass_Record*)>& take)
{
    if (!HasComponents(table))
        return;
    const TWClass_TableStructure* structure = table.TableStructure();
    const qsizetype idField = structure->GetDepthLayerIDFld();
    const qsizetype counterField = structure->GetDepthLayerCntFld();
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        TWClass_Record* record = table.FindRecord(i);
        if (record && !record->IsMainLayer(counterField) && !record->GetValueEmpty(idField))
            take(record->GetValueInt(idField), record);
    }
}

} // namespace Detail

QList<TWClass_Record*> ComponentRecords(const TWClass_Table& table, int32_t layerID)
{
    QList<TWClass_Record*> records;
    Detail::ForEachComponent(table, [&](int32_t id, TWClass_Record* record) {
        if (id == layerID)
            records.append(record);
    });
    return records;
}

QHash<int32_t, QList<TWClass_Record*>> ComponentRecordsByLayer(const TWClass_Table& table)
{
    QHash<int32_t, QList<TWClass_Record*>> components;
    Detail::ForEachComponent(table, [&](int32_t id, TWClass_Record* record) { components[id].append(record); });
    return components;
}

double DepthValue(const TWClass_Record& record, int32_t field)
{
    return field < 0 ? 0.0 : record.GetValueReal(field);
}

bool RangeOverlaps(double hg, double lg, double von, double bis)
{
    if (hg == lg)
        return hg >= von && hg <= bis;
    return hg < bis && lg > von;
}

void WalkFieldPieces(const std::vector<TObjectCodePiece>& pieces, const QString& delimiters,
                     bool skipBrackets, const std::function<bool(const TObjectCodePiece&)>& visit)
{
    int32_t depth = 0;
    bool swallowing = false;
    const auto endsGroup = [&delimiters](QChar separator) {
        return !separator.isNull() && separator != u'-' && delimiters.contains(separator);
    };
    for (const TObjectCodePiece& piece : pieces) {
        const QChar separator = piece.Separator;
        if (depth > 0) {
            if (separator == u')')
                --depth;
            else if (separator == u'(')
                ++depth;
            continue;
        }
        if (swallowing) {
            swallowing = !endsGroup(separator);
        } else if (visit(piece)) {
            swallowing = !endsGroup(separator);
        }
        if (skipBrackets && separator == u'(')
            ++depth;
    }
}

bool IsCodePiece(const TObjectCodePiece& piece)
{
    return piece.CutCode >= 3 && piece.CutCode <= 12;
}

} // namespace BorlexObjectLayers
