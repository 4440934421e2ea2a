/*
 * Keeps the run's comment settings in a file-scope optional, shows them in TCommentForm, and turns
 * confirmed settings into log lines. ExecuteCommentForm joins these steps. It loads the stored
 * settings into a fresh form and runs it modally. Only on accept does it write the form back and
 * build the lines with CommentLines at CommentNow. The clock is a replaceable function so a test
 * can fix the time stamp. ResetPaperComments drops the settings, so the next PaperComments call
 * starts again from the struct's defaults.
 */
#include "Dlg.Comments.h"

#include "Module.Conversions.h"
#include "base/Module.Base.h"
#include "base/Window.Font.h"
#include "base/Module.Buttons.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Window.Geometry.h"

#include "Qel.Formatters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Empty until PaperComments is first called; after that it lives until reset or the end of the
// process.
std::optional<TPaperComments> Comments;
// An empty function means the system clock (see CommentNow).
std::function<QDateTime()> Clock;

const QString Divider = QString(51, QLatin1Char('-'));

}  // namespace

TPaperComments& PaperComments(const QString& AuthorDefault)
{
    // AuthorDefault is used only when the settings are created; later calls ignore it, even with a
    // different name.
    if (!Comments) {
        Comments.emplace();
        Comments->Author = AuthorDefault;
    }
    return *Comments;
}

void ResetPaperComments() { Comments.reset(); }

void SetCommentClock(std::function<QDateTime()> NewClock) { Clock = std::move(NewClock); }

QDateTime CommentNow() { return Clock ? Clock() : QDateTime::currentDateTime(); }

QStringList CommentLines(const TPaperComments& C, const QDateTime& Now)
{
    QStringList Lines;
    if (C.UseTitle) Lines << C.Title;
    if (C.UseAuthor) Lines << C.Author;
    // Any other TimeStampType (0, or an out-of-range value such as 3) adds no stamp line.
    if (C.TimeStampType == 1 || C.TimeStampType == 2) {
        const TFormatSettings& S = QelSystemFormatSettings();
        // The settings' short date format wins; the system locale's short format is used only when
        // it is empty.
        const QString DateFormat =
            S.ShortDateFormat.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : S.ShortDateFormat;
        QString Stamp = QLocale::system().toString(Now.date(), DateFormat);
        if (C.TimeStampType == 2) {
            // A null time separator in the settings falls back to a colon.
            const QChar Sep = S.TimeSeparator.isNull() ? QLatin1Char(':') : S.TimeSeparator;
            const QTime T = Now.time();
            // The hour is not padded, while minutes and seconds are padded to two digits: 09:05:03
            // gives "9:05:03" and 14:07:09 gives "14:07:09".
            Stamp += QLatin1Char(' ') + QString::number(T.hour()) + Sep +
                     QStringLiteral("%1").arg(T.minute(), 2, 10, QLatin1Char('0')) + Sep +
                     QStringLiteral("%1").arg(T.second(), 2, 10, QLatin1Char('0'));
        }
        Lines << Stamp;
    }
    if (C.UseDivider) Lines << Divider;
    return Lines;
}

TCommentForm::TCommentForm(QWidget* Parent) : QDialog(Parent, ToolWindowFlags)
{
    setObjectName(QStringLiteral("CommentForm"));
    setWindowTitle(QStringLiteral("Add Comment"));
    SetWindowFont(this, DisplayFont());
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(12, 6, 12, 12);
    Layout->setSpacing(6);

    auto* Bar = new QHBoxLayout;
    Bar->setSpacing(6);
    // The buttons are added in the order they are made, so the bar reads Add, Cancel, Clear All,
    // Help, with the stretch after them.
    auto MakeButton = [&](const QString& Name, const QString& Caption, const QString& Hint) {
        QToolButton* B = BarButton(this, Name, Caption, Hint);
        Bar->addWidget(B);
        return B;
    };
    QToolButton* Ok = MakeButton(QStringLiteral("OkBtn"), QStringLiteral("Add"),
                                 QStringLiteral("Add Comment to Log.<br>ShortCut: [Enter]"));
    QToolButton* Cancel = MakeButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                     QStringLiteral("Cancel Adding the Comment.<br>ShortCut: [Esc]"));
    FClearBtn = MakeButton(QStringLiteral("ClearBtn"), QStringLiteral("Clear All"),
                           QStringLiteral("<b>Clear</b> all Entries.<br>ShortCut: [Alt-L]"));
    QToolButton* Help =
        MakeButton(QStringLiteral("HelpBtn"), QStringLiteral("Help"), QStringLiteral("Open <b>Help.</b>"));
    Bar->addStretch(1);
    Layout->addLayout(Bar);
    connect(Ok, &QToolButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(FClearBtn, &QToolButton::clicked, this, &TCommentForm::ClearAll);
    connect(Help, &QToolButton::clicked, this, [this] { ShowHelpTopic(htConversionLog, this); });

    FTitleCB = new QCheckBox(QStringLiteral("Include Title?"), this);
    FTitleCB->setToolTip(QStringLiteral("Include Title or Comment in the Log."));
    FTitle = new QLineEdit(this);
    FTitle->setObjectName(QStringLiteral("Title"));
    FTitle->setAccessibleName(QStringLiteral("Title"));
    FTitle->setToolTip(
        QStringLiteral("Add a Title or a Comment to the Line.<br>Can be left blank to add a blank line."));
    FAuthorCB = new QCheckBox(QStringLiteral("Include Author?"), this);
    FAuthorCB->setToolTip(QStringLiteral("Include Author in the Comment being posted to the Log."));
    FAuthor = new QLineEdit(this);
    FAuthor->setObjectName(QStringLiteral("Author"));
    FAuthor->setAccessibleName(QStringLiteral("Author"));
    FAuthor->setToolTip(QStringLiteral("The Current Author (can be edited)."));
    auto* Group = new QGroupBox(QStringLiteral("Time Stamp"), this);
    Group->setToolTip(QStringLiteral("Type of Time Stamp, if any, to include in the Log."));
    auto* GroupLayout = new QVBoxLayout(Group);
    auto* Buttons = new QButtonGroup(this);
    const QString Items[] = {QStringLiteral("No Time Stamp"), QStringLiteral("Date Only Time Stamp"),
                             QStringLiteral("Full Time Stamp")};
    // The button group makes the three radio buttons exclusive, and each button's id equals the
    // TimeStampType value it stands for.
    for (int I = 0; I < 3; ++I) {
        FTimeStamp[I] = new QRadioButton(Items[I], Group);
        Buttons->addButton(FTimeStamp[I], I);
        GroupLayout->addWidget(FTimeStamp[I]);
    }
    FDividerCB = new QCheckBox(QStringLiteral("Include Divider?"), this);
    FDividerCB->setToolTip(QStringLiteral("When Checked a Divider Line is included."));
    for (QWidget* W : std::initializer_list<QWidget*>{FTitleCB, FTitle, FAuthorCB, FAuthor, Group, FDividerCB})
        Layout->addWidget(W);
    connect(FTitleCB, &QCheckBox::toggled, this, &TCommentForm::UpdateEnabled);
    connect(FAuthorCB, &QCheckBox::toggled, this, &TCommentForm::UpdateEnabled);
    setMinimumWidth(360);
    // Sets the edits' enabled state for the checkboxes' initial unchecked state; LoadFrom and
    // ClearAll call it again after changing the boxes.
    UpdateEnabled();
}

void TCommentForm::UpdateEnabled()
{
    FTitle->setEnabled(FTitleCB->isChecked());
    FAuthor->setEnabled(FAuthorCB->isChecked());
}

void TCommentForm::LoadFrom(const TPaperComments& C)
{
    FTitleCB->setChecked(C.UseTitle);
    FTitle->setText(C.Title);
    FAuthorCB->setChecked(C.UseAuthor);
    FAuthor->setText(C.Author);
    // The clamp ensures a stored value out of range still checks a button: -1 checks "No Time
    // Stamp" and 5 checks "Full Time Stamp".
    FTimeStamp[std::clamp(C.TimeStampType, 0, 2)]->setChecked(true);
    FDividerCB->setChecked(C.UseDivider);
    UpdateEnabled();
}

void TCommentForm::StoreTo(TPaperComments& C) const
{
    C.UseTitle = FTitleCB->isChecked();
    C.Title = FTitle->text();
    C.UseAuthor = FAuthorCB->isChecked();
    C.Author = FAuthor->text();
    // The highest checked button wins; with none checked the type is 0.
    C.TimeStampType = FTimeStamp[2]->isChecked() ? 2 : FTimeStamp[1]->isChecked() ? 1 : 0;
    C.UseDivider = FDividerCB->isChecked();
}

void TCommentForm::ClearAll()
{
    FTitleCB->setChecked(false);
    FAuthorCB->setChecked(false);
    FTitle->clear();
    FAuthor->clear();
    FTimeStamp[0]->setChecked(true);
    // Clearing turns the divider on and selects no time stamp, the same values TPaperComments
    // starts with.
    FDividerCB->setChecked(true);
    UpdateEnabled();
}

void TCommentForm::keyPressEvent(QKeyEvent* Event)
{
    // Only these four modifiers are compared, so Enter on the keypad (which also carries the
    // keypad modifier) still counts as unmodified.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (Mods == Qt::AltModifier && Event->key() == Qt::Key_L) {
        // Focus moves to the button first, so it is not left in the title or author field that
        // ClearAll disables.
        FClearBtn->setFocus();
        FClearBtn->click();
        return;
    }
    // The bar holds tool buttons, not push buttons, so QDialog has no default button to press on
    // Enter; this accepts from any child, line edits included. Enter with a modifier goes on to
    // QDialog.
    if (Mods == Qt::NoModifier && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool ExecuteCommentForm(QWidget* Parent, const QString& AuthorDefault, QStringList& Lines)
{
    // The form edits its own widgets; the run's settings change only at StoreTo, so Cancel leaves
    // them as they were.
    TCommentForm Form(Parent);
    TPaperComments& C = PaperComments(AuthorDefault);
    Form.LoadFrom(C);
    Form.TitleCB()->setFocus();
    if (Form.exec() != QDialog::Accepted) return false;
    Form.StoreTo(C);
    // Lines is written only on accept; on cancel the caller's list is left untouched.
    Lines = CommentLines(C, CommentNow());
    return true;
}
