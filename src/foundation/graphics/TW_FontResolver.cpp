/*
 * Turns a stored face name and style into a ready font face, and lists the character sets that
 * name can offer. Both ways first map the name to a family through one fixed table, then look in a
 * single cache shared by the whole process, and build and store a result only when it is not found
 * there. The cache has no locking. The first stored result registers a routine that empties the
 * cache when the application object goes away.
 */
#include "foundation/graphics/TW_FontResolver.h"

#include "foundation/text/Ext_Strings.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace TWFontResolverDetail {

constexpr int32_t MinPixelSize = 2;
constexpr int32_t MaxPixelSize = 32767;
// More faces than a drawing uses at once; beyond it the cache starts again.
constexpr qsizetype MaxCachedFaces = 512;

// The name is kept as given, not as its family: "Arial" and "ARIAL" take two entries, though both
// are drawn with Liberation Sans.
struct TFaceKey
{
    QString StoredName;
    int32_t PixelSize = 0;
    uint8_t Style = 0;

    bool operator==(const TFaceKey&) const = default;
};

// QHash finds this by the key's namespace. It must use no field that operator== ignores, or equal
// keys could hash apart.
size_t qHash(const TFaceKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.StoredName, key.PixelSize, key.Style);
}

struct TFaceCache
{
    QHash<TFaceKey, TWO_FontFacePtr> Faces;
    // The character sets by family: every font checks its set when it is made or loaded.
    QHash<QString, QList<TWFontCharSet>> CharSets;
    // Set while ClearAtExit is registered, so that it is added once for each application object.
    bool CleanupRegistered = false;
};

TFaceCache& Cache()
{
    static TFaceCache cache;
    return cache;
}

// Fonts must not outlive the application's font database: the cache empties with it.
void ClearAtExit()
{
    Cache().Faces.clear();
    Cache().CharSets.clear();
    // The post routine has run by now; a later application object must register it again.
    Cache().CleanupRegistered = false;
}

struct TFamilyMap
{
    const char16_t* Stored;
    const char16_t* Family;
};

// The stored names must be in capitals, because FamilyFor compares them with the upper-cased name.
constexpr TFamilyMap FamilyMap[] = {
    {u"ARIAL", u"Liberation Sans"},
    {u"TAHOMA", u"Liberation Sans"},
    {u"HELVETICA", u"Liberation Sans"},
    {u"MS SANS SERIF", u"Liberation Sans"},
    {u"TIMES NEW ROMAN", u"Liberation Serif"},
    {u"COURIER NEW", u"Liberation Mono"},
    {u"FIXEDSYS", u"Liberation Mono"},
};

constexpr char16_t OtherFamily[] = u"DejaVu Sans";

// The Windows character sets of the scripts a face covers, with the names the font dialog shows.
struct TScriptCharSets
{
    QFontDatabase::WritingSystem System;
    std::array<TWFontCharSet, 4> Sets;
    // The entries of Sets in use, from the front; the rest are empty and must not be listed.
    int Count;
};

const std::array<TScriptCharSets, 12>& ScriptTable()
{
    static const std::array<TScriptCharSets, 12> table{{
        {QFontDatabase::Latin,
         {{{u"Western"_s, 0}, {u"Central European"_s, 238}, {u"Turkish"_s, 162}, {u"Baltic"_s, 186}}},
         4},
        {QFontDatabase::Greek, {{{u"Greek"_s, 161}}}, 1},
        {QFontDatabase::Cyrillic, {{{u"Cyrillic"_s, 204}}}, 1},
        {QFontDatabase::Hebrew, {{{u"Hebrew"_s, 177}}}, 1},
        {QFontDatabase::Arabic, {{{u"Arabic"_s, 178}}}, 1},
        {QFontDatabase::Thai, {{{u"Thai"_s, 222}}}, 1},
        {QFontDatabase::Vietnamese, {{{u"Vietnamese"_s, 163}}}, 1},
        {QFontDatabase::Japanese, {{{u"Japanese"_s, 128}}}, 1},
        {QFontDatabase::Korean, {{{u"Hangul"_s, 129}}}, 1},
        {QFontDatabase::SimplifiedChinese, {{{u"GB2312"_s, 134}}}, 1},
        {QFontDatabase::TraditionalChinese, {{{u"Chinese Big5"_s, 136}}}, 1},
        {QFontDatabase::Symbol, {{{u"Symbol"_s, 2}}}, 1},
    }};
    return table;
}

void RegisterCleanup(TFaceCache& cache)
{
    // Without an application object nothing is registered and the flag stays false, so the next
    // stored result tries again.
    if (!cache.CleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(&ClearAtExit);
        cache.CleanupRegistered = true;
    }
}

// The style bits are 1 bold, 2 italic, 4 underline and 8 strikeout, as Face packs them: 5 is bold
// and underlined. Change both together.
QFont BuildFont(const QString& family, int32_t pixelSize, uint8_t style)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold((style & 1) != 0);
    font.setItalic((style & 2) != 0);
    font.setUnderline((style & 4) != 0);
    font.setStrikeOut((style & 8) != 0);
    font.setKerning(false);
    // Outlines without hinting: the advances scale with the size and do not depend on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferMatch));
    return font;
}

} // namespace TWFontResolverDetail

QString TW_FontResolver::FamilyFor(const QString& storedName)
{
    using namespace TWFontResolverDetail;
    // The whole trimmed name must match: " arial " gives Liberation Sans, but "Arial Black" falls
    // through to DejaVu Sans.
    const QString key = Ext_UpperCaseAZ(storedName.trimmed());
    for (const TFamilyMap& entry : FamilyMap)
        if (key == QStringView(entry.Stored))
            return QString::fromUtf16(entry.Family);
    return QString::fromUtf16(OtherFamily);
}

TWO_FontFacePtr TW_FontResolver::Face(const QString& storedName, int32_t pixelSize, bool bold, bool italic,
                                      bool underline, bool strikeOut)
{
    using namespace TWFontResolverDetail;
    const int32_t size = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const uint8_t style =
        uint8_t((bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strikeOut ? 8 : 0));
    TFaceCache& cache = Cache();
    // The key holds the limited size, so requests for 0, 1 and 2 pixels share one face.
    const TFaceKey key{storedName, size, style};
    if (const auto found = cache.Faces.constFind(key); found != cache.Faces.constEnd())
        return found.value();
    RegisterCleanup(cache);
    // Reached only for a face not yet cached. Clearing drops just the cache's references; faces
    // that callers still hold stay alive.
    if (cache.Faces.size() >= MaxCachedFaces)
        cache.Faces.clear();
    auto face = std::make_shared<const TWO_FontFace>(BuildFont(FamilyFor(storedName), size, style));
    cache.Faces.insert(key, face);
    return face;
}

// 8 * 96 / 72 is 10.67, taken as 11 pixels.
TWO_FontFacePtr TW_FontResolver::DefaultFace()
{
    // 8 points at 96 pixels per inch.
    return Face(u"Arial"_s, 11, false, false, false, false);
}

bool TW_FontResolver::FontDatabaseAvailable()
{
    // False without an application object and also for a plain QCoreApplication.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QList<TWFontCharSet> TW_FontResolver::CharSets(const QString& storedName)
{
    using namespace TWFontResolverDetail;
    QList<TWFontCharSet> list;
    // Returned without being cached, so a call made before the application runs does not fix an
    // empty list.
    if (storedName.trimmed().isEmpty() || !FontDatabaseAvailable())
        return list;
    const QString family = FamilyFor(storedName);
    TFaceCache& cache = Cache();
    // Kept by family, so Arial and Tahoma share one list.
    if (const auto found = cache.CharSets.constFind(family); found != cache.CharSets.constEnd())
        return found.value();
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    for (const TScriptCharSets& script : ScriptTable()) {
        if (!systems.contains(script.System))
            continue;
        for (int i = 0; i < script.Count; ++i) {
            const TWFontCharSet& set = script.Sets[size_t(i)];
            if (std::any_of(list.cbegin(), list.cend(),
                            [&set](const TWFontCharSet& listed) { return listed.CharSet == set.CharSet; }))
                continue;
            // Before the first listed name that sorts after it.
            const auto before = std::find_if(list.begin(), list.end(), [&set](const TWFontCharSet& listed) {
                return QString::compare(listed.ScriptName, set.ScriptName, Qt::CaseInsensitive) > 0;
            });
            // Keeps the list sorted at each step: Latin leaves Baltic, Central European, Turkish,
            // Western, and Greek then goes in before Turkish.
            list.insert(before, set);
        }
    }
    RegisterCleanup(cache);
    // An empty list is stored too; the family is not asked again until the cache is cleared.
    cache.CharSets.insert(family, list);
    return list;
}

void TW_FontResolver::ClearCache()
{
    // CleanupRegistered stays as it is, since the routine is still registered and would otherwise
    // be added twice.
    TWFontResolverDetail::Cache().Faces.clear();
    TWFontResolverDetail::Cache().CharSets.clear();
}

qsizetype TW_FontResolver::CachedFaceCount()
{
    return TWFontResolverDetail::Cache().Faces.size();
}
