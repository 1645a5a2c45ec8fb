/*
 * Declares the page that shows a TWClass_GrainMain and passes its edits to a TGrainMainEditor. The
 * base class drives it through the three overrides, and the private handlers answer the controls'
 * signals. The page keeps no copy of the data: the object is held by the base class, and the
 * members here are just the controls.
 */
#pragma once

#include "geotechnics/grainsize/editors/TGrainMainEditor.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexCxDateEdit;
class TBorlexEdit;
class TBorlexMemo;

// The page of a grain-size analysis itself: its type, the switches of the fine fraction, the
// Koehn analysis and the pre-sieving, its texts and dates. The rules are TGrainMainEditor's.
class TWFRM_GrainMain : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainMain(QWidget* owner = nullptr);

    // Hands the base class null when the object is not a TWClass_GrainMain, which Editor() relies
    // on for its cast.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* DdlAnalysisType() const { return FDdlAnalysisType; }
    TBorlexCheckBox* CbxFilterPortion() const { return FCbxFilterPortion; }
    TBorlexCheckBox* CbxPreSieve() const { return FCbxPreSieve; }
    TBorlexEdit* TbxNumber() const { return FTbxNumber; }
    TBorlexButtonEdit* TbxRates() const { return FTbxRates; }
    TBorlexCxDateEdit* DtpCompleted() const { return FDtpCompleted; }
    TBorlexCxDateEdit* DtpExtractionDate() const { return FDtpExtractionDate; }
    TBorlexMemo* MemComment() const { return FMemComment; }

private:
    // Returned by value for immediate use; requires an object to be set.
    TGrainMainEditor Editor();
    void Refill();
    void RebuildChildren();
    void ddl_Change(int index);
    void tbx_Change();
    void cbx_FilterPortionClick(bool checked);
    void cbx_PreSieveClick(bool checked);
    void btn_CalcRatesClick();

    // The constructor creates these controls as children of the frame panel, so Qt deletes them
    // with it and the page must not.
    TBorlexCBDropDownList* FDdlAnalysisType = nullptr;
    TBorlexCheckBox* FCbxFilterPortion = nullptr;
    TBorlexCheckBox* FCbxPreSieve = nullptr;
    TBorlexEdit* FTbxNumber = nullptr;
    TBorlexEdit* FTbxExtractionType = nullptr;
    TBorlexButtonEdit* FTbxRates = nullptr;
    TBorlexEdit* FTbxSoilType = nullptr;
    TBorlexEdit* FTbxPerson = nullptr;
    TBorlexCxDateEdit* FDtpCompleted = nullptr;
    TBorlexCxDateEdit* FDtpExtractionDate = nullptr;
    TBorlexMemo* FMemComment = nullptr;
};
