#pragma once
// The model of the tools' tables: header texts, one alignment per column, and rows of cell
// texts that the tool writes whole.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class TToolTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TColumn {
        QString Header;
        Qt::Alignment Alignment;
    };

    explicit TToolTableModel(QList<TColumn> Columns, QObject* Parent = nullptr);

    // Replaces every row (each with one text per column).
    void SetRows(QList<QStringList> Rows);
    QString Cell(int Row, int Column) const;
    QString Header(int Column) const { return FColumns.value(Column).Header; }
    // A header text in another language.
    void SetHeader(int Column, const QString& Text);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    QList<TColumn> FColumns;
    QList<QStringList> FRows;
};
