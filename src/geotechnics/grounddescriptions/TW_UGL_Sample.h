#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_Layer;
class TWClass_UGL_LayerData;

// The layers described for one sample of the object, its depths counted from the sample's top.
class TWClass_UGL_Sample : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Sample)

    enum : uint8_t
    {
        PropINVID = 1,
        PropLayerData = 2,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    TWVariant GetSortValue() const override { return TWVariant::FromDouble(SampleTop); }

    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& value) { SetPVString(PropINVID, value); }
    TWClass_UGL_LayerData* LayerData() const;

    QString SampleType;
    QString SampleName;
    double SampleTop = 0.0;
    double SampleBottom = 0.0;
};

class TWClass_UGL_Samples : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Samples)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TWClass_UGL_Sample* Item(qsizetype index) const;
    TWClass_UGL_Sample* FindByINVID(const QString& invid) const;
    TWClass_UGL_LayerData* GetLayerDataFromSample(const QString& invid) const;
};

class TWClass_UGL_SampleData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_SampleData)

    enum : uint8_t
    {
        PropUGL_Samples = 1,
    };

    void InitProperties() override;
    TWClass_UGL_Samples* UGL_Samples() const;
    // The layer of the sample that starts at the depth (topOnly: only its top layer), else the
    // layer that holds it; none without.
    TWClass_UGL_Layer* FindLayerByFromDepth(const QString& invid, bool topOnly, double depth) const;
    void ResetWasAddedToReportFlag();
};
