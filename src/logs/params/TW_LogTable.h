#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;
class TWClass_SignOutLine;

// The shape of the tabular layer column: a table with boundaries, sides and ticks, or a filled
// shape.
enum class TLogTableType : uint8_t
{
    dlogtt_table,
    dlogtt_rectangle,
    dlogtt_roundrectangle,
    dlogtt_circle,
};

// The tabular shape of the layer column: a table with boundaries, sides and ticks, or a rectangle,
// rounded rectangle or circle filled with a sign outline.
class TWClass_LogTable : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogTable)

    enum : uint8_t
    {
        PropTableType = 1,
        PropBoundaries = 2,
        PropSides = 3,
        PropTicks = 4,
        PropSignOutLine = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "tabular".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    int32_t ClassChangeMsg() const override { return 202; }
    // The three pens of the table, or the sign outline of a shape.
    void TreeViewUI_CreateChildNodes() override;

    TLogTableType TableType() const;
    void SetTableType(TLogTableType value) { SetPVByte(PropTableType, static_cast<uint8_t>(value)); }
    TWClass_Line* Boundaries() const;
    TWClass_Line* Sides() const;
    TWClass_Line* Ticks() const;
    TWClass_SignOutLine* SignOutLine() const;
};
