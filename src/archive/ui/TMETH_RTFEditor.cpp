/*
 * Edits RTF documents as pages of a tab control. ADCLoadDocument turns a document into a QTextEdit
 * page with an item of its own, the format tools work on the active page, and SavePage writes the
 * text back to the database or the linked file. FPages and the tabs run in parallel: index i means
 * the same page in both, so both are changed together with the tab control's signals blocked.
 * Closing asks CanClosePage first and then calls RemovePage; ADCProjectDelete skips the question.
 * The text document's modified flag decides whether there is anything to ask.
 */
#include "archive/ui/TMETH_RTFEditor.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TSafeFileWriter.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexColorPopup.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMETH_RTFEditorDetail {

constexpr uint16_t RtfTextEditDocument = 3302;
constexpr uint16_t RtfTextBold = 3046;
constexpr uint16_t RtfTextItalic = 3047;
constexpr uint16_t RtfTextUnderline = 3048;
constexpr uint16_t RtfTextSubscript = 3699;
constexpr uint16_t RtfTextSuperscript = 5800;
constexpr uint16_t RtfTextFontColour = 5801;
constexpr uint16_t RtfTextBackground = 3161;
constexpr uint16_t RtfTextCharmap = 5812;
constexpr uint16_t RtfTextReduceIndent = 5807;
constexpr uint16_t RtfTextLeft = 5802;
constexpr uint16_t RtfTextCentered = 5803;
constexpr uint16_t RtfTextRight = 5804;
constexpr uint16_t RtfTextBullets = 5805;
constexpr uint16_t RtfTextNumbering = 5806;
constexpr uint16_t RtfTextEnlargeIndent = 5808;
constexpr uint16_t RtfTextSave = 2274;
constexpr uint16_t RtfTextClose = 3195;
constexpr uint16_t RtfTextPrint = 1704;
constexpr uint16_t RtfTextSaveChanges = 1685;
constexpr uint16_t RtfTextConfirmation = 1732;
// The main window's code that refreshes its list of open commands.
constexpr uint16_t RtfRefreshCommandsCode = 6;
// One step of indent, in the editor's units.
constexpr int RtfIndentStep = 10;

// A tool picture of its own: the letters drawn as the tool formats them.
QIcon LetterIcon(const QString& letters, int bit, const QColor& color = Qt::black)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content, so it is cleared before the letters are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(13);
    // The numbers are those of ToggleStyle: 1 bold, 2 italic, 4 underline. With 0 the letters stay
    // plain.
    font.setBold(bit == 1);
    font.setItalic(bit == 2);
    font.setUnderline(bit == 4);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

} // namespace TMETH_RTFEditorDetail

using namespace TMETH_RTFEditorDetail;

// The page does not delete its widgets. RemovePage deletes the tab sheet, and the editor goes with
// it as its child; sheets still open go with the tab control, their parent.
TRTF_Page::~TRTF_Page() = default;

TMETH_RTFEditor::TMETH_RTFEditor(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"RTFEditor"_s);
    resize(780, 560);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout();
    FFontBox = new QFontComboBox(this);
    FFontBox->setObjectName(u"LMDRichFontCB"_s);
    tools->addWidget(FFontBox);
    FFontSizeBox = new QComboBox(this);
    FFontSizeBox->setObjectName(u"LMDRichFontSizeCB"_s);
    FFontSizeBox->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        FFontSizeBox->addItem(QString::number(size));
    tools->addWidget(FFontSizeBox);
    const auto add = [&](TBorlexButton* button) {
        tools->addWidget(button);
        return button;
    };
    // Tools made with glyph -1 get no picture from ToolButton, so a drawn one is set right after.
    // The checkable ones show the format at the cursor, see UpdateFormatButtons.
    FBTBold = add(ToolButton(u"BTBold"_s, RtfTextBold, -1, true));
    FBTBold->setIcon(LetterIcon(u"B"_s, 1));
    FBTItalic = add(ToolButton(u"BTItalic"_s, RtfTextItalic, -1, true));
    FBTItalic->setIcon(LetterIcon(u"I"_s, 2));
    FBTUnderline = add(ToolButton(u"BTUnderline"_s, RtfTextUnderline, -1, true));
    FBTUnderline->setIcon(LetterIcon(u"U"_s, 4));
    FBTSubScript = add(ToolButton(u"BTSubScript"_s, RtfTextSubscript, -1, true));
    FBTSubScript->setIcon(LetterIcon(u"x\u2082"_s, 0));
    FBTSuperScript = add(ToolButton(u"BTSuperScript"_s, RtfTextSuperscript, -1, true));
    FBTSuperScript->setIcon(LetterIcon(u"x\u00b2"_s, 0));
    FBTFontColor = add(ToolButton(u"BTFontColor"_s, RtfTextFontColour, -1, false));
    FBTFontColor->setIcon(LetterIcon(u"A"_s, 0, QColor(200, 0, 0)));
    FBTBkColor = add(ToolButton(u"BTBkColor"_s, RtfTextBackground, -1, false));
    FBTBkColor->setIcon(LetterIcon(u"\u25a0"_s, 0, QColor(230, 200, 0)));
    FBTCharmap = add(ToolButton(u"BTCharmap"_s, RtfTextCharmap, -1, false));
    FBTCharmap->setIcon(LetterIcon(u"\u03a9"_s, 0));
    FBTIndent = add(ToolButton(u"BTIndent"_s, RtfTextReduceIndent, -1, false));
    FBTIndent->setIcon(LetterIcon(u"\u21e4"_s, 0));
    FBTAlignLeft = add(ToolButton(u"BTAlignLeft"_s, RtfTextLeft, GlyphI_AlignLeft, true));
    FBTAlignCenter = add(ToolButton(u"BTAlignCenter"_s, RtfTextCentered, GlyphI_AlignCenterHorizontal, true));
    FBTAlignRight = add(ToolButton(u"BTAlignRight"_s, RtfTextRight, GlyphI_AlignRight, true));
    FBTParaDot = add(ToolButton(u"BTParaDot"_s, RtfTextBullets, -1, true));
    FBTParaDot->setIcon(LetterIcon(u"\u2022"_s, 0));
    FBTParaNumb = add(ToolButton(u"BTParaNumb"_s, RtfTextNumbering, -1, true));
    FBTParaNumb->setIcon(LetterIcon(u"1."_s, 0));
    FBTUnIndent = add(ToolButton(u"BTUnIndent"_s, RtfTextEnlargeIndent, -1, false));
    FBTUnIndent->setIcon(LetterIcon(u"\u21e5"_s, 0));
    tools->addStretch();
    FBTSave = add(ToolButton(u"BTSave"_s, RtfTextSave, GlyphI_Save, false));
    FBTPrint = add(ToolButton(u"BTPrint"_s, RtfTextPrint, GlyphI_Printer, false));
    FBTClose = add(ToolButton(u"BTClose"_s, RtfTextClose, GlyphI_PropClose, false));
    layout->addLayout(tools);
    FRTFPageControl = new QTabWidget(this);
    FRTFPageControl->setObjectName(u"RTFPageControl"_s);
    FRTFPageControl->setTabsClosable(true);
    layout->addWidget(FRTFPageControl, 1);
    FStatus = new QLabel(this);
    FStatus->setObjectName(u"StatusBar"_s);
    FStatus->setAlignment(Qt::AlignCenter);
    FStatus->setFixedWidth(165);
    layout->addWidget(FStatus);
    FColorPopup = new TBorlexColorPopup(this);
    // One popup serves text and background colour; FColorDest, set by ChooseColor before the popup
    // opens, tells which one is meant. The format holds just that one property, so merging it
    // leaves font, size and style as they are.
    FColorPopup->OnColorChange = [this](TBorlexColorPopup*, uint32_t color) {
        TRTF_Page* page = ActivePage();
        if (!page)
            return;
        QTextCharFormat format;
        if (FColorDest == 1)
            format.setForeground(BorlexColorToQColor(color));
        else
            format.setBackground(BorlexColorToQColor(color));
        page->LMDRE->mergeCurrentCharFormat(format);
    };
    // The desktop's character map, where one is installed.
    for (const QString& program : {u"gucharmap"_s, u"kcharselect"_s})
        if (FCharacterMap.isEmpty())
            FCharacterMap = QStandardPaths::findExecutable(program);
    // Hidden rather than disabled: SetControlStatus enables and disables this button with the
    // other tools, but never changes its visibility.
    FBTCharmap->setVisible(!FCharacterMap.isEmpty());

    connect(FBTBold, &QPushButton::clicked, this, [this] { ToggleStyle(1); });
    connect(FBTItalic, &QPushButton::clicked, this, [this] { ToggleStyle(2); });
    connect(FBTUnderline, &QPushButton::clicked, this, [this] { ToggleStyle(4); });
    connect(FBTSubScript, &QPushButton::clicked, this, [this] { ToggleStyle(8); });
    connect(FBTSuperScript, &QPushButton::clicked, this, [this] { ToggleStyle(16); });
    connect(FBTAlignLeft, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignLeft); });
    connect(FBTAlignCenter, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignHCenter); });
    connect(FBTAlignRight, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignRight); });
    connect(FBTParaDot, &QPushButton::clicked, this, [this] { ToggleList(false); });
    connect(FBTParaNumb, &QPushButton::clicked, this, [this] { ToggleList(true); });
    // BTIndent reduces the indent and BTUnIndent enlarges it, in keeping with their hints and
    // pictures; the names suggest the opposite.
    connect(FBTIndent, &QPushButton::clicked, this, [this] { ChangeIndent(-1); });
    connect(FBTUnIndent, &QPushButton::clicked, this, [this] { ChangeIndent(1); });
    connect(FBTFontColor, &QPushButton::clicked, this, [this] { ChooseColor(1); });
    connect(FBTBkColor, &QPushButton::clicked, this, [this] { ChooseColor(2); });
    connect(FBTCharmap, &QPushButton::clicked, this, [this] { StartCharacterMap(); });
    connect(FBTSave, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] { SavePage(FRTFPageControl->currentIndex()); });
    });
    connect(FBTPrint, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { PrintPage(); }); });
    connect(FBTClose, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            const int index = FRTFPageControl->currentIndex();
            if (index >= 0 && CanClosePage(index))
                RemovePage(index);
            SetControlStatus();
        });
    });
    // The cross can belong to a tab that is not the current one, so the index of the signal is
    // used. CanClosePage brings that tab forward if it has to ask.
    connect(FRTFPageControl, &QTabWidget::tabCloseRequested, this, [this](int index) {
        ApplicationRunGuarded([&] {
            if (CanClosePage(index))
                RemovePage(index);
            SetControlStatus();
        });
    });
    // Runs when the user or a setCurrentIndex call changes the tab. ADCLoadDocument and RemovePage
    // block this signal and do the same refreshes themselves, once FPages and the tabs agree
    // again.
    connect(FRTFPageControl, &QTabWidget::currentChanged, this, [this] {
        BindFontBoxes();
        SetControlStatus();
        UpdateFormatButtons();
    });
    // Sets the family alone, so size and style of the text stay. BindFontBoxes blocks this signal,
    // as showing a font must not apply it.
    connect(FFontBox, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (TRTF_Page* page = ActivePage()) {
            QTextCharFormat format;
            format.setFontFamilies({font.family()});
            page->LMDRE->mergeCurrentCharFormat(format);
        }
    });
    // The box is editable, so its text can be anything: "12" sets 12 points, while "abc", "0" and
    // "-3" are dropped and leave the text unchanged.
    connect(FFontSizeBox, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const double size = text.toDouble(&ok);
        TRTF_Page* page = ActivePage();
        if (!page || !ok || size <= 0)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        page->LMDRE->mergeCurrentCharFormat(format);
    });
    CreateHintsAndTags();
    // No page is open yet, so this disables the tools, Save, Print and Close.
    SetControlStatus();
}

TMETH_RTFEditor::~TMETH_RTFEditor() = default;

// A glyph below 0 leaves the button without a picture for the caller to set. The button belongs to
// this window; the caller puts it into a layout.
TBorlexButton* TMETH_RTFEditor::ToolButton(const QString& name, uint16_t hint, int32_t glyph, bool checkable)
{
    auto* button = new TBorlexButton(this);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    if (glyph >= 0)
        button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    button->setCheckable(checkable);
    button->setFlat(true);
    return button;
}

void TMETH_RTFEditor::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(RtfTextEditDocument));
}

// The one checked way from a tab index to a page. QTabWidget reports -1 when it has no tab, and
// that gives null here, so callers test the pointer and not the index.
TRTF_Page* TMETH_RTFEditor::Page(int index) const
{
    return index >= 0 && index < PageCount() ? FPages[size_t(index)].get() : nullptr;
}

TRTF_Page* TMETH_RTFEditor::ActivePage() const
{
    return Page(FRTFPageControl->currentIndex());
}

// Database name and id together identify a document, as two databases can use the same id. The
// name is compared without regard to case; pages without an item are passed over. -1 means not
// open.
int TMETH_RTFEditor::FindPage(const QString& databaseName, int32_t documentID) const
{
    for (int i = 0; i < PageCount(); ++i) {
        const TWClass_DocumentItem* item = FPages[size_t(i)]->ADCObject.get();
        if (item && item->ADC_ID() == documentID &&
            item->ADCLink_DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Opens a document once: if it already has a page, that page comes to the front and its text is
// not loaded again. The result is false on each path, whether or not a page was opened, so it does
// not tell success.
bool TMETH_RTFEditor::ADCLoadDocument(TW_Borlex* adcObject, int32_t /*extraData*/)
{
    // Runs at every return, also the early ones. On the way out after a new page it comes after
    // the signal blocker below has ended, with page and tab both in place.
    const auto status = qScopeGuard([this] { SetControlStatus(); });
    auto* document = dynamic_cast<TWClass_DocumentItem*>(adcObject);
    if (!document)
        return false;
    const int present = FindPage(document->ADCLink_DatabaseName(), document->ADC_ID());
    if (present >= 0) {
        FRTFPageControl->setCurrentIndex(present);
        return false;
    }
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(document->ADCLink_DatabaseName());
    if (!database)
        return false;
    auto page = std::make_unique<TRTF_Page>();
    page->DocName = document->ADC_NAME();
    page->TabSheet = new QWidget(FRTFPageControl);
    auto* pageLayout = new QVBoxLayout(page->TabSheet);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    page->LMDRE = new QTextEdit(page->TabSheet);
    page->LMDRE->setObjectName(u"LMDRE"_s);
    page->LMDRE->setFrameShape(QFrame::NoFrame);
    page->LMDRE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->LMDRE->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->LMDRE->setContextMenuPolicy(Qt::NoContextMenu);
    pageLayout->addWidget(page->LMDRE);
    const QByteArray content = document->ADC_DATA ? document->ADC_DATA->Data() : QByteArray();
    // fromLatin1 maps each byte to the character of the same number, so the bytes of the RTF reach
    // the parser unchanged. A document without data is loaded as empty text.
    RTFTextToRichEdit(QString::fromLatin1(content), *page->LMDRE->document());
    page->LMDRE->moveCursor(QTextCursor::Start);
    // Loading counts as an edit. Without this reset CanClosePage would ask about an untouched
    // page, and without the next line undo could take back the loaded text.
    page->LMDRE->document()->setModified(false);
    page->LMDRE->document()->clearUndoRedoStacks();
    page->LMDRE->setDocumentTitle(page->DocName);
    // Either one is enough: a document that may be written still opens read-only when its database
    // does. SavePage and SetControlStatus go by this flag.
    page->ReadOnly = document->IsReadOnly() || database->OpensReadOnly();
    page->LMDRE->setReadOnly(page->ReadOnly);
    // Connected after the text is loaded, so loading does not refresh the buttons. ToggleList sets
    // FInChangeParagraph to hold the refresh back while it changes the paragraph.
    connect(page->LMDRE, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!FInChangeParagraph)
            UpdateFormatButtons();
    });
    // The page works with an item of its own, filled from the one handed in; FindPage and SavePage
    // read it later.
    page->ADCObject = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    page->ADCObject->AssignClass(document);
    // Set for linked documents alone; SavePage takes the file name from here when the item is not
    // stored in the database.
    if (!document->StoredInDB())
        page->LinkFileName = database->DOCUMENTS_GetDocumentFileName(document->GetStoredFileName());
    // Taken before the move, after which page is null.
    QTextEdit* editor = page->LMDRE;
    QWidget* tab = page->TabSheet;
    const QString name = page->DocName;
    FPages.push_back(std::move(page));
    // Adding the first tab or changing the current one would emit currentChanged. With the signal
    // blocked, the font boxes and format buttons are refreshed once below, when the new tab is
    // current.
    const QSignalBlocker block(FRTFPageControl);
    const int index = FRTFPageControl->addTab(
        tab, BorlexListIcon(TBorlexPictureList::Glyphs, document->StoredInDB() ? GlyphI_Save : GlyphI_FileOpen), name);
    FRTFPageControl->setCurrentIndex(index);
    BindFontBoxes();
    UpdateFormatButtons();
    editor->setFocus();
    return false;
}

// Shows font and size at the cursor of the active page. Called when the page changes, not on each
// move of the cursor; without a page the boxes keep their last values.
void TMETH_RTFEditor::BindFontBoxes()
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    // setCurrentFont emits currentFontChanged, whose handler merges the family into the text.
    // Without the blocker merely switching tabs could change the selected text and mark the page
    // as modified.
    const QSignalBlocker blockFont(FFontBox);
    const QSignalBlocker blockSize(FFontSizeBox);
    const QTextCharFormat format = page->LMDRE->currentCharFormat();
    FFontBox->setCurrentFont(format.font());
    FFontSizeBox->setEditText(QString::number(format.font().pointSizeF()));
}

// True means that nothing stands in the way of closing: the text is stored, or there is nothing to
// store because the page is missing, has no item or is read-only. False means that the text was
// not stored; the modified flag then stays set, so CanClosePage asks again.
bool TMETH_RTFEditor::SavePage(int index)
{
    TRTF_Page* page = Page(index);
    if (!page || !page->ADCObject || page->ReadOnly)
        return true;
    TWClass_DocumentItem& item = *page->ADCObject;
    // toLatin1 can carry characters up to U+00FF, so the save relies on RichEditToRTFText writing
    // others as RTF escapes.
    const QByteArray rtf = RichEditToRTFText(*page->LMDRE->document()).toLatin1();
    if (item.StoredInDB()) {
        // Looked up by name at each save, not kept from loading, so a database that is no longer
        // in the list is noticed here.
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(item.ADCLink_DatabaseName());
        if (!database) {
            // Nothing stored is never reported as saved: the page stays modified.
            MessageBoxTextAt(LocalizedStringFmt(11403, {item.ADCLink_DatabaseName()}), LocalizedString(RtfTextSave),
                             mtError, -1, -1);
            return false;
        }
        if (!database->DOCUMENTS_UpdateDocumentData(item, rtf, Ext_NowDateTime()))
            return false;
        ObjDataChanged();
    } else {
        // The linked file is replaced only once the whole text is written; a failure keeps it.
        try {
            TSafeFileWriter::WriteFile(page->LinkFileName, rtf, 11404);
        } catch (const std::exception& error) {
            MessageBoxTextAt(QString::fromUtf8(error.what()), LocalizedString(RtfTextSave), mtError, -1, -1);
            return false;
        }
    }
    // Reached after a successful write alone. The undo steps go as well, so undo does not lead
    // back behind the saved text.
    page->LMDRE->document()->setModified(false);
    page->LMDRE->document()->clearUndoRedoStacks();
    return true;
}

// Decides whether a page may go, without removing it. An unmodified page passes without a
// question. Yes passes if SavePage succeeds, No passes and gives up the changes, and Cancel or any
// other answer keeps the page.
bool TMETH_RTFEditor::CanClosePage(int index)
{
    TRTF_Page* page = Page(index);
    if (!page || !page->LMDRE->document()->isModified())
        return true;
    // Window and tab come to the front first, so the user sees which document the question is
    // about.
    raise();
    FRTFPageControl->setCurrentIndex(index);
    switch (MessageDialogText(LocalizedString(RtfTextSaveChanges), LocalizedString(RtfTextConfirmation),
                              {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation)) {
    case mrYes:
        return SavePage(index);
    case mrNo:
        return true;
    default:
        return false;
    }
}

// Removes a page without asking; a caller that wants to keep changes calls CanClosePage before.
// SetControlStatus is left to the callers, which may remove several pages in a row.
void TMETH_RTFEditor::RemovePage(int index)
{
    TRTF_Page* page = Page(index);
    if (!page)
        return;
    // removeTab would emit currentChanged while FPages still holds the page. After removing tab 0
    // of 3 the new current index is 0 again, and the handler would take FPages[0], the page just
    // being removed.
    const QSignalBlocker block(FRTFPageControl);
    FRTFPageControl->removeTab(index);
    // removeTab takes the sheet out of the control but does not delete it. The pointer is read
    // from the page, so this comes before the erase.
    delete page->TabSheet;
    FPages.erase(FPages.begin() + index);
    BindFontBoxes();
    UpdateFormatButtons();
}

bool TMETH_RTFEditor::ADCUsedInMethod(const QString& dataBaseName, int32_t adcId)
{
    return FindPage(dataBaseName, adcId) >= 0;
}

// Closes the pages of one database and leaves the others. If the user cancels or a save fails, the
// result is false, but pages already closed by then stay closed.
bool TMETH_RTFEditor::ADCCanDatabaseClose(const QString& dataBaseName)
{
    bool result = true;
    for (int i = 0; i < PageCount();) {
        const TWClass_DocumentItem* item = Page(i)->ADCObject.get();
        if (!item || item->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        FRTFPageControl->setCurrentIndex(i);
        if (!CanClosePage(i)) {
            result = false;
            break;
        }
        // i is not advanced, as the next page moves into this place. With pages of databases A, B,
        // A and A closing, index 0 is removed, B at 0 is passed over, and the second A is found at
        // 1.
        RemovePage(i);
    }
    SetControlStatus();
    // Sent on refusal too, since some pages may be gone by then.
    PostBorlexMessage({RtfRefreshCommandsCode, 0, {}});
    return result;
}

// Drops the pages of a deleted project without a question, unsaved changes included. The database
// name is compared without regard to case, the project id exactly.
void TMETH_RTFEditor::ADCProjectDelete(const QString& dataBaseName, const QString& projectId)
{
    // From the back, so that a removal does not shift the pages still to be visited.
    for (int i = PageCount() - 1; i >= 0; --i) {
        const TWClass_DocumentItem* item = Page(i)->ADCObject.get();
        if (item && item->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) == 0 &&
            item->ADCLink_PRJID() == projectId)
            RemovePage(i);
    }
    SetControlStatus();
    PostBorlexMessage({RtfRefreshCommandsCode, 0, {}});
}

bool TMETH_RTFEditor::CanDestroyMethod()
{
    // A save that fails keeps the window open with its pages.
    bool allowed = false;
    // The return inside leaves just the lambda, with allowed still false. Pages are closed one by
    // one from the last: with three pages and Cancel at the second, the third is gone and two
    // remain open.
    ApplicationRunGuarded([&] {
        for (int i = PageCount() - 1; i >= 0; --i) {
            FRTFPageControl->setCurrentIndex(i);
            if (!CanClosePage(i)) {
                BindFontBoxes();
                SetControlStatus();
                return;
            }
            RemovePage(i);
        }
        allowed = true;
    });
    return allowed;
}

// Brings the tools in line with the number of pages and the active page's ReadOnly flag. Call it
// after pages were added or removed, when FPages and the tabs agree.
void TMETH_RTFEditor::SetControlStatus()
{
    const bool open = PageCount() > 0;
    // A read-only page is shown and printed; its text is neither formatted nor saved.
    const bool editable = open && ActivePage() && !ActivePage()->ReadOnly;
    FBTSave->setEnabled(editable);
    for (QWidget* tool : std::initializer_list<QWidget*>{
             FFontBox, FFontSizeBox, FBTBold, FBTItalic, FBTUnderline, FBTSubScript, FBTSuperScript, FBTFontColor,
             FBTBkColor, FBTCharmap, FBTIndent, FBTAlignLeft, FBTAlignCenter, FBTAlignRight, FBTParaDot, FBTParaNumb,
             FBTUnIndent})
        tool->setEnabled(editable);
    FBTPrint->setEnabled(open);
    FBTClose->setEnabled(open);
    FStatus->setText(open ? ActivePage() ? ActivePage()->DocName : QString() : QString());
}

// Sets the buttons from the format at the cursor. setChecked does not emit clicked, the signal the
// tools are connected to, so the refresh changes no text.
void TMETH_RTFEditor::UpdateFormatButtons()
{
    TRTF_Page* page = ActivePage();
    if (!page) {
        for (TBorlexButton* button : {FBTBold, FBTItalic, FBTUnderline, FBTSubScript, FBTSuperScript, FBTAlignLeft,
                                      FBTAlignCenter, FBTAlignRight, FBTParaDot, FBTParaNumb})
            button->setChecked(false);
        return;
    }
    const QTextCursor cursor = page->LMDRE->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    // Weights above bold count as bold too; ToggleStyle uses the same limit, so button and action
    // agree.
    FBTBold->setChecked(format.fontWeight() >= QFont::Bold);
    FBTItalic->setChecked(format.fontItalic());
    FBTUnderline->setChecked(format.fontUnderline());
    FBTSubScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    FBTSuperScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    // Left is the state when neither centre nor right is set, so justified text shows as left as
    // well.
    FBTAlignLeft->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
    FBTAlignCenter->setChecked(alignment & Qt::AlignHCenter);
    FBTAlignRight->setChecked(alignment & Qt::AlignRight);
    const QTextList* list = cursor.currentList();
    FBTParaDot->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    FBTParaNumb->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
}

// Flips one property, judged by the current format, and merges just that into the selection or
// into the text typed next. bit is 1, 2, 4 or 8 for bold, italic, underline and subscript; any
// other value, 16 from the constructor, means superscript.
void TMETH_RTFEditor::ToggleStyle(int bit)
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    const QTextCharFormat current = page->LMDRE->currentCharFormat();
    QTextCharFormat format;
    switch (bit) {
    case 1:
        format.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
        break;
    case 2:
        format.setFontItalic(!current.fontItalic());
        break;
    case 4:
        format.setFontUnderline(!current.fontUnderline());
        break;
    case 8:
        // Subscript and superscript share the vertical alignment, so switching one on replaces the
        // other.
        format.setVerticalAlignment(current.verticalAlignment() == QTextCharFormat::AlignSubScript
                                        ? QTextCharFormat::AlignNormal
                                        : QTextCharFormat::AlignSubScript);
        break;
    default:
        format.setVerticalAlignment(current.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                        ? QTextCharFormat::AlignNormal
                                        : QTextCharFormat::AlignSuperScript);
        break;
    }
    page->LMDRE->mergeCurrentCharFormat(format);
    // Changing the format does not move the cursor, so the refresh tied to cursor moves cannot be
    // relied on here.
    UpdateFormatButtons();
}

void TMETH_RTFEditor::SetAlignment(Qt::Alignment alignment)
{
    if (TRTF_Page* page = ActivePage())
        page->LMDRE->setAlignment(alignment);
    // A click flips a checkable button by itself. Clicking Left in a left-aligned paragraph would
    // leave it unchecked without this; with no page open it clears the button.
    UpdateFormatButtons();
}

void TMETH_RTFEditor::ToggleList(bool numbers)
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    // Holds back the refresh from cursorPositionChanged until the change is complete. It must be
    // cleared again on every way out, or the buttons would no longer follow the cursor.
    FInChangeParagraph = true;
    QTextCursor cursor = page->LMDRE->textCursor();
    const QTextListFormat::Style style = numbers ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
    if (QTextList* list = cursor.currentList(); list && list->format().style() == style) {
        QTextBlockFormat block = cursor.blockFormat();
        list->remove(cursor.block());
        block.setIndent(0);
        cursor.setBlockFormat(block);
    } else {
        // Reached without a list and also in a list of the other style, which is then replaced:
        // bullets become numbers without being switched off first.
        QTextListFormat format;
        format.setStyle(style);
        cursor.createList(format);
    }
    FInChangeParagraph = false;
    UpdateFormatButtons();
}

void TMETH_RTFEditor::ChangeIndent(int step)
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    QTextCursor cursor = page->LMDRE->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // The whole indent, first line and left together, changes by one step; never below 0.
    const double total = format.leftMargin() + format.textIndent();
    // With a left margin of 20 and a first line at -10 the total is 10; one step up gives a margin
    // of 20 with the first line level. From a total of 5, one step down gives -5, which is held at
    // 0.
    const double left = std::max(0.0, total + step * RtfIndentStep);
    format.setLeftMargin(left);
    format.setTextIndent(0);
    cursor.setBlockFormat(format);
}

// destination is 1 for the text colour and 2 for the background. It is stored before the popup
// opens, because the colour arrives later through OnColorChange, which reads it there.
void TMETH_RTFEditor::ChooseColor(int destination)
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    FColorDest = destination;
    const QTextCharFormat format = page->LMDRE->currentCharFormat();
    const QColor current = destination == 1 ? format.foreground().color() : format.background().color();
    FColorPopup->SetColor(QColorToBorlexColor(current));
    TBorlexButton* button = destination == 1 ? FBTFontColor : FBTBkColor;
    FColorPopup->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TMETH_RTFEditor::StartCharacterMap()
{
    // Started detached, so the character map runs on its own and stays open when the editor
    // closes.
    if (!FCharacterMap.isEmpty())
        QProcess::startDetached(FCharacterMap, {});
}

void TMETH_RTFEditor::PrintPage()
{
    TRTF_Page* page = ActivePage();
    if (!page)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // About 25 mm left and top, 20 mm right and bottom.
    printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    // Margins and name are set after the dialog, so what the user chooses there does not replace
    // them.
    printer.setDocName(FRTFPageControl->tabText(FRTFPageControl->currentIndex()));
    page->LMDRE->document()->print(&printer);
}
