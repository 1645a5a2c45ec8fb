#include "agency/exchange/TKWEPMoveStep.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "foundation/errors/TPTO_Protokoll.h"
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
    protocol.Add(u"Übernahme in den Archivbestand am "_s + TAgencyExchangeRun::NowText());
    protocol.Add(u"Ausgewählte Archivdatenbank: "_s + FDestination.DatabaseName());
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

void TKWEPMoveStep::NoteProject(const QString& projectID)
{
    const auto at = std::lower_bound(FChangedProjects.begin(), FChangedProjects.end(), projectID);
    if (at == FChangedProjects.end() || *at != projectID)
        FChangedProjects.insert(at, projectID);
}

TAgencyStepOutcome TKWEPMoveStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
                                      TPTO_Protokoll& protocol)
{
    const auto refuse = [&protocol](const QString& line) {
        TAgencyExchangeRun::AddOutcome(protocol, line);
        return TAgencyStepOutcome::Refused;
    };
    protocol.Add(u"DVIDNR: "_s + source.GENDATA_GetFieldContent(u"DVIDNR"_s) + u"  ("_s +
                 source.GENDATA_GetLongName() + u')');
    const QString arnum = source.GENDATA_GetFieldContent(u"ARNUM"_s).trimmed();
    if (arnum.isEmpty())
        return refuse(u"Die Bohrung enthält keine Archivnummer!"_s);
    const int32_t sheet = TWClass_BorlexObject::GENDATA_CHECK_GETTK25PRJID(source.ProjectID());
    if (sheet == 0)
        return refuse(u"Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!"_s);
    if (TK25SheetOfGK(source.GENDATA_GetY(), source.GENDATA_GetX()) != sheet)
        return refuse(u"Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"_s);
    const QString target = u"TK"_s + QString::number(sheet);
    TWClass_ProjectParams* targetParams = FDestination.ProjectList()->FindProjectParams(target);
    if (!targetParams)
        return refuse(u"In der Archivdatenbank konnte kein Zielprojekt mit der Kennung "_s + target +
                      u" gefunden werden!"_s);
    if (!FDestination.PROJECT_Needed(*targetParams))
        return refuse(u"Das Zielprojekt "_s + target + u" konnte nicht geöffnet werden!"_s);
    // The archive number is compared as a number, bound with the project id.
    double number = 0.0;
    TPJO_Database& archive = *FDestination.WDODatabase();
    // The archive's tables of the type are made first (the count reads the master table); DDL
    // comes before any unit of work, as MySQL and MariaDB commit before every DDL statement.
    PrepareArchiveTypes(source, target);
    const QString masterTable = archive.WDO_GetPrefixTabName(u"LOC_KWEPSTM"_s);
    if (Ext_TryStrToFloat(arnum, number)) {
        const QList<QStringList> rows = archive.WDO_ReadBoundRows(
            u"SELECT COUNT(DISTINCT ARNUM) FROM "_s +
                archive.WDO_SQLTableName(masterTable) +
                u" WHERE PRJ_ID = ? AND ARNUM = ?"_s,
            {target, number});
        if (!rows.isEmpty() && rows.first().value(0).toInt() > 0)
            return refuse(u"Die Archivnummer "_s + arnum + u" ist im Zielprojekt mit der Kennung "_s + target +
                          u" bereits vorhanden!"_s);
    }
    NoteProject(source.ProjectID());
    NoteProject(target);
    Move(source, target);
    protocol.Add(u"Übertragung erfolgreich."_s);
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
    if (DeleteSource && DeleteSource(item))
        return TAgencyStepOutcome::Moved;
    return TAgencyStepOutcome::Done;
}

void TKWEPMoveStep::PrepareArchiveTypes(const TWClass_BorlexObject& source, const QString& targetProject)
{
    const TWClass_ObjectTypeDefinitions* definitions = FSource.WDODatabase()->DatabaseOTD();
    FDestinationAccess->OBJECT_PrepareObjectType(u"ABDBKWEP"_s, definitions, targetProject, {}, {}, {});
    const QString objectType = source.ObjectDescriptor();
    if (objectType.compare(u"ABDBKWEP"_s, Qt::CaseInsensitive) != 0)
        FDestinationAccess->OBJECT_PrepareObjectType(objectType, definitions, targetProject, {}, {}, {});
}

void TKWEPMoveStep::Move(TWClass_BorlexObject& source, const QString& targetProject)
{
    const QString sourceProject = source.ProjectID();
    const int32_t sourceID = source.ObjectID();
    const QString objectType = source.ObjectDescriptor();
    const QString dvidnr = source.GENDATA_GetFieldContent(u"DVIDNR"_s);
    TPJO_Database& working = *FSource.WDODatabase();
    TPJO_Database& archive = *FDestination.WDODatabase();
    const bool documents = working.INFO_LocationHasADC(sourceProject, sourceID);
    if (documents)
        FSource.DOCUMENTS_PrepareCopyADCs(FDestination, sourceProject, sourceID);
    working.MEASUREMENTS_PrepareCopyObject(archive, objectType, 0, nullptr, sourceID, sourceProject);
    source.INVID_ChangeINVID(targetProject, sourceID);
    source.TABLES_SetAllUpdStatus();
    int32_t newID = 0;
    FDestinationAccess->RunObjectCopyUnit(targetProject, newID, [&] {
        newID = FDestinationAccess->OBJECT_Import(
            source, targetProject, 0, ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData),
            source.LocRegOptions);
        if (documents)
            FSource.DOCUMENTS_CopyADCs(FDestination, sourceProject, 0, newID, sourceID, targetProject);
        working.MEASUREMENTS_CopyObject(archive, objectType, 0, nullptr, newID, sourceID, targetProject,
                                        sourceProject);
    });
    // The master data are read back and DVIDNR set anew, so that the field is written.
    auto imported = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_LoadData(*imported, targetProject, newID, MakeTableTypeSet({1}), {});
    imported->GENDATA_SetFieldContent(u"DVIDNR"_s, QString(), true);
    imported->GENDATA_SetFieldContent(u"DVIDNR"_s, dvidnr, true);
    FDestinationAccess->OBJECT_SaveData(*imported, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}
