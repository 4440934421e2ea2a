/*
 * Runs a single help window over pages compiled in as ":/help/<topic>.html", with an optional
 * provider that makes pages when they are asked for. THelpBrowser asks the provider before its own
 * resources, and HasTopic counts a page from either source. ShowTopic loads the page or shows a
 * placeholder. SourceChanged keeps the current topic and the title in step with the browser, and
 * ShowHelpTopic creates the shared window on first use and reuses it afterwards.
 */
#include "Orvik.HelpViewer.h"

#include "General.AppInfo.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A guarded pointer that turns null once the window is deleted, so the next ShowHelpTopic builds a
// new one.
QPointer<THelpForm> TheHelpForm;
THelpPageProvider PageProvider;

QString ProvidedPage(int Topic) { return PageProvider ? PageProvider(Topic) : QString(); }

QUrl TopicUrl(int Topic) { return QUrl(QStringLiteral("qrc:/help/%1.html").arg(Topic)); }

// The topic number of a page address, 0 for any other address.
int TopicOfUrl(const QUrl& Url)
{
    // Addresses without a scheme count too, because pages link by file name. For example,
    // "qrc:/help/9110.html" gives 9110, while "9110.htm" and "intro.html" give 0.
    if (!Url.scheme().isEmpty() && Url.scheme() != QLatin1String("qrc")) return 0;
    const QString Name = Url.fileName();
    if (!Name.endsWith(QLatin1String(".html"))) return 0;
    bool Ok = false;
    const int Topic = Name.chopped(5).toInt(&Ok);
    return Ok ? Topic : 0;
}

// A browser that asks the page provider for the pages it does not hold.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int Type, const QUrl& Name) override
    {
        // Only HTML pages go to the provider, and addresses that are not topic pages reach it as
        // topic 0. An empty answer falls back to the compiled resources.
        if (Type == QTextDocument::HtmlResource) {
            const QString Page = ProvidedPage(TopicOfUrl(Name));
            if (!Page.isEmpty()) return Page;
        }
        return QTextBrowser::loadResource(Type, Name);
    }
};

}  // namespace

void SetHelpPageProvider(THelpPageProvider Provider) { PageProvider = std::move(Provider); }

THelpForm::THelpForm(QWidget* Parent) : QWidget(Parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(AppTitle + QStringLiteral(" Help"));
    resize(720, 560);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    auto* Bar = new QToolBar(this);
    Layout->addWidget(Bar);
    FBrowser = new THelpBrowser(this);
    FBrowser->setAccessibleName(QStringLiteral("Help page"));
    FBrowser->setOpenExternalLinks(true);
    Layout->addWidget(FBrowser, 1);

    QAction* Contents = Bar->addAction(tr("Contents"), this, [this] { ShowTopic(htContents); });
    Contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    QAction* Back = Bar->addAction(tr("Back"), FBrowser, &QTextBrowser::backward);
    Back->setShortcut(QKeySequence::Back);
    Back->setEnabled(false);
    QAction* Forward = Bar->addAction(tr("Forward"), FBrowser, &QTextBrowser::forward);
    Forward->setShortcut(QKeySequence::Forward);
    Forward->setEnabled(false);
    Bar->addSeparator();
    Bar->addAction(tr("Close"), this, &QWidget::close)->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(FBrowser, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::sourceChanged, this, &THelpForm::SourceChanged);
}

bool THelpForm::HasTopic(int Topic)
{
    return QFile::exists(QStringLiteral(":/help/%1.html").arg(Topic)) || !ProvidedPage(Topic).isEmpty();
}

void THelpForm::ShowTopic(int Topic)
{
    if (HasTopic(Topic)) {
        FBrowser->setSource(TopicUrl(Topic));
        return;
    }
    FBrowser->setHtml(tr("<h2>No help page</h2><p>The help has no page for topic %1.</p>"
                         "<p><a href=\"qrc:/help/%2.html\">Contents</a></p>")
                          .arg(Topic)
                          .arg(int(htContents)));
    // A topic that was found gets FTopic through SourceChanged. The placeholder gets it here
    // instead, so CurrentTopic names the topic that was asked for.
    FTopic = Topic;
}

void THelpForm::SourceChanged(const QUrl& Url)
{
    FTopic = TopicOfUrl(Url);
    const QString Title = FBrowser->documentTitle();
    // The title comes from the page's own title when it has one, otherwise the plain help title is
    // used.
    setWindowTitle(Title.isEmpty() ? AppTitle + QStringLiteral(" Help")
                                   : Title + QStringLiteral(" - ") + AppTitle + QStringLiteral(" Help"));
}

THelpForm* HelpForm() { return TheHelpForm; }

THelpForm* ShowHelpTopic(int Topic, QWidget* Owner)
{
    if (!TheHelpForm) {
        // Without an owner the active window is used. With no active window either, the help
        // window becomes top-level and deletes itself on close, while an owned window is only
        // hidden on close.
        if (!Owner) Owner = QApplication::activeWindow();
        TheHelpForm = new THelpForm(Owner ? Owner->window() : nullptr);
        if (QWidget* Parent = TheHelpForm->parentWidget()) {
            // First shown over the middle of the window it belongs to.
            QRect R(QPoint(0, 0), TheHelpForm->size());
            R.moveCenter(Parent->frameGeometry().center());
            TheHelpForm->move(R.topLeft());
        } else {
            TheHelpForm->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    TheHelpForm->ShowTopic(Topic);
    TheHelpForm->show();
    TheHelpForm->raise();
    TheHelpForm->activateWindow();
    return TheHelpForm;
}
