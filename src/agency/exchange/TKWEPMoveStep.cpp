/*
 * Moves boreholes from a working database into the archive project of their map sheet. Run first
 * works through a chain of refusals, each of which writes one outcome line and leaves the borehole
 * where it is. Only then does it note both projects as changed, copy the object through Move and
 * ask DeleteSource to remove the original. The copy must succeed before the deletion, since an
 * exception from Move skips it. The list of changed projects grows over the whole walk and is read
 * by the caller afterwards.
 */
#include "agency/exchange/TKWEPMoveStep.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

TKWEPMoveStep::TKWEPMoveStep(TWClass_Database& source, TWClass_Database& destination)
    : FSource(source), FDestination(destination),
      FSourceAccess(std::make_unique<TObjectDatabaseAccess>(*source.WDODatabase(), &source)),
      FDestinationAccess(std::make_unique<TObjectDatabaseAccess>(*destination.WDODatabase(), &destination))
{
}

TKWEPMoveStep::~TKWEPMoveStep() = default;

void TKWEPMoveStep::WriteHeader(TPTO_Protokoll& protocol)
{
    protocol.Add(LocalizedStringFmt(11368, {TAgencyExchangeRun::NowText()}));
    protocol.Add(LocalizedStringFmt(11364, {FDestination.DatabaseName()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

// Keeps FChangedProjects sorted by database name, then project id, and free of duplicates. The
// binary search relies on that order, so entries must be added only here. Noting (A, P2), (A, P1)
// and (A, P2) again leaves (A, P1), (A, P2).
void TKWEPMoveStep::NoteProject(const QString& databaseName, const QString& projectID)
{
    const std::pair<QString, QString> key{databaseName, projectID};
    const auto at = std::lower_bound(FChangedProjects.begin(), FChangedProjects.end(), key);
    if (at == FChangedProjects.end() || *at != key)
        FChangedProjects.insert(at, key);
}

void TKWEPMoveStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
                        TPTO_Protokoll& protocol)
{
    // Returns nothing, so that "return refuse(...)" can log the reason and leave Run in one
    // statement.
    const auto refuse = [&protocol](const QString& line) { TAgencyExchangeRun::AddOutcome(protocol, line); };
    protocol.Add(u"DVIDNR: "_s + source.GENDATA_GetFieldContent(u"DVIDNR"_s) + u"  ("_s +
                 source.GENDATA_GetLongName() + u')');
    const QString arnum = source.GENDATA_GetFieldContent(u"ARNUM"_s).trimmed();
    if (arnum.isEmpty())
        return refuse(LocalizedString(11369));
    // Zero means that the project id yields no sheet number.
    const int32_t sheet = TWClass_BorlexObject::GENDATA_CHECK_GETTK25PRJID(source.ProjectID());
    if (sheet == 0)
        return refuse(LocalizedString(11370));
    // The position must lie on the sheet that the source project names, otherwise the borehole
    // would be filed under the wrong archive project. Y is passed before X.
    if (TK25SheetOfGK(source.GENDATA_GetY(), source.GENDATA_GetX()) != sheet)
        return refuse(LocalizedString(11371));
    // Sheet 6617 gives the project id "TK6617".
    const QString target = u"TK"_s + QString::number(sheet);
    TWClass_ProjectParams* targetParams = FDestination.ProjectList()->FindProjectParams(target);
    if (!targetParams)
        return refuse(LocalizedStringFmt(11372, {target}));
    if (!FDestination.PROJECT_Needed(*targetParams))
        return refuse(LocalizedStringFmt(11373, {target}));
    // The archive number is compared as a number, bound with the project id.
    double number = 0.0;
    TPJO_Database& archive = *FDestination.WDODatabase();
    // The archive's borehole tables are made first (the count reads the master table); DDL
    // comes before any unit of work, as MySQL and MariaDB commit before every DDL statement.
    FDestinationAccess->OBJECT_PrepareLinkedObjectTypes(u"ABDBKWEP"_s, FSource.WDODatabase()->DatabaseOTD(),
                                                        target, {}, {}, {});
    const QString masterTable = archive.WDO_GetPrefixTabName(u"LOC_KWEPSTM"_s);
    if (Ext_TryStrToFloat(arnum, number)) {
        // Comparing as numbers lets "0012" match a stored 12. The search is limited to the target
        // project, so the same number in another sheet's project is no obstacle.
        const QList<QStringList> rows = archive.WDO_ReadBoundRows(
            u"SELECT COUNT(DISTINCT ARNUM) FROM "_s +
                archive.WDO_SQLTableName(masterTable) +
                u" WHERE PRJ_ID = ? AND ARNUM = ?"_s,
            {target, number});
        if (!rows.isEmpty() && rows.first().value(0).toInt() > 0)
            return refuse(LocalizedStringFmt(11374, {arnum, target}));
    }
    // Noted before the move, so that both projects are listed for a refresh even if Move throws
    // halfway.
    NoteProject(FSource.DatabaseName(), source.ProjectID());
    NoteProject(FDestination.DatabaseName(), target);
    Move(source, target);
    protocol.Add(LocalizedString(11375));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
    if (DeleteSource)
        DeleteSource(item);
}

void TKWEPMoveStep::Move(TWClass_BorlexObject& source, const QString& targetProject)
{
    // Read from the source beforehand, because the callback below first empties the field in the
    // copy and then needs the value again.
    const QString dvidnr = source.GENDATA_GetFieldContent(u"DVIDNR"_s);
    FSourceAccess->OBJECT_CopyObject(source, *FDestinationAccess, targetProject, [&](int32_t newID) {
        // The master data are read back and DVIDNR set anew, so that the field is written; in the
        // copy's unit, so that no archive copy stays without it.
        auto imported = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        FDestinationAccess->OBJECT_LoadData(*imported, targetProject, newID, MakeTableTypeSet({1}), {});
        imported->GENDATA_SetFieldContent(u"DVIDNR"_s, QString(), true);
        imported->GENDATA_SetFieldContent(u"DVIDNR"_s, dvidnr, true);
        FDestinationAccess->OBJECT_SaveData(*imported, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
}
