#include "graphicswindow/TW_SystemPaperSizes.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SystemPaperSizes, TW_Borlex)

namespace TWSystemPaperSizesDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-SystemPaperSizes"_s);
    return row;
}

std::unique_ptr<TWClass_SystemPaperSizes>& ProcessPaperSizes()
{
    static std::unique_ptr<TWClass_SystemPaperSizes> sizes;
    return sizes;
}

} // namespace TWSystemPaperSizesDetail

void TWClass_SystemPaperSizes::InitProperties()
{
    TW_Borlex::InitProperties();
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
    TWClass_PaperSizes* list = PaperSizes();
    for (qsizetype i = 0; list && i < sizes.PaperSizeCount(); ++i) {
        const TWClass_PaperSize* size = sizes.PaperSize(i);
        if (size && size->IsGraphicOnly)
            list->AddClassToCollection<TWClass_PaperSize>()->AssignClass(size);
        // In the system list a size belongs to no graphic.
        if (list->PaperSizeCount() > 0)
            list->PaperSize(list->PaperSizeCount() - 1)->IsGraphicOnly = false;
    }
    SaveBorlexClassToFile(
        Ext_SystemLibraryFilePath(systemLibraryFolder, QString::fromUtf16(SystemPaperSizesFileName)));
}

TWClass_SystemPaperSizes* SystemPaperSizes()
{
    return TWSystemPaperSizesDetail::ProcessPaperSizes().get();
}

void LoadSystemPaperSizes(const QString& systemLibraryFolder)
{
    std::unique_ptr<TWClass_SystemPaperSizes>& sizes = TWSystemPaperSizesDetail::ProcessPaperSizes();
    sizes = TW_Borlex::CreateRoot<TWClass_SystemPaperSizes>();
    const QString fileName =
        Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(SystemPaperSizesFileName));
    if (fileName.isEmpty())
        return;
    // Loaded into an object of its own, so that a damaged file leaves an empty list.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SystemPaperSizes>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    sizes = std::move(loaded);
}

void FreeSystemPaperSizes()
{
    TWSystemPaperSizesDetail::ProcessPaperSizes().reset();
}

void RegisterSystemPaperSizesLoader()
{
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_PaperSizes,
        {&LoadSystemPaperSizes, &FreeSystemPaperSizes, QString::fromUtf16(SystemPaperSizesFileName)});
}
