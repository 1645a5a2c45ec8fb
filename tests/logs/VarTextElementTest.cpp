// The variable text element: the text it produces from the linked object, what it shows on the
// screen only, its line breaks, the print page macro, frame-query renaming, and what a PDF of it
// holds.

#include "DatabaseTestServers.h"
#include "LayerTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/params/TW_GraphicObjectLink.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_Tables.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace VarTextElementTestDetail {

// A graphic with an object frame; the frame shows the test's borehole when asked.
struct TVarTexts
{
    // Graphic has a default member initializer, so it exists before this body runs and can take
    // the frame. Frame is a plain pointer into it and stays usable as long as Graphic lives.
    TVarTexts() { Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>()); }

    // The frame gets a wrapper around the caller's borehole and does not take the borehole over,
    // so the borehole has to outlive this struct. The tests declare it before their TVarTexts,
    // which makes it the later one to be destroyed. ObjectCount is set by hand to match the one
    // object.
    void ShowObject(TWClass_BorlexObject& object)
    {
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(&object, false, QString());
        loaded->SetHoldBorlexObjectInstance(false);
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
    }
    // CalcDrawDC comes last because it works with the text, font size and place set before it;
    // once it has run, the tests read OutPutText and OutScreenOnly directly. With TWClass_DrawText
    // as T the same steps build a plain text for comparison. Elements that share a PDF get y
    // values at least 100 apart, so at 50 high they do not overlap.
    template <class T = TWClass_DrawVarText> T* Add(const QString& text, int32_t y = 100)
    {
        auto* element = Frame->Add(TW_Borlex::CreateRoot<T>());
        element->TextParams()->SetText(text);
        element->Font()->SetFontSize(12);
        element->SetElementPosition(100, y, 300, 50);
        element->CalcDrawDC();
        return element;
    }

    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
};

// A borehole whose master data hold a long name and an empty quality.
struct TBorehole
{
    TBorehole(const QString& longName = u"Borehole B1"_s)
    {
        Object.Check();
        Object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true);
    }
    // Writes the state and the first eight values of each record in each table into one string.
    // Equal strings before and after an action show that producing a text neither changed these
    // values nor marked a record as changed.
    QString Snapshot() const
    {
        QString text;
        const TWClass_Tables* tables = Object->DataTables();
        for (qsizetype t = 0; t < tables->Count(); ++t) {
            const TWClass_Table* table = tables->Table(t);
            for (int32_t r = 0; r < table->RecordCount(); ++r) {
                text += table->Descriptor() + QString::number(table->GetRecord(r)->RecordState()) + u':';
                for (qsizetype i = 0; i < 8; ++i)
                    text += table->GetRecord(r)->GetValue(i) + u'|';
                text += u'\n';
            }
        }
        return text;
    }
    TLayerObject Object;
};

// The texts of a PDF of the elements, without white space.
QString PdfWords(const std::vector<TWClass_DrawText*>& elements, QString* rawText = nullptr)
{
    // The folder and the PDF in it are deleted when this function returns, so everything needed
    // from the file is read into strings before that.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"var-texts.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(1000, 600);
    job.BeginDoc();
    const TWO_System world =
        PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), 1000, 600, {});
    {
        // The inner block destroys the device context before EndDoc closes the document it draws
        // into.
        TWO_DeviceContext dc(job.Canvas());
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        // Set after InitDrawOptions, which fills the whole structure. With the printer as
        // destination, elements flagged OutScreenOnly are expected to leave nothing in the file.
        options.OutDest = WLDT_Printer;
        for (TWClass_DrawText* element : elements)
            element->DrawToDevice(&dc, nullptr, world, options);
    }
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    // The "-" makes pdftotext write to standard output, where the run collects it; "-raw" keeps
    // the order of the content stream.
    const TOutsideToolRun text = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, file, u"-"_s});
    EXPECT_TRUE(OutsideToolSucceeded(text));
    if (rawText)
        *rawText = text.Output;
    QString words = text.Output;
    // Text extraction may add or move blanks and line breaks. Callers therefore search for the
    // joined form, "BoreholeB1" for "Borehole B1".
    words.remove(QRegularExpression(u"\\s"_s));
    return words;
}

TEST(VarTextElement, WithoutObjectALonePlaceholderShowsOnTheScreenOnly)
{
    TVarTexts texts;
    TWClass_DrawVarText* placeholder = texts.Add(u"$NAME$"_s);
    EXPECT_EQ(placeholder->OutPutText, u"$NAME$"_s);
    EXPECT_TRUE(placeholder->OutScreenOnly);
    TWClass_DrawVarText* blanks = texts.Add(u"   "_s, 200);
    EXPECT_EQ(blanks->OutPutText, u"?"_s);
    EXPECT_TRUE(blanks->OutScreenOnly);
    // A text around a placeholder is a text of the document.
    TWClass_DrawVarText* sentence = texts.Add(u"Name: $NAME$"_s, 300);
    EXPECT_EQ(sentence->OutPutText, u"Name: $NAME$"_s);
    EXPECT_FALSE(sentence->OutScreenOnly);
    // Starting and ending with a dollar sign is not enough to be a lone placeholder: two of them
    // with a blank between count as document text and would be printed.
    TWClass_DrawVarText* two = texts.Add(u"$A$ $B$"_s, 400);
    EXPECT_FALSE(two->OutScreenOnly);

    // This element is the control: finding "Printed" proves that the PDF holds text at all, so the
    // missing "NAME" and "?" are not merely the result of an empty page.
    TWClass_DrawVarText* printed = texts.Add(u"Printed"_s, 500);
    const QString words = PdfWords({placeholder, blanks, printed});
    EXPECT_TRUE(words.contains(u"Printed"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"NAME"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u'?')) << words.toStdString();
}

TEST(VarTextElement, WithAnObjectTheValuesArePrintedWherePlainTextsPrintTheMacro)
{
    TBorehole borehole;
    TVarTexts texts;
    texts.ShowObject(*borehole.Object);
    TWClass_DrawVarText* name = texts.Add(u"$LONGNAME$"_s);
    EXPECT_EQ(name->OutPutText, u"Borehole B1"_s);
    EXPECT_FALSE(name->OutScreenOnly);
    // Nothing has touched the link, so these are its defaults: the first object of the frame and a
    // query name without a blank after the arrow.
    EXPECT_EQ(name->GetGraphicObjectLink()->MFrameObjIndex(), 1);
    EXPECT_EQ(name->GetGraphicObjectLink()->QueryName(), u"->UTQREP"_s);
    auto* plain = texts.Add<TWClass_DrawText>(u"Plain $LONGNAME$"_s, 200);
    EXPECT_EQ(plain->OutPutText, u"Plain $LONGNAME$"_s);
    // A value of blanks shows "?" on the screen only.
    TWClass_DrawVarText* empty = texts.Add(u"$QUALITAET$ "_s, 300);
    EXPECT_EQ(empty->OutPutText, u"?"_s);
    EXPECT_TRUE(empty->OutScreenOnly);

    const QString words = PdfWords({name, plain, empty});
    EXPECT_TRUE(words.contains(u"BoreholeB1"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Plain$LONGNAME$"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u'?')) << words.toStdString();
}

TEST(VarTextElement, TheFirstRecordOfTheSourceQueryFillsTheTextAndAFailingQueryLeavesIt)
{
    // Declared before the database, so the folder is removed only after the database object opened
    // with its path is gone.
    QTemporaryDir folder;
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteVarTexts"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, folder.path(), whyNot))
        << whyNot.toStdString();
    physical.TABLES_UniquePrepareDatabase();

    TBorehole borehole;
    const QString before = borehole.Snapshot();
    TVarTexts texts;
    texts.ShowObject(*borehole.Object);
    texts.Frame->Database = database.get();
    texts.Frame->ProjectDatabase = &physical;
    texts.Frame->ObjectINVID = u"P000010002TES000"_s;
    // The query and the database stay owned by this test; the frame receives plain pointers to
    // them. The SQL reads no table, so it yields one record on an empty database, and the alias
    // WELLNAME is the name that the macro looks up.
    auto query = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    query->SetQueryType(wqsqt_UserSQL);
    query->UserSQL()->SetSQL(u"SELECT 'Deep well' AS WELLNAME"_s);
    texts.Frame->SourceQueryName = u"-> Wells"_s;
    texts.Frame->SourceQuery = query.get();

    // Add already produces the text once with the default query name. The link is then pointed at
    // "-> Wells", the same string as the frame's SourceQueryName, and a second calculation is
    // needed to fill the text from that query.
    const auto produce = [&texts](const QString& text) {
        auto* element = texts.Add(text);
        element->GetGraphicObjectLink()->SetQueryName(u"-> Wells"_s);
        element->CalcDrawDC();
        return element->OutPutText;
    };
    EXPECT_EQ(produce(u"$LONGNAME$: $WELLNAME$"_s), u"Borehole B1: Deep well"_s);
    EXPECT_TRUE(texts.Graphic->Exceptions.isEmpty()) << texts.Graphic->Exceptions.join(u'\n').toStdString();

    // A query that cannot run: the general data are filled, the rest stays, the error is recorded.
    auto broken = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    broken->SetQueryType(wqsqt_UserSQL);
    broken->UserSQL()->SetSQL(u"SELECT WELLNAME FROM NO_SUCH_TABLE"_s);
    texts.Frame->SourceQuery = broken.get();
    EXPECT_EQ(produce(u"$LONGNAME$: $WELLNAME$"_s), u"Borehole B1: $WELLNAME$"_s);
    // The list was checked to be empty after the working query, so an entry found here comes from
    // the broken one.
    EXPECT_FALSE(texts.Graphic->Exceptions.isEmpty());
    EXPECT_EQ(borehole.Snapshot(), before);
}

TEST(VarTextElement, ADrawnTextIsKeptUnlessItShowsAValueOfThePage)
{
    TBorehole borehole;
    TVarTexts texts;
    texts.ShowObject(*borehole.Object);
    // The end of the output is not under test, so the checks compare its beginning. After the
    // first production GetOutPutText(true) returns the stored text, even though the object's name
    // has become "Borehole B2".
    TWClass_DrawVarText* kept = texts.Add(u"$LONGNAME$ %SHEET"_s);
    ASSERT_TRUE(kept->OutPutText.startsWith(u"Borehole B1"_s)) << kept->OutPutText.toStdString();
    borehole.Object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole B2"_s, true);
    kept->GetOutPutText(true);
    EXPECT_TRUE(kept->OutPutText.startsWith(u"Borehole B1"_s)) << kept->OutPutText.toStdString();

    // "%SHEET" names a variable of a page kind (7): the text is produced anew for every drawing.
    TWClass_ObjectTypeVars* vars =
        borehole.Object->ObjectTypeDefinitions()->FindObjectTypeVars(u"BOREHOLE"_s);
    ASSERT_NE(vars, nullptr);
    auto* sheet = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
    // The lower-case descriptor matches "%SHEET" in the text, so the comparison ignores case. With
    // the value 7 the stored text is dropped and "Borehole B2" appears; with 9 storing applies
    // again, and the later change to "Borehole B3" stays unseen.
    sheet->SetDescriptor(u"sheet"_s);
    sheet->SetVarType(3);
    sheet->SetVarValue(u"7"_s);
    kept->GetOutPutText(true);
    EXPECT_TRUE(kept->OutPutText.startsWith(u"Borehole B2"_s)) << kept->OutPutText.toStdString();
    // A variable of another kind does not.
    sheet->SetVarValue(u"9"_s);
    borehole.Object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole B3"_s, true);
    kept->GetOutPutText(true);
    EXPECT_TRUE(kept->OutPutText.startsWith(u"Borehole B2"_s)) << kept->OutPutText.toStdString();
}

TEST(VarTextElement, BackslashesBreakLinesAndCharacter16IsABackslash)
{
    TVarTexts texts;
    TWClass_DrawVarText* one = texts.Add(u"A"_s);
    TWClass_DrawVarText* two = texts.Add(u"A\\B"_s, 200);
    EXPECT_EQ(two->OutPutText, u"A\rB"_s);
    // The height grows with the number of lines, with 2 units left for rounding. If one line were
    // 50 high, two lines would have to reach at least 98.
    EXPECT_GE(two->Basic()->YWide(), 2 * one->Basic()->YWide() - 2);
    // Character 17 becomes a backslash as well, which gives the one at the end. Neither character
    // breaks the line.
    TWClass_DrawVarText* kept = texts.Add(u"C:"_s + QChar(16) + u"data"_s + QChar(17), 300);
    EXPECT_EQ(kept->OutPutText, u"C:\\data\\"_s);

    // A backslash carried as character 16 through an object's value survives the expansion.
    TBorehole borehole(u"Path "_s + QChar(16) + u"B1"_s);
    TVarTexts withObject;
    withObject.ShowObject(*borehole.Object);
    // The order of the replacements matters. If character 16 became a backslash before the line
    // breaks are made, the result would be "Path " and "B1" on two lines.
    TWClass_DrawVarText* value = withObject.Add(u"$LONGNAME$"_s);
    EXPECT_EQ(value->OutPutText, u"Path \\B1"_s);
}

TEST(VarTextElement, ThePrintPageMacroCarriesItsStartNumber)
{
    // With false as the last argument the page is written into the macro: "@5" is inserted where
    // no number stands, and an existing number is replaced. Both macro names are found in any case
    // and keep their spelling. In the third row only the first macro gets the number 3.
    const struct
    {
        QString Text;
        int32_t Set;
        QString Written;
    } writes[] = {
        {u"Page $%PRNPAGE$"_s, 5, u"Page $%PRNPAGE@5$"_s},
        {u"Page $%PRNPAGE@5$"_s, 7, u"Page $%PRNPAGE@7$"_s},
        {u"$%prnblatt@12$ of $%PRNPAGE$"_s, 3, u"$%prnblatt@3$ of $%PRNPAGE$"_s},
    };
    for (const auto& w : writes) {
        QString text = w.Text;
        int32_t page = w.Set;
        EXPECT_TRUE(TWClass_DrawVarText::GetSetPrnActPage(text, page, false));
        EXPECT_EQ(text, w.Written);
    }
    // With true the number is read and the text stays as it is. Blanks after "@" are skipped, and
    // a missing or unreadable number counts as 1. The start value -5 shows that page is set in
    // each case.
    const struct
    {
        QString Text;
        int32_t Read;
    } reads[] = {
        {u"$%PRNPAGE@7$"_s, 7}, {u"$%PRNPAGE@x$"_s, 1}, {u"$%PRNPAGE$"_s, 1}, {u"x $%PrnPage@ 12$"_s, 12}};
    for (const auto& r : reads) {
        QString text = r.Text;
        int32_t page = -5;
        EXPECT_TRUE(TWClass_DrawVarText::GetSetPrnActPage(text, page, true));
        EXPECT_EQ(page, r.Read) << r.Text.toStdString();
        EXPECT_EQ(text, r.Text);
    }
    // "$%PRNPAGE" lacks the closing dollar sign and is therefore no macro. The false result comes
    // with an unchanged text.
    for (const QString& without : {u"Page"_s, u"$%PRNPAGE"_s, QString()}) {
        QString text = without;
        int32_t page = 3;
        EXPECT_FALSE(TWClass_DrawVarText::GetSetPrnActPage(text, page, false));
        EXPECT_EQ(text, without);
    }

    TVarTexts texts;
    TWClass_DrawVarText* element = texts.Add(u"Sheet $%PRNPAGE$"_s);
    int32_t page = 5;
    ASSERT_TRUE(element->GetSetPrnActPage(page, false));
    EXPECT_EQ(element->TextParams()->Text(), u"Sheet $%PRNPAGE@5$"_s);
    // Cleared first, so the 5 can come only from the number stored in the element's text.
    page = 0;
    ASSERT_TRUE(element->GetSetPrnActPage(page, true));
    EXPECT_EQ(page, 5);
}

TEST(VarTextElement, RenamingAFrameQueryFollowsOnlyFrameQueryNames)
{
    // A frame query name has a blank after the arrow; without it the name is neither renamed nor
    // listed. The whole name is compared, so "-> Q10" does not follow "Q1", yet it is listed as a
    // frame query. The list receives the name as it stands after renaming.
    const struct
    {
        QString Before;
        QString After;
        QStringList Listed;
    } cases[] = {
        {u"-> Q1"_s, u"-> Q2"_s, {u"-> Q2"_s}},
        {u"->Q1"_s, u"->Q1"_s, {}},
        {u"-> Q10"_s, u"-> Q10"_s, {u"-> Q10"_s}},
        {u"->UTQREP"_s, u"->UTQREP"_s, {}},
    };
    for (const auto& c : cases) {
        auto text = TW_Borlex::CreateRoot<TWClass_DrawVarText>();
        text->GetGraphicObjectLink()->SetQueryName(c.Before);
        QStringList list;
        text->DATA_HandleFrameQueryNames(u"Q1"_s, u"Q2"_s, list);
        EXPECT_EQ(text->GetGraphicObjectLink()->QueryName(), c.After) << c.Before.toStdString();
        EXPECT_EQ(list, c.Listed) << c.Before.toStdString();
    }
}

TEST(VarTextElement, AHundredThousandDollarsNeitherHangNorChangeTheObject)
{
    TBorehole borehole;
    const QString before = borehole.Snapshot();
    TVarTexts texts;
    texts.ShowObject(*borehole.Object);
    // The dollars form 50,000 empty pairs. With an object the exact output is left open and only
    // its bounds are checked, not empty and no longer than the input; without an object the text
    // must come back unchanged.
    const QString dollars(100000, u'$');
    TWClass_DrawVarText* element = texts.Add(dollars);
    EXPECT_FALSE(element->OutPutText.isEmpty());
    EXPECT_LE(element->OutPutText.size(), dollars.size());
    element->GetOutPutText(true);
    EXPECT_EQ(borehole.Snapshot(), before);
    TVarTexts without;
    TWClass_DrawVarText* alone = without.Add(dollars);
    EXPECT_EQ(alone->OutPutText, dollars);
    EXPECT_FALSE(alone->OutScreenOnly);
}

TEST(VarTextElement, NamesWidthAndStorage)
{
    TVarTexts texts;
    TWClass_DrawVarText* element = texts.Add(u"$LONGNAME$"_s);
    EXPECT_EQ(element->GetUserClassName(), u"Variable text"_s);
    EXPECT_EQ(element->ClassImageIndex(), 50);
    int32_t wide = 0;
    int32_t top = 1;
    int32_t bottom = 1;
    // A width of -1 asks for the element's own width, the 300 set by Add; a given width such as
    // 120 is taken over as it is.
    element->GetMinElWide(-1, wide, top, bottom);
    EXPECT_EQ(wide, 300);
    EXPECT_EQ(top, 0);
    element->GetMinElWide(120, wide, top, bottom);
    EXPECT_EQ(wide, 120);
    // These values differ from the defaults 1 and "->UTQREP", so finding them in the copy proves
    // that they went through the stream.
    element->GetGraphicObjectLink()->SetMFrameObjIndex(3);
    element->GetGraphicObjectLink()->SetQueryName(u"-> Wells"_s);
    element->TextParams()->SetIgnoreUnknownFields(true);
    // Creating the copy by its class number also checks that 209 is registered for this class. The
    // cast returns null for any other type, and the assertion then stops the test before the copy
    // is used.
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(209);
    auto* copy = dynamic_cast<TWClass_DrawVarText*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    copy->LoadFromBytes(element->SaveToBytes());
    EXPECT_EQ(copy->GetGraphicObjectLink()->MFrameObjIndex(), 3);
    EXPECT_EQ(copy->GetGraphicObjectLink()->QueryName(), u"-> Wells"_s);
    EXPECT_EQ(copy->TextParams()->Text(), u"$LONGNAME$"_s);
    EXPECT_TRUE(copy->TextParams()->IgnoreUnknownFields());
    EXPECT_EQ(copy->Basic()->Ident(), WLOT_DrawVarText);
    QStringList items;
    copy->TabList_AddListItems(copy->GetGraphicObjectLink(), TWClass_GraphicObjectLink::PropQueryName, items);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front(), u"Object manager query [->UTQREP]"_s);
}

} // namespace VarTextElementTestDetail
