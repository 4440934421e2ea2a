#include "Tool.ShapeCalc.h"
#include "base/Window.Font.h"

#include "calculator/Orvik.Calculator.h"
#include "base/General.DM.h"
#include "base/Orvik.MsgDlg.h"

#include "Qel.Math.Globals.h"
#include "Qel.VCL.Styles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int FieldMinWidth = 160;
constexpr int MaxDecimals = 15;

// A small calculator: a body, its display and three rows of keys.
QIcon CalculatorGlyph(const QPalette& Palette)
{
    QPixmap Pixmap(16, 16);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    const QColor Ink = Palette.color(QPalette::ButtonText);
    P.setPen(Ink);
    P.drawRect(2, 0, 11, 15);
    P.fillRect(4, 2, 8, 3, Ink);
    for (int Row = 0; Row < 3; ++Row)
        for (int Col = 0; Col < 3; ++Col) P.fillRect(4 + Col * 3, 7 + Row * 3, 2, 2, Ink);
    return QIcon(Pixmap);
}

}  // namespace

Extended TestedLength(Extended X)
{
    if (X < 0) RaiseMathError(emtLengthNotNeg);
    return X;
}

TShapeCalcForm::TShapeCalcForm(TGeneralDM& DM, int Topic, const QList<TShapeField>& Fields, const TShapeLabels& Labels,
                               QWidget* Image, QWidget* Parent)
    : TToolForm(DM, Topic, Parent), FFields(Fields), FLabels(Labels)
{
    FClearBtn = AddToolButton(QStringLiteral("ClearBtn"), QString(), QString());
    connect(FClearBtn, &QToolButton::clicked, this, &TShapeCalcForm::ClearBtnClick);
    AddModuleKey(Qt::AltModifier, Qt::Key_L, FClearBtn);

    // The controls are placed by UpdateLayout; the scroll area keeps all of them reachable in a
    // small window.
    auto* Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setWidgetResizable(false);
    // Not a Tab stop of its own: it shows no focus, and its fields scroll into view when focused.
    Scroll->setFocusPolicy(Qt::NoFocus);
    FClient = new QWidget(Scroll);
    FClient->setObjectName(QStringLiteral("ClientPanel"));
    Scroll->setWidget(FClient);
    Body()->addWidget(Scroll, 1);

    FOneValueLbl = new QLabel(FClient);
    FOneValueLbl->setObjectName(QStringLiteral("OneValueLbl"));

    QWidget* Previous = nullptr;
    for (int I = 0; I < FFields.size(); ++I) {
        const TShapeField& Def = FFields[I];
        auto* Edit = new TQelLabeledCalcEdit(FClient);
        Edit->setObjectName(QString::fromUtf16(Def.Name));
        Edit->SetLabelPosition(elpLeft);
        Edit->setAlignment(Qt::AlignRight);
        // Every value is computed and kept as a double.
        Edit->SetDoubleValue(true);
        Edit->SetFormatter(DM.DefFormatter());
        Edit->SetUICtrl(DM.DefUICtrl());
        Edit->SetCalculator(DM.QelCalculator());
        Edit->OnExit = [this, I](TQelBaseEdit*) { FieldExit(I); };
        // Enter takes the typed value at once, as leaving the field would.
        connect(Edit, &QLineEdit::returnPressed, this, [this, I] { FieldExit(I); });
        Edit->installEventFilter(this);
        FEdits.append(Edit);
        if (Previous) setTabOrder(Previous, Edit);
        Previous = Edit;

        auto* Btn = new QToolButton(FClient);
        Btn->setObjectName(QString::fromUtf16(Def.Name) + QStringLiteral("CalcBtn"));
        Btn->setIcon(CalculatorGlyph(palette()));
        // Reached from the keyboard with Ctrl+F2 in its field, so Tab goes from field to field.
        Btn->setFocusPolicy(Qt::NoFocus);
        MarkSquareButton(Btn);
        connect(Btn, &QToolButton::clicked, this, [this, I] { FieldCalcBtnClick(I); });
        FCalcBtns.append(Btn);
    }

    FDecimalPlacesSE = new TQelLabeledSpinEdit(FClient);
    FDecimalPlacesSE->setObjectName(QStringLiteral("DecimalPlacesSE"));
    FDecimalPlacesSE->SetMinValue(0);
    FDecimalPlacesSE->SetMaxValue(MaxDecimals);
    FDecimalPlacesSE->setAlignment(Qt::AlignCenter);
    FDecimalPlacesSE->SetUICtrl(DM.DefUICtrl());
    FDecimalPlacesSE->OnUpClick = [this](TQelBaseEdit*) { DecimalPlacesSEDownClick(); };
    FDecimalPlacesSE->OnDownClick = [this](TQelBaseEdit*) { DecimalPlacesSEDownClick(); };
    connect(FDecimalPlacesSE, &QLineEdit::editingFinished, this, &TShapeCalcForm::DecimalPlacesSEDownClick);
    setTabOrder(Previous, FDecimalPlacesSE);

    auto MakeLabel = [this](const char16_t* Name) {
        auto* L = new QLabel(FClient);
        L->setObjectName(QString::fromUtf16(Name));
        return L;
    };
    FGroupLbl = MakeLabel(Labels.GroupName);
    FInclLbl = MakeLabel(Labels.InclName);
    FExclLbl = MakeLabel(Labels.ExclName);

    FImage = Image;
    FImage->setParent(FClient);
    FImage->setObjectName(QStringLiteral("ImagePanel"));

    TShapeCalcForm::Retranslate();
    UpdatePreferences();
    FRadiusValue = 0;
    UpdateValues();
}

void TShapeCalcForm::Retranslate()
{
    TToolForm::Retranslate();
    FClearBtn->setText(tr("Clear"));
    FClearBtn->setToolTip(tr("<b>Clear</b> all Entries.<br>ShortCut: [Alt-L]"));
    FOneValueLbl->setText(tr("Enter one value and the rest will be evaluated"));
    for (int I = 0; I < FFields.size(); ++I) {
        const QString Caption = tr(FFields[I].Caption);
        FEdits[I]->SetCaption(Caption);
        FEdits[I]->setToolTip(tr(FFields[I].Hint));
        FCalcBtns[I]->setToolTip(tr("Popup Calculator"));
        //: %1 is the field's label, such as "Radius:"
        FCalcBtns[I]->setAccessibleName(tr("Calculator for %1").arg(QString(Caption).remove(QLatin1Char('&'))));
    }
    FDecimalPlacesSE->SetCaption(tr("Decimals"));
    FDecimalPlacesSE->setToolTip(tr("Decimal Places to be shown."));
    FGroupLbl->setText(tr(FLabels.GroupCaption));
    FInclLbl->setText(tr(FLabels.InclCaption));
    FExclLbl->setText(tr(FLabels.ExclCaption));
    UpdateLayout();
}

TShapeCalcForm::~TShapeCalcForm()
{
    for (TQelLabeledCalcEdit* E : FEdits) {
        E->OnExit = nullptr;
        E->disconnect(this);
    }
    FDecimalPlacesSE->OnUpClick = nullptr;
    FDecimalPlacesSE->OnDownClick = nullptr;
    FDecimalPlacesSE->disconnect(this);
}

TQelLabeledCalcEdit* TShapeCalcForm::Field(const QString& Name) const { return Field(FieldIndex(Name)); }

int TShapeCalcForm::FieldIndex(const QString& Name) const
{
    for (int I = 0; I < FEdits.size(); ++I)
        if (FEdits[I]->objectName() == Name) return I;
    return -1;
}

void TShapeCalcForm::UpdatePreferences()
{
    ApplyDisplayFonts();
    const QFont Large = DisplayFont(2);
    FOneValueLbl->setFont(Large);
    FGroupLbl->setFont(Large);
    UpdateLayout();
}

void TShapeCalcForm::UpdateLayout()
{
    for (QLabel* L : {FOneValueLbl, FGroupLbl, FInclLbl, FExclLbl}) L->adjustSize();
    const int H = FEdits.first()->sizeHint().height();
    int FieldWidth = FieldMinWidth;
    int LabelWidth = 0;
    for (TQelLabeledCalcEdit* E : FEdits) {
        // Each label as high as its field, its text level with the field's.
        E->EditLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        E->EditLabel()->adjustSize();
        E->EditLabel()->setFixedHeight(H);
        LabelWidth = std::max(LabelWidth, E->EditLabel()->width());
        FieldWidth = std::max(FieldWidth, E->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000,000.0000")));
    }
    for (QToolButton* B : FCalcBtns) B->setFixedSize(H, H);

    FOneValueLbl->move(6, 12);
    // Every label fits left of the field column, the longest 12 pixels from the edge.
    const int X = LabelWidth + 12;
    int Top = FOneValueLbl->y() + FOneValueLbl->height() + 12;
    int FirstSecond = -1;
    for (int I = 0; I < FEdits.size(); ++I) {
        TQelLabeledCalcEdit* E = FEdits[I];
        if (FFields[I].SecondGroup && FirstSecond < 0) {
            FirstSecond = I;
            // The group label 18 below the first group, the second group 12 below the label.
            FGroupLbl->move(6, Top - 6 + 18);
            Top = FGroupLbl->y() + FGroupLbl->height() + 12;
        }
        E->setGeometry(X, Top, FieldWidth, H);
        FCalcBtns[I]->move(E->x() + E->width() + 2, Top);
        Top += H + 6;
    }
    const int Bottom = Top - 6;

    const QRect DiaBtn = FCalcBtns[1]->geometry();
    // Its label above it is measured in the present font first: it was sized for the old one.
    FDecimalPlacesSE->EditLabel()->adjustSize();
    FDecimalPlacesSE->resize(FDecimalPlacesSE->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40, H);
    FDecimalPlacesSE->move(DiaBtn.right() + 1 + 12, FEdits[1]->y());
    FDecimalPlacesSE->SetLabelPosition(elpAbove);

    const int InclLeft = DiaBtn.right() + 1 + 4;
    if (FirstSecond >= 0) {
        // Level with the labels of the first two fields of the second group, which sit at their
        // fields' tops.
        for (QLabel* L : {FInclLbl, FExclLbl}) {
            L->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            L->setFixedHeight(H);
        }
        FInclLbl->move(InclLeft, FEdits[FirstSecond]->y());
        FExclLbl->move(InclLeft, FEdits[FirstSecond + 1]->y());
    }

    const int ImageLeft = std::max(FOneValueLbl->x() + FOneValueLbl->width(),
                                   std::max(FExclLbl->x() + FExclLbl->width(), FInclLbl->x() + FInclLbl->width())) +
                          12;
    FImage->move(ImageLeft, FEdits.first()->y());
    FImage->resize(FImage->sizeHint());
    FClient->resize(FImage->x() + FImage->width() + 12, std::max(Bottom, FImage->y() + FImage->height()) + 12);
}

void TShapeCalcForm::FocusFirstControl()
{
    UpdateDecimals();
    FEdits.first()->setFocus(Qt::OtherFocusReason);
    FEdits.first()->SelectAllFromStart();
}

bool TShapeCalcForm::ModuleKeyDown(QKeyEvent* Event)
{
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (Mods == Qt::ControlModifier && Event->key() == Qt::Key_F2) {
        for (int I = 0; I < FEdits.size(); ++I)
            if (focusWidget() == FEdits[I]) {
                FieldCalcBtnClick(I);
                return true;
            }
    }
    return TToolForm::ModuleKeyDown(Event);
}

bool TShapeCalcForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick)
        for (int I = 0; I < FEdits.size(); ++I)
            if (Watched == FEdits[I]) {
                FieldCalcBtnClick(I);
                return true;
            }
    return TToolForm::eventFilter(Watched, Event);
}

QList<double> TShapeCalcForm::ComputeValues(double R) const
{
    QList<double> Shown;
    Shown.reserve(FFields.size());
    for (const TShapeField& F : FFields) Shown.append(CheckDouble(F.FromRadius(R, Shown.constData())));
    return Shown;
}

QString TShapeCalcForm::WriteValues(double R)
{
    // In field order, each value from those before it as shown; an error stops the writing, so
    // the later fields keep what they showed.
    QList<double> Shown;
    Shown.reserve(FFields.size());
    try {
        for (int I = 0; I < FFields.size(); ++I) {
            Shown.append(CheckDouble(FFields[I].FromRadius(R, Shown.constData())));
            FEdits[I]->SetAsFloat(Shown.last());
        }
    } catch (const EMathError& E) {
        return E.Message();
    }
    return {};
}

void TShapeCalcForm::UpdateValues()
{
    if (const QString Error = WriteValues(FRadiusValue); !Error.isEmpty()) ShowError(Error);
}

void TShapeCalcForm::FieldExit(int I)
{
    TQelLabeledCalcEdit* Edit = Field(I);
    if (!Edit) return;
    try {
        const double R = CheckDouble(FFields[I].ToRadius(Edit->AsFloat()));
        if (R < 0) {
            // A negative radius, diameter or arc: the radius is stored and the radius and diameter
            // fields show it; the first tested field refuses it.
            FRadiusValue = R;
            UpdateValues();
            return;
        }
        // Everything is computed before anything is stored, so a refused value changes nothing.
        const QList<double> Shown = ComputeValues(R);
        FRadiusValue = R;
        for (int J = 0; J < FEdits.size(); ++J) FEdits[J]->SetAsFloat(Shown[J]);
    } catch (const EMathError& E) {
        // The radius stays; the field shows it again, so every field agrees with the others.
        WriteValues(FRadiusValue);
        ShowError(E.Message());
    }
}

void TShapeCalcForm::ShowError(const QString& Message)
{
    FLastError = Message;
    // One box at a time, and never inside the focus change that caused it.
    if (FErrorShowing) return;
    FErrorShowing = true;
    QTimer::singleShot(0, this, [this, Message] {
        ShowWarning(Message, this);
        FErrorShowing = false;
    });
}

void TShapeCalcForm::FieldCalcBtnClick(int I)
{
    TQelLabeledCalcEdit* Edit = Field(I);
    if (!Edit) return;
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    const QPoint P = FImage->mapToGlobal(QPoint(0, 0));
    Extended V = Edit->AsFloat();
    if (ExecuteCalculator(FDM, V, P.x(), P.y(), this)) {
        Edit->SetAsFloat(V);
        FDecimalPlacesSE->SetAsInteger(Float.DecimalPlaces());
        // The same path as leaving the field: the focus events alone would not come while the
        // window is not active.
        FieldExit(I);
        Edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    Float.SetDecimalPlaces(FDecimalPlacesSE->AsInteger());
}

void TShapeCalcForm::ClearBtnClick()
{
    FRadiusValue = 0;
    UpdateValues();
}

void TShapeCalcForm::UpdateDecimals()
{
    FDecimalPlacesSE->SetAsInteger(FDM.DefFormatter()->FloatSettings().DecimalPlaces());
}

void TShapeCalcForm::DecimalPlacesSEDownClick()
{
    FDM.DefFormatter()->FloatSettings().SetDecimalPlaces(FDecimalPlacesSE->AsInteger());
}
