/*
 * Serves a list of borrowed record pointers to a Qt view. SetRecords swaps the list, and the other
 * methods work from it, making each text on request. The model does not own the records, so they
 * must stay alive while they are listed.
 */
#include "HighScoreTableModel.h"

#include <utility>

void HighScoreTableModel::SetRecords(std::vector<const t_HS *> newRecords)
{
    // Records never change once listed, so the same pointers in the same
    // order mean the same texts.
    if (newRecords == records)
        return;
    // The swap stands between the two reset calls, so views discard their indexes into the old
    // list before they ask about the new one.
    beginResetModel();
    records = std::move(newRecords);
    endResetModel();
}

int HighScoreTableModel::rowCount(const QModelIndex &parent) const
{
    // Table cells have no children, hence 0 for a valid parent. Three records give four rows, and
    // an empty listing still has its one blank row.
    return parent.isValid() ? 0 : static_cast<int>(records.size()) + 1;
}

int HighScoreTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HighScoreTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // The blank row ends here: with three records its index is 3, which is past the last record.
    if (row >= records.size())
        return {};
    const t_HS &record = *records[row];
    switch (index.column()) {
    case 0:
        // The rank is the place in the listing, not a field of the record; row 0 reads 1.
        return QString::number(index.row() + 1);
    case 1:
        return QString::number(record.Points);
    case 2:
        return QString::number(record.Moves);
    case 3:
        return QString::number(record.BestMove);
    case 4:
        return QString::number(record.Bonus);
    default:
        return {};
    }
}

QVariant HighScoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return headers[static_cast<std::size_t>(section)];
    return {};
}

bool HighScoreTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                        int role)
{
    // Either role sets the one text kept per column, and the range check guards the array index
    // below.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    headers[static_cast<std::size_t>(section)] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags HighScoreTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
