#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexCxColumns;
class TWClass_BorlexCxFilter;
class TWClass_BorlexCxFilters;

// One saved arrangement of a data grid: columns, filter with its recently used filters, footer,
// group-by box and the header texts. The view without a name is the automatic view, which always
// holds the last state.
class TWClass_BorlexCxView : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxView)

    enum : uint8_t
    {
        PropViewName = 1,
        PropColumns = 2,
        PropFilter = 3,
        PropFilterActive = 4,
        PropMRUFilters = 5,
        PropFooterVisible = 6,
        PropGroupByBoxVisible = 7,
        PropShortNamesInHeader = 8,
        PropFieldUnitsInHeader = 9,
    };

    void InitProperties() override;

    QString ViewName() const { return GetPVString(PropViewName); }
    void SetViewName(const QString& name) { SetPVString(PropViewName, name); }
    TWClass_BorlexCxColumns* Columns() const;
    TWClass_BorlexCxFilter* Filter() const;
    bool FilterActive() const { return GetPVBoolean(PropFilterActive); }
    void SetFilterActive(bool value) { SetPVBoolean(PropFilterActive, value); }
    TWClass_BorlexCxFilters* MRUFilters() const;
    bool FooterVisible() const { return GetPVBoolean(PropFooterVisible); }
    void SetFooterVisible(bool value) { SetPVBoolean(PropFooterVisible, value); }
    bool GroupByBoxVisible() const { return GetPVBoolean(PropGroupByBoxVisible); }
    void SetGroupByBoxVisible(bool value) { SetPVBoolean(PropGroupByBoxVisible, value); }
    bool ShortNamesInHeader() const { return GetPVBoolean(PropShortNamesInHeader); }
    void SetShortNamesInHeader(bool value) { SetPVBoolean(PropShortNamesInHeader, value); }
    bool FieldUnitsInHeader() const { return GetPVBoolean(PropFieldUnitsInHeader); }
    void SetFieldUnitsInHeader(bool value) { SetPVBoolean(PropFieldUnitsInHeader, value); }

    bool IsAutoSaveUserView() const { return ViewName().isEmpty(); }
    // "<User defined view>" for the automatic view, else the name.
    QString GUIViewName() const;
    static QString AutoSaveUserViewGUIName();
    // The header-menu captions that switch to the other form.
    QString HeaderNamesMenuCaption() const;
    QString HeaderUnitsMenuCaption() const;
    // Back to the declared defaults, keeping the name and the two header flags.
    void Reset();
};
