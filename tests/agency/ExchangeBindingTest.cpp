// Binding the exchange windows to a node asks the open commands to release the tree first: while
// the tree may not change, the node is refused.
#include "AgencyExchangeFixture.h"

#include "agency/ui/IAgencyProjectNodes.h"
#include "agency/ui/TMeth_JOPH_UpdateArchive.h"
#include "agency/ui/TMeth_KWEP_MoveToArchive.h"
#include "commands/TW_OpenMethods.h"

namespace ExchangeBindingTest {

using namespace AgencyExchangeFixture;

using ExchangeBinding = TAgencyExchangeTest;

// The tree as the shell gives it for an object-query node of the working database.
class TQueryNodeOfWork : public IAgencyProjectNodes
{
public:
    TWClass_Database* Work = nullptr;
    TWClass_Database* Archive = nullptr;

    TAgencyExchangeNode ExchangeNode(TWOM_Elementar* /*node*/) override
    {
        TAgencyExchangeNode node;
        node.Source = Work;
        node.HasQueryNode = true;
        node.DestinationNames = {u"Archiv"_s};
        node.Objects = [] { return std::vector<TAgencyExchangeObject>(); };
        node.OpenDestination = [this](const QString&) { return Archive; };
        return node;
    }
};

TEST_P(ExchangeBinding, TheNodeIsRefusedWhileTheTreeMayNotChange)
{
    AGENCY_OPEN_BOTH({u"TK5917"_s}, {u"TK5917"_s});
    TQueryNodeOfWork tree;
    tree.Work = FWork;
    tree.Archive = FArchive;
    IAgencyProjectNodes* replaced = IAgencyProjectNodes::Install(&tree);
    TMeth_KWEP_MoveToArchive move;
    TMeth_JOPH_UpdateArchive versions;
    for (TBorlexMethodForm* form : std::initializer_list<TBorlexMethodForm*>{&move, &versions}) {
        SCOPED_TRACE(form->metaObject()->className());
        // The main window is in the middle of a node change: the open commands cannot release it.
        BorlexMethods().WOMInNodeChange = true;
        EXPECT_FALSE(form->AcceptWOMClass());
        BorlexMethods().WOMInNodeChange = false;
        EXPECT_TRUE(form->AcceptWOMClass());
    }
    IAgencyProjectNodes::Install(replaced);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ExchangeBinding);

} // namespace ExchangeBindingTest
