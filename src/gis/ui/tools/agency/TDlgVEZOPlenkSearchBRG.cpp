/*
 * Passes a sheet and a running number with the map to FSearch and tells the user when the result
 * is none or several. The layer and the two field names used for it sit in a folded options part:
 * SetupEdits fills it from FSearch, and SettingsChanged writes the user's changes back. FInSetup
 * separates the two directions, since filling the layer box emits the same signal as a choice by
 * the user. SetupEdits has to come first, as RunSearch does nothing without a map.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBRG.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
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

namespace TDlgVEZOPlenkSearchBRGDetail {

constexpr uint16_t TextCaption = 12220;    // "Search location"
constexpr uint16_t TextSheet = 12607;      // "K-5 sheet"
constexpr uint16_t TextNumber = 12608;     // "Current No. From K-5 sheet"
constexpr uint16_t TextTargetLayer = 12609;
constexpr uint16_t TextNone = 8138;        // "No borehole could be found"
constexpr uint16_t TextMany = 8140;        // "%s boreholes were found. ..."
constexpr uint16_t TextNote = 3189;

QLineEdit* Edit(QWidget* parent, const QString& name, uint16_t hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(LocalizedString(hint));
    return edit;
}

} // namespace TDlgVEZOPlenkSearchBRGDetail

TDlgVEZOPlenkSearchBRG::TDlgVEZOPlenkSearchBRG(QWidget* parent) : TBorlexSubForm(parent)
{
    using namespace TDlgVEZOPlenkSearchBRGDetail;
    setObjectName(u"DlgVEZOPlenkSearchBRG"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* values = new QFormLayout;
    EDIT_ARFACHK5 = Edit(this, u"EDIT_ARFACHK5"_s, TextSheet);
    EDIT_ARNUMK5 = Edit(this, u"EDIT_ARNUMK5"_s, TextNumber);
    values->addRow(LocalizedString(TextSheet) + u':', EDIT_ARFACHK5);
    values->addRow(LocalizedString(TextNumber) + u':', EDIT_ARNUMK5);
    layout->addLayout(values);
    const TVEZOPlenkOptionsPanel folded = AddVEZOPlenkOptionsPanel(this, layout);
    LB_Options = folded.Link;
    PanelOptions = folded.Panel;
    QFormLayout* options = folded.Rows;
    EDIT_ARFACHK5Fld = Edit(PanelOptions, u"EDIT_ARFACHK5Fld"_s, TextSheet);
    EDIT_ARNUMK5Fld = Edit(PanelOptions, u"EDIT_ARNUMK5Fld"_s, TextNumber);
    Cbx_Layers = new QComboBox(PanelOptions);
    Cbx_Layers->setObjectName(u"Cbx_Layers"_s);
    Cbx_Layers->setToolTip(LocalizedString(TextTargetLayer));
    options->addRow(LocalizedString(TextSheet) + u':', EDIT_ARFACHK5Fld);
    options->addRow(LocalizedString(TextNumber) + u':', EDIT_ARNUMK5Fld);
    options->addRow(LocalizedString(TextTargetLayer) + u':', Cbx_Layers);

    connect(LB_Options, &QLabel::linkActivated, this, [this] {
        // isVisible() is also false for a child of a hidden window; the link can be clicked only
        // while the window shows, so here it tells the panel's own state.
        PanelOptions->setVisible(!PanelOptions->isVisible());
        adjustSize();
    });
    // textEdited is emitted for typing but not for setText(), so filling these edits in SetupEdits
    // stores nothing.
    for (QLineEdit* edit : {EDIT_ARFACHK5Fld, EDIT_ARNUMK5Fld})
        connect(edit, &QLineEdit::textEdited, this, [this] { SettingsChanged(); });
    // Unlike textEdited, this signal also comes from clear(), addItems() and setCurrentText();
    // without FInSetup, filling the box would overwrite the stored layer name.
    connect(Cbx_Layers, &QComboBox::currentTextChanged, this, [this] { SettingsChanged(); });
}

void TDlgVEZOPlenkSearchBRG::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    if (FInSetup)
        return;
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    FBorlexMap = map;
    MoveToPosition(position, ewpt_TopLeft);
    FSearch.LoadSettings();
    FPossibleLayers.clear();
    if (map)
        for (const TWClass_VEZO_LayerElementarVector* layer : map->VEZO_Layers()->VectorLayers())
            FPossibleLayers.append(layer->DisplayName());
    Cbx_Layers->clear();
    Cbx_Layers->addItems(FPossibleLayers);
    // A box that is not editable can only select a listed text, so a stored layer the map lacks is
    // added. With layers A and B and C stored, the box lists all three and selects C;
    // FPossibleLayers still holds two, so C shows red.
    if (!FPossibleLayers.contains(FSearch.LayerName))
        Cbx_Layers->addItem(FSearch.LayerName);
    Cbx_Layers->setCurrentText(FSearch.LayerName);
    EDIT_ARFACHK5Fld->setText(FSearch.SheetField);
    EDIT_ARNUMK5Fld->setText(FSearch.NumberField);
    PanelOptions->setVisible(false);
    // Called directly because SettingsChanged returns at once during setup.
    ColourLayer();
}

// Runs on each keystroke and stores all three settings together. The field names are trimmed, the
// layer name is taken as listed.
void TDlgVEZOPlenkSearchBRG::SettingsChanged()
{
    if (FInSetup)
        return;
    FSearch.LayerName = Cbx_Layers->currentText();
    FSearch.SheetField = EDIT_ARFACHK5Fld->text().trimmed();
    FSearch.NumberField = EDIT_ARNUMK5Fld->text().trimmed();
    FSearch.StoreSettings();
    ColourLayer();
}

void TDlgVEZOPlenkSearchBRG::ColourLayer()
{
    // Green names a layer of the map, red one it lacks.
    Cbx_Layers->setStyleSheet(FPossibleLayers.contains(Cbx_Layers->currentText()) ? u"color: green"_s
                                                                                 : u"color: red"_s);
}

void TDlgVEZOPlenkSearchBRG::RunSearch()
{
    using namespace TDlgVEZOPlenkSearchBRGDetail;
    if (!FBorlexMap)
        return;
    int count = 0;
    {
        // The inner block ends before the messages below, so the normal cursor is back when a box
        // opens, and also when the search throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // Lets pending repaints and the wait cursor show before the search occupies the thread.
        QApplication::processEvents();
        count = FSearch.Search(*FBorlexMap, EDIT_ARFACHK5->text(), EDIT_ARNUMK5->text());
    }
    // Exactly one hit needs no message; a count of 3 is put into the text for several.
    if (count == 0)
        MessageBoxRes(TextNone, TextNote, mtInformation);
    else if (count > 1)
        MessageBoxResFmt(TextMany, {QString::number(count)}, TextNote, mtInformation);
}

void TDlgVEZOPlenkSearchBRG::keyPressEvent(QKeyEvent* event)
{
    // Returns without the base class, so Enter only searches and is not handled as a dialog key as
    // well; other keys, Escape among them, go on to the base.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ApplicationRunGuarded([this] { RunSearch(); });
        return;
    }
    TBorlexSubForm::keyPressEvent(event);
}
