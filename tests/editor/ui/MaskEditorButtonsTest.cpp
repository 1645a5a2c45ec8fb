// The buttons of a mask as the mask editor's window shows them: a button whose command the program
// cannot carry out yet is disabled and its tooltip says why, and a click on it starts nothing.
#include "../MaskTestSupport.h"
#include "LayerTestSupport.h"

#include "commands/TW_BorlexMessages.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

// The KRUV mask's first button posts the main window's command of the agency's client window; an
// object outside the agency's database has it disabled, so a click posts nothing; the second one
// (the coordinate entry) works.
TEST(MaskEditorButtons, TheKRUVCreateButtonIsDisabledOutsideTheAgencysDatabaseAndAClickPostsNothing)
{
    TLayerObject object;
    object.AddTable(u"KRUVSTV2"_s, 2, {u"PETRO"_s}, false);
    object.Check();
    std::unique_ptr<TWClass_Mask> mask = MaskTestSupport::NewMask(u"KRUVSTV2"_s);
    mask->MaskType = gmaskt_LayerData;
    TWClass_MaskPage* page = MaskTestSupport::FirstPage(*mask);
    MaskTestSupport::AddEdit(*page, u"PETRO"_s)->Position()->SetBounds(20, 10, 100, 21);
    for (uint8_t id : {1, 2}) {
        auto* button = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Button>();
        button->SetButtonID(id);
        button->Position()->SetBounds(250, 30 * id, 80, 21);
    }

    std::vector<uint16_t> posted;
    const TBorlexMessageHook before =
        SetBorlexMessageHook([&posted](const TBorlexMessage& message) { posted.push_back(message.Code); });
    {
        QWidget host;
        host.resize(500, 300);
        auto* editor = new TBorlexMaskEditor(&host);
        editor->Initalize(&*object, MSKEdLayerData, true, mask.get(), QString(), u"KRUVSTV2"_s);
        editor->resize(500, 300);
        editor->Controller().ShowData(true);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        std::vector<QPushButton*> buttons;
        for (QPushButton* button : editor->findChildren<QPushButton*>()) {
            if (button->geometry().left() >= 200)
                buttons.push_back(button);
        }
        std::sort(buttons.begin(), buttons.end(),
                  [](const QPushButton* a, const QPushButton* b) { return a->y() < b->y(); });
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_FALSE(buttons[0]->isEnabled());
        EXPECT_TRUE(buttons[1]->isEnabled());
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    SetBorlexMessageHook(before);
    EXPECT_TRUE(std::find(posted.begin(), posted.end(), uint16_t(26)) == posted.end())
        << "the button posted the command";
}
