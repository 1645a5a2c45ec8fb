// Build tool: compiles a readable layout (class XML of a graphic document) into the layout file the
// program opens.
//
//   borlex_layout_compile layout <in.xml> <out.WLO> [<LTPDEF.SYS>]
//   borlex_layout_compile layoutlist <out.WLL> <report name> <layout.WLO>...
//
// The source is read with the model's own class-XML reader into a graphic document, marked a
// layout and written with the document's own save. The build stops, and nothing is written, when
// the source does not load, when it holds an object of a class the program has not built yet (it
// would load as a stand-in and lose its meaning), or when the written file does not read back to
// the same class XML. Given the object-type definitions, a layer column naming a table none of
// their object types has stops the build as well.
//
// A layout list takes the compiled layouts in the order given (ids 1, 2, ...) and one report of
// the name holding all of them; it is written with the list's own save and must read back with
// the same layouts and report.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/model/TW_IDList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "logs/params/TW_LogDataSource.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace BorlexLayoutCompileDetail {

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

// The stand-in classes a default object of the class carries itself, at any depth: they are the
// program's (an element whose part is not built yet), not the source's.
QSet<QString> DefaultStandIns(const TW_MetaClass& cls)
{
    static QHash<QString, QSet<QString>> known;
    if (const auto found = known.constFind(cls.Name()); found != known.constEnd())
        return *found;
    QSet<QString> names;
    if (!cls.IsAbstract() && !cls.IsStandIn() && cls.InheritsFrom(TW_Borlex::StaticClass())) {
        std::function<void(const TW_Object&)> collect = [&](const TW_Object& object) {
            if (object.ClassType().IsStandIn())
                names.insert(object.ClassType().Name());
            if (const auto* borlex = dynamic_cast<const TW_Borlex*>(&object))
                for (const auto& item : *borlex)
                    if (item)
                        collect(*item);
        };
        collect(*TW_Borlex::CreateRoot(cls));
    }
    known.insert(cls.Name(), names);
    return names;
}

// The first object of the tree whose class is a stand-in that the default of its owner's class
// does not carry, as a path of class names; empty when there is none.
QString FirstStandIn(const TW_Object& object, const QString& path, const QSet<QString>& allowed)
{
    const QString here = path.isEmpty() ? object.ClassType().Name()
                                        : path + u" > "_s + object.ClassType().Name();
    if (object.ClassType().IsStandIn() && !allowed.contains(object.ClassType().Name()))
        return here;
    if (const auto* borlex = dynamic_cast<const TW_Borlex*>(&object)) {
        const QSet<QString> own = allowed | DefaultStandIns(object.ClassType());
        for (const auto& item : *borlex) {
            if (!item)
                continue;
            const QString found = FirstStandIn(*item, here, own);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

// The first table a layer column of the tree names that the definitions lack; empty when none.
QString FirstUnknownTable(const TW_Object& object, const TWClass_ObjectTypeDefinitions& definitions)
{
    if (const auto* data = dynamic_cast<const TWClass_LogDataSource*>(&object)) {
        const QString table = data->DataSource();
        if (!table.isEmpty() && !definitions.HasTableStructureByDescriptor(table))
            return table;
    }
    if (const auto* borlex = dynamic_cast<const TW_Borlex*>(&object)) {
        for (const auto& item : *borlex) {
            if (!item)
                continue;
            const QString found = FirstUnknownTable(*item, definitions);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

void CompileLayout(const QString& source, const QString& target, const QString& objectTypes)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromClassXMLFile(source);
    const QString standIn = FirstStandIn(*layout, {}, {});
    if (!standIn.isEmpty())
        Fail(u"%1 holds an object of a class that is not built yet: %2"_s.arg(source, standIn));
    if (!objectTypes.isEmpty()) {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(objectTypes, true);
        const QString table = FirstUnknownTable(*layout, *definitions);
        if (!table.isEmpty())
            Fail(u"%1 names the table %2, which no object type of %3 has"_s.arg(source, table, objectTypes));
    }
    layout->SetIsLayout(true);
    const QString expected = layout->SaveToClassXMLString();

    // Written beside the target first and read back; only a file that reads back the same
    // replaces the target.
    QTemporaryDir scratch(QFileInfo(target).absolutePath() + u"/.layout-compile-XXXXXX"_s);
    if (!scratch.isValid())
        Fail(u"no scratch folder beside %1"_s.arg(target));
    const QString written = scratch.filePath(QFileInfo(target).fileName());
    layout->SaveToFile(written);

    auto reloaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(written);
    reloaded->LoadBorlexClassFromStream(stream);
    if (!reloaded->IsLayout())
        Fail(u"%1 does not read back as a layout"_s.arg(target));
    if (reloaded->SaveToClassXMLString() != expected)
        Fail(u"%1 does not read back to the class XML of %2"_s.arg(target, source));

    QFile file(written);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"cannot read %1 back"_s.arg(written));
    const QByteArray bytes = file.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        Fail(u"cannot write %1"_s.arg(target));
}

// Replaces the target by the written file's bytes, atomically.
void ReplaceTarget(const QString& written, const QString& target)
{
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"cannot read %1 back"_s.arg(written));
    const QByteArray bytes = file.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        Fail(u"cannot write %1"_s.arg(target));
}

void CompileLayoutList(const QString& target, const QString& reportName, const QStringList& layoutFiles)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(reportName);
    QStringList descriptions;
    for (const QString& file : layoutFiles) {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TBorlexStream stream;
        stream.LoadFromFile(file);
        layout->LoadBorlexClassFromStream(stream);
        if (!layout->IsLayout())
            Fail(u"%1 is no layout"_s.arg(file));
        const uint16_t id = list->AddLayout(*layout);
        report->LayoutIDs()->AddIDs({id});
        descriptions.append(layout->Description());
    }

    QTemporaryDir scratch(QFileInfo(target).absolutePath() + u"/.layout-compile-XXXXXX"_s);
    if (!scratch.isValid())
        Fail(u"no scratch folder beside %1"_s.arg(target));
    const QString written = scratch.filePath(QFileInfo(target).fileName());
    list->SaveToFileExt(written);

    auto reloaded = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    reloaded->LoadFromFileExt(written);
    QStringList reloadedDescriptions;
    for (qsizetype i = 0; i < reloaded->LayoutCount(); ++i)
        reloadedDescriptions.append(reloaded->Layout(i)->Description());
    const TWClass_LayoutReport* again = reloaded->GetReportByName(reportName);
    if (reloadedDescriptions != descriptions || !again || again->LayoutIDs()->Count() != layoutFiles.size())
        Fail(u"%1 does not read back with its layouts and report"_s.arg(target));
    ReplaceTarget(written, target);
}

} // namespace BorlexLayoutCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexLayoutCompileDetail;
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!((argc == 4 || argc == 5) && command == u"layout"_s) && !(argc >= 5 && command == u"layoutlist"_s)) {
        std::fprintf(stderr, "usage: borlex_layout_compile layout <in.xml> <out.WLO> [<LTPDEF.SYS>]\n"
                             "       borlex_layout_compile layoutlist <out.WLL> <report name> <layout.WLO>...\n");
        return 2;
    }
    // A layout list calculates its layouts when it is saved and read back, which measures texts:
    // that needs the font system, here without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        if (command == u"layout"_s) {
            CompileLayout(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());
            std::printf("borlex_layout_compile: %s\n", argv[3]);
        } else {
            QStringList layouts;
            for (int i = 4; i < argc; ++i)
                layouts.append(QString::fromLocal8Bit(argv[i]));
            CompileLayoutList(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), layouts);
            std::printf("borlex_layout_compile: %s\n", argv[2]);
        }
    } catch (const EBorlexError& e) {
        // The tool runs without the text tables: a failure is named by its text number and lines.
        QString text = e.Message();
        if (e.WDError() != 0)
            text = u"error %1 %2"_s.arg(e.WDError()).arg(text);
        for (const QString& line : e.Errors())
            text += u"\n  "_s + line;
        std::fprintf(stderr, "borlex_layout_compile: %s\n", qPrintable(text));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_layout_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
