/*
 * Compares an object's items, as stored bytes, with a snapshot taken at declaration to decide
 * whether the empty record can be written again.
 */
#include "foundation/model/TW_EmptyStandInRecord.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexLoaded.h"

void TW_EmptyStandInRecord::Declared(const TW_Borlex& object)
{
    const TW_BorlexLoaded* loaded = object.LoadedBorlex();
    // Without a call to this method, or without a loaded tree, StoreKept returns false.
    FFromEmptyRecord = loaded && loaded->Count() == 0;
    FDeclaredItems = FFromEmptyRecord ? ItemBytes(object) : QByteArray();
}

bool TW_EmptyStandInRecord::StoreKept(const TW_Borlex& object, TSWriter& writer) const
{
    if (!FFromEmptyRecord || ItemBytes(object) != FDeclaredItems)
        return false;
    writer.WriteByte(1);
    writer.WriteByte(object.Ident());
    writer.WriteWord16(object.BorlexClassRegGUID());
    writer.WriteInt32(0);
    return true;
}

QByteArray TW_EmptyStandInRecord::ItemBytes(const TW_Borlex& object)
{
    TBorlexStream stream;
    {
        // The inner block ends the writer before the stream's bytes are taken.
        TSWriter writer(stream);
        for (qsizetype i = 0; i < object.Count(); ++i)
            object.At(i)->Store(writer);
    }
    return stream.Data();
}
