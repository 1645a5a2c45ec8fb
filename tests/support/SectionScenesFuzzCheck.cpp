#include "SectionScenesFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScenes.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace SectionScenesFuzzCheckDetail {

void CheckSceneList(const QByteArray& bytes)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    const QByteArray before = scenes->SaveToBytes();
    TBorlexStream stream(bytes);
    try {
        scenes->LoadBorlexClassFromStream(stream);
    } catch (const EBorlexError& e) {
        if (e.WDError() == 0)
            FuzzCheckFailed("scene list", QStringLiteral("an error without a text number: ") + e.Message());
        if (scenes->SaveToBytes() != before)
            FuzzCheckFailed("scene list", QStringLiteral("a failed load changed the scenes"));
        if (StringFormat() != sfUnicode)
            FuzzCheckFailed("scene list", QStringLiteral("a failed load left the 8-bit string format"));
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("scene list", QStringLiteral("not an EBorlexError: ") + QString::fromUtf8(e.what()));
    }
    const QByteArray saved = scenes->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    try {
        again->LoadFromBytes(saved);
    } catch (const std::exception& e) {
        FuzzCheckFailed("scene list",
                        QStringLiteral("the saved scenes do not load: ") + QString::fromUtf8(e.what()));
    }
    if (again->SaveToBytes() != saved)
        FuzzCheckFailed("scene list", QStringLiteral("the saved scenes changed when loaded again"));
}

void CheckLineFile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("line.lin"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        FuzzCheckFailed("section line", QStringLiteral("the input file cannot be written"));
    file.close();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* section = dynamic_cast<TWClass_Section*>(graphic->MasterCross());
    if (!section)
        FuzzCheckFailed("section line", QStringLiteral("the document has no cross section"));
    try {
        section->LoadSectionLine(name);
    } catch (const EBorlexError& e) {
        if (e.WDError() == 0)
            FuzzCheckFailed("section line", QStringLiteral("an error without a text number: ") + e.Message());
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("section line",
                        QStringLiteral("not an EBorlexError: ") + QString::fromUtf8(e.what()));
    }
    const TWClass_SectionPoints* points = section->SectionPoints();
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TWClass_SectionPoint* point = points->Point(i);
        if (!point || !std::isfinite(point->XCoord()) || !std::isfinite(point->YCoord()))
            FuzzCheckFailed("section line", QStringLiteral("a vertex that is no number"));
    }
}

} // namespace SectionScenesFuzzCheckDetail

void CheckSectionScenesInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzInputBytes(data, size);
    SectionScenesFuzzCheckDetail::CheckSceneList(bytes);
    SectionScenesFuzzCheckDetail::CheckLineFile(bytes);
}
