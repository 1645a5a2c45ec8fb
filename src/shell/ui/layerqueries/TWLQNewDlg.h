#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class QListWidget;
class TBorlexButton;
class TBorlexLabel;
class TWOMSY_LayerQueries;

// A new layer query: the object type (one with layer queries) and the fill-pattern library are
// chosen, then the file it is saved to. The file's folder becomes a search path, and the new query
// opens in the layer-query editor. A cancelled file dialog creates nothing.
class TWLQNewDlg : public TBorlexMethodForm
{
public:
    explicit TWLQNewDlg(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    QListWidget* TypeList() const { return FTypeList; }
    QListWidget* SignList() const { return FSignList; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    // The file written; empty before and after a cancelled file dialog.
    const QString& FileName() const { return FFileName; }

    void ButtonOKClick();

private:
    void TypeChosen();
    void UpdateOK();

    TWOMSY_LayerQueries* FSVQNode = nullptr;
    QString FFileName;
    TBorlexLabel* FLBHint = nullptr;
    QListWidget* FTypeList = nullptr;
    QListWidget* FSignList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
