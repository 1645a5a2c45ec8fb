/*
 * Shows a coded layer text as a code tree, either with the result of a syntax check or with its
 * translation. Both entry functions look up the loaded dictionary, let the dialog fill itself
 * through ShowCheck or ShowTree, and only then run it modally. The code tree owns the nodes; the
 * view holds one item per node, and FItems links the two. That map is filled by ShowNodes, so
 * selecting a node or finding its hint works only after the tree has been shown.
 */
#include "dictionaries/ui/TDLG_Sep3Borlex.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexTreeView.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QHBoxLayout>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TDLG_Sep3BorlexDetail {

// Gives null for an empty descriptor, and also when the current registration is not a
// TWClass_DictionaryRegistration, which is the class that offers the lookup by descriptor.
TWClass_Dictionary* LoadedDictionary(const QString& descriptor)
{
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    return registration && !descriptor.isEmpty() ? registration->GetDictionaryByDescriptor(descriptor)
                                                 : nullptr;
}

} // namespace TDLG_Sep3BorlexDetail

TDLG_Sep3Borlex::TDLG_Sep3Borlex(QWidget* parent)
    : TBorlexDlgForm(parent), FSEP3Tree(TW_Borlex::CreateRoot<TBorlexTreeSEP3>())
{
    setObjectName(u"DLG_Sep3Borlex"_s);
    setWindowTitle(LocalizedString(1635));
    auto* layout = new QVBoxLayout(this);
    Lh = new TBorlexLabel(this);
    Lh->setObjectName(u"Lh"_s);
    Lh->setText(LocalizedString(4023));
    layout->addWidget(Lh);
    auto* middle = new QHBoxLayout;
    SEP3V = new TBorlexPanel(this);
    SEP3V->setObjectName(u"SEP3V"_s);
    auto* tree = new QVBoxLayout(SEP3V);
    tree->setContentsMargins(0, 0, 0, 0);
    TV = new TBorlexTreeView(SEP3V);
    TV->setObjectName(u"TV"_s);
    // Qt emits itemEntered for a mouse moved without a pressed button only while tracking is on;
    // the hints depend on it.
    TV->setMouseTracking(true);
    tree->addWidget(TV);
    middle->addWidget(SEP3V, 2);
    LBCodes = new TBorlexListBox(this);
    LBCodes->setObjectName(u"LBCodes"_s);
    middle->addWidget(LBCodes, 1);
    layout->addLayout(middle, 1);
    PanSyn = new TBorlexPanel(this);
    PanSyn->setObjectName(u"PanSyn"_s);
    auto* syn = new QVBoxLayout(PanSyn);
    Lf = new TBorlexLabel(PanSyn);
    Lf->setObjectName(u"Lf"_s);
    Lf->setText(LocalizedString(4024));
    LSyn1 = new TBorlexLabel(PanSyn);
    LSyn1->setObjectName(u"LSyn1"_s);
    LSyn1->setWordWrap(true);
    syn->addWidget(Lf);
    syn->addWidget(LSyn1);
    layout->addWidget(PanSyn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonHelp = new TBorlexButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setText(LocalizedString(2684));
    ButtonOK = new TBorlexButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setText(LocalizedString(1651));
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(TV, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) { HintOfItem(item); });
    resize(560, 420);
}

TDLG_Sep3Borlex::~TDLG_Sep3Borlex()
{
    // The view forgets the nodes before the tree goes.
    FItems.clear();
    TV->clear();
}

void TDLG_Sep3Borlex::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    TV->setFocus();
}

// Rebuilds the view from the root node down; a tree without a root leaves the view empty.
void TDLG_Sep3Borlex::ShowNodes()
{
    TV->clear();
    FItems.clear();
    // The old items are gone, and a new item could get the address of the last hinted one, which
    // HintOfItem would then skip.
    FLastHintNode = nullptr;
    TWClass_BorlexTreeNode* root = FSEP3Tree->RootNode();
    if (!root)
        return;
    // Level by level with a stack of its own: a text's tree may be deep.
    std::vector<std::pair<TWClass_BorlexTreeNode*, QTreeWidgetItem*>> pending{{root, nullptr}};
    while (!pending.empty()) {
        const auto [node, parentItem] = pending.back();
        pending.pop_back();
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(TV);
        item->setText(0, node->Text());
        FItems.insert(node, item);
        std::vector<TWClass_BorlexTreeNode*> children;
        for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
            children.push_back(child);
        // The stack returns the last entry first, so children go on in reverse: A, B, C are pushed
        // as C, B, A and come off as A, B, C. Each item is appended to its parent when taken off,
        // which keeps the siblings in the tree's order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, item);
    }
    TV->expandAll();
}

QTreeWidgetItem* TDLG_Sep3Borlex::ItemOf(const TWClass_BorlexTreeNode* node) const
{
    return FItems.value(node, nullptr);
}

void TDLG_Sep3Borlex::HintOfItem(QTreeWidgetItem* item)
{
    if (item == FLastHintNode)
        return;
    FLastHintNode = item;
    // Looks the map up backwards, from item to node, which walks the entries one by one; the test
    // above limits this to once per newly entered item. A null item finds no node and gives an
    // empty hint.
    auto* node = const_cast<TWClass_BorlexTreeNode*>(FItems.key(item, nullptr));
    TSEP3_NodeCodeInfo info;
    const QString hint = node && FSEP3Tree->GetNodeCodeInfo(node, info) ? info.Klar : QString();
    TV->setToolTip(hint);
    if (item)
        item->setToolTip(0, hint);
}

// Fills the dialog and writes the finding back into validInfo. A text that is too long is reported
// without a syntax check, so no tree is built for it; an empty text goes through neither check.
void TDLG_Sep3Borlex::ShowCheck(TWClass_Dictionary& dictionary, TTW_ValidInfo& validInfo)
{
    const bool ka4 = dictionary.Description()->IsKA4();
    const QString text = validInfo.InLayerFieldData;
    validInfo.ErrorStart = 0;
    validInfo.ErrorLength = 0;
    TWClass_BorlexTreeNode* faulty = nullptr;
    // A maximum of 0 or less sets no limit. With a maximum of 10, a text of 12 characters is
    // refused with error 8894 and an error range that starts at 0 and has length 12, the whole
    // text.
    if (!text.isEmpty() && validInfo.InFieldMaxLen > 0 && text.size() > validInfo.InFieldMaxLen) {
        validInfo.IsValid = false;
        validInfo.ErrorNumber = 8894;
        validInfo.ErrorLength = static_cast<int32_t>(text.size());
        LSyn1->setText(validInfo.ValidMessageByErrorNumber());
    } else if (!text.isEmpty()) {
        faulty = FSEP3Tree->CheckSyntax(dictionary.Descriptor(), ka4, text, validInfo);
        FSEP3Tree->ReplaceNodeChars(ka4);
        // Must come before ItemOf below, since this call creates the items and fills the map, and
        // after ReplaceNodeChars, since the item texts are taken from the nodes here.
        ShowNodes();
        LSyn1->setText(ka4 ? FSEP3Tree->GetErrorMsgKAB(validInfo) : FSEP3Tree->GetErrorMsg(validInfo));
    }
    if (QTreeWidgetItem* item = faulty ? ItemOf(faulty) : nullptr)
        TV->setCurrentItem(item);
    setWindowTitle(LocalizedString(1635) + u" : "_s + validInfo.InFieldLongName);
    TBorlexStringList codes;
    // The length error is excluded first, so FillErrorShowList is not called for it and the list
    // stays empty.
    const bool withList = validInfo.ErrorNumber != 8894 && FSEP3Tree->FillErrorShowList(validInfo, codes);
    LBCodes->clear();
    for (int i = 0; i < codes.Count(); ++i)
        LBCodes->addItem(codes[i]);
    // For a KA4 dictionary the list stays hidden even when codes were found.
    LBCodes->setVisible(withList && !ka4);
}

void TDLG_Sep3Borlex::ShowTree(TWClass_Dictionary& dictionary, const QString& inhalt)
{
    setWindowTitle(LocalizedString(4048));
    Lf->setText(LocalizedString(1798));
    LBCodes->hide();
    const bool ka4 = dictionary.Description()->IsKA4();
    // The translation has to run before ShowNodes: it is the call that hands the text to the code
    // tree, and ShowNodes only displays the nodes it finds there.
    const QString translation = FSEP3Tree->Translate(
        dictionary.Descriptor(), ka4, inhalt, static_cast<uint8_t>(dictionary.Description()->ClassLanguage()),
        TWB_WhatText::Klartext, true, false);
    LSyn1->setText(translation);
    ShowNodes();
}

// ShowCheck runs before the dialog opens, so validInfo carries the finding even if the user closes
// the dialog without OK. False therefore means either that no dictionary was found or that OK was
// not used.
bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo, QWidget* parent)
{
    TWClass_Dictionary* dictionary = TDLG_Sep3BorlexDetail::LoadedDictionary(validInfo.InFieldDictionary);
    if (!dictionary)
        return false;
    TDLG_Sep3Borlex dialog(parent);
    dialog.ShowCheck(*dictionary, validInfo);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}

bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt, QWidget* parent)
{
    TWClass_Dictionary* dictionary = TDLG_Sep3BorlexDetail::LoadedDictionary(dictionaryDesc);
    if (!dictionary)
        return false;
    TDLG_Sep3Borlex dialog(parent);
    dialog.ShowTree(*dictionary, inhalt);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
