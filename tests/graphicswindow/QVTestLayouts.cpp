#include "QVTestLayouts.h"
#include "TestWaits.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVLoader.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace QVTestLayouts {

std::unique_ptr<TWClass_Graphic> Layout(const QString& description, int singleFrames)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(description);
    for (int i = 0; i < singleFrames; ++i)
        graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    graphic->SetGRLPagesC();
    return graphic;
}

void SaveLayout(const QString& fileName, const QString& description, int singleFrames)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    Layout(description, singleFrames)->SaveToFile(fileName);
}

QString DamagedLayoutFile()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/quickview/damaged.WLO"_s;
}

void WaitForLayoutLoaders()
{
    if (!TQVLoader::WaitForAll(QDeadlineTimer(DefaultTestWaitMs)))
        TestWaitExceeded("the quick view's layout loaders", DefaultTestWaitMs);
}

} // namespace QVTestLayouts
