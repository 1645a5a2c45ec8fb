#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QHash>
#include <QString>

#include <memory>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexLabel;
class TBorlexListBox;
class TBorlexPanel;
class TBorlexTreeSEP3;
class TBorlexTreeView;
class TTW_ValidInfo;
class TWClass_BorlexTreeNode;
class TWClass_Dictionary;

// The input check of a coded layer text (SEP3 or KA4): the text's code tree with the faulty node
// selected, the description of the error and, where the error has one, the codes allowed instead;
// also shows the code tree and the translation of a text. Moving the mouse over a node shows the
// node's plain text.
class TDLG_Sep3Borlex : public TBorlexDlgForm
{
public:
    explicit TDLG_Sep3Borlex(QWidget* parent = nullptr);
    ~TDLG_Sep3Borlex() override;

    // Checks the layer text validInfo holds for the dictionary and shows the finding.
    void ShowCheck(TWClass_Dictionary& dictionary, TTW_ValidInfo& validInfo);
    // Shows the text's tree and its translation.
    void ShowTree(TWClass_Dictionary& dictionary, const QString& inhalt);
    TBorlexTreeSEP3& SEP3Tree() const { return *FSEP3Tree; }
    // The node of the tree view that shows the tree node; none.
    QTreeWidgetItem* ItemOf(const TWClass_BorlexTreeNode* node) const;

    TBorlexLabel* Lh = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexListBox* LBCodes = nullptr;
    TBorlexPanel* PanSyn = nullptr;
    TBorlexLabel* LSyn1 = nullptr;
    TBorlexLabel* Lf = nullptr;
    TBorlexPanel* SEP3V = nullptr;
    TBorlexTreeView* TV = nullptr;
    TBorlexButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowNodes();
    void HintOfItem(QTreeWidgetItem* item);

    std::unique_ptr<TBorlexTreeSEP3> FSEP3Tree;
    QHash<const TWClass_BorlexTreeNode*, QTreeWidgetItem*> FItems;
    QTreeWidgetItem* FLastHintNode = nullptr;
};

// The dialogs of the input hook: nothing (false) when the dictionary is not loaded; true when
// closed with OK.
bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo, QWidget* parent = nullptr);
bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt, QWidget* parent = nullptr);
