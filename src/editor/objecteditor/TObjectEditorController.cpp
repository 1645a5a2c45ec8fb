/*
 * Runs the object editor without drawing it: binds a node, loads the object or query behind it,
 * builds one page of editors for the active kind and routes buttons and keys to that page.
 * PrepareNode comes first and sets FNode and ValidVAVClass; ShowNodeData then loads and builds.
 * The pages share FEditNote, FGrid, FFullText and ClassPanelShown, which ClearMethod takes down
 * without posting, so typed values must go through UpdateObjFromMethod before it. FInEditMode is
 * the one edit flag; ApplyEditMode hands it to the page and SaveObject writes the object. Widgets
 * are reached through FUI, and Changed tells it that its controls need refreshing.
 */
#include "editor/objecteditor/TObjectEditorController.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/objecteditor/TDataSequencePageController.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "editor/objecteditor/TObjectEditorQueryMode.h"
#include "editor/objecteditor/TWellPageController.h"
#include "editor/objecteditor/TZoridCall.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_RootFolder.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_BuildTableListOptions.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableData.h"
#include "sql/TSQLDialect.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TObjectEditorControllerDetail {

// Every kind but none is a page, each with its builder.
bool KindIsPage(GBEditorType kind)
{
    return kind != NoEditor;
}

// Gives 0 for a missing structure or description, so callers can compare types without null tests.
// BuildTablePage compares the result with 9, 12, 14 or 16, which makes a table unknown to the
// object type count as one that does not fit.
uint16_t StructureTableType(const TWClass_TableStructure* structure)
{
    return structure && structure->Description() ? structure->Description()->Tab_Type() : uint16_t(0);
}

// A number with the decimals of the field's input settings, "." whatever the locale.
QString FormatCoordinate(double value, int decimals)
{
    // The 'f' format keeps large coordinates out of exponent notation. With 2 decimals 3456789.126
    // becomes "3456789.13"; a negative count is treated as 0 and a count of 15 as 12.
    return QString::number(value, 'f', std::clamp(decimals, 0, 12));
}

// The key text of the shortcut list: "key:" and one or two tabs so that the descriptions line up.
QString ShortcutLine(const QString& key, const QString& description)
{
    QString line = key + u":\t"_s;
    // The two tests add up. A two-character key such as F2 passes both and ends with three tabs, a
    // ten-character key gets two, and a key of sixteen characters or more keeps the single tab.
    if (key.size() < 8)
        line += u'\t';
    if (key.size() < 16)
        line += u'\t';
    return line + description + u"\r\n"_s;
}

// The move a record button makes; a grid counts its moves in the same order.
TEditorNavigation NavigationOfButton(int32_t tag)
{
    // A tag that is none of the first three ends as engd_GotoNext, so callers must pass only the
    // four record tags; there is no result for "no move".
    return tag == TB_TopDS      ? engd_GotoFirst
           : tag == TB_BottomDS ? engd_GotoLast
           : tag == TB_PrevDS   ? engd_GotoPrev
                                : engd_GotoNext;
}

} // namespace TObjectEditorControllerDetail

using namespace TObjectEditorControllerDetail;

// A null ui is replaced by a TObjectEditorMemoryUI that the controller owns, which is why the
// other methods use FUI without a null test. A ui passed in is only pointed at and must outlive
// the controller, because the destructor may still free an editor through it. FUI is set before
// the query mode is created, since that takes a reference to it.
TObjectEditorController::TObjectEditorController(IObjectEditorUI* ui)
{
    if (!ui) {
        FMemoryUI = std::make_unique<TObjectEditorMemoryUI>();
        ui = FMemoryUI.get();
    }
    FUI = ui;
    FWellPage = std::make_unique<TWellPageController>(*this);
    FDataSeqPage = std::make_unique<TDataSequencePageController>(*this);
    FQueryMode = std::make_unique<TObjectEditorQueryMode>(*FUI);
    FQueryMode->OnControlsChanged = [this] { Changed(); };
    FSettings.ReadPreviewSettings();
}

// The registration's callbacks capture this and would call into a destroyed controller if they
// stayed. After DoneMethod both calls find nothing left to do and return at once.
TObjectEditorController::~TObjectEditorController()
{
    RemoveRegistrationHandlers();
    FreeEditNote();
}

// FHandlersInstalled keeps a controller whose InitMethod never ran from clearing callbacks that
// somebody else placed in the registration. It is reset at the end, so a second call returns at
// the first test.
void TObjectEditorController::RemoveRegistrationHandlers()
{
    if (!FHandlersInstalled)
        return;
    if (TWClass_InputMaskRegistration* registration = Registration()) {
        registration->OnGetInputCategory = nullptr;
        registration->OnSelectInputMask = nullptr;
    }
    FHandlersInstalled = false;
}

TWClass_InputMaskRegistration* TObjectEditorController::Registration() const
{
    return InputMaskRegistration();
}

// Gate in front of the commands: while the program-wide flag is set, buttons, keys and page
// changes return without acting and without a message.
bool TObjectEditorController::ProgramBusy()
{
    return BorlexProgramFlags().ActionInProgress;
}

// ---- Life -------------------------------------------------------------------------------------------

void TObjectEditorController::InitMethod()
{
    // Each start begins on the general data with editing off, and the settings are read before a
    // page can ask for them. The callbacks installed below capture this and must be taken back by
    // RemoveRegistrationHandlers; without a registration nothing is installed and
    // FHandlersInstalled stays as it was.
    GBActEditor = TITEditor;
    FInEditMode = false;
    FFromSelectMask = false;
    FInSetActEd = false;
    FSettings.ReadEditSettings();
    if (TWClass_InputMaskRegistration* registration = Registration()) {
        registration->OnGetInputCategory = [this](TWClass_InputMaskRegistration*, QString& category,
                                                  QString& categoryName) {
            OnGetInputCategory(category, categoryName);
        };
        registration->OnSelectInputMask = [this](TWClass_InputMaskRegistration* sender,
                                                 const TBorlexStringList& maskList, TBorlexMaskType maskType,
                                                 const QString& categoryName) {
            return OnSelectInputMask(*sender, maskList.ToQStringList(), maskType, categoryName);
        };
        FHandlersInstalled = true;
    }
}

// The callbacks go first, so that no mask request reaches an editor being closed, and the mask
// editor goes before the objects it works on. Writing the settings comes last, so a failure there
// cannot stop the release of anything else.
void TObjectEditorController::DoneMethod()
{
    RemoveRegistrationHandlers();
    FreeEditNote();
    FBorlexObject.reset();
    FDefaultValuesBorlexObject.reset();
    try {
        FSettings.WriteOnDone();
    } catch (const std::exception&) {
        // Settings that cannot be written are simply not kept; the window closes all the same.
    }
}

TWClass_Mask* TObjectEditorController::OnSelectInputMask(TWClass_InputMaskRegistration& registration,
                                                         const QStringList& maskList,
                                                         TBorlexMaskType maskType,
                                                         const QString& inputCategoryName)
{
    // With one mask on offer there is nothing to choose: it is taken without the dialog.
    if (maskList.size() == 1) {
        const QString& line = maskList.first();
        // The mask identifier stands between the last pair of square brackets; searching from the
        // end keeps brackets inside the display name out of it. In "Name [ABC]" open is 5 and
        // close is 9, so mid(6, 3) yields "ABC". A line without such a pair falls through to the
        // selection dialog.
        const qsizetype open = line.lastIndexOf(u'[');
        const qsizetype close = line.lastIndexOf(u']');
        if (open >= 0 && close > open) {
            try {
                return registration.TryLoadBorlexMask(maskType, line.mid(open + 1, close - open - 1));
            } catch (const std::exception&) {
                // A single mask that fails to load ends the choice with null; the dialog is not
                // opened, as it could offer only the same entry again.
                return nullptr;
            }
        }
    }
    return FUI->SelectInputMask(maskList, maskType, inputCategoryName);
}

// Without an open object, as on a query page, both strings keep what the caller passed in. Callers
// therefore have to start with the values they want for that case.
void TObjectEditorController::OnGetInputCategory(QString& inputCategory, QString& inputCategoryName) const
{
    const TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return;
    object->ObjectTypeDefinitions()->ObjectTypeInputCategoryInfo(object->ObjectDescriptor(), inputCategory,
                                                                 inputCategoryName);
}

// ---- Binding ----------------------------------------------------------------------------------------

void TObjectEditorController::ShowLabel(const QString& text)
{
    // The text is remembered so that LanguageChanged knows that a message is on display. A real
    // message also cancels a pending automatic start of the query grid, while clearing the label
    // leaves FStartFromQuery alone: OpenNodeObject clears it just before ShowNodeData reads that
    // flag.
    FLabelMessage = text;
    FUI->ShowLabelMessage(text);
    if (!text.isEmpty())
        FStartFromQuery = false;
}

// Binds a node without loading its object; ShowNodeData does that afterwards. What belonged to the
// former node is dropped before the new one is examined, so a refusal leaves an empty editor with
// a label and not the old page. True means that ValidVAVClass names a single object or a query;
// after any refusal it is still validgc_NoValidClass.
bool TObjectEditorController::PrepareNode(const TObjectEditorNode& node)
{
    ShowLabel(QString());
    ValidVAVClass = validgc_NoValidClass;
    // The page goes before the objects are reset further down, because its editors work directly
    // on FBorlexObject or on the default values.
    ClearMethod();
    FUI->MapPreviewObject(nullptr);
    // The query mode holds the address of FNode from Bind, so it lets go of the node before FNode
    // is overwritten.
    FQueryMode->Clear();
    FBorlexObject.reset();
    FDefaultValuesBorlexObject.reset();
    FSummaryDataMask = nullptr;
    FProject = nullptr;
    FNode = TObjectEditorNode();
    FLayerTableChosen = false;
    if (node.Kind == TObjectEditorNode::nk_None) {
        Changed();
        return false;
    }
    FNode = node;
    bool result = false;
    // Lets each failing test show its text, refresh the controls and leave with false in one
    // statement. ValidVAVClass has not been set yet wherever this is called, so it needs no
    // resetting here.
    const auto refuse = [this](const QString& text) {
        ShowLabel(text);
        Changed();
        return false;
    };
    if (!node.PJODatabase || !node.Database)
        return refuse(LocalizedString(2576));
    if (node.Kind == TObjectEditorNode::nk_Object || node.Kind == TObjectEditorNode::nk_MesPoint) {
        try {
            // A lookup that throws is treated like one that finds nothing. A single object is
            // refused in both cases, since loading, reloading and saving it depend on its project.
            FProject = node.Database->PROJECT_Needed(node.ProjectID);
        } catch (const std::exception&) {
            FProject = nullptr;
        }
        if (!FProject)
            return refuse(LocalizedString(2576));
        ValidVAVClass = validgc_SingleObject;
        result = true;
    }
    if (TWClass_InputMaskRegistration* registration = Registration()) {
        // The rights reach the registration before the query branch below asks it for a mask. They
        // are given without a selector first and then once more with the parent's selector when
        // there is one.
        registration->SetUserRights(node.PJODatabase->UserRights(), QString());
        if (!node.ParentRightsSelector().isEmpty())
            registration->SetUserRights(node.PJODatabase->UserRights(), node.ParentRightsSelector());
    }
    if (node.Kind == TObjectEditorNode::nk_Query) {
        if (node.GeneralDataGridHidden)
            return refuse(LocalizedString(2576));
        if (node.InvTypes.isEmpty())
            return refuse(LocalizedString(1438));
        const TWClass_ObjectTypeDefinitions* definitions = node.PJODatabase->DatabaseOTD();
        if (!definitions || !definitions->GeneralDataGridAllowed(node.ObjectTypeDesc)) {
            const QString name = definitions
                                     ? definitions->ObjectTypeDisplayNameUILocalized(node.ObjectTypeDesc)
                                     : node.ObjectTypeDesc;
            return refuse(LocalizedStringFmt(1440, {name}));
        }
        TWClass_InputMaskRegistration* registration = Registration();
        TWClass_Mask* mask =
            registration ? registration->LoadBorlexEditMask(node.ObjectTypeDesc, gmaskt_GeneralData, {})
                         : nullptr;
        if (!mask)
            return refuse(LocalizedString(2679));
        FSummaryDataMask = mask;
        // Bind gets the address of the member FNode and not of the parameter, which may be gone
        // once this method returns.
        FQueryMode->Bind(&FNode, mask);
        ValidVAVClass = validgc_ObjectQuery;
        // A query, unlike a single object, opens even when the project lookup fails. FProject is
        // then null, which SaveObjChanges and CommitEdits do not mind, as they finish with a query
        // before looking at it.
        try {
            FProject = node.Database->PROJECT_Needed(node.ProjectID);
        } catch (const std::exception&) {
            FProject = nullptr;
        }
        result = true;
    } else if (!result) {
        return refuse(LocalizedString(2576));
    }
    Changed();
    return result;
}

// Second half of showing a node, after PrepareNode. For a query FStartFromQuery decides: when set,
// the objects are loaded now; otherwise only a label appears and StartQueryGrid loads them later.
// The flag is used up here, so the next query asks again unless it is set anew.
void TObjectEditorController::ShowNodeData()
{
    if (!OpenNodeObject())
        return;
    if (ValidVAVClass == validgc_ObjectQuery) {
        // Loading every object of a query takes time: the start link asks first.
        if (FStartFromQuery)
            BuildQueryPage();
        else
            ShowLabel(LocalizedString(1454));
        FStartFromQuery = false;
        Changed();
        return;
    }
    if (ValidVAVClass == validgc_SingleObject)
        BuildEditorPage();
}

// The object is filled in a local and moved to FBorlexObject only when it is complete. A failed
// load thus leaves the former object in place, which lets SaveAndReload rebuild its page from it;
// ReloadObject drops the old object beforehand and has none after a failure. The exception goes on
// to the caller with the label already set.
void TObjectEditorController::LoadNodeObject()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        TObjectDatabaseAccess access(*FNode.PJODatabase, FNode.Database);
        // Sounding data (table type 11) are loaded on demand by the data-sequence page.
        access.OBJECT_LoadData(*object, FNode.ProjectID, FNode.ObjectID, tuc_locreg, {},
                               MakeTableTypeSet({11}), TObjectLoadOption::oblopt_LockMeasurementPoints,
                               QString());
        // Only rights that change a table's options make the object's definitions its own.
        if (!FNode.ParentQueryName.isEmpty() &&
            object->ReadObjectTypeDefinitions()->UserRightTableOptionsChange(
                FNode.PJODatabase->UserRights(), QString(), FNode.ParentIsGroup, FNode.ParentQueryName))
            object->ObjectTypeDefinitions()->SetUserRightTableOptions(
                FNode.PJODatabase->UserRights(), QString(), FNode.ParentIsGroup, FNode.ParentQueryName);
    } catch (...) {
        object.reset();
        ShowLabel(LocalizedString(2576));
        throw;
    }
    FBorlexObject = std::move(object);
}

// For a query nothing is loaded and the page kind is forced to the general data, the page that
// shows the query grid. For a single object the inits after loading come before the page is
// chosen. False means that there is nothing to build; a failed load leaves by exception instead.
bool TObjectEditorController::OpenNodeObject()
{
    ShowLabel(QString());
    if (ValidVAVClass == validgc_ObjectQuery) {
        GBActEditor = TITEditor;
        return true;
    }
    if (ValidVAVClass != validgc_SingleObject)
        return false;
    LoadNodeObject();
    FBorlexObject->RUNTIME_SpecialInitsBeforeEdit();
    FBorlexObject->Edit_PrepareYIRM_DictionaryBPKART();
    // Edit mode carries over from the object shown before. A read-only object ends it here, ahead
    // of the page, because the editors take their edit state from FInEditMode when they are
    // created.
    if (IsObjectReadOnly())
        FInEditMode = false;
    CheckActiveEditorFits();
    FDataSeqPage->ArrangeSequencePanel();
    return true;
}

// With visibleOnly false the answer tells whether a page can work, as CheckActiveEditorFits and
// GetControlStatus need it; with true it tells whether the user is to see it, as the page buttons
// in GetControlVisible need it. A table can exist and be hidden, so the two may differ. Without an
// object the answer is false.
bool TObjectEditorController::HasTable(uint16_t tableType, bool visibleOnly) const
{
    const TWClass_BorlexObject* object = FBorlexObject.get();
    return object && object->ObjectTypeDefinitions()->HasTableStructureByType(tableType, visibleOnly,
                                                                              object->ObjectDescriptor());
}

// The active page kind survives a change of node, so that stepping through objects stays on one
// page. Coming from an object with samples (table type 9) on SEDEditor to one without such a
// table, fits becomes false and the general data open instead. The conditions per kind match those
// of the page buttons in GetControlStatus and have to change together with them.
void TObjectEditorController::CheckActiveEditorFits()
{
    const TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return;
    const int32_t linkType = object->ObjectTypeDefinitions()->ObjectLinkType();
    bool fits = true;
    switch (GBActEditor) {
    case LNKEditor:
        fits = linkType == 1 || linkType == 2;
        break;
    case HEXTEditor:
        fits = HasTable(16, false);
        break;
    case SCHEditor:
        fits = HasTable(2, false) || HasTable(19, false);
        break;
    case SEDEditor:
        fits = HasTable(9, false);
        break;
    case ASBEditor:
        fits = object->ObjectTypeDefinitions()->HasWellDesignTables(false, object->ObjectDescriptor());
        break;
    case SNDEditor:
        fits = HasTable(10, false) && HasTable(11, false);
        break;
    case HNMEditor:
        fits = HasTable(22, false) && HasTable(23, false);
        break;
    case DMDEditor:
        fits = HasTable(37, false);
        break;
    default:
        break;
    }
    // Kinds whose page is not built show the general data too.
    if (!fits || !KindIsPage(GBActEditor))
        GBActEditor = TITEditor;
}

// ---- Pages ------------------------------------------------------------------------------------------

bool TObjectEditorController::HasActiveEditor() const
{
    // Stands for "a page is up" in the commands. ClearMethod turns it false until the next page is
    // built, so a method that depends on it has to ask before clearing, as SaveAndReload does.
    return FEditNote != nullptr || GridShown || ClassPanelShown || FFullText != nullptr;
}

// The editor belongs to FUI, and FEditNote only points at it. The pointer is cleared before FUI
// frees the editor, so that a callback arriving meanwhile finds no editor instead of a dying one.
void TObjectEditorController::FreeEditNote()
{
    if (!FEditNote)
        return;
    FEditNote = nullptr;
    FUI->FreeMaskEditor();
}

// Either FPageGrid or the query mode may have laid out the grid, so both let go of it before FUI
// frees it. GridShown is left alone here: ClearMethod resets it, and BuildQueryPage sets it again
// after calling this.
void TObjectEditorController::FreePageEditors()
{
    if (FGrid) {
        FPageGrid.FreeGrid();
        FQueryMode->FreeGrid();
        FGrid = nullptr;
        FUI->FreePageGrid();
    }
    if (FFullText) {
        FFullText = nullptr;
        FUI->FreeLayerTextEditor();
    }
    FUI->LayerPreview(nullptr, QString(), nullptr);
    FUI->LayerPreviewVisible(false);
}

// Takes the whole page down and posts nothing: values still in an editor are lost unless
// UpdateObjFromMethod ran before. The shown pumping test is read from the mask editor first,
// because that editor is gone a few lines later. FBorlexObject stays, so a page can be rebuilt
// from memory afterwards.
void TObjectEditorController::ClearMethod()
{
    // The pumping test shown in the title mask is the one the page shows again.
    if (GBActEditor == HNMEditor && FEditNote && FEditNote->CurrentTTabsVersion() != -1)
        ActHNMVersion = FEditNote->CurrentTTabsVersion();
    FWellPage->TourTabSetShown = false;
    FreeEditNote();
    FreePageEditors();
    GridShown = false;
    if (ClassPanelShown)
        FUI->FreeClassPanel();
    ClassPanelShown = false;
    FUI->MapPreviewObject(nullptr);
}

// Expects the former page to be gone already; it only dispatches on GBActEditor and frees nothing.
// When a builder throws, the controls are refreshed before the exception goes on, so that the
// buttons match whatever part of the page exists.
void TObjectEditorController::BuildEditorPage()
{
    try {
        switch (GBActEditor) {
        case TITEditor:
            BuildGeneralDataPage();
            break;
        case SCHEditor:
            BuildLayerPage();
            break;
        case SEDEditor:
        case HEXTEditor:
            BuildTablePage(GBActEditor);
            break;
        case ASBEditor:
            FWellPage->BuildPage();
            break;
        case SNDEditor:
            FDataSeqPage->BuildPage();
            break;
        case LNKEditor:
            BuildLinkPage();
            break;
        case HNMEditor:
            BuildPumpingTestPage();
            break;
        case DMDEditor:
            BuildResultTablePage();
            break;
        default:
            break;
        }
    } catch (...) {
        Changed();
        throw;
    }
    Changed();
}

// Returns true only when the page really changed; the active kind, a busy program and a kind
// without a page are turned down. FInSetActEd blocks a second change while the first is under way,
// since CanChangeNode can open dialogs during which another click may arrive. It is reset on each
// way out, otherwise no page could be chosen any more.
bool TObjectEditorController::ActivateEditor(GBEditorType kind)
{
    if (kind == GBActEditor || ProgramBusy() || FInSetActEd)
        return false;
    if (!KindIsPage(kind))
        return false;
    FInSetActEd = true;
    try {
        if (!CanChangeNode(true)) {
            FInSetActEd = false;
            return false;
        }
        if (FInEditMode)
            UpdateObjFromMethod();
        else if (FEditNote)
            FEditNote->ReleaseData();
        // GBActEditor changes only after the old page was posted and cleared: UpdateObjFromMethod
        // picks the way of posting by it, and ClearMethod uses it to recognise the pumping-test
        // page.
        ClearMethod();
        GBActEditor = kind;
        // The new page starts with the main layers (-1) and, for layers with versions, on the
        // title data. A component id left over from the former page would select the mask for sub
        // layers.
        ActLayerID = -1;
        LayerVersionTitleDown = true;
        if (FBorlexObject)
            BuildEditorPage();
    } catch (...) {
        FInSetActEd = false;
        throw;
    }
    FInSetActEd = false;
    return true;
}

// Works on either side of the loading. Called while no query is bound, it leaves only the flag,
// and ShowNodeData builds the grid later; called on a bound query without a grid, it uses up the
// flag and builds at once. A grid already shown is not loaded again.
void TObjectEditorController::StartQueryGrid()
{
    FStartFromQuery = true;
    if (ValidVAVClass != validgc_ObjectQuery || GridShown)
        return;
    FStartFromQuery = false;
    BuildQueryPage();
}

void TObjectEditorController::BuildQueryPage()
{
    FreePageEditors();
    ShowLabel(QString());
    // A mask chosen anew lays the same objects out again.
    if (!FFromSelectMask || !FQueryMode->SummaryData())
        FQueryMode->LoadQueryObjects();
    // The grid is created after the objects are loaded, so a failed load leaves no empty grid
    // behind. GridShown is set last, which lets StartQueryGrid try again when something on the way
    // throws.
    FGrid = FUI->CreatePageGrid();
    FQueryMode->ShowGrid(*FGrid, FInEditMode);
    FUI->PageGridReady(TObjectEditorPageGridLayout());
    GridShown = true;
    Changed();
}

// The general data appear in one of three forms: a grid for a query, the class panel for class
// data, or a mask. A hidden table gives only a label and no editor, so HasActiveEditor stays false
// and editing cannot be started.
void TObjectEditorController::BuildGeneralDataPage()
{
    if (ValidVAVClass == validgc_ObjectQuery) {
        BuildQueryPage();
        return;
    }
    TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return;
    if (object->GENDATA_HasUnvisibleTable()) {
        ShowLabel(LocalizedString(3689));
        return;
    }
    // General data kept as class data are edited in the class panel.
    if (object->GENDATA_IsBorlexClass()) {
        ShowClassPage(object->GENDATA_GetBorlexClassTable());
        FUI->MapPreviewVisible(MapPreviewShown());
        return;
    }
    const bool isNew = FNode.JustCreated;
    bool choseOwnMask = false;
    // The object's own mask is asked for only when the object is not new and the user has not just
    // picked one. SelectInputMaskCommand sets FFromSelectMask around its rebuild, so that the mask
    // picked there is the one that opens.
    if (!isNew && !FFromSelectMask)
        choseOwnMask = object->GENDATA_SetMaskFromLocVars();
    TMaskSelectionOptions options = TMaskSelectionOption::mslop_AllowDialog;
    if (isNew)
        options |= TMaskSelectionOption::mslop_AutoSelectPrimaryMask;
    TWClass_InputMaskRegistration* registration = Registration();
    TWClass_Mask* mask = registration ? registration->LoadBorlexEditMask(object->ObjectDescriptor(),
                                                                         gmaskt_GeneralData, options)
                                      : nullptr;
    // No mask, be it for want of a registration or because none was chosen, leaves the page empty
    // without a label. Past this point the registration is known to exist, since the mask came
    // from it.
    if (!mask)
        return;
    ShowMaskPage(mask, object->ObjectDescriptor());
    FEditNote->OnZoridShowLocation = [this](TMaskEditorController*) { ZoridShowLocation(); };
    // Records of the general data are counted from 1, while SetLayerRecord on the layer pages
    // counts from 0. Mixing up the two shifts the shown record by one.
    FEditNote->SetCurrentRecordIndex(1);
    FEditNote->ShowData(FUI->WindowActive());
    SelectSpecialMaskPage();
    if (choseOwnMask || isNew) {
        FEditNote->SwitchToMask(0, false);
    } else {
        // The remembered page number may stem from a mask with more pages, so it is used only when
        // this mask has that page. With 4 remembered and three pages (0 to 2) the editor stays
        // where SelectSpecialMaskPage left it. A new object or one with its own mask starts on
        // page 0 instead.
        const int page = registration->LastGeneralDataPage;
        if (page >= 0 && page < FEditNote->PageCount())
            FEditNote->SwitchToMask(page, false);
    }
    ShowLabel(QString());
    FUI->MapPreviewVisible(MapPreviewShown());
}

// Shared start of the mask pages. It creates and wires the editor but shows no record: callers add
// their own handlers and then choose the data. An edType other than MSKEdTIT returns before the
// map preview is attached, because only the general data carry the object's point there. Editing
// needs both FInEditMode and a table that may be written.
void TObjectEditorController::ShowMaskPage(TWClass_Mask* mask, const QString& tableDescriptor, int edType,
                                           const QString& structureDescriptor)
{
    FEditNote = FUI->CreateMaskEditor();
    FEditNote->Initalize(FBorlexObject.get(), TTITEdType(edType), FInEditMode && !ActiveTableReadOnly(), mask,
                         structureDescriptor, tableDescriptor);
    FEditNote->OnStatusBarChange = [this](TMaskEditorController*) { FUI->ControlsChanged(); };
    FEditNote->OnContentChanged = [this](TMaskEditorController*, TWClass_Record*) {
        FUI->MapPreviewContentChanged();
    };
    FUI->MaskEditorReady();
    if (edType != MSKEdTIT)
        return;
    FUI->MapPreviewObject(FBorlexObject.get());
    FUI->MapPreviewInput(FInEditMode);
}

// Maps the last character of an eight-character layer table name to a mask page counted from 0.
// For SHSTMSVZ a final '4' gives page 3; for KRUVSVST, which goes up to '3', the same name gives
// -1. Names of another length, other final characters and other masks give -1 too, which means no
// special page.
int TObjectEditorController::SpecialMaskPage(const QString& generalDataMask, const QString& layerTable)
{
    QChar highest;
    if (Ext_SameTextAZ(generalDataMask, u"SHSTMSVZ"_s))
        highest = u'5';
    else if (Ext_SameTextAZ(generalDataMask, u"KRUVSVST"_s))
        highest = u'3';
    else
        return -1;
    if (layerTable.size() != 8)
        return -1;
    const QChar last = layerTable.back();
    if (last < u'1' || last > highest)
        return -1;
    return last.digitValue() - 1;
}

// An empty class table opens no panel, and ClassPanelShown stays false after ClearMethod. The
// panel is opened with the opposite of the edit mode as its last argument, so that flag must not
// be swapped for FInEditMode itself.
void TObjectEditorController::ShowClassPage(TWClass_Table* table)
{
    if (!table || table->EmptyTableClassData())
        return;
    FClassPageTable = table->Descriptor();
    ClassPanelShown = FUI->ShowClassPanel(table->TableClassData(), !FInEditMode);
}

void TObjectEditorController::OnClassPropertyChange(uint16_t notification, uint16_t param)
{
    // A property of the class data changed (change code 296): the table is written with the next
    // save.
    if (!FBorlexObject || notification != 100 || param != 296)
        return;
    // The table is found again through its descriptor and not through a kept pointer, because a
    // reload replaces the object together with its tables. Changes on the general data page go to
    // the general data table, whatever FClassPageTable holds.
    if (GBActEditor == TITEditor)
        FBorlexObject->GENDATA_SetBorlexClassTableUpdated();
    else if (TWClass_Table* table = FClassPageTable.isEmpty() ? nullptr : FBorlexObject->TABLES_FindTable(FClassPageTable))
        table->TableData()->WasUpdateC = true;
    Changed();
}

void TObjectEditorController::SelectSpecialMaskPage()
{
    TWClass_InputMaskRegistration* registration = Registration();
    if (!registration || !FEditNote)
        return;
    const int page =
        SpecialMaskPage(registration->LastUsedMasks[gmaskt_GeneralData], registration->LastUsedLayerTable);
    if (page < 0)
        return;
    FEditNote->SwitchToMask(page, false);
    FEditNote->FocusFirstEditEntry();
}

// The user's setting alone does not show the map: it also takes the general data page of a single
// object. Other pages can therefore hide the preview without touching the setting, and it returns
// with the general data.
bool TObjectEditorController::MapPreviewShown() const
{
    return FSettings.MapPreview && GBActEditor == TITEditor && ValidVAVClass == validgc_SingleObject;
}

void TObjectEditorController::SetPrevMapDown(bool down)
{
    // The choice is stored at once and does not wait for DoneMethod. What is shown still goes
    // through MapPreviewShown, so pressing the button on a page without a map changes only the
    // setting.
    FSettings.MapPreview = down;
    TObjectEditorSettings::WriteMapPreview(down);
    FUI->MapPreviewVisible(MapPreviewShown());
}

void TObjectEditorController::SetPrevGraphDown(bool down)
{
    FSettings.GraphicPreview = down;
    TObjectEditorSettings::WriteGraphicPreview(down);
    // With neither a mask nor a text editor, as on a layer grid, a null record is passed and the
    // preview shows the table without a chosen layer.
    if (GBActEditor == SCHEditor)
        RefreshLayerPreview(FEditNote   ? FEditNote->CurrentRecord()
                            : FFullText ? FFullText->CurrentRecord()
                                        : nullptr);
}

// Returns the number of a hint text, most specific case first; a tag without an entry in a special
// case falls through to the general table at the end. TB_InsertLine gives 2771 on pumping-test
// titles, 2306 on version titles, 2158 on other layer editors and 5157 elsewhere. 0 means no hint
// of its own, and ButtonHintText then takes the number its caller supplied.
uint16_t TObjectEditorController::ButtonHint(int32_t tag) const
{
    if (GBActEditor == ASBEditor)
        if (const uint16_t hint = FWellPage->ButtonHint(tag))
            return hint;
    if (GBActEditor == HNMEditor && !PumpingTestSteps && FEditNote) {
        // The records of the title data are the pumping tests.
        switch (tag) {
        case TB_PrevDS:
            return 2769;
        case TB_NextDS:
            return 2770;
        case TB_TopDS:
            return 2767;
        case TB_BottomDS:
            return 2768;
        case TB_InsertLine:
            return 2771;
        case TB_DeleteLine:
            return 2766;
        default:
            break;
        }
    }
    // A layer table shown as a grid or as class data has neither editor and therefore gets the
    // general record hints.
    const bool layers = GBActEditor == SCHEditor && (FEditNote || FFullText);
    if (layers && IsLayerVersionTitle()) {
        // The records of the title data are the versions of the borehole log.
        switch (tag) {
        case TB_PrevDS:
            return 2304;
        case TB_NextDS:
            return 2305;
        case TB_TopDS:
            return 2665;
        case TB_BottomDS:
            return 2666;
        case TB_InsertLine:
            return 2306;
        case TB_CopyLine:
            return 2741;
        case TB_DeleteLine:
            return 2307;
        default:
            break;
        }
    }
    switch (tag) {
    case TB_PrevDS:
        return layers ? 2156 : 5622;
    case TB_NextDS:
        return layers ? 2157 : 5621;
    case TB_TopDS:
        return layers ? 2661 : 5155;
    case TB_BottomDS:
        return layers ? 2662 : 5156;
    case TB_InsertLine:
        return layers ? 2158 : 5157;
    case TB_CopyLine:
        return layers ? 2667 : 2668;
    case TB_DeleteLine:
        return layers ? 2144 : 5623;
    case TB_SelectTable:
        return GBActEditor == SCHEditor ? 2139 : 2300;
    default:
        return 0;
    }
}

QString TObjectEditorController::ButtonHintText(int32_t tag, uint16_t ownHint) const
{
    const uint16_t hint = ButtonHint(tag);
    const QString text = LocalizedString(hint ? hint : ownHint);
    // A new version of the customer's layer titles is an interpretation of the first collection.
    if ((tag == TB_InsertLine || tag == TB_CopyLine) && GBActEditor == SCHEditor &&
        (FEditNote || FFullText) && IsLayerVersionTitle() && Ext_SameTextAZ(SVZTitDesc, u"S3SCHTIT"_s))
        return LocalizedString(4456) + u" - "_s + text;
    return text;
}

uint16_t TObjectEditorController::LayerButtonHint(int32_t tag) const
{
    const bool sep3 = FBorlexObject && Ext_SameTextAZ(FBorlexObject->ObjectDescriptor(), u"ABDBSEP3"_s);
    switch (tag) {
    case TB_SVZ:
        return sep3 ? 2656 : 2155;
    case TB_SVZMain:
        return sep3 ? 2659 : 2297;
    case TB_SVZSub:
        return sep3 ? 2660 : 2298;
    default:
        return 0;
    }
}

// ---- Layer page ---------------------------------------------------------------------------------------

QString TObjectEditorController::LayerTableDescriptor() const
{
    // The current layer table is kept in the registration and not in the controller, so it
    // outlasts the page and the object. BuildLayerPage has to fit it to the object before the
    // other layer methods rely on it.
    const TWClass_InputMaskRegistration* registration = Registration();
    return registration ? registration->LastUsedLayerTable : QString();
}

// Chooses the form of the layer page: 0 text editor, 1 mask, 2 grid, 3 class panel. Class data win
// over everything, then the two tables shown as grids; only what remains follows the user's
// setting. GetControlVisible counts on this order when it offers the mask choice for values up to
// 1.
int TObjectEditorController::LayerPageKind() const
{
    const QString table = LayerTableDescriptor();
    if (FBorlexObject && FBorlexObject->TABLES_TableIsClassData(table))
        return 3;
    if (Ext_SameTextAZ(table, u"KABHORIZ"_s) || Ext_SameTextAZ(table, u"ASFKERN"_s))
        return 2;
    return FSettings.FullTextEditor ? 0 : 1;
}

// Tables whose layers have components qualify only when they are of a SEP3 layer type; tables
// without components qualify unless they are shown as a grid. The title data of a version are
// ruled out first.
bool TObjectEditorController::FullTextPossible() const
{
    if (GBActEditor != SCHEditor || !FBorlexObject || IsLayerVersionTitle())
        return false;
    const TWClass_TableStructure* structure =
        FBorlexObject->ObjectTypeDefinitions()->TableStructureByDescriptor(LayerTableDescriptor());
    if (structure && structure->Description() && structure->Description()->LayerHasComponents())
        return IsSEP3LayerTableType(LayerTableDescriptor());
    return LayerPageKind() != 2;
}

void TObjectEditorController::BuildLayerPage()
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    TWClass_InputMaskRegistration* registration = Registration();
    if (!object || !registration)
        return;
    FUI->MapPreviewVisible(false);
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    // The remembered table may come from an object of another type, so it goes through the
    // definitions before its records are counted. The result is written back and is what
    // LayerTableDescriptor returns from here on.
    registration->LastUsedLayerTable = definitions->FindLayerTableDesc(registration->LastUsedLayerTable);
    // Unless the user chose the table for this object, the page opens on a layer table that holds
    // the object's layers rather than on an empty one.
    if (!FLayerTableChosen && object->TABLES_GetRecordCount(registration->LastUsedLayerTable) == 0) {
        // Takes the first visible table of type 2 or 19 that has records. If the remembered table
        // is empty and the second candidate holds 12 layers, that one opens and becomes the
        // remembered table. If all are empty, the remembered one stays and the page opens without
        // layers.
        TBorlexStringList tables;
        definitions->AddTableNames(tables, MakeTableTypeSet({2, 19}), object->ObjectDescriptor(),
                                   TLTO_BuildTableListOption::lbtlo_excludeUnvisible);
        for (qsizetype i = 0; i < tables.Count(); ++i) {
            const auto* structure =
                static_cast<const TWClass_TableStructure*>(tables.Objects(static_cast<int>(i)));
            const QString candidate =
                structure && structure->Description() ? structure->Description()->Tab_Desc() : QString();
            if (!candidate.isEmpty() && object->TABLES_GetRecordCount(candidate) > 0) {
                registration->LastUsedLayerTable = candidate;
                break;
            }
        }
    }
    const QString table = registration->LastUsedLayerTable;
    // Plain layer tables, or the layers of a version (type 19).
    const uint16_t tableType = StructureTableType(definitions->TableStructureByDescriptor(table));
    // Set before the branches, because the version buttons and StartEditing read this flag to
    // learn whether the layers belong to a titled version. A plain table must clear what the
    // former table left.
    SchichtVersions = tableType == 19;
    if (SchichtVersions) {
        BuildVersionedLayerPage();
        return;
    }
    if (tableType != 2)
        return;
    if (!object->TABLES_TableNeeded(table))
        return;
    switch (LayerPageKind()) {
    case 0:
        ShowFullTextPage(table);
        break;
    case 1:
        ShowLayerMaskPage(table);
        break;
    case 2:
        ShowPageGrid(object->TABLES_FindTable(table));
        break;
    default:
        ShowClassPage(object->TABLES_FindTable(table));
        break;
    }
}

// Used for plain layer tables and for the working table of a version; in the latter case the data
// come from tableDescriptor while masks and structure come from structureDescriptor. Without a
// mask the page stays empty.
void TObjectEditorController::ShowLayerMaskPage(const QString& tableDescriptor,
                                                const QString& structureDescriptor)
{
    // The masks belong to the layer table, also for the working table of a version.
    const QString structure = structureDescriptor.isEmpty() ? tableDescriptor : structureDescriptor;
    TWClass_InputMaskRegistration* registration = Registration();
    TWClass_Mask* mask =
        registration->LoadBorlexEditMask(structure, ActLayerID == -1 ? gmaskt_LayerData : gmaskt_SubLayerData,
                                         TMaskSelectionOption::mslop_AllowDialog);
    if (!mask)
        return;
    ShowMaskPage(mask, tableDescriptor, MSKEdLayerData, structure);
    // The layer id goes to the editor before SetLayerRecord picks index 0, since the index counts
    // within the main layers or within one kind of component.
    FEditNote->ActLayerID = ActLayerID;
    FEditNote->OnLayerPreview = [this](TMaskEditorController*, TWClass_Record* record) {
        RefreshLayerPreview(record);
    };
    FEditNote->OnFocusedRecordChanged = [this](TMaskEditorController*, TWClass_Record* record) {
        RefreshLayerPreview(record);
    };
    FEditNote->SetEditMode(FInEditMode && !ActiveTableReadOnly(), false);
    FEditNote->SetLayerRecord(0, false, FUI->WindowActive());
    RefreshLayerPreview(FEditNote->CurrentRecord());
}

// The preview handlers are attached before SetActSV hands over the object and its table, so a
// record focused during that call already reaches the preview. The explicit refresh at the end
// covers the case that none was reported.
void TObjectEditorController::ShowFullTextPage(const QString& tableDescriptor)
{
    FFullText = FUI->CreateLayerTextEditor(FInEditMode && !ActiveTableReadOnly());
    FFullText->OnLayerPreview = [this](TLayerTextEditorController*, TWClass_Record* record) {
        RefreshLayerPreview(record);
    };
    FFullText->OnFocusedRecordChanged = [this](TLayerTextEditorController*, TWClass_Record* record) {
        RefreshLayerPreview(record);
    };
    FFullText->OnStatusBarChange = [this](TLayerTextEditorController*) { FUI->ControlsChanged(); };
    FFullText->SetActSV(FBorlexObject.get(), tableDescriptor, 1);
    RefreshLayerPreview(FFullText->CurrentRecord());
}

// Editor and preview follow each other, and two flags break the circle. FInSetEditRecord is set
// while a click in the preview moves the editor, and this method then returns at once;
// FInSetPreviewRecord is set while the editor moves the preview, and OnPreviewRecordFocused then
// returns. Without them each change would trigger the next.
void TObjectEditorController::RefreshLayerPreview(TWClass_Record* record)
{
    // The preview follows the editor; it is not a choice of the user then.
    if (FInSetEditRecord)
        return;
    const bool shown = FSettings.GraphicPreview && GBActEditor == SCHEditor && FBorlexObject;
    FUI->LayerPreviewVisible(shown);
    if (!shown)
        return;
    FInSetPreviewRecord = true;
    try {
        FUI->LayerPreview(FBorlexObject.get(), ActiveLayerTable(), record);
    } catch (...) {
        // The flag must also fall when the preview throws; left set, it would make
        // OnPreviewRecordFocused ignore every later click.
        FInSetPreviewRecord = false;
        throw;
    }
    FInSetPreviewRecord = false;
}

// Asked before the preview changes its record. A move that comes from RefreshLayerPreview passes
// without a check, whereas a click of the user first has to get past the input checks of the
// current layer.
bool TObjectEditorController::CanFocusPreviewRecord()
{
    return FInSetPreviewRecord || CheckBeforeCommand();
}

void TObjectEditorController::OnPreviewRecordFocused(TWClass_Record* record)
{
    if (FInSetPreviewRecord || !record || !FBorlexObject || GBActEditor != SCHEditor)
        return;
    const TWClass_Table* table = FBorlexObject->TABLES_FindTable(ActiveLayerTable());
    if (!table)
        return;
    // The place of the record among the main layers.
    int32_t mainIndex = -1;
    // Here -1 selects the main layers. The loop ends at the first match, so the third main layer
    // gives mainIndex 2 and the editor is sent to record 2, counted from 0. A record that is not a
    // main layer is not found and leaves the editor where it is.
    for (int32_t i = 0; i < table->GetTypeDependedRecordCount(-1) && mainIndex < 0; ++i)
        if (table->FindTypeDependedRecord(i) == record)
            mainIndex = i;
    if (mainIndex < 0)
        return;
    FInSetEditRecord = true;
    try {
        if (FEditNote && ActLayerID == -1)
            FEditNote->SetLayerRecord(mainIndex, false, false);
        else if (FFullText)
            FFullText->SetCurrentMainLayer(mainIndex);
    } catch (...) {
        FInSetEditRecord = false;
        throw;
    }
    FInSetEditRecord = false;
    Changed();
}

void TObjectEditorController::SwitchToFullTextEditor()
{
    if (FFullText || ProgramBusy() || GBActEditor != SCHEditor || !CanChangeNode(true))
        return;
    if (FInEditMode)
        UpdateObjFromMethod();
    // Typed values have been posted by now, so the test sees the layers as they will be shown.
    // Result 0 allows the text editor; every other result only explains itself in a message and
    // leaves page and setting unchanged. A missing object counts as 5.
    const uint8_t result = FBorlexObject ? FBorlexObject->LAYERS_CanUseFullEditor(LayerTableDescriptor()) : 5;
    switch (result) {
    case 0:
        // The setting changes between clearing and building, because LayerPageKind reads it during
        // the build. It stays set afterwards, so later layer tables open in the text editor too.
        ClearMethod();
        FSettings.FullTextEditor = true;
        BuildEditorPage();
        return;
    case 3:
        MessageBoxTextAt(LocalizedStringFmt(2232, {u"/"_s}), LocalizedString(2233), mtInformation, -1, -1);
        return;
    case 4:
    case 5:
        MessageBoxRes(result == 4 ? 2275 : 2296, 2233, mtInformation);
        return;
    default:
        MessageBoxRes(2231, 2233, mtInformation);
        return;
    }
}

void TObjectEditorController::CheckLayerDescription()
{
    // The shown layer first (its own message), then every layer of the table.
    if (!FEditNote || !FBorlexObject || !FEditNote->CheckSyntax(false))
        return;
    // The title data of a version are checked by their mask alone.
    if (IsLayerVersionTitle()) {
        MessageBoxRes(1642, 1635, mtInformation);
        return;
    }
    // The check over all layers reads the object's table and not the editor, so the current input
    // is posted first. A negative result means that no layer is faulty; otherwise it is the number
    // handed to ShowFaultyLayer, which may replace the page, hence the second test of FEditNote.
    FEditNote->PostDataEdit();
    const int32_t faulty = FBorlexObject->LAYERS_CheckSyntax(ActiveLayerTable(), nullptr);
    if (faulty < 0) {
        MessageBoxRes(1642, 1635, mtInformation);
        return;
    }
    // The faulty layer is shown and checked there, so that its field and message appear.
    if (ShowFaultyLayer(faulty) && FEditNote)
        FEditNote->CheckSyntax(false);
}

// Chooses another mask for the layers and keeps the user on the same layer. Input is posted before
// the dialog because a changed mask takes the editor down.
void TObjectEditorController::SelectLayerMaskCommand()
{
    if (!FBorlexObject || !Registration() || !CheckBeforeCommand())
        return;
    if (FInEditMode)
        UpdateObjFromMethod();
    // The title data of the versions have masks of their own.
    if (IsLayerVersionTitle()) {
        bool titleChanged = false;
        if (SelectNewMask(SVZTitDesc, gmaskt_GeneralDataLayerData, true, titleChanged) && titleChanged) {
            ClearMethod();
            BuildEditorPage();
        }
        return;
    }
    const QString table = LayerTableDescriptor();
    const TBorlexMaskType maskType = ActLayerID == -1 ? gmaskt_LayerData : gmaskt_SubLayerData;
    bool changed = false;
    // Beside the text editor the mask of the layers is taken as it is: the choice leaves the text.
    if (!SelectNewMask(table, maskType, !FFullText, changed))
        return;
    // Holds the place to return to, counted from 0. The text editor counts main layers from 1, so
    // layer 4 becomes record 3, and the lower limit turns a missing layer (0) into record 0
    // instead of -1.
    int32_t record = 0;
    if (FFullText) {
        // The mask replaces the text editor even when the same mask was chosen.
        record = std::max(0, FFullText->CurrentMainLayer() - 1);
        changed = true;
    } else if (FEditNote) {
        record = FEditNote->Current0RecordIndex();
    }
    if (!changed) {
        if (FEditNote)
            FEditNote->SetLayerRecord(record, false, FUI->WindowActive());
        return;
    }
    ClearMethod();
    // With this setting off LayerPageKind yields the mask page in place of the text editor. The
    // new page opens on its first layer, which is why the remembered record is set again after the
    // build.
    FSettings.FullTextEditor = false;
    BuildEditorPage();
    if (FEditNote)
        FEditNote->SetLayerRecord(record, false, FUI->WindowActive());
}

void TObjectEditorController::SelectTableCommand()
{
    if (ProgramBusy() || !FBorlexObject || !CanChangeNode(true))
        return;
    TWClass_InputMaskRegistration* registration = Registration();
    if (!registration || (GBActEditor != SCHEditor && GBActEditor != HEXTEditor))
        return;
    const bool layers = GBActEditor == SCHEditor;
    TBorlexStringList lines;
    FBorlexObject->ObjectTypeDefinitions()->AddTableNames(
        lines, layers ? MakeTableTypeSet({2, 19}) : MakeTableTypeSet({16}), FBorlexObject->ObjectDescriptor(),
        TLTO_BuildTableListOption::lbtlo_excludeUnvisible | TLTO_BuildTableListOption::lbtlo_localizeIPName);
    // A reference into the registration: assigning to it changes the table that all layer or 1:n
    // methods work with. The choice is therefore kept apart until the old page has been posted and
    // cleared. Cancelling or choosing the same table leaves the page as it is.
    QString& remembered = layers ? registration->LastUsedLayerTable : registration->LastUsed1ToManyTable;
    QString choice = remembered;
    if (!FUI->SelectTable(lines.ToQStringList(), layers ? 2139 : 2300, choice) ||
        Ext_SameTextAZ(choice, remembered))
        return;
    if (FInEditMode)
        UpdateObjFromMethod();
    else if (layers && FEditNote)
        FEditNote->ReleaseData();
    ClearMethod();
    // Component id and version number belong to the old table and mean nothing in the new one, so
    // the page starts again with main layers, the title view and no chosen version.
    ActLayerID = -1;
    LayerVersionTitleDown = true;
    ActSVZVersion = -1;
    remembered = choice;
    // Tells BuildLayerPage that this table was chosen on purpose, so an empty one opens as chosen
    // and is not exchanged for one with records. PrepareNode clears the flag for the next object.
    if (layers)
        FLayerTableChosen = true;
    if (layers && FSettings.FullTextEditor && FBorlexObject->LAYERS_CanUseFullEditor(choice) != 0)
        FSettings.FullTextEditor = false;
    BuildEditorPage();
}

// What "record" means depends on the page, so the order of the tests matters: pumping-test and
// version titles stand for a whole test or version and have their own deletion, and a grid deletes
// its selected rows itself. Only then is the layer in the mask or text editor deleted, after a
// question that defaults to No.
void TObjectEditorController::DeleteRecordCommand()
{
    if (!FInEditMode || ProgramBusy())
        return;
    if (GBActEditor == HNMEditor && !PumpingTestSteps) {
        DeletePumpingTest();
        return;
    }
    if (FGrid) {
        FGrid->DeleteRecords();
        return;
    }
    if (GBActEditor == SCHEditor) {
        if (IsLayerVersionTitle()) {
            DeleteLayerVersion();
            return;
        }
        if (!FEditNote && !FFullText)
            return;
        if (MessageDialogRes(2145, 2144, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        if (FFullText) {
            FFullText->DeleteLine();
            return;
        }
        const int32_t index = FEditNote->Current0RecordIndex();
        FBorlexObject->LAYERS_DeleteRecord(FEditNote->TableDescriptor, index, ActLayerID);
        // The same index now shows the following layer; only after deleting the last one does it
        // step back. With five layers, deleting index 4 leaves a count of 4, so next becomes 3.
        // Deleting the only layer gives 0 and not -1.
        int32_t next = index;
        if (next >= FEditNote->RecordCount())
            next = std::max(0, next - 1);
        FEditNote->SwitchToMask(0, false);
        FEditNote->SetLayerRecord(next, false, FUI->WindowActive());
        return;
    }
}

// ---- Table pages --------------------------------------------------------------------------------------

bool TObjectEditorController::ShowPageGrid(TWClass_Table* table)
{
    // A null table, as a failed lookup delivers it, leaves the page without a grid and is reported
    // with false.
    if (!table)
        return false;
    FGrid = FUI->CreatePageGrid();
    // FPageGrid needs the object, the dimension and the callbacks before ShowGrid lays out the
    // table. Editing is switched on last, when rows and layout are in place, and only for a table
    // that may be written.
    FPageGrid.BorlexObject = FBorlexObject.get();
    FPageGrid.EditDimension = TObjectEditorSettings::EditDimension();
    FPageGrid.OnSetControlStatus = [this] { FUI->ControlsChanged(); };
    FPageGrid.OnSetControlText = [this] { FUI->ControlsChanged(); };
    FPageGrid.ShowGrid(*FGrid, *table);
    FUI->PageGridReady(FPageGrid.Layout(*table));
    GridShown = true;
    FGrid->SetDataEdit(FInEditMode && !ActiveTableReadOnly());
    return true;
}

void TObjectEditorController::BuildTablePage(GBEditorType kind)
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    TWClass_InputMaskRegistration* registration = Registration();
    if (!object || !registration)
        return;
    FUI->MapPreviewVisible(false);
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    // A reference into the registration, so a default found below is remembered for the next
    // object as well. A remembered sample table that this object type knows as type 9 is kept; an
    // unknown one yields type 0 and is replaced. If the type has no such table either, the string
    // ends up empty and no grid is built.
    QString& remembered = kind == SEDEditor   ? registration->LastUsedSampleTable
                          : kind == LNKEditor ? registration->LastUsedLinkTable
                                              : registration->LastUsed1ToManyTable;
    // Links to investigations (link type 2) have their own table type.
    const uint16_t tableType = kind == SEDEditor   ? 9
                               : kind == LNKEditor ? (definitions->ObjectLinkType() == 2 ? 14 : 12)
                                                   : 16;
    // A remembered table of another object type is not this type's: the default takes its place
    // (samples: the first table of their type even when hidden; links and 1:n tables: the first
    // visible).
    if (remembered.isEmpty() || StructureTableType(definitions->TableStructureByDescriptor(
                                    remembered, object->ObjectDescriptor())) != tableType)
        remembered = definitions->TableStructureDescByType(tableType, kind != SEDEditor, -1,
                                                           object->ObjectDescriptor());
    if (remembered.isEmpty())
        return;
    ShowPageGrid(object->TABLES_TableNeeded(remembered));
}

// ---- Edit mode -----------------------------------------------------------------------------------

bool TObjectEditorController::IsObjectReadOnly() const
{
    return FBorlexObject && FBorlexObject->GENDATA_ObjectReadOnly();
}

// Object, database and project can each forbid editing on their own. For a query there is no
// object, so database and project decide; a missing pointer counts as no objection. StartEditing,
// the edit button and its hint share this answer.
bool TObjectEditorController::EditingRefused() const
{
    return IsObjectReadOnly() || (FNode.PJODatabase && FNode.PJODatabase->IsReadOnly()) ||
           (FNode.Database && FNode.Database->PROJECT_IsReadOnly(FNode.ProjectID));
}

// A lock that comes from the table itself is looked up only for the general data; other pages get
// false. Edit mode can thus be on while the general data stay locked, which is why the page
// builders and ApplyEditMode combine both conditions.
bool TObjectEditorController::ActiveTableReadOnly() const
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return false;
    if (GBActEditor == TITEditor)
        return object->GENDATA_ReadOnly();
    return false;
}

void TObjectEditorController::SetEditMode(bool allowEdit)
{
    if (allowEdit && !FInEditMode)
        StartEditing();
    else if (!allowEdit && FInEditMode)
        Action_EditEnd(false);
}

void TObjectEditorController::StartEditing()
{
    if (ProgramBusy() || !HasActiveEditor())
        return;
    // The edit button is enabled only where editing is allowed; the object's rights decide again
    // here, so that a read-only project is never written.
    if (EditingRefused()) {
        Changed();
        return;
    }
    // The layers of a version whose title is new and not saved yet have no title to belong to:
    // the title data are edited first.
    if (GBActEditor == SCHEditor && SchichtVersions && !LayerVersionTitleDown && FBorlexObject &&
        !SVZTitDesc.isEmpty() && SVZTitleRecordIndex >= 0 &&
        FBorlexObject->TABLES_RecordWasInserted(SVZTitDesc, SVZTitleRecordIndex)) {
        MessageBoxRes(3249, 1635, mtInformation);
        Changed();
        return;
    }
    // An editor may fail after others have already been switched. Going back to false through
    // SetEditState returns them all to viewing before the error is raised, so that the flag and
    // the page agree.
    try {
        SetEditState(true);
    } catch (const std::exception& e) {
        SetEditState(false);
        RaiseChainedErrorRes(e, 1, 2140);
    }
}

// The first refresh shows the new flag even if ApplyEditMode throws; the second takes in what the
// editors changed by switching.
void TObjectEditorController::SetEditState(bool editing)
{
    FInEditMode = editing;
    Changed();
    ApplyEditMode();
    Changed();
}

// Passes the flag to each editor that exists, so it can be called for any page. On the
// data-sequence page the grid stays locked unless the page reports a single editable sequence.
void TObjectEditorController::ApplyEditMode()
{
    if (FEditNote)
        FEditNote->SetEditMode(FInEditMode && !ActiveTableReadOnly(), FInEditMode && FUI->WindowActive());
    if (ClassPanelShown)
        FUI->ClassPanelEditMode(FInEditMode && !ActiveTableReadOnly());
    if (FGrid)
        FGrid->SetDataEdit(FInEditMode && !ActiveTableReadOnly() &&
                           (GBActEditor != SNDEditor || FDataSeqPage->IsSingleEditableSequence()));
    if (FFullText)
        FFullText->SetEditMode(FInEditMode && !ActiveTableReadOnly());
    FUI->MapPreviewInput(FInEditMode);
}

// Leaves edit mode with a save. Invalid input keeps editing on, and SetEditState(true) also puts a
// released edit button back. If the user declines to save, the object is read again from the
// database, which throws the edits away. If the save throws, editing continues with the edits
// still in memory. The rows of a query are posted during the check, so there only the flag
// changes.
void TObjectEditorController::Action_EditEnd(bool /*buttonUpEvent*/)
{
    if (ProgramBusy() || !HasActiveEditor())
        return;
    if (!CanChangeNode(true)) {
        SetEditState(true);
        return;
    }
    if (ValidVAVClass == validgc_SingleObject) {
        bool declined = false;
        try {
            const bool saved = SaveAndReload(true, true);
            declined = !saved;
        } catch (...) {
            if (FBorlexObject)
                SetEditState(true);
            throw;
        }
        // Edit mode ends before a possible reload, so that the page built by ReloadObject opens
        // for viewing.
        SetEditState(false);
        if (declined)
            ReloadObject();
        return;
    }
    SetEditState(false);
}

void TObjectEditorController::SaveBaseEditChanges()
{
    if (!FInEditMode || !HasActiveEditor() || !CheckBeforeCommand())
        return;
    // Saves without asking and stays in edit mode: the rebuilt page takes its edit state from
    // FInEditMode, which is not changed here.
    CommitEdits(false);
}

// Changes can sit in three places: typed in the mask, in a grid row still being edited, or already
// posted to the tables. Text in the layer text editor is not seen until it is posted, which
// CancelEditing allows for.
bool TObjectEditorController::IsModified()
{
    if (!FBorlexObject)
        return false;
    if (FEditNote && FEditNote->State_EditModified())
        return true;
    if (FGrid && FGrid->IsEditingOrInserting())
        return true;
    return FBorlexObject->TABLES_CalculateUpdated();
}

// Drops the edits after a question that defaults to No and reads the object again. A query has no
// object, so there only the grid's open row is cancelled and edit mode ends.
void TObjectEditorController::CancelEditing()
{
    if (ProgramBusy() || !HasActiveEditor())
        return;
    if (FNode.JustCreated && FNode.Kind == TObjectEditorNode::nk_Object) {
        // Deleting a just created object goes through its query node, which the window does.
        if (MessageDialogRes(2295, 2016, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
    } else {
        // What is typed stays until the user agrees to lose it: "No" keeps editing with it.
        bool modified = IsModified();
        // The text editor has no test of its own in IsModified. Its content is therefore posted to
        // the object in memory and the question is asked again; the reload below undoes the
        // posting if the user agrees.
        if (!modified && !FEditNote && !FGrid) {
            UpdateObjFromMethod();
            modified = IsModified();
        }
        if (modified && MessageDialogRes(2137, 2016, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        if (FEditNote)
            FEditNote->CancelDataEdit();
        if (FGrid)
            FGrid->CancelDataEdit(false);
    }
    // The edits that could not be saved are gone, so the failure must not be remembered:
    // ConfirmSave would otherwise open the next save with its abort or retry question.
    if (FNode.Database)
        FNode.Database->LastSaveObjectFailed = false;
    SetEditState(false);
    ReloadObject();
}

// Input counts as faulty only while editing, and only in what the active page can change; a locked
// table or viewing gives false. This shows no message itself: CanChangeNode does that in the same
// priority for the mask editor.
bool TObjectEditorController::HasInputErrors()
{
    if (!FInEditMode)
        return false;
    if (ValidVAVClass == validgc_ObjectQuery)
        return FGrid && FGrid->FocusedCellInvalid(0);
    if (ValidVAVClass != validgc_SingleObject || !FBorlexObject || ActiveTableReadOnly())
        return false;
    if (ClassPanelShown && !FUI->ClassPanelValid(false))
        return true;
    if (FFullText && FFullText->HasSyntaxMsg())
        return true;
    if (FEditNote && FEditNote->HasSyntaxMsg())
        return true;
    // The grid's focused cell: an open editor's value is committed with its check.
    return FGrid && FGrid->FocusedCellInvalid(0);
}

// Gate before anything that leaves the page or works on its data. It does more than test: it can
// end the default-data mode, post input and ask about the last layer depth. False means that the
// user has to stay; showMessage false suppresses the error display and the editor warnings.
bool TObjectEditorController::CanChangeNode(bool showMessage)
{
    // The session ends: the edits go unsaved, and nothing keeps the window open.
    if (BorlexProgramFlags().SessionEnding)
        return true;
    // The default values are finished first, so that the mask editor shows the object itself again
    // when the checks below run.
    if (FDefaultValuesBorlexObject)
        EndDefaultDataMode();
    if (HasInputErrors()) {
        if (showMessage) {
            FUI->BringToFront();
            if (FEditNote && FEditNote->HasSyntaxMsg())
                FEditNote->ShowErrorFieldAndMsg();
            else if (FFullText)
                FFullText->ShowErrorFieldAndMsg();
            else if (FGrid)
                FGrid->ShowInputError();
            else if (ClassPanelShown)
                FUI->ClassPanelValid(true);
        }
        return false;
    }
    // This question comes up regardless of showMessage, and answering No keeps the user on the
    // page.
    if (!ConfirmLastLayerDepth(true))
        return false;
    if (showMessage && FEditNote && FInEditMode)
        FEditNote->ShowEditorWarnings(true);
    return true;
}

// Returns true wherever the depth check does not apply: outside edit mode, on other pages, on
// version titles or with the check switched off. A query only posts its current row here. With ask
// false a wrong depth brings the window forward but does not block.
bool TObjectEditorController::ConfirmLastLayerDepth(bool ask)
{
    if (ValidVAVClass == validgc_ObjectQuery) {
        if (FGrid)
            FGrid->PostDataEdit();
        return true;
    }
    if (!FInEditMode || GBActEditor != SCHEditor || !FBorlexObject || ActiveTableReadOnly() ||
        IsLayerVersionTitle() || !BorlexConfigDatabase().CheckLastLayerDepth)
        return true;
    // The check reads the layer table, so a depth just typed has to be posted before it.
    UpdateObjFromMethod();
    if (FBorlexObject->LAYERS_CheckLastDepth(ActiveLayerTable()))
        return true;
    FUI->BringToFront();
    if (!ask)
        return true;
    return MessageDialogResFmt(2818,
                               {TWVariant(Ext_FloatToStrFixed(FBorlexObject->GENDATA_GetEndDepth(), 2))},
                               1635, {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

bool TObjectEditorController::CheckBeforeCommand()
{
    if (ProgramBusy())
        return false;
    return CanChangeNode(true);
}

// Carries typed values from the page into the object in memory; writing to the database is left to
// SaveObject. Outside edit mode, without a page or on a locked table it does nothing, so callers
// need no tests of their own. It has to run before ClearMethod, which discards the editors. The
// well and data-sequence pages post in their own way and return early.
void TObjectEditorController::UpdateObjFromMethod()
{
    // Each row of the query's grid is saved when it is posted.
    if (ValidVAVClass == validgc_ObjectQuery && FInEditMode && FGrid) {
        FGrid->PostDataEdit();
        return;
    }
    if (!FInEditMode || !HasActiveEditor() || !FBorlexObject || ActiveTableReadOnly())
        return;
    if (GBActEditor == ASBEditor) {
        FWellPage->PostPage();
        return;
    }
    if (GBActEditor == SNDEditor) {
        FDataSeqPage->PostSequence(true);
        return;
    }
    if (FEditNote)
        FEditNote->PostDataEdit();
    if (FFullText)
        FFullText->PostDataEdit();
    if (FGrid && GBActEditor == HNMEditor) {
        // The grid of the pumping-test page goes through its own method, so it is kept apart from
        // the plain posting below.
        PostPumpingTestSteps();
    } else if (FGrid) {
        FGrid->PostDataEdit();
        // The investigation ids of new and changed samples are checked against the object's.
        if (GBActEditor == SEDEditor && FPageGrid.Table())
            FBorlexObject->SAMPLES_CheckInvIds(FPageGrid.Table()->Descriptor());
    }
}

// True means write now. A failure of the previous save brings the abort or retry question even
// when ask is false or automatic saving is on; aborting forgets the failure, so the next save asks
// normally again. Otherwise ask false and AutoSave both save without a question.
bool TObjectEditorController::ConfirmSave(bool ask)
{
    // Nobody is there to confirm: what was not saved stays unsaved.
    if (BorlexProgramFlags().SessionEnding)
        return false;
    TWClass_Database* database = FNode.Database;
    if (database && database->LastSaveObjectFailed) {
        const int answer = MessageDialogRes(2119, 2016, {mbAbort, mbRetry}, mbRetry, mtWarning);
        if (answer == mrAbort) {
            database->LastSaveObjectFailed = false;
            return false;
        }
        return true;
    }
    if (!ask || BorlexConfigDatabase().AutoSave)
        return true;
    // Types without a short name are named by their long name.
    QString name = FBorlexObject->GENDATA_GetShortName();
    if (name.isEmpty())
        name = FBorlexObject->GENDATA_GetLongName();
    return MessageDialogResFmt(2120, {name}, 2016, {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes;
}

// False means that there is no object or that the user declined; an object without changes returns
// true without a question. Callers depend on this difference, since Action_EditEnd answers false
// by reloading from the database. Failures leave by exception.
bool TObjectEditorController::SaveObject(bool ask)
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return false;
    // These calculations come before the test for changes, so that values they alter are counted
    // and saved with the rest.
    object->TABLES_SpecialCalcBeforeSave(ValidVAVClass == validgc_ObjectQuery ? 16 : 8);
    if (!object->TABLES_CalculateUpdated())
        return true;
    bool saved = false;
    if (ConfirmSave(ask)) {
        CheckDatabaseFile();
        TObjectDatabaseAccess access(*FNode.PJODatabase, FNode.Database);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_History);
        saved = true;
    }
    object->RUNTIME_SpecialInitsBeforeEdit();
    if (ValidVAVClass == validgc_SingleObject && FNode.ObjectNameChanged)
        FNode.ObjectNameChanged(*object);
    // Reached once a changed object has been through the question, whatever the answer. An
    // unchanged new object has returned further up and keeps its flag, so cancelling it still
    // brings the question for new objects.
    if (FNode.JustCreated) {
        FNode.JustCreated = false;
        if (FNode.ClearJustCreated)
            FNode.ClearJustCreated();
    }
    if (saved)
        FUI->ObjectDataSaved();
    object->RUNTIME_SpecialWarningAfterEditAfterSave();
    return saved;
}

void TObjectEditorController::CheckDatabaseFile() const
{
    // A database file removed while it is open still takes writes, which then vanish with it: the
    // save is refused as the opening of the missing file would be, and the edits stay.
    TPJO_Database* database = FNode.PJODatabase;
    if (!database || database->ProviderType() != TSQLDialect::SQLite)
        return;
    const QString file = database->DesktopDBFileName();
    if (file.isEmpty() || file == u":memory:"_s || QFileInfo::exists(file))
        return;
    // Marking the save as failed makes ConfirmSave offer abort or retry the next time. Databases
    // other than SQLite, an empty file name and an in-memory database have no file to look for and
    // returned before this.
    EBorlexError missing = EBorlexError::CreateResFmt(3692, {file});
    if (FNode.Database)
        FNode.Database->LastSaveObjectFailed = true;
    throw missing;
}

// Lets go of everything without saving or asking. The query mode comes first because it holds the
// address of FNode, which is emptied below. The suspension of required entries is lifted as well,
// since the default-data mode may have been on.
void TObjectEditorController::ForgetNode()
{
    // The node and its database are going: nothing of them is touched any more.
    FQueryMode->Forget();
    FDefaultValuesBorlexObject.reset();
    SetRequiredEntrySuspended(false);
    ClearMethod();
    FBorlexObject.reset();
    FInEditMode = false;
    FProject = nullptr;
    FNode = TObjectEditorNode();
    ValidVAVClass = validgc_NoValidClass;
    Changed();
}

// Posts, clears the page, saves, loads the object anew and builds the page again, in that order.
// The record number is read after the posting and before the page goes. The result is that of
// SaveObject; after a refusal the page is rebuilt from the unsaved object, and leaving that state
// is up to the caller.
bool TObjectEditorController::SaveAndReload(bool ask, bool reload)
{
    if (!FInEditMode || !HasActiveEditor())
        return false;
    UpdateObjFromMethod();
    const int32_t recordIndex = FEditNote ? FEditNote->CurrentRecordIndex() : 1;
    ClearMethod();
    bool saved = false;
    try {
        saved = SaveObject(ask);
        if (saved && reload) {
            // The old object is replaced only when the new one has been loaded completely. If
            // loading fails, the old one is still there and the handler below can build a page
            // from it.
            LoadNodeObject();
            FBorlexObject->RUNTIME_SpecialInitsBeforeEdit();
        }
    } catch (...) {
        // The edits stay in memory and on the page.
        if (FBorlexObject)
            BuildEditorPage();
        Changed();
        throw;
    }
    BuildEditorPage();
    // Returns to the record shown before if it still exists. Record 3 is restored when three or
    // more records came back; with two, the new page stays on the record it opened with.
    if (FEditNote && recordIndex > 1 && recordIndex <= FEditNote->RecordCount())
        FEditNote->SetCurrentRecordIndex(recordIndex);
    Changed();
    return saved;
}

// True means that the caller may go on, not that something was written: without edit mode, or for
// a query whose rows are saved as they are posted, there is nothing to do. With ask false a
// completed call gives true, because a failure arrives as an exception; false is left for a
// declined question.
bool TObjectEditorController::CommitEdits(bool ask)
{
    if (!FInEditMode || !HasActiveEditor())
        return true;
    if (ValidVAVClass == validgc_ObjectQuery)
        return true;
    const bool saved = SaveAndReload(ask, true);
    return saved || !ask;
}

// Saves on leaving the node and therefore builds no page afterwards. For a single object the input
// must have been posted before the call, because ClearMethod removes the editors without doing so.
void TObjectEditorController::SaveObjChanges()
{
    if (ValidVAVClass == validgc_ObjectQuery) {
        UpdateObjFromMethod();
        return;
    }
    if (!FInEditMode || !FBorlexObject || !FProject)
        return;
    ClearMethod();
    SaveObject(true);
}

// The default-data mode is ended before the page goes, since that step posts from the mask editor
// and stores the values.
void TObjectEditorController::RemoveObjFromMethod()
{
    if (FDefaultValuesBorlexObject)
        EndDefaultDataMode();
    ClearMethod();
    FQueryMode->Clear();
    FBorlexObject.reset();
    Changed();
}

// Throws away the object in memory with any unsaved edits. The page goes first because its editors
// work on that object. If loading fails, no object is left and LoadNodeObject has set the label.
void TObjectEditorController::ReloadObject()
{
    if (!FBorlexObject || !FProject)
        return;
    ClearMethod();
    FBorlexObject.reset();
    LoadNodeObject();
    FBorlexObject->RUNTIME_SpecialInitsBeforeEdit();
    BuildEditorPage();
}

// Returns whether a mask was chosen; changed tells whether the page has to be rebuilt.
// InSelectNewMask marks the editor for the duration of the choice and is cleared on both ways out.
// FEditNote is tested each time because pages without a mask editor come here too.
bool TObjectEditorController::SelectNewMask(const QString& table, TBorlexMaskType maskType, bool forceDialog,
                                            bool& changed)
{
    TWClass_InputMaskRegistration* registration = Registration();
    changed = false;
    if (!registration)
        return false;
    const QString previous = registration->LastUsedMasks[maskType];
    if (FEditNote)
        FEditNote->InSelectNewMask = true;
    bool chosen = false;
    try {
        chosen = registration->SelectNewBorlexEditMask(table, maskType, forceDialog, changed);
    } catch (...) {
        if (FEditNote)
            FEditNote->InSelectNewMask = false;
        throw;
    }
    if (FEditNote)
        FEditNote->InSelectNewMask = false;
    // Comparing the remembered mask before and after catches a change that the registration did
    // not report itself.
    changed = changed || !Ext_SameTextAZ(previous, registration->LastUsedMasks[maskType]);
    return chosen;
}

// The layer, well and pumping-test pages have their own commands. For the general data the input
// is posted first, and the page is rebuilt only if the mask really changed, so choosing the same
// one again leaves the editor as it is.
void TObjectEditorController::SelectInputMaskCommand()
{
    if (GBActEditor == SCHEditor) {
        SelectLayerMaskCommand();
        return;
    }
    if (GBActEditor == ASBEditor) {
        FWellPage->SelectMaskCommand();
        return;
    }
    if (GBActEditor == HNMEditor) {
        SelectPumpingTestMask();
        return;
    }
    if (ProgramBusy() || !CheckBeforeCommand() || GBActEditor != TITEditor || !FBorlexObject)
        return;
    if (FInEditMode && FEditNote)
        FEditNote->PostDataEdit();
    bool changed = false;
    if (!SelectNewMask(FBorlexObject->ObjectDescriptor(), gmaskt_GeneralData, false, changed) || !changed)
        return;
    ClearMethod();
    // While this is set, BuildGeneralDataPage does not ask the object for its own mask, so the one
    // just chosen opens. It is reset on both ways out; otherwise later objects would skip their
    // own masks.
    FFromSelectMask = true;
    try {
        BuildEditorPage();
    } catch (...) {
        FFromSelectMask = false;
        throw;
    }
    FFromSelectMask = false;
}

void TObjectEditorController::ChooseInputLanguage()
{
    if (ProgramBusy() || !CheckBeforeCommand())
        return;
    if (FInEditMode && FEditNote)
        FEditNote->PostDataEdit();
    // The category is read before and after the dialog, and only a difference rebuilds the page.
    // On a query without an open object both stay empty, so there a new language only refreshes
    // the texts.
    QString category;
    QString categoryName;
    OnGetInputCategory(category, categoryName);
    const QString objectType = FBorlexObject ? FBorlexObject->ObjectDescriptor() : FNode.ObjectTypeDesc;
    if (!FUI->ChooseInputLanguage(objectType))
        return;
    QString chosen;
    OnGetInputCategory(chosen, categoryName);
    // Another category offers other masks: the page is built anew.
    if (chosen != category) {
        RefreshEditor();
        return;
    }
    LanguageChanged();
    if (FEditNote)
        FEditNote->SpellCheckChanged();
}

void TObjectEditorController::RefreshEditor()
{
    ClearMethod();
    // The copy is needed: PrepareNode takes the node by reference and empties FNode before reading
    // it, so passing FNode itself would bind an empty node. FStartFromQuery is set only after that
    // succeeded and makes a query load its objects without asking.
    const TObjectEditorNode node = FNode;
    if (PrepareNode(node)) {
        FStartFromQuery = true;
        ShowNodeData();
    }
    Changed();
}

// Results of calculations are taken over only outside edit mode, because the refresh reads the
// object anew and would drop the edits. The measurement modules change only locks, so the open
// object gets these marked and its page stays.
void TObjectEditorController::HandleObjDataChange(int32_t senderType)
{
    if (!FProject || !FBorlexObject)
        return;
    // The layer calculations changed the object's data: it is shown anew.
    if (senderType == CWT_CalcSyn && !FInEditMode) {
        RefreshEditor();
        return;
    }
    if (senderType == CWT_MESEditor || senderType == CWT_ADCManager ||
        senderType == CWT_ImportMeasurementData) {
        TObjectDatabaseAccess access(*FNode.PJODatabase, FNode.Database);
        access.OBJECT_MarkLockedINV(*FBorlexObject, lim_OnRuntime);
    }
}

// Only the text of a label is kept and not its number, so a shown message cannot be fetched again;
// text 2576 takes its place.
void TObjectEditorController::LanguageChanged()
{
    if (!FLabelMessage.isEmpty())
        ShowLabel(LocalizedString(2576));
    if (FEditNote)
        FEditNote->LanguageChanged();
    Changed();
}

// ---- Default general data -------------------------------------------------------------------------

void TObjectEditorController::ShowDefaultsOrObject()
{
    // One mask editor serves both: it is pointed at the default values while they exist and at the
    // object otherwise. Callers therefore set or reset FDefaultValuesBorlexObject before this
    // call. Record 1 is selected because the other object may have fewer records.
    if (!FEditNote)
        return;
    FEditNote->SetCurrentRecordIndex(1);
    FEditNote->BorlexObject =
        FDefaultValuesBorlexObject ? FDefaultValuesBorlexObject.get() : FBorlexObject.get();
    FEditNote->ShowData(false);
    FEditNote->SetEditMode(FInEditMode, false);
}

// Stores the default values and returns the editor to the object. The input is posted before
// saving, and the question whether the open object takes over the defaults has No as its default.
// The mode ends on failure as well: the values are dropped, required entries apply again and the
// error follows last, when the page is consistent.
void TObjectEditorController::EndDefaultDataMode()
{
    if (!FDefaultValuesBorlexObject)
        return;
    if (FEditNote)
        FEditNote->PostDataEdit();
    try {
        TObjectDatabaseAccess access(*FNode.PJODatabase, FNode.Database);
        access.LOCDEF_SetDefaults(FNode.ProjectID, *FDefaultValuesBorlexObject, true);
        if (MessageDialogRes(2680, 2210, {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes && FBorlexObject)
            FBorlexObject->GENDATA_SetDefaults(*FNode.PJODatabase->DatabaseOTD());
    } catch (const std::exception& e) {
        FDefaultValuesBorlexObject.reset();
        SetRequiredEntrySuspended(false);
        ShowDefaultsOrObject();
        Changed();
        RaiseChainedErrorRes(e, 1, 2209);
    }
    FDefaultValuesBorlexObject.reset();
    SetRequiredEntrySuspended(false);
    ShowDefaultsOrObject();
    Changed();
}

void TObjectEditorController::ToggleDefaultGeneralData()
{
    if (FDefaultValuesBorlexObject) {
        EndDefaultDataMode();
        return;
    }
    if (!FBorlexObject || !FNode.PJODatabase)
        return;
    // The editor is about to show another object, so what was typed for the current one is posted
    // while the editor still belongs to it.
    if (FEditNote)
        FEditNote->PostDataEdit();
    auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        TObjectDatabaseAccess access(*FNode.PJODatabase, FNode.Database);
        access.LOCDEF_LoadDefaults(FNode.ProjectID, FBorlexObject->ObjectDescriptor(), *defaults);
        // A project without stored defaults delivers no main record. The head records are then
        // created, so that the mask has something to edit.
        if (!defaults->GENDATA_FindRecord(defaults->GENDATA_MainTableDescriptor()))
            defaults->GENDATA_PrepareAllHeadRecords();
    } catch (const std::exception& e) {
        defaults.reset();
        ShowDefaultsOrObject();
        Changed();
        RaiseChainedErrorRes(e, 1, 2087);
    }
    FDefaultValuesBorlexObject = std::move(defaults);
    ShowDefaultsOrObject();
    // Default values may leave required fields empty, so the compulsion is lifted while they are
    // shown. EndDefaultDataMode and ForgetNode restore it.
    SetRequiredEntrySuspended(true);
    Changed();
}

// ---- The map and the location program ---------------------------------------------------------------

void TObjectEditorController::OnCoordinateChanged(int32_t epsgCode, double y, double x)
{
    // The arguments come as code, y, x, while the callback of the map panel passes x, y, code, so
    // whoever connects the two has to reorder them. The values go into the fields of the mask like
    // typed input and reach the object when the mask is posted.
    if (!FEditNote || !FInEditMode || !FBorlexObject)
        return;
    TWClass_TableStructure* structure = FEditNote->CurrentTableStructure();
    TWClass_FieldDef* xField = structure ? structure->FieldDefs()->FindFieldDef(u"XCOORD"_s) : nullptr;
    TWClass_FieldDef* yField = structure ? structure->FieldDefs()->FindFieldDef(u"YCOORD"_s) : nullptr;
    if (!xField || !yField)
        return;
    // The decimals of the input fields of the primary mask, else those the field shows.
    const auto decimals = [this](const TWClass_FieldDef& field, const QString& name) {
        TWClass_InputMaskRegistration* registration = Registration();
        // Three steps: the decimals of the primary mask, then those the field displays, then 2. If
        // both sources give 0, an x of 3456789.126 is written as XCOORD=3456789.13.
        int32_t result = registration
                             ? registration->PrimaryMaskFieldDecimals(FBorlexObject->ObjectDescriptor(), name)
                             : 0;
        if (result <= 0)
            result = field.GetDisplayDecimals();
        return result <= 0 ? 2 : result;
    };
    FEditNote->UpdateFieldContents({u"XCOORD="_s + FormatCoordinate(x, decimals(*xField, u"XCOORD"_s)),
                                    u"YCOORD="_s + FormatCoordinate(y, decimals(*yField, u"YCOORD"_s)),
                                    u"EPSG="_s + QString::number(epsgCode)});
}

void TObjectEditorController::ZoridShowLocation()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    ZoridStart(config ? config->ZoridCommands().Values(u"ZoridShowLocation"_s) : QString());
}

void TObjectEditorController::ZoridStart(const QString& commandLine)
{
    if (commandLine.trimmed().isEmpty()) {
        MessageBoxRes(1794, 1793, mtInformation);
        return;
    }
    if (!FBorlexObject)
        return;
    // A line that cannot be split is refused before anything is saved or started.
    TZoridCall::SplitCommandLine(commandLine);
    // The program started below receives only the folder and the ids of project and object, so
    // edits have to be in the database before it runs. They are saved without a question.
    if (FInEditMode && !CommitEdits(false))
        return;
    TZoridCall::Start(commandLine, ProgramDataFolder(), FBorlexObject->ProjectID(),
                      FBorlexObject->ObjectID());
}

// ---- Buttons ----------------------------------------------------------------------------------------

int32_t TObjectEditorController::PageButtonOf(GBEditorType kind)
{
    // ExecuteToolButtonClick finds the page for a button by searching its list of kinds through
    // this mapping. A new page kind needs an entry here and there, and also in BuildEditorPage,
    // CheckActiveEditorFits and the two button queries.
    switch (kind) {
    case TITEditor:
        return TB_Stamm;
    case LNKEditor:
        return TB_Link;
    case HEXTEditor:
        return TB_HExt;
    case SCHEditor:
        return TB_SVZ;
    case SEDEditor:
        return TB_PBM;
    case ASBEditor:
        return TB_ASB;
    case SNDEditor:
        return TB_SND;
    case HNMEditor:
        return TB_HNM;
    case DMDEditor:
        return TB_DMD;
    default:
        return 0;
    }
}

// Decides whether a button is shown; GetControlStatus decides whether it can be used. The well and
// data-sequence buttons are recognised by the range of their tags, so a new tag numbered inside
// such a range goes to that page. An unlisted tag is visible here but disabled there.
bool TObjectEditorController::GetControlVisible(int32_t tag)
{
    if (tag >= TB_ASBStm && tag <= TB_ASBFUMT)
        return FWellPage->ControlVisible(tag);
    if ((tag >= BT_SND1 && tag <= BT_DSCalc) || tag == btn_SNDExport)
        return FDataSeqPage->ControlVisible(tag);
    const bool query = ValidVAVClass == validgc_ObjectQuery;
    const bool single = ValidVAVClass == validgc_SingleObject;
    const bool open = FBorlexObject != nullptr;
    const TWClass_ObjectTypeDefinitions* definitions =
        open ? FBorlexObject->ObjectTypeDefinitions() : nullptr;
    // Asked for by a few buttons only: the editor asks about every button after every change.
    const auto linked = [definitions] {
        const int32_t linkType = definitions ? definitions->ObjectLinkType() : 0;
        return linkType == 1 || linkType == 2;
    };
    const auto classGeneralData = [this, open] { return open && FBorlexObject->GENDATA_IsBorlexClass(); };
    switch (tag) {
    case TB_SVZ:
        if (query)
            return false;
        // If the object type has a table of type 18, its visibility alone decides: when it is
        // hidden, the button is hidden even if a visible table of type 2 exists. Without type 18
        // either kind of layer table will do.
        if (HasTable(18, false))
            return HasTable(18, true);
        return HasTable(2, true) || HasTable(19, true);
    case TB_Cut:
    case TB_Copy:
    case TB_Paste:
        return !ClassPanelShown;
    case TB_PBM:
        return HasTable(9, true);
    case TB_ASB:
        return definitions && definitions->HasWellDesignTables(true, FBorlexObject->ObjectDescriptor()) &&
               definitions->HasWellDesignTables(false, FBorlexObject->ObjectDescriptor());
    case TB_SND:
        return HasTable(10, true) && HasTable(11, true);
    case TB_Link:
        return linked();
    case TB_HExt:
        return HasTable(16, true);
    case TB_NewLoc:
    case TB_Docs:
        return single;
    case TB_HNM:
        return HasTable(22, true) && HasTable(23, true);
    case TB_DMD:
        return HasTable(37, true);
    case TB_JumpToObject:
        return query;
    case TB_HNMTIT:
    case TB_HNMSUB:
        return GBActEditor == HNMEditor;
    case TB_SelectInputMask:
        if (query)
            return true;
        if (GBActEditor == SCHEditor)
            return LayerPageKind() <= 1;
        if (GBActEditor == HNMEditor)
            return !FBorlexObject || (!Ext_SameTextAZ(FBorlexObject->ObjectDescriptor(), u"GOXTGWMB"_s) &&
                                      !Ext_SameTextAZ(FBorlexObject->ObjectDescriptor(), u"GOXTQUEL"_s));
        return (GBActEditor == TITEditor && !classGeneralData()) || GBActEditor == ASBEditor;
    case TB_SelectTable:
        return !query && (GBActEditor == SCHEditor || GBActEditor == HEXTEditor);
    case TB_FullTextEditor:
        return !query && FullTextPossible();
    case TB_PrevGraph:
        return !query && GBActEditor == SCHEditor;
    case TB_SVZTIT:
    case TB_SVZDAT:
        return !query && GBActEditor == SCHEditor && SchichtVersions && HasTable(18, true);
    case TB_SVZMain:
    case TB_SVZSub:
        return !query && GBActEditor == SCHEditor && LayerPageKind() == 1 && LayerTableHasComponents() &&
               !IsLayerVersionTitle();
    case TB_HOMPCopyLayers:
        return GBActEditor == SCHEditor && Ext_SameTextAZ(LayerTableDescriptor(), u"QERNLAB"_s);
    case TB_PrevDIN:
        return !query && GBActEditor == SCHEditor && !IsLayerVersionTitle() && definitions &&
               definitions->HasDIN4022PrintTableNames(FBorlexObject->ObjectDescriptor());
    case TB_SVQuery:
        return false;
    case TB_StammDef:
        return !query && GBActEditor == TITEditor && open && !classGeneralData();
    case TB_PrevMap:
        return GBActEditor == TITEditor;
    case TB_PrevDS:
    case TB_NextDS:
    case TB_TopDS:
    case TB_BottomDS:
        switch (GBActEditor) {
        case TITEditor:
            return GridShown;
        case SCHEditor:
            return true;
        case ASBEditor:
            // Type 3 offers no moves and type 8 only the single steps. The same two types rule out
            // inserting, deleting and copying further down, so the three places have to stay in
            // step.
            if (ASBActTabType == 3)
                return false;
            if (ASBActTabType == 8)
                return tag == TB_PrevDS || tag == TB_NextDS;
            return true;
        case LNKEditor:
        case HEXTEditor:
        case SEDEditor:
        case SNDEditor:
        case HNMEditor:
            return true;
        default:
            return false;
        }
    case TB_InsertLine:
    case TB_DeleteLine:
        switch (GBActEditor) {
        case TITEditor:
            return query;
        case ASBEditor:
            return ASBActTabType != 3 && ASBActTabType != 8;
        case DMDEditor:
        case NoEditor:
            return false;
        default:
            return true;
        }
    case TB_CopyLine:
        switch (GBActEditor) {
        case HEXTEditor:
        case SEDEditor:
        case SCHEditor:
            return true;
        case ASBEditor:
            return ASBActTabType != 3 && ASBActTabType != 8;
        case TITEditor:
            return query;
        default:
            return false;
        }
    default:
        return true;
    }
}

// Without a bound database all buttons are disabled, even those that are otherwise usable at any
// time, such as the help. The method only reads state, as it is asked for every button after each
// change.
bool TObjectEditorController::GetControlStatus(int32_t tag)
{
    if (!FNode.PJODatabase)
        return false;
    if (tag >= TB_ASBStm && tag <= TB_ASBFUMT)
        return FWellPage->ControlStatus(tag);
    if ((tag >= BT_SND1 && tag <= BT_DSCalc) || tag == btn_SNDExport)
        return FDataSeqPage->ControlStatus(tag);
    const bool hasEditor = HasActiveEditor();
    // The short names serve the table below: q is a query with its grid up, a an open object with
    // a page up, o an open object with or without a page, e edit mode, d the default-data mode.
    // While d holds, page buttons, save and undo are off, because the editor shows the default
    // values and not the object.
    const bool q = ValidVAVClass == validgc_ObjectQuery && hasEditor;
    const bool a = FBorlexObject != nullptr && hasEditor;
    const bool o = FBorlexObject != nullptr;
    const bool e = FInEditMode;
    const bool d = FDefaultValuesBorlexObject != nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = o ? FBorlexObject->ObjectTypeDefinitions() : nullptr;
    // Asked for by a few buttons only: the editor asks about every button after every change.
    const auto r = [this] { return ActiveTableReadOnly(); };
    const auto linked = [definitions] {
        const int32_t linkType = definitions ? definitions->ObjectLinkType() : 0;
        return linkType == 1 || linkType == 2;
    };
    const auto page = [&](GBEditorType kind, bool tables) { return o && tables && !d && KindIsPage(kind); };
    switch (tag) {
    case TB_Stamm:
        return ValidVAVClass != validgc_NoValidClass;
    case TB_SVZ:
        return page(SCHEditor, HasTable(2, false) || HasTable(19, false));
    case TB_Edit:
        // The query's grid of a read-only database or project is shown only, as one object is.
        return (q || (a && !r())) && !EditingRefused();
    case TB_Undo:
    case TB_Save:
        return (q && e) || (a && e && !d && !r());
    case TB_Cut:
    case TB_Copy:
    case TB_Paste:
        return (q && e) || (a && e && !r());
    case TB_PBM:
        return page(SEDEditor, HasTable(9, false));
    case TB_ASB:
        return page(ASBEditor, definitions && definitions->HasWellDesignTables(
                                                  false, FBorlexObject->ObjectDescriptor()));
    case TB_SND:
        return page(SNDEditor, HasTable(10, false) && HasTable(11, false));
    case TB_Link:
        return page(LNKEditor, linked());
    case TB_HExt:
        return page(HEXTEditor, HasTable(16, false));
    case TB_HNM:
        return page(HNMEditor, HasTable(22, false) && HasTable(23, false));
    case TB_DMD:
        return page(DMDEditor, HasTable(37, false));
    case TB_JumpToObject:
        return q && FQueryMode->QueryFocusedObject() != nullptr;
    case TB_HNMTIT:
    case TB_HNMSUB:
        return a && GBActEditor == HNMEditor;
    case TB_Layout:
    case TB_NewLoc:
    case TB_Docs:
    case TB_Export:
    case TB_PrevSEP3:
    case TB_SVQuery:
        // Their windows and pages come with the graphics, the new-object window, the document
        // manager and the table pages.
        return false;
    case TB_ShortCuts:
        return hasEditor;
    case TB_Help:
    case TB_InputLanguage:
        return true;
    case TB_SelectTable:
        return a && (GBActEditor == SCHEditor || GBActEditor == HEXTEditor);
    case TB_FullTextEditor:
        return a && GBActEditor == SCHEditor && !FFullText;
    case TB_PrevGraph:
        return a && GBActEditor == SCHEditor;
    case TB_SVZTIT:
    case TB_SVZDAT:
        return a && GBActEditor == SCHEditor && SchichtVersions;
    case TB_HOMPCopyLayers:
        return a && e && GBActEditor == SCHEditor && Ext_SameTextAZ(LayerTableDescriptor(), u"QERNLAB"_s);
    case TB_SVZMain:
    case TB_SVZSub:
        return a && GBActEditor == SCHEditor && FEditNote && LayerTableHasComponents() &&
               FEditNote->SubLayerEnabled();
    case TB_PrevDIN:
        return a && GBActEditor == SCHEditor && ActLayerID == -1 &&
               FBorlexObject->LAYERS_IsDINFormularTabDesc(LayerTableDescriptor());
    case TB_SelectInputMask:
        return q || (a && (GBActEditor == TITEditor || GBActEditor == SCHEditor ||
                           (GBActEditor == ASBEditor && FWellPage->IsWellMaskTab()) ||
                           (GBActEditor == HNMEditor && !PumpingTestSteps)));
    case TB_CheckSyntax:
        return q ? e : (a && e && !r());
    case TB_StammDef:
        return a && GBActEditor == TITEditor && e && !FBorlexObject->GENDATA_IsBorlexClass() && !r();
    case TB_PrevMap:
        return a;
    case TB_PrevDS:
    case TB_NextDS:
    case TB_TopDS:
    case TB_BottomDS:
        // Mask editor, grid and text editor are asked in the same order in which
        // ExecuteToolButtonClick sends the move, so that the answer concerns the editor that will
        // carry it out.
        if (FEditNote)
            return FEditNote->CanNavigate(NavigationOfButton(tag));
        if (FGrid)
            return FGrid->FocusedRecord() != nullptr;
        return FFullText != nullptr;
    case TB_InsertLine:
        if (FGrid)
            return e && !r() && FGrid->CanAddRecord(false);
        if (FFullText)
            return e && !r() && FFullText->State_CanAddRecord();
        return FEditNote && e && FEditNote->State_CanAddRecord();
    case TB_DeleteLine:
        if (FGrid)
            return e && !r() && FGrid->CanDeleteRecord();
        if (FFullText)
            return e && !r() && FFullText->CanEdit();
        return FEditNote && e && FEditNote->State_CanDeleteRecord();
    case TB_CopyLine:
        if (FGrid)
            return e && !r() && FGrid->FocusedRecord() && FGrid->CanAddRecord(false);
        return FEditNote && e && FEditNote->State_CanDuplicateRecord();
    default:
        return false;
    }
}

// Runs a button without testing whether it is visible or enabled; KeyDown does that itself before
// coming here. Only the edit, map and graphic buttons look at down. The refresh at the end also
// resets a toggled button whose command was refused.
void TObjectEditorController::ExecuteToolButtonClick(int32_t tag, bool down)
{
    if (ProgramBusy())
        return;
    switch (tag) {
    case TB_HNM:
        // A pumping-test page opens on the title data.
        if (GBActEditor != HNMEditor)
            PumpingTestSteps = false;
        [[fallthrough]];
    case TB_Stamm:
    case TB_SVZ:
    case TB_PBM:
    case TB_HExt:
    case TB_ASB:
    case TB_Link:
    case TB_DMD:
    case TB_SND:
        for (GBEditorType kind : {TITEditor, SCHEditor, SEDEditor, HEXTEditor, ASBEditor, LNKEditor,
                                  HNMEditor, DMDEditor, SNDEditor})
            if (PageButtonOf(kind) == tag)
                ActivateEditor(kind);
        break;
    case TB_HNMTIT:
    case TB_HNMSUB:
        SwitchPumpingTestView(tag == TB_HNMSUB);
        break;
    case TB_Edit:
        if (down)
            StartEditing();
        else
            Action_EditEnd(true);
        break;
    case TB_Undo:
        CancelEditing();
        break;
    case TB_Save:
        SaveBaseEditChanges();
        break;
    case TB_Cut:
    case TB_Copy:
    case TB_Paste: {
        const TClipBoardCommand command = tag == TB_Cut    ? clpcm_Cut
                                          : tag == TB_Copy ? clpcm_Copy
                                                           : clpcm_Paste;
        if (FEditNote)
            FEditNote->DoClipCmd(int(command));
        else if (FFullText)
            FFullText->DoClipCmd(command);
        else if (FGrid)
            FGrid->ClipboardCommand(command);
        break;
    }
    case TB_SelectTable:
        SelectTableCommand();
        break;
    case TB_FullTextEditor:
        SwitchToFullTextEditor();
        break;
    case TB_DeleteLine:
        DeleteRecordCommand();
        break;
    case TB_CopyLine:
        if (FGrid && FInEditMode)
            FGrid->DuplicateRecord();
        else if (GBActEditor == SCHEditor)
            DuplicateLayerCommand();
        break;
    case TB_PrevDIN:
        Din4022PreviewCommand();
        break;
    case TB_SVZMain:
    case TB_SVZSub:
        SwitchLayerComponents(tag == TB_SVZSub);
        break;
    case TB_HOMPCopyLayers:
        CopyFieldLayersCommand();
        break;
    case TB_SVZTIT:
    case TB_SVZDAT:
        SwitchLayerVersionView(tag == TB_SVZTIT);
        break;
    case TB_StammDef:
        ToggleDefaultGeneralData();
        break;
    case TB_SelectInputMask:
        SelectInputMaskCommand();
        break;
    case TB_ASBStm:
    case TB_ASBBl:
    case TB_ASBSp:
    case TB_ASBVf:
    case TB_ASBRo:
    case TB_ASBFi:
    case TB_ASBSe:
        if (GBActEditor == ASBEditor)
            FWellPage->SwitchWellTable(TWellPageController::TableTypeOfTag(tag));
        break;
    case TB_ASBGet:
        if (GBActEditor == ASBEditor)
            FWellPage->TakeOverWellConstruction();
        break;
    case TB_ASBFUMT:
        if (GBActEditor == ASBEditor)
            FWellPage->OpenAgencyWellForm();
        break;
    case TB_InputLanguage:
        ChooseInputLanguage();
        break;
    case BT_SND1:
        FDataSeqPage->NewSequenceCommand();
        break;
    case BT_SND2:
        FDataSeqPage->RenameSequenceCommand();
        break;
    case BT_SND4:
        FDataSeqPage->ImportSequenceCommand();
        break;
    case BT_SND3:
        FDataSeqPage->RemoveSequenceCommand();
        break;
    case btn_SNDExport:
        FDataSeqPage->ExportSequencesCsv();
        break;
    case BT_DSCalc:
        FDataSeqPage->CalculateSequences();
        break;
    case BT_StmSond:
        FDataSeqPage->EditSequenceMasterData();
        break;
    case TB_CheckSyntax:
        if (!FInEditMode || ActiveTableReadOnly())
            break;
        // On the layer page the check covers all layers of the table, elsewhere only what the
        // editor shows.
        if (FEditNote && GBActEditor == SCHEditor)
            CheckLayerDescription();
        else if (FEditNote)
            FEditNote->CheckSyntax(true);
        else if (FFullText)
            FFullText->CheckSyntax(true);
        break;
    case TB_PrevDS:
    case TB_NextDS:
    case TB_TopDS:
    case TB_BottomDS: {
        const TEditorNavigation navigation = NavigationOfButton(tag);
        if (FEditNote)
            FEditNote->Navigate(navigation);
        else if (FGrid)
            FGrid->GoTo(int(navigation));
        else if (FFullText)
            FFullText->Navigate(navigation);
        break;
    }
    case TB_InsertLine:
        if (FEditNote)
            FEditNote->InsertRecord();
        else if (FGrid && FInEditMode)
            FGrid->InsertRecord();
        else if (FFullText && FInEditMode)
            FFullText->InsertRecord();
        break;
    case TB_PrevMap:
        SetPrevMapDown(down);
        break;
    case TB_PrevGraph:
        SetPrevGraphDown(down);
        break;
    case TB_JumpToObject:
        if (ValidVAVClass == validgc_ObjectQuery && CheckBeforeCommand())
            FQueryMode->JumpToObject();
        break;
    case TB_ShortCuts:
        MessageBoxTextAt(ShortcutHelpText(), LocalizedString(2947), mtInformation, -1, -1);
        break;
    default:
        break;
    }
    Changed();
}

// ---- Keys -------------------------------------------------------------------------------------------

bool TObjectEditorController::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // True means that the key is used up. A recognised key counts as used even when its button is
    // hidden or disabled, so F5 on a layer page does not travel on to the input field. While the
    // program is busy keys are passed on untouched.
    if (ProgramBusy())
        return false;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Gives keys the same conditions as the buttons, since ExecuteToolButtonClick does not test
    // them.
    const auto run = [this](int32_t tag) {
        if (GetControlVisible(tag) && GetControlStatus(tag))
            ExecuteToolButtonClick(tag);
    };
    if (GBActEditor == SCHEditor && key == Qt::Key_F5 && !ctrl && !shift && !alt) {
        run(TB_PrevDIN);
        return true;
    }
    if (ClassPanelShown && FInEditMode && key == Qt::Key_F3) {
        run(TB_CheckSyntax);
        return true;
    }
    // Layer and 1:n pages insert and delete lines by key; only the layer page copies one.
    if ((GBActEditor == SCHEditor || GBActEditor == HNMEditor) && FEditNote) {
        // Insert acts only without Ctrl and Shift, which leaves the usual clipboard combinations
        // with that key to the input field. Deleting needs Ctrl, because Delete alone removes
        // text.
        if (key == Qt::Key_Insert && !ctrl && !shift) {
            run(TB_InsertLine);
            return true;
        }
        if (key == Qt::Key_Delete && ctrl) {
            run(TB_DeleteLine);
            return true;
        }
        if (GBActEditor == SCHEditor && key == Qt::Key_D && ctrl && !alt) {
            run(TB_CopyLine);
            return true;
        }
    }
    // Ctrl+1 to Ctrl+9 choose the casing category.
    if (GBActEditor == ASBEditor && ctrl && key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Turns the digit into an index from 0: Ctrl+1 gives 0 and Ctrl+9 gives 8.
        FWellPage->SetTourTab(key - Qt::Key_1);
        return true;
    }
    if ((GBActEditor == SCHEditor || GBActEditor == ASBEditor || GBActEditor == HNMEditor) && FEditNote &&
        ctrl) {
        const int32_t tag = key == Qt::Key_PageUp     ? TB_PrevDS
                            : key == Qt::Key_PageDown ? TB_NextDS
                            : key == Qt::Key_End      ? TB_BottomDS
                            : key == Qt::Key_Home     ? TB_TopDS
                                                      : 0;
        if (tag) {
            run(tag);
            return true;
        }
    }
    return false;
}

QString TObjectEditorController::LongHelpKeyText(int32_t virtualKey)
{
    // Accepts the virtual-key codes of F1 to F12: 112 gives F1 and 123 gives F12, each after the
    // text for the Ctrl key. Any other code gives an empty text, and the help list then leaves out
    // the line.
    if (virtualKey < 112 || virtualKey > 123)
        return QString();
    return LocalizedString(2936) + u'F' + QString::number(virtualKey - 111);
}

// Lists the keys for the page as it is now. Lines tied to a button appear only while that button
// is visible, even if it is disabled at the moment. Without a configuration the help key defaults
// to 112, that is F1.
QString TObjectEditorController::ShortcutHelpText()
{
    const QString ctrl = LocalizedString(2936);
    QString text;
    const auto hintLine = [&](int32_t tag, const QString& key, uint16_t hint) {
        if (GetControlVisible(tag))
            text += ShortcutLine(key, LocalizedString(hint));
    };
    if (FEditNote) {
        text += ShortcutLine(LocalizedString(2932), LocalizedString(2934));
        text += ShortcutLine(LocalizedString(2933), LocalizedString(2935));
        hintLine(TB_NextDS, ctrl + LocalizedString(2932), 5621);
        hintLine(TB_PrevDS, ctrl + LocalizedString(2933), 5622);
        hintLine(TB_BottomDS, ctrl + LocalizedString(2941), 5156);
        hintLine(TB_TopDS, ctrl + LocalizedString(2940), 5155);
    }
    if (GridShown) {
        hintLine(TB_NextDS, LocalizedString(2944), 5621);
        hintLine(TB_PrevDS, LocalizedString(2945), 5622);
        text += ShortcutLine(LocalizedString(2932), LocalizedString(2942));
        text += ShortcutLine(LocalizedString(2933), LocalizedString(2943));
        hintLine(TB_BottomDS, ctrl + LocalizedString(2941), 5156);
        hintLine(TB_TopDS, ctrl + LocalizedString(2940), 5155);
    }
    hintLine(TB_InsertLine, LocalizedString(2937), 5157);
    hintLine(TB_DeleteLine, ctrl + LocalizedString(2938), 5623);
    hintLine(TB_CopyLine, ctrl + u"D"_s, 2668);
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString helpKey = LongHelpKeyText(config ? config->ConfigSystem()->LongHelpShortCut() : 112);
    if (!helpKey.isEmpty())
        text += ShortcutLine(helpKey, LocalizedString(2939));
    text += ShortcutLine(u"F2"_s, LocalizedString(1747) + u" / "_s + LocalizedString(3693));
    text += ShortcutLine(u"F3"_s, LocalizedString(2187));
    hintLine(TB_PrevGraph, u"F4"_s, 2657);
    hintLine(TB_PrevDIN, u"F5"_s, 2658);
    hintLine(TB_PrevSEP3, u"F6"_s, 4048);
    hintLine(TB_SVQuery, u"F7"_s, 2789);
    return text;
}

// ---- Texts ------------------------------------------------------------------------------------------

QString TObjectEditorController::EditButtonHint() const
{
    // A disabled edit button says why.
    if (!FInEditMode && HasActiveEditor() && EditingRefused())
        return LocalizedString(2138) + u" ("_s + LocalizedString(2612) + u')';
    if (!FInEditMode)
        return LocalizedString(2138);
    return LocalizedString(FDefaultValuesBorlexObject ? 2446 : 2445);
}

// Puts together the long name, the read-only note, the project with its id and, for a general data
// mask, the name of the object type or of the default-data mode. Without an object or page the
// text is empty; a query has its own caption. An object without a loaded project simply lacks that
// part.
QString TObjectEditorController::CaptionText()
{
    if (ValidVAVClass == validgc_ObjectQuery)
        return FQueryMode->CaptionText();
    TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object || !HasActiveEditor())
        return QString();
    QString objectText = u"  "_s + object->GENDATA_GetLongName();
    if (IsObjectReadOnly()) {
        objectText += u"  ("_s + LocalizedString(2612);
        if (object->UnitsConverted)
            objectText += u" - "_s + LocalizedString(2836);
        objectText += u')';
    }
    if (FProject)
        objectText += u"     ("_s + FProject->ProjectName() + u" - "_s + FNode.ProjectID + u')';
    QString caption;
    if (FEditNote && GBActEditor == TITEditor)
        caption = FDefaultValuesBorlexObject ? LocalizedString(2210) : object->ObjectTypeNameIPLocalized();
    return objectText + u"    "_s + caption;
}

QString TObjectEditorController::StatusText(int panel) const
{
    if (panel == 1 && FEditNote)
        return FEditNote->GetShortHelp();
    return QString();
}

// The one way in which the controller reports a change of state. The window may ask for all
// buttons in response, so the methods that answer it must not call this themselves.
void TObjectEditorController::Changed()
{
    FUI->ControlsChanged();
}
