// The INVID_ and TRC_ families of the location object: forming, reading and rewriting the
// investigation ids held in the object's tables, and the language numbers of its tables.
#include "objects/TW_BorlexObject.h"

#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

QString TWClass_BorlexObject::INVID_GetLocationInvType() const
{
    const TWClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return structure ? structure->Description()->Tab_InvestigationType() : u"???"_s;
}

QString TWClass_BorlexObject::INVID_GetTableInvType(uint16_t tableType) const
{
    const TWClass_TableStructure* structure = TABLES_FindStructure(tableType);
    return structure ? structure->Description()->Tab_InvestigationType() : QString();
}

QString TWClass_BorlexObject::INVID_GetLocationINVID() const
{
    return ProjectID() + Ext_IntToStrZero(ObjectID(), 4) + INVID_GetLocationInvType() + u"000"_s;
}

QString TWClass_BorlexObject::INVID_GetINVIDByDataSourcePosition(int32_t dataSourceType,
                                                                 int32_t position) const
{
    if (dataSourceType == 1)
        return INVID_GetLocationINVID();
    if (dataSourceType != 8 && dataSourceType != 9)
        return QString();
    const TWClass_Table* table = TABLES_FindTableByType(static_cast<uint16_t>(dataSourceType));
    const TWClass_Record* record = table ? table->FindRecord(position - 1) : nullptr;
    return record ? record->GetValue(2) : QString();
}

void TWClass_BorlexObject::INVID_ChangeTableINVID(uint8_t tableType, qsizetype invidField,
                                                  int32_t newLocationID, const QString& newInvType,
                                                  const QString& newProjectID)
{
    const int32_t locationID = newLocationID == -1 ? ObjectID() : newLocationID;
    for (const TWClass_TableStructure* structure : ObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!structure->ObjectTypeStructureChecked || !description || description->Tab_Type() != tableType)
            continue;
        TWClass_Table* table = DataTables()->FindTableByDescriptor(description->Tab_Desc());
        if (!table)
            continue;
        const QString prefix = newProjectID + Ext_IntToStrZero(locationID, 4) +
                               (newInvType.isEmpty() ? description->Tab_InvestigationType() : newInvType);
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            const QString old = record->GetValue(invidField);
            if (old.isEmpty())
                continue;
            record->SetValue(invidField, prefix + old.mid(13, 3));
            record->SetRecordState(trst_update);
        }
    }
}

void TWClass_BorlexObject::INVID_ChangeASBINVID(const QString& newProjectID, int32_t newLocationID)
{
    INVID_ChangeTableINVID(6, 2, newLocationID, QString(), newProjectID);
    INVID_ChangeTableINVID(8, 2, newLocationID, QString(), newProjectID);
    INVID_ChangeTableINVID(29, 3, newLocationID, QString(), newProjectID);
    INVID_ChangeTableINVID(31, 3, newLocationID, QString(), newProjectID);
}

void TWClass_BorlexObject::INVID_ChangePRBINVID(const QString& newProjectID, int32_t newLocationID)
{
    INVID_ChangeTableINVID(9, 2, newLocationID, QString(), newProjectID);
    // The samples of the ground description's boreholes (class 1270) follow once that class is
    // built; until then its content is kept as it was stored.
}

void TWClass_BorlexObject::INVID_ChangeINVID(const QString& newProjectID, int32_t newLocationID)
{
    Params()->SetProjectID(newProjectID);
    if (newLocationID != -1)
        Params()->SetLocationID(static_cast<uint32_t>(newLocationID));
    Params()->SetINVID(INVID_GetLocationINVID());
    INVID_ChangeASBINVID(newProjectID, newLocationID);
    INVID_ChangePRBINVID(newProjectID, newLocationID);
}

QString TWClass_BorlexObject::INVID_ChangeObject(const QString& invid, const QString& newProjectID,
                                                 int32_t newLocationID)
{
    return newProjectID + Ext_IntToStrZero(newLocationID, 4) + invid.mid(10, 6);
}

QString TWClass_BorlexObject::INVID_ChangeObject(const QString& invid) const
{
    return INVID_ChangeObject(invid, ProjectID(), ObjectID());
}

void TWClass_BorlexObject::INVID_ListChangeObject(QStringList& list, const QString& newProjectID,
                                                  int32_t newLocationID)
{
    for (QString& line : list)
        line = INVID_ChangeObject(line, newProjectID, newLocationID);
}

void TWClass_BorlexObject::INVID_ChangeLinks(const QString& newProjectID, int16_t newLocationID)
{
    for (const TWClass_TableStructure* structure : ObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description || description->Tab_Type() != 12)
            continue;
        TWClass_Table* table = DataTables()->FindTableByDescriptor(description->Tab_Desc());
        if (!table)
            continue;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            const TRecordState state = record->RecordState();
            const QString own = record->GetValue(2);
            if (!own.isEmpty())
                record->SetValue(2, INVID_ChangeObject(own, newProjectID, newLocationID));
            const QString linked = record->GetValue(3);
            if (!linked.isEmpty())
                record->SetValue(3, newProjectID + linked.mid(6, 10));
            record->SetRecordState(state);
        }
    }
}

int32_t TWClass_BorlexObject::TRC_GetPRBDrvNumb() const
{
    const TWClass_TableStructure* structure = TABLES_FindStructure(uint16_t(9));
    return structure ? (structure->Description()->Tab_Language() & 0xFF) : GetLanguageID();
}

int32_t TWClass_BorlexObject::TRC_GetDrvNumb(const QString& tableDescriptor) const
{
    const TWClass_TableStructure* structure = TABLES_FindStructure(tableDescriptor);
    return structure ? structure->Description()->Tab_Language() : GetLanguageID();
}
