#pragma once

#include "schema/fields/TVAL_Types.h"

#include <QChar>
#include <QString>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_FieldValidate;

// How the cells of one field of a table turn their stored values into the texts of their
// controls: read once from the field definition, its table and the user's unit system and
// decimal separator (TWClass_Table::Edit_CellFormat), then used for every record of the field.
// A format made under other user settings no longer fits (Fits) and is made again.
struct TTableCellFormat
{
    const TWClass_FieldDef* Field = nullptr;
    const TWClass_FieldValidate* Options = nullptr;
    bool JoinedMemo = false;
    TVAL_InpFldType InputType = TVAL_InpFldType(0);
    QChar Type;
    TVAL_VType ValidateType = TVAL_VType(0);
    int MaxDecimals = 0;
    bool Exponent = false;
    bool FullDecimals = false;
    // The table shows the decimals a value holds instead of the field's.
    bool ContentDecimals = false;
    bool NegativeAllowed = false;
    // The user's unit system shows the field's values converted: (value + offset) * factor.
    bool Converts = false;
    double Offset = 0.0;
    double Factor = 1.0;
    QString UnitSystemGUID;
    QChar DecimalSeparator;

    bool Fits(const QString& unitSystemGUID, QChar decimalSeparator) const
    {
        // The user's GUID is one shared text until the unit system changes.
        return decimalSeparator == DecimalSeparator &&
               (unitSystemGUID.isSharedWith(UnitSystemGUID) || unitSystemGUID == UnitSystemGUID);
    }
};
