/*
 * Turns a typed point into a point of the map's system and keeps the user's last entries in the
 * registry. Go works from the mode and the EPSG code and does not touch LastX and LastY, so the
 * caller fills these before WriteSettings if the typed point is to be remembered.
 */
#include "gis/tools/TVEZOGotoTool.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

namespace TVEZOGotoToolDetail {

const QString& RegistryKey()
{
    static const QString key = u"ChildWindows\\VEZO"_s;
    return key;
}

double NumberOrZero(const QString& text)
{
    double value = 0;
    return Ext_TryStrToFloat(text, value) ? value : 0.0;
}

} // namespace TVEZOGotoToolDetail

void TVEZOGotoTool::ReadSettings()
{
    using namespace TVEZOGotoToolDetail;
    // Any stored number but 1 selects the map's system.
    Mode = ExtReg_ReadInteger(RegistryKey(), QString(), u"GotoPositionLastMode"_s, 0) == 1 ? UseOtherCS : UseMapCS;
    LastX = NumberOrZero(ExtReg_ReadString(RegistryKey(), QString(), u"GotoPositionLastX"_s, u"0"_s));
    LastY = NumberOrZero(ExtReg_ReadString(RegistryKey(), QString(), u"GotoPositionLastY"_s, u"0"_s));
    Epsg = ExtReg_ReadInteger(RegistryKey(), QString(), u"GotoPositionLastEPSG"_s, 0);
}

void TVEZOGotoTool::WriteSettings() const
{
    using namespace TVEZOGotoToolDetail;
    ExtReg_WriteInteger(RegistryKey(), QString(), u"GotoPositionLastMode"_s, Mode == UseOtherCS ? 1 : 0);
    // Leaving here keeps the point and code stored earlier for the other system.
    if (Mode != UseOtherCS)
        return;
    ExtReg_WriteString(RegistryKey(), QString(), u"GotoPositionLastX"_s, Ext_FloatToStrLocal(LastX));
    ExtReg_WriteString(RegistryKey(), QString(), u"GotoPositionLastY"_s, Ext_FloatToStrLocal(LastY));
    ExtReg_WriteInteger(RegistryKey(), QString(), u"GotoPositionLastEPSG"_s, Epsg);
}

QPointF TVEZOGotoTool::Go(int32_t mapEPSG, double x, double y)
{
    // The conversion works on locals, and the fields are assigned only once it has returned; that
    // is how a raised error leaves the previous result alone.
    double resultX = x;
    double resultY = y;
    if (Mode == UseOtherCS)
        VEZOCoordConvert2D(Epsg, mapEPSG, x, y, resultX, resultY);
    ResultX = resultX;
    ResultY = resultY;
    return {resultX, resultY};
}
