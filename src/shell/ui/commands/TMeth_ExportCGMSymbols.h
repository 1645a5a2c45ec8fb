#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TWOMSY_Symbol;

// Writes every symbol of a symbol library as a CGM clear-text file into the folder "CGMLIB/" of the
// program data, for GIS programs and others. A library that does not load is reported and the
// window stays open.
class TMeth_ExportCGMSymbols : public TBorlexMethodForm
{
public:
    explicit TMeth_ExportCGMSymbols(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    // Loads the library, writes the files and tells the folder; false (the window stays open)
    // when the library does not load or a file cannot be written.
    bool BtnOKClick();

    TBorlexLabel* LBTitle() const { return FLBTitle; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

private:
    TWOMSY_Symbol* SymbolTab = nullptr;
    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBExplanation = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
