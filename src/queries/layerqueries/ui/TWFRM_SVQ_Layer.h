#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexEdit;
class TWClass_SVQ_Layer;
class TWClass_SVQ_LayerQuery;

// The page of a layer classification: its name and its condition over the query's clauses
// ("$1: and $2:") and the layer's values. Beside them the clauses are listed and the parameters
// the condition can use; a double click on a parameter puts it into the condition. The check
// button runs the syntax check of the condition.
class TWFRM_SVQ_Layer : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Layer(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDCond() const { return FEDCond; }
    QTreeWidget* ClLV() const { return FClLV; }
    TBorlexCxTreeList* TVView() const { return FTVView; }
    TBorlexButton* BtCheck() const { return FBtCheck; }

    static constexpr uint16_t LayerChange = 784;

private:
    TWClass_SVQ_Layer* Layer() const;
    // The parameter of the node at the caret of the condition.
    void InsertParameter(QTreeWidgetItem* node);
    void CheckCondition();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDCond = nullptr;
    QTreeWidget* FClLV = nullptr;
    TBorlexCxTreeList* FTVView = nullptr;
    TBorlexButton* FBtCheck = nullptr;
};
