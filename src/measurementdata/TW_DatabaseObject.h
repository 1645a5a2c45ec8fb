#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TWClass_BorlexObject;
class TWClass_BorlexObjectParams;
class TWClass_Database;
class TWClass_MeasurementDescription;
class TWClass_MesdataData;
class TWClass_ObjectTypeDefinitions;
class TWClass_Record;
class TWClass_Table;
class TWClass_Tables;

// One location object as a self-contained snapshot: its parameters, a copy of its object-type
// definitions, the measurement description of its investigation types and its data tables, in
// which master, sample and filter records carry their measurement tables and register records
// their detail tables. Written as class XML it can be compared with a changed copy and written
// back into a database.
class TWClass_DatabaseObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DatabaseObject)

    enum : uint8_t
    {
        PropParams = 1,
        PropObjectTypeDefinitions = 2,
        PropMeasurementDescription = 3,
        PropDataTables = 4,
    };

    TWClass_DatabaseObject();
    ~TWClass_DatabaseObject() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // The display name; "untitled" without one.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { FDisplayName = name; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_BorlexObjectParams* Params() const;
    TWClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TWClass_MeasurementDescription* MeasurementDescription() const;
    TWClass_Tables* DataTables() const;
    // The descriptor of the first object type of the definitions; empty without one.
    QString ObjectDescriptor() const;

    // Fills the snapshot from a fully loaded object, whose tables move into it.
    void Build(TWClass_Database& database, TWClass_BorlexObject& object);
    // Loads the measurements of the object's master, sample and filter INVIDs.
    void CheckLoadMeasurements(TWClass_Database& database, TWClass_BorlexObject& object);
    // The loaded measurement tables of the record's INVID move to the record as a table list.
    void CheckAddMeasurements(TWClass_BorlexObject& object, TWClass_Record& record, uint16_t tableType);
    // Moves the non-empty tables of the type.
    void AddObjectTables(TWClass_BorlexObject& object, uint16_t tableType);
    // Moves the register table of the master type; each register record takes its detail table.
    // False when the object has no such register.
    bool AddDetailData(TWClass_BorlexObject& object, int32_t category, uint16_t detailType,
                       uint16_t masterType);

    // Key fields out and every record read, ready for the object comparison.
    void Compare_Reduce();
    // Applies the differences of a changed copy, table by table.
    void Compare_HandleAllChanges(TWClass_DatabaseObject& changed);
    // Applies the differences of the modified table to the target table.
    static void Compare_HandleSimpleTable(TWClass_Table& target, TWClass_Table& modified);

    // Writes the snapshot's tables into the object (new record ids, INVIDs where the structure
    // asks for them) and, with doWriteToDB, saves it.
    void InsertObject_Prepare(TObjectDatabaseAccess& destination, TWClass_BorlexObject& object,
                              bool doWriteToDB);
    void InsertObject(TObjectDatabaseAccess& destination, TWClass_BorlexObject& object);
    // Copies the snapshot's tables back into the object.
    void SyncBack(TWClass_BorlexObject& object);

    // Table types compared and written back table by table.
    static bool SimpleTableType(uint16_t tableType);

private:
    TWClass_MesdataData* LoadedMeasurements(const QString& invid) const;

    QString FDisplayName;
    // The loaded measurement data, one entry per INVID.
    std::vector<std::unique_ptr<TWClass_MesdataData>> FMeasurements;
};

// Makes location-object snapshots reachable through the object paths of registered databases.
void InstallDatabaseObjects();
