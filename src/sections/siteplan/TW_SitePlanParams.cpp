/*
 * Holds a site plan's settings and turns the user's limits into the final rectangle, Final.
 * CalcFinalLimits either fits them to whole grid cells, storing a new map scale on the way, or
 * rounds or copies them; CalcFinalFrame then adapts the result to a fixed map size. The two quick
 * view setters change Final directly and leave flags behind, which a later CalcFinalLimits with
 * grid fitting obeys instead of starting again from the user's limits.
 */
#include "sections/siteplan/TW_SitePlanParams.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/siteplan/TW_SiteplanCalculationOptions.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanParams, TW_Borlex)

namespace TWSitePlanParamsDetail {
constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextPosition = 1256;
// The fit widens the limits step by step until the cells hold them; a limit that no widening
// reaches (a zero extent beside a negative minimum) ends the search after this many tries.
constexpr int MaxFitTries = 200;
} // namespace TWSitePlanParamsDetail

TWClass_SitePlanParams::TWClass_SitePlanParams() = default;
TWClass_SitePlanParams::~TWClass_SitePlanParams() = default;

void TWClass_SitePlanParams::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is set only where InitProperty returns true; otherwise the property keeps the
    // value it has.
    if (InitProperty<TW_PropertyReal>(PropMapScale))
        SetMapScale(25000);
    InitProperty<TW_PropertyReal>(PropMeridian);
    if (InitProperty<TW_PropertyByte>(PropRoundMapLimits))
        SetRoundMapLimits(true);
    if (InitProperty<TW_PropertyReal>(PropRoundStep))
        SetRoundStep(1000);
    InitProperty<TW_PropertyByte>(PropSouthernHemisphere);
    InitProperty<TW_PropertyByte>(PropCTPIgnoreLimits);
    InitProperty<TW_PropertyByte>(PropCTPIgnoreOverlapping);
    if (InitProperty<TW_PropertyWord16>(PropCTPMaxTickLen))
        SetCTPMaxTickLen(15);
    if (InitProperty<TW_PropertyByte>(PropCTPTickToSymbolCenter))
        SetCTPTickToSymbolCenter(true);
    InitProperty<TW_PropertyInt32>(PropXPosition);
    InitProperty<TW_PropertyInt32>(PropYPosition);
    if (InitProperty<TW_PropertyByte>(PropKonfigurePage))
        SetKonfigurePage(true);
    if (InitProperty<TW_PropertyByte>(PropKonfigureProjection))
        SetKonfigureProjection(true);
    if (InitProperty<TW_PropertyByte>(PropCTPTextAlignToTick))
        SetCTPTextAlignToTick(true);
    InitProperty<TW_PropertyReal>(PropMinRP);
    InitProperty<TW_PropertyReal>(PropMaxRP);
    InitProperty<TW_PropertyReal>(PropMinHP);
    InitProperty<TW_PropertyReal>(PropMaxHP);
    if (InitProperty<TW_PropertyReal>(PropCoordFactor))
        SetCoordFactor(1);
    InitProperty<TW_PropertyByte>(PropDefineMapSize);
    if (InitProperty<TW_PropertyInt32>(PropMapSizeX))
        SetMapSizeX(1000);
    if (InitProperty<TW_PropertyInt32>(PropMapSizeY))
        SetMapSizeY(1000);
    InitProperty<TW_PropertyByte>(PropAutoFrame);
    if (InitProperty<TW_PropertyString>(PropMapScaleConstrains))
        SetMapScaleConstrains(u"1,2,5"_s);
    if (InitProperty<TW_PropertyString>(PropXCoordFieldName))
        SetXCoordFieldName(u"XCOORD"_s);
    if (InitProperty<TW_PropertyString>(PropYCoordFieldName))
        SetYCoordFieldName(u"YCOORD"_s);
}

void TWClass_SitePlanParams::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7436;
}

void TWClass_SitePlanParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    Final = TSitePlanLimits();
    FitFinal = TSitePlanLimits();
    FitStepWide = 0;
    FinalValuesFited = false;
    QVScaleSetting = false;
    QVStartSetting = false;
    // The cast relies on CreateRuntime making exactly the class it is given. release() hands the
    // object over to FCalculationOptions, which owns it until DoneRuntimeFields frees it, before
    // the base class cleans up.
    FCalculationOptions.reset(static_cast<TWClass_SiteplanCalculationOptions*>(
        CreateRuntime(TWClass_SiteplanCalculationOptions::StaticClass(), this).release()));
}

void TWClass_SitePlanParams::DoneRuntimeFields()
{
    FCalculationOptions.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_SitePlanParams::GetUserClassName() const
{
    using namespace TWSitePlanParamsDetail;
    return LocalizedString(TextScale) + u" / "_s + LocalizedString(TextPosition);
}

void TWClass_SitePlanParams::TreeViewUI_CreateChildNodes()
{
    if (FCalculationOptions)
        TreeViewUI_AddChildClass(FCalculationOptions.get());
}

void TWClass_SitePlanParams::SetUserLimits(const TSitePlanLimits& limits)
{
    // Changes the stored limits only; Final keeps its old values until CalcFinalLimits runs.
    SetMinRP(limits.MinR);
    SetMaxRP(limits.MaxR);
    SetMinHP(limits.MinH);
    SetMaxHP(limits.MaxH);
}

double TWClass_SitePlanParams::CalculateMinScale(const TSitePlanLimits& limits) const
{
    return SitePlanGeometry::AutomaticScale(limits, MapSizeX(), MapSizeY(), CoordFactor(), MapScaleConstrains());
}

bool TWClass_SitePlanParams::FitsToGridCells(int32_t minGridStepCount) const
{
    // The same conditions that lead CalcFinalLimits into its grid branch; the two must be changed
    // together.
    return AutoFrame() && DefineMapSize() && MapSizeX() > 0 && MapSizeY() > 0 &&
           SitePlanGeometry::GridCells(MapSizeX(), MapSizeY(), minGridStepCount).Across > 0;
}

bool TWClass_SitePlanParams::CalcFinalLimits(int32_t minGridStepCount, bool hasObjects)
{
    using namespace TWSitePlanParamsDetail;
    const TSitePlanLimits user = UserLimits();
    if (AutoFrame() && DefineMapSize() && MapSizeX() > 0 && MapSizeY() > 0) {
        // Tested before the scale flag, because SetQVCMapStart leaves that flag set: the rectangle
        // moved there must stay exactly where it was put.
        if (QVStartSetting)
            return false;
        const TSitePlanCells cells = SitePlanGeometry::GridCells(MapSizeX(), MapSizeY(), minGridStepCount);
        if (cells.Across > 0) {
            if (QVScaleSetting) {
                // Fits the rectangle left by SetQVCMapScale at the chosen scale. FitFinal is not
                // touched, so further scale changes keep the same centre.
                Final = SitePlanGeometry::FitToCells(Final, cells, MapScale());
                return false;
            }
            Final = user;
            double widen = 1.1;
            for (int attempt = 0;; ++attempt) {
                // Overwrites the stored map scale on each try, so the scale always belongs to the
                // limits fitted next.
                SetMapScale(CalculateMinScale(Final));
                const TSitePlanLimits fitted = SitePlanGeometry::FitToCells(Final, cells, MapScale());
                // The last try is accepted even if it does not contain the user's limits.
                if (fitted.Contains(user) || attempt == MaxFitTries) {
                    Final = fitted;
                    break;
                }
                // Each try widens the user's limits afresh, not the previous result. With 0 to
                // 1000 and 10 cells across, the first widening is 1.1 * 1000 / 10 = 110, giving
                // -110 to 1110; the next is 120, giving -120 to 1120.
                const double dr = widen * (user.MaxR - user.MinR) / cells.Across;
                const double dh = widen * (user.MaxH - user.MinH) / cells.Down;
                Final = {user.MinR - dr, user.MaxR + dr, user.MinH - dh, user.MaxH + dh};
                widen += 0.1;
            }
            const double step = MapScale() * cells.CellSize / 10000;
            if (hasObjects && step > 0) {
                // The data in the middle: half of the whole steps above the data go below it.
                auto centre = [step](double& minimum, double& maximum, double userMaximum) {
                    // With a step of 100, a frame of 0 to 1000 and data up to 650, three steps fit
                    // above the data (900, 800 and 700 are still greater), so the frame moves down
                    // by 3 / 2 = 1 step to -100 to 900. Moving by whole steps keeps the frame on
                    // the grid lines; the cap bounds the loop when the step is tiny.
                    int64_t above = 0;
                    while (above < 100000 && maximum - (above + 1) * step > userMaximum)
                        ++above;
                    const int64_t shift = above / 2;
                    minimum -= shift * step;
                    maximum -= shift * step;
                };
                centre(Final.MinR, Final.MaxR, user.MaxR);
                centre(Final.MinH, Final.MaxH, user.MaxH);
            }
            // Remembered as the centre for later quick view scales, since Final itself changes
            // with them.
            FitFinal = Final;
            FitStepWide = step;
            FinalValuesFited = true;
            return true;
        }
    }
    FinalValuesFited = false;
    // The negated comparison also catches a NaN step, so the user's limits are then taken
    // unrounded.
    if (!RoundMapLimits() || !(RoundStep() > 0))
        Final = user;
    else
        Final = SitePlanGeometry::RoundedLimits(user, RoundStep());
    return false;
}

void TWClass_SitePlanParams::CalcFinalFrame(int32_t minGridStepCount, bool hasObjects)
{
    CalcFinalLimits(minGridStepCount, hasObjects);
    if (!DefineMapSize())
        return;
    // The result goes into a copy, so that the limits passed as input do not change during the
    // call.
    TSitePlanLimits fitted = Final;
    FitWorldExtentToAspect(fitted.MinR, fitted.MaxR, fitted.MinH, fitted.MaxH, Final.MinR, Final.MaxR, Final.MinH,
                           Final.MaxH, MapSizeX(), MapSizeY());
    Final = fitted;
}

bool TWClass_SitePlanParams::SetQVCMapScale(double value)
{
    if (!(value > 0))
        return false;
    SetMapScale(value);
    QVScaleSetting = true;
    QVStartSetting = false;
    if (DefineMapSize()) {
        // May refer to Final itself, so both centres are taken before Final is overwritten. With a
        // centre of 5000, a map size of 1000 and a scale of 25000, half the width is 1000 * 25000
        // / 10000 / 2 = 1250, giving 3750 to 6250.
        const TSitePlanLimits& basis = FinalValuesFited ? FitFinal : Final;
        const double centreR = (basis.MinR + basis.MaxR) / 2;
        const double centreH = (basis.MinH + basis.MaxH) / 2;
        const double halfR = MapSizeX() * MapScale() / 10000 / 2;
        const double halfH = MapSizeY() * MapScale() / 10000 / 2;
        Final = {centreR - halfR, centreR + halfR, centreH - halfH, centreH + halfH};
    }
    return true;
}

void TWClass_SitePlanParams::SetQVCMapStart(double minX, double minY)
{
    QVStartSetting = true;
    // Width and height must be read before Final is replaced.
    const double width = Final.MaxR - Final.MinR;
    const double height = Final.MaxH - Final.MinH;
    Final = {minX, minX + width, minY, minY + height};
}
