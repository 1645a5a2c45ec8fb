/*
 * Offers a button that asks the graphics window to leave the favoured layouts, and four radio
 * buttons for the automatic full view. A radio button's index is the mode itself: SetupEdits turns
 * the configuration's mode into a checked button, and the toggled handler casts the index back and
 * stores it. The button changes nothing here; it only sends a change code through PropertyChange.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsFavoured.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;

namespace TWFRM_QVLayoutsFavouredDetail {

constexpr uint16_t TextShowAvailable = 1097;
constexpr uint16_t TextAutomaticFullView = 1099;
// The options in the order of the full-screen modes 0 to 3.
constexpr uint16_t TextFullViewModes[] = {1101, 1102, 1109, 1110};

} // namespace TWFRM_QVLayoutsFavouredDetail

using namespace TWFRM_QVLayoutsFavouredDetail;

TWFRM_QVLayoutsFavoured::TWFRM_QVLayoutsFavoured(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 160);
    TBorlexPanel* panel = FindFramePanel();
    FBtShowAvailable = new TBorlexButton(panel);
    FBtShowAvailable->setObjectName(u"BtShowAvailable"_s);
    FBtShowAvailable->setText(LocalizedString(TextShowAvailable));
    FBtShowAvailable->setToolTip(LocalizedString(TextShowAvailable));
    if (const TBorlexImageList* glyphs = GlyphImages())
        FBtShowAvailable->setIcon(glyphs->Icon(GlyphI_SelectLayout));
    FBtShowAvailable->setGeometry(8, 8, 284, 25);
    connect(FBtShowAvailable, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            PropertyChange(ShowAvailableLayoutsChange);
    });

    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"GBFullView"_s);
    group->setTitle(LocalizedString(TextAutomaticFullView));
    group->setGeometry(8, 42, 284, 110);
    for (int mode = 0; mode < 4; ++mode) {
        auto* option = new TBorlexRadioButton(group);
        option->setObjectName(u"RBFullView%1"_s.arg(mode));
        option->setText(LocalizedString(TextFullViewModes[mode]));
        // The options lie 21 pixels apart, at 20, 41, 62 and 83; the last ends at 102, within the
        // group's height of 110.
        option->setGeometry(10, 20 + mode * 21, 264, 19);
        connect(option, &QRadioButton::toggled, this, [this, mode](bool checked) {
            // A new choice makes two buttons emit toggled. Going from mode 1 to mode 2, button 1
            // reports false and button 2 true; only the second may store, so the mode is written
            // once.
            if (InSetup() || !checked)
                return;
            if (TWClass_QVLayoutsConfig* config = Config())
                config->SetAutoFullScreenType(static_cast<QVLConfigAutoFullScreenType>(mode));
        });
        FRBFullView[size_t(mode)] = option;
    }
}

// Null when the frame holds neither the tree's root nor a configuration; the callers then do
// nothing.
TWClass_QVLayoutsConfig* TWFRM_QVLayoutsFavoured::Config() const
{
    // The root of the quick-view tree in the graphics window's panel stands for its configuration.
    if (const auto* root = dynamic_cast<const TWNode_QVLayouts*>(FPropBorlex))
        return root->Config();
    return dynamic_cast<TWClass_QVLayoutsConfig*>(FPropBorlex);
}

void TWFRM_QVLayoutsFavoured::SetupEdits()
{
    const TWClass_QVLayoutsConfig* config = Config();
    if (!config)
        return;
    const TWClass_QVLayouts* tree = QVLayoutsRoot();
    // Without a tree there is no restriction to read, and the button stays enabled.
    FBtShowAvailable->setEnabled(!(tree && tree->OnlyFavouredLayoutsAllowed));
    // A mode outside 0 to 3 fails the test below and leaves the options as they are; a negative
    // one becomes a very large size_t and fails too.
    const auto mode = static_cast<size_t>(config->AutoFullScreenType());
    if (mode < FRBFullView.size())
        FRBFullView[mode]->setChecked(true);
}
