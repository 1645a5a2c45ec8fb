#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TWOMSY_Sign;

// Writes a new fill-pattern script from the prepared graphic files (".WGF") of a folder: a header,
// the empty pattern, then per file a comment line and the pattern the graphic defines. Reading the
// patterns out of the graphics waits for the graphic documents, so every file counts as one without
// a pattern definition for now. A cancel during the progress keeps the old script.
class TImportPatterns : public TBorlexMethodForm
{
public:
    explicit TImportPatterns(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    void SetSourceDir(const QString& folder);
    void FolderButtonClick();
    void BtnOKClick();

    TBorlexLabel* LBSelection() const { return FLBSelection; }
    TBorlexButton* BtnFolder() const { return FBtnFolder; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    QString SourceDir;
    TWOMSY_Sign* Signat = nullptr;
    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBExplanation = nullptr;
    TBorlexLabel* FLBSelection = nullptr;
    TBorlexButton* FBtnFolder = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
