#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>
#include <vector>

class QGridLayout;
class QVBoxLayout;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SectionScene;

// The common part of the pages of the scenes that run along the whole section (distance ruler,
// horizontal scale, legend): the scene's name and visibility, above or below the objects and how
// far, then the page's own rows. Lengths are shown in millimetres and kept in tenths.
class TWFRM_SectionWideScenePage : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeSceneObjects = 227;
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeMarked = 293;

    void SetupEdits() final;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) final;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBVisible() const { return FCBVisible; }
    TBorlexRadioButton* RBTop() const { return FRBTop; }
    TBorlexRadioButton* RBBottom() const { return FRBBottom; }
    TBorlexSpinEdit* EdOY() const { return FEdOY; }

protected:
    TWFRM_SectionWideScenePage(QWidget* owner, int height);

    TWClass_SectionScene* Scene() const;
    // The layout below the head and the side, for the page's own rows.
    QVBoxLayout* PageLayout() const { return FLayout; }
    // A row of a length in millimetres: the 16-bit property of the object (none: the row is
    // disabled) in tenths; a length the user left is stored rounded and reported with the code.
    // Heights and widths (not signedLength) take no negative value.
    TBorlexSpinEdit* LengthRow(QGridLayout* grid, int row, const QString& name, const QString& caption,
                               std::function<TW_Borlex*()> owner, uint8_t ident, uint16_t code,
                               bool signedLength = true);
    // Fills the page's own controls (under the setup guard).
    virtual void SetupOwn(const TWClass_SectionScene& /*scene*/) {}
    // Help mode: the page's own example values (under the setup guard).
    virtual void ShowOwnHelpValues() {}
    void Changed(uint16_t code);

private:
    struct TLengthRow
    {
        TBorlexSpinEdit* Spin = nullptr;
        std::function<TW_Borlex*()> Owner;
        uint8_t Ident = 0;
    };

    QVBoxLayout* FLayout = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBVisible = nullptr;
    TBorlexRadioButton* FRBTop = nullptr;
    TBorlexRadioButton* FRBBottom = nullptr;
    TBorlexSpinEdit* FEdOY = nullptr;
    std::vector<TLengthRow> FLengthRows;
};
