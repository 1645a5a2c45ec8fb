/*
 * Collects objects of a layer on a worker thread without touching the layer there. Take copies
 * fields, flags, geometry and values into a snapshot, and the constructor receives that copy
 * together with the kind of choice. Once the thread starts, run walks the snapshot, gathers the
 * matches and writes either their uids or one merged shape into FResult. An atomic stop flag is
 * the link from the caller while the worker runs; result and errors are read after the end.
 */
#include "gis/query/TEGISObjectSearch.h"

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisTopology.h"

#include "foundation/errors/EBorlexError.h"

#include <QCoreApplication>
#include <QMetaObject>

using namespace Qt::StringLiterals;

std::shared_ptr<const TGisLayerSnapshot> TGisLayerSnapshot::Take(const TW_GisLayerVector& layer)
{
    auto snapshot = std::make_shared<TGisLayerSnapshot>();
    std::vector<qsizetype> fields;
    // Deleted fields are skipped, so a column in the snapshot is not the field index of the layer.
    // With fields A, B (deleted) and C, fields becomes {0, 2}, FieldNames {A, C}, and C's value
    // sits at Values[1]. Both lists must grow together, because run looks up a name's position and
    // uses it on Values.
    for (qsizetype i = 0; i < layer.FieldCount(); ++i) {
        if (layer.Field(i).Deleted)
            continue;
        snapshot->FieldNames.append(layer.Field(i).Name);
        fields.push_back(i);
    }
    snapshot->Objects.reserve(static_cast<size_t>(layer.ShapeCount()));
    layer.ForEachShape(nullptr, TGisExtent(), [&](TW_GisShape& shape) {
        TObject object;
        object.Uid = shape.Uid();
        object.Selected = shape.Selected;
        object.Type = shape.ShapeType();
        object.Parts = shape.Parts();
        object.Values.reserve(fields.size());
        for (const qsizetype field : fields)
            object.Values.push_back(shape.Attribute(field));
        snapshot->Objects.push_back(std::move(object));
        return true;
    });
    return snapshot;
}

TEGISObjectSearch::TEGISObjectSearch(std::shared_ptr<const TGisLayerSnapshot> snapshot,
                                     TTSQLayerSourceType sourceType, const QString& condition, bool merge)
    : FSnapshot(std::move(snapshot)), FSourceType(sourceType), FCondition(condition), FMerge(merge),
      FResult(std::make_shared<TThreadResultObj>())
{
}

// The worker reads members of this object, so it is told to stop and waited for before they are
// destroyed. The wait lasts until run returns, which may include the rest of a union already
// begun.
TEGISObjectSearch::~TEGISObjectSearch()
{
    Stop();
    wait();
}

void TEGISObjectSearch::run()
{
    // Points into FSnapshot->Objects. The pointers stay valid because the snapshot is const and
    // held by FSnapshot for the whole run.
    std::vector<const TGisLayerSnapshot::TObject*> found;
    try {
        // Parsed inside the try, so a condition that does not read ends in FErrors with an empty
        // result instead of an exception leaving the thread.
        std::unique_ptr<TW_GisCondition> condition;
        if (FSourceType == lst_Condition)
            condition = TW_GisCondition::Parse(FCondition);
        const QStringList& names = FSnapshot->FieldNames;
        for (const TGisLayerSnapshot::TObject& object : FSnapshot->Objects) {
            if (FStopped)
                break;
            // For lst_Condition this starts as false and the evaluation below decides.
            bool take = FSourceType == lst_allObjects || (FSourceType == lst_activeSelection && object.Selected);
            if (condition) {
                take = condition->Evaluate([&](const QString& name, bool& known) -> QVariant {
                    known = true;
                    qsizetype index = -1;
                    // The first name that matches, ignoring case, ends the loop. Real fields are
                    // tried before the GIS_ names, so a field called GIS_UID hides the built-in
                    // one.
                    for (qsizetype i = 0; index < 0 && i < names.size(); ++i)
                        index = names[i].compare(name, Qt::CaseInsensitive) == 0 ? i : -1;
                    if (index >= 0)
                        return object.Values[static_cast<size_t>(index)];
                    if (name.compare(u"GIS_UID"_s, Qt::CaseInsensitive) == 0)
                        return QVariant::fromValue(static_cast<qlonglong>(object.Uid));
                    if (name.compare(u"GIS_SELECTED"_s, Qt::CaseInsensitive) == 0)
                        return QVariant(object.Selected);
                    // The snapshot keeps no hidden flag, so the name is known and reads false for
                    // each object.
                    if (name.compare(u"GIS_HIDDEN"_s, Qt::CaseInsensitive) == 0)
                        return QVariant(false);
                    known = false;
                    return QVariant();
                });
            }
            if (take)
                found.push_back(&object);
        }
        // Merging needs at least two objects. With FMerge and a single match the else branch
        // delivers its uid and HasGeneratedResult stays false, so callers must handle both forms.
        if (!FStopped && FMerge && found.size() > 1) {
            auto merged = std::make_unique<TW_GisShape>(0, found.front()->Type);
            merged->SetParts(found.front()->Parts);
            for (size_t i = 1; i < found.size() && !FStopped; ++i) {
                TW_GisShape next(0, found[i]->Type);
                next.SetParts(found[i]->Parts);
                // Each intermediate union is freed once the next one replaces it.
                if (auto joined = TW_GisTopology::Union(*merged, next))
                    merged = std::move(joined);
            }
            FResult->Merged = std::move(merged);
            FResult->HasGeneratedResult = true;
        } else if (!FStopped) {
            for (const TGisLayerSnapshot::TObject* object : found)
                FResult->ResultUIDs.push_back(object->Uid);
        }
    } catch (const EBorlexError& e) {
        FErrors = e.Errors();
    } catch (const std::exception& e) {
        FErrors.append(QString::fromUtf8(e.what()));
    }
    // A stop may come at any step, even after results were written. A fresh object replaces them,
    // so Result is never null and a stopped search delivers nothing.
    if (FStopped)
        FResult = std::make_shared<TThreadResultObj>();
    if (OnFinishedMainThread && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), OnFinishedMainThread, Qt::QueuedConnection);
}
