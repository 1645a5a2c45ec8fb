// The exchange texts of a measurement data type: its programmes and the defaults of new records.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TRecordValueEnumerator.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TWMeasurementDataTypeTextsDetail {

// MESPROGRAMS_Export writes this as the first line of a programme file and MESPROGRAMS_Import
// hands it to the loader, so both must go on using the same text.
constexpr char16_t ProgrammeHeader[] = u"[FIELDLISTS]";
constexpr char16_t DefaultsHeader[] = u"[MESDEFAULTS]";
constexpr uint16_t TextNoProgrammeFile = 7255;
constexpr uint16_t TextFileNotOpened = 1044;
// At most this many characters of a method number are read back; longer text is cut before the
// conversion.
constexpr qsizetype MethodLength = 5;

// A time "hh:mm:ss.zzz" at fixed positions, missing parts 0; 0 when it is no time.
double TimeOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    // An unreadable time counts as midnight, so it does not stop the remaining default lines from
    // being read.
    try {
        return Ext_StrToTimeFixed(text);
    } catch (const std::exception&) {
        return 0.0;
    }
}

} // namespace TWMeasurementDataTypeTextsDetail

void TWClass_MeasurementDataType::MESPROGRAMS_GetList(TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    list.Clear();
    const TWClass_MesPrograms* programs = MesPrograms();
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        if (const TWClass_MesProgram* program = programs->Program(i))
            list.Add(program->Name());
    }
}

void TWClass_MeasurementDataType::MESPROGRAMS_GetFieldDefs(const QString& programName,
                                                           TWClass_FieldDefs& fieldDefs) const
{
    const TWClass_MesProgram* program = MESPROGRAM_Get(programName);
    if (!program)
        return;
    const TWClass_StringList* fields = program->FieldList();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        // The programme holds names, not definitions. A name the data type does not know is
        // skipped, and the others keep the order of the programme.
        if (const TWClass_FieldDef* fieldDef = FIELDDEFS_DATTYPE_FindFieldDef(fields->GetString(i)))
            fieldDefs.AddClassCopyToCollection(fieldDef);
    }
}

void TWClass_MeasurementDataType::MESPROGRAMS_ClearEmptyPrograms()
{
    // Works on the parameter groups, not on the programmes: a group whose ParamDefs list is empty
    // is freed. Counting down keeps the indices still to be visited valid after AtFree.
    TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype i = groups->Count() - 1; i >= 0; --i) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(i);
        if (group && group->ParamDefs()->Count() == 0)
            groups->AtFree(i);
    }
}

void TWClass_MeasurementDataType::MESPROGRAMS_Export(const QString& fileName) const
{
    QStringList lines{QString::fromUtf16(TWMeasurementDataTypeTextsDetail::ProgrammeHeader)};
    const TWClass_MesPrograms* programs = MesPrograms();
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        const TWClass_MesProgram* program = programs->Program(i);
        if (!program)
            continue;
        // A programme becomes a section, its name in brackets followed by one field name per line.
        // A programme Soil with PH and CD gives the lines [Soil], PH and CD; one without fields
        // still writes its bracketed name.
        lines.append(u'[' + program->Name() + u']');
        const TWClass_StringList* fields = program->FieldList();
        for (qsizetype f = 0; f < fields->Count(); ++f)
            lines.append(fields->GetString(f));
    }
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}

void TWClass_MeasurementDataType::MESPROGRAMS_Import(const QString& fileName)
{
    using namespace TWMeasurementDataTypeTextsDetail;
    // Every line is read before the programmes change, so a failure leaves them as they were.
    std::vector<TExchangeTextSection> read;
    try {
        read = Ext_LoadExchangeSections(fileName, QString::fromUtf16(ProgrammeHeader), TextNoProgrammeFile);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, TextFileNotOpened, -1, {fileName});
    }
    TWClass_MesPrograms* programs = MesPrograms();
    for (const TExchangeTextSection& text : read) {
        // Imported programmes are added beside those already there, never in their place. The
        // count is taken before the new one is added, so it cannot include itself: a count of 1
        // for Soil names the import Soil (2). Sections that share a name within one file are told
        // apart the same way, since the earlier one is in the list by then.
        const int32_t count = programs->CountMesProgram(text.Name);
        auto* program = programs->AddClassToCollection<TWClass_MesProgram>();
        program->SetName(count > 0 ? text.Name + u" ("_s + QString::number(count + 1) + u')' : text.Name);
        for (const QString& field : text.Lines)
            program->FieldList()->AddString(field);
    }
}

void TWClass_MeasurementDataType::EDIT_GetDefaultRecordText(const TWClass_Record& record,
                                                            TBorlexStringList& lines) const
{
    using namespace TWMeasurementDataTypeTextsDetail;
    lines.Add(QString::fromUtf16(DefaultsHeader));
    lines.Add(u'[' + Descriptor() + u']');
    lines.Add(u"SMPNAME="_s + record.GetValue(MesFld_SMPNAME));
    const double timeStamp = record.GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
    lines.Add(u"SMPDATE="_s + Ext_DateToStrDMY(timeStamp));
    lines.Add(u"SMPTIME="_s + Ext_TimeToStrHM(timeStamp));
    TRecordValueEnumerator values = record.GetEnumerator();
    while (values.MoveNext()) {
        const TRecordValueEnumItem value = values.Current();
        // Indices below the first parameter belong to fixed fields; the sample name, date and time
        // among them already have lines of their own above.
        if (value.FieldIndex < MesFld_FirstParameter)
            continue;
        const TWClass_FieldDef* fieldDef = MESPARAM_DATTYPE_FindFieldDefByIndex(value.FieldIndex);
        if (!fieldDef) {
            lines.Add(QString());
            continue;
        }
        QString line = fieldDef->Field_Name() + u'=' + value.Value;
        // Parameters of type N carry more parts, separated by equals signs: name, value, unit and,
        // if there is an extension, its MesSensib and MesMethod. In PB=12=mg=S=3 the value is 12,
        // S is MesSensib and 3 is MesMethod. EDIT_SetDefaultRecordText reads the parts by
        // position, so their order must not change.
        if (fieldDef->Field_Type() == u"N"_s) {
            line += u'=' + fieldDef->Field_Unit();
            if (value.ValueExt)
                line +=
                    u'=' + value.ValueExt->MesSensib() + u'=' + QString::number(value.ValueExt->MesMethod());
        }
        lines.Add(line);
    }
}

void TWClass_MeasurementDataType::EDIT_SetDefaultRecordText(TWClass_Record& record,
                                                            const TBorlexStringList& lines) const
{
    using namespace TWMeasurementDataTypeTextsDetail;
    record.SetValue(MesFld_SMPNAME, lines.Values(u"SMPNAME"_s));
    double date = 0.0;
    // A missing or unreadable date becomes 0, and the time stamp then consists of the time part
    // alone.
    if (!Ext_TryStrToDateTimeDMY(lines.Values(u"SMPDATE"_s), date))
        date = 0.0;
    EDIT_SetRecordTimeStamp(record, date + TimeOfText(lines.Values(u"SMPTIME"_s)));
    for (int i = 0; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        const qsizetype equal = line.indexOf(u'=');
        const QString name = equal < 0 ? QString() : line.left(equal);
        int32_t index = -1;
        const TWClass_FieldDef* fieldDef = FIELDDEFS_DATTYPE_FindFieldDef(name, index);
        // The index test keeps fixed fields such as SMPNAME, which is handled above, from being
        // written again as parameters.
        if (!fieldDef || index < MesFld_FirstParameter)
            continue;
        // For PB=12=mg=S=3 this gives the items 12, mg, S and 3. Item 0 is the value, item 1 the
        // unit, which is not read back; items 2 and 3 go to the extension.
        const QStringList items = line.mid(equal + 1).split(u'=');
        record.SetValue(index, items.value(0));
        // One or two items mean that the line holds no extension parts, so the record's extension
        // is not asked for.
        if (items.size() <= 2)
            continue;
        TMEMClass_MesValueExtension* extension = record.GetValueExtWrite(index);
        if (!extension)
            continue;
        extension->SetMesSensib(items.value(2).left(fieldDef->Field_Len()));
        bool ok = false;
        const int32_t method = items.value(3).left(MethodLength).toInt(&ok);
        // A missing item 3 reads as an empty string, fails the conversion and leaves the method as
        // it was.
        if (ok)
            extension->SetMesMethod(method);
    }
    // Set even when no parameter line matched, because the sample name and time stamp have been
    // written in any case.
    record.SetRecordState(trst_update);
}
