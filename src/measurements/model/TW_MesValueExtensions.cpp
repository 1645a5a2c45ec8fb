#include "measurements/model/TW_MesValueExtensions.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesValueExtensions, TW_Borlex)

namespace TWMesValueExtensionsDetail {

constexpr uint16_t TextDamagedDefaultFile = 10222;
constexpr uint16_t TextWarning = 6291;

const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-MESVALEXT"_s);
    return row;
}

std::unique_ptr<TWClass_MesValueExtensions>& ProgramExtensions()
{
    static std::unique_ptr<TWClass_MesValueExtensions> extensions;
    return extensions;
}

QString ConfiguredSystemLibraryFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

TWClass_MesValueExtensions* LoadInto(const QString& folder)
{
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    extensions->Initialize(folder);
    ProgramExtensions() = std::move(extensions);
    return ProgramExtensions().get();
}

} // namespace TWMesValueExtensionsDetail

void TWClass_MesValueExtensions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MesValueMethods>(PropMethods, 1);
    InitBorlexClass<TWClass_MesValueMatrixes>(PropMatrixes, 2);
    InitBorlexClass<TWClass_MesValueLaboratories>(PropLaboratories, 3);
}

void TWClass_MesValueExtensions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8103;
}

QString TWClass_MesValueExtensions::GetUserClassName() const
{
    return LocalizedString(7887);
}

TSTMIdf TWClass_MesValueExtensions::GetStmIdf(int16_t& oldStreamClassId) const
{
    const TWStreamIdentifier& row = TWMesValueExtensionsDetail::StreamIdentifier();
    oldStreamClassId = static_cast<int16_t>(row.OldStreamClassID);
    return row.Idf;
}

void TWClass_MesValueExtensions::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWMesValueExtensionsDetail::StreamIdentifier().Idf);
    TWStringFormatScope format(version.VHi <= 1 ? sfAnsiSystem : sfUnicode);
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

TWClass_MesValueMethods* TWClass_MesValueExtensions::Methods() const
{
    return ChildAs<TWClass_MesValueMethods>(PropMethods);
}

TWClass_MesValueMatrixes* TWClass_MesValueExtensions::Matrixes() const
{
    return ChildAs<TWClass_MesValueMatrixes>(PropMatrixes);
}

TWClass_MesValueLaboratories* TWClass_MesValueExtensions::Laboratories() const
{
    return ChildAs<TWClass_MesValueLaboratories>(PropLaboratories);
}

void TWClass_MesValueExtensions::Initialize(const QString& systemLibraryFolder)
{
    const QString file = Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(FileName));
    if (!file.isEmpty())
        LoadBorlexClassFromFile(file, true);
}

void TWClass_MesValueExtensions::SaveStandard(const QString& systemLibraryFolder)
{
    QString file = Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(FileName));
    if (file.isEmpty())
        file = Ext_SystemLibraryFilePath(systemLibraryFolder, QString::fromUtf16(FileName));
    SaveBorlexClassToFile(file);
}

QString TWClass_MesValueExtensions::GetMethodNameByID(const QString& methodId)
{
    bool ok = false;
    const int32_t number = methodId.trimmed().toInt(&ok);
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    if (!ok || number <= 0 || !extensions || !extensions->Methods())
        return QString();
    return extensions->Methods()->GetMethodName(number);
}

TWClass_MesValueExtensions* MesValueExtensions()
{
    return TWMesValueExtensionsDetail::ProgramExtensions().get();
}

TWClass_MesValueExtensions* InitMesValueExtensions(bool swallowErrors)
{
    using namespace TWMesValueExtensionsDetail;
    if (ProgramExtensions())
        return ProgramExtensions().get();
    try {
        return LoadInto(ConfiguredSystemLibraryFolder());
    } catch (const std::exception&) {
        if (!swallowErrors)
            throw;
        return nullptr;
    }
}

void FreeMesValueExtensions()
{
    TWMesValueExtensionsDetail::ProgramExtensions().reset();
}

void RegisterMesValueExtensionsLoader()
{
    using namespace TWMesValueExtensionsDetail;
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_MesValueExtensions,
        {[](const QString& folder) {
             FreeMesValueExtensions();
             try {
                 TWStringFormatScope unicode(sfUnicode);
                 LoadInto(folder);
             } catch (const EBorlexError& error) {
                 // The lists of methods, matrices and laboratories are not needed to work: the
                 // program goes on without them, and the file stays for the user to replace.
                 const QString file = Ext_FindSystemLibraryFile(
                     folder, QString::fromUtf16(TWClass_MesValueExtensions::FileName));
                 MessageBoxText(GetErrorMessageText(error, false) + u"\n\n"_s +
                                    LocalizedStringFmt(TextDamagedDefaultFile, {TWVariant(file)}),
                                LocalizedString(TextWarning), 0);
             }
         },
         &FreeMesValueExtensions, QString::fromUtf16(TWClass_MesValueExtensions::FileName)});
}
