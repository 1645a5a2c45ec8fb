/*
 * Lists the sheet numbers of a grid layer and fits the view to the one chosen. Setup is the
 * centre: it reads the layer and field names from the registry, looks up the layer and rebuilds
 * the number box together with FExtents. SetupEdits calls it on opening, and each edit of a
 * setting first writes the registry and then calls it again, so the names reach Setup by that one
 * way. Box and FExtents must keep the same length and order, because BtnOKClick uses the box's
 * index for both.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBlatt.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkSearchBlattDetail {

constexpr uint16_t TextCaption = 12218;       // "Search sheet"
constexpr uint16_t TextSheetNumber = 12603;   // "Sheet number"
constexpr uint16_t TextGridLayer = 3827;      // "Map grid layer"
constexpr uint16_t TextSheetField = 3831;     // "Map sheet number field"
constexpr uint16_t TextNotPossible = 12605;   // "Search not possible!"
constexpr uint16_t TextLayerNotFound = 5022;  // "The layer <%s> could not be found. ..."
constexpr uint16_t TextError = 2787;          // "Error"
constexpr uint16_t TextSettings = 1367;       // "Options"
constexpr uint16_t TextOK = 1559;

// The edit handlers write PlenkMapSheetName and PlenkMapSheetField under this key, while Setup,
// SetupEdits and BtnOKClick read them; the value names have to agree in all these places.
const QString Key = u"ChildWindows\\VEZO"_s;

} // namespace TDlgVEZOPlenkSearchBlattDetail

TDlgVEZOPlenkSearchBlatt::TDlgVEZOPlenkSearchBlatt(QWidget* parent) : TBorlexSubForm(parent)
{
    using namespace TDlgVEZOPlenkSearchBlattDetail;
    setObjectName(u"DlgVEZOPlenkSearchBlatt"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(LocalizedString(TextSheetNumber) + u':', this);
    CB_Blattnummern = new QComboBox(this);
    CB_Blattnummern->setObjectName(u"CB_Blattnummern"_s);
    CB_Blattnummern->setToolTip(LocalizedString(TextSheetNumber));
    label->setBuddy(CB_Blattnummern);
    Btn_Size = new TBorlexButton(this);
    Btn_Size->setObjectName(u"Btn_Size"_s);
    Btn_Size->setToolTip(LocalizedString(TextSettings));
    Btn_Size->setIcon(GlyphButtonIcon(GlyphI_MouseArrow));
    Btn_Size->setAutoDefault(false);
    Btn_OK = new TBorlexButton(this);
    Btn_OK->setObjectName(u"Btn_OK"_s);
    Btn_OK->setText(u"Ok"_s);
    Btn_OK->setToolTip(LocalizedString(TextCaption));
    Btn_OK->setIcon(GlyphButtonIcon(GlyphI_OK));
    // As Btn_Size is no auto default button, Enter goes to this one.
    Btn_OK->setDefault(true);
    row->addWidget(label);
    row->addWidget(CB_Blattnummern, 1);
    row->addWidget(Btn_Size);
    row->addWidget(Btn_OK);
    layout->addLayout(row);
    PanelSettings = new QWidget(this);
    PanelSettings->setObjectName(u"PanelSettings"_s);
    auto* settings = new QFormLayout(PanelSettings);
    settings->setContentsMargins(0, 0, 0, 0);
    ED_LayerName = new QLineEdit(PanelSettings);
    ED_LayerName->setObjectName(u"ED_LayerName"_s);
    ED_LayerName->setToolTip(LocalizedString(TextGridLayer));
    ED_BlattNrField = new QLineEdit(PanelSettings);
    ED_BlattNrField->setObjectName(u"ED_BlattNrField"_s);
    ED_BlattNrField->setToolTip(LocalizedString(TextSheetField));
    LB4 = new QLabel(LocalizedString(TextNotPossible), PanelSettings);
    LB4->setObjectName(u"LB4"_s);
    LB4->setStyleSheet(u"color: red"_s);
    settings->addRow(LocalizedString(TextGridLayer) + u':', ED_LayerName);
    settings->addRow(LocalizedString(TextSheetField) + u':', ED_BlattNrField);
    settings->addRow(LB4);
    layout->addWidget(PanelSettings);

    connect(Btn_Size, &QAbstractButton::clicked, this, [this] { SetOpen(!FSizeBtnOpen); });
    connect(Btn_OK, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnOKClick(); }); });
    // Drops leading spaces only: "  Grid A " is stored as "Grid A " with its last space, and Setup
    // compares the name with that space included. The field name below is trimmed at both ends.
    connect(ED_LayerName, &QLineEdit::textEdited, this, [this](const QString& text) {
        int start = 0;
        while (start < text.size() && text[start].isSpace())
            ++start;
        // Must be written before Setup runs, which takes the name from the registry and not from
        // the edit.
        ExtReg_WriteString(TDlgVEZOPlenkSearchBlattDetail::Key, QString(), u"PlenkMapSheetName"_s, text.mid(start));
        // Reading the layer's sheet numbers may fail; the failure must not leave the slot.
        ApplicationRunGuarded([this] { Setup(); });
    });
    connect(ED_BlattNrField, &QLineEdit::textEdited, this, [this](const QString& text) {
        ExtReg_WriteString(TDlgVEZOPlenkSearchBlattDetail::Key, QString(), u"PlenkMapSheetField"_s, text.trimmed());
        ApplicationRunGuarded([this] { Setup(); });
    });
    SetOpen(false);
}

void TDlgVEZOPlenkSearchBlatt::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    if (FInSetup)
        return;
    FBorlexMap = map;
    // The width is needed for the position, so the size is settled first. With the point at x =
    // 800 and a width of 300 the left edge goes to 500.
    adjustSize();
    MoveToPosition(position - QPoint(frameGeometry().width(), 0), ewpt_TopLeft);
    Setup();
    const QSignalBlocker layer(ED_LayerName);
    const QSignalBlocker field(ED_BlattNrField);
    ED_LayerName->setText(ExtReg_ReadString(TDlgVEZOPlenkSearchBlattDetail::Key, QString(), u"PlenkMapSheetName"_s, QString()));
    // Shows the stored value as it is: the edit stays empty when nothing is stored, although Setup
    // then works with BLATTNR.
    ED_BlattNrField->setText(ExtReg_ReadString(TDlgVEZOPlenkSearchBlattDetail::Key, QString(), u"PlenkMapSheetField"_s, QString()));
}

void TDlgVEZOPlenkSearchBlatt::Setup()
{
    using namespace TDlgVEZOPlenkSearchBlattDetail;
    // Setup changes widgets and members in several steps, so a nested call is turned away; the
    // guard below lifts the flag on an exception too.
    if (FInSetup)
        return;
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    const QString name = ExtReg_ReadString(Key, QString(), u"PlenkMapSheetName"_s, QString());
    QString field = ExtReg_ReadString(Key, QString(), u"PlenkMapSheetField"_s, QString());
    if (field.isEmpty())
        field = u"BLATTNR"_s;
    // Reset first, so a name that no longer fits leaves no layer from an earlier run. The first
    // layer whose display name matches, upper or lower case, is taken.
    FLay = nullptr;
    if (FBorlexMap)
        for (TWClass_VEZO_LayerElementarVector* layer : FBorlexMap->VEZO_Layers()->VectorLayers())
            if (layer->DisplayName().compare(name, Qt::CaseInsensitive) == 0) {
                FLay = layer;
                break;
            }
    // Every non-empty number, duplicates kept, each with its sheet's extent.
    QStringList values;
    // Filled in step with values: shapes[i] is the shape that values[i] was read from, or null.
    std::vector<TW_GisShape*> shapes;
    if (FLay)
        FLay->GetFieldValues(field, QString(), true, -1, false, values, &shapes);
    FExtents.clear();
    CB_Blattnummern->clear();
    // Each number gets an extent, an empty one when it has no shape, so that the indexes stay
    // aligned. For the values 12, 13, 13 the box has three entries, and index 2 is the second 13
    // with its own extent.
    for (qsizetype i = 0; i < values.size(); ++i) {
        CB_Blattnummern->addItem(values[i]);
        FExtents.push_back(shapes[size_t(i)] ? shapes[size_t(i)]->Extent() : TGisExtent());
    }
    // Without numbers the red note shows and the settings open. Since Setup runs on each keystroke
    // there, the panel folds again as soon as the typed names yield a number.
    LB4->setVisible(values.isEmpty());
    SetOpen(values.isEmpty());
}

// Keeps flag, panel and arrow text together; the window is then resized because the panel's height
// comes or goes.
void TDlgVEZOPlenkSearchBlatt::SetOpen(bool open)
{
    FSizeBtnOpen = open;
    PanelSettings->setVisible(open);
    Btn_Size->setText(open ? u"<<"_s : u">>"_s);
    adjustSize();
}

void TDlgVEZOPlenkSearchBlatt::BtnOKClick()
{
    using namespace TDlgVEZOPlenkSearchBlattDetail;
    // An empty box stands for a missing layer as well as for a layer without numbers in the field;
    // both give the same message.
    if (CB_Blattnummern->count() == 0) {
        MessageBoxResFmt(TextLayerNotFound,
                         {ExtReg_ReadString(Key, QString(), u"PlenkMapSheetName"_s, QString())}, TextError,
                         mtError);
        return;
    }
    const int index = CB_Blattnummern->currentIndex();
    TW_GisViewer* viewer = FBorlexMap ? FBorlexMap->GISView() : nullptr;
    // The negative index is ruled out before the cast, which would turn -1 into a huge number.
    if (index < 0 || size_t(index) >= FExtents.size() || !viewer)
        return;
    // The extent has to be set before Zoom() is read, so that the factor applies to the fitted
    // view: a fitted zoom of 2.0 becomes 1.4.
    viewer->SetVisibleExtent(FExtents[size_t(index)]);
    // The sheet fills about 70 % of the view.
    viewer->SetZoom(viewer->Zoom() * 0.7);
    viewer->NotifyChanged();
}
