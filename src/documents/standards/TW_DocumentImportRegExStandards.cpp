/*
 * Keeps the collection of file-name import formats and moves it between memory and a configuration
 * file that may or may not begin with a stream header. LoadConfigFile reads into a separate root,
 * drops the kinds outside the mask and moves the rest over here. FWithOutStreamVersion ties the
 * stream methods together: loading a bare file sets it, GetStmIdf answers with an empty identifier
 * while it is set, and saving clears it first.
 */
#include "documents/standards/TW_DocumentImportRegExStandards.h"

#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentImportRegExStandards, TW_Borlex)

namespace TWDocumentImportRegExStandardsDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up on the first call and kept for the later ones; the name must have an entry among
    // the stream formats, since the result is dereferenced directly.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-DocumentImportRegExStandards"_s);
    return row;
}

} // namespace TWDocumentImportRegExStandardsDetail

void TWClass_DocumentImportRegExStandards::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DocumentImportRegExStandard::StaticClass());
}

void TWClass_DocumentImportRegExStandards::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10359;
}

QString TWClass_DocumentImportRegExStandards::GetUserClassName() const
{
    return LocalizedString(5586);
}

void TWClass_DocumentImportRegExStandards::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DocumentImportRegExStandard::StaticClass();
    options.HintRes = 5586;
    options.MinItemCount = 0;
}

bool TWClass_DocumentImportRegExStandards::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // Validation changes the order of the items, so an index taken before this call can name
    // another standard after it.
    SortUp(true);
    return TW_Borlex::ClassIsValid(validInfo);
}

TSTMIdf TWClass_DocumentImportRegExStandards::GetStmIdf(int16_t& oldStreamClassId) const
{
    if (FWithOutStreamVersion) {
        oldStreamClassId = 0;
        return TSTMIdf();
    }
    const TWStreamIdentifier& row = TWDocumentImportRegExStandardsDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_DocumentImportRegExStandards::SaveBorlexClassToStream(TBorlexStream& stream)
{
    // A collection read from a file without header is written with one.
    FWithOutStreamVersion = false;
    // GetStmIdf gives the empty identifier as long as the flag is set, so the reset has to come
    // before the base class writes.
    TW_Borlex::SaveBorlexClassToStream(stream);
}

void TWClass_DocumentImportRegExStandards::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMIdf& idf = TWDocumentImportRegExStandardsDetail::StreamIdentifier().Idf;
    const bool withHeader = stream.HasCorrectHeader(idf);
    if (withHeader)
        stream.CheckStream(idf);
    // Reading starts again at 0 whatever the header checks have consumed; a header that is present
    // is then skipped through the reader.
    stream.SetPosition(0);
    TWStringFormatScope format(sfUnicode);
    TSReader reader(stream);
    FWithOutStreamVersion = false;
    if (withHeader)
        SkipStreamHeader(reader);
    ReadObjectRecord(reader);
    // Set only after the record has been read, so a read that raises leaves the flag false.
    FWithOutStreamVersion = !withHeader;
}

TWClass_DocumentImportRegExStandard* TWClass_DocumentImportRegExStandards::Standard(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item of another class gives null instead of a wrong cast, which is why the loops over the
    // collection test each result.
    return item && item->InheritsFrom(TWClass_DocumentImportRegExStandard::StaticClass())
               ? static_cast<TWClass_DocumentImportRegExStandard*>(item)
               : nullptr;
}

TWClass_DocumentImportRegExStandard* TWClass_DocumentImportRegExStandards::AddStandard()
{
    return AddClassToCollection<TWClass_DocumentImportRegExStandard>();
}

TWClass_DocumentImportRegExStandard* TWClass_DocumentImportRegExStandards::DefaultStandard() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DocumentImportRegExStandard* standard = Standard(i);
        if (standard && standard->IsDefault())
            return standard;
    }
    return nullptr;
}

void TWClass_DocumentImportRegExStandards::RemoveDefault()
{
    if (TWClass_DocumentImportRegExStandard* standard = DefaultStandard())
        standard->SetIsDefault(false);
}

void TWClass_DocumentImportRegExStandards::LoadConfigFile(const QString& fileName, uint8_t typeMask,
                                                          bool force)
{
    if ((FLoadedFromFile && !force) || !QFile::exists(fileName))
        return;
    // Loaded into a collection of its own first, so that a damaged file changes nothing here.
    auto loaded = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    loaded->LoadBorlexClassFromFile(fileName, false);
    if (typeMask != 0) {
        // Runs from the end, because freeing an item moves the later ones down; counting upwards
        // would skip the one that takes the freed place.
        for (qsizetype i = loaded->Count() - 1; i >= 0; --i) {
            TWClass_DocumentImportRegExStandard* standard = loaded->Standard(i);
            // The kind's number is its bit position: depth (0) gives 1, general (1) gives 2. Mask
            // 2 therefore frees the depth standards (2 & 1 = 0) and keeps the general ones (2 & 2
            // = 2).
            if (standard && !(typeMask & (1u << static_cast<uint8_t>(standard->DIRSType()))))
                loaded->FreeCollectionItem(standard);
        }
    }
    // The flag describes the file just read and has to travel with its items; otherwise GetStmIdf
    // would go on answering for the former contents.
    const bool withOutStreamVersion = loaded->FWithOutStreamVersion;
    MoveCollectionItems(loaded.get());
    FWithOutStreamVersion = withOutStreamVersion;
    // Reached only when nothing raised, so after a failed first load a later call without force
    // tries the file again.
    FLoadedFromFile = true;
}
