#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QColor>
#include <QString>

#include <cstdint>

class TWClass_GMesImportRecordValueInfos;

enum TGMesImportRecordState : uint8_t
{
    gmirs_WithoutMesParamLink = 0,
    gmirs_WithoutMesPointLink = 1,
    gmirs_WithoutData = 2,
    gmirs_UpdateIgnore = 3,
    gmirs_NewIgnore = 4,
    gmirs_NotPlausible = 5,
    gmirs_NewImport = 6,
    gmirs_UpdateImport = 7,
    gmirs_WithoutSampleData = 8,
    gmirs_ErrorInSampleData = 9,
    gmirs_ExistingSampleData = 10,
};

// The import state of one record of a measurement import table, attached to the record as its
// class data. Only records in gmirs_NewImport or gmirs_UpdateImport are validated and written.
class TWClass_GMesImportRecordInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportRecordInfo)

    enum : uint8_t
    {
        PropRecordState = 1,
        PropValueInfos = 2,
        PropPlausiMessage = 3,
        PropNeedINVZBEG = 4,
        PropNeedINVZEND = 5,
        PropNeedINVZNAME = 6,
    };

    void InitProperties() override;

    TGMesImportRecordState RecordState() const
    {
        return static_cast<TGMesImportRecordState>(GetPVByte(PropRecordState));
    }
    void SetRecordState(TGMesImportRecordState state) { SetPVByte(PropRecordState, state); }
    TWClass_GMesImportRecordValueInfos* ValueInfos() const;
    QString PlausiMessage() const { return GetPVString(PropPlausiMessage); }
    void SetPlausiMessage(const QString& message) { SetPVString(PropPlausiMessage, message); }
    bool NeedINVZBEG() const { return GetPVBoolean(PropNeedINVZBEG); }
    void SetNeedINVZBEG(bool value) { SetPVBoolean(PropNeedINVZBEG, value); }
    bool NeedINVZEND() const { return GetPVBoolean(PropNeedINVZEND); }
    void SetNeedINVZEND(bool value) { SetPVBoolean(PropNeedINVZEND, value); }
    bool NeedINVZNAME() const { return GetPVBoolean(PropNeedINVZNAME); }
    void SetNeedINVZNAME(bool value) { SetPVBoolean(PropNeedINVZNAME, value); }

    // gmirs_NewImport or gmirs_UpdateImport.
    bool IsImportState() const;
    // Why the record is not written (lines joined by CR LF); empty for the import states.
    // updateRecords: the job looks for existing records.
    QString GetRecordStateText(bool updateRecords) const;
    // The text and background colour of the record's cell at the field position in the preview.
    void GetCellDrawInfo(int32_t fieldIndex, bool linked, QColor& textColor, QColor& backgroundColor) const;
};
