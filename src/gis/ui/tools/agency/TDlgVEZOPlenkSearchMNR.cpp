/*
 * Proposes measuring point numbers while digits are typed and brings the chosen one into view.
 * Typing runs MNRChanged, which fills CB_MNR by a prefix query; picking a proposal or pressing
 * Enter runs Choose, which looks for the first shape with exactly that value. Both take the field
 * name from the registry and gather the layers anew through LayersWithField, so a changed field
 * name counts from the next search on. FInChange keeps the text set by Choose from starting
 * another query.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchMNR.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/tools/agency/TVEZOPlenkOptionsPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkSearchMNRDetail {

constexpr uint16_t TextCaption = 12219;      // "Search measurement point"
constexpr uint16_t TextNumber = 1287;        // "Measurement point"
constexpr uint16_t TextField = 6947;         // "Field name"
constexpr uint16_t TextNoInteger = 6067;     // "This is not a valid integer!"
constexpr uint16_t TextNoField = 5047;       // "None of the Borlex layers contains information ..."
constexpr uint16_t TextInformation = 3876;

const QString Key = u"ChildWindows\\VEZO"_s;

// An absent or empty setting falls back to the default field, so the queries built from this name
// have a field to ask for.
QString FieldName()
{
    const QString field = ExtReg_ReadString(Key, QString(), u"INVNUMBERField"_s, QString());
    return field.isEmpty() ? u"BORLEX_LOC_S3ASBFI.INVHYAS"_s : field;
}

// Accepts what fits a signed 64-bit number: "4217" and "-5" pass, while an empty text, "12a" and
// "12345678901234567890" do not.
bool IsInteger(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// The object-query layers whose kernel layer has the field.
std::vector<TWClass_VEZO_LayerElementarVector*> LayersWithField(const TWClass_VEZO_Map& map, const QString& field)
{
    std::vector<TWClass_VEZO_LayerElementarVector*> layers;
    // The tests run from left to right, so the kernel layer is known to exist before its field is
    // looked up. Choose relies on this when it dereferences TatukVectorLayer() without a test of
    // its own.
    for (TWClass_VEZO_LayerElementarVector* layer : map.VEZO_Layers()->VectorLayers())
        if (layer->LayerType() == lt_BorlexQuery && layer->HasField(field) && layer->TatukVectorLayer() &&
            layer->TatukVectorLayer()->FindField(field) >= 0)
            layers.push_back(layer);
    return layers;
}

} // namespace TDlgVEZOPlenkSearchMNRDetail

TDlgVEZOPlenkSearchMNR::TDlgVEZOPlenkSearchMNR(QWidget* parent) : TBorlexToolDlg(parent)
{
    using namespace TDlgVEZOPlenkSearchMNRDetail;
    setObjectName(u"DlgVEZOPlenkSearchMNR"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* values = new QFormLayout;
    EDIT_MNR = new QLineEdit(this);
    EDIT_MNR->setObjectName(u"EDIT_MNR"_s);
    EDIT_MNR->setToolTip(LocalizedString(TextNumber));
    CB_MNR = new QComboBox(this);
    CB_MNR->setObjectName(u"CB_MNR"_s);
    CB_MNR->setToolTip(LocalizedString(TextCaption));
    values->addRow(LocalizedString(TextNumber) + u':', EDIT_MNR);
    values->addRow(QString(), CB_MNR);
    layout->addLayout(values);
    const TVEZOPlenkOptionsPanel folded = AddVEZOPlenkOptionsPanel(this, layout);
    LB_Options = folded.Link;
    PanelOptions = folded.Panel;
    QFormLayout* options = folded.Rows;
    EDIT_MNRFieldname = new QLineEdit(PanelOptions);
    EDIT_MNRFieldname->setObjectName(u"EDIT_MNRFieldname"_s);
    EDIT_MNRFieldname->setToolTip(LocalizedString(TextField));
    options->addRow(LocalizedString(TextField) + u':', EDIT_MNRFieldname);

    EDIT_MNR->installEventFilter(this);
    // textChanged also comes from setText(), so Choose triggers it when it writes the number;
    // MNRChanged then returns because of FInChange.
    connect(EDIT_MNR, &QLineEdit::textChanged, this, [this] { ApplicationRunGuarded([this] { MNRChanged(); }); });
    // activated is emitted for the user's choice only, so filling the list or setting its index in
    // code does not move the map.
    connect(CB_MNR, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { Choose(CB_MNR->itemText(index)); }); });
    connect(LB_Options, &QLabel::linkActivated, this, [this] {
        PanelOptions->setVisible(PanelOptions->isHidden());
        adjustSize();
    });
    connect(EDIT_MNRFieldname, &QLineEdit::textEdited, this, [this](const QString& text) {
        ExtReg_WriteString(TDlgVEZOPlenkSearchMNRDetail::Key, QString(), u"INVNUMBERField"_s, text.trimmed());
        // Only the box's enabled state follows the typing; the message is kept for SetupEdits, as
        // FInSetup is false here.
        CheckField();
    });
}

void TDlgVEZOPlenkSearchMNR::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    using namespace TDlgVEZOPlenkSearchMNRDetail;
    if (FInSetup)
        return;
    // Still set when CheckField runs at the end, which is what lets it report a missing field on
    // opening.
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    FBorlexMap = map;
    const QSignalBlocker blocker(EDIT_MNRFieldname);
    EDIT_MNRFieldname->setText(FieldName());
    PanelOptions->setVisible(false);
    // Settles the width before it is subtracted, so that the right edge lies at the point.
    adjustSize();
    MoveToPosition(position - QPoint(frameGeometry().width(), 0), ewpt_TopLeft);
    CheckField();
}

void TDlgVEZOPlenkSearchMNR::CheckField()
{
    using namespace TDlgVEZOPlenkSearchMNRDetail;
    const bool any = FBorlexMap && !LayersWithField(*FBorlexMap, FieldName()).empty();
    CB_MNR->setEnabled(any);
    if (!any && FInSetup)
        MessageBoxRes(TextNoField, TextInformation, mtInformation);
}

void TDlgVEZOPlenkSearchMNR::MNRChanged()
{
    using namespace TDlgVEZOPlenkSearchMNRDetail;
    if (FInChange || !FBorlexMap)
        return;
    // Old proposals go before the text is tested, so an empty or non-numeric text leaves an empty
    // list.
    CB_MNR->clear();
    FSearchStr = EDIT_MNR->text();
    // Only typed digits become the literal of the prefix match.
    if (!IsInteger(FSearchStr))
        return;
    const QString field = FieldName();
    QStringList proposals;
    for (const TWClass_VEZO_LayerElementarVector* layer : LayersWithField(*FBorlexMap, field)) {
        QStringList values;
        // Typing 42 gives the condition field LIKE '42%', which fits 42, 420 and 4217.
        layer->GetFieldValues(field, field + u" LIKE '"_s + FSearchStr + u"%'"_s, false, -1, false, values, nullptr);
        // The layers' lists are simply joined, so a number found in two layers is proposed twice.
        proposals += values;
    }
    // Sorts as text, not by value: 1, 10, 100, 11.
    proposals.sort();
    CB_MNR->addItems(proposals);
    if (!proposals.isEmpty() && isVisible())
        CB_MNR->showPopup();
}

void TDlgVEZOPlenkSearchMNR::Choose(const QString& text)
{
    using namespace TDlgVEZOPlenkSearchMNRDetail;
    if (FInChange || !FBorlexMap)
        return;
    // Set before the edit is written and the events are processed, so neither a new query nor a
    // second Choose can start within this one.
    FInChange = true;
    const auto done = qScopeGuard([this] { FInChange = false; });
    if (!IsInteger(text)) {
        MessageBoxRes(TextNoInteger, TextInformation, mtInformation);
        return;
    }
    EDIT_MNR->setText(text);
    CB_MNR->hidePopup();
    // Lets the closed list vanish from the screen before the map moves.
    QApplication::processEvents();
    const QString field = FieldName();
    TW_GisViewer* viewer = FBorlexMap->GISView();
    for (const TWClass_VEZO_LayerElementarVector* layer : LayersWithField(*FBorlexMap, field)) {
        const TW_GisLayerVector& vector = *layer->TatukVectorLayer();
        const qsizetype index = vector.FindField(field);
        for (qsizetype i = 0; i < vector.ShapeCount(); ++i) {
            const TW_GisShape& shape = *vector.Shape(i);
            // Compares the whole text, not the value: 42 does not find 0042. The first hit in
            // layer and shape order ends the search, even without a viewer; if nothing fits, the
            // map stays where it is.
            if (vector.ValueText(shape, index) != text)
                continue;
            if (viewer) {
                viewer->SetScaleNumber(5000);
                viewer->SetCenter(shape.Centroid().X, shape.Centroid().Y);
                viewer->NotifyChanged();
                viewer->FlashShape(vector, shape);
            }
            return;
        }
    }
}

bool TDlgVEZOPlenkSearchMNR::eventFilter(QObject* watched, QEvent* event)
{
    // Enter takes the typed number without a pick from the list. Down moves the focus into the
    // proposals and opens them at the first, which does not yet choose it; with an empty list the
    // key goes on to the base class.
    if (watched == EDIT_MNR && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ApplicationRunGuarded([this] { Choose(EDIT_MNR->text()); });
            return true;
        }
        if (key->key() == Qt::Key_Down && CB_MNR->count() > 0) {
            CB_MNR->setFocus();
            CB_MNR->setCurrentIndex(0);
            CB_MNR->showPopup();
            return true;
        }
    }
    return TBorlexToolDlg::eventFilter(watched, event);
}
