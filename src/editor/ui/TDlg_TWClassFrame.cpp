/*
 * Shows the property frames of one object in a tool window that edits the object directly. The
 * constructor links the class edit panel and hides its tree, SetupEdits connects it to an object,
 * and the destructor takes the connection down again. OK closes the window only if the frame
 * handler finds the input valid. The owner shows the window itself, after SetupEdits.
 */
#include "editor/ui/TDlg_TWClassFrame.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlg_TWClassFrame::TDlg_TWClassFrame(QWidget* parent) : TBorlexToolDlg(parent)
{
    setObjectName(u"Dlg_TWClassFrame"_s);
    // Both flags are set before the window is first shown, because changing window flags hides a
    // widget that is already visible.
    setWindowFlag(Qt::Tool, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FClassEditPanel = new TBorlexClassEditPanel(this);
    FClassEditPanel->InitLink({}, false);
    FClassEditPanel->SetClassTreeVisible(false);
    layout->addWidget(FClassEditPanel, 1);
    BottomPanel = new TBorlexPanel(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    BottomPanel->setFixedHeight(40);
    auto* bottom = new QHBoxLayout(BottomPanel);
    bottom->addStretch(1);
    ButtonHelp = new TBorlexButton(BottomPanel);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setText(LocalizedString(2684));
    ButtonOK = new TBorlexButton(BottomPanel);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setText(LocalizedString(1651));
    ButtonOK->setDefault(true);
    ButtonCancel = new TBorlexButton(BottomPanel);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setText(LocalizedString(1652));
    bottom->addWidget(ButtonHelp);
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    layout->addWidget(BottomPanel);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_TWClassFrame::accept);
    // Cancel only closes the window. No copy of the object is kept here, so nothing is taken back.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(521, 460);
}

TDlg_TWClassFrame::~TDlg_TWClassFrame()
{
    // The panel is a child widget and is deleted only after this body has run. Clearing the
    // connection here lets go of the object while the panel is still whole.
    FClassEditPanel->ClearClassConnection();
}

void TDlg_TWClassFrame::SetupEdits(TW_Borlex* propertyObject, const QString& caption, const QPoint& position,
                                   bool showBottomPanel, TEW_PosType positionType, int formWidth,
                                   int formHeight)
{
    // Only formWidth is tested: with -1, formHeight is ignored and the panel keeps its property
    // width.
    if (formWidth != -1) {
        resize(formWidth, formHeight);
        FClassEditPanel->SetPropertyPanelWidth(0);
    }
    FClassEditPanel->PrepareEditOptions({});
    // Placed after the resize, when the window already has its final size.
    MoveToPosition(position, positionType);
    // A plain pointer that this class never deletes; the object has to outlive the connection made
    // below.
    FWorkParams = propertyObject;
    setWindowTitle(caption.isEmpty() && propertyObject ? propertyObject->GetUserClassName() : caption);
    // Help is offered only for an object with a help id, where -1 stands for none; without an
    // object the button is hidden too.
    ButtonHelp->setVisible(propertyObject && propertyObject->HelpClassID() != -1);
    BottomPanel->setVisible(showBottomPanel);
    FClassEditPanel->InitClassConnection(FWorkParams);
    FClassEditPanel->CheckExpandNode(nullptr);
}

void TDlg_TWClassFrame::accept()
{
    TBorlexFrameHandler& handler = FClassEditPanel->FrameHandler();
    // Invalid input is reported and the window stays open; the state indexes are fetched only once
    // the check has passed.
    if (!handler.CheckValid()) {
        handler.ShowValidMsg(true);
        return;
    }
    FClassEditPanel->GetStateIndexes();
    TBorlexToolDlg::accept();
}
