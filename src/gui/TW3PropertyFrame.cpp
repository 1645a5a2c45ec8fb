/*
 * Keeps a panel of input controls in step with one model object and links it to the handler that
 * hosts it. SetPropertyClassObject only stores the two pointers; RunSetupEdits then fills the
 * controls under a TSetupGuard, and after that user changes go into the object and out to the
 * handler through PropertyChange. The set-up depth is the shared state that binders and change
 * handlers ask. Frames can hold frames, so the calls for edit mode, width and highlighting walk
 * the widget tree, stop at a sub-frame and pass the call to it.
 */
#include "gui/TW3PropertyFrame.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexImage.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TFRM_DLG_Frame.h"
#include "gui/TW3PropertyBinders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace TW3PropertyFrameDetail {

const char* const IdentProperty = "borlexIdent";
const QString FramePanelName = u"FramePanel"_s;

constexpr uint16_t TextWarning = 6291;
constexpr uint16_t TextError = 2787;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextNameInUse = 1036;

// The input controls that edit mode enables and disables.
bool IsEditControl(const QWidget* widget)
{
    // QAbstractButton takes in check boxes, radio buttons and push buttons, so push buttons on a
    // frame are disabled outside edit mode too.
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           dynamic_cast<const TBorlexCxTreeList*>(widget);
}

// Walks the children of the widget depth first; visit returns whether to look inside a child.
void VisitChildren(const QWidget* widget, const std::function<bool(QWidget*)>& visit)
{
    // Fetches one level at a time, because a recursive findChildren could not leave out the inside
    // of a child that visit turned down.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (visit(child))
            VisitChildren(child, visit);
    }
}

// The frames directly inside the widget (not inside those frames).
std::vector<TW3PropertyFrame*> SubFrames(const QWidget* widget)
{
    std::vector<TW3PropertyFrame*> frames;
    VisitChildren(widget, [&frames](QWidget* child) {
        if (auto* frame = dynamic_cast<TW3PropertyFrame*>(child)) {
            frames.push_back(frame);
            return false;
        }
        return true;
    });
    return frames;
}

void MarkRed(QWidget* widget)
{
    // Labels draw with WindowText, edits with Text and buttons with ButtonText, so all three are
    // set. The old palette is not kept, so the red lasts until another palette is set.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::red);
    widget->setPalette(palette);
}

// The focused control is one of the frame's, of a kind the test accepts.
bool FocusedControlIs(const QWidget* frame, const std::function<bool(const QWidget*)>& kind)
{
    // The focus may sit on an inner part, such as the line edit of an editable combo box, so the
    // test climbs from there towards the frame. With the focus outside the frame the climb never
    // meets it and could match a control elsewhere; isAncestorOf rules that out. No focused widget
    // gives false.
    const QWidget* focused = QApplication::focusWidget();
    for (const QWidget* widget = focused; widget && widget != frame; widget = widget->parentWidget()) {
        if (kind(widget))
            return frame->isAncestorOf(focused);
    }
    return false;
}

} // namespace TW3PropertyFrameDetail

TW3PropertyFrame::TSetupGuard::TSetupGuard(TW3PropertyFrame* frame) : FFrame(frame)
{
    // A depth and not a flag: RunSetupEdits makes it 1, FillBoundControls 2, and leaving the inner
    // guard returns it to 1, so SetupEdits still counts as set-up.
    ++FFrame->FSetupDepth;
}

TW3PropertyFrame::TSetupGuard::~TSetupGuard()
{
    // FInCreation starts as true and falls when the first outermost guard ends. InSetup therefore
    // holds from the constructor until the first fill is complete, and signals raised while the
    // controls are built write nothing.
    if (--FFrame->FSetupDepth == 0)
        FFrame->FInCreation = false;
}

TW3PropertyFrame::TW3PropertyFrame(QWidget* owner) : TBasicBorlexFrame(owner)
{
    FFramePanel = new TBorlexPanel(this);
    FFramePanel->setObjectName(TW3PropertyFrameDetail::FramePanelName);
}

TW3PropertyFrame::~TW3PropertyFrame()
{
    // A field that loses the focus while the page goes reports nothing to the half-gone page.
    for (QObject* child : findChildren<QObject*>()) {
        // Cuts the connections that have this frame as receiver or context, those of the binders
        // among them. The base class deletes the child widgets only after this body has run.
        QObject::disconnect(child, nullptr, this, nullptr);
        // OnScaleValueChanged is a callback and not a signal, so disconnect does not reach it.
        if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(child))
            spin->OnScaleValueChanged = nullptr;
    }
}

void TW3PropertyFrame::RunSetupEdits()
{
    // The guard spans both steps. Without an object FillBoundControls returns at once but
    // SetupEdits still runs, so an override has to cope with a null object.
    TSetupGuard guard(this);
    FillBoundControls(this);
    SetupEdits();
}

void TW3PropertyFrame::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // Neither pointer is owned by the frame, and the controls keep their contents until they are
    // filled again.
    FPropBorlex = object;
    FParentFrameHandler = handler;
}

void TW3PropertyFrame::RefreshPropertyFrameData(int param)
{
    if (param == 0)
        RunSetupEdits();
}

bool TW3PropertyFrame::FrameIsValid(bool showErrorMessage)
{
    return AutoClassValid ? CheckClassValid(showErrorMessage) : true;
}

void TW3PropertyFrame::SetFrameEditMode(bool editMode)
{
    using namespace TW3PropertyFrameDetail;
    // A sub-frame gets the virtual call, so an override in its class applies. An input control is
    // not searched further, as Qt disables its inner widgets with it.
    VisitChildren(this, [editMode](QWidget* child) {
        if (auto* frame = dynamic_cast<TW3PropertyFrame*>(child)) {
            frame->SetFrameEditMode(editMode);
            return false;
        }
        if (IsEditControl(child)) {
            child->setEnabled(editMode);
            return false;
        }
        return true; // labels and panels stay; their controls are visited
    });
}

void TW3PropertyFrame::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    for (TW3PropertyFrame* frame : TW3PropertyFrameDetail::SubFrames(this))
        frame->SetHelpCtrlClassMode(helpCtrlClassMode);
}

int TW3PropertyFrame::HorAlignInputPropertyValue(int /*maxLength*/)
{
    return 0;
}

void TW3PropertyFrame::AdjustFrameHandlerHeight()
{
    // A frame at y 20 with height 130 passes 150 as its bottom end.
    if (FParentFrameHandler && parentWidget())
        FParentFrameHandler->AdjustScrollBoxHeight(parentWidget(), BottomEnd());
}

bool TW3PropertyFrame::ShowCompareFrame() const
{
    return FPropBorlex && FPropBorlex->Compare_HasCompareInfo();
}

TBorlexPanel* TW3PropertyFrame::FindPanel(const QString& panelName) const
{
    const QList<TBorlexPanel*> panels = findChildren<TBorlexPanel*>(panelName);
    return panels.isEmpty() ? nullptr : panels.first();
}

void TW3PropertyFrame::SetDesignSize(int width, int height)
{
    FDesignWidth = width;
    FDesignHeight = height;
    // Sized directly, since Qt holds back the resize event of a hidden widget until it is shown,
    // and resizeEvent does not set the height of a top-aligned panel.
    FFramePanel->resize(width, height);
    resize(width, height);
}

void TW3PropertyFrame::ClientAlignFramePanel()
{
    FClientAligned = true;
    FFramePanel->setGeometry(rect());
}

// A 300 by 120 panel in a frame that becomes 400 by 200 turns into 400 by 120, or into 400 by 200
// once ClientAlignFramePanel has been called.
void TW3PropertyFrame::resizeEvent(QResizeEvent* event)
{
    // The panel is aligned to the top: it follows the frame's width (and its height when the
    // frame fills its parent).
    FFramePanel->resize(width(), FClientAligned ? height() : FFramePanel->height());
    TBasicBorlexFrame::resizeEvent(event);
}

void TW3PropertyFrame::SetControlIdent(QWidget* control, uint8_t ident)
{
    // Setting an invalid QVariant removes the dynamic property, so ident 0 takes an earlier tag
    // off again.
    if (control)
        control->setProperty(TW3PropertyFrameDetail::IdentProperty,
                             ident == 0 ? QVariant() : QVariant(int(ident)));
}

int TW3PropertyFrame::ControlIdent(const QWidget* control)
{
    const QVariant ident = control ? control->property(TW3PropertyFrameDetail::IdentProperty) : QVariant();
    return ident.isValid() ? ident.toInt() : 0;
}

bool TW3PropertyFrame::CheckClassValid(bool showErrorMessage)
{
    using namespace TW3PropertyFrameDetail;
    if (!FPropBorlex)
        return true;
    TTW_ValidInfo validInfo;
    validInfo.WithShowMessage = showErrorMessage;
    // A warning fails the check just as an error does; the two differ only in the message box.
    // Without showErrorMessage the caller gets the bare result.
    if (FPropBorlex->ClassIsValid(validInfo) && validInfo.IsValid && !validInfo.IsWarning)
        return true;
    if (showErrorMessage) {
        const QPoint centre = GetCenterPos();
        MessageBoxTextAt(validInfo.ErrorMessage,
                         LocalizedString(validInfo.IsWarning ? TextWarning : TextError),
                         validInfo.IsWarning ? mtWarning : mtError, centre.x(), centre.y());
    }
    return false;
}

bool TW3PropertyFrame::CheckFrameValid(bool showErrorMessage)
{
    // With ShowDisabled set on the handler nothing is checked, sub-frames included.
    if (ShowDisabled())
        return true;
    if (!FrameIsValid(showErrorMessage))
        return false;
    for (TW3PropertyFrame* frame : TW3PropertyFrameDetail::SubFrames(this)) {
        if (!frame->FrameIsValid(showErrorMessage))
            return false;
    }
    return true;
}

// On success the trimmed name stays in the object while the edit keeps its text as typed.
// PropertyChange is not called here, and a null object or edit counts as no duplicate.
bool TW3PropertyFrame::CheckDuplicateName(QLineEdit* edit, uint8_t propertyIdent, bool allowEmptyName)
{
    using namespace TW3PropertyFrameDetail;
    if (!FPropBorlex || !edit)
        return true;
    const QString oldName = FPropBorlex->GetPVString(propertyIdent);
    const QString name = edit->text().trimmed();
    // Stored before the check, because CollectionItemNameDuplicate gets the ident and not the new
    // name. If the object is B1 and the user types " A1 ", A1 is stored; when another item already
    // has it, the message appears and B1 goes back into object and edit.
    FPropBorlex->SetPVString(propertyIdent, name);
    // An allowed empty name skips the search, so any number of items may be without a name.
    if ((name.isEmpty() && allowEmptyName) || !FPropBorlex->CollectionItemNameDuplicate(propertyIdent, true))
        return true;
    const QPoint centre = GetCenterPos();
    MessageBoxTextAt(LocalizedStringFmt(TextNameInUse, {TWVariant(name)}), LocalizedString(TextInputControl),
                     mtError, centre.x(), centre.y());
    // Keeps setText from running a bound write lambda, which would store the old name a second
    // time and report a change.
    TSetupGuard guard(this);
    FPropBorlex->SetPVString(propertyIdent, oldName);
    edit->setText(oldName);
    return false;
}

bool TW3PropertyFrame::EditFieldActive() const
{
    return TW3PropertyFrameDetail::FocusedControlIs(this, [](const QWidget* widget) {
        // A combo box counts only when text can be typed into it.
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
               (combo && combo->isEditable()) || qobject_cast<const QPlainTextEdit*>(widget) ||
               qobject_cast<const QTextEdit*>(widget) || dynamic_cast<const TBorlexListView*>(widget);
    });
}

bool TW3PropertyFrame::MouseWheelFieldActive() const
{
    return TW3PropertyFrameDetail::FocusedControlIs(this, [](const QWidget* widget) {
        // Here a combo box counts whether editable or not, while spin boxes and line edits do not.
        return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
               qobject_cast<const QTextEdit*>(widget) || dynamic_cast<const TBorlexListView*>(widget);
    });
}

void TW3PropertyFrame::CancelFrameEditMode()
{
    // The item views of the frame close an open cell editor; their selection stays.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        if (view->isPersistentEditorOpen(view->currentIndex()))
            view->closePersistentEditor(view->currentIndex());
    }
}

void TW3PropertyFrame::HighlightProperties(const QStringList& properties)
{
    using namespace TW3PropertyFrameDetail;
    if (properties.isEmpty())
        return;
    VisitChildren(this, [&properties](QWidget* child) {
        if (auto* frame = dynamic_cast<TW3PropertyFrame*>(child)) {
            frame->HighlightProperties(properties);
            return false;
        }
        const int ident = ControlIdent(child);
        if (ident == 0)
            return true; // containers hold the tagged controls
        // Idents are compared as decimal text: ident 7 matches "7" but not "07".
        if (properties.contains(QString::number(ident)) &&
            (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
             qobject_cast<QLineEdit*>(child) || qobject_cast<QLabel*>(child) ||
             qobject_cast<QComboBox*>(child)))
            MarkRed(child);
        return false;
    });
}

void TW3PropertyFrame::SetNewWidth(int newWidth)
{
    // The order suits both directions. From 300 to 400 the frame grows first, giving its
    // sub-frames room, and the last resize changes nothing; from 400 to 300 the sub-frames shrink
    // first and the frame last.
    if (width() < newWidth)
        resize(newWidth, height());
    for (TW3PropertyFrame* frame : TW3PropertyFrameDetail::SubFrames(this))
        frame->SetNewWidth(newWidth);
    resize(newWidth, height());
}

void TW3PropertyFrame::PropertyChange(uint16_t changeType)
{
    // Setting PostPropertyChange to false silences both the notification and the preview repaint;
    // values already written into the object stay.
    if (!PostPropertyChange || !FParentFrameHandler)
        return;
    FParentFrameHandler->Notify(fnt_PropertyChange, changeType, FPropBorlex);
    if (QWidget* preview = FParentFrameHandler->ClassEditPreview)
        preview->update();
}

void TW3PropertyFrame::PostTVChangeMsg()
{
    // Unlike PropertyChange, this does not depend on PostPropertyChange.
    if (FParentFrameHandler)
        FParentFrameHandler->Notify(fnt_SelectionChange, 0, FPropBorlex);
}

void TW3PropertyFrame::SetFocusToTreeView()
{
    if (FParentFrameHandler && FParentFrameHandler->PropertyTreeView() &&
        FParentFrameHandler->PropertyTreeView()->isVisible())
        FParentFrameHandler->PropertyTreeView()->setFocus();
}

void TW3PropertyFrame::SelectTVNode(TW_Borlex* object, bool withDblClick)
{
    if (!FParentFrameHandler)
        return;
    // Set at once, while the selection itself waits in the event queue. DoTVSelectNode takes no
    // argument, so the target is left on the handler for it.
    FParentFrameHandler->GoToThisNode = object;
    TBorlexFrameHandler* handler = FParentFrameHandler;
    // Never inside the frame's own event handling: selecting another node frees this frame. The
    // call waits on the tree, so that it also comes when rebuilding the node has freed the frame
    // already.
    QObject* context = handler->PropertyTreeView() ? static_cast<QObject*>(handler->PropertyTreeView()) : this;
    // The lambda holds the handler and not this, as the frame may be gone when it runs. If the
    // context object is destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        context,
        [handler, withDblClick] {
            ApplicationRunGuarded([handler, withDblClick] {
                handler->DoTVSelectNode();
                if (withDblClick)
                    handler->DoTVDblClick();
            });
        },
        Qt::QueuedConnection);
}

void TW3PropertyFrame::SelectTVNode(const TBorlexListView* listView, bool withDblClick)
{
    if (!listView || !FParentFrameHandler)
        return;
    // With several rows selected, the first entry of selectedItems is taken; with none, nothing is
    // queued.
    const QList<QTreeWidgetItem*> selected = listView->selectedItems();
    if (!selected.isEmpty())
        SelectTVNode(TBorlexCxTreeList::NodeObject(selected.first()), withDblClick);
}

QPoint TW3PropertyFrame::GetCenterPos() const
{
    return mapToGlobal(rect().center());
}

bool TW3PropertyFrame::ShowDisabled() const
{
    return FParentFrameHandler && FParentFrameHandler->ShowDisabled;
}

void TW3PropertyFrame::RefreshClassName()
{
    if (!FPropBorlex)
        return;
    FPropBorlex->TreeViewUI_RefreshNodeName();
    if (FParentFrameHandler)
        FParentFrameHandler->RefreshCaptions();
}

void TW3PropertyFrame::RefreshClassNames()
{
    // RefreshClassName renames its node even without a handler; here both object and handler are
    // needed before anything is refreshed.
    if (!FPropBorlex || !FParentFrameHandler)
        return;
    FPropBorlex->TreeViewUI_RefreshNodeNames();
    FParentFrameHandler->RefreshCaptions();
}

void TW3PropertyFrame::RefreshClassImage()
{
    if (FPropBorlex)
        FPropBorlex->TreeViewUI_RefreshImage();
}

void TW3PropertyFrame::RefreshClassNameImage()
{
    RefreshClassName();
    RefreshClassImage();
}

void TW3PropertyFrame::SetTableListEntry(const QString& entry, TBorlexButtonEdit* edTable,
                                         TBorlexImage* legend)
{
    // An index 12, a tab and "Oak" give image 12 and the text Oak; an entry without a tab is all
    // text, with image 0.
    const qsizetype tab = entry.indexOf(u'\t');
    const QString text = tab < 0 ? entry : entry.mid(tab + 1);
    bool ok = false;
    // For a text that is no number toInt returns 0 and sets ok to false; without a tab ok stays
    // false as well.
    int imageIndex = tab < 0 ? 0 : entry.left(tab).trimmed().toInt(&ok);
    if (edTable) {
        TSetupGuard guard(this);
        edTable->setText(text);
        edTable->setToolTip(text);
    }
    if (!legend)
        return;
    // Cleared first, so that the legend is blank when PropImages returns no list.
    legend->clear();
    if (const TBorlexImageList* images = PropImages()) {
        // An index that could not be read, or that has no pixmap in the list, falls back to image
        // 0.
        if (!ok || images->Pixmap(imageIndex).isNull())
            imageIndex = 0;
        legend->SetImageFromImageList(*images, imageIndex);
    }
    legend->update();
}

void TW3PropertyFrame::SetupTableListEntry(const QString& dataSource, int32_t defaultImageIndex,
                                           TBorlexButtonEdit* edTable, TBorlexImage* legend, uint8_t propId,
                                           TSelectTableOptions selectTableOptions)
{
    QString entry;
    if (FPropBorlex) {
        if (TW_Borlex* infoHandler = FPropBorlex->GetFrameInfoHandler()) {
            QStringList list;
            QString fullDataSourceName;
            const int32_t index =
                infoHandler->TabList_BuildList(FPropBorlex, propId, fullDataSourceName, dataSource, &list,
                                               selectTableOptions, defaultImageIndex);
            // value returns an empty string for an index outside the list, such as -1. The entry
            // is also empty without an object or info handler, and the call below then blanks the
            // field.
            entry = list.value(index);
        }
    }
    SetTableListEntry(entry, edTable, legend);
}

bool TW3PropertyFrame::ExecuteAsDialog(uint16_t changeMessage)
{
    if (!FPropBorlex)
        return false;
    const bool confirmed = EditObjectInFrameDialog(FPropBorlex, mapToGlobal(QPoint(3, 5)), width() - 8,
                                                   QString(), {pdeop_ShowHint});
    if (confirmed) {
        // The object may now differ from what tree and controls show, so both are refreshed before
        // the change is reported. Refilling runs as set-up, so bound controls add no reports of
        // their own to the one with changeMessage.
        FPropBorlex->TreeViewUI_RefreshChildNodes(false);
        RunSetupEdits();
        PropertyChange(changeMessage);
    }
    // Runs after a cancelled dialog too.
    SetFocusToTreeView();
    return confirmed;
}

TW3PropertyFrame* CreatePropertySubFrame(const TW3PropertyFrameClass& frameClass, QWidget* parent,
                                         const QString& name, int left, int top)
{
    // Create has already run AfterCreate when name, place and width are set, so AfterCreate cannot
    // rely on them. Object and handler are not set here; that is left to the caller.
    TW3PropertyFrame* frame = frameClass.Create(parent);
    frame->setParent(parent);
    frame->setObjectName(name);
    frame->move(left, top);
    const auto* parentFrame = dynamic_cast<const TW3PropertyFrame*>(parent);
    // In a parent frame with a panel 400 wide the sub-frame becomes 400 wide. On another widget it
    // takes that widget's width, and without a parent it keeps its own.
    const int width = parentFrame && parentFrame->FindFramePanel()
                          ? parentFrame->FindFramePanel()->width()
                          : (parent ? parent->width() : frame->width());
    frame->resize(width, frame->FindFramePanel()->height());
    // Qt does not by itself show a child added to a parent that is already visible.
    frame->show();
    return frame;
}

TW3PropertyFrame* CreateChildPropertySubFrame(const TW3PropertyFrameClass& frameClass, QWidget* panel,
                                              TW3PropertyFrame* parentFrame, const QString& name, int left,
                                              int top)
{
    TW3PropertyFrame* frame = CreatePropertySubFrame(frameClass, panel, name, left, top);
    // parentFrame is only remembered; the Qt parent is the panel, which deletes the frame and also
    // determines its width.
    frame->SetParentPropertyFrame(parentFrame);
    return frame;
}
