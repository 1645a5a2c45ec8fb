#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeView;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TDataSequenceTypesModel;

// The data-sequence types of an object type as one searchable tree: the search looks at the
// names, display names, default descriptions or customer ids; "Show empty elements" shows the
// names whose searched column is empty instead; a double click on a name selects its node.
class TWFRM_DataSequenceTypesHolder : public TW3PropertyFrame
{
public:
    explicit TWFRM_DataSequenceTypesHolder(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexComboBox* DdlSearchCategory() const { return FCategory; }
    TBorlexEdit* TbxSearch() const { return FSearch; }
    TBorlexCheckBox* CbxShowEmpty() const { return FShowEmpty; }
    QTreeView* Tree() const { return FTree; }
    TDataSequenceTypesModel* Model() const { return FModel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RebuildTree();

    TBorlexComboBox* FCategory = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexCheckBox* FShowEmpty = nullptr;
    QTreeView* FTree = nullptr;
    TDataSequenceTypesModel* FModel = nullptr;
};
