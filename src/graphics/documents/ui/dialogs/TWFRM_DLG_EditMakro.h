#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QFlags>
#include <QPoint>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TWClass_BorlexTree;
class TWFRM_BasicRTF;
class TW_Borlex;

// What the macro editor edits.
enum TEditMacroType : uint8_t
{
    tedmt_formel = 0,
    tedmt_selection = 1,
    tedmt_makro = 2,
    tedmt_sndparam = 3,
    tedmt_formelparam = 4,
    tedmt_paramdesc = 5,
    tedmt_simpleparam = 6,
};

enum class TEditMacroOption : uint8_t
{
    tedmo_rtf = 1u << 0,
};
Q_DECLARE_FLAGS(TEditMacroOptions, TEditMacroOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEditMacroOptions)

// The editor of formulas, selection conditions and text macros, and the picker of one parameter:
// the data fields the object offers for its property in a searchable list, above the text (plain,
// or rich text) into which a double click puts a field's macro.
class TWFRM_DLG_EditMakro : public TBorlexDlgForm
{
public:
    // The image of a parameter tree node that stands for a text macro.
    static constexpr int32_t MacroImage = 110;

    TWFRM_DLG_EditMakro(TW_Borlex* object, uint8_t propId, const QString& caption, const QString& macro,
                        TEditMacroOptions options, TEditMacroType macroType, const QString& fieldsLabel,
                        QWidget* parent = nullptr);
    ~TWFRM_DLG_EditMakro() override;

    TBorlexCxTreeList* ParamList() const { return FParamList; }
    QLineEdit* EDSearch() const { return FEDSearch; }
    QPlainTextEdit* Memo() const { return FMemo; }
    TWFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }
    QLabel* LBInfo() const { return FLBInfo; }
    TBorlexButton* ButtonOK() const { return FBtOK; }
    TBorlexButton* ButtonCancel() const { return FBtCancel; }
    TBorlexButton* ButtonHelp() const { return FBtHelp; }

    // After OK: the result of the kind, and the names of the node chosen.
    QString Macro() const { return FMacro; }
    QString SelectedLongName() const { return FSelectedLongName; }
    QString SelectedShortName() const { return FSelectedShortName; }
    bool IsCAS() const { return FIsCAS; }

    // Filters the list: groups stay, parameters whose long name, macro name (or CAS number)
    // contain the text ignoring case; an empty text shows all.
    void Search(const QString& text);

private:
    void FillParameters();
    void SelectStartNode();
    void SelectionChanged();
    void NodeDoubleClicked(QTreeWidgetItem* node);
    void InsertMacro(const QString& text);
    void Confirm();
    void ShowHelp();
    static bool IsParameter(const QTreeWidgetItem* node);
    bool IsPicker() const { return FMacroType >= tedmt_sndparam; }

    TW_Borlex* FObject;
    uint8_t FPropID;
    QString FMacro;
    TEditMacroOptions FMacroOptions;
    TEditMacroType FMacroType;
    QString FSelectedLongName;
    QString FSelectedShortName;
    bool FIsCAS = false;
    bool FInSetup = false;
    std::unique_ptr<TWClass_BorlexTree> FTree;
    QLabel* FLBFields = nullptr;
    QLabel* FLBInfo = nullptr;
    QLineEdit* FEDSearch = nullptr;
    TBorlexCxTreeList* FParamList = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// The entry points; each shows the editor centred on the point and is true on OK.
bool EditMacroTextEx(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                     QString& shortName, QString& longName, QString& macro, TEditMacroOptions options,
                     TEditMacroType macroType, const QString& fieldsLabel);
bool EditMacroText(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                   QString& macro, TEditMacroType macroType);
bool EditMacroTextOptions(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                          QString& macro, TEditMacroOptions options, TEditMacroType macroType);
bool EditMacroTextCaption(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                          QString& macro, TEditMacroType macroType, const QString& fieldsLabel);
// One parameter of a measurement data type (its macro name).
bool SelectSimpleParameterMacro(TW_Borlex* dataType, uint8_t propId, const QString& caption, QString& macro,
                                const QPoint& screenPoint);
// "long name   [macro name]" (the long name alone without a macro name); starts on the macro name
// in the last bracket pair.
bool EditParameterReference(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                            QString& text);
// A data-sequence parameter text, keeping its list prefix ("-}  ", "-;  ", "-:  ", "-|  ", "-+  ")
// or "-> ".
bool EditSequenceParameterText(TW_Borlex* object, uint8_t propId, const QString& caption,
                               const QPoint& screenPoint, QString& text);
