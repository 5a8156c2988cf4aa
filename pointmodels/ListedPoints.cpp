/*
 * Gathers the points of a list's rows in slices, keeping the next row to read between calls. A
 * model that offers its own reader supplies it; for others the rows are walked here through a
 * guarded pointer, and until the walk is done it listens for coming row changes so as to read the
 * rest first.
 */
#include "pointmodels/ListedPoints.h"

#include <QAbstractItemModel>
#include <QDebug>

#include <algorithm>
#include <climits>

std::unique_ptr<ListedPoints> ListedPoints::of(const QAbstractItemModel &model)
{
    if (const auto *source = dynamic_cast<const ListedPointsSource *>(&model))
        return source->listedPoints();
    return std::make_unique<ModelRowsPoints>(model);
}

ModelRowsPoints::ModelRowsPoints(const QAbstractItemModel &model)
    : m_model(&model)
{
    const auto readRestFirst = [this] { readRest(); };
    // These signals come before the change, while the row numbers from m_next on still name the
    // same rows.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, readRestFirst);
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, readRestFirst);
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, readRestFirst);
    connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, this, readRestFirst);
    connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, this, readRestFirst);
}

bool ModelRowsPoints::readMore(int rows)
{
    if (m_done)
        return false;
    if (!m_model) {
        qWarning() << "ModelRowsPoints::readMore the list went before its rows were read; from row" << m_next
                   << "on nothing is gathered";
        m_done = true;
        return false;
    }
    const int count = m_model->rowCount();
    // Comparing with the rows left keeps INT_MAX from being added to m_next, which would overflow:
    // at row 200 of 250, asking for 100 gives 250 and asking for 20 gives 220.
    const int end = rows >= count - m_next ? count : m_next + std::max(rows, 0);
    for (; m_next < end; ++m_next)
        m_points.addRow(m_model->index(m_next, 0));
    m_done = m_next >= count;
    if (m_done)
        disconnect(m_model.data(), nullptr, this, nullptr);
    return !m_done;
}

void ModelRowsPoints::readRest()
{
    readMore(INT_MAX);
}
