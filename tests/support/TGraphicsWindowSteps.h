#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QTreeWidgetItem;
class TDlg_TWProp;
class QWidget;
class TBorlexWindowDriver;
class TGRF_MAIN;
class TW3PropertyFrame;
class TW_Borlex;
class TWClass_Graphic;
class TWClass_MObjectFrame;
class TWClass_GraphicElementar;
class TWGPaintForm;
class TWGPropertyPanel;
class TWFRM_QVLayout;

// Steps a user takes in the graphics window, on top of a started TBorlexWindowDriver. Every step
// goes through the window's widgets: the main window's tool button opens it, its menus are opened
// by a click on their buttons and their items clicked, file names are typed into the file dialog,
// elements are clicked on the drawing surface where they are drawn, and the property panel's page
// tree and controls take mouse clicks and keys. A step that cannot be taken (a missing or disabled
// item, no window) fails the test.
//
//   TBorlexWindowDriver driver;
//   driver.Start();
//   TGraphicsWindowSteps steps(driver);
//   steps.Open();                                        // the "Graphics" tool button
//   steps.OpenFile(file);                                // File > Open..., the name typed
//   steps.ShowProperties(*column);                       // double click: the panel shows it
//   steps.PickPage(u"Text"_s);                           // a click on the tree node
//   driver.Click(qobject_cast<QAbstractButton*>(steps.Control(u"CBDepth"_s)));
//   steps.TypeAndLeave(steps.Control(u"EdDecimals"_s), u"3"_s);   // keys, then Tab
//   steps.Undo();                                        // Edit > Undo
//   steps.SaveAs(copy);                                  // File > Save As..., the name typed
//   steps.CloseWindow();                                 // File > Close
class TGraphicsWindowSteps
{
public:
    explicit TGraphicsWindowSteps(TBorlexWindowDriver& driver) : FDriver(driver) {}

    // ---- The window
    // The graphics window that is open now; none.
    static TGRF_MAIN* FindWindow();
    // A click on the main window's tool button ("TB_Graph" the full graphic, "TB_QV" the quick
    // view); returns the window (raises when none opened, so the test ends there).
    TGRF_MAIN& Open(const QString& button = QStringLiteral("TB_Graph"));
    // The main window's "Databases" node selected, the quick view opened by its tool button and
    // the layout of that name picked in the panel's tree; returns the window (raises when the quick
    // view or the layout is missing).
    TGRF_MAIN& OpenQuickViewLayout(const QString& layoutName);
    // The open window (raises without one).
    TGRF_MAIN& Window() const;
    // File > Close (the window's own close item); true when the window is gone afterwards. The
    // save questions it may ask are windows for the driver's handlers.
    bool CloseWindow();

    // ---- Menus
    // A click on the button of the window's menu bar that leads to the command, a click on each
    // sub-menu's entry on the way (File > Export), then on the command's item. A hidden or disabled
    // item fails the test and closes the menus.
    void ChooseMenuCommand(int32_t command);
    // File > Open...: the name typed into the file dialog; the page that shows the file.
    void OpenFile(const QString& fileName);
    // The layout the first start installed in the layout folder ("BOREHOLE_LOG_CURVE.WLO"), opened
    // so, with Preferences > All layers on, so that the elements of every layer take clicks.
    void OpenInstalledLayout(const QString& name);
    // File > Save.
    void Save();
    // File > Save As...: the name typed into the file dialog; with overwrite the question whether
    // an existing file is replaced is answered Yes.
    void SaveAs(const QString& fileName, bool overwrite = false);
    // Edit > Undo.
    void Undo();

    // ---- The drawing surface of the active page
    TWGPaintForm& Surface() const;
    // The document of the active page.
    TWClass_Graphic& Graphic() const;
    // The widget pixel (of the surface's viewport) of the page point, through the surface's own
    // mapping of page units onto the view.
    QPoint PixelOf(int32_t pageX, int32_t pageY) const;
    // The middle of the page rectangle in widget pixels.
    QPoint PixelOf(const TWRect& pageRect) const;
    // A click of the left button at the middle of the page rectangle. Only elements of the active
    // drawing layer take it unless Preferences > All layers is on
    // (ChooseMenuCommand(TGRF_EditCommands::CmdOptLay)); the columns of the default borehole log
    // lie on a layer of their own. Inside a group the click reaches the element under it, on the
    // group's border the group.
    void ClickAt(const TWRect& pageRect, Qt::KeyboardModifiers modifiers = {});
    // A double click there: on an element it opens the property panel with the element.
    void DoubleClickAt(const TWRect& pageRect);
    // A click on the left border of the page's first multi-object frame, which selects the frame;
    // the window's commands are updated. The frame (a failed test and none without one).
    TWClass_MObjectFrame* SelectObjectFrame();
    // A click on the tool's button (its command must be offered), a rectangle dragged on the
    // surface from page point to page point, then the pointer tool again.
    void DragWithTool(int32_t command, const QString& button, int32_t left, int32_t top, int32_t right,
                      int32_t bottom);
    // A double click at the middle of the element as it lies on the page, and expects the panel
    // to show it.
    void ShowProperties(const TWClass_GraphicElementar& element);
    // The view as the user sees it now (after the repaints that are due).
    QImage GrabSurface();

    // ---- The property panel
    TWGPropertyPanel& Panel() const;
    // The captions of the page tree's nodes, depth first (also of collapsed nodes).
    QStringList PageCaptions() const;
    // A click on the first node of the page tree whose caption is the text (its parents are
    // expanded first, as the tree's arrow keys do); its page then shows. The node; none (and a
    // failed test) when the tree has no such node.
    QTreeWidgetItem* PickPage(const QString& caption);
    // The same click on the node of the object, for pages whose captions repeat.
    QTreeWidgetItem* PickPageOf(const TW_Borlex* object);
    // The property frames the panel shows now.
    std::vector<TW3PropertyFrame*> Frames() const;
    // The control of the shown frames whose object name is the text, else the first whose caption
    // (without its "&") is the text; none (and a failed test) when there is neither.
    QWidget* Control(const QString& nameOrCaption) const;
    // Whether the shown frames hold such a control (no failure when not).
    bool HasControl(const QString& nameOrCaption) const;
    // Types the text key by key into the field (its old text selected and deleted first), then
    // leaves it with the Tab key.
    void TypeAndLeave(QWidget* field, const QString& text);
    // A click on the radio button (or check box) of the shown frames unless it is checked already;
    // a missing one fails the test.
    void CheckButton(const QString& name);
    // The combo box of the shown frames of that name; none (and a failed test) when missing.
    QComboBox* ComboBox(const QString& name) const;

private:
    QWidget* FindControl(const QString& nameOrCaption) const;
    // Opens the node's parents, clicks the node and answers it.
    QTreeWidgetItem* ClickPageNode(QTreeWidgetItem* node);

    TBorlexWindowDriver& FDriver;

    // --- Printing and export steps
public:
    // File > Print: the active page printed into the PDF file typed into the file dialog that
    // asks for it (where the machine has no printer).
    void PrintToPdfFile(const QString& pdfFile);
    // File > Export > Picture file: the format of the text chosen in the export dialog, OK, the
    // name typed into the save dialog.
    void ExportPage(const QString& format, const QString& fileName);

    // --- Quick-settings steps (mframestart)
public:
    // A click on the quick-view tool panel's quick-settings button ("SBQV_Config"); the handler
    // takes the class-property dialog it opens (and closes it, with OK or Cancel); the step returns
    // when the command has ended.
    void EditQuickSettings(const std::function<void(TDlg_TWProp& dialog)>& handler);
    // A click on the first node of the dialog's page tree whose caption is the text (its parents
    // opened as the Right key opens them); none (and a failed test) when there is no such node.
    QTreeWidgetItem* PickDialogPage(TDlg_TWProp& dialog, const QString& caption);
    // The control of the dialog's shown pages whose object name is the text; none (and a failed
    // test) when there is none.
    QWidget* DialogControl(TDlg_TWProp& dialog, const QString& name);

    // --- Quick-view panel steps (qvpanel)
public:
    // The layout page the panel shows for the layout node picked in its quick-view tree
    // (PickPage with the layout's name); raises when the panel shows none.
    TWFRM_QVLayout& QuickViewLayoutPage() const;
    // A click on the row of the layout page's object list (Ctrl held adds to the selection).
    void ClickLayoutPageObject(int row, Qt::KeyboardModifiers modifiers = {});
    // A click on the layout page's button (its object name, e.g. "BTNext"); fails when it is
    // disabled.
    void ClickLayoutPageButton(const QString& name);
    // A double click on the thumbnail of the layout or folder of the name (or of the layout whose
    // file has that name) in the quick view's thumbnail view; fails without one.
    void DoubleClickThumbnail(const QString& name);
};

// --- Link and archive steps (gwinlinks)
class TGraphicsWindowLinkSteps
{
public:
    explicit TGraphicsWindowLinkSteps(TBorlexWindowDriver& driver) : FDriver(driver) {}

    // A link area of 400 x 300 page units from (left, top) on the shown document of the active
    // page, with the service action ("/getportalpage?", "/getportalreport?", "/showdocument?",
    // "/getportaldata?"; empty for a plain address), its parameters ("LAYOUT=Beta&...") and the
    // page of the shown document it names (0 none); the widget pixel at its middle.
    static QPoint AddLinkArea(TGRF_MAIN& window, const QString& action, const QString& params, int32_t left,
                              int32_t top, uint16_t pageNumber = 0);
    // A click of the left button on the link at the pixel: a plain click in the quick view, with
    // Ctrl and Alt held in the editor (a plain click edits there).
    void ClickLink(TGRF_MAIN& window, const QPoint& pixel);
    // The path of the first document node below the owner's node whose caption holds the name,
    // the owner's document folders expanded on the way (its documents built anew first, as after
    // a refresh of the tree); empty when there is none.
    QStringList FindDocumentNode(const QStringList& ownerPath, const QString& documentName);
    // A double click on the tree node at the path, as the user opens a document.
    void DoubleClickNode(const QStringList& path);
    // The next file dialog: the file type of the 1-based index chosen in its type box, then the
    // name set and the dialog accepted.
    void OnFileDialogWithType(const QString& fileName, int typeIndex);

private:
    TBorlexWindowDriver& FDriver;
};
