/*
 * Builds a two-part editor, with an object's tree and optional preview on one side and the
 * property frames on the other, and passes most of the work to a frame handler it owns. InitLink
 * ties the handler to the tree and the frame area; InitClassConnection then gives the object to
 * handler and panel. Selections reach the frames through the handler, while toggled check marks
 * and the preview go straight to the object. The object is held by plain pointer in both places,
 * so it has to outlive the connection.
 */
#include "editor/ui/TBorlexClassEditPanel.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexTreeView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBorlexClassEditPanelDetail {

constexpr int DefaultPropertyPanelWidth = 290;

// Paints the edited object's preview on white.
class TPreviewBox : public QWidget
{
public:
    TPreviewBox(QWidget* parent, std::function<TW_Borlex*()> object)
        : QWidget(parent), FObject(std::move(object))
    {
    }

protected:
    // The object is asked for at each paint; after ClearClassConnection only the white ground
    // remains.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (TW_Borlex* object = FObject())
            object->DrawClassEditPreview(painter, rect(), 1);
    }

private:
    std::function<TW_Borlex*()> FObject;
};

} // namespace TBorlexClassEditPanelDetail

TBorlexClassEditPanel::TBorlexClassEditPanel(QWidget* parent)
    : TBorlexPanel(parent), FFrameHandler(std::make_unique<TBorlexFrameHandler>())
{
    using namespace TBorlexClassEditPanelDetail;
    setObjectName(u"ClassEditPanel"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setHandleWidth(3);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);
    layout->addWidget(FSplitter);

    FPropertyPanel = new TBorlexPanel(FSplitter);
    FPropertyPanel->setObjectName(u"PropertyPanel"_s);
    FPropertyPanel->setMinimumWidth(100);
    auto* property = new QVBoxLayout(FPropertyPanel);
    property->setContentsMargins(0, 0, 0, 0);
    property->setSpacing(0);
    FPropertyTV = new TBorlexTreeView(FPropertyPanel);
    FPropertyTV->setObjectName(u"PropertyTV"_s);
    FPropertyTV->setFrameShape(QFrame::NoFrame);
    FPropertyTV->SetImages(PropImages());
    FPropertyTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    property->addWidget(FPropertyTV, 1);
    FPreviewPanel = new TBorlexPanel(FPropertyPanel);
    FPreviewPanel->setObjectName(u"PreviewPanel"_s);
    auto* preview = new QVBoxLayout(FPreviewPanel);
    preview->setContentsMargins(0, 0, 0, 0);
    // The lambda reads FObject when it runs, so connecting another object needs no new preview
    // box.
    FPreviewBox = new TPreviewBox(FPreviewPanel, [this] { return FObject; });
    FPreviewBox->setObjectName(u"PreviewBox"_s);
    preview->addWidget(FPreviewBox);
    FPreviewPanel->hide();
    property->addWidget(FPreviewPanel);

    FFramePanel = new TBorlexPanel(FSplitter);
    FFramePanel->setObjectName(u"FramePanel"_s);
    auto* frames = new QVBoxLayout(FFramePanel);
    frames->setContentsMargins(0, 0, 0, 0);
    FFrameBox = new TBorlexScrollBox(FFramePanel);
    FFrameBox->setObjectName(u"FrameBox"_s);
    FFrameBox->setFrameShape(QFrame::NoFrame);
    frames->addWidget(FFrameBox);
    // Adding the panels in this order fixes their indexes: 0 for the tree side, 1 for the frames.
    // The stretch factors, the size lists and handle(1) rely on it.
    FSplitter->addWidget(FPropertyPanel);
    FSplitter->addWidget(FFramePanel);
    // With stretch 0 against 1, extra width goes to the frames while the tree side keeps its own.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    SetPropertyPanelWidth(DefaultPropertyPanelWidth);
}

TBorlexClassEditPanel::~TBorlexClassEditPanel()
{
    // The tree is unlinked first, so that emptying it sends no selection change into the handler
    // while the panel is being destroyed.
    FFrameHandler->DoneTreeViewLink();
    FFrameHandler->SetPropertyObject(nullptr);
    // The handler goes before the controls it points to.
    FFrameHandler.reset();
}

void TBorlexClassEditPanel::InitLink(TFrameNotifyHook notify, bool autoExpand)
{
    // The handler works on these three controls from here until DoneTreeViewLink, which the
    // destructor calls.
    FFrameHandler->InitTreeViewLink(FPropertyTV, FFramePanel, FFrameBox);
    FFrameHandler->SetAutoExpand(autoExpand);
    FFrameHandler->OnNotify = std::move(notify);
}

void TBorlexClassEditPanel::PrepareEditOptions(TPropertyEditOptions editOptions)
{
    // Kept for GetStateIndexes, which does nothing without check marks.
    FShowStateImages = editOptions.testFlag(tprop_ShowStateImages);
    if (FShowStateImages) {
        FPropertyTV->SetStateImages(StateImagesList());
        FPropertyTV->SetAllowUncheckDisabled(editOptions.testFlag(tprop_AllowUncheckDisabled));
        // A toggle goes to the connected object, together with the toggled node's own object and
        // its state index. FObject is read at the time of the toggle, and a node without an object
        // is passed over.
        FPropertyTV->OnToggleNodeState = [this](QTreeWidgetItem* node) {
            TW_Borlex* nodeObject = TBorlexTreeView::NodeData(node);
            if (FObject && nodeObject)
                FObject->TreeViewUI_ToggleNodeState(nodeObject, FPropertyTV->StateIndex(node));
        };
    }
    FFrameHandler->ShowDisabled = editOptions.testFlag(tprop_ShowDisabled);
    // The handler's switch has the opposite sense of the option: with trpop_CheckValidOKOnly set,
    // ChangingValidate is false.
    FFrameHandler->ChangingValidate = !editOptions.testFlag(trpop_CheckValidOKOnly);
}

void TBorlexClassEditPanel::InitClassConnection(TW_Borlex* propertyObject)
{
    FObject = propertyObject;
    FFrameHandler->SetPropertyObject(propertyObject);
    if (propertyObject && propertyObject->HasClassEditPreview()) {
        SetPreviewVisible(true);
        FFrameHandler->ClassEditPreview = FPreviewBox;
    }
}

void TBorlexClassEditPanel::ClearClassConnection()
{
    // The handler lets go while FObject is still set, so a call that comes back to the panel in
    // the meantime still finds the object.
    FFrameHandler->SetPropertyObject(nullptr);
    FFrameHandler->ClassEditPreview = nullptr;
    FObject = nullptr;
}

void TBorlexClassEditPanel::CheckExpandNode(TW_Borlex* object)
{
    if (object) {
        object->TreeViewUI_ExpandNode(false);
        object->TreeViewUI_SelectNode();
        return;
    }
    // Without an object the first top node is opened and made current; an empty tree is left as it
    // is.
    if (FPropertyTV->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* first = FPropertyTV->topLevelItem(0);
    first->setExpanded(true);
    FPropertyTV->setCurrentItem(first);
}

void TBorlexClassEditPanel::SetEditMode(bool editMode)
{
    FFrameHandler->SetFrameEditMode(editMode);
}

void TBorlexClassEditPanel::CheckSyntax()
{
    if (FFrameHandler->CheckValid())
        MessageBoxRes(1642, 1635, mtInformation);
    else
        FFrameHandler->ShowValidMsg(true);
}

void TBorlexClassEditPanel::GetStateIndexes()
{
    if (FShowStateImages && FObject)
        FObject->TreeViewUI_GetStateIndexes();
}

void TBorlexClassEditPanel::ScrollFrameBox(int pixels)
{
    // Negative pixels scroll up. QScrollBar limits the sum to its range, so a step past either end
    // stops there.
    if (QScrollBar* bar = FFrameBox->verticalScrollBar())
        bar->setValue(bar->value() + pixels);
}

QRect TBorlexClassEditPanel::FrameBoxScreenRectangle() const
{
    const QRect client = FFrameBox->viewport()->rect();
    // The bottom right corner of a QRect lies inside it, so the two mapped corners keep the size:
    // a viewport of 300 by 200 ends at (299, 199) and comes out as 300 by 200 again.
    return {FFrameBox->viewport()->mapToGlobal(client.topLeft()),
            FFrameBox->viewport()->mapToGlobal(client.bottomRight())};
}

void TBorlexClassEditPanel::SetPropertyPanelWidth(int width)
{
    // At least 200 is left for the frames, even while the splitter is still small. A width of 290
    // in a splitter of 1000 gives 290 and 710; in one of 100 the total becomes 490 and the sizes
    // 290 and 200.
    const int total = std::max(FSplitter->width(), width + 200);
    FSplitter->setSizes({width, std::max(0, total - width)});
    FPropertyPanel->resize(width, FPropertyPanel->height());
}

void TBorlexClassEditPanel::SetPropertyPanelHeight(int height)
{
    const int total = std::max(FSplitter->height(), height + 200);
    // The splitter's sizes are heights only when it stands vertically; otherwise they are widths
    // and must not receive this value.
    if (FSplitter->orientation() == Qt::Vertical)
        FSplitter->setSizes({height, std::max(0, total - height)});
    FPropertyPanel->resize(FPropertyPanel->width(), height);
}

bool TBorlexClassEditPanel::ClassTreeVisible() const
{
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // window around it is not yet shown.
    return !FPropertyPanel->isHidden();
}

void TBorlexClassEditPanel::SetClassTreeVisible(bool visible)
{
    FPropertyPanel->setVisible(visible);
    FPropertyTV->setVisible(visible);
    FSplitter->handle(1)->setVisible(visible);
}

bool TBorlexClassEditPanel::PreviewVisible() const
{
    return !FPreviewPanel->isHidden();
}

void TBorlexClassEditPanel::SetPreviewVisible(bool visible)
{
    FPreviewPanel->setVisible(visible);
    // The height is fixed from the tree panel's height at the time of the call: 600 gives a
    // preview of 300.
    FPreviewPanel->setFixedHeight(FPropertyPanel->height() / 2);
}

void TBorlexClassEditPanel::AlignVertical()
{
    FSplitter->setOrientation(Qt::Vertical);
}
