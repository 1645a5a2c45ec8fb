#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_ObjectTypeVar;

// The register a measuring point belongs to.
enum TMesPointRegType : uint8_t
{
    mprt_Unknown = 0,
    mprt_LocReg = 1,
    mprt_FilReg = 2,
    mprt_PrbReg = 3,
};

// The variables of an object type. Variables are matched "by type and value": VarType equal and
// VarValue, read as an integer (0 when it is none), equal. Descriptors, tables and fields are
// compared ignoring case (A to Z).
class TWClass_ObjectTypeVars : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeVars)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 64; }
    // The variables are edited in their own frame, never as tree nodes.
    void TreeViewUI_CreateChildNodes() override {}

    // None for an index outside the list.
    TWClass_ObjectTypeVar* Var(qsizetype index) const;

    TWClass_ObjectTypeVar* FindObjectTypeVar(int32_t type, int32_t value) const;
    // Frees every variable with the type and value.
    void DeleteObjectTypeVar(int32_t type, int32_t value);
    // Replaces every variable of the type and value by one new variable at the end.
    TWClass_ObjectTypeVar* AddRuntimeObjectTypeVar(int32_t type, int32_t value, const QString& displayName,
                                                   const QString& descriptor);
    // The layer-query result variables (type 1, values 36 to 38) take their names from the text
    // table in the user language.
    void ChangeLongNames();
    // True when a field macro (type 15 or 24) computing "$%AUTOCHARID$" targets table.field.
    bool IsAutoCharIDField(const QString& table, const QString& field) const;
    // The first field macro (type 15 or 24) whose target is the field.
    TWClass_ObjectTypeVar* FindFLDMACROVar(const QString& targetField) const;
    // The standard text of the type and language for a table. For a main table the table's own
    // text wins and, without one, the last text of the type and language is taken; for any other
    // table only its own text counts. value is cleared first; true when a text was found.
    bool FindDefaultMacro(const QString& table, bool isMainTable, QString& value, int16_t language,
                          int32_t type) const;

    // --- Look-ups (the object-type definitions answer them for an object type by descriptor) ---
    TWClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& descriptor) const;
    TWClass_ObjectTypeVar* FindObjectTypeVarByType(int32_t type) const;
    // VarValue of the first variable of the type; value is left alone when there is none.
    bool GetObjectTypeVarValueByType(int32_t type, QString& value) const;
    // Display name and descriptor of the first variable of the type whose VarValue equals the
    // text (ignoring case).
    bool GetObjectTypeVarInfoByTypeAndValue(int32_t type, QString& name, QString& descriptor,
                                            const QString& value) const;
    // VarValue and VarType of the variable found by descriptor.
    bool FindObjectTypeVarDefs(const QString& descriptor, QString& value, int32_t& type) const;
    // Appends ParameterListName of every variable of type1 or type2 (-1 matches nothing).
    void GetSpecialObjectTypeVarList(int32_t type1, QStringList& list, int32_t type2) const;
    // Appends "%" + Descriptor of every variable with the type and value.
    void AddObjectTypeVarsToList(int32_t type, QStringList& list, int32_t value) const;
    // The SQL order of the table: the value of the last SQL-order variable (type 27) of the table,
    // checked against the table's field names and rebuilt (SQLOrderFromFieldList); empty when the
    // table has none. Raises for an order that is not a plain field list.
    QString GetObjectTypeVarsSQLOrder(const QString& table, const QStringList& fieldNames) const;
    // The last sort-order variable of the table; none when the table has none.
    const TWClass_ObjectTypeVar* FindSQLOrderVar(const QString& table) const;
    // The status line of the measured-value editor for a measuring point of the register: type 20
    // for filters, 21 for samples, 19 otherwise; the first such variable named "Default" or whose
    // descriptor is the object type's.
    TWClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& objectTypeDescriptor,
                                                    TMesPointRegType registerType) const;

    // An SQL order text as the database may receive it. Only a comma list of the table's field
    // names, each optionally followed by ASC or DESC, is accepted; names match ignoring case and
    // are written as in fieldNames, in double quotes (standard SQL identifiers), so that no other
    // SQL can pass. An empty (or blank) text gives an empty order; anything else raises, naming the
    // table.
    static QString SQLOrderFromFieldList(const QString& orderText, const QStringList& fieldNames,
                                         const QString& table);
};
