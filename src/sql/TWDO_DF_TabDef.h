#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "foundation/util/TBorlexObjectCollection.h"
#include "sql/TWDO_FieldDataType.h"

#include <QString>

#include <cstdint>
#include <memory>

// The column type the connection reports for a column of a real table, a TWDO_FieldDataType;
// wdft_Unknown (0) when the column was not read from a database.
using TWDO_DF_PhysDataType = int32_t;
inline constexpr TWDO_DF_PhysDataType WDO_PhysDataTypeUnknown = wdft_Unknown;

// One column of a physical table definition.
class TWDO_DF_FldEntry
{
public:
    TWDO_DF_FldEntry() = default;
    TWDO_DF_FldEntry(const QString& fldName, TBorlexFieldType fldType, uint8_t fldLen, uint32_t fldOpt,
                     TWDO_DF_PhysDataType fldBDETyp, int32_t physIndex)
        : FldName(fldName), FldType(fldType), FldLen(fldLen), FldOpt(fldOpt), FldBDETyp(fldBDETyp),
          PhysIndex(physIndex)
    {
    }

    // A memo without a length limit: its texts are never cut.
    bool IsFullMemo() const { return FldType == brlxft_Memo && FldLen == 0; }

    QString FldName;
    TBorlexFieldType FldType = brlxft_Text;
    uint8_t FldLen = 0;
    // Bit 0 indexed, bit 1 unique index.
    uint32_t FldOpt = 0;
    TWDO_DF_PhysDataType FldBDETyp = WDO_PhysDataTypeUnknown;
    // Position of the column in the database table.
    int32_t PhysIndex = 0;
};

// The ordered columns of a physical table; the definition owns them. At raises the list-index
// error for a position outside 0..Count-1.
class TWDO_DF_TabDef : public TBorlexObjectCollection<TWDO_DF_FldEntry>
{
public:
    TWDO_DF_TabDef() = default;

    using TBorlexObjectCollection<TWDO_DF_FldEntry>::Insert;
    // Appends and returns the entry.
    TWDO_DF_FldEntry* Insert(std::unique_ptr<TWDO_DF_FldEntry> entry);
    // Frees its entries and appends copies of the source's.
    void Assign(const TWDO_DF_TabDef& source);
    // The first entry of that name, A to Z compared without case; none when absent.
    TWDO_DF_FldEntry* FindField(const QString& fldName) const;
};
