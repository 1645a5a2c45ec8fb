#pragma once

#include "objects/IBorlexObjectGroundDescriptions.h"

class TWClass_UGL_Borehole;

// The location object's access to the ground descriptions kept as class data of its tables: the
// object ground description (all boreholes) or one borehole (the run-time sample tables).
class TUGLObjectServices final : public IBorlexObjectGroundDescriptions
{
public:
    // The borehole of the description type (empty: the first); none when the class data holds none.
    static TWClass_UGL_Borehole* FindBorehole(const TW_Borlex& classData, const QString& descriptionTypeMacro);

    bool PrepareLayerTable(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                           TWClass_Table& layerTable) const override;
    bool SetLayerQueryTexts(const TWClass_Record& record, const QString& ids, const QString& names,
                            const QString& value) const override;
    bool InvalidConfigFile(const TW_Borlex& classData) const override;
    void AddDescriptionTypesListToSamples(const TW_Borlex& classData, TBorlexStringList& list,
                                          const QString& measurementId) const override;
    int32_t SearchAndReplace(TW_Borlex& classData, const QString& fieldName, const QString& searchFor,
                             const QString& replaceWith) const override;
    void Layers(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                std::vector<TWClass_BorlexObject::TAGSLayer>& layers) const override;
    bool ExportLayers(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                      std::vector<TExportLayer>& layers) const override;
    void PrepareForGraphic(TWClass_BorlexObject& object, TWClass_Table& table, const QString& unitSystem) const override;
};

// The description type whose sample descriptions an export writes, for as long as the scope
// lives, on the calling thread only (the quick-view loaders prepare graphics on threads of their
// own while an export runs on the main thread); empty outside a scope.
class TUGLSelectedSampleDescriptionType
{
public:
    explicit TUGLSelectedSampleDescriptionType(const QString& macro);
    ~TUGLSelectedSampleDescriptionType();
    TUGLSelectedSampleDescriptionType(const TUGLSelectedSampleDescriptionType&) = delete;
    TUGLSelectedSampleDescriptionType& operator=(const TUGLSelectedSampleDescriptionType&) = delete;

    static QString Current();

private:
    QString FPrevious;
};
