#include "export/formats/TMesExportFrameController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/formats/TW_MesExportOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

namespace TMesExportFrameControllerDetail {

constexpr uint16_t TextWithout = 3721;
constexpr uint16_t TextShortFieldName = 6312;
constexpr uint16_t TextLongFieldName = 6301;
constexpr uint16_t TextWithUnits = 5290;
constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextExportCompleted = 7321;
constexpr uint16_t TextDataSetsExported = 6266;

TWClass_Table::TMESExportHeaderType HeaderOfIndex(int index)
{
    if (index < TWClass_Table::meh_None || index > TWClass_Table::meh_LongWithUnit)
        return TWClass_Table::meh_Shortname;
    return static_cast<TWClass_Table::TMESExportHeaderType>(index);
}

} // namespace TMesExportFrameControllerDetail

TMesExportFrameController::TMesExportFrameController(TWClass_PublicationMethodExportMES& method)
    : FMethod(method)
{
}

TMesExportFrameController::~TMesExportFrameController() = default;

QString TMesExportFrameController::DescriptorOfItem(const QString& itemText)
{
    const qsizetype open = itemText.lastIndexOf(u'[');
    const qsizetype close = itemText.lastIndexOf(u']');
    if (open < 0 || close < open)
        return itemText.trimmed();
    return itemText.mid(open + 1, close - open - 1);
}

int TMesExportFrameController::IndexOfDescriptor(const QStringList& items, const QString& descriptor)
{
    if (descriptor.isEmpty())
        return -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (DescriptorOfItem(items[i]).compare(descriptor, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QStringList TMesExportFrameController::HeaderKinds()
{
    using namespace TMesExportFrameControllerDetail;
    const QString shortName = LocalizedStringUpperFirst(TextShortFieldName);
    const QString longName = LocalizedStringUpperFirst(TextLongFieldName);
    const QString units = u" - "_s + LocalizedString(TextWithUnits);
    return {LocalizedString(TextWithout), shortName, shortName + units, longName, longName + units};
}

void TMesExportFrameController::DataTypeChosen(const QString& itemText)
{
    if (FMethod.OutputFormat() == meff_GMS)
        FMethod.SetOutputFormat(meff_Excel);
    FMethod.SetDataTypeDescriptor(DescriptorOfItem(itemText));
    if (TWClass_MeasurementDataType* selection = FMethod.ParameterSelection())
        selection->SetDescriptor(QString());
}

void TMesExportFrameController::FormatChosen(TMESExportFileFormat format)
{
    FMethod.SetOutputFormat(format);
    if (format == meff_GMS) {
        FMethod.SetExportIdFields(true);
        FMethod.SetExportObjectFields(true);
    }
}

void TMesExportFrameController::ExcelHeaderChosen(int index)
{
    FMethod.ExportOptions_Excel()->SetHeaderType(TMesExportFrameControllerDetail::HeaderOfIndex(index));
}

void TMesExportFrameController::CSVHeaderChosen(int index)
{
    FMethod.ExportOptions_CSV()->SetHeaderType(TMesExportFrameControllerDetail::HeaderOfIndex(index));
}

QString TMesExportFrameController::DatabaseChoiceValue() const
{
    const TWClass_ExportOptions_Access* access = FMethod.ExportOptions_Access();
    return access->OutFileName() + u'|' + access->Tablename();
}

void TMesExportFrameController::DatabaseChosen(const QString& value)
{
    const qsizetype bar = value.indexOf(u'|');
    TWClass_ExportOptions_Access* access = FMethod.ExportOptions_Access();
    access->SetOutFileName(bar < 0 ? value : value.left(bar));
    access->SetTablename(bar < 0 ? QString() : value.mid(bar + 1));
}

QString TMesExportFrameController::TableLabel() const
{
    return LocalizedStringColon(TMesExportFrameControllerDetail::TextTable) + u' ' +
           FMethod.ExportOptions_Access()->Tablename();
}

bool TMesExportFrameController::BeginParameterChoice()
{
    FPreviousSelection.reset();
    FParameterCaption.clear();
    const TPJO_Database* physical = FMethod.Database ? FMethod.Database->WDODatabase() : nullptr;
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(FMethod.DataTypeDescriptor()) : nullptr;
    TWClass_MeasurementDataType* selection = FMethod.ParameterSelection();
    if (!dataType || !selection)
        return false;
    if (!selection->Descriptor().isEmpty() &&
        selection->Descriptor().compare(dataType->Descriptor(), Qt::CaseInsensitive) == 0) {
        FPreviousSelection = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
        FPreviousSelection->AssignClass(selection);
    }
    selection->AssignClass(dataType);
    FParameterCaption = dataType->DisplayNameCLDefault();
    return true;
}

void TMesExportFrameController::ParameterChoiceCancelled()
{
    TWClass_MeasurementDataType* selection = FMethod.ParameterSelection();
    if (!selection)
        return;
    if (FPreviousSelection)
        selection->AssignClass(FPreviousSelection.get());
    else
        selection->SetDescriptor(QString());
    FPreviousSelection.reset();
}

QString TMesExportFrameController::AfterRunMessage(bool cancelled) const
{
    using namespace TMesExportFrameControllerDetail;
    if (cancelled || (FMethod.OutputFormat() == meff_Excel && FMethod.ExportOptions_Excel()->StartExcel()))
        return QString();
    return LocalizedString(TextExportCompleted) + u' ' +
           LocalizedStringFmt(TextDataSetsExported, {TWVariant(QString::number(FMethod.ExportCount()))});
}
