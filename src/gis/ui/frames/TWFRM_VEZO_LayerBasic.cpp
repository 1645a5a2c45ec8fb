/*
 * Shows and edits the basic settings of a map layer: three check boxes and a parameter text. The
 * page accepts either an elementary layer, whose settings it looks up, or the settings object
 * itself. Handlers reach the settings through Basic(), which yields null during set-up, so values
 * loaded by SetupEdits are not stored again. Changes to the overview map flag and the parameter
 * text are also announced by a change number; the digitising flag refreshes the tree instead.
 */
#include "gis/ui/frames/TWFRM_VEZO_LayerBasic.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/ui/frames/VEZOFrameText.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_LayerBasic::TWFRM_VEZO_LayerBasic(QWidget* owner) : TW3PropertyFrame(owner)
{
    namespace C = SectionPageControls;
    SetDesignSize(400, 300);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FSelectable = C::Check(panel, layout, u"CB_Selectable"_s, LocalizedString(4932), [this](bool checked) {
        // Selectability is stored without a PropertyChange, unlike the overview map flag and the
        // parameter text below.
        if (TWClass_VEZO_LayerBasic* basic = Basic())
            basic->SetObjectsSelectable(checked);
    });
    FUseForDigit = C::Check(panel, layout, u"CB_UseForDigit"_s, LocalizedString(5075), [this](bool checked) {
        TWClass_VEZO_LayerBasic* basic = Basic();
        if (!basic)
            return;
        // Stored before the refresh, since the child nodes depend on the new value.
        basic->SetUseForDigitize(checked);
        // The digitising settings show below the layer only while it takes digitised objects.
        basic->TreeViewUI_RefreshChildNodes(true);
    });
    FUseForMiniMap = C::Check(panel, layout, u"CB_UseForMiniMap"_s, LocalizedString(5081), [this](bool checked) {
        if (TWClass_VEZO_LayerBasic* basic = Basic()) {
            basic->SetUseForMiniMap(checked);
            PropertyChange(ChangeMiniMap);
        }
    });
    SetControlIdent(FSelectable, TWClass_VEZO_LayerBasic::PropObjectsSelectable);
    SetControlIdent(FUseForDigit, TWClass_VEZO_LayerBasic::PropUseForDigitize);
    SetControlIdent(FUseForMiniMap, TWClass_VEZO_LayerBasic::PropUseForMiniMap);
    FConfig = VEZOFrameText::ConfigMemo(panel, layout, u"Memo_ConfigString"_s, [this](const QString& text) {
        if (TWClass_VEZO_LayerBasic* basic = InSetup() ? nullptr : Basic()) {
            basic->SetLayerConfigString(text);
            PropertyChange(ChangeLayerParams);
        }
    });
    SetControlIdent(FConfig, TWClass_VEZO_LayerBasic::PropLayerConfigString);
}

// Doubles as the write lock of the handlers: null means either set-up is running or the edited
// object is of neither accepted kind, and both cases store nothing.
TWClass_VEZO_LayerBasic* TWFRM_VEZO_LayerBasic::Basic() const
{
    if (InSetup())
        return nullptr;
    if (auto* layer = dynamic_cast<TWClass_VEZO_LayerElementar*>(FPropBorlex))
        return layer->LayerBasic();
    return dynamic_cast<TWClass_VEZO_LayerBasic*>(FPropBorlex);
}

void TWFRM_VEZO_LayerBasic::SetupEdits()
{
    // With this guard in force Basic() would return null, so the settings are looked up here by
    // the same two casts.
    const TSetupGuard guard(this);
    const TWClass_VEZO_LayerBasic* basic = nullptr;
    if (auto* layer = dynamic_cast<TWClass_VEZO_LayerElementar*>(FPropBorlex))
        basic = layer->LayerBasic();
    else
        basic = dynamic_cast<TWClass_VEZO_LayerBasic*>(FPropBorlex);
    if (!basic)
        return;
    // Only vector objects can be selected: a raster layer shows the box unchecked.
    const bool vector = IsVectorLayerType(basic->LayerType());
    // The box is disabled and cleared for other layers, but the stored flag stays untouched
    // because the guard stops the handler. The digitising box below works the same way.
    FSelectable->setEnabled(vector);
    FSelectable->setChecked(vector && basic->ObjectsSelectable());
    const bool digitize = basic->DigitizePossible();
    FUseForDigit->setEnabled(digitize);
    FUseForDigit->setChecked(digitize && basic->UseForDigitize());
    // The overview map draws shapefiles only.
    FUseForMiniMap->setEnabled(basic->LayerType() == lt_SHP);
    // Unlike the two boxes above, this one shows the stored flag even while it is disabled.
    FUseForMiniMap->setChecked(basic->UseForMiniMap());
    VEZOFrameText::ShowInMemo(FConfig, basic->LayerConfigString());
}

void TWFRM_VEZO_LayerBasic::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the ticked sample box from being stored in a layer.
    const TSetupGuard guard(this);
    FSelectable->setChecked(true);
}
