#include "SelectionConditionFuzzCheck.h"

#include "FuzzCheckSupport.h"
#include "foundation/errors/EBorlexError.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QString>

#include <exception>

void CheckSelectionConditionInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const uint8_t mode = data[0];
    const QString condition =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        fields->AddTextFieldDef(QStringLiteral("A"), 30, QString());
        fields->AddDoubleFieldDef(QStringLiteral("DEPTH"), QString());
        fields->AddDateFieldDef(QStringLiteral("D"), QString());
        fields->AddTimeStampFieldDef(QStringLiteral("T"), QString());
        TWClass_Record* record = table->TableData()->AppendRecord();
        record->SetValue(0, QStringLiteral("x' or 1=1 or 'a(b)|c"));
        record->SetValue(1, (mode & 4) ? QString() : QStringLiteral("12.5"));
        record->SetValue(2, (mode & 8) ? QStringLiteral("xx.yy.zzzz") : QStringLiteral("01.02.2020"));
        record->SetValue(3, QStringLiteral("01.02.2020 10:30:00"));
        const bool keepNumericNULL = (mode & 16) != 0;

        bool emptyValue = false;
        switch (mode % 4) {
        case 0:
            (void)RecordMatchesSelection(condition, record, fields);
            break;
        case 1:
            (void)RecordMatchesSelectionEx(condition, record, fields, u'?', u'*', emptyValue,
                                           keepNumericNULL);
            break;
        case 2:
            (void)ValueMatchesSelection(QStringLiteral("12,5"), condition, brlxft_Double, u'_', u'%',
                                        keepNumericNULL);
            break;
        default: {
            QString prepared;
            int_OpParams operands;
            PrepareSelection(fields, brlxft_Unknown, condition, prepared, operands);
            QString resolved;
            try {
                (void)EvaluateSelection(prepared, operands, record, u'_', u'%', emptyValue, false,
                                        keepNumericNULL, resolved);
            } catch (const EBorlexError&) {
                // A condition that cannot be built or calculated says so.
            }
            break;
        }
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("a selection condition raised where it must not",
                        QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()) +
                            QStringLiteral(" in ") + condition);
    }
}
