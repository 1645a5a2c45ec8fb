#pragma once

// The report template engine: an OpenDocument text whose commands are replaced by layout images,
// texts of layout elements, simple macro values and values the user enters, with a protocol of
// every replacement, written as a new document.

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TWClass_InputPropertiesValues;

enum TODTMakroType : uint8_t
{
    odtmt_ImageFormat = 0,
    odtmt_ProduceImage = 1,
    odtmt_ProduceText = 2,
    odtmt_ProduceMakro = 3,
};

enum TODTMessageType : uint8_t
{
    odtmet_success = 0,
    odtmet_warning = 1,
    odtmet_error = 2,
};

class TWClass_ODTChangeProtocol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ODTChangeProtocol)

    enum : uint8_t
    {
        PropMakroText = 1,
        PropProtocolText = 2,
        PropMakroType = 3,
        PropMessageType = 4,
    };

    void InitProperties() override;
    TWVariant GetSortValue() const override { return TWVariant::FromInt32(MessageType()); }

    QString MakroText() const { return GetPVString(PropMakroText); }
    void SetMakroText(const QString& value) { SetPVString(PropMakroText, value); }
    QString ProtocolText() const { return GetPVString(PropProtocolText); }
    void SetProtocolText(const QString& value) { SetPVString(PropProtocolText, value); }
    TODTMakroType MakroType() const { return static_cast<TODTMakroType>(GetPVByte(PropMakroType)); }
    void SetMakroType(TODTMakroType value) { SetPVByte(PropMakroType, value); }
    TODTMessageType MessageType() const { return static_cast<TODTMessageType>(GetPVByte(PropMessageType)); }
    void SetMessageType(TODTMessageType value) { SetPVByte(PropMessageType, value); }
};

class TWClass_ODTChangeProtocols : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ODTChangeProtocols)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_ODTChangeProtocol* Entry(qsizetype index) const;
    TWClass_ODTChangeProtocol* AddEntry(TODTMakroType makroType, TODTMessageType messageType, const QString& makroText,
                                        const QString& protocolText);
};

// What renders the layouts named by the template's commands: the layout prepared for a request,
// then its image or the text of one of its elements.
class IODTLayoutRenderer
{
public:
    virtual ~IODTLayoutRenderer() = default;
    virtual void PrepareLayout(const QString& request) = 0;
    virtual QByteArray ProduceImage(const QString& request) = 0;
    // False when the element cannot be rendered.
    virtual bool ProduceText(const QString& request, QString& text) = 0;
};
// The portal interface of a new graphic document for every request, with the layouts of the
// folder (a template's) only.
std::unique_ptr<IODTLayoutRenderer> CreatePortalLayoutRenderer(const QString& layoutFolder);

class TWCLASS_BorlexOpenDocumentText : public TW_Borlex
{
    BORLEX_CLASS(TWCLASS_BorlexOpenDocumentText)

    void InitProperties() override;
    ~TWCLASS_BorlexOpenDocumentText() override;

    // Unpacks the template into the folder (a new temporary one when empty, removed on closing)
    // and collects its parameters. A file that is no package, holds entries that would leave the
    // folder, unpacks to more than 200 MB or lacks "content.xml" raises 1044 with its name;
    // nothing of it is extracted then.
    void OpenDocument(const QString& fileName, const QString& extractFolder = QString());
    void PrepareDocument();
    void ProducePropertiesValues();
    bool PropertiesValuesFilled() const;
    // The database is named by its registered name; the layout engine takes the stored
    // credential itself, so no password travels in a request.
    void ProduceLayouts(const QString& databaseName, const QString& databaseUserName, bool replace);
    void ProduceMakros(bool replace);
    // Writes the result ("mimetype" first and stored); the template's path when empty. The target
    // is replaced only when the whole package was written.
    void SaveToFile(const QString& fileName);
    void ResetDocument();
    void CloseDocument();

    // The request text of an image or text command (exposed for its checks).
    QString LayoutRequest(const QString& command, bool image, int32_t imageType, const QString& databaseName,
                          const QString& databaseUserName) const;

    TWClass_ODTChangeProtocols* ODTChangeProtocols() const { return FProtocols.get(); }
    TWClass_InputPropertiesValues* InputPropertiesValues() const { return FInputPropertiesValues.get(); }
    const QString& Document() const { return FDocument; }
    const QString& Styles() const { return FStyles; }
    const QString& ExtractFolder() const { return FExtractFolder; }
    const QString& FileName() const { return FFileName; }
    // The last production of layouts was cancelled by the user.
    bool Cancelled() const { return FCancelled; }

    // The renderer of the layouts; the portal interface on the template's folder unless replaced.
    void SetLayoutRenderer(std::unique_ptr<IODTLayoutRenderer> renderer);
    // The evaluation of a simple macro; an empty object's by default.
    std::function<QString(const QString& macro)> MacroEvaluator;

    // Commands found in both texts, each distinct text (compared without case) once.
    QStringList FindCommands(const QString& pattern) const;
    // The package's entries in the order the writer stores them, for the checks of a template.
    static void CheckPackageEntries(const QByteArray& package, const QString& fileName);

private:
    enum TReplaceMark : uint8_t
    {
        odtr_Plain,
        odtr_Success,
        odtr_Error,
    };
    struct TPendingReplacement
    {
        QString Text;
        bool All = true;
        bool Done = false;
    };
    // By the command in lower case.
    using TPendingReplacements = QHash<QString, TPendingReplacement>;
    static QString Replacement(const QString& command, const QString& result, TReplaceMark mark,
                               const QString& message = QString());
    void ReplaceCommand(const QString& command, const QString& result, bool all, TReplaceMark mark,
                        const QString& message = QString());
    // Puts the replacements of the commands in place in one pass over each text: every
    // occurrence, or the first one only.
    void ApplyReplacements(const QString& pattern, TPendingReplacements& pending);
    void ProduceImages(const QString& databaseName, const QString& databaseUserName);
    void ProduceTexts(const QString& databaseName, const QString& databaseUserName, bool replace);
    IODTLayoutRenderer& Renderer();

    QString FFileName;
    QString FExtractFolder;
    bool FIsTempFolder = false;
    QString FDocument;
    QString FDocumentSave;
    QString FStyles;
    QString FStylesSave;
    std::unique_ptr<TWClass_ODTChangeProtocols> FProtocols;
    std::unique_ptr<TWClass_InputPropertiesValues> FInputPropertiesValues;
    std::unique_ptr<IODTLayoutRenderer> FRenderer;
    bool FPortalRenderer = false;
    bool FCancelled = false;
};
