/*
 * Declares a page whose controls are created in the constructor, filled by SetupEdits and handed
 * out by getters, while edits go straight to the object shown.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class QToolButton;

// How a report gets its columns (by hand or from the data source), its fixed width and its
// alignment inside the element.
class TWFRM_ReportColsDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportColsDef(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* RBManually() const { return FRBManually; }
    TBorlexRadioButton* RBDataSource() const { return FRBDataSource; }
    TBorlexCheckBox* CBFixedWidth() const { return FCBFixedWidth; }
    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }
    // The index runs from 0 to 2 and equals the number of the alignment value the button stands
    // for; the array access does no range check.
    QToolButton* HorizontalButton(int index) const { return FHorizontal[size_t(index)]; }
    QToolButton* VerticalButton(int index) const { return FVertical[size_t(index)]; }

private:
    // Called by SetupEdits and by the handler of the fixed-width box.
    void UpdateEnabling();

    TBorlexRadioButton* FRBManually = nullptr;
    TBorlexRadioButton* FRBDataSource = nullptr;
    TBorlexCheckBox* FCBFixedWidth = nullptr;
    TBorlexGroupBox* FGBWidth = nullptr;
    TBorlexSpinEdit* FEDWidth = nullptr;
    std::array<QToolButton*, 3> FHorizontal{};
    std::array<QToolButton*, 3> FVertical{};
};
