#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataInvidListTypes.h"

#include <QString>

#include <cstdint>

class TWClass_PreSelection;


// Which parameter a data-sequence serie draws, from which source and with which filters.
class TWClass_DataSeqParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqParam)

    enum : uint8_t
    {
        PropParamName = 1,
        PropProbenarten = 2,
        PropProbenartenExl = 3,
        PropPunktDarstellung = 4,
        PropProbenartenField = 5,
        PropPreSelection = 6,
        PropMFrameObjIndex = 7,
        PropFormel = 8,
        PropQueryName = 9,
        PropDepthFieldName = 10,
        PropParamNameDisplayName = 11,
        PropParamUnit = 12,
    };

    // The points of a sample interval: a point without value at its top and the value at its
    // bottom, the value at its centre, or the value at its top.
    enum : uint8_t
    {
        PointBottomReference = 0,
        PointCentre = 1,
        PointTop = 2,
    };

    // The prefixes of the derived parameters.
    static const QString PrefixSamples;
    static const QString PrefixLayers;
    static const QString PrefixGeneralData;
    static const QString PrefixMESSamples;
    static const QString PrefixMESFilters;
    static const QString PrefixMESObject;

    void InitProperties() override;
    // "Parameter"; inside a parameter list the parameter name when there is one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    QString ParamName() const { return GetPVString(PropParamName); }
    void SetParamName(const QString& value) { SetPVString(PropParamName, value); }
    QString Probenarten() const { return GetPVString(PropProbenarten); }
    void SetProbenarten(const QString& value) { SetPVString(PropProbenarten, value); }
    bool ProbenartenExl() const { return GetPVBoolean(PropProbenartenExl); }
    void SetProbenartenExl(bool value) { SetPVBoolean(PropProbenartenExl, value); }
    uint8_t PunktDarstellung() const { return GetPVByte(PropPunktDarstellung); }
    void SetPunktDarstellung(uint8_t value) { SetPVByte(PropPunktDarstellung, value); }
    QString ProbenartenField() const { return GetPVString(PropProbenartenField); }
    void SetProbenartenField(const QString& value) { SetPVString(PropProbenartenField, value); }
    TWClass_PreSelection* PreSelection() const;
    // 1-based object of a multi-object frame; 0 for all its objects.
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString Formel() const { return GetPVString(PropFormel); }
    void SetFormel(const QString& value) { SetPVString(PropFormel, value); }
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    QString DepthFieldName() const { return GetPVString(PropDepthFieldName); }
    void SetDepthFieldName(const QString& value) { SetPVString(PropDepthFieldName, value); }
    QString ParamNameDisplayName() const { return GetPVString(PropParamNameDisplayName); }
    void SetParamNameDisplayName(const QString& value) { SetPVString(PropParamNameDisplayName, value); }
    QString ParamUnit() const { return GetPVString(PropParamUnit); }
    void SetParamUnit(const QString& value) { SetPVString(PropParamUnit, value); }

    // The source of a parameter name (a query when this parameter names one), or of ParamName.
    TSV_DataSequenceSource DataSequenceSource(const QString& paramName) const;
    TSV_DataSequenceSource DataSequenceSource() const { return DataSequenceSource(ParamName()); }
    bool ParamFromMeasurement() const;
    bool ParamFromQuery() const { return DataSequenceSource() == TSV_DataSequenceSource::dsqsource_Query; }
    int32_t DataSequenceSourceImage() const;
    // The source by the prefix of the name alone.
    static TSV_DataSequenceSource SourceOfName(const QString& paramName);
};
