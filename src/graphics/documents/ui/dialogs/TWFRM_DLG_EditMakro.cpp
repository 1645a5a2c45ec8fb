/*
 * Edits formulas, selection conditions and text macros, or picks a single parameter, in one dialog
 * whose behaviour follows from the macro type. The constructor builds the widgets, fills the
 * parameter list from the object or its frame info handler, and only then connects the signals and
 * looks for the start node. For the text kinds a double click inserts a macro; for the picker
 * kinds it confirms the chosen leaf. Confirm turns the input into the result string, which
 * RunEditor copies to the caller after OK. The free functions at the end are entry points to
 * RunEditor, two of which also take apart and rebuild a display text.
 */
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWFRM_BasicRTF.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMDLGEditMakroDetail {

constexpr uint16_t TextFieldsLabel = 1143; // "Available data fields"
constexpr uint16_t TextSearch = 5002;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;
// Text resources of the first three columns, in column order. The fourth column gets its caption
// in FillParameters.
constexpr uint16_t ColumnCaptions[] = {3050, 2236, 6317};
constexpr int32_t HelpFormula = 2573;
constexpr int32_t HelpSelection = 2623;
constexpr int32_t HelpMacro = 2529;
constexpr int ColumnLongName = 0;
constexpr int ColumnMacroName = 1;
// Exists only when FillParameters has widened the list to four columns, so code must check FIsCAS
// before using it.
constexpr int ColumnCAS = 3;

// The size of the last editor, for the next one while the program runs.
QSize& LastSize()
{
    static QSize size(500, 450);
    return size;
}

// The text inside the last pair of open and close characters; none without one.
bool InsideLastPair(const QString& text, QChar open, QChar close, QString& inside)
{
    const qsizetype closing = text.lastIndexOf(close);
    if (closing < 0)
        return false;
    // Starting one place before the closing character lets open and close be the same: "$T1$" has
    // its closing sign at 3, the opening one is found at 0, and "T1" is returned. With the closing
    // character at 0 the start is -1, which Qt takes as the last character; the check for opening
    // >= closing rejects what that finds.
    const qsizetype opening = text.lastIndexOf(open, closing - 1);
    if (opening < 0 || opening >= closing)
        return false;
    inside = text.mid(opening + 1, closing - opening - 1);
    return true;
}

// Without trailing blanks, tabs and line breaks.
QString TrimRightText(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] <= u' ')
        --end;
    return text.left(end);
}

// Each prefix is four characters long, including its two blanks, and they differ in the second
// character. So at most one fits a text and their order has no effect.
const QStringList& ListPrefixes()
{
    static const QStringList prefixes{u"-}  "_s, u"-;  "_s, u"-:  "_s, u"-|  "_s, u"-+  "_s};
    return prefixes;
}

// Gives the prefix itself, not a flag, so that callers can cut it off by its length or put it
// back. An empty result means that the text has none.
QString ListPrefixOf(const QString& text)
{
    for (const QString& prefix : ListPrefixes())
        if (text.startsWith(prefix))
            return prefix;
    return {};
}

} // namespace TWFRMDLGEditMakroDetail

// Both text editors are created for every kind and then shown or hidden, so the other methods can
// use their pointers without a null check. The content and the parameter tree are loaded before
// the signals are connected, which keeps the handlers from running on a half-built dialog.
TWFRM_DLG_EditMakro::TWFRM_DLG_EditMakro(TW_Borlex* object, uint8_t propId, const QString& caption,
                                         const QString& macro, TEditMacroOptions options,
                                         TEditMacroType macroType, const QString& fieldsLabel, QWidget* parent)
    : TBorlexDlgForm(parent), FObject(object), FPropID(propId), FMacro(macro), FMacroOptions(options),
      FMacroType(macroType)
{
    using namespace TWFRMDLGEditMakroDetail;
    setObjectName(u"TWFRM_DLG_EditMakro"_s);
    setWindowTitle(caption);
    setMinimumSize(500, 450);
    resize(LastSize());
    auto* layout = new QVBoxLayout(this);
    FLBFields = new QLabel(fieldsLabel.isEmpty() ? LocalizedStringColon(TextFieldsLabel) : fieldsLabel, this);
    FLBFields->setObjectName(u"LBFields"_s);
    layout->addWidget(FLBFields);
    auto* searchRow = new QHBoxLayout;
    auto* lbSearch = new QLabel(LocalizedStringColon(TextSearch), this);
    lbSearch->setObjectName(u"LBSearch"_s);
    FEDSearch = new QLineEdit(this);
    FEDSearch->setObjectName(u"EDSearch"_s);
    lbSearch->setBuddy(FEDSearch);
    searchRow->addWidget(lbSearch);
    searchRow->addWidget(FEDSearch, 1);
    layout->addLayout(searchRow);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(u"Splitter"_s);
    // A widget created with the splitter as its parent becomes one of its panes, so the order of
    // creation is the order from top to bottom.
    FParamList = new TBorlexCxTreeList(splitter);
    FParamList->setObjectName(u"TLParams"_s);
    FParamList->setColumnCount(3);
    for (int i = 0; i < 3; ++i)
        FParamList->SetColumnCaptionRes(i, ColumnCaptions[i]);
    FParamList->SetImages(SmallGlyphImages());
    FMemo = new QPlainTextEdit(splitter);
    FMemo->setObjectName(u"MemoMacro"_s);
    FRTFFrame = new TWFRM_BasicRTF(splitter);
    FRTFFrame->setObjectName(u"SubFrameRTF"_s);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    FLBInfo = new QLabel(this);
    FLBInfo->setObjectName(u"LBInfo"_s);
    FLBInfo->setWordWrap(true);
    layout->addWidget(FLBInfo);

    auto* buttons = new QHBoxLayout;
    FBtHelp = new TBorlexButton(this);
    FBtHelp->setObjectName(u"BtHelp"_s);
    FBtHelp->setText(LocalizedString(TextHelp));
    FBtHelp->setToolTip(LocalizedString(TextHelp).remove(u'&'));
    FBtHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    FBtOK = new TBorlexButton(this);
    FBtOK->setObjectName(u"BtOK"_s);
    FBtOK->setText(LocalizedString(TextOK));
    FBtOK->setToolTip(LocalizedString(TextOK));
    FBtOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FBtOK->setDefault(true);
    FBtCancel = new TBorlexButton(this);
    FBtCancel->setObjectName(u"BtCancel"_s);
    FBtCancel->setText(LocalizedString(TextCancel));
    FBtCancel->setToolTip(LocalizedString(TextCancel));
    FBtCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addWidget(FBtHelp);
    buttons->addStretch(1);
    buttons->addWidget(FBtOK);
    buttons->addWidget(FBtCancel);
    layout->addLayout(buttons);
    FBtHelp->setVisible(FMacroType <= tedmt_makro);

    // What the kind edits: a memo, the rich text, or nothing but the list.
    const bool richText = FMacroType == tedmt_makro && (FMacroOptions & TEditMacroOption::tedmo_rtf);
    // The comparisons rely on the order of TEditMacroType: formula, selection and macro come
    // first, the pickers after them. A new kind must be placed accordingly, here as well as in
    // IsPicker().
    FMemo->setVisible(FMacroType <= tedmt_makro && !richText);
    FRTFFrame->setVisible(richText);
    if (FMacroType <= tedmt_selection)
        FMemo->setMinimumHeight(70);
    else if (FMacroType == tedmt_makro)
        FMemo->setMinimumHeight(150);
    FRTFFrame->setMinimumHeight(180);
    FInSetup = true;
    if (richText)
        FRTFFrame->SetContentFromDialog(FMacro);
    else if (FMacroType <= tedmt_makro)
        FMemo->setPlainText(FMacro);
    FInSetup = false;

    FillParameters();
    connect(FEDSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Search(text); });
    connect(FParamList, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    connect(FParamList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { NodeDoubleClicked(node); });
    connect(FBtOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FBtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
    // Needs the filled list, as it searches the nodes for the macro passed in.
    SelectStartNode();
    // Called directly because no selection signal comes when no start node was found. Without it a
    // picker would open with OK enabled and nothing chosen.
    SelectionChanged();
}

TWFRM_DLG_EditMakro::~TWFRM_DLG_EditMakro()
{
    // Runs after Cancel as well as after OK, so the next editor opens in the size the user last
    // gave this one.
    TWFRMDLGEditMakroDetail::LastSize() = size();
    // The list empties itself while it goes; the dialog hears none of that.
    disconnect(FParamList, nullptr, this, nullptr);
    disconnect(FEDSearch, nullptr, this, nullptr);
}

// Asks the object itself for its parameters first, and its frame info handler only if the object
// builds none. The handler still gets the original object as the first argument. If neither
// answers, the list stays empty, and a picker can then only be cancelled.
void TWFRM_DLG_EditMakro::FillParameters()
{
    if (!FObject)
        return;
    FTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    bool built = FObject->BuildParameterTree(FObject, FPropID, hint, FTree.get());
    TW_Borlex* answering = FObject;
    if (!built) {
        TW_Borlex* handler = FObject->GetFrameInfoHandler();
        if (handler && handler != FObject) {
            // Drops what the failed first attempt may have left, so that the label shows only the
            // hint of the one that answered.
            hint.clear();
            built = handler->BuildParameterTree(FObject, FPropID, hint, FTree.get());
            answering = handler;
        }
    }
    if (!built)
        return;
    // The one that built the tree also decides about the CAS column. The column must be there
    // before FillFromTree fills the rows.
    FIsCAS = answering->ParameterTreeWithCAS();
    if (FIsCAS) {
        FParamList->setColumnCount(4);
        FParamList->SetColumnCaption(TWFRMDLGEditMakroDetail::ColumnCAS, u"CAS"_s);
    }
    FParamList->FillFromTree(FTree.get(), 2);
    FLBInfo->setText(hint);
}

// Groups are told from parameters only by their children: a leaf counts as a parameter, while null
// and a node with children do not.
bool TWFRM_DLG_EditMakro::IsParameter(const QTreeWidgetItem* node)
{
    return node && node->childCount() == 0;
}

// Takes a picker to the node of the macro passed in. The macro is first reduced to the bare name
// the list shows: "[T1]" for tedmt_paramdesc and "$T1$" for tedmt_formelparam both search the
// macro name column for "T1". When nothing is found, the search field gets the focus instead.
void TWFRM_DLG_EditMakro::SelectStartNode()
{
    using namespace TWFRMDLGEditMakroDetail;
    if (!IsPicker())
        return;
    QTreeWidgetItem* found = nullptr;
    if (FMacroType == tedmt_sndparam) {
        // This kind keeps long names, so it searches that column. An empty macro leads to a node
        // whose macro name is empty.
        found = FMacro.isEmpty() ? FParamList->FindNodeByText(QString(), ColumnMacroName, false)
                                 : FParamList->FindNodeByText(FMacro, ColumnLongName, false);
    } else {
        QString name = FMacro;
        if (FMacroType == tedmt_paramdesc) {
            if (!InsideLastPair(FMacro, u'[', u']', name))
                name.clear();
        } else {
            // When there is no pair, name keeps the whole macro, so "T1" is searched for as it
            // stands.
            InsideLastPair(FMacro, u'$', u'$', name);
        }
        if (!name.isEmpty())
            found = FParamList->FindNodeByText(name, ColumnMacroName, false);
    }
    if (found) {
        FParamList->scrollToItem(found);
        FParamList->setCurrentItem(found);
        found->setSelected(true);
        FParamList->setFocus();
    } else {
        FEDSearch->setFocus();
    }
}

// Allows OK in a picker only while a single leaf is selected. The text kinds can be confirmed
// without any selection.
void TWFRM_DLG_EditMakro::SelectionChanged()
{
    if (IsPicker())
        FBtOK->setEnabled(IsParameter(FParamList->GetSingleSelectedNode()));
}

// A double click on a group does nothing here, which leaves it to the list to open or close it. On
// a leaf the text kinds insert the macro name between dollar signs, such as "$T1$", and stay open,
// while a picker finishes as with OK.
void TWFRM_DLG_EditMakro::NodeDoubleClicked(QTreeWidgetItem* node)
{
    if (!IsParameter(node))
        return;
    if (!IsPicker()) {
        InsertMacro(u"$"_s + node->text(TWFRMDLGEditMakroDetail::ColumnMacroName) + u"$"_s);
        return;
    }
    if (FBtOK->isEnabled())
        Confirm();
}

void TWFRM_DLG_EditMakro::InsertMacro(const QString& text)
{
    // Visibility shows which editor the kind uses, as the constructor shows at most one of them.
    // It also depends on the dialog being on screen: before it is shown, both are invisible and
    // nothing is inserted.
    if (FRTFFrame->isVisible()) {
        FRTFFrame->InsertText(text);
        FRTFFrame->RichEdit()->setFocus();
    } else if (FMemo->isVisible()) {
        FMemo->insertPlainText(text);
        FMemo->setFocus();
    }
}

// Builds the result of the kind in FMacro and closes the dialog. The names of the selected node
// are stored first, because the picker cases build their result from them. For the text kinds they
// are only extra information and stay empty when there is no single selected node.
void TWFRM_DLG_EditMakro::Confirm()
{
    if (IsPicker() && !FBtOK->isEnabled())
        return;
    const QTreeWidgetItem* node = FParamList->GetSingleSelectedNode();
    FSelectedLongName = node ? node->text(TWFRMDLGEditMakroDetail::ColumnLongName) : QString();
    FSelectedShortName = node ? node->text(TWFRMDLGEditMakroDetail::ColumnMacroName) : QString();
    using TWFRMDLGEditMakroDetail::TrimRightText;
    switch (FMacroType) {
    case tedmt_formel:
    case tedmt_selection:
        FMacro = TrimRightText(FMemo->toPlainText());
        break;
    case tedmt_makro:
        FMacro = FRTFFrame->isVisible() ? FRTFFrame->GetContentFromDialog() : TrimRightText(FMemo->toPlainText());
        break;
    case tedmt_sndparam:
        FMacro = FSelectedLongName;
        break;
    case tedmt_formelparam: {
        const auto* item = dynamic_cast<const TBorlexListViewItem*>(node);
        // Only a node with the macro image gets dollar signs: "T1" becomes "$T1$" there and stays
        // "T1" for other nodes. A node that is no TBorlexListViewItem counts as one without that
        // image.
        FMacro = item && item->ImageIndex() == MacroImage ? u"$"_s + FSelectedShortName + u"$"_s
                                                           : FSelectedShortName;
        break;
    }
    case tedmt_paramdesc:
        FMacro = u"["_s + FSelectedShortName + u"]"_s;
        break;
    case tedmt_simpleparam:
        FMacro = FSelectedShortName;
        break;
    }
    accept();
}

// Hides the leaves that do not match and leaves the groups visible, even those with no match below
// them. Blanks around the search text are ignored, so blanks alone show everything again.
void TWFRM_DLG_EditMakro::Search(const QString& text)
{
    const QString wanted = text.trimmed();
    for (QTreeWidgetItemIterator it(FParamList); *it; ++it) {
        QTreeWidgetItem* node = *it;
        if (wanted.isEmpty() || node->childCount() > 0) {
            node->setHidden(false);
            continue;
        }
        bool shown = node->text(TWFRMDLGEditMakroDetail::ColumnLongName).contains(wanted, Qt::CaseInsensitive) ||
                     node->text(TWFRMDLGEditMakroDetail::ColumnMacroName).contains(wanted, Qt::CaseInsensitive);
        if (FIsCAS)
            shown = shown || node->text(TWFRMDLGEditMakroDetail::ColumnCAS).contains(wanted, Qt::CaseInsensitive);
        node->setHidden(!shown);
    }
    // Opens the groups so that matches in closed ones can be seen. They stay open when the search
    // text is cleared.
    if (!wanted.isEmpty())
        FParamList->expandAll();
}

void TWFRM_DLG_EditMakro::ShowHelp()
{
    using namespace TWFRMDLGEditMakroDetail;
    ShowHelpTopic(FMacroType == tedmt_formel      ? HelpFormula
                  : FMacroType == tedmt_selection ? HelpSelection
                                                  : HelpMacro);
}

namespace TWFRMDLGEditMakroDetail {

// Runs the dialog for all entry points. The caller's strings are written only after OK, so a
// cancelled dialog leaves them as they were. The name pointers may be null when a caller has no
// use for the names.
bool RunEditor(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
               QString* shortName, QString* longName, QString& macro, TEditMacroOptions options,
               TEditMacroType macroType, const QString& fieldsLabel)
{
    TWFRM_DLG_EditMakro dialog(object, propId, caption, macro, options, macroType, fieldsLabel,
                               QApplication::activeWindow());
    // Centres the dialog on the point: for a size of 500 x 450 and the point (600, 400) the top
    // left corner goes to (350, 175). A negative coordinate means no wish, and the default
    // placement is kept.
    if (screenPoint.x() >= 0 && screenPoint.y() >= 0)
        dialog.move(screenPoint - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    macro = dialog.Macro();
    if (shortName)
        *shortName = dialog.SelectedShortName();
    if (longName)
        *longName = dialog.SelectedLongName();
    return true;
}

} // namespace TWFRMDLGEditMakroDetail

bool EditMacroTextEx(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                     QString& shortName, QString& longName, QString& macro, TEditMacroOptions options,
                     TEditMacroType macroType, const QString& fieldsLabel)
{
    return TWFRMDLGEditMakroDetail::RunEditor(object, propId, caption, screenPoint, &shortName, &longName, macro,
                                              options, macroType, fieldsLabel);
}

bool EditMacroText(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                   QString& macro, TEditMacroType macroType)
{
    // The null pointers drop the names of the chosen node, and the empty fields label selects the
    // default caption above the list.
    return TWFRMDLGEditMakroDetail::RunEditor(object, propId, caption, screenPoint, nullptr, nullptr, macro, {},
                                              macroType, QString());
}

bool EditMacroTextOptions(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                          QString& macro, TEditMacroOptions options, TEditMacroType macroType)
{
    return TWFRMDLGEditMakroDetail::RunEditor(object, propId, caption, screenPoint, nullptr, nullptr, macro,
                                              options, macroType, QString());
}

bool EditMacroTextCaption(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                          QString& macro, TEditMacroType macroType, const QString& fieldsLabel)
{
    return TWFRMDLGEditMakroDetail::RunEditor(object, propId, caption, screenPoint, nullptr, nullptr, macro, {},
                                              macroType, fieldsLabel);
}

bool SelectSimpleParameterMacro(TW_Borlex* dataType, uint8_t propId, const QString& caption, QString& macro,
                                const QPoint& screenPoint)
{
    return TWFRMDLGEditMakroDetail::RunEditor(dataType, propId, caption, screenPoint, nullptr, nullptr, macro, {},
                                              tedmt_simpleparam, QString());
}

// Takes the macro name out of the reference, lets the user pick, and puts the reference together
// again. "Pressure   [P1]" starts on "P1"; picking a node with long name "Temperature" and macro
// name "T1" gives "Temperature   [T1]". Without brackets no node is preselected. On Cancel the
// text stays unchanged.
bool EditParameterReference(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& screenPoint,
                            QString& text)
{
    QString inside;
    QString macro =
        TWFRMDLGEditMakroDetail::InsideLastPair(text, u'[', u']', inside) ? inside.trimmed() : QString();
    QString shortName;
    QString longName;
    if (!EditMacroTextEx(object, propId, caption, screenPoint, shortName, longName, macro, {},
                         tedmt_simpleparam, QString()))
        return false;
    text = shortName.isEmpty() ? longName : longName + u"   ["_s + shortName + u"]"_s;
    return true;
}

// Reduces the sequence text to the long name that tedmt_sndparam searches for, then rebuilds it
// from the node picked. The form of the new text depends on the macro name of that node, not on
// the old text: a list prefix, an arrow, or neither. "-> Pressure", for example, searches for
// "Pressure".
bool EditSequenceParameterText(TW_Borlex* object, uint8_t propId, const QString& caption,
                               const QPoint& screenPoint, QString& text)
{
    using namespace TWFRMDLGEditMakroDetail;
    QString macro = text;
    if (!ListPrefixOf(text).isEmpty()) {
        const qsizetype colon = text.indexOf(u':');
        macro = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
    } else if (text.startsWith(u"-> "_s)) {
        macro = text.mid(3);
    }
    QString shortName;
    QString longName;
    if (!EditMacroTextEx(object, propId, caption, screenPoint, shortName, longName, macro, {}, tedmt_sndparam,
                         QString()))
        return false;
    // OK needs a selected leaf, so an empty name means a node without a macro name, and picking it
    // clears the text.
    if (shortName.isEmpty()) {
        text.clear();
    } else if (const QString prefix = ListPrefixOf(shortName); !prefix.isEmpty()) {
        QString name = shortName.mid(prefix.size());
        // Removes any further prefixes behind the first, so that only one is kept. The pass that
        // finds none cuts off nothing and ends the loop.
        for (bool stripped = true; stripped;) {
            const QString more = ListPrefixOf(name);
            stripped = !more.isEmpty();
            name = name.mid(more.size());
        }
        const qsizetype colon = name.indexOf(u':');
        // Keeps only the part of the name before its colon: the macro name "-}  -;  P1:x" with the
        // long name "Pressure" gives "-}  P1: Pressure".
        text = prefix + (colon < 0 ? name : name.left(colon)) + u": "_s + longName.trimmed();
    } else if (shortName.startsWith(u"-> "_s)) {
        text = u"-> "_s + longName.trimmed();
    } else {
        text = longName.trimmed();
    }
    return true;
}
