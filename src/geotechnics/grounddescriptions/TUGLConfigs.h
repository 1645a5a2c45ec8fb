#pragma once

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_FieldDefs;
class TWClass_UGL_Conf;

// One loaded configuration under the descriptor of its table.
struct TUGLFile
{
    QString UGL_Descriptor;
    std::unique_ptr<TWClass_UGL_Conf> UGL_Conf;
};

// The one registry of the loaded ground-description configurations; descriptors are compared
// without regard to case and the first entry wins. It lives on the main thread.
class TUGLConfigs final : public IBorlexGroundDescriptions, public IBorlexDictionaryGroundDescriptions
{
public:
    TUGLConfigs();
    ~TUGLConfigs() override;

    // The installed registry; none before the start installed it.
    static TUGLConfigs* Current();

    // folder + descriptor + ".UGL"; empty for a descriptor that is no plain file name, which names
    // no file (a "../x" would leave the system library).
    static QString GetUGLFileName(const QString& folder, const QString& descriptor);
    TWClass_UGL_Conf* FindUGL(const QString& descriptor) const;
    // As FindUGL; a missing configuration is shown to the user (5811 with the file name).
    TWClass_UGL_Conf* FindUGLErrorMessage(const QString& descriptor) const;
    // Takes a configuration built elsewhere (tests, editors) under the descriptor, unless one is
    // registered there already.
    TWClass_UGL_Conf* AddUGL(const QString& descriptor, std::unique_ptr<TWClass_UGL_Conf> configuration);
    qsizetype Count() const { return static_cast<qsizetype>(FFiles.size()); }
    const TUGLFile& File(qsizetype index) const { return FFiles.at(static_cast<size_t>(index)); }
    void AddSpecialTranslationStyleFields(const QString& descriptor, TWClass_FieldDefs& fieldDefs) const;
    // Copies every "*.UGL" of the source folder that is missing or older in the destination.
    static void UpdateConfigs(const QString& sourceFolder, const QString& destinationFolder);
    // The user's styles of the configuration into the registry section "UGL_" + descriptor.
    void SaveUserSettings(const QString& descriptor) const;
    void RestoreUserSettings(const QString& descriptor);

    // IBorlexGroundDescriptions
    void ClearUGLConfigs() override;
    // A configuration that does not load stays unloaded; nothing is raised.
    void CheckLoadUGL(const QString& folder, const QString& descriptor) override;
    bool AddItemDescriptionTypes(const QString& descriptor, QStringList& list) const override;
    void AddSpecialTranslationStyleFieldNames(const QString& descriptor, QStringList& list) const override;
    bool GetWLQVarNames(const QString& descriptor, QStringList& list) const override;
    void DeleteUGL(const QString& descriptor) override;
    void GetDictionaryList(const QString& descriptor, QStringList& list) const override;
    void RestoreUserSettings() override;
    // The analysis configuration's code lists of ground types and behaviours.
    void PrepareAnalysisDictionaries() override;
    bool GroundUnitAtDepth(const TW_Borlex& classData, const QString& descriptionTypeMacro, double depth,
                           QString& groundUnit) const override;
    bool SampleLayerAtDepth(TW_Borlex& classData, const QString& descriptionTypeMacro, const QString& invid,
                            double depth, bool topOnly, bool specialStyles, TUGLSampleLayerText& layer) const override;

    // IBorlexDictionaryGroundDescriptions
    void AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const override;
    bool GetDictionaryDescriptor(const QString& uglDescriptor, const QString& fieldName,
                                 QString& dictionaryDescriptor) const override;

private:
    std::vector<TUGLFile> FFiles;
};

// Installs the registry as the program's ground-description hooks (once).
void InstallGroundDescriptions();
