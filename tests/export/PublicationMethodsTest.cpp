#include "FakePublicationNode.h"

#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublicationMethodsTest {

using TFakeNode = TFakePublicationNode;

// The object-query node of a database with SEP, ground-description and layer-query types.
TFakeNode ObjectQueryNode()
{
    // NodeKind keeps the fake's default, so this helper decides only the yes-or-no answers, eight
    // of them.
    TFakeNode node;
    node.SendData = node.SEP = node.SHP = node.XML = node.AGS = node.Unzip = node.GMS = node.Ground = true;
    return node;
}

// Takes a plain list of methods so that the result of VisibleMethods() can be compared in the same
// way as a whole method list.
QStringList Captions(const QList<TWClass_PublicationMethod*>& methods)
{
    QStringList captions;
    for (const TWClass_PublicationMethod* method : methods)
        captions.append(method->WOMName());
    return captions;
}

QStringList Captions(const TWClass_PublicationMethods& list)
{
    QList<TWClass_PublicationMethod*> methods;
    for (qsizetype i = 0; i < list.Count(); ++i)
        methods.append(list.Method(i));
    return Captions(methods);
}

// Looks the expected texts up by number, so the comparisons do not depend on the wording of the
// resources.
QStringList Texts(std::initializer_list<uint16_t> numbers)
{
    QStringList texts;
    for (uint16_t number : numbers)
        texts.append(LocalizedString(number));
    return texts;
}

TEST(PublicationMethods, AnObjectQueryNodeListsItsMethodsInTheOrderOfTheQuestions)
{
    TFakeNode node = ObjectQueryNode();
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(nullptr, node);
    // The eight answers of the node give eight methods. MethodImages runs parallel to them: the
    // third caption, 5754, belongs to the third image, 80.
    EXPECT_EQ(Captions(*list), Texts({5359, 2374, 5754, 5703, 5416, 2796, 4294, 8381}));
    EXPECT_EQ(list->MethodImages, (QList<int32_t>{56, 17, 80, 102, 42, 152, 152, 152}));
    ASSERT_NE(list->FindMethod(1243), nullptr);
    EXPECT_EQ(list->FindMethod(1243)->MethodHint(), LocalizedString(5755));
    EXPECT_EQ(list->FindMethod(1273)->MethodHint(), LocalizedString(5418));
    // Every method knows its node and the list's frame asks to choose one.
    for (qsizetype i = 0; i < list->Count(); ++i)
        EXPECT_EQ(list->Method(i)->WOMClass, &node);
    EXPECT_EQ(list->ListHint(), LocalizedString(2278));

    // A second set-up starts afresh.
    node.SendData = false;
    // Were the old entries kept, the count would be 8 + 7 = 15. The images have to be cleared
    // along with the methods, or the two lists would no longer match by index.
    list->SetupMethods(nullptr, node);
    EXPECT_EQ(list->Count(), 7);
    EXPECT_EQ(list->MethodImages.size(), 7);
}

TEST(PublicationMethods, TheShapeFileMethodFollowsTheNodeKind)
{
    // Hint and Image count only where Offered is true; the zeros of the other cases are never
    // compared.
    struct TCase
    {
        IBorlexPublicationNode::TKind Kind;
        bool Offered;
        uint16_t Hint;
        int32_t Image;
    };
    using TKind = IBorlexPublicationNode::TKind;
    const TCase cases[] = {
        {TKind::ObjectQuery, true, 5755, 80},     {TKind::MesQuery, true, 5755, 80},
        {TKind::Documents, true, 8457, 103},      {TKind::DocumentElement, true, 8457, 103},
        {TKind::Object, false, 0, 0},             {TKind::Database, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        TFakeNode node;
        node.NodeKind = c.Kind;
        // SHP is true in every case, so a difference in the result can come only from the node
        // kind.
        node.SHP = true;
        auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
        list->SetupMethods(nullptr, node);
        ASSERT_EQ(list->Count(), c.Offered ? 1 : 0);
        if (!c.Offered)
            continue;
        EXPECT_EQ(list->Method(0)->WOMName(), LocalizedString(5754));
        EXPECT_EQ(list->Method(0)->MethodHint(), LocalizedString(c.Hint));
        EXPECT_EQ(list->MethodImages, QList<int32_t>{c.Image});
    }
}

TEST(PublicationMethods, ANodeThatOffersNothingGivesAnEmptyList)
{
    TFakeNode node;
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(nullptr, node);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->MethodImages.isEmpty());
    EXPECT_TRUE(list->VisibleMethods().isEmpty());
    // An empty list has a hint of its own, 2458 instead of the 2278 of a filled one.
    EXPECT_EQ(list->ListHint(), LocalizedString(2458));
}

TEST(PublicationMethods, RightsAndTheQueryConfigurationHideOnlyMethodsWithARightId)
{
    TFakeNode node = ObjectQueryNode();
    node.Mes = node.Report = node.KAB = true;
    // Every user-right id of the table hidden both ways, and the unused -1 too.
    for (int32_t vuid : {33, 26, 65, 64, 66, 54, 43, 67, -1}) {
        node.HiddenByRights.insert(vuid);
        node.HiddenByQuery.insert(vuid);
    }
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(nullptr, node);
    // The eight methods of the helper and the three switched on above. SetupMethods lists them
    // all, hidden or not; hiding takes effect in VisibleMethods().
    EXPECT_EQ(list->Count(), 11);
    // AGS, unpacking and ground descriptions have -1: never hidden.
    EXPECT_EQ(Captions(list->VisibleMethods()), Texts({5416, 2796, 4294}));

    // One id hidden by the rights only, another by the query only.
    node.HiddenByRights = {65};
    // The list is not set up again, so VisibleMethods() has to ask the node on each call. One id
    // in each set takes away one method each, which leaves 11 - 2 = 9.
    node.HiddenByQuery = {43};
    const QStringList visible = Captions(list->VisibleMethods());
    EXPECT_FALSE(visible.contains(LocalizedString(2374)));
    EXPECT_FALSE(visible.contains(LocalizedString(5703)));
    EXPECT_EQ(visible.size(), 9);
}

TEST(PublicationMethods, TheReportMethodIsBuiltAndAStandInRaisesItsTextAndTheRunSkipsTheAfterEvent)
{
    TFakeNode node;
    node.Report = true;
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(nullptr, node);
    auto* report = dynamic_cast<TWClass_PublicationMethodCreateDatabaseReport*>(list->FindMethod(1271));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->MethodVUID(), 54);
    EXPECT_EQ(report->GetExecuteCaption(), LocalizedString(3526));
    EXPECT_FALSE(report->GetExecuteEnabled()) << "no template and no target yet";

    // A listed method whose class is not built stands in for it.
    auto standIn = TW_Borlex::CreateRoot<TWClass_PublicationMethod>();
    standIn->SetStandIn(1271, 54);
    TWClass_PublicationMethod* method = standIn.get();
    EXPECT_EQ(method->MethodVUID(), 54);
    EXPECT_FALSE(method->GetExecuteEnabled()) << "a method not built yet offers its run";
    EXPECT_FALSE(method->CloseMethodAfterExecute());
    bool after = false;
    method->OnAfterExecute = [&](TWClass_PublicationMethod&) { after = true; };
    // The error is caught by hand because its text is compared too; EXPECT_THROW would check only
    // the type.
    try {
        method->Run();
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), LocalizedString(10250));
    }
    EXPECT_FALSE(after);

    // A before-run handler that refuses stops the run before Execute.
    method->OnBeforeExecute = [](TWClass_PublicationMethod& sender, bool& canExecute) {
        sender.Cancel = true;
        canExecute = false;
    };
    // Execute would raise the error seen above, so a run without an exception shows that it was
    // not reached. Cancel keeps the value the handler gave it.
    EXPECT_NO_THROW(method->Run());
    EXPECT_TRUE(method->Cancel);
    EXPECT_FALSE(after);
}

TEST(PublicationMethods, TheAutomationParametersComeFromTheOwningList)
{
    TFakeNode node;
    node.XML = true;
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(nullptr, node);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_FALSE(list->Method(0)->InCOMMode());
    // Set after SetupMethods and still seen by the method, which therefore reads the text from its
    // list when asked. A text that is not empty is what turns the automation mode on.
    list->COMParams = u"[Params]\nMethod=FeatureCollection"_s;
    EXPECT_TRUE(list->Method(0)->InCOMMode());
    EXPECT_EQ(list->Method(0)->COMParams(), list->COMParams);
    // Without an owning list there are no parameters, and without SetStandIn the right id is -1.
    auto alone = TW_Borlex::CreateRoot<TWClass_PublicationMethod>();
    EXPECT_TRUE(alone->COMParams().isEmpty());
    EXPECT_EQ(alone->MethodVUID(), -1);
}

} // namespace PublicationMethodsTest
