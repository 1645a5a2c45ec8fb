/*
 * Turns a document id or a parameter text into an opened map layer. DoBuildLayer rejects types it
 * cannot build, has PrepareDocumentFile put the file into FFileName if the type needs one, and
 * then opens the layer on the calling thread or passes the work to the map. Both ways hand the
 * result to TakeOpenedLayer, the threaded one by way of TakeLoadedLayer. Load failures are
 * collected in ErrorStack, the general message before the reasons, and DoLayerLoaded follows.
 * Other methods carry the document id across map versions and link changes, and track the ids of
 * selected shapes.
 */
#include "gis/map/TW_VEZO_LayerADC.h"

#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_SpecialParams.h"

#include "database/model/TW_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_LayerADC, TWClass_VEZO_LayerElementarVector)

namespace TWVEZOLayerADCDetail {

// Texts of the layers that cannot be opened here.
constexpr uint16_t TextUnknownLayerType = 11180;
constexpr uint16_t TextAccessTableNotRead = 11182;
constexpr uint16_t TextRasterNotReadable = 11183;

// The service address a URL document holds: the "URL=" line of an internet shortcut, else its
// first line that is not empty.
QString AddressOfURLDocument(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(u'\n');
    // All lines are searched for the key before the first line is used, since a shortcut file
    // usually starts with a section header. A line "  url=abc " gives "abc": it is trimmed,
    // matched ignoring case, and mid(4) drops the key.
    for (const QString& line : lines)
        if (line.trimmed().startsWith(u"URL="_s, Qt::CaseInsensitive))
            return line.trimmed().mid(4).trimmed();
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return {};
}

std::unique_ptr<TW_GisLayer> OpenWebLayer(const QString& fileName, const QString& displayName, const QString& params,
                                          TEGISLayerType type, TGisServiceChecks* checks)
{
    if (type == lt_TMS)
        return TW_GisLayerWeb::CreateTiles(displayName, params);
    std::unique_ptr<TW_GisLayerWeb> layer;
    // Without a document, address, layer, format and EPSG code come from named parameters. With
    // one, the file gives the address and the whole parameter text is passed as the layer.
    if (fileName.isEmpty())
        layer = TW_GisLayerWeb::CreateWMS(displayName, VEZOParamValue(params, u"Path"_s), VEZOParamValue(params, u"Layer"_s),
                                          VEZOParamValue(params, u"Format"_s),
                                          VEZOParamValue(params, u"EPSG"_s).toInt());
    else
        layer = TW_GisLayerWeb::CreateWMS(displayName, AddressOfURLDocument(fileName), params.trimmed(), QString(), 0);
    // Opening asks the server, as the loader does on its thread, so an unreachable server fails
    // as its layer; the layers of one server in one pass share its answer.
    layer->CheckService(checks);
    return layer;
}

} // namespace TWVEZOLayerADCDetail

void TWClass_VEZO_LayerADC::InitProperties()
{
    TWClass_VEZO_LayerElementarVector::InitProperties();
    InitProperty<TW_PropertyWord16>(PropOldADCID);
    InitBorlexClass<TWClass_VEZO_SpecialParams>(PropSpecialParams);
    InitProperty<TW_PropertyWord32>(PropEPSGCode);
    InitProperty<TW_PropertyWord32>(PropADCID);
}

void TWClass_VEZO_LayerADC::InitRuntimeFields()
{
    TWClass_VEZO_LayerElementarVector::InitRuntimeFields();
    FFileName.clear();
}

void TWClass_VEZO_LayerADC::CheckPropertyValues()
{
    TWClass_VEZO_LayerElementarVector::CheckPropertyValues();
    // Older maps hold the id in the 16-bit property, so it is copied to the one ADC_ID reads; the
    // rest of the class then needs only ADC_ID.
    const TWClass_VEZO_Map* map = ParentMap();
    if (map && map->InternalVersion() < TWClass_VEZO_Map::CurrentMajorVersion)
        SetADC_ID(OldADCID());
}

void TWClass_VEZO_LayerADC::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    const auto* info = dynamic_cast<const TWClass_DocumentLinksChangeInfo*>(&changeInfo);
    const TWClass_StringList* map = info ? info->ADCIDMap() : nullptr;
    if (!map)
        return;
    // If the text found is no integer, the current id is kept. With id 17 and the text " 42" under
    // the key "17", the layer then refers to document 42.
    bool ok = false;
    const int32_t newID = map->GetValue(QString::number(ADC_ID())).trimmed().toInt(&ok);
    if (ok)
        SetADC_ID(newID);
}

TWClass_VEZO_SpecialParams* TWClass_VEZO_LayerADC::SpecialParams() const
{
    return ChildAs<TWClass_VEZO_SpecialParams>(PropSpecialParams);
}

QString TWClass_VEZO_LayerADC::SpecialParamString() const
{
    return SpecialParams() ? SpecialParams()->ParamString() : QString();
}

void TWClass_VEZO_LayerADC::SetSpecialParamString(const QString& text)
{
    if (SpecialParams())
        SpecialParams()->SetParamString(text);
}

// Without a file name, Path "srv" and Format "image/png" give "srv?", a carriage return and
// "FORMAT=image/png"; without a format the path is returned as it is.
QString TWClass_VEZO_LayerADC::WMSPath(const QString& fileName, const QString& params)
{
    QString path = fileName.isEmpty() ? VEZOParamValue(params, u"Path"_s) : fileName;
    const QString format = VEZOParamValue(params, u"Format"_s);
    if (!format.isEmpty())
        path += u"?\rFORMAT="_s + format;
    return path;
}

// Ends the build: DoLayerLoaded is called here, so the caller must return afterwards and not call
// it again.
void TWClass_VEZO_LayerADC::ReportFailure(const QStringList& reason)
{
    ErrorStack().append(MsgLoadError());
    ErrorStack().append(reason);
    DoLayerLoaded(this);
}

bool TWClass_VEZO_LayerADC::PrepareDocumentFile()
{
    FFileName.clear();
    ErrorStack().clear();
    TWClass_VEZO_Map* map = ParentMap();
    if (!map)
        return true;
    // 65535 is the largest id the 16-bit property can hold, so a map still at an older version
    // cannot refer to a larger one.
    if (map->InternalVersion() < TWClass_VEZO_Map::CurrentMajorVersion && ADC_ID() > 65535)
        throw EBorlexError::CreateResFmt(5069, {QString::number(map->InternalVersion()),
                                                QString::number(TWClass_VEZO_Map::CurrentMajorVersion)});
    TWClass_Database* database = map->Database();
    if (!database)
        throw EBorlexError::CreateStr(u"internal Error: 5253/300312"_s);
    std::unique_ptr<TWClass_DocumentItem> item;
    try {
        item = database->DOCUMENTS_ReadDocumentItem(ADC_ID());
    } catch (const std::exception&) {
        // A read that throws is treated like a document that was not found; both end in the
        // message below.
        item.reset();
    }
    if (!item) {
        ReportFailure({LocalizedStringFmt(2132, {TWVariant::FromInt32(ADC_ID())})});
        return false;
    }
    try {
        FFileName = database->DOCUMENTS_ADCPrepareOLE(*item, true);
    } catch (const EBorlexError& e) {
        ReportFailure(e.Errors());
        return false;
    } catch (const std::exception& e) {
        ReportFailure({QString::fromUtf8(e.what())});
        return false;
    }
    return true;
}

void TWClass_VEZO_LayerADC::DoBuildLayer(TVEZOLoadMode /*mode*/)
{
    using namespace TWVEZOLayerADCDetail;
    ErrorStack().clear();
    // The raw byte is read so that a value above lt_PNG can be detected and shown in the message
    // as a number.
    const uint8_t stored = LayerBasic() ? LayerBasic()->GetPVByte(TWClass_VEZO_LayerBasic::PropLayerType) : 0;
    // Every layer reports, also one this class cannot build, so that a load pass always ends.
    if (stored > lt_PNG || LayerType() == lt_BorlexQuery || LayerType() == lt_BorlexWGF) {
        ReportFailure({LocalizedStringFmt(TextUnknownLayerType, {TWVariant::FromInt32(stored)})});
        return;
    }
    const TEGISLayerType type = LayerType();
    // A WMS layer needs a document only if it has an id; with id 0 its address comes from the
    // parameters.
    const bool needsDocument = IsFileLayerType(type) || (type == lt_WMS && ADC_ID() != 0);
    if (needsDocument && !PrepareDocumentFile())
        return;
    const QString params = SpecialParamString();
    TWClass_VEZO_Map* map = ParentMap();
    // Nothing is reported on the threaded path, because TakeLoadedLayer does that at the end of
    // the load. Without a map the layer is opened on the calling thread, even if threaded loading
    // is set.
    if (LoadType == UseThreadLoading && map) {
        map->StartLayerLoad(*this, FFileName, params);
        return;
    }
    try {
        TakeOpenedLayer(
            OpenVEZOLayerADC(FFileName, DisplayName(), params, type, map ? &map->ServiceChecks() : nullptr));
    } catch (const EBorlexError& e) {
        // ReportFailure would be wrong here: it calls DoLayerLoaded itself, and the call after the
        // handlers would then be a second one.
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(e.Errors());
    } catch (const std::exception& e) {
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(QString::fromUtf8(e.what()));
    }
    DoLayerLoaded(this);
}

void TWClass_VEZO_LayerADC::TakeOpenedLayer(std::unique_ptr<TW_GisLayer> layer)
{
    // A file without a system of its own (an ASCII grid) is in the system the layer was added with.
    if (layer && !layer->CRS().IsSet() && EPSGCode() != 0)
        layer->SetCRS(TW_GisCRS::FromEPSG(static_cast<int32_t>(EPSGCode())));
    // The layer is moved away here, so its coordinate system has to be set before.
    TakeKernelLayer(std::move(layer));
}

void TWClass_VEZO_LayerADC::TakeLoadedLayer(std::unique_ptr<TW_GisLayer> layer, const QStringList& errors)
{
    // Any error text rules the layer out, even if one was passed along.
    if (errors.isEmpty()) {
        TakeOpenedLayer(std::move(layer));
    } else {
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(errors);
    }
    DoLayerLoaded(this);
}

void TWClass_VEZO_LayerADC::GetLayerParamsFromGIS()
{
    TWClass_VEZO_LayerElementarVector::GetLayerParamsFromGIS();
    // A negative code is stored as 0, which TakeOpenedLayer takes as no code; cast directly, -1
    // would become 4294967295.
    if (TatukLayer())
        SetEPSGCode(static_cast<uint32_t>(std::max(0, TatukLayer()->CRS().EPSG())));
}

// The first field present wins. GIS_UID is returned without a field check, since
// DoShapeSelectionChanged takes it to mean the shape's own Uid.
QString TWClass_VEZO_LayerADC::GetObjIDFieldname() const
{
    if (HasField(u"INVID"_s))
        return u"INVID"_s;
    if (HasField(u"ADC_ID"_s))
        return u"ADC_ID"_s;
    return u"GIS_UID"_s;
}

void TWClass_VEZO_LayerADC::DoShapeSelectionChanged(TW_GisShape* shape)
{
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!shape || !vector)
        return;
    const QString field = GetObjIDFieldname();
    QString id;
    if (field == u"GIS_UID"_s) {
        id = QString::number(shape->Uid());
    } else {
        const qsizetype index = vector->FindField(field);
        if (index >= 0)
            id = vector->ValueText(*shape, index);
    }
    // A selected shape with an empty id goes to the remove branch, so an empty id is never added.
    if (shape->Selected && !id.isEmpty())
        AddSelectedObjectIDOnce(id);
    else
        RemoveSelectedObjectID(id);
}

std::unique_ptr<TW_GisLayer> OpenVEZOLayerADC(const QString& fileName, const QString& displayName,
                                              const QString& params, TEGISLayerType type, TGisServiceChecks* checks)
{
    using namespace TWVEZOLayerADCDetail;
    if (type == lt_WMS || type == lt_TMS)
        return OpenWebLayer(fileName, displayName, params, type, checks);
    if (type == lt_MDB)
        throw EBorlexError::CreateRes(TextAccessTableNotRead);
    std::unique_ptr<TW_GisLayer> layer = TW_GisFiles::Open(fileName, displayName);
    // The cells are read here, on the loader's thread, so that a cut file fails as its layer.
    if (const TW_GisLayerPixel* pixel = layer->AsPixel(); pixel && !pixel->ReadAllBands())
        throw EBorlexError::CreateResFmt(TextRasterNotReadable, {QFileInfo(fileName).fileName()});
    // An empty parameter text leaves the extent as opened; otherwise all four bounds are taken
    // from the parameters.
    if (type == lt_PNG && !params.trimmed().isEmpty()) {
        if (TW_GisLayerPixel* pixel = layer->AsPixel())
            pixel->SetExtent(TGisExtent::Of(VEZOParamNumber(params, u"XMIN"_s), VEZOParamNumber(params, u"YMIN"_s),
                                            VEZOParamNumber(params, u"XMAX"_s), VEZOParamNumber(params, u"YMAX"_s)));
    }
    return layer;
}
