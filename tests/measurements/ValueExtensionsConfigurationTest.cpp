// The program-wide lists of the measured-value extensions ("MESVALEXT.SYS"): their stream with its
// header and versions, the method names by number, the name lists of matrices and laboratories,
// and the program's instance made from the system library folder.
#include "StreamFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueLaboratory.h"
#include "measurements/model/TW_MesValueMatrix.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace ValueExtensionsConfigurationTestDetail {

std::unique_ptr<TWClass_MesValueExtensions> SampleExtensions()
{
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    for (const auto& [ident, name] : {std::pair{1, u"Conductivity"_s}, std::pair{2, u"Gewässergüte"_s}}) {
        auto* method = extensions->Methods()->AddClassToCollection<TWClass_MesValueMethod>();
        method->SetIdent(ident);
        method->SetName(name);
        method->SetDIN(u"EN ISO 10304-1"_s);
    }
    extensions->Matrixes()->AddClassToCollection<TWClass_MesValueMatrix>()->SetName(u"Groundwater"_s);
    auto* laboratory = extensions->Laboratories()->AddClassToCollection<TWClass_MesValueLaboratory>();
    laboratory->SetName(u"Laboratory 01"_s);
    laboratory->SetComment(u"Accredited"_s);
    return extensions;
}

// The position of the major version in the stream header.
qsizetype VersionAt(const QByteArray& bytes)
{
    const QByteArray id = "Borlex-MESVALEXT";
    const qsizetype at = bytes.indexOf(id);
    return at < 0 ? -1 : at + id.size();
}

// The object's record as the older program wrote it: every text in 8 bits.
void WriteAnsiRecord(TSWriter& writer, TW_Borlex& object)
{
    writer.WriteByte(1);
    writer.WriteByte(object.Ident());
    writer.WriteWord16(object.BorlexClassRegGUID());
    writer.WriteInt32(static_cast<int32_t>(object.Count()));
    for (const auto& item : object) {
        if (TW_Borlex* child = item->AsBorlex()) {
            WriteAnsiRecord(writer, *child);
            continue;
        }
        TW_Property* value = item->AsProperty();
        if (value->Tag() != TW_PropertyString::StreamTag) {
            value->Store(writer);
            continue;
        }
        const QByteArray bytes = static_cast<TW_PropertyString*>(value)->Value().toLatin1();
        writer.WriteItemHeader(TW_PropertyString::StreamTag, value->Ident());
        writer.WriteWord16(static_cast<uint16_t>(bytes.size()));
        writer.WriteBytes(bytes.constData(), bytes.size());
    }
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ValueExtensionsConfigurationTestDetail

using namespace ValueExtensionsConfigurationTestDetail;

// Written with the header "Borlex-MESVALEXT" 2.0 and read back whole; a file of version 1 holds
// 8-bit strings; a newer version, another type and a cut stream are refused.
TEST(ValueExtensionsConfiguration, TheStreamKeepsItsListsAndChecksItsVersion)
{
    const auto extensions = SampleExtensions();
    const QByteArray bytes = extensions->SaveToBytes();
    const qsizetype versionAt = VersionAt(bytes);
    ASSERT_GT(versionAt, 0);
    EXPECT_EQ(bytes[versionAt], 2);
    EXPECT_EQ(bytes[versionAt + 1], 0);
    auto loaded = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    ASSERT_EQ(loaded->Methods()->Count(), 2);
    EXPECT_EQ(loaded->Laboratories()->Item(0)->Comment(), u"Accredited"_s);

    // The header of version 1.0, then the record with 8-bit texts.
    TBorlexStream record;
    {
        TSWriter writer(record);
        WriteAnsiRecord(writer, *extensions);
    }
    QByteArray ansi = bytes.left(versionAt) + QByteArray("\x01\x00", 2) + record.Data();
    auto old = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    old->LoadFromBytes(ansi);
    ASSERT_NE(old->Methods()->FindMethod(2), nullptr);
    EXPECT_EQ(old->Methods()->FindMethod(2)->Name(), u"Gewässergüte"_s);

    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        uint16_t Error;
    };
    QByteArray newer = bytes;
    newer[versionAt] = 3;
    QByteArray other = bytes;
    other[versionAt - 1] = 'X';
    for (const TCase& c : {TCase{"newer", newer, 1627}, TCase{"another type", other, 1633},
                           TCase{"cut", bytes.left(bytes.size() / 2), 1631}}) {
        SCOPED_TRACE(c.Name);
        auto refused = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
        try {
            refused->LoadFromBytes(c.Bytes);
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error);
        }
    }
}

// A method name by its number only for a whole number above 0 that a method has.
TEST(ValueExtensionsConfiguration, MethodNamesByNumberAndNameLists)
{
    QTemporaryDir folder;
    SampleExtensions()->SaveStandard(folder.path() + u"/"_s);
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(u"MESVALEXT.SYS"_s)));
    FreeMesValueExtensions();
    EXPECT_TRUE(TWClass_MesValueExtensions::GetMethodNameByID(u"1"_s).isEmpty()) << "no configuration yet";
    const TSystemLibraryLoaderSlot& step = SystemLibraryLoader(TSystemLibraryStep::sls_MesValueExtensions);
    ASSERT_TRUE(step.Load);
    step.Load(folder.path() + u"/"_s);
    ASSERT_NE(MesValueExtensions(), nullptr);
    struct TCase
    {
        QString Id;
        QString Name;
    };
    for (const TCase& c : {TCase{u"1"_s, u"Conductivity"_s}, TCase{u" 2 "_s, u"Gewässergüte"_s},
                           TCase{u"0"_s, QString()}, TCase{u"-3"_s, QString()}, TCase{u"abc"_s, QString()},
                           TCase{u"7"_s, QString()}, TCase{QString(), QString()}}) {
        SCOPED_TRACE(c.Id.toStdString());
        EXPECT_EQ(TWClass_MesValueExtensions::GetMethodNameByID(c.Id), c.Name);
    }
    TBorlexStringList names;
    MesValueExtensions()->Matrixes()->GetNameList(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{QString(), u"Groundwater"_s}));
    EXPECT_EQ(names.Objects(1), MesValueExtensions()->Matrixes()->Item(0));
    auto empty = TW_Borlex::CreateRoot<TWClass_MesValueLaboratories>();
    empty->GetNameList(names);
    EXPECT_EQ(names.ToQStringList(), QStringList{QString()});
    step.Free();
    EXPECT_EQ(MesValueExtensions(), nullptr);
}

// Without the file the lists start empty; a damaged one leaves the program without them and the
// file as it was, and the command's own attempt raises the reader's error.
TEST(ValueExtensionsConfiguration, AMissingFileIsEmptyAndADamagedOneIsKept)
{
    QTemporaryDir folder;
    const QString syslib = folder.path() + u"/"_s;
    const TSystemLibraryLoaderSlot& step = SystemLibraryLoader(TSystemLibraryStep::sls_MesValueExtensions);
    step.Load(syslib);
    ASSERT_NE(MesValueExtensions(), nullptr);
    EXPECT_EQ(MesValueExtensions()->Methods()->Count(), 0);
    step.Free();

    const QByteArray bytes = SampleExtensions()->SaveToBytes();
    const QByteArray cut = bytes.left(bytes.size() - 7);
    {
        QFile file(folder.filePath(u"MESVALEXT.SYS"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cut);
    }
    step.Load(syslib);
    EXPECT_EQ(MesValueExtensions(), nullptr);
    EXPECT_EQ(FileBytes(folder.filePath(u"MESVALEXT.SYS"_s)), cut);
    auto again = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    EXPECT_THROW(again->Initialize(syslib), EBorlexError);
    EXPECT_EQ(FileBytes(folder.filePath(u"MESVALEXT.SYS"_s)), cut);
    step.Free();
}

// The corpus of the stream reader holds the lists in a collection, whole and cut.
TEST(ValueExtensionsConfiguration, TheStreamFuzzCorpusHoldsTheLists)
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    collection->AddClassCopyToCollection(SampleExtensions().get());
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    const struct
    {
        QString Name;
        QByteArray Bytes;
    } files[] = {{u"mesvalext.bin"_s, whole}, {u"mesvalext_cut.bin"_s, whole.left(whole.size() * 2 / 3)}};
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& file : files) {
        const QString path = corpus.filePath(file.Name);
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        EXPECT_EQ(FileBytes(path), file.Bytes) << path.toStdString();
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}
