#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexButton;
class TBorlexLabel;
class TKABExportFrameController;
class TWClass_PublicationMethodExportKAB;

// The page of the soil-profile exchange export: the database file and the base name of its two
// result tables, chosen with the database-file choice; the run's progress.
class TWFRM_PublicationMethodExportKAB : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportKAB(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportKAB() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButton* BtDB() const { return FBtDB; }
    TBorlexLabel* LBSelectedDB() const { return FLBSelectedDB; }
    TBorlexLabel* LBProfilTable() const { return FLBProfilTable; }
    TBorlexLabel* LBHorizTable() const { return FLBHorizTable; }

private:
    TWClass_PublicationMethodExportKAB* Method() const;
    void ShowLabels();
    void ChooseDatabase();

    std::unique_ptr<TKABExportFrameController> FController;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexButton* FBtDB = nullptr;
    TBorlexLabel* FLBSelectedDB = nullptr;
    TBorlexLabel* FLBProfilTable = nullptr;
    TBorlexLabel* FLBHorizTable = nullptr;
};
