/*
 * Lets the user pick which lines of a graphic go to an ungenerate file and in which coordinates,
 * beside a preview that follows the pick. The constructor only builds and connects the controls;
 * the starting choices come with the first show, when a third coordinate choice is added if the
 * master cross section has section points. The selection is kept in DrawOpt, which is copied to
 * the preview and handed to the graphic's Ungenerate for writing. The page or projection choice is
 * read only at export, and the added choice takes a separate path that may adjust the page's
 * projection for a while.
 */
#include "graphicswindow/ui/dialogs/TDLG_GRF_ExportPoly.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_UngenerateParts.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexRadioButton.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGGRFExportPolyDetail {

constexpr uint16_t TextCaption = 1501;
constexpr uint16_t TextChoice = 1502;
constexpr uint16_t TextAll = 1503;
constexpr uint16_t TextCurrentLayer = 1504;
constexpr uint16_t TextHighlighted = 1505;
constexpr uint16_t TextCoordinates = 2753;
constexpr uint16_t TextRelative = 2754;
constexpr uint16_t TextProjection = 1506;
constexpr uint16_t TextGlobal = 2755;
constexpr uint16_t TextStoreSection = 1492;
constexpr uint16_t TextCheckAttributes = 2774;
constexpr uint16_t TextExport = 1715;
constexpr uint16_t TextLinFilter = 1712;
constexpr uint16_t TextLogFilter = 2773;
constexpr uint16_t TextProjectionInvalid = 2784;
constexpr uint16_t TextProtocolHeader = 1653;
constexpr int32_t HelpTopic = 3488;
const QString FolderKey = u"Ungenerate"_s;

// Qt makes radio buttons with the same parent exclusive, so the parent given here decides which
// choices switch each other off.
TBorlexRadioButton* AddRadio(QWidget* parent, QVBoxLayout* layout, const QString& name, uint16_t text)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    layout->addWidget(button);
    return button;
}

} // namespace TDLGGRFExportPolyDetail

// No choice is checked here, so the handlers connected below first run from FirstActivation.
// FRBGlobal stays null until then.
TDLG_GRF_ExportPoly::TDLG_GRF_ExportPoly(TWClass_Graphic& graphic, QWidget* parent)
    : TBorlexDlgForm(parent), FGraphic(graphic)
{
    using namespace TDLGGRFExportPolyDetail;
    using P = TBorlexPictureList;
    setObjectName(u"TDLG_GRF_ExportPoly"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(600, 380);
    InitDrawOptions(graphic.ActLayer(), DrawOpt);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* selection = new TBorlexGroupBox(this);
    selection->setObjectName(u"RGSel"_s);
    selection->setTitle(LocalizedString(TextChoice));
    auto* selectionLayout = new QVBoxLayout(selection);
    FRBAll = AddRadio(selection, selectionLayout, u"RBAll"_s, TextAll);
    FRBLayer = AddRadio(selection, selectionLayout, u"RBLayer"_s, TextCurrentLayer);
    FRBSelected = AddRadio(selection, selectionLayout, u"RBSelected"_s, TextHighlighted);
    left->addWidget(selection);
    FRGCoord = new TBorlexGroupBox(this);
    FRGCoord->setObjectName(u"RGCoord"_s);
    FRGCoord->setTitle(LocalizedString(TextCoordinates));
    auto* coordLayout = new QVBoxLayout(FRGCoord);
    FRBRelative = AddRadio(FRGCoord, coordLayout, u"RBRelative"_s, TextRelative);
    FRBProjection = AddRadio(FRGCoord, coordLayout, u"RBProjection"_s, TextProjection);
    left->addWidget(FRGCoord);
    FCBStoreS = new TBorlexCheckBox(this);
    FCBStoreS->setObjectName(u"CBStoreS"_s);
    FCBStoreS->setText(LocalizedString(TextStoreSection));
    left->addWidget(FCBStoreS);
    auto* row = new QHBoxLayout;
    FBTCheckAttr = AddGRFDialogButton(this, row, u"BTCheckAttr"_s, TextCheckAttributes,
                                      BorlexListIcon(P::Glyphs, GlyphI_EditGeneralData));
    // Stays hidden unless FirstActivation finds a section line.
    FBTCheckAttr->setVisible(false);
    FBTSaveFile = AddGRFDialogButton(this, row, u"BTSaveFile"_s, TextExport, BorlexListIcon(P::Glyphs, GlyphI_Export));
    left->addLayout(row);
    left->addStretch(1);
    AddUngenerateCloseRow(this, left, HelpTopic, FBTEnd, FButtonHelp);
    layout->addLayout(left);
    FST1Mon = AddUngeneratePreview(this, graphic);
    layout->addWidget(FST1Mon, 1);

    // Going from one choice to another toggles two buttons, the old one off and the new one on;
    // testing the flag runs the handler once per switch.
    for (TBorlexRadioButton* button : {FRBAll, FRBLayer, FRBSelected})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                SelectionChanged();
        });
    for (TBorlexRadioButton* button : {FRBRelative, FRBProjection})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                CoordinatesChanged();
        });
    connect(FBTSaveFile, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ExportFile(); }); });
    connect(FBTCheckAttr, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CheckAttributes(); }); });
}

// Qt calls this at each show, so the once-only rule is kept inside FirstActivation and not here.
void TDLG_GRF_ExportPoly::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    FirstActivation();
}

bool TDLG_GRF_ExportPoly::SectionHasLine() const
{
    const TW_Borlex* section = FGraphic.MasterCross();
    return section && IBorlexSections::Current().HasSectionPoints(*section);
}

// Follows from whether FRBGlobal was created: 2 before the first show or without a section line, 3
// with one.
int TDLG_GRF_ExportPoly::CoordinateChoices() const
{
    return FRBGlobal ? 3 : 2;
}

void TDLG_GRF_ExportPoly::FirstActivation()
{
    using namespace TDLGGRFExportPolyDetail;
    // Later activations (after a file dialog or a message) keep the user's choices.
    if (FActivated)
        return;
    FActivated = true;
    InitDrawOptions(FGraphic.ActLayer(), DrawOpt);
    // Set after InitDrawOptions, which is given the whole of DrawOpt to fill and could otherwise
    // overwrite them.
    DrawOpt.DrawGroup = false;
    DrawOpt.OnlyPolys = true;
    const bool section = SectionHasLine();
    FCBStoreS->setChecked(section);
    FCBStoreS->setEnabled(section);
    if (section) {
        // The cast holds because the constructor gave FRGCoord a QVBoxLayout; another layout type
        // there would make it undefined. Sharing FRGCoord as parent makes the new button exclusive
        // with the other two coordinate choices.
        FRBGlobal = AddRadio(FRGCoord, static_cast<QVBoxLayout*>(FRGCoord->layout()), u"RBGlobal"_s, TextGlobal);
        connect(FRBGlobal, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                CoordinatesChanged();
        });
        FBTCheckAttr->setVisible(true);
    }
    FRBAll->setChecked(true);
    FRBProjection->setChecked(true);
    // Called directly because toggled is sent only when a state changes: a button already checked
    // through its accessor before the first show would send nothing, and the preview would miss
    // DrawOpt.
    SelectionChanged();
    CoordinatesChanged();
}

// Turns the three choices into two fields. With active layer 3, the layer choice gives OnlyLayer 3
// and DrawOnlySelected false, the highlighted choice gives -1 and true, and the choice of all
// gives -1 and false.
void TDLG_GRF_ExportPoly::SelectionChanged()
{
    DrawOpt.OnlyLayer = FRBLayer->isChecked() ? FGraphic.ActLayer() : -1;
    DrawOpt.DrawOnlySelected = FRBSelected->isChecked();
    // The preview holds options of its own, so they have to be assigned again after each change
    // before the repaint is requested.
    FST1Mon->DrawOpt = DrawOpt;
    FST1Mon->PaintBox()->update();
}

// The third choice ticks the section box and locks it. Going back unlocks the box but leaves it
// ticked, even if the user had cleared it earlier. Without a section line the box keeps the
// disabled state set by FirstActivation.
void TDLG_GRF_ExportPoly::CoordinatesChanged()
{
    const bool global = FRBGlobal && FRBGlobal->isChecked();
    if (global) {
        FCBStoreS->setChecked(true);
        FCBStoreS->setEnabled(false);
    } else if (SectionHasLine()) {
        FCBStoreS->setEnabled(true);
    }
}

void TDLG_GRF_ExportPoly::ExportFile()
{
    using namespace TDLGGRFExportPolyDetail;
    if (FRBGlobal && FRBGlobal->isChecked()) {
        ExportGlobal();
        return;
    }
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(TextLinFilter), fileName, FolderKey))
        return;
    // UsePrj is set on a copy, so the export leaves DrawOpt and the preview as they were.
    TWL_DrawOptions options = DrawOpt;
    options.UsePrj = FRBProjection->isChecked();
    QStringList protocol;
    QString resultText;
    FGraphic.Ungenerate(options, protocol, resultText, fileName, false, false);
    const TW_Borlex* section = FGraphic.MasterCross();
    if (FCBStoreS->isChecked() && section) {
        // The section line goes beside the chosen file under a derived name the user is not asked
        // for. Only the last suffix is replaced: river.v2.lin gives river.v2.PNT.
        const QFileInfo info(fileName);
        IBorlexSections::Current().SaveAsUngenerateLin(
            *section, info.dir().filePath(info.completeBaseName() + u".PNT"_s));
    }
}

void TDLG_GRF_ExportPoly::ExportGlobal()
{
    using namespace TDLGGRFExportPolyDetail;
    TW_Borlex* section = FGraphic.MasterCross();
    TWClass_ProjectionParams* projection = FGraphic.Page() ? FGraphic.Page()->GetProjectionParams() : nullptr;
    if (!section || !projection)
        return;
    // Must be taken before SectionProjectionOK gets the projection to change. It is also declared
    // before the restoring object, so it is destroyed after it and is still alive when the
    // projection is put back, whether the method ends by an error, a cancelled file dialog, an
    // exception or normally.
    std::unique_ptr<TW_Borlex> saved = projection->CreateCopy();
    // The section may adjust the page's projection for the export; the page gets its own back.
    struct TRestore
    {
        TWClass_ProjectionParams& Projection;
        const TW_Borlex& Saved;
        ~TRestore() { Projection.AssignClass(&Saved); }
    } restore{*projection, *saved};
    // Zero means the projection can be used; another value stops the export before a file is asked
    // for and is appended to the message, so 3 ends it with "Error: 3".
    const uint8_t error = IBorlexSections::Current().SectionProjectionOK(*section, *projection);
    if (error != 0) {
        MessageBoxTextAt(LocalizedString(TextProjectionInvalid) + u"\r\nError: "_s + QString::number(error),
                         LocalizedString(TextCaption), mtError, -1, -1);
        return;
    }
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(TextLogFilter), fileName, FolderKey))
        return;
    TPTO_Protokoll protocol;
    QStringList lines;
    QString resultText;
    // Has to run while the adjusted projection is still in place, hence the restore only at the
    // end of the method. The last argument is true here and in CheckAttributes, but false in
    // ExportFile.
    FGraphic.Ungenerate(DrawOpt, lines, resultText, fileName, false, true);
    for (const QString& line : lines)
        protocol.Add(line);
    protocol.Show(LocalizedString(TextCaption), LocalizedString(TextProtocolHeader), true);
}

// Makes the same call as the export in section coordinates, but with the fifth argument true and
// no file name asked for. Only the result text is shown; the collected lines are dropped.
void TDLG_GRF_ExportPoly::CheckAttributes()
{
    using namespace TDLGGRFExportPolyDetail;
    QStringList lines;
    QString resultText;
    FGraphic.Ungenerate(DrawOpt, lines, resultText, QString(), true, true);
    MessageBoxTextAt(resultText, LocalizedString(TextCheckAttributes), mtInformation, -1, -1);
}

// The child widgets are deleted later, by the QWidget destructor, when the fields of this class
// are already gone. Their signals therefore have to be cut here, while the handlers' object is
// still whole.
TDLG_GRF_ExportPoly::~TDLG_GRF_ExportPoly()
{
    // Fields losing their focus while the dialog goes report nothing to it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Blocks until the dialog closes. The dialog keeps a reference to the graphic, which must
// therefore outlive the call.
void ExecuteExportPolylinesDialog(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent)
{
    TDLG_GRF_ExportPoly dialog(graphic, parent);
    CenterGRFDialog(&dialog, screenPoint);
    dialog.exec();
}
