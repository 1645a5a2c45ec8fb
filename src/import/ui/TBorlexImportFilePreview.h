#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TBorlexImportHelper;
class TWClass_Table;

// The data-source page of the import windows: the file (typed, then Return, or chosen with "Open
// file"), its table or separator, whether the first line names the columns, optionally the format
// of its dates, and its rows, of which the selected ones are deleted with the Delete key. The file
// itself is never changed. The window says what opening, choosing and deleting do; the preview
// shows what its helper holds.
class TBorlexImportFilePreview : public QWidget
{
public:
    struct TActions
    {
        std::function<void(const QString& fileName)> OpenFile;
        std::function<void(const QString& table)> SelectTable;
        std::function<void(bool firstLineHeader)> SetFirstLineHeader;
        std::function<void(const QString& dateFormat)> SetDateFormat;
        // Rows were deleted from the helper's table.
        std::function<void()> RowsDeleted;
        // "Format options...": the layout of the rows; without it the button is not shown.
        std::function<void()> FormatOptions;
        // Shown again after any of them (also after an error).
        std::function<void()> Changed;
    };

    // The registry key names the folder the file dialog starts in.
    TBorlexImportFilePreview(QWidget* parent, const QString& registryKey, bool withDateFormat);

    void Bind(const TBorlexImportHelper* helper, TActions actions);
    // Tables, header switch and rows as the helper holds them.
    void Refill();
    void SetDateFormat(const QString& dateFormat);
    // The file dialog; the chosen file is opened.
    void ChooseFile();
    void OpenFile(const QString& fileName);
    QTableWidget* Grid() const { return FGrid; }

    // The records of the table into the grid, the columns given captioned by their fields; each
    // cell read-only, with its record's position as its data.
    static void FillGrid(QTableWidget& grid, const TWClass_Table* table, const std::vector<int>& rows,
                         const std::vector<qsizetype>& columns);
    static std::vector<int> AllRows(const TWClass_Table* table);
    static std::vector<qsizetype> AllColumns(const TWClass_Table* table);
    // A drag over one link list: taken (true) only when it comes from the other list; the event
    // is answered either way.
    static void AnswerLinkDrag(QEvent* event, const QObject* otherList);
    // "Generating the preview..." over the grid while the preview is built, then done, also after
    // an error.
    static void BuildPreview(QWidget& grid, const std::function<void()>& build, const std::function<void()>& done);
    // A page button of an import window: text and hint, its picture, one of the row checked.
    static QToolButton* AddPageButton(QWidget* parent, QBoxLayout& row, const QString& name, uint16_t text,
                                      int32_t glyph);

private:
    void DeleteSelectedRows();
    // The action run, and the preview shown again whatever it did.
    void Run(const std::function<void()>& action);

    QString FRegistryKey;
    const TBorlexImportHelper* FHelper = nullptr;
    TActions FActions;
    bool FInSetup = false;
    QLineEdit* FEDFile = nullptr;
    QComboBox* FCBSourceTable = nullptr;
    QCheckBox* FCBHeader = nullptr;
    QLineEdit* FEDDateFormat = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FBTFormatOptions = nullptr;
};
