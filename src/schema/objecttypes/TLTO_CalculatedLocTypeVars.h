#pragma once

#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>

// One calculated depth value of a layer, sample or pipe; ID is the VarValue number of the
// calculated object-type variable (types 1, 4 and 12) that names it.
class TLTO_CalculatedLocTypeVar
{
public:
    TLTO_CalculatedLocTypeVar(int32_t id) : ID(id) {}

    int32_t ID = 0;
    // Empty while its group was not set for the record at hand.
    QString Value;
};

// The calculated depth values of the record at hand: the nine layer, six sample and seven pipe
// values, as texts with the requested decimals and "." as decimal separator. HG is the top depth,
// LG the bottom depth, NN the elevation of the object's datum, Angle the factor that corrects
// depths for the inclination.
class TLTO_CalculatedLocTypeVars : public TBorlexObjectCollection<TLTO_CalculatedLocTypeVar>
{
public:
    TLTO_CalculatedLocTypeVars();

    void SetLAYERInfo(double hg, double lg, double nn, double angle, int decimals);
    void SetPRBInfo(double hg, double lg, double nn, double angle, int decimals);
    void SetFILInfo(double hg, double lg, double nn, double angle, int decimals);
    // The value of the first entry with the id; empty when there is none.
    QString GetValue(int32_t id) const;
    bool HasValue(int32_t id) const { return !GetValue(id).isEmpty(); }
    // A variable of the id with the value, unless one of the id already has a value.
    void AddValueOnce(int32_t id, const QString& value);

    // The decimals of the record's own depth-from and depth-to fields in a macro (a token with a
    // format of its own keeps it); below 0 the fields' own.
    int DepthFieldDecimals = -1;

    // Layers.
    TLTO_CalculatedLocTypeVar* LTLayerMaecht = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVon = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBis = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVonNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBisNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBAngleNN = nullptr;
    // Samples.
    TLTO_CalculatedLocTypeVar* LTSysInvVNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBAngleNN = nullptr;
    // Pipes.
    TLTO_CalculatedLocTypeVar* LTSysAsbVNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbLen = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBAngleNN = nullptr;

private:
    TLTO_CalculatedLocTypeVar* AddVar(int32_t id);
};
