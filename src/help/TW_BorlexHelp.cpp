/*
 * Builds the tree of help topics and answers questions about it. The root's constructor reads the
 * compiled table row by row and hands each new node to its parent, which owns it; raw pointers
 * given out by the methods are borrowed and end with their node. The queries recurse through the
 * children in stored order, so results come in tree order. Insertion also sets the link to the
 * parent, on which the upward walk in HelpTopicShown depends.
 */
#include "help/TW_BorlexHelp.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

#include "BorlexHelpTopics.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWBorlexHelpDetail {

// An empty cell and one that is no number both give the fallback: a blank image cell becomes -1, a
// blank title cell 0.
int32_t Number(const QString& cell, int32_t empty)
{
    bool ok = false;
    const int32_t value = cell.toInt(&ok);
    return ok ? value : empty;
}

// A name that is not handled here counts as off, as does a missing configuration, so a topic tied
// to it stays hidden.
bool SettingOn(const QString& name)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (name.compare(u"EditUGLConfig"_s, Qt::CaseInsensitive) == 0)
        return system && system->EditUGLConfig();
    return false;
}

} // namespace TWBorlexHelpDetail

TW_BorlexHelp::~TW_BorlexHelp() = default;

TW_BorlexHelp* TW_BorlexHelp::At(qsizetype index) const
{
    if (index < 0 || index >= Count())
        throw EBorlexError::CreateStr(u"List index out of bounds (%1)"_s.arg(index));
    return FItems[static_cast<size_t>(index)].get();
}

int TW_BorlexHelp::SummaryCount() const
{
    // Starts at 1 for this topic, so a topic with two childless children gives 3.
    int count = 1;
    for (const auto& item : FItems)
        count += item->SummaryCount();
    return count;
}

TW_BorlexHelp* TW_BorlexHelp::AddBorlexHelpClass(std::unique_ptr<TW_BorlexHelp> topic)
{
    // The topic must not be null, and the link is set while the pointer is still held; after the
    // move it is empty.
    topic->ParentBorlex = this;
    FItems.push_back(std::move(topic));
    return FItems.back().get();
}

TW_BorlexHelp* TW_BorlexHelp::AtInsert(qsizetype index, std::unique_ptr<TW_BorlexHelp> topic)
{
    // Unlike in At, an index equal to Count() is valid and appends.
    if (index < 0 || index > Count())
        throw EBorlexError::CreateStr(u"List index out of bounds (%1)"_s.arg(index));
    topic->ParentBorlex = this;
    return FItems.insert(FItems.begin() + index, std::move(topic))->get();
}

void TW_BorlexHelp::FreeItem(const TW_BorlexHelp* topic)
{
    // Only direct children are compared, by address. Erasing one destroys its whole subtree; a
    // topic that is not a child changes nothing.
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(),
                                [topic](const auto& item) { return item.get() == topic; }),
                 FItems.end());
}

QString TW_BorlexHelp::HelpClassName() const
{
    return HelpClassNameID > 0 ? LocalizedString(static_cast<uint16_t>(HelpClassNameID)) : QString();
}

QString TW_BorlexHelp::ExtendedHelpClassName() const
{
    QString name = HelpClassName();
    // The second qualifier counts only together with the first; alone it is ignored.
    if (ParentNameProducer > 0) {
        name += u" ("_s + LocalizedString(static_cast<uint16_t>(ParentNameProducer));
        if (ParentNameProducer2 > 0)
            name += u" - "_s + LocalizedString(static_cast<uint16_t>(ParentNameProducer2));
        name += u')';
    }
    return name;
}

TW_BorlexHelp* TW_BorlexHelp::FindHelpClassByID(int32_t id)
{
    if (HelpClassID == id)
        return this;
    for (const auto& item : FItems)
        if (TW_BorlexHelp* found = item->FindHelpClassByID(id))
            return found;
    return nullptr;
}

void TW_BorlexHelp::ListViewFill(const QString& searchBy, std::vector<TW_BorlexHelp*>& list)
{
    list.clear();
    FillList(searchBy, list);
}

void TW_BorlexHelp::FillList(const QString& searchBy, std::vector<TW_BorlexHelp*>& list)
{
    if (!Visible)
        return;
    // A title that does not match keeps only this topic out; its children are still tried.
    if (searchBy.isEmpty() || HelpClassName().contains(searchBy, Qt::CaseInsensitive))
        list.push_back(this);
    for (const auto& item : FItems)
        item->FillList(searchBy, list);
}

int TW_BorlexHelp::Depth() const
{
    int depth = 0;
    for (const auto& item : FItems)
        depth = std::max(depth, item->Depth() + 1);
    return depth;
}

TW_BorlexHelpRoot::TW_BorlexHelpRoot()
{
    using namespace TWBorlexHelpDetail;
    // Columns: id, title, qualifier, qualifier2, image, visible, class, mode, panel, parent; the
    // rows in tree order, so that every parent comes before its children.
    QHash<int32_t, TW_BorlexHelp*> topics;
    // The first data row fills this object itself, and its parent cell has no effect; each later
    // row gets a new node.
    bool rootSeen = false;
    for (const QString& line : QString::fromUtf8(BorlexHelpTopicsTable).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u"id\t"_s))
            continue;
        const QStringList cells = line.split(u'\t');
        // The split keeps empty cells, so blank columns still count towards the ten.
        if (cells.size() < 10)
            throw EBorlexError::CreateStr(u"The help topic table has a short row: %1"_s.arg(line));
        std::unique_ptr<TW_BorlexHelp> owned;
        TW_BorlexHelp* topic = this;
        const int32_t parent = Number(cells[9], 0);
        if (rootSeen) {
            owned = std::make_unique<TW_BorlexHelp>();
            topic = owned.get();
        }
        topic->HelpClassID = Number(cells[0], 0);
        topic->HelpClassNameID = Number(cells[1], 0);
        topic->ParentNameProducer = Number(cells[2], 0);
        topic->ParentNameProducer2 = Number(cells[3], 0);
        topic->ImageIndex = Number(cells[4], -1);
        const QString visible = cells[5];
        // Anything but "yes" and "no" is taken as the name of a setting. It is read once, here, so
        // a later change shows only in a newly built tree.
        topic->Visible = visible == u"yes"_s || (visible != u"no"_s && SettingOn(visible));
        topic->HelpCtrlClass = cells[6];
        topic->HelpCtrlClassMode = static_cast<uint8_t>(Number(cells[7], 0));
        topic->HelpCtrlPanel = cells[8];
        if (owned) {
            TW_BorlexHelp* above = topics.value(parent);
            // Parents are looked up among the rows already read, so a child placed before its
            // parent fails here.
            if (!above)
                throw EBorlexError::CreateStr(u"The help topic %1 names no known parent."_s.arg(cells[0]));
            above->AddBorlexHelpClass(std::move(owned));
        }
        // The pointer stays valid after the move because only ownership changed hands. Should an
        // id repeat, later children attach to the newest topic with it.
        topics.insert(topic->HelpClassID, topic);
        rootSeen = true;
    }
}
