#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogBorhole;
class TWClass_LogSpecialElements;
class TWClass_LogTable;

// How the layer column of a log is drawn: a column of layers, or the tabular shape.
enum class TLogDrawType : uint8_t
{
    dlogdt_Borhole,
    dlogdt_table,
};

// How the layer column is drawn: as a column of layers with its special elements, or in the
// tabular shape.
class TWClass_LogGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogGraphic)

    enum : uint8_t
    {
        PropDrawType = 1,
        PropLogBorhole = 2,
        PropLogSpecialElements = 3,
        PropLogTable = 4,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Drawing type".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    int32_t ClassChangeMsg() const override { return 211; }
    // The tabular shape alone, or the layer column (not its "graphically" node) and the special elements.
    void TreeViewUI_CreateChildNodes() override;

    TLogDrawType DrawType() const;
    void SetDrawType(TLogDrawType value) { SetPVByte(PropDrawType, static_cast<uint8_t>(value)); }
    TWClass_LogBorhole* LogBorhole() const;
    TWClass_LogSpecialElements* LogSpecialElements() const;
    TWClass_LogTable* LogTable() const;
};
