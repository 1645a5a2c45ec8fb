#include "ImportSourceFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "import/sources/TBorlexImportHelper.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace ImportSourceFuzzCheckDetail {

void CheckAs(const uint8_t* data, size_t size, const QString& extension)
{
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(u"input."_s + extension);
    {
        QFile file(fileName);
        const QByteArray bytes = FuzzInputBytes(data, size);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("import source", u"cannot write "_s + fileName);
    }
    try {
        for (const bool header : {true, false}) {
            TBorlexImportHelper helper;
            helper.SetFirstLineHeader(header);
            try {
                helper.SetSelectedFile(fileName);
            } catch (const EBorlexError&) {
                continue;
            }
            for (const QString& table : helper.TableNames()) {
                try {
                    helper.SetSelectedTable(table);
                } catch (const EBorlexError&) {
                    continue;
                }
                const TWClass_Table* rows = helper.ImportData();
                if (rows && rows->RecordCount() > 0 && rows->TableStructure()->FieldDefs()->Count() == 0)
                    FuzzCheckFailed("import source", u"rows without fields in "_s + table);
            }
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("import source", QString::fromLocal8Bit(e.what()));
    }
}

} // namespace ImportSourceFuzzCheckDetail

void CheckImportXlsxInput(const uint8_t* data, size_t size)
{
    ImportSourceFuzzCheckDetail::CheckAs(data, size, u"xlsx"_s);
}

void CheckImportXlsInput(const uint8_t* data, size_t size)
{
    ImportSourceFuzzCheckDetail::CheckAs(data, size, u"xls"_s);
}

void CheckImportTextInput(const uint8_t* data, size_t size)
{
    ImportSourceFuzzCheckDetail::CheckAs(data, size, u"csv"_s);
}

void CheckImportSourceInput(const uint8_t* data, size_t size)
{
    const QString suffix = QFileInfo(FuzzCorpusFile()).suffix().toLower();
    ImportSourceFuzzCheckDetail::CheckAs(data, size, suffix.isEmpty() ? u"csv"_s : suffix);
}
