#pragma once

#include "pointmodels/PointListsByPanel.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAbstractItemModel;

// The points of every row of a list, gathered a slice of rows at a time by
// whoever acts on them all: a list can hold tens of thousands of rows, and
// the screen thread that reads them must go on taking fires and touches
// between two slices. The list may close before its rows are all read (a
// fire brings its screen over it); a list whose rows can be read apart from
// it hands out a reader that outlives it (ListedPointsSource).
class ListedPoints
{
public:
    virtual ~ListedPoints() = default;

    // The reader of a model's rows: its own when it offers one, else one
    // that walks the model's rows.
    static std::unique_ptr<ListedPoints> of(const QAbstractItemModel &model);

    // Gathers the points of at most 'rows' more rows; false once every row
    // has been read.
    virtual bool readMore(int rows) = 0;
    const PointListsByPanel &points() const { return m_points; }

protected:
    PointListsByPanel m_points;
};

// A model whose rows' points can be read apart from the model itself.
class ListedPointsSource
{
public:
    virtual ~ListedPointsSource() = default;
    virtual std::unique_ptr<ListedPoints> listedPoints() const = 0;
};

// Walks a model's top-level rows in order. A change of the rows while they
// are read (a reset, rows coming or going) would move the rows not read
// yet: the rest is read at once, before the change. A model destroyed
// before its rows are read leaves its rest unread.
class ModelRowsPoints final
    : public QObject
    , public ListedPoints
{
public:
    explicit ModelRowsPoints(const QAbstractItemModel &model);

    bool readMore(int rows) override;

private:
    void readRest();

    QPointer<const QAbstractItemModel> m_model;
    int m_next = 0;
    bool m_done = false;
};
