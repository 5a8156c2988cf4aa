#pragma once

#include <QObject>

#include <functional>

// Work too long for one turn of the screen thread, done a slice a turn:
// each slice runs from an event posted behind the events of normal priority
// and behind painting, so a packet from the link (a fire), a touch, a paint
// and the quit signal all go between two slices. The slices end when a
// slice says the work is done, when the object goes, or with the event
// loop. An owner that a slice ends leaves with deleteLater, never at once.
class SlicedWork final : public QObject
{
public:
    // One slice; returns whether work is left.
    using Slice = std::function<bool()>;

    SlicedWork(Slice slice, QObject *parent);

    // Runs the next slice in a later turn of the event loop; asked again
    // before it has run, it still runs once.
    void start();
    bool isPending() const { return m_posted; }

protected:
    bool event(QEvent *event) override;

private:
    Slice m_slice;
    bool m_posted = false;
};
