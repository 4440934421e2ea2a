// Every window whole at every size, font and style: no two controls of a row on top of each
// other, every value field showing its first character, every tool-bar caption and label whole
// (or elided with the whole text in its tool tip). Then the main window's stored geometry: always
// reachable, and unchanged by closing while minimised.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "calculator/Orvik.Calculator.h"
#include "conversions/Dlg.Comments.h"
#include "conversions/Dlg.Finder.h"
#include "conversions/Conversions.LogPanel.h"
#include "conversions/Conversions.UnitGrid.h"
#include "conversions/Dlg.Hidden.h"
#include "conversions/Module.Conversions.h"
#include "base/Orvik.MsgDlg.h"
#include "shell/Orvik.NavBar.h"
#include "tools/Tool.ShapeCalc.h"

#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Hints.h"
#include "Qel.VCL.Layouts.h"
#include "Qel.VCL.Styles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QToolButton>

#include <memory>

namespace {

void Settle()
{
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QString Name(const QWidget* W)
{
    QString N = W->objectName();
    if (N.isEmpty()) N = QString::fromLatin1(W->metaObject()->className());
    if (const auto* L = qobject_cast<const QLabel*>(W)) N += QStringLiteral(" \"") + L->text() + QLatin1Char('"');
    if (const auto* B = qobject_cast<const QAbstractButton*>(W))
        N += QStringLiteral(" \"") + B->text() + QLatin1Char('"');
    return N;
}

// The part of W that shows, in Window's coordinates (empty when nothing of it shows).
QRect ShownRect(const QWidget* W, const QWidget* Window)
{
    if (!W->isVisibleTo(Window)) return {};
    const QRect Shown = W->visibleRegion().boundingRect();
    if (Shown.isEmpty()) return {};
    return Shown.translated(W->mapTo(Window, QPoint(0, 0)));
}

// The controls a user reads or uses, leaving out the inner parts of composite ones (a view's
// cells, a line edit's clear button, a spin edit's arrows).
QList<QWidget*> Controls(QWidget* Window)
{
    QList<QWidget*> Found;
    for (QWidget* W : Window->findChildren<QWidget*>()) {
        if (W->isWindow()) continue;
        bool Inner = false;
        for (QWidget* P = W->parentWidget(); P && P != Window; P = P->parentWidget())
            if (qobject_cast<QAbstractItemView*>(P) || qobject_cast<QLineEdit*>(P) || qobject_cast<QComboBox*>(P) ||
                qobject_cast<QAbstractButton*>(P))
                Inner = true;
        if (Inner) continue;
        const auto* L = qobject_cast<QLabel*>(W);
        if ((L && (!L->text().isEmpty() || L->pixmap().cacheKey() != 0)) || qobject_cast<QLineEdit*>(W) ||
            qobject_cast<QAbstractButton*>(W) || qobject_cast<QComboBox*>(W) || qobject_cast<QAbstractItemView*>(W))
            if (!ShownRect(W, Window).isEmpty()) Found << W;
    }
    return Found;
}

bool Related(const QWidget* A, const QWidget* B) { return A->isAncestorOf(B) || B->isAncestorOf(A); }

// Every cell of View that shows less width than its text needs has the whole text in its tool
// tip, asked for as the mouse asks.
void CheckCutCells(QAbstractItemView* View)
{
    const QAbstractItemModel* Model = View->model();
    if (!Model) return;
    const QRect Port = View->viewport()->rect();
    for (int R = 0; R < Model->rowCount(View->rootIndex()); ++R)
        for (int C = 0; C < Model->columnCount(View->rootIndex()); ++C) {
            const QModelIndex I = Model->index(R, C, View->rootIndex());
            const QString Text = I.data().toString();
            QRect Cell = View->visualRect(I);
            if (Text.isEmpty() || !Cell.intersects(Port)) continue;
            // A view that scrolls sideways shows the rest of a row there; one that does not shows
            // a row within its width.
            if (View->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) Cell = Cell.intersected(Port);
            const QVariant Font = I.data(Qt::FontRole);
            const QFont F = Font.canConvert<QFont>() ? Font.value<QFont>().resolve(View->font()) : View->font();
            if (QFontMetrics(F).horizontalAdvance(Text) <= Cell.width()) continue;
            QHelpEvent Help(QEvent::ToolTip, Cell.center(), View->viewport()->mapToGlobal(Cell.center()));
            QApplication::sendEvent(View->viewport(), &Help);
            EXPECT_TRUE(QToolTip::isVisible() &&
                        QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().contains(Text))
                << Name(View).toStdString() << " cuts \"" << Text.toStdString() << "\" without a tool tip; tip \""
                << QToolTip::text().toStdString() << '"';
            QToolTip::hideText();
        }
}

// Where a line edit draws its text.
QRect TextRect(const QLineEdit* E)
{
    QStyleOptionFrame Option;
    Option.initFrom(E);
    Option.rect = E->rect();
    Option.lineWidth = E->hasFrame() ? E->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, E) : 0;
    return E->style()->subElementRect(QStyle::SE_LineEditContents, &Option, E).marginsRemoved(E->textMargins());
}

int TextWidth(const QFontMetrics& M, const QString& Text)
{
    int W = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        W = std::max(W, M.horizontalAdvance(QString(Line).remove(QLatin1Char('&'))));
    return W;
}

void CheckWindow(QWidget* Window, const QString& What)
{
    SCOPED_TRACE(What.toStdString());
    // Painted once as it is now, as a screen would: a line edit places its text when it paints.
    Window->grab();
    const QList<QWidget*> All = Controls(Window);
    ASSERT_FALSE(All.isEmpty());
    for (int I = 0; I < All.size(); ++I) {
        const QRect A = ShownRect(All[I], Window);
        for (int J = I + 1; J < All.size(); ++J) {
            if (Related(All[I], All[J])) continue;
            const QRect Common = A.intersected(ShownRect(All[J], Window));
            // A shared border pixel is no overlap.
            EXPECT_FALSE(Common.width() > 1 && Common.height() > 1)
                << Name(All[I]).toStdString() << " overlaps " << Name(All[J]).toStdString() << " at " << Common.x()
                << "," << Common.y() << " " << Common.width() << "x" << Common.height();
        }
    }
    for (QWidget* W : All) {
        // A field or button shows whole, unless it is scrolled out of a scroll area's view.
        bool Scrolled = false;
        for (QWidget* P = W->parentWidget(); P && P != Window; P = P->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(P)) Scrolled = true;
        if (!Scrolled &&
            (qobject_cast<QLineEdit*>(W) || qobject_cast<QAbstractButton*>(W) || qobject_cast<QComboBox*>(W)))
            if (const QRect Shown = W->visibleRegion().boundingRect(); Shown.size() != W->size())
                ADD_FAILURE() << Name(W).toStdString() << " is clipped: " << Shown.width() << "x" << Shown.height()
                              << " of " << W->width() << "x" << W->height() << " show";
        if (auto* E = qobject_cast<QLineEdit*>(W); E && !E->text().isEmpty()) {
            // The character at the left end of the text area is the first one.
            const QRect T = TextRect(E);
            EXPECT_EQ(E->cursorPositionAt(QPoint(T.left() + 2, T.center().y())), 0)
                << Name(E).toStdString() << " hides the start of " << E->text().toStdString();
        }
        if (auto* B = qobject_cast<QToolButton*>(W);
            B && !B->text().isEmpty() && B->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            EXPECT_GE(B->width(), B->sizeHint().width()) << Name(B).toStdString() << " is cut";
            EXPECT_EQ(B->visibleRegion().boundingRect(), B->rect()) << Name(B).toStdString() << " is cut";
        }
        if (auto* V = qobject_cast<QAbstractItemView*>(W)) {
            CheckCutCells(V);
            // A list or grid with rows shows at least one of them whole.
            if (const QAbstractItemModel* Model = V->model(); Model && Model->rowCount(V->rootIndex()) > 0) {
                EXPECT_GE(V->viewport()->height(), V->visualRect(Model->index(0, 0, V->rootIndex())).height())
                    << Name(V).toStdString() << " shows no whole row";
            }
        }
        if (auto* T = qobject_cast<QTableView*>(W); T && T->model() && !T->horizontalHeader()->isHidden()) {
            // A table with column headers (a tool's table of numbers) has every column as wide as
            // its header and its widest cell need. (The unit grids share their width between
            // names and abbreviations instead.)
            for (int C = 0; C < T->model()->columnCount(); ++C) {
                if (T->isColumnHidden(C) || T->columnWidth(C) == 0) continue;
                const int Need = std::max(static_cast<const QAbstractItemView*>(T)->sizeHintForColumn(C),
                                          T->horizontalHeader()->sectionSizeHint(C));
                EXPECT_GE(T->columnWidth(C), Need) << Name(T).toStdString() << " column " << C << " is cut";
            }
        }
        if (auto* L = qobject_cast<QLabel*>(W); L && !L->text().isEmpty() && !L->wordWrap() &&
                                                L->textFormat() != Qt::RichText && !Qt::mightBeRichText(L->text())) {
            if (auto* Elided = dynamic_cast<TQelElidedLabel*>(L); Elided && Elided->Elided()) {
                EXPECT_EQ(L->toolTip(), Elided->FullText()) << Name(L).toStdString();
                // A search field beside it gives way first: the label elides only once the field
                // is at its least width.
                const QRect Row = ShownRect(L, Window);
                for (QWidget* Other : All)
                    if (auto* Field = qobject_cast<QLineEdit*>(Other);
                        Field && Field->objectName().endsWith(QLatin1String("Search")) &&
                        Field->parentWidget() == L->parentWidget() && ShownRect(Field, Window).top() < Row.bottom() &&
                        ShownRect(Field, Window).bottom() > Row.top()) {
                        EXPECT_LE(Field->width(), std::max(Field->minimumWidth(), Field->minimumSizeHint().width()))
                            << Name(L).toStdString() << " is elided beside the wider " << Name(Field).toStdString();
                    }
                continue;
            }
            const QRect C = L->contentsRect().marginsRemoved(QMargins(L->margin(), 0, L->margin(), 0));
            EXPECT_LE(TextWidth(L->fontMetrics(), L->text()), C.width()) << Name(L).toStdString() << " is cut";
        }
    }
}

struct TLayoutCase {
    QSize Size;
    int FontSize;
    TTMSStyle Style;
};

class LayoutTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        FOldStyle = AppliedTMSStyle();
        Start();
        Settle();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        ApplyTMSStyle(FOldStyle);
    }
    TTMSStyle FOldStyle = tsOffice2010Blue;
    void Use(const TLayoutCase& C)
    {
        TPreferences& P = Preferences();
        P.FontSize = C.FontSize;
        P.WindowStyle = int(C.Style);
        DM->UpdateStyle();
        Form->UpdatePreferences();
        Form->resize(C.Size);
        Settle();
    }
};

TEST_F(LayoutTest, EveryWindowWholeAtEverySizeFontAndStyle)
{
    // Under a device scale factor (QT_SCALE_FACTOR, set for a second run of this test) the
    // smallest and a laptop-sized window in logical pixels, the default font and the largest, in
    // the default style; otherwise every size, font and three styles.
    const bool Scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QList<QSize> Sizes =
        Scaled ? QList<QSize>{{800, 500}, {1366, 768}} : QList<QSize>{{800, 500}, {1076, 574}, {1366, 768}};
    const QList<int> Fonts = Scaled ? QList<int>{9, 16} : QList<int>{9, 14, 16};
    const QList<TTMSStyle> Styles = Scaled ? QList<TTMSStyle>{tsOffice2010Blue}
                                           : QList<TTMSStyle>{tsOffice2010Blue, tsWindowsXP, tsOffice2007Obsidian};
    const int Modules[] = {mnAbout, mnPrefUI,         mnPrefHints,  mnPrefPrinting, mnPrefUpdates, mnWhatsNew,
                           mnAWG,   mnMetricPrefixes, mnCircleCalc, mnSphereCalc,   mnConversions};

    // The scaled run really is scaled.
    if (Scaled) {
        ASSERT_EQ(Form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    // Long values: the most decimals, a nine-digit value, a sphere of radius 100.
    DM->DefFormatter()->FloatSettings().SetDecimalPlaces(15);
    auto* Conversions = static_cast<TConversionsForm*>(Form->DisplayForm(mnConversions));
    Conversions->UpdateDecimals();
    Conversions->SetFromText(QStringLiteral("987654321.123"));
    Conversions->AddLogLine(Conversions->ConversionText(false));
    // The Favourites panel with an entry in each list.
    Conversions->PinBtnClick();
    Conversions->NoteRecent();
    auto* Sphere = static_cast<TShapeCalcForm*>(Form->DisplayForm(mnSphereCalc));
    TQelLabeledCalcEdit* Radius = Sphere->Field(QStringLiteral("Radius"));
    Radius->setText(QStringLiteral("100"));
    if (Radius->OnExit) Radius->OnExit(Radius);

    for (const TLayoutCase& C : [&] {
             QList<TLayoutCase> Cases;
             for (TTMSStyle S : Styles)
                 for (int F : Fonts)
                     for (QSize Z : Sizes) Cases.append({Z, F, S});
             return Cases;
         }()) {
        const QString Case = QStringLiteral("%1x%2, font %3, style %4, scale %5")
                                 .arg(C.Size.width())
                                 .arg(C.Size.height())
                                 .arg(C.FontSize)
                                 .arg(int(C.Style))
                                 .arg(Form->devicePixelRatioF());
        Use(C);
        for (int M : Modules) {
            TModuleForm* Module = Form->DisplayForm(M);
            ASSERT_NE(Module, nullptr);
            Settle();
            CheckWindow(Module, Case + QStringLiteral(", module %1").arg(M));
        }
        // The To grid with the value in every unit beside it.
        Form->DisplayForm(mnConversions);
        Conversions->ValuesBtnClick();
        Settle();
        CheckWindow(Conversions, Case + QStringLiteral(", value column"));
        Conversions->ValuesBtnClick();
        // Short of height, the log's list gives way before the unit grids: it shows more than one
        // line only while the grids show the rows they want.
        if (const QListWidget* Log = Conversions->LogPanel()->LogLB();
            Log->viewport()->height() / Log->fontMetrics().height() > 1) {
            EXPECT_GE(Conversions->FromGrid()->VisibleRowCount(), TUnitGrid::WantedRows) << Case.toStdString();
        }
        // The main window's navigation bar beside the module, with each panel's list in turn and
        // collapsed.
        TNavBar* Bar = Form->MainNB();
        EXPECT_LT(Bar->geometry().right(), Form->FormPanel()->geometry().left()) << Case.toStdString();
        for (int P = 0; P < Bar->PanelCount(); ++P) {
            Bar->SetActivePanel(P);
            Settle();
            CheckWindow(Bar, Case + QStringLiteral(", navigation bar, panel ") + Bar->PanelCaption(P));
        }
        Bar->SetCollapsed(true);
        Settle();
        CheckWindow(Bar, Case + QStringLiteral(", navigation bar collapsed"));
        Bar->SetCollapsed(false);
        Bar->SetActivePanel(0);
        if (C.Size != Sizes[0]) continue;
        // The dialogs keep their own size: once per font and style.
        std::unique_ptr<QWidget> Dialogs[] = {
            std::make_unique<THiddenForm>(*DM, ectDistance, Form.get()),
            std::make_unique<TCommentForm>(Form.get()),
            std::make_unique<TFinderForm>(*DM, Form.get()),
            std::make_unique<TCalculatorForm>(*DM, Form.get()),
            std::make_unique<TMsgForm>(mkWarning, QStringLiteral("Warning"),
                                       QStringLiteral("The log could not be saved."), Form.get()),
        };
        for (auto& D : Dialogs) {
            D->show();
            Settle();
            CheckWindow(D.get(), Case + QStringLiteral(", ") + D->objectName());
            EXPECT_TRUE(D->windowFlags().testFlag(Qt::Tool)) << D->objectName().toStdString();
            EXPECT_FALSE(D->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << D->objectName().toStdString();
            D->hide();
        }
    }
}

// A number wider than its field shows whole in a smaller font, its sign, leading digits and
// exponent all on screen, and its hint and accessible value hold it whole: the largest and the
// smallest values at 15 decimals, in the smallest window with the largest font, in the From and
// To fields and the calculator's display.
TEST_F(LayoutTest, NumberFieldsShowTheirWholeValue)
{
    Use({{800, 500}, 16, tsOffice2010Blue});
    DM->DefFormatter()->FloatSettings().SetDecimalPlaces(15);
    DM->QelCalculator()->SetDecimalPlaces(15);
    const QString Values[] = {QStringLiteral("-1.7976931348623157e308"), QStringLiteral("-1.2345678901234567e-249"),
                              QStringLiteral("123456789012"), QStringLiteral("-1e300")};
    int Shrunk = 0;
    auto Check = [&Shrunk](TQelBaseEdit* E, const QString& What) {
        SCOPED_TRACE(What.toStdString() + ": " + E->text().toStdString());
        const QString Text = E->text();
        ASSERT_FALSE(Text.isEmpty());
        EXPECT_LE(E->fontMetrics().horizontalAdvance(Text), LineEditTextRoom(E)) << "the field cuts its text";
        const QPoint At = E->rect().center();
        // The look applied afresh: the tip shows at once, not after the pause between tips.
        ApplyHintLook(AppliedHintLook());
        QHelpEvent Help(QEvent::ToolTip, At, E->mapToGlobal(At));
        QApplication::sendEvent(E, &Help);
        const QString Tip = QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
        Shrunk += E->Shrunk() ? 1 : 0;
        if (E->Shrunk()) EXPECT_TRUE(QToolTip::isVisible() && Tip.contains(Text)) << Tip.toStdString();
        QToolTip::hideText();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(E)->text(QAccessible::Value), Text);
    };

    auto* Conversions = static_cast<TConversionsForm*>(Form->DisplayForm(mnConversions));
    Conversions->UpdateDecimals();
    TUnitGrid* To = Conversions->ToGrid();
    To->SelectRow(To->Model()->RowOfUnit(Conversions->FromGrid()->SelectedUnit()));
    for (const QString& V : Values) {
        Conversions->SetFromText(V);
        Settle();
        Check(Conversions->FromValueEdit(), QStringLiteral("From"));
        Check(Conversions->ToValueEdit(), QStringLiteral("To"));
    }

    TCalculatorForm Calculator(*DM, Form.get());
    Calculator.show();
    for (const QString& V : Values) {
        DM->QelCalculator()->SetValue(V.toDouble());
        Settle();
        Check(Calculator.ValueDisplay(), QStringLiteral("calculator"));
    }
    // The values are too wide for the fields' own font at this size: the fields did shrink them.
    EXPECT_GT(Shrunk, 0);
}

class WindowGeometryTest : public AppFixture {
protected:
    // Ends the program and puts R in its settings file as the window's stored place (normal).
    void StorePlace(const QRect& R)
    {
        if (!Form) Start();
        Stop();
        QString Text = ReadSettings();
        const std::pair<const char*, int> Keys[] = {{"Window Left", R.left()},
                                                    {"Window Top", R.top()},
                                                    {"Window Width", R.width()},
                                                    {"Window Height", R.height()},
                                                    {"Window State", 0}};
        for (const auto& [Key, Value] : Keys)
            Text.replace(QRegularExpression(QStringLiteral("%1=-?\\d+").arg(QLatin1String(Key))),
                         QStringLiteral("%1=%2").arg(QLatin1String(Key)).arg(Value));
        WriteSettings(Text.toUtf8());
    }
    // Starts the program again on the settings file.
    TMainForm& Reopen()
    {
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
        TMainForm& F = Start();
        Settle();
        return F;
    }
};

TEST_F(WindowGeometryTest, StoredPlaceOpensReachableAndFitted)
{
    const QRect A = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* Name;
        QRect Stored;
    } Cases[] = {
        {"far off the screen", QRect(A.right() + 5000, A.bottom() + 5000, 900, 600)},
        {"left of and above the screen", QRect(A.left() - 3000, A.top() - 3000, 900, 600)},
        {"mostly off the bottom right corner", QRect(A.right() - 66, A.bottom() - 68, 900, 600)},
        {"larger than the screen", QRect(A.left(), A.top(), 3000, 2000)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        StorePlace(C.Stored);
        TMainForm& Form = Reopen();
        const QRect Frame = Form.frameGeometry();
        EXPECT_TRUE(A.contains(Frame.topLeft())) << Frame.x() << "," << Frame.y();
        EXPECT_GE(Form.width(), Form.minimumWidth());
        EXPECT_GE(Form.height(), Form.minimumHeight());
        // Where the screen has room for the smallest window, the whole window is on it.
        const QSize FrameExtra = Frame.size() - Form.size();
        if (A.width() >= Form.minimumWidth() + FrameExtra.width() &&
            A.height() >= Form.minimumHeight() + FrameExtra.height() + 30) {
            EXPECT_TRUE(A.contains(Frame)) << "screen " << A.width() << "x" << A.height() << "; window " << Frame.x()
                                           << "," << Frame.y() << " " << Frame.width() << "x" << Frame.height();
        }
    }
}

TEST_F(WindowGeometryTest, ClosingMinimisedKeepsTheStoredPlace)
{
    const QRect A = QGuiApplication::primaryScreen()->availableGeometry();
    StorePlace(QRect(A.left() + 10, A.top() + 10, 800, 500));
    QPoint First;
    for (int Run = 0; Run < 3; ++Run) {
        SCOPED_TRACE(Run);
        TMainForm& Form = Reopen();
        // The place the window opens at is what closing must store, whatever the state.
        const QPoint Opened = Form.pos();
        if (Run == 0) First = Opened;
        EXPECT_EQ(Opened, First);
        Form.showMinimized();
        Settle();
        Stop();
        const QString Text = ReadSettings();
        EXPECT_TRUE(Text.contains(QStringLiteral("Window Left=%1\n").arg(Opened.x()))) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QStringLiteral("Window Top=%1\n").arg(Opened.y()))) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QStringLiteral("Window State=1"))) << Text.toStdString();
    }
}

TEST_F(WindowGeometryTest, DialogsOpenCentredOnTheirOwner)
{
    Start();
    Settle();
    // Away from the screen's middle, where a dialog placed by the screen alone would also land.
    const QRect A = QGuiApplication::primaryScreen()->availableGeometry();
    Form->move(A.left() + 150, A.top() + 100);
    Settle();
    auto* Conversions = static_cast<TConversionsForm*>(Form->DisplayForm(mnConversions));
    Conversions->AddLogLine(QStringLiteral("1 Metres = 3.2808 Feet"));
    QStringList Lines;
    const struct {
        const char* Name;
        std::function<void()> Open;
    } Cases[] = {
        {"message box", [&] { ShowWarning(QStringLiteral("The log could not be saved."), Conversions); }},
        {"comment dialog", [&] { ExecuteCommentForm(Conversions->LogPanel(), QStringLiteral("Tester"), Lines); }},
        {"finder", [&] { ExecuteFinder(*DM, Form.get()); }},
        {"hidden units", [&] { ExecuteHiddenForm(*DM, ectDistance, Conversions); }},
        {"print preview", [&] { Conversions->LogPanel()->PrintLog(); }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TModalWatch<QDialog> Watch([&](QDialog* D) {
            const QPoint Off = D->frameGeometry().center() - Form->frameGeometry().center();
            EXPECT_LE(Off.manhattanLength(), 2) << Off.x() << "," << Off.y();
            D->reject();
        });
        C.Open();
        EXPECT_TRUE(Watch.Done());
    }
}

}  // namespace
