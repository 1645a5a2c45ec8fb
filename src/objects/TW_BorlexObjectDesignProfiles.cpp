// Design profiles of a location object: three data sequences (best, low and high estimate) edited
// as one table, with their area and interpolated values; and the depth/value tables the
// data-sequence graphics draw from samples, layers and master data.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectDesignProfilesDetail {

// Name prefixes of the three sequences behind one profile. The order is shared: index i goes with
// table column 4 + i and with the names BE, LE and HE given when the table is created, so the
// lists have to change together.
const QString Prefixes[3] = {u"_DPBE:"_s, u"_DPLE:"_s, u"_DPHE:"_s};

void EmptyTable(TWClass_Table& table)
{
    while (table.RecordCount() > 0)
        table.DeleteRecord(table.RecordCount() - 1);
}

// A failed conversion is reported only through ok, so callers test it before they use the number.
double ReadNumber(const QString& text, bool& ok)
{
    double value = 0.0;
    ok = Ext_TryStrToFloat(text.trimmed(), value);
    return value;
}

// The descriptor and field long name of a parameter text after its prefix ("TABLE:Long name").
std::pair<QString, QString> TableAndField(const QString& parameter, const QString& prefix)
{
    const QString rest = parameter.startsWith(prefix) ? parameter.mid(prefix.size()) : parameter;
    // Only the first colon splits, so a long name may contain colons itself: with the prefix "-|
    // ", the text "-|  TAB:Depth: top" gives "TAB" and "Depth: top".
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return {rest.trimmed(), QString()};
    return {rest.left(colon).trimmed(), rest.mid(colon + 1).trimmed()};
}

// Puts the depth in column 0 and the value in column 1, both as text. An empty value is passed on
// as it is, so a depth can stand without a value.
void AddPair(TWClass_Table& destination, const QString& depth, const QString& value)
{
    TWClass_Record* record = destination.AppendObjectRecord(false);
    record->SetValue(0, depth);
    record->SetValue(1, value);
}

} // namespace TWBorlexObjectDesignProfilesDetail

using namespace TWBorlexObjectDesignProfilesDetail;

// Builds the edit table once per object and reuses it afterwards. Columns 0 to 3 come from the
// structure of table type 11, and its value field 4 is appended three times, which gives columns
// 4, 5 and 6 for the three estimates.
void TWClass_BorlexObject::DATASEQ_CreateDesignProfileTable()
{
    if (DesignProfile)
        return;
    DesignProfile = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableDescription& description = *DesignProfile->TableStructure()->Description();
    description.SetTab_Desc(u"$DPSTRUC"_s);
    description.SetTab_Type(11);
    const TWClass_TableStructure* data = TABLES_ReadStructure(uint16_t(11));
    if (!data || data->FieldDefs()->Count() < 5)
        return;
    TWClass_FieldDefs& fields = *DesignProfile->TableStructure()->FieldDefs();
    fields.AppendFields(*data->FieldDefs(), 0, QString(), {}, 3);
    const QString names[3] = {u"BE"_s, u"LE"_s, u"HE"_s};
    const QString longNames[3] = {u"Best E."_s, u"Low E."_s, u"High E."_s};
    for (int i = 0; i < 3; ++i) {
        // Each pass appends another copy of field 4 and then renames the last definition; without
        // the new names the three columns would carry the same one.
        fields.AppendFields(*data->FieldDefs(), 4, QString(), {}, 4);
        TWClass_FieldDef* field = fields.FieldDef(fields.Count() - 1);
        field->SetField_Name(names[i]);
        field->SetField_Long(longNames[i]);
        field->SetField_Fmt(u"10"_s);
    }
    fields.SetFieldCnt();
}

// Merges the three sequences into one row per depth. A best value at depth 2 and low values at 2
// and 3 give row 2 with both and row 3 with the low value alone. The profile name is kept as the
// table's display name, where the update and rename methods read it again.
void TWClass_BorlexObject::DATASEQ_PrepareDesignProfileTable(const QString& profileName)
{
    DATASEQ_CreateDesignProfileTable();
    EmptyTable(*DesignProfile);
    DesignProfile->TableStructure()->Description()->SetDisplayNameCLDefault(profileName);
    for (int i = 0; i < 3; ++i) {
        const TWClass_Table* sequence = DATASEQ_FindTableByName(Prefixes[i] + profileName);
        if (!sequence)
            continue;
        const qsizetype column = 4 + i;
        for (int32_t r = 0; r < sequence->RecordCount(); ++r) {
            const TWClass_Record* record = sequence->GetRecord(r);
            const QString depth = record->GetValue(3);
            TWClass_Record* row = nullptr;
            // Depths are matched as text, not as numbers. When a sequence holds a depth twice, the
            // later value replaces the earlier one.
            for (int32_t k = 0; k < DesignProfile->RecordCount() && !row; ++k)
                if (DesignProfile->GetRecord(k)->GetValue(3) == depth)
                    row = DesignProfile->GetRecord(k);
            if (row) {
                row->SetValue(column, record->GetValue(4));
                continue;
            }
            row = DesignProfile->AddRecord(record);
            // The new row starts from the sequence record, whose value sits in column 4. For a low
            // or high estimate it goes to its own column and column 4 is cleared, or it would show
            // up as a best estimate.
            if (column != 4) {
                row->SetValue(column, record->GetValue(4));
                row->SetValue(4, QString());
            }
        }
    }
    // Rows found only in a later sequence were added after the others, so depth order has to be
    // restored; the area and interpolation methods walk the rows in that order.
    DesignProfile->SortByField(3, -1, false);
}

// Writes the edit table back, the reverse of DATASEQ_PrepareDesignProfileTable. Each sequence is
// emptied and refilled from every row, so afterwards they share the same depths, and a missing
// estimate becomes a record with an empty value.
void TWClass_BorlexObject::DATASEQ_UpdateDesignProfiles()
{
    if (!DesignProfile)
        return;
    const QString profileName = DesignProfile->TableStructure()->Description()->DisplayNameCLDefault();
    for (int i = 0; i < 3; ++i) {
        TWClass_Table* sequence = DATASEQ_TableNeeded(Prefixes[i] + profileName);
        if (!sequence)
            continue;
        EmptyTable(*sequence);
        const int32_t id = TTABS_GetTempTabID(sequence->Descriptor());
        for (int32_t r = 0; r < DesignProfile->RecordCount(); ++r) {
            const TWClass_Record* row = DesignProfile->GetRecord(r);
            TWClass_Record* record = sequence->AppendObjectRecord(false);
            record->SetValueInt(2, id);
            record->SetValue(3, row->GetValue(3));
            record->SetValue(4, row->GetValue(4 + i));
            record->SetRecordState(trst_update);
        }
        if (DATASEQ_HasBlobs())
            if (TWClass_Record* registry = DATASEQ_ReturnSndRegRecord(sequence->Descriptor()))
                registry->SetRecordState(trst_update);
    }
}

// Kind 0 adds no rows to the three sequences. Other kinds fill in depths taken from the layers and
// leave the values open. Layers ending at 2 and 5 give 0, 2, 5; with kind 2 they give 0, 1.999, 2,
// 2.001, 5.
void TWClass_BorlexObject::DATASEQ_CreateDesignProfile(const QString& profileName, uint8_t kind)
{
    TWClass_Table* sequences[3] = {};
    for (int i = 0; i < 3; ++i)
        sequences[i] = DATASEQ_TableNeeded(Prefixes[i] + profileName);
    if (kind == 0)
        return;
    const QString layerTable = LAYERS_AutoFindTable();
    const TWClass_TableStructure* structure =
        layerTable.isEmpty() ? nullptr : TABLES_ReadStructure(layerTable);
    if (!structure || structure->Description()->IsClassData())
        return; // ground descriptions are not read by this program yet
    QList<TWClass_Record*> layers;
    LAYERS_GetLayerRecordPointers(layerTable, false, layers);
    const int32_t toField = structure->GetDepthToFldNr();
    QList<double> depths{0.0};
    for (qsizetype l = 0; l < layers.size(); ++l) {
        const double bottom = layers[l]->GetValueReal(toField);
        // Kind 2 sets a depth just above and just below each inner boundary, so a value can jump
        // there instead of sloping into the next layer. The last bottom has no layer below it and
        // gets a single depth.
        const bool inner = kind == 2 && l < layers.size() - 1;
        if (inner)
            depths.append(bottom - 0.001);
        depths.append(bottom);
        if (inner)
            depths.append(bottom + 0.001);
    }
    for (TWClass_Table* sequence : sequences) {
        if (!sequence)
            continue;
        const int32_t id = TTABS_GetTempTabID(sequence->Descriptor());
        for (const double depth : depths) {
            TWClass_Record* record = sequence->AppendObjectRecord(false);
            record->SetValueInt(2, id);
            record->SetValueReal(3, 3, depth);
            record->SetRecordState(trst_update);
        }
    }
}

void TWClass_BorlexObject::DATASEQ_DeleteDesignProfile(const QString& profileName)
{
    for (const QString& prefix : Prefixes) {
        QString descriptor;
        if (DATASEQ_IsRegistered(prefix + profileName, descriptor))
            DATASEQ_DeleteSndTable(descriptor);
    }
    // Only the rows go; the table object stays, so the next preparation reuses its columns.
    if (DesignProfile)
        EmptyTable(*DesignProfile);
}

void TWClass_BorlexObject::DATASEQ_RenameDesignProfile(const QString& newName)
{
    if (!DesignProfile)
        return;
    TWClass_TableDescription& description = *DesignProfile->TableStructure()->Description();
    // The old name comes from the edit table, not from the caller, so the profile to rename has to
    // be the one last prepared. The registered sequences are found by this name.
    const QString oldName = description.DisplayNameCLDefault();
    for (const QString& prefix : Prefixes) {
        QString descriptor;
        if (DATASEQ_IsRegistered(prefix + oldName, descriptor))
            DATASEQ_RenameSndTable(descriptor, prefix + newName);
    }
    description.SetDisplayNameCLDefault(newName);
}

// Sums trapezoids between neighbouring rows, in ascending depth, down to searchDepth. Rows (0,
// 10), (2, 20), (4, 40) with depth 3 give 30 for the first segment and 25 for the cut second one,
// so 55. The result stays empty when the segments end before searchDepth.
void TWClass_BorlexObject::DATASEQ_CalculateDesignProfileArea(qsizetype depthField, qsizetype valueField,
                                                              QString& result, double searchDepth) const
{
    result.clear();
    if (!DesignProfile)
        return;
    double sum = 0.0;
    bool previousHasValue = false;
    double d1 = 0.0;
    double v1 = 0.0;
    for (int32_t r = 0; r < DesignProfile->RecordCount(); ++r) {
        const TWClass_Record* record = DesignProfile->GetRecord(r);
        bool ok = false;
        const double v2 = ReadNumber(record->GetValue(valueField), ok);
        // A row without a number breaks the profile: neither the segment to it nor the one after
        // it is counted, and summing starts again at the next pair of numbers.
        if (record->GetValueEmpty(valueField) || !ok) {
            previousHasValue = false;
            continue;
        }
        const double d2 = record->GetValueReal(depthField);
        // Two rows at one depth describe a jump: they add no area, and the second value starts the
        // next segment. The test also keeps the division below from dividing by zero.
        if (previousHasValue && d2 != d1) {
            if (d2 > searchDepth) {
                // The value at searchDepth closes the cut segment; in the example it is 20 + (40 -
                // 20) * (3 - 2) / (4 - 2) = 30.
                const double vs = v1 + (v2 - v1) * (searchDepth - d1) / (d2 - d1);
                sum += (searchDepth - d1) * (v1 + vs) / 2.0;
                result = Ext_FloatToStrDot(sum);
                return;
            }
            sum += (v1 + v2) * (d2 - d1) / 2.0;
            if (d2 == searchDepth) {
                result = Ext_FloatToStrDot(sum);
                return;
            }
        }
        previousHasValue = true;
        d1 = d2;
        v1 = v2;
    }
}

// Takes the last row above searchDepth and the first one below it and interpolates linearly: (2,
// 10) and (4, 20) give 15 at depth 3. Rows have to be in ascending depth, and the result is empty
// outside their range.
void TWClass_BorlexObject::DATASEQ_CalculateDesignProfileInterpolate(qsizetype depthField,
                                                                     qsizetype valueField, QString& result,
                                                                     double searchDepth) const
{
    result.clear();
    if (!DesignProfile)
        return;
    const TWClass_Record* above = nullptr;
    const TWClass_Record* below = nullptr;
    for (int32_t r = 0; r < DesignProfile->RecordCount(); ++r) {
        const TWClass_Record* record = DesignProfile->GetRecord(r);
        const double depth = record->GetValueReal(depthField);
        // An exact hit returns the stored text, with just the decimal comma changed to a point, so
        // an empty value gives an empty result and is not bridged from its neighbours.
        if (depth == searchDepth) {
            result = record->GetValue(valueField).replace(u',', u'.');
            return;
        }
        if (depth < searchDepth)
            above = record;
        else if (!below)
            below = record;
    }
    if (!above || !below)
        return;
    bool okAbove = false;
    bool okBelow = false;
    const double va = ReadNumber(above->GetValue(valueField), okAbove);
    const double vb = ReadNumber(below->GetValue(valueField), okBelow);
    if (!okAbove || !okBelow)
        return;
    if (va == vb) {
        result = Ext_FloatToStrDot(va);
        return;
    }
    const double da = above->GetValueReal(depthField);
    const double db = below->GetValueReal(depthField);
    // No row lies at searchDepth here, so da < searchDepth < db and the divisor cannot be zero.
    result = Ext_FloatToStrDot(va + (vb - va) * (searchDepth - da) / (db - da));
}

void TWClass_BorlexObject::DATASEQ_AddTableNamesLV(QStringList& list) const
{
    QStringList names;
    DATASEQ_AddNames(names, false, 0, false, true);
    names.sort();
    for (const QString& name : names)
        list.append(u"9\t"_s + name + u" [>DS:"_s + name + u']');
}

// Uses the samples whose field 2 is listed in invids. A sample from 1 to 3 with value 5 gives (2,
// 5) in pointMode 1, (1, 5) in mode 2, and (1, empty) with (3, 5) in other modes. When top and
// bottom agree, one point is added whatever the mode.
void TWClass_BorlexObject::DATASEQ_CreateFromSamples(const QString& parameter, const QStringList& invids,
                                                     TWClass_Table& destination, int32_t pointMode) const
{
    const TWClass_Table* samples = TABLES_FindTableByType(9);
    if (!samples || samples->RecordCount() == 0)
        return;
    const QString longName = parameter.startsWith(u"-> "_s) ? parameter.mid(3) : parameter;
    const qsizetype field = samples->TableStructure()->FieldDefs()->FindFieldIndexLong(longName);
    if (field < 0)
        return;
    for (int32_t r = 0; r < samples->RecordCount(); ++r) {
        const TWClass_Record* sample = samples->GetRecord(r);
        if (!invids.contains(sample->GetValue(2)))
            continue;
        const QString value = sample->GetValue(field);
        const double top = sample->GetValueReal(3);
        const double bottom = sample->GetValueReal(4);
        if (top == bottom)
            AddPair(destination, Ext_FloatToStrDot(top), value);
        else if (pointMode == 1)
            AddPair(destination, Ext_FloatToStrFixedDot((top + bottom) / 2.0, 4), value);
        else if (pointMode == 2)
            AddPair(destination, Ext_FloatToStrDot(top), value);
        else {
            AddPair(destination, Ext_FloatToStrDot(top), QString());
            AddPair(destination, Ext_FloatToStrDot(bottom), value);
        }
    }
    destination.SortByField(0, u'N');
}

// Only the first record is read, and it gives a single pair at depth 0. A text that is no number
// still gives the pair, with an empty value.
void TWClass_BorlexObject::DATASEQ_CreateFromGenData(const QString& parameter,
                                                     TWClass_Table& destination) const
{
    const auto [descriptor, longName] = TableAndField(parameter, u"-+  "_s);
    const TWClass_Table* table = TABLES_FindTable(descriptor);
    if (!table || table->RecordCount() == 0)
        return;
    const qsizetype field = table->TableStructure()->FieldDefs()->FindFieldIndexLong(longName);
    if (field < 0)
        return;
    bool ok = false;
    const double value = ReadNumber(table->GetRecord(0)->GetValue(field), ok);
    AddPair(destination, u"0"_s, ok ? Ext_FloatToStrFixedDot(value, 4) : QString());
}

// Gives one pair per layer, at its lower depth. Coded fields are turned into a number through
// their dictionary, other fields are read as numbers; an empty or unreadable text counts as 0.
void TWClass_BorlexObject::DATASEQ_CreateFromLayers(const QString& parameter,
                                                    TWClass_Table& destination) const
{
    const auto [descriptor, longName] = TableAndField(parameter, u"-|  "_s);
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    if (!structure)
        return;
    const qsizetype field = structure->FieldDefs()->FindFieldIndexLong(longName);
    const int32_t toField = structure->GetDepthToFldNr();
    if (field < 0 || toField < 0)
        return;
    const QString dictionary = structure->FieldDefs()->GetFieldDictionaryDesc(field);
    QList<TWClass_Record*> layers;
    LAYERS_GetLayerRecordPointers(descriptor, false, layers);
    for (const TWClass_Record* layer : layers) {
        const QString text = layer->GetValue(field);
        double value = 0.0;
        if (!text.isEmpty() && !dictionary.isEmpty()) {
            QString split = text;
            // Codes may be joined by hyphens or commas; both become commas, and empty parts are
            // dropped, so "A,B-C" is averaged over three codes.
            split.replace(u'-', u',');
            double sum = 0.0;
            int count = 0;
            for (const QString& part : split.split(u',')) {
                const QString code = part.trimmed();
                if (code.isEmpty())
                    continue;
                TObjectCodeInfo info;
                if (IObjectDictionaryServices::Current().FindCode(dictionary, code, QChar(), 0, info) &&
                    info.HasDefinition)
                    sum += info.BarWide;
                // Codes without a definition are counted too, with a width of 0: one code of width
                // 4 and one unknown code give 2.
                ++count;
            }
            value = count > 0 ? sum / count : 0.0;
        } else if (!text.isEmpty()) {
            bool ok = false;
            value = ReadNumber(text, ok);
            if (!ok)
                value = 0.0;
        }
        AddPair(destination, layer->GetValue(toField), Ext_FloatToStrFixedDot(value, 4));
    }
}

// Prefers the first record at the depth whose field 4 has a value, then falls back to the last one
// without, or null when no record lies there. Depths are compared exactly, without a tolerance.
TWClass_Record* TWClass_BorlexObject::DATASEQ_GetRecordByLG(const TWClass_Table& table, double depth)
{
    TWClass_Record* last = nullptr;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        TWClass_Record* record = table.GetRecord(r);
        if (record->GetValueReal(3) != depth)
            continue;
        if (!record->GetValueEmpty(4))
            return record;
        last = record;
    }
    return last;
}
