#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QSize>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexCxTreeList;
class TBorlexGroupBox;
class TBorlexPanel;
class TBorlexRadioButton;
class TDictionaryQueryHelper;
class TWClass_BorlexTree;
class TWClass_Dictionary;
class TWClass_DictionaryCode;

// The code search of a dictionary: its codes listed by long text, code or norm text and filtered
// while the user types, or its code tree; for fields of several codes a list of chosen codes. The
// search kind, the full-text switch and the size carry over from one run to the next.
class TDlgSearchCode : public TBorlexDlgForm
{
public:
    TDlgSearchCode(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                   TDictionaryQueryHelper& queryHelper, QWidget* parent = nullptr);
    ~TDlgSearchCode() override;

    // The state shared by all runs: search kind (0 long texts, 1 codes, 2 norm texts), full text,
    // size.
    static int SharedSearchKind();
    static bool SharedFullText();
    static QSize SharedSize();
    // What the next run lists the codes by: 0 long texts, 1 codes, 2 norm texts (the shared search
    // kind); a value outside them is ignored. A caller whose codes mean more than their texts
    // (unit symbols) asks for codes.
    static void SetSharedDisplayMode(int mode);
    // Back to the start values (0, off, 550 x 550).
    static void ResetSharedState();

    // The first activation (also when shown).
    void FormActivate();
    bool MultiLongSearch() const;
    bool CanShowTree() const;
    void GenerateList();
    void GenerateTree();
    void BauListAuf();
    void FillMultiLong();
    TWClass_DictionaryCode* GetCodeOfListItem(int listIndex) const;
    void SetListIndexByCode(const TWClass_DictionaryCode* code);
    void SwitchAnsichten(bool showTree);
    TWClass_DictionaryCode* GetTreeViewCode() const;
    void ShowRes();
    void ShowTreeSearchResult();
    QString CodePathHint(const TWClass_DictionaryCode* code) const;

    // Event handlers.
    void ButtonOKClick();
    void LBKlarDblClick();
    void LBEditChange();
    void CBFullClick();
    void RBKlarClick();
    void RBAnsichtCklick();
    void CBAllClick();
    void BtPlusClick();
    void BtMinClick();
    void LBMultiLongClick();
    void OnTreeDblClick();

    TWClass_Dictionary* TheDic;
    QString TheCodes;
    QString TheTranslation;
    TDictionaryQueryHelper& QueryHelper;
    QString ResString;
    TWClass_DictionaryCode* FResCode = nullptr;
    bool CanShowNorm = false;
    int LastHintIndex = -1;

    TBorlexPanel* PN1 = nullptr;
    QLabel* LabelCode = nullptr;
    QLabel* LabelKlar = nullptr;
    TBorlexPanel* PN2 = nullptr;
    QLabel* LBSel = nullptr;
    TBorlexButton* BtPlus = nullptr;
    TBorlexButton* BtMin = nullptr;
    QListWidget* LBMultiLong = nullptr;
    TBorlexGroupBox* GB1 = nullptr;
    TBorlexRadioButton* RBKlar = nullptr;
    TBorlexRadioButton* RBCode = nullptr;
    TBorlexRadioButton* RBNorm = nullptr;
    TBorlexGroupBox* GB2 = nullptr;
    TBorlexRadioButton* RBTree = nullptr;
    TBorlexRadioButton* RBListe = nullptr;
    TBorlexCheckBox* CBAll = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* LBEdit = nullptr;
    TBorlexCheckBox* CBFull = nullptr;
    QListWidget* LBKlar = nullptr;
    TBorlexCxTreeList* TVBorder = nullptr;
    QLabel* ResLabel = nullptr;
    QLabel* DinLabel = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
    TBorlexButton* ButtonHelp = nullptr;
    QLabel* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsCodeInMultiList(const TWClass_DictionaryCode* code) const;
    bool TreeNodeMatches(QTreeWidgetItem* node, const QString& text) const;
    void ListHint(QListWidgetItem* item);

    std::unique_ptr<TWClass_BorlexTree> FTree;
    bool FFirstActivate = true;
    bool FInSetup = false;
    bool FTreeShown = false;
    int FOldHintHidePause = 0;
};

// The code search as the program runs it: centred on the active window, modal; true with the
// chosen code (none when the result names none) and the result text when the user applied a choice.
bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                         TWClass_DictionaryCode*& resultCode, QString& resultString,
                         TDictionaryQueryHelper& queryHelper);
