#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TBorlexStringList;
class TPJO_Database;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;

// One data type of the system library that the database does not have yet.
struct TAddDataTypeRow
{
    TWClass_MeasurementDataType* DataType = nullptr;
    QString DisplayName;
    QString Descriptor;
    int32_t Parameters = 0;
    QString Model;
};

// How an attempt to create the data type ended.
enum class TAddDataTypeResult : uint8_t
{
    Created,
    // The database holds a data type of the descriptor already; nothing was written.
    AlreadyInDatabase,
    // A data type of the complex was left without parameters; nothing was written.
    NoParameters,
    // The user kept the reserved field names out; nothing was written.
    ReservedNamesDeclined,
    // The database layer did not create it (the user kept a model that cannot be made); what it
    // had created is gone again.
    NotCreated,
};

// The rules of adding a system data type to a database, without widgets: the data types offered,
// the question before the register must grow, the parameter marks and their filter, and the
// checks and steps of the creation. The parameter marks are the state indexes of the system data
// type's own parameters: 1 chosen, -1 not chosen.
class TAddDataTypeToDB
{
public:
    TAddDataTypeToDB(TPJO_Database& database, const TWClass_MeasurementDescription& system);

    // The root data types of the system library in collection order that the database's
    // description lacks, whose display name or descriptor contain the search text (ignoring case);
    // "G78" only with the database option "UseG78".
    std::vector<TAddDataTypeRow> Rows(const QString& search) const;

    // The database's measurement register must grow for the data type.
    bool NeedsExtension(const TWClass_MeasurementDataType& dataType) const;
    static QString ExtensionQuestion(const TWClass_MeasurementDataType& dataType);

    // Parameters may be chosen (else the data type is created whole).
    static bool CanChooseParameters(const TWClass_MeasurementDataType& dataType);
    // Marks every parameter of the complex: not chosen when parameters may be chosen, else chosen.
    static void BeginParameterChoice(TWClass_MeasurementDataType& dataType);
    // A chosen parameter always shows; else its field name must be in the programme's fields
    // (none: every parameter) and the search text in its long or field name (ignoring case).
    static bool ParameterShown(const TWClass_FieldDef& parameter, const TBorlexStringList* programmeFields,
                               const QString& search);
    // "%d of %d parameter chosen."
    static QString CountText(const TWClass_MeasurementDataType& dataType);
    // The name of the other data model than the data type's own.
    static QString OtherModelName(const TWClass_MeasurementDataType& dataType);

    // Creates a copy of the data type with its chosen parameters (all when none may be chosen),
    // in the other model when asked, with its sub data types and tables. The reserved-name
    // question goes to askReserved (true: go on). The message to show comes back in message
    // (empty: none). Errors of the database layer pass on, with nothing of the data type left.
    TAddDataTypeResult Create(const TWClass_MeasurementDataType& dataType, bool otherModel,
                              const std::function<bool(const QString& question)>& askReserved,
                              QString& message);

private:
    TPJO_Database& FDatabase;
    const TWClass_MeasurementDescription& FSystem;
};
