#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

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
    // A series added to a filter is named "Series" and its position, counted from 1.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override { return SeriesName(); }

    QString SeriesName() const { return GetPVString(PropSeriesName); }
    void SetSeriesName(const QString& name) { SetPVString(PropSeriesName, name); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }

    // "Series" and the position counted from 1.
    static QString DefaultSeriesName(qsizetype position);
};
