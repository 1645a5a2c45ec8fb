/*
 * Remembers what the metafile's device context has selected or set, so that a derived recorder
 * writes a state record just when a value changes. The Select and Use methods compare the wanted
 * value with a remembered slot and call the virtual writers on a difference. Clip copies the slots
 * at a save and puts them back at the restore, which keeps this memory in step with the file. A
 * slot that drifted from the file would suppress a record the drawing needs.
 */
#include "foundation/graphics/TMetafileRecorder.h"

#include <QPainterPath>
#include <QRectF>

#include <cmath>

// Creates, selects and only then releases: the old object must no longer be selected when its
// delete record is written.
template <class TValue, class TCreate>
void TMetafileRecorder::Select(TSelected<TValue>& slot, const TValue& value, TCreate create)
{
    if (slot.Valid && slot.Value == value)
        return;
    const TObjectHandle object = create(value);
    SelectObject(object.Handle);
    Release(slot);
    // The new object is not part of a save yet, so its Saved flag starts false and a later
    // replacement may delete it at once.
    slot = TSelected<TValue>{value, object, true, false};
}

template <class TValue> void TMetafileRecorder::Release(const TSelected<TValue>& slot)
{
    // An object the save holds is deleted after the restore, when nothing refers to it.
    if (slot.Valid && slot.Object.Owned && !slot.Saved)
        DeleteObject(slot.Object.Handle);
}

template <class TValue>
void TMetafileRecorder::Restore(TSelected<TValue>& slot, const TSelected<TValue>& saved)
{
    // The restore selects the saved object again: one made while clipped is free now.
    if (slot.Valid && !(saved.Valid && slot.Object.Handle == saved.Object.Handle))
        Release(slot);
    slot = saved;
    slot.Saved = false;
}

void TMetafileRecorder::SelectPen(const TMetafilePen& pen)
{
    Select(FPen, pen, [this](const TMetafilePen& p) { return CreatePen(p); });
}

void TMetafileRecorder::SelectBrush(const TMetafileBrush& brush)
{
    Select(FBrush, brush, [this](const TMetafileBrush& b) { return CreateBrush(b); });
}

void TMetafileRecorder::UseFont(const TMetafileFont& font)
{
    Select(FFont, font, [this](const TMetafileFont& f) { return CreateFont(f); });
}

void TMetafileRecorder::UseTextColor(QRgb color)
{
    if (FTextColor.Valid && FTextColor.Value == color)
        return;
    SetTextColor(color);
    FTextColor = {color, true};
}

void TMetafileRecorder::UseFillRule(Qt::FillRule rule)
{
    if (FFillRule.Valid && FFillRule.Value == rule)
        return;
    SetFillRule(rule);
    FFillRule = {rule, true};
}

void TMetafileRecorder::UseOpaqueBackground(bool opaque)
{
    if (FOpaque.Valid && FOpaque.Value == opaque)
        return;
    SetOpaqueBackground(opaque);
    FOpaque = {opaque, true};
}

void TMetafileRecorder::Clip(const QPainterPath& area)
{
    if (FClipped) {
        RestoreDC();
        // RestoreDC has already deselected the objects made under the clip, so Restore can delete
        // them here.
        Restore(FPen, FSavedPen);
        Restore(FBrush, FSavedBrush);
        Restore(FFont, FSavedFont);
        FTextColor = FSavedTextColor;
        FFillRule = FSavedFillRule;
        FOpaque = FSavedOpaque;
        FClipped = false;
    }
    if (area.isEmpty())
        return;
    SaveDC();
    // Marks the live slots, so that a Select under the clip leaves the saved objects alive for the
    // restore.
    for (auto* saved : {&FPen.Saved, &FBrush.Saved, &FFont.Saved})
        *saved = true;
    FSavedPen = FPen;
    FSavedBrush = FBrush;
    FSavedFont = FFont;
    FSavedTextColor = FTextColor;
    FSavedFillRule = FFillRule;
    FSavedOpaque = FOpaque;
    ClipTo(area);
    FClipped = true;
}

bool TMetafileRecorder::IsRectangle(const QPainterPath& area, QRectF& rectangle)
{
    // A rectangle is one figure of four corners, closed or not, on the edges of its bounds.
    const int count = area.elementCount();
    if (count != 4 && count != 5)
        return false;
    rectangle = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        if ((i == 0) != e.isMoveTo() || e.isCurveTo())
            return false;
        const bool onX = e.x == rectangle.left() || e.x == rectangle.right();
        const bool onY = e.y == rectangle.top() || e.y == rectangle.bottom();
        if (!onX || !onY)
            return false;
        // Each side is parallel to an axis.
        if (i > 0) {
            const QPainterPath::Element previous = area.elementAt(i - 1);
            // Refuses corners visited crosswise: from (0,0) to (10,10) both coordinates change,
            // though both points are corners of the bounds.
            if (previous.x != e.x && previous.y != e.y)
                return false;
        }
    }
    return true;
}

std::vector<int32_t> TMetafileRecorder::WholeAdvances(const std::vector<double>& advances)
{
    std::vector<int32_t> whole;
    whole.reserve(advances.size());
    double sum = 0;
    int64_t placed = 0;
    for (double advance : advances) {
        sum += advance;
        const int64_t next = std::llround(sum);
        whole.push_back(int32_t(std::max<int64_t>(next - placed, 0)));
        placed = next;
    }
    return whole;
}
