#pragma once

#include "graphics/elements/signs/TW_SignScripts.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>

class QPlainTextEdit;
class TBorlexButton;
class TBorlexLabel;
class TSignBox;
class TWOMSY_Sign;
class TWOMSY_Symbol;

// The editor of a fill-pattern or symbol library script, beside a list of the script's patterns
// (symbols). "Preview" (F4) compiles the script into the temporary library "TEMPSGND" and shows its
// patterns by picture and name; a double click on one moves the caret to its header. "Create"
// compiles it into the library of the node's descriptor, writes the library file into the system
// library folder and loads it in place of the old one. A script that does not compile changes no
// library and no file; the caret goes to the reported line. The preview box draws the patterns
// (symbols) of the built-in empty table until a script compiled. Without system editing the script
// can be viewed and previewed only.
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

    // Compiles the script into "TEMPSGND" and lists its patterns; a failed compilation puts the
    // caret on the reported line and shows the error. True when it compiled.
    bool Preview();
    // Compiles the script and writes <descriptor>.SGN (.SYM) into the system library folder, then
    // reloads the list of libraries and tells the file's name. True when the file was written.
    bool Create();
    // Writes the script (UTF-16 with byte-order mark); with the message the information box follows.
    bool Save(bool withMessage);
    // The caret to the header of the pattern at the index of the shown table.
    void SignBoxDblClick(int index);

    QPlainTextEdit* EditMemo() const { return FEditMemo; }
    TSignBox* SignBox() const { return FSignBox; }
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
    // Lists the patterns (symbols) of the library of the registry.
    void ShowLibrary(const QString& descriptor);
    // Compiles the lines into the registry's "TEMPSGND"; the number of patterns (symbols). Raises
    // the compiler's error with line set.
    qsizetype CompileToPreview(const QStringList& lines, int32_t& line);
    // The editor's lines so, listed; false (the error shown, the caret on its line) when they do
    // not compile.
    bool CompilePreview();
    QString Descriptor() const;
    void MoveCaretToLine(int line);

    TBorlexLabel* FCaptionPanel = nullptr;
    TBorlexLabel* FLBScript = nullptr;
    QPlainTextEdit* FEditMemo = nullptr;
    TSignBox* FSignBox = nullptr;
    TBorlexButton* FBtnPreview = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    TBorlexButton* FBtnSave = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};
