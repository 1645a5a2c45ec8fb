/*
 * Declares the form that edits RTF documents in tabs, together with the record it keeps for each
 * open one. FPages owns the records, and the public methods reach them by index, by database name
 * and document number, or as the active page. A caller normally gets an index from FindPage and
 * passes it to Page, SavePage, CanClosePage or RemovePage. The form answers its host through the
 * overridden ADC methods, and its tool bar buttons are plain pointers kept as fields and handed
 * out by accessors.
 */
#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QFontComboBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class TBorlexButton;
class TBorlexColorPopup;
// The type is only named here, which is enough for pointers and for the unique_ptr below; code
// that uses a document's members has to include its full declaration.
class TWClass_DocumentItem;

// One open RTF document of the editor: its page, its text and its own copy of the document.
struct TRTF_Page
{
    // Both widget pointers are null until a page has been set up, and unlike ADCObject they
    // express no ownership.
    QWidget* TabSheet = nullptr;
    QTextEdit* LMDRE = nullptr;
    QString DocName;
    // The linked file the text is written to; empty for a document kept in the database.
    QString LinkFileName;
    // A read-only document, or one of a database opened read-only: shown, never changed or saved.
    bool ReadOnly = false;
    std::unique_ptr<TWClass_DocumentItem> ADCObject;
    // Declared without a body because destroying ADCObject needs the complete
    // TWClass_DocumentItem, which this header only forward-declares.
    ~TRTF_Page();
};

// The editor of the archive's RTF documents: one page per document, formatted on its tool bar,
// saved into the database or the linked file, printed and closed.
class TMETH_RTFEditor : public TBorlexMethodForm
{
public:
    explicit TMETH_RTFEditor(QWidget* parent = nullptr);
    ~TMETH_RTFEditor() override;

    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 10654; }
    // Accepts without looking at the selected object, so opening the editor doesn't depend on it.
    bool AcceptWOMClass() override { return true; }
    void ExecuteModalOK(bool& treeFocus) override { treeFocus = false; }
    bool ADCLoadDocument(TW_Borlex* adcObject, int32_t extraData) override;
    bool ADCUsedInMethod(const QString& dataBaseName, int32_t adcId) override;
    bool ADCCanDatabaseClose(const QString& dataBaseName) override;
    void ADCProjectDelete(const QString& dataBaseName, const QString& projectId) override;
    bool CanDestroyMethod() override;
    void SetControlStatus() override;

    // The page of the document; -1.
    int FindPage(const QString& databaseName, int32_t documentID) const;
    // Valid indexes run from 0 to PageCount() - 1; with three pages that is 0, 1 and 2.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    // The result is borrowed from FPages, so it must not be deleted and must not be used after its
    // page is removed.
    TRTF_Page* Page(int index) const;
    TRTF_Page* ActivePage() const;
    bool SavePage(int index);
    bool CanClosePage(int index);
    void RemovePage(int index);
    void UpdateFormatButtons();

    QTabWidget* PageControl() const { return FRTFPageControl; }
    TBorlexButton* BTBold() const { return FBTBold; }
    TBorlexButton* BTItalic() const { return FBTItalic; }
    TBorlexButton* BTUnderline() const { return FBTUnderline; }
    TBorlexButton* BTAlignLeft() const { return FBTAlignLeft; }
    TBorlexButton* BTAlignCenter() const { return FBTAlignCenter; }
    TBorlexButton* BTAlignRight() const { return FBTAlignRight; }
    TBorlexButton* BTParaDot() const { return FBTParaDot; }
    TBorlexButton* BTParaNumb() const { return FBTParaNumb; }
    TBorlexButton* BTIndent() const { return FBTIndent; }
    TBorlexButton* BTUnIndent() const { return FBTUnIndent; }
    TBorlexButton* BTFontColor() const { return FBTFontColor; }
    TBorlexButton* BTBkColor() const { return FBTBkColor; }
    TBorlexButton* BTCharmap() const { return FBTCharmap; }
    TBorlexButton* BTSave() const { return FBTSave; }
    TBorlexButton* BTClose() const { return FBTClose; }
    TBorlexButton* BTPrint() const { return FBTPrint; }
    QFontComboBox* FontBox() const { return FFontBox; }
    QComboBox* FontSizeBox() const { return FFontSizeBox; }

private:
    TBorlexButton* ToolButton(const QString& name, uint16_t hint, int32_t glyph, bool checkable);
    void ToggleStyle(int bit);
    void SetAlignment(Qt::Alignment alignment);
    void ToggleList(bool numbers);
    void ChangeIndent(int step);
    void ChooseColor(int destination);
    void PrintPage();
    void StartCharacterMap();
    void BindFontBoxes();

    QTabWidget* FRTFPageControl = nullptr;
    // Holding each page by unique_ptr keeps its address stable when the vector grows, so a
    // TRTF_Page pointer survives the opening of further documents. Indexes are less durable:
    // erasing an element moves the later ones down by one.
    std::vector<std::unique_ptr<TRTF_Page>> FPages;
    TBorlexColorPopup* FColorPopup = nullptr;
    int FColorDest = 1;
    bool FInChangeParagraph = false;
    QString FCharacterMap;
    QFontComboBox* FFontBox = nullptr;
    QComboBox* FFontSizeBox = nullptr;
    TBorlexButton* FBTBold = nullptr;
    TBorlexButton* FBTItalic = nullptr;
    TBorlexButton* FBTUnderline = nullptr;
    // This button and the next are the only ones without a public accessor.
    TBorlexButton* FBTSubScript = nullptr;
    TBorlexButton* FBTSuperScript = nullptr;
    TBorlexButton* FBTFontColor = nullptr;
    TBorlexButton* FBTBkColor = nullptr;
    TBorlexButton* FBTCharmap = nullptr;
    TBorlexButton* FBTIndent = nullptr;
    TBorlexButton* FBTAlignLeft = nullptr;
    TBorlexButton* FBTAlignCenter = nullptr;
    TBorlexButton* FBTAlignRight = nullptr;
    TBorlexButton* FBTParaDot = nullptr;
    TBorlexButton* FBTParaNumb = nullptr;
    TBorlexButton* FBTUnIndent = nullptr;
    TBorlexButton* FBTSave = nullptr;
    TBorlexButton* FBTClose = nullptr;
    TBorlexButton* FBTPrint = nullptr;
    QLabel* FStatus = nullptr;
};
