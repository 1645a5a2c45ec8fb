/*
 * Lets the user pick a publication method, edit its settings in a panel and run it. The window
 * holds the widgets, while FControl keeps the methods, the selection and the rules for running.
 * AcceptWOMClass loads the control from the tree node, and InitAfterShow then fills the list from
 * it. A selection travels from the list to the control, and the panel and run button are refreshed
 * from the control's answer. Start parameters lead to the same run without a click, after which
 * the window closes itself.
 */
#include "export/ui/publish/TMeth_Publication.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_PublicationDetail {

constexpr uint16_t PublishWindowTextCaption = 2277;
constexpr uint16_t PublishWindowTextExecute = 3526;
constexpr uint16_t PublishWindowTextClose = 3195;
constexpr uint16_t PublishWindowTextHelp = 2684;
// The picture of a publication without an icon of its own, and of a method whose picture is
// missing.
constexpr int32_t PublishWindowImagePublication = 150;

// Picks the picture for the method at an index, which must not be negative. A method beyond the
// end of MethodImages gets the general picture: with two entries and three methods, index 2 yields
// 150. Without a loaded image list the result is an empty pixmap, unless the publication brings
// its own icon.
QPixmap PublishWindowMethodPicture(const TWClass_PublicationMethods& methods, qsizetype index)
{
    const TBorlexImageList* images = MethodImagesMasked();
    const int32_t image =
        index < methods.MethodImages.size() ? methods.MethodImages.at(index) : PublishWindowImagePublication;
    if (image == TWClass_PublicationMethods::OwnIconImage) {
        // A method of another class, one without a publication and one whose icon is empty all end
        // at the general picture.
        const auto* user = dynamic_cast<const TWClass_PublicationMethodUserConfig*>(methods.Method(index));
        const TWClass_Publication* publication = user ? user->PublicationConfig() : nullptr;
        const QImage icon = publication ? publication->GetMethodIconImage() : QImage();
        if (!icon.isNull())
            return TBorlexImageList::WhiteTransparent(icon);
        return images ? images->Pixmap(PublishWindowImagePublication) : QPixmap();
    }
    return images ? images->Pixmap(image) : QPixmap();
}

} // namespace TMeth_PublicationDetail

using namespace TMeth_PublicationDetail;

TMeth_Publication::TMeth_Publication(TPublicationNodeFactory nodeFactory, QWidget* parent)
    : TBorlexMethodForm(parent), FNodeFactory(std::move(nodeFactory))
{
    setObjectName(u"TMeth_Publication"_s);
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    FMethodList = new QListWidget(this);
    FMethodList->setObjectName(u"LVMethods"_s);
    FMethodList->setViewMode(QListView::IconMode);
    FMethodList->setFlow(QListView::TopToBottom);
    FMethodList->setWrapping(false);
    FMethodList->setMovement(QListView::Static);
    FMethodList->setResizeMode(QListView::Adjust);
    FMethodList->setIconSize(QSize(48, 48));
    FMethodList->setWordWrap(true);
    FMethodList->setGridSize(QSize(146, 84));
    FMethodList->setFixedWidth(172);
    FMethodList->setToolTip(LocalizedString(2278));
    row->addWidget(FMethodList);
    FEditPanel = new TBorlexClassEditPanel(this);
    FEditPanel->setObjectName(u"ClassEditPanel"_s);
    FEditPanel->SetClassTreeVisible(false);
    row->addWidget(FEditPanel, 1);
    layout->addLayout(row, 1);

    auto* buttons = new QHBoxLayout();
    FButtonHelp =
        TBorlexButton::AddToRow(this, *buttons, u"ButtonHelp"_s, PublishWindowTextHelp, GlyphI_Help);
    buttons->addStretch(1);
    FButtonExecute = TBorlexButton::AddToRow(this, *buttons, u"ButtonExecute"_s, PublishWindowTextExecute,
                                             GlyphI_RunProcess);
    // Stays off until UpdateRunButton has asked the control.
    FButtonExecute->setEnabled(false);
    FButtonClose =
        TBorlexButton::AddToRow(this, *buttons, u"ButtonClose"_s, PublishWindowTextClose, GlyphI_CancelWork);
    layout->addLayout(buttons);

    connect(FMethodList, &QListWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { MethodSelected(); }); });
    connect(FButtonExecute, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ExecuteClick(); }); });
    connect(FButtonClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Edits in the panel can change whether the method may run. The control tells which
    // notifications matter, so the button is not read anew for the others.
    FEditPanel->InitLink(
        [this](uint16_t notification, uint16_t param, TW_Borlex*) {
            if (TPublicationWindowControl::ReReadsRunButton(notification, param))
                UpdateRunButton();
        },
        false);
}

// The panel is a child widget and is deleted by the base class, after FControl as a member is
// already gone. The connection therefore has to be cut here, while the methods still exist.
TMeth_Publication::~TMeth_Publication()
{
    // The frames are bound to methods the control owns: they let go first.
    FEditPanel->ClearClassConnection();
}

void TMeth_Publication::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(PublishWindowTextCaption));
}

// Needs both a tree object and a factory; beyond that the control decides whether it accepts the
// node.
bool TMeth_Publication::AcceptWOMClass()
{
    if (!WOMClass() || !FNodeFactory)
        return false;
    return FControl.LoadNode(FNodeFactory(*WOMClass()));
}

// Anything other than a string object, null included, clears the request.
void TMeth_Publication::AssignStartParams(TW_Borlex* params)
{
    const auto* text = dynamic_cast<const TWClass_String*>(params);
    FStartParams = text ? text->GetStringValue() : QString();
}

// The list comes first, as it ends without a selected row. Parameters made up of blanks alone do
// not count as an automation request.
void TMeth_Publication::InitAfterShow()
{
    FillMethodList();
    ShowFrameOfSelection();
    FAutomationPending = !FStartParams.trimmed().isEmpty();
}

// Acts on the flag set by InitAfterShow, so a show event that arrives before it starts nothing.
void TMeth_Publication::showEvent(QShowEvent* event)
{
    TBorlexMethodForm::showEvent(event);
    // The automation request runs once the window is up, so that its closing ends the window's
    // own loop.
    if (FAutomationPending) {
        // Cleared before the call is queued, so that hiding and showing the window again does not
        // start a second run.
        FAutomationPending = false;
        QMetaObject::invokeMethod(
            this, [this] { ApplicationRunGuarded([this] { RunAutomation(); }); }, Qt::QueuedConnection);
    }
}

int32_t TMeth_Publication::GetHelpID() const
{
    return FControl.HelpID();
}

// Works in two passes: pictures for all methods of the control, then entries for the listed ones,
// which find their picture through ImageIndex. Leaving out a method in the first pass would shift
// the pictures of those after it.
void TMeth_Publication::FillMethodList()
{
    const TWClass_PublicationMethods& methods = FControl.Methods();
    // The program's method pictures follow the list: one per method, in list order.
    TBorlexImageList* images = PublicationMethodImages();
    if (images)
        images->Clear();
    for (qsizetype i = 0; i < methods.Count(); ++i) {
        const QPixmap picture = PublishWindowMethodPicture(methods, i);
        if (images)
            images->Add(picture);
    }
    // Clearing and filling can change the current item. The blocker lasts to the end of the
    // method, so MethodSelected does not alter the control's selection while the list is being
    // built.
    QSignalBlocker blocker(FMethodList);
    FMethodList->clear();
    for (TWClass_PublicationMethod* method : FControl.ListedMethods()) {
        const int32_t index = FControl.ImageIndex(method);
        auto* item = new QListWidgetItem(FMethodList);
        item->setText(method->WOMName());
        item->setToolTip(method->MethodHint());
        // Every entry as wide as the list, so that pictures and captions stand in one column.
        item->setSizeHint(QSize(144, 80));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The entry keeps a bare pointer to a method owned by the control, so the list must be
        // refilled whenever the methods are replaced.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(method)));
        // An entry without a valid picture index still appears, with its text alone.
        if (images && index >= 0 && index < images->Count())
            item->setIcon(images->Icon(index));
    }
    FMethodList->setCurrentRow(-1);
}

// Without a current entry the control's selection is cleared, and the panel follows.
void TMeth_Publication::MethodSelected()
{
    const QListWidgetItem* item = FMethodList->currentItem();
    FControl.Select(item ? static_cast<TWClass_PublicationMethod*>(item->data(Qt::UserRole).value<void*>())
                         : nullptr);
    ShowFrameOfSelection();
}

// The control names the object to edit, so its selection must be up to date before this call.
void TMeth_Publication::ShowFrameOfSelection()
{
    FEditPanel->InitClassConnection(FControl.FrameObject());
    FEditPanel->CheckExpandNode(FControl.FrameObject());
    UpdateRunButton();
}

void TMeth_Publication::UpdateRunButton()
{
    FButtonExecute->setText(FControl.RunCaption());
    // Works on a copy, because remove changes the string in place and the button needs the
    // ampersand for its shortcut.
    FButtonExecute->setToolTip(QString(FControl.RunCaption()).remove(u'&'));
    FButtonExecute->setEnabled(FControl.RunEnabled());
}

// If the run reports no success the window stays open, so the user can change the settings and try
// again.
void TMeth_Publication::ExecuteClick()
{
    if (FControl.Run())
        accept();
}

// Runs the method the start parameters ask for. If the control finds none, the window just closes.
// The result of the run is not looked at: unlike after a click, the window closes either way.
void TMeth_Publication::RunAutomation()
{
    TWClass_PublicationMethod* method = FControl.PrepareAutomation(FStartParams);
    if (method) {
        for (int row = 0; row < FMethodList->count(); ++row) {
            if (FMethodList->item(row)->data(Qt::UserRole).value<void*>() == method) {
                // Marking the row must not lead through MethodSelected, which would select anew in
                // the control. A method missing from the list is run all the same, without a
                // marked row.
                QSignalBlocker blocker(FMethodList);
                FMethodList->setCurrentRow(row);
            }
        }
        ShowFrameOfSelection();
        try {
            FControl.Run();
        } catch (...) {
            // The exception skips the closing call at the end, so it is queued here before the
            // error goes on to the guard in showEvent.
            QMetaObject::invokeMethod(
                this, [this] { accept(); }, Qt::QueuedConnection);
            throw;
        }
    }
    // A window started from outside closes once the application is idle again.
    QMetaObject::invokeMethod(
        this, [this] { accept(); }, Qt::QueuedConnection);
}
