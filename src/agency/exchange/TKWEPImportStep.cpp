/*
 * Brings edited boreholes of an agency working database back into the archive. For each source
 * object Run reads the DVIDNR, looks it up in the archive's master table and goes on only when
 * exactly one archive borehole has it. That borehole is loaded, overwritten with the source's
 * master data and agency tables, and saved. The kwep flag given at construction selects both the
 * master table searched and the tables copied, and each outcome ends in the protocol.
 */
#include "agency/exchange/TKWEPImportStep.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

using namespace Qt::StringLiterals;

// The destination is held by reference and handed on to the access object, so it must outlive this
// step.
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
    protocol.Add(LocalizedStringFmt(9220, {TAgencyExchangeRun::NowText()}));
    protocol.Add(LocalizedStringFmt(11364, {FDestination.DatabaseName()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

void TKWEPImportStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& /*item*/,
                          TPTO_Protokoll& protocol)
{
    // Trimming serves only the emptiness test; the search gets the field's content as it was read.
    const QString dvidnr = source.GENDATA_GetFieldContent(u"DVIDNR"_s);
    protocol.Add(u"DVIDNR: "_s + dvidnr + u"  ("_s + source.GENDATA_GetLongName() + u')');
    if (dvidnr.trimmed().isEmpty()) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(11365));
        return;
    }
    const TAgencyKeyMatch match =
        TAgencyExchangeRun::FindByKey(*FDestination.WDODatabase(), MasterTable(), u"DVIDNR"_s, dvidnr, true);
    if (match.Count == 0) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(11366));
        return;
    }
    if (match.Count > 1) {
        protocol.Add(LocalizedStringFmt(11367, {match.Count, u"DVIDNR"_s}));
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9228));
        return;
    }
    // The archive object is loaded in full first, so that whatever the assignments below don't
    // touch is saved back unchanged.
    auto archive = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_LoadData(*archive, match.ProjectID, match.ObjectID);
    archive->TABLES_AssignGENDATA(source);
    // A source table without records leaves the archive's table as it is.
    for (const QString& table : AgencyTables())
        archive->TABLES_AssignDataByFieldName(source, table, table, nullptr);
    // Saved before the callback, so that listeners see the stored state.
    FDestinationAccess->OBJECT_SaveData(*archive, {});
    if (OnObjectSaved)
        OnObjectSaved(*archive);
    TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9222));
}
