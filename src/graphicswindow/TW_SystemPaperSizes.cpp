/*
 * Holds one process-wide object with the paper formats added by users, and reads and writes its
 * file. RegisterSystemPaperSizesLoader hands the load and free functions to the system library;
 * loading replaces the object, and AddGraphicToUser extends it and saves it at once. The name of a
 * file that failed to load is remembered, and CheckNotDamaged makes adding and saving to it throw
 * as long as that file exists.
 */
#include "graphicswindow/TW_SystemPaperSizes.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"

#include "foundation/errors/EBorlexError.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SystemPaperSizes, TW_Borlex)

namespace TWSystemPaperSizesDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up once and then shared; the name has to be one that FindStreamIdentifier knows.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-SystemPaperSizes"_s);
    return row;
}

std::unique_ptr<TWClass_SystemPaperSizes>& ProcessPaperSizes()
{
    // Created empty on first use, so the pointer is null until LoadSystemPaperSizes fills it.
    static std::unique_ptr<TWClass_SystemPaperSizes> sizes;
    return sizes;
}

constexpr uint16_t TextDamagedFile = 10700;

// The file that did not load at the last start, kept until the user removes it.
QString& DamagedFileName()
{
    static QString fileName;
    return fileName;
}

QString SystemFilePath(const QString& systemLibraryFolder)
{
    const QString name = QString::fromUtf16(SystemPaperSizesFileName);
    const QString present = Ext_FindSystemLibraryFile(systemLibraryFolder, name);
    // An existing "papersizes.sys" is written again under its own name, so no second file
    // differing only in case appears beside it.
    return present.isEmpty() ? Ext_SystemLibraryFilePath(systemLibraryFolder, name) : present;
}

void CheckNotDamaged(const QString& fileName)
{
    QString& damaged = DamagedFileName();
    if (damaged.isEmpty())
        return;
    // Once the user has removed the file the block is lifted, without a new start of the program.
    if (!QFileInfo::exists(damaged)) {
        damaged.clear();
        return;
    }
    // Only the damaged file itself is blocked; the same file name in another folder can still be
    // saved.
    if (QFileInfo(damaged).absoluteFilePath() == QFileInfo(fileName).absoluteFilePath())
        throw EBorlexError::CreateResFmt(TextDamagedFile, {damaged});
}

} // namespace TWSystemPaperSizesDetail

void TWClass_SystemPaperSizes::InitProperties()
{
    TW_Borlex::InitProperties();
    // Creates the child list that PaperSizes() returns.
    InitBorlexClass<TWClass_PaperSizes>(PropPaperSizes);
}

TSTMIdf TWClass_SystemPaperSizes::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWSystemPaperSizesDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_SystemPaperSizes::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // Checked before the base class reads any property, so a foreign stream changes nothing in the
    // object.
    stream.CheckStream(TWSystemPaperSizesDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

QString TWClass_SystemPaperSizes::GetUserClassName() const
{
    return LocalizedString(8673);
}

TWClass_PaperSizes* TWClass_SystemPaperSizes::PaperSizes() const
{
    return ChildAs<TWClass_PaperSizes>(PropPaperSizes);
}

void TWClass_SystemPaperSizes::AddGraphicToUser(const TWClass_PaperSizes& sizes,
                                                const QString& systemLibraryFolder)
{
    // Refused before anything is added, so that the list stays what the file would hold.
    TWSystemPaperSizesDetail::CheckNotDamaged(TWSystemPaperSizesDetail::SystemFilePath(systemLibraryFolder));
    TWClass_PaperSizes* list = PaperSizes();
    // Without a list of its own the loop adds nothing, and the save below still runs.
    for (qsizetype i = 0; list && i < sizes.PaperSizeCount(); ++i) {
        const TWClass_PaperSize* size = sizes.PaperSize(i);
        if (!size || !size->IsGraphicOnly)
            continue;
        // Sizes are appended without a comparison with those already there, so passing the same
        // list twice adds its graphic-only sizes twice.
        auto* added = list->AddClassToCollection<TWClass_PaperSize>();
        added->AssignClass(size);
        // In the system list a size belongs to no graphic.
        added->IsGraphicOnly = false;
    }
    SaveSystemPaperSizesFile(*this, systemLibraryFolder);
}

TWClass_SystemPaperSizes* SystemPaperSizes()
{
    return TWSystemPaperSizesDetail::ProcessPaperSizes().get();
}

void LoadSystemPaperSizes(const QString& systemLibraryFolder)
{
    std::unique_ptr<TWClass_SystemPaperSizes>& sizes = TWSystemPaperSizesDetail::ProcessPaperSizes();
    // Replaced before anything can return or throw, so SystemPaperSizes() gives an empty object,
    // not null, when the file is absent or damaged. Pointers taken before this call are no longer
    // valid.
    sizes = TW_Borlex::CreateRoot<TWClass_SystemPaperSizes>();
    const QString fileName =
        Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(SystemPaperSizesFileName));
    // A folder without the file is no error, just an installation with no added formats.
    if (fileName.isEmpty())
        return;
    // Loaded into an object of its own, so that a damaged file leaves an empty list.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SystemPaperSizes>();
    try {
        loaded->LoadBorlexClassFromFile(fileName, true);
    } catch (const EBorlexError&) {
        // Noted before the throw, because later saves depend on it to leave the damaged file
        // alone.
        TWSystemPaperSizesDetail::DamagedFileName() = fileName;
        throw EBorlexError::CreateResFmt(TWSystemPaperSizesDetail::TextDamagedFile, {fileName});
    }
    TWSystemPaperSizesDetail::DamagedFileName().clear();
    // Reached only after a complete load; the empty object from above is destroyed here.
    sizes = std::move(loaded);
}

void SaveSystemPaperSizesFile(TWClass_SystemPaperSizes& sizes, const QString& systemLibraryFolder)
{
    const QString fileName = TWSystemPaperSizesDetail::SystemFilePath(systemLibraryFolder);
    // Repeated here for callers that save directly and have not come through AddGraphicToUser.
    TWSystemPaperSizesDetail::CheckNotDamaged(fileName);
    sizes.SaveBorlexClassToFile(fileName);
}

void FreeSystemPaperSizes()
{
    // Afterwards SystemPaperSizes() returns null. The name of a damaged file is kept.
    TWSystemPaperSizesDetail::ProcessPaperSizes().reset();
}

void RegisterSystemPaperSizesLoader()
{
    // Only hands over the two functions and the file name; nothing is loaded at this point.
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_PaperSizes,
        {&LoadSystemPaperSizes, &FreeSystemPaperSizes, QString::fromUtf16(SystemPaperSizesFileName)});
}
