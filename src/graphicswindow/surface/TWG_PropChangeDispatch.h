#pragma once

#include <cstdint>

class TW_Borlex;
class TWG_SurfaceModel;

// What the drawing surface does when a property frame reports a change: one table from the
// frame's action code to what is recalculated, repainted, stored as an undo step and noticed to
// the window. Cross sections and site plans go to the section dispatch, quick-view configuration
// objects to the document's quick-view change. Errors the document collected while reloading data
// are raised after the repaint.
class TWG_PropChangeDispatch
{
public:
    explicit TWG_PropChangeDispatch(TWG_SurfaceModel& surface) : FSurface(surface) {}

    void DoPropChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action, int32_t detail);
    void DoQPropChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action);
    // The property panel lets go of an object: a pending change of an element becomes an undo step.
    void CheckClosePropsElementConnection(TW_Borlex* object);

    // Whether the object is a quick-view configuration object of the shown document.
    bool IsQuickViewObject(const TW_Borlex& object) const;

private:
    void ElementChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action, int32_t detail);
    void Mark();
    void Tail();
    void RecalculateSelected(TW_Borlex* frameSender);
    void StoreUndo(uint16_t textNumber);
    void StoreUndoNamed(const QString& prefix, uint16_t textNumber);
    void RaiseCollected();

    TWG_SurfaceModel& FSurface;
};
