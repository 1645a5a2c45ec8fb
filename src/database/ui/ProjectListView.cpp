#include "database/ui/ProjectListView.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "gui/TBorlexListView.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QObject>

#include <memory>

using namespace Qt::StringLiterals;

namespace ProjectListViewDetail {

// Keeps the list a view's items show for as long as the view lives.
class TProjectListHolder : public QObject
{
public:
    TProjectListHolder(QObject* parent, std::unique_ptr<TWClass_ProjectList> list)
        : QObject(parent), FList(std::move(list))
    {
        setObjectName(u"ProjectListHolder"_s);
    }

private:
    std::unique_ptr<TWClass_ProjectList> FList;
};

constexpr uint8_t ProjectIDIdent = 1;

} // namespace ProjectListViewDetail

void PROJMAN_FillProjectListView(TWClass_Database& database, TWE_ComCtrlListViewHandler& handler)
{
    using namespace ProjectListViewDetail;
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        throw EBorlexError::CreateResFmt(2729, {database.DatabaseName()});
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    physical->PRJMAN_ReadProjectList(*list, true, true);
    TBorlexListView* view = handler.ListView();
    // The items of an earlier fill point into its list: they go before the list does.
    TProjectListHolder* previous =
        view->findChild<TProjectListHolder*>(u"ProjectListHolder"_s, Qt::FindDirectChildrenOnly);
    list->ListViewUI_BuildDesc(&handler, ProjectIDIdent, QString());
    new TProjectListHolder(view, std::move(list));
    delete previous;
}
