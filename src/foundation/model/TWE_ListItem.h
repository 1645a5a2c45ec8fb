#pragma once

// An item of a list view, made and owned by the view's handler. Model objects only hold the
// pointer while they are connected; the concrete handler keeps its control's item behind it.
class TWE_ListItem
{
public:
    virtual ~TWE_ListItem() = default;
    TWE_ListItem(const TWE_ListItem&) = delete;
    TWE_ListItem& operator=(const TWE_ListItem&) = delete;

protected:
    TWE_ListItem() = default;
};
