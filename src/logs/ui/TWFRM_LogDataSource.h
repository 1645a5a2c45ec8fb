#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TBorlexImage;
class TWClass_LogDataSource;

// Where the layer column's data come from: a layer table of the object (its signs from the data or
// from a layer query) or, for a source beginning with ">DOC", the object's documents chosen by a
// data-source macro; and the object of a multi-object frame. Every change reports 203.
class TWFRM_LogDataSource : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogDataSource(QWidget* owner = nullptr);

    TBorlexImage* Leg1() const { return FLeg1; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    TWClass_LogDataSource* Source() const;
    void ShowPanels();
    void RefreshIndexHint();
    void ChooseTable();
    void EditMacro();
    void SearchDocument();

    TBorlexImage* FLeg1 = nullptr;
    // Whether the source stood for documents before the last change of the table edit.
    bool FWasDocuments = false;
};
