#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_AngleParam;
class TWClass_DataSeqCurve;
class TWClass_DataSeqLink;
class TWClass_DataSeqPeakValues;
class TWClass_DataSeqSymbol;
class TWClass_DataSeqTable;

// How a data-sequence serie is drawn.
enum class TDataSeqDrawType : uint8_t
{
    dsqdt_Curve,
    dsqdt_bar,
    dsqdt_table,
    dsqdt_symbols,
    dsqdt_CurveSymbols,
};

// The drawing of a data-sequence serie: curve, bars, table, symbols or curve with symbols, with
// the options of each.
class TWClass_DataSeqGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqGraphic)

    enum : uint8_t
    {
        PropDrawType = 1,
        PropCurve = 2,
        PropTabelle = 3,
        PropSymbol = 4,
        PropAusreisser = 5,
        PropLink = 6,
        PropAngleParam = 7,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Drawing type".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 56; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The options the drawing type uses.
    void TreeViewUI_CreateChildNodes() override;

    // The stored byte; a value outside the enumeration draws nothing.
    uint8_t DrawTypeValue() const { return GetPVByte(PropDrawType); }
    TDataSeqDrawType DrawType() const { return static_cast<TDataSeqDrawType>(DrawTypeValue()); }
    void SetDrawType(TDataSeqDrawType value) { SetPVByte(PropDrawType, static_cast<uint8_t>(value)); }
    bool DrawsType(TDataSeqDrawType type) const { return DrawTypeValue() == static_cast<uint8_t>(type); }
    TWClass_DataSeqCurve* Curve() const;
    TWClass_DataSeqTable* Tabelle() const;
    TWClass_DataSeqSymbol* Symbol() const;
    TWClass_DataSeqPeakValues* Ausreisser() const;
    TWClass_DataSeqLink* Link() const;
    TWClass_AngleParam* AngleParam() const;

    // Curves and bars write their values in a small table beside them.
    bool DrawMiniTable() const;
    // Curves and bars draw a link as a band.
    bool LinkAsBand() const;
    bool DrawsCurveOrBar() const;
    bool DrawsSymbols() const;
};
