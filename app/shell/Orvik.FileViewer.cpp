/*
 * Shows one text file read-only under a title bar with its full path, plus a toolbar to print it
 * and to switch word wrap. AssignFile reads the whole file as UTF-8 and changes the view only
 * after the read succeeded. Printing uses the view's own document in the view's current font.
 * UpdatePreferences sets the fonts and paints the view's background in the read-only colour. Esc
 * passes the close to OnClose when a handler is set.
 */
#include "Orvik.FileViewer.h"

#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Window.Font.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

TFileViewerForm::TFileViewerForm(QWidget* Parent) : TModuleForm(Parent)
{
    setObjectName(QStringLiteral("FileViewerForm"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    auto* TitlePanel = new QFrame(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    TitlePanel->setFrameShape(QFrame::StyledPanel);
    auto* TitleLayout = new QHBoxLayout(TitlePanel);
    TitleLayout->setContentsMargins(6, 6, 6, 6);
    FFileNameLbl = new QLabel(tr("File Name"), TitlePanel);
    FFileNameLbl->setObjectName(QStringLiteral("FileNameLbl"));
    FFileNameLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TitleLayout->addWidget(FFileNameLbl, 1);
    Layout->addWidget(TitlePanel);

    auto* ToolBar = new QWidget(this);
    auto* BarLayout = new QHBoxLayout(ToolBar);
    BarLayout->setContentsMargins(6, 2, 6, 2);
    BarLayout->setSpacing(12);
    FPrintBtn = new QToolButton(ToolBar);
    FPrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    FPrintBtn->setText(tr("Print"));
    FPrintBtn->setToolTip(tr("Print Pick List"));
    FPrintBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(FPrintBtn, &QToolButton::clicked, this, &TFileViewerForm::PrintBtnClick);
    FWordWrapCB = new QCheckBox(tr("&Word Wrap?"), ToolBar);
    FWordWrapCB->setObjectName(QStringLiteral("WordWrapCB"));
    FWordWrapCB->setToolTip(tr("Toggle Word Wrap"));
    FWordWrapCB->setChecked(true);
    connect(FWordWrapCB, &QCheckBox::toggled, this, &TFileViewerForm::WordWrapCBClick);
    BarLayout->addWidget(FPrintBtn);
    BarLayout->addWidget(FWordWrapCB);
    BarLayout->addStretch(1);
    Layout->addWidget(ToolBar);

    FViewer = new QPlainTextEdit(this);
    FViewer->setObjectName(QStringLiteral("Viewer"));
    FViewer->setAccessibleName(tr("File contents"));
    FViewer->setReadOnly(true);
    FViewer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Layout->addWidget(FViewer, 1);

    // This has to be called by hand. setChecked(true) ran before the connect, so no toggled signal
    // applied the wrap and scroll bar settings.
    WordWrapCBClick();
    UpdatePreferences();
}

bool TFileViewerForm::AssignFile(const QString& FileName)
{
    const QFileInfo Info(FileName);
    // Missing paths and directories are rejected before opening, so the label and the text keep
    // what they showed.
    if (!Info.isFile()) return false;
    QFile File(Info.absoluteFilePath());
    if (!File.open(QIODevice::ReadOnly)) return false;
    const QByteArray Bytes = File.readAll();
    // A read error after a successful open also returns false with the view untouched, so a partly
    // read file is never shown.
    if (File.error() != QFileDevice::NoError) return false;
    FFileNameLbl->setText(Info.absoluteFilePath());
    // The bytes are decoded as UTF-8 whatever the file's encoding; invalid sequences become
    // replacement characters.
    FViewer->setPlainText(QString::fromUtf8(Bytes));
    return true;
}

void TFileViewerForm::PrintTo(QPrinter& Printer)
{
    // Printing lays out the document with its default font, so that font is set to the widget's
    // current font first. This makes the printout match the screen after a preferences change.
    FViewer->document()->setDefaultFont(FViewer->font());
    FViewer->print(&Printer);
}

void TFileViewerForm::PrintBtnClick()
{
    QPrinter Printer(QPrinter::HighResolution);
    QPrintDialog Dialog(&Printer, this);
    // The dialog title shows only the file name, taken back from the full path in the label.
    Dialog.setWindowTitle(tr("Print %1").arg(QFileInfo(FFileNameLbl->text()).fileName()));
    if (Dialog.exec() == QDialog::Accepted) PrintTo(Printer);
}

void TFileViewerForm::WordWrapCBClick()
{
    const bool Wrap = FWordWrapCB->isChecked();
    FViewer->setLineWrapMode(Wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The vertical bar stays on in both modes. The horizontal bar appears only without wrap,
    // because wrapped lines never exceed the width.
    FViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FViewer->setHorizontalScrollBarPolicy(Wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TFileViewerForm::UpdatePreferences()
{
    SetWindowFont(this, DisplayFont());
    QPalette Palette = FViewer->palette();
    // The colour comes from the data module's UI settings when that module exists, and otherwise
    // from the stored preferences.
    const TColor Color =
        GeneralDM() ? GeneralDM()->DefUICtrl()->ColorSettings().ReadOnlyColor() : Preferences().ReadOnlyColor;
    const QColor ReadOnly = ColorToQColor(Color, Palette);
    // If the conversion gives an invalid colour, the palette keeps its current base colour.
    if (ReadOnly.isValid()) Palette.setColor(QPalette::Base, ReadOnly);
    FViewer->setPalette(Palette);
}

bool TFileViewerForm::ModuleKeyDown(QKeyEvent* Event)
{
    // Only a bare Esc counts, with a keypad flag allowed. Shift+Esc or Ctrl+Esc return false so
    // other handlers still see them.
    if (Event->key() == Qt::Key_Escape && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (OnClose)
            OnClose();
        else
            close();
        return true;
    }
    return false;
}

void TFileViewerForm::FocusFirstControl() { FViewer->setFocus(); }

int TFileViewerForm::HelpTopic() const { return htWhatsNew; }
