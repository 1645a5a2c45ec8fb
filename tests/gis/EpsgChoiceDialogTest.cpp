#include "foundation/config/TW_Registry.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgSelectEPSGCode.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EpsgChoiceDialogDetail {

const QString Key = u"ChildWindows\\"_s;
const QString Section = u"GoogleMaps"_s;

class EpsgChoiceDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
    }
    void TearDown() override { ExtReg_SetRegistryFileName(FPrevious); }

    // Runs the choice; the dialog, when it comes, is handed to the handler once shown.
    bool Choose(bool alwaysShow, int32_t& code, const std::function<void(TDlgSelectEPSGCode&)>& handler)
    {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = dynamic_cast<TDlgSelectEPSGCode*>(QApplication::activeModalWidget())) {
                poll.stop();
                ++Opened;
                handler(*dialog);
            }
        });
        poll.start();
        return SelectEPSGCodeDialog(8184, alwaysShow, code);
    }

    QTemporaryDir FDir;
    QString FPrevious;
    int Opened = 0;
};

} // namespace EpsgChoiceDialogDetail

using namespace EpsgChoiceDialogDetail;

// A user who asked not to see the dialog gets the remembered code (31467 at first) without it,
// unless the caller insists; then it opens on the remembered code, and Cancel leaves the code and
// the settings as they were.
TEST_F(EpsgChoiceDialog, TheRememberedCodeComesWithoutTheDialogUnlessTheCallerInsists)
{
    ExtReg_WriteBool(Key, Section, u"ShowCSDialog"_s, false);
    int32_t code = 0;
    EXPECT_TRUE(Choose(false, code, [](TDlgSelectEPSGCode& dialog) { dialog.reject(); }));
    EXPECT_EQ(code, 31467);
    EXPECT_EQ(Opened, 0);

    ExtReg_WriteInteger(Key, Section, u"EPSGCode"_s, 25832);
    code = 4326;
    QString shownCode;
    bool boxShown = true;
    EXPECT_FALSE(Choose(true, code, [&](TDlgSelectEPSGCode& dialog) {
        shownCode = dialog.CodeEdit()->text();
        boxShown = dialog.DontShowAgain()->isVisible();
        dialog.reject();
    }));
    EXPECT_EQ(Opened, 1);
    EXPECT_EQ(shownCode, u"25832"_s);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(code, 4326);
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"EPSGCode"_s, 0), 25832);
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"ShowCSDialog"_s, true));
}

// An empty code is no coordinate system (0); ticking "Don't show this window anymore" is kept.
TEST_F(EpsgChoiceDialog, AnEmptyCodeIsNoSystemAndTheTickIsKept)
{
    int32_t code = 31467;
    EXPECT_TRUE(Choose(false, code, [](TDlgSelectEPSGCode& dialog) {
        dialog.CodeEdit()->clear();
        dialog.DontShowAgain()->setChecked(true);
        dialog.ButtonOK()->click();
    }));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"EPSGCode"_s, -1), 0);
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"ShowCSDialog"_s, true));
}
