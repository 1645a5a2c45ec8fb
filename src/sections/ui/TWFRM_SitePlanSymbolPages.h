#pragma once

#include "gui/TW3PropertyFrame.h"
#include "logs/ui/TWFRM_LayerColumnPage.h"
#include "sections/ui/SectionPageControls.h"

class QSlider;
class QVBoxLayout;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TSignBox;
class TWClass_SitePlan;

// The pages of a site plan's point-symbol scene: the symbol, its fill colour, its size and its
// pen. Symbol, colour and size are fixed or read per object from a general-data field that the
// site plan offers.
class TWFRM_SitePlanSymbolTypePageBase : public TW3PropertyFrame
{
public:
    TBorlexRadioButton* RBNoRead() const { return FSource.Fixed; }
    TBorlexRadioButton* RBRead() const { return FSource.Variable; }
    TBorlexComboBox* CBVars() const { return FSource.Fields; }

protected:
    using TW3PropertyFrame::TW3PropertyFrame;
    // The page's size and its layout from top to bottom.
    QVBoxLayout* MakePageLayout(int width, int height);
    // The site plan the edited object belongs to; none.
    TWClass_SitePlan* SitePlan() const;
    // Makes the fixed-or-variable choice; the page's object keeps ReadFromData and DataSource
    // under the idents, and each change is reported with the code.
    void MakeDataSource(QLayout* layout, const QString& fixedCaption, uint8_t readIdent, uint8_t sourceIdent,
                        uint16_t code);
    void ShowDataSource();
    // After the choice changed: the fixed value's controls follow it.
    virtual void DataSourceChanged() {}

    SectionPageControls::TDataSourceChoice FSource;

private:
    uint8_t FReadIdent = 0;
    uint8_t FSourceIdent = 0;
};

// The symbol: its library, its number (or the field giving it) and its angle in degrees.
class TWFRM_SitePlanSymbolType : public TWFRM_SitePlanSymbolTypePageBase
{
public:
    static constexpr uint16_t ChangeSymbol = 209;
    static constexpr uint16_t ChangeRedraw = 201;

    explicit TWFRM_SitePlanSymbolType(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBSymbTabs() const { return FCBSymbTabs; }
    TSignBox* TheSymbBox() const { return FSymbBox; }
    TBorlexSpinEdit* EdAngle() const { return FEdAngle; }
    QSlider* TBAngle() const { return FTBAngle; }

protected:
    void DataSourceChanged() override;

private:
    void LibraryChosen();
    void SymbolPicked();
    void StoreAngle(uint16_t tenths);

    TBorlexCBDropDownList* FCBSymbTabs = nullptr;
    TSignBox* FSymbBox = nullptr;
    TBorlexSpinEdit* FEdAngle = nullptr;
    QSlider* FTBAngle = nullptr;
};

// The fill colour and whether the symbol's background is opaque.
class TWFRM_SitePlanColorType : public TWFRM_SitePlanSymbolTypePageBase
{
public:
    static constexpr uint16_t ChangeRedraw = 201;

    explicit TWFRM_SitePlanColorType(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }
    TBorlexRadioButton* RBOp() const { return FRBOp; }
    TBorlexRadioButton* RBTrans() const { return FRBTrans; }

protected:
    void DataSourceChanged() override;

private:
    TBorlexGDIComboBox* FColorBox = nullptr;
    TBorlexRadioButton* FRBOp = nullptr;
    TBorlexRadioButton* FRBTrans = nullptr;
};

// Width and height of the symbol in millimetres, or the field giving its size.
class TWFRM_SitePlanSizeType : public TWFRM_SitePlanSymbolTypePageBase
{
public:
    static constexpr uint16_t ChangeScene = 202;

    explicit TWFRM_SitePlanSizeType(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpinEdit* EDX() const { return FEDX; }
    TBorlexSpinEdit* EDY() const { return FEDY; }

protected:
    void DataSourceChanged() override;

private:
    TBorlexSpinEdit* FEDX = nullptr;
    TBorlexSpinEdit* FEDY = nullptr;
};

// The symbol's pen: its line, and whether it takes the symbol's fill colour.
class TWFRM_SitePlanSymbolParams : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_SitePlanSymbolParams(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

protected:
    void SetupPage() override;

private:
    TW3PropertyFrame* FLineFrame = nullptr;
};
