/*
 * Sets up square tool buttons and ties those with one group index on one parent together. The
 * group is a QButtonGroup found by name among the parent's children, so the buttons hold no list
 * of each other. CreateToolSpeedButton lays out a row by moving the caller's left or right
 * position on after each button.
 */
#include "gui/TBorlexSpeedButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPanel.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TBorlexSpeedButtonDetail {

constexpr int ButtonSize = 24;
constexpr int ButtonStep = 28;

// The exclusive group of the index among the parent's buttons.
QButtonGroup* GroupOf(QWidget* parent, int groupIndex)
{
    // Index 2 gives "BorlexButtonGroup2". The search covers direct children only, so a group of
    // the same index on a nested panel stays separate. The first button to ask creates the group,
    // which the parent then owns.
    const QString name = u"BorlexButtonGroup"_s + QString::number(groupIndex);
    auto* group = parent->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(name);
        group->setExclusive(true);
    }
    return group;
}

} // namespace TBorlexSpeedButtonDetail

TBorlexSpeedButton::TBorlexSpeedButton(QWidget* parent) : QToolButton(parent) {}

QPoint TBorlexSpeedButton::PopupPos() const
{
    // This point is one pixel outside the button: at 24 x 24 it is (24, 24), while the last pixel
    // is (23, 23).
    return mapToGlobal(QPoint(width(), height()));
}

void TBorlexSpeedButton::SetGroupIndex(int groupIndex)
{
    if (groupIndex == FGroupIndex)
        return;
    // The old group is left before the new one is joined. The parent must be set by now: without
    // one just the index is stored, and a later call with the same index returns early.
    if (group())
        group()->removeButton(this);
    FGroupIndex = groupIndex;
    setCheckable(groupIndex != 0);
    if (groupIndex != 0 && parentWidget())
        TBorlexSpeedButtonDetail::GroupOf(parentWidget(), groupIndex)->addButton(this);
}

void TBorlexSpeedButton::SetGlyph(CPR_GlyphsImages1 glyph)
{
    setIcon(GlyphButtonIcon(glyph));
    setIconSize(QSize(18, 18));
}

void TBorlexSpeedButton::BorlexSetup(int left, int top, int groupIndex, int tag, uint16_t hint,
                                     CPR_GlyphsImages1 glyph, std::function<void()> onClick)
{
    using namespace TBorlexSpeedButtonDetail;
    setGeometry(left, top, ButtonSize, ButtonSize);
    SetGlyph(glyph);
    setToolTip(LocalizedString(hint));
    FTag = tag;
    // Every call with a handler adds a connection, so a second setup would run both handlers on
    // one click.
    if (onClick)
        QObject::connect(this, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    if (groupIndex != 0)
        SetGroupIndex(groupIndex);
}

void TBorlexSpeedButton::AlignMargins(TBorlexAlign align, int left, int top, int right, int bottom)
{
    TBorlexAlignment::Apply(this, align, QMargins(left, top, right, bottom));
}

TBorlexSpeedButton* CreateToolSpeedButton(TBorlexPanel* owner, int top, int groupIndex, int tag,
                                          uint16_t hint, CPR_GlyphsImages1 glyph, int& leftPos, int& rightPos,
                                          uint8_t align)
{
    using namespace TBorlexSpeedButtonDetail;
    auto* button = new TBorlexSpeedButton(owner);
    button->setAutoRaise(true);
    // With leftPos 4 the button covers 4 to 27 and leftPos becomes 32; with align 1 and rightPos
    // 200 its left edge is at 200 and rightPos becomes 172. The handler is empty, so the caller
    // connects the click.
    button->BorlexSetup(align == 1 ? rightPos : leftPos, top, groupIndex, tag, hint, glyph, {});
    if (align == 1) {
        TBorlexAlignment::Apply(button, bal_AnchorTopRight, QMargins());
        rightPos -= ButtonStep;
    } else {
        leftPos += ButtonStep;
    }
    return button;
}
