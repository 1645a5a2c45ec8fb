#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class TBorlexSpeedButton;
class TWClass_TorvidO_Analyse_ExeResults;

// The earlier results a post-processing run takes, under the analysis type of each; added from the
// selection of the database's stored results, deleted with a confirmation.
class TWFRM_TorvidO_Analyse_ExeResults : public TW3PropertyFrame
{
public:
    explicit TWFRM_TorvidO_Analyse_ExeResults(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;

    QTreeWidget* List() const { return FList; }
    TBorlexSpeedButton* SB_Add() const { return FSBAdd; }
    TBorlexSpeedButton* SB_Delete() const { return FSBDelete; }

private:
    TWClass_TorvidO_Analyse_ExeResults* Results() const;
    void BuildTree();
    void SetStatus();
    void AddClick();
    void DeleteClick();

    QTreeWidget* FList = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
};
