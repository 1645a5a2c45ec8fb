// Build tool: compiles a readable layer query of the default system library
// (syslib/layerqueries/*.xml, class XML) into its layer-query file (".WLS" for the syntax class of
// an object type, ".WLQ" otherwise).
//
//   borlex_layerquery_compile <source file> <output file>
//
// The query is checked through the real classes before anything is written: every object of the
// query passes its own check and the written file must read back as the query. A query that fails
// stops the build.

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BorlexLayerQueryCompileDetail {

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
        Fail(u"%1: %2 fails its check (error %3)"_s.arg(file, object.GetUserClassName()).arg(info.ErrorNumber));
    for (qsizetype i = 0; i < object.Count(); ++i) {
        if (auto* child = dynamic_cast<TW_Borlex*>(object.At(i)))
            CheckTree(*child, file);
    }
}

} // namespace BorlexLayerQueryCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexLayerQueryCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_layerquery_compile <source file> <output file>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        const QString source = QString::fromLocal8Bit(argv[1]);
        const QString output = QString::fromLocal8Bit(argv[2]);
        const QString file = QFileInfo(source).fileName();
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->LoadFromClassXMLFile(source);
        if (query->ObjectTypeDesc().isEmpty())
            Fail(u"%1: the query names no object type"_s.arg(file));
        CheckTree(*query, file);
        query->SaveToWLQFile(output);
        auto check = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        check->LoadFromWLQFile(output);
        if (!check->Compare_ClassIdenticalWith(query.get()))
            Fail(u"%1: the written file does not read back as the query"_s.arg(file));
        std::printf("borlex_layerquery_compile: %s\n", qPrintable(QFileInfo(output).fileName()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_layerquery_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
