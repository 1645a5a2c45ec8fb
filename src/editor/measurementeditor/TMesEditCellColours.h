#pragma once

#include <QColor>
#include <QString>

class TWClass_CompList;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_MesEdit_DatTypOptions;
class TWClass_Record;

// What a cell of the measurement grid is drawn from.
struct TMesEditCellFacts
{
    bool FormulaTarget = false; // the field is the target of an active calculation formula
    bool OddRow = false;
    bool LaboratoryMode = false;     // either laboratory flag of the user
    int ValueCondition = 0;          // the value's laboratory condition
    bool ExceedsCompareList = false; // highlighting on and the value exceeds the chosen list
    bool Numeric = false;
    QString FieldName;
    QString ValueText;
};

// The colours of the measurement grid's cells: the four steps of the background and text, each
// later step overriding an earlier one.
class TMesEditCellColours
{
public:
    static const QColor AlreadyShaded;       // RGB 216, 220, 237: a background the formula shade keeps
    static const QColor FormulaOddRow;       // RGB 226, 237, 245
    static const QColor FormulaEvenRow;      // RGB 242, 248, 251
    static const QColor Condition2;          // RGB 250, 255, 210
    static const QColor Condition3;          // RGB 230, 255, 230
    static const QColor Condition5;          // RGB 210, 210, 255
    static const QColor ListExceeded;        // RGB 255, 199, 206
    static const QColor EmptyLaboratoryCell; // RGB 192, 192, 192

    // background, textColor and fontStyle come in as the grid would draw them.
    static void Decide(const TMesEditCellFacts& facts, const TWClass_MesEdit_DatTypOptions* options,
                       QColor& background, QColor& textColor, int& fontStyle);
    // The comparison list an entry "group: list" names among the data type's lists (both names
    // trimmed); none for an entry without ":" or names the data type does not have.
    static const TWClass_CompList* ChosenCompareList(const TWClass_MeasurementDataType* dataType,
                                                     const QString& entry);
    // Whether the record's value of the field exceeds the list's limit for it (false where the
    // list has no limit of that field).
    static bool ExceedsCompareList(const TWClass_CompList* list, const TWClass_Record& record,
                                   const TWClass_FieldDef& fieldDef, int fieldIndex);
    // In laboratory mode an empty cell is drawn grey.
    static bool CrossColour(bool laboratoryMode, bool emptyCell, QColor& colour);
};
