/*
 * Operates an elevation tool in two steps: first the sample grid is made denser or coarser and the
 * heights are loaded, then the result is viewed as points or triangles and saved. The window keeps
 * no step of its own; SetButtons reads step, loading state and view from the tool after each
 * button action. Progress arrives through two callbacks that the constructor sets. SetupEdits has
 * to hand over the map before the tool can work on it.
 */
#include "gis/ui/tools/TDlgVEZOOpenElevationTool.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/tools/TVEZOElevationTool.h"
#include "gis/ui/TW_GisToolButton.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/VEZOVectorExportFormats.h"
#include "gis/window/TEGIS_Commands.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOOpenElevationToolDetail {

constexpr uint16_t TextCaption = 8428;     // "Load elevation data"
constexpr uint16_t TextMorePoints = 11280; // "More points"
constexpr uint16_t TextLessPoints = 11281; // "Less points"
constexpr uint16_t TextSave = 1374;        // "Save"
constexpr uint16_t TextView2D = 11288;     // "2D view"
constexpr uint16_t TextView3D = 11289;     // "3D view"
constexpr uint16_t TextHelp = 3297;        // "Borlex Help"
constexpr uint16_t TextSavePoints = 11282;
constexpr uint16_t TextSaveTriangles = 11283;
constexpr uint16_t TextCourtesy = 11284; // "Elevation Courtesy of "
constexpr uint16_t TextMaker = 11285;    // "MapQuest"
constexpr TGisToolButtonLook BarLook{.AutoRaise = true, .IconSize = 24};

} // namespace TDlgVEZOOpenElevationToolDetail

TDlgVEZOOpenElevationTool::TDlgVEZOOpenElevationTool(QWidget* parent)
    : TBorlexToolDlg(parent), FTool(std::make_unique<TVEZOElevationTool>())
{
    using namespace TDlgVEZOOpenElevationToolDetail;
    setObjectName(u"DlgVEZOOpenElevationTool"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    TBtn_MorePoints = GisToolButton(this, u"TBtn_MorePoints"_s, TextMorePoints, GlyphI_Plus, BarLook);
    TBtn_LessPoints = GisToolButton(this, u"TBtn_LessPoints"_s, TextLessPoints, GlyphI_Minus, BarLook);
    TBtn_Run = GisToolButton(this, u"TBtn_Run"_s, TextCaption, GlyphI_Download, BarLook);
    TBtn_Save = GisToolButton(this, u"TBtn_Save"_s, TextSave, GlyphI_Save, BarLook);
    TBtn_2D = GisToolButton(this, u"TBtn_2D"_s, TextView2D, GlyphI_2D, BarLook);
    TBtn_3D = GisToolButton(this, u"TBtn_3D"_s, TextView3D, GlyphI_3D, BarLook);
    TBtn_Help = GisToolButton(this, u"TBtn_Help"_s, TextHelp, GlyphI_Help, BarLook);
    FPopup_Save = new QMenu(this);
    FPopup_Save->setObjectName(u"Popup_Save"_s);
    TBtn_Save->setMenu(FPopup_Save);
    // A press opens the menu at once without the button's own action, so TBtn_Save has no clicked
    // handler; its entries are made when the menu is about to show.
    TBtn_Save->setPopupMode(QToolButton::InstantPopup);
    // The buttons of both steps share the bar; SetButtons shows three of these six at a time.
    for (QToolButton* button : {TBtn_MorePoints, TBtn_LessPoints, TBtn_Run, TBtn_Save, TBtn_2D, TBtn_3D})
        bar->addWidget(button);
    bar->addStretch(1);
    bar->addWidget(TBtn_Help);
    layout->addLayout(bar);
    Preview = new TW_MapCanvas(this);
    Preview->setObjectName(u"Preview"_s);
    Preview->SetViewer(&FTool->PreviewViewer());
    layout->addWidget(Preview, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->hide();
    layout->addWidget(ProgressBar);
    LBCourtesy = new QLabel(this);
    LBCourtesy->setObjectName(u"LBCourtesy"_s);
    LBCourtesy->setTextFormat(Qt::RichText);
    // The href is only a mark that makes linkActivated fire; the handler ignores it and asks
    // MakerURL for the address. Escaping keeps a "&" or "<" in the localised texts from being read
    // as markup.
    LBCourtesy->setText(LocalizedString(TextCourtesy).toHtmlEscaped() + u"<a href=\"maker\">"_s +
                        LocalizedString(TextMaker).toHtmlEscaped() + u"</a>"_s);
    layout->addWidget(LBCourtesy);
    resize(450, 500);

    // A report at position 0 also sets the buttons, which picks up the loading state while the
    // click handler is still at work; the handler's own refresh comes only at its end.
    FTool->OnProgress = [this](int position, int maximum) {
        if (position == 0)
            SetButtons();
        // The maximum goes first because QProgressBar ignores a value outside its range: with the
        // maximum still at 100, position 150 of 200 would be dropped. A negative maximum becomes
        // 0, and the range 0 to 0 shows a busy bar without a share.
        ProgressBar->setMaximum(std::max(maximum, 0));
        ProgressBar->setValue(position);
        ProgressBar->show();
    };
    FTool->OnProgressEnd = [this] { ProgressBar->hide(); };
    // Turns an action into a slot that runs under ApplicationRunGuarded and ends with SetButtons.
    // The returned lambda holds a copy of the action, since it is called long after the
    // constructor has returned.
    const auto guarded = [this](const std::function<void()>& work) {
        return [this, work] {
            ApplicationRunGuarded([this, &work] {
                // The buttons follow the tool also after a failed load.
                struct TRefresh
                {
                    TDlgVEZOOpenElevationTool& Dialog;
                    ~TRefresh() { Dialog.SetButtons(); }
                } refresh{*this};
                work();
            });
        };
    };
    connect(TBtn_MorePoints, &QToolButton::clicked, this, guarded([this] { FTool->MorePoints(); }));
    connect(TBtn_LessPoints, &QToolButton::clicked, this, guarded([this] { FTool->LessPoints(); }));
    connect(TBtn_Run, &QToolButton::clicked, this, guarded([this] { FTool->LoadElevations(); }));
    connect(TBtn_2D, &QToolButton::clicked, this, guarded([this] { FTool->SetView3D(false); }));
    connect(TBtn_3D, &QToolButton::clicked, this, guarded([this] { FTool->SetView3D(true); }));
    connect(TBtn_Help, &QToolButton::clicked, this, guarded([this] { CallHelp(); }));
    connect(FPopup_Save, &QMenu::aboutToShow, this, guarded([this] { FillSaveMenu(); }));
    connect(LBCourtesy, &QLabel::linkActivated, this, [](const QString&) {
        ApplicationRunGuarded([] {
            const QString address = TVEZOElevationTool::MakerURL();
            if (!address.isEmpty())
                QDesktopServices::openUrl(QUrl(address));
        });
    });
    SetButtons();
}

TDlgVEZOOpenElevationTool::~TDlgVEZOOpenElevationTool()
{
    // The members go before the base class deletes the child widgets, so FTool and its viewer
    // would be gone while the canvas still pointed to them.
    Preview->SetViewer(nullptr);
}

void TDlgVEZOOpenElevationTool::SetupEdits(TWClass_VEZO_Map* map)
{
    // If the tool raises, SetButtons is skipped and the buttons keep their former state.
    FTool->SetupEdits(map);
    SetButtons();
}

void TDlgVEZOOpenElevationTool::SetButtons()
{
    // Visibility depends on the step alone, enabling on the loading state and the tool's limits. A
    // hidden button is therefore still given its enabled state.
    const bool prepare = FTool->WorkingStep() == TVEZOElevationTool::step_Prepare;
    TBtn_MorePoints->setVisible(prepare);
    TBtn_LessPoints->setVisible(prepare);
    TBtn_Run->setVisible(prepare);
    TBtn_2D->setVisible(!prepare);
    TBtn_3D->setVisible(!prepare);
    TBtn_Save->setVisible(!prepare);
    // The whole bar rests while the heights load: the client's wait lets clicks through.
    const bool idle = !FTool->Loading();
    // These two follow the tool's answers alone, so their rest during a load depends on
    // CanMorePoints and CanLessPoints, not on idle.
    TBtn_MorePoints->setEnabled(FTool->CanMorePoints());
    TBtn_LessPoints->setEnabled(FTool->CanLessPoints());
    TBtn_Run->setEnabled(idle);
    TBtn_Save->setEnabled(idle);
    TBtn_Help->setEnabled(idle);
    // Just the view not shown at the moment can be chosen: in 3-D the 2D button is enabled and the
    // 3D one is not.
    TBtn_3D->setEnabled(idle && !FTool->View3D());
    TBtn_2D->setEnabled(idle && FTool->View3D());
    Preview->update();
}

void TDlgVEZOOpenElevationTool::FillSaveMenu()
{
    using namespace TDlgVEZOOpenElevationToolDetail;
    // The menu is built anew at each opening because its last entry depends on the view; without
    // clear() the entries would pile up.
    FPopup_Save->clear();
    QMenu* formats = FPopup_Save->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Save),
                                          LocalizedString(TextSave));
    formats->setObjectName(u"Popup_Save_Formats"_s);
    for (const TVEZOVectorExportFormat& format : VEZO_VectorExportFormats()) {
        QAction* entry = formats->addAction(LocalizedString(format.Text));
        entry->setData(format.Command);
        // The command is copied into the handler, which then needs no reference to the loop's
        // format entry.
        connect(entry, &QAction::triggered, this, [this, id = format.Command] {
            ApplicationRunGuarded([this, id] {
                // Filled by SaveShownLayer; a plain export has no further use for the name,
                // whereas SaveAndInsert passes it on.
                QString fileName;
                FTool->SaveShownLayer(id, fileName);
            });
        });
    }
    QAction* insert = FPopup_Save->addAction(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_VEZOSave),
                                             LocalizedString(FTool->View3D() ? TextSaveTriangles : TextSavePoints) +
                                                 u"..."_s);
    insert->setObjectName(u"SaveAndInsert"_s);
    connect(insert, &QAction::triggered, this, [this] { ApplicationRunGuarded([this] { SaveAndInsert(); }); });
}

void TDlgVEZOOpenElevationTool::SaveAndInsert()
{
    QString fileName;
    // The format is fixed to the one of CmdExportSHP. A false result or an empty name ends the
    // action before the map is told anything.
    if (!FTool->SaveShownLayer(TEGIS_LegendCommands::CmdExportSHP, fileName) || fileName.isEmpty())
        return;
    const TW_GisLayerVector* layer = FTool->ShownLayer();
    // The display setting of the shown layer travels with the file name. Where no callback was
    // set, the file is written but not inserted.
    if (AddFileLayerToMap && layer)
        AddFileLayerToMap(fileName, layer->ParamsText());
}

void TDlgVEZOOpenElevationTool::keyPressEvent(QKeyEvent* event)
{
    const bool close = event->key() == Qt::Key_Escape ||
                       (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::ControlModifier));
    if (close) {
        // A caller that waits in exec() gets Accepted for both keys, whereas QDialog on its own
        // would answer Escape with Rejected.
        accept();
        return;
    }
    // The height exaggeration of Ctrl + "+" and Ctrl + "-" belongs to the 3-D view, which is not
    // built: the keys do nothing.
    TBorlexToolDlg::keyPressEvent(event);
}
