/*
 * Keeps lists of one project's objects and samples in memory and changes its mixed samples through
 * the object layer. ReadRegisters fills the three lists, and NextNumber, DisplayText and
 * Candidates answer from them alone, so their answers are as old as the last read. Members,
 * AddMembers and RemoveMember load the object anew at each call instead. Create rereads the
 * registers after its import, while Delete only takes the object out of FMixed.
 */
#include "agency/samples/TSampleMixer.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString TSampleMixer::ObjectType = u"SMPMIXED"_s;

namespace TSampleMixerDetail {

const QString SampleTable = u"TRMPROBE"_s;
const QString MemberTable = u"SMPMIXMB"_s;
const QString MixturePart = u"mip"_s;

// Members and RemoveMember take a negative result as "no such column" and then skip their loops.
qsizetype FieldIndex(const TWClass_Table& table, const QString& name)
{
    return table.TableStructure()->FieldDefs()->FindFieldIndex(name);
}

} // namespace TSampleMixerDetail

// The database is kept by reference and must outlive the mixer. The object type is prepared before
// the registers are read and before an object is created or loaded.
TSampleMixer::TSampleMixer(TWClass_Database& database, const QString& projectID)
    : FDatabase(database), FProjectID(projectID),
      FAccess(std::make_unique<TObjectDatabaseAccess>(*database.WDODatabase(), &database))
{
    FAccess->OBJECT_PrepareObjectType(ObjectType, nullptr, FProjectID,
                                      TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    ReadRegisters();
}

// Defined here because the header only declares TObjectDatabaseAccess, and unique_ptr needs the
// complete type to delete it.
TSampleMixer::~TSampleMixer() = default;

void TSampleMixer::ReadRegisters()
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    // A table name cannot be bound as a parameter, so it is joined into the SQL text; the type and
    // the project id are bound.
    const QString registry = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    // The comparison is joined into the SQL as well and must stay one of the two literals passed
    // below. The column order has to match the field order of TMixerObject, since the rows are
    // filled in by position.
    const auto objects = [&](const QString& comparison) {
        std::vector<TMixerObject> result;
        for (const QStringList& row : physical.WDO_ReadBoundRows(
                 u"SELECT DISTINCT LOCID, LONGNAME, SHORTNAME FROM "_s + registry + u" WHERE LOCTYPE "_s +
                     comparison + u" ? AND PRJ_ID = ? ORDER BY LOCID"_s,
                 {ObjectType, FProjectID}))
            result.push_back({row.value(0).toInt(), row.value(1), row.value(2)});
        return result;
    };
    FObjects = objects(u"<>"_s);
    FMixed = objects(u"="_s);
    // Cleared before the table check, so that a project database without the sample table ends
    // with an empty list and not with the rows of an earlier read.
    FSamples.clear();
    const QString samples = physical.WDO_GetPrefixTabName(u"LOC_"_s + TSampleMixerDetail::SampleTable);
    if (!physical.TableInDBExists(samples))
        return;
    for (const QStringList& row : physical.WDO_ReadBoundRows(
             u"SELECT DISTINCT INVID, INVNAME, PART, STATUS, LOCID, INVZBEG, INVZEND FROM "_s +
                 physical.WDO_SQLTableName(samples) + u" WHERE PRJ_ID = ? ORDER BY INVID"_s,
             {FProjectID}))
        FSamples.push_back({row.value(0), row.value(1), row.value(2), row.value(3), row.value(4).toInt(),
                            row.value(5), row.value(6)});
}

int32_t TSampleMixer::NextNumber() const
{
    // Starting at 0 gives 1 for a project without mixtures. "MIP2" and "MIP7" give 8, so gaps are
    // not filled, and a SHORTNAME whose rest is not a number counts as 0.
    int32_t highest = 0;
    for (const TMixerObject& mixed : FMixed) {
        bool ok = false;
        const int32_t number = mixed.SHORTNAME.mid(3).toInt(&ok);
        highest = std::max(highest, ok ? number : 0);
    }
    return highest + 1;
}

// Builds the object in memory with its one sample row, imports it and returns the id that the
// import gives. The new mixture has no member rows until AddMembers is called.
int32_t TSampleMixer::Create()
{
    using namespace TSampleMixerDetail;
    // Taken once, so that INVNAME, SHORTNAME and LONGNAME carry the same number: for 5 they become
    // "MP 5", "MIP5" and "MP 5".
    const QString number = QString::number(NextNumber());
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(FDatabase.DatabaseName(), FProjectID, 0,
                                               *FDatabase.WDODatabase()->DatabaseOTD(), ObjectType);
    TWClass_Table& samples = *object->TABLES_TableNeeded(SampleTable);
    TWClass_Record& sample = *samples.AppendObjectRecord(false);
    // With a project id of six characters the "0000" stands where DisplayText looks for the object
    // number; the real id is known only after the import.
    sample.SetValue(FieldIndex(samples, u"INVID"_s), FProjectID + u"0000PRB001"_s);
    sample.SetValue(FieldIndex(samples, u"INVNAME"_s), u"MP "_s + number);
    // This PART value is what keeps the mixture out of the list that Candidates offers.
    sample.SetValue(FieldIndex(samples, u"PART"_s), MixturePart);
    // The prefix has to stay three characters long, because NextNumber cuts off exactly three
    // before it reads the number.
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"MIP"_s + number, true);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"MP "_s + number, true);
    object->TABLES_RemoveEmptyTables();
    const int32_t objectID = FAccess->OBJECT_Import(*object, FProjectID, 0, 0, 0);
    // Without this the next call of NextNumber would not count the new mixture and would give its
    // number again.
    ReadRegisters();
    return objectID;
}

QStringList TSampleMixer::Members(int32_t objectID) const
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FAccess->OBJECT_LoadData(*object, FProjectID, objectID);
    QStringList members;
    const TWClass_Table* table = object->TABLES_FindTable(TSampleMixerDetail::MemberTable);
    // A missing table gives -1, which ends the loop condition before the null table is touched.
    // The result is then an empty list.
    const qsizetype field = table ? TSampleMixerDetail::FieldIndex(*table, u"MEMBER"_s) : -1;
    for (int32_t i = 0; field >= 0 && i < table->RecordCount(); ++i)
        members.append(table->GetRecord(i)->GetValue(field));
    return members;
}

QString TSampleMixer::DisplayText(const QString& invid) const
{
    const auto sample = std::find_if(FSamples.cbegin(), FSamples.cend(),
                                     [&](const TMixerSample& row) { return row.INVID == invid; });
    if (sample == FSamples.cend())
        return invid;
    // The object by the number inside the INVID.
    const int32_t objectID = invid.mid(6, 4).toInt();
    // Stays empty when neither list has the object; the text then begins with the colon. For
    // "ABCDEF0042PRB001" the characters from index 6 are "0042", so the object with LOCID 42 is
    // looked up.
    QString longName;
    for (const std::vector<TMixerObject>* list : {&FObjects, &FMixed})
        for (const TMixerObject& object : *list)
            if (object.LOCID == objectID)
                longName = object.LONGNAME;
    return longName + u": "_s + sample->INVNAME + u" ("_s + sample->INVZBEG + u'-' + sample->INVZEND + u')';
}

std::vector<TMixerSample> TSampleMixer::Candidates(const QStringList& leaveOut, bool onlyNew) const
{
    std::vector<TMixerSample> offered;
    for (const TMixerSample& sample : FSamples) {
        if (sample.PART.compare(TSampleMixerDetail::MixturePart, Qt::CaseInsensitive) == 0)
            continue;
        if (onlyNew && sample.STATUS.compare(u"NEU"_s, Qt::CaseInsensitive) != 0)
            continue;
        // Unlike PART and STATUS, the INVID is compared with case.
        if (leaveOut.contains(sample.INVID))
            continue;
        offered.push_back(sample);
    }
    // Samples with equal display text keep the INVID order of the register, as the sort is stable.
    // The comparison goes by character code, so "Z" comes before "a".
    std::stable_sort(offered.begin(), offered.end(), [this](const TMixerSample& a, const TMixerSample& b) {
        return DisplayText(a.INVID) < DisplayText(b.INVID);
    });
    return offered;
}

// Appends one row per INVID to those already stored and does not look for duplicates; a caller can
// keep present members out by passing them to Candidates as leaveOut.
void TSampleMixer::AddMembers(int32_t objectID, const QStringList& invids)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FAccess->OBJECT_LoadData(*object, FProjectID, objectID);
    TWClass_Table& members = *object->TABLES_TableNeeded(TSampleMixerDetail::MemberTable);
    const qsizetype field = TSampleMixerDetail::FieldIndex(members, u"MEMBER"_s);
    for (const QString& invid : invids)
        members.AppendObjectRecord(false)->SetValue(field, invid);
    members.TableData()->WasUpdateC = true;
    FAccess->OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
}

// Removes the first row with this INVID and stops, so a second row with the same INVID stays. The
// object is saved even when no row matched.
void TSampleMixer::RemoveMember(int32_t objectID, const QString& invid)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FAccess->OBJECT_LoadData(*object, FProjectID, objectID);
    TWClass_Table* members = object->TABLES_FindTable(TSampleMixerDetail::MemberTable);
    const qsizetype field = members ? TSampleMixerDetail::FieldIndex(*members, u"MEMBER"_s) : -1;
    for (int32_t i = 0; field >= 0 && i < members->RecordCount(); ++i)
        if (members->GetRecord(i)->GetValue(field) == invid) {
            members->DeleteRecord(i);
            members->TableData()->WasUpdateC = true;
            break;
        }
    FAccess->OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
}

void TSampleMixer::Delete(int32_t objectID)
{
    FAccess->OBJECT_DeleteObject(FProjectID, objectID, TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    // Runs after the database call, so an exception there leaves the list unchanged. NextNumber no
    // longer counts the mixture: after "MIP3" of three is deleted, the next number is 3 again.
    std::erase_if(FMixed, [objectID](const TMixerObject& mixed) { return mixed.LOCID == objectID; });
}
