#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_PageView;

// The editor's zoom history, oldest view first, at most 16 views.
class TWClass_PageViews : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PageViews)

    static constexpr qsizetype MaxViews = 16;

    void InitProperties() override;

    TWClass_PageView* View(qsizetype index) const;
    // Appends a view, the oldest dropped when 16 are there already; false, with nothing changed,
    // when the last view has the same centre and exactly the same zoom.
    bool AddView(int32_t centerX, int32_t centerY, double zoom);
};
