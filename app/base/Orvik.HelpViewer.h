#pragma once
// The help system: a window of its own over pages compiled into the program, one page per topic
// number (":/help/<topic>.html"). Pages link to each other by file name.

#include <QWidget>

#include <functional>

class QTextBrowser;
class QToolButton;

enum THelpTopic : int {
    htContents = 9000,
    htMainWindow = 9100,
    htKeyboard = 9110,
    htAbout = 9200,
    htWhatsNew = 9210,
    htUnits = 10450,
    htSignificantFigures = 10700,
};

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* Parent = nullptr);

    // Shows the page of a topic; a topic without a page says so and links to the contents.
    void ShowTopic(int Topic);
    int CurrentTopic() const { return FTopic; }
    QTextBrowser* Browser() const { return FBrowser; }

    // Whether the program holds a page for the topic.
    static bool HasTopic(int Topic);

private:
    void SourceChanged(const QUrl& Url);

    QTextBrowser* FBrowser = nullptr;
    int FTopic = 0;
};

// Pages made by the program when they are opened (the measurements' unit tables): the page of a
// topic, or an empty text for a topic the provider has no page for. One provider at a time;
// an empty function removes it.
using THelpPageProvider = std::function<QString(int Topic)>;
void SetHelpPageProvider(THelpPageProvider Provider);

// Opens the help window (one for the program, created on first use as a window of Owner's
// top-level window) at a topic and brings it to the front.
THelpForm* ShowHelpTopic(int Topic, QWidget* Owner = nullptr);
// The help window while one exists.
THelpForm* HelpForm();
