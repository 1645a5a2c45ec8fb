#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/ui/TWFRM_Font.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexFrameClasses.h"
#include "logs/params/TW_LogText.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <gtest/gtest.h>

namespace LogTextFontFrameTestDetail {

// The font of a log text opens the font frame with alignment, angle and background; a font
// without such an owner the basic font frame.
TEST(LogTextFontFrame, TheLogTextsFontHasTheFullFontFrame)
{
    RegisterFrameClasses();
    auto text = TW_Borlex::CreateRoot<TWClass_LogText>();
    ASSERT_NE(text->Schriftart(), nullptr);
    EXPECT_EQ(&text->Schriftart()->GetFrameClass(nullptr), &TWFrame_Font::StaticClass());
    EXPECT_EQ(FrameClassRegistry().FindClass(text->Schriftart(), nullptr), &FrameClassOf<TWFRM_Font>());
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    EXPECT_EQ(FrameClassRegistry().FindClass(font.get(), nullptr), &FrameClassOf<TWFRM_FontBasic>());
}

} // namespace LogTextFontFrameTestDetail
