/*
 * Lists the objects a well construction can be taken from, loads the chosen one and pairs its
 * measuring points with those of the target. The list lines carry the object id in their last
 * brackets, and ObjectIDOfLine reads it back from the line the user picked. The pairing is
 * stateful: Fill resets it, Assign moves one entry from each list into a pair, and Proceed numbers
 * the source points left over. Proceed is meant to follow once CanProceed reports that no target
 * point is left.
 */
#include "editor/objecteditor/TWellTakeover.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_Invid.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

namespace TWellTakeoverDetail {

// "text\t[id]" of the object's list: the text and the id in the last brackets.
TWellInvidLink::TPoint PointOfLine(const QString& line)
{
    // Without a closed pair of brackets the id stays empty and only the text before the first tab
    // is kept.
    TWellInvidLink::TPoint point;
    point.Text = line.section(u'\t', 0, 0);
    const qsizetype open = line.lastIndexOf(u'[');
    const qsizetype close = line.lastIndexOf(u']');
    if (open >= 0 && close > open)
        point.Invid = line.mid(open + 1, close - open - 1);
    return point;
}

// The first 13 characters of an id are its base and the rest is its number. A rest that is not a
// number counts as 0, which cannot raise the highest number found so far.
int32_t NumberOf(const QString& invid)
{
    qint64 value = 0;
    return Ext_TryStrToInt64(invid.mid(13), value) ? int32_t(value) : 0;
}

} // namespace TWellTakeoverDetail

using namespace TWellTakeoverDetail;

QStringList TWellTakeover::SourceObjectLines(TWClass_Database& database, const QString& projectID,
                                             const TWClass_Database* targetDatabase,
                                             const QString& targetProjectID, int32_t targetObjectID)
{
    QStringList lines;
    auto list = TW_Borlex::CreateRoot<TWClass_Table>();
    database.PROJECT_GetLocationList(projectID, *list);
    // An object id counts as the target's own only within the same database object and the same
    // project; elsewhere the same number belongs to a different object and stays in the list.
    const bool sameProject = &database == targetDatabase && Ext_SameTextAZ(projectID, targetProjectID);
    for (int32_t i = 0; i < list->RecordCount(); ++i) {
        const TWClass_Record& row = *list->GetRecord(i);
        const int32_t id = Ext_StrToIntOrZero(row.GetValue(u"LOCID"_s));
        if (sameProject && id == targetObjectID)
            continue;
        if (!Ext_IsTRMLayerTableCode(row.GetValue(u"LOCTYPE"_s).toUpper()))
            continue;
        lines.append(row.GetValue(u"LONGNAME"_s) + u"    ["_s + QString::number(id) + u']');
    }
    return lines;
}

// Searching from the end keeps brackets inside the name harmless: "BH [old]    [42]" gives 42.
int32_t TWellTakeover::ObjectIDOfLine(const QString& line)
{
    const qsizetype open = line.lastIndexOf(u'[');
    const qsizetype close = line.lastIndexOf(u']');
    if (open < 0 || close <= open)
        return 0;
    return Ext_StrToIntOrZero(line.mid(open + 1, close - open - 1));
}

std::unique_ptr<TWClass_BorlexObject> TWellTakeover::LoadSource(TWClass_Database& database,
                                                                const QString& projectID, int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    access.OBJECT_LoadData(*object, projectID, objectID, {}, MakeTableTypeSet({11}));
    return object;
}

bool TWellTakeover::HasWellData(const TWClass_BorlexObject& object)
{
    bool locked = false;
    return object.WELL_HasData(locked);
}

// Keeps plain pointers to both objects, and Assign still reads the target's filter table, so the
// objects must outlive the assignment. The id base is taken here, while the source list is
// complete, because Assign and Proceed empty it.
void TWellInvidLink::Fill(TWClass_BorlexObject& target, TWClass_BorlexObject& source)
{
    FTarget = &target;
    FSource = &source;
    Sources.clear();
    Targets.clear();
    TBorlexStringList lines;
    source.INVID_GetInvIDList(2, lines);
    for (int i = 0; i < lines.Count(); ++i)
        Sources.append(PointOfLine(lines[i]));
    TBorlexStringList targetLines;
    target.INVID_GetInvIDList(2, targetLines);
    for (int i = 0; i < targetLines.Count(); ++i)
        Targets.append(PointOfLine(targetLines[i]));
    FIdBase = Sources.isEmpty() ? QString() : Sources.last().Invid.left(13);
    Pairs.clear();
    Links.clear();
    RecordIDs.clear();
    FHighestNumber = 0;
    FHighestRecordID = 0;
}

// Both entries leave their lists, so the later ones move up by one and indexes held by a caller
// are stale after a successful call. Bad indexes change nothing.
bool TWellInvidLink::Assign(int sourceIndex, int targetIndex)
{
    if (sourceIndex < 0 || sourceIndex >= Sources.size() || targetIndex < 0 || targetIndex >= Targets.size())
        return false;
    const TPoint source = Sources.takeAt(sourceIndex);
    const TPoint target = Targets.takeAt(targetIndex);
    Pairs.append(source.Text + u" <= "_s + target.Text);
    // Only assigned target points raise the highest number, which is why all of them should be
    // paired before Proceed hands out new ones.
    FHighestNumber = std::max(FHighestNumber, NumberOf(target.Invid));
    Links.append(source.Invid + u'=' + target.Invid);
    // A target point without a filter record is noted with record id -1, which leaves the highest
    // record id as it was.
    int32_t recordID = -1;
    if (const TWClass_Table* filters = FTarget ? FTarget->TABLES_FindTableByType(8) : nullptr)
        if (const TWClass_Record* record = filters->FindRecordByINVID(target.Invid))
            recordID = record->RecordID;
    FHighestRecordID = std::max(FHighestRecordID, recordID);
    RecordIDs.append(target.Invid + u'=' + QString::number(recordID));
    return true;
}

// Counts on from the highest values of the pairs: with number 4 and record id 7, two leftover
// points get the numbers 5 and 6 and the record ids 8 and 9. The source list is empty afterwards,
// so a second call returns the same lines.
void TWellInvidLink::Proceed(QStringList& links, QStringList& recordIDs)
{
    for (const TPoint& source : std::as_const(Sources)) {
        auto invid = TW_Borlex::CreateRoot<TWClass_Invid>();
        invid->SetInvid(FIdBase + u"000"_s);
        invid->SetNr(++FHighestNumber);
        Links.append(source.Invid + u'=' + invid->Invid());
        RecordIDs.append(invid->Invid() + u'=' + QString::number(++FHighestRecordID));
    }
    Sources.clear();
    links = Links;
    recordIDs = RecordIDs;
}
