/*
 * Declares the frame that supplies a TQKArchiveStep with the user's choices. The base frame asks
 * for its texts, its icon and the step through the protected overrides; the public accessors
 * expose the choice controls, which are created in the constructor and so exist for the whole life
 * of the frame.
 */
#pragma once

#include "agency/ui/TAgencyExchangeFrame.h"

class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;

// "Archivbestand aktualisieren" by BORLEXGUID: the exchange frame with the choice of the data taken
// over for objects found in the archive; objects the archive lacks go into a project picked in
// TDlgSelectProject.
class TMeth_QK_ImportToArchive : public TAgencyExchangeFrame
{
public:
    explicit TMeth_QK_ImportToArchive(QWidget* parent = nullptr);

    // Calls the base version first, then sets the texts of the added controls.
    void CreateHintsAndTags() override;

    TBorlexCheckBox* Coordinates() const { return FCBxCoordinates; }
    TBorlexCheckBox* GeneralData() const { return FCBxGenData; }
    TBorlexCheckBox* Layers() const { return FCBxLayers; }
    TBorlexCheckBox* Casing() const { return FCBxCasing; }
    TBorlexCheckBox* MESImport() const { return FCBxMESImport; }
    TBorlexRadioButton* MesExtend() const { return FRBMesExtend; }
    TBorlexRadioButton* MesReplace() const { return FRBMesReplace; }
    TBorlexRadioButton* MesIgnore() const { return FRBMesIgnore; }
    TBorlexCheckBox* UpdateDocuments() const { return FCBADCSyn; }
    TBorlexCheckBox* CopyDocuments() const { return FCBADCCop; }

protected:
    // These are virtual, so a call from the base constructor would not reach them; they count only
    // once this object is constructed.
    uint16_t CaptionText() const override { return 9114; }
    uint16_t HelpText() const override { return 11866; }
    uint16_t CancelText() const override { return 1659; }
    int32_t IconIndex() const override { return 95; }
    // Makes a new step at each call, with the choices as they stand then.
    std::unique_ptr<TAgencyExchangeStep> CreateStep(TWClass_Database& destination) override;

private:
    // Enables the three radio buttons only while measurements are to be imported.
    void MESImportClick();

    TBorlexGroupBox* FGBLOC = nullptr;
    TBorlexLabel* FLBLOC1 = nullptr;
    TBorlexLabel* FLBLOC2 = nullptr;
    TBorlexCheckBox* FCBxCoordinates = nullptr;
    TBorlexCheckBox* FCBxGenData = nullptr;
    TBorlexCheckBox* FCBxLayers = nullptr;
    TBorlexCheckBox* FCBxCasing = nullptr;
    TBorlexGroupBox* FGBMes = nullptr;
    TBorlexCheckBox* FCBxMESImport = nullptr;
    // Explanations around the radio buttons, indexed so that their texts can be set in one loop.
    TBorlexLabel* FLBMES[4] = {};
    TBorlexRadioButton* FRBMesExtend = nullptr;
    TBorlexRadioButton* FRBMesReplace = nullptr;
    TBorlexRadioButton* FRBMesIgnore = nullptr;
    TBorlexGroupBox* FGBADC = nullptr;
    TBorlexCheckBox* FCBADCSyn = nullptr;
    TBorlexCheckBox* FCBADCCop = nullptr;
};
