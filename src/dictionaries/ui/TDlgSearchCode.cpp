/*
 * Lets the user find a dictionary code in a filtered list or in the code tree and returns the code
 * and a result text. The constructor only builds the widgets; the first show loads the codes
 * through the query helper, builds the tree where one is allowed and restores the shared settings.
 * Each change of text, search kind or scope rebuilds the list with BauListAuf, which also filters
 * the tree, and ends in ShowRes, where the current selection becomes FResCode and ResString.
 * FInSetup silences the signal handlers while the code itself changes widgets. In the mode for
 * several long texts, the codes are collected in a second list instead.
 */
#include "dictionaries/ui/TDlgSearchCode.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSearchCodeDetail {

// Settings that outlive a single dialog. SearchKind is 0 for the long texts, 1 for the short codes
// and 2 for the DIN codes; FullText finds the search text anywhere in an entry instead of only at
// its start.
struct TSharedState
{
    int SearchKind = 0;
    bool FullText = false;
    QSize Size{550, 550};
};

// One state for the whole program, created at the first call, so a dialog starts with the settings
// and the size the last one left.
TSharedState& Shared()
{
    static TSharedState state;
    return state;
}

constexpr int CodeRole = Qt::UserRole + 1;

// The list items carry their code as a void pointer in a QVariant. The cast back is unchecked, so
// whoever sets CodeRole must store a TWClass_DictionaryCode pointer as void*. Gives null for a
// null item and for an item without a code.
TWClass_DictionaryCode* CodeOfItem(const QListWidgetItem* item)
{
    return item ? static_cast<TWClass_DictionaryCode*>(item->data(CodeRole).value<void*>()) : nullptr;
}

} // namespace TDlgSearchCodeDetail

using namespace TDlgSearchCodeDetail;

int TDlgSearchCode::SharedSearchKind()
{
    return Shared().SearchKind;
}

bool TDlgSearchCode::SharedFullText()
{
    return Shared().FullText;
}

// A mode outside 0 to 2 is ignored and the previous one stays.
void TDlgSearchCode::SetSharedDisplayMode(int mode)
{
    if (mode >= 0 && mode <= 2)
        Shared().SearchKind = mode;
}

QSize TDlgSearchCode::SharedSize()
{
    return Shared().Size;
}

void TDlgSearchCode::ResetSharedState()
{
    Shared() = TSharedState();
}

// Builds and connects the widgets without loading codes; that waits for FormActivate, so the lists
// are empty until the dialog is shown.
TDlgSearchCode::TDlgSearchCode(TWClass_Dictionary* dictionary, const QString& codes,
                               const QString& translation, TDictionaryQueryHelper& queryHelper,
                               QWidget* parent)
    : TBorlexDlgForm(parent), TheDic(dictionary), TheCodes(codes), TheTranslation(translation),
      QueryHelper(queryHelper)
{
    setObjectName(u"TDlgSearchCode"_s);
    setWindowTitle(LocalizedString(1747));
    setMinimumSize(550, 550);
    resize(Shared().Size);
    auto* layout = new QVBoxLayout(this);

    PN2 = new TBorlexPanel(this);
    PN2->setObjectName(u"PN2"_s);
    auto* multi = new QHBoxLayout(PN2);
    LBSel = new QLabel(LocalizedStringColon(2453), PN2);
    BtPlus = new TBorlexButton(PN2);
    BtPlus->setObjectName(u"BtPlus"_s);
    BtPlus->setText(u"+"_s);
    BtMin = new TBorlexButton(PN2);
    BtMin->setObjectName(u"BtMin"_s);
    BtMin->setText(u"-"_s);
    LBMultiLong = new QListWidget(PN2);
    LBMultiLong->setObjectName(u"LBMultiLong"_s);
    LBMultiLong->setMaximumHeight(90);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(LBSel);
    buttons->addWidget(BtPlus);
    buttons->addWidget(BtMin);
    buttons->addStretch(1);
    multi->addLayout(buttons);
    multi->addWidget(LBMultiLong, 1);
    PN2->hide();
    layout->addWidget(PN2);

    PN1 = new TBorlexPanel(this);
    PN1->setObjectName(u"PN1"_s);
    auto* current = new QVBoxLayout(PN1);
    LabelCode = new QLabel(PN1);
    LabelCode->setObjectName(u"LabelCode"_s);
    LabelKlar = new QLabel(PN1);
    LabelKlar->setObjectName(u"LabelKlar"_s);
    LabelKlar->setWordWrap(true);
    current->addWidget(LabelCode);
    current->addWidget(LabelKlar);
    layout->addWidget(PN1);

    auto* options = new QHBoxLayout;
    GB1 = new TBorlexGroupBox(this);
    GB1->setObjectName(u"GB1"_s);
    GB1->setTitle(LocalizedStringColon(1693));
    auto* kinds = new QVBoxLayout(GB1);
    RBKlar = new TBorlexRadioButton(GB1);
    RBKlar->setObjectName(u"RBKlar"_s);
    RBKlar->setText(LocalizedString(1798));
    RBCode = new TBorlexRadioButton(GB1);
    RBCode->setObjectName(u"RBCode"_s);
    RBCode->setText(LocalizedString(1778));
    RBNorm = new TBorlexRadioButton(GB1);
    RBNorm->setObjectName(u"RBNorm"_s);
    RBNorm->setText(LocalizedString(1833) + u" / "_s + LocalizedString(2801));
    kinds->addWidget(RBKlar);
    kinds->addWidget(RBCode);
    kinds->addWidget(RBNorm);
    GB2 = new TBorlexGroupBox(this);
    GB2->setObjectName(u"GB2"_s);
    GB2->setTitle(LocalizedString(2253));
    auto* views = new QVBoxLayout(GB2);
    RBTree = new TBorlexRadioButton(GB2);
    RBTree->setObjectName(u"RBTree"_s);
    RBTree->setText(LocalizedString(3169));
    RBListe = new TBorlexRadioButton(GB2);
    RBListe->setObjectName(u"RBListe"_s);
    RBListe->setText(LocalizedString(3170));
    CBAll = new TBorlexCheckBox(GB2);
    CBAll->setObjectName(u"CBAll"_s);
    CBAll->setText(LocalizedString(3002));
    views->addWidget(RBTree);
    views->addWidget(RBListe);
    views->addWidget(CBAll);
    options->addWidget(GB1);
    options->addWidget(GB2);
    layout->addLayout(options);

    auto* search = new QHBoxLayout;
    Label1 = new QLabel(LocalizedString(1748), this);
    LBEdit = new QLineEdit(this);
    LBEdit->setObjectName(u"LBEdit"_s);
    LBEdit->setMaxLength(80);
    Label1->setBuddy(LBEdit);
    CBFull = new TBorlexCheckBox(this);
    CBFull->setObjectName(u"CBFull"_s);
    CBFull->setText(LocalizedString(2611));
    search->addWidget(Label1);
    search->addWidget(LBEdit, 1);
    search->addWidget(CBFull);
    layout->addLayout(search);

    LBKlar = new QListWidget(this);
    LBKlar->setObjectName(u"LBKlar"_s);
    LBKlar->setMouseTracking(true);
    // Mouse events of an item view arrive at its viewport, so a filter on the list widget itself
    // would miss the moves that ListHint needs.
    LBKlar->viewport()->installEventFilter(this);
    layout->addWidget(LBKlar, 1);
    TVBorder = new TBorlexCxTreeList(this);
    TVBorder->setObjectName(u"TVBorder"_s);
    TVBorder->AddColumnRes(1778, 50);
    TVBorder->AddColumnRes(1798, 30);
    TVBorder->SetReadOnlyView();
    TVBorder->hide();
    layout->addWidget(TVBorder, 1);

    auto* result = new QHBoxLayout;
    result->addWidget(new QLabel(LocalizedString(1749), this));
    ResLabel = new QLabel(this);
    ResLabel->setObjectName(u"ResLabel"_s);
    result->addWidget(ResLabel, 1);
    result->addWidget(new QLabel(LocalizedString(1833), this));
    DinLabel = new QLabel(this);
    DinLabel->setObjectName(u"DinLabel"_s);
    result->addWidget(DinLabel, 1);
    layout->addLayout(result);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ButtonOK = new TBorlexButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setText(LocalizedString(1750));
    ButtonOK->setDefault(true);
    ButtonCancel = new TBorlexButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setText(LocalizedString(1652));
    ButtonHelp = new TBorlexButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setText(LocalizedString(2684));
    row->addWidget(ButtonOK);
    row->addWidget(ButtonCancel);
    row->addWidget(ButtonHelp);
    layout->addLayout(row);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(StatusBar);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(332); });
    connect(LBEdit, &QLineEdit::textChanged, this, [this] { LBEditChange(); });
    connect(CBFull, &QCheckBox::toggled, this, [this] { CBFullClick(); });
    connect(CBAll, &QCheckBox::toggled, this, [this] { CBAllClick(); });
    // A change of choice toggles two buttons, one off and one on. Reacting only to the one
    // switched on rebuilds the list once per change.
    for (TBorlexRadioButton* button : {RBKlar, RBCode, RBNorm})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RBKlarClick();
        });
    for (TBorlexRadioButton* button : {RBTree, RBListe})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RBAnsichtCklick();
        });
    // Clearing and refilling the list also changes the current row; the flag keeps those changes
    // from setting a result halfway through.
    connect(LBKlar, &QListWidget::currentRowChanged, this, [this] {
        if (!FInSetup)
            ShowRes();
    });
    connect(LBKlar, &QListWidget::itemDoubleClicked, this, [this] { LBKlarDblClick(); });
    connect(TVBorder, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup)
            ShowRes();
    });
    connect(TVBorder, &QTreeWidget::itemDoubleClicked, this, [this] { OnTreeDblClick(); });
    connect(BtPlus, &QPushButton::clicked, this, [this] { BtPlusClick(); });
    connect(BtMin, &QPushButton::clicked, this, [this] { BtMinClick(); });
    connect(LBMultiLong, &QListWidget::itemClicked, this, [this] { LBMultiLongClick(); });
}

TDlgSearchCode::~TDlgSearchCode()
{
    // Stored however the dialog was closed, so a cancelled search also passes its size on.
    Shared().Size = size();
}

void TDlgSearchCode::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    FormActivate();
}

// Several codes are collected only when both options are set; sido_EditMultiLong alone leaves the
// dialog in single choice.
bool TDlgSearchCode::MultiLongSearch() const
{
    return QueryHelper.SIDOptions.testFlag(TSIDOption::sido_EditMultiLong) &&
           QueryHelper.SIDOptions.testFlag(TSIDOption::sido_GetLong);
}

// Does its work at the first show only, so that showing the dialog again does not discard the
// user's search. FInSetup stays set until the widgets have their starting values; the direct calls
// at the end then bring list and result in line with them.
void TDlgSearchCode::FormActivate()
{
    if (!FFirstActivate)
        return;
    FFirstActivate = false;
    FInSetup = true;
    const bool multi = MultiLongSearch();
    PN2->setVisible(multi);
    PN1->setVisible(!multi);
    if (multi)
        FillMultiLong();
    if (TheDic) {
        const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
        const QString name = registration ? registration->GetDictionaryNameIPLocalized(TheDic->Descriptor())
                                          : TheDic->Description()->DisplayName();
        setWindowTitle(LocalizedString(1747) + u": "_s + name);
        // Has to run before BauListAuf, which reads the lists of the query helper that are filled
        // here.
        GenerateList();
        BauListAuf();
        LabelCode->setText(TheCodes);
        LabelKlar->setText(TheTranslation);
        if (CanShowTree()) {
            GenerateTree();
            RBTree->show();
            RBListe->show();
            // The toggled handler does nothing during setup, so the view is switched by the direct
            // call that follows.
            RBListe->setChecked(true);
            SwitchAnsichten(false);
        } else {
            SwitchAnsichten(false);
        }
        if (const TWClass_DictionaryCode* code = TheDic->Codes()->SEARCH_SearchCode(TheCodes, false))
            SetListIndexByCode(code);
    } else {
        LabelCode->clear();
        LabelKlar->clear();
    }
    CBAll->setVisible(!QueryHelper.Restriction.InputCategory.isEmpty());
    // Read only now, because GenerateList may have changed kind 2 back to 0 for a dictionary whose
    // DIN codes cannot be used.
    const int kind = Shared().SearchKind;
    (kind == 0 ? RBKlar : kind == 1 ? RBCode : RBNorm)->setChecked(true);
    CBFull->setChecked(Shared().FullText);
    FInSetup = false;
    BauListAuf();
    ShowRes();
    // Class nodes can restrict the selection so far that no code is left; the user is told,
    // instead of just facing an empty list.
    if (TheDic && !QueryHelper.Restriction.ClassNodes.isEmpty() && QueryHelper.ShortCodes.IsEmpty())
        MessageBoxResFmt(2803, {TWVariant(TheDic->Description()->DisplayName())}, 1747, mtInformation);
}

// Reloads the code lists of the query helper and decides whether a search by DIN code is possible.
void TDlgSearchCode::GenerateList()
{
    CanShowNorm = false;
    if (!TheDic)
        return;
    const QString category = QueryHelper.Restriction.InputCategory;
    // The category is taken out only for the query and put back afterwards. If it stayed cleared,
    // unticking CBAll could not bring the restriction back.
    if (CBAll->isChecked())
        QueryHelper.Restriction.InputCategory.clear();
    TheDic->SEARCH_FillQueryHelper(QueryHelper);
    QueryHelper.Restriction.InputCategory = category;
    // DIN codes serve as a search key only if there are some and none occurs twice, as a duplicate
    // would not lead to a single code.
    CanShowNorm = !QueryHelper.DuplDinCodes && !QueryHelper.DINCodes.IsEmpty();
    if (!CanShowNorm) {
        // BauListAuf would otherwise go on listing DIN codes although that choice is now disabled.
        if (Shared().SearchKind == 2)
            Shared().SearchKind = 0;
        RBNorm->setEnabled(false);
    } else {
        RBNorm->setEnabled(!FTreeShown);
    }
}

// Also answers for a missing dictionary. A restriction to class nodes rules the tree out, so such
// a search offers the list alone.
bool TDlgSearchCode::CanShowTree() const
{
    return TheDic && TheDic->TREE_HasTree() && QueryHelper.Restriction.ClassNodes.isEmpty() &&
           !QueryHelper.SIDOptions.testFlag(TSIDOption::sido_DisableTreeSearch);
}

void TDlgSearchCode::GenerateTree()
{
    if (!TheDic)
        return;
    // The old value is restored at the end instead of false, because FormActivate calls this with
    // the flag already set and still needs it afterwards.
    const bool setup = FInSetup;
    // Clearing the view below can change the selection. Without the flag, ShowRes would then look
    // up the selected node although the tree behind the items has already been replaced.
    FInSetup = true;
    FTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    const QString category = QueryHelper.Restriction.InputCategory;
    if (CBAll->isChecked())
        QueryHelper.Restriction.InputCategory.clear();
    TheDic->TREE_GenTree(*FTree, &QueryHelper.Restriction, UserDataInputLanguage());
    QueryHelper.Restriction.InputCategory = category;
    TVBorder->clear();
    TVBorder->FillFromTree(FTree.get(), 18);
    FInSetup = setup;
}

// Fills the list for the current search kind and text, then filters the tree by the same text and
// refreshes the result. The list search gets the text untrimmed, while the tree search trims it.
void TDlgSearchCode::BauListAuf()
{
    const int kind = Shared().SearchKind;
    const QString text = LBEdit->text();
    TBorlexStringList visible;
    if (text.isEmpty()) {
        const TBorlexStringList& all = kind == 0   ? QueryHelper.LongCodes
                                       : kind == 1 ? QueryHelper.ShortCodes
                                                   : QueryHelper.DINCodes;
        visible.AddStrings(all);
        // Every line needs its code at the same index, because the rows created below take both
        // text and code from there.
        for (int i = 0; i < all.Count(); ++i)
            visible.SetObject(i, all.Objects(i));
    } else {
        QueryHelper.GetVisibleList(text, kind, Shared().FullText, visible);
    }
    const bool setup = FInSetup;
    FInSetup = true;
    LBKlar->clear();
    for (int i = 0; i < visible.Count(); ++i) {
        auto* item = new QListWidgetItem(visible[i], LBKlar);
        item->setData(CodeRole, QVariant::fromValue(visible.Objects(i)));
    }
    FInSetup = setup;
    ShowTreeSearchResult();
    // Called directly, since the row changes above were silenced and the old result may belong to
    // a line that is gone.
    ShowRes();
}

// An index outside the list, such as -1 for no current row, gives null, so callers can pass
// currentRow() unchecked.
TWClass_DictionaryCode* TDlgSearchCode::GetCodeOfListItem(int listIndex) const
{
    return CodeOfItem(LBKlar->item(listIndex));
}

// Selects the first line that holds this very code object. A null code, or one the filter has
// removed, leaves the selection as it is.
void TDlgSearchCode::SetListIndexByCode(const TWClass_DictionaryCode* code)
{
    for (int i = 0; code && i < LBKlar->count(); ++i)
        if (GetCodeOfListItem(i) == code) {
            LBKlar->setCurrentRow(i);
            break;
        }
    // Needed even after a row was set: the signal is silenced during setup and is not sent at all
    // if the row was already current.
    ShowRes();
}

TWClass_DictionaryCode* TDlgSearchCode::GetTreeViewCode() const
{
    QTreeWidgetItem* node = TVBorder->GetSingleSelectedNode();
    // With several nodes selected, the first of them counts.
    if (!node && !TVBorder->selectedItems().isEmpty())
        node = TVBorder->selectedItems().first();
    const auto* treeNode =
        dynamic_cast<const TWClass_DictionaryTreeNode*>(TBorlexCxTreeList::NodeObject(node));
    return treeNode && TheDic ? TheDic->TREE_GetTreeNodeCode(treeNode) : nullptr;
}

// Switches between tree and list and carries the selected code over. Where no tree is allowed, it
// shows the list whatever the argument says and hides the buttons for the choice.
void TDlgSearchCode::SwitchAnsichten(bool showTree)
{
    if (!CanShowTree()) {
        FTreeShown = false;
        TVBorder->hide();
        RBTree->hide();
        RBListe->hide();
        LBKlar->show();
        GB1->setEnabled(true);
        RBNorm->setEnabled(CanShowNorm);
        return;
    }
    // Must be read before FTreeShown changes, because the flag tells which of the two views holds
    // the selection.
    const TWClass_DictionaryCode* remembered =
        FTreeShown ? GetTreeViewCode() : GetCodeOfListItem(LBKlar->currentRow());
    FTreeShown = showTree;
    TVBorder->setVisible(showTree);
    LBKlar->setVisible(!showTree);
    // The search kind applies to the list only; the tree is always searched in both of its
    // columns.
    GB1->setEnabled(!showTree);
    RBKlar->setEnabled(!showTree);
    RBCode->setEnabled(!showTree);
    RBNorm->setEnabled(!showTree && CanShowNorm);
    if (!FInSetup && remembered) {
        if (showTree) {
            if (QTreeWidgetItem* node = TVBorder->FindNodeByText(remembered->Code(), 0, true)) {
                // The search text may have hidden this node.
                node->setHidden(false);
                TVBorder->setCurrentItem(node);
                TVBorder->setFocus();
            }
        } else {
            SetListIndexByCode(remembered);
        }
    }
    // Gives the list a current row if the code was not found there, so that a result is present at
    // once.
    if (!showTree && LBKlar->currentRow() < 0 && LBKlar->count() > 0 && !FInSetup)
        LBKlar->setCurrentRow(0);
}

// Derives the result from the view that is shown. FResCode and ResString are what the caller
// finally receives, so each way of changing the selection has to end here.
void TDlgSearchCode::ShowRes()
{
    // Cleared before anything else, so that the early returns below leave no result of an earlier
    // selection behind.
    ResString.clear();
    FResCode = nullptr;
    ResLabel->clear();
    DinLabel->clear();
    if (TheDic) {
        // Counts the lines of the list, also while the tree is shown.
        QString status = LocalizedString(3940) + u": "_s + QString::number(LBKlar->count());
        if (!CBAll->isChecked() && !QueryHelper.Restriction.InputCategoryName.isEmpty())
            status += u"   -   "_s + QueryHelper.Restriction.InputCategoryName;
        StatusBar->setText(status);
    }
    const bool getLong = QueryHelper.SIDOptions.testFlag(TSIDOption::sido_GetLong);
    if (FTreeShown) {
        FResCode = GetTreeViewCode();
        if (!FResCode)
            return;
        ResLabel->setText(FResCode->Code());
        DinLabel->setText(FResCode->DefaultNormText());
        QTreeWidgetItem* node = TVBorder->GetSingleSelectedNode();
        // With sido_GetLong the text column of the node is taken. If GetSingleSelectedNode gives
        // no node, the code's own input text stands in.
        ResString = getLong ? (node ? node->text(1) : FResCode->TranslationInputLong()) : FResCode->Code();
        return;
    }
    const int row = LBKlar->currentRow();
    FResCode = GetCodeOfListItem(row);
    if (row < 0 || !FResCode)
        return;
    const int kind = Shared().SearchKind;
    // The label shows the counterpart of the list line: the code when texts are listed, the text
    // when short or DIN codes are listed.
    ResLabel->setText(kind == 0 ? FResCode->Code() : FResCode->TranslationInputLong());
    DinLabel->setText(FResCode->DefaultNormText());
    if (kind == 0)
        ResString = getLong ? LBKlar->item(row)->text() : FResCode->Code();
    else
        ResString = getLong ? FResCode->TranslationInputLong() : FResCode->Code();
}

// Compares code and text column without regard to case. The search text "and" finds a node "Sand"
// only in full-text mode, as otherwise the entry must start with it.
bool TDlgSearchCode::TreeNodeMatches(QTreeWidgetItem* node, const QString& text) const
{
    for (int column : {0, 1}) {
        const QString value = node->text(column);
        if (Shared().FullText ? value.contains(text, Qt::CaseInsensitive)
                              : value.startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Hides the tree nodes that do not fit the search text. Leaves are judged first and then their
// ancestors; an empty text makes every node visible again.
void TDlgSearchCode::ShowTreeSearchResult()
{
    if (!FTree)
        return;
    const QString text = LBEdit->text().trimmed();
    // Keeps the view from repainting after each single change; it is switched on again at the end.
    TVBorder->setUpdatesEnabled(false);
    const std::vector<QTreeWidgetItem*> nodes = TVBorder->AllNodes();
    for (QTreeWidgetItem* node : nodes)
        node->setHidden(node->childCount() == 0 && !text.isEmpty() && !TreeNodeMatches(node, text));
    if (!text.isEmpty()) {
        bool hidden = true;
        // Hiding a node can leave its parent without a visible child, so the passes repeat until
        // one hides nothing. In a chain A, B, C where the leaf C does not match, B goes in the
        // first pass; if A was visited before B, it goes in the second. Every further pass needs a
        // newly hidden node, so the loop ends.
        while (hidden) {
            hidden = false;
            for (QTreeWidgetItem* node : nodes) {
                if (node->isHidden() || node->childCount() == 0)
                    continue;
                bool visibleChild = false;
                for (int i = 0; i < node->childCount() && !visibleChild; ++i)
                    visibleChild = !node->child(i)->isHidden();
                const auto* treeNode =
                    dynamic_cast<const TWClass_DictionaryTreeNode*>(TBorlexCxTreeList::NodeObject(node));
                // A class node stays only for the sake of a visible child, while an inner node
                // that stands for a code also stays when it matches itself.
                const bool codeNode = !treeNode || !treeNode->IsClassNode();
                if (!visibleChild && !(codeNode && TreeNodeMatches(node, text))) {
                    node->setHidden(true);
                    hidden = true;
                }
            }
        }
        TVBorder->expandAll();
    }
    TVBorder->setUpdatesEnabled(true);
}

// Builds the hint of a list line: the path in the tree from the root down to the code. Gives an
// empty text if no node other than a class node carries the code.
QString TDlgSearchCode::CodePathHint(const TWClass_DictionaryCode* code) const
{
    if (!code || !TheDic)
        return QString();
    for (QTreeWidgetItem* node : TVBorder->AllNodes()) {
        const auto* treeNode =
            dynamic_cast<const TWClass_DictionaryTreeNode*>(TBorlexCxTreeList::NodeObject(node));
        if (!treeNode || treeNode->IsClassNode() || node->text(0) != code->Code())
            continue;
        QStringList lines;
        for (QTreeWidgetItem* n = node; n; n = n->parent()) {
            int depth = 0;
            for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
                ++depth;
            // Each level is indented by three blanks, so depth 2 gets six. The root shows only its
            // first column; deeper levels add their text after a dash.
            QString line = depth == 0 ? n->text(0) : QString(3 * depth, u' ') + n->text(0);
            if (depth > 0 && !n->text(1).isEmpty())
                line += u" - "_s + n->text(1);
            // The walk goes upwards from the code, so each ancestor is put in front and the root
            // ends up first.
            lines.prepend(line);
        }
        return lines.join(u"\r\n"_s);
    }
    return QString();
}

void TDlgSearchCode::ListHint(QListWidgetItem* item)
{
    const int index = item ? LBKlar->row(item) : -1;
    // Mouse moves within one line end here; otherwise each of them would search the whole tree
    // again.
    if (index == LastHintIndex)
        return;
    LastHintIndex = index;
    QToolTip::hideText();
    if (CanShowTree() && item)
        LBKlar->setToolTip(CodePathHint(CodeOfItem(item)));
}

bool TDlgSearchCode::eventFilter(QObject* watched, QEvent* event)
{
    if (LBKlar && watched == LBKlar->viewport() && event->type() == QEvent::MouseMove)
        ListHint(LBKlar->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    // The move is only observed and goes on to the base class, so the list still handles it.
    return TBorlexDlgForm::eventFilter(watched, event);
}

// ---- Handlers -----------------------------------------------------------------------------------------

void TDlgSearchCode::ButtonOKClick()
{
    // In multiple choice the collected list is the result, whatever is selected below. Two entries
    // with codes A and B give "A,B", the form FillMultiLong splits again; an empty list is
    // accepted as an empty text.
    if (MultiLongSearch()) {
        QStringList codes;
        for (int i = 0; i < LBMultiLong->count(); ++i)
            if (const TWClass_DictionaryCode* code = CodeOfItem(LBMultiLong->item(i)))
                codes.append(code->Code());
        ResString = codes.join(u',');
        accept();
        return;
    }
    if (FTreeShown) {
        // A node without a code, as a mere group may be, keeps the dialog open.
        if (GetTreeViewCode())
            accept();
        return;
    }
    if (LBKlar->currentRow() >= 0)
        accept();
}

void TDlgSearchCode::LBKlarDblClick()
{
    // The first click of the double click has already made the line current, so ShowRes has set
    // the result that BtPlusClick adds or OK returns.
    if (MultiLongSearch())
        BtPlusClick();
    else
        ButtonOKClick();
}

void TDlgSearchCode::OnTreeDblClick()
{
    // In single choice a double click in the tree does not close the dialog, unlike one in the
    // list.
    if (MultiLongSearch())
        BtPlusClick();
}

void TDlgSearchCode::LBEditChange()
{
    if (FInSetup)
        return;
    // The same row may hold another code after the rebuild, so its hint has to be made anew.
    LastHintIndex = -1;
    BauListAuf();
}

void TDlgSearchCode::CBFullClick()
{
    if (FInSetup)
        return;
    Shared().FullText = CBFull->isChecked();
    LastHintIndex = -1;
    BauListAuf();
}

void TDlgSearchCode::CBAllClick()
{
    if (FInSetup)
        return;
    // Both sources are reloaded before BauListAuf, which applies the search text to the new list
    // and the new tree alike.
    GenerateTree();
    GenerateList();
    BauListAuf();
}

void TDlgSearchCode::RBKlarClick()
{
    if (FInSetup)
        return;
    Shared().SearchKind = RBKlar->isChecked() ? 0 : RBCode->isChecked() ? 1 : 2;
    // Fetched before the rebuild, which deletes the rows. The pointer leads to the dictionary's
    // code and not to the row, so it can be used to find the same code under its new text.
    const TWClass_DictionaryCode* code = GetCodeOfListItem(LBKlar->currentRow());
    BauListAuf();
    SetListIndexByCode(code);
}

void TDlgSearchCode::RBAnsichtCklick()
{
    if (!FInSetup)
        SwitchAnsichten(RBTree->isChecked());
}

// Compares the code objects, not the texts, so the same code counts as present whatever text its
// line shows.
bool TDlgSearchCode::IsCodeInMultiList(const TWClass_DictionaryCode* code) const
{
    for (int i = 0; i < LBMultiLong->count(); ++i)
        if (CodeOfItem(LBMultiLong->item(i)) == code)
            return true;
    return false;
}

// Splits the given codes at the commas and skips empty parts: "A, ,B" gives two lines. A part the
// dictionary does not know is shown as typed and carries a null code.
void TDlgSearchCode::FillMultiLong()
{
    LBMultiLong->clear();
    for (const QString& part : TheCodes.split(u',')) {
        const QString code = part.trimmed();
        if (code.isEmpty())
            continue;
        TWClass_DictionaryCode* found = TheDic ? TheDic->Codes()->SEARCH_SearchCode(code, false) : nullptr;
        auto* item = new QListWidgetItem(found ? found->TranslationInputLong() : code, LBMultiLong);
        item->setData(CodeRole, QVariant::fromValue(static_cast<void*>(found)));
    }
}

void TDlgSearchCode::BtPlusClick()
{
    // Both are set by ShowRes, so without a selection there is nothing to add.
    if (!FResCode || ResString.isEmpty())
        return;
    // Duplicates are refused only where the dictionary demands unique input; elsewhere the same
    // code may be added repeatedly.
    if (TheDic && TheDic->Description()->UniqueCodeInput() && IsCodeInMultiList(FResCode)) {
        MessageBoxResFmt(3492, {TWVariant(ResString)}, 3189, mtInformation);
        return;
    }
    auto* item = new QListWidgetItem(ResString, LBMultiLong);
    item->setData(CodeRole, QVariant::fromValue(static_cast<void*>(FResCode)));
}

void TDlgSearchCode::BtMinClick()
{
    // Deleting an item also takes it out of its list widget; without a current item this deletes
    // null, which does nothing.
    delete LBMultiLong->currentItem();
}

// Finds the clicked entry again in the shown view. The code is worked out from the line's text,
// and if that leads to no code, the selection stays.
void TDlgSearchCode::LBMultiLongClick()
{
    const QListWidgetItem* item = LBMultiLong->currentItem();
    if (!item || !TheDic)
        return;
    const QString code = TheDic->SEARCH_CodeStringByInputLong(item->text());
    const TWClass_DictionaryCode* found = TheDic->Codes()->SEARCH_SearchCode(code, false);
    if (!found)
        return;
    if (FTreeShown) {
        if (QTreeWidgetItem* node = TVBorder->FindNodeByText(found->Code(), 0, true))
            TVBorder->setCurrentItem(node);
    } else {
        SetListIndexByCode(found);
    }
}

bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                         TWClass_DictionaryCode*& resultCode, QString& resultString,
                         TDictionaryQueryHelper& queryHelper)
{
    // Reset first, so the caller gets a null code and an empty text when the user cancels.
    resultCode = nullptr;
    resultString.clear();
    QWidget* active = QApplication::activeWindow();
    TDlgSearchCode dialog(dictionary, codes, translation, queryHelper, active);
    if (active)
        dialog.move(active->geometry().center() - dialog.rect().center());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Read before the function ends, because the dialog and its members are destroyed with it.
    resultCode = dialog.FResCode;
    resultString = dialog.ResString;
    return true;
}
