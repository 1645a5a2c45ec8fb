/*
 * Edits one layer query in a command window, working on copies. AcceptWOMClass loads the
 * registry's query and copies it twice: FLayerQuery is what the panel edits, FSaveQuery is the
 * last saved state. Modified compares the two, UndoChanges copies the saved state back, and
 * SaveLayerQuery writes the file before it updates the registry's query and FSaveQuery. The panel
 * works directly on FLayerQuery, so it is disconnected before that query is freed or overwritten.
 */
#include "shell/ui/layerqueries/TMeth_SVQEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexSpeedButton.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/objectmanager/TWOMSY_LayerQuery.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace TMethSVQEditorDetail {

constexpr uint16_t TextEditorTitle = 4084;
constexpr uint16_t TextEditorSave = 2428;
constexpr uint16_t TextEditorUndo = 3563;
constexpr uint16_t TextLastModified = 2777;
constexpr uint16_t TextEditorReadOnly = 2612;
constexpr uint16_t TextTypeMissing = 4092;
constexpr uint16_t TextAskUndo = 2736;
constexpr uint16_t TextEditorConfirmation = 1732;
constexpr uint16_t TextAskSave = 1685;
constexpr uint16_t TextFileChanged = 1929;

TBorlexSpeedButton* ToolButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t hint,
                               CPR_GlyphsImages1 glyph)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    button->SetGlyph(glyph);
    button->setAutoRaise(true);
    layout->addWidget(button);
    return button;
}

// Now to the minute: a stored time stamp carries no seconds.
double NowToTheMinute()
{
    constexpr double MinutesPerDay = 24.0 * 60.0;
    // Cuts to whole minutes: 12:00:30 is 720.5 minutes into the day, becomes 720 and gives 0.5 of
    // a day. The small addend keeps an exact minute that floating point yields as 719.9999999 from
    // dropping to 719.
    return std::floor(Ext_NowDateTime() * MinutesPerDay + 1e-6) / MinutesPerDay;
}

// A value typed into a page is taken when its field is left; a tool button takes no focus, so
// the field is left here before the query is read. The focus moves to the window rather than
// nowhere, so that a refused value gets its message at the field.
void LeaveEditField(QWidget& window)
{
    // Nothing happens when the focus is outside this window or on the window itself.
    QWidget* focus = QApplication::focusWidget();
    if (focus && window.isAncestorOf(focus))
        window.setFocus(Qt::OtherFocusReason);
}

} // namespace TMethSVQEditorDetail

using namespace TMethSVQEditorDetail;

// Builds the fixed parts only; the edit panel is created by ConnectPanel when the first query
// arrives.
TMeth_SVQEditor::TMeth_SVQEditor(QWidget* parent) : TBorlexMethodForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FCaptionPanel = new QLabel(this);
    FCaptionPanel->setObjectName(u"PN_Caption"_s);
    layout->addWidget(FCaptionPanel);
    auto* tools = new QWidget(this);
    tools->setObjectName(u"PN_Tools"_s);
    auto* toolsLayout = new QHBoxLayout(tools);
    toolsLayout->setContentsMargins(4, 0, 4, 0);
    FSBSave = ToolButton(tools, toolsLayout, u"SB_Save"_s, TextEditorSave, GlyphI_Save);
    FSBUndo = ToolButton(tools, toolsLayout, u"SB_Undo"_s, TextEditorUndo, GlyphI_Undo);
    toolsLayout->addStretch();
    layout->addWidget(tools);
    FPanelArea = new QWidget(this);
    FPanelArea->setObjectName(u"PN_Edit"_s);
    auto* areaLayout = new QVBoxLayout(FPanelArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanelArea, 1);
    auto* status = new QWidget(this);
    status->setObjectName(u"StatusBar"_s);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    FStatus1 = new QLabel(status);
    FStatus1->setObjectName(u"StatusPart1"_s);
    statusLayout->addWidget(FStatus1);
    FStatus2 = new QLabel(status);
    FStatus2->setObjectName(u"StatusPart2"_s);
    statusLayout->addWidget(FStatus2, 1);
    layout->addWidget(status);

    // SaveLayerQuery passes on a write error as an exception, which must not escape from a Qt
    // slot, hence the guarded call.
    connect(FSBSave, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { SaveLayerQuery(); }); });
    connect(FSBUndo, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { UndoChanges(); }); });
    SetControlStatus();
}

TMeth_SVQEditor::~TMeth_SVQEditor()
{
    // The pages go before the query they show.
    DisconnectPanel();
    // Left to Qt, the panel would be deleted by the QWidget base destructor, which runs after the
    // members and so after FLayerQuery is gone.
    delete FEditClass;
    FEditClass = nullptr;
}

void TMeth_SVQEditor::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextEditorTitle));
    FSBSave->setToolTip(LocalizedString(TextEditorSave));
    FSBUndo->setToolTip(LocalizedString(TextEditorUndo));
}

void TMeth_SVQEditor::LanguageChanged()
{
    CreateHintsAndTags();
    if (FEditClass)
        FEditClass->FrameHandler().LanguageChanged();
    SetControlText();
}

int32_t TMeth_SVQEditor::GetHelpID() const
{
    return FEditClass ? FEditClass->FrameHandler().GetHelpID() : 0;
}

// True implies that FLayerQuery is set; the save, undo and compare code relies on this and does
// not test the pointer again.
bool TMeth_SVQEditor::AllowEdit() const
{
    return FLayerQuery && FAllowEdit;
}

void TMeth_SVQEditor::SetControlStatus()
{
    FSBSave->setEnabled(AllowEdit());
    FSBUndo->setEnabled(AllowEdit());
}

void TMeth_SVQEditor::SetControlText()
{
    // The file name can be set without a query after a failed load, and the caption then still
    // names the file. After ReleaseQuery it is empty and the caption goes blank.
    if (!FLayerQuery) {
        FCaptionPanel->setText(FFileName.isEmpty() ? QString() : u"  "_s + FFileName);
        FStatus1->clear();
        FStatus2->clear();
        return;
    }
    FCaptionPanel->setText(u"  "_s + FFileName);
    QString typeName = FLayerQuery->ObjectTypeDesc();
    // The name stored in the query stays in use when the definitions, the type or its display name
    // are missing.
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        if (const TWClass_ObjectType* type = definitions->FindObjectType(typeName))
            if (!type->DisplayNameCLDefault().isEmpty())
                typeName = type->DisplayNameCLDefault();
    FStatus1->setText(u' ' + typeName);
    QString modified = LocalizedString(TextLastModified) + u' ' + Ext_DateTimeToStrLocal(FLayerQuery->ModifyTimeStamp());
    if (!FAllowEdit)
        modified += u" - ("_s + LocalizedString(TextEditorReadOnly) + u')';
    FStatus2->setText(modified);
}

// Returns false only when the object is not a layer query or there is no registry. A failed load
// shows its error and still returns true. The current query is dropped without a question about
// edits; CanChangeNode is the place that asks.
bool TMeth_SVQEditor::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMSY_LayerQuery*>(WOMClass());
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!node || !registry)
        return false;
    // Choosing the same node again keeps the edits. After a failed load FLayerQuery is null, so
    // the same node is tried again.
    if (node == FCurrentSVQ && FLayerQuery)
        return true;
    // Has to come before the two assignments below, as it clears both members.
    ReleaseQuery();
    FCurrentSVQ = node;
    FFileName = node->PhysFileName;
    try {
        TWClass_SVQ_LayerQuery* cached = registry->LoadLayerQuery(FFileName);
        const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
        // An unknown object type is treated like a failed load: the exception ends in the handler
        // below.
        if (!definitions || !definitions->FindObjectType(cached->ObjectTypeDesc()))
            throw EBorlexError::CreateResFmt(TextTypeMissing, {cached->ObjectTypeDesc()});
        if (!cached->SignDesc().isEmpty())
            IBorlexSignLibraries::Current().LoadSignLib(cached->SignDesc(), true);
        // Two separate copies of the same source, so Modified starts out false and edits do not
        // touch the registry's query.
        FLayerQuery = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        FLayerQuery->AssignClass(cached);
        FSaveQuery = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        FSaveQuery->AssignClass(cached);
        // Set before ConnectPanel, which picks the panel's edit options by it.
        FAllowEdit = node->AllowEdit();
        ConnectPanel(true);
    } catch (const std::exception& e) {
        // The window stays without a query.
        DisconnectPanel();
        // The panel is let go first because the failure may have come from ConnectPanel, with the
        // link already made.
        FLayerQuery.reset();
        FSaveQuery.reset();
        SetControlText();
        SetControlStatus();
        ApplicationShowException(e);
        return true;
    }
    SetControlText();
    SetControlStatus();
    return true;
}

// Creates the panel on first use and reuses it for later queries. The edit options are set before
// the query is linked.
void TMeth_SVQEditor::ConnectPanel(bool expand)
{
    if (!FLayerQuery)
        return;
    if (!FEditClass) {
        FEditClass = new TBorlexClassEditPanel(FPanelArea);
        FEditClass->setObjectName(u"EditClass"_s);
        FEditClass->InitLink([this](uint16_t, uint16_t, TW_Borlex*) { SetControlStatus(); }, true);
        FEditClass->SetPropertyPanelWidth(300);
        FPanelArea->layout()->addWidget(FEditClass);
    }
    FEditClass->PrepareEditOptions(FAllowEdit ? TPropertyEditOptions() : TPropertyEditOptions(tprop_ShowDisabled));
    FEditClass->InitClassConnection(FLayerQuery.get());
    FEditClass->CheckExpandNode(FLayerQuery.get());
    if (expand)
        FLayerQuery->ExpandNodesForEdit();
    FEditClass->show();
}

// Cuts the link to the query but keeps the panel for the next ConnectPanel.
void TMeth_SVQEditor::DisconnectPanel()
{
    if (FEditClass)
        FEditClass->ClearClassConnection();
}

// Puts the window back to having no query, dropping unsaved edits. The panel goes first, and the
// members are cleared before the texts and buttons are refreshed from them.
void TMeth_SVQEditor::ReleaseQuery()
{
    DisconnectPanel();
    FLayerQuery.reset();
    FSaveQuery.reset();
    FCurrentSVQ = nullptr;
    FFileName.clear();
    FAllowEdit = false;
    SetControlText();
    SetControlStatus();
}

// Compares contents instead of keeping a flag, so an edit that is set back by hand no longer
// counts. A read-only query is never modified.
bool TMeth_SVQEditor::Modified()
{
    return AllowEdit() && FSaveQuery && !FLayerQuery->Compare_ClassIdenticalWith(FSaveQuery.get());
}

// Returns false when editing is not allowed or a value is invalid; a failed write throws.
bool TMeth_SVQEditor::SaveLayerQuery()
{
    if (!AllowEdit())
        return false;
    LeaveEditField(*this);
    if (FEditClass && !FEditClass->FrameHandler().CheckValid()) {
        BringMeToFront();
        FEditClass->FrameHandler().ShowValidMsg(true);
        return false;
    }
    // The stamp is part of what is saved, so it is set before writing. If the write fails, the old
    // one returns and the query does not claim a save that never happened.
    const double before = FLayerQuery->ModifyTimeStamp();
    FLayerQuery->SetModifyTimeStamp(NowToTheMinute());
    try {
        FLayerQuery->SaveToWLQFile(FFileName);
    } catch (...) {
        FLayerQuery->SetModifyTimeStamp(before);
        throw;
    }
    // Only the saved state reaches the query others hold.
    if (TSVQ_LayerQueries* registry = SVQ_LayerQueries())
        if (TWClass_SVQ_LayerQuery* cached = registry->GetLayerQuery(FFileName))
            cached->AssignClass(FLayerQuery.get());
    // From here on Modified is false, and undo leads back to this save, not to the state first
    // loaded.
    FSaveQuery->AssignClass(FLayerQuery.get());
    SetControlText();
    SetControlStatus();
    return true;
}

void TMeth_SVQEditor::UndoChanges()
{
    if (!AllowEdit())
        return;
    if (MessageDialogRes(TextAskUndo, TextEditorConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // AssignClass replaces the contents the pages show, so they are disconnected before it and
    // linked again afterwards.
    DisconnectPanel();
    FLayerQuery->AssignClass(FSaveQuery.get());
    ConnectPanel(true);
    SetControlText();
}

// Tells whether the current query may be left. With showMessage false it is a silent probe: it
// moves no focus, asks nothing and returns true only if nothing is modified. With true it may save
// or drop the edits.
bool TMeth_SVQEditor::CanChangeNode(bool showMessage)
{
    if (showMessage)
        LeaveEditField(*this);
    if (!Modified())
        return true;
    // Invalid values block the change before the save question comes up.
    if (FEditClass && !FEditClass->FrameHandler().CheckValid()) {
        if (showMessage) {
            BringMeToFront();
            FEditClass->FrameHandler().ShowValidMsg(true);
        }
        return false;
    }
    if (!showMessage)
        return false;
    BringMeToFront();
    const int answer = MessageDialogRes(TextAskSave, TextFileChanged, TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes,
                                        mtConfirmation);
    // A save that is refused returns false, so the node stays.
    if (answer == mrYes)
        return SaveLayerQuery();
    if (answer == mrNo) {
        // The copy goes; the kept query never saw the edits.
        ReleaseQuery();
        return true;
    }
    // Cancel keeps both the node and the edits.
    return false;
}

void TMeth_SVQEditor::ClearMethod()
{
    // Also forgets the current node, so accepting the same one later loads it afresh.
    ReleaseQuery();
    TBorlexMethodForm::ClearMethod();
}

void TMeth_SVQEditor::RemoveObjFromMethod()
{
    ReleaseQuery();
    TBorlexMethodForm::RemoveObjFromMethod();
}
