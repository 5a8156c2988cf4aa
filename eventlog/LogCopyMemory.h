#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

// Memory for a copy of the event log, a block for each of its two
// databases as large as the database and some more, every page of it
// touched once on a worker thread. The system hands out fresh memory a page
// at a time as it is first touched: a copy of 65,537 events made in fresh
// memory held the screen thread 150-200 ms while the pages came.
class LogCopyMemory final
{
public:
    // A block as SQLite allocates and frees it.
    struct Block
    {
        unsigned char *data = nullptr;
        qint64 size = 0;
    };

    // No memory: a copy made with it takes fresh memory as it goes.
    LogCopyMemory() = default;
    ~LogCopyMemory();
    LogCopyMemory(LogCopyMemory &&other) noexcept;
    LogCopyMemory &operator=(LogCopyMemory &&other) noexcept;
    LogCopyMemory(const LogCopyMemory &) = delete;
    LogCopyMemory &operator=(const LogCopyMemory &) = delete;

    // Sizes the blocks for the log as it stands and has a worker thread
    // touch them; 'ready' runs with them on the context's thread, unless
    // the context has gone by then. Called on the log's thread.
    static void prepare(QObject *context, std::function<void(LogCopyMemory)> ready);

    // Hands the block over: the one for the log's own tables, or the one
    // for its temporary tables. Empty when there is none.
    Block takeMain() { return take(m_main); }
    Block takeTemporary() { return take(m_temporary); }

private:
    static Block take(Block &block);
    static Block allocate(qint64 size);
    static void release(Block &block);

    Block m_main;
    Block m_temporary;
};
