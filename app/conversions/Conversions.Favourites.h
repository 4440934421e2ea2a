#pragma once
// The navigation bar's Favourites panel: the pinned conversions over the recent ones, each a list
// that opens an entry with a click or Enter. Favourites are renamed in place (F2), moved with
// Ctrl+Up and Ctrl+Down or by dragging, and removed with Delete; a recent pair is pinned with
// Ctrl+D and the recent list emptied with Shift+Delete. An entry whose measurement or unit is not
// there is shown greyed with the reason as its tool tip, and kept.

#include "base/General.Favourites.h"

#include <QListWidget>

class TGeneralDM;
class QLabel;

class TFavouritesList : public QListWidget {
    Q_OBJECT
public:
    TFavouritesList(TGeneralDM& DM, TFavourites& Items, QWidget* Parent = nullptr);
    TFavourites& Items() const { return FItems; }
    // Rebuilds the rows from the list (after a change, or in another language).
    void Refresh();

signals:
    // Entry I was chosen (click, Enter).
    void Open(int I);
    // A key the list does not handle itself, for the panel (pin, clear).
    void ListKey(int Key, Qt::KeyboardModifiers Mods);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    TGeneralDM& FDM;
    TFavourites& FItems;
    bool FRefreshing = false;
};

class TFavouritesPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFavouritesPanel(TGeneralDM& DM, QWidget* Parent = nullptr);
    TFavouritesList* FavouritesList() const { return FFavourites; }
    TFavouritesList* RecentList() const { return FRecent; }
    void Refresh();

signals:
    // A favourite (Recent false) or a recent pair (Recent true) was chosen.
    void Open(bool Recent, int I);

private:
    TGeneralDM& FDM;
    TFavouritesList* FFavourites = nullptr;
    TFavouritesList* FRecent = nullptr;
};
