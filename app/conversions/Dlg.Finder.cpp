/*
 * A modal unit finder. Every edit of the field reruns Find, which handles the text one of two
 * ways. Text that looks like a whole conversion is read and shows its result line. Any other text
 * is searched among unit names, listing at most MostHits matches. An event filter on the field
 * sends the arrow and page keys to the list and turns Enter or Shift+Enter into Choose, which
 * records FChoice and accepts. ExecuteFinder prefills the text, runs the dialog and returns the
 * choice, or a default TFinderChoice when the dialog is closed without one.
 */
#include "Dlg.Finder.h"

#include "base/General.DM.h"
#include "base/Window.Font.h"
#include "base/Window.Geometry.h"

#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Layouts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// More than a screenful is no help: a longer text narrows the list.
constexpr int MostHits = 200;

}  // namespace

TFinderForm::TFinderForm(TGeneralDM& DM, QWidget* Parent) : QDialog(Parent, ToolWindowFlags), FDM(DM)
{
    setObjectName(QStringLiteral("FinderForm"));
    setWindowTitle(QStringLiteral("Find a Unit"));
    SetWindowFont(this, DisplayFont());
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->setSpacing(6);
    FFindEdit = new QLineEdit(this);
    FFindEdit->setObjectName(QStringLiteral("FindEdit"));
    FFindEdit->setAccessibleName(QStringLiteral("Find a unit"));
    FFindEdit->setPlaceholderText(QStringLiteral("A unit (psi, knot, gal) or a conversion (5 ft to m)"));
    FFindEdit->setToolTip(
        QStringLiteral("Type a unit's name or abbreviation, or a whole conversion.<br>"
                       "Enter: use as the From unit; Shift+Enter: as the To unit; Esc: close."));
    FFindEdit->setClearButtonEnabled(true);
    FFindEdit->installEventFilter(this);
    FResultLbl = new QLabel(this);
    FResultLbl->setObjectName(QStringLiteral("ResultLbl"));
    FResultLbl->setTextFormat(Qt::PlainText);
    FResultLbl->setWordWrap(true);
    // A typed text with no blank to wrap at (thousands of digits) is cut at the dialog's edge
    // instead of widening the dialog past the screen.
    FResultLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont Bold = DisplayFont(1);
    Bold.setBold(true);
    FResultLbl->setFont(Bold);
    FHitsLB = new QListWidget(this);
    FHitsLB->setObjectName(QStringLiteral("HitsLB"));
    FHitsLB->setAccessibleName(QStringLiteral("Matching units"));
    FHitsLB->setSelectionMode(QAbstractItemView::SingleSelection);
    UseElidingRows(FHitsLB);
    // The field keeps the keyboard; the arrows move the list.
    FHitsLB->setFocusPolicy(Qt::NoFocus);
    // A click on the list hands focus back to the field, so typing keeps going to the search text.
    FHitsLB->setFocusProxy(FFindEdit);
    Layout->addWidget(FFindEdit);
    Layout->addWidget(FResultLbl);
    Layout->addWidget(FHitsLB, 1);
    resize(560, 420);
    connect(FFindEdit, &QLineEdit::textChanged, this, &TFinderForm::Find);
    connect(FHitsLB, &QListWidget::itemActivated, this, [this] { Choose(false); });
    // Starts in the empty state with the label hidden. ExecuteFinder's setText then reruns Find
    // through textChanged whenever the text it sets is not empty.
    Find();
}

TFinderForm::~TFinderForm() = default;

void TFinderForm::Find()
{
    const QString Text = FFindEdit->text().trimmed();
    FHitsLB->clear();
    // Cleared on every edit, so a conversion read from earlier text can never be chosen after the
    // text changes.
    FConversion = {};
    if (Text.isEmpty()) {
        FResultLbl->setText(QString());
        FResultLbl->hide();
        return;
    }
    FResultLbl->show();
    const TQelUnitResolver& Resolver = *FDM.Resolver();
    const bool Conversion = TQelQueryReader::LooksLikeConversion(Text);
    // A typed conversion has its result and no list.
    FHitsLB->setVisible(!Conversion);
    // A conversion hides the list, and the list has been emptied above, so only the result line
    // remains.
    if (Conversion) {
        const TQelQueryReader Reader(*FDM.Converter(), Resolver, *FDM.QelCalculator());
        const TQelConversionQuery Q = Reader.Read(Text);
        if (Q.Ok) {
            QString Line = Reader.ResultLine(Q);
            // Each note from the reader goes on its own line under the result.
            for (const QString& Note : Q.Notes) Line += QStringLiteral("\n") + Note;
            Line += QStringLiteral("\nEnter: convert it in the conversions window");
            FResultLbl->setText(Line);
            FConversion.Kind = TFinderChoice::fkConversion;
            FConversion.Measurement = Q.Measurement;
            FConversion.From = Q.From;
            FConversion.To = Q.To;
            FConversion.ValueText = Q.ValueText;
            return;
        }
        // On a failed read the error is shown and FConversion stays empty; Enter then reaches an
        // empty list in Choose, and the dialog stays open.
        FResultLbl->setText(Q.Error);
        return;
    }
    const QList<TQelUnitHit> Hits = Resolver.Search(Text);
    // Only the first MostHits hits are listed, but the label counts all of them: 350 hits list 200
    // rows and read "350 units".
    for (qsizetype I = 0; I < Hits.size() && I < MostHits; ++I) {
        const TQelUnitHit& H = Hits[I];
        auto* Item = new QListWidgetItem(H.Hidden ? H.Text() + QStringLiteral("  (hidden)") : H.Text(), FHitsLB);
        // The measurement and unit number ride on the item under UserRole and UserRole + 1, and
        // Choose reads them back from there.
        Item->setData(Qt::UserRole, int(H.Measurement));
        Item->setData(Qt::UserRole + 1, H.Index);
        // Hidden units are drawn in the disabled text colour but can still be chosen.
        if (H.Hidden) Item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    }
    if (Hits.isEmpty()) {
        FResultLbl->setText(QStringLiteral("No unit fits \"%1\".").arg(Text));
        return;
    }
    FResultLbl->setText(Hits.size() == 1 ? QStringLiteral("1 unit") : QStringLiteral("%1 units").arg(Hits.size()));
    // The first hit is made current, so Enter chooses it without an arrow press.
    FHitsLB->setCurrentRow(0);
}

void TFinderForm::Choose(bool AsToUnit)
{
    // A conversion read from the text wins over the list, and Shift makes no difference to it.
    if (FConversion.Kind == TFinderChoice::fkConversion) {
        FChoice = FConversion;
        accept();
        return;
    }
    const QListWidgetItem* Item = FHitsLB->currentItem();
    // With no current item (no hits) nothing is chosen and the dialog stays open.
    if (!Item) return;
    FChoice.Kind = AsToUnit ? TFinderChoice::fkToUnit : TFinderChoice::fkFromUnit;
    FChoice.Measurement = TQelMeasurement(Item->data(Qt::UserRole).toInt());
    FChoice.Unit = Item->data(Qt::UserRole + 1).toInt();
    accept();
}

bool TFinderForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FFindEdit && Event->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(Event);
        // Meta and keypad flags are dropped here, so keypad Enter and Enter with Meta count as
        // plain Enter.
        const Qt::KeyboardModifiers Mods = K->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        switch (K->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown: {
                // The field keeps the focus while the arrows move through the list.
                QKeyEvent Copy(K->type(), K->key(), K->modifiers());
                QCoreApplication::sendEvent(FHitsLB, &Copy);
                // Returning true keeps the line edit from handling the key as well, for example as
                // cursor movement.
                return true;
            }
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter with Ctrl or Alt is swallowed without choosing anything.
                if (Mods == Qt::NoModifier || Mods == Qt::ShiftModifier) Choose(Mods == Qt::ShiftModifier);
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

TFinderChoice ExecuteFinder(TGeneralDM& DM, QWidget* Parent, const QString& Text)
{
    TFinderForm Form(DM, Parent);
    Form.FindEdit()->setText(Text);
    Form.FindEdit()->setFocus();
    // A rejected dialog (Esc or closing) returns a default-constructed choice.
    if (Form.exec() != QDialog::Accepted) return {};
    return Form.Choice();
}
