#include <QCoreApplication>
#include <QEventLoop>

// A screen that draws its popup by letting pending events run, and one that
// waits for a reply in a loop of its own: both are nested event loops.
void drawThenSend()
{
    QCoreApplication::processEvents();
}

void waitForReply()
{
    QEventLoop loop;
    loop.exec();
}
