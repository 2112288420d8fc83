#pragma once

#include "HighScore.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

// The records table as the view asks for it: one row per record of the
// listing, best first, then one blank row. Texts are made only for the cells
// being drawn, so a listing of any length costs the same to show. The
// column headers live in the horizontal header, which stays on top.
class HighScoreTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ColumnCount = 5;

    using QAbstractTableModel::QAbstractTableModel;

    // Leaves the model alone when the listing is the one already shown, so a
    // repaint keeps the player's selection and scroll position.
    void SetRecords(std::vector<const t_HS *> records);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<const t_HS *> records;
    std::array<QString, ColumnCount> headers;
};
