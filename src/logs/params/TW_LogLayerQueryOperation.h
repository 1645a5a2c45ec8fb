#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_InputPropertiesValues;
class TWClass_LogLayerQueryGeothermic;

// The operation of a layer-query file that gives the signs.
enum class TLayerQueryOperationType : uint8_t
{
    dloglct_classification,
    dloglct_generalisation,
    dloglct_profiletype,
    dloglct_geothermic,
};

// An operation of a layer-query file (".WLQ"): classification, generalisation, profile type or a
// geothermal evaluation with its input values and display options. The file is stored with the
// program-data folder as "$%BORLEXROOT$".
class TWClass_LogLayerQueryOperation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayerQueryOperation)

    enum : uint8_t
    {
        PropOperationType = 1,
        PropOperationFile = 2,
        PropOperationID = 3,
        PropOperationParams = 4,
        PropGeothermicOptions = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Layer query file".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 37; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The input values and display options of a geothermal operation, aligned with its file first.
    void TreeViewUI_CreateChildNodes() override;
    // A stored operation other than a geothermal one carries no input values.
    void BeforeTGStore() override;

    TLayerQueryOperationType OperationType() const;
    void SetOperationType(TLayerQueryOperationType value)
    {
        SetPVByte(PropOperationType, static_cast<uint8_t>(value));
    }
    QString OperationFile() const { return GetPVString(PropOperationFile); }
    void SetOperationFile(const QString& value) { SetPVString(PropOperationFile, value); }
    // The id of the operation inside the file.
    int16_t OperationID() const { return GetPVInt16(PropOperationID); }
    void SetOperationID(int16_t value) { SetPVInt16(PropOperationID, value); }
    // The input values of a geothermal operation.
    TWClass_InputPropertiesValues* OperationParams() const;
    TWClass_LogLayerQueryGeothermic* GeothermicOptions() const;
    // OperationFile with the program-data folder in place of its macro.
    QString OperationFileName() const;
    // Aligns the input values of a geothermal operation with its definition in the layer-query
    // file; a file that cannot be loaded, or a missing definition, leaves them as they are, and
    // the load error is kept in LoadError.
    void PrepareOperationParams();

    // The error of the last failed load of the layer-query file; empty after a good one. The log
    // element reports it as its own.
    QString LoadError;
};
