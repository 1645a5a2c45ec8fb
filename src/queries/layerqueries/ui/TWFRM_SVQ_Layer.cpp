/*
 * Edits the name and the condition of a layer classification and offers what the condition can be
 * built from. The parameter tree is filled once for each object in SetPropertyClassObject, the
 * clause list with each SetupEdits. A double click puts a parameter into the condition edit, and
 * the binding of the edit carries the text on to the object. The check button tests the condition
 * stored in the object, not the text of the edit.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Layer.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TWFRMSVQLayerDetail {

constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextNoSyntaxErrors = 1642;
constexpr uint16_t TextName = 2051;
constexpr uint16_t TextParameter = 3050;

} // namespace TWFRMSVQLayerDetail

using namespace TWFRMSVQLayerDetail;

TWFRM_SVQ_Layer::TWFRM_SVQ_Layer(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 380);
    QWidget* panel = FindFramePanel();
    FEDName = PlaceSVQNameEdit(this, panel, TWClass_SVQ_Layer::PropLayerName, LayerChange);
    PlaceQueryLabel(panel, u"LBCond"_s, LocalizedString(4088), 8, 61);
    FEDCond = PlaceQueryEdit(panel, u"EDCond"_s, 8, 80, 300);
    BindText(this, FEDCond, TWClass_SVQ_Layer::PropLayerDef, btr_Trim, LayerChange);
    FBtCheck = PlaceQueryButton(panel, u"Bt_Check"_s, TextInputControl, GlyphI_CheckInput, TextInputControl,
                                312, 78, 26);
    // Leaves just the glyph on the button, which is 26 wide; the same text was also passed as its
    // hint.
    FBtCheck->setText(QString());
    FClLV = PlaceSVQListView(panel, u"ClLV"_s, 4085, 8, 112, 330, 260);
    PlaceQueryLabel(panel, u"LBFields"_s, LocalizedString(1947), 346, 11);
    FTVView = new TBorlexCxTreeList(panel);
    FTVView->setObjectName(u"TVView"_s);
    FTVView->setGeometry(346, 30, 206, 342);
    FTVView->setColumnCount(2);
    FTVView->setHeaderLabels({LocalizedString(TextName), LocalizedString(TextParameter)});
    connect(FTVView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node, int) {
        ApplicationRunGuarded([this, node] { InsertParameter(node); });
    });
    connect(FBtCheck, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { CheckCondition(); }); });
}

TWClass_SVQ_Layer* TWFRM_SVQ_Layer::Layer() const
{
    return dynamic_cast<TWClass_SVQ_Layer*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Layer::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FParentQuery = SVQParentQuery(object);
    // The parameters are built once for the object: building them is slow, and a refill would
    // lose the node the user is about to click.
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Without a query the tree stays empty and is still handed to the view.
    if (FParentQuery)
        FParentQuery->FillFieldTreeView(*tree);
    // Names and their parameter split at the brackets of "name   [parameter]".
    FTVView->FillFromTree(tree.get(), 2);
    // The name column takes what the 80 for the parameter column leaves, but at least 40: a width
    // of 206 gives 126, a width of 100 gives 40.
    FTVView->setColumnWidth(0, std::max(40, FTVView->width() - 80));
}

void TWFRM_SVQ_Layer::SetupEdits()
{
    const TSetupGuard guard(this);
    // Unlike the parameters, the clauses are refilled with each setup, so changes to the clauses
    // of the query show up here.
    FillSVQClauselList(FClLV, FParentQuery);
    // Read-only instead of disabled, so the condition can still be selected and copied.
    FEDCond->setReadOnly(ShowDisabled());
    // The check only reads the condition, so it stays available when editing is not.
    FBtCheck->setEnabled(true);
}

void TWFRM_SVQ_Layer::InsertParameter(QTreeWidgetItem* node)
{
    TWClass_SVQ_Layer* layer = Layer();
    // Only parameters go into the condition, not the tables that group them.
    if (!node || node->childCount() > 0 || ShowDisabled() || !layer)
        return;
    // The second column holds the parameter itself; a leaf without one is ignored.
    QString parameter = node->text(1).trimmed();
    if (parameter.isEmpty())
        return;
    // "Lf" becomes "$Lf$", while a parameter that already starts with "$" is taken as it is.
    if (!parameter.startsWith(u'$'))
        parameter = u'$' + parameter + u'$';
    // The stored condition has lost its trailing blank; the parameter gets one before it.
    const int caret = FEDCond->cursorPosition();
    const QString text = FEDCond->text();
    // With "$1: and" and the caret behind it at 7, the result is "$1: and $Lf$". At the start,
    // after a blank or after an opening bracket no blank is added. The test for a caret above 0
    // has to come first, as there is no character before position 0.
    if (caret > 0 && !text.at(caret - 1).isSpace() && text.at(caret - 1) != u'(')
        parameter.prepend(u' ');
    // The edit's binding stores the condition and reports the change.
    FEDCond->insert(parameter);
}

void TWFRM_SVQ_Layer::CheckCondition()
{
    const TWClass_SVQ_Layer* layer = Layer();
    if (!layer || !FParentQuery)
        return;
    // The call needs this variable for its second result, but the page shows just the message.
    int32_t textNumber = 0;
    const QString message = FParentQuery->GetLayerDefSyntaxMsg(layer->LayerDef(), textNumber);
    // An empty message means that no error was found, which is confirmed to the user; any other
    // message is shown as a warning.
    if (message.isEmpty())
        MessageBoxRes(TextNoSyntaxErrors, TextInputControl, mtInformation);
    else
        MessageDialogText(message, LocalizedString(TextInputControl), {mbOK}, mbOK, mtWarning);
}
