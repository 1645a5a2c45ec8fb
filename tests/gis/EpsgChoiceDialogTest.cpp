#include "MainIniConfiguration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgSelectEPSGCode.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EpsgChoiceDialogDetail {

const QString Key = u"ChildWindows\\"_s;
const QString Section = u"GoogleMaps"_s;

// A system of a ".prj" file, UTM zone 32 by definition, under a code PROJ does not know.
const QByteArray UserSystemWKT =
    "PROJCS[\"Site grid "
    "32\",GEOGCS[\"ETRS89\",DATUM[\"European_Terrestrial_Reference_System_1989\",SPHEROID[\"GRS "
    "1980\",6378137,298.257222101]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],PROJECTION["
    "\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",9],"
    "PARAMETER["
    "\"scale_factor\",0.9996],PARAMETER[\"false_easting\",500000],PARAMETER[\"false_northing\",0],UNIT["
    "\"metre\",1],"
    "AUTHORITY[\"EPSG\",\"990032\"]]";

class EpsgChoiceDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\n"_s));
        ASSERT_TRUE(QDir().mkpath(BorlexConfig()->ConfigSystem()->ConfigFolder()));
        QFile file(QDir(BorlexConfig()->ConfigSystem()->ConfigFolder()).filePath(u"site.prj"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(UserSystemWKT);
    }
    void TearDown() override
    {
        FreeConfiguration();
        ExtReg_SetRegistryFileName(FPrevious);
    }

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
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        poll.start();
        return SelectEPSGCodeDialog(8184, alwaysShow, code);
    }

    static void Press(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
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
    QString shownEntry;
    bool boxShown = true;
    QString information;
    EXPECT_FALSE(Choose(true, code, [&](TDlgSelectEPSGCode& dialog) {
        information = dialog.Information()->text();
        EXPECT_TRUE(dialog.EasyModeButton()->isChecked()) << "easy mode comes first";
        EXPECT_TRUE(dialog.EasyPanel()->isVisible());
        EXPECT_FALSE(dialog.DetailedPanel()->isVisible());
        if (QListWidgetItem* item = dialog.SystemList()->currentItem())
            shownEntry = item->text();
        boxShown = dialog.DontShowAgain()->isVisible();
        Press(dialog.DetailedModeButton());
        dialog.reject();
    }));
    EXPECT_EQ(Opened, 1);
    EXPECT_EQ(information,
              u"No coordinate system for the selected objects was specified. Please select the EPSG "
              u"code of the coordinate system first!"_s);
    EXPECT_EQ(shownEntry, u"ETRS89 / UTM zone 32N (EPSG:25832)"_s);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(code, 4326);
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"EPSGCode"_s, 0), 25832);
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"ShowCSDialog"_s, true));
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"EasyMode"_s, true)) << "the mode is kept";
}

// The detailed mode preselects the kind that holds the remembered system (geographic before
// projected before the user's own), and "No co-ordinate system" there gives 0.
TEST_F(EpsgChoiceDialog, DetailedModeNoSystemGivesZero)
{
    ExtReg_WriteBool(Key, Section, u"EasyMode"_s, false);
    ExtReg_WriteInteger(Key, Section, u"EPSGCode"_s, 4326);
    int32_t code = 31467;
    QString geographic;
    bool projectedEnabled = true;
    EXPECT_TRUE(Choose(false, code, [&](TDlgSelectEPSGCode& dialog) {
        EXPECT_TRUE(dialog.DetailedPanel()->isVisible());
        EXPECT_EQ(dialog.CheckedKind(), TDlgSelectEPSGCode::sk_Geographic);
        geographic = dialog.KindList(TDlgSelectEPSGCode::sk_Geographic)->currentText();
        projectedEnabled = dialog.KindList(TDlgSelectEPSGCode::sk_Projected)->isEnabled();
        Press(dialog.KindButton(TDlgSelectEPSGCode::sk_None));
        EXPECT_FALSE(dialog.KindList(TDlgSelectEPSGCode::sk_Geographic)->isEnabled());
        Press(dialog.ButtonOK());
    }));
    EXPECT_EQ(geographic, u"WGS 84 (EPSG:4326)"_s);
    EXPECT_FALSE(projectedEnabled);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"EPSGCode"_s, -1), 0);
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"EasyMode"_s, true));
}

// Which kind each code preselects in detailed mode: PROJ's geographic and projected systems, a
// ".prj" file's own code, and a code known to neither (or none) as no coordinate system.
TEST_F(EpsgChoiceDialog, EachCodePreselectsItsKind)
{
    struct TCase
    {
        int32_t Code;
        TDlgSelectEPSGCode::TKind Kind;
        QString Entry;
    };
    const TCase cases[] = {
        {4258, TDlgSelectEPSGCode::sk_Geographic, u"ETRS89 (EPSG:4258)"_s},
        {31467, TDlgSelectEPSGCode::sk_Projected, u"DHDN / 3-degree Gauss-Kruger zone 3 (EPSG:31467)"_s},
        {990032, TDlgSelectEPSGCode::sk_UserDefined, u"Site grid 32 (EPSG:990032)"_s},
        {99999, TDlgSelectEPSGCode::sk_None, QString()},
        {0, TDlgSelectEPSGCode::sk_None, QString()},
    };
    for (const TCase& test : cases) {
        TDlgSelectEPSGCode dialog(8184, true, test.Code, false);
        EXPECT_EQ(dialog.CheckedKind(), test.Kind) << test.Code;
        if (QComboBox* list = dialog.KindList(test.Kind))
            EXPECT_EQ(list->currentText(), test.Entry) << test.Code;
        TDlgSelectEPSGCode easy(8184, true, test.Code, true);
        const QListWidgetItem* item = easy.SystemList()->currentItem();
        EXPECT_EQ(item ? item->text() : QString(), test.Entry) << test.Code;
        EXPECT_EQ(easy.ButtonOK()->isEnabled(), !test.Entry.isEmpty()) << test.Code;
    }
}

// The search shows the systems whose name holds the typed text, whatever its case; Down goes into
// the list, and OK takes the entry there. The tick of "Don't show this window anymore" is kept.
TEST_F(EpsgChoiceDialog, TheSearchFindsASystemTypedKeyByKey)
{
    ExtReg_WriteInteger(Key, Section, u"EPSGCode"_s, 99999);
    int32_t code = 0;
    int shown = -1;
    bool okBefore = true;
    EXPECT_TRUE(Choose(false, code, [&](TDlgSelectEPSGCode& dialog) {
        okBefore = dialog.ButtonOK()->isEnabled();
        QTest::mouseClick(dialog.SearchEdit(), Qt::LeftButton);
        QTest::keyClicks(dialog.SearchEdit(), u"gauss-kruger ZONE 3 (epsg:31467"_s);
        shown = 0;
        for (int i = 0; i < dialog.SystemList()->count(); ++i)
            shown += dialog.SystemList()->item(i)->isHidden() ? 0 : 1;
        QTest::keyClick(dialog.SearchEdit(), Qt::Key_Down);
        Press(dialog.DontShowAgain());
        Press(dialog.ButtonOK());
    }));
    EXPECT_FALSE(okBefore) << "nothing was chosen yet";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(code, 31467);
    EXPECT_EQ(ExtReg_ReadInteger(Key, Section, u"EPSGCode"_s, -1), 31467);
    EXPECT_FALSE(ExtReg_ReadBool(Key, Section, u"ShowCSDialog"_s, true));
}
