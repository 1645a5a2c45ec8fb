#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;

// Makes a new system query file in the query-definition folder: the name becomes the query's name
// and the file's; an existing file is replaced only after a question. The new query then opens in
// the property dialog.
class TMethNewSystemQuery : public TBorlexMethodForm
{
public:
    explicit TMethNewSystemQuery(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The file written; empty before.
    const QString& FileName() const { return FFileName; }

    void ButtonOKClick();

private:
    QString FFileName;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
