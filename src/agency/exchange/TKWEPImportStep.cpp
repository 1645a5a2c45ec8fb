#include "agency/exchange/TKWEPImportStep.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

using namespace Qt::StringLiterals;

TKWEPImportStep::TKWEPImportStep(TWClass_Database& destination, bool kwep)
    : FDestination(destination),
      FDestinationAccess(std::make_unique<TObjectDatabaseAccess>(*destination.WDODatabase(), &destination)),
      FKWEP(kwep)
{
}

TKWEPImportStep::~TKWEPImportStep() = default;

TTableTypeSet TKWEPImportStep::SourceTables() const
{
    return MakeTableTypeSet({1, 2, 16, 18, 19});
}

QString TKWEPImportStep::MasterTable() const
{
    return FKWEP ? u"LOC_KWEPSTM"_s : u"LOC_DNMSSTM"_s;
}

QStringList TKWEPImportStep::AgencyTables() const
{
    return FKWEP ? QStringList{u"KWEPST"_s, u"KWEPSD"_s, u"KWEPVHW"_s}
                 : QStringList{u"DNMSST"_s, u"DNMSSD"_s, u"DNMSVHW"_s};
}

void TKWEPImportStep::WriteHeader(TPTO_Protokoll& protocol)
{
    protocol.Add(u"Aktualisierung von Stamm- und Schichtdaten am "_s + TAgencyExchangeRun::NowText());
    protocol.Add(u"Ausgewählte Archivdatenbank: "_s + FDestination.DatabaseName());
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

TAgencyStepOutcome TKWEPImportStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& /*item*/,
                                        TPTO_Protokoll& protocol)
{
    const QString dvidnr = source.GENDATA_GetFieldContent(u"DVIDNR"_s);
    protocol.Add(u"DVIDNR: "_s + dvidnr + u"  ("_s + source.GENDATA_GetLongName() + u')');
    if (dvidnr.trimmed().isEmpty()) {
        TAgencyExchangeRun::AddOutcome(protocol, u"Die DVIDNR ist leer!"_s);
        return TAgencyStepOutcome::Refused;
    }
    const TAgencyKeyMatch match =
        TAgencyExchangeRun::FindByKey(*FDestination.WDODatabase(), MasterTable(), u"DVIDNR"_s, dvidnr, true);
    if (match.Count == 0) {
        TAgencyExchangeRun::AddOutcome(protocol,
                                       u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s);
        return TAgencyStepOutcome::Refused;
    }
    if (match.Count > 1) {
        protocol.Add(u"Es wurden "_s + QString::number(match.Count) + u" Bohrungen mit der angegebenen "_s +
                     u"DVIDNR"_s + u" gefunden!"_s);
        TAgencyExchangeRun::AddOutcome(protocol, u"Die Aktualisierung wird daher nicht durchgeführt!"_s);
        return TAgencyStepOutcome::Refused;
    }
    auto archive = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_LoadData(*archive, match.ProjectID, match.ObjectID);
    archive->TABLES_AssignGENDATA(source);
    // A source table without records leaves the archive's table as it is.
    for (const QString& table : AgencyTables())
        archive->TABLES_AssignDataByFieldName(source, table, table, nullptr);
    FDestinationAccess->OBJECT_SaveData(*archive, {});
    if (OnObjectSaved)
        OnObjectSaved(archive->ProjectID(), archive->ObjectID());
    TAgencyExchangeRun::AddOutcome(protocol, u"Übernahme erfolgreich."_s);
    return TAgencyStepOutcome::Done;
}
