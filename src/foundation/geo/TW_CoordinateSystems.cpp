/*
 * Describes coordinate systems by EPSG code and converts points between two of them. A code goes
 * through FindSystem, which tries the thread's cache, then PROJ's database, then the ".PRJ" files
 * of the configuration folder; Conversion takes two systems found this way and caches the result
 * by code pair. Both caches live beside their PROJ context in a thread-local object, so the PJ
 * pointers the helpers return are borrowed and must stay on the thread that got them. The EPSG
 * catalogue, by contrast, is built once and shared by all threads.
 */
#include "foundation/geo/TW_CoordinateSystems.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/ProjHandles.h"
#include "foundation/text/Ext_Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace TWCoordinateSystemsDetail {

// What one thread keeps: its context, the systems and the conversions built so far. The handles go
// before the context.
struct TThreadProj
{
    // Owned by this object although it is a bare pointer. The handles in both maps are made in it,
    // and PROJ does not allow two threads to use one context at the same time.
    PJ_CONTEXT* Context = nullptr;
    std::map<int32_t, TProjPtr> Systems;
    // The key is ordered as source, destination: 4326 to 3857 and 3857 to 4326 are two entries.
    std::map<std::pair<int32_t, int32_t>, TProjPtr> Conversions;

    TThreadProj()
    {
        Context = ProjLibrary().ContextCreate();
        ProjLibrary().LogLevel(Context, PJ_LOG_NONE);
    }
    ~TThreadProj()
    {
        // The maps are emptied by hand because members are destroyed only after the destructor's
        // body, when the context would already be gone.
        Conversions.clear();
        Systems.clear();
        ProjLibrary().ContextDestroy(Context);
    }
    TThreadProj(const TThreadProj&) = delete;
    TThreadProj& operator=(const TThreadProj&) = delete;
};

TThreadProj& ThreadProj()
{
    thread_local TThreadProj proj;
    return proj;
}

// ".PRJ" files larger than this are no coordinate system and are not read.
constexpr qint64 MaxPRJFileSize = 1024 * 1024;

// Create also accepts text that describes an ellipsoid, a datum or an operation, so a successful
// parse alone does not prove a coordinate system. Kinds not listed, such as engineering or
// temporal systems, are refused.
bool IsCRSType(PJ_TYPE type)
{
    switch (type) {
    case PJ_TYPE_GEODETIC_CRS:
    case PJ_TYPE_GEOCENTRIC_CRS:
    case PJ_TYPE_GEOGRAPHIC_CRS:
    case PJ_TYPE_GEOGRAPHIC_2D_CRS:
    case PJ_TYPE_GEOGRAPHIC_3D_CRS:
    case PJ_TYPE_VERTICAL_CRS:
    case PJ_TYPE_PROJECTED_CRS:
    case PJ_TYPE_COMPOUND_CRS:
    case PJ_TYPE_BOUND_CRS:
    case PJ_TYPE_OTHER_CRS:
        return true;
    default:
        return false;
    }
}

// The ".PRJ" files directly in the configuration folder, by name; none without a configuration.
QStringList PRJFiles()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        return {};
    const QDir folder(config->ConfigSystem()->ConfigFolder());
    if (!folder.exists())
        return {};
    QStringList files;
    // The order by name decides which file wins when two declare the same code, because FindSystem
    // stops at the first match.
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files, QDir::Name)) {
        // The suffix is compared without case, so "site.PRJ" and "site.prj" both count. A file of
        // exactly 1048576 bytes still passes.
        if (info.suffix().compare(u"prj"_s, Qt::CaseInsensitive) == 0 && info.size() <= MaxPRJFileSize)
            files.append(info.absoluteFilePath());
    }
    return files;
}

// The system a ".PRJ" file holds and the EPSG code its WKT declares (0 for none); none when the file
// does not parse to a coordinate system.
TProjPtr ReadPRJ(const QString& fileName, QString& wkt, int32_t& declared)
{
    declared = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Asking for one byte more than the limit reveals a file that has grown since it was listed,
    // without reading all of it. A zero byte marks content that is not text and would cut the
    // string short for PROJ.
    const QByteArray bytes = file.read(MaxPRJFileSize + 1);
    if (bytes.size() > MaxPRJFileSize || bytes.contains('\0'))
        return nullptr;
    wkt = QString::fromUtf8(bytes).trimmed();
    if (wkt.isEmpty())
        return nullptr;
    // From here on wkt holds the file's text even if null is returned, so callers must test the
    // returned handle first.
    TProjPtr crs(ProjLibrary().Create(ThreadProj().Context, wkt.toUtf8().constData()));
    if (!crs || !IsCRSType(ProjLibrary().GetType(crs.get())))
        return nullptr;
    const char* authority = ProjLibrary().GetIdAuthName(crs.get(), 0);
    const char* code = ProjLibrary().GetIdCode(crs.get(), 0);
    // Only the first identifier is considered. Another authority, or a code that is not a number,
    // leaves declared at 0, which no lookup matches.
    if (authority && code && qstricmp(authority, "EPSG") == 0) {
        bool ok = false;
        declared = QByteArray(code).toInt(&ok);
        if (!ok)
            declared = 0;
    }
    return crs;
}

// PROJ's system of the code; none when its database does not know the code.
TProjPtr DatabaseSystem(int32_t epsg)
{
    if (epsg <= 0)
        return nullptr;
    const QByteArray code = QByteArray::number(epsg);
    return TProjPtr(ProjLibrary().CreateFromDatabase(ThreadProj().Context, "EPSG", code.constData(),
                                                     PJ_CATEGORY_CRS, 0, nullptr));
}

// Crs is borrowed from the thread's Systems map and null when nothing was found. WKT and FileName
// are filled only for a system that came from a ".PRJ" file.
struct TFoundSystem
{
    PJ* Crs = nullptr;
    QString WKT;
    QString FileName;
};

// The systems of the ".PRJ" files found so far, by code, with their WKT.
struct TPRJSystem
{
    QString WKT;
    QString FileName;
};
std::map<int32_t, TPRJSystem>& PRJSystems()
{
    thread_local std::map<int32_t, TPRJSystem> systems;
    return systems;
}

// The system of the code: PROJ's, else the first ".PRJ" file declaring the code. A code found
// nowhere is looked for again next time (a ".PRJ" file may be added meanwhile).
TFoundSystem FindSystem(int32_t epsg)
{
    TThreadProj& proj = ThreadProj();
    auto found = proj.Systems.find(epsg);
    if (found != proj.Systems.end()) {
        // The cached handle does not tell where it came from; an entry in PRJSystems does, and
        // supplies the text and file name again without reading the file.
        const auto prj = PRJSystems().find(epsg);
        return prj == PRJSystems().end() ? TFoundSystem{found->second.get(), {}, {}}
                                         : TFoundSystem{found->second.get(), prj->second.WKT, prj->second.FileName};
    }
    // PROJ's own definition wins over a file declaring the same code. Once cached, a system stays
    // as it is for the life of the thread, even if its file changes.
    if (TProjPtr crs = DatabaseSystem(epsg))
        return {proj.Systems.emplace(epsg, std::move(crs)).first->second.get(), {}, {}};
    if (epsg <= 0)
        return {};
    for (const QString& fileName : PRJFiles()) {
        QString wkt;
        int32_t declared = 0;
        TProjPtr crs = ReadPRJ(fileName, wkt, declared);
        if (crs && declared == epsg) {
            // Recorded together with the cached handle, so a later hit on this code returns the
            // same WKT and file name as this first lookup.
            PRJSystems()[epsg] = TPRJSystem{wkt, fileName};
            return {proj.Systems.emplace(epsg, std::move(crs)).first->second.get(), wkt, fileName};
        }
    }
    return {};
}

PJ* System(int32_t epsg)
{
    return FindSystem(epsg).Crs;
}

// The unit symbol of the first axis of a system.
QString UnitSymbol(PJ* crs)
{
    TThreadProj& proj = ThreadProj();
    TProjPtr cs(ProjLibrary().CrsGetCoordinateSystem(proj.Context, crs));
    // The result is also empty when PROJ offers no axes for this kind of system.
    if (!cs || ProjLibrary().CsGetAxisCount(proj.Context, cs.get()) < 1)
        return QString();
    const char* unitName = nullptr;
    const char* unitAuthority = nullptr;
    const char* unitCode = nullptr;
    double factor = 0;
    if (!ProjLibrary().CsGetAxisInfo(proj.Context, cs.get(), 0, nullptr, nullptr, nullptr, &factor, &unitName,
                                     &unitAuthority, &unitCode))
        return QString();
    // Both code and name are tested because WKT from a file may name a unit without an identifier:
    // "Metre" with no code is lowered to "metre" and still gives "m". A unit outside the list
    // yields an empty string.
    const QByteArray code(unitCode ? unitCode : "");
    const QByteArray name = QByteArray(unitName ? unitName : "").toLower();
    if (code == "9001" || name == "metre" || name == "meter")
        return u"m"_s;
    if (code == "9122" || code == "9102" || name == "degree")
        return u"\u00B0"_s;
    if (code == "9036" || name == "kilometre")
        return u"km"_s;
    if (code == "9002" || name == "foot")
        return u"ft"_s;
    if (code == "9003" || name == "us survey foot")
        return u"ftUS"_s;
    return QString();
}

bool IsGeographic(PJ* crs)
{
    const PJ_TYPE type = ProjLibrary().GetType(crs);
    // Geocentric, compound and bound systems count as not geographic, even when a geographic
    // system lies beneath them.
    return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS ||
           type == PJ_TYPE_GEOGRAPHIC_CRS;
}

// The EPSG code of the geographic system a system is based on; 0 when there is none.
int32_t GeographicCode(PJ* crs)
{
    // PROJ returns a new handle here, which the smart pointer frees. For the projected system
    // 32633 the result is 4326; a geographic system gives its own code.
    TProjPtr geodetic(ProjLibrary().CrsGetGeodeticCrs(ThreadProj().Context, crs));
    if (!geodetic)
        return 0;
    const char* authority = ProjLibrary().GetIdAuthName(geodetic.get(), 0);
    const char* code = ProjLibrary().GetIdCode(geodetic.get(), 0);
    if (!authority || !code || qstricmp(authority, "EPSG") != 0)
        return 0;
    return QByteArray(code).toInt();
}

[[noreturn]] void RaiseUnknown(int32_t epsg)
{
    throw EBorlexError::CreateResFmt(10291, {TWVariant::FromInt32(epsg)});
}

// The conversion between two known systems, easting first on both sides.
PJ* Conversion(int32_t sourceEPSG, int32_t destEPSG)
{
    TThreadProj& proj = ThreadProj();
    const auto key = std::make_pair(sourceEPSG, destEPSG);
    auto found = proj.Conversions.find(key);
    if (found != proj.Conversions.end())
        return found->second.get();
    PJ* source = System(sourceEPSG);
    if (!source)
        RaiseUnknown(sourceEPSG);
    PJ* dest = System(destEPSG);
    if (!dest)
        RaiseUnknown(destEPSG);
    // The result follows the axis order of each authority definition, latitude first for 4326. The
    // normalised copy made next swaps axes where needed, so x is longitude or easting on both
    // sides.
    TProjPtr raw(ProjLibrary().CreateCrsToCrsFromPj(proj.Context, source, dest, nullptr, nullptr));
    TProjPtr normalized;
    if (raw)
        normalized.reset(ProjLibrary().NormalizeForVisualization(proj.Context, raw.get()));
    // Message 10292 is shared with VEZOCoordConvert3D, which puts the point's coordinates in the
    // first two places; no point is involved here, so they stay blank.
    if (!normalized)
        throw EBorlexError::CreateResFmt(10292,
                                         {TWVariant::FromString(QString()), TWVariant::FromString(QString()),
                                          TWVariant::FromInt32(sourceEPSG), TWVariant::FromInt32(destEPSG)});
    return proj.Conversions.emplace(key, std::move(normalized)).first->second.get();
}

} // namespace TWCoordinateSystemsDetail

PJ_CONTEXT* ProjThreadContext()
{
    // The same context as the caches of this thread use. It remains owned by TThreadProj, so
    // callers must not destroy it.
    return TWCoordinateSystemsDetail::ThreadProj().Context;
}

// An unknown code does not raise: the result carries the code with Known left unset. Area and
// extent are filled in stages, so each has its own flag to test before its numbers are read.
TVEZOCoordinateSystem VEZOCoordinateSystemByEPSG(int32_t epsg)
{
    using namespace TWCoordinateSystemsDetail;
    TVEZOCoordinateSystem result;
    result.EPSG = epsg;
    const TFoundSystem found = FindSystem(epsg);
    PJ* crs = found.Crs;
    if (!crs)
        return result;
    result.Known = true;
    result.FriendlyName = QString::fromUtf8(ProjLibrary().GetName(crs));
    result.Geographic = IsGeographic(crs);
    result.GeographicEPSG = GeographicCode(crs);
    result.WKT = found.WKT;
    result.PRJFileName = found.FileName;
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;
    // PROJ reports -1000 for bounds it does not know, so a successful call may still carry no
    // area.
    if (!ProjLibrary().GetAreaOfUse(ProjThreadContext(), crs, &west, &south, &east, &north, nullptr) ||
        west == -1000.0)
        return result;
    result.HasAreaOfUse = true;
    // West can be greater than east when the area crosses the 180 degree meridian.
    result.AreaWest = west;
    result.AreaSouth = south;
    result.AreaEast = east;
    result.AreaNorth = north;
    // The area is already in degrees of this very system, so it serves as the extent without a
    // conversion.
    if (epsg == 4326) {
        result.HasExtent = true;
        result.XMin = west;
        result.YMin = south;
        result.XMax = east;
        result.YMax = north;
        return result;
    }
    try {
        PJ* toSystem = Conversion(4326, epsg);
        double xMin = 0;
        double yMin = 0;
        double xMax = 0;
        double yMax = 0;
        // Edges of the area may curve once projected, so corners alone could miss the true limits;
        // 21 is the number of extra points PROJ samples along the edges.
        if (ProjLibrary().TransBounds(ProjThreadContext(), toSystem, PJ_FWD, west, south, east, north, &xMin,
                                      &yMin, &xMax, &yMax, 21) &&
            std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax)) {
            result.HasExtent = true;
            result.XMin = xMin;
            result.YMin = yMin;
            result.XMax = xMax;
            result.YMax = yMax;
        }
    } catch (const EBorlexError&) {
        // A system that cannot be reached from geographic coordinates has no extent to offer.
    }
    return result;
}

void VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double& destX, double& destY)
{
    // The height enters as 0 and the converted height is dropped.
    double destZ = 0;
    VEZOCoordConvert3D(sourceEPSG, destEPSG, x, y, 0, destX, destY, destZ);
}

void VEZOCoordConvert3D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double z, double& destX,
                        double& destY, double& destZ)
{
    using namespace TWCoordinateSystemsDetail;
    // Equal codes return the point before any lookup, so an unknown code is not reported in this
    // case.
    if (sourceEPSG == destEPSG) {
        destX = x;
        destY = y;
        destZ = z;
        return;
    }
    PJ* conversion = Conversion(sourceEPSG, destEPSG);
    // The conversion is cached and reused, so an error left by an earlier point would otherwise be
    // taken for a failure of this one.
    ProjLibrary().ErrnoReset(conversion);
    const PJ_COORD result = ProjLibrary().Trans(conversion, PJ_FWD, ProjLibrary().Coord(x, y, z, 0));
    // PROJ signals a failed point with infinite coordinates as well as an error number. The
    // outputs are assigned only after this test and keep their values when it raises.
    if (ProjLibrary().Errno(conversion) != 0 || !std::isfinite(result.xyz.x) || !std::isfinite(result.xyz.y))
        throw EBorlexError::CreateResFmt(10292,
                                         {TWVariant::FromString(Ext_FloatToStrGeneralDot(x)),
                                          TWVariant::FromString(Ext_FloatToStrGeneralDot(y)),
                                          TWVariant::FromInt32(sourceEPSG), TWVariant::FromInt32(destEPSG)});
    destX = result.xyz.x;
    destY = result.xyz.y;
    // A height that PROJ could not convert falls back to the input height instead of failing the
    // point.
    destZ = std::isfinite(result.xyz.z) ? result.xyz.z : z;
}

// Converts in place and returns the number of failed points instead of raising for them; an
// unknown code still raises. x and y must hold count values, and so must z unless it is null.
qsizetype VEZOCoordConvertArray(int32_t sourceEPSG, int32_t destEPSG, double* x, double* y, double* z,
                                qsizetype count)
{
    using namespace TWCoordinateSystemsDetail;
    if (sourceEPSG == destEPSG || count <= 0)
        return 0;
    PJ* conversion = Conversion(sourceEPSG, destEPSG);
    ProjLibrary().ErrnoReset(conversion);
    const size_t n = static_cast<size_t>(count);
    // Strides are in bytes. Without heights, the null pointer goes with a zero stride and a zero
    // count, which tells PROJ that the dimension is absent, as for time.
    ProjLibrary().TransGeneric(conversion, PJ_FWD, x, sizeof(double), n, y, sizeof(double), n, z,
                               z ? sizeof(double) : 0, z ? n : 0, nullptr, 0, 0);
    qsizetype failed = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Marks both coordinates even if only one is unusable, so testing either is enough: an
        // infinite x with y = 52 becomes HUGE_VAL in both and adds 1 to the count.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            x[i] = HUGE_VAL;
            y[i] = HUGE_VAL;
            ++failed;
        }
    }
    return failed;
}

// Appends one entry for each file with a positive EPSG code and does not compare it with what the
// list already holds. Area and extent are not filled here; VEZOCoordinateSystemByEPSG works them
// out for a single code.
void AddPRJCoordinateSystems(std::vector<TVEZOCoordinateSystem>& list)
{
    using namespace TWCoordinateSystemsDetail;
    for (const QString& fileName : PRJFiles()) {
        QString wkt;
        int32_t declared = 0;
        TProjPtr crs = ReadPRJ(fileName, wkt, declared);
        if (!crs || declared <= 0)
            continue;
        TVEZOCoordinateSystem system;
        system.EPSG = declared;
        system.Known = true;
        system.FriendlyName = QString::fromUtf8(ProjLibrary().GetName(crs.get()));
        system.Geographic = IsGeographic(crs.get());
        system.GeographicEPSG = GeographicCode(crs.get());
        system.WKT = wkt;
        system.PRJFileName = fileName;
        list.push_back(system);
    }
}

const std::vector<TVEZOCoordinateSystem>& VEZOCoordinateSystemCatalogue()
{
    using namespace TWCoordinateSystemsDetail;
    // Runs once in the process, in the PROJ context of whichever thread asks first. That is enough
    // because the entries copy what they need and keep no PROJ handle.
    static const std::vector<TVEZOCoordinateSystem> catalogue = [] {
        std::vector<TVEZOCoordinateSystem> systems;
        int count = 0;
        PROJ_CRS_INFO** list =
            ProjLibrary().GetCrsInfoListFromDatabase(ThreadProj().Context, "EPSG", nullptr, &count);
        // An empty result is kept too: without a list from the database the catalogue stays empty
        // until the program ends.
        if (!list)
            return systems;
        for (int i = 0; i < count; ++i) {
            const PROJ_CRS_INFO* info = list[i];
            const bool geographic = info->type == PJ_TYPE_GEOGRAPHIC_2D_CRS ||
                                    info->type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
            // Keeps current geographic 2D, geographic 3D and projected systems; vertical,
            // geocentric and compound ones are left out.
            if (info->deprecated || (!geographic && info->type != PJ_TYPE_PROJECTED_CRS) || !info->code)
                continue;
            bool ok = false;
            const int32_t code = QByteArray(info->code).toInt(&ok);
            if (!ok || code <= 0)
                continue;
            TVEZOCoordinateSystem system;
            system.EPSG = code;
            system.Known = true;
            system.FriendlyName = QString::fromUtf8(info->name ? info->name : "");
            system.Geographic = geographic;
            if (info->bbox_valid && info->west_lon_degree != -1000.0) {
                system.HasAreaOfUse = true;
                system.AreaWest = info->west_lon_degree;
                system.AreaSouth = info->south_lat_degree;
                system.AreaEast = info->east_lon_degree;
                system.AreaNorth = info->north_lat_degree;
            }
            systems.push_back(system);
        }
        // Frees the strings that info pointed to, so names and codes must have been copied by now.
        ProjLibrary().CrsInfoListDestroy(list);
        std::sort(systems.begin(), systems.end(),
                  [](const TVEZOCoordinateSystem& a, const TVEZOCoordinateSystem& b) { return a.EPSG < b.EPSG; });
        return systems;
    }();
    return catalogue;
}

// Empty both for an unknown code and for a unit that UnitSymbol does not recognise; the caller
// cannot tell the two apart.
QString EPSGUnitSymbol(int32_t epsg)
{
    using namespace TWCoordinateSystemsDetail;
    PJ* crs = System(epsg);
    return crs ? UnitSymbol(crs) : QString();
}
