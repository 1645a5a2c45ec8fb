/*
 * Builds small layouts for the quick view's tests, writes them to disk, and brings the graphics
 * window to the point where one of them is shown. Layout makes the bare document, which
 * TitledLayout extends and SaveLayout writes to a file. UseLayoutFolder saves a configuration
 * naming a single folder, and ShowInQuickView picks a layout by its name in the tree. Steps that
 * don't reach the expected state throw or report an exceeded wait, so a test stops there.
 */
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TestWaits.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace QVTestLayouts {

std::unique_ptr<TWClass_Graphic> Layout(const QString& description, int singleFrames)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(description);
    // With a count of zero or less no frame is added.
    for (int i = 0; i < singleFrames; ++i)
        graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    graphic->SetGRLPagesC();
    return graphic;
}

std::unique_ptr<TWClass_Graphic> TitledLayout(const QString& description, const QString& title, bool quickChange)
{
    // A single-object frame takes the quick view's object, so that a page of it is printed.
    std::unique_ptr<TWClass_Graphic> graphic = Layout(description, 1);
    TWClass_Layers* layers = graphic->Layers();
    // The layer is added just when it is missing, so a layout that already has a "Layer 1" doesn't
    // get a second one. The lookup below therefore finds it either way.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t layer = layers->FindLayer(u"Layer 1"_s)->Number();
    graphic->GraphicLayers()->SetActLayer(layer);
    auto* text = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawText>();
    text->Basic()->SetLayer(layer);
    text->TextParams()->SetText(title);
    text->TextParams()->SetAllowQuickConfig(quickChange);
    text->SetElementPosition(TWRect{200, 200, 1400, 400});
    text->Basic()->SetElementName(u"Title"_s);
    text->SetExtention();
    // Layout called this before the text existed, so it is repeated now that the content is
    // complete.
    graphic->SetGRLPagesC();
    return graphic;
}

void SaveLayout(const QString& fileName, const QString& description, int singleFrames)
{
    // Creates missing parent folders as well and accepts existing ones, so callers may name a
    // subfolder that isn't there yet.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    Layout(description, singleFrames)->SaveToFile(fileName);
}

QString DamagedLayoutFile()
{
    // The macro has to expand to a string literal, as QStringLiteral works at compile time.
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/quickview/damaged.WLO"_s;
}

void UseLayoutFolder(const QString& folder)
{
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    // The lists are emptied and the folders replaced, so the given folder is the sole source in
    // the saved configuration.
    config->LayoutLists()->SetItems(TBorlexStringList());
    TBorlexStringList folders;
    folders.Add(folder);
    config->LayoutFolders()->SetItems(folders);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
}

TGRF_MAIN& ShowInQuickView(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& name)
{
    driver.SelectNode({u"Databases"_s});
    driver.Settle();
    TGRF_MAIN& window = steps.Open(u"TB_QV"_s);
    // Throws because the function returns a reference: the ASSERT macros need a void function, and
    // there would be no window to return.
    if (!QVLayoutsRoot() || !window.Props_PageActive())
        throw std::runtime_error("the quick view did not open with its panel");
    steps.PickPage(name);
    // Checks that the pick took effect, so a test can't go on with another layout on view.
    if (!window.CurrentQVLayout() || window.CurrentQVLayout()->GetUserClassName() != name)
        throw std::runtime_error("the layout picked in the tree is not shown");
    return window;
}

void WaitForLayoutLoaders()
{
    // The time limit starts when the deadline is constructed here and covers all loaders together,
    // not each one.
    if (!TQVLoader::WaitForAll(QDeadlineTimer(DefaultTestWaitMs)))
        TestWaitExceeded("the quick view's layout loaders", DefaultTestWaitMs);
}

} // namespace QVTestLayouts
