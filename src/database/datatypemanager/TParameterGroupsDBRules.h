#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TW_Borlex;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_MeasurementDataType;
class TWClass_MeasurementParameterGroup;
class TWClass_MeasurementParameterGroups;
class TWClass_MesProgram;

// Which parameters the parameter list of a database data type shows.
enum class TParamFilterMode : uint8_t
{
    dispmo_all,
    dispmo_used,
    dispmo_notused,
    dispmo_usedwithmes,
    dispmo_usedwithoutmes,
    dispmo_usedwithoutsysconfig,
    dispmo_useddifferentsys,
};

// One parameter of the list: the database's own (used) or one of the system library's data type
// that the database lacks, with its counterpart in the system library.
struct TParameterGroupsDBParam
{
    TWClass_FieldDef* Field = nullptr;
    const TWClass_FieldDef* SystemField = nullptr;
    bool Used = false;
    // Used parameters only: the properties differ from the system library's (or it lacks it).
    bool DiffersFromSystem = false;
};

// One group of the list with its parameters, in the order the list shows them.
struct TParameterGroupsDBGroup
{
    QString Caption;
    const TWClass_MeasurementParameterGroup* Group = nullptr;
    std::vector<TParameterGroupsDBParam> Params;
};

// The rules of the parameter list of a database data type: the groups and parameters of the
// system library's data type of the same descriptor beside the database's, filtered; value counts;
// adding parameters of the system library to the database and removing parameters from it.
class TParameterGroupsDBRules
{
public:
    TParameterGroupsDBRules(TWClass_MeasurementParameterGroups& groups, TPJO_Database* database);

    TWClass_MeasurementParameterGroups& Groups() const { return FGroups; }
    TWClass_MeasurementDataType* DataType() const { return FDataType; }
    // Looked up afresh each time: the system library may have been changed meanwhile.
    TWClass_MeasurementDataType* SysDataType() const;
    TPJO_Database* Database() const { return FDatabase; }

    // The groups and their parameters that pass the filter, the programme (none: all) and the
    // search (in the long name or field name, case ignored); empty groups are left out.
    std::vector<TParameterGroupsDBGroup> Rows(TParamFilterMode mode, const TWClass_MesProgram* program,
                                              const QString& search) const;
    // Counts the values of the database's parameters not counted yet (only those named, when names
    // are given) under a progress window; a parameter whose count fails is marked -2 and named.
    // False only when the user cancelled.
    bool CountValues(const std::vector<QString>* only = nullptr);
    // The database parameter of the field name; none.
    TWClass_FieldDef* DatabaseField(const QString& fieldName) const;
    // The system library's parameter of the field name; none.
    const TWClass_FieldDef* SystemField(const QString& fieldName) const;
    // The database's parameters of the field names dropped with their columns, in one step.
    void Remove(const TWClass_FieldDefs& fields);
    // The system library's parameters of the batch added to the database, in their order.
    void Add(TWClass_FieldDefs& fields);
    // The order of the database's groups written after the user changed it; a failed write puts the
    // order before back (groupsBefore, a copy of the groups) and raises.
    void WriteGroupOrder(const TW_Borlex& groupsBefore);
    // The parameters of the group renumbered in their new order and written; the cached structure
    // of a small-model data type's table is dropped so that it is read anew. A failed write puts
    // the order before back (paramsBefore, a copy of the group's parameters) and raises.
    void WriteParameterOrder(TWClass_MeasurementParameterGroup& group, const TW_Borlex& paramsBefore);
    // A count that did not give 0 values counts as values held (not counted, failed).
    static bool HoldsValues(const TWClass_FieldDef& field);

private:
    bool Passes(const TParameterGroupsDBParam& param, TParamFilterMode mode, const TWClass_MesProgram* program,
                const QString& search) const;

    TWClass_MeasurementParameterGroups& FGroups;
    TWClass_MeasurementDataType* FDataType = nullptr;
    TPJO_Database* FDatabase = nullptr;
};
