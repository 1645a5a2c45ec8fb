/*
 * Edits the kernel parameter text of a query's presentation, either typed into the memo or built
 * in a dialog. Both ways end in the memo's change handler, which stores the text in the edited
 * object and announces it with ChangeLayerParams. Building needs a live map: the page climbs the
 * owners of the edited object to the query layer and opens the dialog on that layer's kernel
 * object. After acceptance the parameters are read back from the kernel into the layer's settings,
 * and from there shown in the memo.
 */
#include "gis/ui/frames/TWFRM_VEZO_LayerConfig.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/ui/frames/VEZOFrameText.h"
#include "gis/ui/window/TDlgVEZOLayerPresentation.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOLayerConfigDetail {

constexpr uint16_t TextLayerProperties = 4874;
constexpr uint16_t TextBuild = 3138;
constexpr uint16_t TextOnlyInMapWindow = 4887;
constexpr uint16_t TextBuildingNotPossible = 4888;

// Sample text for the help picture of the page; it is never read as a default for a real
// presentation.
const QStringList HelpLines{u"[TatukGIS Layer]"_s,        u"Area.Bitmap="_s,         u"Area.Color=GRAY"_s,
                            u"Area.OutlineBitmap="_s,     u"Area.OutlineColor=$10101"_s, u"Area.OutlineGap=0"_s,
                            u"Area.OutlinePattern=SOLID"_s, u"Area.OutlineRotate=0"_s, u"Area.OutlineStyle=SOLID"_s,
                            u"Area.OutlineSymbol="_s};

} // namespace TWFRMVEZOLayerConfigDetail

TWFRM_VEZO_LayerConfig::TWFRM_VEZO_LayerConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOLayerConfigDetail;
    namespace C = SectionPageControls;
    SetDesignSize(400, 300);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* head = new QHBoxLayout();
    layout->addLayout(head);
    FLabel = C::Label(panel, head, u"LB1"_s, LocalizedStringColon(TextLayerProperties));
    head->addStretch(1);
    FBuild = C::Button(panel, head, u"Btn_Build"_s, LocalizedString(TextBuild), GlyphI_Schraubenschluessel,
                       [this] { Build(); });
    FMemo = VEZOFrameText::ConfigMemo(panel, layout, u"Memo1"_s, [this](const QString& text) {
        // Null while SetupEdits or the help mode fills the memo, so only typed or built text gets
        // past this point.
        TWClass_VEZO_LayerConfig* config = Config();
        if (!config)
            return;
        config->SetLayerConfigString(text);
        PropertyChange(ChangeLayerParams);
    });
    SetControlIdent(FMemo, TWClass_VEZO_LayerConfig::PropLayerConfigString);
}

// For the handlers only: it returns null during set-up, which is why SetupEdits casts FPropBorlex
// itself.
TWClass_VEZO_LayerConfig* TWFRM_VEZO_LayerConfig::Config() const
{
    return InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_LayerConfig*>(FPropBorlex);
}

TWClass_VEZO_LayerQuery* TWFRM_VEZO_LayerConfig::MapQueryLayer() const
{
    // The presentation belongs to a query, the query to its layer, the layer to a map.
    for (TW_Borlex* owner = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; owner;
         owner = owner->ParentBorlex()) {
        // The nearest query layer decides. If it has no map or no kernel layer the result is null,
        // and the search does not go on to owners further up.
        if (auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(owner))
            return layer->ParentMap() && layer->TatukLayer() ? layer : nullptr;
    }
    return nullptr;
}

void TWFRM_VEZO_LayerConfig::Build()
{
    using namespace TWFRMVEZOLayerConfigDetail;
    // Tested before the layer search, so that the message about the map window appears only for a
    // presentation that could be stored.
    if (InSetup() || !Config())
        return;
    TWClass_VEZO_LayerQuery* layer = MapQueryLayer();
    if (!layer) {
        MessageBoxRes(TextOnlyInMapWindow, TextBuildingNotPossible, mtInformation);
        return;
    }
    // The dialog works on the kernel layer itself, not on the memo text; text in the memo is not
    // handed to it.
    TDlgVEZOLayerPresentation dialog(*layer->TatukLayer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Must come before the memo is filled, because the text shown next is taken from the layer's
    // settings. A cancelled dialog has already returned and leaves memo and settings alone.
    layer->GetLayerParamsFromGIS();
    // Shown outside the set-up, the memo stores the built text as if it had been typed.
    VEZOFrameText::ShowInMemo(FMemo, layer->LayerBasic()->LayerConfigString());
}

void TWFRM_VEZO_LayerConfig::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(FPropBorlex))
        VEZOFrameText::ShowInMemo(FMemo, config->LayerConfigString());
}

void TWFRM_VEZO_LayerConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard the memo handler would take the sample lines for typed text and store them
    // in the edited presentation.
    const TSetupGuard guard(this);
    FMemo->setPlainText(TWFRMVEZOLayerConfigDetail::HelpLines.join(u'\n'));
}
