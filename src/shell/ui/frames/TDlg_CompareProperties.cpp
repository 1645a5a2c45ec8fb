/*
 * Shows one pair of compared nodes side by side and closes with accept or reject; it changes
 * neither node itself. The constructor builds an empty window, so SetNodes has to run before exec.
 * SetNodes first gathers the idents that differ, because FillSide reads that list to colour its
 * rows, and then lets the left node's compare state choose comment, colour and action button.
 * ComparePropertiesDialog runs the whole sequence and returns true on accept, which leaves the
 * action to the caller.
 */
#include "shell/ui/frames/TDlg_CompareProperties.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QBoxLayout>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgComparePropertiesDetail {

struct TStateText
{
    uint16_t Action; // 0: no action
    // 0 leaves the comment label empty.
    uint16_t Comment;
    QColor Colour;
};

// Gives the text numbers and colour for a state. ccmpst_NewClass, for example, puts text 1346 on
// the button and 1362 in the comment, in blue; ccmpst_NewChildClass has action 0, so its button is
// hidden and only comment 1365 shows. ccmpst_Unknown leaves the switch and gets no texts at all.
TStateText StateText(TClassCompareState state)
{
    switch (state) {
    case ccmpst_SameClass:
        return {0, 1336, Qt::darkGreen};
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
        return {1318, 1340, Qt::red};
    case ccmpst_NewClass:
        return {1346, 1362, Qt::blue};
    case ccmpst_NewChildClass:
        return {0, 1365, Qt::blue};
    case ccmpst_MissingClass:
        return {1366, 1341, Qt::blue};
    case ccmpst_MissingChildClass:
        return {0, 1343, Qt::blue};
    case ccmpst_DifferentItemsOrder:
        return {1397, 1396, Qt::red};
    case ccmpst_Unknown:
        break;
    }
    return {0, 0, Qt::black};
}

QTreeWidget* MakePropertyView(QWidget* parent, const QString& name)
{
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    view->setColumnCount(2);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // The values are shown, never edited.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace TDlgComparePropertiesDetail

using namespace TDlgComparePropertiesDetail;

TDlg_CompareProperties::TDlg_CompareProperties(QWidget* parent) : TBorlexDlgForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* titles = new QHBoxLayout;
    auto* destination = new TBorlexLabel(this);
    destination->setObjectName(u"LBDest"_s);
    destination->setText(LocalizedStringColon(4139));
    auto* source = new TBorlexLabel(this);
    source->setObjectName(u"LBSource"_s);
    source->setText(LocalizedStringColon(3564));
    titles->addWidget(destination);
    titles->addWidget(source);
    layout->addLayout(titles);
    FLBComment = new TBorlexLabel(this);
    FLBComment->setObjectName(u"LBComment"_s);
    layout->addWidget(FLBComment);
    auto* sides = new QHBoxLayout;
    FLeftProperties = MakePropertyView(this, u"PNLeftProps"_s);
    FRightProperties = MakePropertyView(this, u"PNRightProps"_s);
    sides->addWidget(FLeftProperties);
    sides->addWidget(FRightProperties);
    // The stretch factor 1 gives spare height to the two property views, not to the titles or
    // buttons.
    layout->addLayout(sides, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FBTAction = new TBorlexButton(this);
    FBTAction->setObjectName(u"BT_Action"_s);
    auto* cancel = new TBorlexButton(this);
    cancel->setObjectName(u"ButtonCancel"_s);
    cancel->setText(LocalizedString(3195));
    buttons->addWidget(FBTAction);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(FBTAction, &QPushButton::clicked, this, [this] { BTActionClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    resize(800, 500);
}

void TDlg_CompareProperties::SetNodes(TW_Borlex* leftNode, TW_Borlex* rightNode, const QString& description)
{
    // Both nodes are borrowed, not owned, and must outlive the dialog, since BTActionClick reads
    // the left one again.
    FLeftNode = leftNode;
    FRightNode = rightNode;
    FDescription = description;
    // Emptied first, so that a second call does not mark rows with the previous pair's idents.
    FDifferentProperties.clear();
    setWindowTitle(LocalizedStringColon(1337) + u' ' + (leftNode ? leftNode->GetUserClassName() : QString()));
    // Without a left node nothing is compared: no row turns red and the state below becomes
    // ccmpst_Unknown.
    if (leftNode)
        leftNode->Compare_ClassPropertiesDifferent(rightNode, FDifferentProperties);
    FDifferentProperties.removeDuplicates();
    // The order is that of text, not of numbers: "10" comes before "9".
    FDifferentProperties.sort();
    const TClassCompareState state = leftNode ? leftNode->Compare_GetCompareState() : ccmpst_Unknown;
    // In the two missing states the left view stays empty although a left node exists; only the
    // right one lists values.
    FillSide(FLeftProperties,
             state == ccmpst_MissingClass || state == ccmpst_MissingChildClass ? nullptr : leftNode);
    FillSide(FRightProperties, rightNode);
    const TStateText text = StateText(state);
    QString comment = text.Comment ? LocalizedString(text.Comment) : QString();
    // The texts of the two child states take the class name of the parent that is itself new or
    // missing, or "?" when none is found. A null left node gives ccmpst_Unknown and never gets
    // here, so the pointer can be used untested.
    if (state == ccmpst_NewChildClass || state == ccmpst_MissingChildClass) {
        const TW_Borlex* parent = leftNode->Compare_FindParentClass(
            state == ccmpst_NewChildClass ? ccmpst_NewClass : ccmpst_MissingClass);
        comment = LocalizedStringFmt(text.Comment, {parent ? parent->GetUserClassName() : u"?"_s});
    }
    FLBComment->SetCaption(comment);
    FLBComment->setStyleSheet(u"color: %1"_s.arg(text.Colour.name()));
    FBTAction->setVisible(text.Action != 0);
    if (text.Action)
        FBTAction->setText(LocalizedString(text.Action));
}

// Refills one view with a row of ident and value per property; items that are not properties are
// skipped, and a null element leaves the view empty. FDifferentProperties must already belong to
// the current pair.
void TDlg_CompareProperties::FillSide(QTreeWidget* view, const TW_Borlex* element)
{
    view->clear();
    if (!element)
        return;
    for (const auto& item : element->Items()) {
        const TW_Property* property = item->AsProperty();
        if (!property)
            continue;
        const QString ident = QString::number(property->Ident());
        // Creating the row with the view as parent appends it and hands over ownership.
        auto* row =
            new QTreeWidgetItem(view, {ident, element->GetPropertyValue(property->Ident()).ToString()});
        if (FDifferentProperties.contains(ident)) {
            row->setForeground(0, Qt::red);
            row->setForeground(1, Qt::red);
        }
    }
}

void TDlg_CompareProperties::BTActionClick()
{
    // Only ccmpst_NewClass asks for confirmation first; other states accept at once. Any answer
    // but Yes keeps the dialog open.
    if (FLeftNode && FLeftNode->Compare_GetCompareState() == ccmpst_NewClass) {
        const QString question =
            LocalizedStringFmt(1338, {int32_t{1}, FDescription}) + u"\r\n"_s + LocalizedString(5172);
        if (MessageDialogText(question, LocalizedString(1732), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
    }
    accept();
}

bool ComparePropertiesDialog(TW_Borlex* leftNode, TW_Borlex* rightNode, const QString& description,
                             QWidget* parent)
{
    // The pointer deletes the dialog on return, even when it has a parent.
    std::unique_ptr<TDlg_CompareProperties> dialog(CreateBorlexForm<TDlg_CompareProperties>(parent));
    dialog->SetNodes(leftNode, rightNode, description);
    return dialog->exec() == QDialog::Accepted;
}
