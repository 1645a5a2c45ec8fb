// The SEP3 layer versions of a location object: one title record per version in the title table
// (type 18) and one layer table "SV_V" + number per version in the layer-version table set.
#include "objects/TW_BorlexObject.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

namespace TWBorlexObjectLayerVersionsDetail {

// Index of the version number, in the title records as well as in the layer records of a version.
constexpr qsizetype VersionField = 2;

// Gives the table name of a version, so 3 becomes "SV_V3"; TTABS_GetTempTabID is used below for
// the way back.
QString VersionDescriptor(int32_t version)
{
    return TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SV_V"_s, version);
}

// Returns -1 when the table has no structure, no fields or no INTGRUPPE column; callers test for
// that before they read a value.
qsizetype GroupField(const TWClass_Table& table)
{
    const TWClass_FieldDefs* fields = table.TableStructure() ? table.TableStructure()->FieldDefs() : nullptr;
    return fields ? fields->FindFieldIndex(u"INTGRUPPE"_s) : -1;
}

// The title tables that name their versions in field 3.
bool NamesVersions(const TWClass_Table& title)
{
    return Ext_SameTextAZ(title.Descriptor(), u"BOKUBTYP"_s) ||
           Ext_SameTextAZ(title.Descriptor(), u"BKKUBTYP"_s);
}

} // namespace TWBorlexObjectLayerVersionsDetail

using namespace TWBorlexObjectLayerVersionsDetail;

// Turns a group name such as "SV_VERST" into the table name of the version that carries this
// group. versDesc is empty whenever the result is false.
bool TWClass_BorlexObject::LAYERS_GetVersionByIntGruppe(const QString& grpDesc, bool autoTab,
                                                        QString& versDesc) const
{
    versDesc.clear();
    if (!IsSEP3())
        return false;
    // With autoTab the given name is ignored and the group ERST is looked for.
    const QString name = autoTab ? u"SV_VERST"_s : grpDesc;
    if (!name.startsWith(u"SV_V"_s, Qt::CaseInsensitive))
        return false;
    // The four characters behind "SV_V" are the group code, so "SV_VERST" gives "ERST" and "SV_V3"
    // gives "3".
    const QString code = name.mid(4, 4);
    const TWClass_Table* title = TABLES_FindTable(u"S3SCHTIT"_s);
    if (!title)
        return false;
    const qsizetype groupField = GroupField(*title);
    // The column test sits in the loop condition, so a title table without groups skips the search
    // but still reaches the fallback below.
    for (int32_t i = 0; i < title->RecordCount() && groupField >= 0; ++i) {
        const TWClass_Record* record = title->GetRecord(i);
        if (record->GetValue(groupField).compare(code, Qt::CaseInsensitive) == 0) {
            versDesc = VersionDescriptor(record->GetValueInt(VersionField));
            return true;
        }
    }
    // The automatic choice has no fallback: without an ERST version it fails.
    if (autoTab)
        return false;
    qint64 number = 0;
    // A code that is a positive number already names a version table and is returned as given; any
    // other unknown code leads to version 9999. Both count as success, without a check that the
    // table exists.
    versDesc = Ext_TryStrToInt64(code, number) && number > 0 ? grpDesc : VersionDescriptor(9999);
    return true;
}

QString TWClass_BorlexObject::LAYERS_GetSVDescByVersionName(const QString& svVersionName) const
{
    const TWClass_Table* title = TABLES_FindTableByType(18);
    if (!title || !NamesVersions(*title))
        return QString();
    // Only the name asked for loses its trailing blanks; the comparison with field 3 is exact,
    // upper and lower case included.
    const QString name = Ext_TrimRightBlanks(svVersionName);
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        const TWClass_Record* record = title->GetRecord(i);
        if (record->GetValue(3) == name)
            return VersionDescriptor(record->GetValueInt(VersionField));
    }
    return QString();
}

QString TWClass_BorlexObject::LAYERS_GetVersionNameBySVDesc(const QString& descriptor) const
{
    const TWClass_Table* title = TABLES_FindTableByType(18);
    if (!title)
        return QString();
    const int32_t version = TTABS_GetTempTabID(descriptor);
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        const TWClass_Record* record = title->GetRecord(i);
        // The second test keeps a record with an empty version field from matching by the number
        // it happens to read as. Title tables that don't name their versions give the number
        // itself as the name.
        if (record->GetValueInt(VersionField) == version && !record->GetValueEmpty(VersionField))
            return NamesVersions(*title) ? record->GetValue(3) : QString::number(version);
    }
    return QString();
}

int32_t TWClass_BorlexObject::LAYERS_GetSVVersionCount() const
{
    const TWClass_Table* title = TABLES_FindTableByType(18);
    // An object without a title table counts as having one version, while an empty title table
    // gives 0.
    return title ? title->RecordCount() : 1;
}

QString TWClass_BorlexObject::LAYERS_GetSEPTabDesc() const
{
    // The first checked structure that is SEP compatible decides; the result is empty if there is
    // none.
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        if (structure->ObjectTypeStructureChecked && structure->IsSEPCompatible(-1))
            return structure->Description()->Tab_Desc();
    }
    return QString();
}

bool TWClass_BorlexObject::LAYERS_TableHasIntKlassen(int32_t anSvzID) const
{
    const TWClass_Table* table = TTABS_FindTempTable(LayerVersionTables.get(), anSvzID);
    const qsizetype field = table && table->TableStructure()->FieldDefs()
                                ? table->TableStructure()->FieldDefs()->FindFieldIndex(u"INTKLASSE"_s)
                                : -1;
    // A field index of 0 or more implies that the table was found, so the second test can use it.
    // A column without any value counts as not there.
    return field >= 0 && !table->IsEmptyColumn(field);
}

void TWClass_BorlexObject::LAYERS_SetIntGruppe(int32_t anSvzID, const QString& anIntGrp)
{
    TWClass_Table* table = TTABS_FindTempTable(LayerVersionTables.get(), anSvzID);
    const qsizetype field = table ? GroupField(*table) : -1;
    // A missing table also ends here, because its field index is -1; that test has to stay in
    // front of RecordCount.
    if (field < 0 || table->RecordCount() == 0)
        return;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        TWClass_Record* record = table->GetRecord(i);
        record->SetValue(field, anIntGrp);
        // Each changed record is marked before the tables are handed over once, behind the loop.
        record->SetRecordState(trst_update);
    }
    TTABS_UpdateTempTables(19, LayerVersionTables);
}

bool TWClass_BorlexObject::LAYERS_SEP3SchichtVersionIsERST(int32_t aVersion) const
{
    qsizetype groupField = -1;
    const TWClass_Record* title = TTABS_GetGenRecordByVersion(vttps_Layer, aVersion, groupField);
    return title && groupField >= 0 &&
           title->GetValue(groupField).compare(u"ERST"_s, Qt::CaseInsensitive) == 0;
}

// Copies the title record and the layers of a version under a new number and returns that number,
// or -1 on failure. versionRecordIndex receives the row of the new title record.
int32_t TWClass_BorlexObject::LAYERS_CopyVersion(int32_t actVersion, int32_t& versionRecordIndex)
{
    versionRecordIndex = -1;
    QString titleDescriptor;
    QString detailDescriptor;
    qsizetype versionField = -1;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDescriptor, versionField, detailDescriptor))
        return -1;
    TWClass_Table* title = TABLES_TableNeeded(titleDescriptor);
    qsizetype groupField = -1;
    const TWClass_Record* source =
        title ? TTABS_GetGenRecordByVersion(vttps_Layer, actVersion, groupField) : nullptr;
    const int32_t newVersion = TTABS_GetNewVersionNumber(vttps_Layer);
    // Source and new number are both settled before a record is appended, so a failure here leaves
    // no half-filled title row.
    if (!source || newVersion < 0)
        return -1;

    TWClass_Record* copy = title->AppendObjectRecord(false);
    // The new record's own ID is kept aside and put back after AssignValues, so that the copy
    // doesn't end up with the ID of its source.
    const int32_t recordID = copy->RecordID;
    copy->AssignValues(*source);
    copy->RecordID = recordID;
    copy->SetRecordState(trst_update);
    versionRecordIndex = title->RecordCount() - 1;
    // The copy gets no group, so a search by group code still finds the source version and not its
    // copy.
    if (groupField >= 0)
        copy->SetValue(groupField, QString());
    if (Ext_SameTextAZ(titleDescriptor, u"S3SCHTIT"_s)) {
        // These values have to be set after AssignValues, which would otherwise overwrite them
        // with those of the source.
        copy->SetValue(13, u"2"_s);
        copy->SetValue(12, u"0"_s);
    }
    // Replaces the number taken over from the source; without this, two title records would share
    // one version.
    copy->SetValue(VersionField, QString::number(newVersion));

    const TWClass_Table* sourceTable = TTABS_FindTempTable(LayerVersionTables.get(), actVersion);
    // A version without layers is copied as a title record alone, and its number is still
    // returned.
    if (sourceTable && sourceTable->RecordCount() > 0) {
        if (!LayerVersionTables)
            LayerVersionTables = TW_Borlex::CreateRoot<TWClass_Tables>();
        TWClass_Table* target = TTABS_FindTempTable(LayerVersionTables.get(), newVersion);
        if (!target)
            target = TTABS_CreateNewVersionTable(*LayerVersionTables, detailDescriptor,
                                                 VersionDescriptor(newVersion));
        if (!target)
            return -1;
        // A table already present under the new number may hold records, which must not mix with
        // the copied ones.
        target->TableData()->ClearRecords();
        for (int32_t i = 0; i < sourceTable->RecordCount(); ++i) {
            TWClass_Record* record = target->AppendObjectRecord(false);
            const int32_t id = record->RecordID;
            record->AssignValues(*sourceTable->GetRecord(i));
            record->RecordID = id;
            record->SetRecordState(trst_update);
            // Each layer carries its version number as well, so it has to match the new title
            // record.
            record->SetValue(VersionField, QString::number(newVersion));
        }
        TTABS_UpdateTempTables(19, LayerVersionTables);
    }
    return newVersion;
}

// Returns the first title record of the group, compared without regard to case, and names its
// layer table. The title table keeps ownership of the record; without a match the result is null
// and the descriptor empty.
TWClass_Record* TWClass_BorlexObject::LAYERS_FindSEP3LayerVersionRecord(const QString& aVersionCode,
                                                                        QString& aLayerVersionDesc) const
{
    aLayerVersionDesc.clear();
    const TWClass_Table* title = TABLES_FindTableByType(18);
    const qsizetype groupField = title ? GroupField(*title) : -1;
    if (groupField < 0)
        return nullptr;
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        TWClass_Record* record = title->GetRecord(i);
        if (record->GetValue(groupField).compare(aVersionCode, Qt::CaseInsensitive) == 0) {
            aLayerVersionDesc = VersionDescriptor(record->GetValueInt(VersionField));
            return record;
        }
    }
    return nullptr;
}

// Takes a version over from another object, replacing the own version of the same group if there
// is one. Values are matched by field name, so the two objects' tables need not have the same
// field order.
TAssignLayerVersionResult
TWClass_BorlexObject::LAYERS_AssignSEP3Version(const TWClass_BorlexObject& sourceBorlexObject,
                                               const QString& aVersionCode)
{
    QString titleDescriptor;
    QString detailDescriptor;
    qsizetype versionField = -1;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDescriptor, versionField, detailDescriptor))
        return TAssignLayerVersionResult::SourceNotFound;
    QString sourceVersionDescriptor;
    const TWClass_Record* sourceTitle =
        sourceBorlexObject.LAYERS_FindSEP3LayerVersionRecord(aVersionCode, sourceVersionDescriptor);
    const TWClass_Table* sourceTitleTable = sourceBorlexObject.TABLES_FindTableByType(18);
    TWClass_Table* title = sourceTitle ? TABLES_TableNeeded(titleDescriptor) : nullptr;
    // Source and target are checked before the own version is deleted, so a missing source costs
    // no data.
    if (!sourceTitle || !sourceTitleTable || !title)
        return TAssignLayerVersionResult::SourceNotFound;

    TAssignLayerVersionResult result = TAssignLayerVersionResult::DestinationAdd;
    int32_t version = -1;
    QString ownDescriptor;
    if (const TWClass_Record* own = LAYERS_FindSEP3LayerVersionRecord(aVersionCode, ownDescriptor)) {
        // The number is read before TTABS_DeleteVersion, since the title record belongs to the
        // version being deleted. A replaced version keeps its number; a new one gets the next from
        // TTABS_GetNewVersionNumber.
        version = own->GetValueInt(VersionField);
        TTABS_DeleteVersion(vttps_Layer, version);
        result = TAssignLayerVersionResult::DestinationReplace;
    } else {
        version = TTABS_GetNewVersionNumber(vttps_Layer);
    }
    if (!LayerVersionTables)
        LayerVersionTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    TWClass_Table* target = TTABS_FindTempTable(LayerVersionTables.get(), version);
    if (!target)
        target =
            TTABS_CreateNewVersionTable(*LayerVersionTables, detailDescriptor, VersionDescriptor(version));

    TWClass_Record* titleRecord = title->AppendObjectRecord(false);
    titleRecord->AddValuesByName(*sourceTitle, *sourceTitleTable->TableStructure()->FieldDefs());
    // The number in the source counts only there: a version 3 from the source that becomes 7 here
    // must carry 7 in its title and in each layer.
    titleRecord->SetValue(VersionField, QString::number(version));
    const TWClass_Table* sourceTable = TTABS_FindTempTable(sourceBorlexObject.LayerVersionTables.get(),
                                                           TTABS_GetTempTabID(sourceVersionDescriptor));
    // If the source has no layer table, the title record alone is taken over.
    if (target && sourceTable) {
        for (int32_t i = 0; i < sourceTable->RecordCount(); ++i) {
            TWClass_Record* record = target->AppendObjectRecord(false);
            record->AddValuesByName(*sourceTable->GetRecord(i), *sourceTable->TableStructure()->FieldDefs());
            record->SetValue(VersionField, QString::number(version));
        }
    }
    TTABS_UpdateTempTables(19, LayerVersionTables);
    return result;
}

void TWClass_BorlexObject::LAYERS_RemoveSEP3Versions(const QStringList& aRemoveLayerVersions)
{
    if (!IsSEP3())
        return;
    for (const QString& code : aRemoveLayerVersions) {
        QString descriptor;
        // Each code is looked up anew, because a deletion before it may have changed the title
        // table. Codes without a version are passed over.
        if (LAYERS_FindSEP3LayerVersionRecord(code, descriptor))
            TTABS_DeleteVersion(vttps_Layer, TTABS_GetTempTabID(descriptor));
    }
}

QString TWClass_BorlexObject::LAYERS_GetBestKRUV2() const
{
    // The SEP table of the object type is the answer when there are no versions to choose from.
    QString result = LAYERS_GetSEPTabDesc();
    const TWClass_Table* title = TABLES_FindTableByType(18);
    if (!title || title->RecordCount() == 0)
        return result;
    // The first version stands as the choice when no record has a mark above 0.
    const TWClass_Record* best = title->GetRecord(0);
    int32_t bestMark = 0;
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        const TWClass_Record* record = title->GetRecord(i);
        const int32_t mark = record->GetValueInt(6);
        // The strict comparison keeps the earlier record on a tie: marks 0, 2, 2 choose the second
        // record.
        if (mark > bestMark) {
            bestMark = mark;
            best = record;
        }
    }
    return VersionDescriptor(best->GetValueInt(VersionField));
}
