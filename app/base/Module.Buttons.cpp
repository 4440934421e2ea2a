/*
 * Makes the modules' tool-bar buttons and presses them for module keys. WithFocusBack focuses the
 * button, runs the click or opens the menu, and then hands the focus back.
 */
#include "Module.Buttons.h"

#include <QPointer>
#include <QToolButton>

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
    // QPointer guards both widgets because the action may delete either one. The focus stays where
    // it is if the action moved it away from the button, or if the earlier control was the button
    // itself or is now hidden or disabled.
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
