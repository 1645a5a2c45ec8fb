#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TBorlexFrameClasses;
class TBorlexImage;
class TWClass_CompListGroup;
class TWClass_ListComparisonBase;

// The base of a list comparison: the measurement data type (from the report's data types), the
// comparison-list group and list of that data type, and whether the compared parameters are built
// from a measurement programme (the placeholder: all parameters) or configured by hand. A new data
// type clears group and list (change 203).
class TWFRM_ListComparison : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_ListComparison(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupHelpPage() override;

private:
    TWClass_ListComparisonBase* Base() const;
    TWClass_CompListGroup* Group(const QString& name) const;
    void FillGroups();
    void FillLists();
    // The programmes of the data type while the parameters are built automatically; disabled but
    // kept while they are configured by hand.
    void RefreshProgrammes();
    void ChooseDataType();

    TBorlexImage* FLeg1 = nullptr;
};

// The sensitivity and display options of the automatically built parameters of a list comparison,
// and of one configured parameter (TWFRM_ListComparisonParam).
class TWFRM_ListComparisonAutoParams : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_ListComparisonAutoParams(QWidget* owner = nullptr);

protected:
    TWFRM_ListComparisonAutoParams(QWidget* owner, std::span<const TLayerPageControl> controls);
    // The "%" behind the sensitivity.
    void AddPercentLabel();
};

// One configured parameter of a list comparison ("data type:parameter"), picked or typed in
// brackets, and whether the chosen comparison list has a limit for it.
class TWFRM_ListComparisonParam : public TWFRM_ListComparisonAutoParams
{
public:
    explicit TWFRM_ListComparisonParam(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    void UpdateStatus();
    void ChooseParameter();
};

// The three pages, each for its class.
void RegisterListComparisonFrameClasses(TBorlexFrameClasses& registry);
