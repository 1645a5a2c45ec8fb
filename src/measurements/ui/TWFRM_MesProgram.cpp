/*
 * Edits one measurement programme directly in its model object. The handlers that change it look
 * the programme up again, check that no setup is running and that editing is allowed, write the
 * model and then report through PropertyChange. The list box is just a copy of the programme's
 * field list, so deleting and moving change the model by way of the current row and refill the box
 * afterwards. Controls are filled under a TSetupGuard, which the handlers detect through InSetup,
 * so loaded values are not written back as input.
 */
#include "measurements/ui/TWFRM_MesProgram.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/ui/TDlgSelectParameters.h"

using namespace Qt::StringLiterals;

TWFRM_MesProgram::TWFRM_MesProgram(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 300);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->SetCaption(LocalizedStringColon(1087));
    label->setGeometry(8, 10, 80, 21);
    FTbxName = new TBorlexEdit(panel);
    FTbxName->setObjectName(u"tbx_MesProgNameBtn"_s);
    FTbxName->setGeometry(90, 10, 322, 21);
    label->setBuddy(FTbxName);
    SetControlIdent(FTbxName, TWClass_MesProgram::PropName);
    FCbxStandard = new TBorlexCheckBox(panel);
    FCbxStandard->setObjectName(u"cbx_Standard"_s);
    FCbxStandard->setText(LocalizedString(7494));
    FCbxStandard->setGeometry(90, 38, 322, 20);
    FLVFields = new TBorlexListBox(panel);
    FLVFields->setObjectName(u"LVFields"_s);
    FLVFields->setGeometry(8, 66, 372, 226);
    FLVFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FSBWork = new TBorlexSpeedButton(panel);
    FSBWork->setObjectName(u"SB_Work"_s);
    FSBWork->BorlexSetup(386, 66, 0, 0, 2427, GlyphI_Hammer, [this] { WorkClick(); });
    FSBDelete = new TBorlexSpeedButton(panel);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(386, 94, 0, 0, 4200, GlyphI_Delete, [this] { DeleteClick(); });
    FSBUp = new TBorlexSpeedButton(panel);
    FSBUp->setObjectName(u"SB_Up"_s);
    FSBUp->BorlexSetup(386, 122, 0, 0, 3227, GlyphI_PfeilHoch, [this] { MoveClick(-1); });
    FSBDown = new TBorlexSpeedButton(panel);
    FSBDown->setObjectName(u"SB_Down"_s);
    FSBDown->BorlexSetup(386, 150, 0, 0, 3228, GlyphI_PfeilRunter, [this] { MoveClick(1); });

    // The name goes into the model with each change of the text; SetName has to come before
    // RefreshClassName, which would otherwise still find the old name.
    connect(FTbxName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_MesProgram* programme = Programme();
        if (InSetup() || !programme || !Editable())
            return;
        programme->SetName(text);
        RefreshClassName();
        PropertyChange(208);
    });
    connect(FCbxStandard, &QAbstractButton::toggled, this, [this](bool checked) {
        TWClass_MesProgram* programme = Programme();
        if (InSetup() || !programme || !Editable())
            return;
        programme->SetStandardProgram(checked);
        PropertyChange(0);
        // Reads the controls back from the model, so the check box shows the state the programme
        // holds after SetStandardProgram.
        RunSetupEdits();
    });
    connect(FLVFields, &QListWidget::itemSelectionChanged, this, [this] { ApplyEnabling(); });
    // A double click gets here without regard to the enabled state of the work button, so
    // WorkClick has to repeat the checks itself.
    connect(FLVFields, &QListWidget::itemDoubleClicked, this, [this] { WorkClick(); });
}

TWClass_MesProgram* TWFRM_MesProgram::Programme() const
{
    return dynamic_cast<TWClass_MesProgram*>(GetPropertyClassObject());
}

TWClass_MeasurementDataType* TWFRM_MesProgram::DataType() const
{
    const TWClass_MesProgram* programme = Programme();
    const TWClass_MesPrograms* programmes = programme ? programme->ProgramCollection() : nullptr;
    // The way up leads from the programme to its collection and on to that collection's parent. A
    // missing link or a parent of another type gives null, which disables the work button and
    // makes WorkClick return.
    return programmes ? dynamic_cast<TWClass_MeasurementDataType*>(programmes->ParentBorlex()) : nullptr;
}

bool TWFRM_MesProgram::Editable() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return (!system || system->SystemEdit()) && ShowEnabled();
}

void TWFRM_MesProgram::FillFields()
{
    FLVFields->clear();
    const TWClass_MesProgram* programme = Programme();
    const TWClass_StringList* fields = programme ? programme->FieldList() : nullptr;
    // Row i of the box is string i of the field list; DeleteClick and MoveClick rely on this when
    // they use the current row as an index into the model. Without a list the box stays empty.
    for (qsizetype i = 0; fields && i < fields->Count(); ++i)
        FLVFields->addItem(fields->GetString(i));
}

void TWFRM_MesProgram::SetupEdits()
{
    const TWClass_MesProgram* programme = Programme();
    if (!programme)
        return;
    TSetupGuard guard(this);
    FTbxName->setText(programme->Name());
    FCbxStandard->setChecked(programme->Standard());
    FillFields();
    ApplyEnabling();
}

void TWFRM_MesProgram::ApplyEnabling()
{
    const bool editable = Editable();
    FTbxName->setReadOnly(!editable);
    FCbxStandard->setEnabled(editable);
    FSBWork->setEnabled(editable && DataType());
    const int row = FLVFields->currentRow();
    // A current row can exist without being selected, so both are tested. With three fields and
    // row 0 selected, Delete and Down are enabled and Up is not; on row 2 Down is off, because 2 <
    // 2 fails.
    const bool selected = editable && row >= 0 && !FLVFields->selectedItems().isEmpty();
    FSBDelete->setEnabled(selected);
    FSBUp->setEnabled(selected && row > 0);
    FSBDown->setEnabled(selected && row < FLVFields->count() - 1);
}

void TWFRM_MesProgram::DeleteClick()
{
    TWClass_MesProgram* programme = Programme();
    const int row = FLVFields->currentRow();
    // The row comes from the box but is used on the model's list, so it is checked against the
    // count of that list. The current row alone counts here, even when several rows are selected.
    if (InSetup() || !programme || !Editable() || row < 0 || row >= programme->FieldList()->Count())
        return;
    programme->FieldList()->DeleteString(programme->FieldList()->GetString(row), false);
    PropertyChange(0);
    TSetupGuard guard(this);
    FillFields();
    ApplyEnabling();
}

// Swaps the current field with the neighbour that lies step rows away. For A, B, C with row 2 and
// step -1 the target is 1 and the result is A, C, B. A target outside the list, such as -1 from
// row 0, changes nothing and reports nothing.
void TWFRM_MesProgram::MoveClick(int step)
{
    TWClass_MesProgram* programme = Programme();
    const int row = FLVFields->currentRow();
    TWClass_StringList* fields = programme ? programme->FieldList() : nullptr;
    if (InSetup() || !fields || !Editable() || row < 0)
        return;
    const int target = row + step;
    if (target < 0 || target >= fields->Count())
        return;
    // The text is kept first, because the next line overwrites this row with its neighbour.
    const QString moved = fields->GetString(row);
    fields->SetString(row, fields->GetString(target));
    fields->SetString(target, moved);
    PropertyChange(0);
    TSetupGuard guard(this);
    FillFields();
    // Refilling the box dropped its current row. Making the moved field current again lets
    // repeated clicks carry the same field further.
    const QList<QListWidgetItem*> found = FLVFields->findItems(moved, Qt::MatchExactly);
    if (!found.isEmpty())
        FLVFields->setCurrentItem(found.front());
    ApplyEnabling();
}

// The programme's parameters are ticked in the data type's parameter selection; the chosen ones
// replace the others, new ones coming last.
void TWFRM_MesProgram::WorkClick()
{
    TWClass_MesProgram* programme = Programme();
    const TWClass_MeasurementDataType* type = DataType();
    if (InSetup() || !programme || !type || !Editable())
        return;
    // The dialog gets a local copy of the field names, so leaving it without confirming returns
    // before AddList and the programme stays as it was.
    TBorlexStringList list;
    for (qsizetype i = 0; i < programme->FieldList()->Count(); ++i)
        list.Add(programme->FieldList()->GetString(i));
    if (!TDlgSelectParameters::ExecuteSelectParameterListDialog(programme->Name(), LocalizedString(8349), true,
                                                                *type, list))
        return;
    programme->AddList(list);
    PropertyChange(0);
    RunSetupEdits();
}
