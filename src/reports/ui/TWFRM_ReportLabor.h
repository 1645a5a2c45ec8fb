#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexImage;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_ReportLaborLine;
class TWClass_ReportLaborLineMesProg;

// Whether a laboratory report shows several analyses in one line, and how many.
class TWFRM_ReportLabor : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportLabor(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBMulti() const { return FCBMulti; }
    TBorlexSpinEdit* EDCount() const { return FEDCount; }

private:
    TBorlexCheckBox* FCBMulti = nullptr;
    TBorlexSpinEdit* FEDCount = nullptr;
};

// One line of a laboratory report: its name and what it shows.
class TWFRM_ReportLaborLine : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportLaborLine(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexRadioButton* LineTypeButton(int type) const { return FLineTypes[size_t(type)]; }
    TBorlexCheckBox* CBEmptyHeaders() const { return FCBEmptyHeaders; }
    TBorlexCheckBox* CBRDyn() const { return FCBRDyn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_ReportLaborLine* Line() const;
    void UpdateEnabling();

    TBorlexEdit* FEDName = nullptr;
    // In the order of the stored line types.
    std::array<TBorlexRadioButton*, 5> FLineTypes{};
    QButtonGroup* FLineTypeGroup = nullptr;
    TBorlexCheckBox* FCBEmptyHeaders = nullptr;
    TBorlexLabel* FLBRH = nullptr;
    TBorlexCheckBox* FCBRDyn = nullptr;
};

// The data type and measurement programme of a laboratory report's programme line, and the
// significant figures its values are shown with.
class TWFRM_ReportLaborLineMesProg : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportLaborLineMesProg(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EditDatType() const { return FEditDatType; }
    TBorlexComboBox* CbxMessprogramm() const { return FCbxMessprogramm; }
    TBorlexCheckBox* CbxUseSignifikant() const { return FCbxUseSignifikant; }
    TBorlexSpinEdit* TbxSignifikantAnzahl() const { return FTbxSignifikantAnzahl; }

private:
    TWClass_ReportLaborLineMesProg* Programme() const;
    void ChooseDataType();
    void StoreDataType(bool typed);
    void RefreshCaptions();

    TBorlexImage* FLegend = nullptr;
    TBorlexButtonEdit* FEditDatType = nullptr;
    TBorlexComboBox* FCbxMessprogramm = nullptr;
    TBorlexCheckBox* FCbxUseSignifikant = nullptr;
    TBorlexSpinEdit* FTbxSignifikantAnzahl = nullptr;
};
