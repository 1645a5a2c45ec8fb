#include "export/formats/TW_PublicationMethodExportSHP.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"

#include <QFileInfo>

#include <map>
#include <set>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportSHP, TWClass_PublicationMethod)

namespace TWPublicationMethodExportSHPDetail {

constexpr int32_t FormatShapefile = 1152;
constexpr int32_t FormatGeoJSON = 1156;
constexpr uint16_t TextNoAbsolutePath = 11862;
constexpr uint16_t TextNoFileName = 11863;
constexpr uint16_t TextNoCrossSectionGraphics = 8559;

// The publication node as the map's query layer asks it: its caption, database and query.
class TPublicationQueryNode : public TWQ_CommandNode
{
public:
    explicit TPublicationQueryNode(IBorlexPublicationNode& node) : FNode(node) {}
    QString Caption() const override { return FNode.Caption(); }
    TWClass_Database* Database() const override { return FNode.Database(); }
    TWClass_WQQuery* Query() override { return FNode.ExecutedQuery(); }

private:
    IBorlexPublicationNode& FNode;
};

// The field whose name after the last "." is the name, ignoring case; -1 when none.
qsizetype FieldByShortName(const TW_GisLayerVector& layer, const QString& name)
{
    for (qsizetype i = 0; i < layer.FieldCount(); ++i) {
        const TGisField& field = layer.Field(i);
        if (!field.Deleted &&
            field.Name.mid(field.Name.lastIndexOf(u'.') + 1).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The system the sections of the graphic document are drawn in: that of its master section when
// its objects are placed by an EPSG code; 0 when it names none or cannot be read.
uint32_t SectionSystem(TWClass_Database& database, TWClass_DocumentItem& document)
{
    try {
        database.DOCUMENTS_ADCPrepare(document, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException) |
                                                    TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc);
    } catch (const EBorlexError&) {
        // The layer reports the document it cannot read.
        return 0;
    }
    const auto* content = std::get_if<std::unique_ptr<TW_Borlex>>(&document.ADC_PRDATA);
    const auto* graphic = content ? dynamic_cast<const TWClass_Graphic*>(content->get()) : nullptr;
    const auto* section = graphic ? dynamic_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
    const TWClass_SectionParams* params = section ? section->SectionParams() : nullptr;
    return params && params->CoordinateHandlingMode() == TCoordinateHandlingMode::chm_UseEPSG ? params->EPSG() : 0;
}

} // namespace TWPublicationMethodExportSHPDetail

using namespace TWPublicationMethodExportSHPDetail;

TWClass_PublicationMethodExportSHP::TWClass_PublicationMethodExportSHP() = default;
TWClass_PublicationMethodExportSHP::~TWClass_PublicationMethodExportSHP() = default;

void TWClass_PublicationMethodExportSHP::InitMethod()
{
    using TKind = IBorlexPublicationNode::TKind;
    FProduceMode = prod_Undefined;
    if (!WOMClass)
        return;
    const TKind kind = WOMClass->Kind();
    ADCIDs.clear();
    if (kind == TKind::ObjectQuery || kind == TKind::MesQuery) {
        FProduceMode = prod_Points;
    } else if (kind == TKind::Documents || kind == TKind::DocumentElement) {
        FProduceMode = prod_Lines;
        WOMClass->GetADCIds(ADCIDs, true);
    }
}

void TWClass_PublicationMethodExportSHP::PrepareMap()
{
    FBorlexMap = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    FBorlexMap->SetCurrentDB(WOMClass->Database() ? WOMClass->Database() : Database);
    // The layer keeps the system of its objects: the map gets none of its own.
    FBorlexMap->MapSettings()->SetEPSGCode(0);
}

void TWClass_PublicationMethodExportSHP::BuildPointLayer()
{
    PrepareMap();
    // The layer's features live in a viewer; the property frame shows this one as its preview.
    FViewer = std::make_unique<TW_GisViewer>();
    FBorlexMap->LoadMapSettings(FViewer.get(), UseCompleteLoading);
    TPublicationQueryNode node(*WOMClass);
    ResultLayer = FBorlexMap->PrepareBorlexQueryLayerFromWOMNode(node);
}

void TWClass_PublicationMethodExportSHP::BuildLineLayer()
{
    PrepareMap();
    TWClass_Database* database = FBorlexMap->Database();
    std::vector<std::unique_ptr<TWClass_DocumentItem>> graphics;
    std::set<uint32_t> systems;
    for (const QString& text : ADCIDs) {
        bool number = false;
        const int32_t id = text.trimmed().toInt(&number);
        if (!number || !database)
            continue;
        std::unique_ptr<TWClass_DocumentItem> document = database->DOCUMENTS_ReadDocumentItem(id);
        if (!document || document->ADC_TYPE().compare(u"WGF"_s, Qt::CaseInsensitive) != 0)
            continue;
        systems.insert(SectionSystem(*database, *document));
        graphics.push_back(std::move(document));
    }
    if (graphics.empty())
        throw EBorlexError::CreateRes(TextNoCrossSectionGraphics);
    // Lines drawn in one system are written in it; of several systems (or none named) the file
    // says none rather than a wrong one.
    if (systems.size() == 1 && *systems.begin() != 0) {
        FBorlexMap->MapSettings()->SetEPSGCode(*systems.begin());
        FBorlexMap->MapSettings()->SetUseMasterEPSG(true);
    }
    FViewer = std::make_unique<TW_GisViewer>();
    FBorlexMap->LoadMapSettings(FViewer.get(), UseCompleteLoading);
    std::vector<const TWClass_DocumentItem*> documents;
    for (const std::unique_ptr<TWClass_DocumentItem>& document : graphics)
        documents.push_back(document.get());
    ResultLayer = FBorlexMap->PrepareCrossSectionFromMultiDoc(documents);
}

TW_GisLayerVector* TWClass_PublicationMethodExportSHP::ExportLayer()
{
    if (!ResultLayer)
        return nullptr;
    // A query the layer cannot run, or a graphic it cannot read, is the user's to see, not an
    // empty file.
    if (ResultLayer->HasLoadErrors())
        throw EBorlexError::CreateStr(ResultLayer->ErrorText());
    return ResultLayer->AsVectorLayer();
}

void TWClass_PublicationMethodExportSHP::CreateLayer()
{
    ResultLayer = nullptr;
    if (FProduceMode == prod_Undefined || !WOMClass)
        return;
    if (FProduceMode == prod_Lines) {
        BuildLineLayer();
        return;
    }
    BuildPointLayer();
    TW_GisLayerVector* layer = ExportLayer();
    if (!layer)
        return;
    // The file takes the system the objects are stored in; objects of several systems are
    // converted into the most frequent one.
    const qsizetype epsgField = FieldByShortName(*layer, u"EPSG"_s);
    if (!layer->CRS().IsSet() && epsgField >= 0) {
        std::map<int32_t, qsizetype> counts;
        for (qsizetype s = 0; s < layer->ShapeCount(); ++s)
            if (const int32_t code = layer->ValueText(*layer->Shape(s), epsgField).trimmed().toInt();
                code > 0)
                ++counts[code];
        int32_t common = 0;
        qsizetype most = 0;
        for (const auto& [code, count] : counts)
            if (count > most) {
                common = code;
                most = count;
            }
        if (counts.size() == 1) {
            layer->SetCRS(TW_GisCRS::FromEPSG(common));
        } else if (counts.size() > 1) {
            // The loaded points are converted where they are: the query runs once.
            TEGISFormatConverter converter;
            for (qsizetype s = 0; s < layer->ShapeCount(); ++s) {
                TW_GisShape& shape = *layer->Shape(s);
                const int32_t code = layer->ValueText(shape, epsgField).trimmed().toInt();
                if (code <= 0 || code == common)
                    continue;
                std::vector<std::vector<TGisPoint3D>> parts = shape.Parts();
                for (std::vector<TGisPoint3D>& part : parts)
                    for (TGisPoint3D& point : part) {
                        double x = point.X;
                        double y = point.Y;
                        converter.CoordConvert2D(code, common, point.X, point.Y, x, y);
                        point.X = x;
                        point.Y = y;
                    }
                shape.SetParts(std::move(parts));
            }
            layer->SetCRS(TW_GisCRS::FromEPSG(common));
            layer->ShapesChanged();
        }
    }
    // An object without coordinates (both empty or 0, as everywhere in the program) has no place on
    // a map; it is left out instead of written at 0, 0, without a notice.
    const qsizetype xField = FieldByShortName(*layer, u"XCOORD"_s);
    const qsizetype yField = FieldByShortName(*layer, u"YCOORD"_s);
    if (xField < 0 || yField < 0)
        return;
    std::vector<int64_t> without;
    for (qsizetype s = 0; s < layer->ShapeCount(); ++s) {
        const TW_GisShape& shape = *layer->Shape(s);
        if (Ext_StrToFloatOrZero(layer->ValueText(shape, xField)) != 0.0 ||
            Ext_StrToFloatOrZero(layer->ValueText(shape, yField)) != 0.0)
            continue;
        without.push_back(shape.Uid());
    }
    for (const int64_t uid : without)
        layer->DeleteShape(uid);
    layer->ShapesChanged();
}

void TWClass_PublicationMethodExportSHP::Execute()
{
    ExportOK = false;
    ExportFileName.clear();
    QString fileName;
    int32_t format = FormatShapefile;
    // A refused name runs no query.
    if (InCOMMode()) {
        fileName = Ext_ValueOfName(COMParams().split(u'\n'), u"FileName"_s).trimmed();
        format = FormatGeoJSON;
        if (fileName.isEmpty())
            throw EBorlexError::CreateRes(TextNoFileName);
        // The name comes from outside the program: only a complete path is written to, never one
        // taken relative to wherever the program happens to run.
        if (!QFileInfo(fileName).isAbsolute())
            throw EBorlexError::CreateResFmt(TextNoAbsolutePath, {TWVariant::FromString(fileName)});
    }
    if (!ResultLayer)
        CreateLayer();
    TW_GisLayerVector* layer = ExportLayer();
    if (!layer)
        return;
    TruncateGISFieldNames(*layer);
    ExportOK = ConvertGISLayer(*layer, format, fileName, layer->CRS().EPSG());
    if (ExportOK)
        ExportFileName = fileName;
}
