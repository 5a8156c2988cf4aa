#pragma once

#include "link/DisablementFunctionID.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AUK_40062;
class ListedPoints;
class SlicedWork;

// Disables or enables the points of every row of a list: gathers them a
// slice of rows a turn of the screen thread, then hands the progress popup
// one list per panel, in ascending panel order. The popup may go while the
// rows are read (a fire brings its screen over it): the lists then leave
// through a sender of their own, so the points the operator chose are sent
// all the same. It goes once the lists are handed on.
class AllRowsDisablement final : public QObject
{
public:
    // Rows read in one turn at the most.
    static constexpr int RowsPerTurn = 512;

    // Reads the first slice at once, the rest in later turns.
    static void start(std::unique_ptr<ListedPoints> rows, AUK_40062 *progress, int direction,
                      DisablementFunctionID function);

private:
    AllRowsDisablement(std::unique_ptr<ListedPoints> rows, AUK_40062 *progress, int direction,
                       DisablementFunctionID function);
    ~AllRowsDisablement() override;

    bool readTurn();
    void handOn();

    std::unique_ptr<ListedPoints> m_rows;
    QPointer<AUK_40062> m_progress;
    int m_direction;
    DisablementFunctionID m_function;
    SlicedWork *m_turns;
};
