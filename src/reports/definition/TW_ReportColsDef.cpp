/*
 * Holds the settings that decide how a table report gets its columns, and turns a field list into
 * columns on request. The definition type picks what the settings tree shows below this node: the
 * automatic options or the column collection of the report. CreateColumnsFromFields reads the
 * automatic options and rebuilds the collection it is handed. It does not look at the definition
 * type, so that decision lies with the caller.
 */
#include "reports/definition/TW_ReportColsDef.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsAutoDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportColsDef, TW_Borlex)

void TWClass_ReportColsDef::InitProperties()
{
    TW_Borlex::InitProperties();
    // The width is in tenths of a millimetre, so 1000 is 100 mm. Whether it applies is a separate
    // switch, which gets no default here.
    if (InitProperty<TW_PropertyInt32>(PropReportWidthFixed))
        SetReportWidthFixed(1000);
    InitProperty<TW_PropertyByte>(PropUseReportWidthFixed);
    if (InitProperty<TW_PropertyByte>(PropReportHorizontalAlign))
        SetReportHorizontalAlign(TReportHorizontalAlign::rha_Left);
    if (InitProperty<TW_PropertyByte>(PropReportVerticalAlign))
        SetReportVerticalAlign(TReportVerticalAlign::rva_Top);
    if (InitProperty<TW_PropertyByte>(PropColumDefinitionType))
        SetColumDefinitionType(TReportColumDefinitionType::rcdft_Manually);
    InitBorlexClass<TWClass_ReportColsAutoDef>(PropReportColsAutoDef);
}

void TWClass_ReportColsDef::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(8885);
}

QString TWClass_ReportColsDef::GetUserClassName() const
{
    return LocalizedString(3224);
}

void TWClass_ReportColsDef::TreeViewUI_CreateChildNodes()
{
    if (ColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource) {
        TreeViewUI_AddChildClass(ReportColsAutoDef());
        return;
    }
    // The columns belong to the enclosing report, not to this object, so without a report above it
    // the node adds no child.
    if (const auto* report = static_cast<TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass())))
        TreeViewUI_AddChildClass(report->ReportCols());
}

TWClass_ReportColsAutoDef* TWClass_ReportColsDef::ReportColsAutoDef() const
{
    return ChildAs<TWClass_ReportColsAutoDef>(PropReportColsAutoDef);
}

void TWClass_ReportColsDef::CreateColumnsFromFields(TWClass_ReportCols& columns, const TWClass_FieldDefs& fields) const
{
    const TWClass_ReportColsAutoDef* options = ReportColsAutoDef();
    // The old columns go before the first field is read, so a list with nothing but blobs adds no
    // column afterwards.
    columns.FreeAll();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const TWClass_FieldDef* field = fields.FieldDef(i);
        if (!field || field->FieldTypeType() == brlxft_Blob)
            continue;
        QString suffix;
        // Text fields and types without a case keep cell format 0; the latter also get an empty
        // suffix.
        uint8_t format = 0;
        switch (field->FieldTypeType()) {
        case brlxft_Date:
            suffix = options->DateFormat();
            format = 4;
            break;
        case brlxft_TimeStamp:
            suffix = options->DateTimeFormat();
            format = 8;
            break;
        case brlxft_Small:
        case brlxft_Long:
        case brlxft_Double:
            suffix = options->NumericFormat();
            format = 2;
            break;
        case brlxft_Text:
            suffix = options->StringFormat();
            break;
        default:
            break;
        }
        QString name = field->Field_Name();
        name.replace(u':', u'.');
        // Keeps everything after the first dot: "T:NAME" has become "T.NAME" and ends as "NAME",
        // while "A.B.C" ends as "B.C". The test for a dot is needed because section would return
        // an empty string for a name without one.
        if (options->RemoveTableNames() && name.contains(u'.'))
            name = name.section(u'.', 1);
        TWClass_ReportCol* column = columns.AddColumn();
        // The column takes ownership of the copy, so renaming it in the next step leaves the
        // caller's field untouched.
        column->AutoColField.reset(static_cast<TWClass_FieldDef*>(field->CreateCopy().release()));
        column->AutoColField->SetField_Name(name);
        // The macro uses the original field name, not the shortened one, so the "prefix:field"
        // form survives: "T:NAME" without a suffix gives "$T:NAME$".
        column->TextParams()->SetText(u'$' + field->Field_Name() + suffix + u'$');
        column->TextParams()->SetIgnoreDBBackSlash(true);
        TWClass_ReportColParams* params = column->ColParams();
        params->SetCellTextFormat(format);
        params->SetColWide(100);
        params->SetColumnTitle(options->AutoDefHeaderType() == TReportColsAutoDefHeaderType::rpcadh_Long
                                   ? field->Field_Long()
                                   : name);
    }
}
