// The data sequences of a location object: registry records (table type 10) and one working table
// per sequence in SoundingTables, written back into the data table (type 11) before saving.
#include "objects/TW_BorlexObject.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TRecordEvaluationServices.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

// Resolves a sequence in two steps: the registry maps a name (field 3) to a number (field 2), and
// that number, as a "SOND" descriptor, finds the working table in SoundingTables. Creating a table
// registers its name first, so the lookup by name can find it afterwards. Summary tables merge
// several sequences by depth into one column each, and the formula calculation reads its operands
// from such a summary. Edits stay in the working tables until DATASEQ_UpdatedTempTables passes
// them to the data table.
bool TWClass_BorlexObject::DATASEQ_IsRegistered(const QString& name, QString& descriptor) const
{
    // Cleared before any early return, so a false result comes with an empty descriptor.
    descriptor.clear();
    const QString wanted = name.trimmed();
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    if (wanted.isEmpty() || !registry)
        return false;
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        const TWClass_Record* record = registry->GetRecord(i);
        // Blanks at the ends and case are ignored: " Gamma" finds "gamma". With duplicate names
        // the first record wins.
        if (record->GetValue(3).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            descriptor = TTABS_GetTempTabDesc(u"SOND"_s, record->GetValueInt(2));
            return true;
        }
    }
    return false;
}

bool TWClass_BorlexObject::DATASEQ_IsRegistered(const QString& name) const
{
    QString descriptor;
    return DATASEQ_IsRegistered(name, descriptor);
}

// Appends without looking for an existing name; DATASEQ_CheckRegister does that test first. Both
// structures are read beforehand, so a missing one leaves the registry without a half-filled
// record.
bool TWClass_BorlexObject::DATASEQ_Register(const QString& descriptor, const QString& name)
{
    if (!TABLES_ReadStructure(uint16_t(11)) || !TABLES_ReadStructure(uint16_t(10)))
        return false;
    TWClass_Table* registry = TABLES_TableNeeded(uint16_t(10));
    if (!registry)
        return false;
    TWClass_Record* record = registry->AppendObjectRecord(false);
    record->SetValueInt(2, TTABS_GetTempTabID(descriptor));
    record->SetValue(3, name);
    record->SetRecordState(trst_update);
    return true;
}

// The descriptor counts only for a new name: a name already registered keeps its number, and
// nothing is appended.
bool TWClass_BorlexObject::DATASEQ_CheckRegister(const QString& descriptor, const QString& name)
{
    return DATASEQ_IsRegistered(name) || DATASEQ_Register(descriptor, name);
}

// Takes the number after the largest one in use, so gaps are not filled: 1, 2 and 5 give 6. An
// empty or missing registry gives 1. Nothing is reserved here, so two calls without a registration
// in between return the same descriptor.
QString TWClass_BorlexObject::DATASEQ_ReturnFreeSndDesc() const
{
    int32_t largest = 0;
    if (const TWClass_Table* registry = TABLES_FindTableByType(10))
        for (int32_t i = 0; i < registry->RecordCount(); ++i)
            largest = std::max(largest, registry->GetRecord(i)->GetValueInt(2));
    return TTABS_GetTempTabDesc(u"SOND"_s, largest + 1);
}

// Hands back an empty table for the descriptor, registering the name if needed. Null means that
// the structure of type 11 could not be read or the registration failed.
TWClass_Table* TWClass_BorlexObject::DATASEQ_CreateDataTable(const QString& descriptor, const QString& name)
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(uint16_t(11));
    if (!structure || !DATASEQ_CheckRegister(descriptor, name))
        return nullptr;
    if (!SoundingTables)
        SoundingTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    // A working table that already exists is reused, but its rows are lost. Callers who want to
    // keep the rows must look the table up first, as DATASEQ_TableNeeded does.
    if (TWClass_Table* existing = SoundingTables->FindTableByDescriptor(descriptor)) {
        while (existing->RecordCount() > 0)
            existing->DeleteRecord(existing->RecordCount() - 1);
        return existing;
    }
    auto* table = SoundingTables->AddClassToCollection<TWClass_Table>();
    // The structure comes from type 11 as a whole; descriptor and display name are set after it so
    // that they replace the general ones.
    table->TableStructure()->AssignClass(structure);
    table->TableStructure()->Description()->SetTab_Desc(descriptor);
    table->TableStructure()->Description()->SetDisplayNameCLDefault(name);
    return table;
}

// Strict counterpart of DATASEQ_TableNeeded: a name that is already registered raises an error
// instead of returning its table.
TWClass_Table* TWClass_BorlexObject::DATASEQ_CreateNew(const QString& name)
{
    if (DATASEQ_IsRegistered(name))
        throw EBorlexError::CreateResFmt(2081, {name});
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), name);
}

// Tries three cases in order: a working table that exists is returned with its rows, a registered
// name without a table gets an empty one under its own number, and an unknown name is registered
// under a free number.
TWClass_Table* TWClass_BorlexObject::DATASEQ_TableNeeded(const QString& name)
{
    if (TWClass_Table* table = DATASEQ_FindTableByName(name))
        return table;
    QString descriptor;
    if (DATASEQ_IsRegistered(name, descriptor))
        return DATASEQ_CreateDataTable(descriptor, name);
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), name);
}

// Null covers two cases: the name is not registered, or it is registered but has no working table
// yet.
TWClass_Table* TWClass_BorlexObject::DATASEQ_FindTableByName(const QString& name) const
{
    QString descriptor;
    return DATASEQ_IsRegistered(name, descriptor) ? DATASEQ_GetTable(descriptor) : nullptr;
}

// Compares numbers, not text: the descriptor is turned back into its number before the search.
TWClass_Table* TWClass_BorlexObject::DATASEQ_GetTable(const QString& descriptor) const
{
    return DATASEQ_GetTable(TTABS_GetTempTabID(descriptor));
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_GetTable(int32_t sequenceID) const
{
    return TTABS_FindTempTable(SoundingTables.get(), sequenceID);
}

// The record still belongs to the registry and can be changed through the pointer, which is how
// renaming and setting the parameter description work. Deleting the registry record makes it
// invalid.
TWClass_Record* TWClass_BorlexObject::DATASEQ_ReturnSndRegRecord(const QString& descriptor) const
{
    const int32_t id = TTABS_GetTempTabID(descriptor);
    if (const TWClass_Table* registry = TABLES_FindTableByType(10))
        for (int32_t i = 0; i < registry->RecordCount(); ++i)
            if (registry->GetRecord(i)->GetValueInt(2) == id)
                return registry->GetRecord(i);
    return nullptr;
}

// First in the order of the registry records, not of the alphabet; an empty string if there are
// none.
QString TWClass_BorlexObject::DATASEQ_GetFirstName() const
{
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    return registry && registry->RecordCount() > 0 ? registry->GetRecord(0)->GetValue(3) : QString();
}

// Only the name in the registry changes. The number stays, so the working table and its rows
// remain attached to the sequence.
void TWClass_BorlexObject::DATASEQ_RenameSndTable(const QString& descriptor, const QString& newName)
{
    if (TWClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor)) {
        record->SetValue(3, newName);
        record->SetRecordState(trst_update);
    }
}

// Removes the registry record, but only empties the working table and leaves it in SoundingTables.
// DATASEQ_DeleteEmptySndTables takes out the table as well.
void TWClass_BorlexObject::DATASEQ_DeleteSndTable(const QString& descriptor)
{
    const int32_t id = TTABS_GetTempTabID(descriptor);
    if (TWClass_Table* registry = TABLES_FindTableByType(10)) {
        for (int32_t i = 0; i < registry->RecordCount(); ++i) {
            if (registry->GetRecord(i)->GetValueInt(2) == id) {
                registry->DeleteRecord(i);
                // The deletion shifts the later records, so the loop must not go on with the old
                // index.
                break;
            }
        }
    }
    if (!SoundingTables)
        return;
    for (qsizetype i = 0; i < SoundingTables->Count(); ++i) {
        TWClass_Table* table = SoundingTables->Table(i);
        if (table && TTABS_GetTempTabID(table->Descriptor()) == id)
            while (table->RecordCount() > 0)
                table->DeleteRecord(table->RecordCount() - 1);
    }
}

void TWClass_BorlexObject::DATASEQ_DeleteEmptySndTables()
{
    if (!SoundingTables)
        return;
    // Descriptors are collected first, because deleting tables while walking through
    // SoundingTables by index would skip entries.
    QStringList empty;
    for (qsizetype i = 0; i < SoundingTables->Count(); ++i) {
        const TWClass_Table* table = SoundingTables->Table(i);
        if (!table)
            continue;
        // A single row with neither depth nor value also counts as empty. One row with depth 1.5
        // and no value is kept, since field 3 is filled.
        const bool noValues = table->RecordCount() == 0 ||
                              (table->RecordCount() == 1 && table->GetRecord(0)->GetValueEmpty(3) &&
                               table->GetRecord(0)->GetValueEmpty(4));
        if (noValues)
            empty.append(table->Descriptor());
    }
    for (const QString& descriptor : empty) {
        DATASEQ_DeleteSndTable(descriptor);
        SoundingTables->DeleteTableByDescriptor(descriptor);
    }
}

void TWClass_BorlexObject::DATASEQ_RemoveAll()
{
    // Both stored tables are emptied before the working tables are built anew from them; in the
    // other order the old rows would come back in the new set.
    for (const uint16_t type : {10, 11})
        if (TWClass_Table* table = TABLES_FindTableByType(type))
            while (table->RecordCount() > 0)
                table->DeleteRecord(table->RecordCount() - 1);
    SoundingTables.reset();
    TTABS_CreateTempTableSet(10, 11, SoundingTables, 2);
}

void TWClass_BorlexObject::DATASEQ_UpdatedTempTables()
{
    TTABS_UpdateTempTables(11, SoundingTables);
}

// Cuts six characters from a "_DP" name and five from a "_GDS" name: "_DP01_Qc" and "_GDS_Qc" both
// give "Qc". The second test sees the result of the first, so "_DP01__GDS_Qc" also ends as "Qc". A
// "_DP" name of six characters or fewer becomes empty.
QString TWClass_BorlexObject::DATASEQ_MakeSimpleSNDNAME(const QString& name)
{
    QString simple = name;
    if (simple.startsWith(u"_DP"_s))
        simple = simple.mid(6);
    if (simple.startsWith(u"_GDS"_s))
        simple = simple.mid(5);
    return simple;
}

// Replaces the content of the list. Kind 1 takes names without either prefix, 2 those with "_DP",
// 3 those with "_GDS", and other values take every record. Unless only names are wanted, the
// descriptor follows in square brackets.
void TWClass_BorlexObject::DATASEQ_AddNames(QStringList& list, bool withTabs, uint8_t listKind,
                                            bool reduceNames, bool namesOnly) const
{
    list.clear();
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    for (int32_t i = 0; registry && i < registry->RecordCount(); ++i) {
        const TWClass_Record* record = registry->GetRecord(i);
        QString name = record->GetValue(3);
        const bool designProfile = name.startsWith(u"_DP"_s);
        const bool groundAnalysis = name.startsWith(u"_GDS"_s);
        switch (listKind) {
        case 1:
            // Inside the switch, continue moves on to the next registry record, so the name is not
            // appended.
            if (designProfile || groundAnalysis)
                continue;
            break;
        case 2: {
            if (!designProfile)
                continue;
            if (reduceNames) {
                // Without the prefix several records can share a name: "_DP01_Qc" and "_DP02_Qc"
                // both become "Qc". Only the first is listed, and its descriptor is the one shown.
                name = name.mid(6);
                const bool listed = std::any_of(list.cbegin(), list.cend(), [&name](const QString& line) {
                    // Lines already in the list may carry a descriptor, so only the part before
                    // the bracket is compared.
                    const qsizetype bracket = line.indexOf(u'[');
                    return (bracket < 0 ? line : line.left(bracket)).trimmed() == name;
                });
                if (listed)
                    continue;
            }
            break;
        }
        case 3:
            if (!groundAnalysis)
                continue;
            if (reduceNames)
                name = name.mid(5);
            break;
        default:
            break;
        }
        list.append(namesOnly ? name
                              : name + (withTabs ? u'\t' : u' ') + u'[' +
                                    TTABS_GetTempTabDesc(u"SOND"_s, record->GetValueInt(2)) + u']');
    }
}

// The field PARDESC is optional in the registry, hence the index test; an unknown descriptor and a
// missing field both give an empty string.
QString TWClass_BorlexObject::DATASEQ_GetUniplotParamDescription(const QString& descriptor) const
{
    const TWClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor);
    return record && record->FindFieldIndex(u"PARDESC"_s) >= 0 ? record->GetValue(u"PARDESC"_s) : QString();
}

// Returns the text after the marker, wherever the marker stands: a description made of the marker
// and " Depth below ground" gives "Depth below ground". Without the marker the header is empty.
QString TWClass_BorlexObject::DATASEQ_GetUniplotParamDescriptionHeader(const QString& descriptor) const
{
    static const QString marker = u"TorvidDepthName:"_s;
    const QString description = DATASEQ_GetUniplotParamDescription(descriptor);
    const qsizetype at = description.indexOf(marker);
    return at < 0 ? QString() : description.mid(at + marker.size()).trimmed();
}

// A description that begins with the marker is meant for the header and gives no status line;
// other text is returned whole.
QString TWClass_BorlexObject::DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& descriptor) const
{
    const QString description = DATASEQ_GetUniplotParamDescription(descriptor);
    return description.startsWith(u"TorvidDepthName:"_s) ? QString() : description;
}

// Needs just the structure of the registry, so it also works for an object without sequences.
QString TWClass_BorlexObject::DATASEQ_GetNamesDictionary() const
{
    const TWClass_TableStructure* registry = TABLES_FindStructure(uint16_t(10));
    const TWClass_FieldDef* name = registry ? registry->FieldDefs()->FindFieldDef(u"SNDNAME"_s) : nullptr;
    return name ? name->Field_Dic() : QString();
}

// Expects a name already reduced as by DATASEQ_MakeSimpleSNDNAME. The comparison is exact in case
// and blanks, unlike DATASEQ_IsRegistered, and the first matching record decides.
QString TWClass_BorlexObject::DATASEQ_GetTypeGUID(const QString& simpleName) const
{
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    if (!registry || registry->TableStructure()->FieldDefs()->FindFieldIndex(u"TYPEGUID"_s) < 0)
        return QString();
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        const TWClass_Record* record = registry->GetRecord(i);
        if (DATASEQ_MakeSimpleSNDNAME(record->GetValue(3)) == simpleName)
            return record->GetValue(u"TYPEGUID"_s);
    }
    return QString();
}

void TWClass_BorlexObject::DATASEQ_SetUniplotParamDescription(const QString& descriptor,
                                                              const QString& description)
{
    TWClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor);
    if (record && record->FindFieldIndex(u"PARDESC"_s) >= 0)
        record->SetValue(u"PARDESC"_s, description);
}

// Builds the columns only: the fields 0 to 3 of the data table, then a copy of its value field 4
// for each name, so names[i] owns column 4 + i. Without names, or with fewer than five data
// fields, the result is a table without these columns, not null.
std::unique_ptr<TWClass_Table>
TWClass_BorlexObject::DATASEQ_CreateSummaryTable(const QStringList& names) const
{
    auto summary = TW_Borlex::CreateRoot<TWClass_Table>();
    const TWClass_TableStructure* data = TABLES_ReadStructure(uint16_t(11));
    if (!data || names.isEmpty() || data->FieldDefs()->Count() < 5)
        return summary;
    TWClass_FieldDefs& fields = *summary->TableStructure()->FieldDefs();
    fields.AppendFields(*data->FieldDefs(), 0, u">DS:"_s, {}, 3);
    for (const QString& name : names) {
        fields.AppendFields(*data->FieldDefs(), 4, QString(), {}, 4);
        TWClass_FieldDef* column = fields.FieldDef(fields.Count() - 1);
        // The field name is the upper-case key, the long name keeps the spelling: "qc" gives
        // ">DS:QC" and "qc".
        column->SetField_Name(u">DS:"_s + name.toUpper());
        column->SetField_Long(name);
        column->SetMesParamNegativeAllowed(true);
    }
    fields.SetFieldCnt();
    return summary;
}

std::unique_ptr<TWClass_Table> TWClass_BorlexObject::DATASEQ_CreateSummaryTable(bool withData) const
{
    QStringList names;
    DATASEQ_AddNames(names, false, 0, false, true);
    // Sorted before both calls, since the columns and the filling must use the same order of
    // names.
    names.sort();
    std::unique_ptr<TWClass_Table> summary = DATASEQ_CreateSummaryTable(names);
    if (withData)
        DATASEQ_FillSummaryTable(names, *summary);
    return summary;
}

// The names must be those the summary was created with, in the same order, because the column is
// worked out from the position alone. A name without a working table leaves its column empty.
void TWClass_BorlexObject::DATASEQ_FillSummaryTable(const QStringList& names, TWClass_Table& summary) const
{
    while (summary.RecordCount() > 0)
        summary.DeleteRecord(summary.RecordCount() - 1);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (const TWClass_Table* sequence = DATASEQ_FindTableByName(names[i]))
            DATASEQ_AddSNDToSummaryTable(*sequence, summary, 4 + i);
    // New depths are appended at the end while merging, so the rows are put in order of depth once
    // all sequences are in.
    summary.SortByField(3, -1, false);
}

// Rows are matched by exactly equal depth: 2.5 and 2.50 share a row, 2.5 and 2.501 do not. If a
// sequence has the same depth twice, its later value overwrites the earlier one.
void TWClass_BorlexObject::DATASEQ_AddSNDToSummaryTable(const TWClass_Table& sequence, TWClass_Table& summary,
                                                        qsizetype column)
{
    // The rows by depth: many sequences of many depths merge in n log n.
    std::map<double, TWClass_Record*> byDepth;
    for (int32_t i = 0; i < summary.RecordCount(); ++i) {
        TWClass_Record* row = summary.GetRecord(i);
        byDepth.emplace(row->GetValueReal(3), row);
    }
    for (int32_t i = 0; i < sequence.RecordCount(); ++i) {
        const TWClass_Record* record = sequence.GetRecord(i);
        const double depth = record->GetValueReal(3);
        const auto found = byDepth.find(depth);
        if (found != byDepth.end()) {
            found->second->SetValue(column, record->GetValue(4));
            continue;
        }
        // The new row starts as a copy of the sequence record, with its value in field 4. That
        // column belongs to the first name, so for another column the value is written there and
        // field 4 is cleared. For the third name, i = 2, the value goes to column 6.
        TWClass_Record* row = summary.AddRecord(record);
        if (column != 4) {
            row->SetValue(column, record->GetValue(4));
            row->SetValue(4, QString());
        }
        byDepth.emplace(depth, row);
    }
}

// Takes a formula such as "$Rf[,3]$ = $>DS:fs$ / $>DS:qc$ * 100" and fills the sequence Rf with
// one row for each depth found in fs or qc. A formula without "=", target or expression is ignored
// silently.
void TWClass_BorlexObject::DATASEQ_CalculateFormula(const QString& formula)
{
    const qsizetype equals = formula.indexOf(u'=');
    if (equals < 0)
        return;
    const QString targetPart = formula.left(equals);
    const QString expression = formula.mid(equals + 1);
    const qsizetype last = targetPart.lastIndexOf(u'$');
    // The test for last > 0 matters: with last = 0 the start position would be -1, which Qt takes
    // as the end of the string, and the same "$" would be found again.
    const qsizetype first = last > 0 ? targetPart.lastIndexOf(u'$', last - 1) : -1;
    if (first < 0 || expression.trimmed().isEmpty())
        return;
    const QString target = targetPart.mid(first + 1, last - first - 1);
    if (target.trimmed().isEmpty())
        return;
    const qsizetype open = target.indexOf(u'[');
    const QString targetName = (open >= 0 ? target.left(open) : target).trimmed();
    int decimals = 2;
    QChar separator = u'.';
    const qsizetype bracketOpen = target.lastIndexOf(u'[');
    const qsizetype bracketClose = target.lastIndexOf(u']');
    // The bracket holds an optional separator and the number of decimals: "[,3]" gives a comma and
    // 3, "[4]" keeps the point and gives 4. A number that is missing or outside 0 to 15 leaves the
    // 2 decimals.
    if (bracketOpen >= 0 && bracketClose > bracketOpen) {
        QString format = target.mid(bracketOpen + 1, bracketClose - bracketOpen - 1);
        if (!format.isEmpty() && !format[0].isDigit()) {
            separator = format[0];
            format = format.mid(1);
        }
        bool ok = false;
        const int number = format.trimmed().toInt(&ok);
        if (ok && number >= 0 && number <= 15)
            decimals = number;
    }
    QStringList names;
    for (qsizetype start = expression.indexOf(u'$'); start >= 0;) {
        const qsizetype end = expression.indexOf(u'$', start + 1);
        if (end < 0)
            break;
        QString name = expression.mid(start + 1, end - start - 1);
        if (name.startsWith(u">DS:"_s))
            name = name.mid(4).trimmed();
        // A sequence used twice, even in different case, gets one column: "$>DS:qc$ + $QC$" yields
        // only "qc".
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
        // The search goes on behind the closing "$", which would otherwise be taken as the start
        // of the next name.
        start = expression.indexOf(u'$', end + 1);
    }
    std::unique_ptr<TWClass_Table> summary = DATASEQ_CreateSummaryTable(names);
    // The operands are copied into the summary before the target is emptied, so a sequence can be
    // calculated from itself, as in "$qc$ = $qc$ * 2".
    DATASEQ_FillSummaryTable(names, *summary);
    TWClass_Table* targetTable = DATASEQ_TableNeeded(targetName);
    if (!targetTable)
        return;
    while (targetTable->RecordCount() > 0)
        targetTable->DeleteRecord(targetTable->RecordCount() - 1);
    const std::unique_ptr<IRecordFormula> prepared =
        IRecordEvaluationServices::Current().PrepareRecordFormula(
            expression, *summary->TableStructure()->FieldDefs(), false);
    const int32_t id = TTABS_GetTempTabID(targetTable->Descriptor());
    for (int32_t i = 0; i < summary->RecordCount(); ++i) {
        const TWClass_Record& row = *summary->GetRecord(i);
        TWClass_Record* record = targetTable->AppendObjectRecord(false);
        record->SetValueInt(2, id);
        record->SetValue(3, row.GetValue(3));
        bool ok = false;
        const double value = prepared->Calculate(row, ok);
        // Where no value can be calculated, the row stays with its depth and without a value.
        if (ok)
            record->SetValueReal(4, decimals, separator, value);
        record->SetRecordState(trst_update);
    }
}

// Appends to the lines already there: two lines with the object and sequence name, the header,
// then one line per record. Fields 0 to 2 are left out; separator and numbers follow the local
// settings.
void TWClass_BorlexObject::DATASEQ_ExportCsv(const TWClass_Table& table, const QString& name,
                                             QStringList& lines, const QString& descriptor)
{
    Q_UNUSED(descriptor);
    const QChar separator = Ext_ListSeparator();
    lines.append(u"LONGNAME"_s + separator + GENDATA_GetLongName());
    lines.append(u"SNDNAME"_s + separator + name);
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    const auto unitOf = [&fields](qsizetype i) {
        const QString unit = fields.FieldDef(i)->Field_Unit();
        return unit.isEmpty() ? QString() : u" ["_s + unit + u']';
    };
    QString header = u"DEPTH"_s;
    if (fields.Count() > 3)
        header += unitOf(3);
    for (qsizetype i = 4; i < fields.Count(); ++i)
        header += separator + fields.FieldDef(i)->Field_Long() + unitOf(i);
    lines.append(header);
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record& record = *table.GetRecord(r);
        QString line = Ext_FloatToStrLocal(record.GetValueReal(3));
        for (qsizetype i = 4; i < fields.Count(); ++i) {
            line += separator;
            // An empty number is written as an empty cell, so that it cannot be mistaken for a
            // measured zero.
            if (fields.FieldDef(i)->IsDouble())
                line += record.GetValueEmpty(i) ? QString() : Ext_FloatToStrLocal(record.GetValueReal(i));
            else
                line += record.GetValue(i);
        }
        lines.append(line);
    }
}

// An unknown descriptor counts as writable.
bool TWClass_BorlexObject::DATASEQ_IsReadOnly(const QString& descriptor) const
{
    TWClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor);
    return record && RECORD_CalculateReadOnlyCondition(*record) == rroyt_ReadOnlyConditionTrue;
}

// The answer is kept in the record and worked out once; a later change of the record has no effect
// on it until the type is set back to rroyt_NotCalculated.
TRecordReadOnlyType TWClass_BorlexObject::RECORD_CalculateReadOnlyCondition(TWClass_Record& record)
{
    if (record.RecordReadOnlyType == rroyt_NotCalculated) {
        // Set before the evaluation, so a nested question about the same record gets an answer at
        // once instead of starting the evaluation again.
        record.RecordReadOnlyType = rroyt_ReadOnlyConditionFalse;
        if (IRecordEvaluationServices::Current().RecordReadOnlyConditionHolds(record))
            record.RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    }
    return record.RecordReadOnlyType;
}
