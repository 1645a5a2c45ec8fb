#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_LayoutCollection;
class TWClass_LayoutGroups;
class TWClass_LayoutListPictures;
class TWClass_LayoutReports;

// A layout list of tests, with the members of the real one: layouts (1), pictures (2), groups (3)
// and reports (4).
class TTestLayoutList : public TW_Borlex
{
    BORLEX_CLASS(TTestLayoutList)

    void InitProperties() override;

    TWClass_LayoutCollection* Layouts() const;
    TWClass_LayoutListPictures* Pictures() const;
    TWClass_LayoutGroups* Groups() const;
    TWClass_LayoutReports* Reports() const;
};
