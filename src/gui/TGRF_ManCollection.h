#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <memory>

class TBorlexButton;
class TBorlexPanel;
class TWFRM_Collection;
class TW_Borlex;

// The collection dialog: edits a whole collection in the collection frame, on a copy that the
// collection takes on OK; Cancel leaves it as it was.
class TGRF_ManCollection : public TBorlexDlgForm
{
public:
    explicit TGRF_ManCollection(QWidget* parent = nullptr);
    ~TGRF_ManCollection() override;

    void Setup(TW_Borlex* collection, const QPoint& position, int width, int height);
    TW_Borlex* TheCollection() const { return FTheCollection.get(); }
    TWFRM_Collection* CollectionFrame() const { return FCollectionFrame; }
    TBorlexButton* BtOK() const { return FBtOK; }
    TBorlexButton* BtCancel() const { return FBtCancel; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ClearListSelection();

    std::unique_ptr<TW_Borlex> FTheCollection;
    TWFRM_Collection* FCollectionFrame = nullptr;
    TBorlexPanel* FPNFrame = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    bool FBound = false;
};

// Edits the collection in the collection dialog; true when confirmed.
bool EditCollectionDialog(TW_Borlex* collection, const QPoint& position, int width, int height);
