#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The options of the layer-description conversion of one object conversion.
class TWClass_ObjectConvertOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectConvertOptions)

    enum : uint8_t
    {
        PropHandleIncompleteTexts = 1,
        PropMainRockCorrection = 2,
        PropExtractErrata = 3,
        PropExtractSublayers = 4,
        PropReportPath = 5,
        // One flag for samples, well construction and soundings together.
        PropSampling = 6,
        // Stored with every configuration, read by nobody.
        PropReserved7 = 7,
        PropReserved8 = 8,
    };

    void InitProperties() override;
    // "Options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    // A layer gets the result of an incomplete code conversion too (the source stays in the note).
    bool HandleIncompleteTexts() const { return GetPVBoolean(PropHandleIncompleteTexts); }
    void SetHandleIncompleteTexts(bool value) { SetPVBoolean(PropHandleIncompleteTexts, value); }
    // Wrong main-rock entries are corrected where the rules know the right form.
    bool MainRockCorrection() const { return GetPVBoolean(PropMainRockCorrection); }
    void SetMainRockCorrection(bool value) { SetPVBoolean(PropMainRockCorrection, value); }
    // Entries with a class prefix move into their own fields.
    bool ExtractErrata() const { return GetPVBoolean(PropExtractErrata); }
    void SetExtractErrata(bool value) { SetPVBoolean(PropExtractErrata, value); }
    // Sub-layers are split off where their markers occur.
    bool ExtractSublayers() const { return GetPVBoolean(PropExtractSublayers); }
    void SetExtractSublayers(bool value) { SetPVBoolean(PropExtractSublayers, value); }
    QString ReportPath() const { return GetPVString(PropReportPath); }
    void SetReportPath(const QString& path) { SetPVString(PropReportPath, path); }
    bool Casing() const { return GetPVBoolean(PropSampling); }
    void SetCasing(bool value) { SetPVBoolean(PropSampling, value); }
    bool Sampling() const { return GetPVBoolean(PropSampling); }
    void SetSampling(bool value) { SetPVBoolean(PropSampling, value); }
    bool DataSequences() const { return GetPVBoolean(PropSampling); }
    void SetDataSequences(bool value) { SetPVBoolean(PropSampling, value); }
};
