/*
 * Lets the user pick a configured ground type and edit its properties in a mask built at run time.
 * SetPropertyClassObject makes the editor object, SetupEdits fills the choice list, and
 * BuildPropertyMask creates a table structure, a record with the object's values and a mask, then
 * puts an editor over the three. Edits travel from the mask to the record and, by WriteBack, from
 * the record to the ground type. A new choice or a new setup replaces the mask, so pending input
 * has to be posted before that.
 */
#include "geotechnics/ui/TWFRM_UGL_GroundType.h"

#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_Mask.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace TWFRMUGLGroundTypeDetail {

constexpr uint16_t TextGroundType = 3949;
constexpr uint16_t ChangeCode = 296;
constexpr int LabelWidth = 150;

} // namespace TWFRMUGLGroundTypeDetail

TWFRM_UGL_GroundType::TWFRM_UGL_GroundType(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLGroundTypeDetail;
    SetDesignSize(390, 330);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->move(8, 8);
    FLB1->SetCaption(LocalizedStringColon(TextGroundType));
    FCB1 = new TBorlexCBDropDownList(panel);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setMaxVisibleItems(15);
    FCB1->setGeometry(8 + FLB1->sizeHint().width() + 7, 4, 250, 21);
    FMaskScrollbox = new QScrollArea(panel);
    FMaskScrollbox->setObjectName(u"MaskScrollbox"_s);
    FMaskScrollbox->setFrameShape(QFrame::NoFrame);
    FMaskScrollbox->setGeometry(0, 32, 390, 298);
    connect(FCB1, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { CB1Change(index); }); });
}

TWFRM_UGL_GroundType::~TWFRM_UGL_GroundType()
{
    // The mask editor is a child widget, which Qt would delete after the members of this class. It
    // holds pointers to the record, structure and mask, so it is deleted here while they still
    // exist.
    FreePropertyMask();
}

void TWFRM_UGL_GroundType::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* groundType = dynamic_cast<TWClass_UGL_GroundType*>(object);
    FParentBorehole = groundType ? UGL_FindParent<TWClass_UGL_Borehole>(groundType) : nullptr;
    FEditor = groundType ? std::make_unique<TUGLGroundTypeEditor>(groundType) : nullptr;
    // The base class comes last, so that the editor object already belongs to the new object if
    // the page is filled from there.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
}

void TWFRM_UGL_GroundType::SetupEdits()
{
    TSetupGuard guard(this);
    FCB1->clear();
    // FChoices and the items of the list are filled in the same order, so an index in one is valid
    // in the other.
    FChoices = FEditor ? FEditor->Choices() : QList<TWClass_UGL_Conf_GroundType*>();
    for (const TWClass_UGL_Conf_GroundType* type : std::as_const(FChoices))
        FCB1->addItem(type->LocalizedName());
    // -1 leaves the list without a selection, either because there is no editor or because no
    // choice matches.
    const int selected = FEditor ? FEditor->SelectedIndex(FChoices) : -1;
    FCB1->setCurrentIndex(selected);
    if (selected >= 0)
        BuildPropertyMask();
}

void TWFRM_UGL_GroundType::FreePropertyMask()
{
    // The mask editor goes first: it shows the record in the structure by the mask.
    delete FEditNote;
    FEditNote = nullptr;
    FGroundTypeStructure.reset();
    FLayerDataRecord.reset();
    FUsedMask.reset();
}

void TWFRM_UGL_GroundType::BuildPropertyMask()
{
    using namespace TWFRMUGLGroundTypeDetail;
    // The old mask goes before anything is tested, so an early return below leaves the page
    // without a mask and not with one of the former type.
    FreePropertyMask();
    auto* groundType = dynamic_cast<TWClass_UGL_GroundType*>(FPropBorlex);
    const TWClass_UGL_Conf_GroundType* configured = groundType ? groundType->ConfGroundType() : nullptr;
    if (!configured)
        return;
    FGroundTypeStructure = configured->GroundTypeTableStructureNeeded();
    if (!FGroundTypeStructure)
        return;
    // The structure must exist first: the record is laid out by it and takes its values from the
    // ground type.
    FLayerDataRecord = groundType->CreateRuntimeStructureRecord(*FGroundTypeStructure);
    if (!FLayerDataRecord)
        return;
    FUsedMask = configured->MaskNeeded(groundType->InSubLayer(), LabelWidth);
    if (!FUsedMask)
        return;
    const TWClass_TableDescription* description = FGroundTypeStructure->Description();
    FEditNote = TBorlexMaskEditor::CreateBorlexPanelDS(FMaskScrollbox, false, ShowEnabled(), FUsedMask.get(),
                                                       description ? description->Tab_Desc() : QString(),
                                                       FLayerDataRecord.get(), FGroundTypeStructure.get());
    FEditNote->setObjectName(u"EditNote"_s);
    TMaskEditorController& controller = FEditNote->Controller();
    controller.EdType = MSGEdUGL;
    controller.UGLClassData = groundType->UGLClassData();
    // The location object restricts the code lists and takes each value the user leaves.
    controller.BorlexObject = UGL_FindParent<TWClass_BorlexObject>(groundType);
    // Set after the editor is built. From here on a change in the mask reaches the ground type
    // through MaskRecordChanged.
    controller.OnContentChanged = [this](TMaskEditorController*, TWClass_Record*) {
        ApplicationRunGuarded([this] { MaskRecordChanged(); });
    };
    // The scroll area takes ownership and reparents the editor, which moves it to 0, 0 and hides
    // it; hence the move and the show come afterwards.
    FMaskScrollbox->setWidget(FEditNote);
    FEditNote->move(6, 0);
    FEditNote->show();
}

// Copies the record into the ground type. Without a mask there is no record, and the call does
// nothing.
void TWFRM_UGL_GroundType::WriteBack()
{
    auto* groundType = dynamic_cast<TWClass_UGL_GroundType*>(FPropBorlex);
    if (groundType && FGroundTypeStructure && FLayerDataRecord)
        groundType->FromRuntimeStructureRecord(*FGroundTypeStructure, *FLayerDataRecord);
}

void TWFRM_UGL_GroundType::MaskRecordChanged()
{
    using namespace TWFRMUGLGroundTypeDetail;
    // The values must be in the ground type before its name is refreshed, the change is reported
    // and the description is looked at, since these concern the object and not the record.
    WriteBack();
    RefreshClassName();
    PropertyChange(ChangeCode);
    FEditor->CheckCalcDescription();
}

void TWFRM_UGL_GroundType::CB1Change(int index)
{
    using namespace TWFRMUGLGroundTypeDetail;
    if (InSetup() || !FEditor || index < 0 || index >= FChoices.size())
        return;
    // RunSetupEdits below rebuilds the mask and discards the record, so input still in the mask is
    // posted and stored while the old ground type is current.
    if (FEditNote && FLayerDataRecord) {
        FEditNote->Controller().PostDataEdit();
        WriteBack();
    }
    const bool changed = FEditor->Choose(*FChoices[index]);
    // A declined question shows the ground type that stays.
    RunSetupEdits();
    // Nothing was chosen anew, so neither the name nor the description needs an update.
    if (!changed)
        return;
    RefreshClassName();
    PropertyChange(ChangeCode);
    FEditor->CheckCalcDescription();
}

// Checks the mask and, if its input is acceptable, also stores it: a successful check posts the
// open field and writes the record back. A pending syntax message stops this before anything is
// posted.
bool TWFRM_UGL_GroundType::FrameIsValid(bool showErrorMessage)
{
    if (!FEditNote || !FLayerDataRecord)
        return true;
    if (FEditNote->Controller().SyntaxMessagePending()) {
        if (showErrorMessage)
            FEditNote->Controller().ShowErrorFieldAndMsg();
        return false;
    }
    FEditNote->Controller().PostDataEdit();
    WriteBack();
    return true;
}

void TWFRM_UGL_GroundType::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    // A mask that is already on the page has to be told of the new mode; one built later gets its
    // state from ShowEnabled.
    if (FEditNote)
        FEditNote->Controller().SetEditMode(editMode, false);
}
