// The samples of a location object: the records of its sample table (table type 9), each with its
// INVID in field 2 and its depth range in fields 3 and 4 (field 4, the bottom, places a sample in a
// layer), and the pictures of the sample column of a log.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_Math.h"
#include "logdata/TSVO_SamplePics.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWBorlexObjectSamplesDetail {

constexpr uint16_t SampleTableType = 9;
constexpr qsizetype SampleINVIDField = 2;
constexpr qsizetype SampleBottomField = 4;

// The listed kinds: split at ",", trimmed, empty parts dropped.
QStringList SampleKinds(const QString& sampleTypes)
{
    // Splitting "A, ,B" gives the parts "A", " " and "B"; trimming empties the middle one, so the
    // list is "A", "B". A blank argument gives an empty list, which SAMPLES_CreateSampleList takes
    // as no restriction by kind.
    QStringList kinds;
    for (const QString& part : sampleTypes.split(u',')) {
        const QString kind = part.trimmed();
        if (!kind.isEmpty())
            kinds.append(kind);
    }
    return kinds;
}

} // namespace TWBorlexObjectSamplesDetail

// The caller owns the returned table, which is not part of the object's own tables. An empty
// selection comes back as nullptr, so a non-null result holds at least one record.
std::unique_ptr<TWClass_Table> TWClass_BorlexObject::SAMPLES_CreateSampleList(double von, double bis,
                                                                              const QString& sampleTypes)
{
    using namespace TWBorlexObjectSamplesDetail;
    const TWClass_Table* samples = TABLES_FindTableByType(SampleTableType);
    const TWClass_TableStructure* structure = samples ? samples->TableStructure() : nullptr;
    if (!samples || !structure || samples->RecordCount() == 0)
        return nullptr;
    std::unique_ptr<TWClass_Table> result =
        TABLES_CreateEmptyObjectTable(structure->Description()->Tab_Desc());
    if (!result)
        return nullptr;
    const QStringList kinds = SampleKinds(sampleTypes);
    const qsizetype kindField = structure->FieldDefs()->GetFirstPrimarySignField();
    for (int32_t i = 0; i < samples->RecordCount(); ++i) {
        const TWClass_Record* sample = samples->GetRecord(i);
        const double depth = sample->GetValueReal(SampleBottomField);
        // The range is open at the top and closed at the bottom. With von 2.0 and bis 5.0 a sample
        // ending at 2.0 stays out and one ending at 5.0 goes in, so of two adjoining layers just
        // one takes a sample on their boundary.
        if (!(von < depth && depth <= bis))
            continue;
        // When kinds are given but the structure has no primary sign field, no sample can match
        // and each is left out. The sample's value must equal a listed kind exactly, including
        // case.
        if (!kinds.isEmpty() && (kindField < 0 || !kinds.contains(sample->GetValue(kindField))))
            continue;
        result->AddRecord(sample);
    }
    if (result->RecordCount() == 0)
        return nullptr;
    return result;
}

// Turns a layer into a depth range for the overload above: from the bottom of the layer before it
// to its own bottom. With layer bottoms 1.5 and 4.0, index 1 selects samples ending in (1.5, 4.0],
// of whatever kind.
std::unique_ptr<TWClass_Table>
TWClass_BorlexObject::SAMPLES_CreateSampleList(const QString& layerDesc, int32_t recordIndex, int32_t layerID)
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(layerDesc);
    const TWClass_Record* layer = structure ? TABLES_GetRecord(layerDesc, recordIndex, layerID) : nullptr;
    const int32_t depthField = structure ? structure->GetDepthToFldNr() : -1;
    if (!layer || depthField < 0)
        return nullptr;
    // The layer before is looked up under the same layerID, so a component is measured against its
    // predecessor within that layer. The first layer, or a missing predecessor, starts at 0.0.
    const TWClass_Record* before =
        recordIndex > 0 ? TABLES_GetRecord(layerDesc, recordIndex - 1, layerID) : nullptr;
    const double top = before ? before->GetValueReal(depthField) : 0.0;
    return SAMPLES_CreateSampleList(top, layer->GetValueReal(depthField), QString());
}

QString TWClass_BorlexObject::SAMPLES_CreateDefaultTranslation() const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(uint16_t(9));
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    // Reading field index 4 needs at least five fields; with fewer, or without a checked
    // structure, there is no default macro.
    if (!fields || fields->Count() <= TWBorlexObjectSamplesDetail::SampleBottomField)
        return QString();
    return u"$"_s + fields->GetFieldName(TWBorlexObjectSamplesDetail::SampleBottomField) + u"$"_s;
}

void TWClass_BorlexObject::SAMPLES_CheckInvIds(const QString& sampleDesc)
{
    using namespace TWBorlexObjectSamplesDetail;
    const TWClass_TableStructure* structure = TABLES_ReadStructure(sampleDesc);
    TWClass_Table* table = TABLES_FindTable(sampleDesc);
    if (!structure || !table || structure->Description()->Tab_Type() != SampleTableType)
        return;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        TWClass_Record* record = table->GetRecord(i);
        if (!record->GetValueEmpty(SampleINVIDField))
            continue;
        // The new INVID must be stored before the next record is handled: TABLES_GetNewInvID takes
        // the highest number found in the table plus one, so drawing several numbers first would
        // hand out the same one repeatedly.
        record->SetValue(SampleINVIDField, TABLES_GetNewInvID(table, SampleINVIDField));
        record->SetRecordState(trst_update);
    }
}

// The outputs are reset before the first test. If the field exists but no record has this INVID,
// the result is false while conditionField keeps the index that was found.
bool TWClass_BorlexObject::SAMPLES_GetSampleCondition(const QString& invid, TWClass_Record*& sampleRecord,
                                                      int32_t& conditionField, int32_t& conditionValue) const
{
    sampleRecord = nullptr;
    conditionField = -1;
    conditionValue = 0;
    const TWClass_Table* samples = TABLES_FindTableByType(TWBorlexObjectSamplesDetail::SampleTableType);
    if (!samples || !samples->TableStructure())
        return false;
    conditionField =
        static_cast<int32_t>(samples->TableStructure()->FieldDefs()->FindFieldIndex(u"SMP_COND"_s));
    if (conditionField < 0)
        return false;
    sampleRecord = samples->FindRecordByINVID(invid);
    if (!sampleRecord)
        return false;
    conditionValue = sampleRecord->GetValueInt(conditionField);
    return true;
}

// Returns 0 when resPRBPic holds pictures at the end, -1 when it holds none, and -2 when the
// table, a depth field or the selection is missing. The list is not cleared here, so pictures it
// held before count too.
int32_t TWClass_BorlexObject::SAMPLES_CalculatePictures(const TSamplePicturesRequest& request,
                                                        TSVO_SamplePics& resPRBPic)
{
    using namespace TWBorlexObjectSamplesDetail;
    const TWClass_TableStructure* structure = TABLES_ReadStructure(SampleTableType);
    const TWClass_Table* samples = TABLES_FindTableByType(SampleTableType);
    if (!structure || !samples)
        return -2;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    const qsizetype begField = fields.FindFieldIndex(request.SampleBegField);
    const qsizetype endField = fields.FindFieldIndex(request.SampleEndField);
    if (begField < 0 || endField < 0)
        return -2;
    TBorlexStringList chosen;
    INVID_PrepareINVIDs(SampleTableType, QString(), chosen, request.OptionalSelection, request.PBArtenAsExcl,
                        request.PBArtenField, request.PBArten);
    if (chosen.Count() == 0)
        return -2;

    // A named symbol field takes precedence over the first primary sign field. A name the
    // structure does not know gives -1: the samples then still get a picture and a label, but no
    // graphic from a dictionary.
    const qsizetype signField = request.SymbolField.isEmpty() ? fields.GetFirstPrimarySignField()
                                                              : fields.FindFieldIndex(request.SymbolField);
    const TWClass_FieldDef* signDef = signField >= 0 ? fields.FieldDef(signField) : nullptr;
    const QString dictionary = signDef ? signDef->Field_Dic() : QString();
    const TWClass_FieldDef* decimalsDef = fields.Count() > 3 ? fields.FieldDef(3) : nullptr;
    const int decimals = decimalsDef ? decimalsDef->Field_Dec() : 2;
    const double elevation = GENDATA_GetElevation();
    TLTO_CalculatedLocTypeVars calcVars;
    const IObjectDictionaryServices& dictionaries = IObjectDictionaryServices::Current();

    for (int c = 0; c < chosen.Count(); ++c) {
        TWClass_Record* sample = samples->FindRecordByINVID(chosen.Strings(c));
        if (!sample || sample->GetValueEmpty(begField) || sample->GetValueEmpty(endField))
            continue;
        double hg = sample->GetValueReal(begField);
        double lg = sample->GetValueReal(endField);
        // Without Auto the picture is cut to the requested range, and a sample outside it is
        // skipped. The cut depths replace hg and lg, so both the label and the picture are built
        // from them.
        if (!request.Auto) {
            double lo = 0.0;
            double hi = 0.0;
            if (!Ext_IntervalIntersection(lo, hi, hg, lg, request.Von, request.Bis))
                continue;
            hg = lo;
            lg = hi;
        }
        // A code without graphic draws nothing of its own.
        TObjectCodeInfo code;
        TDrawSign sign;
        sign.Reset();
        int32_t drawType = 0;
        int32_t symbol = 0;
        int32_t length = 1;
        QString longText;
        // The order of the tests matters: the value is read only when the field index is valid and
        // a dictionary is known, and code is looked at only after FindCode has succeeded.
        if (signField >= 0 && !dictionary.isEmpty() &&
            dictionaries.FindCode(dictionary, sample->GetValue(signField), u' ', request.ATRCDrv, code) &&
            code.HasDefinition && code.HasGraphic) {
            sign = code.DrawSign;
            drawType = code.GraphicType;
            symbol = code.SymbolNumber;
            length = code.LineStyle;
            longText = code.LongWithoutComment;
        }
        // calcVars is shared by the whole loop and is read while the label is translated, so it
        // must be set for this sample first; otherwise the label would carry the depths of the
        // sample before.
        calcVars.SetPRBInfo(hg, lg, elevation, request.Angle, decimals);
        const QString label = TRANSLATE_RecordData(request.Macro, request.TRCTx, sample, structure, &calcVars,
                                                   TSVO_TransOpts(TSVO_TransOpt::to_UseChar13));
        resPRBPic.Insert(new TSVO_SamplePic(sign, symbol, longText, label, length, drawType, hg, lg));
    }
    return resPRBPic.Count() > 0 ? 0 : -1;
}
