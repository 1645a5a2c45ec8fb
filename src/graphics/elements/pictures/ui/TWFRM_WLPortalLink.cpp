/*
 * Edits the index that tells a portal link which object of a multi-object frame it refers to.
 * SetupEdits looks up the element above the link, enables the controls by its answer and fills in
 * the index and the hint. Leaving the field and stepping it both end in IndexChanged, which checks
 * the text, stores a new index, renews the hint and calls PropertyChange.
 */
#include "graphics/elements/pictures/ui/TWFRM_WLPortalLink.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMWLPortalLinkDetail {

constexpr int MinIndex = 1;
// Has to stay within uint16_t (at most 65535), the type IndexChanged casts the index to.
constexpr int MaxIndex = 65000;
constexpr uint16_t ChangePortalLink = 203;

} // namespace TWFRMWLPortalLinkDetail

TWFRM_WLPortalLink::TWFRM_WLPortalLink(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLPortalLinkDetail;
    SetDesignSize(240, 64);
    QWidget* panel = FindFramePanel();
    FGBMultiFrame = new TBorlexGroupBox(panel);
    FGBMultiFrame->setObjectName(u"GBMultiFrame"_s);
    FGBMultiFrame->setTitle(LocalizedString(2998));
    FGBMultiFrame->setGeometry(4, 4, 232, 54);
    FLBIndex = new TBorlexLabel(FGBMultiFrame);
    FLBIndex->setObjectName(u"LBIndex"_s);
    FLBIndex->move(8, 26);
    FLBIndex->SetCaption(LocalizedStringColon(3374));
    FEDIndex = new TBorlexSpinEdit(FGBMultiFrame);
    FEDIndex->setObjectName(u"EDIndex"_s);
    FEDIndex->setGeometry(130, 22, 90, 21);
    FEDIndex->SetSpinValueType(vtInteger);
    FEDIndex->SetMinValue(MinIndex);
    FEDIndex->SetMaxValue(MaxIndex);
    FEDIndex->SetIncrement(1);
    SetControlIdent(FEDIndex, TWClass_WLPortalLink::PropMFrameObjIndex);
    // Taken when the field is left (or stepped), so the digits typed on the way are never stored.
    connect(FEDIndex->Editor(), &QLineEdit::editingFinished, this, [this] { IndexChanged(); });
    // One edit may reach IndexChanged by both ways; the second call finds the index already stored
    // and returns.
    FEDIndex->OnScaleValueChanged = [this] { IndexChanged(); };
}

// The search starts at the parent of the link and climbs until a graphic element turns up. It
// gives null without a property or when no such parent exists, so callers have to test the result.
const TWClass_GraphicElementar* TWFRM_WLPortalLink::Element() const
{
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex())
        if (auto* element = dynamic_cast<const TWClass_GraphicElementar*>(parent))
            return element;
    return nullptr;
}

void TWFRM_WLPortalLink::SetupEdits()
{
    auto* link = dynamic_cast<TWClass_WLPortalLink*>(FPropBorlex);
    if (!link)
        return;
    const TWClass_GraphicElementar* element = Element();
    const bool inMultiFrame = element && element->INFO_IsPartOfMFrame();
    // A link with no graphic element above it is treated like one outside a multi-object frame:
    // its index is shown but cannot be edited.
    FGBMultiFrame->setEnabled(inMultiFrame);
    FLBIndex->setEnabled(inMultiFrame);
    FEDIndex->setEnabled(inMultiFrame);
    FEDIndex->SetValue(link->MFrameObjIndex());
    RefreshHint();
}

void TWFRM_WLPortalLink::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDIndex->SetValue(1);
}

// Reads the index from the link, not from the edit, so a new index has to be stored before the
// call. Without a link or element the empty text clears the former hint.
void TWFRM_WLPortalLink::RefreshHint()
{
    const auto* link = dynamic_cast<const TWClass_WLPortalLink*>(FPropBorlex);
    const TWClass_GraphicElementar* element = Element();
    const QString hint =
        element && link ? element->DATA_GetFrameObjectNameHint(link->MFrameObjIndex()) : QString();
    FGBMultiFrame->setToolTip(hint);
    FEDIndex->setToolTip(hint);
}

void TWFRM_WLPortalLink::IndexChanged()
{
    using namespace TWFRMWLPortalLinkDetail;
    auto* link = dynamic_cast<TWClass_WLPortalLink*>(FPropBorlex);
    if (InSetup() || !link || !FEDIndex->isEnabled())
        return;
    // A text that is no whole number or lies outside the range was refused by the edit, which
    // shows the old value again; nothing is stored then.
    bool whole = false;
    const int index = FEDIndex->Text().trimmed().toInt(&whole);
    // With 3 stored, "7" passes, while "3", "0", "65001" and "2.5" all return without a change
    // being reported.
    if (!whole || index < MinIndex || index > MaxIndex || index == link->MFrameObjIndex())
        return;
    link->SetMFrameObjIndex(static_cast<uint16_t>(index));
    RefreshHint();
    PropertyChange(ChangePortalLink);
}
