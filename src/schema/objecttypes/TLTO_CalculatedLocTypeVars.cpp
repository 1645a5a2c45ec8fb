#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include "foundation/text/Ext_Numbers.h"

TLTO_CalculatedLocTypeVars::TLTO_CalculatedLocTypeVars()
{
    LTLayerMaecht = AddVar(2);
    LTLayerVon = AddVar(15);
    LTLayerBis = AddVar(16);
    LTLayerVonNN = AddVar(17);
    LTLayerBisNN = AddVar(18);
    LTLayerVAngle = AddVar(46);
    LTLayerBAngle = AddVar(47);
    LTLayerVAngleNN = AddVar(48);
    LTLayerBAngleNN = AddVar(49);
    LTSysInvVNN = AddVar(19);
    LTSysInvBNN = AddVar(20);
    LTSysInvVAngle = AddVar(42);
    LTSysInvBAngle = AddVar(43);
    LTSysInvVAngleNN = AddVar(44);
    LTSysInvBAngleNN = AddVar(45);
    LTSysAsbVNN = AddVar(21);
    LTSysAsbBNN = AddVar(22);
    LTSysAsbLen = AddVar(23);
    LTSysAsbVAngle = AddVar(50);
    LTSysAsbBAngle = AddVar(51);
    LTSysAsbVAngleNN = AddVar(52);
    LTSysAsbBAngleNN = AddVar(53);
}

TLTO_CalculatedLocTypeVar* TLTO_CalculatedLocTypeVars::AddVar(int32_t id)
{
    auto* var = new TLTO_CalculatedLocTypeVar(id);
    Insert(var);
    return var;
}

void TLTO_CalculatedLocTypeVars::SetLAYERInfo(double hg, double lg, double nn, double angle, int decimals)
{
    LTLayerMaecht->Value = Ext_FloatToStrFixedDot(lg - hg, decimals);
    LTLayerVon->Value = Ext_FloatToStrFixedDot(hg, decimals);
    LTLayerBis->Value = Ext_FloatToStrFixedDot(lg, decimals);
    LTLayerVonNN->Value = Ext_FloatToStrFixedDot(nn - hg, decimals);
    LTLayerBisNN->Value = Ext_FloatToStrFixedDot(nn - lg, decimals);
    LTLayerVAngle->Value = Ext_FloatToStrFixedDot(hg * angle, decimals);
    LTLayerBAngle->Value = Ext_FloatToStrFixedDot(lg * angle, decimals);
    LTLayerVAngleNN->Value = Ext_FloatToStrFixedDot(nn - hg * angle, decimals);
    LTLayerBAngleNN->Value = Ext_FloatToStrFixedDot(nn - lg * angle, decimals);
}

void TLTO_CalculatedLocTypeVars::SetPRBInfo(double hg, double lg, double nn, double angle, int decimals)
{
    LTSysInvVNN->Value = Ext_FloatToStrFixedDot(nn - hg, decimals);
    LTSysInvBNN->Value = Ext_FloatToStrFixedDot(nn - lg, decimals);
    LTSysInvVAngle->Value = Ext_FloatToStrFixedDot(hg * angle, decimals);
    LTSysInvBAngle->Value = Ext_FloatToStrFixedDot(lg * angle, decimals);
    LTSysInvVAngleNN->Value = Ext_FloatToStrFixedDot(nn - hg * angle, decimals);
    LTSysInvBAngleNN->Value = Ext_FloatToStrFixedDot(nn - lg * angle, decimals);
}

void TLTO_CalculatedLocTypeVars::SetFILInfo(double hg, double lg, double nn, double angle, int decimals)
{
    LTSysAsbVNN->Value = Ext_FloatToStrFixedDot(nn - hg, decimals);
    LTSysAsbBNN->Value = Ext_FloatToStrFixedDot(nn - lg, decimals);
    LTSysAsbLen->Value = Ext_FloatToStrFixedDot(lg - hg, decimals);
    LTSysAsbVAngle->Value = Ext_FloatToStrFixedDot(hg * angle, decimals);
    LTSysAsbBAngle->Value = Ext_FloatToStrFixedDot(lg * angle, decimals);
    LTSysAsbVAngleNN->Value = Ext_FloatToStrFixedDot(nn - hg * angle, decimals);
    LTSysAsbBAngleNN->Value = Ext_FloatToStrFixedDot(nn - lg * angle, decimals);
}

QString TLTO_CalculatedLocTypeVars::GetValue(int32_t id) const
{
    for (const TLTO_CalculatedLocTypeVar* var : *this) {
        if (var && var->ID == id)
            return var->Value;
    }
    return QString();
}
