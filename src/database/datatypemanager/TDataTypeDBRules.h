#pragma once

#include <QString>

#include <cstdint>

class TPJO_Database;
class TWClass_MeasurementDataType;
class TWClass_MeasurementInvType;

// The rules of the frame of one data type of a database, without widgets: the record options, the
// data model and the assignment to measuring-point types. Every write is one unit of work of the
// database layer; when it raises, the data type and the measuring-point types are as before and
// the error passes on.
class TDataTypeDBRules
{
public:
    TDataTypeDBRules(TWClass_MeasurementDataType& dataType, TPJO_Database* database);

    TWClass_MeasurementDataType& DataType() const { return FDataType; }
    TPJO_Database* Database() const { return FDatabase; }

    // "Small data-model (SDM)" or "Large data-model (LDM)".
    static QString ModelText(const TWClass_MeasurementDataType& dataType);
    // The caption of the conversion button: SDM->LDM for the small model, else LDM->SDM.
    static QString ConvertCaption(const TWClass_MeasurementDataType& dataType);
    // The time box may be used: no time stamp and the date is kept.
    static bool TimeEnabled(const TWClass_MeasurementDataType& dataType, bool withoutDate);
    static bool DateEnabled(const TWClass_MeasurementDataType& dataType);

    // Writes the three record options into the data type and its database row; a refused write
    // restores the option word and raises.
    void SetRecordOptions(bool withoutName, bool withoutDate, bool withoutTime);

    // Asks for the conversion to the other model and converts; true when converted.
    bool ConvertModel();

    // The refusal (5231) of removing the assignment while records of both exist; empty: allowed.
    QString UnassignRefusal(const TWClass_MeasurementInvType& invType) const;
    // Assigns or unassigns the data type and writes the measuring-point type tables; a refused
    // write undoes the change and raises.
    void SetAssigned(TWClass_MeasurementInvType& invType, bool assigned);
    // Renames the measuring-point type and writes its tables; a refused write restores the name
    // and raises.
    void RenameInvType(TWClass_MeasurementInvType& invType, const QString& name);

private:
    TWClass_MeasurementDataType& FDataType;
    TPJO_Database* FDatabase;
};
