#pragma once

#include "gis/map/TW_VEZO_LayerElementar.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

class TW_GisShape;
struct TGisField;

// The base of the map layers that hold features: field names and values, the select and scope
// conditions and the web-map export of the layer.
class TWClass_VEZO_LayerElementarVector : public TWClass_VEZO_LayerElementar
{
    BORLEX_CLASS(TWClass_VEZO_LayerElementarVector)

    void InitRuntimeFields() override;

    TW_GisLayerVector* TatukVectorLayer() const { return AsVectorLayer(); }
    // The ids of the selected shapes in the order they were added.
    const QStringList& SelectedObjectIDs() const;
    bool HasSelectedObjectID(const QString& id) const { return FSelectedIdCounts.contains(id); }
    // Appends the id, also when it is listed already.
    void AddSelectedObjectID(const QString& id);
    // Appends the id when it is not listed.
    void AddSelectedObjectIDOnce(const QString& id);
    // Takes every entry of the id out of the list.
    void RemoveSelectedObjectID(const QString& id);
    void ClearSelectedObjectIDs();
    bool UseForSearch() const { return FUseForSearch; }
    void SwitchUseForSearch(bool on) { FUseForSearch = on; }
    const QString& SelectCondition() const { return FSelectCondition; }

    // The names of the kernel layer's fields that are not deleted, in field order.
    void GetFieldNames(QStringList& list) const;
    // The same, kept from the first call.
    const QStringList& GetFieldNameList() const;
    // The first non-deleted field of the name, ignoring case; none when absent.
    const TGisField* GetFieldInfo(const QString& name) const;
    bool HasField(const QString& name) const { return GetFieldInfo(name) != nullptr; }
    // The field's values of the shapes that hold the condition (all for an empty one), as text;
    // empty texts are left out, with noDuplicates a text already listed too; the walk stops at
    // maximum entries (-1: no limit). With shapes the shape of each entry is given as well.
    void GetFieldValues(const QString& field, const QString& condition, bool withObjects, int maximum,
                        bool noDuplicates, QStringList& values, std::vector<TW_GisShape*>* shapes) const;
    // The value of the field of the shape found at the map position (tolerance 5 pixels); empty
    // without kernel layer or viewer, for a missing field or when no shape is found.
    QString GetFieldValuesAtPoint(double x, double y, const QString& field) const;
    // Stores the condition, selects exactly the shapes that hold it and tells the viewer.
    void SetSelectCondition(const QString& condition);
    QString ScopeCondition() const;
    void SetScopeCondition(const QString& condition);
    bool HasScopeCondition() const { return !ScopeCondition().isEmpty(); }
    bool HasPoints() const;
    bool HasLines() const;
    bool HasPolygons() const;

    // --- Selection by the map's mouse tools
    // Empties SelectedObjectIDs and deselects every shape.
    void DeselectAll();
    // DeselectAll when the map's tool is the hotlink, or it selects anew without shift held.
    void DeselectIfNessesary();
    // Selects at the map's click point (five pixels about it) / in the map's drawn rectangle; only
    // a layer that may be selected and belongs to a map.
    void OnDoSelect();
    void OnDoSelectRect();
    void SelectShape(TW_GisShape& shape, bool selected);
    void SelectShapeByID(int64_t uid, bool selected);
    // Where a selected shape's id comes from: a field of the kernel layer, the shape's uid
    // ("GIS_UID" named but no such field) or nowhere.
    struct TSelectionIdField
    {
        qsizetype Index = -1;
        bool Uid = false;
    };
    TSelectionIdField SelectionIdField() const;
    void SelectShape(TW_GisShape& shape, bool selected, const TSelectionIdField& idField);

    // --- Slots of the vector layers
    virtual void DoShapeSelectionChanged(TW_GisShape* /*shape*/) {}
    virtual QString GetObjIDFieldname() const { return QString(); }
    QString ObjIDFldName() const { return GetObjIDFieldname(); }
    // CSS name-value pairs of the legend symbol; false in this base.
    virtual bool WEBMAP_internalGetLayerLegendStyle(std::vector<std::pair<QString, QString>>& /*values*/) const
    {
        return false;
    }
    // Writes the layer into WEBMAP_JSONFile; nothing in this base.
    virtual void WEBMAP_LayerToJSON() {}
    virtual QString WEBMAP_GetLayerStyle() const { return QString(); }
    virtual QString WEBMAP_LayerSymbol_GetCSSClassName() const { return QString(); }

    const QString& WEBMAP_JSONFile() const { return FWebMapJSONFile; }
    // A unique ".json" file in the folder, then WEBMAP_LayerToJSON.
    void WEBMAP_ExportToJSON(const QString& folder);
    // The six script lines of the layer's legend row on the web page; empty without a legend style.
    QStringList WEBMAP_GetLayerLegendStyle() const;
    // "#RRGGBB" of a colour given as blue-green-red value.
    static QString WEBMAP_ColorText(uint32_t bgr);

private:
    // A count per listed id beside the list answers whether an id is listed without a search;
    // removed ids are taken out of the list together when it is next read, so that a rectangle
    // over many shapes costs one pass, not one per shape.
    mutable QStringList FSelectedObjectIDs;
    QHash<QString, qsizetype> FSelectedIdCounts;
    mutable QSet<QString> FRemovedSelectedIds;
    void DropRemovedSelectedIds() const;
    mutable QStringList FFieldNames;
    mutable bool FFieldNamesRead = false;
    bool FUseForSearch = true;
    QString FSelectCondition;
    QString FWebMapJSONFile;
};
