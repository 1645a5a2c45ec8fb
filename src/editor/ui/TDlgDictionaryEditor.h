#pragma once

#include "foundation/util/W3_TC.h"
#include "gui/TBorlexDlgForm.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexSpeedButton;
class TBorlexPaintBox;
class TSignBox;
class TWClass_Dictionary;
class TWClass_DictionaryCodeTypes;
class TWClass_DictionaryRegistrationItem;

// The small dialogs of the dictionary editor window.

// The settings of a dictionary: its name, the option bits 5-9 and its separators.
class TDlgSelDicSettings : public TBorlexDlgForm
{
public:
    TDlgSelDicSettings(TWClass_DictionaryRegistrationItem* item, bool optionsAllowed,
                       QWidget* parent = nullptr);
    // Checks and writes the name, then options and separators; false keeps the dialog open.
    bool ButtonOKClick();

    TWClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    uint32_t FDicOpt = 0;
    TBorlexEdit* EDName = nullptr;
    TBorlexEdit* EdCutChars = nullptr;
    // Bits 5 to 9 of the options, in that order.
    QCheckBox* OptionBoxes[5] = {};
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    bool FInSetup = false;
};

bool ExecuteDictionarySettingsDialog(TWClass_DictionaryRegistrationItem* item, bool optionsAllowed,
                                     const QPoint& at);

// Picks one entry of a list.
class TDlgChooseName : public TBorlexDlgForm
{
public:
    TDlgChooseName(uint16_t captionId, const QStringList& names, QWidget* parent = nullptr);
    QComboBox* CBDropDownList_Names = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// True with the chosen index when closed with OK and an entry is chosen; the dialog's right edge
// at the point's x and its top at the point's y.
bool ChooseNameFromList(uint16_t captionId, const QStringList& names, int& index, const QPoint& at);

// The languages of a dictionary: added and removed ones are collected for the caller.
class TDlgSelDicLang : public TBorlexDlgForm
{
public:
    explicit TDlgSelDicLang(QWidget* parent = nullptr);
    void SetupEdits(TWClass_Dictionary* dictionary, const QPoint& at, bool mayEdit);
    void SB_AddClick();
    void SB_DeleteClick();

    TWClass_Dictionary* FDictionary = nullptr;
    QList<uint16_t> FAddedIds;
    QList<uint16_t> FDeletedIDs;
    QListWidget* LB_Languages = nullptr;
    TBorlexSpeedButton* SB_Add = nullptr;
    TBorlexSpeedButton* SB_Delete = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    void UpdateDeleteButton();
};

// Types, transitions and attributes of a code or type parameter.
class TDLG_DicEdit_CodeTypes : public TBorlexDlgForm
{
public:
    TDLG_DicEdit_CodeTypes(TWClass_Dictionary* dictionary, const QString& title,
                           TWClass_DictionaryCodeTypes* codeTypes, QWidget* parent = nullptr);
    void FillList(int listNumber);
    void AddType(int listNumber);
    void RemoveType(int listNumber);

    TWClass_Dictionary* Dic = nullptr;
    TWClass_DictionaryCodeTypes* CTypes = nullptr;
    bool CTypesChange = false;
    QListWidget* Lists[3] = {};
    TBorlexSpeedButton* AddButtons[3] = {};
    TBorlexSpeedButton* RemoveButtons[3] = {};
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// True when closed with OK and something changed; edits the given code types directly.
bool ExecuteCodeTypesDialog(TWClass_Dictionary* dictionary, const QString& title,
                            TWClass_DictionaryCodeTypes* codeTypes);

// The code tree of a dictionary; its editing opens the property dialog on the tree's root.
class TShowDicTree : public TBorlexDlgForm
{
public:
    TShowDicTree(TWClass_Dictionary* dictionary, QWidget* parent = nullptr);
    void BuildTreeView();
    void BTEditClick();

    TWClass_Dictionary* Dictionary = nullptr;
    TBorlexCxTreeList* DictionaryView = nullptr;
    TBorlexButton* BTEdit = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    bool DicChanged = false;
};

void ExecuteDictionaryTreeDialog(TWClass_Dictionary* dictionary, bool& changed, const QPoint& at);

// A fill pattern with its pattern and background colour.
class TDlgRaster : public TBorlexDlgForm
{
public:
    explicit TDlgRaster(QWidget* parent = nullptr);
    void Setup();
    void ShowColorOfChoice();

    int32_t SignIndex = 0;
    uint32_t SignColor = 0;
    uint32_t BackColor = 0xFFFFFFu;
    bool IFillMod = false;
    TSignBox* PatternBox = nullptr;
    TSignBox* ColorBox = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    TBorlexButton* SBtnMore = nullptr;
    TBorlexPaintBox* Monitor = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// The three values come back only on OK.
bool ExecuteFillPatternDialog(int32_t& patternIndex, uint32_t& patternColor, uint32_t& backColor,
                              const QPoint& at);

// A fill sign: its sign table, two signs, colours and transparency.
class TDlgWbSigParam : public TBorlexDlgForm
{
public:
    TDlgWbSigParam(const TCodeEditSign& sign, bool showTabs, bool allowSelect, QWidget* parent = nullptr);
    void Setup();
    void SecondSignRule();
    void SignChosen(int32_t number);
    // The sign box at the sign of that number, without a choice.
    void ShowSignNumber(int32_t number);
    void ColorModeChanged();
    void SignTableChosen(const QString& table);
    void ButtonOKClick();

    TCodeEditSign WorkDP;
    bool ShowTabs = false;
    bool AllowSelect = false;
    bool IFillMod = false;
    QComboBox* CBSignTabs = nullptr;
    TSignBox* SignBox = nullptr;
    TSignBox* ColorBox = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QRadioButton* RBFCDef = nullptr;
    QRadioButton* RBSign1 = nullptr;
    QRadioButton* RBSign2 = nullptr;
    TBorlexButton* SBtnMore = nullptr;
    QCheckBox* CbxTransparent = nullptr;
    TBorlexPaintBox* Monitor = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// Edits a copy of the sign, copied back only on OK.
bool ExecuteCodeSignDialog(TCodeEditSign& sign, const QPoint& at, uint16_t captionId, bool showTabs,
                           bool allowSelect, bool showHelp);
