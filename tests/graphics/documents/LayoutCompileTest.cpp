// The build tool that compiles readable layouts: a layout source becomes a layout file that reads
// back to the same content; a source the program cannot carry stops the build and writes nothing.

#include "TW_OutsideTools.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutCompileTestCases {

const QString Tool = QStringLiteral(BORLEX_LAYOUT_COMPILE);

// A graphic (not yet a layout) with a described rectangle on a second layer, as class XML.
QString SourceXML()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetDescription(u"Test log"_s);
    graphic->LAYER_SetOrAdd(0, u"Log"_s, -1);
    auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(100, 100, 1900, 2770);
    rectangle->Basic()->SetLayer(2);
    rectangle->SetExtention();
    return graphic->SaveToClassXMLString();
}

void WriteText(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The class-XML name (the class name without "TWClass_") of a class of the number table the program
// has not built, and that the source does not carry already (a document carries some of its own).
QString StandInClassName(const QString& source)
{
    for (uint16_t number = 1; number < 2000; ++number) {
        const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(number);
        if (!cls || !cls->IsStandIn() || !cls->Name().startsWith(u"TWClass_"_s))
            continue;
        const QString name = cls->Name().mid(8);
        if (!source.contains(u'<' + name + u' ') && !source.contains(u'<' + name + u'/'))
            return name;
    }
    return {};
}

TEST(LayoutCompile, ASourceBecomesALayoutThatReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"LOG.xml"_s);
    const QString target = dir.filePath(u"LOG.WLO"_s);
    WriteText(source, SourceXML());

    const TOutsideToolRun run = RunOutsideTool(Tool, {u"layout"_s, source, target});
    ASSERT_TRUE(OutsideToolSucceeded(run));

    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(target);
    loaded->LoadBorlexClassFromStream(stream);
    EXPECT_TRUE(loaded->IsLayout());
    EXPECT_EQ(loaded->Description(), u"Test log"_s);
    ASSERT_EQ(loaded->GraphicObjects()->Count(), 1);
    const TWClass_GraphicElementar* element = loaded->GraphicObjects()->ElementAt(0);
    EXPECT_TRUE(dynamic_cast<const TWClass_DrawRectangle*>(element));
    EXPECT_EQ(element->Basic()->Layer(), 2);
    // Nothing of the work is left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

// Each failure names its cause, and an existing target stays as it was.
TEST(LayoutCompile, ASourceTheProgramCannotCarryWritesNothing)
{
    QString withStandIn = SourceXML();
    const QString standIn = StandInClassName(withStandIn);
    ASSERT_FALSE(standIn.isEmpty());
    // An element among the document's elements.
    withStandIn.replace(u"</GraphicObjects>"_s, u"<%1/></GraphicObjects>"_s.arg(standIn));
    struct TCase
    {
        const char* Name;
        QString Text;
        QString Error;
    };
    const TCase cases[] = {
        {"not XML", u"<TWClass_Graphic"_s, u"1631"_s},
        {"no graphic", u"<?xml version=\"1.0\"?><TWClass_Layer/>"_s, u"1631"_s},
        {"a class not built", withStandIn, standIn},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString source = dir.filePath(u"LOG.xml"_s);
        const QString target = dir.filePath(u"LOG.WLO"_s);
        WriteText(source, c.Text);
        WriteText(target, u"old"_s);
        const TOutsideToolRun run = RunOutsideTool(Tool, {u"layout"_s, source, target});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_TRUE(run.Errors.contains(c.Error)) << run.Errors.toStdString();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    }
}

// Given the object types, the layer-preview source (a layer column on "BHLAYER") compiles, and
// the same column on a table they lack stops the build with the table's name and writes nothing.
TEST(LayoutCompile, ALayerColumnMustNameATableOfTheObjectTypes)
{
    QTemporaryDir dir;
    const QString objectTypes = dir.filePath(u"LTPDEF.SYS"_s);
    ASSERT_TRUE(QFile::copy(u":/syslib/LTPDEF.SYS"_s, objectTypes));
    QFile preview(QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR "/layouts/LAYERPREVIEW.xml"));
    ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(preview.readAll());
    ASSERT_TRUE(text.contains(u"\"BHLAYER\""_s));
    for (const auto& [table, compiles] : {std::pair{u"BHLAYER"_s, true}, std::pair{u"NOSUCHTABLE"_s, false}}) {
        SCOPED_TRACE(table.toStdString());
        const QString source = dir.filePath(u"LOG.xml"_s);
        const QString target = dir.filePath(table + u".WLO"_s);
        WriteText(source, QString(text).replace(u"\"BHLAYER\""_s, u'"' + table + u'"'));
        const TOutsideToolRun run = RunOutsideTool(Tool, {u"layout"_s, source, target, objectTypes});
        EXPECT_EQ(run.ExitCode == 0, compiles) << run.Errors.toStdString();
        EXPECT_EQ(QFile::exists(target), compiles);
        if (!compiles)
            EXPECT_TRUE(run.Errors.contains(table)) << run.Errors.toStdString();
    }
}

} // namespace LayoutCompileTestCases
