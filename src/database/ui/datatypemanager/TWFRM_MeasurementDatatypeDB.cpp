/*
 * Shows a database's measurement data type in a property frame: its names and data model, the
 * record options, and the measuring-point types it is assigned to. SetPropertyClassObject builds
 * the rules for the type and finds its database; SetupEdits then fills the controls from the type.
 * User actions go through FRules, and after a failure the controls are filled again from the model
 * before the exception goes on. Without a database the frame still shows values but stays
 * read-only. The handlers ignore changes made while InSetup holds, and FillInvTypes blocks the
 * list's signals for the same reason.
 */
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypeDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/datatypemanager/TDataTypeDBRules.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImageList.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgInpStr.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/ui/TWFRM_MeasurementDataType.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementDatatypeDBDetail {

// Null when the row carries no object or one of another class; the handlers leave without doing
// anything then.
TWClass_MeasurementInvType* DatatypeDBInvTypeOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_MeasurementInvType*>(TBorlexCxTreeList::NodeObject(row));
}

} // namespace TWFRM_MeasurementDatatypeDBDetail

using namespace TWFRM_MeasurementDatatypeDBDetail;

TWFRM_MeasurementDatatypeDB::TWFRM_MeasurementDatatypeDB(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 470);
    QWidget* panel = FindFramePanel();

    // The names and the data model.
    int labelsEnd = 0;
    // Hands labelsEnd by reference to CaptionCEnd. The value labels take their left edge from it,
    // so the three captions must be created before the first value.
    const auto label = [panel, &labelsEnd](uint16_t text, int top) {
        auto* l = new TBorlexLabel(panel);
        l->move(10, top);
        l->CaptionCEnd(text, labelsEnd);
        return l;
    };
    label(7068, 12);
    label(7097, 34);
    label(6408, 56);
    const auto value = [panel, &labelsEnd](const QString& name, int top) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(labelsEnd + 10, top);
        return l;
    };
    FName = value(u"LBDataTypeName"_s, 12);
    FDescriptor = value(u"LBShortNameValue"_s, 34);
    FModel = value(u"LBModelValue"_s, 56);
    FBTModell = new TBorlexButton(panel);
    FBTModell->setObjectName(u"BTModell"_s);
    FBTModell->setIcon(GlyphButtonIcon(GlyphI_Calculate));
    connect(FBTModell, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ModelClick(); }); });

    // The record options.
    auto* properties = new TBorlexLabel(panel);
    properties->move(10, 90);
    int propertiesEnd = 0;
    properties->CaptionCEnd(2494, propertiesEnd);
    const auto box = [panel](const QString& name, const QString& caption, int top) {
        auto* b = new TBorlexCheckBox(panel);
        b->setObjectName(name);
        b->setText(caption);
        b->move(20, top);
        b->adjustSize();
        return b;
    };
    FCBName = box(u"CBName"_s, LocalizedString(7848), 110);
    FCBDate = box(u"CBDate"_s, LocalizedString(7846) + u'/' + LocalizedString(6167), 130);
    FCBTime = box(u"CBTime"_s, LocalizedString(7855), 150);
    FCBTimeStamp = box(u"CBTimeStamp"_s, LocalizedString(8163), 170);
    // Display only: the box is never enabled in this frame and has no click handler.
    FCBTimeStamp->setEnabled(false);
    // Uses clicked and not a state signal because Qt emits clicked for user actions but not for
    // setChecked, so filling the boxes in SetupEdits writes nothing back.
    for (TBorlexCheckBox* b : {FCBName, FCBDate, FCBTime})
        connect(b, &QCheckBox::clicked, this, [this] { ApplicationRunGuarded([this] { OptionClick(); }); });

    // The measuring-point types.
    FPNInvTypes = new TBorlexPanel(panel);
    FPNInvTypes->setObjectName(u"PNInvTypes"_s);
    FPNInvTypes->setGeometry(0, 196, 560, 270);
    auto* invLabel = new TBorlexLabel(FPNInvTypes);
    invLabel->move(10, 0);
    int invEnd = 0;
    invLabel->CaptionCEnd(7074, invEnd);
    FInvTypes = new TBorlexCxTreeList(FPNInvTypes);
    FInvTypes->setObjectName(u"TLInvTypes"_s);
    FInvTypes->PlaceInParent(FPNInvTypes, 10, 20, 40, 30);
    FInvTypes->AddColumnRes(7097, 90);
    FInvTypes->AddColumnRes(7907, 200);
    FInvTypes->AddColumnRes(6509, 150);
    FInvTypes->SetReadOnlyView();
    FInvTypes->setRootIsDecorated(false);
    FInvTypes->installEventFilter(this);
    FSBEditName = new TBorlexSpeedButton(FPNInvTypes);
    FSBEditName->setObjectName(u"SB_EditName"_s);
    FSBEditName->BorlexSetup(560 - 31, 20, 0, 0, 7911, GlyphI_TextEditor, [this] { EditNameClick(); });
    FSBEditName->setEnabled(false);
    // Qt emits itemChanged for any change to an item, including its flags and text, not just for a
    // tick by the user. Code that alters rows therefore has to block the list's signals.
    connect(FInvTypes, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* row) { ApplicationRunGuarded([this, row] { InvTypeChanged(row); }); });
    connect(FInvTypes, &QTreeWidget::itemSelectionChanged, this, [this] { SetEditNameState(); });
    connect(FInvTypes, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FSBEditName->isEnabled())
            ApplicationRunGuarded([this] { EditNameClick(); });
    });
}

// The children outlive this class's part of the object, so their connections are cut before the
// members go. FDescription is a plain pointer and is used once more here, so the description must
// still exist when the frame is destroyed.
TWFRM_MeasurementDatatypeDB::~TWFRM_MeasurementDatatypeDB()
{
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    if (FDescription && FDescription->InvTypes())
        FDescription->InvTypes()->CheckRelations();
}

TWClass_MeasurementDataType* TWFRM_MeasurementDatatypeDB::DataType() const
{
    return dynamic_cast<TWClass_MeasurementDataType*>(GetPropertyClassObject());
}

// The base call comes first because DataType reads the object stored there. Rules and description
// are cleared before the type is tested, so an object that is null or of another class leaves
// nothing behind from the previous one.
void TWFRM_MeasurementDatatypeDB::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FRules.reset();
    FDescription = nullptr;
    TWClass_MeasurementDataType* type = DataType();
    if (!type)
        return;
    FDescription = static_cast<TWClass_MeasurementDescription*>(
        type->GetParentClass(TWClass_MeasurementDescription::StaticClass()));
    const auto* owner = FDescription ? dynamic_cast<TWClass_Database*>(FDescription->ParentDatabase) : nullptr;
    // A type whose description has no database as parent still gets rules, but with a null
    // database; the editing handlers test for that and return.
    FRules = std::make_unique<TDataTypeDBRules>(*type, owner ? owner->WDODatabase() : nullptr);
}

// The guard covers the whole fill, so that handlers triggered by it see InSetup and write nothing.
void TWFRM_MeasurementDatatypeDB::SetupEdits()
{
    TWClass_MeasurementDataType* type = DataType();
    if (!type)
        return;
    TSetupGuard guard(this);
    FName->SetCaption(type->DisplayNameUILocalized());
    FName->adjustSize();
    FDescriptor->SetCaption(type->Descriptor());
    FDescriptor->adjustSize();
    FModel->SetCaption(TDataTypeDBRules::ModelText(*type));
    FModel->adjustSize();
    FBTModell->setText(TDataTypeDBRules::ConvertCaption(*type));
    FBTModell->setToolTip(TDataTypeDBRules::ConvertCaption(*type));
    FBTModell->adjustSize();
    // Placed by the width of the model text, so the label must have its caption and size first.
    // With the label at 56 the button's top is 52.
    FBTModell->move(FModel->RightEnd() + 20, FModel->y() - 4);
    FBTModell->setVisible(type->INFO_CanChangeDataModell());
    FBTModell->setEnabled(ShowEnabled() && FRules && FRules->Database());
    FCBName->setChecked(type->Option_WithoutName());
    FCBDate->setChecked(type->Option_WithoutDateTime());
    FCBTime->setChecked(type->Option_WithoutTime());
    FCBTimeStamp->setChecked(type->Option_UseTimpStamp());
    // For a sub data type the panel is hidden and its list is not filled.
    FPNInvTypes->setVisible(!type->INFO_IsSubDatType());
    if (!type->INFO_IsSubDatType())
        FillInvTypes();
    SetDateTimeEnabling();
}

// The time box depends on the current tick of the date box, so this has to run after the boxes are
// set and again after each option click.
void TWFRM_MeasurementDatatypeDB::SetDateTimeEnabling()
{
    const TWClass_MeasurementDataType* type = DataType();
    if (!type)
        return;
    const bool editable = ShowEnabled() && FRules && FRules->Database();
    FCBName->setEnabled(editable);
    FCBDate->setEnabled(editable && TDataTypeDBRules::DateEnabled(*type));
    FCBTime->setEnabled(editable && TDataTypeDBRules::TimeEnabled(*type, FCBDate->isChecked()));
}

// Writes the three options together, whichever box was clicked. If that throws, the boxes are set
// back to what the type really holds; after success only the enabling can have changed.
void TWFRM_MeasurementDatatypeDB::OptionClick()
{
    if (InSetup() || !FRules || !FRules->Database())
        return;
    try {
        FRules->SetRecordOptions(FCBName->isChecked(), FCBDate->isChecked(), FCBTime->isChecked());
    } catch (const std::exception&) {
        RunSetupEdits();
        throw;
    }
    SetDateTimeEnabling();
}

// A false result from ConvertModel leaves the frame as it is, without a message. After a
// conversion the model text and the button caption are both out of date, hence the full refill
// before the notice.
void TWFRM_MeasurementDatatypeDB::ModelClick()
{
    if (!FRules || !FRules->Database())
        return;
    if (!FRules->ConvertModel())
        return;
    RunSetupEdits();
    MessageDialogText(LocalizedString(5230), LocalizedString(3782), {mbOK}, mbOK, mtInformation);
}

void TWFRM_MeasurementDatatypeDB::FillInvTypes()
{
    const TWClass_MeasurementDataType* type = DataType();
    if (!type || !FDescription)
        return;
    const TPJO_Database* database = FRules ? FRules->Database() : nullptr;
    {
        const QSignalBlocker blocker(FInvTypes);
        TWFRM_MeasurementDataType::FillInvTypesList(*FDescription, type->Descriptor(),
                                                    database ? database->DatabaseOTD() : nullptr, *FInvTypes);
        const bool editable = ShowEnabled() && database;
        // Taking away the checkable flag keeps the ticks visible but stops the user from changing
        // them. This also counts as an item change, so it has to stay inside the blocked section.
        for (QTreeWidgetItem* row : FInvTypes->AllNodes()) {
            if (!editable)
                row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    // The blocked signals include the selection change, so the edit button is updated by hand.
    SetEditNameState();
}

// Reads the new tick and carries it into the database. Success and failure both end in a refill,
// so the ticks show the stored assignment and not just the click.
void TWFRM_MeasurementDatatypeDB::InvTypeChanged(QTreeWidgetItem* row)
{
    if (InSetup() || !FRules || !FRules->Database())
        return;
    TWClass_MeasurementInvType* invType = DatatypeDBInvTypeOfRow(row);
    if (!invType)
        return;
    const bool ticked = row->checkState(0) == Qt::Checked;
    if (!ticked) {
        // Only removing a type can be refused. The tick is then put back with signals blocked;
        // otherwise setting it would call this handler again, as if the user had assigned the
        // type.
        const QString refusal = FRules->UnassignRefusal(*invType);
        if (!refusal.isEmpty()) {
            MessageDialogText(refusal, LocalizedString(6509), {mbOK}, mbOK, mtInformation);
            const QSignalBlocker blocker(FInvTypes);
            row->setCheckState(0, Qt::Checked);
            SetEditNameState();
            return;
        }
    }
    try {
        FRules->SetAssigned(*invType, ticked);
    } catch (const std::exception&) {
        FillInvTypes();
        throw;
    }
    FillInvTypes();
}

// A name can be edited only for a single selected row that is ticked, meaning a type assigned to
// this data type. Double-click, F2 and EditNameClick go by this button state instead of testing
// again.
void TWFRM_MeasurementDatatypeDB::SetEditNameState()
{
    QTreeWidgetItem* row = FInvTypes->GetSingleSelectedNode();
    FSBEditName->setEnabled(ShowEnabled() && FRules && FRules->Database() && row &&
                            row->checkState(0) == Qt::Checked);
}

void TWFRM_MeasurementDatatypeDB::EditNameClick()
{
    QTreeWidgetItem* row = FInvTypes->GetSingleSelectedNode();
    TWClass_MeasurementInvType* invType = DatatypeDBInvTypeOfRow(row);
    if (!invType || !FRules || !FSBEditName->isEnabled())
        return;
    // The dialog starts with the present name. Blanks at both ends are cut, so "  Well " is stored
    // as "Well", and a name of blanks alone is treated like cancelling.
    QString name = invType->DisplayNameCLDefault();
    if (!InputStringDialog(LocalizedString(7911), LocalizedStringColon(7907), name) || name.trimmed().isEmpty())
        return;
    try {
        FRules->RenameInvType(*invType, name.trimmed());
    } catch (const std::exception&) {
        FillInvTypes();
        throw;
    }
    FillInvTypes();
}

// F2 is consumed only while the edit button is on; otherwise the key goes on to the base class and
// the list as usual.
bool TWFRM_MeasurementDatatypeDB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FInvTypes && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && FSBEditName->isEnabled()) {
        EditNameClick();
        return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
