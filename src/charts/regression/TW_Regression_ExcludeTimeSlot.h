#pragma once

// The periods whose values a source link of a regression or a generator leaves out: time slots
// with a start and an end, both included, edited as the rows of a two-column table.

#include "foundation/model/TW_Borlex.h"

#include <memory>

class TWClass_Table;

class TWClass_Regression_ExcludeTimeSlot : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Regression_ExcludeTimeSlot)

    enum : uint8_t
    {
        PropStartDateTime = 1,
        PropEndDateTime = 2,
    };

    void InitProperties() override;
    // Start and end as local date-times, joined by " - ".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }

    double StartDateTime() const { return GetPVTDateTime(PropStartDateTime); }
    void SetStartDateTime(double value) { SetPVTDateTime(PropStartDateTime, value); }
    double EndDateTime() const { return GetPVTDateTime(PropEndDateTime); }
    void SetEndDateTime(double value) { SetPVTDateTime(PropEndDateTime, value); }
    // start <= t <= end.
    bool Contains(double dateTime) const { return StartDateTime() <= dateTime && dateTime <= EndDateTime(); }
};

class TWClass_Regression_ExcludeTimeSlots : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Regression_ExcludeTimeSlots)

    TWClass_Regression_ExcludeTimeSlots();
    ~TWClass_Regression_ExcludeTimeSlots() override;

    void InitProperties() override;
    void DoneRuntimeFields() override;
    // Builds the editing table once: "from" and "to", one row per slot.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    int32_t ClassImageIndex() const override { return 511; }

    TWClass_Regression_ExcludeTimeSlot* Slot(qsizetype index) const;
    TWClass_Regression_ExcludeTimeSlot* AddSlot(double start, double end);
    // The editing table; none before CheckPropertyValues made it.
    TWClass_Table* TimeSlotTable() const { return FTimeSlotTable.get(); }
    // The slots again from the table's rows: start and end swapped when reversed, a row with equal
    // start and end left out. Nothing without a table.
    void TableToClass();
    bool Contains(double dateTime) const;

private:
    std::unique_ptr<TWClass_Table> FTimeSlotTable;
};

class TWClass_Regression_ExcludeSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Regression_ExcludeSettings)

    enum : uint8_t
    {
        PropRegression_ExcludeTimeSlots = 1,
    };

    void InitProperties() override;
    // "Exclude values".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 505; }

    TWClass_Regression_ExcludeTimeSlots* Regression_ExcludeTimeSlots() const;
    // Takes the edited table into the slots.
    void SaveSettings();
    // Whether an excluded slot holds the time (both bounds included).
    bool DateTimeInExcludeSlots(double dateTime) const;
};
