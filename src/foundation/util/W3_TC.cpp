/*
 * Classifies files by their extension through small fixed tables, and recognises no-data codes and
 * the bullet prefixes of list lines. The extension tests build on each other: the previewable test
 * combines the metafile, raster and graphic document tests with two more extensions.
 */
#include "foundation/util/W3_TC.h"

#include "foundation/text/Ext_Strings.h"

#include <array>

using namespace Qt::StringLiterals;

namespace W3TCDetail {

struct TImageExtension
{
    QString Ext;
    TBorlexImageFormat Format;
};

const std::array<TImageExtension, 8>& ImageExtensions()
{
    static const std::array<TImageExtension, 8> extensions{{
        {u"JPEG"_s, gifmt_jpeg},
        {u"JPG"_s, gifmt_jpg},
        {u"BMP"_s, gifmt_bmp},
        {u"PNG"_s, gifmt_png},
        {u"TIFF"_s, gifmt_tiff},
        {u"ICO"_s, gifmt_ico},
        {u"PCX"_s, gifmt_pcx},
        {u"TIF"_s, gifmt_tif},
    }};
    return extensions;
}

const std::array<QString, 5>& BulletPrefixes()
{
    static const std::array<QString, 5> prefixes{u"-}  "_s, u"-;  "_s, u"-:  "_s, u"-|  "_s, u"-+  "_s};
    return prefixes;
}

bool IsOneOf(const QString& ext, std::initializer_list<QString> candidates)
{
    for (const QString& c : candidates) {
        if (Ext_SameTextAZ(ext, c))
            return true;
    }
    return false;
}

} // namespace W3TCDetail

bool GetRasterImageType(const QString& ext, TBorlexImageFormat& format)
{
    // Set before any test, so the caller never keeps an older value when the result is false.
    format = gifmt_unknown;
    if (ext.isEmpty())
        return false;
    for (const W3TCDetail::TImageExtension& e : W3TCDetail::ImageExtensions()) {
        if (Ext_SameTextAZ(ext, e.Ext)) {
            format = e.Format;
            return true;
        }
    }
    return false;
}

bool RasterImageTypeOfFile(const QString& ext)
{
    TBorlexImageFormat format = gifmt_unknown;
    return GetRasterImageType(ext, format);
}

bool IsMetafileType(const QString& ext)
{
    return W3TCDetail::IsOneOf(ext, {u"WMF"_s, u"EMF"_s});
}

bool IsGraphicDocumentFileType(const QString& ext)
{
    return W3TCDetail::IsOneOf(ext, {u"WLO"_s, u"WGF"_s, u"WLL"_s});
}

bool IsPreviewableFileType(const QString& ext)
{
    return IsMetafileType(ext) || RasterImageTypeOfFile(ext) || IsGraphicDocumentFileType(ext) ||
           W3TCDetail::IsOneOf(ext, {u"RTF"_s, u"WGM"_s});
}

bool IsNoDataValue(double x)
{
    // These whole numbers have exact double representations, so == is reliable for them; -99.5 and
    // NaN are ordinary values here.
    return x == -99.0 || x == -88.0 || x == -66.0 || x == -77.0;
}

bool Ext_IsNoDataCode(const QString& text)
{
    // The text must match character for character: "-99.0" or " -99" is no code.
    return text == u"-99" || text == u"-88" || text == u"-66" || text == u"-77";
}

bool Ext_HasBulletPrefix(const QString& text)
{
    return !Ext_BulletPrefixOf(text).isEmpty();
}

QString Ext_BulletPrefixOf(const QString& text)
{
    for (const QString& prefix : W3TCDetail::BulletPrefixes()) {
        // The prefixes differ in their second character, so at most one can match and the table
        // order does not affect the result.
        if (text.startsWith(prefix))
            return prefix;
    }
    return QString();
}

QString Ext_RemoveBulletPrefixes(const QString& text)
{
    QString result = text;
    for (const QString& prefix : W3TCDetail::BulletPrefixes()) {
        // Each prefix goes at most once, and the next is sought in the shortened text: "-;  A -;
        // B" becomes "A -;  B".
        const qsizetype at = result.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (at >= 0)
            result.remove(at, prefix.size());
    }
    return result;
}
