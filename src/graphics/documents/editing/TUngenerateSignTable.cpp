/*
 * Finds the dBase table lying beside an ungenerate file and loads it into a hash keyed by polygon
 * identifier. TableFileOf gives the path, Read fills FRows through GDAL, and Find then answers
 * from memory without touching the file. Read starts by emptying the hash, so after an error or a
 * table lacking fields no earlier rows remain. Two small guard types undo the GDAL error handler
 * and close the dataset on every way out.
 */
#include "graphics/documents/editing/TUngenerateSignTable.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/GdalLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace TUngenerateSignTableDetail {

// GDAL reports through its error handler; while a table is read it stays quiet and the
// message is taken from the last error.
struct TQuietErrors
{
    const TGdalLibrary& Gdal;
    explicit TQuietErrors(const TGdalLibrary& gdal) : Gdal(gdal)
    {
        Gdal.PushErrorHandler(Gdal.QuietErrorHandler);
        Gdal.ErrorReset();
    }
    ~TQuietErrors() { Gdal.PopErrorHandler(); }
    // A copy would pop the handler a second time and remove one that somebody else pushed.
    TQuietErrors(const TQuietErrors&) = delete;
    TQuietErrors& operator=(const TQuietErrors&) = delete;
};

// Owns the handle, which may be null after a failed open; the destructor then has nothing to
// close.
struct TDataset
{
    const TGdalLibrary& Gdal;
    GDALDatasetH Handle;
    TDataset(const TGdalLibrary& gdal, GDALDatasetH handle) : Gdal(gdal), Handle(handle) {}
    ~TDataset()
    {
        if (Handle)
            Gdal.Close(Handle);
    }
    TDataset(const TDataset&) = delete;
    TDataset& operator=(const TDataset&) = delete;
};

// The values index both FieldNames and the column positions in Read, so the order here and in the
// name list must stay the same.
enum TField
{
    fPolyID,
    fSignTab,
    fSignID,
    fSignCol,
    fBkCol,
    fTransp,
    fSignPenW,
    fOutlPenID,
    fOutlPenCol,
    fOutlPenW,
    FieldCount,
};

constexpr std::array<const char*, FieldCount> FieldNames = {"POLYID",     "SIGNTAB", "SIGNID",   "SIGNCOL",
                                                            "BKCOL",      "TRANSP",  "SIGNPENW", "OUTLPENID",
                                                            "OUTLPENCOL", "OUTLPENW"};

} // namespace TUngenerateSignTableDetail

QString TUngenerateSignTable::TableFileOf(const QString& ungenerateFileName)
{
    const QFileInfo info(ungenerateFileName);
    // completeBaseName cuts only the last extension: "roads.v2.lin" leads to "roads.v2.DBF".
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (const QString& extension : {u".DBF"_s, u".dbf"_s})
        if (QFileInfo(base + extension).isFile())
            return base + extension;
    return {};
}

bool TUngenerateSignTable::Read(const QString& dbfFileName)
{
    using namespace TUngenerateSignTableDetail;
    FRows.clear();
    const TGdalLibrary& gdal = GdalLibrary();
    // Declared before the dataset, so it is destroyed after it and messages from closing stay
    // quiet too.
    const TQuietErrors quiet(gdal);
    const QByteArray path = QFile::encodeName(dbfFileName);
    // The null-ended list lets GDAL try this driver alone, which also opens a .dbf without its
    // .shp.
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    const TDataset dataset(
        gdal, gdal.OpenEx(path.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    OGRLayerH layer = dataset.Handle && gdal.DatasetGetLayerCount(dataset.Handle) > 0
                          ? gdal.DatasetGetLayer(dataset.Handle, 0)
                          : nullptr;
    if (!layer) {
        // Copied into a QString at once, since GDAL owns the text and later calls may replace it.
        QString reason = QString::fromUtf8(gdal.GetLastErrorMsg());
        if (reason.isEmpty())
            reason = u"no dBase table"_s;
        EBorlexError error = EBorlexError::CreateResFmt(1044, {TWVariant(dbfFileName)});
        // Takes the plain message into the chain before SetMessage overwrites it with the combined
        // text.
        error.SetErrors({reason, error.Message()});
        error.SetMessage(GetErrorMessageText(error, true));
        throw error;
    }
    OGRFeatureDefnH definition = gdal.LayerGetLayerDefn(layer);
    std::array<int, FieldCount> index{};
    for (int f = 0; f < FieldCount; ++f) {
        // Columns are found by name, so their order in the table is free; a negative position
        // means the field is absent.
        index[f] = gdal.DefnGetFieldIndex(definition, FieldNames[f]);
        if (index[f] < 0)
            return false;
    }
    gdal.LayerResetReading(layer);
    while (OGRFeatureH feature = gdal.LayerGetNextFeature(layer)) {
        // Reads an unset or null field as 0, so a row without POLYID is filed under identifier 0.
        auto number = [&](TField f) -> int64_t {
            return gdal.FeatureIsFieldSetAndNotNull(feature, index[f])
                       ? int64_t(gdal.FeatureGetFieldAsInteger64(feature, index[f]))
                       : 0;
        };
        TUngenerateSignRow row;
        row.PolyID = int32_t(number(fPolyID));
        row.SignTab = QString::fromUtf8(gdal.FeatureGetFieldAsString(feature, index[fSignTab])).trimmed();
        row.SignID = number(fSignID);
        // Null becomes -1 here, which keeps a missing colour apart from a stored 0.
        row.SignCol = gdal.FeatureIsFieldSetAndNotNull(feature, index[fSignCol]) ? number(fSignCol) : -1;
        row.BkCol = number(fBkCol);
        row.Transp = int32_t(number(fTransp));
        row.SignPenW = int32_t(number(fSignPenW));
        row.OutlPenID = int32_t(number(fOutlPenID));
        row.OutlPenCol = number(fOutlPenCol);
        row.OutlPenW = int32_t(number(fOutlPenW));
        // The string from FeatureGetFieldAsString belongs to the feature, so the row must hold its
        // own copy before this call.
        gdal.FeatureDestroy(feature);
        // The first row of an identifier counts.
        if (!FRows.contains(row.PolyID))
            FRows.insert(row.PolyID, row);
    }
    return true;
}

const TUngenerateSignRow* TUngenerateSignTable::Find(int32_t polyID) const
{
    const auto it = FRows.constFind(polyID);
    // Points into the hash, so the result is valid only until the next Read or the end of this
    // table.
    return it == FRows.constEnd() ? nullptr : &it.value();
}
