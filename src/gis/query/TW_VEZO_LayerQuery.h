#pragma once

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include "documents/IBorlexVEZOMapLayout.h"

#include <QString>

#include <memory>
#include <vector>

class TPJO_Database;
class TWClass_Table;
class TWClass_VEZO_Map;
class TWClass_VEZO_MapObjectLink;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;
struct TGisExtent;

// Reads the objects of a layer's query into a table and turns each row into a point of a kernel
// vector layer (converted into the map's system where the row names its own), or into a polygon of
// the row's stored geometry. Made by the layer for one build; the layer takes the kernel layer and
// the error text when it reports. The rows are read on the main thread, which owns the
// connection; the features may be made on a worker (CreateFeatures touches neither the database nor
// the viewer).
class TEGISLoaderQuery
{
public:
    TEGISLoaderQuery();
    ~TEGISLoaderQuery();
    TEGISLoaderQuery(const TEGISLoaderQuery&) = delete;
    TEGISLoaderQuery& operator=(const TEGISLoaderQuery&) = delete;

    // The settings of the build.
    void SetSourceQuery(const TWClass_WQQuery& query);
    TWClass_Table* ForeignTable = nullptr;
    bool UseEPSGRecordValues = true;
    TPJO_Database* SourceDatabase = nullptr;
    QString SourcePrjID;
    int32_t LayerEPSGCode = 0;
    int32_t MapEPSGCode = 0;
    bool WasLoaded = false;
    QString TemplateObjID;
    const TWClass_VEZO_MapObjectLink* MapObjectLink = nullptr;
    QString DisplayName;
    // The layer's stored parameter text; the default symbol is set when empty.
    QString LayerConfigString;

    TEGIS_LoadMode LoadType = UseCompleteLoading;

    // Runs the queries and creates the features; never raises: a failure is ErrorDescription.
    void Execute();
    // The two halves of Execute: the rows (main thread), then the features (any thread). After a
    // failed RunQueries, CreateFeatures does nothing.
    void RunQueries();
    void CreateFeatures();
    // The map object link gets the structure of the rows read (main thread; once is enough).
    void HandOverStructure();
    // The features are made on a worker: the connection serves several requests at a time and the
    // build asks for threads.
    bool UseThread() const;

    // The kernel layer built, handed over to the caller; none after a failure.
    std::unique_ptr<TW_GisLayerVector> TakeTatukLayer() { return std::move(FTatukLayer); }
    const QString& ErrorDescription() const { return FErrorDescription; }
    bool HasClassBlob() const { return FHasClassBlob; }
    // The names of the columns the points and ids come from.
    const QString& XField() const { return FXField; }
    const QString& YField() const { return FYField; }
    const QString& EPSGField() const { return FEPSGField; }
    const QString& INVIDField() const { return FINVIDField; }

private:
    void PrepareLayer();
    void DoExecuteQuery();
    void RunSelectQuery();
    // The first sequence query gives the rows, all selected; the rows a further one finds lose
    // their mark.
    void RunSequenceQueries();
    // The registry rows of the query's result objects.
    void ReadGroupObjects();
    void TakeColumnNames(const TWClass_WQSingleQuery& single);
    void ExecuteSingleQuery(TWClass_WQSingleQuery& single, TWClass_Table& table, bool selectIDOnly);
    void CreateShapesOnLayer();
    void MapColumns();
    void AddFieldDataToShape(const class TWClass_Record& record, TW_GisShape& shape);

    struct TColumn
    {
        qsizetype Column;
        qsizetype Target;
        bool IsDate;
        bool IsTimeStamp;
    };
    std::vector<TColumn> FColumns;
    qsizetype FIdColumn = -1;
    void Fail(const std::exception& e);

    std::unique_ptr<TWClass_WQQuery> FQuery;
    // The stored geometries of the rows, one per row in row order.
    std::unique_ptr<TW_Borlex> FBlobs;
    bool FFailed = false;
    std::unique_ptr<TWClass_Table> FTable;
    std::unique_ptr<TW_GisLayerVector> FTatukLayer;
    QString FErrorDescription;
    bool FHasClassBlob = false;
    QString FXField;
    QString FYField;
    QString FEPSGField;
    QString FINVIDField;
    bool FSequenceDisplay = false;
    qsizetype FSelectionField = -1;
};

// A map layer of the objects a stored object query finds: the layer's own copy of the query, the
// object id that restricts it to one project, and the coordinate system of the layer.
class TWClass_VEZO_LayerQuery : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_VEZO_LayerQuery)

    enum : uint8_t
    {
        PropWQQuery = 2,
        PropTemplateObjID = 3,
        PropLayerEPSGCode = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The first object method of the query's layer settings becomes the hotlink when none is set;
    // the layer type is the query layer's.
    void CheckPropertyValues() override;

    TWClass_WQQuery* WQQuery() const;
    QString TemplateObjID() const { return GetPVString(PropTemplateObjID); }
    void SetTemplateObjID(const QString& id) { SetPVString(PropTemplateObjID, id); }
    uint32_t LayerEPSGCode() const { return GetPVWord32(PropLayerEPSGCode); }
    void SetLayerEPSGCode(uint32_t code) { SetPVWord32(PropLayerEPSGCode, code); }
    bool IsSequenceQuery() const;
    // The field of the first view field of the first single query; empty when there is none.
    QString GetFirstWQVisualField() const;
    // The query's own layer settings text (empty without them).
    QString QueryLayerConfigString() const;

    // Run-time settings of the next build.
    const TWClass_VEZO_MapObjectLink* PORTAL_MapObjectLink = nullptr;
    TWClass_Table* ForeignTable = nullptr;
    // The layer's own copy of a table it shows, kept for every later build.
    void SetForeignTable(const TWClass_Table& table);
    bool UseEPSGRecordValues = true;
    bool ContainsClassBlob() const { return FContainsClassBlob; }
    // Its records carry their stored geometry: digitised shapes can be stored with them.
    bool DeliversGeometryBlob() const override { return FContainsClassBlob; }

    void DoBuildLayer(TVEZOLoadMode mode) override;
    void DoLayerLoaded(TWClass_VEZO_LayerElementar* sender) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    bool BeforeRefresh() override;
    // A layer that asks for the visible data only is built anew for the new extent (not while it
    // builds, and not when its query asks for parameters).
    void OnDoVisibleExtentChange(TW_GisViewer* sender) override;
    void DoShapeSelectionChanged(TW_GisShape* shape) override;
    QString GetObjIDFieldname() const override;
    // The layer written as GeoJSON into WEBMAP_JSONFile: the features with a coordinate system,
    // without the coordinate and system fields, field names without their table. The map's layer
    // stays as it is.
    void WEBMAP_LayerToJSON() override;
    QString WEBMAP_LayerSymbol_GetCSSClassName() const override;
    QString WEBMAP_GetLayerStyle() const override;
    bool WEBMAP_internalGetLayerLegendStyle(std::vector<std::pair<QString, QString>>& values) const override;

    // The parameters of the query have values (taken from the last run; asked for unless the map
    // is loading its settings).
    bool CheckQueryParams();

    // The layer's own nodes below the base's: the query's layer settings, its favoured layouts and,
    // where the layer may digitise, its digitising object.
    void TreeViewUI_CreateChildNodes() override;
    // The geometry table (owner-prefixed) of the object type that the first single query reads;
    // empty when it reads none.
    QString GetBlobTableName() const;
    // The first feature of the object flashes in the viewer; false when there is none.
    bool FlashObject(const QString& objectID);
    // A link per feature inside the extent that carries a web action or an address: its centroid
    // and texts.
    void PORTAL_GetLinkMap(std::vector<TSimpleLink>& links, const TGisExtent& extent) const;

private:
    void CheckTemplateDestFields(const TWClass_WQSingleQuery& single, bool coordinatesRequired) const;
    // An object-type query whose type has a geometry table reads the stored geometry with the
    // rows: the table joins its single table. False when there is nothing to join.
    bool PrepareClassDataJoin(TWClass_WQSingleQuery& single) const;
    void TakeLoaderResults();

    QString FObjIDFldName;
    bool FInBuild = false;
    std::shared_ptr<TWClass_Table> FForeignTableCopy;
    bool FContainsClassBlob = false;
    // Shared with the worker that makes the features, which may outlive a rebuild.
    std::shared_ptr<TEGISLoaderQuery> FLoader;
};
