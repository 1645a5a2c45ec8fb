#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

class TWClass_BorlexTree;
class TWClass_WLObjectIDs;
class TWClass_WLQueries;

// The target of a link to a report of a layout list, with the objects and queries it is made for.
class TWClass_WLGetPortalReport : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLGetPortalReport)

    enum : uint8_t
    {
        PropLayoutListName = 1,
        PropReportName = 2,
        PropObjectIDs = 3,
        PropQueries = 4,
    };

    void InitProperties() override;
    // "Get portal report".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 266; }
    // The object ids only outside a time-line axis (which hands over its own objects).
    void TreeViewUI_CreateChildNodes() override;

    QString LayoutListName() const { return GetPVString(PropLayoutListName); }
    void SetLayoutListName(const QString& value) { SetPVString(PropLayoutListName, value); }
    QString ReportName() const { return GetPVString(PropReportName); }
    void SetReportName(const QString& value) { SetPVString(PropReportName, value); }
    TWClass_WLObjectIDs* ObjectIDs() const;
    TWClass_WLQueries* Queries() const;

    // "Available reports" with the sorted report names of the layout list beside the graphic
    // document this link lies in; nothing outside a document, without a list name, for a missing
    // list file or a list without reports.
    void AddReportNames(TWClass_BorlexTree& tree) const;
};
