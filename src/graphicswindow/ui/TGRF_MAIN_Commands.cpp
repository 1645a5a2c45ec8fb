/*
 * Builds the window's command menus, keeps menu entries and tool buttons in step with the active
 * page, and carries out edit, export, option, palette and tool commands. Commands that work on a
 * drawing start from ActSurface(), take the graphic from its model and return quietly when there
 * is none. HandleCommandKey turns keys into command numbers for ExecuteCommand or acts on the
 * surface directly. The tool methods change the checked button and the surface's tool together.
 * BuildCommandMenus must run before FinishCommandMenus, which finds the sub-menus by object name
 * and moves them.
 */
#include "graphicswindow/ui/TGRF_MAIN.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/editing/TExcelTarget.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_AttrStruct.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Preferences.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Snap.h"
#include "graphicswindow/ui/palette/TRU_Palette.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TEIO_SaveName.h"
#include "objects/TW_ObjectTypeDescription.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace TGRFMainCommandsDetail {

using C = TGRF_EditCommands;

// TogglePalette writes its visibility flag under this key and section, and PalettePosition reads
// the stored position from the same place.
const QString PaletteWindowKey = u"ChildWindows\\GRFMAIN"_s;
const QString PaletteSection = u"UserPalOpt"_s;

constexpr uint16_t TextArrangeMenu = 10712;
constexpr uint16_t TextOptionsMenu = 10713;
constexpr uint16_t TextExtrasMenu = 10714;
constexpr uint16_t TextExportMenu = 1680;
constexpr uint16_t TextImportMenu = 1688;
constexpr uint16_t TextUndo = 1667;
constexpr uint16_t TextCopy = 1669;
constexpr uint16_t TextCopyImage = 4674;
constexpr uint16_t TextPaste = 1670;
constexpr uint16_t TextPasteImage = 4675;
constexpr uint16_t TextBoreholeLog = 1064;
constexpr uint16_t TextBoreholeTable = 1081;
constexpr uint16_t TextExcelFilter = 8844;

// The save dialog's filter and folder key of each export type.
struct TExportFilter
{
    // Filter is the number of a localized text, resolved only when the save dialog is filled.
    // FolderKey becomes the dialog's BorlexRegKey.
    TExportFileType Type;
    uint16_t Filter;
    const char16_t* FolderKey;
};

// Related types share a folder key: BMP, JPG and PNG all use ExportPNG, WMF and EMF both use
// ExportWMF. A type without a row here makes ExportActPageImage stop after its options dialog,
// before a file name is asked for.
constexpr TExportFilter ExportFilters[] = {
    {eft_WMF, 1409, u"ExportWMF"}, {eft_EMF, 2904, u"ExportWMF"}, {eft_DXF, 1613, u"ExportDXF"},
    {eft_BMP, 1565, u"ExportPNG"}, {eft_JPG, 2640, u"ExportPNG"}, {eft_PNG, 4908, u"ExportPNG"},
    {eft_PDF, 10064, u"ExportPDF"},
};

// A stored palette position: a value off the screen counts as 0.
int PalettePosition(const QString& name, int screenSize)
{
    // A value that cannot be read must not keep the palette from opening, so an exception is
    // turned into 0 as well.
    int32_t value = 0;
    try {
        value = ExtReg_ReadInteger(PaletteWindowKey, PaletteSection, name, 0);
    } catch (const std::exception&) {
        value = 0;
    }
    // The last 20 pixels count as off the screen, so that part of the palette stays reachable. On
    // a screen 1920 wide, 1900 is kept, while 1901 and -1 both become 0.
    return value < 0 || value > screenSize - 20 ? 0 : value;
}

} // namespace TGRFMainCommandsDetail

using namespace TGRFMainCommandsDetail;

// --- Menus --------------------------------------------------------------------------------------------

QMenu* TGRF_MAIN::CommandMenu(const QString& name) const
{
    // A null name would make findChild return the first QMenu it meets, so an empty name is
    // answered before the search. The search goes through all levels, which is how sub-menus
    // inside the file menu are found.
    return name.isEmpty() ? nullptr : findChild<QMenu*>(name);
}

// FPUFile must exist before this runs, and so must a menu named PUEdit below the window: the last
// loop looks it up and uses it without a test.
void TGRF_MAIN::BuildCommandMenus(QToolBar* menuBar)
{
    for (const auto& [buttonName, menuName, text] :
         {std::tuple{u"TB_CmdArange"_s, u"PUArange"_s, TextArrangeMenu},
          std::tuple{u"TB_CmdOptions"_s, u"PUOptions"_s, TextOptionsMenu},
          std::tuple{u"TB_CmdExtras"_s, u"PUExtras"_s, TextExtrasMenu}}) {
        // The window is the parent because QToolButton::setMenu does not take ownership. Being a
        // child of the window also lets CommandMenu find the menu by its object name.
        auto* menu = new QMenu(this);
        menu->setObjectName(menuName);
        auto* button = new QToolButton(menuBar);
        button->setObjectName(buttonName);
        button->setText(LocalizedString(text));
        // With InstantPopup a simple press opens the menu, so the button behaves like a menu bar
        // entry and has no action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMenu(menu);
        menuBar->addWidget(button);
    }
    // The pop-up menu of the section tool's button.
    auto* tools = new QMenu(this);
    // This menu gets no button here; ShowSectionToolMenu looks it up by this name and opens it.
    tools->setObjectName(u"PUTools"_s);
    QMenu* exportMenu = FPUFile->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Export),
                                         LocalizedString(TextExportMenu));
    exportMenu->setObjectName(u"PUExport"_s);
    // The menu and the action that represents it in the file menu are separate objects, so each
    // gets its own name.
    exportMenu->menuAction()->setObjectName(u"CmdFileExport"_s);
    QMenu* importMenu = FPUFile->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Import),
                                         LocalizedString(TextImportMenu));
    importMenu->setObjectName(u"PUImport"_s);
    importMenu->menuAction()->setObjectName(u"CmdFileImport"_s);
    for (const QString& name :
         {u"PUEdit"_s, u"PUArange"_s, u"PUOptions"_s, u"PUExtras"_s, u"PUExport"_s, u"PUImport"_s}) {
        QMenu* menu = CommandMenu(name);
        // The hints of the disabled entries say why.
        menu->setToolTipsVisible(true);
        // The states are brought up to date at the moment a menu opens, so a change of selection
        // or clipboard does not have to refresh the menus itself.
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] { SetControlStatus(); });
    }
}

void TGRF_MAIN::FinishCommandMenus()
{
    // The export sub-menu follows the print entry.
    QMenu* exportMenu = CommandMenu(u"PUExport"_s);
    // BuildCommandMenus appended the sub-menus at the end of the file menu. Each is taken out and
    // put directly before FHistoryBreak, so export moved first and import second gives the order
    // export, import, break. FHistoryBreak must therefore be in the menu already.
    FPUFile->removeAction(exportMenu->menuAction());
    FPUFile->insertAction(FHistoryBreak, exportMenu->menuAction());
    QMenu* importMenu = CommandMenu(u"PUImport"_s);
    FPUFile->removeAction(importMenu->menuAction());
    FPUFile->insertAction(FHistoryBreak, importMenu->menuAction());
    for (const auto& [number, action] : FMenuActions)
        action->setCheckable(C::Checkable(number));
    // Buttons become checkable here, before the arrow is checked below, so that the window starts
    // with the pointer tool shown as active.
    for (const auto& [number, action] : FButtonActions) {
        if (C::ToolGroup(number) != 0)
            action->setCheckable(true);
        if (number == 1062)
            action->setToolTip(LocalizedString(TextBoreholeLog) + u"/"_s + LocalizedString(TextBoreholeTable));
    }
    if (QAction* arrow = ButtonAction(C::CmdArrow))
        arrow->setChecked(true);
}

void TGRF_MAIN::UpdateCommandStates()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    // Numbers without a menu action are passed over, so a menu may lack an entry without harm to
    // the others.
    auto check = [this](int32_t number, bool on) {
        if (QAction* action = MenuAction(number))
            action->setChecked(on);
    };
    check(C::CmdOptSnap, options.SnapEnabled);
    check(C::CmdOptPP, options.ShowAllPolyPoints);
    check(C::CmdOptPrj, ProjectionIsOn());
    // Without a graphic the entry is shown unchecked.
    check(C::CmdOptLay, graphic && graphic->LAYER_AllEnabled());
    check(C::CmdViewPal, Palette() != nullptr);
    if (QAction* undo = MenuAction(C::CmdEditBack)) {
        // The name of the next undo step is asked for only while the entry is enabled, so the
        // enabled state has to be up to date before this runs. An empty name brings back the
        // standard caption, which keeps the name of an older step from staying in the menu.
        const QString name = graphic && undo->isEnabled() ? graphic->GetBackStepMenuName() : QString();
        undo->setText(name.isEmpty() ? TGRF_Commands::MenuCaption(*TGRF_Commands::Find(C::CmdEditBack)) : name);
    }
    const bool selected = graphic && graphic->W4_CountSelectedObjects() > 0;
    // The localized text may carry its shortcut after a blank. The part before " Ctrl" is kept and
    // the shortcut is added after a tab, which Qt menus show in a column of its own: "Copy Ctrl+C"
    // becomes "Copy", tab, "Ctrl+C".
    if (QAction* copy = MenuAction(C::CmdEditCopy))
        copy->setText(LocalizedString(selected ? TextCopy : TextCopyImage).section(u" Ctrl"_s, 0, 0) + u"\tCtrl+C"_s);
    if (QAction* paste = MenuAction(C::CmdEditPaste)) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // The image caption appears only if the clipboard holds an image and not the program's own
        // format. When both are there, the ordinary paste caption stays.
        const bool imageOnly = data && !data->hasFormat(QString::fromUtf16(GraphicClipboardMimeType)) && data->hasImage();
        paste->setText(LocalizedString(imageOnly ? TextPasteImage : TextPaste).section(u" Ctrl"_s, 0, 0) + u"\tCtrl+V"_s);
    }
    if (QAction* signs = MenuAction(C::CmdSigDef))
        signs->setVisible(graphic && graphic->IsSignGraphic());
    // The sub-menu stays open to the user as long as at least one of its three exports is
    // available.
    if (QMenu* exportMenu = CommandMenu(u"PUExport"_s))
        exportMenu->menuAction()->setEnabled(GetControlStatus(C::CmdFileExportImage) != 0 ||
                                             GetControlStatus(C::CmdFileExportReport) != 0 ||
                                             GetControlStatus(C::CMDFileExportPoly) != 0);
    if (QMenu* importMenu = CommandMenu(u"PUImport"_s))
        importMenu->menuAction()->setEnabled(graphic && graphic->CanEdit());
    // The tool buttons show the surface's tool (a finished element puts the surface back to the
    // pointer).
    if (surface) {
        for (const auto& [number, action] : FButtonActions)
            if (C::ToolGroup(number) != 0 || number == C::CmdSection)
                action->setChecked(C::SurfaceTool(number) == surface->ObjectType());
    }
}

// --- Edit commands ------------------------------------------------------------------------------------

void TGRF_MAIN::EditActiveGraphic(bool pointerTool, bool pause,
                                  const std::function<void(TWClass_Graphic&, TWRect&)>& operation)
{
    // This is the common frame for edits: the caller supplies only the operation, and the tool
    // change, selection update and redraw are done around it. With no graphic the operation is not
    // called at all.
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    if (pointerTool)
        SelectPointerTool();
    // The graphic gets the visible world area before the operation runs, so an operation that
    // depends on the view sees the current one.
    graphic->UIScreenWorld = surface->Model().ScreenWorld();
    // The pause is optional but must outlive the block that creates it. Held here, it lasts
    // through the redraw and SetControlText, and stack unwinding ends it when the operation
    // throws.
    std::optional<TPropConnectionPause> connection;
    if (pause)
        connection.emplace(*this);
    TWRect changed{};
    try {
        operation(*graphic, changed);
    } catch (...) {
        // An operation that fails halfway may already have changed elements, so the screen is
        // redrawn before the error goes on to the caller.
        surface->Model().FullScreenRedraw();
        throw;
    }
    graphic->W4_SelectionChangedSelectUnknown();
    surface->Model().FullScreenRedraw();
    SetControlText();
}

void TGRF_MAIN::DoUndoRedo(bool redo)
{
    TWGPaintForm* surface = ActSurface();
    if (!surface)
        return;
    // The connection is paused before the step is taken and stays so until the method returns,
    // redraw included.
    TPropConnectionPause connection(*this);
    if (redo)
        surface->Model().RecallFromBackStream();
    else
        surface->Model().RestoreFromBackStream();
    surface->Model().FullScreenRedraw();
    SetControlText();
}

void TGRF_MAIN::ToggleAllLayers()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TWClass_GraphicLayers* layers = graphic ? graphic->GraphicLayers() : nullptr;
    if (!layers)
        return;
    // The switch is flipped from its present value, so the same command turns the use of all
    // layers on and off.
    layers->SetUseAllLayers(!layers->UseAllLayers());
    surface->Model().FullScreenRedraw();
}

void TGRF_MAIN::ConfigureActLayoutList()
{
    TWGPaintForm* surface = ActSurface();
    if (!surface || !surface->Model().IsLayoutListPage())
        return;
    {
        // The inner block ends the pause before the controls are refreshed; moving the two calls
        // into it would run them while the connection is still paused.
        TPropConnectionPause connection(*this);
        surface->ConfigureLayoutList();
    }
    SetControlStatus();
    SetControlText();
}

// --- Extras and options ------------------------------------------------------------------------------

void TGRF_MAIN::ExportActPageImage()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    SelectPointerTool();
    // The dialog works on a copy, so cancelling leaves the program's settings as they were. The
    // maximum size is taken from the current graphic each time and not from the last export.
    TWL_ExportParams params = ProgramExportParams();
    params.CurMaxSize = graphic->GetMaxExtend();
    params.PortalResolution = -1;
    if (!ExecuteImageExportDialog(params, this))
        return;
    // The settings are kept before the file name is asked for, so they survive even if the user
    // then cancels the save dialog.
    ProgramExportParams() = params;
    // The chosen type decides filter and folder: for eft_JPG the search stops at the row with text
    // 2640 and the key ExportPNG.
    const auto* filter = std::find_if(std::begin(ExportFilters), std::end(ExportFilters),
                                      [&params](const TExportFilter& f) { return f.Type == params.FileType; });
    if (filter == std::end(ExportFilters))
        return;
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{LocalizedString(filter->Filter)};
    dialog.BorlexRegKey = QString::fromUtf16(filter->FolderKey);
    dialog.FileName = graphic->GetPrintFileName();
    if (!dialog.Execute())
        return;
    surface->Model().ExportTo(dialog.FileName, params.FileType);
}

void TGRF_MAIN::ExportActPageReports()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    SelectPointerTool();
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{LocalizedString(TextExcelFilter)};
    dialog.BorlexRegKey = u"ExportExcelReports"_s;
    if (!dialog.Execute())
        return;
    graphic->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, dialog.FileName, 0);
}

void TGRF_MAIN::DoSnapPreferences()
{
    // The dialog changes a local value; the option is written only when the dialog returns true.
    int32_t distance = GraphicEditorOptions().SnapDistance;
    if (ExecuteObjectSnapDialog(distance, mapToGlobal(rect().center()), this))
        GraphicEditorOptions().SnapDistance = distance;
}

void TGRF_MAIN::DoGraphicPreferences()
{
    // The totals run over all open pages, not just the active one. Pages without a graphic add
    // nothing.
    int32_t steps = 0;
    int64_t memory = 0;
    for (int32_t i = 0; i < FGRFPages.Count(); ++i)
        if (TWClass_Graphic* graphic = FGRFPages.Page(i)->GRFWin()->Model().Graphic()) {
            steps += graphic->GetBackStepCount();
            memory += graphic->GetBackStepMemory();
        }
    // The callback looks the active surface and graphic up again when it is called, and it does
    // nothing if there is no graphic. It can run while the dialog is open, before the code below.
    ExecuteGraphicPreferencesDialog(
        steps, memory,
        [this] {
            TWGPaintForm* surface = ActSurface();
            TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
            if (!graphic)
                return;
            TPropConnectionPause connection(*this);
            graphic->ChangeBRLXDEFSign();
            surface->Model().FullScreenRedraw();
        },
        this);
    // Each page with a graphic gets this call once the dialog is closed, whatever the user did in
    // it, since the dialog's result is not looked at.
    for (int32_t i = 0; i < FGRFPages.Count(); ++i)
        if (TWClass_Graphic* graphic = FGRFPages.Page(i)->GRFWin()->Model().Graphic())
            graphic->FreezeBackStream();
    if (TWGPaintForm* surface = ActSurface())
        surface->Model().FullScreenRedraw();
}

void TGRF_MAIN::DoAttribution()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    const TWClass_GraphicAttributes* attributes = graphic->Attributes();
    const TWClass_ObjectTypeDescription* description = attributes ? attributes->ObjectTypeDescription() : nullptr;
    // The descriptor starts empty when the graphic has no attributes or no type description. The
    // graphic is changed only if the dialog returns true.
    QString descriptor = description ? description->Descriptor() : QString();
    if (!ExecuteAttributeStructureDialog(descriptor, this))
        return;
    graphic->ATTRIBUTES_ChangeLTPDescriptor(descriptor);
    SetControlStatus();
    SetControlText();
}

// --- Palette ------------------------------------------------------------------------------------------

TRU_Palette* TGRF_MAIN::Palette() const
{
    return FPalette.data();
}

void TGRF_MAIN::TogglePalette()
{
    // The same command opens and closes the palette; a set FPalette means it is open.
    if (FPalette) {
        ExtReg_WriteInteger(PaletteWindowKey, PaletteSection, u"PalVisible"_s, FPalette->isVisible() ? 1 : 0);
        TRU_Palette* palette = FPalette.data();
        // The order matters: FPalette is cleared and the callback removed before close(), so
        // closing cannot report back and have the palette deleted a second time. SetControlStatus
        // comes last, when Palette() already returns null.
        FPalette.clear();
        palette->MsgFromPalette = nullptr;
        palette->close();
        delete palette;
        SetControlStatus();
        return;
    }
    // Made as every form of the program is made: its texts and hints come with it.
    auto* palette = CreateBorlexForm<TRU_Palette>(this);
    FPalette = palette;
    // The palette's messages arrive queued: the window may be gone by then.
    palette->MsgFromPalette = [self = QPointer<TGRF_MAIN>(this)](int32_t code, int32_t detail) {
        if (self)
            self->MsgFromPalette(code, detail);
    };
    const QRect screen = (this->screen() ? this->screen() : QApplication::primaryScreen())->geometry();
    const int left = PalettePosition(u"PalLeft"_s, screen.width());
    const int top = PalettePosition(u"PalTop"_s, screen.height());
    // The palette is moved only if at least one coordinate is not 0. With nothing stored, or both
    // values rejected by PalettePosition, it stays where it was first shown.
    palette->show();
    if (left != 0 || top != 0)
        palette->move(left, top);
    SetControlStatus();
}

void TGRF_MAIN::MsgFromPalette(int32_t /*wp*/, int32_t lp)
{
    if (lp == TRU_Palette::PaletteClosed) {
        // The pointer may be empty by now, because TogglePalette can have removed the palette
        // before this message was handled.
        if (TRU_Palette* palette = FPalette.data()) {
            FPalette.clear();
            palette->MsgFromPalette = nullptr;
            // The request comes from the palette itself, so its deletion is left to the event
            // loop, unlike the direct delete in TogglePalette.
            palette->deleteLater();
        }
        SetControlStatus();
        return;
    }
    if (lp != TRU_Palette::PaletteApply)
        return;
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    // The palette's values go to the active graphic only; other pages stay unchanged.
    TPropConnectionPause connection(*this);
    graphic->AssignPropsFromPalette();
    surface->Model().FullScreenRedraw();
}

// --- Tools --------------------------------------------------------------------------------------------

void TGRF_MAIN::ReleaseToolButtons(int group)
{
    // Only the buttons change here. The surface keeps its tool until SetDrawObjekt is called, so
    // callers do both.
    for (const auto& [number, action] : FButtonActions)
        if (C::ToolGroup(number) == group)
            action->setChecked(false);
}

void TGRF_MAIN::SetDrawObjekt(int32_t tag)
{
    // A negative tool means that the command has none, and the surface is left alone. The test
    // must come before the cast, which would turn -1 into 65535.
    const int32_t tool = C::SurfaceTool(tag);
    if (TWGPaintForm* surface = ActSurface(); surface && tool >= 0)
        surface->SetObjectType(static_cast<uint16_t>(tool));
}

void TGRF_MAIN::SelectPointerTool()
{
    // All four groups are released before the arrow is checked, so no other grouped button stays
    // pressed beside it.
    ReleaseToolButtons(2);
    ReleaseToolButtons(3);
    ReleaseToolButtons(1);
    ReleaseToolButtons(4);
    if (QAction* arrow = ButtonAction(C::CmdArrow))
        arrow->setChecked(true);
    SetDrawObjekt(C::CmdArrow);
}

void TGRF_MAIN::SelectPanTool()
{
    ReleaseToolButtons(1);
    ReleaseToolButtons(2);
    ReleaseToolButtons(3);
    if (QAction* pan = ButtonAction(C::CmdPan))
        pan->setChecked(true);
    SetDrawObjekt(C::CmdPan);
}

void TGRF_MAIN::SelectSectionTool()
{
    ReleaseToolButtons(1);
    ReleaseToolButtons(2);
    ReleaseToolButtons(3);
    if (QAction* section = ButtonAction(C::CmdSection))
        section->setChecked(true);
    SetDrawObjekt(C::CmdSection);
}

void TGRF_MAIN::ToolButtonClicked(int32_t number)
{
    QAction* action = ButtonAction(number);
    const int group = C::ToolGroup(number);
    if (!action || group == 0)
        return;
    // The button has already changed its state when this runs: checked means it was just switched
    // on. It is then released with all the groups, its own included, and has to be checked again.
    if (action->isChecked()) {
        for (int other = 1; other <= 4; ++other)
            ReleaseToolButtons(other);
        action->setChecked(true);
        SetDrawObjekt(number);
        return;
    }
    // The layers picked so far are joined before the tool goes.
    if (number == C::CmdSection)
        if (TWGPaintForm* surface = ActSurface();
            surface && surface->ObjectType() == TWGPaintForm::ToolSectionTool) {
            // The pointer tool returns on both paths. If joining fails, the surface would
            // otherwise stay in the section tool with its button already released.
            try {
                surface->SectionToolEnd();
            } catch (...) {
                SelectPointerTool();
                throw;
            }
            SelectPointerTool();
            return;
        }
    // Clicking the active tool a second time switches it off and goes back to the pointer.
    SelectPointerTool();
}

void TGRF_MAIN::DoSectionToolConfig()
{
    IBorlexSectionTools::Current().SectionToolConfigDialog(frameGeometry().center());
}

void TGRF_MAIN::ShowSectionToolMenu()
{
    QMenu* menu = CommandMenu(u"PUTools"_s);
    QAction* action = ButtonAction(C::CmdSection);
    if (!menu || !action)
        return;
    // The action may sit on any of the tool bars; the first bar with a button for it is used. The
    // menu opens at the button's lower left corner, and the states are refreshed before it
    // appears.
    for (QToolBar* bar : FToolBars)
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            SetControlStatus();
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
            return;
        }
}

// --- Keys ---------------------------------------------------------------------------------------------

bool TGRF_MAIN::EditFieldActive() const
{
    return IsEditField(QApplication::focusWidget());
}

bool TGRF_MAIN::IsEditField(const QObject* object) const
{
    // The cast also turns a null object into null, so a missing focus widget simply gives false.
    // isAncestorOf stops at window borders, so fields in a separate window that belongs to this
    // one do not count.
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    // The text field of a spin box or combo box counts as the field.
    const QWidget* owner = widget->parentWidget();
    // A combo box without a text field does not count, so copy and paste keys pressed there still
    // go to the drawing.
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    // The viewport of a text editor receives its keys.
    return owner && (qobject_cast<const QTextEdit*>(owner) || qobject_cast<const QPlainTextEdit*>(owner));
}

// True means the key has been used up, false leaves it to normal handling. Without a surface no
// key is taken.
bool TGRF_MAIN::HandleCommandKey(QObject* receiver, QKeyEvent* key)
{
    TWGPaintForm* surface = ActSurface();
    if (!surface)
        return false;
    // Other bits, such as the keypad flag, are masked off because the tests compare for equality.
    // Ctrl and Shift together set ctrlShift only, with both ctrl and shift false.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    const TResourceLanguage language = UserLanguage();
    const bool german = language == gstr_german;
    const bool dutch = language == gstr_dutch;
    // The receiver is checked as well as the focus widget, since the two can differ.
    const bool field = EditFieldActive() || IsEditField(receiver);
    // The fixed true lets each case be written as conditions followed by run: the command is
    // executed only if all conditions before it hold, and the key then counts as used.
    auto run = [this](int32_t number) {
        ExecuteCommand(number);
        return true;
    };
    switch (key->key()) {
    case Qt::Key_PageUp:
        return shift && run(C::CmdArangeForward);
    case Qt::Key_PageDown:
        return shift && run(C::CmdArangeBackward);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Exactly one of Ctrl and Shift is needed, and arrows pressed in an input field remain
        // cursor keys.
        if ((!ctrl && !shift) || field)
            return false;
        // Ctrl moves by 1 and Shift by 10, with y growing downwards: Ctrl+Left gives (-1, 0),
        // Shift+Down gives (0, 10). The surface decides whether the key counts as used.
        const int32_t d = ctrl ? 1 : 10;
        const int k = key->key();
        const int32_t x = k == Qt::Key_Left ? -d : k == Qt::Key_Right ? d : 0;
        const int32_t y = k == Qt::Key_Up ? -d : k == Qt::Key_Down ? d : 0;
        return surface->KeyboardMoveSelected(x, y);
    }
    // In a property field Ctrl+A selects the field's text: selecting the drawing would take the
    // panel, and the field being typed in, away from the user.
    case Qt::Key_A: return ctrl && !field && run(C::CmdEditSelAll);
    // Some letters depend on the user's language. CmdUnFix is on Ctrl+B in German and Dutch and on
    // Ctrl+M elsewhere, so a change here has to be matched in the Key_M case.
    case Qt::Key_B: return ctrl && (german || dutch) && run(C::CmdUnFix);
    case Qt::Key_C: return ctrl && !field && run(C::CmdEditCopy);
    case Qt::Key_D: return ctrl && run(C::CmdEditDuplicate);
    case Qt::Key_E: return ctrl && !dutch && run(C::CmdSelectLayer);
    case Qt::Key_F: return ctrl && run(C::CmdFix);
    case Qt::Key_G: return ctrl && run(C::CmdCreateGroup);
    case Qt::Key_H: return ctrl && dutch && run(C::CmdZoomPage);
    case Qt::Key_K: return ctrl && run(C::CmdOptSnap);
    case Qt::Key_L: return ctrl && dutch && run(C::CmdSelectLayer);
    case Qt::Key_M: return ctrl && !german && !dutch && run(C::CmdUnFix);
    // Ctrl+T deletes the group in Dutch and zooms to the page in other languages. The counterparts
    // are Ctrl+H for the Dutch page zoom and Ctrl+U for deleting the group elsewhere.
    case Qt::Key_T: return ctrl && run(dutch ? C::CmdDeleteGroup : C::CmdZoomPage);
    case Qt::Key_U: return ctrl && !dutch && run(C::CmdDeleteGroup);
    case Qt::Key_V: return ctrl && !field && run(C::CmdEditPaste);
    case Qt::Key_X: return ctrl && !field && run(C::CmdEditCut);
    case Qt::Key_Y: return ctrl && dutch && run(C::CmdEditRecall);
    case Qt::Key_Z:
        // In a field the key is left alone, so the field's own undo can work.
        if (field)
            return false;
        if (ctrl)
            return run(C::CmdEditBack);
        // Dutch has its recall on Ctrl+Y, so there Ctrl+Shift+Z steps back just as Ctrl+Z does; in
        // the other languages it recalls.
        return ctrlShift && run(dutch ? C::CmdEditBack : C::CmdEditRecall);
    case Qt::Key_Insert:
        if (field)
            return false;
        return (ctrl && run(C::CmdEditCopy)) || (shift && run(C::CmdEditPaste));
    case Qt::Key_Delete:
        // Only the plain key and Shift+Delete pass; with Ctrl in play the key is not taken.
        if (field || (modifiers != Qt::NoModifier && !shift))
            return false;
        // While a polygon is being edited, the plain key removes the current node instead of the
        // selected elements. The first argument is false so that the tool stays active for the
        // next node. Shift+Delete still cuts.
        if (surface->ObjectType() == TWGPaintForm::ToolPolyEdit && !shift) {
            EditActiveGraphic(false, true, [](TWClass_Graphic& graphic, TWRect& changed) {
                graphic.DeleteActKnoten(changed);
            });
            return true;
        }
        return run(shift ? C::CmdEditCut : C::CmdEditDelete);
    case Qt::Key_F11:
        // Any combination with Ctrl is left alone, while Shift+F11 acts like F11.
        if (modifiers & Qt::ControlModifier)
            return false;
        Props_SwitchVisible();
        SetControlStatus();
        return true;
    default:
        return false;
    }
}
