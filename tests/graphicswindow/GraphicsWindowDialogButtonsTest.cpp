// The buttons of the projection, polyline, layer-boundary and link-database dialogs and of the
// layout reference page: each says what it does in its tooltip and shows a picture.
#include "QVTestLayouts.h"
#include "TW_FakeSections.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ExportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportGOK.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"
#include "graphicswindow/ui/dialogs/TDlg_Grf_ChooseLinkDB.h"
#include "graphicswindow/ui/layoutrefs/TWFRM_LayoutReference.h"
#include "foundation/model/TWE_CustomListViewHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace GraphicsWindowDialogButtonsDetail {

// The visible push and tool buttons of the window without a tooltip or without a picture, by
// object name (check boxes and radio buttons speak by their texts).
QStringList SilentButtons(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    QStringList silent;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            continue;
        if (qobject_cast<const QTableWidget*>(button->parentWidget()))
            continue; // the corner button of a grid
        if (button->toolTip().isEmpty())
            silent << button->objectName() + u": no tooltip"_s;
        if (button->icon().isNull())
            silent << button->objectName() + u": no picture"_s;
    }
    return silent;
}

} // namespace GraphicsWindowDialogButtonsDetail

using namespace GraphicsWindowDialogButtonsDetail;

TEST(GraphicsWindowDialogButtons, EveryButtonHasATooltipAndAPicture)
{
    // A section with a line, so that the export and the boundaries show all their buttons.
    TW_FakeSections sections;
    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    ASSERT_NE(layout->MasterCross(), nullptr);
    sections.Item(layout->MasterCross()).HasSectionPoints = true;
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    auto* reference = collection->References()->AddClassToCollection<TWClass_LayoutReference>();

    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"projection", [&] { return std::make_unique<TDLG_GRF_ProjectionSystem>(*page); }},
        {"polyline import", [&] { return std::make_unique<TDLG_GRF_ImportPoly>(*layout); }},
        {"polyline export", [&] { return std::make_unique<TDLG_GRF_ExportPoly>(*layout); }},
        {"layer boundaries", [&] { return std::make_unique<TDLG_GRF_ImportGOK>(*layout); }},
        {"link database",
         [&] {
             return std::make_unique<TDlg_Grf_ChooseLinkDB>(
                 [](TWE_CustomListViewHandler& handler) { handler.Add(nullptr, -1, -1, QString(), u"Borlex"_s); },
                 TLinkDatabaseListRelease());
         }},
        {"layout reference",
         [&] {
             auto frame = std::make_unique<TWFRM_LayoutReference>();
             frame->SetPropertyClassObject(reference, nullptr);
             frame->RunSetupEdits();
             return std::unique_ptr<QWidget>(std::move(frame));
         }},
    };
    for (const auto& [name, create] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> window = create();
        const int buttons = int(window->findChildren<QAbstractButton*>().size());
        EXPECT_GT(buttons, 0);
        EXPECT_EQ(SilentButtons(*window), QStringList());
        window->close();
    }
}
