/*
 * Holds the comparison lists by data type and decides how a stored collection is loaded according
 * to its stream version. Current versions go to the base class, legacy ones to TW_LegacyHandOver
 * if it can convert them, and the rest are refused with an error. The file variant makes the same
 * refusal up front so that the error can name the file.
 */
#include "measurements/model/TW_CompListCollection.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "measurements/model/TW_CompListDatTyp.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CompListCollection, TW_Borlex)

namespace TWCompListCollectionDetail {

// The first version of the current format.
constexpr uint16_t TextOlderFormat = 9552;

} // namespace TWCompListCollectionDetail

const TSTMIdf& TWClass_CompListCollection::StreamIdentifier()
{
    // Built once on the first call; the returned reference stays valid for later callers, and both
    // load paths and GetStmIdf use this one identifier.
    static const TSTMIdf identifier = TSTMIdf::Make(u"Borlex20-CompListObj"_s, 2, 2);
    return identifier;
}

void TWClass_CompListCollection::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CompListDatTyp::StaticClass());
}

TSTMIdf TWClass_CompListCollection::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

void TWClass_CompListCollection::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWCompListCollectionDetail;
    // The version has to be known before anything else is read, as it selects the reader.
    const TSTMVersion version = stream.CheckStream(StreamIdentifier());
    const QString identifier = StreamIdentifier().STM_ID;
    if (TW_LegacyHandOver::IsLegacy(identifier, version)) {
        if (!TW_LegacyHandOver::CanConvert(identifier))
            throw EBorlexError::CreateResFmt(TextOlderFormat, {int(version.VHi), int(version.VLo)});
        TW_LegacyHandOver::Load(identifier, version, stream, *this);
        // The converter has filled this object from the stream, so the base loader must not read
        // on from it.
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

void TWClass_CompListCollection::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    using namespace TWCompListCollectionDetail;
    TSTMVersion version;
    // The order of the conditions matters: version is filled by ReadFileStreamVersion and means
    // something only when that returned true. A legacy file that can be converted falls through to
    // the normal load.
    if (ReadFileStreamVersion(fileName, StreamIdentifier(), version) &&
        TW_LegacyHandOver::IsLegacy(StreamIdentifier().STM_ID, version) &&
        !TW_LegacyHandOver::CanConvert(StreamIdentifier().STM_ID)) {
        // Thrown and caught on the spot to obtain an exception object, which RaiseChainedErrorRes
        // takes as the cause beneath the message with the file name.
        try {
            throw EBorlexError::CreateResFmt(TextOlderFormat, {int(version.VHi), int(version.VLo)});
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

void TWClass_CompListCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Set after the base call, so that this item class stands whatever the base has entered.
    options.CollectionClass = &TWClass_CompListDatTyp::StaticClass();
}

TWClass_CompListDatTyp* TWClass_CompListCollection::DatTyp(qsizetype index) const
{
    // An index outside 0 to Count() - 1 is answered with nullptr without asking the collection, as
    // is an item of another class.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CompListDatTyp::StaticClass())
               ? static_cast<TWClass_CompListDatTyp*>(item)
               : nullptr;
}
