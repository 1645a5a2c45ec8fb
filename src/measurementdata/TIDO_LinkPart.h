#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_MeasurementDataType;
class TWClass_Record;
class TWClass_Table;

// One data type's share of the rows of a summary table: where its fields lie in the summary,
// which of its fields links its records to those of the other data types, and, while the rows of
// one INVID are built, the records of that INVID still to be placed.
class TIDO_LinkPart
{
public:
    // The position of a data type that describes a state or targets: attached to every row.
    static constexpr int32_t StatePartIndex = 999;

    TIDO_LinkPart();
    ~TIDO_LinkPart();
    TIDO_LinkPart(const TIDO_LinkPart&) = delete;
    TIDO_LinkPart& operator=(const TIDO_LinkPart&) = delete;

    QString DatTypeDesc;
    TWClass_MeasurementDataType* RootDatType = nullptr;
    int32_t SumStrStart = -1;
    int32_t PartFieldCnt = 0;
    // Index, in the data type's own record, of its offset parameter; -1 without one.
    int32_t OffsetField = -1;
    // Index, in the data type's own record, of the field whose text links records.
    int32_t LinkField = -1;
    int32_t StateIndex = 0;

    bool IsStatePart() const { return StateIndex == StatePartIndex; }
    bool HasOffset() const { return OffsetField >= 0; }

    // The records of the INVID to be placed; an owned copy is freed with FreePartData.
    TWClass_Table* PartData() const { return FPartData; }
    bool FreePartData() const { return FOwnedPartData != nullptr; }
    void SetPartData(TWClass_Table* table);
    void SetOwnedPartData(std::unique_ptr<TWClass_Table> table);
    void ClearPartData();

    // --- Placing the records (records stay in the table; a placed one is only marked) ---
    bool HasRecords() const { return FRemaining > 0; }
    // The first record not placed yet; none.
    TWClass_Record* TakeFirstRecord();
    // The first record not placed yet whose link field holds exactly the text; none. It counts as
    // placed.
    TWClass_Record* TakeRecordByLinkValue(const QString& linkValue);
    // For a state part: the first record whose link field holds exactly the text; none. It stays.
    TWClass_Record* FindRecordByLinkValue(const QString& linkValue) const;
    // For a state part: of the records not dated after the day, the last one in record order;
    // none.
    TWClass_Record* FindRecordByOrBeforeDate(double day) const;

private:
    // Above this many records the link values are indexed, so that linking stays linear.
    static constexpr qsizetype IndexThreshold = 200;

    void PrepareRecords();
    void BuildIndex() const;

    TWClass_Table* FPartData = nullptr;
    std::unique_ptr<TWClass_Table> FOwnedPartData;
    std::vector<TWClass_Record*> FRecords;
    std::vector<bool> FPlaced;
    qsizetype FRemaining = 0;
    qsizetype FFirstOpen = 0;
    // Link value -> record positions in ascending order, with the next one to try.
    struct TLinkRun
    {
        std::vector<qsizetype> Positions;
        size_t Next = 0;
    };
    mutable QHash<QString, TLinkRun> FIndex;
    mutable bool FIndexBuilt = false;
    // State parts by date: the days in ascending order with the highest record position among the
    // records up to each.
    mutable std::vector<std::pair<double, qsizetype>> FDays;
    mutable bool FDaysBuilt = false;
};
