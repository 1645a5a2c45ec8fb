#include "shell/ui/BorlexUiStartup.h"

#include "agency/ui/AgencyDictionariesRegistration.h"
#include "agency/ui/AgencyExchangeRegistration.h"
#include "archive/TLogArchiveDocuments.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/ui/AutomationServerUiRegistration.h"
#include "charts/hooks/TChartsHooks.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/ui/DatabaseUiHooks.h"
#include "database/ui/TProjectCopyContent.h"
#include "dictionaries/ui/DictionariesUiHooks.h"
#include "documents/TW_DocumentHooks.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TDataSequenceImportService.h"
#include "editor/ui/EditorUiHooks.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "foundation/util/TW_SystemUtils.h"
#include "geotechnics/grounddescriptions/UGL_StyleChoice.h"
#include "geotechnics/ui/GeotechnicsUiRegistration.h"
#include "export/ui/xml/XMLExportUiRegistration.h"
#include "import/ui/ImportUiRegistration.h"
#include "shell/ui/AgencyProjectNodesOfShell.h"
#include "shell/ui/TDesktopPortalEnvironment.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "graphics/documents/document/TW_GraphicLayerPreview.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/base/ui/TAttributeMaskDialog.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/hooks/IBorlexWindowScreen.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/dialogs/TDlg_Grf_ChooseLinkDB.h"
#include "graphicswindow/ui/dialogs/TQVSaveDialogs.h"
#include "graphicswindow/ui/surface/TWG_SurfacePrintUI.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCxLocalize.h"
#include "gui/TBorlexErrorDlg.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexMessageDialog.h"
#include "gui/TDlgOptions.h"
#include "gui/TDlgSelDesc.h"
#include "gui/TDlgShowProtokoll.h"
#include "gui/TWAction.h"
#include "gui/TWFRM_HintDblClickSelect.h"
#include "help/ui/HelpUiHooks.h"
#include "logs/elements/TLogColumnsHook.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "measurements/ui/TDlgSelectUnit.h"
#include "measurements/ui/TFrmDatMakAsk.h"
#include "objects/ObjectDeleteDialog.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/ui/QueriesUiHooks.h"
#include "reports/calculated/TCalculatedKinds.h"
#include "reports/element/TTableReportsHook.h"
#include "schema/tables/TW_MeasurementHooks.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/TDlgEditLocalizeStrings.h"
#include "sections/hooks/TSectionDispatchHook.h"
#include "sections/hooks/TSectionElementKindsHook.h"
#include "sections/hooks/TSectionExportHook.h"
#include "sections/hooks/TSectionsHook.h"
#include "sections/hooks/TSingleFrameServicesHook.h"
#include "sections/ui/TSectionToolsHook.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_Dictionaries.h"
#include "shell/objectmanager/TWOM_GraphicFrameNodes.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/objectmanager/TWOM_QVNodes.h"
#include "shell/ui/GriddingNodeReaders.h"
#include "shell/ui/MesEditorNodeReader.h"
#include "shell/ui/ADCManagerNodeReader.h"
#include "import/ui/TMethCheckImportValues.h"
#include "shell/ui/CheckImportValuesNodeReader.h"
#include "import/ui/TMeth_Import_MeasurementData.h"
#include "shell/ui/ImportMeasurementDataNodeReader.h"
#include "shell/ui/ImportNodeTargetReader.h"
#include "shell/ui/ImportObjectGroupNodeReader.h"
#include "archive/ui/ArchiveUiRegistration.h"
#include "shell/ui/ObjectEditorNodeReader.h"
#include "shell/ui/TGraphicArchiveDocuments.h"
#include "shell/ui/TGraphicFrameObjectHooks.h"
#include "shell/ui/TGraphicIconsFromImageList.h"
#include "shell/ui/commands/ShellMethodRegistration.h"
#include "shell/ui/commands/TDlg_Sys_ObjectTypeWeb.h"
#include "shell/ui/commands/TMethLocationDelete.h"
#include "shell/ui/database/DatabaseMethodRegistration.h"
#include "shell/ui/dictionaries/DictionaryMethodRegistration.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/mainwindow/TBorlexOM_Automation.h"
#include "shell/ui/layerqueries/LayerQueryMethodRegistration.h"
#include "shell/ui/queries/QueryMethodRegistration.h"

#include <QApplication>
#include <QDialog>
#include "gis/ui/window/GisUiRegistration.h"
#include "shell/ui/MapNodeReader.h"
#include "shell/ui/publications/PublicationsShellRegistration.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QScreen>

#include <optional>

namespace BorlexUiStartupDetail {

constexpr uint16_t TextFailedStatement = 1405;
constexpr uint16_t TextConnectionLost = 10285;

// An error met on a database whose server has ended the connection, as the user is told: the
// connection lost (each database by its name), what the failed step was, and the driver's reason;
// never the statements that could not run, nor a bare error code without a reason.
EBorlexError LostConnectionError(const std::exception& error, const QStringList& lostDatabases)
{
    QStringList lines;
    GetErrorMessages(error, lines);
    const QString statement = LocalizedString(TextFailedStatement);
    static const QRegularExpression bareCode(QStringLiteral("^[0-9A-Fa-f]{8}:\\s*$"));
    lines.removeIf([&](const QString& line) {
        return line.startsWith(statement) || bareCode.match(line.trimmed()).hasMatch();
    });
    for (const QString& name : lostDatabases) {
        const QString lost = LocalizedStringFmt(TextConnectionLost, {name});
        if (!lines.contains(lost))
            lines.append(lost);
    }
    return EBorlexError::CreateList(lines);
}

// The system helpers' message box (dialog type 0 warning, 1 error, 2 information): an OK box
// centred at the active control, silent during automation requests.
int ShowMessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    const TMsgDlgType type = dialogType == 0 ? mtWarning : dialogType == 1 ? mtError : mtInformation;
    return ShowMessageDialog(text, caption, type, {mbOK}, 0, 0, -1, -1, ewpt_Center);
}

// A plug-in's command image: its icon file, else its program's icon, scaled to the command images
// with white as transparent colour; MI_Plugin when neither gives a picture.
int32_t LoadPluginIcon(const QString& iconFile, const QString& programFile)
{
    TBorlexImageList* images = MethodImagesMasked();
    if (!images)
        return MI_Plugin;
    QImage picture;
    if (!iconFile.isEmpty())
        picture = QImageReader(iconFile).read();
    if (picture.isNull())
        picture = ExeIconBitmap(programFile);
    if (picture.isNull())
        return MI_Plugin;
    const QImage scaled =
        picture.scaled(images->Width(), images->Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return images->Add(TBorlexImageList::WhiteTransparent(scaled));
}

// What BorlexUi_InstallHooks replaced, while it is installed.
struct TReplacedHooks
{
    TMessageDialogHook MessageDialog;
    TMessageBoxTextHook MessageBoxText;
    TProjectCopyContentHook ProjectCopyContent;
    TPluginIconLoader PluginIconLoader;
    TConfirmAndDeleteObjectHook ConfirmAndDeleteObject;
    TProtocolDialogHook ProtocolDialog;
    TDocumentSaveFileDialogHook DocumentSaveFileDialog;
    TOptionBitsDialogHook OptionBitsDialog;
    TLocalizeStringsDialogHook LocalizeStringsDialog;
    TUnitSelectionDialogHook UnitSelectionDialog;
    TMeasurementPropertiesDialogHook MeasurementPropertiesDialog;
    TMeasurementMacroTextHook MeasurementMacroText;
    TMeasurementParameterMacroHook MeasurementParameterMacro;
    TGraphicLayerNameHook GraphicLayerName;
    TUGLStyleChoiceHook UGLStyleChoice;
    TWebLayoutFolderDialogHook WebLayoutFolderDialog;
    IBorlexWindowScreen* WindowScreen = nullptr;
    IBorlexPrintUI* PrintUI = nullptr;
    IBorlexMeasurementDialogs* MeasurementDialogs = nullptr;
};

// The windows the measurement model and the database layer ask: the model-change question, the
// program's file dialogs and the comparison in which imported definitions are taken over.
class TProgramMeasurementDialogs final : public IBorlexMeasurementDialogs
{
public:
    bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType) override
    {
        return TFrmDatMakAsk::Execute(mode, dataType);
    }
    bool ExecuteOpenDialog(const QString& filter, QString& fileName) override
    {
        return ExecuteOpenFileDialog(filter, fileName);
    }
    bool ExecuteSaveDialog(const QString& filter, QString& fileName) override
    {
        return ExecuteSaveFileDialog(filter, fileName);
    }
    bool CompareClassesDialog(const TCompareClassesDialogTexts& texts, TW_Borlex& own,
                              TW_Borlex& imported) override
    {
        // Ended without OK, the dialog gives own back what it had.
        TDlg_CompareClasses dialog(QApplication::activeWindow());
        dialog.SetClasses(&own, &imported, texts.Caption, texts.Title, texts.HintTitle, texts.LeftCaption,
                          texts.RightCaption);
        return dialog.exec() == QDialog::Accepted;
    }
};

TProgramMeasurementDialogs& ProgramMeasurementDialogs()
{
    static TProgramMeasurementDialogs dialogs;
    return dialogs;
}

// The screen the graphics window's tool windows are placed on: the primary one.
class TPrimaryWindowScreen final : public IBorlexWindowScreen
{
public:
    QSize ScreenSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    }
};

TPrimaryWindowScreen& WindowScreen()
{
    static TPrimaryWindowScreen screen;
    return screen;
}

// The printer and the print dialogs of every drawing printed while no graphics window is open
// (layouts printed from the tree); a graphics window puts its own in front while it lives.
TWG_SurfacePrintUI& ProgramPrintUI()
{
    static TWG_SurfacePrintUI printUI;
    return printUI;
}

// The layer line of a graphic element's hint page: the name of the element's layer in the layout.
bool GraphicLayerName(const TW_Borlex* object, QString& layerName)
{
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(object);
    if (!element || !element->Basic())
        return false;
    for (TW_Borlex* owner = element->ParentBorlex(); owner; owner = owner->ParentBorlex()) {
        if (const auto* graphic = dynamic_cast<const TWClass_Graphic*>(owner)) {
            const TWClass_Layers* layers = graphic->Layers();
            layerName = layers ? layers->NameByNumber(element->Basic()->Layer()) : QString();
            return true;
        }
    }
    return false;
}

// The copy commands carry the objects of a project with their measurements and documents.
void CopyProjectContent(const TProjectCopyContentRequest& request)
{
    if (!request.Source || !request.Destination || !request.Source->WDODatabase() ||
        !request.Destination->WDODatabase())
        return;
    TObjectDatabaseAccess source(*request.Source->WDODatabase(), request.Source);
    TObjectDatabaseAccess destination(*request.Destination->WDODatabase(), request.Destination);
    QStringList objectTypes = request.SourceObjectTypes;
    if (objectTypes.isEmpty())
        source.Database().LOCTYPE_GetObjectTypes(objectTypes, request.SourceProjectID);
    if ((request.Options & CopyOptionBit(cpop_Measurements)) != 0 && request.FirstProject &&
        request.Source != request.Destination)
        destination.Database().MEASUREMENTS_AddDataTypes(source.Database(), request.SourceProjectID);
    source.PROJECT_CopyProject(request.SourceProjectID, destination, request.DestinationProjectID,
                               objectTypes, request.RemoveLayerVersions, request.Options);
}

std::optional<TReplacedHooks>& Replaced()
{
    static std::optional<TReplacedHooks> replaced;
    return replaced;
}

TWOMDB_Databases* DatabasesTreeRoot()
{
    TBorlexOM* window = TBorlexOM::Current();
    return window ? dynamic_cast<TWOMDB_Databases*>(window->DatabasesRoot()) : nullptr;
}

// A database or project opened by other work (a query, a layout, automation) shows as opened in
// the databases tree at once.
void ConnectOpenEvents(TWClass_BorlexApplication& application)
{
    application.OnUIDatabaseOpen = [](const QString& databaseName) {
        if (TWOMDB_Databases* root = DatabasesTreeRoot())
            root->DatabaseOpenEvent(databaseName);
    };
    application.OnUIProjectOpen = [](const QString& projectID) {
        if (TWOMDB_Databases* root = DatabasesTreeRoot())
            root->ProjectOpenEvent(projectID);
    };
    // A layout that names a database no longer registered asks which registered one it means.
    application.OnUIChooseGraphicLinkDatabase = [](const QString& databaseName, QString& newDatabaseName) {
        TBorlexOM* window = TBorlexOM::Current();
        return ExecuteChooseGraphicLinkDatabase(
            databaseName, newDatabaseName,
            [](TWE_CustomListViewHandler& handler) {
                if (TWOMDB_Databases* root = DatabasesTreeRoot())
                    root->ListViewUI_AddDatabases(handler, 0, QString());
            },
            [](const TWE_CustomListViewHandler& handler) {
                TWOMDB_Databases* root = DatabasesTreeRoot();
                if (!root)
                    return;
                for (const auto& item : root->Items()) {
                    TW_Borlex* node = item->AsBorlex();
                    if (node && node->ListViewUI_Handler() == &handler) {
                        node->SetListViewUI_Handler(nullptr);
                        node->SetListViewUI_ListItem(nullptr);
                    }
                }
            },
            window);
    };
}

std::optional<TBorlexApplicationSetupHook>& ReplacedApplicationSetup()
{
    static std::optional<TBorlexApplicationSetupHook> replaced;
    return replaced;
}

void InstallOpenEvents()
{
    if (ReplacedApplicationSetup())
        return;
    TBorlexApplicationSetupHook previous = SetBorlexApplicationSetupHook({});
    ReplacedApplicationSetup() = previous;
    SetBorlexApplicationSetupHook([previous](TWClass_BorlexApplication& application) {
        if (previous)
            previous(application);
        ConnectOpenEvents(application);
    });
    if (TWClass_BorlexApplication* application = BorlexApplication())
        ConnectOpenEvents(*application);
}

void RemoveOpenEvents()
{
    if (!ReplacedApplicationSetup())
        return;
    SetBorlexApplicationSetupHook(*ReplacedApplicationSetup());
    ReplacedApplicationSetup().reset();
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        application->OnUIDatabaseOpen = nullptr;
        application->OnUIProjectOpen = nullptr;
        application->OnUIChooseGraphicLinkDatabase = nullptr;
    }
}

} // namespace BorlexUiStartupDetail

void BorlexUi_InstallHooks()
{
    using namespace BorlexUiStartupDetail;
    TReplacedHooks replaced{
        SetMessageDialogHook(&TBorlexMessageDialog::Execute),
        SetMessageBoxTextHook(&ShowMessageBoxText),
        SetProjectCopyContentHook(&CopyProjectContent),
        SetPluginIconLoader(&LoadPluginIcon),
        SetConfirmAndDeleteObjectHook(&TMethLocationDelete::ConfirmAndDeleteObject),
        SetProtocolDialogHook(&TDlgShowProtokoll::Execute),
        SetDocumentSaveFileDialogHook(
            [](const QString& filter, QString& fileName) { return ExecuteSaveFileDialog(filter, fileName); }),
        SetOptionBitsDialogHook([](uint32_t& value, const QString& caption, const QStringList& names) {
            return OptionsDialog(caption, names, value);
        }),
        SetLocalizeStringsDialogHook(&TDlgEditLocalizeStrings::Execute),
        SetUnitSelectionDialogHook([](QString& symbol) {
            const QString chosen = TDlgSelectUnit::Execute();
            if (chosen.isEmpty())
                return false;
            symbol = chosen;
            return true;
        }),
        SetMeasurementPropertiesDialogHook(
            [](TW_Borlex* object, const QString& caption, const QSize& size, const QPoint& center) {
                return ExecuteClassPropertiesDialog(object, caption, nullptr, center, ewpt_Center,
                                                    TPropertyEditOptions(trpop_EffectDesign), size.width(),
                                                    size.height());
            }),
        SetMeasurementMacroTextHook(
            [](TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& at, QString& macro) {
                return EditMacroText(object, propId, caption, at, macro, tedmt_makro);
            }),
        SetMeasurementParameterMacroHook(
            [](TW_Borlex* dataType, const QString& caption, QString& fieldName, const QPoint& at) {
                return SelectSimpleParameterMacro(dataType, 0, caption, fieldName, at);
            }),
        SetGraphicLayerNameHook(&GraphicLayerName),
        SetUGLStyleChoiceHook(&SelectDescriptionDialog),
        SetWebLayoutFolderDialogHook(
            [](const QString& caption, QString& folder) { return SelectFolderDialogSimple(caption, folder); }),
        IBorlexWindowScreen::Install(&WindowScreen()),
        IBorlexPrintUI::Install(&ProgramPrintUI()),
        IBorlexMeasurementDialogs::Install(&ProgramMeasurementDialogs())};
    if (!Replaced())
        Replaced() = std::move(replaced);
    DatabaseUi_InstallHooks();
    DatabaseUi_RegisterMethodForms();
    DictionariesUi_InstallHooks();
    EditorUi_InstallHooks();
    QueriesUi_InstallHooks();
    InstallOpenEvents();
    DictionaryUi_RegisterMethodForms();
    InstallDataSequenceImportService();
    ShellUi_RegisterMethodForms();
    GeotechnicsUi_RegisterMethodForms();
    XMLExportUi_RegisterMethodForms([](TWOM_Elementar* node) { return node ? node->GetWDODatabase() : nullptr; });
    GeotechnicsUi_InstallHooks();
    ImportUi_RegisterMethodForms();
    TAgencyProjectNodesOfShell::Install();
    AgencyDictionariesUi_RegisterMethodForms(
        [](const TWOM_Elementar* node) { return dynamic_cast<const TWOMSY_Dictionaries*>(node) != nullptr; });
    AgencyUi_RegisterExchangeForms();
    ArchiveUi_RegisterMethodForms();
    ArchiveUi_InstallHooks();
    QueriesShellUi_RegisterMethodForms();
    LayerQueriesShellUi_RegisterMethodForms();
    GisUi_RegisterMethodForms();
    GriddingShellUi_RegisterMethodForms();
    PublicationsShellUi_RegisterMethodForms();
    AutomationServerUi_RegisterMethodForms();
    MapNodeReader_Install();
    ShellUi_InstallObjectTypeInstallation();
    TWOM_GraphicFrameNodes::Install();
    TGraphicFrameObjectHooks::Install();
    TGraphicArchiveDocuments::Install();
    TDesktopPortalEnvironment::Install();
    TLogArchiveDocuments::Install();
    TWOM_QVNode::Install();
    TGraphicIconsFromImageList::Install();
    TLogColumnsHook::Install();
    // The reports first: the log kinds hand every other kind on to them.
    TTableReportsHook::Install();
    InstallCalculatedReportKinds();
    TLogElementKindsHook::Install();
    TSectionsHook::Install();
    TSectionExportHook::Install();
    TSectionDispatchHook::Install();
    TSectionElementKindsHook::Install();
    TSectionToolsHook::Install();
    TChartsHooks::Install();
    TSingleFrameServicesHook::Install();
    TW_GraphicDocumentFactory::Install();
    TW_GraphicLayerPreview::Install();
    TAttributeMaskDialog::Install();
    QVDialogsUi_InstallHooks();
    HelpUi_InstallHooks();
    TBAS_EDITOR::SetNodeReader(&ReadObjectEditorNode);
    TMES_Editor::SetNodeReader(&ReadMesEditorNode);
    TADCMan::SetNodeReader(&ReadADCManagerNode);
    TADCPreview::SetNodeReader(&ReadADCPreviewNode);
    TMeth_ImportObjectGroup::SetNodeReader(&ReadImportObjectGroupNode);
    TMethCheckImportValues::SetNodeReader(&ReadCheckImportValuesNode);
    TMeth_Import_MeasurementData::SetNodeReader(&ReadImportMeasurementDataNode);
    SetImportNodeReader(&ReadImportNodeTargetOfShell);
    TMethADCPrintGraphics::SetNodeReader(&ReadADCPrintGraphicsNode);
    TMethImportDocuments::SetNodeReader(&ReadDocumentImportNode);
    TMES_Editor::SetStartTextOpener(&OpenMesEditorStartTextDatabase);
    LocalizeCxTexts();
}

void BorlexUi_LanguageChanged()
{
    LocalizeCxTexts();
}

void BorlexUi_RemoveHooks()
{
    using namespace BorlexUiStartupDetail;
    ShellUi_UnregisterMethodForms();
    XMLExportUi_UnregisterMethodForms();
    QueriesShellUi_UnregisterMethodForms();
    LayerQueriesShellUi_UnregisterMethodForms();
    GisUi_UnregisterMethodForms();
    GriddingShellUi_UnregisterMethodForms();
    AutomationServerUi_UnregisterMethodForms();
    MapNodeReader_Remove();
    ShellUi_RemoveObjectTypeInstallation();
    TWOM_GraphicFrameNodes::Remove();
    TGraphicFrameObjectHooks::Remove();
    TGraphicArchiveDocuments::Remove();
    TDesktopPortalEnvironment::Remove();
    TLogArchiveDocuments::Remove();
    TWOM_QVNode::Remove();
    TGraphicIconsFromImageList::Remove();
    TLogColumnsHook::Remove();
    // The element-kind hooks are taken away in the opposite order of their installation.
    TChartsHooks::Remove();
    TSectionElementKindsHook::Remove();
    TLogElementKindsHook::Remove();
    TTableReportsHook::Remove();
    RemoveCalculatedReportKinds();
    TSectionsHook::Remove();
    TSectionExportHook::Remove();
    TSectionDispatchHook::Remove();
    TSingleFrameServicesHook::Remove();
    TW_GraphicDocumentFactory::Remove();
    TW_GraphicLayerPreview::Remove();
    TAttributeMaskDialog::Remove();
    QVDialogsUi_RemoveHooks();
    HelpUi_RemoveHooks();
    GeotechnicsUi_RemoveHooks();
    UnlocalizeCxTexts();
    DatabaseUi_UnregisterMethodForms();
    DatabaseUi_RemoveHooks();
    RemoveOpenEvents();
    QueriesUi_RemoveHooks();
    RemoveDataSequenceImportService();
    SetDocumentViewerHook({});
    SetAddGraphicAsDocumentHook({});
    if (!Replaced())
        return;
    SetMessageDialogHook(Replaced()->MessageDialog);
    SetMessageBoxTextHook(Replaced()->MessageBoxText);
    SetProjectCopyContentHook(Replaced()->ProjectCopyContent);
    SetPluginIconLoader(Replaced()->PluginIconLoader);
    SetConfirmAndDeleteObjectHook(Replaced()->ConfirmAndDeleteObject);
    SetProtocolDialogHook(Replaced()->ProtocolDialog);
    SetDocumentSaveFileDialogHook(Replaced()->DocumentSaveFileDialog);
    SetOptionBitsDialogHook(Replaced()->OptionBitsDialog);
    SetLocalizeStringsDialogHook(Replaced()->LocalizeStringsDialog);
    SetUnitSelectionDialogHook(Replaced()->UnitSelectionDialog);
    SetMeasurementPropertiesDialogHook(Replaced()->MeasurementPropertiesDialog);
    SetMeasurementMacroTextHook(Replaced()->MeasurementMacroText);
    SetMeasurementParameterMacroHook(Replaced()->MeasurementParameterMacro);
    SetGraphicLayerNameHook(Replaced()->GraphicLayerName);
    SetUGLStyleChoiceHook(Replaced()->UGLStyleChoice);
    SetWebLayoutFolderDialogHook(Replaced()->WebLayoutFolderDialog);
    IBorlexWindowScreen::Install(Replaced()->WindowScreen);
    if (&IBorlexPrintUI::Current() == &ProgramPrintUI())
        IBorlexPrintUI::Install(Replaced()->PrintUI);
    if (&IBorlexMeasurementDialogs::Current() == &ProgramMeasurementDialogs())
        IBorlexMeasurementDialogs::Install(Replaced()->MeasurementDialogs);
    Replaced().reset();
}

TBorlexProgramWindows::TBorlexProgramWindows(const BORLEX_StartInfo& startInfo)
{
    // The user's language setting, before the first text of a window is set; without one the
    // language of the locale the start chose stays.
    const TResourceLanguage startLanguage = UserLanguage();
    TWClass_StringResources::SetUserLanguageFromRegistry();
    if (UserLanguage() != startLanguage) {
        SystemStructures().LanguageChanged();
        TW_GraphicsStartup::LanguageChanged();
    }
    BorlexUi_InstallHooks();
    FProgressWindow = std::make_unique<TWAction>();
    FMainWindow = std::make_unique<TBorlexOM>(startInfo);
    FAutomation = std::make_unique<TBorlexOM_Automation>(*FMainWindow);
    InstallBorlexErrorDlg(FMainWindow.get());
    FErrorDialogHook = SetApplicationExceptionHook([this](const std::exception& error) {
        using namespace BorlexUiStartupDetail;
        // What the closing of a lost database makes fail (the windows letting go of its objects)
        // is the same loss: said once.
        if (FClosingLostDatabases)
            return;
        const QStringList lost = FMainWindow->WOM_LostDatabaseNames();
        if (FErrorDialogHook) {
            if (lost.isEmpty())
                FErrorDialogHook(error);
            else
                FErrorDialogHook(LostConnectionError(error, lost));
        }
        FClosingLostDatabases = true;
        try {
            FMainWindow->WOM_CloseLostDatabases();
        } catch (...) {
            FClosingLostDatabases = false;
            throw;
        }
        FClosingLostDatabases = false;
    });
}

TBorlexProgramWindows::~TBorlexProgramWindows()
{
    // The error dialog goes with the main window and puts back what it replaced.
    SetApplicationExceptionHook(std::move(FErrorDialogHook));
    FAutomation.reset();
    FMainWindow.reset();
    // The quick-view tree lives until the program ends, after the graphics window that showed it.
    DoneQVLayouts();
    FProgressWindow.reset();
    BorlexUi_RemoveHooks();
}
