// The groundwater isoline command of a database node, started from the click in the main window
// with the network's special function: the month preset, the frame of the option file shown and
// not edited, and Proceed offered only with the gridding program.

#include "TBorlexWindowDriver.h"

#include "export/gridding/TW_SurferIsoLine.h"
#include "export/ui/gridding/TSurferIso_Morlen.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace IsolineWindowTest {

// The option file of the configuration: one main data group over a frame, the program given.
void WriteOptionFile(const QString& configFolder, const QString& program, const QString& dataPath)
{
    QDir().mkpath(configFolder);
    QFile file(configFolder + u"gwmonitoring.ini"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Data]\r\nField=GWDEPTH\r\nDataPath=" + dataPath.toUtf8() + "\r\n[Program]\r\nSurfer=" +
               program.toUtf8() +
               "\r\n[MainData]\r\nThmName=Levels\r\nActive=1\r\nDatName=BW\r\n"
               "XMin=3500000\r\nXMax=3501000.5\r\nYMin=-5600000\r\nYMax=5601000\r\nXLines=21\r\nYLines=31\r\n"
               "[Label1]\r\nLabelEdgeDist=3\r\nLabelLabelDist=4\r\nLabelFontSize=5\r\n");
}

struct TTodayScope
{
    explicit TTodayScope(const QDate& today) { TSurferIso_Morlen::SetToday(today); }
    ~TTodayScope() { TSurferIso_Morlen::SetToday(QDate()); }
};

TEST(IsolineWindow, TheMonthIsPresetTheFrameIsShownAndProceedNeedsTheProgram)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkPlenk"_s, u"1"_s);
    }
    const QString program = driver.Folder() + u"nowhere/Scripter.exe"_s;
    WriteOptionFile(driver.ProgramDataFolder() + u"CONFIG/"_s, program, driver.Folder() + u"grids"_s);
    const TTodayScope today(QDate(2020, 4, 2));
    driver.Start();

    const QStringList database{u"Databases"_s, u"Borlex"_s};
    driver.ExpandNode(database);
    ASSERT_TRUE(driver.SelectNode(database));
    const auto list = driver.CommandList();
    const auto entry = std::find_if(list.begin(), list.end(), [](const TBorlexWindowDriver::TCommandEntry& e) {
        return e.Caption == LocalizedString(3757);
    });
    ASSERT_NE(entry, list.end());
    EXPECT_TRUE(entry->Enabled);
    EXPECT_NE(entry->Hint, LocalizedString(10250));

    QString error;
    driver.OnMessageBox([&error](const QString& text) { error = text; });
    bool seen = false;
    driver.OnWindow<TSurferIso_Morlen>([&](TSurferIso_Morlen& window) {
        seen = true;
        EXPECT_EQ(window.windowTitle(), LocalizedString(7273));
        EXPECT_EQ(dynamic_cast<QTabWidget*>(TBorlexWindowDriver::Child(window, u"PgCIsoline"_s))->tabText(0),
                  u"Grundwasserstände"_s);
        // The month before the day the command starts on: March 2020, its middle the reference day.
        auto* month = dynamic_cast<QComboBox*>(TBorlexWindowDriver::Child(window, u"P4_CmBMonth"_s));
        EXPECT_EQ(month->currentText(), u"März"_s);
        EXPECT_EQ(ComboBoxItems(*month).size(), 12);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"P4_EdtYear"_s))->text(), u"2020"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"16.03.2020"_s);
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"SpinEdit1"_s))->value(), 16);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtGrdName"_s))->text(),
                  u"Levels (März 2020)"_s);
        // The frame, columns and rows as the option file sets them, none of them editable.
        for (const QString& name : {u"PEdXMin"_s, u"PEdXMax"_s, u"PEdYMin"_s, u"PEdYMax"_s})
            EXPECT_TRUE(dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, name))->isReadOnly())
                << name.toStdString();
        EXPECT_EQ(dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, u"PEdXMax"_s))->text(),
                  QLocale().toString(3501000.5, 'f', 1));
        EXPECT_EQ(dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, u"PEdYMin"_s))->text(),
                  QLocale().toString(-5600000.0, 'f', 1));
        for (const QString& name : {u"EdtCols"_s, u"EdtRows"_s, u"EdtGrdName"_s, u"MEdDatum"_s})
            EXPECT_TRUE(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, name))->isReadOnly())
                << name.toStdString();
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtCols"_s))->text(), u"21"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtRows"_s))->text(), u"31"_s);
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"Spn_LabelEdgeDist1"_s))->value(), 3);
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"Spn_LabelFontSize1"_s))->value(), 5);
        auto* calculations = dynamic_cast<QListWidget*>(TBorlexWindowDriver::Child(window, u"LVw_Calculations"_s));
        ASSERT_EQ(calculations->count(), 1);
        EXPECT_EQ(calculations->item(0)->text(), u" Levels"_s);
        EXPECT_EQ(calculations->item(0)->checkState(), Qt::Checked);
        // February of a leap year: 29 days, the half of 14.5 shown as 14.
        driver.Choose(month, u"Februar"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"15.02.2020"_s);
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"SpinEdit1"_s))->value(), 14);
        // Without the program Proceed is not offered.
        EXPECT_FALSE(TBorlexWindowDriver::Child(window, u"BtnOK"_s)->isEnabled());
        EXPECT_FALSE(TBorlexWindowDriver::Child(window, u"BtnOK"_s)->toolTip().isEmpty());
        driver.Click(window, u"BtnCancel"_s);
    });
    driver.ClickCommand(LocalizedString(3757));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // The box breaks the long line; the text is the same.
    EXPECT_EQ(error.simplified(), LocalizedStringFmt(7402, {program}));

    // With the gridding host under the script host's name Proceed is offered, and no error shows.
    QDir().mkpath(driver.Folder() + u"bin"_s);
    const QString host = driver.Folder() + u"bin/Scripter.exe"_s;
    ASSERT_TRUE(QFile::link(QStringLiteral(BORLEX_GRIDHOST), host));
    WriteOptionFile(driver.ProgramDataFolder() + u"CONFIG/"_s, host, driver.Folder() + u"grids"_s);
    bool offered = false;
    driver.OnWindow<TSurferIso_Morlen>([&](TSurferIso_Morlen& window) {
        offered = TBorlexWindowDriver::Child(window, u"BtnOK"_s)->isEnabled();
        // A year that is no number is refused with its message; the reference day stays.
        QStringList lines;
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
        driver.Type(window, u"P4_EdtYear"_s, u"20x0"_s);
        QTest::keyClick(TBorlexWindowDriver::Child(window, u"P4_EdtYear"_s), Qt::Key_Tab);
        driver.Settle();
        EXPECT_FALSE(lines.filter(LocalizedStringFmt(7593, {u"20x0"_s})).isEmpty()) << lines.join(u'\n').toStdString();
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"16.03.2020"_s);
        driver.Click(window, u"BtnCancel"_s);
    });
    driver.ClickCommand(LocalizedString(3757));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(offered);
}

} // namespace IsolineWindowTest
