/*
 * Fills in an OpenDocument text template: it unpacks the package into a folder, holds content.xml
 * and styles.xml as plain strings, swaps the commands found in them for results and zips the
 * folder again. OpenDocument has to come first, as it loads both strings, keeps untouched copies
 * for ResetDocument and collects the parameters the user must enter. The Produce methods then
 * search both strings for one kind of command, compute each result and write it back; pictures go
 * straight into the folder. Every command handled by the image, text and macro steps leaves an
 * entry in FProtocols. SaveToFile packs the result, and CloseDocument drops the state and a
 * temporary folder.
 */
#include "export/publications/TW_BorlexOpenDocumentText.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_RegExSearch.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/LibZipHandles.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalRequestEnvironment.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>


using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ODTChangeProtocol, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ODTChangeProtocols, TW_Borlex)
BORLEX_CLASS_IMPL(TWCLASS_BorlexOpenDocumentText, TW_Borlex)

namespace {

constexpr uint16_t TextFileError = 1044;
constexpr uint16_t TextExecuted = 1043;
constexpr uint16_t TextLayouts = 2697;
constexpr uint16_t TextMacro = 5935;
constexpr uint16_t TextCancelled = 7812;
constexpr uint16_t TextImageFormat = 8391;
constexpr uint16_t TextMacroUnresolved = 8601;
constexpr uint16_t TextElementMissing = 8602;
constexpr uint16_t TextPictureOutside = 11413;
// The decimals a number parameter of a template is typed with.
constexpr uint8_t ParameterDecimals = 2;

// The match runs on past the closing "#" up to "xlink:type", so that it takes in the xlink:href
// that names the picture file. Two pictures with equal arguments but different files are therefore
// different commands.
const QString ImagePattern = u"(?im)#Borlex:getimage.*?xlink:type"_s;
// The lazy ".*?" ends the match at the first "#" after the command word, so two commands in one
// paragraph are found separately.
const QString TextPattern = u"(?im)#Borlex:gettext.*?#"_s;
const QString MacroPattern = u"(?im)#Borlex:getmakro.*?#"_s;
const QString ErrorStyle = u"BorlexErrorMessage"_s;
const QString SuccessStyle = u"BorlexReplaceSuccess"_s;

// The properties go into the XML as they stand, so they must be complete, already escaped
// attributes.
QString StyleDefinition(const QString& name, const QString& properties)
{
    return u"<style:style style:name=\""_s + name + u"\" style:family=\"text\"><style:text-properties "_s + properties +
           u"/></style:style>"_s;
}

// The arguments of a command between "?" and the closing "#", as "name=value" texts.
QStringList CommandArguments(const QString& command)
{
    const qsizetype start = command.indexOf(u'?');
    if (start < 0)
        return {};
    // A command without a closing "#" gives everything after the "?" as arguments.
    qsizetype end = command.indexOf(u'#', start);
    if (end < 0)
        end = command.size();
    // The command is cut from raw XML, where "&" is written as an entity, so this is turned back
    // before the split. "?LAYOUT=a.x&amp;ObjectID=7#" gives "LAYOUT=a.x" and "ObjectID=7"; other
    // entities stay as written.
    QString arguments = command.mid(start + 1, end - start - 1);
    arguments.replace(u"&amp;"_s, u"&"_s);
    return arguments.split(u'&', Qt::SkipEmptyParts);
}

// Names are compared without case and the first match wins. A missing argument gives a null
// string, which callers can't tell from "LAYOUT=" by isEmpty.
QString ArgumentValue(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        // Only the first "=" separates, so a value may hold more of them: "Query=a=b" gives "a=b".
        // A text that begins with "=" has no name and is passed over.
        if (equals > 0 && argument.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return argument.mid(equals + 1).trimmed();
    }
    return QString();
}

// The message lines of an error, one text.
QString MessageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what()).trimmed();
}

// Draws layouts through the graphics portal. PrepareLayout has to precede ProduceImage and
// ProduceText, because FGraphic is null until then.
class TPortalLayoutRenderer : public IODTLayoutRenderer
{
public:
    explicit TPortalLayoutRenderer(const QString& layoutFolder) : FLayoutFolder(layoutFolder) {}
    void PrepareLayout(const QString& request) override
    {
        // The request's layout must lie in the template's folder; its pictures are drawn in a
        // temporary folder of the request's own.
        FGraphic.reset();
        // The old graphic is already gone here, and the old environment is ended before the new
        // one is built; a plain assignment would have both alive for a moment. FGraphic is
        // declared after FEnvironment, so destruction keeps the same order.
        FEnvironment.reset();
        FEnvironment = std::make_unique<TPortalRequestEnvironment>(FLayoutFolder, QString());
        FGraphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        FGraphic->PORTAL_PrepareLayout(request, true, false);
    }
    QByteArray ProduceImage(const QString& request) override
    {
        TPortalResult result;
        // The portal may answer with bytes or with the name of a file. Bytes win, the file is read
        // only without them, and with neither the result is an empty array.
        FGraphic->PORTAL_ProduceImage(request, result);
        if (!result.Bytes.isEmpty())
            return result.Bytes;
        QByteArray bytes;
        if (!result.FileName.isEmpty())
            FileToByteArrayVariant(result.FileName, bytes);
        return bytes;
    }
    bool ProduceText(const QString& request, QString& text) override { return FGraphic->PORTAL_ProduceText(request, text); }

private:
    QString FLayoutFolder;
    std::unique_ptr<TPortalRequestEnvironment> FEnvironment;
    std::unique_ptr<TWClass_Graphic> FGraphic;
};

} // namespace

// canonicalFilePath resolves symbolic links and gives an empty string for a folder that does not
// exist.
std::unique_ptr<IODTLayoutRenderer> CreatePortalLayoutRenderer(const QString& layoutFolder)
{
    return std::make_unique<TPortalLayoutRenderer>(QFileInfo(layoutFolder).canonicalFilePath());
}

// ---- protocol

void TWClass_ODTChangeProtocol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMakroText);
    InitProperty<TW_PropertyString>(PropProtocolText);
    InitProperty<TW_PropertyByte>(PropMakroType);
    InitProperty<TW_PropertyByte>(PropMessageType);
}

void TWClass_ODTChangeProtocols::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ODTChangeProtocol::StaticClass());
}

void TWClass_ODTChangeProtocols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_ODTChangeProtocol::StaticClass();
    options.HintRes = 6634;
    options.MinItemCount = 0;
}

// The class check makes the static_cast valid; a missing item or one of another class gives null,
// so callers must test the result.
TWClass_ODTChangeProtocol* TWClass_ODTChangeProtocols::Entry(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ODTChangeProtocol::StaticClass())
               ? static_cast<TWClass_ODTChangeProtocol*>(item)
               : nullptr;
}

TWClass_ODTChangeProtocol* TWClass_ODTChangeProtocols::AddEntry(TODTMakroType makroType, TODTMessageType messageType,
                                                               const QString& makroText, const QString& protocolText)
{
    auto* entry = AddClassToCollection<TWClass_ODTChangeProtocol>();
    entry->SetMakroType(makroType);
    entry->SetMessageType(messageType);
    entry->SetMakroText(makroText);
    entry->SetProtocolText(protocolText);
    return entry;
}

// ---- engine

void TWCLASS_BorlexOpenDocumentText::InitProperties()
{
    TW_Borlex::InitProperties();
    FProtocols = TW_Borlex::CreateRoot<TWClass_ODTChangeProtocols>();
    FInputPropertiesValues = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    // Each macro gets an object of its own, so no state of that object carries over from one
    // evaluation to the next.
    MacroEvaluator = [](const QString& macro) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        return object->RUNTIME_CalcSimpleMacros(macro);
    };
}

TWCLASS_BorlexOpenDocumentText::~TWCLASS_BorlexOpenDocumentText()
{
    // A destructor must not let an exception out, as that would end the program, so a failed
    // clean-up is dropped here.
    try {
        CloseDocument();
    } catch (...) {
    }
}

// A renderer set here stays over CloseDocument and serves later templates too, because
// FPortalRenderer is false for it.
void TWCLASS_BorlexOpenDocumentText::SetLayoutRenderer(std::unique_ptr<IODTLayoutRenderer> renderer)
{
    FRenderer = std::move(renderer);
    FPortalRenderer = false;
}

// Without a renderer from SetLayoutRenderer, the portal's one is made on first use. It is bound to
// the folder of FFileName, so a document must be open by then.
IODTLayoutRenderer& TWCLASS_BorlexOpenDocumentText::Renderer()
{
    if (!FRenderer) {
        FRenderer = CreatePortalLayoutRenderer(QFileInfo(FFileName).absolutePath());
        FPortalRenderer = true;
    }
    return *FRenderer;
}

// Looks into the package before anything is written to disk. It must be a readable zip, hold
// "content.xml" at its top level, and its entries' declared sizes must not add up to more than
// MaxUnpackedSize.
void TWCLASS_BorlexOpenDocumentText::CheckPackageEntries(const QByteArray& package, const QString& fileName)
{
    zip_error_t error;
    LibZip().zip_error_init(&error);
    // The 0 leaves the buffer in the caller's hands: libzip reads package in place, so package
    // must outlive the archive.
    zip_source_t* source = LibZip().zip_source_buffer_create(package.constData(), package.size(), 0, &error);
    LibZip().zip_error_fini(&error);
    if (!source)
        throw EBorlexError::CreateResFmt(TextFileError, {fileName});
    LibZip().zip_error_init(&error);
    LibZipArchivePtr archive(LibZip().zip_open_from_source(source, ZIP_RDONLY, &error));
    LibZip().zip_error_fini(&error);
    if (!archive) {
        // Only a successful open hands the source over to the archive; after a failed one it still
        // has to be freed here.
        LibZip().zip_source_free(source);
        throw EBorlexError::CreateResFmt(TextFileError, {fileName});
    }
    int64_t total = 0;
    bool hasContent = false;
    const zip_int64_t count = LibZip().zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        LibZip().zip_stat_init(&stat);
        if (LibZip().zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0)
            throw EBorlexError::CreateResFmt(TextFileError, {fileName});
        if (stat.valid & ZIP_STAT_SIZE)
            total += int64_t(stat.size);
        // The full entry name is compared, so "sub/content.xml" does not count.
        if (stat.name && QString::fromUtf8(stat.name) == u"content.xml"_s)
            hasContent = true;
    }
    if (!hasContent || total > ZipExtractLimits().MaxUnpackedSize)
        throw EBorlexError::CreateResFmt(TextFileError, {fileName});
}

// The open document is closed first, so a failed open leaves none rather than the former one. An
// empty extractFolder means a temporary folder that this object owns; a given folder stays the
// caller's and is never deleted here.
void TWCLASS_BorlexOpenDocumentText::OpenDocument(const QString& fileName, const QString& extractFolder)
{
    CloseDocument();
    // Only a regular file of bounded size: a pipe or device named as the template is never waited on.
    QByteArray package;
    if (!Ext_ReadRegularFile(fileName, ZipExtractLimits().MaxUnpackedSize, package))
        throw EBorlexError::CreateResFmt(TextFileError, {fileName});
    CheckPackageEntries(package, fileName);
    QString folder = extractFolder;
    bool temporary = false;
    if (folder.isEmpty()) {
        QTemporaryDir made(QDir::tempPath() + u"/borlexodt-XXXXXX"_s);
        if (!made.isValid())
            throw EBorlexError::CreateResFmt(TextFileError, {made.path()});
        // The QTemporaryDir ends with this block and would take the folder with it. From here on
        // the folder is removed by the handler below or later by CloseDocument.
        made.setAutoRemove(false);
        folder = made.path();
        temporary = true;
    }
    try {
        // The extraction refuses absolute paths, "..", links and devices before it writes.
        ExtractZipStreamToFolder(package, folder, 0);
    } catch (const EBorlexError&) {
        if (temporary)
            QDir(folder).removeRecursively();
        throw EBorlexError::CreateResFmt(TextFileError, {fileName});
    }
    // These members are set only after the extraction has succeeded. The path is made absolute
    // because ProduceImages compares picture paths with it as a prefix.
    FExtractFolder = QDir(folder).absolutePath();
    FIsTempFolder = temporary;
    QByteArray bytes;
    FileToByteArrayVariant(FExtractFolder + u"/content.xml"_s, bytes);
    FDocument = QString::fromUtf8(bytes);
    const QString styles = FExtractFolder + u"/styles.xml"_s;
    FStyles.clear();
    // styles.xml is optional; without it FStyles stays empty and the searches find nothing there.
    if (QFileInfo(styles).isFile()) {
        FileToByteArrayVariant(styles, bytes);
        FStyles = QString::fromUtf8(bytes);
    }
    // The copies are taken before any change to the texts, as ResetDocument goes back to exactly
    // this state.
    FDocumentSave = FDocument;
    FStylesSave = FStyles;
    FFileName = fileName;

    // The parameters: numbers, dates and texts, each distinct command one value.
    const struct
    {
        const char16_t* Pattern;
        TInputPropertyType Type;
    } kinds[] = {
        {u"(?im)NumParam\\?.*?\\|", TInputPropertyType::iptp_numeric},
        {u"(?im)DateParam\\?.*?\\|", TInputPropertyType::iptp_date},
        {u"(?im)TextParam\\?.*?\\|", TInputPropertyType::iptp_text},
    };
    for (const auto& kind : kinds)
        for (const QString& command : FindCommands(QString::fromUtf16(kind.Pattern))) {
            auto property = TW_Borlex::CreateRoot<TWClass_InputProperty>();
            property->SetPropertyGUID(QUuid::createUuid().toString());
            property->SetPropertyType(kind.Type);
            if (kind.Type == TInputPropertyType::iptp_text && property->StringDefinitions())
                property->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Simple);
            // A number of a report is typed with its decimals ("12,5"), not as a whole number.
            if (kind.Type == TInputPropertyType::iptp_numeric && property->NumericDefinitions())
                property->NumericDefinitions()->SetDecimals(ParameterDecimals);
            // The whole command, with its closing "|", is the macro name, since
            // ProducePropertiesValues searches the texts for this very string.
            property->SetMacroName(command);
            const qsizetype question = command.indexOf(u'?');
            // Takes what lies between "?" and the closing "|". "NumParam?Depth|" has 15 characters
            // with the "?" at 8, so 15 - 8 - 2 = 5 characters from 9 on give "Depth". The patterns
            // ensure that both marks are there.
            property->SetDescription(command.mid(question + 1, command.size() - question - 2));
            FInputPropertiesValues->AddProperty(*property, FInputPropertiesValues->Count());
        }
}

// Gives each distinct command once, those of the content before those of the styles. Spellings
// that differ only in case count as one and the first is kept; this fits the replacing methods,
// which ignore case as well.
QStringList TWCLASS_BorlexOpenDocumentText::FindCommands(const QString& pattern) const
{
    QStringList found;
    QStringList matches;
    RegExAllMatches(FDocument, pattern, matches, true);
    QStringList styleMatches;
    RegExAllMatches(FStyles, pattern, styleMatches, true);
    matches.append(styleMatches);
    for (const QString& match : matches)
        if (!found.contains(match, Qt::CaseInsensitive))
            found.append(match);
    return found;
}

// Adds the two text styles that marked replacements refer to. ResetDocument takes them out again,
// as its copy dates from the opening, so this has to run anew after a reset.
void TWCLASS_BorlexOpenDocumentText::PrepareDocument()
{
    const qsizetype at = FDocument.indexOf(u"<style:style style"_s);
    if (at <= 0)
        return;
    // The error style stands for both: when it is there, an earlier call has added the pair, and a
    // second one would define the names twice.
    if (FDocument.contains(u"style:name=\""_s + ErrorStyle + u'"'))
        return;
    // Each goes in front of the first style, so the success style comes first.
    FDocument.insert(at, StyleDefinition(ErrorStyle, u"fo:color=\"#ff3333\" fo:font-weight=\"bold\" "
                                                     "style:font-weight-asian=\"bold\" style:font-weight-complex=\"bold\""_s));
    FDocument.insert(at, StyleDefinition(SuccessStyle, u"fo:color=\"#00ff00\""_s));
}

// Builds the text that takes a command's place. A plain mark leaves only the escaped result. The
// other marks keep the command visible in a coloured span with the result behind it: for
// "#Borlex:gettext?A=1#" and "5", the span holds the command and "5" follows. As the command stays
// in the text, a later search finds it again.
QString TWCLASS_BorlexOpenDocumentText::Replacement(const QString& command, const QString& result, TReplaceMark mark,
                                                    const QString& message)
{
    // What is put into the XML is text, never markup.
    const QString escapedResult = result.toHtmlEscaped();
    if (mark == odtr_Plain)
        return escapedResult;
    const qsizetype first = command.indexOf(u'#');
    const qsizetype last = command.lastIndexOf(u'#');
    // Without two "#" there is nothing to put the span around, so the command goes back unchanged
    // and the result is not used.
    if (first < 0 || first == last)
        return command;
    const QString style = mark == odtr_Success ? SuccessStyle : ErrorStyle;
    // The command is already XML text and is not escaped a second time; only the message and the
    // result are.
    QString core = command.mid(first, last - first + 1);
    if (mark == odtr_Error && !message.isEmpty())
        core += u' ' + message.toHtmlEscaped();
    // The text after the last "#" has to be kept: for an image command it is the markup up to
    // "xlink:type", including the link to the picture.
    return command.left(first) + u"<text:span text:style-name=\""_s + style + u"\">"_s + core + u"</text:span>"_s +
           escapedResult + command.mid(last + 1);
}

// Replaces literally and without regard to case, first in the content and then in the styles.
void TWCLASS_BorlexOpenDocumentText::ReplaceCommand(const QString& command, const QString& result, bool all,
                                                    TReplaceMark mark, const QString& message)
{
    const QString replacement = Replacement(command, result, mark, message);
    for (QString* text : {&FDocument, &FStyles}) {
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text->indexOf(command, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            text->replace(at, command.size(), replacement);
            // The search goes on behind the inserted text. A replacement may contain the command
            // itself, and searching it again would never end.
            from = at + replacement.size();
            // Leaves the method, not just the loop: without all, one occurrence is replaced over
            // both texts, and the styles are reached only if the content has none.
            if (!all)
                return;
        }
    }
}

// Puts the collected results into both texts and empties the list. The keys are lower-case
// commands, and the pattern must be the one the commands were found with, or the matches would not
// fit the keys.
void TWCLASS_BorlexOpenDocumentText::ApplyReplacements(const QString& pattern, TPendingReplacements& pending)
{
    if (pending.isEmpty())
        return;
    // One pass over each text: the matches of the pattern are the commands found before.
    const QRegularExpression expression(pattern);
    for (QString* text : {&FDocument, &FStyles}) {
        QString result;
        result.reserve(text->size());
        qsizetype done = 0;
        for (auto match = expression.globalMatch(*text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            auto entry = pending.find(found.captured(0).toLower());
            // A command without an entry stays as it is, for example one not reached before the
            // user cancelled. Done also holds across both texts, so an entry without All is used
            // once in total.
            if (entry == pending.end() || (entry->Done && !entry->All))
                continue;
            // Because done does not move for a skipped match, that match is copied here along with
            // the text around it.
            result += QStringView(*text).mid(done, found.capturedStart(0) - done);
            result += entry->Text;
            done = found.capturedEnd(0);
            entry->Done = true;
        }
        if (done == 0)
            continue;
        result += QStringView(*text).mid(done);
        *text = std::move(result);
    }
    pending.clear();
}

// Puts the entered values in place of the parameter commands, as escaped text without marking. A
// parameter inside a #Borlex command becomes part of it only if this runs before that command is
// searched for: "ObjectID=NumParam?Id|" with the value 7 turns into "ObjectID=7".
void TWCLASS_BorlexOpenDocumentText::ProducePropertiesValues()
{
    for (qsizetype i = 0; i < FInputPropertiesValues->Count(); ++i) {
        const TWClass_InputPropertyValue* value = FInputPropertiesValues->Value(i);
        if (value && value->PropertyDefinitions())
            ReplaceCommand(value->PropertyDefinitions()->MacroName(), value->ResultValue(), true, odtr_Plain);
    }
}

// Looks at the raw input, where blanks alone count as empty. A template without parameters is
// always filled.
bool TWCLASS_BorlexOpenDocumentText::PropertiesValuesFilled() const
{
    for (qsizetype i = 0; i < FInputPropertiesValues->Count(); ++i) {
        const TWClass_InputPropertyValue* value = FInputPropertiesValues->Value(i);
        // A number without a value is no entry, even where its definition has a default.
        if (value && value->InputValue().trimmed().isEmpty())
            return false;
    }
    return true;
}

// Turns a command into the request text the renderer takes: sections in square brackets,
// "name=value" lines and CRLF line ends. The image type counts only for images, while the element
// names go along only for texts.
QString TWCLASS_BorlexOpenDocumentText::LayoutRequest(const QString& command, bool image, int32_t imageType,
                                                      const QString& databaseName,
                                                      const QString& databaseUserName) const
{
    const QStringList arguments = CommandArguments(command);
    QStringList lines{u"[Database]"_s, u"Name="_s + databaseName, u"Username="_s + databaseUserName, QString()};
    // Each pair is a section and the beginning of the argument names that belong in it. As only
    // the beginning is compared, "ObjectID=7" and "ObjectID2=8" both land under [Objects]. A
    // section without arguments is left out.
    const QString groups[][2] = {{u"Objects"_s, u"ObjectID"_s}, {u"QueryParams"_s, u"Query"_s},
                                 {u"QLConfigs"_s, u"QLConfig"_s}};
    for (const auto& group : groups) {
        QStringList matching;
        for (const QString& argument : arguments)
            if (argument.startsWith(group[1], Qt::CaseInsensitive))
                matching.append(argument);
        if (matching.isEmpty())
            continue;
        lines << u'[' + group[0] + u']';
        lines << matching << QString();
    }
    // The LAYOUT argument is taken relative to the template's folder: "LAYOUT=b.x" in a template
    // /t/a.odt becomes "LAYOUT=/t/b.x".
    QString folder = QFileInfo(FFileName).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    lines << u"[Params]"_s << u"EXECUTE=ProducePortalImage"_s << u"LAYOUT="_s + folder + ArgumentValue(arguments, u"LAYOUT"_s);
    if (image) {
        lines << QString() << u"[Image]"_s << u"ImageType="_s + QString::number(imageType);
    } else {
        // These lines follow the layout directly, with no blank line or new header, and so belong
        // to [Params].
        for (const QString& argument : arguments)
            if (argument.startsWith(u"ElementName"_s, Qt::CaseInsensitive))
                lines << argument;
    }
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// The flag is cleared here so that a cancelled run does not stop the next one. Cancelling during
// the images also skips the texts.
void TWCLASS_BorlexOpenDocumentText::ProduceLayouts(const QString& databaseName, const QString& databaseUserName,
                                                    bool replace)
{
    FCancelled = false;
    ProduceImages(databaseName, databaseUserName);
    if (!FCancelled)
        ProduceTexts(databaseName, databaseUserName, replace);
}

// Draws each picture over the file its link names, so the link in the XML stays valid and only the
// file's content changes. A failing command is logged and marked, and the loop goes on with the
// next one.
void TWCLASS_BorlexOpenDocumentText::ProduceImages(const QString& databaseName, const QString& databaseUserName)
{
    const QStringList commands = FindCommands(ImagePattern);
    ProgressAction_Start(TextLayouts, int32_t(commands.size()), true);
    // Ends the progress action on every way out of the method, exceptions included.
    struct TStop
    {
        ~TStop() { ProgressAction_Stop(); }
    } stop;
    static const QRegularExpression href(u"xlink:href=\"([^\"]*)\""_s);
    TPendingReplacements pending;
    for (const QString& command : commands) {
        try {
            const QStringList arguments = CommandArguments(command);
            ProgressAction_SetActionTxtInc(ArgumentValue(arguments, u"LAYOUT"_s));
            const QString picture = href.match(command).captured(1);
            const QString extension = u'.' + QFileInfo(picture).suffix().toUpper();
            // The picture's own extension decides the type, since the file keeps its name:
            // "Pictures/a.jpg" gives ".JPG" and 1. The starting value 31 serves .WMF and, with a
            // warning, any other extension.
            int32_t type = 31;
            if (extension == u".JPG"_s)
                type = 1;
            else if (extension == u".PNG"_s)
                type = 11;
            else if (extension == u".EMF"_s)
                type = 21;
            else if (extension != u".WMF"_s)
                FProtocols->AddEntry(odtmt_ImageFormat, odtmet_warning, picture,
                                     LocalizedStringFmt(TextImageFormat, {extension}));
            // The picture must be one of the package's own files.
            const QString target = QDir::cleanPath(FExtractFolder + u'/' + picture);
            // cleanPath has already resolved "..", so "Pictures/../../x.png" ends up outside the
            // prefix and is refused. The "/" at the end of the prefix keeps out a neighbouring
            // folder whose name merely begins the same.
            if (picture.isEmpty() || QDir::isAbsolutePath(picture) || !target.startsWith(FExtractFolder + u'/'))
                throw EBorlexError::CreateResFmt(TextPictureOutside, {picture});
            const QString request = LayoutRequest(command, true, type, databaseName, databaseUserName);
            Renderer().PrepareLayout(request);
            // Preparing the layout can take a while, so the question comes before the drawing. The
            // flag is set ahead of the throw because the handler below turns the exception into a
            // protocol entry, and only the flag ends the loop.
            if (UserAbortRequested()) {
                FCancelled = true;
                throw EBorlexError::CreateRes(TextCancelled);
            }
            TSafeFileWriter::WriteFile(target, Renderer().ProduceImage(request));
            // The last value is All: the command includes the link to one picture, so just its
            // first occurrence is replaced.
            pending.insert(command.toLower(), {Replacement(command, QString(), odtr_Success), false});
            FProtocols->AddEntry(odtmt_ProduceImage, odtmet_success, CommandArguments(command).join(u'&'),
                                 LocalizedString(TextExecuted));
        } catch (const std::exception& error) {
            FProtocols->AddEntry(odtmt_ProduceImage, odtmet_error, command, MessageOf(error));
            pending.insert(command.toLower(), {Replacement(command, QString(), odtr_Error, MessageOf(error)), false});
        }
        // Leaves the loop but not the method, so the results gathered up to the cancelling are
        // still written into the texts.
        if (FCancelled)
            break;
    }
    ApplyReplacements(ImagePattern, pending);
}

// Works as ProduceImages does, but puts the element's text into the document and at every
// occurrence of the command. With replace the command vanishes on success; on an error it stays,
// marked and with the message, whatever replace says.
void TWCLASS_BorlexOpenDocumentText::ProduceTexts(const QString& databaseName, const QString& databaseUserName,
                                                  bool replace)
{
    const QStringList commands = FindCommands(TextPattern);
    ProgressAction_Start(TextLayouts, int32_t(commands.size()), true);
    struct TStop
    {
        ~TStop() { ProgressAction_Stop(); }
    } stop;
    const QChar separator = Ext_ListSeparator();
    TPendingReplacements pending;
    for (const QString& command : commands) {
        try {
            const QStringList arguments = CommandArguments(command);
            ProgressAction_SetActionTxtInc(ArgumentValue(arguments, u"LAYOUT"_s));
            const QString request = LayoutRequest(command, false, 0, databaseName, databaseUserName);
            Renderer().PrepareLayout(request);
            if (UserAbortRequested()) {
                FCancelled = true;
                throw EBorlexError::CreateRes(TextCancelled);
            }
            QString text;
            // False means that the layout has no such text element. This is handled as an error of
            // this one command, without an exception.
            if (!Renderer().ProduceText(request, text)) {
                const QString message = LocalizedStringFmt(
                    TextElementMissing, {ArgumentValue(arguments, u"ElementName"_s), ArgumentValue(arguments, u"LAYOUT"_s)});
                FProtocols->AddEntry(odtmt_ProduceText, odtmet_error, command, message);
                pending.insert(command.toLower(), {Replacement(command, QString(), odtr_Error, message), true});
                continue;
            }
            // Only the part before the first list separator is used: with ";" as separator,
            // "12;13" gives "12" and ";13" gives an empty text.
            const qsizetype cut = text.indexOf(separator);
            if (cut >= 0)
                text = text.left(cut);
            pending.insert(command.toLower(), {Replacement(command, text, replace ? odtr_Plain : odtr_Success), true});
            FProtocols->AddEntry(odtmt_ProduceText, odtmet_success, command, LocalizedString(TextExecuted));
        } catch (const std::exception& error) {
            FProtocols->AddEntry(odtmt_ProduceText, odtmet_error, command, MessageOf(error));
            pending.insert(command.toLower(), {Replacement(command, QString(), odtr_Error, MessageOf(error)), true});
        }
        if (FCancelled)
            break;
    }
    ApplyReplacements(TextPattern, pending);
}

// Evaluates the macro within each command through MacroEvaluator. No layout is needed, so the
// renderer is not touched, and the loop does not ask for a user abort.
void TWCLASS_BorlexOpenDocumentText::ProduceMakros(bool replace)
{
    const QStringList commands = FindCommands(MacroPattern);
    ProgressAction_Start(TextMacro, int32_t(commands.size()), true);
    struct TStop
    {
        ~TStop() { ProgressAction_Stop(); }
    } stop;
    TPendingReplacements pending;
    for (const QString& command : commands) {
        const qsizetype first = command.indexOf(u'$');
        const qsizetype last = command.lastIndexOf(u'$');
        // The macro runs from the first "$" to the last one, both included:
        // "#Borlex:getmakro?$A.B$#" gives "$A.B$". With fewer than two "$" it is empty and is not
        // evaluated.
        const QString macro = first >= 0 && last > first ? command.mid(first, last - first + 1) : QString();
        ProgressAction_SetActionTxtInc(macro);
        const QString value = macro.isEmpty() ? macro : MacroEvaluator(macro);
        // Three cases count as unresolved: no macro, an error mark "%CERR" right after the first
        // character, and a value equal to the macro itself. An empty value is a success and puts
        // in nothing.
        if (macro.isEmpty() || value.indexOf(u"%CERR"_s) == 1 || value == macro) {
            const QString message = LocalizedStringFmt(TextMacroUnresolved, {macro});
            FProtocols->AddEntry(odtmt_ProduceMakro, odtmet_error, command, message);
            pending.insert(command.toLower(), {Replacement(command, QString(), odtr_Error, message), true});
            continue;
        }
        FProtocols->AddEntry(odtmt_ProduceMakro, odtmet_success, command, LocalizedString(TextExecuted));
        pending.insert(command.toLower(), {Replacement(command, value, replace ? odtr_Plain : odtr_Success), true});
    }
    ApplyReplacements(MacroPattern, pending);
}

// An empty name saves over the template that was opened. The texts are first written into the
// extracted folder, because the archive is built from the files there and so picks up the new
// pictures as well.
void TWCLASS_BorlexOpenDocumentText::SaveToFile(const QString& fileName)
{
    const QString target = fileName.isEmpty() ? FFileName : fileName;
    TSafeFileWriter::WriteFile(FExtractFolder + u"/content.xml"_s, FDocument.toUtf8());
    // A package that came without styles.xml does not get an empty one.
    if (!FStyles.isEmpty() || QFileInfo(FExtractFolder + u"/styles.xml"_s).isFile())
        TSafeFileWriter::WriteFile(FExtractFolder + u"/styles.xml"_s, FStyles.toUtf8());

    // "mimetype" first and stored: readers of the format look for it at the archive's start.
    QStringList files;
    // Hidden files belong to the package too, while symbolic links are left out. Only files are
    // listed, so empty folders do not reach the archive.
    QDirIterator walk(FExtractFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(QDir(FExtractFolder).relativeFilePath(walk.next()));
    // The walk has no fixed order; sorting gives the entries the same sequence on each save.
    files.sort();
    files.removeAll(u"mimetype"_s);
    if (QFileInfo(FExtractFolder + u"/mimetype"_s).isFile())
        files.prepend(u"mimetype"_s);

    // The archive is written beside the target and replaces it only once it is complete.
    const std::unique_ptr<TSafeFileWriter> file = TSafeFileWriter::ForPath(target, TextFileError);
    int errorCode = 0;
    zip_t* archive =
        LibZip().zip_open(QFile::encodeName(file->TemporaryName()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive)
        throw EBorlexError::CreateResFmt(TextFileError, {target});
    LibZipArchivePtr guard(archive);
    // libzip reads the buffers only in zip_close, so all of them must stay alive until then; a
    // buffer local to the loop would be gone too early.
    std::vector<QByteArray> contents;
    contents.reserve(size_t(files.size()));
    for (const QString& name : files) {
        contents.emplace_back();
        FileToByteArrayVariant(FExtractFolder + u'/' + name, contents.back());
        const QByteArray& bytes = contents.back();
        zip_source_t* source = LibZip().zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            source ? LibZip().zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // A source passes to the archive only when zip_file_add succeeds, so after a failure it is
        // freed here. The throw comes before Commit and leaves the target as it was.
        if (index < 0) {
            if (source)
                LibZip().zip_source_free(source);
            throw EBorlexError::CreateResFmt(TextFileError, {target});
        }
        LibZip().zip_set_file_compression(archive, zip_uint64_t(index),
                                          name == u"mimetype"_s ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (LibZip().zip_close(archive) != 0)
        throw EBorlexError::CreateResFmt(TextFileError, {target});
    // A successful zip_close has already freed the archive, so the guard must let go of it or it
    // would be released twice. After a failed close the guard still holds it.
    guard.release();
    file->Commit();
}

// Allows the same template to be filled again without unpacking it. The parameters and their
// entered values stay, so ProducePropertiesValues can run again at once.
void TWCLASS_BorlexOpenDocumentText::ResetDocument()
{
    FDocument = FDocumentSave;
    FStyles = FStylesSave;
    FProtocols->Clear();
}

// Can be called at any time and more than once, also with no document open; OpenDocument and the
// destructor rely on this.
void TWCLASS_BorlexOpenDocumentText::CloseDocument()
{
    // Only a folder that OpenDocument made itself is deleted. The path must be used before it is
    // cleared below.
    if (FIsTempFolder && !FExtractFolder.isEmpty())
        QDir(FExtractFolder).removeRecursively();
    FExtractFolder.clear();
    FIsTempFolder = false;
    FDocument.clear();
    FDocumentSave.clear();
    FStyles.clear();
    FStylesSave.clear();
    FFileName.clear();
    // The portal's renderer belongs to the template's folder.
    if (FPortalRenderer)
        FRenderer.reset();
    // Both objects are created in InitProperties, so they may still be null when the destructor
    // comes here.
    if (FProtocols)
        FProtocols->Clear();
    if (FInputPropertiesValues)
        FInputPropertiesValues->Clear();
}
