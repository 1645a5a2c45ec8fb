/*
 * Finds the shape under a click and lists its field values in a two-column tree. SetupEdits has to
 * store the viewer first: without one, ShowShapeInfo only brings up the window. With it, the pixel
 * becomes map coordinates, the viewer locates shape and layer, the tree is refilled and the shape
 * flashes.
 */
#include "gis/ui/tools/TDlgVEZOInfoTool.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOInfoToolDetail {

constexpr uint16_t TextCaption = 2814; // "Attributes"
constexpr uint16_t TextField = 6947;
constexpr uint16_t TextValue = 5734;
constexpr double PickPixels = 5;

} // namespace TDlgVEZOInfoToolDetail

TDlgVEZOInfoTool::TDlgVEZOInfoTool(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZOInfoToolDetail;
    setObjectName(u"DlgVEZOInfoTool"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    Attributes = new QTreeWidget(this);
    Attributes->setObjectName(u"Attributes"_s);
    Attributes->setRootIsDecorated(false);
    Attributes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Attributes->setFrameShadow(QFrame::Sunken);
    Attributes->setHeaderLabels({LocalizedString(TextField), LocalizedString(TextValue)});
    layout->addWidget(Attributes);
}

void TDlgVEZOInfoTool::SetupEdits(TW_GisViewer* viewer)
{
    // Not owned; the viewer has to stay alive as long as clicks are passed on.
    FViewer = viewer;
    resize(200, 270);
}

void TDlgVEZOInfoTool::ShowShapeInfo(double x, double y)
{
    if (isHidden())
        show();
    if (!FViewer)
        return;
    double mapX = 0;
    double mapY = 0;
    FViewer->ClientToMap(x, y, mapX, mapY);
    TW_GisLayer* found = nullptr;
    TW_GisShape* shape = FViewer->Locate(mapX, mapY, TDlgVEZOInfoToolDetail::PickPixels, &found);
    // Fields are read through the vector layer, so a hit for which AsVector gives null counts as a
    // miss.
    TW_GisLayerVector* layer = found ? found->AsVector() : nullptr;
    if (!shape || !layer)
        return;
    Attributes->clear();
    new QTreeWidgetItem(Attributes, {u"GIS_UID"_s, QString::number(shape->Uid())});
    // Deleted fields keep their index: with A, deleted B and C, the value of C is read with index
    // 2.
    for (qsizetype i = 0; i < layer->FieldCount(); ++i)
        if (!layer->Field(i).Deleted)
            new QTreeWidgetItem(Attributes, {layer->Field(i).Name, layer->ValueText(*shape, i)});
    Attributes->resizeColumnToContents(0);
    // Lets the new rows paint before the flash begins.
    QCoreApplication::processEvents();
    FViewer->FlashShape(*layer, *shape);
}
