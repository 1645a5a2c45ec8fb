#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_CommandScript;
class TWClass_CommandScripts;

// The gridding program's script host, its execute switch and the script templates.
class TWClass_SurferScriptContainer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SurferScriptContainer)

    enum : uint8_t
    {
        PropScripterPath = 1,
        PropScripterExecuteParam = 2,
        PropScripts = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Templates".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    QString ScripterPath() const { return GetPVString(PropScripterPath); }
    void SetScripterPath(const QString& value) { SetPVString(PropScripterPath, value); }
    QString ScripterExecuteParam() const { return GetPVString(PropScripterExecuteParam); }
    void SetScripterExecuteParam(const QString& value) { SetPVString(PropScripterExecuteParam, value); }
    TWClass_CommandScripts* Scripts() const;
};

// The default path of the script host of a new template set.
inline constexpr char16_t DefaultScripterPath[] = u"C:\\program files\\golden software\\surfer\\scripter\\scripter.exe";
// The default switch between the host and the script file.
inline constexpr char16_t DefaultScripterExecuteParam[] = u"-x";

// The interpolation export's template set, kept in "InterpolationTemplates.set" of the
// configuration folder ("Borlex20-InterpolationExport" 3.0).
class TWClass_InterpolationExport : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InterpolationExport)

    enum : uint8_t
    {
        PropScriptContainer = 1,
    };

    void InitProperties() override;
    // "Interpolation".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 338; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // A stream older than 3.0 is refused with 1044; the file load asks to convert it first.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // A file older than 3.0 is not read: asked whether to convert, No raises 1044 and leaves the
    // file; Yes moves it to the ".bak" name (1044 and the file kept when that fails) and leaves
    // this object as it was, so the templates are entered again and the next save writes 3.0.
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;

    TWClass_SurferScriptContainer* ScriptContainer() const;
    // True when the template file existed at the last Prepare.
    bool ScriptsOK() const { return FScriptsOK; }

    // The template file of the configuration; empty while there is no configuration.
    static QString TemplateFile();
    // Loads the template file when it exists (a missing one keeps the defaults) and answers
    // whether it existed. Errors of a damaged or refused file pass on to the caller.
    bool Prepare();
    bool Prepare(const QString& fileName);
    // Creates the file's folder (2759) and writes the whole set atomically, so a failed save
    // keeps the old file.
    void UpdateToFile();
    void UpdateToFile(const QString& fileName);

private:
    bool FScriptsOK = false;
    QString FFileName;
};

// The script of the template set a first start installs: inverse distance over the data file's
// points, the contours exported as DXF.
QString DefaultInverseDistanceScript();
// Writes the template set of a first start to fileName (the configuration's SurferTemplateFile)
// unless a file is there already (that file is the user's): one inverse-distance template for the
// gridding host beside the program (hostPath; the default path stays where it is empty). True when
// written.
bool InstallDefaultInterpolationTemplates(const QString& fileName, const QString& hostPath);
// The gridding host beside the program file; empty when there is none.
QString InstalledGridHost();
