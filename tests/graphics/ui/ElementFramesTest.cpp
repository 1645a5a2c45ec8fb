/*
 * Opens property pages on graphic objects, works their controls with simulated keys and clicks,
 * and checks the stored values, the reported change codes and the messages shown. Plain edits are
 * rows of a table: one parameterised test makes the object, shows it in a property host, confirms
 * that opening alone changes nothing, then runs the row's edit and check. Separate tests cover
 * refused input, modal dialogs, layout lists, positions and paper sizes. The object shown belongs
 * to a root kept by the test, which has to outlive the host. Hooks, image lists and the document
 * factory are program-wide and are put back after use.
 */
#include "../TTestGroupChild.h"
#include "../TTestLayout.h"
#include "../TTestLayoutList.h"
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "PropertyFrameTestSupport.h"
#include "SignPickerSteps.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeViewHandlers.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupOptions.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupPos.h"
#include "graphics/elements/groups/ui/TWRF_BasicRectPos.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutCollection.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutGroup.h"
#include "graphics/elements/layouts/ui/TWFRM_LayoutListPictures.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureCreateFromURL.h"
#include "graphics/elements/pictures/TW_PictureEffectColoring.h"
#include "graphics/elements/pictures/TW_PictureEffectShadow.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "graphics/elements/pictures/TW_PictureEffectVignette.h"
#include "graphics/elements/pictures/TW_PictureEffects.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureCreateFromURL.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectColoring.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectShadow.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectTransparency.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectVignette.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffects.h"
#include "graphics/elements/pictures/ui/TWFRM_WLPortalLink.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebCacheConfig.h"
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebConfig.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/signs/ui/TWFRM_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/ui/TWFRM_NamedColor.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"
#include "graphics/elements/text/ui/TWFRM_WLTextRenderOptions.h"
#include "graphics/elements/ui/TWFRM_QVC_PaperSizes.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelDesc.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_DLG_SelectListViewEntries.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// An element of the portal check: it reports the problem it is given.
class TPortalProblemElement : public TWClass_GraphicElementar
{
    // Makes the class known to the object system together with BORLEX_CLASS_IMPL below, so that
    // the portal test can have a collection create it through AddClassToCollection().
    BORLEX_CLASS(TPortalProblemElement)

    QString Problem;
    // An empty Problem adds no line, so one element serves both halves of the portal test: first
    // it passes the check, then it fails it once a text is set.
    void PORTAL_CheckGraphic(QStringList& protocol) override
    {
        if (!Problem.isEmpty())
            protocol.append(Problem);
    }
};

BORLEX_CLASS_IMPL(TPortalProblemElement, TWClass_GraphicElementar)

namespace ElementFramesTestDetail {

// Replaces the field's text as a user does: everything selected, the new text typed key by key,
// the field left by Tab.
void TypeInto(QLineEdit* edit, const QString& text)
{
    // A widget gets the keyboard focus only in the active window. Without it, Tab could not take
    // the focus away from the field, and leaving the field is what makes the number fields accept
    // their text.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // The number pages report once for the whole entry: the four keys of "1200" lead to a single
    // 299, which comes when Tab leaves the field.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The keys have to reach the line edit inside the spin box, since that is where the text is
// selected and replaced.
void TypeInto(TBorlexSpinEdit* edit, const QString& text)
{
    TypeInto(edit->Editor(), text);
}

// Aims six pixels from the left edge at half height, where a check box or radio button has its
// indicator. The middle of a wide one may lie beyond the area that reacts to the mouse.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A layout (a real graphic document) with its portal settings.
TWClass_GraphicExtConfig* ExtConfigOf(const TWClass_Graphic& graphic)
{
    return graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
}

// The settings are a descendant of the graphic, so the graphic goes into the holder to keep them
// alive. Moving the unique_ptr does not move the object, hence config stays valid. Using the same
// holder again destroys the earlier graphic and the settings with it.
TWClass_WLGraphicWebConfig* WebConfigIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_WLGraphicWebConfig* config = ExtConfigOf(*graphic)->WLGraphicPortalConfig()->WebConfig();
    holder = std::move(graphic);
    return config;
}

// A picture element inside a multi-object frame, or standing alone.
TWClass_DrawPicture* PictureIn(std::unique_ptr<TW_Borlex>& holder, bool inMultiFrame)
{
    // Standing alone, the picture is its own root. The page of its portal link then has its object
    // number field switched off, which the portal test compares with the framed picture.
    if (!inMultiFrame) {
        auto picture = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
        TWClass_DrawPicture* placed = picture.get();
        holder = std::move(picture);
        return placed;
    }
    // The frame takes ownership of the picture, and Add() returns the placed object. It is the
    // frame that goes into the holder, as it keeps the picture alive.
    auto frame = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    TWClass_DrawPicture* placed = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawPicture>());
    holder = std::move(frame);
    return placed;
}

// The layouts "Site" (1), "Borehole" (2) and "Well" (4), a group and a report of them.
TTestLayoutList* SampleList(std::unique_ptr<TW_Borlex>& holder)
{
    auto list = TW_Borlex::CreateRoot<TTestLayoutList>();
    // The list stores copies: the layout made by Create() is a temporary that dies at the end of
    // the statement. The ids 1, 2 and 4 leave 3 free on purpose of the tests that add a layout and
    // expect it to get the smallest free id.
    for (const auto& [name, id] :
         {std::pair{u"Site"_s, 1}, std::pair{u"Borehole"_s, 2}, std::pair{u"Well"_s, 4}})
        list->Layouts()->AddClassCopyToCollection(TTestLayout::Create(name, uint16_t(id)).get());
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->GetNamedIDs()->SetName(u"Logs"_s);
    // The order 4, 2 is neither that of the ids nor that of the list, so a page showing "Well"
    // before "Borehole" must have read it from the group.
    group->LayoutIDs()->AddIDs({4, 2});
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->LayoutIDs()->AddIDs({1});
    TTestLayoutList* placed = list.get();
    holder = std::move(list);
    return placed;
}

// The cast holds because SampleList() puts exactly one entry into the groups, a
// TWClass_LayoutGroup at index 0.
TWClass_LayoutGroup* GroupIn(std::unique_ptr<TW_Borlex>& holder)
{
    return static_cast<TWClass_LayoutGroup*>(SampleList(holder)->Groups()->CollectionItemClass(0));
}

TWClass_UserPalette* PaletteIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->SetPaletteName(u"Geology"_s);
    // The three switches start off, so a test that clicks two of them can tell them from the one
    // it left alone.
    palette->SetAssignBackColor(false);
    palette->SetAssignSignColor(false);
    palette->SetAssignSymbolOutLine(false);
    TWClass_UserPalette* placed = palette.get();
    holder = std::move(palette);
    return placed;
}

// Selects every text of the field and types the text after it, key by key.
void TypeOver(QLineEdit* edit, const QString& text)
{
    // Unlike TypeInto(), this does not leave the field. It serves the name fields, which store and
    // report with each key, so the number of reports equals the number of keys typed.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key and leave the old name in place. One Backspace
    // deletes the selection instead, which is why the empty-name cases expect a single report.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Reports a wrong page type with EXPECT, because the ASSERT macros cannot be used in a function
// that returns a value. The result is then null, so the longer tests assert it before they use the
// page.
template <class TFrame> TFrame* FrameAs(TW3PropertyFrame* frame)
{
    auto* typed = dynamic_cast<TFrame*>(frame);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// A group of one element in a graphic with its page; the position of the group.
TWClass_GraphicBasic* GroupPositionIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto graphic = TW_FakeGraphic::Create();
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    // The group and its child share one rectangle. Positions are counted in hundredths of a
    // centimetre: 100 appears on the page as 1.00 and 400 as 4.00.
    group->Add(TTestGroupChild::Create(WLOT_DrawRectangle, u"r"_s, 100, 200, 300, 400));
    group->SetElementPosition(100, 200, 300, 400);
    // The group is placed in a graphic because a position page shows a place only for an element
    // that has a page. The returned Basic() belongs to the group, which belongs to the graphic in
    // the holder.
    TWClass_GraphicGroup* placed = graphic->Add(std::move(group));
    holder = std::move(graphic);
    return placed->Basic();
}

// A line of its own in a graphic with its page; its position.
TWClass_GraphicBasic* LinePositionIn(std::unique_ptr<TW_Borlex>& holder)
{
    // The root stays a TW_FakeGraphic, and the pop-up test depends on that when it casts the
    // holder's object back to reach the page.
    auto graphic = TW_FakeGraphic::Create();
    TTestGroupChild* line = graphic->Add(TTestGroupChild::Create(WLOT_DrawLine, u"l"_s, 100, 200, 300, 400));
    holder = std::move(graphic);
    return line->Basic();
}

// A group's page carries the position page as a part, while a line's page is the position page
// itself. A page of another kind is recorded as a failure by FrameAs() and gives null.
TWFRM_BasicRectPos* PositionFrameOf(TW3PropertyFrame* frame)
{
    if (auto* group = dynamic_cast<TWFRM_SimpleGroupPos*>(frame))
        return group->SubFramePos();
    return FrameAs<TWFRM_BasicRectPos>(frame);
}

// The position is a child of its element, so its parent is the element. This holds for the objects
// made by GroupPositionIn() and LinePositionIn().
TWClass_GraphicElementar* ElementOf(TW_Borlex* basic)
{
    return static_cast<TWClass_GraphicElementar*>(basic->ParentBorlex());
}

// Picks the standard colour in the open list of the box, as a user clicks it (the custom item comes
// first).
void PickStandardColour(TBorlexGDIComboBox& box, int32_t colour)
{
    const qsizetype index = ColorPalette()->GetColorIndexByColor(colour);
    // A negative index has to stop here: with a custom entry, -1 + 1 would choose row 0, the
    // custom item, which opens the colour dialog. A valid palette index 4 becomes row 5 in such a
    // box and stays row 4 in a box without the custom item.
    ASSERT_GE(index, 0);
    PickComboItem(box, int(index) + (box.HasCustomEntry() ? 1 : 0));
}

// For objects that need no parent on their page. The typed pointer is taken before the move, as
// the holder knows the object by its base class only.
template <class T> T* RootIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto object = TW_Borlex::CreateRoot<T>();
    T* placed = object.get();
    holder = std::move(object);
    return placed;
}

TWClass_NamedColor* NamedColorIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto* color = RootIn<TWClass_NamedColor>(holder);
    color->SetEntryName(u"Red"_s);
    // Starts with a colour other than the 0x00FF00 which the colour case picks, so that the pick
    // is a change and gets reported.
    color->SetColor(0x0000FF);
    return color;
}

// The program's image lists (the buttons' pictures) for the lifetime of the object.
class TImagesScope
{
public:
    // The lists are created and freed in pairs, so a copy would free them a second time. Declared
    // before the host, the scope ends after the host's buttons are gone.
    TImagesScope() { CreateBorlexImages(); }
    ~TImagesScope() { FreeBorlexImages(); }
    TImagesScope(const TImagesScope&) = delete;
    TImagesScope& operator=(const TImagesScope&) = delete;
};

// One edit of a frame: the object is made, shown in the property host, edited through the frame's
// controls, and then holds the value, and the host heard the change codes.
struct TFrameCase
{
    // Becomes the test's name suffix, so it has to be unique in the table and consist of letters,
    // digits or underscores, as GoogleTest demands.
    const char* Name;
    // Puts the root into the holder and returns the object to show, which may lie deeper: the
    // cache cases return a child of the web settings inside a whole graphic.
    std::function<TW_Borlex*(std::unique_ptr<TW_Borlex>& holder)> Make;
    // Runs while the page is open, so expectations about the controls belong here and not in
    // Check.
    std::function<void(TW3PropertyFrame* frame)> Edit;
    // Gets the pointer that Make returned. The casts in a row's Check rely on the type which the
    // same row's Make creates.
    std::function<void(TW_Borlex* object)> Check;
    // The exact sequence for this object, repeats included. Reports with another sender do not
    // count, and an empty list demands silence.
    std::vector<uint16_t> Codes;
};

// The rows hold functions and not objects, so registering the suite creates no graphics. An object
// comes into being inside the test that uses it and does not carry over to another row.
std::vector<TFrameCase> FrameCases()
{
    return {
        {"PortalLinkObjectNumber",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             // Needs the multi-object frame, since the number field is disabled without one. The
             // link starts with 1, so typing 3 is a change.
             return PictureIn(holder, true)->Picture()->WLPortalLink();
         },
         [](TW3PropertyFrame* frame) { TypeInto(FrameAs<TWFRM_WLPortalLink>(frame)->EDIndex(), u"3"_s); },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLPortalLink*>(object)->MFrameObjIndex(), 3);
         },
         {203}},
        {"WebResolutionTyped",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) {
             TypeInto(FrameAs<TWFRM_WLGraphicWebConfig>(frame)->EDResolution(), u"1200"_s);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->Resolution(), 1200);
         },
         {299}},
        {"WebResolutionStepsStopAtTheTop",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
             // Starts 50 below the upper limit of 5000. The first Up lands on the limit and the
             // second has nowhere to go; the single 299 expected shows that a step without effect
             // reports nothing.
             config->SetResolution(4950);
             return config;
         },
         [](TW3PropertyFrame* frame) {
             TBorlexSpinEdit* edit = FrameAs<TWFRM_WLGraphicWebConfig>(frame)->EDResolution();
             edit->setFocus();
             // The arrow key goes to the spin box itself. No Tab is needed, as a step stores its
             // value at once.
             QTest::keyClick(edit, Qt::Key_Up);
             QTest::keyClick(edit, Qt::Key_Up);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->Resolution(), 5000);
         },
         {299}},
        {"WebResolutionStepsStopAtTheBottom",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
             // The mirror of the case above: 70 is 50 above the lower limit of 20, so one step
             // down lands exactly on it.
             config->SetResolution(70);
             return config;
         },
         [](TW3PropertyFrame* frame) {
             TBorlexSpinEdit* edit = FrameAs<TWFRM_WLGraphicWebConfig>(frame)->EDResolution();
             edit->setFocus();
             QTest::keyClick(edit, Qt::Key_Down);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->Resolution(), 20);
         },
         {299}},
        {"WebRefresh",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) {
             TypeInto(FrameAs<TWFRM_WLGraphicWebConfig>(frame)->EDRefresh(), u"30"_s);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->RefreshIntervall(), 30);
         },
         {299}},
        {"WebImageType",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_WLGraphicWebConfig>(frame)->RBJPG()); },
         [](TW_Borlex* object) {
             // The JPG button stands for the stored value 1. The set-up test covers the other
             // direction, from the stored 1 to the checked button.
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->PortalImageType(), 1);
         },
         {299}},
        {"WebAlignment",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_WLGraphicWebConfig>(frame)->RBAlign(3)); },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->ImageAlign(), 3);
         },
         {299}},
        {"WebTemplate", [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) {
             QLineEdit* edit = FrameAs<TWFRM_WLGraphicWebConfig>(frame)->EDTemp();
             QApplication::setActiveWindow(edit->window());
             edit->setFocus();
             // Ten keys, the last of them a blank. The stored name comes out without the blank,
             // yet the tenth key still reports, hence the ten codes below. The field starts empty,
             // so nothing has to be selected first.
             QTest::keyClicks(edit, u"page.html "_s);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->HTMLTemplateFile(), u"page.html"_s);
         },
         // One report per key typed, as the text is stored at once.
         std::vector<uint16_t>(10, 299)},
        {"WebCache",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_WLGraphicWebConfig>(frame)->CheckUseWebCache()); },
         [](TW_Borlex* object) {
             EXPECT_TRUE(static_cast<TWClass_WLGraphicWebConfig*>(object)->UseWebCache());
         },
         {299}},
        {"CacheExpiration",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return WebConfigIn(holder)->WebCacheConfig();
         },
         [](TW3PropertyFrame* frame) {
             auto* cache = FrameAs<TWFRM_WLGraphicWebCacheConfig>(frame);
             TypeInto(cache->EditExpirationTime(), u"90"_s);
             // The text below the field follows the new time while the page is still open, so it
             // is checked here and not after the edit.
             EXPECT_EQ(cache->LBRefreshExpiration()->text(), LocalizedStringFmt(10183, {u"90"_s}));
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebCacheConfig*>(object)->ExpirationTime(), 90u);
         },
         {0}},
        {"CacheRenew",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return WebConfigIn(holder)->WebCacheConfig();
         },
         [](TW3PropertyFrame* frame) {
             Click(FrameAs<TWFRM_WLGraphicWebCacheConfig>(frame)->CheckRenewExpiration());
         },
         [](TW_Borlex* object) {
             EXPECT_TRUE(static_cast<TWClass_WLGraphicWebCacheConfig*>(object)->RenewExpirationTime());
         },
         {0}},
        {"LayoutGroupName", [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return GroupIn(holder); },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_LayoutGroup>(frame)->EDName(), u"Wells "_s); },
         [](TW_Borlex* object) { EXPECT_EQ(object->GetUserClassName(), u"Wells"_s); },
         std::vector<uint16_t>(6, 0)},
        {"LayoutReportName",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return SampleList(holder)->Reports()->CollectionItemClass(0);
         },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_LayoutGroup>(frame)->EDName(), u"All"_s); },
         [](TW_Borlex* object) { EXPECT_EQ(object->GetUserClassName(), u"All"_s); },
         std::vector<uint16_t>(3, 0)},
        {"UserPaletteName",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return PaletteIn(holder); },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_UserPalette>(frame)->EDName(), u"Site  "_s); },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_UserPalette*>(object)->PaletteName(), u"Site"_s);
         },
         std::vector<uint16_t>(6, 208)},
        {"UserPaletteEmptyName",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return PaletteIn(holder); },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_UserPalette>(frame)->EDName(), QString()); },
         [](TW_Borlex* object) {
             EXPECT_TRUE(static_cast<TWClass_UserPalette*>(object)->PaletteName().isEmpty());
             // The palette keeps the empty name and merely shows text 1042 in its place. A named
             // colour, further down, stores that text as its name instead.
             EXPECT_EQ(object->GetUserClassName(), LocalizedString(1042));
         },
         {208}},
        // The switches choose what a later assignment carries along; they report nothing.
        {"UserPaletteSwitches",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return PaletteIn(holder); },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_UserPalette>(frame);
             // Two of the three switches are clicked. The sign colour, left alone, has to stay
             // off, which shows that the boxes drive separate flags.
             Click(f->CBBackColor());
             Click(f->CBSignOutLine());
         },
         [](TW_Borlex* object) {
             const auto* palette = static_cast<TWClass_UserPalette*>(object);
             EXPECT_TRUE(palette->AssignBackColor());
             EXPECT_FALSE(palette->AssignSignColor());
             EXPECT_TRUE(palette->AssignSymbolOutLine());
         },
         {}},
        {"GroupUngroup",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return GroupPositionIn(holder); },
         [](TW3PropertyFrame* frame) {
             // This is a push button with no indicator, so the plain click in its middle will do.
             // The case looks at the reported code alone, and so do the lock and unlock cases.
             QTest::mouseClick(FrameAs<TWFRM_SimpleGroupPos>(frame)->SubFrameGrp()->SBUngroup(),
                               Qt::LeftButton);
         },
         [](TW_Borlex*) {},
         {261}},
        {"GroupLock",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return GroupPositionIn(holder); },
         [](TW3PropertyFrame* frame) {
             QTest::mouseClick(FrameAs<TWFRM_SimpleGroupPos>(frame)->SubFrameGrp()->SBLock(), Qt::LeftButton);
         },
         [](TW_Borlex*) {},
         {264}},
        {"GroupUnlock",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return GroupPositionIn(holder); },
         [](TW3PropertyFrame* frame) {
             QTest::mouseClick(FrameAs<TWFRM_SimpleGroupPos>(frame)->SubFrameGrp()->SBUnlock(),
                               Qt::LeftButton);
         },
         [](TW_Borlex*) {},
         {265}},
        {"PositionFixedVertically",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return LinePositionIn(holder); },
         [](TW3PropertyFrame* frame) { Click(PositionFrameOf(frame)->FixButton(2)); },
         [](TW_Borlex* object) {
             EXPECT_TRUE(ElementOf(object)->FixedVertical());
             EXPECT_FALSE(ElementOf(object)->FixedHorizontal());
         },
         {253}},
        {"PositionFixedBoth",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return GroupPositionIn(holder); },
         [](TW3PropertyFrame* frame) {
             // The four coordinate fields are examined right after the click, because the page has
             // to switch them off by itself and not at its next set-up.
             TWFRM_BasicRectPos* position = PositionFrameOf(frame);
             Click(position->FixButton(1));
             // Fixed in both directions nothing can be moved or sized.
             for (int i = 1; i <= 4; ++i)
                 EXPECT_FALSE(position->PositionEdit(i)->isEnabled()) << i;
         },
         [](TW_Borlex*) {},
         {251}},
        {"PositionAnchors",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return LinePositionIn(holder); },
         [](TW3PropertyFrame* frame) {
             QTest::mouseClick(PositionFrameOf(frame)->AnchorButton(at_RightBottom), Qt::LeftButton);
         },
         [](TW_Borlex* object) {
             const auto* basic = static_cast<TWClass_GraphicBasic*>(object);
             // The anchor button writes the anchors, and the coordinate origin reads OriginNone
             // afterwards: no alignment is in force.
             EXPECT_EQ(basic->AnchorType(), at_RightBottom);
             EXPECT_EQ(basic->CoordinateOrigin(), TWClass_GraphicBasic::OriginNone);
         },
         {254}},
        {"ShadowDrawn",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectShadow>(holder);
         },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_PictureEffectShadow>(frame)->CBDrawShadow()); },
         [](TW_Borlex* object) {
             EXPECT_TRUE(static_cast<TWClass_PictureEffectShadow*>(object)->DrawShadow());
         },
         {217}},
        {"ShadowOffsetInMillimetres",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectShadow>(holder);
         },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_PictureEffectShadow>(frame);
             // The page shows millimetres and the object stores tenths: the initial 20 reads 2.0,
             // "2,5" becomes 25 and "-1" becomes -10. The typed comma is accepted as the decimal
             // sign. The two fields share the code 202 and report once each.
             EXPECT_EQ(f->EDX()->Text(), Ext_FloatToStrFixed(2.0, 1));
             TypeInto(f->EDX(), u"2,5"_s);
             TypeInto(f->EDY(), u"-1"_s);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_PictureEffectShadow*>(object)->XOffset(), 25);
             EXPECT_EQ(static_cast<TWClass_PictureEffectShadow*>(object)->YOffset(), -10);
         },
         {202, 202}},
        {"ShadowOpacity",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectShadow>(holder);
         },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_PictureEffectShadow>(frame);
             // The slider runs against the stored alpha, which is 255 minus the slider: 55 means
             // 200, and one step to 56 gives 255 - 56 = 199. The label repeats the slider's
             // number.
             EXPECT_EQ(f->TBAlpha()->value(), 55);
             QTest::keyClick(f->TBAlpha(), Qt::Key_Right);
             EXPECT_EQ(f->LBT()->text(), LocalizedString(4916) + u" (56):"_s);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_PictureEffectShadow*>(object)->Alpha(), 199);
         },
         {201}},
        {"ShadowColour",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectShadow>(holder);
         },
         [](TW3PropertyFrame* frame) {
             PickStandardColour(*FrameAs<TWFRM_PictureEffectShadow>(frame)->ColorBox(), 0x0000FF);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_PictureEffectShadow*>(object)->Color(), 0x0000FF);
         },
         {217}},
        // The other effect pages report their own codes, which the graphics window passes to the
        // picture element's matching effect operation.
        {"EffectsUsed",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return RootIn<TWClass_PictureEffects>(holder); },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_PictureEffects>(frame)->CBUseEffects()); },
         [](TW_Borlex* object) { EXPECT_TRUE(static_cast<TWClass_PictureEffects*>(object)->UseEffects()); },
         {216}},
        {"ColoringUsedAndHue",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectColoring>(holder);
         },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_PictureEffectColoring>(frame);
             // The switch and the hue slider both report 218, so two equal codes are expected. One
             // key step takes the hue from 0 to 1.
             Click(f->CBColoring());
             QTest::keyClick(f->Slider(0), Qt::Key_Right);
         },
         [](TW_Borlex* object) {
             const auto* coloring = static_cast<TWClass_PictureEffectColoring*>(object);
             EXPECT_TRUE(coloring->Coloring());
             EXPECT_EQ(coloring->Hue(), 1);
         },
         {218, 218}},
        {"VignetteWidth",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectVignette>(holder);
         },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_PictureEffectVignette>(frame);
             Click(f->CBDrawVignette());
             // The width is a number field, so its two digits lead to one report when Tab leaves
             // it. Together with the switch this makes two reports of 219.
             TypeInto(f->EDD(), u"25"_s);
         },
         [](TW_Borlex* object) {
             const auto* vignette = static_cast<TWClass_PictureEffectVignette*>(object);
             EXPECT_TRUE(vignette->DrawVignette());
             EXPECT_EQ(vignette->Dimension(), 25);
         },
         {219, 219}},
        {"TransparencyUsedAndLevel",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureEffectTransparency>(holder);
         },
         [](TW3PropertyFrame* frame) {
             auto* f = FrameAs<TWFRM_PictureEffectTransparency>(frame);
             Click(f->CBUseTransparency());
             // One step of the slider sets the level as shown on the page, read back through
             // GUITransparency(), to 1. The switch and the slider report 220 once each.
             QTest::keyClick(f->TBTransp(), Qt::Key_Right);
         },
         [](TW_Borlex* object) {
             const auto* transparency = static_cast<TWClass_PictureEffectTransparency*>(object);
             EXPECT_TRUE(transparency->UseTransparency());
             EXPECT_EQ(transparency->GUITransparency(), 1);
         },
         {220, 220}},
        {"PictureFromTheAddress",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_PictureCreateFromURL>(holder);
         },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_PictureCreateFromURL>(frame)->CBCreate()); },
         [](TW_Borlex* object) {
             EXPECT_TRUE(static_cast<TWClass_PictureCreateFromURL*>(object)->CreateFromURL());
         },
         {203}},
        {"TextOutputAsHTML",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
             return RootIn<TWClass_WLTextRenderOptions>(holder);
         },
         [](TW3PropertyFrame* frame) { Click(FrameAs<TWFRM_WLTextRenderOptions>(frame)->RBHTML()); },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLTextRenderOptions*>(object)->TextRenderType(), ptro_html);
         },
         {293}},
        {"WebBackgroundColour",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return WebConfigIn(holder); },
         [](TW3PropertyFrame* frame) {
             // The web page's box reports 299 like the other settings of that page, where the
             // shadow's box has the code 217 and the named colour's box 201.
             PickStandardColour(*FrameAs<TWFRM_WLGraphicWebConfig>(frame)->BKColorBox(), 0x0000FF);
         },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_WLGraphicWebConfig*>(object)->BKColor(), 0x0000FF);
         },
         {299}},
        {"NamedColorColour",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return NamedColorIn(holder); },
         [](TW3PropertyFrame* frame) {
             PickStandardColour(*FrameAs<TWFRM_NamedColor>(frame)->ColorBox(), 0x00FF00);
         },
         [](TW_Borlex* object) { EXPECT_EQ(static_cast<TWClass_NamedColor*>(object)->Color(), 0x00FF00); },
         {201}},
        {"NamedColorName",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return NamedColorIn(holder); },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_NamedColor>(frame)->EDName(), u"Sand "_s); },
         [](TW_Borlex* object) {
             EXPECT_EQ(static_cast<TWClass_NamedColor*>(object)->EntryName(), u"Sand"_s);
         },
         std::vector<uint16_t>(5, 208)},
        {"NamedColorEmptyName",
         [](std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* { return NamedColorIn(holder); },
         [](TW3PropertyFrame* frame) { TypeOver(FrameAs<TWFRM_NamedColor>(frame)->EDName(), QString()); },
         [](TW_Borlex* object) {
             // An empty entry is not kept: the stored name itself becomes text 1042.
             EXPECT_EQ(static_cast<TWClass_NamedColor*>(object)->EntryName(), LocalizedString(1042));
         },
         {208}},
    };
}

// The change codes the host heard for the object.
std::vector<uint16_t> CodesFor(const TPropertyFrameHost& host, const TW_Borlex* object)
{
    std::vector<uint16_t> codes;
    // Both the kind of notification and the sender are tested, so a report about a parent or
    // another object shown by the same host is left out.
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == fnt_PropertyChange && sender == object)
            codes.push_back(param);
    return codes;
}

class ElementFrames : public ::testing::TestWithParam<TFrameCase>
{
};

TEST_P(ElementFrames, SetUpReportsNothingAndAnEditStoresItsValueAndReportsItsCode)
{
    const TFrameCase& c = GetParam();
    // The host looks up the page through the registry, so the page classes have to be registered
    // before an object is handed to it. Many tests repeat this call, as a test may also be run on
    // its own.
    RegisterFrameClasses();
    // Declared first and so destroyed last: the host, which still refers to the object, is gone by
    // then.
    std::unique_ptr<TW_Borlex> holder;
    TW_Borlex* object = c.Make(holder);
    ASSERT_NE(object, nullptr);
    // Taken before the page exists. Comparing the complete stored form catches a set-up that
    // writes back even one rounded or defaulted value.
    const QByteArray stored = object->SaveToBytes();
    const TW_SignRegistriesScope registries;
    const TImagesScope images;
    TPropertyFrameHost host;
    // Answers message boxes in place of the user. An unexpected box is recorded and fails the test
    // at its end, where it would otherwise wait for a click.
    TMessageDialogRecorder dialogs;
    host.Handler.SetPropertyObject(object);
    // Lets delayed set-up work finish, so that whatever it might store or report is counted
    // against opening the page and not against the edit.
    QApplication::processEvents();
    TW3PropertyFrame* frame = host.Frame(0);
    ASSERT_NE(frame, nullptr);
    // Filled and left alone, the frame writes nothing and reports nothing.
    EXPECT_EQ(object->SaveToBytes(), stored);
    EXPECT_TRUE(CodesFor(host, object).empty());
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();

    c.Edit(frame);
    // Queued reports have to arrive before the codes are compared.
    QApplication::processEvents();
    c.Check(object);
    EXPECT_EQ(CodesFor(host, object), c.Codes);
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u"; "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Frames, ElementFrames, ::testing::ValuesIn(FrameCases()),
                         [](const ::testing::TestParamInfo<TFrameCase>& info) { return info.param.Name; });

TEST(ElementFramesPortal, TheObjectNumberIsOffOutsideAMultiObjectFrame)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_WLPortalLink* link = PictureIn(holder, false)->Picture()->WLPortalLink();
    // A second holder is needed, as putting the framed picture into the first one would destroy
    // the link that the host shows next.
    std::unique_ptr<TW_Borlex> inFrame;
    TWClass_WLPortalLink* framed = PictureIn(inFrame, true)->Picture()->WLPortalLink();
    RegisterFrameClasses();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(link);
    auto* frame = FrameAs<TWFRM_WLPortalLink>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GBMultiFrame()->isEnabled());
    EXPECT_FALSE(frame->EDIndex()->isEnabled());
    EXPECT_EQ(frame->GBMultiFrame()->title(), LocalizedString(2998));
    EXPECT_EQ(frame->LBIndex()->text(), LocalizedStringColon(3374));

    // Inside one the field is on and its hint names the frame's object.
    host.Handler.SetPropertyObject(framed);
    // Fetched anew, because the host has changed its object and the former page pointer must not
    // be used any longer.
    auto* on = FrameAs<TWFRM_WLPortalLink>(host.Frame(0));
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->EDIndex()->isEnabled());
    // The link's parent is the picture, and the picture's parent is the drawing element that can
    // name the frame's objects.
    const auto* element = static_cast<TWClass_GraphicElementar*>(framed->ParentBorlex()->ParentBorlex());
    // The stored 1 is the frame's first object (0 would be all of them).
    EXPECT_EQ(framed->MFrameObjIndex(), 1);
    EXPECT_EQ(on->EDIndex()->toolTip(), element->DATA_GetFrameObjectNameHint(1));
    // Shows that the hints for 0 and 1 differ; without that, the line above could not prove which
    // of them the page used.
    EXPECT_NE(on->EDIndex()->toolTip(), element->DATA_GetFrameObjectNameHint(0));
    // Switching the page's help mode must neither refill the field with another number nor write
    // to the link.
    on->SetHelpCtrlClassMode(true);
    EXPECT_EQ(on->EDIndex()->IntValue(), 1);
    EXPECT_EQ(framed->MFrameObjIndex(), 1);
}

// Values outside the ranges, texts that are no numbers and fractions in whole-number fields are
// refused with the field's message; the settings keep their values and nothing is reported.
TEST(ElementFramesPortal, BadNumbersAreRefusedAndTheOldValuesStay)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
    RegisterFrameClasses();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(config);
    auto* frame = FrameAs<TWFRM_WLGraphicWebConfig>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    // The limits 20 and 5000 are part of the message, so a changed range has to be carried over to
    // this text and to the two step cases in the table.
    const QString range = LocalizedStringFmt(1639, {u"20"_s, u"5000"_s});
    const QString noInteger = LocalizedString(6067);
    // Text that is a whole number but out of bounds gets the range message, as with 19, one below
    // the limit, or -5. Text that is no whole number, such as "12,5", gets the other message.
    const struct
    {
        QString Typed;
        QString Message;
    } cases[] = {{u"0"_s, range},       {u"1000000000"_s, range}, {u"19"_s, range},
                 {u"abc"_s, noInteger}, {u"12,5"_s, noInteger},   {u"-5"_s, range}};
    for (const auto& c : cases) {
        // A new recorder for each entry, and cleared notes, tie one message and one silence to one
        // input.
        TMessageDialogRecorder dialogs;
        host.Notes.clear();
        TypeInto(frame->EDResolution(), c.Typed);
        QApplication::processEvents();
        // 800 is the resolution that new settings start with. The field has to show it again too,
        // so that the refused text does not remain and get submitted once more.
        EXPECT_EQ(config->Resolution(), 800) << c.Typed.toStdString();
        EXPECT_EQ(frame->EDResolution()->Text(), u"800"_s) << c.Typed.toStdString();
        EXPECT_EQ(dialogs.Texts(), QStringList{c.Message}) << c.Typed.toStdString();
        EXPECT_TRUE(CodesFor(host, config).empty()) << c.Typed.toStdString();
    }

    TWClass_WLGraphicWebCacheConfig* cache = config->WebCacheConfig();
    // The same host moves on to the child settings. From here on, only cacheFrame is used.
    host.Handler.SetPropertyObject(cache);
    auto* cacheFrame = FrameAs<TWFRM_WLGraphicWebCacheConfig>(host.Frame(0));
    ASSERT_NE(cacheFrame, nullptr);
    // A negative number, a word, a number too large for 32 bits and a fraction. The time starts at
    // 60 and keeps that value through all four.
    for (const QString& typed : {u"-1"_s, u"x"_s, u"99999999999"_s, u"2,5"_s}) {
        TMessageDialogRecorder dialogs;
        TypeInto(cacheFrame->EditExpirationTime(), typed);
        EXPECT_EQ(cache->ExpirationTime(), 60u) << typed.toStdString();
        EXPECT_EQ(dialogs.Texts().size(), 1) << typed.toStdString();
    }
    EXPECT_EQ(cacheFrame->LBRefreshExpiration()->text(), LocalizedStringFmt(10183, {u"60"_s}));
}

TEST(ElementFramesPortal, SetUpShowsTheStoredChoices)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
    config->SetPortalImageType(1);
    // Value 7 belongs to none of the alignment buttons. The page then checks button 3, while the
    // stored 7 has to survive the set-up.
    config->SetImageAlign(7);
    config->SetHTMLTemplateFile(u"t.html"_s);
    RegisterFrameClasses();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(config);
    auto* frame = FrameAs<TWFRM_WLGraphicWebConfig>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBJPG()->isChecked());
    EXPECT_TRUE(frame->RBAlign(3)->isChecked());
    EXPECT_EQ(frame->EDTemp()->text(), u"t.html"_s);
    EXPECT_EQ(frame->RBAlign(1)->text(), LocalizedString(1017));
    // Shown only: an alignment that is no button's stays stored until the user picks one.
    EXPECT_EQ(config->ImageAlign(), 7);
}

TEST(ElementFramesPortal, TheCacheSettingsShowInTheTreeOnlyWhileThePageIsCached)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
    TW_FakeTreeViewHandler tree;
    // The settings enter the fake tree as a root node. Their cache child should come and go there
    // as the check box is clicked, without the tree being built again.
    config->TreeViewUI_AddRootClassTree(&tree);
    // Opens the page class directly on the object, with neither registry nor host between them.
    TPropertyFrameOn<TWFRM_WLGraphicWebConfig> f(config);
    EXPECT_TRUE(tree.Roots.back()->Children.empty());
    Click(f.Frame->CheckUseWebCache());
    ASSERT_EQ(tree.Roots.back()->Children.size(), 1u);
    Click(f.Frame->CheckUseWebCache());
    EXPECT_TRUE(tree.Roots.back()->Children.empty());
    // The tree is declared after the holder and so is destroyed before the settings. They are
    // taken out first, so that they keep no link to a tree that is gone.
    config->TreeViewUI_RemoveClass();
}

TEST(ElementFramesPortal, ThePortalCheckShowsTheProblemsOfTheLayoutsElements)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_WLGraphicPortalConfig* portal = ExtConfigOf(*graphic)->WLGraphicPortalConfig();
    auto* element = graphic->GraphicObjects()->AddClassToCollection<TPortalProblemElement>();
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(portal);
    auto* frame = FrameAs<TWFRM_WLGraphicPortalConfig>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BTCheckPortal()->text(), LocalizedString(1562));
    EXPECT_FALSE(frame->BTCheckPortal()->icon().isNull());

    QStringList shown;
    QString caption;
    // Stands in for the protocol window: it notes the lines and the caption and returns true as if
    // the user had closed it. It refers to locals of this test, so the former hook has to be back
    // before they end.
    const TProtocolDialogHook old =
        SetProtocolDialogHook([&](const QStringList& lines, const QString& dialogCaption, const QString&,
                                  bool, int, int, bool, const QString&) {
            shown = lines;
            caption = dialogCaption;
            return true;
        });
    {
        // Without a problem the check answers with a plain message box and opens no protocol. The
        // block ends this recorder before the second run starts with its own.
        TMessageDialogRecorder dialogs;
        Click(frame->BTCheckPortal());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(1568)});
        EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(1562)});
    }
    element->Problem = u"- the query X is not used"_s;
    {
        TMessageDialogRecorder dialogs;
        Click(frame->BTCheckPortal());
        // With a problem it is the other way round: the protocol window appears with that one
        // line, and no message box does.
        EXPECT_EQ(shown, QStringList{element->Problem});
        EXPECT_EQ(caption, LocalizedString(1562));
        EXPECT_TRUE(dialogs.Texts().isEmpty());
    }
    SetProtocolDialogHook(old);
}

// Runs the handler on the modal dialog of the class once it shows.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // Has to be called before the click that opens the dialog, because the click returns only
    // after the dialog has closed. The timer then fires in the dialog's event loop. The handler is
    // copied into the timer, as this function has long returned by then, and it must close the
    // dialog itself.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
    });
}

// The file dialog takes the name as a user types it and is accepted.
void OnFileDialog(const QString& fileName)
{
    OnDialog<QFileDialog>([fileName](QFileDialog& dialog) {
        // This object name belongs to the file dialog that Qt draws itself. A dialog of the
        // operating system has no such child and would end at the assertion.
        auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(edit, nullptr);
        edit->setText(fileName);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // The button is found by its role and not by its caption, so the language of the interface
        // does not matter.
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(button, Qt::LeftButton);
    });
}

// Reads the first column of the top-level rows from top to bottom, so the result also proves the
// order in which they are shown.
QStringList RowsOf(const TBorlexListView* view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows.append(view->topLevelItem(i)->text(0));
    return rows;
}

// Clicks the rows as a user does: the first plainly, the others with Ctrl held.
void SelectRows(TBorlexListView* view, const QStringList& names)
{
    view->setFocus();
    // The plain click drops an earlier selection, and the later ones extend the new one. The flag
    // falls with the first hit and not with the first name. A name shown in two rows selects both,
    // and a name that is not shown selects nothing.
    bool first = true;
    for (const QString& name : names)
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            if (view->topLevelItem(i)->text(0) == name) {
                // The rectangle is given in viewport coordinates, so the click has to go to the
                // viewport and not to the view.
                const QRect rect = view->visualItemRect(view->topLevelItem(i));
                QTest::mouseClick(view->viewport(), Qt::LeftButton,
                                  first ? Qt::KeyboardModifiers() : Qt::ControlModifier, rect.center());
                first = false;
            }
}

// Drags the selected rows of the view and drops them on the row.
void DropSelectedOn(TBorlexListView* view, int row)
{
    // The caller owns the data the model returns, and it has to live until the drop has been
    // handled. With nothing selected there is no data, hence the assertion.
    std::unique_ptr<QMimeData> data(view->model()->mimeData(view->selectionModel()->selectedIndexes()));
    ASSERT_NE(data, nullptr);
    const QPoint at = view->visualItemRect(view->topLevelItem(row)).center();
    // Enter, move and drop are sent in the order of a real drag, since Qt's item views settle in
    // the first two whether and where they accept. Sending the events avoids an actual drag, which
    // would run its own loop and follow the mouse.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

std::vector<uint32_t> IDsOf(const TWClass_IDList* ids)
{
    std::vector<uint32_t> values;
    for (qsizetype i = 0; i < ids->Count(); ++i)
        values.push_back(ids->GetID(i));
    return values;
}

TEST(ElementFramesLayouts, AGroupTakesLayoutsFromTheListLosesThemAndReordersThem)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_LayoutGroup* group = GroupIn(holder);
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(group);
    auto* frame = FrameAs<TWFRM_LayoutGroup>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName()->text(), LocalizedStringColon(2051));
    EXPECT_EQ(frame->EDName()->text(), u"Logs"_s);
    EXPECT_EQ(RowsOf(frame->LayoutView()), (QStringList{u"Well"_s, u"Borehole"_s}));
    EXPECT_EQ(frame->SBAdd()->toolTip(), LocalizedString(1084));
    EXPECT_EQ(frame->SBUp()->toolTip(), LocalizedString(3227));
    // Nothing is selected yet, so there is no layout to delete or to move.
    EXPECT_FALSE(frame->SBDelete()->isEnabled());
    EXPECT_FALSE(frame->SBUp()->isEnabled());

    // New: the list's layouts in a choice, two of them taken.
    QStringList offered;
    OnDialog<TWFRM_DLG_SelectListViewEntries>([&](TWFRM_DLG_SelectListViewEntries& dialog) {
        offered = RowsOf(dialog.EntriesView());
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1605));
        SelectRows(dialog.EntriesView(), {u"Site"_s, u"Well"_s});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    EXPECT_EQ(offered, (QStringList{u"Borehole"_s, u"Site"_s, u"Well"_s}));
    // The chosen layouts are appended in the order shown, 1 and then 4, to the former 4, 2. "Well"
    // was in the group already, and its id is simply listed twice.
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 2, 1, 4}));
    EXPECT_EQ(RowsOf(frame->LayoutView()), (QStringList{u"Well"_s, u"Borehole"_s, u"Site"_s, u"Well"_s}));

    // Cancel adds nothing.
    OnDialog<TWFRM_DLG_SelectListViewEntries>([](TWFRM_DLG_SelectListViewEntries& dialog) {
        // A row is selected on purpose, so that the unchanged count is due to Cancel and not to an
        // empty choice.
        SelectRows(dialog.EntriesView(), {u"Borehole"_s});
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    EXPECT_EQ(group->LayoutIDs()->Count(), 4);

    // Up and down move the selected layout's id; at the front it stays.
    SelectRows(frame->LayoutView(), {u"Site"_s});
    // "Site" stands third in 4, 2, 1, 4, and one step up swaps it with the 2.
    QTest::mouseClick(frame->SBUp(), Qt::LeftButton);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 1, 2, 4}));
    // The first click brings the 1 to the front, and the second finds it there and changes
    // nothing. The selection has to follow the moved row, as it is not made again between the
    // clicks.
    QTest::mouseClick(frame->SBUp(), Qt::LeftButton);
    QTest::mouseClick(frame->SBUp(), Qt::LeftButton);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{1, 4, 2, 4}));
    QTest::mouseClick(frame->SBDown(), Qt::LeftButton);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 1, 2, 4}));

    // Dragged onto the first row the layout's id goes to the front.
    SelectRows(frame->LayoutView(), {u"Borehole"_s});
    // The 2 leaves the third place of 4, 1, 2, 4 and is put before the first row, giving 2, 4, 1,
    // 4.
    DropSelectedOn(frame->LayoutView(), 0);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{2, 4, 1, 4}));
    SelectRows(frame->LayoutView(), {u"Borehole"_s});
    // Row 2 holds the id 1. Taking out the 2 leaves 4, 1, 4; it is then inserted before the 1,
    // giving 4, 2, 1, 4. A drop in the middle thus goes in front of its target.
    DropSelectedOn(frame->LayoutView(), 2);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 2, 1, 4}));

    // Delete asks first; No keeps the ids.
    TMessageDialogRecorder dialogs(mrNo);
    SelectRows(frame->LayoutView(), {u"Borehole"_s});
    QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(1717) + u'?'});
    EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(1732)});
    EXPECT_EQ(group->LayoutIDs()->Count(), 4);
    // The same recorder now answers Yes. The row is selected again, so the second attempt does not
    // depend on the selection outlasting the refusal.
    dialogs.Answer = mrYes;
    SelectRows(frame->LayoutView(), {u"Borehole"_s});
    QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 1, 4}));
    // The layouts themselves stay in the list.
    EXPECT_NE(TWClass_LayoutCollection::OfLayoutList(group)->LayoutByID(2), nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
}

// Errors the frame raises from a click, as the error dialog would show them.
class TErrorsShown
{
public:
    // The hook's function holds this object's address, so the object must not be copied and has to
    // put the former hook back when it ends.
    TErrorsShown()
    {
        FOld = SetApplicationExceptionHook(
            [this](const std::exception& e) { Messages.append(QString::fromUtf8(e.what())); });
    }
    ~TErrorsShown() { SetApplicationExceptionHook(FOld); }
    TErrorsShown(const TErrorsShown&) = delete;
    TErrorsShown& operator=(const TErrorsShown&) = delete;

    QStringList Messages;

private:
    TApplicationExceptionHook FOld;
};

TEST(ElementFramesLayouts, APictureComesFromItsFileAndAFileThatCannotBeLoadedLeavesNoEntry)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_LayoutListPictures* pictures = SampleList(holder)->Pictures();
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(pictures);
    auto* frame = FrameAs<TWFRM_LayoutListPictures>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    const QString good = QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/pattern.png");
    OnFileDialog(good);
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    ASSERT_EQ(pictures->Count(), 1);
    // The entry is named after the full path of its file, and the list shows the same text. The
    // later steps can therefore find a row by the picture's name.
    EXPECT_EQ(pictures->Item(0)->PictureName(), QFileInfo(good).absoluteFilePath());
    EXPECT_NE(pictures->Item(0)->Picture()->PictureDataSource()->PictureType(), gpt_empty);
    EXPECT_EQ(RowsOf(frame->PicturesView()), QStringList{QFileInfo(good).absoluteFilePath()});

    // A file that holds no picture: the error reaches the user and the entry goes again.
    QTemporaryDir folder;
    const QString broken = folder.filePath(u"broken.png"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture at all");
    // Closed before the page opens it, so that the content is on disk. The name ends in .png while
    // the bytes are plain text, which makes the loading fail and not the file choice.
    file.close();
    TErrorsShown errors;
    OnFileDialog(broken);
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    EXPECT_EQ(errors.Messages.size(), 1);
    // The entry has to be gone from the collection as well as from the view, so both are counted.
    EXPECT_EQ(pictures->Count(), 1);
    EXPECT_EQ(RowsOf(frame->PicturesView()).size(), 1);

    // A second picture, moved to the front, then deleted after Yes.
    OnFileDialog(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/pattern.jpg"));
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    ASSERT_EQ(pictures->Count(), 2);
    const QString jpg = pictures->Item(1)->PictureName();
    SelectRows(frame->PicturesView(), {jpg});
    QTest::mouseClick(frame->SBUp(), Qt::LeftButton);
    EXPECT_EQ(pictures->Item(0)->PictureName(), jpg);
    // Dropped on the last row it goes behind it, to the end again.
    SelectRows(frame->PicturesView(), {jpg});
    // The list is jpg, png, and the drop hits the last row. There the entry goes behind its
    // target, unlike a drop in the middle, which goes in front; otherwise the end could not be
    // reached.
    DropSelectedOn(frame->PicturesView(), 1);
    EXPECT_EQ(pictures->Item(1)->PictureName(), jpg);
    TMessageDialogRecorder dialogs(mrYes);
    SelectRows(frame->PicturesView(), {jpg});
    QTest::mouseClick(frame->SBDelete(), Qt::LeftButton);
    ASSERT_EQ(pictures->Count(), 1);
    EXPECT_EQ(pictures->Item(0)->PictureName(), QFileInfo(good).absoluteFilePath());
}

// A name of 10,000 characters typed key by key is cut where the edit stops taking keys; what was
// taken is stored.
// Layout files of the tests: a file reading "layout:" and a name loads as a layout of that name;
// any other file raises 2816 after its layout was made, which the load then frees. Counts the
// layouts made.
class TTestLayoutFiles : public IBorlexGraphicDocumentFactory
{
public:
    // Puts itself in place of the current factory and keeps that one for the destructor. Declared
    // inside a test, it serves the layout pages for as long as that test runs.
    TTestLayoutFiles() : FPrevious(IBorlexGraphicDocumentFactory::Install(this)) {}
    ~TTestLayoutFiles() override { IBorlexGraphicDocumentFactory::Install(FPrevious); }
    TTestLayoutFiles(const TTestLayoutFiles&) = delete;
    TTestLayoutFiles& operator=(const TTestLayoutFiles&) = delete;

    // The layout page offers its Add button only while an installed factory answers true here.
    bool LoadsLayouts() const override { return true; }
    std::unique_ptr<TW_Borlex> LoadLayoutForList(const QString& fileName) override
    {
        QFile file(fileName);
        // A file that cannot be opened reads as empty and so takes the same way as one with wrong
        // content.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::unique_ptr<TW_Borlex> layout = TTestLayout::Create(QString());
        // Counted before the content is checked, so a failed load counts too. The exception then
        // destroys the layout through its unique_ptr.
        ++Made;
        if (!bytes.startsWith("layout:"))
            throw EBorlexError::CreateResFmt(2816, {fileName});
        // Skips the seven characters of "layout:". "layout:Plan" gives "Plan", and "layout:" alone
        // gives an empty name, which the page has to fill from the file name.
        layout->SetUserClassName(QString::fromUtf8(bytes.mid(7)).trimmed());
        return layout;
    }
    int Made = 0;

private:
    IBorlexGraphicDocumentFactory* FPrevious = nullptr;
};

QString WriteLayoutFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    const QString fileName = folder.filePath(name);
    // The file is closed when this local ends, so its content is complete before the file dialog
    // is given the name.
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return fileName;
}

TEST(ElementFramesLayouts, NewLayoutsComeFromTheirFilesAndAFileThatFailsAddsNothing)
{
    std::unique_ptr<TW_Borlex> holder;
    TTestLayoutList* list = SampleList(holder);
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(list->Layouts());
    auto* frame = FrameAs<TWFRM_LayoutCollection>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    // Without the document layer's factory no layout can be loaded.
    EXPECT_FALSE(frame->SBAdd()->isEnabled());
    TTestLayoutFiles files;
    // The page looked for a factory when it was set up, so it has to be set up again to notice the
    // new one.
    frame->RunSetupEdits();
    EXPECT_TRUE(frame->SBAdd()->isEnabled());
    EXPECT_EQ(frame->SBAdd()->toolTip(), LocalizedString(1084));
    EXPECT_EQ(frame->SBExchange()->toolTip(), LocalizedString(5943));
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();

    QTemporaryDir folder;
    OnFileDialog(WriteLayoutFile(folder, u"site plan.wlo"_s, "layout:Plan"));
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    ASSERT_EQ(list->Layouts()->Count(), 4);
    // The ids 1, 2 and 4 are taken, so the new layout fills the gap at 3; the next one gets 5.
    TW_Borlex* plan = list->Layouts()->LayoutByID(3);
    ASSERT_NE(plan, nullptr) << "the smallest free id";
    EXPECT_EQ(plan->GetUserClassName(), u"Plan"_s);
    // The added layout is the selected row afterwards, ready for the commands beside the list.
    ASSERT_EQ(frame->LayoutView()->selectedItems().size(), 1);
    EXPECT_EQ(frame->LayoutView()->selectedItems().front()->text(0), u"Plan"_s);

    // A layout without a name is named after its file.
    OnFileDialog(WriteLayoutFile(folder, u"cross.section.wlo"_s, "layout:"));
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    ASSERT_NE(list->Layouts()->LayoutByID(5), nullptr);
    // Only the last suffix is cut off: "cross.section.wlo" becomes "cross.section" and not
    // "cross".
    EXPECT_EQ(list->Layouts()->LayoutByID(5)->GetUserClassName(), u"cross.section"_s);

    // A file that is no layout: the user hears why, the list is as it was.
    TErrorsShown errors;
    const int made = files.Made;
    OnFileDialog(WriteLayoutFile(folder, u"broken.wlo"_s, "no layout"));
    QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
    // The counter proves that the load got as far as making a layout, so the unchanged list below
    // covers a layout that was begun and thrown away.
    EXPECT_EQ(files.Made, made + 1);
    EXPECT_EQ(errors.Messages.size(), 1);
    // Three sample layouts and the two added ones; the failed file adds none.
    EXPECT_EQ(list->Layouts()->Count(), 5);
    EXPECT_EQ(RowsOf(frame->LayoutView()).size(), 5);
}

TEST(ElementFramesLayouts, AnExchangedLayoutKeepsItsIDAndItsPlaceInGroupsAndReports)
{
    std::unique_ptr<TW_Borlex> holder;
    TTestLayoutList* list = SampleList(holder);
    RegisterFrameClasses();
    const TImagesScope images;
    TTestLayoutFiles files;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(list->Layouts());
    auto* frame = FrameAs<TWFRM_LayoutCollection>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    // Exchange needs exactly one target, so it is off with none selected and with two, and on with
    // one.
    EXPECT_FALSE(frame->SBExchange()->isEnabled()) << "nothing selected";
    SelectRows(frame->LayoutView(), {u"Site"_s, u"Well"_s});
    EXPECT_FALSE(frame->SBExchange()->isEnabled()) << "two selected";
    SelectRows(frame->LayoutView(), {u"Borehole"_s});
    ASSERT_TRUE(frame->SBExchange()->isEnabled());

    QTemporaryDir folder;
    OnFileDialog(WriteLayoutFile(folder, u"log.wlo"_s, "layout:Borehole log"));
    QTest::mouseClick(frame->SBExchange(), Qt::LeftButton);
    ASSERT_EQ(list->Layouts()->Count(), 3);
    TW_Borlex* exchanged = list->Layouts()->LayoutByID(2);
    ASSERT_NE(exchanged, nullptr);
    EXPECT_EQ(exchanged->GetUserClassName(), u"Borehole log"_s);
    EXPECT_EQ(TWClass_LayoutCollection::ListID(*exchanged), 2);
    auto* group = static_cast<TWClass_LayoutGroup*>(list->Groups()->CollectionItemClass(0));
    // Groups refer to a layout by its id. As the new layout takes over id 2, the group's list
    // needs no change and still leads to it.
    EXPECT_EQ(IDsOf(group->LayoutIDs()), (std::vector<uint32_t>{4, 2}));
    // The view is ordered by name, and "Borehole log" still comes first.
    EXPECT_EQ(RowsOf(frame->LayoutView()), (QStringList{u"Borehole log"_s, u"Site"_s, u"Well"_s}));

    // A file that fails leaves the selected layout as it was.
    TErrorsShown errors;
    SelectRows(frame->LayoutView(), {u"Site"_s});
    OnFileDialog(WriteLayoutFile(folder, u"broken.wlo"_s, "no layout"));
    QTest::mouseClick(frame->SBExchange(), Qt::LeftButton);
    EXPECT_EQ(errors.Messages.size(), 1);
    // The old layout may be given up only after the new file has loaded, so a failure has to leave
    // "Site" under id 1.
    EXPECT_EQ(list->Layouts()->LayoutByID(1)->GetUserClassName(), u"Site"_s);
    EXPECT_EQ(list->Layouts()->Count(), 3);
}

// With the program's factory on real layouts: a duplicate is named "Copy of" its original and a
// layout file joins the list as a layout, named after the file when it has no description.
TEST(ElementFramesLayouts, RealLayoutsAreDuplicatedUnderTheirNameAndLoadedFromTheirFiles)
{
    TW_GraphicDocumentFactory factory;
    IBorlexGraphicDocumentFactory* previous = IBorlexGraphicDocumentFactory::Install(&factory);
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto site = TW_Borlex::CreateRoot<TWClass_Graphic>();
    site->SetDescription(u"Site"_s);
    list->AddLayout(*site);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"borehole log.wlo"_s);
    // Saved without a description, so the loaded layout has to take its name from the file.
    TW_Borlex::CreateRoot<TWClass_Graphic>()->SaveToFile(file);
    RegisterFrameClasses();
    const TImagesScope images;
    {
        // The host lives in an inner block so that its page is closed before the factory it works
        // with is taken out.
        TPropertyFrameHost host;
        host.Handler.SetPropertyObject(list->Layouts());
        auto* frame = FrameAs<TWFRM_LayoutCollection>(host.Frame(0));
        ASSERT_NE(frame, nullptr);
        SelectRows(frame->LayoutView(), {u"Site"_s});
        QTest::mouseClick(frame->SBDuplicate(), Qt::LeftButton);
        ASSERT_EQ(list->LayoutCount(), 2);
        // The duplicate gets the next free id, 2, and its name is text 2362, a blank and the
        // original's name.
        EXPECT_EQ(list->GetLayoutByLListID(2, false)->Description(), LocalizedString(2362) + u" Site"_s);

        OnFileDialog(file);
        QTest::mouseClick(frame->SBAdd(), Qt::LeftButton);
        ASSERT_EQ(list->LayoutCount(), 3);
        TWClass_Graphic* loaded = list->GetLayoutByLListID(3, false);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Description(), u"borehole log"_s);
        EXPECT_TRUE(loaded->IsLayout());
    }
    // The factory is a local object, so the former one has to be installed again before it ends.
    IBorlexGraphicDocumentFactory::Install(previous);
}

TEST(ElementFramesLayouts, OverlongNamesStopAtTheirLimit)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_UserPalette* palette = PaletteIn(holder);
    std::unique_ptr<TW_Borlex> list;
    TWClass_LayoutGroup* group = GroupIn(list);
    TPropertyFrameOn<TWFRM_UserPalette> f(palette);
    // 10,000 keys are sent and 255 characters remain. Since this field stores with each key, the
    // stored name also shows that the surplus keys did not replace or shift the text.
    TypeOver(f.Frame->EDName(), QString(10000, u'x'));
    EXPECT_EQ(palette->PaletteName(), QString(255, u'x'));

    TPropertyFrameOn<TWFRM_LayoutGroup> g(group);
    TypeOver(g.Frame->EDName(), QString(10000, u'y'));
    EXPECT_EQ(group->GetUserClassName(), QString(255, u'y'));
}

TEST(ElementFramesRegistry, TheFramesOpenOnTheirClasses)
{
    RegisterFrameClasses();
    std::unique_ptr<TW_Borlex> holder;
    TTestLayoutList* list = SampleList(holder);
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Groups()->CollectionItemClass(0), nullptr),
              &FrameClassOf<TWFRM_LayoutGroup>());
    // A report opens the same page as a group. That is why the table's report case edits its name
    // through TWFRM_LayoutGroup.
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Reports()->CollectionItemClass(0), nullptr),
              &FrameClassOf<TWFRM_LayoutGroup>());
    // The collections of groups and of reports use the general collection page, while the pictures
    // have one of their own. The comparison is by address, as the registry returns the page class
    // object itself.
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Groups(), nullptr), &FrameClassOf<TWFRM_Collection>());
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Reports(), nullptr), &FrameClassOf<TWFRM_Collection>());
    EXPECT_EQ(FrameClassRegistry().FindClass(list->Pictures(), nullptr),
              &FrameClassOf<TWFRM_LayoutListPictures>());
}

TEST(ElementFramesGroups, TheGroupPageShowsThePositionWithoutAxesAboveTheGroupCommands)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = GroupPositionIn(holder);
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(basic);
    auto* frame = FrameAs<TWFRM_SimpleGroupPos>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    TWFRM_BasicRectPos* position = frame->SubFramePos();
    EXPECT_EQ(position->objectName(), u"SubFramePos"_s);
    EXPECT_EQ(frame->SubFrameGrp()->objectName(), u"SubFrameGrp"_s);
    // Asks whether the part would show if the page did, so the answer does not depend on the
    // window being open.
    EXPECT_FALSE(position->PNAxis()->isVisibleTo(frame));
    EXPECT_GE(frame->SubFrameGrp()->y(), position->y() + position->DesignHeight() + 10);
    // The page ends exactly where its lower part ends. A changed height of the position part has
    // to move the commands and the page's own height together.
    EXPECT_EQ(frame->DesignHeight(), frame->SubFrameGrp()->y() + frame->SubFrameGrp()->DesignHeight());
    // The group's rectangle in centimetres with the user's decimal separator.
    EXPECT_EQ(position->PositionEdit(1)->text(), Ext_FloatToStrFixed(1.0, 2));
    EXPECT_EQ(position->PositionEdit(4)->text(), Ext_FloatToStrFixed(4.0, 2));
    EXPECT_EQ(frame->SubFrameGrp()->SBUngroup()->toolTip(), LocalizedString(1530));
    EXPECT_EQ(frame->SubFrameGrp()->Label(1)->text(), LocalizedString(1531));
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
}

TEST(ElementFramesGroups, EnteringAPositionFieldOpensThePositionPopUp)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = LinePositionIn(holder);
    // LinePositionIn() puts a TW_FakeGraphic into the holder, which gives access to the page where
    // the pop-up leaves its result.
    auto* graphic = static_cast<TW_FakeGraphic*>(holder.get());
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(basic);
    TWFRM_BasicRectPos* position = PositionFrameOf(host.Frame(0));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Label(1)->text(), u"X1:"_s);
    QApplication::processEvents();
    // Set-up may still have queued something. It is delivered first and then dropped, so the codes
    // below stem from the pop-up.
    host.Notes.clear();

    // A decimal comma, left by Tab; OK takes the values.
    OnDialog<TWRF_BasicRectPos>([](TWRF_BasicRectPos& dialog) {
        // 3,5 centimetres turn into 350 hundredths. The line's other coordinates have to stay as
        // they are.
        TypeInto(dialog.Edit(2), u"3,5"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // Typing in a pop-up makes that window the active one, so the host's window is activated
    // before its field is clicked.
    QApplication::setActiveWindow(&host.Window);
    QTest::mouseClick(position->PositionEdit(2), Qt::LeftButton);
    QApplication::processEvents();
    // A reference and not a copy, so the later checks through p see what the second and third
    // pop-up did to the same point.
    const TWL_ObjPKoord& p = graphic->Page()->ObjPosPoint;
    EXPECT_EQ(p.ObjPointY1, 350);
    EXPECT_EQ(p.ObjPointX1, 100);
    EXPECT_EQ(position->PositionEdit(2)->text(), Ext_FloatToStrFixed(3.5, 2));
    const std::vector<uint16_t> codes = CodesFor(host, basic);
    ASSERT_FALSE(codes.empty());
    // The outline followed the typing, was erased, and the window applies the new place.
    EXPECT_EQ(codes.front(), 255);
    EXPECT_EQ(codes.back(), 250);
    EXPECT_EQ(p.ChangeStatus, 2);
    // The element itself is moved by the graphics window that hears 250.
    EXPECT_EQ(basic->YPos(), 200);

    // Cancel leaves everything as it was and reports no new place.
    host.Notes.clear();
    OnDialog<TWRF_BasicRectPos>([](TWRF_BasicRectPos& dialog) {
        TypeInto(dialog.Edit(1), u"9"_s);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    QApplication::setActiveWindow(&host.Window);
    QTest::mouseClick(position->PositionEdit(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(p.ObjPointX1, 100);
    // A cancelled pop-up may still have drawn and erased its outline, so 255 is allowed here,
    // while 250, the order to apply the place, is not.
    for (uint16_t code : CodesFor(host, basic))
        EXPECT_EQ(code, 255);

    // A line's end may lie left of its start, but not beyond one and a half pages: refused at the
    // field with its message, and OK then keeps the old place.
    host.Notes.clear();
    TMessageDialogRecorder dialogs;
    OnDialog<TWRF_BasicRectPos>([](TWRF_BasicRectPos& dialog) {
        // -100 centimetres is far outside a page. The message appears when Tab leaves the field,
        // before the OK button is pressed.
        TypeInto(dialog.Edit(3), u"-100"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QApplication::setActiveWindow(&host.Window);
    QTest::mouseClick(position->PositionEdit(3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    // The message has its limits filled in, so the comparison covers only the part before the
    // first placeholder.
    EXPECT_TRUE(dialogs.Texts().front().startsWith(LocalizedString(1639).section(u'%', 0, 0)));
    EXPECT_EQ(p.ObjPointX2, 300);
    for (uint16_t code : CodesFor(host, basic))
        EXPECT_NE(code, 250);
}

TEST(ElementFramesGroups, AlignmentFollowsTheAnchorsAndTheOrigin)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_GraphicBasic* basic = LinePositionIn(holder);
    // Left and right are both held, so the width follows the page and a horizontal alignment would
    // have no meaning. The bottom is free, which leaves the vertical direction open.
    basic->SetAnchors(TWClass_GraphicBasic::AnchorLeftBit | TWClass_GraphicBasic::AnchorTopBit |
                      TWClass_GraphicBasic::AnchorRightBit);
    basic->SetCoordinateOrigin(TWClass_GraphicBasic::OriginNone);
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(basic);
    TWFRM_BasicRectPos* position = PositionFrameOf(host.Frame(0));
    ASSERT_NE(position, nullptr);
    // Left and right anchored: only the vertical alignment is offered.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(position->AlignButton(i)->isEnabled()) << i;
    // Buttons 0 to 2 align horizontally and 3 to 5 vertically.
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(position->AlignButton(i)->isEnabled()) << i;
    QTest::mouseClick(position->AlignButton(5), Qt::LeftButton);
    // Button 5 stores the origin value 14. Pressing it a second time has to bring back OriginNone
    // and release the button.
    EXPECT_EQ(basic->CoordinateOrigin(), 14);
    EXPECT_TRUE(position->AlignButton(5)->isChecked());
    // Pressed again it lets go of the direction.
    QTest::mouseClick(position->AlignButton(5), Qt::LeftButton);
    EXPECT_EQ(basic->CoordinateOrigin(), TWClass_GraphicBasic::OriginNone);
    EXPECT_FALSE(position->AlignButton(5)->isChecked());
    // Dynamic positioning offers no alignment.
    Click(position->CBDynamic());
    EXPECT_TRUE(basic->AnchorDynamic());
    // Both directions are switched off, including the vertical one that was available a moment
    // ago.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(position->AlignButton(i)->isEnabled()) << i;
}

TEST(ElementFramesRegistry, ThePositionPagesOpenOnTheirElements)
{
    RegisterFrameClasses();
    std::unique_ptr<TW_Borlex> group;
    std::unique_ptr<TW_Borlex> line;
    // The page is chosen by the element that owns the position: both objects are
    // TWClass_GraphicBasic, yet the group's opens the page with the group commands.
    EXPECT_EQ(FrameClassRegistry().FindClass(GroupPositionIn(group), nullptr),
              &FrameClassOf<TWFRM_SimpleGroupPos>());
    EXPECT_EQ(FrameClassRegistry().FindClass(LinePositionIn(line), nullptr),
              &FrameClassOf<TWFRM_BasicRectPos>());
}

TEST(ElementFramesPictures, ShadowOffsetsOutsideTheirRangeOrNoNumbersAreRefused)
{
    std::unique_ptr<TW_Borlex> holder;
    auto* shadow = RootIn<TWClass_PictureEffectShadow>(holder);
    RegisterFrameClasses();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(shadow);
    auto* frame = FrameAs<TWFRM_PictureEffectShadow>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    // The limits are formatted like the field's own text, so the expected message uses the user's
    // decimal sign. "500,1" lies a single tenth above the upper one.
    const QString range =
        LocalizedStringFmt(1639, {Ext_FloatToStrFixed(-500, 1), Ext_FloatToStrFixed(500, 1)});
    const struct
    {
        QString Typed;
        QString Message;
    } cases[] = {{u"500,1"_s, range}, {u"-1000000000"_s, range}, {u"abc"_s, LocalizedString(6064)}};
    for (const auto& c : cases) {
        TMessageDialogRecorder dialogs;
        host.Notes.clear();
        TypeInto(frame->EDX(), c.Typed);
        QApplication::processEvents();
        // 20 is the initial offset, shown as 2.0. Unlike the whole-number fields, this one accepts
        // fractions and has its own message, 6064, for text that is no number.
        EXPECT_EQ(shadow->XOffset(), 20) << c.Typed.toStdString();
        EXPECT_EQ(dialogs.Texts(), QStringList{c.Message}) << c.Typed.toStdString();
        EXPECT_TRUE(CodesFor(host, shadow).empty()) << c.Typed.toStdString();
    }
}

TEST(ElementFramesPortal, TheTemplateIsChosenAmongTheHTMLFilesBesideTheLayout)
{
    QTemporaryDir folder;
    // Empty files are enough, as the choice goes by their names. One has an upper-case suffix, and
    // one has a suffix that is not to be offered.
    for (const QString& name : {u"page.html"_s, u"Alt.HTM"_s, u"notes.txt"_s, u"shop.php"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The graphic is given a file name without being saved. What counts is the folder it names,
    // since that is where the templates are looked for.
    graphic->SetClassFileName(folder.filePath(u"site.wlo"_s));
    TWClass_WLGraphicWebConfig* config = ExtConfigOf(*graphic)->WLGraphicPortalConfig()->WebConfig();
    RegisterFrameClasses();
    const TImagesScope images;
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(config);
    auto* frame = FrameAs<TWFRM_WLGraphicWebConfig>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDTemp()->Button()->toolTip().startsWith(LocalizedString(3538)));
    QStringList offered;
    OnDialog<TDlgSelDesc>([&offered](TDlgSelDesc& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(5915));
        offered = RowsOf(dialog.ListView());
        SelectRows(dialog.ListView(), {u"shop.php"_s});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    auto* button = frame->EDTemp()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // Sorted without regard to case, with "Alt.HTM" first. The .php file counts as a template, and
    // the .txt file is left out.
    EXPECT_EQ(offered, (QStringList{u"Alt.HTM"_s, u"page.html"_s, u"shop.php"_s}));
    // The name is stored without its folder.
    EXPECT_EQ(config->HTMLTemplateFile(), u"shop.php"_s);
    EXPECT_EQ(frame->EDTemp()->text(), u"shop.php"_s);
}

TEST(ElementFramesPortal, ACustomBackgroundComesFromTheColourDialogAndCancelKeepsTheOldOne)
{
    std::unique_ptr<TW_Borlex> holder;
    TWClass_WLGraphicWebConfig* config = WebConfigIn(holder);
    const TW_SignRegistriesScope registries;
    RegisterFrameClasses();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(config);
    auto* frame = FrameAs<TWFRM_WLGraphicWebConfig>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BKColorBox()->GDIColor(), 0xFFFFFFu);
    QApplication::processEvents();
    host.Notes.clear();
    {
        // Sets the colour dialog's answer for as long as the object lives. The blocks keep the
        // cancelled and the confirmed answer apart.
        const TColorDialogAnswer cancel(TColorDialogAnswer::Cancel());
        // Row 0 is the custom item, which asks the dialog for a colour.
        PickComboItem(*frame->BKColorBox(), 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(config->BKColor(), 0xFFFFFF);
    // Cancel must report nothing either, although the custom item was chosen in the list.
    EXPECT_TRUE(CodesFor(host, config).empty());
    {
        const TColorDialogAnswer choose(TColorDialogAnswer::Choose(0x123456u));
        PickComboItem(*frame->BKColorBox(), 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(config->BKColor(), 0x123456);
    // The two picks together give one report, from the confirmed colour.
    EXPECT_EQ(CodesFor(host, config), std::vector<uint16_t>{299});
}

// An element outside any graphic has no page: the position page shows no place and opens no
// pop-up; the anchors are the element's own and still change.
TEST(ElementFramesGroups, WithoutAPageThePositionPageStaysEmpty)
{
    auto line = TTestGroupChild::Create(WLOT_DrawLine, u"l"_s, 100, 200, 300, 400);
    TPropertyFrameOn<TWFRM_BasicRectPos> f(line->Basic());
    EXPECT_TRUE(f.Frame->PositionEdit(1)->text().isEmpty());
    // A pop-up would open modally and hold the test here, so getting to the next line already
    // shows that none did.
    f.Frame->EditPosition(1);
    QTest::mouseClick(f.Frame->AnchorButton(at_Center), Qt::LeftButton);
    EXPECT_EQ(line->Basic()->AnchorType(), at_Center);
    EXPECT_FALSE(f.Frame->PNAxis()->isVisibleTo(f.Frame));
    EXPECT_EQ(line->Basic()->CoordinateOrigin(), TWClass_GraphicBasic::OriginNone);
}

// The page parameters of a layout on A4 upright, whose quick configuration offers the built-in
// formats and "Square" (20 x 20 cm); the list is being shown in the quick configuration.
TWClass_PaperSizes* QuickPaperSizesIn(std::unique_ptr<TW_Borlex>& holder)
{
    auto params = TW_Borlex::CreateRoot<TWClass_PageParams>();
    TWClass_PaperSizes* sizes = params->PaperSizes();
    sizes->AddSystemPaperSizes();
    sizes->AddPaperSize(u"Square"_s, 20.0, 20.0);
    // The page registry reads this flag, so it has to be set before the list is shown. It is
    // switched off again when the quick configuration's page closes.
    sizes->IsQVC = true;
    holder = std::move(params);
    return sizes;
}

// Takes reports from any sender, unlike CodesFor(): the page is opened on the list of sizes, but
// the paper it changes belongs to the page parameters around that list.
std::vector<uint16_t> PropertyCodes(const TPropertyFrameHost& host)
{
    std::vector<uint16_t> codes;
    for (const auto& [notification, param, sender] : host.Notes)
        if (notification == fnt_PropertyChange)
            codes.push_back(param);
    return codes;
}

TEST(ElementFramesPaper, AQuickLayoutsPaperIsChosenAndReportsOnlyWhenItChanges)
{
    RegisterFrameClasses();
    std::unique_ptr<TW_Borlex> holder;
    TWClass_PaperSizes* sizes = QuickPaperSizesIn(holder);
    auto* params = static_cast<TWClass_PageParams*>(holder.get());
    const QByteArray stored = params->SaveToBytes();
    {
        TPropertyFrameHost host;
        host.Handler.SetPropertyObject(sizes);
        QApplication::processEvents();
        auto* frame = FrameAs<TWFRM_QVC_PaperSizes>(host.Frame(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LblPaperSizes()->text(), LocalizedString(1046) + u':');
        EXPECT_EQ(frame->GBAlign()->title(), LocalizedString(1048));
        EXPECT_EQ(frame->DdlPaperSizes()->count(), int(sizes->PaperSizeCount()));
        EXPECT_EQ(frame->DdlPaperSizes()->currentText(), u"A4"_s);
        EXPECT_TRUE(frame->RbtAlignPortrait()->isChecked());
        // Opening the page notes the present paper as the old one: A4 upright, 2100 by 2970 in
        // tenths of a millimetre. The stored form must not change by it, as the comparison further
        // down demands.
        EXPECT_EQ(params->OldPageSizeX, 2100);
        EXPECT_EQ(params->OldPageSizeY, 2970);
        ASSERT_NE(params->OldPaperSize(), nullptr);
        EXPECT_TRUE(PropertyCodes(host).empty()) << "set-up reports nothing";
        EXPECT_EQ(params->SaveToBytes(), stored);

        // A format: the paper takes it in the orientation shown.
        PickComboItem(*frame->DdlPaperSizes(), frame->DdlPaperSizes()->findText(u"A3"_s));
        QApplication::processEvents();
        EXPECT_EQ(params->PaperSize()->Name(), u"A3"_s);
        // A3 upright, 297 by 420 millimetres, because the page shows portrait at this point.
        EXPECT_EQ(params->PageSizeX(), 2970);
        EXPECT_EQ(params->PageSizeY(), 4200);
        EXPECT_EQ(PropertyCodes(host), std::vector<uint16_t>{263});

        // Turned: reported once; the button already down reports nothing.
        host.Notes.clear();
        // Turning swaps width and height of the A3 sheet. The second click finds the button down
        // already, so one code is expected for the two clicks.
        Click(frame->RbtAlignLandscape());
        QApplication::processEvents();
        EXPECT_EQ(params->PageSizeX(), 4200);
        EXPECT_EQ(params->PageSizeY(), 2970);
        Click(frame->RbtAlignLandscape());
        QApplication::processEvents();
        EXPECT_EQ(PropertyCodes(host), std::vector<uint16_t>{263});

        // A format chosen while landscape is shown comes turned.
        host.Notes.clear();
        PickComboItem(*frame->DdlPaperSizes(), frame->DdlPaperSizes()->findText(u"A5"_s));
        QApplication::processEvents();
        // A5 is 148 by 210 millimetres upright. With landscape shown, the longer side becomes the
        // width.
        EXPECT_EQ(params->PageSizeX(), 2100);
        EXPECT_EQ(params->PageSizeY(), 1480);
        EXPECT_EQ(PropertyCodes(host), std::vector<uint16_t>{263});

        // The paper was turned upright elsewhere: choosing upright here turns nothing and reports
        // nothing.
        params->PaperSize()->SetPageAlign(false);
        host.Notes.clear();
        Click(frame->RbtAlignPortrait());
        QApplication::processEvents();
        EXPECT_TRUE(frame->RbtAlignPortrait()->isChecked());
        // The page still showed landscape, so the click does move the radio button. The sheet was
        // upright already, its width stays 1480, and without a change there is nothing to report.
        EXPECT_EQ(params->PageSizeX(), 1480);
        EXPECT_TRUE(PropertyCodes(host).empty());
    }
    EXPECT_FALSE(sizes->IsQVC) << "the page gone, the list is an ordinary one again";
}

TEST(ElementFramesPaper, WithoutTheOrientationOnlyTheFormatIsOfferedAndAPaperNotInTheListShowsNone)
{
    RegisterFrameClasses();
    std::unique_ptr<TW_Borlex> holder;
    TWClass_PaperSizes* sizes = QuickPaperSizesIn(holder);
    auto* params = static_cast<TWClass_PageParams*>(holder.get());
    params->SetQVC_AllowOrientationChange(false);
    // No offered format is 33.3 centimetres wide, so the box has no entry to show and stays at
    // index -1. Showing none must not change the paper either.
    params->PaperSize()->SetWidth(33.3);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(sizes);
    QApplication::processEvents();
    auto* frame = FrameAs<TWFRM_QVC_PaperSizes>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GBAlign()->isVisibleTo(frame));
    // A page without an object keeps its full height and serves as the measure. It has no parent
    // widget, so the unique_ptr has to delete it.
    const std::unique_ptr<TW3PropertyFrame> full(FrameClassOf<TWFRM_QVC_PaperSizes>().Create(nullptr));
    EXPECT_EQ(frame->DesignHeight(), full->DesignHeight() - frame->GBAlign()->height());
    EXPECT_EQ(frame->DdlPaperSizes()->currentIndex(), -1);
    EXPECT_TRUE(PropertyCodes(host).empty());
    PickComboItem(*frame->DdlPaperSizes(), frame->DdlPaperSizes()->findText(u"Square"_s));
    QApplication::processEvents();
    // "Square" measures 20 by 20 centimetres, which is 2000 by 2000 in stored units. Choosing it
    // works from the empty box just as from a listed format.
    EXPECT_EQ(params->PageSizeX(), 2000);
    EXPECT_EQ(params->PageSizeY(), 2000);
    EXPECT_EQ(PropertyCodes(host), std::vector<uint16_t>{263});
}

TEST(ElementFramesPaper, TheQuickConfigurationsListHasItsOwnPage)
{
    RegisterFrameClasses();
    std::unique_ptr<TW_Borlex> holder;
    TWClass_PaperSizes* sizes = QuickPaperSizesIn(holder);
    EXPECT_EQ(FrameClassRegistry().FindClass(sizes, nullptr), &FrameClassOf<TWFRM_QVC_PaperSizes>());
    sizes->IsQVC = false;
    // The same object opens another page once the flag is off, so the choice is made at each
    // lookup and not fixed by the class.
    EXPECT_EQ(FrameClassRegistry().FindClass(sizes, nullptr), &FrameClassOf<TWFRM_Graphic_PaperSizes>());
    // A list outside page parameters is a plain list, flag or not.
    auto loose = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    // The flag alone is not enough: without page parameters as its parent, the list opens the
    // general collection page.
    loose->IsQVC = true;
    EXPECT_EQ(FrameClassRegistry().FindClass(loose.get(), nullptr), &FrameClassOf<TWFRM_Collection>());
}

} // namespace ElementFramesTestDetail
