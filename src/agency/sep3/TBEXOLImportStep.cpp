/*
 * Updates boreholes of a destination database from edited ones of a working database. Run reads
 * the key from the source, requires exactly one match, loads that object, lets the TakeOver method
 * of the mode change it in memory and then saves it. Measurements and documents are copied last,
 * straight between the databases. Every way out of Run that returns normally leaves an outcome in
 * the protocol. The mode is fixed at construction and selects the key, the source tables and the
 * TakeOver method.
 */
#include "agency/sep3/TBEXOLImportStep.h"

#include "database/model/TW_Database.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace TBEXOLImportStepDetail {

// Each mode's master table and key field, in the order of TModeImport.
struct TModeKeys
{
    // Both pointers must refer to null-terminated text, since fromUtf16 is called without a
    // length.
    const char16_t* MasterTable;
    const char16_t* KeyField;
};
// Indexed with the numeric value of the mode, without a range check: midXUPH is 1 and gives
// LOC_S3STAMM with SHORTNAME. A new mode needs its row at the same position.
constexpr TModeKeys ModeKeys[] = {
    {u"LOC_KLETITBA", u"T_ID"},
    {u"LOC_S3STAMM", u"SHORTNAME"},
    {u"LOC_KRU2STAM", u"GA_IDENT"},
};

// The version number of a layer title and of its layers.
constexpr qsizetype VersionField = 2;

// Gives -1 when the table has no structure, no field definitions or no such field; callers then
// leave the group unset.
qsizetype GroupField(const TWClass_Table& table)
{
    const TWClass_FieldDefs* fields = table.TableStructure() ? table.TableStructure()->FieldDefs() : nullptr;
    return fields ? fields->FindFieldIndex(u"INTGRUPPE"_s) : -1;
}

// Works on the loaded object only; nothing reaches the database until Run saves it.
void ReplaceTables(TWClass_BorlexObject& found, const TWClass_BorlexObject& source, const QStringList& tables)
{
    for (const QString& table : tables)
        found.TABLES_AssignDataByFieldName(source, table, table, nullptr);
}

} // namespace TBEXOLImportStepDetail

// NetworkFUMT imports as the default mode, so it changes nothing.
TModeImport ImportModeOf(bool /*networkFUMT*/, bool networkXUPH, bool networkPESKB)
{
    TModeImport mode = TModeImport::midBEXOL;
    if (networkXUPH)
        mode = TModeImport::midXUPH;
    if (networkPESKB)
        mode = TModeImport::midPESK;
    return mode;
}

TModeImport ImportModeOf(const TWClass_BorlexConfigSpecialFunctions* special)
{
    // A missing configuration is treated like one with none of the three flags set.
    if (!special)
        return TModeImport::midBEXOL;
    return ImportModeOf(special->NetworkFUMT(), special->NetworkXUPH(), special->NetworkPESKB());
}

// Both databases are held by reference and must outlive the step. Object access is created for the
// destination alone, because Run receives the source already loaded.
TBEXOLImportStep::TBEXOLImportStep(TWClass_Database& source, TWClass_Database& destination, TModeImport mode)
    : FSource(source), FDestination(destination),
      FDestinationAccess(std::make_unique<TObjectDatabaseAccess>(*destination.WDODatabase(), &destination)),
      FMode(mode)
{
}

TBEXOLImportStep::~TBEXOLImportStep() = default;

TTableTypeSet TBEXOLImportStep::SourceTables() const
{
    // The PESK set is the common one with 6 and 8 added.
    if (FMode == TModeImport::midPESK)
        return MakeTableTypeSet({1, 2, 6, 8, 16, 18, 19});
    return MakeTableTypeSet({1, 2, 16, 18, 19});
}

QString TBEXOLImportStep::MasterTable() const
{
    return QString::fromUtf16(TBEXOLImportStepDetail::ModeKeys[size_t(FMode)].MasterTable);
}

QString TBEXOLImportStep::KeyField() const
{
    return QString::fromUtf16(TBEXOLImportStepDetail::ModeKeys[size_t(FMode)].KeyField);
}

void TBEXOLImportStep::WriteHeader(TPTO_Protokoll& protocol)
{
    protocol.Add(LocalizedStringFmt(9220, {TAgencyExchangeRun::NowText()}));
    protocol.Add(LocalizedStringFmt(9221, {FDestination.DatabaseName()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

// The question names the borehole by the long name in found at that moment. TakeOverBEXOL has by
// then already assigned the source's general data.
TBEXOLAnswer TBEXOLImportStep::AskUser(uint16_t text, TWClass_BorlexObject& found, const QString& key) const
{
    if (!Confirm)
        return TBEXOLAnswer::Yes;
    return Confirm(LocalizedStringFmt(text, {found.GENDATA_GetLongName(), key}));
}

void TBEXOLImportStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& /*item*/,
                           TPTO_Protokoll& protocol)
{
    const QString field = KeyField();
    const QString key = source.GENDATA_GetFieldContent(field);
    protocol.Add(field + u": "_s + key + u"  ("_s + source.GENDATA_GetLongName() + u')');
    // A blank key is refused before the search, so it cannot match destination boreholes that have
    // no key either.
    if (key.trimmed().isEmpty()) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9226, {field}));
        return;
    }
    const TAgencyKeyMatch match =
        TAgencyExchangeRun::FindByKey(*FDestination.WDODatabase(), MasterTable(), field, key, KeyIsNumber());
    if (match.Count == 0) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedStringFmt(9225, {key}));
        return;
    }
    // Several matches are not resolved by choosing one: the number found is reported and no
    // borehole is changed.
    if (match.Count > 1) {
        protocol.Add(LocalizedStringFmt(9227, {match.Count, key}));
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9228));
        return;
    }
    auto found = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    FDestinationAccess->OBJECT_LoadData(*found, match.ProjectID, match.ObjectID);
    switch (FMode) {
    case TModeImport::midBEXOL:
        TakeOverBEXOL(*found, source, key);
        break;
    case TModeImport::midXUPH:
        TakeOverXUPH(*found, source, key);
        break;
    case TModeImport::midPESK:
        // A refusal leaves before the save, so the changes already made to the loaded object are
        // dropped with it. TakeOverPESK has written the outcome itself.
        if (!TakeOverPESK(*found, source, protocol))
            return;
        break;
    }
    FDestinationAccess->OBJECT_SaveData(*found, {});
    if (OnObjectSaved)
        OnObjectSaved(*found);
    // Written before the copying below, so it reports the saved object and not its measurements or
    // documents.
    TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9222));
    CopyMeasurementsAndDocuments(source, *found);
}

// Copies between the databases by ids and needs none of the loaded tables. Both copies have a
// prepare call that must come first.
void TBEXOLImportStep::CopyMeasurementsAndDocuments(TWClass_BorlexObject& source, TWClass_BorlexObject& found)
{
    const QString sourceProject = source.ProjectID();
    const int32_t sourceID = source.ObjectID();
    TPJO_Database& working = *FSource.WDODatabase();
    TPJO_Database& destination = *FDestination.WDODatabase();
    if (CopyMeasurements) {
        ProgressAction_SetActionTxtInc(LocalizedString(2441));
        const QString objectType = source.ObjectDescriptor();
        working.MEASUREMENTS_PrepareCopyObject(destination, objectType, 0, nullptr, sourceID, sourceProject);
        // The ids go in as destination, then source, and the project ids follow in the same order.
        // The document call below places them differently, so check each position when changing
        // either.
        working.MEASUREMENTS_CopyObject(destination, objectType, 0, nullptr, found.ObjectID(), sourceID,
                                        found.ProjectID(), sourceProject);
    }
    if (CopyDocuments && working.INFO_LocationHasADC(sourceProject, sourceID)) {
        FSource.DOCUMENTS_PrepareCopyADCs(FDestination, sourceProject, sourceID);
        FSource.DOCUMENTS_CopyADCs(FDestination, sourceProject, 0, found.ObjectID(), sourceID,
                                   found.ProjectID());
    }
}

// The general data is taken over in any case. A No protects only the layer tables, and Run still
// saves the object.
void TBEXOLImportStep::TakeOverBEXOL(TWClass_BorlexObject& found, TWClass_BorlexObject& source,
                                     const QString& key)
{
    found.TABLES_AssignGENDATA(source);
    // The question comes up only if there are KLESCHGE rows to lose. Without Ask, or with an empty
    // table, the three tables are replaced at once.
    if (found.TABLES_GetRecordCount(u"KLESCHGE"_s) > 0 && Ask &&
        AskUser(9223, found, key) == TBEXOLAnswer::No)
        return;
    TBEXOLImportStepDetail::ReplaceTables(found, source, {u"KLESCHGE"_s, u"KLESCHS3"_s, u"KLEGRWS3"_s});
}

void TBEXOLImportStep::TakeOverXUPH(TWClass_BorlexObject& found, TWClass_BorlexObject& source,
                                    const QString& key)
{
    // The answer overrides Replace only when layers exist and Ask is set. A No then means append,
    // not skip: the old version stays and the source's layers join it as a new one.
    bool replace = Replace;
    if (found.TABLES_GetRecordCount(u"S3SCHDAT"_s) > 0 && Ask)
        replace = AskUser(9224, found, key) == TBEXOLAnswer::Yes;
    if (replace)
        TBEXOLImportStepDetail::ReplaceTables(found, source, {u"S3SCHTIT"_s, u"S3SCHDAT"_s});
    else
        AppendLayerVersion(found, source);
}

// Changes the object step by step and returns false when the filter check fails, which tells Run
// not to save it.
bool TBEXOLImportStep::TakeOverPESK(TWClass_BorlexObject& found, TWClass_BorlexObject& source,
                                    TPTO_Protokoll& protocol)
{
    // Just these five fields come from the source; this loop leaves the rest of the destination's
    // general data alone.
    for (const QString& field : {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s, u"LONGNAME"_s})
        found.GENDATA_SetFieldContent(field, source.GENDATA_GetFieldContent(field), true);
    if (TWClass_Table* master = found.TABLES_FindTable(u"KRU2STAM"_s))
        master->TableData()->WasUpdateC = true;
    TBEXOLImportStepDetail::ReplaceTables(found, source, {u"KRU2SVST"_s, u"KRU2SVDA"_s});
    // Checked while found still has its own filter and pipe tables, which are replaced only after
    // the check has passed.
    if (!found.WELL_CheckFilters(source)) {
        TAgencyExchangeRun::AddOutcome(protocol, LocalizedString(9312) + u' ' + LocalizedString(9313));
        return false;
    }
    TBEXOLImportStepDetail::ReplaceTables(found, source, {u"KRU2FILT"_s, u"KRU2ROHR"_s});
    // Called with the destination's ids, after the filter and pipe tables have come from the
    // source and before KRU2GRDW is replaced. Keep this order when adding tables.
    found.INVID_ChangeINVID(found.ProjectID(), found.ObjectID());
    TBEXOLImportStepDetail::ReplaceTables(found, source, {u"KRU2GRDW"_s});
    return true;
}

void TBEXOLImportStep::AppendLayerVersion(TWClass_BorlexObject& destination,
                                          const TWClass_BorlexObject& source)
{
    using namespace TBEXOLImportStepDetail;
    const TWClass_Table* sourceTitles = source.TABLES_FindTable(u"S3SCHTIT"_s);
    // Without a title in the source nothing is appended, even if it has layer rows, so no layers
    // arrive without a title.
    if (!sourceTitles || sourceTitles->RecordCount() == 0)
        return;
    TWClass_Table& titles = *destination.TABLES_TableNeeded(u"S3SCHTIT"_s);
    // Counted before the new title is added; group and number both depend on the old count.
    const int32_t present = titles.RecordCount();
    // Two titles present give group "SV03" with number "2"; an empty table gives "ERST" with "0".
    const QString group = present > 0 ? u"SV0"_s + QString::number(present + 1) : u"ERST"_s;
    const QString number = QString::number(present);

    TWClass_Record* title = titles.AppendObjectRecord(false);
    // Copies the source's values first, its group and version among them. The lines below must
    // follow, or the new title would keep the source's numbering.
    title->AddValuesByName(*sourceTitles->GetRecord(0), *sourceTitles->TableStructure()->FieldDefs());
    if (const qsizetype groupField = GroupField(titles); groupField >= 0)
        title->SetValue(groupField, group);
    title->SetValue(VersionField, number);
    title->SetRecordState(trst_update);
    titles.TableData()->WasUpdateC = true;

    TWClass_Table& layers = *destination.TABLES_TableNeeded(u"S3SCHDAT"_s);
    if (const TWClass_Table* sourceLayers = source.TABLES_FindTable(u"S3SCHDAT"_s)) {
        const qsizetype groupField = GroupField(layers);
        // Every source layer gets the new group and number, whichever version it had in the
        // source, and so belongs to the one title appended above.
        for (int32_t i = 0; i < sourceLayers->RecordCount(); ++i) {
            TWClass_Record* layer = layers.AppendObjectRecord(false);
            layer->AddValuesByName(*sourceLayers->GetRecord(i), *sourceLayers->TableStructure()->FieldDefs());
            if (groupField >= 0)
                layer->SetValue(groupField, group);
            layer->SetValue(VersionField, number);
            layer->SetRecordState(trst_update);
        }
    }
    layers.TableData()->WasUpdateC = true;
}
