#include "Module.Base.h"

#include "General.Preferences.h"
#include "Orvik.HelpViewer.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

QFont DisplayFont(int SizeDelta)
{
    const TPreferences& P = Preferences();
    QFont F = QApplication::font();
    if (!P.FontName.isEmpty()) F.setFamily(P.FontName);
    if (P.FontSize > 0) F.setPointSize(std::max(1, P.FontSize + SizeDelta));
    return F;
}

void SetWindowFont(QWidget* Window, const QFont& Font)
{
    Window->setFont(Font);
    for (QWidget* W : Window->findChildren<QWidget*>())
        if (!W->isWindow() || qobject_cast<QMenu*>(W)) W->setFont(Font);
}

QToolButton* BarButton(QWidget* Parent, const QString& Name, const QString& Caption, const QString& Hint)
{
    auto* B = new QToolButton(Parent);
    B->setObjectName(Name);
    B->setText(Caption);
    B->setToolTip(Hint);
    B->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B->setFocusPolicy(Qt::TabFocus);
    B->setAutoRaise(true);
    return B;
}

namespace {

template <typename TAction>
void WithFocusBack(QAbstractButton* Button, TAction Action)
{
    const QPointer<QWidget> Previous = Button->window()->focusWidget();
    const QPointer<QAbstractButton> Alive(Button);
    Button->setFocus(Qt::ShortcutFocusReason);
    Action();
    if (!Alive || !Previous || Previous == Button) return;
    if (Button->window()->focusWidget() != Button) return;
    if (!Previous->isVisible() || !Previous->isEnabled()) return;
    // Not a click: a field coming back this way selects its value, so the next typed value
    // replaces it.
    Previous->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace

void PressModuleButton(QAbstractButton* Button)
{
    WithFocusBack(Button, [Button] { Button->click(); });
}

void ShowModuleButtonMenu(QToolButton* Button)
{
    WithFocusBack(Button, [Button] { Button->showMenu(); });
}

int TModuleForm::HelpTopic() const { return htMainWindow; }
