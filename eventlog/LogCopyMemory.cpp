/*
 * Sizes two blocks from the log's page counts on the calling thread, then allocates and touches
 * them on a pool thread, which never uses the database connection. The filled object returns
 * through the application's event queue to the callback. Each block has one owner at a time:
 * moving or taking it empties the source, and what nobody takes is freed with the object.
 */
#include "eventlog/LogCopyMemory.h"

#include "eventlog/SqliteStatement.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QThreadPool>

#include <sqlite3.h>
#include <utility>

namespace {

// The size the system hands memory out in.
constexpr qint64 SystemPage = 4096;
// Room for the events stored between the sizing and the copy.
constexpr qint64 GrowthShare = 8;
constexpr qint64 GrowthFloor = 64 * 1024;

qint64 databaseSize(sqlite3 *log, const char *schema)
{
    qint64 pages = 0;
    qint64 pageSize = 0;
    SqliteStatement(log, QStringLiteral("PRAGMA %1.page_count").arg(QLatin1String(schema))).run([&](qint64 value) {
        pages = value;
    });
    SqliteStatement(log, QStringLiteral("PRAGMA %1.page_size").arg(QLatin1String(schema))).run([&](qint64 value) {
        pageSize = value;
    });
    const qint64 size = pages * pageSize;
    return size + qMax(size / GrowthShare, GrowthFloor);
}

} // namespace

LogCopyMemory::~LogCopyMemory()
{
    release(m_main);
    release(m_temporary);
}

LogCopyMemory::LogCopyMemory(LogCopyMemory &&other) noexcept
    : m_main(take(other.m_main))
    , m_temporary(take(other.m_temporary))
{
}

LogCopyMemory &LogCopyMemory::operator=(LogCopyMemory &&other) noexcept
{
    // Moving onto itself would otherwise free the very blocks it is to keep.
    if (this != &other) {
        release(m_main);
        release(m_temporary);
        m_main = take(other.m_main);
        m_temporary = take(other.m_temporary);
    }
    return *this;
}

void LogCopyMemory::prepare(QObject *context, std::function<void(LogCopyMemory)> ready)
{
    sqlite3 *log = SqliteStatement::handleOf(QSqlDatabase::database());
    const qint64 mainSize = log ? databaseSize(log, "main") : 0;
    const qint64 temporarySize = log ? databaseSize(log, "temp") : 0;
    QPointer<QObject> receiver(context);
    // The answer goes through the application, which outlives the worker:
    // whether the context is still there is asked on its own thread.
    QObject *application = QCoreApplication::instance();
    QThreadPool::globalInstance()->start([application, receiver, ready = std::move(ready), mainSize, temporarySize] {
        // Shared because the queued callables must be copyable and this type only moves; if the
        // callback is skipped, the last holder frees the blocks.
        auto memory = std::make_shared<LogCopyMemory>();
        memory->m_main = allocate(mainSize);
        memory->m_temporary = allocate(temporarySize);
        QMetaObject::invokeMethod(
            application,
            [receiver, memory, ready] {
                if (receiver)
                    ready(std::move(*memory));
            },
            Qt::QueuedConnection);
    });
}

LogCopyMemory::Block LogCopyMemory::take(Block &block)
{
    return std::exchange(block, Block());
}

// A size of zero or a failed allocation gives an empty block, never a size without data.
LogCopyMemory::Block LogCopyMemory::allocate(qint64 size)
{
    Block block;
    block.data = size > 0 ? static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(size))) : nullptr;
    if (!block.data)
        return Block();
    block.size = size;
    // One write a page is what makes the system hand it out.
    for (qint64 offset = 0; offset < size; offset += SystemPage)
        static_cast<volatile unsigned char *>(block.data)[offset] = 0;
    return block;
}

void LogCopyMemory::release(Block &block)
{
    // Emptied before it is freed, so releasing again frees null, which does nothing.
    sqlite3_free(take(block).data);
}
