/*
 * Shows what a shape export would write and lets the run start only with a vector layer in place.
 * SetupEdits installs the run callbacks, picks the hint by the produce mode and calls
 * BuildPreview. That has the method create its layer if there is none, gives the method's viewer
 * to the canvas and fills the table from the same layer. Layer and viewer are reached through the
 * method and the page merely borrows them, which is why the canvas is detached when the page is
 * hidden.
 */
#include "export/ui/formats/TWFRM_PublicationMethodExportSHP.h"

#include "commands/TW_MessageDialogs.h"
#include "export/formats/TW_PublicationMethodExportSHP.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTabSheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportSHPDetail {

constexpr int FrameWidth = 440;
constexpr int PagesTop = 52;

constexpr uint16_t TextHintPoints = 5755;
constexpr uint16_t TextHintLines = 8457;
constexpr uint16_t TextPreview = 7976;
constexpr uint16_t TextAttributeTable = 5058;
constexpr uint16_t TextCreatePreview = 10086;
constexpr uint16_t TextShapeWritten = 8176;
constexpr uint16_t TextNote = 3189;

} // namespace TWFRM_PublicationMethodExportSHPDetail

TWFRM_PublicationMethodExportSHP::TWFRM_PublicationMethodExportSHP(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportSHPDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 360);
    QWidget* panel = FindFramePanel();
    FLBHint = TBorlexLabel::Place(panel, u"LBHint"_s, QString(), 8, 8);
    FLBHint->setWordWrap(true);
    FLBHint->setGeometry(8, 8, FrameWidth - 16, 40);
    FPages = new TBorlexPageControl(panel);
    FPages->setObjectName(u"PageControl"_s);
    TBorlexTabSheet* preview = FPages->AddPage(LocalizedString(TextPreview));
    preview->setObjectName(u"Tab_Preview"_s);
    auto* previewLayout = new QHBoxLayout(preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    FCanvas = new TW_MapCanvas(preview);
    FCanvas->setObjectName(u"Viewer"_s);
    previewLayout->addWidget(FCanvas);
    TBorlexTabSheet* data = FPages->AddPage(LocalizedString(TextAttributeTable));
    data->setObjectName(u"Tab_Data"_s);
    auto* dataLayout = new QHBoxLayout(data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    FAttributes = new QTableWidget(data);
    FAttributes->setObjectName(u"AttributeGrid"_s);
    FAttributes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataLayout->addWidget(FAttributes);
    // Sits where the pages begin. BuildPreview shows this label while it works and the pages
    // afterwards.
    FLBProcessPreview = TBorlexLabel::Place(panel, u"LB_ProcessPreview"_s, LocalizedString(TextCreatePreview),
                                            8, PagesTop + 8);
    FLBProcessPreview->hide();
    FPages->setGeometry(8, PagesTop, FrameWidth - 16, 300);
}

TWFRM_PublicationMethodExportSHP::~TWFRM_PublicationMethodExportSHP() = default;

TWClass_PublicationMethodExportSHP* TWFRM_PublicationMethodExportSHP::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportSHP*>(GetPropertyClassObject());
}

void TWFRM_PublicationMethodExportSHP::SetupEdits()
{
    using namespace TWFRM_PublicationMethodExportSHPDetail;
    const TSetupGuard guard(this);
    TWClass_PublicationMethodExportSHP* method = Method();
    if (!method)
        return;
    // The callbacks go in before the preview is built, so the check of the run is already in place
    // if no layer can be created; it then refuses the run because ResultLayer is null.
    InstallRunHandlers();
    FLBHint->SetCaption(
        LocalizedString(method->ProduceMode() == prod_Lines ? TextHintLines : TextHintPoints));
    FLBHint->setGeometry(8, 8, FrameWidth - 16, 40);
    BuildPreview();
}

void TWFRM_PublicationMethodExportSHP::BuildPreview()
{
    TWClass_PublicationMethodExportSHP* method = Method();
    FPages->hide();
    FLBProcessPreview->show();
    // Building the layer keeps the event loop waiting, so pending events are handled here to let
    // the label be painted first. User input is left out, so that a click cannot start something
    // else halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ApplicationRunGuarded([this, method] {
        if (!method->ResultLayer)
            method->CreateLayer();
        FCanvas->SetViewer(method->Viewer());
        if (method->ResultLayer && method->Viewer()) {
            method->Viewer()->FullExtentView();
            FCanvas->update();
        }
        FillAttributes();
    });
    FLBProcessPreview->hide();
    FPages->show();
}

void TWFRM_PublicationMethodExportSHP::FillAttributes()
{
    // In a QTableWidget clear() removes cells and headers but keeps the size, so both counts are
    // set to zero as well. Without a vector layer the table then stays empty.
    FAttributes->clear();
    FAttributes->setRowCount(0);
    FAttributes->setColumnCount(0);
    const TWClass_PublicationMethodExportSHP* method = Method();
    const TW_GisLayerVector* layer =
        method && method->ResultLayer ? method->ResultLayer->AsVectorLayer() : nullptr;
    if (!layer)
        return;
    // Maps table columns to field indexes and leaves out deleted fields. With fields 0, 1 and 2
    // and field 1 deleted it holds 0 and 2, so column 1 shows field 2.
    std::vector<qsizetype> fields;
    QStringList names;
    for (qsizetype f = 0; f < layer->FieldCount(); ++f) {
        if (layer->Field(f).Deleted)
            continue;
        fields.push_back(f);
        names.append(layer->Field(f).Name);
    }
    FAttributes->setColumnCount(int(fields.size()));
    FAttributes->setHorizontalHeaderLabels(names);
    FAttributes->setRowCount(int(layer->ShapeCount()));
    for (qsizetype row = 0; row < layer->ShapeCount(); ++row) {
        const TW_GisShape* shape = layer->Shape(row);
        for (size_t column = 0; column < fields.size(); ++column) {
            // A shape may carry fewer attributes than the layer has fields. With two attributes,
            // field 2 fails the test 2 < 2 and gives an empty cell instead of a read past the end.
            const QString text = fields[column] < shape->AttributeCount()
                                     ? shape->Attribute(fields[column]).toString()
                                     : QString();
            FAttributes->setItem(int(row), int(column), new QTableWidgetItem(text));
        }
    }
}

void TWFRM_PublicationMethodExportSHP::InstallRunHandlers()
{
    using namespace TWFRM_PublicationMethodExportSHPDetail;
    TWClass_PublicationMethodExportSHP* method = Method();
    // Both callbacks work on the sender alone and capture nothing of the page, so they stay valid
    // after the page is gone.
    method->OnBeforeExecute = [](TWClass_PublicationMethod& sender, bool& canExecute) {
        const auto* shp = dynamic_cast<const TWClass_PublicationMethodExportSHP*>(&sender);
        canExecute = shp && shp->ResultLayer && shp->ResultLayer->AsVectorLayer();
    };
    method->OnAfterExecute = [](TWClass_PublicationMethod& sender) {
        const auto* shp = dynamic_cast<const TWClass_PublicationMethodExportSHP*>(&sender);
        if (shp && shp->ExportOK && !shp->InCOMMode())
            MessageDialogText(LocalizedString(TextShapeWritten), LocalizedString(TextNote), {mbOK}, mbOK,
                              mtInformation);
    };
}

void TWFRM_PublicationMethodExportSHP::resizeEvent(QResizeEvent* event)
{
    using namespace TWFRM_PublicationMethodExportSHPDetail;
    TW3PropertyFrame::resizeEvent(event);
    const QWidget* panel = FindFramePanel();
    // Keeps a margin of 8 around the pages and a minimum size. A panel of 600 by 500 gives 584 by
    // 440; one of 300 by 200 gives 424 by 200, because the frame width of 440 and the least height
    // of 200 take over.
    FPages->setGeometry(8, PagesTop, std::max(panel->width(), FrameWidth) - 16,
                        std::max(panel->height() - PagesTop - 8, 200));
}

void TWFRM_PublicationMethodExportSHP::hideEvent(QHideEvent* event)
{
    // The page goes later than the method may: the viewer is let go when the page is hidden.
    FCanvas->SetViewer(nullptr);
    TW3PropertyFrame::hideEvent(event);
}
