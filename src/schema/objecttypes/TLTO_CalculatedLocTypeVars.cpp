#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include "foundation/text/Ext_Numbers.h"

#include <array>

namespace TLTOCalculatedLocTypeVarsDetail {

// The six values every group has, in this order: top and bottom below the datum, top and bottom
// corrected for the inclination, and both corrected below the datum.
void SetDepths(const std::array<TLTO_CalculatedLocTypeVar*, 6>& vars, double hg, double lg, double nn,
               double angle, int decimals)
{
    const double values[] = {nn - hg, nn - lg, hg * angle, lg * angle, nn - hg * angle, nn - lg * angle};
    for (size_t i = 0; i < vars.size(); ++i)
        vars[i]->Value = Ext_FloatToStrFixedDot(values[i], decimals);
}

} // namespace TLTOCalculatedLocTypeVarsDetail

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
    TLTOCalculatedLocTypeVarsDetail::SetDepths(
        {LTLayerVonNN, LTLayerBisNN, LTLayerVAngle, LTLayerBAngle, LTLayerVAngleNN, LTLayerBAngleNN}, hg, lg,
        nn, angle, decimals);
}

void TLTO_CalculatedLocTypeVars::SetPRBInfo(double hg, double lg, double nn, double angle, int decimals)
{
    TLTOCalculatedLocTypeVarsDetail::SetDepths(
        {LTSysInvVNN, LTSysInvBNN, LTSysInvVAngle, LTSysInvBAngle, LTSysInvVAngleNN, LTSysInvBAngleNN}, hg,
        lg, nn, angle, decimals);
}

void TLTO_CalculatedLocTypeVars::SetFILInfo(double hg, double lg, double nn, double angle, int decimals)
{
    LTSysAsbLen->Value = Ext_FloatToStrFixedDot(lg - hg, decimals);
    TLTOCalculatedLocTypeVarsDetail::SetDepths(
        {LTSysAsbVNN, LTSysAsbBNN, LTSysAsbVAngle, LTSysAsbBAngle, LTSysAsbVAngleNN, LTSysAsbBAngleNN}, hg,
        lg, nn, angle, decimals);
}

void TLTO_CalculatedLocTypeVars::AddValueOnce(int32_t id, const QString& value)
{
    if (HasValue(id))
        return;
    auto* var = new TLTO_CalculatedLocTypeVar(id);
    var->Value = value;
    Insert(var);
}

QString TLTO_CalculatedLocTypeVars::GetValue(int32_t id) const
{
    for (const TLTO_CalculatedLocTypeVar* var : *this) {
        if (var && var->ID == id)
            return var->Value;
    }
    return QString();
}
