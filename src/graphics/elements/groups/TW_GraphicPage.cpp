/*
 * Converts between page and world coordinates, builds the position and size texts of the status
 * display, and keeps the zoom history of a page. The projection parameters drive the conversions:
 * GetWX and GetWY lead to the world, GetPX and GetPY back to the page. The text methods take the
 * point in ObjPosPoint, or a page value converted on the spot, and leave the choice of unit to
 * GetKoordTxt. The zoom history is the list of page views plus the index of the active one, and
 * the two must be changed together.
 */
#include "graphics/elements/groups/TW_GraphicPage.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_PageView.h"
#include "graphics/elements/groups/TW_PageViews.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GraphicPage, TW_Borlex)

namespace TWGraphicPageDetail {

constexpr uint16_t TextWidth = 1242;
constexpr uint16_t TextHeight = 1243;
constexpr uint16_t TextEndX = 1244;
constexpr uint16_t TextEndY = 1245;
constexpr uint16_t TextRadius = 1246;
constexpr uint16_t TextCurX = 1247;
constexpr uint16_t TextCurY = 1248;
constexpr uint16_t TextPosX = 1249;
constexpr uint16_t TextPosY = 1250;

// Starts with a space, and GetKoordTxt starts with a colon, so that joined they read like " Label:
// 12.50 cm".
QString Label(uint16_t textNumber)
{
    return u' ' + LocalizedString(textNumber);
}

} // namespace TWGraphicPageDetail

// Defaults are filled in just where the Init call reports true. The page parameters must come
// before the page views, since the first view takes its centre from the page size.
void TWClass_GraphicPage::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_PageParams>(PropPageParams);
    InitBorlexClass<TWClass_ProjectionParams>(PropProjectionParams);
    if (InitBorlexClass<TWClass_ProjectionUnits>(PropPositionUnits))
        GetPositionUnits()->AddUnit(QString(), 100);
    if (InitBorlexClass<TWClass_ProjectionUnits>(PropSizeUnits)) {
        TWClass_ProjectionUnits* sizes = GetSizeUnits();
        // The order from large to small matters: GetKoordTxt takes the first unit that is small
        // enough for the value, so with cm in front m and km would hardly be reached.
        sizes->AddUnit(u"km"_s, 100000);
        sizes->AddUnit(u"m"_s, 100);
        sizes->AddUnit(u"cm"_s, 1);
    }
    // The default unit serves pages without projection: a page coordinate of 1250 divided by 100
    // reads 12.50 cm.
    if (InitProperty<TW_PropertyReal>(PropDefaultUnitFactor))
        SetPVReal(PropDefaultUnitFactor, 100);
    if (InitProperty<TW_PropertyString>(PropDefaultUnitName))
        SetPVString(PropDefaultUnitName, u"cm"_s);
    if (InitBorlexClass<TWClass_PageViews>(PropPageViews)) {
        const TWClass_PageParams* params = GetPageParams();
        // The history starts with one view of the page centre at zoom 1, which matches the active
        // index 0.
        PageViews()->AddView(params ? params->PageSizeX() / 2 : 0, params ? params->PageSizeY() / 2 : 0, 1);
    }
    InitProperty<TW_PropertyByte>(PropActivePageView);
}

// These two members are copied by hand in addition to what the base class does. A source of
// another class leaves them as they are.
void TWClass_GraphicPage::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass())) {
        PageInformation = static_cast<const TWClass_GraphicPage*>(source)->PageInformation;
        ObjPosPoint = static_cast<const TWClass_GraphicPage*>(source)->ObjPosPoint;
    }
}

void TWClass_GraphicPage::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    const TWClass_PageViews* views = PageViews();
    const qsizetype last = views ? views->Count() - 1 : -1;
    // Pulls an index beyond the list back to the last view, for example 5 to 2 with three views.
    // The cast loses nothing because last is smaller than a byte value here. With an empty list
    // the index is left alone.
    if (last >= 0 && ActivePageView() > last)
        SetPVByte(PropActivePageView, static_cast<uint8_t>(last));
}

TWClass_PageParams* TWClass_GraphicPage::GetPageParams() const
{
    return ChildAs<TWClass_PageParams>(PropPageParams);
}

TWClass_ProjectionParams* TWClass_GraphicPage::GetProjectionParams() const
{
    return ChildAs<TWClass_ProjectionParams>(PropProjectionParams);
}

TWClass_ProjectionUnits* TWClass_GraphicPage::GetPositionUnits() const
{
    return ChildAs<TWClass_ProjectionUnits>(PropPositionUnits);
}

TWClass_ProjectionUnits* TWClass_GraphicPage::GetSizeUnits() const
{
    return ChildAs<TWClass_ProjectionUnits>(PropSizeUnits);
}

TWClass_PageViews* TWClass_GraphicPage::PageViews() const
{
    return ChildAs<TWClass_PageViews>(PropPageViews);
}

// --- Page and world coordinates --------------------------------------------------------------------

double TWClass_GraphicPage::GetWX(int32_t px) const
{
    const TWClass_ProjectionParams* p = GetProjectionParams();
    if (!p)
        return px;
    // The conversion to double comes before the subtraction, so far apart positions can't
    // overflow. With paper position 1000, world position 50 and scale 0.5, page 1200 gives 150
    // when x runs to the right and -50 when it runs to the left.
    const double offset = p->XDirectionRight() ? double(px) - p->PaperPosX() : double(p->PaperPosX()) - px;
    return p->WorldPosX() + p->ScaleX() * offset;
}

// Works like GetWX; the offset changes its sign when the world axis points up the page.
double TWClass_GraphicPage::GetWY(int32_t py) const
{
    const TWClass_ProjectionParams* p = GetProjectionParams();
    if (!p)
        return py;
    const double offset = p->YDirectionDown() ? double(py) - p->PaperPosY() : double(p->PaperPosY()) - py;
    return p->WorldPosY() + p->ScaleY() * offset;
}

bool TWClass_GraphicPage::ProjectionValid() const
{
    const TWClass_ProjectionParams* p = GetProjectionParams();
    return p && p->ProjectionValid();
}

// The reverse of GetWX, rounded to whole page units. Without parameters the value passes through
// with rounding alone.
int32_t TWClass_GraphicPage::GetPX(double wx) const
{
    const TWClass_ProjectionParams* p = GetProjectionParams();
    if (!p)
        return Ext_RoundEven32(wx);
    // Leaves before the division by the scale; an invalid projection maps all world values to the
    // paper position.
    if (!p->ProjectionValid())
        return p->PaperPosX();
    // With the numbers from GetWX, world 150 gives 200 steps, so page 1200 to the right or 800 to
    // the left. The steps are rounded before the direction is applied, and both ways of adding
    // them avoid a plain 32-bit sum that could overflow.
    const int32_t steps = Ext_RoundEven32((wx - p->WorldPosX()) / p->ScaleX());
    return p->XDirectionRight() ? Ext_AddSaturated32(p->PaperPosX(), steps)
                                : Ext_RoundEven32(double(p->PaperPosX()) - steps);
}

int32_t TWClass_GraphicPage::GetPY(double wy) const
{
    const TWClass_ProjectionParams* p = GetProjectionParams();
    if (!p)
        return Ext_RoundEven32(wy);
    if (!p->ProjectionValid())
        return p->PaperPosY();
    // Same steps as in GetPX, with YDirectionDown deciding the sign.
    const int32_t steps = Ext_RoundEven32((wy - p->WorldPosY()) / p->ScaleY());
    return p->YDirectionDown() ? Ext_AddSaturated32(p->PaperPosY(), steps)
                               : Ext_RoundEven32(double(p->PaperPosY()) - steps);
}

// --- Status texts ------------------------------------------------------------------------------------

QString TWClass_GraphicPage::GetKoordTxt(int32_t pCoord, const TWClass_ProjectionUnits* unitDefs,
                                         double wCoord) const
{
    QString name = DefaultUnitName();
    double value = 0;
    const TWClass_ProjectionParams* p = GetProjectionParams();
    // Without projection the page coordinate is shown in the default unit and wCoord is ignored;
    // with projection it is the other way round.
    if (!p || !p->UseProjection()) {
        value = pCoord / DefaultUnitFactor();
    } else {
        value = wCoord;
        const TWClass_ProjectionUnit* chosen = nullptr;
        const qsizetype count = unitDefs ? unitDefs->Count() : 0;
        for (qsizetype i = 0; i < count && !chosen; ++i) {
            const TWClass_ProjectionUnit* unit = unitDefs->Unit(i);
            // The factor must be strictly below the absolute value. With the size units, 250 reads
            // 2.50 m and -250 reads -2.50 m, but exactly 100 still reads 100.00 cm.
            if (unit && unit->ProjectionUnitFactor() < std::fabs(wCoord))
                chosen = unit;
        }
        // Values too small for any unit use the last one, so 0.5 reads 0.50 cm and zero also gets
        // a unit.
        if (!chosen && count > 0)
            chosen = unitDefs->Unit(count - 1);
        if (chosen) {
            value = wCoord / chosen->ProjectionUnitFactor();
            name = chosen->ProjectionUnitName();
        }
    }
    return u": "_s + Ext_FloatToStrFixed(value, 2) + u' ' + name;
}

// Passes both the page and the world value of the first point, because GetKoordTxt decides which
// of them is shown. The label differs for a bare cursor position and an object's position.
QString TWClass_GraphicPage::GetPosXTxt() const
{
    using namespace TWGraphicPageDetail;
    return Label(ObjPosPoint.ObjPointType == PPT_Curs ? TextCurX : TextPosX) +
           GetKoordTxt(ObjPosPoint.ObjPointX1, GetPositionUnits(), ObjPosPoint.ObjPointWX1);
}

QString TWClass_GraphicPage::GetPosYTxt() const
{
    using namespace TWGraphicPageDetail;
    return Label(ObjPosPoint.ObjPointType == PPT_Curs ? TextCurY : TextPosY) +
           GetKoordTxt(ObjPosPoint.ObjPointY1, GetPositionUnits(), ObjPosPoint.ObjPointWY1);
}

// The second point means something different for each type: end point of a line, radius of a
// circle, width of a rectangle. A cursor has no second point, so its text is empty.
QString TWClass_GraphicPage::GetWideXTxt() const
{
    using namespace TWGraphicPageDetail;
    uint16_t label = TextWidth;
    switch (ObjPosPoint.ObjPointType) {
    case PPT_Curs:
        return QString();
    case PPT_Line:
        label = TextEndX;
        break;
    case PPT_Circ:
        label = TextRadius;
        break;
    case PPT_Rect:
        break;
    }
    return Label(label) + GetKoordTxt(ObjPosPoint.ObjPointX2, GetSizeUnits(), ObjPosPoint.ObjPointWX2);
}

QString TWClass_GraphicPage::GetWideYTxt() const
{
    using namespace TWGraphicPageDetail;
    // A circle has one measure, its radius, which GetWideXTxt already shows.
    if (ObjPosPoint.ObjPointType == PPT_Curs || ObjPosPoint.ObjPointType == PPT_Circ)
        return QString();
    const uint16_t label = ObjPosPoint.ObjPointType == PPT_Line ? TextEndY : TextHeight;
    return Label(label) + GetKoordTxt(ObjPosPoint.ObjPointY2, GetSizeUnits(), ObjPosPoint.ObjPointWY2);
}

// Takes a page position from the caller instead of ObjPosPoint and derives the world value with
// GetWX.
QString TWClass_GraphicPage::GetPagePosXTxt(int32_t posX) const
{
    return TWGraphicPageDetail::Label(TWGraphicPageDetail::TextPosX) +
           GetKoordTxt(posX, GetPositionUnits(), GetWX(posX));
}

QString TWClass_GraphicPage::GetPagePosYTxt(int32_t posY) const
{
    return TWGraphicPageDetail::Label(TWGraphicPageDetail::TextPosY) +
           GetKoordTxt(posY, GetPositionUnits(), GetWY(posY));
}

QString TWClass_GraphicPage::GetPageSizeXTxt(int32_t sizeX) const
{
    return TWGraphicPageDetail::Label(TWGraphicPageDetail::TextWidth) +
           GetKoordTxt(sizeX, GetPositionUnits(), GetWX(sizeX));
}

QString TWClass_GraphicPage::GetPageSizeYTxt(int32_t sizeY) const
{
    return TWGraphicPageDetail::Label(TWGraphicPageDetail::TextHeight) +
           GetKoordTxt(sizeY, GetPositionUnits(), GetWY(sizeY));
}

// --- Zoom history ----------------------------------------------------------------------------------

void TWClass_GraphicPage::AddView(int32_t centerX, int32_t centerY, double zoom)
{
    TWClass_PageViews* views = PageViews();
    if (!views)
        return;
    // Drops the views after the active one, as in a browser history. With five views and index 2,
    // views 4 and 3 go, the new one becomes number 3 and the index follows it.
    while (views->Count() > qsizetype(ActivePageView()) + 1)
        views->AtFree(views->Count() - 1);
    views->AddView(centerX, centerY, zoom);
    SetPVByte(PropActivePageView, static_cast<uint8_t>(std::max<qsizetype>(views->Count() - 1, 0)));
}

// The three outputs are written just when the view exists; on false they keep the caller's values.
bool TWClass_GraphicPage::ViewAt(qsizetype index, int32_t& centerX, int32_t& centerY, double& zoom) const
{
    const TWClass_PageViews* views = PageViews();
    const TWClass_PageView* view = views ? views->View(index) : nullptr;
    if (!view)
        return false;
    centerX = view->CenterX();
    centerY = view->CenterY();
    zoom = view->Zoom();
    return true;
}

// Moves the index and leaves the list alone, so GetViewNext can return to the later views until
// AddView drops them.
bool TWClass_GraphicPage::GetViewPrev(int32_t& centerX, int32_t& centerY, double& zoom)
{
    if (ActivePageView() == 0)
        return false;
    SetPVByte(PropActivePageView, ActivePageView() - 1);
    return ViewAt(ActivePageView(), centerX, centerY, zoom);
}

bool TWClass_GraphicPage::GetViewNext(int32_t& centerX, int32_t& centerY, double& zoom)
{
    const TWClass_PageViews* views = PageViews();
    // The count is signed, so an empty list gives -1 here and the method returns false.
    if (!views || qsizetype(ActivePageView()) >= views->Count() - 1)
        return false;
    SetPVByte(PropActivePageView, ActivePageView() + 1);
    return ViewAt(ActivePageView(), centerX, centerY, zoom);
}
