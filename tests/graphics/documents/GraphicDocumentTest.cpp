/*
 * Checks the state a graphic document keeps in memory: its kind and names, its option words,
 * session ids, calculation states, page measures and repaint area. Nearly every test makes its own
 * document with CreateRoot and reads back what the setters did, so the tests do not depend on
 * their order. Session ids are the exception, being drawn from a counter that concurrent threads
 * share, and they are tested both on a counter of the test's own and across threads.
 */
#include "BorlexTestSupport.h"
#include "GraphicDocumentFixtures.h"
#include "TestWaits.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(GraphicDocument, ANewDocumentIsANewGraphicNamedByItsKind)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_TRUE(graphic->IsNewGraph);
    EXPECT_FALSE(graphic->IsLayout());
    EXPECT_NE(graphic->SessionID(), 0);
    EXPECT_EQ(graphic->GetUserClassName(), u"Graphic"_s);
    EXPECT_EQ(graphic->GetDocumentType(), u"WGF"_s);
    EXPECT_EQ(graphic->GetShortFileName(), u"untitled"_s);
    EXPECT_EQ(graphic->Page()->PageInformation.PageCount, 1);
    graphic->SetIsLayout(true);
    EXPECT_EQ(graphic->GetUserClassName(), u"Layout"_s);
    EXPECT_EQ(graphic->ClassImageIndex(), 145);
    // A description takes precedence over the word for the kind, so the kind has to be checked
    // before one is set.
    graphic->SetDescription(u"Log A"_s);
    EXPECT_EQ(graphic->GetUserClassName(), u"Log A"_s);
}

TEST(GraphicDocument, EveryOptionChangeWritesBothOptionWords)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetIsSampleDescriptionLayout(true);
    // The two options together give 0b1001, and the second word must follow each setter at once.
    EXPECT_EQ(graphic->GraphicOptions(), 0b1001u);
    EXPECT_EQ(graphic->ReferenzGraphicOptions(), graphic->GraphicOptions());
    graphic->SetIsQuickLayout(true);
    EXPECT_FALSE(graphic->CanEdit());
    EXPECT_NO_THROW(graphic->CheckReferenzGraphicOptions());
    graphic->SetIsQuickLayout(false);
    EXPECT_TRUE(graphic->CanEdit());
    // A quick layout is never stored as one.
    graphic->SetIsQuickLayout(true);
    // The copy drops the quick-layout option but keeps the sample-description one, so it is not a
    // plain copy of the option word.
    auto copy = graphic->GetCopyOfGraphic(true, false);
    EXPECT_FALSE(copy->IsQuickLayout());
    EXPECT_TRUE(copy->IsSampleDescriptionLayout());
}

TEST(GraphicDocument, AParentLayoutCollectionMakesALayout)
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(201);
    auto* graphic =
        static_cast<TWClass_Graphic*>(collection->AddClassToCollection(TWClass_Graphic::StaticClass()));
    // The document's own bit stays clear and the answer comes from the parent collection. Code
    // that needs the kind must therefore ask IsLayout and not read the bit.
    EXPECT_FALSE(graphic->GetItemOption(TWClass_Graphic::PropGraphicOptions, TWClass_Graphic::BitIsLayout));
    EXPECT_TRUE(graphic->IsLayout());
    EXPECT_EQ(graphic->GetDocumentType(), u"WLO"_s);
}

TEST(GraphicDocument, SessionIdsRunFrom1To65535AndSkip0)
{
    // Starting at 65534 reaches the wrap in two steps: 65535 is handed out, the next 16-bit value
    // would be 0 and is skipped, so 1 follows.
    std::atomic<uint16_t> counter{65534};
    EXPECT_EQ(TWClass_Graphic::NextSessionID(counter), 65535);
    EXPECT_EQ(TWClass_Graphic::NextSessionID(counter), 1);
    EXPECT_EQ(TWClass_Graphic::NextSessionID(counter), 2);
    std::atomic<uint16_t> fresh{0};
    EXPECT_EQ(TWClass_Graphic::NextSessionID(fresh), 1);
}

TEST(GraphicDocument, ThreadsMakingDocumentsNeverShareASessionId)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 10000;
    // Sized before any thread starts, and each thread touches only its own inner list, so no lock
    // is needed. It is declared before the threads and so outlives them.
    std::vector<std::vector<uint16_t>> ids(Threads);
    std::vector<TBoundedThread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The index is captured by value because the loop goes on changing t while the thread
        // runs.
        threads.emplace_back("the documents of thread " + std::to_string(t), [&ids, t] {
            ids[t].reserve(PerThread);
            for (int i = 0; i < PerThread; ++i)
                ids[t].push_back(TW_Borlex::CreateRoot<TWClass_Graphic>()->SessionID());
        });
    }
    // 40,000 documents take minutes on a loaded machine under the sanitizers: a wider bound.
    for (TBoundedThread& thread : threads)
        thread.Join(4 * DefaultTestWaitMs);
    // Filled only after all joins. An id given out twice collapses into one entry, so the set
    // would end up smaller than 40,000.
    std::set<uint16_t> all;
    for (const auto& list : ids) {
        for (uint16_t id : list) {
            EXPECT_NE(id, 0);
            all.insert(id);
        }
    }
    // 40,000 documents lie within one round of the counter.
    EXPECT_EQ(all.size(), size_t(Threads * PerThread));
}

TEST(GraphicDocument, TheDIN4022PlaceholderAndTheVersionNames)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    struct TCase
    {
        QString Description;
        bool Placeholder;
        QString Table;
    };
    // The match ignores case. A blank before the colon makes the text no placeholder, yet the
    // table name behind the colon is still returned.
    const TCase cases[] = {
        {u"SYSTEM PRINT din4022:BHLAYER"_s, true, u"BHLAYER"_s},
        {u"system print DIN4022"_s, true, QString()},
        {u"system print DIN4022 :BHLAYER"_s, false, u"BHLAYER"_s},
        {u"Log"_s, false, QString()},
    };
    for (const TCase& c : cases) {
        graphic->SetDescription(c.Description);
        // Starts with a text no case expects, which shows that the call overwrites the argument
        // even when it finds no table.
        QString table = u"previous"_s;
        EXPECT_EQ(graphic->INFO_IsDIN4022PlaceHolder(table), c.Placeholder) << c.Description.toStdString();
        EXPECT_EQ(table, c.Table) << c.Description.toStdString();
    }

    // The tab parts the two names. A text without a tab replaces only the first, so the second
    // keeps ASB 3 below.
    graphic->SetCOM_VersionName(u"SV 2\tASB 3"_s);
    EXPECT_EQ(graphic->COMSVVersionName(), u"SV 2"_s);
    EXPECT_EQ(graphic->COMASBVersionName(), u"ASB 3"_s);
    graphic->SetCOM_VersionName(u"SV 4"_s);
    EXPECT_EQ(graphic->COMSVVersionName(), u"SV 4"_s);
    EXPECT_EQ(graphic->COMASBVersionName(), u"ASB 3"_s);
}

TEST(GraphicDocument, ThePrintFileNameAndTheImageSizeOfThePage)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetDescription(u"Log: A/B"_s);
    // The colon and the slash each become an underscore, while the blank stays.
    EXPECT_EQ(graphic->GetPrintFileName(), u"Log_ A_B"_s);
    // An A4 page: 2100 by 2970 tenths of a millimetre.
    EXPECT_EQ(graphic->GetMaxExtend(), 2970);
    int32_t width = 0, height = 0, pixelsPerMetre = 0;
    // The longer side gets the 1000 pixels asked for. The width is 2100 * 1000 / 2970 = 707, and
    // 1000 pixels over 0.297 m are 3367 per metre.
    graphic->GetMaxExtendSize(1000, width, height, pixelsPerMetre);
    EXPECT_EQ(height, 1000);
    EXPECT_EQ(width, 707);
    EXPECT_EQ(pixelsPerMetre, 3367);
}

TEST(GraphicDocument, StatesBeyondTheSetReadAsAbsent)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->AddGraphicState(gsta_InFirstCalculation);
    EXPECT_TRUE(graphic->HasGraphicState(gsta_InFirstCalculation));
    EXPECT_TRUE(graphic->InPrimaryCalc());
    EXPECT_TRUE(graphic->NotHasGraphicState(gsta_InBackStepStore));
    // The cast makes a state outside the set; the query must answer false for it although another
    // state is set.
    EXPECT_FALSE(graphic->HasGraphicState(TGraphicState(9)));
    graphic->RemoveGraphicState(gsta_InFirstCalculation);
    EXPECT_FALSE(graphic->InPrimaryCalc());
}

TEST(GraphicDocument, RepaintAreasUniteAndAnEmptyAreaAddsNothing)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->AddUpdRectNew(TWRect{10, 10, 20, 20});
    graphic->AddUpdRectNew(TWRect{5, 15, 12, 30});
    graphic->AddUpdRectNew(TWRect{100, 100, 100, 100});
    // The union takes the smaller left and top and the larger right and bottom: 5, 10, 20, 30. Had
    // the empty area at 100 counted, right and bottom would be 100.
    EXPECT_EQ(graphic->W4_UpdRectNew, (TWRect{5, 10, 20, 30}));
    graphic->ClearUpdRectNew();
    EXPECT_EQ(graphic->W4_UpdRectNew, TWRect());
}

} // namespace
