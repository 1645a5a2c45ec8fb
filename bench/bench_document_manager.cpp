// The document manager opened on a borehole with 2,000 documents in 40 folders, from its first
// activation (the archive tables checked, the documents and their folder tree read) to the painted
// tree, beside reading the same documents alone (DOCUMENTS_ReadDocumentsOfObject), on a SQLite
// file. Aim: at most 1.5 times the reading alone. Prints the processor times and their ratio, with
// "NOT MET" where the aim is not reached.
#include "BorlexBenchArchive.h"
#include "BorlexBenchObjects.h"
#include "archive/ui/TADCMan.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "gui/BorlexImages.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchDocumentManagerDetail {

constexpr int Documents = 2000;
constexpr int Folders = 40;
// The bound applies to the manager's time divided by that of ReadAlone; going over it changes the
// verdict, not the exit code.
constexpr double Aim = 1.5;
const QString Owner = u"PRJ0010001BOH000"_s;

// Fill and ReadAlone both take their set from here, so they address the same object. Each call
// returns a new set that the caller owns, with PRJ001, the first six characters of Owner, as the
// project.
std::unique_ptr<TWClass_DocumentsOfObject> OwnerSet()
{
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Location;
    documents->PRJID = Owner.left(6);
    documents->INVID = Owner;
    return documents;
}

// The borehole's documents, 50 to each of 40 folders.
void Fill(TWClass_Database& database)
{
    auto documents = OwnerSet();
    TWClass_DocumentStructure& structure = *documents->DocumentStructure();
    // The folders are kept in order of their numbers, so document 85 goes to folders[5], Box 05.
    std::vector<TWClass_DocumentStructureNode*> folders;
    for (int f = 0; f < Folders; ++f)
        folders.push_back(structure.AddFolder(structure.RootNode(), u"Box %1"_s.arg(f, 2, 10, QChar(u'0'))));
    // One transaction covers all documents and the tree, which avoids a commit for each of the
    // 2,000.
    database.WDODatabase()->WDO_RunInTransaction([&] {
        for (int i = 0; i < Documents; ++i) {
            auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
            item->SetADC_NAME(u"Core photo %1"_s.arg(i, 4, 10, QChar(u'0')));
            item->SetADC_TYPE(u"TXT"_s);
            item->SetADCLink_PRJID(Owner.left(6));
            item->SetADCLink_INVID(Owner);
            item->ADC_DATA = std::make_unique<TBorlexStream>(QByteArray("photo"));
            // The size is the length of "photo" and must follow any change to that content.
            item->SetADC_SIZE(5);
            // Storing comes first because the structure takes the document's ID from the item
            // afterwards.
            database.DOCUMENTS_AddDocument(*item, true);
            structure.AddDocument(folders[size_t(i % Folders)], item->ADC_ID());
        }
        database.DOCUMENTS_HandleStructure(tecmd_update, *documents);
    });
}

// The manager from its first activation to the painted tree; the number of tree entries.
int OpenManager(TWClass_Database& database)
{
    TADCMan* window = CreateBorlexForm<TADCMan>();
    window->CallFromBaseEdit = true;
    // The window is told its object and database before it is shown and initialised, since the
    // reading depends on them.
    window->SetPrimaryParams(Owner.left(6), Owner, &database, nullptr, u"B 1"_s, AdcTet_Location, false);
    window->show();
    // No event loop runs here, so the initialisation is called directly and falls within the
    // measured time.
    window->InitAfterShow();
    QTreeWidget& tree = *window->DocTreeView();
    // Expanding everything makes the tree lay out all its entries, not just the top level. repaint
    // then paints at once, where update would merely queue an event.
    tree.expandAll();
    tree.viewport()->repaint();
    int entries = 0;
    // The iterator visits nested items too, so folders and documents are both counted.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++entries;
    // The window is destroyed before the next round opens another; this belongs to the measured
    // time as well.
    delete window;
    return entries;
}

int ReadAlone(TWClass_Database& database)
{
    auto documents = OwnerSet();
    database.DOCUMENTS_ReadDocumentsOfObject(*documents);
    return int(documents->DocumentItems()->Count());
}

} // namespace BenchDocumentManagerDetail

int main(int argc, char** argv)
{
    using namespace BenchDocumentManagerDetail;
    BorlexBenchKeepFreedMemory();
    // The platform is read when QApplication is constructed, so it must be set before. This
    // replaces any value already in the environment, and the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    // The images are created once the application exists, outside the measurement, and are freed
    // at the end while it is still alive.
    CreateBorlexImages();
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(u"BORLEX.INI"_s));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Database]\nUserADODatabases=0\n");
    }
    CreateConfiguration({QString(), dir.path(), false, QString()});
    RefreshConfigDatabase();
    try {
        auto database = BorlexBenchOpenArchive(dir.filePath(u"manager.db"_s));
        Fill(*database);
        TBenchSide ours;
        TBenchSide limit;
        int entries = 0;
        int read = 0;
        // Both sides work on the one filled database and only read their documents from it. Each
        // round overwrites entries and read, so the check applies to the last one.
        BorlexBenchInterleave(
            7, [&] { ours.Add(BorlexBenchMeasure([&] { entries = OpenManager(*database); }), Documents); },
            [&] { limit.Add(BorlexBenchMeasure([&] { read = ReadAlone(*database); }), Documents); });
        // The owner, the root folder, 40 folders and 2,000 documents.
        if (read != Documents || entries != Documents + Folders + 2) {
            // A complete tree has 2,000 + 40 + 2 = 2,042 entries. With fewer, the manager would
            // have done less work than the ratio claims, so none is printed.
            std::printf("the manager showed %d entries, the read %d documents\n", entries, read);
            return 1;
        }
        const double ratio = ours.MedianRatioTo(limit);
        std::printf("document manager on %d documents in %d folders: ours %.2f us/document, read alone "
                    "%.2f us/document, ratio %.2f (aim <= %.2f) %s\n",
                    Documents, Folders, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, Aim,
                    BorlexBenchVerdict(ratio <= Aim));
    } catch (const std::exception& e) {
        std::printf("%s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return 1;
    }
    FreeBorlexImages();
    return 0;
}
