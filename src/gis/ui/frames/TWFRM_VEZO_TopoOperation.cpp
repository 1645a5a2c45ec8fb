/*
 * Edits one topology operation and previews its effect. User changes go from the controls into the
 * operation, and UpdatePreview then rebuilds two layers in the viewer owned by the page:
 * AddSchematic fills them from fixed polygons, or AddRealData runs the operation on its sources.
 * SetupEdits goes the other way, from operation to controls, under a TSetupGuard so that the
 * handlers do not write the values back. The parameter panel is visible for a buffer only, and the
 * preview panel takes the space below it.
 */
#include "gis/ui/frames/TWFRM_VEZO_TopoOperation.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_TopoOperationDetail {

constexpr int FrameWidth = 420;
constexpr int ParamTop = 84;
constexpr int BufferPanelHeight = 40;
// The kernel counts negative widths and sizes in screen pixels.
const QString InputLayerName = u"TopoPreviewInput"_s;
// UpdatePreview finds the layers of the last run by these two names, so they must differ from each
// other and stay the same between runs.
const QString ResultLayerName = u"TopoPreviewResult"_s;
const QString LabelField = u"LABEL"_s;

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextOperation = 8204;
constexpr uint16_t TextSize = 3045;
constexpr uint16_t TextSchematic = 8222;
constexpr uint16_t TextRealData = 8223;
constexpr uint16_t TextConvexHull = 8202;

// A layer of the preview: the kernel styles a layer as a whole, so the input polygons and the
// result get one layer each.
std::unique_ptr<TW_GisLayerVector> PreviewLayer(const QString& name, bool result)
{
    auto layer = std::make_unique<TW_GisLayerVector>(name);
    layer->Transparency = 50;
    // This is the first field the code adds, and the helpers below write the label to attribute 0;
    // a field added before it would break that pairing.
    layer->AddField(LabelField, TGisFieldType::String, 10);
    TW_GisLayerParams& params = layer->Params();
    params.SetValue(u"Label.Field"_s, LabelField);
    if (result) {
        params.SetValue(u"Area.OutlineColor"_s, u"GREEN"_s);
        params.SetValue(u"Area.OutlineWidth"_s, u"-4"_s);
        // The result is drawn without a fill so that the hatched input stays visible under it; its
        // outline is 4 pixels wide against 2 for the input.
        params.SetValue(u"Area.Pattern"_s, u"CLEAR"_s);
        params.SetValue(u"Area.Color"_s, u"GREEN"_s);
        params.SetValue(u"Marker.Color"_s, u"GREEN"_s);
        params.SetValue(u"Marker.Size"_s, u"-6"_s);
    } else {
        params.SetValue(u"Area.OutlineColor"_s, u"RED"_s);
        params.SetValue(u"Area.OutlineWidth"_s, u"-2"_s);
        params.SetValue(u"Area.Pattern"_s, u"FDIAGONAL"_s);
    }
    return layer;
}

TW_GisShape* AddPolygon(TW_GisLayerVector& layer, std::initializer_list<std::pair<double, double>> corners,
                        const QString& label)
{
    // The corners are given without repeating the first one, which is added again at the end: four
    // corners make five points. The list must not be empty, because its first element is read.
    TW_GisShape* shape = layer.CreateShape(TGisShapeType::Polygon);
    for (const auto& [x, y] : corners)
        shape->AddPoint(x, y);
    // Closed ring.
    shape->AddPoint(corners.begin()->first, corners.begin()->second);
    shape->SetAttribute(0, label);
    return shape;
}

TW_GisShape* AddCopy(TW_GisLayerVector& layer, const TW_GisShape& shape, const QString& label)
{
    // The copy takes the type and the parts of the shape but none of its attributes. The label is
    // written separately, and an empty one leaves the attribute unset.
    TW_GisShape* copy = layer.CreateShape(shape.ShapeType());
    copy->SetParts(shape.Parts());
    if (!label.isEmpty())
        copy->SetAttribute(0, label);
    return copy;
}

} // namespace TWFRM_VEZO_TopoOperationDetail

TWFRM_VEZO_TopoOperation::TWFRM_VEZO_TopoOperation(QWidget* owner)
    : TW3PropertyFrame(owner), FPreview(std::make_unique<TW_GisViewer>())
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 360);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBName"_s, LocalizedString(TextName), 8, 12);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(110, 8, FrameWidth - 118, 21);
    BindText(this, FEDName, TWClass_VEZO_TopoOperation::PropDisplayName, btr_TrimRight, 0,
             [this] { RefreshClassName(); });
    TBorlexLabel::Place(panel, u"LBOperation"_s, LocalizedStringColon(TextOperation), 8, 48);
    FCBOperation = new TBorlexCBDropDownList(panel);
    FCBOperation->setObjectName(u"CBOperation"_s);
    FCBOperation->setGeometry(110, 44, FrameWidth - 118, 22);
    QStringList names;
    TWClass_VEZO_TopoOperation::GetOperationNames(names);
    FCBOperation->addItems(names);
    SetControlIdent(FCBOperation, TWClass_VEZO_TopoOperation::PropOperationType);
    connect(FCBOperation, &QComboBox::currentIndexChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            TWClass_VEZO_TopoOperation* operation = Operation();
            if (!operation)
                return;
            // The type must be set before the steps below, since the child nodes, the parameter
            // panel and the preview all read it from the operation.
            operation->SetOperationType(
                TWClass_VEZO_TopoOperation::OpTypeByName(FCBOperation->currentText()));
            // The second source's node comes and goes with the operation.
            RefreshClassName();
            operation->TreeViewUI_RefreshChildNodes(true);
            UpdateParamPanel();
            UpdatePreview();
            PropertyChange(0);
        });
    });

    FPNParams = new TBorlexPanel(panel);
    FPNParams->setObjectName(u"PNParams"_s);
    TBorlexLabel::Place(FPNParams, u"LBSize"_s, LocalizedStringColon(TextSize), 8, 12);
    FEDSize = new TBorlexSpinEdit(FPNParams);
    FEDSize->setObjectName(u"EDSize"_s);
    FEDSize->SetSpinValueType(vtFloat);
    FEDSize->SetFloatDecimals(2);
    FEDSize->SetMinValue(0);
    FEDSize->SetMaxValue(1e9);
    FEDSize->setGeometry(110, 8, 120, 22);
    connect(FEDSize->Editor(), &QLineEdit::textChanged, this, [this] {
        // While the user is typing, the text can be empty or not yet a number; such states are
        // skipped, and the operation keeps its last valid distance.
        if (InSetup() || FEDSize->IsEmpty() || !FEDSize->HasValidText())
            return;
        ApplicationRunGuarded([this] {
            TWClass_VEZO_TopoOperation* operation = Operation();
            if (!operation || !operation->VEZO_TopoOperationParams())
                return;
            operation->VEZO_TopoOperationParams()->BufferOptions()->SetDistance(FEDSize->Value());
            PropertyChange(0);
            // The schematic buffer is drawn at a fixed distance.
            if (operation->RealDataPreview())
                UpdatePreview();
        });
    });

    FPNPreview = new TBorlexPanel(panel);
    FPNPreview->setObjectName(u"PNPreview"_s);
    FRBSchematic = new TBorlexRadioButton(FPNPreview);
    FRBSchematic->setObjectName(u"RBSchematic"_s);
    FRBSchematic->setText(LocalizedString(TextSchematic));
    FRBSchematic->setGeometry(8, 4, 190, 21);
    FRBRealData = new TBorlexRadioButton(FPNPreview);
    FRBRealData->setObjectName(u"RBRealData"_s);
    FRBRealData->setText(LocalizedString(TextRealData));
    FRBRealData->setGeometry(204, 4, 200, 21);
    auto* group = new QButtonGroup(this);
    group->addButton(FRBSchematic);
    group->addButton(FRBRealData);
    const auto previewChosen = [this](bool checked) {
        // Switching emits toggled twice, once for the button that goes off and once for the one
        // that goes on. Reacting only to the latter builds the preview once per switch.
        if (InSetup() || !checked)
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_TopoOperation* operation = Operation()) {
                operation->SetRealDataPreview(FRBRealData->isChecked());
                UpdatePreview();
            }
        });
    };
    connect(FRBSchematic, &QRadioButton::toggled, this, previewChosen);
    connect(FRBRealData, &QRadioButton::toggled, this, previewChosen);
    FPreviewCanvas = new TW_MapCanvas(FPNPreview);
    FPreviewCanvas->setObjectName(u"PreviewViewer"_s);
    FPreviewCanvas->SetViewer(FPreview.get());
    UpdateParamPanel();
}

TWFRM_VEZO_TopoOperation::~TWFRM_VEZO_TopoOperation()
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    // The canvas is a child widget and is destroyed by the base class after FPreview has already
    // gone, so it has to let go of the viewer here.
    FPreviewCanvas->SetViewer(nullptr);
}

TWClass_VEZO_TopoOperation* TWFRM_VEZO_TopoOperation::Operation() const
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    // Gives null when no object is set or it is of another class. Callers check this, except
    // AddSchematic and AddRealData, which UpdatePreview calls only after its own check.
    return dynamic_cast<TWClass_VEZO_TopoOperation*>(GetPropertyClassObject());
}

void TWFRM_VEZO_TopoOperation::SetupEdits()
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    const TSetupGuard guard(this);
    const TWClass_VEZO_TopoOperation* operation = Operation();
    if (!operation)
        return;
    FCBOperation->setCurrentIndex(
        FCBOperation->findText(TWClass_VEZO_TopoOperation::OpNameByType(operation->OperationType())));
    const bool real = operation->RealDataPreview();
    // Qt does not let the checked button of an exclusive group be unchecked directly. Going from
    // real data to schematic, the first call therefore has no effect, and checking the other
    // button clears this one.
    FRBRealData->setChecked(real);
    FRBSchematic->setChecked(!real);
    if (const TWClass_VEZO_TopoOperationParams* params = operation->VEZO_TopoOperationParams())
        FEDSize->SetValue(params->BufferOptions()->Distance());
    // The guard silences the change handlers, so the panel and the preview have to be updated
    // explicitly here.
    UpdateParamPanel();
    UpdatePreview();
}

void TWFRM_VEZO_TopoOperation::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample operation and name are for display only; the guard keeps the operation handler
    // from storing the selected type.
    const TSetupGuard guard(this);
    FCBOperation->setCurrentIndex(FCBOperation->findText(LocalizedString(TextConvexHull)));
    FEDName->setText(u"Operation A"_s);
}

void TWFRM_VEZO_TopoOperation::UpdateParamPanel()
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    const TWClass_VEZO_TopoOperation* operation = Operation();
    const bool buffer = operation && operation->OperationType() == tot_Buffer;
    // For other operations the panel is hidden and also gets height 0, because PlacePreview
    // computes from its geometry and not from its visibility.
    FPNParams->setGeometry(0, ParamTop, FrameWidth, buffer ? BufferPanelHeight : 0);
    FPNParams->setVisible(buffer);
    PlacePreview();
}

void TWFRM_VEZO_TopoOperation::PlacePreview()
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    // The preview starts where the parameter panel ends. With a panel 420 wide and 360 high, a
    // buffer gives top 84 + 40 = 124 and height 236, so the canvas is 404 by 198; without the
    // buffer row, top is 84, height 276 and the canvas is 238 high. The minimum of 120 keeps the
    // canvas at least 82 high in a small window.
    const int top = FPNParams->y() + FPNParams->height();
    const QWidget* panel = FindFramePanel();
    const int width = std::max(panel->width(), FrameWidth);
    const int height = std::max(panel->height() - top, 120);
    FPNPreview->setGeometry(0, top, width, height);
    FPreviewCanvas->setGeometry(8, 30, width - 16, height - 38);
}

void TWFRM_VEZO_TopoOperation::resizeEvent(QResizeEvent* event)
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    TW3PropertyFrame::resizeEvent(event);
    PlacePreview();
}

void TWFRM_VEZO_TopoOperation::UpdatePreview()
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    TWClass_VEZO_TopoOperation* operation = Operation();
    // The old layers go first, even when there is no operation, so that nothing from a previous
    // object stays in the viewer and the names are free for the new layers.
    for (const QString& name : {InputLayerName, ResultLayerName})
        if (TW_GisLayer* old = FPreview->FindLayer(name))
            FPreview->Remove(old);
    if (!operation)
        return;
    ++FPreviewCount;
    auto input = PreviewLayer(InputLayerName, false);
    auto result = PreviewLayer(ResultLayerName, true);
    if (operation->RealDataPreview())
        // An operation whose sources give nothing says why; the preview stays empty.
        ApplicationRunGuarded([this, &result] { AddRealData(*result); });
    else
        AddSchematic(*input, *result);
    input->ShapesChanged();
    result->ShapesChanged();
    FPreview->Add(std::move(input));
    FPreview->Add(std::move(result));
    const TGisExtent extent = FPreview->FullExtent();
    // Empty layers have no extent to zoom to, for example when the operation gave no result.
    // Otherwise the factor 0.8 leaves a margin around the shapes.
    if (!extent.Empty) {
        FPreview->SetVisibleExtent(extent);
        FPreview->SetZoom(FPreview->Zoom() * 0.8);
    }
    FPreview->NotifyChanged();
}

void TWFRM_VEZO_TopoOperation::AddSchematic(TW_GisLayerVector& input, TW_GisLayerVector& result)
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    const TWClass_VEZO_TopoOperation* operation = Operation();
    // The shapes the operation works on in the preview's own units.
    TW_GisLayerVector work(u"work"_s);
    // This layer exists only during the call, so whatever is to be shown has to be copied into the
    // preview layers.
    work.AddField(LabelField, TGisFieldType::String, 10);
    // A spans x from 0 to 6 and B from 4 to 10, so they overlap in a small diamond from x 4 to 6
    // and y 2 to 4. That lets operations on two areas show a visible difference.
    const TW_GisShape* a = AddPolygon(work, {{0, 3}, {3, 6}, {6, 3}, {3, 0}}, u"A"_s);
    const TW_GisShape* b = AddPolygon(work, {{4, 3}, {7, 6}, {10, 3}, {7, 0}}, u"B"_s);
    // This variant of A has a notch at (5, 4), between (6, 5) and (6, 2). A convex hull closes it
    // along x = 6, whereas the plain diamond would already be its own hull.
    const TW_GisShape* c = AddPolygon(work, {{0, 3}, {3, 6}, {6, 5}, {5, 4}, {6, 2}, {3, 0}}, u"A"_s);
    const TTopoOpType type = operation->OperationType();
    if (type == tot_ConvexHull || type == tot_Buffer) {
        AddCopy(input, *c, u"A"_s);
    } else {
        AddCopy(input, *a, u"A"_s);
        AddCopy(input, *b, u"B"_s);
    }
    // The calculation receives all three polygons whatever the type is; a null result leaves the
    // result layer empty.
    if (const std::unique_ptr<TW_GisShape> shape = operation->CalculatePreview(*a, *b, *c))
        AddCopy(result, *shape, u"C"_s);
}

void TWFRM_VEZO_TopoOperation::AddRealData(TW_GisLayerVector& result)
{
    using namespace TWFRM_VEZO_TopoOperationDetail;
    TWClass_VEZO_TopoOperation* operation = Operation();
    // Runs before any shape is copied, so an exception here leaves the result layer empty. Entries
    // without a shape are skipped, and the copies carry no label.
    operation->Execute();
    for (int index = 0; index < operation->ResultCount(); ++index)
        if (const TW_GisShape* shape = operation->GetResult(index))
            AddCopy(result, *shape, QString());
}
