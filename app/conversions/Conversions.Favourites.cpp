/*
 * Builds the two lists of the Favourites panel over TFavourites collections held by the data
 * module. A list never changes its own rows: keys, drops and renames change the collection, and
 * the collection's Changed signal rebuilds the rows through Refresh, in collection order, so a row
 * number is always the entry's index in the collection. A click or activation emits Open with that
 * index. Keys the list leaves to the panel arrive there as ListKey, which the panel on the recent
 * list turns into pinning an entry or clearing the list.
 */
#include "Conversions.Favourites.h"

#include "base/General.DM.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

TFavouritesList::TFavouritesList(TGeneralDM& DM, TFavourites& Items, QWidget* Parent)
    : QListWidget(Parent), FDM(DM), FItems(Items)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    // F2 is the only way into the editor, so a single click opens the entry instead of starting a
    // rename.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) { emit Open(row(Item)); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) { emit Open(row(Item)); });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        // Refresh creates items and sets their flags, colours and tool tips, and each of these
        // fires itemChanged; the guard keeps those from being taken as renames.
        if (FRefreshing) return;
        const int I = row(Item);
        // An edited caption is the entry's new name; left unchanged it stays unnamed.
        const QString Text = Item->text();
        if (I < 0 || Text == TFavourites::Caption(*FDM.Converter(), FItems.At(I))) return;
        // Renamed once the editor has let go of the row the new name rebuilds.
        QMetaObject::invokeMethod(
            this, [this, I, Text] { FItems.Rename(I, Text); }, Qt::QueuedConnection);
    });
    // Every change to the collection, from this list or from anywhere else, redraws the list.
    connect(&FItems, &TFavourites::Changed, this, &TFavouritesList::Refresh);
    Refresh();
}

void TFavouritesList::Refresh()
{
    // The earlier value is restored at the end rather than cleared, so a Refresh nested in another
    // keeps the outer guard in place.
    const bool Refreshing = FRefreshing;
    FRefreshing = true;
    const int Current = currentRow();
    clear();
    const QColor Grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (int I = 0; I < FItems.Count(); ++I) {
        const TFavourite& F = FItems.At(I);
        auto* Item = new QListWidgetItem(TFavourites::Caption(*FDM.Converter(), F), this);
        const TResolvedFavourite R = TFavourites::Resolve(*FDM.Converter(), F);
        Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
        // An entry that cannot be read cannot be renamed, but it can still be selected, dragged
        // and deleted.
        if (!F.IsUnreadable()) Flags |= Qt::ItemIsEditable;
        Item->setFlags(Flags);
        if (!R.Ok) {
            // Kept and still selectable (to remove it), but greyed and saying why.
            Item->setForeground(Grey);
            Item->setToolTip(R.Why);
            Item->setData(Qt::AccessibleDescriptionRole, R.Why);
        } else if (I < 9) {
            Item->setToolTip(tr("ShortCut: [Ctrl-%1]").arg(I + 1));
        }
    }
    // The current row is kept by index and clamped: with row 4 current and one entry removed from
    // five, row 3 becomes current. With no current row (-1), row 0 becomes current.
    if (count() > 0) setCurrentRow(std::clamp(Current, 0, count() - 1));
    FRefreshing = Refreshing;
}

void TFavouritesList::keyPressEvent(QKeyEvent* Event)
{
    // Only the four real modifiers are compared, so the keypad flag on a keypad Delete does not
    // stop a match.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int I = currentRow();
    // While a caption is being edited, every key goes to the editor.
    if (state() != QAbstractItemView::EditingState) {
        if (Mods == Qt::NoModifier && Event->key() == Qt::Key_Delete && I >= 0) {
            FItems.Remove(I);
            return;
        }
        if (Mods == Qt::ControlModifier && (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down) && I >= 0) {
            // Ctrl+Up on the first row or Ctrl+Down on the last moves nothing, but the key is
            // still used up.
            const int To = I + (Event->key() == Qt::Key_Up ? -1 : 1);
            if (To >= 0 && To < count()) {
                FItems.Move(I, To);
                // The moved entry is made current at its new index; the rebuild alone would keep
                // the old index.
                setCurrentRow(To);
            }
            return;
        }
        // Both lists pass these keys up, but only the recent list's ListKey is connected in the
        // panel.
        if ((Mods == Qt::ControlModifier && Event->key() == Qt::Key_D) ||
            (Mods == Qt::ShiftModifier && Event->key() == Qt::Key_Delete)) {
            emit ListKey(Event->key(), Mods);
            return;
        }
    }
    QListWidget::keyPressEvent(Event);
}

void TFavouritesList::dropEvent(QDropEvent* Event)
{
    // The row dragged and where it lands, moved in the list itself; the rows follow from it.
    const int From = currentRow();
    QModelIndex At = indexAt(Event->position().toPoint());
    int To = At.isValid() ? At.row() : count() - 1;
    // The drop action is ignored so that the view does not move the row as well; the collection's
    // Move rebuilds the rows. A drop below the last row lands on the last: dragging row 0 into the
    // empty space under four rows gives To 3.
    Event->setDropAction(Qt::IgnoreAction);
    Event->accept();
    if (From >= 0 && To >= 0 && From != To) {
        FItems.Move(From, To);
        setCurrentRow(To);
    }
}

TFavouritesPanel::TFavouritesPanel(TGeneralDM& DM, QWidget* Parent) : QWidget(Parent), FDM(DM)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 2, 0, 0);
    Layout->setSpacing(2);
    auto* FavouritesLbl = new QLabel(tr("Favourites"), this);
    FFavourites = new TFavouritesList(DM, *DM.Favourites(), this);
    FFavourites->setObjectName(QStringLiteral("FavouritesLB"));
    FFavourites->setAccessibleName(tr("Favourites"));
    FFavourites->setToolTip(tr("Pinned conversions: Enter opens, F2 renames, Ctrl+Up/Down moves, Delete removes."));
    FavouritesLbl->setBuddy(FFavourites);
    auto* RecentLbl = new QLabel(tr("Recent"), this);
    FRecent = new TFavouritesList(DM, *DM.RecentConversions(), this);
    FRecent->setObjectName(QStringLiteral("RecentLB"));
    FRecent->setAccessibleName(tr("Recent conversions"));
    FRecent->setToolTip(tr("The last ten conversions used: Enter opens, Ctrl+D pins, Shift+Delete clears."));
    // The recent list cannot be reordered or renamed, but Delete still removes its current entry
    // through keyPressEvent.
    FRecent->setDragDropMode(QAbstractItemView::NoDragDrop);
    FRecent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RecentLbl->setBuddy(FRecent);
    Layout->addWidget(FavouritesLbl);
    // With stretch factors 3 and 2, the favourites get three fifths of the spare height.
    Layout->addWidget(FFavourites, 3);
    Layout->addWidget(RecentLbl);
    Layout->addWidget(FRecent, 2);
    setTabOrder(FFavourites, FRecent);

    connect(FFavourites, &TFavouritesList::Open, this, [this](int I) { emit Open(false, I); });
    connect(FRecent, &TFavouritesList::Open, this, [this](int I) { emit Open(true, I); });
    connect(FRecent, &TFavouritesList::ListKey, this, [this](int Key, Qt::KeyboardModifiers) {
        // Ctrl+D copies the current recent entry into the favourites. Delete here can only come
        // with Shift, the one Delete combination the list emits, and it empties the recent list.
        if (Key == Qt::Key_D && FRecent->currentRow() >= 0) {
            TFavourite F = FDM.RecentConversions()->At(FRecent->currentRow());
            FDM.Favourites()->Add(F);
        } else if (Key == Qt::Key_Delete) {
            FDM.RecentConversions()->Clear();
        }
    });
}

// Rebuilds both lists, for example after the language changes.
void TFavouritesPanel::Refresh()
{
    FFavourites->Refresh();
    FRecent->Refresh();
}
