#include "foundation/model/TWE_CustomListViewHandler.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

namespace TWECustomListViewHandlerDetail {

// The opening bracket of the last "[...]" pair, nested pairs matched backwards from the last "]";
// -1 without a complete pair.
qsizetype LastPairStart(const QString& line, qsizetype close)
{
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (line[i] == u']') {
            ++depth;
        } else if (line[i] == u'[') {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

// Ends the handler's update bracket also when adding an item fails.
class UpdateGuard
{
public:
    explicit UpdateGuard(TWE_CustomListViewHandler& handler) : FHandler(handler) { FHandler.BeginUpdate(); }
    ~UpdateGuard() { FHandler.EndUpdate(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    TWE_CustomListViewHandler& FHandler;
};

} // namespace TWECustomListViewHandlerDetail

TWE_CustomListViewHandler::~TWE_CustomListViewHandler() = default;

void TWE_CustomListViewHandler::AddSubItems(TWE_ListItem* /*item*/, const QString& /*text1*/,
                                            const QString& /*text2*/)
{
}

void TWE_CustomListViewHandler::AddDescItems(const TBorlexStringList& list)
{
    using namespace TWECustomListViewHandlerDetail;
    UpdateGuard guard(*this);
    for (int i = 0; i < list.Count(); ++i) {
        const QString& line = list.Strings(i);
        const qsizetype close = line.lastIndexOf(u']');
        const qsizetype open = close >= 0 ? LastPairStart(line, close) : -1;
        QString name;
        QString descriptor;
        if (open >= 0) {
            name = Ext_TrimRightBlanks(line.left(open));
            descriptor = line.mid(open + 1, close - open - 1);
        } else {
            const qsizetype tab = line.lastIndexOf(u'\t');
            name = Ext_TrimRightBlanks(tab >= 0 ? line.left(tab) : line);
        }
        AddDescItem(name, descriptor, static_cast<TW_Borlex*>(list.Objects(i)));
    }
}

void TWE_CustomListViewHandler::AsTopItem(TWE_ListItem* /*item*/) {}
