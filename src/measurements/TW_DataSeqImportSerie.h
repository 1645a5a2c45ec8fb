#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Table;

// One value series of a data-sequence import filter: its name and decimal places.
class TWClass_DataSeqImportSerie : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqImportSerie)

    enum : uint8_t
    {
        PropSeriesName = 1,
        PropDecimals = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // A series added to a filter is named "Series" and its position, counted from 1.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override { return SeriesName(); }

    QString SeriesName() const { return GetPVString(PropSeriesName); }
    void SetSeriesName(const QString& name) { SetPVString(PropSeriesName, name); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }

    // "Series" and the position counted from 1.
    static QString DefaultSeriesName(qsizetype position);

    // --- Run-time fields of one import (not stored) ---
    double DepthOffset = 0.0;
    TWClass_Table* DataTable = nullptr; // the table being filled; not owned
    int32_t RecordCount = 0;
    int32_t CurrentReduction = 0;
    // The parameter description a UNIPLOT header gives after the series name ("Qc, MPa": "MPa").
    QString UniplotParamDescription;
    double MaxS = 0.0;
    double MinS = 0.0;
    double MinST = 0.0;
    double MaxST = 0.0;
    bool FirstWert = false;
    bool LastIstDa = false;
    double LastWert = 0.0;
    double LastTiefe = 0.0;
    double PrevWert = 0.0;
    double PrevTiefe = 0.0;
    bool SkipImport = false;

    // Offset, table, record count, reduction, parameter description and skip mark of an import.
    void ResetRuntimeParams();
    // Extremes and reduction state at the start of reading.
    void ResetReduction();
};
