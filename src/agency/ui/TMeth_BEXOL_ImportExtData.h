#pragma once

#include "agency/sep3/TBEXOLImportStep.h"
#include "agency/ui/TAgencyExchangeFrame.h"

class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class QWidget;

// "Archivbestand aktualisieren" of the agencies' SEP3 working databases: the exchange frame with
// the choice what happens to a destination borehole's existing layer description. The agency mode
// comes from the special functions when the window is created and stays for its life.
class TMeth_BEXOL_ImportExtData : public TAgencyExchangeFrame
{
public:
    explicit TMeth_BEXOL_ImportExtData(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;

    TModeImport Mode() const { return FMode; }
    TBorlexRadioButton* ActionAsk() const { return FActionAsk; }
    TBorlexRadioButton* ActionAutomatic() const { return FActionAutomatic; }
    TBorlexRadioButton* SVChange() const { return FSVChange; }
    TBorlexRadioButton* SVAppend() const { return FSVAppend; }
    TBorlexCheckBox* CopyMeasurements() const { return FCBxMES; }
    TBorlexCheckBox* CopyDocuments() const { return FCBxADC; }

protected:
    uint16_t CaptionText() const override { return 9114; }
    uint16_t HelpText() const override { return 9115; }
    uint16_t CancelText() const override { return 1659; }
    int32_t IconIndex() const override { return 95; }
    std::unique_ptr<TAgencyExchangeStep> CreateStep(TWClass_Database& destination) override;

private:
    TModeImport FMode = TModeImport::midBEXOL;
    TBorlexGroupBox* FGBxOptions = nullptr;
    TBorlexLabel* FLabSVExists = nullptr;
    TBorlexRadioButton* FActionAsk = nullptr;
    TBorlexRadioButton* FActionAutomatic = nullptr;
    QWidget* FPanActionAutomatic = nullptr;
    TBorlexRadioButton* FSVChange = nullptr;
    TBorlexRadioButton* FSVAppend = nullptr;
    TBorlexCheckBox* FCBxMES = nullptr;
    TBorlexCheckBox* FCBxADC = nullptr;
};
