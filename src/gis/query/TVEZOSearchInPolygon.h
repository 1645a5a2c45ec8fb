#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class TW_GisLayerVector;
class TW_GisShape;
class TW_GisViewer;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;

// The search for objects inside polygons, without its window: the objects of a query layer of the
// map that lie in the united polygons of a polygon layer (the selected ones or those meeting a
// condition), widened by a buffer when asked. The preview viewer holds one layer, "DemoLayer", with
// the search area and the hits; executing also selects the hits in the query layer.
class TVEZOSearchInPolygon
{
public:
    enum TInput : uint8_t
    {
        sip_SelectedPolygons,
        sip_Condition,
    };
    static constexpr uint16_t PictureNoPolygon = 420;
    static constexpr uint16_t PictureMatches = 364;

    TVEZOSearchInPolygon();
    ~TVEZOSearchInPolygon();
    TVEZOSearchInPolygon(const TVEZOSearchInPolygon&) = delete;
    TVEZOSearchInPolygon& operator=(const TVEZOSearchInPolygon&) = delete;

    // Binds the map: the preview layer (made once), the unit, the two lists and the stored
    // settings; then the preview runs.
    void Setup(TWClass_VEZO_Map* map);
    TWClass_VEZO_Map* Map() const { return FMap; }

    // The display names of the map's query layers, and of its other vector layers that hold
    // polygons or lines.
    const QStringList& QueryLayerNames() const { return FQueryLayerNames; }
    const QStringList& PolygonLayerNames() const { return FPolygonLayerNames; }
    // The map's unit symbol shown beside the buffer.
    const QString& MapUnit() const { return FMapUnit; }

    // The choices of the window.
    QString PolygonLayer;
    QString QueryLayer;
    TInput Input = sip_SelectedPolygons;
    QString Condition;
    bool UseBuffer = false;
    int Buffer = 0;
    bool AutoRefresh = true;

    // The condition is edited only with sip_Condition; its refresh button is shown only with the
    // automatic preview.
    bool ConditionEnabled() const { return Input == sip_Condition; }
    bool RefreshVisible() const { return AutoRefresh; }
    // A chosen polygon layer of polygons, or of lines with a buffer above 0.
    bool CanExecute() const;

    // The preview (select false: only with the automatic preview) or the execution (select true:
    // the settings are stored, the hits selected). Nothing while a run is in progress. The count of
    // hits; -1 when nothing ran.
    int Run(bool select);
    bool InSearch() const { return FInSearch; }
    // The polygon condition the last run used.
    const QString& UsedCondition() const { return FUsedCondition; }

    // The status line: picture number and text.
    uint16_t StatusPicture() const { return FStatusPicture; }
    const QString& StatusText() const { return FStatusText; }

    TW_GisViewer& PreviewViewer() const { return *FPreview; }
    TW_GisLayerVector* PreviewLayer() const { return FPreviewLayer; }

    // With the agency network's special function (NetworkYIRM) the window shows the customer's
    // header instead of its help text: the logo and name of the solution design the program is
    // customised with (its splash picture, its solution name or else its caption), and "Search...".
    static bool ShowCustomerHeader();
    static QString CustomerName();
    static QImage CustomerLogo();
    static QString CustomerSearchText();

    // Below "ChildWindows\VEZO": "TopoSearchLayer1" ... "TopoSearchInput".
    void LoadSettings();
    void StoreSettings() const;

private:
    TWClass_VEZO_LayerElementarVector* VectorLayer(const QString& name) const;
    void Reframe();

    TWClass_VEZO_Map* FMap = nullptr;
    std::unique_ptr<TW_GisViewer> FPreview;
    TW_GisLayerVector* FPreviewLayer = nullptr;
    QStringList FQueryLayerNames;
    QStringList FPolygonLayerNames;
    QString FMapUnit;
    QString FUsedCondition;
    uint16_t FStatusPicture = 0;
    QString FStatusText;
    bool FInSearch = false;
};
