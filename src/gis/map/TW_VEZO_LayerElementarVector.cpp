/*
 * Adds to the base layer what needs a vector kernel layer: field queries, selection, scope and the
 * web map export. Selection exists twice, as the Selected flag of the shapes and as a list of
 * object ids kept here, and the methods change both together. Ids taken out are first noted in
 * FRemovedSelectedIds and leave the list later in one pass, so SelectedObjectIDs settles them
 * before it returns the list. Mouse selection finds the shapes, clears the old selection if the
 * map's mode asks for it, then marks each shape and calls DoShapeSelectionChanged. Without a
 * kernel layer the queries give empty results.
 */
#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"

#include "foundation/util/Ext_FileNames.h"

#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_ABSTRACT_CLASS_IMPL(TWClass_VEZO_LayerElementarVector, TWClass_VEZO_LayerElementar)

namespace TWVEZOLayerElementarVectorDetail {

// The tolerance of a look-up at a point, in pixels.
constexpr double PointTolerancePixels = 5;

QString Quoted(const QString& text)
{
    return u'\'' + text + u'\'';
}

} // namespace TWVEZOLayerElementarVectorDetail

void TWClass_VEZO_LayerElementarVector::InitRuntimeFields()
{
    TWClass_VEZO_LayerElementar::InitRuntimeFields();
    FUseForSearch = true;
    FFieldNamesRead = false;
}

void TWClass_VEZO_LayerElementarVector::GetFieldNames(QStringList& list) const
{
    list.clear();
    const TW_GisLayerVector* layer = AsVectorLayer();
    if (!layer)
        return;
    for (qsizetype i = 0; i < layer->FieldCount(); ++i) {
        // Deleted fields keep their index in the layer, so a position in this list need not be the
        // field's index; use FindField for that.
        if (!layer->Field(i).Deleted)
            list.append(layer->Field(i).Name);
    }
}

const QStringList& TWClass_VEZO_LayerElementarVector::GetFieldNameList() const
{
    // The names are read on the first call and kept, which spares later calls the walk over the
    // fields. InitRuntimeFields resets the flag.
    if (!FFieldNamesRead) {
        GetFieldNames(FFieldNames);
        FFieldNamesRead = true;
    }
    return FFieldNames;
}

const TGisField* TWClass_VEZO_LayerElementarVector::GetFieldInfo(const QString& name) const
{
    const TW_GisLayerVector* layer = AsVectorLayer();
    const qsizetype index = layer ? layer->FindField(name) : -1;
    // The pointer leads into the kernel layer's own field, so it must not be kept beyond that
    // layer, which a new build replaces.
    return index >= 0 ? &layer->Field(index) : nullptr;
}

void TWClass_VEZO_LayerElementarVector::GetFieldValues(const QString& field, const QString& condition,
                                                       bool withObjects, int maximum, bool noDuplicates,
                                                       QStringList& values, std::vector<TW_GisShape*>* shapes) const
{
    values.clear();
    if (shapes)
        shapes->clear();
    const TW_GisLayerVector* layer = AsVectorLayer();
    const qsizetype index = layer ? layer->FindField(field) : -1;
    if (index < 0)
        return;
    const std::unique_ptr<TW_GisCondition> parsed = TW_GisCondition::Parse(condition);
    QSet<QString> seen;
    layer->ForEachShape(parsed.get(), TGisExtent(), [&](TW_GisShape& shape) {
        const QString value = layer->ValueText(shape, index);
        // Returning true goes on with the next shape. Skipped shapes add nothing to values, so
        // empty and repeated values do not count towards the maximum.
        if (value.isEmpty() || (noDuplicates && seen.contains(value)))
            return true;
        seen.insert(value);
        values.append(value);
        // The two lists stay parallel: shapes[i] belongs to values[i], and is null when the caller
        // did not ask for the objects.
        if (shapes) {
            if (withObjects)
                shape.Editable = true;
            shapes->push_back(withObjects ? &shape : nullptr);
        }
        // Returning false ends the walk. With a maximum of 3 the third value gives 3 < 3, which
        // stops it; -1 sets no limit.
        return maximum == -1 || values.size() < maximum;
    });
}

QString TWClass_VEZO_LayerElementarVector::GetFieldValuesAtPoint(double x, double y, const QString& field) const
{
    using namespace TWVEZOLayerElementarVectorDetail;
    const TW_GisLayerVector* layer = AsVectorLayer();
    if (!layer || !GISView())
        return QString();
    const qsizetype index = layer->FindField(field);
    if (index < 0)
        return QString();
    const double zoom = GISView()->Zoom();
    // The tolerance is converted from pixels to map units, so it looks the same at each scale: at
    // zoom 0.5 the five pixels become 10 units. A zoom that is not positive leaves no tolerance
    // and avoids the division.
    const TW_GisShape* shape = layer->Locate(x, y, zoom > 0 ? PointTolerancePixels / zoom : 0);
    return shape ? layer->ValueText(*shape, index) : QString();
}

void TWClass_VEZO_LayerElementarVector::SetSelectCondition(const QString& condition)
{
    TW_GisLayerVector* layer = AsVectorLayer();
    if (!layer || !GISView())
        return;
    // Parsed before anything is changed, so an exception at this point would leave the present
    // selection and condition in place.
    const std::unique_ptr<TW_GisCondition> parsed = TW_GisCondition::Parse(condition);
    FSelectCondition = condition;
    layer->DeselectAll();
    ClearSelectedObjectIDs();
    const QString idField = GetObjIDFieldname();
    // Without an id field the shapes are still selected, but no ids are listed for them.
    const qsizetype idIndex = idField.isEmpty() ? -1 : layer->FindField(idField);
    layer->ForEachShape(parsed.get(), TGisExtent(), [&](TW_GisShape& shape) {
        shape.Selected = true;
        // Entered without a check for duplicates, so an id shared by three matching shapes is
        // listed three times.
        if (idIndex >= 0)
            AddSelectedObjectID(layer->ValueText(shape, idIndex));
        // Called after the id is entered, so an override that uses AddSelectedObjectIDOnce finds
        // it there and adds no second entry.
        DoShapeSelectionChanged(&shape);
        return true;
    });
    // The viewer is told once, after the whole selection is made, and not for each shape.
    GISView()->NotifyChanged();
}

QString TWClass_VEZO_LayerElementarVector::ScopeCondition() const
{
    const TW_GisLayerVector* layer = AsVectorLayer();
    return layer ? layer->ScopeCondition() : QString();
}

void TWClass_VEZO_LayerElementarVector::SetScopeCondition(const QString& condition)
{
    if (TW_GisLayerVector* layer = AsVectorLayer())
        layer->SetScopeCondition(condition);
}

bool TWClass_VEZO_LayerElementarVector::HasPoints() const
{
    return AsVectorLayer() && AsVectorLayer()->HasPoints();
}

bool TWClass_VEZO_LayerElementarVector::HasLines() const
{
    return AsVectorLayer() && AsVectorLayer()->HasLines();
}

bool TWClass_VEZO_LayerElementarVector::HasPolygons() const
{
    return AsVectorLayer() && AsVectorLayer()->HasPolygons();
}

void TWClass_VEZO_LayerElementarVector::WEBMAP_ExportToJSON(const QString& folder)
{
    // The name must be set before the call below, which writes to it; the cross-section layer
    // returns at once when it is empty.
    FWebMapJSONFile = MakeUniqueFileName(folder, u".json"_s);
    WEBMAP_LayerToJSON();
}

QStringList TWClass_VEZO_LayerElementarVector::WEBMAP_GetLayerLegendStyle() const
{
    using namespace TWVEZOLayerElementarVectorDetail;
    std::vector<std::pair<QString, QString>> values;
    if (!WEBMAP_internalGetLayerLegendStyle(values))
        return {};
    // The number keeps the table cells of different layers apart: SortID 3 gives Layer_3A for the
    // symbol and Layer_3B for the text.
    const QString n = QString::number(SortID);
    const QString cellA = u"Layer_"_s + n + u'A';
    const QString cellB = u"Layer_"_s + n + u'B';
    QStringList pairs;
    for (const auto& [name, value] : values)
        pairs.append(Quoted(name) + u": "_s + Quoted(value));
    // The order of the script lines matters: the first adds the row whose cells the last two look
    // up by id, and the lines between create the objects they append.
    return {
        u"$('#legend_table tr:last').after('<tr><td id=\""_s + cellA +
            u"\" style=\"border: 10px solid transparent;\"></td><td id=\""_s + cellB + u"\"></td></tr>');"_s,
        u"var $object = $('<div>', {class: "_s + Quoted(WEBMAP_LayerSymbol_GetCSSClassName()) + u"});"_s,
        u"$object.css({"_s + pairs.join(u',') + u"});"_s,
        u"var $object_text = $('<p>').text("_s + Quoted(DisplayName()) + u");"_s,
        u"$('#"_s + cellA + u"').append($object);"_s,
        u"$('#"_s + cellB + u"').append($object_text);"_s,
    };
}

QString TWClass_VEZO_LayerElementarVector::WEBMAP_ColorText(uint32_t bgr)
{
    // Red is in the lowest byte, so the bytes are written from low to high: 0x00FF8000 gives
    // #0080FF. Each is padded to two digits, and the top byte is ignored.
    const auto hex = [](uint32_t v) { return QString::number(v & 0xFF, 16).rightJustified(2, u'0').toUpper(); };
    return u'#' + hex(bgr) + hex(bgr >> 8) + hex(bgr >> 16);
}

namespace TWVEZOLayerVectorSelection {

TWClass_VEZO_Map* MapOf(const TWClass_VEZO_LayerElementar& layer)
{
    TWClass_VEZO_Layers* layers = layer.ParentLayers();
    TW_Borlex* owner = layers ? layers->ParentBorlex() : nullptr;
    return owner && owner->InheritsFrom(TWClass_VEZO_Map::StaticClass()) ? static_cast<TWClass_VEZO_Map*>(owner)
                                                                          : nullptr;
}

} // namespace TWVEZOLayerVectorSelection

const QStringList& TWClass_VEZO_LayerElementarVector::SelectedObjectIDs() const
{
    // Pending removals are carried out first; otherwise the caller would still see ids that were
    // taken out.
    DropRemovedSelectedIds();
    return FSelectedObjectIDs;
}

void TWClass_VEZO_LayerElementarVector::DropRemovedSelectedIds() const
{
    if (FRemovedSelectedIds.isEmpty())
        return;
    // One pass drops all pending ids with their repeats, so deselecting many shapes does not
    // search the whole list for each.
    FSelectedObjectIDs.removeIf([this](const QString& id) { return FRemovedSelectedIds.contains(id); });
    FRemovedSelectedIds.clear();
}

// With the list 7, 8 and 7 taken out, the list still holds both ids. Adding 7 again first reduces
// it to 8 and then gives 8, 7; without that step the next clean-up would remove the new 7 as well.
void TWClass_VEZO_LayerElementarVector::AddSelectedObjectID(const QString& id)
{
    // An id taken out but still in the list must leave it before it is appended anew.
    if (FRemovedSelectedIds.contains(id))
        DropRemovedSelectedIds();
    FSelectedObjectIDs.append(id);
    ++FSelectedIdCounts[id];
}

void TWClass_VEZO_LayerElementarVector::AddSelectedObjectIDOnce(const QString& id)
{
    if (!HasSelectedObjectID(id))
        AddSelectedObjectID(id);
}

void TWClass_VEZO_LayerElementarVector::RemoveSelectedObjectID(const QString& id)
{
    // Dropping the count takes out the id altogether, however often it was added. An id that is
    // not selected is not noted as removed.
    if (FSelectedIdCounts.remove(id))
        FRemovedSelectedIds.insert(id);
}

void TWClass_VEZO_LayerElementarVector::ClearSelectedObjectIDs()
{
    // The list, the counts and the pending removals describe one selection and must be emptied
    // together.
    FSelectedObjectIDs.clear();
    FSelectedIdCounts.clear();
    FRemovedSelectedIds.clear();
}

void TWClass_VEZO_LayerElementarVector::DeselectAll()
{
    ClearSelectedObjectIDs();
    if (TW_GisLayerVector* vector = TatukVectorLayer())
        vector->DeselectAll();
}

void TWClass_VEZO_LayerElementarVector::DeselectIfNessesary()
{
    const TWClass_VEZO_Map* map = TWVEZOLayerVectorSelection::MapOf(*this);
    if (!map)
        return;
    // A hotlink click starts afresh whatever the mode. In the mode for a new selection, holding
    // Shift keeps the old one; in the other modes it is kept as well.
    if (map->CurrentMethod() == TWClass_VEZO_Map::methHotlink ||
        (map->SelectionMode == TWClass_VEZO_Map::selModeNew && !map->Shift))
        DeselectAll();
}

TWClass_VEZO_LayerElementarVector::TSelectionIdField TWClass_VEZO_LayerElementarVector::SelectionIdField() const
{
    TSelectionIdField idField;
    const QString field = ObjIDFldName();
    if (const TW_GisLayerVector* vector = TatukVectorLayer()) {
        idField.Index = field.isEmpty() ? -1 : vector->FindField(field);
        // The kernel's uid serves as the id only if the layer has no field of that name; a real
        // GIS_UID field is read like any other.
        idField.Uid = idField.Index < 0 && field == u"GIS_UID"_s;
    }
    return idField;
}

void TWClass_VEZO_LayerElementarVector::SelectShape(TW_GisShape& shape, bool selected)
{
    // Looks up the id field for this one shape; a caller with many shapes should look it up once
    // and use the other overload.
    SelectShape(shape, selected, SelectionIdField());
}

void TWClass_VEZO_LayerElementarVector::SelectShape(TW_GisShape& shape, bool selected,
                                                    const TSelectionIdField& idField)
{
    shape.Editable = true;
    shape.Selected = selected;
    QString id;
    if (idField.Index >= 0) {
        if (const TW_GisLayerVector* vector = TatukVectorLayer())
            id = vector->ValueText(shape, idField.Index);
    } else if (idField.Uid) {
        id = QString::number(shape.Uid());
    }
    // A shape without an id value is still marked in the kernel layer but does not appear in the
    // id list.
    if (!id.isEmpty())
        AddSelectedObjectIDOnce(id);
}

void TWClass_VEZO_LayerElementarVector::SelectShapeByID(int64_t uid, bool selected)
{
    if (TW_GisLayerVector* vector = TatukVectorLayer()) {
        if (TW_GisShape* shape = vector->ShapeByUid(uid))
            SelectShape(*shape, selected);
    }
}

void TWClass_VEZO_LayerElementarVector::OnDoSelect()
{
    TWClass_VEZO_Map* map = TWVEZOLayerVectorSelection::MapOf(*this);
    TW_GisLayerVector* vector = TatukVectorLayer();
    if (!map || !vector || !CanSelect() || !map->GISView())
        return;
    const TW_GisViewer& viewer = *map->GISView();
    double x = 0;
    double y = 0;
    viewer.ClientToMap(map->MouseDownPos.x(), map->MouseDownPos.y(), x, y);
    const double zoom = viewer.Zoom();
    // Five pixels around the click, in map units; if the zoom is not positive, five units are used
    // instead.
    TW_GisShape* shape = vector->Locate(x, y, zoom > 0 ? 5.0 / zoom : 5.0);
    // Runs even when no shape was hit, so a click on an empty place can clear the selection. It
    // has to precede the marking below, or it would undo it.
    DeselectIfNessesary();
    if (shape) {
        SelectShape(*shape, map->GetSelectionFlag(*shape));
        DoShapeSelectionChanged(shape);
    }
}

void TWClass_VEZO_LayerElementarVector::OnDoSelectRect()
{
    TWClass_VEZO_Map* map = TWVEZOLayerVectorSelection::MapOf(*this);
    TW_GisLayerVector* vector = TatukVectorLayer();
    if (!map || !vector || !CanSelect() || !map->GISView())
        return;
    const TW_GisViewer& viewer = *map->GISView();
    // A rectangle dragged up and to the left has negative sizes. Normalizing puts the corners in
    // order: a drag from (200, 150) to (100, 50) gives left 100, top 50, right 200 and bottom 150.
    const QRectF rect = map->MouseSelRect.normalized();
    TGisExtent extent;
    double x = 0;
    double y = 0;
    viewer.ClientToMap(rect.left(), rect.top(), x, y);
    // Both corners are converted and added one by one, so the extent is built from map coordinates
    // and not from the pixel rectangle.
    extent.Add(x, y);
    viewer.ClientToMap(rect.right(), rect.bottom(), x, y);
    extent.Add(x, y);
    DeselectIfNessesary();
    // The layer's spatial index gives the shapes in the rectangle in uid order, and the id field
    // is looked up once for all of them.
    std::vector<TW_GisShape*> found;
    vector->ShapesInExtent(extent, found);
    const TSelectionIdField idField = SelectionIdField();
    for (TW_GisShape* shape : found) {
        // The search can return hidden shapes, and those must not be selected unseen.
        if (shape->Hidden)
            continue;
        // The flag is asked for shape by shape after the clearing above, so the map judges each
        // shape in its present state.
        SelectShape(*shape, map->GetSelectionFlag(*shape), idField);
        DoShapeSelectionChanged(shape);
    }
}
