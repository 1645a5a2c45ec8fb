/*
 * Loads a map's layers into a kernel viewer, keeps the two in step and draws the result in a
 * window or a layout. LoadMapSettings starts a pass: the layers are built at once or by workers of
 * a shared pool and report to LayerReported, which ends the pass with the layer order, the groups
 * and MapLoadedStep. Worker results return to the main thread and count only while the token of
 * their pass is current. Groups name their members by display name, so a rename or removal must
 * reach them too. PrepareDrawBorlexClass sets up the viewer that DrawBorlexClass paints from.
 */
#include "gis/map/TW_VEZO_Map.h"

#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/layout/TBorlexVEZOLegend.h"
#include "gis/layout/TBorlexVEZOOverlayHelper.h"
#include "gis/layout/TW_VEZO_OverlayManager.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_SpecialParams.h"
#include "gis/map/TW_VEZO_TMSConfig.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"
#include "gis/query/TW_VEZO_MapSearchQuery.h"

#include "queries/commands/TWQ_CommandNode.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"

#include "database/model/TW_Database.h"
#include "documents/IBorlexVEZOMapLayout.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/net/TBorlexHTTP.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QMetaObject>
#include <QThreadPool>
#include <QTime>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_Map, TW_Borlex)

namespace TWVEZOMapDetail {

// The row is looked up on the first call and kept for the program's life. The name has to be known
// to FindStreamIdentifier, as its result is dereferenced directly.
const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex20-BorlexEmbeddedGISMap"_s);
    return row;
}

// First line of the stored group text. BuildGroupHierarchy shows no groups for a stored text that
// begins otherwise, so changing this value would hide the groups of maps already saved.
const QString HierarchyHeader = u"BorlexMapHierarchy 1"_s;

// At most four layers open at the same time.
QThreadPool& LoaderPool()
{
    // Made on first use, shared by all maps and not deleted: the destructor of a QThreadPool waits
    // for its threads, which would hold up the end of the program while a layer is still being
    // read.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

const char16_t* const GISFileTypes[] = {u"DXF", u"SHP", u"JPG", u"ECW", u"TIF", u"GRD",
                                        u"IMG", u"CSV", u"MIF", u"KML", u"PNG"};

} // namespace TWVEZOMapDetail

TWClass_VEZO_Map::TWClass_VEZO_Map() = default;

// Workers hold only a weak pointer to the token, so with the last strong one gone their queued
// results stop at lock() and never reach the map.
TWClass_VEZO_Map::~TWClass_VEZO_Map()
{
    // Results of workers still running are freed on arrival.
    FPassToken.reset();
}

void TWClass_VEZO_Map::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_VEZO_Layers>(PropLayers, 0);
    InitBorlexClass<TWClass_VEZO_MapSettings>(PropMapSettings, 1);
}

void TWClass_VEZO_Map::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FGISView = nullptr;
    FInternalVersion = -1;
    FInLoadSettings = false;
    FInitialised = false;
    FActiveLoaders = 0;
    FLoadedLayers = 0;
    // A token exists before the first LoadMapSettings, so layer work can also be started outside a
    // pass. The map pointer in it is how a returning result finds its map.
    FPassToken = std::make_shared<TPassToken>(TPassToken{0, this});
    FGroups.clear();
    FGroupsChanged = false;
}

void TWClass_VEZO_Map::DoneRuntimeFields()
{
    // Unsubscribed from the viewer before it goes.
    FOverlayHelper.reset();
    FPassToken.reset();
    FGroups.clear();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_VEZO_Map::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // Of the runtime fields only the current database is taken over here; viewer, loading state
    // and groups stay this map's own.
    if (const auto* map = dynamic_cast<const TWClass_VEZO_Map*>(source))
        FCurrentDB = map->FCurrentDB;
}

QString TWClass_VEZO_Map::GetUserClassName() const
{
    return LocalizedString(4869);
}

TSTMIdf TWClass_VEZO_Map::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = static_cast<int16_t>(TWVEZOMapDetail::StreamIdentifier().OldStreamClassID);
    return TWVEZOMapDetail::StreamIdentifier().Idf;
}

// Reads in two steps: the stream goes into a scratch map, and the bytes which that map saves go
// into this one. An exception in the first step leaves this map's layers and settings untouched.
void TWClass_VEZO_Map::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWVEZOMapDetail::StreamIdentifier().Idf);
    // The whole stream is read into a new map first, so that a damaged one leaves this map as it was.
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // Has to be set before the record is read, because the layers are migrated by the version of
    // their map.
    read->FInternalVersion = version.VHi;
    {
        TSReader reader(stream);
        // Streams up to version 2 hold their strings in the system's ANSI code page, later ones in
        // Unicode. The second read below needs no such scope, since its bytes come from
        // SaveToBytes and not from the old stream.
        TWReaderStringFormatScope format(reader, version.VHi <= 2 ? sfAnsiSystem : sfUnicode);
        read->SkipStreamHeader(reader);
        read->ReadObjectRecord(reader);
    }
    const QByteArray bytes = read->SaveToBytes();
    // The read map's layers were migrated with its version; this map takes them as they are now.
    TBorlexStream copy(bytes);
    TSReader reader(copy);
    FInternalVersion = version.VHi;
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
    // Set once more after the read, so that the map ends with the version of its stream whatever
    // the read did to the field.
    FInternalVersion = version.VHi;
}

void TWClass_VEZO_Map::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    if (TWClass_VEZO_Layers* layers = VEZO_Layers()) {
        // Goes over the raw collection and not AllLayers, so that items which are not built layers
        // get the changed links as well.
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            if (TW_Borlex* layer = layers->CollectionItemClass(i))
                layer->ChangeInternalDocumentLinks(changeInfo);
        }
    }
}

TWClass_VEZO_Layers* TWClass_VEZO_Map::VEZO_Layers() const
{
    return ChildAs<TWClass_VEZO_Layers>(PropLayers);
}

TWClass_VEZO_MapSettings* TWClass_VEZO_Map::MapSettings() const
{
    return ChildAs<TWClass_VEZO_MapSettings>(PropMapSettings);
}

TWClass_VEZO_LayerElementar* TWClass_VEZO_Map::GetLayer(qsizetype index) const
{
    return VEZO_Layers() ? VEZO_Layers()->Layer(index) : nullptr;
}

// Compares the name exactly, with case, unlike TWClass_VEZO_Layers::FindLayer. With repeated names
// the first layer is given.
TWClass_VEZO_LayerElementar* TWClass_VEZO_Map::GetBorlexLayer(const QString& name) const
{
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        if (layer->DisplayName() == name)
            return layer;
    }
    return nullptr;
}

qsizetype TWClass_VEZO_Map::GetBorlexLayerIndexByTatukLayer(const TW_GisLayer* layer) const
{
    const std::vector<TWClass_VEZO_LayerElementar*> layers = VEZO_Layers()->AllLayers();
    // The null test in the loop condition matters: a layer that could not be read has a null
    // kernel layer and would otherwise match a null argument. Null gives -1 instead.
    for (size_t i = 0; layer && i < layers.size(); ++i) {
        if (layers[i]->TatukLayer() == layer)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

TWClass_VEZO_LayerElementar* TWClass_VEZO_Map::GetBorlexLayerByTatukLayer(const TW_GisLayer* layer) const
{
    const qsizetype index = GetBorlexLayerIndexByTatukLayer(layer);
    return index < 0 ? nullptr : VEZO_Layers()->AllLayers()[static_cast<size_t>(index)];
}

bool TWClass_VEZO_Map::ContainsLayerType(TEGISLayerType type) const
{
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        if (layer->LayerType() == type)
            return true;
    }
    return false;
}

bool TWClass_VEZO_Map::ContainsErrorLayer() const
{
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        if (layer->HasLoadErrors())
            return true;
    }
    return false;
}

bool TWClass_VEZO_Map::IsGISFileType(const QString& documentType)
{
    for (const char16_t* type : TWVEZOMapDetail::GISFileTypes)
        if (documentType.compare(QString::fromUtf16(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Only adds and configures the layer; the build is left to the caller, who can still set the
// coordinate system and the display configuration before it. The type is checked first, so an
// unsupported document leaves the layer list unchanged.
TWClass_VEZO_LayerADC* TWClass_VEZO_Map::AddLayerFromDocument(int32_t documentID, const QString& documentType,
                                                              const QString& documentName, const QString& params)
{
    if (!IsGISFileType(documentType))
        return nullptr;
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerADC>();
    layer->SetADC_ID(documentID);
    layer->LayerBasic()->SetLayerTypeByADCType(documentType);
    layer->SetDisplayName(documentName);
    layer->SetSpecialParamString(params);
    return layer;
}

// A negative epsgCode leaves the coordinate system of the new layer alone, while 0 is set like any
// other code. Null is returned, and no layer added, for a missing document or an unsupported type.
TWClass_VEZO_LayerADC* TWClass_VEZO_Map::PrepareLayerFromDoc(const TWClass_DocumentItem* document,
                                                             const QString& displaySetting, const QString& params,
                                                             int32_t epsgCode)
{
    if (!document)
        return nullptr;
    TWClass_VEZO_LayerADC* layer =
        AddLayerFromDocument(document->ADC_ID(), document->ADC_TYPE(), document->ADC_NAME(), params);
    if (!layer)
        return nullptr;
    // Before the build: the kernel layer takes this system.
    if (epsgCode >= 0)
        layer->SetEPSGCode(static_cast<uint32_t>(epsgCode));
    if (!displaySetting.isEmpty())
        layer->LayerBasic()->SetLayerConfigString(displaySetting);
    // Built here, so that the window shows it in its legend at once.
    layer->LoadType = UseCompleteLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

TWClass_VEZO_LayerADC* TWClass_VEZO_Map::AddLayerFromDoc(const TWClass_DocumentItem* document,
                                                         int32_t epsgCode, const TGisExtent& extent,
                                                         const QString& displaySetting)
{
    QString params;
    VEZOAddParam(params, u"XMIN"_s, VEZOParamNumberText(extent.XMin));
    VEZOAddParam(params, u"YMIN"_s, VEZOParamNumberText(extent.YMin));
    VEZOAddParam(params, u"XMAX"_s, VEZOParamNumberText(extent.XMax));
    VEZOAddParam(params, u"YMAX"_s, VEZOParamNumberText(extent.YMax));
    // A negative code is raised to 0 here, so on this way the code of the layer is set in every
    // case, unlike in a direct call of PrepareLayerFromDoc with -1.
    return PrepareLayerFromDoc(document, displaySetting, params, std::max(epsgCode, 0));
}

TWClass_VEZO_LayerQuery* TWClass_VEZO_Map::PrepareBorlexQueryLayerFromWOMNode(TWQ_CommandNode& node)
{
    const TWClass_WQQuery* query = node.Query();
    if (!query)
        return nullptr;
    const TWClass_WQQueries* queries = query->Queries();
    // A query made of several single queries is accepted only when its list executes them as a
    // sequence. The exception comes before the layer is added, so a refused query leaves no
    // half-made layer in the map.
    if (queries && !queries->ExecuteSequence() && query->SingleQueries() && query->SingleQueries()->Count() > 1)
        throw EBorlexError::CreateResFmt(4858, {TWVariant::FromString(query->QueryName())});
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
    layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
    layer->SetDisplayName(node.Caption());
    layer->WQQuery()->AssignClass(query);
    layer->WQQuery()->ObjectDescriptor = query->ObjectDescriptor;
    layer->SetTemplateObjID(query->TemplateObjID);
    layer->LoadType = UseCompleteLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

TWClass_VEZO_LayerQuery* TWClass_VEZO_Map::PrepareBorlexQueryLayerFromTable(TWClass_Table& table, uint32_t epsgCode)
{
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
    layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
    // The sort number of the new layer keeps the names of several table layers apart, as in
    // "TableLayer_7".
    layer->SetDisplayName(u"TableLayer_"_s + QString::number(layer->SortID));
    layer->SetForeignTable(table);
    layer->SetLayerEPSGCode(epsgCode);
    // Without a code for the whole layer the coordinate systems are taken from the records; any
    // code other than 0 switches that off.
    layer->UseEPSGRecordValues = epsgCode == 0;
    layer->LoadType = UseCompleteLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

TWClass_VEZO_LayerADC* TWClass_VEZO_Map::PrepareWMSLayer(const QString& url, const QString& displayName,
                                                         const QString& format, const QString& layerName)
{
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerADC>();
    layer->SetADC_ID(0);
    layer->LayerBasic()->SetLayerType(lt_WMS);
    layer->SetDisplayName(displayName);
    // One setting per line. With format "image/png" and map code 25832 the text has the four lines
    // LAYER, PATH, FORMAT and EPSG; without a format and with map code 0 only the first two
    // remain.
    QStringList lines = {u"LAYER="_s + layerName, u"PATH="_s + url};
    if (!format.isEmpty())
        lines.append(u"FORMAT="_s + format);
    if (const uint32_t epsg = MapSettings() ? MapSettings()->EPSGCode() : 0; epsg != 0)
        lines.append(u"EPSG="_s + QString::number(epsg));
    layer->SetSpecialParamString(lines.join(u"\r\n"_s));
    layer->LoadType = UseCompleteLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

// The caller picks the load mode. With a mode other than UseCompleteLoading the returned layer may
// still be without its kernel layer.
TWClass_VEZO_LayerADC* TWClass_VEZO_Map::PrepareTMSLayer(const TWClass_VEZO_TMSConfig& config, TEGIS_LoadMode loadMode)
{
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerADC>();
    layer->SetADC_ID(0);
    layer->LayerBasic()->SetLayerType(lt_TMS);
    layer->SetDisplayName(config.ServiceName());
    layer->SetSpecialParamString(config.ServiceConfigString());
    layer->LoadType = loadMode;
    layer->BuildLayer(elm_Map);
    return layer;
}

TWClass_VEZO_LayerCrossSection* TWClass_VEZO_Map::PrepareCrossSectionFromDoc(const TWClass_DocumentItem* document)
{
    if (!document || document->ADC_TYPE().compare(u"WGF"_s, Qt::CaseInsensitive) != 0)
        return nullptr;
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerCrossSection>();
    layer->LayerBasic()->SetLayerType(lt_BorlexWGF);
    layer->SetDisplayName(document->ADC_NAME());
    layer->AddDocReference(*document);
    // Loaded by a worker, so the returned layer may have no kernel layer yet; callers must not
    // count on TatukLayer being set.
    layer->LoadType = UseThreadLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

// Puts all documents into one layer under a general caption. Null entries are skipped, and the
// layer is added and built even when no document is left.
TWClass_VEZO_LayerCrossSection* TWClass_VEZO_Map::PrepareCrossSectionFromMultiDoc(
    const std::vector<const TWClass_DocumentItem*>& documents)
{
    auto* layer = VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerCrossSection>();
    layer->LayerBasic()->SetLayerType(lt_BorlexWGF);
    layer->SetDisplayName(LocalizedString(4310));
    for (const TWClass_DocumentItem* document : documents) {
        if (document)
            layer->AddDocReference(*document);
    }
    layer->LoadType = UseThreadLoading;
    layer->BuildLayer(elm_Map);
    return layer;
}

TWClass_VEZO_MapSearchQuery* TWClass_VEZO_Map::MapSearchQuery() const
{
    // Made on first use. The const_cast is needed because the method is const while the search
    // query keeps a changeable parent map.
    if (!FMapSearchQuery) {
        FMapSearchQuery = TW_Borlex::CreateRoot<TWClass_VEZO_MapSearchQuery>();
        FMapSearchQuery->SetParentMap(const_cast<TWClass_VEZO_Map*>(this));
    }
    return FMapSearchQuery.get();
}

// Held by a shared pointer, because workers keep a copy of it. LoadMapSettings can then put a new
// object in its place while workers of the last pass go on with the old one.
TGisServiceChecks& TWClass_VEZO_Map::ServiceChecks() const
{
    if (!FServiceChecks)
        FServiceChecks = std::make_shared<TGisServiceChecks>();
    return *FServiceChecks;
}

bool TWClass_VEZO_Map::HasWebLayer() const
{
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers())
        if (IsWebLayerType(layer->LayerType()))
            return true;
    return false;
}

QString TWClass_VEZO_Map::GetMapLoadInfos(std::vector<TMapLoadInfo>& infos) const
{
    infos.clear();
    // Gives 0 for a time that was not taken or an end before its start, so that layers still
    // loading appear with 0 and not with a negative duration.
    const auto span = [](const QDateTime& start, const QDateTime& end) -> qint64 {
        return start.isValid() && end.isValid() && end >= start ? start.msecsTo(end) : 0;
    };
    for (const TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers())
        infos.push_back(TMapLoadInfo{layer->DisplayName(), LayerTypeShortDescription(layer->LayerType()),
                                     span(layer->BuildStarted(), layer->BuildEnded())});
    // The duration is formatted as a time of day, which has to lie below 24 hours, hence the
    // remainder. A pass of 65250 ms gives "00:01:05:250"; one of 25 hours would show as one hour.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(span(FPassStarted, FPassEnded) % (24 * 3600 * 1000)))
        .toString(u"hh:mm:ss:zzz"_s);
}

void TWClass_VEZO_Map::LoadMapSettings(TW_GisViewer* viewer, TEGIS_LoadMode loadMode)
{
    // Clears the flag on every way out of the method, also by an exception. A flag left standing
    // would keep GetCurrentMapSettingsFromGIS and DrawBorlexClass from working.
    struct TInLoad
    {
        bool& Flag;
        ~TInLoad() { Flag = false; }
    } inLoad{FInLoadSettings};
    FInLoadSettings = true;
    // The helper lets go of the old viewer while FGISView still names it; after the assignment
    // below that viewer could no longer be told from the new one.
    if (FOverlayHelper && FGISView != viewer)
        FOverlayHelper->SetActive(false);
    FGISView = viewer;
    if (!FOverlayHelper)
        FOverlayHelper = TBorlexVEZOOverlayHelper::CreateFromMap(this);
    // A new pass: results of the last one still on their way are dropped.
    FPassToken = std::make_shared<TPassToken>(TPassToken{FPassToken ? FPassToken->Generation + 1 : 1, this});
    // Each pass asks the map services again.
    FServiceChecks = std::make_shared<TGisServiceChecks>();
    // Old kernel layers and the old coordinate system go before the first build. The map's own
    // system is set again by MapLoadedStep, once the layers are in.
    if (viewer) {
        viewer->Clear();
        viewer->SetCRS(TW_GisCRS());
    }
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FActiveLoaders = 0;
        FLoadedLayers = 0;
    }
    FInitialised = false;
    // Clear has dropped the kernel layers of the last pass, so a pointer to one of them must not
    // be kept.
    FActiveLayer = nullptr;
    FPassStarted = QDateTime::currentDateTime();
    TWClass_VEZO_Layers* layers = VEZO_Layers();
    // The list has to know the viewer before the first BuildLayer, since it is the viewer the map
    // builds its layers into.
    layers->SetGISView(viewer);
    const bool complete = loadMode == UseCompleteLoading;
    // Workers ask web services through the user's proxy, whose settings are read here.
    RememberUserProxySettings();
    // A map drawn for a published layout links its query layers' objects to the portal.
    BindMapObjectLinks();
    // The progress window the caller opened shows one step per layer.
    if (complete)
        ProgressAction_SetMax(static_cast<int32_t>(layers->AllLayers().size()) + 2);
    for (TWClass_VEZO_LayerElementar* layer : layers->AllLayers()) {
        {
            // Counted before BuildLayer, because a layer that is built at once may report from
            // inside that call, and LayerReported ignores a report while no loader is active.
            const std::lock_guard<std::mutex> guard(FLock);
            ++FActiveLoaders;
        }
        if (complete && ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(LocalizedString(1494) + u":\r\n"_s + layer->DisplayName());
        // Set anew in each pass, as RefreshLayer puts a callback of its own into the layer.
        layer->OnLayerLoaded = [this](TWClass_VEZO_LayerElementar& /*loaded*/) { LayerReported(); };
        layer->LoadType = loadMode;
        layer->BuildLayer(elm_Map);
    }
    FInitialised = true;
    // A map without layers gets no report that could end the pass, so the closing step has to be
    // run from here.
    if (layers->AllLayers().empty() || loadMode == UseCompleteLoading)
        MapLoadedStep();
}

// Opens the layer's file on a worker thread and hands the result to TakeLoadedLayer on the main
// thread. Name, type and parameters are copied first, so that the worker never touches the layer
// object, which may be changed or removed meanwhile.
void TWClass_VEZO_Map::StartLayerLoad(TWClass_VEZO_LayerADC& layer, const QString& fileName, const QString& params)
{
    struct TResult
    {
        std::unique_ptr<TW_GisLayer> Layer;
        QStringList Errors;
    };
    TWClass_VEZO_LayerADC* target = &layer;
    const QString displayName = layer.DisplayName();
    const TEGISLayerType type = layer.LayerType();
    // Called only to make sure that FServiceChecks exists. The copy of the pointer on the next
    // line keeps the object alive for the worker, even past a new pass or the end of the map.
    ServiceChecks();
    const std::shared_ptr<TGisServiceChecks> checks = FServiceChecks;
    auto result = std::make_shared<TResult>();
    StartLayerWork(
        layer,
        [=] {
            // Errors are caught and stored here, since StartLayerWork drops whatever escapes the
            // work and the layer would then show no reason for its failure. EBorlexError comes
            // first because it carries a whole list of errors.
            try {
                result->Layer = OpenVEZOLayerADC(fileName, displayName, params, type, checks.get());
            } catch (const EBorlexError& e) {
                result->Errors = e.Errors();
            } catch (const std::exception& e) {
                result->Errors.append(QString::fromUtf8(e.what()));
            }
        },
        [target, result] { target->TakeLoadedLayer(std::move(result->Layer), result->Errors); });
}

// The work runs on a pool thread and must not touch the map, its layers or the viewer. The done
// part runs later from the event loop of the main thread, and only if the pass is still current
// and the layer still belongs to the map.
void TWClass_VEZO_Map::StartLayerWork(TWClass_VEZO_LayerElementar& layer, std::function<void()> work,
                                      std::function<void()> done)
{
    // Weak, so that a waiting worker does not keep the token alive; the life of the token is what
    // tells whether the map and the pass still exist.
    const std::weak_ptr<TPassToken> token = FPassToken;
    const uint64_t generation = FPassToken ? FPassToken->Generation : 0;
    TWClass_VEZO_LayerElementar* target = &layer;
    TWVEZOMapDetail::LoaderPool().start([token, generation, target, work = std::move(work),
                                         done = std::move(done)]() mutable {
        // The work records its own errors; whatever else it throws ends it, never the pass.
        try {
            work();
        } catch (...) {
        }
        // Only the main thread touches the map, its layers and the viewer.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [token, generation, target, done = std::move(done)] {
                // Fails when the map is gone or a new pass has replaced the token. From here on
                // the map pointer may be used, because this runs on the main thread, where the map
                // is changed too.
                const std::shared_ptr<TPassToken> alive = token.lock();
                if (!alive || alive->Generation != generation)
                    return;
                // A layer removed from the map meanwhile gets nothing; the pass counts it all the same.
                const std::vector<TWClass_VEZO_LayerElementar*> layers = alive->Map->VEZO_Layers()->AllLayers();
                // The target is only compared by address and not dereferenced, since it may have
                // been deleted when its layer was removed.
                if (std::find(layers.begin(), layers.end(), target) == layers.end()) {
                    alive->Map->LayerReported();
                    return;
                }
                ApplicationRunGuarded(done);
            },
            Qt::QueuedConnection);
    });
}

// Waits for the work, not for the done parts: those are queued to the main thread and still need
// its event loop afterwards. As the pool is shared, the layers of other maps are waited for as
// well.
void TWClass_VEZO_Map::WaitForLoaders()
{
    TWVEZOMapDetail::LoaderPool().waitForDone();
}

// Counts one finished layer and ends the pass with the last one. Called for layers that were
// loaded, that failed and that were removed while loading, so that the pass comes to its end in
// each case.
void TWClass_VEZO_Map::LayerReported()
{
    const int total = static_cast<int>(VEZO_Layers()->AllLayers().size());
    bool counted = false;
    int loaded = 0;
    int active = 0;
    {
        const std::lock_guard<std::mutex> guard(FLock);
        // A report with no active loader belongs to no pass. It is not counted and cannot run the
        // closing steps a second time.
        if (FActiveLoaders > 0) {
            ++FLoadedLayers;
            --FActiveLoaders;
            counted = true;
        }
        loaded = FLoadedLayers;
        active = FActiveLoaders;
    }
    // The callbacks run after the lock is released. FLock is not recursive, so a handler that led
    // back into a locking method would otherwise block for good.
    if (counted && OnMapLoadProgress)
        OnMapLoadProgress(loaded, total);
    // Layers removed during the pass were counted as they reported.
    if (counted && active == 0 && loaded >= total) {
        // Workers finish in any order, so the drawing order is put right first. The groups are
        // built before MapLoadedStep, so that a handler of OnMapLoaded already finds them.
        RestoreViewerOrder();
        BuildGroupHierarchy();
        FPassEnded = QDateTime::currentDateTime();
        MapLoadedStep();
    }
}

bool TWClass_VEZO_Map::LoadPassEnded() const
{
    // The comparison is "at least" because the list may shrink: a layer removed during the pass
    // has been counted but is no longer in the total.
    return FInitialised && FActiveLoaders == 0 &&
           FLoadedLayers >= static_cast<int>(VEZO_Layers()->AllLayers().size());
}

// Brings the kernel layers of the viewer into the order of the layer list. The viewer is left
// alone when the order is right, which saves a needless redraw.
void TWClass_VEZO_Map::RestoreViewerOrder()
{
    if (!FGISView)
        return;
    const std::vector<TWClass_VEZO_LayerElementar*> layers = VEZO_Layers()->AllLayers();
    bool inOrder = true;
    qsizetype index = 0;
    for (TWClass_VEZO_LayerElementar* layer : layers) {
        // A layer without kernel layer takes no place in the viewer. For a list of A, B and C with
        // B unread, A is expected at 0 and C at 1.
        if (!layer->TatukLayer())
            continue;
        if (index >= FGISView->LayerCount() || FGISView->Layer(index) != layer->TatukLayer())
            inOrder = false;
        ++index;
    }
    if (inOrder)
        return;
    // The kernel layers are owned by this vector between removal and adding, so they are moved and
    // not rebuilt, and pointers to them such as FActiveLayer stay valid.
    std::vector<std::unique_ptr<TW_GisLayer>> taken;
    for (TWClass_VEZO_LayerElementar* layer : layers) {
        if (layer->TatukLayer())
            taken.push_back(FGISView->Remove(layer->TatukLayer()));
    }
    for (auto& kernel : taken) {
        if (kernel)
            FGISView->Add(std::move(kernel));
    }
    FGISView->NotifyChanged();
}

// Reads the stored text, the counterpart of HierarchyText: the header, then one line per group
// with name, caption and members, parted by tabs. "Base", "Base map", "Rivers", "Roads" give the
// group "Base", shown as "Base map", with two members.
void TWClass_VEZO_Map::BuildGroupHierarchy()
{
    FGroups.clear();
    FGroupsChanged = false;
    const QString text = MapSettings()->Hierarchy();
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (!text.isEmpty() && (lines.isEmpty() || lines.first().trimmed() != TWVEZOMapDetail::HierarchyHeader))
        return; // not our form: kept as stored, no groups shown
    // A map that never stored a grouping shows one general group with its loaded layers; a layer
    // without kernel layer is not listed in it.
    if (text.isEmpty()) {
        TGroup all{LocalizedString(4998), LocalizedString(4998), {}};
        // Members are named by display name, as the grouping stores them.
        for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers())
            if (layer->TatukLayer())
                all.Layers.append(layer->DisplayName());
        FGroups.push_back(all);
        return;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        // The lines are stored with CR and LF but split at LF alone. A CR left at the end would
        // stick to the last member, and its name would match no layer.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList cells = line.split(u'\t');
        // A group needs at least a name and the cell of its caption; other lines are skipped
        // without an error.
        if (cells.size() < 2 || cells[0].isEmpty())
            continue;
        FGroups.push_back(TGroup{cells[0], cells[1], cells.mid(2)});
    }
}

void TWClass_VEZO_Map::MapLoadedStep()
{
    // A stored code of 0 means that the map has no system of its own; the viewer then keeps the
    // one it has.
    if (FGISView && MapSettings()->EPSGCode() != 0)
        FGISView->SetCRS(TW_GisCRS::FromEPSG(static_cast<int32_t>(MapSettings()->EPSGCode())));
    if (OnMapLoaded)
        OnMapLoaded();
    // The overlays start after OnMapLoaded and only in a window, where they follow the viewer. In
    // a layout ConnectLayoutOverlays switches that off and builds them for the layout's extent.
    if (MapMode == emm_Window && FOverlayHelper) {
        FOverlayHelper->MapMode = emm_Window;
        FOverlayHelper->SetActive(true);
    }
}

void TWClass_VEZO_Map::OVERLAY_RefreshAll()
{
    if (!FOverlayHelper)
        return;
    FOverlayHelper->RebuildOverlays(nullptr);
    if (FGISView)
        FGISView->NotifyChanged();
}

void TWClass_VEZO_Map::RefreshActiveLayerParams()
{
    if (TWClass_VEZO_LayerElementar* layer = ActiveBorlexLayer())
        layer->ReloadLayerParams();
    if (FGISView)
        FGISView->NotifyChanged();
}

bool TWClass_VEZO_Map::RefreshLayer(TWClass_VEZO_LayerElementar& layer, bool askFirst)
{
    GetCurrentMapSettingsFromGIS({scs_ActiveLayer});
    if (askFirst && !layer.BeforeRefresh())
        return false;
    if (TW_GisLayer* old = layer.TatukLayer(); old && FGISView) {
        // FActiveLayer and the listeners have to let go of the kernel layer before Remove, whose
        // result is dropped, so that the layer is deleted on that line.
        if (FActiveLayer == old)
            FActiveLayer = nullptr;
        if (OnMapLayerRemoving)
            OnMapLayerRemoving(old);
        // The old kernel layer goes with its shapes.
        FGISView->Remove(old);
    }
    TWClass_VEZO_LayerElementar* target = &layer;
    // Takes the place of the callback set by LoadMapSettings, so this reload is not counted as
    // part of a pass. The order is restored because the new kernel layer need not land where the
    // old one was.
    layer.OnLayerLoaded = [this, target](TWClass_VEZO_LayerElementar& /*loaded*/) {
        RestoreViewerOrder();
        SetActiveLayer(target->TatukLayer());
        if (FGISView)
            FGISView->NotifyChanged();
    };
    layer.LoadType = UseCompleteLoading;
    layer.BuildLayer(elm_Map);
    return true;
}

bool TWClass_VEZO_Map::RefreshActiveLayer(bool askFirst)
{
    TWClass_VEZO_LayerElementar* layer = ActiveBorlexLayer();
    if (!layer || !RefreshLayer(*layer, askFirst))
        return false;
    // FActiveLayer is now the rebuilt kernel layer, set by the callback in RefreshLayer, or null
    // when the build gave none; the view is moved only in the first case.
    if (FGISView && FActiveLayer) {
        const TGisExtent extent = FActiveLayer->Extent();
        if (!extent.Empty)
            FGISView->SetVisibleExtent(extent);
    }
    return true;
}

void TWClass_VEZO_Map::GetMapLoadErrors(QStringList& lines) const
{
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        if (!layer->HasLoadErrors())
            continue;
        // The list is not cleared here. The rule of 80 underscores goes before each text except
        // into an empty list, so lines the caller brought along are parted from the errors too.
        if (!lines.isEmpty())
            lines.append(QString(80, u'_') + u"\r\n"_s);
        lines.append(layer->ErrorText().trimmed());
    }
}

QStringList TWClass_VEZO_Map::Hierarchy_GetGroupNames() const
{
    QStringList names;
    for (const TGroup& group : FGroups)
        names.append(group.Caption);
    return names;
}

QString TWClass_VEZO_Map::Hierarchy_GetGroupName(const TWClass_VEZO_LayerElementar& layer) const
{
    for (const TGroup& group : FGroups) {
        for (const QString& member : group.Layers) {
            if (member.compare(layer.DisplayName(), Qt::CaseInsensitive) == 0)
                return group.Caption;
        }
    }
    return QString();
}

bool TWClass_VEZO_Map::Hierarchy_MoveLayerToGroup(TWClass_VEZO_LayerElementar& layer, QString groupName,
                                                  bool createIfMissing)
{
    if (!FGISView)
        return false;
    groupName.remove(u'&');
    // As a new group takes it: a name of nothing but "&" and blanks is none.
    groupName = groupName.trimmed();
    if (groupName.isEmpty() || Hierarchy_GetGroupName(layer).compare(groupName, Qt::CaseInsensitive) == 0)
        return false;
    auto target = std::find_if(FGroups.begin(), FGroups.end(),
                               [&](const TGroup& g) { return g.Name.compare(groupName, Qt::CaseInsensitive) == 0; });
    if (target == FGroups.end()) {
        // Without createIfMissing an unknown name changes nothing; the layer stays in its old
        // group, because it is taken out only further down.
        if (!createIfMissing)
            return false;
        FGroups.push_back(TGroup{groupName, groupName, {}});
        // Taken anew, since push_back may move the vector's elements and make older iterators
        // invalid.
        target = FGroups.end() - 1;
    }
    Hierarchy_TakeOutMember(layer.DisplayName());
    target->Layers.append(layer.DisplayName());
    FGroupsChanged = true;
    return true;
}

QStringList TWClass_VEZO_Map::Hierarchy_GetGroupMembers(const QString& caption) const
{
    for (const TGroup& group : FGroups)
        if (group.Caption.compare(caption, Qt::CaseInsensitive) == 0)
            return group.Layers;
    return {};
}

std::vector<TWClass_VEZO_LayerElementar*> TWClass_VEZO_Map::Hierarchy_GetGroupLayers(const QString& caption) const
{
    std::vector<TWClass_VEZO_LayerElementar*> found;
    const std::vector<TWClass_VEZO_LayerElementar*> layers = VEZO_Layers()->AllLayers();
    // Pairs each member entry with a layer not yet used. A group that names "Wells" twice gives
    // both layers called "Wells", in list order; an entry without a layer of its name is skipped.
    for (const QString& member : Hierarchy_GetGroupMembers(caption)) {
        // Layers of one display name are members as often as the group names them.
        auto layer = std::find_if(layers.begin(), layers.end(), [&](TWClass_VEZO_LayerElementar* l) {
            return l->DisplayName().compare(member, Qt::CaseInsensitive) == 0 &&
                   std::find(found.begin(), found.end(), l) == found.end();
        });
        if (layer != layers.end())
            found.push_back(*layer);
    }
    return found;
}

void TWClass_VEZO_Map::Hierarchy_TakeOutMember(const QString& name)
{
    // Only one entry: another layer of the same display name keeps its own.
    for (TGroup& group : FGroups)
        for (qsizetype i = 0; i < group.Layers.size(); ++i)
            if (group.Layers[i].compare(name, Qt::CaseInsensitive) == 0) {
                group.Layers.removeAt(i);
                return;
            }
}

void TWClass_VEZO_Map::Hierarchy_RenameLayer(const QString& oldName, const QString& newName)
{
    // Compared with case on purpose: a rename from "wells" to "Wells" passes this test and is
    // stored, although the member search below ignores case.
    if (oldName == newName)
        return;
    // Only one entry, as a layer is taken out: another layer of the old name keeps its own.
    for (TGroup& group : FGroups)
        for (QString& member : group.Layers)
            if (member.compare(oldName, Qt::CaseInsensitive) == 0) {
                member = newName;
                FGroupsChanged = true;
                return;
            }
}

bool TWClass_VEZO_Map::Hierarchy_AddGroup(QString name)
{
    name.remove(u'&');
    name = name.trimmed();
    if (name.isEmpty())
        return false;
    // The new name must be free both as name and as caption, because some methods look a group up
    // by the one and some by the other.
    for (const TGroup& group : FGroups)
        if (group.Name.compare(name, Qt::CaseInsensitive) == 0 || group.Caption.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    FGroups.push_back(TGroup{name, name, {}});
    FGroupsChanged = true;
    return true;
}

bool TWClass_VEZO_Map::Hierarchy_RenameGroup(const QString& caption, QString newName)
{
    newName.remove(u'&');
    newName = newName.trimmed();
    auto group = std::find_if(FGroups.begin(), FGroups.end(),
                              [&](const TGroup& g) { return g.Caption.compare(caption, Qt::CaseInsensitive) == 0; });
    if (group == FGroups.end() || newName.isEmpty())
        return false;
    // The group itself is left out of the comparison, so that a change of case alone, such as
    // "roads" to "Roads", is allowed.
    for (const TGroup& other : FGroups)
        if (&other != &*group && (other.Name.compare(newName, Qt::CaseInsensitive) == 0 ||
                                  other.Caption.compare(newName, Qt::CaseInsensitive) == 0))
            return false;
    group->Name = newName;
    group->Caption = newName;
    FGroupsChanged = true;
    return true;
}

// Takes the layers of the group out of the map together with the group. Nothing is asked here, so
// a caller who wants a confirmation has to get it first.
bool TWClass_VEZO_Map::Hierarchy_RemoveGroup(const QString& caption)
{
    auto group = std::find_if(FGroups.begin(), FGroups.end(),
                              [&](const TGroup& g) { return g.Caption.compare(caption, Qt::CaseInsensitive) == 0; });
    if (group == FGroups.end())
        return false;
    // A copy, because erase destroys the group, and RemoveVEZOLayer changes the member lists while
    // the loop below still runs over these names.
    const QStringList members = group->Layers;
    FGroups.erase(group);
    FGroupsChanged = true;
    // A member that is no layer of the map is left alone.
    for (const QString& member : members) {
        TWClass_VEZO_Layers* layers = VEZO_Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            const TWClass_VEZO_LayerElementar* layer = layers->Layer(i);
            // Members are named as the grouping names them: by the layer's display name, which a
            // layer without a kernel layer (one that could not be read) has as well.
            if (layer && layer->DisplayName().compare(member, Qt::CaseInsensitive) == 0) {
                RemoveVEZOLayer(i);
                // One layer per member entry. The walk ends here because the removal shifts the
                // indexes behind it; the next member starts again at 0.
                break;
            }
        }
    }
    return true;
}

QString TWClass_VEZO_Map::HierarchyText() const
{
    QString text = TWVEZOMapDetail::HierarchyHeader + u"\r\n"_s;
    for (const TGroup& group : FGroups)
        text += QStringList{group.Name, group.Caption}.join(u'\t') +
                (group.Layers.isEmpty() ? QString() : u'\t' + group.Layers.join(u'\t')) + u"\r\n"_s;
    return text;
}

void TWClass_VEZO_Map::GetCurrentMapSettingsFromGIS(std::initializer_list<TEGIS_ControlStatusRefreshMode> modes)
{
    // Before and during a load the viewer holds none or only some of the layers; writing its state
    // back then would overwrite the stored settings with an unfinished one.
    if (!FInitialised || FInLoadSettings)
        return;
    for (TEGIS_ControlStatusRefreshMode mode : modes) {
        if (mode == scs_AllLayers) {
            for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers())
                if (layer->TatukLayer())
                    layer->GetLayerParamsFromGIS();
        } else if (mode == scs_LayerGroup) {
            const QString stored = MapSettings()->Hierarchy();
            // A stored text of another form is kept until the user really changes the groups; only
            // then does our form replace it. An empty group list is not written either, so the
            // stored text survives.
            const bool ours = stored.isEmpty() || stored.startsWith(TWVEZOMapDetail::HierarchyHeader);
            if ((ours || FGroupsChanged) && !FGroups.empty())
                MapSettings()->SetHierarchy(HierarchyText());
        }
    }
}

// Joins the extents as the kernel layers give them; no conversion between coordinate systems takes
// place here. The result stays empty when no layer has an extent.
TGisExtent TWClass_VEZO_Map::ProjectedExtent() const
{
    TGisExtent extent;
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        if (!layer->TatukLayer())
            continue;
        const TGisExtent own = layer->TatukLayer()->Extent();
        if (!own.Empty) {
            extent.Add(own.XMin, own.YMin);
            extent.Add(own.XMax, own.YMax);
        }
    }
    return extent;
}

void TWClass_VEZO_Map::FullExtent()
{
    if (!FGISView || FGISView->LayerCount() == 0)
        return;
    FGISView->SetVisibleExtent(ProjectedExtent());
}

int TWClass_VEZO_Map::CurrentScale() const
{
    if (!FGISView)
        return -1;
    // Takes the number behind the colon: "1:5000" gives 5000. A text without a colon, or with a
    // number that toInt cannot read, such as "1:5 000", gives -1 like a missing viewer.
    const QString text = FGISView->ScaleText();
    const qsizetype colon = text.indexOf(u':');
    bool ok = false;
    const int value = colon < 0 ? 0 : text.mid(colon + 1).trimmed().toInt(&ok);
    return ok ? value : -1;
}

void TWClass_VEZO_Map::SetCurrentMethod(int method)
{
    // Checked before the cast, so that a number outside the known methods never becomes an enum
    // value; the current method then stays.
    if (method < methSelect || method > methShowCrossSection)
        return;
    FCurrentMethod = static_cast<TEGIS_CurrentMethod>(method);
}

// The handler is called even when the same layer is set again, and also for null, so it must cope
// with there being no active layer.
void TWClass_VEZO_Map::SetActiveLayer(TW_GisLayer* layer)
{
    FActiveLayer = layer;
    if (OnMapActiveLayerChanged)
        OnMapActiveLayerChanged();
}

TWClass_VEZO_LayerElementarVector* TWClass_VEZO_Map::ActiveBorlexLayerVector() const
{
    TWClass_VEZO_LayerElementar* layer = ActiveBorlexLayer();
    return layer && layer->IsVectorLayer() && layer->InheritsFrom(TWClass_VEZO_LayerElementarVector::StaticClass())
               ? static_cast<TWClass_VEZO_LayerElementarVector*>(layer)
               : nullptr;
}

uint8_t TWClass_VEZO_Map::TargetMode() const
{
    // Without user settings, or without a selection behavior in them, all layers are targets.
    const TWClass_VEZO_BehaviorSelection* selection =
        FUserSettings ? FUserSettings->VEZO_BehaviorSelection() : nullptr;
    return selection ? selection->TargetMode() : tm_AllLayers;
}

void TWClass_VEZO_Map::DoSelect(bool shift, double x, double y)
{
    // Click point and shift state have to be stored before the layers are asked, as OnDoSelect
    // takes no arguments and works with the map's values; GetSelectionFlag reads Shift too.
    MouseDownPos = QPointF(x, y);
    Shift = shift;
    TWClass_VEZO_Layers* layers = VEZO_Layers();
    if (FCurrentMethod == methSelect) {
        switch (TargetMode()) {
        case tm_ActiveOnly:
            // Only one layer is asked to select below, so the selections of the others would stay
            // if they were not cleared here.
            ClearSelectionIfNessesary();
            if (TWClass_VEZO_LayerElementarVector* active = ActiveBorlexLayerVector())
                active->OnDoSelect();
            break;
        case tm_TopMost:
            ClearSelectionIfNessesary();
            if (TWClass_VEZO_LayerElementarVector* top = layers->TopVectorLayer())
                top->OnDoSelect();
            break;
        default:
            for (TWClass_VEZO_LayerElementarVector* layer : layers->VectorLayers())
                layer->OnDoSelect();
            break;
        }
    } else if (FCurrentMethod == methHotlink) {
        if (TWClass_VEZO_LayerElementarVector* active = ActiveBorlexLayerVector())
            active->OnDoSelect();
    } else if (FCurrentMethod == methShowCrossSection) {
        for (TWClass_VEZO_LayerElementar* layer : layers->CrossSectionLayers()) {
            if (layer->InheritsFrom(TWClass_VEZO_LayerElementarVector::StaticClass()))
                static_cast<TWClass_VEZO_LayerElementarVector*>(layer)->OnDoSelect();
        }
    }
    FireMapSelectionChanged();
}

void TWClass_VEZO_Map::DoSelectRect(bool shift, const QRectF& rect)
{
    MouseSelRect = rect;
    Shift = shift;
    // Only a rectangle without width and without height is ignored, as from a click without
    // dragging. One that is flat in a single direction still selects.
    if (rect.left() == rect.right() && rect.top() == rect.bottom())
        return;
    TWClass_VEZO_Layers* layers = VEZO_Layers();
    switch (TargetMode()) {
    case tm_ActiveOnly:
        if (TWClass_VEZO_LayerElementarVector* active = ActiveBorlexLayerVector())
            active->OnDoSelectRect();
        break;
    case tm_TopMost: {
        // The last layer of any kind is taken here; when it is no vector layer, nothing is
        // selected. DoSelect takes the last vector layer instead.
        const std::vector<TWClass_VEZO_LayerElementar*> all = layers->AllLayers();
        TWClass_VEZO_LayerElementar* last = all.empty() ? nullptr : all.back();
        if (last && last->IsVectorLayer() && last->InheritsFrom(TWClass_VEZO_LayerElementarVector::StaticClass()))
            static_cast<TWClass_VEZO_LayerElementarVector*>(last)->OnDoSelectRect();
        break;
    }
    default: {
        const std::vector<TWClass_VEZO_LayerElementarVector*> vectors = layers->VectorLayers();
        // From the top-most layer down, the reverse of the drawing order.
        for (auto it = vectors.rbegin(); it != vectors.rend(); ++it)
            (*it)->OnDoSelectRect();
        break;
    }
    }
    FireMapSelectionChanged();
}

void TWClass_VEZO_Map::FireMapSelectionChanged()
{
    if (FGISView)
        FGISView->NotifyChanged();
    if (OnMapSelectionChanged)
        OnMapSelectionChanged();
}

bool TWClass_VEZO_Map::GetSelectionFlag(const TW_GisShape& shape) const
{
    switch (SelectionMode) {
    case selModeAdd:
        return true;
    case selModeRem:
        return false;
    default:
        // Without a fixed mode, shift toggles: a selected shape gives false, an unselected one
        // true. Without shift each hit shape is selected.
        return Shift ? !shape.Selected : true;
    }
}

void TWClass_VEZO_Map::ClearSelection()
{
    for (TWClass_VEZO_LayerElementarVector* layer : VEZO_Layers()->VectorLayers())
        layer->DeselectAll();
}

void TWClass_VEZO_Map::ClearSelectionIfNessesary()
{
    for (TWClass_VEZO_LayerElementarVector* layer : VEZO_Layers()->VectorLayers())
        layer->DeselectIfNessesary();
}

// Sorts the selected ids by what they identify, judged by the type of their layer. Layers of other
// types, and queries with a result type other than the two tested, add nothing.
void TWClass_VEZO_Map::GetSelectedObjectIDs(QStringList& objectIDs, QStringList& measuringPointIDs,
                                           QStringList& documentIDs) const
{
    objectIDs.clear();
    measuringPointIDs.clear();
    documentIDs.clear();
    for (TWClass_VEZO_LayerElementarVector* layer : VEZO_Layers()->VectorLayers()) {
        if (layer->LayerType() == lt_BorlexQuery) {
            const auto* query = dynamic_cast<const TWClass_VEZO_LayerQuery*>(layer);
            const TWClass_WQQuery* definition = query ? query->WQQuery() : nullptr;
            if (definition && definition->QueryResultType() == wqqrt_loc)
                objectIDs.append(layer->SelectedObjectIDs());
            else if (definition && definition->QueryResultType() == wqqrt_mes)
                measuringPointIDs.append(layer->SelectedObjectIDs());
        } else if (layer->IsCrossSectionLayer()) {
            documentIDs.append(layer->SelectedObjectIDs());
        } else if (layer->LayerType() == lt_SHP) {
            // The field the ids were read from decides: ADC_ID holds document ids, while GIS_UID
            // values are only shape numbers of the layer and are left out.
            const QString field = layer->ObjIDFldName();
            if (field.compare(u"ADC_ID"_s, Qt::CaseInsensitive) == 0)
                documentIDs.append(layer->SelectedObjectIDs());
            else if (field.compare(u"GIS_UID"_s, Qt::CaseInsensitive) != 0)
                objectIDs.append(layer->SelectedObjectIDs());
        }
    }
}

QString TWClass_VEZO_Map::CoordText(double value) const
{
    return QString::number(value, 'f', MapSettings()->CoordDisplayDecimals());
}

TWClass_VEZO_Map::TCoordString TWClass_VEZO_Map::GetMouse(double x, double y) const
{
    // Without a viewer the pixel position itself is returned as text, as there is nothing to
    // convert it with.
    double mx = x;
    double my = y;
    if (FGISView)
        FGISView->ClientToMap(x, y, mx, my);
    return TCoordString{CoordText(mx), CoordText(my)};
}

TWClass_VEZO_Map::TCoordString TWClass_VEZO_Map::GetCenter() const
{
    if (!FGISView)
        return TCoordString{};
    const TGisExtent& visible = FGISView->VisibleExtent();
    return TCoordString{CoordText(visible.XMin + (visible.XMax - visible.XMin) / 2),
                        CoordText(visible.YMin + (visible.YMax - visible.YMin) / 2)};
}

void TWClass_VEZO_Map::ShowStartExtent()
{
    const TWClass_VEZO_MapStartView* view = MapSettings()->MapStartView();
    // A map without a stored start view is shown in full, just like one that asks for the full
    // extent.
    if (!view || view->StartViewType() == svt_FullExtent) {
        FullExtent();
        return;
    }
    if (!FGISView)
        return;
    FGISView->SetCenter(view->CenterX(), view->CenterY());
    FGISView->SetScaleNumber(view->ScaleValue());
}

void TWClass_VEZO_Map::ZoomToLayer()
{
    TWClass_VEZO_LayerElementar* layer = ActiveBorlexLayer();
    if (!FGISView || !FActiveLayer || (layer && layer->HasLoadErrors()))
        return;
    const TGisExtent extent = FActiveLayer->Extent();
    if (extent.Empty)
        return;
    // A single point has no size that could be fitted into the window, so it is centred at a fixed
    // scale number. A purely horizontal or vertical extent still takes the other branch.
    if (extent.XMin == extent.XMax && extent.YMin == extent.YMax) {
        FGISView->SetCenter(extent.XMin, extent.YMin);
        FGISView->SetScaleNumber(1);
    } else {
        FGISView->SetVisibleExtent(extent);
    }
}

void TWClass_VEZO_Map::ZoomToSelection()
{
    // The cast gives null for a missing active layer as well as for one that is not a vector
    // layer, so both end at the next test.
    auto* layer = dynamic_cast<TW_GisLayerVector*>(FActiveLayer);
    if (!FGISView || !layer)
        return;
    TGisExtent extent;
    for (qsizetype i = 0; i < layer->ShapeCount(); ++i) {
        const TW_GisShape* shape = layer->Shape(i);
        if (!shape || !shape->Selected)
            continue;
        const TGisExtent own = shape->Extent();
        if (!own.Empty) {
            extent.Add(own.XMin, own.YMin);
            extent.Add(own.XMax, own.YMax);
        }
    }
    if (extent.Empty)
        return;
    // A single point is centred at the scale shown.
    if (extent.XMin == extent.XMax && extent.YMin == extent.YMax) {
        FGISView->SetCenter(extent.XMin, extent.YMin);
        return;
    }
    FGISView->SetVisibleExtent(extent);
    // Zoom is read after the new extent is set, so the factor applies to the fitted view and not
    // to the one before it.
    FGISView->SetZoom(FGISView->Zoom() * 0.95);
}

void TWClass_VEZO_Map::Zoom(bool zoomIn, double x, double y, bool& handled)
{
    // handled is left as the caller set it when nothing can be zoomed, so the event can still be
    // dealt with elsewhere.
    if (!FGISView || FGISView->LayerCount() == 0 || FGISView->VisibleExtent().Empty)
        return;
    double mx = 0;
    double my = 0;
    FGISView->ClientToMap(x, y, mx, my);
    // The two factors undo each other: 1.25 times 0.8 is 1, so a step in and a step out at the
    // same point restore the extent.
    const double factor = zoomIn ? 1.25 : 0.8;
    // The map point under the mouse stays where it is.
    const TGisExtent& visible = FGISView->VisibleExtent();
    // Each edge's distance from the mouse point is divided by the factor. For a visible X range of
    // 0 to 100, the mouse at 20 and factor 1.25, the new range is 4 to 84; the point at 20 still
    // lies a fifth of the way from the left.
    FGISView->SetVisibleExtent(TGisExtent::Of(mx - (mx - visible.XMin) / factor, my - (my - visible.YMin) / factor,
                                              mx + (visible.XMax - mx) / factor, my + (visible.YMax - my) / factor));
    handled = true;
}

// The order matters: group entry, active layer and listeners are dealt with while the map layer
// still gives its name and kernel layer. Then the kernel layer goes, and the map layer last. An
// index outside the collection is ignored.
void TWClass_VEZO_Map::RemoveVEZOLayer(qsizetype index)
{
    TWClass_VEZO_Layers* layers = VEZO_Layers();
    if (index < 0 || index >= layers->Count())
        return;
    TWClass_VEZO_LayerElementar* layer = layers->Layer(index);
    if (layer && layer->TatukLayer() && FGISView) {
        Hierarchy_TakeOutMember(layer->DisplayName());
        if (FActiveLayer == layer->TatukLayer())
            FActiveLayer = nullptr;
        if (OnMapLayerRemoving)
            OnMapLayerRemoving(layer->TatukLayer());
        FGISView->Remove(layer->TatukLayer());
    }
    if (TW_Borlex* item = layers->CollectionItemClass(index))
        item->RemoveFromCollection();
    if (FGISView)
        FGISView->NotifyChanged();
}

// ---- Drawing in layouts ----------------------------------------------------------------------

namespace TWVEZOMapDetail {

// The tolerance grows with the values, since rounding does too: about 5e-6 for a coordinate of
// 5000000, and 1e-12 for values of 1 and below.
bool SameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
}

bool SameExtent(const TGisExtent& a, const TGisExtent& b)
{
    return a.Empty == b.Empty && SameValue(a.XMin, b.XMin) && SameValue(a.YMin, b.YMin) && SameValue(a.XMax, b.XMax) &&
           SameValue(a.YMax, b.YMax);
}

} // namespace TWVEZOMapDetail

void TWClass_VEZO_Map::PrepareDrawBorlexClass(TW_Borlex* options, TW_Borlex* documentSource)
{
    auto* item = dynamic_cast<TWClass_DocumentItem*>(options);
    if (!item)
        return;
    // Has to be set before LoadMapSettings, because BindMapObjectLinks finds the map layout
    // through this document.
    FCurrentDocument = item;
    MapMode = emm_Layout;
    if (auto* database = dynamic_cast<TWClass_Database*>(documentSource))
        FCurrentDB = database;
    if (!FLegend) {
        FLegend = std::make_unique<TBorlexVEZOLegend>();
        FLegend->Options = lo_IgnoreInactiveLayers | lo_VectorLayers | lo_PixelLayers | lo_IgnoreLayerWithoutItems;
    }
    // The layers are loaded at the first call only; later calls draw from the same viewer. Loading
    // is complete here, as the error test and the drawing need every layer at once.
    if (!FGISView) {
        FLayoutViewer = std::make_unique<TW_GisViewer>();
        FLayoutViewer->SetPixelSize(100, 100);
        // A buffered picture of an earlier viewer must not be taken for one of this viewer.
        FBufferClip = QRect();
        FBufferWorld = TGisExtent();
        LoadMapSettings(FLayoutViewer.get(), UseCompleteLoading);
        if (ContainsErrorLayer())
            throw EBorlexError::CreateRes(4957);
    }
    if (item->ADC_VEZOMapInfo)
        PrepareLayout(*item->ADC_VEZOMapInfo);
}

void TWClass_VEZO_Map::PrepareLayout(TADC_VEZOMapInfo& info)
{
    using namespace TWVEZOMapDetail;
    info.ConnectMap(this);
    info.PrintExtent = PrintExtent;
    auto* layout = dynamic_cast<IBorlexVEZOMapLayout*>(info.VEZO_MapLayout());
    if (MapMode != emm_Layout || !layout || !FGISView)
        return;
    const TWO_Extent display = info.DisplayExtent();
    auto* mapLayout = dynamic_cast<TWClass_VEZO_MapLayout*>(info.VEZO_MapLayout());
    const TWClass_VEZO_MapNorthArrow* north = mapLayout ? mapLayout->NorthArrow() : nullptr;
    // The map turns about the point the north arrow gives, or about the middle of the shown extent
    // when there is no north arrow.
    const QPointF pivot = north ? north->GetRotationPoint(display.XMin, display.YMin, display.XMax, display.YMax)
                                : QPointF((display.XMin + display.XMax) / 2, (display.YMin + display.YMax) / 2);
    const double pivotX = pivot.x();
    const double pivotY = pivot.y();
    // The viewer turns against the arrow: an arrow angle of 30 becomes a rotation of -30.
    const double angle = -static_cast<double>(static_cast<int32_t>(layout->VEZO_NorthArrow().Angle));
    if (!SameValue(angle, FGISView->Rotation()) || !FGISView->RotationPointSet() ||
        !SameValue(pivotX, FGISView->RotationPointX()) || !SameValue(pivotY, FGISView->RotationPointY())) {
        FGISView->SetRotationPoint(pivotX, pivotY);
        FGISView->SetRotation(angle);
        FGISView->NotifyChanged();
        // Forces a new rendering. DrawBorlexClass compares only the size and the extent of its
        // buffer, so it would not notice a changed rotation by itself.
        FBufferClip = QRect();
    }
    for (const TPrint_LayerSelection& selection : FPrintSelection) {
        // The kernel layer carries the map layer's display name.
        TW_GisLayer* layer = FGISView->FindLayer(selection.Layername);
        TW_GisLayerVector* vector = layer ? layer->AsVector() : nullptr;
        if (!vector)
            continue;
        for (qsizetype i = 0; i < vector->ShapeCount(); ++i) {
            TW_GisShape* shape = vector->Shape(i);
            // Shows just the shapes listed for the layer and hides the rest; shapes hidden earlier
            // appear again when they are listed. Layers without an entry in FPrintSelection are
            // not touched.
            shape->Hidden = std::find(selection.UIDList.begin(), selection.UIDList.end(),
                                      static_cast<int32_t>(shape->Uid())) == selection.UIDList.end();
        }
    }
    if (!mapLayout)
        return;
    // The layers that may carry portal links, and the linked objects inside the shown extent.
    TMapRuntimeInformation& runtime = mapLayout->MapRuntimeInformation();
    // Emptied first, as this method runs before each drawing and would otherwise add the same
    // layers and links again.
    runtime.PossiblePortalLinkLayers.clear();
    runtime.SimpleLinks.clear();
    const TGisExtent shown = TGisExtent::Of(display.XMin, display.YMin, display.XMax, display.YMax);
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(layer);
        if (!query)
            continue;
        runtime.PossiblePortalLinkLayers.append(query->DisplayName());
        if (query->PORTAL_MapObjectLink)
            query->PORTAL_GetLinkMap(runtime.SimpleLinks, shown);
    }
}

void TWClass_VEZO_Map::BindMapObjectLinks()
{
    const TADC_VEZOMapInfo* info = FCurrentDocument ? FCurrentDocument->ADC_VEZOMapInfo.get() : nullptr;
    const auto* mapLayout = info ? dynamic_cast<const TWClass_VEZO_MapLayout*>(info->VEZO_MapLayout()) : nullptr;
    const TWClass_VEZO_MapObjectLinks* links =
        mapLayout && mapLayout->NeedBuildPortalInformation() ? mapLayout->MapObjectLinks() : nullptr;
    for (TWClass_VEZO_LayerElementar* layer : VEZO_Layers()->AllLayers()) {
        // Null is assigned too, so that a layer without a link, or a map no longer in such a
        // layout, loses the link of an earlier load.
        if (auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(layer))
            query->PORTAL_MapObjectLink = links ? links->FindLinkForLayer(query->DisplayName()) : nullptr;
    }
}

bool TWClass_VEZO_Map::DrawBorlexClass(TWO_DeviceContext& dc, int32_t pixelsPerInch, TW_BorlexDrawOptions* options,
                                       const QRect& clip, const QRect& destination)
{
    using namespace TWVEZOMapDetail;
    auto* info = dynamic_cast<TADC_VEZOMapInfo*>(options);
    if (!info)
        return false;
    // The return value tells whether all layers could be read. The map is drawn either way, just
    // without the missing layers.
    const bool result = !ContainsErrorLayer();
    QPainter* painter = dc.Painter();
    if (!FGISView || !painter || MapInLoadSettings())
        return result;
    const TWO_Extent display = info->DisplayExtent();
    const double worldWidth = display.XMax - display.XMin;
    const double worldHeight = display.YMax - display.YMin;
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes;
    // the scale would be useless with any of them.
    if (!(worldWidth > 0) || !(worldHeight > 0) || destination.isEmpty())
        return result;
    // The display extent centred into the destination, its aspect kept.
    const double scale = std::min(destination.width() / worldWidth, destination.height() / worldHeight);
    const QRect part = destination.intersected(clip);
    if (part.isEmpty())
        return result;
    const QRectF destinationF(destination);
    const double centreX = (display.XMin + display.XMax) / 2;
    const double centreY = (display.YMin + display.YMax) / 2;
    // From pixels back to map units, measured from the middle. An extent of 200 by 100 in 400 by
    // 400 pixels has scale 2: the width fits exactly, and for Y from 0 to 100 the destination
    // shows -50 to 150.
    const auto worldX = [&](double px) { return centreX + (px - destinationF.center().x()) / scale; };
    // Subtracted, because pixel rows grow downwards while map coordinates grow upwards.
    const auto worldY = [&](double py) { return centreY - (py - destinationF.center().y()) / scale; };
    // Uses top plus height and left plus width, since bottom() and right() of a QRect lie one
    // pixel short of the real edge and would shift the scale slightly.
    const TGisExtent world =
        TGisExtent::Of(worldX(part.left()), worldY(part.top() + part.height()), worldX(part.left() + part.width()),
                       worldY(part.top()));
    const double dpi = pixelsPerInch > 0 ? pixelsPerInch : 96;
    const TW_GisRenderer renderer(*FGISView);
    // The position of the part is not compared, only its size and map extent, because the picture
    // is drawn at the current corner and may be reused at another place.
    if (info->UseScreenBuffer && FBufferClip.size() == part.size() && !FScreenBuffer.isNull() &&
        SameExtent(FBufferWorld, world)) {
        painter->drawImage(part.topLeft(), FScreenBuffer);
        ConnectLayoutLegend(*info, dpi);
        ConnectLayoutOverlays(*info, dpi);
        return result;
    }
    if (info->UseScreenBuffer) {
        FScreenBuffer = QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
        FScreenBuffer.fill(Qt::white);
        QPainter bufferPainter;
        if (bufferPainter.begin(&FScreenBuffer)) {
            renderer.Render(bufferPainter, QRectF(0, 0, part.width(), part.height()), world, dpi);
            // The painter has to leave the image before the image itself is drawn by another
            // painter.
            bufferPainter.end();
            ++FPrintCount;
            painter->drawImage(part.topLeft(), FScreenBuffer);
            FBufferClip = part;
            FBufferWorld = world;
            ConnectLayoutLegend(*info, dpi);
            ConnectLayoutOverlays(*info, dpi);
            return result;
        }
        // Reached when no painter could be opened on the image, for example one too large to be
        // allocated. The buffer is dropped and the map is drawn directly below.
        FScreenBuffer = QImage();
    }
    renderer.Render(*painter, QRectF(part), world, dpi);
    ++FPrintCount;
    // The direct way fills no buffer, so the old one is marked as unusable for the next call.
    FBufferClip = QRect();
    ConnectLayoutLegend(*info, dpi);
    ConnectLayoutOverlays(*info, dpi);
    return result;
}

void TWClass_VEZO_Map::ConnectLayoutOverlays(TADC_VEZOMapInfo& info, double dpi)
{
    auto* mapLayout = dynamic_cast<TWClass_VEZO_MapLayout*>(info.VEZO_MapLayout());
    auto* manager = mapLayout ? mapLayout->OverlayManager() : nullptr;
    if (!manager || !FOverlayHelper)
        return;
    // A layout's map follows no viewer: it is drawn for its extent.
    FOverlayHelper->SetActive(false);
    // A print preview uses 96 dpi whatever the device says, otherwise the resolution of the
    // drawing is rounded to a whole number.
    FOverlayHelper->DPI = InPrintPreview ? 96 : int32_t(std::lround(dpi));
    FOverlayHelper->MapMode = emm_Layout;
    const TWO_Extent display = info.DisplayExtent();
    // Passed in map units with the lower edge as the rectangle's top, so its height is positive
    // although Y grows upwards.
    FOverlayHelper->SetDisplayExtent(
        QRectF(display.XMin, display.YMin, display.XMax - display.XMin, display.YMax - display.YMin));
    manager->ConnectCurrentOverlayManager(FOverlayHelper.get());
    // A loaded manager names the overlays it wants, and only that list is handed over; otherwise
    // the rebuild gets no list, as in OVERLAY_RefreshAll.
    if (manager->WasLoaded()) {
        QStringList ids;
        manager->GetRequestedINVIDs(ids);
        FOverlayHelper->RebuildOverlays(&ids);
    } else {
        FOverlayHelper->RebuildOverlays(nullptr);
    }
}

void TWClass_VEZO_Map::ConnectLayoutLegend(TADC_VEZOMapInfo& info, double dpi)
{
    auto* mapLayout = dynamic_cast<TWClass_VEZO_MapLayout*>(info.VEZO_MapLayout());
    if (!mapLayout || !info.DrawLegend() || !FLegend || !FGISView || !mapLayout->Legend())
        return;
    const int32_t left = info.LegendXPos();
    const int32_t top = info.LegendYPos();
    // The legend has its own position and width but takes its height from the map's layout
    // rectangle.
    const TWRect rect{left, top, left + info.LegendXWide(), top + (info.MapLayoutRect.Bottom - info.MapLayoutRect.Top)};
    FLegend->DPI = dpi;
    // Resolution and rectangle are passed before RebuildLegend, so that the items are laid out for
    // the right size.
    mapLayout->Legend()->ConnectCurrentLegend(FLegend.get(), rect);
    FLegend->RebuildLegend(*FGISView, info.MapScale());
}

TWO_Extent TWClass_VEZO_Map::PRINT_MapExtent() const
{
    if (!FGISView)
        return TWO_Extent{};
    const TGisExtent extent = FGISView->FullExtent();
    if (extent.Empty)
        return TWO_Extent{};
    return TWO_Extent{extent.XMin, extent.YMin, extent.XMax, extent.YMax};
}

QString TWClass_VEZO_Map::PRINT_MapUnits() const
{
    if (!FGISView)
        return QString();
    if (FGISView->CRS().IsSet())
        return FGISView->CRS().Unit();
    // A map without a system of its own shows its layers in theirs.
    for (qsizetype i = 0; i < FGISView->LayerCount(); ++i) {
        if (FGISView->Layer(i)->CRS().IsSet())
            return FGISView->Layer(i)->CRS().Unit();
    }
    return QString();
}

// Takes the selection of another viewer over for printing; PrepareLayout later finds the layers
// again by the name stored here. Entries are added to those already present.
void TWClass_VEZO_Map::PRINT_AssignMapSelection(const TW_GisViewer& viewer)
{
    for (qsizetype i = 0; i < viewer.LayerCount(); ++i) {
        const TW_GisLayerVector* vector = viewer.Layer(i)->AsVector();
        if (!vector)
            continue;
        TPrint_LayerSelection selection;
        selection.Layername = vector->Name();
        for (qsizetype s = 0; s < vector->ShapeCount(); ++s) {
            if (vector->Shape(s)->Selected)
                selection.UIDList.push_back(static_cast<int32_t>(vector->Shape(s)->Uid()));
        }
        // A layer without a selected shape gets no entry, which leaves it printed in full; an
        // empty list would make PrepareLayout hide all its shapes.
        if (!selection.UIDList.empty())
            FPrintSelection.push_back(std::move(selection));
    }
}

bool TWClass_VEZO_Map::RemoveActiveLayer()
{
    if (!FActiveLayer)
        return false;
    const TWClass_VEZO_LayerElementar* layer = ActiveBorlexLayer();
    const QString caption = layer ? layer->DisplayName() : FActiveLayer->Caption();
    // "No" is the default button, and any answer but "Yes" leaves the map unchanged.
    if (MessageDialogResFmt(5079, {caption}, 1732, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    // Looked up before FActiveLayer is cleared, as the search needs the pointer.
    const qsizetype index = GetBorlexLayerIndexByTatukLayer(FActiveLayer);
    FActiveLayer = nullptr;
    if (index >= 0)
        RemoveVEZOLayer(index);
    // RemoveVEZOLayer does not announce a change of the active layer, so this is done here after
    // the layer is gone.
    if (OnMapActiveLayerChanged)
        OnMapActiveLayerChanged();
    return true;
}
