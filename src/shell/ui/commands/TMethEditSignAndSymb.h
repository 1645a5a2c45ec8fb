#pragma once

#include "graphics/elements/signs/TW_SignScripts.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>

class QListWidget;
class QPlainTextEdit;
class TBorlexButton;
class TBorlexLabel;
class TWOMSY_Sign;
class TWOMSY_Symbol;

// The editor of a fill-pattern or symbol library script, beside a list of the script's patterns
// (symbols). "Preview" (F4) checks the script and lists its patterns by number and name; a double
// click on one moves the caret to its header. The drawn preview and "Create" (the library file)
// wait for the graphics of the libraries. Without system editing the script is read-only.
class TMethEditSignAndSymb : public TBorlexMethodForm
{
public:
    explicit TMethEditSignAndSymb(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    void SetControlStatus() override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;
    bool CanChangeNode(bool showMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    int32_t GetHelpID() const override { return TheSig ? 2172 : 2378; }

    // Checks the script and lists its patterns; a failed check puts the caret on the reported line
    // and shows the error. True when the check passed.
    bool Preview();
    // Writes the script (UTF-16 with byte-order mark); with the message the information box follows.
    bool Save(bool withMessage);
    // The caret to the header of the pattern at the list index.
    void SignBoxDblClick(int index);

    QPlainTextEdit* EditMemo() const { return FEditMemo; }
    QListWidget* SignBox() const { return FSignBox; }
    TBorlexLabel* CaptionPanel() const { return FCaptionPanel; }
    TBorlexButton* BtnPreview() const { return FBtnPreview; }
    TBorlexButton* BtnCreate() const { return FBtnCreate; }
    TBorlexButton* BtnSave() const { return FBtnSave; }
    // The line of the caret, from 1.
    int CaretLine() const;

    TWOMSY_Sign* TheSig = nullptr;
    TWOMSY_Symbol* TheSym = nullptr;

private:
    QString ScriptFileName() const;
    TSignScriptKind Kind() const;
    void ResetSignBox();
    void ShowEntries(const std::vector<TSignScriptEntry>& entries);
    void MoveCaretToLine(int line);

    TBorlexLabel* FCaptionPanel = nullptr;
    TBorlexLabel* FLBScript = nullptr;
    QPlainTextEdit* FEditMemo = nullptr;
    QListWidget* FSignBox = nullptr;
    TBorlexButton* FBtnPreview = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    TBorlexButton* FBtnSave = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};
