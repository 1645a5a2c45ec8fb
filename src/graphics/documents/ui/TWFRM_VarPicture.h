#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexImage;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_PictureDataSource;

// Where a variable picture finds its picture for the object of its frame: a file, a picture of
// the layout list or a document of the archive named by a macro, or the object's own graphic; the
// frame query whose records name one picture each, the macro's language, the document symbol and
// whether a single document is shown on every page (changes 203, 293 and 201).
class TWFRM_VarPicture : public TW3PropertyFrame
{
public:
    static constexpr uint16_t SourceChange = 203;
    static constexpr uint16_t PrintIconChange = 293;
    static constexpr uint16_t RepeatChange = 201;

    explicit TWFRM_VarPicture(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Documents chosen, "$LONGNAME$" as macro from the automatic text parameters.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The macro editor, as entering the macro field or its button opens it.
    void EditMacro();
    // The archive dialog of "Search document...".
    void SearchDocument();
    // The query picker of the data-source field's button.
    void ChooseQuery();

    TBorlexRadioButton* RBFile() const { return FRBFile; }
    TBorlexRadioButton* RBLayoutList() const { return FRBLayoutList; }
    TBorlexRadioButton* RBADC() const { return FRBADC; }
    TBorlexRadioButton* RBClass() const { return FRBClass; }
    TBorlexButtonEdit* EDQuery() const { return FEDQuery; }
    TBorlexButtonEdit* EDMacro() const { return FEDMacro; }
    TBorlexButton* BTADC() const { return FBTADC; }
    TBorlexComboBox* CBL_TRC() const { return FCBLTRC; }
    TBorlexCheckBox* CBPrintIcon() const { return FCBPrintIcon; }
    TBorlexCheckBox* CBRepeat() const { return FCBRepeat; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_PictureDataSource* Source() const;
    void EnableControls();
    void SourceClicked();
    // The picture's nodes show the new macro; the data source's node is selected again.
    void AfterMacroChange();

    TBorlexRadioButton* FRBFile = nullptr;
    TBorlexRadioButton* FRBLayoutList = nullptr;
    TBorlexRadioButton* FRBADC = nullptr;
    TBorlexRadioButton* FRBClass = nullptr;
    TBorlexLabel* FLBDS = nullptr;
    TBorlexImage* FLeg1 = nullptr;
    TBorlexButtonEdit* FEDQuery = nullptr;
    TBorlexLabel* FLBMacro = nullptr;
    TBorlexButtonEdit* FEDMacro = nullptr;
    TBorlexButton* FBTADC = nullptr;
    TBorlexLabel* FLBNorm = nullptr;
    TBorlexComboBox* FCBLTRC = nullptr;
    TBorlexCheckBox* FCBPrintIcon = nullptr;
    TBorlexCheckBox* FCBRepeat = nullptr;
    bool FInDialog = false;
};
