/*
 * Shows one layer of an object in the row layout of the printed sheet and lets the user step
 * through the layers. The row box keeps its geometry in sheet coordinates and maps each point to
 * pixels while painting, so the grid follows the widget's size. The dialog owns the current layer
 * number, hands it to the box in SetControlStatus after a change and enables the buttons to match.
 * ShowDin4022PreviewDialog runs it modally and passes the number back only on acceptance.
 */
#include "editor/dialogs/ui/TDlgDin4022.h"

#include "editor/dialogs/TDin4022Print.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexTextButton.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TDlgDin4022Detail {

// The end points use the units of WorldWindow and lie within x 300 to 2000 and y 925 to 1300, so
// no line leaves the frame.
struct TRowLine
{
    double X1, Y1, X2, Y2;
};

// The field lines of the row.
constexpr TRowLine RowLines[] = {
    {425, 925, 425, 1300},   {1400, 925, 1400, 1300},  {1700, 925, 1700, 1300},  {1780, 925, 1780, 1300},
    {1860, 925, 1860, 1300}, {425, 1020, 1400, 1020},  {425, 1110, 1400, 1110},  {425, 1205, 1400, 1205},
    {770, 1110, 770, 1300},  {1120, 1110, 1120, 1300}, {1260, 1205, 1260, 1300},
};

// Each label starts 10 units right of its field's left line, such as 435 beside the line at 425
// and 1270 beside the one at 1260; a moved line needs its labels moved too.
struct TRowLabel
{
    const char16_t* Text;
    double X, Y;
};

// The labels of the sub-fields with their top-left corners.
constexpr TRowLabel RowLabels[] = {
    {u"a)", 435, 935},  {u"b)", 435, 1029}, {u"c)", 435, 1123},  {u"d)", 780, 1123},  {u"e)", 1130, 1123},
    {u"f)", 435, 1216}, {u"g)", 780, 1216}, {u"h)", 1130, 1216}, {u"i)", 1270, 1216},
};

// In sheet units like the positions; paintEvent converts it to a pixel size, so the labels grow
// with the row.
constexpr double LabelHeight = 29.7;

} // namespace TDlgDin4022Detail

// QRectF takes a width and a height, not a second corner: 300 + 1700 = 2000 on the right, 925 +
// 375 = 1300 at the bottom.
const QRectF TDin4022RowBox::WorldWindow(300, 925, 1700, 375);

TDin4022RowBox::TDin4022RowBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"PaintBox"_s);
    setMinimumSize(500, 140);
    // Without the automatic fill the white window colour set below would not be painted and the
    // dialog's background would show through.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

QPointF TDin4022RowBox::MapWorld(double x, double y) const
{
    // The lower limit of 1 keeps the scale positive when the widget is smaller than its two
    // margins. Width and height scale independently: an inner width of 850 pixels gives 0.5 pixels
    // per unit, so x 425 lands at Margin + 62.5.
    const double width = std::max(1, this->width() - 2 * Margin);
    const double height = std::max(1, this->height() - 2 * Margin);
    return {Margin + (x - WorldWindow.left()) * width / WorldWindow.width(),
            Margin + (y - WorldWindow.top()) * height / WorldWindow.height()};
}

void TDin4022RowBox::paintEvent(QPaintEvent* /*event*/)
{
    using namespace TDlgDin4022Detail;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(MapWorld(WorldWindow.left(), WorldWindow.top()),
                            MapWorld(WorldWindow.right(), WorldWindow.bottom())));
    for (const TRowLine& line : RowLines)
        painter.drawLine(MapWorld(line.X1, line.Y1), MapWorld(line.X2, line.Y2));
    QFont font(u"Arial"_s);
    font.setBold(true);
    // The difference of two mapped points cancels margin and offset and leaves the scaled height:
    // with an inner height of 125 pixels, 29.7 * 125 / 375 = 9.9, which rounds to 10.
    const double pixels =
        MapWorld(0, WorldWindow.top() + LabelHeight).y() - MapWorld(0, WorldWindow.top()).y();
    // QFont needs a pixel size above zero, and a very low widget could round to 0; hence the
    // minimum of 2.
    font.setPixelSize(std::max(2, static_cast<int>(std::lround(pixels))));
    painter.setFont(font);
    for (const TRowLabel& label : RowLabels) {
        const QPointF corner = MapWorld(label.X, label.Y);
        // Only the top-left corner places the text; the widget-sized rectangle is merely large
        // enough not to cut it.
        painter.drawText(QRectF(corner, QSizeF(width(), height())), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf16(label.Text));
    }
    // Layers count from 1, so a number of 0 or a missing object leaves the labelled grid alone.
    if (!FObject || FLayerNumber <= 0)
        return;
    const bool fits = DrawDin4022PreviewLayer(painter,
                                              QRectF(MapWorld(WorldWindow.left(), WorldWindow.top()),
                                                     MapWorld(WorldWindow.right(), WorldWindow.bottom())),
                                              *FObject, FTableDescriptor, FLayerNumber, FTranslation);
    if (!fits) {
        // The layer goes on beyond its block on the sheet.
        const QPointF centre = MapWorld(1730, 1300);
        // A second mapped point 10 units away in both directions gives the two radii in pixels;
        // the mark is a circle only when both scales are equal.
        const QPointF corner = MapWorld(1740, 1310);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(centre, corner.x() - centre.x(), corner.y() - centre.y());
    }
}

void TDin4022RowBox::SetLayer(TWClass_BorlexObject* object, const QString& tableDescriptor, int32_t layerNumber,
                              int32_t translation)
{
    // Only the address is kept, so the object has to live as long as the box may paint it.
    FObject = object;
    FTableDescriptor = tableDescriptor;
    FLayerNumber = layerNumber;
    FTranslation = translation;
    // Schedules a repaint and returns; the drawing uses the values stored here when the paint
    // event arrives.
    update();
}

TDlgDin4022::TDlgDin4022(TWClass_BorlexObject& object, const QString& tableDescriptor, int32_t recordNumber,
                         int32_t translation, QWidget* parent)
    : TBorlexDlgForm(parent), FObject(object), FTableDescriptor(tableDescriptor), FTranslation(translation)
{
    using namespace TDlgDin4022Detail;
    setObjectName(u"TDlgDin4022"_s);
    setWindowTitle(LocalizedString(2658));
    resize(720, 260);
    auto* layout = new QVBoxLayout(this);
    FRowBox = new TDin4022RowBox(this);
    layout->addWidget(FRowBox, 1);
    auto* buttons = new QHBoxLayout();
    FButtonPrevious = AddTextButton(this, buttons, u"ButtonPrevious"_s, 2285);
    FButtonNext = AddTextButton(this, buttons, u"ButtonNext"_s, 2286);
    FButtonToLayer = AddTextButton(this, buttons, u"ButtonToLayer"_s, 2288);
    buttons->addStretch();
    FButtonClose = AddTextButton(this, buttons, u"ButtonClose"_s, 1659);
    FButtonHelp = AddTextButton(this, buttons, u"ButtonHelp"_s, 2684);
    layout->addLayout(buttons);
    connect(FButtonPrevious, &QPushButton::clicked, this, [this] { MoveBy(-1); });
    connect(FButtonNext, &QPushButton::clicked, this, [this] { MoveBy(1); });
    connect(FButtonToLayer, &QPushButton::clicked, this, [this] { accept(); });
    connect(FButtonClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    FLayerCount = Din4022LayerCount(FObject, FTableDescriptor);
    // The upper limit is raised to at least 1 because std::clamp needs low <= high. With 4 layers
    // a start of 9 becomes 4 and a start of 0 becomes 1; with no layers the number is 1.
    FRecordNumber = std::clamp(recordNumber, 1, std::max(1, FLayerCount));
    // Has to come last: it uses the row box, the buttons, the layer count and the clamped number.
    SetControlStatus();
}

void TDlgDin4022::MoveBy(int32_t step)
{
    const int32_t next = FRecordNumber + step;
    // Checked before the assignment, so the number never leaves its range; with no layers each
    // step is refused, since 0 is below 1 and 2 is above 0.
    if (next < 1 || next > FLayerCount)
        return;
    FRecordNumber = next;
    SetControlStatus();
    FRowBox->update();
}

void TDlgDin4022::SetControlStatus()
{
    FRowBox->SetLayer(&FObject, FTableDescriptor, FRecordNumber, FTranslation);
    // With no layers the number is 1 and the count 0, so 1 > 1, 1 < 0 and 0 > 0 are all false and
    // the three layer buttons are disabled.
    FButtonPrevious->setEnabled(FRecordNumber > 1);
    FButtonNext->setEnabled(FRecordNumber < FLayerCount);
    FButtonToLayer->setEnabled(FLayerCount > 0);
}

bool ShowDin4022PreviewDialog(QWidget* parent, TWClass_BorlexObject& object, const QString& tableDescriptor,
                              int32_t& recordNumber, int32_t& translation)
{
    TDlgDin4022 dialog(object, tableDescriptor, recordNumber, translation, parent);
    dialog.MoveToParentCenter();
    // After Close, which rejects the dialog, the caller's layer number and translation stay as
    // they were, however far the user stepped.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    recordNumber = dialog.RecordNumber();
    translation = dialog.Translation();
    return true;
}
