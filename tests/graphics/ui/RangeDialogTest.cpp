// The value-range dialog: from and to typed as a user types them (decimal comma), OK only with
// "to" above "from", the message at the field otherwise, Escape and Cancel keep both values.
#include "MessageDialogRecorder.h"

#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace RangeDialogTestDetail {

void OnRangeDialog(std::function<void(TFRM_DLG_Range&)> handler)
{
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<TFRM_DLG_Range*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

void TypeOver(TBorlexSpinEdit* spin, const QString& text)
{
    QLineEdit* edit = spin->Editor();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(RangeDialog, ToMustLieAboveFromAndACancelKeepsBothValues)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    const struct
    {
        const char* Name;
        const char16_t* From;
        const char16_t* To;
        bool Confirmed;
        double StoredFrom;
        double StoredTo;
        int Messages;
    } cases[] = {
        {"a range", u"2,5", u"17,25", true, 2.5, 17.25, 0},
        {"to equal to from", u"5", u"5", false, 0, 100, 1},
        {"to just above from", u"5", u"6", true, 5, 6, 0},
        {"to below from", u"10", u"-3", false, 0, 100, 1},
        // The field refuses letters with its message: "from" stays 0.
        {"letters", u"abc", u"10", true, 0, 10, 1},
        {"beyond the limit", u"1", u"600000000", false, 0, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMessageDialogRecorder messages;
        double from = 0;
        double to = 100;
        bool focusWasFrom = false;
        OnRangeDialog([&](TFRM_DLG_Range& dialog) {
            focusWasFrom = dialog.REVon()->Editor()->hasFocus();
            TypeOver(dialog.REVon(), QString::fromUtf16(c.From));
            TypeOver(dialog.REBis(), QString::fromUtf16(c.To));
            QTest::keyClick(dialog.REBis()->Editor(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(dialog.isVisible(), !c.Confirmed) << "a refused range keeps the dialog open";
        });
        EXPECT_EQ(SelectRangeValues(from, to, false, QPoint(100, 100)), c.Confirmed);
        EXPECT_TRUE(focusWasFrom);
        EXPECT_DOUBLE_EQ(from, c.StoredFrom);
        EXPECT_DOUBLE_EQ(to, c.StoredTo);
        EXPECT_EQ(int(messages.Requests.size()), c.Messages);
        if (QString::fromUtf16(c.From) == u"5"_s && c.Messages > 0) {
            ASSERT_FALSE(messages.Texts().isEmpty());
            EXPECT_TRUE(messages.Texts().first().startsWith(u"The user-defined scale must have a higher"_s))
                << messages.Texts().first().toStdString();
            EXPECT_EQ(messages.Captions().first(), u"Input control"_s);
        }
    }
    // The borderless dialog's two buttons say what they do.
    OnRangeDialog([](TFRM_DLG_Range& dialog) {
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        for (const QString& name : {u"BtOK"_s, u"BtCancel"_s}) {
            auto* button = dialog.findChild<TBorlexButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
        QTest::mouseClick(dialog.findChild<TBorlexButton*>(u"BtCancel"_s), Qt::LeftButton);
    });
    {
        double from = 3;
        double to = 4;
        EXPECT_FALSE(SelectRangeValues(from, to, false, QPoint(100, 100)));
        EXPECT_DOUBLE_EQ(from, 3.0);
        EXPECT_DOUBLE_EQ(to, 4.0);
    }
    // Escape cancels; the focus may start on "to".
    double from = 1;
    double to = 2;
    bool focusWasTo = false;
    OnRangeDialog([&](TFRM_DLG_Range& dialog) {
        focusWasTo = dialog.REBis()->Editor()->hasFocus();
        TypeOver(dialog.REBis(), u"50"_s);
        QTest::keyClick(dialog.REBis()->Editor(), Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectRangeValues(from, to, true, QPoint(100, 100)));
    EXPECT_TRUE(focusWasTo);
    EXPECT_DOUBLE_EQ(from, 1.0);
    EXPECT_DOUBLE_EQ(to, 2.0);
}

} // namespace RangeDialogTestDetail
