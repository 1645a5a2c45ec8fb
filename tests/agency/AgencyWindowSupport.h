#pragma once

// What the exchange windows' tests share: the tree paths of a working database's query, the rows
// of a SQLite database read back, and the lines of the protocol window.

#include "AgencyExchangeFixture.h"
#include "TBorlexWindowDriver.h"

#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

#include <QPlainTextEdit>
#include <QTreeWidgetItem>

namespace AgencyWindowSupport {

using namespace Qt::StringLiterals;
using namespace AgencyExchangeFixture;

// The child of the node whose caption contains the text.
inline QStringList ChildContaining(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    driver.ExpandNode(path);
    for (const QString& caption : driver.ChildCaptions(path))
        if (caption.contains(text, Qt::CaseInsensitive))
            return path + QStringList{caption};
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u'/').toStdString()
                  << ": " << driver.ChildCaptions(path).join(u", "_s).toStdString();
    return {};
}

// The query of all objects of the project's objects node of the working database.
inline QStringList AllObjectsOf(TBorlexWindowDriver& driver, const QString& projectID)
{
    const QStringList project = ChildContaining(driver, {u"Databases"_s, u"Work"_s}, projectID);
    QStringList objects;
    QTreeWidgetItem* projectItem = project.isEmpty() ? nullptr : driver.ExpandNode(project);
    for (int i = 0; projectItem && i < projectItem->childCount(); ++i)
        if (dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(projectItem->child(i))))
            objects = project + QStringList{projectItem->child(i)->text(0)};
    return objects.isEmpty() ? QStringList() : ChildContaining(driver, objects, u"All"_s);
}

// The rows of the SQL in the SQLite database of the folder, fields joined by "|".
inline QStringList Rows(const QString& folder, const QString& sql)
{
    TPJO_Database database(FDC_DataBase, u"Check"_s);
    QString whyNot;
    if (!OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot))
        return {whyNot};
    QStringList rows;
    for (const QStringList& row : database.WDO_ReadBoundRows(sql, {}))
        rows.append(row.join(u'|'));
    return rows;
}

// The lines the protocol window shows.
inline QStringList ProtocolLines(const TDlgShowProtokoll& protocol)
{
    const auto* memo = protocol.findChild<QPlainTextEdit*>(u"Memo1"_s);
    return memo ? memo->toPlainText().split(u'\n') : QStringList();
}

} // namespace AgencyWindowSupport
