#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexStringList;
class TWClass_BorlexCxView;

// The saved views of one data grid.
class TWClass_BorlexCxViews : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxViews)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_BorlexCxView* View(qsizetype index) const;
    // Clears the list, then adds the GUIViewName of every view with the view as object; the
    // automatic view only when asked.
    void GetViewNames(TBorlexStringList& list, bool addAutoSaveUserView) const;
};
