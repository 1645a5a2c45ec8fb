/*
 * Calls the automation bridge the way an outside program would and checks what comes back: the
 * returned variant, the out parameters, the files written, and the error value and text the bridge
 * keeps for the caller to fetch afterwards. The fixture supplies a temporary folder with a layout,
 * an output folder and a configuration, and resets the shared automation state before and after a
 * test. Tests that reach the main window put a recording shell in its place and compare the calls
 * it noted. The error value belongs to the process and is replaced by later calls, so the tests
 * read it straight after the call it describes. Pictures, PDFs and XML are also handed to outside
 * tools, so their form is not judged by the code that wrote them.
 */
#include "PortalTestLayout.h"
#include "TOpenSQLiteFile.h"
#include "TW_OutsideTools.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/client/TInterface_API.h"
#include "automationserver/hooks/IBorlexAutomationShell.h"
#include "automationserver/requests/TInterface_DataRequest.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalPrintFile.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AutomationBridgeTestDetail {

// What the main window was asked to do.
class TRecordingShell : public IBorlexAutomationShell
{
public:
    // Declaring a recorder is enough to connect it: the constructor installs it and keeps what
    // Install returns, for the destructor to put back.
    TRecordingShell() : FPrevious(IBorlexAutomationShell::Install(this)) {}
    // Without this the bridge would be left with a pointer to a destroyed recorder. Recorders that
    // overlap must end in reverse order of their creation, or an older one would be installed
    // again after its end.
    ~TRecordingShell() override { IBorlexAutomationShell::Install(FPrevious); }

    // The request text is kept unchanged behind the word, so a test can compare it down to its
    // line breaks.
    void SelectObject(const QString& params) override { Calls << u"select\n"_s + params; }
    void ExecuteMethodParams(int32_t methodID, const QString& methodParams) override
    {
        // The number goes in first and the free text last, so a percent sign in the parameters is
        // not taken for a place marker. 7 with "EditType=2" is noted as "method 7 EditType=2".
        Calls << u"method %1 %2"_s.arg(methodID).arg(methodParams);
    }
    void CloseApplication() override
    {
        // A refusal stores 17 before it throws, as nothing after the throw would run. The bridge
        // has to turn the exception into a failed call without replacing that value. The refused
        // attempt is not noted in Calls.
        if (KeepsChanges) {
            AutomationState().AutomationErrorValue = 17;
            throw EBorlexError::CreateRes(2681);
        }
        Calls << u"close"_s;
    }

    // The flag is written as a digit, so showing is noted as "visible 1" and hiding as "visible
    // 0".
    void SetObjectManagerVisible(bool visible) override { Calls << u"visible %1"_s.arg(visible); }

    QStringList Calls;
    // True makes CloseApplication refuse, like a window with unsaved changes; a test may switch it
    // between two calls on the same recorder.
    bool KeepsChanges = false;

private:
    // Not owned; it is held just to be installed again.
    IBorlexAutomationShell* FPrevious;
};

// A one-page layout "A.WLO" in a folder of its own, an output folder, and a configuration with
// the output device "Plotter".
class AutomationBridge : public ::testing::Test
{
protected:
    // The order matters: the folders and files have to be there before the configuration is
    // created from the folder, and the automation state is reset last, so that nothing from the
    // setup or an earlier test remains in it.
    void SetUp() override
    {
        QDir(Folder.path()).mkpath(u"site"_s);
        QDir(Folder.path()).mkpath(u"out"_s);
        auto layout = PortalBoxLayout();
        layout->SaveToFile(Path(u"site/A.WLO"_s));
        QFile ini(Path(u"BORLEX.INI"_s));
        // A failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[PrintDevices]\r\nPlotter=HP DesignJet\r\n");
        // Closing writes out the buffered text, so the configuration created below finds the
        // device entry.
        ini.close();
        // Drops a configuration that an earlier test in the same process may have left, before a
        // new one is made.
        FreeConfiguration();
        CreateConfiguration({QString(), Folder.path(), false, QString()});
        AutomationState() = TAutomationState();
    }
    void TearDown() override
    {
        // The configuration and the state are shared by the whole process, so both are put back
        // here for tests that do not use this fixture.
        FreeConfiguration();
        AutomationState() = TAutomationState();
    }

    QString Path(const QString& relative) const { return QDir(Folder.path()).absoluteFilePath(relative); }
    QString Layout() const { return Path(u"site/A.WLO"_s); }

    // Short form of GetImage for tests without a project: the texts before the layout are empty,
    // the location is -1 and the resolution 400. An empty layout argument stands for the fixture's
    // own layout, so a test that wants none has to pass a text that is not empty, such as a space.
    TAutomationVariant Image(int32_t imageType, const QString& outFileName = QString(),
                             int32_t compression = 70, const QString& layout = QString())
    {
        // Starts at -1, which is no page count, so a call that leaves the out parameter alone can
        // be told from one that reports 0 pages.
        int32_t pageCount = -1;
        TAutomationVariant value = Borlex_COM_Bridge::GetImage(
            QString(), QString(), QString(), QString(), -1, QString(), layout.isEmpty() ? Layout() : layout,
            outFileName, imageType, 400, compression, 0, 1, pageCount);
        LastPageCount = pageCount;
        return value;
    }

    // A missing file and an empty one both give an empty array, so a comparison says something
    // only when the expected bytes are not empty.
    QByteArray Written(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString SaveBytes(const QByteArray& bytes, const QString& relative) const
    {
        QFile file(Path(relative));
        // EXPECT and not ASSERT, because ASSERT leaves the function with a plain return, which
        // does not compile in one that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed when this function ends, so the bytes are on disk before an outside
        // tool opens the returned name.
        return file.fileName();
    }

    // GoogleTest builds a new fixture object for each test, so each one has its own folder; it is
    // removed together with the object.
    QTemporaryDir Folder;
    // Page count reported by the latest Image call.
    int32_t LastPageCount = -1;
};

// Builds the request text in INI form. The last line gets its line break too: "[Params]" and
// "EXECUTE=getmap" become "[Params]\r\nEXECUTE=getmap\r\n".
QString Request(const QStringList& lines)
{
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

} // namespace AutomationBridgeTestDetail

using namespace AutomationBridgeTestDetail;

TEST_F(AutomationBridge, TheProducerIsChosenByItsNameInAnyLetterCase)
{
    // Section, key and producer name are all spelt in another letter case than in the requests
    // further down, so the three lookups are tested together.
    const TAutomationVariant picture = Borlex_COM_Bridge::DATARequest(
        Request({u"[params]"_s, u"execute=producePORTALimage"_s, u"LAYOUT="_s + Layout()}));
    // ASSERT stops the test here when no bytes came back, and the bridge's own message is printed
    // as the reason.
    ASSERT_EQ(picture.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    // The hex escape ends at the P, which is no hex digit, so the literal is the byte 0x89
    // followed by "PNG", the first four bytes of the PNG signature.
    EXPECT_TRUE(picture.Bytes.startsWith("\x89PNG")) << "the default picture kind is PNG";
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);

    const TAutomationVariant map =
        Borlex_COM_Bridge::DATARequest(Request({u"[Params]"_s, u"EXECUTE=getmap"_s}));
    // An empty text is an answer of its own and differs from Null, so the kind is checked apart
    // from the content.
    EXPECT_EQ(map.Kind, TAutomationVariant::avk_Text);
    EXPECT_TRUE(map.Text.isEmpty());

    // Without "Method" ApplicationInfo answers an empty text.
    const TAutomationVariant info =
        Borlex_COM_Bridge::DATARequest(Request({u"[Params]"_s, u"EXECUTE=ApplicationInfo"_s}));
    EXPECT_EQ(info.Kind, TAutomationVariant::avk_Text);
    EXPECT_TRUE(info.Text.isEmpty());

    // A report of another kind of file answers Null, and that is no failure.
    const TAutomationVariant report = Borlex_COM_Bridge::DATARequest(
        Request({u"[Params]"_s, u"EXECUTE=ProducePortalReport"_s, u"LAYOUTLIST=x.txt"_s}));
    EXPECT_TRUE(report.IsNull());
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().isEmpty());
}

// A request that finds no producer is quoted in the error message to help the caller, so the
// passwords in it have to be masked first, both as a key of their own and inside a connection
// text.
TEST_F(AutomationBridge, AnUnknownProducerIsKeptWithTheRequestAndItsPasswordMasked)
{
    for (const QString& execute : {u""_s, u"EXECUTE=ProducePortalSomething\r\n"_s}) {
        SCOPED_TRACE(execute.toStdString());
        // The loop value brings its own line break, because it is put between the [Params] line
        // and the next section as it is.
        const QString request = u"[Params]\r\n"_s + execute +
                                u"[Database]\r\nName=One\r\nPassword=s3cret\r\n"_s +
                                u"[Other]\r\nConnection=Provider=X;PWD=t0p;User=anna\r\n"_s;
        EXPECT_TRUE(Borlex_COM_Bridge::DATARequest(request).IsNull());
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
        const QString message = Borlex_COM_Bridge::ExceptionMsg();
        EXPECT_TRUE(message.contains(u"for the COM function 'ProduceData'."_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"Password=***"_s)) << message.toStdString();
        // Within a connection text the mask ends at the semicolon: the password is replaced and
        // the user behind it stays readable.
        EXPECT_TRUE(message.contains(u"PWD=***;User=anna"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"Name=One"_s));
        // Finding the mask does not prove that the value is gone from elsewhere in the message, so
        // the two passwords are looked for as well.
        EXPECT_FALSE(message.contains(u"s3cret"_s));
        EXPECT_FALSE(message.contains(u"t0p"_s));
        EXPECT_TRUE(message.endsWith(u"\r\n"_s));

        int32_t resultType = -1;
        // The same failure by the other entry: DATARequest answers Null and leaves the text in
        // ExceptionMsg, while ProduceData returns that text as its result and marks it with result
        // type 1.
        const TAutomationVariant result = Borlex_COM_Bridge::ProduceData(request, resultType);
        EXPECT_EQ(resultType, 1);
        ASSERT_EQ(result.Kind, TAutomationVariant::avk_Text);
        EXPECT_EQ(result.Text, message);
        // Quiet mode must be off again after a failed request too, or it would stay on for
        // whatever the program does next.
        EXPECT_FALSE(AutomationState().AutomationQuietMode);
    }
}

TEST_F(AutomationBridge, MethodIdMinusOneDoesNothingAndIsNoFailure)
{
    const TRecordingShell shell;
    // An old error is planted so that the 0 read two lines below shows that the call resets the
    // value, and not just that nothing had gone wrong before.
    AutomationState().AutomationErrorValue = 8;
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethod(-1), 0);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    EXPECT_TRUE(shell.Calls.isEmpty());
    // A real id does reach the shell, which shows that the empty list above was not due to a
    // recorder that is not connected.
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(7, u"EditType=2"_s), 0);
    EXPECT_EQ(shell.Calls, QStringList{u"method 7 EditType=2"_s});
}

// No recorder is declared here, so the commands find no main window. They return 1 and set value
// 15, while the method list has no failure result of its own and is just empty.
TEST_F(AutomationBridge, WithoutTheMainWindowCommandsFailWithValue15)
{
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethod(2), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 15);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().endsWith(u"\r\n"_s));
    EXPECT_EQ(Borlex_COM_Bridge::SelectObject(u"[Params]\r\n"_s), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 15);
    EXPECT_TRUE(Borlex_COM_Bridge::MethodListAsString().isEmpty());
}

TEST_F(AutomationBridge, SelectLocationNamesTheObjectOrTheProject)
{
    TRecordingShell shell;
    // The database, user and password lines come first in the request for a location and in that
    // for the whole project; what differs is the object part behind them.
    const QString head = u"select\n[Params]\r\nDatabase=One\r\nUsername=anna\r\nPassword=pw\r\n"_s;
    const QString objects = u"ObjectType=1\r\nParentNode=ProjectQueries\r\nObjectID="_s;
    // The id has four places for the number: a larger one would be read back as another object
    // (10000 as 1000), so it is refused before anything is selected.
    struct TCase
    {
        int32_t LocationID;
        // The object part expected behind the head; empty marks a number that has to be refused.
        QString Sent;
    };
    // The number is padded to four digits behind the project id: 7 gives PRJ0010007 and 9999 gives
    // PRJ0019999. 0 is a valid location, -1 asks for the project itself with object type 0 and the
    // bare PRJ001, and -2 is refused.
    for (const TCase& c :
         std::vector<TCase>{{7, objects + u"PRJ0010007\r\n"_s},
                            {0, objects + u"PRJ0010000\r\n"_s},
                            {9999, objects + u"PRJ0019999\r\n"_s},
                            {10000, QString()},
                            {12345, QString()},
                            {-2, QString()},
                            {-1, u"ObjectType=0\r\nParentNode=Project\r\nObjectID=PRJ001\r\n"_s}}) {
        // The recorder lives through the whole loop, so the calls of the case before have to be
        // dropped.
        shell.Calls.clear();
        const int32_t result =
            Borlex_COM_Bridge::SelectLocation(u"One"_s, u"anna"_s, u"pw"_s, u"PRJ001"_s, c.LocationID);
        if (c.Sent.isEmpty()) {
            EXPECT_EQ(result, 1) << c.LocationID;
            EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
            EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(QString::number(c.LocationID)))
                << Borlex_COM_Bridge::ExceptionMsg().toStdString();
            // The refusal has to come before the shell is called, not after a wrong object has
            // been selected.
            EXPECT_TRUE(shell.Calls.isEmpty()) << c.LocationID;
        } else {
            EXPECT_EQ(result, 0) << c.LocationID;
            EXPECT_EQ(shell.Calls, QStringList{head + c.Sent}) << c.LocationID;
        }
    }

    // A value that would write keys of its own is refused before anything is selected.
    shell.Calls.clear();
    // The values go into a request made of lines, so a line break in the password would start a
    // key of its own, such as a second ObjectID. A section header and a null character are refused
    // in the same way.
    for (const QString& bad :
         {u"pw\r\nObjectID=X"_s, u"pw\nX=1"_s, u"[Params]"_s, QString(u"a"_s + QChar(0))}) {
        EXPECT_EQ(Borlex_COM_Bridge::SelectLocation(u"One"_s, u"anna"_s, bad, u"PRJ001"_s, 7), 1);
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
        EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"Password"_s));
        // The message names the argument but must not repeat its content, which is a password. The
        // text looked for here occurs in the first value.
        EXPECT_FALSE(Borlex_COM_Bridge::ExceptionMsg().contains(u"ObjectID=X"_s));
    }
    EXPECT_TRUE(shell.Calls.isEmpty());
}

// 10000 does not fit the four digits of an object id, so the picture and the print file are both
// refused although the layout itself is valid, and no output file may appear.
TEST_F(AutomationBridge, APictureOfALocationNumberWithoutAnObjectIdIsRefused)
{
    int32_t pageCount = -1;
    const TAutomationVariant value =
        Borlex_COM_Bridge::GetImage(QString(), QString(), QString(), u"PRJ001"_s, 10000, QString(), Layout(),
                                    Path(u"out/page.png"_s), 11, 400, 70, 0, 1, pageCount);
    EXPECT_TRUE(value.IsNull());
    // A refused call still writes the page count: the -1 set above has to become 0.
    EXPECT_EQ(pageCount, 0);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"10000"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path(u"out/page.png"_s)));
    int32_t printPages = -1;
    EXPECT_TRUE(Borlex_COM_Bridge::GetPrintFile(QString(), QString(), QString(), u"PRJ001"_s, 10000,
                                                QString(), Layout(), Path(u"out/print.pdf"_s), u"plotter"_s,
                                                3, 0, 1, 1, printPages)
                    .IsNull());
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"10000"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path(u"out/print.pdf"_s)));
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
}

TEST(AutomationObjectData, AnInsertTakesTextsBytesAndNumbersAsTheyAre)
{
    EXPECT_EQ(TInterface_API::ObjectData(TAutomationVariant::FromText(u"<BorlexClass/>"_s)).ToString(),
              u"<BorlexClass/>"_s);
    // The bytes are decoded as text and not taken one by one: in UTF-8 the ö is two bytes but has
    // to come back as one character.
    EXPECT_EQ(TInterface_API::ObjectData(TAutomationVariant::FromBytes(QByteArray("<Grö/>"))).ToString(),
              u"<Grö/>"_s);
    // Zero, a negative number and the largest 32-bit value have to come back as plain decimal
    // digits.
    for (const int32_t number : {0, 42, -7, INT32_MAX})
        EXPECT_EQ(TInterface_API::ObjectData(TAutomationVariant::FromInteger(number)).ToString(),
                  QString::number(number));
    // Null stays Null and does not turn into an empty text.
    EXPECT_TRUE(TInterface_API::ObjectData(TAutomationVariant()).IsNull());
}

TEST_F(AutomationBridge, ClosingThatAWindowRefusesKeepsValue17)
{
    TRecordingShell shell;
    shell.KeepsChanges = true;
    EXPECT_EQ(Borlex_COM_Bridge::CloseApplication(), 1);
    // The value the shell stored before it threw has to survive the bridge's handling of the
    // exception.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 17);
    shell.KeepsChanges = false;
    EXPECT_EQ(Borlex_COM_Bridge::CloseApplication(), 0);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    // One entry for two calls: the refused attempt threw before it could be noted.
    EXPECT_EQ(shell.Calls, QStringList{u"close"_s});
}

TEST_F(AutomationBridge, PicturesOfEveryKindPassTheToolsAndTheirSizeIsKept)
{
    const TAutomationVariant png = Image(11, Path(u"out/page.png"_s));
    ASSERT_EQ(png.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    // With a file name the caller gets the picture twice, as the result and on disk, and the two
    // must not differ.
    EXPECT_EQ(Written(u"out/page.png"_s), png.Bytes) << "the file gets the same bytes";
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {Path(u"out/page.png"_s)})));
    EXPECT_EQ(LastPageCount, 1);
    // The page count and the size stay available through the bridge after the call, for a caller
    // that needs them later.
    EXPECT_EQ(Borlex_COM_Bridge::GraphicPageCount(), 1);
    EXPECT_GT(Borlex_COM_Bridge::GraphicWidth(), 0);
    EXPECT_EQ(std::max(Borlex_COM_Bridge::GraphicWidth(), Borlex_COM_Bridge::GraphicHeight()), 400)
        << "the larger side is the resolution asked for";
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);

    // A kind not in the table is a JPEG picture; a quality outside 0 to 100 is 75.
    const TAutomationVariant jpeg = Image(5);
    ASSERT_EQ(jpeg.Kind, TAutomationVariant::avk_Bytes);
    EXPECT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"jpeginfo"_s, {u"-c"_s, SaveBytes(jpeg.Bytes, u"out/5.jpg"_s)})));
    // 150 lies outside the range, so it has to give the same bytes as 75.
    EXPECT_EQ(Image(1, QString(), 150).Bytes, Image(1, QString(), 75).Bytes);
    // Shows that the quality has an effect at all; without this the comparison above would also
    // hold if the argument were ignored.
    EXPECT_NE(Image(1, QString(), 10).Bytes, Image(1, QString(), 75).Bytes);

    const TAutomationVariant pdf = Image(41);
    ASSERT_EQ(pdf.Kind, TAutomationVariant::avk_Bytes);
    const QString pdfFile = SaveBytes(pdf.Bytes, u"out/41.pdf"_s);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdfFile)));
    const TOutsideToolRun info = PdfInfo(pdfFile);
    // The line break in the pattern ends the number, so a count of 10 or 12 does not pass for 1.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages: +1\\n"_s))) << info.Output.toStdString();
}

// Asked for the page count, the image producer answers with a number: the width stays 0 and the
// given output file is not written.
TEST_F(AutomationBridge, ThePageCountRequestDrawsNothing)
{
    const TAutomationVariant count = Borlex_COM_Bridge::DATARequest(
        Request({u"[Params]"_s, u"EXECUTE=ProducePortalImage"_s, u"LAYOUT="_s + Layout(),
                 u"RESULTTYPE=PageCount"_s, u"OutFileName="_s + Path(u"out/never.png"_s)}));
    ASSERT_EQ(count.Kind, TAutomationVariant::avk_Integer) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(count.Integer, 1);
    EXPECT_EQ(Borlex_COM_Bridge::GraphicPageCount(), 1);
    EXPECT_EQ(Borlex_COM_Bridge::GraphicWidth(), 0);
    EXPECT_FALSE(QFileInfo::exists(Path(u"out/never.png"_s)));
}

TEST_F(AutomationBridge, LayoutsAndOutputFilesOutsideTheRulesAreRefusedBeforeAnythingRuns)
{
    // The copies have the same content as the valid layout, so a refusal can come only from the
    // name. The folder below carries the right extension but is no file.
    QFile::copy(Layout(), Path(u"site/A.txt"_s));
    QFile::copy(Layout(), Path(u"site/A\tB.WLO"_s));
    QDir(Folder.path()).mkpath(u"site/folder.WLO"_s);
    struct TCase
    {
        QString Layout;
        QString Output;
        int32_t Value;
        uint16_t Text;
    };
    const QString program = QCoreApplication::applicationDirPath();
    // A bad layout gives value 4 and a bad output file value 8. The last case leaves the program's
    // folder and enters it again: for /x/bin it is /x/bin/../bin/x.png, so the check has to
    // compare the folder meant and not the path as written.
    const std::vector<TCase> cases = {
        {u"A.WLO"_s, QString(), 4, 1686},                  // relative
        {Path(u"site/missing.WLO"_s), QString(), 4, 1686}, // missing
        {Path(u"site/A.txt"_s), QString(), 4, 1686},       // not a layout
        {Path(u"site/folder.WLO"_s), QString(), 4, 1686},  // a folder
        {Path(u"site/A\tB.WLO"_s), QString(), 4, 1686},    // a control character
        {QString(), Path(u"out/x.png"_s), 4, 1686},        // no layout at all
        {Layout(), u"out/x.png"_s, 8, 1709},               // relative
        {Layout(), Path(u"out"_s), 8, 1709},               // a folder
        {Layout(), Path(u"nowhere/x.png"_s), 8, 1709},     // no such folder
        {Layout(), program + u"/x.png"_s, 8, 1709},        // the program's folder
        {Layout(), program + u"/../"_s + QFileInfo(program).fileName() + u"/x.png"_s, 8, 1709},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Layout + u" -> "_s + c.Output).toStdString());
        // The program's folder is listed before and after the call, since a file that slips
        // through in the last two cases would land there.
        const QStringList before = QDir(program).entryList(QDir::Files);
        // A space stands in for the missing layout, because Image would replace an empty text with
        // the fixture's own layout.
        EXPECT_TRUE(Image(11, c.Output, 70, c.Layout.isEmpty() ? u" "_s : c.Layout).IsNull());
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), c.Value);
        EXPECT_FALSE(Borlex_COM_Bridge::ExceptionMsg().isEmpty());
        EXPECT_FALSE(AutomationState().AutomationQuietMode);
        EXPECT_EQ(QDir(program).entryList(QDir::Files), before);
        EXPECT_TRUE(QDir(Path(u"out"_s)).entryList(QDir::Files).isEmpty());
    }
    // A value that would add a line to the request names its argument.
    EXPECT_TRUE(Image(11, Path(u"out/x.png"_s) + u"\r\n[Image]"_s).IsNull());
    // Value 1 and not 8: the line break is refused as a malformed argument, ahead of the rules for
    // output files.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"OutFileName"_s));
}

// An output file that is an SQLite database the program has open, or one of its side files, is
// refused: written over, the database would be gone under its connection, and what the program
// writes afterwards would be lost.
TEST_F(AutomationBridge, AnOpenDatabaseIsNoOutputFile)
{
    TOpenSQLiteFile database(Path(u"out/site.db"_s));
    const QString file = database.FileName();
    // Both the database file and its write-ahead log are tried, as SQLite needs the two together.
    for (const QString& output : QStringList{file, file + u"-wal"_s}) {
        database.AddRow();
        EXPECT_TRUE(Image(11, output).IsNull()) << output.toStdString();
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 8) << output.toStdString();
        // The refusal alone is not enough. On POSIX systems a process loses its record locks on a
        // file as soon as it closes any handle to it, so even opening the database just to look at
        // it could cost the connection its locks.
        EXPECT_TRUE(database.KeepsItsLocks()) << output.toStdString();
    }
}

TEST_F(AutomationBridge, AFailedWriteKeepsTheOldOutputFile)
{
    QFile old(Path(u"out/page.png"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    // Takes the write permission from the folder, not from the file: no new file can be made in
    // it, while the old one could still be overwritten in place, which is what must not happen.
    ASSERT_TRUE(QFile::setPermissions(Path(u"out"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_TRUE(Image(11, Path(u"out/page.png"_s)).IsNull());
    // Given back before the results are checked, and the check above is an EXPECT that does not
    // leave the test early, because the temporary folder could not be removed without this
    // permission.
    QFile::setPermissions(Path(u"out"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 8);
    EXPECT_EQ(Written(u"out/page.png"_s), QByteArray("old bytes"));
}

TEST_F(AutomationBridge, PrintFilesArePdfsOfThePagesAsked)
{
    int32_t pageCount = -1;
    // Without an output file name the PDF comes back as bytes.
    const TAutomationVariant bytes =
        Borlex_COM_Bridge::GetPrintFile(QString(), QString(), QString(), QString(), -1, QString(), Layout(),
                                        QString(), u"Plotter"_s, 0, 0, 0, 0, pageCount);
    ASSERT_EQ(bytes.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(pageCount, 1);
    const QString pdf = SaveBytes(bytes.Bytes, u"out/bytes.pdf"_s);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));

    const TAutomationVariant toFile =
        Borlex_COM_Bridge::GetPrintFile(QString(), QString(), QString(), QString(), -1, QString(), Layout(),
                                        Path(u"out/print.pdf"_s), u"plotter"_s, 3, 0, 5, 2, pageCount);
    // With an output file the result is Null although the call succeeded, so a caller has to tell
    // success from failure by the error value. The alias "plotter" finds the device "Plotter"
    // whatever its letter case.
    EXPECT_TRUE(toFile.IsNull());
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(Path(u"out/print.pdf"_s))));
    const TOutsideToolRun info = PdfInfo(Path(u"out/print.pdf"_s));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages: +1\\n"_s))) << info.Output.toStdString();

    // An alias the configuration does not list.
    EXPECT_TRUE(Borlex_COM_Bridge::GetPrintFile(QString(), QString(), QString(), QString(), -1, QString(),
                                                Layout(), Path(u"out/x.pdf"_s), u"X"_s, 0, 0, 0, 0, pageCount)
                    .IsNull());
    // An unknown alias has a value of its own, 9, and the message quotes the alias.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 9);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"'X'"_s));
    EXPECT_FALSE(QFileInfo::exists(Path(u"out/x.pdf"_s)));
}

// The rules the cases pin down: a start below 1 asks for the whole document and the end is
// ignored, so 0 and 2 of 3 pages give 1 to 3. Otherwise both ends are held within the pages, and
// an end before the start gives the start page alone: 2 and 0 give 2 to 2, while 5 and 2 give 3 to
// 3.
TEST(AutomationPrintPages, TheRangeStaysWithinThePages)
{
    struct TCase
    {
        int32_t Start, End, Count, First, Last;
    };
    for (const TCase& c : std::vector<TCase>{{5, 2, 3, 3, 3},
                                             {0, 0, 3, 1, 3},
                                             {0, 2, 3, 1, 3},
                                             {-1, 2, 3, 1, 3},
                                             {2, 0, 3, 2, 2},
                                             {1, 2, 3, 1, 2},
                                             {2, 9, 3, 2, 3},
                                             {1, 1, 1, 1, 1}}) {
        const auto [first, last] = PrintPageRange(c.Start, c.End, c.Count);
        EXPECT_EQ(first, c.First) << c.Start << " " << c.End << " " << c.Count;
        EXPECT_EQ(last, c.Last) << c.Start << " " << c.End << " " << c.Count;
    }
}

TEST_F(AutomationBridge, ObjectPathsComeBackWithTheStateOfEveryStep)
{
    // Builds a path with one step for each class name and returns it as the XML text that
    // ReadObject takes.
    const auto pathText = [](const QStringList& classes) {
        auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
        for (const QString& name : classes)
            path->AddPathItem(name);
        return path->SaveToClassXMLString();
    };
    // Reads the path text back and returns the state of its first step; the text must hold at
    // least one.
    const auto firstState = [](const QString& text) {
        auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
        path->LoadFromClassXMLString(text);
        return path->PathItem(0)->PathItemState();
    };
    // Not const, because ReadObject writes the path back into this text with the state of its
    // steps filled in. That state tells the caller why the result is Null.
    QString path = pathText({u"Foo"_s});
    EXPECT_TRUE(Borlex_COM_Bridge::ReadObject(path).IsNull());
    EXPECT_EQ(firstState(path), cpts_InvalidClassName);

    path = pathText({u"BorlexApplication"_s});
    const TAutomationVariant root = Borlex_COM_Bridge::ReadObject(path);
    ASSERT_EQ(root.Kind, TAutomationVariant::avk_Text) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(firstState(path), cpts_Successful);
    QFile xml(QDir(Folder.path()).filePath(u"root.xml"_s));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(root.Text.toUtf8());
    // Closed here so that the whole text is on disk when the XML check opens the file by name.
    xml.close();
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(xml.fileName())));
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
}

TEST_F(AutomationBridge, TheLayerQueryServiceIsRefusedAndWDORequestsAnswerNull)
{
    // The refusal text is itself the return value, and callers may compare it, so it is checked
    // word for word.
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteZUBAXMethod(u"[Params]\r\nID=1\r\n"_s),
              u"ZuBaX-Schnittstelle ist nicht freigegeben.\r\n"_s);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_TRUE(Borlex_COM_Bridge::WDORequest(TAutomationVariant::FromText(u"x"_s)).IsNull());
    // The 1 from the refused call above has to be gone: Null is the normal answer here and no
    // failure.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().isEmpty());
}

TEST_F(AutomationBridge, ProgressAndMainWindowSwitchesReadWhatWasWritten)
{
    TRecordingShell shell;
    Borlex_COM_Bridge::SetProgressBarVisible(false);
    EXPECT_FALSE(Borlex_COM_Bridge::ProgressBarVisible());
    // The switch is kept in the shared automation state, where it is read directly as well as
    // through the bridge.
    EXPECT_FALSE(AutomationState().ProgressBarEnabled);
    Borlex_COM_Bridge::SetProgressBarVisible(true);
    EXPECT_TRUE(AutomationState().ProgressBarEnabled);
    Borlex_COM_Bridge::SetObjectManagerVisible(false);
    EXPECT_FALSE(Borlex_COM_Bridge::ObjectManagerVisible());
    Borlex_COM_Bridge::SetObjectManagerVisible(true);
    EXPECT_TRUE(Borlex_COM_Bridge::ObjectManagerVisible());
    // Two entries for two writes: reading the switch does not call the shell. The extra
    // parentheses are needed because the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(shell.Calls, (QStringList{u"visible 0"_s, u"visible 1"_s}));
}
