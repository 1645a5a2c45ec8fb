#pragma once

#include <QStringList>

#include <cstdint>

class TWClass_FieldDefs;
class TWClass_Record;

// What the macro parser asks of the charts: the ion balance of an analysis record, for the token
// "%IONB", and the protocol of that check for the measurement editor's ion-balance page. The
// charts install their calculation at start-up; until then the quiet default answers that no
// balance can be calculated, so the token counts as missing and no number is invented.
class IMacroIonBalance
{
public:
    IMacroIonBalance() = default;
    virtual ~IMacroIonBalance() = default;
    IMacroIonBalance(const IMacroIonBalance&) = delete;
    IMacroIonBalance& operator=(const IMacroIonBalance&) = delete;

    // The ion balance of the record in per cent over its fields; false when it cannot be
    // calculated. Default: false.
    virtual bool IonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                            double& balance) const;
    // The check of the record's analysis with its protocol lines (a heading, a tab and the long
    // text each) appended to `protocol`. Default: nothing appended.
    virtual void CheckIonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                                 QStringList& protocol) const;

    // The installed calculation; the quiet default until one is installed.
    static const IMacroIonBalance& Current();
    // Not owned; none restores the default. Returns the one it replaces (none for the default).
    static const IMacroIonBalance* Install(const IMacroIonBalance* hook);
};

// What the macro parser asks of the map: one coordinate pair converted between two coordinate
// systems given by EPSG codes, for the token "VEZO(Method=TransformCoord ...)". The map installs
// its conversion at start-up; until then the quiet default converts nothing, so the token stays
// empty.
class IMacroCoordinateConversion
{
public:
    IMacroCoordinateConversion() = default;
    virtual ~IMacroCoordinateConversion() = default;
    IMacroCoordinateConversion(const IMacroCoordinateConversion&) = delete;
    IMacroCoordinateConversion& operator=(const IMacroCoordinateConversion&) = delete;

    // x is the easting (or longitude) whatever the axis order of the system. False when either
    // system is unknown or the point cannot be converted. Default: false.
    virtual bool CoordConvert2D(int32_t sourceEPSG, int32_t destinationEPSG, double x, double y,
                                double& convertedX, double& convertedY) const;

    static const IMacroCoordinateConversion& Current();
    // Not owned; none restores the default. Returns the one it replaces (none for the default).
    static const IMacroCoordinateConversion* Install(const IMacroCoordinateConversion* hook);
};
