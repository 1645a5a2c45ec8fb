// The measured-value extensions take over the method file of the older generation and a method
// import file once: merged or replaced, saved, and the file removed only after the save.
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/resources/LocalizedString.h"
#include "import/legacy/convert/TLegacyMeasurementConverter.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ValueExtensionsTakeOverTest {

struct TMethod
{
    int32_t Ident;
    QString Name;
};

// "METHODEN.SYS" with one group of the methods (comment, DIN, EU and ISO made from the name).
void WriteLegacyMethods(const QString& fileName, const QList<TMethod>& methods)
{
    TLegacyStreamComposer c;
    c.Obj(2129)
        .Header(u"Borlex20-Methoden"_s, 1, 0)
        .Coll(1)
        .Obj(2128)
        .D4(u"WAN"_s)
        .Coll(uint32_t(methods.size()));
    for (const TMethod& method : methods)
        c.Obj(2127)
            .I32(method.Ident)
            .Str(method.Name)
            .Str(method.Name + u" note"_s)
            .Str(u"DIN "_s + method.Name)
            .Str(u"EU "_s + method.Name)
            .Str(u"ISO "_s + method.Name);
    c.SaveToFile(fileName);
}

QStringList Methods(const TWClass_MesValueExtensions& extensions)
{
    QStringList list;
    for (qsizetype i = 0; i < extensions.Methods()->Count(); ++i) {
        const TWClass_MesValueMethod& method = *extensions.Methods()->Method(i);
        list.append(QString::number(method.Ident()) + u'|' + method.Name() + u'|' + method.DIN() + u'|' +
                    method.Comment());
    }
    list.sort();
    return list;
}

class ValueExtensionsTakeOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Syslib = Folder.path() + u"/"_s;
        auto stored = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
        for (const TMethod& method : {TMethod{1, u"Conductivity"_s}, TMethod{2, u"Titration"_s}}) {
            auto* item = stored->Methods()->AddClassToCollection<TWClass_MesValueMethod>();
            item->SetIdent(method.Ident);
            item->SetName(method.Name);
        }
        stored->SaveStandard(Syslib);
    }

    void TearDown() override
    {
        QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TW_LegacyHandOver::RegisterFileLoader(u"Borlex20-Methoden"_s, &LoadLegacyMesValueMethods);
    }

    QString File(const QString& name) const { return Folder.filePath(name); }

    QStringList Saved() const
    {
        auto saved = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
        saved->LoadBorlexClassFromFile(File(u"MESVALEXT.SYS"_s), true);
        return Methods(*saved);
    }

    void WriteImport(const QByteArray& text) const
    {
        QFile file(File(u"Methoden_Import.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir Folder;
    QString Syslib;
};

// Methods 1 and 2 stored, 2 and 3 in the older file: 1, 2 as they were and 3 added, saved, and
// the older file gone.
TEST_F(ValueExtensionsTakeOver, TheOlderMethodFileAddsTheMethodsNotYetListed)
{
    WriteLegacyMethods(File(u"METHODEN.SYS"_s), {{2, u"Other"_s}, {3, u"Photometry"_s}});
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    extensions->Initialize(Syslib);
    const QStringList expected{u"1|Conductivity||"_s, u"2|Titration||"_s,
                               u"3|Photometry|DIN Photometry|Photometry note"_s};
    EXPECT_EQ(Methods(*extensions), expected);
    const TWClass_MesValueMethod* added = extensions->Methods()->FindMethod(3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->EU(), u"EU Photometry"_s);
    EXPECT_EQ(added->ISO(), u"ISO Photometry"_s);
    EXPECT_EQ(Saved(), expected);
    EXPECT_FALSE(QFileInfo::exists(File(u"METHODEN.SYS"_s)));
}

// A folder that cannot be written keeps the older file, so that its methods are not lost.
TEST_F(ValueExtensionsTakeOver, AFailedSaveKeepsTheOlderMethodFile)
{
    WriteLegacyMethods(File(u"METHODEN.SYS"_s), {{3, u"Photometry"_s}});
    ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    extensions->Initialize(Syslib);
    EXPECT_EQ(extensions->Methods()->Count(), 3);
    EXPECT_TRUE(QFileInfo::exists(File(u"METHODEN.SYS"_s)));
    EXPECT_EQ(Saved(), (QStringList{u"1|Conductivity||"_s, u"2|Titration||"_s}));
}

// A damaged older file raises the bad-block text and is left in place; without a reader for it
// (a tool without the import of the older generation) it stays too and nothing else changes.
TEST_F(ValueExtensionsTakeOver, AnUnreadableOrUnreadOlderFileStays)
{
    TLegacyStreamComposer damaged;
    damaged.Obj(2129).Header(u"Borlex20-Methoden"_s, 1, 0).Coll(3).Obj(2128).D4(u"WAN"_s);
    damaged.SaveToFile(File(u"METHODEN.SYS"_s));
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    try {
        extensions->Initialize(Syslib);
        ADD_FAILURE() << "no error raised";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(LocalizedString(1630))) << error.Message().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(File(u"METHODEN.SYS"_s)));

    WriteLegacyMethods(File(u"METHODEN.SYS"_s), {{3, u"Photometry"_s}});
    TW_LegacyHandOver::RegisterFileLoader(u"Borlex20-Methoden"_s, nullptr);
    auto without = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    without->Initialize(Syslib);
    EXPECT_EQ(Methods(*without), (QStringList{u"1|Conductivity||"_s, u"2|Titration||"_s}));
    EXPECT_TRUE(QFileInfo::exists(File(u"METHODEN.SYS"_s)));
}

// The import file replaces the methods: quotes removed, a missing comment empty; then it is gone.
TEST_F(ValueExtensionsTakeOver, TheImportFileReplacesTheMethods)
{
    WriteImport("7;'Name';DIN 1\r\n8;\"Sieve\";'DIN 18123';'dry'\r\n");
    auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    extensions->Initialize(Syslib);
    const QStringList expected{u"7|Name|DIN 1|"_s, u"8|Sieve|DIN 18123|dry"_s};
    EXPECT_EQ(Methods(*extensions), expected);
    EXPECT_EQ(Saved(), expected);
    EXPECT_FALSE(QFileInfo::exists(File(u"Methoden_Import.txt"_s)));
}

// A line whose number is no integer, or a folder that cannot be written, changes nothing, in memory
// or on disk, and the import file stays.
TEST_F(ValueExtensionsTakeOver, AFailedImportChangesNothing)
{
    const struct
    {
        QByteArray Text;
        bool ReadOnly;
    } cases[] = {{"7;'Name';DIN 1\r\nx;'Other'\r\n", false}, {"7;'Name';DIN 1\r\n", true}};
    const QStringList before{u"1|Conductivity||"_s, u"2|Titration||"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        WriteImport(c.Text);
        if (c.ReadOnly)
            ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        auto extensions = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
        extensions->Initialize(Syslib);
        EXPECT_EQ(Methods(*extensions), before);
        EXPECT_EQ(Saved(), before);
        EXPECT_TRUE(QFileInfo::exists(File(u"Methoden_Import.txt"_s)));
    }
}

} // namespace ValueExtensionsTakeOverTest
