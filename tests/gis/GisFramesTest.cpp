#include "ButtonHintCheck.h"
#include "PropertyDialogSteps.h"
#include "PropertyFrameTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_MetaClass.h"
#include "gis/layout/TW_QVC_MapRotation.h"
#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/ui/frames/GisFrameRegistration.h"
#include "gis/ui/frames/TWFRM_QVC_MapRotation.h"
#include "gis/ui/frames/TWFRM_ScaleBar.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorPleSubMap.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorQuickSearch.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_ItemOptions.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend_LayerOptions.h"
#include "gis/ui/frames/TWFRM_VEZO_ObjectMethod.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/BorlexUiStartup.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace GisFramesTestDetail {

// The object in the program's property dialog; the page shown for it goes to the step, and the
// change codes its frames reported while the dialog was open come back.
template <class TFrame>
std::vector<uint16_t> EditInDialog(TBorlexWindowDriver& driver, TW_Borlex& object,
                                   const std::function<void(TFrame& page)>& step)
{
    // The dialog finds the pages in the program's registry.
    RegisterFrameClasses();
    std::vector<uint16_t> codes;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* page = PropertyDialogSteps::ShownFrame<TFrame>(dialog);
        ASSERT_NE(page, nullptr);
        step(*page);
        driver.Settle();
        driver.Dismiss(dialog);
    });
    ExecuteClassPropertiesDialog(&object, QString(), nullptr, QCursor::pos(), ewpt_TopLeft,
                                 TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup, 500, 400, 200,
                                 [&](uint16_t notification, uint16_t param, TW_Borlex*) {
                                     if (notification == fnt_PropertyChange)
                                         codes.push_back(param);
                                 });
    driver.ExpectAllWindowsSeen();
    return codes;
}

// Typed key by key and left by Tab.
void TypeAndLeave(TBorlexWindowDriver& driver, TBorlexSpinEdit* edit, const QString& text)
{
    driver.Type(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    driver.Settle();
}

// As a user refuses a value: a click into the field, the text typed key by key over the selected
// one, the field left by Tab; the message the field shows comes back.
QString TypeRefused(TBorlexWindowDriver& driver, TBorlexSpinEdit* edit, const QString& text)
{
    QString message;
    driver.OnMessageBox([&](const QString& shown) { message = shown; });
    driver.Activate(edit);
    QTest::mouseClick(edit->Editor(), Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->Editor(), text);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : edit, Qt::Key_Tab);
    driver.Settle();
    driver.WaitFor([&] { return !message.isEmpty(); }, 5000);
    driver.ExpectAllWindowsSeen();
    return message.simplified(); // the box wraps its lines
}

} // namespace GisFramesTestDetail

using namespace GisFramesTestDetail;

// Every map frame opens on a fresh object of its class and, filled and left alone, writes nothing
// into it; each of its buttons says what it does.
TEST(GisFrames, EveryRegisteredFrameOpensWritesNothingAndItsButtonsSayWhatTheyDo)
{
    TBorlexFrameClasses registry;
    RegisterGisFrameClasses(registry);
    // The map module's frames, those of its topology processes and of a map in a layout among them.
    ASSERT_EQ(registry.Entries().size(), 30u);
    const auto fresh = [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
        holder = TW_Borlex::CreateRoot(cls);
        return holder.get();
    };
    ExpectEveryFrameOpensAndWritesNothing(registry, fresh);
    for (const TBorlexFrameClass& row : registry.Entries()) {
        SCOPED_TRACE(row.TheType->Name().toStdString());
        std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(*row.TheType);
        const QByteArray before = object->SaveToBytes();
        QWidget owner;
        TW3PropertyFrame* frame = row.TheFrame->Create(&owner);
        frame->SetPropertyClassObject(object.get(), nullptr);
        frame->RunSetupEdits();
        EXPECT_EQ(ButtonsThatSayNothing(*frame), QStringList());
        // The help mode's sample values are shown, never stored.
        frame->SetHelpCtrlClassMode(true);
        QApplication::processEvents();
        EXPECT_EQ(object->SaveToBytes(), before);
    }
}

// The lengths of the legend options show whole millimetres of the stored tenths, and a typed
// length is stored in tenths and reported.
TEST(GisFrames, TheLegendOptionsShowWholeMillimetresAndStoreTenths)
{
    TBorlexWindowDriver driver;
    auto layers = TW_Borlex::CreateRoot<TWClass_VEZO_MapLegend_LayerOptions>();
    layers->SetPVInt16(TWClass_VEZO_MapLegend_LayerOptions::PropXShift, 25);
    const std::vector<uint16_t> layerCodes =
        EditInDialog<TWFRM_VEZO_MapLegend_LayerOptions>(driver, *layers, [&](TWFRM_VEZO_MapLegend_LayerOptions& page) {
            EXPECT_EQ(page.EDXShift()->Text(), u"2"_s);
            TypeAndLeave(driver, page.EDXShift(), u"7"_s);
            EXPECT_EQ(layers->XShift(), 70);
            driver.Click(page.CBDrawSeparatorLine());
        });
    ASSERT_FALSE(layerCodes.empty());
    EXPECT_TRUE(std::all_of(layerCodes.begin(), layerCodes.end(), [](uint16_t code) { return code == 201; }));
    EXPECT_FALSE(layers->DrawSeparatorLine());

    auto items = TW_Borlex::CreateRoot<TWClass_VEZO_MapLegend_ItemOptions>();
    struct TCase
    {
        QString Typed;
        int16_t Stored;
        bool Refused;
    };
    // A length beyond what the stored tenths hold is refused at the field and the stored one stays.
    for (const TCase& test : {TCase{u"12"_s, 120, false}, TCase{u"99999"_s, 120, true}, TCase{u"0"_s, 0, false}}) {
        SCOPED_TRACE(test.Typed.toStdString());
        EditInDialog<TWFRM_VEZO_MapLegend_ItemOptions>(driver, *items, [&](TWFRM_VEZO_MapLegend_ItemOptions& page) {
            TypeAndLeave(driver, page.EDImageSize(), test.Typed);
            // A refused length gives way to the one stored.
            if (test.Refused)
                EXPECT_EQ(page.EDImageSize()->Text(), QString::number(test.Stored / 10));
        });
        EXPECT_EQ(items->ImageSize(), test.Stored);
    }
}

// The scale bar takes 4 to 255 divisions and refuses 256 at its field; the alignment reports 202.
TEST(GisFrames, TheScaleBarTakesFourToTwoHundredFiftyFiveDivisions)
{
    TBorlexWindowDriver driver;
    auto bar = TW_Borlex::CreateRoot<TWClass_ScaleBar>();
    struct TCase
    {
        QString Typed;
        uint8_t Stored;
    };
    for (const TCase& test : {TCase{u"4"_s, 4}, TCase{u"255"_s, 255}, TCase{u"256"_s, 255}, TCase{u"3"_s, 255}}) {
        SCOPED_TRACE(test.Typed.toStdString());
        EditInDialog<TWFRM_ScaleBar>(driver, *bar, [&](TWFRM_ScaleBar& page) {
            TypeAndLeave(driver, page.EDDividerCount(), test.Typed);
            EXPECT_EQ(page.EDDividerCount()->Text(), QString::number(test.Stored)) << "the field shows what is stored";
        });
        EXPECT_EQ(bar->Dividers(), test.Stored);
    }
    const TScaleBarAlignment stored = bar->Alignment();
    TScaleBarAlignment chosen = stored;
    const std::vector<uint16_t> codes = EditInDialog<TWFRM_ScaleBar>(driver, *bar, [&](TWFRM_ScaleBar& page) {
        // The other way than the stored one.
        EXPECT_EQ(page.RB1()->isChecked(), stored == taLeftJustify);
        driver.Click(stored == taLeftJustify ? page.RB2() : page.RB1());
        chosen = bar->Alignment();
    });
    EXPECT_NE(chosen, stored);
    EXPECT_EQ(codes, (std::vector<uint16_t>{202}));
}

// A refused number gets its message at the field, and the stored value stays: 256 scale-bar
// divisions, a legend length beyond what the stored tenths hold.
TEST(GisFrames, ARefusedNumberShowsItsMessageAndKeepsTheStoredValue)
{
    TBorlexWindowDriver driver;
    // The program's message box, as its start installs it.
    BorlexUi_InstallHooks();
    const std::shared_ptr<void> removeHooks(nullptr, [](void*) { BorlexUi_RemoveHooks(); });
    auto bar = TW_Borlex::CreateRoot<TWClass_ScaleBar>();
    bar->SetDividers(10);
    EditInDialog<TWFRM_ScaleBar>(driver, *bar, [&](TWFRM_ScaleBar& page) {
        EXPECT_EQ(TypeRefused(driver, page.EDDividerCount(), u"256"_s), u"This value lies outside the range from 4 to 255."_s);
        EXPECT_EQ(page.EDDividerCount()->Text(), u"10"_s);
    });
    EXPECT_EQ(bar->Dividers(), 10);

    auto items = TW_Borlex::CreateRoot<TWClass_VEZO_MapLegend_ItemOptions>();
    items->SetPVInt16(TWClass_VEZO_MapLegend_ItemOptions::PropImageSize, 50);
    EditInDialog<TWFRM_VEZO_MapLegend_ItemOptions>(driver, *items, [&](TWFRM_VEZO_MapLegend_ItemOptions& page) {
        EXPECT_EQ(TypeRefused(driver, page.EDImageSize(), u"3277"_s), u"This value lies outside the range from 0 to 3276."_s);
        EXPECT_EQ(page.EDImageSize()->Text(), u"5"_s);
    });
    EXPECT_EQ(items->ImageSize(), 50);
}

// The map rotation stores the typed angle and reports 203; an object method stores the chosen
// command's id; the quick-search zoom level follows its box.
TEST(GisFrames, RotationObjectMethodAndQuickSearchStoreWhatWasChosen)
{
    TBorlexWindowDriver driver;
    auto rotation = TW_Borlex::CreateRoot<TWClass_QVC_MapRotation>();
    const std::vector<uint16_t> codes = EditInDialog<TWFRM_QVC_MapRotation>(
        driver, *rotation, [&](TWFRM_QVC_MapRotation& page) { TypeAndLeave(driver, page.SpinAngle(), u"90"_s); });
    EXPECT_EQ(rotation->Angle(), 90);
    EXPECT_EQ(codes, (std::vector<uint16_t>{203}));

    auto method = TW_Borlex::CreateRoot<TWClass_VEZO_ObjectMethod>();
    EditInDialog<TWFRM_VEZO_ObjectMethod>(driver, *method, [&](TWFRM_VEZO_ObjectMethod& page) {
        EXPECT_EQ(page.CBMethod()->count(), 5);
        EXPECT_EQ(page.CBMethod()->currentText(), u"Portal links"_s);
        // Two entries down, as the keyboard moves in the closed list.
        page.CBMethod()->setFocus();
        QTest::keyClick(page.CBMethod(), Qt::Key_Down);
        QTest::keyClick(page.CBMethod(), Qt::Key_Down);
        EXPECT_EQ(page.CBMethod()->currentText(), u"Edit graphic"_s);
    });
    EXPECT_EQ(method->MethodID(), 2);

    auto search = TW_Borlex::CreateRoot<TWClass_VEZO_BehaviorQuickSearch>();
    EditInDialog<TWFRM_VEZO_BehaviorQuickSearch>(driver, *search, [&](TWFRM_VEZO_BehaviorQuickSearch& page) {
        EXPECT_TRUE(page.SpinZoomPercent()->isEnabled());
        driver.Click(page.CBZoom());
        EXPECT_FALSE(search->UseZoom());
        EXPECT_FALSE(page.SpinZoomPercent()->isEnabled());
        driver.Click(page.CBZoom());
        TypeAndLeave(driver, page.SpinZoomPercent(), u"50"_s);
    });
    EXPECT_TRUE(search->UseZoom());
    EXPECT_EQ(search->ZoomPercent(), 50);
}

// The object-map settings: the folder typed, the grid's shapefile chosen with the file dialog, and
// the mapping field picked from the fields of that shapefile; a missing file offers no field and
// keeps the stored one.
TEST(GisFrames, TheObjectMapSettingsOfferTheFieldsOfTheChosenGrid)
{
    TBorlexWindowDriver driver;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The grid written by GDAL's own tool, not by the program.
    const QString geoJson = dir.filePath(u"grid.geojson"_s);
    {
        QFile file(geoJson);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                   R"("properties":{"SHEET":"A1","IMAGE":"a1.jpg"},)"
                   R"("geometry":{"type":"Polygon","coordinates":[[[0,0],[10,0],[10,10],[0,10],[0,0]]]}}]})");
    }
    const QString shape = dir.filePath(u"grid.shp"_s);
    ASSERT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"ESRI Shapefile"_s, shape, geoJson})));
    const auto typeAndLeave = [&](QLineEdit* edit, const QString& text) {
        driver.Type(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        driver.Settle();
    };

    auto subMap = TW_Borlex::CreateRoot<TWClass_VEZO_BehaviorPleSubMap>();
    EditInDialog<TWFRM_VEZO_BehaviorPleSubMap>(driver, *subMap, [&](TWFRM_VEZO_BehaviorPleSubMap& page) {
        EXPECT_FALSE(page.CBField()->isEnabled());
        EXPECT_EQ(page.CBField()->count(), 0);
        typeAndLeave(page.EditFolder(), dir.path());
        EXPECT_EQ(subMap->SourceFolder(), dir.path());
        // F2 works as the click on the edit's button.
        driver.OnFileDialog(shape);
        driver.Activate(page.EditShape());
        QTest::keyClick(page.EditShape(), Qt::Key_F2);
        driver.Settle();
        EXPECT_EQ(page.EditShape()->text(), shape);
        EXPECT_TRUE(page.CBField()->isEnabled());
        QStringList fields;
        for (int i = 0; i < page.CBField()->count(); ++i)
            fields.append(page.CBField()->itemText(i));
        EXPECT_EQ(fields, (QStringList{u"SHEET"_s, u"IMAGE"_s}));
        driver.Choose(page.CBField(), u"IMAGE"_s);
    });
    EXPECT_EQ(subMap->MappingShape(), shape);
    EXPECT_EQ(subMap->MappingField(), u"IMAGE"_s);

    EditInDialog<TWFRM_VEZO_BehaviorPleSubMap>(driver, *subMap, [&](TWFRM_VEZO_BehaviorPleSubMap& page) {
        EXPECT_EQ(page.EditFolder()->text(), dir.path());
        EXPECT_EQ(page.CBField()->currentText(), u"IMAGE"_s);
        typeAndLeave(page.EditShape(), dir.filePath(u"missing.shp"_s));
        EXPECT_FALSE(page.CBField()->isEnabled());
        EXPECT_EQ(page.CBField()->count(), 0);
    });
    EXPECT_EQ(subMap->MappingShape(), dir.filePath(u"missing.shp"_s));
    EXPECT_EQ(subMap->MappingField(), u"IMAGE"_s);
}
