/*
 * Lets the user enter a coordinate pair and its system, and shows the pair converted into further
 * systems while it is typed. The dialog holds only controls; values, limits, conversion and
 * writing belong to the TCoordinateEntry it owns, and the methods here copy between the two.
 * RunDialog fixes the order: name the fields, set the dictionary, add the derived systems, read
 * the object, then show. FInSetup marks the times when code, not the user, fills the controls, and
 * the change handlers return at once while it is set.
 */
#include "editor/ui/TDLG_GetCoordinates.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLG_GetCoordinatesDetail {

// Both panel heights also enter the dialog height in ReadFromObject: 66 + 41 + 50 = 157 without
// derived systems, 66 + 41 + 200 = 307 with them.
constexpr int InputPanelHeight = 66;
constexpr int BottomPanelHeight = 41;
// Wider than any coordinate, so that a system without an area of use limits nothing.
constexpr double NoLimit = 1e12;

// What differs between the object types. Entry i of DerivedCodes belongs to entry i of
// DerivedFields, where index 0 names the X field and index 1 the Y field.
struct TDialogSetup
{
    QString MainTabDesc;
    int32_t DerivedCodes[3];
    const char16_t* DerivedFields[3][2];
};

// Common run of the dialog for all object types. The list of changed fields is emptied first, so
// it stays empty without an object and after a cancel.
bool RunDialog(TWClass_BorlexObject* object, QStringList& changedFields, bool editAllowed,
               const TDialogSetup& setup)
{
    changedFields.clear();
    if (!object)
        return false;
    // Looked up before the dialog is created, so an error raised here leaves nothing built and
    // nothing changed.
    TWClass_Dictionary* dictionary = GetTableFieldDictionary(*object, setup.MainTabDesc, u"EPSG"_s);
    std::unique_ptr<TDLG_GetCoordinates> dialog(CreateBorlexForm<TDLG_GetCoordinates>(*object));
    TCoordinateEntry& entry = dialog->Entry();
    // The entry must know its table and field names before ReadFromObject below uses it.
    entry.MainTabDesc = setup.MainTabDesc;
    entry.EPSGCodeField = u"EPSG"_s;
    entry.XCoordField = u"XCOORD"_s;
    entry.YCoordField = u"YCOORD"_s;
    dialog->SetEditAllowed(editAllowed);
    dialog->SetCoordDictionary(dictionary);
    // Exactly three derived systems per setup; both arrays in TDialogSetup have that size.
    for (int i = 0; i < 3; ++i)
        dialog->AddDestCoordSystem(setup.DerivedCodes[i], QString::fromUtf16(setup.DerivedFields[i][0]),
                                   fuo_Override, QString::fromUtf16(setup.DerivedFields[i][1]));
    dialog->ReadFromObject();
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    changedFields = dialog->ModifiedFields();
    return true;
}

} // namespace TDLG_GetCoordinatesDetail

TDLG_GetCoordinates::TDLG_GetCoordinates(TWClass_BorlexObject& object, QWidget* parent)
    : TBorlexToolDlg(parent), FEntry(std::make_unique<TCoordinateEntry>(object))
{
    using namespace TDLG_GetCoordinatesDetail;
    setModal(true);
    setObjectName(u"DLG_GetCoordinates"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FPanelInput = new TBorlexPanel(this);
    FPanelInput->setObjectName(u"Panel_Input"_s);
    FPanelInput->setFixedHeight(InputPanelHeight);
    auto* input = new QHBoxLayout(FPanelInput);
    FLabelX = new TBorlexLabel(FPanelInput);
    FLabelX->setText(u"X:"_s);
    FEditX = new TBorlexSpinEdit(FPanelInput);
    FEditX->setObjectName(u"Edit_X"_s);
    FLabelY = new TBorlexLabel(FPanelInput);
    FLabelY->setText(u"Y:"_s);
    FEditY = new TBorlexSpinEdit(FPanelInput);
    FEditY->setObjectName(u"Edit_Y"_s);
    // Both edits start with the wide range and two decimals; ReadFromObject and ApplyLimits
    // replace these once the entry knows better.
    for (TBorlexSpinEdit* edit : {FEditX, FEditY}) {
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(2);
        edit->SetMinValue(-NoLimit);
        edit->SetMaxValue(NoLimit);
        edit->setMinimumWidth(120);
    }
    FLabelSystem = new TBorlexLabel(FPanelInput);
    FLabelSystem->setObjectName(u"LB_CoordSystem"_s);
    FSystems = new QComboBox(FPanelInput);
    FSystems->setObjectName(u"CBx_Systems"_s);
    FSystems->setMinimumWidth(200);
    input->addWidget(FLabelX);
    input->addWidget(FEditX);
    input->addWidget(FLabelY);
    input->addWidget(FEditY);
    input->addWidget(FLabelSystem);
    input->addWidget(FSystems, 1);
    layout->addWidget(FPanelInput);

    FPanelMain = new TBorlexPanel(this);
    FPanelMain->setObjectName(u"Panel_Main"_s);
    auto* main = new QVBoxLayout(FPanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    FPanelMoreCoordSystems = new TBorlexPanel(FPanelMain);
    FPanelMoreCoordSystems->setObjectName(u"Panel_MoreCoordSystems"_s);
    auto* more = new QVBoxLayout(FPanelMoreCoordSystems);
    more->setContentsMargins(4, 4, 4, 4);
    FCoordViewerList = new QTreeWidget(FPanelMoreCoordSystems);
    FCoordViewerList->setRootIsDecorated(false);
    FCoordViewerList->setColumnCount(3);
    more->addWidget(FCoordViewerList);
    main->addWidget(FPanelMoreCoordSystems);
    layout->addWidget(FPanelMain, 1);

    FPanelBottom = new TBorlexPanel(this);
    FPanelBottom->setObjectName(u"Panel_Bottom"_s);
    FPanelBottom->setFixedHeight(BottomPanelHeight);
    auto* bottom = new QHBoxLayout(FPanelBottom);
    bottom->addStretch(1);
    FButtonCancel = new TBorlexButton(FPanelBottom);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonOK = new TBorlexButton(FPanelBottom);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->setDefault(true);
    bottom->addWidget(FButtonCancel);
    bottom->addWidget(FButtonOK);
    layout->addWidget(FPanelBottom);
    // QDialog::accept is virtual, so the click reaches the override below, which writes the object
    // before it closes the dialog.
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    // These signals also come when code changes the controls, not just on user input, which is why
    // the handlers test FInSetup.
    connect(FSystems, &QComboBox::currentIndexChanged, this, [this] { SystemChanged(); });
    for (TBorlexSpinEdit* edit : {FEditX, FEditY})
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this] { ValueChanged(); });
    resize(623, InputPanelHeight + BottomPanelHeight + 50);
    // A virtual call in a constructor runs this class's own version, even if a derived class
    // overrides it.
    SetControlText();
}

TDLG_GetCoordinates::~TDLG_GetCoordinates()
{
    // The child controls are destroyed after this part of the dialog: their last signals must not
    // reach it.
    FSystems->disconnect(this);
    FEditX->Editor()->disconnect(this);
    FEditY->Editor()->disconnect(this);
}

void TDLG_GetCoordinates::SetControlText()
{
    setWindowTitle(LocalizedString(2753));
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
    FLabelSystem->setText(LocalizedStringColon(8563));
    FCoordViewerList->setHeaderLabels({LocalizedString(8563), u"X"_s, u"Y"_s});
    for (int column = 0; column < 3; ++column)
        FCoordViewerList->setColumnWidth(column, 150);
}

// Read-only is kept apart from enabled: EnableEdits switches only the enabled state of the edits,
// so choosing a system cannot undo a read-only setting.
void TDLG_GetCoordinates::SetEditAllowed(bool allowed)
{
    FEditAllowed = allowed;
    FEditX->setReadOnly(!allowed);
    FEditY->setReadOnly(!allowed);
    FSystems->setEnabled(allowed);
}

// FInSetup is needed because clearing the box and adding the first item both move its current
// index, which would otherwise run SystemChanged with a half-filled list.
void TDLG_GetCoordinates::SetCoordDictionary(TWClass_Dictionary* dictionary)
{
    FInSetup = true;
    FEntry->SetCoordDictionary(dictionary);
    FSystems->clear();
    const QStringList names = FEntry->SystemNames();
    const QStringList codes = FEntry->SystemCodes();
    // Names and codes are parallel lists. The rows keep the entry's order, because SelectedSystem
    // is used directly as the row of this box.
    for (qsizetype i = 0; i < names.size(); ++i)
        FSystems->addItem(names[i], codes[i]);
    // Qt selects the first item added to an empty box; -1 takes that back, so no system counts as
    // chosen until ReadFromObject sets one.
    FSystems->setCurrentIndex(-1);
    FInSetup = false;
}

void TDLG_GetCoordinates::AddDestCoordSystem(int32_t epsg, const QString& xField,
                                             TFieldUpdateOption updateOption, const QString& yField)
{
    FEntry->AddDestCoordSystem(epsg, xField, updateOption, yField);
}

// Needs the dictionary and the derived systems to be set already. As the handlers are silent
// during the filling, the list, limits and enabled states they would update are brought up to date
// by explicit calls.
void TDLG_GetCoordinates::ReadFromObject()
{
    using namespace TDLG_GetCoordinatesDetail;
    FInSetup = true;
    FEntry->ReadFromObject();
    FEditX->SetFloatDecimals(static_cast<uint8_t>(FEntry->XDecimals));
    FEditY->SetFloatDecimals(static_cast<uint8_t>(FEntry->YDecimals));
    FEditX->SetValue(FEntry->X);
    FEditY->SetValue(FEntry->Y);
    FSystems->setCurrentIndex(FEntry->SelectedSystem);
    ApplyLimits();
    int height = InputPanelHeight + BottomPanelHeight + 50;
    const bool derived = !FEntry->DestCoords().empty();
    FPanelMain->setVisible(derived);
    if (derived) {
        ShowDerivedList();
        ApplyLimits();
        EnableEdits();
        FPanelMoreCoordSystems->setVisible(true);
        height = InputPanelHeight + BottomPanelHeight + 200;
    } else {
        EnableEdits();
    }
    resize(623, height);
    FInSetup = false;
}

void TDLG_GetCoordinates::ApplyLimits()
{
    FEntry->ApplyLimits();
    if (!FEntry->HasLimits)
        return;
    FEditX->SetMinValue(FEntry->XMin);
    FEditX->SetMaxValue(FEntry->XMax);
    FEditY->SetMinValue(FEntry->YMin);
    FEditY->SetMaxValue(FEntry->YMax);
}

// -1 stands for no chosen system. Without one the numbers have no meaning, so neither typing nor
// OK is possible.
void TDLG_GetCoordinates::EnableEdits()
{
    const bool chosen = FEntry->InputEPSG() != -1;
    FEditX->setEnabled(chosen);
    FEditY->setEnabled(chosen);
    FButtonOK->setEnabled(chosen);
}

void TDLG_GetCoordinates::ShowDerivedList()
{
    FPanelMoreCoordSystems->setVisible(!FEntry->DestCoords().empty());
    FCoordViewerList->clear();
    // DerivedList works from the entry, so the values on screen are copied into it first.
    FEntry->X = FEditX->Value();
    FEntry->Y = FEditY->Value();
    QList<TDerivedCoordinate> rows;
    try {
        rows = FEntry->DerivedList();
    } catch (const EBorlexError&) {
        // A system the coordinate services cannot convert shows no rows.
        rows.clear();
    }
    // Creating an item with the tree as parent appends it and gives the tree ownership; the clear
    // above deletes the old rows.
    for (const TDerivedCoordinate& row : rows)
        new QTreeWidgetItem(FCoordViewerList, {row.SystemName, Ext_FloatToStrGeneralDot(row.X),
                                               Ext_FloatToStrGeneralDot(row.Y)});
}

void TDLG_GetCoordinates::SystemChanged()
{
    if (FInSetup)
        return;
    // The new selection must reach the entry first, since the three calls below all work from it.
    FEntry->SelectedSystem = FSystems->currentIndex();
    ShowDerivedList();
    ApplyLimits();
    EnableEdits();
}

void TDLG_GetCoordinates::ValueChanged()
{
    if (FInSetup)
        return;
    // Runs on each change of the text, so the converted rows follow the typing. Limits and enabled
    // states are set when the system changes.
    ShowDerivedList();
}

void TDLG_GetCoordinates::accept()
{
    // Guards the ways to accept that do not go through the OK button, which is disabled in this
    // state.
    if (FEntry->InputEPSG() == -1)
        return;
    FEntry->X = FEditX->CheckedValue();
    FEntry->Y = FEditY->CheckedValue();
    // Writes before the base class closes the dialog, so ModifiedFields is ready when exec
    // returns. An error raised here or by the checked values skips the closing.
    FEntry->WriteToObject();
    TBorlexToolDlg::accept();
}

bool EditCoordinates_KRU2STAM(TWClass_BorlexObject* object, QStringList& changedFields, bool editAllowed)
{
    using namespace TDLG_GetCoordinatesDetail;
    // Pairs by position: 25833 fills XCOORD_UTM and YCOORD_UTM, 31468 the fields ending in _4 and
    // 31469 those ending in _5.
    static const TDialogSetup Setup{
        u"KRU2STAM"_s,
        {25833, 31468, 31469},
        {{u"XCOORD_UTM", u"YCOORD_UTM"}, {u"XCOORD_4", u"YCOORD_4"}, {u"XCOORD_5", u"YCOORD_5"}}};
    return RunDialog(object, changedFields, editAllowed, Setup);
}

bool EditCoordinates_ByObjectType(TWClass_BorlexObject* object, QStringList& changedFields, bool editAllowed,
                                  const QString& objectType)
{
    using namespace TDLG_GetCoordinatesDetail;
    // Cleared here as well, because an unknown type returns before RunDialog could do it.
    changedFields.clear();
    QString mainTable;
    if (Ext_SameTextAZ(objectType, u"HOLMVARA"_s))
        mainTable = u"HOLVASTM"_s;
    else if (Ext_SameTextAZ(objectType, u"ADANOMS"_s))
        mainTable = u"DNMSSTM"_s;
    else
        return false;
    // Built per call, since the table depends on the type; the three derived systems are the same
    // for both types.
    const TDialogSetup setup{mainTable,
                             {25832, 31466, 31467},
                             {{u"UTM_OST", u"UTM_NORD"}, {u"RECHTS2", u"HOCH2"}, {u"RECHTS3", u"HOCH3"}}};
    return RunDialog(object, changedFields, editAllowed, setup);
}
