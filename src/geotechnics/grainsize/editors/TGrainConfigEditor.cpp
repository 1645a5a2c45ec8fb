#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace GrainConfigEditorDetail {

constexpr uint16_t TextEditCaption = 4885;
constexpr uint16_t TextViewCaption = 4886;
constexpr uint16_t TextNotLoaded = 5811;

// Appends the entries of the source collection whose name (the property ident) the target lacks.
int AppendNew(TW_Borlex* target, const TW_Borlex* source, uint8_t nameIdent)
{
    if (!target || !source)
        return 0;
    QStringList names;
    for (qsizetype i = 0; i < target->Count(); ++i)
        names.append(target->CollectionItemClass(i)->GetPVString(nameIdent));
    int appended = 0;
    for (qsizetype i = 0; i < source->Count(); ++i) {
        const TW_Borlex* entry = source->CollectionItemClass(i);
        const QString name = entry->GetPVString(nameIdent);
        if (names.contains(name))
            continue;
        target->AddClassToCollection(entry->ClassType())->AssignClass(entry);
        names.append(name);
        ++appended;
    }
    return appended;
}

} // namespace GrainConfigEditorDetail

void TGrainConfigEditor::RequireLoaded(const TWClass_GrainConfiguration& configuration, const QString& fileName)
{
    if (!configuration.LoadedFromFile)
        throw EBorlexError::CreateResFmt(GrainConfigEditorDetail::TextNotLoaded, {fileName});
}

QString TGrainConfigEditor::DialogCaption(bool systemEdit)
{
    if (systemEdit)
        return LocalizedString(GrainConfigEditorDetail::TextEditCaption);
    QString caption = LocalizedString(GrainConfigEditorDetail::TextViewCaption);
    if (!caption.endsWith(u':'))
        caption += u':';
    return caption;
}

void TGrainConfigEditor::Save(TWClass_GrainConfiguration& configuration, const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    configuration.SaveConfigFile(fileName);
}

bool TGrainConfigEditor::NormaliseInterval(TWClass_GrainConfAreometer& areometer)
{
    if (std::trunc(areometer.Real(TWClass_GrainConfAreometer::PropHeight8)) != 8)
        return false;
    areometer.SetReal(TWClass_GrainConfAreometer::PropHeight1, 0.995);
    areometer.SetReal(TWClass_GrainConfAreometer::PropHeight8, 1.03);
    return true;
}

double TGrainConfigEditor::SetCorrections(TWClass_GrainConfAreometer& areometer, double meniscus,
                                          double hydrometer, double typedTotal)
{
    areometer.SetReal(TWClass_GrainConfAreometer::PropMenKorr, meniscus);
    areometer.SetReal(TWClass_GrainConfAreometer::PropAreoKorr, hydrometer);
    const double total = meniscus != 0 || hydrometer != 0 ? meniscus + hydrometer : typedTotal;
    areometer.SetReal(TWClass_GrainConfAreometer::PropFullKorr, total);
    return total;
}

void TGrainConfigEditor::TakeSieves(TWClass_GrainConfFilterSet& set, const std::vector<double>& diameters)
{
    std::vector<double> sorted = diameters;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    TWClass_GrainConfFilters* filters = set.Filters();
    filters->Clear();
    for (double diameter : sorted)
        filters->AddFilter(diameter);
}

void TGrainConfigEditor::TakeTimes(TWClass_GrainConfAreometerDefaultTimes& times,
                                   const std::vector<std::array<int32_t, 4>>& rows)
{
    times.Clear();
    for (const auto& row : rows)
        times.AddTime(row[0], row[1], row[2], row[3]);
    times.SortUp(false);
}

std::unique_ptr<TWClass_GrainConfiguration> TGrainConfigImport::TryLoad(const QString& fileName)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    try {
        loaded->LoadConfigFile(fileName);
    } catch (const EBorlexError&) {
        return nullptr;
    }
    return loaded;
}

int TGrainConfigImport::Merge(TWClass_GrainConfiguration& configuration, const TWClass_GrainConfiguration& imported)
{
    using namespace GrainConfigEditorDetail;
    return AppendNew(configuration.FilterSets(), imported.FilterSets(), 1) +
           AppendNew(configuration.Areometers(), imported.Areometers(), TWClass_GrainConfAreometer::PropName) +
           AppendNew(configuration.Dispersions(), imported.Dispersions(), 1) +
           AppendNew(configuration.Idents(), imported.Idents(), 1) +
           AppendNew(configuration.CurvesAreas(), imported.CurvesAreas(), 1) +
           AppendNew(configuration.KoehnSets(), imported.KoehnSets(), 1) +
           AppendNew(configuration.AreometerDefaultTimesSets(), imported.AreometerDefaultTimesSets(), 1);
}
