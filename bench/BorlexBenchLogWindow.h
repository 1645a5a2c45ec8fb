#pragma once

// The headless limits of the benchmarks that show stored boreholes in the graphics window: the
// query result the node's click hands over, and one borehole printed through the program's PDF job
// without a window.

#include "BoreholeLogStore.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>

namespace BorlexBenchLogWindow {

// The query result of the stored object, as the node's click hands it to the quick view.
inline std::unique_ptr<TWClass_WQResult> OneObject(int32_t number, const QString& title, const QString& databaseName)
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(BoreholeLogStore::Project(), number, title);
    result->CheckAddProject(BoreholeLogStore::Project(), databaseName);
    return result;
}

// The layout given the result's object (read from the database), calculated and printed into a
// PDF file through the program's PDF job; the file's size.
inline qint64 PrintHeadless(TWClass_Graphic& layout, TWClass_WQResult& result, const QString& fileName)
{
    layout.SetQueryResultToLayout(result.Objects()->Item(0));
    layout.SetGRLPagesC();
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    TBorlexPdfJob job;
    job.SetTitle(QStringLiteral("Borlex-System"));
    job.SetCreator(QStringLiteral("Borlex-System"));
    job.SetOutputDevice(&file);
    job.SetPageParams(layout.GetPageSizeX(), layout.GetPageSizeY());
    job.BeginDoc();
    layout.PrintGraph(job);
    job.EndDoc();
    file.close();
    return QFileInfo(fileName).size();
}

} // namespace BorlexBenchLogWindow
