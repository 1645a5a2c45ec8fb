#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TPJO_Database;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;

// What a property row of the parameter dialog shows and how it is edited in the system library.
enum class TMesParamRowKind : uint8_t
{
    FieldType,
    Property,
    Option,
    DictionaryInputType,
    Method,
};

enum class TMesParamEditor : uint8_t
{
    None,
    Choice,
    Number,
    Text,
    Memo,
    YesNo,
    Dictionary,
    Method,
};

// One of the 29 property rows: its number, kind, property ident or option bit, caption text, the
// editor of the system library's value, and for text rows whether input is required and the
// longest text (-1: no limit).
struct TMesParamRowDef
{
    int Row;
    TMesParamRowKind Kind;
    int Ident;
    uint16_t Caption;
    TMesParamEditor Editor;
    bool Required;
    int MaxLength;
};

// A category of the property tree with the rows shown below it.
struct TMesParamCategory
{
    uint16_t Caption;
    std::vector<int> Rows;
};

// How taking a property over into the database changes it.
enum class TMesParamChange : uint8_t
{
    None,
    Descriptive,
    Physical,
};

// The rules of the property dialog of one parameter of a database data type beside the parameter
// of the same field name in the system library: which rows are shown and what their cells say,
// taking a property over into the database (refused where values or types forbid it, the column
// changed where the property is physical), editing a property in the system library and adding a
// missing parameter or data type there, each save of the system library restoring what it changed
// when it fails.
class TFieldDefMesParamDBRules
{
public:
    TFieldDefMesParamDBRules(TWClass_MeasurementDataType& dataType, TWClass_FieldDef& fieldDef,
                             TWClass_FieldDef* sysField, TPJO_Database* database);

    TWClass_MeasurementDataType& DataType() const { return FDataType; }
    TWClass_FieldDef& FieldDef() const { return FFieldDef; }
    TWClass_FieldDef* SysField() const { return FSysField; }
    TPJO_Database* Database() const { return FDatabase; }

    // The row of the number; none outside 1..29.
    static const TMesParamRowDef* RowDef(int row);
    // The categories in order, each with its rows shown for the database parameter; a category
    // without rows is left out.
    std::vector<TMesParamCategory> Categories() const;
    bool RowShown(int row) const;
    // The cell text of the row for the parameter: "-" without one.
    static QString CellText(int row, const TWClass_FieldDef* field);
    // The two cells of the row differ (never without a system parameter).
    bool Differs(int row) const;
    // The row's value can be taken over into the database (a system parameter exists and the row
    // is one that can).
    bool CanTakeOver(int row) const;
    // The row's system value can be edited in the system library.
    bool CanEditSystem(int row) const;

    // The message that refuses taking the row over; empty when it may be taken over.
    QString TakeOverRefusal(int row) const;
    // Takes the row's value of the system parameter into the database parameter, writing the
    // database in one step; raises when the database refuses (the parameter then stays as it was).
    // Returns what kind of change it was; none when refused or nothing to do.
    TMesParamChange TakeOver(int row);

    // The user may change the system library.
    static bool SystemEditAllowed();
    // The system library has the database parameter's data type.
    bool SystemHasDataType() const;
    // Adds the database parameter to the system library's data type and saves the system library;
    // a failed save restores the data type's parameter groups and raises. The new system
    // parameter becomes SysField.
    void AddParameterToSystem();
    // Adds the data type to the system library (saved there); the system parameter of the field
    // name becomes SysField.
    void AddDataTypeToSystem();
    // Runs the edit on the system parameter; when it reports a change the system library is
    // saved, and a failed save puts the system parameter back and raises. True after a change.
    bool EditSystemParameter(const std::function<bool(TWClass_FieldDef&)>& edit);

    // The question before the first system edit of an opening of the data type manager is due.
    static bool SystemEditConfirmationDue();
    // Asked once: not again until the manager is opened anew.
    static void SystemEditConfirmed();

    // Row values of a parameter as the editors see them.
    static QString RowText(const TWClass_FieldDef& field, int row);
    static void SetRowText(TWClass_FieldDef& field, int row, const QString& text);
    static bool RowOption(const TWClass_FieldDef& field, int row);
    static void SetRowOption(TWClass_FieldDef& field, int row, bool value);

private:
    static void SaveSystemLibrary();

    TWClass_MeasurementDataType& FDataType;
    TWClass_FieldDef& FFieldDef;
    TWClass_FieldDef* FSysField;
    TPJO_Database* FDatabase;
};
