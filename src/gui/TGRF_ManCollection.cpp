/*
 * Edits a collection through a private copy, so that nothing reaches the original before OK.
 * EditCollectionDialog calls Setup to make the copy, and the first show binds it to the collection
 * frame. On OK the original takes over the copy's content; on Cancel the copy is dropped with the
 * dialog.
 */
#include "gui/TGRF_ManCollection.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWFRM_Collection.h"

#include <QLabel>

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TGRF_ManCollection::TGRF_ManCollection(QWidget* parent) : TBorlexDlgForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    FPNFrame = new TBorlexPanel(this);
    FPNFrame->setObjectName(u"PNFrame"_s);
    layout->addWidget(FPNFrame, 1);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);

    // The frame is created from a class reference; the cast below holds because that reference
    // names TWFRM_Collection.
    auto* frame = CreatePropertySubFrame(FrameClassOf<TWFRM_Collection>(), FPNFrame, u"CollFrame"_s, 5, 5);
    FCollectionFrame = static_cast<TWFRM_Collection*>(frame);
    auto* frameLayout = new QVBoxLayout(FPNFrame);
    frameLayout->setContentsMargins(5, 5, 5, 5);
    frameLayout->addWidget(FCollectionFrame);
    FCollectionFrame->ClientAlignFramePanel();
    FCollectionFrame->FindFramePanel()->SetPanelStyle(wps_HighlightPanel);
    FCollectionFrame->LBHint()->hide();
    FCollectionFrame->Button(TWFRM_Collection::cb_Work)->hide();
    FCollectionFrame->DoRefresh = false;
}

// Members are destroyed before the base class deletes the child widgets. Without the explicit
// delete, FTheCollection would be gone while the frame still existed.
TGRF_ManCollection::~TGRF_ManCollection()
{
    // The frame goes before the copy it shows.
    delete FCollectionFrame;
}

// Must run before the dialog is shown: showEvent binds nothing as long as there is no copy.
void TGRF_ManCollection::Setup(TW_Borlex* collection, const QPoint& position, int width, int height)
{
    resize(width, height);
    move(position);
    FTheCollection = collection->CreateCopy();
    // The copy stands where the collection stands, so that it offers the same buttons.
    FTheCollection->SetParentBorlex(collection->ParentBorlex());
}

void TGRF_ManCollection::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once; FBound keeps the copy from being bound and the edits
    // from being set up again.
    if (!FBound && FTheCollection) {
        FBound = true;
        FCollectionFrame->SetPropertyClassObject(FTheCollection.get(), nullptr);
        FCollectionFrame->LBHint()->hide();
        FCollectionFrame->Button(TWFRM_Collection::cb_Work)->hide();
        FCollectionFrame->RunSetupEdits();
    }
    TBorlexDlgForm::showEvent(event);
}

void TGRF_ManCollection::ClearListSelection()
{
    FCollectionFrame->SeriesView()->clearSelection();
}

void TGRF_ManCollection::accept()
{
    ClearListSelection();
    TBorlexDlgForm::accept();
}

void TGRF_ManCollection::reject()
{
    ClearListSelection();
    TBorlexDlgForm::reject();
}

bool EditCollectionDialog(TW_Borlex* collection, const QPoint& position, int width, int height)
{
    // Without a collection no dialog appears, and the result is the same as for Cancel.
    if (!collection)
        return false;
    TGRF_ManCollection dialog;
    dialog.Setup(collection, position, width, height);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's object stays the same one and only takes the content, while the dialog and its
    // copy still exist.
    collection->AssignClass(dialog.TheCollection());
    return true;
}
