/*
 * Builds and runs the program's modal message box. ShowBox picks the owner, builds a TMsgForm on
 * the stack and returns what exec() returns; the four public functions only fix the kind and, in
 * the short forms, the header. The constructor lays out the icon and bold header side by side, the
 * wrapped body beneath, and a centred Ok button wired to accept.
 */
#include "Orvik.MsgDlg.h"

#include "General.AppInfo.h"
#include "Window.Font.h"
#include "Window.Geometry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

int ShowBox(TMsgKind Kind, const QString& Header, const QString& Text, QWidget* Parent)
{
    // When no window is active either, Parent stays null and the box has no owner.
    if (!Parent) Parent = QApplication::activeWindow();
    TMsgForm Form(Kind, Header, Text, Parent);
    // The form lives only for this call: exec() blocks until it closes and returns Accepted for Ok
    // or Enter, Rejected for Esc.
    return Form.exec();
}

}  // namespace

TMsgForm::TMsgForm(TMsgKind Kind, const QString& Header, const QString& Text, QWidget* Parent)
    : QDialog(Parent, ToolWindowFlags)
{
    setObjectName(QStringLiteral("MsgForm"));
    setWindowTitle(AppTitle + (Kind == mkWarning ? QStringLiteral("- Warning") : QStringLiteral("- Information")));
    SetWindowFont(this, DisplayFont(0));
    resize(453, 185);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->setSpacing(12);

    auto* HeaderPanel = new QHBoxLayout();
    HeaderPanel->setSpacing(12);
    FMsgImage = new QLabel(this);
    FMsgImage->setObjectName(QStringLiteral("MsgImage"));
    FMsgImage->setFixedSize(35, 35);
    const QIcon Icon =
        style()->standardIcon(Kind == mkWarning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation);
    FMsgImage->setPixmap(Icon.pixmap(35, 35));
    FHeaderLbl = new QLabel(Header, this);
    FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    // Plain text, so markup characters in Header show as typed.
    FHeaderLbl->setTextFormat(Qt::PlainText);
    QFont HeaderFont = DisplayFont(4);
    HeaderFont.setBold(true);
    FHeaderLbl->setFont(HeaderFont);
    HeaderPanel->addWidget(FMsgImage);
    HeaderPanel->addWidget(FHeaderLbl, 1);
    Layout->addLayout(HeaderPanel);

    FBodyLbl = new QLabel(this);
    FBodyLbl->setObjectName(QStringLiteral("BodyLbl"));
    // Unlike the header, the body reads Text as rich text: tags such as <b> or <br> format it, so
    // a literal '<' in Text is taken as markup.
    FBodyLbl->setTextFormat(Qt::RichText);
    FBodyLbl->setWordWrap(true);
    FBodyLbl->setFont(DisplayFont(2));
    FBodyLbl->setText(QStringLiteral("<p align=\"center\">") + Text + QStringLiteral("</p>"));
    Layout->addWidget(FBodyLbl, 1);

    auto* Buttons = new QHBoxLayout();
    Buttons->addStretch(1);
    FOkBtn = new QPushButton(tr("Ok"), this);
    FOkBtn->setObjectName(QStringLiteral("OkBtn"));
    // As the default button it is pressed by Enter.
    FOkBtn->setDefault(true);
    FOkBtn->setMinimumWidth(90);
    connect(FOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    Buttons->addWidget(FOkBtn);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    FOkBtn->setFocus();
}

int ShowInformationBox(const QString& Header, const QString& Text, QWidget* Parent)
{
    return ShowBox(mkInformation, Header, Text, Parent);
}

int ShowInformation(const QString& Text, QWidget* Parent)
{
    return ShowInformationBox(QStringLiteral("Information"), Text, Parent);
}

int ShowWarningBox(const QString& Header, const QString& Text, QWidget* Parent)
{
    return ShowBox(mkWarning, Header, Text, Parent);
}

int ShowWarning(const QString& Text, QWidget* Parent)
{
    return ShowWarningBox(QStringLiteral("Warning"), Text, Parent);
}
