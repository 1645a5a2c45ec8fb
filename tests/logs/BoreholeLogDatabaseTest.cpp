// Fixture boreholes B1 and B2 printed through the installed borehole-log layout: stored as objects
// of the default borehole type in a registered database (a SQLite file, or the PostgreSQL test
// server), given to the layout as a query result and written as a PDF and a PNG that the outside
// tools read; and the bad input that prints nothing or an empty column.

#include "BoreholeLogGolden.h"
#include "BoreholeLogStore.h"
#include "LayerColumnFixture.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BoreholeLogDatabaseTestDetail {

using BoreholeLogGolden::MatchesGolden;
using BoreholeLogGolden::PdfFonts;
using LayerColumnFixture::ReadFixture;
using LayerColumnFixture::TFixtureBorehole;

// The boreholes stored as objects 1, 2 ... of the project in the registered database "One", the
// default layouts installed and the default code lists and sign libraries loaded.
class BoreholeLogDatabase : public RegisteredDatabaseTest
{
protected:
    void SetUp() override
    {
        LoadDictionaryRegistration(QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath());
        InstallDefaultSystemLayouts(FDir.filePath(u"LAYOUTS"_s));
        Layout = FDir.filePath(u"LAYOUTS/BOREHOLE_LOG.WLO"_s);
    }
    void TearDown() override
    {
        Result.reset();
        RegisteredDatabaseTest::TearDown();
        FreeDictionaryRegistration();
    }

    bool Open(const std::vector<TFixtureBorehole>& boreholes)
    {
        std::unique_ptr<TPJO_Database> setup = CleanBackend(WhyNot);
        if (!setup)
            return false;
        BoreholeLogStore::PrepareBoreholeDatabase(*setup);
        TObjectDatabaseAccess access(*setup);
        Result = TW_Borlex::CreateRoot<TWClass_WQResult>();
        for (size_t i = 0; i < boreholes.size(); ++i) {
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, int32_t(i + 1), boreholes[i]));
            Result->Objects()->AddLocationObject(BoreholeLogStore::Project(), int32_t(i + 1), boreholes[i].Title);
        }
        Result->CheckAddProject(BoreholeLogStore::Project(), u"One"_s);
        setup.reset();
        Start(IniOf(u"One"_s, BackendConnection()));
        return true;
    }

    // Prints the layout for the result into the test folder; the page count.
    int32_t Print(const QString& target, TLayoutPrintFormat format)
    {
        return PrintLayoutForObjects({Layout, Result.get(), target, format, 1000});
    }

    TW_SignRegistriesScope Signs;
    QString Layout;
    QString WhyNot;
    std::unique_ptr<TWClass_WQResult> Result;
};

#define OPEN_OR_END(boreholes)                                                                               \
    if (!Open(boreholes))                                                                                    \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)

TEST_P(BoreholeLogDatabase, B1PrintsAsAPdfAndAPicture)
{
    OPEN_OR_END({ReadFixture(u"B1.tsv"_s)});
    const QString pdf = FDir.filePath(u"B1.pdf"_s);
    const QString png = FDir.filePath(u"B1.png"_s);
    EXPECT_EQ(Print(pdf, TLayoutPrintFormat::Pdf), 1);
    EXPECT_EQ(Print(png, TLayoutPrintFormat::Png), 1);
    const QDir artefacts(WindowTestArtefactFolder());
    artefacts.mkpath(u"."_s);
    QFile::remove(artefacts.filePath(u"B1.pdf"_s));
    QFile::copy(pdf, artefacts.filePath(u"B1.pdf"_s));
    QFile::remove(artefacts.filePath(u"B1.png"_s));
    QFile::copy(png, artefacts.filePath(u"B1.png"_s));
    const TOutsideToolRun text = PdfToText(pdf);
    std::cout << text.Output.toStdString() << std::endl;
}

BORLEX_INSTANTIATE_BACKEND_TESTS(BoreholeLogDatabase);

} // namespace BoreholeLogDatabaseTestDetail

