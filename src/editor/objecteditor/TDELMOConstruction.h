#pragma once

#include <QString>

#include <memory>
#include <vector>

class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_Table;

// One filter pipe of the agency's construction tables with what belongs to it: its filter, sludge
// trap, protective pipe, borehole and the fillings (gravel, counter filter, clay seal), and the
// records each part was read from (none for a part not stored yet).
struct TDELMO_Ausbau
{
    QString Invid;
    double FilterTop = 0;
    double FilterBottom = 0;
    double SludgeTop = 0;
    double SludgeBottom = 0;
    double GravelTop = 0;
    double GravelBottom = 0;
    double ClayTop = 0;
    double ClayBottom = 0;
    double CounterTop = 0;
    double CounterBottom = 0;
    double PipeTop = 0;
    double PipeBottom = 0;
    double BoreDiameter = 0;
    double ConstructionDiameter = 0;
    double PointTop = 0;
    QString Remark;
    QString Material;
    QString PointName;
    // The kind the sludge trap was read with ("sur" or "schl"); a new one is written as "sur".
    QString SludgeKind;

    TWClass_Record* FilterPipeRecord = nullptr;
    TWClass_Record* SludgeRecord = nullptr;
    TWClass_Record* ProtectivePipeRecord = nullptr;
    TWClass_Record* FilterRecord = nullptr;
    TWClass_Record* BoreholeRecord = nullptr;
    TWClass_Record* GravelRecord = nullptr;
    TWClass_Record* CounterRecord = nullptr;
    TWClass_Record* ClayRecord = nullptr;

    // An entry is kept only with a filter depth.
    bool Valid() const { return FilterTop > 0 || FilterBottom > 0; }
};

// The entries of the agency's construction mask over the tables "KLEASBRO" (pipes), "KLEASBFI"
// (filters), "KLEASBBL" (borehole) and "KLEASBVF" (fillings). Reading leaves the records in their
// tables; only Write changes them, so that a mask closed any other way leaves every record as it was.
class TDELMOConstruction
{
public:
    explicit TDELMOConstruction(TWClass_BorlexObject& object);

    // One entry per filter pipe, in table order; one empty entry when there is none.
    void Read();
    // The entries the mask shows.
    std::vector<std::unique_ptr<TDELMO_Ausbau>> Entries;
    void AddEntry();
    void DeleteEntry(int index);
    // Writes the entries into the tables: each valid entry updates the records it was read from
    // and adds the missing ones; the records of invalid and deleted entries, and of parts without
    // depths, are removed. The casing categories are built anew.
    void Write();

    static const QString PipesTable;
    static const QString FiltersTable;
    static const QString BoreholeTable;
    static const QString FillingsTable;

private:
    void RemoveRecord(const QString& table, TWClass_Record*& record);
    void RemoveRecords(TDELMO_Ausbau& entry);
    void WriteEntry(TDELMO_Ausbau& entry);

    TWClass_BorlexObject& FObject;
    std::vector<std::unique_ptr<TDELMO_Ausbau>> FDeleted;
};
