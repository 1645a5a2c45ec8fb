/*
 * Stores project documents through the database's own document calls and files them in a folder
 * tree, so that a test starts from a filled archive. The tree builder makes the tables, adds three
 * documents, reads them back as the project's set and then writes the structure. The ids returned
 * by the adds join the two halves: the tree refers to its documents by id, so they have to be
 * stored before they are placed.
 */
#pragma once

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/model/TBorlexStream.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QByteArray>
#include <QString>

// A document of the project stored in the database with its content; its id.
inline int32_t AddProjectDocument(TWClass_Database& database, const QString& projectID, const QString& name,
                                  const QString& type, const QByteArray& content)
{
    using namespace Qt::StringLiterals;
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(name);
    item->SetADC_TYPE(type);
    // The file name is the name with the lower-case type as its ending: "Plan" and "PDF" give
    // "Plan.pdf".
    item->SetADC_FILE(name + u'.' + type.toLower());
    item->SetADCLink_DatabaseName(database.DatabaseName());
    item->SetADCLink_PRJID(projectID);
    // The project id and "PROJECT" are the key under which AddProjectPhotosTree reads the
    // documents back; both places have to use the same pair.
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    database.DOCUMENTS_AddDocument(*item, true);
    return item->ADC_ID();
}

// The project's documents of the manager tests: "Plan" (the PDF bytes) at the root of "Documents",
// "core box" (3,000 bytes) and "Log" (40 bytes) in "Photos", stored with their folder tree.
struct TArchiveTestProjectDocuments
{
    int32_t Plan = 0;
    int32_t Core = 0;
    int32_t Log = 0;
};

inline TArchiveTestProjectDocuments AddProjectPhotosTree(TWClass_Database& database, const QString& projectID,
                                                         const QByteArray& planBytes)
{
    using namespace Qt::StringLiterals;
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    TArchiveTestProjectDocuments ids;
    ids.Plan = AddProjectDocument(database, projectID, u"Plan"_s, u"PDF"_s, planBytes);
    ids.Core = AddProjectDocument(database, projectID, u"core box"_s, u"TXT"_s, QByteArray(3000, 'c'));
    ids.Log = AddProjectDocument(database, projectID, u"Log"_s, u"TXT"_s, QByteArray(40, 'l'));
    auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    set->PRJID = projectID;
    set->INVID = u"PROJECT"_s;
    set->LinkType = AdcTet_Project;
    database.DOCUMENTS_ReadDocumentsOfObject(*set);
    TWClass_DocumentStructure& structure = *set->DocumentStructure();
    // The tree is reset after the read and rebuilt from here; folders and entries have to be in
    // place before the update below writes it.
    structure.ResetStructure();
    structure.RootNode()->SetNodeName(u"Documents"_s);
    TWClass_DocumentStructureNode* photos = structure.AddFolder(structure.RootNode(), u"Photos"_s);
    structure.AddDocument(structure.RootNode(), ids.Plan);
    structure.AddDocument(photos, ids.Core);
    structure.AddDocument(photos, ids.Log);
    database.DOCUMENTS_HandleStructure(tecmd_update, *set);
    return ids;
}
