/*
 * Runs one topology operation and keeps the outcome as copied shapes in its own layer, with a list
 * of their ids that gives the result order. Execute picks one of three paths by type: combining,
 * hull or buffer, and comparing. When combining meets a linked source, it executes the linked
 * operation first and passes the same visited set on, so a chain is computed from its far end and
 * a cycle ends in an error. The paths store results through AddResult, after ClearResults has put
 * an empty layer in place of the old one.
 */
#include "gis/query/TW_VEZO_TopoOperation.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShapeIndex.h"
#include "gis/kernel/TW_GisTopology.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_CompareOptions.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoOperation, TW_Borlex)

namespace TWVEZOTopoOperationDetail {

constexpr uint16_t TextNoResult = 8263;
constexpr uint16_t TextMultipleResults = 8264;
constexpr uint16_t TextIntersect = 8199;

struct TOperationName
{
    TTopoOpType Type;
    uint16_t Text;
};
// tot_Compare has no row, so GetOperationNames does not list it and OpNameByType gives it the text
// of the intersection.
constexpr TOperationName OperationNames[] = {
    {tot_Union, 8198},      {tot_Intersect, TextIntersect}, {tot_Difference, 8200},
    {tot_SymDifference, 8201}, {tot_ConvexHull, 8202},      {tot_Buffer, 8203},
};

// The objects of a layer source, in result order.
std::vector<const TW_GisShape*> ResultObjects(const TWClass_VEZO_TSQLayerSource& source)
{
    return source.GetResultObjects();
}

// The name of the layer the objects of the source belong to; empty for a merged object.
QString LayerNameOf(const TWClass_VEZO_TSQLayerSource& source)
{
    if (source.HasMergedResult())
        return QString();
    const TWClass_VEZO_LayerElementarVector* layer = source.GetSourceLayer();
    // The name is also empty when the source has no layer or that layer has no vector layer.
    return layer && layer->TatukVectorLayer() ? layer->TatukVectorLayer()->Name() : QString();
}

std::unique_ptr<TW_GisShape> Combine(const TW_GisShape& a, const TW_GisShape& b, TTopologyCombineType type)
{
    switch (type) {
    case gisTopologyCombineTypeUnion:
        return TW_GisTopology::Union(a, b);
    case gisTopologyCombineTypeDifference:
        return TW_GisTopology::Difference(a, b);
    case gisTopologyCombineTypeSymmetricalDifference:
        return TW_GisTopology::SymDifference(a, b);
    // Intersection is the default branch, so an unexpected value intersects instead of giving no
    // shape.
    default:
        return TW_GisTopology::Intersection(a, b);
    }
}

// The positions of the objects that meet none of the others.
std::vector<size_t> MeetingNone(const std::vector<const TW_GisShape*>& objects,
                                const std::vector<const TW_GisShape*>& others,
                                const std::function<void(size_t)>& step)
{
    // Built once for the whole loop. The candidates are positions in the others, so that list must
    // stay unchanged while the index is in use.
    const TW_GisShapeIndex index(others);
    std::vector<size_t> alone;
    std::vector<size_t> candidates;
    for (size_t i = 0; i < objects.size(); ++i) {
        bool meets = false;
        index.Candidates(*objects[i], candidates);
        for (const size_t candidate : candidates) {
            if (TW_GisTopology::Intersects(*objects[i], *others[candidate])) {
                meets = true;
                // One meeting is enough to rule the object out.
                break;
            }
        }
        if (!meets)
            alone.push_back(i);
        // Runs for each object, meeting or not; otherwise the caller's count would fall short of
        // its total.
        step(i);
    }
    return alone;
}

} // namespace TWVEZOTopoOperationDetail

// Both are defined here because the header only declares TW_GisLayerVector, and the unique_ptr
// needs the complete type to delete it.
TWClass_VEZO_TopoOperation::TWClass_VEZO_TopoOperation() = default;
TWClass_VEZO_TopoOperation::~TWClass_VEZO_TopoOperation() = default;

void TWClass_VEZO_TopoOperation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDisplayName);
    if (InitProperty<TW_PropertyByte>(PropOperationType))
        SetOperationType(tot_Intersect);
    InitBorlexClass<TWClass_VEZO_TSQSources>(PropSources);
    InitBorlexClass<TWClass_VEZO_TopoOperationParams>(PropParams);
}

void TWClass_VEZO_TopoOperation::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // This also creates the layer, so AddResult has one to write to.
    ClearResults();
    FTargetMap = nullptr;
    FTargetMapTaken = false;
    FLastProgress = -1;
}

QString TWClass_VEZO_TopoOperation::GetUserClassName() const
{
    if (!DisplayName().isEmpty())
        return DisplayName();
    // Links find an operation by this text. A change of the display name, or of the type or SortID
    // while there is none, changes what a link has to hold.
    return OpNameByType(OperationType()) + u" ("_s + QString::number(SortID) + u')';
}

void TWClass_VEZO_TopoOperation::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    TWClass_VEZO_TSQSources* sources = VEZO_TSQSources();
    // The order of adding sets the roles: SourceA() reads position 0 and SourceB() position 1.
    // Sources that are already there are kept as they are.
    if (sources && sources->Count() == 0) {
        sources->AddSource();
        sources->AddSource();
    }
}

void TWClass_VEZO_TopoOperation::TreeViewUI_CreateChildNodes()
{
    if (TWClass_VEZO_TSQSource* a = SourceA())
        TreeViewUI_AddChildClass(a);
    // For a hull or a buffer B is only left out of the tree; it stays in the collection and is
    // back when the type changes to a combining one.
    if (CombinesTwoSources(OperationType())) {
        if (TWClass_VEZO_TSQSource* b = SourceB())
            TreeViewUI_AddChildClass(b);
    }
}

TWClass_VEZO_TSQSources* TWClass_VEZO_TopoOperation::VEZO_TSQSources() const
{
    return ChildAs<TWClass_VEZO_TSQSources>(PropSources);
}

TWClass_VEZO_TopoOperationParams* TWClass_VEZO_TopoOperation::VEZO_TopoOperationParams() const
{
    return ChildAs<TWClass_VEZO_TopoOperationParams>(PropParams);
}

TWClass_VEZO_TSQSource* TWClass_VEZO_TopoOperation::SourceA() const
{
    return VEZO_TSQSources() ? VEZO_TSQSources()->Source(0) : nullptr;
}

TWClass_VEZO_TSQSource* TWClass_VEZO_TopoOperation::SourceB() const
{
    return VEZO_TSQSources() ? VEZO_TSQSources()->Source(1) : nullptr;
}

TWClass_VEZO_Map* TWClass_VEZO_TopoOperation::TargetMap() const
{
    if (!FTargetMapTaken) {
        if (const auto* processes = ParentSupports<TWClass_VEZO_TopoProcesses>())
            FTargetMap = processes->Map();
        // The flag is set only once a map was found. A call made before the operation has its
        // parents, or before they have a map, is therefore tried again the next time.
        FTargetMapTaken = FTargetMap != nullptr;
    }
    return FTargetMap;
}

bool TWClass_VEZO_TopoOperation::RealDataPreview() const
{
    const auto* processes = ParentSupports<TWClass_VEZO_TopoProcesses>();
    return processes && processes->PreviewType == pt_RealData;
}

void TWClass_VEZO_TopoOperation::SetRealDataPreview(bool on)
{
    // The setting belongs to the enclosing processes, so it switches for the other operations in
    // them too. Outside of them the call does nothing.
    if (auto* processes = ParentSupports<TWClass_VEZO_TopoProcesses>())
        processes->PreviewType = on ? pt_RealData : pt_Symbol;
}

void TWClass_VEZO_TopoOperation::GetOperationNames(QStringList& list)
{
    list.clear();
    for (const auto& row : TWVEZOTopoOperationDetail::OperationNames)
        list.append(LocalizedString(row.Text));
}

TTopoOpType TWClass_VEZO_TopoOperation::OpTypeByName(const QString& name)
{
    for (const auto& row : TWVEZOTopoOperationDetail::OperationNames) {
        if (LocalizedString(row.Text).compare(name, Qt::CaseInsensitive) == 0)
            return row.Type;
    }
    return tot_Intersect;
}

QString TWClass_VEZO_TopoOperation::OpNameByType(TTopoOpType type)
{
    for (const auto& row : TWVEZOTopoOperationDetail::OperationNames) {
        if (row.Type == type)
            return LocalizedString(row.Text);
    }
    return LocalizedString(TWVEZOTopoOperationDetail::TextIntersect);
}

TTopologyCombineType TWClass_VEZO_TopoOperation::TranslateToTatukCombineType(TTopoOpType type)
{
    switch (type) {
    case tot_Union:
        return gisTopologyCombineTypeUnion;
    case tot_Intersect:
    // This serves the preview, where a comparison is drawn as an intersection; Execute sends a
    // comparison down its own path and does not ask for a combine type.
    case tot_Compare:
        return gisTopologyCombineTypeIntersection;
    case tot_Difference:
        return gisTopologyCombineTypeDifference;
    case tot_SymDifference:
        return gisTopologyCombineTypeSymmetricalDifference;
    default:
        // The hull and the buffer take one shape and have no combine type, so a caller has to
        // branch them off first, as Execute and CalculatePreview do.
        throw EBorlexError::CreateStr(u"internal Error: 5253/070111"_s);
    }
}

bool TWClass_VEZO_TopoOperation::CombinesTwoSources(TTopoOpType type)
{
    return type == tot_Union || type == tot_Intersect || type == tot_Difference || type == tot_SymDifference ||
           type == tot_Compare;
}

TW_GisShape* TWClass_VEZO_TopoOperation::GetResult(int index) const
{
    if (index < 0 || index >= ResultCount())
        return nullptr;
    // The list holds ids rather than pointers, so the shape is looked up in the layer. It lives
    // there until the next ClearResults, and callers must not keep it longer.
    return FResultLayer->ShapeByUid(FResultIDs[static_cast<size_t>(index)]);
}

std::unique_ptr<TW_GisShape> TWClass_VEZO_TopoOperation::CalculatePreview(const TW_GisShape& a, const TW_GisShape& b,
                                                                          const TW_GisShape& c) const
{
    // The hull and the buffer use only c, the other types only a and b.
    switch (OperationType()) {
    case tot_ConvexHull:
        return TW_GisTopology::ConvexHull(c);
    case tot_Buffer:
        // The preview takes a fixed distance of 1, not the one from the buffer options.
        return TW_GisTopology::Buffer(c, 1);
    default:
        return TWVEZOTopoOperationDetail::Combine(a, b, TranslateToTatukCombineType(OperationType()));
    }
}

void TWClass_VEZO_TopoOperation::ClearResults()
{
    // Replacing the layer destroys the shapes of the last run, so pointers from earlier GetResult
    // or ResultLayer calls end here. The ids refer to that layer and have to be cleared along with
    // it.
    FResultLayer = std::make_unique<TW_GisLayerVector>(u"TopoResult"_s);
    // AddResult writes these fields by position, 0 and 1, so their order must not change.
    FResultLayer->AddField(u"SourceUID"_s, TGisFieldType::Number, 10);
    FResultLayer->AddField(u"LayerName"_s, TGisFieldType::String, 254);
    FResultIDs.clear();
}

void TWClass_VEZO_TopoOperation::AddResult(const TW_GisShape& shape, const QString& layerName)
{
    TW_GisShape* copy = FResultLayer->CreateShape(shape.ShapeType());
    // Besides the type, only the parts are taken over; the source's own attributes are not copied.
    copy->SetParts(shape.Parts());
    copy->SetAttribute(0, QVariant::fromValue(static_cast<qlonglong>(shape.Uid())));
    copy->SetAttribute(1, layerName);
    FResultLayer->ShapesChanged();
    // This is the id of the copy, which GetResult looks up. The id of the source shape is kept
    // only in the first attribute.
    FResultIDs.push_back(copy->Uid());
}

void TWClass_VEZO_TopoOperation::Progress(int percent)
{
    // A repeated percentage is not reported: with 1000 objects OnProgress is called 101 times, for
    // 0 to 100, instead of 1000 times.
    if (percent == FLastProgress)
        return;
    FLastProgress = percent;
    if (OnProgress)
        OnProgress(percent);
}

void TWClass_VEZO_TopoOperation::Execute()
{
    std::set<const TWClass_VEZO_TopoOperation*> visited;
    Execute(visited);
}

void TWClass_VEZO_TopoOperation::Execute(std::set<const TWClass_VEZO_TopoOperation*>& visited)
{
    // The operations on the way here: a link back to one of them would never end.
    visited.insert(this);
    // Takes this operation off the path when the call ends, by an exception too. The set thus
    // holds the current path and not all operations run so far: if A and B link to the same
    // operation, it runs twice and is not mistaken for a cycle.
    struct TLeave
    {
        std::set<const TWClass_VEZO_TopoOperation*>& Visited;
        const TWClass_VEZO_TopoOperation* Operation;
        ~TLeave() { Visited.erase(Operation); }
    } leave{visited, this};
    // No percentage equals -1, so the first one is reported even if it is 0.
    FLastProgress = -1;
    switch (OperationType()) {
    case tot_Compare:
        ExecuteCompare();
        break;
    case tot_ConvexHull:
    case tot_Buffer:
        ExecuteSingle(visited);
        break;
    // A type byte outside the enum lands here too and raises in TranslateToTatukCombineType.
    default:
        ExecuteCombine(visited);
        break;
    }
}

TWClass_VEZO_TopoOperation* TWClass_VEZO_TopoOperation::LinkedOperation(
    const TWClass_VEZO_TSQSource& source, std::set<const TWClass_VEZO_TopoOperation*>& visited) const
{
    const QString name = source.VEZO_TSQLinkSource() ? source.VEZO_TSQLinkSource()->LinkName() : QString();
    const auto* operations = ParentSupports<TWClass_VEZO_TopoOperations>();
    TWClass_VEZO_TopoOperation* linked = nullptr;
    // The search stops at the first match, so of two operations with the same name the earlier one
    // is used. Outside a collection of operations nothing is found.
    for (qsizetype i = 0; operations && !linked && i < operations->Count(); ++i) {
        TWClass_VEZO_TopoOperation* item = operations->Operation(i);
        if (item && item->GetUserClassName() == name)
            linked = item;
    }
    // A link to the operation itself is caught as well, since Execute enters it before looking. If
    // operation 1 links to 2 and 2 back to 1, the set holds both when 2 looks up 1, and the error
    // carries the name of 2.
    if (!linked || visited.count(linked))
        throw EBorlexError::CreateResFmt(TWVEZOTopoOperationDetail::TextNoResult, {GetUserClassName()});
    return linked;
}

const TW_GisShape* TWClass_VEZO_TopoOperation::OneObjectOfA(std::set<const TWClass_VEZO_TopoOperation*>& visited,
                                                           bool allowLink)
{
    using namespace TWVEZOTopoOperationDetail;
    const TWClass_VEZO_TSQSource* a = SourceA();
    if (!a)
        return nullptr;
    // The two texts take different arguments: the second also needs the name of the operation
    // type.
    const auto raise = [this](uint16_t text) {
        if (text == TextNoResult)
            throw EBorlexError::CreateResFmt(TextNoResult, {GetUserClassName()});
        throw EBorlexError::CreateResFmt(TextMultipleResults, {GetUserClassName(), OpNameByType(OperationType())});
    };
    // With allowLink false, as for the hull and the buffer, the layer child is read whatever the
    // source type says.
    if (allowLink && a->SourceType() == st_ResultLink) {
        TWClass_VEZO_TopoOperation* linked = LinkedOperation(*a, visited);
        linked->Execute(visited);
        if (linked->ResultCount() == 0)
            raise(TextNoResult);
        if (linked->ResultCount() > 1)
            raise(TextMultipleResults);
        // The shape still belongs to the linked operation and lasts until that one clears its
        // results, so the caller has to copy it before running anything else.
        return linked->GetResult(0);
    }
    TWClass_VEZO_TSQLayerSource* layer = a->VEZO_TSQLayerSource();
    layer->ExecuteIfNeeded();
    if (layer->ResultCount() == 0)
        raise(TextNoResult);
    // With 3 results, mm_Union goes on to object 0, while any other merge mode raises 8264.
    if (layer->ResultCount() > 1 && layer->MergeMode() != mm_Union)
        raise(TextMultipleResults);
    return layer->GetResultObject(0);
}

void TWClass_VEZO_TopoOperation::ExecuteCombine(std::set<const TWClass_VEZO_TopoOperation*>& visited)
{
    using namespace TWVEZOTopoOperationDetail;
    // Cleared before the sources are read, so an error raised by them leaves no results rather
    // than those of the last run.
    ClearResults();
    const TTopologyCombineType type = TranslateToTatukCombineType(OperationType());
    const TW_GisShape* object = OneObjectOfA(visited, true);
    const TWClass_VEZO_TSQSource* b = SourceB();
    if (!object || !b)
        return;
    // A's object is kept as a copy: a linked operation run for B may replace its own results.
    TW_GisShape o(object->Uid(), object->ShapeType());
    o.SetParts(object->Parts());
    // Empty shapes are dropped, so there can be fewer results than objects in B: an intersection
    // where A's object overlaps 2 of 5 gives 2 results. The layer name stays empty, as a combined
    // shape comes from both sources.
    const auto combine = [&](const TW_GisShape& other) {
        if (auto shape = Combine(o, other, type); shape && shape->PointCount() > 0)
            AddResult(*shape, QString());
    };
    // Unlike A, B may have any number of objects. If it has none, the operation ends without
    // results and without an error.
    if (b->SourceType() == st_ResultLink) {
        TWClass_VEZO_TopoOperation* linked = LinkedOperation(*b, visited);
        linked->Execute(visited);
        for (int i = 0; i < linked->ResultCount(); ++i) {
            if (const TW_GisShape* result = linked->GetResult(i))
                combine(*result);
        }
        return;
    }
    TWClass_VEZO_TSQLayerSource* layer = b->VEZO_TSQLayerSource();
    layer->ExecuteIfNeeded();
    for (const TW_GisShape* other : ResultObjects(*layer))
        combine(*other);
}

void TWClass_VEZO_TopoOperation::ExecuteSingle(std::set<const TWClass_VEZO_TopoOperation*>& visited)
{
    ClearResults();
    const TW_GisShape* object = OneObjectOfA(visited, false);
    if (!object)
        return;
    std::unique_ptr<TW_GisShape> shape;
    if (OperationType() == tot_ConvexHull) {
        shape = TW_GisTopology::ConvexHull(*object);
    } else {
        const TWClass_VEZO_TopoOperationParams* params = VEZO_TopoOperationParams();
        // The distance is 10 when the operation has no parameters or no buffer options.
        const double distance = params && params->BufferOptions() ? params->BufferOptions()->Distance() : 10;
        shape = TW_GisTopology::Buffer(*object, distance);
    }
    // If no shape comes out, the operation ends with no results, and one that links to it as
    // source A then raises 8263.
    if (shape && shape->PointCount() > 0)
        AddResult(*shape, QString());
}

void TWClass_VEZO_TopoOperation::ExecuteCompare()
{
    using namespace TWVEZOTopoOperationDetail;
    const TWClass_VEZO_TSQSource* a = SourceA();
    const TWClass_VEZO_TSQSource* b = SourceB();
    if (!a || !b || a->SourceType() != st_Layer || b->SourceType() != st_Layer)
        return;
    TWClass_VEZO_TSQLayerSource* layerA = a->VEZO_TSQLayerSource();
    TWClass_VEZO_TSQLayerSource* layerB = b->VEZO_TSQLayerSource();
    layerA->ExecuteIfNeeded();
    layerB->ExecuteIfNeeded();
    ClearResults();
    const std::vector<const TW_GisShape*> objectsA = ResultObjects(*layerA);
    const std::vector<const TW_GisShape*> objectsB = ResultObjects(*layerB);
    const QString nameA = LayerNameOf(*layerA);
    const QString nameB = LayerNameOf(*layerB);
    const TWClass_VEZO_TopoOperationParams* params = VEZO_TopoOperationParams();
    const TLayerCompareType compare =
        params && params->CompareOptions() ? params->CompareOptions()->CompareType() : lct_Match;
    // Counts the objects that will be walked, which for lct_NoMatch are those of both sides. The
    // minimum of 1 keeps the division in step defined.
    const size_t total = std::max<size_t>(1, compare == lct_NoMatch ? objectsA.size() + objectsB.size()
                                                 : compare == lct_MatchBOnly ? objectsB.size()
                                                                             : objectsA.size());
    size_t done = 0;
    // The position passed in is ignored; the count runs on across both passes of lct_NoMatch, so
    // the percentage does not start over.
    const auto step = [&](size_t) { Progress(static_cast<int>(++done * 100 / total)); };
    // At most one result per object, or a pair per object of A.
    const size_t expected = compare == lct_Match ? 2 * objectsA.size() : objectsA.size() + objectsB.size();
    // Only an upper bound: with 30 objects in A, a match reserves 60 places however few of them
    // meet.
    FResultLayer->ReserveShapes(static_cast<qsizetype>(expected));
    FResultIDs.reserve(expected);
    switch (compare) {
    case lct_Match: {
        // The objects of B are tried in their order; the index only leaves out those whose extent
        // does not meet A's object.
        const TW_GisShapeIndex index(objectsB);
        std::vector<size_t> candidates;
        for (const TW_GisShape* objectA : objectsA) {
            index.Candidates(*objectA, candidates);
            for (const size_t candidate : candidates) {
                if (TW_GisTopology::Intersects(*objectA, *objectsB[candidate])) {
                    // Results come in pairs, A's object at an even index and its partner right
                    // after it, so pair 3, counted from 0, is at 6 and 7. An object of A pairs
                    // once at most, but one object of B can be the partner of several.
                    AddResult(*objectA, nameA);
                    AddResult(*objectsB[candidate], nameB);
                    break;
                }
            }
            step(0);
        }
        break;
    }
    case lct_MatchAOnly:
        for (const size_t i : MeetingNone(objectsA, objectsB, step))
            AddResult(*objectsA[i], nameA);
        break;
    case lct_MatchBOnly:
        // The roles are swapped here, so the positions that come back refer to B.
        for (const size_t i : MeetingNone(objectsB, objectsA, step))
            AddResult(*objectsB[i], nameB);
        break;
    // Objects of A come before those of B in the results. With 30 in A and 20 in B the total is
    // 50, and the first pass ends at 60 percent.
    case lct_NoMatch:
        for (const size_t i : MeetingNone(objectsA, objectsB, step))
            AddResult(*objectsA[i], nameA);
        // The meeting test runs again from B's side, because the first pass returns positions of A
        // only.
        for (const size_t i : MeetingNone(objectsB, objectsA, step))
            AddResult(*objectsB[i], nameB);
        break;
    }
}
