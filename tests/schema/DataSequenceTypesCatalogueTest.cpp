/*
 * Saves and loads the catalogue of data sequence types and checks the file's form, the lookup of
 * names and the handling of codes that have no usable file. A holder keeps three lists of types,
 * each type has its own named sequences and a value definition, and an object type's code gives
 * the file name in the SYSLIB folder. The fixture points the global configuration at a temporary
 * folder for each test and puts the former root back afterwards. Most tests start from the same
 * small filled holder, save it under a code and read it into a second one.
 */
#include "BorlexTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/fields/TW_FieldDef.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSequenceTypesCatalogueTestCases {

// A system library folder of the test's own for the catalogue files.
class DataSequenceTypesCatalogue : public ::testing::Test
{
protected:
    // The former root is remembered before the configuration is created with the test's folder, as
    // TearDown has to restore it. SYSLIB is made by hand because opening a QFile for writing does
    // not create missing folders.
    void SetUp() override
    {
        FSavedRoot = ProgramDataFolder();
        QDir(FDir.path()).mkpath(u"SYSLIB"_s);
        CreateConfiguration({QString(), FDir.path(), false, QString()});
    }
    // The configuration is freed first and the root set back last, so that later tests in the same
    // process find the folder they had before.
    void TearDown() override
    {
        FreeConfiguration();
        SetProgramDataFolder(FSavedRoot);
    }
    QString FilePath(const QString& name) const { return FDir.filePath(u"SYSLIB/"_s + name); }
    // A file that cannot be opened gives an empty array, the same as an empty file. Callers that
    // need to tell the two apart have to look at the folder's listing.
    QByteArray ReadFile(const QString& name) const
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        // The assertion leaves only this helper; the calling test goes on with the failure
        // recorded. It also needs the function to return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Appends a type to the given list and one entry for each sequence name. The display name is
    // derived from it, so "qc" is shown as "QC shown", which keeps the two distinguishable. The
    // list owns the type; the returned pointer is only for further changes.
    static TWClass_DataSequenceType* AddType(TWClass_DataSequenceTypes& list, const QString& name,
                                             const QString& guid, const QStringList& sndNames)
    {
        auto* type = list.AddClassToCollection<TWClass_DataSequenceType>();
        type->SetName(name);
        type->SetDSTypeGUID(guid);
        for (const QString& sndName : sndNames) {
            auto* entry = type->DataSequenceNameObjs()->AddClassToCollection<TWClass_DataSequenceNameObj>();
            entry->SetSNDName(sndName);
            entry->SetDisplayName(sndName.toUpper() + u" shown"_s);
        }
        return type;
    }

    // A catalogue of the first generation: qc in the first list, X in the design profiles and Temp
    // in the general data.
    std::unique_ptr<TWClass_DataSequenceTypesHolder> Filled() const
    {
        // Each list gets exactly one type, so a count of 3 means that all three lists arrived.
        auto holder = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
        AddType(*holder->DataSequenceTypesCPT(), u"Cone"_s, u"{C}"_s, {u"qc"_s, u"fs"_s});
        AddType(*holder->DataSequenceTypesDP(), u"Profile"_s, u"{P}"_s, {u"X"_s});
        AddType(*holder->DataSequenceTypesGD(), u"General"_s, u"{G}"_s, {u"Temp"_s});
        return holder;
    }

    // Each test has its own fixture object and so its own folder, which is deleted together with
    // its files when the object is destroyed.
    QTemporaryDir FDir;
    QString FSavedRoot;
};

// Reads the saved file as plain XML first, so the format is checked independently of the loader,
// and only then loads it back.
TEST_F(DataSequenceTypesCatalogue, TheFileIsClassXMLWithTheThreeLists)
{
    Filled()->SaveByObjecttypeDesc(u"W1BORLOG"_s);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(ReadFile(u"W1BORLOG_SNDTYPES.SYS"_s)));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), u"BorlexClass"_s);
    EXPECT_EQ(root.attribute(u"Version"_s), u"1.0"_s);
    const QDomElement holder = root.firstChildElement();
    EXPECT_EQ(holder.tagName(), u"DataSequenceTypesHolder"_s);
    QStringList ids;
    // Gathers the lists in file order, since the three share one tag name and are told apart only
    // by their ID.
    for (QDomElement list = holder.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        EXPECT_EQ(list.tagName(), u"DataSequenceTypes"_s);
        ids.append(list.attribute(u"ID"_s));
    }
    EXPECT_EQ(ids, QStringList({u"1"_s, u"2"_s, u"3"_s}));
    const QDomElement type = holder.firstChildElement().firstChildElement();
    EXPECT_EQ(type.tagName(), u"DataSequenceType"_s);
    // The first type of the first list is the one added as "Cone" with "{C}": its name is in P01ST
    // and its identifier in P02ST.
    EXPECT_EQ(type.attribute(u"P01ST"_s), u"Cone"_s);
    EXPECT_EQ(type.attribute(u"P02ST"_s), u"{C}"_s);

    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    loaded->LoadByObjecttypeDesc(u"W1BORLOG"_s);
    EXPECT_EQ(loaded->CountTypes(), 3);
    EXPECT_TRUE(loaded->IsW1());
}

TEST_F(DataSequenceTypesCatalogue, ThePrefixChoosesTheListAndNamesCompareWithoutCase)
{
    auto holder = Filled();
    struct TCase
    {
        QString Name;
        QString Type;
    };
    // A prefix selects one list and the rest is searched only there. "_DPLE:x" goes to the design
    // profiles and finds X despite the case; "Temp" without a prefix is sought in the first list,
    // which has just qc and fs; "_GDS:qc" fails because qc is not in the general data.
    const TCase cases[] = {
        {u"_GDS:Temp"_s, u"General"_s}, {u"_DPBE:X"_s, u"Profile"_s}, {u"_DPLE:x"_s, u"Profile"_s},
        {u"QC"_s, u"Cone"_s},           {u"Temp"_s, QString()},       {u"_GDS:qc"_s, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        const TWClass_DataSequenceType* type = holder->FindTypeByFullSNDName(c.Name);
        // A type that was not found counts as an empty name, so hits and misses are compared in
        // one line.
        EXPECT_EQ(type ? type->Name() : QString(), c.Type);
    }
    EXPECT_NE(holder->DataSequenceTypesCPT()->FindSNDName(u"QC"_s), nullptr);

    // The first generation's codes compare exactly.
    auto lower = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    // Neither code has a file here. The generation follows from the code alone, and "w1borlog" is
    // refused only because of its case.
    lower->LoadByObjecttypeDesc(u"w1borlog"_s);
    EXPECT_FALSE(lower->IsW1());
    lower->LoadByObjecttypeDesc(u"W1GRANLY"_s);
    EXPECT_TRUE(lower->IsW1());
    // No file: no types.
    EXPECT_EQ(lower->CountTypes(), 0);
}

TEST_F(DataSequenceTypesCatalogue, ALoadedValueDefinitionIsAlwaysADoubleWithoutInputChecks)
{
    auto holder = Filled();
    TWClass_FieldDef* field = holder->DataSequenceTypesCPT()->DataSequenceType(0)->FieldDef();
    // Type, options and long name are set to values unlike those expected after loading, so the
    // checks below show that the loader replaces them rather than keeping what was stored.
    field->SetFieldTypeType(brlxft_Text);
    field->SetField_Opt(0x7);
    field->SetField_Long(u"Something"_s);
    holder->SaveByObjecttypeDesc(u"SOUNDING"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    loaded->LoadByObjecttypeDesc(u"SOUNDING"_s);
    const TWClass_FieldDef* read = loaded->DataSequenceTypesCPT()->DataSequenceType(0)->FieldDef();
    EXPECT_EQ(read->FieldTypeType(), brlxft_Double);
    // The long name comes from the text resources and not from the stored "Something".
    EXPECT_EQ(read->Field_Long(), LocalizedString(1262));
    // The whole value is compared, so none of the three low bits set by 0x7 may remain.
    EXPECT_EQ(read->Field_Opt(), 0x80000u);
    EXPECT_FALSE(loaded->IsW1());
}

TEST_F(DataSequenceTypesCatalogue, ACodeOutsideTheFolderIsNoFileAndNothingIsWritten)
{
    auto holder = Filled();
    // There is no file "none", so ReadFile gives an empty array and this puts an empty
    // x_SNDTYPES.SYS into SYSLIB. It acts as a marker: if "../x" were cut down to "x" when saving,
    // this file would be filled.
    WriteFile(u"x_SNDTYPES.SYS"_s, ReadFile(u"none"_s));
    for (const QString& code : {u"../x"_s, u"..x"_s, u"a/b"_s, u"a\\b"_s}) {
        SCOPED_TRACE(code.toStdString());
        // Saving has to throw, and the explicit failure after the call reports the case where it
        // returns normally.
        try {
            holder->SaveByObjecttypeDesc(code);
            ADD_FAILURE() << "written";
        } catch (const EBorlexError& error) {
            // The texts are compared, so the message has to name the refused code as well.
            EXPECT_EQ(error.Message(), EBorlexError::CreateResFmt(10680, {code}).Message());
        }
        auto loaded = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
        // Loading such a code does not throw: the holder stays empty but still remembers the code
        // it was asked for.
        loaded->LoadByObjecttypeDesc(code);
        EXPECT_EQ(loaded->CountTypes(), 0);
        EXPECT_EQ(loaded->ObjectTypeDesc(), code);
    }
    // "../x" taken literally would land in the folder above SYSLIB, so that folder is checked for
    // files too.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QDir(FDir.filePath(u"SYSLIB"_s)).entryList(QDir::Files), QStringList{u"x_SNDTYPES.SYS"_s});
    EXPECT_TRUE(ReadFile(u"x_SNDTYPES.SYS"_s).isEmpty());
    // A filled holder switched to an object type without a file keeps none of the former lists.
    ASSERT_GT(holder->CountTypes(), 0);
    // A missing file is no error, but it does empty the holder, so types of the former object type
    // cannot be mistaken for those of the new one.
    holder->LoadByObjecttypeDesc(u"NOFILE"_s);
    EXPECT_EQ(holder->CountTypes(), 0);
}

// A damaged file raises the class-XML error and leaves the holder and the file as they were.
TEST_F(DataSequenceTypesCatalogue, ADamagedFileChangesNothing)
{
    QByteArray random(4096, '\0');
    // The fixed seed makes the bytes the same in every run, so a failure can be repeated.
    QRandomGenerator generator(81);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    QByteArray nesting = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BorlexClass Version=\"1.0\">"
                         "<DataSequenceTypesHolder>";
    // Each opening tag is 26 bytes long and none is closed, so ten megabytes give about 400,000
    // levels. A parser that recurses for each level could run out of stack here instead of raising
    // the error.
    while (nesting.size() < 10 * 1024 * 1024)
        nesting += "<DataSequenceTypes ID=\"1\">";
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"random bytes", random},
        {"another class", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BorlexClass Version=\"1.0\">"
                          "<WQQuery P01ST=\"q\"/></BorlexClass>"},
        {"ten megabytes of nesting", nesting},
    };
    // Saved once before the loop, as every round first loads this intact file.
    Filled()->SaveByObjecttypeDesc(u"KEPT"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(u"DAMAGED_SNDTYPES.SYS"_s, c.Bytes);
        auto holder = Filled();
        // Loading gives the holder an object type of its own, so the check below can tell whether
        // the failed load replaced it.
        holder->LoadByObjecttypeDesc(u"KEPT"_s);
        // The serialised holder is the reference: comparing the bytes covers names, entries and
        // value definitions together, not just the number of types.
        const QByteArray before = holder->SaveToBytes();
        try {
            holder->LoadByObjecttypeDesc(u"DAMAGED"_s);
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& error) {
            // All three kinds of damage have to end in the same error number, whether the text is
            // no XML, holds another class or is nested too deeply.
            EXPECT_EQ(error.WDError(), 1631) << error.what();
        }
        EXPECT_EQ(holder->SaveToBytes(), before);
        EXPECT_EQ(holder->ObjectTypeDesc(), u"KEPT"_s);
        EXPECT_EQ(holder->CountTypes(), 3);
        // The damaged file has to stay byte for byte as it was; a failed load may not rewrite or
        // empty it.
        EXPECT_EQ(ReadFile(u"DAMAGED_SNDTYPES.SYS"_s), c.Bytes);
    }
}

// The first start's system library gives the default borehole type the sounding type "qc": its
// name and unit are what captions and legends of a measured curve read.
TEST_F(DataSequenceTypesCatalogue, TheDefaultBoreholeTypeKnowsTheConeResistance)
{
    // The file comes from the Qt resources built into the program, and the test stops if it is
    // missing there.
    QFile installed(u":/syslib/BOREHOLE_SNDTYPES.SYS"_s);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    // It is copied into SYSLIB because the holder finds its files by object type in that folder
    // and not in the resources.
    WriteFile(u"BOREHOLE_SNDTYPES.SYS"_s, installed.readAll());
    auto holder = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    holder->LoadByObjecttypeDesc(u"BOREHOLE"_s);
    // The name has no prefix, so the type has to be in the first list.
    const TWClass_DataSequenceType* type = holder->FindTypeByFullSNDName(u"qc"_s);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Name(), u"Cone resistance"_s);
    EXPECT_EQ(type->FieldDef()->Field_Unit(), u"MPa"_s);
    EXPECT_EQ(holder->CountTypes(), 1);
}

} // namespace DataSequenceTypesCatalogueTestCases
