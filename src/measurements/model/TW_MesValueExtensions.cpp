#include "measurements/model/TW_MesValueExtensions.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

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

constexpr char16_t LegacyMethodsStreamId[] = u"Borlex20-Methoden";

// Saved, or false when the file could not be written.
bool SaveQuietly(TWClass_MesValueExtensions& extensions, const QString& folder)
{
    try {
        extensions.SaveStandard(folder);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The lines of the import file: UTF-8 when it is that, else the system code page.
QStringList ImportLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateStr(file.errorString());
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLocal8Bit(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QRegularExpression(u"\\r\\n|\\n|\\r"_s));
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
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
    using namespace TWMesValueExtensionsDetail;
    const QString file = Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(FileName));
    if (!file.isEmpty())
        LoadBorlexClassFromFile(file, true);

    const QString legacy =
        Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(LegacyMethodsFileName));
    if (!legacy.isEmpty()) {
        bool loaded = false;
        {
            // The older file holds 8-bit texts; Unicode again afterwards, also when it fails.
            TWStringFormatScope ansi(sfAnsiSystem);
            loaded = TW_LegacyHandOver::LoadFile(QString::fromUtf16(LegacyMethodsStreamId), legacy, *this);
        }
        if (!loaded)
            qWarning().noquote()
                << u"%1 stays in place: this program reads no files of the older generation"_s.arg(legacy);
        else if (SaveQuietly(*this, systemLibraryFolder))
            QFile::remove(legacy);
    }

    const QString import = Ext_FindSystemLibraryFile(systemLibraryFolder, QString::fromUtf16(ImportFileName));
    if (!import.isEmpty()) {
        auto previous = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
        previous->AssignClass(Methods());
        try {
            Methods()->ImportMethods(ImportLines(import));
            SaveStandard(systemLibraryFolder);
            QFile::remove(import);
        } catch (const std::exception&) {
            // The list stays as it was; the import file waits for the next start.
            Methods()->AssignClass(previous.get());
        }
    }
}

bool TWClass_MesValueExtensions::AddMethodIfNew(int32_t ident, const QString& name, const QString& din,
                                                const QString& eu, const QString& iso, const QString& comment)
{
    TWClass_MesValueMethods* methods = Methods();
    if (!methods || methods->FindMethod(ident))
        return false;
    auto* method = methods->AddClassToCollection<TWClass_MesValueMethod>();
    method->SetIdent(ident);
    method->SetName(name);
    method->SetDIN(din);
    method->SetEU(eu);
    method->SetISO(iso);
    method->SetComment(comment);
    return true;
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
