#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <memory>
#include <vector>

class TBorlexButton;
class TBorlexLabel;
class TBorlexListView;
class TW_Borlex;
class TW_MetaClass;

// The new-item dialog: the user chooses the class, or a prepared instance, of a new collection
// item from one instance of each class the collection offers.
class TFRMDLG_NewCollectionItem : public TBorlexDlgForm
{
public:
    explicit TFRMDLG_NewCollectionItem(QWidget* parent = nullptr);
    ~TFRMDLG_NewCollectionItem() override;

    // Fills the list from the collection.
    void Setup(TW_Borlex* collection, const QPoint& position, bool returnInstance);
    TBorlexListView* LVClasses() const { return FLVClasses; }
    TBorlexButton* BtOK() const { return FBtOK; }
    const TW_MetaClass* ResultClass = nullptr;
    // In instance form, the chosen instance (detached from the list).
    std::unique_ptr<TW_Borlex> ResultInstance;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TW_Borlex* FTheCollection = nullptr;
    bool FReturnInstance = false;
    std::vector<std::unique_ptr<TW_Borlex>> FInstances;
    TBorlexLabel* FLBCaption = nullptr;
    TBorlexListView* FLVClasses = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// The chosen class of a new item; false on cancel.
bool SelectNewCollectionItemClass(TW_Borlex* collection, const QPoint& position,
                                  const TW_MetaClass*& itemClass);
// The chosen prepared instance (the caller owns it); none on cancel.
std::unique_ptr<TW_Borlex> SelectNewCollectionItemInstance(TW_Borlex* collection, const QPoint& position);
