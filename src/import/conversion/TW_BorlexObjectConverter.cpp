#include "import/conversion/TW_BorlexObjectConverter.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "logdata/TSVO_GWaterPics.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableData.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const TWClass_Dictionary* RegisteredDictionary(const QString& descriptor)
{
    return dynamic_cast<const TWClass_Dictionary*>(
        IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor));
}

QString ValueOf(const TWClass_Record& record, const QString& field)
{
    const qsizetype index = record.FindFieldIndex(field);
    return index >= 0 ? record.GetValue(index) : QString();
}

void SetIfField(TWClass_Record& record, const QString& field, const QString& value)
{
    const qsizetype index = record.FindFieldIndex(field);
    if (index >= 0)
        record.SetValue(index, value);
}

// A line break between the notes of a memo field, else ", ".
QString NoteSeparator(const TWClass_Record& record)
{
    const TWClass_FieldDef* field = record.FindFieldDef(u"NOTIZSTM"_s);
    return field && field->FieldTypeType() == brlxft_Memo ? u"\n"_s : u", "_s;
}

void AppendNote(TWClass_Record& record, const QString& field, const QString& text, const QString& separator)
{
    if (text.isEmpty() || record.FindFieldIndex(field) < 0)
        return;
    const QString current = ValueOf(record, field);
    SetIfField(record, field, current.isEmpty() ? text : current + separator + text);
}

const TWClass_Record* FirstRecord(const TWClass_Table* table)
{
    return table && table->RecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// The tables of each family: its layers (the first of the SH family's five), and its sounding
// register and data.
struct TFamilyTables
{
    TSep1Family Family;
    const char16_t* Layers;
    const char16_t* SoundingRegister;
    const char16_t* SoundingData;
};

constexpr TFamilyTables FamilyTables[] = {
    {TSep1Family::TRM, u"TRMSVGEO", u"SONDREG", u"SONDDATA"},
    {TSep1Family::PLE, u"TRMSVGEO", u"SONDREG", u"SONDDATA"},
    {TSep1Family::MVP, u"MVPSVGEO", u"", u""},
    {TSep1Family::SH, u"SHSVZV01", u"SHSNDREG", u"SHSNDDAT"},
    {TSep1Family::KLE, u"KLESCHGE", u"", u""},
    {TSep1Family::KRU2, u"KRU2SVDA", u"KRU2SNDR", u"KRU2SNDD"},
};

const TFamilyTables* TablesOf(TSep1Family family)
{
    for (const TFamilyTables& row : FamilyTables) {
        if (row.Family == family)
            return &row;
    }
    return nullptr;
}

// The additional information of a layer table's records, put back when the object goes.
class TSourceTexts
{
public:
    explicit TSourceTexts(TWClass_Table* table) : FTable(table)
    {
        for (int32_t i = 0; table && i < table->RecordCount(); ++i) {
            FField = table->GetRecord(i)->FindFieldIndex(u"ZUSATZ"_s);
            if (FField < 0)
                break;
            FTexts.append(table->GetRecord(i)->GetValue(FField));
        }
    }
    ~TSourceTexts()
    {
        for (int32_t i = 0; i < FTexts.size() && i < FTable->RecordCount(); ++i)
            FTable->GetRecord(i)->SetValue(FField, FTexts[i]);
    }
    TSourceTexts(const TSourceTexts&) = delete;
    TSourceTexts& operator=(const TSourceTexts&) = delete;

private:
    TWClass_Table* FTable;
    qsizetype FField = -1;
    QStringList FTexts;
};

} // namespace

BORLEX_CLASS_IMPL(TWClass_BorlexObjectConverter, TWClass_BorlexObject)

void TWClass_BorlexObjectConverter::InitRuntimeFields()
{
    TWClass_BorlexObject::InitRuntimeFields();
    FDictTransformer.reset();
}

void TWClass_BorlexObjectConverter::DoneRuntimeFields()
{
    FDictTransformer.reset();
    TWClass_BorlexObject::DoneRuntimeFields();
}

void TWClass_BorlexObjectConverter::CONVERT_InitTransformer(const TWClass_DictCodeTransformer* transformer)
{
    FDictTransformer.reset();
    if (!transformer)
        return;
    FDictTransformer = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    FDictTransformer->AssignClass(transformer);
}

void TWClass_BorlexObjectConverter::ApplyFieldMaps(const TWClass_Table* source, TWClass_Table* destination,
                                                   bool qualifiedOnly)
{
    if (!FDictTransformer || !source || !destination)
        return;
    const QString sourceDescriptor = source->Descriptor();
    const QString destinationDescriptor = destination->Descriptor();
    const QString pair = sourceDescriptor.toUpper() + u'|' + destinationDescriptor.toUpper();
    if (qualifiedOnly && FMappedPairs.contains(pair))
        return;
    if (!qualifiedOnly)
        FMappedPairs.insert(pair);
    const TWClass_DictCodeTransformDictionaries* maps = FDictTransformer->DictCodeTransformDictionaries();
    for (int32_t index = 0; index < source->RecordCount(); ++index) {
        const TWClass_Record* from = source->GetRecord(index);
        TWClass_Record* to = index < destination->RecordCount() ? destination->GetRecord(index) : nullptr;
        if (!from || !to)
            break;
        if (destinationDescriptor == u"S3SNDREG"_s) {
            to->SetValueInt(2, 1);
            to->SetValue(3, u"Messung"_s);
        }
        for (qsizetype m = 0; m < maps->Count(); ++m) {
            const TWClass_DictCodeTransformDictionary* map = maps->Pair(m);
            if (map->InputTableName() != destinationDescriptor &&
                FDictTransformer->DstTabName() != destinationDescriptor)
                continue;
            const qsizetype target = to->FindFieldIndex(map->OutputFieldName());
            if (target < 0)
                continue;
            QString sourceField = map->InputFieldName();
            const qsizetype dot = sourceField.indexOf(u'.');
            if (dot >= 0) {
                if (sourceField.left(dot).compare(sourceDescriptor, Qt::CaseInsensitive) != 0)
                    continue;
                sourceField = sourceField.mid(dot + 1);
            } else if (qualifiedOnly) {
                continue;
            }
            const qsizetype field = from->FindFieldIndex(sourceField);
            if (field < 0) {
                if (!map->DefaultValue().isEmpty())
                    to->SetValue(target, map->DefaultValue());
                continue;
            }
            QString value = from->GetValue(field);
            QString current = to->GetValue(target);
            if (map->NeedDestEmpty() && !current.isEmpty())
                continue;
            if (value.isEmpty())
                value = map->DefaultValue();
            const auto write = [&](const QString& text) {
                if (map->AppendContent() && !current.isEmpty())
                    to->SetValue(target, current + u", "_s + text);
                else
                    to->SetValue(target, text);
            };
            if (map->DictCodeTransformItems()->Count() == 0) {
                write(value);
            } else {
                bool useTags = false;
                QString alternative;
                QString result;
                FDictTransformer->TranformCode(map->InputFieldName(), value, useTags, alternative, result);
                if (!result.isEmpty()) {
                    if (alternative.isEmpty()) {
                        write(result);
                    } else {
                        // The code goes to another field; the map's own field gets its default.
                        if (to->GetValue(target).isEmpty() && !map->DefaultValue().isEmpty())
                            to->SetValue(target, map->DefaultValue());
                        const qsizetype other = to->FindFieldIndex(alternative);
                        if (other >= 0) {
                            const QString text = useTags ? map->InputFieldName() + u": "_s + result : result;
                            const QString there = to->GetValue(other);
                            to->SetValue(other, there.isEmpty() ? text : there + u", "_s + text);
                        }
                    }
                }
            }
            // A linked field is set when the map's field holds a value.
            if (!to->GetValue(target).isEmpty() && !map->LinkedAction().isEmpty()) {
                const QString action = map->LinkedAction();
                const qsizetype equals = action.indexOf(u'=');
                if (equals >= 0) {
                    const qsizetype linked = to->FindFieldIndex(action.left(equals));
                    if (linked >= 0)
                        to->SetValue(linked, action.mid(equals + 1));
                }
            }
        }
    }
}

QString TWClass_BorlexObjectConverter::MasterDataDescriptor(const TWClass_BorlexObject& object) const
{
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    return definitions ? definitions->TableStructureDescByType(1, false, -1, object.ObjectDescriptor())
                       : QString();
}

void TWClass_BorlexObjectConverter::ConvertGeneralData(const TWClass_BorlexObject& source)
{
    const QString from = MasterDataDescriptor(source);
    const QString to = MasterDataDescriptor(*this);
    if (from.isEmpty() || to.isEmpty())
        return;
    TABLES_TableNeeded(to);
    TABLES_AssignDataByFieldName(source, from, to, nullptr);
    ApplyFieldMaps(source.TABLES_FindTable(from), TABLES_FindTable(to), false);
}

void TWClass_BorlexObjectConverter::CopyTablesByName(const TWClass_BorlexObject& source, QStringList& copied)
{
    const TWClass_ObjectTypeDefinitions* definitions = ReadObjectTypeDefinitions();
    const TWClass_ObjectType* type = definitions ? definitions->FindObjectType(ObjectDescriptor()) : nullptr;
    if (!type)
        return;
    const TWClass_StringList* names = type->TableNames();
    for (qsizetype i = 0; i < names->Count(); ++i) {
        const QString descriptor = names->GetString(i);
        if (!definitions->TableStructureByDescriptor(descriptor, ObjectDescriptor()))
            continue;
        const int32_t tableType =
            definitions->TableStructureTypeByDescriptorExt(descriptor, ObjectDescriptor());
        if (tableType == 1 || tableType == 2 || tableType == 19 || !source.TABLES_FindTable(descriptor))
            continue;
        TABLES_TableNeeded(descriptor);
        TABLES_AssignDataByFieldName(source, descriptor, descriptor, nullptr);
        copied.append(descriptor);
    }
}

void TWClass_BorlexObjectConverter::ConvertTablesByType(const TWClass_BorlexObject& source,
                                                        const TWClass_DictCodeTransformers* transformers,
                                                        const QStringList& copied)
{
    const TWClass_ObjectTypeDefinitions* sourceDefinitions = source.ReadObjectTypeDefinitions();
    const TWClass_ObjectTypeDefinitions* definitions = ReadObjectTypeDefinitions();
    if (!sourceDefinitions || !definitions)
        return;
    struct TStep
    {
        uint16_t SourceType;
        uint16_t DestinationType;
    };
    static constexpr TStep steps[] = {{4, 4},   {5, 5},   {6, 6}, {8, 8}, {7, 7},
                                      {10, 10}, {11, 11}, {9, 9}, {2, 2}, {19, 2}};
    for (const TStep& step : steps) {
        const QString from = sourceDefinitions->TableStructureDescByType(step.SourceType, false, -1,
                                                                         source.ObjectDescriptor());
        QString to =
            definitions->TableStructureDescByType(step.DestinationType, false, -1, ObjectDescriptor());
        if (step.SourceType == 19) {
            to = definitions->TableStructureTypeByDescriptorExt(u"KLESCHS3"_s, ObjectDescriptor()) != 0
                     ? u"KLESCHS3"_s
                     : QString();
        }
        if (from.isEmpty() || to.isEmpty() || copied.contains(to))
            continue;
        const TWClass_Table* sourceTable = source.TABLES_FindTable(from);
        if (!sourceTable || sourceTable->RecordCount() == 0)
            continue;
        TABLES_TableNeeded(to);
        TABLES_AssignDataByFieldName(source, from, to, nullptr);
        if (const TWClass_DictCodeTransformer* transformer =
                transformers ? transformers->GetDictTransformer(to) : nullptr) {
            CONVERT_InitTransformer(transformer);
            ApplyFieldMaps(sourceTable, TABLES_FindTable(to), false);
        }
    }
}

void TWClass_BorlexObjectConverter::CONVERT_ObjectConvert(const TWClass_BorlexObject& source,
                                                          const TWClass_ObjectConversion& conversion)
{
    CONVERT_InitTransformer(conversion.GenCodeTransformer());
    FMappedPairs.clear();
    ConvertGeneralData(source);
    QStringList copied;
    CopyTablesByName(source, copied);
    ConvertTablesByType(source, conversion.DictTransformers(), copied);
}

TSep1Family TWClass_BorlexObjectConverter::Sep1FamilyOf(const QString& objectType)
{
    const QString code = objectType.toUpper();
    if (code == u"TRMKRZV1"_s || code == u"TRMSTDV1"_s || code == u"TRMBENV1"_s || code == u"BWSTDLOC"_s ||
        code == u"TRMD4022"_s)
        return TSep1Family::TRM;
    if (code == u"TRMSENBL"_s)
        return TSep1Family::PLE;
    if (code == u"TRMMVPST"_s)
        return TSep1Family::MVP;
    if (code == u"SHSTDAGD"_s)
        return TSep1Family::SH;
    if (code == u"KLENHA"_s)
        return TSep1Family::KLE;
    if (code == u"KRUVSTV2"_s)
        return TSep1Family::KRU2;
    if (code == u"ABDBSEP3"_s)
        return TSep1Family::SEP3;
    return TSep1Family::None;
}

QStringList
TWClass_BorlexObjectConverter::InterpretationCodes(const TWClass_SvzCodeTransformer& svzTransformer)
{
    QStringList codes;
    if (const TWClass_SvzCodeTransformDictionary* rules =
            svzTransformer.GetDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s))
        rules->GetListForDestinationClass(u"I:"_s, codes);
    return codes;
}

QString TWClass_BorlexObjectConverter::DrillingStartDate(const QString& digits, int32_t lastYear)
{
    bool isNumber = false;
    digits.toLongLong(&isNumber);
    if (digits.isEmpty() || digits == u"00000000"_s || !isNumber)
        return {};
    const int32_t year = digits.left(4).toInt();
    if (digits.size() < 4 || year < 1800 || year > lastYear)
        return {};
    QString month = digits.mid(4, 2);
    QString day = digits.mid(6, 2);
    if (month == u"00"_s || (month.isEmpty() && day.isEmpty())) {
        month = u"06"_s;
        day = u"30"_s;
    } else if (day == u"00"_s || day.isEmpty()) {
        day = u"15"_s;
    }
    if (day.toInt() > 30)
        day = u"15"_s;
    if (month.toInt() > 12) {
        month = u"06"_s;
        day = u"30"_s;
    }
    return day.rightJustified(2, u'0') + u'.' + month.rightJustified(2, u'0') + u'.' + digits.left(4);
}

bool TWClass_BorlexObjectConverter::ReportsProtocol(TSep1Family family, qsizetype lineCount)
{
    if (family == TSep1Family::SH || family == TSep1Family::KRU2)
        return lineCount > 2;
    return lineCount > 0;
}

void TWClass_BorlexObjectConverter::AppendProtocolBlock(QStringList& errorList,
                                                        const QStringList& lines) const
{
    const QString heading = FSep3ShortName.isEmpty()
                                ? QString(FSep3LocName + u": "_s)
                                : QString(FSep3LocName + u'/' + FSep3ShortName + u": "_s);
    errorList.append(QString());
    errorList.append(heading);
    errorList.append(QString(heading.size(), u'='));
    errorList.append(QString());
    errorList.append(lines);
}

bool TWClass_BorlexObjectConverter::HasMapsInto(const QString& destination) const
{
    return FDictTransformer && FDictTransformer->DictCodeTransformDictionaries()->HasDestination(destination);
}

void TWClass_BorlexObjectConverter::CopyAndMap(const TWClass_BorlexObject& source, const QString& from,
                                               const QString& to, bool withMaps, const QStringList* renames)
{
    const TWClass_Table* sourceTable = source.TABLES_FindTable(from);
    if (!sourceTable || sourceTable->RecordCount() == 0 || !TABLES_TableNeeded(to))
        return;
    TABLES_AssignDataByFieldName(source, from, to, renames);
    if (withMaps)
        ApplyFieldMaps(sourceTable, TABLES_FindTable(to), false);
}

void TWClass_BorlexObjectConverter::TakeNames(const TWClass_Record& from, TWClass_Record& to, bool writeNames)
{
    FSep3LocName = ValueOf(from, u"LONGNAME"_s);
    FSep3ShortName = ValueOf(from, u"SHORTNAME"_s);
    if (!writeNames)
        return;
    SetIfField(to, u"LONGNAME"_s, FSep3LocName);
    SetIfField(to, u"ANAME"_s, FSep3LocName);
    SetIfField(to, u"SHORTNAME"_s, FSep3ShortName);
    SetIfField(to, u"AKBEZ"_s, FSep3ShortName);
}

void TWClass_BorlexObjectConverter::ConvertStandardMasterData(const TWClass_BorlexObject& source,
                                                              TSep1Family family)
{
    const QString from = MasterDataDescriptor(source);
    const TWClass_Table* sourceTable = from.isEmpty() ? nullptr : source.TABLES_FindTable(from);
    if (!sourceTable)
        return;
    CopyAndMap(source, from, u"S3STAMM"_s);
    if (const TWClass_Record* head = FirstRecord(sourceTable)) {
        if (ValueOf(*head, u"HOEHENSYS"_s).isEmpty() && ValueOf(*head, u"KOORDSYS"_s) == u"GK3"_s)
            GENDATA_SetFieldContent(u"HSYS"_s, u"NN"_s, true);
        FSep3LocName = ValueOf(*head, u"LONGNAME"_s);
        FSep3ShortName = ValueOf(*head, u"SHORTNAME"_s);
        if (family == TSep1Family::KRU2) {
            // The start of drilling up to the current year; later ones cannot have been drilled.
            const QString date =
                DrillingStartDate(ValueOf(*head, u"BOHRZ_VON"_s), QDate::currentDate().year());
            if (!date.isEmpty())
                GENDATA_SetFieldContent(u"BZEITA"_s, date, true);
        }
    }
    for (const QString& table : {u"S3ARCHIV"_s, u"S3GRUNDW"_s}) {
        if (HasMapsInto(table))
            CopyAndMap(source, from, table);
    }
    if (source.ObjectDescriptor() != u"TRMD4022"_s)
        return;
    const TWClass_Table* notes = source.TABLES_FindTable(u"D4022_01"_s);
    TWClass_Table* master = TABLES_FindTable(u"S3STAMM"_s);
    if (!notes || !master)
        return;
    const int32_t count = std::min(notes->RecordCount(), master->RecordCount());
    for (int32_t index = 0; index < count; ++index) {
        const TWClass_Record& note = *notes->GetRecord(index);
        TWClass_Record& record = *master->GetRecord(index);
        const QString separator = NoteSeparator(record);
        const std::pair<QString, QString> labels[] = {{u"D_FACHAUFS"_s, u"Fachaufsicht: "_s},
                                                      {u"D_TAGESBER"_s, u"Tagesbericht: "_s},
                                                      {u"D_PRJNUM"_s, u"Projektnummer: "_s}};
        for (const auto& [field, label] : labels) {
            const QString value = ValueOf(note, field);
            if (!value.isEmpty())
                AppendNote(record, u"NOTIZSTM"_s, label + value, separator);
        }
    }
}

void TWClass_BorlexObjectConverter::ConvertSHMasterData(const TWClass_BorlexObject& source)
{
    const TWClass_Table* sourceTable = source.TABLES_FindTable(u"SHSTMLOC"_s);
    if (!sourceTable || !TABLES_TableNeeded(u"S3STAMM"_s))
        return;
    TABLES_AssignDataByFieldName(source, u"SHSTMLOC"_s, u"S3STAMM"_s, nullptr);
    TWClass_Table* master = TABLES_FindTable(u"S3STAMM"_s);
    const TWClass_Dictionary* special = RegisteredDictionary(u"SHSPEZ"_s);
    const TWClass_Dictionary* projects = RegisteredDictionary(u"SHUP"_s);
    const int32_t count = std::min(sourceTable->RecordCount(), master->RecordCount());
    for (int32_t index = 0; index < count; ++index) {
        const TWClass_Record& from = *sourceTable->GetRecord(index);
        TWClass_Record& to = *master->GetRecord(index);
        const QString separator = NoteSeparator(to);
        const QString kind = ValueOf(from, u"AUFART_KRZ"_s);
        if (kind.contains(u','))
            SetIfField(to, u"AUFART_KRZ"_s, kind.left(kind.indexOf(u',')));
        if (to.FindFieldIndex(u"LOGMESS"_s) >= 0)
            to.SetValueInt(to.FindFieldIndex(u"LOGMESS"_s), ValueOf(from, u"GS_VON"_s).isEmpty() ? 0 : 1);
        const QString remark = ValueOf(from, u"BEMERK"_s);
        if (!remark.isEmpty())
            SetIfField(to, u"NOTIZSTM"_s, remark);
        const QString specialCodes = ValueOf(from, u"SPEZ_KRZ"_s);
        if (!specialCodes.isEmpty() && special) {
            const QString text =
                special->TRANSLATE_Content(specialCodes, TWB_WhatText::Klartext, TSVO_TransOpts());
            AppendNote(to, u"NOTIZSTM"_s, u"SPEZIALUNTERSUCHUNG: "_s + text, separator);
        }
        const std::pair<QString, QString> notes[] = {{u"ZWECK"_s, u"ZWECK: "_s},
                                                     {u"GUTACHTNR"_s, u"GUTACHTEN-NR.: "_s},
                                                     {u"LANGNAME"_s, u"LANGNAME: "_s}};
        for (const auto& [field, label] : notes) {
            const QString value = ValueOf(from, field);
            if (!value.isEmpty())
                AppendNote(to, u"NOTIZSTM"_s, label + value, separator);
        }
        if (projects) {
            const QString project = projects->SEARCH_DefaultLong(ValueOf(from, u"UP_KRZ"_s), false);
            AppendNote(to, u"PROJEKT"_s, project, u", "_s);
        }
        SetIfField(to, u"AUFGEB"_s, ValueOf(from, u"AUFTRAG"_s));
        SetIfField(to, u"BOHRPUNKTK"_s, ValueOf(from, u"BPKTKARTE"_s));
        const QString trust = ValueOf(from, u"VERTRAU"_s);
        QString confidence = trust;
        if (trust.isEmpty() || trust == u"1"_s)
            confidence = u"V"_s;
        else if (trust == u"2"_s)
            confidence = u"N"_s;
        else if (trust == u"3"_s)
            confidence = u"F"_s;
        SetIfField(to, u"VERTR"_s, confidence);
        TakeNames(from, to, true);
        if (FSep3LocName.endsWith(u'W')) {
            SetIfField(to, u"BART"_s, u"BA"_s);
        } else if (FSep3LocName.endsWith(u'B')) {
            SetIfField(to, u"BART"_s, u"BA"_s);
            SetIfField(to, u"BZW"_s, u"IG"_s);
        }
        SetIfField(to, u"ARNUM"_s, ValueOf(from, u"LFD_ARNUM"_s));
        const QString x = ValueOf(from, u"XCOORD"_s);
        if (!x.isEmpty())
            SetIfField(to, u"KSYS"_s, x.startsWith(u'4') ? u"GK4"_s : u"GK3"_s);
        SetIfField(to, u"HSYS"_s, u"NN"_s);
    }
    ApplyFieldMaps(sourceTable, master, false);
}

void TWClass_BorlexObjectConverter::ConvertSHRestWater(const TWClass_BorlexObject& source)
{
    const TWClass_Record* head = FirstRecord(source.TABLES_FindTable(u"SHSTMLOC"_s));
    const QString level = head ? ValueOf(*head, u"RUHEWASSER"_s) : QString();
    if (level.isEmpty())
        return;
    if (TWClass_Table* groundwater = TABLES_TableNeeded(u"S3GRUNDW"_s))
        SetIfField(*groundwater->AppendRecord(), u"GWR"_s, level);
}

void TWClass_BorlexObjectConverter::ConvertMVPMasterData(const TWClass_BorlexObject& source)
{
    const TWClass_Table* sourceTable = source.TABLES_FindTable(u"TRMMVPST"_s);
    if (!sourceTable || !TABLES_TableNeeded(u"S3STAMM"_s))
        return;
    TABLES_AssignDataByFieldName(source, u"TRMMVPST"_s, u"S3STAMM"_s, nullptr);
    TWClass_Table* master = TABLES_FindTable(u"S3STAMM"_s);
    const int32_t count = std::min(sourceTable->RecordCount(), master->RecordCount());
    for (int32_t index = 0; index < count; ++index)
        TakeNames(*sourceTable->GetRecord(index), *master->GetRecord(index), true);
    ApplyFieldMaps(sourceTable, master, false);
    const TWClass_Record* head = FirstRecord(sourceTable);
    if (!head || !FDictTransformer)
        return;
    for (const QString& table : {u"S3ARCHIV"_s, u"S3GRUNDW"_s, u"S3SNDREG"_s, u"S3SCHTIT"_s, u"S3ASBSTM"_s}) {
        if (!HasMapsInto(table))
            continue;
        QStringList fields;
        FDictTransformer->DictCodeTransformDictionaries()->DestinationSrcFieldList(table, fields);
        if (head->HasValueForFieldList(fields))
            CopyAndMap(source, u"TRMMVPST"_s, table);
    }
}

QStringList TWClass_BorlexObjectConverter::SegmentsOf(const QString& text, const QString& start)
{
    QStringList segments;
    qsizetype from = 0;
    while (!start.isEmpty()) {
        const qsizetype at = text.indexOf(start, from);
        if (at < 0)
            break;
        const qsizetype close = text.indexOf(u')', at + start.size());
        if (close < 0) {
            from = at + start.size();
            continue;
        }
        segments.append(text.mid(at, close - at + 1));
        from = close + 1;
    }
    return segments;
}

QString TWClass_BorlexObjectConverter::WithoutSegments(const QString& text, const QString& start)
{
    QString result = text;
    for (const QString& segment : SegmentsOf(text, start)) {
        const qsizetype at = result.indexOf(segment);
        if (at >= 0)
            result.remove(at, segment.size());
    }
    while (result.contains(u",,"_s))
        result.replace(u",,"_s, u","_s);
    while (result.startsWith(u','))
        result.remove(0, 1);
    while (result.endsWith(u','))
        result.chop(1);
    return result;
}

void TWClass_BorlexObjectConverter::WriteGroundwaterRecords(const TSVO_GWaterPics& pictures,
                                                            TWClass_Table* layers, TWClass_Table& groundwater)
{
    while (groundwater.RecordCount() > 0)
        groundwater.DeleteRecord(groundwater.RecordCount() - 1);
    groundwater.STATE_SetFullUpdateFlags();
    // The layers in the order of their numbers read as texts.
    QStringList storeys;
    for (qsizetype i = 0; i < pictures.Count(); ++i) {
        const QString number = QString::number(pictures.At(i)->SNumb);
        if (!storeys.contains(number))
            storeys.append(number);
    }
    storeys.sort();
    const auto depthText = [](double depth) { return QString::number(depth); };
    const int32_t thisYear = QDate::currentDate().year();
    for (const QString& storey : storeys) {
        const int32_t layer = storey.toInt();
        TWClass_Record& record = *groundwater.AppendObjectRecord(false);
        struct TLevel
        {
            double Depth;
            uint8_t Kind;
            QString Date;
        };
        QList<TLevel> levels;
        for (qsizetype i = 0; i < pictures.Count(); ++i) {
            const TSVO_GWaterPic& picture = *pictures.At(i);
            if (picture.SNumb == layer)
                levels.append({picture.LG, picture.GWType, picture.Txt.trimmed()});
        }
        TWClass_Record* layerRecord =
            layers && layer >= 0 && layer < layers->RecordCount() ? layers->GetRecord(layer) : nullptr;
        const QString additional = layerRecord ? ValueOf(*layerRecord, u"ZUSATZ"_s) : QString();
        // Two first levels in one layer: the entries of the text tell which is which.
        if (std::count_if(levels.begin(), levels.end(), [](const TLevel& level) { return level.Kind == 1; }) >
            1) {
            TLevel& first = *std::find_if(levels.begin(), levels.end(),
                                          [](const TLevel& level) { return level.Kind == 1; });
            const QStringList segments = SegmentsOf(additional, u"gw"_s);
            const QString depth = depthText(first.Depth);
            if (!segments.isEmpty() && segments.first().contains(depth))
                first.Kind = 2;
            else if (std::any_of(segments.begin() + std::min<qsizetype>(1, segments.size()), segments.end(),
                                 [&depth](const QString& segment) { return segment.contains(depth); }))
                first.Kind = 3;
        }
        double latest = 0;
        QList<TLevel> left;
        for (const TLevel& level : levels) {
            QString date = level.Date;
            bool isNumber = false;
            const int32_t year = date.toInt(&isNumber);
            if (date.size() == 4 && isNumber && year > 1900 && year <= thisYear)
                date = u"1.1."_s + date;
            double value = 0;
            if (Ext_TryUserTextToDateTime(date, value) && value > latest)
                latest = value;
            struct TRule
            {
                uint8_t Kind;
                qsizetype Empty;
                qsizetype Target;
                const char16_t* Code;
            };
            static constexpr TRule rules[] = {{1, 2, 2, nullptr}, {4, 6, 6, nullptr},  {11, 2, 4, u"gwa"},
                                              {12, 2, 2, u"gwg"}, {13, 5, 5, nullptr}, {14, 2, 2, u"ow"},
                                              {2, 3, 3, nullptr}, {3, 4, 4, nullptr}};
            const TRule* rule = std::find_if(std::begin(rules), std::end(rules),
                                             [&level](const TRule& r) { return r.Kind == level.Kind; });
            if (rule == std::end(rules) || !record.GetValue(rule->Empty).isEmpty()) {
                left.append(level);
                continue;
            }
            record.SetValue(rule->Target, QString::number(level.Depth, 'f', 2));
            if (rule->Code)
                record.SetValue(9, QString::fromUtf16(rule->Code));
        }
        if (record.GetValue(2).isEmpty() &&
            (!record.GetValue(3).isEmpty() || !record.GetValue(4).isEmpty())) {
            // A level without its first sighting: the water stood at the top of the layer.
            const TWClass_Record* above = layers && layer > 0 && layer - 1 < layers->RecordCount()
                                              ? layers->GetRecord(layer - 1)
                                              : nullptr;
            const qsizetype depthField = above ? above->FindFieldIndex(u"DEPTH"_s) : -1;
            const double top = depthField >= 0 ? above->GetValueReal(depthField) : 0.0;
            record.SetValue(2, QString::number(top, 'f', 2));
            record.SetValue(9, u"ts"_s);
        }
        // Dates after 30 December 1899 only.
        if (latest > 0)
            record.SetValue(7, Ext_DateToStrDMY(latest));
        if (!left.isEmpty()) {
            QStringList parts;
            for (const QString& start : {u"gw"_s, u"ow"_s, u"sik"_s}) {
                const QStringList segments = SegmentsOf(additional, start);
                for (const TLevel& level : left) {
                    const QString depth = depthText(level.Depth);
                    const auto found =
                        std::find_if(segments.begin(), segments.end(),
                                     [&depth](const QString& segment) { return segment.contains(depth); });
                    if (found != segments.end())
                        parts.append(*found);
                }
            }
            record.SetValue(18, parts.join(u','));
        }
        if (layerRecord && layerRecord->FindFieldIndex(u"ZUSATZ"_s) >= 0) {
            const QString cleaned =
                WithoutSegments(WithoutSegments(WithoutSegments(additional, u"gw"_s), u"sik"_s), u"ow"_s);
            layerRecord->SetValue(u"ZUSATZ"_s, cleaned);
        }
    }
}

QString TWClass_BorlexObjectConverter::GroundwaterLayerTable(TSep1Family family)
{
    const TFamilyTables* tables = TablesOf(family);
    return tables ? QString::fromUtf16(tables->Layers) : QString();
}

void TWClass_BorlexObjectConverter::ConvertGroundwaterFromLayers(TWClass_BorlexObject& source,
                                                                 TSep1Family family)
{
    const QString layerTable = GroundwaterLayerTable(family);
    if (layerTable.isEmpty())
        return;
    TSVO_GWaterPics pictures;
    if (!source.GWATER_CalculatePictures(layerTable, pictures) || pictures.Count() == 0)
        return;
    const bool ownTable = family == TSep1Family::KLE && !TABLES_FindTable(u"S3SCHTIT"_s);
    TWClass_Table* groundwater =
        ownTable ? source.TABLES_TableNeeded(u"KLEGRWS3"_s) : TABLES_TableNeeded(u"S3GRUNDW"_s);
    if (!groundwater)
        return;
    WriteGroundwaterRecords(pictures, source.TABLES_FindTable(layerTable), *groundwater);
}

void TWClass_BorlexObjectConverter::ConvertSamples(const TWClass_BorlexObject& source, TSep1Family family)
{
    if (family == TSep1Family::SH)
        CopyAndMap(source, u"SHPROBEN"_s, u"S3PROBEN"_s, false);
    else if (family == TSep1Family::KRU2)
        CopyAndMap(source, u"KRU2PROB"_s, u"S3PROBEN"_s);
    else
        CopyAndMap(source, u"TRMPROBE"_s, u"S3PROBEN"_s, false);
}

QString TWClass_BorlexObjectConverter::CasingMaterialCode(const QString& material)
{
    static const QHash<QString, QString> codes = {
        {u"Asbestzement"_s, u"asze"_s},
        {u"Beton"_s, u"bt"_s},
        {u"Edelstahl"_s, u"est"_s},
        {u"Eisen"_s, u"fe"_s},
        {u"Gummi"_s, u"gum"_s},
        {u"HDPE"_s, u"hdpe"_s},
        {u"Kunststoff"_s, u"k"_s},
        {u"Kupfer"_s, u"cu"_s},
        {u"Messing"_s, u"mess"_s},
        {u"PE"_s, u"pe"_s},
        {u"PA6"_s, u"pa"_s},
        {u"OBO"_s, u"prholz"_s},
        {u"PS"_s, u"ps"_s},
        {u"PTFE"_s, u"ptfe"_s},
        {u"PVC"_s, u"pvc"_s},
        {u"Sonstige"_s, u"sonst"_s},
        {u"Stahl"_s, u"st"_s},
        {u"Stahl verzinkt"_s, u"zn"_s},
        {u"HAGUSTA"_s, u"sgum"_s},
        {u"V2a"_s, u"2V"_s},
        {u"V4a"_s, u"4V"_s},
        {u"Zink"_s, u"zink"_s},
    };
    return codes.value(material, material);
}

void TWClass_BorlexObjectConverter::ConvertWellConstruction(const TWClass_BorlexObject& source,
                                                            TSep1Family family)
{
    if (family == TSep1Family::SH) {
        for (const auto& [from, to] :
             {std::pair{u"SHAFILTR"_s, u"S3ASBFI"_s}, std::pair{u"SHABOHRL"_s, u"S3ASBBL"_s},
              std::pair{u"SHAROHRE"_s, u"S3ASBRO"_s}, std::pair{u"SHASEINB"_s, u"S3ASBSE"_s},
              std::pair{u"SHASTAMM"_s, u"S3ASBSTM"_s}, std::pair{u"SHAVERFL"_s, u"S3ASBVF"_s}})
            CopyAndMap(source, from, to);
        return;
    }
    if (family == TSep1Family::KRU2) {
        for (const auto& [from, to] :
             {std::pair{u"KRU2FILT"_s, u"S3ASBFI"_s}, std::pair{u"KRU2BOHR"_s, u"S3ASBBL"_s},
              std::pair{u"KRU2ROHR"_s, u"S3ASBRO"_s}, std::pair{u"KRU2SEIN"_s, u"S3ASBSE"_s},
              std::pair{u"KRU2BSTM"_s, u"S3ASBSTM"_s}, std::pair{u"KRU2VERF"_s, u"S3ASBVF"_s}})
            CopyAndMap(source, from, to);
        return;
    }
    if (family != TSep1Family::TRM && family != TSep1Family::MVP && family != TSep1Family::PLE)
        return;
    // The older filter fields under their current names; the first entry of a name decides.
    const QStringList renames = {u"SCHLITZW|INVSCHLITZ"_s, u"ROHRKENN|INVKENN"_s, u"MKZ|INVKENN"_s,
                                 u"MESART|INVMSART"_s,     u"GWLNR|INVGWTYP"_s,   u"HYDEINH|INVGWHYD"_s,
                                 u"GWSTOCK|INVGWSTOC"_s};
    CopyAndMap(source, family == TSep1Family::PLE ? u"PLEFILTR"_s : u"ASBFILTR"_s, u"S3ASBFI"_s, true,
               &renames);
    const bool ownSections = family == TSep1Family::PLE && source.TABLES_FindTable(u"PLEBOHRL"_s);
    CopyAndMap(source, ownSections ? u"PLEBOHRL"_s : u"ASBBOHRL"_s, u"S3ASBBL"_s);
    CopyAndMap(source, u"ASBROHRE"_s, u"S3ASBRO"_s);
    CopyAndMap(source, u"ASBSEINB"_s, u"S3ASBSE"_s);
    CopyAndMap(source, u"ASBSTAMM"_s, u"S3ASBSTM"_s);
    CopyAndMap(source, u"ASBVERFL"_s, u"S3ASBVF"_s);
    if (TWClass_Table* casing = TABLES_FindTable(u"S3ASBRO"_s)) {
        for (int32_t index = 0; index < casing->RecordCount(); ++index) {
            TWClass_Record& record = *casing->GetRecord(index);
            if (record.FindFieldIndex(u"ELMAT"_s) >= 0)
                record.SetValue(u"ELMAT"_s, CasingMaterialCode(record.GetValue(u"ELMAT"_s)));
        }
    }
    if (source.ObjectDescriptor() != u"TRMD4022"_s)
        return;
    // Measuring-point tops of the filters given by their depth ranges.
    const TWClass_Record* tops = FirstRecord(source.TABLES_FindTable(u"D4022_02"_s));
    TWClass_Table* filters = TABLES_FindTable(u"S3ASBFI"_s);
    if (!tops || !filters)
        return;
    const auto numberOf = [](const TWClass_Record& record, const QString& field, double& value) {
        return Ext_TryStrToFloat(ValueOf(record, field), value);
    };
    for (int32_t i = 1; i <= 3; ++i) {
        double from = 0;
        double to = 0;
        if (!numberOf(*tops, u"D_ABFIVON"_s + QString::number(i), from) ||
            !numberOf(*tops, u"D_ABFIBIS"_s + QString::number(i), to))
            continue;
        const QString top = ValueOf(*tops, u"D_ABOKPR"_s + QString::number(i));
        for (int32_t index = 0; index < filters->RecordCount(); ++index) {
            TWClass_Record& filter = *filters->GetRecord(index);
            double filterFrom = 0;
            double filterTo = 0;
            if (filter.FindFieldIndex(u"INVMBEG"_s) < 0 || !ValueOf(filter, u"INVMBEG"_s).isEmpty() ||
                !numberOf(filter, u"INVZBEG"_s, filterFrom) || !numberOf(filter, u"INVZEND"_s, filterTo) ||
                filterFrom != from || filterTo != to)
                continue;
            filter.SetValue(u"INVMBEG"_s, top);
            filter.SetRecordState(trst_update);
        }
    }
}

void TWClass_BorlexObjectConverter::ConvertSoundings(const TWClass_BorlexObject& source, TSep1Family family)
{
    const TFamilyTables* tables = TablesOf(family);
    if (!tables || QStringView(tables->SoundingRegister).isEmpty())
        return;
    CopyAndMap(source, QString::fromUtf16(tables->SoundingRegister), u"S3SNDREG"_s, false);
    CopyAndMap(source, QString::fromUtf16(tables->SoundingData), u"S3SNDDAT"_s, false);
}

void TWClass_BorlexObjectConverter::ApplySourceTableMaps(const TWClass_BorlexObject& source)
{
    if (!FDictTransformer)
        return;
    QStringList pairs;
    FDictTransformer->DictCodeTransformDictionaries()->GetSourceTabList(pairs);
    for (const QString& pair : pairs) {
        const qsizetype bar = pair.indexOf(u'|');
        const TWClass_Table* from = source.TABLES_FindTable(pair.left(bar));
        TWClass_Table* to = from ? TABLES_TableNeeded(pair.mid(bar + 1)) : nullptr;
        if (to)
            ApplyFieldMaps(from, to, true);
    }
}

void TWClass_BorlexObjectConverter::CONVERT_SEPToSEP3(TWClass_BorlexObject& source, QStringList& errorList,
                                                      TLayerStatistic& statistic,
                                                      const TWClass_ObjectConvertOptions& options,
                                                      const TWClass_SvzCodeTransformer& svzTransformer)
{
    FMappedPairs.clear();
    const bool hasTitleTable = TABLES_TableNeeded(u"S3SCHTIT"_s) != nullptr;
    const TSep1Family family = Sep1FamilyOf(source.ObjectDescriptor());
    // A KLE source without a title table to write to gets only its groundwater.
    const bool kleWithoutTitles = family == TSep1Family::KLE && !hasTitleTable;
    if (kleWithoutTitles)
        ConvertGroundwaterFromLayers(source, family);
    if (family == TSep1Family::SEP3 || kleWithoutTitles)
        return;
    // The groundwater step takes its entries out of the layers' additional information and the
    // layer conversion rewrites the layer fields on the way; the loaded source gets its texts
    // back at the end, so that it converts again to the same tables.
    TSourceTexts kept(source.TABLES_FindTable(GroundwaterLayerTable(family)));
    TLayerRun run;
    run.Family = family;
    run.Statistic = &statistic;
    // The layer conversion reads the options and rules only; its converter takes them as it
    // takes them from the code-list conversion.
    run.Options = const_cast<TWClass_ObjectConvertOptions*>(&options);
    run.Rules = const_cast<TWClass_SvzCodeTransformer*>(&svzTransformer);
    run.InterpretationCodes = InterpretationCodes(svzTransformer);

    switch (family) {
    case TSep1Family::TRM:
    case TSep1Family::PLE:
    case TSep1Family::KLE:
    case TSep1Family::KRU2:
        ConvertStandardMasterData(source, family);
        break;
    case TSep1Family::SH:
        ConvertSHMasterData(source);
        break;
    case TSep1Family::MVP:
        ConvertMVPMasterData(source);
        break;
    case TSep1Family::None:
    case TSep1Family::SEP3:
        break;
    }

    // This family keeps its groundwater levels in a table of their own.
    if (family == TSep1Family::KLE) {
        CopyAndMap(source, u"KLEGRWS3"_s, u"S3GRUNDW"_s, false);
    } else {
        ConvertGroundwaterFromLayers(source, family);
    }
    // The rest-water level of the master data joins the levels of the layers; written before
    // them it would be emptied with the table.
    if (family == TSep1Family::SH)
        ConvertSHRestWater(source);

    if (family != TSep1Family::None) {
        const bool reportsOnFailure = family == TSep1Family::SH || family == TSep1Family::KRU2;
        try {
            ConvertLayerDescriptions(source, run);
        } catch (...) {
            if (reportsOnFailure && ReportsProtocol(family, run.Lines.size()))
                AppendProtocolBlock(errorList, run.Lines);
            throw;
        }
        if (ReportsProtocol(family, run.Lines.size()))
            AppendProtocolBlock(errorList, run.Lines);
    }

    // One option switches samples, well construction and soundings together.
    if (options.Sampling()) {
        ConvertSamples(source, family);
        ConvertWellConstruction(source, family);
        ConvertSoundings(source, family);
    }
    ApplySourceTableMaps(source);
    TABLES_SetUpdateFlagsBeforeImport();
}

namespace {

// The class prefixes of the errata lines: the field of a main layer (after the layer offset) they
// belong to, and the position of a sub-layer record.
struct TErratumDestDef
{
    const char16_t* Prefix;
    qsizetype MainLayerPosition;
    qsizetype SublayerPosition;
};

constexpr TErratumDestDef ErratumDestinations[] = {
    {u"P:", 4, 9},   {u"G:", 5, 10},  {u"F:", 6, 11},  {u"S:", 3, 8},  {u"K:", 12, 17}, {u"Z:", 7, 12},
    {u"B:", 9, 14},  {u"V:", 10, 15}, {u"R:", 11, 16}, {u"E:", 8, 13}, {u"I:", -1, -1},
};

const TErratumDestDef* ErratumDestinationOf(const QString& line)
{
    for (const TErratumDestDef& entry : ErratumDestinations) {
        if (line.startsWith(QString::fromUtf16(entry.Prefix)))
            return &entry;
    }
    return nullptr;
}

QString AfterColon(const QString& line)
{
    return line.mid(line.indexOf(u':') + 1);
}

bool HasField(const TWClass_Record& record, qsizetype index)
{
    return index >= 0 && record.HasFieldDef(index) != nullptr;
}

void SetAt(TWClass_Record& record, qsizetype index, const QString& value)
{
    if (HasField(record, index))
        record.SetValue(index, value);
}

QString ValueAt(const TWClass_Record& record, qsizetype index)
{
    return HasField(record, index) ? record.GetValue(index) : QString();
}

bool IsMemoField(const TWClass_Table& table, qsizetype index)
{
    const TWClass_TableStructure* structure = table.ReadTableStructure();
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const TWClass_FieldDef* field = fields && index >= 0 && index < fields->Count() ? fields->FieldDef(index) : nullptr;
    return field && field->FieldTypeType() == brlxft_Memo;
}

const TWClass_BorlexConfigSpecialFunctions* SpecialFunctions()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

QString VersionName(int32_t version)
{
    return version == 0 ? u"ERST"_s : u"SV0"_s + QString::number(version + 1);
}

QString LinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

// The layer tables of a family in the order they are converted.
QStringList LayerTablesOf(TSep1Family family, const QString& objectType)
{
    if (family == TSep1Family::TRM && Ext_SameTextAZ(objectType, u"BWSTDLOC"_s))
        return {u"BWSVZGEO"_s};
    if (family == TSep1Family::SH)
        return {u"SHSVZV01"_s, u"SHSVZV02"_s, u"SHSVZV03"_s, u"SHSVZV04"_s, u"SHSVZV05"_s};
    const TFamilyTables* tables = TablesOf(family);
    return tables ? QStringList{QString::fromUtf16(tables->Layers)} : QStringList();
}

} // namespace

QString TWClass_BorlexObjectConverter::MergedText(const QString& field, const QString& text)
{
    if (field.isEmpty())
        return text;
    const auto parts = [](const QString& value) {
        QStringList result;
        for (const QString& part : value.split(u','))
            if (!part.trimmed().isEmpty())
                result.append(part.trimmed());
        return result;
    };
    QString merged = field;
    const QStringList present = parts(field);
    for (const QString& part : parts(text)) {
        if (!present.contains(part, Qt::CaseInsensitive) && !merged.split(u',').contains(part, Qt::CaseInsensitive))
            merged += u',' + part;
    }
    return merged;
}

void TWClass_BorlexObjectConverter::DistributeMainErrata(const QStringList& errata, TWClass_Record& source,
                                                         qsizetype offset, TWClass_Record& destination)
{
    for (const QString& line : errata) {
        const TErratumDestDef* entry = ErratumDestinationOf(line);
        if (!entry)
            continue;
        if (entry->MainLayerPosition < 0)
            SetAt(destination, 19, MergedText(ValueAt(destination, 19), AfterColon(line)));
        else
            SetAt(source, offset + entry->MainLayerPosition,
                  MergedText(ValueAt(source, offset + entry->MainLayerPosition), AfterColon(line)));
    }
}

void TWClass_BorlexObjectConverter::DistributeSublayerErrata(const QStringList& errata, TWClass_Record& destination,
                                                             qsizetype depthFrom, qsizetype depthTo)
{
    for (const QString& line : errata) {
        if (const TErratumDestDef* entry = ErratumDestinationOf(line)) {
            if (entry->SublayerPosition >= 0)
                SetAt(destination, entry->SublayerPosition,
                      MergedText(ValueAt(destination, entry->SublayerPosition), AfterColon(line)));
            continue;
        }
        const qsizetype depth = line.startsWith(u"DF:"_s) ? depthFrom : line.startsWith(u"DT:"_s) ? depthTo : -1;
        if (depth >= 0 && ValueAt(destination, depth).isEmpty())
            SetAt(destination, depth, AfterColon(line));
    }
}

void TWClass_BorlexObjectConverter::WriteLayerTitle(const TWClass_BorlexObject& source, TLayerRun& run)
{
    QString titleDescriptor;
    QString detailDescriptor;
    qsizetype versionField = -1;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDescriptor, versionField, detailDescriptor))
        return;
    TWClass_Table* titles = TABLES_TableNeeded(titleDescriptor);
    if (!titles)
        return;
    TWClass_Record* title = run.Version == 0 && titles->RecordCount() > 0 ? titles->GetRecord(0)
                                                                          : titles->AppendObjectRecord(false);
    const auto setBasics = [](TWClass_Record& record, int32_t version, const QString& name) {
        if (HasField(record, 2))
            record.SetValueInt(2, version);
        SetAt(record, 11, name);
        SetAt(record, 13, u"1"_s);
        SetAt(record, 12, u"0"_s);
    };
    if (Ext_SameTextAZ(titleDescriptor, u"S3SCHTIT"_s))
        setBasics(*title, run.Version, u"ERST"_s);
    if (run.Family == TSep1Family::TRM && run.Version == 1) {
        SetAt(*title, 11, u"HSM_"_s);
        SetAt(*title, 13, u"2"_s);
    }
    if (run.Family == TSep1Family::SH) {
        if (run.Version > 0)
            SetAt(*title, 11, VersionName(run.Version));
        const TWClass_Record* editors = FirstRecord(source.TABLES_FindTable(u"SHSTMSVZ"_s));
        if (editors) {
            const QString n = QString::number(run.SHTable);
            const QString editor = ValueOf(*editors, u"BEARB"_s + n);
            const QString institute = ValueOf(*editors, u"BEARB_INS"_s + n);
            SetAt(*title, 4,
                  institute.isEmpty() ? editor : editor.isEmpty() ? institute : institute + u';' + editor);
            SetAt(*title, 5, ValueOf(*editors, u"BEDAT"_s + n));
            const QString kind = ValueOf(*editors, u"VERZ_ART"_s + n);
            const TWClass_DictCodeTransformDictionaries* maps =
                FDictTransformer ? FDictTransformer->DictCodeTransformDictionaries() : nullptr;
            for (qsizetype m = 0; maps && !kind.isEmpty() && m < maps->Count(); ++m) {
                const TWClass_DictCodeTransformDictionary* map = maps->Pair(m);
                if (map->InputFieldName() != u"VERZ_ART"_s || map->OutputFieldName() != u"SVART"_s ||
                    map->InputTableName() != u"S3SCHTIT"_s)
                    continue;
                QString translated = kind;
                const TWClass_DictCodeTransformItems* items = map->DictCodeTransformItems();
                for (qsizetype i = 0; i < items->Count(); ++i) {
                    if (items->Item(i)->InputCode() == kind) {
                        translated = items->Item(i)->OutputCode();
                        break;
                    }
                }
                SetAt(*title, 15, translated);
                break;
            }
            QStringList details;
            for (const QString& field : {u"BEARB_PLZ"_s, u"BEARB_ORT"_s, u"BEMERK"_s}) {
                const QString value = ValueOf(*editors, field + n);
                if (!value.isEmpty())
                    details.append(value);
            }
            SetAt(*title, 14, details.join(u','));
        }
    }
    if (run.Family == TSep1Family::KRU2) {
        const TWClass_Table* versions = source.TABLES_FindTable(u"KRU2SVST"_s);
        for (int32_t i = 0; versions && i < versions->RecordCount(); ++i) {
            if (i > 0) {
                title = titles->AppendObjectRecord(false);
                SetAt(*title, 11, VersionName(i));
                SetAt(*title, 13, u"1"_s);
                SetAt(*title, 12, u"0"_s);
            }
            if (HasField(*title, 2))
                title->SetValueInt(2, ValueOf(*versions->GetRecord(i), u"INTV"_s).trimmed().toInt());
        }
    }
}

bool TWClass_BorlexObjectConverter::ConvertLayerTable(TWClass_Table& layers, TWClass_Table& destination,
                                                      qsizetype offset, bool interpretation, TLayerRun& run)
{
    TLayerStatistic& statistic = *run.Statistic;
    const TWClass_TableStructure* sourceStructure = layers.ReadTableStructure();
    const TWClass_TableStructure* structure = destination.ReadTableStructure();
    if (!sourceStructure || !structure)
        return true;
    const qsizetype sourceDepth = sourceStructure->GetDepthToFldNr();
    const qsizetype depth = structure->GetDepthToFldNr();
    const qsizetype layerID = structure->GetDepthLayerIDFld();
    const qsizetype layerCount = structure->GetDepthLayerCntFld();
    const bool memoMessage = IsMemoField(destination, 20);
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    const bool pivoq = special && special->NetworkPIVOQ();
    const bool yirm = special && special->NetworkYIRM();
    const bool standard = !interpretation;
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    ProgressAction_SetMax(layers.RecordCount());
    bool protocolStarted = false;
    int32_t counter = 0;
    double top = 0;
    const auto setVersion = [&](TWClass_Record& record, const TWClass_Record& from) {
        if (HasField(record, 2))
            record.SetValueInt(2, run.Family == TSep1Family::KRU2 ? ValueAt(from, sourceDepth - 1).trimmed().toInt()
                                                                  : run.Version);
        SetAt(record, 18, interpretation ? u"HSM_"_s : VersionName(run.Version));
    };
    for (int32_t i = 0; i < layers.RecordCount(); ++i) {
        TWClass_Record& from = *layers.GetRecord(i);
        if (standard)
            ++statistic.LayerCnt;
        statistic.PetCodes.clear();
        QString message;
        bool failed = false;
        TWClass_Record& to = *destination.AppendObjectRecord(false);
        setVersion(to, from);
        const double bottom = from.GetValueReal(sourceDepth);
        SetAt(to, depth, Ext_FloatToStrFixedDot(bottom, 4));
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(ValueAt(from, sourceDepth));

        TSEP3TreeConverter converter(tree.get(), &statistic, run.Options, run.Rules, interpretation);
        converter.SetOriginal(from, offset);
        QString petro = ValueAt(from, offset + 4);
        QString genes = ValueAt(from, offset + 5);
        if (converter.ExtractPetroFromGenese(petro, genes)) {
            SetAt(from, offset + 4, petro);
            SetAt(from, offset + 5, genes);
        }
        static const std::pair<qsizetype, const char16_t*> preparation[] = {
            {9, u"S3BSBG"},  {7, u"S3ZUSAT"}, {6, u"S3FARBE"}, {5, u"S3GENES"}, {4, u"S3PETRO"},
            {3, u"S3STRAT"}, {4, u"S3PETRO"}, {5, u"S3GENES"}, {6, u"S3FARBE"}, {7, u"S3ZUSAT"}};
        for (const auto& [position, dictionary] : preparation) {
            const QString text = ValueAt(from, offset + position);
            if (text.isEmpty())
                continue;
            converter.CreateTreeSEP1SEP3Prepare(QString::fromUtf16(dictionary), text, top, bottom);
            SetAt(from, offset + position, converter.Hauptschicht().Schicht());
            DistributeMainErrata(converter.Hauptschicht().Errata(), from, offset, to);
        }
        ++counter;
        SetAt(to, layerID, QString::number(counter));
        SetAt(to, layerCount, u"0"_s);

        struct TModify
        {
            QChar Letter;
            qsizetype Position;
            const char16_t* Dictionary;
            qsizetype Target;
            bool TOriginalLayer::*Keep;
            QString TOriginalLayer::*Original;
        };
        static const TModify conversions[] = {
            {u'P', 4, u"S3PETRO", 9, &TOriginalLayer::KeepPetro, &TOriginalLayer::Petro},
            {u'G', 5, u"S3GENES", 10, &TOriginalLayer::KeepGenes, &TOriginalLayer::Genes},
            {u'S', 3, u"S3STRAT", 8, &TOriginalLayer::KeepStrat, &TOriginalLayer::Strat},
            {u'F', 6, u"S3FARBE", 11, nullptr, nullptr},
            {u'Z', 7, u"S3ZUSAT", 12, nullptr, nullptr},
        };
        for (const TModify& field : conversions) {
            const QString text = ValueAt(from, offset + field.Position);
            if (field.Keep && converter.Original().*field.Keep) {
                SetAt(to, field.Target, converter.Original().*field.Original);
                continue;
            }
            if (text.isEmpty())
                continue;
            try {
                converter.CreateTreeSEP1SEP3Modify(QString::fromUtf16(field.Dictionary), text, top, bottom);
            } catch (const std::exception&) {
                message += field.Letter + u"-Fehler!!! Schicht: "_s + QString::number(i + 1) + u" Inhalt: "_s +
                           text + u" Unterkante: "_s + QString::number(bottom);
                failed = true;
            }
            SetAt(to, field.Target, converter.Hauptschicht().Schicht());
            if (statistic.HasHauptError()) {
                message += field.Letter + u"-Fehler: "_s + QString::number(statistic.HSErrCode) + u' ';
                failed = true;
            }
        }
        for (qsizetype k = 0; k < 5; ++k)
            SetAt(to, 13 + k, ValueAt(from, offset + 8 + k));
        SetAt(to, 20, ValueAt(from, offset + 13));
        if (pivoq) {
            SetAt(to, 21, LinesText(converter.KlarList()));
            SetAt(to, 22, LinesText(converter.ActList()));
            SetAt(to, 23, LinesText(converter.ErrList()));
            const QString original = converter.Original().Petro;
            const qsizetype semicolon = original.indexOf(u';');
            SetAt(to, 24, semicolon >= 0 ? original.left(semicolon) : original);
            if (semicolon >= 0)
                SetAt(to, 25, original.mid(semicolon + 1));
            SetAt(to, 26, converter.OrgSchichtText());
            SetAt(to, 27, ValueAt(from, offset + 13));
        } else if (yirm) {
            const TOriginalLayer& original = converter.Original();
            const QString texts[] = {converter.OrgSchichtText(), original.Strat,  original.Petro,
                                     original.Genes,             original.Farb,   original.Zusatz,
                                     LinesText(converter.KlarList()), LinesText(converter.ActList()),
                                     LinesText(converter.ErrList())};
            for (qsizetype k = 0; k < 9; ++k)
                SetAt(to, 21 + k, texts[k]);
        }
        const QString layerMessage = converter.GetMessageText(message);
        if (memoMessage) {
            const QString remark = converter.Original().Bemerk;
            SetAt(to, 20, remark.isEmpty() ? layerMessage : remark + u'\n' + layerMessage);
        } else {
            const QString current = ValueAt(to, 13);
            SetAt(to, 13, current.isEmpty() ? layerMessage : current + u", "_s + layerMessage);
        }
        if (standard && !converter.ErrList().isEmpty()) {
            if (run.Family == TSep1Family::SH && !protocolStarted) {
                run.Lines.append(QString::number(run.Version + 1) + u". "_s + LocalizedStringColon(9017));
                run.Lines.append(QString());
            }
            protocolStarted = true;
            run.Lines.append(QString());
            run.Lines.append(LocalizedStringFmtColon(9099, {Ext_FloatToStrLocal(bottom)}) + u" ("_s +
                             converter.OrgSchichtText() + u')');
            run.Lines.append(QString());
            run.Lines.append(converter.ErrList());
            converter.ErrList().clear();
        }
        if (converter.SubLayerCount() > 0) {
            converter.MakeSublayers(top, bottom);
            for (qsizetype j = 0; j < converter.SubLayerCount(); ++j) {
                TSubSchicht& sublayer = *converter.GetSubLayer(j);
                TWClass_Record& record = *destination.AppendObjectRecord(false);
                setVersion(record, from);
                if (interpretation)
                    SetAt(record, 19, ValueAt(to, 19));
                SetAt(record, layerID, QString::number(counter));
                SetAt(record, layerCount, QString::number(j + 1));
                SetAt(record, 7, sublayer.SARTKey());
                if (memoMessage)
                    SetAt(record, 20, sublayer.GetMessageText());
                else
                    SetAt(record, 13, sublayer.Original());
                if (sublayer.Fehler() != 0) {
                    SetAt(record, 20, sublayer.GetMessageText() + u"\n-Fehler: "_s + QString::number(sublayer.Fehler()));
                } else {
                    const QString dictionary = sublayer.SrcFieldDictionary();
                    const qsizetype target = dictionary == u"S3PETRO"_s   ? 9
                                             : dictionary == u"S3GENES"_s ? 10
                                             : dictionary == u"S3STRAT"_s ? 8
                                             : dictionary == u"S3ZUSAT"_s ? 12
                                                                          : -1;
                    SetAt(record, target, sublayer.Schicht());
                }
                DistributeSublayerErrata(sublayer.Errata(), record, structure->GetDepthFromFldNr(), depth);
                if (ValueAt(record, 9).isEmpty())
                    SetAt(record, 9, u"KA"_s);
                if (pivoq)
                    SetAt(record, 27, ValueAt(from, offset + 13));
            }
        }
        if (standard) {
            if (failed)
                ++statistic.ErrLayerCnt;
            else
                ++statistic.succLayerCnt;
        }
        converter.GetOriginal(from, offset);
        top = bottom;
        if (UserAbortRequested())
            return false;
    }
    if (TWClass_TableData* data = destination.TableData())
        data->RecordIDs_RecountIDs();
    ++run.Version;
    return true;
}

bool TWClass_BorlexObjectConverter::ConvertLayerDescriptions(TWClass_BorlexObject& source, TLayerRun& run)
{
    TWClass_Table* destination = TABLES_TableNeeded(u"S3SCHDAT"_s);
    if (!destination)
        return true;
    const bool withInterpretation = run.Family == TSep1Family::TRM || run.Family == TSep1Family::MVP ||
                                    run.Family == TSep1Family::PLE || run.Family == TSep1Family::KLE;
    const qsizetype offset = run.Family == TSep1Family::KRU2 ? 1 : 0;
    const QStringList tables = LayerTablesOf(run.Family, source.ObjectDescriptor());
    for (qsizetype t = 0; t < tables.size(); ++t) {
        TWClass_Table* layers = source.TABLES_FindTable(tables[t]);
        if (!layers || layers->RecordCount() == 0)
            continue;
        run.SHTable = static_cast<int32_t>(t + 1);
        WriteLayerTitle(source, run);
        if (!ConvertLayerTable(*layers, *destination, offset, false, run))
            return false;
        if (!withInterpretation || run.InterpretationCodes.isEmpty())
            continue;
        bool interpreted = false;
        for (int32_t i = 0; i < layers->RecordCount() && !interpreted; ++i) {
            const QString strat = ValueAt(*layers->GetRecord(i), offset + 3);
            interpreted = !strat.isEmpty() &&
                          std::any_of(run.InterpretationCodes.begin(), run.InterpretationCodes.end(),
                                      [&strat](const QString& code) { return strat.contains(code); });
        }
        if (!interpreted)
            continue;
        WriteLayerTitle(source, run);
        if (!ConvertLayerTable(*layers, *destination, offset, true, run))
            return false;
    }
    return true;
}
