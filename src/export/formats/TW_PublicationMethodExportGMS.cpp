#include "export/formats/TW_PublicationMethodExportGMS.h"


#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportGMS, TWClass_PublicationMethod)

namespace TWPublicationMethodExportGMSDetail {

constexpr uint16_t GMSTextBoreholeName = 1360;
constexpr uint16_t GMSTextEndDepth = 5824;
constexpr uint16_t GMSTextLayerQueries = 4084;
constexpr uint16_t GMSTextNoLayerTable = 8384;
constexpr uint16_t GMSTextNothingToExport = 11402;
constexpr uint16_t GMSTextAnalysisError = 6037;
constexpr uint16_t GMSTextFileSaved = 1736;
constexpr uint16_t GMSTextImportGMS = 7540;
constexpr int GMSMessageError = 1;
constexpr int GMSMessageInformation = 2;
// The value of the row that closes an object in the GMS layout.
constexpr double GMSClosingValue = 99.0;

QString GMSNumber(double value)
{
    return Ext_FloatToStrDot(value);
}

} // namespace TWPublicationMethodExportGMSDetail

using namespace TWPublicationMethodExportGMSDetail;

void TWClass_PublicationMethodExportGMS::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseGMS);
    for (uint8_t ident : {PropLayerQuery, PropSVQuery, PropFileName, PropSchichtenVerzeichnis, PropUnitSystem})
        InitProperty<TW_PropertyString>(ident);
}

bool TWClass_PublicationMethodExportGMS::GetExecuteEnabled() const
{
    return !SVQuery().isEmpty() && !FileName().isEmpty() && !SchichtenVerzeichnis().isEmpty();
}

void TWClass_PublicationMethodExportGMS::GetLayerQueriesList(QStringList& list) const
{
    IBorlexLayerQueries::Current().GetLayerQueriesList(list);
}

void TWClass_PublicationMethodExportGMS::InitGLQ2(QStringList& list) const
{
    list.clear();
    if (LayerQuery().isEmpty())
        return;
    if (auto* query = dynamic_cast<TWClass_SVQ_LayerQuery*>(IBorlexLayerQueries::Current().LoadListedLayerQuery(LayerQuery())))
        query->GetOperations(TSVQ_Operation::wlqo_calculation, list, TSVQ_CalculationBasis::qlcb_MultiClassifications);
}

void TWClass_PublicationMethodExportGMS::InitSchichtenVerzeichnis(QStringList& list, bool& visible) const
{
    list.clear();
    visible = false;
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    if (!result || !physical || LayerQuery().isEmpty())
        return;
    const auto* layerQuery =
        dynamic_cast<const TWClass_SVQ_LayerQuery*>(IBorlexLayerQueries::Current().LoadListedLayerQuery(LayerQuery()));
    if (!layerQuery)
        return;
    TObjectDatabaseAccess access(*physical, Database);
    const TWClass_WQResultObjects* objects = result->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_WQResultObject* item = objects->Item(i);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, item->PRJID(), item->LocationID());
        if (object->ObjectDescriptor().compare(layerQuery->ObjectTypeDesc(), Qt::CaseInsensitive) != 0)
            continue;
        const TWClass_ObjectTypeDefinitions* definitions = object->ReadObjectTypeDefinitions();
        const QString descriptor = definitions ? definitions->GetLayerQueryTableDescriptor(object->ObjectDescriptor()) : QString();
        const TWClass_TableStructure* structure = definitions ? definitions->TableStructureByDescriptor(descriptor) : nullptr;
        if (structure && structure->Description()->Tab_Type() == 2) {
            if (!list.contains(descriptor, Qt::CaseInsensitive))
                list.append(descriptor);
            visible = false;
        } else if (definitions && object->TABLES_ReadStructure(uint16_t(19))) {
            for (const TWClass_TableStructure* table : definitions->AllStructures()) {
                const QString name = table->Description()->Tab_Desc();
                const TWClass_Table* data = object->TABLES_FindTable(name);
                if (data && data->RecordCount() > 0 && !list.contains(name, Qt::CaseInsensitive))
                    list.append(name);
            }
            visible = true;
        }
    }
}

void TWClass_PublicationMethodExportGMS::Execute()
{
    IBorlexLayerQueries& layerQueries = IBorlexLayerQueries::Current();
    auto* layerQuery = dynamic_cast<TWClass_SVQ_LayerQuery*>(layerQueries.LoadListedLayerQuery(LayerQuery()));
    const int32_t calculationID = Ext_BracketInt(SVQuery(), u'[', u']');
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    const TWClass_SVQ_Calculation* calculation =
        layerQuery && calculationID >= 0 && calculationID <= 65535 ? layerQuery->FindCalculation(uint16_t(calculationID))
                                                                   : nullptr;
    if (!result || !physical || !calculation) {
        // Nothing to write: said, never a run that ends without a file and without a word.
        MessageBoxText(LocalizedString(GMSTextNothingToExport), LocalizedString(GMSTextAnalysisError),
                       GMSMessageError);
        return;
    }
    if (SchichtenVerzeichnis().isEmpty()) {
        MessageBoxText(LocalizedString(GMSTextNoLayerTable), LocalizedString(GMSTextAnalysisError), GMSMessageError);
        return;
    }
    const TWClass_WQResultObjects* objects = result->Objects();
    const int32_t count = int32_t(objects->Count());
    TProgressActionScope progress(GMSTextLayerQueries, count, true);

    // The target: name, coordinates, elevation (and the end depth), then one column per
    // classification.
    auto target = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *target->TableStructure()->FieldDefs();
    fields.AddField(LocalizedString(GMSTextBoreholeName), u"C"_s, 0, 255);
    for (const QString& name : {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s})
        fields.AddField(name, u"N"_s, 5, 15);
    if (!UseGMS())
        fields.AddField(LocalizedString(GMSTextEndDepth), u"N"_s, 5, 15);
    const qsizetype firstColumn = fields.Count();
    const TWClass_IDList* ids = calculation->MultiClassification();
    for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
        const int32_t id = ids->GetID(i);
        const TWClass_SVQ_Operation* classification =
            id >= 0 && id <= 65535 ? layerQuery->FindClassification(uint16_t(id)) : nullptr;
        fields.AddField(classification ? classification->OperationName() : QString::number(id), u"C"_s, 0, 255);
    }
    fields.SetFieldCnt();

    ForEachResultObject(*Database, result, [&](const TWClass_WQResultObject& item, TWClass_BorlexObject& object) {
        if (object.ObjectDescriptor().compare(layerQuery->ObjectTypeDesc(), Qt::CaseInsensitive) != 0)
            return;
        const TWClass_Table* layers = object.TABLES_FindTable(SchichtenVerzeichnis());
        if (!layers)
            return;
        const double elevation = Ext_StrToFloatOrZero(object.GENDATA_GetFieldContent(u"ZCOORDB"_s));
        const QString x = object.GENDATA_GetFieldContent(u"XCOORD"_s);
        const QString y = object.GENDATA_GetFieldContent(u"YCOORD"_s);
        // The rows of this object start after those of the objects before it.
        const int32_t firstRow = target->RecordCount();
        for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
            const int32_t id = ids->GetID(i);
            if (id < 0 || id > 65535 || !layerQuery->FindClassification(uint16_t(id)))
                continue;
            std::unique_ptr<TWClass_Table> classes = TPJO_Database::CreateTableFromSystemStr(u"WLQLAYER"_s);
            if (!layerQueries.SVQ_CalcOperationLayer(layerQuery, object, *layers, uint16_t(id), item.PRJID(), *classes) ||
                classes->RecordCount() == 0)
                continue;
            const int32_t rows = classes->RecordCount();
            for (int32_t j = 0; j < rows + (UseGMS() ? 1 : 0); ++j) {
                const TWClass_Record* classified = j < rows ? classes->GetRecord(j) : nullptr;
                const QString depthTo = classified ? classified->GetValue(u"DEPTHTO"_s) : QString();
                const double top =
                    j == 0 ? elevation
                           : elevation - Ext_StrToFloatOrZero(classes->GetRecord(j - 1)->GetValue(u"DEPTHTO"_s));
                const QString value = classified ? classified->GetValue(u"RES_VALUE"_s) : GMSNumber(GMSClosingValue);
                TWClass_Record* row = nullptr;
                // The first classification with rows makes the object's rows, so that the later
                // ones keep their values when an earlier one found nothing.
                if (firstRow + j >= target->RecordCount()) {
                    row = target->AppendRecord();
                    row->SetValue(1, x);
                    row->SetValue(2, y);
                    if (UseGMS()) {
                        row->SetValue(0, MakeValidFileName(item.VisName()));
                        row->SetValue(3, GMSNumber(top));
                    } else {
                        row->SetValue(0, item.VisName());
                        row->SetValue(3, GMSNumber(elevation));
                        row->SetValue(4, depthTo);
                    }
                } else {
                    row = target->GetRecord(firstRow + j);
                }
                // A value 0 leaves its cell empty.
                if (row && Ext_StrToFloatOrZero(value) != 0.0)
                    row->SetValue(firstColumn + i, value);
            }
        }
    });

    QStringList lines;
    target->CreateASCII(lines, u',', TWClass_Table::meh_Shortname, QString());
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    TSafeFileWriter::WriteFile(FileName(), Ext_TextToAnsi(text, 0));
    MessageBoxText(LocalizedStringFmt(GMSTextFileSaved, {TWVariant(FileName())}), LocalizedString(GMSTextImportGMS),
                   GMSMessageInformation);
}
