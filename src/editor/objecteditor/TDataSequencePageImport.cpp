// The imports of the data-sequence page: sequences from text files through the import dialog and
// its filters, PCPT files of cone penetration tests, and the removal of a whole list before a PCPT
// file is read again.
#include "editor/objecteditor/TDataSequencePageController.h"

#include "editor/objecteditor/IDataSequenceImport.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"

#include <QFile>

#include <numeric>

using namespace Qt::StringLiterals;

namespace TDataSequencePageImportDetail {

constexpr uint16_t TextImportSequence = 2078;
constexpr uint16_t TextAsciiFileFilter = 2206;
constexpr uint16_t TextCannotOpenFile = 1686;

// The import dialog starts with the first of these, the second adds the question for a base line,
// and ImportPcptFile picks one of the last two from the file's content.
const QString UserFormatFilter = u"SONDUSER"_s;
const QString RostFilter = u"ROSTSOND"_s;
const QString UniplotFilter = u"DUNIPLOT"_s;
const QString PcptColumnFilter = u"BORLEX02"_s;
// The starting base line of a ROST import.
constexpr double RostBaseLineDefault = 0.5;

// A PCPT file with a parameter description is a UNIPLOT file; the others are column files.
bool HasTableDescription(const QString& fileName)
{
    // The whole file is read at once, as the key word may stand anywhere in it. A file that cannot
    // be opened raises the error before the import has begun.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(TextCannotOpenFile, {TWVariant(fileName)});
    // The key word is plain ASCII, so any 8-bit reading finds it.
    return QString::fromLatin1(file.readAll()).contains(u"TABLE DESCRIPTION"_s, Qt::CaseInsensitive);
}

} // namespace TDataSequencePageImportDetail

using namespace TDataSequencePageImportDetail;

// Both strings stay empty unless exactly one line is selected: with none or several there is no
// current sequence. They are filled before CheckBeforeCommand runs, and its answer decides whether
// the caller goes on.
bool TDataSequencePageController::SequenceForImport(QString& descriptor, QString& name)
{
    descriptor.clear();
    name.clear();
    if (FSelection.size() == 1) {
        descriptor = FItems[size_t(FSelection.front())].Desc;
        name = FItems[size_t(FSelection.front())].Name;
    }
    return FEditor.CheckBeforeCommand();
}

void TDataSequencePageController::ImportSequenceCommand()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !FEditor.InEditMode())
        return;
    // In the PCPT and design profile lists this command empties the list instead of importing, so
    // the steps below serve the remaining kinds.
    const int32_t kind = SequenceListKind();
    if (kind == sndlt_pcpt || kind == sndlt_dp) {
        RemoveAllSequences();
        return;
    }
    QString current;
    QString name;
    if (!SequenceForImport(current, name))
        return;
    IDataSequenceImport& import = IDataSequenceImport::Current();
    QString descriptor = UserFormatFilter;
    if (!import.ExecuteImportSondDialog(descriptor, name) || !import.HasFilter(descriptor))
        return;
    TDataSequenceImportRequest request;
    request.FilterDescriptor = descriptor;
    // The descriptor in current was read before the dialog, so the import and the selection after
    // it address the same sequence.
    const bool intoCurrent = import.ImportsIntoCurrent(descriptor);
    if (intoCurrent)
        request.ImportCurrentDesc = current;
    if (descriptor.compare(RostFilter, Qt::CaseInsensitive) == 0) {
        double baseLine = RostBaseLineDefault;
        // Declining the base line ends the command before the import has started.
        if (!import.ExecuteRostBaseLineDialog(baseLine, FEditor.UI().WindowCenter()))
            return;
        request.RostBaseLine = baseLine;
    }
    ImportSequences(request);
    if (intoCurrent)
        SelectSequence(current, true);
}

void TDataSequencePageController::ImportPcptFile()
{
    if (!FEditor.BorlexObject() || !FEditor.InEditMode())
        return;
    QString current;
    QString name;
    if (!SequenceForImport(current, name))
        return;
    QString fileName;
    if (!FEditor.UI().SelectPcptImportFile(LocalizedString(TextAsciiFileFilter), fileName))
        return;
    TDataSequenceImportRequest request;
    request.FilterDescriptor = HasTableDescription(fileName) ? UniplotFilter : PcptColumnFilter;
    request.FileName = fileName;
    ImportSequences(request);
}

// The request is taken by value because the name prefix is added to it here. General data
// sequences get the same prefix that PrepareSequenceTable puts before their names; other kinds get
// an empty one.
void TDataSequencePageController::ImportSequences(TDataSequenceImportRequest request)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    request.SeriesNamePrefix =
        SequenceListKind() == sndlt_gds ? QString::fromUtf16(GeneralDataPrefix) : QString();
    ChangeSequences([&] {
        TProgressActionScope progress(TextImportSequence, 1, false);
        IDataSequenceImport::Current().Import(*object, request);
    });
}

bool TDataSequencePageController::RemoveAllSequences()
{
    if (!FEditor.BorlexObject() || !FEditor.InEditMode())
        return false;
    // The list is emptied by selecting its lines and running the ordinary delete: three items give
    // the selection 0, 1, 2.
    std::vector<int32_t> all(FItems.size());
    std::iota(all.begin(), all.end(), 0);
    FillSequenceSelection(all);
    if (DeleteSelectedSequences())
        return true;
    if (!FItems.empty()) {
        FillSequenceSelection({});
        if (FEditor.InEditMode())
            PostSequence(false);
        FillSequenceSelection({0});
        RefreshSequencePage(false);
    }
    return false;
}
