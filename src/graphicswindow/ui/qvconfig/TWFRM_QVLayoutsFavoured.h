#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexButton;
class TBorlexRadioButton;
class TWClass_QVLayoutsConfig;

// The page of the quick-view tree's root while it shows the favoured layouts of the selected
// object: a button back to all available layouts (not when only favoured layouts are allowed) and
// the automatic full view of the configuration, set at once and saved with it.
class TWFRM_QVLayoutsFavoured : public TW3PropertyFrame
{
public:
    // The change code on which the graphics window leaves the favoured layouts.
    static constexpr uint16_t ShowAvailableLayoutsChange = 285;

    explicit TWFRM_QVLayoutsFavoured(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButton* BtShowAvailable() const { return FBtShowAvailable; }
    // The option of the full-screen mode 0 to 3.
    TBorlexRadioButton* RBFullView(int mode) const { return FRBFullView.at(size_t(mode)); }

private:
    TWClass_QVLayoutsConfig* Config() const;

    TBorlexButton* FBtShowAvailable = nullptr;
    std::array<TBorlexRadioButton*, 4> FRBFullView{};
};
