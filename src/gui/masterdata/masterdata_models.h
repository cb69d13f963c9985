#pragma once

#include "masterdata/distances.h"
#include "masterdata/fanciers.h"
#include "masterdata/racepoints.h"
#include "masterdata/races.h"

#include <QAbstractTableModel>
#include <vector>

namespace zephra::gui {

// The racepoints by name: the grid of the racepoint screen and the race dialog's chooser.
class RacepointModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setRacepoints(std::vector<masterdata::Racepoint> racepoints);
    const masterdata::Racepoint& racepoint(int row) const { return rows_.at(row); }
    // The row of the racepoint with this id, or -1.
    int rowOf(int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<masterdata::Racepoint> rows_;
};

// The fanciers by name and licence, as the distance screen chooses them.
class FancierNameModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setFanciers(std::vector<masterdata::FancierName> fanciers);
    const masterdata::FancierName& fancier(int row) const { return rows_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<masterdata::FancierName> rows_;
};

// The races, the latest first.
class RaceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Flight, BasketingDate, RaceDate, RaceTime, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setRaces(std::vector<masterdata::Race> races);
    const masterdata::Race& race(int row) const { return rows_.at(row); }
    int rowOf(int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<masterdata::Race> rows_;
};

// One line per racepoint with the chosen fancier's distance as the cell text that is
// typed into.
class DistanceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RacepointId, Racepoint, Distance, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    // The racepoint lines with their distances.
    void setRows(const std::vector<masterdata::DistanceRow>& rows);
    // Another fancier's distances on the same racepoint lines; lines without one empty.
    void showDistances(const std::vector<masterdata::DistanceRow>& rows);
    int64_t racepointId(int row) const { return rows_.at(row).racepointId; }
    const QString& cellText(int row) const { return rows_.at(row).text; }
    void setCellText(int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Line {
        int64_t racepointId;
        QString racepoint;
        QString text;
    };
    std::vector<Line> rows_;
};

} // namespace zephra::gui
