#pragma once

#include <QString>

#include <cstdint>

class TWClass_MesEdit_DatTypOptions;
class TWClass_MeasurementDataType;
class TWClass_Record;

// Where a new record of the measurement grid is made.
struct TMesEditNewRecordContext
{
    const TWClass_Record* Previous = nullptr; // the view's record before the new one
    bool INVIDColumnShown = false;
    QString NodeINVID;   // the measuring point of the node, when the INVID column is not shown
    QString MasterINVID; // for a sub data type: the master record's INVID
    bool Duplicated = false;
    double Today = 0.0; // the day a data type without own date takes
};

// What the measurement editor decides about single records, apart from the grid and the window.
class TMesEditRecordRules
{
public:
    // Fills a record the grid has just added: its INVID, and unless it is a duplicate the defaults
    // the options ask for (the stored default record, or the previous record with the data type's
    // defaults, or that and the previous record's INVID), the sample time of fast input, today for
    // a data type without own date, and the investigation type from the INVID. The sample id is
    // left empty for the database to give.
    static void FillNewRecord(const TWClass_MeasurementDataType& dataType,
                              const TWClass_MesEdit_DatTypOptions* options, TWClass_Record& record,
                              const TMesEditNewRecordContext& context);

    // Whether a cell may be edited: never for values stored in other units or a record a rule
    // makes read-only; in laboratory mode only a filled parameter whose value condition is below 3.
    static bool CanEditCell(bool convertedUnits, bool readOnlyCondition, bool laboratoryMode, int fieldIndex,
                            bool hasValue, int32_t valueCondition, bool gridAllows);

    // Whether a new record may be added: not in laboratory mode and not for a start text. On a
    // selection node the user is told why (text 7316), which refusalText then holds.
    static bool CanInsertRecord(bool laboratoryMode, bool startTextMode, bool selectionNode,
                                QString& refusalText);
};
