#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TWClass_CompListGroup;
class TWClass_QVC_ListComparison;

// The quick setting of a table report's list comparison: the list group and the list of the
// comparison lists of the report's data type, each chosen or typed (change 203). A new group
// takes its first list, none when it has none.
class TWFRM_QVC_ListComparison : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_ListComparison(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void SetupHelpPage() override;

private:
    TWClass_QVC_ListComparison* Setting() const;
    // The group of the name in the comparison lists of the setting's data type; none.
    TWClass_CompListGroup* Group(const QString& name) const;
    void FillLists();
};
