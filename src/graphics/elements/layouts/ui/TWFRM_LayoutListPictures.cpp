/*
 * Manages the pictures of a layout list as rows of a list view that can be added, deleted and
 * reordered. Deleting and moving are passed to ListViewUI methods of the edited object, and a true
 * result leads to Refresh, which updates the tree, reports the change and fills the view again.
 * Adding creates the entry first, loads the chosen file into it and removes the entry if loading
 * fails. SetStatus sets the buttons from the selection and the number of rows.
 */
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPictures.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QFileInfo>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_LayoutListPicturesDetail {

constexpr uint16_t TextImages = 2710;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t TextUp = 3227;
constexpr uint16_t TextDown = 3228;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteQuestion = 1717;
// The pictures have no change code of their own: a plain change of the layout list.
constexpr uint16_t ChangeList = 0;

} // namespace TWFRM_LayoutListPicturesDetail

TWFRM_LayoutListPictures::TWFRM_LayoutListPictures(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_LayoutListPicturesDetail;
    AlignClient = true;
    SetDesignSize(320, 220);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedHeight(26);
    layout->addWidget(buttons);
    // AddPicture lets a loading error out again after its cleanup. Started by the button, that
    // exception arrives in ApplicationRunGuarded.
    const auto guarded = [this](void (TWFRM_LayoutListPictures::*action)()) {
        return [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); };
    };
    FSBAdd = new TBorlexSpeedButton(buttons);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(0, 1, 0, 0, TextNew, GlyphI_Plus, guarded(&TWFRM_LayoutListPictures::AddPicture));
    FSBDelete = new TBorlexSpeedButton(buttons);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(28, 1, 0, 0, TextDelete, GlyphI_Delete,
                           guarded(&TWFRM_LayoutListPictures::DeletePictures));
    FSBUp = new TBorlexSpeedButton(buttons);
    FSBUp->setObjectName(u"SB_Up"_s);
    FSBUp->BorlexSetup(62, 1, 0, 0, TextUp, GlyphI_PfeilHoch, guarded(&TWFRM_LayoutListPictures::MoveUp));
    FSBDown = new TBorlexSpeedButton(buttons);
    FSBDown->setObjectName(u"SB_Down"_s);
    FSBDown->BorlexSetup(90, 1, 0, 0, TextDown, GlyphI_PfeilRunter,
                         guarded(&TWFRM_LayoutListPictures::MoveDown));

    FPicturesView = new TBorlexListView(panel);
    FPicturesView->setObjectName(u"PicturesView"_s);
    FPicturesView->SetImages(PropImagesMasked());
    FPicturesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FPicturesView->setHeaderLabels({LocalizedString(TextImages)});
    FPicturesView->setHeaderHidden(false);
    FPicturesView->setRootIsDecorated(false);
    layout->addWidget(FPicturesView, 1);
    connect(FPicturesView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    // Dragging the selected pictures within the list moves them to the drop row.
    FPicturesView->setDragDropMode(QAbstractItemView::InternalMove);
    // The drop bypasses the buttons, so the enabled state set by SetStatus does not protect it and
    // the conditions are tested here. The rows are filled again only when ListViewUI_DragItems
    // returns true.
    FPicturesView->OnDragDrop = [this](const QPoint& position, const QMimeData*) {
        if (InSetup() || ShowDisabled() || !FPropBorlex)
            return;
        if (FPropBorlex->ListViewUI_DragItems(
                FPicturesView->GetDragDropDestinationIndex(position.x(), position.y())))
            Refresh();
    };
}

// The base class deletes the view later, after this destructor has run. Its last selection signals
// would otherwise reach SetStatus when the button pointers are no longer valid.
TWFRM_LayoutListPictures::~TWFRM_LayoutListPictures()
{
    QObject::disconnect(FPicturesView, nullptr, this, nullptr);
    FPicturesView->OnDragDrop = nullptr;
}

void TWFRM_LayoutListPictures::SetupEdits()
{
    // The cast also fails for a null pointer, so FPropBorlex can be used without a further test
    // below.
    if (!dynamic_cast<TWClass_LayoutListPictures*>(FPropBorlex))
        return;
    FPropBorlex->ListViewUI_Build(FPicturesView->ListViewHandler());
    FPicturesView->setHeaderLabels({LocalizedString(TWFRM_LayoutListPicturesDetail::TextImages)});
    SetStatus();
}

void TWFRM_LayoutListPictures::SetStatus()
{
    const bool writable = !ShowDisabled() && dynamic_cast<TWClass_LayoutListPictures*>(FPropBorlex);
    // A negative index means that no row is selected.
    const bool selected = FPicturesView->GetFirstSelectedIndex() >= 0;
    FSBAdd->setEnabled(writable);
    FSBDelete->setEnabled(writable && selected);
    // Moving needs a second row to change places with: a single selected picture can be deleted,
    // but Up and Down stay off.
    FSBUp->setEnabled(writable && selected && FPicturesView->ItemsCount() > 1);
    FSBDown->setEnabled(writable && selected && FPicturesView->ItemsCount() > 1);
}

// Uses FPropBorlex without testing it, so callers have to do that first, as the methods here and
// the drop handler do. The rows are filled again last; a selection meant to survive has to be made
// after this call.
void TWFRM_LayoutListPictures::Refresh()
{
    // Without a visible class in the tree there are no nodes to renew, and the change is still
    // reported.
    if (TW_Borlex* visible = FPropBorlex->TreeViewUI_FindVisibleClass())
        visible->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(TWFRM_LayoutListPicturesDetail::ChangeList);
    RunSetupEdits();
}

void TWFRM_LayoutListPictures::AddPicture()
{
    auto* pictures = dynamic_cast<TWClass_LayoutListPictures*>(FPropBorlex);
    if (InSetup() || !pictures)
        return;
    QString fileName;
    // Left before an entry exists, so a false result changes nothing in the list.
    if (!ExecuteOpenFileDialog(Ext_PictureFileFilter(false), fileName, u"Images"_s))
        return;
    // The entry has to exist before the file is read, because loading goes into the data source of
    // its own picture.
    auto* picture = pictures->AddClassToCollection<TWClass_LayoutListPicture>();
    try {
        picture->Picture()->PictureDataSource()->NewPictureFromFile(fileName);
    } catch (...) {
        // The entry would show no picture: it goes again, and the user hears why.
        pictures->FreeI(picture);
        Refresh();
        throw;
    }
    // The name starts as the full path, so two files called logo.png from different folders get
    // different names.
    picture->SetPictureName(QFileInfo(fileName).absoluteFilePath());
    Refresh();
    // Comes after Refresh, since the new picture has no row before that. The row is found by the
    // caption that the entry itself supplies.
    FPicturesView->SelectItemByCaption(picture->GetUserClassName());
}

void TWFRM_LayoutListPictures::DeletePictures()
{
    using namespace TWFRM_LayoutListPicturesDetail;
    // Tested before the question, so that the user is not asked to confirm a deletion with no row
    // selected.
    if (InSetup() || !FPropBorlex || FPicturesView->GetFirstSelectedIndex() < 0)
        return;
    const QPoint centre = GetCenterPos();
    if (MessageDialogTextAt(LocalizedString(TextDeleteQuestion) + u'?', LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(), centre.y(),
                            ewpt_Center) != mrYes)
        return;
    // A false result skips Refresh, so no change is reported.
    if (FPropBorlex->ListViewUI_DeleteItems())
        Refresh();
}

void TWFRM_LayoutListPictures::MoveUp()
{
    // The tests run from left to right, so the object is asked to move rows only when it exists
    // and no setup is running. The move starts from the first selected row.
    if (!InSetup() && FPropBorlex && FPropBorlex->ListViewUI_UpItems(FPicturesView->GetFirstSelectedIndex()))
        Refresh();
}

void TWFRM_LayoutListPictures::MoveDown()
{
    // Moving down takes its index from GetItemsDownIndex and not from the first selected row as
    // MoveUp does.
    if (!InSetup() && FPropBorlex && FPropBorlex->ListViewUI_DownItems(FPicturesView->GetItemsDownIndex()))
        Refresh();
}
