#include "graphics/documents/ui/TWFRM_MultiSelection.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace TWFRMMultiSelectionDetail {

constexpr int RowHeight = 30;
constexpr uint16_t TextAnchors = 8678;
constexpr uint16_t TextDynamic = 8693;

// The anchor buttons by anchor type: name, glyph, grid column and row, tooltip text.
struct TAnchorButton
{
    const char16_t* Name;
    uint16_t Glyph;
    int Column;
    int Row;
    uint16_t Hint;
};
constexpr TAnchorButton AnchorButtons[] = {
    {u"SB_LeftTop", 188, 0, 0, 11560},    {u"SB_Left", 185, 0, 1, 11561},   {u"SB_LeftBottom", 191, 0, 2, 11562},
    {u"SB_Top", 186, 1, 0, 11563},        {u"SB_Center", 183, 1, 1, 11564}, {u"SB_Bottom", 187, 1, 2, 11565},
    {u"SB_RightTop", 189, 2, 0, 11566},   {u"SB_Right", 184, 2, 1, 11567},  {u"SB_RightBottom", 190, 2, 2, 11568},
};

// The multi-selection above the edited node (or the node itself).
TWClass_MultiSelectedObjects* SelectionOf(TW_Borlex* object)
{
    for (TW_Borlex* at = object; at; at = at->ParentBorlex())
        if (auto* selection = dynamic_cast<TWClass_MultiSelectedObjects*>(at))
            return selection;
    return nullptr;
}

} // namespace TWFRMMultiSelectionDetail

// ---- TWFRM_MultiSelection

TWFRM_MultiSelection::TWFRM_MultiSelection(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    FOtherLayerFrame = static_cast<TWFRM_OtherLayer*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_OtherLayer>(), panel, this, u"SubFrameLayer"_s, 0, 0));
    const int width = std::max(FOtherLayerFrame->DesignWidth(), 300);
    SetDesignSize(width, FOtherLayerFrame->FindFramePanel()->height());
    FBV1 = new QFrame(panel);
    FBV1->setObjectName(u"BV1"_s);
    FBV1->setFrameShape(QFrame::HLine);
    FBV1->setGeometry(4, DesignHeight() + 1, width - 8, 2);
    FZReiheFrame = static_cast<TWFRM_ZReihenfolge*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_ZReihenfolge>(), panel, this, u"SubFrameZReihe"_s, 0, FBV1->y() + FBV1->height() + 2));
    SetDesignSize(width, FZReiheFrame->y() + FZReiheFrame->FindFramePanel()->height());
}

void TWFRM_MultiSelection::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FOtherLayerFrame->SetPropertyClassObject(object, handler);
    FZReiheFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_MultiSelection::SetupEdits()
{
    FOtherLayerFrame->RunSetupEdits();
    FZReiheFrame->RunSetupEdits();
}

// ---- TWFRM_MultiSelectionGroup

const std::array<TWFRM_MultiSelectionGroup::TRow, 5>& TWFRM_MultiSelectionGroup::Rows()
{
    static const std::array<TRow, 5> rows{{
        {u"BTGroup", u"LB1", u"LBStatus1", 12, 1529, 3121, 3119, 3119, 260,
         &TWClass_MultiSelectedObjects::CanCreateGroup},
        {u"BTDGroup", u"LB2", u"LBStatus2", 13, 1530, 3122, 3123, 3120, 261,
         &TWClass_MultiSelectedObjects::CanDestroyGroup},
        {u"BTSperre", u"LB3", u"LBStatus3", 14, 1531, 3121, 3124, 3124, 264,
         &TWClass_MultiSelectedObjects::CanDisableGrpElements},
        {u"BTEntSperre", u"LB4", u"LBStatus4", 15, 1532, 3122, 3123, 3123, 265,
         &TWClass_MultiSelectedObjects::CanEnableGrpElements},
        {u"BTJoin", u"LB5", u"LBStatus5", 16, 1574, 3122, 3125, 3125, 262,
         &TWClass_MultiSelectedObjects::CanJoinGroups},
    }};
    return rows;
}

TWFRM_MultiSelectionGroup::TWFRM_MultiSelectionGroup(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMultiSelectionDetail;
    SetDesignSize(330, 8 + RowHeight * int(Rows().size()));
    QWidget* panel = FindFramePanel();
    for (size_t i = 0; i < Rows().size(); ++i) {
        const TRow& row = Rows()[i];
        const int top = 6 + RowHeight * int(i);
        auto* button = new TBorlexSpeedButton(panel);
        button->setObjectName(QString::fromUtf16(row.Button));
        const uint16_t code = row.Code;
        button->BorlexSetup(8, top, 0, int(i), row.CaptionText, CPR_GlyphsImages1(row.Glyph), [this, code] {
            if (!InSetup())
                ApplicationRunGuarded([this, code] { PropertyChange(code); });
        });
        auto* caption = new TBorlexLabel(panel);
        caption->setObjectName(QString::fromUtf16(row.Caption));
        caption->SetCaption(LocalizedString(row.CaptionText));
        caption->move(40, top + 4);
        auto* status = new TBorlexLabel(panel);
        status->setObjectName(QString::fromUtf16(row.Status));
        status->setGeometry(150, top + 4, 176, 17);
        FButtons[i] = button;
        FCaptions[i] = caption;
        FStatus[i] = status;
    }
}

TWClass_MultiSelectedObjects* TWFRM_MultiSelectionGroup::Selection() const
{
    return TWFRMMultiSelectionDetail::SelectionOf(FPropBorlex);
}

void TWFRM_MultiSelectionGroup::SetupEdits()
{
    const TWClass_MultiSelectedObjects* selection = Selection();
    for (size_t i = 0; i < Rows().size(); ++i) {
        const TRow& row = Rows()[i];
        int32_t count = 0;
        const bool possible = selection && (selection->*row.Query)(count);
        const uint16_t text = possible ? row.PossibleText : (count > 0 ? row.NotPossibleWithCount : row.NotPossibleText);
        FStatus[i]->SetCaption(LocalizedString(text).replace(u"%d"_s, QString::number(count)));
        const bool enabled = possible && ShowEnabled();
        FButtons[i]->setEnabled(enabled);
        FCaptions[i]->setEnabled(enabled);
        FStatus[i]->setEnabled(enabled);
    }
}

// ---- TWFRM_MultiAnchorsGroup

TWFRM_MultiAnchorsGroup::TWFRM_MultiAnchorsGroup(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMultiSelectionDetail;
    SetDesignSize(250, 130);
    QWidget* panel = FindFramePanel();
    FGBAnchors = new TBorlexGroupBox(panel);
    FGBAnchors->setObjectName(u"GBAnchors"_s);
    FGBAnchors->setTitle(LocalizedString(TextAnchors));
    FGBAnchors->setGeometry(8, 4, 110, 116);
    for (int type = 0; type < int(std::size(AnchorButtons)); ++type) {
        const TAnchorButton& at = AnchorButtons[type];
        auto* button = new TBorlexSpeedButton(FGBAnchors);
        button->setObjectName(QString::fromUtf16(at.Name));
        button->BorlexSetup(12 + 30 * at.Column, 22 + 30 * at.Row, 1, type, at.Hint, CPR_GlyphsImages1(at.Glyph),
                            [this, type] {
                                if (!InSetup())
                                    ApplicationRunGuarded([this, type] { AnchorClicked(type); });
                            });
        FAnchorButtons[size_t(type)] = button;
    }
    FCbxDynamic = new TBorlexCheckBox(panel);
    FCbxDynamic->setObjectName(u"cbx_dynamic"_s);
    FCbxDynamic->setText(LocalizedString(TextDynamic));
    FCbxDynamic->setGeometry(128, 12, 120, 20);
    SetControlIdent(FCbxDynamic, TWClass_GraphicBasic::PropAnchorDynamic);
    connect(FCbxDynamic, &QCheckBox::clicked, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { DynamicClicked(); });
    });
}

TWClass_MultiSelectedObjects* TWFRM_MultiAnchorsGroup::Selection() const
{
    return TWFRMMultiSelectionDetail::SelectionOf(FPropBorlex);
}

void TWFRM_MultiAnchorsGroup::SetupEdits()
{
    const TWClass_MultiSelectedObjects* selection = Selection();
    if (!selection || selection->SelectedObjects().empty())
        return;
    const TWClass_GraphicElementar* first = selection->SelectedObjects().front();
    const TWClass_GraphicBasic* basic = first ? first->Basic() : nullptr;
    if (!basic)
        return;
    const int type = int(basic->AnchorType()) & 0x7F;
    if (type < 0 || type > 8)
        return;
    FCbxDynamic->setChecked(basic->AnchorDynamic());
    FAnchorButtons[size_t(type)]->setChecked(true);
}

void TWFRM_MultiAnchorsGroup::AnchorClicked(int anchorType)
{
    TWClass_MultiSelectedObjects* selection = Selection();
    if (!selection || selection->SelectedObjects().empty())
        return;
    selection->SetAnchorType(TGraphicAnchorType(anchorType), FCbxDynamic->isChecked());
    PropertyChange(AnchorChange);
}

void TWFRM_MultiAnchorsGroup::DynamicClicked()
{
    TWClass_MultiSelectedObjects* selection = Selection();
    if (!selection || selection->SelectedObjects().empty())
        return;
    // Every selected element takes the first one's anchor with the new state.
    const TWClass_GraphicElementar* first = selection->SelectedObjects().front();
    const TGraphicAnchorType type = first && first->Basic() ? first->Basic()->AnchorType() : at_LeftTop;
    selection->SetAnchorType(type, FCbxDynamic->isChecked());
    {
        const TSetupGuard guard(this);
        if (int(type) >= 0 && int(type) <= 8)
            FAnchorButtons[size_t(type)]->setChecked(true);
    }
    PropertyChange(AnchorChange);
}
