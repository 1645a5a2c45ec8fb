/*
 * Edits one version option through two drop-downs, a version edit and a read-only message memo.
 * The constructor builds the controls and connects them. SetPropertyClassObject then binds the
 * option and fills the drop-downs, and SetupEdits loads the option's values into them. From there
 * each user change is written straight to the option and reported with PropertyChange(0). The
 * handlers fetch the bound object anew on each signal and do nothing during setup, so loading
 * values is not taken for an edit.
 */
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/SchemaUiControls.h"

#include <QEvent>

using namespace Qt::StringLiterals;

TWFRM_ObjectTypeVersionOptionSet::TWFRM_ObjectTypeVersionOptionSet(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 190);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"lbl_ActionType"_s, 6190, 8, 8);
    FDdlActionType = new TBorlexCBDropDownList(panel);
    FDdlActionType->setObjectName(u"ddl_ActionType"_s);
    FDdlActionType->setGeometry(120, 6, 190, 22);
    PlaceSchemaLabel(panel, u"lbl_ErrorType"_s, 8764, 8, 36);
    FDdlErrorType = new TBorlexCBDropDownList(panel);
    FDdlErrorType->setObjectName(u"ddl_Errortype"_s);
    FDdlErrorType->setGeometry(120, 34, 190, 22);
    PlaceSchemaLabel(panel, u"lbl_VersionStr"_s, 9342, 8, 64);
    FEdValidVersion = PlaceSchemaEdit(panel, u"tbx_ValidVersion"_s, QRect(120, 62, 190, 21));
    PlaceSchemaLabel(panel, u"lbl_VersionMessage"_s, 8301, 8, 92);
    FMemVersionMessage = new TBorlexMemo(panel);
    FMemVersionMessage->setObjectName(u"mem_VersionMessage"_s);
    FMemVersionMessage->setGeometry(8, 110, 302, 72);
    // The message is edited in the translations dialog only.
    FMemVersionMessage->setReadOnly(true);
    // The memo cannot be typed in, so its focus event is what starts the editing, see eventFilter.
    FMemVersionMessage->installEventFilter(this);
    if (!HasLocalizeStringsDialog())
        FMemVersionMessage->setToolTip(NotBuiltHint());

    connect(FDdlActionType, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* option = dynamic_cast<TWClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
        // An index of -1 means no entry is selected, as after clear() or for a stored value
        // without an entry. It must not reach the cast, which would turn it into 255.
        if (InSetup() || !option || index < 0)
            return;
        // The list position is the stored value, so the order in which SetPropertyClassObject adds
        // the entries must not change.
        option->SetActionType(static_cast<uint8_t>(index));
        PropertyChange(0);
    });
    connect(FDdlErrorType, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* option = dynamic_cast<TWClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
        if (InSetup() || !option || index < 0)
            return;
        option->SetErrorType(static_cast<uint8_t>(index));
        PropertyChange(0);
    });
    connect(FEdValidVersion, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* option = dynamic_cast<TWClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
        if (InSetup() || !option)
            return;
        option->SetValidVersion(text);
        // Of the three handlers, only this one also refreshes the class name.
        RefreshClassName();
        PropertyChange(0);
    });
}

void TWFRM_ObjectTypeVersionOptionSet::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Clearing a combo box and adding its first entry both change the current index. Without the
    // guard the handler would write index 0 into the option just bound, before its own value was
    // shown.
    TSetupGuard guard(this);
    FDdlActionType->clear();
    FDdlActionType->addItem(u"OnOpenDB"_s);
    FDdlErrorType->clear();
    FDdlErrorType->addItems({LocalizedString(2787), LocalizedString(6291)});
}

void TWFRM_ObjectTypeVersionOptionSet::SetupEdits()
{
    auto* option = dynamic_cast<TWClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
    if (!option)
        return;
    FEdValidVersion->setText(option->ValidVersion());
    const TWClass_LocalizeStrings* message = option->VersionMessage();
    FMemVersionMessage->setPlainText(message ? message->GetUIString(gstr_automatic) : QString());
    // A stored value beyond the entries selects nothing. With the single entry OnOpenDB, action
    // type 0 gives index 0 and action type 1 gives -1, which the change handler ignores, so the
    // stored 1 is kept.
    FDdlActionType->setCurrentIndex(option->ActionType() < FDdlActionType->count() ? option->ActionType()
                                                                                   : -1);
    FDdlErrorType->setCurrentIndex(option->ErrorType() < FDdlErrorType->count() ? option->ErrorType() : -1);
}

bool TWFRM_ObjectTypeVersionOptionSet::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base class, so the memo takes the focus
    // as usual.
    if (watched == FMemVersionMessage && event->type() == QEvent::FocusIn && !InSetup())
        MemVersionMessageEnter();
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_ObjectTypeVersionOptionSet::MemVersionMessageEnter()
{
    auto* option = dynamic_cast<TWClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
    if (!option || !option->VersionMessage() || !HasLocalizeStringsDialog())
        return;
    // The dialog position is 5 pixels in from the memo's left edge and 4 below its bottom, in
    // screen coordinates.
    const QPoint at = FMemVersionMessage->mapToGlobal(QPoint(5, FMemVersionMessage->height() + 4));
    const bool changed = ExecuteLocalizeStringsDialog(option->VersionMessage(), LocalizedString(1880), at);
    // Leaving the memo keeps a second focus event from opening the dialog again.
    setFocus();
    // The memo is reloaded whether or not the dialog reports a change, but only a change is passed
    // on to the handler.
    RunSetupEdits();
    if (changed)
        PropertyChange(0);
}
