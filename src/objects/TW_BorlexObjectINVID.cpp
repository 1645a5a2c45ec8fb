// The INVID_ and TRC_ families of the location object: forming, reading and rewriting the
// investigation ids held in the object's tables, and the language numbers of its tables.
#include "objects/TW_BorlexObject.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

// The three question marks stand in when there is no general-data structure. They have the width
// of an investigation type, so an id built with them keeps its positions.
QString TWClass_BorlexObject::INVID_GetLocationInvType() const
{
    const TWClass_TableStructure* structure = TABLES_ReadGenDataStructure();
    return structure ? structure->Description()->Tab_InvestigationType() : u"???"_s;
}

// Unlike the location's type, an unknown table type gives an empty text and no placeholder.
QString TWClass_BorlexObject::INVID_GetTableInvType(uint16_t tableType) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tableType);
    return structure ? structure->Description()->Tab_InvestigationType() : QString();
}

// Builds the 16 characters that the other methods cut by position: 6 for the project, 4 for the
// object number, 3 for the investigation type and 3 for the running number, which is "000" for the
// location itself. Project "123456", object 42 and type "ABC" give "1234560042ABC000". A project
// id or type of another length would shift the later parts.
QString TWClass_BorlexObject::INVID_GetLocationINVID() const
{
    return ProjectID() + Ext_IntToStrZero(ObjectID(), 4) + INVID_GetLocationInvType() + u"000"_s;
}

// Type 1 is the location itself and ignores the position. Types 8 and 9 read the id from field 2
// of the record at that position; other types give an empty text.
QString TWClass_BorlexObject::INVID_GetINVIDByDataSourcePosition(int32_t dataSourceType,
                                                                 int32_t position) const
{
    if (dataSourceType == 1)
        return INVID_GetLocationINVID();
    if (dataSourceType != 8 && dataSourceType != 9)
        return QString();
    const TWClass_Table* table = TABLES_FindTableByType(static_cast<uint16_t>(dataSourceType));
    // Positions count from 1, records from 0. A position without a record ends in an empty id.
    const TWClass_Record* record = table ? table->FindRecord(position - 1) : nullptr;
    return record ? record->GetValue(2) : QString();
}

void TWClass_BorlexObject::INVID_ChangeTableINVID(uint8_t tableType, qsizetype invidField,
                                                  int32_t newLocationID, const QString& newInvType,
                                                  const QString& newProjectID)
{
    // -1 means that the object keeps its present number.
    const int32_t locationID = newLocationID == -1 ? ObjectID() : newLocationID;
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        // Several tables can have the same type, so the loop does not stop at the first match.
        // Structures not marked as checked for the object type are left out.
        if (!structure->ObjectTypeStructureChecked || !description || description->Tab_Type() != tableType)
            continue;
        TWClass_Table* table = DataTables()->FindTableByDescriptor(description->Tab_Desc());
        if (!table)
            continue;
        // Without a new investigation type each table keeps its own, so the prefix has to be built
        // per table.
        const QString prefix = newProjectID + Ext_IntToStrZero(locationID, 4) +
                               (newInvType.isEmpty() ? description->Tab_InvestigationType() : newInvType);
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            const QString old = record->GetValue(invidField);
            // An empty id stays empty; otherwise the record would get a prefix without a running
            // number.
            if (old.isEmpty())
                continue;
            // Only the running number at positions 13 to 15 survives. With project "654321",
            // number 15 and type "ABC", "1234560042XYZ007" becomes "6543210015ABC007".
            record->SetValue(invidField, prefix + old.mid(13, 3));
            record->SetRecordState(trst_update);
        }
    }
}

// The position of the id depends on the table type: field 2 for types 6 and 8, field 3 for types
// 29 and 31. The empty investigation type lets each table keep its own.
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

// The parameters take the new project and number first, because INVID_GetLocationINVID() composes
// the location's id from ProjectID() and ObjectID(). The records follow after that. Link tables
// are not touched here; INVID_ChangeLinks does that in a call of its own.
void TWClass_BorlexObject::INVID_ChangeINVID(const QString& newProjectID, int32_t newLocationID)
{
    Params()->SetProjectID(newProjectID);
    if (newLocationID != -1)
        Params()->SetLocationID(static_cast<uint32_t>(newLocationID));
    Params()->SetINVID(INVID_GetLocationINVID());
    INVID_ChangeASBINVID(newProjectID, newLocationID);
    INVID_ChangePRBINVID(newProjectID, newLocationID);
}

// Replaces the first ten characters, project and number, and keeps type and running number:
// "1234560042ABC007" with "654321" and 15 gives "6543210015ABC007". The value -1 has no special
// meaning here, so a real number has to be passed.
QString TWClass_BorlexObject::INVID_ChangeObject(const QString& invid, const QString& newProjectID,
                                                 int32_t newLocationID)
{
    return newProjectID + Ext_IntToStrZero(newLocationID, 4) + invid.mid(10, 6);
}

QString TWClass_BorlexObject::INVID_ChangeObject(const QString& invid) const
{
    return INVID_ChangeObject(invid, ProjectID(), ObjectID());
}

// Each line is taken as a bare id and replaced in place; text beyond the 16th character is
// dropped.
void TWClass_BorlexObject::INVID_ListChangeObject(QStringList& list, const QString& newProjectID,
                                                  int32_t newLocationID)
{
    for (QString& line : list)
        line = INVID_ChangeObject(line, newProjectID, newLocationID);
}

void TWClass_BorlexObject::INVID_ChangeLinks(const QString& newProjectID, int16_t newLocationID)
{
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description || description->Tab_Type() != 12)
            continue;
        TWClass_Table* table = DataTables()->FindTableByDescriptor(description->Tab_Desc());
        if (!table)
            continue;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            // The state is remembered and set again after the changes, so rewritten links do not
            // show up as edited records. INVID_ChangeTableINVID does the opposite and marks its
            // records.
            const TRecordState state = record->RecordState();
            const QString own = record->GetValue(2);
            if (!own.isEmpty())
                record->SetValue(2, INVID_ChangeObject(own, newProjectID, newLocationID));
            const QString linked = record->GetValue(3);
            // The linked id gets only the new project and keeps its own object number, since it
            // can belong to another object: "1234560099ABC001" becomes "6543210099ABC001". Field 2
            // above gets both project and number.
            if (!linked.isEmpty())
                record->SetValue(3, newProjectID + linked.mid(6, 10));
            record->SetRecordState(state);
        }
    }
}

// Keeps only the low byte of the table's language number, whereas TRC_GetDrvNumb returns the full
// value: 0x0102 gives 2 here. The object's language is the fallback without a structure.
int32_t TWClass_BorlexObject::TRC_GetPRBDrvNumb() const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(uint16_t(9));
    return structure ? (structure->Description()->Tab_Language() & 0xFF) : GetLanguageID();
}

int32_t TWClass_BorlexObject::TRC_GetDrvNumb(const QString& tableDescriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tableDescriptor);
    return structure ? structure->Description()->Tab_Language() : GetLanguageID();
}

// The table to ask depends on whether the well design has versions. If the object type has no such
// table, the object's language is used.
int32_t TWClass_BorlexObject::TRC_GetASBDrvNumb() const
{
    const QString descriptor = ObjectTypeDefinitions()->FindWellDesignTableDesc(WELL_HasVersions());
    return descriptor.isEmpty() ? GetLanguageID() : TRC_GetDrvNumb(descriptor);
}

QString TWClass_BorlexObject::INVID_GetLongName(const QString& invid)
{
    // The location's name is the starting value, so an id found neither among the filters nor
    // among the samples also ends with it.
    QString result = GENDATA_GetLongName();
    if (invid == INVID_GetLocationINVID())
        return result;
    // "name (from - to)" of a filter or sample record; a sample carrying the INVID wins.
    const auto pointName = [](const TWClass_Record& record) -> QString {
        return record.GetValue(5) + u" ("_s + record.GetValue(3) + u" - "_s + record.GetValue(4) + u')';
    };
    TWClass_Record* record = nullptr;
    TWClass_TableStructure* structure = nullptr;
    if (WELL_FindFilterByInvID(invid, record, structure))
        result = pointName(*record);
    if (SAMPLES_FindSampleByInvID(invid, record, structure))
        result = pointName(*record);
    return result;
}

QString TWClass_BorlexObject::INVID_GetLongNameByDataSourcePosition(int32_t dataSourceType, int32_t position)
{
    const QString invid = INVID_GetINVIDByDataSourcePosition(dataSourceType, position);
    // The empty test is needed because INVID_GetLongName would answer an unknown id with the name
    // of the location.
    return invid.isEmpty() ? QString() : INVID_GetLongName(invid);
}

// Writes lines of the form name, tab, id in square brackets. Kind 1 gives the location, kind 2 the
// table of type 8 and kind 3 that of type 9; other kinds add nothing. BeginUpdate and EndUpdate
// have to stay paired, so there is no early return in between.
void TWClass_BorlexObject::INVID_GetInvIDList(int32_t kind, TBorlexStringList& list)
{
    list.BeginUpdate();
    if (kind == 1) {
        list.Add(GENDATA_GetLongName() + u'\t' + u'[' + INVID_GetLocationINVID() + u']');
    } else if (kind == 2 || kind == 3) {
        if (const TWClass_Table* table = TABLES_FindTableByType(kind == 2 ? 8 : 9)) {
            for (int32_t i = 0; i < table->RecordCount(); ++i) {
                const QString invid = table->GetRecord(i)->GetValue(2);
                list.Add(INVID_GetLongName(invid) + u'\t' + u'[' + invid + u']');
            }
        }
    }
    list.EndUpdate();
}

// Appends to result the ids that pass three filters: the frame id, the type values and the
// selection. An empty filter lets everything through. Nothing is added if the table has no
// records, and this holds for the location as well.
void TWClass_BorlexObject::INVID_PrepareINVIDs(uint16_t invidType, const QString& frameINVID,
                                               TBorlexStringList& result, const QString& selection,
                                               bool exclude, const QString& typeFieldName,
                                               const QString& typeValues)
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(invidType);
    const TWClass_Table* table = TABLES_FindTableByType(invidType);
    if (!structure || !table || table->RecordCount() == 0)
        return;
    // Blanks around the values and empty parts are dropped, so "A, B,,C" gives A, B and C.
    QStringList values;
    for (const QString& part : typeValues.split(u',')) {
        const QString value = part.trimmed();
        if (!value.isEmpty())
            values.append(value);
    }
    const auto passes = [&values, exclude](const QString& value) {
        // With the values A and B, exclude = false lets A pass and C fail; exclude = true turns
        // both around.
        return values.contains(value) != exclude;
    };
    const QString locationINVID = INVID_GetLocationINVID();

    // The location is a single candidate. The selection is not applied to it, and its entry
    // carries no record.
    if (invidType == 1) {
        if (!frameINVID.isEmpty() && frameINVID != locationINVID)
            return;
        if (values.isEmpty() || typeFieldName.isEmpty()) {
            result.Add(locationINVID);
            return;
        }
        const QString value = GENDATA_GetFieldContent(typeFieldName);
        // An empty type value fails in both directions, so exclude does not let it through. The
        // records below follow the same rule.
        if (!value.isEmpty() && passes(value))
            result.Add(locationINVID);
        return;
    }
    if (invidType != 8 && invidType != 9)
        return;
    // Without a field name the type values are compared with the first primary sign field of the
    // structure.
    const qsizetype typeField = typeFieldName.isEmpty()
                                    ? structure->FieldDefs()->GetFirstPrimarySignField()
                                    : structure->FieldDefs()->FindFieldIndex(typeFieldName);
    const std::vector<TWClass_Record*> selected =
        selection.isEmpty()
            ? std::vector<TWClass_Record*>()
            : table->TableData()->SelectionRecords(structure->FieldDefs(), selection, u'_', u'%');
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        TWClass_Record* record = table->GetRecord(i);
        const QString invid = record->GetValue(2);
        if (invid.isEmpty() || (!frameINVID.isEmpty() && invid != frameINVID))
            continue;
        if (!values.isEmpty()) {
            const QString value = record->GetValue(typeField);
            if (value.isEmpty() || !passes(value))
                continue;
        }
        // Compares record pointers, which works because the selection is made on the data of the
        // same table. A selection that matches nothing leaves no record over, unlike an empty
        // selection, which does not filter.
        if (!selection.isEmpty() && std::find(selected.begin(), selected.end(), record) == selected.end())
            continue;
        // The record goes along as the entry's object. It is the table's own record and no copy,
        // so the entry must not be used after the record is gone.
        result.AddObject(invid, record);
    }
}

// Without filters, this gives the location's id for type 1 and the non-empty ids of the table for
// types 8 and 9.
void TWClass_BorlexObject::INVID_PrepareINVIDs(uint16_t invidType, TBorlexStringList& result)
{
    INVID_PrepareINVIDs(invidType, QString(), result, QString(), false, QString(), QString());
}
