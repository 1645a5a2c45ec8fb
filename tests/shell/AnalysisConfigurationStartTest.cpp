// The program's start loads the analysis configuration from the configuration folder: the
// numeric inputs then find its units; a damaged file gives its message once and the start goes on.
#include "ProgramStartChild.h"
#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace AnalysisConfigurationStartTestDetail {

// StartTestChild finds the child's function by this name, so registration and call share the
// constant.
constexpr char StartChildName[] = "AnalysisConfigurationStart";

// The configuration file the child's program finds: the unit kPa and the property SU in kPa;
// "damaged" cuts it in half.
void WriteConfiguration(const QString& fileName, bool damaged)
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    auto* kpa = config->Torvid_UnitConfig()->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
    kpa->SetLongName(u"Kilopascal"_s);
    kpa->SetShortName(u"kPa"_s);
    auto* su = config->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    su->SetMacroName(u"SU"_s);
    // The property refers to its unit by GUID alone, so the unit has to exist first; a reader must
    // find that GUID among the units to show kPa.
    su->NumericDefinitions()->SetPropertyUnitGUID(kpa->GUID());
    QByteArray bytes = config->SaveToBytes();
    if (damaged)
        bytes.truncate(bytes.size() / 2);
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Runs in the child process and starts the program twice: once to install its data folder, once
// with the configuration written in between. It checks nothing itself but prints name, tab and
// value for the tests to compare; 2 means that a start failed.
int StartWithConfiguration(const QString& argument)
{
    QTextStream out(stdout);
    TBorlexWindowDriver driver;
    // The first start installs the program-data folder; the configuration is there for the next.
    if (!StartTheProgramInChild(driver, out))
        return 2;
    driver.Stop();
    const QString fileName = driver.ProgramDataFolder() + u"CONFIG/TorvidConfig.set"_s;
    WriteConfiguration(fileName, argument == u"damaged"_s);
    // Read back from the disk before the second start, to show at the end whether the start
    // rewrote the file.
    QFile before(fileName);
    before.open(QIODevice::ReadOnly);
    const QByteArray written = before.readAll();
    before.close();
    QStringList messages;
    // Set before the start, because the message about the damaged file comes while the program
    // starts.
    if (argument == u"damaged"_s)
        driver.OnMessageBox([&messages](const QString& text) { messages.append(text); });
    if (!driver.Start().StartupError().isEmpty())
        return 2;
    out << "messages\t" << messages.size() << Qt::endl;
    for (const QString& text : messages)
        out << "message names the file\t" << (text.contains(fileName) ? "yes" : "no") << Qt::endl;
    out << "properties\t" << AnalysisConfiguration().InputProperties()->Count() << Qt::endl;
    const IBorlexAnalysisConfiguration& hook = IBorlexAnalysisConfiguration::Current();
    out << "units\t" << hook.Units().size() << Qt::endl;
    // Without units no name line is printed at all, so the damaged run expects none.
    if (!hook.Units().isEmpty()) {
        // The input gets the GUID only, so the name [kPa] shows that the unit was found through
        // the configuration.
        auto numeric = TW_Borlex::CreateRoot<TWClass_InputPropertyNumeric>();
        numeric->SetPropertyUnitGUID(hook.Units().first().GUID);
        out << "name\t" << numeric->GetUserClassName() << Qt::endl;
    }
    // A dictionary that was not loaded prints "none" instead of ending the child, so the
    // comparison shows what is missing.
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const TWClass_Dictionary* types = registration ? registration->GetDictionaryByDescriptor(u"$GEGTYPE"_s) : nullptr;
    out << "ground types\t" << (types ? types->Description()->DisplayName() : u"none"_s) << Qt::endl;
    QFile after(fileName);
    after.open(QIODevice::ReadOnly);
    out << "file\t" << (after.readAll() == written ? "unchanged" : "changed") << Qt::endl;
    driver.Stop();
    return 0;
}

// Constructed before the tests run, so the function is known by the time a child asks for it.
const TTestChildRegistration Registered(StartChildName, &StartWithConfiguration);

QStringList RunChild(const QString& argument)
{
    std::unique_ptr<QProcess> child = StartTestChild(StartChildName, argument);
    EXPECT_NE(child, nullptr);
    if (!child)
        return {};
    // Four minutes have to cover both starts. After a kill it waits again, so that the process has
    // ended before its object is destroyed.
    if (!child->waitForFinished(240000)) {
        child->kill();
        child->waitForFinished();
        ADD_FAILURE() << "the program's start did not end";
        return {};
    }
    const QString output = QString::fromUtf8(child->readAllStandardOutput());
    EXPECT_EQ(child->exitCode(), 0) << output.toStdString()
                                    << QString::fromUtf8(child->readAllStandardError()).right(4000).toStdString();
    QStringList lines;
    // Only lines with a tab count as results, so other output of the program does not disturb the
    // comparison.
    for (const QString& line : output.split(u'\n'))
        if (line.contains(u'\t'))
            lines.append(line);
    return lines;
}

} // namespace AnalysisConfigurationStartTestDetail

using namespace AnalysisConfigurationStartTestDetail;

TEST(AnalysisConfigurationStart, TheProgramLoadsTheConfiguration)
{
    EXPECT_EQ(RunChild(u"whole"_s), (QStringList{u"messages\t0"_s, u"properties\t1"_s, u"units\t1"_s,
                                                 u"name\t[kPa]"_s, u"ground types\tGround unit name"_s, u"file\tunchanged"_s}));
}

// Half a file yields nothing, neither property nor unit. The ground types are still there, which
// shows that the start went on, and the cut file stays as it is.
TEST(AnalysisConfigurationStart, ADamagedFileGivesItsMessageAndTheProgramStarts)
{
    EXPECT_EQ(RunChild(u"damaged"_s),
              (QStringList{u"messages\t1"_s, u"message names the file\tyes"_s, u"properties\t0"_s, u"units\t0"_s, u"ground types\tGround unit name"_s, u"file\tunchanged"_s}));
}
