/*
 * Translates between the rows of four tables of the object and a list of entries, each gathering
 * one filter pipe with its filter, sludge, protective pipe, borehole and filling records. Read
 * builds the list and keeps a pointer to each record it found. Entries are then changed, added or
 * deleted in memory only, and Write brings the tables into line through those pointers, appending
 * a record where a wanted part has none. Records must therefore not be deleted elsewhere between
 * Read and Write.
 */
#include "editor/objecteditor/TDELMOConstruction.h"

#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

// This table holds three parts of an entry, told apart by the code in field 4: fir for the filter
// pipe, sur or schl for sludge, schr for the protective pipe. The fillings table does the same
// with fik, gf and ts in field 2.
const QString TDELMOConstruction::PipesTable = u"KLEASBRO"_s;
const QString TDELMOConstruction::FiltersTable = u"KLEASBFI"_s;
const QString TDELMOConstruction::BoreholeTable = u"KLEASBBL"_s;
const QString TDELMOConstruction::FillingsTable = u"KLEASBVF"_s;

namespace TDELMOConstructionDetail {

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 is stored as 0.3. The
// decimal point does not depend on the user's locale.
QString Number(double value)
{
    return QString::number(value, 'g', 15);
}

bool IsSludgeKind(const QString& kind)
{
    return Ext_SameTextAZ(kind, u"sur"_s) || Ext_SameTextAZ(kind, u"schl"_s);
}

} // namespace TDELMOConstructionDetail

using namespace TDELMOConstructionDetail;

TDELMOConstruction::TDELMOConstruction(TWClass_BorlexObject& object) : FObject(object) {}

// Starts afresh from the tables: unsaved changes and deletions still waiting for Write are
// dropped. Each fir row opens one entry, and the other parts are then looked up for it.
void TDELMOConstruction::Read()
{
    Entries.clear();
    FDeleted.clear();
    const TWClass_Table* pipes = FObject.TABLES_FindTable(PipesTable);
    const TWClass_Table* filters = FObject.TABLES_FindTable(FiltersTable);
    const TWClass_Table* boreholes = FObject.TABLES_FindTable(BoreholeTable);
    const TWClass_Table* fillings = FObject.TABLES_FindTable(FillingsTable);
    // Each record belongs to one entry at most: the next entry takes the next matching record.
    std::set<const TWClass_Record*> used;
    // Takes the first unused match in table order and marks it as used; a missing table gives
    // none. With two filter pipes and one borehole row, the first entry gets the row and the
    // second keeps a null pointer, so Write appends a row for it.
    const auto first = [&](const TWClass_Table* table, const auto& matches) -> TWClass_Record* {
        for (int32_t i = 0; table && i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            if (!used.contains(record) && matches(*record)) {
                used.insert(record);
                return record;
            }
        }
        return nullptr;
    };
    const auto kind = [](const TWClass_Record& record, const QString& value) {
        return Ext_SameTextAZ(record.GetValue(4), value);
    };
    for (int32_t i = 0; pipes && i < pipes->RecordCount(); ++i) {
        TWClass_Record* pipe = pipes->GetRecord(i);
        if (!kind(*pipe, u"fir"_s) || used.contains(pipe))
            continue;
        used.insert(pipe);
        auto entry = std::make_unique<TDELMO_Ausbau>();
        entry->FilterPipeRecord = pipe;
        entry->Invid = pipe->GetValue(2);
        entry->FilterTop = pipe->GetValueReal(5);
        entry->FilterBottom = pipe->GetValueReal(6);
        entry->ConstructionDiameter = pipe->GetValueReal(7);
        entry->Material = pipe->GetValue(10);
        // The only part found by the pipe's id. An empty id must not match, or the pipe would take
        // any filter row that has no id either.
        if (TWClass_Record* filter = first(filters, [&](const TWClass_Record& r) {
                return !entry->Invid.isEmpty() && r.GetValue(2) == entry->Invid;
            })) {
            entry->FilterRecord = filter;
            entry->PointName = filter->GetValue(5);
            entry->PointTop = filter->GetValueReal(6);
            entry->Remark = filter->GetValue(17);
        }
        // No id is compared here or for the parts below, so they go to the entries by row order:
        // the second fir pipe gets the second sludge row.
        if (TWClass_Record* sludge =
                first(pipes, [&](const TWClass_Record& r) { return IsSludgeKind(r.GetValue(4)); })) {
            entry->SludgeRecord = sludge;
            entry->SludgeKind = sludge->GetValue(4);
            entry->SludgeTop = sludge->GetValueReal(5);
            entry->SludgeBottom = sludge->GetValueReal(6);
        }
        if (TWClass_Record* protective =
                first(pipes, [&](const TWClass_Record& r) { return kind(r, u"schr"_s); })) {
            entry->ProtectivePipeRecord = protective;
            entry->PipeTop = protective->GetValueReal(5);
            entry->PipeBottom = protective->GetValueReal(6);
        }
        if (TWClass_Record* borehole = first(boreholes, [](const TWClass_Record&) { return true; })) {
            entry->BoreholeRecord = borehole;
            entry->BoreDiameter = borehole->GetValueReal(4);
        }
        // Without a matching row, top and bottom keep the values the new entry started with.
        const auto filling = [&](const QString& code, double& top, double& bottom) {
            TWClass_Record* record =
                first(fillings, [&](const TWClass_Record& r) { return Ext_SameTextAZ(r.GetValue(2), code); });
            if (record) {
                top = record->GetValueReal(3);
                bottom = record->GetValueReal(4);
            }
            return record;
        };
        entry->GravelRecord = filling(u"fik"_s, entry->GravelTop, entry->GravelBottom);
        entry->CounterRecord = filling(u"gf"_s, entry->CounterTop, entry->CounterBottom);
        entry->ClayRecord = filling(u"ts"_s, entry->ClayTop, entry->ClayBottom);
        Entries.push_back(std::move(entry));
    }
    // Leaves at least one entry to fill in, even when the object has no filter pipe yet.
    if (Entries.empty())
        AddEntry();
}

void TDELMOConstruction::AddEntry()
{
    Entries.push_back(std::make_unique<TDELMO_Ausbau>());
}

// Only sets the entry aside; its records stay in the tables until Write. An index out of range is
// ignored.
void TDELMOConstruction::DeleteEntry(int index)
{
    if (index < 0 || index >= int(Entries.size()))
        return;
    FDeleted.push_back(std::move(Entries[size_t(index)]));
    Entries.erase(Entries.begin() + index);
}

// Finds the row by pointer identity, as DeleteRecord needs an index. The caller's pointer is
// cleared in every case, so a later write appends a new record and does not use the removed one.
void TDELMOConstruction::RemoveRecord(const QString& table, TWClass_Record*& record)
{
    if (!record)
        return;
    if (TWClass_Table* owner = FObject.TABLES_FindTable(table)) {
        for (int32_t i = 0; i < owner->RecordCount(); ++i) {
            if (owner->GetRecord(i) == record) {
                owner->DeleteRecord(i);
                break;
            }
        }
    }
    record = nullptr;
}

void TDELMOConstruction::RemoveRecords(TDELMO_Ausbau& entry)
{
    RemoveRecord(PipesTable, entry.FilterPipeRecord);
    RemoveRecord(PipesTable, entry.SludgeRecord);
    RemoveRecord(PipesTable, entry.ProtectivePipeRecord);
    RemoveRecord(FiltersTable, entry.FilterRecord);
    RemoveRecord(BoreholeTable, entry.BoreholeRecord);
    RemoveRecord(FillingsTable, entry.GravelRecord);
    RemoveRecord(FillingsTable, entry.CounterRecord);
    RemoveRecord(FillingsTable, entry.ClayRecord);
}

void TDELMOConstruction::WriteEntry(TDELMO_Ausbau& entry)
{
    // The record of a part: the one it was read from, else a new one; a part without depths has
    // none.
    const auto part = [&](const QString& table, TWClass_Record*& record, bool wanted) -> TWClass_Record* {
        // A part emptied by the user loses its row. Depths 0 and 0 remove it, while 0 and 3.5 keep
        // it, because one depth above zero is enough.
        if (!wanted) {
            RemoveRecord(table, record);
            return nullptr;
        }
        if (!record)
            record = FObject.TABLES_TableNeeded(table)->AppendObjectRecord(true);
        return record;
    };
    const auto set = [](TWClass_Record* record, qsizetype field, const QString& value) {
        record->SetValueCheckUpdate(field, value);
    };
    TWClass_Table* pipes = FObject.TABLES_TableNeeded(PipesTable);
    // An existing id is kept. The pipe and filter rows get the same one, which is how Read pairs
    // them again.
    if (entry.Invid.isEmpty())
        entry.Invid = FObject.TABLES_GetNewInvID(pipes, 2);
    TWClass_Record* pipe = part(PipesTable, entry.FilterPipeRecord, true);
    set(pipe, 2, entry.Invid);
    set(pipe, 3, u"1"_s);
    set(pipe, 4, u"fir"_s);
    set(pipe, 5, Number(entry.FilterTop));
    set(pipe, 6, Number(entry.FilterBottom));
    set(pipe, 7, Number(entry.ConstructionDiameter));
    set(pipe, 10, entry.Material);
    const auto pipePart = [&](TWClass_Record*& record, const QString& kind, double top, double bottom) {
        if (TWClass_Record* r = part(PipesTable, record, top > 0 || bottom > 0)) {
            set(r, 3, u"1"_s);
            set(r, 4, kind);
            set(r, 5, Number(top));
            set(r, 6, Number(bottom));
            set(r, 7, Number(entry.ConstructionDiameter));
        }
    };
    // Keeps the code that was read, so a schl row stays schl; sur is used only when the entry has
    // no kind.
    pipePart(entry.SludgeRecord, entry.SludgeKind.isEmpty() ? u"sur"_s : entry.SludgeKind, entry.SludgeTop,
             entry.SludgeBottom);
    pipePart(entry.ProtectivePipeRecord, u"schr"_s, entry.PipeTop, entry.PipeBottom);
    // Repeats the pipe's depths in the filter row. Read takes them from the pipe row alone, so a
    // change made only here would be overwritten by the next Write.
    TWClass_Record* filter = part(FiltersTable, entry.FilterRecord, true);
    set(filter, 2, entry.Invid);
    set(filter, 3, Number(entry.FilterTop));
    set(filter, 4, Number(entry.FilterBottom));
    set(filter, 5, entry.PointName);
    set(filter, 6, Number(entry.PointTop));
    set(filter, 17, entry.Remark);
    TWClass_Record* borehole = part(BoreholeTable, entry.BoreholeRecord, true);
    set(borehole, 2, Number(entry.FilterTop));
    set(borehole, 3, Number(entry.FilterBottom));
    set(borehole, 4, Number(entry.BoreDiameter));
    const auto filling = [&](TWClass_Record*& record, const QString& code, double top, double bottom) {
        if (TWClass_Record* r = part(FillingsTable, record, top > 0 || bottom > 0)) {
            set(r, 2, code);
            set(r, 3, Number(top));
            set(r, 4, Number(bottom));
        }
    };
    filling(entry.GravelRecord, u"fik"_s, entry.GravelTop, entry.GravelBottom);
    filling(entry.CounterRecord, u"gf"_s, entry.CounterTop, entry.CounterBottom);
    filling(entry.ClayRecord, u"ts"_s, entry.ClayTop, entry.ClayBottom);
}

void TDELMOConstruction::Write()
{
    // Deleted entries go first, so that new ids are drawn from tables that no longer hold their
    // rows.
    for (const auto& entry : FDeleted)
        RemoveRecords(*entry);
    FDeleted.clear();
    for (const auto& entry : Entries) {
        // An entry that is not valid loses its records but stays in the list with its values; once
        // valid, the next Write gives it new ones. A blank entry has no records, so nothing is
        // removed for it.
        if (entry->Valid())
            WriteEntry(*entry);
        else
            RemoveRecords(*entry);
    }
    // Comes last, when the tables have their final rows, and runs even if no entry was written.
    FObject.TTABS_CreateTempTableSet(6, 6, FObject.CategorieTables, 2);
}
