/*
 * Copies the measurement records of one object to another object, possibly in another database,
 * one root data type at a time. A type's records are loaded by an INVID pattern into a temporary
 * container and then take one of two paths: types with sub data types are inserted record by
 * record together with their dependent records, plain types as one table. Loaded data are
 * converted when the destination's data type is a different object. A user abort or a failed load
 * of a root type ends the copy, and nothing here takes back the types already inserted.
 */
#include "measurementdata/TMeasurementObjectCopy.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TComplexDataTypeRecords.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

namespace TMeasurementObjectCopyDetail {

// The root data type of the destination's description that has the source's descriptor.
TWClass_MeasurementDataType* DestinationRoot(const TPJO_Database& destination,
                                             const TWClass_MeasurementDataType& source)
{
    const TWClass_MeasurementDescription* description = destination.MEASUREMENTS_Description();
    return description ? description->DATATYPE_ROOT_FindDataType(source.Descriptor()) : nullptr;
}

// The records of each root data type of the object type are loaded into the loaded-data
// containers (with those of its sub data types) and inserted under the destination object's id.
class TMeasurementObjectCopy : public IBorlexMeasurementObjectCopy
{
public:
    void CopyObject(TPJO_Database& sourceDatabase, TPJO_Database& destinationDatabase,
                    const QString& sourceObjectType, TCopyObjectOptions options,
                    const QStringList* objectTypes, int32_t destinationObjectID, int32_t sourceObjectID,
                    const QString& destinationProjectID, const QString& sourceProjectID) override
    {
        const TWClass_MeasurementDescription* inv = sourceDatabase.MEASUREMENTS_Description();
        if (!inv)
            return;
        TBorlexStringList roots;
        inv->DATATYPE_ROOT_ObjectTypesDataTypes(*sourceDatabase.DatabaseOTD(), {sourceObjectType}, roots);
        if (roots.Count() == 0)
            return;
        // An INVID is the project id, the object number padded to four digits and six more
        // characters, matched here by six single-character jokers. Project PRJ001 with object 7
        // gives PRJ0010007 and the jokers.
        const QString pattern =
            sourceProjectID + Ext_IntToStrZero(sourceObjectID, 4) + sourceDatabase.WDO_SingleJoker(6);
        const QString destinationPrefix = destinationProjectID + Ext_IntToStrZero(destinationObjectID, 4);
        const bool skipEmpty = options & CopyOptionBit(cpop_SkipEmptyDataTypes);
        for (int i = 0; i < roots.Count(); ++i) {
            if (UserAbortRequested())
                return;
            TWClass_MeasurementDataType* source = inv->DATATYPE_ROOT_FindDataType(roots[i]);
            if (!source)
                continue;
            // Looked up anew at each call, because MEASUREMENTS_ROOT_AddDataType below can change
            // the answer.
            const auto destinationFind = [&] { return DestinationRoot(destinationDatabase, *source); };
            // Without the skip option a type the destination lacks is passed over before anything
            // is loaded; with it the decision waits until it is known whether there are records.
            if (!skipEmpty && !destinationFind())
                continue;
            auto loaded = TW_Borlex::CreateRoot<TWClass_MesdataData>();
            TWClass_MesdataDataType* loadedRoot =
                loaded->MesdataDataTypes()->NeedMesdataDataType(*source, true);
            if (!sourceDatabase.MEASUREMENTS_LoadDataType(
                    pattern, *source, nullptr, 2393, mlopt_LoadExtMesVal, *loadedRoot->LoadedDataTypeTable))
                return;
            loadedRoot->StateLoaded = true;
            if (loadedRoot->LoadedDataTypeTable->RecordCount() == 0)
                continue;
            if (skipEmpty && !destinationFind()) {
                if (!objectTypes)
                    continue;
                // Reached when there are records but the destination has no such type: the type is
                // added for the investigation types of the given object types.
                QStringList invTypes;
                sourceDatabase.DatabaseOTD()->GetObjectInvTypes(*objectTypes, invTypes);
                destinationDatabase.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, invTypes);
            }
            TWClass_MeasurementDataType* destination = destinationFind();
            if (!destination)
                continue;
            // Compares the objects, not the descriptors: true when both databases hand out the
            // same data type object, in which case no conversion is needed and the GUIDs are
            // cleared.
            const bool sameDataType = destination == source;
            if (source->INFO_HasSubDataTypes()) {
                // The samples of the sub data types of the same object.
                bool complete = true;
                for (const TWClass_MeasurementDataType* member : source->COMPLEX_GetPointer()) {
                    TWClass_MesdataDataType* sub =
                        loaded->MesdataDataTypes()->NeedMesdataDataType(*member, true);
                    // A member whose records are loaded already, as the root's are by now, is not
                    // loaded a second time.
                    if (sub->StateLoaded)
                        continue;
                    sub->StateLoaded = sourceDatabase.MEASUREMENTS_LoadDataType(
                        pattern, *member, nullptr, 2393, mlopt_LoadExtMesVal, *sub->LoadedDataTypeTable);
                    complete = complete && sub->StateLoaded;
                }
                // One failed sub data type drops this whole root type, whose records would
                // otherwise arrive without part of their dependants; the next root type is still
                // tried.
                if (!complete)
                    continue;
                if (!sameDataType) {
                    // The destination's structures are checked before the loaded tables are
                    // changed to match them, and both happen before the first insert.
                    destinationDatabase.MEASUREMENTS_CheckComplexDataTypeStructures(*destination);
                    loaded->COMPLEX_ChangeTableStructures(*source, *destination);
                }
                TWClass_TableData& rootRecords = *loaded->MesdataDataTypes()
                                                      ->FindMesdataDataType(source->Descriptor())
                                                      ->LoadedDataTypeTable->TableData();
                for (qsizetype r = 0; r < rootRecords.RecordCount(); ++r) {
                    TWClass_Record& rootRecord = *rootRecords.Record(r);
                    // The first ten characters are replaced and the last six kept:
                    // PRJ0010007SMP001 copied to project PRJ002, object 12, becomes
                    // PRJ0020012SMP001.
                    const QString newINVID = destinationPrefix + rootRecord.GetValue(fldINVID).mid(10, 6);
                    TComplexDataTypeRecordReferences references;
                    loaded->COMPLEX_CollectSubDataTypeRecords(*source, rootRecord, references);
                    TMESInsertDetailRecordOptions insertOptions;
                    if (sameDataType)
                        insertOptions |= TMESInsertDetailRecordOption::midro_ClearGuid;
                    loaded->COMPLEX_InsertComplexDataTypeRecords(destinationDatabase, *destination, 0,
                                                                 insertOptions, newINVID, references,
                                                                 rootRecord);
                }
                continue;
            }
            TWClass_Table& records =
                *loaded->MesdataDataTypes()->FindMesdataDataType(source->Descriptor())->LoadedDataTypeTable;
            if (sourceProjectID != destinationProjectID || sourceObjectID != destinationObjectID)
                records.ChangeINVID(destinationProjectID, destinationObjectID);
            if (sameDataType) {
                // The rows go back into the same data type, so originals and copies would
                // otherwise share their GUIDs.
                if (source->Option_BorlexGUID())
                    records.TableData()->SetFieldContent(fldBORLEXGUID, QString());
                destinationDatabase.MEASUREMENTS_InsertTable(*destination, records, msop_NewSMPID, 2393);
                continue;
            }
            // The converted table starts with the complete field set of the destination's type,
            // takes over the loaded rows, and has its time stamps adapted before the insert.
            auto converted = TW_Borlex::CreateRoot<TWClass_Table>();
            destination->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*converted->TableStructure()->FieldDefs(),
                                                                dtfltp_CompleteTable);
            converted->AppendTableByStructure(&records);
            converted->TableData()->CheckTransformMeasurementTimeStamp(source->INFO_UseTimeStamp(),
                                                                       destination->INFO_UseTimeStamp());
            destinationDatabase.MEASUREMENTS_InsertTable(*destination, *converted, msop_NewSMPID, 2393);
        }
    }
};

} // namespace TMeasurementObjectCopyDetail

void InstallMeasurementObjectCopy()
{
    // Install receives a bare address, so the hook has to live as long as the program.
    static TMeasurementObjectCopyDetail::TMeasurementObjectCopy hook;
    IBorlexMeasurementObjectCopy::Install(&hook);
}
