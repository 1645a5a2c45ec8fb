// The paper formats: the built-in list, the orientation-free key, and the installation's own
// formats in "PAPERSIZES.SYS".
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphicswindow/TW_SystemPaperSizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemPaperSizesTestDetail {

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SystemPaperSizesTestDetail

using namespace SystemPaperSizesTestDetail;

TEST(PaperSizes, TheBuiltInFormatsAreFoundByTheirKeyInEitherOrientation)
{
    auto sizes = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    sizes->AddSystemPaperSizes();
    ASSERT_EQ(sizes->PaperSizeCount(), 22);
    EXPECT_EQ(sizes->PaperSize(0)->Name(), u"A0"_s);
    EXPECT_EQ(sizes->PaperSize(21)->Name(), u"4 x 6 Card"_s);
    const struct
    {
        QString Key;
        qsizetype Index;
    } cases[] = {
        {u"21000+29700"_s, 4},  // A4
        {u"21590+27940"_s, 15}, // Letter
        {u"29700+21000"_s, -1}, // the longer side never comes first
        {u"2600+370"_s, -1},    // shorter than 9 characters: never found
        {u"1+2"_s, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizes->GetIndexByIdent(c.Key), c.Index) << c.Key.toStdString();
    TWClass_PaperSize* a4 = sizes->PaperSize(4);
    EXPECT_FALSE(a4->IsLandscape());
    EXPECT_TRUE(a4->SetPageAlign(true));
    EXPECT_TRUE(a4->IsLandscape());
    EXPECT_FALSE(a4->SetPageAlign(true));
    EXPECT_EQ(a4->Ident(), u"21000+29700"_s);
    EXPECT_EQ(sizes->Find(29.7, 21), a4);
    EXPECT_EQ(sizes->Find(21, 29.7), nullptr);
}

TEST(PaperSizes, ANewFormatIsCustomAndNeedsPositiveSides)
{
    auto size = TW_Borlex::CreateRoot<TWClass_PaperSize>();
    EXPECT_EQ(size->Name(), LocalizedString(4721));
    EXPECT_EQ(size->Width(), 5);
    EXPECT_EQ(size->GUnit(), u"cm"_s);
    TTW_ValidInfo valid;
    EXPECT_TRUE(size->ClassIsValid(valid));
    for (const double side : {0.0, -1.0}) {
        size->SetHeight(side);
        TTW_ValidInfo invalid;
        EXPECT_FALSE(size->ClassIsValid(invalid));
        EXPECT_EQ(invalid.ErrorNumber, 8676);
    }
    // A square is upright.
    size->SetHeight(5);
    EXPECT_FALSE(size->IsLandscape());
}

TEST(SystemPaperSizes, TheFirstAdditionCreatesTheFileAndOnlyGraphicOnlySizesAreAdded)
{
    QTemporaryDir folder;
    const QString library = folder.path() + u'/';
    const QString file = library + u"PAPERSIZES.SYS"_s;
    LoadSystemPaperSizes(library);
    ASSERT_NE(SystemPaperSizes(), nullptr);
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);

    auto graphic = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    graphic->AddPaperSize(u"Shared"_s, 30, 40);
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    ASSERT_TRUE(QFile::exists(file)) << "without a file the first addition creates it";
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
    const QByteArray empty = FileBytes(file);
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    EXPECT_EQ(FileBytes(file), empty) << "nothing graphic-only: the file is written unchanged";

    graphic->AddPaperSize(u"Plan"_s, 60, 45)->IsGraphicOnly = true;
    SystemPaperSizes()->AddGraphicToUser(*graphic, library);
    ASSERT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 1);
    EXPECT_FALSE(SystemPaperSizes()->PaperSizes()->PaperSize(0)->IsGraphicOnly);

    // The next start finds it; a name in other letters too.
    ASSERT_TRUE(QFile::rename(file, library + u"papersizes.sys"_s));
    LoadSystemPaperSizes(library);
    ASSERT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 1);
    const TWClass_PaperSize* plan = SystemPaperSizes()->PaperSizes()->PaperSize(0);
    EXPECT_EQ(plan->Name(), u"Plan"_s);
    EXPECT_EQ(plan->Ident(), u"45000+60000"_s);
    FreeSystemPaperSizes();
    EXPECT_EQ(SystemPaperSizes(), nullptr);
}

TEST(SystemPaperSizes, ADamagedFileRaisesAndLeavesAnEmptyList)
{
    QTemporaryDir folder;
    const QString library = folder.path() + u'/';
    const QByteArray damaged[] = {QByteArray(), QByteArray("not a stream"), QByteArray(300, '\xff')};
    for (const QByteArray& bytes : damaged) {
        QFile file(library + u"PAPERSIZES.SYS"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_THROW(LoadSystemPaperSizes(library), EBorlexError);
        ASSERT_NE(SystemPaperSizes(), nullptr);
        EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
    }
    FreeSystemPaperSizes();
}
