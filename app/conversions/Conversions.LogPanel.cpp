/*
 * Provides the log panel: a wrapping tool bar of buttons over a list of text lines, each one a
 * logged conversion or a comment. Conversion lines come from the ConversionText callback the owner
 * supplies, with unit names or abbreviations, and comment lines from the comment dialog. The list
 * widget is the log's only store, and copying, saving and printing all read it through Lines.
 * Saving goes through a Qt file dialog extended with an encoding choice, and printing makes a
 * trial PDF run before the preview. The panel fixes its own height from the HideLog preference,
 * the wrapping of the tool bar and the room its parent's layout leaves, and emits HeightChanged
 * when the log is hidden or shown.
 */
#include "Conversions.LogPanel.h"

#include "Conversions.LogPrinter.h"
#include "Conversions.LogWriter.h"
#include "Dlg.Comments.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Grid.Look.h"
#include "base/Window.Font.h"
#include "base/Module.Buttons.h"
#include "base/Orvik.MsgDlg.h"
#include "base/Window.Geometry.h"

#include "Qel.VCL.Colors.h"
#include "Qel.VCL.Layouts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QResizeEvent>
#include <QToolBar>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

// The name the save dialog preselects.
const QString TLogPanel::DefaultFileName = QStringLiteral("mesurio-log.txt");

namespace {

// Panel height, in pixels, with the log shown and the tool bar on one row, before UpdateHeight
// applies its limits.
constexpr int ShownHeight = 210;

}  // namespace

TLogPanel::TLogPanel(TGeneralDM& DM, std::function<QString(bool UseAbbrev)> ConversionText, QWidget* Parent)
    : QWidget(Parent), FDM(DM), FConversionText(std::move(ConversionText))
{
    setObjectName(QStringLiteral("LogPanel"));
    setToolTip(QStringLiteral("Log Conversions."));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 0, 6, 6);
    Layout->setSpacing(2);

    FToolBar = new QWidget(this);
    FToolBar->setObjectName(QStringLiteral("LogToolBar"));
    // Where the width runs out the buttons wrap onto a second row rather than lose letters.
    auto* Bar = new TQelFlowLayout(FToolBar, 6);
    Bar->setContentsMargins(0, 2, 0, 2);
    FLogLbl = new QLabel(QStringLiteral("Log:"), FToolBar);
    FLogLbl->setObjectName(QStringLiteral("LogLbl"));
    FLogLbl->setContentsMargins(0, 0, 6, 0);
    Bar->addWidget(FLogLbl);

    FLogBtn = BarButton(FToolBar, QStringLiteral("LogBtn"), QStringLiteral("Log"),
                        QStringLiteral("<b>Transfer</b> the current conversion to the log below.<br>ShortCut: [F2] "
                                       "<br>ShortCut: [Shift-F2]  shows the Drop Down Menu."));
    FLogMenu = new QMenu(FLogBtn);
    FLogMenu->setObjectName(QStringLiteral("LogMenu"));
    FLogMenu->addAction(QStringLiteral("Use Unit Names"), this, &TLogPanel::LogWithNames);
    FLogMenu->addAction(QStringLiteral("Use Unit Abbrev"), this, &TLogPanel::LogWithAbbrevs);
    FLogBtn->setMenu(FLogMenu);
    // The main part of the button logs with unit names through clicked; the arrow opens the menu
    // with both choices.
    FLogBtn->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FLogBtn, &QToolButton::clicked, this, &TLogPanel::LogWithNames);

    FClearLogBtn = BarButton(FToolBar, QStringLiteral("ClearLogBtn"), QStringLiteral("Clear"),
                             QStringLiteral("<b>Clear</b> all log entries. <br>ShortCut: [F3]"));
    connect(FClearLogBtn, &QToolButton::clicked, this, &TLogPanel::ClearLog);
    FCopyLogBtn = BarButton(FToolBar, QStringLiteral("CopyLogBtn"), QStringLiteral("Copy"),
                            QStringLiteral("<b>Copy</b> the entire log to the Clipboard.<br>ShortCut: [F4]"));
    connect(FCopyLogBtn, &QToolButton::clicked, this, &TLogPanel::CopyLog);
    FSaveLogBtn = BarButton(FToolBar, QStringLiteral("SaveLogBtn"), QStringLiteral("Save"),
                            QStringLiteral("<b>Save</b> the log.<br>ShortCut: [F5]"));
    connect(FSaveLogBtn, &QToolButton::clicked, this, &TLogPanel::SaveLog);
    FPrintLogBtn = BarButton(FToolBar, QStringLiteral("PrintLogBtn"), QStringLiteral("Print"),
                             QStringLiteral("<b>Print</b> the log below.<br>ShortCut: [F6]"));
    connect(FPrintLogBtn, &QToolButton::clicked, this, &TLogPanel::PrintLog);
    FCommentsLogBtn = BarButton(FToolBar, QStringLiteral("CommentsLogBtn"), QStringLiteral("Comments"),
                                QStringLiteral("Place <b>Comments</b> into the log.<br>ShortCut: [F7]"));
    connect(FCommentsLogBtn, &QToolButton::clicked, this, &TLogPanel::AddComments);
    FHideLogBtn = BarButton(FToolBar, QStringLiteral("HideLogBtn"), QStringLiteral("Hide Log"),
                            QStringLiteral("<b>Hide</b> the Log.<br>ShortCut: [F8]"));
    connect(FHideLogBtn, &QToolButton::clicked, this, &TLogPanel::ToggleHideLog);
    FDelLogLine = BarButton(FToolBar, QStringLiteral("DelLogLine"), QStringLiteral("Delete"),
                            QStringLiteral("<b>Deletes</b> currently selected log entry. <br>ShortCut: [Alt-F3]"));
    connect(FDelLogLine, &QToolButton::clicked, this, &TLogPanel::DeleteLine);
    for (QToolButton* B :
         {FLogBtn, FClearLogBtn, FCopyLogBtn, FSaveLogBtn, FPrintLogBtn, FCommentsLogBtn, FHideLogBtn, FDelLogLine})
        Bar->addWidget(B);
    Layout->addWidget(FToolBar);

    FLogLB = new QListWidget(this);
    FLogLB->setObjectName(QStringLiteral("LogLB"));
    FLogLB->setAccessibleName(QStringLiteral("Log"));
    FLogLB->setSelectionMode(QAbstractItemView::SingleSelection);
    // A line longer than the list elides, with the whole line in its tool tip: a sideways scroll
    // bar would take the height of the one line the list keeps on a small window.
    UseElidingRows(FLogLB);
    // The panel watches the list's focus to switch its colour; see eventFilter.
    FLogLB->installEventFilter(this);
    Layout->addWidget(FLogLB, 1);
    // Applies the saved HideLog preference to the buttons and the list, and fixes the first
    // height.
    UpdateHideLog();
}

// Finds a bar button by its object name, such as "SaveLogBtn"; the result is null for an unknown
// name.
QToolButton* TLogPanel::Button(const QString& Name) const { return findChild<QToolButton*>(Name); }

// The log's lines from top to bottom, as copied, saved and printed.
QStringList TLogPanel::Lines() const
{
    QStringList L;
    L.reserve(FLogLB->count());
    for (int I = 0; I < FLogLB->count(); ++I) L << FLogLB->item(I)->text();
    return L;
}

void TLogPanel::AddLogLine(const QString& Line)
{
    FLogLB->addItem(Line);
    // The new line becomes current and is scrolled into view, so Delete would remove the line just
    // logged.
    FLogLB->setCurrentRow(FLogLB->count() - 1);
    FLogLB->scrollToBottom();
}

void TLogPanel::LogWithNames() { AddLogLine(FConversionText(false)); }

void TLogPanel::LogWithAbbrevs() { AddLogLine(FConversionText(true)); }

void TLogPanel::ClearLog() { FLogLB->clear(); }

void TLogPanel::DeleteLine()
{
    const int Row = FLogLB->currentRow();
    // A list can have a current row with nothing selected; only a selected current line is
    // deleted. Row is tested first because currentItem is null when there is no current row.
    if (Row < 0 || !FLogLB->currentItem()->isSelected()) return;
    delete FLogLB->takeItem(Row);
}

void TLogPanel::CopyLog()
{
    QString Text;
    // Every line, the last included, ends in CR LF. An empty log puts empty text on the clipboard.
    for (const QString& Line : Lines()) Text += Line + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(Text);
}

QString TLogPanel::DefaultSaveFolder()
{
    // The Documents folder when the platform reports one that exists as a folder, otherwise the
    // program's folder.
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!Documents.isEmpty() && QFileInfo(Documents).isDir()) return Documents;
    return QelProgramFolder();
}

namespace {

// The save dialog refuses a name that is no file a log can replace (a pipe, a device, a kernel
// file) at once and stays open for another; before the question whether to replace it, which
// would only lead to a save that cannot work.
class TLogSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList Files = selectedFiles();
        bool NotAFile = false;
        // With no file selected, Problem stays empty and NotAFile false, so the dialog accepts.
        const QString Problem = Files.isEmpty() ? QString() : LogTargetProblem(Files.first(), &NotAFile);
        // Only a name flagged as not a file keeps the dialog open. Any other problem
        // LogTargetProblem finds is left for the save itself to report.
        if (NotAFile) {
            ShowWarningBox(TLogPanel::tr("Log not saved"),
                           TLogPanel::tr("The log cannot be saved to<br><b>%1</b>:<br>%2")
                               .arg(QDir::toNativeSeparators(Files.first()).toHtmlEscaped(), Problem.toHtmlEscaped()),
                           this);
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

// Returns false when the dialog is cancelled or leaves no file, and writes FileName and Encoding
// only when it returns true. Encoding is an index into LogEncodingNames, starting at 0.
bool ExecuteLogSaveDialog(QWidget* Parent, const QString& Folder, QString& FileName, int& Encoding)
{
    // The desktop's own dialog cannot hold the encoding choice: Qt's dialog, with a row added.
    TLogSaveDialog Dialog(Parent, QStringLiteral("Save Log"), Folder, QStringLiteral("Text File (*.txt)"));
    Dialog.setObjectName(QStringLiteral("LogSaveDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setDefaultSuffix(QStringLiteral("txt"));
    Dialog.selectFile(TLogPanel::DefaultFileName);
    Dialog.setSizeGripEnabled(true);
    auto* Combo = new QComboBox(&Dialog);
    Combo->setObjectName(QStringLiteral("EncodingCB"));
    Combo->addItems(LogEncodingNames());
    Combo->setCurrentIndex(0);
    auto* Label = new QLabel(QStringLiteral("&Encoding:"), &Dialog);
    Label->setBuddy(Combo);
    // The encoding row goes below the dialog's last grid row, and it is placed only when the
    // dialog's layout is a grid.
    if (auto* Grid = qobject_cast<QGridLayout*>(Dialog.layout())) {
        const int Row = Grid->rowCount();
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(Combo, Row, 1);
    }
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
    FileName = Dialog.selectedFiles().first();
    // The combo box belongs to the dialog on the stack, so it is read here, before the dialog goes
    // out of scope.
    Encoding = Combo->currentIndex();
    return true;
}

void TLogPanel::SaveLog()
{
    QString FileName;
    int Encoding = 0;
    // The first save offers the default folder; later saves offer the last folder saved in.
    if (!ExecuteLogSaveDialog(this, FLastFolder.isEmpty() ? DefaultSaveFolder() : FLastFolder, FileName, Encoding))
        return;
    const TLogSaveResult R = SaveLogLines(Lines(), FileName, TLogEncoding(Encoding));
    // Only a folder the log was saved in is offered next time: one that failed may be one the
    // dialog cannot even list.
    if (R.Ok) FLastFolder = QFileInfo(FileName).absolutePath();
    if (!R.Ok) {
        ShowWarningBox(QStringLiteral("Log not saved"),
                       QStringLiteral("The log could not be saved to<br><b>%1</b>:<br>%2")
                           .arg(QDir::toNativeSeparators(FileName).toHtmlEscaped(), R.Error.toHtmlEscaped()),
                       this);
        return;
    }
    // The file was written, but with substitutions. This is reported as information rather than as
    // a warning.
    if (R.Replaced)
        ShowInformationBox(QStringLiteral("Log saved"),
                           QStringLiteral("Some characters cannot be written in %1 and were saved as \"?\".<br>"
                                          "Save as <b>UTF-8</b> to keep them all.")
                               .arg(LogEncodingNames().value(Encoding)),
                           this);
}

// The preview calls this each time it needs its pages, so the lines and the printer preferences
// are read again at every repaint. The font size is at least 1 point, the same as in the trial
// run.
void TLogPanel::PaintPreview(QPrinter* Printer)
{
    const TPreferences& P = Preferences();
    QFont Font(P.PrinterFont);
    Font.setPointSize(std::max(1, P.PrinterFontSize));
    PrintLogLines(Lines(), *Printer, Font, P.MarginTop, P.MarginBottom, P.MarginLeft);
}

void TLogPanel::PrintLog()
{
    const QStringList L = Lines();
    // An empty log is reported and no preview opens.
    if (L.isEmpty()) {
        ShowInformation(QStringLiteral("The log is empty: there is nothing to print."), this);
        return;
    }
    // A trial run on a file first, so that margins leaving no room are reported instead of
    // previewed as empty pages.
    {
        // The temporary folder, and the trial PDF in it, are removed when this block ends.
        QTemporaryDir Dir;
        QPrinter Trial(QPrinter::HighResolution);
        Trial.setOutputFormat(QPrinter::PdfFormat);
        Trial.setOutputFileName(Dir.filePath(QStringLiteral("trial.pdf")));
        const TPreferences& P = Preferences();
        QFont Font(P.PrinterFont);
        Font.setPointSize(std::max(1, P.PrinterFontSize));
        const TLogPrintResult R = PrintLogLines(L, Trial, Font, P.MarginTop, P.MarginBottom, P.MarginLeft);
        if (!R.Ok) {
            ShowWarning(R.Error, this);
            return;
        }
    }
    QPrinter Printer(QPrinter::HighResolution);
    QPrintPreviewDialog Preview(&Printer, this);
    Preview.setObjectName(QStringLiteral("LogPrintPreview"));
    Preview.setWindowTitle(QStringLiteral("Print Log"));
    connect(&Preview, &QPrintPreviewDialog::paintRequested, this, &TLogPanel::PaintPreview);
    // Wide enough for the whole tool bar (its Print button is the last), a page high, and on the
    // screen.
    QSize Size = Preview.sizeHint().expandedTo(QSize(800, 600));
    if (const auto* Bar = Preview.findChild<QToolBar*>())
        Size.setWidth(std::max(Size.width(), Bar->sizeHint().width() + 24));
    const QMargins Frame = FrameMargins(&Preview);
    Preview.resize(FitOnScreen(QRect(QPoint(0, 0), Size), Frame).size());
    Preview.exec();
}

void TLogPanel::AddComments()
{
    QStringList NewLines;
    // A cancelled comment dialog adds nothing. Otherwise each line it returns is logged as a line
    // of its own, in order.
    if (!ExecuteCommentForm(this, FDM.UserName(), NewLines)) return;
    for (const QString& Line : NewLines) AddLogLine(Line);
}

void TLogPanel::ToggleHideLog()
{
    // The preference is flipped in the shared preferences object and not just in this panel.
    Preferences().HideLog = !Preferences().HideLog;
    UpdateHideLog();
}

void TLogPanel::UpdateHideLog()
{
    const bool Hidden = Preferences().HideLog;
    // The Hide Log and Delete buttons stay in the bar, so the log can be shown again.
    for (QToolButton* B : {FLogBtn, FClearLogBtn, FCopyLogBtn, FSaveLogBtn, FPrintLogBtn, FCommentsLogBtn})
        B->setVisible(!Hidden);
    FHideLogBtn->setText(Hidden ? QStringLiteral("Show Log") : QStringLiteral("Hide Log"));
    FHideLogBtn->setToolTip(Hidden ? QStringLiteral("<b>Show</b> the Log.<br>ShortCut: [F8]")
                                   : QStringLiteral("<b>Hide</b> the Log.<br>ShortCut: [F8]"));
    FLogLB->setVisible(!Hidden);
    UpdateHeight();
    // Emitted after the new height is fixed, so the owner lays itself out with the final height.
    emit HeightChanged();
}

void TLogPanel::UpdateHeight()
{
    const QMargins M = layout()->contentsMargins();
    // The tool bar's height at the width the panel has, so a bar wrapped onto two rows counts
    // twice.
    const int Bar = FToolBar->layout()->heightForWidth(std::max(1, width() - M.left() - M.right()));
    if (Preferences().HideLog) {
        // Hidden, the panel is just the tool bar plus the bottom margin, since the top margin is
        // 0.
        setFixedHeight(Bar + M.bottom());
        return;
    }
    // The designed height with one tool-bar row; on a small window the list gives up to a third of
    // its height, but keeps three lines.
    const int OneRow = FToolBar->sizeHint().height();
    // Each extra tool-bar row adds its height: with a 30-pixel row wrapping to 66 pixels, the
    // panel asks for 210 + 36 = 246.
    int Height = ShownHeight + std::max(0, Bar - OneRow);
    if (const QWidget* Owner = parentWidget()) {
        const auto ListOf = [this](int Lines) {
            // On an empty list sizeHintForRow gives no row height, so the font height alone
            // counts.
            const int Line = std::max(FLogLB->fontMetrics().height(), FLogLB->sizeHintForRow(0));
            return Lines * Line + 2 * FLogLB->frameWidth() + 4;
        };
        FLogLB->setMinimumHeight(ListOf(1));
        Height =
            std::min(Height, std::max(Owner->height() * 3 / 10, Bar + layout()->spacing() + ListOf(3) + M.bottom()));
        // Where the rest of the window would have less than it asks for (the unit grids a few rows
        // to choose from), the list gives way further, down to one line, before the rest does.
        if (const QLayout* L = Owner->layout()) {
            const QMargins OM = L->contentsMargins();
            int Others = OM.top() + OM.bottom();
            for (int I = 0; I < L->count(); ++I) {
                QLayoutItem* Item = L->itemAt(I);
                if (Item->widget() == this || Item->isEmpty()) continue;
                Others +=
                    (Item->hasHeightForWidth() ? Item->heightForWidth(Owner->width()) : Item->sizeHint().height()) +
                    std::max(0, L->spacing());
            }
            // The panel takes no more than what the parent's other items leave, but never less
            // than the bar, the spacing, one line and the bottom margin.
            Height = std::min(Height,
                              std::max(Bar + layout()->spacing() + ListOf(1) + M.bottom(), Owner->height() - Others));
        }
    }
    // Setting the same fixed height again is skipped. The test on minimum and maximum still fixes
    // the height on the first call, when the current height may already match.
    if (Height != height() || minimumHeight() != maximumHeight()) setFixedHeight(Height);
}

void TLogPanel::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // A change of width can change how many rows the tool bar wraps to, and so the panel's height.
    UpdateHeight();
}

void TLogPanel::ColorList(bool Focused)
{
    const TQelColorSection& Colors = FDM.DefUICtrl()->ColorSettings();
    // The focus colour while the list has focus, the read-only colour otherwise.
    SetCellColor(FLogLB, Focused ? Colors.FocusColor() : Colors.ReadOnlyColor());
}

void TLogPanel::UpdatePreferences()
{
    SetWindowFont(this, DisplayFont());
    QFont Label = DisplayFont(2);
    Label.setBold(true);
    FLogLbl->setFont(Label);
    ColorList(FLogLB->hasFocus());
    // The height is recomputed last, because the new fonts change the line and button heights it
    // is based on.
    UpdateHeight();
}

bool TLogPanel::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FLogLB) {
        if (Event->type() == QEvent::FocusIn) ColorList(true);
        if (Event->type() == QEvent::FocusOut) ColorList(false);
    }
    // The base filter returns false, so the list still receives its own focus events.
    return QWidget::eventFilter(Watched, Event);
}
