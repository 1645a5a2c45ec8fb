#include "export/formats/TW_MesExportOptions.h"

#include "foundation/util/Ext_FileNames.h"
#include "foundation/model/TW_Property.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ExportOptions_Excel, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ExportOptions_Access, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ExportOptions_CSV, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ExportOptions_GMS, TW_Borlex)

void TWClass_ExportOptions_Excel::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropOutFileName);
    if (InitProperty<TW_PropertyByte>(PropHeaderType))
        SetHeaderType(TWClass_Table::meh_Shortname);
    InitProperty<TW_PropertyByte>(PropMesPointWorkSheets);
    if (InitProperty<TW_PropertyByte>(PropStartExcel))
        SetStartExcel(true);
}

void TWClass_ExportOptions_Access::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropOutFileName);
    InitProperty<TW_PropertyString>(PropTablename);
}

void TWClass_ExportOptions_CSV::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropOutFileName);
    if (InitProperty<TW_PropertyByte>(PropHeaderType))
        SetHeaderType(TWClass_Table::meh_Shortname);
}

void TWClass_ExportOptions_GMS::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropOutFileName);
}

namespace TWMesExportOptionsDetail {

// Numbers with "." and at most 12 significant digits, trailing zeros dropped.
QString GMSNumber(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? QString::number(number, 'g', 12) : QString();
}

} // namespace TWMesExportOptionsDetail

void TWClass_ExportOptions_GMS::GMSExportCSV(const TWClass_Table& source, const QStringList& parameters,
                                             TWClass_Table& target)
{
    using namespace TWMesExportOptionsDetail;
    const TWClass_FieldDefs* fields = source.TableStructure()->FieldDefs();
    if (!fields)
        return;
    const qsizetype longName = fields->FindFieldIndex(u"LONGNAME"_s);
    const qsizetype x = fields->FindFieldIndex(u"XCOORD"_s);
    const qsizetype y = fields->FindFieldIndex(u"YCOORD"_s);
    const qsizetype ground = fields->FindFieldIndex(u"ZCOORDB"_s);
    const qsizetype top = fields->FindFieldIndex(u"INVZBEG"_s);
    const qsizetype bottom = fields->FindFieldIndex(u"INVZEND"_s);
    QList<qsizetype> parameterFields;
    for (const QString& parameter : parameters)
        parameterFields.append(fields->FindFieldIndex(parameter));
    const auto value = [](const TWClass_Record& record, qsizetype index) {
        return index >= 0 ? record.GetValue(index) : QString();
    };
    const auto append = [&](const QString& name, const TWClass_Record& record, qsizetype z, bool withValues) {
        TWClass_Record* row = target.AppendRecord();
        row->SetValue(0, name);
        row->SetValue(1, GMSNumber(value(record, x)));
        row->SetValue(2, GMSNumber(value(record, y)));
        row->SetValue(3, GMSNumber(value(record, z)));
        for (qsizetype p = 0; p < parameterFields.size(); ++p)
            row->SetValue(4 + p, withValues ? GMSNumber(value(record, parameterFields[p])) : u"0"_s);
    };
    for (int32_t r = 0; r < source.RecordCount(); ++r) {
        const TWClass_Record& record = *source.GetRecord(r);
        bool hasValue = false;
        for (qsizetype field : parameterFields)
            hasValue = hasValue || !value(record, field).trimmed().isEmpty();
        if (!hasValue)
            continue;
        const QString name = MakeValidFileName(value(record, longName));
        if (!target.FindRecordByString(name, target.TableStructure()->FieldDefs()->GetFieldName(0)))
            append(name, record, ground, false);
        append(name, record, top, true);
        append(name, record, bottom, false);
    }
}
