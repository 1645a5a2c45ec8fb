/*
 * Presses the attribute button of an element's property page and checks which record of which
 * attribute table the mask dialog is asked to edit. The fixture places a polyline in a fake
 * graphic; a test opens the page with Open(), presses the button with Click() and then reads what
 * the dialog recorded and which property changes the handler heard. The button needs both the
 * graphic's Attributes pointer and its AttributesDefined flag. The mask dialog is installed
 * program-wide, so a test swaps one in and takes it out again.
 */
#include "../TTestGroupChild.h"
#include "PropertyFrameTestSupport.h"
#include "TW_FakeGraphic.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/elements/base/IBorlexAttributeMaskDialog.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "editor/ui/TDlg_MaskEdit.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "graphics/elements/base/ui/TAttributeMaskDialog.h"
#include "graphics/elements/base/ui/TWFRM_GraphicElementAttributes.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ElementAttributesFrameTestCases {

// The record-mask dialog of the test: it remembers what it was asked to edit and answers as told.
class TTestMaskDialog final : public IBorlexAttributeMaskDialog
{
public:
    // Install() hands back the dialog it displaces. Keeping it lets the destructor restore the
    // former state, provided nested test dialogs end in reverse order of their creation.
    TTestMaskDialog() { FReplaced = Install(this); }
    ~TTestMaskDialog() override { Install(FReplaced); }
    TTestMaskDialog(const TTestMaskDialog&) = delete;
    TTestMaskDialog& operator=(const TTestMaskDialog&) = delete;

    // The record is left untouched. The page's change report therefore follows from the returned
    // true and not from altered record data.
    bool EditRecord(const QString& caption, const QString& tableName, TWClass_TableStructure& structure,
                    TWClass_Record& record) const override
    {
        Asked.append(caption + u'|' + tableName);
        // Addresses are kept for comparing identity. They are valid while the fixture's tables and
        // element live.
        Structure = &structure;
        Record = &record;
        return Confirm;
    }

    bool Confirm = true;
    mutable QStringList Asked;
    mutable const TWClass_TableStructure* Structure = nullptr;
    mutable const TWClass_Record* Record = nullptr;

private:
    const IBorlexAttributeMaskDialog* FReplaced = nullptr;
};

// A polyline with attributes in a graphic whose attribute tables are LINES and POLYS, the page of
// its attributes under a frame handler that records the property changes.
class ElementAttributesFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FAttributes = TW_Borlex::CreateRoot<TWClass_GraphicAttributes>();
        FAttributes->LineAttributes()->Description()->SetPVString(TWClass_TableDescription::PropTab_Desc,
                                                                  u"LINES"_s);
        FAttributes->PolylineAttributes()->Description()->SetPVString(TWClass_TableDescription::PropTab_Desc,
                                                                      u"POLYS"_s);
        FGraphic = TW_FakeGraphic::Create();
        FElement = FGraphic->Add(TTestGroupChild::Create(WLOT_DrawPolyLine, u"p"_s, 0, 0, 100, 100));
        // The element's kind and the type of its attribute record agree here, so editing continues
        // the existing record. A test that sets AttributeKind to 2 makes them differ and so forces
        // a new record.
        FElement->AttributeKind = 1;
        FElement->WithAttributes()->AttributeType = 1;
        FHandler.OnNotify = [this](uint16_t notification, uint16_t param, TW_Borlex*) {
            if (notification == fnt_PropertyChange)
                Changes.append(param);
        };
        FOwner.resize(300, 100);
    }

    void Open()
    {
        FFrame = static_cast<TWFRM_GraphicElementAttributes*>(
            FrameClassOf<TWFRM_GraphicElementAttributes>().Create(&FOwner));
        FFrame->SetPropertyClassObject(FElement->WithAttributes(), &FHandler);
        FFrame->RunSetupEdits();
        FOwner.show();
    }

    // A modal dialog opened by the button runs its own event loop inside mouseClick(), so this
    // returns after that dialog has closed. Whatever should work the dialog has to be arranged
    // beforehand.
    void Click()
    {
        QTest::mouseClick(FFrame->BTAttr(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Owns the tables, while the graphic gets a plain pointer to them. Members are destroyed from
    // the last to the first, so the page's owner widget goes before the handler, and the graphic
    // goes before the tables it points to.
    std::unique_ptr<TWClass_GraphicAttributes> FAttributes;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TTestGroupChild* FElement = nullptr;
    TBorlexFrameHandler FHandler;
    QWidget FOwner;
    TWFRM_GraphicElementAttributes* FFrame = nullptr;
    QList<uint16_t> Changes;
};

TEST_F(ElementAttributesFrame, WithoutAttributeTablesTheButtonIsDisabled)
{
    // With a dialog installed, the disabled button can be put down to the tables alone.
    const TTestMaskDialog dialog;
    Open();
    EXPECT_EQ(FFrame->BTAttr()->text(), LocalizedString(2745));
    EXPECT_FALSE(FFrame->BTAttr()->toolTip().isEmpty());
    EXPECT_FALSE(FFrame->BTAttr()->isEnabled());
    // Tables that are not defined do not count either.
    FGraphic->Attributes = FAttributes.get();
    FFrame->RunSetupEdits();
    EXPECT_FALSE(FFrame->BTAttr()->isEnabled());
    Click();
    EXPECT_TRUE(dialog.Asked.isEmpty());
    EXPECT_TRUE(Changes.isEmpty());
}

TEST_F(ElementAttributesFrame, APolylineEditsItsRecordInThePolylineTable)
{
    FGraphic->Attributes = FAttributes.get();
    FGraphic->AttributesDefined = true;
    const TTestMaskDialog dialog;
    Open();
    ASSERT_TRUE(FFrame->BTAttr()->isEnabled());
    Click();
    EXPECT_EQ(dialog.Asked, QStringList{LocalizedString(2745) + u"|POLYS"_s});
    EXPECT_EQ(dialog.Structure, FAttributes->PolylineAttributes());
    EXPECT_EQ(dialog.Record, FElement->WithAttributes()->AttributeRecord());
    // One click gives exactly one report, although the test dialog changed nothing in the record.
    EXPECT_EQ(Changes, QList<uint16_t>{293});
}

TEST_F(ElementAttributesFrame, ALineOfChangedTypeStartsAnEmptyRecordOfTheLineTable)
{
    FGraphic->Attributes = FAttributes.get();
    FGraphic->AttributesDefined = true;
    // The table follows AttributeKind and not the drawing type: the element is still a
    // WLOT_DrawPolyLine, yet kind 2 leads to LINES where kind 1 led to POLYS.
    FElement->AttributeKind = 2;
    TTestMaskDialog dialog;
    dialog.Confirm = false;
    Open();
    Click();
    EXPECT_EQ(dialog.Asked, QStringList{LocalizedString(2745) + u"|LINES"_s});
    EXPECT_EQ(dialog.Structure, FAttributes->LineAttributes());
    // The type went from 1 to 2 although the edit was cancelled: the new record is started before
    // the dialog answers and stays.
    EXPECT_EQ(FElement->WithAttributes()->AttributeType, 2);
    // Cancelled: nothing is reported.
    EXPECT_TRUE(Changes.isEmpty());
}

TEST_F(ElementAttributesFrame, WithoutTheDialogNothingChanges)
{
    // Relies on the other tests having restored or removed their dialogs, as one left installed
    // would be opened by the click.
    FGraphic->Attributes = FAttributes.get();
    FGraphic->AttributesDefined = true;
    Open();
    Click();
    EXPECT_TRUE(Changes.isEmpty());
    EXPECT_EQ(FElement->WithAttributes()->AttributeType, 1);
}

// The program's dialog is the editor's record-mask dialog, captioned "Attribution...", on the mask
// of the attribute table; cancelled it leaves the record as it was, and a mask that cannot be
// loaded reaches the user with its message and changes nothing.
TEST_F(ElementAttributesFrame, TheProgramsDialogIsTheRecordMaskDialog)
{
    FGraphic->Attributes = FAttributes.get();
    FGraphic->AttributesDefined = true;
    TAttributeMaskDialog::Install();
    Open();
    const QByteArray before = FElement->WithAttributes()->SaveToBytes();

    // A table without a name has no mask: the dialog says so.
    FAttributes->PolylineAttributes()->Description()->SetPVString(TWClass_TableDescription::PropTab_Desc,
                                                                  QString());
    QString caption;
    QString area;
    // Queued before the click because Click() blocks while the dialog is open. The timer fires
    // inside the dialog's event loop, copies the texts while the dialog exists and closes it,
    // which lets Click() return.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TDlg_MaskEdit*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        area = dialog->LBEditArea->text();
        dialog->reject();
    });
    Click();
    EXPECT_EQ(caption, LocalizedString(2745));
    EXPECT_EQ(area, LocalizedString(2749));
    EXPECT_TRUE(Changes.isEmpty());
    EXPECT_EQ(FElement->WithAttributes()->SaveToBytes(), before);

    // The mask of POLYS is nowhere to be loaded.
    FAttributes->PolylineAttributes()->Description()->SetPVString(TWClass_TableDescription::PropTab_Desc,
                                                                  u"POLYS"_s);
    QStringList errors;
    // An error raised by the click ends in this hook and not in the test body. The former hook
    // goes back straight after the click, as this one refers to a local list.
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&errors](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
    Click();
    SetApplicationExceptionHook(previous);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(Changes.isEmpty());
    EXPECT_EQ(FElement->WithAttributes()->SaveToBytes(), before);
    TAttributeMaskDialog::Remove();
}

// The program's registry opens the page on an element's attributes.
TEST(ElementAttributesFrameRegistry, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    auto attributes = TW_Borlex::CreateRoot<TWClass_GraphicElementAttributes>();
    EXPECT_EQ(FrameClassRegistry().FindClass(attributes.get(), nullptr),
              &FrameClassOf<TWFRM_GraphicElementAttributes>());
}

} // namespace ElementAttributesFrameTestCases
