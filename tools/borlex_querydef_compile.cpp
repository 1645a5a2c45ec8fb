// Build tool: compiles the readable system queries of the default system library
// (syslib/querydef/*.xml, class XML) into system query files ".WSQ" of the same base name.
//
//   borlex_querydef_compile <source folder> <output folder>
//
// Each query is checked through the real classes before anything is written, as the program
// checks what it runs: every object of the query passes its own check, the query is an executable
// system query or a template, and every stored part of its single queries is a single SQL part
// (the SQL builder's check). The written file must read back. A query that fails stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexQuerydefCompileDetail {

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

// Every object of the tree passes its own check; the tool runs without the text tables, so a
// failed check is named by its text number.
void CheckTree(TW_Borlex& object, const QString& file)
{
    TTW_ValidInfo info;
    if (!object.ClassIsValid(info))
        Fail(u"%1: %2 fails its check (error %3)"_s.arg(file, object.GetUserClassName())
                 .arg(info.ErrorNumber));
    for (qsizetype i = 0; i < object.Count(); ++i) {
        if (auto* child = dynamic_cast<TW_Borlex*>(object.At(i)))
            CheckTree(*child, file);
    }
}

void CheckSingleQueries(TWClass_WQSingleQueries* singles, TWClass_WQQueryHelper& builder, const QString& file)
{
    for (qsizetype i = 0; singles && i < singles->Count(); ++i) {
        const TWClass_WQSingleQuery* single = singles->Item(i);
        try {
            builder.CheckQueryFragments(nullptr, *single);
        } catch (const EBorlexError& e) {
            Fail(u"%1: single query \"%2\" holds a part that is no single SQL part (error %3)"_s
                     .arg(file, single->QueryName())
                     .arg(e.WDError()));
        }
    }
}

void Compile(const QString& source, const QString& output)
{
    const QString file = QFileInfo(source).fileName();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromClassXMLFile(source);
    if (query->QueryType() != wqwqt_SysExecute && query->QueryType() != wqwqt_SysTemplate)
        Fail(u"%1: the query is neither an executable system query nor a template"_s.arg(file));
    if (!query->SingleQueries() || query->SingleQueries()->Count() == 0)
        Fail(u"%1: the query has no single query"_s.arg(file));
    CheckTree(*query, file);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    CheckSingleQueries(query->SingleQueries(), *builder, file);
    CheckSingleQueries(query->Queries()->SequenceQueries(), *builder, file);
    query->SaveToWSQFile(output);
    auto check = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    check->LoadFromWSQFile(output);
    if (!check->IsLoaded() || !check->Compare_ClassIdenticalWith(query.get()))
        Fail(u"%1: the written file does not read back as the query"_s.arg(file));
}

} // namespace BorlexQuerydefCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexQuerydefCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_querydef_compile <source folder> <output folder>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        const QDir sources(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        if (!output.mkpath(u"."_s))
            Fail(u"the output folder cannot be made"_s);
        const QStringList names = sources.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            Fail(u"the source folder holds no query"_s);
        for (const QString& name : names)
            Compile(sources.filePath(name), output.filePath(QFileInfo(name).completeBaseName() + u".WSQ"_s));
        std::printf("borlex_querydef_compile: %lld system queries\n", static_cast<long long>(names.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_querydef_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
