#pragma once
// The comment dialog of the conversion log: a title, an author, a time stamp and a divider line,
// each included or not. What the user confirms is kept for the rest of the run (not stored) and
// offered again at the next opening.

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

struct TPaperComments {
    bool UseTitle = false;
    QString Title;
    bool UseAuthor = false;
    QString Author;         // the settings file's user name until the user changes it
    int TimeStampType = 0;  // 0 none, 1 date only, 2 date and time
    bool UseDivider = true;
};

// The run's comment settings; the author starts as AuthorDefault the first time they are asked for.
TPaperComments& PaperComments(const QString& AuthorDefault = QString());
// Back to the settings a run starts with (tests).
void ResetPaperComments();

// The clock of the time stamps: the system clock unless a test sets one (an empty function
// brings the system clock back).
void SetCommentClock(std::function<QDateTime()> Clock);
QDateTime CommentNow();

// The log lines of confirmed settings at a moment: title, author, time stamp, divider, each when
// included. The date is the system's short date; the time is H:mm:ss with the system's separator.
QStringList CommentLines(const TPaperComments& Comments, const QDateTime& Now);

class TCommentForm : public QDialog {
    Q_OBJECT
public:
    explicit TCommentForm(QWidget* Parent = nullptr);

    void LoadFrom(const TPaperComments& Comments);
    void StoreTo(TPaperComments& Comments) const;
    void ClearAll();

    QCheckBox* TitleCB() const { return FTitleCB; }
    QLineEdit* Title() const { return FTitle; }
    QCheckBox* AuthorCB() const { return FAuthorCB; }
    QLineEdit* Author() const { return FAuthor; }
    QRadioButton* TimeStamp(int I) const { return FTimeStamp[I]; }
    QCheckBox* DividerCB() const { return FDividerCB; }
    QToolButton* ClearBtn() const { return FClearBtn; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void UpdateEnabled();

    QCheckBox* FTitleCB = nullptr;
    QLineEdit* FTitle = nullptr;
    QCheckBox* FAuthorCB = nullptr;
    QLineEdit* FAuthor = nullptr;
    QRadioButton* FTimeStamp[3] = {};
    QCheckBox* FDividerCB = nullptr;
    QToolButton* FClearBtn = nullptr;
};

// Runs the dialog over Parent with the run's settings; on confirmation stores them back and
// returns true with the lines to log in Lines.
bool ExecuteCommentForm(QWidget* Parent, const QString& AuthorDefault, QStringList& Lines);
